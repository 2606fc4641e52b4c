#pragma once

namespace dawnforge {

// The lobby event's switches, read by the stat formulas. Both start off; the lobby's event
// banner turns them on from the remote setting "EVENT1".
struct EventSwitches {
    bool double_drops = false;
    bool double_gold = false;
};

}  // namespace dawnforge
