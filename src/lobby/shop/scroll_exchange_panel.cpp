/*
 * Trades scrolls of one grade for silver keys or for scrolls of the next grade. Buttons reach the
 * handlers as named messages; a handler builds a row from its grade and multiple and passes it to
 * Exchange, which changes the wallet and then saves it. A grade outside the table becomes an empty
 * row, which Exchange turns away.
 */
#include "lobby/shop/scroll_exchange_panel.h"

#include "lobby/navigation/scene_link_button.h"
#include "persistence/game_data.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "services/effects/effect_manager.h"

namespace dawnforge {

ScrollExchangePanel::ScrollExchangePanel() {
    OnMessage<&ScrollExchangePanel::BUY_KEY>("BUY_KEY");
    OnMessage<&ScrollExchangePanel::BUY_KEY_10>("BUY_KEY_10");
    OnMessage<&ScrollExchangePanel::BUY_KEY_100>("BUY_KEY_100");
    OnMessage<&ScrollExchangePanel::BUY_SCROLL>("BUY_SCROLL");
    OnMessage<&ScrollExchangePanel::BUY_SCROLL_10>("BUY_SCROLL_10");
    OnMessage<&ScrollExchangePanel::BUY_SCROLL_100>("BUY_SCROLL_100");
}

void ScrollExchangePanel::Awake() {
    ScreenController::Awake();
}

ScrollExchangePanel::Row ScrollExchangePanel::KeyRow(int S, int times) {
    static constexpr int kKeys[] = {25, 50, 100};  // per ten normal, magic, rare scrolls
    if (S < 1 || S > 3) return {};
    // Grade 2 at times 10 takes 100 scrolls and gives 50 * 10 = 500 keys.
    return {S, 10 * times, 0, kKeys[S - 1] * times};
}

ScrollExchangePanel::Row ScrollExchangePanel::ScrollRow(int S, int times) {
    if (S < 1 || S > 4) return {};
    // Grade 4 at times 10 takes 250 scrolls and gives 10 of grade 5.
    return {S, (S == 4 ? 25 : 10) * times, S + 1, times};
}

void ScrollExchangePanel::BUY_KEY(int S) {
    Exchange(KeyRow(S, 1));
}
void ScrollExchangePanel::BUY_KEY_10(int S) {
    Exchange(KeyRow(S, 10));
}
void ScrollExchangePanel::BUY_KEY_100(int S) {
    Exchange(KeyRow(S, 100));
}
void ScrollExchangePanel::BUY_SCROLL(int S) {
    Exchange(ScrollRow(S, 1));
}
void ScrollExchangePanel::BUY_SCROLL_10(int S) {
    Exchange(ScrollRow(S, 10));
}
void ScrollExchangePanel::BUY_SCROLL_100(int S) {
    Exchange(ScrollRow(S, 100));
}

// Works on the record in memory, which is always the newest: reloading the stored copy first
// would drop whatever changed since the last save.
void ScrollExchangePanel::Exchange(const Row& row) {
    if (!LobbyInputOpen() || Data == nullptr || row.takes <= 0) return;
    const std::optional<Currency> takes = ScrollOfGrade(row.takes_grade);
    const std::optional<Currency> gives =
        row.gives_grade == 0 ? Currency::kSilverKey : ScrollOfGrade(row.gives_grade);
    // Spend stands last in the test, so an unknown grade on either side ends the exchange before
    // scrolls are taken, and a failed spend ends it before the gain.
    if (!takes || !gives || !Data->wallet().Spend(*takes, row.takes)) return;
    Data->wallet().Gain(*gives, row.gives);
    Data->SaveData();
    if (EffectManager* fx = Service<EffectManager>()) fx->AudioPlay(1);
}

}  // namespace dawnforge
