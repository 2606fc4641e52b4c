#pragma once

// A bot that plays the whole game from a new record, headless: stages through the battle
// simulation, and between runs it spends through the screens' own controllers, in sessions
// of play with time away between them.

#include <cstdint>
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
    int sessions = 0;
    int runs = 0;
    double clock_hours = 0.0;
};

// Plays the plan into the store of plan.common.data_dir, which must hold no record yet.
// False with `error` set (one line) when it cannot start or a step of the game failed.
bool PlayProgress(const ProgressPlan& plan, ProgressReport& report, std::string& error);

// The longest stretch of play without a new best normal clear, up to the first clear of
// `up_to` (all of the log when it is never reached): its length in seconds, where it began
// and the best stage during it.
struct ClearGap {
    double seconds = 0.0;
    double from = 0.0;
    int stage = 0;
};
ClearGap LongestGapWithoutNewClear(const std::vector<ProgressSample>& samples, int up_to);

}  // namespace dawnforge
