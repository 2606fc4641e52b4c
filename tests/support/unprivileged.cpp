/*
 * Finds out whether another user can enter the folders above given paths by having a forked child
 * become that user and try. The child sends the first obstacle as text through a pipe and exits;
 * the parent collects the text and reaps the child. The overload taking a name only looks up the
 * ids and passes them on.
 */
#include "support/unprivileged.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace dawnforge::test {

std::string UnreachableAs(uid_t uid, gid_t gid, const std::vector<std::filesystem::path>& paths) {
    int fds[2];
    if (pipe(fds) != 0) return std::string("pipe: ") + std::strerror(errno);
    const pid_t pid = fork();
    if (pid < 0) return std::string("fork: ") + std::strerror(errno);
    if (pid == 0) {
        close(fds[0]);
        auto say = [&](const std::string& why) {
            (void)!write(fds[1], why.data(), why.size());
            _exit(1);
        };
        // Groups go first and the user id last, since giving up root would take away the right to
        // change the others.
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) {
            say(std::string("cannot become user ") + std::to_string(uid) + ": " +
                std::strerror(errno));
        }
        for (const auto& path : paths) {
            // Every folder from the root down must let the user through.
            std::filesystem::path walked;
            // For /a/b/f this tests /, /a and /a/b, but not f itself.
            for (const auto& part : path.parent_path()) {
                walked /= part;
                if (access(walked.c_str(), X_OK) != 0) {
                    say(path.string() + " lies below " + walked.string() + ", which user " +
                        std::to_string(uid) + " cannot enter (" + std::strerror(errno) +
                        "); point TMPDIR, or the build, at a folder every user can enter");
                }
            }
        }
        _exit(0);
    }
    // Until the parent drops its own write end, read would never report end of file.
    close(fds[1]);
    std::string why;
    std::array<char, 512> buf{};
    for (ssize_t n; (n = read(fds[0], buf.data(), buf.size())) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        why.append(buf.data(), static_cast<size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child that died without a message must still count as a reason, not as success.
    if (why.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        why = "the look as user " + std::to_string(uid) + " ended with status " +
              std::to_string(status);
    }
    return why;
}

std::string UnreachableAs(const char* user, const std::vector<std::filesystem::path>& paths) {
    const passwd* pw = getpwnam(user);
    if (pw == nullptr) return std::string("there is no user ") + user;
    return UnreachableAs(pw->pw_uid, pw->pw_gid, paths);
}

}  // namespace dawnforge::test
