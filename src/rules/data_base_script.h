#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "platform/engine/singleton.h"
#include "rules/color_rgba.h"
#include "rules/event_main.h"
#include "rules/number_format.h"

namespace dawnforge {

class DataManager;
class DataTableManager;
struct GameData;
struct RefSkin;
struct SceneSettings;

// What the rules read. The record and the tables are required; a missing generator is
// the engine's, missing event switches are both off, a missing culture is the default.
struct RulesContext {
    GameData* record = nullptr;
    const DataTableManager* tables = nullptr;
    Random* random = nullptr;
    const Event_Main* events = nullptr;
    const NumberCulture* culture = nullptr;
    std::function<void()> on_ready;  // raises ON_DataBaseManager
};

// Where a rules component made by the engine finds its services; the start-up code fills
// it in before the first scene is built. A missing record is the data manager's.
struct RulesServices : EngineSystem {
    explicit RulesServices(Engine& /*engine*/) {}
    RulesContext context;
};

// The game's rules: the hero's combat values, the item catalogue, stage data, equipment
// and special abilities, skills and pets. Holds no state: every call reads the record and
// the tables afresh, so a change of equipment shows on the next call. Only the draws
// consume random numbers and only the first gem draw touches the record (a flag; the
// caller saves).
class DataBaseScript : public Component, public ScreenSingleton<DataBaseScript> {
  public:
    static constexpr const char* kClassName = "DataBaseScript";

    DataBaseScript() = default;  // the engine's way: services come from RulesServices
    explicit DataBaseScript(RulesContext context);
    // For tools and tests: the data manager's record (its address outlives every load).
    DataBaseScript(DataManager& manager, const DataTableManager& tables, Random& random,
                   const Event_Main* events = nullptr, const NumberCulture* culture = nullptr);
    DataBaseScript(GameData& record, const DataTableManager& tables, Random& random,
                   const Event_Main* events = nullptr, const NumberCulture* culture = nullptr);

    void Awake() override;  // takes missing services from the engine
    void Start() override;  // registers the instance and reports ready

    // Copies the designer's values of this component from the content settings.
    void ApplySettings(const SceneSettings& settings);

    // --- settings
    int32_t MAX_INDEX_SKIN = 10;
    int32_t MAX_INDEX_TB = 30;
    int32_t MAX_INDEX_CHARM = 300;
    int32_t MAX_HAVE_GOLD = 500000000;
    int32_t MaxStage = 0;
    int32_t MaxStage_M1 = 30;
    int32_t MaxStage_M2 = 33;
    int32_t MaxWeaponNumber = 0;
    int32_t MaxArtifactNumber = 0;
    int32_t MaxArmorUpgradeNumber = 0;

    // ===== Combat values (stat formulas)
    // playerLevel, playerExp, hit points, damage, defence, attack interval, magic find.
    std::array<float, 7> PlayerAbilityGet() const;

    int32_t Get_Total_Damage_Default() const;
    int32_t Get_Total_Damage_Persent() const;
    int32_t Get_Total_Damage_Plus() const;
    int32_t Get_Total_Damage_End() const;
    int32_t Get_Total_Hp_Default() const;
    int32_t Get_Total_Hp_Persent() const;
    int32_t Get_Total_Hp_Plus() const;
    int32_t Get_Total_Hp_End() const;
    int32_t Get_Total_Def_Default() const;
    int32_t Get_Total_Def_Persent() const;
    int32_t Get_Total_Def_Plus() const;
    int32_t Get_Total_Def_End() const;

    float Get_Default_Attack_Speed() const;
    int32_t Get_Total_Attack_Speed_Persent() const;
    int32_t Get_As_Change(float as) const;

    int32_t Get_Total_Cri_Persent() const;
    float Get_Total_Cri_Persent_End() const;
    float Get_Default_Cri_Persent() const;
    int32_t Get_Total_Cri_Damage() const;
    float Get_Total_Cri_Damage_End() const;
    float Get_Default_Cri_Damage() const;

    int32_t Get_Total_Magic_Chance_End() const;
    int32_t Get_Total_Get_Gold_End() const;
    int32_t Get_Total_LifeSteal_End() const;
    int32_t Get_Total_Potion_Ability_End() const;
    int32_t Get_Total_Default_Potion_Ability() const;

    float Get_Default_MoveSpeed() const;
    float Get_Total_MoveSpeed_Per() const;

    int32_t Get_Total_Power() const;

    int32_t Get_Damage_By_Defense(int32_t getdam, int32_t def) const;
    int32_t Get_Damage_Random_10Per(int32_t getdam) const;
    bool Check_Critical_Attack(int32_t NowCri) const;
    int32_t Get_Damage_by_Critical(int32_t default_dam, int32_t cri_dam) const;

    float Get_Defense_DamDown_Float() const;
    std::string Get_String_DamDown_Total() const;

    int32_t PlayerUpgradeGet(int32_t UpgradeNum, int32_t UpgradeLv) const;
    int32_t Get_Weappon_Type(int32_t index) const;

    float Get_Persent_To_Float_1(float persent) const;
    int32_t Get_Persent_Float_To_Int(float value) const;
    float Get_Persent_Int_To_Float(int32_t value) const;

    int32_t Get_Damage_Soul() const;
    int32_t Get_Hp_Soul() const;
    int32_t GetData_Added_Dam_Charm() const;
    int32_t GetData_Added_Hp_Charm() const;
    int32_t GetData_Added_Defense_Charm() const;
    int32_t Get_Plus_Passive_TB_DAMUP_PER() const;
    int32_t Get_Plus_Passive_TB_HP() const;
    int32_t Get_Total_Advanturer_Dam_Per_up() const;
    int32_t Get_Total_Advanturer_Hp_up() const;
    int32_t Get_Total_Advanturer_CriDam_up() const;
    // The worn skin (while owned): damage %, attack speed %, critical damage and flat damage
    // that grows with its level.
    int32_t Get_Skin_Dam_Per_up() const;
    int32_t Get_Skin_Speed_Per_up() const;
    int32_t Get_Skin_CriDam_up() const;
    int32_t Get_Skin_Passive_Dam_up() const;
    float GetData_Artipact_By_Sp(int32_t sp_index) const;
    int32_t Get_Data_Equipments_ab_by_sp_index(int32_t sp_index_numb) const;

    // ===== Item catalogue
    ColorRgba Get_Color_By_Star(int32_t star) const;
    ColorRgba Get_Color_Star(int32_t rare) const;
    std::string Get_String_Rare_Name(int32_t rare) const;

    int32_t MAX_LV_WITH_STAR(int32_t star) const;
    int32_t GetPrice_Weapon_Upgrade(int32_t w_index, int32_t w_lv) const;
    int32_t GetPrice_Weapon_Sell(int32_t w_index, int32_t w_lv) const;
    std::string Get_String_Name_Weapon(int32_t index) const;
    int32_t Get_Rare_Weapon_Index(int32_t index) const;
    std::string Get_Weapon_Icon_Name(int32_t index) const;
    std::string Get_Sprite_Name_Weapon_Index(int32_t index) const;
    std::string Dataget_WeaponSpeacialText(int32_t sp_num) const;
    // Skill number, trigger chance %, skill damage.
    std::array<int32_t, 3> Dataget_WeaponSkill(int32_t weapontype) const;
    int32_t GetWeaponNumber_withGrade(int32_t Grade_Num) const;
    int32_t GETWEAPON_GRADE_WITHGEM() const;
    int32_t GET_PERSENT_DRAW_WEAPON(int32_t star_g) const;

    int32_t GetArtiDataValue(int32_t arti_index, int32_t artilv) const;
    // Ten floats indexed by effect type.
    std::array<float, 10> DataGetArtipack(int32_t Artipact_Index, int32_t Artipact_Lv) const;
    std::array<float, 10> DataGetArtipack_All_Equiped() const;
    int32_t MAX_LV_ARTIPACT_WITH_STAR(int32_t star) const;
    int32_t ArtipactPriceGet(int32_t UgNum, int32_t UgLv) const;
    int32_t GetPrice_Artipact_Sell(int32_t w_index, int32_t w_lv) const;
    std::string Get_String_Name_Artifact(int32_t index) const;
    int32_t Get_Rare_Artifact_Index(int32_t index) const;
    std::string Get_Sprite_Name_Artifact_Index(int32_t index) const;
    std::string GetArtifactData_Sp_Name_String(int32_t Artifact_Type) const;
    int32_t GetArtipactEmptyInvennum() const;
    bool Check_Bool_Can_Get_Artifact(bool bool_10x) const;
    int32_t BUYARTIPACK_SLIVER() const;
    int32_t BUYARTIPACK_GOLD() const;
    int32_t GETARTIPACK_GRADE(int32_t Grade_Num) const;

    // Defence, hit points, magic find %, gold price of the next level.
    std::array<float, 4> DataGetAmmo(int32_t Ammonum, int32_t AmmoLv) const;
    std::string DataGetAmmoName(int32_t AmmoNum) const;
    // Silver keys, gold keys.
    std::array<int32_t, 2> DataGet_Key_Break(int32_t itemgrade) const;
    int32_t PlayerUpgradePriceGet(int32_t UpgradeNum, int32_t UpgradeLv) const;
    int32_t Get_Max_Potion() const;
    float GetData_Upgrade_Gem(int32_t index, int32_t lv) const;
    float GetData_Upgrade_Pupple(int32_t index, int32_t lv) const;
    // Prefix, suffix.
    std::array<std::string, 2> GetString_Upgrade_Gem_FB(int32_t index) const;
    std::array<std::string, 2> GetString_Upgrade_Pupple_FB(int32_t index) const;
    int32_t GetData_Price_Upgrade_Gem(int32_t index, int32_t lv) const;
    int32_t GetData_Price_Upgrade_Pupple(int32_t index, int32_t lv) const;
    int32_t GetData_MaxLv_Upgrade_Gem(int32_t index) const;
    int32_t GetData_MaxLv_Upgrade_Pupple(int32_t index) const;

    std::string Get_String_Number_Gold(double gold_numb) const;
    std::string SecondToTime(int32_t getsec) const;
    std::string SecondToTime_3(int32_t getsec) const;
    std::string Get_String_Sec() const;
    std::string Get_Sprite_Name_Hero_Index(int32_t index) const;

    // ===== Stage data
    std::array<float, 8> GETDATA_DUNGEON(int32_t mode, int32_t stage) const;
    int32_t Get_Map_Level(int32_t mode, int32_t stage) const;
    int32_t Get_Map_Boss_Index(int32_t mode, int32_t stage) const;
    int32_t Get_Map_MapSize(int32_t mode, int32_t stage) const;
    int32_t Get_Map_MapTile(int32_t mode, int32_t stage) const;
    int32_t Get_Map_MapBg(int32_t mode, int32_t stage) const;
    int32_t Get_Map_Charm_Index(int32_t mode, int32_t stage, int32_t difficult) const;
    float Get_Map_Charm_Drop_Per(int32_t mode, int32_t stage) const;
    int32_t Get_Map_Bcoin(int32_t mode, int32_t stage) const;
    int32_t Max_Stage_by_Mode(int32_t mode) const;
    int32_t Max_BossRaid_Ticket() const;
    float Max_BossRaid_Time() const;

    // ===== Equipment and special abilities
    int32_t Get_Rare_Equipments(int32_t eq_type, int32_t eq_index) const;
    std::string Get_String_Equipment_Name(int32_t eq_type, int32_t eq_index) const;
    std::string Get_Sprite_Name_Equipment(int32_t type, int32_t index) const;
    ColorRgba Get_Color_Equipments(int32_t eq_type, int32_t eq_index) const;
    std::string Get_String_Advanturer_Grade(int32_t index) const;
    ColorRgba Get_Color_Advanturer_Grade(int32_t index) const;
    std::string Get_String_Difficult_Name(int32_t diff) const;
    ColorRgba Get_Color_Difficult(int32_t diff) const;
    std::string Get_String_Dungeon_Name(int32_t mode, int32_t stage, bool with_stage) const;
    int32_t Max_Draw_Lv_Tb() const;
    int32_t Need_Exp_DRAW_TB(int32_t lv_now) const;
    float Get_Draw_Tb_Persent(int32_t index) const;
    int32_t Get_TB_INDEX_By_Rare(int32_t rare, int32_t draw_lv) const;
    int32_t Get_Draw_TB_Index() const;
    int32_t Get_Max_Lv_TB(int32_t rare) const;
    int32_t Get_Price_Upgrade_TB(int32_t lv, int32_t rare) const;
    int32_t Get_Data_TB_Merge_numb() const;
    int32_t Get_Max_Lv_EQ(int32_t rare) const;
    int32_t Get_Price_Upgrade_EQ(int32_t lv) const;
    std::array<int32_t, 2> Get_Skin_Material_With_Skin_Break(int32_t rare) const;
    // Name, sign, suffix.
    std::array<std::string, 3> Get_String_Sp_Data(int32_t index_sp) const;
    std::string Get_String_Sp_Data_All(int32_t sp_index, int32_t sp_value) const;
    int32_t Get_Data_Charm_ab_by_index(int32_t sp_index_numb) const;
    bool Check_Bool_Not_Best_Advanturer() const;
    bool Check_Bool_Not_Best_Tb() const;

    // ===== Skills and pets
    std::array<int32_t, 3> PlayerCharacterSkillGet(int32_t hero) const;
    // Name, description.
    std::array<std::string, 2> PlayerSkillText(int32_t n) const;
    float PlayerSkillCooldown(int32_t n) const;
    // Price in gems, kind, bonus.
    std::array<int32_t, 3> Get_Data_Pet(int32_t p) const;
    // Name, description.
    std::array<std::string, 2> Get_Data_Pet_String(int32_t p) const;

    // --- the pure steps of the draws, so each bound can be checked without luck
    // Grade of a gem draw from n in 1..10000, once the first draw is behind.
    static int32_t GemDrawGrade(int32_t n);
    // Grade of a silver-key / gold-key artifact draw from n in 0..99.
    static int32_t SilverKeyGrade(int32_t n);
    static int32_t GoldKeyGrade(int32_t n);
    // Rarity step of a TB draw from a real r in 0..100.
    static int32_t TbDrawStep(float r);

    // What the rules read, for the panels built on them.
    const GameData& Record() const { return *context_.record; }
    const DataTableManager& Tables() const { return *context_.tables; }

  private:
    // Everything the combat totals read, gathered in one pass over the record and tables
    // (defined with the stat formulas). Each total gathers afresh: nothing is kept.
    struct StatInputs;
    StatInputs GatherStats() const;
    const RefSkin* WornSkin() const;

    GameData& record() const { return *context_.record; }
    const DataTableManager& tables() const { return *context_.tables; }
    Random& random() const;
    std::string Text(int32_t id) const;
    std::string Name(int32_t id) const;
    // The pick of a catalogue index of one grade, over weapons or artifacts.
    template <class Map>
    int32_t PickOfGrade(const Map& table, int32_t max_index, int32_t grade) const;

    RulesContext context_;
};

}  // namespace dawnforge
