#pragma once

#include <array>
#include <functional>
#include <string>

#include "battle/game_script.h"
#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class DataManager;
class PreferenceStore;
struct GameData;

// The quest counters. They change the record in memory only; the caller saves.
namespace tracking {
void Kill_Enemy(GameData& record, int kill_enemy);
void Kill_Enemy_Boss(GameData& record, int kill_enemy);
void Clear_Mode(GameData& record, int mode);
void Draw_Equipment(GameData& record, int plus_numb);
void Draw_Skin(GameData& record);
void Upgrade(GameData& record);
}  // namespace tracking

// Counts kills, clears, draws, upgrades and reward videos for the quests, on the data
// manager's record.
class TrackingManager : public Component, public ScreenSingleton<TrackingManager> {
  public:
    DataManager* Data = nullptr;  // Singleton<DataManager> when empty

    void Start() override { RegisterInstance(this); }

    void TRK_KILL_ENEMY(int kill_enemy);
    void TRK_KILL_ENEMY_BOSS(int kill_enemy);
    void TRK_CLEAR_MODE(int mode);
    void TRK_DRAW_EQUIPMENT(int plus_numb);
    void TRK_UPGRADE();
    void TRK_ADS_VIEW();
    void TRK_DRAW_SKIN();

  private:
    GameData* Record() const;
};

// The reward log: the last ten lines, kept in the preferences "RM_01" to "RM_10".
class RewardManager : public Component, public ScreenSingleton<RewardManager> {
  public:
    std::array<std::string, 10> DebugText;
    bool ShowText = false;
    PreferenceStore* Prefs = nullptr;
    // The local date and time written before each line; the device clock when empty.
    std::function<std::string()> now_text;

    void Awake() override { RegisterInstance(this); }
    void Start() override { LoadDataIn_PP(); }

    void GetData(const std::string& Datastring);
    void LoadDataIn_PP();
    void SaveDataIn_PP();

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
class RewardScene : public Component {
  public:
    std::array<HudSlot, 10> Labels;
    std::string BackScene = "3_Lobby";
    RewardManager* Manager = nullptr;  // RewardManager::instance when empty

    void Start() override;
    void Update() override;
    void Toback();
};

// Named analytics events. Nothing is sent anywhere: every one returns at once.
class Game_Analy : public Component, public ScreenSingleton<Game_Analy> {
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

class Store_Tracking : public Component {};

// The record a clear writes for its track (mode and difficulty); nullptr for an unknown
// track or an index the record's arrays do not have.
int32_t* Clear_Record_Of(GameData& record, int mode, int difficult);

}  // namespace dawnforge
