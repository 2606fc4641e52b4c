#pragma once

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class RecordService;
class GameObject;
class Label;
class Widget;

// The mine's upgrade tab: capacity (UpgradeLv[2]) and speed (UpgradeLv[3]) for gold, one
// level a click, up to MineUpgradeMaxLv. Reaching level 10 of either unlocks its achievement.
class MineUpgradePanel : public Component, public ScreenSingleton<MineUpgradePanel> {
  public:
    static constexpr int kAchievementAt = 10;
    static constexpr int kCapacityAchievement = 12;
    static constexpr int kSpeedAchievement = 13;

    int MineUpgradeMaxLv = 25;
    int Price_Max = 0;
    int Price_Speed = 0;

    Label* Label_MaxLv = nullptr;
    Label* Label_SpeedLv = nullptr;
    Label* Label_Price_Max = nullptr;
    Label* Label_Price_Speed = nullptr;
    Label* Label_NowMax = nullptr;
    Label* Label_NowSpeed = nullptr;
    GameObject* UI_UPGRADEBTN_MAX = nullptr;
    GameObject* UI_UPGRADEBTN_MAX_MAX = nullptr;
    GameObject* UI_UPGRADEBTN_SPEED = nullptr;
    GameObject* UI_UPGRADEBTN_SPEED_MAX = nullptr;
    Widget* Sprite_Btn_Upgrade_1 = nullptr;  // capacity
    Widget* Sprite_Btn_Upgrade_2 = nullptr;  // speed

    RecordService* Data = nullptr;  // EnsureService<RecordService>() when left empty

    void Awake() override;
    void Update() override;

    void Refresh();
    void upgrade_max();
    void upgrade_speed();

  private:
    void Upgrade(int track);
    bool InputOpen() const;
};

}  // namespace dawnforge
