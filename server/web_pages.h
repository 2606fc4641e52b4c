#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "router.h"
#include "server_store.h"

namespace dawnforge::server {

// Someone who may manage the coupons from the operator page. The secret is set on the
// server (--operator-file), never built in.
struct OperatorCredential {
    std::string name;
    std::string secret;
};

// Reads `NAME SECRET` lines ('#' starts a comment). False, with `error` set, for a file that
// cannot be read, a malformed line, a name used twice or a secret shorter than
// kMinOperatorSecret.
inline constexpr size_t kMinOperatorSecret = 16;
bool ReadOperatorFile(const std::string& path, std::vector<OperatorCredential>& out,
                      std::string& error);

struct WebOptions {
    std::vector<OperatorCredential> operators;  // none: the operator page signs nobody in
    int64_t session_ttl_ms = 12 * 3600 * 1000;
    // Failed operator sign-ins, per address (kept in the database like the players').
    ThrottleRule sign_in_rule{5, 1'000, 5 * 60'000, 60 * 60'000};
    std::function<int64_t()> now_ms;  // the wall clock unless a test sets one
    // Where each operator change is written (who, when, what). Default: standard error.
    std::function<void(const std::string&)> audit;
};

// The two pages the server serves itself, with everything they load: the public boards
// at "/" (each board's top 100, a player's rank and neighbours, a player's achievements;
// no sign-in) and the coupon operator's page at "/operator". Every page and asset comes
// from this binary, with a Content-Security-Policy that allows nothing from elsewhere and
// no framing. The operator's session is a signed cookie (Secure, HttpOnly,
// SameSite=Strict) that every server sharing the operator file accepts; changes also need
// the session's CSRF token in a header and a JSON body.
class WebPages {
  public:
    WebPages(ServerStore& store, WebOptions options);
    void Install(Router& router);

    // The operator's session cookie value for `name`, valid until `expires_ms`; and the
    // CSRF token that goes with it.
    std::string SessionCookie(const std::string& name, int64_t expires_ms) const;
    std::string CsrfToken(const std::string& cookie) const;
    // The operator a cookie value signs in, or "" (forged, expired, unknown operator).
    std::string OperatorOf(const std::string& cookie) const;

  private:
    ServerStore& store_;
    WebOptions options_;
    std::string key_;  // signs the cookies: derived from every operator's secret
};

}  // namespace dawnforge::server
