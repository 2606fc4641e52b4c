/*
 * Sells mine upgrades for gold and keeps the tab's labels and buttons in step with the saved
 * record. Refresh runs on every Update and again after a purchase, so levels, prices and button
 * visibility are worked out from the record each time. Both click handlers lead to one Upgrade
 * routine that differs by track index: it checks the limits, takes the gold, raises the level,
 * saves, and then tells the running MineManager. The price charged is computed afresh there and
 * not taken from the displayed price fields.
 */
#include "lobby/mine/mine_upgrade_panel.h"

#include <string>

#include "persistence/game_data.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_helpers.h"
#include "rules/game_rules/game_rules.h"
#include "rules/mine_rules.h"
#include "rules/number_format.h"
#include "rules/record_read.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/mine/mine_manager.h"
#include "services/session/session_state.h"
#include "services/social/social_manager.h"

namespace dawnforge {

using record_read::At;

namespace {

constexpr float kUnaffordable = 0.3f;

enum TextId {
    kAtCap = 2602,
    kNoFaster = 2907,
};

void Dim(Widget* w, bool short_of_gold) {
    if (w != nullptr) w->alpha = short_of_gold ? kUnaffordable : 1.0f;
}

SocialManager* Social(Engine& engine) {
    if (engine.Service<SocialManager>() != nullptr) return engine.Service<SocialManager>();
    return engine.EnsureService<SocialManager>();
}

}  // namespace

void MineUpgradePanel::Awake() {
    RegisterInstance(this);
    ScreenController::Awake();
}

void MineUpgradePanel::Update() {
    Refresh();
}

// Returns without touching the labels while the record or the rules are absent, so the last shown
// values stay.
void MineUpgradePanel::Refresh() {
    const GameRules* rules = Service<GameRules>();
    if (Data == nullptr || rules == nullptr) return;
    const GameData& g = Data->gameData;
    const int capacity_lv = At(g.UpgradeLv, mine_rules::kCapacityTrack);
    const int speed_lv = At(g.UpgradeLv, mine_rules::kSpeedTrack);
    Price_Max = rules->UpgradePrice(mine_rules::kCapacityTrack, capacity_lv);
    Price_Speed = rules->UpgradePrice(mine_rules::kSpeedTrack, speed_lv);
    ui::SetText(Label_MaxLv, "Lv." + std::to_string(capacity_lv));
    ui::SetText(Label_SpeedLv, "Lv." + std::to_string(speed_lv));
    ui::SetText(Label_Price_Max, FormatAmount(Price_Max));
    ui::SetText(Label_Price_Speed, FormatAmount(Price_Speed));
    // Gold equal to the price counts as enough. This sets the alpha only; whether a purchase goes
    // through is decided by Spend in Upgrade.
    Dim(Sprite_Btn_Upgrade_1, g.gold < Price_Max);
    Dim(Sprite_Btn_Upgrade_2, g.gold < Price_Speed);
    // The producer's own figures, so the panel shows what the mine really runs at.
    const MineManager* mine = Service<MineManager>();
    const int interval =
        static_cast<int>(mine != nullptr ? mine->GetInterval : mine_rules::Interval(speed_lv));
    const int capacity = mine != nullptr ? mine->MaxGetGem : mine_rules::Capacity(capacity_lv);
    ui::SetText(Label_NowSpeed, std::to_string(interval) + " /s");
    ui::SetText(Label_NowMax, "Max : " + std::to_string(capacity));
    // Each track has a pair of objects with opposite conditions: at the default cap of 25, level
    // 24 shows the first and level 25 the second.
    ui::Show(UI_UPGRADEBTN_MAX, capacity_lv < MineUpgradeMaxLv);
    ui::Show(UI_UPGRADEBTN_MAX_MAX, capacity_lv >= MineUpgradeMaxLv);
    ui::Show(UI_UPGRADEBTN_SPEED, speed_lv < MineUpgradeMaxLv);
    ui::Show(UI_UPGRADEBTN_SPEED_MAX, speed_lv >= MineUpgradeMaxLv);
}

void MineUpgradePanel::upgrade_max() {
    Upgrade(mine_rules::kCapacityTrack);
}

void MineUpgradePanel::upgrade_speed() {
    Upgrade(mine_rules::kSpeedTrack);
}

// The record in memory is changed and saved: a reload first would drop what the player did
// since the last save.
void MineUpgradePanel::Upgrade(int track) {
    const GameRules* rules = Service<GameRules>();
    if (!InputOpen() || Data == nullptr || rules == nullptr) return;
    GameData& g = Data->gameData;
    const auto t = static_cast<size_t>(track);
    // A negative track turns into a huge size_t, so this one test covers both ends of the range
    // before the record is indexed.
    if (t >= g.UpgradeLv.size()) return;
    const int level = g.UpgradeLv[t];
    // The cap hides the button; a click that still arrives is told why nothing happens.
    if (level >= MineUpgradeMaxLv) {
        Refuse(kAtCap, "This is already the highest level.");
        return;
    }
    // Only the speed track has this second limit, and it is asked about the level being bought: at
    // level 7 the question is whether 8 is allowed. It stands before Spend, so a refusal costs
    // nothing.
    if (track == mine_rules::kSpeedTrack && !mine_rules::SpeedLevelAllowed(level + 1)) {
        Refuse(kNoFaster, "The mine cannot dig any faster.");
        return;
    }
    const int price = rules->UpgradePrice(track, level);
    if (!Data->wallet().Spend(Currency::kGold, price)) return;
    g.UpgradeLv[t] = level + 1;
    Data->SaveData();
    // Must follow the stored level and precede Refresh, which reads the manager's interval and
    // capacity for its labels.
    if (MineManager* mine = Service<MineManager>()) mine->SetMine();

    // A purchase adds one level, so equality holds just on the step from 9 to 10.
    if (g.UpgradeLv[t] == kAchievementAt) {
        if (SocialManager* social = Social(engine())) {
            social->AchieveEnd(track == mine_rules::kCapacityTrack ? kCapacityAchievement
                                                                   : kSpeedAchievement);
        }
    }
    Refresh();
    if (EffectManager* fx = Service<EffectManager>()) {
        fx->AudioPlay(1);
        fx->SYSMSG_UPGRADE_SUCCESS();
    }
}

}  // namespace dawnforge
