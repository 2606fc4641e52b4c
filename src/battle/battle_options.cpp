/*
 * Connects the battle's option buttons and the music to stored preferences. A button handler
 * writes its preference, copies it into the running battle's settings where these hold one, and
 * then refreshes the widgets from the store, so the store decides what is shown. For the on/off
 * keys 0 means on, which makes an option count as on when there is no store. Music sources share
 * one player channel, and a scene picks between lobby and battle music through the "bgm" key.
 */
#include "battle/battle_options.h"

#include <cmath>
#include <string>

#include "battle/battle_world.h"
#include "persistence/data_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/sound_player.h"

namespace dawnforge {

namespace {

// An explicitly given store wins over the one of the persistence services. The result can be null,
// so callers test it.
PreferenceStore* StoreOf(Engine& engine, PreferenceStore* given) {
    if (given) return given;
    return engine.GetSystem<PersistenceServices>().context.store;
}

int PrefOf(Engine& engine, PreferenceStore* given, const char* key) {
    PreferenceStore* s = StoreOf(engine, given);
    return s ? s->GetInt(key) : 0;
}

void Apply(Engine& engine, const MusicSource& source) {
    SoundPlayer& player = engine.GetSystem<SoundPlayer>();
    if (source.playing && !source.muted) {
        // The track is started only if it is not already the current one, so repeated calls do not
        // restart the loop.
        if (!player.musicPlaying() || player.music() != source.id) player.PlayMusic(source.id);
        player.SetMusicMuted(false);
    } else if (player.musicPlaying() && player.music() == source.id) {
        // Muting applies only while this source's own track is on the channel. Otherwise the
        // silenced lobby would also mute the battle's music.
        player.SetMusicMuted(true);
    }
}

void Show(const ObjectRef& ref, bool shown) {
    if (GameObject* o = ref.get()) o->SetActive(shown);
}

int Negated(int v) {
    return v == 0 ? 1 : 0;
}

}  // namespace

// --- music

void InGameBgm::Start() {
    RegisterInstance(this);
    SetBgm();
}

void InGameBgm::SetBgm() {
    thisaudio.playing = true;
    thisaudio.muted = PrefOf(engine(), Prefs, "bgmoff") != 0;
    Apply(engine(), thisaudio);
}

void InGameBgm::OFFBGM() {
    // Silences the music without touching the "bgmoff" preference, so the next SetBgm goes back to
    // what the player chose.
    thisaudio.muted = true;
    Apply(engine(), thisaudio);
}

void BGM_MANAGER::Start() {
    RegisterInstance(this);
    // Resets the choice to lobby music before SetBgm reads it, so a value left by an earlier
    // battle does not keep the lobby silent.
    if (PreferenceStore* s = StoreOf(engine(), Prefs)) s->SetInt("bgm", 0);
    SetBgm();
}

void BGM_MANAGER::SetBgm() {
    const int bgm = PrefOf(engine(), Prefs, "bgm");
    // 1 mutes the lobby source, 0 lets "bgmoff" decide, and another value leaves the source as it
    // was.
    if (bgm == 1) {
        thisaudio.playing = true;
        thisaudio.muted = true;
    } else if (bgm == 0) {
        thisaudio.playing = true;
        thisaudio.muted = PrefOf(engine(), Prefs, "bgmoff") != 0;
    } else {
        return;
    }
    Apply(engine(), thisaudio);
}

void BGM_SET::Start() {
    if (PreferenceStore* s = StoreOf(engine(), Prefs)) {
        // Must be written before the call below, because the manager reads the key back from the
        // store.
        s->SetInt("bgm", STATE_BGM_ == State_BGM::TOLOBBY ? 0 : 1);
    }
    if (BGM_MANAGER* m = BGM_MANAGER::instance) m->SetBgm();
}

// --- the automatic-play, speed and potion buttons

void Option_InGame::SetUI() {
    using namespace hud_color;
    // 0 is the active state here, shown in green with the extra object visible.
    if (PrefOf(engine(), Prefs, "autoplay") == 0) {
        Label_AUTO.SetColor(kGreen);
        Sprite_Btn_auto.SetColor(kGreen);
        Show(UI_AUTOUI, true);
    } else {
        Label_AUTO.SetColor(kWhite);
        Sprite_Btn_auto.SetColor(kGray);
        Show(UI_AUTOUI, false);
    }
    // An unknown value leaves the button's text and colours unchanged.
    switch (PrefOf(engine(), Prefs, "fastplay")) {
        case 0:
            Label_2X.SetColor(kWhite);
            Label_2X.SetText("1.0X");
            Sprite_Btn_2x.SetColor(kGray);
            break;
        case 1:
            Label_2X.SetColor(kGreen);
            Label_2X.SetText("1.5X");
            Sprite_Btn_2x.SetColor(kGreen);
            break;
        case 2:
            Label_2X.SetColor(kMagenta);
            Label_2X.SetText("2.0X");
            Sprite_Btn_2x.SetColor(kMagenta);
            break;
        default:
            break;
    }
    const ColorRgba potion = PrefOf(engine(), Prefs, "potion_auto") == 0 ? kGreen : kGray;
    Label_AUTO_POTION.SetColor(potion);
    Sprite_Btn_auto_potion.SetColor(potion);
    Sprite_icon_auto_potion.SetColor(potion);
}

// --- utilities

void Des_Second::Start() {
    engine().Destroy(object(), Des_Time);
}

void RotateObject::Update() {
    if (!rotate) return;
    // Wrapping at 360 keeps the angle small, so adding tiny steps does not lose precision over a
    // long run.
    angle = std::fmod(angle + kDegreesPerSecond * engine().deltaTime(), 360.0f);
    Vec3 s = transform().localScale();
    // At 60 degrees the width is 0.5, at 90 about 0, and past that it is negative, which mirrors
    // the object. The cosine replaces the former x scale and does not multiply it.
    s.x = std::cos(angle * 3.14159265f / 180.0f);
    transform().SetLocalScale(s);
}

// --- the pause panel's options of the battle controller

void GameScript::toauto_potion() {
    SetPref("potion_auto", Negated(Pref("potion_auto")));
    // The battle works from its own copy in settings, so the new value is read back into it; the
    // store alone would not reach the running battle.
    if (world) world->settings.potion_auto = Pref("potion_auto");
    CheckUI_Once_Auto();
    Sound(0);
}

void GameScript::toacamshake_btn() {
    SetPref("cam_shake", Negated(Pref("cam_shake")));
    if (world) world->settings.cam_shake = Pref("cam_shake");
    CheckUI_Once_Auto();
    Sound(0);
}

void GameScript::tohpbarview_btn() {
    SetPref("view_hp_bar", Negated(Pref("view_hp_bar")));
    CheckUI_Once_Auto();
    Sound(0);
}

void GameScript::toquality_btn() {
    SetPref("h_quality", Negated(Pref("h_quality")));
    CheckUI_Once_Auto();
    Sound(0);
}

void GameScript::toawidecam_btn() {
    const int w = Pref("WideCam");
    // Steps 0, 1, 2 and back to 0. A stored value outside this range is left alone.
    if (w >= 0 && w <= 2) SetPref("WideCam", (w + 1) % 3);
    CheckUI_Once_Auto();
    SetWideCam();
    Sound(0);
}

void GameScript::Change_Auto_Portion_Bar() {
    float v = Slider_Hp_auto_portion.value;
    // Zero is not accepted: the slider is pushed back to 0.05, and that value is what gets stored.
    if (v <= 0.0f) {
        v = 0.05f;
        Slider_Hp_auto_portion.SetValue(v);
    }
    if (PreferenceStore* s = Store()) s->SetFloat("potion_float", v);
    if (world) world->settings.potion_float = v;
}

void GameScript::CheckUI_Once_Portion_Bar() {
    PreferenceStore* s = Store();
    Slider_Hp_auto_portion.SetValue(s ? s->GetFloat("potion_float") : 0.0f);
}

// Redraws the option widgets from the preferences and also applies the health bar and glow
// visibility, so handlers call it after writing. The camera label shows the stored value plus one.
void GameScript::CheckUI_Once_Auto() {
    auto toggle = [&](HudSlot& sprite, const char* key) {
        sprite.SetSprite(Pref(key) == 0 ? "BTN_ON" : "BTN_OFF");
    };
    toggle(Sprite_Btn_auto_potion_inpause, "potion_auto");
    toggle(Sprite_Btn_Cam_Shake, "cam_shake");
    toggle(Sprite_Btn_playerhpbar, "view_hp_bar");
    toggle(Sprite_Btn_h_quality, "h_quality");

    std::string number = "0";
    ColorRgba colour = hud_color::kWhite;
    switch (Pref("WideCam")) {
        case 0:
            number = "1";
            break;
        case 1:
            number = "2";
            colour = hud_color::kGreen;
            break;
        case 2:
            number = "3";
            colour = hud_color::kCyan;
            break;
        default:
            break;
    }
    Label_Cam.SetText(number);
    Label_Cam.SetColor(colour);
    for (HudSlot& s : Sprite_Cam) s.SetColor(colour);

    Show(Player_Hp_Bar_Sprite, Pref("view_hp_bar") == 0);
    Effect_Glow_Ef_onoff(Pref("h_quality") == 0);
    if (Option_InGame* options = Option_InGame::instance) options->SetUI();
}

void GameScript::Effect_Glow_Ef_onoff(bool on_) {
    for (const ObjectRef& o : Active_H_Quality) Show(o, on_);
}

void GameScript::SetWideCam() {
    Camera* camera = Cam_Lobby.get();
    if (!camera) return;
    // A larger orthographic size shows more of the world. An unknown value keeps the camera's
    // current size.
    switch (Pref("WideCam")) {
        case 0:
            camera->orthographicSize = 1.6f;
            break;
        case 1:
            camera->orthographicSize = 2.0f;
            break;
        case 2:
            camera->orthographicSize = 2.5f;
            break;
        default:
            break;
    }
}

}  // namespace dawnforge
