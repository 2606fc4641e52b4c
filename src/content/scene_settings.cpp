/*
 * Fills a SceneSettings from a parsed ini document in which each known section must appear exactly
 * once. LoadSceneSettings looks a section up in the kSections table, calls the reader function
 * stored there and marks the section as seen; whatever is still unmarked at the end is reported as
 * missing. Sections may come in any order, since each reader depends only on its own keys.
 * Problems go to the error list, and the settings are returned either way.
 */
#include "content/scene_settings.h"

#include <algorithm>
#include <iterator>

namespace dawnforge {

namespace {

// The position of a key is its index in Languages, so reordering this list changes which language
// each flag stands for.
constexpr const char* kLanguageKeys[] = {"EN", "KR", "JP", "CN", "CN2",
                                         "FR", "SP", "GE", "PO", "RU"};

void ReadRules(IniReader& r, SceneSettings& s) {
    s.MaxStage = r.Int("MaxStage", 1, 10000);
    s.MaxStage_M1 = r.Int("MaxStage_M1", 1, 1000);
    s.MaxStage_M2 = r.Int("MaxStage_M2", 1, 1000);
    s.MaxWeaponNumber = r.Int("MaxWeaponNumber", 1, 999);
    s.MaxArtifactNumber = r.Int("MaxArtifactNumber", 1, 999);
    s.MaxArmorUpgradeNumber = r.Int("MaxArmorUpgradeNumber", 1, 1000);
}

void ReadHeroes(IniReader& r, SceneSettings& s) {
    auto prices = r.Ints("Char_Price", 9, 0, 1000000);
    // std::copy does not check the target's size. The count of 9 passed to the reader and the size
    // of Char_Price have to change together; the same goes for HeroName below and for BUYGOLD with
    // its 4.
    std::copy(prices.begin(), prices.end(), s.Char_Price.begin());
    auto names = r.Texts("HeroName", 9);
    std::copy(names.begin(), names.end(), s.HeroName.begin());
}

void ReadShops(IniReader& r, SceneSettings& s) {
    s.Price_Gold = r.Int("Price_Gold", 1, 100000000);
    s.Price_Gem = r.Int("Price_Gem", 1, 1000000);
    s.Price_Gem_10X = r.Int("Price_Gem_10X", 1, 10000000);
    auto gold = r.Ints("BUYGOLD", 4, 1, 1000000000);
    std::copy(gold.begin(), gold.end(), s.BUYGOLD.begin());
    s.MaxUpgradeLv_Potion = r.Int("MaxUpgradeLv_Potion", 1, 1000);
    s.NeedGem = r.Int("NeedGem", 0, 1000000);
}

void ReadMine(IniReader& r, SceneSettings& s) {
    s.MineUpgradeMaxLv = r.Int("MineUpgradeMaxLv", 1, 29);
}

void ReadMap(IniReader& r, SceneSettings& s) {
    s.PotPersent = r.Int("PotPersent", 0, 100);
    s.LentonPersent = r.Int("LentonPersent", 0, 100);
    s.TileSetCount = r.Int("TileSetCount", 1, 100);
    s.BackgroundCount = r.Int("BackgroundCount", 1, 100);
    s.TipTextNumber = r.Int("TipTextNumber", 2, 10000);
}

void ReadQuests(IniReader& r, SceneSettings& s) {
    s.MAX_Quest_Daily = r.Int("MAX_Quest_Daily", 1, 100);
    s.MAX_Quest_GIFT = r.Int("MAX_Quest_GIFT", 1, 100);
    s.MAX_INDEX_QUEST = r.Int("MAX_INDEX_QUEST", 1, 99);
}

void ReadClock(IniReader& r, SceneSettings& s) {
    s.Save_Term = r.Float("Save_Term", 1.0f, 3600.0f);
    s.OFFLINE_REWARD = r.Bool("OFFLINE_REWARD");
}

void ReadBoot(IniReader& r, SceneSettings& s) {
    s.ThisScene = r.Text("ThisScene");
    s.TransTime = r.Float("TransTime", 0.01f, 60.0f);
    s.WaitTime = r.Float("WaitTime", 0.0f, 60.0f);
    s.Time_Next = r.Float("Time_Next", 0.0f, 60.0f);
    s.FrameRate = r.Int("FrameRate", 1, 240);
    s.TestMode = r.Bool("TestMode");
    s.String_Name = r.Text("String_Name");
}

void ReadTables(IniReader& r, SceneSettings& s) {
    // The bound must match the length of kLanguageKeys; with i = 1 the key KR sets Languages[1].
    for (int i = 0; i < 10; ++i) s.Languages[i] = r.Bool(kLanguageKeys[i]);
}

// Every section the file must have once, with the reader of its keys.
struct SectionKind {
    const char* name;
    // All readers share this signature, so the loader can call any of them without knowing which
    // section it has.
    void (*read)(IniReader&, SceneSettings&);
};
// The index in this table is also the index in the loader's seen flags. A new section needs a
// reader and a row here; the count, the duplicate check and the missing check then follow.
constexpr SectionKind kSections[] = {
    {"rules", ReadRules}, {"heroes", ReadHeroes}, {"shops", ReadShops},
    {"mine", ReadMine},   {"map", ReadMap},       {"quests", ReadQuests},
    {"clock", ReadClock}, {"boot", ReadBoot},     {"tables", ReadTables},
};
constexpr int kSectionCount = static_cast<int>(std::size(kSections));

// Returns the table index, or -1 if the kind is not listed or the section carries a name: [rules]
// gives 0, while [rules x] gives -1 and is reported as unknown.
int SectionIndex(const IniSection& section) {
    int which = -1;
    for (int i = 0; i < kSectionCount; ++i) {
        if (section.kind == kSections[i].name && section.name.empty()) which = i;
    }
    return which;
}

}  // namespace

SceneSettings LoadSceneSettings(const IniDocument& doc, std::vector<ContentError>& errors) {
    SceneSettings s;
    // The empty braces set all flags to false, which the check for missing sections relies on.
    bool seen[kSectionCount] = {};
    for (const auto& section : doc.sections) {
        IniReader r(doc, section, errors);
        const int which = SectionIndex(section);
        if (which < 0) {
            errors.push_back({doc.file, section.line, 1,
                              "unknown section [" + section.kind +
                                  (section.name.empty() ? "" : " " + section.name) + "]"});
            continue;
        }
        // The first section wins. A repeat is skipped before its reader runs, so it cannot
        // overwrite settings already read.
        if (seen[which]) {
            errors.push_back({doc.file, section.line, 1, "[" + section.kind + "] appears twice"});
            continue;
        }
        // Marked before reading, so a section with bad keys still counts as present and is not
        // reported as missing too.
        seen[which] = true;
        kSections[which].read(r, s);
        r.Finish();
    }
    // Runs after the whole document, and reports missing sections in table order with the start of
    // the file as their position.
    for (int i = 0; i < kSectionCount; ++i) {
        if (!seen[i]) {
            errors.push_back(
                {doc.file, 1, 1, std::string("section [") + kSections[i].name + "] is missing"});
        }
    }
    return s;
}

}  // namespace dawnforge
