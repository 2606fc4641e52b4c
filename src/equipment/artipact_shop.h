#pragma once

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"
#include "services/session/draw_shops.h"

namespace dawnforge {

class DataBaseScript;
class DataManager;
class Label;
class Widget;
struct GameData;

// The artifact draws: silver keys (one or ten), gold keys (one or ten) and the two video
// draws with their waits. Saves go through the shop's save, which refreshes these buttons.
class Artipact_Shop : public Component,
                      public ScreenSingleton<Artipact_Shop>,
                      public ArtifactDrawShop {
  public:
    static constexpr int kVideoOne = 4;  // reward type and clock slot of the video draws
    static constexpr int kVideoTen = 5;

    std::array<int, 2> Price_SliverKey{100, 1000};
    std::array<int, 2> Price_GoldKey{10, 100};
    int Now_Sliver_Key = 0;
    int Now_Gold_Key = 0;
    std::array<Label*, 2> Label_Price_SK{};
    std::array<Label*, 2> Label_Price_GK{};
    std::array<Widget*, 2> Sprite_Btn_Sliver{};  // the buttons, dimmed while unaffordable
    std::array<Widget*, 2> Sprite_Btn_Gold{};

    // --- wiring (empty ones come from the engine)
    DataManager* Data = nullptr;
    DataBaseScript* Rules = nullptr;

    Artipact_Shop();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void BUY_ARTIPACT_SLIVER(int n);
    void BUY_ARTIPACT_GOLD(int n);
    void Buy_Sliver_Video(int n);
    void toEnd_Video_Artifact_1x();
    void toEnd_Video_Artifact_10x();
    void SetPrice_Check_Btns() override;
    void toartipack_inven_scene();

  private:
    enum class Keys { kSilver, kGold };
    GameData* Record() const;
    bool InputOpen() const;
    bool HasRoom(int n) const;
    void Draw(int n, Keys keys);
    void Save();
};

}  // namespace dawnforge
