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
#include "rules/event_switches.h"
#include "rules/number_format.h"

namespace dawnforge {

class RecordService;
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
    const EventSwitches* events = nullptr;
    const NumberCulture* culture = nullptr;
    std::function<void()> on_ready;  // raises rules_ready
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
class GameRules : public Component, public ScreenSingleton<GameRules> {
  public:
    static constexpr const char* kClassName = "DataBaseScript";

    GameRules() = default;  // the engine's way: services come from RulesServices
    explicit GameRules(RulesContext context);
    // For tools and tests: the data manager's record (its address outlives every load).
    GameRules(RecordService& manager, const DataTableManager& tables, Random& random,
              const EventSwitches* events = nullptr, const NumberCulture* culture = nullptr);
    GameRules(GameData& record, const DataTableManager& tables, Random& random,
              const EventSwitches* events = nullptr, const NumberCulture* culture = nullptr);

    void Awake() override;  // takes missing services from the engine
    void Start() override;  // registers the instance and reports ready

    // Copies the designer's values of this component from the content settings.
    void ApplySettings(const SceneSettings& settings);

    // --- settings
    int32_t max_skin_index = 10;
    int32_t max_totem_index = 30;
    int32_t max_charm_index = 300;
    int32_t max_held_gold = 500000000;
    int32_t MaxStage = 0;
    int32_t MaxStage_M1 = 30;
    int32_t MaxStage_M2 = 33;
    int32_t MaxWeaponNumber = 0;
    int32_t MaxArtifactNumber = 0;
    int32_t MaxArmorUpgradeNumber = 0;

    // ===== Combat values (stat formulas)
    // playerLevel, playerExp, hit points, damage, defence, attack interval, magic find.
    std::array<float, 7> HeroBaseValues() const;

    int32_t BaseDamage() const;
    int32_t DamagePercentBonus() const;
    int32_t DamageFlatBonus() const;
    int32_t TotalDamage() const;
    int32_t BaseHp() const;
    int32_t HpPercentBonus() const;
    int32_t HpFlatBonus() const;
    int32_t TotalHp() const;
    int32_t BaseDefense() const;
    int32_t DefensePercentBonus() const;
    int32_t DefenseFlatBonus() const;
    int32_t TotalDefense() const;

    float BaseAttackInterval() const;
    int32_t Get_Total_Attack_Speed_Persent() const;
    int32_t AttacksPerMinute(float as) const;

    int32_t CriticalChanceBonus() const;
    float TotalCriticalChance() const;
    float BaseCriticalChance() const;
    int32_t CriticalDamageBonus() const;
    float TotalCriticalDamage() const;
    float BaseCriticalDamage() const;

    int32_t TotalMagicFind() const;
    int32_t TotalGoldBonus() const;
    int32_t TotalLifeSteal() const;
    int32_t TotalPotionStrength() const;
    int32_t BasePotionStrength() const;

    float BaseMoveSpeed() const;
    float MoveSpeedBonus() const;

    int32_t CombatPower() const;

    int32_t Get_Damage_By_Defense(int32_t getdam, int32_t def) const;
    int32_t Get_Damage_Random_10Per(int32_t getdam) const;
    bool Check_Critical_Attack(int32_t NowCri) const;
    int32_t Get_Damage_by_Critical(int32_t default_dam, int32_t cri_dam) const;

    float DefenseDamageReduction() const;
    std::string DamageReductionText() const;

    int32_t UpgradeValue(int32_t UpgradeNum, int32_t UpgradeLv) const;
    int32_t WeaponSkillId(int32_t index) const;

    float PercentToFactor(float persent) const;
    int32_t FractionToPercent(float value) const;
    float PercentToFraction(int32_t value) const;

    int32_t Get_Damage_Soul() const;
    int32_t Get_Hp_Soul() const;
    int32_t CharmDamageBonus() const;
    int32_t CharmHpBonus() const;
    int32_t CharmDefenseBonus() const;
    int32_t TotemDamagePercentBonus() const;
    int32_t TotemHpBonus() const;
    int32_t AdventurerGearDamagePercentBonus() const;
    int32_t AdventurerGearHpBonus() const;
    int32_t AdventurerGearCriticalDamageBonus() const;
    // The worn skin (while owned): damage %, attack speed %, critical damage and flat damage
    // that grows with its level.
    int32_t SkinDamagePercentBonus() const;
    int32_t SkinAttackSpeedPercentBonus() const;
    int32_t SkinCriticalDamageBonus() const;
    int32_t SkinFlatDamageBonus() const;
    float GetData_Artipact_By_Sp(int32_t sp_index) const;
    int32_t Get_Data_Equipments_ab_by_sp_index(int32_t sp_index_numb) const;

    // ===== Item catalogue
    ColorRgba GradeLabelColor(int32_t star) const;
    ColorRgba Get_Color_Star(int32_t rare) const;
    std::string GradeName(int32_t rare) const;

    int32_t WeaponLevelCap(int32_t star) const;
    int32_t WeaponUpgradePrice(int32_t w_index, int32_t w_lv) const;
    int32_t WeaponSellPrice(int32_t w_index, int32_t w_lv) const;
    std::string WeaponDisplayName(int32_t index) const;
    int32_t WeaponGrade(int32_t index) const;
    std::string WeaponIconSprite(int32_t index) const;
    std::string WeaponSprite(int32_t index) const;
    std::string WeaponSkillText(int32_t sp_num) const;
    // Skill number, trigger chance %, skill damage.
    std::array<int32_t, 3> WeaponSkillValues(int32_t weapontype) const;
    int32_t PickWeaponOfGrade(int32_t Grade_Num) const;
    int32_t DrawGemWeaponGrade() const;
    int32_t WeaponDrawPercent(int32_t star_g) const;

    int32_t ArtifactEffectValue(int32_t arti_index, int32_t artilv) const;
    // Ten floats indexed by effect type.
    std::array<float, 10> ArtifactEffects(int32_t Artipact_Index, int32_t Artipact_Lv) const;
    std::array<float, 10> EquippedArtifactEffects() const;
    int32_t ArtifactLevelCap(int32_t star) const;
    int32_t ArtifactUpgradePrice(int32_t UgNum, int32_t UgLv) const;
    int32_t ArtifactSellPrice(int32_t w_index, int32_t w_lv) const;
    std::string ArtifactName(int32_t index) const;
    int32_t ArtifactGrade(int32_t index) const;
    std::string ArtifactSprite(int32_t index) const;
    std::string ArtifactEffectName(int32_t Artifact_Type) const;
    int32_t FirstFreeArtifactSlot() const;
    bool HasRoomForArtifacts(bool bool_10x) const;
    int32_t DrawArtifactForSilverKey() const;
    int32_t DrawArtifactForGoldKey() const;
    int32_t PickArtifactOfGrade(int32_t Grade_Num) const;

    // Defence, hit points, magic find %, gold price of the next level.
    std::array<float, 4> ArmorValues(int32_t Ammonum, int32_t AmmoLv) const;
    std::string ArmorName(int32_t AmmoNum) const;
    // Silver keys, gold keys.
    std::array<int32_t, 2> KeysFromBreaking(int32_t itemgrade) const;
    int32_t UpgradePrice(int32_t UpgradeNum, int32_t UpgradeLv) const;
    int32_t MaxPotions() const;
    float GemUpgradeValue(int32_t index, int32_t lv) const;
    float BossCoinUpgradeValue(int32_t index, int32_t lv) const;
    // Prefix, suffix.
    std::array<std::string, 2> GemUpgradeTextParts(int32_t index) const;
    std::array<std::string, 2> BossCoinUpgradeTextParts(int32_t index) const;
    int32_t GemUpgradePrice(int32_t index, int32_t lv) const;
    int32_t BossCoinUpgradePrice(int32_t index, int32_t lv) const;
    int32_t GemUpgradeLevelCap(int32_t index) const;
    int32_t BossCoinUpgradeLevelCap(int32_t index) const;

    std::string FormatAmount(double gold_numb) const;
    std::string FormatMinutesSeconds(int32_t getsec) const;
    std::string FormatHoursMinutesSeconds(int32_t getsec) const;
    std::string Get_String_Sec() const;
    std::string HeroSprite(int32_t index) const;

    // ===== Stage data
    std::array<float, 8> StageValues(int32_t mode, int32_t stage) const;
    int32_t StageBossLevel(int32_t mode, int32_t stage) const;
    int32_t StageBoss(int32_t mode, int32_t stage) const;
    int32_t StageMapSize(int32_t mode, int32_t stage) const;
    int32_t StageTileSet(int32_t mode, int32_t stage) const;
    int32_t StageBackground(int32_t mode, int32_t stage) const;
    int32_t StageCharm(int32_t mode, int32_t stage, int32_t difficult) const;
    float StageCharmDropPercent(int32_t mode, int32_t stage) const;
    int32_t StageBossCoins(int32_t mode, int32_t stage) const;
    int32_t StageCountOfMode(int32_t mode) const;
    int32_t MaxBossRaidTickets() const;
    float BossRaidTimeLimit() const;

    // ===== Equipment and special abilities
    int32_t EquipmentGrade(int32_t eq_type, int32_t eq_index) const;
    std::string EquipmentName(int32_t eq_type, int32_t eq_index) const;
    std::string EquipmentSprite(int32_t type, int32_t index) const;
    ColorRgba EquipmentLabelColor(int32_t eq_type, int32_t eq_index) const;
    std::string AdventurerGradeName(int32_t index) const;
    ColorRgba AdventurerGradeLabelColor(int32_t index) const;
    std::string DifficultyName(int32_t diff) const;
    ColorRgba DifficultyLabelColor(int32_t diff) const;
    std::string StageDisplayName(int32_t mode, int32_t stage, bool with_stage) const;
    int32_t MaxTotemDrawLevel() const;
    int32_t TotemDrawExpNeeded(int32_t lv_now) const;
    float TotemDrawPercent(int32_t index) const;
    int32_t TotemOfGrade(int32_t rare, int32_t draw_lv) const;
    int32_t RollTotemDraw() const;
    int32_t TotemLevelCap(int32_t rare) const;
    int32_t TotemUpgradePrice(int32_t lv, int32_t rare) const;
    int32_t TotemsPerMerge() const;
    int32_t Get_Max_Lv_EQ(int32_t rare) const;
    int32_t Get_Price_Upgrade_EQ(int32_t lv) const;
    std::array<int32_t, 2> SkinBreakMaterials(int32_t rare) const;
    // Name, sign, suffix.
    std::array<std::string, 3> AbilityTextParts(int32_t index_sp) const;
    std::string AbilityText(int32_t sp_index, int32_t sp_value) const;
    int32_t CharmAbilityTotal(int32_t sp_index_numb) const;
    bool BetterAdventurerGearOwned() const;
    bool BetterTotemOwned() const;

    // ===== Skills and pets
    std::array<int32_t, 3> HeroSkills(int32_t hero) const;
    // Name, description.
    std::array<std::string, 2> HeroSkillText(int32_t n) const;
    float HeroSkillCooldown(int32_t n) const;
    // Price in gems, kind, bonus.
    std::array<int32_t, 3> PetValues(int32_t p) const;
    // Name, description.
    std::array<std::string, 2> PetTexts(int32_t p) const;

    // --- the pure steps of the draws, so each bound can be checked without luck
    // Grade of a gem draw from n in 1..10000, once the first draw is behind.
    static int32_t GemDrawGrade(int32_t n);
    // Grade of a silver-key / gold-key artifact draw from n in 0..99.
    static int32_t SilverKeyGrade(int32_t n);
    static int32_t GoldKeyGrade(int32_t n);
    // Rarity step of a totem draw from a real r in 0..100.
    static int32_t TotemDrawStep(float r);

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
