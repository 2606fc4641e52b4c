#pragma once

#include <sys/types.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dawnforge {

// Runs one function on many jobs at once in worker processes, forks of this one made when
// the pool starts (each forks the next ones, so starting many costs this process one fork).
// Each worker first runs the setup, which builds there what its jobs need
// (loads content, say) while this process goes on with its own start; after the fork a
// worker shares nothing with this process or the others, so work that keeps state in
// globals can run side by side without locks. Jobs and answers are byte strings; answers
// come back in the order they finish.
//
// Only for a process with no other threads (a fork copies the calling thread alone), and a
// worker must not touch what this process holds open (a database, a lock): it gets only
// the job and sends back only the answer.
class WorkerPool {
  public:
    using Work = std::function<std::string(std::string_view job)>;
    // Runs in each worker once, before its first job. A setup that throws ends the worker;
    // Next then reports it.
    using Setup = std::function<Work()>;

    // Starts up to `workers` processes (fewer when the system refuses more).
    WorkerPool(int workers, Setup setup);
    // Stops the workers, also one still busy; they end on their own after.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Workers that have not failed.
    int workers() const;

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
        int fd = -1;     // the channel: jobs out, frames in
        pid_t pid = -1;  // from its hello
        bool busy = false;
        uint64_t ticket = 0;
        std::string job;  // kept to hand on should this worker turn out never started
    };
    bool ReadHello(Worker& w);
    void Feed();
    void Drop(Worker& w);

    Setup setup_;
    std::string start_error_;
    pid_t first_ = -1;  // the one worker that is this process's child
    std::vector<Worker> workers_;
    std::deque<std::pair<uint64_t, std::string>> queued_;
    uint64_t next_ticket_ = 1;
};

}  // namespace dawnforge
