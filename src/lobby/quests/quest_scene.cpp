/*
 * Builds the widgets of the quest tab, the quick-quest bar and the seven-day check-in, and hands
 * them to the components that run them. Each build function adds the component to an object,
 * copies limits from the content where there are any, and runs a short-lived builder that creates
 * panels, labels and buttons and stores pointers to them in the component's fields. Values that
 * change are left blank here and drawn by the components. Lists are filled in build order, so the
 * order of the calls decides which page, dot or row stands at which position.
 */
#include "lobby/quests/quest_scene.h"

#include <string>

#include "content/game_content.h"
#include "lobby/check_in/check_in_panel.h"
#include "lobby/hub/lobby_screen.h"
#include "lobby/quests/quest_panel.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_builder.h"
#include "services/effects/effect_manager.h"
#include "services/effects/upgrade_effects.h"

namespace dawnforge {

namespace {

using ui::AddLabel;
using ui::AddPanel;
using ui::AddSprite;

constexpr float kRowWidth = 640.0f;
// Used for the track, the fill and the row's bar_width alike. The row scales the fill from
// bar_width, so the three have to stay equal or a full bar would end short of its track or run
// past it.
constexpr float kBarWidth = 260.0f;
constexpr UiColor kBarTrack = UiColor::Hex(0x070914, 0.7f);

// The parts every quest row shares: its card, name, progress bar and value.
struct RowParts {
    GameObject* card = nullptr;
    Label* name = nullptr;
    Label* value = nullptr;
    Panel* bar = nullptr;
};

// Lays out the shared left part: the name takes the upper half and the bar sits at the bottom. In
// a row 112 high the name label is 52 high, 112 / 2 - 4. The right side stays free for what each
// kind of row adds.
RowParts Row(Engine& e, GameObject* page, const std::string& name, float y, float h) {
    RowParts r;
    Panel& card =
        AddPanel(e, page, name, Panel::Style::kInset, Anchor::kTop, {0.0f, y}, {kRowWidth, h});
    r.card = &card.object();
    r.name = &AddLabel(e, r.card, "Label_Name", "", Anchor::kTopLeft, {16.0f, 4.0f},
                       {kBarWidth + 60.0f, h * 0.5f - 4.0f}, Label::kSmall);
    r.name->alignment = TextAlign::kLeft;
    // A long quest name stays on one line instead of running down into the bar.
    r.name->wrap = false;
    Panel& track = AddPanel(e, r.card, "Bar_Track", Panel::Style::kSolid, Anchor::kBottomLeft,
                            {16.0f, -10.0f}, {kBarWidth, 26.0f});
    track.color = kBarTrack;
    track.radius = 13.0f;
    // Built at full width; the first draw of the row sets the real one.
    Panel& fill = AddPanel(e, &track.object(), "Bar_Value", Panel::Style::kSolid, Anchor::kLeft, {},
                           {kBarWidth, 26.0f});
    fill.color = ui_palette::kPositive;
    fill.radius = 13.0f;
    r.bar = &fill;
    // Hangs on the track and not on the fill, because the row narrows the fill and switches it off
    // at zero progress, and the numbers must stay readable then.
    r.value = &AddLabel(e, &track.object(), "Label_Value", "", Anchor::kStretch, {}, {},
                        Label::kSmall - 4);
    r.value->bold = true;
    r.value->outline = true;
    return r;
}

// The parts every row has, wired to the row that shows quest `n`.
template <class R>
R& Fill(R& row, const RowParts& r, int n) {
    // This number picks the quest the row draws. The buttons of the same row must be given the
    // same one, or a press would claim another quest than the one shown.
    row.Numb = n;
    row.Label_Name = r.name;
    row.Label_Value = r.value;
    row.Bar_Value = r.bar;
    // Zero by default, so a row that skipped this would draw its bar with no width at all.
    row.bar_width = kBarWidth;
    return row;
}

// The gem amount a row pays: icon and label.
Label& GemAmount(Engine& e, GameObject* card, float x) {
    // The label starts 34 after the icon, which is 32 wide, leaving a gap of 2: with x at 286 the
    // amount begins at 320 and ends at 404.
    AddSprite(e, card, "Icon_Gem", "Icon_Gem", Anchor::kLeft, {x, 0.0f}, {32.0f, 32.0f});
    Label& l = AddLabel(e, card, "Label_GetGem", "", Anchor::kLeft, {x + 34.0f, 0.0f},
                        {84.0f, 40.0f}, Label::kSmall);
    l.alignment = TextAlign::kLeft;
    l.color = ui_palette::kGem;
    l.bold = true;
    return l;
}

// The "done" look that replaces a row's buttons.
GameObject* AllClear(Engine& e, GameObject* card, const std::string& text, float w) {
    // Takes the place of the claim and video buttons, which the row hides when it shows this. The
    // width is the caller's, since it depends on the buttons being replaced.
    Panel& done = AddPanel(e, card, "Btn_AllClear", Panel::Style::kNone, Anchor::kRight,
                           {-12.0f, 0.0f}, {w, 60.0f});
    Label& l = AddLabel(e, &done.object(), "Label", text, Anchor::kStretch, {}, {}, Label::kSmall);
    l.color = ui_palette::kPositive;
    l.bold = true;
    // The row's refresh shows it once the quest is done.
    done.object().SetActive(false);
    return &done.object();
}

// Builds the quest tab: one function per sub-tab page.
struct QuestBuilder : ScreenBuilderBase<QuestPanel> {
    // References to the two components being wired. The builder lives as a local of BuildQuestTab,
    // so nothing that runs later may keep a pointer to it.
    QuestPanel& quests;
    LobbyScreen& lobby;

    QuestBuilder(Engine& engine, GameObject* object, QuestPanel& q, LobbyScreen& l,
                 const GameContent* content)
        : ScreenBuilderBase<QuestPanel>{engine, object, q, InterfaceTexts(content)},
          quests(q),
          lobby(l) {}

    // The number goes into the object's name only; the place in the lobby's list comes from the
    // order of the calls. Pages must therefore be made as 0, 1, 2, in step with the numbers the
    // sub-tab buttons send.
    GameObject* Page(GameObject* tab, int i) {
        Panel& page = AddPanel(e, tab, "Quest_Page_" + std::to_string(i), Panel::Style::kPanel,
                               Anchor::kTop, {0.0f, 216.0f}, {672.0f, 924.0f});
        lobby.UI_Invens_5_Quest.push_back(&page.object());
        return &page.object();
    }

    // Three buttons of 216 with a gap of 12 start at 24, 252 and 480. Their order is the page
    // order: daily, gifts, levels.
    void SubTabs(GameObject* tab) {
        const std::string names[3] = {T(3001, "Daily"), T(3002, "Gifts"), T(3003, "Levels")};
        for (int i = 0; i < 3; ++i) {
            // These send their number to the lobby object, not to the quest panel: switching pages
            // is the lobby's work, claiming is the panel's.
            auto& t =
                ui::AddIntButton(e, tab, &lobby.object(), "totap_5", i, names[i], Anchor::kTopLeft,
                                 {24.0f + 228.0f * i, 116.0f}, {216.0f, 88.0f});
            auto& mark =
                AddSprite(e, &t.object(), "Tab", "ui_button", Anchor::kBottom, {}, {216.0f, 6.0f});
            // Lets the button sprite be squeezed into a strip of 216 by 6 under the tab.
            mark.preserveAspect = false;
            lobby.Sprite_Tap_5_Quest.push_back(&mark);
            // Only the first two tabs get a dot, because the panel computes flags for the daily
            // and gift pages and none for the levels. The dots' positions in the list match flags
            // 0 and 1.
            if (i < 2) {
                quests.Red_Icon_InInven.push_back(&AddSprite(e, &t.object(), "RedDot", "red_dot",
                                                             Anchor::kTopRight, {6.0f, -6.0f},
                                                             {22.0f, 22.0f})
                                                       .object());
            }
        }
    }

    // Numbers run from 1, as in the daily table, so the offset uses n - 1: row 1 starts at 20 and
    // row 2 at 144, with 12 between the cards.
    void DailyPage(GameObject* page, int rows) {
        const float h = 112.0f, pitch = 124.0f;
        for (int n = 1; n <= rows; ++n) {
            RowParts r = Row(e, page, "Btn_Quest_Daily_" + std::to_string(n),
                             20.0f + pitch * static_cast<float>(n - 1), h);
            auto& row = Fill(r.card->AddComponent<DailyQuestRow>(), r, n);
            row.Label_GetGem = &GemAmount(e, r.card, 286.0f);
            // The message name is the one the quest panel registers for the claim without a video.
            // The two buttons, 108 wide at -124 and -8, stand 8 apart at the right edge.
            auto& claim = Int(r.card, "QuestEnd_Daily", n, T(3000, "Claim"), Anchor::kRight,
                              {-124.0f, 0.0f}, {108.0f, 72.0f}, Panel::Style::kPrimary);
            auto& video = Int(r.card, "QuestEnd_Daily_Video", n, "x2", Anchor::kRight,
                              {-8.0f, 0.0f}, {108.0f, 72.0f});
            row.Btn_Reward = &claim.object();
            row.Btn_Video = &video.object();
            // The widget on the button's own object is kept besides the object itself, because the
            // row hides the button through the object and fades it through the widget's alpha.
            row.Sprite_Btn_Reward = claim.object().GetComponent<Widget>();
            row.Sprite_Btn_Reward_Ads = video.object().GetComponent<Widget>();
            row.Btn_AllClear = AllClear(e, r.card, T(383, "Complete"), 228.0f);
            // The panel redraws the rows in this list after a claim; a row left out would go on
            // showing its old state until it is shown again.
            quests.Invens_Quest_Daily.push_back(&row);
        }
    }

    // Takes a list of numbers because the gifts shown need not follow one another. The height
    // therefore comes from a running position and not from the number: gifts 1, 2 and 5 start at
    // 20, 176 and 332, with no hole for 3 and 4.
    void GiftPage(GameObject* page, const std::vector<int>& gifts) {
        const float h = 140.0f, pitch = 156.0f;
        float y = 20.0f;
        for (int n : gifts) {
            RowParts r = Row(e, page, "Btn_Quest_Gift_" + std::to_string(n), y, h);
            y += pitch;
            auto& row = Fill(r.card->AddComponent<GiftQuestRow>(), r, n);
            // Set once here, as the gift row's drawing does not touch the name, unlike that of the
            // daily and level rows.
            r.name->SetText(T(3004, "Gift") + " " + std::to_string(n));
            // The reward as the item pop-ups show it.
            Panel& cell = AddPanel(e, r.card, "UI_ITEMS_IN", Panel::Style::kNone, Anchor::kLeft,
                                   {340.0f, 0.0f}, {120.0f, 120.0f});
            // The row passes type, index and amount to this view, which has its own sprite and
            // label to fill. Both are built empty.
            auto& items = cell.object().AddComponent<GainedItemView>();
            items.Sprite_Item = &AddSprite(e, &cell.object(), "Sprite_Item", "", Anchor::kTop,
                                           {0.0f, 4.0f}, {76.0f, 76.0f});
            items.Label_Numb = &AddLabel(e, &cell.object(), "Label_Numb", "", Anchor::kBottom,
                                         {0.0f, 0.0f}, {120.0f, 36.0f}, Label::kSmall);
            items.Label_Numb->bold = true;
            row.UI_ITEMS_IN = &items;
            // A dark sheet stretched across the reward cell, which the row shows once the gift has
            // been claimed. It belongs to the cell, so the buttons beside it are not covered.
            Panel& got = AddPanel(e, &cell.object(), "UI_GETTED_REWARD", Panel::Style::kSolid,
                                  Anchor::kStretch, {}, {});
            got.color = UiColor::Hex(0x070914, 0.55f);
            row.UI_GETTED_REWARD = &got.object();
            // Claim button, claimed text and locked panel share one place and size. That works
            // because the row shows exactly one of them at a time.
            row.Btn_Reward = &Int(r.card, "QuestEnd_Gift", n, T(3000, "Claim"), Anchor::kRight,
                                  {-12.0f, 0.0f}, {148.0f, 76.0f}, Panel::Style::kPrimary)
                                  .object();
            Panel& rewarded = AddPanel(e, r.card, "Btn_Rewarded", Panel::Style::kNone,
                                       Anchor::kRight, {-12.0f, 0.0f}, {148.0f, 76.0f});
            Label& rl = AddLabel(e, &rewarded.object(), "Label", T(3005, "Claimed"),
                                 Anchor::kStretch, {}, {}, Label::kSmall);
            rl.color = ui_palette::kPositive;
            row.Btn_Rewarded = &rewarded.object();
            // The looks that depend on the record start hidden, so they do not flash up before the
            // row's first draw decides.
            rewarded.object().SetActive(false);
            got.object().SetActive(false);
            Panel& locked = AddPanel(e, r.card, "Btn_Locked", Panel::Style::kSecondary,
                                     Anchor::kRight, {-12.0f, 0.0f}, {148.0f, 76.0f});
            locked.alpha = 0.6f;
            AddSprite(e, &locked.object(), "Icon", "locked", Anchor::kCenter, {}, {40.0f, 40.0f});
            row.Btn_Locked = &locked.object();
            locked.object().SetActive(false);
            quests.Invens_Quest_Gift.push_back(&row);
        }
    }

    // Level quests count from 0, unlike the daily ones and the gifts, because the number is also
    // the index into the record's level list. Ten rows at a pitch of 88 end at 892, inside the
    // page height of 924.
    void LevelPage(GameObject* page) {
        const float h = 80.0f, pitch = 88.0f;
        for (int n = 0; n < 10; ++n) {
            RowParts r = Row(e, page, "Btn_Quest_" + std::to_string(n),
                             20.0f + pitch * static_cast<float>(n), h);
            auto& row = Fill(r.card->AddComponent<LevelQuestRow>(), r, n);
            row.Label_GetGem = &GemAmount(e, r.card, 286.0f);
            // Sends the quest number to the plain level claim, and the button beside it to the one
            // paid double after a video. Both are checked again when pressed, so fading them is
            // enough while the goal is open.
            auto& claim = Int(r.card, "QuestEnd", n, T(3000, "Claim"), Anchor::kRight,
                              {-124.0f, 0.0f}, {108.0f, 64.0f}, Panel::Style::kPrimary);
            auto& video = Int(r.card, "QuestEnd_Video", n, "x2", Anchor::kRight, {-8.0f, 0.0f},
                              {108.0f, 64.0f});
            row.Btn_Reward = &claim.object();
            row.Btn_Video = &video.object();
            row.Sprite_Btn_Reward = claim.object().GetComponent<Widget>();
            row.Sprite_Btn_Video = video.object().GetComponent<Widget>();
            // At 228 wide it spans about the room of the two buttons, which together with their
            // gap take 224.
            row.Btn_AllClear = AllClear(e, r.card, T(383, "Complete"), 228.0f);
            quests.Invens_Quest_Normal.push_back(&row);
        }
    }
};

// The quick-quest bar: open, it shows the quest and its payout; closed, a small tab.
struct FastQuestBuilder : ScreenBuilderBase<FastQuestBar> {
    FastQuestBar& bar;
    FastQuestBuilder(Engine& engine, GameObject* object, FastQuestBar& f,
                     const GameContent* content)
        : ScreenBuilderBase<FastQuestBar>{engine, object, f, InterfaceTexts(content)}, bar(f) {}

    // Makes the open and the closed look as two panels stretched over the same holder. The bar
    // component switches between them, so each must hold everything that its look needs.
    void Build(GameObject* at) {
        Panel& open =
            AddPanel(e, at, "UI_INVENS_OPEN", Panel::Style::kPanel, Anchor::kStretch, {}, {});
        open.radius = 24.0f;
        bar.UI_INVENS_OPEN = &open.object();
        GameObject* O = &open.object();
        Label& title = AddLabel(e, O, "Title", T(3006, "Quest"), Anchor::kTopLeft, {18.0f, 4.0f},
                                {200.0f, 30.0f}, Label::kSmall - 2);
        title.alignment = TextAlign::kLeft;
        title.color = ui_palette::kWarning;
        title.bold = true;
        // Quest text, icon and amount stand in a row without overlap: the label covers 18 to 348,
        // the icon 356 to 396 and the amount 400 to 470. With wrapping off, the text keeps to one
        // line.
        bar.Label_Quest_Name = &AddLabel(e, O, "Label_Quest_Name", "", Anchor::kBottomLeft,
                                         {18.0f, -6.0f}, {330.0f, 44.0f}, Label::kSmall);
        bar.Label_Quest_Name->alignment = TextAlign::kLeft;
        bar.Label_Quest_Name->wrap = false;
        // The sprite name given here is a placeholder until the bar reads its first quest and sets
        // the icon of that reward type.
        bar.Sprite_Icon_Quest = &AddSprite(e, O, "Sprite_Icon_Quest", "Icon_Gem", Anchor::kLeft,
                                           {356.0f, 0.0f}, {40.0f, 40.0f});
        bar.Label_Quest_Reward = &AddLabel(e, O, "Label_Quest_Reward", "", Anchor::kLeft,
                                           {400.0f, 0.0f}, {70.0f, 40.0f}, Label::kSmall);
        bar.Label_Quest_Reward->alignment = TextAlign::kLeft;
        bar.Label_Quest_Reward->color = ui_palette::kGem;
        bar.Label_Quest_Reward->bold = true;
        Button& on = Btn(O, "toget_reward", T(3000, "Claim"), Anchor::kRight, {-70.0f, 0.0f},
                         {124.0f, 64.0f}, &FastQuestBar::toget_reward, Panel::Style::kPrimary);
        bar.BTN_REWARD_ON = &on.object();
        // A child of the claim button, so it can be seen only while that button is shown.
        bar.OB_RED_ICON = &AddSprite(e, &on.object(), "OB_RED_ICON", "red_dot", Anchor::kTopRight,
                                     {6.0f, -6.0f}, {22.0f, 22.0f})
                               .object();
        // The greyed twin of the claim button at the same place. It is a plain panel with no
        // handler, so pressing it claims nothing.
        Panel& off = AddPanel(e, O, "BTN_REWARD_OFF", Panel::Style::kSecondary, Anchor::kRight,
                              {-70.0f, 0.0f}, {124.0f, 64.0f});
        off.alpha = 0.6f;
        AddLabel(e, &off.object(), "Label", T(3000, "Claim"), Anchor::kStretch, {}, {},
                 Label::kSmall);
        bar.BTN_REWARD_OFF = &off.object();
        off.object().SetActive(false);
        // The numbers sent are values of FastQuestBar::Look: 1 here collapses the bar, 0 on the
        // closed tab opens it. They are also what gets stored as the player's choice.
        Int(O, "toopenclose", 1, "-", Anchor::kRight, {-8.0f, 0.0f}, {52.0f, 64.0f});

        Panel& closed =
            AddPanel(e, at, "UI_INVENS_CLOSE", Panel::Style::kNone, Anchor::kStretch, {}, {});
        bar.UI_INVENS_CLOSE = &closed.object();
        // Hidden until the bar has read the stored look, so that both looks are not seen at once.
        closed.object().SetActive(false);
        Int(&closed.object(), "toopenclose", 0, T(3006, "Quest") + " +", Anchor::kLeft, {},
            {180.0f, 64.0f});
    }
};

// The check-in panel: seven reward cells with their collected marks, the three button
// looks and the countdown.
struct CheckInBuilder : ScreenBuilderBase<CheckInPanel> {
    CheckInPanel& check;
    CheckInBuilder(Engine& engine, GameObject* object, CheckInPanel& c, const GameContent* content)
        : ScreenBuilderBase<CheckInPanel>{engine, object, c, InterfaceTexts(content)}, check(c) {}

    // The button goes onto the home page while the panel it opens hangs elsewhere, so its dot can
    // be seen with the check-in closed.
    void HomeButton(GameObject* home) {
        Button& open = Btn(home, "toopen_check_in", "", Anchor::kTopRight, {-24.0f, 744.0f},
                           {112.0f, 124.0f}, &CheckInPanel::toopen_check_in);
        AddSprite(e, &open.object(), "Icon", "Icon_Gold", Anchor::kTop, {0.0f, 8.0f},
                  {72.0f, 72.0f});
        Label& l = AddLabel(e, &open.object(), "Label", T(3010, "Check-in"), Anchor::kBottom,
                            {0.0f, -6.0f}, {108.0f, 34.0f}, Label::kSmall - 2);
        l.wrap = false;
        check.RedIcon_Event = &AddSprite(e, &open.object(), "RedIcon_Event", "red_dot",
                                         Anchor::kTopRight, {6.0f, -6.0f}, {22.0f, 22.0f})
                                   .object();
    }

    void Panel7(GameObject* root) {
        ui::ModalOptions o;
        o.title = T(3011, "Seven-day check-in");
        o.size = {660.0f, 900.0f};
        o.offset = {0.0f, 30.0f};
        o.close_name = ui::ButtonName("toclose_check_in");
        o.close_caption = T(2214, "Close");
        // The closing handler outlives this builder, which is a local of BuildCheckIn. It
        // therefore captures a pointer to the component by value; capturing this would leave it
        // dangling.
        CheckInPanel* c = &check;
        o.on_close = [c] { c->toclose_check_in(); };
        ui::Modal m = ui::AddModal(e, root, "UI_CHECK_7", o);
        // The check-in starts closed. The component is given the shade, which it can use to show
        // the panel again.
        m.shade->SetActive(false);
        check.UI_CHECK_7 = m.shade;
        GameObject* B = m.box;
        Label& note = AddLabel(e, B, "Label_Note", T(3012, "Sign in and come back every day."),
                               Anchor::kTop, {0.0f, 84.0f}, {600.0f, 40.0f}, Label::kSmall);
        note.color = ui_palette::kTextSecondary;
        for (int i = 0; i < 7; ++i) {
            // Four cells on the first line, three on the second; the seventh is the big one.
            const int col = i < 4 ? i : i - 4;
            // Both lines are centred on 0 with a step of 154, the cell width of 140 plus a gap of
            // 14. Days 1 to 4 lie at -231, -77, 77 and 231, days 5 to 7 at -154, 0 and 154.
            const float x = i < 4 ? -231.0f + 154.0f * static_cast<float>(col)
                                  : -154.0f + 154.0f * static_cast<float>(col);
            const float y = i < 4 ? 140.0f : 380.0f;
            Day(B, i, {x, y});
        }
        check.Label_LastTime = &AddLabel(e, B, "Label_LastTime", "", Anchor::kTop, {0.0f, 628.0f},
                                         {400.0f, 40.0f}, Label::kBody);
        check.Label_LastTime->color = ui_palette::kWarning;
        // One size, and the same position, for the three button looks below: collect, come back
        // tomorrow and not available. The last two start hidden, so they do not lie over the
        // collect button.
        const Vec2 size{360.0f, 96.0f};
        check.BTN_GET = &Btn(B, "GetReward", T(3013, "Collect"), Anchor::kTop, {0.0f, 680.0f}, size,
                             &CheckInPanel::GetReward, Panel::Style::kPrimary)
                             .object();
        Panel& lock = AddPanel(e, B, "BTN_LOCK", Panel::Style::kSecondary, Anchor::kTop,
                               {0.0f, 680.0f}, size);
        lock.alpha = 0.7f;
        AddLabel(e, &lock.object(), "Label", T(3014, "Come back tomorrow"), Anchor::kStretch, {},
                 {}, Label::kSmall);
        check.BTN_LOCK = &lock.object();
        lock.object().SetActive(false);
        Panel& off = AddPanel(e, B, "BTN_NOTCONNECT", Panel::Style::kSecondary, Anchor::kTop,
                              {0.0f, 680.0f}, size);
        off.alpha = 0.7f;
        // Kept as a label of its own because the reason it gives can vary; the text set here is
        // the starting one.
        check.Label_NotConnect = &AddLabel(e, &off.object(), "Label", T(3015, "Not available yet"),
                                           Anchor::kStretch, {}, {}, Label::kSmall);
        check.BTN_NOTCONNECT = &off.object();
        // The component receives these as a plain list without their ids, so the order carries the
        // meaning: add or move an entry only together with the code that picks one.
        check.reason_texts = {T(3017, "Asking the time server..."),
                              T(3018, "No answer from the time server"),
                              T(3019, "Sign in to collect"), T(3009, "Play a little first")};
        off.object().SetActive(false);
    }

    // Builds one reward cell and files its parts under index i, which runs from 0 to 6 and must
    // stay within the component's two lists.
    void Day(GameObject* box, int i, Vec2 at) {
        Panel& cell = AddPanel(e, box, "Day_" + std::to_string(i), Panel::Style::kInset,
                               Anchor::kTop, at, {140.0f, 220.0f});
        GameObject* C = &cell.object();
        std::string caption = T(3016, "Day {0}");
        // The day goes where the translated text has its mark, so a language can put the number
        // first. With i at 6, "Day {0}" becomes "Day 7"; a text without the mark is shown
        // unchanged.
        if (const size_t at_n = caption.find("{0}"); at_n != std::string::npos) {
            caption.replace(at_n, 3, std::to_string(i + 1));
        }
        Label& day = AddLabel(e, C, "Label_Day", caption, Anchor::kTop, {0.0f, 8.0f},
                              {136.0f, 34.0f}, Label::kSmall);
        day.bold = true;
        day.wrap = false;
        auto& items = C->AddComponent<GainedItemView>();
        items.Sprite_Item =
            &AddSprite(e, C, "Sprite_Item", "", Anchor::kCenter, {0.0f, 0.0f}, {84.0f, 84.0f});
        items.Label_Numb = &AddLabel(e, C, "Label_Numb", "", Anchor::kBottom, {0.0f, -8.0f},
                                     {136.0f, 36.0f}, Label::kSmall);
        items.Label_Numb->bold = true;
        check.Items_Get_Reward[static_cast<size_t>(i)] = &items;
        // The collected mark: a dark sheet over the whole cell with the tick as its child, so
        // hiding the sheet hides both.
        Panel& end =
            AddPanel(e, C, "UI_REWARD_END", Panel::Style::kSolid, Anchor::kStretch, {}, {});
        end.color = UiColor::Hex(0x070914, 0.6f);
        Label& mark = AddLabel(e, &end.object(), "Label", "✔", Anchor::kCenter, {}, {120.0f, 90.0f},
                               Label::kTitle + 20);
        mark.color = ui_palette::kPositive;
        check.UI_REWARD_END[static_cast<size_t>(i)] = &end.object();
        end.object().SetActive(false);
    }
};

}  // namespace

QuestPanel& BuildQuestTab(Engine& e, GameObject* root, GameObject* tab, LobbyScreen& lobby,
                          const GameContent* content) {
    // The panel sits on an object under the root and not inside the tab, so switching the tab off
    // does not take the component's own object with it.
    GameObject& holder = e.CreateObject("Quest_Script", root);
    auto& quests = holder.AddComponent<QuestPanel>();
    // Must come before the pages are built, as the number of daily rows is read from the panel
    // below. Without content the defaults of the panel stand, 8 daily goals and 3 gifts.
    if (content != nullptr) {
        quests.MAX_Quest_Daily = content->settings.MAX_Quest_Daily;
        quests.MAX_Quest_GIFT = content->settings.MAX_Quest_GIFT;
    }
    // A level claim bursts under the finger (upgrade effect 0), above the whole lobby.
    auto& fx = holder.AddComponent<UpgradeEffects>();
    // A one by one panel without a style, so it shows nothing itself and gives the effect a place
    // to work from. Level claims ask for this burst; daily and gift claims do not.
    fx.POS_EFFECT =
        &AddPanel(e, root, "POS_EFFECT", Panel::Style::kNone, Anchor::kTopLeft, {}, {1.0f, 1.0f})
             .object();
    fx.POS_UP = root;
    QuestBuilder b{e, &holder, quests, lobby, content};
    b.SubTabs(tab);
    // The daily rows are the ones the red dot counts, so a lit dot always has a row to clear.
    b.DailyPage(b.Page(tab, 0), quests.MAX_Quest_Daily);
    // Gifts 3 and 4 pay nothing and can never be completed: only the paying ones are shown.
    b.GiftPage(b.Page(tab, 1), {1, 2, 5});
    // Last of the three, since its page has to be third in the lobby's list to answer to the
    // Levels button.
    b.LevelPage(b.Page(tab, 2));
    return quests;
}

void BuildFastQuestBar(Engine& e, GameObject* home, const GameContent* content) {
    Panel& at = AddPanel(e, home, "FastQuest", Panel::Style::kNone, Anchor::kTop, {0.0f, 904.0f},
                         {672.0f, 88.0f});
    // The component sits on the holder and the two looks are its children. Hiding both leaves the
    // holder active, so the bar goes on receiving its messages.
    auto& bar = at.object().AddComponent<FastQuestBar>();
    // The highest quest number the bar will offer; once the first unclaimed one lies above it, the
    // bar reads as all clear and hides.
    if (content != nullptr) bar.MAX_INDEX_QUEST = content->settings.MAX_INDEX_QUEST;
    FastQuestBuilder b{e, &at.object(), bar, content};
    b.Build(&at.object());
}

void BuildCheckIn(Engine& e, GameObject* root, GameObject* home, const GameContent* content) {
    GameObject& holder = e.CreateObject("Check_7", root);
    auto& check = holder.AddComponent<CheckInPanel>();
    // The component has its own object, apart from the panel it shows, so closing the panel does
    // not switch the component off. Button and panel are both wired to this one.
    CheckInBuilder b{e, &holder, check, content};
    b.HomeButton(home);
    b.Panel7(root);
}

}  // namespace dawnforge
