/*
 * Shows, converts and replaces the stored save record. AddSaveCommand registers the subcommands
 * and returns one callback that runs the function of the one that was parsed. Show and Backups
 * open the store read-only, while Import and Restore take a record from a file or a kept copy and
 * end in Replace, which does the saving. Decode and Encode work from stdin to stdout on detached
 * preferences. Import and Encode read their JSON through ParseRecord; Decode prints the decrypted
 * JSON without reading it as a record.
 */
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/commands/commands.h"
#include "app/game_data_access.h"
#include "platform/crypto/crypto.h"

namespace dawnforge {

namespace {

std::string ReadAll(std::istream& in) {
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Pretty JSON with the member order of the text kept.
std::string Pretty(const std::string& json) {
    // With exceptions off, text that is not JSON gives a discarded value and no error, so callers
    // pass only text known to parse: Decode tests it with accept first, Show passes what
    // ToJsonText made.
    return nlohmann::ordered_json::parse(json, nullptr, false).dump(2) + "\n";
}

std::optional<GameData> ParseRecord(const std::string& json, std::string& error) {
    // The record reader first: it refuses an absurdly long array or text before reading it
    // all.
    GameData record;
    std::string why;
    if (FromImportedJsonText(json, record, &why)) return record;
    // A message that starts with "the member '" settles the matter, so || skips accept and its
    // scan of the whole text. This depends on the wording FromImportedJsonText uses.
    error = why.find("the member '") == 0 || nlohmann::json::accept(json)
                ? "the JSON is not a save record: " + why
                : "the input is not JSON";
    return std::nullopt;
}

// "stage 12, 13089 gold, 5 h 03 min played": what a player tells one game from another by.
std::string Summary(const GameData& record) {
    // 18180 seconds are 303 minutes, printed as 5 h 03 min. A negative time counts as 0, and so
    // does NaN, because std::max returns its first argument when the comparison is false.
    const auto minutes = static_cast<long long>(std::max(0.0, record.Infor_Total_Playtime) / 60);
    char played[48];
    std::snprintf(played, sizeof played, "%lld h %02lld min played", minutes / 60, minutes % 60);
    return "stage " + std::to_string(record.ClearStage) + ", " + std::to_string(record.gold) +
           " gold, " + played;
}

std::string LocalTime(int64_t unix_seconds) {
    // Zero and negative times count as unknown. The text is padded to the 19 characters of the
    // date format below, which keeps the columns of Backups in line.
    if (unix_seconds <= 0) return "(time unknown)     ";
    const std::time_t t = static_cast<std::time_t>(unix_seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}

// Stores `record` as the game and says what it replaced and where that is kept.
int Replace(GameDataAccess& access, GameData record, const std::string& stored_what) {
    RecordVault& vault = access.manager->Vault();
    // Read before SaveData, because afterwards the store holds the new record and the old one
    // could no longer be described.
    const auto before = vault.Load(/*apply=*/false);
    access.manager->gameData = std::move(record);
    if (!access.manager->SaveData()) {
        return Fail("the record could not be stored: " +
                    RecordVault::PlainWords(vault.LastSaveError()));
    }
    std::cout << "stored " << stored_what << ": " << Summary(access.manager->gameData) << '\n';
    if (!before.record) return 0;
    const auto copies = vault.KeptCopies();
    for (size_t i = 0; i < copies.size(); ++i) {
        auto kept = vault.Decode(copies[i].text, nullptr);
        // Copies that do not decode are passed over, and so is one equal to the new game: when old
        // and new are the same record, no backup is named. i + 1 is the number Backups prints and
        // Restore takes.
        if (!kept || !(*kept == *before.record) || *kept == access.manager->gameData) continue;
        const std::string n = std::to_string(i + 1);
        std::cout << "it replaced the game at " << Summary(*before.record)
                  << ", which is kept as backup " << n << " (" << copies[i].name
                  << "): 'dawnforge save restore " << n << "' brings it back\n";
        return 0;
    }
    std::cout << "it replaced the game at " << Summary(*before.record)
              << ", which is the same record\n";
    return 0;
}

int Show(const CommonOptions& common) {
    std::string error;
    auto access = OpenGameData(common, error, PreferenceStore::Mode::ReadOnly);
    if (!access) return Fail(error);
    auto loaded = access->manager->Vault().Load(/*apply=*/false);
    // recovered is tested before the missing record below, or an unreadable record without a
    // usable backup would be reported as no record yet. The note goes to stderr, so stdout holds
    // only the JSON.
    if (loaded.recovered) {
        if (loaded.record) {
            std::cerr << "dawnforge: the stored record cannot be read"
                      << (loaded.refused_because.empty() ? "" : " (" + loaded.refused_because + ")")
                      << "; the game would restore backup " << loaded.backup_used
                      << " (the newest readable one, from " << loaded.source << "), shown here\n";
        } else {
            return Fail(
                "the stored record cannot be read and no backup can; "
                "the game would start a new game");
        }
    }
    if (!loaded.record) return Fail("there is no save record in this data directory yet");
    std::cout << Pretty(ToJsonText(*loaded.record));
    return 0;
}

int Decode() {
    std::string error;
    std::unique_ptr<PreferenceStore> holder;
    auto prefs = OpenDetachedPrefs(holder, error);
    if (!prefs) return Fail(error);
    const std::string text = ReadAll(std::cin);
    // The tests go from the outer layer to the inner one, so the message names the step that
    // failed. The Base64 result is only tested; Decrypt gets the original text.
    if (!crypto::Base64Decode(text)) return Fail("the input is not Base64 text");
    auto json = prefs->Decrypt(text);
    if (!json) return Fail("the text does not decrypt with this store passphrase");
    if (!nlohmann::json::accept(*json)) return Fail("the decrypted text is not JSON");
    std::cout << Pretty(*json);
    return 0;
}

int Encode() {
    std::string error;
    std::unique_ptr<PreferenceStore> holder;
    auto prefs = OpenDetachedPrefs(holder, error);
    if (!prefs) return Fail(error);
    auto record = ParseRecord(ReadAll(std::cin), error);
    if (!record) return Fail(error);
    std::cout << prefs->StoredTextOf(RecordVault::kRecordKey, *record) << '\n';
    return 0;
}

int Import(const CommonOptions& common, const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail("cannot read " + file);
    std::string error;
    // The file is parsed before the store is opened, so bad input ends the command without
    // touching the game.
    auto record = ParseRecord(ReadAll(in), error);
    if (!record) return Fail(file + ": " + error);
    auto access = OpenGameData(common, error);
    if (!access) return Fail(error);
    return Replace(*access, std::move(*record), "the record in " + file);
}

int Backups(const CommonOptions& common) {
    std::string error;
    auto access = OpenGameData(common, error, PreferenceStore::Mode::ReadOnly);
    if (!access) return Fail(error);
    RecordVault& vault = access->manager->Vault();
    const auto copies = vault.KeptCopies();
    if (copies.empty()) return Fail("there are no backups in this data directory yet");
    const auto current = vault.Load(/*apply=*/false);
    bool current_seen = false;  // older copies of the same record are not the current one
    for (size_t i = 0; i < copies.size(); ++i) {
        std::string why;
        const auto record = vault.Decode(copies[i].text, &why);
        // With copies 1 and 3 both equal to the current game, only 1 gets the note. An unreadable
        // copy still takes a line and a number, so the numbers stay those Restore expects.
        const bool is_current =
            !current_seen && record && current.record && *record == *current.record;
        current_seen = current_seen || is_current;
        std::cout << i + 1 << "  " << LocalTime(copies[i].saved_at_unix) << "  "
                  << (record ? Summary(*record) : "cannot be read: " + why)
                  << (is_current ? "  (the current game)" : "") << '\n';
    }
    return 0;
}

int Restore(const CommonOptions& common, int number) {
    std::string error;
    auto access = OpenGameData(common, error);
    if (!access) return Fail(error);
    RecordVault& vault = access->manager->Vault();
    const auto copies = vault.KeptCopies();
    // The lower test is needed: 0 would pass the size test and index copies[-1]. The option check
    // only allows 1 to 1000, so the real count is tested here.
    if (number < 1 || static_cast<size_t>(number) > copies.size()) {
        return Fail("there is no backup " + std::to_string(number) + " (there are " +
                    std::to_string(copies.size()) + "; see 'dawnforge save backups')");
    }
    std::string why;
    auto record = vault.Decode(copies[number - 1].text, &why);
    if (!record) return Fail("backup " + std::to_string(number) + " cannot be read: " + why);
    return Replace(*access, std::move(*record), "backup " + std::to_string(number));
}

}  // namespace

Command AddSaveCommand(CLI::App& root, CommonOptions& common) {
    CLI::App* app = AddCommandApp(root, "save", "the save record as JSON, and back", common);
    app->require_subcommand(1);
    CLI::App* show =
        AddCommandApp(*app, "show", "print the record the game would load, as JSON", common);
    CLI::App* decode = AddCommandApp(
        *app, "decode", "decrypt a stored record text (stdin) and print its JSON", common);
    CLI::App* encode = AddCommandApp(
        *app, "encode", "read a record's JSON (stdin) and print its stored text", common);
    CLI::App* import =
        AddCommandApp(*app, "import", "store the record in FILE (JSON) as the save", common);
    CLI::App* backups =
        AddCommandApp(*app, "backups", "list the kept copies of the record, newest first", common);
    CLI::App* restore = AddCommandApp(
        *app, "restore", "store backup N (as 'save backups' numbers them) as the save", common);
    // Shared because CLI11 fills both values during parsing, after this function has returned; the
    // copies in the callback keep them alive.
    auto file = std::make_shared<std::string>();
    auto number = std::make_shared<int>(0);
    import->add_option("FILE", *file, "the record, as 'save show' prints it")->required();
    restore->add_option("N", *number, "the backup's number")
        ->required()
        ->check(WholeNumber(1, 1000));
    return {app, [=, &common] {
                if (show->parsed()) return Show(common);
                if (decode->parsed()) return Decode();
                if (encode->parsed()) return Encode();
                if (backups->parsed()) return Backups(common);
                if (restore->parsed()) return Restore(common, *number);
                return import->parsed() ? Import(common, *file) : 1;
            }};
}

}  // namespace dawnforge
