#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/games_server_client.h"
#include "services/social/games_service.h"

namespace dawnforge {

class PreferenceStore;

struct ServerGamesOptions {
    GamesServerOptions server;
    // The account: its name, and the password that signs it in (or up, the first time).
    // Without a password only a kept session signs in.
    std::string name;
    std::string password;
    // Keeps the session's token between runs, encrypted under `passphrase`; nullptr keeps
    // it for this run only. The password is never kept.
    PreferenceStore* store = nullptr;
    std::string passphrase;
    // Milliseconds since 1970 now; the system clock when unset.
    std::function<int64_t()> now_ms;
};

// The games service of dawnforge-server. The client's calls block, so they run one after
// another on a worker thread of their own; their answers wait there until Poll hands them
// to the main thread, the only one that touches the game (and the preference store). A
// call the server could not take (down, overloaded, a lapsed session) answers `retry`; one
// it turned down answers failed with the server's own words, and a silent save that met a
// copy with more play time answers `refused`.
class ServerGamesService : public GamesService {
  public:
    explicit ServerGamesService(ServerGamesOptions options);
    // Stops the worker: a call in progress is cut short, the ones waiting never run.
    ~ServerGamesService() override;
    ServerGamesService(const ServerGamesService&) = delete;
    ServerGamesService& operator=(const ServerGamesService&) = delete;

    bool IsLogined() const override { return signed_in_; }
    std::string Get_User_Name() const override { return signed_in_ ? name_ : std::string(); }
    void SignIn(std::function<void(const GamesAnswer&)> done) override;
    // Also ends the session on the server (everywhere: all of the account's), so a copy of
    // the token kept elsewhere stops working; offline, the server's copy lapses by itself.
    void SignOut() override;
    void SignOutEverywhere() override;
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

    // Calls made whose answers Poll has not run yet.
    size_t Outstanding() const;

    // The preference key of the kept session (encrypted).
    static constexpr const char* kSessionKey = "GAMES_SESSION";

  private:
    struct Worker;
    struct Task {
        std::function<void(Worker&)> run;  // on the worker
        std::function<void()> answer;      // on the main thread
        int epoch = 0;                     // sign-outs before it was made
        // What the call did to the session: a new one (a sign-in) or lost it.
        std::optional<GamesSession> session;
        bool session_lost = false;
    };

    template <class R>
    void Submit(std::function<R(Worker&)> work, std::function<void(const R&)> deliver);
    void Loop();
    void Apply(Task& task);
    std::optional<GamesSession> KeptSession() const;
    void KeepSession(const GamesSession& session);
    void ForgetSession();
    void EndSession(bool everywhere);
    int64_t Now() const;

    ServerGamesOptions options_;
    bool signed_in_ = false;
    std::string name_;
    int epoch_ = 0;

    // Touched only by the worker thread once it runs.
    std::unique_ptr<Worker> worker_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Task> queue_;      // waiting for the worker
    std::vector<Task> answered_;  // waiting for Poll
    size_t running_ = 0;          // taken by the worker, not answered yet
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};
    std::thread thread_;
};

}  // namespace dawnforge
