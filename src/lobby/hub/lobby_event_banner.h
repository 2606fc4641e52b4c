#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace dawnforge {

class GameObject;
class Label;
class PreferenceStore;
struct EventSwitches;

// The lobby's event banner: the running double-reward event of the remote setting "EVENT1"
// with its notice "NOTICE1", and the event switches the battle reads.
class LobbyEventBanner : public Component {
  public:
    Label* Label_Event = nullptr;
    GameObject* OB_EVENT = nullptr;
    GameObject* OB_NO_EVENT = nullptr;  // shown in the banner's place while no event runs
    std::vector<GameObject*> UI_OPEN;   // one view per open state
    int State_Open = 0;
    std::string String_Get_Name;
    std::string String_Get_Date;

    PreferenceStore* Prefs = nullptr;  // from GameServices when left empty
    EventSwitches* Events = nullptr;   // from GameServices when left empty

    LobbyEventBanner();
    void Awake() override;
    void Start() override;

    void SetBanner();
    void totap_open(int numb_);

  private:
    void ShowOpen();
};

// Once per lobby entry: the first skill for a record that has none.
class StarterSkillGrant : public Component {
  public:
    void Awake() override;
};

}  // namespace dawnforge
