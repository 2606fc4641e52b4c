#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "web_pages.h"

namespace dawnforge::server {

// `dawnforge-server coupon ...`: the operator's coupon commands, run against --db.
struct CouponCommand {
    enum class Kind { kAdd, kList, kDisable };
    Kind kind = Kind::kList;
    std::string code;
    int64_t reward = 0;
    int64_t uses = 0;
    int64_t expires_ms = 0;  // the first instant after the last day
};

struct ServerOptions {
    std::string db = "sqlite:dawnforge-server.db";
    std::string cert, key;  // PEM files; both required
    std::string host = "127.0.0.1";
    int port = 8443;    // 0: any free port (the one taken is printed)
    int workers = 256;  // request threads; the connections are held by one event loop
    int max_connections = 10'000;
    int max_per_address = 64;
    int handshake_timeout_s = 5;
    int header_timeout_s = 10;
    int body_timeout_s = 30;
    int idle_timeout_s = 5;
    std::vector<std::string> trusted_proxies;
    std::string metrics_host;  // empty: no metrics listener
    int metrics_port = 0;
    int db_connections = 16;
    int64_t token_ttl_s = 30 * 24 * 3600;
    int pbkdf2_iterations = 600'000;
    // The first wait after a name's or an address's free failed sign-ins; later waits
    // double from it.
    int64_t sign_in_wait_ms = 1'000;
    // Shared with the game for the coupon requests: read from --coupon-secret-file, else
    // the environment's DAWNFORGE_COUPON_SECRET. Without it coupons are not served.
    std::string coupon_secret;
    // Who may sign in to the operator page (--operator-file): none, nobody.
    std::vector<OperatorCredential> operators;
    std::optional<CouponCommand> coupon;  // set: run this command instead of serving
    bool help = false;
    std::string help_text;  // what --help (or --version) prints
};

// Nothing and a one-line `error` for a bad command line (the house command-line style, the
// same as the game's).
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args,
                                                std::string& error);

}  // namespace dawnforge::server
