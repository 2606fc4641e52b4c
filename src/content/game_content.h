#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "content/content_error.h"
#include "content/scene_settings.h"
#include "content/tables/data_table_manager.h"
#include "content/templates/attack_templates.h"
#include "content/templates/monster_templates.h"
#include "content/templates/pickup_templates.h"

namespace dawnforge {

// The content files besides the tables, relative to the content directory.
inline constexpr const char* kSettingsFile = "settings.ini";
inline constexpr const char* kMonstersFile = "monsters.ini";
inline constexpr const char* kLineUpsFile = "lineups.ini";
inline constexpr const char* kAttacksFile = "attacks.ini";
inline constexpr const char* kPickupsFile = "pickups.ini";

// Everything the game reads from its content directory.
struct GameContent {
    explicit GameContent(LanguageSource language = {}) : tables(std::move(language)) {}
    DataTableManager tables;
    SceneSettings settings;
    MonsterCatalogue monsters;
    AttackCatalogue attacks;
    PickupCatalogue pickups;
};

// Loads every content file of `dir` into `content`. Returns every problem found by the
// readers themselves (file, line, column); empty means all of it loaded. The game starts
// only on an empty list.
std::vector<ContentError> LoadGameContent(const std::filesystem::path& dir, GameContent& content);

// The checks across files that a reader alone cannot make: every id one file names is
// present in the other, every stage of every mode has its row and its line-up, every
// draw can find its grade, texts exist in all ten languages, skill objects match their
// descriptions. Appends to `errors`. The checks live in content_checks.cpp.
void CheckGameContent(const GameContent& content, std::vector<ContentError>& errors);

// Interface text n of the current language, for the screen builders; empty when `content`
// is null or has no such text.
std::function<std::string(int)> InterfaceTexts(const GameContent* content);

// Both, for `dawnforge check-content`: load, then check what loaded.
std::vector<ContentError> CheckContentDirectory(const std::filesystem::path& dir);

}  // namespace dawnforge
