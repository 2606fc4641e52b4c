/*
 * Turns each request to the games server into one blocking HTTPS transfer and a typed result. A
 * public method builds the path and any JSON body, hands them to Call, and passes the resulting
 * status, error and body to a reader in games_answers. The calls share one curl handle and one
 * session: a successful sign-up or sign-in fills the session, and Call then sends its token with
 * later requests. Nothing here locks that shared state, so a client must not be used from two
 * threads at once.
 */
#include "platform/http/games_server_client.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/config/settings.h"
#include "platform/http/curl_api.h"
#include "platform/http/games_answers.h"

namespace dawnforge {

namespace {

using nlohmann::json;

// Board and achievement names go into the address; the server accepts only these.
bool IsPathName(const std::string& s) {
    // 64 characters pass, 65 do not.
    if (s.empty() || s.size() > 64) return false;
    // Tests bytes, so a UTF-8 letter such as é fails on its first byte; what passes goes into the
    // path without escaping.
    for (unsigned char c : s) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// Status 0 alone would look like a server that did not answer; the final true sets bad_request,
// which tells the caller not to retry.
GamesError BadName(const std::string& what) {
    return GamesError{0, what + " must be 1 to 64 letters, digits, '_', '-' or '.'", true};
}

// Collects one answer while curl delivers it in pieces.
struct Body {
    std::string text;
    size_t limit = 0;
    bool too_big = false;
};

// Returning less than n makes curl abort the transfer. With a limit of 100 and 90 bytes held, a
// piece of 10 still fits, while a piece of 11 sets too_big and ends the call.
size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* b = static_cast<Body*>(user);
    const size_t n = size * count;
    if (b->text.size() + n > b->limit) {
        b->too_big = true;
        return 0;
    }
    b->text.append(data, n);
    return n;
}

// curl calls this repeatedly during a transfer, and a non-zero return aborts it.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* cancel = static_cast<const std::atomic<bool>*>(user);
    return cancel->load() ? 1 : 0;
}

}  // namespace

GamesServerOptions GamesServerOptions::FromSettings(const Settings& settings) {
    GamesServerOptions o;
    o.url = settings.Get("games_server_url", "");
    o.ca_file = settings.Get("games_server_ca", "");
    while (!o.url.empty() && o.url.back() == '/') o.url.pop_back();
    return o;
}

GamesServerClient::GamesServerClient(GamesServerOptions options) : options_(std::move(options)) {
    while (!options_.url.empty() && options_.url.back() == '/') options_.url.pop_back();
}

GamesServerClient::~GamesServerClient() {
    // A handle exists only if curl was loaded by an earlier Call, so the pointer from LoadCurl is
    // usable here.
    if (easy_) LoadCurl()->easy_cleanup(static_cast<CURL*>(easy_));
}

// A failure before or during the transfer leaves status 0 and fills error. A completed one gives
// the HTTP status and body, and the readers decide whether that status means success.
GamesServerClient::Answer GamesServerClient::Call(const char* method, const std::string& path,
                                                  const std::string* body) {
    Answer a;
    if (options_.url.empty()) {
        a.error = "no games server is configured";
        return a;
    }
    if (options_.cancel != nullptr && options_.cancel->load()) {
        a.error = "the call was cancelled";
        return a;
    }
    std::string why;
    const CurlApi* api = LoadCurl(&why);
    if (!api) {
        a.error = "no HTTP: " + why;
        return a;
    }
    const CurlApi& curl = *api;
    // Created on first use and kept; if creation fails the pointer stays null and the next call
    // tries again.
    if (!easy_) easy_ = curl.easy_init();
    CURL* e = static_cast<CURL*>(easy_);
    if (!e) {
        a.error = "cannot start a transfer";
        return a;
    }
    // Reset keeps the open connection, so a session's calls share one TLS handshake.
    curl.easy_reset(e);
    const std::string url = options_.url + path;
    Body received;
    received.limit = options_.max_body_bytes;
    // Starts zeroed because curl may fail without writing a message, and the first byte is tested
    // below.
    char error[CURL_ERROR_SIZE] = {};
    curl_slist* headers = curl.slist_append(nullptr, "Content-Type: application/json");
    std::string auth;
    if (!session_.token.empty()) {
        auth = "Authorization: Bearer " + session_.token;
        headers = curl.slist_append(headers, auth.c_str());
    }
    SetTransferBasics(curl, e, url, "https", options_.ca_file, options_.connect_timeout_ms,
                      options_.total_timeout_ms, error);
    curl.easy_setopt(e, CURLOPT_HTTPHEADER, headers);
    curl.easy_setopt(e, CURLOPT_WRITEFUNCTION, Write);
    curl.easy_setopt(e, CURLOPT_WRITEDATA, &received);
    curl.easy_setopt(e, CURLOPT_CUSTOMREQUEST, method);
    if (options_.cancel != nullptr) {
        // curl leaves progress callbacks off by default, so without this Progress would not run.
        curl.easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl.easy_setopt(e, CURLOPT_XFERINFOFUNCTION, Progress);
        curl.easy_setopt(e, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(options_.cancel));
    }
    if (body != nullptr) {
        // curl keeps this pointer without copying the text, so the body must outlive easy_perform.
        curl.easy_setopt(e, CURLOPT_POSTFIELDS, body->c_str());
        curl.easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    } else {
        // Selects a request without a body; the method set above still replaces the verb, which is
        // how DELETE goes out.
        curl.easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    const CURLcode code = curl.easy_perform(e);
    // curl reads the list during the transfer, so it can be freed only now.
    curl.slist_free_all(headers);
    curl.easy_setopt(e, CURLOPT_ERRORBUFFER, nullptr);  // `error` goes out of scope
    // Tested before the code, since the abort from Write would otherwise show as a general write
    // error.
    if (received.too_big) {
        a.error = "the answer is larger than " + std::to_string(received.limit) + " bytes";
    } else if (code != CURLE_OK) {
        a.error = error[0] ? error : curl.easy_strerror(code);
    } else {
        curl.easy_getinfo(e, CURLINFO_RESPONSE_CODE, &a.status);
        a.body = std::move(received.text);
    }
    return a;
}

GamesResult<GamesSession> GamesServerClient::OpenSession(const std::string& path,
                                                         const std::string& name,
                                                         const std::string& password) {
    const std::string body = json{{"name", name}, {"password", password}}.dump();
    // Cleared before the call so that an old token is not sent along; a failed attempt therefore
    // leaves the client signed out.
    session_ = {};
    Answer a = Call("POST", path, &body);
    auto s = games_answers::ReadSession(a.status, a.error, a.body);
    if (s.ok()) session_ = s.value();
    return s;
}

GamesResult<GamesSession> GamesServerClient::SignUp(const std::string& name,
                                                    const std::string& password) {
    return OpenSession("/v1/accounts", name, password);
}

GamesResult<GamesSession> GamesServerClient::SignIn(const std::string& name,
                                                    const std::string& password) {
    return OpenSession("/v1/sessions", name, password);
}

GamesResult<int64_t> GamesServerClient::EndSession(bool everywhere) {
    // Without a token there is nothing to end: the result is a successful 0 and no request is
    // sent.
    if (session_.token.empty()) return int64_t{0};
    Answer a = Call("DELETE", everywhere ? "/v1/sessions?all=true" : "/v1/sessions", nullptr);
    // Must follow Call, which needs the token to say whose session ends.
    session_ = {};
    return games_answers::ReadEnded(a.status, a.error, a.body);
}

GamesResult<CloudSlot> GamesServerClient::LoadSlot() {
    Answer a = Call("GET", "/v1/slot", nullptr);
    return games_answers::ReadSlot(a.status, a.error, a.body);
}

// A refused save still gives an ok() result, so callers must check `saved` too.
GamesResult<CloudSave> GamesServerClient::SaveSlot(const std::string& data, int64_t play_time,
                                                   bool overwrite) {
    const std::string body =
        json{{"data", data}, {"play_time", play_time}, {"overwrite", overwrite}}.dump();
    Answer a = Call("PUT", "/v1/slot", &body);
    return games_answers::ReadSave(a.status, a.error, a.body);
}

GamesResult<ScoreReport> GamesServerClient::SubmitScore(const std::string& board, int64_t score) {
    if (!IsPathName(board)) return BadName("a board name");
    const std::string body = json{{"score", score}}.dump();
    Answer a = Call("POST", "/v1/boards/" + board + "/scores", &body);
    return games_answers::ReadScore(a.status, a.error, a.body);
}

GamesResult<std::vector<BoardEntry>> GamesServerClient::Top(const std::string& board, int limit) {
    if (!IsPathName(board)) return BadName("a board name");
    // The limit goes out as given: board "weekly" with 10 asks for /v1/boards/weekly/top?limit=10.
    Answer a = Call("GET", "/v1/boards/" + board + "/top?limit=" + std::to_string(limit), nullptr);
    return games_answers::ReadEntries(a.status, a.error, a.body);
}

GamesResult<BoardEntry> GamesServerClient::OwnRank(const std::string& board) {
    if (!IsPathName(board)) return BadName("a board name");
    Answer a = Call("GET", "/v1/boards/" + board + "/me", nullptr);
    // The name comes from the local session, not from the answer.
    return games_answers::ReadOwn(a.status, a.error, a.body, session_.name);
}

GamesResult<std::vector<BoardEntry>> GamesServerClient::Around(const std::string& board, int span) {
    if (!IsPathName(board)) return BadName("a board name");
    Answer a = Call("GET", "/v1/boards/" + board + "/around?span=" + std::to_string(span), nullptr);
    return games_answers::ReadEntries(a.status, a.error, a.body);
}

GamesResult<bool> GamesServerClient::Unlock(const std::string& achievement) {
    if (!IsPathName(achievement)) return BadName("an achievement name");
    // An empty object rather than a null body, so that Call takes its POST branch.
    const std::string body = "{}";
    Answer a = Call("POST", "/v1/achievements/" + achievement, &body);
    return games_answers::ReadUnlock(a.status, a.error, a.body);
}

GamesResult<std::vector<UnlockedAchievement>> GamesServerClient::Achievements() {
    Answer a = Call("GET", "/v1/achievements", nullptr);
    return games_answers::ReadAchievements(a.status, a.error, a.body);
}

}  // namespace dawnforge
