/*
 * Runs the shared SQL on one SQLite file and returns each column as text. Exec takes a prepared
 * statement from a cache, binds the parameters, steps through the rows and resets the statement
 * for its next use. Write transactions hold a mutex shared with the other connections from
 * BeginWrite until Commit or Rollback. The handle is opened without SQLite's own locking, so one
 * thread at a time may use a connection.
 */
#include <sqlite3.h>

#include <map>

#include "sql.h"

namespace dawnforge::server {

namespace {

// The shared SQL numbers its parameters $1, $2...; SQLite's numbered form is ?1, ?2.
std::string ToSqliteParams(std::string_view sql) {
    // Changes one character in place, so "$12" becomes "?12" and the length stays the same. Quoted
    // text is not told apart, so literals in the SQL must not hold a dollar sign followed by a
    // digit.
    std::string out(sql);
    for (size_t i = 0; i + 1 < out.size(); ++i) {
        if (out[i] == '$' && out[i + 1] >= '0' && out[i + 1] <= '9') out[i] = '?';
    }
    return out;
}

class SqliteConnection : public SqlConnection {
  public:
    SqliteConnection(const std::string& file, std::shared_ptr<std::mutex> write_lock)
        : write_lock_(std::move(write_lock)) {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            // A failed open usually still yields a handle, which carries the message and has to be
            // closed here: the destructor does not run when the constructor throws.
            std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            db_ = nullptr;
            throw StoreError("cannot open the database " + file + ": " + why);
        }
        sqlite3_busy_timeout(db_, 5000);
        // WAL lets readers run beside the one writer; FULL makes an acknowledged write
        // survive a power cut, not only a killed process.
        ExecScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
    }

    ~SqliteConnection() override {
        // Statements go first, because sqlite3_close refuses to close a handle that still has
        // some.
        for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }

    SqlResult Exec(std::string_view sql, const SqlParams& params) override {
        sqlite3_stmt* stmt = Prepare(sql);
        sqlite3_reset(stmt);
        // A reset keeps the old bindings; without clearing them, a parameter left out of this call
        // would reuse the value of the last one instead of being NULL.
        sqlite3_clear_bindings(stmt);
        for (size_t i = 0; i < params.size(); ++i) {
            const int index = static_cast<int>(i + 1);
            int rc;
            if (const auto* n = std::get_if<int64_t>(&params[i])) {
                rc = sqlite3_bind_int64(stmt, index, *n);
            } else {
                const auto& s = std::get<std::string>(params[i]);
                // SQLITE_TRANSIENT makes SQLite take its own copy, and the explicit size keeps
                // text with zero bytes whole.
                rc = sqlite3_bind_text64(stmt, index, s.data(), s.size(), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
            }
            if (rc != SQLITE_OK) Fail("bind");
        }
        SqlResult result;
        for (;;) {
            const int rc = sqlite3_step(stmt);
            if (rc == SQLITE_DONE) break;
            if (rc != SQLITE_ROW) {
                sqlite3_reset(stmt);
                Fail("query");
            }
            const int n = sqlite3_column_count(stmt);
            auto& row = result.rows.emplace_back();
            row.reserve(static_cast<size_t>(n));
            for (int c = 0; c < n; ++c) {
                if (sqlite3_column_type(stmt, c) == SQLITE_NULL) {
                    row.emplace_back();
                } else {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                    // The length is asked for after the text, since sqlite3_column_text may
                    // convert the value (a number, say) and the byte count must be that of the
                    // converted form.
                    row.emplace_back(
                        std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, c))));
                }
            }
        }
        // SQLite counts the latest INSERT, UPDATE or DELETE, and a SELECT leaves that count alone,
        // so `changed` has a meaning only after a write.
        result.changed = sqlite3_changes64(db_);
        sqlite3_reset(stmt);
        return result;
    }

    void ExecScript(std::string_view sql) override {
        char* err = nullptr;
        if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::string why = err ? err : "unknown error";
            sqlite3_free(err);
            throw StoreError("database: " + why);
        }
    }

    void BeginWrite() override {
        // The mutex is taken before the file lock. If BEGIN throws, the local lock frees the mutex
        // again; `held_` takes it over only once the transaction is open.
        std::unique_lock lock(*write_lock_);
        ExecScript("BEGIN IMMEDIATE");
        held_ = std::move(lock);
    }
    void Commit() override { End("COMMIT"); }
    void Rollback() override { End("ROLLBACK"); }
    std::string_view LockRows() const override { return {}; }
    bool Healthy() const override { return db_ != nullptr; }

  private:
    void End(const char* sql) {
        // Moved into a local so that the mutex is freed on leaving, even when the statement
        // throws, and only after the database has finished with it.
        std::unique_lock lock = std::move(held_);
        ExecScript(sql);
    }

    sqlite3_stmt* Prepare(std::string_view sql) {
        // The key is the SQL as the caller wrote it, before the parameters are rewritten, so a
        // repeated query skips both the rewriting and the preparing.
        auto it = statements_.find(sql);
        if (it != statements_.end()) return it->second;
        const std::string text = ToSqliteParams(sql);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(db_, text.c_str(), static_cast<int>(text.size()),
                               SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
            Fail("prepare");
        }
        statements_.emplace(std::string(sql), stmt);
        return stmt;
    }

    [[noreturn]] void Fail(const char* what) {
        throw StoreError(std::string("database ") + what + ": " + sqlite3_errmsg(db_));
    }

    sqlite3* db_ = nullptr;
    std::shared_ptr<std::mutex> write_lock_;
    // Locked only while a write transaction is open. A std::mutex must be unlocked by the thread
    // that locked it, so a transaction has to end on the thread that began it.
    std::unique_lock<std::mutex> held_;
    // std::less<> allows a lookup by string_view without building a string first.
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenSqlite(const std::string& file,
                                          std::shared_ptr<std::mutex> write_lock) {
    return std::make_unique<SqliteConnection>(file, std::move(write_lock));
}

}  // namespace dawnforge::server
