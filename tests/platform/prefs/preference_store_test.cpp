#include "platform/prefs/preference_store.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace dawnforge {
namespace {

std::unique_ptr<PreferenceStore> Open(const test::TempDir& dir) {
    std::string error;
    auto store = PreferenceStore::Open(dir.path(), error);
    EXPECT_TRUE(store) << error;
    return store;
}

TEST(PreferenceStore, AbsentAndMismatchedKeysReadAsDefaults) {
    auto store = PreferenceStore::OpenInMemory();
    EXPECT_EQ(store->GetInt("never"), 0);
    EXPECT_EQ(store->GetFloat("never"), 0.0f);
    EXPECT_EQ(store->GetString("never"), "");
    EXPECT_FALSE(store->HasKey("never"));
    store->SetString("s", "text");
    EXPECT_EQ(store->GetInt("s"), 0);  // read as another kind
    store->SetInt("s", 7);             // a write replaces kind and value
    EXPECT_EQ(store->GetInt("s"), 7);
    EXPECT_EQ(store->GetString("s"), "");
}

TEST(PreferenceStore, ValuesSurviveReopenAndDeleteAllClearsEverything) {
    test::TempDir dir;
    {
        auto store = Open(dir);
        store->SetInt("Language", 9);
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
    first.reset();
    EXPECT_TRUE(PreferenceStore::Open(dir.path(), error)) << error;
}

TEST(PreferenceStore, TransactionCommitsAllOrNothing) {
    auto store = PreferenceStore::OpenInMemory();
    {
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
            PreferenceStore::Transaction inner(*store);
            store->SetString("b", "2");
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_TRUE(store->CopyEntryTo("b", "copy-of-b"));
        EXPECT_FALSE(store->CopyEntryTo("a", "not-a-string"));
        EXPECT_TRUE(tx.Commit());
    }
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(store->GetCopy("copy-of-b")->text, "2");
}

TEST(PreferenceStore, UnwritableDirectoryIsAClearError) {
    std::string error;
    EXPECT_FALSE(PreferenceStore::Open("/proc/dawnforge-cannot-be-here", error));
    EXPECT_NE(error.find("/proc/dawnforge-cannot-be-here"), std::string::npos) << error;
}

}  // namespace
}  // namespace dawnforge
