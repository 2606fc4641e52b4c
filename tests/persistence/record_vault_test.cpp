#include "persistence/record_vault.h"

#include <gtest/gtest.h>

#include "persistence/record_service.h"

namespace dawnforge {
namespace {

class RecordVaultTest : public testing::Test {
  protected:
    RecordVaultTest() { prefs.Init("KOVRADUNET"); }

    GameData WithGold(int gold) {
        GameData d;
        d.gold = gold;
        return d;
    }
    void CorruptCurrent(const std::string& text = "garbage that is not Base64") {
        store->SetString(EncryptedPreferences::EntryName("gameData"), text);
    }
    void CorruptBackup(size_t index_from_oldest) {
        auto names = vault.BackupNames();
        store->SetCopy(names.at(index_from_oldest), "also garbage");
    }

    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
    EncryptedPreferences prefs{*store};
    RecordVault vault{prefs};
};

TEST_F(RecordVaultTest, SavesKeepTheLastThreeRecordsAsBackups) {
    for (int g = 1; g <= 6; ++g) ASSERT_TRUE(vault.Save(WithGold(g)));
    ASSERT_TRUE(vault.Save(WithGold(6)));  // the same record again adds no history
    auto names = vault.BackupNames();
    ASSERT_EQ(names.size(), 3u);
    std::vector<int> golds;
    for (auto& n : names)
        golds.push_back(prefs.GetClassFromText<GameData>("", store->GetCopy(n)->text)->gold);
    EXPECT_EQ(golds, (std::vector<int>{3, 4, 5}));
    auto loaded = vault.Load();
    EXPECT_FALSE(loaded.recovered);
    EXPECT_EQ(loaded.record->gold, 6);
}

TEST_F(RecordVaultTest, UnreadableRecordIsSetAsideAndTheNewestReadableBackupRestored) {
    for (int g = 1; g <= 4; ++g) ASSERT_TRUE(vault.Save(WithGold(g)));  // backups 1, 2, 3
    CorruptBackup(2);  // the newest backup (gold 3) is damaged too
    CorruptCurrent();

    auto peek = vault.Load(/*apply=*/false);  // a look changes nothing
    EXPECT_EQ(peek.record->gold, 2);
    EXPECT_TRUE(store->ListCopyNames().size() == 3u);

    auto loaded = vault.Load();
    ASSERT_TRUE(loaded.record);
    EXPECT_TRUE(loaded.recovered);
    EXPECT_EQ(loaded.record->gold, 2);
    EXPECT_EQ(loaded.backup_used, 2);
    EXPECT_EQ(store->GetCopy(loaded.set_aside_as)->text, "garbage that is not Base64");
    EXPECT_EQ(store->GetInt(RecordVault::kNoticeKey), 1);
    // The restored record is the current one now: the next start reads it straight away.
    auto next = vault.Load();
    EXPECT_FALSE(next.recovered);
    EXPECT_EQ(next.record->gold, 2);
}

TEST_F(RecordVaultTest, NothingReadableStartsANewGameAndKeepsTheTextAside) {
    ASSERT_TRUE(vault.Save(WithGold(1)));
    // Written under another passphrase: decrypts to nothing here.
    auto other_store = PreferenceStore::OpenInMemory();
    EncryptedPreferences other(*other_store);
    other.Init("SOMETHINGELSE");
    CorruptCurrent(other.StoredTextOf("gameData", WithGold(5)));
    // A vault that has not seen the store yet rotates the foreign text into the backups.
    ASSERT_TRUE(RecordVault(prefs).Save(WithGold(1)));
    CorruptCurrent(other.StoredTextOf("gameData", WithGold(6)));
    ASSERT_EQ(vault.BackupNames().size(), 1u);

    RecordServiceContext ctx;
    ctx.store = store.get();
    ctx.passphrase = "KOVRADUNET";
    RecordService manager(ctx);
    manager.Awake();
    manager.StartUp("0_Logo");
    EXPECT_TRUE(manager.LastLoad().recovered);
    EXPECT_EQ(manager.gameData.player_potion, 10);  // a new game
    EXPECT_EQ(store->GetInt(RecordVault::kNoticeKey), 2);
    const std::string aside = manager.LastLoad().set_aside_as;
    EXPECT_EQ(store->GetCopy(aside)->text, other.StoredTextOf("gameData", WithGold(6)));
    // Saving the new game never touches the text kept aside.
    ASSERT_TRUE(manager.SaveData());
    for (int i = 0; i < 5; ++i) {
        manager.gameData.gold = i;
        ASSERT_TRUE(manager.SaveData());
    }
    EXPECT_EQ(store->GetCopy(aside)->text, other.StoredTextOf("gameData", WithGold(6)));
}

}  // namespace
}  // namespace dawnforge
