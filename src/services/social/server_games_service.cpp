/*
 * Carries out calls on one worker thread and hands the results back to the thread that calls Poll.
 * Submit wraps a call as a Task and queues it; Loop runs tasks one at a time in order and moves
 * them to answered_; Poll applies any session change and then runs the callback. The client and
 * password belong to the worker, while signed_in_, name_, epoch_ and the stored session are
 * touched on the calling thread. The mutex guards the two queues, running_ and stopping_. Signing
 * out raises epoch_, which keeps older tasks from changing the sign-in state.
 */
#include "services/social/server_games_service.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "persistence/encrypted_preferences.h"
#include "platform/prefs/preference_store.h"

namespace dawnforge {

namespace {

// The session as kept between runs, with the server it belongs to: a token is never shown
// to another server than the one that issued it.
struct StoredSession {
    // Compared with the configured server in KeptSession before the token is used.
    std::string url;
    GamesSession session;
};

// The key names must match those FromJsonText looks up, or a kept session no longer loads.
std::string ToJsonText(const StoredSession& k) {
    return nlohmann::json{{"url", k.url},
                          {"name", k.session.name},
                          {"token", k.session.token},
                          {"expires_ms", k.session.expires_ms}}
        .dump();
}

// Missing or wrongly typed fields become empty or 0 instead of throwing. Only the url and token
// are required; an expiry of 0 is read by KeptSession as no known end.
bool FromJsonText(std::string_view text, StoredSession& into) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return false;
    const auto str = [&](const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    into.url = str("url");
    into.session.name = str("name");
    into.session.token = str("token");
    auto exp = j.find("expires_ms");
    into.session.expires_ms =
        exp != j.end() && exp->is_number_integer() ? exp->get<int64_t>() : int64_t{0};
    return !into.url.empty() && !into.session.token.empty();
}

// Names are one account whatever their case, as the server sees them.
bool SameName(std::string_view a, std::string_view b) {
    // Comparing sizes first keeps std::equal from reading past the end of b. The casts are needed
    // because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Status 0 stands for a call that got no HTTP reply; 5xx means the server answered but was
// failing.
bool Unreachable(const GamesError& e) {
    return !e.bad_request && (e.status == 0 || e.status >= 500);
}

// Whether asking again later may work: the server was not reached, was failing or busy, or
// the session lapsed (the next sign-in renews it). Everything else is the server's "no".
bool Retryable(const GamesError& e) {
    if (e.bad_request) return false;
    const long s = e.status;
    // So 503, 429 and 401 may be retried, while 403 or 404 may not. An error that carries a 2xx
    // status is also worth another try.
    return Unreachable(e) || s == 401 || s == 408 || s == 429 || (s >= 200 && s <= 299);
}

GamesAnswer Failure(const GamesError& e) {
    return GamesAnswer::Failed(e.message, Retryable(e));
}

int64_t ToMs(double seconds) {
    // Written as a negation so that NaN gives 0 as well. The cap below of 1e12 seconds is 1e15 ms,
    // which fits in an int64_t; 12.3456 s becomes 12346.
    if (!(seconds > 0.0)) return 0;
    return static_cast<int64_t>(std::llround(std::min(seconds, 1e12) * 1000.0));
}

// The inverse of ToMs: 90500 ms is reported as 90.5 s.
SavedGameMeta Meta(const std::string& slot, bool exists, int64_t modified_ms, int64_t play_ms) {
    return SavedGameMeta{slot, exists, modified_ms, static_cast<double>(play_ms) / 1000.0};
}

}  // namespace

// The worker's side: the client and what it needs to sign in again on its own.
struct ServerGamesService::Worker {
    explicit Worker(const ServerGamesOptions& o) : client(o.server), password(o.password) {}

    GamesServerClient client;
    std::string password;
    // Set by a call that changed the session; moved onto its task.
    std::optional<GamesSession> renewed;
    // Set when the session is given up, and cleared again by SignIn if a new one replaces it
    // within the same task.
    bool lost = false;

    // Runs a call that needs the session. A session the server no longer knows is renewed
    // once with the password, when there is one, and the call made again.
    template <class F>
    auto Signed(F&& call) -> decltype(call()) {
        // Answered without contacting the server. As a 401 it counts as retryable, so a report
        // made while signed out may be sent again later.
        if (!client.signed_in()) return GamesError{401, "not signed in"};
        auto r = call();
        // Only a 401 leads to a renewal; other errors go straight back to the caller.
        if (r.ok() || r.error().status != 401) return r;
        if (!password.empty()) {
            const GamesSession old = client.session();
            auto s = client.SignIn(old.name, password);
            if (s.ok()) {
                renewed = s.value();
                // Its result is returned as it is, even if it is another 401, so a call is made at
                // most twice. The callable therefore has to be repeatable and must not move its
                // data away.
                return call();
            }
            if (Unreachable(s.error())) {
                // Gone between the two calls: the session may still be good later.
                client.set_session(old);
                return s.error();
            }
        }
        // No password, or the server refused it: the session is dropped, and the caller receives
        // the original 401.
        client.SignOut();
        lost = true;
        return r;
    }
};

ServerGamesService::ServerGamesService(ServerGamesOptions options) : options_(std::move(options)) {
    // Set before the Worker is built from these options, so the client's copy carries the pointer.
    // The thread starts last because Loop uses worker_ at once.
    options_.server.cancel = &cancel_;
    worker_ = std::make_unique<Worker>(options_);
    thread_ = std::thread([this] { Loop(); });
}

ServerGamesService::~ServerGamesService() {
    {
        std::lock_guard lock(mutex_);
        // Changed under the mutex so that the worker cannot miss it between testing its wait
        // condition and going to sleep.
        stopping_ = true;
    }
    cancel_ = true;
    wake_.notify_all();
    // Waits for the task in progress, if there is one. After this no other thread is left, so the
    // queues can be cleared without the lock; their callbacks are destroyed without being run.
    if (thread_.joinable()) thread_.join();
    // The calls never answered end here, on the thread that made them.
    queue_.clear();
    answered_.clear();
    worker_.reset();
}

void ServerGamesService::Loop() {
    for (;;) {
        Task task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Tested before the queue is looked at, so tasks still waiting at shutdown are dropped
            // instead of run.
            if (stopping_) return;
            task = std::move(queue_.front());
            queue_.pop_front();
            // Counted under the same lock as the pop, so Outstanding does not lose sight of the
            // task while it runs.
            ++running_;
        }
        // Runs without the lock, so Submit and Poll are not held up by a slow request.
        task.run(*worker_);
        // Takes the outcome and clears it in one step, so the next task starts without this one's
        // session change.
        task.session = std::exchange(worker_->renewed, std::nullopt);
        task.session_lost = std::exchange(worker_->lost, false);
        std::lock_guard lock(mutex_);
        --running_;
        answered_.push_back(std::move(task));
    }
}

template <class R>
void ServerGamesService::Submit(std::function<R(Worker&)> work,
                                std::function<void(const R&)> deliver) {
    // The worker fills the result; the answer, which holds the caller's callback, runs and
    // is destroyed on the main thread only.
    auto result = std::make_shared<R>();
    Task task;
    // The worker writes the result before the task is pushed to answered_ under the mutex, and the
    // answer reads it after Poll has taken the task out under the same mutex. That ordering makes
    // the shared result need no lock of its own.
    task.run = [work = std::move(work), result](Worker& w) { *result = work(w); };
    task.answer = [deliver = std::move(deliver), result] {
        if (deliver) deliver(*result);
    };
    // Records which sign-in period the call belongs to; Apply compares it with the current one.
    task.epoch = epoch_;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void ServerGamesService::Poll() {
    // An answer may make a new call, whose answer waits for a later Poll.
    std::vector<Task> now;
    {
        std::lock_guard lock(mutex_);
        // Only the swap is done under the lock. Answers run with it released, because one that
        // makes a new call locks it again in Submit.
        now.swap(answered_);
    }
    for (Task& t : now) {
        // Comes before the answer so that the callback already sees the new sign-in state and
        // name.
        Apply(t);
        t.answer();
    }
}

void ServerGamesService::Apply(Task& task) {
    // A sign-in that finishes after the player signed out does not sign them back in.
    if (task.epoch != epoch_) return;
    if (task.session) {
        signed_in_ = true;
        name_ = task.session->name;
        // Covers renewals as well as sign-ins: any call that had to renew its session in Signed
        // replaces the stored token here.
        KeepSession(*task.session);
    } else if (task.session_lost) {
        signed_in_ = false;
        name_.clear();
        ForgetSession();
    }
}

size_t ServerGamesService::Outstanding() const {
    std::lock_guard lock(mutex_);
    // Tasks move between these three places under the same mutex, so none is counted twice or
    // missed. Once Poll has taken a batch, it no longer counts, even if its callbacks are still to
    // run.
    return queue_.size() + running_ + answered_.size();
}

int64_t ServerGamesService::Now() const {
    if (options_.now_ms) return options_.now_ms();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Returns the stored session only if it belongs to this server, matches the configured name when
// there is one, and has not run out. A session that expires at 5000 is refused when Now() is 5000;
// an expiry of 0 skips that test.
std::optional<GamesSession> ServerGamesService::KeptSession() const {
    if (options_.store == nullptr) return std::nullopt;
    EncryptedPreferences prefs(*options_.store);
    prefs.Init(options_.passphrase);
    auto kept = prefs.GetClass<StoredSession>(kSessionKey);
    if (!kept || kept->url != options_.server.url) return std::nullopt;
    if (!options_.name.empty() && !SameName(kept->session.name, options_.name)) return std::nullopt;
    if (kept->session.expires_ms > 0 && kept->session.expires_ms <= Now()) return std::nullopt;
    return kept->session;
}

void ServerGamesService::KeepSession(const GamesSession& session) {
    if (options_.store == nullptr) return;
    EncryptedPreferences prefs(*options_.store);
    prefs.Init(options_.passphrase);
    prefs.SetClass(kSessionKey, StoredSession{options_.server.url, session});
}

void ServerGamesService::ForgetSession() {
    if (options_.store == nullptr) return;
    EncryptedPreferences prefs(*options_.store);
    prefs.DeleteKey(kSessionKey);
}

void ServerGamesService::SignIn(std::function<void(const GamesAnswer&)> done) {
    // Read here, on the calling thread, and copied into the task, so the worker does not touch the
    // store.
    std::optional<GamesSession> kept = KeptSession();
    Submit<GamesAnswer>(
        [kept, name = options_.name](Worker& w) -> GamesAnswer {
            if (kept) {
                w.client.set_session(*kept);
                // Used as a probe: a signed-in request whose outcome shows whether the server
                // still accepts the token. The list itself is not used.
                auto check = w.client.Achievements();
                // Offline with a session the server gave: play signed in; the calls answer
                // `retry` until it is back, so the reports made meanwhile are kept.
                if (check.ok() || Unreachable(check.error())) {
                    // Reporting the kept session as renewed is what makes Apply set signed_in_ and
                    // the name.
                    w.renewed = *kept;
                    return {};
                }
                w.client.SignOut();
                // Stays set if the password sign-in below fails, so that Apply also deletes the
                // refused session from the store.
                w.lost = true;
            }
            if (w.password.empty()) {
                return GamesAnswer::Failed("signing in needs games_server_password", false);
            }
            if (name.empty()) return GamesAnswer::Failed("signing in needs a player_name", false);
            auto s = w.client.SignIn(name, w.password);
            if (!s.ok() && s.error().status == 401) {
                // No such account yet: this is the first sign-in of that name. A taken name
                // means the password was wrong, and the sign-in's answer says so.
                auto up = w.client.SignUp(name, w.password);
                if (up.ok()) {
                    s = std::move(up);
                } else if (up.error().status != 409) {
                    return Failure(up.error());
                }
            }
            if (!s.ok()) {
                GamesAnswer a = Failure(s.error());
                // Retryable accepts a 401 because a later sign-in may cure it, but this was the
                // sign-in, and the same password would be refused again.
                if (s.error().status == 401) a.retry = false;
                return a;
            }
            w.lost = false;
            w.renewed = s.value();
            return {};
        },
        std::function<void(const GamesAnswer&)>(std::move(done)));
}

void ServerGamesService::SignOut() {
    EndSession(false);
}

void ServerGamesService::SignOutEverywhere() {
    EndSession(true);
}

void ServerGamesService::EndSession(bool everywhere) {
    // A session kept from an earlier run that this run never used is ended as well.
    std::optional<GamesSession> kept = KeptSession();
    // Raised before Submit, so tasks already queued or running belong to the old epoch while the
    // sign-out task belongs to the new one. KeptSession has to run before ForgetSession, which
    // deletes what it reads.
    ++epoch_;
    signed_in_ = false;
    name_.clear();
    ForgetSession();
    Submit<int>(
        [kept, everywhere](Worker& w) {
            // The client's own session takes precedence; the stored one is used only when the
            // client has none. Calls queued earlier have run by now, still with their session.
            if (!w.client.signed_in() && kept) w.client.set_session(*kept);
            w.client.EndSession(everywhere);  // forgotten here whatever the server says
            // This task carries the current epoch, so a session left here would make Apply sign
            // the player in again.
            w.renewed.reset();
            return 0;
        },
        nullptr);
}

void ServerGamesService::OpenSavedGame(
    const std::string& slot, std::function<void(const GamesAnswer&, const SavedGameMeta&)> done) {
    using R = std::pair<GamesAnswer, SavedGameMeta>;
    Submit<R>(
        [slot](Worker& w) -> R {
            auto r = w.Signed([&] { return w.client.LoadSlot(); });
            if (!r.ok()) return {Failure(r.error()), SavedGameMeta{slot}};
            const CloudSlot& c = r.value();
            return {{}, Meta(slot, c.exists, c.modified_ms, c.play_time)};
        },
        std::function<void(const R&)>([done = std::move(done)](const R& r) {
            if (done) done(r.first, r.second);
        }));
}

void ServerGamesService::WriteSavedGame(
    const std::string& slot, std::string bytes, double played_seconds, bool keep_more_played,
    std::function<void(const GamesAnswer&, const SavedGameMeta&)> done) {
    using R = std::pair<GamesAnswer, SavedGameMeta>;
    // Milliseconds, so two copies a moment apart still compare the right way round.
    const int64_t play_ms = ToMs(played_seconds);
    Submit<R>(
        [slot, bytes = std::move(bytes), play_ms, keep_more_played](Worker& w) -> R {
            // The last argument is the opposite of keep_more_played: true lets the server replace
            // a copy whatever its play time. The bytes are passed without a move, as Signed may
            // make the call twice.
            auto r = w.Signed([&] { return w.client.SaveSlot(bytes, play_ms, !keep_more_played); });
            if (!r.ok()) return {Failure(r.error()), SavedGameMeta{slot}};
            const CloudSave& c = r.value();
            const SavedGameMeta meta = Meta(slot, true, c.modified_ms, c.play_time);
            // The call succeeded but the server kept its own copy, so this is a refusal and not an
            // error to retry; meta carries the time and play time from the server's reply.
            if (!c.saved) {
                return {GamesAnswer{false, false, true, "the cloud copy has more play time"}, meta};
            }
            return {{}, meta};
        },
        std::function<void(const R&)>([done = std::move(done)](const R& r) {
            if (done) done(r.first, r.second);
        }));
}

namespace {
// Carries the three values of a read from the worker to the callback as one result.
struct SlotRead {
    GamesAnswer answer;
    SavedGameMeta meta;
    std::string bytes;
};
}  // namespace

void ServerGamesService::ReadSavedGame(
    const std::string& slot,
    std::function<void(const GamesAnswer&, const SavedGameMeta&, const std::string&)> done) {
    Submit<SlotRead>(
        [slot](Worker& w) -> SlotRead {
            auto r = w.Signed([&] { return w.client.LoadSlot(); });
            if (!r.ok()) return {Failure(r.error()), SavedGameMeta{slot}, {}};
            CloudSlot& c = r.value();
            // The bytes can be moved here because r is local to this task and is not used again.
            return {{}, Meta(slot, c.exists, c.modified_ms, c.play_time), std::move(c.data)};
        },
        std::function<void(const SlotRead&)>([done = std::move(done)](const SlotRead& r) {
            if (done) done(r.answer, r.meta, r.bytes);
        }));
}

void ServerGamesService::ReportScore(const std::string& board, int64_t score,
                                     std::function<void(const GamesAnswer&)> done) {
    Submit<GamesAnswer>(
        [board, score](Worker& w) -> GamesAnswer {
            auto r = w.Signed([&] { return w.client.SubmitScore(board, score); });
            return r.ok() ? GamesAnswer{} : Failure(r.error());
        },
        std::function<void(const GamesAnswer&)>(std::move(done)));
}

void ServerGamesService::UnlockAchievement(const std::string& id,
                                           std::function<void(const GamesAnswer&)> done) {
    Submit<GamesAnswer>(
        [id](Worker& w) -> GamesAnswer {
            auto r = w.Signed([&] { return w.client.Unlock(id); });
            return r.ok() ? GamesAnswer{} : Failure(r.error());
        },
        std::function<void(const GamesAnswer&)>(std::move(done)));
}

void ServerGamesService::LoadLeaderboard(
    const std::string& board, int top, int around,
    std::function<void(const GamesAnswer&, const LeaderboardView&)> done) {
    using R = std::pair<GamesAnswer, LeaderboardView>;
    Submit<R>(
        [board, top, around](Worker& w) -> R {
            LeaderboardView view;
            view.board = board;
            // Asked first because both the player's name and whether to request the neighbours
            // depend on it.
            auto own = w.Signed([&] { return w.client.OwnRank(board); });
            if (!own.ok()) return {Failure(own.error()), view};
            // Read after the first signed call, so the client is known to hold a session; entry
            // uses it to mark the player's own rows.
            const std::string me = w.client.session().name;
            auto entry = [&](const BoardEntry& e) {
                return LeaderboardEntry{e.rank, e.name, e.score, SameName(e.name, me)};
            };
            view.own = LeaderboardEntry{own.value().rank, me, own.value().score, true};
            // Turns any rank below 1 into the plain "no score" entry, with score 0 as well.
            if (view.own.rank <= 0) view.own = LeaderboardEntry{0, me, 0, true};
            if (top > 0) {
                auto rows = w.Signed([&] { return w.client.Top(board, top); });
                if (!rows.ok()) return {Failure(rows.error()), view};
                for (const auto& e : rows.value()) view.top.push_back(entry(e));
            }
            // Without a rank there are no neighbours to ask for, so the request is skipped and the
            // list stays empty.
            if (around > 0 && view.own.rank > 0) {
                auto near = w.Signed([&] { return w.client.Around(board, around); });
                if (!near.ok()) return {Failure(near.error()), view};
                for (const auto& e : near.value()) view.around.push_back(entry(e));
            }
            return {{}, view};
        },
        std::function<void(const R&)>([done = std::move(done)](const R& r) {
            if (done) done(r.first, r.second);
        }));
}

void ServerGamesService::LoadAchievements(
    const std::vector<std::string>& ids,
    std::function<void(const GamesAnswer&, const std::vector<AchievementEntry>&)> done) {
    using R = std::pair<GamesAnswer, std::vector<AchievementEntry>>;
    Submit<R>(
        [ids](Worker& w) -> R {
            auto r = w.Signed([&] { return w.client.Achievements(); });
            if (!r.ok()) return {Failure(r.error()), {}};
            // The server's list is indexed once so that each requested id is a single lookup. The
            // result follows the order of ids, and an id the server did not list comes out locked
            // with time 0.
            std::unordered_map<std::string, int64_t> unlocked;
            for (const auto& a : r.value()) unlocked.emplace(a.id, a.unlocked_ms);
            std::vector<AchievementEntry> out;
            for (const std::string& id : ids) {
                auto it = unlocked.find(id);
                out.push_back({id, it != unlocked.end(), it != unlocked.end() ? it->second : 0});
            }
            return {{}, out};
        },
        std::function<void(const R&)>([done = std::move(done)](const R& r) {
            if (done) done(r.first, r.second);
        }));
}

}  // namespace dawnforge
