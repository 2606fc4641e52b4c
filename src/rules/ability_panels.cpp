/*
 * Turns the rules' numbers into finished label texts. PlayerAbility_Values asks the rules for each
 * combat total once, and both the compact and the detail panel format that one set, so they agree
 * on the numbers and differ only in wording. The artifact summary, the equipped strip and
 * Lobby_Ability bypass it and read artifact effects or the record directly. Nothing is kept
 * between calls, so a panel must be built again after the record changes.
 */
#include "rules/ability_panels.h"

#include "content/data_table_manager.h"
#include "persistence/game_data.h"
#include "rules/data_base_script.h"
#include "rules/number_format.h"
#include "rules/record_read.h"
#include "rules/rules_math.h"

namespace dawnforge {

using record_read::At;

namespace {

std::string Str(int32_t v) {
    return std::to_string(v);
}

// The test is for a rank being present, not for it having text: "1500" with rank "12" becomes
// "1500 (12)", and without a rank the power stays bare.
std::string WithRank(std::string power, const std::optional<std::string>& rank) {
    if (rank) power += " (" + *rank + ")";
    return power;
}

}  // namespace

PlayerAbilityValues PlayerAbility_Values(const DataBaseScript& rules) {
    PlayerAbilityValues v;
    v.Total_Power = rules.Get_Total_Power();
    v.ATK = rules.Get_Total_Damage_End();
    // The default attack speed is a float; Get_As_Change turns it into the whole number that both
    // panels print.
    v.AS = rules.Get_As_Change(rules.Get_Default_Attack_Speed());
    v.HP = rules.Get_Total_Hp_End();
    v.DEF = rules.Get_Total_Def_End();
    v.LUCK = rules.Get_Total_Magic_Chance_End();
    v.CRI_DAM = rules.Get_Total_Cri_Damage_End();
    v.CRI_PER = rules.Get_Total_Cri_Persent_End();
    v.GETGOLD = rules.Get_Total_Get_Gold_End();
    v.POTION_ABILITY = rules.Get_Total_Potion_Ability_End();
    return v;
}

PlayerAbilityCompact PlayerAbility_Set(const DataBaseScript& rules,
                                       const std::optional<std::string>& rank) {
    const PlayerAbilityValues v = PlayerAbility_Values(rules);
    PlayerAbilityCompact c;
    c.power = WithRank(rules.Get_String_Number_Gold(v.Total_Power), rank);
    c.damage = rules.Get_String_Number_Gold(v.ATK);
    c.attack_speed = Str(v.AS);
    c.hp = rules.Get_String_Number_Gold(v.HP);
    c.defence = Str(v.DEF) + " ([99ff00]" + rules.Get_String_DamDown_Total() + "[-])";
    c.luck = "+" + Str(v.LUCK) + "%";
    c.critical_damage = FloatText(v.CRI_DAM) + "%";
    c.critical_chance = FloatText(v.CRI_PER) + "%";
    c.gold_gain = "+" + Str(v.GETGOLD) + "%";
    c.potion = "+" + Str(v.POTION_ABILITY);
    return c;
}

std::array<std::string, 10> PlayerAbility_Detail(const DataBaseScript& rules,
                                                 const std::optional<std::string>& rank) {
    const PlayerAbilityValues v = PlayerAbility_Values(rules);
    auto text = [&](int32_t id) { return rules.Tables().GetLanguageData(id); };
    // The outer square brackets are printed and the inner pairs are colour mark-up, so 100, 20 and
    // 5 give " [[99ff00]100(+20%) + 5[-]]".
    auto split = [](int32_t base, int32_t percent, int32_t plus) {
        return " [[99ff00]" + Str(base) + "(+" + Str(percent) + "%) + " + Str(plus) + "[-]]";
    };
    // The position in the array is the label's position on the page. Only the power goes through
    // Get_String_Number_Gold here; damage and hit points are plain digits, unlike in the compact
    // panel.
    return {
        text(714) + " : " + WithRank(rules.Get_String_Number_Gold(v.Total_Power), rank),
        text(526) + " : " + Str(v.ATK) +
            split(rules.Get_Total_Damage_Default(), rules.Get_Total_Damage_Persent(),
                  rules.Get_Total_Damage_Plus()),
        text(527) + " : " + Str(v.DEF) + " ([99ff00]" + rules.Get_String_DamDown_Total() + "[-])",
        text(528) + " : " + Str(v.HP) +
            split(rules.Get_Total_Hp_Default(), rules.Get_Total_Hp_Persent(),
                  rules.Get_Total_Hp_Plus()),
        text(529) + " : [99FF66]" + FloatText(v.CRI_PER) + "%",
        text(530) + " : [99FF66]" + FloatText(v.CRI_DAM) + "%",
        text(207) + " : [99FF66]" + Str(v.AS),
        text(56) + " : [99FF66]+" + Str(v.LUCK) + "%",
        text(55) + " : [99FF66]+" + Str(v.GETGOLD) + "%",
        text(719) + " : [99FF66]" + Str(v.POTION_ABILITY),
    };
}

std::array<std::string, 3> PlayerAbil_Etc(const DataBaseScript& rules) {
    const auto a = rules.DataGetArtipack_All_Equiped();
    using rules_math::Add;
    using rules_math::Trunc;
    // The 10 and 50 are bases the artifact effects add to: an effect a[3] of 5 shows "15%", and
    // with no effects the texts are "10%", "50%" and "+0".
    return {Str(Add(Trunc(a[3]), 10)) + "%", Str(Add(Trunc(a[4]), 50)) + "%",
            "+" + Str(Trunc(a[7]))};
}

std::array<PlayerArtifactSlot, 3> PlayerArtifact(const DataBaseScript& rules) {
    const GameData& d = rules.Record();
    std::array<PlayerArtifactSlot, 3> slots;
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t index = At(d.Artifact_Inven, i);
        auto& s = slots[static_cast<size_t>(i)];
        // The sprite name is built for an empty slot too, so index 0 gives "AR0" with no label.
        s.sprite = "AR" + Str(index);
        if (index > 0) s.label = "+" + Str(At(d.Artifact_Inven_Lv, i));
    }
    return slots;
}

std::array<std::string, 5> Lobby_Ability(const DataBaseScript& rules) {
    const GameData& d = rules.Record();
    // These are the record's own fields, not the Get_Total_ results, so they can differ from the
    // other panels.
    return {Str(d.playerLevel), Str(d.player_Hp), Str(d.player_Damage), Str(d.player_Defense),
            FloatText(d.player_Atspeed)};
}

}  // namespace dawnforge
