#pragma once

namespace dawnforge {

// The lobby event's switches, read by the stat formulas. Both start off; the lobby's event
// banner turns them on from the remote setting "EVENT1".
struct Event_Main {
    bool ON_Event_Drop2x = false;
    bool ON_Event_Gold2x = false;
};

}  // namespace dawnforge
