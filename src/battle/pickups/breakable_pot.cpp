/*
 * Turns a broken pot into pickups and handles what the hero and pets do on touching such objects.
 * A pot breaks on the "Break_Pot" message, which PetPotBreaker sends; it spawns its drops from
 * ItemManager's templates and then destroys itself. Potions and scrolls report to the player by
 * message and vanish.
 */
#include "battle/pickups/breakable_pot.h"

#include "battle/pickups/coin_pickup.h"
#include "battle/pickups/item_manager.h"
#include "battle/world/battle_world.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider_2d.h"

namespace dawnforge {

BreakablePot::BreakablePot() {
    OnMessage<&BreakablePot::BreakPot>("Break_Pot");
}

void BreakablePot::BreakPot() {
    // A tap and a pet in the same frame break one pot, not two.
    if (broken_) return;
    broken_ = true;
    Engine& e = engine();
    Random& random = e.random();
    const Vec3 here = transform().position();
    // Two separate statements fix the order of the random draws: x first, then y. Drops appear up
    // to 0.1 to either side and 0.1 to 0.3 above the pot.
    auto offset = [&] {
        const float a = random.Range(-0.1f, 0.1f);
        const float b = random.Range(0.1f, 0.3f);
        return here + Vec3{a, b, 0.0f};
    };
    world->effects->ShowPropHitEffect(0, here);
    ItemManager* items = e.Service<ItemManager>();
    for (int i = 0; i < GetGold; ++i) {
        // Drawn before the template check, so a missing template doesn't shift the later random
        // rolls.
        const Vec3 at = offset();
        if (items && items->ItemOb[ItemManager::kGold]) {
            e.Instantiate(items->ItemOb[ItemManager::kGold], at);
        }
    }
    // The next pot takes over position, rotation and parent, so it stands exactly where this one
    // did.
    if (!DestoryThis && NextPot) {
        e.Instantiate(NextPot, here, transform().rotation(), transform().parent());
    }
    // The roll starts at 0, so a GemPersent of 0 drops nothing.
    if (random.Range(0, 99) < GemPersent) {
        const Vec3 at = offset();
        if (items && items->ItemOb[ItemManager::kGem]) {
            e.Instantiate(items->ItemOb[ItemManager::kGem], at);
        }
    }
    if (random.Range(0, 99) < ScrollPersent) {
        const Vec3 at = offset();
        // Grade indexes the four scroll templates; any other grade drops no scroll.
        if (items && Grade >= 0 && Grade < 4 && items->ScrollOb[static_cast<size_t>(Grade)]) {
            e.Instantiate(items->ScrollOb[static_cast<size_t>(Grade)], at);
        }
    }
    e.Destroy(object());
}

void PotionPickup::Awake() {
    if (auto* c = object().GetComponent<Collider2D>()) KeepApartFromPickups(*c);
}

void PotionPickup::OnTriggerEnter2D(GameObject& other) {
    // A second contact before the object is gone must not grant the potion twice.
    if (!other.CompareTag("Player") || object().isDestroying()) return;
    other.SendMessage("GetPotion");
    if (world->EffectsOn()) world->effects->PlayBattleSound(2);
    engine().Destroy(object());
}

void ScrollPickup::Awake() {
    if (auto* c = object().GetComponent<Collider2D>()) KeepApartFromPickups(*c);
}

void ScrollPickup::OnTriggerEnter2D(GameObject& other) {
    if (!other.CompareTag("Player") || object().isDestroying()) return;
    other.SendMessage("GetScroll", Scroll_Rare);
    if (world->EffectsOn()) world->effects->PlayBattleSound(2);
    engine().Destroy(object());
}

void PetPotBreaker::OnTriggerEnter2D(GameObject& other) {
    if (other.CompareTag("Pot")) other.SendMessage("Break_Pot");
}

void EquippedPetFigure::Start() {
    // Hiding all figures first means an out-of-range Selected_Pet shows none.
    for (const ObjectRef& pet : ob_pet) {
        if (GameObject* o = pet.get()) o->SetActive(false);
    }
    if (Selected_Pet >= 0 && static_cast<size_t>(Selected_Pet) < ob_pet.size()) {
        if (GameObject* o = ob_pet[static_cast<size_t>(Selected_Pet)].get()) o->SetActive(true);
    }
}

}  // namespace dawnforge
