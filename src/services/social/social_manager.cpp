#include "services/social/social_manager.h"

#include "content/game_content.h"
#include "content/tables/data_table_manager.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "rules/number_format.h"
#include "services/session/game_services.h"

namespace dawnforge {

namespace {

SocialManager* Manager(Engine& engine) {
    if (engine.Service<SocialManager>()) return engine.Service<SocialManager>();
    return engine.EnsureService<SocialManager>();
}

// Leaderboard slots in use and their entry of A_Leaderboard; -1 for the others. Slot 4 is
// the total power the lobby posts: it has its own board, the one the own rank is read from.
int LeaderboardIndex(int RankNum) {
    switch (RankNum) {
        case 0:
            return 0;
        case 2:
            return 1;
        case 3:
            return 2;
        case 4:
            return 3;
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

// Titles of the boards in A_Leaderboard order.
struct TextId {
    int id;
    const char* fallback;
};
constexpr TextId kBoardTitles[] = {{2803, "Normal stages"}, {2804, "Hard stages"},
                                   {2805, "Hell stages"},   {2806, "Total power"},
                                   {2807, "Boss raid"},     {2808, "Adventure"}};

// The achievements the game awards, in the order the panel lists them.
struct AwardedAchievement {
    int slot;
    TextId title;
    TextId text;
};
constexpr AwardedAchievement kAwarded[] = {
    {104, {2819, "First Victory"}, {2829, "Clear stage 1."}},
    {105, {2820, "Seasoned Fighter"}, {2830, "Clear stage 10."}},
    {106, {2821, "Veteran"}, {2831, "Clear stage 20."}},
    {107, {2822, "Champion"}, {2832, "Clear stage 30."}},
    {108, {2823, "Hero of the Realm"}, {2833, "Clear stage 40."}},
    {109, {2824, "Living Legend"}, {2834, "Clear stage 50."}},
    {11, {2825, "Sharpened Blade"}, {2835, "Upgrade a weapon to level 5."}},
    {12, {2826, "Deep Mine"}, {2836, "Raise the mine's capacity to level 10."}},
    {13, {2827, "Busy Miner"}, {2837, "Raise the mine's speed to level 10."}},
    {14, {2828, "New Look"}, {2838, "Buy a hero skin."}},
};

}  // namespace

std::vector<std::string> SocialManager::DefaultAchieve() {
    std::vector<std::string> out;
    for (int i = 100; i <= 113; ++i) out.push_back("achieve_" + std::to_string(i));
    return out;
}

void SocialManager::Awake() {
    RegisterInstance(this);
}
void SocialManager::Start() {
    RegisterInstance(this);
}

CloudSaveService& SocialManager::Gpc() const {
    if (Cloud != nullptr) return *Cloud;
    if (Service<CloudSaveService>() != nullptr) return *Service<CloudSaveService>();
    return *engine().EnsureService<CloudSaveService>();
}

std::string SocialManager::Text(int id, const char* fallback) const {
    std::string s;
    const auto& services = engine().GetSystem<GameServices>();
    if (services.content_loaded && services.content != nullptr) {
        s = services.content->tables.InterfaceText(id);
    } else if (const DataTableManager* t = engine().GetSystem<SocialServices>().tables) {
        s = t->InterfaceText(id);
    }
    return s.empty() ? std::string(fallback) : s;
}

bool SocialManager::Logined() const {
    return Dummy_Server || Gpc().IsLogined();
}

bool SocialManager::IsSignedInOrSigningIn() const {
    return Bool_Login_Activity || Logined();
}

std::string SocialManager::SignedInPlayerName() const {
    return Logined() ? Gpc().Get_User_Name() : std::string();
}

void SocialManager::StartSignIn() {
    Gpc().Init();
}
void SocialManager::ShowAchievements() {
    Gpc().ShowAchievementUI(Achievements());
}
void SocialManager::ShowRank(int /*Rn*/) {
    Gpc().ShowLeaderboardUI(Boards());
}
void SocialManager::ShowRanks() {
    Gpc().ShowLeaderboardUI(Boards());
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

std::vector<BoardInfo> SocialManager::Boards() const {
    std::vector<BoardInfo> out;
    for (size_t i = 0; i < A_Leaderboard.size() && i < std::size(kBoardTitles); ++i) {
        if (A_Leaderboard[i].empty()) continue;
        out.push_back({A_Leaderboard[i], Text(kBoardTitles[i].id, kBoardTitles[i].fallback)});
    }
    return out;
}

std::vector<AchievementInfo> SocialManager::Achievements() const {
    std::vector<AchievementInfo> out;
    for (const AwardedAchievement& a : kAwarded) {
        const std::string id = Achieve_Id(a.slot);
        if (id.empty()) continue;
        out.push_back(
            {a.slot, id, Text(a.title.id, a.title.fallback), Text(a.text.id, a.text.fallback)});
    }
    return out;
}

void SocialManager::RankEnd(int RankNum, long RankScore) {
    if (LeaderboardIndex(RankNum) < 0) return;
    Gpc().ReportScore(Leaderboard_Id(RankNum), RankScore);
}

void SocialManager::AchieveEnd(int AchieveNum) {
    if (!AchievementSlotUsed(AchieveNum)) return;
    Gpc().UnlockAchievement(Achieve_Id(AchieveNum));
}

void SocialManager::Get_Score_Player_by_Server() {
    if (!Logined()) return;
    ComponentRef<SocialManager> self(object().ref(), this);
    Gpc().Get_Score_Player(Leaderboard_Id(4), [self](long rank) {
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
    const NumberCulture* culture =
        services.culture != nullptr ? services.culture : engine().GetSystem<GameServices>().culture;
    return "[99ff00]" + FormatAmount(Get_Score_Rank_numb, culture ? *culture : NumberCulture{}) +
           Text(638, "") + "[-]";
}

std::string SocialManager::Get_String_Saved_Time() const {
    return Gpc().Get_String_Saved_Time();
}

void AutoSignIn::Start() {
    PreferenceStore* store = engine().GetSystem<SocialServices>().store;
    if (store == nullptr) store = engine().GetSystem<GameServices>().store;
    const int auto_login = store ? store->GetInt("Auto_Login") : 0;
    if (Bool_Auto_Login_Go || auto_login > 0) Manager(engine())->StartSignIn();
}

void GamesScreenButtons::showleaderboard() {
    Manager(engine())->ShowRanks();
}
void GamesScreenButtons::ShowAchieve() {
    Manager(engine())->ShowAchievements();
}

}  // namespace dawnforge
