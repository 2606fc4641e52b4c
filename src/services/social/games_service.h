#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dawnforge {

// How a call to the games service went.
struct GamesAnswer {
    bool ok = true;
    // The service could not be reached (or did not answer): the same call may work later.
    bool retry = false;
    // A write the service declined on purpose (a cloud copy with more play time).
    bool refused = false;
    std::string error;  // one line, for the log

    static GamesAnswer Failed(std::string why, bool can_retry) {
        return GamesAnswer{false, can_retry, false, std::move(why)};
    }
};

// What the service knows of a saved-game slot.
struct SavedGameMeta {
    std::string name;
    bool exists = false;  // an open slot that nobody has written yet does not
    int64_t modified_unix_ms = 0;
    double played_seconds = 0.0;  // play time of the copy in it, as its writer said
};

struct LeaderboardEntry {
    int64_t rank = 0;  // 1 = best; 0 = no score
    std::string player;
    int64_t score = 0;
    bool is_player = false;  // the signed-in player's own entry
};

struct LeaderboardView {
    std::string board;
    std::vector<LeaderboardEntry> top;  // best first
    std::vector<LeaderboardEntry>
        around;            // the entries next to the player's, the player's included
    LeaderboardEntry own;  // rank 0 when the player has no score there
};

struct AchievementEntry {
    std::string id;
    bool unlocked = false;
    int64_t unlocked_unix_ms = 0;
};

// The games service the game talks to: sign-in, the player's name, one named saved-game
// slot, leaderboards and achievements. Every call answers through its callback, always
// from Poll (once a frame, on the main thread) and never from inside the call, so a local
// service and one across the network behave the same to the game. A service that cannot
// answer a call answers it failed with `retry` set rather than not at all.
class GamesService {
  public:
    virtual ~GamesService() = default;

    // False for a game without a games service: the screens hide what needs one.
    virtual bool Available() const { return true; }
    virtual bool IsLogined() const = 0;
    // The signed-in player's display name; "" while signed out.
    virtual std::string Get_User_Name() const = 0;

    virtual void SignIn(std::function<void(const GamesAnswer&)> done) = 0;
    virtual void SignOut() = 0;
    // Signs out here and ends every other session of the account too (other devices); a
    // service without sessions elsewhere only signs out.
    virtual void SignOutEverywhere() { SignOut(); }

    // Opens (creating when needed) the slot; its state comes back.
    virtual void OpenSavedGame(
        const std::string& slot,
        std::function<void(const GamesAnswer&, const SavedGameMeta&)> done) = 0;
    // Replaces the slot's bytes. With `keep_more_played` the service declines (refused) to
    // replace a copy whose play time is above `played_seconds`.
    virtual void WriteSavedGame(
        const std::string& slot, std::string bytes, double played_seconds, bool keep_more_played,
        std::function<void(const GamesAnswer&, const SavedGameMeta&)> done) = 0;
    // The slot's bytes; an empty slot answers ok with no bytes.
    virtual void ReadSavedGame(
        const std::string& slot,
        std::function<void(const GamesAnswer&, const SavedGameMeta&, const std::string& bytes)>
            done) = 0;

    // The board keeps the player's best.
    virtual void ReportScore(const std::string& board, int64_t score,
                             std::function<void(const GamesAnswer&)> done) = 0;
    virtual void UnlockAchievement(const std::string& id,
                                   std::function<void(const GamesAnswer&)> done) = 0;
    // The best `top` entries and `around` entries on either side of the player's.
    virtual void LoadLeaderboard(
        const std::string& board, int top, int around,
        std::function<void(const GamesAnswer&, const LeaderboardView&)> done) = 0;
    // The state of each achievement named, in that order.
    virtual void LoadAchievements(
        const std::vector<std::string>& ids,
        std::function<void(const GamesAnswer&, const std::vector<AchievementEntry>&)> done) = 0;

    // Runs the answers that have arrived.
    virtual void Poll() = 0;
};

// The setting "off": no games service. Never signed in; every call answers failed (not
// to be retried) at the next Poll. It counts what it turned away so a test can tell.
class SignedOutGamesService : public GamesService {
  public:
    bool Available() const override { return false; }
    bool IsLogined() const override { return false; }
    std::string Get_User_Name() const override { return {}; }
    void SignIn(std::function<void(const GamesAnswer&)> done) override;
    void SignOut() override {}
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

    int sign_in_attempts = 0;
    int dropped_scores = 0;
    int dropped_achievements = 0;

  private:
    std::vector<std::function<void()>> answers_;
};

}  // namespace dawnforge
