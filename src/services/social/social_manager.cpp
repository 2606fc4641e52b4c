/*
 * Turns the game's slot numbers into the games service's board and achievement identifiers and
 * hands the calls on to the CloudSaveService that Gpc() finds. A finished run goes through RankEnd
 * or AchieveEnd, which drop unused slots before looking the identifier up. The player's own rank
 * comes back later through a callback, is kept in the manager and is read by
 * Get_String_Rank_Score. The scene components at the end reach the manager through Manager(),
 * which creates one if none is registered.
 */
#include "services/social/social_manager.h"

#include "content/game_content.h"
#include "content/tables/data_table_manager.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "rules/number_format.h"
#include "services/session/game_services.h"
#include "services/social/games_catalogue.h"

namespace dawnforge {

namespace {

SocialManager* Manager(Engine& engine) {
    if (engine.Service<SocialManager>()) return engine.Service<SocialManager>();
    return engine.EnsureService<SocialManager>();
}

// Leaderboard slots in use and their entry of A_Leaderboard; -1 for the others. Slot 4 is
// the total power the lobby posts: it has its own board, the one the own rank is read from.
int LeaderboardIndex(int RankNum) {
    // Slot 1 has no board, so from slot 2 on the index is one less than the slot: slot 4 gives 3,
    // "total_power" in the default list.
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

// Must admit the same ranges as Achieve_Id: a slot let through here but unknown there would be
// reported with an empty identifier.
bool AchievementSlotUsed(int n) {
    return (n >= 1 && n <= 4) || (n >= 11 && n <= 14) || (n >= 100 && n <= 113);
}

using games_catalogue::Award;
using games_catalogue::kAwards;
using games_catalogue::kBoards;

}  // namespace

std::vector<std::string> SocialManager::DefaultAchieve() {
    std::vector<std::string> out;
    // The order counts, as Achieve_Id finds slot 100 + i at index i.
    for (int i = 100; i <= 113; ++i) out.push_back("achieve_" + std::to_string(i));
    return out;
}

void SocialManager::Awake() {
    RegisterInstance(this);
}
void SocialManager::Start() {
    RegisterInstance(this);
}

// Looks the service up anew at each call, so a Cloud set later takes effect at once. Cloud comes
// first, then the engine's registered service, then a newly made one.
CloudSaveService& SocialManager::Gpc() const {
    if (Cloud != nullptr) return *Cloud;
    if (Service<CloudSaveService>() != nullptr) return *Service<CloudSaveService>();
    return *engine().EnsureService<CloudSaveService>();
}

// The loaded content's tables win, and those of SocialServices are asked only when no content is
// loaded. An empty text from whichever was asked gives the fallback; the other tables are not
// tried.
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
    // The slot is ignored: the screen gets the whole list of boards, as in ShowRanks.
    Gpc().ShowLeaderboardUI(Boards());
}
void SocialManager::ShowRanks() {
    Gpc().ShowLeaderboardUI(Boards());
}

std::string SocialManager::Leaderboard_Id(int RankNum) const {
    const int index = LeaderboardIndex(RankNum);
    // A_Leaderboard can be set shorter than the slots need: with three entries, slot 4 (index 3)
    // gives an empty identifier instead of reading past the end.
    if (index < 0 || static_cast<size_t>(index) >= A_Leaderboard.size()) return {};
    return A_Leaderboard[static_cast<size_t>(index)];
}

std::string SocialManager::Achieve_Id(int AchieveNum) const {
    if (AchieveNum >= 1 && AchieveNum <= 4) {
        return Fixed_Achieve[static_cast<size_t>(AchieveNum - 1)];
    }
    if (AchieveNum >= 11 && AchieveNum <= 14) {
        // Slots 11 to 14 sit behind the first four: slot 12 gives 12 - 11 + 4 = 5, "achieve_12" by
        // default.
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
    // Identifiers and titles are paired by index, up to the shorter list. Blanking an identifier
    // hides its board without shifting the titles of the others.
    for (size_t i = 0; i < A_Leaderboard.size() && i < std::size(kBoards); ++i) {
        if (A_Leaderboard[i].empty()) continue;
        out.push_back({A_Leaderboard[i], Text(kBoards[i].title.id, kBoards[i].title.fallback)});
    }
    return out;
}

std::vector<AchievementInfo> SocialManager::Achievements() const {
    std::vector<AchievementInfo> out;
    for (const Award& a : kAwards) {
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
    // The rank may arrive after this component is gone, so the callback keeps a reference and asks
    // it again instead of using `this`.
    ComponentRef<SocialManager> self(object().ref(), this);
    Gpc().Get_Score_Player(Leaderboard_Id(4), [self](long rank) {
        if (SocialManager* m = self.get()) m->Get_OnLocalUserScoreLoaded(rank);
    });
}

void SocialManager::Get_OnLocalUserScoreLoaded(long score) {
    // Zero or less is no rank: the last one loaded, if any, stays in place.
    if (score <= 0) return;
    Bool_Get_Score_Rank = true;
    Get_Score_Rank_numb = static_cast<int>(score);
}

std::string SocialManager::Get_String_Rank_Score() const {
    auto& services = engine().GetSystem<SocialServices>();
    // Culture of SocialServices first, then that of GameServices; with neither, a default
    // NumberCulture formats the number.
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
    // Without a store the value counts as 0, so Bool_Auto_Login_Go alone decides. With that flag
    // off, a stored "Auto_Login" above 0 still starts the sign-in.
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
