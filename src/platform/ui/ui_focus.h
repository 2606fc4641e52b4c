#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_types.h"

namespace dawnforge {

class Joystick;

enum class FocusDirection { kUp, kDown, kLeft, kRight };

// The focus ring of the keyboard and the gamepad: which control Enter or the pad's A would
// press. It moves between the controls a pointer could use now (anything that answers a
// click, and sliders: shown, enabled, not covered by a pop-up's blocker), which are the
// controls of the topmost panel: by direction to the nearest one that way (the arrows, the
// d-pad), or in reading order, wrapping at both ends (Tab). The ring is shown once the keyboard or
// the pad moved it and hidden again when the pointer is used; while shown it never points at
// nothing when there is a button to point at (a new screen or a closed pop-up moves it to the
// first).
class UiFocus : public EngineSystem {
  public:
    explicit UiFocus(Engine& engine) : engine_(engine) {}

    // The buttons the ring moves between, in reading order: rows top to bottom (buttons
    // whose centres are within half the smaller height make one row), left to right in a
    // row.
    std::vector<GameObject*> Candidates();

    // Moves the ring `steps` buttons on (back when negative), wrapping, and shows it. From
    // no button, forward lands on the first and back on the last. Returns the button.
    GameObject* Move(int steps);
    // Moves the ring to the nearest control in `direction` from the focused one and shows
    // it; a focused slider takes left and right itself and moves by a step. From a hidden
    // ring or no control it lands on the first. Where nothing lies that way the ring stays.
    GameObject* MoveToward(FocusDirection direction);
    // Presses the focused button with a click at its centre. With the ring hidden or on no
    // button it only shows the ring (on the first button) and presses nothing. False, with
    // `why` set, when nothing was pressed.
    bool Press(std::string* why = nullptr);
    // The focused button while the ring is shown; nullptr when hidden or no button takes
    // clicks.
    GameObject* focused();
    // Where the ring is drawn (the focused button's rectangle), or nothing.
    std::optional<UiRect> ringRect();
    // Adds the ring, drawn over everything, to `list` (nothing while hidden).
    void CollectRing(UiDrawList& list);
    bool shown() const { return shown_; }
    // The pointer took over.
    void Hide() { shown_ = false; }
    void Show() { shown_ = true; }

    // Whether a pointer could press `object` now: shown, with a widget, and the topmost
    // widget at its centre.
    bool Reachable(GameObject& object);
    // The on-screen stick when the player can use it now (a battle with no pop-up over it).
    Joystick* LiveJoystick();

  private:
    Engine& engine_;
    ObjectRef focused_;
    bool shown_ = false;
};

}  // namespace dawnforge
