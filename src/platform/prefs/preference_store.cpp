#include "platform/prefs/preference_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "platform/log/log.h"

namespace dawnforge {

namespace {

constexpr const char* kPrefsTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  kind INTEGER NOT NULL,"
    "  value NOT NULL) WITHOUT ROWID;";
constexpr const char* kCopiesTable =
    "CREATE TABLE IF NOT EXISTS record_copies ("
    "  name TEXT PRIMARY KEY NOT NULL,"
    "  text TEXT NOT NULL,"
    "  saved_at INTEGER NOT NULL) WITHOUT ROWID;";
constexpr const char* kMetaTable =
    "CREATE TABLE IF NOT EXISTS meta ("
    "  name TEXT PRIMARY KEY NOT NULL,"
    "  value INTEGER NOT NULL) WITHOUT ROWID;";

std::string TableSql(std::string_view table) {
    if (table == "prefs") return kPrefsTable;
    if (table == "record_copies") return kCopiesTable;
    return kMetaTable;
}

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

// The codes with which SQLite says the file itself is bad, as opposed to a folder it may
// not write or a lock it cannot get.
bool IsDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB || rc == SQLITE_IOERR || rc == SQLITE_FORMAT;
}

// A path as the file part of an SQLite URI.
std::string UriPath(const std::filesystem::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

// Reads every page of the file's b-trees. "" when the file is sound; otherwise SQLite's
// words, with `rc` the code (SQLITE_CORRUPT when the check itself ran and found faults).
std::string QuickCheck(sqlite3* db, bool exclusive, int& rc) {
    if (exclusive) {
        rc = sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE;", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return sqlite3_errmsg(db);
    }
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        std::string what = sqlite3_errmsg(db);
        sqlite3_finalize(st);
        return what;
    }
    std::string first;
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) first = ColumnText(st, 0);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) first = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    if (rc == SQLITE_ROW && first == "ok") {
        rc = SQLITE_OK;
        return {};
    }
    if (rc == SQLITE_ROW) rc = SQLITE_CORRUPT;
    return first;
}

bool HasTable(sqlite3* db, const char* table) {
    sqlite3_stmt* st = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1", -1,
                           &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, table, -1, SQLITE_STATIC);
        found = sqlite3_step(st) == SQLITE_ROW;
    }
    sqlite3_finalize(st);
    return found;
}

void SyncDirectory(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Renames the database and its -wal and -shm files to one new name with the time in it.
// Returns that name (of the database file), or "" with `error` set.
std::string MoveAside(const std::filesystem::path& dir, std::string& error) {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string base = std::string("prefs.damaged-") + stamp;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(dir / (base + ".sqlite"), ec); ++n) {
        base = std::string("prefs.damaged-") + stamp + "-" + std::to_string(n);
    }
    const std::string file = std::string(PreferenceStore::kFileName);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const auto from = dir / (file + suffix);
        if (!std::filesystem::exists(from, ec)) continue;
        std::filesystem::rename(from, dir / (base + ".sqlite" + suffix), ec);
        if (ec) {
            error = "cannot rename " + from.string() + ": " + ec.message();
            return {};
        }
    }
    SyncDirectory(dir);
    return base + ".sqlite";
}

}  // namespace

// What could still be read out of a damaged file: each table read forwards until the
// first bad page and then backwards from the other end, so one bad page in the middle
// costs only the rows on it.
struct PreferenceStore::Salvage {
    struct Pref {
        std::string key;
        int kind = 0;
        int64_t i = 0;
        double f = 0;
        std::string s;
    };
    std::map<std::string, Pref> prefs;
    std::map<std::string, Copy> copies;
    std::map<std::string, int64_t> meta;

    static void Read(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) row(st);
        }
        sqlite3_finalize(st);
    }

    void ReadFrom(sqlite3* db) {
        if (db == nullptr) return;
        for (const char* order : {"ASC", "DESC"}) {
            const std::string p =
                std::string("SELECT key, kind, value FROM prefs ORDER BY key ") + order;
            Read(db, p.c_str(), [&](sqlite3_stmt* st) {
                Pref e{ColumnText(st, 0), sqlite3_column_int(st, 1), sqlite3_column_int64(st, 2),
                       sqlite3_column_double(st, 2), ColumnText(st, 2)};
                if (e.kind >= 1 && e.kind <= 3) prefs.emplace(e.key, std::move(e));
            });
            const std::string c =
                std::string("SELECT name, text, saved_at FROM record_copies ORDER BY name ") +
                order;
            Read(db, c.c_str(), [&](sqlite3_stmt* st) {
                Copy k{ColumnText(st, 0), ColumnText(st, 1), sqlite3_column_int64(st, 2)};
                copies.emplace(k.name, std::move(k));
            });
            const std::string m =
                std::string("SELECT name, value FROM meta ORDER BY name ") + order;
            Read(db, m.c_str(), [&](sqlite3_stmt* st) {
                meta.emplace(ColumnText(st, 0), sqlite3_column_int64(st, 1));
            });
        }
    }

    // SQLite refuses a file shorter than its header says, or one whose header is gone,
    // before it reads a single row. A copy with the length put back (zero pages) and a
    // plain header written over a broken one still gives up the pages that are intact.
    void ReadRepairedCopy(const std::filesystem::path& db_path) {
        std::error_code ec;
        std::string tmpl =
            (std::filesystem::temp_directory_path(ec) / "dawnforge-salvage-XXXXXX").string();
        if (ec || mkdtemp(tmpl.data()) == nullptr) return;
        const std::filesystem::path dir = tmpl;
        const auto copy = dir / "copy.sqlite";
        std::filesystem::copy_file(db_path, copy, ec);
        const auto wal = std::filesystem::path(db_path.string() + "-wal");
        if (!ec && std::filesystem::exists(wal)) {
            std::filesystem::copy_file(wal, copy.string() + "-wal", ec);
        }
        if (!ec) RepairHeader(copy);
        sqlite3* db = nullptr;
        if (!ec &&
            sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE;", nullptr, nullptr, nullptr);
            ReadFrom(db);
        }
        sqlite3_close_v2(db);
        std::filesystem::remove_all(dir, ec);
    }

    static void RepairHeader(const std::filesystem::path& file) {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        unsigned char h[100] = {};
        if (!f.read(reinterpret_cast<char*>(h), sizeof h)) return;
        static constexpr char kMagic[] = "SQLite format 3";
        const uintmax_t size = std::filesystem::file_size(file);
        uint32_t page = 4096;  // the size SQLite gives every store of ours
        if (std::memcmp(h, kMagic, sizeof kMagic) == 0) {
            page = (uint32_t{h[16]} << 8) | h[17];
            if (page == 1) page = 65536;
            const uint32_t pages =
                (uint32_t{h[28]} << 24) | (uint32_t{h[29]} << 16) | (uint32_t{h[30]} << 8) | h[31];
            if (page >= 512 && size < uintmax_t{page} * pages) {
                f.close();
                std::filesystem::resize_file(file, uintmax_t{page} * pages);
            }
            return;
        }
        const uint32_t pages = static_cast<uint32_t>((size + page - 1) / page);
        std::memset(h, 0, sizeof h);
        std::memcpy(h, kMagic, sizeof kMagic);
        h[16] = static_cast<unsigned char>(page >> 8);
        h[17] = static_cast<unsigned char>(page & 0xFF);
        h[18] = h[19] = 2;  // write-ahead log
        h[21] = 64;
        h[22] = 32;
        h[23] = 32;
        auto put32 = [&](int at, uint32_t v) {
            for (int i = 0; i < 4; ++i) h[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
        };
        put32(24, 1);      // change counter
        put32(28, pages);  // pages
        put32(40, 1);      // schema cookie
        put32(44, 4);      // schema format
        put32(56, 1);      // UTF-8
        put32(92, 1);      // valid for change 1
        put32(96, SQLITE_VERSION_NUMBER);
        f.seekp(0);
        f.write(reinterpret_cast<const char*>(h), sizeof h);
    }
};

// A preference entry as kept in memory while a writer thread owns the connection.
struct PreferenceStore::Cached {
    Kind kind = Kind::Int;
    int64_t i = 0;
    double f = 0;
    std::string s;
};

struct PreferenceStore::Writer {
    // What the writer runs next: queued writes (one commit; consecutive ones join it), or a
    // job of its own.
    struct Item {
        std::vector<std::function<bool()>> writes;
        std::function<void()> job;
    };
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Item> queue;
    bool busy = false;
    bool stop = false;
    bool replaying = false;  // writer thread only: running queued writes
    // The first commit that failed since the last Flush.
    bool failed = false;
    std::string error;
    int code = 0;

    // The entries as the game sees them: every queued write already applied.
    mutable std::mutex entries_mutex;
    std::map<std::string, Cached, std::less<>> entries;

    // The open Transaction's writes and what its entries were before (calling thread only).
    int group_depth = 0;
    std::vector<std::function<bool()>> group;
    std::vector<std::pair<std::string, std::optional<Cached>>> undo;

    std::thread thread;
    std::thread::id id;
};

PreferenceStore::PreferenceStore(sqlite3* db, int lock_fd) : db_(db), lock_fd_(lock_fd) {}

bool PreferenceStore::SetWaitForDisk(bool wait) {
    if (Queued()) Flush();
    if (!Exec(wait ? "PRAGMA synchronous=FULL;" : "PRAGMA synchronous=OFF;")) return false;
    wait_for_disk_ = wait;
    return true;
}

PreferenceStore::~PreferenceStore() {
    if (writer_) {
        {
            std::lock_guard lock(writer_->mutex);
            writer_->stop = true;
        }
        writer_->wake.notify_all();
        writer_->thread.join();  // after the last queued write: nothing the game wrote is lost
    }
    for (const auto& entry : prepared_) sqlite3_finalize(entry.second);
    sqlite3_close_v2(db_);
    if (lock_fd_ >= 0) close(lock_fd_);  // closing releases the lock
}

namespace {

// Waits until the disk has the file (or, for a folder, its entries); errno on failure.
bool SyncPath(const std::filesystem::path& path, bool folder) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0) return false;
    const bool ok = (folder ? ::fsync(fd) : ::fdatasync(fd)) == 0;
    const int e = errno;
    ::close(fd);
    errno = e;
    return ok;
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Setup(sqlite3* db, int lock_fd,
                                                        std::string& error, bool fresh) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, lock_fd));
    // A new, empty file is made without waiting for the disk at each step (switching it to
    // WAL goes through a rollback journal and took seven syncs), then synced once, file,
    // log and folder, before anything is stored in it. Lost to a power cut before that, it
    // held nothing and is made again.
    if (fresh && !store->Exec("PRAGMA synchronous=OFF;")) {
        error = "cannot set up the preference store: " + store->last_error_;
        store->db_ = nullptr;
        store->lock_fd_ = -1;
        return nullptr;
    }
    // WAL with synchronous=FULL: every commit is fsynced to the log before it returns, so
    // a write that returned survives a power cut, and a crash mid-write leaves the last
    // committed state. The lock file already keeps other processes out, so the cheaper
    // exclusive locking mode is safe and spares the shared-memory index. The log is
    // checkpointed early and cut back to a small size, so a nearly full disk still has room
    // for the next save.
    if (!store->Exec("PRAGMA locking_mode=EXCLUSIVE;") ||
        !store->Exec("PRAGMA journal_mode=WAL;") ||
        !store->Exec(fresh ? "PRAGMA synchronous=OFF;" : "PRAGMA synchronous=FULL;") ||
        !store->Exec("PRAGMA wal_autocheckpoint=64;") ||
        !store->Exec("PRAGMA journal_size_limit=262144;") || !store->CreateTables()) {
        error = "cannot set up the preference store: " + store->last_error_;
        store->db_ = nullptr;  // the caller still owns the handle
        store->lock_fd_ = -1;
        return nullptr;
    }
    if (fresh) {
        const std::filesystem::path file = sqlite3_db_filename(db, "main");
        const std::filesystem::path wal = file.string() + "-wal";
        std::error_code ec;
        if (!SyncPath(file, false) || (std::filesystem::exists(wal, ec) && !SyncPath(wal, false)) ||
            !SyncPath(file.parent_path(), true) || !store->Exec("PRAGMA synchronous=FULL;")) {
            error = "cannot set up the preference store " + file.string() + ": " +
                    (store->last_error_.empty() ? std::strerror(errno) : store->last_error_);
            store->db_ = nullptr;
            store->lock_fd_ = -1;
            return nullptr;
        }
    }
    store->last_error_.clear();
    store->last_code_ = 0;
    return store;
}

// Opens one database file and checks it. On damage returns nullptr with `damage` set and
// the handle, when there is one, still open in `*damaged` for salvage; on any other failure
// returns nullptr with `error` set.
std::unique_ptr<PreferenceStore> PreferenceStore::OpenFile(const std::filesystem::path& db_path,
                                                           int lock_fd, Mode mode,
                                                           std::string& error, std::string& damage,
                                                           sqlite3*& damaged) {
    damaged = nullptr;
    sqlite3* db = nullptr;
    bool fresh = false;  // no file yet: this open makes it
    int rc;
    if (mode == Mode::ReadOnly) {
        // A WAL database opens read-only only with its -wal and -shm files present, and a
        // read-only folder cannot get them. So the tools open it as immutable: no locks, no
        // log. That is whole only while the log is empty, as a clean exit leaves it; Open
        // reads a copy of the file and its log instead when a crash left commits there.
        rc = sqlite3_open_v2(("file:" + UriPath(db_path) + "?immutable=1").c_str(), &db,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    } else {
        std::error_code ec;
        fresh = !std::filesystem::exists(db_path, ec) && !ec;
        rc = sqlite3_open_v2(db_path.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    }
    if (rc != SQLITE_OK) {
        std::string what = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        if (IsDamage(rc)) {
            damage = what;
        } else {
            error = "cannot open " + db_path.string() + ": " + what;
        }
        return nullptr;
    }
    // A damaged file must stay as it is: no checkpoint into it when it is closed.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::string check = QuickCheck(db, mode == Mode::ReadWrite, rc);
    if (!check.empty()) {
        if (IsDamage(rc)) {
            damage = check;
            damaged = db;
        } else {
            error = "cannot open " + db_path.string() + ": " + check;
            sqlite3_close_v2(db);
        }
        return nullptr;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    std::unique_ptr<PreferenceStore> store;
    if (mode == Mode::ReadOnly) {
        store.reset(new PreferenceStore(db, lock_fd));
        store->AddMissingTablesInMemory();
        store->read_only_ = true;
    } else {
        store = Setup(db, lock_fd, error, fresh);
        if (!store) {
            error += " (" + db_path.string() + ")";
            sqlite3_close_v2(db);
            return nullptr;
        }
    }
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& data_dir,
                                                       std::string& error, Mode mode) {
    std::error_code ec;
    if (mode == Mode::ReadWrite) {
        std::filesystem::create_directories(data_dir, ec);
        if (ec) {
            error = "cannot create the data directory " + data_dir.string() + ": " + ec.message();
            return nullptr;
        }
    }
    const auto lock_path = data_dir / "dawnforge.lock";
    int fd = mode == Mode::ReadWrite ? ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)
                                     : ::open(lock_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && mode == Mode::ReadOnly && errno == ENOENT) {
        // No game has run here, or the folder cannot take a lock file: a look needs none.
        fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) errno = ENOENT;
    }
    if (fd < 0 && !(mode == Mode::ReadOnly &&
                    (errno == ENOENT || errno == EROFS || errno == EACCES || errno == EPERM))) {
        error = "cannot open " + lock_path.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    // A reader shares the lock with other readers. Where the game holds it, a reader looks
    // at a copy of the files taken at one moment (the game keeps SQLite's own locks, so no
    // second connection can open them).
    bool in_use = false;
    if (fd >= 0 && flock(fd, (mode == Mode::ReadWrite ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        int e = errno;
        close(fd);
        fd = -1;
        in_use = mode == Mode::ReadOnly && e == EWOULDBLOCK;
        if (!in_use) {
            error = e == EWOULDBLOCK
                        ? "the data directory " + data_dir.string() +
                              " is in use by another dawnforge process"
                        : "cannot lock " + lock_path.string() + ": " + std::strerror(e);
            return nullptr;
        }
    }
    const auto db_path = data_dir / kFileName;
    if (in_use && std::filesystem::exists(db_path, ec)) {
        if (auto store = OpenSnapshot(db_path, -1)) {
            store->dir_ = data_dir;
            return store;
        }
        error = "the data directory " + data_dir.string() +
                " is in use by another dawnforge process, and its store could not be read";
        return nullptr;
    }
    if (mode == Mode::ReadOnly && !std::filesystem::exists(db_path, ec)) {
        auto store = OpenInMemory();
        store->lock_fd_ = fd;
        store->dir_ = data_dir;
        store->read_only_ = true;
        store->Exec("PRAGMA query_only=ON;");
        return store;
    }
    const auto wal = std::filesystem::path(db_path.string() + "-wal");
    if (mode == Mode::ReadOnly && std::filesystem::file_size(wal, ec) > 0 && !ec) {
        // A crash left commits in the log, which an immutable open would not see (and the
        // file alone may be half way through taking them in): read a copy of both instead.
        if (auto store = OpenSnapshot(db_path, fd)) {
            store->dir_ = data_dir;
            return store;
        }
    }
    std::string damage;
    sqlite3* bad = nullptr;
    auto store = OpenFile(db_path, fd, mode, error, damage, bad);
    if (store) {
        store->dir_ = data_dir;
        return store;
    }
    if (damage.empty()) {
        if (fd >= 0) close(fd);
        return nullptr;
    }

    // Damaged: read out what still reads, keep the file, start a new one.
    Salvage salvage;
    salvage.ReadFrom(bad);
    sqlite3_close_v2(bad);
    salvage.ReadRepairedCopy(db_path);
    RebuildReport report;
    report.reason = damage;
    if (mode == Mode::ReadWrite) {
        report.moved_to = MoveAside(data_dir, error);
        if (report.moved_to.empty()) {
            close(fd);
            error = "the preference store " + db_path.string() + " is damaged (" + damage +
                    ") and cannot be moved aside: " + error;
            return nullptr;
        }
        std::string again;
        sqlite3* bad_again = nullptr;
        store = OpenFile(db_path, fd, mode, error, again, bad_again);
        if (!store) {
            if (!again.empty()) error = "a new preference store is damaged at once: " + again;
            sqlite3_close_v2(bad_again);
            close(fd);
            return nullptr;
        }
    } else {
        store = OpenInMemory();
        store->lock_fd_ = fd;
        store->read_only_ = true;
    }
    store->dir_ = data_dir;
    const bool was_read_only = store->read_only_;
    store->read_only_ = false;
    // Nothing of a rebuild that could not be written is kept (the group rolls back whole);
    // the report says so instead of counting what the damaged file still holds.
    const bool restored = store->Restore(salvage);
    store->read_only_ = was_read_only;
    // A look at a damaged file reads it into memory, which must refuse writes as the file
    // itself would.
    if (was_read_only) store->Exec("PRAGMA query_only=ON;");
    report.entries_kept = restored ? static_cast<int>(salvage.prefs.size()) : 0;
    report.copies_kept = restored ? static_cast<int>(salvage.copies.size()) : 0;
    LogWarn("the preference store was damaged (" + damage + ")" +
            (report.moved_to.empty() ? "" : "; it was moved aside as " + report.moved_to) + "; " +
            std::to_string(report.entries_kept) + " entries and " +
            std::to_string(report.copies_kept) + " record copies could be read");
    store->rebuilt_ = std::move(report);
    return store;
}

// An older store may lack a table; an empty one in the temporary schema stands in.
void PreferenceStore::AddMissingTablesInMemory() {
    for (const char* table : {"prefs", "record_copies", "meta"}) {
        if (HasTable(db_, table)) continue;
        std::string sql = TableSql(table);
        sql.replace(0, std::strlen("CREATE TABLE IF NOT EXISTS"),
                    "CREATE TEMP TABLE IF NOT EXISTS");
        Exec(sql.c_str());
    }
}

namespace {

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

// Reads the database and its log as they were at one moment, while the game may be writing
// them: each is read twice until both reads agree, so neither changed between its reads,
// and both therefore held what was read while the other was being read. A snapshot of one
// moment is what a crash at that moment would leave, which SQLite always recovers whole.
bool ReadSettled(const std::filesystem::path& db_path, std::string& file, std::string& log) {
    const std::filesystem::path wal = db_path.string() + "-wal";
    // A save takes a few milliseconds; a slow, busy machine reads the files slowly, so give
    // it ten seconds before saying the store could not be read.
    constexpr int kTries = 1000;
    for (int i = 0; i < kTries; ++i) {
        if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        auto file_1 = ReadWhole(db_path);
        auto log_1 = ReadWhole(wal).value_or("");
        auto file_2 = ReadWhole(db_path);
        auto log_2 = ReadWhole(wal).value_or("");
        if (!file_1 || !file_2) return false;
        if (*file_1 == *file_2 && log_1 == log_2) {
            file = std::move(*file_1);
            log = std::move(log_1);
            return true;
        }
    }
    return false;
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::OpenSnapshot(const std::filesystem::path& db_path,
                                                               int lock_fd) {
    std::error_code ec;
    std::string tmpl =
        (std::filesystem::temp_directory_path(ec) / "dawnforge-look-XXXXXX").string();
    if (ec || mkdtemp(tmpl.data()) == nullptr) return nullptr;
    const std::filesystem::path dir = tmpl;
    const auto copy = dir / kFileName;
    std::string file, log;
    if (ReadSettled(db_path, file, log)) {
        std::ofstream(copy, std::ios::binary) << file;
        std::ofstream(copy.string() + "-wal", std::ios::binary) << log;
    } else {
        ec = std::make_error_code(std::errc::resource_unavailable_try_again);
    }
    std::unique_ptr<PreferenceStore> store;
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;
    if (!ec && sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        QuickCheck(db, /*exclusive=*/true, rc).empty()) {
        store = OpenInMemory();
        sqlite3_backup* b = sqlite3_backup_init(store->db_, "main", db, "main");
        const bool copied = b != nullptr && sqlite3_backup_step(b, -1) == SQLITE_DONE;
        sqlite3_backup_finish(b);
        if (copied) {
            store->AddMissingTablesInMemory();
            store->Exec("PRAGMA query_only=ON;");
            store->lock_fd_ = lock_fd;
            store->read_only_ = true;
        } else {
            store.reset();
        }
    }
    sqlite3_close_v2(db);
    std::filesystem::remove_all(dir, ec);
    return store;
}

bool PreferenceStore::Restore(const Salvage& salvage) {
    Transaction tx(*this);
    for (const auto& [key, e] : salvage.prefs) {
        switch (static_cast<Kind>(e.kind)) {
            case Kind::Int:
                SetInt(key, static_cast<int32_t>(e.i));
                break;
            case Kind::Float:
                SetFloat(key, static_cast<float>(e.f));
                break;
            case Kind::String:
                SetString(key, e.s);
                break;
        }
    }
    for (const auto& entry : salvage.copies) {
        Run("INSERT OR REPLACE INTO record_copies(name, text, saved_at) VALUES(?1, ?2, ?3)",
            [&entry](sqlite3_stmt* s, bool row) {
                if (row) return;
                BindText(s, 1, entry.first);
                BindText(s, 2, entry.second.text);
                sqlite3_bind_int64(s, 3, entry.second.saved_at_unix);
            });
    }
    for (const auto& [name, v] : salvage.meta) SetMeta(name, v);
    const bool ok = tx.Commit();
    Checkpoint();
    return ok;
}

std::unique_ptr<PreferenceStore> PreferenceStore::CopyToMemory() const {
    if (Queued()) const_cast<PreferenceStore*>(this)->Flush();
    std::lock_guard lock(connection_);
    auto copy = OpenInMemory();
    sqlite3_backup* b = sqlite3_backup_init(copy->db_, "main", db_, "main");
    const bool copied = b != nullptr && sqlite3_backup_step(b, -1) == SQLITE_DONE;
    const int rc = sqlite3_backup_finish(b);
    if (!copied || rc != SQLITE_OK) {
        LogWarn(std::string("the preference store could not be copied into memory: ") +
                sqlite3_errmsg(copy->db_));
        return nullptr;
    }
    // The source may be a look-only store: its copy is for writing.
    copy->ExecQuietly("PRAGMA query_only=OFF;");
    copy->AddMissingTablesInMemory();
    return copy;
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
    if (!error_sticky_) {
        last_error_ = sqlite3_errmsg(db_);
        last_code_ = sqlite3_extended_errcode(db_) & 0xff;
        if (tx_depth_ > 0) error_sticky_ = true;
    }
    LogError("preference store: " + std::string(sqlite3_errmsg(db_)));
    return false;
}

bool PreferenceStore::Exec(const char* sql) {
    std::lock_guard lock(connection_);
    char* msg = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        if (!error_sticky_) {
            last_error_ = msg ? msg : sqlite3_errstr(rc);
            last_code_ = rc & 0xff;
            if (tx_depth_ > 0) error_sticky_ = true;
        }
        sqlite3_free(msg);
        return false;
    }
    return true;
}

// For the clean-up after a failure: what it says would only hide the first error.
void PreferenceStore::ExecQuietly(const char* sql) {
    std::lock_guard lock(connection_);
    sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

// Prepares `sql`, lets `bind` fill the parameters and read rows (it gets the statement
// after each SQLITE_ROW), and reports failure.
template <class Bind>
bool PreferenceStore::Run(const char* sql, Bind&& bind) const {
    std::lock_guard lock(connection_);
    sqlite3_stmt* kept = nullptr;
    for (const auto& [text, stmt] : prepared_) {
        if (text == sql) kept = stmt;
    }
    Stmt own;  // a statement run inside another run of itself gets one of its own
    if (kept == nullptr || sqlite3_stmt_busy(kept)) {
        sqlite3_stmt* fresh = nullptr;
        if (!Report(sqlite3_prepare_v3(
                db_, sql, -1, kept == nullptr ? SQLITE_PREPARE_PERSISTENT : 0, &fresh, nullptr))) {
            return false;
        }
        if (kept == nullptr) {
            prepared_.emplace_back(sql, fresh);
            kept = fresh;
        } else {
            own.s = fresh;
            kept = fresh;
        }
    }
    // Whatever happens below, the kept statement is left reset with nothing bound.
    struct Reset {
        sqlite3_stmt* s;
        ~Reset() {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
    } reset{kept};
    // SQLite rolls a whole group back by itself after some failures (a full disk, an I/O
    // error). A write after that would run on its own and be kept, though the group's
    // commit is about to fail: it is refused instead.
    if (tx_depth_ > 0 && sqlite3_get_autocommit(db_) != 0 && sqlite3_stmt_readonly(kept) == 0) {
        if (!error_sticky_) {
            last_error_ = "the group of writes was rolled back by an earlier failure";
            last_code_ = SQLITE_ABORT;
            error_sticky_ = true;
        }
        return false;
    }
    bind(kept, false);
    int rc;
    while ((rc = sqlite3_step(kept)) == SQLITE_ROW) bind(kept, true);
    if (!error_sticky_) {
        last_error_.clear();
        last_code_ = 0;
    }
    return Report(rc);
}

int32_t PreferenceStore::GetInt(std::string_view key) const {
    if (Queued()) {
        const auto e = CachedEntry(key);
        return e && e->kind == Kind::Int ? static_cast<int32_t>(e->i) : 0;
    }
    int32_t out = 0;
    Run("SELECT value FROM prefs WHERE key=?1 AND kind=1", [&](sqlite3_stmt* s, bool row) {
        if (!row) return BindText(s, 1, key);
        out = static_cast<int32_t>(sqlite3_column_int64(s, 0));
    });
    return out;
}

float PreferenceStore::GetFloat(std::string_view key) const {
    if (Queued()) {
        const auto e = CachedEntry(key);
        return e && e->kind == Kind::Float ? static_cast<float>(e->f) : 0.0f;
    }
    float out = 0.0f;
    Run("SELECT value FROM prefs WHERE key=?1 AND kind=2", [&](sqlite3_stmt* s, bool row) {
        if (!row) return BindText(s, 1, key);
        out = static_cast<float>(sqlite3_column_double(s, 0));
    });
    return out;
}

std::string PreferenceStore::GetString(std::string_view key) const {
    if (Queued()) {
        auto e = CachedEntry(key);
        return e && e->kind == Kind::String ? std::move(e->s) : std::string();
    }
    std::string out;
    Run("SELECT value FROM prefs WHERE key=?1 AND kind=3", [&](sqlite3_stmt* s, bool row) {
        if (!row) return BindText(s, 1, key);
        out = ColumnText(s, 0);
    });
    return out;
}

std::optional<PreferenceStore::Kind> PreferenceStore::KindOf(std::string_view key) const {
    if (Queued()) {
        std::lock_guard lock(writer_->entries_mutex);
        const auto it = writer_->entries.find(key);
        if (it == writer_->entries.end()) return std::nullopt;
        return it->second.kind;
    }
    std::optional<Kind> out;
    Run("SELECT kind FROM prefs WHERE key=?1", [&](sqlite3_stmt* s, bool row) {
        if (!row) return BindText(s, 1, key);
        out = static_cast<Kind>(sqlite3_column_int(s, 0));
    });
    return out;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return KindOf(key).has_value();
}

bool PreferenceStore::SetInt(std::string_view key, int32_t value) {
    if (Queued()) {
        std::string k(key);
        return Enqueue(k, Cached{Kind::Int, value, 0, {}},
                       [this, k, value] { return SetInt(k, value); });
    }
    Remember(key, Cached{Kind::Int, value, 0, {}});
    return Run("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, 1, ?2)",
               [&](sqlite3_stmt* s, bool row) {
                   if (row) return;
                   BindText(s, 1, key);
                   sqlite3_bind_int64(s, 2, value);
               });
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
    if (Queued()) {
        std::string k(key);
        return Enqueue(k, Cached{Kind::Float, 0, value, {}},
                       [this, k, value] { return SetFloat(k, value); });
    }
    Remember(key, Cached{Kind::Float, 0, value, {}});
    return Run("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, 2, ?2)",
               [&](sqlite3_stmt* s, bool row) {
                   if (row) return;
                   BindText(s, 1, key);
                   sqlite3_bind_double(s, 2, value);
               });
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (Queued()) {
        std::string k(key);
        return Enqueue(k, Cached{Kind::String, 0, 0, std::string(value)},
                       [this, k, v = std::string(value)] { return SetString(k, v); });
    }
    Remember(key, Cached{Kind::String, 0, 0, std::string(value)});
    return Run("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, 3, ?2)",
               [&](sqlite3_stmt* s, bool row) {
                   if (row) return;
                   BindText(s, 1, key);
                   BindText(s, 2, value);
               });
}

bool PreferenceStore::DeleteKey(std::string_view key) {
    if (Queued()) {
        std::string k(key);
        return Enqueue(k, std::nullopt, [this, k] { return DeleteKey(k); });
    }
    Remember(key, std::nullopt);
    return Run("DELETE FROM prefs WHERE key=?1", [&](sqlite3_stmt* s, bool row) {
        if (!row) BindText(s, 1, key);
    });
}

bool PreferenceStore::DeleteAll() {
    if (Queued()) {
        std::vector<std::string> keys;
        {
            std::lock_guard lock(writer_->entries_mutex);
            for (const auto& entry : writer_->entries) keys.push_back(entry.first);
        }
        Transaction group(*this);
        for (const auto& k : keys) Enqueue(k, std::nullopt, nullptr);
        EnqueueWrite([this] { return DeleteAll(); });
        return group.Commit();
    }
    if (writer_ && !writer_->replaying) {
        std::lock_guard lock(writer_->entries_mutex);
        writer_->entries.clear();
    }
    Transaction tx(*this);
    if (!Run("DELETE FROM prefs", [](sqlite3_stmt*, bool) {})) return false;
    if (!Run("DELETE FROM record_copies", [](sqlite3_stmt*, bool) {})) return false;
    if (!Run("DELETE FROM meta", [](sqlite3_stmt*, bool) {})) return false;
    return tx.Commit();
}

std::vector<PreferenceStore::Entry> PreferenceStore::List() const {
    std::vector<Entry> out;
    if (Queued()) {
        std::lock_guard lock(writer_->entries_mutex);
        for (const auto& [key, e] : writer_->entries) {
            out.push_back({key, e.kind,
                           e.kind == Kind::Int     ? std::to_string(e.i)
                           : e.kind == Kind::Float ? FloatText(static_cast<float>(e.f))
                                                   : e.s});
        }
        return out;
    }
    Run("SELECT key, kind, value FROM prefs ORDER BY key", [&](sqlite3_stmt* s, bool row) {
        if (!row) return;
        Entry e{ColumnText(s, 0), static_cast<Kind>(sqlite3_column_int(s, 1)), {}};
        switch (e.kind) {
            case Kind::Int:
                e.value = std::to_string(sqlite3_column_int64(s, 2));
                break;
            case Kind::Float:
                e.value = FloatText(static_cast<float>(sqlite3_column_double(s, 2)));
                break;
            case Kind::String:
                e.value = ColumnText(s, 2);
                break;
        }
        out.push_back(std::move(e));
    });
    return out;
}

std::optional<PreferenceStore::Copy> PreferenceStore::GetCopy(std::string_view name) const {
    if (Queued()) const_cast<PreferenceStore*>(this)->Flush();
    std::optional<Copy> out;
    Run("SELECT name, text, saved_at FROM record_copies WHERE name=?1",
        [&](sqlite3_stmt* s, bool row) {
            if (!row) return BindText(s, 1, name);
            out = Copy{ColumnText(s, 0), ColumnText(s, 1), sqlite3_column_int64(s, 2)};
        });
    return out;
}

bool PreferenceStore::SetCopy(std::string_view name, std::string_view text) {
    if (Queued()) {
        return EnqueueWrite(
            [this, n = std::string(name), t = std::string(text)] { return SetCopy(n, t); });
    }
    return Run("INSERT OR REPLACE INTO record_copies(name, text, saved_at) VALUES(?1, ?2, ?3)",
               [&](sqlite3_stmt* s, bool row) {
                   if (row) return;
                   BindText(s, 1, name);
                   BindText(s, 2, text);
                   sqlite3_bind_int64(s, 3, NowUnix());
               });
}

bool PreferenceStore::DeleteCopy(std::string_view name) {
    if (Queued()) return EnqueueWrite([this, n = std::string(name)] { return DeleteCopy(n); });
    return Run("DELETE FROM record_copies WHERE name=?1", [&](sqlite3_stmt* s, bool row) {
        if (!row) BindText(s, 1, name);
    });
}

std::vector<PreferenceStore::Copy> PreferenceStore::ListCopies() const {
    if (Queued()) const_cast<PreferenceStore*>(this)->Flush();
    std::vector<Copy> out;
    Run("SELECT name, text, saved_at FROM record_copies ORDER BY name",
        [&](sqlite3_stmt* s, bool row) {
            if (row)
                out.push_back(Copy{ColumnText(s, 0), ColumnText(s, 1), sqlite3_column_int64(s, 2)});
        });
    return out;
}

std::vector<std::string> PreferenceStore::ListCopyNames() const {
    if (Queued()) const_cast<PreferenceStore*>(this)->Flush();
    std::vector<std::string> out;
    Run("SELECT name FROM record_copies ORDER BY name", [&](sqlite3_stmt* s, bool row) {
        if (row) out.push_back(ColumnText(s, 0));
    });
    return out;
}

bool PreferenceStore::CopyEntryTo(std::string_view key, std::string_view name) {
    if (Queued()) {
        if (KindOf(key) != Kind::String) return false;
        return EnqueueWrite(
            [this, k = std::string(key), n = std::string(name)] { return CopyEntryTo(k, n); });
    }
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

// A store made by an older version gets the table at its first open; on a disk too full
// for even that, a table in memory stands in for this run rather than refusing to start.
bool PreferenceStore::CreateTables() {
    // A new store's tables in one commit (an existing one has them and writes nothing);
    // should that fail, one at a time, as the meta table may have to live in memory.
    if (Exec("BEGIN IMMEDIATE")) {
        if (Exec(kPrefsTable) && Exec(kCopiesTable) && Exec(kMetaTable) && Exec("COMMIT")) {
            return true;
        }
        ExecQuietly("ROLLBACK");
    }
    return Exec(kPrefsTable) && Exec(kCopiesTable) && CreateMetaTable();
}

bool PreferenceStore::CreateMetaTable() {
    if (Exec(kMetaTable)) return true;
    LogWarn("preference store: cannot add the save number table (" + last_error_ +
            "); it is kept in memory for this run");
    std::string temp = kMetaTable;
    temp.replace(0, std::strlen("CREATE TABLE"), "CREATE TEMP TABLE");
    return Exec(temp.c_str());
}

std::optional<int64_t> PreferenceStore::GetMeta(std::string_view name) const {
    if (Queued()) const_cast<PreferenceStore*>(this)->Flush();
    std::optional<int64_t> out;
    Run("SELECT value FROM meta WHERE name=?1", [&](sqlite3_stmt* s, bool row) {
        if (!row) return BindText(s, 1, name);
        out = sqlite3_column_int64(s, 0);
    });
    return out;
}

bool PreferenceStore::SetMeta(std::string_view name, int64_t value) {
    if (Queued()) {
        return EnqueueWrite([this, n = std::string(name), value] { return SetMeta(n, value); });
    }
    return Run("INSERT OR REPLACE INTO meta(name, value) VALUES(?1, ?2)",
               [&](sqlite3_stmt* s, bool row) {
                   if (row) return;
                   BindText(s, 1, name);
                   sqlite3_bind_int64(s, 2, value);
               });
}

bool PreferenceStore::Checkpoint() {
    if (read_only_) return true;
    if (Queued()) {
        Post([this] { Checkpoint(); });
        return true;
    }
    std::lock_guard lock(connection_);
    const int rc =
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    LogWarn("preference store: checkpoint failed: " + std::string(sqlite3_errmsg(db_)));
    return false;
}

PreferenceStore::Transaction::Transaction(PreferenceStore& store)
    : store_(store),
      queued_(store.Queued()),
      outermost_(queued_ ? store.writer_->group_depth == 0 : store.tx_depth_ == 0) {
    if (queued_) {
        if (outermost_) {
            store_.writer_->group.clear();
            store_.writer_->undo.clear();
        }
        ++store_.writer_->group_depth;
        return;
    }
    if (outermost_) store_.error_sticky_ = false;
    if (outermost_ && !store_.Exec("BEGIN IMMEDIATE")) {
        LogError("preference store: cannot begin a transaction: " + store_.last_error_);
        ok_ = false;
        store_.error_sticky_ = true;
    }
    ++store_.tx_depth_;
}

bool PreferenceStore::Transaction::Commit() {
    if (done_) return ok_;
    done_ = true;
    if (queued_) {
        Writer& w = *store_.writer_;
        if (--w.group_depth > 0) return ok_;
        w.undo.clear();
        if (w.group.empty()) return ok_;
        {
            std::lock_guard lock(w.mutex);
            w.queue.push_back({std::move(w.group), nullptr});
        }
        w.group.clear();
        w.wake.notify_one();
        return ok_;
    }
    --store_.tx_depth_;
    if (!outermost_) return ok_;
    // A write inside that failed makes the whole group fail, even if its caller went on.
    if (store_.error_sticky_) ok_ = false;
    if (ok_ && !store_.Exec("COMMIT")) {
        LogError("preference store: commit failed: " + store_.last_error_);
        ok_ = false;
    }
    if (!ok_) store_.ExecQuietly("ROLLBACK");
    store_.error_sticky_ = false;
    return ok_;
}

PreferenceStore::Transaction::~Transaction() {
    if (done_) return;
    if (queued_) {
        Writer& w = *store_.writer_;
        if (--w.group_depth > 0) return;
        // Nothing reached the writer: the entries in memory go back to what they were.
        std::lock_guard lock(w.entries_mutex);
        for (auto it = w.undo.rbegin(); it != w.undo.rend(); ++it) {
            if (it->second) {
                w.entries[it->first] = std::move(*it->second);
            } else {
                w.entries.erase(it->first);
            }
        }
        w.undo.clear();
        w.group.clear();
        return;
    }
    --store_.tx_depth_;
    if (!outermost_) return;
    store_.ExecQuietly("ROLLBACK");
    store_.error_sticky_ = false;
}

}  // namespace dawnforge

namespace dawnforge {

// ---- the writer thread

bool PreferenceStore::StartWriter() {
    if (writer_ || read_only_ || dir_.empty()) return false;
    auto w = std::make_unique<Writer>();
    const bool read = Run("SELECT key, kind, value FROM prefs", [&](sqlite3_stmt* st, bool row) {
        if (!row) return;
        const int kind = sqlite3_column_int(st, 1);
        if (kind < 1 || kind > 3) return;
        w->entries.emplace(
            ColumnText(st, 0),
            Cached{static_cast<Kind>(kind), sqlite3_column_int64(st, 2),
                   sqlite3_column_double(st, 2), kind == 3 ? ColumnText(st, 2) : std::string()});
    });
    if (!read) return false;
    // Set before the thread starts: it waits on the writer's queue from its first moment.
    writer_ = std::move(w);
    try {
        writer_->thread = std::thread([this] { RunWriter(); });
    } catch (const std::system_error& e) {
        LogWarn(std::string("preference store: no writer thread, writes wait for the disk: ") +
                e.what());
        writer_.reset();
        return false;
    }
    // Read by the writer thread only inside what it runs, all queued after this.
    writer_->id = writer_->thread.get_id();
    return true;
}

bool PreferenceStore::Queued() const {
    return writer_ && std::this_thread::get_id() != writer_->id;
}

std::optional<PreferenceStore::Cached> PreferenceStore::CachedEntry(std::string_view key) const {
    std::lock_guard lock(writer_->entries_mutex);
    const auto it = writer_->entries.find(key);
    if (it == writer_->entries.end()) return std::nullopt;
    return it->second;
}

void PreferenceStore::Remember(std::string_view key, std::optional<Cached> value) {
    if (!writer_ || writer_->replaying) return;
    std::lock_guard lock(writer_->entries_mutex);
    if (value) {
        writer_->entries.insert_or_assign(std::string(key), std::move(*value));
    } else if (const auto it = writer_->entries.find(key); it != writer_->entries.end()) {
        writer_->entries.erase(it);
    }
}

bool PreferenceStore::Enqueue(const std::string& key, std::optional<Cached> change,
                              std::function<bool()> write, bool entry) {
    Writer& w = *writer_;
    if (entry) {
        std::lock_guard lock(w.entries_mutex);
        const auto it = w.entries.find(key);
        if (w.group_depth > 0) {
            const bool seen = std::any_of(w.undo.begin(), w.undo.end(),
                                          [&](const auto& u) { return u.first == key; });
            if (!seen) {
                w.undo.emplace_back(
                    key, it == w.entries.end() ? std::nullopt : std::optional<Cached>(it->second));
            }
        }
        if (change) {
            w.entries.insert_or_assign(key, std::move(*change));
        } else if (it != w.entries.end()) {
            w.entries.erase(it);
        }
    }
    return write ? EnqueueWrite(std::move(write)) : true;
}

bool PreferenceStore::EnqueueWrite(std::function<bool()> write) {
    Writer& w = *writer_;
    if (w.group_depth > 0) {
        w.group.push_back(std::move(write));
        return true;
    }
    {
        std::lock_guard lock(w.mutex);
        w.queue.push_back({{std::move(write)}, nullptr});
    }
    w.wake.notify_one();
    return true;
}

void PreferenceStore::Post(std::function<void()> job) {
    if (!Queued()) {
        job();
        return;
    }
    {
        std::lock_guard lock(writer_->mutex);
        writer_->queue.push_back({{}, std::move(job)});
    }
    writer_->wake.notify_one();
}

bool PreferenceStore::Flush() {
    if (!Queued()) return true;
    Writer& w = *writer_;
    std::unique_lock lock(w.mutex);
    w.idle.wait(lock, [&] { return w.queue.empty() && !w.busy; });
    if (!w.failed) return true;
    w.failed = false;
    last_error_ = std::move(w.error);
    last_code_ = w.code;
    return false;
}

void PreferenceStore::RunWriter() {
    Writer& w = *writer_;
    std::unique_lock lock(w.mutex);
    for (;;) {
        w.wake.wait(lock, [&] { return w.stop || !w.queue.empty(); });
        if (w.queue.empty()) return;  // stopped, and everything written
        Writer::Item item;
        if (w.queue.front().job) {
            item = std::move(w.queue.front());
            w.queue.pop_front();
        } else {
            // Writes queued one after the other go to the disk in one commit.
            while (!w.queue.empty() && !w.queue.front().job) {
                auto& writes = w.queue.front().writes;
                std::move(writes.begin(), writes.end(), std::back_inserter(item.writes));
                w.queue.pop_front();
            }
        }
        w.busy = true;
        lock.unlock();
        bool ok = true;
        std::string error;
        int code = 0;
        {
            std::lock_guard hold(connection_);
            if (item.job) {
                item.job();
            } else {
                w.replaying = true;
                Transaction tx(*this);
                ok = tx.ok();
                for (auto& write : item.writes) ok = write() && ok;
                ok = tx.Commit() && ok;
                w.replaying = false;
                if (!ok) {
                    error = last_error_;
                    code = last_code_;
                }
            }
        }
        lock.lock();
        if (!ok && !w.failed) {
            w.failed = true;
            w.error = error.empty() ? "the store did not commit" : error;
            w.code = code;
        }
        w.busy = false;
        if (w.queue.empty()) w.idle.notify_all();
    }
}

}  // namespace dawnforge
