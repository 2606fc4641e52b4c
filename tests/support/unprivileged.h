#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace dawnforge::test {

// The user a test drops to when run as root (nobody, nogroup).
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

// Why the user `uid`/`gid` cannot reach every one of `paths` (a folder above one of them it
// may not enter, as in a build under a private home folder), or "" when it can. A child
// that has become that user looks, the way the test's own child would. A test that drops
// to that user skips with this reason, since that permission is not what it tests.
std::string UnreachableAs(uid_t uid, gid_t gid, const std::vector<std::filesystem::path>& paths);

// The same for a named system user ("postgres"); a user that does not exist is a reason too.
std::string UnreachableAs(const char* user, const std::vector<std::filesystem::path>& paths);

}  // namespace dawnforge::test
