// The odds of every draw, over a large fixed-seed sample. Each count must lie within five
// standard deviations of its binomial expectation: a wrong bound (a < for a <=, an
// exclusive end) moves a count by far more than that at these sample sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "rules_fixture.h"

namespace dawnforge::rules_test {
namespace {

void ExpectOdds(const char* what, int draws, const std::function<int32_t()>& draw,
                const std::map<int32_t, double>& odds) {
    SCOPED_TRACE(what);
    std::map<int32_t, int> counts;
    for (int i = 0; i < draws; ++i) ++counts[draw()];
    for (const auto& [value, count] : counts) {
        EXPECT_TRUE(odds.contains(value)) << "unexpected outcome " << value;
    }
    for (const auto& [value, p] : odds) {
        const double mean = draws * p;
        const double spread = 5.0 * std::sqrt(draws * p * (1.0 - p)) + 1.0;
        EXPECT_NEAR(counts[value], mean, spread) << "outcome " << value;
    }
}

constexpr int kDraws = 200000;

TEST(DrawOdds, GemWeaponGrades) {
    RulesFixture f;
    f.record.First_Draw_Wp_Rare = true;
    ExpectOdds("gem draw", kDraws, [&] { return f.rules.DrawGemWeaponGrade(); },
               {{2, 0.6039}, {3, 0.3650}, {4, 0.0300}, {5, 0.0011}});
}

TEST(DrawOdds, ArtifactKeyDraws) {
    RulesFixture f;
    auto grade = [&](int32_t index) { return f.rules.ArtifactGrade(index); };
    ExpectOdds("silver key", kDraws, [&] { return grade(f.rules.DrawArtifactForSilverKey()); },
               {{1, 0.70}, {2, 0.25}, {3, 0.05}});
    ExpectOdds("gold key", kDraws, [&] { return grade(f.rules.DrawArtifactForGoldKey()); },
               {{3, 0.72}, {4, 0.25}, {5, 0.03}});
}

TEST(DrawOdds, EveryItemOfAGradeEquallyLikely) {
    RulesFixture f;
    ExpectOdds("grade 2 weapons", 50000, [&] { return f.rules.PickWeaponOfGrade(2); },
               {{2, 0.5}, {6, 0.5}});
    ExpectOdds("grade 1 artifacts", 50000, [&] { return f.rules.PickArtifactOfGrade(1); },
               {{1, 0.25}, {7, 0.25}, {9, 0.25}, {10, 0.25}});
}

TEST(DrawOdds, TotemLadderMatchesTheAdvertisedChances) {
    RulesFixture f;
    f.record.TB_DRAW_LV = 3;
    // Draw level 3 plus a step of 1 to 6 at 40, 27, 15, 9, 6 and 3 %, the chances the
    // odds panel advertises (checked against TotemDrawPercent in the ladder test).
    ExpectOdds("TB draw", kDraws, [&] { return f.rules.RollTotemDraw(); },
               {{4, 0.40}, {5, 0.27}, {6, 0.15}, {7, 0.09}, {8, 0.06}, {9, 0.03}});
}

TEST(DrawOdds, CriticalRoll) {
    RulesFixture f;
    ExpectOdds("30 %", kDraws, [&] { return f.rules.Check_Critical_Attack(30) ? 1 : 0; },
               {{1, 0.30}, {0, 0.70}});
}

TEST(DrawOdds, UniformRangesIncludeBothEnds) {
    RulesFixture f;
    std::map<int32_t, double> damage;
    for (int32_t d = 90; d <= 110; ++d) damage[d] = 1.0 / 21;
    ExpectOdds(
        "damage spread", kDraws, [&] { return f.rules.Get_Damage_By_Defense(100, 0); }, damage);
    std::map<int32_t, double> silver, gold;
    for (int32_t k = 10; k <= 29; ++k) silver[k] = 1.0 / 20;
    for (int32_t k = 3; k <= 9; ++k) gold[k] = 1.0 / 7;
    ExpectOdds(
        "grade 5 silver keys", kDraws, [&] { return f.rules.KeysFromBreaking(5)[0]; }, silver);
    ExpectOdds(
        "grade 5 gold keys", kDraws, [&] { return f.rules.KeysFromBreaking(5)[1]; }, gold);
}

}  // namespace
}  // namespace dawnforge::rules_test
