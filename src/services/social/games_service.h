#pragma once

#include <functional>
#include <string>

namespace dawnforge {

// The games service as the game uses it: sign-in, the player's name, leaderboards,
// achievements and the service's own screens. The cloud-save component owns the real
// connection; the social manager talks to it through this.
class GamesService {
  public:
    virtual ~GamesService() = default;

    virtual bool IsLogined() const = 0;
    virtual std::string Get_User_Name() const = 0;
    virtual void Init() = 0;
    virtual void ShowAchievementUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ReportScore(const std::string& id, long score) = 0;
    virtual void UnlockAchievement(const std::string& id) = 0;
    // Asks for the player's own entry of a leaderboard; the rank comes back through
    // `on_rank` (later, or never).
    virtual void Get_Score_Player(const std::string& id, std::function<void(long)> on_rank) = 0;
    virtual std::string Get_String_Saved_Time() const = 0;
    // Writes the record (as its JSON text) to the saved-game slot; a service without a slot
    // open takes nothing.
    virtual void SaveData_Cloud(const std::string& /*record_json*/) {}
};

// No games service on this platform yet: never signed in, so sign-in does nothing and
// reports are dropped. It counts what it dropped so a screen or a test can tell.
class SignedOutGamesService : public GamesService {
  public:
    bool IsLogined() const override { return false; }
    std::string Get_User_Name() const override { return {}; }
    void Init() override { ++sign_in_attempts; }
    void ShowAchievementUI() override {}
    void ShowLeaderboardUI() override {}
    void ReportScore(const std::string&, long) override { ++dropped_scores; }
    void UnlockAchievement(const std::string&) override { ++dropped_achievements; }
    void Get_Score_Player(const std::string&, std::function<void(long)>) override {}
    std::string Get_String_Saved_Time() const override { return {}; }

    int sign_in_attempts = 0;
    int dropped_scores = 0;
    int dropped_achievements = 0;
};

}  // namespace dawnforge
