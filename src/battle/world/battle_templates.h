#pragma once

#include <string>

#include "platform/engine/game_object.h"

namespace dawnforge {

struct BattleWorld;
struct MonsterTemplate;
struct AttackHitboxTemplate;
struct SkillTemplate;
class ItemManager;
class StageMapBuilder;
class MonsterSpawner;

// Turns the battle content (monsters, attacks, pickups, map pieces) into engine templates
// for one battle world. Templates refer to this object and its world, so both must outlive
// the scene built from them.
class BattleTemplates {
  public:
    explicit BattleTemplates(BattleWorld& world) : world_(world) {}

    Template Tile(int set) const;
    Template Background(int index) const;
    Template Flag() const;
    Template Lantern(int band) const;
    Template Pot(const std::string& name) const;
    // Empty when the content has no such monster or attack.
    Template Monster(const std::string& name) const;
    Template AttackHitbox(const std::string& name) const;
    Template Skill(int number) const;
    Template WeaponSkill(int number) const;
    // Pickups by ItemManager index: 0 gold coin, 1 potion, 2 gem, 3 purple coin.
    Template Item(int index) const;
    Template Scroll(int kind) const;
    Template Charm(int grade) const;

    // Fill the scene's holders of templates from the content.
    void Fill(ItemManager& items) const;
    void Fill(StageMapBuilder& map) const;
    void Fill(MonsterSpawner& monsters) const;

    BattleWorld& world() const { return world_; }

  private:
    void BuildMonster(GameObject& o, const MonsterTemplate& m) const;
    void BuildSkill(GameObject& o, const SkillTemplate& s) const;

    BattleWorld& world_;
};

}  // namespace dawnforge
