#include "content/game_content.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/art/sprite_factory.h"

namespace dawnforge {

namespace {

// Interface texts the game's code asks for by number: grade, armor, skill, pet and
// special-ability names, messages, quest and mode names, description words.
constexpr int kRequiredTexts[] = {
    1,   10,  11,  12,  13,  14,   15,   16,   17,   18,   19,   20,   21,   22,   23,  24,
    25,  26,  27,  28,  29,  30,   31,   32,   33,   34,   35,   36,   37,   38,   39,  41,
    45,  46,  47,  49,  50,  51,   52,   53,   54,   55,   56,   57,   58,   59,   60,  62,
    69,  113, 116, 123, 126, 149,  155,  179,  180,  181,  182,  183,  184,  185,  186, 202,
    203, 207, 210, 211, 212, 232,  237,  238,  287,  288,  291,  294,  296,  297,  298, 299,
    301, 303, 319, 320, 323, 324,  325,  326,  327,  328,  329,  344,  345,  371,  372, 373,
    374, 383, 420, 421, 422, 423,  424,  492,  493,  508,  526,  527,  528,  529,  530, 544,
    621, 638, 709, 710, 711, 714,  715,  717,  718,  719,  829,  857,  870,  871,  872, 873,
    876, 883, 919, 923, 931, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1085};

// What each hero skill's description promises, so its object can be held to it.
struct SkillPromise {
    int number;
    int added_percent;  // "+N%" damage skills; 0 for the others
    bool knockback;     // the description ends in the knockback word
    int heal;           // heal skills: hit points healed
    float undead;       // invulnerability seconds
};
constexpr SkillPromise kSkillPromises[] = {
    {1, 200, false, 0, 0},  {2, 220, false, 0, 0},  {3, 150, false, 0, 0},  {4, 250, false, 0, 0},
    {5, 400, false, 0, 0},  {6, 300, false, 0, 0},  {7, 220, false, 0, 0},  {8, 300, false, 0, 0},
    {10, 100, false, 0, 0}, {11, 150, false, 0, 0}, {12, 200, false, 0, 0}, {13, 150, true, 0, 0},
    {14, 0, false, 20, 0},  {15, 100, false, 0, 0}, {16, 300, false, 0, 0}, {19, 0, false, 35, 0},
    {20, 0, false, 40, 0},  {21, 500, false, 0, 0}, {22, 0, false, 0, 3},   {23, 250, true, 0, 0},
    {24, 600, false, 0, 0}, {26, 210, false, 0, 0}, {27, 500, false, 0, 0}, {28, 210, false, 0, 0},
};

// Limits the rules hold in code (not in the scene).
constexpr int kMaxIndexSkin = 10;
constexpr int kMaxIndexTb = 30;
constexpr int kMaxIndexCharm = 300;
constexpr int kMaxDrawLvTb = 8;
constexpr int kHardOpensAt = 220;  // a cleared normal stage 220 opens difficulty 1

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return std::move(s).str();
}

IniDocument ReadIni(const std::filesystem::path& dir, const char* name,
                    std::vector<ContentError>& errors) {
    const std::filesystem::path path = dir / name;
    auto text = ReadText(path);
    if (!text) {
        errors.push_back({path.string(), 0, 0, "cannot read the file"});
        return IniDocument{path.string(), {}};
    }
    return ParseIni(*text, path.string(), errors);
}

// Where things are in a table, for messages that point at a row and a cell.
class TablePointer {
  public:
    TablePointer(const DataTableManager& t, std::vector<ContentError>& errors)
        : t_(t), errors_(errors) {}

    void At(std::string_view file, const std::string& text, int32_t id, int cell,
            std::string message) {
        const int line = t_.LineOf(file, id);
        errors_.push_back({t_.table_dir_label + std::string(file), line,
                           line > 0 ? Column(text, line, cell) : 1, std::move(message)});
    }
    void File(std::string_view file, std::string message) {
        errors_.push_back({t_.table_dir_label + std::string(file), 1, 1, std::move(message)});
    }

    static int Column(const std::string& text, int line, int cell) {
        size_t pos = 0;
        for (int l = 1; l < line; ++l) {
            pos = text.find('\n', pos);
            if (pos == std::string::npos) return 1;
            ++pos;
        }
        size_t start = pos;
        for (int c = 0; c < cell; ++c) {
            size_t comma = text.find(',', pos);
            size_t end = text.find('\n', pos);
            if (comma == std::string::npos || (end != std::string::npos && comma > end)) {
                return static_cast<int>(end == std::string::npos ? text.size() - start
                                                                 : end - start) +
                       1;
            }
            pos = comma + 1;
        }
        return static_cast<int>(pos - start) + 1;
    }

  private:
    const DataTableManager& t_;
    std::vector<ContentError>& errors_;
};

// Raw text rules the loader is lenient about: no carriage returns, and every row has
// exactly the header's cell count (an extra cell is nearly always a comma in a text).
void CheckRawTable(const std::string& label, const std::string& text,
                   std::vector<ContentError>& errors) {
    int line = 0;
    size_t pos = 0;
    size_t header_cells = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string_view row(text.data() + pos, end - pos);
        ++line;
        if (size_t cr = row.find('\r'); cr != std::string_view::npos) {
            errors.push_back({label, line, static_cast<int>(cr) + 1,
                              "carriage return (the tables use LF line ends only)"});
        }
        const size_t cells = static_cast<size_t>(std::count(row.begin(), row.end(), ',')) + 1;
        if (line == 1) {
            header_cells = cells;
        } else if (!row.empty() && cells != header_cells) {
            // Point at the first comma beyond the header's count.
            size_t p = 0;
            for (size_t c = 0; c < header_cells && p != std::string_view::npos; ++c) {
                p = row.find(',', p == 0 && c == 0 ? 0 : p + 1);
            }
            const int column = cells > header_cells && p != std::string_view::npos
                                   ? static_cast<int>(p) + 1
                                   : static_cast<int>(row.size()) + 1;
            errors.push_back({label, line, column,
                              "row has " + std::to_string(cells) + " cells, the header " +
                                  std::to_string(header_cells) +
                                  (cells > header_cells ? " (a comma inside a text?)" : "")});
        }
        pos = end + 1;
    }
}

template <class Texts>
void CheckTexts(TablePointer& at, std::string_view file, const std::string& text,
                const std::unordered_map<int32_t, Texts>& rows) {
    static constexpr const char* kNames[] = {"EN", "KO", "JP", "CN", "CN2",
                                             "FR", "SP", "GE", "PO", "RU"};
    for (const auto& [id, t] : rows) {
        const std::string* cells[] = {&t.EN, &t.KO, &t.JP, &t.CN, &t.CN2,
                                      &t.FR, &t.SP, &t.GE, &t.PO, &t.RU};
        for (int i = 0; i < 10; ++i) {
            if (cells[i]->empty()) {
                at.At(file, text, id, i + 1,
                      std::string("text ") + std::to_string(id) + " has no " + kNames[i] + " text");
            }
        }
    }
}

bool Near(float a, float b) {
    return std::fabs(a - b) < 1e-4f;
}

}  // namespace

std::vector<ContentError> LoadGameContent(const std::filesystem::path& dir, GameContent& content) {
    std::vector<ContentError> errors;
    DataTableManager& t = content.tables;
    const std::filesystem::path tables = dir / kTablesFolder;
    std::string* texts[] = {&t.csv_Language, &t.csv_Name,          &t.csv_Weapon,
                            &t.csv_Artifact, &t.csv_Weapon_Skill,  &t.csv_Fastquest,
                            &t.csv_2_skin,   &t.csv_13_charm,      &t.csv_17_swordsoul,
                            &t.csv_18_tb,    &t.csv_19_advanturer, &t.csv_Stage_0,
                            &t.csv_Stage_1,  &t.csv_Stage_2};
    t.table_dir_label = tables.string() + "/";
    bool all_read = true;
    for (size_t i = 0; i < kTableFiles.size(); ++i) {
        auto text = ReadText(tables / kTableFiles[i]);
        if (!text) {
            errors.push_back(
                {(tables / kTableFiles[i]).string(), 0, 0, "cannot read the table file"});
            all_read = false;
            continue;
        }
        *texts[i] = std::move(*text);
    }
    if (all_read) t.Initialize(&errors);

    const IniDocument settings = ReadIni(dir, kSettingsFile, errors);
    content.settings = LoadSceneSettings(settings, errors);
    const IniDocument monsters = ReadIni(dir, kMonstersFile, errors);
    LoadMonsterTemplates(monsters, content.monsters, errors);
    const IniDocument lineups = ReadIni(dir, kLineUpsFile, errors);
    LoadLineUps(lineups, content.monsters, errors);
    const IniDocument attacks = ReadIni(dir, kAttacksFile, errors);
    content.attacks = LoadAttackCatalogue(attacks, errors);
    const IniDocument pickups = ReadIni(dir, kPickupsFile, errors);
    content.pickups = LoadPickups(pickups, errors);
    // The language switches come with the settings.
    const auto& on = content.settings.Languages;
    t.EN = on[0], t.KR = on[1], t.JP = on[2], t.CN = on[3], t.CN2 = on[4];
    t.FR = on[5], t.SP = on[6], t.GE = on[7], t.PO = on[8], t.RU = on[9];
    return errors;
}

void CheckGameContent(const GameContent& c, std::vector<ContentError>& errors) {
    const DataTableManager& t = c.tables;
    const SceneSettings& s = c.settings;
    TablePointer at(t, errors);

    // Raw format of every table.
    const std::string* texts[] = {&t.csv_Language, &t.csv_Name,          &t.csv_Weapon,
                                  &t.csv_Artifact, &t.csv_Weapon_Skill,  &t.csv_Fastquest,
                                  &t.csv_2_skin,   &t.csv_13_charm,      &t.csv_17_swordsoul,
                                  &t.csv_18_tb,    &t.csv_19_advanturer, &t.csv_Stage_0,
                                  &t.csv_Stage_1,  &t.csv_Stage_2};
    for (size_t i = 0; i < kTableFiles.size(); ++i) {
        CheckRawTable(t.table_dir_label + std::string(kTableFiles[i]), *texts[i], errors);
    }

    // Texts: every one in all ten languages; every id the game asks for.
    CheckTexts(at, "csv_Language.csv", t.csv_Language, t.refLanguage);
    CheckTexts(at, "csv_Name.csv", t.csv_Name, t.refInforText);
    for (int id : kRequiredTexts) {
        if (!t.refLanguage.contains(id)) {
            at.File("csv_Language.csv", "text " + std::to_string(id) + " is missing");
        }
    }
    for (int id = 1; id < s.TipTextNumber; ++id) {
        if (!t.refLanguage.contains(id)) {
            at.File("csv_Language.csv", "tip text " + std::to_string(id) +
                                            " is missing (TipTextNumber is " +
                                            std::to_string(s.TipTextNumber) + ")");
        }
    }
    auto need_name = [&](std::string_view file, const std::string& text, int32_t id, int cell,
                         int32_t name_id) {
        if (!t.refInforText.contains(name_id)) {
            at.At(file, text, id, cell,
                  "name " + std::to_string(name_id) + " is not in csv_Name.csv");
        }
    };

    // Weapons and their skills.
    for (const auto& [id, w] : t.refWeapon) {
        need_name("csv_Weapon.csv", t.csv_Weapon, id, 2, w.ITEM_NAME_int);
        if (w.ITEM_RARITY < 1 || w.ITEM_RARITY > 5) {
            at.At("csv_Weapon.csv", t.csv_Weapon, id, 3, "grade must be 1 to 5");
        }
        if (w.ITME_TYPE >= 2 && !t.refWeaponSkill.contains(w.ITME_TYPE)) {
            at.At(
                "csv_Weapon.csv", t.csv_Weapon, id, 4,
                "weapon skill " + std::to_string(w.ITME_TYPE) + " is not in csv_Weapon_Skill.csv");
        }
        if (!(w.ITEM_ATSPEED >= 0.1f && w.ITEM_ATSPEED <= 10.0f)) {
            at.At("csv_Weapon.csv", t.csv_Weapon, id, 6,
                  "attack interval must be 0.1 to 10 seconds");
        }
        if (!(w.ITEM_ATTACK_RANGE > 0.0f && w.ITEM_ATTACK_RANGE <= 10.0f)) {
            at.At("csv_Weapon.csv", t.csv_Weapon, id, 7,
                  "attack range must be above 0 and at most 10");
        }
        if (w.ITEM_DAMAGE == 0) at.At("csv_Weapon.csv", t.csv_Weapon, id, 5, "damage 0");
    }
    for (const auto& [id, ws] : t.refWeaponSkill) {
        if (id < 2) {
            at.At("csv_Weapon_Skill.csv", t.csv_Weapon_Skill, id, 0,
                  "ids 0 and 1 mean 'no skill' on a weapon; weapon skills start at 2");
        }
        if (!c.attacks.weapon_skills.contains(ws.WS_SKILLNUM)) {
            at.At(
                "csv_Weapon_Skill.csv", t.csv_Weapon_Skill, id, 2,
                "weapon-skill object " + std::to_string(ws.WS_SKILLNUM) + " is not in attacks.ini");
        }
        if (ws.WS_PERSENT < 1 || ws.WS_PERSENT > 100) {
            at.At("csv_Weapon_Skill.csv", t.csv_Weapon_Skill, id, 3,
                  "chance must be 1 to 100 percent");
        }
        if (ws.WS_DAMAGE < 1)
            at.At("csv_Weapon_Skill.csv", t.csv_Weapon_Skill, id, 4, "damage must be positive");
        if (!t.refLanguage.contains(ws.WS_CSV)) {
            at.At("csv_Weapon_Skill.csv", t.csv_Weapon_Skill, id, 5,
                  "text " + std::to_string(ws.WS_CSV) + " is not in csv_Language.csv");
        }
    }
    // Draws pick an index from 1 to the maximum and keep drawing until the grade matches,
    // so every index must exist and every grade a draw asks for (1 to 5) must be present.
    auto check_draw_range = [&](std::string_view file, const auto& rows, int max, const char* what,
                                auto grade_of) {
        std::set<int> grades;
        for (int i = 1; i <= max; ++i) {
            auto it = rows.find(i);
            if (it == rows.end()) {
                at.File(file, std::string(what) + " " + std::to_string(i) + " is missing (" +
                                  "draws pick from 1 to " + std::to_string(max) + ")");
                continue;
            }
            grades.insert(grade_of(it->second));
        }
        for (int g = 1; g <= 5; ++g) {
            if (!grades.contains(g)) {
                at.File(file, std::string("no ") + what + " of grade " + std::to_string(g) +
                                  " among indices 1 to " + std::to_string(max) +
                                  "; a draw of that grade cannot end");
            }
        }
    };
    check_draw_range("csv_Weapon.csv", t.refWeapon, s.MaxWeaponNumber, "weapon",
                     [](const RefWeapon& w) { return static_cast<int>(w.ITEM_RARITY); });
    check_draw_range("csv_Artifact.csv", t.refArtifact, s.MaxArtifactNumber, "artifact",
                     [](const RefArtifact& a) { return static_cast<int>(a.ITEM_RARITY); });
    if (!t.refWeapon.contains(1))
        at.File("csv_Weapon.csv", "weapon 1, the starting weapon, is missing");

    std::set<int> artifact_types;
    for (const auto& [id, a] : t.refArtifact) {
        need_name("csv_Artifact.csv", t.csv_Artifact, id, 2, a.ITEM_NAME_int);
        if (a.ITEM_RARITY < 1 || a.ITEM_RARITY > 5)
            at.At("csv_Artifact.csv", t.csv_Artifact, id, 3, "grade must be 1 to 5");
        if (a.ITME_TYPE < 1 || a.ITME_TYPE > 8) {
            at.At("csv_Artifact.csv", t.csv_Artifact, id, 4, "effect type must be 1 to 8");
        }
        artifact_types.insert(a.ITME_TYPE);
        if (a.ITEM_PERSENT < 1)
            at.At("csv_Artifact.csv", t.csv_Artifact, id, 5, "base value must be positive");
    }
    for (int type = 1; type <= 8; ++type) {
        if (!artifact_types.contains(type)) {
            at.File("csv_Artifact.csv", "no artifact of effect type " + std::to_string(type));
        }
    }

    // Equipment.
    for (int i = 1; i <= kMaxIndexSkin; ++i) {
        if (!t.refSkin.contains(i))
            at.File("csv_2_skin.csv", "skin " + std::to_string(i) + " is missing");
    }
    for (const auto& [id, skin] : t.refSkin) {
        need_name("csv_2_skin.csv", t.csv_2_skin, id, 2, skin.S_NAME);
        if (skin.S_STAR < 1 || skin.S_STAR > 6)
            at.At("csv_2_skin.csv", t.csv_2_skin, id, 3, "rarity must be 1 to 6");
    }
    for (int i = 1; i <= kMaxIndexCharm; ++i) {
        if (!t.ref13Charm.contains(i))
            at.File("csv_13_charm.csv", "charm " + std::to_string(i) + " is missing");
    }
    for (const auto& [id, ch] : t.ref13Charm) {
        need_name("csv_13_charm.csv", t.csv_13_charm, id, 2, ch.ITEM_NAME_INT);
        if (ch.ITEM_RARE < 1 || ch.ITEM_RARE > 6)
            at.At("csv_13_charm.csv", t.csv_13_charm, id, 3, "rarity must be 1 to 6");
        if (ch.ITME_SP_1_INDEX < 0 || ch.ITME_SP_1_INDEX > 26) {
            at.At("csv_13_charm.csv", t.csv_13_charm, id, 4, "special ability must be 0 to 26");
        }
        if (ch.ITME_SP_2_INDEX < 0 || ch.ITME_SP_2_INDEX > 26) {
            at.At("csv_13_charm.csv", t.csv_13_charm, id, 6, "special ability must be 0 to 26");
        }
    }
    for (const auto& [id, soul] : t.refSwordsoul) {
        need_name("csv_17_swordsoul.csv", t.csv_17_swordsoul, id, 2, soul.ITEM_NAME_INT);
    }
    int last_rarity = 0;
    for (int i = 1; i <= kMaxIndexTb; ++i) {
        auto it = t.refTB.find(i);
        if (it == t.refTB.end()) {
            at.File("csv_18_tb.csv", "TB item " + std::to_string(i) +
                                         " is missing (draws reach up to " +
                                         std::to_string(kMaxDrawLvTb + 6) + "; merges up to " +
                                         std::to_string(kMaxIndexTb) + ")");
            continue;
        }
        need_name("csv_18_tb.csv", t.csv_18_tb, i, 2, it->second.ITEM_NAME_INT);
        if (it->second.ITEM_RARE < 1 || it->second.ITEM_RARE > 6) {
            at.At("csv_18_tb.csv", t.csv_18_tb, i, 3, "rarity must be 1 to 6");
        } else if (it->second.ITEM_RARE < last_rarity) {
            at.At(
                "csv_18_tb.csv", t.csv_18_tb, i, 3,
                "rarity falls below the item before it; the draw ladder and merges climb by index");
        }
        last_rarity = std::max(last_rarity, it->second.ITEM_RARE);
    }
    for (int i = 1; i <= s.MaxStage_M2; ++i) {
        auto it = t.ref19Adv.find(i);
        if (it == t.ref19Adv.end()) {
            at.File("csv_19_advanturer.csv", "adventurer gear " + std::to_string(i) +
                                                 " is missing (one per adventure stage)");
            continue;
        }
        need_name("csv_19_advanturer.csv", t.csv_19_advanturer, i, 2, it->second.EQ_NAME_INT);
        if (it->second.EQ_RARE < 1 || it->second.EQ_RARE > 6) {
            at.At("csv_19_advanturer.csv", t.csv_19_advanturer, i, 3, "rarity must be 1 to 6");
        }
    }

    // Quick quests: a row for every key, of a kind the bar can measure, that pays.
    for (int k = 1; k <= s.MAX_INDEX_QUEST; ++k) {
        auto it = t.refFastquest.find(k);
        if (it == t.refFastquest.end()) {
            at.File("csv_Fastquest.csv", "quick quest " + std::to_string(k) + " is missing");
            continue;
        }
        const RefFastquest& q = it->second;
        const bool measurable =
            (q.Q_QUEST_TYPE_1 >= 1 && q.Q_QUEST_TYPE_1 <= 4) || q.Q_QUEST_TYPE_1 == 6 ||
            (q.Q_QUEST_TYPE_1 == 5 && (q.Q_QUEST_TYPE_2 == 0 || q.Q_QUEST_TYPE_2 == 1)) ||
            (q.Q_QUEST_TYPE_1 == 7 && q.Q_QUEST_TYPE_2 == 0);
        if (!measurable) {
            at.At("csv_Fastquest.csv", t.csv_Fastquest, k, 3,
                  "quest kind (" + std::to_string(q.Q_QUEST_TYPE_1) + ", " +
                      std::to_string(q.Q_QUEST_TYPE_2) + ") is not one the quest bar measures");
        }
        if (q.Q_QUEST_VALUE < 1)
            at.At("csv_Fastquest.csv", t.csv_Fastquest, k, 5, "required value must be positive");
        if (q.Q_QUEST_TYPE_1 == 5 && q.Q_QUEST_TYPE_2 == 0 && q.Q_QUEST_VALUE > s.MaxStage) {
            at.At("csv_Fastquest.csv", t.csv_Fastquest, k, 5, "asks for a stage beyond MaxStage");
        }
        if (q.Q_QUEST_TYPE_1 == 5 && q.Q_QUEST_TYPE_2 == 1 && q.Q_QUEST_VALUE > s.MaxStage_M1) {
            at.At("csv_Fastquest.csv", t.csv_Fastquest, k, 5,
                  "asks for a boss raid beyond MaxStage_M1");
        }
        if (q.Q_REWARD_TYPE_1 != 2) {
            at.At("csv_Fastquest.csv", t.csv_Fastquest, k, 6,
                  "only reward type 2 (gems) is paid out");
        }
        if (q.Q_REWARD_VALUE < 1)
            at.At("csv_Fastquest.csv", t.csv_Fastquest, k, 8, "reward must be positive");
    }

    // Stages of every mode.
    if (s.MaxStage < kHardOpensAt) {
        errors.push_back({"settings.ini", 1, 1,
                          "MaxStage must be at least " + std::to_string(kHardOpensAt) +
                              " so that hard mode can open"});
    }
    auto check_stage_head = [&](std::string_view file, const std::string& text, int id,
                                const auto& row) {
        if (row.BOSS_LV < 1) at.At(file, text, id, 2, "monster level must be at least 1");
        if (row.MAP_SIZE < 16 || row.MAP_SIZE > 400) {
            at.At(file, text, id, 4,
                  "map size must be 16 to 400 tiles (the flag must stand beyond x = 2)");
        }
        if (row.MAP_TILE_INDEX < 0 || row.MAP_TILE_INDEX >= s.TileSetCount) {
            at.At(file, text, id, 5, "tile set must be 0 to TileSetCount - 1");
        }
        if (row.MAP_BG_INDEX < 0 || row.MAP_BG_INDEX >= s.BackgroundCount) {
            at.At(file, text, id, 6, "background must be 0 to BackgroundCount - 1");
        }
    };
    for (int i = 1; i <= s.MaxStage; ++i) {
        auto it = t.refStage.find(i);
        if (it == t.refStage.end()) {
            at.File("csv_Stage_0.csv", "normal stage " + std::to_string(i) +
                                           " is missing (MaxStage is " +
                                           std::to_string(s.MaxStage) + ")");
            continue;
        }
        const RefStage& st = it->second;
        check_stage_head("csv_Stage_0.csv", t.csv_Stage_0, i, st);
        if (st.CHARM_INDEX > 0) {
            for (int d = 0; d <= 2; ++d) {
                const int charm = st.CHARM_INDEX + 100 * d;
                if (charm > kMaxIndexCharm || !t.ref13Charm.contains(charm)) {
                    at.At("csv_Stage_0.csv", t.csv_Stage_0, i, 7,
                          "charm " + std::to_string(charm) + " (difficulty " + std::to_string(d) +
                              ") is not in csv_13_charm.csv");
                }
            }
        }
        if (st.CHARM_INDEX < 0)
            at.At("csv_Stage_0.csv", t.csv_Stage_0, i, 7, "charm index below 0");
        if (!(st.CHARM_PERSENT >= 0.0f && st.CHARM_PERSENT <= 100.0f)) {
            at.At("csv_Stage_0.csv", t.csv_Stage_0, i, 8, "charm chance must be 0 to 100 percent");
        }
    }
    int last_coin = 0;
    for (int i = 1; i <= s.MaxStage_M1; ++i) {
        auto it = t.refStage_1.find(i);
        if (it == t.refStage_1.end()) {
            at.File("csv_Stage_1.csv", "boss raid stage " + std::to_string(i) + " is missing");
            continue;
        }
        check_stage_head("csv_Stage_1.csv", t.csv_Stage_1, i, it->second);
        if (it->second.B_COIN < 1 || it->second.B_COIN < last_coin) {
            at.At("csv_Stage_1.csv", t.csv_Stage_1, i, 7,
                  "boss-coin value must be positive and rise with the stage");
        }
        last_coin = it->second.B_COIN;
    }
    for (int i = 1; i <= s.MaxStage_M2; ++i) {
        auto it = t.refStage_2.find(i);
        if (it == t.refStage_2.end()) {
            at.File("csv_Stage_2.csv", "adventure stage " + std::to_string(i) + " is missing");
            continue;
        }
        check_stage_head("csv_Stage_2.csv", t.csv_Stage_2, i, it->second);
    }

    // Line-ups: one for every stage of every mode, naming known monsters; boss raids and
    // adventures end with their boss.
    const std::string lineup_file = "lineups.ini";
    auto check_lineups = [&](const std::vector<StageLineUp>& list, int count, const char* mode,
                             bool boss_last) {
        for (int i = 1; i <= count; ++i) {
            if (static_cast<size_t>(i) >= list.size() || list[static_cast<size_t>(i)].line == 0) {
                errors.push_back(
                    {lineup_file, 1, 1,
                     std::string("no line-up [") + mode + " " + std::to_string(i) + "]"});
                continue;
            }
            const StageLineUp& sm = list[static_cast<size_t>(i)];
            for (const auto& name : sm.MonsterOb) {
                if (!c.monsters.monsters.contains(name)) {
                    errors.push_back({lineup_file, sm.line, 1,
                                      std::string("[") + mode + " " + std::to_string(i) +
                                          "]: monster '" + name + "' is not in monsters.ini"});
                }
            }
            if (boss_last && !sm.MonsterOb.empty()) {
                auto m = c.monsters.monsters.find(sm.MonsterOb.back());
                if (m != c.monsters.monsters.end() && !m->second.BOSS_THIS) {
                    errors.push_back({lineup_file, sm.line, 1,
                                      std::string("[") + mode + " " + std::to_string(i) +
                                          "]: the last monster must be a boss"});
                }
            }
        }
    };
    check_lineups(c.monsters.MonsterClass, s.MaxStage, "normal", false);
    check_lineups(c.monsters.MonsterClass_Bossraid, s.MaxStage_M1, "bossraid", true);
    check_lineups(c.monsters.MonsterClass_Adv, s.MaxStage_M2, "adventure", true);

    // Monster attacks are enemy attack objects; the hero's swing is a hero attack.
    for (const auto& [name, m] : c.monsters.monsters) {
        auto b = c.attacks.bimobs.find(m.attack);
        if (b == c.attacks.bimobs.end()) {
            errors.push_back({"monsters.ini", m.line, 1,
                              "monster '" + name + "': attack '" + m.attack +
                                  "' is not a [bimob] of attacks.ini"});
        } else if (b->second.BC != BulletCase::ENEMY_NORMAL &&
                   b->second.BC != BulletCase::ENEMY_RANGE) {
            errors.push_back(
                {"monsters.ini", m.line, 1,
                 "monster '" + name + "': attack '" + m.attack +
                     "' does not hurt the hero (BC must be ENEMY_NORMAL or ENEMY_RANGE)"});
        }
    }
    if (auto b = c.attacks.bimobs.find(c.attacks.hero_swing); b == c.attacks.bimobs.end()) {
        errors.push_back(
            {"attacks.ini", 1, 1, "[hero] swing '" + c.attacks.hero_swing + "' is not a [bimob]"});
    } else if (b->second.BC != BulletCase::NORMAL && b->second.BC != BulletCase::KNOCKBACK) {
        errors.push_back(
            {"attacks.ini", b->second.line, 1, "the hero's swing must be NORMAL or KNOCKBACK"});
    }

    // Skill objects keep the promises of their descriptions.
    for (const auto& p : kSkillPromises) {
        auto it = c.attacks.skills.find(p.number);
        if (it == c.attacks.skills.end()) {
            errors.push_back(
                {"attacks.ini", 1, 1, "[skill " + std::to_string(p.number) + "] is missing"});
            continue;
        }
        const SkillTemplate& sk = it->second;
        auto bad = [&](std::string message) {
            errors.push_back({"attacks.ini", sk.line, 1,
                              "[skill " + std::to_string(p.number) + "]: " + message});
        };
        if (p.added_percent > 0) {
            if (sk.behaviour != SkillTemplate::Behaviour::SkillOb) {
                bad("a damage skill must be a SkillOb");
            } else {
                if (!Near(sk.AddedDamage, static_cast<float>(p.added_percent) / 100.0f)) {
                    bad("its description says +" + std::to_string(p.added_percent) +
                        "%, so AddedDamage must be " +
                        std::to_string(p.added_percent / 100.0).substr(0, 4));
                }
                const bool knocks = sk.BC == BulletCase::KNOCKBACK;
                if (p.knockback != knocks)
                    bad(p.knockback ? "its description promises knockback (BC = KNOCKBACK)"
                                    : "BC must be NORMAL (no knockback in its description)");
                if (sk.WeaponSkill)
                    bad("a hero skill adds to the hero's damage: WeaponSkill must be false");
            }
        } else if (p.heal > 0) {
            if (sk.behaviour != SkillTemplate::Behaviour::SkillOb_Etc ||
                sk.This_Skill_type != SKILL_TYPE::HEAL || sk.Skill_Value != p.heal) {
                bad("its description heals " + std::to_string(p.heal) +
                    " HP: SkillOb_Etc, HEAL, Skill_Value " + std::to_string(p.heal));
            }
        } else if (p.undead > 0) {
            if (sk.behaviour != SkillTemplate::Behaviour::SkillOb_Etc ||
                sk.This_Skill_type != SKILL_TYPE::UNDEAD || !Near(sk.DesTime, p.undead)) {
                bad("its description promises 3 seconds of invulnerability: SkillOb_Etc, UNDEAD, "
                    "DesTime 3");
            }
        }
    }

    // Looks of monsters and pickups are pictures the sprite factory draws.
    for (const auto& [name, m] : c.monsters.monsters) {
        if (!SpriteFactory::Knows(m.look)) {
            errors.push_back(
                {"monsters.ini", m.line, 1,
                 "monster '" + name + "': look '" + m.look + "' is not a sprite name"});
        }
    }
    auto check_look = [&](const std::string& look, const std::string& what) {
        if (!look.empty() && !SpriteFactory::Knows(look)) {
            errors.push_back(
                {"pickups.ini", 1, 1, what + ": look '" + look + "' is not a sprite name"});
        }
    };
    for (const auto& coin : c.pickups.ItemOb) check_look(coin.look, coin.name);
    for (const auto& look : c.pickups.ScrollOb) check_look(look, "ScrollOb");
    for (const auto& look : c.pickups.CharmOb) check_look(look, "CharmOb");
    for (const auto& look : c.pickups.LentonOb) check_look(look, "LentonOb");
    for (const auto& [name, pot] : c.pickups.pots) check_look(pot.look, "pot '" + name + "'");

    // Pickups: one lantern and pot per band; every pot chain ends (checked on load).
    for (size_t i = 0; i < c.pickups.PotOb.size(); ++i) {
        if (c.pickups.PotOb[i].empty()) {
            errors.push_back({"pickups.ini", 1, 1, "no pot for level band " + std::to_string(i)});
        }
    }
}

std::vector<ContentError> CheckContentDirectory(const std::filesystem::path& dir) {
    GameContent content;
    std::vector<ContentError> errors = LoadGameContent(dir, content);
    CheckGameContent(content, errors);
    // Files named without their directory (checks across files) get it here.
    for (auto& e : errors) {
        if (e.file.find('/') == std::string::npos) e.file = (dir / e.file).string();
    }
    return errors;
}

std::function<std::string(int)> InterfaceTexts(const GameContent* content) {
    if (content == nullptr) return {};
    return [content](int id) { return content->tables.GetLanguageData(id); };
}

}  // namespace dawnforge
