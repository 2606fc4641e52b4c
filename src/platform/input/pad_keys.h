#pragma once

#include <optional>
#include <string_view>

namespace dawnforge {

// The gamepad buttons the game reads, by their place on a standard pad (A the bottom face
// button, B the right one). Front ends map their device buttons to these.
enum class PadButton {
    kA,
    kB,
    kX,
    kY,
    kStart,
    kBack,
    kLeftShoulder,
    kRightShoulder,
    kUp,
    kDown,
    kLeft,
    kRight,
};

// The keys with a meaning beyond the pointer: focus moves and presses, the hero's walk, the
// back key, the battle's skill shortcuts.
enum class NavKey {
    kUp,
    kDown,
    kLeft,
    kRight,
    kTab,
    kBackTab,  // shift+tab
    kEnter,
    kSpace,
    kEscape,
    kBackspace,
    kA,
    kD,
    k1,
    k2,
    k3,
    k4,
};

// The names scenario scripts and recordings use ("a", "start", "lb", "up"; "tab",
// "shift+tab", "enter", "1").
std::optional<PadButton> PadButtonNamed(std::string_view name);
std::string_view NameOf(PadButton button);
std::optional<NavKey> NavKeyNamed(std::string_view name);
std::string_view NameOf(NavKey key);
// Every name, for messages.
std::string_view PadButtonNames();
std::string_view NavKeyNames();

}  // namespace dawnforge
