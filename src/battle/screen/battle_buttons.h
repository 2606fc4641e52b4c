#pragma once

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"

namespace dawnforge {

class BattleHero;
class PreferenceStore;
class Sprite;
struct BattleWorld;

// The skill and potion buttons: cool-down fill, greyed icon, ready glow; and the speed and
// automatic-play buttons.
class BattleButtons : public Component {
  public:
    ComponentRef<BattleHero> player;
    BattleWorld* world = nullptr;
    PreferenceStore* Prefs = nullptr;
    std::array<ComponentRef<Sprite>, 4> SkillSprite_Gray;
    std::array<ObjectRef, 4> SkillEFOb;
    std::array<ComponentRef<Sprite>, 4> SkillIcon;

    void Start() override;
    void Update() override;
    void to2x();
    void toauto();

  private:
    PreferenceStore* Store() const;
    void Click();
};

}  // namespace dawnforge
