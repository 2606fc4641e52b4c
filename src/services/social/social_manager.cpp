#include "services/social/social_manager.h"

#include "content/data_table_manager.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "rules/number_format.h"

namespace dawnforge {

namespace {

SocialManager* Manager(Engine& engine) {
    if (SocialManager::instance) return SocialManager::instance;
    return Singleton<SocialManager>::Instance(engine);
}

// Leaderboard slots in use and their entry of A_Leaderboard; -1 for the others.
int LeaderboardIndex(int RankNum) {
    switch (RankNum) {
        case 0:
            return 0;
        case 2:
            return 1;
        case 3:
            return 2;
        case 5:
            return 4;
        case 6:
            return 5;
        default:
            return -1;
    }
}

bool AchievementSlotUsed(int n) {
    return (n >= 1 && n <= 4) || (n >= 11 && n <= 14) || (n >= 100 && n <= 113);
}

}  // namespace

void SocialManager::Awake() {
    RegisterInstance(this);
}
void SocialManager::Start() {
    RegisterInstance(this);
}

GamesService& SocialManager::Service() const {
    if (Games) return *Games;
    return engine().GetSystem<SocialServices>().Games();
}

bool SocialManager::Logined() const {
    return Dummy_Server || Service().IsLogined();
}

bool SocialManager::IsLgoined_Activity() const {
    return Bool_Login_Activity || Logined();
}

std::string SocialManager::CheckGPC_Name() const {
    return Logined() ? Service().Get_User_Name() : std::string();
}

void SocialManager::Login_Go() {
    Service().Init();
}
void SocialManager::ShowAcheve() {
    Service().ShowAchievementUI();
}
void SocialManager::ShowRank(int /*Rn*/) {
    Service().ShowLeaderboardUI();
}
void SocialManager::ShowRanks() {
    Service().ShowLeaderboardUI();
}

std::string SocialManager::Leaderboard_Id(int RankNum) const {
    const int index = LeaderboardIndex(RankNum);
    if (index < 0 || static_cast<size_t>(index) >= A_Leaderboard.size()) return {};
    return A_Leaderboard[static_cast<size_t>(index)];
}

std::string SocialManager::Achieve_Id(int AchieveNum) const {
    if (AchieveNum >= 1 && AchieveNum <= 4) {
        return Fixed_Achieve[static_cast<size_t>(AchieveNum - 1)];
    }
    if (AchieveNum >= 11 && AchieveNum <= 14) {
        return Fixed_Achieve[static_cast<size_t>(AchieveNum - 11 + 4)];
    }
    if (AchieveNum >= 100 && AchieveNum <= 113) {
        const auto i = static_cast<size_t>(AchieveNum - 100);
        return i < A_Achieve.size() ? A_Achieve[i] : std::string();
    }
    return {};
}

void SocialManager::RankEnd(int RankNum, long RankScore) {
    if (LeaderboardIndex(RankNum) < 0) return;
    Service().ReportScore(Leaderboard_Id(RankNum), RankScore);
}

void SocialManager::AchieveEnd(int AchieveNum) {
    if (!AchievementSlotUsed(AchieveNum)) return;
    Service().UnlockAchievement(Achieve_Id(AchieveNum));
}

void SocialManager::Get_Score_Player_by_Server() {
    if (!Logined()) return;
    ComponentRef<SocialManager> self(object().ref(), this);
    Service().Get_Score_Player(Leaderboard_Id(0), [self](long rank) {
        if (SocialManager* m = self.get()) m->Get_OnLocalUserScoreLoaded(rank);
    });
}

void SocialManager::Get_OnLocalUserScoreLoaded(long score) {
    if (score <= 0) return;
    Bool_Get_Score_Rank = true;
    Get_Score_Rank_numb = static_cast<int>(score);
}

std::string SocialManager::Get_String_Rank_Score() const {
    auto& services = engine().GetSystem<SocialServices>();
    const NumberCulture culture = services.culture ? *services.culture : NumberCulture{};
    const std::string text = services.tables ? services.tables->GetLanguageData(638) : "";
    return "[99ff00]" + Get_String_Number_Gold(Get_Score_Rank_numb, culture) + text + "[-]";
}

std::string SocialManager::Get_String_Saved_Time() const {
    return Service().Get_String_Saved_Time();
}

void Google_Login_Auto::Start() {
    PreferenceStore* store = engine().GetSystem<SocialServices>().store;
    const int auto_login = store ? store->GetInt("Auto_Login") : 0;
    if (Bool_Auto_Login_Go || auto_login > 0) Manager(engine())->Login_Go();
}

}  // namespace dawnforge
