#include "content/game_content.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

namespace dawnforge {

namespace {

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    // Binary mode keeps carriage returns in the text, so the ini parser can report them on any
    // platform. An existing but empty file gives an empty text, not nullopt.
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

// The first cell of line `line` of a table file: the row's id.
std::string RowId(const std::string& file, int line) {
    std::ifstream in(file, std::ios::binary);
    std::string text;
    for (int l = 0; l < line && std::getline(in, text); ++l) {
    }
    return text.substr(0, text.find(','));
}

// "weapon 112 is missing (draws pick from 1 to 999)" -> "weapon # is missing (draws pick
// from # to #)": problems of one kind, whatever the numbers.
std::string Shape(const std::string& message) {
    std::string out;
    for (size_t i = 0; i < message.size(); ++i) {
        const bool digit = message[i] >= '0' && message[i] <= '9';
        if (!digit) {
            out += message[i];
        } else if (out.empty() || out.back() != '#') {
            out += '#';
        }
    }
    return out;
}

// Each problem once, without what follows from one already reported, so the report names
// causes: a missing folder or file is one line and nothing found missing from it is
// listed; a row refused for a bad cell is not reported missing again; a second problem at
// a cell already reported is left out; and one kind of problem repeated in one file shows
// its first few lines and then how many more there are.
std::vector<ContentError> WithoutFollowOns(const std::filesystem::path& dir,
                                           std::vector<ContentError> errors) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        return {{dir.string(), 0, 0,
                 std::filesystem::exists(dir, ec) ? "is not a folder"
                                                  : "the content folder does not exist"}};
    }
    const std::filesystem::path tables = dir / kTablesFolder;
    const bool no_tables = !std::filesystem::is_directory(tables, ec);
    std::vector<std::string> unreadable;  // file names, as messages name them
    std::set<std::string> unreadable_paths;
    for (const auto& e : errors) {
        if (e.line == 0 && e.message.starts_with("cannot read")) {
            unreadable.push_back(std::filesystem::path(e.file).filename().string());
            unreadable_paths.insert(e.file);
        }
    }
    const bool any_table_unread = std::any_of(
        unreadable_paths.begin(), unreadable_paths.end(),
        [&](const std::string& f) { return std::filesystem::path(f).parent_path() == tables; });
    std::set<std::pair<std::string, std::string>> refused_rows;  // (file, id)
    std::set<std::tuple<std::string, int, int>> cells_seen;
    std::map<std::pair<std::string, std::string>, int> kinds_seen;
    constexpr int kSameKindShown = 3;
    std::vector<ContentError> out;
    bool tables_told = false;
    auto names_unreadable = [&](const ContentError& e) {
        return std::any_of(unreadable.begin(), unreadable.end(), [&](const std::string& name) {
            return e.message.find(name) != std::string::npos;
        });
    };
    auto refused = [&](const ContentError& e) {
        if (e.message.find("missing") == std::string::npos) return false;
        for (const auto& [file, id] : refused_rows) {
            if (file != e.file) continue;
            const std::regex names_id("^[A-Za-z_ ]+ " + id + "\\b");
            if (std::regex_search(e.message, names_id)) return true;
        }
        return false;
    };
    for (auto& e : errors) {
        const bool cannot_read = unreadable_paths.count(e.file) != 0 && e.line == 0;
        if (cannot_read) {
            if (no_tables && std::filesystem::path(e.file).parent_path() == tables) {
                if (!std::exchange(tables_told, true)) {
                    out.push_back({tables.string(), 0, 0, "the tables folder does not exist"});
                }
                continue;
            }
            out.push_back(std::move(e));
            continue;
        }
        // Without every table the tables are not read at all: what the checks then find
        // missing from them follows from the file that could not be read.
        const bool in_unread_tables =
            any_table_unread && (std::filesystem::path(e.file).parent_path() == tables ||
                                 e.message.find("csv_") != std::string::npos);
        if (unreadable_paths.count(e.file) != 0 || in_unread_tables || names_unreadable(e) ||
            refused(e)) {
            continue;
        }
        // In a table, 1:1 stands for the whole file and any other place is one cell.
        const bool at_cell = e.file.ends_with(".csv") && (e.line > 1 || e.column > 1);
        if (at_cell && !cells_seen.insert({e.file, e.line, e.column}).second) continue;
        if (e.line > 0 && e.message.starts_with("cell ")) {
            const std::string id = RowId(e.file, e.line);
            if (!id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
                    return (c >= '0' && c <= '9') || c == '-';
                })) {
                refused_rows.insert({e.file, id});
            }
        }
        const int seen = ++kinds_seen[{e.file, Shape(e.message)}];
        if (seen > kSameKindShown) continue;
        out.push_back(std::move(e));
    }
    // How many of each kind were not shown, after the last one that was.
    for (const auto& seen : kinds_seen) {
        const auto& kind = seen.first;
        const int count = seen.second;
        if (count <= kSameKindShown) continue;
        auto last = std::find_if(out.rbegin(), out.rend(), [&](const ContentError& e) {
            return e.file == kind.first && Shape(e.message) == kind.second;
        });
        if (last == out.rend()) continue;
        ContentError more{
            kind.first, last->line, last->column,
            "and " + std::to_string(count - kSameKindShown) + " more of the kind: " + kind.second};
        out.insert(last.base(), std::move(more));
    }
    return out;
}

}  // namespace

std::vector<ContentError> LoadGameContent(const std::filesystem::path& dir, GameContent& content) {
    std::vector<ContentError> errors;
    DataTableManager& t = content.tables;
    const std::filesystem::path tables = dir / kTablesFolder;
    // Must keep the order of kTableFiles, because entry i receives the text of file i: index 5
    // pairs csv_Fastquest.csv with csv_Fastquest, although the members are declared in another
    // order.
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
    // One unread file skips parsing for all the tables, while the ini files below are still
    // loaded.
    if (all_read) t.Initialize(&errors);

    const IniDocument settings = ReadIni(dir, kSettingsFile, errors);
    content.settings = LoadSceneSettings(settings, errors);
    const IniDocument monsters = ReadIni(dir, kMonstersFile, errors);
    LoadMonsterTemplates(monsters, content.monsters, errors);
    const IniDocument lineups = ReadIni(dir, kLineUpsFile, errors);
    // Works on the catalogue the templates were just loaded into, so it follows them.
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
    // The checks across files hold the tables to the settings: without all of them, all
    // they could find is what is missing.
    const bool all_read = std::none_of(errors.begin(), errors.end(), [&](const ContentError& e) {
        const auto file = std::filesystem::path(e.file);
        return e.line == 0 &&
               (file == dir / kSettingsFile || file.parent_path() == dir / kTablesFolder);
    });
    if (all_read) CheckGameContent(content, errors);
    // Files named without their directory (checks across files) get it here.
    for (auto& e : errors) {
        if (e.file.find('/') == std::string::npos) e.file = (dir / e.file).string();
    }
    return WithoutFollowOns(dir, std::move(errors));
}

std::function<std::string(int)> InterfaceTexts(const GameContent* content) {
    if (content == nullptr) return {};
    return [content](int id) { return content->tables.InterfaceText(id); };
}

}  // namespace dawnforge
