#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/world/battle_context.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/singleton.h"
#include "platform/engine/vec.h"
#include "rules/color_rgba.h"

namespace dawnforge {

class BattleAnimator;
class Camera;
class GameRules;
class RecordService;
class DataTableManager;
class BattleHero;
class PreferenceStore;
struct BattleWorld;
struct GameData;
struct StageRunLoot;

// One display element of the battle's panels (a label, a sprite, a bar or a slider). The
// controller writes it; the scene builder binds `changed` to the widget it stands for, so
// the rules never touch widgets and headless runs need none.
struct HudSlot {
    std::string text;
    std::string sprite;
    ColorRgba color;
    float alpha = 1.0f;
    float value = 1.0f;  // slider value or fill amount
    bool active = true;  // shown
    std::function<void(const HudSlot&)> changed;

    void SetText(std::string t);
    void SetColor(ColorRgba c);
    void SetSprite(std::string name);
    void SetAlpha(float a);
    void SetValue(float v);
    void SetActive(bool shown);
};

namespace hud_color {
inline constexpr ColorRgba kWhite{1, 1, 1, 1};
inline constexpr ColorRgba kYellow{1, 1, 0, 1};
inline constexpr ColorRgba kRed{1, 0, 0, 1};
inline constexpr ColorRgba kMagenta{1, 0, 1, 1};
inline constexpr ColorRgba kGreen{0, 1, 0, 1};
inline constexpr ColorRgba kCyan{0, 1, 1, 1};
inline constexpr ColorRgba kGray{0.5f, 0.5f, 0.5f, 1};
}  // namespace hud_color

// The charm a normal stage may drop, rolled once as the stage is set up; `draw` is the roll
// in 0..100. Nothing drops on another mode, on a stage without a charm or for a charm the
// player already owns.
struct StageCharmRoll {
    int index = 0;
    float percent = 0.0f;
    bool drop = false;
};
StageCharmRoll RollStageCharm(const GameRules& rules, const GameData& record, int stage,
                              int difficult, float draw);

// The battle camera's orthographic size (half the view's height in world units) for
// "WideCam" 0, 1 and 2: close, normal and wide. On the portrait screen these frame the
// fight band, figures about a sixth of the screen high at the normal size.
inline constexpr std::array<float, 3> kBattleCameraSizes{1.2f, 1.45f, 1.8f};

// The controller of one battle: reads the stage to play from the preferences, prepares the
// head-up display, keeps the run's loot counters and runs the battle state machine that
// picks the panel shown and settles the stage once at its end. The world's pieces reach it
// as their BattleContext; its phase (BattlePhase) picks the panel.
class BattleScreen : public Component, public ScreenSingleton<BattleScreen>, public BattleContext {
  public:
    BattleScreen();

    // --- wiring (empty ones come from the engine: the data manager's store and record,
    // the rules component, the hero's instance)
    BattleWorld* world = nullptr;
    PreferenceStore* Prefs = nullptr;
    RecordService* Data = nullptr;
    GameRules* Rules = nullptr;
    ComponentRef<BattleHero> Player;
    // General sounds of the message service (0 button, 1 success); by default they play
    // through the engine's sound player unless "effectoff" is set.
    std::function<void(int)> General_Sound;
    // Marks the battle as the current scene on the scene-state manager.
    std::function<void()> On_Battle_Scene;

    // --- run state
    BattlePhase phase = BattlePhase::kPlaying;
    int Mode = 0;
    int NowStage = 0;
    int Difficlut = 0;
    int GETGOLD = 0, GETGEM = 0, GETPUPPLE = 0;
    std::array<int, 5> GET_SCROLL{};
    int KILL_ENEMY_NORMAL = 0, KILL_ENEMY_BOSS = 0;
    int WEAPON_SKILL = 0;  // weapon-skill triggers this run
    bool Bool_Drop_Charm = false;
    int GET_Charm_Index = 0;
    float Get_Charm_Persent = 0.0f;
    bool Already_Drop_This_Stage = false;
    bool Bool_GameEnd = false;
    float Time_Clear = 0.0f;
    int Max_Stage_This = 1;
    float floathp = 1.0f, floathp_slow = 1.0f;
    float floathp_slow_speed = 0.05f;

    // --- scene references
    ObjectRef UI_NORMAL, UI_PAUSE, UI_OVER, UI_CLEAR;
    HudSlot Bar_Hp, Bar_Hp_Slow, Label_Hp;
    HudSlot Label_GOLD, Label_Potion;
    HudSlot Label_DungeonNum, Label_ClearStage, Label_Difficult, Sprite_Dungeon_Color;
    std::vector<ObjectRef> UI_MODE_CLEAR_BTN;
    std::vector<ObjectRef> Btns_Next;
    HudSlot Label_10x;
    ComponentRef<Camera> Cam_Lobby;
    ComponentRef<BattleAnimator> ANI_CAM_SHAKE;
    ObjectRef PLAYEROB;
    Template EF_PLAYER_CLEAR;

    // Result panel.
    HudSlot Label_GetGold, Label_GetGold_Plus, Label_GetGem, Label_GetPupple;
    std::array<HudSlot, 4> Label_GetScroll;
    ObjectRef Ob_Event;
    HudSlot Label_GetGold_Event, Label_Time_Clear, Label_Potion_Result;
    std::array<HudSlot, 3> Sprite_Star;
    std::array<ObjectRef, 4> OB_REWARD_ITEM;
    ObjectRef OB_REWARD_GOLD, OB_REWARD_GEM, OB_REWARD_PUPPLE, OB_REWARD_CHARM;
    HudSlot Sprite_Frame_Charm, Sprite_Frame_Charm_Glow, Sprite_Icon_Charm, Label_Charm_no;
    ObjectRef Btn_reward3x, Btn_reward3x_end, UI_ITEM_ACTIVE_ONOFF;
    HudSlot Sprite_REPLAY_BR;

    // Options (pause panel).
    HudSlot Sprite_Btn_auto_potion_inpause, Sprite_Btn_Cam_Shake, Sprite_Btn_playerhpbar,
        Sprite_Btn_h_quality;
    std::array<HudSlot, 2> Sprite_Cam;
    HudSlot Label_Cam;
    HudSlot Slider_Hp_auto_portion;
    ObjectRef Player_Hp_Bar_Sprite;
    std::vector<ObjectRef> Active_H_Quality;

    // --- lifecycle
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // The front end reports a press of the primary pointer (canvas pixels); it is looked at
    // during the next frame.
    void PointerDown(Vec2 screen_point);
    // The device back key (Escape).
    void OnBackKey();

    // --- BattleContext
    BattlePhase GameState() const override { return phase; }
    void SetGameState(BattlePhase state) override;
    void ShakeCamera(int index) override;
    void Death_Last_Monster_Pos(Vec3 position) override;
    void AddNormalKill() override { ++KILL_ENEMY_NORMAL; }
    void AddBossKill() override { ++KILL_ENEMY_BOSS; }
    void AddWeaponSkillTrigger() override { ++WEAPON_SKILL; }
    void AddGold(int amount) override { GETGOLD += amount; }
    void AddGems(int amount) override { GETGEM += amount; }
    void AddPurpleCoins(int amount) override { GETPUPPLE += amount; }
    void AddScroll(int kind) override;
    int HeroCritical() const override;
    int HeroCriticalDamage() const override;
    int HeroMagicFind() const override;

    void OnNormalEnemyDied() { ++KILL_ENEMY_NORMAL; }
    void OnBossDied() { ++KILL_ENEMY_BOSS; }
    void Clear_Effect_2D();

    // --- pause and leaving
    void topause();
    void toresume();
    void tomain();
    void torestart();
    void torestart_bossraid();
    void torestart_10x();
    void torestart_30x();
    void torestart_30x_end();
    void toshop();
    void toequip();
    void tohero();
    void topotion();
    void tonext();
    // After a clear: the next run of a repeat series, at once.
    void tostart_auto_10x();

    // --- settlements and the result panel (stage_results.cpp)
    void Defeat_Settlement();
    void Clear_Settlement();
    void reward3x();
    void reward3x_end();
    void SetUI_Reward_Array();
    void SetStarSprite(int starnum);
    void CheckStar();
    // The run's counters as the settlements read them.
    StageRunLoot RunLoot() const;
    void ReportAchievements();
    void Check_Restart_Btn_br();

    // --- options (battle_options.cpp)
    void toauto_potion();
    void toacamshake_btn();
    void toawidecam_btn();
    void tohpbarview_btn();
    void toquality_btn();
    void Change_Auto_Portion_Bar();
    void CheckUI_Once_Auto();
    void CheckUI_Once_Portion_Bar();
    void SetWideCam();
    void Effect_Glow_Ef_onoff(bool on_);

    // What the hero carries, for the labels and the write-back (0 without a hero).
    int HeroPotion() const;

  private:
    PreferenceStore* Store() const;
    RecordService* Manager() const;
    GameRules* RulesOf() const;
    BattleHero* Hero() const;
    int Pref(const char* key) const;
    void SetPref(const char* key, int value);
    void Sound(int n);

    void SetUpStage();
    void SetModeDisplay();
    void RollCharm();
    void SetRepeatLabel();
    void ShowPanels();
    void StateStep();
    void UpdateHealthBar();
    void TapCheck();
    void WritePotionBack();
    void MusicToLobby();
    void Leave(const char* scene);
    void RegisterRewardHandlers();
    void CopySettingsIntoWorld();

    std::optional<BattlePhase> shown_phase_;  // the phase the panels show
    bool tap_pending_ = false;
    Vec2 tap_point_;
};

}  // namespace dawnforge
