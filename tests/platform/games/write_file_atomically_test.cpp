// A file replaced whole or not at all (exported saves, the local games profile), its write
// stopped at each step: a failed step says so and keeps the old file; a killed writer leaves
// the old file or the new one, never a part.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/games/saved_game_folder.h"
#include "support/syscall_faults.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

using test::SyscallFault;

TEST(WriteFileAtomically, EveryStepKeepsTheOldFileOrWritesTheNewWhole) {
    const std::string old_text = "old\n";
    const std::string text(100'000, 'n');
    for (const SyscallFault& fault : test::EveryWriteStep()) {
        SCOPED_TRACE(test::Describe(fault));
        test::TempDir dir;
        const auto file = dir.path() / "slot.sav";
        std::string error;
        ASSERT_TRUE(WriteFileAtomically(file, old_text, error)) << error;
        const auto outcome = test::RunWithFault(fault, [&] {
            std::string e;
            return WriteFileAtomically(file, text, e) ? 0 : e.empty() ? 2 : 1;
        });
        if (!outcome.problem.empty()) GTEST_SKIP() << outcome.problem;
        const auto now = ReadWholeFile(file, error);
        ASSERT_TRUE(now) << error;
        if (fault.kind == SyscallFault::Kind::kFail) {
            EXPECT_EQ(outcome.status, 1) << "a failed step is reported, with why";
            EXPECT_EQ(*now, old_text);
            size_t files = 0;
            for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) {
                ++files;
            }
            EXPECT_EQ(files, 1u) << "no temporary file left";
        } else {
            EXPECT_TRUE(outcome.killed);
            EXPECT_TRUE(*now == old_text || *now == text) << now->size() << " bytes";
        }
    }
}

}  // namespace
}  // namespace dawnforge
