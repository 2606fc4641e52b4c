/*
 * Builds the leaderboard and achievements panels and keeps them in step with the games service.
 * Opening either one closes whichever is up, makes a modal frame, attaches the panel component to
 * its shade, lets a builder create the widgets and store pointers to them in the panel, and ends
 * with Load. Load takes a token from Wait and sends the request; the answer reaches Show only if
 * Answered still accepts that token. Update gives up on a request once its deadline passes. The
 * widgets must therefore exist before Load runs, because Load and Show only fill in what the
 * builder left in the panel's fields.
 */
#include "services/social/games_panels.h"

#include <algorithm>

#include "content/game_content.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/ui/screen_builder.h"
#include "platform/ui/ui_builder.h"
#include "rules/number_format.h"
#include "services/session/game_services.h"

namespace dawnforge {

namespace {

using ui::AddLabel;
using ui::AddPanel;
using ui::AddSprite;

// Marks the player's own leaderboard row, and also an unlocked achievement.
constexpr UiColor kOwnRow = UiColor::Hex(0x6b5a1e);
constexpr UiColor kRow = UiColor::Hex(0x1d2247);

// Hands over null until the content has loaded, so callers test the returned lookup before calling
// it and fall back to their English text.
TextLookup Texts(Engine& e) {
    const auto& s = e.GetSystem<GameServices>();
    return InterfaceTexts(s.content_loaded ? s.content : nullptr);
}

// Formats with the session's culture, or a default one when none is set. The amount passes through
// a double, which holds whole numbers exactly up to 2^53.
std::string Number(Engine& e, int64_t n) {
    const NumberCulture* c = e.GetSystem<GameServices>().culture;
    return FormatAmount(static_cast<double>(n), c ? *c : NumberCulture{});
}

// One panel open at a time: a second press replaces the first.
template <class P>
void CloseOpen(Engine& e) {
    // The panel component sits on the modal's shade, so destroying its object takes the whole
    // modal away, not just the component.
    if (P* open = e.FindObjectOfType<P>()) e.Destroy(open->object());
}

// The look both panels share; only the name, title, size, caption and close action vary.
ui::Modal Frame(Engine& e, const char* name, const std::string& title, Vec2 size,
                const std::string& close, std::function<void()> on_close) {
    ui::ModalOptions o;
    o.title = title;
    o.size = size;
    o.depth = GamesPanel::kDepth;
    o.close_name = ui::ButtonName("toclose");
    o.close_caption = close;
    o.on_close = std::move(on_close);
    o.close_style = Panel::Style::kPrimary;
    o.pop_in = true;
    return ui::AddModal(e, nullptr, name, o);
}

// Builds the leaderboard one part at a time into the panel's fields.
struct LeaderboardBuilder : ScreenBuilderBase<LeaderboardPanel> {
    // The modal's box, parent of the visible widgets; the base gets the shade, which carries the
    // panel component.
    GameObject* box;
    LeaderboardBuilder(Engine& engine, GameObject* shade, LeaderboardPanel& p, GameObject* b)
        : ScreenBuilderBase<LeaderboardPanel>{engine, shade, p, Texts(engine)}, box(b) {}

    // The board's name is left blank here because Load writes it each time the board changes.
    void Pager() {
        Btn(box, "toprev", "<", Anchor::kTopLeft, {30.0f, 92.0f}, {88.0f, 72.0f},
            &LeaderboardPanel::toprev);
        Btn(box, "tonext", ">", Anchor::kTopRight, {-30.0f, 92.0f}, {88.0f, 72.0f},
            &LeaderboardPanel::tonext);
        Label& board = AddLabel(e, box, "Label_Board", "", Anchor::kTop, {0.0f, 96.0f},
                                {420.0f, 64.0f}, Label::kHeader);
        board.bold = true;
        board.color = ui_palette::kGold;
        controller.Label_Board = &board;
    }

    // Makes one blank row at y below the parent's top and returns pointers to its parts, which
    // Show later fills in.
    LeaderboardPanel::Row Row(GameObject* parent, const std::string& name, float y) {
        LeaderboardPanel::Row r;
        r.row = &AddPanel(e, parent, name, Panel::Style::kSolid, Anchor::kTop, {0.0f, y},
                          {600.0f, 56.0f});
        r.row->color = kRow;
        r.row->radius = 12.0f;
        GameObject* o = &r.row->object();
        r.rank = &AddLabel(e, o, "Rank", "", Anchor::kLeft, {12.0f, 0.0f}, {96.0f, 48.0f});
        r.rank->alignment = TextAlign::kLeft;
        r.rank->bold = true;
        r.name = &AddLabel(e, o, "Name", "", Anchor::kLeft, {112.0f, 0.0f}, {280.0f, 48.0f});
        r.name->alignment = TextAlign::kLeft;
        r.name->wrap = false;
        r.score = &AddLabel(e, o, "Score", "", Anchor::kRight, {-16.0f, 0.0f}, {200.0f, 48.0f});
        r.score->alignment = TextAlign::kRight;
        r.score->color = ui_palette::kGold;
        // Rows start hidden and Show turns on just those that have an entry, so a short board
        // leaves no empty bars.
        r.row->object().SetActive(false);
        return r;
    }

    // The headings hang from the box while the cells hang from rows, so the offsets differ by the
    // margin: a 600-wide row centred in the 660-wide box starts 30 in, which puts the rank heading
    // at 30 + 12 = 42, the name at 30 + 112 = 142 and the score at -(30 + 16) = -46. Move a column
    // in Row and its heading must move too.
    void Header(float y) {
        Label& rank = AddLabel(e, box, "Head_Rank", T(2809, "Rank"), Anchor::kTopLeft, {42.0f, y},
                               {96.0f, 40.0f}, Label::kSmall);
        Label& name = AddLabel(e, box, "Head_Player", T(2810, "Player"), Anchor::kTopLeft,
                               {142.0f, y}, {280.0f, 40.0f}, Label::kSmall);
        Label& score = AddLabel(e, box, "Head_Score", T(2811, "Score"), Anchor::kTopRight,
                                {-46.0f, y}, {200.0f, 40.0f}, Label::kSmall);
        for (Label* l : {&rank, &name}) l->alignment = TextAlign::kLeft;
        score.alignment = TextAlign::kRight;
        for (Label* l : {&rank, &name, &score}) l->color = ui_palette::kTextSecondary;
    }

    void TopList() {
        Header(176.0f);
        Panel& top = AddPanel(e, box, "Top", Panel::Style::kNone, Anchor::kTop, {0.0f, 216.0f},
                              {600.0f, 600.0f});
        // Rows are 56 high at a pitch of 60, leaving a gap of 4; the 600-high panel has room for
        // ten. Their order matters, as Show puts entry i into row i.
        for (int i = 0; i < LeaderboardPanel::kTop; ++i) {
            controller.Top_Rows.push_back(
                Row(&top.object(), "Row_" + std::to_string(i), 60.0f * static_cast<float>(i)));
        }
    }

    void AroundList() {
        Panel& around = AddPanel(e, box, "Around", Panel::Style::kNone, Anchor::kTop,
                                 {0.0f, 826.0f}, {600.0f, 360.0f});
        controller.Around_Box = &around.object();
        Label& title = AddLabel(e, &around.object(), "Label_Around", T(2812, "Around you"),
                                Anchor::kTop, {0.0f, 0.0f}, {600.0f, 40.0f}, Label::kSmall);
        title.color = ui_palette::kTextSecondary;
        // Room for kAround entries on either side of the player plus the player's own. With
        // kAround at 2, for instance, that is five rows, the last ending at 44 + 240 + 56 = 340,
        // inside the panel's 360.
        for (int i = 0; i < 2 * LeaderboardPanel::kAround + 1; ++i) {
            controller.Around_Rows.push_back(Row(&around.object(), "Row_" + std::to_string(i),
                                                 44.0f + 60.0f * static_cast<float>(i)));
        }
        // Hidden as a block, title included, until Show finds that the player is outside the top
        // list.
        around.object().SetActive(false);
    }

    // Status writes to Label_Status and drops the text while it is null, so this has to run before
    // Load for the loading message to appear.
    void Foot() {
        Label& rank = AddLabel(e, box, "Label_Rank", "", Anchor::kBottom, {0.0f, -170.0f},
                               {600.0f, 48.0f}, Label::kBody);
        rank.bold = true;
        controller.Label_Rank = &rank;
        Label& status = AddLabel(e, box, "Label_Status", "", Anchor::kBottom, {0.0f, -122.0f},
                                 {600.0f, 44.0f}, Label::kSmall);
        status.color = ui_palette::kTextSecondary;
        controller.Label_Status = &status;
    }
};

struct AchievementBuilder : ScreenBuilderBase<AchievementPanel> {
    GameObject* box;
    AchievementBuilder(Engine& engine, GameObject* shade, AchievementPanel& p, GameObject* b)
        : ScreenBuilderBase<AchievementPanel>{engine, shade, p, Texts(engine)}, box(b) {}

    void Count() {
        Label& count = AddLabel(e, box, "Label_Count", "", Anchor::kTop, {0.0f, 80.0f},
                                {600.0f, 40.0f}, Label::kBody);
        count.color = ui_palette::kGold;
        controller.Label_Count = &count;
    }

    // Unlike the leaderboard's rows, these show at once with their title and text; the star stays
    // empty and the state blank until the answer comes.
    void List(const std::vector<AchievementInfo>& list) {
        Panel& rows = AddPanel(e, box, "List", Panel::Style::kNone, Anchor::kTop, {0.0f, 132.0f},
                               {600.0f, 880.0f});
        float y = 0.0f;
        for (const AchievementInfo& a : list) {
            AchievementPanel::Row r;
            r.slot = a.slot;
            // The id is what Load asks the service about and what Show matches the answers by.
            r.id = a.id;
            r.row = &AddPanel(e, &rows.object(), "Achieve_" + std::to_string(a.slot),
                              Panel::Style::kSolid, Anchor::kTop, {0.0f, y}, {600.0f, 82.0f});
            r.row->color = kRow;
            r.row->radius = 12.0f;
            GameObject* o = &r.row->object();
            r.icon = &AddSprite(e, o, "Icon", "star_empty", Anchor::kLeft, {12.0f, 0.0f},
                                {60.0f, 60.0f});
            r.title = &AddLabel(e, o, "Title", a.title, Anchor::kTopLeft, {84.0f, 4.0f},
                                {340.0f, 40.0f}, Label::kBody);
            r.title->alignment = TextAlign::kLeft;
            r.title->bold = true;
            r.title->wrap = false;
            Label& how = AddLabel(e, o, "Text", a.text, Anchor::kTopLeft, {84.0f, 42.0f},
                                  {500.0f, 34.0f}, Label::kSmall - 2);
            how.alignment = TextAlign::kLeft;
            how.color = ui_palette::kTextSecondary;
            how.wrap = false;
            r.state = &AddLabel(e, o, "State", "", Anchor::kTopRight, {-12.0f, 6.0f},
                                {150.0f, 36.0f}, Label::kSmall - 2);
            r.state->wrap = false;
            r.state->alignment = TextAlign::kRight;
            controller.Rows.push_back(r);
            // A row of 82 plus a gap of 6. Ten rows end at 9 * 88 + 82 = 874, just inside the
            // list's 880, so a longer list needs a taller panel.
            y += 88.0f;
        }
    }

    void Foot() {
        Label& status = AddLabel(e, box, "Label_Status", "", Anchor::kBottom, {0.0f, -122.0f},
                                 {600.0f, 44.0f}, Label::kSmall);
        status.color = ui_palette::kTextSecondary;
        controller.Label_Status = &status;
    }
};

}  // namespace

// --- shared

std::string GamesPanel::T(int id, const char* fallback) const {
    // The fallback serves both when there is no lookup and when the lookup gives an empty text.
    TextLookup t = Texts(engine());
    std::string s = t ? t(id) : std::string();
    return s.empty() ? std::string(fallback) : s;
}

// Starts a wait and returns the token its answer must carry. Raising the token also disowns any
// earlier request, so changing boards quickly needs no cancelling.
int GamesPanel::Wait() {
    waiting_ = true;
    deadline_ = engine().unscaledTime() + Answer_Timeout;
    Status(T(2215, "Loading..."), false);
    return ++token_;
}

// Accepts an answer once, and only for the latest request: if two loads got tokens 5 and 6, the
// answer to 5 is dropped and the wait for 6 goes on. It clears the status line, so call it before
// Show, which may write a message of its own.
bool GamesPanel::Answered(int token) {
    if (!waiting_ || token != token_) return false;
    waiting_ = false;
    Status("", false);
    return true;
}

void GamesPanel::Status(const std::string& text, bool problem) {
    if (Label_Status == nullptr) return;
    Label_Status->SetText(text);
    Label_Status->color = problem ? ui_palette::kWarning : ui_palette::kTextSecondary;
}

void GamesPanel::Update() {
    if (engine().GetSystem<InputState>().BackKeyDown()) {
        toclose();
        // The panel's object has just been destroyed, so nothing more is done with it this frame.
        return;
    }
    // Uses the same clock as Wait. Clearing waiting_ makes the message appear once instead of
    // every frame; a later Load starts a new wait.
    if (waiting_ && engine().unscaledTime() >= deadline_) {
        waiting_ = false;
        ++token_;  // a late answer no longer counts
        Status(T(2815, "The games service did not answer."), true);
    }
}

void GamesPanel::toclose() {
    engine().Destroy(object());
}

// --- leaderboard

namespace {

// The frame of a board or achievements panel, after closing any that is open (one shows at
// a time); its close button is pointed at the panel once that exists.
ui::Modal OpenGamesFrame(Engine& e, const char* name, int title_id, const char* title, Vec2 size) {
    // Both kinds are closed whichever is being opened, so the two panels never stack.
    CloseOpen<LeaderboardPanel>(e);
    CloseOpen<AchievementPanel>(e);
    TextLookup t = Texts(e);
    // Same fallback rule as GamesPanel::T, repeated because no panel exists yet to call it on.
    auto text = [&](int id, const char* f) {
        std::string s = t ? t(id) : "";
        return s.empty() ? std::string(f) : s;
    };
    return Frame(e, name, text(title_id, title), size, text(2214, "Close"), [] {});
}

}  // namespace

// The panel keeps a plain pointer to gpc, which must outlive it. The builder is a local that only
// leaves widget pointers behind in the panel.
void OpenLeaderboardPanel(Engine& e, CloudSaveService& gpc, std::vector<BoardInfo> boards,
                          int first) {
    ui::Modal m = OpenGamesFrame(e, "UI_LEADERBOARD", 2072, "Leaderboard", {660.0f, 1220.0f});
    auto* panel = &m.shade->AddComponent<LeaderboardPanel>();
    // The close button was made before the panel: point it at the panel now.
    if (m.close != nullptr) m.close->onClick = [panel] { panel->toclose(); };
    panel->Gpc = &gpc;
    panel->Answer_Timeout = gpc.Answer_Timeout;
    panel->Boards = std::move(boards);
    // An index outside the list falls back to the first board: with six boards, -1 and 6 both
    // become 0. An empty list also gives 0, which Load checks before using.
    panel->Board_Index = first >= 0 && first < static_cast<int>(panel->Boards.size()) ? first : 0;
    LeaderboardBuilder b{e, m.shade, *panel, m.box};
    b.Pager();
    b.TopList();
    b.AroundList();
    b.Foot();
    panel->Load();
}

void LeaderboardPanel::toprev() {
    if (Boards.empty()) return;
    const int n = static_cast<int>(Boards.size());
    // Adding n keeps the left side of % from going negative: from board 0 of 6, (0 + 6 - 1) % 6
    // gives 5, the last board.
    Board_Index = (Board_Index + n - 1) % n;
    Load();
}

void LeaderboardPanel::tonext() {
    // Besides having nothing to show, an empty list would make the remainder below divide by zero.
    if (Boards.empty()) return;
    Board_Index = (Board_Index + 1) % static_cast<int>(Boards.size());
    Load();
}

// Clears the previous board first, so its rows and rank never stand under the new board's name
// while the answer is awaited or if it fails.
void LeaderboardPanel::Load() {
    for (auto* rows : {&Top_Rows, &Around_Rows}) {
        for (Row& r : *rows) r.row->object().SetActive(false);
    }
    if (Around_Box != nullptr) Around_Box->SetActive(false);
    if (Label_Rank != nullptr) Label_Rank->SetText("");
    if (Board_Index < 0 || Board_Index >= static_cast<int>(Boards.size()) || Gpc == nullptr) {
        return;
    }
    const BoardInfo& board = Boards[static_cast<size_t>(Board_Index)];
    if (Label_Board != nullptr) Label_Board->SetText(board.title);
    // Taken before the request goes out, so that even an answer given during the call finds the
    // wait already open.
    const int token = Wait();
    // The panel may be closed before the answer comes, so the callback holds a reference it can
    // test instead of a bare this.
    ComponentRef<LeaderboardPanel> self(object().ref(), this);
    Gpc->Service().LoadLeaderboard(board.id, kTop, kAround,
                                   [self, token](const GamesAnswer& a, const LeaderboardView& v) {
                                       LeaderboardPanel* p = self.get();
                                       if (p != nullptr && p->Answered(token)) p->Show(a, v);
                                   });
}

// Runs only after Answered, with the rows hidden by Load and the status blank. On failure the rows
// simply stay hidden.
void LeaderboardPanel::Show(const GamesAnswer& answer, const LeaderboardView& view) {
    if (!answer.ok) {
        Status(T(2816, "The games service could not be reached."), true);
        return;
    }
    auto fill = [this](Row& r, const LeaderboardEntry& entry) {
        r.row->object().SetActive(true);
        r.row->color = entry.is_player ? kOwnRow : kRow;
        r.rank->SetText(std::to_string(entry.rank));
        r.name->SetText(entry.player);
        r.score->SetText(Number(engine(), entry.score));
    };
    // Stops at the shorter of the two lists: surplus entries are ignored and surplus rows stay
    // hidden.
    for (size_t i = 0; i < Top_Rows.size() && i < view.top.size(); ++i)
        fill(Top_Rows[i], view.top[i]);
    // The rows around the player are worth showing only when the player is not in the top.
    const bool in_top = view.own.rank > 0 && std::any_of(view.top.begin(), view.top.end(),
                                                         [](const auto& e) { return e.is_player; });
    if (!in_top && !view.around.empty() && Around_Box != nullptr) {
        Around_Box->SetActive(true);
        for (size_t i = 0; i < Around_Rows.size() && i < view.around.size(); ++i) {
            fill(Around_Rows[i], view.around[i]);
        }
    }
    if (Label_Rank != nullptr) {
        // A rank of zero or less means the player has no place on this board.
        Label_Rank->SetText(view.own.rank > 0
                                ? T(2813, "Your rank") + " " + Number(engine(), view.own.rank)
                                : T(2814, "No score yet"));
    }
    if (view.top.empty()) Status(T(2814, "No score yet"), false);
}

// --- achievements

void OpenAchievementPanel(Engine& e, CloudSaveService& gpc, std::vector<AchievementInfo> list) {
    // Same order as for the leaderboard; here List must also come before Load, which collects the
    // ids from the rows it made.
    ui::Modal m = OpenGamesFrame(e, "UI_ACHIEVEMENTS", 2073, "Achievements", {660.0f, 1160.0f});
    AchievementPanel* panel = &m.shade->AddComponent<AchievementPanel>();
    if (m.close != nullptr) m.close->onClick = [panel] { panel->toclose(); };
    panel->Gpc = &gpc;
    panel->Answer_Timeout = gpc.Answer_Timeout;
    AchievementBuilder b{e, m.shade, *panel, m.box};
    b.Count();
    b.List(list);
    b.Foot();
    panel->Load();
}

void AchievementPanel::Load() {
    if (Gpc == nullptr) return;
    std::vector<std::string> ids;
    for (const Row& r : Rows) ids.push_back(r.id);
    const int token = Wait();
    ComponentRef<AchievementPanel> self(object().ref(), this);
    // The callback goes through the same reference and token checks as the leaderboard's, so a
    // closed panel or a timed-out request is ignored.
    Gpc->Service().LoadAchievements(
        ids, [self, token](const GamesAnswer& a, const std::vector<AchievementEntry>& entries) {
            AchievementPanel* p = self.get();
            if (p != nullptr && p->Answered(token)) p->Show(a, entries);
        });
}

void AchievementPanel::Show(const GamesAnswer& answer,
                            const std::vector<AchievementEntry>& entries) {
    if (!answer.ok) {
        Status(T(2816, "The games service could not be reached."), true);
        return;
    }
    int unlocked = 0;
    for (Row& r : Rows) {
        // Matched by id, so the order of the answer does not matter; an achievement missing from
        // it counts as locked.
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&](const AchievementEntry& a) { return a.id == r.id; });
        const bool on = it != entries.end() && it->unlocked;
        unlocked += on ? 1 : 0;
        r.icon->SetSprite(on ? "star_full" : "star_empty");
        r.row->color = on ? kOwnRow : kRow;
        r.row->alpha = on ? 1.0f : 0.7f;
        r.title->color = on ? ui_palette::kGold : ui_palette::kTextSecondary;
        r.state->SetText(on ? T(2817, "Unlocked") : T(2818, "Locked"));
        r.state->color = on ? ui_palette::kPositive : ui_palette::kTextSecondary;
    }
    if (Label_Count != nullptr) {
        // Counts the panel's own rows, so entries for other ids do not add to it: three unlocked
        // out of ten rows reads "3 / 10".
        Label_Count->SetText(std::to_string(unlocked) + " / " + std::to_string(Rows.size()));
    }
}

}  // namespace dawnforge
