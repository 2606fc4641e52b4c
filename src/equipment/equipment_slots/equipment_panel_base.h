#pragma once

#include <array>
#include <string>
#include <vector>

#include "equipment/equipment_slots/collection.h"
#include "equipment/equipment_slots/self_drawing_button.h"
#include "platform/engine/component.h"
#include "platform/ui/ui_types.h"
#include "platform/ui/widget_helpers.h"
#include "services/screen/screen_controller.h"

namespace dawnforge {

class GameRules;
class RecordService;
class EffectManager;
class GameObject;
class Label;
class Panel;
class Sprite;
struct GameData;

class EquipmentSlotButton;

// What the four equipment panels of the weapon screen share: the record, the rules, the
// input gate, refusals told to the player and the save through the weapon screen.
class EquipmentPanelBase : public ScreenController {
  public:
    // Draws the panel from the record.
    virtual void SetUI() = 0;
    // Shown again (its tab chosen): drawn anew, since gold or items may have changed on
    // another tab meanwhile and its price buttons must show what is affordable now.
    void OnEnable() override;

  protected:
    // Saves the record and refreshes the red dots, through the weapon screen when it is there.
    bool Save() override;
    // True when the collection's action was done; otherwise tells the player why not (a
    // second wear of the worn item is left unsaid).
    bool Done(collection::Outcome outcome);
    // The shown slot buttons draw their items again.
    static void RedrawSlots(const std::vector<EquipmentSlotButton*>& slots);

  private:
    bool shown_before_ = false;  // the first showing comes before Start, which draws
};

// One equipment slot button. The body is an integer-message button that always sends its
// index (unowned items can be inspected too); this component only draws it.
class EquipmentSlotButton : public SelfDrawingButton {
  public:
    struct Look {
        bool owned = false;
        std::string picture;
        UiColor frame;
        int level = 0;  // shown as "+N" when owned and above 0
        int have = 0;   // spare copies, shown when above 0
        bool selected = false;
        bool equipped = false;
        float unowned_alpha = 0.7f;
        bool lock_when_unowned = true;
    };

    int Index_This = 0;
    bool ACTIVE_BUTTON = true;
    Sprite* Sprite_EQ = nullptr;
    std::array<Panel*, 2> Sprite_Flame{};
    Label* Label_Lv = nullptr;
    Label* Label_Have = nullptr;
    GameObject* UIOB_LOCK = nullptr;
    GameObject* UI_SELECT = nullptr;
    GameObject* UI_EQUIP_Eq = nullptr;

    void Redraw() override;

  protected:
    virtual Look Read() const = 0;
    // The look of item `Index_This` of a collection: its picture, grade frame, level, spare
    // copies and whether it is worn; `selected` is the panel's item in detail.
    Look CollectionLook(const collection::Kind& kind, const RecordService* data,
                        int selected) const;
};

namespace equipment_panel {

// Texts built by appending their parts: the release compiler misreads a sum that starts with a
// literal ("+" + std::to_string(n)) and warns about it.
inline void Append(std::string& s, const std::string& part) {
    s += part;
}
inline void Append(std::string& s, const char* part) {
    s += part;
}
inline void Append(std::string& s, int part) {
    s += std::to_string(part);
}
template <class... Parts>
std::string Cat(const Parts&... parts) {
    std::string s;
    (Append(s, parts), ...);
    return s;
}

using ui::SetAlpha;
using ui::SetText;
using ui::Show;
UiColor Grade(const GameRules& rules, int rare);
// The detail's name and grade line and its frame, in the grade's colour.
void DrawTitle(Label* name, Label* grade_name, const std::array<Panel*, 2>& frame,
               std::string name_text, std::string grade_text, UiColor colour);
// An item's picture, greyed while it is not owned.
void DrawPicture(Sprite* picture, const std::string& sprite, bool owned);
inline constexpr UiColor kGreyPicture = UiColor::Hex(0x5a5d70);
inline constexpr float kUnaffordable = 0.5f;

}  // namespace equipment_panel

}  // namespace dawnforge
