/*
 * Posts closures to a MainQueue and drains it on the test's thread, checking order, counts, error
 * reporting and posting from several threads.
 */
#include "engine/core/MainQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "support/LogCapture.h"

namespace {

TEST(MainQueueTest, RunsTasksInPostOrderAndLeavesLaterPostsForTheNextDrain) {
    engine::MainQueue queue;
    std::vector<int> order;
    queue.post([&] { order.push_back(1); });
    queue.post([&] {
        order.push_back(2);
        // Posted while the drain runs, this task must wait for the next one; otherwise a task that
        // reposts itself could keep a single drain going forever.
        queue.post([&] { order.push_back(4); });
    });
    queue.post([&] { order.push_back(3); });
    EXPECT_EQ(queue.pending(), 3u);
    EXPECT_EQ(queue.drain(), 3u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.pending(), 1u);
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(queue.drain(), 0u);
}

TEST(MainQueueTest, AThrowingTaskIsReportedUnderItsNameAndTheRestStillRun) {
    engine::MainQueue queue;
    testsupport::LogCapture log;
    bool after = false;
    queue.post([] { throw std::runtime_error("decode failed"); }, "texture-decode");
    queue.post([&] { after = true; });
    // The throwing task counts as run, and its exception must not escape drain.
    EXPECT_EQ(queue.drain(), 2u);
    EXPECT_TRUE(after);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "error in texture-decode: decode failed"));
}

TEST(MainQueueTest, WorkersPostConcurrentlyAndEachWorkersOrderIsKept) {
    engine::MainQueue queue;
    constexpr int WORKERS = 4, EACH = 500;
    // No lock is needed: workers only post, and the tasks that write here run inside drain, after
    // the joins.
    std::vector<std::vector<int>> seen(WORKERS);
    std::vector<std::thread> workers;
    for (int w = 0; w < WORKERS; ++w) {
        workers.emplace_back([&, w] {
            // The indices are captured by value because the task outlives both loops.
            for (int i = 0; i < EACH; ++i) queue.post([&, w, i] { seen[w].push_back(i); });
        });
    }
    for (auto& t : workers) t.join();
    EXPECT_EQ(queue.drain(), static_cast<std::size_t>(WORKERS * EACH));
    // How the workers interleave is left open; only the order within each worker is fixed.
    for (const auto& s : seen) {
        ASSERT_EQ(s.size(), static_cast<std::size_t>(EACH));
        for (int i = 0; i < EACH; ++i) EXPECT_EQ(s[i], i);
    }
}

}  // namespace
