#include "platform/process/worker_pool.h"

#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace dawnforge {

namespace {

bool WriteAll(int fd, const void* data, size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        // A worker that died must not kill this process with SIGPIPE.
        const ssize_t n = send(fd, p, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// False at the end of the stream or on an error.
bool ReadAll(int fd, void* data, size_t size) {
    auto* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = read(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// One frame: the length, then the bytes.
bool SendFrame(int fd, std::string_view text) {
    const uint64_t size = text.size();
    return WriteAll(fd, &size, sizeof size) && WriteAll(fd, text.data(), text.size());
}

bool ReceiveFrame(int fd, std::string& text) {
    uint64_t size = 0;
    if (!ReadAll(fd, &size, sizeof size)) return false;
    // Frames come only from this program's own processes; a length past any real one is
    // a broken stream.
    if (size > (uint64_t{1} << 32)) return false;
    text.resize(size);
    return ReadAll(fd, text.data(), text.size());
}

[[noreturn]] void Serve(int fd, const WorkerPool::Work& work) {
    std::string job;
    while (ReceiveFrame(fd, job)) {
        std::string answer;
        try {
            answer = work(job);
        } catch (...) {
            _exit(3);
        }
        if (!SendFrame(fd, answer)) break;
    }
    // No destructors, no atexit handlers, no flushing of buffers copied from the parent:
    // what this process holds belongs to the parent.
    _exit(0);
}

std::string Describe(int status) {
    if (WIFSIGNALED(status)) {
        return std::string("killed by signal ") + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    }
    if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
    return "stopped";
}

}  // namespace

WorkerPool::WorkerPool(int max_workers, Work work)
    : work_(std::move(work)), max_workers_(std::max(max_workers, 0)) {
    workers_.reserve(static_cast<size_t>(max_workers_));
}

WorkerPool::~WorkerPool() {
    StopAll();
}

bool WorkerPool::Start(Worker& w) {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
        start_error_ = std::string("cannot make a worker's channel: ") + std::strerror(errno);
        return false;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        start_error_ = std::string("cannot start a worker process: ") + std::strerror(errno);
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        // A worker outlives no parent, even one killed outright.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(0);
        close(fds[0]);
        // The other workers' ends: held here they would keep those workers from seeing
        // the pool close.
        for (const Worker& other : workers_) close(other.to);
        Serve(fds[1], work_);
    }
    close(fds[1]);
    w.pid = pid;
    w.to = w.from = fds[0];
    return true;
}

uint64_t WorkerPool::Submit(std::string job) {
    const uint64_t ticket = next_ticket_++;
    queued_.emplace_back(ticket, std::move(job));
    Feed();
    return ticket;
}

void WorkerPool::Feed() {
    while (!queued_.empty()) {
        Worker* idle = nullptr;
        for (Worker& w : workers_) {
            if (!w.busy && w.pid >= 0) {
                idle = &w;
                break;
            }
        }
        if (idle == nullptr && static_cast<int>(workers_.size()) < max_workers_) {
            Worker w;
            if (Start(w)) {
                workers_.push_back(w);
                idle = &workers_.back();
            } else {
                max_workers_ = static_cast<int>(workers_.size());  // the system says no more
            }
        }
        if (idle == nullptr) return;
        auto [ticket, job] = std::move(queued_.front());
        queued_.pop_front();
        idle->busy = true;
        idle->ticket = ticket;
        // A worker that cannot take the job has stopped: Next reports it.
        SendFrame(idle->to, job);
    }
}

bool WorkerPool::Next(Answer& out, std::string& error) {
    std::vector<pollfd> polls;
    std::vector<Worker*> polled;
    for (Worker& w : workers_) {
        if (!w.busy) continue;
        polls.push_back({w.from, POLLIN, 0});
        polled.push_back(&w);
    }
    if (polls.empty()) {
        if (!queued_.empty())
            error = start_error_.empty() ? "no worker to run the jobs" : start_error_;
        return false;
    }
    for (;;) {
        const int n = poll(polls.data(), polls.size(), -1);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::string("waiting for the workers failed: ") + std::strerror(errno);
            return false;
        }
        break;
    }
    for (size_t i = 0; i < polls.size(); ++i) {
        if (polls[i].revents == 0) continue;
        Worker& w = *polled[i];
        w.busy = false;
        if (!ReceiveFrame(w.from, out.text)) {
            close(w.to);
            int status = 0;
            waitpid(w.pid, &status, 0);
            w.pid = -1;
            w.to = w.from = -1;
            error = "a worker process " + Describe(status) + " before it answered";
            return false;
        }
        out.ticket = w.ticket;
        Feed();
        return true;
    }
    error = "no worker answered";
    return false;
}

void WorkerPool::StopAll() {
    for (Worker& w : workers_) {
        if (w.pid < 0) continue;
        // An idle worker ends when its stream closes; a busy one would finish its job
        // first, which nobody waits for any more.
        if (w.busy) kill(w.pid, SIGKILL);
        close(w.to);
    }
    for (Worker& w : workers_) {
        if (w.pid < 0) continue;
        int status = 0;
        while (waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
        }
        w.pid = -1;
    }
    workers_.clear();
    queued_.clear();
}

int WorkerPool::AvailableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

}  // namespace dawnforge
