/*
 * Runs the program at DAWNFORGE_BIN as a child, feeds it the input and collects its exit status,
 * output and error text. Three pipes replace the child's standard streams, and one poll loop
 * serves the parent's ends as each becomes ready. The call returns once both output pipes have
 * ended and the child has exited.
 */
#include "support/run_binary.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace dawnforge::test {

RunResult RunDawnforge(const std::vector<std::string>& args, const std::string& input,
                       const std::vector<std::string>& env) {
    int in_pipe[2], out_pipe[2], err_pipe[2];
    // Close-on-exec keeps the parent's pipe ends out of the child, which would otherwise hold its
    // own stdin open and never see its end. The copies made by dup2 below do not carry the flag.
    if (pipe2(in_pipe, O_CLOEXEC) || pipe2(out_pipe, O_CLOEXEC) || pipe2(err_pipe, O_CLOEXEC)) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, in_pipe[0], 0);
    posix_spawn_file_actions_adddup2(&fa, out_pipe[1], 1);
    posix_spawn_file_actions_adddup2(&fa, err_pipe[1], 2);

    std::vector<std::string> argv_s{DAWNFORGE_BIN};
    argv_s.insert(argv_s.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argv_s) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The given entries replace ours of the same name (the first of a name is the one seen).
    std::vector<std::string> env_s(env.begin(), env.end());
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // The name keeps its equals sign, so a given "HOME=/x" replaces HOME but "HOMEPAGE=x" does
        // not.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const auto& given : env) replaced = replaced || given.rfind(name, 0) == 0;
        if (!replaced) env_s.push_back(entry);
    }
    std::vector<char*> envp;
    for (auto& e : env_s) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid;
    int rc = posix_spawn(&pid, DAWNFORGE_BIN, &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    // The parent must drop the child's ends: while it held a write end, reading the output would
    // never reach its end.
    close(in_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[1]);
    // posix_spawn returns its error code, so the message is made from rc and not from errno.
    if (rc != 0) throw std::runtime_error(std::string("spawn failed: ") + strerror(rc));

    RunResult result;
    size_t written = 0;
    if (input.empty()) {
        // Closing at once gives the child an empty stdin. The -1 makes poll skip the entry and
        // lets the loop end without it.
        close(in_pipe[1]);
        in_pipe[1] = -1;
    }
    pollfd fds[3] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}, {in_pipe[1], POLLOUT, 0}};
    int open_reads = 2;
    while (open_reads > 0 || fds[2].fd >= 0) {
        if (poll(fds, 3, -1) < 0 && errno != EINTR) break;
        for (int i = 0; i < 2; ++i) {
            // A hang-up can arrive with data still in the pipe, so reading goes on until read
            // returns no more bytes.
            if (fds[i].fd >= 0 && (fds[i].revents & (POLLIN | POLLHUP))) {
                char buf[4096];
                ssize_t n = read(fds[i].fd, buf, sizeof buf);
                if (n > 0) {
                    (i == 0 ? result.out : result.err).append(buf, static_cast<size_t>(n));
                } else {
                    close(fds[i].fd);
                    fds[i].fd = -1;
                    --open_reads;
                }
            }
        }
        if (fds[2].fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            ssize_t n = write(fds[2].fd, input.data() + written, input.size() - written);
            // A write may take only part of the input, so the next one continues from this count.
            if (n > 0) written += static_cast<size_t>(n);
            if (n <= 0 || written == input.size()) {
                // Closing the pipe is how the child learns that its input has ended.
                close(fds[2].fd);
                fds[2].fd = -1;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, which cannot be mistaken for an exit code, as those run
    // from 0 to 255.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace dawnforge::test
