#include <algorithm>

#include "platform/art/painter.h"

namespace dawnforge::art {

Pen::Pen(Canvas& canvas) : c_(canvas) {
    // Three pixels at icon sizes; thinner (but never hairline) on small pictures, so a
    // 48-pixel icon is not all outline.
    const float size = static_cast<float>(canvas.width());
    const float px = size >= 64 ? 3.0f : std::max(1.5f, 3.0f * size / 64.0f);
    ow_ = canvas.Px(px);
}

void Pen::Shine(const Shape& body, Vec2 at, float rx, float ry, float strength) {
    c_.FillClipped(Shape::Ellipse(at, rx, ry), body.Grown(-ow_ * 0.6f),
                   Paint::Solid(Color{1, 1, 1, strength}));
}

std::uint32_t Dice::Next() {
    // xorshift32: tiny and deterministic on every platform.
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
}

int Dice::Int(int lo, int hi) {
    if (hi <= lo) return lo;
    return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo + 1));
}

float Dice::Real(float lo, float hi) {
    return lo + (hi - lo) * static_cast<float>(Next() & 0xffffff) / static_cast<float>(0xffffff);
}

}  // namespace dawnforge::art
