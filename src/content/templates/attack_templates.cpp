/*
 * Builds the attack catalogue from a parsed ini document: the hero's swing, the bimob hitboxes by
 * name, and the skills and weapon skills by number. LoadAttackCatalogue goes through the sections
 * once and passes each to the reader for its kind. Problems are appended to the shared error list
 * and loading carries on, so one run can show many of them. A catalogue is returned even then, so
 * the caller has to look at the list before using it.
 */
#include "content/templates/attack_templates.h"

#include "content/tables/table_reader.h"

namespace dawnforge {

namespace {

// What Choice returns for these words is cast straight to BulletCase, so this list and the enum
// must be changed together.
const std::vector<std::string_view> kBulletCases = {"NORMAL",        "KNOCKBACK",    "PASS",
                                                    "PASSKNOCKBACK", "ENEMY_NORMAL", "ENEMY_RANGE"};

// "size = W H": two positive numbers; `fallback` stands in for one that is not.
void ReadSize(IniReader& r, float fallback, float& width, float& height) {
    auto size = r.Words("size", 2);
    // Without exactly two words, width and height keep the values the template was created with.
    if (size.size() != 2) return;
    auto w = ParseFloatCell(size[0]);
    auto h = ParseFloatCell(size[1]);
    if (!w || !h || *w <= 0 || *h <= 0) r.Error("size", "needs two positive numbers");
    // For "0.5 x" with a fallback of 0.2 the error is recorded and the size becomes 0.5 by 0.2, so
    // reading can go on.
    width = w.value_or(fallback);
    height = h.value_or(fallback);
}

AttackHitboxTemplate ReadAttackHitbox(IniReader& r, const IniSection& section) {
    AttackHitboxTemplate b;
    b.name = section.name;
    b.line = section.line;
    b.BC = static_cast<BulletCase>(r.Choice("BC", kBulletCases));
    b.Destime = r.Float("Destime", 0.01f, 30.0f);
    b.Speed = r.Float("Speed", 0.0f, 1.0f, 0.0f);
    b.Attack_Player_Melee = r.Bool("Attack_Player_Melee", false);
    ReadSize(r, 0.2f, b.width, b.height);
    b.look = r.Text("look");
    // Speed may be 0 for the other cases, so the range given above cannot express this rule.
    if (b.BC == BulletCase::ENEMY_RANGE && b.Speed <= 0) {
        r.Error("Speed", "a missile (ENEMY_RANGE) must move");
    }
    return b;
}

// The keys of a skill object that flies and hits (SkillHitbox).
void ReadSkillOb(IniReader& r, SkillTemplate& s) {
    // Needs `weapon_skill` to be set already, since the last check compares it with the
    // WeaponSkill key.
    s.BC = static_cast<BulletCase>(r.Choice("BC", kBulletCases));
    // The word list is shared with the bimobs, so this case is accepted by Choice and has to be
    // refused here.
    if (s.BC == BulletCase::ENEMY_RANGE) r.Error("BC", "ENEMY_RANGE is for bimobs only");
    s.AddedDamage = r.Float("AddedDamage", 0.0f, 100.0f, 0.0f);
    s.WeaponSkill = r.Bool("WeaponSkill", false);
    s.Speed = r.Float("Speed", 0.0f, 50.0f, 0.0f);
    s.DesTime = r.Float("DesTime", 0.01f, 30.0f);
    s.Collider_DesTime = r.Float("Collider_DesTime", 0.01f, 30.0f, 0.15f);
    ReadSize(r, 0.3f, s.width, s.height);
    // The section kind does not switch the key on: WeaponSkill defaults to false, so a
    // [weaponskill] section with this behaviour must write it out.
    if (s.weapon_skill && !s.WeaponSkill) {
        r.Error("WeaponSkill", "a weapon-skill object must set WeaponSkill = true");
    }
}

SkillTemplate ReadSkill(IniReader& r, const IniSection& section, int32_t number) {
    SkillTemplate s;
    s.number = number;
    s.weapon_skill = section.kind == "weaponskill";
    s.line = section.line;
    s.behaviour =
        static_cast<SkillTemplate::Behaviour>(r.Choice("behaviour", {"SkillOb", "SkillOb_Etc"}));
    // Only the keys of the chosen behaviour are read; the fields of the other one keep their
    // defaults.
    if (s.behaviour == SkillTemplate::Behaviour::SkillHitbox) {
        ReadSkillOb(r, s);
    } else {
        s.This_Skill_type =
            static_cast<SkillEffect>(r.Choice("This_Skill_type", {"HEAL", "UNDEAD", "SHIELD"}));
        s.Skill_Value = r.Int("Skill_Value", 0, 100000, 0);
        s.DesTime = r.Float("DesTime", 0.01f, 30.0f);
    }
    s.SFXNUM = r.Int("SFXNUM", 0, 100);
    s.look = r.Text("look");
    return s;
}

}  // namespace

AttackCatalogue LoadAttackCatalogue(const IniDocument& doc, std::vector<ContentError>& errors) {
    AttackCatalogue c;
    for (const auto& section : doc.sections) {
        IniReader r(doc, section, errors);
        auto header_error = [&](std::string message) {
            errors.push_back({doc.file, section.line, 2, std::move(message)});
        };
        if (section.kind == "hero") {
            c.hero_swing = r.Text("swing");
        } else if (section.kind == "bimob") {
            if (section.name.empty()) {
                header_error("[bimob] needs a template name");
                // Leaving here skips Finish, as in the other branches that reject a section by its
                // header.
                continue;
            }
            AttackHitboxTemplate b = ReadAttackHitbox(r, section);
            // emplace leaves an existing entry alone, so the first definition stays and the second
            // is only reported.
            if (!c.hitboxes.emplace(b.name, b).second)
                header_error("bimob '" + b.name + "' defined twice");
        } else if (section.kind == "skill" || section.kind == "weaponskill") {
            // The number, not its spelling, is the key: [skill 3] and [skill 03] collide.
            auto number = ParseInt32Cell(section.name);
            if (!number || *number < 1 || *number > 255) {
                header_error("[" + section.kind + " N] needs a number from 1 to 255");
                continue;
            }
            SkillTemplate s = ReadSkill(r, section, *number);
            // The two kinds have separate dictionaries, so a skill and a weapon skill may share a
            // number.
            auto& into = s.weapon_skill ? c.weapon_skills : c.skills;
            if (!into.emplace(s.number, s).second) {
                header_error("[" + section.kind + " " + section.name + "] defined twice");
            }
        } else {
            header_error("unknown section [" + section.kind +
                         "] (expected hero, bimob, skill or weaponskill)");
            continue;
        }
        r.Finish();
    }
    // Checking the value rather than the section catches both a missing [hero] and one whose swing
    // is empty.
    if (c.hero_swing.empty())
        errors.push_back({doc.file, 1, 1, "section [hero] with 'swing' is missing"});
    return c;
}

}  // namespace dawnforge
