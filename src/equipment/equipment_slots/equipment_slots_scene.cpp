/*
 * Builds the widget trees of the skin, totem, gear and charm panels under the areas it is given.
 * For each area the panel component is added first, then a detail box whose widgets are written
 * into the panel's fields, then the list of slots. Buttons reach their panel through a captured
 * pointer or through an integer message sent to the area, which carries the panel component. The
 * player's record is not read here, so labels that depend on it start empty. Charm slots are not
 * built at once: the panel receives a MakePage function that adds a page of them later.
 */
#include "equipment/equipment_slots/equipment_slots_scene.h"

#include <algorithm>
#include <string>

#include "content/game_content.h"
#include "content/tables/data_table_manager.h"
#include "equipment/charm_panel/charm_panel.h"
#include "equipment/gear_panel/gear_panel.h"
#include "equipment/skin_panel/skin_panel.h"
#include "equipment/totem_panel/totem_panel.h"
#include "platform/engine/engine.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_builder.h"
#include "rules/game_rules/game_rules.h"
#include "services/effects/upgrade_effects.h"
#include "services/session/game_services.h"

namespace dawnforge {

namespace {

using ui::AddLabel;
using ui::AddPanel;
using ui::AddSprite;

// The common width of the detail boxes, the slot rows and the charm tabs.
constexpr float kWidth = 672.0f;
// Centres that width on the canvas. Slots and tabs are placed from the area's left edge and need
// this offset; the detail box is anchored to the top centre and does not.
constexpr float kLeft = (kCanvasWidth - kWidth) * 0.5f;
constexpr float kSlot = 96.0f;
constexpr float kSlotGap = 16.0f;
// Six slots of 96 with five gaps of 16 take 656 of the 672 units; a seventh would run past the
// detail box.
constexpr int kPerRow = 6;
constexpr float kRowPitch = kSlot + 12.0f;
constexpr float kRing = 176.0f;
// Right of the picture ring: 20 margin + 176 ring + 20 gap = 216.
constexpr float kTextX = 216.0f;

// The pieces every panel is drawn from.
struct SlotsBuilder {
    // Both members are references, so a builder must not outlive the engine or the lookup it was
    // given. MakePage below depends on this rule.
    Engine& e;
    const TextLookup& text;

    std::string T(int id, const char* fallback) const {
        // An unset lookup and an id without text both end in the English fallback, so a caption
        // does not come out blank.
        std::string s = text ? text(id) : std::string();
        return s.empty() ? std::string(fallback) : s;
    }

    Label& Caption(GameObject* p, const std::string& name, const std::string& s, Vec2 at, float w) {
        Label& l = AddLabel(e, p, name, s, Anchor::kTopLeft, at, {w, 36.0f}, Label::kSmall + 2);
        l.alignment = TextAlign::kLeft;
        l.wrap = false;
        l.color = ui_palette::kTextSecondary;
        return l;
    }
    // Anchored to the top right, so a negative x moves it inwards: -20 keeps it 20 units from the
    // box's edge. The text starts empty.
    Label& Value(GameObject* p, const std::string& name, Vec2 at, float w,
                 int font = Label::kBody) {
        Label& l = AddLabel(e, p, name, "", Anchor::kTopRight, at, {w, 36.0f}, font);
        l.alignment = TextAlign::kRight;
        l.bold = true;
        l.wrap = false;
        return l;
    }
    // A sentence across the detail at height y, in the place of the buttons an owned item has:
    // where the items come from, shown while the one in view is not owned.
    Label& SourceNote(GameObject* p, const char* name, const std::string& s, float y) {
        Label& l = AddLabel(e, p, name, s, Anchor::kTopLeft, {20.0f, y}, {kWidth - 40.0f, 64.0f},
                            Label::kSmall + 2);
        l.alignment = TextAlign::kCenter;
        l.color = ui_palette::kTextSecondary;
        return l;
    }
    // Caption on the left, value on the right, one row of a detail panel.
    Label& StatRow(GameObject* p, const char* name, const std::string& caption, float y) {
        // The caption takes the value's name with "_Caption" added, which keeps the two siblings
        // apart by name.
        Caption(p, std::string(name) + "_Caption", caption, {kTextX, y}, 260.0f);
        Label& v = Value(p, name, {-20.0f, y}, 180.0f);
        v.color = ui_palette::kPositive;
        return v;
    }

    GameObject& Padlock(GameObject* p, const char* name, Anchor a, Vec2 at, float scale = 1.0f) {
        // An unpainted frame that holds the parts, so showing or hiding it moves the whole lock.
        // All sizes, radii and offsets grow with `scale`.
        Panel& lock =
            AddPanel(e, p, name, Panel::Style::kNone, a, at, {26.0f * scale, 28.0f * scale});
        lock.depth = 4;
        Panel& shackle = AddPanel(e, &lock.object(), "Shackle", Panel::Style::kSolid, Anchor::kTop,
                                  {}, {16.0f * scale, 18.0f * scale});
        shackle.color = UiColor::Hex(0xc0c8d8);
        shackle.radius = 8.0f * scale;
        Panel& hole = AddPanel(e, &shackle.object(), "Hole", Panel::Style::kInset, Anchor::kTop,
                               {0.0f, 4.0f * scale}, {8.0f * scale, 10.0f * scale});
        hole.radius = 4.0f * scale;
        // The body is added after the shackle and overlaps it: in a frame 28 high, 18 from the top
        // and 16 from the bottom share 6 units, so no gap shows between them.
        Panel& body = AddPanel(e, &lock.object(), "Body", Panel::Style::kSolid, Anchor::kBottom, {},
                               {26.0f * scale, 16.0f * scale});
        body.color = ui_palette::kWarning;
        body.radius = 4.0f * scale;
        return lock.object();
    }

    // A framed note such as "Equipped" or "MAX". Where it has a button as counterpart, callers
    // give both the same position and size, so the note can stand in the button's place.
    GameObject& Marker(GameObject* p, const char* name, const std::string& caption, Vec2 at,
                       Vec2 size) {
        Panel& m = AddPanel(e, p, name, Panel::Style::kInset, Anchor::kTopLeft, at, size);
        Label& l = AddLabel(e, &m.object(), "Label", caption, Anchor::kStretch, {6.0f, 4.0f}, {},
                            Label::kSmall + 2);
        l.color = ui_palette::kPositive;
        l.bold = true;
        l.wrap = false;
        return m.object();
    }

    // `handler` serves to name the button; what a press does is in `fn`. A primary button gets the
    // stronger of the two styles.
    GameObject& Action(GameObject* p, const char* handler, const std::string& caption, Vec2 at,
                       Vec2 size, std::function<void()> fn, bool primary = false) {
        Button& b = ui::AddButton(e, p, ui::ButtonName(handler), caption, Anchor::kTopLeft, at,
                                  size, std::move(fn),
                                  primary ? Panel::Style::kPrimary : Panel::Style::kSecondary);
        if (Label* cap = ui::CaptionOf(b.object())) cap->fontSize = Label::kSmall + 2;
        return b.object();
    }

    // The detail box with the big picture in its grade-coloured ring; its frames, picture and
    // lock go to the panel's fields.
    GameObject* Detail(GameObject* area, const char* name, float top, float height,
                       std::array<Panel*, 2>& frames, Sprite** picture, GameObject** lock,
                       ShowAnimator** move) {
        // The returned box is the parent for the rest of the detail, and positions inside it count
        // from its top left corner.
        Panel& box = AddPanel(e, area, name, Panel::Style::kPanel, Anchor::kTop, {0.0f, top},
                              {kWidth, height});
        GameObject* B = &box.object();
        Panel& ring = AddPanel(e, B, "Frame", Panel::Style::kSolid, Anchor::kTopLeft,
                               {20.0f, 20.0f}, {kRing, kRing});
        ring.radius = 20.0f;
        // Inset by 6 on each side, it leaves a border of the ring visible, and that border carries
        // the grade colour.
        Panel& inner = AddPanel(e, &ring.object(), "Inner", Panel::Style::kInset, Anchor::kStretch,
                                {6.0f, 6.0f}, {});
        inner.radius = 15.0f;
        *picture = &AddSprite(e, &ring.object(), "Sprite_EQ", "", Anchor::kCenter, {},
                              {kRing - 44.0f, kRing - 44.0f});
        *move = &(*picture)->object().AddComponent<ShowAnimator>();
        (*move)->restartWhenShown = false;
        // Showing the picture again does not replay this clip; the animator goes back through
        // `move` so that a caller can register it with the upgrade effects.
        SetPickClip(**move);
        *lock = &Padlock(&ring.object(), "UIOB_LOCK", Anchor::kTopLeft, {10.0f, 10.0f}, 1.4f);
        Panel& line = AddPanel(e, B, "Flame_Line", Panel::Style::kSolid, Anchor::kTopLeft,
                               {kTextX, 100.0f}, {kWidth - kTextX - 20.0f, 4.0f});
        line.radius = 2.0f;
        // The ring and the line under the title form one pair, so the panel can give both the same
        // grade colour.
        frames = {&ring, &line};
        return B;
    }

    Label& Name(GameObject* B, const char* name = "Label_Name") {
        // The width runs from the text column to 20 units before the edge: 672 - 216 - 20 = 436.
        Label& l = AddLabel(e, B, name, "", Anchor::kTopLeft, {kTextX, 18.0f},
                            {kWidth - kTextX - 20.0f, 44.0f}, Label::kHeader - 2);
        l.alignment = TextAlign::kLeft;
        l.bold = true;
        l.wrap = false;
        return l;
    }
    // Sits between the name, which ends at 62, and the coloured line at 100.
    Label& Rare(GameObject* B) {
        Label& l = AddLabel(e, B, "Label_Rare", "", Anchor::kTopLeft, {kTextX, 60.0f},
                            {260.0f, 36.0f}, Label::kSmall + 2);
        l.alignment = TextAlign::kLeft;
        l.wrap = false;
        return l;
    }
    // "+level" and the spare count, over the big picture.
    void PlusAndHave(GameObject* B, Label** plus, Label** have) {
        // Looks the ring up by the name Detail gave it, so Detail has to run on this box first and
        // the two names must stay the same.
        GameObject* ring = B->transform().Find("Frame");
        *plus = &AddLabel(e, ring, "Label_Plus", "", Anchor::kTopRight, {-10.0f, 8.0f},
                          {100.0f, 40.0f}, Label::kHeader);
        (*plus)->alignment = TextAlign::kRight;
        (*plus)->bold = true;
        (*plus)->outline = true;
        (*plus)->color = ui_palette::kWarning;
        *have = &AddLabel(e, ring, "Label_Have", "", Anchor::kBottomRight, {-10.0f, -8.0f},
                          {100.0f, 36.0f}, Label::kBody);
        (*have)->alignment = TextAlign::kRight;
        (*have)->bold = true;
        (*have)->outline = true;
    }

    // One slot of a list: an integer button sending its index to the panel, drawn by T.
    template <class B>
    B& Slot(GameObject* parent, GameObject* panel, const char* handler, int index, int place,
            float top) {
        // `place` counts from 0 and decides the position, while `index` is what the button sends.
        // Place 7 is column 1 of row 1: 112 right of kLeft and 108 below `top`.
        const float x = kLeft + (kSlot + kSlotGap) * static_cast<float>(place % kPerRow);
        const float y = top + kRowPitch * static_cast<float>(place / kPerRow);
        // `parent` holds the button and `panel` receives its message. They differ for charms,
        // where the parent is a page and the receiver is the area.
        IntMessageButton& body =
            ui::AddIntButton(e, parent, panel, handler, index, "", Anchor::kTopLeft, {x, y},
                             {kSlot, kSlot}, Panel::Style::kSolid);
        GameObject* O = &body.object();
        Panel* outer = O->GetComponent<Panel>();
        outer->radius = 14.0f;
        B& b = O->AddComponent<B>();
        // The drawing component reads the item from this field, separately from the index the
        // button sends; the charm pages set it anew.
        b.Index_This = index;
        // Three nested layers make the frame: the button's own panel, this half-clear plate 4
        // units in, and the dark inset 8 units in.
        Panel& plate = AddPanel(e, O, "Sprite_Flame", Panel::Style::kSolid, Anchor::kStretch,
                                {4.0f, 4.0f}, {});
        plate.radius = 11.0f;
        plate.alpha = 0.45f;
        Panel& inner =
            AddPanel(e, O, "Inner", Panel::Style::kInset, Anchor::kStretch, {8.0f, 8.0f}, {});
        inner.radius = 8.0f;
        // Redraw gives these two the grade colour; the inner panel keeps its own.
        b.Sprite_Flame = {outer, &plate};
        b.Sprite_EQ =
            &AddSprite(e, O, "Sprite_EQ", "", Anchor::kCenter, {0.0f, 0.0f}, {68.0f, 68.0f});
        Label& lv = AddLabel(e, O, "Label_Lv", "", Anchor::kTopRight, {-6.0f, 4.0f}, {70.0f, 26.0f},
                             Label::kSmall);
        lv.alignment = TextAlign::kRight;
        lv.bold = true;
        lv.outline = true;
        lv.color = ui_palette::kWarning;
        b.Label_Lv = &lv;
        Label& have = AddLabel(e, O, "Label_Have", "", Anchor::kBottomRight, {-6.0f, -4.0f},
                               {70.0f, 26.0f}, Label::kSmall);
        have.alignment = TextAlign::kRight;
        have.bold = true;
        have.outline = true;
        b.Label_Have = &have;
        // The lock, the selection glow and the worn badge are built for each slot, and Redraw
        // shows or hides them by the item's state.
        b.UIOB_LOCK = &Padlock(O, "UIOB_LOCK", Anchor::kTopLeft, {6.0f, 6.0f});
        // The negative inset makes it 5 units larger than the button on each side, and depth -1
        // puts it behind, so it appears as a golden rim.
        Panel& sel =
            AddPanel(e, O, "UI_SELECT", Panel::Style::kSolid, Anchor::kStretch, {-5.0f, -5.0f}, {});
        sel.color = ui_palette::kGold.WithAlpha(0.4f);
        sel.radius = 18.0f;
        sel.depth = -1;
        b.UI_SELECT = &sel.object();
        // A round badge: the radius of 13 is half of its 26 units. Its depth matches the
        // padlock's, which lies in the opposite corner.
        Panel& eq = AddPanel(e, O, "UI_EQUIP_Eq", Panel::Style::kSolid, Anchor::kBottomLeft,
                             {6.0f, -6.0f}, {26.0f, 26.0f});
        eq.color = ui_palette::kPositive;
        eq.radius = 13.0f;
        eq.depth = 4;
        Label& e_l =
            AddLabel(e, &eq.object(), "Label", "E", Anchor::kStretch, {}, {}, Label::kSmall - 4);
        e_l.bold = true;
        e_l.color = UiColor::Hex(0x10132b);
        b.UI_EQUIP_Eq = &eq.object();
        return b;
    }

    void Gear(GameObject* area, float top, UpgradeEffects& fx);
    void Charms(GameObject* area, float top);
    void Skins(GameObject* area, float top, UpgradeEffects& fx);
    void Totems(GameObject* area, float top, UpgradeEffects& fx);
};

// The highest gear id in the content tables, at most 99, or 0 when no content is loaded, which
// leaves the list empty. Gaps do not shorten it: ids 1, 2 and 40 give 40.
int LastGear(Engine& e) {
    const auto& services = e.GetSystem<GameServices>();
    if (!services.content_loaded || services.content == nullptr) return 0;
    int last = 0;
    for (const auto& [id, row] : services.content->tables.adventurer_gear_rows)
        last = std::max(last, id);
    return std::min(last, 99);
}

void SlotsBuilder::Gear(GameObject* area, float top, UpgradeEffects& fx) {
    auto& p = area->AddComponent<GearPanel>();
    ShowAnimator* move = nullptr;
    GameObject* B = Detail(area, "UI_DETAIL_ADV", top, 300.0f, p.Sprite_Flame, &p.Sprite_EQ,
                           &p.UIOB_LOCK, &move);
    // Registered so that the upgrade effects can play on this picture; skins and totems do the
    // same with their own fields.
    fx.Ani_e19_Adv_Item = move;
    p.Label_Name = &Name(B);
    p.Label_Dam = &StatRow(B, "Label_Dam", T(526, "Damage"), 112.0f);
    p.Label_Hp = &StatRow(B, "Label_Hp", T(528, "HP"), 148.0f);
    p.Label_CriDam = &StatRow(B, "Label_CriDam", T(530, "Critical Damage"), 184.0f);
    // The handler captures this pointer by value because it runs long after this function has
    // returned. The button sits under the area that holds the panel.
    GearPanel* pp = &p;
    p.BTN_EQUIP = &Action(
        B, "toequip_eq", T(2008, "Equip"), {kWidth - 236.0f, 232.0f}, {216.0f, 56.0f},
        [pp] { pp->EquipSelected(); }, true);
    p.OB_EQUIPED = &Marker(B, "OB_EQUIPED_ADV", T(2619, "Equipped"), {kWidth - 236.0f, 232.0f},
                           {216.0f, 56.0f});
    // The same number limits the panel and the list, so no slot is built beyond MAX_INDEX.
    const int last = LastGear(e);
    p.MAX_INDEX = last;
    // The detail box is 300 high, and 16 units of space follow before the list.
    const float list_top = top + 316.0f;
    for (int i = 1; i <= last; ++i) {
        // The area is both parent and receiver, as the panel component sits on it. Items count
        // from 1 and places from 0, hence i - 1.
        p.DIV_EQ_INVENS.push_back(
            &Slot<GearSlotButton>(area, area, "toselect_eq", i, i - 1, list_top));
    }
}

void SlotsBuilder::Charms(GameObject* area, float top) {
    auto& p = area->AddComponent<CharmPanel>();
    ShowAnimator* move = nullptr;
    GameObject* B = Detail(area, "UI_DETAIL_CHARM", top, 268.0f, p.Sprite_Flame, &p.Sprite_EQ,
                           &p.UIOB_LOCK, &move);
    p.Label_Name = &Name(B);
    p.Label_Rare = &Rare(B);
    // Returns the row and hands its label out through `out`, so the panel can hide a whole row as
    // well as set its text.
    const auto sp_row = [&](const char* name, const char* label, float y, Label** out) {
        Panel& row = AddPanel(e, B, name, Panel::Style::kNone, Anchor::kTopLeft, {kTextX, y},
                              {kWidth - kTextX - 20.0f, 40.0f});
        Label& l = AddLabel(e, &row.object(), label, "", Anchor::kStretch, {}, {}, Label::kBody);
        l.alignment = TextAlign::kLeft;
        l.wrap = false;
        *out = &l;
        return &row.object();
    };
    p.OB_SP1 = sp_row("OB_SP1", "Label_SP1", 116.0f, &p.Label_SP1);
    p.OB_SP2 = sp_row("OB_SP2", "Label_SP2", 158.0f, &p.Label_SP2);
    p.UI_EQUIPED = &Marker(B, "UI_EQUIPED", T(3109, "Active"), {kTextX, 204.0f}, {200.0f, 48.0f});
    // Rounds up, so a single charm beyond a full page opens another one. Without rules 300 charms
    // are assumed, and the lower limit of 1 keeps at least one page, which the division for the
    // tab width needs.
    const int pages =
        (std::max(1, GameRules::instance != nullptr ? GameRules::instance->max_charm_index : 300) +
         CharmPanel::kPerPage - 1) /
        CharmPanel::kPerPage;
    const float tabs_top = top + 280.0f;
    // Shares the width among the tabs after taking out the gaps of 6: five pages give (672 - 24) /
    // 5 = 129.6 each.
    const float tw = (kWidth - 6.0f * static_cast<float>(pages - 1)) / static_cast<float>(pages);
    for (int n = 0; n < pages; ++n) {
        // The tab sends the page number from 0, while its caption counts from 1.
        auto& t =
            ui::AddIntButton(e, area, area, "totap", n, std::to_string(n + 1), Anchor::kTopLeft,
                             {kLeft + (tw + 6.0f) * static_cast<float>(n), tabs_top}, {tw, 56.0f});
        if (Label* cap = ui::CaptionOf(t.object())) cap->fontSize = Label::kSmall + 2;
        Sprite& mark =
            AddSprite(e, &t.object(), "Tab", "ui_button", Anchor::kBottom, {}, {tw - 12.0f, 5.0f});
        mark.preserveAspect = false;
        // Marks and pages are pushed in the same order, so entry n of both lists belongs to tab n.
        p.Sprite_Taps.push_back(&mark);
        Panel& page = AddPanel(e, area, "INVEN_TAPS_" + std::to_string(n), Panel::Style::kNone,
                               Anchor::kStretch, {}, {});
        p.INVEN_TAPS.push_back(&page.object());
        // Page 0 starts shown and the others hidden, even though none has slots yet.
        if (n > 0) page.object().SetActive(false);
    }
    // Three hundred slots would make this the heaviest screen of the game; a page's slots
    // are built the first time it is shown.
    Engine* engine = &e;
    CharmPanel* panel = &p;
    const float slots_top = tabs_top + 72.0f;
    // Runs after this builder is gone, so it captures pointers and a number by value and no
    // reference to the builder. Each call adds a full set of slots, so the panel should make a
    // page once.
    p.MakePage = [engine, panel, area, slots_top](int n) {
        // The builder stores a reference to its lookup, and the one passed at build time may no
        // longer exist. An empty static one is enough, as Slot asks for no texts.
        static const TextLookup kNoTexts;
        SlotsBuilder b{*engine, kNoTexts};
        // n has to be one of the pages created above, from 0 to pages - 1; it is not checked here.
        GameObject* page = panel->INVEN_TAPS[static_cast<size_t>(n)];
        for (int k = 0; k < CharmPanel::kPerPage; ++k) {
            // Were a page to hold 60, slot k = 0 of page n = 2 would be charm 121: Index_This 1
            // and Plus_Index 120 add up to the index its button sends.
            const int index = n * CharmPanel::kPerPage + k + 1;
            auto& slot = b.Slot<CharmSlotButton>(page, area, "toselect_eq", index, k, slots_top);
            // The button keeps its place on the page; the page adds its offset.
            slot.Index_This = k + 1;
            slot.Plus_Index = n * CharmPanel::kPerPage;
            panel->DIV_INVENS.push_back(&slot);
        }
    };
}

void SlotsBuilder::Skins(GameObject* area, float top, UpgradeEffects& fx) {
    auto& p = area->AddComponent<SkinPanel>();
    ShowAnimator* move = nullptr;
    GameObject* B = Detail(area, "UI_DETAIL_SKIN", top, 520.0f, p.Sprite_Flame, &p.Sprite_EQ,
                           &p.UIOB_LOCK, &move);
    fx.Ani_e2_skin_Item = move;
    p.Label_Name = &Name(B);
    p.Label_Rare = &Rare(B);
    PlusAndHave(B, &p.Label_Plus, &p.Label_Have);
    p.Label_Dam = &StatRow(B, "Label_Dam", T(526, "Damage"), 116.0f);
    p.Label_Spd = &StatRow(B, "Label_Spd", T(207, "Attack Speed"), 156.0f);
    p.Label_CriDam = &StatRow(B, "Label_CriDam", T(530, "Critical Damage"), 196.0f);
    p.Label_Passive = &StatRow(B, "Label_Passive", T(3106, "Bonus damage"), 236.0f);
    // Under the picture: the ring ends at 196 and this line starts at 210, within the ring's
    // column.
    p.Label_MaxLv = &Caption(B, "Label_MaxLv", "", {20.0f, 210.0f}, 180.0f);
    p.Label_MaxLv->alignment = TextAlign::kCenter;
    SkinPanel* pp = &p;

    // Levelling: the skin's picture, the spare copies against the price, the button.
    Panel& up = AddPanel(e, B, "UI_UPGRADE", Panel::Style::kInset, Anchor::kTopLeft,
                         {20.0f, 288.0f}, {kWidth - 40.0f, 112.0f});
    // Positions of the levelling pieces count from this inner box, not from the detail box.
    GameObject* U = &up.object();
    p.Sprite_EQ_Upgrade =
        &AddSprite(e, U, "Sprite_EQ_Upgrade", "", Anchor::kLeft, {16.0f, 0.0f}, {80.0f, 80.0f});
    Caption(U, "Label_Price_Caption", T(3107, "Spare copies"), {112.0f, 16.0f}, 200.0f);
    p.Label_Price = &AddLabel(e, U, "Label_Price", "", Anchor::kTopLeft, {112.0f, 52.0f},
                              {200.0f, 44.0f}, Label::kHeader);
    p.Label_Price->alignment = TextAlign::kLeft;
    p.Label_Price->bold = true;
    p.BTN_UPGRADE = &Action(
        U, "toupgrade_eq", T(2009, "Upgrade"), {kWidth - 276.0f, 20.0f}, {220.0f, 72.0f},
        [pp] { pp->UpgradeSelected(); }, true);
    // Covers the same rectangle as the upgrade button, for a skin whose level has reached its cap.
    p.OB_MAX = &Marker(U, "OB_MAX_SKIN", T(2042, "MAX"), {kWidth - 276.0f, 20.0f}, {220.0f, 72.0f});

    // The levelling box ends at 288 + 112 = 400, and 16 units of space follow. Three buttons of
    // 200 at 20, 236 and 452 fill the row up to the right margin at 652.
    const float y = 416.0f;
    p.BTN_EQUIP = &Action(
        B, "toequip_eq", T(2008, "Equip"), {20.0f, y}, {200.0f, 64.0f},
        [pp] { pp->EquipSelected(); }, true);
    p.OB_EQUIPED = &Marker(B, "OB_EQUIPED_SKIN", T(2619, "Equipped"), {20.0f, y}, {200.0f, 64.0f});
    p.BTN_BREAK = &Action(B, "tobreak_eq", T(2011, "Break"), {236.0f, y}, {200.0f, 64.0f},
                          [pp] { pp->BreakOneSpare(); });
    p.BTN_BREAK_ALL = &Action(B, "tobreak_eq_all", T(2611, "Break all"), {452.0f, y},
                              {200.0f, 64.0f}, [pp] { pp->BreakAllSpares(); });
    // Starts 6 units below the 64 high buttons and ends at 516, just inside the box of 520.
    Label& note = AddLabel(
        e, B, "Label_Break_Note", T(3108, "Breaking removes spare copies. Nothing is given back."),
        Anchor::kTopLeft, {20.0f, y + 70.0f}, {kWidth - 40.0f, 30.0f}, Label::kSmall - 2);
    note.color = ui_palette::kTextSecondary;
    note.wrap = false;
    // Where the buttons stand for an owned skin: no skin has a source yet, so say so.
    p.Label_Source =
        &SourceNote(B, "Label_Skin_Source",
                    T(3130, "Skins cannot be had yet: no shop or reward gives them for now."), y);

    // Without rules ten slots are built. The rules must therefore exist before this runs for the
    // list to match them; totems and charms have such a fallback too.
    const int last = GameRules::instance != nullptr ? GameRules::instance->max_skin_index : 10;
    for (int i = 1; i <= last; ++i) {
        p.DIV_EQ_INVENS.push_back(
            &Slot<SkinSlotButton>(area, area, "toselect_eq", i, i - 1, top + 536.0f));
    }
}

void SlotsBuilder::Totems(GameObject* area, float top, UpgradeEffects& fx) {
    auto& p = area->AddComponent<TotemPanel>();
    ShowAnimator* move = nullptr;
    GameObject* B = Detail(area, "UI_DETAIL_TB", top, 400.0f, p.Sprite_Flame, &p.Sprite_EQ,
                           &p.UIOB_LOCK, &move);
    fx.Ani_Totem_Item = move;
    p.Label_Name = &Name(B);
    p.Label_Rare = &Rare(B);
    // Finds the ring that Detail built a few lines above, so it cannot move before that call.
    PlusAndHave(B, &p.Label_Plus, &p.Label_Have);
    p.Label_Dam = &StatRow(B, "Label_Dam", T(526, "Damage"), 116.0f);
    p.Label_Hp = &StatRow(B, "Label_Hp", T(528, "HP"), 156.0f);
    // On the rarity row, right-aligned: the space under the stats belongs to the buttons.
    p.Label_MaxLv = &Caption(B, "Label_MaxLv", "", {kWidth - 200.0f, 60.0f}, 180.0f);
    p.Label_MaxLv->alignment = TextAlign::kRight;
    TotemPanel* pp = &p;

    // The button's own caption stays empty because its face holds three pieces: the word on top,
    // and the gold icon and the price along the bottom.
    Button& up = ui::AddButton(
        e, B, "toupgrade_18", "", Anchor::kTopLeft, {20.0f, 212.0f}, {200.0f, 80.0f},
        [pp] { pp->UpgradeSelected(); }, Panel::Style::kPrimary);
    Label& up_cap = AddLabel(e, &up.object(), "Label", T(2009, "Upgrade"), Anchor::kTop,
                             {0.0f, 4.0f}, {190.0f, 34.0f}, Label::kSmall + 2);
    up_cap.bold = true;
    up_cap.color = ui_palette::kPrimaryText;
    AddSprite(e, &up.object(), "Icon", "Icon_Gold", Anchor::kBottomLeft, {16.0f, -6.0f},
              {30.0f, 30.0f});
    p.Label_Price = &AddLabel(e, &up.object(), "Label_Price", "", Anchor::kBottomLeft,
                              {50.0f, -6.0f}, {140.0f, 32.0f}, Label::kSmall + 2);
    p.Label_Price->alignment = TextAlign::kLeft;
    p.Label_Price->bold = true;
    p.Label_Price->wrap = false;
    p.Label_Price->color = ui_palette::kPrimaryText;
    p.BTN_UPGRADE = &up.object();
    p.OB_MAX = &Marker(B, "OB_MAX_TB", T(2042, "MAX"), {20.0f, 212.0f}, {200.0f, 80.0f});

    // Merging: five of this one make one of the next.
    Panel& merge = AddPanel(e, B, "OB_MERGE", Panel::Style::kInset, Anchor::kTopLeft,
                            {236.0f, 212.0f}, {kWidth - 256.0f, 80.0f});
    // The merge row fills its 416 units from left to right: source 10 to 70, arrow to 104, result
    // to 164, count 170 to 248, then the button from 248 to 404. Widening one piece means moving
    // those after it.
    GameObject* M = &merge.object();
    p.Sprite_Merge_From =
        &AddSprite(e, M, "Sprite_Merge_From", "", Anchor::kLeft, {10.0f, 0.0f}, {60.0f, 60.0f});
    AddLabel(e, M, "Arrow", "→", Anchor::kLeft, {72.0f, 0.0f}, {32.0f, 40.0f}, Label::kBody);
    p.Sprite_Merge_To =
        &AddSprite(e, M, "Sprite_Merge_To", "", Anchor::kLeft, {104.0f, 0.0f}, {60.0f, 60.0f});
    p.Label_Merge = &AddLabel(e, M, "Label_Merge", "", Anchor::kLeft, {170.0f, 0.0f},
                              {78.0f, 40.0f}, Label::kBody);
    p.Label_Merge->bold = true;
    p.Label_Merge->wrap = false;
    p.BTN_MERGE = &Action(
        M, "tomerge_18", T(3105, "Merge"), {kWidth - 256.0f - 168.0f, 10.0f}, {156.0f, 60.0f},
        [pp] { pp->MergeSelected(); }, true);
    // The whole box, so that hiding it takes pictures, count and button away together, as for the
    // last totem, which has nothing to merge into.
    p.OB_MERGE = M;

    // The upgrade row ends at 212 + 80 = 292, and 16 units of space follow.
    const float y = 308.0f;
    p.BTN_EQUIP = &Action(
        B, "toequip_18", T(2008, "Equip"), {20.0f, y}, {200.0f, 64.0f},
        [pp] { pp->EquipSelected(); }, true);
    p.OB_EQUIPED = &Marker(B, "OB_EQUIPED_TB", T(2619, "Equipped"), {20.0f, y}, {200.0f, 64.0f});
    p.BTN_BREAK = &Action(B, "tobreak_18", T(2011, "Break"), {236.0f, y}, {200.0f, 64.0f},
                          [pp] { pp->BreakOneSpare(); });
    Label& note = AddLabel(e, B, "Label_Break_Note", T(3110, "Nothing is given back."),
                           Anchor::kTopLeft, {452.0f, y}, {200.0f, 64.0f}, Label::kSmall - 2);
    note.color = ui_palette::kTextSecondary;
    // Kept as an object so the panel can hide the note together with the buttons beside it; it
    // stands in the third place of their row.
    p.Label_Break_Note = &note.object();
    // Spans the button row at the same height, so the note and the buttons are meant to take turns
    // and not to show together.
    p.Label_Source = &SourceNote(
        B, "Label_Totem_Source",
        T(3131,
          "The totems you draw appear here: get them from the Totem draw in the shop's Items tab."),
        y);

    const int last = GameRules::instance != nullptr ? GameRules::instance->max_totem_index : 30;
    for (int i = 1; i <= last; ++i) {
        // Totem 30 has place 29, which is column 5 of row 4, so its top edge lies at top + 416 +
        // 432.
        p.totem_slot_buttons.push_back(
            &Slot<TotemSlotButton>(area, area, "toselect_18", i, i - 1, top + 416.0f));
    }
}

}  // namespace

// Areas that are null are skipped, and the order of the four does not matter. Load the rules and
// the content first: slot counts are taken from them here and are not updated afterwards. `text`
// is needed just for the length of this call.
void BuildEquipmentSlotPanels(Engine& engine, const EquipmentSlotAreas& areas, float top,
                              const TextLookup& text, UpgradeEffects& fx) {
    SlotsBuilder b{engine, text};
    if (areas.skins != nullptr) b.Skins(areas.skins, top, fx);
    if (areas.totems != nullptr) b.Totems(areas.totems, top, fx);
    if (areas.gear != nullptr) b.Gear(areas.gear, top, fx);
    if (areas.charms != nullptr) b.Charms(areas.charms, top);
}

}  // namespace dawnforge
