#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/tables/data_table_manager.h"
#include "persistence/game_data.h"
#include "platform/engine/random.h"
#include "rules/game_rules/game_rules.h"

namespace dawnforge::rules_test {

// Small tables whose values are easy to compute by hand. Language text N reads "T<N>" and
// content name N reads "N<N>", so a label shows which ids it was built from.
inline std::string TextTable(const char* prefix, int last_id) {
    std::string csv = "ID,EN,KO,JP,CN,CN2,FR,SP,GE,PO,RU\n";
    for (int id = 1; id <= last_id; ++id) {
        const std::string t = prefix + std::to_string(id);
        csv += std::to_string(id);
        for (int l = 0; l < 10; ++l) csv += "," + t;
        csv += "\n";
    }
    return csv;
}

// id,label,name id,grade,type,damage,interval,range,price,etc
inline constexpr const char* kWeapons =
    "h\n"
    "1,Stick,1,1,0,10,1,1,1,\n"
    "2,Blade,2,2,2,20,1.5,1,1,\n"
    "3,Spear,3,3,0,20,1,1,1,\n"
    "4,Axe,4,4,0,30,0.5,1,1,\n"
    "5,Hammer,5,5,0,50,2,1,1,\n"
    "6,Dirk,6,2,0,12,0.8,1,1,\n"
    "7,Rapier,7,3,0,25,1.2,1,1,\n"
    "8,Glaive,8,4,0,40,1.1,1,1,\n"
    "9,Greatsword,9,1,0,120,1,1,1,\n";
// id,label,skill,chance,damage,name text,grade,etc
inline constexpr const char* kWeaponSkills = "h\n2,Flame,7,15,30,600,3,\n";
// id,label,name id,grade,type,base value,etc1,etc2
inline constexpr const char* kArtifacts =
    "h\n"
    "1,A1,201,1,1,5,0,\n"
    "2,A2,202,2,3,12,0,\n"
    "3,A3,203,5,3,10,0,\n"
    "4,A4,204,3,4,2,0,\n"
    "5,A5,205,4,8,3,0,\n"
    "6,A6,206,5,5,7,0,\n"
    "7,A7,207,1,7,4,0,\n"
    "8,A8,208,2,6,6,0,\n"
    "9,A9,209,1,2,10,0,\n"
    "10,A10,210,1,9,5,0,\n";
// id,label,name id,rarity,ability 1,value 1,ability 2,value 2
inline constexpr const char* kCharms =
    "h\n"
    "1,C1,401,2,1,10,18,2\n"
    "2,C2,401,3,18,3,18,4\n"
    "3,C3,401,1,5,40,6,10\n"
    "4,C4,401,1,3,7,4,20\n"
    "5,C5,401,4,2,15,19,25\n"
    "6,C6,401,1,10,5,11,6\n"
    "7,C7,401,6,12,9,0,0\n"
    "20,C20,401,1,5,150,3,30\n";
// id,label,name id,rarity,damage %,atk,def,hp,hp up
inline constexpr const char* kTotems =
    "h\n"
    "1,T1,501,1,2,4,1,10,1\n"
    "2,T2,501,2,4,8,2,20,2\n"
    "3,T3,501,3,6,12,3,30,3\n";
// id,label,name id,rarity,damage %,hp %,critical damage,etc
inline constexpr const char* kAdventurerGear =
    "h\n"
    "1,G1,601,1,3,3,5,\n"
    "2,G2,602,2,6,7,10,\n";
// id,label,name id,star,...
inline constexpr const char* kSkins =
    "h\n"
    "1,S1,301,1,5,2,3,2,0\n"
    "2,S2,302,4,5,2,3,2,0\n";
inline constexpr const char* kStages0 = "h\n12,S12,7,1,40,2,3,12,2.5,\n13,S13,8,1,42,2,3,0,0,\n";
inline constexpr const char* kStages1 = "h\n5,B5,30,2,20,1,4,9,\n";
inline constexpr const char* kStages2 = "h\n6,A6,25,3,30,2,5,\n";

// The rules over the small tables and a record the test fills in by hand.
struct RulesFixture {
    int32_t language = 0;
    DataTableManager tables{[this] { return language; }};
    GameData record;
    Random random{20240917};
    EventSwitches events;
    NumberCulture culture;
    GameRules rules{record, tables, random, &events, &culture};

    RulesFixture() {
        tables.csv_Language = TextTable("T", 1100);
        tables.csv_Name = TextTable("N", 700);
        tables.csv_Weapon = kWeapons;
        tables.csv_Weapon_Skill = kWeaponSkills;
        tables.csv_Artifact = kArtifacts;
        tables.csv_13_charm = kCharms;
        tables.csv_18_tb = kTotems;
        tables.csv_19_advanturer = kAdventurerGear;
        tables.csv_2_skin = kSkins;
        tables.csv_Stage_0 = kStages0;
        tables.csv_Stage_1 = kStages1;
        tables.csv_Stage_2 = kStages2;
        tables.csv_Fastquest = "h\n";
        tables.csv_17_swordsoul = "h\n";
        EXPECT_FALSE(tables.Initialize());
        rules.MaxStage = 40;
        rules.MaxWeaponNumber = 9;
        rules.MaxArtifactNumber = 10;
        // A new game's equipped weapon: the stick at level 0.
        record.Sword_Index[0] = 1;
    }
};

}  // namespace dawnforge::rules_test
