#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace dawnforge {

class Settings;

struct GamesServerOptions {
    std::string url;      // https://host:port of dawnforge-server
    std::string ca_file;  // PEM authorities to trust; empty: the system's
    long connect_timeout_ms = 5'000;
    long total_timeout_ms = 15'000;
    size_t max_body_bytes = 8u << 20;
    // When set, a call in progress gives up soon after it turns true (the game is closing).
    const std::atomic<bool>* cancel = nullptr;

    // `games_server_url` and `games_server_ca`.
    static GamesServerOptions FromSettings(const Settings& settings);
};

struct GamesError {
    long status = 0;  // HTTP status; 0 when the server did not answer
    std::string message;
    // Refused here before anything was sent (a malformed board name): asking again
    // cannot help.
    bool bad_request = false;
};

// A value or a plain-language error; nothing here throws.
template <class T>
class GamesResult {
  public:
    GamesResult(T value) : v_(std::move(value)) {}
    GamesResult(GamesError error) : v_(std::move(error)) {}
    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& value() const { return std::get<0>(v_); }
    T& value() { return std::get<0>(v_); }
    const GamesError& error() const { return std::get<1>(v_); }

  private:
    std::variant<T, GamesError> v_;
};

struct GamesSession {
    std::string name;
    std::string token;  // a secret: never log it
    int64_t expires_ms = 0;
};

struct CloudSlot {
    bool exists = false;  // false: nothing saved yet (empty data)
    std::string data;
    int64_t modified_ms = 0;
    int64_t play_time = 0;
};

struct CloudSave {
    // False: the server keeps a copy with more play time (the figures below are the
    // server's); save again with overwrite to replace it anyway.
    bool saved = false;
    int64_t modified_ms = 0;
    int64_t play_time = 0;
};

struct ScoreReport {
    int64_t best = 0;
    bool improved = false;
    int64_t rank = 0;
};

struct BoardEntry {
    int64_t rank = 0;  // 0: the player has no score on the board
    std::string name;
    int64_t score = 0;
};

struct UnlockedAchievement {
    std::string id;
    int64_t unlocked_ms = 0;
};

// The games service of dawnforge-server over HTTPS (libcurl): the server's certificate and
// host name are verified against the configured authorities, every call has a connect and
// a total time-out. Calls block: one client per thread, off the frame loop. Sign-up and
// sign-in keep the session for the calls after them.
class GamesServerClient {
  public:
    explicit GamesServerClient(GamesServerOptions options);
    ~GamesServerClient();
    GamesServerClient(const GamesServerClient&) = delete;
    GamesServerClient& operator=(const GamesServerClient&) = delete;

    GamesResult<GamesSession> SignUp(const std::string& name, const std::string& password);
    GamesResult<GamesSession> SignIn(const std::string& name, const std::string& password);
    // Forgets the session here only (the server keeps it until it expires).
    void SignOut() { session_ = {}; }
    // Ends the session on the server too (`everywhere`: every session of the account, on
    // every device); it is forgotten here whatever the answer. The sessions ended.
    GamesResult<int64_t> EndSession(bool everywhere = false);
    bool signed_in() const { return !session_.token.empty(); }
    const GamesSession& session() const { return session_; }
    void set_session(GamesSession s) { session_ = std::move(s); }

    GamesResult<CloudSlot> LoadSlot();
    GamesResult<CloudSave> SaveSlot(const std::string& data, int64_t play_time,
                                    bool overwrite = false);

    GamesResult<ScoreReport> SubmitScore(const std::string& board, int64_t score);
    GamesResult<std::vector<BoardEntry>> Top(const std::string& board, int limit);
    GamesResult<BoardEntry> OwnRank(const std::string& board);
    GamesResult<std::vector<BoardEntry>> Around(const std::string& board, int span);

    // True when this call unlocked it, false when it already was.
    GamesResult<bool> Unlock(const std::string& achievement);
    GamesResult<std::vector<UnlockedAchievement>> Achievements();

  private:
    struct Answer {
        long status = 0;
        std::string body;
        std::string error;  // transport failure, when status is 0
    };
    Answer Call(const char* method, const std::string& path, const std::string* body);
    GamesResult<GamesSession> OpenSession(const std::string& path, const std::string& name,
                                          const std::string& password);

    GamesServerOptions options_;
    GamesSession session_;
    void* easy_ = nullptr;  // one handle, so calls reuse the TLS connection
};

}  // namespace dawnforge
