/*
 * Sells potions and potion upgrades against the player's record. Refresh is the centre: it copies
 * counts, levels and prices from the record and the rules into the fields, then sets labels,
 * buttons and dimming from them. The actions refresh first so that their checks use current
 * values, then change the record, save it and refresh again. The video refill takes a detour: it
 * asks RewardVideoService for kVideoType, and the handler registered in Awake pays it.
 */
#include "services/shop/potion_shop.h"

#include <string>

#include "persistence/game_data.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_helpers.h"
#include "rules/game_rules/game_rules.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/reward_video/reward_video_service.h"
#include "services/session/session_state.h"

namespace dawnforge {

namespace {

// Changes the alpha and nothing else; the actions check the gold on their own.
void Dim(Widget* w, bool short_of_gold) {
    if (w != nullptr) w->alpha = short_of_gold ? 0.3f : 1.0f;
}
// A track the record has no entry for reads as level 0.
int Level(const GameData& g, size_t track) {
    return track < g.UpgradeLv.size() ? g.UpgradeLv[track] : 0;
}

}  // namespace

void PotionShop::Awake() {
    RegisterInstance(this);
    // The base class fills Data, which the rest of this method needs.
    ScreenController::Awake();
    if (auto* ads = engine().EnsureService<RewardVideoService>()) {
        ads->SetRewardHandler(kVideoType, object().ref(), [this](int) { ViewViedeo_potion_end(); });
    }
    if (Data != nullptr) wallet_changes_ = Data->wallet().Listen([this] { Refresh(); });
}

void PotionShop::Start() {
    Refresh();
}

void PotionShop::OnEnable() {
    Refresh();
}

void PotionShop::Refresh() {
    const GameRules* rules = Service<GameRules>();
    // Without the record or the rules, fields and widgets keep what they last showed.
    if (Data == nullptr || rules == nullptr) return;
    const GameData& g = Data->gameData;
    potion_num = g.player_potion;
    potion_u1_lv = Level(g, 0);
    potion_u2_lv = Level(g, 1);
    Price_Potion = kPotionPrice;
    // Track 0 is capacity and track 1 strength, the same indices as in UpgradeLv.
    Price_P_UP1 = rules->UpgradePrice(0, potion_u1_lv);
    Price_P_UP2 = rules->UpgradePrice(1, potion_u2_lv);
    potion_u1_value = rules->MaxPotions();
    potion_u2_value = rules->BasePotionStrength();

    const auto& texts = engine().GetSystem<Localization>();
    ui::SetText(Label_Potion_Num, std::to_string(potion_num));
    ui::SetText(Label_Potion_U1_Num, "LV." + std::to_string(potion_u1_lv));
    ui::SetText(Label_Potion_U2_Num, "LV." + std::to_string(potion_u2_lv));
    ui::SetText(Label_Potion_Price, std::to_string(Price_Potion));
    ui::SetText(Label_Potion_U1_Price, std::to_string(Price_P_UP1));
    ui::SetText(Label_Potion_U2_Price, std::to_string(Price_P_UP2));
    ui::SetText(Label_Potion_U1_TEXT,
                texts.Text(202) + " (" + std::to_string(potion_u1_value) + ")");
    ui::SetText(Label_Potion_U2_TEXT, std::to_string(potion_u2_value) + " HP " + texts.Text(32));

    // A count above the capacity is full too: 12 potions with room for 10 hide both buy buttons.
    const bool full = potion_num >= potion_u1_value;
    ui::Show(BTN_POTIONBUY, !full);
    ui::Show(BTN_POTIONBUY_VIDEO, !full);
    ui::Show(BTN_POTIONFULL, full);
    ui::Show(BTN_POTIONFULL_VIDEO, full);
    // The two conditions of a pair are opposites, so a button and its MAX plate are not shown
    // together.
    ui::Show(BTN_POTIONUP1, potion_u1_lv < MaxUpgradeLv_Potion);
    ui::Show(BTN_POTIONUP1_MAX, potion_u1_lv >= MaxUpgradeLv_Potion);
    ui::Show(BTN_POTIONUP2, potion_u2_lv < MaxUpgradeLv_Potion);
    ui::Show(BTN_POTIONUP2_MAX, potion_u2_lv >= MaxUpgradeLv_Potion);
    Dim(Sprite_Btn_P_Buy, g.gold < Price_Potion);
    Dim(Sprite_Btn_U_1, g.gold < Price_P_UP1);
    Dim(Sprite_Btn_U_2, g.gold < Price_P_UP2);
}

void PotionShop::Potion_Buy() {
    if (!InputOpen() || Data == nullptr) return;
    // Brings the count and capacity up to date for the check below. InputOpen has already made
    // sure the rules exist, so this refresh does not return early.
    Refresh();
    if (Data->gameData.gold < kPotionPrice || potion_num >= potion_u1_value) return;
    Data->wallet().Spend(Currency::kGold, kPotionPrice);
    Data->gameData.player_potion += 1;
    Data->SaveData();
    Refresh();
    if (EffectManager* fx = Service<EffectManager>()) {
        fx->AudioPlay(1);
        fx->SYSMSG_BUY_SUCCESS();
    }
}

void PotionShop::buy_potion_video() {
    if (!InputOpen()) return;
    Refresh();
    if (potion_num >= potion_u1_value) return;  // nothing to refill
    if (auto* ads = engine().EnsureService<RewardVideoService>()) {
        ads->RequestReward(kVideoType, 0);
    }
}

// Pays the refill. The input gate is asked when the video is requested and not again here, so a
// gate closed in between does not cost the player the reward.
void PotionShop::ViewViedeo_potion_end() {
    if (Data == nullptr) return;
    // Updates potion_u1_value, the target of the refill. With a capacity of 10, a count of 3
    // becomes 10 and a count of 12 stays.
    Refresh();
    // A count above a capacity lowered elsewhere is kept.
    if (Data->gameData.player_potion < potion_u1_value)
        Data->gameData.player_potion = potion_u1_value;
    Data->SaveData();
    Refresh();
    if (EffectManager* fx = Service<EffectManager>()) {
        fx->AudioPlay(1);
        fx->SYSMSG_BUY_SUCCESS();
    }
}

void PotionShop::Potion_Upgrade1() {
    // Has to come before the call, since the price is handed over by value and would otherwise be
    // the one last shown.
    Refresh();
    Upgrade(0, Price_P_UP1);
}

void PotionShop::Potion_Upgrade2() {
    Refresh();
    Upgrade(1, Price_P_UP2);
}

// Every check comes before the first change, so a refused upgrade leaves gold, level and save
// untouched. With a cap of 50, level 49 can still rise to 50, and at 50 the call returns.
void PotionShop::Upgrade(int track, int price) {
    if (!InputOpen() || Data == nullptr) return;
    GameData& g = Data->gameData;
    const auto t = static_cast<size_t>(track);
    // The level cap is checked here as well as by the hidden button.
    if (t >= g.UpgradeLv.size() || g.UpgradeLv[t] >= MaxUpgradeLv_Potion || g.gold < price) return;
    Data->wallet().Spend(Currency::kGold, price);
    g.UpgradeLv[t] += 1;
    Data->SaveData();
    Refresh();
    if (EffectManager* fx = Service<EffectManager>()) {
        fx->AudioPlay(1);
        fx->SYSMSG_UPGRADE_SUCCESS();
    }
}

}  // namespace dawnforge
