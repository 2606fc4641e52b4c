/*
 * Runs the totem draw: granting items, raising the draw level, showing the odds and selling draws.
 * The functions in totem_draw change a bare record, while the two panels read that record through
 * the RecordService and show it. A purchase passes the input and sign-in checks, then pays, and
 * only then draws, adds experience, saves and repaints. A free draw joins the same path at the
 * draw itself, without payment. The experience step also refreshes the odds panel when one is
 * attached, because the level it shows may have changed.
 */
#include "lobby/totem_draw/totem_draw_panel.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "persistence/game_data.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_helpers.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"
#include "rules/rules_math.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/session/session_state.h"
#include "services/social/social_manager.h"

namespace dawnforge {

using record_read::At;

namespace {

// Alpha for a price button the player cannot pay for; it only dims the button, and the refusal
// itself comes from the wallet in Buy.
constexpr float kUnaffordable = 0.5f;

// Writes v[i], growing the vector first if it is too short. With size 3 and i = 5 it becomes size
// 6, and entries 3 and 4 are value-initialised. i must not be negative, since the cast to size_t
// would turn it into a huge index.
template <class T>
void Put(std::vector<T>& v, int32_t i, T value) {
    if (v.size() <= static_cast<size_t>(i)) v.resize(static_cast<size_t>(i) + 1);
    v[static_cast<size_t>(i)] = value;
}

SocialManager* Social(Engine& engine) {
    if (engine.Service<SocialManager>() != nullptr) return engine.Service<SocialManager>();
    return engine.EnsureService<SocialManager>();
}

// Built by appending: the release compiler misreads a sum that starts with a literal.
std::string Cat(const char* a, int32_t n) {
    std::string s = a;
    s += std::to_string(n);
    return s;
}
std::string Cat(int32_t a, const char* b, int32_t c) {
    std::string s = std::to_string(a);
    s += b;
    s += std::to_string(c);
    return s;
}

// "40%", or "2.5%" for a chance with a fraction.
std::string Percent(float p) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g%%", static_cast<double>(p));
    return buf;
}

// A RecordService assigned to the panel wins; the engine's own is fetched only when none was
// given.
RecordService* DataOf(Engine& engine, RecordService* given) {
    return given != nullptr ? given : engine.EnsureService<RecordService>();
}

}  // namespace

// --- rules

namespace totem_draw {

// The first copy sets only the owned flag, and later ones count as spares. Three grants of a new
// item therefore leave it owned with its spare count raised by 2. Indexes below 1 are ignored.
void Grant(GameData& record, int32_t i) {
    if (i < 1) return;
    if (At(record.Eq_13_Tb_Bool, i)) {
        Put(record.Eq_13_Tb_Have, i, rules_math::Add(At(record.Eq_13_Tb_Have, i), 1));
    } else {
        Put(record.Eq_13_Tb_Bool, i, true);
    }
}

std::vector<int32_t> Draw(GameData& record, const GameRules& rules, int count) {
    // The clamped level is written back to the record, so a stored level out of range stays
    // corrected after the draw.
    record.TB_DRAW_LV = std::clamp(record.TB_DRAW_LV, 0, rules.MaxTotemDrawLevel());
    std::vector<int32_t> drawn;
    for (int k = 0; k < count; ++k) {
        // The roll is held to 1..max_totem_index, so Grant never gets an index it would ignore and
        // the returned list matches what was granted.
        const int32_t index = std::clamp(rules.RollTotemDraw(), 1, rules.max_totem_index);
        Grant(record, index);
        drawn.push_back(index);
    }
    return drawn;
}

void AddExp(GameData& record, const GameRules& rules, int32_t n) {
    if (record.TB_DRAW_LV >= rules.MaxTotemDrawLevel()) return;
    record.TB_DRAW_EXP = rules_math::Add(record.TB_DRAW_EXP, n);
    // The cost is read for the current level, before the level goes up. With 25 experience, a need
    // of 30 and n = 10, the total is 35: the level rises by one and 5 carries over. Any surplus
    // beyond the next cost waits for a later call.
    const int32_t need = rules.TotemDrawExpNeeded(record.TB_DRAW_LV);
    if (record.TB_DRAW_EXP >= need) {
        record.TB_DRAW_LV += 1;
        record.TB_DRAW_EXP -= need;
    }
}

}  // namespace totem_draw

// --- TotemOddsPanel

void TotemOddsPanel::Start() {
    StartBool = true;
    SetUI();
}

void TotemOddsPanel::OnEnable() {
    // An enable that comes before Start draws nothing; Start sets the flag and does the first
    // drawing itself.
    if (StartBool) SetUI();
}

void TotemOddsPanel::SetUI() {
    const GameRules* rp = Service<GameRules>();
    RecordService* data = DataOf(engine(), Data);
    if (rp == nullptr || data == nullptr) return;
    const GameRules& r = *rp;
    const GameData& g = data->gameData;
    const int32_t L = g.TB_DRAW_LV;
    const int32_t E = g.TB_DRAW_EXP;
    const int32_t N = r.TotemDrawExpNeeded(L);
    const bool top = L >= r.MaxTotemDrawLevel();
    if (Bar_Exp != nullptr) {
        // A full bar at the top level, otherwise the share of the cost reached: 15 of 60 gives
        // 0.25. A cost of zero or less gives an empty bar instead of a division by zero.
        Bar_Exp->value = top ? 1.0f
                         : N > 0
                             ? std::clamp(static_cast<float>(E) / static_cast<float>(N), 0.0f, 1.0f)
                             : 0.0f;
    }
    ui::SetText(Label_Draw_Lv, top ? "Level MAX" : Cat("Level ", L));
    ui::SetText(Label_Draw_Exp, top ? "" : Cat(E, " / ", N));
    // Grades run from 1 to 6 while Rows starts at 0, hence s - 1. The level is clamped for the
    // item lookup because this panel only reads the record and may meet a level that Draw has not
    // yet corrected.
    for (int s = 1; s <= 6; ++s) {
        Row& row = Rows[static_cast<size_t>(s - 1)];
        const int32_t index = r.TotemOfGrade(s, std::clamp(L, 0, r.MaxTotemDrawLevel()));
        const ColorRgba c = r.Get_Color_Star(r.EquipmentGrade(18, index));
        const UiColor grade{c.r, c.g, c.b, 1.0f};
        ui::SetText(row.Label_Persent, Percent(r.TotemDrawPercent(s)));
        ui::SetText(row.Label_No, Cat("no.", index));
        if (row.Picture != nullptr) row.Picture->SetSprite(r.EquipmentSprite(18, index));
        // A faint wash of the grade behind the ring, so the light texts stay readable.
        if (row.Background != nullptr) row.Background->color = grade.WithAlpha(0.16f);
        if (row.Ring != nullptr) row.Ring->color = grade;
    }
}

// --- TotemDrawPanel

TotemDrawPanel::TotemDrawPanel() {
    OnMessage<&TotemDrawPanel::BuyTotemsForGems>("tobuy_tb_gem");
    OnMessage<&TotemDrawPanel::BuyTotemsForBossCoins>("tobuy_tb_mat");
}

void TotemDrawPanel::Awake() {
    RegisterInstance(this);
    ScreenController::Awake();
    // The currencies change elsewhere on the page too (other draws, the top bar's offers).
    if (Data != nullptr) wallet_changes_ = Data->wallet().Listen([this] { SetUI(); });
}

void TotemDrawPanel::Start() {
    // Entry 0 is a placeholder so that t, 1 or 2, can index the prices directly. Prices assigned
    // before Start are replaced here.
    totem_gem_prices = {0, 50, 450};
    totem_boss_coin_prices = {0, 200, 2000};
    SetUI();
}

void TotemDrawPanel::SetUI() {
    if (Data == nullptr) return;
    const GameData& g = Data->gameData;
    for (size_t t = 1; t <= 2; ++t) {
        ui::SetText(Label_Price_Gem[t], std::to_string(totem_gem_prices[t]));
        ui::SetText(Label_Price_Mat[t], std::to_string(totem_boss_coin_prices[t]));
        // A balance equal to the price counts as enough: 50 gems leave the 50 gem button at full
        // alpha.
        ui::SetAlpha(Btn_Gem[t], g.gem < totem_gem_prices[t] ? kUnaffordable : 1.0f);
        ui::SetAlpha(Btn_Mat[t], g.coin_boss < totem_boss_coin_prices[t] ? kUnaffordable : 1.0f);
    }
    // Without the rules service the balance is still shown, as plain digits.
    const GameRules* r = Service<GameRules>();
    ui::SetText(Label_BCoin,
                r != nullptr ? r->FormatAmount(g.coin_boss) : std::to_string(g.coin_boss));
}

void TotemDrawPanel::BuyTotemsForGems(int t) {
    Buy(t, true);
}

void TotemDrawPanel::BuyTotemsForBossCoins(int t) {
    Buy(t, false);
}

void TotemDrawPanel::Buy(int t, bool gems) {
    // t arrives from a message, so it is checked before it indexes the price arrays.
    if (!InputOpen() || t < 1 || t > 2) return;
    EffectManager* fx = Service<EffectManager>();
    SocialManager* social = Social(engine());
    // The sign-in gate holds only where the game has a games service to sign in to.
    const bool needs_sign_in = engine().GetSystem<SocialServices>().Games().Available();
    // With no social service the purchase still stops here, but no sign-in can be started. The
    // player has to press again after signing in, as the purchase is not remembered.
    if (needs_sign_in && (social == nullptr || !social->IsSignedInOrSigningIn())) {
        if (fx != nullptr) fx->SYS_MSG_NEED_LOGIN();
        if (social != nullptr) social->StartSignIn();
        return;
    }
    if (fx != nullptr) fx->AudioPlay(0);
    const int32_t price =
        (gems ? totem_gem_prices : totem_boss_coin_prices)[static_cast<size_t>(t)];
    // Payment comes before the draw, so a refused payment leaves the items, experience and save
    // untouched.
    if (!Data->wallet().Spend(gems ? Currency::kGem : Currency::kBossCoin, price)) return;
    DrawTotems(t);
    // The save copies the offer clocks too; the price buttons follow the wallet.
    Data->SaveData();
    SetUI();
    if (gems) Data->SaveData_Cloud(false);
}

void TotemDrawPanel::DrawFreeTotems(int t) {
    // DrawTotems dereferences both the rules and the record service without checking, so they are
    // tested here first.
    if (Data == nullptr || Service<GameRules>() == nullptr || t < 1 || t > 2) return;
    DrawTotems(t);
    SetUI();
}

void TotemDrawPanel::DrawTotems(int t) {
    const GameRules& r = *Service<GameRules>();
    GameData& g = Data->gameData;
    const int count = t == 1 ? 1 : 10;
    // The items are already in the record before any effect is shown, so a missing EffectManager
    // costs only the display.
    const std::vector<int32_t> drawn = totem_draw::Draw(g, r, count);
    EffectManager* fx = Service<EffectManager>();
    if (fx != nullptr) {
        fx->AudioPlay_Upgrade(0);
        if (count == 1) {
            fx->ShowTotemDrawResult(drawn.front());
        } else {
            fx->ShowTotemDrawResults11x(std::vector<int>(drawn.begin(), drawn.end()));
        }
    }
    // Experience is added once for the whole batch, after the last draw. Ten draws give 10
    // experience in one call and so raise the level by one at most.
    totem_draw::AddExp(g, r, count);
    if (odds_view != nullptr) odds_view->SetUI();
}

}  // namespace dawnforge
