#pragma once

namespace dawnforge {

class Engine;

// The weapon screen "5_Weapon": the currency bar, the top tabs, the weapon inventory with the
// detail panel and the sell/break pop-up, the armor panel, the upgrade tracks and the other
// tabs' panels, bound to WeaponScreen.
void BuildWeaponScene(Engine& engine);

}  // namespace dawnforge
