/*
 * Keeps players, best scores and achievement unlocks behind one SQLite connection, which Open
 * configures before handing the object out. Queries prepare a statement, bind the values, step it
 * and copy the results, so nothing borrowed from SQLite leaves a call. The leaderboard reads share
 * Rows, which puts a ranking query in front of the SQL it is given. A failure returns false or
 * nothing and leaves its text in error_, which a later success does not clear.
 */
#include "platform/games/games_database.h"

#include <sqlite3.h>

namespace dawnforge {

namespace {

// Finalizes the statement on every way out of a function. A failed prepare leaves the pointer
// null, which sqlite3_finalize accepts.
struct Stmt {
    sqlite3_stmt* s = nullptr;
    ~Stmt() { sqlite3_finalize(s); }
};

// SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the call, and the
// explicit length means it needs no terminating zero.
void Bind(sqlite3_stmt* s, int i, std::string_view v) {
    sqlite3_bind_text(s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
}
void Bind(sqlite3_stmt* s, int i, int64_t v) {
    sqlite3_bind_int64(s, i, v);
}
// The text is fetched before its length, because the fetch may convert the value and change the
// byte count. NULL becomes an empty string.
std::string Text(sqlite3_stmt* s, int col) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(s, col))) : std::string();
}

// Run on every Open, so each statement must tolerate existing tables. The primary keys are also
// what the ON CONFLICT clauses below refer to; changing one means changing the other.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS scores(board TEXT NOT NULL, player TEXT NOT NULL,
    score INTEGER NOT NULL, updated_ms INTEGER NOT NULL, PRIMARY KEY(board, player));
CREATE INDEX IF NOT EXISTS scores_by_board ON scores(board, score DESC);
CREATE TABLE IF NOT EXISTS achievements(player TEXT NOT NULL, id TEXT NOT NULL,
    unlocked_ms INTEGER NOT NULL, PRIMARY KEY(player, id));
)";

// Ranked rows of one board; rank = 1 + the number of better scores.
constexpr const char* kRanked = R"(
WITH ranked AS (
  SELECT s.player, COALESCE(p.name, '') AS name, s.score, s.updated_ms,
         (SELECT COUNT(*) FROM scores b WHERE b.board = s.board AND b.score > s.score) + 1 AS rank
  FROM scores s LEFT JOIN players p ON p.id = s.player WHERE s.board = ?1)
)";

}  // namespace

std::unique_ptr<GamesDatabase> GamesDatabase::Open(const std::filesystem::path& file,
                                                   std::string& error) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "cannot create " + file.parent_path().string() + ": " + ec.message();
        return nullptr;
    }
    sqlite3* db = nullptr;
    // NOMUTEX turns off SQLite's own locking of the connection, so only one thread at a time may
    // use a GamesDatabase.
    const int rc =
        sqlite3_open_v2(file.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        error =
            "cannot open " + file.string() + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        // SQLite can hand back a handle even when opening fails, so it is closed here, after its
        // message has been copied.
        sqlite3_close_v2(db);
        return nullptr;
    }
    // From here the object owns the handle, and the early return below closes it through the
    // destructor.
    std::unique_ptr<GamesDatabase> out(new GamesDatabase(db));
    sqlite3_busy_timeout(db, 2000);
    if (!out->Exec("PRAGMA journal_mode=DELETE") || !out->Exec("PRAGMA synchronous=FULL") ||
        !out->Exec(kSchema)) {
        error = "cannot set up " + file.string() + ": " + out->error_;
        return nullptr;
    }
    return out;
}

GamesDatabase::~GamesDatabase() {
    sqlite3_close_v2(db_);
}

bool GamesDatabase::Exec(const char* sql) {
    char* msg = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &msg);
    if (rc == SQLITE_OK) return true;
    // The message is allocated by SQLite, so it is copied and then released with sqlite3_free. It
    // can be null, hence the general text for the code.
    error_ = msg ? msg : sqlite3_errstr(rc);
    sqlite3_free(msg);
    return false;
}

// Adds the player or renames an existing one. Scores do not depend on this row: a player without
// one is ranked with an empty name.
bool GamesDatabase::SetPlayer(std::string_view id, std::string_view name) {
    Stmt st;
    if (sqlite3_prepare_v2(db_,
                           "INSERT INTO players(id, name) VALUES(?1, ?2) "
                           "ON CONFLICT(id) DO UPDATE SET name = excluded.name",
                           -1, &st.s, nullptr) != SQLITE_OK) {
        error_ = sqlite3_errmsg(db_);
        return false;
    }
    Bind(st.s, 1, id);
    Bind(st.s, 2, name);
    if (sqlite3_step(st.s) != SQLITE_DONE) {
        error_ = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

// A score that does not beat the stored one still returns true and changes nothing. With 50 stored
// at time 1000, reporting 50 or 40 at 2000 keeps both values, while 70 at 3000 stores 70 and 3000.
// Both assignments read the old row, so their order does not matter.
bool GamesDatabase::ReportScore(std::string_view board, std::string_view player, int64_t score,
                                int64_t now_ms) {
    Stmt st;
    if (sqlite3_prepare_v2(db_,
                           "INSERT INTO scores(board, player, score, updated_ms) "
                           "VALUES(?1, ?2, ?3, ?4) ON CONFLICT(board, player) DO UPDATE SET "
                           "updated_ms = CASE WHEN excluded.score > score THEN excluded.updated_ms "
                           "ELSE updated_ms END, score = MAX(score, excluded.score)",
                           -1, &st.s, nullptr) != SQLITE_OK) {
        error_ = sqlite3_errmsg(db_);
        return false;
    }
    Bind(st.s, 1, board);
    Bind(st.s, 2, player);
    Bind(st.s, 3, score);
    Bind(st.s, 4, now_ms);
    if (sqlite3_step(st.s) != SQLITE_DONE) {
        error_ = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

// Runs kRanked followed by `sql`, which either selects from `ranked` or starts with a comma to add
// another named query. It must return player, name, score and rank in that order; `a` and `b` are
// ?3 and ?4, with a meaning set by the statement. Scores 50, 40, 40, 30 get ranks 1, 2, 2, 4.
std::optional<std::vector<GamesDatabase::Score>> GamesDatabase::Rows(const char* sql,
                                                                     std::string_view board,
                                                                     std::string_view player,
                                                                     int64_t a, int64_t b) {
    const std::string full = std::string(kRanked) + sql;
    Stmt st;
    if (sqlite3_prepare_v2(db_, full.c_str(), -1, &st.s, nullptr) != SQLITE_OK) {
        error_ = sqlite3_errmsg(db_);
        return std::nullopt;
    }
    Bind(st.s, 1, board);
    Bind(st.s, 2, player);
    Bind(st.s, 3, a);
    Bind(st.s, 4, b);
    std::vector<Score> out;
    int rc;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        Score s;
        s.player_id = Text(st.s, 0);
        s.name = Text(st.s, 1);
        s.score = sqlite3_column_int64(st.s, 2);
        s.rank = sqlite3_column_int64(st.s, 3);
        out.push_back(std::move(s));
    }
    // The loop also ends on an error such as a lock that outlasts the timeout; the rows read so
    // far are then dropped rather than returned as a complete list.
    if (rc != SQLITE_DONE) {
        error_ = sqlite3_errmsg(db_);
        return std::nullopt;
    }
    return out;
}

// Equal scores are listed with the earlier one first, then by player id, so the cut at `limit` is
// repeatable. SQLite treats a negative limit as no limit.
std::optional<std::vector<GamesDatabase::Score>> GamesDatabase::Top(std::string_view board,
                                                                    int limit) {
    // The shared form binds four parameters; a statement without one ignores it.
    return Rows(
        "SELECT player, name, score, rank FROM ranked ORDER BY score DESC, updated_ms, player "
        "LIMIT ?3",
        board, "", limit, 0);
}

std::optional<GamesDatabase::Score> GamesDatabase::Entry(std::string_view board,
                                                         std::string_view player) {
    auto rows =
        Rows("SELECT player, name, score, rank FROM ranked WHERE player = ?2", board, player, 0, 0);
    if (!rows) return std::nullopt;
    // No row is not a failure: the result carries rank 0 and an empty name, even if the player is
    // known under one.
    if (rows->empty()) return Score{0, std::string(player), "", 0};
    return rows->front();
}

std::optional<std::vector<GamesDatabase::Score>> GamesDatabase::Around(std::string_view board,
                                                                       std::string_view player,
                                                                       int span) {
    // Asked first to tell a failed query from a player who is not on the board, who gets an empty
    // list.
    auto own = Entry(board, player);
    if (!own) return std::nullopt;
    if (own->rank == 0) return std::vector<Score>{};
    // The window counts positions, not ranks, because tied players share a rank. With scores 50,
    // 40, 40, 30 and the player third, span 1 returns positions 2 to 4. At either end of the board
    // the list is shorter, not filled up from the other side.
    return Rows(
        ", ordered AS (SELECT *, ROW_NUMBER() OVER (ORDER BY score DESC, updated_ms, player) AS "
        "pos "
        "FROM ranked), me AS (SELECT pos FROM ordered WHERE player = ?2) "
        "SELECT player, name, score, rank FROM ordered, me "
        "WHERE ordered.pos BETWEEN me.pos - ?3 AND me.pos + ?4 ORDER BY ordered.pos",
        board, player, span, span);
}

// Returns true for a repeated unlock as well, so the result does not tell whether the achievement
// is new.
bool GamesDatabase::Unlock(std::string_view player, std::string_view achievement, int64_t now_ms) {
    Stmt st;
    if (sqlite3_prepare_v2(db_,
                           "INSERT INTO achievements(player, id, unlocked_ms) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(player, id) DO NOTHING",
                           -1, &st.s, nullptr) != SQLITE_OK) {
        error_ = sqlite3_errmsg(db_);
        return false;
    }
    Bind(st.s, 1, player);
    Bind(st.s, 2, achievement);
    Bind(st.s, 3, now_ms);
    if (sqlite3_step(st.s) != SQLITE_DONE) {
        error_ = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

// An empty map means no unlocks; a failed query gives nothing instead.
std::optional<std::map<std::string, int64_t>> GamesDatabase::Unlocked(std::string_view player) {
    Stmt st;
    if (sqlite3_prepare_v2(db_, "SELECT id, unlocked_ms FROM achievements WHERE player = ?1", -1,
                           &st.s, nullptr) != SQLITE_OK) {
        error_ = sqlite3_errmsg(db_);
        return std::nullopt;
    }
    Bind(st.s, 1, player);
    std::map<std::string, int64_t> out;
    int rc;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW)
        out[Text(st.s, 0)] = sqlite3_column_int64(st.s, 1);
    if (rc != SQLITE_DONE) {
        error_ = sqlite3_errmsg(db_);
        return std::nullopt;
    }
    return out;
}

}  // namespace dawnforge
