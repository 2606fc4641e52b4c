#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"
#include "services/social/cloud_save_service.h"
#include "services/social/games_service.h"

namespace dawnforge {

class DataTableManager;
class PreferenceStore;
struct NumberCulture;

// Where the social components find the games service and the texts; the wiring fills it in.
// A missing service is the signed-out one (the setting "off").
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
// slot, the service's screens and the player's own rank. Every call goes on to the
// cloud-save component, which owns the connection.
class SocialManager : public Component, public ScreenSingleton<SocialManager> {
  public:
    static constexpr const char* kClassName = "SocialManager";

    // Identifiers of the games service's boards and achievements (configuration). The
    // fourth board holds the total power.
    std::vector<std::string> A_Leaderboard = {"stage_normal", "stage_hard", "stage_hell",
                                              "total_power",  "boss_raid",  "adventure"};
    std::vector<std::string> I_Leaderboard;
    std::vector<std::string> A_Achieve = DefaultAchieve();
    // The fixed achievements of slots 1 to 4 and 11 to 14.
    std::array<std::string, 8> Fixed_Achieve{"achieve_1",  "achieve_2",  "achieve_3",
                                             "achieve_4",  "achieve_11", "achieve_12",
                                             "achieve_13", "achieve_14"};
    bool Dummy_Server = false;
    bool Bool_Login_Activity = false;
    bool Bool_Get_Score_Rank = false;
    int Get_Score_Rank_numb = 0;

    CloudSaveService* Cloud = nullptr;  // the run's CloudSaveService when empty

    void Awake() override;
    void Start() override;

    bool Logined() const;
    bool IsSignedInOrSigningIn() const;
    std::string SignedInPlayerName() const;
    void StartSignIn();
    void ShowAchievements();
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
    // What the panels list: every board with its title, and the achievements the game
    // awards with their titles and how to earn them.
    std::vector<BoardInfo> Boards() const;
    std::vector<AchievementInfo> Achievements() const;

    CloudSaveService& Gpc() const;

  private:
    static std::vector<std::string> DefaultAchieve();
    std::string Text(int id, const char* fallback) const;
};

// Signs the player in when its scene starts, if asked to or once signed in before.
class AutoSignIn : public Component {
  public:
    bool Bool_Auto_Login_Go = true;
    void Start() override;
};

// The two buttons that open the service's screens.
class GamesScreenButtons : public Component {
  public:
    void showleaderboard();
    void ShowAchieve();
};

// Another platform's service: nothing.
class OtherPlatformSocial : public Component {};

}  // namespace dawnforge
