#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"
#include "services/screen/screen_controller.h"
#include "services/session/draw_shops.h"

namespace dawnforge {

class GameRules;
class RecordService;
class EffectManager;
struct GameData;

// The weapon draws: gold, gems, scrolls and the item shop's free video ten-draw. Each
// draw checks room first, then the price; a paid draw places the weapons, records them in
// the book and the quick quest, saves and shows the result pop-up.
class WeaponDrawPage : public ScreenController,
                       public ScreenSingleton<WeaponDrawPage>,
                       public WeaponDrawShop {
  public:
    static constexpr int kWeaponBagSlots = 60;
    static constexpr int kScrollGrades = 5;

    int Price_Gold = 5000;
    int Price_Gem = 100;
    int Price_Gem_10X = 900;
    bool DrawPossible = false;
    int DrawIntNum = -1;  // the first empty slot of the last room check; -1 when none
    int GetWeaponNumber = 0;

    WeaponDrawPage();
    void Awake() override;
    void OnDestroy() override;

    // Room checks: one free slot; ten free slots (slot 50 empty, as the packed bag has it).
    void CheckRoomForOne();
    void CheckRoomForTen();
    // Grade of one draw: the gold odds (the very first is grade 3) and the gem odds.
    int RollGoldGrade();
    int RollGemGrade();

    void DrawWithGold();
    void DrawWithGems();
    void DrawTenWithGems();
    void DrawWithScroll(int n);
    void DrawTenWithScrolls(int n);
    void BUY_WEAPON_VIDEO_10X() override;
    bool Check_bool_Draw_11x() override;
    void OpenBag();

  private:
    enum class Odds { kGold, kGem, kScroll };
    void Refuse();
    // Draws `count` weapons into the then lowest empty slots and finishes the draw.
    void DrawInto(int count, Odds odds, int scroll_grade, bool gem);
    void Finish(const std::vector<int>& drawn, bool gem);
};

// The first empty slot of a weapon bag, or -1 when it is full (never slot 0 for "none").
int FirstEmptyWeaponSlot(const GameData& record);
// How many scrolls of grade index n (0 normal .. 4 legend) the record holds; 0 outside.
int ScrollCount(const GameData& record, int n);

}  // namespace dawnforge
