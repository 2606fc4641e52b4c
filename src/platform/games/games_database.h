#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace dawnforge {

// The leaderboards and achievements of the local games service: one SQLite file beside
// the saved-game slots. It may sit in a synced folder, so it keeps a rollback journal (no
// WAL files to go out of step) and waits for a lock another process holds for a while.
class GamesDatabase {
  public:
    // Creates the folder and the file when needed. Nothing with `error` set on failure.
    static std::unique_ptr<GamesDatabase> Open(const std::filesystem::path& file,
                                               std::string& error);
    ~GamesDatabase();
    GamesDatabase(const GamesDatabase&) = delete;
    GamesDatabase& operator=(const GamesDatabase&) = delete;

    struct Score {
        int64_t rank = 0;  // 1 = best; equal scores share a rank
        std::string player_id;
        std::string name;
        int64_t score = 0;
    };

    // Every call returns false (or nothing) with error() set when SQLite failed.
    bool SetPlayer(std::string_view id, std::string_view name);
    // Keeps the player's best on that board.
    bool ReportScore(std::string_view board, std::string_view player, int64_t score,
                     int64_t now_ms);
    std::optional<std::vector<Score>> Top(std::string_view board, int limit);
    // The player's entry; rank 0 when the player has no score there.
    std::optional<Score> Entry(std::string_view board, std::string_view player);
    // Entries ranked around the player's: `span` above and below, the player's included.
    std::optional<std::vector<Score>> Around(std::string_view board, std::string_view player,
                                             int span);
    // The first unlock time is kept.
    bool Unlock(std::string_view player, std::string_view achievement, int64_t now_ms);
    // Achievement id -> unlock time (ms since 1970) of the player's unlocked ones.
    std::optional<std::map<std::string, int64_t>> Unlocked(std::string_view player);

    const std::string& error() const { return error_; }

  private:
    explicit GamesDatabase(sqlite3* db) : db_(db) {}
    bool Exec(const char* sql);
    std::optional<std::vector<Score>> Rows(const char* sql, std::string_view board,
                                           std::string_view player, int64_t a, int64_t b);

    sqlite3* db_;
    std::string error_;
};

}  // namespace dawnforge
