#include "platform/device/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/http/http_client.h"
#include "platform/log/log.h"

extern char** environ;

namespace dawnforge {

bool DesktopUrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        LogWarn("refused to open an address that is not http or https: " + url.substr(0, 200));
        return false;
    }
    // The opener runs detached: a child starts it and exits at once, so the game neither
    // waits for the browser nor leaves a zombie behind.
    pid_t child = fork();
    if (child < 0) {
        LogWarn(std::string("cannot start the address opener: ") + std::strerror(errno));
        return false;
    }
    if (child == 0) {
        setsid();
        std::string prog = program_;
        std::string arg = url;
        char* argv[] = {prog.data(), arg.data(), nullptr};
        pid_t grandchild;
        int rc = posix_spawnp(&grandchild, prog.c_str(), nullptr, nullptr, argv, environ);
        _exit(rc == 0 ? 0 : 127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        LogWarn("cannot start " + program_ + " to open an address");
        return false;
    }
    return true;
}

}  // namespace dawnforge
