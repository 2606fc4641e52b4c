#pragma once

#include "platform/engine/component.h"

namespace dawnforge {

class RecordService;
class Engine;
class GameObject;
class Label;

// The currency bar at the top of the lobby-side screens: gold, gems, silver and gold keys,
// optionally potions and boss coins, refreshed every frame from the save record.
class TopCurrencyBar : public Component {
  public:
    Label* LABEL_GOLD = nullptr;
    Label* LABEL_GEM = nullptr;
    Label* LABEL_S_KEY = nullptr;
    Label* LABEL_G_KEY = nullptr;
    Label* LABEL_POTION = nullptr;
    Label* LABEL_Pupple = nullptr;
    GameObject* OB_PLUS_GOLD = nullptr;
    GameObject* OB_PLUS_GEM = nullptr;
    bool Bool_Plus_Gold = false;
    bool Bool_Plus_Gem = false;
    bool Active_Potion = false;
    bool Active_Pupple = false;
    int Max_Potion = 10;
    RecordService* Data = nullptr;  // EnsureService<RecordService>() when left empty

    void Awake() override;
    void Start() override;
    void Update() override;
};

// Lays out the bar (96 px, full width) at the top of the canvas under `parent` and returns
// it; the "+" shortcuts are buttons going to the shop's gold and gem tabs.
TopCurrencyBar& BuildTopCurrencyBar(Engine& engine, GameObject* parent, bool potion,
                                    bool boss_coins);

}  // namespace dawnforge
