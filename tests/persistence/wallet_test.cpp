/*
 * Exercises a wallet that reads and changes currency counters held in a GameData record, along
 * with the lookup from reward codes to currencies. The fixture ties one record, one wallet, a
 * recording notice sink and a change counter together, so a test can act through the wallet and
 * then compare the whole record, the notices and the number of listener calls. Two tests write the
 * record directly to restore starting amounts between rounds, which the wallet sees because it
 * works on that same object.
 */
#include "persistence/wallet.h"

#include <gtest/gtest.h>

#include <vector>

#include "persistence/game_data.h"

namespace dawnforge {
namespace {

// Gold must stay first: the refused spend test expects the first shortage notice to name it.
constexpr Currency kAll[] = {Currency::kGold,        Currency::kGem,        Currency::kSilverKey,
                             Currency::kGoldKey,     Currency::kBossCoin,   Currency::kScrollNormal,
                             Currency::kScrollMagic, Currency::kScrollRare, Currency::kScrollUnique,
                             Currency::kScrollLegend};

struct Told : WalletNotices {
    std::vector<std::pair<Currency, int32_t>> gains;
    std::vector<Currency> short_of;
    void ShowGain(Currency c, int32_t amount) override { gains.emplace_back(c, amount); }
    void TellShortOf(Currency c) override { short_of.push_back(c); }
};

// A record holding a different amount of everything, so a change to the wrong counter shows.
GameData Holding() {
    GameData g;
    g.gold = 1000;
    g.gem = 200;
    g.s_key = 30;
    g.g_key = 4;
    g.coin_boss = 50;
    g.Scroll_Normal = 6;
    g.Scroll_Magic = 7;
    g.Scroll_Rare = 8;
    g.Scroll_Unique = 9;
    g.Scroll_Legend = 10;
    return g;
}

// Members are built in declaration order, so the record exists before the wallet that refers to
// it, and the counter before the listener that increments it. Destruction runs in reverse, ending
// the subscription first.
struct WalletTest : testing::Test {
    GameData record = Holding();
    Wallet wallet{record};
    Told told;
    int changes = 0;
    Wallet::Subscription listening = wallet.Listen([this] { ++changes; });
    WalletTest() {
        wallet.SetNoticeSource([this] { return &told; });
    }
};

TEST_F(WalletTest, EachActionMovesOnlyItsOwnCurrency) {
    for (const Currency c : kAll) {
        SCOPED_TRACE(static_cast<int>(c));
        const int32_t held = wallet.Held(c);
        GameData expected = record;

        wallet.Gain(c, 3, Wallet::Popup::kShow);
        // A second wallet on a copy of the record works out the expected result. It has no
        // listener or notice sink, so its adjustments don't add to the counts checked after the
        // loop.
        Wallet other(expected);
        other.Adjust(c, 3);
        EXPECT_EQ(record, expected);
        EXPECT_EQ(wallet.Held(c), held + 3);

        EXPECT_TRUE(wallet.CanAfford(c, held + 3));
        // Spending the exact balance must succeed: gold goes from 1000 to 1003, then to 0.
        EXPECT_TRUE(wallet.Spend(c, held + 3));
        other.Adjust(c, -(held + 3));
        EXPECT_EQ(record, expected);
        EXPECT_EQ(wallet.Held(c), 0);
        record = Holding();
    }
    // One call for the gain and one for the spend, so ten currencies give 20. Resetting the record
    // by assignment notifies nobody.
    EXPECT_EQ(changes, 2 * static_cast<int>(std::size(kAll)));
    EXPECT_EQ(told.gains.size(), std::size(kAll));
    EXPECT_TRUE(told.short_of.empty());
}

TEST_F(WalletTest, ARefusedSpendChangesNothingAndSaysWhatIsMissing) {
    for (const Currency c : kAll) {
        const int32_t held = wallet.Held(c);
        EXPECT_FALSE(wallet.CanAfford(c, held + 1));
        EXPECT_FALSE(wallet.Spend(c, held + 1));
        EXPECT_FALSE(wallet.Spend(c, -1));  // a negative price would be a gain
    }
    EXPECT_EQ(record, Holding());
    EXPECT_EQ(changes, 0);
    // Both refusals in a round report a shortage, the negative price included, giving 20 notices.
    ASSERT_EQ(told.short_of.size(), 2 * std::size(kAll));
    EXPECT_EQ(told.short_of.front(), Currency::kGold);
}

TEST_F(WalletTest, GainsSaturateAndNegativeGainsChangeNothing) {
    struct Case {
        Currency c;
        int32_t start, gain, after;
    };
    // Gold stops at its own cap: 999,999,990 + 500 would be 1,000,000,490 but ends at
    // 1,000,000,000. Gems stop at the int32_t maximum.
    for (const Case k :
         {Case{Currency::kGold, 999'999'990, 500, 1'000'000'000},
          Case{Currency::kGem, INT32_MAX - 1, 5, INT32_MAX}, Case{Currency::kGem, 10, -5, 10}}) {
        record = Holding();
        // Adjust takes a difference, so the start is reached by subtracting what is held, in 64
        // bits to keep the subtraction from overflowing.
        wallet.Adjust(k.c, int64_t{k.start} - wallet.Held(k.c));
        wallet.Gain(k.c, k.gain);
        EXPECT_EQ(wallet.Held(k.c), k.after) << k.start << " + " << k.gain;
    }
}

TEST_F(WalletTest, ListenersStopWithTheirSubscriptionAndMayLeaveWhileCalled) {
    Wallet::Subscription second;
    int seconds = 0;
    // The subscription is declared before the callback because the callback captures it by
    // reference and resets it during the first announcement. The second gain therefore reaches
    // just the fixture's listener.
    second = wallet.Listen([&] {
        ++seconds;
        second.Reset();  // a refresh that removes its own row
    });
    wallet.Gain(Currency::kGem, 1);
    wallet.Gain(Currency::kGem, 1);
    EXPECT_EQ(seconds, 1);
    EXPECT_EQ(changes, 2);
    listening.Reset();
    wallet.Announce();
    EXPECT_EQ(changes, 2);
    // Nothing changed: nobody is called.
    wallet.Gain(Currency::kGold, 0);
    EXPECT_EQ(seconds, 1);
}

TEST(WalletSubscription, MayOutliveTheWallet) {
    GameData record;
    Wallet::Subscription s;
    {
        Wallet wallet(record);
        s = wallet.Listen([] {});
    }
    // Resetting after the wallet is destroyed must be harmless.
    s.Reset();
}

TEST(RewardCurrency, ContentCodesNameTheirMoney) {
    EXPECT_EQ(RewardCurrency(98, 1), Currency::kGold);
    EXPECT_EQ(RewardCurrency(98, 2), Currency::kGem);
    EXPECT_EQ(RewardCurrency(98, 4), Currency::kBossCoin);
    EXPECT_EQ(RewardCurrency(99, 1), Currency::kSilverKey);
    EXPECT_EQ(RewardCurrency(99, 2), Currency::kGoldKey);
    EXPECT_EQ(RewardCurrency(97, 1), Currency::kScrollNormal);
    EXPECT_EQ(RewardCurrency(97, 5), Currency::kScrollLegend);
    // These pairs sit in a gap or just past an end, such as 98/3 between gems and boss coins or
    // 97/6 after the last scroll, except 1/2, whose type names no currency.
    for (const auto& [type, index] : {std::pair{98, 3}, {99, 0}, {97, 0}, {97, 6}, {1, 2}}) {
        EXPECT_EQ(RewardCurrency(type, index), std::nullopt) << type << "/" << index;
    }
}

}  // namespace
}  // namespace dawnforge
