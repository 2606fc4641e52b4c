/*
 * Feeds small CSV texts to a DataTableManager and checks the parsed rows, the text and weapon
 * lookups, and the place named for a bad cell. Most tests take a Tables, overwrite the texts they
 * need, call Initialize and read the row maps, which are keyed by the id in the first cell.
 * Initialize returns something that is false on success and holds the error otherwise, so
 * ASSERT_FALSE means that it worked. The texts must be set before that call, while the language is
 * looked up later, with each text.
 */
#include "content/tables/data_table_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dawnforge {
namespace {

// A manager whose every table is a bare header, so a test fills only the tables it needs.
struct Tables {
    // The manager's lambda reads this through `this`, so a test may change it after Initialize,
    // but a Tables must stay where it was built.
    int32_t language = 0;
    DataTableManager m{[this] { return language; }};
    Tables() {
        // A wholly empty table is an error, so each one gets a header line. What the header says
        // does not matter to Initialize.
        for (std::string* t :
             {&m.csv_Language, &m.csv_Name, &m.csv_Weapon, &m.csv_Artifact, &m.csv_Weapon_Skill,
              &m.csv_Fastquest, &m.csv_2_skin, &m.csv_13_charm, &m.csv_17_swordsoul, &m.csv_18_tb,
              &m.csv_19_advanturer, &m.csv_Stage_0, &m.csv_Stage_1, &m.csv_Stage_2}) {
            *t = "header\n";
        }
    }
};

// An id and ten languages, in the order of the language codes 0 to 9: EN is 0 and RU is 9.
constexpr const char* kTextHeader = "id,EN,KO,JP,CN,CN2,FR,SP,GE,PO,RU\n";

TEST(DataTableManager, HeaderIsNeverData) {
    Tables t;
    // The header looks exactly like a row with id 1; it must not become one.
    t.m.csv_Weapon = "1,Club,5,1,0,9,1.0,1.0,1,h\n2,Axe,6,2,0,12,1.2,1.1,2,\n";
    ASSERT_FALSE(t.m.Initialize());
    EXPECT_FALSE(t.m.weapon_rows.contains(1));
    // This row ends in a comma, so its tenth cell is there but empty, which is allowed. Without
    // that comma the row would be short.
    ASSERT_TRUE(t.m.weapon_rows.contains(2));
    EXPECT_EQ(t.m.weapon_rows.at(2).ITEM_NAME, "Axe");
}

TEST(DataTableManager, WeaponRowFillsEveryField) {
    Tables t;
    // The numbers all differ, so two swapped columns would show.
    t.m.csv_Weapon = "h\n7,Sword,12,3,1,20,1.5,2.2,10,x\n";
    ASSERT_FALSE(t.m.Initialize());
    const RefWeapon& w = t.m.weapon_rows.at(7);
    EXPECT_EQ(w.ITEM_NAME, "Sword");
    EXPECT_EQ(w.ITEM_NAME_int, 12);
    EXPECT_EQ(w.ITEM_RARITY, 3);
    EXPECT_EQ(w.ITME_TYPE, 1);
    EXPECT_EQ(w.ITEM_DAMAGE, 20);
    EXPECT_FLOAT_EQ(w.ITEM_ATSPEED, 1.5f);
    EXPECT_FLOAT_EQ(w.ITEM_ATTACK_RANGE, 2.2f);
    EXPECT_EQ(w.ITEM_PRICE, 10);
    EXPECT_EQ(w.ITEM_ETC, "x");
}

TEST(DataTableManager, EveryTableReadsItsColumnsInOrder) {
    Tables t;
    // In each of these rows neighbouring cells hold different values, so reading one column too
    // early or too late breaks a comparison.
    t.m.csv_Artifact = "h\n3,Ring,40,2,8,5,6,note\n";
    t.m.csv_Weapon_Skill = "h\n4,Flame,7,15,30,600,2,e\n";
    t.m.csv_Fastquest = "h\n1,Kill,2,1,0,50,2,0,30,e\n";
    t.m.csv_2_skin = "h\n1,Red,80,2,5,6,7,8,9\n";
    t.m.csv_13_charm = "h\n101,Charm,90,3,18,4,2,10\n";
    t.m.csv_17_swordsoul = "h\n1,Soul,91,2,3,4,5,6,7,8,9\n";
    t.m.csv_18_tb = "h\n1,Totem,92,1,2,3,4,5,6\n";
    t.m.csv_19_advanturer = "h\n1,Boots,93,1,2,3,4,e\n";
    t.m.csv_Stage_0 = "h\n12,S12,7,1,40,2,3,12,2.5,e\n";
    t.m.csv_Stage_1 = "h\n5,B5,30,2,20,1,4,9,e\n";
    t.m.csv_Stage_2 = "h\n6,A6,25,3,30,2,5,e\n";
    ASSERT_FALSE(t.m.Initialize());

    const auto& a = t.m.artifact_rows.at(3);
    // std::tie compares the fields in one go; rarity and type are bytes, so the expected values
    // are made uint8_t as well.
    EXPECT_EQ(std::tie(a.ITEM_NAME_int, a.ITEM_RARITY, a.ITME_TYPE, a.ITEM_PERSENT, a.ITEM_ETC1),
              std::make_tuple(40, uint8_t{2}, uint8_t{8}, 5, 6));
    EXPECT_EQ(a.ITEM_ETC2, "note");
    const auto& ws = t.m.weapon_skill_rows.at(4);
    EXPECT_EQ(std::tie(ws.WS_SKILLNUM, ws.WS_PERSENT, ws.WS_DAMAGE, ws.WS_CSV, ws.WS_GRADE),
              std::make_tuple(7, 15, 30, 600, 2));
    const auto& q = t.m.quick_quest_rows.at(1);
    EXPECT_EQ(std::tie(q.Q_NAME, q.Q_QUEST_TYPE_1, q.Q_QUEST_TYPE_2, q.Q_QUEST_VALUE,
                       q.Q_REWARD_TYPE_1, q.Q_REWARD_TYPE_2, q.Q_REWARD_VALUE),
              std::make_tuple(2, 1, 0, 50, 2, 0, 30));
    const auto& s = t.m.skin_rows.at(1);
    EXPECT_EQ(std::tie(s.S_NAME, s.S_STAR, s.S_DAMUP, s.S_ATTACK_SPEED, s.S_TP_UP,
                       s.S_PASSIVE_DAMUP, s.S_ETC),
              std::make_tuple(80, 2, 5, 6, 7, 8, 9));
    const auto& c = t.m.charm_rows.at(101);
    // The row ends with ITME_SP_2_VAL = 10. ITEM_DEFENSE has no cell of its own and stays 0.
    EXPECT_EQ(std::tie(c.ITEM_NAME_INT, c.ITEM_RARE, c.ITME_SP_1_INDEX, c.ITME_SP_1_VAL,
                       c.ITME_SP_2_INDEX, c.ITME_SP_2_VAL, c.ITEM_DEFENSE),
              std::make_tuple(90, 3, 18, 4, 2, 10, 0));
    const auto& so = t.m.sword_soul_rows.at(1);
    EXPECT_EQ(
        std::tie(so.ITEM_NAME_INT, so.ITEM_RARE, so.ITME_DAM_UP, so.ITME_SP_1_INDEX,
                 so.ITME_SP_1_VAL, so.ITME_SP_2_INDEX, so.ITME_SP_2_VAL, so.BUY_TYPE, so.BUY_PRICE),
        std::make_tuple(91, 2, 3, 4, 5, 6, 7, 8, 9));
    const auto& tb = t.m.totem_rows.at(1);
    EXPECT_EQ(std::tie(tb.ITEM_NAME_INT, tb.ITEM_RARE, tb.ITME_DAM_UP, tb.ITME_ATK, tb.ITME_DEF,
                       tb.ITME_HP, tb.ITME_HP_UP),
              std::make_tuple(92, 1, 2, 3, 4, 5, 6));
    const auto& adv = t.m.adventurer_gear_rows.at(1);
    EXPECT_EQ(std::tie(adv.EQ_NAME_INT, adv.EQ_RARE, adv.EQ_DAM_UP, adv.EQ_SPD_UP, adv.EQ_TP_UP),
              std::make_tuple(93, 1, 2, 3, 4));
    const auto& st = t.m.stage_rows.at(12);
    EXPECT_EQ(std::tie(st.BOSS_LV, st.BOSS_INDEX, st.MAP_SIZE, st.MAP_TILE_INDEX, st.MAP_BG_INDEX,
                       st.CHARM_INDEX),
              std::make_tuple(7, 1, 40, 2, 3, 12));
    EXPECT_FLOAT_EQ(st.CHARM_PERSENT, 2.5f);
    EXPECT_EQ(t.m.boss_raid_stage_rows.at(5).B_COIN, 9);
    EXPECT_EQ(t.m.boss_raid_stage_rows.at(5).ETC, "e");
    EXPECT_EQ(t.m.adventure_stage_rows.at(6).MAP_BG_INDEX, 5);
    EXPECT_EQ(t.m.adventure_stage_rows.at(6).ETC, "e");
}

TEST(DataTableManager, CellsSplitAtEveryCommaAndAreNotTrimmed) {
    Tables t;
    // "Hello, world" cannot be one cell: the comma starts a new one, which shifts every
    // later text along by one.
    t.m.csv_Language = std::string(kTextHeader) + "5,Hello, world, b,c,d,e,f,g,h,i,j\n";
    ASSERT_FALSE(t.m.Initialize());
    const RefLanguage& r = t.m.language_rows.at(5);
    EXPECT_EQ(r.EN, "Hello");
    EXPECT_EQ(r.KO, " world");
    EXPECT_EQ(r.JP, " b");
    EXPECT_EQ(r.RU, "i");
}

TEST(DataTableManager, CrlfTablesKeepTheReturnInTextButStillReadNumbers) {
    Tables t;
    t.m.csv_Weapon = "h\r\n7,Sword,12,3,1,20,1.5,2.2,10,x\r\n";
    t.m.csv_Stage_2 = "h\r\n1,A1,1,0,30,1,1,e\r\n";
    t.m.csv_2_skin = "h\r\n1,Red,80,2,5,6,7,8,9\r\n";  // last cell is a number
    ASSERT_FALSE(t.m.Initialize());
    // A row ends at the line feed alone, so the "\r" stays on its last cell. A text keeps it,
    // while the 9 that ends the skin row is still read as a number.
    EXPECT_EQ(t.m.weapon_rows.at(7).ITEM_ETC, "x\r");
    EXPECT_EQ(t.m.skin_rows.at(1).S_ETC, 9);
}

TEST(DataTableManager, LastLineNeedsNoLineFeed) {
    Tables t;
    // Ends straight after the "x". A line feed closes a row and does not open another, so one at
    // the end is optional, but two leave an empty line, which is an error.
    t.m.csv_Weapon = "h\n7,Sword,12,3,1,20,1.5,2.2,10,x";
    ASSERT_FALSE(t.m.Initialize());
    EXPECT_TRUE(t.m.weapon_rows.contains(7));
}

// `sp_on` and `cn2_on` go into SP and CN2, which switch the texts of codes 6 and 4.
struct LanguageCase {
    int32_t code;
    bool sp_on;
    bool cn2_on;
    const char* text;
    const char* name;
};

TEST(DataTableManager, LanguageChoiceAndFallback) {
    // A code outside 0 to 9 does not fall back to English: 12 and -1 read as empty text.
    const LanguageCase cases[] = {
        {0, true, true, "en", "n-en"},  {1, true, true, "ko", "n-ko"},
        {2, true, true, "ja", "n-ja"},  {3, true, true, "zh", "n-zh"},
        {4, true, true, "tw", "n-tw"},  {5, true, true, "fr", "n-fr"},
        {6, true, true, "es", "n-es"},  {7, true, true, "de", "n-de"},
        {8, true, true, "pt", "n-pt"},  {9, true, true, "ru", "n-ru"},
        {6, false, true, "en", "n-en"},  // a language switched off reads English
        {4, true, false, "en", ""},      // ... except names in traditional Chinese
        {12, true, true, "", ""},       {-1, true, true, "", ""},
    };
    for (const auto& c : cases) {
        Tables t;
        t.m.csv_Language = std::string(kTextHeader) + "3,en,ko,ja,zh,tw,fr,es,de,pt,ru\n";
        t.m.csv_Name =
            std::string(kTextHeader) + "3,n-en,n-ko,n-ja,n-zh,n-tw,n-fr,n-es,n-de,n-pt,n-ru\n";
        ASSERT_FALSE(t.m.Initialize());
        // Code and switches are set after Initialize, which shows that they are consulted at
        // lookup and not built into the rows.
        t.language = c.code;
        t.m.SP = c.sp_on;
        t.m.CN2 = c.cn2_on;
        EXPECT_EQ(t.m.InterfaceText(3), c.text) << "language " << c.code;
        EXPECT_EQ(t.m.ContentName(3), c.name) << "language " << c.code;
        EXPECT_EQ(t.m.InterfaceText(999), "") << "a missing row reads empty, not a crash";
    }
}

TEST(DataTableManager, LanguageComesFromThePreferenceStore) {
    auto store = PreferenceStore::OpenInMemory();
    ASSERT_TRUE(store);
    // Built without Tables, because the language function handed over here is what is being
    // tested. The other tables still need a header each to get through Initialize.
    DataTableManager m(LanguageFromPreferences(*store));
    m.csv_Language = std::string(kTextHeader) + "3,en,ko,ja,zh,tw,fr,es,de,pt,ru\n";
    for (std::string* s :
         {&m.csv_Name, &m.csv_Weapon, &m.csv_Artifact, &m.csv_Weapon_Skill, &m.csv_Fastquest,
          &m.csv_2_skin, &m.csv_13_charm, &m.csv_17_swordsoul, &m.csv_18_tb, &m.csv_19_advanturer,
          &m.csv_Stage_0, &m.csv_Stage_1, &m.csv_Stage_2}) {
        *s = "h\n";
    }
    ASSERT_FALSE(m.Initialize());
    EXPECT_EQ(m.InterfaceText(3), "en");  // never written: 0, English
    // Written after Initialize: the store is read at lookup, so the next text is already German.
    store->SetInt("Language", 7);
    EXPECT_EQ(m.InterfaceText(3), "de");
}

TEST(DataTableManager, WeaponDataInSinglePrecision) {
    Tables t;
    t.m.csv_Weapon = "h\n1,A,1,3,0,20,1.5,1,1,\n2,B,2,5,0,255,0.8,1,1,\n3,C,3,1,0,7,2.0,1,1,\n";
    ASSERT_FALSE(t.m.Initialize());
    struct Case {
        int32_t lv, num;
        float damage, interval;
    };
    // Damage is base x level x 0.1 x rarity + base. Weapon 1 has base 20 and rarity 3, so level 5
    // gives 20 x 5 x 0.1 x 3 + 20 = 50. The interval is the attack speed column and does not
    // change with the level.
    const Case cases[] = {
        {0, 1, 20.0f, 1.5f},  // level 0 is the table's damage unchanged
        {5, 1, 50.0f, 1.5f}, {10, 1, 80.0f, 1.5f}, {24, 2, 3315.0f, 0.8f},  // 6120 x 0.1 x 5 + 255
        {3, 3, 9.1f, 2.0f},   // 21 x 0.1 x 1 + 7, rounded to the nearest float
        {4, 99, 0.0f, 0.0f},  // no such weapon
    };
    for (const auto& c : cases) {
        auto d = t.m.WeaponDamageAndInterval(c.lv, c.num);
        // Compared exactly, so doing the steps in another order or in double precision could
        // change the last bit and fail here.
        EXPECT_EQ(d[0], c.damage) << "level " << c.lv << " weapon " << c.num;
        EXPECT_EQ(d[1], c.interval);
    }
    // float32 rounding shows: 21 * 0.1f is not 2.1 exactly.
    EXPECT_NE(static_cast<double>(t.m.WeaponDamageAndInterval(3, 3)[0]), 9.1);
}

struct ErrorCase {
    const char* what;
    // A pointer to member lets a case name the one table it spoils; the others keep the bare
    // header from Tables.
    std::string DataTableManager::*table;
    std::string text;
    std::string file;
    int line;
    int column;
    // Only a piece of the message, so the rest of its wording may change.
    const char* message_part;
};

TEST(DataTableManager, BadTablesStopWithFileLineAndCell) {
    // Lines and columns count from 1, cells from 0. A bad cell is reported where it starts:
    // "7,Sword,12,3,1," is 15 characters, so the 300 is at column 16. A missing cell is reported
    // just past the end of the row: "7,Sword,12,3,1,20" is 17 characters, hence 18. 2147483648 is
    // one more than an int32 can hold.
    const ErrorCase cases[] = {
        {"empty line inside", &DataTableManager::csv_Weapon,
         "h\n7,Sword,12,3,1,20,1.5,2.2,10,x\n\n8,Axe,12,3,1,20,1.5,2.2,10,x\n", "csv_Weapon.csv", 3,
         1, "empty line"},
        {"two line feeds at the end", &DataTableManager::csv_Weapon,
         "h\n7,Sword,12,3,1,20,1.5,2.2,10,x\n\n", "csv_Weapon.csv", 3, 1, "empty line"},
        {"short row", &DataTableManager::csv_Weapon, "h\n7,Sword,12,3,1,20\n", "csv_Weapon.csv", 2,
         18, "cell 6 (ITEM_ATSPEED, float32) is missing"},
        // A row short of only its last text cell: an empty text would otherwise be accepted.
        {"text row without its last text", &DataTableManager::csv_Language,
         std::string(kTextHeader) + "5,a,b,c,d,e,f,g,h,i\n", "csv_Language.csv", 2, 20,
         "cell 10 (RU"},
        {"weapon row without its last text", &DataTableManager::csv_Weapon,
         "h\n7,Sword,12,3,1,20,1.5,2.2,10\n", "csv_Weapon.csv", 2, 29, "is missing"},
        {"byte out of range", &DataTableManager::csv_Weapon, "h\n7,Sword,12,3,1,300,1.5,2.2,10,x\n",
         "csv_Weapon.csv", 2, 16, "cell 5 (ITEM_DAMAGE): \"300\" is not a byte"},
        {"negative byte", &DataTableManager::csv_Weapon, "h\n7,Sword,12,-1,1,30,1.5,2.2,10,x\n",
         "csv_Weapon.csv", 2, 12, "ITEM_RARITY"},
        {"float with a decimal comma", &DataTableManager::csv_Stage_0,
         "h\n1,S1,1,0,30,1,1,1,2;5,e\n", "csv_Stage_0.csv", 2, 19, "CHARM_PERSENT"},
        {"float that is not a number", &DataTableManager::csv_Weapon,
         "h\n7,Sword,12,3,1,20,fast,2.2,10,x\n", "csv_Weapon.csv", 2, 19, "ITEM_ATSPEED"},
        {"float infinity", &DataTableManager::csv_Weapon, "h\n7,Sword,12,3,1,20,inf,2.2,10,x\n",
         "csv_Weapon.csv", 2, 19, "ITEM_ATSPEED"},
        {"int overflow", &DataTableManager::csv_Artifact, "h\n1,Ring,2147483648,1,1,5,0,\n",
         "csv_Artifact.csv", 2, 8, "ITEM_NAME_int"},
        {"id that is not a number", &DataTableManager::csv_Language,
         std::string(kTextHeader) + "x1,a,b,c,d,e,f,g,h,i,j\n", "csv_Language.csv", 2, 1,
         "cell 0 (id)"},
        {"duplicate id", &DataTableManager::csv_Fastquest,
         "h\n1,Kill,2,1,0,50,2,0,30,e\n2,Kill,2,1,0,50,2,0,30,e\n1,Kill,2,1,0,50,2,0,30,e\n",
         "csv_Fastquest.csv", 4, 1, "duplicate id 1 (first on line 2)"},
        {"no header at all", &DataTableManager::csv_18_tb, "", "csv_18_tb.csv", 1, 1, "empty"},
    };
    for (const auto& c : cases) {
        Tables t;
        t.m.*c.table = c.text;
        // Called without a list, Initialize returns the error itself, with its file, line and
        // column.
        auto error = t.m.Initialize();
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->file, c.file) << c.what;
        EXPECT_EQ(error->line, c.line) << c.what;
        EXPECT_EQ(error->column, c.column) << c.what;
        EXPECT_NE(error->message.find(c.message_part), std::string::npos)
            << c.what << ": " << error->message;
    }
}

TEST(DataTableManager, EveryErrorModeGoesOnPastBadRows) {
    Tables t;
    t.m.csv_Weapon = "h\n1,A,1,9,0,20,1.5,1,1,\n\n2,B,2,3,0,x,0.8,1,1,\n3,C,3,1,0,7,2.0,1,1,\n";
    t.m.csv_Stage_1 = "h\n1,B1,30,2,20,1\n";
    std::vector<ContentError> errors;
    // With a list to fill, Initialize adds each error and carries on, and its result still tells
    // that something was wrong.
    ASSERT_TRUE(t.m.Initialize(&errors));
    ASSERT_EQ(errors.size(), 3u);
    // "csv_Weapon.csv:3:" is 17 characters long, so the column and the message are left out of the
    // comparison.
    EXPECT_EQ(errors[0].ToString().substr(0, 17), "csv_Weapon.csv:3:");
    EXPECT_EQ(errors[1].line, 4);
    EXPECT_EQ(errors[2].file, "csv_Stage_1.csv");
    EXPECT_TRUE(t.m.weapon_rows.contains(3));  // the rows after a bad one still load
}

TEST(DataTableManager, InitializeFromADirectoryNamesTheMissingFile) {
    // No language function is given; none is needed, as no text is looked up here.
    DataTableManager m;
    auto error = m.Initialize(std::filesystem::path(DAWNFORGE_TEST_DATA) / "no-such-dir");
    ASSERT_TRUE(error);
    // All the table files are missing, and csv_Language.csv is the one that the returned error
    // names.
    EXPECT_NE(error->file.find("csv_Language.csv"), std::string::npos);
    EXPECT_NE(error->message.find("cannot read"), std::string::npos);
}

TEST(DataTableManager, InitializeTwiceStartsFromEmpty) {
    Tables t;
    t.m.csv_Weapon = "h\n1,A,1,3,0,20,1.5,1,1,\n";
    ASSERT_FALSE(t.m.Initialize());
    // If the rows of the first call were still there, id 1 would now be a duplicate and this call
    // would fail.
    ASSERT_FALSE(t.m.Initialize());
    EXPECT_EQ(t.m.weapon_rows.size(), 1u);
}

}  // namespace
}  // namespace dawnforge
