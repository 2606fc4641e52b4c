#pragma once

#include <array>
#include <cstdint>

#include "rules/color_rgba.h"

namespace dawnforge {

// Where the player stands in the chapter of the next normal stage (ten stages a chapter).
struct ChapterProgress {
    int32_t chapter = 1;  // from 1
    int32_t cleared = 0;  // stages of that chapter already cleared, 0 to 9
    bool operator==(const ChapterProgress&) const = default;
};

// From the save record's `ClearStage`; a negative count reads as none cleared.
ChapterProgress Chapter_Progress(int32_t clear_stage);

// The colour each difficulty is shown in, everywhere: normal white, hard yellow, hell red.
inline constexpr std::array<ColorRgba, 3> kDifficultyColours{{
    {1.0f, 1.0f, 1.0f, 1.0f},
    {1.0f, 0.92156863f, 0.015686275f, 1.0f},
    {1.0f, 0.0f, 0.0f, 1.0f},
}};

// kDifficultyColours[diff]; white for any other number.
ColorRgba DifficultyColour(int32_t diff);

}  // namespace dawnforge
