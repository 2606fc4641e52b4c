#include <gtest/gtest.h>

#include "support/run_binary.h"

namespace dawnforge {
namespace {

using test::RunDawnforge;

TEST(Cli, VersionAndHelpSucceed) {
    auto version = RunDawnforge({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("dawnforge ", 0), 0u) << version.out;
    auto help = RunDawnforge({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: dawnforge"), std::string::npos);
}

TEST(Cli, BadUsageFailsWithOneLine) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"no-such-command"},
                                                                  {"--data-dir"}}) {
        auto r = RunDawnforge(args);
        EXPECT_EQ(r.status, 1) << args[0];
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

}  // namespace
}  // namespace dawnforge
