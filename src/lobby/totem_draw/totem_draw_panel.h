#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "persistence/wallet.h"
#include "platform/engine/component.h"
#include "platform/engine/singleton.h"
#include "services/screen/screen_controller.h"

namespace dawnforge {

class GameRules;
class RecordService;
class GameObject;
class Label;
class Panel;
class ProgressBar;
class Sprite;
struct GameData;

// The TB draw's rules on a bare record, apart from the panel so each can be checked alone.
namespace totem_draw {

inline constexpr int kTopLevel = 8;

// One copy of item i: owned from now on, or one spare copy more when it already was.
void Grant(GameData& record, int32_t i);
// `count` draws in order, each granted as it is drawn. A draw level outside 0 to the top
// (a record edited elsewhere) is read as the nearest end, so no draw names an item the
// catalogue lacks.
std::vector<int32_t> Draw(GameData& record, const GameRules& rules, int count);
// Draw experience: nothing at the top level; otherwise at most one level up per call.
void AddExp(GameData& record, const GameRules& rules, int32_t n);

}  // namespace totem_draw

// The odds view of the TB draw: the draw level with its experience bar and, for each rarity
// step, its chance and the item it names at this level. Redrawn whenever it is shown.
class TotemOddsPanel : public Component {
  public:
    struct Row {
        Sprite* Picture = nullptr;
        Panel* Background = nullptr;
        Panel* Ring = nullptr;
        Label* Label_No = nullptr;
        Label* Label_Persent = nullptr;
    };
    std::array<Row, 6> Rows{};
    ProgressBar* Bar_Exp = nullptr;
    Label* Label_Draw_Lv = nullptr;
    Label* Label_Draw_Exp = nullptr;
    bool StartBool = false;
    RecordService* Data = nullptr;  // EnsureService<RecordService>() when empty

    void Start() override;
    void OnEnable() override;
    void SetUI();
};

// The TB draw panel of the item shop: one or ten TB items for gems or boss coins, and the free
// draws the TB reward videos give.
class TotemDrawPanel : public ScreenController, public ScreenSingleton<TotemDrawPanel> {
  public:
    // Entries 1 (one draw) and 2 (ten draws).
    std::array<int32_t, 3> totem_gem_prices{0, 50, 450};
    std::array<int32_t, 3> totem_boss_coin_prices{0, 200, 2000};
    std::array<Label*, 3> Label_Price_Gem{};
    std::array<Label*, 3> Label_Price_Mat{};
    std::array<GameObject*, 3> Btn_Gem{};
    std::array<GameObject*, 3> Btn_Mat{};
    Label* Label_BCoin = nullptr;
    TotemOddsPanel* odds_view = nullptr;

    TotemDrawPanel();
    void Awake() override;
    void Start() override;

    void BuyTotemsForGems(int t);
    void BuyTotemsForBossCoins(int t);
    void DrawFreeTotems(int t);
    void SetUI();

  private:
    Wallet::Subscription wallet_changes_;
    void Buy(int t, bool gems);
    void DrawTotems(int t);
};

}  // namespace dawnforge
