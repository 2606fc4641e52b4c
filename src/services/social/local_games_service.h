#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/games/games_database.h"
#include "platform/games/saved_game_folder.h"
#include "services/social/games_service.h"

namespace dawnforge {

struct LocalGamesOptions {
    // The slots and the leaderboard file. A synced folder moves them between machines.
    std::filesystem::path cloud_dir;
    // The player's profile on this machine (id and name); kept outside `cloud_dir`, since
    // that folder may be shared by several machines.
    std::filesystem::path profile_file;
    // The name a new profile starts with (the system user name); "Player" when empty.
    std::string default_name;
    // When set, the profile takes this name at sign-in (the setting "player_name").
    std::string name_override;
    // Milliseconds since 1970 now; the system clock when unset.
    std::function<int64_t()> now_ms;
};

// The embedded games service: sign-in is the local profile, the saved-game slot is a file
// and the leaderboards and achievements a SQLite file, all in `cloud_dir`. The work is
// done at the call; its answer waits for the next Poll like any service's.
class LocalGamesService : public GamesService {
  public:
    explicit LocalGamesService(LocalGamesOptions options);
    ~LocalGamesService() override;

    bool IsLogined() const override { return signed_in_; }
    std::string Get_User_Name() const override { return signed_in_ ? name_ : std::string(); }
    void SignIn(std::function<void(const GamesAnswer&)> done) override;
    void SignOut() override;
    void OpenSavedGame(const std::string& slot,
                       std::function<void(const GamesAnswer&, const SavedGameMeta&)> done) override;
    void WriteSavedGame(
        const std::string& slot, std::string bytes, double played_seconds, bool keep_more_played,
        std::function<void(const GamesAnswer&, const SavedGameMeta&)> done) override;
    void ReadSavedGame(
        const std::string& slot,
        std::function<void(const GamesAnswer&, const SavedGameMeta&, const std::string&)> done)
        override;
    void ReportScore(const std::string& board, int64_t score,
                     std::function<void(const GamesAnswer&)> done) override;
    void UnlockAchievement(const std::string& id,
                           std::function<void(const GamesAnswer&)> done) override;
    void LoadLeaderboard(
        const std::string& board, int top, int around,
        std::function<void(const GamesAnswer&, const LeaderboardView&)> done) override;
    void LoadAchievements(
        const std::vector<std::string>& ids,
        std::function<void(const GamesAnswer&, const std::vector<AchievementEntry>&)> done)
        override;
    void Poll() override;

    // Renames the player (profile and boards); false with `error` set when it could not be
    // stored. An empty or over-long name is refused.
    bool SetPlayerName(const std::string& name, std::string& error);
    const std::string& PlayerId() const { return id_; }

    // The system user name ("" when there is none), for `default_name`.
    static std::string SystemUserName();

  private:
    // The open leaderboard file, opened again after a failure; nullptr with `why` set.
    GamesDatabase* Database(std::string& why);
    // A score or unlock written with the player's id: signed out, no database, or the
    // database's refusal (which closes it, to be opened again by the next call).
    GamesAnswer Write(const std::function<bool(GamesDatabase&)>& write);
    bool LoadOrCreateProfile(std::string& error);
    bool WriteProfile(std::string& error) const;
    int64_t Now() const;
    void Answer(std::function<void()> fn) { answers_.push_back(std::move(fn)); }

    LocalGamesOptions options_;
    SavedGameFolder folder_;
    std::unique_ptr<GamesDatabase> db_;
    bool signed_in_ = false;
    std::string id_;
    std::string name_;
    std::vector<std::function<void()>> answers_;
};

}  // namespace dawnforge
