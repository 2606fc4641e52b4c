/*
 * Turns the status and body of a finished request to the games server into a typed result or a
 * GamesError. Each reader first passes its answer through Check, which parses the body and settles
 * whether there is an error to report, then picks its fields with Int, Text and Flag. Those
 * helpers give zero, empty or false for a field that is missing or of another type, so a sparse
 * answer still yields a result unless the reader tests for the field itself. No state is kept
 * between calls.
 */
#include "platform/http/games_answers.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace dawnforge::games_answers {

namespace {

using nlohmann::json;

// The error to report, if any: transport failures, error statuses (with the server's own
// message) and answers that are not what the server sends. `out` gets the parsed body.
std::optional<GamesError> Check(long status, const std::string& transport_error,
                                const std::string& body, json& out) {
    // Status 0 means no HTTP answer arrived; `out` then stays null, as the caller made it.
    if (status == 0) return GamesError{0, "cannot reach the games server: " + transport_error};
    // With exceptions off, a malformed body gives a discarded value, for which is_object() is
    // false. Parsing comes before the status test because error answers carry JSON too: a 503 with
    // an HTML page falls through to "answered with status 503", while one with {"error":"busy"}
    // reports "busy".
    out = json::parse(body, nullptr, false);
    if (status < 200 || status > 299) {
        if (out.is_object()) {
            auto error = out.find("error");
            if (error != out.end() && error->is_string()) {
                return GamesError{status, error->get<std::string>()};
            }
        }
        return GamesError{status,
                          "the games server answered with status " + std::to_string(status)};
    }
    // A valid array or number is turned away as well, so after a clean Check the readers can look
    // up keys in `j`.
    if (!out.is_object()) return GamesError{status, "the games server's answer is not JSON"};
    return std::nullopt;
}

// Only JSON integers count: 7 gives 7, while 7.5, "7" and null give 0.
int64_t Int(const json& j, const char* key) {
    auto it = j.find(key);
    return (it != j.end() && it->is_number_integer()) ? it->get<int64_t>() : 0;
}

std::string Text(const json& j, const char* key) {
    auto it = j.find(key);
    return (it != j.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

bool Flag(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

GamesResult<GamesSession> ReadSession(long status, const std::string& transport_error,
                                      const std::string& body) {
    json j;
    if (auto err = Check(status, transport_error, body, j)) return *err;
    GamesSession s{Text(j, "name"), Text(j, "token"), Int(j, "expires_ms")};
    // A session is unusable without its token, so a missing one is an error even under status 200;
    // a missing name or expiry passes.
    if (s.token.empty()) return GamesError{status, "the games server sent no session"};
    return s;
}

GamesResult<int64_t> ReadEnded(long status, const std::string& transport_error,
                               const std::string& body) {
    json j;
    if (auto err = Check(status, transport_error, body, j)) return *err;
    return Int(j, "signed_out");
}

GamesResult<CloudSlot> ReadSlot(long status, const std::string& transport_error,
                                const std::string& body) {
    json j;
    if (auto err = Check(status, transport_error, body, j)) return *err;
    return CloudSlot{Flag(j, "exists"), Text(j, "data"), Int(j, "modified_ms"),
                     Int(j, "play_time")};
}

GamesResult<CloudSave> ReadSave(long status, const std::string& transport_error,
                                const std::string& body) {
    json j;
    // The error is held back here, not returned at once, because 409 is an expected outcome of a
    // save.
    auto err = Check(status, transport_error, body, j);
    // Check reports 409 as an error but has already filled `j`, so the refusal becomes a normal
    // result with false first and the time and play time the server sent. A 409 whose body is not
    // an object stays an error.
    if (status == 409 && j.is_object()) {
        return CloudSave{false, Int(j, "modified_ms"), Int(j, "play_time")};
    }
    if (err) return *err;
    return CloudSave{true, Int(j, "modified_ms"), Int(j, "play_time")};
}

GamesResult<ScoreReport> ReadScore(long status, const std::string& transport_error,
                                   const std::string& body) {
    json j;
    if (auto err = Check(status, transport_error, body, j)) return *err;
    return ScoreReport{Int(j, "best"), Flag(j, "improved"), Int(j, "rank")};
}

GamesResult<std::vector<BoardEntry>> ReadEntries(long status, const std::string& transport_error,
                                                 const std::string& body) {
    json j;
    if (auto err = Check(status, transport_error, body, j)) return *err;
    std::vector<BoardEntry> out;
    auto it = j.find("entries");
    // No list reads as an empty board, not as a failure.
    if (it == j.end() || !it->is_array()) return out;
    for (const auto& e : *it) {
        // Elements that are not objects are skipped; an object lacking some fields is kept, with
        // zeros or an empty name in their place.
        if (e.is_object()) out.push_back({Int(e, "rank"), Text(e, "name"), Int(e, "score")});
    }
    return out;
}

// The name comes from the caller, as it is not read from the answer. An answer without a rank
// gives rank 0.
GamesResult<BoardEntry> ReadOwn(long status, const std::string& transport_error,
                                const std::string& body, const std::string& name) {
    json j;
    if (auto err = Check(status, transport_error, body, j)) return *err;
    return BoardEntry{Int(j, "rank"), name, Int(j, "score")};
}

GamesResult<bool> ReadUnlock(long status, const std::string& transport_error,
                             const std::string& body) {
    json j;
    if (auto err = Check(status, transport_error, body, j)) return *err;
    // False is still a successful result, distinct from a GamesError; a missing flag reads the
    // same way.
    return Flag(j, "newly_unlocked");
}

GamesResult<std::vector<UnlockedAchievement>> ReadAchievements(long status,
                                                               const std::string& transport_error,
                                                               const std::string& body) {
    json j;
    if (auto err = Check(status, transport_error, body, j)) return *err;
    std::vector<UnlockedAchievement> out;
    auto it = j.find("achievements");
    // As with the board entries, a missing list gives an empty result and stray elements are
    // passed over.
    if (it != j.end() && it->is_array()) {
        for (const auto& e : *it) {
            if (e.is_object()) out.push_back({Text(e, "id"), Int(e, "unlocked_ms")});
        }
    }
    return out;
}

}  // namespace dawnforge::games_answers
