#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"
#include "services/screen/screen_controller.h"

namespace dawnforge {

class RecordService;
class GameObject;
class Label;
class Panel;
class Sprite;
class Widget;
class GainedItemView;
struct GameData;
struct RefQuickQuest;

// Interface text by id, for the quest names; the tests pass their own.
using QuestText = std::function<std::string(int)>;

// One daily goal: requirement, the counter today, the gems it pays and its name.
struct DailyQuest {
    int64_t need = 0;
    int64_t now = 0;
    int gems = 0;
    bool open = true;  // not claimed today
    std::string name;
    bool Complete() const { return now >= need; }
};
DailyQuest DailyQuestOf(const GameData& record, int n, const QuestText& text);

// One fixed gift: requirement, current value and the reward as an item of the type codes.
struct GiftQuest {
    int64_t need = 1;
    int64_t now = 1;
    int type = 0;
    int index = 0;
    int amount = 0;
    bool Complete() const { return now >= need; }
};
GiftQuest GiftQuestOf(int n);

// One level quest at level `lv`: requirement, value, gems per level and the top level.
struct LevelQuest {
    int64_t need = 0;
    int64_t now = 0;
    int gems = 0;
    int max_lv = 20;
    bool open = true;  // below the top level
    std::string name;
    bool Claimable() const { return open && now >= need; }
};
LevelQuest LevelQuestOf(const GameData& record, int n, int lv, const QuestText& text);

// What a quick-quest row measures and how it is named.
struct FastQuestGoal {
    int64_t now = 0;
    std::string name;
};
FastQuestGoal FastQuestGoalOf(const GameData& record, int type_1, int type_2,
                              const QuestText& text);
// The sprite of a quick-quest reward type; "" for a type without one.
std::string FastQuestIcon(int reward_type_1);
// The first quick quest not yet claimed; 100 when all are.
int CurrentFastQuest(const GameData& record);

// "[99ff00]12[-] / 30": the current value green once it reaches the requirement, red
// otherwise (and always red below 1), both in the grouped number format.
std::string ProgressText(int64_t now, int64_t need);

// What every quest row has: its quest number, its name, its progress line and bar, its claim
// button; it redraws when it starts and whenever it is shown again.
class QuestRow : public Component {
  public:
    int Numb = 0;
    Label* Label_Name = nullptr;
    Label* Label_Value = nullptr;
    Panel* Bar_Value = nullptr;  // its width follows the progress
    GameObject* Btn_Reward = nullptr;
    float bar_width = 0.0f;  // the bar's full width

    void Start() override { SetUI(); }
    void OnEnable() override {
        if (started_) SetUI();
    }
    // Draws the row from the record as it is now.
    void SetUI() {
        started_ = true;
        Draw();
    }

  protected:
    virtual void Draw() = 0;

  private:
    bool started_ = false;
};

// A level-quest row.
class LevelQuestRow : public QuestRow {
  public:
    Label* Label_GetGem = nullptr;
    GameObject* Btn_Video = nullptr;
    GameObject* Btn_AllClear = nullptr;
    // Faded while the goal is not reached (the buttons themselves).
    Widget* Sprite_Btn_Reward = nullptr;
    Widget* Sprite_Btn_Video = nullptr;

  protected:
    void Draw() override;
};

// A daily-quest row.
class DailyQuestRow : public QuestRow {
  public:
    Label* Label_GetGem = nullptr;
    GameObject* Btn_Video = nullptr;  // the doubled claim, beside the reward button
    GameObject* Btn_AllClear = nullptr;
    Widget* Sprite_Btn_Reward = nullptr;
    Widget* Sprite_Btn_Reward_Ads = nullptr;

  protected:
    void Draw() override;
};

// A gift row.
class GiftQuestRow : public QuestRow {
  public:
    GameObject* Btn_Rewarded = nullptr;
    GameObject* Btn_Locked = nullptr;
    GameObject* UI_GETTED_REWARD = nullptr;
    GainedItemView* UI_ITEMS_IN = nullptr;
    bool Bool_Can_Get = false;

  protected:
    void Draw() override;
};

// The quest tab: claims, the red dots of the tab and its sub-tabs, the refresh of every row.
// Claim buttons send their quest number here by the handler's name. One per lobby scene.
class QuestPanel : public ScreenController, public ScreenSingleton<QuestPanel> {
  public:
    static constexpr int kVideoLevel = 100;  // reward-video types of the doubled claims
    static constexpr int kVideoDaily = 101;
    // The rows word their labels with the panel's texts.
    using ScreenController::Text;

    int MAX_Quest_Daily = 8;
    int MAX_Quest_GIFT = 3;
    std::vector<LevelQuestRow*> Invens_Quest_Normal;
    std::vector<GiftQuestRow*> Invens_Quest_Gift;
    std::vector<DailyQuestRow*> Invens_Quest_Daily;
    std::vector<GameObject*> Red_Icon;          // the quest tab's dots (tab button, lobby button)
    std::vector<GameObject*> Red_Icon_InInven;  // one per sub-tab
    bool Bool_RedIcon_Quest = false;
    std::array<bool, 10> Bool_RedIcon_Quest_Tap{};

    // --- wiring (empty: EnsureService<RecordService>())

    QuestPanel();
    void Awake() override;
    void Start() override;

    void QuestEnd(int q_n);
    void QuestEnd_Video(int q_n);
    void Quest_End_VideoView(int q_numb);
    void QuestEnd_Daily(int q_n, bool bool_2x_);
    // The daily row's reward button: the claim without the video.
    void QuestEnd_Daily_Button(int q_n);
    void QuestEnd_Daily_Video(int q_n);
    void QuestEnd_Gift(int q_n);
    void SetUI_Onoff();
    void Check_Red_Icon();

    // The interface text of an id in the player's language.
    QuestText Texts() const;
    GameData& Record() const;

  private:
    bool DailyClaimable(int q_n) const;
    bool LevelClaimable(int q_n) const;
    void SaveAndRefresh();
    void BurstUnderPointer();
};

// The collapsible quick-quest bar of the home tab: one quest at a time from the table.
class FastQuestBar : public Component, public ScreenSingleton<FastQuestBar> {
  public:
    // The bar's look; its number is stored in "LOBBY_FASTQUEST_POPUP" and sent by its buttons.
    enum class Look { kOpen = 0, kCollapsed = 1, kHidden = 2 };

    int MAX_INDEX_QUEST = 99;
    Look look = Look::kOpen;
    GameObject* UI_INVENS_OPEN = nullptr;
    GameObject* UI_INVENS_CLOSE = nullptr;
    GameObject* BTN_REWARD_ON = nullptr;
    GameObject* BTN_REWARD_OFF = nullptr;
    Label* Label_Quest_Name = nullptr;
    Sprite* Sprite_Icon_Quest = nullptr;
    Label* Label_Quest_Reward = nullptr;
    GameObject* OB_RED_ICON = nullptr;
    bool Bool_Clear_This_Quest = false;
    bool Bool_All_Clear = false;
    int now_quest = 1;
    int fq_quest_type_1 = 0;
    int fq_quest_type_2 = 0;
    int64_t fq_need_value = 0;
    int64_t fq_now_value = 0;
    int fq_reward_type_1 = 0;
    int fq_reward_type_2 = 0;
    int fq_reward_price = 0;
    std::string fq_quest_text;

    FastQuestBar();
    void Awake() override { RegisterInstance(this); }
    void Start() override;

    void toget_reward();
    void toopenclose(int numb_);
    // Re-reads the current row and its progress.
    void Check_Quest();

  private:
    const RefQuickQuest* Row(int key) const;
    void ApplyLook();
};

}  // namespace dawnforge
