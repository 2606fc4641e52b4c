/*
 * Translates pad buttons and navigation keys to and from their text names. Each enum has one
 * table, and two templates search it from front to back in either direction. The public functions
 * just pick the table, so a new enumerator needs a row there and a mention in the matching list of
 * names at the end.
 */
#include "platform/input/pad_keys.h"

#include <array>
#include <utility>

namespace dawnforge {

namespace {

// The array size is fixed, so adding a button means raising the 12 as well.
constexpr std::array<std::pair<PadButton, std::string_view>, 12> kPad{{
    {PadButton::kA, "a"},
    {PadButton::kB, "b"},
    {PadButton::kX, "x"},
    {PadButton::kY, "y"},
    {PadButton::kStart, "start"},
    {PadButton::kBack, "back"},
    {PadButton::kLeftShoulder, "lb"},
    {PadButton::kRightShoulder, "rb"},
    {PadButton::kUp, "up"},
    {PadButton::kDown, "down"},
    {PadButton::kLeft, "left"},
    {PadButton::kRight, "right"},
}};

// Names need to be unique within one table only: "up" and "a" appear in both.
constexpr std::array<std::pair<NavKey, std::string_view>, 16> kKeys{{
    {NavKey::kUp, "up"},
    {NavKey::kDown, "down"},
    {NavKey::kLeft, "left"},
    {NavKey::kRight, "right"},
    {NavKey::kTab, "tab"},
    {NavKey::kBackTab, "shift+tab"},
    {NavKey::kEnter, "enter"},
    {NavKey::kSpace, "space"},
    {NavKey::kEscape, "escape"},
    {NavKey::kBackspace, "backspace"},
    {NavKey::kA, "a"},
    {NavKey::kD, "d"},
    {NavKey::k1, "1"},
    {NavKey::k2, "2"},
    {NavKey::k3, "3"},
    {NavKey::k4, "4"},
}};

// Matching is exact and case-sensitive: "lb" is found, "LB" gives nullopt.
template <class T, size_t N>
std::optional<T> Named(const std::array<std::pair<T, std::string_view>, N>& table,
                       std::string_view name) {
    for (const auto& [value, n] : table) {
        if (n == name) return value;
    }
    return std::nullopt;
}

// Gives an empty view for a value without a row. The views point to string literals, so they stay
// valid for the whole run.
template <class T, size_t N>
std::string_view NameIn(const std::array<std::pair<T, std::string_view>, N>& table, T value) {
    for (const auto& [v, n] : table) {
        if (v == value) return n;
    }
    return {};
}

}  // namespace

std::optional<PadButton> PadButtonNamed(std::string_view name) {
    return Named(kPad, name);
}

std::string_view NameOf(PadButton button) {
    return NameIn(kPad, button);
}

std::optional<NavKey> NavKeyNamed(std::string_view name) {
    return Named(kKeys, name);
}

std::string_view NameOf(NavKey key) {
    return NameIn(kKeys, key);
}

std::string_view PadButtonNames() {
    return "a, b, x, y, start, back, lb, rb, up, down, left, right";
}

std::string_view NavKeyNames() {
    // Written by hand, not built from kKeys; "1-4" stands for four separate names.
    return "up, down, left, right, tab, shift+tab, enter, space, escape, backspace, a, d, 1-4";
}

}  // namespace dawnforge
