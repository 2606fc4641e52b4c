#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dawnforge::server {

// Times are milliseconds since the Unix epoch, as the server's clock read them.
struct Account {
    int64_t id = 0;
    std::string name;
    std::string password_hash;  // see passwords.h; never leaves the server
};

struct Session {
    int64_t account = 0;
    std::string name;
    std::string token_hash;  // the session's own token, as stored
};

// How a key's failed attempts (a name's sign-ins, an address's) are held back: the first
// `free_attempts` go at once; after that each waits `first_wait_ms` after the last,
// doubling with every attempt up to `max_wait_ms`. A key that tried nothing for
// `forget_ms` starts afresh.
struct ThrottleRule {
    int64_t free_attempts = 5;
    int64_t first_wait_ms = 1'000;
    int64_t max_wait_ms = 60'000;
    int64_t forget_ms = 15 * 60'000;
    // How long an attempt after `attempts` earlier ones, the last at `last_ms`, must wait
    // at `now_ms` (0: it may go).
    int64_t WaitMs(int64_t attempts, int64_t last_ms, int64_t now_ms) const;
};

struct ThrottleKey {
    std::string key;
    ThrottleRule rule;
};

struct Slot {
    std::string data;  // opaque to the server: the game's encrypted record
    int64_t modified_ms = 0;
    int64_t play_time = 0;  // seconds played, as the game counts them
};

struct SlotWrite {
    bool saved = false;  // false: refused, `current` has more play time
    Slot current;        // what the slot holds now (data left empty)
};

struct ScoreEntry {
    int64_t rank = 0;  // 1 + the number of better scores: equal scores share a rank
    std::string name;
    int64_t score = 0;
};

struct ScoreWrite {
    int64_t best = 0;
    bool improved = false;
};

struct Achievement {
    std::string id;
    int64_t unlocked_ms = 0;
};

// A coupon code players redeem once each for a reward, while uses are left and it has not
// expired. Codes are matched without regard to letter case.
struct Coupon {
    std::string code;
    int64_t reward = 0;
    int64_t uses = 0;  // how many players may redeem it
    int64_t used = 0;
    int64_t expires_ms = 0;  // redeemable before this instant
    bool disabled = false;
};

enum class Redemption { kSuccess, kAlreadyUsed, kSoldOut, kNotFound, kExpired };

struct RedeemResult {
    Redemption outcome = Redemption::kNotFound;
    int64_t reward = 0;  // set on success
};

// Everything the games service keeps. Each call is one transaction and safe to make from
// many threads; with PostgreSQL also from many processes against one database. Database
// failures throw StoreError.
class ServerStore {
  public:
    virtual ~ServerStore() = default;

    // Nothing when the name (compared case-insensitively) is taken.
    virtual std::optional<int64_t> CreateAccount(const std::string& name,
                                                 const std::string& password_hash,
                                                 int64_t now_ms) = 0;
    virtual std::optional<Account> FindAccount(const std::string& name) = 0;

    // Tokens are stored only as their hash.
    virtual void AddToken(const std::string& token_hash, int64_t account, int64_t expires_ms,
                          int64_t now_ms) = 0;
    virtual std::optional<Session> FindToken(const std::string& token_hash, int64_t now_ms) = 0;
    // Sign-out: the number of sessions ended.
    virtual int64_t DeleteToken(const std::string& token_hash) = 0;
    virtual int64_t DeleteTokens(int64_t account) = 0;

    // Sign-in attempts, counted in the database so every process sharing it sees one count.
    // One transaction: when any key must still wait, nothing is counted and the longest
    // wait comes back; else one attempt is counted against every key and 0 comes back. An
    // attempt is counted before the password is checked, so parallel guesses cannot all
    // slip through before the first failure is written.
    virtual int64_t TakeAttempt(const std::vector<ThrottleKey>& keys, int64_t now_ms) = 0;
    // A sign-in that succeeded: its attempt is given back (`clear`: the key's whole count).
    virtual void ReturnAttempt(const std::string& key, bool clear) = 0;
    // Addresses an account has signed in from (the name's waits do not apply there).
    virtual bool KnownAddress(int64_t account, const std::string& address) = 0;
    virtual void RememberAddress(int64_t account, const std::string& address, int64_t now_ms) = 0;

    virtual std::optional<Slot> LoadSlot(int64_t account) = 0;
    // Replaces the slot unless it holds more play time than `play_time` and `overwrite` is
    // false.
    virtual SlotWrite SaveSlot(int64_t account, const std::string& data, int64_t play_time,
                               bool overwrite, int64_t now_ms) = 0;

    // Keeps the best score of each player on each board.
    virtual ScoreWrite SubmitScore(const std::string& board, int64_t account, int64_t score,
                                   int64_t now_ms) = 0;
    virtual int64_t RankOf(const std::string& board, int64_t score) = 0;
    virtual std::vector<ScoreEntry> Top(const std::string& board, int64_t limit) = 0;
    virtual std::optional<ScoreEntry> Own(const std::string& board, int64_t account) = 0;
    // Up to `span` entries on each side of the player, the player included, best first.
    virtual std::vector<ScoreEntry> Around(const std::string& board, int64_t account,
                                           int64_t span) = 0;

    // True when this call unlocked it (false: it already was).
    virtual bool Unlock(int64_t account, const std::string& id, int64_t now_ms) = 0;
    virtual std::vector<Achievement> Achievements(int64_t account) = 0;

    // False when the code (in any letter case) exists already.
    virtual bool AddCoupon(const Coupon& coupon, int64_t now_ms) = 0;
    virtual std::vector<Coupon> Coupons() = 0;
    // False when there is no such code.
    virtual bool DisableCoupon(const std::string& code) = 0;
    // One transaction: a coupon with N uses pays at most N players, each at most once.
    // `player` is the name the game sends; a disabled coupon is not found.
    virtual RedeemResult Redeem(const std::string& code, const std::string& player,
                                int64_t now_ms) = 0;

    struct PoolUse {
        size_t in_use = 0, open = 0, size = 0;
    };
    virtual PoolUse DatabasePool() = 0;
};

// `sqlite:FILE` or `postgresql://...` (also `postgres://`). `connections` bounds the open
// database connections. Throws StoreError when the database cannot be opened or set up.
std::unique_ptr<ServerStore> OpenServerStore(const std::string& url, size_t connections);

}  // namespace dawnforge::server
