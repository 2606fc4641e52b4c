/*
 * Builds the whole lobby scene in code: camera, backdrop, the four tabs, the overlays, currency
 * bar, effects and music. BuildLobbyScene creates the root with its LobbyScreen, and a short-lived
 * Builder then adds the panels and stores pointers to them in that screen and in smaller
 * components, which do the work once the scene runs. Some builder steps leave pointers for later
 * ones, so their order matters. Positions in the lists handed over serve as tab, page or option
 * numbers and must match the numbers the buttons send.
 */
#include "lobby/hub/lobby_scene.h"

#include <string>

#include "content/game_content.h"
#include "lobby/currency_bar/lobby_currency_bar.h"
#include "lobby/hub/hero_info_panel.h"
#include "lobby/hub/lobby_event_banner.h"
#include "lobby/hub/lobby_free_gem_offer.h"
#include "lobby/hub/lobby_mine_indicator.h"
#include "lobby/hub/lobby_screen.h"
#include "lobby/quests/quest_panel.h"
#include "lobby/quests/quest_scene.h"
#include "persistence/record_service.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/screen_builder.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/ui_builder.h"
#include "rules/stage_progress.h"
#include "services/effects/effect_manager.h"
#include "services/effects/hero_figure.h"
#include "services/localization/localization.h"
#include "services/mine/mine_manager.h"
#include "services/notices/red_dots.h"
#include "services/session/game_services.h"
#include "services/social/social_manager.h"

namespace dawnforge {

namespace {

using ui::AddButton;
using ui::AddIntButton;
using ui::AddLabel;
using ui::AddPanel;
using ui::AddSprite;
using ui::ButtonName;

// The flag is the wanted visibility: true shows the object and false hides it, so callers pass the
// condition for showing.
void Hide(GameObject& o, bool shown) {
    o.SetActive(shown);
}

// Builds the lobby one panel at a time; each function adds its panel under the one given.
struct Builder : ScreenBuilderBase<LobbyScreen> {
    // Parent of the main panel and the overlays; it also carries components that must not sit on
    // an object that gets hidden.
    GameObject* root;
    LobbyScreen& lobby;
    const GameData* record;  // null when no record is loaded (a bare test scene)
    // Set by HeroStage and handed to the hero panel by HeroTab, so HeroStage has to run first.
    Label* power_value = nullptr;
    // Set by GiftAndVideo; VideoOffer reads it without a null check.
    LobbyFreeGemOffer* video = nullptr;
    // Set by QuestTab; BottomBar hangs the quest button's red dot on it and leaves the dot out
    // while this is null.
    QuestPanel* quest = nullptr;
    const GameContent* content;

    // The tables may be null when the content is not loaded; the captions given beside the text
    // numbers serve as fallbacks.
    Builder(Engine& engine, GameObject* object, LobbyScreen& c, const GameContent* tables,
            const GameData* g)
        : ScreenBuilderBase<LobbyScreen>{engine, object, c, InterfaceTexts(tables)},
          root(object),
          lobby(c),
          record(g),
          content(tables) {}

    // Without a record the figure of hero 0 is used, so a bare scene still has a picture.
    int Hero() const { return record != nullptr ? record->Equiped_Char : 0; }

    // A full-screen panel of one lobby state: a shade and a centred box with a title.
    GameObject* Overlay(const char* name, const std::string& title, float h, GameObject** panel) {
        ui::ModalOptions o;
        o.title = title;
        o.size = {640.0f, h};
        o.offset = {0.0f, 40.0f};
        ui::Modal m = ui::AddModal(e, root, name, o);
        // Overlays start hidden. The caller's pointer receives the shade, the outer object, so
        // switching that one object shows or hides the box as well; the box is returned as the
        // parent for the contents.
        m.shade->SetActive(false);
        *panel = m.shade;
        return m.box;
    }

    // An option row: caption on the left, switch sprite on the right, the whole row a button.
    Sprite* Switch(GameObject* parent, const char* handler, const std::string& caption, float y,
                   void (LobbyScreen::*fn)()) {
        // The button's own caption stays empty because the row needs its text on the left and a
        // switch on the right. The returned sprite is what the lobby keeps to show the option's
        // state; it is created with the off picture whatever the setting is.
        Button& row = Btn(parent, handler, "", Anchor::kTop, {0.0f, y}, {580.0f, 76.0f}, fn,
                          Panel::Style::kInset);
        Label& l = AddLabel(e, &row.object(), "Caption", caption, Anchor::kLeft, {20.0f, 0.0f},
                            {380.0f, 60.0f});
        l.alignment = TextAlign::kLeft;
        return &AddSprite(e, &row.object(), "Switch", "BTN_OFF", Anchor::kRight, {-16.0f, 0.0f},
                          {100.0f, 56.0f});
    }

    // A row of integer buttons for one option, each with the mark that shows the choice.
    void ChoiceRow(GameObject* O, const char* handler, const std::string& caption, float y,
                   std::initializer_list<const char*> names, std::vector<Sprite*>& into) {
        Label& l = AddLabel(e, O, std::string(handler) + "_Caption", caption, Anchor::kTopLeft,
                            {30.0f, y}, {180.0f, 72.0f});
        l.alignment = TextAlign::kLeft;
        int i = 0;
        for (const char* n : names) {
            // The index is both the number the button sends and its column: x is 220, 354 and 488
            // for three choices, and the width of 122 leaves gaps of 12.
            auto& btn =
                Int(O, handler, i, n, Anchor::kTopLeft, {220.0f + 134.0f * i, y}, {122.0f, 72.0f});
            auto& mark = AddSprite(e, &btn.object(), "Mark", "ui_button", Anchor::kBottom, {},
                                   {110.0f, 8.0f});
            mark.preserveAspect = false;
            // Marks are added in button order, so entry i of the list belongs to the button that
            // sends i. The list is only appended to, so one list serves one row.
            into.push_back(&mark);
            ++i;
        }
    }

    void MainPanel();
    void EventBanner(GameObject* home);
    void ChapterBand(GameObject& event_ob, LobbyEventBanner& banner);
    void HeroStage(GameObject* home);
    void Activities(GameObject* home);
    void MineBadge(GameObject* mine_btn);
    void GiftAndVideo(GameObject* home);
    void HomeFoot(GameObject* home);
    void HeroTab(GameObject* normal);
    void HeroStats(GameObject* box, HeroInfoPanel& infor);
    void QuestTab(GameObject* normal);
    void MoreTab(GameObject* normal);
    void BottomBar(GameObject* normal);
    void Options();
    void OptionChoices(GameObject* O);
    void GamesService();
    void Prompts();
    void Credits();
    void CloudCopies();
    void VideoOffer();
};

void Builder::MainPanel() {
    Panel& normal = AddPanel(e, root, "UI_NORMAL", Panel::Style::kNone, Anchor::kStretch, {}, {});
    lobby.UI_NORMAL = &normal.object();
    GameObject* N = &normal.object();
    // Tab 0: home.
    Panel& home =
        AddPanel(e, N, "Tab_Home", Panel::Style::kNone, Anchor::kStretch, {0.0f, 0.0f}, {});
    GameObject* H = &home.object();
    // The order of adding to UI_Invens gives the tab numbers: home 0, hero 1, quests 2, more 3.
    // BottomBar's buttons send the same numbers, so moving one of the tab calls below means
    // changing the bar's table too.
    lobby.UI_Invens.push_back(H);
    EventBanner(H);
    HeroStage(H);
    Activities(H);
    GiftAndVideo(H);
    HomeFoot(H);
    BuildFastQuestBar(e, H, content);
    BuildCheckIn(e, root, H, content);
    // Comes after HeroStage, which creates the power label that this tab's panel takes over.
    HeroTab(N);
    QuestTab(N);
    MoreTab(N);
    // Comes last because it needs the quest panel for the red dot; being added after the tabs, it
    // is also the last child of the main panel.
    BottomBar(N);
}

void Builder::EventBanner(GameObject* home) {
    GameObject& event_ob = e.CreateObject("Lobby_Event", home);
    // The component sits on the parent of both bands, not on either band, because it hides one of
    // them while it shows the other.
    auto& banner = event_ob.AddComponent<LobbyEventBanner>();
    Panel& ev = AddPanel(e, &event_ob, "OB_EVENT", Panel::Style::kInset, Anchor::kTop,
                         {0.0f, 112.0f}, {672.0f, 64.0f});
    ev.color = UiColor::Hex(0xffcc33);
    banner.OB_EVENT = &ev.object();
    Panel& closed =
        AddPanel(e, &ev.object(), "Closed", Panel::Style::kNone, Anchor::kStretch, {}, {});
    // Sends 1 to the banner's object, which opens entry 1 of UI_OPEN, the view with the event
    // text.
    AddIntButton(e, &closed.object(), &event_ob, "totap_open", 1, T(2321, "Event"), Anchor::kCenter,
                 {}, {200.0f, 56.0f}, Panel::Style::kPrimary);
    Panel& opened =
        AddPanel(e, &ev.object(), "Open", Panel::Style::kNone, Anchor::kStretch, {}, {});
    Label& ev_text = AddLabel(e, &opened.object(), "Label_Event", "", Anchor::kStretch,
                              {16.0f, 4.0f}, {}, Label::kSmall + 2);
    ev_text.color = ui_palette::kWarning;
    ev_text.bold = true;
    banner.Label_Event = &ev_text;
    // The order is the meaning of State_Open: 0 is the closed view with the button, 1 the open
    // view with the text. Both fill the same band, and ShowOpen leaves just the matching one
    // active.
    banner.UI_OPEN = {&closed.object(), &opened.object()};
    ChapterBand(event_ob, banner);
}

// With no event running, the same band shows how far the current chapter has come, so the
// space under the currency bar is never empty.
void Builder::ChapterBand(GameObject& event_ob, LobbyEventBanner& banner) {
    // With no record the progress is worked out from a cleared stage of 0. The band is filled in
    // once, here, and is not updated while the lobby stays open.
    const ChapterProgress at = Chapter_Progress(record != nullptr ? record->ClearStage : 0);
    Panel& progress = AddPanel(e, &event_ob, "OB_PROGRESS", Panel::Style::kInset, Anchor::kTop,
                               {0.0f, 112.0f}, {672.0f, 64.0f});
    progress.radius = 32.0f;
    // Uses the same place and size as OB_EVENT. The banner always sets the two to opposite states,
    // so they never overlap on screen once it has started.
    banner.OB_NO_EVENT = &progress.object();
    AddSprite(e, &progress.object(), "Icon", "flag", Anchor::kLeft, {12.0f, 0.0f}, {44.0f, 44.0f});
    Label& chapter = AddLabel(e, &progress.object(), "Label_Chapter",
                              T(2055, "Chapter") + " " + std::to_string(at.chapter), Anchor::kLeft,
                              {64.0f, 0.0f}, {200.0f, 52.0f}, Label::kBody);
    chapter.bold = true;
    chapter.alignment = TextAlign::kLeft;
    Panel& track = AddPanel(e, &progress.object(), "Track", Panel::Style::kSolid, Anchor::kLeft,
                            {272.0f, 0.0f}, {280.0f, 16.0f});
    track.color = UiColor::Hex(0x070914, 0.7f);
    track.radius = 8.0f;
    // Ten stages fill the track: 28 units each make 280, the track's width, so 3 cleared stages
    // give a bar of 84. At 0 no fill is created, which avoids a rounded panel of zero width.
    if (at.cleared > 0) {
        Panel& fill = AddPanel(e, &track.object(), "Fill", Panel::Style::kSolid, Anchor::kLeft,
                               {0.0f, 0.0f}, {28.0f * static_cast<float>(at.cleared), 16.0f});
        fill.color = ui_palette::kGold;
        fill.radius = 8.0f;
    }
    Label& count =
        AddLabel(e, &progress.object(), "Label_Count", std::to_string(at.cleared) + " / 10",
                 Anchor::kRight, {-20.0f, 0.0f}, {96.0f, 52.0f}, Label::kBody);
    count.color = ui_palette::kGold;
    count.alignment = TextAlign::kRight;
}

// The hero on a pedestal, with the power line.
void Builder::HeroStage(GameObject* home) {
    Panel& stage = AddPanel(e, home, "HeroStage", Panel::Style::kNone, Anchor::kTop, {0.0f, 248.0f},
                            {400.0f, 520.0f});
    // The click handler captures this plain pointer and not the builder, which is a local of
    // BuildLobbyScene and is gone by the time anyone taps. The screen component lives on the
    // scene's root.
    LobbyScreen* l = &lobby;
    // The whole figure is a button without a frame; tapping it opens tab 1, the hero information.
    Button& hero = AddButton(
        e, &stage.object(), ButtonName("toinforactive"), "", Anchor::kTop, {0.0f, 0.0f},
        {380.0f, 400.0f}, [l] { l->tobtn_inven(1); }, Panel::Style::kNone);
    // The chosen hero, in his own look.
    Sprite& figure =
        AddSprite(e, &hero.object(), "Hero", HeroFigureName(Hero()), Anchor::kStretch, {}, {});
    // The component is given the sprite it works on; the picture chosen above is the one for the
    // hero equipped when the scene is built.
    figure.object().AddComponent<HeroFigure>().Figure = &figure;
    Label& id = AddLabel(e, &stage.object(), "Label_ID", "", Anchor::kBottom, {0.0f, -24.0f},
                         {400.0f, 40.0f}, Label::kSmall);
    id.color = ui_palette::kTextSecondary;
    lobby.Label_ID = &id;
    Panel& power = AddPanel(e, home, "PowerLine", Panel::Style::kPanel, Anchor::kTop,
                            {0.0f, 778.0f}, {420.0f, 72.0f});
    power.radius = 36.0f;
    Label& power_title = AddLabel(e, &power.object(), "Title", T(714, "Total Power"), Anchor::kLeft,
                                  {24.0f, 0.0f}, {190.0f, 56.0f}, Label::kSmall);
    power_title.color = ui_palette::kTextSecondary;
    power_title.alignment = TextAlign::kLeft;
    // Kept for HeroTab, which hands it to the hero panel. The panel lives on another tab but
    // writes this line on the home tab; until then it reads 0.
    power_value = &AddLabel(e, &power.object(), "Label_Power", "0", Anchor::kRight, {-24.0f, 0.0f},
                            {200.0f, 56.0f}, Label::kHeader);
    power_value->bold = true;
    power_value->color = ui_palette::kGold;
    power_value->alignment = TextAlign::kRight;
}

// Activities down both sides; screens not built yet keep their place but stay hidden.
void Builder::Activities(GameObject* home) {
    struct Activity {
        const char* handler;
        const char* scene;
        int text;
        const char* fallback;
        const char* icon;
        void (LobbyScreen::*fn)();
    };
    // Each entry ties a button to the scene it leads to; the scene name is used here only to ask
    // whether that scene exists.
    static const Activity kLeft[] = {
        {"toweapon", "5_Weapon", 2014, "Weapons", "WS011", &LobbyScreen::toweapon},
        {"tochar", "6_Character", 2019, "Heroes", "C1", &LobbyScreen::tochar},
        {"toarti", "12_Artifact", 2015, "Artifacts", "AR3", &LobbyScreen::toarti},
        {"tobook", "13_Book", 2020, "Collection", "cs_3", &LobbyScreen::tobook},
    };
    static const Activity kRight[] = {
        {"tomine", "10_Mine", 2018, "Mine", "Icon_Blackgem", &LobbyScreen::tomine},
        {"toitemshop", "4_Shop", 2016, "Shop", "potion", &LobbyScreen::toitemshop},
    };
    auto activity = [&](const Activity& a, Anchor anchor, float x, float y) {
        Button& btn = Btn(home, a.handler, "", anchor, {x, y}, {112.0f, 124.0f}, a.fn);
        AddSprite(e, &btn.object(), "Icon", a.icon, Anchor::kTop, {0.0f, 8.0f}, {72.0f, 72.0f});
        Label& l = AddLabel(e, &btn.object(), "Label", T(a.text, a.fallback), Anchor::kBottom,
                            {0.0f, -6.0f}, {108.0f, 34.0f}, Label::kSmall - 2);
        l.wrap = false;
        // The button is created even when its scene is missing, so the fixed rows do not shift and
        // the lookups by name below do not depend on which scenes exist.
        Hide(btn.object(), e.HasScene(a.scene));
    };
    // Rows are 136 apart, a button's height of 124 plus a gap of 12, so the left column stands at
    // y 200, 336, 472 and 608.
    for (int i = 0; i < 4; ++i) activity(kLeft[i], Anchor::kTopLeft, 24.0f, 200.0f + 136.0f * i);
    for (int i = 0; i < 2; ++i) {
        // The right column takes y 200 and 336. GiftAndVideo places its two buttons at 472 and
        // 608, the next two steps of the same column, so a third entry here would cover the gift.
        activity(kRight[i], Anchor::kTopRight, -24.0f, 200.0f + 136.0f * i);
    }
    // The button is looked up by its name among the children of the home tab; if it is not found,
    // the badge is left out.
    if (GameObject* mine_btn = home->transform().Find("tomine")) MineBadge(mine_btn);
    // The weapon button's notice: an upgrade is affordable or a better item is owned.
    if (GameObject* weapon_btn = home->transform().Find("toweapon")) {
        // The component sits on the root and only points to the dot, so switching the dot off does
        // not switch off the object that decides about it.
        auto& red = root->AddComponent<UpgradeRedDots>();
        red.OB_REDON_TAP_BOT_BTNS = &AddSprite(e, weapon_btn, "RedDot", "red_dot",
                                               Anchor::kTopRight, {6.0f, -6.0f}, {22.0f, 22.0f})
                                         .object();
        root->AddComponent<RedDotSceneMark>();
    }
}

// While the mine works, the gems waiting in it, on the mine's button.
void Builder::MineBadge(GameObject* mine_btn) {
    Panel& badge = AddPanel(e, mine_btn, "BTN_WORKING", Panel::Style::kSolid, Anchor::kTopLeft,
                            {-10.0f, -10.0f}, {76.0f, 36.0f});
    badge.color = UiColor::Hex(0x1d2247, 0.95f);
    badge.radius = 18.0f;
    // Raises the badge above the button it overlaps at the corner.
    badge.depth = 3;
    Label& n =
        AddLabel(e, &badge.object(), "Label_NowNum", "+0", Anchor::kStretch, {}, {}, Label::kSmall);
    n.bold = true;
    n.wrap = false;
    n.color = ui_palette::kGem;
    // Placed on the root because the indicator hides and shows the badge: on the badge itself it
    // would be switching off its own object.
    auto& indicator = root->AddComponent<LobbyMineIndicator>();
    indicator.BTN_WORKING = &badge.object();
    indicator.Label_NowNum = &n;
    // The manager is looked up on each call instead of being captured, so one that appears after
    // the lobby was built is noticed, and one that is gone counts as not working.
    indicator.Mine_Active = [] {
        return MineManager::Instance != nullptr && MineManager::Instance->Mine_Active;
    };
    indicator.GetGem = [] {
        return MineManager::Instance != nullptr ? MineManager::Instance->GetGem : 0;
    };
    // Hidden until the indicator's first check, so the placeholder +0 does not appear while the
    // mine is idle.
    badge.object().SetActive(false);
}

// The VIP gift and its taken look, and free gems for a video.
void Builder::GiftAndVideo(GameObject* home) {
    Button& vip = Btn(home, "toget_vip", "", Anchor::kTopRight, {-24.0f, 472.0f}, {112.0f, 124.0f},
                      &LobbyScreen::toget_vip, Panel::Style::kPrimary);
    AddSprite(e, &vip.object(), "Icon", "Icon_Gem", Anchor::kTop, {0.0f, 8.0f}, {72.0f, 72.0f});
    Label& vip_l = AddLabel(e, &vip.object(), "Label", T(2318, "Gift"), Anchor::kBottom,
                            {0.0f, -6.0f}, {108.0f, 34.0f}, Label::kSmall - 2);
    vip_l.color = ui_palette::kPrimaryText;
    vip_l.bold = true;
    AddSprite(e, &vip.object(), "RedDot", "red_dot", Anchor::kTopRight, {6.0f, -6.0f},
              {22.0f, 22.0f});
    Panel& vip_taken = AddPanel(e, home, "VIP_Taken", Panel::Style::kNone, Anchor::kTopRight,
                                {-24.0f, 472.0f}, {112.0f, 124.0f});
    // Entry 0 is the gift that can be taken, entry 1 the look once it is taken. Both have the same
    // place and size, so swapping them does not move the column.
    lobby.BTN_VIP = {&vip.object(), &vip_taken.object()};

    // Must exist before VideoOffer runs, since that overlay reads the gem amount from it. It sits
    // on the root because it hides its own button.
    video = &root->AddComponent<LobbyFreeGemOffer>();
    IntMessageButton& free =
        Int(home, "Btn_Lobby_", 12, "", Anchor::kTopRight, {-24.0f, 608.0f}, {112.0f, 124.0f});
    AddSprite(e, &free.object(), "Icon", "Icon_Gem", Anchor::kTop, {0.0f, 8.0f}, {60.0f, 60.0f});
    // The text is only a placeholder; the offer's Start writes the amount from GiveGem over it.
    Label& free_l = AddLabel(e, &free.object(), "Label_Gem", "+20", Anchor::kBottom, {0.0f, -6.0f},
                             {108.0f, 40.0f}, Label::kBody);
    free_l.bold = true;
    free_l.color = ui_palette::kGem;
    video->FREEGOLDOB = &free.object();
    video->Label_Gem = &free_l;
}

// Settings and the games service, small buttons under the bar; the best stage; play.
void Builder::HomeFoot(GameObject* home) {
    // Several buttons share the handler Btn_Lobby_ and differ by number. The settings button on
    // the More tab sends 1 as well, so the two act alike.
    auto& settings = Int(home, "Btn_Lobby_", 1, T(2004, "Settings"), Anchor::kBottomLeft,
                         {24.0f, -176.0f}, {152.0f, 88.0f});
    auto& ranks = Int(home, "Btn_Lobby_", 2, T(2072, "Ranks"), Anchor::kBottomRight,
                      {-24.0f, -176.0f}, {152.0f, 88.0f});
    // Buttons that lead to the games service are gathered in one list, here and in MoreTab, so the
    // screen can treat them as a group. A new button of that kind belongs in it too.
    lobby.Social_Buttons.push_back(&ranks.object());
    for (GameObject* o : {&settings.object(), &ranks.object()}) {
        // Two words of caption need a smaller font in these narrow buttons; the check covers a
        // button without a caption label.
        if (Label* cap = ui::CaptionOf(*o)) cap->fontSize = Label::kSmall - 2;
    }
    // How far the player has come, under the power line.
    Label& best = AddLabel(e, home, "Label_Best", "", Anchor::kTop, {0.0f, 860.0f}, {420.0f, 40.0f},
                           Label::kBody);
    best.color = ui_palette::kTextSecondary;
    if (record != nullptr) {
        // Shows the stage after the last cleared one: ClearStage 0 reads as stage 1 and 12 as
        // stage 13. Without a record the label stays empty.
        best.SetText(T(58, "Stage") + " " + std::to_string(record->ClearStage + 1));
    }
    Button& play = Btn(home, "toplay", T(2319, "PLAY"), Anchor::kBottom, {0.0f, -160.0f},
                       {348.0f, 120.0f}, &LobbyScreen::toplay, Panel::Style::kPrimary);
    if (Label* cap = ui::CaptionOf(play.object())) cap->fontSize = Label::kTitle + 8;
}

// Tab 1: hero information.
void Builder::HeroTab(GameObject* normal) {
    Panel& info = AddPanel(e, normal, "Tab_Hero", Panel::Style::kNone, Anchor::kStretch, {}, {});
    lobby.UI_Invens.push_back(&info.object());
    // The component sits on the tab's object, which is also the target of the two page buttons
    // below.
    auto& infor = info.object().AddComponent<HeroInfoPanel>();
    lobby.Infor_Script = &infor;
    // HeroStage created this label; it is null if HeroStage has not run.
    infor.Label_Power = power_value;
    Panel& info_box = AddPanel(e, &info.object(), "Box", Panel::Style::kPanel, Anchor::kTop,
                               {0.0f, 120.0f}, {672.0f, 880.0f});
    AddSprite(e, &info_box.object(), "Hero", HeroFigureName(Hero()), Anchor::kTopLeft,
              {16.0f, 16.0f}, {160.0f, 160.0f});
    Label& info_title = AddLabel(e, &info_box.object(), "Title", T(211, "Hero"), Anchor::kTopLeft,
                                 {196.0f, 24.0f}, {440.0f, 56.0f}, Label::kTitle);
    info_title.bold = true;
    info_title.alignment = TextAlign::kLeft;
    const std::string page_names[2] = {T(2320, "Stats"), T(2015, "Artifacts")};
    for (int i = 0; i < 2; ++i) {
        // The number sent is the page: 0 for the values, 1 for the artifacts. It has to match the
        // order of UI_Tabs set in HeroStats and of the tints in Sprite_Tabs.
        auto& t =
            AddIntButton(e, &info_box.object(), &info.object(), "totab_infor", i, page_names[i],
                         Anchor::kTopLeft, {196.0f + 212.0f * i, 96.0f}, {200.0f, 72.0f});
        auto& tint = AddSprite(e, &t.object(), "Tab", "ui_button", Anchor::kBottom, {0.0f, 0.0f},
                               {200.0f, 6.0f});
        tint.preserveAspect = false;
        infor.Sprite_Tabs.push_back(&tint);
    }
    HeroStats(&info_box.object(), infor);
}

// The hero tab's two pages: all values, and the equipped artifacts with their bonuses.
void Builder::HeroStats(GameObject* box, HeroInfoPanel& infor) {
    Panel& stats = AddPanel(e, box, "Page_Stats", Panel::Style::kInset, Anchor::kTop,
                            {0.0f, 196.0f}, {632.0f, 660.0f});
    // Ten rows match the size of Label_Detail. They are 64 apart, so the last starts at 592 and
    // ends at 648, inside the page's height of 660; another row would not fit.
    for (int i = 0; i < 10; ++i) {
        // Row 0 holds the power value, hence the larger font.
        Label& l = AddLabel(e, &stats.object(), "Label_Detail_" + std::to_string(i), "",
                            Anchor::kTopLeft, {24.0f, 16.0f + 64.0f * i}, {584.0f, 56.0f},
                            i == 0 ? Label::kHeader : Label::kBody);
        l.alignment = TextAlign::kLeft;
        infor.Label_Detail[static_cast<size_t>(i)] = &l;
    }
    Panel& artis = AddPanel(e, box, "Page_Artifacts", Panel::Style::kInset, Anchor::kTop,
                            {0.0f, 196.0f}, {632.0f, 660.0f});
    // Slots stand at x 56, 252 and 448, so the last ends at 576 and the three are centred in the
    // page's width of 632.
    for (int i = 0; i < 3; ++i) {
        // Each worn slot opens the artifact screen.
        Button& slot = Btn(&artis.object(), "", "", Anchor::kTopLeft, {56.0f + 196.0f * i, 32.0f},
                           {128.0f, 128.0f}, &LobbyScreen::toarti, Panel::Style::kPanel);
        // All three slots call the same method and the index appears only in the name, which keeps
        // the siblings apart when looked up by name.
        slot.object().SetName(ui::ButtonName("toarti", i));
        infor.Sprite_Artifact[static_cast<size_t>(i)] =
            &AddSprite(e, &slot.object(), "Icon", "AR0", Anchor::kCenter, {}, {96.0f, 96.0f});
        // The offset of 36 moves the label below the slot's lower edge: the slot ends at 160 and
        // the label takes 164 to 196, clear of the bonus rows that begin at 240.
        infor.Label_Artifact[static_cast<size_t>(i)] =
            &AddLabel(e, &slot.object(), "Level", "", Anchor::kBottom, {0.0f, 36.0f},
                      {128.0f, 32.0f}, Label::kSmall);
    }
    for (int i = 0; i < 3; ++i) {
        Label& l = AddLabel(e, &artis.object(), "Label_Etc_" + std::to_string(i), "",
                            Anchor::kTopLeft, {24.0f, 240.0f + 64.0f * i}, {584.0f, 56.0f});
        l.alignment = TextAlign::kLeft;
        infor.Label_Etc[static_cast<size_t>(i)] = &l;
    }
    // Same order as the page buttons in HeroTab. Both pages have the same place and size, so one
    // is to be shown at a time.
    infor.UI_Tabs = {&stats.object(), &artis.object()};
}

// Tab 2: quests, with their sub-tabs. The quest lists come with the quest screen; until then
// the tab keeps its place in the list and its button stays hidden.
void Builder::QuestTab(GameObject* normal) {
    Panel& quests = AddPanel(e, normal, "Tab_Quest", Panel::Style::kNone, Anchor::kStretch, {}, {});
    lobby.UI_Invens.push_back(&quests.object());
    // The address is kept for BottomBar; the panel belongs to the scene, not to the builder.
    quest = &BuildQuestTab(e, root, &quests.object(), lobby, content);
}

// Tab 3: more — games service, cloud copies, settings, credits, links.
void Builder::MoreTab(GameObject* normal) {
    Panel& more = AddPanel(e, normal, "Tab_More", Panel::Style::kNone, Anchor::kStretch, {}, {});
    lobby.UI_Invens.push_back(&more.object());
    Panel& more_box = AddPanel(e, &more.object(), "Box", Panel::Style::kPanel, Anchor::kTop,
                               {0.0f, 140.0f}, {640.0f, 820.0f});
    GameObject* M = &more_box.object();
    lobby.MORE_BOX = &more_box;
    const Vec2 size{560.0f, 96.0f};
    // The three games-service buttons are created right in the loop's list and then added to the
    // shared group. Their y values continue through the buttons below in steps of 112, a height of
    // 96 plus a gap of 16, and the seventh ends at 808 in a box of 820.
    for (auto* b : {&Btn(M, "toleader", T(2072, "Leaderboard"), Anchor::kTop, {0.0f, 40.0f}, size,
                         &LobbyScreen::toleader),
                    &Btn(M, "toachieve", T(2073, "Achievements"), Anchor::kTop, {0.0f, 152.0f},
                         size, &LobbyScreen::toachieve),
                    &Btn(M, "tosave_inven", T(2074, "Cloud Save"), Anchor::kTop, {0.0f, 264.0f},
                         size, &LobbyScreen::tosave_inven)}) {
        lobby.Social_Buttons.push_back(&b->object());
    }
    Int(M, "Btn_Lobby_", 1, T(2004, "Settings"), Anchor::kTop, {0.0f, 376.0f}, size);
    Btn(M, "tocredit", T(2304, "Credits"), Anchor::kTop, {0.0f, 488.0f}, size,
        &LobbyScreen::tocredit);
    // Kept, like the video channel button below, so the screen can reach it later; the other plain
    // buttons here need no pointer.
    lobby.BTN_MOREGAMES = &Btn(M, "tomoregames", T(2211, "More games"), Anchor::kTop,
                               {0.0f, 600.0f}, size, &LobbyScreen::tomoregames)
                               .object();
    lobby.BTN_YOUTUBE = &Btn(M, "toyoutube", T(2325, "Video channel"), Anchor::kTop, {0.0f, 712.0f},
                             size, &LobbyScreen::toyoutube)
                             .object();
}

void Builder::BottomBar(GameObject* normal) {
    Panel& bar = AddPanel(e, normal, "BottomBar", Panel::Style::kSolid, Anchor::kBottom, {},
                          {kCanvasWidth, 128.0f});
    bar.color = UiColor::Hex(0x10132b, 0.95f);
    struct Tab {
        int text;
        const char* fallback;
        const char* icon;
        bool shown;
    };
    static const Tab kTabs[] = {{2025, "Lobby", "flag", true},
                                {211, "Hero", "C1", true},
                                {2017, "Quests", "cs_1", true},
                                {2324, "More", "Icon_Ruby", true}};
    int shown_tabs = 0;
    for (const Tab& t : kTabs) shown_tabs += t.shown ? 1 : 0;
    // Shares the canvas width among the shown tabs after taking off 24 at either side and a gap of
    // 12 between neighbours. Four tabs leave the width minus 48 and 36, divided by 4. At least one
    // tab must be shown, or this divides by zero.
    const float w = (kCanvasWidth - 48.0f - 12.0f * (shown_tabs - 1)) / shown_tabs;
    int slot = 0;
    // Two counters run here: i is the tab's number, sent by the button, and slot is its place in
    // the bar. With tab 1 hidden, tab 2 would move to slot 1 and still send 2.
    for (int i = 0; i < 4; ++i) {
        auto& t = Int(&bar.object(), "tobtn_inven", i, "", Anchor::kLeft,
                      {24.0f + (w + 12.0f) * slot, 0.0f}, {w, 104.0f}, Panel::Style::kNone);
        AddSprite(e, &t.object(), "Icon", kTabs[i].icon, Anchor::kTop, {0.0f, 4.0f},
                  {56.0f, 56.0f});
        Label& l = AddLabel(e, &t.object(), "Label", T(kTabs[i].text, kTabs[i].fallback),
                            Anchor::kBottom, {0.0f, -4.0f}, {w, 36.0f}, Label::kSmall);
        l.wrap = false;
        auto& mark = AddSprite(e, &t.object(), "Tab", "ui_button", Anchor::kBottom, {0.0f, 8.0f},
                               {w - 24.0f, 6.0f});
        mark.preserveAspect = false;
        // Hidden tabs get a mark too, so the index in this list stays equal to the tab number.
        lobby.Sprite_Tap_Inven.push_back(&mark);
        // Only the quest button carries this dot. The quest panel gets a pointer to it and can
        // have further icons in the same list.
        if (i == 2 && quest != nullptr) {
            quest->Red_Icon.push_back(&AddSprite(e, &t.object(), "RedDot", "red_dot",
                                                 Anchor::kTopRight, {-12.0f, 2.0f}, {22.0f, 22.0f})
                                           .object());
        }
        Hide(t.object(), kTabs[i].shown);
        if (kTabs[i].shown) ++slot;
    }
}

void Builder::Options() {
    // The box height is tight: the rows run from the top down to the controls line, which ends at
    // 936, and the upper row of bottom buttons begins at 1160 - 136 - 88 = 936. Another row needs
    // a taller box.
    GameObject* O = Overlay("UI_OPTION", T(2004, "Settings"), 1160.0f, &lobby.UI_OPTION);
    lobby.SPRITE_BGM = Switch(O, "BTN_BGM", T(2005, "Music"), 96.0f, &LobbyScreen::BTN_BGM);
    lobby.SPRITE_EFFECT =
        Switch(O, "BTN_EFFECT", T(2006, "Sound Effects"), 180.0f, &LobbyScreen::BTN_EFFECT);
    lobby.SPRITE_ITEMFAST =
        Switch(O, "BTN_ITEMFAST", T(2300, "Fast draw reveal"), 264.0f, &LobbyScreen::BTN_ITEMFAST);
    lobby.SPRITE_BANNER =
        Switch(O, "BTN_BANNER", T(2301, "Banner"), 348.0f, &LobbyScreen::BTN_BANNER);
    lobby.SPRITE_WIDECAM =
        Switch(O, "BTN_WIDECAM", T(2302, "Wide camera"), 432.0f, &LobbyScreen::BTN_WIDECAM);
    OptionChoices(O);
    AddLabel(e, O, "Label_Controls", T(3168, "F1: show the controls"), Anchor::kTopLeft,
             {30.0f, 906.0f}, {660.0f, 30.0f}, Label::kSmall);
    // Shown while signed in to the games service.
    lobby.BTN_SIGNOUT = &Btn(O, "tosignout", T(2849, "Sign out"), Anchor::kBottomLeft,
                             {40.0f, -136.0f}, {260.0f, 88.0f}, &LobbyScreen::tosignout)
                             .object();
    lobby.BTN_SIGNOUT_ALL =
        &Btn(O, "tosignout_all", T(2850, "Sign out everywhere"), Anchor::kBottomRight,
             {-40.0f, -136.0f}, {260.0f, 88.0f}, &LobbyScreen::tosignout_all)
             .object();
    Btn(O, "tocredit", T(2304, "Credits"), Anchor::kBottomLeft, {40.0f, -32.0f}, {260.0f, 88.0f},
        &LobbyScreen::tocredit);
    Btn(O, "tox", T(2214, "Close"), Anchor::kBottomRight, {-40.0f, -32.0f}, {260.0f, 88.0f},
        &LobbyScreen::tox, Panel::Style::kPrimary);
}

// Camera, frame rate and language: each language button names its language in its font.
void Builder::OptionChoices(GameObject* O) {
    // The buttons send their position, not the value printed on them: the middle camera choice
    // sends 1, and 30 frames per second sends 1 as well. Reordering the names changes what a
    // number stands for.
    ChoiceRow(O, "BTN_CAM", T(2078, "Camera"), 520.0f, {"1.0", "1.2", "1.5"}, lobby.SPRITE_CAM);
    ChoiceRow(O, "BTN_FPS", T(2303, "Frame rate"), 608.0f, {"60", "30", "15"}, lobby.SPRITE_FPS);
    Label& lang_l = AddLabel(e, O, "Language_Caption", T(2007, "Language"), Anchor::kTopLeft,
                             {30.0f, 692.0f}, {300.0f, 48.0f});
    lang_l.alignment = TextAlign::kLeft;
    // The position is the language number the button sends and also the column for its font, so
    // the order must follow the game's language order. The names are not translated, so players
    // can find their own language whatever is set.
    static constexpr const char* kLanguages[kLanguageCount] = {
        "English",  "한국어",  "日本語",  "简体中文",  "繁體中文",
        "Français", "Español", "Deutsch", "Português", "Русский"};
    for (int i = 0; i < kLanguageCount; ++i) {
        // Five columns in two rows: for i = 7 the column is 2 and the row 1, which gives x 266 and
        // y 832.
        auto& btn = Int(O, "BTN_LANGUAGE", i, kLanguages[i], Anchor::kTopLeft,
                        {30.0f + 118.0f * (i % 5), 748.0f + 84.0f * (i / 5)}, {108.0f, 72.0f});
        if (Label* cap = ui::CaptionOf(btn.object())) {
            cap->fontSize = Label::kSmall - 2;
            // Sets the font by the language of the button and not by the current one, because the
            // captions use different scripts.
            cap->font = FontOnlyColumn(i);
        }
        auto& mark =
            AddSprite(e, &btn.object(), "Mark", "ui_button", Anchor::kBottom, {}, {96.0f, 8.0f});
        mark.preserveAspect = false;
        lobby.Sprite_Lanaguge_Green.push_back(&mark);
    }
}

// The games-service panel: who is signed in, sign-in, the service's two screens (its
// GamesScreenButtons buttons) and the cloud menu.
void Builder::GamesService() {
    GameObject* O = Overlay("UI_GPC", T(2072, "Leaderboard"), 720.0f, &lobby.UI_GPC);
    // Created empty, like the saved time below; the screen fills both in through the pointers.
    lobby.Label_GPC_NAME =
        &AddLabel(e, O, "Label_GPC_NAME", "", Anchor::kTop, {0.0f, 88.0f}, {560.0f, 44.0f});
    Label& saved = AddLabel(e, O, "Label_SavedTime", "", Anchor::kTop, {0.0f, 136.0f},
                            {560.0f, 40.0f}, Label::kSmall);
    saved.color = ui_palette::kTextSecondary;
    lobby.Label_SavedTime = &saved;
    const Vec2 size{520.0f, 96.0f};
    lobby.BTN_LOGIN = &Btn(O, "tologin", T(2071, "Sign in"), Anchor::kTop, {0.0f, 190.0f}, size,
                           &LobbyScreen::tologin, Panel::Style::kPrimary)
                           .object();
    // These two screens are opened by a component of their own, not by LobbyScreen, so the buttons
    // are made with AddButton and a lambda on that component. The component sits on the buttons'
    // parent object.
    GameObject& world = e.CreateObject("WORLDSCORE", O);
    GamesScreenButtons* ws = &world.AddComponent<GamesScreenButtons>();
    ui::AddButton(
        e, &world, ButtonName("showleaderboard"), T(2072, "Leaderboard"), Anchor::kTop,
        {0.0f, 300.0f}, size, [ws] { ws->showleaderboard(); }, Panel::Style::kSecondary);
    ui::AddButton(
        e, &world, ButtonName("ShowAchieve"), T(2073, "Achievements"), Anchor::kTop, {0.0f, 410.0f},
        size, [ws] { ws->ShowAchieve(); }, Panel::Style::kSecondary);
    Btn(O, "tosave_inven", T(2074, "Cloud Save"), Anchor::kTop, {0.0f, 520.0f}, size,
        &LobbyScreen::tosave_inven);
    Btn(O, "tox", T(2214, "Close"), Anchor::kBottom, {0.0f, -24.0f}, {260.0f, 80.0f},
        &LobbyScreen::tox, Panel::Style::kPrimary);
}

// The review and quit prompts.
void Builder::Prompts() {
    // The variable O is used again for the second prompt; buttons go to whichever box it holds at
    // that moment, so keep each group after its Overlay call.
    GameObject* O = Overlay("UI_REVIEW", T(2305, "Enjoying the game?"), 460.0f, &lobby.UI_REVIEW);
    AddLabel(e, O, "Text", T(2306, "A short review helps other players find us."), Anchor::kTop,
             {0.0f, 100.0f}, {560.0f, 120.0f});
    Btn(O, "toreview", T(2307, "Rate"), Anchor::kBottomRight, {-40.0f, -32.0f}, {260.0f, 96.0f},
        &LobbyScreen::toreview, Panel::Style::kPrimary);
    // Declining has its own handler, unlike the quit prompt, whose cancel button uses the common
    // tox.
    Btn(O, "tox_review", T(2308, "Not now"), Anchor::kBottomLeft, {40.0f, -32.0f}, {260.0f, 96.0f},
        &LobbyScreen::tox_review);

    O = Overlay("UI_EXIT", T(2052, "Quit the game?"), 380.0f, &lobby.UI_EXIT);
    Btn(O, "toexit", T(2209, "Quit"), Anchor::kBottomRight, {-40.0f, -40.0f}, {260.0f, 96.0f},
        &LobbyScreen::toexit);
    Btn(O, "tox", T(2210, "Cancel"), Anchor::kBottomLeft, {40.0f, -40.0f}, {260.0f, 96.0f},
        &LobbyScreen::tox, Panel::Style::kPrimary);
}

void Builder::Credits() {
    GameObject* O = Overlay("UI_CREDIT", T(2304, "Credits"), 760.0f, &lobby.UI_CREDIT);
    // A fixed picture, not the equipped hero as on the home and hero tabs.
    AddSprite(e, O, "Hero", "hero_1", Anchor::kTop, {0.0f, 96.0f}, {200.0f, 210.0f});
    Label& game_name = AddLabel(e, O, "Label_Game", "Dawnforge", Anchor::kTop, {0.0f, 330.0f},
                                {560.0f, 72.0f}, Label::kTitle + 12);
    game_name.bold = true;
    game_name.outline = true;
    game_name.color = ui_palette::kGold;
    AddLabel(e, O, "Text", T(2323, "Made by the Dawnforge team"), Anchor::kTop, {0.0f, 420.0f},
             {560.0f, 48.0f}, Label::kBody);
    Label& thanks = AddLabel(e, O, "Label_Thanks", T(2322, "Thank you for playing!"), Anchor::kTop,
                             {0.0f, 480.0f}, {560.0f, 48.0f}, Label::kBody);
    thanks.color = ui_palette::kTextSecondary;
    Btn(O, "tox", T(2214, "Close"), Anchor::kBottom, {0.0f, -32.0f}, {260.0f, 88.0f},
        &LobbyScreen::tox, Panel::Style::kPrimary);
}

// Cloud copies: menu, confirmations, progress.
void Builder::CloudCopies() {
    GameObject* O = Overlay("UI_SAVE_INVEN", T(2074, "Cloud Save"), 600.0f, &lobby.UI_SAVE_INVEN);
    Label& when = AddLabel(e, O, "Label_CloudTime", "", Anchor::kTop, {0.0f, 92.0f},
                           {560.0f, 44.0f}, Label::kSmall);
    when.color = ui_palette::kTextSecondary;
    lobby.Label_CloudTime = &when;
    // These two have other handlers than the confirm buttons below: to_s_save and to_s_load belong
    // to the menu, tosave and toload to the confirmations, where one copy replaces the other.
    Btn(O, "to_s_save", T(2074, "Cloud Save"), Anchor::kTop, {0.0f, 150.0f}, {520.0f, 96.0f},
        &LobbyScreen::to_s_save);
    Btn(O, "to_s_load", T(2075, "Cloud Load"), Anchor::kTop, {0.0f, 262.0f}, {520.0f, 96.0f},
        &LobbyScreen::to_s_load);
    Btn(O, "tox", T(2214, "Close"), Anchor::kBottom, {0.0f, -32.0f}, {260.0f, 88.0f},
        &LobbyScreen::tox, Panel::Style::kPrimary);
    // What differs between the two confirmations. The last member is the address of the screen's
    // pointer, which Overlay fills in.
    struct Confirm {
        const char* panel;
        int title;
        const char* title_fallback;
        int text;
        const char* text_fallback;
        const char* handler;
        void (LobbyScreen::*fn)();
        GameObject** into;
    };
    // Not static, unlike the tables of activities and tabs: it holds addresses inside this
    // particular lobby, which would be stale when the scene is built again.
    const Confirm confirms[] = {
        {"UI_SAVE", 2074, "Cloud Save", 2309, "Replace the cloud copy with this device's progress?",
         "tosave", &LobbyScreen::tosave, &lobby.UI_SAVE},
        {"UI_LOAD", 2075, "Cloud Load", 2310, "Replace this device's progress with the cloud copy?",
         "toload", &LobbyScreen::toload, &lobby.UI_LOAD},
    };
    for (const Confirm& c : confirms) {
        O = Overlay(c.panel, T(c.title, c.title_fallback), 520.0f, c.into);
        AddLabel(e, O, "Text", T(c.text, c.text_fallback), Anchor::kTop, {0.0f, 96.0f},
                 {560.0f, 120.0f});
        // The row is recognised by the address of its target pointer, so only the upload
        // confirmation gets the warning.
        if (c.into == &lobby.UI_SAVE) {
            Label& note = AddLabel(e, O, "OB_SILENT_REFUSED",
                                   T(2844,
                                     "An automatic upload was skipped: the cloud copy has more "
                                     "play time. Saving now replaces it."),
                                   Anchor::kTop, {0.0f, 224.0f}, {560.0f, 132.0f}, Label::kSmall);
            note.color = ui_palette::kWarning;
            // Hidden at first; it applies only after an automatic upload was skipped, and the
            // screen has the pointer to show it.
            note.object().SetActive(false);
            lobby.OB_SILENT_REFUSED = &note.object();
        }
        Btn(O, c.handler, T(2051, "Confirm"), Anchor::kBottomRight, {-40.0f, -32.0f},
            {260.0f, 96.0f}, c.fn, Panel::Style::kPrimary);
        // Goes back through tox_data and not the common tox, so leaving a confirmation can be
        // handled apart from closing a panel.
        Btn(O, "tox_data", T(2003, "Back"), Anchor::kBottomLeft, {40.0f, -32.0f}, {260.0f, 96.0f},
            &LobbyScreen::tox_data);
    }
    // Has no close button, so the box offers no way to dismiss it while the request is running.
    O = Overlay("UI_LOADING", T(2039, "Loading..."), 240.0f, &lobby.UI_LOADING);
    Label& wait = AddLabel(e, O, "Label_Wait", T(2848, "Talking to the games service..."),
                           Anchor::kTop, {0.0f, 110.0f}, {560.0f, 80.0f}, Label::kSmall);
    wait.color = ui_palette::kTextSecondary;
}

// The free-gem video offer.
void Builder::VideoOffer() {
    GameObject* O = Overlay("UI_VIEWADS", T(2043, "Free"), 460.0f, &lobby.UI_VIEWADS);
    AddSprite(e, O, "Icon", "Icon_Gem", Anchor::kTop, {-60.0f, 100.0f}, {96.0f, 96.0f});
    // Takes the amount from the same field the reward handler pays out, so the promise and the
    // payment agree. It is read once, while building; a later change to GiveGem would not reach
    // this label.
    Label& gems = AddLabel(e, O, "Amount", "+" + std::to_string(video->GiveGem), Anchor::kTop,
                           {60.0f, 110.0f}, {160.0f, 80.0f}, Label::kTitle);
    gems.bold = true;
    gems.color = ui_palette::kGem;
    Btn(O, "toview_ads", T(2044, "Watch a video"), Anchor::kBottomRight, {-40.0f, -32.0f},
        {300.0f, 96.0f}, &LobbyScreen::toview_ads, Panel::Style::kPrimary);
    Btn(O, "tox", T(2210, "Cancel"), Anchor::kBottomLeft, {40.0f, -32.0f}, {220.0f, 96.0f},
        &LobbyScreen::tox);
}

void StartLobbyMusic(Engine& e, const PreferenceStore* store) {
    SoundPlayer& sound = e.GetSystem<SoundPlayer>();
    // The mute setting goes in before any music starts, so a player who turned it off hears
    // nothing on entry. Without a store the player's present mute state is kept.
    if (store != nullptr) sound.SetMusicMuted(store->GetInt("bgmoff") != 0);
    // Starts the track only if it is not already playing, so coming from a scene with the same
    // music does not restart it.
    if (!sound.musicPlaying() || sound.music() != MusicId::kLobby) sound.PlayMusic(MusicId::kLobby);
}

}  // namespace

void BuildLobbyScene(Engine& e) {
    auto& services = e.GetSystem<GameServices>();
    // Content that is not fully loaded is treated as none, so the builder gets either usable
    // tables or null.
    const GameContent* content = services.content_loaded ? services.content : nullptr;
    RecordService* data = e.EnsureService<RecordService>();

    GameObject& cam = e.CreateObject("Cam_Lobby");
    Camera& camera = cam.AddComponent<Camera>();
    // Has no parent, so it is not part of the lobby's root, and the low depth keeps it behind the
    // panels.
    Panel& bg =
        AddPanel(e, nullptr, "Background", Panel::Style::kBackdrop, Anchor::kStretch, {}, {});
    bg.depth = -10;

    GameObject& root = e.CreateObject("Lobby");
    Panel& canvas = root.AddComponent<Panel>();
    // The root fills the canvas so that the anchors of the panels under it refer to the screen's
    // edges.
    canvas.anchor = Anchor::kStretch;
    auto& lobby = root.AddComponent<LobbyScreen>();
    lobby.Cam_Lobby = &camera;
    root.AddComponent<StarterSkillGrant>();

    // Needed only during this function. It gets a pointer into the record service's data, or null
    // without a service, and what must outlast it is stored in the components.
    Builder b{e, &root, lobby, content, data != nullptr ? &data->gameData : nullptr};
    // Has to come first: it creates the video offer that VideoOffer reads at the end. The overlays
    // are added after it and so follow the main panel among the root's children.
    b.MainPanel();
    b.Options();
    b.GamesService();
    b.Prompts();
    b.Credits();
    b.CloudCopies();
    b.VideoOffer();
    root.AddComponent<AutoSignIn>().Bool_Auto_Login_Go = false;

    BuildLobbyCurrencyBar(e, nullptr, false);
    AddEffectManager(e);
    // Passes the store as it is, since it may be null and the function checks for that.
    StartLobbyMusic(e, services.store);
}

}  // namespace dawnforge
