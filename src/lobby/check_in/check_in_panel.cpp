#include "lobby/check_in/check_in_panel.h"

#include "lobby/quests/quest_panel.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/label.h"
#include "platform/ui/widget_helpers.h"
#include "rules/number_format.h"
#include "services/clock/local_date_time.h"
#include "services/clock/network_clock.h"
#include "services/effects/effect_manager.h"
#include "services/session/game_services.h"
#include "services/session/session_state.h"
#include "services/social/social_manager.h"

namespace dawnforge {

namespace {

constexpr int kFirstTrustedYear = 2000;
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

using ui::Show;

EffectManager* Fx() {
    return EffectManager::instance;
}

SocialManager* Social(Engine& engine) {
    if (engine.Service<SocialManager>() != nullptr) return engine.Service<SocialManager>();
    return engine.EnsureService<SocialManager>();
}

}  // namespace

CheckInReward CheckInRewardOf(int numb_) {
    switch (numb_) {
        case 1:
            return {97, 3, 2};
        case 2:
            return {99, 1, 100};
        case 3:
            return {98, 2, 100};
        case 4:
            return {99, 1, 200};
        case 5:
            return {99, 2, 10};
        case 6:
            return {97, 4, 1};
        default:
            return {98, 2, 50};
    }
}

CheckInStatus CheckInStatusAt(int64_t reference, int64_t now) {
    if (reference == 0) return {true, ""};
    const int64_t days = now / kTicksPerDay - reference / kTicksPerDay;
    CheckInStatus out;
    out.ready = days > 0;
    // The real time left until the next date begins (the reward opens with the date), so the
    // label never reads "23:60:60"; nothing while it is open or when the clock went back.
    if (now >= reference && !out.ready) {
        const int64_t next_day = (reference / kTicksPerDay + 1) * kTicksPerDay;
        out.time_left =
            FormatHoursMinutesSeconds(static_cast<int32_t>((next_day - now) / kTicksPerSecond));
    }
    return out;
}

void CheckInPanel::Awake() {
    RegisterInstance(this);
    if (Data == nullptr) Data = engine().EnsureService<RecordService>();
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
}

bool CheckInPanel::ResetDailyOnNewDate(int64_t now_ticks) {
    if (Prefs == nullptr) return false;
    const int32_t today = static_cast<int32_t>(now_ticks / kTicksPerDay);
    const int32_t last = Prefs->GetInt(kDailyResetKey);
    if (today <= last) return false;
    // The first date known (a new record, or one from before the date was kept) starts the
    // count: its quests are the day's already. Otherwise the reset is saved before the date
    // is marked, so a crash between the two resets again rather than not at all.
    if (last != 0) {
        Data->Reset_All_Daily_Quest();
        Data->SaveData();
        // The quest tab's dots may have been worked out from yesterday's quests.
        if (QuestPanel* quests = Service<QuestPanel>()) quests->Check_Red_Icon();
    }
    Prefs->SetInt(kDailyResetKey, today);
    return last != 0;
}

void CheckInPanel::Start() {
    Load();
    CheckTime();
    SetUI_CheckIn();
}

void CheckInPanel::Load() {
    const GameData& g = Data->gameData;
    for (size_t i = 0; i < GetReward_7.size(); ++i) {
        GetReward_7[i] = i < g.Get_Reward_7_Day.size() && g.Get_Reward_7_Day[i];
    }
    Day_7 = g.Now_Day;
    GetString_Time_Long = g.Saved_7_Day_Time_long;
    for (size_t i = 0; i < Items_Get_Reward.size(); ++i) {
        const CheckInReward r = CheckInRewardOf(static_cast<int>(i));
        if (Items_Get_Reward[i] != nullptr)
            Items_Get_Reward[i]->Set_Item(r.type, r.index, r.amount);
    }
}

void CheckInPanel::CheckTime() {
    if (firstConnect || time_query_ != 0) return;
    NetworkClock* net = Service<NetworkClock>();
    if (net == nullptr) {
        Connected_Internet = false;
        return;
    }
    time_query_ = net->Ask();
    if (net->Finished(time_query_)) TakeTime();
}

void CheckInPanel::Update() {
    if (time_query_ == 0) return;
    const NetworkClock* net = Service<NetworkClock>();
    if (net != nullptr && !net->Finished(time_query_)) return;
    TakeTime();
    SetUI_CheckIn();
}

void CheckInPanel::TakeTime() {
    time_query_ = 0;
    NetworkClock* net = Service<NetworkClock>();
    // Only the time server's answer counts: the device clock is the player's to move, and
    // with it the next reward would open at will.
    const DateTime t =
        net != nullptr ? net->GetAnsweredNetworkTime().value_or(DateTime{}) : DateTime{};
    if (t.Year() < kFirstTrustedYear) {
        Connected_Internet = false;
        return;
    }
    Connected_Internet = true;
    Nowed_Time_Long = t.Ticks;
    ResetDailyOnNewDate(t.Ticks);
    if (GetString_Time_Long != 0) {
        const CheckInStatus d = CheckInStatusAt(GetString_Time_Long, t.Ticks);
        Time_Left = d.time_left;
        Saved_Time = FormatDisplayTime(GetString_Time_Long);
        Ready_Get_Reward = d.ready;
    } else {
        GetString_Time_Long = t.Ticks;
        Day_7 = 0;
        Ready_Get_Reward = true;
    }
    firstConnect = true;
}

bool CheckInPanel::NeedsSignIn() {
    return engine().GetSystem<SocialServices>().Games().Available();
}

void CheckInPanel::SetUI_CheckIn() {
    Bool_RedOn_D7 = false;
    for (size_t i = 0; i < UI_REWARD_END.size(); ++i) Show(UI_REWARD_END[i], GetReward_7[i]);
    const bool playable = Data->Check_Can_Get_7day();
    const bool get = Connected_Internet && Ready_Get_Reward && playable;
    Show(BTN_GET, get);
    Show(BTN_LOCK, Connected_Internet && !Ready_Get_Reward);
    Show(BTN_NOTCONNECT, !Connected_Internet || (Ready_Get_Reward && !playable));
    Bool_RedOn_D7 = get;
    if (Label_NotConnect != nullptr) {
        Label_NotConnect->SetText(Connected_Internet ? reason_texts.play_first
                                  : time_query_ != 0 ? reason_texts.asking
                                                     : reason_texts.no_answer);
    }
    std::string below = Time_Left;
    if (get) {
        SocialManager* social = Social(engine());
        if (NeedsSignIn() && (social == nullptr || !social->Logined()))
            below = reason_texts.sign_in;
    }
    if (Label_LastTime != nullptr) Label_LastTime->SetText(below);
    Show(RedIcon_Event, Bool_RedOn_D7);
}

void CheckInPanel::GetReward() {
    if (Service<SessionState>() != nullptr && !Service<SessionState>()->input_open) return;
    SocialManager* social = Social(engine());
    if (NeedsSignIn() && (social == nullptr || !social->Logined())) {
        if (Fx()) Fx()->SYS_MSG_NEED_LOGIN();
        if (social != nullptr) social->StartSignIn();
        if (Fx()) Fx()->AudioPlay_Error();
        return;
    }
    // The button is offered only for a due reward, but a second press, a press after the
    // clock moved or a stale panel must not pay again.
    if (!Connected_Internet || !Ready_Get_Reward || !Data->Check_Can_Get_7day()) return;
    GameData& g = Data->gameData;
    const int a = Day_7 >= 0 && Day_7 < 7 ? Day_7 : 0;
    GetReward_7[static_cast<size_t>(a)] = true;
    Day_7 = a + 1;
    if (Day_7 > 6) {
        Day_7 = 0;
        GetReward_7.fill(false);
    }
    // The reference is the latest network time known, so staying in the lobby past
    // midnight does not make the next day's reward due a second time that day.
    int64_t reference = Nowed_Time_Long;
    if (const NetworkClock* net = Service<NetworkClock>()) {
        // The check's answer carried forward by the steady clock: no new query to wait for.
        const DateTime t = net->GetAnsweredNetworkTime().value_or(DateTime{});
        if (t.Year() >= kFirstTrustedYear && t.Ticks > reference) reference = t.Ticks;
    }
    GetString_Time_Long = reference;
    // The day's reset runs once, on the first answer of the date: collecting later that day
    // never wipes its progress or reopens its claimed quests. Only a date that began while
    // the lobby stayed open is reset here.
    ResetDailyOnNewDate(reference);
    g.First_7Day = true;
    g.DAY7_GET_NUM += 1;
    g.Get_Reward_7_Day.resize(7);
    for (size_t i = 0; i < 7; ++i) g.Get_Reward_7_Day[i] = GetReward_7[i];
    g.Now_Day = Day_7;
    g.Saved_7_Day_Time_long = GetString_Time_Long;
    Ready_Get_Reward = false;
    Time_Left = CheckInStatusAt(GetString_Time_Long, reference).time_left;
    Get_Reward_Shop(a);
    SetUI_CheckIn();
}

void CheckInPanel::Get_Reward_Shop(int INDEX_) {
    const CheckInReward r = CheckInRewardOf(INDEX_);
    Data->wallet().GainReward(r.type, r.index, r.amount, Wallet::Popup::kShow);
    Data->SaveData();
    if (Fx()) Fx()->AudioPlay_Success(0);
}

void CheckInPanel::toopen_check_in() {
    if (Service<SessionState>() != nullptr && !Service<SessionState>()->input_open) return;
    if (Fx()) Fx()->AudioPlay_Click(0);
    Show(UI_CHECK_7, true);
    SetUI_CheckIn();
}

void CheckInPanel::toclose_check_in() {
    if (Fx()) Fx()->AudioPlay_Click(0);
    Show(UI_CHECK_7, false);
}

}  // namespace dawnforge
