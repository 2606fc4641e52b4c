/*
 * Serves the public score boards and the operator's coupon page: static assets, read-only JSON for
 * anyone, and JSON changes for signed-in operators. Install registers the routes; JSON handlers
 * run inside JsonRoute, where helpers refuse a request by throwing WebError. An operator's session
 * lives in a signed cookie rather than in the store: sign-in issues it with SessionCookie, and
 * OperatorOf checks it by building it again with the same key_. A change must also carry the token
 * that CsrfToken derives from that cookie. Accounts, scores, coupons and sign-in attempts go
 * through the shared ServerStore.
 */
#include "web_pages.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "coupon_service.h"
#include "games_api.h"
#include "platform/crypto/crypto.h"
#include "rules/coupon_rewards.h"
#include "services/social/games_catalogue.h"
#include "web_assets.h"

namespace dawnforge::server {

namespace {

using nlohmann::json;

constexpr const char* kCookie = "df_operator";
// Also used for board ids. It admits no slash, so a match stays within one path segment.
constexpr const char* kPlayerPattern = "[A-Za-z0-9_.-]{1,64}";
constexpr int64_t kMaxUses = 1'000'000'000;

// Nothing the pages load comes from elsewhere, and nobody may frame them (clickjacking).
constexpr const char* kPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
    "connect-src 'self'; font-src 'self'; frame-ancestors 'none'; base-uri 'none'; "
    "form-action 'none'";

// Thrown to end a handler with this status and message. It is not a std::exception, so JsonRoute
// catches it by its own type; helpers that throw it belong inside a JsonRoute handler.
struct WebError {
    int status;
    std::string message;
};

// Appends without looking for earlier values, so it must run once for each response; a second run
// would send the headers twice. Only content that is the same for everyone is marked cacheable,
// for five minutes.
void Guard(HttpResponse& res, bool cacheable) {
    res.headers.emplace_back("Content-Security-Policy", kPolicy);
    res.headers.emplace_back("X-Frame-Options", "DENY");
    res.headers.emplace_back("X-Content-Type-Options", "nosniff");
    res.headers.emplace_back("Referrer-Policy", "no-referrer");
    res.headers.emplace_back("Cache-Control", cacheable ? "max-age=300" : "no-store");
}

void SendJson(HttpResponse& res, int status, const json& body) {
    res.status = status;
    res.content_type = "application/json";
    // The replace handler swaps invalid UTF-8 for a replacement character. The default handler
    // would throw, and a stored name with a bad byte would then turn the whole answer into an
    // error.
    res.body = body.dump(-1, ' ', false, json::error_handler_t::replace);
    Guard(res, false);
}

// Runs a JSON handler, turning its refusals and the store's failures into JSON answers.
template <class Fn>
Router::Handler JsonRoute(Fn fn) {
    return [fn = std::move(fn)](const HttpRequest& req, HttpResponse& res) {
        try {
            fn(req, res);
        } catch (const WebError& e) {
            // The handler may have filled in part of an answer before it threw. Starting from an
            // empty response drops that part and keeps Guard's headers from appearing twice.
            res = {};
            SendJson(res, e.status, {{"error", e.message}});
        } catch (const std::exception&) {
            // Any other standard exception ends here, not just StoreError. Its text is left out of
            // the answer, so the client sees the same 503 whatever failed.
            res = {};
            SendJson(res, 503, {{"error", "the storage is not available; try again"}});
        }
    };
}

// A missing parameter gives the fallback, which is not checked against the range. A present one
// must be a number to its last character: with limits 1 to 100, "50" passes, while "50x", "+5",
// "0" and an empty value are answered with 400.
int64_t QueryNumber(const HttpRequest& req, const char* key, int64_t fallback, int64_t lo,
                    int64_t hi) {
    if (!req.HasQuery(key)) return fallback;
    const std::string text = req.Query(key);
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || v < lo || v > hi) {
        throw WebError{400, std::string("\"") + key + "\" must be a number from " +
                                std::to_string(lo) + " to " + std::to_string(hi)};
    }
    return v;
}

json Entries(const std::vector<ScoreEntry>& entries) {
    json list = json::array();
    for (const auto& e : entries) {
        list.push_back({{"rank", e.rank}, {"name", e.name}, {"score", e.score}});
    }
    return list;
}

bool KnownBoard(const std::string& id) {
    return std::any_of(std::begin(games_catalogue::kBoards), std::end(games_catalogue::kBoards),
                       [&](const auto& b) { return b.id == id; });
}

// Returns a reference into the request's own matches, so it is valid only as long as the request.
// Unknown ids end in 404 here, before the store is asked.
const std::string& Board(const HttpRequest& req) {
    if (!KnownBoard(req.matches[1])) throw WebError{404, "no such board"};
    return req.matches[1];
}

// The game's own texts for the boards and achievements, from the text table the game
// ships: {"languages": [...], "boards": [{id, title: [...]}], "achievements": [...]}.
json GameTexts() {
    // Text id to its cells, one for each language, in the order of the header row.
    std::map<int, std::vector<std::string>> rows;
    std::vector<std::string> languages;
    std::istringstream in{std::string(GameTextTable())};
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        size_t start = 0;
        for (;;) {
            const size_t comma = line.find(',', start);
            // When no comma is left, the count is huge and substr stops at the end of the line,
            // which gives the last cell. A trailing comma therefore yields one more, empty cell.
            cells.push_back(line.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        if (cells.size() < 2) continue;
        // The header row names the languages. The ID column is cut off here and below, so index i
        // means the same language in both lists.
        if (cells[0] == "ID") {
            languages.assign(cells.begin() + 1, cells.end());
            continue;
        }
        int id = 0;
        auto [end, ec] = std::from_chars(cells[0].data(), cells[0].data() + cells[0].size(), id);
        // Rows whose first cell does not begin with a number are skipped. If an id comes twice,
        // the later row replaces the earlier.
        if (ec == std::errc{}) rows[id].assign(cells.begin() + 1, cells.end());
    }
    // Gives exactly one text for each language, so the page can index titles by language. A
    // missing row, a short row or an empty cell falls back: with three languages, the row
    // "7,Start,," becomes "Start", fallback, fallback.
    auto text = [&](const games_catalogue::TextId& t) {
        json out = json::array();
        auto it = rows.find(t.id);
        for (size_t i = 0; i < languages.size(); ++i) {
            const bool have = it != rows.end() && i < it->second.size() && !it->second[i].empty();
            out.push_back(have ? it->second[i] : std::string(t.fallback));
        }
        return out;
    };
    json boards = json::array(), awards = json::array();
    for (const auto& b : games_catalogue::kBoards) {
        boards.push_back({{"id", std::string(b.id)}, {"title", text(b.title)}});
    }
    for (const auto& a : games_catalogue::kAwards) {
        awards.push_back({{"id", "achieve_" + std::to_string(a.slot)},
                          {"title", text(a.title)},
                          {"text", text(a.text)}});
    }
    return {{"languages", languages}, {"boards", boards}, {"achievements", awards}};
}

// Whole seconds only: 1500 ms prints as 1970-01-01T00:00:01Z. gmtime_r fills the caller's own
// struct, where gmtime would share one buffer between the request threads.
std::string UtcTime(int64_t ms) {
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

// Compares only at the start of each cookie, so a longer name that merely ends in kCookie does not
// match. In "a=1; df_operator=v" the first pass ends at 3, the separators are skipped to 5, and
// the value begins at 5 + 12 = 17. The first match wins; without one the result is empty, which
// OperatorOf treats as not signed in.
std::string CookieValue(const HttpRequest& req) {
    const std::string header = req.Header("cookie");
    const std::string want = std::string(kCookie) + "=";
    size_t at = 0;
    while (at < header.size()) {
        while (at < header.size() && (header[at] == ' ' || header[at] == ';')) ++at;
        // find gives npos for the last cookie; min turns that into the end of the header, so the
        // loop can finish.
        const size_t end = std::min(header.find(';', at), header.size());
        if (header.compare(at, want.size(), want) == 0) {
            return header.substr(at + want.size(), end - at - want.size());
        }
        at = end;
    }
    return {};
}

json Body(const HttpRequest& req) {
    const std::string type = req.Header("content-type");
    // Tests only the beginning, so "application/json; charset=utf-8" is accepted too.
    if (type.rfind("application/json", 0) != 0) {
        throw WebError{415, "send the body as application/json"};
    }
    // With exceptions off, bad JSON comes back as a discarded value and is answered with 400. A
    // thrown parse error would reach JsonRoute's general catch and be reported as a storage
    // failure.
    json body = json::parse(req.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) throw WebError{400, "the body is not JSON"};
    return body;
}

// The limit counts bytes, not characters, so accented letters use up more of it. Empty text
// passes; a caller that needs content must check for it.
std::string Text(const json& body, const char* key, size_t max_bytes) {
    auto it = body.find(key);
    if (it == body.end() || !it->is_string()) {
        throw WebError{400, std::string("\"") + key + "\" must be text"};
    }
    std::string s = it->get<std::string>();
    if (s.size() > max_bytes || HoldsNul(s)) {
        throw WebError{400, std::string("\"") + key + "\" is too long"};
    }
    return s;
}

int64_t Whole(const json& body, const char* key) {
    auto it = body.find(key);
    if (it == body.end() || !it->is_number_integer()) {
        throw WebError{400, std::string("\"") + key + "\" must be a whole number"};
    }
    // JSON integers can be as large as uint64_t allows. Without this test 9223372036854775808, one
    // above INT64_MAX, would turn into a negative number. Negative input passes, so callers check
    // their own range; 5.0 was refused above because it is not an integer.
    if (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(INT64_MAX)) {
        throw WebError{400, std::string("\"") + key + "\" is too large"};
    }
    return it->get<int64_t>();
}

}  // namespace

// Appends to `out` as it reads, so after a failure `out` still holds the operators from the lines
// before the bad one. A file with nothing but blank lines and comments succeeds and adds nobody.
bool ReadOperatorFile(const std::string& path, std::vector<OperatorCredential>& out,
                      std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::set<std::string> names;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Cuts at the first '#' wherever it stands, so a secret cannot contain one. Blanks
        // separate the words, so it cannot contain those either.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string name, secret, extra;
        if (!(words >> name)) continue;
        const std::string where = path + ":" + std::to_string(number) + ": ";
        if (!(words >> secret) || (words >> extra)) {
            error = where + "write one operator a line: NAME SECRET";
            return false;
        }
        // The allowed set leaves out '|', which separates the parts of the session cookie. The
        // unsigned char parameter matters because isalnum is undefined for negative values, which
        // bytes above 127 can be in a plain char.
        const bool plain = std::all_of(name.begin(), name.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '_' || c == '-' || c == '.';
        });
        if (!plain || name.size() > 64) {
            error = where + "a name is up to 64 letters, digits, '_', '-' or '.'";
            return false;
        }
        if (secret.size() < kMinOperatorSecret) {
            error = where + "the secret is shorter than " + std::to_string(kMinOperatorSecret) +
                    " characters";
            return false;
        }
        if (!names.insert(name).second) {
            error = where + "the name " + name + " is given twice";
            return false;
        }
        out.push_back({name, secret});
    }
    return true;
}

WebPages::WebPages(ServerStore& store, WebOptions options)
    : store_(store), options_(std::move(options)) {
    if (!options_.now_ms) {
        options_.now_ms = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    }
    if (!options_.audit) {
        options_.audit = [](const std::string& line) { std::cerr << line << std::endl; };
    }
    // The key follows from the operator list alone. A restart with the same list keeps sessions
    // valid, while changing a name, a secret or the order of the operators ends every session.
    std::string seed = "dawnforge operator sessions\n";
    for (const auto& o : options_.operators) seed += o.name + "\n" + o.secret + "\n";
    key_ = crypto::Sha256Hex(seed);
}

// For "ann" and 1000 the cookie is "ann|1000|" followed by the HMAC of "session|ann|1000". The
// same input always gives the same cookie, which OperatorOf relies on. The "session|" and "csrf|"
// prefixes keep the two uses of key_ apart, so one kind of value cannot stand in for the other.
std::string WebPages::SessionCookie(const std::string& name, int64_t expires_ms) const {
    const std::string signed_part = name + "|" + std::to_string(expires_ms);
    return signed_part + "|" + crypto::HmacSha256Hex(key_, "session|" + signed_part);
}

std::string WebPages::CsrfToken(const std::string& cookie) const {
    return crypto::HmacSha256Hex(key_, "csrf|" + cookie);
}

// Returns the operator's name, or an empty string for a cookie that is malformed, altered, expired
// or from an unknown name.
std::string WebPages::OperatorOf(const std::string& cookie) const {
    const size_t a = cookie.find('|');
    const size_t b = a == std::string::npos ? a : cookie.find('|', a + 1);
    if (b == std::string::npos) return {};
    const std::string name = cookie.substr(0, a);
    int64_t expires = 0;
    const std::string when = cookie.substr(a + 1, b - a - 1);
    auto [end, ec] = std::from_chars(when.data(), when.data() + when.size(), expires);
    if (ec != std::errc{} || end != when.data() + when.size()) return {};
    // Builds the cookie again from the parsed parts and compares all of it, so a change to the
    // name, the time or the signature shows. A differently written number fails too: "0100" is
    // rebuilt as "100".
    if (!CouponService::HashMatches(SessionCookie(name, expires), cookie)) return {};
    if (expires <= options_.now_ms()) return {};
    // The name must still be on the list, so with no operators configured nobody is signed in,
    // whatever the cookie holds.
    const bool known = std::any_of(options_.operators.begin(), options_.operators.end(),
                                   [&](const auto& o) { return o.name == name; });
    return known ? name : std::string();
}

// The handlers keep `this`, so the WebPages object must outlive the router's use of them. The game
// texts are built once here and copied into the handler that serves them.
void WebPages::Install(Router& router) {
    const json texts = GameTexts();

    // --- pages and what they load
    auto page = [](std::string_view name) {
        // Keeps only a view of the name, so pass a string literal. The name must be that of a
        // built-in asset, as the lookup's result is used without a null test.
        return [name](const HttpRequest&, HttpResponse& res) {
            const WebAsset* a = FindWebAsset(name);
            res.status = 200;
            res.content_type = std::string(a->type);
            res.body = std::string(a->body);
            Guard(res, false);
        };
    };
    router.Add("GET", "/", "/", page("board.html"));
    router.Add("GET", "/operator", "/operator", page("operator.html"));
    router.Add("GET", "/web/([A-Za-z0-9_.-]{1,64})", "/web/{name}",
               [texts](const HttpRequest& req, HttpResponse& res) {
                   // This name is answered from the texts built above, before the assets are
                   // searched.
                   if (req.matches[1] == "game.json") {
                       res.status = 200;
                       res.content_type = "application/json";
                       res.body = texts.dump();
                       Guard(res, true);
                       return;
                   }
                   const WebAsset* a = FindWebAsset(req.matches[1]);
                   // HTML pages are refused here and reached only by their own routes, which send
                   // them with no-store instead of the five-minute caching below.
                   if (a == nullptr || a->name.ends_with(".html")) {
                       SendJson(res, 404, {{"error", "no such file"}});
                       return;
                   }
                   res.status = 200;
                   res.content_type = std::string(a->type);
                   res.body = std::string(a->body);
                   Guard(res, true);
               });

    // --- the public boards: read only, no sign-in
    const std::string board = std::string("/v1/public/boards/(") + kPlayerPattern + ")";
    router.Add("GET", board + "/top", "/v1/public/boards/{name}/top",
               JsonRoute([this](const HttpRequest& req, HttpResponse& res) {
                   const int64_t limit = QueryNumber(req, "limit", 100, 1, 100);
                   SendJson(res, 200, {{"entries", Entries(store_.Top(Board(req), limit))}});
               }));
    router.Add("GET", board + "/players/(" + kPlayerPattern + ")",
               "/v1/public/boards/{name}/players/{name}",
               JsonRoute([this](const HttpRequest& req, HttpResponse& res) {
                   const std::string& id = Board(req);
                   const int64_t span = QueryNumber(req, "span", 5, 0, 25);
                   const auto account = store_.FindAccount(req.matches[2]);
                   if (!account) throw WebError{404, "no such player"};
                   const auto own = store_.Own(id, account->id);
                   // An account without a score on this board is still a player: it gets rank 0,
                   // score 0 and an empty list. Real ranks start at 1, so 0 can only mean
                   // unranked. The name is the stored one, whose letter case may differ from the
                   // address.
                   json player = {{"name", account->name},
                                  {"rank", own ? own->rank : 0},
                                  {"score", own ? own->score : 0}};
                   SendJson(res, 200,
                            {{"player", player},
                             {"around", Entries(own ? store_.Around(id, account->id, span)
                                                    : std::vector<ScoreEntry>{})}});
               }));
    router.Add("GET", std::string("/v1/public/players/(") + kPlayerPattern + ")/achievements",
               "/v1/public/players/{name}/achievements",
               JsonRoute([this](const HttpRequest& req, HttpResponse& res) {
                   const auto account = store_.FindAccount(req.matches[1]);
                   if (!account) throw WebError{404, "no such player"};
                   json list = json::array();
                   for (const auto& a : store_.Achievements(account->id)) {
                       list.push_back({{"id", a.id}, {"unlocked_ms", a.unlocked_ms}});
                   }
                   SendJson(res, 200, {{"name", account->name}, {"achievements", list}});
               }));

    // --- the operator's page
    // Who is signed in, or 401; with `change`, also the CSRF checks a change must pass.
    auto signed_in = [this](const HttpRequest& req, bool change) {
        const std::string cookie = CookieValue(req);
        const std::string name = OperatorOf(cookie);
        if (name.empty()) throw WebError{401, "sign in as an operator first"};
        if (change) {
            const std::string origin = req.Header("origin");
            if (!origin.empty() && origin != "https://" + req.Header("host")) {
                throw WebError{403, "a change must come from this server's own page"};
            }
            if (!CouponService::HashMatches(CsrfToken(cookie), req.Header("x-csrf-token"))) {
                throw WebError{403, "a change must carry the page's token"};
            }
        }
        return name;
    };
    auto audit = [this](const std::string& who, const std::string& what) {
        options_.audit("operator " + who + " " + what + " at " + UtcTime(options_.now_ms()));
    };

    router.Add(
        "POST", "/operator/api/session", "/operator/api/session",
        JsonRoute([this, audit](const HttpRequest& req, HttpResponse& res) {
            const json body = Body(req);
            const std::string name = Text(body, "name", 64);
            const std::string secret = Text(body, "secret", 1024);
            const int64_t now = options_.now_ms();
            // Attempts are counted by client address, not by operator name; the prefix keeps them
            // apart from other counts in the same store. The body was read first, so a malformed
            // request costs no attempt.
            const std::string key = "operator:" + req.client;
            if (const int64_t wait = store_.TakeAttempt({{key, options_.sign_in_rule}}, now)) {
                SendJson(res, 429, {{"error", "too many failed sign-ins; wait a while"}});
                // Rounded up to whole seconds, since rounding down would invite a retry that is
                // still too early: 1 ms becomes 1 and 1001 ms becomes 2.
                res.headers.emplace_back("Retry-After", std::to_string((wait + 999) / 1000));
                return;
            }
            // Every name is compared with some secret, so a wrong name takes as long
            // as a wrong secret.
            bool match = false;
            for (const auto& o : options_.operators) {
                // Worked out before the || below, which would otherwise skip the comparison for
                // other names and after a match.
                const bool same = CouponService::HashMatches(o.secret, secret);
                match = match || (o.name == name && same);
            }
            if (!match) {
                audit(name.empty() ? "(no name)" : name, "failed to sign in from " + req.client);
                throw WebError{401, "that name and secret do not sign in"};
            }
            // Clears the address's whole count. A failed sign-in has thrown by now, so its attempt
            // stays counted.
            store_.ReturnAttempt(key, true);
            const int64_t expires = now + options_.session_ttl_ms;
            const std::string cookie = SessionCookie(name, expires);
            SendJson(res, 200, {{"name", name}, {"csrf", CsrfToken(cookie)}});
            // The browser's Max-Age and the signed expiry come from the same session_ttl_ms. The
            // path limits the cookie to /operator and what lies below it, so requests for the
            // public boards do not carry it.
            res.headers.emplace_back("Set-Cookie",
                                     std::string(kCookie) + "=" + cookie +
                                         "; Path=/operator; Secure; HttpOnly; SameSite=Strict; "
                                         "Max-Age=" +
                                         std::to_string(options_.session_ttl_ms / 1000));
            audit(name, "signed in from " + req.client);
        }));
    router.Add("GET", "/operator/api/session", "/operator/api/session",
               JsonRoute([this, signed_in](const HttpRequest& req, HttpResponse& res) {
                   // Lets a reloaded page get its token back: the cookie is HttpOnly, so the
                   // page's script cannot read it to learn who is signed in. The token is the same
                   // as at sign-in because it depends only on the key and the cookie.
                   const std::string name = signed_in(req, false);
                   SendJson(res, 200, {{"name", name}, {"csrf", CsrfToken(CookieValue(req))}});
               }));
    router.Add("DELETE", "/operator/api/session", "/operator/api/session",
               JsonRoute([signed_in, audit](const HttpRequest& req, HttpResponse& res) {
                   const std::string name = signed_in(req, true);
                   SendJson(res, 200, {{"signed_out", true}});
                   // Max-Age=0 makes the browser drop its cookie. The name and path must equal
                   // those set at sign-in, or the browser would take this for a different cookie
                   // and keep the old one.
                   res.headers.emplace_back("Set-Cookie",
                                            std::string(kCookie) +
                                                "=; Path=/operator; Secure; HttpOnly; "
                                                "SameSite=Strict; Max-Age=0");
                   audit(name, "signed out");
               }));
    router.Add("GET", "/operator/api/coupons", "/operator/api/coupons",
               JsonRoute([this, signed_in](const HttpRequest& req, HttpResponse& res) {
                   signed_in(req, false);
                   json list = json::array();
                   // `left` stops at 0 should `used` ever exceed `uses`. A coupon counts as
                   // expired from expires_ms itself on, as that is the first instant after its
                   // last day.
                   for (const Coupon& c : store_.Coupons()) {
                       list.push_back({{"code", c.code},
                                       {"reward", c.reward},
                                       {"uses", c.uses},
                                       {"used", c.used},
                                       {"left", std::max<int64_t>(0, c.uses - c.used)},
                                       {"last_day", CouponExpiryDate(c.expires_ms)},
                                       {"expired", c.expires_ms <= options_.now_ms()},
                                       {"disabled", c.disabled}});
                   }
                   SendJson(res, 200, {{"coupons", list}});
               }));
    router.Add("POST", "/operator/api/coupons", "/operator/api/coupons",
               JsonRoute([this, signed_in, audit](const HttpRequest& req, HttpResponse& res) {
                   const std::string who = signed_in(req, true);
                   const json body = Body(req);
                   // `used` and `disabled` keep their defaults, so a new coupon starts unused and
                   // enabled. The fields are checked one after another and the first bad one
                   // decides the answer; nothing is stored until all have passed.
                   Coupon c;
                   c.code = Text(body, "code", CouponService::kMaxCodeBytes);
                   if (const std::string why = CouponCodeProblem(c.code); !why.empty()) {
                       throw WebError{400, why};
                   }
                   c.reward = Whole(body, "reward");
                   if (!coupon_rewards::Payable(c.reward)) {
                       throw WebError{400, coupon_rewards::PayableRange()};
                   }
                   c.uses = Whole(body, "uses");
                   if (c.uses < 1 || c.uses > kMaxUses) {
                       throw WebError{400, "uses must be from 1 to " + std::to_string(kMaxUses)};
                   }
                   // Ten bytes are just enough for YYYY-MM-DD; the conversion below reports a bad
                   // date as a negative time.
                   const std::string last_day = Text(body, "last_day", 10);
                   c.expires_ms = CouponExpiryFromDate(last_day);
                   if (c.expires_ms < 0) throw WebError{400, "the last day is a date: YYYY-MM-DD"};
                   // The store itself decides whether the code is taken, within one transaction.
                   // Looking it up first would leave a gap in which two requests could both find
                   // it free.
                   if (!store_.AddCoupon(c, options_.now_ms())) {
                       throw WebError{409, "a coupon with that code exists already"};
                   }
                   SendJson(res, 201, {{"code", c.code}});
                   audit(who, "added coupon " + c.code + " (reward " + std::to_string(c.reward) +
                                  ", uses " + std::to_string(c.uses) + ", last day " + last_day +
                                  ")");
               }));
    // Wider than kPlayerPattern: a code may hold any character but a slash.
    router.Add("POST", std::string("/operator/api/coupons/([^/]{1,64})/disable"),
               "/operator/api/coupons/{name}/disable",
               JsonRoute([this, signed_in, audit](const HttpRequest& req, HttpResponse& res) {
                   const std::string who = signed_in(req, true);
                   const std::string& code = req.matches[1];
                   // A code with a NUL is answered like an unknown one and never reaches the
                   // store. The audit line follows the change, so a refused request leaves none.
                   if (HoldsNul(code) || !store_.DisableCoupon(code)) {
                       throw WebError{404, "no such coupon"};
                   }
                   SendJson(res, 200, {{"code", code}, {"disabled", true}});
                   audit(who, "disabled coupon " + code);
               }));
}

}  // namespace dawnforge::server
