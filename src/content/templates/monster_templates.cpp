/*
 * Turns parsed ini sections into monster templates and stage line-ups inside a MonsterCatalogue
 * owned by the caller. Both loaders walk the sections in document order, read the keys through an
 * IniReader made for that section, and then store the result. Problems go into the shared error
 * list and loading carries on, so one run can report several mistakes. An entry may be stored
 * although its keys produced errors, so check the list before using the catalogue.
 */
#include "content/templates/monster_templates.h"

#include <cctype>

#include "content/tables/table_reader.h"

namespace dawnforge {

void LoadMonsterTemplates(const IniDocument& doc, MonsterCatalogue& into,
                          std::vector<ContentError>& errors) {
    for (const auto& section : doc.sections) {
        if (section.kind != "monster" || section.name.empty()) {
            errors.push_back({doc.file, section.line, 2, "expected [monster NAME]"});
            continue;
        }
        IniReader r(doc, section, errors);
        MonsterTemplate m;
        m.name = section.name;
        m.line = section.line;
        m.BOSS_THIS = r.Bool("BOSS_THIS", false);
        m.MID_THIS = r.Bool("MID_THIS", false);
        m.IMGTYPE = r.Bool("IMGTYPE", false);
        m.Bool_Die_Ani = r.Bool("Bool_Die_Ani", true);
        m.HP = r.Int("HP", 1, 10000000);
        m.DAMAGE = r.Int("DAMAGE", 0, 1000000);
        m.DEFENSE = r.Int("DEFENSE", 0, 100000);
        m.AT_SPEED = r.Float("AT_SPEED", 0.1f, 30.0f);
        m.MOVE_SPEED = r.Float("MOVE_SPEED", 0.0f, 0.2f);
        m.ActiveDis = r.Float("ActiveDis", 0.0f, 50.0f);
        m.Gold_Num = r.Int("Gold_Num", 0, 100000);
        m.Pupple_Num = r.Int("Pupple_Num", 0, 1000);
        m.ScrollPersent = r.Int("ScrollPersent", 0, 99);
        m.ScrollPersent_2 = r.Int("ScrollPersent_2", 0, 99);
        m.ScrollPersent_3 = r.Int("ScrollPersent_3", 0, 99);
        m.ScrollPersent_4 = r.Int("ScrollPersent_4", 0, 99);
        m.PotionPersent = r.Int("PotionPersent", 0, 99);
        m.attack = r.Text("attack");
        m.look = r.Text("look");
        if (r.Has("name_text")) m.name_text = r.Int("name_text", 1, 99999);
        const std::string color = r.Text("color");
        // An empty value already fails the length test, since the loop then runs zero times. The
        // cast matters because isxdigit is undefined for negative char values.
        bool hex = color.size() == 6;
        for (char ch : color) hex = hex && std::isxdigit(static_cast<unsigned char>(ch));
        if (hex) {
            // Six checked digits give at most 0xFFFFFF, so stoul cannot throw here; FF8000 becomes
            // 16744448.
            m.color = static_cast<uint32_t>(std::stoul(color, nullptr, 16));
        } else if (r.Has("color")) {
            r.Error("color", "'" + color + "' is not six hexadecimal digits (RRGGBB)");
        }
        m.scale = r.Float("scale", 0.2f, 5.0f, 1.0f);
        if (m.BOSS_THIS && m.MID_THIS)
            r.Error("MID_THIS", "a monster is a boss or a mid-boss, not both");
        r.Finish();
        // emplace leaves an existing entry alone, so the first definition of a name is kept and a
        // later one is only reported.
        if (!into.monsters.emplace(m.name, m).second) {
            errors.push_back({doc.file, section.line, 2, "monster '" + m.name + "' defined twice"});
        }
    }
}

void LoadLineUps(const IniDocument& doc, MonsterCatalogue& into,
                 std::vector<ContentError>& errors) {
    for (const auto& section : doc.sections) {
        std::vector<StageLineUp>* list = nullptr;
        if (section.kind == "normal") list = &into.MonsterClass;
        if (section.kind == "bossraid") list = &into.MonsterClass_Bossraid;
        if (section.kind == "adventure") list = &into.MonsterClass_Adv;
        auto stage = ParseInt32Cell(section.name);
        // The upper bound also caps the resize below at 10001 entries, so a mistyped stage number
        // cannot ask for a huge vector.
        if (!list || !stage || *stage < 1 || *stage > 10000) {
            errors.push_back({doc.file, section.line, 2,
                              "expected [normal N], [bossraid N] or [adventure N] with N from 1"});
            continue;
        }
        IniReader r(doc, section, errors);
        StageLineUp s;
        s.StageName = r.Text("name");
        s.LV = r.Int("level", 0, 100000);
        s.MonsterOb = r.Words("monsters", 1);
        s.line = section.line;
        r.Finish();
        const auto index = static_cast<size_t>(*stage);
        if (list->size() <= index) list->resize(index + 1);
        if ((*list)[index].line != 0) {
            errors.push_back({doc.file, section.line, 2,
                              "[" + section.kind + " " + section.name +
                                  "] defined twice (first on line " +
                                  std::to_string((*list)[index].line) + ")"});
            continue;
        }
        (*list)[index] = std::move(s);
    }
}

}  // namespace dawnforge
