#pragma once

#include <array>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

struct BattleWorld;

// Lays out the stage on the battle's first frame: a strip of floor tiles closed by a wall,
// pots and lanterns, the flag near the right end, background panels and the monsters; then
// moves the hero-head marker along the progress bar.
class StageMapBuilder : public Component, public ScreenSingleton<StageMapBuilder> {
  public:
    static constexpr float kTileWidth = 0.24f;
    static constexpr float kBarLength = 170.0f;

    BattleWorld* world = nullptr;

    // Scene values.
    int PotPersent = 0;
    int LentonPersent = 0;
    std::vector<Template> TileOb;
    std::vector<Template> BgOb;
    Template FlagOb;
    ObjectRef ParentsOb;
    std::array<Template, 5> PotOb;
    std::array<Template, 5> LentonOb;
    ObjectRef Sprite_Head;

    int Mode = 0;
    int intstage = 0;
    int Map_Lv = 0;
    int Map_MapSize = 0, Map_MapTile = 0, Map_MapBg = 0;
    ObjectRef Endob;
    ObjectRef Playerob;
    float EndDis_Max = 0.0f;
    float EndDis = 0.0f;
    bool maploaded = false;

    void Awake() override { RegisterInstance(this); }
    void Start() override;
    void Update() override;

    void BuildNormalMap(int size, int tiletype, int maptype);
    void BuildBossRaidMap(int size, int tiletype, int maptype);
    void BuildAdventureMap(int size, int tiletype, int maptype);

    // The variant of pots and lanterns for a line-up's level band.
    static int PotBand(int level_band);

  private:
    void Build(int size, int tiletype, int maptype, int wall_height, int mode);
    GameObject& Place(const Template& tmpl, Vec3 at);
};

}  // namespace dawnforge
