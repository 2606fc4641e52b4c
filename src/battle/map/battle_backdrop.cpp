/*
 * Fills the screen behind a stage with a colour gradient chosen by index. One class serves two
 * parts: the sky covers the whole canvas, and with earth set it covers only the strip from the
 * floor line down.
 */
#include "battle/map/battle_backdrop.h"

#include <algorithm>
#include <cstdint>

namespace dawnforge {

namespace {

struct SkyColours {
    uint32_t top, bottom, earth, far_hill, near_hill;
};

// One palette per backdrop: dawn, day, dusk, cave, night.
constexpr SkyColours kSkies[] = {
    {0x3a6fb8, 0xf2c58a, 0x3b2a22, 0x6d7fb0, 0x4d6b7a},
    {0x58a8e8, 0xcdeafc, 0x43341f, 0x7fa8c9, 0x5a8a62},
    {0x3b2a6b, 0xf08a5d, 0x2b1f2a, 0x6b4a7a, 0x4a3350},
    {0x1a1a2a, 0x3a3550, 0x1b1720, 0x2f2a40, 0x26222f},
    {0x0d1433, 0x2b3a6e, 0x141326, 0x26305c, 0x1d2444},
};

const SkyColours& SkyOf(int index) {
    constexpr int n = static_cast<int>(sizeof(kSkies) / sizeof(kSkies[0]));
    // Wraps an index from either side into the table: 7 gives 2, and -1 gives 4, where a single %
    // would leave -1.
    return kSkies[((index % n) + n) % n];
}

}  // namespace

bool BattleBackdrop::MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const {
    const SkyColours& sky = SkyOf(index);
    cmd.kind = DrawKind::kRect;
    if (earth) {
        // A floor line above the canvas is cut to the top edge; one below it still gives a strip
        // of height 1.
        const float top = std::max(0.0f, where.at.y);
        cmd.rect = {0.0f, top, kCanvasWidth, std::max(1.0f, kCanvasHeight - top)};
        cmd.color = UiColor::Hex(sky.earth);
        cmd.gradient = true;
        cmd.gradient_bottom = ui_palette::kOutline;
        return true;
    }
    cmd.rect = {0.0f, 0.0f, kCanvasWidth, kCanvasHeight};
    cmd.color = UiColor::Hex(sky.top);
    cmd.gradient = true;
    cmd.gradient_bottom = UiColor::Hex(sky.bottom);
    return true;
}

}  // namespace dawnforge
