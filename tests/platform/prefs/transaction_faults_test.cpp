// Writes that fail inside a group of writes: the group's commit fails and none of it is kept,
// even where the caller went on after the failure without looking (the rebuild of a damaged
// store writes every entry it salvaged that way).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/prefs/preference_store.h"
#include "support/fault_vfs.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

std::unique_ptr<PreferenceStore> Open(const test::TempDir& dir) {
    std::string error;
    auto store = PreferenceStore::Open(dir.path(), error);
    EXPECT_TRUE(store) << error;
    return store;
}

// A value too big for SQLite's page cache: writing it spills pages to the log at once, so
// a failing disk fails this write itself, not only the commit.
const std::string kBig(12 << 20, 'b');

TEST(TransactionFaults, AFailedWriteTheCallerIgnoredFailsTheCommitAndKeepsNothing) {
    for (const int code : {SQLITE_FULL, SQLITE_IOERR_WRITE}) {
        SCOPED_TRACE(code);
        test::TempDir dir;
        test::FaultVfs vfs;
        auto store = Open(dir);
        ASSERT_TRUE(store->SetInt("kept", 1));
        {
            PreferenceStore::Transaction tx(*store);
            ASSERT_TRUE(tx.ok());
            store->SetInt("before", 2);
            vfs.FailAfter(0, code);
            EXPECT_FALSE(store->SetString("big", kBig));
            vfs.Heal();
            // The caller goes on as if it had not failed.
            store->SetInt("after", 3);
            store->SetMeta("record_seq", 4);
            EXPECT_FALSE(tx.Commit()) << "a write inside failed";
        }
        EXPECT_EQ(store->GetInt("kept"), 1);
        for (const char* key : {"before", "big", "after"}) EXPECT_FALSE(store->HasKey(key)) << key;
        EXPECT_FALSE(store->GetMeta("record_seq"));
        // Nor did it come to the file by a later commit.
        EXPECT_TRUE(store->SetInt("later", 5));
        store.reset();
        auto again = Open(dir);
        for (const char* key : {"before", "big", "after"}) EXPECT_FALSE(again->HasKey(key)) << key;
        EXPECT_EQ(again->GetInt("later"), 5);
    }
}

// A damaged store rebuilt on a disk that fills up part of the way: the new store holds every
// salvaged entry or none of them, and its report says which, never half.
TEST(TransactionFaults, ARebuildOnAFillingDiskKeepsAllOrNoneAndSaysWhich) {
    int rebuilt_whole = 0, rebuilt_empty = 0;
    for (int64_t budget = 0; budget <= 400'000; budget += 8'192) {
        SCOPED_TRACE(budget);
        test::TempDir dir;
        {
            auto store = Open(dir);
            PreferenceStore::Transaction tx(*store);
            for (int i = 0; i < 40; ++i)
                store->SetString("key" + std::to_string(i), kBig.substr(0, 4000));
            ASSERT_TRUE(tx.Commit());
        }
        const auto db = dir.path() / PreferenceStore::kFileName;
        {
            std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
            f.write(std::string(100, '\xA5').data(), 100);  // the header overwritten
        }
        test::FaultVfs vfs;
        vfs.FailAfter(budget, SQLITE_FULL);
        std::string error;
        auto store = PreferenceStore::Open(dir.path(), error);
        vfs.Heal();
        if (!store) continue;  // refused, with the damaged file kept
        ASSERT_TRUE(store->Rebuilt());
        int held = 0;
        for (int i = 0; i < 40; ++i) held += store->HasKey("key" + std::to_string(i)) ? 1 : 0;
        EXPECT_TRUE(held == 0 || held == 40) << held << " of 40 entries";
        EXPECT_EQ(store->Rebuilt()->entries_kept, held) << "the report says what was kept";
        (held == 40 ? rebuilt_whole : rebuilt_empty)++;
        if (held == 40) break;
    }
    EXPECT_GT(rebuilt_whole, 0) << "no budget let the rebuild through";
}

}  // namespace
}  // namespace dawnforge
