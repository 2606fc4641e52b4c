/*
 * Stores the encrypted save record together with older copies of it, and finds the newest one that
 * still reads when the stored one is lost or damaged. If the store has a directory, each save goes
 * both to the store and to a numbered file in a backup folder; otherwise the old text is rotated
 * into copies inside the store. When the store has a writer, saves are queued and only the newest
 * waiting text is written, with failures left for TakeFailure. Load tries the candidates from
 * newest to oldest and writes a recovered one back. The sequence number shared by store and files
 * tells which is newer, so both must be written with the same one.
 */
#include "persistence/record_vault.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/log/log.h"

namespace dawnforge {

namespace {

constexpr std::string_view kBackupPrefix = "backup.";
// Differs from the backup prefix, so a text set aside is neither tried as a backup nor rotated
// out.
constexpr std::string_view kAsidePrefix = "unreadable.";
constexpr std::string_view kFilePrefix = "record.";

// Backups sort by name, so the sequence number is zero-padded.
std::string BackupName(long long seq) {
    char buf[32];
    // Number 7 becomes "backup.000000000007". Without the zeros, "backup.10" would sort before
    // "backup.9" and the wrong copy would count as the oldest.
    std::snprintf(buf, sizeof buf, "backup.%012lld", seq);
    return buf;
}

long long BackupSeq(const std::string& name) {
    // The name must start with the backup prefix and go on with digits; std::stoll throws when
    // there are none.
    return std::stoll(name.substr(kBackupPrefix.size()));
}

std::string FileName(long long seq) {
    char buf[32];
    // The 12 digits are also what List checks for, so the two have to change together.
    std::snprintf(buf, sizeof buf, "record.%012lld", seq);
    return buf;
}

// Creating or renaming a file changes its directory, and that change survives a power loss only
// once the directory itself is synced.
bool SyncDirectory(const std::filesystem::path& dir, int& err) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    // Taken before the close, which may set errno itself.
    if (!ok) err = errno;
    ::close(fd);
    return ok;
}

RecordVault::SaveError FromErrno(int err) {
    using Cause = RecordVault::SaveError::Cause;
    Cause cause = Cause::Other;
    // A used-up quota and a file over the size limit are reported as a full disk too. Codes not
    // listed here stay Other and are told through the detail text.
    if (err == ENOSPC || err == EDQUOT || err == EFBIG) cause = Cause::DiskFull;
    if (err == EROFS || err == EACCES || err == EPERM) cause = Cause::ReadOnly;
    if (err == EIO) cause = Cause::IoError;
    return {cause, "backup folder: " + std::string(std::strerror(err))};
}

// Reads the store's latest error, so it has to be called before another store operation can
// replace it.
RecordVault::SaveError FromStore(const PreferenceStore& store) {
    using Cause = RecordVault::SaveError::Cause;
    Cause cause = Cause::Other;
    switch (store.LastErrorCode()) {
        case SQLITE_FULL:
            cause = Cause::DiskFull;
            break;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            cause = Cause::ReadOnly;
            break;
        case SQLITE_IOERR:
            cause = Cause::IoError;
            break;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            cause = Cause::Damaged;
            break;
        default:
            break;
    }
    return {cause, store.LastError().empty() ? "the store did not commit" : store.LastError()};
}

int64_t NowUnix() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// ---- the backup folder

std::vector<BackupFolder::File> BackupFolder::List() const {
    // Returns the files newest first, an order that Prune, NextSeq and Load depend on. A folder
    // that does not exist gives an empty list.
    std::vector<File> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
        const std::string name = entry.path().filename().string();
        // Accepts "record.000000000042" but not its temporary form, which starts with a dot. The
        // length and digit checks also keep std::stoll below from throwing.
        if (!name.starts_with(kFilePrefix) || name.size() != kFilePrefix.size() + 12) continue;
        const std::string digits = name.substr(kFilePrefix.size());
        if (!std::all_of(digits.begin(), digits.end(),
                         [](char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        out.push_back({std::stoll(digits), entry.path()});
    }
    std::sort(out.begin(), out.end(), [](const File& a, const File& b) { return a.seq > b.seq; });
    return out;
}

// Nothing is returned when the file cannot be opened or read, which is different from an empty
// text.
std::optional<std::string> BackupFolder::Read(const File& file) const {
    std::ifstream in(file.path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

// Writes to a temporary name, syncs, then renames, so a file under its final name holds a whole
// text. On false, err says why.
bool BackupFolder::Write(long long seq, std::string_view text, int& err) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir_, ec)) {
        std::filesystem::create_directories(dir_, ec);
        if (ec) {
            err = ec.value();
            return false;
        }
        // The new folder is an entry in its parent, which therefore needs a sync of its own.
        if (wait_for_disk_ && !SyncDirectory(dir_.parent_path(), err)) return false;
    }
    const auto final_path = dir_ / FileName(seq);
    const auto temp_path = dir_ / ("." + FileName(seq) + ".tmp");
    // Readable and writable by the owner only. Truncating clears what a killed run may have left
    // under the same name.
    int fd = ::open(temp_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        err = errno;
        return false;
    }
    const char* p = text.data();
    size_t left = text.size();
    bool ok = true;
    while (ok && left > 0) {
        // A write may take only part of the text: if 4096 of 5000 bytes are taken, the next round
        // writes the remaining 904. An interrupted call is simply repeated.
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so it is reported as an I/O error instead of
            // looping forever.
            err = n < 0 ? errno : EIO;
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The contents must reach the disk before the rename, or a power loss could leave the final
    // name on an empty file.
    if (ok && wait_for_disk_ && ::fsync(fd) != 0) {
        err = errno;
        ok = false;
    }
    // The descriptor is closed in every case, but an earlier error is not overwritten.
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (ok && ::rename(temp_path.c_str(), final_path.c_str()) != 0) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp_path.c_str());
        return false;
    }
    // Makes the rename itself last. If only this step fails, false is returned although the file
    // is already in place.
    return !wait_for_disk_ || SyncDirectory(dir_, err);
}

// With keep at 3 and files 9, 8, 7, 6 and 5, the last two go. Removal errors are ignored, since a
// later prune tries again. Must not run during a Write to the same folder, because it would remove
// that write's temporary file.
void BackupFolder::Prune(size_t keep) {
    auto files = List();
    std::error_code ec;
    for (size_t i = keep; i < files.size(); ++i) std::filesystem::remove(files[i].path, ec);
    // Half-written files of a run that was killed while writing one.
    for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".record.") && name.ends_with(".tmp")) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

// Stops at the first file that cannot be removed, so some may already be gone when it returns
// false.
bool BackupFolder::RemoveAll(int& err) {
    std::error_code ec;
    for (const auto& f : List()) {
        std::filesystem::remove(f.path, ec);
        if (ec) {
            err = ec.value();
            return false;
        }
    }
    return true;
}

// ---- the vault

RecordVault::RecordVault(EncryptedPreferences& prefs) : prefs_(prefs) {
    const auto& dir = prefs_.Store().Directory();
    // A store without a directory gets no folder; Write then keeps the history inside the store.
    if (!dir.empty()) folder_.emplace(dir / kFolderName, prefs_.Store().waitsForDisk());
}

std::string RecordVault::PlainWords(const SaveError& error) {
    switch (error.cause) {
        case SaveError::Cause::DiskFull:
            return "the disk is full";
        case SaveError::Cause::ReadOnly:
            return "the save folder cannot be written to";
        case SaveError::Cause::IoError:
            return "the disk reported a read or write error";
        case SaveError::Cause::Damaged:
            return "the save file is damaged";
        case SaveError::Cause::None:
            return "";
        case SaveError::Cause::Other:
            break;
    }
    return error.detail;
}

// Says that something is stored, not that it can be read; only Load finds that out.
bool RecordVault::HasRecord() const {
    if (prefs_.HasKey(kRecordKey)) return true;
    return folder_ && !folder_->List().empty();
}

std::vector<std::string> RecordVault::BackupNames() const {
    std::vector<std::string> out;
    for (auto& n : prefs_.Store().ListCopyNames()) {
        if (n.starts_with(kBackupPrefix)) out.push_back(n);
    }
    return out;  // oldest first
}

std::vector<RecordVault::KeptCopy> RecordVault::KeptCopies() const {
    // A queued save may still be adding or pruning files. The cast is needed because waiting is
    // not a const operation.
    const_cast<RecordVault*>(this)->WaitForSaves();
    std::vector<KeptCopy> out;
    if (folder_) {
        for (const auto& f : folder_->List()) {
            auto text = folder_->Read(f);
            if (!text) continue;
            std::error_code ec;
            const auto written = std::filesystem::last_write_time(f.path, ec);
            // A time that cannot be read is given as 0, and the copy is still listed.
            const int64_t at = ec ? 0
                                  : std::chrono::duration_cast<std::chrono::seconds>(
                                        std::chrono::file_clock::to_sys(written).time_since_epoch())
                                        .count();
            out.push_back({f.path.string(), at, std::move(*text)});
        }
    }
    const auto names = BackupNames();
    // Counts down through an unsigned index: three names give 2, 1, 0, and an empty list gives no
    // round at all.
    for (size_t i = names.size(); i-- > 0;) {
        if (auto copy = prefs_.Store().GetCopy(names[i])) {
            out.push_back({names[i], copy->saved_at_unix, std::move(copy->text)});
        }
    }
    return out;
}

// Decrypts, then parses. Nothing is returned if either step fails, and why, when given, says which
// one.
std::optional<GameData> RecordVault::Decode(const std::string& text, std::string* why) const {
    auto json = prefs_.Decrypt(text);
    if (!json) {
        if (why != nullptr) *why = "it does not decrypt with this store passphrase";
        return std::nullopt;
    }
    GameData record;
    if (!FromJsonText(*json, record, why)) return std::nullopt;
    return record;
}

// Copies the old text, drops surplus copies and stores the new text in one transaction, so a
// failed save does not cost a backup.
bool RecordVault::RotateInStore(const std::string& stored_text) {
    PreferenceStore& store = prefs_.Store();
    const std::string entry = EncryptedPreferences::EntryName(kRecordKey);
    PreferenceStore::Transaction tx(store);
    if (!tx.ok()) return false;
    if (store.KindOf(entry) == PreferenceStore::Kind::String) {
        auto backups = BackupNames();
        // Saving the same text again adds no history; it would only push older copies out.
        if (!current_text_) current_text_ = store.GetString(entry);
        if (*current_text_ != stored_text) {
            // The names are oldest first, so the last one carries the highest number: after
            // "backup.000000000004" comes 5.
            long long next = backups.empty() ? 1 : BackupSeq(backups.back()) + 1;
            if (!store.CopyEntryTo(entry, BackupName(next))) return false;
            backups.push_back(BackupName(next));
        }
        // Deletes from the oldest end. If kBackups were 3, five names would lose the first two.
        // Written as a sum because size minus kBackups would wrap around when there are fewer
        // copies.
        for (size_t i = 0; i + kBackups < backups.size(); ++i) {
            if (!store.DeleteCopy(backups[i])) return false;
        }
    }
    // Forgotten before the write, so that after a failure the next save reads the entry again
    // instead of relying on a guess.
    current_text_.reset();
    if (!store.SetString(entry, stored_text) || !tx.Commit()) return false;
    current_text_ = stored_text;
    return true;
}

long long RecordVault::NextSeq() {
    // A negative number means not known yet. Counting goes on from the higher of the store and the
    // newest file: with 7 in the store and a file 9, the next is 10. A number used by a failed
    // save is not used again.
    if (seq_ < 0) {
        seq_ = prefs_.Store().GetMeta(kSeqName).value_or(0);
        if (folder_) {
            auto files = folder_->List();
            if (!files.empty()) seq_ = std::max(seq_, files.front().seq);
        }
    }
    return ++seq_;
}

bool RecordVault::WriteWithFolder(const std::string& stored_text, SaveError& error) {
    // Skipped only when both places already hold this text. After a failed file write the same
    // text is written again.
    if (current_text_ && *current_text_ == stored_text && file_is_current_) return true;
    PreferenceStore& store = prefs_.Store();
    const long long seq = NextSeq();
    const std::string entry = EncryptedPreferences::EntryName(kRecordKey);

    // The file is written beside the store's commit: each waits for its own disk, and a
    // save waited for both in turn. It goes even when the store fails: a store that can no
    // longer take a write must not take the progress down with it. The next start reads the
    // newest of both.
    int err = 0;
    // filed and err are set by the writer thread, so they may be read only after the join.
    bool filed = false;
    auto write_file = [&] {
        filed = folder_->Write(seq, stored_text, err);
        // One more than kBackups, because the newest file is the current record itself and not an
        // older copy.
        if (filed) folder_->Prune(kBackups + 1);
    };
    std::thread file_writer;
    try {
        file_writer = std::thread(write_file);
    } catch (const std::system_error&) {
        write_file();  // no thread to be had: one after the other
    }

    bool stored = false;
    {
        PreferenceStore::Transaction tx(store);
        // The text and its number are committed together. Load compares that number with the file
        // numbers to see whether the store missed a save.
        stored = tx.ok() && store.SetString(entry, stored_text) && store.SetMeta(kSeqName, seq) &&
                 tx.Commit();
    }
    // No checkpoint of its own: it would be a second wait on the disk in every save. The
    // store's automatic one moves the log into the file every few saves, which keeps the
    // log to a few saves' size.
    if (file_writer.joinable()) file_writer.join();

    if (!stored) error = FromStore(store);
    current_text_.reset();
    if (stored) current_text_ = stored_text;
    file_is_current_ = filed;
    // When both fail, the store's error is the one reported.
    if (!filed && stored) error = FromErrno(err);
    return stored && filed;
}

// Hands over the text and returns. The waiting slot holds one text, so newer saves replace older
// ones: if saves 5, 6 and 7 are queued before the first job runs, that job writes 7 and the other
// two find nothing to do.
void RecordVault::WriteInBackground(std::string stored_text) {
    handed_text_ = stored_text;
    const uint64_t number = ++saves_queued_;
    {
        std::lock_guard lock(handover_);
        next_text_ = std::move(stored_text);
        next_number_ = number;
    }
    // Raised before the job is posted, so the save counts as in flight from the start and the job
    // cannot lower the count first.
    in_flight_.fetch_add(1, std::memory_order_acq_rel);
    prefs_.Store().Post([this] {
        std::optional<std::string> text;
        uint64_t newest = 0;
        {
            std::lock_guard lock(handover_);
            text = std::exchange(next_text_, std::nullopt);
            newest = next_number_;
        }
        // Nothing left: an earlier job already wrote this save, with the ones before it.
        if (text) {
            SaveError error;
            if (WriteWithFolder(*text, error)) {
                // Records the number taken along with the text, which also covers the earlier
                // saves it replaced.
                saves_written_.store(newest, std::memory_order_release);
            } else {
                if (error.cause == SaveError::Cause::None) error = FromStore(prefs_.Store());
                LogError("the game could not be saved: " + error.detail);
                std::lock_guard lock(handover_);
                // The first failure is kept until TakeFailure collects it; later ones are only
                // logged.
                if (!failure_) failure_ = std::move(error);
                failed_.store(true, std::memory_order_release);
            }
        }
        // Lowered last, so whoever sees no save in flight also sees the written number or the
        // failure.
        in_flight_.fetch_sub(1, std::memory_order_acq_rel);
    });
}

RecordVault::~RecordVault() {
    // The queued jobs use this object, so it must outlive them.
    WaitForSaves();
}

void RecordVault::WaitForSaves() {
    if (InFlight()) prefs_.Store().Flush();
}

std::optional<RecordVault::SaveError> RecordVault::TakeFailure() {
    // The atomic flag spares the lock in the usual case, as the game asks every frame.
    if (!failed_.load(std::memory_order_acquire)) return std::nullopt;
    std::lock_guard lock(handover_);
    // Cleared under the lock that the job holds when it sets the flag, so a failure arriving just
    // afterwards raises it again.
    failed_.store(false, std::memory_order_relaxed);
    auto failure = std::exchange(failure_, std::nullopt);
    if (failure) save_error_ = *failure;
    return failure;
}

bool RecordVault::Save(const GameData& record) {
    return Write(prefs_.StoredTextOf(kRecordKey, record));
}

bool RecordVault::SaveStoredText(const std::string& stored_text) {
    // A text from outside (a cloud copy) that does not read would only push good backups
    // out; it is refused and the stored record stays.
    std::string why;
    if (!Decode(stored_text, &why)) {
        save_error_ = {SaveError::Cause::Other, "the record text cannot be read: " + why};
        LogError(save_error_.detail);
        return false;
    }
    return Write(stored_text);
}

bool RecordVault::Write(const std::string& stored_text) {
    if (folder_ && prefs_.Store().HasWriter()) {
        // Returns true before anything is written. A later failure comes through TakeFailure, and
        // save_error_ is not touched here.
        WriteInBackground(stored_text);
        return true;
    }
    save_error_ = {};
    const bool ok =
        folder_ ? WriteWithFolder(stored_text, save_error_) : RotateInStore(stored_text);
    // RotateInStore does not fill in an error, so a cause still at None after a failure means the
    // store has to be asked.
    if (!ok && save_error_.cause == SaveError::Cause::None) save_error_ = FromStore(prefs_.Store());
    return ok;
}

bool RecordVault::DeleteAll() {
    // A save still being written would bring a backup file back after the erase.
    WaitForSaves();
    // Files first: a crash in between leaves the store's record, never an erased store
    // that a backup file would fill again.
    if (folder_) {
        int err = 0;
        if (!folder_->RemoveAll(err)) {
            LogError("cannot remove the record's backups: " + std::string(std::strerror(err)));
            return false;
        }
    }
    // What was remembered about the erased record has to go: an equal text could otherwise be
    // taken as already stored and skipped, and Load would return the handed-over record from
    // memory.
    current_text_.reset();
    handed_text_.reset();
    file_is_current_ = false;
    seq_ = -1;
    return prefs_.DeleteAll();
}

// One place a record may be read from. A copy inside the store has no file number, so it carries
// the store's.
struct RecordVault::Candidate {
    enum class Where { Store, File, StoreCopy } where;
    long long seq = 0;
    std::string name;  // file path or copy name
};

// First picks the newest text that decodes, then, if apply is set, repairs the store to match.
// With apply off the store is left as it is and the result only tells what was found.
RecordVault::LoadResult RecordVault::Load(bool apply) {
    LoadResult result;
    // The last save handed to the writer, still in flight or on the disk, is the newest
    // record there is (selling, breaking and settling reload right after saving): read from
    // memory, as waiting for the writer would hold the frame.
    if (handed_text_ && (InFlight() || SavesWritten() == saves_queued_)) {
        if ((result.record = Decode(*handed_text_, nullptr))) {
            result.source = InFlight() ? "the save being written" : "the store";
            return result;
        }
    }
    handed_text_.reset();
    PreferenceStore& store = prefs_.Store();
    const std::string entry = EncryptedPreferences::EntryName(kRecordKey);
    const bool has_entry = store.KindOf(entry) == PreferenceStore::Kind::String;
    const long long store_seq = store.GetMeta(kSeqName).value_or(0);
    const bool rebuilt = store.Rebuilt().has_value();

    // Newest first: files newer than the store (it lost a commit), the store's record,
    // files as old or older, then the copies kept inside the store.
    std::vector<Candidate> order;
    std::vector<BackupFolder::File> files =
        folder_ ? folder_->List() : std::vector<BackupFolder::File>{};
    for (const auto& f : files) {
        // With the store at 7 and files 8, 7 and 6, the order becomes file 8, the store, file 7,
        // file 6.
        if (f.seq > store_seq) order.push_back({Candidate::Where::File, f.seq, f.path.string()});
    }
    if (has_entry) order.push_back({Candidate::Where::Store, store_seq, entry});
    for (const auto& f : files) {
        if (f.seq <= store_seq) order.push_back({Candidate::Where::File, f.seq, f.path.string()});
    }
    auto copies = BackupNames();
    for (size_t i = copies.size(); i-- > 0;) {
        order.push_back({Candidate::Where::StoreCopy, store_seq, copies[i]});
    }
    // Nothing stored at all is an ordinary first start. A rebuilt store goes on even when empty,
    // so that the player can be told.
    if (order.empty() && !rebuilt) return result;

    std::string current;
    if (has_entry) current = store.GetString(entry);
    std::optional<GameData> current_record;
    // Decoded even when a newer file may win, because an unreadable entry has to be set aside in
    // either case.
    if (has_entry) current_record = Decode(current, &result.refused_because);

    const Candidate* chosen = nullptr;
    std::string chosen_text;
    int backups_seen = 0;
    for (const Candidate& c : order) {
        if (c.where == Candidate::Where::Store) {
            if (current_record) {
                // Moving out of the optional leaves it engaged, so the later tests on
                // current_record still say that the store's record was readable.
                result.record = std::move(current_record);
                chosen = &c;
                chosen_text = current;
                break;
            }
            continue;
        }
        // Counts failed tries too: if the first backup is damaged and the second reads,
        // backup_used is 2.
        ++backups_seen;
        std::optional<std::string> text;
        if (c.where == Candidate::Where::File) {
            text = folder_->Read({c.seq, c.name});
        } else if (auto copy = store.GetCopy(c.name)) {
            text = copy->text;
        }
        if (!text) continue;
        std::string why;
        if (auto record = Decode(*text, &why)) {
            result.record = std::move(record);
            result.backup_used = backups_seen;
            chosen = &c;
            chosen_text = std::move(*text);
            break;
        }
        LogWarn("the record backup " + c.name + " cannot be read: " + why);
    }

    const bool from_store = chosen != nullptr && chosen->where == Candidate::Where::Store;
    if (chosen != nullptr) {
        result.source = from_store ? "the store"
                                   : (chosen->where == Candidate::Where::File
                                          ? "the backup file " + chosen->name
                                          : "the store's backup " + chosen->name);
    }
    // The store's record was unreadable or missing, or the store had to be rebuilt.
    result.recovered = !from_store && (has_entry ? !current_record.has_value() : true);
    // A rebuilt store counts as recovered even if its own record still reads.
    if (rebuilt) result.recovered = true;
    // A store that only lost its newest commit while a backup file kept it: nothing for
    // the player to hear, the newer save just comes back.
    const bool tell = result.recovered;
    const bool unreadable = has_entry && !current_record;
    if (!unreadable) result.refused_because.clear();

    if (from_store) {
        current_text_ = current;
        seq_ = -1;
    }
    std::string aside;
    if (unreadable) {
        aside = std::string(kAsidePrefix) + std::to_string(NowUnix());
        // Two texts set aside within one second would share a name, so the second gets "-2", the
        // next "-3".
        for (int n = 2; store.GetCopy(aside); ++n) {
            aside = std::string(kAsidePrefix) + std::to_string(NowUnix()) + "-" + std::to_string(n);
        }
        result.set_aside_as = aside;
    }
    // A sound store needs no repair, and without apply none is made.
    if (!apply || (from_store && !tell)) return result;

    PreferenceStore::Transaction tx(store);
    bool ok = tx.ok();
    // Comes before the entry is overwritten or deleted below, and in the same transaction, so the
    // unreadable text is not lost.
    if (ok && unreadable) ok = store.SetCopy(aside, current);
    // The higher number is stored: file 9 over a store at 7 gives 9, so the next start no longer
    // sees the store as behind, while file 6 leaves it at 7.
    if (ok && chosen != nullptr && !from_store) {
        ok = store.SetString(entry, chosen_text) &&
             store.SetMeta(kSeqName, std::max(store_seq, chosen->seq));
    }
    // With no readable text the entry is removed, so the next start does not stumble over it
    // again.
    if (ok && chosen == nullptr && has_entry) ok = store.DeleteKey(entry);
    // 1 says that a record was brought back, 2 that none could be. It is committed with the
    // repair, so the notice outlasts this run.
    if (ok && tell) ok = store.SetInt(kNoticeKey, result.record ? 1 : 2);
    if (!ok || !tx.Commit()) {
        LogError("the save record could not be read, and setting it aside failed: " +
                 store.LastError());
        // Nothing was changed on disk; run on what could be read, save nothing over it.
        return result;
    }
    // Moves the repair from the log into the store's file now instead of waiting for the automatic
    // checkpoint.
    store.Checkpoint();
    current_text_.reset();
    if (chosen != nullptr) current_text_ = chosen_text;
    // Makes the next save write a backup file even if its text equals the restored one.
    file_is_current_ = false;
    seq_ = -1;
    if (!tell) {
        LogWarn("the store had lost its newest save; it was brought back from " + result.source);
    } else if (from_store) {
        LogWarn("the store was rebuilt and its own record could still be read");
    } else if (result.record) {
        LogWarn("the save record could not be read" +
                (unreadable ? "; it was kept as '" + aside + "'" : std::string()) +
                " and the newest readable backup (" + result.source + ") was restored");
    } else {
        LogWarn("the save record could not be read and no backup could" +
                (unreadable ? "; it was kept as '" + aside + "'" : std::string()) +
                " and a new game will start");
    }
    return result;
}

}  // namespace dawnforge
