#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/content_error.h"
#include "content/ini_document.h"

namespace dawnforge {

// The values a designer would have set on the scenes' components, read from
// content/settings.ini. Names are those of the components' fields.
struct SceneSettings {
    // Rules (GameRules).
    int MaxStage = 0;
    int MaxStage_M1 = 30;
    int MaxStage_M2 = 33;
    int MaxWeaponNumber = 0;
    int MaxArtifactNumber = 0;
    int MaxArmorUpgradeNumber = 0;
    // Heroes (CharacterScreen): gem price and name per hero 0 to 8.
    std::array<int, 9> Char_Price{};
    std::array<std::string, 9> HeroName{};
    // Weapon draws (WeaponDrawPage).
    int Price_Gold = 0;
    int Price_Gem = 0;
    int Price_Gem_10X = 0;
    // Shops.
    std::array<int, 4> BUYGOLD{};  // gold amounts of the four gem-for-gold offers
    int MaxUpgradeLv_Potion = 0;   // PotionShop
    int NeedGem = 0;               // price of the gem-priced shop buttons
    // Mine (MineUpgradePanel); speed levels of 30 or more would make the interval zero.
    int MineUpgradeMaxLv = 0;
    // Map (StageMapBuilder).
    int PotPersent = 0;
    int LentonPersent = 0;
    int TileSetCount = 0;     // floor tile sets, indexed 0 .. count - 1
    int BackgroundCount = 0;  // background panels, indexed 0 .. count - 1
    // Messages (TipText): tips are language texts 1 .. TipTextNumber - 1.
    int TipTextNumber = 0;
    // Quests (QuestPanel, FastQuestBar).
    int MAX_Quest_Daily = 8;
    int MAX_Quest_GIFT = 3;
    int MAX_INDEX_QUEST = 99;
    // Clock (OfferClock, NetworkClock).
    float Save_Term = 25.0f;
    bool OFFLINE_REWARD = false;
    // Start-up and scene flow.
    std::string ThisScene;
    float TransTime = 2.5f;  // fade time of the general fades
    float WaitTime = 1.0f;   // pause before a general fade starts
    float Time_Next = 1.5f;  // seconds a loading screen is shown
    int FrameRate = 60;
    bool TestMode = false;
    // Cloud save slot (CloudSaveService).
    std::string String_Name = "My_Saved_Game";
    // Text languages shipped (DataTableManager).
    std::array<bool, 10> Languages{true, true, true, true, true, true, true, true, true, true};
};

// Reads settings.ini. Every key must be present and in range; problems go to `errors`.
SceneSettings LoadSceneSettings(const IniDocument& doc, std::vector<ContentError>& errors);

}  // namespace dawnforge
