/*
 * Turns HTTP requests of the games service into calls on the store. The constructor registers the
 * routes and wraps their handlers in code that parses the JSON body, runs the handler and writes
 * its Reply; a handler here refuses by throwing ApiError, which the wrapper turns into a JSON
 * error. A signed-in route first looks its bearer token up in the store, and the Session it finds
 * says whose data is touched. SignUp and SignIn both end in IssueToken, which makes the tokens
 * those routes accept. What must last between requests goes to the store.
 */
#include "games_api.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <limits>

#include "passwords.h"
#include "platform/log/log.h"
#include "sql.h"

namespace dawnforge::server {

namespace {

using nlohmann::json;

// Thrown by the handlers for an answer other than 200; the message goes to the client.
struct ApiError {
    // Not derived from std::exception, so the catch in HttpFront::Work does not match it: a route
    // whose handler may throw one has to catch it itself. The type is local to this file, so
    // handlers added from elsewhere answer with a Reply instead.
    int status;
    std::string message;
};

constexpr const char* kNamePattern = "[A-Za-z0-9_.-]{1,64}";
constexpr size_t kMaxNameBytes = 32;
constexpr size_t kMinPasswordBytes = 8;
constexpr size_t kMaxPasswordBytes = 1024;

const json& Field(const json& body, const char* key) {
    auto it = body.find(key);
    if (it == body.end()) throw ApiError{400, std::string("missing field \"") + key + "\""};
    return *it;
}

// `keep`: the text is stored, so NUL is refused (a password is only hashed and may hold
// any character).
std::string StringField(const json& body, const char* key, bool keep = true) {
    const json& v = Field(body, key);
    if (!v.is_string()) throw ApiError{400, std::string("\"") + key + "\" must be a string"};
    std::string s = v.get<std::string>();
    if (keep && HoldsNul(s)) {
        throw ApiError{400, std::string("\"") + key + "\" must not hold NUL characters"};
    }
    return s;
}

int64_t IntField(const json& body, const char* key) {
    const json& v = Field(body, key);
    // Must come before the conversion: get<int64_t> on 9223372036854775808 would give a negative
    // number instead of failing.
    if (v.is_number_unsigned() &&
        v.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())) {
        throw ApiError{400, std::string("\"") + key + "\" is too large"};
    }
    // Holds for signed and unsigned integers alike; 5.0 is a float to the parser and is refused.
    if (!v.is_number_integer()) {
        throw ApiError{400, std::string("\"") + key + "\" must be a whole number"};
    }
    return v.get<int64_t>();
}

bool BoolField(const json& body, const char* key) {
    auto it = body.find(key);
    if (it == body.end()) return false;
    if (!it->is_boolean())
        throw ApiError{400, std::string("\"") + key + "\" must be true or false"};
    return it->get<bool>();
}

// The fallback is used only when the key is absent and is not checked against lo and hi. A key
// with an empty value is an error.
int64_t QueryInt(const HttpRequest& req, const char* key, int64_t fallback, int64_t lo,
                 int64_t hi) {
    if (!req.HasQuery(key)) return fallback;
    const std::string text = req.Query(key);
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character that is not part of the number, so the test on end
    // refuses 10x; an overflow such as 99999999999999999999 shows in ec.
    if (ec != std::errc{} || end != text.data() + text.size() || v < lo || v > hi) {
        throw ApiError{400, std::string("\"") + key + "\" must be a number from " +
                                std::to_string(lo) + " to " + std::to_string(hi)};
    }
    return v;
}

void CheckName(const std::string& name) {
    const bool ok = !name.empty() && name.size() <= kMaxNameBytes &&
                    std::all_of(name.begin(), name.end(), [](unsigned char c) {
                        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
                    });
    if (!ok) {
        throw ApiError{400, "a name is 1 to 32 letters, digits, '_', '-' or '.'"};
    }
}

json EntriesJson(const std::vector<ScoreEntry>& entries) {
    json list = json::array();
    for (const auto& e : entries)
        list.push_back({{"rank", e.rank}, {"name", e.name}, {"score", e.score}});
    return list;
}

void Send(HttpResponse& res, int status, const json& body) {
    res.status = status;
    res.content_type = "application/json";
    res.body = body.dump();
}

// A route's name in the metrics: its pattern with each group as {name}, so no value a
// client sent becomes a label.
std::string RouteLabel(const std::string& pattern) {
    std::string out;
    // Counts open brackets, so a group inside a group adds nothing more. The pattern of the top
    // list becomes /v1/boards/{name}/top.
    int depth = 0;
    for (char c : pattern) {
        if (c == '(') {
            if (depth++ == 0) out += "{name}";
        } else if (c == ')') {
            --depth;
        } else if (depth == 0) {
            out += c;
        }
    }
    return out;
}

// Sign-in keys: a name as its lower-case account key, an address as the front gave it.
std::string NameThrottleKey(const std::string& name) {
    // The prefix keeps these keys apart from the address keys SignIn passes along with them. Bob
    // and BOB both give name:bob, so a change of case brings no fresh tries.
    std::string key = "name:";
    for (char c : name) key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return key;
}

}  // namespace

// The lambdas given to the router hold this, so the object must stay in place for as long as the
// router may dispatch.
GamesApi::GamesApi(Router& router, ServerStore& store, ApiOptions options)
    : router_(router), store_(store), options_(std::move(options)) {
    if (!options_.now_ms) {
        options_.now_ms = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    }
    // Uses the same iteration count as SignUp, since the count decides how long a check takes.
    // Making the hash once here spares SignIn a second hash for an unknown name.
    dummy_hash_ = HashPassword("not a password", options_.pbkdf2_iterations);

    // Sign-up and sign-in are the only built-in routes without a session.
    AddOpenRoute("/v1/accounts", [this](const json& body) { return SignUp(body); });
    // Registered directly because AddOpenRoute passes its handler just the body, while SignIn
    // needs req.client and a 429 needs an extra header.
    router_.Add("POST", "/v1/sessions", RouteLabel("/v1/sessions"),
                [this](const HttpRequest& req, HttpResponse& res) {
                    try {
                        // The last argument turns exceptions off, so bad JSON gives a discarded
                        // value. A valid array or number is refused too, since the field readers
                        // look up keys in an object.
                        json body = json::parse(req.body, nullptr, false);
                        if (body.is_discarded() || !body.is_object()) {
                            throw ApiError{400, "the request body is not a JSON object"};
                        }
                        Reply r = SignIn(body, req.client);
                        Send(res, r.status, r.body);
                        if (r.status == 429) {
                            res.headers.emplace_back(
                                "Retry-After",
                                std::to_string(r.body["retry_after"].get<int64_t>()));
                        }
                    } catch (const ApiError& e) {
                        Send(res, e.status, {{"error", e.message}});
                    } catch (const StoreError& e) {
                        LogError(std::string("storage: ") + e.what());
                        Send(res, 503, {{"error", "the storage is unavailable: try again later"}});
                    }
                });
    router_.Add("GET", "/v1/health", "/v1/health", [](const HttpRequest&, HttpResponse& res) {
        Send(res, 200, {{"ok", true}});
    });

    // Sign-out: this session, or with ?all=true every session of the account.
    AddSignedInRoute(Method::Delete, "/v1/sessions",
                     [this](const HttpRequest& req, const json&, const Session& who) {
                         // An empty value counts as not given. Other words are refused, so a slip
                         // such as ?all=yes does not quietly end one session where the player
                         // meant all.
                         const std::string all = req.Query("all");
                         if (!all.empty() && all != "true" && all != "false") {
                             throw ApiError{400, "\"all\" must be true or false"};
                         }
                         const int64_t ended = all == "true" ? store_.DeleteTokens(who.account)
                                                             : store_.DeleteToken(who.token_hash);
                         return Reply{200, {{"signed_out", ended}}};
                     });

    AddSignedInRoute(Method::Get, "/v1/slot", [this](const auto&, const json&, const Session& who) {
        auto slot = store_.LoadSlot(who.account);
        // Having no save yet is a normal case: it answers 200 with the same fields as a full slot,
        // so a client tests exists and not the status.
        if (!slot)
            return Reply{200,
                         {{"exists", false}, {"data", ""}, {"modified_ms", 0}, {"play_time", 0}}};
        return Reply{200,
                     {{"exists", true},
                      {"data", slot->data},
                      {"modified_ms", slot->modified_ms},
                      {"play_time", slot->play_time}}};
    });
    AddSignedInRoute(
        Method::Put, "/v1/slot", [this](const auto&, const json& body, const Session& who) {
            const std::string data = StringField(body, "data");
            const int64_t play_time = IntField(body, "play_time");
            const bool overwrite = BoolField(body, "overwrite");
            // Measures the text after JSON unescaping; exactly max_slot_bytes still passes. The
            // checks come before SaveSlot, so a refused request changes nothing.
            if (data.size() > options_.max_slot_bytes) {
                throw ApiError{413, "the saved game is larger than " +
                                        std::to_string(options_.max_slot_bytes) + " bytes"};
            }
            if (play_time < 0) throw ApiError{400, "\"play_time\" must not be negative"};
            SlotWrite w =
                store_.SaveSlot(who.account, data, play_time, overwrite, options_.now_ms());
            // Built before the outcome is tested because a 409 carries these times too: the client
            // can compare them with its own save and send overwrite if it still wants to replace
            // the other.
            json out = {{"modified_ms", w.current.modified_ms}, {"play_time", w.current.play_time}};
            if (!w.saved) {
                out["error"] = "the saved game on the server has more play time";
                return Reply{409, out};
            }
            return Reply{200, out};
        });

    const std::string board = std::string("/v1/boards/(") + kNamePattern + ")";
    AddSignedInRoute(Method::Post, board + "/scores",
                     [this](const auto& req, const json& body, const Session& who) {
                         const int64_t score = IntField(body, "score");
                         const std::string& name = req.matches[1];
                         // The rank below is asked for w.best, not for the score just sent: if 700
                         // is sent and the store answers best 900, the rank is that of 900.
                         ScoreWrite w =
                             store_.SubmitScore(name, who.account, score, options_.now_ms());
                         return Reply{200,
                                      {{"best", w.best},
                                       {"improved", w.improved},
                                       {"rank", store_.RankOf(name, w.best)}}};
                     });
    AddSignedInRoute(
        Method::Get, board + "/top", [this](const auto& req, const json&, const Session&) {
            const int64_t limit = QueryInt(req, "limit", 10, 1, options_.max_top);
            return Reply{200, {{"entries", EntriesJson(store_.Top(req.matches[1], limit))}}};
        });
    AddSignedInRoute(Method::Get, board + "/me",
                     [this](const auto& req, const json&, const Session& who) {
                         auto own = store_.Own(req.matches[1], who.account);
                         // Rank 0: no score on this board yet.
                         if (!own) return Reply{200, {{"rank", 0}, {"score", 0}}};
                         return Reply{200, {{"rank", own->rank}, {"score", own->score}}};
                     });
    AddSignedInRoute(
        Method::Get, board + "/around", [this](const auto& req, const json&, const Session& who) {
            const int64_t span = QueryInt(req, "span", 5, 0, options_.max_span);
            return Reply{
                200, {{"entries", EntriesJson(store_.Around(req.matches[1], who.account, span))}}};
        });

    AddSignedInRoute(Method::Post, std::string("/v1/achievements/(") + kNamePattern + ")",
                     [this](const auto& req, const json&, const Session& who) {
                         const bool fresh =
                             store_.Unlock(who.account, req.matches[1], options_.now_ms());
                         return Reply{200, {{"id", req.matches[1]}, {"newly_unlocked", fresh}}};
                     });
    AddSignedInRoute(Method::Get, "/v1/achievements",
                     [this](const auto&, const json&, const Session& who) {
                         json list = json::array();
                         for (const auto& a : store_.Achievements(who.account)) {
                             list.push_back({{"id", a.id}, {"unlocked_ms", a.unlocked_ms}});
                         }
                         return Reply{200, {{"achievements", list}}};
                     });
}

// The handler's Reply goes out with its own status, so that is how it reports a refusal.
// StoreError becomes a 503 here; other exceptions from the handler leave this lambda.
void GamesApi::AddOpenRoute(const std::string& pattern, OpenHandler handler) {
    router_.Add("POST", pattern, RouteLabel(pattern),
                [handler = std::move(handler)](const HttpRequest& req, HttpResponse& res) {
                    try {
                        json body = json::parse(req.body, nullptr, false);
                        if (body.is_discarded() || !body.is_object()) {
                            throw ApiError{400, "the request body is not a JSON object"};
                        }
                        Reply r = handler(body);
                        Send(res, r.status, r.body);
                    } catch (const ApiError& e) {
                        Send(res, e.status, {{"error", e.message}});
                    } catch (const StoreError& e) {
                        LogError(std::string("storage: ") + e.what());
                        Send(res, 503, {{"error", "the storage is unavailable: try again later"}});
                    }
                });
}

// The session is checked before the body is parsed, so a caller without one gets a 401 whatever it
// sent. For GET and DELETE the body stays null.
void GamesApi::AddSignedInRoute(Method method, const std::string& pattern, Handler handler) {
    auto run = [this, method, handler = std::move(handler)](const HttpRequest& req,
                                                            HttpResponse& res) {
        try {
            const std::string auth = req.Header("authorization");
            // The prefix with its space is 7 characters, so a header of exactly that size holds no
            // token.
            if (!auth.starts_with("Bearer ") || auth.size() <= 7) {
                throw ApiError{401, "sign in first"};
            }
            // IssueToken gave the store a hash, so the token sent must be hashed by the same
            // function to be found.
            auto who = store_.FindToken(TokenHash(auth.substr(7)), options_.now_ms());
            if (!who) throw ApiError{401, "the session has expired or is unknown: sign in again"};
            json body;
            if (method == Method::Post || method == Method::Put) {
                // An action that carries nothing (an unlock) may send no body at all.
                body = req.body.empty() ? json::object() : json::parse(req.body, nullptr, false);
                if (body.is_discarded() || !body.is_object()) {
                    throw ApiError{400, "the request body is not a JSON object"};
                }
            }
            Reply r = handler(req, body, *who);
            Send(res, r.status, r.body);
        } catch (const ApiError& e) {
            Send(res, e.status, {{"error", e.message}});
        } catch (const StoreError& e) {
            LogError(std::string("storage: ") + e.what());
            Send(res, 503, {{"error", "the storage is unavailable: try again later"}});
        }
    };
    // DELETE is what is left over, so a method added to the enum needs a line here and a decision
    // in the body test above.
    const char* verb = method == Method::Get    ? "GET"
                       : method == Method::Post ? "POST"
                       : method == Method::Put  ? "PUT"
                                                : "DELETE";
    router_.Add(verb, pattern, RouteLabel(pattern), std::move(run));
}

// The slow password hash is made only after the cheap checks have passed. Password limits count
// bytes, so a letter that takes two bytes in UTF-8 counts twice.
GamesApi::Reply GamesApi::SignUp(const json& body) {
    const std::string name = StringField(body, "name");
    const std::string password = StringField(body, "password", /*keep=*/false);
    CheckName(name);
    if (password.size() < kMinPasswordBytes || password.size() > kMaxPasswordBytes) {
        throw ApiError{400, "a password is 8 to 1024 characters"};
    }
    // There is no lookup beforehand: CreateAccount itself tells whether the name was free, by
    // returning an id or nothing.
    auto id = store_.CreateAccount(name, HashPassword(password, options_.pbkdf2_iterations),
                                   options_.now_ms());
    if (!id) throw ApiError{409, "that name is taken"};
    return IssueToken(*id, name, 201);
}

GamesApi::Reply GamesApi::SignIn(const json& body, const std::string& client) {
    const std::string name = StringField(body, "name");
    const std::string password = StringField(body, "password", /*keep=*/false);
    // SignUp accepts no longer name, so the store is not asked. The request still counts against
    // the address and still goes through a password check.
    const bool plausible = name.size() <= kMaxNameBytes;
    auto account = plausible ? store_.FindAccount(name) : std::nullopt;

    // Counted before the password is checked. The name's count is left out where the
    // account signed in before, so guesses from elsewhere cannot keep its player out.
    std::vector<ThrottleKey> keys{{"address:" + client, options_.address_rule}};
    const std::string name_key = NameThrottleKey(name);
    const bool count_name = plausible && !(account && store_.KnownAddress(account->id, client));
    if (count_name) keys.push_back({name_key, options_.name_rule});
    const int64_t wait_ms = store_.TakeAttempt(keys, options_.now_ms());
    if (wait_ms > 0) {
        // Rounds up so the client is not told to come back early: 1 ms and 1000 ms give 1 s, 1001
        // ms gives 2 s.
        const int64_t seconds = (wait_ms + 999) / 1000;
        return Reply{
            429,
            {{"error", "too many failed sign-ins: try again in " + std::to_string(seconds) + " s"},
             {"retry_after", seconds}}};
    }

    // Runs with or without an account, so it must stay ahead of the test below. The dummy hash
    // belongs to a fixed text that a client could send, so ok alone proves nothing: !account has
    // to be tested as well.
    const bool ok = VerifyPassword(password, account ? account->password_hash : dummy_hash_);
    if (!account || !ok) throw ApiError{401, "wrong name or password"};
    // Reached only with the right password, so failed attempts stay counted. keys[0] is the
    // address because the list starts with it; putting another key first would give back the wrong
    // one.
    store_.ReturnAttempt(keys[0].key, /*clear=*/false);
    if (count_name) store_.ReturnAttempt(name_key, /*clear=*/true);
    // Lets KnownAddress find this client at its next sign-in, which then leaves the name's count
    // out.
    store_.RememberAddress(account->id, client, options_.now_ms());
    return IssueToken(account->id, account->name, 200);
}

// The plain token leaves in this reply and the store gets its hash, so a client that loses the
// token has to sign in again for a new one.
GamesApi::Reply GamesApi::IssueToken(int64_t account, const std::string& name, int status) {
    const std::string token = NewToken();
    const int64_t now = options_.now_ms();
    // Seconds to milliseconds in 64 bits: the default of 2,592,000 s is 2,592,000,000 ms, too
    // large for a signed 32-bit int.
    const int64_t expires = now + options_.token_ttl_s * 1000;
    store_.AddToken(TokenHash(token), account, expires, now);
    return Reply{status, {{"token", token}, {"name", name}, {"expires_ms", expires}}};
}

}  // namespace dawnforge::server
