#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class DataBaseScript;
class DataManager;
class GameObject;
class Label;
class Panel;
class ProgressBar;
class Sprite;
struct GameData;

// The TB draw's rules on a bare record, apart from the panel so each can be checked alone.
namespace tb_draw {

inline constexpr int kTopLevel = 8;

// One copy of item i: owned from now on, or one spare copy more when it already was.
void Grant(GameData& record, int32_t i);
// `count` draws in order, each granted as it is drawn. A draw level outside 0 to the top
// (a record edited elsewhere) is read as the nearest end, so no draw names an item the
// catalogue lacks.
std::vector<int32_t> Draw(GameData& record, const DataBaseScript& rules, int count);
// Draw experience: nothing at the top level; otherwise at most one level up per call.
void AddExp(GameData& record, const DataBaseScript& rules, int32_t n);

}  // namespace tb_draw

// The odds view of the TB draw: the draw level with its experience bar and, for each rarity
// step, its chance and the item it names at this level. Redrawn whenever it is shown.
class UI_TB_VIEW : public Component {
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
    DataManager* Data = nullptr;  // Singleton<DataManager> when empty

    void Start() override;
    void OnEnable() override;
    void SetUI();
};

// The TB draw panel of the item shop: one or ten TB items for gems or boss coins, and the free
// draws the TB reward videos give.
class Draw_Tb_Manager : public Component, public ScreenSingleton<Draw_Tb_Manager> {
  public:
    // Entries 1 (one draw) and 2 (ten draws).
    std::array<int32_t, 3> Price_buy_tb_gem{0, 50, 450};
    std::array<int32_t, 3> Price_buy_tb_pupple_gem{0, 200, 2000};
    std::array<Label*, 3> Label_Price_Gem{};
    std::array<Label*, 3> Label_Price_Mat{};
    std::array<GameObject*, 3> Btn_Gem{};
    std::array<GameObject*, 3> Btn_Mat{};
    Label* Label_BCoin = nullptr;
    UI_TB_VIEW* TBVIEW_SCRIPT = nullptr;
    DataManager* Data = nullptr;  // Singleton<DataManager> when empty

    Draw_Tb_Manager();
    void Awake() override;
    void Start() override;
    void Update() override;

    void tobuy_tb_gem(int t);
    void tobuy_tb_mat(int t);
    void toGet_Tb(int t);
    void SetUI();

  private:
    bool InputOpen() const;
    void Buy(int t, bool gems);
    void DrawTb(int t);
};

}  // namespace dawnforge
