#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace dawnforge {

class DataManager;
class GameObject;
class Label;
class PreferenceStore;
class Sprite;

// The simple stage selection: one chapter page at a time with its normal and pop-up views,
// the difficulty choice, and starts that keep the stored mode and difficulty.
class Select_Script : public Component {
  public:
    static constexpr int kChapters = 20;

    int Select_Difficult = 0;
    int Select_State = 0;
    int Select_Map_State = 0;
    int MAXSTAGE = 200;
    std::vector<Sprite*> Sprite_DifficultBtn;
    Label* Label_Difficult = nullptr;
    GameObject* UI_NORMAL = nullptr;
    GameObject* UI_POPUP = nullptr;
    std::vector<GameObject*> UI_N;  // per chapter
    std::vector<GameObject*> UI_P;  // per chapter
    GameObject* OB_LOCKIMG = nullptr;
    GameObject* BTN_RIGHT = nullptr;
    GameObject* BTN_LEFT = nullptr;

    PreferenceStore* Prefs = nullptr;  // from GameServices when left empty
    DataManager* Data = nullptr;       // Singleton<DataManager> when left empty

    Select_Script();
    void Awake() override;
    void Start() override;
    void Update() override;

    void SelectDifficult(int d_int);
    void topopup();
    void tonormal();
    void btn_right();
    void btn_left();
    void tostart(int S_Map_Number);
    void togame_recent();

    void SetChapter();

  private:
    void Sound();
    void SetDifficulty();
};

}  // namespace dawnforge
