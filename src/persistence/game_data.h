#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dawnforge {

struct ItemEntry {
    int32_t INDEX = 0;
    int32_t PLUS = 0;
    bool operator==(const ItemEntry&) const = default;
};

// The whole save record. Every field is saved, in declaration order, under its own name.
// Construction gives every array its default length; a loaded record takes its lengths
// from the stored text, so never assume the construction length when indexing.
struct GameData {
    int32_t gold{};
    int32_t gem{};
    int32_t Scroll_Normal{};
    int32_t Scroll_Magic{};
    int32_t Scroll_Rare{};
    int32_t Scroll_Unique{};
    int32_t Scroll_Legend{};
    std::optional<std::string> playerName;
    int32_t playerExp{};
    int32_t playerLevel{};
    int32_t player_Hp{};
    int32_t player_Damage{};
    int32_t player_Defense{};
    float player_Atspeed{};
    int32_t player_Magicfind{};
    int32_t player_potion{};
    std::vector<int32_t> UpgradeLv = std::vector<int32_t>(20);
    std::vector<bool> CharHave = std::vector<bool>(100);
    std::vector<int32_t> CharLv = std::vector<int32_t>(100);
    std::vector<int32_t> AmmoLv = std::vector<int32_t>(10);
    std::vector<int32_t> Sword_Index = std::vector<int32_t>(60);
    std::vector<int32_t> Sword_Plus = std::vector<int32_t>(60);
    std::vector<int32_t> stageClear = std::vector<int32_t>(500);
    std::vector<int32_t> eventClear = std::vector<int32_t>(500);
    int32_t ClearStage{};
    ItemEntry EQUIPED;
    int32_t SELECTED_Char{};
    int32_t s_key{};
    int32_t g_key{};
    std::vector<int32_t> Artifact_Index = std::vector<int32_t>(60);
    std::vector<int32_t> Artifact_Lv = std::vector<int32_t>(60);
    std::vector<int32_t> Artifact_Inven = std::vector<int32_t>(3);
    std::vector<int32_t> Artifact_Inven_Lv = std::vector<int32_t>(3);
    std::vector<bool> Weapon_Book = std::vector<bool>(500);
    std::vector<bool> Artifact_Book = std::vector<bool>(500);
    std::vector<int32_t> material_have = std::vector<int32_t>(100);
    std::vector<int32_t> Upgrade_Ability_Lv = std::vector<int32_t>(100);
    int32_t coin_boss{};
    std::vector<bool> Sword_Lock = std::vector<bool>(60);
    bool GET_VIP_ITEM{};
    int32_t Selected_Pet{};
    std::vector<bool> Pet_Have = std::vector<bool>(100);
    std::vector<int32_t> Pet_Lv = std::vector<int32_t>(100);
    int32_t Ticket_BossRaid{};
    std::vector<bool> Artipact_Equip_Lock = std::vector<bool>(3);
    std::vector<bool> Artipact_Bag_Lock = std::vector<bool>(60);
    int32_t Skill_Stone{};
    std::vector<int32_t> Selected_Skill = std::vector<int32_t>(3);
    std::vector<bool> Skill_Have = std::vector<bool>(100);
    std::vector<int32_t> Skill_Lv = std::vector<int32_t>(100);
    std::optional<std::string> UserName;
    int32_t TOTAL_VIEW_ADS{};
    int32_t DAY7_GET_NUM{};
    int32_t BOX_11X{};
    std::vector<bool> Fast_Quest = std::vector<bool>(100);
    int32_t Fast_Quest_Now_index{};
    std::vector<int32_t> Fast_Quest_Now_Value = std::vector<int32_t>(100);
    std::vector<bool> EQ_Charm_Bool = std::vector<bool>(500);
    std::vector<bool> Bool_Advanturer = std::vector<bool>(100);
    int32_t Now_Advanturer{};
    std::vector<int32_t> Skin_Lv = std::vector<int32_t>(200);
    std::vector<bool> Skin_Bool = std::vector<bool>(200);
    int32_t Equiped_Skin = 1;
    std::vector<double> KILL_MONSTER = std::vector<double>(500);
    std::vector<bool> MONSTER_COLLECTION = std::vector<bool>(500);
    std::vector<int32_t> MONSTER_COLLECTION_LV = std::vector<int32_t>(500);
    std::vector<bool> EQ1_COLLECTION = std::vector<bool>(200);
    std::vector<bool> EQ2_COLLECTION = std::vector<bool>(200);
    std::vector<bool> MATERIAL_COLLECTION = std::vector<bool>(500);
    std::vector<int32_t> MATERIAL_COLLECTION_LV = std::vector<int32_t>(500);
    int32_t Equiped_13_Tb{};
    std::vector<bool> Eq_13_Tb_Bool = std::vector<bool>(100);
    std::vector<int32_t> Eq_13_Tb_Plus = std::vector<int32_t>(100);
    std::vector<int32_t> Eq_13_Tb_Lv = std::vector<int32_t>(100);
    std::vector<bool> Eq_13_Tb_Book = std::vector<bool>(100);
    std::vector<int32_t> Eq_13_Tb_Have = std::vector<int32_t>(100);
    int32_t TB_DRAW_LV{};
    int32_t TB_DRAW_EXP{};
    std::vector<bool> Oneday_Shop_Buyed = std::vector<bool>(100);
    int64_t Saved_Time_Offline{};
    int32_t Infor_Cloud_Load_Total_Numb{};
    std::vector<double> material_etc = std::vector<double>(500);
    int32_t Equiped_Char{};
    std::vector<int32_t> Skin_Have = std::vector<int32_t>(200);
    std::vector<int32_t> Skin_Material = std::vector<int32_t>(100);
    bool First_Draw_Wp{};
    bool First_Draw_Wp_Rare{};
    std::vector<bool> GOALPACK_1_END = std::vector<bool>(20);
    std::vector<bool> GOALPACK_2_END = std::vector<bool>(20);
    std::vector<bool> GOALPACK_3_END = std::vector<bool>(20);
    std::vector<bool> GOALPACK_4_END = std::vector<bool>(20);
    std::vector<bool> GOALPACK_5_END = std::vector<bool>(20);
    std::vector<double> Wp_Break_Soul = std::vector<double>(500);
    std::vector<bool> WP_Break_COLLECTION = std::vector<bool>(500);
    std::vector<int32_t> WP_Break_COLLECTION_LV = std::vector<int32_t>(500);
    std::vector<double> Sd_Break_Soul = std::vector<double>(500);
    std::vector<bool> SD_Break_COLLECTION = std::vector<bool>(500);
    std::vector<int32_t> SD_Break_COLLECTION_LV = std::vector<int32_t>(500);
    std::vector<double> Eq_Soul_Rare = std::vector<double>(20);
    std::vector<float> Stream_Time = std::vector<float>(20);
    std::vector<float> Stream_Time_Ticket = std::vector<float>(50);
    int32_t TIME_BACK_NUM{};
    int32_t Now_Day{};
    std::vector<bool> Get_Reward_7_Day = std::vector<bool>(7);
    int64_t Saved_7_Day_Time_long{};
    bool Offline_Working{};
    float Delay_Stream_7Day{};
    bool First_7Day{};
    int32_t Cloud_Load_Today{};
    std::vector<bool> Quest_Gift = std::vector<bool>(200);
    std::vector<bool> Quest_LV_Quest_End_Level = std::vector<bool>(500);
    std::vector<int32_t> QuestLv = std::vector<int32_t>(100);
    std::vector<int32_t> QuestLv_Normal = std::vector<int32_t>(100);
    std::vector<int32_t> Quest_Daily_Value = std::vector<int32_t>(100);
    std::vector<bool> Quest_Daily_End = std::vector<bool>(100);
    double Infor_Total_Playtime{};
    bool Logined_Once{};

    // Compares all fields, array lengths included, so a record loaded with a shorter array differs
    // from a new one even if both hold only zeros. Numbers are compared exactly, and a NaN makes a
    // record unequal even to itself.
    bool operator==(const GameData&) const = default;
};

// Visits every field in declaration order as v(name, field). Both the writer and the
// reader of the stored text walk this one list, so they cannot drift apart.
template <class Record, class Visitor>
void ForEachField(Record& d, Visitor&& v) {
    // A field left out of this list still compiles and still counts in operator==, but is not
    // saved and comes back with its initial value after a load. The quoted name is the stored key:
    // if it changes, the old member in existing saves is ignored. Record is deduced as const or
    // not, so one list serves both directions.
    v("gold", d.gold);
    v("gem", d.gem);
    v("Scroll_Normal", d.Scroll_Normal);
    v("Scroll_Magic", d.Scroll_Magic);
    v("Scroll_Rare", d.Scroll_Rare);
    v("Scroll_Unique", d.Scroll_Unique);
    v("Scroll_Legend", d.Scroll_Legend);
    v("playerName", d.playerName);
    v("playerExp", d.playerExp);
    v("playerLevel", d.playerLevel);
    v("player_Hp", d.player_Hp);
    v("player_Damage", d.player_Damage);
    v("player_Defense", d.player_Defense);
    v("player_Atspeed", d.player_Atspeed);
    v("player_Magicfind", d.player_Magicfind);
    v("player_potion", d.player_potion);
    v("UpgradeLv", d.UpgradeLv);
    v("CharHave", d.CharHave);
    v("CharLv", d.CharLv);
    v("AmmoLv", d.AmmoLv);
    v("Sword_Index", d.Sword_Index);
    v("Sword_Plus", d.Sword_Plus);
    v("stageClear", d.stageClear);
    v("eventClear", d.eventClear);
    v("ClearStage", d.ClearStage);
    // Passed as one field, so INDEX and PLUS get no lines of their own here.
    v("EQUIPED", d.EQUIPED);
    v("SELECTED_Char", d.SELECTED_Char);
    v("s_key", d.s_key);
    v("g_key", d.g_key);
    v("Artifact_Index", d.Artifact_Index);
    v("Artifact_Lv", d.Artifact_Lv);
    v("Artifact_Inven", d.Artifact_Inven);
    v("Artifact_Inven_Lv", d.Artifact_Inven_Lv);
    v("Weapon_Book", d.Weapon_Book);
    v("Artifact_Book", d.Artifact_Book);
    v("material_have", d.material_have);
    v("Upgrade_Ability_Lv", d.Upgrade_Ability_Lv);
    v("coin_boss", d.coin_boss);
    v("Sword_Lock", d.Sword_Lock);
    v("GET_VIP_ITEM", d.GET_VIP_ITEM);
    v("Selected_Pet", d.Selected_Pet);
    v("Pet_Have", d.Pet_Have);
    v("Pet_Lv", d.Pet_Lv);
    v("Ticket_BossRaid", d.Ticket_BossRaid);
    v("Artipact_Equip_Lock", d.Artipact_Equip_Lock);
    v("Artipact_Bag_Lock", d.Artipact_Bag_Lock);
    v("Skill_Stone", d.Skill_Stone);
    v("Selected_Skill", d.Selected_Skill);
    v("Skill_Have", d.Skill_Have);
    v("Skill_Lv", d.Skill_Lv);
    v("UserName", d.UserName);
    v("TOTAL_VIEW_ADS", d.TOTAL_VIEW_ADS);
    v("DAY7_GET_NUM", d.DAY7_GET_NUM);
    v("BOX_11X", d.BOX_11X);
    v("Fast_Quest", d.Fast_Quest);
    v("Fast_Quest_Now_index", d.Fast_Quest_Now_index);
    v("Fast_Quest_Now_Value", d.Fast_Quest_Now_Value);
    v("EQ_Charm_Bool", d.EQ_Charm_Bool);
    v("Bool_Advanturer", d.Bool_Advanturer);
    v("Now_Advanturer", d.Now_Advanturer);
    v("Skin_Lv", d.Skin_Lv);
    v("Skin_Bool", d.Skin_Bool);
    v("Equiped_Skin", d.Equiped_Skin);
    v("KILL_MONSTER", d.KILL_MONSTER);
    v("MONSTER_COLLECTION", d.MONSTER_COLLECTION);
    v("MONSTER_COLLECTION_LV", d.MONSTER_COLLECTION_LV);
    v("EQ1_COLLECTION", d.EQ1_COLLECTION);
    v("EQ2_COLLECTION", d.EQ2_COLLECTION);
    v("MATERIAL_COLLECTION", d.MATERIAL_COLLECTION);
    v("MATERIAL_COLLECTION_LV", d.MATERIAL_COLLECTION_LV);
    v("Equiped_13_Tb", d.Equiped_13_Tb);
    v("Eq_13_Tb_Bool", d.Eq_13_Tb_Bool);
    v("Eq_13_Tb_Plus", d.Eq_13_Tb_Plus);
    v("Eq_13_Tb_Lv", d.Eq_13_Tb_Lv);
    v("Eq_13_Tb_Book", d.Eq_13_Tb_Book);
    v("Eq_13_Tb_Have", d.Eq_13_Tb_Have);
    v("TB_DRAW_LV", d.TB_DRAW_LV);
    v("TB_DRAW_EXP", d.TB_DRAW_EXP);
    v("Oneday_Shop_Buyed", d.Oneday_Shop_Buyed);
    v("Saved_Time_Offline", d.Saved_Time_Offline);
    v("Infor_Cloud_Load_Total_Numb", d.Infor_Cloud_Load_Total_Numb);
    v("material_etc", d.material_etc);
    v("Equiped_Char", d.Equiped_Char);
    v("Skin_Have", d.Skin_Have);
    v("Skin_Material", d.Skin_Material);
    v("First_Draw_Wp", d.First_Draw_Wp);
    v("First_Draw_Wp_Rare", d.First_Draw_Wp_Rare);
    v("GOALPACK_1_END", d.GOALPACK_1_END);
    v("GOALPACK_2_END", d.GOALPACK_2_END);
    v("GOALPACK_3_END", d.GOALPACK_3_END);
    v("GOALPACK_4_END", d.GOALPACK_4_END);
    v("GOALPACK_5_END", d.GOALPACK_5_END);
    v("Wp_Break_Soul", d.Wp_Break_Soul);
    v("WP_Break_COLLECTION", d.WP_Break_COLLECTION);
    v("WP_Break_COLLECTION_LV", d.WP_Break_COLLECTION_LV);
    v("Sd_Break_Soul", d.Sd_Break_Soul);
    v("SD_Break_COLLECTION", d.SD_Break_COLLECTION);
    v("SD_Break_COLLECTION_LV", d.SD_Break_COLLECTION_LV);
    v("Eq_Soul_Rare", d.Eq_Soul_Rare);
    v("Stream_Time", d.Stream_Time);
    v("Stream_Time_Ticket", d.Stream_Time_Ticket);
    v("TIME_BACK_NUM", d.TIME_BACK_NUM);
    v("Now_Day", d.Now_Day);
    v("Get_Reward_7_Day", d.Get_Reward_7_Day);
    v("Saved_7_Day_Time_long", d.Saved_7_Day_Time_long);
    v("Offline_Working", d.Offline_Working);
    v("Delay_Stream_7Day", d.Delay_Stream_7Day);
    v("First_7Day", d.First_7Day);
    v("Cloud_Load_Today", d.Cloud_Load_Today);
    v("Quest_Gift", d.Quest_Gift);
    v("Quest_LV_Quest_End_Level", d.Quest_LV_Quest_End_Level);
    v("QuestLv", d.QuestLv);
    v("QuestLv_Normal", d.QuestLv_Normal);
    v("Quest_Daily_Value", d.Quest_Daily_Value);
    v("Quest_Daily_End", d.Quest_Daily_End);
    v("Infor_Total_Playtime", d.Infor_Total_Playtime);
    // The order of these calls sets the order of the text alone. Reading looks each key up by
    // name, so moving a line does not break existing saves.
    v("Logined_Once", d.Logined_Once);
}

// The record as the stored JSON text: one member per field in order, arrays as stored,
// EQUIPED nested, an absent string as null.
std::string ToJsonText(const GameData& data);
// The most elements any array of a stored record may have: twenty times the longest array
// a record is made with. A longer one is not a record this game wrote, and reading it
// would cost every start seconds and hundreds of megabytes.
inline constexpr size_t kMaxRecordArrayLength = 10'000;

// Reads a record: construction defaults, then every member present in the text (array
// lengths from the text). Members the record does not have are ignored. False, with
// `into` untouched, when the text is not a JSON object, a member has the wrong type or an
// array is longer than kMaxRecordArrayLength; `why`, when given, then says which.
bool FromJsonText(std::string_view json, GameData& into, std::string* why = nullptr);

// The most characters a text of a record from outside the game may have (`save import`,
// `save encode`): the game's own names are a few dozen at most, and a huge one would be
// kept in every save and backup from then on.
inline constexpr size_t kMaxImportedTextLength = 1'000;
// FromJsonText for such a record: also false when a text is longer than that.
bool FromImportedJsonText(std::string_view json, GameData& into, std::string* why = nullptr);

}  // namespace dawnforge
