#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class ShowAnimator;

// The equipment screens' upgrade and equip effects: a short animation of the item's picture
// and a copy of an effect template attached to it. One per screen that shows them.
class UpgradeEffects : public Component, public ScreenSingleton<UpgradeEffects> {
  public:
    ShowAnimator* Ani_Weapon_Item = nullptr;
    ShowAnimator* Ani_Artifact_Item = nullptr;
    std::vector<ShowAnimator*> Ani_Orbs_Item;  // by upgrade track index
    ShowAnimator* Ani_e2_skin_Item = nullptr;
    ShowAnimator* Ani_Totem_Item = nullptr;
    ShowAnimator* Ani_e19_Adv_Item = nullptr;
    std::vector<Template> WIDGET_EFFECT;  // the defaults: a burst of light in the house style
    std::vector<Template> UI_EFFECT;
    GameObject* POS_EFFECT = nullptr;
    GameObject* POS_UP = nullptr;

    UpgradeEffects();
    void Awake() override { RegisterInstance(this); }

    void PlayWeaponPick();
    void BurstOnWeapon();
    void PlayArtifactPick();
    void BurstOnArtifact();
    void PlaySkinPick();
    void BurstOnSkin(int numb);
    void PlayTotemPick();
    void BurstOnTotem(int numb);
    void PlayGearPick();
    void BurstOnGear(int numb);
    void BurstOnTrack(int index);
    void MakeEffectAtPointer(int efnum);

    // The effect object last made (for the screens' tests); empty when none is alive.
    GameObject* LastEffect() const { return last_.get(); }

  private:
    static void Play(ShowAnimator* target);
    void MakeOn(ShowAnimator* target, int k);
    ObjectRef last_;
};

// The select and equip clip of an item picture: a quick pop of its scale.
void SetPickClip(ShowAnimator& move);

}  // namespace dawnforge
