/*
 * Turns what a scene asks for into sample buffers, rendering them on demand. SoundForGroup maps a
 * scene's list and entry number to a SoundId; SoundSynth then uses the id as an index into its
 * cache and renders only when that slot is empty. The enum order therefore fixes both the cache
 * slots and the name table, so a change to SoundId has to be carried into SoundName.
 */
#include "platform/sound/sound_synth.h"

#include "platform/sound/synth_dsp.h"

namespace dawnforge {

SoundId SoundForGroup(SoundGroup group, int entry) {
    switch (group) {
        case SoundGroup::kGeneral:
            switch (entry) {
                case 1:
                    return SoundId::kReward;
                case 2:
                    return SoundId::kFailure;
                case 3:
                    return SoundId::kClick;
                case 4:
                    return SoundId::kBreak;
                default:
                    return SoundId::kButton;
            }
        case SoundGroup::kClick:
            return SoundId::kClick;
        case SoundGroup::kSuccess:
            return SoundId::kSuccess;
        case SoundGroup::kUpgrade:
            return entry == 1 ? SoundId::kLevelUp : SoundId::kUpgrade;
        case SoundGroup::kEquip:
            return SoundId::kEquip;
        case SoundGroup::kSell:
            return entry == 1 ? SoundId::kBreak : SoundId::kSell;
        case SoundGroup::kError:
            return SoundId::kError;
        case SoundGroup::kBattle:
            switch (entry) {
                case 1:
                    return SoundId::kHeal;
                case 2:
                    return SoundId::kPickup;
                case 3:
                    return SoundId::kPotion;
                case 4:
                    return SoundId::kGem;
                default:
                    return SoundId::kCoin;
            }
        case SoundGroup::kSkill: {
            // Skill templates pick among a few cast sounds by their sound index.
            static constexpr SoundId kSkills[] = {SoundId::kSkillCast, SoundId::kExplosion,
                                                  SoundId::kSwing, SoundId::kHeal,
                                                  SoundId::kCritical};
            const int n = static_cast<int>(std::size(kSkills));
            // The remainder of a negative number can be negative in C++, so n is added before the
            // second modulo. Entry 7 gives index 2, kSwing; entry -1 gives -1 + 5 = 4, kCritical.
            return kSkills[((entry % n) + n) % n];
        }
        case SoundGroup::kHeroHit:
            return SoundId::kHeroHit;
        case SoundGroup::kAttack:
            return entry == 1 ? SoundId::kHit : SoundId::kSwing;
        case SoundGroup::kCoinBox:
            return SoundId::kCoin;
    }
    // Only a group value outside the enum gets here, since each enumerator returns above.
    return SoundId::kButton;
}

std::string_view SoundName(SoundId id) {
    static constexpr std::string_view kNames[] = {
        "button", "click", "reward",   "failure",  "error",     "success",    "upgrade", "equip",
        "sell",   "break", "coin",     "gem",      "pickup",    "potion",     "heal",    "level-up",
        "swing",  "hit",   "hero-hit", "critical", "explosion", "skill-cast", "victory", "defeat"};
    // This checks the number of names, not their order, which must follow SoundId.
    static_assert(std::size(kNames) == static_cast<std::size_t>(SoundId::kCount));
    // A negative id converts to a huge unsigned value, so the single upper bound rejects it too;
    // kCount also yields the empty view.
    const auto i = static_cast<std::size_t>(id);
    return i < std::size(kNames) ? kNames[i] : std::string_view{};
}

std::string_view MusicName(MusicId id) {
    switch (id) {
        case MusicId::kLobby:
            return "lobby";
        case MusicId::kBattle:
            return "battle";
        case MusicId::kBoss:
            return "boss";
        case MusicId::kCount:
            break;
    }
    return {};
}

SoundSynth::SoundSynth() = default;
SoundSynth::~SoundSynth() = default;

// The reference points at a heap buffer owned by the synth, so it stays valid until the synth is
// destroyed, even as other sounds are rendered. The first request for an id pays for the whole
// render. Nothing here locks, so threads sharing a synth must take turns.
const PcmBuffer& SoundSynth::Sound(SoundId id) {
    auto i = static_cast<std::size_t>(id);
    if (i >= sounds_.size()) i = 0;  // a bad id plays the button sound, never out of range
    if (!sounds_[i])
        sounds_[i] = std::make_unique<PcmBuffer>(synth::RenderSound(static_cast<SoundId>(i)));
    return *sounds_[i];
}

// Works like Sound; a bad id falls back to slot 0, the lobby loop.
const PcmBuffer& SoundSynth::Music(MusicId id) {
    auto i = static_cast<std::size_t>(id);
    if (i >= music_.size()) i = 0;
    if (!music_[i])
        music_[i] = std::make_unique<PcmBuffer>(synth::RenderMusic(static_cast<MusicId>(i)));
    return *music_[i];
}

}  // namespace dawnforge
