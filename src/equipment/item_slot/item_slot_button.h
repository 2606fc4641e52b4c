#pragma once

#include <array>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/object_ref.h"
#include "platform/ui/int_message_button.h"
#include "platform/ui/ui_types.h"

namespace dawnforge {

class GameObject;
class Label;
class Panel;
class Sprite;

// Five grade stars: the first n full, the rest empty. Answers the message "SetStar".
class GradeStars : public Component {
  public:
    std::array<Sprite*, 5> Sprite_Star{};

    GradeStars();
    void SetStar(int starnum);
};

// One inventory slot button: frame, colour plate, picture, stars, "+level", selection and
// lock markers. It redraws when it starts and whenever it is shown again, and sends its slot
// number to `functionName` of `target` as the integer-message button does, but only while
// the slot holds an item. The bag screens (weapons, artifacts, equipment, book) derive from
// it and say only what their slot holds and which slot is selected.
class ItemSlotButton : public Component {
  public:
    struct Content {
        bool occupied = false;
        int level = 0;
        bool level_zero_shown = false;  // "+0" written too, not only levels above 0
        bool locked = false;
        int star = 0;
        std::string picture;
        UiColor plate;  // the grade colour
    };

    int Weapon_num = 0;  // the slot this button shows
    bool ACTIVE_BUTTON = false;
    ObjectRef target;
    std::string functionName;
    IntMessageButton::Trigger trigger = IntMessageButton::Trigger::OnClick;
    bool includeChildren = false;

    Label* Label_Num = nullptr;
    GradeStars* StarOb = nullptr;
    Panel* Sprite_Flame = nullptr;
    Sprite* Sprite_Item = nullptr;
    Panel* Sprite_Color = nullptr;
    GameObject* OB_SELECTED = nullptr;
    GameObject* OB_LOCK = nullptr;

    ItemSlotButton();
    void Start() override;
    void OnEnable() override;
    void Redraw();

  protected:
    virtual Content Read() = 0;
    virtual bool Selected() const = 0;

  private:
    void OnClick();
    void OnPress(bool down);
    void Send();
    bool started_ = false;
};

// A weapon inventory slot: reads slot `Weapon_num` of the record's weapon arrays; selected
// when it is the weapon screen's selected slot.
class WeaponSlotButton : public ItemSlotButton {
  public:
    int Index_This = 0;
    int Plus_This = 0;
    bool Lock_This = false;
    int Star_This = 0;

  protected:
    Content Read() override;
    bool Selected() const override;
};

// Builds a slot button of kind T (112 x 112, the house slot) named handler + ":" + slot,
// sending to `target`.
template <class T>
T& AddSlotButton(Engine& engine, GameObject* parent, GameObject* target, const char* handler,
                 int slot, Anchor anchor, Vec2 offset);

// The widgets of a slot button, for AddSlotButton.
void BuildSlotWidgets(Engine& engine, GameObject& body, ItemSlotButton& button);
GameObject& SlotBody(Engine& engine, GameObject* parent, const char* handler, int slot,
                     Anchor anchor, Vec2 offset);

template <class T>
T& AddSlotButton(Engine& engine, GameObject* parent, GameObject* target, const char* handler,
                 int slot, Anchor anchor, Vec2 offset) {
    GameObject& body = SlotBody(engine, parent, handler, slot, anchor, offset);
    T& b = body.AddComponent<T>();
    b.Weapon_num = slot;
    b.functionName = handler;
    if (target != nullptr) b.target = target->ref();
    BuildSlotWidgets(engine, body, b);
    return b;
}

}  // namespace dawnforge
