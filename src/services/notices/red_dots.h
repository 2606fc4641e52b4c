#pragma once

#include <array>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class GameRules;
class GameObject;

// Which notices the record calls for. Computed from the rules alone, so the lobby and the
// equipment screens agree and a test needs no widgets.
struct RedDotState {
    bool bot_btns = false;  // the notice on the buttons that lead to the equipment screens
    bool armor = false;
    bool sword = false;
    std::array<bool, 8> pieces{};
};
RedDotState ComputeRedDots(const GameRules& rules);

struct EquipmentRedDotState {
    bool equipment = false;
    bool adventurer = false;
    bool totems = false;
    bool charm = false;  // never raised
};
EquipmentRedDotState ComputeEquipmentRedDots(const GameRules& rules);

// The red dots of affordable upgrades: the equipped weapon below its cap, an armor piece
// below the armor cap, a better gear or totem owned. Any marker may be left empty (the
// lobby carries only the one on its weapon button).
class UpgradeRedDots : public Component, public ScreenSingleton<UpgradeRedDots> {
  public:
    GameObject* OB_REDON_TAP_BOT_BTNS = nullptr;
    GameObject* OB_REDON_TAP_ARMOR = nullptr;
    GameObject* OB_REDON_TAP_SWORD = nullptr;
    std::vector<GameObject*> OB_REDON_TAPS;  // one per armor piece
    const GameRules* Rules = nullptr;        // the running rules when empty

    void Awake() override { RegisterInstance(this); }
    void Start() override { RefreshRedDots(); }
    void RefreshRedDots();
};

class EquipmentRedDots : public Component, public ScreenSingleton<EquipmentRedDots> {
  public:
    GameObject* REDON_TAP_EQUIPMENT = nullptr;
    GameObject* REDON_TAP_EQUIPMENT_ADV = nullptr;
    GameObject* REDON_TAP_EQUIPMENT_CHARM = nullptr;
    GameObject* REDON_TAP_EQUIPMENT_TB = nullptr;
    const GameRules* Rules = nullptr;

    void Awake() override { RegisterInstance(this); }
    void Start() override { RefreshRedDots(); }
    void RefreshRedDots();
};

// Marks a scene that carries red dots; nothing else.
class RedDotSceneMark : public Component, public ScreenSingleton<RedDotSceneMark> {
  public:
    void Awake() override { RegisterInstance(this); }
};

}  // namespace dawnforge
