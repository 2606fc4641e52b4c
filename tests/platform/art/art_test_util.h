/*
 * Pixel helpers for image tests: comparing colours within a tolerance, counting matches and
 * summing alpha.
 */
#pragma once

#include <cstdlib>
#include <functional>

#include "platform/art/canvas.h"
#include "platform/art/image.h"

namespace dawnforge::test {

// Alpha is not compared, so pixels differing only in opacity count as near.
inline bool Near(Rgba8 a, Rgba8 b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

inline int CountPixels(const Image& img, const std::function<bool(Rgba8)>& pred) {
    int n = 0;
    for (const Rgba8& p : img.pixels()) n += pred(p) ? 1 : 0;
    return n;
}

// The magenta-and-black checker of an unknown name.
inline bool LooksMissing(const Image& img) {
    // A checker is about half magenta, so requiring over a third leaves room for blended edges.
    const int magenta =
        CountPixels(img, [](Rgba8 p) { return p.a == 255 && p.r > 240 && p.g < 15 && p.b > 240; });
    return magenta * 3 > static_cast<int>(img.pixels().size());
}

inline long AlphaSum(const Image& img) {
    long s = 0;
    for (const Rgba8& p : img.pixels()) s += p.a;
    return s;
}

}  // namespace dawnforge::test
