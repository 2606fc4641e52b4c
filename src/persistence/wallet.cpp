/*
 * Changes the currency counts inside a GameData record held by reference, so the record itself is
 * the balance and no second copy needs syncing. Gains and spends both end in Adjust, which bounds
 * the new count, stores it and then calls the registered listeners. Rewards given as type and
 * index numbers are first mapped to a currency. Listeners stay registered for as long as their
 * Subscription handle lives.
 */
#include "persistence/wallet.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "persistence/game_data.h"

namespace dawnforge {

namespace {

constexpr int32_t kGoldCap = 1'000'000'000;

// Sums are made in 64 bits and clamped here, so 2,147,483,600 plus 100 gives 2,147,483,647 instead
// of wrapping to a negative count.
int32_t Saturated(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::optional<Currency> ScrollOfGrade(int grade) {
    switch (grade) {
        case 1:
            return Currency::kScrollNormal;
        case 2:
            return Currency::kScrollMagic;
        case 3:
            return Currency::kScrollRare;
        case 4:
            return Currency::kScrollUnique;
        case 5:
            return Currency::kScrollLegend;
        default:
            return std::nullopt;
    }
}

// Pairs without a currency yield nothing: type 98 with index 4 is boss coins, but 98 with index 3
// falls through to the end.
std::optional<Currency> RewardCurrency(int type, int index) {
    if (type == 97) return ScrollOfGrade(index);
    if (type == 98) {
        if (index == 1) return Currency::kGold;
        if (index == 2) return Currency::kGem;
        if (index == 4) return Currency::kBossCoin;
    }
    if (type == 99) {
        if (index == 1) return Currency::kSilverKey;
        if (index == 2) return Currency::kGoldKey;
    }
    return std::nullopt;
}

Wallet::Subscription& Wallet::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The old registration must go first; once its id is overwritten, nothing could remove
        // that callback.
        Reset();
        listeners_ = std::move(other.listeners_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

Wallet::Subscription::~Subscription() {
    Reset();
}

void Wallet::Subscription::Reset() {
    // The lock fails once the wallet's list is gone, so a handle may outlive the wallet. Clearing
    // both fields makes a repeated call harmless.
    if (auto l = listeners_.lock()) l->calls.erase(id_);
    listeners_.reset();
    id_ = 0;
}

Wallet::Wallet(GameData& record)
    : record_(record), listeners_(std::make_shared<Subscription::Listeners>()) {}

// Points into the record, so writing through the result changes the balance. Null for a value
// outside the enum, which callers must check.
int32_t* Wallet::Counter(Currency currency) const {
    switch (currency) {
        case Currency::kGold:
            return &record_.gold;
        case Currency::kGem:
            return &record_.gem;
        case Currency::kSilverKey:
            return &record_.s_key;
        case Currency::kGoldKey:
            return &record_.g_key;
        case Currency::kBossCoin:
            return &record_.coin_boss;
        case Currency::kScrollNormal:
            return &record_.Scroll_Normal;
        case Currency::kScrollMagic:
            return &record_.Scroll_Magic;
        case Currency::kScrollRare:
            return &record_.Scroll_Rare;
        case Currency::kScrollUnique:
            return &record_.Scroll_Unique;
        case Currency::kScrollLegend:
            return &record_.Scroll_Legend;
    }
    return nullptr;
}

int32_t Wallet::Held(Currency currency) const {
    const int32_t* c = Counter(currency);
    return c != nullptr ? *c : 0;
}

bool Wallet::CanAfford(Currency currency, int64_t price) const {
    // Refusing negative prices keeps Spend from adding currency.
    return price >= 0 && Held(currency) >= price;
}

void Wallet::Adjust(Currency currency, int64_t delta) {
    int32_t* c = Counter(currency);
    if (c == nullptr) return;
    int32_t now = Saturated(int64_t{*c} + delta);
    // Only gold gains meet this cap: 999,999,990 plus 50 stops at 1,000,000,000.
    if (currency == Currency::kGold && delta > 0) now = std::min(now, kGoldCap);
    // An unchanged count, such as gold already at its cap, wakes no listener.
    if (now == *c) return;
    *c = now;
    Announce();
}

void Wallet::Gain(Currency currency, int32_t amount, Popup popup) {
    if (amount < 0) return;
    Adjust(currency, amount);
    if (popup == Popup::kShow) {
        if (WalletNotices* n = Notices()) n->ShowGain(currency, amount);
    }
}

bool Wallet::GainReward(int type, int index, int32_t amount, Popup popup) {
    const std::optional<Currency> currency = RewardCurrency(type, index);
    if (!currency) return false;
    Gain(*currency, amount, popup);
    return true;
}

bool Wallet::Spend(Currency currency, int32_t price) {
    if (!CanAfford(currency, price)) {
        if (WalletNotices* n = Notices()) n->TellShortOf(currency);
        return false;
    }
    Adjust(currency, -int64_t{price});
    return true;
}

void Wallet::Announce() {
    // A listener may drop itself or another while being called (a refresh that destroys a
    // row): walk the ids as they were and skip the ones gone since.
    std::vector<int> ids;
    ids.reserve(listeners_->calls.size());
    for (const auto& [id, call] : listeners_->calls) ids.push_back(id);
    // Keeps the list alive even if a callback destroys the wallet.
    const auto keep = listeners_;
    for (int id : ids) {
        auto it = keep->calls.find(id);
        if (it == keep->calls.end()) continue;
        // Called through a copy, since a listener that drops itself erases the stored function
        // while it runs.
        const std::function<void()> call = it->second;
        call();
    }
}

// The caller must keep the returned handle; discarding it unregisters the callback at once.
Wallet::Subscription Wallet::Listen(std::function<void()> on_change) {
    const int id = listeners_->next_id++;
    listeners_->calls.emplace(id, std::move(on_change));
    return Subscription(listeners_, id);
}

}  // namespace dawnforge
