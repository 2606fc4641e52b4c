/*
 * Draws inventory slot buttons and sends their slot number on a click, press or release. Redraw
 * takes the slot's Content from the derived class's Read, asks Selected for the marker, and sets
 * the widgets; it also sets ACTIVE_BUTTON, which Send checks later. WeaponSlotButton fills the
 * Content from the weapon bag and the rules. The build functions at the end create the widgets and
 * store them in the pointers that Redraw uses.
 */
#include "equipment/item_slot/item_slot_button.h"

#include <algorithm>

#include "equipment/weapon_screen/weapon_bag.h"
#include "equipment/weapon_screen/weapon_screen.h"
#include "persistence/record_service.h"
#include "platform/engine/singleton.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_helpers.h"
#include "rules/game_rules/game_rules.h"

namespace dawnforge {

namespace {

constexpr UiColor kFrameGrey = UiColor::Hex(0x4a5291);
constexpr float kSlotSize = 112.0f;

using ui::Show;

}  // namespace

// --- GradeStars

GradeStars::GradeStars() {
    OnMessage<&GradeStars::SetStar>("SetStar");
}

void GradeStars::SetStar(int starnum) {
    // Grades outside 0 to 5 are clamped, so 7 fills all five stars and -1 none. With 3, indexes 0
    // to 2 are full and 3 and 4 empty.
    const int full = std::clamp(starnum, 0, 5);
    for (int i = 0; i < 5; ++i) {
        if (Sprite* s = Sprite_Star[static_cast<size_t>(i)]) {
            s->SetSprite(i < full ? "star_full" : "star_empty");
        }
    }
}

// --- ItemSlotButton

ItemSlotButton::ItemSlotButton() {
    OnMessage<&ItemSlotButton::OnClick>("OnClick");
    OnMessage<&ItemSlotButton::OnPress>("OnPress");
}

void ItemSlotButton::Start() {
    started_ = true;
    Redraw();
}

void ItemSlotButton::OnEnable() {
    // AddSlotButton sets Weapon_num and the widget pointers only after AddComponent returns, so an
    // enable during that call would have nothing to draw. The first draw is left to Start.
    if (started_) Redraw();
}

void ItemSlotButton::Redraw() {
    const Content c = Read();
    // Send tests this flag and not the record, so after a slot gains or loses its item a Redraw is
    // needed before clicks follow the change.
    ACTIVE_BUTTON = c.occupied;
    if (Label_Num != nullptr) {
        // Level 3 writes "+3"; level 0 writes "+0" only with level_zero_shown set, and otherwise
        // clears the label.
        const bool shown = c.occupied && (c.level > 0 || c.level_zero_shown);
        Label_Num->SetText(shown ? "+" + std::to_string(c.level) : "");
    }
    Show(OB_SELECTED, c.occupied && Selected());
    if (StarOb != nullptr) {
        Show(&StarOb->object(), c.occupied);
        // Called, not sent: a redraw runs while the page is being shown again, before the star
        // row counts as active, and a message to it then would be dropped.
        if (c.occupied) StarOb->SetStar(c.star);
    }
    if (Sprite_Item != nullptr) {
        Show(&Sprite_Item->object(), c.occupied);
        if (c.occupied) Sprite_Item->SetSprite(c.picture);
    }
    // An empty slot goes back to the default colour, or the plate would keep the grade of the item
    // that left.
    if (Sprite_Color != nullptr) Sprite_Color->color = c.occupied ? c.plate : UiColor{};
    if (Sprite_Flame != nullptr) {
        Sprite_Flame->color = kFrameGrey;
        Sprite_Flame->alpha = c.occupied ? 1.0f : 0.5f;
    }
    Show(OB_LOCK, c.occupied && c.locked);
}

void ItemSlotButton::OnClick() {
    if (trigger == IntMessageButton::Trigger::OnClick) Send();
}

void ItemSlotButton::OnPress(bool down) {
    // The trigger holds one value, so a press, release and click in a row send the number once,
    // not three times.
    if ((down && trigger == IntMessageButton::Trigger::OnPress) ||
        (!down && trigger == IntMessageButton::Trigger::OnRelease)) {
        Send();
    }
}

void ItemSlotButton::Send() {
    // An empty slot sends nothing: the screens never see a click on no item.
    if (!enabled() || !ACTIVE_BUTTON || functionName.empty()) return;
    // With no target set, the message goes to the button's own object.
    GameObject* to = target ? target.get() : &object();
    if (to == nullptr) return;
    if (!includeChildren) {
        to->SendMessage(functionName, Weapon_num);
        return;
    }
    // The whole tree is gathered as references before anything is sent, because a handler may
    // destroy objects or change their children. Each reference is resolved again just before its
    // turn and skipped if it gives null. A parent comes before its children, and the last child
    // before the first.
    std::vector<ObjectRef> all;
    std::vector<GameObject*> stack{to};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        all.push_back(o->ref());
        for (GameObject* c : o->transform().children()) stack.push_back(c);
    }
    for (const ObjectRef& r : all) {
        if (GameObject* o = r.get()) o->SendMessage(functionName, Weapon_num);
    }
}

// --- WeaponSlotButton

ItemSlotButton::Content WeaponSlotButton::Read() {
    Content c;
    RecordService* data = engine().EnsureService<RecordService>();
    const GameRules* rules = Service<GameRules>();
    // Without the record or the rules the default Content is returned, so the slot draws as empty,
    // while Index_This and the other fields keep their earlier values.
    if (data == nullptr || rules == nullptr) return c;
    const weapon_bag::Slot s = weapon_bag::Read(data->gameData, Weapon_num);
    Index_This = s.index;
    Plus_This = s.plus;
    Lock_This = s.lock;
    // An empty slot gets grade 0 without a call to WeaponGrade. The picture and plate below are
    // looked up even so, which means both lookups must accept an empty slot's index and grade 0;
    // Redraw then ignores the results.
    Star_This = s.empty() ? 0 : rules->WeaponGrade(s.index);
    c.occupied = !s.empty();
    c.level = s.plus;
    c.locked = s.lock;
    c.star = Star_This;
    c.picture = rules->WeaponIconSprite(s.index);
    const ColorRgba g = rules->GradeLabelColor(Star_This);
    c.plate = {g.r, g.g, g.b, g.a};
    return c;
}

bool WeaponSlotButton::Selected() const {
    return Service<WeaponScreen>() != nullptr &&
           Service<WeaponScreen>()->selected_slot == Weapon_num;
}

// --- building

GameObject& SlotBody(Engine& engine, GameObject* parent, const char* handler, int slot,
                     Anchor anchor, Vec2 offset) {
    Panel& frame = ui::AddPanel(engine, parent, ui::ButtonName(handler, slot), Panel::Style::kSolid,
                                anchor, offset, {kSlotSize, kSlotSize});
    frame.radius = 16.0f;
    frame.color = kFrameGrey;
    frame.raycastTarget = true;
    frame.object().AddComponent<PressScale>();
    return frame.object();
}

void BuildSlotWidgets(Engine& e, GameObject& body, ItemSlotButton& b) {
    // SlotBody must have run first: it puts on the body the Panel that is fetched here as the
    // frame.
    b.Sprite_Flame = body.GetComponent<Panel>();
    // The plate is a grade-coloured ring: the dark inset inside it leaves 4 px showing.
    Panel& plate = ui::AddPanel(e, &body, "Sprite_Color", Panel::Style::kSolid, Anchor::kStretch,
                                {4.0f, 4.0f}, {});
    plate.radius = 13.0f;
    b.Sprite_Color = &plate;
    // Each layer is inset 4 px a side: the 112 px frame holds a 104 px plate, and that a 96 px
    // inset.
    Panel& inner = ui::AddPanel(e, &plate.object(), "Inner", Panel::Style::kInset, Anchor::kStretch,
                                {4.0f, 4.0f}, {});
    inner.radius = 10.0f;
    b.Sprite_Item =
        &ui::AddSprite(e, &body, "Sprite_Item", "", Anchor::kCenter, {0.0f, -6.0f}, {80.0f, 80.0f});
    GameObject& stars = e.CreateObject("StarOb", &body);
    stars.AddComponent<Widget>().Place(Anchor::kBottom, {0.0f, -6.0f}, {90.0f, 18.0f});
    auto& grade = stars.AddComponent<GradeStars>();
    // Star i starts at 18 * i, so the last runs from 72 to 90 and the five fill the 90 px row
    // exactly. Index 0 must stay leftmost, since SetStar fills from there.
    for (int i = 0; i < 5; ++i) {
        grade.Sprite_Star[static_cast<size_t>(i)] =
            &ui::AddSprite(e, &stars, "Star_" + std::to_string(i), "star_empty", Anchor::kLeft,
                           {18.0f * static_cast<float>(i), 0.0f}, {18.0f, 18.0f});
    }
    b.StarOb = &grade;
    Label& lv = ui::AddLabel(e, &body, "Label_Num", "", Anchor::kTopRight, {-8.0f, 4.0f},
                             {64.0f, 28.0f}, Label::kSmall);
    lv.bold = true;
    lv.outline = true;
    lv.alignment = TextAlign::kRight;
    b.Label_Num = &lv;
    // The negative offsets carry the marker 4 px past the slot on each side, 120 px across, so it
    // shows around the frame.
    Panel& sel = ui::AddPanel(e, &body, "OB_SELECTED", Panel::Style::kSolid, Anchor::kStretch,
                              {-4.0f, -4.0f}, {});
    sel.color = ui_palette::kGold.WithAlpha(0.35f);
    sel.radius = 18.0f;
    sel.depth = -1;
    b.OB_SELECTED = &sel.object();
    // A padlock: shackle over a body, at the top left.
    Panel& lock = ui::AddPanel(e, &body, "OB_LOCK", Panel::Style::kNone, Anchor::kTopLeft,
                               {6.0f, 6.0f}, {26.0f, 28.0f});
    // In the 28 px high box the shackle takes the top 18 px and the body the bottom 16, so they
    // overlap by 6 and leave no gap.
    Panel& shackle = ui::AddPanel(e, &lock.object(), "Shackle", Panel::Style::kSolid, Anchor::kTop,
                                  {0.0f, 0.0f}, {16.0f, 18.0f});
    shackle.color = UiColor::Hex(0xc0c8d8);
    shackle.radius = 8.0f;
    Panel& hole = ui::AddPanel(e, &shackle.object(), "Hole", Panel::Style::kInset, Anchor::kTop,
                               {0.0f, 4.0f}, {8.0f, 10.0f});
    hole.radius = 4.0f;
    Panel& lbody = ui::AddPanel(e, &lock.object(), "Body", Panel::Style::kSolid, Anchor::kBottom,
                                {0.0f, 0.0f}, {26.0f, 16.0f});
    lbody.color = ui_palette::kWarning;
    lbody.radius = 4.0f;
    // The pointer is to the box that holds the parts, so one Show switches shackle, hole and body
    // together.
    b.OB_LOCK = &lock.object();
}

}  // namespace dawnforge
