#pragma once

#include "platform/ui/screen_builder.h"

namespace dawnforge {

class Engine;
class GameObject;
class UpgradeEffects;

// The areas of the weapon screen's equipment sub-tabs that hold the four equipment panels.
struct EquipmentSlotAreas {
    GameObject* skins = nullptr;
    GameObject* totems = nullptr;
    GameObject* gear = nullptr;
    GameObject* charms = nullptr;
};

// Builds the skin, totem, adventurer gear and charm panels (detail over slot list) into their
// areas, top edge at `top`; the panels' pictures become the effects' targets in `fx`.
void BuildEquipmentSlotPanels(Engine& engine, const EquipmentSlotAreas& areas, float top,
                              const TextLookup& text, UpgradeEffects& fx);

}  // namespace dawnforge
