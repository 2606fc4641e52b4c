/*
 * Turns a finished run into rewards: the settlement functions change the record, and the
 * BattleScreen methods read the run, call them and fill the result panel. RunLoot copies the
 * screen's counters into a StageRunLoot, and the settlements see the run through that copy.
 * Defeat_Settlement, Clear_Settlement and reward3x_end each load the record, settle and then save,
 * in that order, so the changes reach storage with that save. A clear pays the first share of the
 * loot, and reward3x_end pays two more.
 */
#include "battle/results/stage_results.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "battle/hero/battle_hero.h"
#include "battle/music/battle_music.h"
#include "battle/results/analytics_events.h"
#include "battle/results/quest_tracker.h"
#include "battle/screen/battle_screen.h"
#include "persistence/game_data.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/input/input_state.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/widget_helpers.h"
#include "rules/game_rules/game_rules.h"
#include "services/clock/local_date_time.h"
#include "services/clock/offer_clock.h"
#include "services/reward_video/reward_video_service.h"
#include "services/social/social_manager.h"

namespace dawnforge {

namespace {

void ShowAt(const ObjectRef& ref, Vec3 local) {
    if (GameObject* o = ref.get()) {
        o->SetActive(true);
        o->transform().SetLocalPosition(local);
    }
}

// Products of a run's loot can pass the int range on a long series; they stop at its top.
int32_t Clamped(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

std::string Plus(int n) {
    return "+" + std::to_string(n);
}

// The run's amount and what the triple reward made of it, so the player sees both.
std::string Tripled(int n) {
    // The product is taken in 64 bits and then clamped, so a large amount cannot wrap to a
    // negative number. For 40 the text is "40 × 3 = 120".
    return std::to_string(n) + " \u00d7 3 = " + std::to_string(Clamped(int64_t{3} * n));
}

SocialManager* Social(Engine& engine) {
    if (engine.Service<SocialManager>()) return engine.Service<SocialManager>();
    return engine.EnsureService<SocialManager>();
}

}  // namespace

// Mode 0 at difficulty 0 has its own field, ClearStage; the other tracks share eventClear.
// Difficulties 1 and 2 use slots 1 and 2, mode 1 uses slot 3 and mode 2 uses slot 4, so slot 0 is
// not reached from here. Callers must test the result for null before writing.
int32_t* ClearRecordOf(GameData& record, int mode, int difficult) {
    size_t slot = 0;
    if (mode == 0) {
        if (difficult == 0) return &record.ClearStage;
        if (difficult != 1 && difficult != 2) return nullptr;
        slot = static_cast<size_t>(difficult);
    } else if (mode == 1) {
        slot = 3;
    } else if (mode == 2) {
        slot = 4;
    } else {
        return nullptr;
    }
    return slot < record.eventClear.size() ? &record.eventClear[slot] : nullptr;
}

// --- settlements

namespace settlement {

int GoldBonusTimes100(const StageRunLoot& loot) {
    // Kept times 100 so the division happens once, at the end. With 250 gold and a bonus of 15
    // percent this is 3750, and dividing by 100 pays 37, the fraction dropped.
    return Clamped(int64_t{loot.GETGOLD} * loot.GET_GOLD);
}

int EventGold(const StageRunLoot& loot) {
    // Half of the run's gold, rounded down: 101 gives 50.
    return loot.event_on ? loot.GETGOLD / 2 : 0;
}

// Pays gold and gems without a cap test. Boss coins, scrolls and a dropped charm are not paid
// here, and no clear is counted, which is why CountLevelQuests gets false.
void Defeat(RecordService& data, const StageRunLoot& loot) {
    data.wallet().Gain(Currency::kGold, loot.GETGOLD);
    data.wallet().Gain(Currency::kGem, loot.GETGEM);
    tracking::CountKills(data.gameData, loot.KILL_ENEMY_NORMAL);
    tracking::CountBossKills(data.gameData, loot.KILL_ENEMY_BOSS);
    tracking::CountLevelQuests(data.gameData, loot, false);
}

void Clear(RecordService& data, const StageRunLoot& loot, int max_gold) {
    GameData& record = data.gameData;
    tracking::CountKills(record, loot.KILL_ENEMY_NORMAL);
    tracking::CountBossKills(record, loot.KILL_ENEMY_BOSS);

    for (int grade = 1; grade <= 4; ++grade) {
        // Grades count from 1 but the loot array from 0, so grade 1 reads GET_SCROLL[0].
        data.wallet().Gain(*ScrollOfGrade(grade), loot.GET_SCROLL[static_cast<size_t>(grade - 1)]);
    }
    // The cap is tested on the gold stored before this stage's gold.
    if (record.gold < max_gold) data.wallet().Gain(Currency::kGold, loot.GETGOLD);
    if (loot.GETGEM > 0) data.wallet().Gain(Currency::kGem, loot.GETGEM);
    // The bonus and the event's gold are paid outside the cap test above, so they are granted even
    // when the stage's own gold is held back.
    data.wallet().Gain(Currency::kGold, GoldBonusTimes100(loot) / 100);
    data.wallet().Gain(Currency::kGold, EventGold(loot));
    data.wallet().Gain(Currency::kBossCoin, loot.GETPUPPLE);
    // The index is checked against the array before the write, so a charm index the record does
    // not have is dropped.
    if (loot.Bool_Drop_Charm && loot.GET_Charm_Index >= 0 &&
        static_cast<size_t>(loot.GET_Charm_Index) < record.EQ_Charm_Bool.size()) {
        record.EQ_Charm_Bool[static_cast<size_t>(loot.GET_Charm_Index)] = true;
    }
    tracking::CountModeClear(record, loot.Mode);
    tracking::CountLevelQuests(record, loot, true);

    if (int32_t* best = ClearRecordOf(record, loot.Mode, loot.Difficlut)) {
        // The record moves up only: replaying stage 5 with a best of 12 leaves 12.
        if (loot.NowStage >= *best) *best = loot.NowStage;
    }
    if (loot.Mode == 2 && loot.NowStage >= 0 &&
        static_cast<size_t>(loot.NowStage) < record.Bool_Advanturer.size()) {
        record.Bool_Advanturer[static_cast<size_t>(loot.NowStage)] = true;
    }
    // A clear spends the ticket the raid was entered with; never below none.
    if (loot.Mode == 1 && record.Ticket_BossRaid > 0) --record.Ticket_BossRaid;
}

// Clear has already paid one share, so this adds twice the loot to make three: 40 gems bring 80
// more here. Each product is taken in 64 bits and clamped. The gold cap is tested again on the
// gold held now, so the first share may be paid and this one held back. The bonus gold, the
// event's gold and the charm are not multiplied.
void PayTripleReward(RecordService& data, const StageRunLoot& loot, int max_gold) {
    GameData& record = data.gameData;
    if (record.gold < max_gold)
        data.wallet().Gain(Currency::kGold, Clamped(int64_t{2} * loot.GETGOLD));
    data.wallet().Gain(Currency::kGem, Clamped(int64_t{2} * loot.GETGEM));
    data.wallet().Gain(Currency::kBossCoin, Clamped(int64_t{2} * loot.GETPUPPLE));
    for (int grade = 1; grade <= 4; ++grade) {
        data.wallet().Gain(*ScrollOfGrade(grade),
                           Clamped(int64_t{2} * loot.GET_SCROLL[static_cast<size_t>(grade - 1)]));
    }
}

}  // namespace settlement

// Takes a copy, so the panel and the grant work from the same numbers even if the screen changes
// in between. Without a hero the gold bonus counts as 0 percent.
StageRunLoot BattleScreen::RunLoot() const {
    StageRunLoot loot;
    loot.Mode = Mode;
    loot.NowStage = NowStage;
    loot.Difficlut = Difficlut;
    loot.GETGOLD = GETGOLD;
    loot.GETGEM = GETGEM;
    loot.GETPUPPLE = GETPUPPLE;
    loot.GET_SCROLL = GET_SCROLL;
    loot.KILL_ENEMY_NORMAL = KILL_ENEMY_NORMAL;
    loot.KILL_ENEMY_BOSS = KILL_ENEMY_BOSS;
    loot.WEAPON_SKILL = WEAPON_SKILL;
    loot.Bool_Drop_Charm = Bool_Drop_Charm;
    loot.GET_Charm_Index = GET_Charm_Index;
    BattleHero* hero = Hero();
    loot.GET_GOLD = hero ? hero->GET_GOLD : 0;
    loot.event_on = Pref("EVENT1") == 1;
    return loot;
}

void BattleScreen::Defeat_Settlement() {
    RecordService* data = Manager();
    if (!data) return;
    // Must come before the settlement, which adds to the record in memory; the save below then
    // writes loaded values and new ones together.
    data->LoadData();
    for (size_t k = 0; k < 4; ++k) Label_GetScroll[k].SetText(Plus(GET_SCROLL[k]));
    if (BattleMusic* music = Service<BattleMusic>()) music->MuteMusic();
    settlement::Defeat(*data, RunLoot());
    data->SaveData();
    GameRules* rules = RulesOf();
    Label_Potion_Result.SetText(std::to_string(HeroPotion()) + " / " +
                                std::to_string(rules ? rules->MaxPotions() : 0));
}

void BattleScreen::Clear_Settlement() {
    RecordService* data = Manager();
    GameRules* rules = RulesOf();
    if (!data) return;
    data->LoadData();
    const StageRunLoot loot = RunLoot();

    // A bonus below 100 here is less than one whole gold, so the line stays empty instead of
    // showing "+0".
    const int bonus = settlement::GoldBonusTimes100(loot);
    Label_GetGold.SetText(Plus(GETGOLD));
    Label_GetGold_Plus.SetText(bonus >= 100 ? Plus(bonus / 100) : std::string());
    Label_GetGem.SetText(Plus(GETGEM));
    Label_GetPupple.SetText(Plus(GETPUPPLE));
    Label_Time_Clear.SetText(rules ? rules->FormatMinutesSeconds(static_cast<int32_t>(Time_Clear))
                                   : "");

    ui::Show(Ob_Event, loot.event_on);
    if (loot.event_on) Label_GetGold_Event.SetText(Plus(settlement::EventGold(loot)));
    for (size_t k = 0; k < 4; ++k) Label_GetScroll[k].SetText(Plus(GET_SCROLL[k]));
    SetUI_Reward_Array();
    if (BattleMusic* music = Service<BattleMusic>()) music->MuteMusic();

    // Without the rules, a cap of 500000000 is used, the same one as in reward3x_end.
    const int max_gold = rules ? rules->max_held_gold : 500000000;
    settlement::Clear(*data, loot, max_gold);
    if (Mode == 1) {
        // Runs after the settlement has spent the ticket and before the save, so the timer in the
        // record is stored with the new ticket count. The button's look is then refreshed from
        // that same count.
        if (OfferClock* clock = Service<OfferClock>()) clock->CopyTicketTimerToRecord();
        Check_Restart_Btn_br();
    }
    CheckStar();
    data->SaveData();
    ReportAchievements();
    reward3x();
    if (AnalyticsEvents* analy = Service<AnalyticsEvents>()) {
        if (Mode == 1) analy->Mode_BOSSRAID_Clear_Event(NowStage);
        if (Mode == 0) analy->Mode_Dungeon_Clear_Event(NowStage);
    }
    Label_Potion_Result.SetText(std::to_string(HeroPotion()) + " / " +
                                std::to_string(rules ? rules->MaxPotions() : 0));
    tostart_auto_10x();
}

void BattleScreen::reward3x() {
    RewardVideoService* ads = Service<RewardVideoService>();
    if (!ads) ads = engine().EnsureService<RewardVideoService>();
    // Makes the request and nothing more; the extra shares are paid in reward3x_end.
    if (ads) ads->RequestReward(90, 0);
}

void BattleScreen::reward3x_end() {
    RecordService* data = Manager();
    GameRules* rules = RulesOf();
    if (!data) return;
    data->LoadData();
    settlement::PayTripleReward(*data, RunLoot(), rules ? rules->max_held_gold : 500000000);
    data->SaveData();

    // Hidden and shown again so the icons' appearance plays once more.
    ui::Show(UI_ITEM_ACTIVE_ONOFF, false);
    ui::Show(UI_ITEM_ACTIVE_ONOFF, true);
    Label_GetGold.SetText(Tripled(GETGOLD));
    Label_GetGem.SetText(Tripled(GETGEM));
    Label_GetPupple.SetText(Tripled(GETPUPPLE));
    // Three times the amount, shown as a plain total: 2 scrolls read "+6", while gold, gems and
    // boss coins show the multiplication.
    for (size_t k = 0; k < 4; ++k) Label_GetScroll[k].SetText(Plus(3 * GET_SCROLL[k]));
    ui::Show(Btn_reward3x, false);
    ui::Show(Btn_reward3x_end, true);
    Sound(1);
    SetUI_Reward_Array();
}

void BattleScreen::SetUI_Reward_Array() {
    GameRules* rules = RulesOf();
    // Hidden first, so a charm from an earlier call does not stay when this run has none.
    ui::Show(OB_REWARD_CHARM, false);
    int slot = 0;
    if (GET_Charm_Index > 0 && Bool_Drop_Charm) {
        if (rules) {
            const ColorRgba c = rules->EquipmentLabelColor(13, GET_Charm_Index);
            Sprite_Frame_Charm.SetColor(c);
            Sprite_Frame_Charm_Glow.SetColor(c);
            Sprite_Icon_Charm.SetSprite(rules->EquipmentSprite(13, GET_Charm_Index));
        }
        Label_Charm_no.SetText("no." + std::to_string(GET_Charm_Index));
        ShowAt(OB_REWARD_CHARM, {0, 0, 0});
        slot = 1;
    }
    // Only scrolls that dropped take a place, so the row has no holes. With a charm and scrolls of
    // the first and third kind, the charm is at 0 and the scrolls at 100 and 200.
    for (size_t k = 0; k < 4; ++k) {
        ui::Show(OB_REWARD_ITEM[k], false);
        if (GET_SCROLL[k] > 0) {
            ShowAt(OB_REWARD_ITEM[k], {100.0f * static_cast<float>(slot), 0, 0});
            ++slot;
        }
    }
    ui::Show(OB_REWARD_GOLD, GETGOLD > 0);
    ui::Show(OB_REWARD_GEM, GETGEM > 0);
    ui::Show(OB_REWARD_PUPPLE, GETPUPPLE > 0);
}

void BattleScreen::SetStarSprite(int starnum) {
    if (starnum < 0 || starnum > 3) return;
    // A count of 1 fills the middle star, 2 fills the left two and 3 fills all. Counts outside 0
    // to 3 leave the stars as they are.
    for (int i = 0; i < 3; ++i) {
        // Star 1 (the middle) fills first, then star 0, then star 2.
        const bool full = starnum == 3 || (starnum == 2 && i < 2) || (starnum == 1 && i == 1);
        Sprite_Star[static_cast<size_t>(i)].SetSprite(full ? "star_full" : "star_empty");
    }
}

void BattleScreen::CheckStar() {
    // Each clear is given three stars, whatever the run was like.
    SetStarSprite(3);
}

void BattleScreen::ReportAchievements() {
    SocialManager* social = Social(engine());
    if (!social) return;
    // The stage just cleared is sent, not the best one in the record. Modes 1 and 2 each have one
    // board; mode 0 has one per difficulty, taken from kBoard, so difficulty 1 goes to board 2.
    if (Mode == 2) social->RankEnd(6, NowStage);
    if (Mode == 1) social->RankEnd(5, NowStage);
    if (Mode != 0) return;
    static constexpr int kBoard[3] = {0, 2, 3};
    if (Difficlut >= 0 && Difficlut <= 2) social->RankEnd(kBoard[Difficlut], NowStage);
    static constexpr std::pair<int, int> kStageAchievements[] = {{1, 104},  {10, 105}, {20, 106},
                                                                 {30, 107}, {40, 108}, {50, 109}};
    // The stage must match exactly: clearing stage 10 reports slot 105, clearing 11 reports none.
    // Difficulty plays no part.
    for (const auto& [stage, slot] : kStageAchievements) {
        if (NowStage == stage) social->AchieveEnd(slot);
    }
}

void BattleScreen::Check_Restart_Btn_br() {
    RecordService* data = Manager();
    // A missing record counts as no tickets. Only the icon's alpha changes here; the button itself
    // is not disabled.
    const bool none_left = !data || data->gameData.Ticket_BossRaid <= 0;
    Sprite_REPLAY_BR.SetAlpha(none_left ? 0.3f : 1.0f);
}

}  // namespace dawnforge
