#pragma once

#include "platform/engine/engine.h"

namespace dawnforge {

// The keys and the pad's buttons, in the player's language: told once to a new player when
// the lobby first opens (the pad's too once one is plugged in), and again with F1.
class ControlsHelp {
  public:
    // Shows the notice now over the current scene; false when the scene has no message
    // service (the start-up screens, the gallery).
    static bool Show(Engine& engine, bool pad);
    // Once a frame: shows what this player was not told yet, in the lobby only (a battle or
    // a pop-up mid-way is no moment for it).
    void Offer(Engine& engine, bool pad_plugged_in);

  private:
    bool keyboard_checked_ = false;
    bool pad_checked_ = false;
};

}  // namespace dawnforge
