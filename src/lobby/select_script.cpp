/*
 * Drives a paged stage selection from three numbers: difficulty, view state and chapter page.
 * Start restores difficulty and page from the preferences, button handlers change the numbers, and
 * SetChapter, SetDifficulty and Update bring the widgets in line. Starting a stage stores its
 * number under "Stage" and loads the next scene. Awake must run first, since Start and the
 * handlers use Prefs without a null check.
 */
#include "lobby/select_script.h"

#include <algorithm>

#include "content/game_content.h"
#include "persistence/data_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "rules/stage_progress.h"
#include "services/effects/effect_manager.h"
#include "services/session/frame_manager.h"
#include "services/session/game_services.h"

namespace dawnforge {

// Registers the two handlers that take a number under their message names.
Select_Script::Select_Script() {
    OnMessage<&Select_Script::SelectDifficult>("SelectDifficult");
    OnMessage<&Select_Script::tostart>("tostart");
}

void Select_Script::Awake() {
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
    if (Data == nullptr) Data = Singleton<DataManager>::Instance(engine());
}

void Select_Script::Start() {
    Select_Difficult = Prefs->GetInt("difficult");
    SetDifficulty();
    Prefs->SetInt("difficult", Select_Difficult);
    Select_State = 0;
    const int d = Prefs->GetInt("difficult");
    const int stage = d >= 0 && d <= 2 ? Prefs->GetInt("Stage") : 0;
    // Pages count from 0: stage 25 opens page 2, and 200 or more stays on page 19. With a stored
    // difficulty outside 0 to 2, page 0 opens.
    Select_Map_State = std::clamp(stage / 10, 0, kChapters - 1);
    SetChapter();
    engine().SetVSyncCount(0);
    engine().SetNeverSleep(true);
    const int rate = FrameRateForPreference(Prefs->GetInt("fps"));
    // A rate of zero or less leaves the engine's target as it was.
    if (rate > 0) engine().SetTargetFrameRate(rate);
}

// The views follow Select_State on every frame, so topopup and tonormal only need to set the
// number.
void Select_Script::Update() {
    if (UI_NORMAL != nullptr) UI_NORMAL->SetActive(Select_State == 0);
    if (UI_POPUP != nullptr) UI_POPUP->SetActive(Select_State == 1);
}

void Select_Script::SetDifficulty() {
    for (size_t i = 0; i < Sprite_DifficultBtn.size(); ++i) {
        if (Sprite_DifficultBtn[i] == nullptr) continue;
        Sprite_DifficultBtn[i]->color = static_cast<int>(i) == Select_Difficult
                                            ? UiColor::Hex(0x7ee07e)
                                            : UiColor::Hex(0xffffff);
    }
    // Outside 0 to 2 no text is looked up and the label keeps what it had.
    if (Label_Difficult == nullptr || Select_Difficult < 0 || Select_Difficult > 2) return;
    const auto& services = engine().GetSystem<GameServices>();
    auto text = [&services](int id) {
        return services.content != nullptr ? services.content->tables.GetLanguageData(id)
                                           : std::string();
    };
    Label_Difficult->SetText(text(45 + Select_Difficult) + text(203));
    const ColorRgba c = DifficultyColour(Select_Difficult);
    Label_Difficult->color = {c.r, c.g, c.b, c.a};
}

void Select_Script::SetChapter() {
    const int c = Select_Map_State;
    for (size_t i = 0; i < UI_N.size(); ++i) {
        if (UI_N[i] != nullptr) UI_N[i]->SetActive(static_cast<int>(i) == c);
    }
    for (size_t i = 0; i < UI_P.size(); ++i) {
        if (UI_P[i] != nullptr) UI_P[i]->SetActive(static_cast<int>(i) == c);
    }
    const int cleared = Data != nullptr ? Data->gameData.ClearStage : 0;
    // Page c opens once 10 * c stages are cleared: page 3 needs 30, and page 0 is never locked.
    // The arrows ignore progress, so a locked page can still be viewed under its lock image.
    if (OB_LOCKIMG != nullptr) OB_LOCKIMG->SetActive(c >= 1 && cleared < 10 * c);
    if (BTN_RIGHT != nullptr) BTN_RIGHT->SetActive(c + 1 < kChapters);
    if (BTN_LEFT != nullptr) BTN_LEFT->SetActive(c > 0);
}

void Select_Script::Sound() {
    if (EffectManager::instance != nullptr) EffectManager::instance->AudioPlay(0);
}

void Select_Script::SelectDifficult(int d_int) {
    Sound();
    // Must be set before SetDifficulty, which reads the field.
    Select_Difficult = d_int;
    Prefs->SetInt("difficult", d_int);
    SetDifficulty();
}

void Select_Script::topopup() {
    Sound();
    Select_State = 1;
}

void Select_Script::tonormal() {
    Sound();
    Select_State = 0;
}

void Select_Script::btn_right() {
    Sound();
    // At the last page the number stays put, so SetChapter just shows the same page again.
    if (Select_Map_State + 1 < kChapters) ++Select_Map_State;
    SetChapter();
}

void Select_Script::btn_left() {
    Sound();
    if (Select_Map_State > 0) --Select_Map_State;
    SetChapter();
}

void Select_Script::tostart(int S_Map_Number) {
    Sound();
    // Stored before the scene change is requested; mode and difficulty are left untouched.
    Prefs->SetInt("Stage", S_Map_Number);
    engine().LoadScene("8_Loading_togame");
}

void Select_Script::togame_recent() {
    Sound();
    const int cleared = Data != nullptr ? Data->gameData.ClearStage : 0;
    // The stage after the last cleared one: 37 cleared gives 38, and 200 cleared stays at
    // MAXSTAGE. Without Data it is stage 1.
    Prefs->SetInt("Stage", std::min(cleared + 1, MAXSTAGE));
    engine().LoadScene("8_Loading_togame");
}

}  // namespace dawnforge
