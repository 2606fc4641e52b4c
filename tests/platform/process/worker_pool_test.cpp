/*
 * Checks a pool that hands jobs to worker processes and gives back answers by ticket. Submit
 * queues a job and returns its ticket, and Next is called until it returns false; the error text
 * then tells a finished run from a failed one. A global job counter shows in which process the
 * work ran.
 */
#include "platform/process/worker_pool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

namespace dawnforge {
namespace {

// Work that keeps state in a global, as the battle's singletons do.
int g_jobs_here = 0;

// Answers with the job and this process's running count: if "job7" is the third job of a worker,
// the answer is "job7/3". "crash" ends the process by SIGABRT, and "hang" sleeps until a signal
// comes.
std::string Work(std::string_view job) {
    ++g_jobs_here;
    if (job == "crash") std::abort();
    if (job == "hang") pause();
    return std::string(job) + "/" + std::to_string(g_jobs_here);
}

WorkerPool::Setup Plain() {
    return [] { return WorkerPool::Work(Work); };
}

TEST(WorkerPool, EveryJobIsAnsweredUnderItsTicketAndWorkersShareNoState) {
    WorkerPool pool(3, Plain());
    std::map<uint64_t, std::string> sent;
    for (int i = 0; i < 20; ++i) {
        const std::string job = "job" + std::to_string(i);
        sent[pool.Submit(job)] = job;
    }
    EXPECT_LE(pool.workers(), 3);
    int answered = 0;
    WorkerPool::Answer answer;
    std::string error;
    while (pool.Next(answer, error)) {
        ASSERT_TRUE(sent.contains(answer.ticket)) << answer.ticket;
        const std::string& job = sent[answer.ticket];
        // "<job>/<count>": the count is of the jobs that one worker has run.
        ASSERT_EQ(answer.text.substr(0, job.size() + 1), job + "/") << answer.text;
        EXPECT_LE(std::stoi(answer.text.substr(job.size() + 1)), 20);
        // Each ticket is struck off once answered, so a second answer to it would fail the lookup
        // above.
        sent.erase(answer.ticket);
        ++answered;
    }
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(answered, 20);
    // The workers raised their own copies of the counter; this one must stay untouched.
    EXPECT_EQ(g_jobs_here, 0) << "the work ran in this process";
}

TEST(WorkerPool, AWorkerThatDiesIsReportedAndABusyOneIsStoppedAtTheEnd) {
    struct Case {
        const char* what;
        WorkerPool::Setup setup;
        const char* job;
        const char* error;
    };
    const Case cases[] = {
        {"a job that crashes", Plain(), "crash", "killed by signal 6 (Aborted)"},
        {"a setup that fails", []() -> WorkerPool::Work { throw std::runtime_error("no content"); },
         "job", "could not be set up: no content"},
    };
    for (const Case& c : cases) {
        WorkerPool pool(2, c.setup);
        pool.Submit(c.job);
        WorkerPool::Answer answer;
        std::string error;
        // A failed setup is reported here, by Next, just like a crashed job.
        EXPECT_FALSE(pool.Next(answer, error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
    // A worker stuck in its job must not keep the pool's owner from ending.
    WorkerPool pool(1, Plain());
    // Next is not called, so the pool is destroyed with the job still running. A destructor that
    // waited for the answer would hang the test.
    pool.Submit("hang");
    EXPECT_EQ(pool.workers(), 1);
}

}  // namespace
}  // namespace dawnforge
