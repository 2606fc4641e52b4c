#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "content/content_error.h"
#include "content/ini_document.h"

namespace dawnforge {

// A coin-like pickup that flies to the collection box (CoinPickup).
struct CoinTemplate {
    std::string name;
    int Type_This = 0;  // 0 gold, 1 gem, 2 purple coin
    int GoldNum = 1;    // value carried unless a drop sets it
    std::string look;
    int line = 0;
};

// A breakable pot (BreakablePot); a full pot breaks into its damaged NextPot, the last stage
// of the chain (DestoryThis) just disappears.
struct PotTemplate {
    std::string name;
    int GetGold = 0;        // gold coins inside
    int GemPersent = 0;     // chance of a gem, percent
    int ScrollPersent = 0;  // chance of a scroll, percent
    int Grade = 0;          // scroll kind 0 to 3
    std::string NextPot;
    bool DestoryThis = false;
    std::string look;
    int line = 0;
    int next_line = 0, next_column = 0;  // where NextPot is written
};

struct PickupCatalogue {
    // ItemOb: 0 gold coin, 1 potion, 2 gem, 3 purple coin (the potion has no coin values).
    std::array<CoinTemplate, 4> ItemOb{};
    std::array<std::string, 4> ScrollOb{};  // looks of the scroll pickups by kind 0 to 3
    std::array<std::string, 7> CharmOb{};   // looks of the charm pickup by grade 1 to 6
    std::map<std::string, PotTemplate> pots;
    std::array<std::string, 5> PotOb{};     // first pot of each level band
    std::array<std::string, 5> LentonOb{};  // lantern looks of each level band
    int line_bands = 0;
};

PickupCatalogue LoadPickups(const IniDocument& doc, std::vector<ContentError>& errors);

}  // namespace dawnforge
