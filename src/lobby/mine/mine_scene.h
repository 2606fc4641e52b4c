#pragma once

namespace dawnforge {

class Engine;

// The mine screen "10_Mine": the currency bar, the two tabs (the mine with its miner and
// collect buttons; the capacity and speed upgrades), bound to MineScreen and MineUpgradePanel.
void BuildMineScene(Engine& engine);

}  // namespace dawnforge
