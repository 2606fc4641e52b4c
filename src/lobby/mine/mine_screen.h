#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"
#include "platform/ui/tween.h"

namespace dawnforge {

class RecordService;
class GameObject;
class Label;
class MineManager;
class Sprite;
class Widget;

// The mine screen "10_Mine": the mine tab (start the miner, collect, collect doubled for a
// video) and the upgrade tab (MineUpgradePanel). The producer itself is MineManager, which runs
// while any screen is shown; this screen shows it and pays its units out. A collection pays
// one gem per unit and tops the potions up by as many, never past the potion capacity and
// never lowering a count already above it.
class MineScreen : public Component, public ScreenSingleton<MineScreen> {
  public:
    static constexpr int kVideoType = 93;
    static constexpr int kTabs = 2;

    int State_Mine = 0;
    std::vector<GameObject*> UI_ALL;  // the two tab panels
    std::vector<Sprite*> Sprite_Btn;  // the two tab marks
    GameObject* BTN_START = nullptr;
    GameObject* BTN_GETGEM = nullptr;  // both collect buttons
    Label* LABEL_GETGEM = nullptr;
    Label* LABEL_REGENGEM = nullptr;
    Label* LABEL_MAXGEM = nullptr;
    Label* LABEL_STATE = nullptr;     // resting or at work
    UiAnimation* MinerAni = nullptr;  // swings while its "Work" flag is on
    AnimationClip Miner_Work;
    GameObject* FX_HIT_STONE = nullptr;
    std::vector<Widget*> Sprite_Alpha_Reward_Btn;  // the two collect buttons
    std::string BackScene = "3_Lobby";

    RecordService* Data = nullptr;  // EnsureService<RecordService>() when left empty

    void Awake() override;
    void Start() override;
    void Update() override;

    void tostart();
    void GetGem();
    void GetGem_Video();
    void toend_video_getgem_2x();
    void BTN_T_Change(int num_);
    void tolobby();

    // The miner animation's flag.
    void SetWork(bool on);

  private:
    bool InputOpen() const;
    void SetTabs();
    void Collect(int units, int paid);
    void Refuse(int text, const char* fallback);
    std::string Text(int id, const char* fallback) const;
    MineManager* Mine() const;
    bool working_shown_ = false;
};

}  // namespace dawnforge
