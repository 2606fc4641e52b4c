/*
 * Turns the player's combat figures into the strings that the ability, artifact and lobby panels
 * show. PlayerAbility_Values gathers the totals from GameRules once, and the compact and detailed
 * panels both format that same set, so their numbers agree. The artifact slots and the lobby line
 * read the saved record directly. Nothing here changes the rules or the record.
 */
#include "rules/ability_panels.h"

#include "content/tables/data_table_manager.h"
#include "persistence/game_data.h"
#include "rules/game_rules/game_rules.h"
#include "rules/number_format.h"
#include "rules/record_read.h"
#include "rules/rules_math.h"

namespace dawnforge {

using record_read::At;

namespace {

std::string Str(int32_t v) {
    return std::to_string(v);
}

// Without a rank the power is returned unchanged; "1200" with rank "7" becomes "1200 (7)".
std::string WithRank(std::string power, const std::optional<std::string>& rank) {
    if (rank) power += " (" + *rank + ")";
    return power;
}

}  // namespace

PlayerAbilityValues PlayerAbility_Values(const GameRules& rules) {
    PlayerAbilityValues v;
    v.Total_Power = rules.CombatPower();
    v.ATK = rules.TotalDamage();
    v.AS = rules.AttacksPerMinute(rules.BaseAttackInterval());
    v.HP = rules.TotalHp();
    v.DEF = rules.TotalDefense();
    v.LUCK = rules.TotalMagicFind();
    v.CRI_DAM = rules.TotalCriticalDamage();
    v.CRI_PER = rules.TotalCriticalChance();
    v.GETGOLD = rules.TotalGoldBonus();
    v.POTION_ABILITY = rules.TotalPotionStrength();
    return v;
}

// Power, damage and hit points go through FormatAmount here, while the detailed panel passes only
// the power through it and writes the other two in full.
PlayerAbilityCompact PlayerAbility_Set(const GameRules& rules,
                                       const std::optional<std::string>& rank) {
    const PlayerAbilityValues v = PlayerAbility_Values(rules);
    PlayerAbilityCompact c;
    c.power = WithRank(rules.FormatAmount(v.Total_Power), rank);
    c.damage = rules.FormatAmount(v.ATK);
    c.attack_speed = Str(v.AS);
    c.hp = rules.FormatAmount(v.HP);
    c.defence = Str(v.DEF) + " ([99ff00]" + rules.DamageReductionText() + "[-])";
    c.luck = "+" + Str(v.LUCK) + "%";
    c.critical_damage = FloatText(v.CRI_DAM) + "%";
    c.critical_chance = FloatText(v.CRI_PER) + "%";
    c.gold_gain = "+" + Str(v.GETGOLD) + "%";
    c.potion = "+" + Str(v.POTION_ABILITY);
    return c;
}

std::array<std::string, 10> PlayerAbility_Detail(const GameRules& rules,
                                                 const std::optional<std::string>& rank) {
    const PlayerAbilityValues v = PlayerAbility_Values(rules);
    auto text = [&](int32_t id) { return rules.Tables().InterfaceText(id); };
    // Shows how a total is made up: base 100, 20 percent and 5 flat give " [100(+20%) + 5]", with
    // the inside coloured by the label mark-up. The outer brackets are plain text.
    auto split = [](int32_t base, int32_t percent, int32_t plus) {
        return " [[99ff00]" + Str(base) + "(+" + Str(percent) + "%) + " + Str(plus) + "[-]]";
    };
    // The position in the array is the line on the panel. Captions come from the interface text
    // table by id, so a caption and its value must be moved together.
    return {
        text(714) + " : " + WithRank(rules.FormatAmount(v.Total_Power), rank),
        text(526) + " : " + Str(v.ATK) +
            split(rules.BaseDamage(), rules.DamagePercentBonus(), rules.DamageFlatBonus()),
        text(527) + " : " + Str(v.DEF) + " ([99ff00]" + rules.DamageReductionText() + "[-])",
        text(528) + " : " + Str(v.HP) +
            split(rules.BaseHp(), rules.HpPercentBonus(), rules.HpFlatBonus()),
        text(529) + " : [99FF66]" + FloatText(v.CRI_PER) + "%",
        text(530) + " : [99FF66]" + FloatText(v.CRI_DAM) + "%",
        text(207) + " : [99FF66]" + Str(v.AS),
        text(56) + " : [99FF66]+" + Str(v.LUCK) + "%",
        text(55) + " : [99FF66]+" + Str(v.GETGOLD) + "%",
        text(719) + " : [99FF66]" + Str(v.POTION_ABILITY),
    };
}

// The first two start from fixed bases of 10 and 50, to which the artifact effect is added: 5 from
// Trunc gives "15%" and "55%". The third has no base.
std::array<std::string, 3> PlayerAbil_Etc(const GameRules& rules) {
    const auto a = rules.EquippedArtifactEffects();
    using rules_math::Add;
    using rules_math::Trunc;
    return {Str(Add(Trunc(a[3]), 10)) + "%", Str(Add(Trunc(a[4]), 50)) + "%",
            "+" + Str(Trunc(a[7]))};
}

std::array<PlayerArtifactSlot, 3> PlayerArtifact(const GameRules& rules) {
    const GameData& d = rules.Record();
    std::array<PlayerArtifactSlot, 3> slots;
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t index = At(d.Artifact_Inven, i);
        auto& s = slots[static_cast<size_t>(i)];
        s.sprite = "AR" + Str(index);
        // An empty slot, index 0, still gets the sprite name "AR0" but no level label. Index 3 at
        // level 4 gives "AR3" and "+4".
        if (index > 0) s.label = "+" + Str(At(d.Artifact_Inven_Lv, i));
    }
    return slots;
}

// These are the record's own fields, not the totals GameRules works out, so they can differ from
// the ability panels. Speed is the stored value, not attacks per minute.
std::array<std::string, 5> Lobby_Ability(const GameRules& rules) {
    const GameData& d = rules.Record();
    return {Str(d.playerLevel), Str(d.player_Hp), Str(d.player_Damage), Str(d.player_Defense),
            FloatText(d.player_Atspeed)};
}

}  // namespace dawnforge
