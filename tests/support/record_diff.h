#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/game_data.h"

namespace dawnforge::test {

// Every value of a record under its own name: "gold", "Sword_Plus[3]", "EQUIPED.PLUS".
inline std::map<std::string, std::string> Flatten(const GameData& record) {
    std::map<std::string, std::string> out;
    auto text = [](const auto& x) {
        std::ostringstream s;
        s << x;
        return s.str();
    };
    ForEachField(record, [&](std::string_view name, const auto& field) {
        using T = std::decay_t<decltype(field)>;
        const std::string key(name);
        if constexpr (std::is_same_v<T, ItemEntry>) {
            out[key + ".INDEX"] = text(field.INDEX);
            out[key + ".PLUS"] = text(field.PLUS);
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            out[key] = field ? "\"" + *field + "\"" : "null";
        } else if constexpr (requires { field.size(); }) {
            for (size_t i = 0; i < field.size(); ++i) {
                out[key + "[" + std::to_string(i) + "]"] = text(field[i]);
            }
        } else {
            out[key] = text(field);
        }
    });
    return out;
}

// The values that differ between two records, as "name: before -> after" ("-" where one
// record has no such element).
inline std::vector<std::string> Changes(const GameData& before, const GameData& after) {
    const auto a = Flatten(before);
    const auto b = Flatten(after);
    std::vector<std::string> out;
    for (const auto& [key, value] : a) {
        auto it = b.find(key);
        if (it == b.end() || it->second != value) {
            out.push_back(key + ": " + value + " -> " + (it == b.end() ? "-" : it->second));
        }
    }
    for (const auto& [key, value] : b) {
        if (!a.contains(key)) out.push_back(key + ": - -> " + value);
    }
    return out;
}

// Whether a changed value's key is one an action may change. A pattern is a field's name
// (any element of it), "name[i]" (that element) or "name[i-j]" (those elements).
inline bool Allowed(const std::string& key, const std::vector<std::string>& patterns) {
    const std::string field = key.substr(0, key.find_first_of("[."));
    for (const std::string& p : patterns) {
        if (p == key || p == field) return true;
        const auto open = p.find('[');
        const auto dash = p.find('-');
        if (open == std::string::npos || dash == std::string::npos || p.substr(0, open) != field ||
            key.size() <= field.size() || key[field.size()] != '[') {
            continue;
        }
        const int lo = std::stoi(p.substr(open + 1));
        const int hi = std::stoi(p.substr(dash + 1));
        const int i = std::stoi(key.substr(field.size() + 1));
        if (i >= lo && i <= hi) return true;
    }
    return false;
}

// Checks that going from `before` to `after` changed only what `may` allows, and changed
// each of `must` (names or "name[i]" keys) at least once.
inline void ExpectOnlyChanged(const GameData& before, const GameData& after,
                              const std::vector<std::string>& may,
                              const std::vector<std::string>& must) {
    const std::vector<std::string> changes = Changes(before, after);
    for (const std::string& c : changes) {
        const std::string key = c.substr(0, c.find(':'));
        EXPECT_TRUE(Allowed(key, may)) << "changed what it must leave alone: " << c;
    }
    for (const std::string& m : must) {
        bool seen = false;
        for (const std::string& c : changes) seen |= Allowed(c.substr(0, c.find(':')), {m});
        EXPECT_TRUE(seen) << "did not change " << m;
    }
}

}  // namespace dawnforge::test
