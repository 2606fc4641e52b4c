/*
 * Carries a coin from its drop to the run's counters. It falls under physics until kFallTime
 * passes, a "MagActive" message arrives or the hero's sensor touches it; StartMagnet then hands
 * its movement to Update, which pulls it to the collection point. On touching the "Itembox" it
 * sends its value by message, and CollectionBox adds it and plays the sound.
 */
#include "battle/pickups/coin_pickup.h"

#include "battle/world/battle_world.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace dawnforge {

void KeepApartFromPickups(Collider2D& collider) {
    // Removing the pickups' own bit from the mask stops pickups colliding with each other and
    // leaves all other categories in place.
    collider.SetCollisionFilter(kPickupCategory, Collider2D::kAllCategories & ~kPickupCategory);
}

CoinPickup::CoinPickup() {
    OnMessage<&CoinPickup::SetCoinValue>("Setgold");
    OnMessage<&CoinPickup::StartMagnet>("MagActive");
}

void CoinPickup::Awake() {
    // A collider that was already assigned takes precedence over the lookup.
    if (!Collider_2D) {
        if (auto* c = object().GetComponent<Collider2D>()) {
            Collider_2D = ComponentRef<Collider2D>(object().ref(), c);
        }
    }
    if (Collider2D* c = Collider_2D.get()) KeepApartFromPickups(*c);
    body_ = object().GetComponent<Rigidbody2D>();
}

void CoinPickup::Start() {
    if (GameObject* point = engine().Find("GoldFormPos")) playerob = point->ref();
    After(kFallTime, [this] {
        // As a trigger the coin no longer bumps into things on its flight.
        if (Collider2D* c = Collider_2D.get()) c->SetTrigger(true);
        // The hero's sensor may have started the flight already.
        if (!magnet) StartMagnet();
    });
}

void CoinPickup::StartMagnet() {
    // Kinematic, so gravity and contacts don't fight the positions Update sets.
    if (auto* body = object().GetComponent<Rigidbody2D>()) body->SetKinematic(true);
    magnet = true;
}

void CoinPickup::Update() {
    if (!magnet) {
        // A coin that has come to rest on the floor sleeps at once rather than after the
        // physics' half second of stillness: it stays where it lies either way, and the
        // pile of a kill would otherwise keep the step busy.
        constexpr float kRestSpeed = 0.01f;
        constexpr int kRestFrames = 3;
        Rigidbody2D* body = body_;
        if (!body || !body->isAwake()) return;
        const Vec2 v = body->velocity();
        // Squared speeds are compared, 0.01 * 0.01 = 0.0001, which needs no square root. One
        // faster frame resets the count, so a coin that is slow only for an instant, as at the top
        // of a bounce, stays awake.
        still_frames_ = v.x * v.x + v.y * v.y < kRestSpeed * kRestSpeed ? still_frames_ + 1 : 0;
        if (still_frames_ >= kRestFrames) body->Sleep();
        return;
    }
    timer += engine().deltaTime();
    if (GameObject* target = playerob.get()) {
        const Vec3 here = transform().position();
        // The growing timer is the fraction of the remaining distance covered: with 0.02 s frames
        // it is 0.02, then 0.04, then 0.06, so the pull strengthens each frame.
        transform().SetPosition(Lerp(here, target->transform().position(), timer));
    }
}

void CoinPickup::OnTriggerEnter2D(GameObject& other) {
    // Counted once, even when it touches the box twice before it is gone.
    if (!other.CompareTag("Itembox") || object().isDestroying()) return;
    switch (Type_This) {
        case 0:
            other.SendMessage("GETGOLD", GoldNum);
            break;
        case 1:
            other.SendMessage("GETGEM", GoldNum);
            break;
        case 2:
            other.SendMessage("GETPUPPLE", GoldNum);
            break;
        default:
            break;
    }
    engine().Destroy(object());
}

// These names must match the ones CoinPickup sends.
CollectionBox::CollectionBox() {
    OnMessage<&CollectionBox::GETGOLD>("GETGOLD");
    OnMessage<&CollectionBox::GETGEM>("GETGEM");
    OnMessage<&CollectionBox::GETPUPPLE>("GETPUPPLE");
}

void CollectionBox::GETGOLD(int GetGoldNumber) {
    world->context->AddGold(GetGoldNumber);
    Ding();
}
void CollectionBox::GETGEM(int GetGemNumber) {
    world->context->AddGems(GetGemNumber);
    Ding();
}
void CollectionBox::GETPUPPLE(int GetGemNumber) {
    world->context->AddPurpleCoins(GetGemNumber);
    Ding();
}
void CollectionBox::Ding() {
    if (world->EffectsOn()) world->effects->PlayCoinSound();
}

void HeroPickupSensor::OnTriggerEnter2D(GameObject& other) {
    if (!other.CompareTag("Gold") && !other.CompareTag("Gem")) return;
    if (auto* coin = other.GetComponent<CoinPickup>()) coin->StartMagnet();
}

}  // namespace dawnforge
