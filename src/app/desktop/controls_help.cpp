/*
 * Shows the controls as a pop-up notice and notes in the preference store that the player has seen
 * them. Offer decides when a notice is due and uses Show to display it.
 */
#include "app/desktop/controls_help.h"

#include "platform/prefs/preference_store.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/session/game_services.h"

namespace dawnforge {

namespace {

// Preference keys: 1 once the player was told.
constexpr const char* kToldKeys = "controls_told";
constexpr const char* kToldPad = "controls_told_pad";

}  // namespace

bool ControlsHelp::Show(Engine& engine, bool pad) {
    auto* fx = engine.FindObjectOfType<EffectManager>();
    if (!fx) return false;
    const Localization& l = engine.GetSystem<Localization>();
    std::string text = l.Text(3166);
    if (pad) text += " · " + l.Text(3167);
    fx->Make_Popup_Notice(l.Text(3165), text);
    return true;
}

void ControlsHelp::Offer(Engine& engine, bool pad_plugged_in) {
    if (keyboard_checked_ && (pad_checked_ || !pad_plugged_in)) return;
    if (engine.sceneName() != "3_Lobby") return;
    PreferenceStore* store = engine.GetSystem<GameServices>().store;
    if (!store) return;
    // With the keys told earlier and a pad plugged in now, only tell_pad is true, yet the notice
    // still lists both.
    const bool tell_keys = !keyboard_checked_ && store->GetInt(kToldKeys) == 0;
    const bool tell_pad = pad_plugged_in && !pad_checked_ && store->GetInt(kToldPad) == 0;
    // When the notice can't be shown, this returns before any flag is set, so the next frame tries
    // again.
    if ((tell_keys || tell_pad) && !Show(engine, pad_plugged_in)) return;
    keyboard_checked_ = true;
    if (tell_keys) store->SetInt(kToldKeys, 1);
    if (pad_plugged_in) {
        pad_checked_ = true;
        if (tell_pad) store->SetInt(kToldPad, 1);
    }
}

}  // namespace dawnforge
