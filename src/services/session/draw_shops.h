#pragma once

#include "platform/engine/engine.h"

namespace dawnforge {

// The weapon draws as the item shop uses them: the room check before its video offer and
// the free ten-draw that video pays.
class WeaponDrawShop {
  public:
    virtual ~WeaponDrawShop() = default;
    virtual bool Check_bool_Draw_11x() = 0;
    virtual void BUY_WEAPON_VIDEO_10X() = 0;
};

// The artifact draws' price buttons, refreshed after every shop save.
class ArtifactDrawShop {
  public:
    virtual ~ArtifactDrawShop() = default;
    virtual void SetPrice_Check_Btns() = 0;
};

// The shop's save (record, timers, video buttons), which the artifact draws save through.
class ShopSave {
  public:
    virtual ~ShopSave() = default;
    virtual void SaveData_Shop() = 0;
};

// How the shop screen and the draw screens sitting in it reach each other without knowing
// each other's classes. Each component fills its own entry when it wakes and clears it when
// it goes, so an entry is never stale.
struct DrawShops : EngineSystem {
    explicit DrawShops(Engine& /*engine*/) {}
    WeaponDrawShop* weapon = nullptr;
    ArtifactDrawShop* artifact = nullptr;
    ShopSave* shop = nullptr;
};

}  // namespace dawnforge
