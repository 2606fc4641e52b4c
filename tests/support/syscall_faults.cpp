/*
 * Turns a named fault into a seccomp filter and runs a test body under it in a forked child.
 * RunWithFault looks up the call's numbers, forks, and lets the child arm the filter before it
 * runs the body. The filter cannot be removed once installed, so it lives and dies with the child
 * and the parent stays unfiltered. The parent then reads the result from the child's wait status
 * alone.
 */
#include "support/syscall_faults.h"

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <map>

namespace dawnforge::test {

namespace {

// An empty result means an unknown name or another architecture, and RunWithFault reports it as a
// problem before forking.
std::vector<int> Numbers(const std::string& call) {
#if defined(__x86_64__)
    static const std::map<std::string, std::vector<int>> kCalls = {
        {"open", {SYS_open, SYS_openat, SYS_creat}},
        {"write", {SYS_write, SYS_pwrite64, SYS_writev}},
        {"fsync", {SYS_fsync, SYS_fdatasync}},
        {"close", {SYS_close}},
        {"rename", {SYS_rename, SYS_renameat, SYS_renameat2}},
    };
    const auto it = kCalls.find(call);
    return it == kCalls.end() ? std::vector<int>{} : it->second;
#else
    (void)call;
    return {};  // the numbers are this architecture's only; elsewhere the tests skip
#endif
}

// A filter that gives `action` to each of `numbers` and lets every other call through.
bool Arm(const std::vector<int>& numbers, unsigned action) {
    std::vector<sock_filter> code;
    // Call numbers differ between architectures, so the filter checks the architecture first. A
    // match skips the next instruction; anything else falls into it and is allowed.
    code.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)));
    code.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0));
    code.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    code.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    for (size_t i = 0; i < numbers.size(); ++i) {
        // Matched: jump over the remaining tests and the allow, to the action.
        const auto left = static_cast<unsigned char>(numbers.size() - i);
        // With three numbers, the first test jumps 3 instructions on a match: two tests and the
        // allow. The last jumps 1. A miss jumps 0, to the next test.
        code.push_back(
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(numbers[i]), left, 0));
    }
    code.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    code.push_back(BPF_STMT(BPF_RET | BPF_K, action));
    sock_fprog prog{static_cast<unsigned short>(code.size()), code.data()};
    // The kernel wants no-new-privileges set before a process without CAP_SYS_ADMIN may install a
    // filter.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &prog) == 0;
}

}  // namespace

ChildOutcome RunWithFault(const SyscallFault& fault, const std::function<int()>& body) {
    ChildOutcome out;
    const std::vector<int> numbers = Numbers(fault.call);
    if (numbers.empty()) {
        out.problem = "no call numbers for " + fault.call + " on this architecture";
        return out;
    }
    // The errno travels in the low 16 bits of the filter's return value, which SECCOMP_RET_DATA
    // masks.
    const unsigned action =
        fault.kind == SyscallFault::Kind::kKill
            ? SECCOMP_RET_KILL_PROCESS
            : SECCOMP_RET_ERRNO | (static_cast<unsigned>(fault.error) & SECCOMP_RET_DATA);
    const pid_t pid = fork();
    if (pid < 0) {
        out.problem = std::string("fork: ") + std::strerror(errno);
        return out;
    }
    if (pid == 0) {
        // Status 254 is reserved for a filter that could not be armed, so a body must not return
        // it. _exit skips the exit handlers and stdio buffers inherited from the parent.
        if (!Arm(numbers, action)) _exit(254);
        _exit(body() & 0xff);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A seccomp kill shows up as death by SIGSYS, which tells it apart from a crash in the body.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS) {
        out.killed = true;
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 254) {
        out.problem = "this system refuses a seccomp filter";
    } else if (WIFEXITED(status)) {
        out.status = WEXITSTATUS(status);
    } else {
        out.problem = "the child ended with status " + std::to_string(status);
    }
    return out;
}

std::vector<SyscallFault> EveryWriteStep() {
    using K = SyscallFault::Kind;
    return {
        {"open", K::kFail, EACCES}, {"write", K::kFail, ENOSPC}, {"fsync", K::kFail, EIO},
        {"close", K::kFail, EIO},   {"rename", K::kFail, EXDEV}, {"open", K::kKill, 0},
        {"write", K::kKill, 0},     {"fsync", K::kKill, 0},      {"close", K::kKill, 0},
        {"rename", K::kKill, 0},
    };
}

std::string Describe(const SyscallFault& fault) {
    if (fault.kind == SyscallFault::Kind::kKill) return "killed at " + fault.call;
    return fault.call + " fails with " + std::strerror(fault.error);
}

}  // namespace dawnforge::test
