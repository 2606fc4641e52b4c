/*
 * Stands in for a games service that is switched off: a call given a callback queues one failed
 * answer, and Poll later runs the queue. No answer runs inside the call that asked for it, so
 * callers see the same timing as with a working service. Sign-ins, scores and achievements are
 * also counted.
 */
#include "services/social/games_service.h"

#include <utility>

namespace dawnforge {

namespace {

// Retry is false because the same call would fail again for as long as the service is off.
GamesAnswer Off() {
    return GamesAnswer::Failed("the games service is off", false);
}

}  // namespace

void SignedOutGamesService::SignIn(std::function<void(const GamesAnswer&)> done) {
    ++sign_in_attempts;
    if (done) answers_.push_back([done = std::move(done)] { done(Off()); });
}

void SignedOutGamesService::OpenSavedGame(
    const std::string& slot, std::function<void(const GamesAnswer&, const SavedGameMeta&)> done) {
    // Only the name is filled in, so the slot reads as not existing, with no play time.
    if (done) answers_.push_back([done = std::move(done), slot] { done(Off(), {slot}); });
}

void SignedOutGamesService::WriteSavedGame(
    const std::string& slot, std::string, double, bool,
    std::function<void(const GamesAnswer&, const SavedGameMeta&)> done) {
    if (done) answers_.push_back([done = std::move(done), slot] { done(Off(), {slot}); });
}

void SignedOutGamesService::ReadSavedGame(
    const std::string& slot,
    std::function<void(const GamesAnswer&, const SavedGameMeta&, const std::string&)> done) {
    if (done) answers_.push_back([done = std::move(done), slot] { done(Off(), {slot}, ""); });
}

void SignedOutGamesService::ReportScore(const std::string&, int64_t,
                                        std::function<void(const GamesAnswer&)> done) {
    // Counted before the callback is checked: GPC_SaveLoad::ReportScore passes nullptr while
    // signed out, and that score must count too.
    ++dropped_scores;
    if (done) answers_.push_back([done = std::move(done)] { done(Off()); });
}

void SignedOutGamesService::UnlockAchievement(const std::string&,
                                              std::function<void(const GamesAnswer&)> done) {
    ++dropped_achievements;
    if (done) answers_.push_back([done = std::move(done)] { done(Off()); });
}

void SignedOutGamesService::LoadLeaderboard(
    const std::string& board, int, int,
    std::function<void(const GamesAnswer&, const LeaderboardView&)> done) {
    if (done)
        answers_.push_back([done = std::move(done), board] {
            LeaderboardView v;
            v.board = board;
            done(Off(), v);
        });
}

void SignedOutGamesService::LoadAchievements(
    const std::vector<std::string>&,
    std::function<void(const GamesAnswer&, const std::vector<AchievementEntry>&)> done) {
    if (done) answers_.push_back([done = std::move(done)] { done(Off(), {}); });
}

void SignedOutGamesService::Poll() {
    // The queue is moved out first, because a callback may make a new call, which would grow the
    // vector being looped over. Such a call is answered at the next Poll.
    auto now = std::move(answers_);
    answers_.clear();
    for (auto& a : now) a();
}

}  // namespace dawnforge
