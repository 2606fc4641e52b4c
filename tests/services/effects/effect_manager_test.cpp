/*
 * Runs the effect manager in a live engine and checks its messages, popups, sounds, floating
 * numbers and draw results. Tests call the manager, step some frames, then find what it made by
 * object path or through its `OB_INS_` and `IText_` references. The popups tested for it close
 * `input_open` on the session state while they are up and open it again when they go. Sounds
 * depend on the "effectoff" preference, which is read at each play.
 */
#include "services/effects/effect_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/label.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"
#include "services/effects/floating_number.h"
#include "services/localization/localization.h"
#include "services/session/game_services.h"
#include "services/session/session_state.h"

namespace dawnforge {
namespace {

class EffectManagerTest : public ::testing::Test {
  protected:
    // Must outlive the engine, since the manager is given a bare pointer to it; members are
    // destroyed in reverse order, so it stands first.
    std::unique_ptr<PreferenceStore> prefs = PreferenceStore::OpenInMemory();
    Engine engine;
    // Bound to a system inside `engine`, so it has to stay below that member.
    UiSystem& ui = engine.GetSystem<UiSystem>();
    SessionState* gate = nullptr;
    EffectManager* fx = nullptr;

    // The session state is made before the manager, and one frame is stepped at the end so that
    // each test begins with both already running.
    EffectManagerTest() {
        gate = &engine.CreateObject("State_Manager").AddComponent<SessionState>();
        Panel& overlay = ui::AddPanel(engine, nullptr, "EffectManager", Panel::Style::kNone,
                                      Anchor::kStretch, {}, {});
        fx = &overlay.object().AddComponent<EffectManager>();
        fx->Prefs = prefs.get();
        Frames();
    }
    // A frame is 1/60 s, so Frames(120) lets two seconds pass and Frames(24) 0.4 s.
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    // The texts of the shown objects named `name` (their MessageLabel labels).
    std::vector<std::string> Shown(const char* name) {
        // Hidden objects and those without a MessageLabel are skipped, so an empty result can mean
        // either that nothing exists or that nothing is visible.
        std::vector<std::string> out;
        for (GameObject* o : ui.FindPath(name)) {
            if (!o->activeInHierarchy()) continue;
            if (auto* m = o->GetComponent<MessageLabel>()) out.push_back(m->Label_This->text());
        }
        return out;
    }
};

TEST_F(EffectManagerTest, EachSlotShowsOneMessageAtATime) {
    fx->SystemMessage("first", 1);
    // Style 2 uses the same slot as style 1, so the later call wins even though both come within
    // one frame.
    fx->SystemMessage("second", 2);
    Frames();
    EXPECT_EQ(Shown("SystemMessage"), std::vector<std::string>{"second"});

    // The gold message and the gem line share a slot; a system message does not.
    fx->SystemMessage_gold("+100");
    // Replaces the "+100" above; the number gets its sign and thousands separator from the
    // manager.
    fx->Make_Popup_Get_Gem_Line(1500);
    fx->SystemMessage("third", 7);
    Frames();
    EXPECT_EQ(Shown("GainMessage"), std::vector<std::string>{"+1,500"});
    EXPECT_EQ(Shown("SystemMessage"), std::vector<std::string>{"third"});
    // An amount of zero is still announced as "+0" instead of being dropped.
    fx->Make_Popup_Get_Gold_Line(0);
    Frames();
    EXPECT_EQ(Shown("GainMessage"), std::vector<std::string>{"+0"});

    // Messages float away on their own.
    Frames(120);
    EXPECT_TRUE(Shown("SystemMessage").empty());
    EXPECT_TRUE(Shown("GainMessage").empty());
    // A style nobody made shows nothing rather than failing.
    fx->SystemMessage("nothing", 42);
    Frames();
    EXPECT_TRUE(Shown("SystemMessage").empty());
}

TEST_F(EffectManagerTest, KeyMessagesAndTheInputGate) {
    // Five of one key and none of the other: the second label still reads "+0", but the gold key's
    // object is hidden.
    fx->SystemMessage_KeyGet(5, 0, 1);
    Frames();
    auto* k = fx->OB_INS_BREAK->GetComponent<KeyGainMessageLabel>();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Label_S->text(), "+5");
    EXPECT_EQ(k->Label_G->text(), "+0");
    EXPECT_FALSE(k->OB_GOLD_KEY->activeSelf());
    EXPECT_FALSE(gate->input_open);
    // The message's own button removes it and reopens the input; a frame is stepped before either
    // is checked.
    ASSERT_TRUE(ui.ClickObject(*ui.FindPath("UI_Message_KeyGet/Desob").at(0)));
    Frames();
    EXPECT_TRUE(gate->input_open);
    EXPECT_TRUE(ui.FindPath("UI_Message_KeyGet").empty());

    fx->Make_Popup_Get_Gold_BCoin(1234567, 30);
    Frames();
    // The lookup must match exactly one label, otherwise reading the first match could hide a
    // duplicate.
    EXPECT_EQ(ui.FindPath("MSG_GET_GOLD_BCOIN/Label_S").size(), 1u);
    EXPECT_EQ(ui.FindPath("MSG_GET_GOLD_BCOIN/Label_S").at(0)->GetComponent<Label>()->text(),
              "+1,234,567");
}

TEST_F(EffectManagerTest, BackKeyClosesOnlyTheItemArrayPopup) {
    fx->Make_Popup_Get_Items(98, 1, 500);
    Frames();
    EXPECT_FALSE(gate->input_open);
    EXPECT_EQ(ui.FindPath("MSG_GET_ITEMS/Label_Numb").at(0)->GetComponent<Label>()->text(), "+500");
    engine.GetSystem<InputState>().PressBack();
    // A second frame gives the popup ample time to react to the key, so its survival is no matter
    // of timing.
    Frames(2);
    EXPECT_TRUE(fx->OB_INS_GET_ITEMS_POP);  // still up: its own button closes it
    EXPECT_FALSE(gate->input_open);
    ASSERT_TRUE(ui.ClickObject(*ui.FindPath("MSG_GET_ITEMS/DesThis").at(0)));
    Frames();
    EXPECT_TRUE(gate->input_open);

    fx->Make_Popup_Get_Item_2_gem_gold(20, 300);
    Frames();
    EXPECT_FALSE(gate->input_open);
    // Both amounts sit under the same object name, so their order is what tells them apart: the
    // first argument, 20, comes first, then 300.
    const auto labels = ui.FindPath("UI_GET_ITEM_2/Label_Numb");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->GetComponent<Label>()->text(), "+20");
    EXPECT_EQ(labels[1]->GetComponent<Label>()->text(), "+300");
    engine.GetSystem<InputState>().PressBack();
    Frames(2);
    EXPECT_FALSE(fx->OB_INS_GET_ITEM_Array);
    EXPECT_TRUE(gate->input_open);
}

TEST_F(EffectManagerTest, SoundsFollowEffectOffAndNumbersFloat) {
    SoundPlayer& sound = engine.GetSystem<SoundPlayer>();
    fx->AudioPlay(0);
    fx->AudioPlay_Click(0);
    fx->AudioPlay(99);  // past the list: the group's first sound
    fx->AudioPlay_Error();
    // The whole play list is compared, so an extra sound or a wrong order fails as well as a
    // missing one.
    EXPECT_EQ(sound.played(),
              (std::vector<SoundId>{SoundForGroup(SoundGroup::kGeneral, 0),
                                    SoundForGroup(SoundGroup::kClick, 0),
                                    SoundForGroup(SoundGroup::kGeneral, 0), SoundId::kError}));
    // The switch works on a manager that is already running: the two calls below add nothing to
    // the four sounds played so far.
    prefs->SetInt("effectoff", 1);
    fx->AudioPlay(1);
    fx->AudioPlay_Error();
    EXPECT_EQ(sound.played().size(), 4u);

    // The kind is 1 and the spot is at height 1.0. Damage prints bare digits without a separator,
    // while healing gets a plus sign.
    fx->Make_Damage_Txt(1234, 1, {0.5f, 1.0f, 0.0f});
    fx->Make_Heal_Txt(40, {0.0f, 0.0f, 0.0f});
    GameObject* number = fx->IText_Damage.get();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetComponent<WorldText>()->text, "1234");
    EXPECT_EQ(fx->IText_Damage_Heal->GetComponent<WorldText>()->text, "+40");
    const float y0 = number->transform().position().y;
    EXPECT_GT(y0, 1.0f) << "a number shows above what was hit";
    // At half its life the number has covered 0.75 of kRise, so it climbs fast at first and then
    // slows; a steady climb would give 0.5.
    Frames(24);  // 0.4 s, half its life: most of the way up, still full
    EXPECT_NEAR(number->transform().position().y, y0 + 0.75f * FloatingNumber::kRise, 0.01f);
    EXPECT_FLOAT_EQ(number->GetComponent<WorldText>()->color.a, 1.0f);
    // 36 frames in all. Fading fills the second half of the 0.8 s life, from 0.4 s to 0.8 s, so
    // 0.6 s is its middle and alpha is near 0.5.
    Frames(12);  // 0.6 s: half faded
    EXPECT_NEAR(number->GetComponent<WorldText>()->color.a, 0.5f, 0.05f);
    // 54 frames make 0.9 s, past the end of its life, so the number is gone and the reference
    // tests as empty.
    Frames(18);
    EXPECT_FALSE(fx->IText_Damage);
}

// Criticals and finishing blows print larger than plain hits; a kind without a template
// shows nothing.
TEST_F(EffectManagerTest, DamageKindsPickTheirNumbers) {
    auto size_of = [](const ObjectRef& made) { return made->GetComponent<WorldText>()->fontSize; };
    fx->Make_Damage_Txt(10, 0, {});
    // The size is copied out because the next call points `IText_Damage` at a new number.
    const int plain = size_of(fx->IText_Damage);
    fx->Make_Damage_Txt(10, 1, {});
    EXPECT_GT(size_of(fx->IText_Damage), plain);
    fx->Make_Damage_Txt_Last(10, 0, {});
    EXPECT_GT(size_of(fx->IText_Damage_Last), plain);
    // Kind 9 is told by its colour; comparing the red channel alone is enough for this check.
    fx->Make_Damage_Txt(10, 9, {});
    EXPECT_EQ(fx->IText_Damage->GetComponent<WorldText>()->color.r, ui_palette::kDanger.r);
    // Kept to show that kind 12 made nothing: the reference must still point at the number of kind
    // 9.
    const GameObject* last = fx->IText_Damage.get();
    fx->Make_Damage_Txt(10, 12, {});
    EXPECT_EQ(fx->IText_Damage.get(), last);
}

// Records what the manager hands to a result view. A single draw arrives as the message
// "SetWeapon", matched by name, while a list of draws comes through the TenDrawResults interface,
// so a view needs both to serve both popups.
class ResultView : public Component, public TenDrawResults {
  public:
    std::vector<int> single;
    std::vector<int> ten;
    ResultView() { OnMessage<&ResultView::SetWeapon>("SetWeapon"); }
    void SetWeapon(int n) { single.push_back(n); }
    void SetTenWeapons(const std::vector<int>& list) override { ten = list; }
};

TEST_F(EffectManagerTest, DrawResultsReachTheScreensViews) {
    ResultView* view = nullptr;
    fx->GET_WP_1X(3);  // no template from the screen: nothing
    // Runs each time the manager builds a popup and points `view` at the newest one, so the checks
    // after GET_WP_11X read the second view and not the first.
    const Template tmpl = [&view](GameObject& root) { view = &root.AddComponent<ResultView>(); };
    fx->UI_GET_WP_1X = tmpl;
    fx->UI_GET_WP_11X = tmpl;
    fx->GET_WP_1X(12);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->single, std::vector<int>{12});
    // The whole list has to arrive: eleven entries, with the last one intact.
    fx->GET_WP_11X({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_EQ(view->ten.size(), 11u);
    EXPECT_EQ(view->ten.back(), 11);
}

TEST_F(EffectManagerTest, NoticeWaitsForItsOkButtonInThePlayersLanguage) {
    Localization& loc = engine.GetSystem<Localization>();
    loc.language = [] { return 1; };
    // Only text 2001 exists here, so the caption "Fine" proves that the OK button takes its words
    // from the table under that number.
    loc.text = [](int32_t n) { return n == 2001 ? std::string("Fine") : std::string(); };
    // The language is kept between reads, so the new functions count only after a refresh; it must
    // come before the notices are made.
    loc.Refresh();
    fx->Make_Popup_Notice("Old", "replaced");
    fx->Make_Popup_Notice("Restored", "From the backup.");
    Frames();
    ASSERT_EQ(ui.FindPath("MSG_NOTICE").size(), 1u);  // one notice at a time
    EXPECT_EQ(ui.FindPath("MSG_NOTICE/Title").at(0)->GetComponent<Label>()->text(), "Restored");
    Label* text = ui.FindPath("MSG_NOTICE/Label_Message").at(0)->GetComponent<Label>();
    EXPECT_EQ(text->text(), "From the backup.");
    // Language 1 has font 1, and the notice sets it on its message as well as translating the
    // button.
    EXPECT_EQ(text->font, 1);
    GameObject& ok = *ui.FindPath("MSG_NOTICE/Desob").at(0);
    EXPECT_EQ(ui::CaptionOf(ok)->text(), "Fine");
    EXPECT_FALSE(gate->input_open);
    // The shade takes the pointer: nothing under the notice can be pressed.
    bool pressed = false;
    // Centred, as wide as the canvas and 1280 high, so the button lies behind the notice and only
    // the shade can keep the click from it.
    Button& under = ui::AddButton(engine, nullptr, "Under", "", Anchor::kCenter, {},
                                  {kCanvasWidth, 1280.0f}, [&pressed] { pressed = true; });
    under.object().GetComponent<Widget>()->depth = -1;  // a screen's widget, under the overlay
    Frames();
    EXPECT_FALSE(ui.ClickObject(under.object()));
    ASSERT_TRUE(ui.ClickObject(ok));
    Frames();
    EXPECT_TRUE(gate->input_open);
    EXPECT_TRUE(ui.FindPath("MSG_NOTICE").empty());
    EXPECT_FALSE(pressed);
}

// `Prefs` is left unset here, so the manager has to fall back on the store in GameServices.
TEST_F(EffectManagerTest, WithoutItsOwnStoreTheGamesStoreSilencesIt) {
    engine.GetSystem<GameServices>().store = prefs.get();
    EffectManager& scene_fx = engine.CreateObject("EffectManager_2").AddComponent<EffectManager>();
    // The manager added last is the one the engine hands out as the service, although the
    // fixture's own still exists.
    EXPECT_EQ(engine.Service<EffectManager>(), &scene_fx);
    prefs->SetInt("effectoff", 1);
    scene_fx.AudioPlay_Success(0);
    EXPECT_TRUE(engine.GetSystem<SoundPlayer>().played().empty());
    prefs->SetInt("effectoff", 0);
    scene_fx.AudioPlay_Success(0);
    EXPECT_EQ(engine.GetSystem<SoundPlayer>().played().size(), 1u);
}

}  // namespace
}  // namespace dawnforge
