#include "battle/effects/battle_effects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/world/battle_sprite.h"
#include "battle/world/battle_world.h"
#include "persistence/record_service.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/sound_player.h"
#include "services/effects/effect_manager.h"

namespace dawnforge {

namespace {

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
        if (!player.musicPlaying() || player.music() != source.id) player.PlayMusic(source.id);
        player.SetMusicMuted(false);
    } else if (player.musicPlaying() && player.music() == source.id) {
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

void BattleMusic::Start() {
    RegisterInstance(this);
    PlayAsPreferred();
}

void BattleMusic::PlayAsPreferred() {
    thisaudio.playing = true;
    thisaudio.muted = PrefOf(engine(), Prefs, "bgmoff") != 0;
    Apply(engine(), thisaudio);
}

void BattleMusic::MuteMusic() {
    thisaudio.muted = true;
    Apply(engine(), thisaudio);
}

void LobbyMusic::Start() {
    RegisterInstance(this);
    if (PreferenceStore* s = StoreOf(engine(), Prefs)) s->SetInt("bgm", 0);
    PlayAsPreferred();
}

void LobbyMusic::PlayAsPreferred() {
    const int bgm = PrefOf(engine(), Prefs, "bgm");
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

void SceneMusicChoice::Start() {
    if (PreferenceStore* s = StoreOf(engine(), Prefs)) {
        s->SetInt("bgm", music_target == MusicTarget::kToLobby ? 0 : 1);
    }
    if (LobbyMusic* m = Service<LobbyMusic>()) m->PlayAsPreferred();
}

// --- the automatic-play, speed and potion buttons

void BattleOptionsPanel::SetUI() {
    using namespace hud_color;
    if (PrefOf(engine(), Prefs, "autoplay") == 0) {
        Label_AUTO.SetColor(kGreen);
        Sprite_Btn_auto.SetColor(kGreen);
        Show(UI_AUTOUI, true);
    } else {
        Label_AUTO.SetColor(kWhite);
        Sprite_Btn_auto.SetColor(kGray);
        Show(UI_AUTOUI, false);
    }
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

void DelayedRemoval::Start() {
    engine().Destroy(object(), remove_after);
}

void RotateObject::Update() {
    if (!rotate) return;
    angle = std::fmod(angle + kDegreesPerSecond * engine().deltaTime(), 360.0f);
    Vec3 s = transform().localScale();
    s.x = std::cos(angle * 3.14159265f / 180.0f);
    transform().SetLocalScale(s);
}

// --- the pause panel's options of the battle controller

void BattleScreen::toauto_potion() {
    SetPref("potion_auto", Negated(Pref("potion_auto")));
    if (world) world->settings.potion_auto = Pref("potion_auto");
    CheckUI_Once_Auto();
    Sound(0);
}

void BattleScreen::toacamshake_btn() {
    SetPref("cam_shake", Negated(Pref("cam_shake")));
    if (world) world->settings.cam_shake = Pref("cam_shake");
    CheckUI_Once_Auto();
    Sound(0);
}

void BattleScreen::tohpbarview_btn() {
    SetPref("view_hp_bar", Negated(Pref("view_hp_bar")));
    CheckUI_Once_Auto();
    Sound(0);
}

void BattleScreen::toquality_btn() {
    SetPref("h_quality", Negated(Pref("h_quality")));
    CheckUI_Once_Auto();
    Sound(0);
}

void BattleScreen::toawidecam_btn() {
    const int w = Pref("WideCam");
    if (w >= 0 && w <= 2) SetPref("WideCam", (w + 1) % 3);
    CheckUI_Once_Auto();
    SetWideCam();
    Sound(0);
}

void BattleScreen::Change_Auto_Portion_Bar() {
    float v = Slider_Hp_auto_portion.value;
    if (v <= 0.0f) {
        v = 0.05f;
        Slider_Hp_auto_portion.SetValue(v);
    }
    if (PreferenceStore* s = Store()) s->SetFloat("potion_float", v);
    if (world) world->settings.potion_float = v;
}

void BattleScreen::CheckUI_Once_Portion_Bar() {
    PreferenceStore* s = Store();
    Slider_Hp_auto_portion.SetValue(s ? s->GetFloat("potion_float") : 0.0f);
}

void BattleScreen::CheckUI_Once_Auto() {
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
    if (BattleOptionsPanel* options = Service<BattleOptionsPanel>()) options->SetUI();
}

void BattleScreen::Effect_Glow_Ef_onoff(bool on_) {
    for (const ObjectRef& o : Active_H_Quality) Show(o, on_);
}

void BattleScreen::SetWideCam() {
    Camera* camera = Cam_Lobby.get();
    if (!camera) return;
    const int wide = Pref("WideCam");
    if (wide >= 0 && wide < static_cast<int>(kBattleCameraSizes.size())) {
        camera->orthographicSize = kBattleCameraSizes[static_cast<size_t>(wide)];
    }
}

}  // namespace dawnforge

namespace dawnforge {

namespace {

int DigitCount(int n) {
    long long v = n < 0 ? -static_cast<long long>(n) : n;
    int d = 1;
    while (v >= 10) {
        v /= 10;
        ++d;
    }
    return d;
}

int DigitAt(int n, int power) {
    long long v = n < 0 ? -static_cast<long long>(n) : n;
    for (int i = 0; i < power; ++i) v /= 10;
    return static_cast<int>(v % 10);
}

void ShowDigits(std::vector<HudSlot>& renders, const std::array<std::string, 10>& sprites,
                int shown, int number, int first_power) {
    for (HudSlot& r : renders) r.SetActive(false);
    for (int k = 0; k < shown && static_cast<size_t>(k) < renders.size(); ++k) {
        HudSlot& r = renders[static_cast<size_t>(k)];
        r.SetSprite(sprites[static_cast<size_t>(DigitAt(number, k + first_power))]);
        r.SetActive(true);
    }
}

void ShowNines(std::vector<HudSlot>& renders, const std::array<std::string, 10>& sprites) {
    for (HudSlot& r : renders) {
        r.SetSprite(sprites[9]);
        r.SetActive(true);
    }
}

void ShowObject(const ObjectRef& ref, bool shown) {
    if (GameObject* o = ref.get()) o->SetActive(shown);
}

}  // namespace

void SpriteNumber::SetTextData(int GetNumber) {
    const int digits = DigitCount(GetNumber);
    if (digits < 7) {
        ShowDigits(NumberRender, Sprite, digits, GetNumber, 0);
    } else {
        ShowNines(NumberRender, Sprite);
    }
}

void CriticalSpriteNumber::SetTextData(int GetNumber) {
    const int digits = DigitCount(GetNumber);
    if (GameObject* pos = CRI_TEXT_POS.get()) {
        Vec3 p = pos->transform().localPosition();
        p.x = static_cast<float>(digits - 2) * -0.03f;
        pos->transform().SetLocalPosition(p);
    }
    if (digits < 7) {
        ShowDigits(NumberRender, Sprite, digits, GetNumber, 0);
        ShowObject(OB_K, false);
    } else if (digits <= 9) {
        ShowDigits(NumberRender, Sprite, digits - 3, GetNumber, 3);
        ShowObject(OB_K, true);
        ShowObject(OB_K_Deactive, false);
    } else {
        ShowNines(NumberRender, Sprite);
    }
}

void CountdownSpriteNumber::SetTextData(int GetNumber) {
    const int digits = DigitCount(GetNumber);
    ShowDigits(NumberRender, Sprite, std::min<int>(digits, static_cast<int>(NumberRender.size())),
               GetNumber, 0);
    if (!NumberRender.empty()) {
        NumberRender[0].SetColor(GetNumber <= 5 ? hud_color::kRed : hud_color::kWhite);
    }
    if (BattleAnimator* a = AniThis.get()) a->SetTrigger("play");
}

// --- effects and sounds

bool BattleEffects::Silent() const {
    return PrefOf(engine(), Prefs, "effectoff") != 0;
}

void BattleEffects::Make(const std::vector<Template>& list, int index, Vec3 at) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
    const Template& t = list[static_cast<size_t>(index)];
    if (t) engine().Instantiate(t, at, rotation);
}

void BattleEffects::ShowHitEffect(int bool_player_bim, Vec3 at) {
    const Template& t = bool_player_bim != 0 ? FX_HIT_ENEMY : FX_HIT_PLAYER;
    if (t) engine().Instantiate(t, at, rotation);
}

void BattleEffects::SpawnPropHitEffect(int index, Vec3 at) {
    Make(FX_HIT_ETC_Ob, index, at);
}
void BattleEffects::ShowDeathDust(int index, Vec3 at) {
    Make(FX_DUST_DEATH_Ob, index, at);
}
void BattleEffects::ShowCastPing(int ping_index, Vec3 at) {
    Make(FX_PING, ping_index, at);
}

void BattleEffects::ShowPotionSparkle(Vec3 at) {
    if (FX_GET_POTION) engine().Instantiate(FX_GET_POTION, at, rotation);
}

void BattleEffects::PlaySFX(int Numb_SFX) {
    if (Silent()) return;
    engine().GetSystem<SoundPlayer>().PlaySound(SoundForGroup(SoundGroup::kBattle, Numb_SFX));
}

void BattleEffects::PlayCombatSound(int index) {
    if (Silent()) return;
    engine().GetSystem<SoundPlayer>().PlaySound(SoundForGroup(SoundGroup::kHeroHit, index));
}

void BattleEffects::PlayAttackSound() {
    if (Silent()) return;
    engine().GetSystem<SoundPlayer>().PlaySound(SoundForGroup(SoundGroup::kAttack, 0));
}

void BattleEffects::PlayCoinSound() {
    if (Silent()) return;
    engine().GetSystem<SoundPlayer>().PlaySound(SoundForGroup(SoundGroup::kCoinBox, 0));
}

void BattleEffects::Make_Damage_Txt(int damage, int kind, Vec3 at) {
    if (EffectManager* m = Messages.get()) m->Make_Damage_Txt(damage, kind, at);
}
void BattleEffects::Make_Damage_Txt_Last(int damage, int kind, Vec3 at) {
    if (EffectManager* m = Messages.get()) m->Make_Damage_Txt_Last(damage, kind, at);
}
void BattleEffects::Make_Heal_Txt(int amount, Vec3 at) {
    if (EffectManager* m = Messages.get()) m->Make_Heal_Txt(amount, at);
}

}  // namespace dawnforge
