// The window's place written while the game is killed at each step of the write: the next
// start finds the place before or the place after, never a file cut short (which would put
// the window back at its default).
#include <gtest/gtest.h>

#include "app/desktop/window_place.h"
#include "support/syscall_faults.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

using test::SyscallFault;

TEST(WindowPlaceWrite, AWriteStoppedAtAnyStepKeepsAUsablePlace) {
    const WindowPlace before{10, 20, 600, 1000, false};
    const WindowPlace after{-5, 40, 540, 960, true};
    for (const SyscallFault& fault : test::EveryWriteStep()) {
        SCOPED_TRACE(test::Describe(fault));
        test::TempDir dir;
        const auto file = dir.path() / "window.conf";
        ASSERT_TRUE(SaveWindowPlace(file, before));
        const auto outcome =
            test::RunWithFault(fault, [&] { return SaveWindowPlace(file, after) ? 0 : 1; });
        if (!outcome.problem.empty()) GTEST_SKIP() << outcome.problem;
        if (fault.kind == SyscallFault::Kind::kFail) {
            EXPECT_EQ(outcome.status, 1);
        }
        const auto place = LoadWindowPlace(file);
        ASSERT_TRUE(place) << "the file was left cut short";
        EXPECT_TRUE(place->x == before.x || place->x == after.x) << place->x;
        EXPECT_EQ(place->width, place->x == before.x ? before.width : after.width);
    }
}

}  // namespace
}  // namespace dawnforge
