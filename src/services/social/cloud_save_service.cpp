/*
 * Connects the game to the games service: sign-in, one cloud save slot, leaderboards and
 * achievements. A save the player asked for, or a load, becomes a pending operation with a token
 * and a deadline; the answer or the timeout in Update ends it, and the outcome goes to the lobby.
 * Silent uploads have no pending operation and tell the lobby nothing. Reports that fail but may
 * be retried wait in a list mirrored in the preference store, and go out again from Update, after
 * sign-in or after a report succeeds.
 */
#include "services/social/cloud_save_service.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "persistence/encrypted_preferences.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/prefs/preference_store.h"
#include "services/clock/local_date_time.h"
#include "services/session/game_services.h"
#include "services/social/games_panels.h"
#include "services/social/social_manager.h"

namespace dawnforge {

void CloudSaveService::Awake() {
    RegisterInstance(this);
    // Brings back the reports an earlier run could not deliver; they wait for a sign-in.
    LoadReports();
}

GamesService& CloudSaveService::Service() const {
    // A service handed in takes precedence over the engine's own.
    if (Games != nullptr) return *Games;
    return engine().GetSystem<SocialServices>().Games();
}

void CloudSaveService::Update() {
    // Polled before the deadline is looked at, so an answer delivered by this call still counts in
    // the frame in which the time runs out.
    Service().Poll();
    const double now = engine().unscaledTime();
    if (pending_ && now >= pending_->deadline) {
        // Copied out and the pending operation cleared before the outcome is told, so a new
        // operation started by the receiver is not wiped afterwards.
        const bool save = pending_->save;
        pending_.reset();
        if (save) {
            SAVE_FAIL("no answer in time", CloudFailure::kTimedOut);
        } else {
            LOAD_FAIL("no answer in time", CloudFailure::kTimedOut);
        }
    }
    if (!pending_reports_.empty() && now >= next_retry_ && IsLogined()) {
        // Moved on before sending, so a flush that brings no answer is not repeated every frame.
        next_retry_ = now + Retry_Interval;
        FlushReports();
    }
}

bool CloudSaveService::IsLogined() const {
    return Service().IsLogined();
}

bool CloudSaveService::Available() const {
    return Service().Available();
}

std::string CloudSaveService::Get_User_Name() const {
    return IsLogined() ? Service().Get_User_Name() : std::string();
}

void CloudSaveService::Init() {
    // One sign-in at a time. The flag is dropped on success and failure alike, so a failed attempt
    // can be repeated.
    if (IsLogined() || signing_in_) return;
    signing_in_ = true;
    // The answer may come after this component is gone; the reference then yields null and the
    // callback does nothing.
    ComponentRef<CloudSaveService> self(object().ref(), this);
    Service().SignIn([self](const GamesAnswer& answer) {
        CloudSaveService* g = self.get();
        if (g == nullptr) return;
        g->signing_in_ = false;
        if (!answer.ok) {
            LogWarn("games: sign-in failed: " + answer.error);
            return;
        }
        // The slot is wanted by the first cloud operation: open it now, so the player's
        // first press already saves.
        g->OpenSlotIfSignedIn();
        g->FlushReports();
    });
}

void CloudSaveService::SignOut(bool everywhere) {
    if (everywhere) {
        Service().SignOutEverywhere();
    } else {
        Service().SignOut();
    }
    // The open slot and its time belong to the account that is leaving; the next one has to open
    // its own.
    selectedSavedGame.reset();
    Bool_Loaded_Time = false;
}

void CloudSaveService::OpenSavedGame_Auto() {
    // Several callers may ask for the slot while it is still opening; the later ones are ignored
    // until OpenSavedGameCallback drops the flag.
    if (opening_) return;
    opening_ = true;
    ComponentRef<CloudSaveService> self(object().ref(), this);
    Service().OpenSavedGame(String_Name, [self](const GamesAnswer& a, const SavedGameMeta& game) {
        if (CloudSaveService* g = self.get()) g->OpenSavedGameCallback(a, game);
    });
}

void CloudSaveService::OpenSavedGameCallback(const GamesAnswer& answer, const SavedGameMeta& game) {
    opening_ = false;
    if (!answer.ok) {
        LogDebug("Open saved game failed with error: " + answer.error);
        return;
    }
    LogDebug("Saved game opened successfully!");
    SeenSlot(game);
}

// Takes over the slot's newest details after an open, a read, a write or a refused silent upload,
// so the time shown follows the cloud copy.
void CloudSaveService::SeenSlot(const SavedGameMeta& game) {
    selectedSavedGame = game;
    // An empty slot has no time to show yet.
    if (game.exists && game.modified_unix_ms > 0) {
        Loaded_Time = LocalFromUnixMilliseconds(game.modified_unix_ms).ticks;
        Bool_Loaded_Time = true;
    }
}

void CloudSaveService::OpenSlotIfSignedIn() {
    if (IsLogined() && !selectedSavedGame) OpenSavedGame_Auto();
}

// Needs the sign-in as well: a slot remembered from before counts as closed once the service is
// signed out.
bool CloudSaveService::IsSlotOpen() const {
    return selectedSavedGame.has_value() && IsLogined();
}

// Starts the one operation that can be pending, replacing one still under way. The token tells
// their answers apart: if a save got 5 and a load then got 6, the save's answer no longer matches.
int CloudSaveService::Begin(bool save) {
    pending_ = Pending{save, ++next_token_, engine().unscaledTime() + Answer_Timeout};
    return pending_->token;
}

void CloudSaveService::Save_Cloud(const std::string& data, double played_seconds,
                                  bool explicit_save) {
    // A closed slot is only opened here: the data is not queued and the lobby hears nothing, so
    // the save takes another call once the slot is open.
    if (!IsSlotOpen()) {
        LogDebug("save - not opend");
        OpenSavedGame_Auto();
        return;
    }
    LogDebug("save - is opend");
    // A silent upload takes no token and leaves the pending operation alone, so it cannot time out
    // or push aside a load the player is waiting for.
    const int token = explicit_save ? Begin(true) : 0;
    ComponentRef<CloudSaveService> self(object().ref(), this);
    Service().WriteSavedGame(
        String_Name, data, played_seconds, !explicit_save,
        [self, explicit_save, token](const GamesAnswer& a, const SavedGameMeta& game) {
            if (CloudSaveService* g = self.get())
                g->OnSavedGameUpdated(a, game, explicit_save, token);
        });
}

void CloudSaveService::OnSavedGameUpdated(const GamesAnswer& answer, const SavedGameMeta& game,
                                          bool explicit_save, int token) {
    // Handled before the token check, because a silent upload has no pending operation to match.
    // Its failures are logged and not shown.
    if (!explicit_save) {
        if (answer.ok) {
            SeenSlot(game);
        } else if (answer.refused) {
            // Someone played longer on the copy in the cloud (another machine): a draw on
            // this one must not wipe that out unasked.
            Silent_Refused = true;
            SeenSlot(game);
            LogInfo("games: silent upload skipped: the cloud copy has more play time");
        } else {
            LogWarn("Save game data failed with error: " + answer.error);
        }
        return;
    }
    if (!Current(token)) return;  // timed out already; the player has been told
    pending_.reset();
    if (!answer.ok) {
        LogWarn("Save game data failed with error: " + answer.error);
        SAVE_FAIL(answer.error);
        return;
    }
    SeenSlot(game);
    // The cloud now holds this machine's copy, so the earlier refusal no longer applies.
    Silent_Refused = false;
    LogDebug("The data of saved game '" + game.name + "' was updated successfully.");
    SAVE_SUCCESS();
}

// As with saving, a closed slot is opened and nothing is read; loading takes another call.
void CloudSaveService::Load_Cloud() {
    if (!IsSlotOpen()) {
        OpenSavedGame_Auto();
        return;
    }
    const int token = Begin(false);
    ComponentRef<CloudSaveService> self(object().ref(), this);
    Service().ReadSavedGame(
        String_Name,
        [self, token](const GamesAnswer& a, const SavedGameMeta& game, const std::string& bytes) {
            if (CloudSaveService* g = self.get()) g->OnSavedGameRead(a, game, bytes, token);
        });
}

void CloudSaveService::OnSavedGameRead(const GamesAnswer& answer, const SavedGameMeta& game,
                                       const std::string& data, int token) {
    if (!Current(token)) return;
    pending_.reset();
    if (!answer.ok) {
        LOAD_FAIL(answer.error);
        return;
    }
    SeenSlot(game);
    // The text goes to the lobby as it was read; nothing here puts it into the player's record.
    LOAD_SUCCESS(DecodeUtf8Lossy(data));
}

CloudOutcomeSink* CloudSaveService::LobbySink() const {
    // Outcomes that arrive after the player has left the lobby change nothing on screen.
    if (engine().sceneName() != "3_Lobby") return nullptr;
    return Lobby;
}

void CloudSaveService::SAVE_SUCCESS() {
    if (CloudOutcomeSink* s = LobbySink()) s->saveend();
}
// Failed saves and failed loads end in the same lobby call, so the receiver learns the reason but
// not which of the two it was.
void CloudSaveService::SAVE_FAIL(const std::string& fail_string, CloudFailure why) {
    LogDebug("cloud save failed: " + fail_string);
    if (CloudOutcomeSink* s = LobbySink()) s->loadend_error(why);
}
void CloudSaveService::LOAD_SUCCESS(const std::string& data_string) {
    if (CloudOutcomeSink* s = LobbySink()) s->loadend(data_string);
}
void CloudSaveService::LOAD_FAIL(const std::string& fail_string, CloudFailure why) {
    LogDebug("cloud load failed: " + fail_string);
    if (CloudOutcomeSink* s = LobbySink()) s->loadend_error(why);
}

std::string CloudSaveService::Get_String_Saved_Time() const {
    // Stays empty until a slot with a saved time has been seen, and again after signing out.
    if (!Bool_Loaded_Time) return {};
    return "[" + FormatDisplayTime(Loaded_Time) + "]";
}

void CloudSaveService::ShowLeaderboardUI(const std::vector<BoardInfo>& boards, int first) {
    // Signed out, the press starts a sign-in and the panel does not follow by itself; the player
    // has to press again.
    if (!IsLogined()) {
        Init();
        return;
    }
    OpenLeaderboardPanel(engine(), *this, boards, first);
}

void CloudSaveService::ShowAchievementUI(const std::vector<AchievementInfo>& achievements) {
    if (!IsLogined()) {
        Init();
        return;
    }
    OpenAchievementPanel(engine(), *this, achievements);
}

void CloudSaveService::ShowSelectedLeaderboardUI(const std::vector<BoardInfo>& boards,
                                                 const std::string& name) {
    if (!IsLogined()) return;
    for (size_t i = 0; i < boards.size(); ++i) {
        // The name is compared with the board's id, and the matching position becomes the panel's
        // first board. An unknown id opens nothing.
        if (boards[i].id == name) {
            OpenLeaderboardPanel(engine(), *this, boards, static_cast<int>(i));
            return;
        }
    }
}

void CloudSaveService::ReportScore(const std::string& name, int64_t score) {
    // Signed out, a report is dropped: the next clear reports again.
    if (!IsLogined() || name.empty()) {
        // Passed on without a callback, so no answer can put it on the waiting list.
        if (!IsLogined()) Service().ReportScore(name, score, nullptr);
        return;
    }
    Send({true, name, score});
}

void CloudSaveService::UnlockAchievement(const std::string& name) {
    if (!IsLogined() || name.empty()) {
        if (!IsLogined()) Service().UnlockAchievement(name, nullptr);
        return;
    }
    Send({false, name, 0});
}

// Sends one report and settles its fate when the answer comes: delivered or finally refused, it
// leaves the waiting list; worth a retry, it joins the list or stays there. The callback works on
// its own copy of the report.
void CloudSaveService::Send(Report r) {
    ComponentRef<CloudSaveService> self(object().ref(), this);
    auto done = [self, r](const GamesAnswer& a) {
        CloudSaveService* g = self.get();
        if (g == nullptr) return;
        // Looked up again by key, because the list may have grown or shrunk since sending, which
        // would make a saved position invalid. Key 0 marks a report that was never on the list and
        // matches nothing.
        auto kept = std::find_if(g->pending_reports_.begin(), g->pending_reports_.end(),
                                 [&](const Report& p) { return r.key != 0 && p.key == r.key; });
        if (a.ok || !a.retry) {
            if (!a.ok) LogWarn("games: report refused: " + a.error);
            if (kept != g->pending_reports_.end()) {
                g->pending_reports_.erase(kept);
                g->StoreReports();
            }
            // The service is back: whatever waited goes now.
            if (a.ok) g->FlushReports();
            return;
        }
        if (kept != g->pending_reports_.end()) {
            // Free for the next flush. The stored list already contains this report, so it is not
            // written again.
            kept->in_flight = false;
        } else {
            Report keep = r;
            // The first failure gives the report its key, by which later answers find it in the
            // list.
            keep.key = ++g->next_report_key_;
            keep.in_flight = false;
            g->pending_reports_.push_back(keep);
            g->StoreReports();
        }
        // The wait counts from the latest failure, so a service that keeps failing is asked again
        // only after a full interval.
        g->next_retry_ = g->engine().unscaledTime() + g->Retry_Interval;
    };
    if (r.score) {
        Service().ReportScore(r.id, r.value, done);
    } else {
        Service().UnlockAchievement(r.id, done);
    }
}

void CloudSaveService::FlushReports() {
    if (!IsLogined()) return;
    for (Report& r : pending_reports_) {
        // A flush can begin while an earlier one still awaits answers; the mark, set before
        // sending, keeps a report from going out twice.
        if (r.in_flight) continue;
        r.in_flight = true;
        Send(r);
    }
}

// Writes the whole list each time, or removes the key when nothing waits. Keys and in-flight marks
// are left out because they mean something only within one run.
void CloudSaveService::StoreReports() {
    PreferenceStore* store = engine().GetSystem<GameServices>().store;
    if (store == nullptr) return;
    if (pending_reports_.empty()) {
        store->DeleteKey(kPendingKey);
        return;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const Report& r : pending_reports_) {
        list.push_back(
            {{"kind", r.score ? "score" : "achievement"}, {"id", r.id}, {"value", r.value}});
    }
    store->SetString(kPendingKey, list.dump());
}

void CloudSaveService::LoadReports() {
    PreferenceStore* store = engine().GetSystem<GameServices>().store;
    if (store == nullptr) return;
    // Parsing runs with exceptions off: a missing or damaged text gives a value that is not an
    // array, and the list simply stays as it is.
    const auto list = nlohmann::json::parse(store->GetString(kPendingKey), nullptr, false);
    if (!list.is_array()) return;
    for (const auto& item : list) {
        // An entry without a text id is skipped and the rest still load. A missing kind is taken
        // as an achievement, a missing value as 0.
        if (!item.is_object() || !item.contains("id") || !item["id"].is_string()) continue;
        pending_reports_.push_back({item.value("kind", "") == "score",
                                    item["id"].get<std::string>(), item.value("value", int64_t{0}),
                                    ++next_report_key_, false});
    }
}

// Calls on_rank only when a rank was received; signed out, without a board or on an error the
// caller hears nothing. The callback is not tied to this component's life, so whatever on_rank
// captures must still be valid when the answer comes.
void CloudSaveService::Get_Score_Player(const std::string& board,
                                        std::function<void(long)> on_rank) {
    if (!IsLogined() || board.empty()) return;
    Service().LoadLeaderboard(
        board, 0, 0,
        [on_rank = std::move(on_rank)](const GamesAnswer& a, const LeaderboardView& v) {
            if (a.ok && on_rank) on_rank(static_cast<long>(v.own.rank));
        });
}

}  // namespace dawnforge
