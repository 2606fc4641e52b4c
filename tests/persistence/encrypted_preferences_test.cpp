/*
 * Checks how a value becomes stored text and comes back: JSON first, then encryption, then Base64.
 * The cases that encrypt open an in-memory store, bind an EncryptedPreferences to it through Make,
 * and then work either on bare text or on a whole GameData record kept in the store. A read that
 * fails at some stage gives an empty result, not a partly filled record.
 */
#include "persistence/encrypted_preferences.h"

#include <gtest/gtest.h>

#include "persistence/game_data.h"
#include "platform/crypto/crypto.h"

namespace dawnforge {
namespace {

// The returned object works on the caller's store, so the store has to outlive it. Init runs
// before any use because the stored text depends on the passphrase.
EncryptedPreferences Make(PreferenceStore& store, std::string_view passphrase) {
    EncryptedPreferences prefs(store);
    prefs.Init(passphrase);
    return prefs;
}

TEST(EncryptedPreferences, KnownStoredText) {
    auto store = PreferenceStore::OpenInMemory();
    auto prefs = Make(*store, "KOVRADUNET");
    // The fixed text pins the format: a change of cipher, key handling or padding that made
    // existing records unreadable would show here. The 7 plain bytes become 8 encrypted ones,
    // which Base64 writes as 12 characters with one "=".
    EXPECT_EQ(prefs.Encrypt(R"({"a":1})"), "Hgk2ESDbK24=");
    EXPECT_EQ(prefs.Decrypt("Hgk2ESDbK24="), R"({"a":1})");
}

TEST(EncryptedPreferences, Utf8LossyDecoding) {
    struct Case {
        std::string bytes, text;
    };
    const std::string R = "\xEF\xBF\xBD";  // U+FFFD
    // Bad bytes are replaced, not dropped: one U+FFFD per bad byte, except that a truncated prefix
    // gets a single one. The literal before "A" is split because \x82A would otherwise be read as
    // one hex escape.
    for (const auto& c : std::vector<Case>{
             {"plain", "plain"},
             {"\xED\x95\x9C", "\xED\x95\x9C"},          // 한
             {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // an emoji, four bytes
             {"\x80", R},                               // lone continuation byte
             {"\xC0\xAF", R + R},                       // overlong: both bytes invalid
             {"\xE2\x82", R},                           // truncated: one for the prefix
             {"\xE2\x82"
              "A",
              R + "A"},                            // the byte that breaks it is kept
             {"\xED\xA0\x80", R + R + R},          // a surrogate is not UTF-8
             {"\xF4\x90\x80\x80", R + R + R + R},  // above U+10FFFF
             {"\xFF\xFE", R + R},
         }) {
        EXPECT_EQ(DecodeUtf8Lossy(c.bytes), c.text) << testing::PrintToString(c.bytes);
    }
}

TEST(EncryptedPreferences, EntryNameDoesNotDependOnThePassphraseButTheValueDoes) {
    auto store_a = PreferenceStore::OpenInMemory();
    auto store_b = PreferenceStore::OpenInMemory();
    auto a = Make(*store_a, "KOVRADUNET");
    auto b = Make(*store_b, "ANOTHERKEY");
    GameData record;
    record.gold = 123;
    ASSERT_TRUE(a.SetClass("gameData", record));
    ASSERT_TRUE(b.SetClass("gameData", record));
    const std::string entry = EncryptedPreferences::EntryName("gameData");
    EXPECT_NE(entry, "gameData");
    EXPECT_TRUE(store_a->HasKey(entry));
    EXPECT_TRUE(store_b->HasKey(entry));
    // Both stores hold equal records under the same entry name, so the passphrase alone makes the
    // texts differ.
    EXPECT_NE(store_a->GetString(entry), store_b->GetString(entry));
    // A record written under one passphrase does not read under another.
    EXPECT_FALSE(b.GetClassFromText<GameData>("gameData", store_a->GetString(entry)));
}

TEST(EncryptedPreferences, WriteAndReadBack) {
    auto store = PreferenceStore::OpenInMemory();
    auto prefs = Make(*store, "KOVRADUNET");
    GameData record;
    record.playerName = "용사의 이름";
    record.UserName = "Ünïcødé \"quoted\" \\ name";
    record.gold = 999;
    record.Stream_Time[3] = 12.5f;

    const std::string text = prefs.StoredTextOf("gameData", record);
    EXPECT_EQ(text, prefs.StoredTextOf("gameData", record));  // ECB: no random IV
    ASSERT_TRUE(prefs.SetClass("gameData", record));
    EXPECT_EQ(prefs.StoredText("gameData"), text);
    EXPECT_TRUE(prefs.HasKey("gameData"));
    EXPECT_EQ(prefs.GetClass<GameData>("gameData"), record);
    // The name plays no part in decoding: text made for "gameData" also reads under "ignored".
    EXPECT_EQ(prefs.GetClassFromText<GameData>("ignored", text), record);

    EXPECT_TRUE(prefs.DeleteKey("gameData"));
    EXPECT_FALSE(prefs.HasKey("gameData"));
    EXPECT_FALSE(prefs.GetClass<GameData>("gameData"));
}

TEST(EncryptedPreferences, UnreadableTextsGiveNothing) {
    auto store = PreferenceStore::OpenInMemory();
    auto prefs = Make(*store, "KOVRADUNET");
    // The texts fail at successive stages: invalid Base64, valid Base64 holding just three bytes,
    // then properly encrypted text that is no JSON, no object, or an object with a member of the
    // wrong type.
    const std::vector<std::string> bad = {"not base64!", "Zm9v", prefs.Encrypt("not json"),
                                          prefs.Encrypt("[1,2,3]"),
                                          prefs.Encrypt(R"({"gold":"lots"})")};
    for (const auto& text : bad) {
        EXPECT_FALSE(prefs.GetClassFromText<GameData>("gameData", text)) << text;
    }
}

}  // namespace
}  // namespace dawnforge
