#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/component.h"

namespace dawnforge {

struct GameContent;

// The table manager in the start-up scene: loads the fourteen tables and the rest of the
// content when its scene starts, then raises tables_ready. A content problem stops
// the game with one line naming the file, line and column.
class ContentLoader : public Component {
  public:
    // From GameServices when left empty.
    GameContent* Content = nullptr;
    std::filesystem::path ContentDir;
    std::function<void(const std::string&)> fail;
    // Right after a successful load, before the next manager starts.
    std::function<void(const GameContent&)> on_loaded;

    void Awake() override;
    void Start() override;

    bool loaded() const { return loaded_; }

  private:
    bool loaded_ = false;
};

}  // namespace dawnforge
