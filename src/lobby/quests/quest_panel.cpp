/*
 * Computes and pays the lobby's quests from the player's record, and draws them. Pure table
 * functions turn a quest number and the record into requirement, counter, gems and name; the rows,
 * the claim handlers and the red dots share them, so what is shown and what is paid agree. A claim
 * checks its table entry, marks the record, credits the wallet, then saves and redraws through
 * SaveAndRefresh. A doubled claim is split in two: the press requests a video, and the handler
 * registered in Start pays later. FastQuestBar works beside this, walking one quest at a time and
 * keeping its look in the preferences.
 */
#include "lobby/quests/quest_panel.h"

#include <algorithm>

#include "content/game_content.h"
#include "lobby/navigation/scene_link_button.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_helpers.h"
#include "rules/game_rules/game_rules.h"
#include "rules/number_format.h"
#include "services/effects/effect_manager.h"
#include "services/effects/upgrade_effects.h"
#include "services/localization/localization.h"
#include "services/reward_video/reward_video_service.h"
#include "services/session/game_services.h"
#include "services/session/session_state.h"

namespace dawnforge {

namespace {

// Level quests are numbered 0 to 9, matching the cases of LevelQuestOf and the ten rows the quest
// tab builds; a new quest has to be added in all three places.
constexpr int kLevelQuests = 10;
constexpr float kUnreachedAlpha = 0.7f;
constexpr const char* kFastQuestPref = "LOBBY_FASTQUEST_POPUP";

// Reads a counter without trusting the record's length: a negative index or one past the end gives
// the type's zero value. A record with a shorter list thus reads as no progress instead of reading
// out of bounds.
template <class T>
T At(const std::vector<T>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : T{};
}

// The same tolerant read for claim flags: an index outside the list counts as not claimed. Code
// that writes a flag must check the size itself, since this gives no place to write to.
bool Flag(const std::vector<bool>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() && list[static_cast<size_t>(i)];
}

// Fractions outside 0 to 1 are clamped for the width, so a counter past its goal fills the bar and
// no more: 30 of 120 on a 260 wide bar gives 65, and 300 of 120 gives 260. At zero or below the
// bar object is switched off rather than drawn with no width.
void SetBar(Panel* bar, float full_width, double fraction) {
    if (bar == nullptr) return;
    Widget* w = bar;
    w->size.x = full_width * static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    w->object().SetActive(fraction > 0.0);
}

// A requirement of zero or less counts as fulfilled, which also keeps the division away from zero.
// The result may exceed 1; SetBar does the clamping.
double Fraction(int64_t now, int64_t need) {
    if (need <= 0) return 1.0;
    return static_cast<double>(now) / static_cast<double>(need);
}

// This changes only the look: a faded button can still be pressed, and the claim handlers do the
// refusing.
void SetAlpha(Widget* s, bool reached) {
    if (s != nullptr) s->alpha = reached ? 1.0f : kUnreachedAlpha;
}

// Uses the formatter of the GameRules instance while there is one, and the free FormatAmount
// otherwise, so a row can be drawn without it.
std::string Number(double n) {
    if (const GameRules* rules = GameRules::instance) {
        return rules->FormatAmount(n);
    }
    return FormatAmount(n);
}

// May be null, so callers test it before playing a sound or showing a message.
EffectManager* Fx() {
    return EffectManager::instance;
}

QuestPanel* Quests() {
    return QuestPanel::instance;
}

}  // namespace

// ---------------------------------------------------------------- tables

DailyQuest DailyQuestOf(const GameData& g, int n, const QuestText& T) {
    // The claimed flag is read before the switch because each case replaces the whole struct and
    // passes q.open through. The braces are evaluated before the assignment, so the flag survives
    // it.
    DailyQuest q;
    q.open = !Flag(g.Quest_Daily_End, n);
    auto counter = [&](int i) { return static_cast<int64_t>(At(g.Quest_Daily_Value, i)); };
    switch (n) {
        case 1:
            q = {250, counter(1), 25, q.open, T(371)};
            break;
        case 2:
            q = {20, counter(2), 100, q.open, T(371) + " (" + T(373) + ")"};
            break;
        case 3:
            q = {50, counter(3), 25, q.open, T(36) + " (" + T(58) + ")"};
            break;
        case 4:
            q = {4, counter(4), 25, q.open, T(36) + " (" + T(345) + ")"};
            break;
        case 5:
            q = {20, counter(5), 25, q.open, T(544) + " (" + T(62) + ")"};
            break;
        case 6:
            q = {20, counter(6), 25, q.open, T(374)};
            break;
        case 7:
            // Current value and requirement are both fixed at 1, so this quest reads as complete
            // whatever the counters say, and its claim flag alone decides whether it still pays.
            q = {1, 1, 100, q.open, T(69)};
            break;
        default:
            q = {0, 0, 0, q.open, T(15)};
            break;
    }
    return q;
}

// The fields are need, now, type, index, amount. Gifts read no counter from the record: 1, 2 and 5
// have now equal to need and are complete from the start, while 3 and 4 have now at 0.
GiftQuest GiftQuestOf(int n) {
    switch (n) {
        case 1:
        case 2:
            return {1, 1, 98, 2, 50};
        case 3:
            return {1, 0, 0, 0, 0};
        case 4:
            return {2, 0, 0, 0, 0};
        case 5:
            return {1, 1, 98, 2, 100};
        default:
            return {1, 1, 0, 0, 0};
    }
}

// Requirements grow with the level, evenly or with its square: quest 0 needs 10 at level 0 and 40
// at level 3, quest 3 needs 1200 at level 0 and 8400 at level 2. The gems per level stay the same.
LevelQuest LevelQuestOf(const GameData& g, int n, int lv, const QuestText& T) {
    LevelQuest q;
    // Widened to 64 bits first, so that the squares below are not computed in int.
    const int64_t L = lv;
    auto stage = [&](int i) { return static_cast<int64_t>(At(g.stageClear, i)); };
    auto conq = [&](int id) { return T(493) + "(" + T(id) + ")"; };
    switch (n) {
        case 0:
            q = {10 * L + 10, stage(0), 3, 30, true, conq(212)};
            break;
        case 1:
            q = {L + 1, stage(1), 3, 100, true, conq(303)};
            break;
        case 2:
            q = {L + 1, stage(2), 3, 100, true, conq(47)};
            break;
        case 3:
            q = {1800 * L * L + 1200, stage(3), 3, 100000, true, T(60)};
            break;
        case 4:
            q = {100 * L * L + 50, stage(4), 3, 100000, true, conq(113)};
            break;
        case 5:
            q = {150 * L * L + 100, stage(5), 3, 100000, true, T(492)};
            break;
        case 6:
            q = {150 * L * L + 100, stage(6), 3, 100000, true, T(116)};
            break;
        case 7:
            q = {L + 1, stage(7), 3, 10, true, T(232)};
            break;
        case 8:
            q = {30 * L * L + 20, stage(8), 3, 100000, true, T(23)};
            break;
        case 9:
            q = {L + 1, stage(9), 3, 100, true, conq(1019)};
            break;
        default:
            q = {0, 0, 0, 20, true, ""};
            break;
    }
    // Set after the switch because the top level differs per quest. The cases put a plain true in
    // this field, which never reaches the caller. Quest 0 is open up to level 29 and closed from
    // 30 on.
    q.open = lv < q.max_lv;
    return q;
}

// Most types read the counter at their own number, which FastQuestBar clears after a claim. Types
// 5 and 6, and type 7 with second type 0, can instead read lasting values of the record such as
// the cleared stage or the player level; those are not cleared, so such a quest may be complete
// the moment it comes up.
FastQuestGoal FastQuestGoalOf(const GameData& g, int type_1, int type_2, const QuestText& T) {
    auto counter = [&](int i) { return static_cast<int64_t>(At(g.Fast_Quest_Now_Value, i)); };
    switch (type_1) {
        case 1:
            return {counter(1), T(371)};
        case 2:
            return {counter(2), T(371) + " [" + T(373) + "]"};
        case 3:
            return {counter(3), T(372) + " [" + T(126) + "]"};
        case 4:
            return {counter(4), T(374)};
        case 5:
            if (type_2 == 0) return {g.ClearStage, T(36) + " [" + T(123) + "]"};
            if (type_2 == 1) return {At(g.eventClear, 3), T(36) + " [" + T(345) + "]"};
            return {counter(5), ""};
        case 6:
            return {g.playerLevel, T(211) + " Lv."};
        case 7:
            if (type_2 == 0) return {At(g.UpgradeLv, 0), T(1) + " [STR]"};
            return {counter(7), ""};
        default:
            return {counter(type_1), ""};
    }
}

std::string FastQuestIcon(int reward_type_1) {
    switch (reward_type_1) {
        case 1:
            return "Icon_Gold";
        case 2:
        case 3:
            return "Icon_Gem";
        case 4:
            return "Icon_Bcoin";
        case 5:
            return "Icon_Blackgem";
        default:
            return "";
    }
}

// Slot 0 is skipped because quick quests count from 1. With quests 1 and 2 claimed and 3 not, the
// answer is 3, whatever is claimed after it. An empty list also gives 100, which lies above the
// default MAX_INDEX_QUEST of 99 and so reads as all clear.
int CurrentFastQuest(const GameData& g) {
    for (size_t i = 1; i < g.Fast_Quest.size(); ++i) {
        if (!g.Fast_Quest[i]) return static_cast<int>(i);
    }
    return 100;
}

std::string ProgressText(int64_t now, int64_t need) {
    const char* colour = now >= 1 && now >= need ? "[99ff00]" : "[FF0000]";
    return colour + Number(static_cast<double>(now)) + "[-] / " + Number(static_cast<double>(need));
}

// ---------------------------------------------------------------- rows

void LevelQuestRow::Draw() {
    QuestPanel* quests = Quests();
    if (quests == nullptr) return;
    // The record is read afresh on each draw and nothing is kept in the row, so a redraw after a
    // claim is enough to show the next level.
    const GameData& g = quests->Record();
    const int lv = At(g.QuestLv, Numb);
    const LevelQuest q = LevelQuestOf(g, Numb, lv, quests->Texts());
    ui::SetText(Label_GetGem, std::to_string(q.gems));
    if (q.open) {
        SetBar(Bar_Value, bar_width, Fraction(q.now, q.need));
        ui::SetText(Label_Value, ProgressText(q.now, q.need));
        // Levels are stored from 0 and shown from 1: a quest whose stored level is 0 is labelled
        // "-1" after its name, meaning the first step.
        ui::SetText(Label_Name, q.name + "-" + std::to_string(lv + 1));
    } else {
        // At the top level the requirement no longer matters, so the bar is shown full and the
        // done text replaces the numbers.
        SetBar(Bar_Value, bar_width, 1.0);
        ui::SetText(Label_Value, quests->Text(383));
        ui::SetText(Label_Name, q.name);
    }
    ui::Show(Btn_Reward, q.open);
    ui::Show(Btn_Video, q.open);
    ui::Show(Btn_AllClear, !q.open);
    SetAlpha(Sprite_Btn_Reward, q.now >= q.need);
    SetAlpha(Sprite_Btn_Video, q.now >= q.need);
}

void DailyQuestRow::Draw() {
    QuestPanel* quests = Quests();
    if (quests == nullptr) return;
    const DailyQuest q = DailyQuestOf(quests->Record(), Numb, quests->Texts());
    ui::SetText(Label_Name, q.name);
    ui::SetText(Label_GetGem, "+" + Number(q.gems));
    if (!q.open) {
        SetBar(Bar_Value, bar_width, 1.0);
        ui::SetText(Label_Value, quests->Text(383));
    } else {
        SetBar(Bar_Value, bar_width, Fraction(q.now, q.need));
        ui::SetText(Label_Value, ProgressText(q.now, q.need));
    }
    ui::Show(Btn_Reward, q.open);
    ui::Show(Btn_Video, q.open);
    ui::Show(Btn_AllClear, !q.open);
    SetAlpha(Sprite_Btn_Reward, q.Complete());
    SetAlpha(Sprite_Btn_Reward_Ads, q.Complete());
}

void GiftQuestRow::Draw() {
    QuestPanel* quests = Quests();
    if (quests == nullptr) return;
    ui::Show(UI_GETTED_REWARD, false);
    // Cleared first and set again below, so the flag cannot keep the answer of an earlier draw.
    Bool_Can_Get = false;
    const GiftQuest q = GiftQuestOf(Numb);
    SetBar(Bar_Value, bar_width, Fraction(q.now, q.need));
    ui::SetText(Label_Value, ProgressText(q.now, q.need));
    if (UI_ITEMS_IN != nullptr) UI_ITEMS_IN->Set_Item(q.type, q.index, q.amount);
    const bool claimed = Flag(quests->Record().Quest_Gift, Numb);
    ui::Show(Btn_Rewarded, claimed);
    ui::Show(UI_GETTED_REWARD, claimed);
    // Exactly one of the three looks is shown: claimed wins over all, then locked while the goal
    // is unmet, and the claim button in the remaining case.
    ui::Show(Btn_Locked, !claimed && !q.Complete());
    Bool_Can_Get = !claimed && q.Complete();
    ui::Show(Btn_Reward, Bool_Can_Get);
}

// ---------------------------------------------------------------- QuestPanel

QuestPanel::QuestPanel() {
    OnMessage<&QuestPanel::QuestEnd>("QuestEnd");
    OnMessage<&QuestPanel::QuestEnd_Video>("QuestEnd_Video");
    OnMessage<&QuestPanel::QuestEnd_Daily_Video>("QuestEnd_Daily_Video");
    OnMessage<&QuestPanel::QuestEnd_Gift>("QuestEnd_Gift");
    // The name sent by the buttons leads to the one-argument wrapper, because a message carries
    // just the quest number while QuestEnd_Daily also wants to know whether to double. These
    // strings must match the names given to the buttons.
    OnMessage<&QuestPanel::QuestEnd_Daily_Button>("QuestEnd_Daily");
}

void QuestPanel::Awake() {
    // Rows find the panel through QuestPanel::instance, and a row drawn while that is null returns
    // without drawing.
    RegisterInstance(this);
    ScreenController::Awake();
}

void QuestPanel::Start() {
    if (auto* ads = engine().EnsureService<RewardVideoService>()) {
        // Level and daily quests overlap in number, quest 3 exists in both, so each has its own
        // reward type and the key alone never has to tell them apart.
        ads->SetRewardHandler(kVideoLevel, object().ref(),
                              [this](int key) { Quest_End_VideoView(key); });
        ads->SetRewardHandler(kVideoDaily, object().ref(),
                              [this](int key) { QuestEnd_Daily(key, true); });
    }
    Check_Red_Icon();
}

GameData& QuestPanel::Record() const {
    return Data->gameData;
}

QuestText QuestPanel::Texts() const {
    return [this](int id) { return Text(id); };
}

bool QuestPanel::DailyClaimable(int q_n) const {
    // Only the goals of the tab count: a number past the table or the record pays nothing.
    if (q_n < 1 || q_n > MAX_Quest_Daily) return false;
    if (static_cast<size_t>(q_n) >= Record().Quest_Daily_End.size()) return false;
    const DailyQuest q = DailyQuestOf(Record(), q_n, Texts());
    return q.open && q.Complete();
}

// Both limits matter: the first keeps to the quests of the table, the second lets the claim
// handlers index QuestLv directly afterwards. Call this before touching the list.
bool QuestPanel::LevelClaimable(int q_n) const {
    if (q_n < 0 || q_n >= kLevelQuests) return false;
    if (static_cast<size_t>(q_n) >= Record().QuestLv.size()) return false;
    return LevelQuestOf(Record(), q_n, Record().QuestLv[static_cast<size_t>(q_n)], Texts())
        .Claimable();
}

void QuestPanel::BurstUnderPointer() {
    if (UpgradeEffects* fx = Service<UpgradeEffects>()) fx->MakeEffectAtPointer(0);
}

// Callers change the record and the wallet before this, so the flag or level and its payment go
// into the same save. Rows and dots come after and show the new state.
void QuestPanel::SaveAndRefresh() {
    Data->SaveData();
    SetUI_Onoff();
    Check_Red_Icon();
}

// One press claims one level, and the counter is not reduced. With quest 0 at level 0 and a
// counter of 25, the first claim needs 10 and the second 20, both pass, and the third needs 30 and
// is refused.
void QuestPanel::QuestEnd(int q_n) {
    if (!InputOpen() || !LevelClaimable(q_n)) return;
    BurstUnderPointer();
    GameData& g = Record();
    const int gems = LevelQuestOf(g, q_n, g.QuestLv[static_cast<size_t>(q_n)], Texts()).gems;
    // Raised before the gems are granted, so a second claim is measured against the next
    // requirement.
    g.QuestLv[static_cast<size_t>(q_n)] += 1;
    Data->wallet().Gain(Currency::kGem, gems, Wallet::Popup::kShow);
    SaveAndRefresh();
    if (Fx()) Fx()->AudioPlay_Success(0);
}

// Nothing is paid or marked here. The level goes up in Quest_End_VideoView when the reward answer
// comes, so a video that brings no answer costs the player nothing.
void QuestPanel::QuestEnd_Video(int q_n) {
    if (!InputOpen() || !LevelClaimable(q_n)) return;
    BurstUnderPointer();
    if (auto* ads = engine().EnsureService<RewardVideoService>()) {
        ads->RequestReward(kVideoLevel, q_n);
    }
}

void QuestPanel::Quest_End_VideoView(int q_numb) {
    // The video may answer long after the press: the quest must still be open then.
    if (!LevelClaimable(q_numb)) return;
    GameData& g = Record();
    const int gems = LevelQuestOf(g, q_numb, g.QuestLv[static_cast<size_t>(q_numb)], Texts()).gems;
    g.QuestLv[static_cast<size_t>(q_numb)] += 1;
    // Double the plain claim for a single level: quest 0 pays 6 gems instead of 3.
    Data->wallet().Gain(Currency::kGem, 2 * gems, Wallet::Popup::kShow);
    SaveAndRefresh();
    if (Fx()) Fx()->AudioPlay_Success(0);
}

void QuestPanel::QuestEnd_Daily(int q_n, bool bool_2x_) {
    // The video's answer comes while the reward pop-up of nothing is up: only the press
    // itself waits for open input.
    if ((!bool_2x_ && !InputOpen()) || !DailyClaimable(q_n)) return;
    GameData& g = Record();
    const DailyQuest q = DailyQuestOf(g, q_n, Texts());
    // Marked as claimed before paying, which makes a late video answer for a goal already taken
    // fail in DailyClaimable. Daily quest 1 pays 25 gems by the button or 50 by the video, not
    // both.
    g.Quest_Daily_End[static_cast<size_t>(q_n)] = true;
    const int gems = bool_2x_ ? 2 * q.gems : q.gems;
    Data->wallet().Gain(Currency::kGem, gems, Wallet::Popup::kShow);
    SaveAndRefresh();
    if (Fx()) Fx()->AudioPlay_Success(0);
}

void QuestPanel::QuestEnd_Daily_Button(int q_n) {
    QuestEnd_Daily(q_n, false);
}

void QuestPanel::QuestEnd_Daily_Video(int q_n) {
    if (!InputOpen() || !DailyClaimable(q_n)) return;
    if (auto* ads = engine().EnsureService<RewardVideoService>()) {
        ads->RequestReward(kVideoDaily, q_n);
    }
}

void QuestPanel::QuestEnd_Gift(int q_n) {
    if (!InputOpen()) return;
    GameData& g = Record();
    // The size check covers the direct reads and the write below; numbers start at 1, so slot 0 is
    // refused.
    if (q_n < 1 || static_cast<size_t>(q_n) >= g.Quest_Gift.size()) return;
    if (g.Quest_Gift[static_cast<size_t>(q_n)]) return;
    const GiftQuest q = GiftQuestOf(q_n);
    if (!q.Complete()) return;
    g.Quest_Gift[static_cast<size_t>(q_n)] = true;
    // Gifts go through GainReward with type, index and amount, unlike the level and daily quests,
    // which pay gems straight.
    Data->wallet().GainReward(q.type, q.index, q.amount, Wallet::Popup::kShow);
    SaveAndRefresh();
    if (Fx()) Fx()->AudioPlay_Click(0);
}

void QuestPanel::SetUI_Onoff() {
    for (LevelQuestRow* r : Invens_Quest_Normal) {
        if (r != nullptr) r->SetUI();
    }
    for (DailyQuestRow* r : Invens_Quest_Daily) {
        if (r != nullptr) r->SetUI();
    }
    for (GiftQuestRow* r : Invens_Quest_Gift) {
        if (r != nullptr) r->SetUI();
    }
}

// Rebuilds the flags from nothing, so a dot goes out once its last claim is taken. Slot 0 stands
// for the daily page and slot 1 for the gifts; level quests light no dot. It runs at Start and
// after each claim, so a counter that moves in between shows at the next call.
void QuestPanel::Check_Red_Icon() {
    Bool_RedIcon_Quest = false;
    Bool_RedIcon_Quest_Tap.fill(false);
    const GameData& g = Record();
    for (int n = 1; n <= MAX_Quest_Daily; ++n) {
        const DailyQuest q = DailyQuestOf(g, n, Texts());
        if (q.open && q.Complete()) {
            Bool_RedIcon_Quest = true;
            Bool_RedIcon_Quest_Tap[0] = true;
        }
    }
    for (int n = 1; n <= MAX_Quest_GIFT; ++n) {
        if (!Flag(g.Quest_Gift, n) && GiftQuestOf(n).Complete()) {
            Bool_RedIcon_Quest = true;
            Bool_RedIcon_Quest_Tap[1] = true;
        }
    }
    for (GameObject* dot : Red_Icon) ui::Show(dot, Bool_RedIcon_Quest);
    // Bounded by both lists, as there are ten flags but just as many dots as the tab was built
    // with.
    for (size_t i = 0; i < Red_Icon_InInven.size() && i < Bool_RedIcon_Quest_Tap.size(); ++i) {
        ui::Show(Red_Icon_InInven[i], Bool_RedIcon_Quest_Tap[i]);
    }
}

// ---------------------------------------------------------------- FastQuestBar

FastQuestBar::FastQuestBar() {
    OnMessage<&FastQuestBar::toopenclose>("toopenclose");
}

void FastQuestBar::Start() {
    // The stored look has to be read before Check_Quest, which applies it or overrides it with the
    // hidden one.
    if (const auto* prefs = engine().GetSystem<GameServices>().store) {
        look = static_cast<Look>(prefs->GetInt(kFastQuestPref));
    }
    Check_Quest();
}

// Returns a pointer into the content table, not a copy, so use it at once and do not store it.
// Null means the content is not loaded or the table has no such key.
const RefQuickQuest* FastQuestBar::Row(int key) const {
    const auto& services = engine().GetSystem<GameServices>();
    if (!services.content_loaded || services.content == nullptr) return nullptr;
    const auto& rows = services.content->tables.quick_quest_rows;
    auto it = rows.find(key);
    return it != rows.end() ? &it->second : nullptr;
}

void FastQuestBar::ApplyLook() {
    // Any other stored number changes nothing, as before.
    if (look == Look::kOpen || look == Look::kCollapsed || look == Look::kHidden) {
        // The hidden look switches both parts off, since it equals neither of the two compared
        // here.
        ui::Show(UI_INVENS_OPEN, look == Look::kOpen);
        ui::Show(UI_INVENS_CLOSE, look == Look::kCollapsed);
    }
}

void FastQuestBar::Check_Quest() {
    QuestPanel* quests = Quests();
    RecordService* data = engine().EnsureService<RecordService>();
    if (data == nullptr) return;
    const GameData& g = data->gameData;
    // Yields 100 once all quests are claimed, which the limit below turns into all clear.
    now_quest = CurrentFastQuest(g);
    // The record names the current quick quest too (1 at least), saved with the next save.
    data->gameData.Fast_Quest_Now_index = std::max(1, now_quest);
    Bool_Clear_This_Quest = false;
    Bool_All_Clear = now_quest > MAX_INDEX_QUEST;
    const RefQuickQuest* row = Bool_All_Clear ? nullptr : Row(now_quest);
    // A key without a row reads as all clear: nothing could be shown or paid for it.
    if (row == nullptr) {
        Bool_All_Clear = true;
        ui::Show(OB_RED_ICON, false);
        ui::Show(BTN_REWARD_OFF, true);
        ui::Show(BTN_REWARD_ON, false);
        // Hides the bar in memory only; the stored preference keeps the player's own choice.
        look = Look::kHidden;
        ApplyLook();
        return;
    }
    fq_quest_type_1 = row->Q_QUEST_TYPE_1;
    fq_quest_type_2 = row->Q_QUEST_TYPE_2;
    fq_need_value = row->Q_QUEST_VALUE;
    fq_reward_type_1 = row->Q_REWARD_TYPE_1;
    fq_reward_type_2 = row->Q_REWARD_TYPE_2;
    fq_reward_price = row->Q_REWARD_VALUE;
    // The bar can run without the quest panel: it then takes its wording from the localization
    // system.
    const QuestText text = quests != nullptr ? quests->Texts() : QuestText([this](int id) {
        return engine().GetSystem<Localization>().Text(id);
    });
    const FastQuestGoal goal = FastQuestGoalOf(g, fq_quest_type_1, fq_quest_type_2, text);
    fq_now_value = goal.now;
    fq_quest_text = goal.name;
    ui::SetText(Label_Quest_Reward, "+" + std::to_string(fq_reward_price));
    if (Sprite_Icon_Quest != nullptr)
        Sprite_Icon_Quest->spriteName = FastQuestIcon(fq_reward_type_1);
    // Judged by the row's requirement alone, and toget_reward relies on this flag after calling
    // here again.
    Bool_Clear_This_Quest = fq_now_value >= fq_need_value;
    const char* colour = Bool_Clear_This_Quest ? "[99FF66]" : "[FF0000]";
    ui::SetText(Label_Quest_Name, fq_quest_text + " (" + colour + std::to_string(fq_now_value) +
                                      "[-] / " + std::to_string(fq_need_value) + ")");
    ui::Show(OB_RED_ICON, Bool_Clear_This_Quest);
    ui::Show(BTN_REWARD_ON, Bool_Clear_This_Quest);
    ui::Show(BTN_REWARD_OFF, !Bool_Clear_This_Quest);
    ApplyLook();
}

void FastQuestBar::toget_reward() {
    if (!LobbyInputOpen()) return;
    // The counters may have moved since the bar was drawn: judge the quest as it is now.
    Check_Quest();
    // Check_Quest has just filled the fq_ fields for the quest in now_quest, so the payment below
    // belongs to the quest being marked.
    if (!Bool_Clear_This_Quest || Bool_All_Clear) return;
    RecordService* data = engine().EnsureService<RecordService>();
    GameData& g = data->gameData;
    if (now_quest < 1 || static_cast<size_t>(now_quest) >= g.Fast_Quest.size()) return;
    g.Fast_Quest[static_cast<size_t>(now_quest)] = true;
    // Progress does not carry over: a counter at 15 when only 10 were needed starts the next quest
    // at 0.
    std::fill(g.Fast_Quest_Now_Value.begin(), g.Fast_Quest_Now_Value.end(), 0);
    if (fq_reward_type_1 == 2) {
        data->wallet().Gain(Currency::kGem, fq_reward_price);
        if (Fx()) Fx()->SystemMessage_gem("+" + std::to_string(fq_reward_price));
    }
    if (Fx()) Fx()->AudioPlay_Success(0);
    Check_Quest();  // moves the record's current quick quest on before the save
    data->SaveData();
}

// The number comes from the bar's buttons and is stored as sent, so it must match the values of
// Look. Renumbering that enum would change the meaning of preferences already saved.
void FastQuestBar::toopenclose(int numb_) {
    look = static_cast<Look>(numb_);
    if (auto* prefs = engine().GetSystem<GameServices>().store)
        prefs->SetInt(kFastQuestPref, numb_);
    ApplyLook();
    if (Fx()) Fx()->AudioPlay_Click(0);
}

}  // namespace dawnforge
