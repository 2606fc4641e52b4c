#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "http_request.h"
#include "router.h"
#include "server_store.h"

namespace dawnforge::server {

struct ApiOptions {
    int64_t token_ttl_s = 30 * 24 * 3600;
    int pbkdf2_iterations = 600'000;
    // A real save record is a few hundred KB of Base64; this leaves room to grow.
    size_t max_slot_bytes = 1u << 20;
    int64_t max_top = 100;
    int64_t max_span = 25;
    // Failed sign-ins: a name takes a few tries, then waits that double up to a minute (a
    // player who forgot the password is not kept out for long, and an address the
    // account signed in from before is not held up by another's guesses); an address
    // takes more before its waits grow, up to five minutes.
    ThrottleRule name_rule{5, 1'000, 60'000, 15 * 60'000};
    ThrottleRule address_rule{20, 1'000, 5 * 60'000, 60 * 60'000};
    std::function<int64_t()> now_ms;  // the wall clock unless a test sets one
};

// The games service's HTTP JSON interface on an httplib server: accounts and sessions, the
// saved-game slot, leaderboards and achievements. Every answer is JSON; an error is
// {"error": "one line"} with its status (400 malformed, 401 not signed in, 409 conflict,
// 413 too large, 429 too many failed sign-ins, with Retry-After, 503 storage down). Text
// that is kept (a saved game, a coupon's player) may not hold NUL: PostgreSQL's text cannot,
// so both stores refuse it alike. A player only ever reaches their own slot, scores and
// achievements: those routes name no player, the session decides whose they are.
class GamesApi {
  public:
    struct Reply {
        int status = 200;
        nlohmann::json body;
    };
    // `body` is the parsed JSON body (null for GET); `who` is the signed-in player.
    using Handler =
        std::function<Reply(const HttpRequest&, const nlohmann::json& body, const Session& who)>;
    enum class Method { Get, Post, Put, Delete };

    GamesApi(Router& router, ServerStore& store, ApiOptions options);

    // For the services that come later (coupons): a route that needs a signed-in player,
    // with the same body parsing, size limit and error answers as the built-in ones.
    void AddSignedInRoute(Method method, const std::string& pattern, Handler handler);

    // A POST route without a session, with the same body parsing and error answers: for a
    // service whose requests vouch for themselves (the coupons' signed requests).
    using OpenHandler = std::function<Reply(const nlohmann::json& body)>;
    void AddOpenRoute(const std::string& pattern, OpenHandler handler);

    // The largest request body the routes take.
    size_t max_body_bytes() const { return options_.max_slot_bytes + (64u << 10); }

  private:
    Reply SignUp(const nlohmann::json& body);
    Reply SignIn(const nlohmann::json& body, const std::string& client);
    Reply IssueToken(int64_t account, const std::string& name, int status);

    Router& router_;
    ServerStore& store_;
    ApiOptions options_;
    std::string dummy_hash_;  // checked for unknown names, so they take as long as known ones
};

// Text the stores keep must not hold NUL (PostgreSQL would cut it there).
inline bool HoldsNul(const std::string& s) {
    return s.find('\0') != std::string::npos;
}

// What a later service adds to the server: it receives the API to add its routes to.
class ServerExtension {
  public:
    virtual ~ServerExtension() = default;
    virtual void Install(GamesApi& api, ServerStore& store) = 0;
};

}  // namespace dawnforge::server
