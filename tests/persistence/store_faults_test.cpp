// Faults made on purpose: writes that fail part-way (full disk, failing disk), files
// damaged at chosen places, a backup folder that cannot be written. In every case the
// newest record that was reported saved must be the one loaded next time, or a newer one.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <random>

#include "persistence/record_service.h"
#include "support/fault_vfs.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace dawnforge {
namespace {

namespace fs = std::filesystem;
using Cause = RecordVault::SaveError::Cause;

// One run of the game on a data directory: the store, with its writer thread as the game
// has it, and the data manager, with the save failures the player was told about.
struct Play {
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<RecordService> manager;
    std::vector<RecordVault::SaveError> told;

    explicit Play(const fs::path& dir, const std::string& scene = "0_Logo") {
        std::string error;
        store = PreferenceStore::Open(dir, error);
        if (!store) {
            ADD_FAILURE() << error;
            return;
        }
        EXPECT_TRUE(store->StartWriter());
        RecordServiceContext ctx;
        ctx.store = store.get();
        ctx.passphrase = "KOVRADUNET";
        ctx.on_save_failed = [this](const RecordVault::SaveError& e) { told.push_back(e); };
        manager = std::make_unique<RecordService>(std::move(ctx));
        manager->Awake();
        manager->StartUp(scene);
    }
    GameData& data() { return manager->gameData; }
    // A save, once on the disk (the writer's own thread writes it).
    bool SaveGold(int gold) {
        data().gold = gold;
        return manager->SaveData() && manager->FinishSaves();
    }
};

// Every array full, so a save is as large as a real one gets.
void Fill(GameData& d) {
    std::fill(d.KILL_MONSTER.begin(), d.KILL_MONSTER.end(), 1.25);
    std::fill(d.Wp_Break_Soul.begin(), d.Wp_Break_Soul.end(), 2.5);
    std::fill(d.MONSTER_COLLECTION_LV.begin(), d.MONSTER_COLLECTION_LV.end(), 77);
}

int LoadedGold(const fs::path& dir) {
    Play next(dir, "not the start-up scene");  // load only, never create
    return next.manager ? next.data().gold : -1;
}

TEST(StoreFaults, FailingWritesAreToldOnceWithTheirCauseAndLoseNothingReportedSaved) {
    struct Case {
        const char* name;
        int code;
        Cause cause;
        const char* words;
    } cases[] = {
        {"disk full", SQLITE_FULL, Cause::DiskFull, "full"},
        {"disk failing", SQLITE_IOERR_WRITE, Cause::IoError, "I/O"},
    };
    for (const Case& c : cases) {
        for (const int64_t budget : {0, 700, 40000, 120000}) {
            SCOPED_TRACE(std::string(c.name) + ", failing after " + std::to_string(budget) +
                         " bytes");
            test::TempDir dir;
            test::FaultVfs vfs;
            int reported = 0;
            {
                Play run(dir.path());
                ASSERT_TRUE(run.manager);
                Fill(run.data());
                for (int gold = 1; gold <= 3; ++gold) {
                    ASSERT_TRUE(run.SaveGold(gold));
                    reported = gold;
                }
                vfs.FailAfter(budget, c.code);
                int failed = 0;
                for (int gold = 4; gold <= 10; ++gold) {
                    run.store->SetInt("fps", gold % 3);  // play writes preferences too
                    if (run.SaveGold(gold)) {
                        reported = gold;
                    } else {
                        ++failed;
                    }
                }
                EXPECT_GT(failed, 0) << "the fault never struck; the case proves nothing";
                ASSERT_EQ(run.told.size(), 1u) << "told once per run, however many saves fail";
                EXPECT_EQ(run.told[0].cause, c.cause) << run.told[0].detail;
                EXPECT_NE(run.told[0].detail.find(c.words), std::string::npos)
                    << run.told[0].detail;
                EXPECT_EQ(run.data().gold, 10) << "the game goes on with the record in memory";

                // The next save tries again, and is not told again when it fails again.
                vfs.Heal();
                EXPECT_TRUE(run.SaveGold(11));
                reported = 11;
                vfs.FailAfter(0, c.code);
                EXPECT_FALSE(run.SaveGold(12));
                EXPECT_EQ(run.told.size(), 1u);
            }
            vfs.Heal();
            const int loaded = LoadedGold(dir.path());
            EXPECT_GE(loaded, reported) << "a record reported saved was lost";
        }
    }
}

// Selling, breaking and settling reload the record right after saving it. While the writer
// is still busy with that save, the reload reads it, never the older record on the disk;
// saves that pile up meanwhile reach the disk as the newest of them.
TEST(StoreFaults, AReloadWhileASaveIsInFlightReadsThatSave) {
    test::TempDir dir;
    {
        Play run(dir.path());
        ASSERT_TRUE(run.SaveGold(1));
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        run.store->Post([released] { released.wait(); });  // holds the writer
        run.data().gem = 7;
        run.data().gold = 2;
        ASSERT_TRUE(run.manager->SaveData());
        run.data().gold = 99;  // spent in memory, never saved
        run.manager->LoadData();
        EXPECT_EQ(run.data().gold, 2);
        EXPECT_EQ(run.data().gem, 7);
        run.data().gold = 3;
        ASSERT_TRUE(run.manager->SaveData());
        EXPECT_LT(run.manager->Vault().SavesWritten(), run.manager->Vault().SavesQueued())
            << "the saves were not in flight; the case proves nothing";
        release.set_value();
        EXPECT_TRUE(run.manager->FinishSaves());
        EXPECT_EQ(run.manager->Vault().SavesWritten(), run.manager->Vault().SavesQueued());
    }
    EXPECT_EQ(LoadedGold(dir.path()), 3);
}

TEST(StoreFaults, ABackupFolderThatCannotBeWrittenFailsTheSaveButKeepsTheStore) {
    test::TempDir dir;
    {
        Play run(dir.path());
        ASSERT_TRUE(run.SaveGold(1));
        fs::remove_all(dir.path() / RecordVault::kFolderName);
        std::ofstream(dir.path() / RecordVault::kFolderName) << "not a folder";
        EXPECT_FALSE(run.SaveGold(2));
        EXPECT_FALSE(run.SaveGold(3));
        ASSERT_EQ(run.told.size(), 1u);
        EXPECT_NE(run.told[0].detail.find("backup folder"), std::string::npos)
            << run.told[0].detail;
    }
    EXPECT_EQ(LoadedGold(dir.path()), 3);  // the store took the save the folder could not
}

// Writes a store the way a player would: preferences, then saves of gold 1 to 5. With
// `crash` the process ends without closing anything, after two more preference writes,
// so the store's write-ahead log is left behind.
void MakeStore(const fs::path& dir, bool crash) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        Play run(dir);
        run.store->SetInt("Language", 9);
        run.store->SetString("NOTICE1", "double gold");
        Fill(run.data());
        for (int gold = 1; gold <= 5; ++gold) {
            if (!run.SaveGold(gold)) _exit(4);
        }
        if (crash) {
            run.store->SetInt("fps", 2);
            run.store->SetInt("Stage", 7);
            if (!run.store->Flush()) _exit(5);
            _exit(0);
        }
        run.manager.reset();
        run.store.reset();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

void Overwrite(const fs::path& file, uintmax_t at, size_t count, uint32_t seed) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    ASSERT_TRUE(f) << file;
    std::mt19937 rng(seed);
    std::string bytes(count, '\0');
    for (char& b : bytes) b = static_cast<char>(rng());
    f.seekp(static_cast<std::streamoff>(at));
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(StoreFaults, DamagedFilesAreSetAsideAndTheNewestSavedRecordComesBack) {
    struct Case {
        const char* name;
        bool crash;
        void (*damage)(const fs::path& db, const fs::path& wal);
        bool rebuilt;  // SQLite can tell the file is damaged
    } cases[] = {
        {"truncated to half", false,
         [](const fs::path& db, const fs::path&) { fs::resize_file(db, fs::file_size(db) / 2); },
         true},
        {"header overwritten", false,
         [](const fs::path& db, const fs::path&) { Overwrite(db, 0, 100, 1); }, true},
        {"random bytes in the middle", false,
         [](const fs::path& db, const fs::path&) {
             Overwrite(db, fs::file_size(db) / 2 / 4096 * 4096, 8192, 2);
         },
         true},
        {"write-ahead log damaged", true,
         [](const fs::path&, const fs::path& wal) {
             ASSERT_TRUE(fs::exists(wal));
             Overwrite(wal, 32, static_cast<size_t>(fs::file_size(wal) - 32), 3);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        MakeStore(dir.path(), c.crash);
        const fs::path db = dir.path() / PreferenceStore::kFileName;
        c.damage(db, fs::path(db.string() + "-wal"));

        {
            Play run(dir.path(), "not the start-up scene");
            ASSERT_TRUE(run.manager);
            EXPECT_EQ(run.data().gold, 5) << "the newest record reported saved";
            EXPECT_EQ(run.store->Rebuilt().has_value(), c.rebuilt);
            if (c.rebuilt) {
                const auto& report = *run.store->Rebuilt();
                EXPECT_TRUE(fs::exists(dir.path() / report.moved_to)) << report.moved_to;
                EXPECT_NE(report.moved_to.find("prefs.damaged-"), std::string::npos);
                EXPECT_EQ(run.store->GetInt(RecordVault::kNoticeKey), 1) << "the player is told";
                EXPECT_EQ(run.store->GetInt("Language"), 9) << "the preferences that still read";
                EXPECT_EQ(run.store->GetString("NOTICE1"), "double gold");
                std::cout << "[ " << c.name << " ] " << report.reason << "; kept "
                          << report.entries_kept << " entries, " << report.copies_kept
                          << " copies; Language " << run.store->GetInt("Language") << '\n';
            }
            std::cout << "[ " << c.name << " ] gold " << run.data().gold << " from "
                      << (run.manager->LastLoad().source.empty() ? "the store"
                                                                 : run.manager->LastLoad().source)
                      << "; Language " << run.store->GetInt("Language") << ", NOTICE1 '"
                      << run.store->GetString("NOTICE1") << "', fps " << run.store->GetInt("fps")
                      << ", Stage " << run.store->GetInt("Stage") << '\n';
            // Plays on and saves again.
            EXPECT_TRUE(run.SaveGold(6));
        }
        Play again(dir.path(), "not the start-up scene");
        EXPECT_EQ(again.data().gold, 6);
        EXPECT_FALSE(again.store->Rebuilt());
        EXPECT_FALSE(again.manager->LastLoad().recovered);
        if (c.rebuilt) {
            // The damaged file, and only it, was moved aside; nothing was deleted.
            int aside = 0;
            for (const auto& n : Names(dir.path())) aside += n.starts_with("prefs.damaged-");
            EXPECT_GE(aside, 1);
        }
    }
}

// A throw-away store (the progress bot's) skips the fsyncs but writes the same files: the
// next run loads its newest save, and the backup folder keeps the last ones.
TEST(StoreFaults, AStoreThatDoesNotWaitForTheDiskKeepsTheSameFiles) {
    test::TempDir dir;
    {
        std::string error;
        auto store = PreferenceStore::Open(dir.path(), error);
        ASSERT_TRUE(store) << error;
        ASSERT_TRUE(store->SetWaitForDisk(false));
        EXPECT_FALSE(store->waitsForDisk());
        RecordServiceContext ctx;
        ctx.store = store.get();
        ctx.passphrase = "KOVRADUNET";
        RecordService manager(std::move(ctx));
        manager.Awake();
        manager.StartUp("0_Logo");
        for (int gold = 1; gold <= 5; ++gold) {
            manager.gameData.gold = gold;
            ASSERT_TRUE(manager.SaveData());
        }
        ASSERT_NE(manager.Vault().Folder(), nullptr);
        EXPECT_EQ(manager.Vault().Folder()->List().size(), size_t{RecordVault::kBackups + 1});
    }
    EXPECT_EQ(LoadedGold(dir.path()), 5);
}

TEST(StoreFaults, AStoreThatCannotBeReadIsSetAsideAndTheRecordComesFromTheFolder) {
    test::TempDir dir;
    MakeStore(dir.path(), false);
    {
        test::FaultVfs vfs;
        vfs.FailReadsOf((dir.path() / PreferenceStore::kFileName).string());
        Play run(dir.path(), "not the start-up scene");
        ASSERT_TRUE(run.manager);
        ASSERT_TRUE(run.store->Rebuilt());
        EXPECT_NE(run.store->Rebuilt()->reason.find("I/O"), std::string::npos)
            << run.store->Rebuilt()->reason;
        EXPECT_EQ(run.data().gold, 5);
        EXPECT_EQ(run.store->GetInt(RecordVault::kNoticeKey), 1);
    }
    EXPECT_EQ(LoadedGold(dir.path()), 5);
}

TEST(StoreFaults, ABrokenStoreAndEveryBackupLostStartsANewGameAndSaysSo) {
    test::TempDir dir;
    MakeStore(dir.path(), false);
    const fs::path db = dir.path() / PreferenceStore::kFileName;
    Overwrite(db, 0, static_cast<size_t>(fs::file_size(db)), 4);
    fs::remove_all(dir.path() / RecordVault::kFolderName);
    Play run(dir.path());
    EXPECT_EQ(run.data().player_potion, 10);  // a new game
    EXPECT_EQ(run.store->GetInt(RecordVault::kNoticeKey), 2);
}

TEST(StoreFaults, BackupsKeptInsideAnOlderStoreStillRecoverItsRecord) {
    test::TempDir dir;
    {
        std::string error;
        auto store = PreferenceStore::Open(dir.path(), error);
        ASSERT_TRUE(store) << error;
        EncryptedPreferences prefs(*store);
        prefs.Init("KOVRADUNET");
        GameData d;
        d.gold = 42;
        // As an older version left it: copies inside, no backup folder, no save number.
        store->SetCopy("backup.000000000001", prefs.StoredTextOf("gameData", d));
        store->SetString(EncryptedPreferences::EntryName("gameData"), "damaged");
    }
    Play run(dir.path(), "not the start-up scene");
    EXPECT_EQ(run.data().gold, 42);
    EXPECT_TRUE(run.manager->LastLoad().recovered);
    EXPECT_EQ(run.store->GetInt(RecordVault::kNoticeKey), 1);
}

TEST(StoreFaults, AStoreThatLostItsNewestCommitTakesItBackFromTheFolderSilently) {
    test::TempDir dir;
    std::string stale;
    {
        Play run(dir.path());
        ASSERT_TRUE(run.SaveGold(1));
        stale = run.store->GetString(EncryptedPreferences::EntryName("gameData"));
        ASSERT_TRUE(run.SaveGold(2));
        // The store goes back one save (its log lost), the folder still has it.
        run.store->SetString(EncryptedPreferences::EntryName("gameData"), stale);
        run.store->SetMeta(RecordVault::kSeqName, 1);
    }
    Play run(dir.path(), "not the start-up scene");
    EXPECT_EQ(run.data().gold, 2);
    EXPECT_FALSE(run.manager->LastLoad().recovered);
    EXPECT_FALSE(run.store->HasKey(RecordVault::kNoticeKey));  // nothing was lost
}

// The log holds a few saves at most (the store moves it into the file every 64 pages), so
// a disk with a few megabytes free still takes saves.
TEST(StoreFaults, TheWriteAheadLogStaysSmall) {
    test::TempDir dir;
    test::FaultVfs vfs;  // only to measure
    Play run(dir.path());
    Fill(run.data());
    for (int gold = 1; gold <= 60; ++gold) {
        for (int k = 0; k < 5; ++k) run.store->SetInt("Stage", gold * 5 + k);
        ASSERT_TRUE(run.SaveGold(gold));
    }
    const auto db_size = fs::file_size(dir.path() / PreferenceStore::kFileName);
    std::cout << "60 saves: largest log " << vfs.wal_peak() << " bytes, store " << db_size
              << " bytes\n";
    EXPECT_LT(vfs.wal_peak(), 512 * 1024);
}

// A folder the tools may look into but not write: no lock file can be made there, and
// the store is opened without ever writing. Run as an ordinary user, since root may write
// anywhere.
TEST(StoreFaults, AReadOnlyFolderCanStillBeLookedInto) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to drop to an ordinary user";
    test::TempDir dir;
    if (auto why = test::UnreachableAs(test::kNobody, test::kNoGroup, {dir.path()}); !why.empty()) {
        GTEST_SKIP() << why;
    }
    MakeStore(dir.path(), false);
    fs::remove(dir.path() / "dawnforge.lock");
    const auto before = Names(dir.path());
    chmod(dir.str().c_str(), 0555);
    for (const auto& e : fs::recursive_directory_iterator(dir.path())) {
        chmod(e.path().c_str(), fs::is_directory(e.path()) ? 0555 : 0444);
    }
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(10);
        std::string error;
        if (PreferenceStore::Open(dir.path(), error)) _exit(11);  // the game cannot use it
        auto store = PreferenceStore::Open(dir.path(), error, PreferenceStore::Mode::ReadOnly);
        if (!store) _exit(12);
        if (store->GetInt("Language") != 9) _exit(13);
        EncryptedPreferences prefs(*store);
        prefs.Init("KOVRADUNET");
        RecordVault vault(prefs);
        auto loaded = vault.Load(/*apply=*/false);
        if (!loaded.record || loaded.record->gold != 5 || loaded.recovered) _exit(14);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    chmod(dir.str().c_str(), 0755);
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the _exit codes above";
    EXPECT_EQ(Names(dir.path()), before);
}

TEST(StoreFaults, ErasingThePlayerDataErasesTheBackupsToo) {
    test::TempDir dir;
    {
        Play run(dir.path());
        ASSERT_TRUE(run.SaveGold(500));
        ASSERT_FALSE(run.manager->Vault().Folder()->List().empty());
        run.manager->Delete_All_Player_Data();
        EXPECT_TRUE(run.manager->Vault().Folder()->List().empty());
    }
    Play next(dir.path(), "not the start-up scene");
    EXPECT_FALSE(next.manager->Vault().HasRecord()) << "an erased game must not come back";
    EXPECT_EQ(next.data().gold, 0);
}

TEST(StoreFaults, ACloudTextThatDoesNotReadIsRefusedAndPushesNoBackupOut) {
    test::TempDir dir;
    Play run(dir.path());
    for (int gold = 1; gold <= 4; ++gold) ASSERT_TRUE(run.SaveGold(gold));
    const auto before = run.manager->Vault().Folder()->List();
    EXPECT_FALSE(run.manager->Vault().SaveStoredText("not a record"));
    EXPECT_EQ(run.manager->Vault().Folder()->List().size(), before.size());
    EXPECT_EQ(run.manager->Vault().Folder()->List().front().seq, before.front().seq);
    run.manager->LoadData();
    EXPECT_EQ(run.data().gold, 4);
    EXPECT_FALSE(run.manager->LastLoad().recovered);
}

}  // namespace
}  // namespace dawnforge
