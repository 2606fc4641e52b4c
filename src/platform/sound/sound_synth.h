#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace dawnforge {

inline constexpr int kSynthSampleRate = 44100;
inline constexpr int kSynthChannels = 2;

// 16-bit stereo PCM, interleaved left/right, at kSynthSampleRate: what SDL_mixer takes as
// a chunk (Mix_QuickLoad_RAW) once the device runs at that format.
struct PcmBuffer {
    std::vector<std::int16_t> samples;
    bool loops = false;  // music: the end joins the start without a click

    std::size_t frames() const { return samples.size() / kSynthChannels; }
    double seconds() const { return static_cast<double>(frames()) / kSynthSampleRate; }
    const std::uint8_t* bytes() const {
        return reinterpret_cast<const std::uint8_t*>(samples.data());
    }
    std::size_t byte_size() const { return samples.size() * sizeof(std::int16_t); }
};

enum class SoundId {
    kButton,   // the general button sound
    kClick,    // tabs and small toggles
    kReward,   // a reward or purchase
    kFailure,  // refused: not enough, full, last page
    kError,    // the error buzz
    kSuccess,  // a draw or a claim succeeded
    kUpgrade,
    kEquip,
    kSell,
    kBreak,  // breaking an item into keys
    kCoin,
    kGem,
    kPickup,
    kPotion,
    kHeal,
    kLevelUp,
    kSwing,    // the hero's attack
    kHit,      // a blow on an enemy
    kHeroHit,  // a blow on the hero
    kCritical,
    kExplosion,
    kSkillCast,
    kVictory,  // stage-clear stinger
    kDefeat,   // stage-failed stinger
    kCount
};

enum class MusicId { kLobby, kBattle, kBoss, kCount };

// The numbered sound lists the scenes carry; an entry of a list maps to one sound.
enum class SoundGroup {
    kGeneral,  // 0 button, 1 reward or purchase, 2 failure, 4 breaking
    kClick,
    kSuccess,
    kUpgrade,
    kEquip,
    kSell,  // 0 selling, 1 breaking
    kError,
    kBattle,  // 0 coin, 1 heal, 2 pickup
    kSkill,   // skill sounds by the skill template's sound index
    kHeroHit,
    kAttack,
    kCoinBox,
};

// Which sound an entry of a scene sound list plays. Entries the scenes do not define fall
// back to the group's first sound, so a wrong index is never silent or out of range.
SoundId SoundForGroup(SoundGroup group, int entry);

std::string_view SoundName(SoundId id);
std::string_view MusicName(MusicId id);

// Synthesises every sound effect and music loop from small parameter tables: oscillators,
// envelopes, noise and one-pole filters. Deterministic: the same id gives the same samples
// on every run. Buffers are made on first use and cached for the synth's lifetime.
class SoundSynth {
  public:
    SoundSynth();
    ~SoundSynth();
    SoundSynth(const SoundSynth&) = delete;
    SoundSynth& operator=(const SoundSynth&) = delete;

    const PcmBuffer& Sound(SoundId id);
    const PcmBuffer& Music(MusicId id);

  private:
    std::array<std::unique_ptr<PcmBuffer>, static_cast<std::size_t>(SoundId::kCount)> sounds_;
    std::array<std::unique_ptr<PcmBuffer>, static_cast<std::size_t>(MusicId::kCount)> music_;
};

}  // namespace dawnforge
