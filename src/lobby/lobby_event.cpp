/*
 * Shows the running event in the lobby and sets the matching reward switch in the shared
 * Event_Main. Awake finds the services and clears the switches, then Start reads the settings
 * through SetBanner and shows the view for State_Open. A "totap_open" message later changes that
 * view but not the event. Lobby_Update is separate and only completes the saved record.
 */
#include "lobby/lobby_event.h"

#include "content/game_content.h"
#include "persistence/data_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/label.h"
#include "rules/data_base_script.h"
#include "rules/event_main.h"
#include "services/effects/effect_manager.h"
#include "services/session/game_services.h"
#include "services/session/state_manager.h"

namespace dawnforge {

Lobby_Event::Lobby_Event() {
    OnMessage<&Lobby_Event::totap_open>("totap_open");
}

void Lobby_Event::Awake() {
    auto& services = engine().GetSystem<GameServices>();
    if (Prefs == nullptr) Prefs = services.store;
    if (Events == nullptr) Events = services.events;
    // A new lobby starts with both switches off; the banner turns on the running one.
    if (Events != nullptr) *Events = Event_Main{};
}

void Lobby_Event::Start() {
    State_Open = 0;
    if (DataManager* data = Singleton<DataManager>::Instance(engine())) data->Check_Delete_Event();
    SetBanner();
    ShowOpen();
}

void Lobby_Event::SetBanner() {
    // Starts from the no-event look, so the return for a zero "EVENT1" needs no clean-up. Prefs
    // must be set by now, which is Awake's part.
    if (OB_EVENT != nullptr) OB_EVENT->SetActive(false);
    if (OB_NO_EVENT != nullptr) OB_NO_EVENT->SetActive(true);
    if (Label_Event != nullptr) Label_Event->SetText("");
    const int e = Prefs->GetInt("EVENT1");
    if (e == 0) return;
    if (OB_EVENT != nullptr) OB_EVENT->SetActive(true);
    if (OB_NO_EVENT != nullptr) OB_NO_EVENT->SetActive(false);
    String_Get_Date = Prefs->GetString("NOTICE1");
    State_Open = 1;
    const auto& services = engine().GetSystem<GameServices>();
    auto text = [&services](int id) {
        return services.content != nullptr ? services.content->tables.GetLanguageData(id)
                                           : std::string();
    };
    // 1 doubles drops and 2 doubles gold. Another non-zero value still shows the banner but turns
    // on neither switch.
    if (e == 1) {
        if (Events != nullptr) Events->ON_Event_Drop2x = true;
        String_Get_Name = text(149) + " : " + text(155) + " +100%";
    } else if (e == 2) {
        if (Events != nullptr) Events->ON_Event_Gold2x = true;
        String_Get_Name = text(149) + " : " + text(1085) + " +100%";
    }
    if (Label_Event != nullptr) Label_Event->SetText(String_Get_Name + " " + String_Get_Date);
}

void Lobby_Event::ShowOpen() {
    for (size_t i = 0; i < UI_OPEN.size(); ++i) {
        // At most one view is shown; a number that matches no entry hides them all.
        if (UI_OPEN[i] != nullptr) UI_OPEN[i]->SetActive(static_cast<int>(i) == State_Open);
    }
}

void Lobby_Event::totap_open(int numb_) {
    if (State_Manager::instance != nullptr && !State_Manager::instance->UI_ACTIVE) return;
    State_Open = numb_;
    ShowOpen();
    if (EffectManager::instance != nullptr) EffectManager::instance->AudioPlay_Click(0);
}

void Lobby_Update::Awake() {
    DataManager* data = Singleton<DataManager>::Instance(engine());
    if (data == nullptr) return;
    GameData& g = data->gameData;
    // Skill_Have[0] also marks the work as done: once it is saved as true, later lobby entries
    // stop here and the player's own skill choice is not overwritten.
    if (g.Skill_Have.empty() || g.Skill_Have[0]) return;
    g.Skill_Have[0] = true;
    // The three slots get the starting skills of the selected character, and shorter lists are
    // left as they are.
    if (DataBaseScript::instance != nullptr && g.Selected_Skill.size() >= 3) {
        const auto skills = DataBaseScript::instance->PlayerCharacterSkillGet(g.SELECTED_Char);
        for (size_t i = 0; i < 3; ++i) g.Selected_Skill[i] = skills[i];
    }
    data->SaveData();
}

}  // namespace dawnforge
