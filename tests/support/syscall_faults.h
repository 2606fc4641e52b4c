#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dawnforge::test {

// Runs code in a forked child whose chosen system calls fail or kill it, the file layer's
// faults for code that writes files itself: a full or failing disk at one step, or the
// power cut just before that step.
struct SyscallFault {
    enum class Kind { kFail, kKill };
    // "open", "write", "fsync", "close" or "rename" (each with its newer variants).
    std::string call;
    Kind kind = Kind::kFail;
    int error = 0;  // the errno a failing call returns
};

struct ChildOutcome {
    bool killed = false;  // stopped at the fault (a kill fault)
    int status = -1;      // the exit status `body` returned, when not killed
    std::string problem;  // set when the child could not run the fault (then skip)
};

// Forks; the child arms `fault` and exits with what `body` returns (0 to 255). Every call
// of that kind the child makes after arming meets the fault, so `body` should make only
// the calls under test.
ChildOutcome RunWithFault(const SyscallFault& fault, const std::function<int()>& body);

// Every step of a file write as a fault: each call failing with a plausible error, then
// each call killing the writer.
std::vector<SyscallFault> EveryWriteStep();

std::string Describe(const SyscallFault& fault);

}  // namespace dawnforge::test
