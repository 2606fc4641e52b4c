#pragma once

#include <sys/types.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dawnforge {

// Runs one function on many jobs at once in worker processes, each a fork of this one made
// when a job first finds no idle worker: a worker sees what this process had then (loaded
// content, say) and shares nothing after, so work that keeps state in globals can run side by side
// without locks. Jobs and answers are byte strings; answers come back in the order they finish.
//
// Only for a process with no other threads (a fork copies the calling thread alone), and a
// worker must not touch what this process holds open (a database, a lock): it gets only
// the job and sends back only the answer.
class WorkerPool {
  public:
    using Work = std::function<std::string(std::string_view job)>;

    // Up to `max_workers` processes, started as jobs come (fewer when the system refuses
    // more), so the first job runs while the next worker is still being made.
    WorkerPool(int max_workers, Work work);
    // Stops the workers, also one still busy, and waits for them.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Workers started so far.
    int workers() const { return static_cast<int>(workers_.size()); }

    // Queues a job; its answer comes back from Next under the returned ticket.
    uint64_t Submit(std::string job);

    struct Answer {
        uint64_t ticket = 0;
        std::string text;
    };
    // Waits for the next answer. False when nothing is outstanding, when no worker could
    // be started, or when a worker stopped without answering (a crash): then `error` says
    // which and how.
    bool Next(Answer& out, std::string& error);

    // Processors this process may run on.
    static int AvailableProcessors();

  private:
    struct Worker {
        pid_t pid = -1;
        int to = -1;    // jobs, written here
        int from = -1;  // answers, read here
        bool busy = false;
        uint64_t ticket = 0;
    };
    bool Start(Worker& w);
    void Feed();
    void StopAll();

    Work work_;
    int max_workers_;
    std::string start_error_;
    std::vector<Worker> workers_;
    std::deque<std::pair<uint64_t, std::string>> queued_;
    uint64_t next_ticket_ = 1;
};

}  // namespace dawnforge
