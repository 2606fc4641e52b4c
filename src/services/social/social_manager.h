#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"
#include "services/social/games_service.h"

namespace dawnforge {

class DataTableManager;
class PreferenceStore;
struct NumberCulture;

// Where the social components find the games service and the texts; the wiring fills it in.
// A missing service is the signed-out one.
struct SocialServices : EngineSystem {
    explicit SocialServices(Engine& /*engine*/) {}
    GamesService* games = nullptr;
    const DataTableManager* tables = nullptr;
    const NumberCulture* culture = nullptr;
    PreferenceStore* store = nullptr;
    SignedOutGamesService signed_out;

    GamesService& Games() { return games ? *games : signed_out; }
};

// The game's one entry to the games service: sign-in, leaderboards by slot, achievements by
// slot, the service's screens and the player's own rank.
class SocialManager : public Component, public ScreenSingleton<SocialManager> {
  public:
    static constexpr const char* kClassName = "SocialManager";

    // Identifiers of the games service account (configuration).
    std::vector<std::string> A_Leaderboard = std::vector<std::string>(6);
    std::vector<std::string> I_Leaderboard;
    std::vector<std::string> A_Achieve = std::vector<std::string>(14);
    // The fixed achievements of slots 1 to 4 and 11 to 14.
    std::array<std::string, 8> Fixed_Achieve{};
    bool Dummy_Server = false;
    bool Bool_Login_Activity = false;
    bool Bool_Get_Score_Rank = false;
    int Get_Score_Rank_numb = 0;

    GamesService* Games = nullptr;  // the engine's SocialServices when empty

    void Awake() override;
    void Start() override;

    bool Logined() const;
    bool IsLgoined_Activity() const;
    std::string CheckGPC_Name() const;
    void Login_Go();
    void ShowAcheve();
    void ShowRank(int Rn);
    void ShowRanks();
    void RankEnd(int RankNum, long RankScore);
    void AchieveEnd(int AchieveNum);
    void Get_Score_Player_by_Server();
    void Get_OnLocalUserScoreLoaded(long score);
    std::string Get_String_Rank_Score() const;
    std::string Get_String_Saved_Time() const;

    // The service identifier of a leaderboard or achievement slot; empty for a slot the
    // game does not use.
    std::string Leaderboard_Id(int RankNum) const;
    std::string Achieve_Id(int AchieveNum) const;

  private:
    GamesService& Service() const;
};

// Signs the player in when its scene starts, if asked to or once signed in before.
class Google_Login_Auto : public Component {
  public:
    bool Bool_Auto_Login_Go = true;
    void Start() override;
};

}  // namespace dawnforge
