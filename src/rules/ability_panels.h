#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace dawnforge {

class GameRules;

// The label texts of the ability panels, colour mark-up included, so a screen only places
// them. Each is computed when its panel is shown.

// The values the hero's stat panel (PlayerAbility_Set) computes when shown.
struct PlayerAbilityValues {
    int32_t Total_Power = 0;
    int32_t ATK = 0;
    int32_t AS = 0;  // attacks per minute
    int32_t HP = 0;
    int32_t DEF = 0;
    int32_t LUCK = 0;
    float CRI_DAM = 0;
    float CRI_PER = 0;
    int32_t GETGOLD = 0;
    int32_t POTION_ABILITY = 0;
};
PlayerAbilityValues PlayerAbility_Values(const GameRules& rules);

// The compact panel, one text per label.
struct PlayerAbilityCompact {
    std::string power, damage, attack_speed, hp, defence, luck, critical_damage, critical_chance,
        gold_gain, potion;
};
// `rank`: the leaderboard rank text when it is known.
PlayerAbilityCompact PlayerAbility_Set(const GameRules& rules,
                                       const std::optional<std::string>& rank = std::nullopt);

// The lobby's detail page, in the order it shows: power, damage, defence, hit points,
// critical chance, critical damage, attack speed, luck, gold gain, potion.
std::array<std::string, 10> PlayerAbility_Detail(
    const GameRules& rules, const std::optional<std::string>& rank = std::nullopt);

// The artifact summary: damage, critical damage, item gain.
std::array<std::string, 3> PlayerAbil_Etc(const GameRules& rules);

// The equipped-artifacts strip: per slot its sprite name and its level label.
struct PlayerArtifactSlot {
    std::string sprite;
    std::string label;  // empty when the slot holds no artifact
};
std::array<PlayerArtifactSlot, 3> PlayerArtifact(const GameRules& rules);

// The legacy panel: level, hit points, damage, defence, attack speed from the record.
std::array<std::string, 5> Lobby_Ability(const GameRules& rules);

}  // namespace dawnforge
