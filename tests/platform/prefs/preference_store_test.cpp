/*
 * Checks a key-value store kept in SQLite: typed reads, transactions, locking between openers, a
 * background writer thread, rebuilding from a damaged file and read-only looks. Most tests work in
 * a temporary directory of their own and prove what reached the disk by closing the store and
 * opening it again. Closing comes first because an open store holds a lock that refuses a second
 * writer. Failures are provoked by a faulting file layer, by damaging the file directly or by
 * ending a child process without a close.
 */
#include "platform/prefs/preference_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <future>

#include "support/fault_vfs.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

// Opens for writing and fails the calling test with the store's own message if that does not work.
// It does not stop the test, so the result can be null.
std::unique_ptr<PreferenceStore> Open(const test::TempDir& dir) {
    std::string error;
    auto store = PreferenceStore::Open(dir.path(), error);
    EXPECT_TRUE(store) << error;
    return store;
}

TEST(PreferenceStore, AbsentAndMismatchedKeysReadAsDefaults) {
    auto store = PreferenceStore::OpenInMemory();
    EXPECT_EQ(store->GetInt("never"), 0);
    // Default and stored zero look alike to the getters; HasKey is what tells them apart.
    EXPECT_EQ(store->GetFloat("never"), 0.0f);
    EXPECT_EQ(store->GetString("never"), "");
    EXPECT_FALSE(store->HasKey("never"));
    store->SetString("s", "text");
    EXPECT_EQ(store->GetInt("s"), 0);  // read as another kind
    // The key keeps one entry: after this write the text is gone and reading it as a string gives
    // the default.
    store->SetInt("s", 7);             // a write replaces kind and value
    EXPECT_EQ(store->GetInt("s"), 7);
    EXPECT_EQ(store->GetString("s"), "");
}

TEST(PreferenceStore, ValuesSurviveReopenAndDeleteAllClearsEverything) {
    test::TempDir dir;
    {
        auto store = Open(dir);
        store->SetInt("Language", 9);
        // The lowest int, a float with no exact binary form and a string with quotes, SQL and
        // Korean text must come back unchanged, which rules out splicing values into statements.
        store->SetInt("min", INT32_MIN);
        store->SetFloat("potion_float", 0.05f);
        store->SetString("NOTICE1", "이벤트 — 'quoted'; DROP TABLE prefs;--");
        store->SetCopy("backup.1", "text");
    }
    auto store = Open(dir);
    EXPECT_EQ(store->GetInt("Language"), 9);
    EXPECT_EQ(store->GetInt("min"), INT32_MIN);
    EXPECT_EQ(store->GetFloat("potion_float"), 0.05f);
    EXPECT_EQ(store->GetString("NOTICE1"), "이벤트 — 'quoted'; DROP TABLE prefs;--");
    // Three kinds of value but not the copy, which is listed apart by ListCopies.
    EXPECT_EQ(store->List().size(), 4u);
    store->DeleteKey("min");
    EXPECT_FALSE(store->HasKey("min"));
    EXPECT_TRUE(store->DeleteAll());
    EXPECT_TRUE(store->List().empty());
    EXPECT_TRUE(store->ListCopies().empty());
}

TEST(PreferenceStore, SecondOpenOfTheSameDirectoryIsRefused) {
    test::TempDir dir;
    auto first = Open(dir);
    std::string error;
    EXPECT_FALSE(PreferenceStore::Open(dir.path(), error));
    EXPECT_NE(error.find("in use by another dawnforge process"), std::string::npos) << error;
    // Dropping the first store releases the lock, so the directory can be opened again within the
    // same process.
    first.reset();
    EXPECT_TRUE(PreferenceStore::Open(dir.path(), error)) << error;
}

TEST(PreferenceStore, TransactionCommitsAllOrNothing) {
    auto store = PreferenceStore::OpenInMemory();
    {
        // Leaving the scope without Commit undoes the group, covering entries and copies alike.
        PreferenceStore::Transaction tx(*store);
        store->SetInt("a", 1);
        store->SetCopy("c", "x");
    }  // no commit: rolled back
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->GetCopy("c"));
    {
        PreferenceStore::Transaction tx(*store);
        store->SetInt("a", 1);
        {
            // A group inside a group: its Commit succeeds while the outer one stays open and goes
            // on to write and commit.
            PreferenceStore::Transaction inner(*store);
            store->SetString("b", "2");
            EXPECT_TRUE(inner.Commit());
        }
        // Reads b before the outer commit, so a copy sees the group's own writes. The refusal for
        // the int entry below returns false without spoiling the group.
        EXPECT_TRUE(store->CopyEntryTo("b", "copy-of-b"));
        EXPECT_FALSE(store->CopyEntryTo("a", "not-a-string"));
        EXPECT_TRUE(tx.Commit());
    }
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(store->GetCopy("copy-of-b")->text, "2");
}

TEST(PreferenceStore, UnwritableDirectoryIsAClearError) {
    std::string error;
    // On Linux nobody can create a directory in /proc, not even root, so this fails under any
    // user, which permission bits would not ensure.
    EXPECT_FALSE(PreferenceStore::Open("/proc/dawnforge-cannot-be-here", error));
    EXPECT_NE(error.find("/proc/dawnforge-cannot-be-here"), std::string::npos) << error;
}

TEST(PreferenceStore, TheFirstErrorOfAGroupIsTheOneKept) {
    test::TempDir dir;
    test::FaultVfs vfs;
    auto store = Open(dir);
    vfs.FailAfter(0, SQLITE_FULL);
    {
        PreferenceStore::Transaction tx(*store);
        // Either the write or the commit may be the one that meets the full disk, so the test
        // accepts a failure at whichever comes first.
        EXPECT_FALSE(store->SetString("big", std::string(20000, 'x')) && tx.Commit());
    }  // the rollback that follows has its own complaint; it must not replace the first
    EXPECT_NE(store->LastError().find("full"), std::string::npos) << store->LastError();
    EXPECT_EQ(store->LastErrorCode(), SQLITE_FULL);
    vfs.Heal();
    // A write that succeeds clears the remembered error, so LastError speaks of the latest trouble
    // and not of an old one.
    EXPECT_TRUE(store->SetInt("a", 1));
    EXPECT_EQ(store->LastError(), "");
    EXPECT_FALSE(store->HasKey("big"));
}

// With the writer thread, what is read is what was written, at once, while the disk gets
// the same in the same order: a group rolled back leaves neither, and closing the store
// waits for the last write.
TEST(PreferenceStore, AWriterThreadShowsEveryWriteAtOnceAndTheDiskGetsTheSame) {
    test::TempDir dir;
    std::vector<PreferenceStore::Entry> seen;
    {
        auto store = Open(dir);
        store->SetInt("kept", 5);
        store->SetString("gone", "x");
        ASSERT_TRUE(store->StartWriter());
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        // Blocks the writer thread inside a job, and all later writes queue up behind it. The
        // reads below can therefore be right only if they come from memory. A shared_future is
        // used because the lambda can hold a copy of it.
        store->Post([released] { released.wait(); });  // nothing reaches the disk meanwhile
        store->SetInt("a", 1);
        store->SetInt("a", 2);  // the later write wins in memory and on the disk
        store->SetFloat("f", 0.25f);
        store->DeleteKey("gone");
        {
            // The three changes cover the three things a rollback must restore in memory: an
            // overwritten value (kept back to 5), a key that did not exist (never gone again) and
            // a deleted key (a back to 2).
            PreferenceStore::Transaction tx(*store);
            store->SetInt("kept", 6);
            store->SetString("never", "y");
            store->DeleteKey("a");
        }  // no commit: memory goes back too
        {
            PreferenceStore::Transaction tx(*store);
            store->SetString("s", "text");
            EXPECT_TRUE(store->CopyEntryTo("s", "copy-of-s"));
            EXPECT_FALSE(store->CopyEntryTo("a", "not-a-string"));
            EXPECT_TRUE(tx.Commit());
        }
        EXPECT_EQ(store->GetInt("a"), 2);
        EXPECT_EQ(store->GetInt("kept"), 5);
        EXPECT_EQ(store->GetFloat("f"), 0.25f);
        EXPECT_EQ(store->GetString("s"), "text");
        EXPECT_EQ(store->GetInt("s"), 0);  // read as another kind
        EXPECT_FALSE(store->HasKey("gone"));
        EXPECT_FALSE(store->HasKey("never"));
        // Taken while the writer is still blocked, so this is the state in memory, to be compared
        // with what the disk holds after reopening.
        seen = store->List();
        release.set_value();
        // Must come after the release: this read waits for the writer, which would otherwise be
        // waiting for the test.
        EXPECT_EQ(store->GetCopy("copy-of-s")->text, "text");  // waits for the writer
        EXPECT_TRUE(store->Flush());
    }
    auto store = Open(dir);
    const auto stored = store->List();
    // Stops the test on a mismatch, since the loop indexes both lists with the same counter.
    ASSERT_EQ(stored.size(), seen.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(stored[i].key, seen[i].key);
        EXPECT_EQ(stored[i].kind, seen[i].kind) << seen[i].key;
        EXPECT_EQ(stored[i].value, seen[i].value) << seen[i].key;
    }
    EXPECT_EQ(seen.size(), 4u);  // a, f, kept, s
}

TEST(PreferenceStore, AWriterThreadTellsACommitThatFailedAtTheNextFlush) {
    test::TempDir dir;
    test::FaultVfs vfs;
    auto store = Open(dir);
    ASSERT_TRUE(store->StartWriter());
    vfs.FailAfter(0, SQLITE_FULL);
    // With a writer thread, true means the write was accepted into the queue, not that it is on
    // the disk.
    EXPECT_TRUE(store->SetString("big", std::string(20000, 'x')));  // queued
    // The first point at which the failed commit can be told, as Flush waits for the queue to be
    // worked off.
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(store->LastErrorCode(), SQLITE_FULL) << store->LastError();
    vfs.Heal();
    store->SetInt("a", 1);
    // The failure was handed over by the earlier Flush and is not reported again for later writes
    // that went well.
    EXPECT_TRUE(store->Flush()) << "told once";
    // Closes the store before the next line opens the directory anew; with the lock still held
    // that would be refused.
    store.reset();
    EXPECT_EQ(Open(dir)->GetInt("a"), 1);
}

// Fills a store with one entry of each kind, a record copy and a save number.
void Fill(const test::TempDir& dir) {
    auto store = Open(dir);
    store->SetInt("Language", 9);
    store->SetFloat("potion_float", 0.05f);
    store->SetString("NOTICE1", "이벤트");
    store->SetCopy("backup.000000000001", "text");
    store->SetMeta("record_seq", 12);
}

// Either halves the file, which loses whole pages at its end, or overwrites its first 100 bytes,
// the length of SQLite's file header, leaving the table pages intact.
void Damage(const std::filesystem::path& db, bool header) {
    if (!header) {
        std::filesystem::resize_file(db, std::filesystem::file_size(db) / 2);
        return;
    }
    // Opened for reading and writing together, because writing alone would truncate the file and
    // leave nothing to recover.
    std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
    f.write(std::string(100, '\xA5').data(), 100);
}

TEST(PreferenceStore, ADamagedFileIsMovedAsideWithItsLogAndEveryReadableEntryCarriedOver) {
    // Cut to half, this small store loses the pages of its two later tables.
    for (const bool header : {false, true}) {
        SCOPED_TRACE(header ? "header overwritten" : "cut to half");
        test::TempDir dir;
        Fill(dir);
        const auto db = dir.path() / PreferenceStore::kFileName;
        Damage(db, header);
        // A log left beside the new database could be taken for its own, so it has to move away
        // together with the file it belongs to.
        std::ofstream(db.string() + "-wal") << "a log that belongs to the damaged file";
        // Reads the damaged bytes before the store is opened, as the reference for the comparison
        // with the file moved aside.
        const auto damaged = [&] {
            std::ifstream in(db, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();

        auto store = Open(dir);
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->Rebuilt());
        const auto& report = *store->Rebuilt();
        EXPECT_FALSE(report.reason.empty());
        EXPECT_EQ(report.entries_kept, 3);
        // With just the header gone the copy's page can still be read; in the halved file it is
        // lost, though all three entries survive.
        EXPECT_EQ(report.copies_kept, header ? 1 : 0);
        EXPECT_EQ(store->GetInt("Language"), 9);
        EXPECT_EQ(store->GetFloat("potion_float"), 0.05f);
        EXPECT_EQ(store->GetString("NOTICE1"), "이벤트");
        if (header) {
            EXPECT_EQ(store->GetCopy("backup.000000000001")->text, "text");
            EXPECT_EQ(store->GetMeta("record_seq"), 12);
        }
        // Moved aside as one set, byte for byte, never deleted.
        const auto aside = dir.path() / report.moved_to;
        std::ifstream in(aside, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
        EXPECT_TRUE(std::filesystem::exists(aside.string() + "-wal"));
        EXPECT_TRUE(store->SetInt("after", 1));
        store.reset();
        // The second opening finds nothing to repair, so the rebuild was written to disk and is
        // not repeated at each start.
        EXPECT_FALSE(Open(dir)->Rebuilt()) << "the new store is sound";
    }
}

TEST(PreferenceStore, ReadOnlyOpeningWritesNothingAndSharesTheLockOnlyWithReaders) {
    test::TempDir dir;
    std::string error;
    const auto absent = dir.path() / "never-played";
    auto empty = PreferenceStore::Open(absent, error, PreferenceStore::Mode::ReadOnly);
    ASSERT_TRUE(empty) << error;
    EXPECT_TRUE(empty->List().empty());
    EXPECT_FALSE(std::filesystem::exists(absent)) << "a look creates nothing";

    Fill(dir);
    // This reader holds a shared lock until it is reset: another reader gets in, while opening for
    // writing is refused.
    auto reader = PreferenceStore::Open(dir.path(), error, PreferenceStore::Mode::ReadOnly);
    ASSERT_TRUE(reader) << error;
    EXPECT_TRUE(reader->IsReadOnly());
    EXPECT_EQ(reader->GetInt("Language"), 9);
    EXPECT_FALSE(reader->SetInt("Language", 1));
    EXPECT_TRUE(PreferenceStore::Open(dir.path(), error, PreferenceStore::Mode::ReadOnly));
    EXPECT_FALSE(PreferenceStore::Open(dir.path(), error)) << "the game waits for the look";
    reader.reset();
    auto game = Open(dir);
    EXPECT_EQ(game->GetInt("Language"), 9);
    // A look while the game runs reads a copy: what the game committed, nothing written.
    ASSERT_TRUE(game->SetInt("Language", 4));
    auto look = PreferenceStore::Open(dir.path(), error, PreferenceStore::Mode::ReadOnly);
    ASSERT_TRUE(look) << error;
    EXPECT_TRUE(look->IsReadOnly());
    EXPECT_EQ(look->GetInt("Language"), 4);
    EXPECT_FALSE(look->SetInt("Language", 1));
    EXPECT_EQ(game->GetInt("Language"), 4);
    EXPECT_FALSE(PreferenceStore::Open(dir.path(), error)) << "a second game is refused";
}

TEST(PreferenceStore, ADamagedFileOnlyLookedAtStaysWhereItIs) {
    test::TempDir dir;
    Fill(dir);
    Damage(dir.path() / PreferenceStore::kFileName, true);
    std::string error;
    auto reader = PreferenceStore::Open(dir.path(), error, PreferenceStore::Mode::ReadOnly);
    ASSERT_TRUE(reader) << error;
    ASSERT_TRUE(reader->Rebuilt());
    // An empty name says that nothing was moved, although the entries were recovered for this
    // reader.
    EXPECT_EQ(reader->Rebuilt()->moved_to, "");
    EXPECT_EQ(reader->GetInt("Language"), 9);
    EXPECT_FALSE(reader->SetInt("Language", 1));
    reader.reset();
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        names.push_back(e.path().filename().string());
    }
    // Directory iteration has no set order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    // The list is exact: a file moved aside, a rebuilt store or a log left behind by the look
    // would show up here.
    EXPECT_EQ(names, (std::vector<std::string>{"dawnforge.lock", "prefs.sqlite"}));
}

TEST(PreferenceStore, AnOlderStoreStillOpensOnAFullDisk) {
    test::TempDir dir;
    {
        // Uses SQLite directly, because the store itself would create its current set of tables.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir.path() / PreferenceStore::kFileName).c_str(), &db), SQLITE_OK);
        // The tables as an older version made them: no save number table yet.
        ASSERT_EQ(sqlite3_exec(db,
                               "PRAGMA journal_mode=WAL;"
                               "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER "
                               "NOT NULL, value NOT NULL) WITHOUT ROWID;"
                               "CREATE TABLE record_copies (name TEXT PRIMARY KEY NOT NULL, text "
                               "TEXT NOT NULL, saved_at INTEGER NOT NULL) WITHOUT ROWID;"
                               "INSERT INTO prefs VALUES('Language', 1, 9);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    test::FaultVfs vfs;
    // Set before the opening, so that adding the missing table is what runs into the full disk.
    // The store must open all the same and still serve the old entries.
    vfs.FailAfter(0, SQLITE_FULL);
    auto store = Open(dir);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("Language"), 9);
    EXPECT_TRUE(store->SetMeta("record_seq", 3));  // kept in memory for this run
    EXPECT_EQ(store->GetMeta("record_seq"), 3);
}

TEST(PreferenceStore, ALookSeesWhatACrashLeftInTheLog) {
    test::TempDir dir;
    Fill(dir);
    // No store is open in the parent at this point, so the child inherits neither a database
    // connection nor the lock.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        auto store = Open(dir);
        store->SetInt("Language", 4);
        // Skips destructors. A clean close of the last connection would have moved the log into
        // the database and removed it, leaving nothing to test.
        _exit(0);  // no close: the commit stays in the log
    }
    int status = 0;
    // Waits until the child has ended, so its commit is in the log and its lock is gone.
    waitpid(pid, &status, 0);
    const auto wal = dir.path() / (std::string(PreferenceStore::kFileName) + "-wal");
    // Makes sure the crash really left something in the log; otherwise the checks below would pass
    // without testing it.
    ASSERT_GT(std::filesystem::file_size(wal), 0u);
    const auto size = std::filesystem::file_size(wal);
    std::string error;
    auto reader = PreferenceStore::Open(dir.path(), error, PreferenceStore::Mode::ReadOnly);
    ASSERT_TRUE(reader) << error;
    EXPECT_FALSE(reader->Rebuilt());
    // The database file alone may still say 9; the 4 comes from the log, which the reader must
    // take into account without folding it in.
    EXPECT_EQ(reader->GetInt("Language"), 4);
    EXPECT_EQ(reader->GetMeta("record_seq"), 12);
    EXPECT_FALSE(reader->SetInt("Language", 1));
    EXPECT_EQ(std::filesystem::file_size(wal), size) << "the log is left as it was";
}

}  // namespace
}  // namespace dawnforge
