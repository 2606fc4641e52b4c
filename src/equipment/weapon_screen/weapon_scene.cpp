/*
 * Builds the weapon scene's object tree in code and hands the widgets to the components that will
 * drive them. BuildWeaponScene creates the root and its controllers, then runs a short-lived
 * Builder whose methods make panels, labels and buttons and store their addresses in the screen,
 * the red-dot components, the effects and the track rows. Positions are anchors plus offsets
 * worked out by hand from a few constants. Order matters: later steps read pointers and panel
 * lists that earlier ones fill, and hiding and fonts come once the tabs and the pop-up exist.
 */
#include "equipment/weapon_screen/weapon_scene.h"

#include <string>

#include "content/game_content.h"
#include "equipment/equipment_slots/equipment_slots_scene.h"
#include "equipment/item_slot/item_slot_button.h"
#include "equipment/upgrade_effects/upgrade_effects.h"
#include "equipment/weapon_screen/upgrade_track_row.h"
#include "equipment/weapon_screen/weapon_bag.h"
#include "equipment/weapon_screen/weapon_screen.h"
#include "equipment/weapon_screen/worn_artifacts_panel.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/screen_builder.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_builder.h"
#include "rules/game_rules/game_rules.h"
#include "rules/number_format.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/notices/red_dots.h"
#include "services/session/game_services.h"
#include "services/shop/potion_panel.h"
#include "services/shop/potion_shop.h"

namespace dawnforge {

namespace {

using ui::AddLabel;
using ui::AddPanel;
using ui::AddSprite;

// The back button ends at 24 + 88 = 112, and with the gap of 12 the first top tab starts at 124.
// TopTabs has that 124 written out, so it must change along with the margin or the gap.
constexpr float kMargin = 24.0f;
// Side of a square slot in the inventory and armor grids. Five columns with their gaps take 5 *
// 112 + 4 * 12 = 608 of the 672 wide inventory, so a sixth would not fit.
constexpr float kSlot = 112.0f;
constexpr float kGap = 12.0f;
constexpr float kTop = 112.0f;  // under the currency bar
// The top tabs run from 112 to 112 + 88 = 200, which leaves 20 of space above the panels.
constexpr float kPanelTop = 220.0f;
// Content under a row of sub-tabs: they end at 220 + 80 = 300, and 16 stay free.
constexpr float kSubPanelTop = 316.0f;

// The currency bar of this screen: gold, gems, boss coins and both keys, every frame.
class WeaponCurrencyBar : public Component {
  public:
    Label* Gold = nullptr;
    Label* Gem = nullptr;
    Label* BossCoin = nullptr;
    Label* SilverKey = nullptr;
    Label* GoldKey = nullptr;
    // Polls the record, so a sale or purchase shows up without anyone telling the bar. If there is
    // no record service, the last texts stay.
    void Update() override {
        RecordService* data = engine().EnsureService<RecordService>();
        if (data == nullptr) return;
        const GameData& g = data->gameData;
        // The null test lets a bar with some counters not wired still update the others.
        const auto put = [](Label* l, int32_t v) {
            if (l != nullptr) l->SetText(FormatAmount(v));
        };
        put(Gold, g.gold);
        put(Gem, g.gem);
        put(BossCoin, g.coin_boss);
        put(SilverKey, g.s_key);
        put(GoldKey, g.g_key);
    }
};

// Walks the object and its descendants, changing the font where there is a label. It reaches what
// exists at the time of the call, so labels created later need another pass.
void SetFonts(GameObject& root, int font) {
    if (Label* l = root.GetComponent<Label>()) l->font = font;
    for (GameObject* child : root.transform().children()) {
        if (child != nullptr) SetFonts(*child, font);
    }
}

// The dot is created inactive, so a tab stays unmarked until the component that was given its
// object turns it on. Offsets grow downwards, so (6, -6) lets it stick out past the top right
// corner.
Sprite& RedDot(Engine& e, GameObject* on, const char* name = "RedDot") {
    Sprite& dot =
        AddSprite(e, on, name, "red_dot", Anchor::kTopRight, {6.0f, -6.0f}, {22.0f, 22.0f});
    dot.depth = 3;
    dot.object().SetActive(false);
    return dot;
}

Label& Caption(Engine& e, GameObject* parent, const char* name, const std::string& text, Anchor a,
               Vec2 off, Vec2 size, int font = Label::kBody) {
    Label& l = AddLabel(e, parent, name, text, a, off, size, font);
    l.alignment = TextAlign::kLeft;
    l.color = ui_palette::kTextSecondary;
    return l;
}

// Starts empty and stays on one line, aligned right so that the figures of stacked rows end at the
// same edge. Callers that set the number beside an icon change the alignment back to left.
Label& Value(Engine& e, GameObject* parent, const char* name, Anchor a, Vec2 off, Vec2 size,
             int font = Label::kBody) {
    Label& l = AddLabel(e, parent, name, "", a, off, size, font);
    l.alignment = TextAlign::kRight;
    l.bold = true;
    l.wrap = false;
    return l;
}

// Holds references to the screen and a list of texts while the scene is built, and is gone when
// BuildWeaponScene returns. Click handlers that outlive it must therefore capture a pointer to a
// component, not the builder itself.
struct Builder : ScreenBuilderBase<WeaponScreen> {
    WeaponScreen& ws;

    Builder(Engine& engine, GameObject* object, WeaponScreen& c, const GameContent* content)
        : ScreenBuilderBase<WeaponScreen>{engine, object, c, InterfaceTexts(content)}, ws(c) {}

    // A caption over a price with its currency icon, inside a button.
    Label& PriceRow(GameObject* button, const char* icon, const char* name, float y = -6.0f) {
        // The icon takes 32 and the label starts at 36, so icon, space and a label of 114 fill the
        // 150 exactly. The row sits at the button's bottom edge, leaving the top for a caption.
        Panel& row = AddPanel(e, button, "PriceRow", Panel::Style::kNone, Anchor::kBottom,
                              {0.0f, y}, {150.0f, 36.0f});
        AddSprite(e, &row.object(), "Icon", icon, Anchor::kLeft, {0.0f, 0.0f}, {32.0f, 32.0f});
        Label& price = AddLabel(e, &row.object(), name, "0", Anchor::kLeft, {36.0f, 0.0f},
                                {114.0f, 34.0f}, Label::kSmall);
        price.bold = true;
        price.wrap = false;
        price.alignment = TextAlign::kLeft;
        return price;
    }

    Button& Action(GameObject* parent, const char* handler, int text_id, const char* fallback,
                   Vec2 off, Vec2 size, void (WeaponScreen::*fn)(),
                   Panel::Style style = Panel::Style::kSecondary) {
        Button& b =
            Btn(parent, handler, T(text_id, fallback), Anchor::kTopLeft, off, size, fn, style);
        // The caption is made smaller because these buttons are narrow, the sell button being 116
        // wide. A button without a caption is left as it is.
        if (Label* cap = ui::CaptionOf(b.object())) cap->fontSize = Label::kSmall + 2;
        return b;
    }

    // A weapon picture in a grade-coloured ring, with its stars and level.
    void WeaponPicture(GameObject* parent, WeaponScreen::WeaponWidgets& w, Vec2 at, float size,
                       GradeStars** stars) {
        Panel& ring =
            AddPanel(e, parent, "Frame", Panel::Style::kSolid, Anchor::kTopLeft, at, {size, size});
        ring.radius = 20.0f;
        // The ring is registered as a frame so the screen can recolour it with the weapon's grade.
        // DetailPanel also relies on it being the first entry of this list.
        w.Frames.push_back(&ring);
        Panel& inner = AddPanel(e, &ring.object(), "Inner", Panel::Style::kInset, Anchor::kStretch,
                                {5.0f, 5.0f}, {});
        inner.radius = 16.0f;
        // The picture has no sprite name yet, and its size follows the ring: a ring of 208 holds a
        // picture of 160.
        w.Picture = &AddSprite(e, &ring.object(), "Sprite_Weapon", "", Anchor::kCenter,
                               {0.0f, -8.0f}, {size - 48.0f, size - 48.0f});
        w.Plus = &Value(e, &ring.object(), "Label_Plus", Anchor::kTopRight, {-12.0f, 8.0f},
                        {100.0f, 36.0f}, Label::kHeader);
        w.Plus->outline = true;
        GameObject& row = e.CreateObject("Stars", &ring.object());
        // Five stars of 30 fill the 150 wide row; star i starts at 30 * i, so the last one covers
        // 120 to 150.
        row.AddComponent<Widget>().Place(Anchor::kBottom, {0.0f, -10.0f}, {150.0f, 30.0f});
        auto& g = row.AddComponent<GradeStars>();
        for (int i = 0; i < 5; ++i) {
            g.Sprite_Star[static_cast<size_t>(i)] =
                &AddSprite(e, &row, "Star_" + std::to_string(i), "star_empty", Anchor::kLeft,
                           {30.0f * static_cast<float>(i), 0.0f}, {30.0f, 30.0f});
        }
        *stars = &g;
    }

    // Caption on the left, value on the right, one row of the detail panel.
    Label& StatRow(GameObject* parent, const char* name, const std::string& caption, float y) {
        // In a box 672 wide the caption covers 248 to 468 and the value 472 to 652, so the two
        // never overlap. The caption object gets the value's name plus a suffix, which keeps the
        // names distinct.
        Caption(e, parent, (std::string(name) + "_Caption").c_str(), caption, Anchor::kTopLeft,
                {248.0f, y}, {220.0f, 40.0f});
        return Value(e, parent, name, Anchor::kTopRight, {-20.0f, y}, {180.0f, 40.0f});
    }

    void CurrencyBar(GameObject* root) {
        // The bar hangs under the root and not under the tabs, so hiding the tabs leaves the
        // currencies in view.
        Panel& bar = AddPanel(e, root, "UI_TOPFORM", Panel::Style::kSolid, Anchor::kTop, {},
                              {kCanvasWidth, 96.0f});
        bar.color = UiColor::Hex(0x10132b, 0.92f);
        bar.depth = 9;  // over the screen, under every pop-up (10 and up)
        auto& form = bar.object().AddComponent<WeaponCurrencyBar>();
        // Builds one rounded slot with icon and amount, and returns the label's address for the
        // bar's Update to fill. The label is 46 narrower than its slot, so the gold slot of 184
        // holds a label of 138.
        auto counter = [&](const char* name, const char* icon, float x, float w, UiColor c) {
            Panel& slot = AddPanel(e, &bar.object(), std::string(name) + "_Slot",
                                   Panel::Style::kInset, Anchor::kLeft, {x, 0.0f}, {w, 52.0f});
            slot.radius = 26.0f;
            AddSprite(e, &slot.object(), "Icon", icon, Anchor::kLeft, {-4.0f, 0.0f},
                      {44.0f, 44.0f});
            Label& l = Value(e, &slot.object(), name, Anchor::kRight, {-10.0f, 0.0f},
                             {w - 46.0f, 44.0f}, Label::kSmall);
            l.color = c;
            return &l;
        };
        // The slots are spaced by hand, 12 apart: gold ends at 16 + 184 = 200 and gems start at
        // 212. Widening one means moving those to its right.
        form.Gold = counter("LABEL_GOLD", "Icon_Gold", 16.0f, 184.0f, ui_palette::kGold);
        form.Gem = counter("LABEL_GEM", "Icon_Gem", 212.0f, 132.0f, ui_palette::kGem);
        form.BossCoin =
            counter("LABEL_Pupple", "Icon_Bosscoin", 356.0f, 120.0f, ui_palette::kBossCoin);
        form.SilverKey =
            counter("LABEL_S_KEY", "Key_Sliver", 488.0f, 104.0f, UiColor::Hex(0xc0c8d8));
        form.GoldKey = counter("LABEL_G_KEY", "Key_Gold", 604.0f, 100.0f, UiColor::Hex(0xffb000));
    }

    // Creates the back button and the main tabs. Tab i sends its own index, so the order of the
    // table below is the tab numbering that the screen works with.
    void TopTabs(GameObject* all, UpgradeRedDots& red, EquipmentRedDots& red_eq) {
        Btn(all, "toback", "<", Anchor::kTopLeft, {kMargin, kTop}, {88.0f, 88.0f},
            &WeaponScreen::GoBack);
        struct Tab {
            int text;
            const char* fallback;
            const char* icon;
        };
        // The array is sized by kTabs. Raising kTabs without adding a row here would still compile
        // and leave the last entry with null strings.
        const Tab tabs[WeaponScreen::kTabs] = {{2014, "Weapons", "WS011"},
                                               {2021, "Equipment", "eq_3_3"},
                                               {2064, "Potions", "potion"},
                                               {2015, "Artifacts", "AR3"},
                                               {2324, "More", "Icon_Gem"}};
        constexpr float w = 104.0f;
        for (int i = 0; i < WeaponScreen::kTabs; ++i) {
            // Tabs are 116 apart, so tab 2 starts at 124 + 232 = 356.
            auto& t = Int(all, "SelectTap", i, "", Anchor::kTopLeft,
                          {124.0f + (w + kGap) * static_cast<float>(i), kTop}, {w, 88.0f});
            AddSprite(e, &t.object(), "Icon", tabs[i].icon, Anchor::kTop, {0.0f, 4.0f},
                      {44.0f, 44.0f});
            Label& l =
                AddLabel(e, &t.object(), "Label", T(tabs[i].text, tabs[i].fallback),
                         Anchor::kBottom, {0.0f, -8.0f}, {w - 4.0f, 28.0f}, Label::kSmall - 4);
            l.wrap = false;
            Sprite& mark = AddSprite(e, &t.object(), "Tab", "ui_button", Anchor::kBottom,
                                     {0.0f, 0.0f}, {w - 16.0f, 6.0f});
            // The button picture is stretched into a bar 88 wide and 6 high, so its proportions
            // must not be kept.
            mark.preserveAspect = false;
            // Pushed in tab order, so an index in this list is a tab number.
            ws.Sprite_Taps.push_back(&mark);
            if (i == 0) red.OB_REDON_TAP_SWORD = &RedDot(e, &t.object()).object();
            if (i == 1) {
                // Two notices on one tab, drawn in one place: armor, or a better item owned.
                red.OB_REDON_TAP_ARMOR = &RedDot(e, &t.object(), "RedDot_Armor").object();
                red_eq.REDON_TAP_EQUIPMENT = &RedDot(e, &t.object(), "RedDot_Items").object();
            }
        }
    }

    // Makes a full-size empty page, stores it in the screen's field and also returns it, so a
    // caller can register a tab and fill it in one expression.
    GameObject* TabPanel(GameObject* all, const char* name, GameObject** field) {
        Panel& p = AddPanel(e, all, name, Panel::Style::kNone, Anchor::kStretch, {}, {});
        *field = &p.object();
        return &p.object();
    }

    // A row of sub-tabs over their panels; each panel starts as a placeholder.
    void SubTabs(GameObject* parent, const char* handler, const std::vector<std::string>& names,
                 std::vector<GameObject*>& panels, std::vector<Sprite*>& tints,
                 std::vector<GameObject*>* tabs_out) {
        // Panels, marks and, if asked for, tab buttons are appended in step. Index i means the
        // same sub-tab in each list only when the lists were empty before the call.
        const int n = static_cast<int>(names.size());
        // The tabs share what is left after two margins and n - 1 gaps: five tabs divide the
        // canvas width less 48 and 48.
        const float w = (kCanvasWidth - 2.0f * kMargin - kGap * static_cast<float>(n - 1)) / n;
        for (int i = 0; i < n; ++i) {
            auto& t = Int(parent, handler, i, "", Anchor::kTopLeft,
                          {kMargin + (w + kGap) * static_cast<float>(i), kPanelTop}, {w, 80.0f});
            Label& l = AddLabel(e, &t.object(), "Label", names[static_cast<size_t>(i)],
                                Anchor::kStretch, {6.0f, 4.0f}, {}, Label::kSmall - 2);
            l.bold = true;
            Sprite& mark = AddSprite(e, &t.object(), "Tab", "ui_button", Anchor::kBottom, {},
                                     {w - 16.0f, 6.0f});
            mark.preserveAspect = false;
            tints.push_back(&mark);
            // Callers that hang red dots on the tabs ask for the buttons; the upgrade tracks pass
            // null.
            if (tabs_out != nullptr) tabs_out->push_back(&t.object());
            // The handler name goes into the panel name, so the two sets of sub-tabs on this
            // screen do not share object names.
            Panel& p = AddPanel(e, parent, std::string(handler) + "_Panel_" + std::to_string(i),
                                Panel::Style::kNone, Anchor::kStretch, {}, {});
            panels.push_back(&p.object());
        }
    }

    // The worn artifacts, their bonuses, and the way to the artifact screen.
    void ArtifactTab(GameObject* tab) {
        Panel& box = AddPanel(e, tab, "UI_WORN_ARTIFACTS", Panel::Style::kPanel, Anchor::kTop,
                              {0.0f, kPanelTop + 24.0f}, {672.0f, 560.0f});
        GameObject* B = &box.object();
        auto& panel = B->AddComponent<WornArtifactsPanel>();
        // The click handlers copy this pointer. The component sits on the box that holds the
        // buttons, so it is still there when they are pressed, long after this function has
        // returned.
        WornArtifactsPanel* p = &panel;
        // Slots of 128 start at 76, 272 and 468. The last ends at 596, leaving the same 76 on the
        // right as on the left.
        for (int i = 0; i < 3; ++i) {
            Button& slot = ui::AddButton(
                e, B, ui::ButtonName("toarti", i), "", Anchor::kTopLeft,
                {76.0f + 196.0f * static_cast<float>(i), 32.0f}, {128.0f, 128.0f},
                [p] { p->toarti(); }, Panel::Style::kInset);
            const auto k = static_cast<size_t>(i);
            panel.Sprite_Artifact[k] =
                &AddSprite(e, &slot.object(), "Icon", "AR0", Anchor::kCenter, {}, {96.0f, 96.0f});
            // Anchored to the slot's bottom and pushed 36 down, the level text lies under the slot
            // and not over the picture.
            panel.Label_Artifact[k] = &AddLabel(e, &slot.object(), "Level", "", Anchor::kBottom,
                                                {0.0f, 36.0f}, {128.0f, 32.0f}, Label::kSmall);
        }
        // The bonus lines start at 220, below the level texts that end at 196, and the third ends
        // at 404, above the button at 432.
        for (int i = 0; i < 3; ++i) {
            Label& l = AddLabel(e, B, "Label_Etc_" + std::to_string(i), "", Anchor::kTopLeft,
                                {40.0f, 220.0f + 64.0f * static_cast<float>(i)}, {592.0f, 56.0f});
            l.alignment = TextAlign::kLeft;
            panel.Label_Etc[static_cast<size_t>(i)] = &l;
        }
        ui::AddButton(
            e, B, ui::ButtonName("toartifacts"), T(2015, "Artifacts"), Anchor::kBottom,
            {0.0f, -32.0f}, {360.0f, 96.0f}, [p] { p->toarti(); }, Panel::Style::kPrimary);
    }

    void DetailPanel(GameObject* weapon);
    void DetailButtons(GameObject* box);
    void Inventory(GameObject* weapon);
    void SellPopup(GameObject* root);
    void BulkRow(GameObject* box);
    void ArmorPanel(GameObject* panel, UpgradeRedDots& red);
    void ArmorDetail(GameObject* box);
    void Tracks(GameObject* etc, UpgradeEffects& fx);
    void Track(GameObject* parent, UpgradeTrackRow& track, int numb, const std::string& name,
               float y, bool gems, UpgradeEffects& fx);
};

// Fills the screen's Detail widgets. The picture comes first, because the two animations below
// attach to its sprite and its frame.
void Builder::DetailPanel(GameObject* weapon) {
    Panel& box = AddPanel(e, weapon, "UI_DETAIL", Panel::Style::kPanel, Anchor::kTop,
                          {0.0f, kPanelTop}, {672.0f, 480.0f});
    GameObject* B = &box.object();
    WeaponPicture(B, ws.Detail, {20.0f, 20.0f}, 208.0f, &ws.Star_Detail);
    // This pop belongs to the picture itself. BuildWeaponScene later hands the same animator to
    // the upgrade effects, so DetailPanel has to run before that.
    ws.Ani_Weapon = &ws.Detail.Picture->object().AddComponent<ShowAnimator>();
    SetPickClip(*ws.Ani_Weapon);
    // The ring just pushed by WeaponPicture; front() would have nothing to return if the picture
    // were built later.
    ws.FX_UPGRADE = &ws.Detail.Frames.front()->object();
    auto& fx_move = ws.FX_UPGRADE->AddComponent<ShowAnimator>();
    // Cleared for the ring, unlike for the picture above, so that showing the panel again is no
    // cue for the upgrade pop.
    fx_move.restartWhenShown = false;
    SetPickClip(fx_move);
    Label& name = AddLabel(e, B, "Label_Name", "", Anchor::kTopLeft, {248.0f, 20.0f},
                           {404.0f, 52.0f}, Label::kHeader);
    name.bold = true;
    name.alignment = TextAlign::kLeft;
    ws.Detail.Name = &name;
    ws.Detail.Damage = &StatRow(B, "Label_Damage", T(526, "Damage"), 80.0f);
    ws.Label_NextDamage = &StatRow(B, "Label_NextDamage", T(2620, "Next"), 120.0f);
    ws.Label_NextDamage->color = ui_palette::kPositive;
    ws.Detail.Speed = &StatRow(B, "Label_Speed", T(207, "Attack Speed"), 160.0f);
    ws.Label_Dps = &StatRow(B, "Label_Dps", T(2621, "DPS"), 200.0f);
    // The level cap has no caption beside it; the screen writes the whole line, which is why it
    // spans both columns.
    Label& cap = Caption(e, B, "Label_MaxLv", "", Anchor::kTopLeft, {248.0f, 244.0f},
                         {404.0f, 36.0f}, Label::kSmall);
    ws.Label_MaxLv = &cap;
    Label& skill = AddLabel(e, B, "Label_Skill", "", Anchor::kTopLeft, {20.0f, 296.0f},
                            {632.0f, 64.0f}, Label::kSmall);
    skill.alignment = TextAlign::kLeft;
    ws.Label_Skill = &skill;
    DetailButtons(B);
}

// One row of four places, 12 apart. Three of them hold two widgets of the same size on top of each
// other, and the screen has to show one of the pair: equip or equipped, upgrade or max, lock or
// unlock.
void Builder::DetailButtons(GameObject* box) {
    constexpr float y = 376.0f;
    const Vec2 h{0.0f, 88.0f};
    ws.BTN_EQUIP = &Action(box, "SetInvenArray", 2008, "Equip", {16.0f, y}, {148.0f, h.y},
                           &WeaponScreen::EquipSelected, Panel::Style::kPrimary)
                        .object();
    // A plain panel and not a button, so the worn weapon offers nothing to press here.
    Panel& equipped = AddPanel(e, box, "OB_EQUIPED", Panel::Style::kInset, Anchor::kTopLeft,
                               {16.0f, y}, {148.0f, h.y});
    Label& eq = AddLabel(e, &equipped.object(), "Label", T(2619, "Equipped"), Anchor::kStretch,
                         {6.0f, 4.0f}, {}, Label::kSmall + 2);
    eq.color = ui_palette::kPositive;
    eq.bold = true;
    ws.OB_EQUIPED = &equipped.object();

    // The button gets no caption of its own, because a centred one would run into the price row; a
    // separate label is pinned to the top instead.
    Button& up = Btn(box, "toupgrade_sword", "", Anchor::kTopLeft, {176.0f, y}, {196.0f, h.y},
                     &WeaponScreen::UpgradeWeapon, Panel::Style::kPrimary);
    Label& up_cap = AddLabel(e, &up.object(), "Label", T(2009, "Upgrade"), Anchor::kTop,
                             {0.0f, 6.0f}, {186.0f, 36.0f}, Label::kSmall + 2);
    up_cap.bold = true;
    up_cap.color = ui_palette::kPrimaryText;
    ws.Label_Price_Upgrade = &PriceRow(&up.object(), "Icon_Gold", "Label_Price");
    ws.Label_Price_Upgrade->color = ui_palette::kPrimaryText;
    ws.BTN_UPGRADE = &up.object();
    Panel& max = AddPanel(e, box, "OB_MAX", Panel::Style::kInset, Anchor::kTopLeft, {176.0f, y},
                          {196.0f, h.y});
    Label& max_l =
        AddLabel(e, &max.object(), "Label", "MAX", Anchor::kStretch, {}, {}, Label::kHeader);
    max_l.bold = true;
    max_l.color = ui_palette::kWarning;
    ws.OB_MAX = &max.object();

    // Lock and unlock are two buttons with their own handlers, so neither handler has to work out
    // which state the weapon is in.
    ws.BTN_LOCK = &Action(box, "tolock", 2012, "Lock", {384.0f, y}, {140.0f, h.y},
                          &WeaponScreen::LockSelected)
                       .object();
    ws.BTN_UNLOCK = &Action(box, "tounlock", 2013, "Unlock", {384.0f, y}, {140.0f, h.y},
                            &WeaponScreen::UnlockSelected)
                         .object();
    ws.BTN_SELL = &Action(box, "tosell", 2010, "Sell", {536.0f, y}, {116.0f, h.y},
                          &WeaponScreen::OpenSellPopup)
                       .object();
}

// Lays out the inventory as separate pages, all built at once, so turning a page is a matter of
// showing another panel. The slots keep their bag numbers across pages.
void Builder::Inventory(GameObject* weapon) {
    Panel& inv = AddPanel(e, weapon, "UI_S_INVEN", Panel::Style::kInset, Anchor::kTop,
                          {0.0f, 716.0f}, {672.0f, 400.0f});
    constexpr int kColumns = 5;
    // Centres the grid: (672 - 560 - 48) / 2 = 32 on either side.
    const float left = (672.0f - kColumns * kSlot - (kColumns - 1) * kGap) * 0.5f;
    for (int p = 0; p < weapon_bag::kPages; ++p) {
        Panel& page = AddPanel(e, &inv.object(), "Page_" + std::to_string(p), Panel::Style::kNone,
                               Anchor::kStretch, {}, {});
        ws.UI_S_INVEN.push_back(&page.object());
        for (int i = 0; i < weapon_bag::kSlotsPerPage; ++i) {
            // Numbers run on across pages of 12, so entry 5 of page 1 is slot 17. Slot 0, the
            // equipped weapon, is the first entry of page 0.
            const int slot = p * weapon_bag::kSlotsPerPage + i;
            // Entry 5 wraps to column 0 of row 1, which puts it at x = 32 and y = 16 + 124 = 140.
            // Twelve entries need three rows, the last ending at 376 inside the 400 high panel.
            const float x = left + (kSlot + kGap) * static_cast<float>(i % kColumns);
            const float y = 16.0f + (kSlot + kGap) * static_cast<float>(i / kColumns);
            AddSlotButton<WeaponSlotButton>(e, &page.object(), target, "SelectSword_Btn", slot,
                                            Anchor::kTopLeft, {x, y});
        }
    }
    // The inventory ends at 716 + 400 = 1116, so the paging row starts 16 below it.
    Panel& nav = AddPanel(e, weapon, "Paging", Panel::Style::kNone, Anchor::kTop, {0.0f, 1132.0f},
                          {672.0f, 88.0f});
    ws.Sprite_Hero =
        &AddSprite(e, &nav.object(), "Sprite_Hero", "C1", Anchor::kLeft, {}, {88.0f, 88.0f});
    Btn(&nav.object(), "Btn_Left", "<", Anchor::kCenter, {-150.0f, 0.0f}, {88.0f, 88.0f},
        &WeaponScreen::PreviousPage);
    // "1/5" is a first text that agrees with page 0 being the one left visible; the 5 is written
    // out and not taken from kPages.
    Label& page = AddLabel(e, &nav.object(), "Label_Page", "1/5", Anchor::kCenter, {},
                           {180.0f, 60.0f}, Label::kHeader);
    page.bold = true;
    ws.Label_Page = &page;
    Btn(&nav.object(), "Btn_Right", ">", Anchor::kCenter, {150.0f, 0.0f}, {88.0f, 88.0f},
        &WeaponScreen::NextPage);
}

// The upper half deals with the selected weapon, the lower half, built by BulkRow, with its whole
// grade. It fills the screen's Popup widgets, which mirror the Detail ones.
void Builder::SellPopup(GameObject* root) {
    ui::ModalOptions o;
    o.title = T(2622, "Sell or break");
    o.size = {640.0f, 820.0f};
    o.offset = {0.0f, 40.0f};
    o.close_name = ui::ButtonName("tox");
    o.close_caption = T(2214, "Close");
    // Copied into the close handler so that it does not hold on to the builder, which is destroyed
    // long before the pop-up is closed.
    WeaponScreen* c = &ws;
    o.on_close = [c] { c->tox(); };
    o.pop_in = true;
    ui::Modal m = ui::AddModal(e, root, "UI_POPUP_SELL", o);
    // The shade contains the box, so switching this one object shows or hides the entire pop-up;
    // the content goes into the box.
    ws.UI_POPUP_SELL = m.shade;
    GameObject* B = m.box;
    // Entry 0 of the stars belongs to the picture; BulkRow sets entry 1.
    WeaponPicture(B, ws.Popup, {32.0f, 88.0f}, 176.0f, &ws.Star_Popup[0]);
    Label& name = AddLabel(e, B, "Label_Name", "", Anchor::kTopLeft, {228.0f, 92.0f},
                           {380.0f, 52.0f}, Label::kBody);
    name.bold = true;
    name.alignment = TextAlign::kLeft;
    ws.Popup.Name = &name;
    Caption(e, B, "Label_Damage_Caption", T(526, "Damage"), Anchor::kTopLeft, {228.0f, 156.0f},
            {200.0f, 40.0f});
    ws.Popup.Damage =
        &Value(e, B, "Label_Damage", Anchor::kTopRight, {-32.0f, 156.0f}, {160.0f, 40.0f});
    Caption(e, B, "Label_Speed_Caption", T(207, "Attack Speed"), Anchor::kTopLeft, {228.0f, 204.0f},
            {220.0f, 40.0f});
    ws.Popup.Speed =
        &Value(e, B, "Label_Speed", Anchor::kTopRight, {-32.0f, 204.0f}, {120.0f, 40.0f});

    // One weapon: sell for gold or break for keys drawn at that moment.
    Button& sell = Btn(B, "SellItem", "", Anchor::kTopLeft, {32.0f, 296.0f}, {280.0f, 96.0f},
                       &WeaponScreen::SellSelected, Panel::Style::kPrimary);
    Label& sell_cap = AddLabel(e, &sell.object(), "Label", T(2010, "Sell"), Anchor::kTop,
                               {0.0f, 6.0f}, {270.0f, 40.0f}, Label::kBody);
    sell_cap.bold = true;
    sell_cap.color = ui_palette::kPrimaryText;
    ws.Label_Pop_Sell = &PriceRow(&sell.object(), "Icon_Gold", "Label_Price");
    ws.Label_Pop_Sell->color = ui_palette::kPrimaryText;
    Btn(B, "tobreak", T(2011, "Break"), Anchor::kTopRight, {-32.0f, 296.0f}, {280.0f, 96.0f},
        &WeaponScreen::BreakSelected);

    // Must follow the picture, since it appends its own panel to the frames that the picture
    // started.
    BulkRow(B);
}

// All unlocked weapons of the grade but the equipped one, at the amounts shown.
void Builder::BulkRow(GameObject* box) {
    // Starts 28 below the single-weapon buttons, which end at 296 + 96 = 392.
    Panel& bulk = AddPanel(e, box, "Bulk", Panel::Style::kInset, Anchor::kTop, {0.0f, 420.0f},
                           {576.0f, 240.0f});
    GameObject* K = &bulk.object();
    Label& count = AddLabel(e, K, "Label_Count", "", Anchor::kTop, {0.0f, 16.0f}, {540.0f, 44.0f},
                            Label::kBody);
    count.bold = true;
    ws.Label_Pop_Count = &count;
    // A second star row showing which grade the bulk buttons act on, laid out like the one under
    // the weapon picture.
    GameObject& stars = e.CreateObject("Stars", K);
    stars.AddComponent<Widget>().Place(Anchor::kTop, {0.0f, 64.0f}, {150.0f, 30.0f});
    auto& grade = stars.AddComponent<GradeStars>();
    for (int i = 0; i < 5; ++i) {
        grade.Sprite_Star[static_cast<size_t>(i)] =
            &AddSprite(e, &stars, "Star_" + std::to_string(i), "star_empty", Anchor::kLeft,
                       {30.0f * static_cast<float>(i), 0.0f}, {30.0f, 30.0f});
    }
    ws.Star_Popup[1] = &grade;
    Button& all = Btn(K, "SellItem_All", "", Anchor::kTopLeft, {16.0f, 120.0f}, {264.0f, 96.0f},
                      &WeaponScreen::SellAllOfGrade, Panel::Style::kPrimary);
    Label& all_cap = AddLabel(e, &all.object(), "Label", T(2610, "Sell all"), Anchor::kTop,
                              {0.0f, 6.0f}, {256.0f, 40.0f}, Label::kBody);
    all_cap.bold = true;
    all_cap.color = ui_palette::kPrimaryText;
    ws.Label_Pop_Sell_All = &PriceRow(&all.object(), "Icon_Gold", "Label_Price");
    ws.Label_Pop_Sell_All->color = ui_palette::kPrimaryText;
    // Breaking pays in two kinds of key, so this button carries a custom row in place of the
    // single price row.
    Button& brk = Btn(K, "tobreak_All", "", Anchor::kTopRight, {-16.0f, 120.0f}, {264.0f, 96.0f},
                      &WeaponScreen::BreakAllOfGrade);
    Label& brk_cap = AddLabel(e, &brk.object(), "Label", T(2611, "Break all"), Anchor::kTop,
                              {0.0f, 6.0f}, {256.0f, 40.0f}, Label::kBody);
    brk_cap.bold = true;
    // Silver uses 8 to 112 of the 240 wide row and gold the last 116, from 124 on, so the counts
    // do not touch.
    Panel& keys = AddPanel(e, &brk.object(), "Keys", Panel::Style::kNone, Anchor::kBottom,
                           {0.0f, -6.0f}, {240.0f, 36.0f});
    AddSprite(e, &keys.object(), "Icon_S", "Key_Sliver", Anchor::kLeft, {8.0f, 0.0f},
              {32.0f, 32.0f});
    ws.Label_Pop_Break_All_S = &Value(e, &keys.object(), "Label_S", Anchor::kLeft, {40.0f, 0.0f},
                                      {72.0f, 34.0f}, Label::kSmall);
    // Value aligns to the right; a key count has to sit next to its icon.
    ws.Label_Pop_Break_All_S->alignment = TextAlign::kLeft;
    Panel& gold = AddPanel(e, &keys.object(), "OB_GOLD_KEY", Panel::Style::kNone, Anchor::kRight,
                           {}, {116.0f, 36.0f});
    AddSprite(e, &gold.object(), "Icon_G", "Key_Gold", Anchor::kLeft, {0.0f, 0.0f}, {32.0f, 32.0f});
    ws.Label_Pop_Break_All_G = &Value(e, &gold.object(), "Label_G", Anchor::kLeft, {34.0f, 0.0f},
                                      {80.0f, 34.0f}, Label::kSmall);
    ws.Label_Pop_Break_All_G->alignment = TextAlign::kLeft;
    // Icon and count of the gold keys share this parent, so they can be hidden together while the
    // silver part stays.
    ws.OB_POP_BREAK_ALL_G = &gold.object();
    // Listed as a frame beside the picture's ring, so whatever colours the frames by grade also
    // colours this panel.
    ws.Popup.Frames.push_back(&bulk);
}

// Builds the eight armor pieces as a grid of four by two, with the details of the selected piece
// below. The lists on the screen and the red-dot list are filled in the same loop, so piece n is
// entry n in all of them.
void Builder::ArmorPanel(GameObject* panel, UpgradeRedDots& red) {
    Panel& box = AddPanel(e, panel, "UI_ARMOR", Panel::Style::kPanel, Anchor::kTop,
                          {0.0f, kSubPanelTop}, {672.0f, 880.0f});
    GameObject* B = &box.object();
    // Four pieces with gaps of 28 leave (672 - 448 - 84) / 2 = 70 on each side. Piece 5 is column
    // 1 of row 1, at x = 70 + 140 = 210 and y = 24 + 156 = 180.
    const float left = (672.0f - 4.0f * kSlot - 3.0f * 28.0f) * 0.5f;
    for (int n = 0; n < weapon_bag::kArmorPieces; ++n) {
        const float x = left + (kSlot + 28.0f) * static_cast<float>(n % 4);
        const float y = 24.0f + (kSlot + 44.0f) * static_cast<float>(n / 4);
        // Created before the piece and 6 larger on each side, so it shows as a gold rim around it.
        // It is a separate object, which lets the screen switch the rim without touching the
        // button.
        Panel& ring =
            AddPanel(e, B, "Ring_" + std::to_string(n), Panel::Style::kSolid, Anchor::kTopLeft,
                     {x - 6.0f, y - 6.0f}, {kSlot + 12.0f, kSlot + 12.0f});
        ring.color = ui_palette::kGold;
        ring.radius = 20.0f;
        ws.Ammo_Rings.push_back(&ring.object());
        auto& piece = Int(B, "SelectAmmo", n, "", Anchor::kTopLeft, {x, y}, {kSlot, kSlot},
                          Panel::Style::kInset);
        Sprite& pic =
            AddSprite(e, &piece.object(), "Sprite_Ammo", "", Anchor::kCenter, {}, {88.0f, 88.0f});
        ws.Sprite_Ammos.push_back(&pic);
        auto& move = pic.object().AddComponent<ShowAnimator>();
        // As with the weapon's ring, opening the armor tab should not set off the upgrade pop.
        move.restartWhenShown = false;
        SetPickClip(move);
        // The effect object is the sprite that carries the animator added above, not the button
        // around it.
        ws.FX_UPGRADE_ARMOR.push_back(&pic.object());
        // The level stands under the piece, from 116 to 148 below its top. This is why the rows
        // are 44 apart: the first row's texts end at 172, just above the rings of the second at
        // 174.
        Label& lv = AddLabel(e, B, "Label_Lv_" + std::to_string(n), "", Anchor::kTopLeft,
                             {x, y + kSlot + 4.0f}, {kSlot, 32.0f}, Label::kSmall);
        lv.bold = true;
        ws.Label_Ammo_Lvs.push_back(&lv);
        red.OB_REDON_TAPS.push_back(&RedDot(e, &piece.object()).object());
    }
    ArmorDetail(B);
}

// One shared detail box for the eight pieces, redrawn for the selected one. It starts at 340,
// after the last level texts end at 328.
void Builder::ArmorDetail(GameObject* box) {
    Panel& d = AddPanel(e, box, "Detail", Panel::Style::kInset, Anchor::kTop, {0.0f, 340.0f},
                        {632.0f, 516.0f});
    GameObject* D = &d.object();
    ws.Sprite_Ammo_Big =
        &AddSprite(e, D, "Sprite_Ammo_Big", "", Anchor::kTopLeft, {24.0f, 24.0f}, {160.0f, 160.0f});
    Label& name = AddLabel(e, D, "Label_Ammo_Name", "", Anchor::kTopLeft, {208.0f, 24.0f},
                           {300.0f, 52.0f}, Label::kHeader);
    name.bold = true;
    name.alignment = TextAlign::kLeft;
    ws.Label_Ammo_Name = &name;
    ws.Label_Ammo_Lv = &Value(e, D, "Label_Ammo_Lv", Anchor::kTopRight, {-24.0f, 24.0f},
                              {100.0f, 52.0f}, Label::kHeader);
    ws.Label_Ammo_Lv->color = ui_palette::kWarning;
    // The reference return type is spelled out on purpose: a plain lambda would return a copy of
    // the label, and the addresses stored below would point at a temporary.
    const auto row = [&](const char* name_, const std::string& caption, float y) -> Label& {
        Caption(e, D, (std::string(name_) + "_Caption").c_str(), caption, Anchor::kTopLeft,
                {208.0f, y}, {250.0f, 40.0f});
        Label& v = Value(e, D, name_, Anchor::kTopRight, {-24.0f, y}, {150.0f, 40.0f});
        v.color = ui_palette::kPositive;
        return v;
    };
    ws.Label_Ammo_Def = &row("Label_Ammo_Def", T(527, "Defense"), 88.0f);
    ws.Label_Ammo_Hp = &row("Label_Ammo_Hp", T(528, "HP"), 132.0f);
    ws.Label_Ammo_Mf = &row("Label_Ammo_Mf", T(2614, "Magic Find"), 176.0f);
    Button& up = Btn(D, "toupgrade", "", Anchor::kBottom, {0.0f, -32.0f}, {320.0f, 104.0f},
                     &WeaponScreen::toupgrade, Panel::Style::kPrimary);
    Label& cap = AddLabel(e, &up.object(), "Label", T(2009, "Upgrade"), Anchor::kTop, {0.0f, 8.0f},
                          {300.0f, 40.0f}, Label::kBody);
    cap.bold = true;
    cap.color = ui_palette::kPrimaryText;
    // This button is 104 high instead of 88, so the price is lifted a little further from the
    // bottom edge.
    ws.Label_Ammo_Price = &PriceRow(&up.object(), "Icon_Gold", "Label_Price", -10.0f);
    ws.Label_Ammo_Price->color = ui_palette::kPrimaryText;
    ws.BTN_AMMO_UPGRADE = &up.object();
    // Takes the same place and size as the upgrade button, so the screen shows one or the other.
    Panel& max = AddPanel(e, D, "OB_AMMO_MAX", Panel::Style::kPanel, Anchor::kBottom,
                          {0.0f, -32.0f}, {320.0f, 104.0f});
    Label& max_l =
        AddLabel(e, &max.object(), "Label", "MAX", Anchor::kStretch, {}, {}, Label::kTitle);
    max_l.bold = true;
    max_l.color = ui_palette::kWarning;
    ws.OB_AMMO_MAX = &max.object();
}

// Builds one upgrade row and wires it to a track component that already exists. The number ties
// everything together: the level in the record, the rule lookups, the message sent by the button
// and the effect slot.
void Builder::Track(GameObject* parent, UpgradeTrackRow& track, int numb, const std::string& name,
                    float y, bool gems, UpgradeEffects& fx) {
    Panel& row = AddPanel(e, parent, "Track_" + std::to_string(numb), Panel::Style::kInset,
                          Anchor::kTop, {0.0f, y}, {672.0f, 120.0f});
    GameObject* R = &row.object();
    // Set before the component first draws, since its SetUI uses the number to find the level.
    track.Numb = numb;
    Sprite& pic = AddSprite(e, R, "Sprite_Track", gems ? "Icon_Gem" : "Icon_Bosscoin",
                            Anchor::kLeft, {16.0f, 0.0f}, {80.0f, 80.0f});
    auto& move = pic.object().AddComponent<ShowAnimator>();
    move.restartWhenShown = false;
    SetPickClip(move);
    // The list is indexed by track number and grows as needed. Track 20 after tracks 0 to 4 brings
    // the size to 21, and entries 5 to 19 stay empty because no track has those numbers.
    if (fx.Ani_Orbs_Item.size() <= static_cast<size_t>(numb)) {
        fx.Ani_Orbs_Item.resize(static_cast<size_t>(numb) + 1);
    }
    fx.Ani_Orbs_Item[static_cast<size_t>(numb)] = &move;
    Label& title = AddLabel(e, R, "Label_Name", name, Anchor::kTopLeft, {112.0f, 12.0f},
                            {240.0f, 40.0f}, Label::kBody);
    title.bold = true;
    title.alignment = TextAlign::kLeft;
    track.Label_Lv = &Value(e, R, "Label_Lv", Anchor::kTopLeft, {352.0f, 12.0f}, {72.0f, 40.0f});
    track.Label_Lv->color = ui_palette::kWarning;
    track.Label_Value = &AddLabel(e, R, "Label_Value", "", Anchor::kTopLeft, {112.0f, 60.0f},
                                  {312.0f, 44.0f}, Label::kBody);
    track.Label_Value->alignment = TextAlign::kLeft;
    track.Label_Value->wrap = false;
    // The two currencies have separate handlers on the screen, so the button's message decides
    // which one is spent.
    const char* handler = gems ? "Upgrade_Gem_Charm" : "Upgrade_Pupple_Charm";
    auto& btn = Int(R, handler, numb, "", Anchor::kRight, {-16.0f, 0.0f}, {216.0f, 96.0f},
                    Panel::Style::kPrimary);
    Label& cap = AddLabel(e, &btn.object(), "Label", T(2009, "Upgrade"), Anchor::kTop, {0.0f, 6.0f},
                          {206.0f, 36.0f}, Label::kSmall + 2);
    cap.bold = true;
    cap.color = ui_palette::kPrimaryText;
    track.Label_UpgradePrice =
        &PriceRow(&btn.object(), gems ? "Icon_Gem" : "Icon_Bosscoin", "Label_Price");
    track.Label_UpgradePrice->color = ui_palette::kPrimaryText;
    // Sits on the same object as the integer-message button, because its SetTrackNumber looks for
    // that button among its own object's components.
    track.Btn_Upgrade = &btn.object().AddComponent<TrackUpgradeButton>();
    track.Btn_Upgrade->num = numb;
    // The row fades this panel when the price is above what the player owns.
    track.Sprite_Upgrade = btn.object().GetComponent<Panel>();
    // Covers the same area as the button. The row's SetUI hides the button at the cap and shows
    // this in its place.
    Panel& max = AddPanel(e, R, "Btn_Max", Panel::Style::kPanel, Anchor::kRight, {-16.0f, 0.0f},
                          {216.0f, 96.0f});
    Label& max_l =
        AddLabel(e, &max.object(), "Label", "MAX", Anchor::kStretch, {}, {}, Label::kHeader);
    max_l.bold = true;
    max_l.color = ui_palette::kWarning;
    track.Btn_Max = &max.object();
}

// Builds the two sub-tabs and their tracks. SubTabs has to run first, because the loops put their
// components on the panels it appends to Inven_Orbs.
void Builder::Tracks(GameObject* etc, UpgradeEffects& fx) {
    Panel& all = AddPanel(e, etc, "UI_ALL_CHARM", Panel::Style::kNone, Anchor::kStretch, {}, {});
    ws.UI_ALL_CHARM = &all.object();
    SubTabs(&all.object(), "SelectTap_Orbs",
            {T(2615, "Gem upgrades"), T(2616, "Boss coin upgrades")}, ws.Inven_Orbs, ws.Sprite_Orbs,
            nullptr);
    // The position in this list is the track number, so the order must match the gem upgrade
    // rules.
    const std::string gem_names[5] = {T(526, "Damage"), T(528, "HP"), T(527, "Defense"),
                                      T(2617, "Boss raid tickets"), T(2618, "Boss raid time")};
    for (int i = 0; i < 5; ++i) {
        // The track components sit together on the sub-tab's panel and not on their rows, so
        // asking the panel for one by type would not tell them apart; the reference is passed on
        // instead.
        GemUpgradeTrackRow& t = ws.Inven_Orbs[0]->AddComponent<GemUpgradeTrackRow>();
        Track(ws.Inven_Orbs[0], t, i, gem_names[i], kSubPanelTop + 132.0f * static_cast<float>(i),
              true, fx);
    }
    const std::string coin_names[3] = {T(526, "Damage"), T(528, "HP"), T(527, "Defense")};
    for (int i = 0; i < 3; ++i) {
        BossCoinUpgradeTrackRow& t = ws.Inven_Orbs[1]->AddComponent<BossCoinUpgradeTrackRow>();
        // Boss-coin tracks are numbered 20 to 22, which keeps them clear of gem tracks 0 to 4 in
        // the shared level array and effect list.
        Track(ws.Inven_Orbs[1], t, 20 + i, coin_names[i],
              kSubPanelTop + 132.0f * static_cast<float>(i), false, fx);
    }
}

}  // namespace

// Creates the controllers first and the widgets after, because the builder writes widget addresses
// straight into the controllers. The final steps hide what should not show at first, set the fonts
// and start the lobby music.
void BuildWeaponScene(Engine& e) {
    auto& services = e.GetSystem<GameServices>();
    // Content that has not finished loading is treated as absent; the captions passed through T
    // carry an English fallback for that case.
    const GameContent* content = services.content_loaded ? services.content : nullptr;

    Panel& bg =
        AddPanel(e, nullptr, "Background", Panel::Style::kBackdrop, Anchor::kStretch, {}, {});
    // Drawn behind the rest of the screen; the background is also outside the root, so the font
    // pass does not visit it.
    bg.depth = -10;
    GameObject& root = e.CreateObject("Weapon");
    Panel& canvas = root.AddComponent<Panel>();
    canvas.anchor = Anchor::kStretch;
    root.AddComponent<WeaponBagMirror>();
    root.AddComponent<ArmorPictures>();
    root.AddComponent<RedDotSceneMark>();
    auto& ws = root.AddComponent<WeaponScreen>();
    auto& red = root.AddComponent<UpgradeRedDots>();
    auto& red_eq = root.AddComponent<EquipmentRedDots>();
    auto& fx = root.AddComponent<UpgradeEffects>();
    // The screen keeps the red-dot components so that it can reach them after an action; they are
    // filled by the tab and armor builders below.
    ws.RedOn = &red;
    ws.RedOn_Equipment = &red_eq;
    Builder b{e, &root, ws, content};

    Panel& all = AddPanel(e, &root, "UI_ALL", Panel::Style::kNone, Anchor::kStretch, {}, {});
    ws.UI_ALL = &all.object();
    b.TopTabs(&all.object(), red, red_eq);

    GameObject* weapon = b.TabPanel(&all.object(), "UI_WEAPON", &ws.UI_WEAPON);
    b.DetailPanel(weapon);
    b.Inventory(weapon);
    // Needs the animator that DetailPanel has just created; before that call the pointer would
    // still be unset.
    fx.Ani_Weapon_Item = ws.Ani_Weapon;

    GameObject* equipment = b.TabPanel(&all.object(), "UI_EQUIPMENT", &ws.UI_EQUIPMENT);
    std::vector<GameObject*> eq_tabs;
    // This order fixes the sub-tab indices used below: skins 0, totems 1, armor 2, adventurer gear
    // 3, charms 4.
    b.SubTabs(equipment, "SelectTap_Equipment",
              {b.T(2060, "Skins"), b.T(2061, "Totems"), b.T(2612, "Armor"),
               b.T(2062, "Adventurer Gear"), b.T(2063, "Charms")},
              ws.Inven_4_Eq, ws.Sprite_4_Eq, &eq_tabs);
    // Armor is left out, since index 2 is not a collection panel and is built by this file's
    // ArmorPanel. The order of the four panels passed here matters to the receiving builder.
    BuildEquipmentSlotPanels(
        e, {ws.Inven_4_Eq[0], ws.Inven_4_Eq[1], ws.Inven_4_Eq[3], ws.Inven_4_Eq[4]}, kSubPanelTop,
        b.text, fx);
    b.ArmorPanel(ws.Inven_4_Eq[2], red);
    // Totems, gear and charms get a dot on their sub-tab; armor pieces carry their own, and these
    // dots start hidden too.
    red_eq.REDON_TAP_EQUIPMENT_TB = &RedDot(e, eq_tabs[1]).object();
    red_eq.REDON_TAP_EQUIPMENT_ADV = &RedDot(e, eq_tabs[3]).object();
    red_eq.REDON_TAP_EQUIPMENT_CHARM = &RedDot(e, eq_tabs[4]).object();

    // The potion tab is the shop's potion panel, with a controller of its own.
    Panel& potion_page =
        AddPanel(e, b.TabPanel(&all.object(), "UI_POTION", &ws.UI_POTION), "Page_Potion",
                 Panel::Style::kNone, Anchor::kTop, {0.0f, kPanelTop + 24.0f}, {672.0f, 750.0f});
    // The shop controller is added to the root, so it stays active while the potion page is
    // hidden.
    BuildPotionPanel(e, &potion_page.object(), root.AddComponent<PotionShop>(), content, b.text);
    b.ArtifactTab(b.TabPanel(&all.object(), "UI_ARTIFACT", &ws.UI_ARTIFACT));
    // The effects object is passed along so that the tracks can register their icon animations in
    // it.
    b.Tracks(b.TabPanel(&all.object(), "UI_ETC", &ws.UI_ETC), fx);

    // Attached to the root and not to the tabs, so the pop-up does not depend on which tab is
    // open.
    b.SellPopup(&root);
    b.CurrencyBar(&root);
    // Built as the screen starts, so a click in the very first frame meets the same screen.
    for (GameObject* o :
         {ws.UI_POPUP_SELL, ws.UI_EQUIPMENT, ws.UI_POTION, ws.UI_ARTIFACT, ws.UI_ETC}) {
        // Leaves the weapon tab as the visible one. Hiding waits until the pages are filled,
        // because the pointers in this list are set by the calls above.
        o->SetActive(false);
    }
    // Starts at 1 so that page 0 stays visible, in line with the "1/5" label.
    for (size_t p = 1; p < ws.UI_S_INVEN.size(); ++p) ws.UI_S_INVEN[p]->SetActive(false);

    AddEffectManager(e);

    // Without a preference store the language falls back to 0.
    const int language = services.store != nullptr ? services.store->GetInt("Language") : 0;
    // Runs after the tabs, the pop-up and the currency bar are built, so one pass from the root
    // covers the labels under it.
    SetFonts(root, FontManager::FontFor(language));
    SoundPlayer& sound = e.GetSystem<SoundPlayer>();
    // The mute setting is applied before music is started, so a player who turned it off does not
    // hear the first moment of it.
    if (services.store != nullptr) sound.SetMusicMuted(services.store->GetInt("bgmoff") != 0);
    // If the lobby track is already playing, it goes on; starting it again would jump back to its
    // beginning on entering this screen.
    if (!sound.musicPlaying() || sound.music() != MusicId::kLobby) sound.PlayMusic(MusicId::kLobby);
}

}  // namespace dawnforge
