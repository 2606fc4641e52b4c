#pragma once

#include <memory>
#include <vector>

#include "battle/world/battle_templates.h"
#include "battle/world/battle_world.h"
#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"

namespace dawnforge {

class BattleBackdrop;
class BattleHills;

// Owns what the stage's pieces point at (the world, the templates) for the scene's life, and
// gives every world picture its view as it appears.
class GamePlayWorld : public Component {
  public:
    BattleWorld world;
    std::unique_ptr<BattleTemplates> templates;
    std::vector<ObjectRef> pending;
    ComponentRef<BattleBackdrop> sky, earth;
    std::vector<ComponentRef<BattleHills>> hills;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    // The dress of this stage's monsters (the figure variant).
    int MonsterDress() const;
};

}  // namespace dawnforge
