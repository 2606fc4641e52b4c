/*
 * Picks which of two views the lobby's event band shows and switches on the matching double
 * reward. Awake finds the settings store and the switches and clears the switches; Start then
 * reads the settings, so the order Awake before Start matters. State_Open is the index into
 * UI_OPEN that SetBanner and a tap both set and ShowOpen applies. A second component here gives a
 * record its first skill.
 */
#include "lobby/hub/lobby_event_banner.h"

#include "content/game_content.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/label.h"
#include "rules/event_switches.h"
#include "rules/game_rules/game_rules.h"
#include "services/effects/effect_manager.h"
#include "services/session/game_services.h"
#include "services/session/session_state.h"

namespace dawnforge {

LobbyEventBanner::LobbyEventBanner() {
    OnMessage<&LobbyEventBanner::totap_open>("totap_open");
}

void LobbyEventBanner::Awake() {
    auto& services = engine().GetSystem<GameServices>();
    if (Prefs == nullptr) Prefs = services.store;
    if (Events == nullptr) Events = services.events;
    // A new lobby starts with both switches off; the banner turns on the running one.
    if (Events != nullptr) *Events = EventSwitches{};
}

void LobbyEventBanner::Start() {
    State_Open = 0;
    // Runs before SetBanner so that a change it makes to the stored event counts in this same
    // pass.
    if (RecordService* data = engine().EnsureService<RecordService>()) data->Check_Delete_Event();
    SetBanner();
    ShowOpen();
}

void LobbyEventBanner::SetBanner() {
    // The no-event look is set first, so the early return for EVENT1 equal to 0 leaves a complete
    // state.
    if (OB_EVENT != nullptr) OB_EVENT->SetActive(false);
    if (OB_NO_EVENT != nullptr) OB_NO_EVENT->SetActive(true);
    if (Label_Event != nullptr) Label_Event->SetText("");
    const int e = Prefs->GetInt("EVENT1");
    if (e == 0) return;
    if (OB_EVENT != nullptr) OB_EVENT->SetActive(true);
    if (OB_NO_EVENT != nullptr) OB_NO_EVENT->SetActive(false);
    String_Get_Date = Prefs->GetString("NOTICE1");
    // A running event starts with view 1 open, since Start calls ShowOpen after this.
    State_Open = 1;
    const auto& services = engine().GetSystem<GameServices>();
    auto text = [&services](int id) {
        return services.content != nullptr ? services.content->tables.InterfaceText(id)
                                           : std::string();
    };
    if (e == 1) {
        if (Events != nullptr) Events->double_drops = true;
        String_Get_Name = text(149) + " : " + text(155) + " +100%";
    } else if (e == 2) {
        if (Events != nullptr) Events->double_gold = true;
        String_Get_Name = text(149) + " : " + text(1085) + " +100%";
    }
    if (Label_Event != nullptr) Label_Event->SetText(String_Get_Name + " " + String_Get_Date);
}

void LobbyEventBanner::ShowOpen() {
    for (size_t i = 0; i < UI_OPEN.size(); ++i) {
        if (UI_OPEN[i] != nullptr) UI_OPEN[i]->SetActive(static_cast<int>(i) == State_Open);
    }
}

void LobbyEventBanner::totap_open(int numb_) {
    if (Service<SessionState>() != nullptr && !Service<SessionState>()->input_open) return;
    State_Open = numb_;
    ShowOpen();
    if (Service<EffectManager>() != nullptr) Service<EffectManager>()->AudioPlay_Click(0);
}

void StarterSkillGrant::Awake() {
    RecordService* data = engine().EnsureService<RecordService>();
    if (data == nullptr) return;
    GameData& g = data->gameData;
    // Skill 0 doubles as the done mark: once owned, later lobby entries return here and neither
    // reset the selected skills nor save.
    if (g.Skill_Have.empty() || g.Skill_Have[0]) return;
    g.Skill_Have[0] = true;
    if (Service<GameRules>() != nullptr && g.Selected_Skill.size() >= 3) {
        const auto skills = Service<GameRules>()->HeroSkills(g.SELECTED_Char);
        for (size_t i = 0; i < 3; ++i) g.Selected_Skill[i] = skills[i];
    }
    data->SaveData();
}

}  // namespace dawnforge
