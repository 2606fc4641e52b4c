#pragma once

// A bot that plays the whole game from a new record, headless: stages through the battle
// simulation, and between runs it spends through the screens' own controllers, in sessions
// of play with time away between them.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/cli.h"

namespace dawnforge {

struct ProgressPlan {
    CommonOptions common;  // data_dir: where the record is played and left
    double hours = 10.0;   // hours of play (time away not counted)
    uint64_t seed = 1;
    std::string policy = "spender";
};

// The spending styles a plan may name.
const std::vector<std::string>& ProgressPolicies();

// One line of the log: the state after a run.
struct ProgressSample {
    double play_seconds = 0.0;  // time in the game since the new record, all sessions
    double clock_hours = 0.0;   // hours on the game's clock since the start, time away included
    int session = 0;
    std::string run;  // "normal 12 cleared", "boss 3 lost", "boss 2 swept"
    int normal = 0, hard = 0, hell = 0, boss = 0, adventure = 0;  // best clears
    int64_t power = 0;
    int64_t gold = 0, gems = 0, s_keys = 0, g_keys = 0, scrolls = 0, boss_coins = 0;
    int tickets = 0;
    std::string bought;  // what was bought or used since the previous line, ';' apart
};

struct ProgressReport {
    std::vector<ProgressSample> samples;
    // How many times each system was used, by its name in the log ("weapon_upgrade", ...).
    std::map<std::string, int> used;
    // Play time of the first use of each system.
    std::map<std::string, double> first_use;
    // The systems this game has that the bot never reached: a missing scene or controller.
    std::vector<std::string> missing;
    int normal_stages = 0;  // the last stage there is of normal, boss raids, adventures
    int boss_stages = 0;
    int adventure_stages = 0;
    int sessions = 0;
    int runs = 0;
    double clock_hours = 0.0;
};

// Plays the plan into the store of plan.common.data_dir, which must hold no record yet.
// False with `error` set (one line) when it cannot start or a step of the game failed.
bool PlayProgress(const ProgressPlan& plan, ProgressReport& report, std::string& error);

// The longest stretch of play without a new best, over the whole log: from the start (or
// the sample that set the last best) to the next sample that beats it, the last stretch
// running to the log's last sample.
struct BestGap {
    double seconds = 0.0;
    double from = 0.0;         // play seconds where it began
    ProgressSample at;         // the bests during it (the sample that set them)
    int64_t power_at_end = 0;  // power at the sample that ended it
};
// `better` says whether a sample beats the best so far.
BestGap LongestGapWithoutNewBest(
    const std::vector<ProgressSample>& samples,
    const std::function<bool(const ProgressSample& best, const ProgressSample& sample)>& better);
// A new best in any mode: normal, hard, hell, boss raid or adventure.
BestGap LongestGapWithoutNewBest(const std::vector<ProgressSample>& samples);

}  // namespace dawnforge
