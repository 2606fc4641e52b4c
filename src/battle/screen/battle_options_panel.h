/*
 * Holds the display slots of the battle's quick option buttons and registers itself in Awake, so
 * that the controller can find it and call SetUI after a preference changes.
 */
#pragma once

#include "battle/screen/battle_screen.h"
#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class PreferenceStore;

// The battle's automatic-play, speed and automatic-potion buttons.
class BattleOptionsPanel : public Component, public ScreenSingleton<BattleOptionsPanel> {
  public:
    HudSlot Label_AUTO, Sprite_Btn_auto;
    ObjectRef UI_AUTOUI;
    HudSlot Label_2X, Sprite_Btn_2x;
    HudSlot Label_AUTO_POTION, Sprite_Btn_auto_potion, Sprite_icon_auto_potion;
    // SetUI hands this to BattlePreference along with the engine, even while null.
    PreferenceStore* Prefs = nullptr;

    void Awake() override { RegisterInstance(this); }
    void Start() override { SetUI(); }
    void SetUI();
};

}  // namespace dawnforge
