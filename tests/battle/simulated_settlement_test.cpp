#include <gtest/gtest.h>

#include "battle/simulation/battle_simulation.h"
#include "battle_screen_fixture.h"
#include "persistence/game_data.h"

namespace dawnforge::battle_test {
namespace {

// The headless simulation settles through the battle's own code; this keeps the two from
// drifting apart in what they write (the video's view count, the triple reward, the order
// of loads and saves, the potions written back).
struct SettlementCase {
    const char* name;
    int mode, stage, difficult;
    BattlePhase state;
    int gold, gems, purple;
    std::array<int, 5> scrolls;
    int kills, bosses;
    bool charm;
    int bonus_percent, event;
};

constexpr SettlementCase kCases[] = {
    {"normal clear, charm, bonus",
     0,
     10,
     0,
     BattlePhase::kCleared,
     120,
     2,
     0,
     {2, 0, 1, 0, 0},
     14,
     1,
     true,
     50,
     0},
    {"normal clear, event on", 0, 3, 1, BattlePhase::kCleared, 77, 0, 0, {}, 5, 0, false, 0, 1},
    {"normal defeat",
     0,
     12,
     0,
     BattlePhase::kDefeated,
     100,
     2,
     3,
     {2, 1, 0, 0, 0},
     5,
     0,
     true,
     50,
     1},
    {"boss raid clear", 1, 2, 0, BattlePhase::kCleared, 300, 0, 20, {}, 3, 1, false, 0, 0},
    {"adventure clear",
     2,
     4,
     0,
     BattlePhase::kCleared,
     50,
     1,
     0,
     {0, 0, 0, 1, 0},
     6,
     1,
     false,
     0,
     0},
};

struct SettlementFixture : BattleScreenFixture {};

TEST(SimulatedSettlement, WritesWhatTheBattleWrites) {
    for (const SettlementCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Fresh<SettlementFixture> f;
        f.hero_stats.GET_GOLD = c.bonus_percent;
        f.store->SetInt("EVENT1", c.event);
        f.store->SetInt("Mode", c.mode);
        f.store->SetInt("Stage", c.stage);
        f.store->SetInt("difficult", c.difficult);
        f.EditRecord([](GameData& r) {
            r.gold = 1000;
            r.gem = 10;
            r.ClearStage = 9;
            r.Ticket_BossRaid = 2;
        });
        f.Build();
        f.Frames(2);

        // The same starting record in a store of its own.
        auto other_store = PreferenceStore::OpenInMemory();
        RecordServiceContext ctx;
        ctx.store = other_store.get();
        ctx.passphrase = "KOVRADUNET";
        RecordService other(std::move(ctx));
        other.Awake();
        other.gameData = f.Stored();
        ASSERT_TRUE(other.SaveData());

        BattleScreen& g = *f.game;
        g.GETGOLD = c.gold;
        g.GETGEM = c.gems;
        g.GETPUPPLE = c.purple;
        g.GET_SCROLL = c.scrolls;
        g.KILL_ENEMY_NORMAL = c.kills;
        g.KILL_ENEMY_BOSS = c.bosses;
        g.Bool_Drop_Charm = c.charm;
        g.GET_Charm_Index = 7;
        g.SetGameState(c.state);
        f.Frames(1);
        // The battle's exits write the potions back; the simulation does it at once.
        GameData battle = f.Stored();
        battle.player_potion = g.HeroPotion();

        SettleSimulatedRun(other, g.RunLoot(), c.state == BattlePhase::kCleared, g.HeroPotion(),
                           f.rules->max_held_gold);
        ASSERT_TRUE(other.SaveData());
        RecordServiceContext read_ctx;
        read_ctx.store = other_store.get();
        read_ctx.passphrase = "KOVRADUNET";
        RecordService reader(std::move(read_ctx));
        reader.Awake();
        reader.LoadData();
        EXPECT_GT(battle.gold, 1000);
        EXPECT_TRUE(reader.gameData == battle)
            << "simulated: " << ToJsonText(reader.gameData) << "\nbattle: " << ToJsonText(battle);
        // The next run starts from the record in memory, which must be the stored one.
        EXPECT_TRUE(other.gameData == battle)
            << "in memory: " << ToJsonText(other.gameData) << "\nbattle: " << ToJsonText(battle);
    }
}

}  // namespace
}  // namespace dawnforge::battle_test
