/*
 * Pins the JSON form of a GameData record in both directions. ToJsonText writes a record, and
 * FromJsonText reads text over a record the caller has already constructed, so the construction
 * values are also what an absent member falls back to. When a text is refused, FromJsonText
 * returns false, leaves the target as it was and can give the reason through its optional third
 * argument. The cases share no state, since each builds its own records.
 */
#include "persistence/game_data.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace dawnforge {
namespace {

using Json = nlohmann::ordered_json;

TEST(GameData, ConstructionDefaults) {
    GameData d;
    // These lengths hold for a freshly constructed record. Reading a text can change them, so code
    // that indexes an array has to check its size.
    EXPECT_EQ(d.UpgradeLv.size(), 20u);
    EXPECT_EQ(d.Sword_Index.size(), 60u);
    EXPECT_EQ(d.Weapon_Book.size(), 500u);
    EXPECT_EQ(d.KILL_MONSTER.size(), 500u);
    EXPECT_EQ(d.Get_Reward_7_Day.size(), 7u);
    EXPECT_EQ(d.Stream_Time_Ticket.size(), 50u);
    EXPECT_EQ(d.Equiped_Skin, 1);
    EXPECT_EQ(d.EQUIPED, (ItemEntry{0, 0}));
    // An absent name is a state of its own, distinct from an empty string, and is written as null.
    EXPECT_FALSE(d.playerName.has_value());
    EXPECT_EQ(d.gold, 0);
}

TEST(GameData, StoredShapeIsOneMemberPerFieldInOrder) {
    GameData d;
    d.EQUIPED = {1, 2};
    d.playerName = "ABC";
    // ordered_json keeps the members in the order of the text. Plain nlohmann::json sorts them by
    // name, which would make the order check below meaningless.
    const Json j = Json::parse(ToJsonText(d));
    std::vector<std::string> names;
    for (auto it = j.begin(); it != j.end(); ++it) names.push_back(it.key());
    // The whole member list in declaration order: stored records and other readers depend on
    // both the names and the order.
    const std::vector<std::string> expected = {
        "gold",
        "gem",
        "Scroll_Normal",
        "Scroll_Magic",
        "Scroll_Rare",
        "Scroll_Unique",
        "Scroll_Legend",
        "playerName",
        "playerExp",
        "playerLevel",
        "player_Hp",
        "player_Damage",
        "player_Defense",
        "player_Atspeed",
        "player_Magicfind",
        "player_potion",
        "UpgradeLv",
        "CharHave",
        "CharLv",
        "AmmoLv",
        "Sword_Index",
        "Sword_Plus",
        "stageClear",
        "eventClear",
        "ClearStage",
        "EQUIPED",
        "SELECTED_Char",
        "s_key",
        "g_key",
        "Artifact_Index",
        "Artifact_Lv",
        "Artifact_Inven",
        "Artifact_Inven_Lv",
        "Weapon_Book",
        "Artifact_Book",
        "material_have",
        "Upgrade_Ability_Lv",
        "coin_boss",
        "Sword_Lock",
        "GET_VIP_ITEM",
        "Selected_Pet",
        "Pet_Have",
        "Pet_Lv",
        "Ticket_BossRaid",
        "Artipact_Equip_Lock",
        "Artipact_Bag_Lock",
        "Skill_Stone",
        "Selected_Skill",
        "Skill_Have",
        "Skill_Lv",
        "UserName",
        "TOTAL_VIEW_ADS",
        "DAY7_GET_NUM",
        "BOX_11X",
        "Fast_Quest",
        "Fast_Quest_Now_index",
        "Fast_Quest_Now_Value",
        "EQ_Charm_Bool",
        "Bool_Advanturer",
        "Now_Advanturer",
        "Skin_Lv",
        "Skin_Bool",
        "Equiped_Skin",
        "KILL_MONSTER",
        "MONSTER_COLLECTION",
        "MONSTER_COLLECTION_LV",
        "EQ1_COLLECTION",
        "EQ2_COLLECTION",
        "MATERIAL_COLLECTION",
        "MATERIAL_COLLECTION_LV",
        "Equiped_13_Tb",
        "Eq_13_Tb_Bool",
        "Eq_13_Tb_Plus",
        "Eq_13_Tb_Lv",
        "Eq_13_Tb_Book",
        "Eq_13_Tb_Have",
        "TB_DRAW_LV",
        "TB_DRAW_EXP",
        "Oneday_Shop_Buyed",
        "Saved_Time_Offline",
        "Infor_Cloud_Load_Total_Numb",
        "material_etc",
        "Equiped_Char",
        "Skin_Have",
        "Skin_Material",
        "First_Draw_Wp",
        "First_Draw_Wp_Rare",
        "GOALPACK_1_END",
        "GOALPACK_2_END",
        "GOALPACK_3_END",
        "GOALPACK_4_END",
        "GOALPACK_5_END",
        "Wp_Break_Soul",
        "WP_Break_COLLECTION",
        "WP_Break_COLLECTION_LV",
        "Sd_Break_Soul",
        "SD_Break_COLLECTION",
        "SD_Break_COLLECTION_LV",
        "Eq_Soul_Rare",
        "Stream_Time",
        "Stream_Time_Ticket",
        "TIME_BACK_NUM",
        "Now_Day",
        "Get_Reward_7_Day",
        "Saved_7_Day_Time_long",
        "Offline_Working",
        "Delay_Stream_7Day",
        "First_7Day",
        "Cloud_Load_Today",
        "Quest_Gift",
        "Quest_LV_Quest_End_Level",
        "QuestLv",
        "QuestLv_Normal",
        "Quest_Daily_Value",
        "Quest_Daily_End",
        "Infor_Total_Playtime",
        "Logined_Once",
    };
    // Comparing the whole lists catches a renamed, moved, added or missing member alike. A new
    // field in the record needs its name at the same position in the list above.
    EXPECT_EQ(names, expected);
    EXPECT_EQ(j["EQUIPED"], Json::parse(R"({"INDEX":1,"PLUS":2})"));
    EXPECT_TRUE(j["UserName"].is_null());  // an absent string
    EXPECT_EQ(j["playerName"], "ABC");
    EXPECT_EQ(j["UpgradeLv"].size(), 20u);
    // Flags have to be written as true or false: the reader refuses a number here, as the text
    // {"Weapon_Book":[1]} shows further down.
    EXPECT_TRUE(j["Weapon_Book"][0].is_boolean());
    EXPECT_TRUE(j["Saved_Time_Offline"].is_number_integer());
}

TEST(GameData, ReadingKeepsDefaultsForMissingMembersAndLengthsFromTheText) {
    GameData d;
    // Three things must not make the read fail: a member the record does not know, a null string,
    // and a nested object that gives just one of its two members.
    ASSERT_TRUE(FromJsonText(
        R"({"gold":7,"Equiped_Skin":4,"UpgradeLv":[1,2,3],"unknown_member":{"x":1},
            "Stream_Time":[0.5,1e3],"Saved_Time_Offline":638400000000000000,
            "EQUIPED":{"PLUS":3},"UserName":null})",
        d));
    EXPECT_EQ(d.gold, 7);
    EXPECT_EQ(d.Equiped_Skin, 4);
    EXPECT_EQ(d.Skin_Lv, std::vector<int32_t>(200));  // absent: construction value
    // The array is replaced, not overlaid: three numbers in the text leave three elements, not 20
    // with the first three changed.
    EXPECT_EQ(d.UpgradeLv, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(d.Stream_Time, (std::vector<float>{0.5f, 1000.0f}));
    EXPECT_EQ(d.Saved_Time_Offline, 638400000000000000);
    // Defaults apply inside the nested entry too: INDEX is absent and keeps 0, while PLUS takes 3.
    EXPECT_EQ(d.EQUIPED, (ItemEntry{0, 3}));
}

TEST(GameData, RoundTripOfAFullRecord) {
    GameData d;
    d.gold = 1'000'000'000;
    d.gem = -5;
    // 0.1 has no exact binary form, so the text must carry enough digits to give back the same
    // float.
    d.player_Atspeed = 0.1f;
    d.Infor_Total_Playtime = 12345.678901234;
    // INT64_MAX needs 63 bits and a double holds 53, so passing this value through floating point
    // would change it.
    d.Saved_7_Day_Time_long = INT64_MAX;
    d.playerName = "line\nbreak \"and\" \x01 control";
    d.KILL_MONSTER[499] = 1e300;
    std::fill(d.Weapon_Book.begin(), d.Weapon_Book.end(), true);
    // Different values, from 0 up to 59 * 7 = 413, reveal elements that are swapped or shifted,
    // which equal ones would hide.
    for (size_t i = 0; i < d.Sword_Index.size(); ++i) d.Sword_Index[i] = static_cast<int>(i * 7);
    GameData back;
    ASSERT_TRUE(FromJsonText(ToJsonText(d), back));
    EXPECT_EQ(back, d);
    EXPECT_EQ(ToJsonText(back), ToJsonText(d));
}

TEST(GameData, WrongShapesAreRejectedAndLeaveTheTargetAlone) {
    // Numbers are neither wrapped, truncated nor turned into infinity: 2147483648 is one above
    // INT32_MAX, 1.5 is no integer, 1e39 exceeds the largest float (about 3.4e38) and 1e999 the
    // largest double (about 1.8e308).
    for (const char* bad : {"", "[]", "null", "{", R"({"gold":"5"})", R"({"gold":2147483648})",
                            R"({"gold":1.5})", R"({"UpgradeLv":[1,"x"]})", R"({"Weapon_Book":[1]})",
                            R"({"playerName":5})", R"({"EQUIPED":[1,2]})", R"({"UpgradeLv":3})",
                            R"({"player_Atspeed":1e39})", R"({"KILL_MONSTER":[1e999]})"}) {
        GameData d;
        // 42 is neither the construction value 0 nor a number in any of the texts, so a reset or a
        // partial read would show.
        d.gold = 42;
        EXPECT_FALSE(FromJsonText(bad, d)) << bad;
        EXPECT_EQ(d.gold, 42) << bad;
    }
}

// An array far longer than any record has is refused before anything is built, and the
// refusal names the member and the limit; one at the limit still reads.
TEST(GameData, AbsurdlyLongArraysAreRefusedByName) {
    // Builds, for n = 2, the text {"gold":7,"KILL_MONSTER":[1,1]}. Gold stands before the array on
    // purpose: a reader that filled the record as it went would already have stored 7 when it met
    // the long array.
    auto text_with = [](const char* member, size_t n) {
        std::string t = std::string("{\"gold\":7,\"") + member + "\":[";
        for (size_t i = 0; i < n; ++i) t += i ? ",1" : "1";
        return t + "]}";
    };
    GameData d;
    ASSERT_TRUE(FromJsonText(text_with("KILL_MONSTER", kMaxRecordArrayLength), d));
    EXPECT_EQ(d.KILL_MONSTER.size(), kMaxRecordArrayLength);

    for (const auto& [member, n] : std::vector<std::pair<const char*, size_t>>{
             {"KILL_MONSTER", kMaxRecordArrayLength + 1}, {"UpgradeLv", 2'000'000}}) {
        GameData e;
        e.gold = 42;
        std::string why;
        EXPECT_FALSE(FromJsonText(text_with(member, n), e, &why)) << member;
        EXPECT_NE(why.find(member), std::string::npos) << why;
        EXPECT_NE(why.find(std::to_string(kMaxRecordArrayLength)), std::string::npos) << why;
        EXPECT_EQ(e.gold, 42);
    }
    // An array inside an array counts too, under the member that holds it.
    std::string nested = "{\"Skin_Lv\":[[1";
    // The text already holds one element, so this loop takes the inner array to
    // kMaxRecordArrayLength + 1, while the outer array has a single element and would pass on its
    // own.
    for (size_t i = 0; i < kMaxRecordArrayLength; ++i) nested += ",1";
    nested += "]]}";
    std::string why;
    GameData f;
    EXPECT_FALSE(FromJsonText(nested, f, &why));
    EXPECT_NE(why.find("Skin_Lv"), std::string::npos) << why;
}

}  // namespace
}  // namespace dawnforge
