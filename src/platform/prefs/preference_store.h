#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
class PreferenceStore {
public:
    enum class Kind { Int = 1, Float = 2, String = 3 };

    struct Entry {
        std::string key;
        Kind kind;
        std::string value;  // the value as text, for listings
    };

    // Opens (creating if needed) the store in `data_dir`. On failure returns nullptr and
    // sets `error` to one line saying what went wrong.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& data_dir,
                                                 std::string& error);
    // A store that lives in memory only (tests, format tools); no lock, no file.
    static std::unique_ptr<PreferenceStore> OpenInMemory();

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
    std::vector<Copy> ListCopies() const;  // sorted by name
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
        bool Commit();  // false when the commit failed; everything is then rolled back
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        PreferenceStore& store_;
        bool outermost_;
        bool done_ = false;
        bool ok_ = true;
    };

    // Returns the last SQLite error, for diagnostics ("" when the last call succeeded).
    const std::string& LastError() const { return last_error_; }

private:
    PreferenceStore(sqlite3* db, int lock_fd);
    static std::unique_ptr<PreferenceStore> Setup(sqlite3* db, int lock_fd, std::string& error);
    bool Exec(const char* sql);
    template <class Bind>
    bool Run(const char* sql, Bind&& bind) const;
    bool Report(int rc) const;

    sqlite3* db_ = nullptr;
    int lock_fd_ = -1;
    int tx_depth_ = 0;
    mutable std::string last_error_;
};

}  // namespace dawnforge
