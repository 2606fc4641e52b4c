#include "app/progress_bot/progress_bot.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <random>

#include "app/game.h"
#include "battle/hero/battle_hero.h"
#include "battle/results/stage_results.h"
#include "battle/screen/battle_screen.h"
#include "battle/simulation/battle_simulation.h"
#include "battle/world/battle_rules.h"
#include "content/tables/data_table_manager.h"
#include "equipment/artifact_screen/artifact_bag.h"
#include "equipment/artifact_screen/artifact_screen.h"
#include "equipment/character_screen/character_roster.h"
#include "equipment/character_screen/character_screen.h"
#include "equipment/draws/artifact_draw_page.h"
#include "equipment/draws/draw_result_popup.h"
#include "equipment/draws/weapon_draw_page.h"
#include "equipment/gear_panel/gear_panel.h"
#include "equipment/skin_panel/skin_bag.h"
#include "equipment/skin_panel/skin_panel.h"
#include "equipment/totem_panel/totem_bag.h"
#include "equipment/totem_panel/totem_panel.h"
#include "equipment/weapon_screen/weapon_bag.h"
#include "equipment/weapon_screen/weapon_screen.h"
#include "lobby/check_in/check_in_panel.h"
#include "lobby/mine/mine_screen.h"
#include "lobby/mine/mine_upgrade_panel.h"
#include "lobby/quests/quest_panel.h"
#include "lobby/shop/item_shop_panel.h"
#include "lobby/shop/shop_screen.h"
#include "lobby/stage_select/stage_select_screen.h"
#include "lobby/totem_draw/totem_draw_panel.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"
#include "services/clock/local_date_time.h"
#include "services/clock/offer_clock.h"
#include "services/effects/effect_manager.h"
#include "services/mine/mine_manager.h"
#include "services/session/session_state.h"
#include "services/shop/potion_shop.h"
#include "services/social/social_manager.h"

namespace dawnforge {

namespace inv = weapon_bag;
namespace bag = artifact_bag;

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Battle time is played out on the lobby's clock in frames this long: the mine makes at
// most one unit a frame and its fastest interval is far longer.
constexpr double kIdleFrame = 1.0;
// A hero or pet up to this price is saved for: small purchases wait while it is.
constexpr int64_t kHeroSavings = 500;
// The weapon screen's equipment tab and its panels.
constexpr int kEquipmentTab = 1;
constexpr int kSkinPanel = 0, kTbPanel = 1, kGearPanel = 3;
// The item shop's page of the shop and the totem draw's tab on it.
constexpr int kItemShopPage = 1, kTbDrawPage = 3;
// The gem upgrade tracks 0 to this one are damage, hit points and defence.
constexpr int kLastStatGemTrack = 2;
// The pets whose bonus the stat formulas read: damage and hit points.
constexpr int kDamagePet = 1, kHitPointPet = 2;
// The upgrade buttons lock for a moment after each press.
constexpr double kPressGap = 0.3;
// Runs between two visits of the spending screens (a lost run always leads to one).
constexpr int kRunsPerSpend = 3;
// Sessions of play, in minutes, for every policy.
constexpr int kSessionMinutesMin = 30, kSessionMinutesMax = 60;
// A new record starts on a Monday morning, so the first days' check-ins and daily quests
// fall inside the plan.
constexpr const char* kFirstMorning = "2025-03-03 08:30:00";

// How a policy spends. Shares are the part of a holding one purchase may take.
struct Policy {
    std::string name;
    double gold_share = 1.0;  // weapon, armor, potion and mine upgrades
    // The part of the gold share a potion upgrade may take: smaller than the weapon's.
    double potion_share = 0.25;
    // Gem upgrades, draws and tickets. Half, even for the spender: a gem track bought with
    // all the gems there are leaves none for the draws, which give more.
    double gem_share = 0.5;
    int gem_draws_from = 900;  // gems held before a ten-draw is bought
    bool gold_draws = true;    // draws for gold when the weapon is at its cap
    // The first gem draw (always grade 4) bought as soon as one single draw is affordable,
    // instead of waiting for a ten-draw.
    bool first_gem_draw_at_once = true;
    bool buy_tickets = true;
    int gem_single_from = 200;  // gems held before a single draw for a maxed weapon
    int tb_gems_from = 150;     // gems held before one totem draw a visit is bought with them
    // Power growth before a lost stage is tried again; the same for every policy, so that
    // they differ only in how they spend.
    double retry_power = 1.1;
    // Off: no gems from the shop's video, quests, the check-in or the mine, and none spent.
    bool takes_gems = true;
    // Off: no draw of any kind (scrolls, gems, gold, keys, boss coins, the shop's videos).
    bool draws = true;
};

Policy PolicyNamed(const std::string& name) {
    Policy p;
    p.name = name;
    if (name == "saver") {
        p.gold_share = 0.35;
        p.gem_draws_from = 2700;
        p.gold_draws = false;
        p.first_gem_draw_at_once = false;
        p.buy_tickets = false;
        p.gem_single_from = 900;
        p.tb_gems_from = 900;
    } else if (name == "gold-only") {
        // A player who ignores gems and draws: gold buys the weapon, armor and potions, the
        // raids' boss coins their upgrade tracks. With its sword capped early, more
        // potions and stronger ones are what carry it past the chapter bosses.
        p.potion_share = 0.8;
        p.gem_share = 0.0;
        p.gold_draws = false;
        p.buy_tickets = false;
        p.takes_gems = false;
        p.draws = false;
    }
    return p;
}

bool Affords(int64_t price, int64_t have, double share) {
    return price > 0 && static_cast<double>(price) <= static_cast<double>(have) * share;
}

int At(const std::vector<int32_t>& v, size_t i) {
    return i < v.size() ? v[i] : 0;
}

int64_t Scrolls(const GameData& g) {
    return int64_t{g.Scroll_Normal} + g.Scroll_Magic + g.Scroll_Rare + g.Scroll_Unique +
           g.Scroll_Legend;
}

int ScrollOf(const GameData& g, int grade) {
    switch (grade) {
        case 0:
            return g.Scroll_Normal;
        case 1:
            return g.Scroll_Magic;
        case 2:
            return g.Scroll_Rare;
        case 3:
            return g.Scroll_Unique;
        default:
            return g.Scroll_Legend;
    }
}

// One track of play: a mode and difficulty and what the bot knows of its frontier.
struct Track {
    const char* name;
    int mode, difficulty;
    int64_t lost_at_power = 0;  // power when the next stage was last lost; 0: not lost
    int losses = 0;
};

class Bot {
  public:
    Bot(const ProgressPlan& plan, ProgressReport& report)
        : plan_(plan), policy_(PolicyNamed(plan.policy)), report_(report) {}

    bool Play(std::string& error);

  private:
    // --- the game of one session
    bool OpenSession(std::string& error);
    void CloseSession();
    bool Step(double dt);
    bool Wait(double seconds, double frame = kFrame);
    bool OpenScene(const char* scene);
    bool GateOpen() const {
        return game_->engine().Service<SessionState>() == nullptr ||
               game_->engine().Service<SessionState>()->input_open;
    }
    void CloseDrawResults();
    GameData& G() { return data_->gameData; }
    const GameRules& R() const { return *game_->engine().Service<GameRules>(); }
    // Gems beyond the savings for the next hero or pet, when that one is within reach.
    int64_t SpareGems() {
        const int64_t saving = cheapest_hero_ <= kHeroSavings ? cheapest_hero_ : 0;
        return std::max<int64_t>(0, G().gem - saving);
    }
    bool WornMaxed() {
        const inv::Slot w = inv::Read(G(), 0);
        return !w.empty() && w.plus >= inv::Figures(R(), w.index, w.plus).cap;
    }
    double PlayTime() const { return played_before_ + game_->engine().unscaledTime(); }

    // --- spending, one screen each; each returns false when the game has failed
    bool SpendRound();
    uint64_t WeaponsHeld();
    uint64_t ArtifactsHeld();
    bool Weapons();
    bool Equipment();
    bool ShowEquipment(int sub);
    bool TbDraws();
    bool Shop();
    bool Artifacts();
    bool Mine();
    bool Heroes();
    bool LobbyClaims();
    void Used(const std::string& what, int times = 1);

    // --- playing
    bool PlayOne();
    bool Fight(Track& track, int stage);
    bool Sweep(int stage);
    void Sample(const std::string& run);

    const ProgressPlan& plan_;
    Policy policy_;
    ProgressReport& report_;
    std::unique_ptr<Game> game_;
    RecordService* data_ = nullptr;
    LocalInstant clock_{};
    double played_before_ = 0.0;  // play seconds of the sessions already closed
    double clock_seconds_ = 0.0;  // clock seconds since the first morning
    std::string bought_;
    std::string failure_;
    int runs_ = 0;
    double last_mine_visit_ = -1e9;
    // The cheapest hero or pet not owned at the last visit of their screen (0: not visited).
    int64_t cheapest_hero_ = 1;
    uint64_t artifacts_seen_ = 0;  // ArtifactsHeld() when the artifact screen was left
    std::vector<Track> tracks_{
        {"normal", 0, 0}, {"hard", 0, 1}, {"hell", 0, 2}, {"boss", 1, 0}, {"adventure", 2, 0}};
};

bool Bot::Step(double dt) {
    if (!game_->engine().Step(dt)) {
        failure_ = game_->failure().empty() ? "the game quit" : game_->failure();
        return false;
    }
    if (!game_->failure().empty()) {
        failure_ = game_->failure();
        return false;
    }
    return true;
}

bool Bot::Wait(double seconds, double frame) {
    for (double t = 0.0; t < seconds - 1e-9; t += frame) {
        if (!Step(std::min(frame, seconds - t))) return false;
    }
    return true;
}

bool Bot::OpenScene(const char* scene) {
    Engine& e = game_->engine();
    if (!e.HasScene(scene)) return false;
    e.LoadScene(scene);
    // The load happens at the end of the frame; the scene starts in the next one.
    for (int i = 0; i < 30 && e.sceneName() != scene; ++i) {
        if (!Step(kFrame)) return false;
    }
    if (e.sceneName() != scene || !Step(kFrame) || !Step(kFrame)) return false;
    CloseDrawResults();
    // The screen's fade-in holds the input gate for a moment.
    for (int i = 0; i < 5 * 60 && !GateOpen(); ++i) {
        if (!Step(kFrame)) return false;
    }
    return GateOpen();
}

void Bot::CloseDrawResults() {
    Engine& e = game_->engine();
    // The result pop-ups of draws, breaks and claims hold the input gate until tapped away.
    for (int guard = 0; guard < 10; ++guard) {
        int closed = 0;
        e.ForEachObjectOfType<DrawResultPopup>([&](DrawResultPopup& p) {
            if (!p.bool_10x && !p.object().isDestroying()) ++closed, p.DesThis();
        });
        e.ForEachObjectOfType<TenDrawResultsPopup>([&](TenDrawResultsPopup& p) {
            if (!p.object().isDestroying()) ++closed, p.DesThis();
        });
        e.ForEachObjectOfType<KeyGainMessageLabel>([&](KeyGainMessageLabel& p) {
            if (p.Bool_UIACTIVE && !p.object().isDestroying()) ++closed, p.Desob();
        });
        e.ForEachObjectOfType<GainedItemView>([&](GainedItemView& p) {
            if (p.Bool_UI_ACTIVE && !p.object().isDestroying()) ++closed, p.DesThis();
        });
        e.ForEachObjectOfType<GainedItemsPopup>([&](GainedItemsPopup& p) {
            if (!p.object().isDestroying()) ++closed, p.DesThis();
        });
        e.ForEachObjectOfType<NoticePopup>([&](NoticePopup& p) {
            if (!p.object().isDestroying()) ++closed, p.Desob();
        });
        if (closed == 0) break;
        if (!Step(kFrame)) return;
    }
    // Anything else that shut the gate (a fade) opens it again by itself.
    for (int i = 0; i < 3 * 60 && !GateOpen(); ++i) {
        if (!Step(kFrame)) return;
    }
}

void Bot::Used(const std::string& what, int times) {
    if (times <= 0) return;
    if (!report_.first_use.count(what)) report_.first_use[what] = PlayTime();
    report_.used[what] += times;
    if (!bought_.empty()) bought_ += ';';
    bought_ += what;
    if (times > 1) bought_ += " x" + std::to_string(times);
}

bool Bot::OpenSession(std::string& error) {
    GameOptions options;
    options.common = plan_.common;
    options.seed = plan_.seed * 7919u + static_cast<uint64_t>(report_.sessions);
    game_ = Game::Open(options, error);
    if (!game_) return false;
    // The record is made again from the seed, so its saves need not wait for the disk: ten
    // hours of play save some thousands of times.
    game_->store().SetWaitForDisk(false);
    game_->FixClock(clock_);
    game_->Begin();
    Engine& e = game_->engine();
    // Start-up: logo, consent, promotion, lobby, a few seconds of its own timers.
    int consent_frames = 0;
    for (int i = 0; i < 60 * 60 && e.sceneName() != "3_Lobby"; ++i) {
        if (!Step(kFrame)) {
            error = failure_;
            return false;
        }
        consent_frames = e.sceneName() == "GDPR_DAWNFORGE" ? consent_frames + 1 : 0;
        if (consent_frames > 20 * 60) {
            error = "the consent screen asks for an answer; progress plays where it is not asked";
            return false;
        }
    }
    if (e.sceneName() != "3_Lobby") {
        error = "the game did not reach the lobby";
        return false;
    }
    data_ = e.FindObjectOfType<RecordService>();
    if (data_ == nullptr || e.Service<GameRules>() == nullptr) {
        error = "the game came up without its data manager";
        return false;
    }
    report_.normal_stages = R().MaxStage;
    report_.boss_stages = R().MaxStage_M1;
    report_.adventure_stages = R().MaxStage_M2;
    if (!Wait(1.0)) {
        error = failure_;
        return false;
    }
    ++report_.sessions;
    return true;
}

void Bot::CloseSession() {
    if (!game_) return;
    played_before_ += game_->engine().unscaledTime();
    clock_seconds_ += game_->engine().unscaledTime();
    // Leaving the game as a player does: the clock's pause hook stamps the time and saves.
    if (auto* clock = game_->engine().FindObjectOfType<OfferClock>()) {
        clock->OnApplicationPause(true);
    }
    if (data_ != nullptr) data_->SaveData();
    data_ = nullptr;
    game_.reset();
}

// --- spending

bool Bot::SpendRound() {
    // The mine first when it is due: its upgrades are cheap next to the weapon's.
    if (policy_.takes_gems && PlayTime() - last_mine_visit_ >= 15 * 60.0) {
        if (!OpenScene("10_Mine") || !Mine()) return false;
        last_mine_visit_ = PlayTime();
    }
    // Heroes and pets before the gem tracks and draws, which would take every gem there is;
    // a screen with nothing affordable on it is not worth the visit.
    if (game_->engine().HasScene("6_Character") &&
        Affords(cheapest_hero_, G().gem, policy_.gem_share) &&
        (!OpenScene("6_Character") || !Heroes())) {
        return false;
    }
    if (!OpenScene("5_Weapon") || !Weapons()) return false;
    const uint64_t weapons = WeaponsHeld();
    if (!OpenScene("4_Shop") || !Shop()) return false;
    // Draws may have brought a better weapon, a totem or artifacts.
    if (WeaponsHeld() != weapons && (!OpenScene("5_Weapon") || !Weapons())) return false;
    if (ArtifactsHeld() != artifacts_seen_ && (!OpenScene("12_Artifact") || !Artifacts())) {
        return false;
    }
    if (!OpenScene("3_Lobby")) return false;
    // The lobby's quests, check-in and gift pay gems.
    return !policy_.takes_gems || LobbyClaims();
}

// What the weapon screen works on, as one number: the weapons, the totems, the gold and
// the gem and boss-coin balances. Unchanged, a second look finds nothing new to do.
uint64_t Bot::WeaponsHeld() {
    uint64_t h = 1469598103934665603ULL;
    auto mix = [&h](int64_t v) { h = (h ^ static_cast<uint64_t>(v)) * 1099511628211ULL; };
    for (int s = 0; s < inv::kSlots; ++s) {
        const inv::Slot w = inv::Read(G(), s);
        mix(w.index);
        mix(w.plus);
    }
    for (int i = 1; i <= R().max_totem_index; ++i) {
        mix(record_read::At(G().Eq_13_Tb_Bool, i));
        mix(record_read::At(G().Eq_13_Tb_Have, i));
    }
    mix(G().gold);
    mix(G().gem);
    mix(G().coin_boss);
    return h;
}

// The same for the artifact screen: the bag, the worn ones and the keys.
uint64_t Bot::ArtifactsHeld() {
    uint64_t h = 1469598103934665603ULL;
    auto mix = [&h](int64_t v) { h = (h ^ static_cast<uint64_t>(v)) * 1099511628211ULL; };
    for (int k = 0; k < 60; ++k) {
        const bag::Slot a = bag::Bag(G(), k);
        mix(a.index);
        mix(a.level);
    }
    for (int j = 0; j < 3; ++j) {
        const bag::Slot a = bag::Worn(G(), j);
        mix(a.index);
        mix(a.level);
    }
    mix(G().s_key);
    mix(G().g_key);
    return h;
}

bool Bot::Weapons() {
    WeaponScreen* ws = game_->engine().Service<WeaponScreen>();
    if (ws == nullptr) return true;
    const GameRules& r = R();
    auto figures = [&](int s) {
        const inv::Slot w = inv::Read(G(), s);
        return inv::Figures(r, w.index, w.plus);
    };
    auto cap_dps = [&](int s) {
        const inv::Slot w = inv::Read(G(), s);
        return inv::Figures(r, w.index, figures(s).cap).dps;
    };
    // Wear the strongest now, or one that can grow past the worn one once it is maxed.
    {
        const inv::WeaponFigures worn = figures(0);
        const bool maxed = inv::Read(G(), 0).plus >= worn.cap;
        int best = 0;
        int best_now = worn.dps, best_cap = cap_dps(0);
        for (int s = 1; s < inv::kSlots; ++s) {
            if (inv::Read(G(), s).empty()) break;
            const int now = figures(s).dps, cap = cap_dps(s);
            if (now > best_now || (maxed && cap > best_cap && best == 0)) {
                best = s;
                best_now = now;
                best_cap = cap;
            }
        }
        if (best != 0) {
            ws->ClickSlot(best);
            ws->EquipSelected();
            if (inv::Read(G(), 0).empty() || best_now != figures(0).dps) return true;
            Used("weapon_equip");
        }
    }
    // Weapons that can never beat the worn one become keys: a whole grade at once when all
    // of it is such, one by one from the back otherwise.
    int broken = 0;
    const int worn_now = figures(0).dps;
    auto junk = [&](int s) {
        const inv::Slot w = inv::Read(G(), s);
        return !w.empty() && !w.lock && cap_dps(s) <= worn_now;
    };
    for (int grade = 1; grade <= 5; ++grade) {
        int in_grade = 0, junk_in_grade = 0, pick = -1;
        for (int s = 1; s < inv::kSlots; ++s) {
            if (!inv::InBulk(G(), r, s, grade)) continue;
            ++in_grade;
            if (junk(s)) ++junk_in_grade, pick = s;
        }
        if (in_grade < 2 || junk_in_grade != in_grade) continue;
        ws->ClickSlot(pick);
        ws->OpenSellPopup();
        ws->BreakAllOfGrade();
        CloseDrawResults();
        int left = 0;
        for (int s = 1; s < inv::kSlots; ++s) left += inv::InBulk(G(), r, s, grade) ? 1 : 0;
        broken += in_grade - left;
        if (ws->WS_S_SELL_STATE == 1) ws->tox();
    }
    for (int s = inv::kSlots - 1; s >= 1; --s) {
        if (!junk(s)) continue;
        const int before = inv::Read(G(), s).index;
        ws->ClickSlot(s);
        ws->OpenSellPopup();
        ws->BreakSelected();
        CloseDrawResults();
        if (inv::Read(G(), s).index != before || inv::Read(G(), s).empty()) ++broken;
        if (ws->WS_S_SELL_STATE == 1) ws->tox();
    }
    Used("weapon_break", broken);
    if (!Equipment()) return false;

    // Gold: the cheapest of the weapon's next level, the armor pieces' and the worn totem's.
    int weapon_ups = 0, tb_ups = 0;
    std::array<int, inv::kArmorPieces> armor_ups{};
    for (int guard = 0; guard < 2000; ++guard) {
        const inv::Slot w = inv::Read(G(), 0);
        const inv::WeaponFigures f = figures(0);
        int64_t best_price = std::numeric_limits<int64_t>::max();
        int choice = -2;
        if (!w.empty() && w.plus < f.cap) {
            best_price = f.price_upgrade;
            choice = -1;
        }
        for (int n = 0; n < inv::kArmorPieces; ++n) {
            const int lv = At(G().AmmoLv, static_cast<size_t>(n));
            if (lv >= r.MaxArmorUpgradeNumber) continue;
            const int64_t price = static_cast<int64_t>(r.ArmorValues(n, lv)[3]);
            if (price > 0 && price < best_price) {
                best_price = price;
                choice = n;
            }
        }
        TotemPanel* tb = game_->engine().Service<TotemPanel>();
        if (tb != nullptr && G().Equiped_13_Tb > 0) {
            const totem_bag::Figures t = totem_bag::Read(G(), r, G().Equiped_13_Tb);
            if (t.owned && t.level < t.cap && t.price > 0 && t.price < best_price) {
                best_price = t.price;
                choice = -3;
            }
        }
        if (choice == -2 || !Affords(best_price, G().gold, policy_.gold_share)) break;
        const int64_t gold_before = G().gold;
        if (choice == -3) {
            tb->SelectItem(G().Equiped_13_Tb);
            tb->UpgradeSelected();
            if (G().gold >= gold_before) break;
            ++tb_ups;
        } else if (choice == -1) {
            ws->UpgradeWeapon();
            if (!Wait(kPressGap, kPressGap)) return false;
            if (G().gold >= gold_before) break;
            ++weapon_ups;
        } else {
            ws->SelectArmorPiece(choice);
            ws->toupgrade();
            if (G().gold >= gold_before) break;
            ++armor_ups[static_cast<size_t>(choice)];
        }
    }
    Used("weapon_upgrade", weapon_ups);
    int armor = 0;
    for (int a : armor_ups) armor += a;
    Used("armor_upgrade", armor);
    Used("tb_upgrade", tb_ups);

    // Gems and boss coins: the permanent upgrade tracks, cheapest first.
    for (const bool gems : {true, false}) {
        int bought = 0;
        for (int guard = 0; guard < 500; ++guard) {
            int64_t best_price = std::numeric_limits<int64_t>::max();
            int choice = -1;
            for (int i = 0; i < 100; ++i) {
                // Of the gem tracks only damage, hit points and defence: the raid tickets and
                // the raid's time limit add no strength.
                if (gems && i > kLastStatGemTrack) continue;
                const int lv = At(G().Upgrade_Ability_Lv, static_cast<size_t>(i));
                const int price = gems ? r.GemUpgradePrice(i, lv) : r.BossCoinUpgradePrice(i, lv);
                const int cap = gems ? r.GemUpgradeLevelCap(i) : r.BossCoinUpgradeLevelCap(i);
                if (price > 0 && cap > 0 && lv < cap && price < best_price) {
                    best_price = price;
                    choice = i;
                }
            }
            // Gems also buy draws: the tracks take a share of them.
            const int64_t have = gems ? G().gem : G().coin_boss;
            // Half the boss coins: the rest buys totem draws, for a policy that draws. The
            // boss coins are all a gold-only player has to grow by past its capped sword.
            const double share = gems ? policy_.gem_share * 0.5 : policy_.draws ? 0.5 : 1.0;
            // A maxed weapon grows only by a gem draw: the tracks leave the gems for one.
            const int64_t spare =
                SpareGems() - (WornMaxed() ? int64_t{policy_.gem_single_from} : int64_t{0});
            if (choice < 0 || !Affords(best_price, gems ? spare : have, share)) break;
            if (gems) {
                ws->UpgradeGemTrack(choice);
            } else {
                ws->UpgradeBossCoinTrack(choice);
            }
            if ((gems ? G().gem : G().coin_boss) >= have) break;
            ++bought;
        }
        Used(gems ? "gem_upgrade" : "boss_coin_upgrade", bought);
    }
    return true;
}

// A panel of the weapon screen's equipment tab wakes the first time it is shown.
bool Bot::ShowEquipment(int sub) {
    WeaponScreen* ws = game_->engine().Service<WeaponScreen>();
    ws->SelectTab(kEquipmentTab);
    ws->SelectEquipmentTab(sub);
    return Step(kFrame);
}

// The equipment panels of the weapon screen. Charms need nothing here: every one owned counts.
bool Bot::Equipment() {
    const GameRules& r = R();
    using record_read::At;
    // Adventurer gear: the owned kit with the largest bonuses.
    if (!ShowEquipment(kGearPanel)) return false;
    if (GearPanel* gear = game_->engine().Service<GearPanel>()) {
        auto worth = [&](int i) {
            const RefAdventurerGear& a = record_read::Row(r.Tables().adventurer_gear_rows, i);
            return a.EQ_DAM_UP + a.EQ_SPD_UP + a.EQ_TP_UP;
        };
        int best = 0, best_worth = -1;
        for (int i = 1; i <= gear->MAX_INDEX; ++i) {
            if (At(G().Bool_Advanturer, i) && worth(i) > best_worth)
                best = i, best_worth = worth(i);
        }
        if (best > 0 && G().Now_Advanturer != best) {
            gear->SelectItem(best);
            gear->EquipSelected();
            if (G().Now_Advanturer == best) Used("gear_equip");
        }
    }
    // Skins: wear the rarest owned, level it with its own spare copies; the spare copies of
    // the others are worth nothing.
    if (!ShowEquipment(kSkinPanel)) return false;
    if (SkinPanel* skins = game_->engine().Service<SkinPanel>()) {
        int best = 0;
        skin_bag::Figures best_f;
        for (int i = 1; i <= r.max_skin_index; ++i) {
            const skin_bag::Figures f = skin_bag::Read(G(), r, i);
            if (!f.owned) continue;
            if (best == 0 || f.rare > best_f.rare ||
                (f.rare == best_f.rare && f.level > best_f.level)) {
                best = i;
                best_f = f;
            }
        }
        if (best > 0) {
            skins->SelectItem(best);
            if (G().Equiped_Skin != best) {
                skins->EquipSelected();
                if (G().Equiped_Skin == best) Used("skin_equip");
            }
            int ups = 0;
            for (int guard = 0; guard < 50; ++guard) {
                const skin_bag::Figures f = skin_bag::Read(G(), r, best);
                if (f.level >= f.cap || f.have < f.price) break;
                skins->UpgradeSelected();
                if (skin_bag::Read(G(), r, best).level <= f.level) break;
                ++ups;
            }
            Used("skin_upgrade", ups);
            int broken = 0;
            for (int i = 1; i <= r.max_skin_index; ++i) {
                const skin_bag::Figures f = skin_bag::Read(G(), r, i);
                if (i == best || !f.owned || f.have <= 0) continue;
                skins->SelectItem(i);
                skins->BreakAllSpares();
                broken += f.have - skin_bag::Read(G(), r, i).have;
            }
            Used("skin_break", broken);
        }
    }
    // Totems: five spare copies become one of the next, from the bottom up so the merges
    // climb; then the highest owned is worn (its level is bought with the gold).
    if (!ShowEquipment(kTbPanel)) return false;
    if (TotemPanel* tb = game_->engine().Service<TotemPanel>()) {
        int merges = 0;
        for (int i = 1; i < r.max_totem_index; ++i) {
            const totem_bag::Figures f = totem_bag::Read(G(), r, i);
            if (!f.owned || !f.mergeable || f.merge <= 0 || f.have < f.merge) continue;
            tb->SelectItem(i);
            tb->MergeSelected();
            const int made = (f.have - totem_bag::Read(G(), r, i).have) / f.merge;
            merges += made;
        }
        Used("tb_merge", merges);
        int best = 0;
        for (int i = r.max_totem_index; i >= 1 && best == 0; --i) {
            if (totem_bag::Read(G(), r, i).owned) best = i;
        }
        if (best > 0 && G().Equiped_13_Tb != best) {
            tb->SelectItem(best);
            tb->EquipSelected();
            if (G().Equiped_13_Tb == best) Used("tb_equip");
        }
    }
    // Back on the weapon tab, where the upgrades are pressed.
    game_->engine().Service<WeaponScreen>()->SelectTab(0);
    return Step(kFrame);
}

// Totem draws in the item shop: boss coins beyond what their upgrade tracks want, and gems
// once the weapon draws have had theirs.
bool Bot::TbDraws() {
    // The draw sits on the item shop's last page, which wakes when first shown.
    if (ShopScreen* shop = game_->engine().Service<ShopScreen>()) {
        shop->SelectTopBtn(kItemShopPage);
        shop->totap_1_itemshop(kTbDrawPage);
        if (!Step(kFrame)) return false;
    }
    TotemDrawPanel* draws = game_->engine().Service<TotemDrawPanel>();
    if (draws == nullptr) return true;
    int n = 0;
    auto totems = [&] {
        int64_t c = 0;
        for (int i = 1; i <= R().max_totem_index; ++i) {
            const totem_bag::Figures f = totem_bag::Read(G(), R(), i);
            c += f.owned ? 1 + f.have : 0;
        }
        return c;
    };
    bool gem_draw_left = true;
    for (int guard = 0; guard < 20; ++guard) {
        const bool coins_ten = G().coin_boss >= draws->totem_boss_coin_prices[2];
        const bool coins_one = G().coin_boss >= 2 * draws->totem_boss_coin_prices[1];
        const bool gems_one = gem_draw_left && SpareGems() >= policy_.tb_gems_from &&
                              G().gem >= draws->totem_gem_prices[1];
        if (!coins_ten && !coins_one) gem_draw_left = false;
        if (!coins_ten && !coins_one && !gems_one) break;
        const int64_t before = totems();
        // The draw asks for the games service first; signing in takes a frame.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (coins_ten) {
                draws->BuyTotemsForBossCoins(2);
            } else if (coins_one) {
                draws->BuyTotemsForBossCoins(1);
            } else {
                draws->BuyTotemsForGems(1);
            }
            if (!Step(kFrame)) return false;
            CloseDrawResults();
            if (totems() != before) break;
        }
        const int64_t got = totems() - before;
        if (got <= 0) break;
        n += static_cast<int>(got);
    }
    Used("tb_draw", n);
    return true;
}

bool Bot::Shop() {
    // The free offers first: they cost nothing but waiting, and waiting counts while away.
    if (ShopScreen* shop = game_->engine().Service<ShopScreen>();
        shop != nullptr && policy_.takes_gems) {
        const int gems = G().gem;
        shop->ViewViedeo_gem();
        if (!Step(kFrame)) return false;
        CloseDrawResults();
        if (G().gem > gems) Used("free_gems");
    }
    if (ItemShopPanel* items = game_->engine().Service<ItemShopPanel>()) {
        for (int n = 0; n < 10; ++n) {
            // The other videos are draws.
            if (!policy_.draws && n != ItemShopPanel::kTicketVideo) continue;
            const int views = G().TOTAL_VIEW_ADS;
            items->toview_ads(n);
            if (!Step(kFrame)) return false;
            CloseDrawResults();
            if (G().TOTAL_VIEW_ADS > views) Used("shop_offer");
        }
        if (policy_.buy_tickets && G().Ticket_BossRaid == 0 && G().ClearStage > 9 &&
            SpareGems() >= 2 * ItemShopPanel::kTicketGems) {
            const int before = G().Ticket_BossRaid;
            items->BUY_TICKET_GEM();
            if (G().Ticket_BossRaid > before) Used("ticket_buy");
        }
    }
    if (PotionShop* potions = game_->engine().Service<PotionShop>()) {
        for (int track = 0; track < 2; ++track) {
            int ups = 0;
            for (int guard = 0; guard < 50; ++guard) {
                potions->Refresh();
                const int price = track == 0 ? potions->Price_P_UP1 : potions->Price_P_UP2;
                if (!Affords(price, G().gold, policy_.gold_share * policy_.potion_share)) break;
                const int before = At(G().UpgradeLv, static_cast<size_t>(track));
                track == 0 ? potions->Potion_Upgrade1() : potions->Potion_Upgrade2();
                if (At(G().UpgradeLv, static_cast<size_t>(track)) <= before) break;
                ++ups;
            }
            Used("potion_upgrade", ups);
        }
        int bought = 0;
        for (int guard = 0; guard < 200; ++guard) {
            const int before = G().player_potion;
            potions->Potion_Buy();
            if (G().player_potion <= before) break;
            ++bought;
        }
        Used("potion_buy", bought);
    }
    if (!policy_.draws) return true;
    if (WeaponDrawPage* draws = game_->engine().Service<WeaponDrawPage>()) {
        int n = 0;
        auto drawn = [&](int before_weapons) {
            int now = 0;
            for (int s = 0; s < inv::kSlots; ++s) now += inv::Read(G(), s).empty() ? 0 : 1;
            return now - before_weapons;
        };
        auto count = [&] {
            int c = 0;
            for (int s = 0; s < inv::kSlots; ++s) c += inv::Read(G(), s).empty() ? 0 : 1;
            return c;
        };
        // Scrolls are drawn ten at a time; one by one only while the draw is sure to beat the
        // worn weapon's grade or the worn weapon has nowhere left to grow.
        const inv::Slot worn_now = inv::Read(G(), 0);
        const inv::WeaponFigures worn_figures = inv::Figures(R(), worn_now.index, worn_now.plus);
        const bool worn_maxed = worn_now.empty() || worn_now.plus >= worn_figures.cap;
        for (int grade = 4; grade >= 0; --grade) {
            const bool singles = worn_maxed || grade + 1 > worn_figures.grade;
            for (int guard = 0; guard < 20 && ScrollOf(G(), grade) > 0; ++guard) {
                const int before = count();
                if (ScrollOf(G(), grade) >= 10) {
                    draws->DrawTenWithScrolls(grade);
                } else if (singles) {
                    draws->DrawWithScroll(grade);
                } else {
                    break;
                }
                if (!Step(kFrame)) return false;
                CloseDrawResults();
                const int got = drawn(before);
                if (got <= 0) break;
                n += got;
            }
        }
        Used("weapon_draw_scroll", n);
        n = 0;
        for (int guard = 0; guard < 5 && SpareGems() >= policy_.gem_draws_from; ++guard) {
            const int before = count();
            draws->DrawTenWithGems();
            if (!Step(kFrame)) return false;
            CloseDrawResults();
            const int got = drawn(before);
            if (got <= 0) break;
            n += got;
        }
        const inv::Slot worn = inv::Read(G(), 0);
        const inv::WeaponFigures worn_after = inv::Figures(R(), worn.index, worn.plus);
        const bool maxed = !worn.empty() && worn.plus >= worn_after.cap;
        const bool first_draw = policy_.first_gem_draw_at_once && !G().First_Draw_Wp_Rare &&
                                G().gem >= draws->Price_Gem;
        // A maxed weapon is worth a single gem draw from what the ten-draw leaves.
        if (first_draw || (n == 0 && maxed && SpareGems() >= policy_.gem_single_from)) {
            const int before = count();
            draws->DrawWithGems();
            if (!Step(kFrame)) return false;
            CloseDrawResults();
            n += std::max(0, drawn(before));
        }
        Used("weapon_draw_gem", n);
        n = 0;
        // A gold draw gives grade 2, sometimes 3: nothing for a better weapon.
        for (int guard = 0; guard < 5 && policy_.gold_draws && maxed && worn_after.grade < 3 &&
                            Affords(draws->Price_Gold, G().gold, policy_.gold_share);
             ++guard) {
            const int before = count();
            draws->DrawWithGold();
            if (!Step(kFrame)) return false;
            CloseDrawResults();
            const int got = drawn(before);
            if (got <= 0) break;
            n += got;
        }
        Used("weapon_draw_gold", n);
    }
    if (!TbDraws()) return false;
    if (ArtifactDrawPage* arts = game_->engine().Service<ArtifactDrawPage>()) {
        // Three kinds fill the three slots (a second copy of a kind adds nothing).
        auto kinds = [&] {
            std::vector<int> seen;
            auto see = [&](const bag::Slot& a) {
                if (!a.empty() && std::find(seen.begin(), seen.end(), a.index) == seen.end())
                    seen.push_back(a.index);
            };
            for (int j = 0; j < 3; ++j) see(bag::Worn(G(), j));
            for (int k = 0; k < 60; ++k) see(bag::Bag(G(), k));
            return static_cast<int>(seen.size());
        };
        int n = 0;
        auto bag_count = [&] {
            int c = 0;
            for (int k = 0; k < 60; ++k) c += bag::Bag(G(), k).empty() ? 0 : 1;
            return c;
        };
        for (int guard = 0; guard < 20; ++guard) {
            const int before = bag_count();
            const int g_keys = G().g_key, s_keys = G().s_key;
            if (g_keys >= arts->Price_GoldKey[1]) {
                arts->DrawWithGoldKeys(1);
            } else if (g_keys >= arts->Price_GoldKey[0]) {
                arts->DrawWithGoldKeys(0);
            } else if (s_keys >= 3 * arts->Price_SliverKey[1]) {
                // Silver keys also upgrade the worn ones: draw with what is well beyond that.
                arts->DrawWithSilverKeys(1);
            } else if (kinds() < 3 && s_keys >= arts->Price_SliverKey[0]) {
                arts->DrawWithSilverKeys(0);
            } else {
                break;
            }
            if (!Step(kFrame)) return false;
            CloseDrawResults();
            const int got = bag_count() - before;
            if (got <= 0) break;
            n += got;
        }
        Used("artifact_draw", n);
    }
    return true;
}

bool Bot::Artifacts() {
    ArtifactScreen* as = game_->engine().Service<ArtifactScreen>();
    if (as == nullptr) return true;
    const GameRules& r = R();
    auto worth = [&](const bag::Slot& s) {
        if (s.empty()) return -1;
        const bag::ArtifactFigures f = bag::Figures(r, s.index, s.level);
        return f.grade * 1000 + s.level;
    };
    int wears = 0;
    for (int j = 0; j < 3; ++j) {
        int best = -1, best_worth = worth(bag::Worn(G(), j));
        for (int k = 0; k < 60; ++k) {
            const bag::Slot s = bag::Bag(G(), k);
            if (s.empty()) continue;
            // Never two of one kind: a second copy adds nothing the first does not.
            bool same = false;
            for (int o = 0; o < 3; ++o) same |= o != j && bag::Worn(G(), o).index == s.index;
            if (!same && worth(s) > best_worth) {
                best = k;
                best_worth = worth(s);
            }
        }
        if (best < 0) continue;
        as->SelectWornSlot(j);
        as->SelectBagSlot(best);
        as->toequip();
        if (worth(bag::Worn(G(), j)) == best_worth) ++wears;
    }
    Used("artifact_equip", wears);
    int ups = 0;
    for (int guard = 0; guard < 500; ++guard) {
        int choice = -1;
        int64_t best_price = std::numeric_limits<int64_t>::max();
        for (int j = 0; j < 3; ++j) {
            const bag::Slot s = bag::Worn(G(), j);
            if (s.empty()) continue;
            const bag::ArtifactFigures f = bag::Figures(r, s.index, s.level);
            if (s.level < f.cap && f.price_upgrade > 0 && f.price_upgrade < best_price) {
                best_price = f.price_upgrade;
                choice = j;
            }
        }
        if (choice < 0 || !Affords(best_price, G().s_key, 1.0)) break;
        const int keys = G().s_key;
        as->SelectWornSlot(choice);
        as->toupgrade();
        if (G().s_key >= keys) break;
        ++ups;
    }
    Used("artifact_upgrade", ups);
    // A crowded bag stops the draws: the weakest go for keys.
    int broken = 0;
    for (int k = 59; k >= 0; --k) {
        int count = 0;
        for (int i = 0; i < 60; ++i) count += bag::Bag(G(), i).empty() ? 0 : 1;
        if (count <= 30) break;
        const bag::Slot s = bag::Bag(G(), k);
        if (s.empty() || s.lock) continue;
        as->SelectBagSlot(k);
        as->OpenSellPopup();
        as->BreakSelected();
        CloseDrawResults();
        if (bag::Bag(G(), k).index != s.index) ++broken;
        if (as->Artifact_State == 1) as->tox();
    }
    Used("artifact_break", broken);
    artifacts_seen_ = ArtifactsHeld();
    return true;
}

bool Bot::Heroes() {
    CharacterScreen* cs = game_->engine().Service<CharacterScreen>();
    if (cs == nullptr) return true;
    namespace roster = character_roster;
    // The cheapest hero or pet not owned yet, when the gems allow; the dearest owned hero is
    // the one taken into battle. Only the damage and hit-point pets are worth gems here: the
    // others cast the hero's skills, which the bot's battles cast as soon as they are ready.
    auto useful_pet = [](int p) { return p == kDamagePet || p == kHitPointPet; };
    int hero_buys = 0, pet_buys = 0;
    for (int guard = 0; guard < roster::kHeroes + roster::kPets; ++guard) {
        int hero = -1, pet = -1;
        int64_t best = std::numeric_limits<int64_t>::max();
        for (int h = 0; h < roster::kHeroes; ++h) {
            const int price = cs->Char_Price[static_cast<size_t>(h)];
            if (roster::IsHero(h) && !roster::OwnsHero(G(), h) && price > 0 && price < best) {
                best = price;
                hero = h;
            }
        }
        for (int p = 1; p < roster::kPets; ++p) {
            const int price = R().PetValues(p)[0];
            if (roster::IsPet(p) && useful_pet(p) && !roster::OwnsPet(G(), p) && price > 0 &&
                price < best) {
                best = price;
                pet = p;
                hero = -1;
            }
        }
        if ((hero < 0 && pet < 0) || !Affords(best, G().gem, policy_.gem_share)) break;
        const int gems = G().gem;
        if (pet > 0) {
            cs->SelectTab(2);
            cs->ViewPet(pet);
            cs->BuyPet();
            if (G().gem >= gems) break;
            ++pet_buys;
        } else {
            cs->SelectTab(0);
            cs->SetChar(hero);
            cs->BuyHero();
            if (G().gem >= gems) break;
            ++hero_buys;
        }
        CloseDrawResults();
    }
    Used("hero_buy", hero_buys);
    Used("pet_buy", pet_buys);
    cheapest_hero_ = std::numeric_limits<int64_t>::max();
    for (int h = 0; h < roster::kHeroes; ++h) {
        const int price = cs->Char_Price[static_cast<size_t>(h)];
        if (roster::IsHero(h) && !roster::OwnsHero(G(), h) && price > 0) {
            cheapest_hero_ = std::min<int64_t>(cheapest_hero_, price);
        }
    }
    for (int p = 1; p < roster::kPets; ++p) {
        const int price = R().PetValues(p)[0];
        if (roster::IsPet(p) && useful_pet(p) && !roster::OwnsPet(G(), p) && price > 0) {
            cheapest_hero_ = std::min<int64_t>(cheapest_hero_, price);
        }
    }
    int hero = -1, pet = -1, hero_price = -1, pet_price = -1;
    for (int h = 0; h < roster::kHeroes; ++h) {
        const int price = cs->Char_Price[static_cast<size_t>(h)];
        if (roster::OwnsHero(G(), h) && price > hero_price) hero = h, hero_price = price;
    }
    for (int p = 1; p < roster::kPets; ++p) {
        const int price = R().PetValues(p)[0];
        if (roster::OwnsPet(G(), p) && price > pet_price) pet = p, pet_price = price;
    }
    // The damage pet first, then the hit-point one.
    if (roster::OwnsPet(G(), kHitPointPet)) pet = kHitPointPet;
    if (roster::OwnsPet(G(), kDamagePet)) pet = kDamagePet;
    if (hero >= 0 && G().Equiped_Char != hero) {
        cs->SelectTab(0);
        cs->SetChar(hero);
        cs->Select();
        if (G().Equiped_Char == hero) Used("hero_choose");
    }
    if (pet > 0 && G().Selected_Pet != pet) {
        cs->SelectTab(2);
        cs->ViewPet(pet);
        cs->ChoosePet();
        if (G().Selected_Pet == pet) Used("pet_choose");
    }
    return true;
}

bool Bot::Mine() {
    MineScreen* ms = game_->engine().Service<MineScreen>();
    MineManager* mine = game_->engine().Service<MineManager>();
    if (ms == nullptr || mine == nullptr) return true;
    if (mine->GetGem > 0) {
        const int gems = G().gem;
        ms->GetGem();
        if (G().gem > gems) Used("mine_collect");
    }
    // The upgrades sit on the mine's second tab.
    ms->BTN_T_Change(1);
    if (!Step(kFrame)) return false;
    if (MineUpgradePanel* shop = game_->engine().Service<MineUpgradePanel>()) {
        int ups = 0;
        for (int guard = 0; guard < 60; ++guard) {
            shop->Refresh();
            const bool speed = shop->Price_Speed > 0 && shop->Price_Speed <= shop->Price_Max;
            const int price = speed ? shop->Price_Speed : shop->Price_Max;
            if (!Affords(price, G().gold, policy_.gold_share * 0.5)) break;
            const int64_t gold = G().gold;
            speed ? shop->upgrade_speed() : shop->upgrade_max();
            if (G().gold >= gold) break;
            ++ups;
        }
        Used("mine_upgrade", ups);
    }
    ms->BTN_T_Change(0);
    if (!mine->Mine_Active) {
        ms->tostart();
        if (mine->Mine_Active) Used("mine_start");
    }
    return Step(kFrame);
}

bool Bot::LobbyClaims() {
    if (QuestPanel* quests = game_->engine().Service<QuestPanel>()) {
        int claims = 0;
        auto claim = [&](const std::function<void()>& press) {
            const int64_t before =
                int64_t{G().gem} + G().gold + G().s_key + G().g_key + Scrolls(G()) + G().coin_boss;
            press();
            if (!Step(kFrame)) return false;
            CloseDrawResults();
            const int64_t after =
                int64_t{G().gem} + G().gold + G().s_key + G().g_key + Scrolls(G()) + G().coin_boss;
            if (after != before) ++claims;
            return true;
        };
        for (int q = 0; q < static_cast<int>(quests->Invens_Quest_Normal.size()) + 4; ++q) {
            for (int again = 0; again < 5; ++again) {
                const int before = claims;
                if (!claim([&] { quests->QuestEnd(q); })) return false;
                if (claims == before) break;
            }
        }
        for (int q = 0; q < quests->MAX_Quest_Daily; ++q) {
            if (!claim([&] { quests->QuestEnd_Daily_Button(q); })) return false;
        }
        for (int q = 0; q < quests->MAX_Quest_GIFT; ++q) {
            if (!claim([&] { quests->QuestEnd_Gift(q); })) return false;
        }
        Used("quest_claim", claims);
    }
    if (FastQuestBar* fast = game_->engine().Service<FastQuestBar>()) {
        int claims = 0;
        for (int guard = 0; guard < 20; ++guard) {
            const int at = CurrentFastQuest(G());
            fast->toget_reward();
            if (!Step(kFrame)) return false;
            CloseDrawResults();
            if (CurrentFastQuest(G()) == at) break;
            ++claims;
        }
        Used("quick_quest_claim", claims);
    }
    if (CheckInPanel* check = game_->engine().Service<CheckInPanel>()) {
        SocialManager* social = game_->engine().Service<SocialManager>();
        // The check-in pays only to a signed-in player: sign in as the lobby's button would.
        if (social != nullptr && !social->Logined()) {
            social->StartSignIn();
            if (!Wait(0.2)) return false;
            CloseDrawResults();
        }
        const int day = G().DAY7_GET_NUM;
        check->CheckTime();
        check->SetUI_CheckIn();
        check->GetReward();
        if (!Step(kFrame)) return false;
        CloseDrawResults();
        if (G().DAY7_GET_NUM != day) Used("check_in");
    }
    return true;
}

// --- playing

void Bot::Sample(const std::string& run) {
    ProgressSample s;
    s.play_seconds = PlayTime();
    s.clock_hours = (clock_seconds_ + game_->engine().unscaledTime()) / 3600.0;
    s.session = report_.sessions;
    s.run = run;
    const GameData& g = G();
    s.normal = g.ClearStage;
    s.hard = At(g.eventClear, 1);
    s.hell = At(g.eventClear, 2);
    s.boss = At(g.eventClear, 3);
    s.adventure = At(g.eventClear, 4);
    s.power = R().CombatPower();
    s.gold = g.gold;
    s.gems = g.gem;
    s.s_keys = g.s_key;
    s.g_keys = g.g_key;
    s.scrolls = Scrolls(g);
    s.boss_coins = g.coin_boss;
    s.tickets = g.Ticket_BossRaid;
    s.bought = bought_;
    bought_.clear();
    report_.samples.push_back(std::move(s));
}

bool Bot::Fight(Track& track, int stage) {
    const GameContent& content = game_->content();
    GameRules& rules = *game_->engine().Service<GameRules>();
    SimulationSetup setup;
    setup.settings.Mode = track.mode;
    setup.settings.Stage = stage;
    setup.settings.difficult = track.difficulty;
    setup.settings.effectoff = 1;
    setup.settings.potion_float = 0.3f;
    setup.seed = plan_.seed * 1'000'003u + static_cast<uint64_t>(runs_);
    setup.hero = LoadHeroStats(rules, G());
    StageRunLoot loot;
    if (track.mode == 0) {
        Random charm_die(setup.seed ^ 0xC4A2'3D11'7E55'09B1ULL);
        const StageCharmRoll roll =
            RollStageCharm(rules, G(), stage, track.difficulty, charm_die.Range(0.0f, 100.0f));
        loot.Bool_Drop_Charm = roll.drop;
        loot.GET_Charm_Index = roll.index;
    }
    const SimulationResult r = SimulateStage(content, setup);
    loot.Mode = track.mode;
    loot.NowStage = stage;
    loot.Difficlut = track.difficulty;
    loot.GETGOLD = r.GETGOLD;
    loot.GETGEM = r.GETGEM;
    loot.GETPUPPLE = r.GETPUPPLE;
    loot.GET_SCROLL = r.GET_SCROLL;
    loot.KILL_ENEMY_NORMAL = r.KILL_ENEMY_NORMAL;
    loot.KILL_ENEMY_BOSS = r.KILL_ENEMY_BOSS;
    loot.WEAPON_SKILL = r.WEAPON_SKILL;
    loot.GET_GOLD = setup.hero.GET_GOLD;
    loot.event_on = game_->store().GetInt("EVENT1") == 1;
    ++runs_;
    const auto charms = [&] {
        return std::count(G().EQ_Charm_Bool.begin(), G().EQ_Charm_Bool.end(), true);
    };
    const auto charms_before = charms();
    // The screens save after every change, so the record in memory is the stored one the
    // settlement expects.
    SettleSimulatedRun(*data_, loot, r.cleared, r.POTION, rules.max_held_gold);
    if (!data_->SaveData()) {
        failure_ = "the record could not be saved after a run";
        return false;
    }
    if (r.cleared) {
        track.lost_at_power = 0;
        track.losses = 0;
    } else {
        track.lost_at_power = rules.CombatPower();
        ++track.losses;
    }
    Used(std::string(track.name) + (r.cleared ? "_clear" : "_loss"));
    // A charm won counts at once: nothing to wear.
    Used("charm_won", static_cast<int>(charms() - charms_before));
    // The time of the battle and of the loading screens around it passes on the game's
    // clock: tickets come back and the mine digs.
    if (!Wait(r.game_seconds + 4.0, kIdleFrame)) return false;
    Sample(std::string(track.name) + " " + std::to_string(stage) +
           (r.cleared ? " cleared" : " lost"));
    // The run was played beside the lobby, which stays: every screen the bot opens next
    // reads the record afresh, the lobby's claims included.
    return true;
}

bool Bot::Sweep(int stage) {
    if (!OpenScene("7_Select") || game_->engine().Service<StageSelectScreen>() == nullptr)
        return false;
    const int tickets = G().Ticket_BossRaid;
    game_->engine().Service<StageSelectScreen>()->tostart_boss_pass(stage);
    if (!Step(kFrame)) return false;
    CloseDrawResults();
    if (G().Ticket_BossRaid < tickets) {
        Used("boss_sweep");
        Sample("boss " + std::to_string(stage) + " swept");
    }
    return OpenScene("3_Lobby");
}

bool Bot::PlayOne() {
    const int64_t power = R().CombatPower();
    auto ready = [&](const Track& t) {
        return t.lost_at_power == 0 ||
               static_cast<double>(power) >=
                   static_cast<double>(t.lost_at_power) * policy_.retry_power;
    };
    auto best_of = [&](const Track& t) {
        const int32_t* best = ClearRecordOf(G(), t.mode, t.difficulty);
        return best != nullptr ? *best : 0;
    };
    auto exists = [&](const Track& t, int stage) {
        return battle_rules::StageLayoutFor(game_->content().tables, t.mode, stage).has_value();
    };
    Track& normal = tracks_[0];
    // Boss raids once the lobby points at them, with the tickets there are.
    Track& boss = tracks_[3];
    if (G().ClearStage > 9 && G().Ticket_BossRaid > 0) {
        const int next = best_of(boss) + 1;
        if (exists(boss, next) && ready(boss)) return Fight(boss, next);
        if (best_of(boss) > 0) return Sweep(best_of(boss));
    }
    // An adventure now and then once they are pointed at.
    Track& adv = tracks_[4];
    if (G().ClearStage >= 20 && runs_ % 4 == 0) {
        const int next = best_of(adv) + 1;
        if (exists(adv, next) && ready(adv)) return Fight(adv, next);
    }
    // The harder difficulties as they open, when the normal frontier is stuck.
    for (Track* t : {&tracks_[2], &tracks_[1]}) {
        const bool open = t->difficulty == 1
                              ? G().ClearStage >= StageSelectScreen::kUnlockStage
                              : At(G().eventClear, 1) >= StageSelectScreen::kUnlockStage;
        const int next = best_of(*t) + 1;
        const bool normal_stuck = !ready(normal) || !exists(normal, best_of(normal) + 1);
        if (open && exists(*t, next) && ready(*t) && normal_stuck) return Fight(*t, next);
    }
    const int next = best_of(normal) + 1;
    if (exists(normal, next) && ready(normal)) return Fight(normal, next);
    // Stuck: the best stage cleared pays for the next upgrades.
    return Fight(normal, std::max(1, best_of(normal)));
}

bool Bot::Play(std::string& error) {
    const auto first = ParseSavedTime(kFirstMorning, 0);
    const double goal = plan_.hours * 3600.0;
    // The sessions are the seed's alone, the same for every policy: each ends at a planned
    // mark of play time (a run under way is finished, and the next session is that much
    // shorter) and starts at a planned time of day, so two policies differ only in how they
    // spend.
    std::mt19937_64 schedule(plan_.seed);
    std::uniform_int_distribution<int> session_minutes(kSessionMinutesMin, kSessionMinutesMax);
    std::uniform_int_distribution<int> away_minutes(60, 240);
    double session_end = 0.0;    // play seconds
    double session_start = 0.0;  // clock seconds since the first morning
    while (played_before_ < goal) {
        const double planned = 60.0 * session_minutes(schedule);
        session_end = std::min(goal, session_end + planned);
        clock_ = *first;
        clock_.ticks += static_cast<int64_t>(
            std::llround(session_start * static_cast<double>(kTicksPerSecond)));
        clock_seconds_ = session_start;
        if (!OpenSession(error)) return false;
        bool ok = SpendRound();
        while (ok && PlayTime() < session_end) {
            const int losses = report_.used["normal_loss"];
            ok = PlayOne();
            const bool lost = report_.used["normal_loss"] > losses;
            // A player looks in on the screens every few runs, and at once after a loss.
            if (ok && (lost || runs_ % kRunsPerSpend == 0)) ok = SpendRound();
        }
        if (!ok) {
            error = failure_.empty() ? "a screen of the game did not open" : failure_;
            return false;
        }
        CloseSession();
        // Away: a few hours, and a night after every third session. A session overruns its
        // plan by one run at most, far less than the shortest time away.
        const int away =
            report_.sessions % 3 == 0 ? 9 * 60 + away_minutes(schedule) : away_minutes(schedule);
        session_start += planned + away * 60.0;
    }
    report_.runs = runs_;
    report_.clock_hours = clock_seconds_ / 3600.0;
    return true;
}

}  // namespace

const std::vector<std::string>& ProgressPolicies() {
    static const std::vector<std::string> kPolicies{"spender", "saver", "gold-only"};
    return kPolicies;
}

bool PlayProgress(const ProgressPlan& plan, ProgressReport& report, std::string& error) {
    Bot bot(plan, report);
    return bot.Play(error);
}

BestGap LongestGapWithoutNewBest(
    const std::vector<ProgressSample>& samples,
    const std::function<bool(const ProgressSample& before, const ProgressSample& after)>& better) {
    BestGap gap;
    if (samples.empty()) return gap;
    ProgressSample best;  // a new record: nothing cleared, at play time 0
    auto close = [&](const ProgressSample& at) {
        if (at.play_seconds - best.play_seconds > gap.seconds) {
            gap.seconds = at.play_seconds - best.play_seconds;
            gap.from = best.play_seconds;
            gap.at = best;
            gap.power_at_end = at.power;
        }
    };
    for (const ProgressSample& s : samples) {
        if (!better(best, s)) continue;
        close(s);
        best = s;
    }
    // The stretch still open when the log ends counts up to its end.
    close(samples.back());
    return gap;
}

BestGap LongestGapWithoutNewBest(const std::vector<ProgressSample>& samples) {
    return LongestGapWithoutNewBest(samples, [](const ProgressSample& a, const ProgressSample& b) {
        return b.normal > a.normal || b.hard > a.hard || b.hell > a.hell || b.boss > a.boss ||
               b.adventure > a.adventure;
    });
}

}  // namespace dawnforge
