/*
 * Plays the feedback for picking and upgrading items: it restarts an item's ShowAnimator and
 * spawns short-lived burst widgets from templates. The item methods pair a target animator with a
 * burst index and go through Play and MakeOn, while MakeEffectAtPointer takes its burst from a
 * separate list and puts it at the pointer. A burst carries its own fade component and destroys
 * itself, so callers clean nothing up; last_ refers to the newest one.
 */
#include "services/effects/upgrade_effects.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget.h"

namespace dawnforge {

namespace {

// A light burst that grows and fades over 0.4 s, then goes.
class EffectFade : public Component {
  public:
    float seconds = 0.4f;
    void Update() override {
        t_ += engine().unscaledDeltaTime();
        // Capped at 1 so a long frame cannot push alpha below zero. Halfway, at 0.2 s, f is 0.5,
        // giving scale 1.0 and alpha 0.5; the burst ends at scale 1.4.
        const float f = std::min(1.0f, t_ / seconds);
        if (auto* w = object().GetComponent<Widget>()) {
            w->scale = 0.6f + 0.8f * f;
            w->alpha = 1.0f - f;
        }
        // The isDestroying test keeps a second Destroy from being requested if the object is
        // already on its way out.
        if (f >= 1.0f && !object().isDestroying()) engine().Destroy(object());
    }

  private:
    float t_ = 0.0f;
};

Template Burst(UiColor colour) {
    return [colour](GameObject& root) {
        root.SetName("WIDGET_EFFECT");
        Panel& p = root.AddComponent<Panel>();
        p.style = Panel::Style::kSolid;
        p.color = colour.WithAlpha(0.55f);
        p.Place(Anchor::kCenter, {}, {140.0f, 140.0f});
        // Half of the 140-unit side, which rounds the square panel into a disc.
        p.radius = 70.0f;
        p.depth = 5;
        root.AddComponent<EffectFade>();
    };
}

}  // namespace

void SetPickClip(ShowAnimator& move) {
    move.Animation_Move.name = "pick";
    move.Animation_Move.keys = {
        {0.0f, {}, 0.85f, 1.0f}, {0.1f, {}, 1.1f, 1.0f}, {0.2f, {}, 1.0f, 1.0f}};
}

UpgradeEffects::UpgradeEffects() {
    // Index 0 is the upgrade burst; the equipment screens use 1, 10, 11 and 12 as well.
    WIDGET_EFFECT.assign(13, Burst(ui_palette::kGold));
    // Entries not replaced here, 12 among them, keep the gold burst.
    WIDGET_EFFECT[1] = Burst(ui_palette::kPositive);
    WIDGET_EFFECT[10] = Burst(ui_palette::kDanger);
    WIDGET_EFFECT[11] = Burst(ui_palette::kGem);
    UI_EFFECT = {Burst(ui_palette::kGold), Burst(ui_palette::kGem)};
}

void UpgradeEffects::Play(ShowAnimator* target) {
    if (target != nullptr && target->object().activeInHierarchy()) target->RestartAnimation();
}

// Makes burst k as a child of the target. A null target, an index out of range or an empty
// template does nothing. Unlike Play, it does not ask whether the target is active.
void UpgradeEffects::MakeOn(ShowAnimator* target, int k) {
    if (target == nullptr || k < 0 || static_cast<size_t>(k) >= WIDGET_EFFECT.size()) return;
    if (!WIDGET_EFFECT[static_cast<size_t>(k)]) return;
    GameObject& made =
        engine().Instantiate(WIDGET_EFFECT[static_cast<size_t>(k)], {}, 0.0f, &target->object());
    made.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    made.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    last_ = made.ref();
}

void UpgradeEffects::PlayWeaponPick() {
    Play(Ani_Weapon_Item);
}
void UpgradeEffects::BurstOnWeapon() {
    Play(Ani_Weapon_Item);
    MakeOn(Ani_Weapon_Item, 0);
}
void UpgradeEffects::PlayArtifactPick() {
    Play(Ani_Artifact_Item);
}
void UpgradeEffects::BurstOnArtifact() {
    Play(Ani_Artifact_Item);
    MakeOn(Ani_Artifact_Item, 0);
}
void UpgradeEffects::PlaySkinPick() {
    Play(Ani_e2_skin_Item);
}
// Only makes the burst; the pick animation is restarted separately by PlaySkinPick.
void UpgradeEffects::BurstOnSkin(int numb) {
    MakeOn(Ani_e2_skin_Item, numb);
}
void UpgradeEffects::PlayTotemPick() {
    Play(Ani_Totem_Item);
}
void UpgradeEffects::BurstOnTotem(int numb) {
    MakeOn(Ani_Totem_Item, numb);
}
void UpgradeEffects::PlayGearPick() {
    Play(Ani_e19_Adv_Item);
}
void UpgradeEffects::BurstOnGear(int numb) {
    MakeOn(Ani_e19_Adv_Item, numb);
}

void UpgradeEffects::BurstOnTrack(int index) {
    if (index < 0 || static_cast<size_t>(index) >= Ani_Orbs_Item.size()) return;
    ShowAnimator* target = Ani_Orbs_Item[static_cast<size_t>(index)];
    // A null entry in the list is harmless, since Play and MakeOn each test the target.
    Play(target);
    MakeOn(target, 0);
}

void UpgradeEffects::MakeEffectAtPointer(int efnum) {
    if (POS_EFFECT == nullptr || efnum < 0 || static_cast<size_t>(efnum) >= UI_EFFECT.size()) {
        return;
    }
    const Template& tmpl = UI_EFFECT[static_cast<size_t>(efnum)];
    if (!tmpl) return;
    // Canvas widgets are placed by their offsets: the anchor goes under the touch point.
    if (auto* w = POS_EFFECT->GetComponent<Widget>()) {
        w->anchor = Anchor::kTopLeft;
        w->offset = engine().GetSystem<UiSystem>().pointer();
    }
    GameObject& made = engine().Instantiate(tmpl, {}, 0.0f, POS_EFFECT);
    made.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    made.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (POS_UP != nullptr) {
        // Under POS_UP from now on, where the anchor put it.
        if (auto* w = made.GetComponent<Widget>()) {
            if (auto* at = POS_EFFECT->GetComponent<Widget>()) {
                w->anchor = Anchor::kTopLeft;
                // Half the burst's size is taken off to centre it on the pointer: at (300, 200) a
                // 140 by 140 burst gets offset (230, 130).
                w->offset = {at->offset.x - w->size.x * 0.5f, at->offset.y - w->size.y * 0.5f};
            }
        }
        made.transform().SetParent(POS_UP);
    }
    last_ = made.ref();
}

}  // namespace dawnforge
