/*
 * Defines the prefs command with its list, get and set verbs, and the code each one runs.
 * AddPrefsCommand only builds the option tables and returns a callback; once parsing has filled
 * the shared words, that callback opens the store and calls List, Get or Set. The save record
 * lives in the same store, so List shows just its size, while Get and Set turn its key away.
 */
#include <charconv>
#include <cmath>
#include <iostream>
#include <memory>

#include "app/commands/commands.h"
#include "app/game_data_access.h"

namespace dawnforge {

namespace {

// Set compares these words with the TYPE argument, so they must stay identical to the ones the
// TYPE validator accepts.
const char* KindName(PreferenceStore::Kind k) {
    switch (k) {
        case PreferenceStore::Kind::Int:
            return "int";
        case PreferenceStore::Kind::Float:
            return "float";
        case PreferenceStore::Kind::String:
            return "string";
    }
    return "?";
}

int List(GameDataAccess& access) {
    // Rows carry stored entry names, and the record's differs from kRecordKey, so the name is
    // derived once here for the comparison below.
    const std::string record_entry = EncryptedPreferences::EntryName(RecordVault::kRecordKey);
    for (const auto& e : access.store->List()) {
        if (e.key == record_entry) {
            std::cout << RecordVault::kRecordKey << "\trecord\t(" << e.value.size()
                      << " characters, encrypted; see 'dawnforge save show')\n";
            continue;
        }
        std::cout << e.key << '\t' << KindName(e.kind) << '\t' << e.value << '\n';
    }
    return 0;
}

// The save record sits among the preferences under a name of its own; the save commands
// read and write it, never prefs.
std::string RecordWords() {
    return std::string("'") + RecordVault::kRecordKey +
           "' is the save record, encrypted: 'dawnforge save show' prints it, 'dawnforge save "
           "import' replaces it";
}

// The record key is refused before the lookup, so the user is pointed to the save commands rather
// than told that the key is not set.
int Get(GameDataAccess& access, const std::string& key) {
    if (key == RecordVault::kRecordKey) return Fail(RecordWords());
    auto kind = access.store->KindOf(key);
    if (!kind) return Fail("'" + key + "' is not set (the game reads it as 0, 0.0 or \"\")");
    // The store is asked twice: KindOf tells an unset key from one holding an empty string, then
    // List supplies the value as text.
    for (const auto& e : access.store->List()) {
        if (e.key == key) std::cout << e.value << '\n';
    }
    return 0;
}

// Refusals come before any write: first the record key, then a type that differs from the stored
// one, then text that does not parse. With a key stored as int, `set KEY float 1.5` fails and the
// old value stays. A new key takes whichever type is given.
int Set(GameDataAccess& access, const std::string& key, const std::string& type,
        const std::string& value) {
    if (key == RecordVault::kRecordKey) return Fail(RecordWords());
    // A key the game already reads as one type keeps it: the game would read a value of
    // another type as 0, 0.0 or "".
    if (auto kind = access.store->KindOf(key); kind && KindName(*kind) != type) {
        return Fail("'" + key + "' is " + (*kind == PreferenceStore::Kind::Int ? "an " : "a ") +
                    KindName(*kind) + " key; set it as " + KindName(*kind) + ", not " + type);
    }
    bool ok = false;
    if (type == "int") {
        int32_t v = 0;
        auto r = std::from_chars(value.data(), value.data() + value.size(), v);
        // The whole text must be consumed: "7 " and "7.5" both parse as 7 but leave characters
        // over, and an empty value fails through ec.
        if (r.ec != std::errc{} || r.ptr != value.data() + value.size()) {
            return Fail("'" + value + "' is not a 32-bit integer");
        }
        ok = access.store->SetInt(key, v);
    } else if (type == "float") {
        float v = 0;
        auto r = std::from_chars(value.data(), value.data() + value.size(), v);
        // "inf" and "nan" parse without error, so finiteness is tested separately; "1e999" is
        // already refused through ec as out of range.
        if (r.ec != std::errc{} || r.ptr != value.data() + value.size() || !std::isfinite(v)) {
            return Fail("'" + value + "' is not a finite number");
        }
        ok = access.store->SetFloat(key, v);
    } else if (type == "string") {
        ok = access.store->SetString(key, value);
    } else {
        return Fail("unknown type '" + type + "' (int, float or string)");
    }
    if (!ok) return Fail("the store could not be written: " + access.store->LastError());
    return 0;
}

}  // namespace

Command AddPrefsCommand(CLI::App& root, CommonOptions& common) {
    CLI::App* app = AddCommandApp(root, "prefs", "the plain preference keys", common);
    // Exactly one verb is required, so bare `dawnforge prefs` is a parse error and the callback
    // can treat "neither list nor get" as set.
    app->require_subcommand(1);
    CLI::App* list = AddCommandApp(*app, "list", "every key with its type and value", common);
    CLI::App* get = AddCommandApp(*app, "get", "the value of KEY", common);
    CLI::App* set = AddCommandApp(*app, "set", "store VALUE under KEY as TYPE", common);
    struct Words {
        std::string key, type, value;
    };
    // The options keep references to these strings and write to them during parsing, after this
    // function has returned. The callback's copy of the shared pointer keeps them alive until
    // then. Both verbs can bind the same key because only one of them is parsed.
    auto w = std::make_shared<Words>();
    get->add_option("KEY", w->key, "the preference key")->required();
    set->add_option("KEY", w->key, "the preference key")->required();
    set->add_option("TYPE", w->type, "the type the game reads the key as")
        ->required()
        ->check(CLI::Validator(
            [](std::string& type) -> std::string {
                // For a CLI11 validator an empty string means the value is accepted; other text
                // becomes the error message.
                if (type == "int" || type == "float" || type == "string") return {};
                return "must be int, float or string, not '" + type + "'";
            },
            "int, float or string", "range"));
    set->add_option("VALUE", w->value, "the value, written as the type reads")->required();
    // The app pointers and the words are captured by value, but common by reference, so the
    // caller's CommonOptions must outlive the returned Command. parsed() is meaningful only after
    // root has parsed, which is why the open mode is chosen in here.
    return {app, [=, &common] {
                std::string error;
                auto access = OpenGameData(common, error,
                                           set->parsed() ? PreferenceStore::Mode::ReadWrite
                                                         : PreferenceStore::Mode::ReadOnly);
                if (!access) return Fail(error);
                if (list->parsed()) return List(*access);
                if (get->parsed()) return Get(*access, w->key);
                return Set(*access, w->key, w->type, w->value);
            }};
}

}  // namespace dawnforge
