#pragma once

#include <array>
#include <functional>
#include <string>

#include "battle/screen/battle_screen.h"
#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class RecordService;
class PreferenceStore;
struct GameData;

// The quest counters. They change the record in memory only; the caller saves.
namespace tracking {
void CountKills(GameData& record, int kill_enemy);
void CountBossKills(GameData& record, int kill_enemy);
void CountModeClear(GameData& record, int mode);
void CountEquipmentDraws(GameData& record, int plus_numb);
void CountSkinDraw(GameData& record);
void Upgrade(GameData& record);
// The level quests' counters (`stageClear`): a run's clears by track, gold found, bosses
// and monsters defeated, treasures found and weapon-skill triggers.
void CountLevelQuests(GameData& record, const StageRunLoot& loot, bool cleared);
}  // namespace tracking

// Counts kills, clears, draws, upgrades and reward videos for the quests, on the data
// manager's record.
class QuestTracker : public Component, public ScreenSingleton<QuestTracker> {
  public:
    RecordService* Data = nullptr;  // EnsureService<RecordService>() when empty

    void Start() override { RegisterInstance(this); }

    void TrackKills(int kill_enemy);
    void TrackBossKills(int kill_enemy);
    void TrackModeClear(int mode);
    void TrackEquipmentDraws(int plus_numb);
    void TrackUpgrade();
    void TrackVideoView();
    void TrackSkinDraw();

  private:
    GameData* Record() const;
};

// The reward log: the last ten lines, kept in the preferences "RM_01" to "RM_10".
class RewardLog : public Component, public ScreenSingleton<RewardLog> {
  public:
    std::array<std::string, 10> DebugText;
    bool ShowText = false;
    PreferenceStore* Prefs = nullptr;
    // The local date and time written before each line; the device clock when empty.
    std::function<std::string()> now_text;

    void Awake() override { RegisterInstance(this); }
    void Start() override { LoadFromPreferences(); }

    void GetData(const std::string& Datastring);
    void LoadFromPreferences();
    void SaveToPreferences();

    struct ScreenLine {
        float x, y, h;
        std::string text;
    };
    // What is drawn while ShowText is on: one line 20 units high each, from (50, 100) down.
    std::vector<ScreenLine> Lines() const;

  private:
    PreferenceStore* Store() const;
};

// Shows the reward log.
class RewardLogScreen : public Component {
  public:
    std::array<HudSlot, 10> Labels;
    std::string BackScene = "3_Lobby";
    RewardLog* Manager = nullptr;  // Service<RewardLog>() when empty

    void Start() override;
    void Update() override;
    void GoBack();
};

// Named analytics events. Nothing is sent anywhere: every one returns at once.
class AnalyticsEvents : public Component, public ScreenSingleton<AnalyticsEvents> {
  public:
    void Awake() override { RegisterInstance(this); }
    void Mode_Dungeon_Clear_Event(int /*numb*/) {}
    void Mode_BOSSRAID_Clear_Event(int /*numb*/) {}
    void Level_Up_Event(int /*lv*/) {}
    void Mode_1_Clear_Event(int /*numb*/) {}
    void Mode_2_Clear_Event(int /*numb*/) {}
    void Mode_4_Clear_Event(int /*numb*/) {}
    void Ads_View_Start() {}
    void Ads_View_End() {}
    void Ads_View_Start_INGAME() {}
    void Ads_View_End_INGAME() {}
    void Ads_View_FULLADS() {}
};

class StoreTracking : public Component {};

// What one run brought back, as the settlements read it.
struct StageRunLoot {
    int Mode = 0, NowStage = 0, Difficlut = 0;
    int GETGOLD = 0, GETGEM = 0, GETPUPPLE = 0;
    std::array<int, 5> GET_SCROLL{};
    int KILL_ENEMY_NORMAL = 0, KILL_ENEMY_BOSS = 0;
    int WEAPON_SKILL = 0;
    bool Bool_Drop_Charm = false;
    int GET_Charm_Index = 0;
    int GET_GOLD = 0;       // the hero's gold bonus, in percent
    bool event_on = false;  // preference "EVENT1" is 1
};

// The record side of the settlements, shared by the battle and the headless simulation.
// None of them loads or saves: the caller does, around them.
namespace settlement {
// The clear's gold bonus times 100 (the panel and the grant use bonus / 100).
int GoldBonusTimes100(const StageRunLoot& loot);
// The event's extra gold of a clear (none while the event is off).
int EventGold(const StageRunLoot& loot);
// A lost run keeps its gold and gems and counts its kills.
void Defeat(RecordService& data, const StageRunLoot& loot);
// A cleared run: kills, scrolls, gold with its bonus and the event's, gems, purple coins,
// the charm, the clear quest, the track's record and, for a boss raid, the ticket.
void Clear(RecordService& data, const StageRunLoot& loot, int max_gold);
// The two extra shares of the triple reward.
void PayTripleReward(RecordService& data, const StageRunLoot& loot, int max_gold);
}  // namespace settlement

// The record a clear writes for its track (mode and difficulty); nullptr for an unknown
// track or an index the record's arrays do not have.
int32_t* ClearRecordOf(GameData& record, int mode, int difficult);

}  // namespace dawnforge
