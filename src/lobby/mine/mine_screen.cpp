/*
 * Drives the mine screen: clicks become calls on the MineManager, and the manager's state is
 * mirrored in the widgets. The manager holds the count, the timer and the working flag; the screen
 * remembers the current tab and, in working_shown_, the state it last animated. Update polls the
 * manager, while the plain and the doubled collection both end in Collect, which pays, saves,
 * empties the mine and refreshes the view. Click handlers do nothing while input is closed.
 */
#include "lobby/mine/mine_screen.h"

#include <algorithm>
#include <cstdint>

#include "persistence/game_data.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/input/input_state.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_helpers.h"
#include "rules/game_rules/game_rules.h"
#include "rules/rules_math.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/mine/mine_manager.h"
#include "services/reward_video/reward_video_service.h"
#include "services/session/player_frame_rate.h"
#include "services/session/session_state.h"

namespace dawnforge {

namespace {

constexpr UiColor kTabOn = UiColor::Hex(0x7ee07e);
constexpr UiColor kTabOff = UiColor::Hex(0x8a8fa8, 0.2f);
constexpr UiColor kFull = UiColor::Hex(0xff4d4d);
constexpr UiColor kNotFull = UiColor::Hex(0xf3f1ea);
// Alpha of the collect buttons while the count is 0. A click is still answered then, with a
// message.
constexpr float kNothingToCollect = 0.7f;

enum TextId {
    kNothingMined = 2903,
    kResting = 2911,
    kAtWork = 2912,
    kAlreadyWorking = 2916,
};

}  // namespace

void MineScreen::Awake() {
    RegisterInstance(this);
    OnMessage<&MineScreen::BTN_T_Change>("BTN_T_Change");
    ScreenController::Awake();
    if (auto* ads = engine().EnsureService<RewardVideoService>()) {
        // Registered in Awake, ahead of any click that could request a video. The number passed in
        // is ignored, because the payout is worked out from the mine's count.
        ads->SetRewardHandler(kVideoType, object().ref(), [this](int) { toend_video_getgem_2x(); });
    }
}

void MineScreen::Start() {
    ApplyLanguageFont(object());
    tab = Tab::kMine;
    const MineManager* mine = Mine();
    // Called without comparing states first, so the animation is right from the start even if the
    // mine is already at work.
    SetWork(mine != nullptr && mine->Mine_Active);
    if (Service<PlayerFrameRate>() != nullptr) Service<PlayerFrameRate>()->ApplyFrameRate();
    SetTabs();
}

MineManager* MineScreen::Mine() const {
    return Service<MineManager>();
}

std::string MineScreen::Text(int id, const char* fallback) const {
    std::string s = engine().GetSystem<Localization>().Text(id);
    return s.empty() ? std::string(fallback) : s;
}

void MineScreen::Refuse(int text, const char* fallback) {
    EffectManager* fx = Service<EffectManager>();
    if (fx == nullptr) return;
    fx->SystemMessage(Text(text, fallback), 2);
    fx->AudioPlay_Error();
}

void MineScreen::SetWork(bool on) {
    // Stored before the check for a missing miner; otherwise Update would see a difference and
    // call this again every frame.
    working_shown_ = on;
    ui::Show(FX_HIT_STONE, on);
    if (MinerAni == nullptr) return;
    if (on) {
        MinerAni->Play(Miner_Work);
    } else {
        MinerAni->Stop();
    }
}

void MineScreen::SetTabs() {
    for (size_t i = 0; i < UI_ALL.size(); ++i) {
        ui::Show(UI_ALL[i], static_cast<int>(i) == static_cast<int>(tab));
    }
    for (size_t i = 0; i < Sprite_Btn.size(); ++i) {
        if (Sprite_Btn[i] != nullptr) {
            Sprite_Btn[i]->color = static_cast<int>(i) == static_cast<int>(tab) ? kTabOn : kTabOff;
        }
    }
    const MineManager* mine = Mine();
    const bool mined = mine != nullptr && mine->GetGem > 0;
    for (Widget* w : Sprite_Alpha_Reward_Btn) {
        if (w != nullptr) w->alpha = mined ? 1.0f : kNothingToCollect;
    }
}

void MineScreen::Update() {
    // Handled before the mine is looked up, so the back key also works without a manager.
    if (engine().GetSystem<InputState>().BackKeyDown()) tolobby();
    const MineManager* mine = Mine();
    if (mine == nullptr) return;
    // The producer can start on its own (its delayed start after launch).
    if (mine->Mine_Active != working_shown_) SetWork(mine->Mine_Active);
    if (LABEL_GETGEM != nullptr) {
        LABEL_GETGEM->color = mine->GetGem >= mine->MaxGetGem ? kFull : kNotFull;
        LABEL_GETGEM->SetText(std::to_string(mine->GetGem));
    }
    // Trunc drops the fraction: 7.9 of 30.0 seconds reads "7/30s".
    ui::SetText(LABEL_REGENGEM, std::to_string(rules_math::Trunc(mine->StreamInterval)) + "/" +
                                    std::to_string(rules_math::Trunc(mine->GetInterval)) + "s");
    ui::SetText(LABEL_MAXGEM, "Max(" + std::to_string(mine->MaxGetGem) + ")");
    ui::SetText(LABEL_STATE, mine->Mine_Active ? Text(kAtWork, "The miner is at work.")
                                               : Text(kResting, "The miner is resting."));
    ui::Show(BTN_START, !mine->Mine_Active);
    ui::Show(BTN_GETGEM, mine->Mine_Active);
}

void MineScreen::tostart() {
    MineManager* mine = Mine();
    if (!InputOpen() || mine == nullptr) return;
    if (mine->Mine_Active) {
        Refuse(kAlreadyWorking, "The miner is already at work.");
        return;
    }
    if (EffectManager* fx = Service<EffectManager>()) fx->AudioPlay(0);
    mine->Start_Work();
    // Shows the swing at once and updates working_shown_, so the next Update has no change to
    // react to.
    SetWork(true);
}

void MineScreen::GetGem() {
    MineManager* mine = Mine();
    if (!InputOpen() || mine == nullptr) return;
    if (mine->GetGem <= 0) {
        Refuse(kNothingMined, "Nothing has been mined yet.");
        return;
    }
    // This reads the manager's counter, not the method of the same name. Both figures are passed
    // by value, so emptying the mine later does not alter them.
    Collect(mine->GetGem, mine->GetGem);
}

void MineScreen::GetGem_Video() {
    MineManager* mine = Mine();
    if (!InputOpen() || mine == nullptr) return;
    if (mine->GetGem <= 0) {
        Refuse(kNothingMined, "Nothing has been mined yet.");
        return;
    }
    if (auto* ads = engine().EnsureService<RewardVideoService>()) {
        // Only asks for the video; the payment follows in toend_video_getgem_2x when the service
        // calls the handler.
        ads->RequestReward(kVideoType, 0);
    }
}

void MineScreen::toend_video_getgem_2x() {
    const MineManager* mine = Mine();
    if (mine == nullptr || mine->GetGem <= 0) return;  // the units went another way
    // Doubles the count as it stands when the reward arrives, not when the video was requested: 3
    // units then pay 6 gems.
    Collect(mine->GetGem, 2 * mine->GetGem);
}

// Pays `paid` gems and as many potions for `units` mined, then empties and stops the miner.
// The record in memory is the one changed: nothing the player did since the last save is
// thrown away by a reload.
void MineScreen::Collect(int units, int paid) {
    MineManager* mine = Mine();
    if (Data == nullptr || mine == nullptr || units <= 0) return;
    EffectManager* fx = Service<EffectManager>();
    if (fx != nullptr) fx->AudioPlay(1);
    mine->Mine_Active = false;

    GameData& g = Data->gameData;
    Data->wallet().Gain(Currency::kGem, paid);
    const GameRules* rules = Service<GameRules>();
    const int32_t cap = rules != nullptr ? rules->MaxPotions() : 20;
    // Only potions are capped here, not gems. With a cap of 20, 18 potions and 6 paid give 20,
    // while a stock already above the cap is left as it is. The sum is taken in 64 bits so it
    // cannot overflow before the cap applies.
    if (g.player_potion < cap) {
        g.player_potion =
            static_cast<int32_t>(std::min<int64_t>(int64_t{g.player_potion} + paid, cap));
    }
    // One save covers both the gems and the potions, so it has to follow both changes.
    Data->SaveData();
    if (fx != nullptr) fx->SystemMessage_gem("+" + std::to_string(paid));

    mine->Take_All();
    SetWork(false);
    // Runs after Take_All so that the collect buttons are dimmed by the emptied count.
    SetTabs();
}

void MineScreen::BTN_T_Change(int num_) {
    // The range is checked before the cast, so a number outside the tabs never becomes the current
    // tab.
    if (!InputOpen() || num_ < 0 || num_ >= kTabs) return;
    if (EffectManager* fx = Service<EffectManager>()) fx->AudioPlay(0);
    tab = static_cast<Tab>(num_);
    SetTabs();
}

void MineScreen::tolobby() {
    if (!InputOpen()) return;
    if (EffectManager* fx = Service<EffectManager>()) fx->AudioPlay(0);
    engine().LoadScene(BackScene);
}

}  // namespace dawnforge
