// Every label of every scene, in every language, laid out with the real fonts: the text
// stays inside its box at a readable size and in a readable contrast, no line is left with
// one character, and nothing drawn later covers part of it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/game.h"
#include "battle/screen/battle_screen.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/text_contrast.h"
#include "platform/ui/ui_system.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

// Draw commands are checked in these canvas units: the pair is the outermost clip and the edge
// that text may not run past.
constexpr float kCanvasW = 720.0f;
constexpr float kCanvasH = 1280.0f;
// Anti-aliased edges and glyph side bearings: overlaps smaller than this are not seen.
constexpr float kSlack = 3.0f;

// Rects that do not meet give a zero width or height, never a negative one, so callers test w and
// h alone. With x spans 0 to 10 and 30 to 40, x0 is 30, x1 is 10 and the width is clamped to 0.
UiRect Intersect(const UiRect& a, const UiRect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w);
    const float y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Half a unit of rounding is forgiven on each side: an inner rect starting at 99.6 still counts as
// inside an outer one starting at 100.
bool Contains(const UiRect& outer, const UiRect& inner) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.w <= outer.x + outer.w + 0.5f &&
           inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

// Where the glyphs of a laid-out text land: centred vertically in the box, aligned across
// it, the line spacing above and below each line's letters left out.
UiRect Ink(const DrawCommand& cmd, const TextMeasure& m) {
    // In a box at x 100, 200 wide, a centred text 120 wide starts at 100 + 80 / 2 = 140; aligned
    // right it starts at 180. Left-aligned text stays at the box's edge.
    const float w = static_cast<float>(m.width);
    float x = cmd.rect.x;
    if (cmd.align == TextAlign::kCenter) x += (cmd.rect.w - w) * 0.5f;
    if (cmd.align == TextAlign::kRight) x += cmd.rect.w - w;
    // Half of the extra line spacing lies above the letters and half below. Two lines of height 30
    // at size 20 measure 60; the spacing is 5, so the ink is 50 high, and in a box 80 high it
    // starts 15 below the top.
    const float spacing = static_cast<float>(m.line_height - m.size) * 0.5f;
    const float h = std::max(1.0f, static_cast<float>(m.height) - 2.0f * spacing);
    const float y = cmd.rect.y + (cmd.rect.h - h) * 0.5f;
    return {x, y, w, h};
}

// The result becomes part of a fault's text, and so of its key: the same label covered by
// something at another position is told as a separate fault.
std::string Describe(const DrawCommand& c) {
    std::ostringstream s;
    switch (c.kind) {
        case DrawKind::kRect:
            s << "a panel";
            break;
        case DrawKind::kSprite:
            s << "picture '" << c.sprite << "'";
            break;
        case DrawKind::kText:
            s << "text '" << c.text << "'";
            break;
        case DrawKind::kFigure:
            s << "a figure";
            break;
        default:
            s << "?";
    }
    s << " at " << c.rect.x << "," << c.rect.y << " " << c.rect.w << "x" << c.rect.h;
    return s.str();
}

// Measures texts and compares draw commands without painting a screen. One instance serves a whole
// test, so measurements carry over from scene to scene.
class LabelSweep {
  public:
    LabelSweep() {
        // The tiny surface exists only because a software renderer needs a target; its 16x16 size
        // has no bearing on the rects checked.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        text_ = std::make_unique<TextRenderer>(renderer_);
    }
    // The text renderer was made with the SDL renderer, which draws on the surface, so they go in
    // the reverse order. The explicit reset is needed because members are otherwise destroyed only
    // after this body has run.
    ~LabelSweep() {
        text_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return text_->ok(); }

    // One look at the screen as it is now; faults are added as one line each.
    // Faults are keyed by label, text and fault, so one seen in many states is told once,
    // with the first state it was seen in.
    // With `only`, the labels under it alone (a message over a screen covers the screen's
    // labels on purpose).
    void Check(Engine& engine, const std::string& where, std::map<std::string, std::string>& faults,
               const GameObject* only = nullptr) {
        auto& ui = engine.GetSystem<UiSystem>();
        // Both maps are keyed by the address of a label's characters, not by their content, so two
        // labels with the same words stay apart. A draw command is matched to its label when its
        // text points at those same characters; a command that matches none is reported as "<no
        // label>", or skipped when `only` is given.
        std::map<const char*, std::string> owners;
        std::map<const char*, const GameObject*> objects;
        for (GameObject* root : ui.Roots()) CollectLabels(*root, owners, objects);
        UiDrawList list;
        ui.BuildDrawList(list);
        const auto& cmds = list.commands;
        // The stack starts with the whole canvas, and the pop below leaves that entry in place, so
        // back() is valid even after an unmatched pop.
        std::vector<UiRect> clips{{0.0f, 0.0f, kCanvasW, kCanvasH}};
        std::vector<UiRect> clip_at(cmds.size());
        // The clip in force is noted for every command first, because the second pass looks ahead
        // from a text to later commands and needs their clips too.
        for (size_t i = 0; i < cmds.size(); ++i) {
            const DrawCommand& c = cmds[i];
            // A nested clip can only narrow the one around it, hence the intersection with the
            // current top.
            if (c.kind == DrawKind::kClipPush) clips.push_back(Intersect(clips.back(), c.rect));
            if (c.kind == DrawKind::kClipPop && clips.size() > 1) clips.pop_back();
            clip_at[i] = clips.back();
        }
        for (size_t i = 0; i < cmds.size(); ++i) {
            const DrawCommand& c = cmds[i];
            // Anything under 5% opacity counts as unseen, both here as a text and below as a
            // cover.
            if (c.kind != DrawKind::kText || c.color.a < 0.05f) continue;
            if (StripMarkup(c.text).find_first_not_of(' ') == std::string::npos) continue;
            const UiRect seen = Intersect(c.rect, clip_at[i]);
            if (seen.w < 1.0f || seen.h < 1.0f) continue;  // scrolled away
            if (only) {
                // The look-up goes by address again: a text belongs to `only` when its label is
                // that object or sits somewhere beneath it.
                const auto o = objects.find(c.text.data());
                if (o == objects.end() || !Under(*o->second, *only)) continue;
            }
            const auto it = owners.find(c.text.data());
            const std::string path = it != owners.end() ? it->second : "<no label>";
            const std::string head = path + " '" + std::string(c.text) + "': ";
            const TextMeasure m = Measure(c);
            if (!m.fits) {
                Add(faults, where,
                    head + "leaves its box " + std::to_string(int(c.rect.w)) + "x" +
                        std::to_string(int(c.rect.h)) + " (needs " + std::to_string(m.width) + "x" +
                        std::to_string(m.height) + " at size " + std::to_string(m.size) + ")");
            }
            // The small allowance matches the two decimals printed: with a need of 4.5, a ratio of
            // 4.496 would read 4.50 in the message, and it passes.
            if (const float ratio = TextContrast(list, i); ratio < NeededContrast(c) - 0.005f) {
                char text[96];
                std::snprintf(text, sizeof text,
                              "contrast %.2f:1 against what it sits on (needs %.1f)", ratio,
                              NeededContrast(c));
                Add(faults, where, head + text);
            }
            if (m.size < Label::kSmallest) {
                Add(faults, where,
                    head + "drawn at size " + std::to_string(m.size) + ", under the smallest " +
                        std::to_string(Label::kSmallest));
            }
            if (m.lone_character) {
                std::string lines;
                for (const auto& l : m.lines) lines += "[" + l + "]";
                Add(faults, where, head + "a line of one character " + lines);
            }
            const UiRect ink = Ink(c, m);
            // Only text inside a scrolling view may be cut by its edge.
            if (clip_at[i].w >= kCanvasW && clip_at[i].h >= kCanvasH &&
                !Contains({-kSlack, -kSlack, kCanvasW + 2 * kSlack, kCanvasH + 2 * kSlack}, ink)) {
                // Slack and the half unit in Contains add up: ink may start at -3.5 and end at
                // 723.5 across before it is told.
                Add(faults, where, head + "runs off the screen");
            }
            // Commands are painted in list order, so only later ones can cover this text. The
            // search ends at the first that hides it wholly or overlaps it noticeably, so a
            // partial cover drawn before a full one is still told.
            for (size_t j = i + 1; j < cmds.size(); ++j) {
                const DrawCommand& o = cmds[j];
                if (o.kind == DrawKind::kClipPush || o.kind == DrawKind::kClipPop) continue;
                if (o.color.a < 0.05f) continue;
                // A panel or picture counts with its whole clipped rect. A text counts with its
                // ink alone, since boxes may overlap while their letters stay apart.
                UiRect other = Intersect(o.rect, clip_at[j]);
                if (o.kind == DrawKind::kText) {
                    if (StripMarkup(o.text).find_first_not_of(' ') == std::string::npos) continue;
                    other = Intersect(Ink(o, Measure(o)), clip_at[j]);
                }
                if (other.w <= 0.0f || other.h <= 0.0f) continue;
                // A panel over the whole text hides it: that is another screen on top.
                if (o.kind != DrawKind::kText && Contains(other, ink)) break;
                const UiRect overlap = Intersect(ink, other);
                // Both sides must exceed the slack: an overlap of 40x2 is ignored, one of 4x4 is a
                // fault.
                if (overlap.w > kSlack && overlap.h > kSlack) {
                    Add(faults, where, head + "partly under " + Describe(o));
                    break;
                }
            }
        }
    }

  private:
    static void Add(std::map<std::string, std::string>& faults, const std::string& where,
                    const std::string& fault) {
        // emplace leaves an existing entry alone, which is what keeps the first state a fault was
        // seen in.
        faults.emplace(fault, where);
    }
    static void CollectLabels(GameObject& o, std::map<const char*, std::string>& owners,
                              std::map<const char*, const GameObject*>& objects) {
        // An inactive object ends the walk for its whole subtree, as nothing beneath it is active
        // in the hierarchy either.
        if (!o.activeInHierarchy()) return;
        if (const Label* l = o.GetComponent<Label>(); l && !l->text().empty()) {
            owners[l->text().data()] = UiSystem::PathOf(o);
            objects[l->text().data()] = &o;
        }
        for (GameObject* child : o.transform().children()) CollectLabels(*child, owners, objects);
    }
    // The object itself counts as being under `ancestor`, so a pop-up whose root carries the label
    // is checked too.
    static bool Under(const GameObject& o, const GameObject& ancestor) {
        for (const GameObject* p = &o; p; p = p->transform().parent()) {
            if (p == &ancestor) return true;
        }
        return false;
    }

    TextMeasure Measure(const DrawCommand& c) {
        // Whatever changes the layout has to be in this key, or one text would get another's
        // measurements. Box sizes are cut to whole units, so widths 100.2 and 100.9 share an
        // entry. Alignment is left out; Ink applies it to the measured width afterwards.
        const auto key = std::make_tuple(std::string(c.text), c.font_size, c.font, c.bold,
                                         int(c.rect.w), int(c.rect.h), c.wrap);
        if (auto it = cache_.find(key); it != cache_.end()) return it->second;
        return cache_[key] = text_->Measure(c);
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextRenderer> text_;
    std::map<std::tuple<std::string, int, int, bool, int, int, bool>, TextMeasure> cache_;
};

// The panels, tabs and pop-ups a scene keeps hidden until a state shows them.
void HiddenPanels(GameObject& o, std::vector<GameObject*>& out) {
    // The walk goes on into hidden panels, so one hidden inside another is listed as well, after
    // its parent. activeSelf is asked rather than the state in the hierarchy: a panel that is
    // merely inside a hidden one shows along with it and needs no entry of its own.
    for (GameObject* child : o.transform().children()) {
        const std::string& n = child->name();
        const bool panel = n.rfind("UI_", 0) == 0 || n.rfind("Tab_", 0) == 0;
        if (panel && !child->activeSelf()) out.push_back(child);
        HiddenPanels(*child, out);
    }
}

// Runs once per language, the parameter being the language's index. Faults gather in faults_ over
// all screens and are judged once at the end, so a single run tells them all.
class LabelFitTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        // The environment is set before the game opens, so the run needs no display and its
        // configuration goes to a temporary directory.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("XDG_CONFIG_HOME", config_.str().c_str(), 1);
        // Skipping in SetUp also skips the test body, but TearDown still runs; game_ is then null
        // and resetting it does nothing.
        if (!sweep_.ok()) GTEST_SKIP() << "Noto Sans CJK is not installed";
        GameOptions options;
        options.common.data_dir = data_.str();
        std::string error;
        game_ = Game::Open(options, error);
        ASSERT_TRUE(game_) << error;
        game_->Begin();
        Run(30);
        // Stored before the test enters its first scene, so the screens it sweeps are loaded after
        // the choice.
        ASSERT_TRUE(game_->store().SetInt("Language", GetParam()));
    }
    // The game goes while its temporary directories still exist.
    void TearDown() override { game_.reset(); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) game_->engine().Step(1.0 / 60.0);
    }
    void Enter(const std::string& scene) {
        game_->engine().LoadScene(scene);
        Run(3);
    }
    // The scene as it is, then with each of its hidden panels shown in turn.
    void Sweep(const std::string& where) {
        Engine& engine = game_->engine();
        sweep_.Check(engine, where, faults_);
        // All panels are gathered before any is toggled, because the toggling below changes the
        // very flags HiddenPanels goes by.
        std::vector<GameObject*> panels;
        for (GameObject* root : engine.GetSystem<UiSystem>().Roots()) {
            if (root->activeInHierarchy()) HiddenPanels(*root, panels);
        }
        for (GameObject* panel : panels) {
            std::vector<GameObject*> shown;
            // Showing the panel alone is not enough if a parent is off, so each inactive object up
            // to the root is switched on and remembered. The panel itself is the first of them.
            for (GameObject* o = panel; o; o = o->transform().parent()) {
                if (!o->activeSelf()) {
                    o->SetActive(true);
                    shown.push_back(o);
                }
            }
            // Sibling panels are pages of one screen: only the one under test shows.
            std::vector<GameObject*> hidden;
            // At each level up to the root, the other active panels beside the path are switched
            // off; objects on the path itself are spared by `s != o`. Roots have no parent here,
            // so other roots stay as they are.
            for (GameObject* o = panel; o && o->transform().parent(); o = o->transform().parent()) {
                for (GameObject* s : o->transform().parent()->transform().children()) {
                    const std::string& n = s->name();
                    if (s != o && s->activeSelf() &&
                        (n.rfind("UI_", 0) == 0 || n.rfind("Tab_", 0) == 0)) {
                        s->SetActive(false);
                        hidden.push_back(s);
                    }
                }
            }
            // No frame is stepped between showing and restoring, so the check sees the panel as
            // SetActive leaves it.
            sweep_.Check(engine, where + "+" + UiSystem::PathOf(*panel), faults_);
            // Only what was changed is put back, so the next panel starts from the scene's own
            // state.
            for (GameObject* o : hidden) o->SetActive(true);
            for (GameObject* o : shown) o->SetActive(false);
        }
    }
    void Battle(const std::string& where, BattlePhase state) {
        Enter("GamePlay");
        Run(30);
        // A failed ASSERT leaves this helper only; the test carries on with its next screen.
        auto* script = game_->engine().FindObjectOfType<BattleScreen>();
        ASSERT_NE(script, nullptr);
        if (state != BattlePhase::kPlaying) {
            // The end of a battle is set directly instead of played out, and two frames let the
            // screen react. These states get a single look; a battle in play also has its hidden
            // panels swept.
            script->phase = state;
            Run(2);
            sweep_.Check(game_->engine(), where, faults_);
        } else {
            Sweep(where);
        }
    }

    // The messages and pop-ups made from templates when something happens, each laid out
    // on its own over `scene` once it has come in, then taken away again.
    void Popups(const std::string& scene, bool draw_results) {
        Enter(scene);
        Engine& engine = game_->engine();
        auto* fx = engine.FindObjectOfType<EffectManager>();
        ASSERT_NE(fx, nullptr) << scene;
        // The names do more than label faults: those containing "drawn" are the draw results, and
        // the loop below picks its half by that word. A new entry must be named accordingly.
        const std::vector<std::pair<std::string, std::function<void()>>> makers = {
            {"full bag", [fx] { fx->SYSMSG_FULLINVEN(); }},
            {"upgraded", [fx] { fx->SYSMSG_UPGRADE_SUCCESS(); }},
            {"bought", [fx] { fx->SYSMSG_BUY_SUCCESS(); }},
            {"sign in", [fx] { fx->SYS_MSG_NEED_LOGIN(); }},
            {"time back", [fx] { fx->Make_Popup_Timeback(); }},
            {"gems", [fx] { fx->Make_Popup_Get_Gem_Line(123456); }},
            {"gold", [fx] { fx->Make_Popup_Get_Gold_Line(98765432); }},
            {"boss coins", [fx] { fx->Make_Popup_Get_Bcoin_Line(4321); }},
            {"gold keys", [fx] { fx->Make_Popup_Get_G_Key_Line(12); }},
            {"silver keys", [fx] { fx->Make_Popup_Get_Silver_Key_Line(34); }},
            {"keys", [fx] { fx->SystemMessage_KeyGet(3, 2, 1); }},
            {"gems and gold", [fx] { fx->Make_Popup_Get_Item_2_gem_gold(1500, 250000); }},
            {"gems and a key", [fx] { fx->Make_Popup_Get_Item_2_gem_key(1500, 1, 5); }},
            {"gold and boss coins", [fx] { fx->Make_Popup_Get_Gold_BCoin(250000, 300); }},
            {"an item", [fx] { fx->Make_Popup_Get_Items(0, 3, 2); }},
            {"an item line", [fx] { fx->Make_Popup_Get_Items_Line(1, 2, 5); }},
            {"notice",
             [fx, &engine] {
                 // The notice takes its texts from the localization table, so its length varies
                 // with the language under test.
                 const Localization& l = engine.GetSystem<Localization>();
                 fx->Make_Popup_Notice(l.Text(2208), l.Text(2216));
             }},
            {"weapon drawn", [fx] { fx->GET_WP_1X(40); }},
            {"ten weapons drawn",
             [fx] {
                 fx->GET_WP_11X({0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 49});
             }},
            {"artifact drawn", [fx] { fx->GET_ARTIFACT_1X(7); }},
            {"ten artifacts drawn",
             [fx] {
                 fx->GET_ARTIFACT_11X({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
             }},
            {"totem drawn", [fx] { fx->ShowTotemDrawResult(3); }},
            {"ten totems drawn",
             [fx] {
                 fx->ShowTotemDrawResults11x({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0});
             }},
        };
        for (const auto& [what, make] : makers) {
            // With draw_results false, "ten totems drawn" gives true != false and is skipped,
            // while "gems" gives false != false and is made.
            if ((what.find("drawn") != std::string::npos) != draw_results) continue;
            // This has to be a copy: the new pop-ups are found as the children that are not in it.
            const std::vector<GameObject*> before = fx->object().transform().children();
            make();
            Run(20);
            std::vector<GameObject*> made;
            for (GameObject* o : fx->object().transform().children()) {
                if (std::find(before.begin(), before.end(), o) == before.end()) made.push_back(o);
            }
            // Without this, a maker that shows nothing would pass unnoticed, as there would be no
            // label to check.
            EXPECT_FALSE(made.empty()) << scene << ": " << what << " showed nothing";
            for (GameObject* o : made) sweep_.Check(engine, scene + "+" + what, faults_, o);
            for (GameObject* o : made) engine.Destroy(*o);
            // A frame passes after the destruction, before the next round lists the children that
            // were there before it.
            Run(1);
        }
    }

    test::TempDir data_, config_;
    LabelSweep sweep_;
    std::unique_ptr<Game> game_;
    std::map<std::string, std::string> faults_;
};

// Order matters here: the scenes are swept with a fresh record first, then with a far advanced
// one, and the settings made along the way stay in force for the steps after them.
TEST_P(LabelFitTest, EveryLabelOfEveryScreenFits) {
    PreferenceStore& prefs = game_->store();
    for (const SceneEntry& scene : GameScenes()) {
        const std::string name = scene.name;
        // The battle is walked below through its states.
        if (name == "GamePlay") continue;
        Enter(name);
        Sweep(name);
    }
    // A player far along: every mode open, chapters cleared (flags, stars, the marker).
    GameData& record = game_->engine().EnsureService<RecordService>()->gameData;
    // `record` refers to the service's own data, so these writes change the running game, and the
    // scenes entered next see them.
    record.ClearStage = 230;
    record.Ticket_BossRaid = 3;
    for (int& e : record.eventClear) e = 12;
    prefs.SetInt("Stage_Save", 150);
    for (const char* name : {"3_Lobby", "7_Select"}) {
        Enter(name);
        Sweep(std::string(name) + "(veteran)");
    }
    // A repeat series shows its counter beside the difficulty; a high stage the longest
    // numbers.
    prefs.SetInt("Mode", 0);
    prefs.SetInt("Stage", 150);
    prefs.SetInt("play10x", 10);
    for (int difficult : {0, 1, 2}) {
        prefs.SetInt("difficult", difficult);
        Battle("GamePlay(difficulty " + std::to_string(difficult) + ")", BattlePhase::kPlaying);
    }
    // The series is switched off again so that the ended battles and the other modes are laid out
    // without it.
    prefs.SetInt("play10x", 0);
    Battle("GamePlay(cleared)", BattlePhase::kCleared);
    Battle("GamePlay(lost)", BattlePhase::kDefeated);
    for (int mode : {1, 2}) {
        prefs.SetInt("Mode", mode);
        prefs.SetInt("Stage", 1);
        Battle("GamePlay(mode " + std::to_string(mode) + ")", BattlePhase::kPlaying);
    }
    // The draw results are the shop's own.
    Popups("3_Lobby", false);
    Popups("4_Shop", true);
    std::string all;
    // The map is sorted by fault text, which begins with the label's path, so faults of one label
    // stand together.
    for (const auto& [fault, where] : faults_) all += "\n  " + where + ": " + fault;
    EXPECT_TRUE(faults_.empty()) << "language " << GetParam() << ": " << faults_.size() << " faults"
                                 << all;
}

// The index is the language's number, so the order must follow the numbering and the list must
// reach kLanguageCount; a higher index would read past its end. GoogleTest needs these names
// unique and free of spaces.
std::string LanguageName(const ::testing::TestParamInfo<int>& param) {
    static const char* const names[] = {
        "English", "Korean",  "Japanese", "ChineseSimplified", "ChineseTraditional",
        "French",  "Spanish", "German",   "Portuguese",        "Russian"};
    return names[param.param];
}

// Range leaves out its end, so the indices run from 0 to kLanguageCount - 1.
INSTANTIATE_TEST_SUITE_P(AllLanguages, LabelFitTest, ::testing::Range(0, kLanguageCount),
                         LanguageName);

}  // namespace
}  // namespace dawnforge
