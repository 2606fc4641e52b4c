#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class RecordService;
class PreferenceStore;
class GameObject;
class Label;
class GainedItemView;

// A check-in reward as an item of the type codes.
struct CheckInReward {
    int type = 0;
    int index = 0;
    int amount = 0;
};
// The reward of a day index of the cycle; an index outside 1..6 gives the first day's.
CheckInReward CheckInRewardOf(int numb_);

// What the check-in's time check found: whether a reward is due and the countdown text.
struct CheckInStatus {
    bool ready = false;
    std::string time_left;
};
// `reference` and `now` are local ticks; a reference of 0 means no collection yet. Whole
// calendar dates are compared, so a clock set back before the reference is never due.
CheckInStatus CheckInStatusAt(int64_t reference, int64_t now);

// The seven-day check-in panel of the lobby: one reward per network date, in a cycle of
// seven. Lives on an always-shown object so its red dot is right before the panel opens.
class CheckInPanel : public Component, public ScreenSingleton<CheckInPanel> {
  public:
    std::array<bool, 7> GetReward_7{};
    int Day_7 = 0;
    int64_t GetString_Time_Long = 0;
    int64_t Nowed_Time_Long = 0;
    bool Connected_Internet = false;
    bool firstConnect = false;
    bool Ready_Get_Reward = false;
    std::string Time_Left;
    std::string Saved_Time;
    bool Bool_RedOn_D7 = false;

    std::array<GameObject*, 7> UI_REWARD_END{};
    GameObject* BTN_GET = nullptr;
    GameObject* BTN_LOCK = nullptr;
    GameObject* BTN_NOTCONNECT = nullptr;
    Label* Label_NotConnect = nullptr;  // the not-connected look's caption: why not
    Label* Label_LastTime = nullptr;
    std::array<GainedItemView*, 7> Items_Get_Reward{};
    GameObject* RedIcon_Event = nullptr;
    GameObject* UI_CHECK_7 = nullptr;  // the panel itself, opened from the home tab

    // Why no reward can be collected, in the player's language (the scene fills them in).
    struct ReasonTexts {
        std::string asking = "Asking the time server...";
        std::string no_answer = "No answer from the time server";
        std::string sign_in = "Sign in to collect";
        std::string play_first = "Play a little first";
    } reason_texts;

    // --- wiring (empty: EnsureService<RecordService>(), the session's store)
    RecordService* Data = nullptr;
    PreferenceStore* Prefs = nullptr;

    // The preference holding the network date (days of ticks) the daily quests were last
    // reset on.
    static constexpr const char* kDailyResetKey = "DAILY_RESET_DAY";

    void Awake() override;
    void Start() override;
    // Takes in the time server's answer when it comes.
    void Update() override;

    void GetReward();
    void SetUI_CheckIn();
    void Get_Reward_Shop(int INDEX_);
    // Asks the network clock once per panel (again while it has not answered); the answer
    // comes in a later frame, and meanwhile the panel says it is asking.
    void CheckTime();
    // True while the time server has been asked and has not answered yet.
    bool AskingTime() const { return time_query_ != 0; }

    void toopen_check_in();
    void toclose_check_in();

  private:
    void Load();
    // The rest of the time check, once the answer (or its failure) is in.
    void TakeTime();
    // Whether collecting needs the games service's sign-in: not when the game has none, or
    // a reward would be offered that can never be paid.
    bool NeedsSignIn();
    // Resets the daily quests once per network date, whether or not the reward is
    // collected, and saves; false when nothing was reset.
    bool ResetDailyOnNewDate(int64_t now_ticks);

    uint64_t time_query_ = 0;  // the network clock's query being waited for; 0: none
};

}  // namespace dawnforge
