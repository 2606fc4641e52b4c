/*
 * Checks two pure functions, one turning a count of cleared stages into a chapter and the stages
 * done in it, the other a difficulty into a colour.
 */
#include "rules/stage_progress.h"

#include <gtest/gtest.h>

namespace dawnforge {
namespace {

TEST(StageProgress, ChapterOfTheNextStage) {
    struct Case {
        int32_t clear_stage;
        ChapterProgress want;
    };
    // Chapters hold ten stages and count from 1: 25 clears give 25 / 10 + 1 = 3 with 5 done.
    // Negative counts read as 0.
    const Case cases[] = {
        {0, {1, 0}},  {1, {1, 1}},    {9, {1, 9}},
        {10, {2, 0}},  // the tenth clear opens the next chapter with nothing done in it
        {25, {3, 5}}, {299, {30, 9}}, {-4, {1, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Chapter_Progress(c.clear_stage), c.want) << c.clear_stage;
    }
}

TEST(StageProgress, DifficultyColours) {
    const ColorRgba white{1, 1, 1, 1};
    const ColorRgba yellow{1, 0.92156863f, 0.015686275f, 1};
    const ColorRgba red{1, 0, 0, 1};
    const struct {
        int32_t diff;
        // Difficulties outside 0 to 2 fall back to white.
        ColorRgba want;
    } cases[] = {{0, white}, {1, yellow}, {2, red}, {3, white}, {-1, white}};
    for (const auto& c : cases) EXPECT_EQ(DifficultyColour(c.diff), c.want) << c.diff;
}

}  // namespace
}  // namespace dawnforge
