/*
 * Fades buy buttons whose price the player cannot meet, and fills the odds labels of a draw. The
 * shared Refresh compares NeedGem with the amount a subclass reads from the game record through
 * Held(), and does nothing while the record or the widget is missing. Awake finds both and
 * subscribes to the wallet, so a later change of balance runs the same Refresh. The odds labels
 * are separate: they sample the draw rule or keep preset values, then format them as text.
 */
#include "lobby/shop/affordability_button.h"

#include <cmath>
#include <cstdio>

#include "persistence/game_data.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "rules/game_rules/game_rules.h"

namespace dawnforge {

void AffordabilityButton::Awake() {
    if (Data == nullptr) Data = engine().EnsureService<RecordService>();
    if (Sprite_Btn_Buy == nullptr) Sprite_Btn_Buy = object().GetComponent<Widget>();
    if (Data != nullptr) wallet_changes_ = Data->wallet().Listen([this] { Refresh(); });
}

void AffordabilityButton::Start() {
    Refresh();
}

void AffordabilityButton::OnEnable() {
    Refresh();
}

void AffordabilityButton::Refresh() {
    if (Data == nullptr || Sprite_Btn_Buy == nullptr) return;
    // Holding exactly the price is enough: with NeedGem 100, 100 held gives 1.0 and 99 gives 0.4.
    Sprite_Btn_Buy->alpha = Held() < NeedGem ? 0.4f : 1.0f;
}

// The Held() overrides read Data unchecked and rely on Refresh having returned early when it is
// null.
int GoldAffordabilityButton::Held() {
    return Data->gameData.gold;
}
int GemAffordabilityButton::Held() {
    return Data->gameData.gem;
}
int ScrollAffordabilityButton::Held() {
    const GameData& g = Data->gameData;
    switch (star) {
        case 1:
            last_ = g.Scroll_Normal;
            break;
        case 2:
            last_ = g.Scroll_Magic;
            break;
        case 3:
            last_ = g.Scroll_Rare;
            break;
        case 4:
            last_ = g.Scroll_Unique;
            break;
        case 5:
            last_ = g.Scroll_Legend;
            break;
        default:
            break;
    }
    return last_;
}
int KeyAffordabilityButton::Held() {
    if (star == 0) last_ = Data->gameData.s_key;
    if (star == 1) last_ = Data->gameData.g_key;
    return last_;
}

void DrawOddsLabels::Start() {
    Refresh();
}

void DrawOddsLabels::OnEnable() {
    Refresh();
}

// Grades draws 1 to 10000 and turns the counts into percentages, so 6039 hits become 60.39. A
// grade outside 1..5 is not counted but stays in the divisor.
std::array<float, 5> DrawOddsLabels::GemDrawOdds() {
    std::array<int, 6> count{};
    constexpr int kDraws = 10000;
    for (int n = 1; n <= kDraws; ++n) {
        const int g = GameRules::GemDrawGrade(n);
        if (g >= 1 && g <= 5) ++count[static_cast<size_t>(g)];
    }
    std::array<float, 5> out{};
    for (size_t g = 1; g <= 5; ++g) out[g - 1] = 100.0f * static_cast<float>(count[g]) / kDraws;
    return out;
}

std::string DrawOddsLabels::PercentText(float percent) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(percent));
    // The point stops the zero stripping: 100.00 shrinks to "100." and then "100", not "1".
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s + "%";
}

void DrawOddsLabels::Refresh() {
    // Type 0 overwrites the preset values and repeats the whole sampling on each refresh.
    if (type_persent == 0) Persent_Items = GemDrawOdds();
    for (size_t i = 0; i < Label_Persent.size(); ++i) {
        if (Label_Persent[i] != nullptr) Label_Persent[i]->SetText(PercentText(Persent_Items[i]));
    }
}

}  // namespace dawnforge
