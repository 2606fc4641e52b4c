/*
 * Checks what surrounds the fight: option buttons and their stored preferences, music, timed
 * effects, number displays and the effect service. The screen tests build a battle screen over a
 * preference store, call the button handlers directly and compare the store, the live world
 * settings and the displayed slots. The other tests set up a bare Engine with just the components
 * they need. On/off preferences are inverted throughout: 0 means on, so a fresh store has things
 * enabled.
 */
#include <gtest/gtest.h>

#include "battle/effects/battle_effects.h"
#include "battle/effects/delayed_removal.h"
#include "battle/effects/rotate_object.h"
#include "battle/music/battle_music.h"
#include "battle/music/lobby_music.h"
#include "battle/music/scene_music_choice.h"
#include "battle/numbers/countdown_sprite_number.h"
#include "battle/numbers/critical_sprite_number.h"
#include "battle/numbers/sprite_number.h"
#include "battle/numbers/world_number_label.h"
#include "battle/screen/battle_options_panel.h"
#include "battle_screen_fixture.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/sprite_renderer.h"
#include "services/effects/effect_manager.h"

namespace dawnforge::battle_test {
namespace {

using BattleOptionsTest = BattleScreenFixture;

// Each press turns 0 into 1 and anything else into 0, and the button must show the new state: 0
// gives "BTN_ON", 1 gives "BTN_OFF". The preference starting at 7 therefore goes to 0, which is
// on.
TEST_F(BattleOptionsTest, TogglesFlipTheirPreferenceAndRefreshTheDisplay) {
    const struct {
        std::function<void(BattleScreen&)> toggle;
        const char* key;
        // The slot is fetched through a function because the table is made before Build, when
        // there is no screen yet. The lambdas spell out HudSlot& since a deduced return type would
        // give a copy instead of the screen's own slot.
        std::function<HudSlot&(BattleScreen&)> sprite;
    } cases[] = {
        {[](BattleScreen& g) { g.toauto_potion(); }, "potion_auto",
         [](BattleScreen& g) -> HudSlot& { return g.Sprite_Btn_auto_potion_inpause; }},
        {[](BattleScreen& g) { g.toacamshake_btn(); }, "cam_shake",
         [](BattleScreen& g) -> HudSlot& { return g.Sprite_Btn_Cam_Shake; }},
        {[](BattleScreen& g) { g.tohpbarview_btn(); }, "view_hp_bar",
         [](BattleScreen& g) -> HudSlot& { return g.Sprite_Btn_playerhpbar; }},
        {[](BattleScreen& g) { g.toquality_btn(); }, "h_quality",
         [](BattleScreen& g) -> HudSlot& { return g.Sprite_Btn_h_quality; }},
    };
    store->SetInt("h_quality", 7);  // anything but 0 is off, and flips to on
    Build();
    Frames(1);
    EXPECT_EQ(game->Sprite_Btn_h_quality.sprite, "BTN_OFF");
    EXPECT_FALSE(Shown(game->Active_H_Quality[0]));
    for (const auto& c : cases) {
        // Read before the press, because the expected value and sprite both depend on it.
        const int before = store->GetInt(c.key);
        c.toggle(*game);
        EXPECT_EQ(store->GetInt(c.key), before == 0 ? 1 : 0) << c.key;
        EXPECT_EQ(c.sprite(*game).sprite, before == 0 ? "BTN_OFF" : "BTN_ON") << c.key;
    }
    EXPECT_EQ(world.settings.potion_auto, 1);  // the hero sees it at once
    EXPECT_EQ(world.settings.cam_shake, 1);
    EXPECT_FALSE(Shown(game->Player_Hp_Bar_Sprite));
    EXPECT_TRUE(Shown(game->Active_H_Quality[0]));
    EXPECT_TRUE(Shown(game->Active_H_Quality[1]));
    game->toquality_btn();
    EXPECT_FALSE(Shown(game->Active_H_Quality[0]));
    EXPECT_FALSE(Shown(game->Active_H_Quality[1]));
    // Four presses in the loop and one more on the quality button: one sound for each press.
    EXPECT_EQ(sounds.size(), 5u);
}

// The stored value runs 1, 2, 0, 1 while the label shows that value plus one. Label, indicator
// colour and camera size have to change together at each press.
TEST_F(BattleOptionsTest, WideCameraCyclesWithItsIndicator) {
    store->SetInt("WideCam", 1);
    Build();
    Frames(1);
    const struct {
        int widecam;
        const char* number;
        ColorRgba colour;
        float size;
    } steps[] = {{2, "3", hud_color::kCyan, kBattleCameraSizes[2]},
                 {0, "1", hud_color::kWhite, kBattleCameraSizes[0]},
                 {1, "2", hud_color::kGreen, kBattleCameraSizes[1]}};
    EXPECT_EQ(game->Label_Cam.text, "2");
    for (const auto& s : steps) {
        game->toawidecam_btn();
        EXPECT_EQ(store->GetInt("WideCam"), s.widecam);
        EXPECT_EQ(game->Label_Cam.text, s.number);
        EXPECT_EQ(game->Label_Cam.color, s.colour);
        EXPECT_EQ(game->Sprite_Cam[1].color, s.colour);
        EXPECT_FLOAT_EQ(camera->orthographicSize, s.size);
    }
    store->SetInt("WideCam", 5);  // unknown values stay, and the camera keeps its size
    game->toawidecam_btn();
    EXPECT_EQ(store->GetInt("WideCam"), 5);
    // For a value outside 0 to 2 the label falls back to "0". The camera still has size 1 of the
    // table, left by the last step of the loop.
    EXPECT_EQ(game->Label_Cam.text, "0");
    EXPECT_FLOAT_EQ(camera->orthographicSize, kBattleCameraSizes[1]);
}

TEST_F(BattleOptionsTest, PotionSliderNeverStoresZero) {
    store->SetFloat("potion_float", 0.4f);
    Build();
    Frames(1);
    EXPECT_FLOAT_EQ(game->Slider_Hp_auto_portion.value, 0.4f);
    // Setting the value only imitates the drag. The handler must be called by hand to have it
    // taken over.
    game->Slider_Hp_auto_portion.value = 0.0f;
    game->Change_Auto_Portion_Bar();
    // Zero is raised to 0.05, and the raised value has to arrive in three places: the store, the
    // slider itself and the settings that the running battle reads. A value such as 0.7 passes
    // unchanged.
    EXPECT_FLOAT_EQ(store->GetFloat("potion_float"), 0.05f);
    EXPECT_FLOAT_EQ(game->Slider_Hp_auto_portion.value, 0.05f);
    EXPECT_FLOAT_EQ(world.settings.potion_float, 0.05f);
    game->Slider_Hp_auto_portion.value = 0.7f;
    game->Change_Auto_Portion_Bar();
    EXPECT_FLOAT_EQ(store->GetFloat("potion_float"), 0.7f);
}

TEST_F(BattleOptionsTest, OptionButtonsFollowTheirPreferences) {
    Build();
    BattleOptionsPanel* options = nullptr;
    engine.Build([&] {
        options = &engine.CreateObject("Option_InGame").AddComponent<BattleOptionsPanel>();
        // The panel shows and hides this object by reference, so the test has to supply one.
        options->UI_AUTOUI = engine.CreateObject("AutoUi").ref();
    });
    const struct {
        int autoplay, fastplay, potion_auto;
        ColorRgba auto_label, auto_sprite;
        bool auto_ui;
        const char* speed;
        ColorRgba speed_colour, potion;
    } cases[] = {
        {0, 0, 0, hud_color::kGreen, hud_color::kGreen, true, "1.0X", hud_color::kWhite,
         hud_color::kGreen},
        {1, 1, 1, hud_color::kWhite, hud_color::kGray, false, "1.5X", hud_color::kGreen,
         hud_color::kGray},
        {0, 2, 0, hud_color::kGreen, hud_color::kGreen, true, "2.0X", hud_color::kMagenta,
         hud_color::kGreen},
    };
    // The cases run on the same panel one after another. The third turns autoplay and potions back
    // on, which shows that the colours and the extra display return as well as go.
    for (const auto& c : cases) {
        store->SetInt("autoplay", c.autoplay);
        store->SetInt("fastplay", c.fastplay);
        store->SetInt("potion_auto", c.potion_auto);
        game->CheckUI_Once_Auto();  // refreshes the option buttons too
        EXPECT_EQ(options->Label_AUTO.color, c.auto_label);
        EXPECT_EQ(options->Sprite_Btn_auto.color, c.auto_sprite);
        EXPECT_EQ(Shown(options->UI_AUTOUI), c.auto_ui);
        EXPECT_EQ(options->Label_2X.text, c.speed);
        EXPECT_EQ(options->Label_2X.color, c.speed_colour);
        EXPECT_EQ(options->Sprite_icon_auto_potion.color, c.potion);
    }
    // The text expected below is the "2.0X" of the last case, so this check relies on the loop
    // having ended with fastplay 2.
    store->SetInt("fastplay", 9);  // leaves the speed button as it was
    options->SetUI();
    EXPECT_EQ(options->Label_2X.text, "2.0X");
}

// The preference "bgm" says whose music is wanted: 0 for the lobby, 1 for the battle. The lobby
// object stays alive throughout, so the test also shows that it doesn't take the player back while
// the battle music runs.
TEST(BattleMusic, BattleMusicSilencesTheLobbyAndTheSettlementMutesIt) {
    auto store = PreferenceStore::OpenInMemory();
    Engine engine;
    SoundPlayer& player = engine.GetSystem<SoundPlayer>();
    LobbyMusic* lobby = nullptr;
    engine.Build([&] {
        lobby = &engine.CreateObject("BGM").AddComponent<LobbyMusic>();
        lobby->Prefs = store.get();
    });
    engine.Step(1.0 / 60);
    EXPECT_EQ(store->GetInt("bgm"), 0);
    EXPECT_TRUE(player.musicPlaying());
    EXPECT_EQ(player.music(), MusicId::kLobby);
    EXPECT_FALSE(player.musicMuted());

    BattleMusic* battle = nullptr;
    engine.Build([&] {
        SceneMusicChoice& set = engine.CreateObject("BGM_SET").AddComponent<SceneMusicChoice>();
        // This choice is what changes "bgm" from 0 to 1 in the next step. The test itself doesn't
        // write the value until the return to the lobby.
        set.music_target = SceneMusicChoice::MusicTarget::kToBattle;
        set.Prefs = store.get();
        battle = &engine.CreateObject("InGameBgm").AddComponent<BattleMusic>();
        battle->Prefs = store.get();
    });
    engine.Step(1.0 / 60);
    EXPECT_EQ(store->GetInt("bgm"), 1);
    EXPECT_EQ(player.music(), MusicId::kBattle);
    EXPECT_FALSE(player.musicMuted());
    battle->MuteMusic();
    EXPECT_TRUE(player.musicMuted());

    // Back to a lobby screen: "bgm" 0 and the lobby music plays again, unless music is off.
    store->SetInt("bgm", 0);
    // One call both switches the track back and lifts the mute that the battle music left behind.
    lobby->PlayAsPreferred();
    EXPECT_EQ(player.music(), MusicId::kLobby);
    EXPECT_FALSE(player.musicMuted());
    // Music switched off wins over the choice of track: "bgm" is still 0, yet the player is muted.
    store->SetInt("bgmoff", 1);
    lobby->PlayAsPreferred();
    EXPECT_TRUE(player.musicMuted());
}

// Half a second is 30 frames. After 25 frames, about 0.42 seconds, the object must still exist,
// and after 35, about 0.58, it must be gone, which leaves five frames of room on each side.
TEST(BattleUtilities, TimedRemovalAndSpin) {
    Engine engine;
    GameObject* o = nullptr;
    RotateObject* spin = nullptr;
    engine.Build([&] {
        o = &engine.CreateObject("Effect");
        o->AddComponent<DelayedRemoval>().remove_after = 0.5f;
        spin = &engine.CreateObject("Spin").AddComponent<RotateObject>();
        spin->rotate = false;  // set true again on its first frame
    });
    // Taken while the object exists, because the pointer o must not be used after the removal.
    const ObjectRef ref = o->ref();
    for (int i = 0; i < 25; ++i) engine.Step(1.0 / 60);
    EXPECT_TRUE(ref);
    for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60);
    EXPECT_FALSE(ref);
    // The spin adds 7 per second, so 35 frames give about 4.08. One frame is worth about 0.12, so
    // the tolerance forgives a single frame more or less at the start.
    EXPECT_NEAR(spin->angle, 7.0f * 35 / 60, 0.2f);
    // At time scale 0 the engine can still be stepped, but the angle must stand still.
    engine.SetTimeScale(0.0f);
    const float angle = spin->angle;
    for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(spin->angle, angle);
}

// The digits shown, highest first, as one string ("" when none).
std::string Digits(const std::vector<HudSlot>& renders) {
    // Slot 0 holds the units, so the slots are read from the back to get the number in its written
    // order. Inactive slots are skipped, which leaves out unused leading places.
    std::string s;
    for (auto it = renders.rbegin(); it != renders.rend(); ++it) {
        if (it->active) s += it->sprite;
    }
    return s;
}

// Both displays have six places. The plain one stops at 999999. The critical one divides larger
// numbers by 1000 and shows the K mark: 1234567 becomes 1234. If the quotient is still too long,
// as with 1234567890, it shows 999999 without the mark.
TEST(NumberDisplays, PlainAndCriticalDigits) {
    Engine engine;
    SpriteNumber& plain = engine.CreateObject("Plain").AddComponent<SpriteNumber>();
    CriticalSpriteNumber& cri = engine.CreateObject("Cri").AddComponent<CriticalSpriteNumber>();
    GameObject& pos = engine.CreateObject("Pos");
    GameObject& k = engine.CreateObject("K");
    GameObject& k_off = engine.CreateObject("KOff");
    cri.CRI_TEXT_POS = pos.ref();
    cri.OB_K = k.ref();
    cri.OB_K_Deactive = k_off.ref();
    const struct {
        int n;
        const char* plain;
        const char* cri;
        bool k_mark;
    } cases[] = {
        {7, "7", "7", false},
        {120, "120", "120", false},
        {999999, "999999", "999999", false},
        {1234567, "999999", "1234", true},
        {987654321, "999999", "987654", true},
        {1234567890, "999999", "999999", false},
    };
    for (const auto& c : cases) {
        // Both marks are put in the opposite state before each case, so a mark left over from the
        // case before can't make the check pass.
        k.SetActive(false);
        k_off.SetActive(true);
        plain.SetTextData(c.n);
        cri.SetTextData(c.n);
        EXPECT_EQ(Digits(plain.NumberRender), c.plain) << c.n;
        EXPECT_EQ(Digits(cri.NumberRender), c.cri) << c.n;
        EXPECT_EQ(k.activeSelf(), c.k_mark) << c.n;
        if (c.k_mark) {
            EXPECT_FALSE(k_off.activeSelf()) << c.n;
        }
    }
    cri.SetTextData(12345);
    // Five digits shift the text anchor by three steps of -0.03, to -0.09.
    EXPECT_FLOAT_EQ(pos.transform().localPosition().x, 3 * -0.03f);
}

TEST(NumberDisplays, TimerTurnsRedAtFiveAndPlays) {
    Engine engine;
    GameObject& o = engine.CreateObject("Timer");
    CountdownSpriteNumber& timer = o.AddComponent<CountdownSpriteNumber>();
    BattleAnimator& ani = o.AddComponent<BattleAnimator>();
    timer.AniThis = ComponentRef<BattleAnimator>(o.ref(), &ani);
    timer.SetTextData(12);
    EXPECT_EQ(Digits(timer.NumberRender), "12");
    EXPECT_EQ(timer.NumberRender[0].color, hud_color::kWhite);
    timer.SetTextData(5);
    // Going from two digits to one must also switch off the tens slot, otherwise the old 1 would
    // show as "15".
    EXPECT_EQ(Digits(timer.NumberRender), "5");
    EXPECT_EQ(timer.NumberRender[0].color, hud_color::kRed);
    // The animation is triggered on each change of the number, the white 12 as well as the red 5.
    EXPECT_EQ(ani.Triggered("play"), 2);
    WorldNumberLabel& text = o.AddComponent<WorldNumberLabel>();
    // The label takes its number through the same message name that gives attacks their damage.
    o.SendMessage("SetDamage", 321);
    EXPECT_EQ(text.Label_Text, "321");
}

// The battle's numbers are the scene's message service's numbers; without one they are
// dropped.
TEST(BattleEffects, NumbersGoToTheMessageService) {
    Engine engine;
    BattleEffects& fx = engine.CreateObject("FX").AddComponent<BattleEffects>();
    // No message service is set yet, so the call must pass quietly and create no text object.
    fx.Make_Damage_Txt(7, 0, {});
    EXPECT_EQ(engine.Find("Text_Damage"), nullptr);
    EffectManager& messages = engine.CreateObject("EffectManager").AddComponent<EffectManager>();
    fx.Messages = ComponentRef<EffectManager>(messages.object().ref(), &messages);
    fx.Make_Damage_Txt(7, 0, {1.0f, 0.0f, 0.0f});
    fx.Make_Damage_Txt_Last(8, 1, {});
    fx.Make_Heal_Txt(9, {});
    // Stops the test here if one of the three texts is absent, since the lines below dereference
    // them.
    ASSERT_TRUE(messages.IText_Damage && messages.IText_Damage_Last && messages.IText_Damage_Heal);
    EXPECT_EQ(messages.IText_Damage->GetComponent<WorldText>()->text, "7");
    EXPECT_EQ(messages.IText_Damage_Last->GetComponent<WorldText>()->text, "8");
    EXPECT_EQ(messages.IText_Damage_Heal->GetComponent<WorldText>()->text, "+9");
}

TEST(BattleEffects, TemplatesByIndexAndSilentWithEffectsOff) {
    auto store = PreferenceStore::OpenInMemory();
    Engine engine;
    BattleEffects& fx = engine.CreateObject("FX").AddComponent<BattleEffects>();
    fx.Prefs = store.get();
    // Makes a template that does nothing but name the new object, so that Find can tell which
    // template was used. The name is captured by value because the template outlives this call.
    auto named = [](std::string n) { return [n](GameObject& o) { o.SetName(n); }; };
    fx.FX_HIT_ENEMY = named("hit_enemy");
    fx.FX_HIT_PLAYER = named("hit_player");
    fx.FX_DUST_DEATH_Ob = {named("dust0"), named("dust1"), named("dust2")};
    fx.FX_HIT_ETC_Ob = {named("pot")};
    fx.ShowHitEffect(1, {1, 0, 0});
    fx.ShowSkillHitEffect(0, {2, 0, 0});
    fx.ShowDeathDust(2, {3, 0, 0});
    // Only indexes 0 to 2 exist.
    fx.ShowDeathDust(7, {3, 0, 0});  // no such template: nothing
    fx.ShowPropHitEffect(0, {4, 0, 0});
    EXPECT_NE(engine.Find("hit_enemy"), nullptr);
    EXPECT_NE(engine.Find("hit_player"), nullptr);
    EXPECT_FLOAT_EQ(engine.Find("dust2")->transform().position().x, 3.0f);
    EXPECT_NE(engine.Find("pot"), nullptr);

    SoundPlayer& player = engine.GetSystem<SoundPlayer>();
    fx.PlaySFX(1);
    fx.PlayCombatSound(0);
    EXPECT_EQ(player.played().size(), 2u);
    // Takes effect on the very next call, without rebuilding anything. The three calls below add
    // nothing, so the count stays at the 2 sounds played before.
    store->SetInt("effectoff", 1);
    fx.PlaySFX(2);
    fx.PlayCombatSound(0);
    fx.PlayCoinSound();
    EXPECT_EQ(player.played().size(), 2u);
}

}  // namespace
}  // namespace dawnforge::battle_test
