/*
 * Builds the stage selection scene: a backdrop, the root object with its StageSelectScreen, then
 * the header, the chapter map, the bottom bar and three popups. BuildSelectScene creates the
 * screen component first, because each Builder step writes the objects it makes into that
 * component's fields or into row components. Stage counts come from GameRules through MaxStage and
 * decide how many chapters, pages and rows exist. Several lists are read by position, so the order
 * in which the steps push into them matters. Positions are fixed pixels, and the header, map and
 * bar share one 1280 px height.
 */
#include "lobby/stage_select/stage_select_scene.h"

#include <algorithm>
#include <string>

#include "content/game_content.h"
#include "lobby/currency_bar/lobby_currency_bar.h"
#include "lobby/navigation/scene_link_button.h"
#include "lobby/stage_select/stage_select_screen.h"
#include "platform/engine/engine.h"
#include "platform/ui/screen_builder.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_builder.h"
#include "rules/boss_raid_skip_rewards.h"
#include "rules/game_rules/game_rules.h"
#include "services/effects/effect_manager.h"
#include "services/session/game_services.h"

namespace dawnforge {

namespace {

using ui::AddButton;
using ui::AddIntButton;
using ui::AddLabel;
using ui::AddPanel;
using ui::AddSprite;
using ui::ButtonName;

// The distance from one chapter button's top to the next. The buttons are 136 px high, which
// leaves a 32 px gap for the road piece to bridge.
constexpr float kChapterStep = 168.0f;
// Shared by the boss and adventure popups, whose 1040 px boxes are laid out for ten rows. The
// tenth boss row runs from 848 to 920 and the tenth adventure row from 838 to 912, while the page
// arrows begin at 932. An eleventh row would run into the arrows.
constexpr int kRowsPerPage = 10;

// The fallback stands in both when there are no rules yet and when they report zero or fewer
// stages, so a positive fallback guarantees a positive result.
int MaxStage(int mode, int fallback) {
    const GameRules* rules = GameRules::instance;
    const int n = rules != nullptr ? rules->StageCountOfMode(mode) : fallback;
    return n > 0 ? n : fallback;
}

// Builds the stage selection one panel at a time.
struct Builder : ScreenBuilderBase<StageSelectScreen> {
    // The object that carries the screen component; the header, map, bar and popups become its
    // children.
    GameObject* root;
    StageSelectScreen& map;
    int chapters = 1;

    // A chapter is ten stages, so 300 stages make 30 chapters. The division drops a remainder, and
    // the lower bound keeps one chapter when the mode has fewer than ten stages.
    Builder(Engine& engine, GameObject* object, StageSelectScreen& c, const GameContent* tables)
        : ScreenBuilderBase<StageSelectScreen>{engine, object, c, InterfaceTexts(tables)},
          root(object),
          map(c),
          chapters(std::max(1, MaxStage(0, 300) / 10)) {}

    // Gives back two objects: the box, which the caller fills, and the shade, which the callers
    // store in the screen as the popup itself. The title label is handed out only on request, for
    // a popup whose title the screen needs to reach.
    GameObject* Popup(const char* name, const std::string& title, float h, GameObject** shade_out,
                      Label** title_out = nullptr) {
        ui::ModalOptions o;
        o.title = title;
        o.size = {680.0f, h};
        // Hung 112 px from the top, the tallest popup, at 1150 px, ends at 1262 on the 1280 px
        // canvas.
        o.anchor = Anchor::kTop;
        o.offset = {0.0f, 112.0f};
        o.shade_alpha = 0.65f;
        // A worded close button at the foot, between the page arrows, like the lobby's panels.
        o.close_name = ui::ButtonName("tox");
        o.close_caption = T(2214, "Close");
        // Captures the screen's address and not the builder, which is a local of BuildSelectScene
        // and is gone by the time anyone presses the button.
        o.on_close = [c = &map] { c->tox(); };
        ui::Modal m = ui::AddModal(e, root, name, o);
        if (title_out != nullptr) *title_out = m.title;
        *shade_out = m.shade;
        return m.box;
    }
    // A lock shown over a stage row's button place; it takes the clicks meant for that place.
    GameObject* Lock(GameObject* parent, Vec2 off, Vec2 size) {
        Panel& lock =
            AddPanel(e, parent, "OB_LOCK", Panel::Style::kInset, Anchor::kRight, off, size);
        // Without this a press would go through to the button underneath.
        lock.raycastTarget = true;
        Label& l = AddLabel(e, &lock.object(), "Label", T(38, "Locked"), Anchor::kStretch,
                            {4.0f, 2.0f}, {}, Label::kSmall);
        l.color = ui_palette::kDanger;
        l.wrap = false;
        return &lock.object();
    }
    // A popup's page arrows.
    void Arrows(GameObject* box, const char* left, const char* right,
                void (StageSelectScreen::*to_left)(), void (StageSelectScreen::*to_right)(),
                GameObject** left_out, GameObject** right_out) {
        *left_out =
            &Btn(box, left, "<", Anchor::kBottomLeft, {24.0f, -20.0f}, {120.0f, 88.0f}, to_left)
                 .object();
        *right_out =
            &Btn(box, right, ">", Anchor::kBottomRight, {-24.0f, -20.0f}, {120.0f, 88.0f}, to_right)
                 .object();
    }

    void Header();
    void WorldMap();
    void ChapterButton(GameObject* road, int c, float view_h, float content_h);
    void ChapterMarks(GameObject* B, WorldMapChapterButton& dun);
    void DifficultyBar();
    void DifficultyButton(GameObject* bar, int d);
    void ModeButtons(GameObject* bar);
    void ChapterPopup();
    void StageRow(GameObject* frame, ChapterStageList& f, int stage, int k);
    void BossPopup();
    void BossRow(GameObject* page, int stage, int k);
    void AdventurePopup();
    void AdventureRow(GameObject* page, int stage, int k);
};

// Back to the lobby, the difficulty, leaderboards.
void Builder::Header() {
    // The 216 px height is also where the map's scroll area begins in WorldMap; change both
    // together.
    Panel& header =
        AddPanel(e, root, "Header", Panel::Style::kNone, Anchor::kTop, {}, {kCanvasWidth, 216.0f});
    GameObject* Hd = &header.object();
    Button& back = AddButton(e, Hd, ButtonName("tolobby"), "<", Anchor::kTopLeft, {24.0f, 112.0f},
                             {88.0f, 88.0f}, {});
    // The button itself gets no handler; this component holds the name of the scene to open.
    back.object().AddComponent<SceneLinkButton>().NEXTSCENE = "3_Lobby";
    // Between the back and the leaderboard buttons, 12 px clear of the latter.
    Label& diff = AddLabel(e, Hd, "Label_Difficult", "", Anchor::kTop, {0.0f, 124.0f},
                           {296.0f, 64.0f}, Label::kTitle);
    diff.bold = true;
    diff.outline = true;
    map.Label_Difficult = &diff;
    Button& rank = Btn(Hd, "torank", T(2072, "Ranks"), Anchor::kTopRight, {-24.0f, 112.0f},
                       {176.0f, 88.0f}, &StageSelectScreen::torank);
    if (Label* cap = ui::CaptionOf(rank.object())) cap->fontSize = Label::kSmall;
}

// The chapters along a winding road, the first at the top.
void Builder::WorldMap() {
    Panel& world =
        AddPanel(e, root, "UI_WORLDMAP_ALL", Panel::Style::kNone, Anchor::kStretch, {}, {});
    map.UI_WORLDMAP_ALL = &world.object();
    // The height is what the header's 216 px and the bottom bar's 300 px leave of 1280, namely
    // 764. If either of those sizes changes, this has to follow.
    auto& scroll = ui::Add<ScrollView>(e, &world.object(), "ColliderScroll_Par", Anchor::kTop,
                                       {0.0f, 216.0f}, {kCanvasWidth, 1280.0f - 216.0f - 300.0f});
    map.ColliderScroll_Par = &scroll;
    // For 30 chapters this is 80 + 168 * 30 = 5120. The first button starts at 40 and the last
    // ends at 5048, so there is some room at both ends.
    const float content_h = 80.0f + kChapterStep * chapters;
    scroll.contentLength = content_h;
    Panel& road = AddPanel(e, &scroll.object(), "OB_worldmap_Pos", Panel::Style::kNone,
                           Anchor::kTop, {}, {kCanvasWidth, content_h});
    // A child of the world panel and not of the scroll view, so the picture stays still while the
    // road moves. It copies the scroll view's offset and size to lie exactly behind it.
    Sprite& land =
        AddSprite(e, &world.object(), "Land", "bg_1", Anchor::kTop, scroll.offset, scroll.size);
    land.preserveAspect = false;
    land.alpha = 0.25f;
    land.depth = -5;
    map.OB_worldmap_Pos = &road;
    // Runs in chapter order, since POS_Y_SCROLL and UI_SelectMapBtn are filled by pushing and
    // their index is the chapter counted from 0.
    for (int c = 0; c < chapters; ++c) ChapterButton(&road.object(), c, scroll.size.y, content_h);
}

void Builder::ChapterButton(GameObject* road, int c, float view_h, float content_h) {
    // Left, middle, right, middle: repeating these four places gives the road its bends.
    static constexpr float kX[4] = {-150.0f, 0.0f, 150.0f, 0.0f};
    const float y = 40.0f + kChapterStep * c;
    // The scroll position that puts the button's top at 40% of the view. With a 764 px view,
    // chapter index 5 has y = 880 and gets 880 - 305.6 = 574.4. The first chapter would be
    // negative and stops at 0; with 30 chapters the last stops at 5120 - 764 = 4356. The inner max
    // matters for a road shorter than the view, because std::clamp requires its upper bound not to
    // lie under the lower one.
    map.POS_Y_SCROLL.push_back(
        std::clamp(y - view_h * 0.4f, 0.0f, std::max(0.0f, content_h - view_h)));
    // The message carries the index from 0, while the labels below show c + 1.
    auto& btn = Int(road, "tomap", c, "", Anchor::kTop, {kX[c % 4], y}, {300.0f, 136.0f},
                    Panel::Style::kPanel);
    map.UI_SelectMapBtn.push_back(&btn.object());
    GameObject* B = &btn.object();
    // The road from the chapter before belongs to this one: it shows when this opens.
    if (c > 0) {
        // (c + 3) % 4 is the previous chapter's place without going negative. For c = 1 the offset
        // is (-150 - 0) / 2 = -75, halfway towards the button before. From -48 to 16 the piece
        // covers the 32 px gap and reaches 16 px under both buttons, and its depth of -1 tucks
        // those ends behind them.
        Panel& path = AddPanel(e, B, "Path", Panel::Style::kInset, Anchor::kTop,
                               {(kX[(c + 3) % 4] - kX[c % 4]) * 0.5f, -48.0f}, {28.0f, 64.0f});
        path.radius = 14.0f;
        path.depth = -1;
    }
    auto& dun = B->AddComponent<WorldMapChapterButton>();
    dun.num = c;
    dun.Button = &btn;
    // Between the marker of where the player is (84 px at the left edge) and the all-clear
    // flag (at the top right corner).
    Label& name = AddLabel(e, B, "Label_Chapter", T(2055, "Chapter") + " " + std::to_string(c + 1),
                           Anchor::kTop, {21.0f, 10.0f}, {158.0f, 44.0f}, Label::kBody);
    name.bold = true;
    // Index 2 reads "21 - 30", the same stages that ChapterPopup puts in that chapter's list.
    Label& range = AddLabel(e, B, "Label_Range",
                            std::to_string(10 * c + 1) + " - " + std::to_string(10 * c + 10),
                            Anchor::kTop, {21.0f, 52.0f}, {158.0f, 32.0f}, Label::kSmall);
    range.color = ui_palette::kTextSecondary;
    ChapterMarks(B, dun);
}

// A chapter button's stars, its all-clear flag and the marker of where the player is.
void Builder::ChapterMarks(GameObject* B, WorldMapChapterButton& dun) {
    GameObject& stars = e.CreateObject("Stars", B);
    auto& ss = stars.AddComponent<ChapterStars>();
    Panel& star_row = stars.AddComponent<Panel>();
    star_row.Place(Anchor::kBottom, {0.0f, -8.0f}, {150.0f, 44.0f});
    // Pushed from left to right, so the index is the star's place. The last one ends at 6 + 96 +
    // 40 = 142 within the 150 px row. All begin with the empty picture.
    for (int s = 0; s < 3; ++s) {
        ss.Stars.push_back(&AddSprite(e, &stars, "Star_" + std::to_string(s), "star_empty",
                                      Anchor::kLeft, {6.0f + 48.0f * s, 0.0f}, {40.0f, 40.0f}));
    }
    dun.Stars = &ss;
    dun.Flag_Allclear = &AddSprite(e, B, "Flag_Allclear", "flag", Anchor::kTopRight,
                                   {10.0f, -14.0f}, {56.0f, 56.0f})
                             .object();
    // A 1 by 1 panel without a style: it draws nothing, but gives the field a real object to
    // switch on and off.
    dun.Flag_NotClear =
        &AddPanel(e, B, "Flag_NotClear", Panel::Style::kNone, Anchor::kTopLeft, {}, {1, 1})
             .object();
    dun.Ob_Magic =
        &AddSprite(e, B, "Ob_Magic", "hero_1", Anchor::kLeft, {4.0f, 0.0f}, {84.0f, 84.0f})
             .object();
}

// The difficulty buttons and the two other modes.
void Builder::DifficultyBar() {
    // The 300 px height is the part WorldMap leaves free at the bottom of the screen.
    Panel& diffs = AddPanel(e, root, "BTN_DIFFIBTN", Panel::Style::kSolid, Anchor::kBottom, {},
                            {kCanvasWidth, 300.0f});
    diffs.color = UiColor::Hex(0x10132b, 0.92f);
    map.BTN_DIFFIBTN = &diffs.object();
    // The order makes the index in Sprite_DiffiBtn equal to the difficulty number that "todiffi"
    // sends.
    for (int d = 0; d < 3; ++d) DifficultyButton(&diffs.object(), d);
    ModeButtons(&diffs.object());
}

// A difficulty's button; hard and hell have a lock over it that says what opens them.
void Builder::DifficultyButton(GameObject* bar, int d) {
    static constexpr const char* kFallback[3] = {"Normal", "Hard", "Hell"};
    // A step of 232 is the 208 px button plus a 24 px gap, so the third button covers 488 to 696.
    const Vec2 at{24.0f + 232.0f * d, 24.0f};
    auto& btn =
        Int(bar, "todiffi", d, T(45 + d, kFallback[d]), Anchor::kTopLeft, at, {208.0f, 96.0f});
    auto& mark =
        AddSprite(e, &btn.object(), "Mark", "ui_button", Anchor::kBottom, {}, {192.0f, 8.0f});
    mark.preserveAspect = false;
    map.Sprite_DiffiBtn.push_back(&mark);
    // Normal is never locked. The return comes after the mark is stored, so that the list still
    // has an entry for all three difficulties.
    if (d == 0) return;
    // A sibling of the button, not its child, with the same place and size so that it covers it
    // fully. The screen is given both: the lock panel, and the button beneath it as the collider.
    Panel& lock = AddPanel(e, bar, d == 1 ? "OB_LOCK_HARD" : "OB_LOCK_HELL", Panel::Style::kSolid,
                           Anchor::kTopLeft, at, {208.0f, 96.0f});
    lock.color = ui_palette::kInset;
    lock.raycastTarget = true;
    lock.radius = 16.0f;
    Label& name = AddLabel(e, &lock.object(), "Name", T(45 + d, kFallback[d]), Anchor::kTop,
                           {0.0f, 8.0f}, {200.0f, 40.0f}, Label::kBody);
    name.color = ui_palette::kTextSecondary;
    // Names the difficulty one step easier and the stage to reach there: the lock on Hell shows
    // the word for Hard followed by kUnlockStage and "F".
    Label& l = AddLabel(e, &lock.object(), "Label",
                        T(45 + d - 1, kFallback[d - 1]) + " " +
                            std::to_string(StageSelectScreen::kUnlockStage) + "F",
                        Anchor::kBottom, {0.0f, -8.0f}, {200.0f, 36.0f}, Label::kSmall);
    l.color = ui_palette::kWarning;
    (d == 1 ? map.OB_LOCK_HARD : map.OB_LOCK_HELL) = &lock.object();
    (d == 1 ? map.Collider_Lock_Hard : map.Collider_Lock_Hell) = &btn;
}

// A caption that starts after the button's 80 px icon (and 12 px of space) instead of
// running under it.
constexpr Vec2 kModeButton{324.0f, 112.0f};

// The icon covers 4 to 84, so the text may start at 96. For the 324 px mode buttons the width is
// 324 - 96 - 8 = 220, which makes the caption run from 96 to 316. A button without a caption is
// left as it is.
void BesideIcon(Button& button, Vec2 size) {
    if (Label* cap = ui::CaptionOf(button.object())) {
        cap->Place(Anchor::kRight, {-8.0f, 0.0f}, {size.x - 96.0f - 8.0f, size.y});
    }
}

void Builder::ModeButtons(GameObject* bar) {
    // The difficulty buttons end at 24 + 96 = 120, so this row at 144 keeps the same 24 px gap
    // below them.
    Button& boss = Btn(bar, "toboss_popup", T(345, "Boss Raid"), Anchor::kTopLeft, {24.0f, 144.0f},
                       kModeButton, &StageSelectScreen::toboss_popup, Panel::Style::kPrimary);
    AddSprite(e, &boss.object(), "Icon", "boss_1", Anchor::kLeft, {4.0f, 0.0f}, {80.0f, 80.0f});
    BesideIcon(boss, kModeButton);
    // Hangs 6 px over the button's corner. It is only created and handed over here; nothing in the
    // builder decides whether it shows.
    map.RedOn_M1_Bossraid = &AddSprite(e, &boss.object(), "RedOn_M1_Bossraid", "red_dot",
                                       Anchor::kTopRight, {6.0f, -6.0f}, {22.0f, 22.0f})
                                 .object();
    Button& adv = Btn(bar, "toadv_popup", T(1019, "Adventure"), Anchor::kTopRight, {-24.0f, 144.0f},
                      kModeButton, &StageSelectScreen::toadv_popup, Panel::Style::kPrimary);
    AddSprite(e, &adv.object(), "Icon", "eq_17_1", Anchor::kLeft, {4.0f, 0.0f}, {80.0f, 80.0f});
    BesideIcon(adv, kModeButton);
    map.RedOn_M2_Adv = &AddSprite(e, &adv.object(), "RedOn_M2_Adv", "red_dot", Anchor::kTopRight,
                                  {6.0f, -6.0f}, {22.0f, 22.0f})
                            .object();
}

// One stage list per chapter.
void Builder::ChapterPopup() {
    GameObject* shade = nullptr;
    // The box title stays empty because each chapter's frame brings its own name label.
    GameObject* box = Popup("UI_POPUP", "", 1150.0f, &shade);
    map.UI_POPUP = shade;
    for (int c = 0; c < chapters; ++c) {
        // Each frame stretches over the same box, so the chapter lists lie on top of one another,
        // and UI_STAGESELECT[c] is the handle for showing or hiding one. The rows of all chapters
        // are built up front: 30 chapters make 300 rows.
        Panel& frame = AddPanel(e, box, "UI_STAGESELECT_" + std::to_string(c), Panel::Style::kNone,
                                Anchor::kStretch, {}, {});
        map.UI_STAGESELECT.push_back(&frame.object());
        auto& f = frame.object().AddComponent<ChapterStageList>();
        // Counted from 1, unlike the num of the map's chapter buttons, which starts at 0.
        f.Chapter = c + 1;
        f.Label_Dungeon_Name = &AddLabel(e, &frame.object(), "Label_Dungeon_Name", "", Anchor::kTop,
                                         {0.0f, 16.0f}, {520.0f, 56.0f}, Label::kTitle);
        f.Label_Dungeon_Name->bold = true;
        f.Label_Difficult = &AddLabel(e, &frame.object(), "Label_Difficult", "", Anchor::kTop,
                                      {0.0f, 72.0f}, {520.0f, 36.0f}, Label::kBody);
        // Fills index 0 so that the row of the chapter's k-th stage sits at Btns_Dungeons[k].
        // Without it each lookup by stage position would be off by one.
        f.Btns_Dungeons.push_back(nullptr);
        // Stage numbers run on through the chapters: c = 2 and k = 3 give stage 23. The row needs
        // both, the stage for its identity and k for its height in the list.
        for (int k = 1; k <= 10; ++k) StageRow(&frame.object(), f, 10 * c + k, k);
    }
}

// A normal stage: its number, how it stands, its charm and the go button or the lock.
void Builder::StageRow(GameObject* frame, ChapterStageList& f, int stage, int k) {
    // Placed by k and not by stage, so each chapter's list starts at the top again. The tenth row
    // runs from 930 to 1010 in the 1150 px box.
    Panel& row = AddPanel(e, frame, "Stage_" + std::to_string(stage), Panel::Style::kInset,
                          Anchor::kTop, {0.0f, 120.0f + 90.0f * (k - 1)}, {640.0f, 80.0f});
    GameObject* R = &row.object();
    auto& go = R->AddComponent<ChapterStageRow>();
    go.STAGE = stage;
    Label& num = AddLabel(e, R, "Label_Dungeon_Numb", "", Anchor::kLeft, {12.0f, 0.0f},
                          {96.0f, 60.0f}, Label::kHeader);
    num.bold = true;
    num.color = ui_palette::kGold;
    go.Label_Dungeon_Numb = &num;
    Label& nm = AddLabel(e, R, "Label_Name", "", Anchor::kLeft, {112.0f, 0.0f}, {150.0f, 64.0f},
                         Label::kSmall);
    nm.alignment = TextAlign::kLeft;
    go.Label_Name = &nm;
    Sprite& frame_s =
        AddSprite(e, R, "Frame", "ui_slot_1", Anchor::kLeft, {272.0f, 0.0f}, {68.0f, 68.0f});
    go.Sprite_Frame.push_back(&frame_s);
    go.Sprite_Charm =
        &AddSprite(e, R, "Sprite_Charm", "eq_13_1", Anchor::kLeft, {280.0f, -4.0f}, {52.0f, 52.0f});
    // Fits between the slot frame, which ends at 340, and the go button, which starts at 490 in
    // the 640 px row. The two points less in font size help the text stay within 132 px.
    go.Label_No_Charm = &AddLabel(e, R, "Label_No_Charm", "", Anchor::kLeft, {348.0f, 0.0f},
                                  {132.0f, 40.0f}, Label::kSmall - 2);
    go.Label_No_Charm->alignment = TextAlign::kLeft;
    go.Label_No_Charm->color = ui_palette::kTextSecondary;
    // Overlaps the right edge of the charm picture, which covers 280 to 332, as a small badge on
    // it.
    go.OB_GETTED_CHARM = &AddSprite(e, R, "OB_GETTED_CHARM", "star_full", Anchor::kLeft,
                                    {316.0f, 20.0f}, {26.0f, 26.0f})
                              .object();
    // Sends the running stage number, not the position within the chapter.
    go.Btn_Go = &Int(R, "tostart", stage, T(39, "GO"), Anchor::kRight, {-10.0f, 0.0f},
                     {140.0f, 64.0f}, Panel::Style::kPrimary)
                     .object();
    // Anchor, offset and size match the go button above, so the lock covers exactly that. Move one
    // and the other must move too.
    go.OB_LOCK = Lock(R, {-10.0f, 0.0f}, {140.0f, 64.0f});
    f.Btns_Dungeons.push_back(&go);
}

// Boss raid: pages of stages, the ticket line, start and sweep.
void Builder::BossPopup() {
    GameObject* shade = nullptr;
    // Unlike the other two popups, this one passes its title label on to the screen.
    GameObject* box = Popup("UI_POPUP_BOSS", T(345, "Boss Raid"), 1040.0f, &shade, &map.Label_Boss);
    map.UI_POPUP_BOSS = shade;
    Label& tickets = AddLabel(e, box, "Label_Boss_Ticket", "", Anchor::kTop, {0.0f, 76.0f},
                              {560.0f, 40.0f}, Label::kBody);
    tickets.color = ui_palette::kWarning;
    tickets.bold = true;
    map.Label_Boss_Ticket = &tickets;
    const int boss_stages = MaxStage(1, 30);
    // Opens a page as long as stages remain, which rounds up: 30 stages give three pages, 31 would
    // give a fourth with a single row.
    for (int p = 0; p * kRowsPerPage < boss_stages; ++p) {
        Panel& page = AddPanel(e, box, "UI_BOSS_INVEN_" + std::to_string(p), Panel::Style::kNone,
                               Anchor::kStretch, {}, {});
        map.UI_BOSS_INVEN.push_back(&page.object());
        for (int k = 0; k < kRowsPerPage && p * kRowsPerPage + k < boss_stages; ++k) {
            // Stages count from 1, pages and rows from 0: the fifth row of the third page is 2 *
            // 10 + 4 + 1 = 25.
            BossRow(&page.object(), p * kRowsPerPage + k + 1, k);
        }
    }
    // The handlers are member functions of the screen, and the finished buttons go straight into
    // its fields, so it can reach each arrow later.
    Arrows(box, "to_left_boss", "to_right_boss", &StageSelectScreen::to_left_boss,
           &StageSelectScreen::to_right_boss, &map.btn_left_boss, &map.btn_right_boss);
}

void Builder::BossRow(GameObject* page, int stage, int k) {
    Panel& row = AddPanel(e, page, "Boss_" + std::to_string(stage), Panel::Style::kInset,
                          Anchor::kTop, {0.0f, 128.0f + 80.0f * k}, {640.0f, 72.0f});
    GameObject* R = &row.object();
    auto& go = R->AddComponent<BossRaidStageRow>();
    go.STAGE = stage;
    // Eight pictures are used in turn: stage 8 shows boss_8 and stage 9 starts again with boss_1.
    AddSprite(e, R, "Icon", "boss_" + std::to_string((stage - 1) % 8 + 1), Anchor::kLeft,
              {8.0f, 0.0f}, {60.0f, 60.0f});
    go.Label_Name = &AddLabel(e, R, "Label_Name", "", Anchor::kLeft, {76.0f, 0.0f}, {270.0f, 60.0f},
                              Label::kSmall);
    go.Label_Name->alignment = TextAlign::kLeft;
    go.Btn_Pass = &Int(R, "tostart_boss_pass", stage, T(2085, "Sweep"), Anchor::kRight,
                       {-148.0f, 0.0f}, {144.0f, 60.0f})
                       .object();
    // The second action of the row, in small print: long one-word captions ("Schnelldurchlauf")
    // fit it without shrinking to nothing.
    if (Label* cap = ui::CaptionOf(*go.Btn_Pass)) cap->fontSize = Label::kSmall;
    go.Btn_Go = &Int(R, "tostart_boss", stage, T(39, "GO"), Anchor::kRight, {-8.0f, 0.0f},
                     {132.0f, 60.0f}, Panel::Style::kPrimary)
                     .object();
    // Covers both actions at once. Measured from the right edge, go takes 8 to 140 and sweep 148
    // to 292, so a width of 284 from 8 ends exactly where sweep does.
    go.OB_LOCK = Lock(R, {-8.0f, 0.0f}, {284.0f, 60.0f});
    // One list across all pages, filled in stage order, so the row of a stage is at index stage -
    // 1 whatever page it is on.
    map.Invens_M1.push_back(&go);
}

void Builder::AdventurePopup() {
    GameObject* shade = nullptr;
    GameObject* box = Popup("UI_POPUP_ADV", T(1019, "Adventure"), 1040.0f, &shade);
    map.UI_POPUP_ADV = shade;
    // The fallback of 10 makes exactly one page. The paging works as in BossPopup.
    const int adv_stages = MaxStage(2, 10);
    for (int p = 0; p * kRowsPerPage < adv_stages; ++p) {
        Panel& page = AddPanel(e, box, "UI_INVEN_M2_" + std::to_string(p), Panel::Style::kNone,
                               Anchor::kStretch, {}, {});
        map.UI_INVEN_M2.push_back(&page.object());
        for (int k = 0; k < kRowsPerPage && p * kRowsPerPage + k < adv_stages; ++k) {
            AdventureRow(&page.object(), p * kRowsPerPage + k + 1, k);
        }
    }
    Arrows(box, "to_left_2", "to_right_2", &StageSelectScreen::to_left_2,
           &StageSelectScreen::to_right_2, &map.btn_left_2, &map.btn_right_2);
}

void Builder::AdventureRow(GameObject* page, int stage, int k) {
    // Starts at 100, higher than the boss rows' 128, since there is no ticket line under the title
    // here.
    Panel& row = AddPanel(e, page, "Adv_" + std::to_string(stage), Panel::Style::kInset,
                          Anchor::kTop, {0.0f, 100.0f + 82.0f * k}, {640.0f, 74.0f});
    GameObject* R = &row.object();
    auto& go = R->AddComponent<AdventureStageRow>();
    go.STAGE = stage;
    Sprite& fr = AddSprite(e, R, "Frame", "ui_slot_1", Anchor::kLeft, {8.0f, 0.0f}, {66.0f, 66.0f});
    go.Sprite_Frame.push_back(&fr);
    go.Sprite_Item =
        &AddSprite(e, R, "Sprite_Item", "eq_19_1", Anchor::kLeft, {16.0f, 0.0f}, {50.0f, 50.0f});
    go.Label_Name = &AddLabel(e, R, "Label_Name", "", Anchor::kLeft, {88.0f, 0.0f}, {380.0f, 60.0f},
                              Label::kBody);
    go.Label_Name->alignment = TextAlign::kLeft;
    go.Btn_Go = &Int(R, "tostart_adv", stage, T(39, "GO"), Anchor::kRight, {-8.0f, 0.0f},
                     {132.0f, 60.0f}, Panel::Style::kPrimary)
                     .object();
    // The row has a single action, so the lock only needs the go button's own place and size.
    go.OB_LOCK = Lock(R, {-8.0f, 0.0f}, {132.0f, 60.0f});
}

}  // namespace

void BuildSelectScene(Engine& e) {
    auto& services = e.GetSystem<GameServices>();
    // The tables are passed on only once they are loaded. Otherwise the builder gets null, and the
    // English words given beside the text numbers are there as fallbacks.
    const GameContent* content = services.content_loaded ? services.content : nullptr;

    // Made without a parent, so it is not part of the "Select" object. Its depth of -10 keeps it
    // behind the map's land picture at -5.
    Panel& bg =
        AddPanel(e, nullptr, "Background", Panel::Style::kBackdrop, Anchor::kStretch, {}, {});
    bg.depth = -10;
    GameObject& root = e.CreateObject("Select");
    Panel& canvas = root.AddComponent<Panel>();
    canvas.anchor = Anchor::kStretch;
    root.AddComponent<BossRaidSkipRewards>();
    auto& map = root.AddComponent<StageSelectScreen>();

    // The builder lives only for this call. What lasts is the object tree and the pointers it has
    // stored in the screen and its rows.
    Builder b{e, &root, map, content};
    b.Header();
    b.WorldMap();
    b.DifficultyBar();
    b.ChapterPopup();
    b.BossPopup();
    b.AdventurePopup();

    BuildLobbyCurrencyBar(e, nullptr, false);
    AddEffectManager(e);
}

}  // namespace dawnforge
