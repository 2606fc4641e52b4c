/*
 * Sets the two page arrows from the current page and the cleared stage count, read again on each
 * call, so a caller runs it after changing either.
 */
#include "lobby/select_map_top_button.h"

#include "persistence/data_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

void SelectMap_TopButton::Awake() {
    if (Data == nullptr) Data = Singleton<DataManager>::Instance(engine());
}

void SelectMap_TopButton::CheckBtnRightLeft() {
    const int c = DungeonCNum;
    const bool in_range = c >= 1 && c <= kPages;
    const int cleared = Data != nullptr ? Data->gameData.ClearStage : 0;
    if (BTN_LEFT != nullptr) BTN_LEFT->SetActive(in_range && c >= 2);
    // Page 3 needs a ClearStage of 30; page 20 has no right arrow.
    if (BTN_RIGHT != nullptr) BTN_RIGHT->SetActive(in_range && c < kPages && cleared >= 10 * c);
}

}  // namespace dawnforge
