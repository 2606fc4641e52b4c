/*
 * Builds the widget tree of the mine screen in code and hands the two controllers pointers to the
 * widgets they drive. BuildMineScene creates the root with MineScreen and the upgrade container
 * with MineUpgradePanel, then runs a short-lived MineBuilder that fills both tabs. Live figures
 * start blank or as zero, and the stored pointers let the controllers change them later. The tab
 * index ties the parts together: the button's argument, the mark in Sprite_Btn and the panel in
 * UI_ALL must follow the same order. The currency bar, the effects and the lobby music come last.
 */
#include "lobby/mine/mine_scene.h"

#include <string>

#include "content/game_content.h"
#include "lobby/currency_bar/lobby_currency_bar.h"
#include "lobby/mine/mine_screen.h"
#include "lobby/mine/mine_upgrade_panel.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/screen_builder.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_builder.h"
#include "services/effects/effect_manager.h"
#include "services/effects/hero_figure.h"
#include "services/session/game_services.h"

namespace dawnforge {

namespace {

using ui::AddLabel;
using ui::AddPanel;
using ui::AddSprite;

// The vertical bands are worked out by hand: the back button ends at 112 + 88 = 200, the tabs run
// from 220 to 300, and the content of both tabs starts at 316. Moving one band means shifting
// those below it.
constexpr float kMargin = 24.0f;
constexpr float kTop = 112.0f;  // under the currency bar
constexpr float kTabsTop = 220.0f;
constexpr float kPanelTop = 316.0f;
// The width between the side margins, so a centred panel of this width lines up with the tabs,
// which start at kMargin.
constexpr float kWidth = kCanvasWidth - 2.0f * kMargin;

// The miner's swing: down into the stone and back, over and over.
AnimationClip MinerSwing() {
    AnimationClip c;
    c.name = "Work";
    c.loop = true;
    // The first and last keys are equal, so the loop starts over without a jump; 0.25 is the far
    // point of the swing.
    c.keys = {{0.0f, {0.0f, 0.0f}, 1.0f, 1.0f},
              {0.25f, {14.0f, 10.0f}, 0.96f, 1.0f},
              {0.5f, {0.0f, 0.0f}, 1.0f, 1.0f}};
    return c;
}

// The chips flying off the stone at each blow.
AnimationClip StoneHit() {
    AnimationClip c;
    c.name = "Hit";
    c.loop = true;
    // The keys fall at the same times as in the miner's swing, so one burst lasts as long as one
    // swing. Change the times in both clips together.
    c.keys = {{0.0f, {0.0f, 0.0f}, 0.6f, 0.0f},
              {0.25f, {0.0f, -8.0f}, 1.1f, 1.0f},
              {0.5f, {0.0f, -16.0f}, 0.8f, 0.0f}};
    return c;
}

// Returns the label so a caller can still adjust it, as the upgrade rows do with the alignment.
Label& Caption(Engine& e, GameObject* parent, const char* name, const std::string& text, Anchor a,
               Vec2 off, Vec2 size, int font = Label::kSmall) {
    Label& l = AddLabel(e, parent, name, text, a, off, size, font);
    l.color = ui_palette::kTextSecondary;
    return l;
}

// Lives only while BuildMineScene runs, so nothing it leaves behind may refer to it. The methods
// write the widgets into mine and shop as they create them.
struct MineBuilder : ScreenBuilderBase<MineScreen> {
    MineScreen& mine;
    MineUpgradePanel& shop;
    int hero;  // the chosen hero: a worn skin adds to the combat values, not to the look

    // The content may be null; each caption therefore passes T an English fallback beside its text
    // id.
    MineBuilder(Engine& engine, GameObject* object, MineScreen& c, MineUpgradePanel& s,
                const GameContent* content, int chosen_hero)
        : ScreenBuilderBase<MineScreen>{engine, object, c, InterfaceTexts(content)},
          mine(c),
          shop(s),
          hero(chosen_hero) {}

    // A primary button with a caption over a price or an icon row.
    Button& Primary(GameObject* parent, const char* handler, const std::string& caption, Anchor a,
                    Vec2 off, Vec2 size, void (MineScreen::*fn)()) {
        // The button itself gets an empty caption, because the text is a separate label near the
        // top. In a button 112 high the label takes 8 to 48 and the gem icons 56 to 104, so they
        // do not touch.
        Button& b = Btn(parent, handler, "", a, off, size, fn, Panel::Style::kPrimary);
        Label& l = AddLabel(e, &b.object(), "Label", caption, Anchor::kTop, {0.0f, 8.0f},
                            {size.x - 12.0f, 40.0f}, Label::kBody);
        l.bold = true;
        l.wrap = false;
        l.color = ui_palette::kPrimaryText;
        return b;
    }

    void TopRow(GameObject* root);
    void Tabs(GameObject* root);
    void MinePanel(GameObject* panel);
    void Counters(GameObject* panel);
    void CollectButtons(GameObject* panel);
    void UpgradePanel(GameObject* panel);
    void UpgradeRow(GameObject* panel, bool capacity, float y);
};

void MineBuilder::TopRow(GameObject* root) {
    Btn(root, "tolobby", "<", Anchor::kTopLeft, {kMargin, kTop}, {88.0f, 88.0f},
        &MineScreen::tolobby);
}

void MineBuilder::Tabs(GameObject* root) {
    // Index 0 is the mine and index 1 the upgrades; the same index is what BTN_T_Change receives
    // on a click.
    const std::string names[MineScreen::kTabs] = {T(2018, "Mine"), T(2904, "Upgrades")};
    const char* icons[MineScreen::kTabs] = {"Icon_Blackgem", "Icon_Gold"};
    constexpr float kGap = 12.0f;
    // Two tabs and one gap fill kWidth exactly, so the second tab ends at the right margin. The
    // division assumes two tabs; a larger kTabs needs another formula.
    const float w = (kWidth - kGap) / 2.0f;
    for (int i = 0; i < MineScreen::kTabs; ++i) {
        auto& t = Int(root, "BTN_T_Change", i, "", Anchor::kTopLeft,
                      {kMargin + (w + kGap) * static_cast<float>(i), kTabsTop}, {w, 80.0f});
        AddSprite(e, &t.object(), "Icon", icons[i], Anchor::kLeft, {24.0f, 0.0f}, {48.0f, 48.0f});
        Label& l = AddLabel(e, &t.object(), "Label", names[i], Anchor::kStretch, {60.0f, 4.0f}, {},
                            Label::kBody);
        l.bold = true;
        Sprite& mark =
            AddSprite(e, &t.object(), "Tab", "ui_button", Anchor::kBottom, {}, {w - 16.0f, 6.0f});
        // The image has to stretch into a strip 6 units high, which keeping its proportions would
        // prevent.
        mark.preserveAspect = false;
        // Pushed in tab order, since SetTabs colours a mark by comparing its position in this list
        // with the current tab.
        mine.Sprite_Btn.push_back(&mark);
    }
}

void MineBuilder::MinePanel(GameObject* panel) {
    Panel& view = AddPanel(e, panel, "MineView", Panel::Style::kInset, Anchor::kTop,
                           {0.0f, kPanelTop}, {kWidth, 420.0f});
    GameObject* V = &view.object();
    // Stone and miner stand 110 units to either side of the centre. The stone is 220 wide, so its
    // left edge lies at 0, and the hit effect, centred at 40, covers that edge.
    Sprite& stone = AddSprite(e, V, "Sprite_Stone", "Icon_Blackgem", Anchor::kCenter,
                              {110.0f, 10.0f}, {220.0f, 220.0f});
    stone.preserveAspect = true;
    Sprite& miner = AddSprite(e, V, "Miner", HeroFigureName(hero), Anchor::kCenter, {-110.0f, 0.0f},
                              {200.0f, 280.0f});
    miner.preserveAspect = true;
    // Nothing is played yet: MineScreen::SetWork starts and stops this animation with the clip
    // stored in Miner_Work.
    mine.MinerAni = &miner.object().AddComponent<UiAnimation>();
    mine.Miner_Work = MinerSwing();
    Sprite& hit =
        AddSprite(e, V, "FX_HIT_STONE", "fx_hit", Anchor::kCenter, {40.0f, -30.0f}, {96.0f, 96.0f});
    // This clip is started once here; SetWork shows or hides the whole object instead of stopping
    // it.
    hit.object().AddComponent<UiAnimation>().Play(StoneHit());
    mine.FX_HIT_STONE = &hit.object();
    Label& state = AddLabel(e, V, "LABEL_STATE", "", Anchor::kBottom, {0.0f, -16.0f},
                            {kWidth - 40.0f, 40.0f}, Label::kBody);
    state.color = ui_palette::kTextSecondary;
    mine.LABEL_STATE = &state;

    Counters(panel);

    // The start button and the collect buttons share the place at 940, both 112 high.
    // MineScreen::Update shows the first while the mine rests and the others while it works, so
    // they do not overlap in use.
    Button& start = Btn(panel, "tostart", T(2900, "Start mining"), Anchor::kTop, {0.0f, 940.0f},
                        {440.0f, 112.0f}, &MineScreen::tostart, Panel::Style::kPrimary);
    if (Label* l = ui::CaptionOf(start.object())) {
        l->fontSize = Label::kHeader;
        l->bold = true;
    }
    mine.BTN_START = &start.object();
    CollectButtons(panel);

    // The promise of one potion per gem matches MineScreen::Collect, which adds as many potions as
    // gems up to the potion cap. A change there needs a new text here.
    Label& note = AddLabel(e, panel, "Label_Note",
                           T(2910, "Every gem mined also brings back one potion.") + "\n" +
                               T(2915, "The mine only digs while the game is running."),
                           Anchor::kTop, {0.0f, 1080.0f}, {kWidth, 90.0f}, Label::kSmall);
    note.color = ui_palette::kTextSecondary;
    note.wrap = true;
}

// Units mined of the capacity, and the seconds towards the next one.
void MineBuilder::Counters(GameObject* panel) {
    // The view above ends at 316 + 420 = 736, so this row runs from 752 to 912 and stays clear of
    // the buttons at 940.
    Panel& row = AddPanel(e, panel, "Counters", Panel::Style::kPanel, Anchor::kTop,
                          {0.0f, kPanelTop + 436.0f}, {kWidth, 160.0f});
    GameObject* R = &row.object();
    const float half = kWidth / 2.0f;
    Caption(e, R, "Caption_Mined", T(2908, "Mined"), Anchor::kTopLeft, {0.0f, 12.0f},
            {half, 32.0f});
    // Icon and number are centred as a pair in the left half: measured from its middle, the icon
    // covers -86 to -34 and the label -30 to 80.
    AddSprite(e, R, "Icon_Gem", "Icon_Gem", Anchor::kTopLeft, {half / 2.0f - 86.0f, 54.0f},
              {52.0f, 52.0f});
    Label& got = AddLabel(e, R, "LABEL_GETGEM", "0", Anchor::kTopLeft, {half / 2.0f - 30.0f, 48.0f},
                          {110.0f, 64.0f}, Label::kTitle + 8);
    got.bold = true;
    got.wrap = false;
    mine.LABEL_GETGEM = &got;
    Label& max = Caption(e, R, "LABEL_MAXGEM", "", Anchor::kTopLeft, {0.0f, 114.0f}, {half, 34.0f},
                         Label::kBody);
    max.wrap = false;
    mine.LABEL_MAXGEM = &max;

    Panel& split =
        AddPanel(e, R, "Split", Panel::Style::kSolid, Anchor::kTop, {0.0f, 20.0f}, {2.0f, 120.0f});
    split.color = UiColor::Hex(0x4a5291);
    Caption(e, R, "Caption_Next", T(2909, "Next gem"), Anchor::kTopRight, {0.0f, 12.0f},
            {half, 32.0f});
    // MineScreen::Update writes both the elapsed and the needed seconds here, so a single line
    // must hold a text like "12/60s".
    Label& regen = AddLabel(e, R, "LABEL_REGENGEM", "", Anchor::kTopRight, {0.0f, 48.0f},
                            {half, 64.0f}, Label::kTitle);
    regen.bold = true;
    regen.wrap = false;
    regen.color = ui_palette::kGem;
    mine.LABEL_REGENGEM = &regen;
}

void MineBuilder::CollectButtons(GameObject* panel) {
    // One container for both buttons, so MineScreen can show or hide the pair through a single
    // pointer.
    Panel& both = AddPanel(e, panel, "BTN_GETGEM", Panel::Style::kNone, Anchor::kTop,
                           {0.0f, 940.0f}, {kWidth, 112.0f});
    mine.BTN_GETGEM = &both.object();
    // The buttons sit at the left and right edges of the container, which leaves 24 units between
    // them.
    const float w = (kWidth - 24.0f) / 2.0f;
    struct Collect {
        const char* handler;
        std::string caption;
        void (MineScreen::*fn)();
        Anchor anchor;
    };
    const Collect kinds[] = {
        {"GetGem", T(2901, "Collect"), &MineScreen::GetGem, Anchor::kLeft},
        {"GetGem_Video", T(2902, "Collect x2"), &MineScreen::GetGem_Video, Anchor::kRight},
    };
    for (const Collect& k : kinds) {
        Button& b = Primary(&both.object(), k.handler, k.caption, k.anchor, {}, {w, 112.0f}, k.fn);
        // One gem for a plain collection, two for the doubled one.
        const int gems = k.fn == &MineScreen::GetGem_Video ? 2 : 1;
        for (int i = 0; i < gems; ++i) {
            // Centres the icons whatever their number: one gem gives x = 0, two give -22 and 22.
            // At 48 wide and 44 apart, neighbours overlap by 4 units.
            const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(gems - 1)) * 44.0f;
            AddSprite(e, &b.object(), "Icon_" + std::to_string(i), "Icon_Gem", Anchor::kBottom,
                      {x, -8.0f}, {48.0f, 48.0f});
        }
        // SetTabs dims these panels while nothing is mined, and it skips null entries.
        mine.Sprite_Alpha_Reward_Btn.push_back(b.object().GetComponent<Panel>());
    }
}

// Builds either upgrade row from one layout; the flag picks the names, the texts, the click action
// and, at the end, which set of MineUpgradePanel pointers is filled. A new widget that the panel
// must reach needs a line in both branches.
void MineBuilder::UpgradeRow(GameObject* panel, bool capacity, float y) {
    Panel& row = AddPanel(e, panel, capacity ? "Upgrade_Max" : "Upgrade_Speed",
                          Panel::Style::kPanel, Anchor::kTop, {0.0f, y}, {kWidth, 220.0f});
    GameObject* R = &row.object();
    AddSprite(e, R, "Icon", capacity ? "Icon_Blackgem" : "fx_dust", Anchor::kLeft, {20.0f, 0.0f},
              {96.0f, 96.0f});
    Label& name =
        AddLabel(e, R, "Label_Name", capacity ? T(2905, "Mine capacity") : T(2906, "Mining speed"),
                 Anchor::kTopLeft, {136.0f, 20.0f}, {320.0f, 44.0f}, Label::kHeader);
    name.bold = true;
    name.alignment = TextAlign::kLeft;
    name.wrap = false;
    Label& lv = AddLabel(e, R, capacity ? "Label_MaxLv" : "Label_SpeedLv", "", Anchor::kTopRight,
                         {-20.0f, 20.0f}, {140.0f, 44.0f}, Label::kHeader);
    lv.bold = true;
    lv.alignment = TextAlign::kRight;
    lv.color = ui_palette::kWarning;
    Caption(e, R, "Caption_Now", capacity ? T(2913, "Gems held") : T(2914, "Time per gem"),
            Anchor::kTopLeft, {136.0f, 80.0f}, {300.0f, 36.0f})
        .alignment = TextAlign::kLeft;
    Label& now = AddLabel(e, R, capacity ? "Label_NowMax" : "Label_NowSpeed", "", Anchor::kTopLeft,
                          {136.0f, 116.0f}, {280.0f, 44.0f}, Label::kBody);
    now.bold = true;
    now.alignment = TextAlign::kLeft;
    now.color = ui_palette::kPositive;

    // The click handler outlives this builder, so it captures a plain pointer to the panel and a
    // copy of the flag. Using the member shop inside the lambda would tie it to the builder, which
    // is gone by the time of a click.
    MineUpgradePanel* s = &shop;
    Button& up = ui::AddButton(
        e, R, ui::ButtonName(capacity ? "upgrade_max" : "upgrade_speed"), "", Anchor::kRight,
        {-20.0f, 24.0f}, {220.0f, 104.0f},
        [s, capacity] { capacity ? s->upgrade_max() : s->upgrade_speed(); },
        Panel::Style::kPrimary);
    // The caption takes 8 to 48 of the button's 104 units and the price row 56 to 96.
    Label& cap = AddLabel(e, &up.object(), "Label", T(2009, "Upgrade"), Anchor::kTop, {0.0f, 8.0f},
                          {210.0f, 40.0f}, Label::kBody);
    cap.bold = true;
    cap.color = ui_palette::kPrimaryText;
    // The row keeps icon and price together as one centred block: 36 units for the icon, a gap of
    // 4 and 130 for the number add up to 170.
    Panel& price_row = AddPanel(e, &up.object(), "PriceRow", Panel::Style::kNone, Anchor::kBottom,
                                {0.0f, -8.0f}, {170.0f, 40.0f});
    AddSprite(e, &price_row.object(), "Icon", "Icon_Gold", Anchor::kLeft, {}, {36.0f, 36.0f});
    Label& price =
        AddLabel(e, &price_row.object(), capacity ? "Label_Price_Max" : "Label_Price_Speed", "0",
                 Anchor::kLeft, {40.0f, 0.0f}, {130.0f, 38.0f}, Label::kBody);
    price.bold = true;
    price.wrap = false;
    price.alignment = TextAlign::kLeft;
    price.color = ui_palette::kPrimaryText;

    // Same anchor, offset and size as the upgrade button, so this badge fills exactly its place;
    // move or resize the two together.
    Panel& max = AddPanel(e, R, capacity ? "UI_UPGRADEBTN_MAX_MAX" : "UI_UPGRADEBTN_SPEED_MAX",
                          Panel::Style::kInset, Anchor::kRight, {-20.0f, 24.0f}, {220.0f, 104.0f});
    Label& max_l =
        AddLabel(e, &max.object(), "Label", "MAX", Anchor::kStretch, {}, {}, Label::kHeader);
    max_l.bold = true;
    max_l.color = ui_palette::kWarning;

    // The numbered panel pointers follow the rows, 1 for capacity and 2 for speed.
    if (capacity) {
        shop.Label_MaxLv = &lv;
        shop.Label_NowMax = &now;
        shop.Label_Price_Max = &price;
        shop.UI_UPGRADEBTN_MAX = &up.object();
        shop.UI_UPGRADEBTN_MAX_MAX = &max.object();
        shop.Sprite_Btn_Upgrade_1 = up.object().GetComponent<Panel>();
    } else {
        shop.Label_SpeedLv = &lv;
        shop.Label_NowSpeed = &now;
        shop.Label_Price_Speed = &price;
        shop.UI_UPGRADEBTN_SPEED = &up.object();
        shop.UI_UPGRADEBTN_SPEED_MAX = &max.object();
        shop.Sprite_Btn_Upgrade_2 = up.object().GetComponent<Panel>();
    }
}

void MineBuilder::UpgradePanel(GameObject* panel) {
    // The second row starts 236 units below the first: a row height of 220 plus a gap of 16.
    UpgradeRow(panel, true, kPanelTop);
    UpgradeRow(panel, false, kPanelTop + 236.0f);
}

}  // namespace

// The order matters: both controllers must exist before the builder, which holds references to
// them, and both containers before they can be filled and listed in UI_ALL.
void BuildMineScene(Engine& e) {
    auto& services = e.GetSystem<GameServices>();
    // Content counts only once it is loaded. Otherwise null is passed on, and the upgrade limit of
    // the shop keeps its default.
    const GameContent* content = services.content_loaded ? services.content : nullptr;
    const RecordService* data = e.EnsureService<RecordService>();

    // Made without a parent, so it stands apart from the Mine root, with a negative depth to keep
    // it behind the screen.
    Panel& bg =
        AddPanel(e, nullptr, "Background", Panel::Style::kBackdrop, Anchor::kStretch, {}, {});
    bg.depth = -10;
    GameObject& root = e.CreateObject("Mine");
    Panel& canvas = root.AddComponent<Panel>();
    canvas.anchor = Anchor::kStretch;
    auto& mine = root.AddComponent<MineScreen>();

    Panel& upgrade_panel =
        AddPanel(e, &root, "UI_UPGRADE", Panel::Style::kNone, Anchor::kStretch, {}, {});
    auto& shop = upgrade_panel.object().AddComponent<MineUpgradePanel>();
    if (content != nullptr) shop.MineUpgradeMaxLv = content->settings.MineUpgradeMaxLv;

    // Without a record the miner is drawn as hero 0.
    MineBuilder b{e, &root, mine, shop, content, data != nullptr ? data->gameData.Equiped_Char : 0};
    Panel& mine_panel =
        AddPanel(e, &root, "UI_MINE", Panel::Style::kNone, Anchor::kStretch, {}, {});
    b.TopRow(&root);
    b.Tabs(&root);
    b.MinePanel(&mine_panel.object());
    b.UpgradePanel(&upgrade_panel.object());
    // The position in this list is the tab number that SetTabs compares, so it must match the
    // order of the tab buttons.
    mine.UI_ALL = {&mine_panel.object(), &upgrade_panel.object()};
    // Shown as the screen starts, so a click in the very first frame meets the same screen.
    upgrade_panel.object().SetActive(false);

    BuildLobbyCurrencyBar(e, nullptr, true);
    AddEffectManager(e);

    SoundPlayer& sound = e.GetSystem<SoundPlayer>();
    // The mute setting is applied before any track is started below. Any value but 0 mutes;
    // without a store the player's current state is left alone.
    if (services.store != nullptr) sound.SetMusicMuted(services.store->GetInt("bgmoff") != 0);
    // Starts the track only when nothing or another track is playing, so lobby music that is
    // already running goes on without a restart.
    if (!sound.musicPlaying() || sound.music() != MusicId::kLobby) sound.PlayMusic(MusicId::kLobby);
}

}  // namespace dawnforge
