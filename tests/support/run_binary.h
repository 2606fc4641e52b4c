#pragma once

#include <string>
#include <vector>

namespace dawnforge::test {

struct RunResult {
    int status = -1;  // exit status, or -1 when the process did not exit normally
    std::string out;
    std::string err;
};

// Runs the real dawnforge binary with the given arguments (no shell), feeding `input` on
// stdin and capturing both output streams. `env` entries are "NAME=VALUE" replacing or adding to
// ours.
RunResult RunDawnforge(const std::vector<std::string>& args, const std::string& input = {},
                       const std::vector<std::string>& env = {});

}  // namespace dawnforge::test
