#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/engine/engine.h"

namespace dawnforge {

struct GameData;

// What the player holds and pays with. Scrolls are counted by grade like the record does.
enum class Currency {
    kGold,
    kGem,
    kSilverKey,
    kGoldKey,
    kBossCoin,
    kScrollNormal,
    kScrollMagic,
    kScrollRare,
    kScrollUnique,
    kScrollLegend,
};

// The scroll of grade 1..5; nothing for any other grade.
std::optional<Currency> ScrollOfGrade(int grade);
// A reward as content and the quest tables name it: type 97 is a scroll of grade `index`,
// 98 is gold (1), gems (2) or boss coins (4), 99 a silver (1) or gold (2) key. Nothing for
// an item that is not money (a weapon, a totem...).
std::optional<Currency> RewardCurrency(int type, int index);

// What the player is told about money: the reward pop-up of a gain, and why a spend was
// refused (a message and the error sound). The scene's message service answers.
class WalletNotices {
  public:
    virtual ~WalletNotices() = default;
    virtual void ShowGain(Currency currency, int32_t amount) = 0;
    virtual void TellShortOf(Currency currency) = 0;
};

// Where the wallet finds the scene's message service: it registers here while it lives.
struct WalletNoticeBoard : EngineSystem {
    explicit WalletNoticeBoard(Engine& /*engine*/) {}
    WalletNotices* notices = nullptr;
};

// The one way money comes and goes: every screen, the battle and the bots gain and spend
// through it, and whatever shows an amount or a price listens to its change signal instead
// of being called by the payer. It never saves: the caller saves when the rules ask.
class Wallet {
  public:
    // A listener's registration; dropping it (or destroying its owner) stops the calls.
    // It may outlive the wallet.
    class Subscription {
      public:
        Subscription() = default;
        Subscription(Subscription&&) noexcept = default;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();
        void Reset();

      private:
        friend class Wallet;
        struct Listeners;
        Subscription(std::weak_ptr<Listeners> listeners, int id)
            : listeners_(std::move(listeners)), id_(id) {}
        std::weak_ptr<Listeners> listeners_;
        int id_ = 0;
    };

    enum class Popup { kNone, kShow };

    explicit Wallet(GameData& record);
    Wallet(const Wallet&) = delete;
    Wallet& operator=(const Wallet&) = delete;

    int32_t Held(Currency currency) const;
    // Whether `price` can be paid now; a negative price never can.
    bool CanAfford(Currency currency, int64_t price) const;
    // Adds `amount` (gold stops at its cap, the others at the counter's limit). A negative
    // amount changes nothing. With kShow the reward pop-up is shown even for 0, as a claim
    // of nothing still answers the press.
    void Gain(Currency currency, int32_t amount, Popup popup = Popup::kNone);
    // A reward named as content names it (RewardCurrency); false, and nothing paid or
    // shown, for one that is not money.
    bool GainReward(int type, int index, int32_t amount, Popup popup = Popup::kNone);
    // Pays `price` when it can be afforded and returns true. Otherwise nothing changes, the
    // player is told what is missing (message and error sound) and it returns false.
    bool Spend(Currency currency, int32_t price);
    // Adds `delta` without asking or telling (saturating; gold's cap holds for gains). For
    // record tools and the record service's own edits; screens gain and spend.
    void Adjust(Currency currency, int64_t delta);
    // Tells every listener that amounts may have changed: for whoever rewrites the record
    // as a whole (a cloud load, an erase) rather than paying through the wallet.
    void Announce();

    // `on_change` runs after every gain and spend that changed an amount, and on Announce.
    [[nodiscard]] Subscription Listen(std::function<void()> on_change);
    // How the scene's message service is found at the moment of telling; unset: nobody
    // is told (tools and tests without a scene).
    void SetNoticeSource(std::function<WalletNotices*()> source) { notices_ = std::move(source); }

  private:
    int32_t* Counter(Currency currency) const;
    WalletNotices* Notices() const { return notices_ ? notices_() : nullptr; }

    GameData& record_;
    std::shared_ptr<Subscription::Listeners> listeners_;
    std::function<WalletNotices*()> notices_;
};

struct Wallet::Subscription::Listeners {
    int next_id = 1;
    std::map<int, std::function<void()>> calls;
};

}  // namespace dawnforge
