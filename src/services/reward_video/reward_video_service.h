#pragma once

#include <functional>
#include <map>

#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class RecordService;
class PreferenceStore;
struct GameData;

// The three counters a finished reward video moves (the quests read them). Changes the
// record in memory only.
void CountRewardVideoView(GameData& record);

// The reward-video service. Screens ask for a reward by type and key and never pay it
// themselves; the service counts the view and calls the handler the screen registered for
// that type. There are no videos on this platform, so the reward is paid at once, inside
// the request. One per run; it survives scene loads.
class RewardVideoService : public Component, public ScreenSingleton<RewardVideoService> {
  public:
    static constexpr const char* kClassName = "FullAD_InGame_TKRV";

    // A reward handler receives the request's key (only the quest rewards use it).
    using RewardHandler = std::function<void(int key)>;

    // --- wiring: empty ones come from the engine (the data manager's store and record)
    PreferenceStore* Prefs = nullptr;
    RecordService* Data = nullptr;

    void Awake() override;

    // Registers the handler of a reward type for as long as `owner` lives: a screen that is
    // gone is never called. A later registration of the same type replaces the earlier.
    void SetRewardHandler(int type, ObjectRef owner, RewardHandler handler);
    void ClearRewardHandler(int type);
    bool HasRewardHandler(int type) const;

    void RequestReward(int numb_type_, int numb_key_);
    void PayReward(int ad_type_numb);
    // Full-screen advertisements are not shown.
    void ShowFullScreenAd() {}

  private:
    struct Entry {
        ObjectRef owner;
        RewardHandler handler;
    };
    PreferenceStore* Store() const;
    RecordService* Manager() const;

    std::map<int, Entry> handlers_;
};

}  // namespace dawnforge
