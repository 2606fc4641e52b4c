#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "content/content_error.h"
#include "content/ini_document.h"

namespace dawnforge {

// A monster's template values, before the spawner's level scaling: what Enemy takes from
// its template.
struct MonsterValues {
    bool BOSS_THIS = false;
    bool MID_THIS = false;
    bool IMGTYPE = false;
    bool Bool_Die_Ani = true;
    int HP = 0;
    int DAMAGE = 0;
    int DEFENSE = 0;
    float AT_SPEED = 1;
    float MOVE_SPEED = 0;  // per frame at time scale 1
    float ActiveDis = 0;
    int Gold_Num = 0;
    int Pupple_Num = 0;
    int ScrollPersent = 0, ScrollPersent_2 = 0, ScrollPersent_3 = 0, ScrollPersent_4 = 0;
    int PotionPersent = 0;
};

// One monster as a designer sets it up ([monster NAME] in monsters.ini): its values plus
// its look and attack.
struct MonsterTemplate : MonsterValues {
    std::string name;
    std::string attack;  // AttackHitbox template name (attacks.ini): melee swing or missile
    std::string look;    // figure the sprite factory draws
    uint32_t color = 0xFFFFFF;
    float scale = 1;
    int name_text = 0;  // language text of the shown name; 0: made from `name`
    int line = 0;
};

// The line-up of one stage as written in lineups.ini: label, level band and the names of
// its monster templates in map order (the battle turns the names into templates).
struct StageLineUp {
    std::string StageName;
    int LV = 0;
    std::vector<std::string> MonsterOb;
    int line = 0;
};

struct MonsterCatalogue {
    std::map<std::string, MonsterTemplate> monsters;
    // Indexed by stage number; entry 0 is unused and empty.
    std::vector<StageLineUp> MonsterClass;
    std::vector<StageLineUp> MonsterClass_Bossraid;
    std::vector<StageLineUp> MonsterClass_Adv;
};

void LoadMonsterTemplates(const IniDocument& doc, MonsterCatalogue& into,
                          std::vector<ContentError>& errors);
void LoadLineUps(const IniDocument& doc, MonsterCatalogue& into, std::vector<ContentError>& errors);

}  // namespace dawnforge
