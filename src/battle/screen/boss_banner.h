#pragma once

#include <map>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"

namespace dawnforge {

class Enemy;
class Label;
class ProgressBar;
struct BattleWorld;

// The boss's name and its own health bar, under the top strip from the moment it comes on
// until it falls.
class BossBanner : public Component {
  public:
    BattleWorld* world = nullptr;
    ObjectRef panel;
    ComponentRef<Label> name;
    ComponentRef<ProgressBar> bar;
    ComponentRef<Label> hp;
    // Shown names by template name, in the player's language; others are made from the
    // template name.
    std::map<std::string, std::string> names;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // "slime_king" -> "Slime King".
    static std::string DisplayName(const std::string& template_name);

  private:
    void Appears(Enemy& boss);
    ComponentRef<Enemy> boss_;
};

}  // namespace dawnforge
