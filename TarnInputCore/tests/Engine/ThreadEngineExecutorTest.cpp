#include "TarnInputCore/Engine/Executor/ThreadEngineExecutor.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/ThreadContextSwitches.h"

#include <sched.h>
#include <unistd.h>

namespace tarn::input {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// Waits on real time for work of the executor's thread; bounds are wide for loaded machines.
template <typename Predicate> bool eventually(Predicate predicate, std::chrono::milliseconds limit = 5s)
{
    const auto deadline = SteadyClock::now() + limit;
    while (!predicate()) {
        if (SteadyClock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(ThreadEngineExecutor, RunsTasksInDueOrderNotBeforeTheirTime)
{
    ThreadEngineExecutor executor;
    std::mutex mutex;
    std::vector<int> order;
    std::vector<SteadyClock::duration> waited;
    const auto start = SteadyClock::now();
    const auto record = [&](int label) {
        return [&, label] {
            std::lock_guard lock(mutex);
            order.push_back(label);
            waited.push_back(SteadyClock::now() - start);
        };
    };
    (void)executor.scheduleAfter(60ms, record(3));
    (void)executor.scheduleAfter(20ms, record(2));
    (void)executor.scheduleAfter(0ms, record(1));
    (void)executor.scheduleAfter(20ms, record(22)); // same due time: scheduling order
    ASSERT_TRUE(eventually([&] {
        std::lock_guard lock(mutex);
        return order.size() == 4;
    }));
    std::lock_guard lock(mutex);
    EXPECT_EQ(order, (std::vector<int> {1, 2, 22, 3}));
    EXPECT_GE(waited[1], 20ms);
    EXPECT_GE(waited[3], 60ms);
}

TEST(ThreadEngineExecutor, RepeatsUntilCancelledAndCancelledTasksNeverRun)
{
    ThreadEngineExecutor executor;
    std::atomic<int> ticks {0};
    std::atomic<bool> ranCancelled {false};
    const auto repeating = executor.scheduleRepeating(0ms, 2ms, [&] { ++ticks; });
    const auto cancelled = executor.scheduleAfter(30ms, [&] { ranCancelled = true; });
    executor.cancel(cancelled);
    ASSERT_TRUE(eventually([&] { return ticks.load() >= 3; }));
    executor.cancel(repeating);
    const int afterCancel = ticks.load();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(ticks.load(), afterCancel);
    EXPECT_FALSE(ranCancelled.load());
    executor.cancel(repeating); // finished or unknown ids are ignored
    executor.cancel(12345);
}

TEST(ThreadEngineExecutor, CancelWaitsForTheRunningTask)
{
    ThreadEngineExecutor executor;
    std::promise<void> started;
    std::atomic<bool> finished {false};
    const auto id = executor.scheduleAfter(0ms, [&] {
        started.set_value();
        std::this_thread::sleep_for(50ms);
        finished = true;
    });
    started.get_future().wait();
    executor.cancel(id);
    EXPECT_TRUE(finished.load());
}

TEST(ThreadEngineExecutor, ATaskMayCancelItselfAndScheduleMore)
{
    ThreadEngineExecutor executor;
    std::atomic<int> ticks {0};
    std::atomic<bool> followUp {false};
    EngineExecutor::TaskId self = 0;
    std::promise<void> idKnown;
    auto idReady = idKnown.get_future().share();
    self = executor.scheduleRepeating(1ms, 1ms, [&] {
        idReady.wait();
        if (++ticks == 2) {
            executor.cancel(self);
            (void)executor.scheduleAfter(1ms, [&] { followUp = true; });
        }
    });
    idKnown.set_value();
    ASSERT_TRUE(eventually([&] { return followUp.load(); }));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(ticks.load(), 2);
}

TEST(ThreadEngineExecutor, TasksNeverOverlapAndDestructionDropsWaitingTasks)
{
    std::atomic<int> inside {0};
    std::atomic<bool> overlapped {false};
    std::atomic<int> ran {0};
    std::atomic<bool> lateRan {false};
    {
        ThreadEngineExecutor executor;
        std::vector<std::jthread> schedulers;
        for (int thread = 0; thread < 4; ++thread) {
            schedulers.emplace_back([&] {
                for (int task = 0; task < 50; ++task) {
                    (void)executor.scheduleAfter(0ms, [&] {
                        if (inside.fetch_add(1) != 0) {
                            overlapped = true;
                        }
                        std::this_thread::yield();
                        inside.fetch_sub(1);
                        ++ran;
                    });
                }
            });
        }
        schedulers.clear();
        ASSERT_TRUE(eventually([&] { return ran.load() == 200; })) << ran.load();
        (void)executor.scheduleAfter(10s, [&] { lateRan = true; });
    }
    EXPECT_FALSE(overlapped.load());
    EXPECT_FALSE(lateRan.load());
}

TEST(ThreadEngineExecutor, DormantTasksRunOnlyWhileArmed)
{
    ThreadEngineExecutor executor;
    std::atomic<int> ticks {0};
    std::atomic<int> onceRuns {0};
    EngineExecutor::TaskId ticker = 0;
    std::promise<void> idKnown;
    auto idReady = idKnown.get_future().share();
    // Disarms itself on its third run, as the smoothing timer does when the travel is over.
    ticker = executor.addDormant(1ms, [&] {
        idReady.wait();
        if (++ticks % 3 == 0) {
            executor.disarm(ticker);
        }
    });
    idKnown.set_value();
    const auto once = executor.addDormant(0ms, [&] { ++onceRuns; });
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(ticks.load(), 0);
    EXPECT_EQ(onceRuns.load(), 0);

    executor.arm(ticker, 0ms);
    executor.arm(ticker, 0ms); // already armed: nothing changes
    ASSERT_TRUE(eventually([&] { return ticks.load() == 3; }));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(ticks.load(), 3);
    executor.arm(ticker, 0ms);
    ASSERT_TRUE(eventually([&] { return ticks.load() == 6; }));

    for (int arming = 1; arming <= 3; ++arming) {
        executor.arm(once, 0ms);
        ASSERT_TRUE(eventually([&] { return onceRuns.load() == arming; }));
    }
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(onceRuns.load(), 3);
    executor.cancel(ticker);
    executor.arm(ticker, 0ms); // cancelled: ignored
    executor.disarm(12345);
}

// Arming takes no lock, so it must not lose a wake-up either: each arming made after a run has
// been seen leads to one more run, from several threads at once and with the worker in any state.
TEST(ThreadEngineExecutor, EveryArmingAfterARunWakesTheWorker)
{
    ThreadEngineExecutor executor;
    std::atomic<int> runs {0};
    const auto once = executor.addDormant(0ms, [&] { ++runs; });
    std::vector<std::jthread> armers;
    std::atomic<bool> stuck {false};
    for (int thread = 0; thread < 3; ++thread) {
        armers.emplace_back([&] {
            for (int arming = 0; arming < 500 && !stuck; ++arming) {
                const int seen = runs.load();
                executor.arm(once, 0ms);
                if (!eventually([&] { return runs.load() > seen; })) {
                    stuck = true;
                }
            }
        });
    }
    armers.clear();
    EXPECT_FALSE(stuck.load()) << runs.load();
}

// Arming and disarming keep the order they were made in, even before the worker gets to them.
// Only where this thread was held up until an arming fell due (a loaded machine, a sanitizer) may
// the task rightly run before the next request is asked for.
TEST(ThreadEngineExecutor, ADisarmingRightAfterAnArmingWins)
{
    ThreadEngineExecutor executor;
    std::atomic<int> runs {0};
    const auto once = executor.addDormant(0ms, [&] { ++runs; });
    const auto heldUpPast = [](std::chrono::steady_clock::time_point since, std::chrono::milliseconds delay) {
        return std::chrono::steady_clock::now() - since >= delay ? 1 : 0;
    };
    int roundsHeldUp = 0;
    for (int round = 0; round < 200; ++round) {
        const auto armed = std::chrono::steady_clock::now();
        executor.arm(once, 2ms);
        executor.disarm(once);
        roundsHeldUp += heldUpPast(armed, 2ms);
    }
    const auto armed = std::chrono::steady_clock::now();
    executor.arm(once, 5ms);
    executor.arm(once, 0ms); // already armed: keeps its first delay
    const int lateSecondArming = heldUpPast(armed, 5ms);
    ASSERT_TRUE(eventually([&] { return runs.load() >= 1; }));
    std::this_thread::sleep_for(20ms);
    // Exactly once where nothing held this thread up.
    EXPECT_GE(runs.load(), 1);
    EXPECT_LE(runs.load(), 1 + roundsHeldUp + lateSecondArming);
}

// Keeps one processor busy, and the given thread on that processor too, while it lives.
class ProcessorHog {
public:
    explicit ProcessorHog(pid_t thread)
    {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        (void)sched_getaffinity(0, sizeof(allowed), &allowed);
        int processor = 0;
        while (processor < CPU_SETSIZE - 1 && !CPU_ISSET(processor, &allowed)) {
            ++processor;
        }
        CPU_ZERO(&m_one);
        CPU_SET(processor, &m_one);
        (void)sched_setaffinity(thread, sizeof(m_one), &m_one);
        m_hog = std::jthread([this](std::stop_token stop) {
            (void)sched_setaffinity(0, sizeof(m_one), &m_one);
            while (!stop.stop_requested()) { }
        });
    }

private:
    cpu_set_t m_one {};
    std::jthread m_hog;
};

// While it waits for a far task the worker sleeps through, not once woken before the deadline or a
// change; and a task due now that comes after the far one runs at once, the far one still waiting.
// A busy processor is where a timed semaphore wait goes wrong: when its first yields give the
// processor away, it polls from then on in sleeps of up to 64 ms, waking dozens of times a second
// and seeing a new task only at the end of a sleep. Each round starts such a wait afresh.
TEST(ThreadEngineExecutor, SleepsThroughTheWaitForAFarTaskAndRunsNearerOnesAtOnce)
{
    ThreadEngineExecutor executor;
    std::atomic<pid_t> worker {0};
    (void)executor.scheduleAfter(0ms, [&] { worker = gettid(); });
    ASSERT_TRUE(eventually([&] { return worker.load() != 0; }));
    const ProcessorHog hog(worker);
    std::atomic<bool> farRan {false};
    (void)executor.scheduleAfter(1h, [&] { farRan = true; });
    std::atomic<int> nearRuns {0};
    const auto armed = executor.addDormant(0ms, [&] { ++nearRuns; });
    long mostWakeUps = 0;
    for (int round = 1; round <= 6; ++round) {
        // Scheduled and armed, as other threads and the input thread do.
        if (round % 2 == 0) {
            (void)executor.scheduleAfter(0ms, [&] { ++nearRuns; });
        } else {
            executor.arm(armed, 0ms);
        }
        ASSERT_TRUE(eventually([&] { return nearRuns.load() == round; }));
        // Time to go back to the far task's wait, even on a busy machine.
        std::this_thread::sleep_for(20ms);
        const long settled = contextSwitches(worker);
        std::this_thread::sleep_for(150ms);
        mostWakeUps = std::max(mostWakeUps, contextSwitches(worker) - settled);
    }
    // At most the one sleep of a worker that had not settled yet.
    EXPECT_LE(mostWakeUps, 1);
    EXPECT_FALSE(farRan.load());
}

} // namespace
} // namespace tarn::input
