#include "content/game_content.h"

#include <fstream>
#include <sstream>

namespace dawnforge {

namespace {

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
    return [content](int id) { return content->tables.InterfaceText(id); };
}

}  // namespace dawnforge
