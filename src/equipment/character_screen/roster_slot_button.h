#pragma once

#include <string>

#include "equipment/equipment_slots/self_drawing_button.h"

namespace dawnforge {

class GameObject;
class Sprite;

// A pet or a skill of the hero screen's lists: its picture and three markers, drawn from the
// record by the subclass.
class RosterSlotButton : public SelfDrawingButton {
  public:
    Sprite* Picture = nullptr;
    GameObject* OB_SELECTED = nullptr;  // the one in view
    GameObject* OB_CHOSEN = nullptr;    // the chosen pet, or a skill in a battle slot
    GameObject* OB_LOCK = nullptr;      // not owned

  protected:
    void Draw(const std::string& picture, bool selected, bool chosen, bool owned);
};

}  // namespace dawnforge
