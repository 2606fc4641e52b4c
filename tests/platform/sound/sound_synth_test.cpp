/*
 * Checks the synthesised sounds and music by measuring their 16-bit samples, as nobody can listen
 * in a test. Peak level stands for loudness and clipping, and the step between neighbouring frames
 * stands for clicks. Buffers are interleaved stereo, so frame f has its two channels at samples 2f
 * and 2f + 1. The last test checks how scene sound groups and entry numbers are mapped to sounds.
 */
#include "platform/sound/sound_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace dawnforge {
namespace {

// Widening to int before abs matters: -32768 has no positive counterpart in 16 bits, but as an int
// it gives 32768.
int Peak(const PcmBuffer& b) {
    int p = 0;
    for (std::int16_t s : b.samples) p = std::max(p, std::abs(static_cast<int>(s)));
    return p;
}

// The largest jump between neighbouring frames of one channel over [from, to).
int MaxStep(const PcmBuffer& b, int channel, std::size_t from, std::size_t to) {
    // Starts at from + 1 because each frame is compared with the one before it. The range 0 to
    // 2000 thus gives 1999 steps and reads nothing outside it; to may be at most the number of
    // frames.
    int m = 0;
    for (std::size_t f = from + 1; f < to; ++f) {
        m = std::max(m, std::abs(b.samples[f * 2 + channel] - b.samples[(f - 1) * 2 + channel]));
    }
    return m;
}

TEST(SoundSynth, EverySoundIsShortAudibleUnclippedAndEndsInSilence) {
    SoundSynth synth;
    std::set<std::string_view> names;
    // Runs up to kCount, so a sound added to the enum before it is tested without a change here.
    for (int i = 0; i < static_cast<int>(SoundId::kCount); ++i) {
        const auto id = static_cast<SoundId>(i);
        const PcmBuffer& b = synth.Sound(id);
        const auto name = SoundName(id);
        // insert reports false for a name already in the set, so two sounds sharing a name fail
        // here.
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_FALSE(b.loops) << name;
        EXPECT_EQ(b.samples.size() % 2, 0u) << name;
        // The victory and defeat sounds may last up to 3 seconds, the others 1.2.
        const bool stinger = id == SoundId::kVictory || id == SoundId::kDefeat;
        EXPECT_GE(b.seconds(), 0.04) << name;
        EXPECT_LE(b.seconds(), stinger ? 3.0 : 1.2) << name;
        const int peak = Peak(b);
        EXPECT_GT(peak, 3000) << name << " is nearly silent";
        EXPECT_LE(peak, 32767) << name;
        // Scaled under full scale, so nothing was clipped on the way to 16 bits.
        EXPECT_LT(peak, 30000) << name;
        // Starts and ends at (near) zero: no click when the chunk starts or stops.
        EXPECT_LT(std::abs(b.samples[0]), 400) << name;
        // The last two samples are the two channels of the final frame, and both must have faded
        // out.
        EXPECT_LT(std::abs(b.samples[b.samples.size() - 1]), 400) << name;
        EXPECT_LT(std::abs(b.samples[b.samples.size() - 2]), 400) << name;
    }
}

TEST(SoundSynth, SameIdSameSamplesAndCached) {
    SoundSynth a;
    SoundSynth b;
    for (SoundId id : {SoundId::kCoin, SoundId::kExplosion, SoundId::kVictory, SoundId::kSwing}) {
        // Compares addresses, not contents: the second call must return the very buffer that the
        // first one made.
        EXPECT_EQ(&a.Sound(id), &a.Sound(id));
        // Two separate synths must agree sample for sample, so a sound may not depend on the
        // clock, an unseeded random source or what was played before.
        EXPECT_EQ(a.Sound(id).samples, b.Sound(id).samples) << SoundName(id);
    }
    EXPECT_NE(a.Sound(SoundId::kCoin).samples, a.Sound(SoundId::kGem).samples);
    // An id outside the table plays the button sound instead of reading out of range.
    EXPECT_EQ(&a.Sound(static_cast<SoundId>(999)), &a.Sound(SoundId::kButton));
    EXPECT_EQ(&a.Music(static_cast<MusicId>(-1)), &a.Music(MusicId::kLobby));
}

TEST(SoundSynth, MusicLoopsJoinWithoutAClick) {
    SoundSynth synth;
    SoundSynth again;
    for (MusicId id : {MusicId::kLobby, MusicId::kBattle, MusicId::kBoss}) {
        const PcmBuffer& b = synth.Music(id);
        const auto name = MusicName(id);
        EXPECT_TRUE(b.loops) << name;
        EXPECT_GE(b.seconds(), 8.0) << name;
        EXPECT_LE(b.seconds(), 30.0) << name;
        EXPECT_GT(Peak(b), 8000) << name;
        EXPECT_LT(Peak(b), 30000) << name;
        const std::size_t n = b.frames();
        for (int ch = 0; ch < 2; ++ch) {
            // The step from the last frame back to the first is no bigger than the steps
            // just around the join.
            const int join = std::abs(b.samples[ch] - b.samples[(n - 1) * 2 + ch]);
            // Takes the largest step in the first and last 2000 frames as the measure of what is
            // normal near the join. The subtraction is unsigned, so n must be at least 2000.
            const int around = std::max(MaxStep(b, ch, 0, 2000), MaxStep(b, ch, n - 2000, n));
            // The 64 is slack: if the largest step nearby is 500, the join may reach 564. The
            // fixed limit below still applies where the music around the join is itself steep.
            EXPECT_LE(join, around + 64) << name << " channel " << ch;
            EXPECT_LT(join, 3000) << name << " channel " << ch;
        }
        EXPECT_EQ(b.samples, again.Music(id).samples) << name;
    }
    EXPECT_NE(synth.Music(MusicId::kLobby).samples.size(),
              synth.Music(MusicId::kBoss).samples.size());
}

TEST(SoundSynth, SceneSoundListsMapToSounds) {
    struct Case {
        SoundGroup group;
        int entry;
        SoundId want;
    };
    // Besides the normal entries, the table holds 99 and -1 for the general group: entries out of
    // range fall back to the button sound.
    const Case cases[] = {
        {SoundGroup::kGeneral, 0, SoundId::kButton},  {SoundGroup::kGeneral, 1, SoundId::kReward},
        {SoundGroup::kGeneral, 2, SoundId::kFailure}, {SoundGroup::kGeneral, 4, SoundId::kBreak},
        {SoundGroup::kGeneral, 99, SoundId::kButton}, {SoundGroup::kGeneral, -1, SoundId::kButton},
        {SoundGroup::kClick, 0, SoundId::kClick},     {SoundGroup::kSuccess, 0, SoundId::kSuccess},
        {SoundGroup::kUpgrade, 0, SoundId::kUpgrade}, {SoundGroup::kEquip, 0, SoundId::kEquip},
        {SoundGroup::kSell, 0, SoundId::kSell},       {SoundGroup::kSell, 1, SoundId::kBreak},
        {SoundGroup::kError, 0, SoundId::kError},     {SoundGroup::kBattle, 1, SoundId::kHeal},
        {SoundGroup::kBattle, 2, SoundId::kPickup},   {SoundGroup::kHeroHit, 0, SoundId::kHeroHit},
        {SoundGroup::kAttack, 0, SoundId::kSwing},    {SoundGroup::kCoinBox, 0, SoundId::kCoin},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SoundForGroup(c.group, c.entry), c.want)
            << static_cast<int>(c.group) << ":" << c.entry;
    }
    // Tries entries from -7 to 19, so negative and large numbers must also give an id below
    // kCount.
    for (int e = -7; e < 20; ++e) {
        const auto id = SoundForGroup(SoundGroup::kSkill, e);
        EXPECT_LT(static_cast<int>(id), static_cast<int>(SoundId::kCount));
    }
}

}  // namespace
}  // namespace dawnforge
