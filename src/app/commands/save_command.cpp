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
    return nlohmann::ordered_json::parse(json, nullptr, false).dump(2) + "\n";
}

std::optional<GameData> ParseRecord(const std::string& json, std::string& error) {
    // The record reader first: it refuses an absurdly long array before reading it all.
    GameData record;
    std::string why;
    if (FromJsonText(json, record, &why)) return record;
    error = why.find(" elements") != std::string::npos || nlohmann::json::accept(json)
                ? "the JSON is not a save record: " + why
                : "the input is not JSON";
    return std::nullopt;
}

int Show(const CommonOptions& common) {
    std::string error;
    auto access = OpenGameData(common, error, PreferenceStore::Mode::ReadOnly);
    if (!access) return Fail(error);
    auto loaded = access->manager->Vault().Load(/*apply=*/false);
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
    auto record = ParseRecord(ReadAll(in), error);
    if (!record) return Fail(file + ": " + error);
    auto access = OpenGameData(common, error);
    if (!access) return Fail(error);
    access->manager->gameData = std::move(*record);
    if (!access->manager->SaveData()) {
        return Fail("the record could not be stored: " +
                    RecordVault::PlainWords(access->manager->Vault().LastSaveError()));
    }
    return 0;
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
    auto file = std::make_shared<std::string>();
    import->add_option("FILE", *file, "the record, as 'save show' prints it")->required();
    return {app, [=, &common] {
                if (show->parsed()) return Show(common);
                if (decode->parsed()) return Decode();
                if (encode->parsed()) return Encode();
                return import->parsed() ? Import(common, *file) : 1;
            }};
}

}  // namespace dawnforge
