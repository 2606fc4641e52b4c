#pragma once

#include "platform/engine/component.h"

namespace dawnforge {

class DataManager;
class GameObject;

// The simple chapter pager's arrows: chapter page DungeonCNum (1..20) shows a left arrow
// from page 2 on and a right arrow while the next chapter is open.
class SelectMap_TopButton : public Component {
  public:
    static constexpr int kPages = 20;

    int DungeonCNum = 1;
    GameObject* BTN_LEFT = nullptr;
    GameObject* BTN_RIGHT = nullptr;
    DataManager* Data = nullptr;  // Singleton<DataManager> when left empty

    void Awake() override;
    void CheckBtnRightLeft();
};

}  // namespace dawnforge
