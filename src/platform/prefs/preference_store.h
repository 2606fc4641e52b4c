#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace dawnforge {

// The device preference store: int, float and string entries by key, in one SQLite file
// inside the data directory. Every write is its own committed transaction (WAL journal,
// synchronous=FULL), so a write that returned survives a crash or a power cut.
//
// Only one process may use a data directory at a time: Open() takes an exclusive lock on
// a lock file beside the database and refuses with a clear error when another process
// holds it.
//
// A database file that SQLite reports as damaged at open (not a database, malformed, an
// I/O error on read, a failing quick check) is never used and never deleted: it is moved
// aside with its -wal and -shm files under one name with the time in it, a new store is
// made, and every entry that could still be read is carried over (see Rebuilt()).
class PreferenceStore {
  public:
    enum class Kind { Int = 1, Float = 2, String = 3 };

    enum class Mode {
        ReadWrite,
        // For tools that only look: no lock is taken when the lock file cannot be made (a
        // read-only folder), nothing is ever written, and a damaged file is read as far as
        // it goes into memory instead of being moved aside. While the game holds the
        // folder, the store is read from a copy of its files taken at one moment.
        ReadOnly,
    };

    // What Open() found when it had to rebuild a damaged store.
    struct RebuildReport {
        std::string reason;    // SQLite's words for the damage
        std::string moved_to;  // the damaged file's new name ("" when it stayed: read-only)
        int entries_kept = 0;  // preference entries carried over
        int copies_kept = 0;   // record copies carried over
    };

    struct Entry {
        std::string key;
        Kind kind;
        std::string value;  // the value as text, for listings
    };

    // Opens (creating if needed) the store in `data_dir`. On failure returns nullptr and
    // sets `error` to one line saying what went wrong.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& data_dir,
                                                 std::string& error, Mode mode = Mode::ReadWrite);
    // A store that lives in memory only (tests, format tools); no lock, no file.
    static std::unique_ptr<PreferenceStore> OpenInMemory();
    // A writable copy of this store's entries, record copies and meta in memory: what is
    // written to it never reaches the disk. Nullptr (and logged) when it could not be read.
    std::unique_ptr<PreferenceStore> CopyToMemory() const;

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A key never written, or written with another kind, reads 0, 0.0 or "".
    int32_t GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    std::optional<Kind> KindOf(std::string_view key) const;

    // Writes return false (and log) when the store could not commit, e.g. a full disk.
    bool SetInt(std::string_view key, int32_t value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    // Every entry, and every kept record copy (see below).
    bool DeleteAll();

    std::vector<Entry> List() const;

    // Kept copies of the save record (backups, texts set aside), outside the key space of
    // the preferences so they never collide with a key the game uses.
    struct Copy {
        std::string name;
        std::string text;
        int64_t saved_at_unix = 0;
    };
    std::optional<Copy> GetCopy(std::string_view name) const;
    bool SetCopy(std::string_view name, std::string_view text);
    bool DeleteCopy(std::string_view name);
    std::vector<Copy> ListCopies() const;            // sorted by name
    std::vector<std::string> ListCopyNames() const;  // sorted by name, without the texts
    // Copies the string entry `key` into the copy `name` inside the database, without
    // reading it out; false when there is no such string entry.
    bool CopyEntryTo(std::string_view key, std::string_view name);

    // Groups several writes into one atomic commit: either all of them survive a crash, or
    // none. Nested scopes join the outermost one.
    class Transaction {
      public:
        explicit Transaction(PreferenceStore& store);
        ~Transaction();  // rolls back unless Commit() was called
        bool Commit();   // false when the commit failed; everything is then rolled back
        bool ok() const { return ok_; }  // false when the group could not even begin
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

      private:
        PreferenceStore& store_;
        bool queued_ = false;  // a group of queued writes, sent to the writer at Commit
        bool outermost_;
        bool done_ = false;
        bool ok_ = true;
    };

    // Small integers that belong with the stored record (its save number), outside the
    // key space of the preferences.
    std::optional<int64_t> GetMeta(std::string_view name) const;
    bool SetMeta(std::string_view name, int64_t value);

    // Moves every committed change from the write-ahead log into the database and empties
    // the log, so it never grows past one save. False (and logged) when it could not.
    bool Checkpoint();

    // Returns the last SQLite error, for diagnostics ("" when the last call succeeded).
    // Inside a transaction the first error stays: a rollback after a full disk does not
    // replace "disk is full" with its own complaint.
    const std::string& LastError() const { return last_error_; }
    // The SQLite result code (primary, e.g. SQLITE_FULL) that goes with LastError().
    int LastErrorCode() const { return last_code_; }

    // The data directory ("" for a store in memory).
    const std::filesystem::path& Directory() const { return dir_; }
    bool IsReadOnly() const { return read_only_; }
    // Whether every commit waits until the disk has it (the default: a write that returned
    // survives a power cut). Off only for a throw-away store that a tool makes again from a
    // seed, such as the progress bot's; the record's backup files then skip their fsyncs too.
    // Returns false when the store would not change.
    bool SetWaitForDisk(bool wait);
    bool waitsForDisk() const { return wait_for_disk_; }
    // From now on one writer thread owns the connection, so no frame waits for a disk sync:
    // every write returns at once (reads see it at once, from memory) and reaches the disk
    // in order, a Transaction's writes as one commit, several queued writes often in one.
    // A write then returns false only when it cannot even be queued (CopyEntryTo of a key
    // that is not a string); a commit that fails is told by the next Flush(). Reads of
    // what is not kept in memory (copies, meta) wait for the queue to drain first. Only
    // for a store in a data directory opened for writing; false otherwise.
    bool StartWriter();
    bool HasWriter() const { return writer_ != nullptr; }
    // Runs `job` on the writer thread after every write queued before it (at once without a
    // writer); there the store's calls run directly, as without a writer.
    void Post(std::function<void()> job);
    // Waits until every queued write and job has run. False when a queued write failed
    // since the last Flush (LastError says why); true at once without a writer.
    bool Flush();

    // Set when Open() found the file damaged and rebuilt the store.
    const std::optional<RebuildReport>& Rebuilt() const { return rebuilt_; }

    // The name of the database file inside a data directory.
    static constexpr const char* kFileName = "prefs.sqlite";

  private:
    struct Salvage;
    struct Writer;
    struct Cached;
    PreferenceStore(sqlite3* db, int lock_fd);
    static std::unique_ptr<PreferenceStore> Setup(sqlite3* db, int lock_fd, std::string& error,
                                                  bool fresh = false);
    static std::unique_ptr<PreferenceStore> OpenFile(const std::filesystem::path& db_path,
                                                     int lock_fd, Mode mode, std::string& error,
                                                     std::string& damage, sqlite3*& damaged);
    bool Exec(const char* sql);
    void ExecQuietly(const char* sql);
    template <class Bind>
    bool Run(const char* sql, Bind&& bind) const;
    bool Report(int rc) const;
    bool Restore(const Salvage& salvage);
    bool CreateTables();
    bool CreateMetaTable();
    void AddMissingTablesInMemory();
    static std::unique_ptr<PreferenceStore> OpenSnapshot(const std::filesystem::path& db_path,
                                                         int lock_fd);
    // With a writer, true on every thread but its own: writes are queued, reads are served
    // from memory.
    bool Queued() const;
    // A write from another thread than the writer's: `change` is applied to the entries in
    // memory at once, `write` runs later on the writer thread.
    bool Enqueue(const std::string& key, std::optional<Cached> change, std::function<bool()> write,
                 bool entry = true);
    bool EnqueueWrite(std::function<bool()> write);
    // The entry as kept in memory when a writer thread wrote it itself (not a queued write
    // it replays, which memory already has).
    void Remember(std::string_view key, std::optional<Cached> value);
    std::optional<Cached> CachedEntry(std::string_view key) const;
    void RunWriter();

    sqlite3* db_ = nullptr;
    int lock_fd_ = -1;
    int tx_depth_ = 0;
    std::filesystem::path dir_;
    bool read_only_ = false;
    bool wait_for_disk_ = true;
    std::optional<RebuildReport> rebuilt_;
    mutable std::string last_error_;
    mutable int last_code_ = 0;
    mutable bool error_sticky_ = false;  // an error inside the current transaction
    // Statements prepared once and kept, by the address of their SQL text (every statement
    // is a literal): a tool that writes thousands of entries spares the parsing each time.
    mutable std::vector<std::pair<const char*, sqlite3_stmt*>> prepared_;
    // Held by whichever thread runs SQL on the connection.
    mutable std::recursive_mutex connection_;
    std::unique_ptr<Writer> writer_;
};

}  // namespace dawnforge
