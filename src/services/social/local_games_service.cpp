/*
 * Does the work of each call right away against local files and queues a closure with the finished
 * result, which Poll later runs. SignIn comes first: it loads the profile into id_ and name_, sets
 * signed_in_ and tries to open the database. Until then the slot, score and achievement calls
 * answer "not signed in". Slots go through folder_, while boards and achievements go through
 * Database, which opens the file on demand and registers the player. A failed database operation
 * drops db_, so the following call starts with a fresh connection. Nothing here locks, so the
 * calls and Poll have to share one thread.
 */
#include "services/social/local_games_service.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/log/log.h"

namespace dawnforge {

namespace {

// Counted in bytes, not characters. LoadOrCreateProfile cuts a longer name to this size, while
// SetPlayerName refuses it.
constexpr size_t kMaxNameBytes = 32;
constexpr const char* kDatabaseFile = "games.sqlite";

// Sixteen random hex digits give 64 bits, so ids made on different machines sharing one cloud
// folder are very unlikely to collide.
std::string NewPlayerId() {
    std::random_device rd;
    std::uniform_int_distribution<int> hex(0, 15);
    std::string id;
    for (int i = 0; i < 16; ++i) id += "0123456789abcdef"[hex(rd)];
    return id;
}

// Not marked for retry, since repeating the call changes nothing until the player signs in.
GamesAnswer SignedOut() {
    return GamesAnswer::Failed("not signed in", false);
}

// Reads the slot `meta` names into it (and its bytes, when asked): signed out, a failed read,
// or what the folder holds (a slot never written reads as not existing).
GamesAnswer ReadSlot(SavedGameFolder& folder, bool signed_in, SavedGameMeta& meta,
                     std::string* bytes) {
    if (!signed_in) return SignedOut();
    std::string error;
    auto read = folder.Read(meta.name, error);
    // Marked for retry because a folder that cannot be read now may be readable later; meta keeps
    // just its name in that case.
    if (!read) return GamesAnswer::Failed(error, true);
    meta.exists = read->exists;
    meta.modified_unix_ms = read->file.saved_unix_ms;
    meta.played_seconds = read->file.played_seconds;
    if (bytes != nullptr) *bytes = std::move(read->file.data);
    return {};
}

}  // namespace

LocalGamesService::LocalGamesService(LocalGamesOptions options)
    : options_(std::move(options)), folder_(options_.cloud_dir) {}

LocalGamesService::~LocalGamesService() = default;

// The password database is asked first, and USER is the fallback for a user id without an entry
// there.
std::string LocalGamesService::SystemUserName() {
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_name != nullptr) {
        return pw->pw_name;
    }
    const char* user = std::getenv("USER");
    return user != nullptr ? user : "";
}

int64_t LocalGamesService::Now() const {
    if (options_.now_ms) return options_.now_ms();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Settles id_ and name_, and writes the file only if one of them changed. The name comes from the
// first non-empty source: the override, the stored name, the default name, then "Player". With a
// stored "Ann" and an override "Bob", name_ becomes "Bob" and the profile is rewritten; the next
// sign-in with the same override writes nothing.
bool LocalGamesService::LoadOrCreateProfile(std::string& error) {
    auto text = ReadWholeFile(options_.profile_file, error);
    // No text and no error means there is no profile yet, which is a normal first run. A read
    // error stops here, so an unreadable profile is not replaced by a new id.
    if (!text && !error.empty()) return false;
    if (text) {
        // With exceptions turned off, malformed JSON yields a discarded value that fails is_object
        // and so takes the damaged branch.
        const auto doc = nlohmann::json::parse(*text, nullptr, false);
        if (doc.is_object() && doc.contains("id") && doc["id"].is_string() &&
            !doc["id"].get<std::string>().empty()) {
            id_ = doc["id"].get<std::string>();
            name_ = doc.value("name", std::string());
        } else {
            // A damaged profile is replaced, not fatal: the boards keep the old id's rows.
            LogWarn("games: profile " + options_.profile_file.string() + " is damaged; new one");
        }
    }
    bool changed = false;
    if (id_.empty()) {
        id_ = NewPlayerId();
        changed = true;
    }
    std::string wanted = !options_.name_override.empty() ? options_.name_override : name_;
    if (wanted.empty()) wanted = options_.default_name.empty() ? "Player" : options_.default_name;
    if (wanted.size() > kMaxNameBytes) wanted.resize(kMaxNameBytes);
    if (wanted != name_) {
        name_ = wanted;
        changed = true;
    }
    return !changed || WriteProfile(error);
}

bool LocalGamesService::WriteProfile(std::string& error) const {
    std::error_code ec;
    // A bare file name has no parent to create. The error code is not examined, because a folder
    // that could not be made shows up as a failed write below.
    if (options_.profile_file.has_parent_path()) {
        std::filesystem::create_directories(options_.profile_file.parent_path(), ec);
    }
    const nlohmann::json doc = {{"id", id_}, {"name", name_}};
    return WriteFileAtomically(options_.profile_file, doc.dump(2) + "\n", error);
}

// Needs id_ and name_ to be set, as a newly opened file is told the player before use. If that
// fails, the error text is copied out before the reset destroys the object holding it, and the
// caller gets nullptr.
GamesDatabase* LocalGamesService::Database(std::string& why) {
    if (db_) return db_.get();
    db_ = GamesDatabase::Open(options_.cloud_dir / kDatabaseFile, why);
    if (db_ && !db_->SetPlayer(id_, name_)) {
        why = db_->error();
        db_.reset();
    }
    return db_.get();
}

void LocalGamesService::SignIn(std::function<void(const GamesAnswer&)> done) {
    std::string error;
    GamesAnswer answer;
    if (LoadOrCreateProfile(error)) {
        signed_in_ = true;
        // The boards are a nicety: sign-in does not wait for them.
        std::string why;
        if (Database(why) == nullptr) LogWarn("games: leaderboards unavailable: " + why);
    } else {
        answer = GamesAnswer::Failed("profile: " + error, true);
    }
    // The closure owns copies of everything it needs, as the locals are gone by the time Poll runs
    // it. Without a callback nothing is queued, though the work has been done.
    if (done) Answer([done = std::move(done), answer] { done(answer); });
}

void LocalGamesService::SignOut() {
    // id_, name_ and the open database are kept, and answers already queued are still delivered.
    signed_in_ = false;
}

bool LocalGamesService::SetPlayerName(const std::string& name, std::string& error) {
    if (name.empty() || name.size() > kMaxNameBytes) {
        // The text spells out the value of kMaxNameBytes, so the two have to change together.
        error = "a name is 1 to 32 bytes";
        return false;
    }
    const std::string old = name_;
    name_ = name;
    // A rename before any sign-in must load the profile first, or the file would be written with
    // an empty id. Loading overwrites name_, which is why the new name is assigned again
    // afterwards.
    if (id_.empty() && !LoadOrCreateProfile(error)) return false;
    name_ = name;
    // Otherwise the next SignIn would put the configured name back over the one just chosen.
    options_.name_override.clear();
    if (!WriteProfile(error)) {
        name_ = old;
        return false;
    }
    std::string why;
    // Updates a database that was already open; one opened by this very call has received the name
    // in Database. The result is not checked, since the profile is stored by now and a later
    // reopening sends name_ again.
    if (GamesDatabase* db = Database(why); db != nullptr) db->SetPlayer(id_, name_);
    return true;
}

void LocalGamesService::OpenSavedGame(
    const std::string& slot, std::function<void(const GamesAnswer&, const SavedGameMeta&)> done) {
    SavedGameMeta meta{slot};
    const GamesAnswer answer = ReadSlot(folder_, signed_in_, meta, nullptr);
    if (done) Answer([done = std::move(done), answer, meta] { done(answer, meta); });
}

void LocalGamesService::WriteSavedGame(
    const std::string& slot, std::string bytes, double played_seconds, bool keep_more_played,
    std::function<void(const GamesAnswer&, const SavedGameMeta&)> done) {
    GamesAnswer answer;
    SavedGameMeta meta{slot};
    std::string error;
    if (!signed_in_) {
        answer = SignedOut();
    } else if (auto now = folder_.Read(slot, error); !now) {
        // The current copy is read even when it may be replaced freely, so an unreadable folder
        // fails the write before anything is stored.
        answer = GamesAnswer::Failed(error, true);
    } else if (keep_more_played && now->exists && now->file.played_seconds > played_seconds) {
        // A copy with 3600 s played is not replaced by one with 3500 s, and meta then describes
        // the copy that stayed. Equal play times are not a conflict, and the write goes ahead.
        answer = GamesAnswer{false, false, true, "the cloud copy has more play time"};
        meta.exists = true;
        meta.modified_unix_ms = now->file.saved_unix_ms;
        meta.played_seconds = now->file.played_seconds;
    } else {
        SavedGameFile file{std::move(bytes), played_seconds, Now()};
        if (folder_.Write(slot, file, error)) {
            meta.exists = true;
            meta.modified_unix_ms = file.saved_unix_ms;
            meta.played_seconds = played_seconds;
        } else {
            answer = GamesAnswer::Failed(error, true);
        }
    }
    if (done) Answer([done = std::move(done), answer, meta] { done(answer, meta); });
}

void LocalGamesService::ReadSavedGame(
    const std::string& slot,
    std::function<void(const GamesAnswer&, const SavedGameMeta&, const std::string&)> done) {
    SavedGameMeta meta{slot};
    std::string bytes;
    const GamesAnswer answer = ReadSlot(folder_, signed_in_, meta, &bytes);
    if (done) {
        Answer([done = std::move(done), answer, meta, bytes = std::move(bytes)] {
            done(answer, meta, bytes);
        });
    }
}

// Shared path of ReportScore and UnlockAchievement. The callback runs before this returns, so
// their lambdas may capture locals by reference.
GamesAnswer LocalGamesService::Write(const std::function<bool(GamesDatabase&)>& write) {
    std::string why;
    if (!signed_in_) return SignedOut();
    GamesDatabase* db = Database(why);
    if (db == nullptr) return GamesAnswer::Failed(why, true);
    if (!write(*db)) {
        // The error text belongs to the database object, so the answer is built before db_ is
        // reset.
        GamesAnswer failed = GamesAnswer::Failed(db->error(), true);
        db_.reset();  // opened afresh on the next call
        return failed;
    }
    return {};
}

void LocalGamesService::ReportScore(const std::string& board, int64_t score,
                                    std::function<void(const GamesAnswer&)> done) {
    const GamesAnswer answer =
        Write([&](GamesDatabase& db) { return db.ReportScore(board, id_, score, Now()); });
    if (done) Answer([done = std::move(done), answer] { done(answer); });
}

void LocalGamesService::UnlockAchievement(const std::string& id,
                                          std::function<void(const GamesAnswer&)> done) {
    const GamesAnswer answer = Write([&](GamesDatabase& db) { return db.Unlock(id_, id, Now()); });
    if (done) Answer([done = std::move(done), answer] { done(answer); });
}

void LocalGamesService::LoadLeaderboard(
    const std::string& board, int top, int around,
    std::function<void(const GamesAnswer&, const LeaderboardView&)> done) {
    GamesAnswer answer;
    LeaderboardView view;
    view.board = board;
    std::string why;
    auto entry = [this](const GamesDatabase::Score& s) {
        return LeaderboardEntry{s.rank, s.name, s.score, s.player_id == id_};
    };
    if (!signed_in_) {
        answer = SignedOut();
    } else if (GamesDatabase* db = Database(why); db == nullptr) {
        answer = GamesAnswer::Failed(why, true);
    } else {
        auto rows = db->Top(board, top);
        auto own = db->Entry(board, id_);
        auto near = db->Around(board, id_, around);
        // One failed query fails the whole view, so the caller does not get a partly filled board.
        if (!rows || !own || !near) {
            answer = GamesAnswer::Failed(db->error(), true);
            db_.reset();
        } else {
            for (const auto& s : *rows) view.top.push_back(entry(s));
            for (const auto& s : *near) view.around.push_back(entry(s));
            // A player without a score still gets an entry with their name and rank 0, so there is
            // something to show.
            view.own = own->rank > 0 ? entry(*own) : LeaderboardEntry{0, name_, 0, true};
        }
    }
    if (done) Answer([done = std::move(done), answer, view] { done(answer, view); });
}

void LocalGamesService::LoadAchievements(
    const std::vector<std::string>& ids,
    std::function<void(const GamesAnswer&, const std::vector<AchievementEntry>&)> done) {
    GamesAnswer answer;
    std::vector<AchievementEntry> out;
    std::string why;
    if (!signed_in_) {
        answer = SignedOut();
    } else if (GamesDatabase* db = Database(why); db == nullptr) {
        answer = GamesAnswer::Failed(why, true);
    } else if (auto unlocked = db->Unlocked(id_); !unlocked) {
        answer = GamesAnswer::Failed(db->error(), true);
        db_.reset();
    } else {
        // Walks the requested ids, not the unlocked ones, so the output keeps the caller's order
        // and length. An id with no unlock is listed as locked with time 0.
        for (const std::string& id : ids) {
            auto it = unlocked->find(id);
            out.push_back({id, it != unlocked->end(), it != unlocked->end() ? it->second : 0});
        }
    }
    if (done) Answer([done = std::move(done), answer, out] { done(answer, out); });
}

void LocalGamesService::Poll() {
    // An answer may make a new call, whose answer waits for the next Poll.
    auto now = std::move(answers_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before the
    // answers below can add to it.
    answers_.clear();
    for (auto& a : now) a();
}

}  // namespace dawnforge
