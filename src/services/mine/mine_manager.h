#pragma once

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class RecordService;
class Label;
class PreferenceStore;

// The idle mine: once started, a unit every GetInterval seconds of play up to MaxGetGem, for
// the mine screen to collect. It lives with the other long-lived managers, so the lobby's
// indicator and the mine screen read one producer; it counts frames of play only, so the
// time the game is closed mines nothing. The units wait in the preference "MineGem" across
// a restart, and a mine with units in it goes back to work when the game starts again.
class MineManager : public Component, public ScreenSingleton<MineManager> {
  public:
    static constexpr const char* kClassName = "MineManager";
    static constexpr double kStartDelay = 0.5;  // the record is in place by then
    static constexpr int kFullMessageText = 210;
    static constexpr int kFullMessageStyle = 8;

    // The producer, for the lobby and the mine screen.
    static inline MineManager*& Instance = ScreenSingleton<MineManager>::instance;

    bool Mine_Active = false;
    int GetGem = 0;
    int MaxGetGem = 10;
    float GetInterval = 60.0f;
    float StreamInterval = 0.0f;
    bool CheckMineFull = false;  // the full-mine message was shown for this fill
    bool TestMode = false;       // a line with the counters, for tuning

    // --- wiring: empty ones come from the engine (the data manager's store and record)
    PreferenceStore* Prefs = nullptr;
    RecordService* Data = nullptr;
    Label* DebugLabel = nullptr;  // drawn while TestMode is set

    void Awake() override;
    void Start() override;
    void Update() override;

    // Units from "MineGem" (working when there are any) and capacity and interval from the
    // record's upgrade levels.
    void SetMine();
    // Capacity and interval only: the record's levels can change under the mine (an
    // upgrade, a cloud copy loaded).
    void SetLevels();
    // As when the game starts: stopped, and half a second later back from "MineGem". Erasing
    // the player's data comes through here.
    void Restart();

    void Start_Work();
    // Stops the miner and empties it; the units taken.
    int Take_All();

  private:
    PreferenceStore* Store() const;
    RecordService* Manager() const;
    void StoreUnits();
};

}  // namespace dawnforge
