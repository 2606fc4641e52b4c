#pragma once

#include <cstdint>
#include <string>

namespace dawnforge {

// The typed rows of the fourteen content tables. Field names, types and cell order are
// those the tables are written in; cell 0 of every row is its id and is the dictionary
// key, so it is not repeated here. Misspellings (`ITME_TYPE`, `ITEM_PERSENT`) are the
// column names the designers use and are kept so rows and code read alike.

// Interface texts (csv_Language) and content names (csv_Name): one text per language.
struct RefLanguage {
    std::string EN, KO, JP, CN, CN2, FR, SP, GE, PO, RU;
};
struct RefContentName {
    std::string EN, KO, JP, CN, CN2, FR, SP, GE, PO, RU;
};

struct RefWeapon {
    std::string ITEM_NAME;      // designer's label; players see ITEM_NAME_int
    int32_t ITEM_NAME_int = 0;  // id in the names table
    uint8_t ITEM_RARITY = 0;    // grade 1 to 5
    uint8_t ITME_TYPE = 0;      // weapon skill id; 0 and 1 mean none
    uint8_t ITEM_DAMAGE = 0;
    float ITEM_ATSPEED = 0;  // attack interval in seconds
    float ITEM_ATTACK_RANGE = 0;
    uint8_t ITEM_PRICE = 0;
    std::string ITEM_ETC;
};

struct RefArtifact {
    std::string ITEM_NAME;
    int32_t ITEM_NAME_int = 0;
    uint8_t ITEM_RARITY = 0;
    uint8_t ITME_TYPE = 0;  // effect type 1 to 8
    int32_t ITEM_PERSENT = 0;
    int32_t ITEM_ETC1 = 0;
    std::string ITEM_ETC2;
};

struct RefWeaponSkill {
    std::string WS_NAME;
    int32_t WS_SKILLNUM = 0;
    int32_t WS_PERSENT = 0;
    int32_t WS_DAMAGE = 0;
    int32_t WS_CSV = 0;  // language text id of the skill's name
    int32_t WS_GRADE = 0;
    std::string WS_ETC;
};

struct RefQuickQuest {
    std::string Q_NAME_STRING;
    int32_t Q_NAME = 0;
    int32_t Q_QUEST_TYPE_1 = 0;
    int32_t Q_QUEST_TYPE_2 = 0;
    int32_t Q_QUEST_VALUE = 0;
    int32_t Q_REWARD_TYPE_1 = 0;
    int32_t Q_REWARD_TYPE_2 = 0;
    int32_t Q_REWARD_VALUE = 0;
    std::string Q_ETC;
};

struct RefSkin {
    std::string S_NAME_STRING;
    int32_t S_NAME = 0;
    int32_t S_STAR = 0;
    int32_t S_DAMUP = 0;
    int32_t S_ATTACK_SPEED = 0;
    int32_t S_TP_UP = 0;
    int32_t S_PASSIVE_DAMUP = 0;
    int32_t S_ETC = 0;
};

struct RefCharm {
    std::string ITEM_NAME;
    int32_t ITEM_NAME_INT = 0;
    int32_t ITEM_RARE = 0;
    int32_t ITME_SP_1_INDEX = 0;
    int32_t ITME_SP_1_VAL = 0;
    int32_t ITME_SP_2_INDEX = 0;
    int32_t ITME_SP_2_VAL = 0;
    int32_t ITEM_DEFENSE = 0;  // no cell fills it
};

struct RefSwordsoul {
    std::string ITEM_NAME;
    int32_t ITEM_NAME_INT = 0;
    int32_t ITEM_RARE = 0;
    int32_t ITME_DAM_UP = 0;
    int32_t ITME_SP_1_INDEX = 0;
    int32_t ITME_SP_1_VAL = 0;
    int32_t ITME_SP_2_INDEX = 0;
    int32_t ITME_SP_2_VAL = 0;
    int32_t BUY_TYPE = 0;
    int32_t BUY_PRICE = 0;
};

struct RefTotem {
    std::string ITEM_NAME;
    int32_t ITEM_NAME_INT = 0;
    int32_t ITEM_RARE = 0;
    int32_t ITME_DAM_UP = 0;
    int32_t ITME_ATK = 0;
    int32_t ITME_DEF = 0;
    int32_t ITME_HP = 0;
    int32_t ITME_HP_UP = 0;
};

struct RefAdventurerGear {
    std::string EQ_NAME;
    int32_t EQ_NAME_INT = 0;
    int32_t EQ_RARE = 0;
    int32_t EQ_DAM_UP = 0;
    int32_t EQ_SPD_UP = 0;
    int32_t EQ_TP_UP = 0;
    std::string EQ_ETC;
};

// The columns every stage table starts with: its name, boss and map.
struct RefStageHead {
    std::string STRING_NAME;
    int32_t BOSS_LV = 0;
    int32_t BOSS_INDEX = 0;
    int32_t MAP_SIZE = 0;
    int32_t MAP_TILE_INDEX = 0;
    int32_t MAP_BG_INDEX = 0;
};

// Normal stages (mode 0).
struct RefStage : RefStageHead {
    int32_t CHARM_INDEX = 0;  // at difficulty 0; +100 per difficulty step
    float CHARM_PERSENT = 0;
    std::string ETC;
};

// Boss raid stages (mode 1).
struct RefBossRaidStage : RefStageHead {
    int32_t B_COIN = 0;
    std::string ETC;
};

// Adventure stages (mode 2).
struct RefAdventureStage : RefStageHead {
    std::string ETC;
};

}  // namespace dawnforge
