/*
 * Keeps the battle's option buttons in step with the stored preferences. The button handlers of
 * the controller write a preference, then call CheckUI_Once_Auto, which redraws the pause panel
 * and ends by asking the options panel to redraw its own buttons. The on/off options store 0 for
 * on and 1 for off, so Pref, which returns 0 when there is no store, reads them as on. The running
 * world holds copies of some settings, and those handlers update them too.
 */
#include "battle/screen/battle_options_panel.h"

#include "battle/world/battle_preferences.h"
#include "battle/world/battle_world.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/widget_helpers.h"

namespace dawnforge {

namespace {

// Any non-zero value becomes 0, so a stored 5 flips to 0 and the next press gives 1.
int Negated(int v) {
    return v == 0 ? 1 : 0;
}

}  // namespace

// --- the automatic-play, speed and potion buttons

void BattleOptionsPanel::SetUI() {
    using namespace hud_color;
    if (BattlePreference(engine(), Prefs, "autoplay") == 0) {
        Label_AUTO.SetColor(kGreen);
        Sprite_Btn_auto.SetColor(kGreen);
        ui::Show(UI_AUTOUI, true);
    } else {
        Label_AUTO.SetColor(kWhite);
        Sprite_Btn_auto.SetColor(kGray);
        ui::Show(UI_AUTOUI, false);
    }
    // A value outside 0 to 2 leaves the speed button's text and colours as they were.
    switch (BattlePreference(engine(), Prefs, "fastplay")) {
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
    const ColorRgba potion = BattlePreference(engine(), Prefs, "potion_auto") == 0 ? kGreen : kGray;
    Label_AUTO_POTION.SetColor(potion);
    Sprite_Btn_auto_potion.SetColor(potion);
    Sprite_icon_auto_potion.SetColor(potion);
}

// --- the pause panel's options of the battle controller

void BattleScreen::toauto_potion() {
    SetPref("potion_auto", Negated(Pref("potion_auto")));
    // The world keeps its own copy of this setting, so it is refreshed here as well as in the
    // store.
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
    // No world setting is touched: CheckUI_Once_Auto reads the new value and shows or hides the
    // health bar itself.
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
    // Steps through 0, 1, 2 and back to 0, since (2 + 1) % 3 is 0. A stored value outside that
    // range is left alone.
    if (w >= 0 && w <= 2) SetPref("WideCam", (w + 1) % 3);
    CheckUI_Once_Auto();
    // Must follow SetPref, because it reads WideCam again to choose the camera size.
    SetWideCam();
    Sound(0);
}

void BattleScreen::Change_Auto_Portion_Bar() {
    float v = Slider_Hp_auto_portion.value;
    // A slider at zero or below is pushed back to 0.05 before saving, so the store and the world
    // both receive a value above zero.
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

    // The label counts from 1: WideCam 1 shows "2" in green. An unexpected value keeps the "0" in
    // white.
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

    ui::Show(Player_Hp_Bar_Sprite, Pref("view_hp_bar") == 0);
    Effect_Glow_Ef_onoff(Pref("h_quality") == 0);
    if (BattleOptionsPanel* options = Service<BattleOptionsPanel>()) options->SetUI();
}

void BattleScreen::Effect_Glow_Ef_onoff(bool on_) {
    for (const ObjectRef& o : Active_H_Quality) ui::Show(o, on_);
}

void BattleScreen::SetWideCam() {
    Camera* camera = Cam_Lobby.get();
    if (!camera) return;
    const int wide = Pref("WideCam");
    // The bound comes from the size table itself; an index outside it keeps the camera's present
    // size.
    if (wide >= 0 && wide < static_cast<int>(kBattleCameraSizes.size())) {
        camera->orthographicSize = kBattleCameraSizes[static_cast<size_t>(wide)];
    }
}

}  // namespace dawnforge
