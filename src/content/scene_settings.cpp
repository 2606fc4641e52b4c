#include "content/scene_settings.h"

#include <iterator>

namespace dawnforge {

namespace {

constexpr const char* kLanguageKeys[] = {"EN", "KR", "JP", "CN", "CN2",
                                         "FR", "SP", "GE", "PO", "RU"};

}  // namespace

SceneSettings LoadSceneSettings(const IniDocument& doc, std::vector<ContentError>& errors) {
    SceneSettings s;
    static constexpr const char* kSections[] = {"rules",  "heroes", "shops", "mine",  "map",
                                                "quests", "clock",  "boot",  "tables"};
    constexpr int kCount = static_cast<int>(std::size(kSections));
    bool seen[kCount] = {};
    for (const auto& section : doc.sections) {
        IniReader r(doc, section, errors);
        int which = -1;
        for (int i = 0; i < kCount; ++i) {
            if (section.kind == kSections[i] && section.name.empty()) which = i;
        }
        if (which >= 0 && seen[which]) {
            errors.push_back({doc.file, section.line, 1, "[" + section.kind + "] appears twice"});
            continue;
        }
        if (which >= 0) seen[which] = true;
        switch (which) {
            case 0:
                s.MaxStage = r.Int("MaxStage", 1, 10000);
                s.MaxStage_M1 = r.Int("MaxStage_M1", 1, 1000);
                s.MaxStage_M2 = r.Int("MaxStage_M2", 1, 1000);
                s.MaxWeaponNumber = r.Int("MaxWeaponNumber", 1, 999);
                s.MaxArtifactNumber = r.Int("MaxArtifactNumber", 1, 999);
                s.MaxArmorUpgradeNumber = r.Int("MaxArmorUpgradeNumber", 1, 1000);
                break;
            case 1: {
                auto prices = r.Ints("Char_Price", 9, 0, 1000000);
                std::copy(prices.begin(), prices.end(), s.Char_Price.begin());
                auto names = r.Texts("HeroName", 9);
                std::copy(names.begin(), names.end(), s.HeroName.begin());
                break;
            }
            case 2: {
                s.Price_Gold = r.Int("Price_Gold", 1, 100000000);
                s.Price_Gem = r.Int("Price_Gem", 1, 1000000);
                s.Price_Gem_10X = r.Int("Price_Gem_10X", 1, 10000000);
                auto gold = r.Ints("BUYGOLD", 4, 1, 1000000000);
                std::copy(gold.begin(), gold.end(), s.BUYGOLD.begin());
                s.MaxUpgradeLv_Potion = r.Int("MaxUpgradeLv_Potion", 1, 1000);
                s.NeedGem = r.Int("NeedGem", 0, 1000000);
                break;
            }
            case 3:
                s.MineUpgradeMaxLv = r.Int("MineUpgradeMaxLv", 1, 29);
                break;
            case 4:
                s.PotPersent = r.Int("PotPersent", 0, 100);
                s.LentonPersent = r.Int("LentonPersent", 0, 100);
                s.TileSetCount = r.Int("TileSetCount", 1, 100);
                s.BackgroundCount = r.Int("BackgroundCount", 1, 100);
                s.TipTextNumber = r.Int("TipTextNumber", 2, 10000);
                break;
            case 5:
                s.MAX_Quest_Daily = r.Int("MAX_Quest_Daily", 1, 100);
                s.MAX_Quest_GIFT = r.Int("MAX_Quest_GIFT", 1, 100);
                s.MAX_INDEX_QUEST = r.Int("MAX_INDEX_QUEST", 1, 99);
                break;
            case 6:
                s.Save_Term = r.Float("Save_Term", 1.0f, 3600.0f);
                s.OFFLINE_REWARD = r.Bool("OFFLINE_REWARD");
                break;
            case 7:
                s.ThisScene = r.Text("ThisScene");
                s.TransTime = r.Float("TransTime", 0.01f, 60.0f);
                s.WaitTime = r.Float("WaitTime", 0.0f, 60.0f);
                s.Time_Next = r.Float("Time_Next", 0.0f, 60.0f);
                s.FrameRate = r.Int("FrameRate", 1, 240);
                s.TestMode = r.Bool("TestMode");
                s.String_Name = r.Text("String_Name");
                break;
            case 8:
                for (int i = 0; i < 10; ++i) s.Languages[i] = r.Bool(kLanguageKeys[i]);
                break;
            default:
                errors.push_back({doc.file, section.line, 1,
                                  "unknown section [" + section.kind +
                                      (section.name.empty() ? "" : " " + section.name) + "]"});
                continue;
        }
        r.Finish();
    }
    for (int i = 0; i < kCount; ++i) {
        if (!seen[i]) {
            errors.push_back(
                {doc.file, 1, 1, std::string("section [") + kSections[i] + "] is missing"});
        }
    }
    return s;
}

}  // namespace dawnforge
