/*
 * Produces mine units from frame time and mirrors their count in the "MineGem" preference. Restart
 * clears the working state and, after a delay, SetMine loads the stored count. From then on Update
 * refreshes the levels, runs the clock while the mine is active and stores the count at each new
 * unit. Take_All empties both the memory and the preference.
 */
#include "services/mine/mine_manager.h"

#include <algorithm>
#include <string>

#include "persistence/game_data.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/label.h"
#include "rules/mine_rules.h"
#include "rules/record_read.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"

namespace dawnforge {

using record_read::At;

void MineManager::Awake() {
    RegisterInstance(this);
}

void MineManager::Start() {
    Restart();
}

// Only memory is cleared here; "MineGem" keeps its value so that SetMine can read it back after
// the delay.
void MineManager::Restart() {
    Mine_Active = false;
    GetGem = 0;
    StreamInterval = 0.0f;
    After(kStartDelay, [this] {
        SetMine();
        CheckMineFull = false;
    });
}

PreferenceStore* MineManager::Store() const {
    if (Prefs != nullptr) return Prefs;
    return engine().GetSystem<PersistenceServices>().context.store;
}

RecordService* MineManager::Manager() const {
    if (Data != nullptr) return Data;
    return engine().EnsureService<RecordService>();
}

void MineManager::SetLevels() {
    const RecordService* data = Manager();
    // Without a record the last capacity and interval stay in force, at first the defaults of 10
    // and 60.
    if (data == nullptr) return;
    const GameData& g = data->gameData;
    MaxGetGem = mine_rules::Capacity(At(g.UpgradeLv, mine_rules::kCapacityTrack));
    GetInterval = mine_rules::Interval(At(g.UpgradeLv, mine_rules::kSpeedTrack));
}

void MineManager::SetMine() {
    // Comes first because MaxGetGem is the upper bound of the clamp below: with a capacity of 10,
    // a stored 25 becomes 10 and -3 becomes 0.
    SetLevels();
    const PreferenceStore* store = Store();
    // The preference is plain text: a count below zero or beyond what the mine can hold was
    // never mined.
    GetGem = std::clamp(store != nullptr ? store->GetInt("MineGem") : 0, 0, MaxGetGem);
    if (GetGem != 0) Mine_Active = true;
}

void MineManager::StoreUnits() {
    if (PreferenceStore* store = Store()) store->SetInt("MineGem", GetGem);
}

void MineManager::Start_Work() {
    Mine_Active = true;
}

int MineManager::Take_All() {
    const int n = GetGem;
    Mine_Active = false;
    GetGem = 0;
    CheckMineFull = false;
    StreamInterval = 0.0f;
    // Needs GetGem already at zero; a count left in the preference would return at the next
    // restart.
    StoreUnits();
    return n;
}

void MineManager::Update() {
    SetLevels();
    if (Mine_Active) {
        // One unit at most per frame, however long the frame: a stall never pays out more.
        StreamInterval += engine().deltaTime();
        if (StreamInterval > GetInterval) {
            if (GetGem < MaxGetGem) {
                ++GetGem;
                StoreUnits();
            } else if (!CheckMineFull) {
                // A full mine comes back here after each interval; the flag keeps the message from
                // being shown again.
                CheckMineFull = true;
                if (EffectManager* fx = Service<EffectManager>()) {
                    fx->SystemMessage(engine().GetSystem<Localization>().Text(kFullMessageText),
                                      kFullMessageStyle);
                }
            }
            // The excess is dropped, not carried over: at an interval of 60, a clock of 60.4
            // restarts from 0.
            StreamInterval = 0.0f;
        }
    }
    if (TestMode && DebugLabel != nullptr) {
        DebugLabel->SetText("GET GEM : " + std::to_string(GetGem) + " : " +
                            std::to_string(StreamInterval) + "/" + std::to_string(GetInterval));
    }
}

}  // namespace dawnforge
