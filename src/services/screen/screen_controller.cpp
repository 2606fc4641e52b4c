/*
 * Gives the screens their common footing: the record service is found once on waking, while the
 * rules, effects and session are looked up again at each call. Awake has to run before record(),
 * which uses Data without a check; Save and RedrawOnMoneyChange test it themselves.
 */
#include "services/screen/screen_controller.h"

#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "rules/game_rules/game_rules.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/session/session_state.h"

namespace dawnforge {

void ScreenController::Awake() {
    if (Data == nullptr) Data = engine().EnsureService<RecordService>();
}

GameData& ScreenController::record() const {
    return Data->gameData;
}

const GameRules* ScreenController::rules() const {
    return Service<GameRules>();
}

EffectManager* ScreenController::Fx() const {
    return Service<EffectManager>();
}

bool ScreenController::InputOpen() const {
    if (Data == nullptr || rules() == nullptr) return false;
    // With no SessionState running the gate counts as open; the record and the rules are still
    // required.
    return Service<SessionState>() == nullptr || Service<SessionState>()->input_open;
}

std::string ScreenController::Text(int id, const char* fallback) const {
    std::string s = engine().GetSystem<Localization>().Text(id);
    return s.empty() ? std::string(fallback) : s;
}

void ScreenController::Refuse(int text, const char* fallback) {
    Refuse(Text(text, fallback));
}

void ScreenController::Refuse(const std::string& message) {
    if (Fx() == nullptr) return;
    Fx()->SystemMessage(message, 2);
    Fx()->AudioPlay_Error();
}

bool ScreenController::Save() {
    return Data != nullptr && Data->SaveData();
}

void ScreenController::RedrawOnMoneyChange(std::function<void()> redraw) {
    // Does nothing while Data is null, so call it after Awake. A second call overwrites the
    // subscription kept from the first.
    if (Data != nullptr) money_changes_ = Data->wallet().Listen(std::move(redraw));
}

}  // namespace dawnforge
