#pragma once

#include <array>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class DataBaseScript;
class GameObject;

// Which notices the record calls for. Computed from the rules alone, so the lobby and the
// equipment screens agree and a test needs no widgets.
struct RedDotState {
    bool bot_btns = false;  // the notice on the buttons that lead to the equipment screens
    bool armor = false;
    bool sword = false;
    std::array<bool, 8> pieces{};
};
RedDotState ComputeRedDots(const DataBaseScript& rules);

struct EquipmentRedDotState {
    bool equipment = false;
    bool adventurer = false;
    bool tb = false;
    bool charm = false;  // never raised
};
EquipmentRedDotState ComputeEquipmentRedDots(const DataBaseScript& rules);

// The red dots of affordable upgrades: the equipped weapon below its cap, an armor piece
// below the armor cap, a better gear or TB item owned. Any marker may be left empty (the
// lobby carries only the one on its weapon button).
class Check_RedOn : public Component, public ScreenSingleton<Check_RedOn> {
  public:
    GameObject* OB_REDON_TAP_BOT_BTNS = nullptr;
    GameObject* OB_REDON_TAP_ARMOR = nullptr;
    GameObject* OB_REDON_TAP_SWORD = nullptr;
    std::vector<GameObject*> OB_REDON_TAPS;  // one per armor piece
    const DataBaseScript* Rules = nullptr;   // DataBaseScript::instance when empty

    void Awake() override { RegisterInstance(this); }
    void Start() override { Check_Red(); }
    void Check_Red();
};

class Check_RedOn_Equipment : public Component, public ScreenSingleton<Check_RedOn_Equipment> {
  public:
    GameObject* REDON_TAP_EQUIPMENT = nullptr;
    GameObject* REDON_TAP_EQUIPMENT_ADV = nullptr;
    GameObject* REDON_TAP_EQUIPMENT_CHARM = nullptr;
    GameObject* REDON_TAP_EQUIPMENT_TB = nullptr;
    const DataBaseScript* Rules = nullptr;

    void Awake() override { RegisterInstance(this); }
    void Start() override { Check_Red(); }
    void Check_Red();
};

// Marks a scene that carries red dots; nothing else.
class Main_RedOn_Manager : public Component, public ScreenSingleton<Main_RedOn_Manager> {
  public:
    void Awake() override { RegisterInstance(this); }
};

}  // namespace dawnforge
