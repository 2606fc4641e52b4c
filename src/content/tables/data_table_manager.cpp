/*
 * Reads the game's table files into one dictionary of records per table, keyed by id, and answers
 * lookups for texts, weapon figures and line numbers. One Initialize loads the files into the csv_
 * strings; the other passes the strings to TableReader with an Add...Row method as the callback.
 * Those methods share AddRow, where a Build function turns the cells into a record and a repeated
 * id is refused. During a table, current_lines_ and current_line_ let AddRow note where an id was
 * written. Lookups depend on a finished Initialize; before it they find empty dictionaries.
 */
#include "content/tables/data_table_manager.h"

#include <fstream>
#include <sstream>

#include "platform/log/log.h"

namespace dawnforge {

namespace {

// Column names by cell index, for error messages.
constexpr const char* kLanguageColumns[] = {"id", "EN", "KO", "JP", "CN", "CN2",
                                            "FR", "SP", "GE", "PO", "RU"};
// The names must stand in the order in which BuildWeapon reads, after the id that AddRow reads
// itself. A column inserted in one place only would make messages name the wrong cell. The other
// tables pair with their Build functions in the same way.
constexpr const char* kWeaponColumns[] = {
    "id",          "ITEM_NAME",    "ITEM_NAME_int",     "ITEM_RARITY", "ITME_TYPE",
    "ITEM_DAMAGE", "ITEM_ATSPEED", "ITEM_ATTACK_RANGE", "ITEM_PRICE",  "ITEM_ETC"};
constexpr const char* kArtifactColumns[] = {"id",          "ITEM_NAME", "ITEM_NAME_int",
                                            "ITEM_RARITY", "ITME_TYPE", "ITEM_PERSENT",
                                            "ITEM_ETC1",   "ITEM_ETC2"};
constexpr const char* kWeaponSkillColumns[] = {"id",        "WS_NAME", "WS_SKILLNUM", "WS_PERSENT",
                                               "WS_DAMAGE", "WS_CSV",  "WS_GRADE",    "WS_ETC"};
constexpr const char* kQuickQuestColumns[] = {"id",
                                              "Q_NAME_STRING",
                                              "Q_NAME",
                                              "Q_QUEST_TYPE_1",
                                              "Q_QUEST_TYPE_2",
                                              "Q_QUEST_VALUE",
                                              "Q_REWARD_TYPE_1",
                                              "Q_REWARD_TYPE_2",
                                              "Q_REWARD_VALUE",
                                              "Q_ETC"};
constexpr const char* kSkinColumns[] = {"id",      "S_NAME_STRING",   "S_NAME",
                                        "S_STAR",  "S_DAMUP",         "S_ATTACK_SPEED",
                                        "S_TP_UP", "S_PASSIVE_DAMUP", "S_ETC"};
constexpr const char* kCharmColumns[] = {"id",
                                         "ITEM_NAME",
                                         "ITEM_NAME_INT",
                                         "ITEM_RARE",
                                         "ITME_SP_1_INDEX",
                                         "ITME_SP_1_VAL",
                                         "ITME_SP_2_INDEX",
                                         "ITME_SP_2_VAL"};
constexpr const char* kSwordSoulColumns[] = {"id",
                                             "ITEM_NAME",
                                             "ITEM_NAME_INT",
                                             "ITEM_RARE",
                                             "ITME_DAM_UP",
                                             "ITME_SP_1_INDEX",
                                             "ITME_SP_1_VAL",
                                             "ITME_SP_2_INDEX",
                                             "ITME_SP_2_VAL",
                                             "BUY_TYPE",
                                             "BUY_PRICE"};
constexpr const char* kTotemColumns[] = {"id",        "ITEM_NAME",   "ITEM_NAME_INT",
                                         "ITEM_RARE", "ITME_DAM_UP", "ITME_ATK",
                                         "ITME_DEF",  "ITME_HP",     "ITME_HP_UP"};
constexpr const char* kAdventurerGearColumns[] = {
    "id", "EQ_NAME", "EQ_NAME_INT", "EQ_RARE", "EQ_DAM_UP", "EQ_SPD_UP", "EQ_TP_UP", "EQ_ETC"};
// The three stage tables start with the same seven columns, the id and the six that BuildStageHead
// reads. They differ only after MAP_BG_INDEX.
constexpr const char* kStageColumns[] = {
    "id",           "STRING_NAME", "BOSS_LV",       "BOSS_INDEX", "MAP_SIZE", "MAP_TILE_INDEX",
    "MAP_BG_INDEX", "CHARM_INDEX", "CHARM_PERSENT", "ETC"};
constexpr const char* kBossRaidStageColumns[] = {"id",           "STRING_NAME", "BOSS_LV",
                                                 "BOSS_INDEX",   "MAP_SIZE",    "MAP_TILE_INDEX",
                                                 "MAP_BG_INDEX", "B_COIN",      "ETC"};
constexpr const char* kAdventureStageColumns[] = {"id",           "STRING_NAME", "BOSS_LV",
                                                  "BOSS_INDEX",   "MAP_SIZE",    "MAP_TILE_INDEX",
                                                  "MAP_BG_INDEX", "ETC"};

// Takes the length from the array type, so a column list can grow without a separate number to
// update. A plain pointer does not compile here.
template <class T, size_t N>
constexpr int Count(const T (&)[N]) {
    return static_cast<int>(N);
}

// Fills either text record, as both have the same ten language members. The reads carry no index
// and take the cells in turn, so the order of these lines is the column order and must follow
// kLanguageColumns.
template <class Texts>
Texts BuildTexts(CsvRow& r) {
    Texts t;
    t.EN = r.Text();
    t.KO = r.Text();
    t.JP = r.Text();
    t.CN = r.Text();
    t.CN2 = r.Text();
    t.FR = r.Text();
    t.SP = r.Text();
    t.GE = r.Text();
    t.PO = r.Text();
    t.RU = r.Text();
    return t;
}

RefLanguage BuildLanguage(CsvRow& r) {
    return BuildTexts<RefLanguage>(r);
}
RefContentName BuildContentName(CsvRow& r) {
    return BuildTexts<RefContentName>(r);
}

// AddRow has already taken the id, so the first read here is ITEM_NAME. The rarity, type, damage
// and price go through Byte, the other whole number through Int.
RefWeapon BuildWeapon(CsvRow& r) {
    RefWeapon w;
    w.ITEM_NAME = r.Text();
    w.ITEM_NAME_int = r.Int();
    w.ITEM_RARITY = r.Byte();
    w.ITME_TYPE = r.Byte();
    w.ITEM_DAMAGE = r.Byte();
    w.ITEM_ATSPEED = r.Float();
    w.ITEM_ATTACK_RANGE = r.Float();
    w.ITEM_PRICE = r.Byte();
    w.ITEM_ETC = r.Text();
    return w;
}

// ITEM_ETC1 is read as a number but ITEM_ETC2 as text, despite their similar names.
RefArtifact BuildArtifact(CsvRow& r) {
    RefArtifact a;
    a.ITEM_NAME = r.Text();
    a.ITEM_NAME_int = r.Int();
    a.ITEM_RARITY = r.Byte();
    a.ITME_TYPE = r.Byte();
    a.ITEM_PERSENT = r.Int();
    a.ITEM_ETC1 = r.Int();
    a.ITEM_ETC2 = r.Text();
    return a;
}

RefWeaponSkill BuildWeaponSkill(CsvRow& r) {
    RefWeaponSkill s;
    s.WS_NAME = r.Text();
    s.WS_SKILLNUM = r.Int();
    s.WS_PERSENT = r.Int();
    s.WS_DAMAGE = r.Int();
    s.WS_CSV = r.Int();
    s.WS_GRADE = r.Int();
    s.WS_ETC = r.Text();
    return s;
}

RefQuickQuest BuildQuickQuest(CsvRow& r) {
    RefQuickQuest q;
    q.Q_NAME_STRING = r.Text();
    q.Q_NAME = r.Int();
    q.Q_QUEST_TYPE_1 = r.Int();
    q.Q_QUEST_TYPE_2 = r.Int();
    q.Q_QUEST_VALUE = r.Int();
    q.Q_REWARD_TYPE_1 = r.Int();
    q.Q_REWARD_TYPE_2 = r.Int();
    q.Q_REWARD_VALUE = r.Int();
    q.Q_ETC = r.Text();
    return q;
}

// S_ETC is read as a whole number here, whereas WS_ETC and Q_ETC in the tables above are text.
RefSkin BuildSkin(CsvRow& r) {
    RefSkin s;
    s.S_NAME_STRING = r.Text();
    s.S_NAME = r.Int();
    s.S_STAR = r.Int();
    s.S_DAMUP = r.Int();
    s.S_ATTACK_SPEED = r.Int();
    s.S_TP_UP = r.Int();
    s.S_PASSIVE_DAMUP = r.Int();
    s.S_ETC = r.Int();
    return s;
}

RefCharm BuildCharm(CsvRow& r) {
    RefCharm c;
    c.ITEM_NAME = r.Text();
    c.ITEM_NAME_INT = r.Int();
    c.ITEM_RARE = r.Int();
    c.ITME_SP_1_INDEX = r.Int();
    c.ITME_SP_1_VAL = r.Int();
    c.ITME_SP_2_INDEX = r.Int();
    c.ITME_SP_2_VAL = r.Int();
    return c;
}

// ITME_DAM_UP stands before the two index and value pairs, which puts them one cell later than in
// the charm table.
RefSwordsoul BuildSwordSoul(CsvRow& r) {
    RefSwordsoul s;
    s.ITEM_NAME = r.Text();
    s.ITEM_NAME_INT = r.Int();
    s.ITEM_RARE = r.Int();
    s.ITME_DAM_UP = r.Int();
    s.ITME_SP_1_INDEX = r.Int();
    s.ITME_SP_1_VAL = r.Int();
    s.ITME_SP_2_INDEX = r.Int();
    s.ITME_SP_2_VAL = r.Int();
    s.BUY_TYPE = r.Int();
    s.BUY_PRICE = r.Int();
    return s;
}

RefTotem BuildTotem(CsvRow& r) {
    RefTotem t;
    t.ITEM_NAME = r.Text();
    t.ITEM_NAME_INT = r.Int();
    t.ITEM_RARE = r.Int();
    t.ITME_DAM_UP = r.Int();
    t.ITME_ATK = r.Int();
    t.ITME_DEF = r.Int();
    t.ITME_HP = r.Int();
    t.ITME_HP_UP = r.Int();
    return t;
}

RefAdventurerGear BuildAdventurerGear(CsvRow& r) {
    RefAdventurerGear a;
    a.EQ_NAME = r.Text();
    a.EQ_NAME_INT = r.Int();
    a.EQ_RARE = r.Int();
    a.EQ_DAM_UP = r.Int();
    a.EQ_SPD_UP = r.Int();
    a.EQ_TP_UP = r.Int();
    a.EQ_ETC = r.Text();
    return a;
}

// Reads the six cells after the id that the stage tables have in common. It must run before a
// table's own cells are read, since it takes the next six cells whatever they hold.
void BuildStageHead(CsvRow& r, RefStageHead& s) {
    s.STRING_NAME = r.Text();
    s.BOSS_LV = r.Int();
    s.BOSS_INDEX = r.Int();
    s.MAP_SIZE = r.Int();
    s.MAP_TILE_INDEX = r.Int();
    s.MAP_BG_INDEX = r.Int();
}

RefStage BuildStage(CsvRow& r) {
    RefStage s;
    BuildStageHead(r, s);
    s.CHARM_INDEX = r.Int();
    s.CHARM_PERSENT = r.Float();
    s.ETC = r.Text();
    return s;
}

RefBossRaidStage BuildBossRaidStage(CsvRow& r) {
    RefBossRaidStage s;
    BuildStageHead(r, s);
    s.B_COIN = r.Int();
    s.ETC = r.Text();
    return s;
}

RefAdventureStage BuildAdventureStage(CsvRow& r) {
    RefAdventureStage s;
    BuildStageHead(r, s);
    s.ETC = r.Text();
    return s;
}

// Binary mode keeps the bytes as they are on disk, so line ends are not translated on Windows. An
// empty file gives an empty string, not nullopt; nullopt stands for a file that could not be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(buffer).str();
}

}  // namespace

// The source is kept and called again at each text lookup, so a change of language shows in the
// next text without reloading. An empty source means code 0.
DataTableManager::DataTableManager(LanguageSource language) : language_(std::move(language)) {}

DataTableManager::~DataTableManager() = default;

// Builds one record and stores it only when the whole row is good, so a failed row leaves the
// dictionary and the line notes unchanged. The id is read first because it is the first cell;
// `build` then takes the rest.
template <class Record>
std::optional<CellError> DataTableManager::AddRow(std::unordered_map<int32_t, Record>& into,
                                                  std::span<const std::string_view> str,
                                                  const char* const* columns, int column_count,
                                                  Record (*build)(CsvRow&)) {
    CsvRow row(str, columns, column_count);
    const int32_t id = row.Int();
    Record record = build(row);
    // Checked once after all reads, and before `id` is used, since a failed read could have left a
    // meaningless id.
    if (!row.ok()) return row.TakeError();
    if (into.contains(id)) {
        std::string where;
        // Null outside Initialize; a row added then is stored without a line, and a duplicate is
        // reported without one.
        if (current_lines_) {
            if (auto it = current_lines_->find(id); it != current_lines_->end()) {
                where = " (first on line " + std::to_string(it->second) + ")";
            }
        }
        return CellError{0, "duplicate id " + std::to_string(id) + where};
    }
    into.emplace(id, std::move(record));
    if (current_lines_) current_lines_->emplace(id, current_line_);
    return std::nullopt;
}

// The generated methods share one signature, which lets Initialize keep pointers to them in a
// single list although their record types differ.
#define DAWNFORGE_ADD_ROW(Method, map, columns, build)                                         \
    std::optional<CellError> DataTableManager::Method(std::span<const std::string_view> str) { \
        return AddRow(map, str, columns, Count(columns), build);                               \
    }
// The dictionary, column list and Build function on a line must belong to the same table. The
// compiler checks that the record types agree, but not that the column list fits.
DAWNFORGE_ADD_ROW(AddLanguageRow, language_rows, kLanguageColumns, BuildLanguage)
DAWNFORGE_ADD_ROW(AddContentNameRow, content_name_rows, kLanguageColumns, BuildContentName)
DAWNFORGE_ADD_ROW(AddWeaponRow, weapon_rows, kWeaponColumns, BuildWeapon)
DAWNFORGE_ADD_ROW(AddArtifactRow, artifact_rows, kArtifactColumns, BuildArtifact)
DAWNFORGE_ADD_ROW(AddWeaponSkillRow, weapon_skill_rows, kWeaponSkillColumns, BuildWeaponSkill)
DAWNFORGE_ADD_ROW(AddQuickQuestRow, quick_quest_rows, kQuickQuestColumns, BuildQuickQuest)
DAWNFORGE_ADD_ROW(AddSkinRow, skin_rows, kSkinColumns, BuildSkin)
DAWNFORGE_ADD_ROW(AddCharmRow, charm_rows, kCharmColumns, BuildCharm)
DAWNFORGE_ADD_ROW(AddSwordSoulRow, sword_soul_rows, kSwordSoulColumns, BuildSwordSoul)
DAWNFORGE_ADD_ROW(AddTotemRow, totem_rows, kTotemColumns, BuildTotem)
DAWNFORGE_ADD_ROW(AddAdventurerGearRow, adventurer_gear_rows, kAdventurerGearColumns,
                  BuildAdventurerGear)
DAWNFORGE_ADD_ROW(AddNormalStageRow, stage_rows, kStageColumns, BuildStage)
DAWNFORGE_ADD_ROW(AddBossRaidStageRow, boss_raid_stage_rows, kBossRaidStageColumns,
                  BuildBossRaidStage)
DAWNFORGE_ADD_ROW(AddAdventureStageRow, adventure_stage_rows, kAdventureStageColumns,
                  BuildAdventureStage)
#undef DAWNFORGE_ADD_ROW

std::optional<ContentError> DataTableManager::Initialize(const std::filesystem::path& content_dir) {
    // `texts` must follow the order of kTableFiles, because the loop below pairs them by index. A
    // swapped pair would put one table's text into another table's string.
    const std::filesystem::path dir = content_dir / kTablesFolder;
    std::string* texts[] = {&csv_Language,     &csv_Name,      &csv_Weapon,        &csv_Artifact,
                            &csv_Weapon_Skill, &csv_Fastquest, &csv_2_skin,        &csv_13_charm,
                            &csv_17_swordsoul, &csv_18_tb,     &csv_19_advanturer, &csv_Stage_0,
                            &csv_Stage_1,      &csv_Stage_2};
    // Used as a prefix for file names in parse errors; the files themselves are opened through
    // `dir`.
    table_dir_label = dir.string() + "/";
    for (size_t i = 0; i < kTableFiles.size(); ++i) {
        const std::filesystem::path path = dir / kTableFiles[i];
        auto text = ReadWholeFile(path);
        if (!text) {
            // Line and column are 0 because the problem concerns the whole file. The dictionaries
            // are still untouched at this point, though earlier csv_ strings have been replaced.
            return ContentError{path.string(), 0, 0, "cannot read the table file"};
        }
        *texts[i] = std::move(*text);
    }
    return Initialize();
}

// Without `every_error` it stops at the first failing table: the tables before it stay filled and
// those after it stay empty. With a list it goes on through all tables and still returns the first
// error, so an empty result means success either way.
std::optional<ContentError> DataTableManager::Initialize(std::vector<ContentError>* every_error) {
    using Method =
        std::optional<CellError> (DataTableManager::*)(std::span<const std::string_view>);
    struct Step {
        const std::string* text;
        Method add;
    };
    // Same order as kTableFiles, which supplies the file name for the step at the same index. A
    // new table needs an entry in both.
    const Step steps[] = {
        {&csv_Language, &DataTableManager::AddLanguageRow},
        {&csv_Name, &DataTableManager::AddContentNameRow},
        {&csv_Weapon, &DataTableManager::AddWeaponRow},
        {&csv_Artifact, &DataTableManager::AddArtifactRow},
        {&csv_Weapon_Skill, &DataTableManager::AddWeaponSkillRow},
        {&csv_Fastquest, &DataTableManager::AddQuickQuestRow},
        {&csv_2_skin, &DataTableManager::AddSkinRow},
        {&csv_13_charm, &DataTableManager::AddCharmRow},
        {&csv_17_swordsoul, &DataTableManager::AddSwordSoulRow},
        {&csv_18_tb, &DataTableManager::AddTotemRow},
        {&csv_19_advanturer, &DataTableManager::AddAdventurerGearRow},
        {&csv_Stage_0, &DataTableManager::AddNormalStageRow},
        {&csv_Stage_1, &DataTableManager::AddBossRaidStageRow},
        {&csv_Stage_2, &DataTableManager::AddAdventureStageRow},
    };
    // Filled once: a second call starts from empty dictionaries instead of failing on
    // every id as a duplicate.
    language_rows.clear();
    content_name_rows.clear();
    weapon_rows.clear();
    artifact_rows.clear();
    weapon_skill_rows.clear();
    quick_quest_rows.clear();
    skin_rows.clear();
    charm_rows.clear();
    sword_soul_rows.clear();
    totem_rows.clear();
    adventurer_gear_rows.clear();
    stage_rows.clear();
    boss_raid_stage_rows.clear();
    adventure_stage_rows.clear();
    // The line notes must go with the rows: emplace keeps an existing entry, so LineOf would
    // otherwise go on giving lines of the earlier load.
    lines_.clear();
    std::optional<ContentError> first;
    for (size_t i = 0; i < std::size(steps); ++i) {
        const std::string file_name(kTableFiles[i]);
        current_lines_ = &lines_[file_name];
        auto error = TableReader::ReadTable(
            *steps[i].text,
            [this, add = steps[i].add](std::span<const std::string_view> cells) {
                return (this->*add)(cells);
            },
            table_dir_label + file_name, every_error, &current_line_);
        // Reset before any return, so that a row added later on its own is not noted under this
        // table.
        current_lines_ = nullptr;
        if (error) {
            if (!every_error) return error;
            if (!first) first = std::move(error);
        }
    }
    if (!first) LogDebug("csv...LOAD done");
    return first;
}

// `table_file` is the bare name from kTableFiles, without the folder that error messages show. An
// unknown table or id gives 0, which is never a real line when lines count from 1.
int DataTableManager::LineOf(std::string_view table_file, int32_t id) const {
    auto table = lines_.find(std::string(table_file));
    if (table == lines_.end()) return 0;
    auto it = table->second.find(id);
    return it == table->second.end() ? 0 : it->second;
}

// Returns an index for TextOf, or -1 when no text should be shown. A language that is switched off
// falls back to 0, English: code 5 with FR off gives 0. A code outside 0 to 9 gives -1.
int DataTableManager::PickLanguage(bool empty_when_cn2_off) const {
    const int32_t code = language_ ? language_() : 0;
    const bool enabled[] = {true, KR, JP, CN, CN2, FR, SP, GE, PO, RU};
    if (code < 0 || code > 9) return -1;
    if (code == 0 || enabled[code]) return code;
    // Only code 4 depends on the caller. With CN2 off, ContentName passes true and gives an empty
    // string, while InterfaceText passes false and shows English.
    if (code == 4 && empty_when_cn2_off) return -1;
    return 0;
}

namespace {

// `language` must be 0 to 9, so callers turn away -1 first. The order has to match `enabled` in
// PickLanguage, or a switch would act on another language's text.
template <class Texts>
const std::string& TextOf(const Texts& t, int language) {
    const std::string* by_code[] = {&t.EN, &t.KO, &t.JP, &t.CN, &t.CN2,
                                    &t.FR, &t.SP, &t.GE, &t.PO, &t.RU};
    return *by_code[language];
}

}  // namespace

// An unknown id gives an empty string. A cell that is empty in the chosen language is returned as
// it is, without trying English.
std::string DataTableManager::InterfaceText(int32_t l_num) const {
    const int language = PickLanguage(false);
    if (language < 0) return {};
    auto it = language_rows.find(l_num);
    if (it == language_rows.end()) return {};
    return TextOf(it->second, language);
}

std::string DataTableManager::ContentName(int32_t l_num) const {
    const int language = PickLanguage(true);
    if (language < 0) return {};
    auto it = content_name_rows.find(l_num);
    if (it == content_name_rows.end()) return {};
    return TextOf(it->second, language);
}

// Returns the damage first and ITEM_ATSPEED second. An unknown weapon gives two zeros, so a caller
// that divides by the interval must check for that.
std::array<float, 2> DataTableManager::WeaponDamageAndInterval(int32_t w_lv, int32_t w_num) const {
    auto it = weapon_rows.find(w_num);
    if (it == weapon_rows.end()) return {0.0f, 0.0f};
    const RefWeapon& w = it->second;
    // Single-precision all the way, multiplied left to right, so displayed damage matches
    // the figures players compare.
    // The level times damage product wraps like 32-bit arithmetic instead of overflowing.
    const auto product = static_cast<int32_t>(static_cast<uint32_t>(w_lv) * w.ITEM_DAMAGE);
    // For level 10, ITEM_DAMAGE 20 and ITEM_RARITY 3, the product 200 becomes 20, then 60, and
    // adding the base damage gives 80. At level 0 only the base damage of 20 remains.
    float damage = static_cast<float>(product);
    damage = damage * 0.1f;
    damage = damage * static_cast<float>(w.ITEM_RARITY);
    damage = damage + static_cast<float>(w.ITEM_DAMAGE);
    return {damage, w.ITEM_ATSPEED};
}

}  // namespace dawnforge
