#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_ref.h"

namespace dawnforge {

struct BattleWorld;

// A breakable pot: coins, maybe a gem and a scroll, and (but for the last stage of the
// chain) the damaged pot that takes its place.
class BreakablePot : public Component {
  public:
    BreakablePot();

    BattleWorld* world = nullptr;
    int GetGold = 0;
    int GemPersent = 0;
    int ScrollPersent = 0;
    int Grade = 0;
    Template NextPot;
    bool DestoryThis = false;

    void BreakPot();

  private:
    bool broken_ = false;
};

// A potion lying on the floor.
class PotionPickup : public Component {
  public:
    BattleWorld* world = nullptr;
    void Awake() override;
    void OnTriggerEnter2D(GameObject& other) override;
};

// A scroll lying on the floor.
class ScrollPickup : public Component {
  public:
    BattleWorld* world = nullptr;
    int Scroll_Rare = 0;
    void Awake() override;
    void OnTriggerEnter2D(GameObject& other) override;
};

// A pet's sensor that breaks the pots it touches.
class PetPotBreaker : public Component {
  public:
    void OnTriggerEnter2D(GameObject& other) override;
};

// Shows the figure of the equipped pet.
class EquippedPetFigure : public Component {
  public:
    std::vector<ObjectRef> ob_pet;
    int Selected_Pet = 0;  // from the save record
    void Start() override;
};

}  // namespace dawnforge
