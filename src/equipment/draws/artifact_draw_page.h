#pragma once

#include <array>

#include "persistence/wallet.h"
#include "platform/engine/component.h"
#include "platform/engine/singleton.h"
#include "services/screen/screen_controller.h"
#include "services/session/draw_shops.h"

namespace dawnforge {

class GameRules;
class RecordService;
class Label;
class Widget;
struct GameData;

// The artifact draws: silver keys (one or ten), gold keys (one or ten) and the two video
// draws with their waits. Saves go through the shop's save, which refreshes these buttons.
class ArtifactDrawPage : public ScreenController,
                         public ScreenSingleton<ArtifactDrawPage>,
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

    ArtifactDrawPage();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void DrawWithSilverKeys(int n);
    void DrawWithGoldKeys(int n);
    void DrawForVideo(int n);
    void FinishVideoDrawOne();
    void FinishVideoDrawTen();
    void SetPrice_Check_Btns() override;
    void OpenArtifactScreen();

  private:
    enum class Keys { kSilver, kGold };
    Wallet::Subscription wallet_changes_;
    bool HasRoom(int n) const;
    void Draw(int n, Keys keys);
    // The shop saves when it is there (and refreshes these buttons); otherwise the record.
    void SaveThroughShop();
};

}  // namespace dawnforge
