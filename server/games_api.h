#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "server_store.h"

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace dawnforge::server {

struct ApiOptions {
    int64_t token_ttl_s = 30 * 24 * 3600;
    int pbkdf2_iterations = 600'000;
    // A real save record is a few hundred KB of Base64; this leaves room to grow.
    size_t max_slot_bytes = 1u << 20;
    int64_t max_top = 100;
    int64_t max_span = 25;
    std::function<int64_t()> now_ms;  // the wall clock unless a test sets one
};

// The games service's HTTP JSON interface on an httplib server: accounts and sessions, the
// saved-game slot, leaderboards and achievements. Every answer is JSON; an error is
// {"error": "one line"} with its status (400 malformed, 401 not signed in, 409 conflict,
// 413 too large, 503 storage down). A player only ever reaches their own slot, scores and
// achievements: those routes name no player, the session decides whose they are.
class GamesApi {
  public:
    struct Reply {
        int status = 200;
        nlohmann::json body;
    };
    // `body` is the parsed JSON body (null for GET); `who` is the signed-in player.
    using Handler = std::function<Reply(const httplib::Request&, const nlohmann::json& body,
                                        const Session& who)>;
    enum class Method { Get, Post, Put };

    GamesApi(httplib::Server& server, ServerStore& store, ApiOptions options);

    // For the services that come later (coupons): a route that needs a signed-in player,
    // with the same body parsing, size limit and error answers as the built-in ones.
    void AddSignedInRoute(Method method, const std::string& pattern, Handler handler);

    // A POST route without a session, with the same body parsing and error answers: for a
    // service whose requests vouch for themselves (the coupons' signed requests).
    using OpenHandler = std::function<Reply(const nlohmann::json& body)>;
    void AddOpenRoute(const std::string& pattern, OpenHandler handler);

    // Sizes the worker pool and sets the limits and time-outs on the server.
    static void ConfigureServer(httplib::Server& server, int workers, size_t max_body_bytes);

  private:
    Reply SignUp(const nlohmann::json& body);
    Reply SignIn(const nlohmann::json& body);
    Reply IssueToken(int64_t account, const std::string& name, int status);

    httplib::Server& server_;
    ServerStore& store_;
    ApiOptions options_;
    std::string dummy_hash_;  // checked for unknown names, so they take as long as known ones
};

// What a later service adds to the server: it receives the API to add its routes to.
class ServerExtension {
  public:
    virtual ~ServerExtension() = default;
    virtual void Install(GamesApi& api, ServerStore& store) = 0;
};

}  // namespace dawnforge::server
