#include "platform/process/worker_pool.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace dawnforge {

namespace {

// What a worker sends: its process id once, then an answer or an error per job. A worker
// that could not even be started is named by the one that tried, on the channel the new
// worker would have had.
enum Kind : char { kHello = 'H', kAnswer = 'A', kError = 'E', kNotStarted = 'S' };

bool WriteAll(int fd, const void* data, size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        // A reader that is gone must not kill the writer with SIGPIPE.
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

bool SendTagged(int fd, Kind kind, std::string_view text) {
    std::string frame(1, kind);
    frame += text;
    return SendFrame(fd, frame);
}

void CloseAll(std::vector<int>& fds) {
    for (int& fd : fds) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

// The channel a crashing worker reports on.
volatile sig_atomic_t g_report_fd = -1;

// Says which signal ends the worker, then lets it end so. Only async-signal-safe calls.
void OnFatalSignal(int signal_number) {
    char frame[160];
    const char prefix[] = "Ea worker process was killed by signal ";
    size_t n = sizeof(uint64_t);
    std::memcpy(frame + n, prefix, sizeof prefix - 1);
    n += sizeof prefix - 1;
    char digits[8];
    int d = 0;
    for (int v = signal_number; v > 0 && d < 8; v /= 10)
        digits[d++] = static_cast<char>('0' + v % 10);
    while (d > 0) frame[n++] = digits[--d];
    if (const char* name = sigdescr_np(signal_number)) {
        frame[n++] = ' ';
        frame[n++] = '(';
        for (const char* c = name; *c && n < sizeof frame - 2; ++c) frame[n++] = *c;
        frame[n++] = ')';
    }
    const uint64_t size = n - sizeof(uint64_t);
    std::memcpy(frame, &size, sizeof size);
    if (g_report_fd >= 0) send(g_report_fd, frame, n, MSG_NOSIGNAL);
    // SA_RESETHAND has put the default action back.
    raise(signal_number);
}

void ReportFatalSignals(int fd) {
    g_report_fd = fd;
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(s, &action, nullptr);
}

// Worker k of a tree: each worker forks the next two (2k + 1 and 2k + 2) before its own
// setup, so the owner of the pool pays for one fork and the last worker starts a few forks
// after the first however many there are. `mine` holds the worker ends of every channel,
// `theirs` the owner's ends; both are this process's copies.
[[noreturn]] void RunWorker(size_t k, std::vector<int> mine, std::vector<int> theirs,
                            const WorkerPool::Setup& setup) {
    CloseAll(theirs);
    const int fd = mine[k];
    SendTagged(fd, kHello, std::to_string(getpid()));
    for (size_t child : {2 * k + 1, 2 * k + 2}) {
        if (child >= mine.size()) break;
        const pid_t pid = fork();
        if (pid == 0) RunWorker(child, std::move(mine), std::move(theirs), setup);
        if (pid < 0) {
            // Neither it nor the workers it would have started will come.
            const std::string why =
                std::string("cannot start a worker process: ") + std::strerror(errno);
            std::vector<size_t> missing = {child};
            for (size_t i = 0; i < missing.size(); ++i) {
                const size_t m = missing[i];
                SendTagged(mine[m], kNotStarted, why);
                for (size_t c : {2 * m + 1, 2 * m + 2}) {
                    if (c < mine.size()) missing.push_back(c);
                }
            }
        }
    }
    // Nothing of the owner's stays open here but the standard error: a lock held through
    // an inherited descriptor would outlive an owner killed outright, and a reader of the
    // owner's output would wait for the workers too.
    if (const int null = open("/dev/null", O_RDWR); null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        if (null > STDERR_FILENO) close(null);
    }
    close_range(STDERR_FILENO + 1, static_cast<unsigned>(fd) - 1, 0);
    close_range(static_cast<unsigned>(fd) + 1, ~0U, 0);
    WorkerPool::Work work;
    try {
        work = setup();
    } catch (const std::exception& e) {
        SendTagged(fd, kError, std::string("a worker could not be set up: ") + e.what());
        _exit(4);
    } catch (...) {
        SendTagged(fd, kError, "a worker could not be set up");
        _exit(4);
    }
    ReportFatalSignals(fd);
    std::string job;
    while (ReceiveFrame(fd, job)) {
        std::string answer(1, kAnswer);
        try {
            answer += work(job);
        } catch (const std::exception& e) {
            answer = std::string(1, kError) + "a job failed in a worker: " + e.what();
        }
        if (!SendFrame(fd, answer)) break;
    }
    // The owner closed the channel, or is gone. No destructors, no atexit handlers, no
    // flushing of buffers copied from the owner: what this process holds belongs to it.
    _exit(0);
}

}  // namespace

WorkerPool::WorkerPool(int workers, Setup setup) : setup_(std::move(setup)) {
    std::vector<int> mine, theirs;
    for (int i = 0; i < workers; ++i) {
        int fds[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
            start_error_ = std::string("cannot make a worker's channel: ") + std::strerror(errno);
            break;
        }
        theirs.push_back(fds[0]);
        mine.push_back(fds[1]);
    }
    if (mine.empty()) return;
    const pid_t owner = getpid();
    first_ = fork();
    if (first_ == 0) {
        // The first worker ends with the owner, even one killed outright; each later one is
        // left without work once the owner's ends close, and ends after its job.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != owner) _exit(0);  // the owner ended before the signal was set
        RunWorker(0, std::move(mine), std::move(theirs), setup_);
    }
    CloseAll(mine);
    if (first_ < 0) {
        start_error_ = std::string("cannot start a worker process: ") + std::strerror(errno);
        CloseAll(theirs);
        return;
    }
    for (int fd : theirs) workers_.push_back(Worker{fd});
}

WorkerPool::~WorkerPool() {
    for (Worker& w : workers_) {
        if (w.fd < 0) continue;
        // An idle worker ends when its channel closes; a busy one would finish its job
        // first, which nobody waits for any more. Its hello came before anything else.
        if (w.busy && (w.pid > 0 || ReadHello(w))) kill(w.pid, SIGKILL);
        close(w.fd);
        w.fd = -1;
    }
    // The first worker is this process's child; the others are each their forerunner's,
    // and the system takes them over as those end. One still ending is not waited for (its
    // teardown took a millisecond of a command's end): this process's own exit lets the
    // system reap it.
    if (first_ > 0) waitpid(first_, nullptr, WNOHANG);
}

// A worker never started sends no hello, only the notice of it.
bool WorkerPool::ReadHello(Worker& w) {
    std::string frame;
    if (!ReceiveFrame(w.fd, frame) || frame.empty() || frame[0] != kHello) return false;
    w.pid = static_cast<pid_t>(std::atol(frame.c_str() + 1));
    return w.pid > 0;
}

int WorkerPool::workers() const {
    return static_cast<int>(
        std::count_if(workers_.begin(), workers_.end(), [](const Worker& w) { return w.fd >= 0; }));
}

uint64_t WorkerPool::Submit(std::string job) {
    const uint64_t ticket = next_ticket_++;
    queued_.emplace_back(ticket, std::move(job));
    Feed();
    return ticket;
}

void WorkerPool::Feed() {
    for (Worker& w : workers_) {
        if (queued_.empty()) return;
        if (w.busy || w.fd < 0) continue;
        auto [ticket, job] = std::move(queued_.front());
        queued_.pop_front();
        w.busy = true;
        w.ticket = ticket;
        w.job = job;
        // A worker that cannot take the job has stopped: Next reports it.
        SendFrame(w.fd, job);
    }
}

void WorkerPool::Drop(Worker& w) {
    close(w.fd);
    w.fd = -1;
    w.busy = false;
}

bool WorkerPool::Next(Answer& out, std::string& error) {
    for (;;) {
        std::vector<pollfd> polls;
        std::vector<Worker*> polled;
        for (Worker& w : workers_) {
            if (!w.busy) continue;
            polls.push_back({w.fd, POLLIN, 0});
            polled.push_back(&w);
        }
        if (polls.empty()) {
            if (!queued_.empty()) {
                error = start_error_.empty() ? "no worker process is left to play" : start_error_;
            }
            return false;
        }
        if (poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR) continue;
            error = std::string("waiting for the workers failed: ") + std::strerror(errno);
            return false;
        }
        for (size_t i = 0; i < polls.size(); ++i) {
            if (polls[i].revents == 0) continue;
            Worker& w = *polled[i];
            std::string frame;
            const bool got = ReceiveFrame(w.fd, frame);
            if (got && !frame.empty() && frame[0] == kHello) {
                w.pid = static_cast<pid_t>(std::atol(frame.c_str() + 1));
                break;  // the answer follows; poll again
            }
            if (!got || frame.empty()) {
                Drop(w);
                error = "a worker process";
                if (w.pid > 0) error += " (" + std::to_string(w.pid) + ")";
                error += " stopped before it answered";
                return false;
            }
            if (frame[0] == kNotStarted) {
                // Fewer workers than asked: its job goes to another one.
                start_error_ = frame.substr(1);
                queued_.emplace_front(w.ticket, std::move(w.job));
                Drop(w);
                Feed();
                break;
            }
            if (frame[0] == kError) {
                Drop(w);
                error = frame.substr(1);
                return false;
            }
            w.busy = false;
            out.ticket = w.ticket;
            out.text = frame.substr(1);
            Feed();
            return true;
        }
    }
}

int WorkerPool::AvailableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

}  // namespace dawnforge
