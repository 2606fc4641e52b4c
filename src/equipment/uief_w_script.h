#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class UI_MOVE;

// The equipment screens' upgrade and equip effects: a short animation of the item's picture
// and a copy of an effect template attached to it. One per screen that shows them.
class UIEF_W_Script : public Component, public ScreenSingleton<UIEF_W_Script> {
  public:
    UI_MOVE* Ani_Weapon_Item = nullptr;
    UI_MOVE* Ani_Artifact_Item = nullptr;
    std::vector<UI_MOVE*> Ani_Orbs_Item;  // by upgrade track index
    UI_MOVE* Ani_e2_skin_Item = nullptr;
    UI_MOVE* Ani_TB_Item = nullptr;
    UI_MOVE* Ani_e19_Adv_Item = nullptr;
    std::vector<Template> WIDGET_EFFECT;  // the defaults: a burst of light in the house style
    std::vector<Template> UI_EFFECT;
    GameObject* POS_EFFECT = nullptr;
    GameObject* POS_UP = nullptr;

    UIEF_W_Script();
    void Awake() override { RegisterInstance(this); }

    void Play_Animation_UI_E_WP();
    void Make_Effect_Weapon();
    void Play_Animation_UI_E_Artifact();
    void Make_Effect_Artifact();
    void Play_Animation_UI_E2_SKIN();
    void MAKE_WIDGET_EF_UPGRADE_E2_SKIN(int numb);
    void Play_Animation_UI_TB();
    void MAKE_WIDGET_EF_UPGRADE_TB(int numb);
    void Play_Animation_UI_E19_ADV();
    void MAKE_WIDGET_EF_UPGRADE_E19_ADV(int numb);
    void Make_Effect_Orbs(int index);
    void Make_UI_Effect(int efnum);

    // The effect object last made (for the screens' tests); empty when none is alive.
    GameObject* LastEffect() const { return last_.get(); }

  private:
    static void Play(UI_MOVE* target);
    void MakeOn(UI_MOVE* target, int k);
    ObjectRef last_;
};

// The select and equip clip of an item picture: a quick pop of its scale.
void SetPickClip(UI_MOVE& move);

}  // namespace dawnforge
