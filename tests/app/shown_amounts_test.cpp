// Every screen's counters against the record: each currency label of each screen shows the
// amount of its own currency, both when the screen opens and after the amounts change under
// it, and each screen shows the counters it is meant to. A label that reads another field, or
// stops following the record, shows the player a wrong amount though the record is right.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../boot/boot_fixture.h"
#include "app/game.h"
#include "platform/engine/singleton.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"
#include "rules/event_switches.h"
#include "rules/game_rules/game_rules.h"
#include "rules/number_format.h"
#include "services/localization/localization.h"
#include "services/reward_video/reward_video_service.h"
#include "services/social/social_manager.h"

namespace dawnforge {
namespace {

struct World : test::BootWorld {
    EventSwitches events;
    World() {
        engine->GetSystem<GameServices>().events = &events;
        ConnectLocalization(*engine, store.get(), &content->tables, nullptr);
        for (const SceneEntry& s : GameScenes()) engine->RegisterScene(s.name, s.build);
        store->SetInt("REVIEW", 1);  // the lobby's review prompt stays out of the way
        Boot();
        Run(0.6);
    }
    ~World() { engine->Shutdown(); }
    GameData& record() { return engine->EnsureService<RecordService>()->gameData; }
};

// What each counter shows, from the record.
std::map<std::string, std::string> Wanted(const GameData& g) {
    const int max_potions = GameRules::instance != nullptr ? GameRules::instance->MaxPotions() : 0;
    return {
        {"LABEL_GOLD", FormatAmount(g.gold)},
        {"LABEL_GEM", FormatAmount(g.gem)},
        {"LABEL_S_KEY", FormatAmount(g.s_key)},
        {"LABEL_G_KEY", FormatAmount(g.g_key)},
        {"LABEL_Pupple", FormatAmount(g.coin_boss)},
        {"LABEL_POTION", std::to_string(g.player_potion) + "/" + std::to_string(max_potions)},
    };
}

// Amounts unlike each other, so that a label showing another currency shows it.
void Amounts(GameData& g, int base) {
    g.gold = base + 1;
    g.gem = base + 2;
    g.s_key = base + 3;
    g.g_key = base + 4;
    g.coin_boss = base + 5;
    g.player_potion = base % 7 + 1;
}

TEST(ShownAmounts, EveryScreensCountersShowTheirOwnCurrencyAsItChanges) {
    struct Screen {
        const char* scene;
        std::set<std::string> counters;  // the counters on screen
    };
    const std::vector<Screen> screens = {
        {"3_Lobby", {"LABEL_GOLD", "LABEL_GEM", "LABEL_S_KEY", "LABEL_G_KEY"}},
        {"4_Shop", {"LABEL_GOLD", "LABEL_GEM", "LABEL_S_KEY", "LABEL_G_KEY"}},
        {"7_Select", {"LABEL_GOLD", "LABEL_GEM", "LABEL_S_KEY", "LABEL_G_KEY"}},
        {"10_Mine", {"LABEL_GOLD", "LABEL_GEM", "LABEL_S_KEY", "LABEL_G_KEY", "LABEL_POTION"}},
        {"5_Weapon", {"LABEL_GOLD", "LABEL_GEM", "LABEL_Pupple", "LABEL_S_KEY", "LABEL_G_KEY"}},
        {"12_Artifact", {"LABEL_GOLD", "LABEL_S_KEY", "LABEL_G_KEY"}},
        {"6_Character", {"LABEL_GOLD", "LABEL_GEM"}},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.scene);
        World w;
        Amounts(w.record(), 100);
        w.engine->LoadScene("3_Lobby");
        w.Run(0.1);
        w.engine->LoadScene(screen.scene);
        w.Run(0.1);
        ASSERT_EQ(w.engine->sceneName(), screen.scene);
        for (const int base : {100, 52'000, 7'300'000}) {
            SCOPED_TRACE(base);
            Amounts(w.record(), base);
            w.Run(0.05);
            std::set<std::string> seen;
            for (const auto& [name, text] : Wanted(w.record())) {
                for (GameObject* o : w.engine->GetSystem<UiSystem>().FindPath(name)) {
                    if (!o->activeInHierarchy()) continue;
                    Label* l = o->GetComponent<Label>();
                    ASSERT_NE(l, nullptr) << name;
                    seen.insert(name);
                    EXPECT_EQ(l->text(), text) << name;
                }
            }
            EXPECT_EQ(seen, screen.counters);
        }
    }
}

}  // namespace
}  // namespace dawnforge
