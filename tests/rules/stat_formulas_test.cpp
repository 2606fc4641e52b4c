#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "rules/ability_panels.h"
#include "rules_fixture.h"

namespace dawnforge::rules_test {
namespace {

// Every total of one hand-built record. Base record: all armor at level 0 (hit points
// 100 + 3 + 1 + 10 + 4 + 3 + 2 = 123, defence 8 + 6 + 10 + 10 + 8 + 8 = 50), the stick
// (damage 10, interval 1.0), nothing else.
struct Totals {
    int32_t damage_default, damage_percent, damage_plus, damage_end;
    int32_t hp_default, hp_percent, hp_plus, hp_end;
    int32_t def_default, def_percent, def_plus, def_end;
    float cri_end, cri_damage_end;
};

struct TotalsCase {
    const char* name;
    std::function<void(GameData&)> setup;
    Totals want;
};

TEST(StatFormulas, TotalsFollowTheFormulas) {
    const std::vector<TotalsCase> cases = {
        {"nothing but armor at level 0",
         [](GameData&) {},
         {10, 0, 0, 10, 123, 0, 0, 123, 50, 0, 0, 50, 5.0f, 50.0f}},
        // Pet 1 +20 %, gem track 0 at 2 (+10) and boss-coin track 20 at 3 (+9): 39 %,
        // 10 + (10 x 39) / 100 = 13.
        {"pet 1 and damage upgrades",
         [](GameData& d) {
             d.Selected_Pet = 1;
             d.Upgrade_Ability_Lv[0] = 2;
             d.Upgrade_Ability_Lv[20] = 3;
         },
         {10, 39, 0, 13, 123, 0, 0, 123, 50, 0, 0, 50, 5.0f, 50.0f}},
        // Pet 2 +30 %, tracks 1 (+5) and 21 (+6): 41 %, 123 + 5043 / 100 = 173.
        {"pet 2 and hit-point upgrades",
         [](GameData& d) {
             d.Selected_Pet = 2;
             d.Upgrade_Ability_Lv[1] = 1;
             d.Upgrade_Ability_Lv[21] = 2;
         },
         {10, 0, 0, 10, 123, 41, 0, 173, 50, 0, 0, 50, 5.0f, 50.0f}},
        // Tracks 2 (+20) and 22 (+3): 23 %, 50 + 1150 / 100 = 61.
        {"defence upgrades",
         [](GameData& d) {
             d.Upgrade_Ability_Lv[2] = 4;
             d.Upgrade_Ability_Lv[22] = 1;
         },
         {10, 0, 0, 10, 123, 0, 0, 123, 50, 23, 0, 61, 5.0f, 50.0f}},
        // Charms 1 to 7: damage +10 flat +15 %, hit points +40 +10 %, defence +7 +20 %,
        // critical chance 2 + 3 + 4 (charm 2 carries it twice), critical damage +25.
        {"every small charm",
         [](GameData& d) {
             for (int i = 1; i <= 7; ++i) d.EQ_Charm_Bool[i] = true;
         },
         {10, 15, 10, 21, 123, 10, 40, 175, 50, 20, 7, 67, 14.0f, 75.0f}},
        // Artifact 2 (damage, 12 at level 7: 12 + trunc(8.4) = 20) and 3 (damage 10) add
        // up in one entry; artifact 4 (critical chance, 2 + 1).
        {"artifacts of one type add up",
         [](GameData& d) {
             d.Artifact_Inven = {2, 3, 4};
             d.Artifact_Inven_Lv = {7, 0, 1};
         },
         {10, 30, 0, 13, 123, 0, 0, 123, 50, 0, 0, 50, 8.0f, 50.0f}},
        // Owned TB items 1 (level 2) and 2: 4 x 3 + 8 x 1 = 20 hit points; worn TB 2 +4 %
        // damage; gear 2: +6 % damage, +7 % hit points, +10 critical damage.
        {"TB items and adventurer gear",
         [](GameData& d) {
             d.Eq_13_Tb_Bool[1] = d.Eq_13_Tb_Bool[2] = true;
             d.Eq_13_Tb_Plus[1] = 2;
             d.Equiped_13_Tb = 2;
             d.Now_Advanturer = 2;
         },
         {10, 10, 0, 11, 123, 7, 20, 151, 50, 0, 0, 50, 5.0f, 60.0f}},
        // The worn skin 2 at level 3: +5 % damage, 2 x (3 + 1) = 8 flat damage, +3 critical
        // damage; 10 + 8 + 50 / 100 = 18.
        {"an owned skin worn",
         [](GameData& d) {
             d.Skin_Bool[2] = true;
             d.Skin_Lv[2] = 3;
             d.Equiped_Skin = 2;
         },
         {10, 5, 8, 18, 123, 0, 0, 123, 50, 0, 0, 50, 5.0f, 53.0f}},
        // A new game wears skin 1 without owning it: it adds nothing.
        {"a skin worn but not owned",
         [](GameData& d) {
             d.Skin_Lv[1] = 5;
             d.Equiped_Skin = 1;
         },
         {10, 0, 0, 10, 123, 0, 0, 123, 50, 0, 0, 50, 5.0f, 50.0f}},
        // Armor levels 1, 2, 0, 3, 1, 0, 0, 0: hit points 100 + 0 + 9 + 0 + 4 + 20 + 4 + 3 +
        // 2, defence 24 + 24 + 20 + 10 + 8 + 8.
        {"armor levels",
         [](GameData& d) { d.AmmoLv = {1, 2, 0, 3, 1, 0, 0, 0, 0, 0}; },
         {10, 0, 0, 10, 142, 0, 0, 142, 94, 0, 0, 94, 5.0f, 50.0f}},
        // Weapon 3 (damage 20, grade 3) at level 10: 200 x 0.1 x 3 + 20 = 80.
        {"weapon level raises damage",
         [](GameData& d) {
             d.Sword_Index[0] = 3;
             d.Sword_Plus[0] = 10;
         },
         {80, 0, 0, 80, 123, 0, 0, 123, 50, 0, 0, 50, 5.0f, 50.0f}},
        // A record stored with short arrays reads the missing elements as 0.
        {"short arrays read as zero",
         [](GameData& d) {
             d.AmmoLv = {0, 2};
             d.Upgrade_Ability_Lv = {1};
             d.Artifact_Inven.clear();
             d.Artifact_Inven_Lv.clear();
             d.EQ_Charm_Bool = {false, true};
         },
         {10, 5, 10, 20, 129, 0, 0, 129, 66, 0, 0, 66, 7.0f, 50.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RulesFixture f;
        c.setup(f.record);
        const GameRules& r = f.rules;
        const Totals got{r.BaseDamage(),
                         r.DamagePercentBonus(),
                         r.DamageFlatBonus(),
                         r.TotalDamage(),
                         r.BaseHp(),
                         r.HpPercentBonus(),
                         r.HpFlatBonus(),
                         r.TotalHp(),
                         r.BaseDefense(),
                         r.DefensePercentBonus(),
                         r.DefenseFlatBonus(),
                         r.TotalDefense(),
                         r.TotalCriticalChance(),
                         r.TotalCriticalDamage()};
        const Totals& w = c.want;
        EXPECT_EQ(got.damage_default, w.damage_default);
        EXPECT_EQ(got.damage_percent, w.damage_percent);
        EXPECT_EQ(got.damage_plus, w.damage_plus);
        EXPECT_EQ(got.damage_end, w.damage_end);
        EXPECT_EQ(got.hp_default, w.hp_default);
        EXPECT_EQ(got.hp_percent, w.hp_percent);
        EXPECT_EQ(got.hp_plus, w.hp_plus);
        EXPECT_EQ(got.hp_end, w.hp_end);
        EXPECT_EQ(got.def_default, w.def_default);
        EXPECT_EQ(got.def_percent, w.def_percent);
        EXPECT_EQ(got.def_plus, w.def_plus);
        EXPECT_EQ(got.def_end, w.def_end);
        EXPECT_EQ(got.cri_end, w.cri_end);
        EXPECT_EQ(got.cri_damage_end, w.cri_damage_end);
    }
}

// The worn skin's attack speed shortens the interval: the stick's 1 s at +2 % attacks 102
// times where it attacked 100.
TEST(StatFormulas, SkinAttackSpeedShortensTheInterval) {
    RulesFixture f;
    EXPECT_FLOAT_EQ(f.rules.BaseAttackInterval(), 1.0f);
    f.record.Skin_Bool[2] = true;
    f.record.Equiped_Skin = 2;
    EXPECT_FLOAT_EQ(f.rules.BaseAttackInterval(), 100.0f / 102.0f);
    EXPECT_EQ(f.rules.AttacksPerMinute(f.rules.BaseAttackInterval()), 61);
    f.record.Equiped_Skin = 11;  // beyond the catalogue's limit: no skin
    EXPECT_FLOAT_EQ(f.rules.BaseAttackInterval(), 1.0f);
}

TEST(StatFormulas, OnlyIndicesUpToTheLimitsCount) {
    RulesFixture f;
    f.rules.max_totem_index = 1;
    f.rules.max_charm_index = 2;
    f.record.Eq_13_Tb_Bool[1] = f.record.Eq_13_Tb_Bool[2] = true;
    f.record.EQ_Charm_Bool[2] = f.record.EQ_Charm_Bool[3] = true;
    EXPECT_EQ(f.rules.TotemHpBonus(), 4);         // TB 2 is past the limit
    EXPECT_EQ(f.rules.CharmAbilityTotal(18), 7);  // charm 2 counts
    EXPECT_EQ(f.rules.CharmAbilityTotal(5), 0);   // charm 3 does not
    EXPECT_EQ(f.rules.TotalHp(), 123 + 4);
}

TEST(StatFormulas, BaseValuesSumTruncatedArmor) {
    RulesFixture f;
    f.record.playerLevel = 7;
    f.record.playerExp = 300;
    f.record.AmmoLv = {1, 2, 0, 3, 1, 0, 0, 0, 0, 0};
    f.record.Sword_Index[0] = 2;
    f.record.Sword_Plus[0] = 5;  // 100 x 0.1 x 2 + 20 = 40
    const auto a = f.rules.HeroBaseValues();
    // Hit points 100 + 9 + 4 + 20 + 4 + 3 + 2; defence 24 + 24 + 20 + 10 + 8 + 8; magic
    // find 6 + 5.
    EXPECT_EQ(a, (std::array<float, 7>{7, 300, 142, 40, 94, 1.5f, 11}));
    EXPECT_EQ(f.rules.Get_Total_Attack_Speed_Persent(), 1);
}

TEST(StatFormulas, TotalPowerOfTheWorkedExample) {
    // D = 120, S = 1.0, K = 5.0, Q = 0, H = 250, F = 30: armor worth nothing (level -1
    // gives every piece 0), the 120-damage sword, one charm of +150 hit points and +30
    // defence.
    RulesFixture f;
    f.record.AmmoLv = std::vector<int32_t>(10, -1);
    f.record.Sword_Index[0] = 9;
    f.record.EQ_Charm_Bool[20] = true;
    ASSERT_EQ(f.rules.TotalDamage(), 120);
    ASSERT_EQ(f.rules.TotalHp(), 250);
    ASSERT_EQ(f.rules.TotalDefense(), 30);
    EXPECT_EQ(f.rules.CombatPower(), 151);
}

TEST(StatFormulas, TotalPowerCases) {
    struct Case {
        const char* name;
        std::function<void(GameData&)> setup;
        int32_t power;
    };
    const std::vector<Case> cases = {
        // R = 10, X = trunc(50 x 0.5 x 0.01) = 0: 12 + 10 + 5 + 0.
        {"new hero", [](GameData&) {}, 27},
        // Axe: damage 30, interval 0.5: R = 60; X = trunc(50 x 3 x 0.01) = 1.
        {"fast weapon", [](GameData& d) { d.Sword_Index[0] = 4; }, 12 + 60 + 5 + 1},
        // Charms 1..7: D = 21, K = 14, Q = 25, H = 175, F = 67. R = 21,
        // X = trunc(75 x (14 x 21 x 0.01) x 0.01) = trunc(2.205) = 2.
        {"charms raise critical terms",
         [](GameData& d) {
             for (int i = 1; i <= 7; ++i) d.EQ_Charm_Bool[i] = true;
         },
         17 + 21 + 6 + 2},
        // No weapon in slot 0: no damage and no interval; the power is the defensive part.
        {"no weapon", [](GameData& d) { d.Sword_Index[0] = 0; }, 12 + 0 + 5 + 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RulesFixture f;
        c.setup(f.record);
        EXPECT_EQ(f.rules.CombatPower(), c.power);
    }
}

TEST(StatFormulas, OtherTotalsAndEventSwitches) {
    RulesFixture f;
    for (int i = 1; i <= 7; ++i) f.record.EQ_Charm_Bool[i] = true;
    f.record.Artifact_Inven = {7, 8, 5};     // item gain 4, gold gain 6, life steal 3
    f.record.Artifact_Inven_Lv = {0, 0, 5};  // life steal 3 + trunc(2.5) = 5
    f.record.UpgradeLv[1] = 3;
    EXPECT_EQ(f.rules.TotalMagicFind(), 4 + 6);
    EXPECT_EQ(f.rules.TotalGoldBonus(), 6 + 5);
    EXPECT_EQ(f.rules.TotalLifeSteal(), 5);
    EXPECT_EQ(f.rules.BasePotionStrength(), 39);
    EXPECT_EQ(f.rules.TotalPotionStrength(), 39 + 9);

    f.events.double_drops = true;
    EXPECT_EQ(f.rules.TotalMagicFind(), 110);
    EXPECT_EQ(f.rules.TotalGoldBonus(), 11);
    f.events.double_gold = true;
    EXPECT_EQ(f.rules.TotalGoldBonus(), 111);

    // Without the switches at all, both events are off.
    GameRules no_events(f.record, f.tables, f.random);
    EXPECT_EQ(no_events.TotalMagicFind(), 10);
}

TEST(StatFormulas, PotionStrengthMatchesThreePerLevel) {
    RulesFixture f;
    // Evaluated in single precision; the product never falls just short of a whole number
    // in this range.
    for (int32_t lv = 0; lv <= 2000; ++lv) {
        ASSERT_EQ(f.rules.UpgradeValue(1, lv), 3 * lv + 30) << lv;
    }
}

TEST(StatFormulas, UpgradeValuesAndHelpers) {
    RulesFixture f;
    const GameRules& r = f.rules;
    EXPECT_EQ(r.UpgradeValue(0, 5), 40);
    EXPECT_EQ(r.UpgradeValue(1, 3), 39);
    EXPECT_EQ(r.UpgradeValue(2, 4), 2500);
    EXPECT_EQ(r.UpgradeValue(3, 0), 100);
    EXPECT_EQ(r.UpgradeValue(4, 9), 0);
    EXPECT_EQ(r.UpgradeValue(-1, 9), 0);

    EXPECT_EQ(r.AttacksPerMinute(1.5f), 40);
    EXPECT_EQ(r.AttacksPerMinute(0.7f), 85);  // 85.71 truncated
    EXPECT_EQ(r.AttacksPerMinute(0.0f), 0);   // no interval, no rate
    EXPECT_EQ(r.Get_Damage_by_Critical(99, 50), 148);
    EXPECT_EQ(r.Get_Damage_by_Critical(10, 0), 10);

    EXPECT_FLOAT_EQ(r.PercentToFactor(25.0f), 1.25f);
    EXPECT_EQ(r.FractionToPercent(0.079f), 7);  // 7.9 truncated, not rounded
    EXPECT_FLOAT_EQ(r.PercentToFraction(35), 0.35f);
    EXPECT_EQ(r.BaseCriticalChance(), 5.0f);
    EXPECT_EQ(r.BaseCriticalDamage(), 50.0f);
    EXPECT_EQ(r.BaseMoveSpeed(), 0.012f);
    EXPECT_EQ(r.MoveSpeedBonus(), 0.0f);

    // Weapon types: indices below 2 read weapon 1.
    EXPECT_EQ(r.WeaponSkillId(2), 2);
    EXPECT_EQ(r.WeaponSkillId(0), 0);
    EXPECT_EQ(r.WeaponSkillId(-4), 0);
}

TEST(StatFormulas, ComponentsReadTheRecord) {
    RulesFixture f;
    const GameRules& r = f.rules;
    EXPECT_EQ(r.Get_Damage_Soul(), 0);
    EXPECT_EQ(r.Get_Hp_Soul(), 0);
    f.record.Selected_Pet = 1;
    EXPECT_EQ(r.Get_Damage_Soul(), 20);
    EXPECT_EQ(r.Get_Hp_Soul(), 0);
    f.record.Selected_Pet = 2;
    EXPECT_EQ(r.Get_Hp_Soul(), 30);

    f.record.Now_Advanturer = 1;
    EXPECT_EQ(r.AdventurerGearDamagePercentBonus(), 3);
    EXPECT_EQ(r.AdventurerGearHpBonus(), 3);
    EXPECT_EQ(r.AdventurerGearCriticalDamageBonus(), 5);
    f.record.Now_Advanturer = -1;
    EXPECT_EQ(r.AdventurerGearCriticalDamageBonus(), 0);

    f.record.Artifact_Inven = {1, 0, 9};
    EXPECT_EQ(r.GetData_Artipact_By_Sp(1), 5.0f);
    EXPECT_EQ(r.GetData_Artipact_By_Sp(2), 10.0f);
    EXPECT_EQ(r.GetData_Artipact_By_Sp(10), 0.0f);
    EXPECT_EQ(r.GetData_Artipact_By_Sp(-1), 0.0f);

    f.record.EQ_Charm_Bool[2] = true;
    EXPECT_EQ(r.Get_Data_Equipments_ab_by_sp_index(18), 7);
}

TEST(StatFormulas, DamageReduction) {
    RulesFixture f;
    // Defence 50: 1 - 100 / 200.
    EXPECT_FLOAT_EQ(f.rules.DefenseDamageReduction(), 0.5f);
    EXPECT_EQ(f.rules.DamageReductionText(), "T919 50%");
    f.record.AmmoLv = {1, 2, 0, 3, 1, 0, 0, 0, 0, 0};  // defence 94: 65.27 %
    EXPECT_EQ(f.rules.DamageReductionText(), "T919 65%");
}

TEST(StatFormulas, DefenceRollStaysInItsBounds) {
    struct Case {
        int32_t getdam, def, lo, hi;
    };
    const std::vector<Case> cases = {
        {100, 0, 90, 110},        {100, 50, 45, 55}, {0, 0, 1, 1},  // every hit does at least 1
        {0, 500, 1, 1},           {1, 0, 1, 1},  // lo 0, hi 1: a 0 drawn becomes 1
        {-40, 0, 1, 1},                          // negative bounds fall back to 1
        {10, -50, 1, 2147483647},                // defence that divides by zero stays an int
    };
    RulesFixture f;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.getdam) + " against " + std::to_string(c.def));
        for (int i = 0; i < 300; ++i) {
            const int32_t d = f.rules.Get_Damage_By_Defense(c.getdam, c.def);
            ASSERT_GE(d, c.lo);
            ASSERT_LE(d, c.hi);
        }
    }
    for (int i = 0; i < 300; ++i) {
        const int32_t d = f.rules.Get_Damage_Random_10Per(200);
        ASSERT_GE(d, 180);
        ASSERT_LE(d, 220);
    }
    EXPECT_EQ(f.rules.Get_Damage_Random_10Per(-10), 1);
}

TEST(StatFormulas, CriticalRollAtTheEnds) {
    RulesFixture f;
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(f.rules.Check_Critical_Attack(100));
    int hits = 0;
    for (int i = 0; i < 1000; ++i) hits += f.rules.Check_Critical_Attack(0) ? 1 : 0;
    // Only a draw of exactly 0.0 is critical at 0 %: one in 2^24 + 1.
    EXPECT_LE(hits, 1);
    for (int i = 0; i < 1000; ++i) ASSERT_FALSE(f.rules.Check_Critical_Attack(-1));
}

TEST(StatFormulas, ChangesShowOnTheNextCall) {
    RulesFixture f;
    EXPECT_EQ(f.rules.TotalDamage(), 10);
    f.record.Sword_Index[0] = 5;  // damage 50
    EXPECT_EQ(f.rules.TotalDamage(), 50);
    // A whole new record assigned in place (as a reload does) is read too.
    f.record = GameData{};
    EXPECT_EQ(f.rules.TotalDamage(), 0);
}

}  // namespace
}  // namespace dawnforge::rules_test

namespace dawnforge::rules_test {
namespace {

// A record brought in from outside may hold any number. Nothing may be undefined (the
// sanitizer build stops on signed overflow or a float that has no int), and no roll may
// go below its floor of 1.
TEST(StatFormulas, ExtremeRecordsStayDefined) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    for (int32_t v : {kMax, kMin}) {
        SCOPED_TRACE(v);
        RulesFixture f;
        GameData& d = f.record;
        d.AmmoLv.assign(10, v);
        d.Upgrade_Ability_Lv.assign(100, v);
        d.UpgradeLv.assign(20, v);
        d.Sword_Index[0] = 5;
        d.Sword_Plus[0] = v;
        d.Artifact_Inven = {2, 4, 5};
        d.Artifact_Inven_Lv = {v, v, v};
        for (int i = 1; i <= 30; ++i) {
            d.Eq_13_Tb_Bool[i] = true;
            d.Eq_13_Tb_Plus[i] = v;
        }
        d.EQ_Charm_Bool.assign(500, true);
        d.TB_DRAW_LV = v;
        const GameRules& r = f.rules;
        (void)r.CombatPower();
        (void)PlayerAbility_Detail(r);
        (void)r.DamageReductionText();
        (void)r.DefenseDamageReduction();
        (void)r.MaxPotions();
        (void)r.MaxBossRaidTickets();
        (void)r.BossRaidTimeLimit();
        (void)r.RollTotemDraw();
        EXPECT_GE(r.Get_Damage_By_Defense(v, v), 1);
        EXPECT_GE(r.Get_Damage_By_Defense(v, 0), 1);
        (void)r.Get_Damage_Random_10Per(v);
        (void)r.Get_Damage_by_Critical(v, v);
        (void)r.AttacksPerMinute(std::numeric_limits<float>::quiet_NaN());
        (void)r.FractionToPercent(std::numeric_limits<float>::infinity());
        for (int32_t n = 0; n < 4; ++n) {
            (void)r.UpgradeValue(n, v);
            (void)r.UpgradePrice(n, v);
        }
        for (int32_t w = 1; w <= 5; ++w) (void)r.WeaponUpgradePrice(w, v);
        for (int32_t a = 1; a <= 10; ++a) {
            (void)r.ArtifactUpgradePrice(a, v);
            (void)r.ArtifactEffectValue(a, v);
        }
        for (int32_t n = 0; n < 8; ++n) (void)r.ArmorValues(n, v);
        for (int32_t t : {0, 1, 2, 3, 4, 20, 21, 22}) {
            (void)r.GemUpgradeValue(t, v);
            (void)r.GemUpgradePrice(t, v);
            (void)r.BossCoinUpgradeValue(t, v);
            (void)r.BossCoinUpgradePrice(t, v);
        }
        (void)r.TotemUpgradePrice(v, v);
        (void)r.Get_Price_Upgrade_EQ(v);
        (void)r.TotemDrawExpNeeded(v);
        (void)r.StageCharm(0, 12, v);
        (void)r.FormatAmount(static_cast<double>(v) * 1e300);
        (void)r.FormatMinutesSeconds(v);
        (void)r.FormatHoursMinutesSeconds(v);
    }
}

}  // namespace
}  // namespace dawnforge::rules_test
