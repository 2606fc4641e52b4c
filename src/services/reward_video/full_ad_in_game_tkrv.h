#pragma once

#include <functional>
#include <map>

#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class DataManager;
class PreferenceStore;
struct GameData;

// The three counters a finished reward video moves (the quests read them). Changes the
// record in memory only.
void Count_Ad_View(GameData& record);

// The reward-video service. Screens ask for a reward by type and key and never pay it
// themselves; the service counts the view and calls the handler the screen registered for
// that type. There are no videos on this platform, so the reward is paid at once, inside
// the request. One per run; it survives scene loads.
class FullAD_InGame_TKRV : public Component, public ScreenSingleton<FullAD_InGame_TKRV> {
  public:
    static constexpr const char* kClassName = "FullAD_InGame_TKRV";

    // A reward handler receives the request's key (only the quest rewards use it).
    using RewardHandler = std::function<void(int key)>;

    // --- wiring: empty ones come from the engine (the data manager's store and record)
    PreferenceStore* Prefs = nullptr;
    DataManager* Data = nullptr;

    void Awake() override;

    // Registers the handler of a reward type for as long as `owner` lives: a screen that is
    // gone is never called. A later registration of the same type replaces the earlier.
    void Set_Reward_Handler(int type, ObjectRef owner, RewardHandler handler);
    void Clear_Reward_Handler(int type);
    bool Has_Reward_Handler(int type) const;

    void Show_Video_Ads_Admob(int numb_type_, int numb_key_);
    void Video_End_Admob(int ad_type_numb);
    // Full-screen advertisements are not shown.
    void ShowAds_FULLAD() {}

  private:
    struct Entry {
        ObjectRef owner;
        RewardHandler handler;
    };
    PreferenceStore* Store() const;
    DataManager* Manager() const;

    std::map<int, Entry> handlers_;
};

}  // namespace dawnforge
