/*
 * Splits a count of cleared stages into chapter and remainder, so 23 gives chapter 3 with 3
 * cleared, and looks up difficulty colours.
 */
#include "rules/stage_progress.h"

#include <cstddef>

namespace dawnforge {

ChapterProgress Chapter_Progress(int32_t clear_stage) {
    const int32_t n = clear_stage > 0 ? clear_stage : 0;
    return {n / 10 + 1, n % 10};
}

ColorRgba DifficultyColour(int32_t diff) {
    if (diff < 0 || diff >= static_cast<int32_t>(kDifficultyColours.size())) {
        return kDifficultyColours[0];
    }
    return kDifficultyColours[static_cast<std::size_t>(diff)];
}

}  // namespace dawnforge
