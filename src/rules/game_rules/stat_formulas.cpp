// The hero's combat values: base values from armor and the equipped weapon, raised by
// pets, upgrades, charms, artifacts, totems and adventurer gear; plus the rolls made when
// something is hit.
#include "content/tables/data_table_manager.h"
#include "persistence/game_data.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"
#include "rules/rules_math.h"

namespace dawnforge {

using record_read::At;
using record_read::Row;
using namespace rules_math;

namespace {

// Special abilities of charms that the totals read (1 to 26 exist).
constexpr int kSpecialAbilities = 27;

}  // namespace

// A snapshot of what the totals depend on, filled by GatherStats so that one calculation such as
// CombatPower walks the charms once. The totals share one shape: base value, plus flat bonuses,
// plus a percentage of the base value alone. Flat bonuses are therefore not raised by the
// percentages.
struct GameRules::StatInputs {
    // Slots as HeroBaseValues fills them: 0 level, 1 experience, 2 HP, 3 weapon damage, 4 defence,
    // 5 attack interval, 6 the sum of the third armor value.
    std::array<float, 7> base{};
    // Indexed by ability number, each slot holding the sum over the owned charms. C does no range
    // check, so its argument must stay below kSpecialAbilities.
    std::array<int32_t, kSpecialAbilities> charm{};  // C(k)
    std::array<float, 10> arti{};                    // A(t)
    int32_t soul_damage = 0, soul_hp = 0;
    int32_t charm_upgrade_damage = 0, charm_upgrade_hp = 0, charm_upgrade_defence = 0;
    int32_t totem_damage_percent = 0, totem_hp = 0;
    int32_t adv_damage = 0, adv_hp = 0, adv_critical_damage = 0;
    int32_t skin_damage_percent = 0, skin_damage = 0, skin_critical_damage = 0;
    int32_t potion_level = 0;
    bool drop2x = false, gold2x = false;

    int32_t C(int32_t k) const { return charm[static_cast<size_t>(k)]; }
    // Drops the fraction of each effect before it is added, so fractions from several sources
    // cannot build up to a whole point.
    int32_t TA(int32_t t) const { return Trunc(arti[static_cast<size_t>(t)]); }

    int32_t DamageDefault() const { return Trunc(base[3]); }
    // The sources add up as percentage points and do not compound: 20 from the pet and 15 from
    // charm upgrades make 35, not 38.
    int32_t DamagePercent() const {
        int32_t p = soul_damage;
        p = Add(p, TA(3));
        p = Add(p, charm_upgrade_damage);
        p = Add(p, totem_damage_percent);
        p = Add(p, adv_damage);
        p = Add(p, skin_damage_percent);
        return Add(p, C(2));
    }
    int32_t DamageEnd() const {
        const int32_t d0 = DamageDefault();
        // With base 200, charm bonus 10, skin bonus 5 and 35 percent this gives 200 + 10 + 5 + 70
        // = 285. Multiplying before dividing matters: 35 / 100 on its own would already be 0 in
        // whole numbers.
        return Add(Add(Add(d0, C(1)), skin_damage), Div(Mul(d0, DamagePercent()), 100));
    }
    int32_t HpDefault() const { return Trunc(base[2]); }
    int32_t HpPercent() const {
        int32_t p = soul_hp;
        p = Add(p, TA(1));
        p = Add(p, charm_upgrade_hp);
        p = Add(p, adv_hp);
        return Add(p, C(6));
    }
    int32_t HpEnd() const {
        const int32_t h0 = HpDefault();
        return Add(Add(Add(h0, totem_hp), C(5)), Div(Mul(h0, HpPercent()), 100));
    }
    int32_t DefDefault() const { return Trunc(base[4]); }
    int32_t DefPercent() const { return Add(Add(charm_upgrade_defence, TA(2)), C(4)); }
    int32_t DefEnd() const {
        const int32_t f0 = DefDefault();
        return Add(Add(f0, C(3)), Div(Mul(f0, DefPercent()), 100));
    }
    int32_t CriticalPercent() const { return Add(C(18), TA(4)); }
    // The starting 5 is also returned by BaseCriticalChance; the two have to stay equal for base
    // and bonus to add up to the total.
    float CriticalPercentEnd() const { return static_cast<float>(CriticalPercent()) + 5.0f; }
    // The bonus only. CriticalDamageEnd adds the starting 50, and CombatPower adds the same 50
    // itself, so a new base value has to change in both and in BaseCriticalDamage.
    int32_t CriticalDamage() const {
        return Add(Add(Add(adv_critical_damage, skin_critical_damage), TA(5)), C(19));
    }
    float CriticalDamageEnd() const { return static_cast<float>(CriticalDamage()) + 50.0f; }
};

// Nothing is cached: each call reads the record and tables afresh, so results follow a change of
// equipment at once, at the price of a full pass over the charms. Code needing several totals
// should keep one StatInputs, as CombatPower does.
GameRules::StatInputs GameRules::GatherStats() const {
    const GameData& d = record();
    const DataTableManager& t = tables();
    StatInputs in;
    in.base = HeroBaseValues();

    // Every owned charm, both of its abilities; one pass for all of them.
    for (int32_t i = 1; i <= max_charm_index; ++i) {
        if (!At(d.EQ_Charm_Bool, i)) continue;
        const RefCharm& c = Row(t.charm_rows, i);
        // An ability number outside 0 to 26 is skipped, which keeps the write inside the array.
        // Both abilities of a charm may name the same slot; their values then add up.
        if (c.ITME_SP_1_INDEX >= 0 && c.ITME_SP_1_INDEX < kSpecialAbilities)
            in.charm[static_cast<size_t>(c.ITME_SP_1_INDEX)] =
                Add(in.charm[static_cast<size_t>(c.ITME_SP_1_INDEX)], c.ITME_SP_1_VAL);
        if (c.ITME_SP_2_INDEX >= 0 && c.ITME_SP_2_INDEX < kSpecialAbilities)
            in.charm[static_cast<size_t>(c.ITME_SP_2_INDEX)] =
                Add(in.charm[static_cast<size_t>(c.ITME_SP_2_INDEX)], c.ITME_SP_2_VAL);
    }
    in.arti = EquippedArtifactEffects();
    in.soul_damage = Get_Damage_Soul();
    in.soul_hp = Get_Hp_Soul();
    in.charm_upgrade_damage = CharmDamageBonus();
    in.charm_upgrade_hp = CharmHpBonus();
    in.charm_upgrade_defence = CharmDefenseBonus();
    in.totem_damage_percent = TotemDamagePercentBonus();
    in.totem_hp = TotemHpBonus();
    in.adv_damage = AdventurerGearDamagePercentBonus();
    in.adv_hp = AdventurerGearHpBonus();
    in.adv_critical_damage = AdventurerGearCriticalDamageBonus();
    in.skin_damage_percent = SkinDamagePercentBonus();
    in.skin_damage = SkinFlatDamageBonus();
    in.skin_critical_damage = SkinCriticalDamageBonus();
    in.potion_level = At(d.UpgradeLv, 1);
    // The event system is optional; without it both flags keep their default of false.
    if (context_.events) {
        in.drop2x = context_.events->double_drops;
        in.gold2x = context_.events->double_gold;
    }
    return in;
}

// Skin attack speed is already worked into slot 5 here, while skin damage is left to StatInputs,
// so slot 3 is the bare weapon damage.
std::array<float, 7> GameRules::HeroBaseValues() const {
    const GameData& d = record();
    std::array<float, 7> a{};
    a[0] = static_cast<float>(d.playerLevel);
    a[1] = static_cast<float>(d.playerExp);
    // The hero has 100 HP before armor adds to it.
    a[2] = 100.0f;
    // A piece reports its defence in value 0 and its HP in value 1. Each value is cut to a whole
    // number before summing, so two pieces of 10.7 give 20, not 21.
    for (int32_t n = 0; n < 8; ++n) {
        const auto piece = ArmorValues(n, At(d.AmmoLv, n));
        a[2] += static_cast<float>(Trunc(piece[1]));
        a[4] += static_cast<float>(Trunc(piece[0]));
        a[6] += static_cast<float>(Trunc(piece[2]));
    }
    const auto weapon = tables().WeaponDamageAndInterval(At(d.Sword_Plus, 0), At(d.Sword_Index, 0));
    a[3] = weapon[0];
    // The worn skin's attack speed shortens the weapon's interval: +100 % attacks twice as often.
    const int32_t speed = SkinAttackSpeedPercentBonus();
    // An interval of 1.5 with 50 % speed becomes 1.5 * 100 / 150 = 1.0. A speed of zero or less
    // leaves the weapon's interval as it is.
    a[5] = speed > 0 ? weapon[1] * 100.0f / (100.0f + static_cast<float>(speed)) : weapon[1];
    return a;
}

int32_t GameRules::BaseDamage() const {
    return Trunc(HeroBaseValues()[3]);
}
int32_t GameRules::DamagePercentBonus() const {
    return GatherStats().DamagePercent();
}
// Matches the two flat terms in DamageEnd; a new flat source must be added in both places or the
// shown bonus and the total drift apart. HpFlatBonus and HpEnd are tied in the same way.
int32_t GameRules::DamageFlatBonus() const {
    return Add(CharmAbilityTotal(1), SkinFlatDamageBonus());
}
int32_t GameRules::TotalDamage() const {
    return GatherStats().DamageEnd();
}

int32_t GameRules::BaseHp() const {
    return Trunc(HeroBaseValues()[2]);
}
int32_t GameRules::HpPercentBonus() const {
    return GatherStats().HpPercent();
}
int32_t GameRules::HpFlatBonus() const {
    return Add(TotemHpBonus(), CharmAbilityTotal(5));
}
int32_t GameRules::TotalHp() const {
    return GatherStats().HpEnd();
}

int32_t GameRules::BaseDefense() const {
    return Trunc(HeroBaseValues()[4]);
}
int32_t GameRules::DefensePercentBonus() const {
    return GatherStats().DefPercent();
}
int32_t GameRules::DefenseFlatBonus() const {
    return CharmAbilityTotal(3);
}
int32_t GameRules::TotalDefense() const {
    return GatherStats().DefEnd();
}

float GameRules::BaseAttackInterval() const {
    return HeroBaseValues()[5];
}
int32_t GameRules::Get_Total_Attack_Speed_Persent() const {
    return Trunc(HeroBaseValues()[5]);
}
// The check is written as "not greater than zero" so that a value that is not a number also ends
// up at 0. An interval of 0.7 gives 85, since the fraction of 85.7 is dropped.
int32_t GameRules::AttacksPerMinute(float as) const {
    // An interval of zero or less (no weapon row) has no rate to show.
    if (!(as > 0.0f)) return 0;
    return Trunc(60.0f / as);
}

int32_t GameRules::CriticalChanceBonus() const {
    return GatherStats().CriticalPercent();
}
float GameRules::TotalCriticalChance() const {
    return GatherStats().CriticalPercentEnd();
}
float GameRules::BaseCriticalChance() const {
    return 5.0f;
}
int32_t GameRules::CriticalDamageBonus() const {
    return GatherStats().CriticalDamage();
}
float GameRules::TotalCriticalDamage() const {
    return GatherStats().CriticalDamageEnd();
}
float GameRules::BaseCriticalDamage() const {
    return 50.0f;
}

// The event adds 100 points instead of doubling the sum: a bonus of 30 becomes 130. TotalGoldBonus
// works the same way with its own flag.
int32_t GameRules::TotalMagicFind() const {
    const StatInputs in = GatherStats();
    return Add(Add(in.TA(7), in.C(11)), in.drop2x ? 100 : 0);
}
int32_t GameRules::TotalGoldBonus() const {
    const StatInputs in = GatherStats();
    return Add(Add(in.TA(6), in.C(10)), in.gold2x ? 100 : 0);
}
// Artifacts are the one source here, so it reads them directly and skips the charm pass of
// GatherStats.
int32_t GameRules::TotalLifeSteal() const {
    return Trunc(EquippedArtifactEffects()[8]);
}
int32_t GameRules::BasePotionStrength() const {
    return UpgradeValue(1, At(record().UpgradeLv, 1));
}
int32_t GameRules::TotalPotionStrength() const {
    return Add(BasePotionStrength(), CharmAbilityTotal(12));
}

float GameRules::BaseMoveSpeed() const {
    return 0.012f;
}
float GameRules::MoveSpeedBonus() const {
    return 0.0f;
}

// Adds a tenth of HP, the damage per second, a tenth of defence and the average extra damage from
// critical hits. Each part is cut to a whole number before the sum.
int32_t GameRules::CombatPower() const {
    const StatInputs in = GatherStats();
    const int32_t D = in.DamageEnd();
    const float S = in.base[5];
    const float K = in.CriticalPercentEnd();
    const int32_t Q = in.CriticalDamage();
    const int32_t H = in.HpEnd();
    const int32_t F = in.DefEnd();
    // Without a usable attack interval the hero deals no damage per second, rather than
    // the endless number a division by zero would give.
    const int32_t R = S > 0.0f ? Trunc(static_cast<float>(D) / S) : 0;
    const float krp = (K * static_cast<float>(R)) * 0.01f;
    // The 0.01 factors turn chance and critical damage from percent into fractions. With R 100,
    // chance 5 and no bonus, krp is 5 and X is 50 * 5 * 0.01 = 2.5, cut to 2.
    const int32_t X = Trunc((static_cast<float>(Q) + 50.0f) * krp * 0.01f);
    return Add(Add(Add(Div(H, 10), R), Div(F, 10)), X);
}

// Defence shrinks damage by 100 / (100 + 2 * def), so each further point helps less. At defence 50
// the factor is 0.5: a hit of 200 becomes 100 and is then rolled between 90 and 110. The last line
// lets no hit fall below 1.
int32_t GameRules::Get_Damage_By_Defense(int32_t getdam, int32_t def) const {
    const float scale = 100.0f / static_cast<float>(Add(Mul(def, 2), 100));
    const int32_t x = Trunc(scale * static_cast<float>(getdam));
    int32_t lo = Trunc(static_cast<float>(x) * 0.9f);
    const int32_t hi = Trunc(static_cast<float>(x) * 1.1f);
    // A negative bound moves lo to 1; if hi is then below lo, the roll is skipped and lo is the
    // result.
    if (lo < 0 || hi < 0) lo = 1;
    const int32_t r = hi < lo ? lo : random().Range(lo, hi);
    return r > 1 ? r : 1;
}

// The same spread of ten percent either way without the defence step. It does not raise a result
// of 0 to 1 at the end, but a negative input gives 1.
int32_t GameRules::Get_Damage_Random_10Per(int32_t getdam) const {
    int32_t lo = Trunc(static_cast<float>(getdam) * 0.9f);
    const int32_t hi = Trunc(static_cast<float>(getdam) * 1.1f);
    if (lo < 0 || hi < 0) lo = 1;
    return hi < lo ? lo : random().Range(lo, hi);
}

// NowCri is a whole percentage; at 25 the rolls from 0 up to and including 25 count as critical.
bool GameRules::Check_Critical_Attack(int32_t NowCri) const {
    const float r = random().Range(0.0f, 100.0f);
    return r <= static_cast<float>(NowCri);
}

// cri_dam is the extra on top of the normal hit, not a multiplier: 200 damage with 50 gives 300.
int32_t GameRules::Get_Damage_by_Critical(int32_t default_dam, int32_t cri_dam) const {
    return Add(default_dam, Div(Mul(default_dam, cri_dam), 100));
}

// The share of a hit that defence removes, the complement of the factor in Get_Damage_By_Defense.
// Defence 50 gives 0.5 and defence 150 gives 0.75. DamageReductionText repeats the formula, so all
// three must change together.
float GameRules::DefenseDamageReduction() const {
    return 1.0f - 100.0f / (static_cast<float>(Mul(2, TotalDefense())) + 100.0f);
}

std::string GameRules::DamageReductionText() const {
    const int32_t F = TotalDefense();
    const float down = 1.0f - 100.0f / (static_cast<float>(Mul(2, F)) + 100.0f);
    // The percentage is cut, not rounded: defence 100 removes two thirds and reads 66%.
    return Text(919) + " " + std::to_string(Trunc(down * 100.0f)) + "%";
}

// Level 5 gives 40 for upgrade 0 and 45 for upgrade 1. Upgrades 2 and 3, the mine's tracks in
// mine_rules.h, grow with the square of the level: level 3 gives 9 * 150 + 100 = 1450.
int32_t GameRules::UpgradeValue(int32_t UpgradeNum, int32_t UpgradeLv) const {
    switch (UpgradeNum) {
        case 0:
            return Add(Mul(UpgradeLv, 4), 20);
        case 1:
            return Add(Trunc(static_cast<float>(UpgradeLv) * 0.1f * 30.0f), 30);
        case 2:
        case 3:
            return Add(Mul(Mul(UpgradeLv, UpgradeLv), 150), 100);
        default:
            return 0;
    }
}

int32_t GameRules::WeaponSkillId(int32_t index) const {
    // Any index below 2, including 0 and negative ones, reads row 1. An index missing from the
    // table gives 0.
    return Row(tables().weapon_rows, index < 2 ? 1 : index).ITME_TYPE;
}

float GameRules::PercentToFactor(float persent) const {
    return persent * 0.01f + 1.0f;
}
int32_t GameRules::FractionToPercent(float value) const {
    return Trunc(value * 100.0f);
}
float GameRules::PercentToFraction(int32_t value) const {
    return static_cast<float>(value) * 0.01f;
}

// Percentage points for DamagePercent. One pet is selected at a time, so this bonus and that of
// Get_Hp_Soul exclude each other.
int32_t GameRules::Get_Damage_Soul() const {
    return record().Selected_Pet == 1 ? 20 : 0;
}
int32_t GameRules::Get_Hp_Soul() const {
    return record().Selected_Pet == 2 ? 30 : 0;
}

// Two upgrades feed the same bonus, 3 points per level of ability 20 and 5 per level of ability 0:
// levels 4 and 2 give 12 + 10 = 22. HP and defence follow the pattern with 21 and 1, and 22 and 2.
int32_t GameRules::CharmDamageBonus() const {
    const auto& u = record().Upgrade_Ability_Lv;
    return Add(Mul(3, At(u, 20)), Mul(5, At(u, 0)));
}
int32_t GameRules::CharmHpBonus() const {
    const auto& u = record().Upgrade_Ability_Lv;
    return Add(Mul(3, At(u, 21)), Mul(5, At(u, 1)));
}
int32_t GameRules::CharmDefenseBonus() const {
    const auto& u = record().Upgrade_Ability_Lv;
    return Add(Mul(3, At(u, 22)), Mul(5, At(u, 2)));
}

// The damage percentage comes from the worn totem alone, whereas TotemHpBonus below sums over
// those marked in Eq_13_Tb_Bool, worn or not.
int32_t GameRules::TotemDamagePercentBonus() const {
    const int32_t worn = record().Equiped_13_Tb;
    return worn <= 0 ? 0 : Row(tables().totem_rows, worn).ITME_DAM_UP;
}

int32_t GameRules::TotemHpBonus() const {
    const GameData& d = record();
    int32_t sum = 0;
    for (int32_t k = 1; k <= max_totem_index; ++k) {
        if (!At(d.Eq_13_Tb_Bool, k)) continue;
        // The plus level is raised by one so that a totem at plus 0 still counts once; a value of
        // 10 at plus 2 gives 30.
        sum = Add(sum, Mul(Row(tables().totem_rows, k).ITME_ATK, Add(At(d.Eq_13_Tb_Plus, k), 1)));
    }
    return sum;
}

int32_t GameRules::AdventurerGearDamagePercentBonus() const {
    const int32_t g = record().Now_Advanturer;
    return g <= 0 ? 0 : Row(tables().adventurer_gear_rows, g).EQ_DAM_UP;
}
// HpPercent adds this as percentage points, not as flat HP.
int32_t GameRules::AdventurerGearHpBonus() const {
    const int32_t g = record().Now_Advanturer;
    return g <= 0 ? 0 : Row(tables().adventurer_gear_rows, g).EQ_SPD_UP;
}
int32_t GameRules::AdventurerGearCriticalDamageBonus() const {
    const int32_t g = record().Now_Advanturer;
    return g <= 0 ? 0 : Row(tables().adventurer_gear_rows, g).EQ_TP_UP;
}

// The worn skin counts only while it is owned: a new game wears skin 1 without owning it.
const RefSkin* GameRules::WornSkin() const {
    // A null result means no skin bonus, and the four skin getters turn it into 0. Otherwise the
    // pointer refers to the table's own row, or to Row's shared empty row if the id is absent, so
    // callers must neither free it nor keep it beyond the table's life.
    const GameData& d = record();
    const int32_t s = d.Equiped_Skin;
    if (s < 1 || s > max_skin_index || !At(d.Skin_Bool, s)) return nullptr;
    return &Row(tables().skin_rows, s);
}
int32_t GameRules::SkinDamagePercentBonus() const {
    const RefSkin* s = WornSkin();
    return s == nullptr ? 0 : s->S_DAMUP;
}
int32_t GameRules::SkinAttackSpeedPercentBonus() const {
    const RefSkin* s = WornSkin();
    return s == nullptr ? 0 : s->S_ATTACK_SPEED;
}
int32_t GameRules::SkinCriticalDamageBonus() const {
    const RefSkin* s = WornSkin();
    return s == nullptr ? 0 : s->S_TP_UP;
}
int32_t GameRules::SkinFlatDamageBonus() const {
    const RefSkin* s = WornSkin();
    if (s == nullptr) return 0;
    // Skin level 0 already gives the passive damage once: a value of 8 at level 2 gives 24.
    return Mul(s->S_PASSIVE_DAMUP, Add(At(record().Skin_Lv, record().Equiped_Skin), 1));
}

// Returns the effect with its fraction, unlike TA, and checks the range because the index comes
// from the caller.
float GameRules::GetData_Artipact_By_Sp(int32_t sp_index) const {
    if (sp_index < 0 || sp_index >= 10) return 0.0f;
    return EquippedArtifactEffects()[static_cast<size_t>(sp_index)];
}

int32_t GameRules::Get_Data_Equipments_ab_by_sp_index(int32_t sp_index_numb) const {
    return CharmAbilityTotal(sp_index_numb);
}

}  // namespace dawnforge
