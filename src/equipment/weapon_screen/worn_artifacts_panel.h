#pragma once

#include <array>

#include "services/screen/screen_controller.h"

namespace dawnforge {

class Label;
class Sprite;

// The weapon screen's artifact tab: the three worn artifacts with their levels and what each
// gives, read afresh each time the tab is shown; a slot or the button opens the artifact
// screen.
class WornArtifactsPanel : public ScreenController {
  public:
    std::array<Sprite*, 3> Sprite_Artifact{};
    std::array<Label*, 3> Label_Artifact{};
    std::array<Label*, 3> Label_Etc{};  // one line per worn artifact

    void OnEnable() override { Refresh(); }
    void Refresh();
    void toarti();
};

}  // namespace dawnforge
