#include "platform/process/worker_pool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>

namespace dawnforge {
namespace {

// Work that keeps state in a global, as the battle's singletons do.
int g_jobs_here = 0;

std::string Work(std::string_view job) {
    ++g_jobs_here;
    if (job == "crash") std::abort();
    if (job == "hang") pause();
    return std::string(job) + "/" + std::to_string(g_jobs_here);
}

TEST(WorkerPool, EveryJobIsAnsweredUnderItsTicketAndWorkersShareNoState) {
    WorkerPool pool(3, Work);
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
        sent.erase(answer.ticket);
        ++answered;
    }
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(answered, 20);
    EXPECT_EQ(g_jobs_here, 0) << "the work ran in this process";
}

TEST(WorkerPool, AWorkerThatDiesIsReportedAndABusyOneIsStoppedAtTheEnd) {
    {
        WorkerPool pool(2, Work);
        pool.Submit("crash");
        WorkerPool::Answer answer;
        std::string error;
        EXPECT_FALSE(pool.Next(answer, error));
        EXPECT_NE(error.find("signal 6"), std::string::npos) << error;
    }
    // A worker stuck in its job must not keep the pool's owner from ending.
    WorkerPool pool(1, Work);
    pool.Submit("hang");
    EXPECT_EQ(pool.workers(), 1);
}

}  // namespace
}  // namespace dawnforge
