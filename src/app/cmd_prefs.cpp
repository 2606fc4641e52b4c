/*
 * Lists, reads and writes preference keys from a plain list of words. RunPrefsCommand checks the
 * verb and its word count, opens the game data in the mode that verb needs, and passes it to List,
 * Get or Set. Each of these returns the process exit status, with failures going through Fail.
 */
#include <charconv>
#include <cmath>
#include <iostream>

#include "app/commands.h"
#include "app/game_data_access.h"

namespace dawnforge {

namespace {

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
    // The record is stored under a derived entry name, so rows are compared with that name, and a
    // match prints its size instead of the encrypted text.
    const std::string record_entry = PlayerPrefsPro2::EntryName(RecordVault::kRecordKey);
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

int Get(GameDataAccess& access, const std::string& key) {
    auto kind = access.store->KindOf(key);
    if (!kind) return Fail("'" + key + "' is not set (the game reads it as 0, 0.0 or \"\")");
    // KindOf only proves that the key exists; the printable value comes from the matching List
    // row.
    for (const auto& e : access.store->List()) {
        if (e.key == key) std::cout << e.value << '\n';
    }
    return 0;
}

int Set(GameDataAccess& access, const std::string& key, const std::string& type,
        const std::string& value) {
    bool ok = false;
    if (type == "int") {
        int32_t v = 0;
        auto r = std::from_chars(value.data(), value.data() + value.size(), v);
        // from_chars stops at the first character it cannot use, so the end pointer is checked
        // too: "12x" parses as 12 but is refused. "3000000000" fails through ec, being out of
        // range.
        if (r.ec != std::errc{} || r.ptr != value.data() + value.size()) {
            return Fail("'" + value + "' is not a 32-bit integer");
        }
        ok = access.store->SetInt(key, v);
    } else if (type == "float") {
        float v = 0;
        auto r = std::from_chars(value.data(), value.data() + value.size(), v);
        // from_chars accepts "inf" and "nan" as floats, hence the extra isfinite test.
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

int RunPrefsCommand(const CommandArgs& args) {
    const auto& w = args.words;
    const std::string verb = w.empty() ? "" : w[0];
    // The word counts are exact and include the verb, so `get KEY` has 2 words and `set KEY int 5`
    // has 4; a missing or surplus word gives the usage line.
    const bool list = verb == "list" && w.size() == 1;
    const bool get = verb == "get" && w.size() == 2;
    const bool set = verb == "set" && w.size() == 4;
    if (!list && !get && !set) {
        return Fail("usage: dawnforge prefs list | get KEY | set KEY int|float|string VALUE");
    }
    // Tested before the store is opened, so a mistyped type fails without a read-write open.
    if (set && w[2] != "int" && w[2] != "float" && w[2] != "string") {
        return Fail("unknown type '" + w[2] + "' (int, float or string)");
    }
    std::string error;
    auto access =
        OpenGameData(args.common, error,
                     set ? PreferenceStore::Mode::ReadWrite : PreferenceStore::Mode::ReadOnly);
    if (!access) return Fail(error);
    if (list) return List(*access);
    if (get) return Get(*access, w[1]);
    return Set(*access, w[1], w[2], w[3]);
}

}  // namespace dawnforge
