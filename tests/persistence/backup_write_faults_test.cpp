// The backup files' write stopped at each of its steps: a step that fails makes the write
// fail with that step's error and leaves nothing under a backup's name, and a writer killed
// before any step leaves under a backup's name either nothing or the whole text, never a
// part of it. The loader skips an unreadable file, so only the write itself can show this.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persistence/encrypted_preferences.h"
#include "persistence/game_data.h"
#include "persistence/record_vault.h"
#include "platform/prefs/preference_store.h"
#include "support/syscall_faults.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

namespace fs = std::filesystem;
using test::SyscallFault;

// The names in a folder that are not backup files: what a failed write left behind.
std::vector<std::string> Leftovers(const BackupFolder& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder.dir(), ec)) {
        bool listed = false;
        for (const auto& f : folder.List()) listed |= f.path == e.path();
        if (!listed) out.push_back(e.path().filename().string());
    }
    return out;
}

TEST(BackupWriteFaults, EveryStepFailsTheWriteOrLeavesAWholeFile) {
    const std::string old_text(1000, 'o');
    const std::string text(200'000, 'n');
    for (const SyscallFault& fault : test::EveryWriteStep()) {
        SCOPED_TRACE(test::Describe(fault));
        test::TempDir dir;
        BackupFolder folder(dir.path() / "backups");
        int err = 0;
        ASSERT_TRUE(folder.Write(1, old_text, err)) << err;

        const auto outcome = test::RunWithFault(fault, [&] {
            int e = 0;
            return folder.Write(2, text, e) ? 200 : e;
        });
        if (!outcome.problem.empty()) GTEST_SKIP() << outcome.problem;
        if (fault.kind == SyscallFault::Kind::kFail) {
            EXPECT_EQ(outcome.status, fault.error) << "the write reports the step that failed";
            EXPECT_EQ(Leftovers(folder), std::vector<std::string>{}) << "nothing half-written";
        } else {
            EXPECT_TRUE(outcome.killed);
        }
        // Whatever a backup's name holds is whole: the old save, or the new one in full.
        for (const auto& f : folder.List()) {
            const auto read = folder.Read(f);
            ASSERT_TRUE(read) << f.path;
            EXPECT_EQ(*read, f.seq == 1 ? old_text : text) << f.path << ": " << read->size();
        }
        // The next save goes through and clears what the killed one left.
        ASSERT_TRUE(folder.Write(3, text, err)) << err;
        folder.Prune(RecordVault::kBackups + 1);
        EXPECT_EQ(Leftovers(folder), std::vector<std::string>{});
        EXPECT_EQ(folder.List().front().seq, 3);
    }
}

// A whole save (store and backup file together) killed at the first call of each kind:
// the next start reads either the record before or the record saved, never a part.
TEST(BackupWriteFaults, ASaveKilledAtEachStepLoadsTheOldRecordOrTheNew) {
    for (const SyscallFault& fault : test::EveryWriteStep()) {
        if (fault.kind != SyscallFault::Kind::kKill) continue;
        SCOPED_TRACE(test::Describe(fault));
        test::TempDir dir;
        GameData old_record, new_record;
        old_record.gold = 10;
        new_record.gold = 20;
        new_record.gem = 7;
        {
            std::string error;
            auto store = PreferenceStore::Open(dir.path(), error);
            ASSERT_TRUE(store) << error;
            EncryptedPreferences prefs(*store);
            prefs.Init("KOVRADUNET");
            RecordVault vault(prefs);
            ASSERT_TRUE(vault.Save(old_record));
            const auto outcome =
                test::RunWithFault(fault, [&] { return vault.Save(new_record) ? 0 : 1; });
            if (!outcome.problem.empty()) GTEST_SKIP() << outcome.problem;
            EXPECT_TRUE(outcome.killed);
        }
        std::string error;
        auto store = PreferenceStore::Open(dir.path(), error);
        ASSERT_TRUE(store) << error;
        EncryptedPreferences prefs(*store);
        prefs.Init("KOVRADUNET");
        RecordVault vault(prefs);
        for (const auto& f : vault.Folder()->List()) {
            std::string why;
            const auto text = vault.Folder()->Read(f);
            ASSERT_TRUE(text);
            EXPECT_TRUE(vault.Decode(*text, &why)) << f.path << ": " << why;
        }
        const auto loaded = vault.Load(/*apply=*/false);
        ASSERT_TRUE(loaded.record);
        EXPECT_TRUE(*loaded.record == old_record || *loaded.record == new_record)
            << "gold " << loaded.record->gold;
    }
}

}  // namespace
}  // namespace dawnforge
