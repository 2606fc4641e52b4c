// The checks across content files behind `dawnforge check-content`: one function per
// table or file, run in a fixed order so the report reads the same every time.
#include <algorithm>
#include <cmath>
#include <set>

#include "content/game_content.h"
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
    // Key into attacks.skills. Numbers without a row here, such as 9, 17, 18 and 25, are not held
    // to any promise.
    int number;
    int added_percent;  // "+N%" damage skills; 0 for the others
    bool knockback;     // the description ends in the knockback word
    int heal;           // heal skills: hit points healed
    float undead;       // invulnerability seconds
};
// Each row sets exactly one of added_percent, heal and undead above zero. CheckSkillPromise tests
// them in that order and stops at the first, so a row with two of them would have just one
// checked.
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
// Highest index CheckTotems requires; a gap anywhere from 1 to this number is reported.
constexpr int kMaxTotemIndex = 30;
// Room for three difficulties of 100 charms each, which is how CheckStageCharm steps from one
// difficulty to the next.
constexpr int kMaxIndexCharm = 300;
constexpr int kMaxTotemDrawLevel = 8;
constexpr int kHardOpensAt = 220;  // a cleared normal stage 220 opens difficulty 1

// Where things are in a table, for messages that point at a row and a cell.
class TablePointer {
  public:
    // Keeps references only, so the tables and the error list must outlive this object.
    TablePointer(const DataTableManager& t, std::vector<ContentError>& errors)
        : t_(t), errors_(errors) {}

    // Reports a problem in one cell of the row with this id. `cell` counts from 0, so cell 0 is
    // the id itself, and `text` must be the raw text of the same file or the column will be wrong.
    // When LineOf gives no positive line, the column falls back to 1.
    void At(std::string_view file, const std::string& text, int32_t id, int cell,
            std::string message) {
        const int line = t_.LineOf(file, id);
        errors_.push_back({t_.table_dir_label + std::string(file), line,
                           line > 0 ? Column(text, line, cell) : 1, std::move(message)});
    }
    void File(std::string_view file, std::string message) {
        errors_.push_back({t_.table_dir_label + std::string(file), 1, 1, std::move(message)});
    }

    // Turns a line (from 1) and a cell (from 0) into a column (from 1) by walking newlines, then
    // commas. In the line "7,3,512", cell 2 starts after the second comma, at offset 4, so the
    // column is 5.
    static int Column(const std::string& text, int line, int cell) {
        size_t pos = 0;
        for (int l = 1; l < line; ++l) {
            // After this loop `pos` is the first character of the wanted line; a text with fewer
            // lines gives column 1.
            pos = text.find('\n', pos);
            if (pos == std::string::npos) return 1;
            ++pos;
        }
        size_t start = pos;
        for (int c = 0; c < cell; ++c) {
            size_t comma = text.find(',', pos);
            size_t end = text.find('\n', pos);
            // A comma past the line's end belongs to a later row, so the wanted cell does not
            // exist here. The answer is then the column just after the row's last character: 4 for
            // cell 2 of "7,3".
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

// What every check reads, and where it reports.
struct Checker {
    // Callers set just `c` and `errors`; the other members are derived from them. All but `at` are
    // references, so the content and the list must outlive the checker.
    const GameContent& c;
    const DataTableManager& t = c.tables;
    const SceneSettings& s = c.settings;
    std::vector<ContentError>& errors;
    // Members are initialised in declaration order, so this one has to stay below `t` and
    // `errors`, which it is built from.
    TablePointer at{t, errors};

    // Reports at the cell that holds the name id, so the message points at the reference and not
    // at the names table.
    void NeedName(std::string_view file, const std::string& text, int32_t id, int cell,
                  int32_t name_id) {
        if (!t.content_name_rows.contains(name_id)) {
            at.At(file, text, id, cell,
                  "name " + std::to_string(name_id) + " is not in csv_Name.csv");
        }
    }
    // For the files besides the tables, which are named without their folder.
    void Report(const char* file, int line, std::string message) {
        errors.push_back({file, line, 1, std::move(message)});
    }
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
        // The last row may lack a newline; it then ends with the text, and `pos` moves past the
        // size and ends the loop.
        if (end == std::string::npos) end = text.size();
        std::string_view row(text.data() + pos, end - pos);
        ++line;
        // One message per row is enough, so just the first carriage return is located.
        if (size_t cr = row.find('\r'); cr != std::string_view::npos) {
            errors.push_back({label, line, static_cast<int>(cr) + 1,
                              "carriage return (the tables use LF line ends only)"});
        }
        // Cells are commas plus one, with no special treatment of quotes: "1,2,3" has two commas
        // and three cells.
        const size_t cells = static_cast<size_t>(std::count(row.begin(), row.end(), ',')) + 1;
        // The first line sets the count the later rows are compared with. Empty rows are skipped,
        // so a blank line at the end of a table is no error.
        if (line == 1) {
            header_cells = cells;
        } else if (!row.empty() && cells != header_cells) {
            // Point at the first comma beyond the header's count.
            size_t p = 0;
            // Steps to comma number header_cells, the first one too many. With a header of 3 cells
            // and the row "1,2,3,4", the commas found are at offsets 1, 3 and 5, so the column is
            // 6. The first search begins at 0 so that a comma opening the row is counted too.
            for (size_t c = 0; c < header_cells && p != std::string_view::npos; ++c) {
                p = row.find(',', p == 0 && c == 0 ? 0 : p + 1);
            }
            // A row with too few cells has no surplus comma, so the column is the one just after
            // its end: 4 for "1,2" under a header of 3.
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

void CheckTableFormats(Checker& k) {
    const DataTableManager& t = k.t;
    // Paired with kTableFiles by index, so both lists must keep the same order and length. A table
    // added to one alone would put the wrong file name on messages or read beyond this array.
    const std::string* texts[] = {&t.csv_Language, &t.csv_Name,          &t.csv_Weapon,
                                  &t.csv_Artifact, &t.csv_Weapon_Skill,  &t.csv_Fastquest,
                                  &t.csv_2_skin,   &t.csv_13_charm,      &t.csv_17_swordsoul,
                                  &t.csv_18_tb,    &t.csv_19_advanturer, &t.csv_Stage_0,
                                  &t.csv_Stage_1,  &t.csv_Stage_2};
    for (size_t i = 0; i < kTableFiles.size(); ++i) {
        CheckRawTable(t.table_dir_label + std::string(kTableFiles[i]), *texts[i], k.errors);
    }
}

template <class Texts>
void CheckEveryLanguage(TablePointer& at, std::string_view file, const std::string& text,
                        const std::unordered_map<int32_t, Texts>& rows) {
    // Runs parallel to `cells` below and to the columns of both text tables, where the id is cell
    // 0. Language i is therefore cell i + 1: JP, at index 2, is cell 3.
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

// Texts and names: every one in all ten languages; every text id the game asks for.
void CheckTexts(Checker& k) {
    const DataTableManager& t = k.t;
    CheckEveryLanguage(k.at, "csv_Language.csv", t.csv_Language, t.language_rows);
    CheckEveryLanguage(k.at, "csv_Name.csv", t.csv_Name, t.content_name_rows);
    // A missing id has no row to point at, so these messages name the file alone.
    for (int id : kRequiredTexts) {
        if (!t.language_rows.contains(id)) {
            k.at.File("csv_Language.csv", "text " + std::to_string(id) + " is missing");
        }
    }
    // The upper bound is exclusive: with TipTextNumber 5, the texts 1 to 4 are required.
    for (int id = 1; id < k.s.TipTextNumber; ++id) {
        if (!t.language_rows.contains(id)) {
            k.at.File("csv_Language.csv", "tip text " + std::to_string(id) +
                                              " is missing (TipTextNumber is " +
                                              std::to_string(k.s.TipTextNumber) + ")");
        }
    }
}

// Checks each weapon row by itself; gaps in the numbering and missing grades are left to
// CheckDraws. The number passed after the id is the zero-based cell the message points at.
void CheckWeapons(Checker& k) {
    const DataTableManager& t = k.t;
    for (const auto& [id, w] : t.weapon_rows) {
        k.NeedName("csv_Weapon.csv", t.csv_Weapon, id, 2, w.ITEM_NAME_int);
        if (w.ITEM_RARITY < 1 || w.ITEM_RARITY > 5) {
            k.at.At("csv_Weapon.csv", t.csv_Weapon, id, 3, "grade must be 1 to 5");
        }
        // Types below 2 carry no weapon skill, so a lookup for them would report good rows.
        if (w.ITME_TYPE >= 2 && !t.weapon_skill_rows.contains(w.ITME_TYPE)) {
            k.at.At(
                "csv_Weapon.csv", t.csv_Weapon, id, 4,
                "weapon skill " + std::to_string(w.ITME_TYPE) + " is not in csv_Weapon_Skill.csv");
        }
        // Written as "not inside the range" because comparisons with NaN are false: a NaN interval
        // is reported here, while a test for below 0.1 or above 10 would let it pass. The range
        // test below has the same form.
        if (!(w.ITEM_ATSPEED >= 0.1f && w.ITEM_ATSPEED <= 10.0f)) {
            k.at.At("csv_Weapon.csv", t.csv_Weapon, id, 6,
                    "attack interval must be 0.1 to 10 seconds");
        }
        if (!(w.ITEM_ATTACK_RANGE > 0.0f && w.ITEM_ATTACK_RANGE <= 10.0f)) {
            k.at.At("csv_Weapon.csv", t.csv_Weapon, id, 7,
                    "attack range must be above 0 and at most 10");
        }
        if (w.ITEM_DAMAGE == 0) k.at.At("csv_Weapon.csv", t.csv_Weapon, id, 5, "damage 0");
    }
}

void CheckWeaponSkills(Checker& k) {
    const DataTableManager& t = k.t;
    const char* file = "csv_Weapon_Skill.csv";
    for (const auto& [id, ws] : t.weapon_skill_rows) {
        if (id < 2) {
            k.at.At(file, t.csv_Weapon_Skill, id, 0,
                    "ids 0 and 1 mean 'no skill' on a weapon; weapon skills start at 2");
        }
        // A skill row points at two other places: WS_SKILLNUM at an object in attacks.ini, and
        // WS_CSV, checked further down, at a text in csv_Language.csv.
        if (!k.c.attacks.weapon_skills.contains(ws.WS_SKILLNUM)) {
            k.at.At(
                file, t.csv_Weapon_Skill, id, 2,
                "weapon-skill object " + std::to_string(ws.WS_SKILLNUM) + " is not in attacks.ini");
        }
        if (ws.WS_PERSENT < 1 || ws.WS_PERSENT > 100) {
            k.at.At(file, t.csv_Weapon_Skill, id, 3, "chance must be 1 to 100 percent");
        }
        if (ws.WS_DAMAGE < 1) k.at.At(file, t.csv_Weapon_Skill, id, 4, "damage must be positive");
        if (!t.language_rows.contains(ws.WS_CSV)) {
            k.at.At(file, t.csv_Weapon_Skill, id, 5,
                    "text " + std::to_string(ws.WS_CSV) + " is not in csv_Language.csv");
        }
    }
}

// Draws pick an index from 1 to the maximum and keep drawing until the grade matches,
// so every index must exist and every grade a draw asks for (1 to 5) must be present.
template <class Rows, class GradeOf>
void CheckDrawRange(TablePointer& at, std::string_view file, const Rows& rows, int max,
                    const char* what, GradeOf grade_of) {
    // Grades found on rows 1 to max. A grade that exists just above max does not count, since a
    // draw cannot reach that row.
    std::set<int> grades;
    for (int i = 1; i <= max; ++i) {
        auto it = rows.find(i);
        if (it == rows.end()) {
            at.File(file, std::string(what) + " " + std::to_string(i) + " is missing (" +
                              "draws pick from 1 to " + std::to_string(max) + ")");
            // A gap adds no grade, so one missing row can cause a second message below when it was
            // the sole holder of its grade.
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
}

void CheckDraws(Checker& k) {
    CheckDrawRange(k.at, "csv_Weapon.csv", k.t.weapon_rows, k.s.MaxWeaponNumber, "weapon",
                   [](const RefWeapon& w) { return static_cast<int>(w.ITEM_RARITY); });
    CheckDrawRange(k.at, "csv_Artifact.csv", k.t.artifact_rows, k.s.MaxArtifactNumber, "artifact",
                   [](const RefArtifact& a) { return static_cast<int>(a.ITEM_RARITY); });
    // Stated separately from the draw range, because a new game needs this row whatever
    // MaxWeaponNumber is. If it is missing and the range covers it, both messages appear.
    if (!k.t.weapon_rows.contains(1))
        k.at.File("csv_Weapon.csv", "weapon 1, the starting weapon, is missing");
}

void CheckArtifacts(Checker& k) {
    const DataTableManager& t = k.t;
    // Effect types seen on any row. Values outside 1 to 8 land here too, but the closing loop asks
    // for 1 to 8 alone, so they cannot hide a gap.
    std::set<int> artifact_types;
    for (const auto& [id, a] : t.artifact_rows) {
        k.NeedName("csv_Artifact.csv", t.csv_Artifact, id, 2, a.ITEM_NAME_int);
        if (a.ITEM_RARITY < 1 || a.ITEM_RARITY > 5)
            k.at.At("csv_Artifact.csv", t.csv_Artifact, id, 3, "grade must be 1 to 5");
        if (a.ITME_TYPE < 1 || a.ITME_TYPE > 8) {
            k.at.At("csv_Artifact.csv", t.csv_Artifact, id, 4, "effect type must be 1 to 8");
        }
        artifact_types.insert(a.ITME_TYPE);
        if (a.ITEM_PERSENT < 1)
            k.at.At("csv_Artifact.csv", t.csv_Artifact, id, 5, "base value must be positive");
    }
    for (int type = 1; type <= 8; ++type) {
        if (!artifact_types.contains(type)) {
            k.at.File("csv_Artifact.csv", "no artifact of effect type " + std::to_string(type));
        }
    }
}

void CheckSkins(Checker& k) {
    const DataTableManager& t = k.t;
    // Completeness first, over the fixed range, then the contents of the rows, including rows
    // numbered above the range.
    for (int i = 1; i <= kMaxIndexSkin; ++i) {
        if (!t.skin_rows.contains(i))
            k.at.File("csv_2_skin.csv", "skin " + std::to_string(i) + " is missing");
    }
    for (const auto& [id, skin] : t.skin_rows) {
        k.NeedName("csv_2_skin.csv", t.csv_2_skin, id, 2, skin.S_NAME);
        if (skin.S_STAR < 1 || skin.S_STAR > 6)
            k.at.At("csv_2_skin.csv", t.csv_2_skin, id, 3, "rarity must be 1 to 6");
    }
}

void CheckCharms(Checker& k) {
    const DataTableManager& t = k.t;
    const char* file = "csv_13_charm.csv";
    // All 300 indices are needed, not just those that stages name directly, because the difficulty
    // offset leads into the upper two hundreds.
    for (int i = 1; i <= kMaxIndexCharm; ++i) {
        if (!t.charm_rows.contains(i))
            k.at.File(file, "charm " + std::to_string(i) + " is missing");
    }
    for (const auto& [id, ch] : t.charm_rows) {
        k.NeedName(file, t.csv_13_charm, id, 2, ch.ITEM_NAME_INT);
        if (ch.ITEM_RARE < 1 || ch.ITEM_RARE > 6)
            k.at.At(file, t.csv_13_charm, id, 3, "rarity must be 1 to 6");
        // 0 is accepted for either ability. The two indices sit in cells 4 and 6, which is why the
        // second message skips a cell.
        if (ch.ITME_SP_1_INDEX < 0 || ch.ITME_SP_1_INDEX > 26) {
            k.at.At(file, t.csv_13_charm, id, 4, "special ability must be 0 to 26");
        }
        if (ch.ITME_SP_2_INDEX < 0 || ch.ITME_SP_2_INDEX > 26) {
            k.at.At(file, t.csv_13_charm, id, 6, "special ability must be 0 to 26");
        }
    }
}

void CheckSwordSouls(Checker& k) {
    for (const auto& [id, soul] : k.t.sword_soul_rows) {
        k.NeedName("csv_17_swordsoul.csv", k.t.csv_17_swordsoul, id, 2, soul.ITEM_NAME_INT);
    }
}

// Totems: draws reach index kMaxTotemDrawLevel + 6 and merges climb to kMaxTotemIndex, one
// rarity band after another.
void CheckTotems(Checker& k) {
    const DataTableManager& t = k.t;
    // Highest rarity met so far, starting below every valid one so the first item passes the
    // comparison.
    int last_rarity = 0;
    for (int i = 1; i <= kMaxTotemIndex; ++i) {
        auto it = t.totem_rows.find(i);
        if (it == t.totem_rows.end()) {
            k.at.File("csv_18_tb.csv",
                      "TB item " + std::to_string(i) + " is missing (draws reach up to " +
                          std::to_string(kMaxTotemDrawLevel + 6) + "; merges up to " +
                          std::to_string(kMaxTotemIndex) + ")");
            // A missing item leaves last_rarity alone, so the next one is compared with the last
            // item that exists.
            continue;
        }
        k.NeedName("csv_18_tb.csv", t.csv_18_tb, i, 2, it->second.ITEM_NAME_INT);
        // The range test comes first, so a rarity of 0 is reported as out of range and not also as
        // a fall.
        if (it->second.ITEM_RARE < 1 || it->second.ITEM_RARE > 6) {
            k.at.At("csv_18_tb.csv", t.csv_18_tb, i, 3, "rarity must be 1 to 6");
        } else if (it->second.ITEM_RARE < last_rarity) {
            k.at.At(
                "csv_18_tb.csv", t.csv_18_tb, i, 3,
                "rarity falls below the item before it; the draw ladder and merges climb by index");
        }
        // Keeps the maximum, not the latest value. With rarities 3, 2, 2 both later items are
        // reported, since each lies below the 3; storing the latest value would report just the
        // first 2.
        last_rarity = std::max(last_rarity, it->second.ITEM_RARE);
    }
}

void CheckAdventurerGear(Checker& k) {
    const DataTableManager& t = k.t;
    const char* file = "csv_19_advanturer.csv";
    // Gear i belongs to adventure stage i, so raising MaxStage_M2 also calls for more gear rows.
    // Rows above that limit are not looked at.
    for (int i = 1; i <= k.s.MaxStage_M2; ++i) {
        auto it = t.adventurer_gear_rows.find(i);
        if (it == t.adventurer_gear_rows.end()) {
            k.at.File(file, "adventurer gear " + std::to_string(i) +
                                " is missing (one per adventure stage)");
            continue;
        }
        k.NeedName(file, t.csv_19_advanturer, i, 2, it->second.EQ_NAME_INT);
        if (it->second.EQ_RARE < 1 || it->second.EQ_RARE > 6) {
            k.at.At(file, t.csv_19_advanturer, i, 3, "rarity must be 1 to 6");
        }
    }
}

// One quick quest: of a kind the bar can measure, asking for something that exists, paying.
void CheckQuickQuest(Checker& k, int key, const RefQuickQuest& q) {
    const std::string& text = k.t.csv_Fastquest;
    const char* file = "csv_Fastquest.csv";
    // Kinds 1 to 4 and 6 are accepted with any second number, kind 5 with 0 or 1, and kind 7 with
    // 0 alone. So (5, 1) passes, while (5, 2) and (7, 1) are reported.
    const bool measurable =
        (q.Q_QUEST_TYPE_1 >= 1 && q.Q_QUEST_TYPE_1 <= 4) || q.Q_QUEST_TYPE_1 == 6 ||
        (q.Q_QUEST_TYPE_1 == 5 && (q.Q_QUEST_TYPE_2 == 0 || q.Q_QUEST_TYPE_2 == 1)) ||
        (q.Q_QUEST_TYPE_1 == 7 && q.Q_QUEST_TYPE_2 == 0);
    if (!measurable) {
        k.at.At(file, text, key, 3,
                "quest kind (" + std::to_string(q.Q_QUEST_TYPE_1) + ", " +
                    std::to_string(q.Q_QUEST_TYPE_2) + ") is not one the quest bar measures");
    }
    if (q.Q_QUEST_VALUE < 1) k.at.At(file, text, key, 5, "required value must be positive");
    // For kind 5 the required value is a stage number: a normal stage when the second number is 0,
    // a boss raid when it is 1. Each is held to its own mode's limit, or the quest could not be
    // completed.
    if (q.Q_QUEST_TYPE_1 == 5 && q.Q_QUEST_TYPE_2 == 0 && q.Q_QUEST_VALUE > k.s.MaxStage) {
        k.at.At(file, text, key, 5, "asks for a stage beyond MaxStage");
    }
    if (q.Q_QUEST_TYPE_1 == 5 && q.Q_QUEST_TYPE_2 == 1 && q.Q_QUEST_VALUE > k.s.MaxStage_M1) {
        k.at.At(file, text, key, 5, "asks for a boss raid beyond MaxStage_M1");
    }
    if (q.Q_REWARD_TYPE_1 != 2) {
        k.at.At(file, text, key, 6, "only reward type 2 (gems) is paid out");
    }
    if (q.Q_REWARD_VALUE < 1) k.at.At(file, text, key, 8, "reward must be positive");
}

void CheckQuickQuests(Checker& k) {
    // Walks the keys from 1 to MAX_INDEX_QUEST rather than the rows, so a gap is noticed; quests
    // beyond the limit are not examined.
    for (int key = 1; key <= k.s.MAX_INDEX_QUEST; ++key) {
        auto it = k.t.quick_quest_rows.find(key);
        if (it == k.t.quick_quest_rows.end()) {
            k.at.File("csv_Fastquest.csv", "quick quest " + std::to_string(key) + " is missing");
            continue;
        }
        CheckQuickQuest(k, key, it->second);
    }
}

// The cells every mode's stage row starts with.
template <class Row>
void CheckStageHead(Checker& k, std::string_view file, const std::string& text, int id,
                    const Row& row) {
    // Row can be any of the three stage types, as long as they share these fields and keep them in
    // the same cells; the cell numbers are written once here for all modes.
    if (row.BOSS_LV < 1) k.at.At(file, text, id, 2, "monster level must be at least 1");
    // Both ends are allowed: 16 and 400 pass, 15 and 401 are reported.
    if (row.MAP_SIZE < 16 || row.MAP_SIZE > 400) {
        k.at.At(file, text, id, 4,
                "map size must be 16 to 400 tiles (the flag must stand beyond x = 2)");
    }
    // Indices count from 0, so with a TileSetCount of 4 the last valid tile set is 3. The
    // background below follows the same rule.
    if (row.MAP_TILE_INDEX < 0 || row.MAP_TILE_INDEX >= k.s.TileSetCount) {
        k.at.At(file, text, id, 5, "tile set must be 0 to TileSetCount - 1");
    }
    if (row.MAP_BG_INDEX < 0 || row.MAP_BG_INDEX >= k.s.BackgroundCount) {
        k.at.At(file, text, id, 6, "background must be 0 to BackgroundCount - 1");
    }
}

// A normal stage's charm exists at every difficulty (index + 100 per difficulty).
void CheckStageCharm(Checker& k, int stage, const RefStage& st) {
    const char* file = "csv_Stage_0.csv";
    // An index of 0 asks for no lookup at all; negative values are reported further down.
    if (st.CHARM_INDEX > 0) {
        for (int d = 0; d <= 2; ++d) {
            // Index 45 must exist as 45, 145 and 245. An index of 101 would reach 301 at
            // difficulty 2, above kMaxIndexCharm, and is reported even if such a row is in the
            // table.
            const int charm = st.CHARM_INDEX + 100 * d;
            if (charm > kMaxIndexCharm || !k.t.charm_rows.contains(charm)) {
                k.at.At(file, k.t.csv_Stage_0, stage, 7,
                        "charm " + std::to_string(charm) + " (difficulty " + std::to_string(d) +
                            ") is not in csv_13_charm.csv");
            }
        }
    }
    if (st.CHARM_INDEX < 0) k.at.At(file, k.t.csv_Stage_0, stage, 7, "charm index below 0");
    if (!(st.CHARM_PERSENT >= 0.0f && st.CHARM_PERSENT <= 100.0f)) {
        k.at.At(file, k.t.csv_Stage_0, stage, 8, "charm chance must be 0 to 100 percent");
    }
}

void CheckNormalStages(Checker& k) {
    // Reported against settings.ini because the limit is set there, not in the stage table. The
    // stages that do fall within MaxStage are still checked afterwards.
    if (k.s.MaxStage < kHardOpensAt) {
        k.Report("settings.ini", 1,
                 "MaxStage must be at least " + std::to_string(kHardOpensAt) +
                     " so that hard mode can open");
    }
    for (int i = 1; i <= k.s.MaxStage; ++i) {
        auto it = k.t.stage_rows.find(i);
        if (it == k.t.stage_rows.end()) {
            k.at.File("csv_Stage_0.csv", "normal stage " + std::to_string(i) +
                                             " is missing (MaxStage is " +
                                             std::to_string(k.s.MaxStage) + ")");
            continue;
        }
        CheckStageHead(k, "csv_Stage_0.csv", k.t.csv_Stage_0, i, it->second);
        CheckStageCharm(k, i, it->second);
    }
}

void CheckBossRaidStages(Checker& k) {
    int last_coin = 0;
    for (int i = 1; i <= k.s.MaxStage_M1; ++i) {
        auto it = k.t.boss_raid_stage_rows.find(i);
        if (it == k.t.boss_raid_stage_rows.end()) {
            k.at.File("csv_Stage_1.csv", "boss raid stage " + std::to_string(i) + " is missing");
            continue;
        }
        CheckStageHead(k, "csv_Stage_1.csv", k.t.csv_Stage_1, i, it->second);
        // Equal neighbours pass: 10, 10, 12 is accepted, while 10, 9 is reported at the 9.
        if (it->second.B_COIN < 1 || it->second.B_COIN < last_coin) {
            k.at.At("csv_Stage_1.csv", k.t.csv_Stage_1, i, 7,
                    "boss-coin value must be positive and rise with the stage");
        }
        // Takes the latest value even after a fall, unlike the totem check. In 10, 9, 9 just the
        // first 9 is reported, so one dip does not mark the stages after it.
        last_coin = it->second.B_COIN;
    }
}

void CheckAdventureStages(Checker& k) {
    // Adventure rows have no checks beyond the shared head cells and their presence; their gear
    // and line-ups are covered by CheckAdventurerGear and CheckAllLineUps.
    for (int i = 1; i <= k.s.MaxStage_M2; ++i) {
        auto it = k.t.adventure_stage_rows.find(i);
        if (it == k.t.adventure_stage_rows.end()) {
            k.at.File("csv_Stage_2.csv", "adventure stage " + std::to_string(i) + " is missing");
            continue;
        }
        CheckStageHead(k, "csv_Stage_2.csv", k.t.csv_Stage_2, i, it->second);
    }
}

// Line-ups of one mode: one for every stage, naming known monsters; boss raids and
// adventures end with their boss.
void CheckLineUps(Checker& k, const std::vector<StageLineUp>& list, int count, const char* mode,
                  bool boss_last) {
    const auto& monsters = k.c.monsters.monsters;
    for (int i = 1; i <= count; ++i) {
        const std::string stage = std::string(mode) + " " + std::to_string(i);
        // The list is indexed by stage number, so slot 0 is not used and a list of size 221 is
        // needed for 220 stages. A slot whose line is 0 counts as having no line-up, the same as a
        // list that is too short.
        if (static_cast<size_t>(i) >= list.size() || list[static_cast<size_t>(i)].line == 0) {
            k.Report(kLineUpsFile, 1, "no line-up [" + stage + "]");
            continue;
        }
        const StageLineUp& sm = list[static_cast<size_t>(i)];
        // Each unknown name gets its own message, all pointing at the line of the stage's section.
        for (const auto& name : sm.MonsterOb) {
            if (!monsters.contains(name)) {
                k.Report(kLineUpsFile, sm.line,
                         "[" + stage + "]: monster '" + name + "' is not in monsters.ini");
            }
        }
        if (boss_last && !sm.MonsterOb.empty()) {
            // An unknown last monster was already reported above, so it is skipped here. An empty
            // line-up is not tested for a boss either, as back() needs at least one element.
            auto m = monsters.find(sm.MonsterOb.back());
            if (m != monsters.end() && !m->second.BOSS_THIS) {
                k.Report(kLineUpsFile, sm.line, "[" + stage + "]: the last monster must be a boss");
            }
        }
    }
}

void CheckAllLineUps(Checker& k) {
    const MonsterCatalogue& m = k.c.monsters;
    // The mode word becomes part of the section name in messages, as in "[bossraid 3]", so it
    // should match how line-ups are labelled. Normal stages may end with any known monster.
    CheckLineUps(k, m.MonsterClass, k.s.MaxStage, "normal", false);
    CheckLineUps(k, m.MonsterClass_Bossraid, k.s.MaxStage_M1, "bossraid", true);
    CheckLineUps(k, m.MonsterClass_Adv, k.s.MaxStage_M2, "adventure", true);
}

// Monster attacks are enemy attack objects; the hero's swing is a hero attack.
void CheckAttackObjects(Checker& k) {
    const AttackCatalogue& a = k.c.attacks;
    for (const auto& [name, m] : k.c.monsters.monsters) {
        // Two separate problems: the attack is not defined at all, or it is defined with a BC that
        // is not an enemy one. The second test can read b->second because the first branch has
        // taken the missing case.
        auto b = a.hitboxes.find(m.attack);
        if (b == a.hitboxes.end()) {
            k.Report(kMonstersFile, m.line,
                     "monster '" + name + "': attack '" + m.attack +
                         "' is not a [bimob] of attacks.ini");
        } else if (b->second.BC != BulletCase::ENEMY_NORMAL &&
                   b->second.BC != BulletCase::ENEMY_RANGE) {
            k.Report(kMonstersFile, m.line,
                     "monster '" + name + "': attack '" + m.attack +
                         "' does not hurt the hero (BC must be ENEMY_NORMAL or ENEMY_RANGE)");
        }
    }
    if (auto b = a.hitboxes.find(a.hero_swing); b == a.hitboxes.end()) {
        k.Report(kAttacksFile, 1, "[hero] swing '" + a.hero_swing + "' is not a [bimob]");
    } else if (b->second.BC != BulletCase::NORMAL && b->second.BC != BulletCase::KNOCKBACK) {
        k.Report(kAttacksFile, b->second.line, "the hero's swing must be NORMAL or KNOCKBACK");
    }
}

bool Near(float a, float b) {
    // Decimal fractions such as 2.2 are not exact in floats, so equality would be fragile. The
    // tolerance of 0.0001 is far below 0.01, the step of one whole percent.
    return std::fabs(a - b) < 1e-4f;
}

// The problems of one skill object against its description; `bad` reports one.
template <class Bad>
void CheckSkillPromise(const SkillPromise& p, const SkillTemplate& sk, Bad bad) {
    // Which promise applies is decided by the first positive field of the row: damage, then heal,
    // then invulnerability. The damage branch can report several problems for one skill; the other
    // two give a single combined message.
    if (p.added_percent > 0) {
        if (sk.behaviour != SkillTemplate::Behaviour::SkillHitbox) {
            bad("a damage skill must be a SkillOb");
            // The remaining tests concern damage fields, so an object of the wrong behaviour gets
            // this one message and not a string of follow-ups.
            return;
        }
        // The percentage is stored as a fraction: "+220%" needs an AddedDamage of 2.2. The message
        // prints the first four characters of "2.200000", which is "2.20".
        if (!Near(sk.AddedDamage, static_cast<float>(p.added_percent) / 100.0f)) {
            bad("its description says +" + std::to_string(p.added_percent) +
                "%, so AddedDamage must be " +
                std::to_string(p.added_percent / 100.0).substr(0, 4));
        }
        const bool knocks = sk.BC == BulletCase::KNOCKBACK;
        // Checked in both directions: knockback that is promised must be there, and knockback that
        // is not mentioned must not be.
        if (p.knockback != knocks)
            bad(p.knockback ? "its description promises knockback (BC = KNOCKBACK)"
                            : "BC must be NORMAL (no knockback in its description)");
        if (sk.WeaponSkill)
            bad("a hero skill adds to the hero's damage: WeaponSkill must be false");
    } else if (p.heal > 0) {
        // Behaviour, effect and amount are tested together, because the message already lists all
        // three values the object needs.
        if (sk.behaviour != SkillTemplate::Behaviour::SelfCastSkill ||
            sk.This_Skill_type != SkillEffect::HEAL || sk.Skill_Value != p.heal) {
            bad("its description heals " + std::to_string(p.heal) +
                " HP: SkillOb_Etc, HEAL, Skill_Value " + std::to_string(p.heal));
        }
    } else if (p.undead > 0) {
        // The message states 3 seconds outright, which fits skill 22, the one row that sets
        // `undead`. A row with another duration would also need different wording here.
        if (sk.behaviour != SkillTemplate::Behaviour::SelfCastSkill ||
            sk.This_Skill_type != SkillEffect::UNDEAD || !Near(sk.DesTime, p.undead)) {
            bad("its description promises 3 seconds of invulnerability: SkillOb_Etc, UNDEAD, "
                "DesTime 3");
        }
    }
}

// Skill objects keep the promises of their descriptions.
void CheckSkillObjects(Checker& k) {
    for (const auto& p : kSkillPromises) {
        const std::string section = "[skill " + std::to_string(p.number) + "]";
        auto it = k.c.attacks.skills.find(p.number);
        if (it == k.c.attacks.skills.end()) {
            k.Report(kAttacksFile, 1, section + " is missing");
            continue;
        }
        // The callback adds the section name and the object's line, so CheckSkillPromise can stay
        // unaware of files. It captures by reference, which holds because it is called just during
        // this call.
        CheckSkillPromise(p, it->second, [&](const std::string& message) {
            k.Report(kAttacksFile, it->second.line, section + ": " + message);
        });
    }
}

// Looks of monsters and pickups are pictures the sprite factory draws.
void CheckLooks(Checker& k) {
    for (const auto& [name, m] : k.c.monsters.monsters) {
        // A monster's look is passed on even when empty, while the pickups below may leave theirs
        // empty.
        if (!SpriteFactory::Knows(m.look)) {
            k.Report(kMonstersFile, m.line,
                     "monster '" + name + "': look '" + m.look + "' is not a sprite name");
        }
    }
    auto check_look = [&](const std::string& look, const std::string& what) {
        if (!look.empty() && !SpriteFactory::Knows(look)) {
            k.Report(kPickupsFile, 1, what + ": look '" + look + "' is not a sprite name");
        }
    };
    const PickupCatalogue& p = k.c.pickups;
    for (const auto& coin : p.ItemOb) check_look(coin.look, coin.name);
    for (const auto& look : p.ScrollOb) check_look(look, "ScrollOb");
    for (const auto& look : p.CharmOb) check_look(look, "CharmOb");
    for (const auto& look : p.LentonOb) check_look(look, "LentonOb");
    for (const auto& [name, pot] : p.pots) check_look(pot.look, "pot '" + name + "'");
}

// One pot per level band; every pot chain ends (checked on load).
void CheckPotBands(Checker& k) {
    // Bands count from 0, and the number in the message is the position in PotOb.
    for (size_t i = 0; i < k.c.pickups.PotOb.size(); ++i) {
        if (k.c.pickups.PotOb[i].empty()) {
            k.Report(kPickupsFile, 1, "no pot for level band " + std::to_string(i));
        }
    }
}

}  // namespace

// Appends to `errors` and does not clear it, so problems found earlier stay in front. The checks
// do not stop at the first problem: one run reports everything, and a single mistake may show up
// under more than one check. The order of the calls is the order of the report.
void CheckGameContent(const GameContent& c, std::vector<ContentError>& errors) {
    // Designated initialisers must follow the order of the members, and the ones left out take
    // their defaults from `c` and `errors`.
    Checker k{.c = c, .errors = errors};
    CheckTableFormats(k);
    CheckTexts(k);
    CheckWeapons(k);
    CheckWeaponSkills(k);
    CheckDraws(k);
    CheckArtifacts(k);
    CheckSkins(k);
    CheckCharms(k);
    CheckSwordSouls(k);
    CheckTotems(k);
    CheckAdventurerGear(k);
    CheckQuickQuests(k);
    CheckNormalStages(k);
    CheckBossRaidStages(k);
    CheckAdventureStages(k);
    CheckAllLineUps(k);
    CheckAttackObjects(k);
    CheckSkillObjects(k);
    CheckLooks(k);
    CheckPotBands(k);
}

}  // namespace dawnforge
