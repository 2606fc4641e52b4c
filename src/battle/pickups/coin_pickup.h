#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"

namespace dawnforge {

struct BattleWorld;
class Collider2D;
class Rigidbody2D;

// Pickups (coins, gems, potions, scrolls) meet the floor, the characters and every sensor
// but not each other: a kill drops dozens of coins on one spot, and a pile of bodies
// pushing each other is what the stage would spend its time on.
inline constexpr uint16_t kPickupCategory = 0x0002;
void KeepApartFromPickups(Collider2D& collider);

// A coin or gem: falls, then flies to the collection point "GoldFormPos" and is counted
// by the collection box it reaches.
class CoinPickup : public Component {
  public:
    static constexpr double kFallTime = 3.0;

    CoinPickup();

    BattleWorld* world = nullptr;
    int Type_This = 0;  // 0 gold, 1 gem, 2 purple coin
    int GoldNum = 1;
    bool magnet = false;
    float timer = 0.0f;
    ComponentRef<Collider2D> Collider_2D;
    ObjectRef playerob;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(GameObject& other) override;

    void SetCoinValue(int goldnumber) { GoldNum = 2 * goldnumber; }
    void StartMagnet();

  private:
    int still_frames_ = 0;
    // The coin's own body, looked up once: the resting check runs every frame.
    Rigidbody2D* body_ = nullptr;
};

// The collection box: arriving coins add to the run's counters.
class CollectionBox : public Component {
  public:
    CollectionBox();
    BattleWorld* world = nullptr;

    void GETGOLD(int GetGoldNumber);
    void GETGEM(int GetGemNumber);
    void GETPUPPLE(int GetGemNumber);

  private:
    void Ding();
};

// The hero's pickup sensor: coins and gems it touches fly at once.
class HeroPickupSensor : public Component {
  public:
    void OnTriggerEnter2D(GameObject& other) override;
};

}  // namespace dawnforge
