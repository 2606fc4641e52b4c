#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "persistence/encrypted_preferences.h"
#include "persistence/game_data.h"

namespace dawnforge {

// The record's backups as files of their own in a folder of the data directory, so that a
// damaged database never holds the only good copy. Each file holds the stored text of one
// save under its save number; each is written whole or not at all (temporary file, fsync,
// rename, fsync of the folder).
class BackupFolder {
  public:
    // `wait_for_disk` false skips the fsyncs, for a throw-away store (PreferenceStore's
    // SetWaitForDisk).
    explicit BackupFolder(std::filesystem::path dir, bool wait_for_disk = true)
        : dir_(std::move(dir)), wait_for_disk_(wait_for_disk) {}

    struct File {
        long long seq = 0;
        std::filesystem::path path;
    };
    std::vector<File> List() const;  // newest first
    std::optional<std::string> Read(const File& file) const;
    // False with `err` set to the errno of the step that failed.
    bool Write(long long seq, std::string_view text, int& err);
    // Keeps the `keep` newest files.
    void Prune(size_t keep);
    // False with `err` set when a file could not be removed.
    bool RemoveAll(int& err);

    const std::filesystem::path& dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
    bool wait_for_disk_ = true;
};

// Keeps the save record safe. Every save writes the record into the store and, under a
// new save number, into the backup folder beside it, which keeps the last few saves. A
// start-up reads the newest readable of them all: the store's record, the backup files
// (a file newer than the store means the store lost a commit), and the backups older
// stores kept inside themselves. A stored record that cannot be read is set aside, never
// overwritten.
class RecordVault {
  public:
    static constexpr const char* kRecordKey = "gameData";
    // Backups kept besides the current record.
    static constexpr int kBackups = 3;
    // Plain preference that tells the lobby what happened at load, until it has told the
    // player: 1 = restored from a backup, 2 = nothing readable, a new game was started.
    static constexpr const char* kNoticeKey = "RECORD_RESTORED";
    // The store's save number of its record, and the backup folder's name.
    static constexpr const char* kSeqName = "record_seq";
    static constexpr const char* kFolderName = "backups";

    // The backup folder is the store's data directory's; a store in memory keeps its
    // backups inside itself, as older stores did.
    explicit RecordVault(EncryptedPreferences& prefs);
    // Waits for the saves still being written.
    ~RecordVault();
    RecordVault(const RecordVault&) = delete;
    RecordVault& operator=(const RecordVault&) = delete;

    bool HasRecord() const;

    // Writes `record` as the current record and as the newest backup. False when either
    // could not be written (LastSaveError says why); the store then still holds the
    // previous record, or the folder does, and the next save tries both again.
    //
    // With the store's writer thread (PreferenceStore::StartWriter) only the encoding is
    // done here: the text goes to the writer and Save returns true. Saves that pile up while
    // one is written are written as the newest of them. A write that fails is told by
    // TakeFailure; until it is on the disk, Load reads the record from the save in flight.
    bool Save(const GameData& record);
    // The same, from text already encrypted (a cloud copy). A text that does not decrypt
    // and read as a record is refused, and nothing changes.
    bool SaveStoredText(const std::string& stored_text);

    struct SaveError {
        enum class Cause { None, DiskFull, ReadOnly, IoError, Damaged, Other };
        Cause cause = Cause::None;
        std::string detail;  // the system's own words
    };
    const SaveError& LastSaveError() const { return save_error_; }
    // The first background write that failed since the last call (it is then also
    // LastSaveError); nothing while none did. Never waits.
    std::optional<SaveError> TakeFailure();
    // Waits until every save handed to the writer is on the disk, or failed.
    void WaitForSaves();
    // Saves handed to the writer in this run, and the newest of them on the disk (every one
    // before it is then on the disk too, or was replaced by a newer one).
    uint64_t SavesQueued() const { return saves_queued_; }
    uint64_t SavesWritten() const { return saves_written_.load(std::memory_order_acquire); }
    // The cause in words a player understands, e.g. "the disk is full".
    static std::string PlainWords(const SaveError& error);

    struct LoadResult {
        std::optional<GameData> record;  // nothing: no record at all (or none readable)
        bool recovered = false;          // the current record was unreadable or missing
        int backup_used = 0;             // 1 = newest backup, ... (0: none)
        std::string set_aside_as;        // the copy name the unreadable text was kept under
        std::string source;              // where the record came from, for the tools
        std::string refused_because;     // why the store's own record was not used
    };
    // Reads the newest readable record, recovering as described above. Recovery is written
    // to the store at once so the next start finds a readable record, unless `apply` is
    // false (a tool that only looks).
    LoadResult Load(bool apply = true);

    // Backups kept inside the store (older stores, stores in memory), oldest first.
    std::vector<std::string> BackupNames() const;

    // A kept copy of the record, as `save backups` lists it.
    struct KeptCopy {
        std::string name;           // the backup file's path, or the store's name for it
        int64_t saved_at_unix = 0;  // 0: not known
        std::string text;           // the stored (encrypted) text
    };
    // Every backup, newest first, the way a start-up would try them when the store's own
    // record is readable: the backup files, then those kept inside the store. The newest
    // file is usually the current record itself (every save writes one).
    std::vector<KeptCopy> KeptCopies() const;

    // The record in a stored text; nothing, with `why` set, when it does not decrypt or read.
    std::optional<GameData> Decode(const std::string& text, std::string* why) const;
    // The backup folder, when the store has a data directory.
    const BackupFolder* Folder() const { return folder_ ? &*folder_ : nullptr; }

    // Erases the backup files and then every entry of the store.
    bool DeleteAll();

  private:
    struct Candidate;
    bool Write(const std::string& stored_text);
    bool RotateInStore(const std::string& stored_text);
    bool WriteWithFolder(const std::string& stored_text, SaveError& error);
    void WriteInBackground(std::string stored_text);
    bool InFlight() const { return in_flight_.load(std::memory_order_acquire) > 0; }
    long long NextSeq();

    EncryptedPreferences& prefs_;
    std::optional<BackupFolder> folder_;
    // The text this process last read or wrote as the current record: the same text
    // saved again adds no backup, and comparing in memory spares a read of the entry.
    std::optional<std::string> current_text_;
    bool file_is_current_ = false;  // the newest backup file holds current_text_
    long long seq_ = -1;            // highest save number seen (-1: not looked yet)
    SaveError save_error_;

    // Saves handed to the writer thread. While any is in flight, the members above belong
    // to the writer; this thread keeps the newest text it handed over.
    std::optional<std::string> handed_text_;
    uint64_t saves_queued_ = 0;
    std::atomic<int> in_flight_{0};
    std::atomic<uint64_t> saves_written_{0};
    std::atomic<bool> failed_{false};
    std::mutex handover_;  // guards next_text_, next_number_ and failure_
    std::optional<std::string> next_text_;
    uint64_t next_number_ = 0;
    std::optional<SaveError> failure_;
};

}  // namespace dawnforge
