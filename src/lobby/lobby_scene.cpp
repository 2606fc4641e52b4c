/*
 * Builds the object tree of the lobby scene in one pass: camera and backdrop, the "Lobby" root
 * with its components, the tabs and bottom bar under UI_NORMAL, the overlays of the other states,
 * and last the top form, the effects canvas and the music. Pointers to the new widgets are stored
 * in the lobby, event, hero information and video components, which work on them later. Lists such
 * as UI_Invens are filled in creation order, and button handlers receive matching indexes, so
 * reordering the blocks changes what a number means. Save data and the preference store may be
 * absent; both are checked before use.
 */
#include "lobby/lobby_scene.h"

#include <algorithm>
#include <string>

#include "services/session/game_services.h"
#include "content/game_content.h"
#include "lobby/button_to_scene.h"
#include "lobby/lobby_effects.h"
#include "lobby/lobby_event.h"
#include "lobby/lobby_infor.h"
#include "lobby/lobby_script.h"
#include "lobby/lobby_video_ads.h"
#include "lobby/ui_topform.h"
#include "platform/ui/screen_builder.h"
#include "persistence/data_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/ui_builder.h"
#include "services/notices/red_dots.h"

namespace dawnforge {

namespace {

using ui::AddButton;
using ui::AddIntButton;
using ui::AddLabel;
using ui::AddPanel;
using ui::AddSprite;
using ui::ButtonName;

// Binds the general screen builder to Lobby_Script, so that the lobby's member functions can be
// given as button handlers, and adds the two shapes this scene repeats: the modal overlay and the
// on/off row.
struct Builder : ScreenBuilderBase<Lobby_Script> {
    GameObject* lobby_object;
    Lobby_Script& lobby;

    Builder(Engine& engine, GameObject* object, Lobby_Script& c, const GameContent* tables)
        : ScreenBuilderBase<Lobby_Script>{engine, object, c, InterfaceTexts(tables)}, lobby_object(object), lobby(c) {}

    // A full-screen panel of one lobby state: a shade and a centred box with a title.
    GameObject* Overlay(GameObject* root, const char* name, const std::string& title, float h,
                        GameObject** panel) {
        // Two pointers leave this method. The shade goes out through panel, which must not be
        // null, and is what the lobby keeps as the state's object; the returned box is the parent
        // for the panel's own labels and buttons.
        ui::ModalOptions o;
        o.title = title;
        o.size = {640.0f, h};
        o.offset = {0.0f, 40.0f};
        ui::Modal m = ui::AddModal(e, root, name, o);
        // Overlays start hidden, so the scene opens on the main panel and not under a stack of
        // eleven-state modals; making one visible is left to the holder of the pointer.
        m.shade->SetActive(false);
        *panel = m.shade;
        return m.box;
    }

    // An option row: caption on the left, switch sprite on the right, the whole row a button.
    Sprite* Switch(GameObject* parent, const char* handler, const std::string& caption, float y,
                   void (Lobby_Script::*fn)()) {
        // The button's own caption stays empty because the text needs its place on the left. In a
        // row 580 wide the caption covers 20 to 400 and the switch begins at 580 - 16 - 100 = 464,
        // so long translations have 380 units before they meet the label's edge.
        Button& row = Btn(parent, handler, "", Anchor::kTop, {0.0f, y}, {580.0f, 76.0f}, fn,
                          Panel::Style::kInset);
        Label& l = AddLabel(e, &row.object(), "Caption", caption, Anchor::kLeft, {20.0f, 0.0f},
                            {380.0f, 60.0f});
        l.alignment = TextAlign::kLeft;
        // The sprite begins as BTN_OFF whatever the stored option says. The caller keeps the
        // returned pointer in the lobby, which needs it to show the real setting.
        return &AddSprite(e, &row.object(), "Switch", "BTN_OFF", Anchor::kRight, {-16.0f, 0.0f},
                          {100.0f, 56.0f});
    }
};

// The flag goes straight to SetActive: true leaves the object visible and false hides it. Callers
// therefore pass the condition for showing, such as HasScene, and not its opposite.
void Hide(GameObject& o, bool shown) {
    o.SetActive(shown);
}

}  // namespace

// Creates a new set of objects on each call and removes none, so the caller has to start from an
// empty scene; the lobby and the effects are meant to exist once per scene. The component pointers
// stored below refer to widgets in this same tree and must not be used after those are destroyed.
void BuildLobbyScene(Engine& e) {
    auto& services = e.GetSystem<GameServices>();
    // Tables that have not finished loading count as no tables: the pointer is passed on only when
    // content_loaded is set. This is why the captions below come with fallback words next to their
    // text ids.
    const GameContent* content = services.content_loaded ? services.content : nullptr;

    GameObject& cam = e.CreateObject("Cam_Lobby");
    Camera& camera = cam.AddComponent<Camera>();

    Panel& bg =
        AddPanel(e, nullptr, "Background", Panel::Style::kBackdrop, Anchor::kStretch, {}, {});
    // Keeps the backdrop behind the lobby canvas, which leaves its depth untouched, and far below
    // the effects canvas at 100.
    bg.depth = -10;

    GameObject& root = e.CreateObject("Lobby");
    Panel& canvas = root.AddComponent<Panel>();
    canvas.anchor = Anchor::kStretch;
    auto& lobby = root.AddComponent<Lobby_Script>();
    // The lobby changes the view through this pointer, so the camera is created before the lobby
    // component is wired.
    lobby.Cam_Lobby = &camera;
    root.AddComponent<Lobby_Update>();
    Builder b{e, &root, lobby, content};

    // --- main panel: tabs over the bottom bar
    Panel& normal = AddPanel(e, &root, "UI_NORMAL", Panel::Style::kNone, Anchor::kStretch, {}, {});
    lobby.UI_NORMAL = &normal.object();
    GameObject* N = &normal.object();

    // Tab 0: home.
    Panel& home =
        AddPanel(e, N, "Tab_Home", Panel::Style::kNone, Anchor::kStretch, {0.0f, 0.0f}, {});
    GameObject* H = &home.object();
    lobby.UI_Invens.push_back(H);

    // Event banner.
    GameObject& event_ob = e.CreateObject("Lobby_Event", H);
    auto& banner = event_ob.AddComponent<Lobby_Event>();
    // This band and OB_PROGRESS below share position and size, so the two must be shown in turn.
    // Lobby_Event gets both objects, as OB_EVENT and OB_NO_EVENT, to make that choice.
    Panel& ev = AddPanel(e, &event_ob, "OB_EVENT", Panel::Style::kInset, Anchor::kTop,
                         {0.0f, 112.0f}, {672.0f, 64.0f});
    ev.color = UiColor::Hex(0xffcc33);
    banner.OB_EVENT = &ev.object();
    Panel& closed =
        AddPanel(e, &ev.object(), "Closed", Panel::Style::kNone, Anchor::kStretch, {}, {});
    // The press is addressed to event_ob, where Lobby_Event sits, and not to the lobby root as
    // with the builder's own buttons. The handler receives 1, the index of the opened look in
    // UI_OPEN.
    AddIntButton(e, &closed.object(), &event_ob, "totap_open", 1, b.T(2321, "Event"),
                 Anchor::kCenter, {}, {200.0f, 56.0f}, Panel::Style::kPrimary);
    Panel& opened =
        AddPanel(e, &ev.object(), "Open", Panel::Style::kNone, Anchor::kStretch, {}, {});
    Label& ev_text = AddLabel(e, &opened.object(), "Label_Event", "", Anchor::kStretch,
                              {16.0f, 4.0f}, {}, Label::kSmall + 2);
    ev_text.color = ui_palette::kWarning;
    ev_text.bold = true;
    banner.Label_Event = &ev_text;
    // The order matters: index 0 is the closed look and index 1 the opened one.
    banner.UI_OPEN = {&closed.object(), &opened.object()};

    // With no event running, the same band shows how far the current chapter has come, so
    // the space under the currency bar is never empty.
    DataManager* data = Singleton<DataManager>::Instance(e);
    // Without save data, or with a negative stage, the band counts from zero. A chapter has ten
    // stages: 23 cleared stages give chapter 23 / 10 + 1 = 3 and a count of 3 / 10, while exactly
    // 20 give chapter 3 with 0 / 10. The value is read once, while the scene is built.
    const int cleared = data != nullptr ? std::max(0, data->gameData.ClearStage) : 0;
    Panel& progress = AddPanel(e, &event_ob, "OB_PROGRESS", Panel::Style::kInset, Anchor::kTop,
                               {0.0f, 112.0f}, {672.0f, 64.0f});
    // Half of the band's height of 64, which makes the ends full half circles; the track and its
    // fill do the same with 8 of 16.
    progress.radius = 32.0f;
    banner.OB_NO_EVENT = &progress.object();
    AddSprite(e, &progress.object(), "Icon", "flag", Anchor::kLeft, {12.0f, 0.0f}, {44.0f, 44.0f});
    Label& chapter = AddLabel(e, &progress.object(), "Label_Chapter",
                              b.T(2055, "Chapter") + " " + std::to_string(cleared / 10 + 1),
                              Anchor::kLeft, {64.0f, 0.0f}, {200.0f, 52.0f}, Label::kBody);
    chapter.bold = true;
    chapter.alignment = TextAlign::kLeft;
    Panel& track = AddPanel(e, &progress.object(), "Track", Panel::Style::kSolid, Anchor::kLeft,
                            {272.0f, 0.0f}, {280.0f, 16.0f});
    track.color = UiColor::Hex(0x070914, 0.7f);
    track.radius = 8.0f;
    const int in_chapter = cleared % 10;
    // No fill is created at the start of a chapter, as it would have no width. Otherwise one stage
    // is worth 28 of the track's 280 units, so 3 stages fill 84 and 9 fill 252; the full track is
    // not reached, because the tenth stage begins the next chapter. Changing the track's width
    // means changing the 28 as well.
    if (in_chapter > 0) {
        Panel& fill = AddPanel(e, &track.object(), "Fill", Panel::Style::kSolid, Anchor::kLeft,
                               {0.0f, 0.0f}, {28.0f * static_cast<float>(in_chapter), 16.0f});
        fill.color = ui_palette::kGold;
        fill.radius = 8.0f;
    }
    Label& count =
        AddLabel(e, &progress.object(), "Label_Count", std::to_string(in_chapter) + " / 10",
                 Anchor::kRight, {-20.0f, 0.0f}, {96.0f, 52.0f}, Label::kBody);
    count.color = ui_palette::kGold;
    count.alignment = TextAlign::kRight;

    // Hero on a pedestal, with the power line.
    Panel& stage = AddPanel(e, H, "HeroStage", Panel::Style::kNone, Anchor::kTop, {0.0f, 248.0f},
                            {400.0f, 520.0f});
    // Falls back to the first skin when there is no save data. The number becomes part of the
    // sprite name, here and again on the hero tab, so skin 2 asks for "hero_2".
    const int skin = data != nullptr ? data->gameData.Equiped_Skin : 1;
    // Pressing the hero switches to tab 1 through tobtn_inven, although the button's name is made
    // from toinforactive. Capturing lobby by reference is valid after this function returns
    // because it names the component itself, not a local variable.
    Button& hero = AddButton(
        e, &stage.object(), ButtonName("toinforactive"), "", Anchor::kTop, {0.0f, 0.0f},
        {380.0f, 400.0f}, [&lobby] { lobby.tobtn_inven(1); }, Panel::Style::kNone);
    AddSprite(e, &hero.object(), "Hero", "hero_" + std::to_string(skin), Anchor::kStretch, {}, {});
    Label& id = AddLabel(e, &stage.object(), "Label_ID", "", Anchor::kBottom, {0.0f, -24.0f},
                         {400.0f, 40.0f}, Label::kSmall);
    id.color = ui_palette::kTextSecondary;
    lobby.Label_ID = &id;
    // The column is laid out by fixed numbers: the hero stage ends at 248 + 520 = 768, this line
    // runs from 778 to 850 and the best-stage label starts at 860. A taller stage needs the two
    // below it moved too.
    Panel& power = AddPanel(e, H, "PowerLine", Panel::Style::kPanel, Anchor::kTop, {0.0f, 778.0f},
                            {420.0f, 72.0f});
    power.radius = 36.0f;
    Label& power_title = AddLabel(e, &power.object(), "Title", b.T(714, "Total Power"),
                                  Anchor::kLeft, {24.0f, 0.0f}, {190.0f, 56.0f}, Label::kSmall);
    power_title.color = ui_palette::kTextSecondary;
    power_title.alignment = TextAlign::kLeft;
    Label& power_value = AddLabel(e, &power.object(), "Label_Power", "0", Anchor::kRight,
                                  {-24.0f, 0.0f}, {200.0f, 56.0f}, Label::kHeader);
    power_value.bold = true;
    power_value.color = ui_palette::kGold;
    power_value.alignment = TextAlign::kRight;

    // Activities down both sides; screens not built yet keep their place but stay hidden.
    struct Activity {
        const char* handler;
        // Compared with the scenes the engine knows, to decide whether the button is visible; the
        // press itself goes through fn.
        const char* scene;
        // Id of the caption in the interface texts; fallback holds the English words that go with
        // it.
        int text;
        const char* fallback;
        const char* icon;
        void (Lobby_Script::*fn)();
    };
    // The loops further down use the literal counts 4 and 2, so a new row in one of these tables
    // also needs its loop changed.
    const Activity left[] = {
        {"toweapon", "5_Weapon", 2014, "Weapons", "WS011", &Lobby_Script::toweapon},
        {"tochar", "6_Character", 2019, "Heroes", "C1", &Lobby_Script::tochar},
        {"toarti", "12_Artifact", 2015, "Artifacts", "AR3", &Lobby_Script::toarti},
        {"tobook", "13_Book", 2020, "Collection", "cs_3", &Lobby_Script::tobook},
    };
    const Activity right[] = {
        {"tomine", "10_Mine", 2018, "Mine", "Icon_Blackgem", &Lobby_Script::tomine},
        {"toitemshop", "4_Shop", 2016, "Shop", "potion", &Lobby_Script::toitemshop},
    };
    // Capturing everything by reference is fine here, since the lambda runs only while this
    // function does.
    auto activity = [&](const Activity& a, Anchor anchor, float x, float y) {
        Button& btn = b.Btn(H, a.handler, "", anchor, {x, y}, {112.0f, 124.0f}, a.fn);
        AddSprite(e, &btn.object(), "Icon", a.icon, Anchor::kTop, {0.0f, 8.0f}, {72.0f, 72.0f});
        Label& l = AddLabel(e, &btn.object(), "Label", b.T(a.text, a.fallback), Anchor::kBottom,
                            {0.0f, -6.0f}, {108.0f, 34.0f}, Label::kSmall - 2);
        // Keeps a long translated name on one line, since the label is 34 high and a second line
        // would run into the icon.
        l.wrap = false;
        // A button whose scene is missing is still created at its own position, so the others do
        // not move up when one is hidden.
        Hide(btn.object(), e.HasScene(a.scene));
    };
    // A button is 124 high and the step is 136, which leaves 12 between them: the left column
    // stands at 200, 336, 472 and 608. The right column has two rows from this table, and the gift
    // at 472 and the video gems at 608 continue the same steps by hand.
    for (int i = 0; i < 4; ++i) activity(left[i], Anchor::kTopLeft, 24.0f, 200.0f + 136.0f * i);
    for (int i = 0; i < 2; ++i) activity(right[i], Anchor::kTopRight, -24.0f, 200.0f + 136.0f * i);
    // The weapon button's notice: an upgrade is affordable or a better item is owned.
    if (GameObject* weapon_btn = H->transform().Find("toweapon")) {
        // Both notice components are added only if the button was found by its object name
        // "toweapon". Renaming the handler in the table above would leave the scene without the
        // dot and without Main_RedOn_Manager.
        auto& red = root.AddComponent<Check_RedOn>();
        red.OB_REDON_TAP_BOT_BTNS = &AddSprite(e, weapon_btn, "RedDot", "red_dot",
                                               Anchor::kTopRight, {6.0f, -6.0f}, {22.0f, 22.0f})
                                         .object();
        root.AddComponent<Main_RedOn_Manager>();
    }

    // The VIP gift and its taken look.
    Button& vip = b.Btn(H, "toget_vip", "", Anchor::kTopRight, {-24.0f, 472.0f}, {112.0f, 124.0f},
                        &Lobby_Script::toget_vip, Panel::Style::kPrimary);
    AddSprite(e, &vip.object(), "Icon", "Icon_Gem", Anchor::kTop, {0.0f, 8.0f}, {72.0f, 72.0f});
    Label& vip_l = AddLabel(e, &vip.object(), "Label", b.T(2318, "Gift"), Anchor::kBottom,
                            {0.0f, -6.0f}, {108.0f, 34.0f}, Label::kSmall - 2);
    vip_l.color = ui_palette::kPrimaryText;
    vip_l.bold = true;
    AddSprite(e, &vip.object(), "RedDot", "red_dot", Anchor::kTopRight, {6.0f, -6.0f},
              {22.0f, 22.0f});
    // Has the same place and size as the gift button, so that switching between the two does not
    // shift the column.
    Panel& vip_taken = AddPanel(e, H, "VIP_Taken", Panel::Style::kNone, Anchor::kTopRight,
                                {-24.0f, 472.0f}, {112.0f, 124.0f});
    // Index 0 is the gift that can be taken, index 1 the look after it was taken.
    lobby.BTN_VIP = {&vip.object(), &vip_taken.object()};

    // Free gems for a video.
    auto& video = root.AddComponent<VideoAds_InLobby>();
    UIButtonMessageInt& free =
        b.Int(H, "Btn_Lobby_", 12, "", Anchor::kTopRight, {-24.0f, 608.0f}, {112.0f, 124.0f});
    AddSprite(e, &free.object(), "Icon", "Icon_Gem", Anchor::kTop, {0.0f, 8.0f}, {60.0f, 60.0f});
    Label& free_l = AddLabel(e, &free.object(), "Label_Gem", "+20", Anchor::kBottom, {0.0f, -6.0f},
                             {108.0f, 40.0f}, Label::kBody);
    free_l.bold = true;
    free_l.color = ui_palette::kGem;
    // The video component gets the button and its amount label, so it can change both without
    // going through the lobby.
    video.FREEGOLDOB = &free.object();
    video.Label_Gem = &free_l;

    // Settings and the games service, small round buttons under the bar.
    auto& settings = b.Int(H, "Btn_Lobby_", 1, b.T(2004, "Settings"), Anchor::kBottomLeft,
                           {24.0f, -176.0f}, {152.0f, 88.0f});
    auto& ranks = b.Int(H, "Btn_Lobby_", 2, b.T(2072, "Ranks"), Anchor::kBottomRight,
                        {-24.0f, -176.0f}, {152.0f, 88.0f});
    // These two buttons are 152 wide, too narrow for the usual caption size in longer languages.
    // CaptionOf returns a pointer, which is checked before the size is changed.
    for (GameObject* o : {&settings.object(), &ranks.object()}) {
        if (Label* cap = ui::CaptionOf(*o)) cap->fontSize = Label::kSmall - 2;
    }
    // How far the player has come, under the power line.
    Label& best = AddLabel(e, H, "Label_Best", "", Anchor::kTop, {0.0f, 860.0f}, {420.0f, 40.0f},
                           Label::kBody);
    best.color = ui_palette::kTextSecondary;
    // The label stays empty without save data. It names the stage after the last cleared one: 23
    // cleared stages read "Stage 24".
    if (data != nullptr) {
        best.SetText(b.T(58, "Stage") + " " + std::to_string(data->gameData.ClearStage + 1));
    }

    Button& play = b.Btn(H, "toplay", b.T(2319, "PLAY"), Anchor::kBottom, {0.0f, -160.0f},
                         {348.0f, 120.0f}, &Lobby_Script::toplay, Panel::Style::kPrimary);
    if (Label* cap = ui::CaptionOf(play.object())) cap->fontSize = Label::kTitle + 8;

    // Tab 1: hero information.
    Panel& info = AddPanel(e, N, "Tab_Hero", Panel::Style::kNone, Anchor::kStretch, {}, {});
    lobby.UI_Invens.push_back(&info.object());
    auto& infor = info.object().AddComponent<Lobby_Infor>();
    lobby.Infor_Script = &infor;
    // The component lives on the hero tab but writes the power figure on the home tab. That label
    // therefore has to be created first, and removing it from home means clearing this pointer.
    infor.Label_Power = &power_value;
    Panel& info_box = AddPanel(e, &info.object(), "Box", Panel::Style::kPanel, Anchor::kTop,
                               {0.0f, 120.0f}, {672.0f, 880.0f});
    AddSprite(e, &info_box.object(), "Hero", "hero_" + std::to_string(skin), Anchor::kTopLeft,
              {16.0f, 16.0f}, {160.0f, 160.0f});
    Label& info_title = AddLabel(e, &info_box.object(), "Title", b.T(211, "Hero"), Anchor::kTopLeft,
                                 {196.0f, 24.0f}, {440.0f, 56.0f}, Label::kTitle);
    info_title.bold = true;
    info_title.alignment = TextAlign::kLeft;
    const std::string page_names[2] = {b.T(2320, "Stats"), b.T(2015, "Artifacts")};
    for (int i = 0; i < 2; ++i) {
        // Addressed to the object that carries Lobby_Infor, which receives i as the page number.
        // The same number is the index in Sprite_Tabs and in UI_Tabs, so names, marks and pages
        // must keep one order: stats, then artifacts.
        auto& t =
            AddIntButton(e, &info_box.object(), &info.object(), "totab_infor", i, page_names[i],
                         Anchor::kTopLeft, {196.0f + 212.0f * i, 96.0f}, {200.0f, 72.0f});
        auto& tint = AddSprite(e, &t.object(), "Tab", "ui_button", Anchor::kBottom, {0.0f, 0.0f},
                               {200.0f, 6.0f});
        // The mark is a button image squeezed into a strip 200 by 6. With its proportions kept it
        // could not fill that strip, which is why the other marks in this scene switch this off
        // too.
        tint.preserveAspect = false;
        infor.Sprite_Tabs.push_back(&tint);
    }
    Panel& stats = AddPanel(e, &info_box.object(), "Page_Stats", Panel::Style::kInset, Anchor::kTop,
                            {0.0f, 196.0f}, {632.0f, 660.0f});
    // Rows are 64 apart, so the tenth starts at 16 + 64 * 9 = 592 and ends at 648, just inside the
    // page's 660. Another row needs a taller page as well as more room in Label_Detail. Row 0 has
    // the larger header type.
    for (int i = 0; i < 10; ++i) {
        Label& l = AddLabel(e, &stats.object(), "Label_Detail_" + std::to_string(i), "",
                            Anchor::kTopLeft, {24.0f, 16.0f + 64.0f * i}, {584.0f, 56.0f},
                            i == 0 ? Label::kHeader : Label::kBody);
        l.alignment = TextAlign::kLeft;
        infor.Label_Detail[static_cast<size_t>(i)] = &l;
    }
    Panel& artis = AddPanel(e, &info_box.object(), "Page_Artifacts", Panel::Style::kInset,
                            Anchor::kTop, {0.0f, 196.0f}, {632.0f, 660.0f});
    // Slots stand at 56, 252 and 448; the last ends at 576, which leaves the same margin of 56 on
    // the right of a page 632 wide.
    for (int i = 0; i < 3; ++i) {
        Panel& slot =
            AddPanel(e, &artis.object(), "Slot_" + std::to_string(i), Panel::Style::kPanel,
                     Anchor::kTopLeft, {56.0f + 196.0f * i, 32.0f}, {128.0f, 128.0f});
        infor.Sprite_Artifact[static_cast<size_t>(i)] =
            &AddSprite(e, &slot.object(), "Icon", "AR0", Anchor::kCenter, {}, {96.0f, 96.0f});
        // The positive offset at the bottom anchor pushes the level text out below its slot: 32
        // high and moved by 36, it starts 4 under the frame. The first text row at 240 keeps clear
        // of it, as the slots end at 160 and the levels at 196.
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
    // Same order as the numbers passed to totab_infor above.
    infor.UI_Tabs = {&stats.object(), &artis.object()};

    // Tab 2: quests, with their sub-tabs. The quest lists come with the quest screen; until
    // then the tab keeps its place in the list and its button stays hidden.
    Panel& quests = AddPanel(e, N, "Tab_Quest", Panel::Style::kNone, Anchor::kStretch, {}, {});
    // Has to be pushed even though its button is hidden: without it the "more" page would become
    // index 2, while its button still sends 3.
    lobby.UI_Invens.push_back(&quests.object());
    for (int i = 0; i < 3; ++i) {
        Panel& page =
            AddPanel(e, &quests.object(), "Quest_Page_" + std::to_string(i), Panel::Style::kPanel,
                     Anchor::kTop, {0.0f, 220.0f}, {672.0f, 780.0f});
        // Page, button number and mark are added in one pass, so index i means the same sub-tab in
        // both lists and in totap_5.
        lobby.UI_Invens_5_Quest.push_back(&page.object());
        auto& t = b.Int(&quests.object(), "totap_5", i, b.T(2017, "Quests"), Anchor::kTopLeft,
                        {24.0f + 228.0f * i, 120.0f}, {216.0f, 88.0f});
        lobby.Sprite_Tap_5_Quest.push_back(
            &AddSprite(e, &t.object(), "Tab", "ui_button", Anchor::kBottom, {}, {216.0f, 6.0f}));
    }

    // Tab 3: more — games service, cloud copies, settings, credits.
    Panel& more = AddPanel(e, N, "Tab_More", Panel::Style::kNone, Anchor::kStretch, {}, {});
    lobby.UI_Invens.push_back(&more.object());
    Panel& more_box = AddPanel(e, &more.object(), "Box", Panel::Style::kPanel, Anchor::kTop,
                               {0.0f, 140.0f}, {640.0f, 820.0f});
    GameObject* M = &more_box.object();
    // Kept as a Panel, not only as an object, because the lobby fits its size to the buttons that
    // remain visible.
    lobby.MORE_BOX = &more_box;
    // Rows are 96 high and 112 apart, from 40 down to 712, so the seventh ends at 808 in a box of
    // 820. The two outside links come last, where hiding both shortens the list without a hole in
    // the middle.
    b.Btn(M, "toleader", b.T(2072, "Leaderboard"), Anchor::kTop, {0.0f, 40.0f}, {560.0f, 96.0f},
          &Lobby_Script::toleader);
    b.Btn(M, "toachieve", b.T(2073, "Achievements"), Anchor::kTop, {0.0f, 152.0f}, {560.0f, 96.0f},
          &Lobby_Script::toachieve);
    b.Btn(M, "tosave_inven", b.T(2074, "Cloud Save"), Anchor::kTop, {0.0f, 264.0f}, {560.0f, 96.0f},
          &Lobby_Script::tosave_inven);
    b.Int(M, "Btn_Lobby_", 1, b.T(2004, "Settings"), Anchor::kTop, {0.0f, 376.0f}, {560.0f, 96.0f});
    b.Btn(M, "tocredit", b.T(2304, "Credits"), Anchor::kTop, {0.0f, 488.0f}, {560.0f, 96.0f},
          &Lobby_Script::tocredit);
    lobby.BTN_MOREGAMES = &b.Btn(M, "tomoregames", b.T(2211, "More games"), Anchor::kTop,
                                 {0.0f, 600.0f}, {560.0f, 96.0f}, &Lobby_Script::tomoregames)
                               .object();
    lobby.BTN_YOUTUBE = &b.Btn(M, "toyoutube", b.T(2325, "Video channel"), Anchor::kTop,
                               {0.0f, 712.0f}, {560.0f, 96.0f}, &Lobby_Script::toyoutube)
                             .object();

    // Bottom bar.
    Panel& bar = AddPanel(e, N, "BottomBar", Panel::Style::kSolid, Anchor::kBottom, {},
                          {kCanvasWidth, 128.0f});
    bar.color = UiColor::Hex(0x10132b, 0.95f);
    struct Tab {
        int text;
        const char* fallback;
        const char* icon;
        bool shown;
    };
    // Position in this table is the tab number sent to tobtn_inven and has to match the order in
    // which the pages were pushed into UI_Invens. To take a tab off the bar, clear its shown flag
    // and leave the row in place.
    const Tab tabs[] = {{2025, "Lobby", "flag", true},
                        {211, "Hero", "C1", true},
                        {2017, "Quests", "cs_1", false},
                        {2324, "More", "Icon_Ruby", true}};
    int shown_tabs = 0;
    for (const Tab& t : tabs) shown_tabs += t.shown ? 1 : 0;
    // The visible tabs share what is left after a margin of 24 on both sides and gaps of 12
    // between them. With three shown this is (kCanvasWidth - 48 - 24) / 3. At least one tab must
    // be shown, as the count is the divisor.
    const float w = (kCanvasWidth - 48.0f - 12.0f * (shown_tabs - 1)) / shown_tabs;
    // Place on the bar, counted apart from the tab number i. Here "More" has number 3 but place 2,
    // because the hidden quest tab takes no room.
    int slot = 0;
    for (int i = 0; i < 4; ++i) {
        auto& t = b.Int(&bar.object(), "tobtn_inven", i, "", Anchor::kLeft,
                        {24.0f + (w + 12.0f) * slot, 0.0f}, {w, 104.0f}, Panel::Style::kNone);
        AddSprite(e, &t.object(), "Icon", tabs[i].icon, Anchor::kTop, {0.0f, 4.0f}, {56.0f, 56.0f});
        Label& l = AddLabel(e, &t.object(), "Label", b.T(tabs[i].text, tabs[i].fallback),
                            Anchor::kBottom, {0.0f, -4.0f}, {w, 36.0f}, Label::kSmall);
        l.wrap = false;
        auto& mark = AddSprite(e, &t.object(), "Tab", "ui_button", Anchor::kBottom, {0.0f, 8.0f},
                               {w - 24.0f, 6.0f});
        mark.preserveAspect = false;
        // Hidden tabs add their mark as well, which keeps this list in step with UI_Invens.
        lobby.Sprite_Tap_Inven.push_back(&mark);
        Hide(t.object(), tabs[i].shown);
        // A hidden button therefore lies at the same place as the next visible one, and it must
        // stay inactive as long as its flag is false.
        if (tabs[i].shown) ++slot;
    }

    // --- the other states' panels
    GameObject* O = nullptr;
    // Options.
    O = b.Overlay(&root, "UI_OPTION", b.T(2004, "Settings"), 1060.0f, &lobby.UI_OPTION);
    // The five switch rows are 76 high and 84 apart, from 96 to 432. Their sprites are stored one
    // by one in the lobby, since the handlers flip separate settings.
    lobby.SPRITE_BGM = b.Switch(O, "BTN_BGM", b.T(2005, "Music"), 96.0f, &Lobby_Script::BTN_BGM);
    lobby.SPRITE_EFFECT =
        b.Switch(O, "BTN_EFFECT", b.T(2006, "Sound Effects"), 180.0f, &Lobby_Script::BTN_EFFECT);
    lobby.SPRITE_ITEMFAST = b.Switch(O, "BTN_ITEMFAST", b.T(2300, "Fast draw reveal"), 264.0f,
                                     &Lobby_Script::BTN_ITEMFAST);
    lobby.SPRITE_BANNER =
        b.Switch(O, "BTN_BANNER", b.T(2301, "Banner"), 348.0f, &Lobby_Script::BTN_BANNER);
    lobby.SPRITE_WIDECAM =
        b.Switch(O, "BTN_WIDECAM", b.T(2302, "Wide camera"), 432.0f, &Lobby_Script::BTN_WIDECAM);
    // Adds one caption and a row of numbered buttons. The button's index goes to the handler and
    // is also the index of its mark in the given list, which is expected to be empty at the start.
    // Three buttons fit: they stand at 220, 354 and 488, and the last ends at 610 in a box 640
    // wide.
    auto choice_row = [&](const char* handler, const std::string& caption, float y,
                          std::initializer_list<const char*> names, std::vector<Sprite*>& into) {
        Label& l = AddLabel(e, O, std::string(handler) + "_Caption", caption, Anchor::kTopLeft,
                            {30.0f, y}, {180.0f, 72.0f});
        l.alignment = TextAlign::kLeft;
        int i = 0;
        for (const char* n : names) {
            auto& btn = b.Int(O, handler, i, n, Anchor::kTopLeft, {220.0f + 134.0f * i, y},
                              {122.0f, 72.0f});
            auto& mark = AddSprite(e, &btn.object(), "Mark", "ui_button", Anchor::kBottom, {},
                                   {110.0f, 8.0f});
            mark.preserveAspect = false;
            into.push_back(&mark);
            ++i;
        }
    };
    choice_row("BTN_CAM", b.T(2078, "Camera"), 520.0f, {"1.0", "1.2", "1.5"}, lobby.SPRITE_CAM);
    // The handler gets the position and not the rate: "60" sends 0, "30" sends 1 and "15" sends 2.
    // Reordering the names would change what the numbers mean to BTN_FPS.
    choice_row("BTN_FPS", b.T(2303, "Frame rate"), 608.0f, {"60", "30", "15"}, lobby.SPRITE_FPS);
    Label& lang_l = AddLabel(e, O, "Language_Caption", b.T(2007, "Language"), Anchor::kTopLeft,
                             {30.0f, 692.0f}, {300.0f, 48.0f});
    lang_l.alignment = TextAlign::kLeft;
    static constexpr const char* kLanguages[10] = {"English",   "한국어",   "日本語",  "简体中文",
                                                   "繁體中文",  "Français", "Español", "Deutsch",
                                                   "Português", "Русский"};
    // Font index for the language in the same position. The four names in East Asian scripts have
    // fonts 1 to 4, and the others, Cyrillic included, share font 0.
    static constexpr int kFonts[10] = {0, 1, 2, 3, 4, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) {
        auto& btn = b.Int(O, "BTN_LANGUAGE", i, kLanguages[i], Anchor::kTopLeft,
                          {30.0f + 118.0f * (i % 5), 748.0f + 84.0f * (i / 5)}, {108.0f, 72.0f});
        if (Label* cap = ui::CaptionOf(btn.object())) {
            cap->fontSize = Label::kSmall - 2;
            // A language's name is written in its own script, so its font follows the button and
            // not the language the player has chosen.
            cap->font = kFonts[i];
        }
        auto& mark =
            AddSprite(e, &btn.object(), "Mark", "ui_button", Anchor::kBottom, {}, {96.0f, 8.0f});
        mark.preserveAspect = false;
        // Index i is the language number sent to BTN_LANGUAGE, so the mark of the current language
        // can be found by that number.
        lobby.Sprite_Lanaguge_Green.push_back(&mark);
    }
    b.Btn(O, "tocredit", b.T(2304, "Credits"), Anchor::kBottomLeft, {40.0f, -32.0f},
          {260.0f, 88.0f}, &Lobby_Script::tocredit);
    b.Btn(O, "tox", b.T(2214, "Close"), Anchor::kBottomRight, {-40.0f, -32.0f}, {260.0f, 88.0f},
          &Lobby_Script::tox, Panel::Style::kPrimary);

    // Games service.
    O = b.Overlay(&root, "UI_GPC", b.T(2072, "Leaderboard"), 720.0f, &lobby.UI_GPC);
    lobby.Label_GPC_NAME =
        &AddLabel(e, O, "Label_GPC_NAME", "", Anchor::kTop, {0.0f, 88.0f}, {560.0f, 44.0f});
    Label& saved = AddLabel(e, O, "Label_SavedTime", "", Anchor::kTop, {0.0f, 136.0f},
                            {560.0f, 40.0f}, Label::kSmall);
    saved.color = ui_palette::kTextSecondary;
    lobby.Label_SavedTime = &saved;
    // Kept in the lobby because its visibility depends on whether the player is signed in. The
    // rows below have fixed positions and do not move up when it is hidden.
    lobby.BTN_LOGIN = &b.Btn(O, "tologin", b.T(2071, "Sign in"), Anchor::kTop, {0.0f, 190.0f},
                             {520.0f, 96.0f}, &Lobby_Script::tologin, Panel::Style::kPrimary)
                           .object();
    b.Btn(O, "toleader", b.T(2072, "Leaderboard"), Anchor::kTop, {0.0f, 300.0f}, {520.0f, 96.0f},
          &Lobby_Script::toleader);
    b.Btn(O, "toachieve", b.T(2073, "Achievements"), Anchor::kTop, {0.0f, 410.0f}, {520.0f, 96.0f},
          &Lobby_Script::toachieve);
    b.Btn(O, "tosave_inven", b.T(2074, "Cloud Save"), Anchor::kTop, {0.0f, 520.0f}, {520.0f, 96.0f},
          &Lobby_Script::tosave_inven);
    // The last row ends at 520 + 96 = 616, and this button begins at 720 - 24 - 80 = 616. There is
    // no spare room, so another row needs a taller box.
    b.Btn(O, "tox", b.T(2214, "Close"), Anchor::kBottom, {0.0f, -24.0f}, {260.0f, 80.0f},
          &Lobby_Script::tox, Panel::Style::kPrimary);

    // Review prompt.
    O = b.Overlay(&root, "UI_REVIEW", b.T(2305, "Enjoying the game?"), 460.0f, &lobby.UI_REVIEW);
    AddLabel(e, O, "Text", b.T(2306, "A short review helps other players find us."), Anchor::kTop,
             {0.0f, 100.0f}, {560.0f, 120.0f});
    b.Btn(O, "toreview", b.T(2307, "Rate"), Anchor::kBottomRight, {-40.0f, -32.0f}, {260.0f, 96.0f},
          &Lobby_Script::toreview, Panel::Style::kPrimary);
    // Refusing has its own handler instead of the common tox, so the lobby can tell a declined
    // review from a closed panel.
    b.Btn(O, "tox_review", b.T(2308, "Not now"), Anchor::kBottomLeft, {40.0f, -32.0f},
          {260.0f, 96.0f}, &Lobby_Script::tox_review);

    // Quit prompt.
    O = b.Overlay(&root, "UI_EXIT", b.T(2052, "Quit the game?"), 380.0f, &lobby.UI_EXIT);
    b.Btn(O, "toexit", b.T(2209, "Quit"), Anchor::kBottomRight, {-40.0f, -40.0f}, {260.0f, 96.0f},
          &Lobby_Script::toexit);
    // The highlighted style is on Cancel here, while the save, load, review and video prompts put
    // it on the button that goes ahead.
    b.Btn(O, "tox", b.T(2210, "Cancel"), Anchor::kBottomLeft, {40.0f, -40.0f}, {260.0f, 96.0f},
          &Lobby_Script::tox, Panel::Style::kPrimary);

    // Credits.
    O = b.Overlay(&root, "UI_CREDIT", b.T(2304, "Credits"), 760.0f, &lobby.UI_CREDIT);
    AddSprite(e, O, "Hero", "hero_1", Anchor::kTop, {0.0f, 96.0f}, {200.0f, 210.0f});
    Label& game_name = AddLabel(e, O, "Label_Game", "Dawnforge", Anchor::kTop, {0.0f, 330.0f},
                                {560.0f, 72.0f}, Label::kTitle + 12);
    game_name.bold = true;
    game_name.outline = true;
    game_name.color = ui_palette::kGold;
    AddLabel(e, O, "Text", b.T(2323, "Made by the Dawnforge team"), Anchor::kTop, {0.0f, 420.0f},
             {560.0f, 48.0f}, Label::kBody);
    Label& thanks = AddLabel(e, O, "Label_Thanks", b.T(2322, "Thank you for playing!"),
                             Anchor::kTop, {0.0f, 480.0f}, {560.0f, 48.0f}, Label::kBody);
    thanks.color = ui_palette::kTextSecondary;
    b.Btn(O, "tox", b.T(2214, "Close"), Anchor::kBottom, {0.0f, -32.0f}, {260.0f, 88.0f},
          &Lobby_Script::tox, Panel::Style::kPrimary);

    // Cloud copies: menu, confirmations, progress.
    O = b.Overlay(&root, "UI_SAVE_INVEN", b.T(2074, "Cloud Save"), 560.0f, &lobby.UI_SAVE_INVEN);
    b.Btn(O, "to_s_save", b.T(2074, "Cloud Save"), Anchor::kTop, {0.0f, 110.0f}, {520.0f, 96.0f},
          &Lobby_Script::to_s_save);
    b.Btn(O, "to_s_load", b.T(2075, "Cloud Load"), Anchor::kTop, {0.0f, 222.0f}, {520.0f, 96.0f},
          &Lobby_Script::to_s_load);
    b.Btn(O, "tox", b.T(2214, "Close"), Anchor::kBottom, {0.0f, -32.0f}, {260.0f, 88.0f},
          &Lobby_Script::tox, Panel::Style::kPrimary);
    O = b.Overlay(&root, "UI_SAVE", b.T(2074, "Cloud Save"), 420.0f, &lobby.UI_SAVE);
    AddLabel(e, O, "Text", b.T(2309, "Replace the cloud copy with this device's progress?"),
             Anchor::kTop, {0.0f, 96.0f}, {560.0f, 120.0f});
    b.Btn(O, "tosave", b.T(2051, "Confirm"), Anchor::kBottomRight, {-40.0f, -32.0f},
          {260.0f, 96.0f}, &Lobby_Script::tosave, Panel::Style::kPrimary);
    // Both confirmations send their Back button to tox_data, whereas the menu above closes with
    // tox. Keep the two apart: they are separate handlers of the lobby.
    b.Btn(O, "tox_data", b.T(2003, "Back"), Anchor::kBottomLeft, {40.0f, -32.0f}, {260.0f, 96.0f},
          &Lobby_Script::tox_data);
    O = b.Overlay(&root, "UI_LOAD", b.T(2075, "Cloud Load"), 420.0f, &lobby.UI_LOAD);
    AddLabel(e, O, "Text", b.T(2310, "Replace this device's progress with the cloud copy?"),
             Anchor::kTop, {0.0f, 96.0f}, {560.0f, 120.0f});
    b.Btn(O, "toload", b.T(2051, "Confirm"), Anchor::kBottomRight, {-40.0f, -32.0f},
          {260.0f, 96.0f}, &Lobby_Script::toload, Panel::Style::kPrimary);
    b.Btn(O, "tox_data", b.T(2003, "Back"), Anchor::kBottomLeft, {40.0f, -32.0f}, {260.0f, 96.0f},
          &Lobby_Script::tox_data);
    // The returned box is given no button, so the panel itself offers nothing to press; the state
    // has to be left by the code that started the wait.
    O = b.Overlay(&root, "UI_LOADING", b.T(2039, "Loading..."), 240.0f, &lobby.UI_LOADING);

    // Free-gem video offer.
    O = b.Overlay(&root, "UI_VIEWADS", b.T(2043, "Free"), 460.0f, &lobby.UI_VIEWADS);
    AddSprite(e, O, "Icon", "Icon_Gem", Anchor::kTop, {-60.0f, 100.0f}, {96.0f, 96.0f});
    // The amount is read from the video component while the scene is built. A later change of
    // GiveGem would not reach this label, as no pointer to it is kept.
    Label& gems = AddLabel(e, O, "Amount", "+" + std::to_string(video.GiveGem), Anchor::kTop,
                           {60.0f, 110.0f}, {160.0f, 80.0f}, Label::kTitle);
    gems.bold = true;
    gems.color = ui_palette::kGem;
    b.Btn(O, "toview_ads", b.T(2044, "Watch a video"), Anchor::kBottomRight, {-40.0f, -32.0f},
          {300.0f, 96.0f}, &Lobby_Script::toview_ads, Panel::Style::kPrimary);
    b.Btn(O, "tox", b.T(2210, "Cancel"), Anchor::kBottomLeft, {40.0f, -32.0f}, {220.0f, 96.0f},
          &Lobby_Script::tox);

    BuildTopForm(e, nullptr, false, false);

    // The effects have a root of their own beside "Lobby", so switching lobby panels off does not
    // take the messages with them. Overlay is left empty, which makes this object the parent of
    // the messages; hence the stretched canvas on it.
    GameObject& fx_ob = e.CreateObject("Effects");
    Panel& fx_canvas = fx_ob.AddComponent<Panel>();
    fx_canvas.anchor = Anchor::kStretch;
    fx_canvas.depth = 100;
    fx_ob.AddComponent<LobbyEffects>();
    SoundPlayer& sound = e.GetSystem<SoundPlayer>();
    // The mute setting is applied before the music is started below, so a player who turned music
    // off does not hear its first moment. Without a store the sound player keeps the setting it
    // has.
    if (services.store != nullptr) sound.SetMusicMuted(services.store->GetInt("bgmoff") != 0);
    // Starts the track only when nothing plays or another piece does. Coming back from a screen
    // that kept the lobby music therefore does not restart it from the beginning.
    if (!sound.musicPlaying() || sound.music() != MusicId::kLobby) sound.PlayMusic(MusicId::kLobby);
}

}  // namespace dawnforge
