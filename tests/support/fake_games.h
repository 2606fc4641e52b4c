/*
 * Stands in for the online games service, with public fields that a test sets beforehand or
 * inspects afterwards. Requests queue a closure and Poll runs the queue, so a callback does not
 * fire inside the call that asked for it. Reported scores, unlocks, asked boards and the sign-in
 * count change at the call itself, while signing in and slot writes take effect only when their
 * closure runs, which matters to a test that looks before polling.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "services/social/games_service.h"

namespace dawnforge::test {

// A games service whose answers the test controls: it records reports, keeps one slot in
// memory, and answers at Poll, or never while `hold` is set (a service that hangs).
class FakeGames : public GamesService {
  public:
    bool signed_in = false;
    bool hold = false;
    // Only ReportScore and UnlockAchievement look at this; sign-in, saved games and loading still
    // succeed.
    bool offline = false;  // reports fail with `retry`
    std::string name = "Aria";
    std::vector<std::pair<std::string, long>> scores;
    std::vector<std::string> unlocked;
    std::vector<std::string> asked_boards;
    int sign_ins = 0;
    long rank = 0;  // the player's rank on any board
    std::string slot_bytes;
    bool slot_exists = false;
    double slot_played = 0.0;

    bool IsLogined() const override { return signed_in; }
    std::string Get_User_Name() const override { return signed_in ? name : ""; }
    void SignIn(std::function<void(const GamesAnswer&)> done) override {
        ++sign_ins;
        // signed_in turns true in Poll, so under `hold` the attempt is counted but does not
        // complete.
        Later([this, done] {
            signed_in = true;
            if (done) done({});
        });
    }
    // Takes effect at once, but a sign-in still in the queue sets the flag again at the next Poll.
    void SignOut() override { signed_in = false; }
    void OpenSavedGame(
        const std::string& slot,
        std::function<void(const GamesAnswer&, const SavedGameMeta&)> done) override {
        // Meta is built when the answer runs, so a write queued earlier in the same round already
        // shows in it.
        Later([this, slot, done] {
            if (done) done({}, Meta(slot));
        });
    }
    void WriteSavedGame(
        const std::string& slot, std::string bytes, double played, bool keep_more,
        std::function<void(const GamesAnswer&, const SavedGameMeta&)> done) override {
        Later([this, slot, bytes, played, keep_more, done] {
            // With keep_more, a stored slot wins only if it has strictly more play time: with 120
            // stored, a write of 90 is refused and changes nothing, while another write of 120
            // replaces it.
            if (keep_more && slot_exists && slot_played > played) {
                if (done) done({false, false, true, "more play time"}, Meta(slot));
                return;
            }
            // The slot name does not select the storage: a write under any name replaces the same
            // bytes.
            slot_bytes = bytes;
            slot_exists = true;
            slot_played = played;
            if (done) done({}, Meta(slot));
        });
    }
    void ReadSavedGame(
        const std::string& slot,
        std::function<void(const GamesAnswer&, const SavedGameMeta&, const std::string&)> done)
        override {
        Later([this, slot, done] {
            if (done) done({}, Meta(slot), slot_bytes);
        });
    }
    void ReportScore(const std::string& board, int64_t score,
                     std::function<void(const GamesAnswer&)> done) override {
        // An offline report leaves no entry here, though its callback still gets the failure.
        if (!offline) scores.push_back({board, static_cast<long>(score)});
        Answer(std::move(done));
    }
    void UnlockAchievement(const std::string& id,
                           std::function<void(const GamesAnswer&)> done) override {
        if (!offline) unlocked.push_back(id);
        Answer(std::move(done));
    }
    void LoadLeaderboard(
        const std::string& board, int, int,
        std::function<void(const GamesAnswer&, const LeaderboardView&)> done) override {
        asked_boards.push_back(board);
        Later([this, board, done] {
            LeaderboardView v;
            v.board = board;
            // The rank and name are read when the answer runs, so a test may change them until
            // Poll.
            v.own = {rank, name, 0, true};
            if (done) done({}, v);
        });
    }
    void LoadAchievements(
        const std::vector<std::string>& ids,
        std::function<void(const GamesAnswer&, const std::vector<AchievementEntry>&)> done)
        override {
        Later([this, ids, done] {
            std::vector<AchievementEntry> out;
            // One entry for each requested id, in the order asked; an id that was not unlocked
            // comes back with false.
            for (const auto& id : ids) {
                bool on = false;
                for (const auto& u : unlocked) on = on || u == id;
                out.push_back({id, on, 0});
            }
            if (done) done({}, out);
        });
    }
    void Poll() override {
        if (hold) return;
        // The queue is moved out first because a callback may make a new request, and pushing into
        // the vector being walked would invalidate the loop. Such a request waits for the next
        // Poll.
        auto now = std::move(answers_);
        answers_.clear();
        for (auto& a : now) a();
    }

  private:
    void Later(std::function<void()> fn) { answers_.push_back(std::move(fn)); }
    void Answer(std::function<void(const GamesAnswer&)> done) {
        // Success or failure is settled at the call, so switching `offline` before Poll does not
        // alter an answer already queued. Without a callback nothing is queued.
        const GamesAnswer a = offline ? GamesAnswer::Failed("offline", true) : GamesAnswer{};
        if (done) Later([a, done] { done(a); });
    }
    SavedGameMeta Meta(const std::string& slot) const {
        // The third value is the same for any existing slot, so it cannot tell two writes apart.
        return {slot, slot_exists, slot_exists ? 1'700'000'000'000 : 0, slot_played};
    }
    std::vector<std::function<void()>> answers_;
};

}  // namespace dawnforge::test
