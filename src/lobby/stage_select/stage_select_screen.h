#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class RecordService;
class GameObject;
class Label;
class PreferenceStore;
class ScrollView;
class Sprite;
class IntMessageButton;
class Widget;

// Stage selection "7_Select": the world map of chapters at the chosen difficulty, the
// chapter pop-up of ten stages, the boss-raid pop-up with its pages, tickets and sweep, and
// the adventure pop-up. Starting a stage writes "Mode", "Stage", "difficult" and "play10x"
// (and "Stage_Save" for normal stages) and loads "8_Loading_togame".
class StageSelectScreen : public Component, public ScreenSingleton<StageSelectScreen> {
  public:
    static constexpr int kUnlockStage = 220;  // cleared stages that open the next difficulty

    int Selectmap_State = 0;
    int SelectedMap = 0;
    int Diffi = 0;
    int MaxMap = 0;
    int NowMap = 0;
    int State_Boss = 0;
    int State_M2 = 0;
    int Max_Ticket_Br = 0;
    int Now_Ticket_Br = 0;
    std::string BR_Ticket_String;
    bool Bool_M1 = false;
    bool Bool_M2 = false;

    GameObject* UI_WORLDMAP_ALL = nullptr;
    Widget* OB_worldmap_Pos = nullptr;  // the scrolled map content
    ScrollView* ColliderScroll_Par = nullptr;
    std::vector<float> POS_Y_SCROLL;  // scroll height per chapter
    std::vector<GameObject*> UI_SelectMapBtn;
    GameObject* UI_POPUP = nullptr;
    GameObject* UI_POPUP_BOSS = nullptr;
    GameObject* UI_POPUP_ADV = nullptr;
    std::vector<GameObject*> UI_STAGESELECT;
    GameObject* BTN_DIFFIBTN = nullptr;
    std::vector<Sprite*> Sprite_DiffiBtn;
    Label* Label_Difficult = nullptr;
    GameObject* OB_LOCK_HARD = nullptr;
    GameObject* OB_LOCK_HELL = nullptr;
    IntMessageButton* Collider_Lock_Hard = nullptr;
    IntMessageButton* Collider_Lock_Hell = nullptr;
    std::vector<GameObject*> UI_BOSS_INVEN;
    GameObject* btn_left_boss = nullptr;
    GameObject* btn_right_boss = nullptr;
    GameObject* btn_left_2 = nullptr;
    GameObject* btn_right_2 = nullptr;
    Label* Label_Boss = nullptr;
    Label* Label_Boss_Ticket = nullptr;
    std::vector<class BossRaidStageRow*> Invens_M1;
    std::vector<GameObject*> UI_INVEN_M2;
    GameObject* RedOn_M1_Bossraid = nullptr;
    GameObject* RedOn_M2_Adv = nullptr;

    PreferenceStore* Prefs = nullptr;  // from GameServices when left empty
    RecordService* Data = nullptr;     // EnsureService<RecordService>() when left empty

    StageSelectScreen();
    void Awake() override;
    void Start() override;
    void Update() override;
    // The device back key: closes the open pop-up, or goes home when none is open.
    void OnBackKey();

    // --- handlers (all need the input gate open)
    void tomap(int selectnum_);
    void toboss_popup();
    void toadv_popup();
    void tox();
    void todiffi(int diffinum_);
    void to_right_boss();
    void to_left_boss();
    void to_right_2();
    void to_left_2();
    void tostart(int S_Map_Number);
    void tostart_boss(int s_m_numb_);
    void tostart_boss_pass(int stage_);
    void tostart_adv(int stage_);
    void torank();

    // --- parts of the screen, public for its tests
    void SetPanels();
    void SetDifficulty();
    void ShowWorldMap();
    void SetScroll();
    // The stage that marks the player's place on the chosen difficulty: the last one started,
    // but never past the next one this difficulty lets him play (0 before any).
    int PlaceStage() const;
    // The world map scrolls no further than its last open chapter.
    void FitMapToOpenChapters();
    void SetBossList();
    void SetRedDots();
    void SetTicketLine(float seconds_to_next);
    // The progress counter of a difficulty: normal, hard or hell.
    int Counter(int diffi) const;

  private:
    bool Input() const;
    void Click();
    void Start(int mode, int stage);
};

// A chapter of the world map: chapter `num` holds stages 10·num+1 … 10·num+10.
class WorldMapChapterButton : public Component {
  public:
    int num = 0;
    GameObject* Ob_Magic = nullptr;  // position marker
    GameObject* Flag_Allclear = nullptr;
    GameObject* Flag_NotClear = nullptr;
    class ChapterStars* Stars = nullptr;
    IntMessageButton* Button = nullptr;

    void Start() override;
    void OnEnable() override;
    void Refresh();

  private:
    bool started_ = false;
};

class ChapterStars : public Component {
  public:
    std::vector<Sprite*> Stars;
    ChapterStars();
    void SetStar(int StarNum);
};

// A normal stage button on a map page: its stage number, "clear", "next" or "locked", and a
// click that sends `num` to `functionName` only while the stage is open.
class StageButton : public Component {
  public:
    int num = 1;
    bool ACTIVE_BUTTON = false;
    Label* Label_Stage = nullptr;
    Label* Label_Text = nullptr;
    Label* Label_Go = nullptr;
    GameObject* OB_LOCK = nullptr;
    IntMessageButton* Button = nullptr;  // the sender; disabled while locked

    void OnEnable() override;
    void Refresh();
};

// A boss-raid stage button on a map page: faded while there is no ticket.
class BossStageButton : public Component {
  public:
    int num = 1;
    bool Bool_Active = false;
    Label* Label_Stage = nullptr;
    GameObject* OB_LOCK = nullptr;
    Sprite* Sprite_Alpha_Btn = nullptr;
    IntMessageButton* Button = nullptr;

    void OnEnable() override;
    void Refresh();
};

// A normal stage of the chapter pop-up.
class ChapterStageRow : public Component {
  public:
    int STAGE = 1;
    int PLUS_STAGE = 0;
    int FINAL_STAGE = 1;
    int MODE = 0;
    int difficult = 0;
    int Max_Stage = 1;
    int Charm_Index = 1;
    int Charm_Rare = 1;
    Label* Label_Dungeon_Numb = nullptr;
    Label* Label_Name = nullptr;
    Label* Label_No_Charm = nullptr;
    GameObject* Btn_Go = nullptr;
    GameObject* OB_LOCK = nullptr;
    GameObject* OB_GETTED_CHARM = nullptr;
    Sprite* Sprite_Charm = nullptr;
    std::vector<Sprite*> Sprite_Frame;

    void Start() override;
    void SetStage(int stage_);
    void Refresh();
    void godungeon();
};

// The chapter pop-up's list of ten stages.
class ChapterStageList : public Component {
  public:
    int Chapter = 1;
    int difficult = 0;
    int Plus_Dungeon = 0;
    int End_Dungeons = 0;
    Label* Label_Dungeon_Name = nullptr;
    Label* Label_Difficult = nullptr;
    std::vector<ChapterStageRow*> Btns_Dungeons;  // eleven entries, 1..10 used

    void Start() override;
    void OnEnable() override;
    void Refresh();

  private:
    bool started_ = false;
};

// A boss-raid stage with its start and sweep buttons.
class BossRaidStageRow : public Component {
  public:
    int MODE = 1;
    int STAGE = 1;
    int PLUS_NUMB = 0;
    int Final_Stage = 1;
    int Max_Clear_Stage = 1;
    Label* Label_Name = nullptr;
    GameObject* Btn_Go = nullptr;
    GameObject* Btn_Pass = nullptr;
    GameObject* OB_LOCK = nullptr;

    void Start() override;
    void SetUI();
    void godungeon();
    void godungeon_pass();
};

// An adventure stage.
class AdventureStageRow : public Component {
  public:
    int STAGE = 1;
    int Plus_Stage = 0;
    int Final_Stage = 1;
    int Max_Stage = 1;
    Label* Label_Name = nullptr;
    Sprite* Sprite_Item = nullptr;
    std::vector<Sprite*> Sprite_Frame;
    GameObject* Btn_Go = nullptr;
    GameObject* OB_LOCK = nullptr;

    void Start() override;
    void SetUI();
    void godungeon();
};

}  // namespace dawnforge
