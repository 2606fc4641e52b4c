// Every slot grid of the equipment screens, walked through the changes a player makes (equip,
// sell, break, upgrade, merge, page turns): after each one, every cell on screen must show its
// own item's picture, stars, level and copies as the record holds them.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "equipment/artifact_screen/artifact_bag.h"
#include "equipment/artifact_screen/artifact_scene.h"
#include "equipment/book/book_scene.h"
#include "equipment/draws/draw_pages.h"
#include "lobby/shop/shop_scene.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"
#include "weapon_test_world.h"

namespace dawnforge {
namespace {

using record_read::At;

// What a cell shows: its picture ("" when hidden), its full stars (0 when hidden), its level
// and its spare copies as written on it, its grade plate's colour (bag cells) and whether it
// is marked as worn (collection cells).
struct CellView {
    std::string picture;
    int stars = 0;
    std::string level;
    std::string have;
    // Stays white for an empty bag slot and for collection cells, whose expected view sets no
    // plate.
    std::array<float, 4> plate{1.0f, 1.0f, 1.0f, 1.0f};
    bool worn = false;
    bool operator==(const CellView&) const = default;
};

// Lets gtest print both views when a comparison fails. Alpha takes part in the comparison but is
// not printed.
std::ostream& operator<<(std::ostream& o, const CellView& c) {
    return o << "{" << c.picture << ", " << c.stars << " stars, '" << c.level << "', '" << c.have
             << "', plate " << c.plate[0] << " " << c.plate[1] << " " << c.plate[2]
             << (c.worn ? ", worn" : "") << "}";
}

// Rules and panels have their own colour types; both are copied into a plain array in r, g, b, a
// order so that the views can be compared.
std::array<float, 4> Plate(const GameRules& r, int grade) {
    const ColorRgba c = r.GradeLabelColor(grade);
    return {c.r, c.g, c.b, c.a};
}

// Level 3 reads "+3"; level 0 is written as nothing, not as "+0".
std::string Plus(int level) {
    return level > 0 ? "+" + std::to_string(level) : "";
}

std::string Count(int n) {
    return n > 0 ? std::to_string(n) : "";
}

using Expected = std::function<CellView(const GameData&, const GameRules&, int)>;

// Builds the expected view from the record and the rules, never from the screen. For slot 1 of
// kWeapons, {21, 3, false}, that is the picture and grade of weapon 21 with "+3". An empty slot
// expects the default view: no picture, no stars, no text and a white plate.
CellView Weapon(const GameData& g, const GameRules& r, int k) {
    const weapon_bag::Slot s = weapon_bag::Read(g, k);
    if (s.empty()) return {};
    const int grade = r.WeaponGrade(s.index);
    return {r.WeaponIconSprite(s.index), grade, Plus(s.plus), "", Plate(r, grade)};
}

CellView Artifact(const GameData& g, const GameRules& r, int k) {
    const artifact_bag::Slot s = artifact_bag::Bag(g, k);
    if (s.empty()) return {};
    const int grade = r.ArtifactGrade(s.index);
    return {r.ArtifactSprite(s.index), grade, Plus(s.level), "", Plate(r, grade)};
}

// The collections show every item, owned or not; the level only when owned; the worn mark on
// the worn one (every owned charm is at work).
Expected Collection(int type, std::vector<bool> GameData::*owned,
                    std::vector<int32_t> GameData::*level, std::vector<int32_t> GameData::*have,
                    int32_t GameData::*worn) {
    return [=](const GameData& g, const GameRules& r, int i) {
        const bool own = At(g.*owned, i);
        // Collection cells are expected to show 0 stars, so a visible full star there fails.
        CellView c{r.EquipmentSprite(type, i), 0, "", ""};
        if (level != nullptr && own) c.level = Plus(At(g.*level, i));
        if (have != nullptr) c.have = Count(At(g.*have, i));
        c.worn = worn != nullptr ? g.*worn == i : own;
        return c;
    };
}

// A player's change: buttons clicked in turn; "@scene" goes to that scene first. A page turn
// changes no item; every other step must change some cell's item (or it tested nothing).
struct Step {
    const char* what;
    std::vector<std::string> clicks;
    // Compared with whether the expected cells differ after the step, so a page turn that alters
    // an item fails too.
    bool changes_items = true;
};

struct Grid {
    const char* name;
    std::function<void(GameData&)> setup;
    const char* scene;
    std::vector<std::string> open;  // clicks that bring the grid on screen
    // The number is appended, as in "SelectArti:" and 4. The part up to the last slash also serves
    // as a prefix for step clicks whose short name is not found or not unique.
    std::string cell;               // a cell's path without its number
    int first, last;                // the cell numbers to look at
    Expected expected;
    std::vector<Step> steps;
};

struct World : test::WeaponWorld {
    World() {
        engine->RegisterScene("12_Artifact", BuildArtifactScene);
        engine->RegisterScene("13_Book", BuildBookScene);
        // The shop builder also takes its draw pages, so a lambda adapts it to the form that takes
        // only the engine.
        engine->RegisterScene("4_Shop", [](Engine& e) {
            BuildShopScene(e, ShopDrawPages{BuildWeaponDraws, BuildArtifactDraws});
        });
    }

    // Gives null both when nothing matches and when several objects do, so a click never lands on
    // a guess. The name "toselect_eq:" is used under panels 0, 3 and 4.
    GameObject* Find(const std::string& path) {
        auto found = engine->GetSystem<UiSystem>().FindPath(path);
        return found.size() == 1 ? found[0] : nullptr;
    }

    // Reads a cell through its direct children, by name. Parts the cell lacks keep their default,
    // so a cell without a plate compares equal to a white one. Label text is read even when the
    // label is hidden, so a stale level has to be cleared, not just covered.
    CellView Shown(GameObject& cell) {
        CellView v;
        for (GameObject* c : cell.transform().children()) {
            if (c->name() == "Sprite_Item" || c->name() == "Sprite_EQ") {
                if (c->activeSelf()) v.picture = c->GetComponent<Sprite>()->spriteName;
            } else if (c->name() == "StarOb" && c->activeSelf()) {
                for (GameObject* star : c->transform().children()) {
                    // Counts by sprite name, so an empty star adds nothing and the active state of
                    // a single star plays no part.
                    v.stars += star->GetComponent<Sprite>()->spriteName == "star_full" ? 1 : 0;
                }
            } else if (c->name() == "Label_Num" || c->name() == "Label_Lv") {
                v.level = c->GetComponent<Label>()->text();
            } else if (c->name() == "Label_Have") {
                v.have = c->GetComponent<Label>()->text();
            } else if (c->name() == "Sprite_Color") {
                const UiColor p = c->GetComponent<Panel>()->color;
                v.plate = {p.r, p.g, p.b, p.a};
            } else if (c->name() == "UI_EQUIP_Eq") {
                v.worn = c->activeSelf();
            }
        }
        return v;
    }

    // What every cell of the grid should show now, on screen or not.
    std::vector<CellView> Wanted(const Grid& grid) {
        // Covers slots on other pages as well, so a change to an item that is off screen still
        // counts.
        std::vector<CellView> all;
        for (int k = grid.first; k <= grid.last; ++k) {
            all.push_back(grid.expected(record(), *GameRules::instance, k));
        }
        return all;
    }

    // Every cell on screen against the record; the count of cells looked at.
    int Check(const Grid& grid) {
        // Counts only the cells compared. The caller requires more than zero, since a grid that is
        // not on screen would otherwise pass with nothing checked.
        int seen = 0;
        for (int k = grid.first; k <= grid.last; ++k) {
            GameObject* cell = Find(grid.cell + std::to_string(k));
            if (cell == nullptr || !cell->activeInHierarchy()) continue;
            ++seen;
            EXPECT_EQ(Shown(*cell), grid.expected(record(), *GameRules::instance, k))
                << "cell " << k;
        }
        return seen;
    }
};

// Several slots share an index but differ in level or lock: weapon 21 sits in slots 1, 7 and 12
// with +3, +0 and +7. A cell that shows another slot's copy of the same weapon is therefore caught
// by its level.
const std::vector<weapon_bag::Slot> kWeapons = {
    {1, 0, false},  {21, 3, false}, {44, 1, true},  {61, 0, false}, {81, 0, false},
    {11, 0, false}, {13, 2, false}, {21, 0, false}, {44, 0, false}, {61, 5, false},
    {11, 1, false}, {13, 0, true},  {21, 7, false}, {81, 2, false}};
// Repeats work as in kWeapons: artifact 1 is in slots 0, 5 and 10 at levels 2, 0 and 1. The 14
// entries fill slots 0 to 13, which gives the second-page sale its slot 12.
const std::vector<artifact_bag::Slot> kArtifacts = {
    {1, 2, false}, {11, 0, false}, {16, 4, true},  {17, 1, false}, {37, 0, false},
    {1, 0, false}, {11, 3, false}, {16, 0, false}, {17, 0, false}, {37, 2, false},
    {1, 1, false}, {11, 0, true},  {16, 2, false}, {17, 5, false}};

// Steps of one grid run in order on the same world, so each starts from what the last one left,
// including the open page and the selected item. Inserting or reordering a step can change which
// item a later slot number means.
const std::vector<Grid>& Grids() {
    static const std::vector<Grid> grids = {
        {"weapons",
         [](GameData& g) {
             // Writes every slot, not just the 14 listed, so nothing from the starting record is
             // left in the bag.
             for (int k = 0; k < weapon_bag::kSlots; ++k) {
                 const auto i = static_cast<size_t>(k);
                 weapon_bag::Write(g, k, i < kWeapons.size() ? kWeapons[i] : weapon_bag::Slot{});
             }
             g.gold = 100000;
         },
         "5_Weapon",
         {},
         "SelectSword_Btn:",
         0,
         weapon_bag::kSlots - 1,
         Weapon,
         {{"equip the grade-4 sword", {"SelectSword_Btn:4", "SetInvenArray"}},
          {"upgrade", {"SelectSword_Btn:1", "toupgrade_sword"}},
          {"next page", {"Btn_Right"}, false},
          {"equip from the second page", {"SelectSword_Btn:13", "SetInvenArray"}},
          {"sell one", {"SelectSword_Btn:3", "tosell", "SellItem"}},
          {"break one", {"SelectSword_Btn:1", "tosell", "tobreak"}},
          {"sell all of a grade", {"SelectSword_Btn:3", "tosell", "SellItem_All"}},
          {"next page and back", {"Btn_Right", "Btn_Left"}, false},
          {"draw one in the shop",
           {"@4_Shop", "SelectTopBtn:1", "totap_1_itemshop:2", "BUY_WEAPON_GOLD", "@5_Weapon"}}}},
        {"artifacts",
         [](GameData& g) {
             for (int k = 0; k < artifact_bag::kSlots; ++k) {
                 const auto i = static_cast<size_t>(k);
                 artifact_bag::SetBag(g, k,
                                      i < kArtifacts.size() ? kArtifacts[i] : artifact_bag::Slot{});
             }
             // Artifact upgrades and the key draw are paid in s_key, not in gold.
             g.s_key = 100000;
         },
         "12_Artifact",
         {},
         "SelectArti:",
         0,
         artifact_bag::kSlots - 1,
         Artifact,
         {{"wear one", {"SelectArti:4", "toequip"}},
          {"wear another in its place", {"SelectArti:2", "toequip"}},
          {"upgrade", {"SelectArti:0", "toupgrade"}},
          {"next page", {"toright"}, false},
          {"sell one", {"SelectArti:12", "tosell", "tosell_end"}},
          {"previous page", {"toleft"}, false},
          {"break one", {"SelectArti:1", "tosell", "tobreak"}},
          {"sell all of a grade", {"SelectArti:3", "tosell", "tosell_end_All"}},
          {"next page and back", {"toright", "toleft"}, false},
          {"draw one in the shop",
           {"@4_Shop", "SelectTopBtn:1", "totap_1_itemshop:4", "BUY_ARTIPACT_SLIVER:0",
            "@12_Artifact"}}}},
        {"skins",
         [](GameData& g) {
             // Skin 3 has copies and a level for the upgrade and break steps, which do not select
             // again but act on the skin chosen by the wear step. Skin 2 is there to replace it as
             // the worn one.
             g.Skin_Bool[2] = true;
             g.Skin_Bool[3] = true;
             g.Skin_Have[3] = 12;
             g.Skin_Lv[3] = 3;
         },
         "5_Weapon",
         {"SelectTap:1", "SelectTap_Equipment:0"},
         "SelectTap_Equipment_Panel_0/toselect_eq:",
         0,
         60,
         Collection(2, &GameData::Skin_Bool, &GameData::Skin_Lv, &GameData::Skin_Have,
                    &GameData::Equiped_Skin),
         {{"wear", {"toselect_eq:3", "toequip_eq"}},
          {"upgrade", {"toupgrade_eq"}},
          {"break one", {"tobreak_eq"}},
          {"wear another", {"toselect_eq:2", "toequip_eq"}}}},
        {"totems",
         [](GameData& g) {
             // Totem 4 gets 11 copies for the merge and break steps; the gold pays for the
             // upgrade.
             g.Eq_13_Tb_Bool[4] = true;
             g.Eq_13_Tb_Have[4] = 11;
             g.gold = 3000;
         },
         "5_Weapon",
         {"SelectTap:1", "SelectTap_Equipment:1"},
         "SelectTap_Equipment_Panel_1/toselect_18:",
         0,
         60,
         Collection(18, &GameData::Eq_13_Tb_Bool, &GameData::Eq_13_Tb_Plus,
                    &GameData::Eq_13_Tb_Have, &GameData::Equiped_13_Tb),
         {{"wear", {"toselect_18:4", "toequip_18"}},
          {"upgrade", {"toupgrade_18"}},
          {"merge", {"tomerge_18"}},
          {"break one", {"toselect_18:4", "tobreak_18"}}}},
        {"gear",
         [](GameData& g) { g.Bool_Advanturer[2] = true; },
         "5_Weapon",
         {"SelectTap:1", "SelectTap_Equipment:3"},
         "SelectTap_Equipment_Panel_3/toselect_eq:",
         0,
         60,
         Collection(19, &GameData::Bool_Advanturer, nullptr, nullptr, &GameData::Now_Advanturer),
         {{"wear", {"toselect_eq:2", "toequip_eq"}}}},
        {"charms",
         [](GameData& g) {
             // Both owned charms must carry the worn mark, because this grid passes no worn field.
             g.EQ_Charm_Bool[2] = true;
             g.EQ_Charm_Bool[70] = true;
         },
         "5_Weapon",
         {"SelectTap:1", "SelectTap_Equipment:4"},
         "SelectTap_Equipment_Panel_4/toselect_eq:",
         0,
         300,
         Collection(13, &GameData::EQ_Charm_Bool, nullptr, nullptr, nullptr),
         {{"second page", {"totap:1"}, false}, {"first page", {"totap:0"}, false}}},
    };
    return grids;
}

// Each step is judged twice: the cells on screen must match the record, and the record's own items
// must have changed exactly when the step says so. The second check stops a click that did nothing
// from passing.
TEST(SlotGrids, EveryCellShowsItsOwnItemAfterEveryChange) {
    for (const Grid& grid : Grids()) {
        SCOPED_TRACE(grid.name);
        World w;
        grid.setup(w.record());
        w.Enter("3_Lobby");
        w.Enter(grid.scene);
        for (const std::string& click : grid.open) ASSERT_TRUE(w.Click(click)) << click;
        w.Run(0.05);
        EXPECT_GT(w.Check(grid), 0) << "no cell on screen";
        for (const Step& step : grid.steps) {
            SCOPED_TRACE(step.what);
            const std::vector<CellView> before = w.Wanted(grid);
            for (const std::string& click : step.clicks) {
                // A scene change in mid-step lets a shop draw happen and then returns to the grid,
                // which must be on screen again for Check.
                if (click.front() == '@') {
                    w.Enter(click.c_str() + 1);
                    continue;
                }
                GameObject* o = w.Find(click);
                // For the skins grid, "toupgrade_eq" becomes
                // "SelectTap_Equipment_Panel_0/toupgrade_eq". A grid path without a slash gives an
                // empty prefix, since npos + 1 wraps to 0, and the same name is simply tried
                // again.
                if (o == nullptr) o = w.Find(grid.cell.substr(0, grid.cell.rfind('/') + 1) + click);
                ASSERT_NE(o, nullptr) << click;
                std::string why;
                ASSERT_TRUE(w.engine->GetSystem<UiSystem>().ClickObject(*o, &why))
                    << click << ": " << why;
                w.Run(0.05);
            }
            w.ClearMessage();
            if (GameObject* keys = w.engine->Service<EffectManager>()->OB_INS_BREAK.get()) {
                keys->GetComponent<KeyGainMessageLabel>()->Desob();  // it covers the grid
                w.Run(0.05);
            }
            EXPECT_GT(w.Check(grid), 0) << "no cell on screen";
            EXPECT_EQ(w.Wanted(grid) != before, step.changes_items) << "what the cells hold";
        }
    }
}

}  // namespace
}  // namespace dawnforge
