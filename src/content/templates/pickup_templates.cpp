/*
 * Builds the pickup catalogue from an ini document in two passes. The first reads each section as
 * it comes, filling fixed arrays for coins, scrolls, charms and level bands and a map of pots by
 * name. The second checks the links between pots, which has to wait because a pot may name a
 * successor defined further down. Errors are collected rather than stopping the load, so the
 * returned catalogue may be partly filled.
 */
#include "content/templates/pickup_templates.h"

#include <set>
#include <tuple>

namespace dawnforge {

namespace {

void ReadItems(IniReader& r, const IniSection& section, PickupCatalogue& c) {
    static constexpr const char* kCoins[] = {"gold", "potion", "gem", "purple"};
    // Runs parallel to kCoins. The potion's -1 also switches off the GoldNum read below, so its
    // GoldNum keeps the default of 1.
    static constexpr int kTypes[] = {0, -1, 1, 2};
    for (int i = 0; i < 4; ++i) {
        CoinTemplate& t = c.ItemOb[i];
        t.name = kCoins[i];
        t.Type_This = kTypes[i];
        t.line = section.line;
        t.look = r.Text(std::string(kCoins[i]) + "_look");
        if (kTypes[i] >= 0) t.GoldNum = r.Int(std::string(kCoins[i]) + "_GoldNum", 1, 100000);
    }
    auto scrolls = r.Words("ScrollOb", 4);
    for (size_t i = 0; i < 4 && i < scrolls.size(); ++i) c.ScrollOb[i] = scrolls[i];
    if (scrolls.size() > 4) r.Error("ScrollOb", "needs exactly 4 looks");
    auto charms = r.Words("CharmOb", 6);
    // Shifted by one so that a grade indexes the array directly: the first look lands at 1, the
    // sixth at 6, and entry 0 stays empty.
    for (size_t i = 0; i < 6 && i < charms.size(); ++i) c.CharmOb[i + 1] = charms[i];
    if (charms.size() > 6) r.Error("CharmOb", "needs exactly 6 looks (grades 1 to 6)");
}

void ReadBands(IniReader& r, const IniSection& section, PickupCatalogue& c) {
    // Kept because undefined pot names in PotOb are found only after all sections are read, when
    // this section is no longer at hand.
    c.line_bands = section.line;
    auto pots = r.Words("PotOb", 5);
    auto lanterns = r.Words("LentonOb", 5);
    if (pots.size() != 5) r.Error("PotOb", "needs exactly 5 pots (level bands 0 to 4)");
    if (lanterns.size() != 5) r.Error("LentonOb", "needs exactly 5 lanterns");
    // Bounded by both sizes: a short list leaves the remaining bands empty, and surplus names are
    // dropped after the error above.
    for (size_t i = 0; i < 5 && i < pots.size(); ++i) c.PotOb[i] = pots[i];
    for (size_t i = 0; i < 5 && i < lanterns.size(); ++i) c.LentonOb[i] = lanterns[i];
}

PotTemplate ReadPot(IniReader& r, const IniSection& section) {
    PotTemplate p;
    p.name = section.name;
    p.line = section.line;
    p.GetGold = r.Int("GetGold", 0, 100);
    p.GemPersent = r.Int("GemPersent", 0, 100);
    p.ScrollPersent = r.Int("ScrollPersent", 0, 100);
    p.Grade = r.Int("Grade", 0, 3);
    p.DestoryThis = r.Bool("DestoryThis");
    p.NextPot = r.Text("NextPot", std::string());
    // The position is stored with the pot so that CheckPotChains can point at the NextPot entry
    // itself.
    std::tie(p.next_line, p.next_column) = r.Where("NextPot");
    p.look = r.Text("look");
    // Together with the next test this demands exactly one way on: either the pot is destroyed or
    // it names a successor.
    if (p.DestoryThis && !p.NextPot.empty()) {
        r.Error("NextPot", "a pot that is destroyed has no next pot");
    }
    if (!p.DestoryThis && p.NextPot.empty())
        r.Error("DestoryThis", "false, but NextPot is not set");
    return p;
}

// Every pot chain must end: follow NextPot and stop at a pot that is destroyed.
void CheckPotChains(const IniDocument& doc, const PickupCatalogue& c,
                    std::vector<ContentError>& errors) {
    for (const auto& [name, pot] : c.pots) {
        // Starts with the pot itself, so a pot that names itself is caught on the first step.
        std::set<std::string> visited{name};
        const PotTemplate* p = &pot;
        while (!p->DestoryThis) {
            auto next = c.pots.find(p->NextPot);
            if (next == c.pots.end()) {
                errors.push_back(
                    {doc.file, p->next_line, p->next_column,
                     "pot '" + p->name + "': NextPot '" + p->NextPot + "' is not defined"});
                break;
            }
            // Each step must add a new name, so the walk ends even on a loop. With A to B to A,
            // the walk from A adds B, then fails to add A and reports A; the walk from B reports
            // B.
            if (!visited.insert(next->first).second) {
                errors.push_back(
                    {doc.file, pot.line, 2, "pot '" + name + "': its chain never ends"});
                break;
            }
            p = &next->second;
        }
    }
    for (size_t i = 0; i < c.PotOb.size(); ++i) {
        // Empty entries are skipped because ReadBands has already reported a list of the wrong
        // length.
        if (!c.PotOb[i].empty() && !c.pots.contains(c.PotOb[i])) {
            errors.push_back({doc.file, c.line_bands, 1,
                              "[bands] PotOb: pot '" + c.PotOb[i] + "' is not defined"});
        }
    }
}

}  // namespace

PickupCatalogue LoadPickups(const IniDocument& doc, std::vector<ContentError>& errors) {
    PickupCatalogue c;
    bool seen_items = false, seen_bands = false;
    for (const auto& section : doc.sections) {
        IniReader r(doc, section, errors);
        if (section.kind == "items" && section.name.empty()) {
            seen_items = true;
            ReadItems(r, section, c);
        } else if (section.kind == "bands" && section.name.empty()) {
            seen_bands = true;
            ReadBands(r, section, c);
        } else if (section.kind == "pot" && !section.name.empty()) {
            PotTemplate p = ReadPot(r, section);
            if (!c.pots.emplace(p.name, p).second) {
                errors.push_back({doc.file, section.line, 2, "pot '" + p.name + "' defined twice"});
            }
        } else {
            errors.push_back(
                {doc.file, section.line, 2,
                 "unknown section [" + section.kind + "] (expected items, bands or pot NAME)"});
            continue;
        }
        r.Finish();
    }
    if (!seen_items) errors.push_back({doc.file, 1, 1, "section [items] is missing"});
    if (!seen_bands) errors.push_back({doc.file, 1, 1, "section [bands] is missing"});
    CheckPotChains(doc, c, errors);
    return c;
}

}  // namespace dawnforge
