#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/content_error.h"
#include "content/tables/ref_records.h"
#include "content/tables/table_reader.h"
#include "platform/prefs/preference_store.h"

namespace dawnforge {

// Where the tables live inside a content directory, and their file names in load order.
inline constexpr std::string_view kTablesFolder = "tables";
inline constexpr std::array<std::string_view, 14> kTableFiles = {
    "csv_Language.csv",     "csv_Name.csv",      "csv_Weapon.csv",        "csv_Artifact.csv",
    "csv_Weapon_Skill.csv", "csv_Fastquest.csv", "csv_2_skin.csv",        "csv_13_charm.csv",
    "csv_17_swordsoul.csv", "csv_18_tb.csv",     "csv_19_advanturer.csv", "csv_Stage_0.csv",
    "csv_Stage_1.csv",      "csv_Stage_2.csv",
};

// Returns the current language code (the plain preference "Language": 0 English, 1 Korean,
// 2 Japanese, 3 and 4 simplified and traditional Chinese, 5 French, 6 Spanish, 7 German,
// 8 Portuguese, 9 Russian).
using LanguageSource = std::function<int32_t()>;

// The language as the player chose it in the preference store. The store must outlive
// the manager.
inline LanguageSource LanguageFromPreferences(const PreferenceStore& store) {
    return [&store] { return store.GetInt("Language"); };
}

// Owner of the content tables: parses each table once at start-up into a dictionary from
// row id to typed record; rules and screens then read records by id.
class DataTableManager {
  public:
    explicit DataTableManager(LanguageSource language = {});
    ~DataTableManager();
    DataTableManager(const DataTableManager&) = delete;
    DataTableManager& operator=(const DataTableManager&) = delete;

    // Reads the fourteen table files from `content_dir`/tables into the text resources
    // below and parses them. Stops at the first problem and returns it (file, line, cell);
    // the game must then report it and stop rather than run on half a table.
    std::optional<ContentError> Initialize(const std::filesystem::path& content_dir);

    // Parses the text resources as they are (tests and tools fill them directly). Loads in
    // the fixed order Language, Name, Weapon, Artifact, Weapon_Skill, Fastquest, skin,
    // charm, swordsoul, tb, advanturer, Stage_0, Stage_1, Stage_2. `every_error` as in
    // `TableReader::ReadTable`: given, every bad row of every table is recorded.
    std::optional<ContentError> Initialize(std::vector<ContentError>* every_error = nullptr);

    // Row callbacks, one per table.
    std::optional<CellError> AddLanguageRow(std::span<const std::string_view> str);
    std::optional<CellError> AddContentNameRow(std::span<const std::string_view> str);
    std::optional<CellError> AddWeaponRow(std::span<const std::string_view> str);
    std::optional<CellError> AddArtifactRow(std::span<const std::string_view> str);
    std::optional<CellError> AddWeaponSkillRow(std::span<const std::string_view> str);
    std::optional<CellError> AddQuickQuestRow(std::span<const std::string_view> str);
    std::optional<CellError> AddSkinRow(std::span<const std::string_view> str);
    std::optional<CellError> AddCharmRow(std::span<const std::string_view> str);
    std::optional<CellError> AddSwordSoulRow(std::span<const std::string_view> str);
    std::optional<CellError> AddTotemRow(std::span<const std::string_view> str);
    std::optional<CellError> AddAdventurerGearRow(std::span<const std::string_view> str);
    std::optional<CellError> AddNormalStageRow(std::span<const std::string_view> str);
    std::optional<CellError> AddBossRaidStageRow(std::span<const std::string_view> str);
    std::optional<CellError> AddAdventureStageRow(std::span<const std::string_view> str);

    // Interface text `l_num` in the current language; English where the language is
    // switched off; empty for an unknown language code or a missing row.
    std::string InterfaceText(int32_t l_num) const;
    // Content name `l_num`, by the same rule, except that traditional Chinese switched off
    // gives the empty text.
    std::string ContentName(int32_t l_num) const;
    // Damage and attack interval of weapon `w_num` at upgrade level `w_lv`; zeros for a
    // weapon the table lacks.
    std::array<float, 2> WeaponDamageAndInterval(int32_t w_lv, int32_t w_num) const;

    // The dictionaries, filled once by Initialize.
    std::unordered_map<int32_t, RefLanguage> language_rows;
    std::unordered_map<int32_t, RefContentName> content_name_rows;
    std::unordered_map<int32_t, RefWeapon> weapon_rows;
    std::unordered_map<int32_t, RefArtifact> artifact_rows;
    std::unordered_map<int32_t, RefWeaponSkill> weapon_skill_rows;
    std::unordered_map<int32_t, RefSkin> skin_rows;
    std::unordered_map<int32_t, RefCharm> charm_rows;
    std::unordered_map<int32_t, RefSwordsoul> sword_soul_rows;
    std::unordered_map<int32_t, RefTotem> totem_rows;
    std::unordered_map<int32_t, RefAdventurerGear> adventurer_gear_rows;
    std::unordered_map<int32_t, RefQuickQuest> quick_quest_rows;
    std::unordered_map<int32_t, RefStage> stage_rows;
    std::unordered_map<int32_t, RefBossRaidStage> boss_raid_stage_rows;
    std::unordered_map<int32_t, RefAdventureStage> adventure_stage_rows;

    // The table texts, one per dictionary, and the file names errors are reported under.
    std::string csv_Language, csv_Name, csv_Weapon, csv_Artifact, csv_Weapon_Skill, csv_2_skin,
        csv_13_charm, csv_17_swordsoul, csv_18_tb, csv_19_advanturer, csv_Fastquest, csv_Stage_0,
        csv_Stage_1, csv_Stage_2;
    std::string table_dir_label;  // prefix of the file names in errors ("" for bare names)

    // Which text languages are shipped; a language switched off falls back to English.
    // `EN` itself is never consulted.
    bool EN = true, KR = true, JP = true, CN = true, CN2 = true, FR = true, SP = true, GE = true,
         PO = true, RU = true;

    // The line each id was read from, per table file name, for checks that point back at
    // a row. Filled by Initialize.
    int LineOf(std::string_view table_file, int32_t id) const;

  private:
    // Which text of a language row the code picks: 0 EN, 1..9 the others, -1 none.
    int PickLanguage(bool empty_when_cn2_off) const;
    template <class Record>
    std::optional<CellError> AddRow(std::unordered_map<int32_t, Record>& into,
                                    std::span<const std::string_view> str,
                                    const char* const* columns, int column_count,
                                    Record (*build)(CsvRow&));

    LanguageSource language_;
    std::unordered_map<std::string, std::unordered_map<int32_t, int>> lines_;
    std::unordered_map<int32_t, int>* current_lines_ = nullptr;
    int current_line_ = 0;
};

}  // namespace dawnforge
