#pragma once

namespace dawnforge {

class Engine;

// Stage selection "7_Select": the world map of chapters, the difficulty buttons, the
// chapter, boss-raid and adventure pop-ups, bound to StageSelectScreen.
void BuildSelectScene(Engine& engine);

}  // namespace dawnforge
