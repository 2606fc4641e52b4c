/*
 * Builds the currency bar on a bare engine and reads its counters back by object path. The record
 * service runs over an in-memory store, and the tests write amounts straight into its `gameData`.
 * The bar picks them up when the engine steps, so a frame has to pass between a write and a read.
 */
#include "services/currency_bar/currency_bar.h"

#include <gtest/gtest.h>

#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"

namespace dawnforge {
namespace {

struct CurrencyBarTest : testing::Test {
    // Declared before the engine, so it is destroyed after it: the persistence context holds only
    // a bare pointer to this store.
    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
    Engine engine;
    RecordService* data = nullptr;
    CurrencyBarTest() {
        engine.GetSystem<PersistenceServices>().context.store = store.get();
        data = engine.EnsureService<RecordService>();
    }
    ~CurrencyBarTest() override { engine.Shutdown(); }
    // Gives "<0 found>" or "<2 found>" unless exactly one object matches, so a missing or doubled
    // counter fails the comparison with its count in the message.
    std::string Shown(const std::string& path) {
        auto found = engine.GetSystem<UiSystem>().FindPath(path);
        if (found.size() != 1) return "<" + std::to_string(found.size()) + " found>";
        return found[0]->GetComponent<Label>()->text();
    }
};

// Every counter shows its own amount, under the name scripts look it up by.
TEST_F(CurrencyBarTest, EachCounterShowsItsOwnAmount) {
    CurrencyBarLayout layout;
    layout.row = {{BarCounter::kGold, 0, 120},
                  {BarCounter::kGem, 120, 120},
                  {BarCounter::kSilverKey, 240, 120},
                  {BarCounter::kGoldKey, 360, 120},
                  {BarCounter::kBossCoin, 480, 120}};
    layout.second_row = {{BarCounter::kPotions, 0, 160}};
    BuildCurrencyBar(engine, nullptr, layout);
    // This frame runs before the amounts are set, so the checks below prove that a bar already on
    // screen follows later changes.
    engine.Step(1.0 / 60.0);
    GameData& g = data->gameData;
    g.gold = 1500;
    g.gem = 2;
    g.s_key = 3;
    g.g_key = 4;
    g.coin_boss = 5;
    g.player_potion = 6;
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(Shown("UI_TOPFORM/LABEL_GOLD"), "1,500");
    EXPECT_EQ(Shown("UI_TOPFORM/LABEL_GEM"), "2");
    EXPECT_EQ(Shown("UI_TOPFORM/LABEL_S_KEY"), "3");
    EXPECT_EQ(Shown("UI_TOPFORM/LABEL_G_KEY"), "4");
    EXPECT_EQ(Shown("UI_TOPFORM/LABEL_Pupple"), "5");
    // Only the amount and the slash are compared; what follows the slash is left open.
    EXPECT_EQ(Shown("UI_TOPFORM/Row2/LABEL_POTION").substr(0, 2), "6/");
}

// The "+" shortcuts exist only where a screen links them, hidden while their target is not
// built.
TEST_F(CurrencyBarTest, PlusShortcutsOnlyWhereLinked) {
    CurrencyBarLayout layout;
    layout.row = {{BarCounter::kGold, 0, 200}, {BarCounter::kGem, 200, 200}};
    int linked = 0;
    layout.link_plus = [&](GameObject&, BarCounter) { ++linked; };
    layout.plus_shown = false;
    BuildCurrencyBar(engine, nullptr, layout);
    EXPECT_EQ(linked, 2);
    auto& ui = engine.GetSystem<UiSystem>();
    ASSERT_EQ(ui.FindPath("OB_PLUS_GOLD").size(), 1u);
    EXPECT_FALSE(ui.FindPath("OB_PLUS_GOLD")[0]->activeSelf());
    layout.link_plus = nullptr;
    BuildCurrencyBar(engine, nullptr, layout);
    EXPECT_EQ(ui.FindPath("OB_PLUS_GEM").size(), 1u);  // still only the first bar's
}

}  // namespace
}  // namespace dawnforge
