#pragma once

#include <array>
#include <vector>

#include "platform/engine/component.h"

namespace dawnforge {

class GameObject;
class Label;
class Sprite;

// The hero information panel of the lobby: the hero's combat values on two pages (all
// values, and the equipped artifacts with their bonuses) and the power line on the main tab.
class HeroInfoPanel : public Component {
  public:
    std::array<Label*, 10> Label_Detail{};  // power, damage, defence, HP, crit, crit damage,
                                            // attack speed, luck, gold gain, potion
    std::array<Label*, 3> Label_Etc{};      // artifact damage, critical damage, item gain
    std::array<Sprite*, 3> Sprite_Artifact{};
    std::array<Label*, 3> Label_Artifact{};
    Label* Label_Power = nullptr;  // the main tab's power line
    std::vector<GameObject*> UI_Tabs;
    std::vector<Sprite*> Sprite_Tabs;
    int State_Tab = 0;

    HeroInfoPanel();
    void Start() override;

    void SetUI_Detail();
    void Set_Infor();
    void totab_infor(int numb_);
};

}  // namespace dawnforge
