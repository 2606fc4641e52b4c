#include "platform/prefs/preference_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "platform/log/log.h"

namespace dawnforge {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  kind INTEGER NOT NULL,"
    "  value NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS record_copies ("
    "  name TEXT PRIMARY KEY NOT NULL,"
    "  text TEXT NOT NULL,"
    "  saved_at INTEGER NOT NULL) WITHOUT ROWID;";

struct Stmt {
    sqlite3_stmt* s = nullptr;
    ~Stmt() { sqlite3_finalize(s); }
};

void BindText(sqlite3_stmt* s, int i, std::string_view v) {
    sqlite3_bind_text(s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* s, int i) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(s, i))) : std::string{};
}

std::string FloatText(float f) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

int64_t NowUnix() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

PreferenceStore::PreferenceStore(sqlite3* db, int lock_fd) : db_(db), lock_fd_(lock_fd) {}

PreferenceStore::~PreferenceStore() {
    sqlite3_close_v2(db_);
    if (lock_fd_ >= 0) close(lock_fd_);  // closing releases the lock
}

std::unique_ptr<PreferenceStore> PreferenceStore::Setup(sqlite3* db, int lock_fd,
                                                        std::string& error) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, lock_fd));
    // WAL with synchronous=FULL: every commit is fsynced to the log before it returns, so
    // a write that returned survives a power cut, and a crash mid-write leaves the last
    // committed state. The lock file already keeps other processes out, so the cheaper
    // exclusive locking mode is safe and spares the shared-memory index.
    if (!store->Exec("PRAGMA locking_mode=EXCLUSIVE;") ||
        !store->Exec("PRAGMA journal_mode=WAL;") || !store->Exec("PRAGMA synchronous=FULL;") ||
        !store->Exec(kSchema)) {
        error = "cannot set up the preference store: " + store->last_error_;
        return nullptr;
    }
    store->last_error_.clear();
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& data_dir,
                                                       std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(data_dir, ec);
    if (ec) {
        error = "cannot create the data directory " + data_dir.string() + ": " + ec.message();
        return nullptr;
    }
    const auto lock_path = data_dir / "dawnforge.lock";
    int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open " + lock_path.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int e = errno;
        close(fd);
        error = e == EWOULDBLOCK ? "the data directory " + data_dir.string() +
                                       " is in use by another dawnforge process"
                                 : "cannot lock " + lock_path.string() + ": " + std::strerror(e);
        return nullptr;
    }
    const auto db_path = data_dir / "prefs.sqlite";
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(db_path.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        error = "cannot open " + db_path.string() + ": " +
                (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        close(fd);
        return nullptr;
    }
    auto store = Setup(db, fd, error);
    if (store) return store;
    error += " (" + db_path.string() + ")";
    return nullptr;
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        throw std::runtime_error("cannot open an in-memory database");
    }
    std::string error;
    auto store = Setup(db, -1, error);
    if (!store) throw std::runtime_error(error);
    return store;
}

bool PreferenceStore::Report(int rc) const {
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    last_error_ = sqlite3_errmsg(db_);
    LogError("preference store: " + last_error_);
    return false;
}

bool PreferenceStore::Exec(const char* sql) {
    char* msg = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        last_error_ = msg ? msg : sqlite3_errstr(rc);
        sqlite3_free(msg);
        return false;
    }
    return true;
}

// Prepares `sql`, lets `bind` fill the parameters and read rows (it gets the statement
// after each SQLITE_ROW), and reports failure.
template <class Bind>
bool PreferenceStore::Run(const char* sql, Bind&& bind) const {
    Stmt st;
    if (!Report(sqlite3_prepare_v2(db_, sql, -1, &st.s, nullptr))) return false;
    bind(st.s, false);
    int rc;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) bind(st.s, true);
    last_error_.clear();
    return Report(rc);
}

int32_t PreferenceStore::GetInt(std::string_view key) const {
    int32_t out = 0;
    Run("SELECT value FROM prefs WHERE key=?1 AND kind=1", [&](sqlite3_stmt* s, bool row) {
        if (!row) return BindText(s, 1, key);
        out = static_cast<int32_t>(sqlite3_column_int64(s, 0));
    });
    return out;
}

float PreferenceStore::GetFloat(std::string_view key) const {
    float out = 0.0f;
    Run("SELECT value FROM prefs WHERE key=?1 AND kind=2", [&](sqlite3_stmt* s, bool row) {
        if (!row) return BindText(s, 1, key);
        out = static_cast<float>(sqlite3_column_double(s, 0));
    });
    return out;
}

std::string PreferenceStore::GetString(std::string_view key) const {
    std::string out;
    Run("SELECT value FROM prefs WHERE key=?1 AND kind=3", [&](sqlite3_stmt* s, bool row) {
        if (!row) return BindText(s, 1, key);
        out = ColumnText(s, 0);
    });
    return out;
}

std::optional<PreferenceStore::Kind> PreferenceStore::KindOf(std::string_view key) const {
    std::optional<Kind> out;
    Run("SELECT kind FROM prefs WHERE key=?1", [&](sqlite3_stmt* s, bool row) {
        if (!row) return BindText(s, 1, key);
        out = static_cast<Kind>(sqlite3_column_int(s, 0));
    });
    return out;
}

bool PreferenceStore::HasKey(std::string_view key) const { return KindOf(key).has_value(); }

bool PreferenceStore::SetInt(std::string_view key, int32_t value) {
    return Run("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, 1, ?2)",
        [&](sqlite3_stmt* s, bool row) {
            if (row) return;
            BindText(s, 1, key);
            sqlite3_bind_int64(s, 2, value);
        });
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
    return Run("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, 2, ?2)",
        [&](sqlite3_stmt* s, bool row) {
            if (row) return;
            BindText(s, 1, key);
            sqlite3_bind_double(s, 2, value);
        });
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Run("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, 3, ?2)",
        [&](sqlite3_stmt* s, bool row) {
            if (row) return;
            BindText(s, 1, key);
            BindText(s, 2, value);
        });
}

bool PreferenceStore::DeleteKey(std::string_view key) {
    return Run("DELETE FROM prefs WHERE key=?1", [&](sqlite3_stmt* s, bool row) {
        if (!row) BindText(s, 1, key);
    });
}

bool PreferenceStore::DeleteAll() {
    Transaction tx(*this);
    if (!Run("DELETE FROM prefs", [](sqlite3_stmt*, bool) {})) return false;
    if (!Run("DELETE FROM record_copies", [](sqlite3_stmt*, bool) {})) return false;
    return tx.Commit();
}

std::vector<PreferenceStore::Entry> PreferenceStore::List() const {
    std::vector<Entry> out;
    Run("SELECT key, kind, value FROM prefs ORDER BY key", [&](sqlite3_stmt* s, bool row) {
        if (!row) return;
        Entry e{ColumnText(s, 0), static_cast<Kind>(sqlite3_column_int(s, 1)), {}};
        switch (e.kind) {
            case Kind::Int: e.value = std::to_string(sqlite3_column_int64(s, 2)); break;
            case Kind::Float: e.value = FloatText(static_cast<float>(sqlite3_column_double(s, 2))); break;
            case Kind::String: e.value = ColumnText(s, 2); break;
        }
        out.push_back(std::move(e));
    });
    return out;
}

std::optional<PreferenceStore::Copy> PreferenceStore::GetCopy(std::string_view name) const {
    std::optional<Copy> out;
    Run("SELECT name, text, saved_at FROM record_copies WHERE name=?1",
        [&](sqlite3_stmt* s, bool row) {
            if (!row) return BindText(s, 1, name);
            out = Copy{ColumnText(s, 0), ColumnText(s, 1), sqlite3_column_int64(s, 2)};
        });
    return out;
}

bool PreferenceStore::SetCopy(std::string_view name, std::string_view text) {
    return Run("INSERT OR REPLACE INTO record_copies(name, text, saved_at) VALUES(?1, ?2, ?3)",
        [&](sqlite3_stmt* s, bool row) {
            if (row) return;
            BindText(s, 1, name);
            BindText(s, 2, text);
            sqlite3_bind_int64(s, 3, NowUnix());
        });
}

bool PreferenceStore::DeleteCopy(std::string_view name) {
    return Run("DELETE FROM record_copies WHERE name=?1", [&](sqlite3_stmt* s, bool row) {
        if (!row) BindText(s, 1, name);
    });
}

std::vector<PreferenceStore::Copy> PreferenceStore::ListCopies() const {
    std::vector<Copy> out;
    Run("SELECT name, text, saved_at FROM record_copies ORDER BY name",
        [&](sqlite3_stmt* s, bool row) {
            if (row) out.push_back(Copy{ColumnText(s, 0), ColumnText(s, 1), sqlite3_column_int64(s, 2)});
        });
    return out;
}

std::vector<std::string> PreferenceStore::ListCopyNames() const {
    std::vector<std::string> out;
    Run("SELECT name FROM record_copies ORDER BY name", [&](sqlite3_stmt* s, bool row) {
        if (row) out.push_back(ColumnText(s, 0));
    });
    return out;
}

bool PreferenceStore::CopyEntryTo(std::string_view key, std::string_view name) {
    if (KindOf(key) != Kind::String) return false;
    return Run(
        "INSERT OR REPLACE INTO record_copies(name, text, saved_at) "
        "SELECT ?2, value, ?3 FROM prefs WHERE key=?1 AND kind=3",
        [&](sqlite3_stmt* s, bool row) {
            if (row) return;
            BindText(s, 1, key);
            BindText(s, 2, name);
            sqlite3_bind_int64(s, 3, NowUnix());
        });
}

PreferenceStore::Transaction::Transaction(PreferenceStore& store)
    : store_(store), outermost_(store.tx_depth_ == 0) {
    if (outermost_ && !store_.Exec("BEGIN IMMEDIATE")) {
        LogError("preference store: cannot begin a transaction: " + store_.last_error_);
        ok_ = false;
    }
    ++store_.tx_depth_;
}

bool PreferenceStore::Transaction::Commit() {
    if (done_) return ok_;
    done_ = true;
    --store_.tx_depth_;
    if (outermost_ && ok_ && !store_.Exec("COMMIT")) {
        LogError("preference store: commit failed: " + store_.last_error_);
        ok_ = false;
    }
    if (outermost_ && !ok_) store_.Exec("ROLLBACK");
    return ok_;
}

PreferenceStore::Transaction::~Transaction() {
    if (done_) return;
    --store_.tx_depth_;
    if (outermost_) store_.Exec("ROLLBACK");
}

}  // namespace dawnforge
