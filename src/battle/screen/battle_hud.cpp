/*
 * Builds the widgets of the battle screen, the playing layer and the paused, lost and cleared
 * popups, and ties them to the objects that run the battle. Data goes outward through display
 * slots: the controller changes a HudSlot, and the callbacks chained to it copy text, colour,
 * sprite or value into the widgets. Input comes back through button handlers that call
 * BattleScreen, BattleHero or BattleButtons methods. The builder also hands references to panels
 * and icons to the controller, which shows and hides them later. All of this is set up in one
 * pass; afterwards the callbacks do the work.
 */
#include "battle/screen/battle_hud.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "battle/hero/battle_hero.h"
#include "battle/hero/joystick_walk_input.h"
#include "battle/map/stage_map_builder.h"
#include "battle/pickups/collection_point.h"
#include "battle/screen/battle_buttons.h"
#include "battle/screen/battle_options_panel.h"
#include "battle/screen/battle_screen.h"
#include "battle/screen/boss_banner.h"
#include "battle/screen/defeat_summary.h"
#include "battle/screen/progress_marker.h"
#include "battle/screen/reward_row.h"
#include "battle/screen/tap_forwarder.h"
#include "battle/world/battle_world.h"
#include "content/game_content.h"
#include "platform/engine/engine.h"
#include "platform/ui/screen_builder.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/ui_builder.h"

namespace dawnforge {

namespace {

using ui::AddButton;
using ui::AddLabel;
using ui::AddPanel;
using ui::AddSprite;
using ui::ButtonName;

UiColor ToUi(const ColorRgba& c) {
    return {c.r, c.g, c.b, c.a};
}

template <class T>
ComponentRef<T> RefOf(T& c) {
    // Pairs the owner's reference with the component, so a callback that outlives this build can
    // ask for the widget again and do nothing when get() returns null.
    return ComponentRef<T>(c.object().ref(), &c);
}

// --- binding the controller's display slots to widgets (a slot may feed several)

void Chain(HudSlot& slot, std::function<void(const HudSlot&)> f) {
    // The callback already on the slot is moved into the new one and runs first, so a slot can
    // feed several widgets in binding order. Label_GetGold, for example, is bound by the lost
    // panel and then by the cleared panel, and one change fills both. Assigning slot.changed
    // directly would cut off the widgets bound before.
    auto before = std::move(slot.changed);
    slot.changed = [before = std::move(before), f = std::move(f)](const HudSlot& s) {
        if (before) before(s);
        f(s);
    };
}

void BindLabel(HudSlot& slot, Label& label, bool take_colour = true) {
    // With take_colour false the label keeps the colour the builder gave it, such as gold for the
    // coin counter, while text and alpha still follow the slot.
    Chain(slot, [ref = RefOf(label), take_colour](const HudSlot& s) {
        Label* l = ref.get();
        if (!l) return;
        l->SetText(s.text);
        if (take_colour) l->color = ToUi(s.color);
        l->alpha = s.alpha;
    });
}

void BindSprite(HudSlot& slot, Sprite& sprite) {
    Chain(slot, [ref = RefOf(sprite)](const HudSlot& s) {
        Sprite* w = ref.get();
        if (!w) return;
        // An empty sprite name leaves the current picture in place, so a slot that has set only a
        // colour or an alpha does not blank the widget.
        if (!s.sprite.empty()) w->SetSprite(s.sprite);
        w->color = ToUi(s.color);
        w->alpha = s.alpha;
    });
}

void BindColour(HudSlot& slot, Widget& widget) {
    // Copies the colour and leaves the widget's own alpha field alone. The charm's glow relies on
    // this to stay at half strength when its colour changes.
    Chain(slot, [ref = RefOf(widget)](const HudSlot& s) {
        if (Widget* w = ref.get()) w->color = ToUi(s.color);
    });
}

void BindBar(HudSlot& slot, ProgressBar& bar) {
    Chain(slot, [ref = RefOf(bar)](const HudSlot& s) {
        if (ProgressBar* b = ref.get()) b->value = s.value;
    });
}

// An icon of the reward row shows when its line has something to say.
void ShowWhenSome(HudSlot& slot, GameObject* icon) {
    Chain(slot, [ob = icon->ref()](const HudSlot& s) {
        // The test is on the text, since the slot carries no number. "+0" is what the settlements
        // write for a scroll kind that did not drop, so its icon hides, while "+2" shows it. It
        // works both ways: a later "+0" hides an icon shown before.
        const bool some = !s.text.empty() && s.text != "0" && s.text != "+0";
        if (GameObject* o = ob.get()) o->SetActive(some);
    });
}

// --- the builder, one function per panel

// The loot grid's cells and their spacing.
constexpr Vec2 kRewardCell{284.0f, 64.0f};
// The step is the cell plus its gap: 296 - 284 leaves 12 between columns and 72 - 64 leaves 8
// between rows. A change to the cell size needs the same change here.
constexpr Vec2 kRewardStep{296.0f, 72.0f};

// Holds references to the battle's parts while the widgets are made. The builder is a temporary
// that is gone when BuildBattleHud returns, so the callbacks written here capture the parts or
// widget references by value and must not capture the builder itself.
struct HudBuilder : ScreenBuilderBase<BattleScreen> {
    BattleScreen& g;
    BattleHero& hero;
    BattleWorld& world;
    BattleOptionsPanel& options;
    StageMapBuilder& map;
    ComponentRef<BattleHero> hero_ref;
    // May be null; BossBar then adds no names to the banner.
    const GameContent* tables;

    HudBuilder(Engine& engine, const GameContent* content, const BattleHudParts& p)
        : ScreenBuilderBase<BattleScreen>{engine, &p.controller.object(), p.controller,
                                          InterfaceTexts(content)},
          g(p.controller),
          hero(p.hero),
          world(p.world),
          options(p.options),
          map(p.map),
          hero_ref(p.hero.object().ref(), &p.hero),
          tables(content) {}

    // The shared way to make a label here: one line without wrapping, outlined unless the caller
    // says otherwise, so that text over the moving battle stays readable.
    Label& Text(GameObject* parent, std::string name, std::string caption, Anchor a, Vec2 off,
                Vec2 size, int font = Label::kBody, bool outline = true) {
        Label& l = AddLabel(e, parent, std::move(name), std::move(caption), a, off, size, font);
        l.outline = outline;
        l.wrap = false;
        return l;
    }

    // A panel over the battle, hidden until the controller shows it through `slot`.
    GameObject* Popup(const char* name, float h, std::string title, ObjectRef& slot,
                      Label** title_out = nullptr) {
        ui::ModalOptions o;
        o.title = std::move(title);
        o.size = {640.0f, h};
        o.offset = {0.0f, -40.0f};
        o.depth = 20;
        o.shade_alpha = 0.7f;
        ui::Modal m = ui::AddModal(e, nullptr, name, o);
        // The title may be missing, so it is tested before use, and title_out can hand a null on
        // to the caller.
        if (m.title) {
            m.title->outline = true;
            m.title->wrap = false;
        }
        if (title_out) *title_out = m.title;
        // The slot gets the shade and the caller gets the box: the controller switches the popup
        // by its shade, while the contents are added to the box.
        slot = m.shade->ref();
        m.shade->SetActive(false);
        return m.box;
    }

    void Build() {
        // The order here is also the order in which shared slots run their callbacks:
        // Label_DungeonNum fills the top strip first and the lost panel after it.
        Playing();
        Paused();
        Lost();
        Cleared();
    }

    // --- playing

    void Playing() {
        Panel& normal =
            AddPanel(e, nullptr, "UI_NORMAL", Panel::Style::kNone, Anchor::kStretch, {}, {});
        GameObject* N = &normal.object();
        g.UI_NORMAL = N->ref();
        Panel& tap = AddPanel(e, N, "TapArea", Panel::Style::kNone, Anchor::kStretch, {}, {});
        // The panel has no style of its own to draw, yet it covers the whole layer to catch taps.
        // Depth -10 keeps it beneath the controls, so it does not cover the buttons.
        tap.raycastTarget = true;
        tap.depth = -10;
        tap.object().AddComponent<TapForwarder>();

        // Top strip: health, counters, stage name, progress, pause.
        Panel& top = AddPanel(e, N, "Top", Panel::Style::kInset, Anchor::kTop, {0.0f, 0.0f},
                              {kCanvasWidth, 196.0f});
        top.radius = 0.0f;
        // Opaque: the tall wall at the stage's end passes under the strip, not through it.
        top.alpha = 1.0f;
        GameObject* Tp = &top.object();
        HealthBar(Tp);
        GoldCounter(Tp);
        StageName(Tp);
        Btn(Tp, "topause", "II", Anchor::kTopRight, {-20.0f, 24.0f}, {88.0f, 88.0f},
            &BattleScreen::topause);
        ProgressTrack(Tp);

        // Bottom: the stick on the left, skills and potion under the right thumb.
        auto& stick = ui::Add<Joystick>(e, N, "Joystick", Anchor::kBottomLeft, {36.0f, -96.0f},
                                        {300.0f, 130.0f});
        auto& move = e.CreateObject("MobileControll_Move").AddComponent<JoystickWalkInput>();
        move.Joystick_Controller = RefOf(stick);
        move.player = hero_ref;
        move.world = &world;
        // Made before the skill buttons because SkillButton stores each icon, shade and glow in
        // its arrays, which its Update then drives. It sits on an object of its own, not on a
        // button.
        auto& buttons = e.CreateObject("BattleButtons").AddComponent<BattleButtons>();
        buttons.player = hero_ref;
        buttons.world = &world;
        for (size_t i = 0; i < 4; ++i) SkillButton(N, buttons, i);
        SpeedAndAuto(N, buttons);
        BossBar(N);
    }

    // The boss's name and health, shown while a boss is on.
    void BossBar(GameObject* N) {
        Panel& box = AddPanel(e, N, "UI_BOSS", Panel::Style::kPanel, Anchor::kTop, {0.0f, 292.0f},
                              {600.0f, 96.0f});
        box.alpha = 0.92f;
        GameObject* B = &box.object();
        Label& tag = Text(B, "Label_Boss_Tag", T(373, "Boss"), Anchor::kTopLeft, {20.0f, 6.0f},
                          {150.0f, 36.0f}, Label::kSmall);
        tag.alignment = TextAlign::kLeft;
        tag.color = ui_palette::kBossCoin;
        tag.bold = true;
        Label& name = Text(B, "Label_Boss_Name", "", Anchor::kTop, {40.0f, 4.0f}, {400.0f, 40.0f},
                           Label::kBody);
        name.bold = true;
        auto& bar = ui::Add<ProgressBar>(e, B, "Bar_Boss_Hp", Anchor::kBottom, {0.0f, -12.0f},
                                         {560.0f, 32.0f});
        bar.fillColor = UiColor::Hex(0xc23bd4);
        bar.radius = 12.0f;
        bar.value = 1.0f;
        Label& hp =
            Text(&bar.object(), "Label_Boss_Hp", "", Anchor::kStretch, {}, {}, Label::kSmall);
        hp.bold = true;
        auto& banner = B->AddComponent<BossBanner>();
        banner.world = &world;
        banner.panel = B->ref();
        banner.name = RefOf(name);
        banner.bar = RefOf(bar);
        banner.hp = RefOf(hp);
        if (tables != nullptr) {
            for (const auto& [key, m] : tables->monsters.monsters) {
                // Only bosses with a text number get an entry, stored under the monster's name and
                // not under the table's key. The readable form from DisplayName is the fallback
                // for T; that temporary lives until the end of the statement, so its c_str() is
                // valid throughout the call.
                if (m.BOSS_THIS && m.name_text > 0) {
                    banner.names[m.name] = T(m.name_text, BossBanner::DisplayName(m.name).c_str());
                }
            }
        }
    }

    void HealthBar(GameObject* Tp) {
        Panel& hp = AddPanel(e, Tp, "Hp", Panel::Style::kNone, Anchor::kTopLeft, {20.0f, 24.0f},
                             {310.0f, 46.0f});
        // Two bars share the same area. The slow one is made first and so lies underneath, and the
        // main bar's back is fully transparent to let it show. With the main bar at 0.4 and the
        // slow one still at 0.7, the pale stretch between them is the health just lost.
        auto& slow = ui::Add<ProgressBar>(e, &hp.object(), "Bar_Hp_Slow", Anchor::kStretch, {}, {});
        slow.fillColor = UiColor::Hex(0xffe0a0);
        slow.value = 1.0f;
        slow.radius = 12.0f;
        auto& bar = ui::Add<ProgressBar>(e, &hp.object(), "Bar_Hp", Anchor::kStretch, {}, {});
        bar.fillColor = UiColor::Hex(0xe8413c);
        bar.backColor = UiColor::Hex(0x000000, 0.0f);
        bar.value = 1.0f;
        bar.radius = 12.0f;
        Label& hp_text =
            Text(&hp.object(), "Label_Hp", "", Anchor::kStretch, {}, {}, Label::kSmall);
        hp_text.bold = true;
        BindBar(g.Bar_Hp, bar);
        BindBar(g.Bar_Hp_Slow, slow);
        BindLabel(g.Label_Hp, hp_text, false);
    }

    void GoldCounter(GameObject* Tp) {
        Panel& gold = AddPanel(e, Tp, "Gold", Panel::Style::kPanel, Anchor::kTopLeft,
                               {20.0f, 84.0f}, {200.0f, 52.0f});
        gold.radius = 26.0f;
        AddSprite(e, &gold.object(), "Icon_Gold", "Icon_Gold", Anchor::kLeft, {4.0f, 0.0f},
                  {44.0f, 44.0f});
        Label& gold_text = Text(&gold.object(), "Label_GOLD", "0", Anchor::kRight, {-16.0f, 0.0f},
                                {130.0f, 44.0f}, Label::kBody);
        gold_text.alignment = TextAlign::kRight;
        gold_text.color = ui_palette::kGold;
        gold_text.bold = true;
        BindLabel(g.Label_GOLD, gold_text, false);
        // The coins fly to the counter: the hero's collection box follows it.
        for (GameObject* child : hero.object().transform().children()) {
            // The hero's children must exist before the HUD is built, since this search runs once.
            // A hero without a child of this name gets no collection point.
            if (child->name() != "GoldFormPos") continue;
            auto& point = child->AddComponent<CollectionPoint>();
            point.counter = RefOf<Widget>(gold);
            // Taken at build time, so Cam_Lobby has to be set on the controller before this runs;
            // a later change there does not reach the point.
            point.camera = g.Cam_Lobby;
        }
    }

    void StageName(GameObject* Tp) {
        Label& name = Text(Tp, "Label_DungeonNum", "", Anchor::kTopRight, {-124.0f, 20.0f},
                           {250.0f, 48.0f}, Label::kHeader);
        name.bold = true;
        BindLabel(g.Label_DungeonNum, name);
        // Centred under the name: measured from the right edge, the name's middle is at 124 + 250
        // / 2 = 249 and the line's at 149 + 200 / 2 = 249. Moving one means moving the other.
        Panel& accent = AddPanel(e, Tp, "Sprite_Dungeon_Color", Panel::Style::kSolid,
                                 Anchor::kTopRight, {-149.0f, 68.0f}, {200.0f, 4.0f});
        accent.radius = 2.0f;
        BindColour(g.Sprite_Dungeon_Color, accent);
        Label& diff = Text(Tp, "Label_Difficult", "", Anchor::kTopRight, {-124.0f, 78.0f},
                           {250.0f, 36.0f}, Label::kSmall);
        BindLabel(g.Label_Difficult, diff);
        Label& repeat = Text(Tp, "Label_10x", "", Anchor::kTopRight, {-124.0f, 78.0f},
                             {120.0f, 36.0f}, Label::kSmall);
        repeat.color = ui_palette::kWarning;
        repeat.alignment = TextAlign::kLeft;
        BindLabel(g.Label_10x, repeat, false);
        // During a repeat series the difficulty and the counter share the line under the
        // stage name, each on its own half; otherwise the difficulty is centred under it.
        Chain(g.Label_10x, [d = RefOf(diff)](const HudSlot& s) {
            Label* l = d.get();
            if (!l) return;
            // Measured from the right edge, the counter covers 124 to 244 and the difficulty 252
            // to 374, which leaves 8 between them and together fills the 250 units of the name
            // above. The empty case has to put back both the place and the alignment, because the
            // label keeps whatever the last change gave it.
            if (s.text.empty()) {
                l->Place(Anchor::kTopRight, {-124.0f, 78.0f}, {250.0f, 36.0f});
                l->alignment = TextAlign::kCenter;
            } else {
                l->Place(Anchor::kTopRight, {-252.0f, 78.0f}, {122.0f, 36.0f});
                l->alignment = TextAlign::kRight;
            }
        });
    }

    // How far along the stage the hero is: a bar with his head on it.
    void ProgressTrack(GameObject* Tp) {
        // The extra 40 is the width of the head. Its left edge can then travel the full kBarLength
        // and the head still ends on the track.
        Panel& track = AddPanel(e, Tp, "Progress", Panel::Style::kSolid, Anchor::kTop,
                                {0.0f, 150.0f}, {StageMapBuilder::kBarLength + 40.0f, 10.0f});
        track.color = UiColor::Hex(0x0d0f1f, 0.8f);
        track.radius = 5.0f;
        AddSprite(e, &track.object(), "Flag", "flag", Anchor::kRight, {24.0f, -10.0f},
                  {36.0f, 36.0f});
        Sprite& head = AddSprite(e, &track.object(), "Sprite_Head", "hero_1", Anchor::kLeft,
                                 {0.0f, -4.0f}, {40.0f, 40.0f});
        head.object().AddComponent<ProgressMarker>().base = 0.0f;
        map.Sprite_Head = head.object().ref();
    }

    // Skills 1 to 3 and the potion (i == 3): icon, cool-down shade, ready glow.
    void SkillButton(GameObject* N, BattleButtons& buttons, size_t i) {
        // The three tables run in parallel: entry i gives the button's place, the hero's method
        // and the name its object is made from. A press calls the hero directly, not the
        // controller. The potion is entry 3 and calls skill4.
        static constexpr Vec2 kSlots[4] = {
            {-200.0f, -250.0f}, {-60.0f, -290.0f}, {-330.0f, -130.0f}, {-60.0f, -150.0f}};
        static constexpr void (BattleHero::*kSkills[4])() = {
            &BattleHero::skill1, &BattleHero::skill2, &BattleHero::skill3, &BattleHero::skill4};
        static constexpr const char* kHandlers[4] = {"skill1", "skill2", "skill3", "skill4"};
        Button& b = AddButton(
            e, N, ButtonName(kHandlers[i]), "", Anchor::kBottomRight, kSlots[i], {120.0f, 120.0f},
            [p = &hero, fn = kSkills[i]] { (p->*fn)(); }, Panel::Style::kSecondary);
        // Half of the button's 120, which makes it a circle. The glow reaches 6 further on each
        // side, so its radius is 66, and its depth of -1 puts it behind the icon.
        if (auto* panel = b.object().GetComponent<Panel>()) panel->radius = 60.0f;
        GameObject* B = &b.object();
        Panel& glow =
            AddPanel(e, B, "SkillEFOb", Panel::Style::kSolid, Anchor::kStretch, {-6.0f, -6.0f}, {});
        glow.color = UiColor::Hex(0xffdf70, 0.35f);
        glow.radius = 66.0f;
        glow.depth = -1;
        // "S0" is a first picture for the skills: BattleButtons::Start replaces it with the sprite
        // of the skill the hero carries. Start leaves entry 3 alone, so the potion's picture has
        // to be right here.
        const std::string icon_name = i == 3 ? "potion" : "S0";
        Sprite& icon =
            AddSprite(e, B, "SkillSprite", icon_name, Anchor::kCenter, {}, {92.0f, 92.0f});
        // The same picture again, darkened and laid over the icon, filled as a circle sector.
        // BattleButtons::Update sets fillAmount: 1 covers the whole icon and 0 uncovers it, so a
        // running cool-down opens up like a clock.
        Sprite& gray =
            AddSprite(e, B, "SkillSprite_Gray", icon_name, Anchor::kCenter, {}, {92.0f, 92.0f});
        gray.color = UiColor::Hex(0x101020, 0.75f);
        gray.fillDirection = FillDirection::kRadial;
        gray.fillAmount = 0.0f;
        buttons.SkillIcon[i] = RefOf(icon);
        buttons.SkillSprite_Gray[i] = RefOf(gray);
        buttons.SkillEFOb[i] = glow.object().ref();
        if (i == 3) PotionCounts(B);
    }

    void PotionCounts(GameObject* B) {
        Label& count = Text(B, "Label_Potion", "0", Anchor::kBottomRight, {-4.0f, -2.0f},
                            {60.0f, 36.0f}, Label::kBody);
        count.bold = true;
        count.alignment = TextAlign::kRight;
        BindLabel(g.Label_Potion, count, false);
        Label& auto_p = Text(B, "Label_AUTO_POTION", "AUTO", Anchor::kTopLeft, {0.0f, -6.0f},
                             {70.0f, 28.0f}, Label::kSmall);
        BindLabel(options.Label_AUTO_POTION, auto_p);
        // Written into the slot as well as the label, because BindLabel copies the slot's text on
        // every change. With an empty text there, the first colour change would wipe the caption.
        options.Label_AUTO_POTION.text = "AUTO";
    }

    // Speed and automatic play, above the skills.
    void SpeedAndAuto(GameObject* N, BattleButtons& buttons) {
        // The handler keeps a plain pointer to the BattleButtons component, so that component has
        // to live as long as the button can be pressed.
        Button& speed = AddButton(
            e, N, ButtonName("to2x"), "1.0X", Anchor::kTopRight, {-20.0f, 212.0f}, {120.0f, 64.0f},
            [b = &buttons] { b->to2x(); }, Panel::Style::kSecondary);
        Button& autob = AddButton(
            e, N, ButtonName("toauto"), "AUTO", Anchor::kTopRight, {-150.0f, 212.0f},
            {120.0f, 64.0f}, [b = &buttons] { b->toauto(); }, Panel::Style::kSecondary);
        if (Label* l = ui::CaptionOf(speed.object())) {
            l->outline = true;
            BindLabel(options.Label_2X, *l);
        }
        if (Label* l = ui::CaptionOf(autob.object())) {
            l->outline = true;
            // Filled in for the same reason as Label_AUTO_POTION: a colour change must not clear
            // the caption.
            options.Label_AUTO.text = "AUTO";
            BindLabel(options.Label_AUTO, *l);
        }
        // The colour goes to the button's own widget; its caption is bound separately above and
        // keeps its own slot.
        if (auto* w = speed.object().GetComponent<Widget>()) BindColour(options.Sprite_Btn_2x, *w);
        if (auto* w = autob.object().GetComponent<Widget>()) {
            BindColour(options.Sprite_Btn_auto, *w);
        }
        // Automatic play on: a lit lamp on the button's corner.
        Panel& lamp = AddPanel(e, &autob.object(), "UI_AUTOUI", Panel::Style::kSolid,
                               Anchor::kTopRight, {6.0f, -6.0f}, {20.0f, 20.0f});
        lamp.color = ui_palette::kPositive;
        lamp.radius = 10.0f;
        options.UI_AUTOUI = lamp.object().ref();
    }

    // --- paused

    void Paused() {
        GameObject* P = Popup("UI_PAUSE", 900.0f, T(2022, "Pause"), g.UI_PAUSE);
        Toggle(P, 110.0f, "toauto_potion", T(2079, "Auto Potion"), &BattleScreen::toauto_potion,
               g.Sprite_Btn_auto_potion_inpause);
        // Fits between two option rows: the row at 110 is 84 high and ends at 194, the slider
        // covers 210 to 250, and the next row starts at 270. The rows below follow in steps of
        // 100.
        PotionSlider(P);
        Toggle(P, 270.0f, "toacamshake_btn", T(2080, "Screen Shake"),
               &BattleScreen::toacamshake_btn, g.Sprite_Btn_Cam_Shake);
        Toggle(P, 370.0f, "tohpbarview_btn", T(2081, "Health Bar"), &BattleScreen::tohpbarview_btn,
               g.Sprite_Btn_playerhpbar);
        Toggle(P, 470.0f, "toquality_btn", T(2082, "High Quality"), &BattleScreen::toquality_btn,
               g.Sprite_Btn_h_quality);
        CameraRow(P);
        Btn(P, "tomain", T(2025, "Lobby"), Anchor::kBottomLeft, {30.0f, -30.0f}, {180.0f, 96.0f},
            &BattleScreen::tomain);
        Btn(P, "torestart", T(2024, "Restart"), Anchor::kBottom, {0.0f, -30.0f}, {180.0f, 96.0f},
            &BattleScreen::torestart);
        Btn(P, "toresume", T(2023, "Resume"), Anchor::kBottomRight, {-30.0f, -30.0f},
            {180.0f, 96.0f}, &BattleScreen::toresume, Panel::Style::kPrimary);
    }

    // One option row of the pause panel: caption and an on/off switch.
    void Toggle(GameObject* box, float y, const char* handler, std::string caption,
                void (BattleScreen::*fn)(), HudSlot& slot) {
        GameObject* row = OptionRow(box, y, handler, std::move(caption));
        // Only the switch can be pressed, not the whole row. The button has no style of its own;
        // the sprite stretched over it is what the player sees.
        Button& b = Btn(row, handler, "", Anchor::kRight, {-16.0f, 0.0f}, {150.0f, 64.0f}, fn,
                        Panel::Style::kNone);
        // Shows BTN_ON until the slot's first change brings the real state, so the controller has
        // to fill the slot before the panel is seen.
        Sprite& s = AddSprite(e, &b.object(), "Sprite", "BTN_ON", Anchor::kStretch, {}, {});
        // The switch picture has to fill the 150 by 64 button whatever its own shape.
        s.preserveAspect = false;
        BindSprite(slot, s);
    }

    GameObject* OptionRow(GameObject* box, float y, const char* handler, std::string caption) {
        Panel& row = AddPanel(e, box, std::string("Row_") + handler, Panel::Style::kInset,
                              Anchor::kTop, {0.0f, y}, {560.0f, 84.0f});
        Label& l = Text(&row.object(), "Label", std::move(caption), Anchor::kLeft, {24.0f, 0.0f},
                        {340.0f, 60.0f}, Label::kBody, false);
        l.alignment = TextAlign::kLeft;
        return &row.object();
    }

    // The health below which a potion is drunk, with its percent beside the slider.
    void PotionSlider(GameObject* P) {
        auto& bar = ui::Add<Slider>(e, P, "Slider_Hp_auto_portion", Anchor::kTop, {-50.0f, 210.0f},
                                    {420.0f, 40.0f});
        Label& percent = Text(P, "Label_Potion_Float", "", Anchor::kTop, {230.0f, 206.0f},
                              {110.0f, 48.0f}, Label::kBody, false);
        BattleScreen* gs = &g;
        // Rounds to the nearest percent: 0.346 shows as "35%", where cutting off the fraction
        // would give 34. It is shared by both directions of the binding, so dragging and
        // controller changes read alike.
        auto show = [ref = RefOf(percent)](float v) {
            if (Label* l = ref.get()) {
                l->SetText(std::to_string(static_cast<int>(std::lround(v * 100.0f))) + "%");
            }
        };
        // A drag writes the slot's value first, as Change_Auto_Portion_Bar takes no argument and
        // has to find it there. The percent is read back from the slot after that call, so if the
        // controller adjusts the value, the label shows the adjusted one.
        bar.onChange = [gs, show](float v) {
            gs->Slider_Hp_auto_portion.value = v;
            gs->Change_Auto_Portion_Bar();
            show(gs->Slider_Hp_auto_portion.value);
        };
        // The other direction: when the controller changes the slot, for instance with a stored
        // setting, the knob and the percent follow.
        Chain(g.Slider_Hp_auto_portion, [ref = RefOf(bar), show](const HudSlot& s) {
            if (Slider* sl = ref.get()) sl->SetValue(s.value);
            show(s.value);
        });
    }

    void CameraRow(GameObject* P) {
        GameObject* row = OptionRow(P, 570.0f, "toawidecam_btn", T(2078, "Camera"));
        Button& b = Btn(row, "toawidecam_btn", "", Anchor::kRight, {-16.0f, 0.0f}, {150.0f, 64.0f},
                        &BattleScreen::toawidecam_btn);
        Label& cam = Text(&b.object(), "Label_Cam", "1", Anchor::kStretch, {}, {}, Label::kHeader);
        // The setting is shown as text in place of an on/off picture, and the label also takes the
        // slot's colour.
        BindLabel(g.Label_Cam, cam);
    }

    // --- lost

    void Lost() {
        Label* title = nullptr;
        GameObject* O = Popup("UI_OVER", 1000.0f, T(2027, "Stage Failed"), g.UI_OVER, &title);
        title->color = ui_palette::kDanger;
        Label& on =
            Text(O, "Stage", "", Anchor::kTop, {0.0f, 100.0f}, {560.0f, 44.0f}, Label::kBody);
        on.color = ui_palette::kTextSecondary;
        // Shares the slot with the stage name in the top strip but keeps the secondary colour, so
        // the stage's own colour does not carry over into this panel.
        BindLabel(g.Label_DungeonNum, on, false);
        RewardIcons icons = Rewards(O, "Rewards", 160.0f);
        // The defeat settlement writes no currency lines: the panel reads the run's counters
        // itself when it shows; the scrolls show when their lines say something.
        icons.row->AddComponent<DefeatSummary>().icons = {icons.gold->ref(), icons.gem->ref()};
        for (size_t k = 0; k < 4; ++k) ShowWhenSome(g.Label_GetScroll[k], icons.scrolls[k]);
        PotionsLeft(O, 460.0f);
        GrowStronger(O);
        Btn(O, "tomain", T(2025, "Lobby"), Anchor::kBottomLeft, {60.0f, -40.0f}, {240.0f, 100.0f},
            &BattleScreen::tomain);
        Btn(O, "torestart", T(2024, "Restart"), Anchor::kBottomRight, {-60.0f, -40.0f},
            {240.0f, 100.0f}, &BattleScreen::torestart, Panel::Style::kPrimary);
    }

    // After a loss, the screens that make the hero stronger; a screen the game does not
    // have yet gets no button.
    void GrowStronger(GameObject* O) {
        // One way to grow stronger: the scene must exist for its button to appear, and text and
        // fallback give the caption.
        struct Way {
            const char* handler;
            const char* scene;
            int text;
            const char* fallback;
            const char* icon;
            void (BattleScreen::*fn)();
        };
        static constexpr Way kWays[] = {
            {"toequip", "5_Weapon", 2014, "Weapons", "WS005", &BattleScreen::toequip},
            {"tohero", "6_Character", 2019, "Heroes", "C1", &BattleScreen::tohero},
            {"topotion", "4_Shop", 2016, "Shop", "potion", &BattleScreen::topotion},
        };
        std::vector<const Way*> ways;
        for (const Way& w : kWays) {
            // Keeping pointers is fine here because kWays is static and outlives the list.
            if (e.HasScene(w.scene)) ways.push_back(&w);
        }
        // Leaves out the hint when there is no button to go with it. It also guards the width
        // below: size() is unsigned, so size() - 1 on an empty list would wrap to a huge number.
        if (ways.empty()) return;
        Label& hint = Text(O, "Label_GrowStronger", T(2327, "Grow stronger and try again"),
                           Anchor::kTop, {0.0f, 540.0f}, {580.0f, 44.0f}, Label::kBody, false);
        hint.color = ui_palette::kWarning;
        constexpr float kW = 180.0f, kGap = 16.0f;
        // The row is centred for however many buttons are left. Three take 3 * 180 + 2 * 16 = 572,
        // with centres at -196, 0 and 196; two take 376, with centres at -98 and 98.
        const float width =
            static_cast<float>(ways.size()) * kW + static_cast<float>(ways.size() - 1) * kGap;
        for (size_t i = 0; i < ways.size(); ++i) {
            const float x = -width * 0.5f + kW * 0.5f + static_cast<float>(i) * (kW + kGap);
            Button& b = Btn(O, ways[i]->handler, T(ways[i]->text, ways[i]->fallback), Anchor::kTop,
                            {x, 600.0f}, {kW, 140.0f}, ways[i]->fn);
            AddSprite(e, &b.object(), "Icon", ways[i]->icon, Anchor::kTop, {0.0f, 8.0f},
                      {64.0f, 64.0f});
            if (Label* cap = ui::CaptionOf(b.object())) {
                // The caption moves to the bottom to make room for the icon: in a button 140 high
                // the icon covers 8 to 72 and the caption 88 to 132.
                cap->anchor = Anchor::kBottom;
                cap->offset = {0.0f, -8.0f};
                cap->size = {kW - 12.0f, 44.0f};
            }
        }
    }

    // --- what a run brought

    struct RewardIcons {
        // Plain pointers for use during the build; whoever needs an icon later stores its ref()
        // instead.
        GameObject* row = nullptr;
        GameObject *gold = nullptr, *gem = nullptr, *purple = nullptr;
        std::array<GameObject*, 4> scrolls{};
    };

    // One line of the loot grid: the icon, what it is (scrolls say their kind) and how many.
    GameObject* ResultIcon(GameObject* row, const std::string& name, const std::string& sprite,
                           HudSlot& slot, UiColor colour, std::string kind = {}) {
        Panel& cell = AddPanel(e, row, name, Panel::Style::kInset, Anchor::kCenter, {},
                               {kRewardCell.x, kRewardCell.y});
        AddSprite(e, &cell.object(), "Icon", sprite, Anchor::kLeft, {8.0f, 0.0f}, {56.0f, 56.0f});
        // A cell with a kind has two lines, the kind above and the amount below; without one the
        // amount is centred in the height. The text starts at 72, which is the icon's 8 + 56 plus
        // a gap of 8, and is 80 narrower than the cell so that 8 stays free on the right.
        const bool named = !kind.empty();
        if (named) {
            Label& k = Text(&cell.object(), "Label_Kind", std::move(kind), Anchor::kTopLeft,
                            {72.0f, 2.0f}, {kRewardCell.x - 80.0f, 28.0f}, Label::kSmall, false);
            k.alignment = TextAlign::kLeft;
            k.color = ui_palette::kTextSecondary;
        }
        Label& l = Text(&cell.object(), "Label", "", named ? Anchor::kBottomLeft : Anchor::kLeft,
                        {72.0f, named ? -2.0f : 0.0f},
                        {kRewardCell.x - 80.0f, named ? 36.0f : 48.0f}, Label::kBody);
        l.alignment = TextAlign::kLeft;
        l.bold = true;
        l.color = colour;
        // The amount keeps the colour passed in, so gold, gems and boss coins can be told apart
        // whatever colour the slot holds.
        BindLabel(slot, l, false);
        // Hidden until a settlement shows what the run brought.
        cell.object().SetActive(false);
        return &cell.object();
    }

    // The grid of what the run brought: gold, gems, boss coins and the four scrolls.
    RewardIcons Rewards(GameObject* box, const char* name, float y) {
        // Called once for the lost panel and once for the cleared one, each time with new widgets
        // on the same slots, so both grids get the same amounts. Four rows are enough: seven cells
        // here plus the charm make eight, in two columns. Two steps of 296 take 592 of the 600
        // width.
        Panel& row = AddPanel(e, box, name, Panel::Style::kNone, Anchor::kTop, {0.0f, y},
                              {600.0f, 4.0f * kRewardStep.y});
        auto& grid = row.object().AddComponent<RewardRow>();
        grid.step = kRewardStep.x;
        grid.row_step = kRewardStep.y;
        grid.columns = 2;
        RewardIcons icons;
        icons.row = &row.object();
        GameObject* r = icons.row;
        icons.gold =
            ResultIcon(r, "OB_REWARD_GOLD", "Icon_Gold", g.Label_GetGold, ui_palette::kGold);
        icons.gem = ResultIcon(r, "OB_REWARD_GEM", "Icon_Gem", g.Label_GetGem, ui_palette::kGem);
        icons.purple = ResultIcon(r, "OB_REWARD_PUPPLE", "Icon_Bosscoin", g.Label_GetPupple,
                                  ui_palette::kBossCoin);
        // Each grade's scroll is a text of its own: the grade word agrees with "scroll".
        static constexpr const char* kKinds[4] = {"Normal Scroll", "Magic Scroll", "Rare Scroll",
                                                  "Unique Scroll"};
        for (size_t k = 0; k < 4; ++k) {
            // The index gives three things at once: for k = 0 the slot is Label_GetScroll[0], the
            // sprite "cs_1" and the text number 3161; for k = 3 they are Label_GetScroll[3],
            // "cs_4" and 3164. The text numbers must stay consecutive.
            icons.scrolls[k] = ResultIcon(
                r, "OB_REWARD_ITEM_" + std::to_string(k), "cs_" + std::to_string(k + 1),
                g.Label_GetScroll[k], ui_palette::kText, T(3161 + static_cast<int>(k), kKinds[k]));
        }
        return icons;
    }

    // The potions left, with what the number is.
    void PotionsLeft(GameObject* box, float y) {
        // Caption and number lean towards the icon between them: the caption is right-aligned and
        // ends at 240, the icon covers 238 to 282, and the number starts at 320, left-aligned.
        // Both result panels use this line and show the same slot, which the settlements fill with
        // the potions left and the maximum.
        Panel& line = AddPanel(e, box, "Potions", Panel::Style::kNone, Anchor::kTop, {0.0f, y},
                               {560.0f, 48.0f});
        GameObject* L = &line.object();
        AddSprite(e, L, "Icon_Potion", "potion", Anchor::kCenter, {-20.0f, 0.0f}, {44.0f, 44.0f});
        Label& caption = Text(L, "Label_Potion_Caption", T(2064, "Potions"), Anchor::kLeft,
                              {0.0f, 0.0f}, {240.0f, 44.0f}, Label::kBody, false);
        caption.alignment = TextAlign::kRight;
        caption.color = ui_palette::kTextSecondary;
        Label& potion = Text(L, "Label_Potion_Result", "", Anchor::kRight, {0.0f, 0.0f},
                             {240.0f, 44.0f}, Label::kBody);
        potion.alignment = TextAlign::kLeft;
        potion.bold = true;
        BindLabel(g.Label_Potion_Result, potion, false);
    }

    // Stars and the time of the clear.
    void ClearScore(GameObject* box) {
        for (size_t i = 0; i < 3; ++i) {
            // The stars stand at -120, 0 and 120, with the middle one larger and 20 higher. Their
            // index matters: SetStarSprite treats entry 1 as the middle star.
            const float x = (static_cast<float>(i) - 1.0f) * 120.0f;
            const float y = i == 1 ? 96.0f : 116.0f;
            Sprite& star =
                AddSprite(e, box, "Sprite_Star_" + std::to_string(i), "star_empty", Anchor::kTop,
                          {x, y}, i == 1 ? Vec2{120.0f, 120.0f} : Vec2{96.0f, 96.0f});
            BindSprite(g.Sprite_Star[i], star);
        }
        Label& time = Text(box, "Label_Time_Clear", "", Anchor::kTop, {0.0f, 240.0f},
                           {400.0f, 44.0f}, Label::kBody);
        BindLabel(g.Label_Time_Clear, time, false);
    }

    // The charm that dropped this run, first in the loot grid.
    void Charm(GameObject* row) {
        Panel& charm = AddPanel(e, row, "OB_REWARD_CHARM", Panel::Style::kInset, Anchor::kCenter,
                                {}, {kRewardCell.x, kRewardCell.y});
        GameObject* c = &charm.object();
        // Glow, frame and icon are 64, 56 and 48 wide and start at 4, 8 and 12, so all three share
        // the centre at 36. They are made from back to front.
        Sprite& glow = AddSprite(e, c, "Sprite_Frame_Charm_Glow", "ui_slot_6", Anchor::kLeft,
                                 {4.0f, 0.0f}, {64.0f, 64.0f});
        glow.alpha = 0.5f;
        Sprite& frame = AddSprite(e, c, "Sprite_Frame_Charm", "ui_slot_1", Anchor::kLeft,
                                  {8.0f, 0.0f}, {56.0f, 56.0f});
        Sprite& icon = AddSprite(e, c, "Sprite_Icon_Charm", "eq_13_1", Anchor::kLeft, {12.0f, 0.0f},
                                 {48.0f, 48.0f});
        Label& no = Text(c, "Label_Charm_no", "", Anchor::kLeft, {72.0f, 0.0f},
                         {kRewardCell.x - 80.0f, 44.0f}, Label::kBody);
        no.alignment = TextAlign::kLeft;
        no.bold = true;
        // Frame and glow take just the colour, which SetUI_Reward_Array picks for the charm; the
        // icon takes the sprite as well.
        BindColour(g.Sprite_Frame_Charm, frame);
        BindColour(g.Sprite_Frame_Charm_Glow, glow);
        BindSprite(g.Sprite_Icon_Charm, icon);
        BindLabel(g.Label_Charm_no, no, false);
        g.OB_REWARD_CHARM = c->ref();
        c->SetActive(false);
    }

    // --- cleared

    void Cleared() {
        // The popup gets no title of its own, because the heading changes with the stage and comes
        // from Label_ClearStage.
        GameObject* C = Popup("UI_CLEAR", 1100.0f, "", g.UI_CLEAR);
        Label& ct = Text(C, "Label_ClearStage", "", Anchor::kTop, {0.0f, 24.0f}, {600.0f, 64.0f},
                         Label::kHeader);
        ct.bold = true;
        BindLabel(g.Label_ClearStage, ct);
        ClearScore(C);
        const RewardIcons icons = Rewards(C, "UI_ITEM_ACTIVE_ONOFF", 290.0f);
        // These references are what SetUI_Reward_Array uses to show the icons of this panel. The
        // lost panel's icons are not stored in the controller, so it does not switch them through
        // these fields.
        g.OB_REWARD_GOLD = icons.gold->ref();
        g.OB_REWARD_GEM = icons.gem->ref();
        g.OB_REWARD_PUPPLE = icons.purple->ref();
        for (size_t k = 0; k < 4; ++k) g.OB_REWARD_ITEM[k] = icons.scrolls[k]->ref();
        // The row as a whole, which reward3x_end hides and shows again; the charm is added to the
        // same row so that it goes along.
        g.UI_ITEM_ACTIVE_ONOFF = icons.row->ref();
        Charm(icons.row);
        PotionsLeft(C, 680.0f);
        ClearGold(C);
        TripleReward(C);
        for (int mode = 0; mode < 3; ++mode) WaysOn(C, mode);
    }

    // The event's and the gold bonus's extra gold.
    void ClearGold(GameObject* C) {
        // The extra lines stack under the grid: the event's covers 586 to 634, the bonus 638 to
        // 674, and the potions start at 680.
        Panel& event = AddPanel(e, C, "Ob_Event", Panel::Style::kInset, Anchor::kTop,
                                {0.0f, 586.0f}, {420.0f, 48.0f});
        Label& event_gold = Text(&event.object(), "Label_GetGold_Event", "", Anchor::kStretch, {},
                                 {}, Label::kSmall);
        event_gold.color = ui_palette::kGold;
        BindLabel(g.Label_GetGold_Event, event_gold, false);
        g.Ob_Event = event.object().ref();
        // Clear_Settlement shows this line when the event is on. The bonus line below is not
        // hidden; it gets an empty text when there is no whole gold to show.
        event.object().SetActive(false);
        Label& plus = Text(C, "Label_GetGold_Plus", "", Anchor::kTop, {0.0f, 638.0f},
                           {420.0f, 36.0f}, Label::kSmall);
        plus.color = ui_palette::kGold;
        BindLabel(g.Label_GetGold_Plus, plus, false);
    }

    void TripleReward(GameObject* C) {
        Button& x3 = Btn(C, "reward3x", T(2028, "Triple Reward"), Anchor::kTop, {0.0f, 590.0f},
                         {300.0f, 84.0f}, &BattleScreen::reward3x, Panel::Style::kPrimary);
        // This offset replaces the one given above and decides the place: at 740 the button starts
        // below the potions line, which ends at 728.
        x3.object().GetComponent<Widget>()->offset = {0.0f, 740.0f};
        g.Btn_reward3x = x3.object().ref();
        // A label and not a button, in the button's place. It starts hidden, and reward3x_end
        // swaps the two once the extra shares are paid.
        Label& done = Text(C, "Btn_reward3x_end", T(2028, "Triple Reward") + " x3", Anchor::kTop,
                           {0.0f, 750.0f}, {420.0f, 60.0f}, Label::kHeader);
        done.color = ui_palette::kPositive;
        g.Btn_reward3x_end = done.object().ref();
        done.object().SetActive(false);
    }

    // The way on, by mode: normal, boss raid, adventure.
    void WaysOn(GameObject* C, int mode) {
        Panel& group =
            AddPanel(e, C, "UI_MODE_CLEAR_BTN_" + std::to_string(mode), Panel::Style::kNone,
                     Anchor::kBottom, {0.0f, -24.0f}, {620.0f, 200.0f});
        GameObject* G = &group.object();
        // The calls come in the order 0, 1, 2, so the position in this list equals the mode. All
        // three groups lie on the same spot and none is hidden here, so the controller has to
        // leave just the one for its mode showing.
        g.UI_MODE_CLEAR_BTN.push_back(G->ref());
        Btn(G, "tomain", T(2025, "Lobby"), Anchor::kBottomLeft, {10.0f, 0.0f}, {190.0f, 96.0f},
            &BattleScreen::tomain);
        if (mode == 1) {
            Button& again = Btn(G, "torestart_bossraid", T(2024, "Restart"), Anchor::kBottom,
                                {0.0f, 0.0f}, {190.0f, 96.0f}, &BattleScreen::torestart_bossraid);
            Sprite& replay = AddSprite(e, &again.object(), "Sprite_REPLAY_BR", "Icon_Bosscoin",
                                       Anchor::kLeft, {6.0f, 0.0f}, {40.0f, 40.0f});
            // Check_Restart_Btn_br dims this icon through the slot when no raid ticket is left.
            BindSprite(g.Sprite_REPLAY_BR, replay);
        } else {
            Btn(G, "torestart", T(2024, "Restart"), Anchor::kBottom, {0.0f, 0.0f}, {190.0f, 96.0f},
                &BattleScreen::torestart);
            Button& next = Btn(G, "tonext", T(37, "Next"), Anchor::kBottomRight, {-10.0f, 0.0f},
                               {190.0f, 96.0f}, &BattleScreen::tonext, Panel::Style::kPrimary);
            // Not indexed by mode: a boss raid has no next button, so entry 0 belongs to mode 0
            // and entry 1 to mode 2.
            g.Btns_Next.push_back(next.object().ref());
        }
        if (mode == 0) {
            // The repeat buttons take the top of the group, 0 to 80 of its 200, and the row
            // beneath starts at 104. The other modes leave that space empty.
            Btn(G, "torestart_10x", T(2084, "Repeat x10"), Anchor::kTopLeft, {110.0f, 0.0f},
                {190.0f, 80.0f}, &BattleScreen::torestart_10x);
            Btn(G, "torestart_30x", "x30", Anchor::kTopRight, {-110.0f, 0.0f}, {190.0f, 80.0f},
                &BattleScreen::torestart_30x);
        }
    }
};

}  // namespace

// Call it once per battle screen: a second call would chain every slot again and add further
// entries to UI_MODE_CLEAR_BTN and Btns_Next. The parts must outlive the widgets, because some
// handlers keep plain pointers to the hero and the controller.
void BuildBattleHud(Engine& engine, const GameContent* content, const BattleHudParts& parts) {
    HudBuilder(engine, content, parts).Build();
}

}  // namespace dawnforge
