// The link's jobs: one at a time, in order, on a thread of their own; a later request of a kind that
// still waits takes the earlier one's place; a cancel ends what the running job waits for and may
// drop the queue; the idle hook and WaitIdle tell when all is done; nothing runs once stopped. Every
// wait here is on a gate that the other side opens, never on a sleep.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Common/Link/LinkJobs.h"
#include "Common/Link/Session.h"

namespace {

using QorX0::CLinkJobs;

// A one-way gate: Wait blocks until Open (then never again).
class Gate {
public:
    void Open() {
        std::lock_guard<std::mutex> lock(m_lock);
        m_open = true;
        m_cv.notify_all();
    }
    void Wait() {
        std::unique_lock<std::mutex> lock(m_lock);
        m_cv.wait(lock, [this] { return m_open; });
    }
    // Waits at most for d; whether it is open.
    template <class D>
    bool WaitFor(D d) {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_cv.wait_for(lock, d, [this] { return m_open; });
    }
    bool IsOpen() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_open;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    bool m_open = false;
};

// What the jobs did, in order, from whichever thread.
class Trail {
public:
    void Add(const std::string& what) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_items.push_back(what);
    }
    std::vector<std::string> Items() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_items;
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_items;
};

enum Kind : int { kA = 1, kB = 2, kC = 3 };

// A job of kind A that holds the thread until released: what is posted meanwhile only waits.
struct Holder {
    Gate started, release;
    uint64_t serial = 0;
    void Post(CLinkJobs& jobs, Trail& trail) {
        serial = jobs.Post(kA, [this, &trail] {
            trail.Add("held");
            started.Open();
            release.Wait();
        });
        started.Wait();
    }
};

TEST(LinkJobsThreaded, JobsRunInOrderOnOneThreadThatIsNotTheCallers) {
    CLinkJobs jobs;
    EXPECT_TRUE(jobs.IsIdle());
    EXPECT_FALSE(jobs.OnJobThread());
    Trail trail;
    std::mutex lock;
    std::vector<std::thread::id> threads;
    std::vector<uint64_t> running;
    std::atomic<bool> allOnJobThread{true}, allInJob{true};
    std::vector<uint64_t> serials;
    for (int i = 0; i < 5; ++i) {
        // Kinds differ, so that none takes another's place.
        serials.push_back(jobs.Post(kA + i, [&, i] {
            trail.Add(std::to_string(i));
            allOnJobThread = allOnJobThread && jobs.OnJobThread();
            allInJob = allInJob && QorX0::InLinkJob();
            std::lock_guard<std::mutex> g(lock);
            threads.push_back(std::this_thread::get_id());
            running.push_back(jobs.RunningSerial());
        }));
    }
    jobs.WaitIdle();
    EXPECT_TRUE(jobs.IsIdle());
    EXPECT_EQ(trail.Items(), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    ASSERT_EQ(threads.size(), 5u);
    for (const std::thread::id& t : threads) {
        EXPECT_EQ(t, threads[0]);
        EXPECT_NE(t, std::this_thread::get_id());
    }
    EXPECT_TRUE(allOnJobThread);
    EXPECT_TRUE(allInJob);
    EXPECT_FALSE(QorX0::InLinkJob());
    // Numbered in the order posted, each known as the running one while it ran, and ended since.
    EXPECT_EQ(running, serials);
    for (size_t i = 1; i < serials.size(); ++i) EXPECT_GT(serials[i], serials[i - 1]);
    for (uint64_t s : serials) EXPECT_TRUE(jobs.Ended(s));
    EXPECT_EQ(jobs.RunningSerial(), 0u);
    EXPECT_FALSE(jobs.OnJobThread());
}

TEST(LinkJobsThreaded, AQueuedJobOfAKindIsReplacedByTheLaterOneButARunningOneIsNot) {
    CLinkJobs jobs;
    Trail trail;
    Holder holder;
    holder.Post(jobs, trail);
    EXPECT_FALSE(jobs.IsIdle());
    EXPECT_TRUE(jobs.Has(kA));
    EXPECT_FALSE(jobs.Ended(holder.serial));
    EXPECT_EQ(jobs.RunningSerial(), holder.serial);

    // Kind A runs: a second A is queued, not merged with it.
    const uint64_t a2 = jobs.Post(kA, [&] { trail.Add("A2"); });
    const uint64_t b1 = jobs.Post(kB, [&] { trail.Add("B1"); });
    const uint64_t c1 = jobs.Post(kC, [&] { trail.Add("C1"); });
    // B waits: the later B takes its place in the queue (before C), under a new number.
    const uint64_t b2 = jobs.Post(kB, [&] { trail.Add("B2"); });
    EXPECT_NE(b2, b1);
    EXPECT_TRUE(jobs.Ended(b1)) << "a replaced job counts as ended";
    EXPECT_FALSE(jobs.Ended(b2));
    EXPECT_FALSE(jobs.Ended(a2));
    EXPECT_FALSE(jobs.Ended(c1));
    EXPECT_TRUE(jobs.Has(kB));
    EXPECT_TRUE(jobs.Has(kC));

    holder.release.Open();
    jobs.WaitIdle();
    EXPECT_EQ(trail.Items(), (std::vector<std::string>{"held", "A2", "B2", "C1"}));
    EXPECT_FALSE(jobs.Has(kA));
    EXPECT_FALSE(jobs.Has(kB));
    for (uint64_t s : {holder.serial, a2, b1, b2, c1}) EXPECT_TRUE(jobs.Ended(s)) << s;
}

// A job that waits for something the cancel hook ends (a session of the link, in the product).
struct CancellableWait {
    Gate started, ended;
    std::atomic<bool> sawCancel{false}, sawScopeCancel{false};
    std::thread::id jobThread;
    void Run(CLinkJobs& jobs) {
        jobThread = std::this_thread::get_id();
        started.Open();
        ended.Wait();
        sawCancel = jobs.Cancelled();
        sawScopeCancel = QorX0::LinkJobCancelled();
    }
};

class LinkJobsCancelThreaded : public ::testing::TestWithParam<bool> {};

TEST_P(LinkJobsCancelThreaded, EndsTheRunningJobsWaitAndDropsTheQueueWhenAsked) {
    const bool dropQueued = GetParam();
    CLinkJobs jobs;
    CancellableWait wait;
    std::atomic<int> hookCalls{0};
    std::thread::id hookThread;
    jobs.SetCancelHook([&] {
        hookThread = std::this_thread::get_id();
        ++hookCalls;
        wait.ended.Open();
    });
    Trail trail;
    const uint64_t running = jobs.Post(kA, [&] {
        wait.Run(jobs);
        trail.Add("running");
    });
    wait.started.Wait();
    const uint64_t queued = jobs.Post(kB, [&] {
        trail.Add("queued");
        // A job after the cancelled one starts uncancelled.
        if (jobs.Cancelled() || QorX0::LinkJobCancelled()) trail.Add("still cancelled");
    });

    // Cancelled from a thread other than the test's and the jobs'.
    std::thread::id canceller;
    std::thread t([&] {
        canceller = std::this_thread::get_id();
        jobs.Cancel(dropQueued);
    });
    t.join();
    jobs.WaitIdle();
    EXPECT_EQ(hookCalls.load(), 1);
    EXPECT_EQ(hookThread, canceller);
    EXPECT_NE(hookThread, wait.jobThread);
    EXPECT_TRUE(wait.sawCancel);
    EXPECT_TRUE(wait.sawScopeCancel);
    EXPECT_FALSE(jobs.Cancelled());
    EXPECT_TRUE(jobs.Ended(running));
    EXPECT_TRUE(jobs.Ended(queued));
    // The running job runs to its end either way; the queued one only when not dropped.
    if (dropQueued)
        EXPECT_EQ(trail.Items(), std::vector<std::string>{"running"});
    else
        EXPECT_EQ(trail.Items(), (std::vector<std::string>{"running", "queued"}));

    // Nothing running: a cancel calls no hook, and the jobs go on taking work.
    jobs.Cancel(dropQueued);
    EXPECT_EQ(hookCalls.load(), 1);
    jobs.Post(kC, [&] { trail.Add("after"); });
    jobs.WaitIdle();
    EXPECT_EQ(trail.Items().back(), "after");
}
INSTANTIATE_TEST_SUITE_P(KeepOrDrop, LinkJobsCancelThreaded, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? "DropQueued" : "KeepQueued";
                         });

// The cancelled job may end by itself just as the cancel comes: the hook (which ends whatever
// session runs then) must not meet the next job, which nobody cancelled.
TEST(LinkJobsThreaded, ACancelThatMeetsTheEndOfItsJobNeverEndsTheNextJobsWait) {
    CLinkJobs jobs;
    Gate firstRuns, firstMayEnd, secondRuns, hookDone;
    std::atomic<uint64_t> runningInHook{0};
    std::atomic<bool> cancelledInHook{false};
    jobs.SetCancelHook([&] {
        // The first job ends now, on its own; the hook goes on for a while (as a session's end may).
        firstMayEnd.Open();
        secondRuns.WaitFor(std::chrono::milliseconds(300));
        runningInHook = jobs.RunningSerial();
        cancelledInHook = jobs.Cancelled();
        hookDone.Open();
    });
    const uint64_t first = jobs.Post(kA, [&] {
        firstRuns.Open();
        firstMayEnd.Wait();
    });
    const uint64_t second = jobs.Post(kB, [&] {
        secondRuns.Open();
        hookDone.Wait();
    });
    firstRuns.Wait();
    jobs.Cancel(false);
    jobs.WaitIdle();
    EXPECT_TRUE(secondRuns.IsOpen());
    // While the hook ran, the job that ran was the cancelled one (or none): never the next.
    EXPECT_NE(runningInHook.load(), second) << "the next job met a cancel meant for job " << first;
    if (runningInHook.load() != 0) {
        EXPECT_TRUE(cancelledInHook.load());
    }
}

TEST(LinkJobsThreaded, TheIdleHookRunsOnceTheQueueIsEmptyBeforeWaitIdleReturns) {
    CLinkJobs jobs;
    Trail trail;
    std::atomic<int> idleCalls{0};
    std::thread::id hookThread, jobThread;
    // The hook runs with the jobs' lock held: it only writes down, as the product's only posts.
    jobs.SetIdleHook([&] {
        hookThread = std::this_thread::get_id();
        ++idleCalls;
        trail.Add("idle");
    });
    Holder holder;
    holder.Post(jobs, trail);
    jobs.Post(kB, [&] { trail.Add("B"); });
    jobs.Post(kC, [&] {
        jobThread = std::this_thread::get_id();
        trail.Add("C");
    });
    EXPECT_EQ(idleCalls.load(), 0);
    holder.release.Open();
    jobs.WaitIdle();
    // Once, after the last job, and on the jobs' thread.
    EXPECT_EQ(trail.Items(), (std::vector<std::string>{"held", "B", "C", "idle"}));
    EXPECT_EQ(idleCalls.load(), 1);
    EXPECT_EQ(hookThread, jobThread);

    // A later job alone: once more.
    jobs.Post(kA, [&] { trail.Add("D"); });
    jobs.WaitIdle();
    EXPECT_EQ(idleCalls.load(), 2);
    EXPECT_EQ(trail.Items().back(), "idle");
}

TEST(LinkJobsThreaded, WaitIdleReturnsOnceEveryJobHasRunOnAnyThreadAndAtOnceOnTheJobsOwn) {
    CLinkJobs jobs;
    Trail trail;
    Holder holder;
    holder.Post(jobs, trail);
    // A job posted by a job runs after it, and the wait covers it too.
    std::atomic<bool> waitedInJob{false};
    jobs.Post(kB, [&] {
        trail.Add("B");
        // Never blocks on its own thread (it would wait for itself).
        jobs.WaitIdle();
        waitedInJob = true;
        jobs.Post(kB, [&] { trail.Add("B again"); });
    });
    std::vector<std::vector<std::string>> seen(3);
    std::vector<std::thread> waiters;
    for (int i = 0; i < 3; ++i)
        waiters.emplace_back([&, i] {
            jobs.WaitIdle();
            seen[i] = trail.Items();
        });
    holder.release.Open();
    for (std::thread& w : waiters) w.join();
    const std::vector<std::string> all{"held", "B", "B again"};
    for (const auto& s : seen) EXPECT_EQ(s, all);
    EXPECT_TRUE(waitedInJob);
    EXPECT_TRUE(jobs.IsIdle());
    // Idle already: returns at once.
    jobs.WaitIdle();
}

TEST(LinkJobsThreaded, AfterStopNothingRunsAndStopEndsTheRunningJob) {
    CLinkJobs jobs;
    CancellableWait wait;
    jobs.SetCancelHook([&] { wait.ended.Open(); });
    Trail trail;
    const uint64_t running = jobs.Post(kA, [&] {
        wait.Run(jobs);
        trail.Add("running");
    });
    wait.started.Wait();
    const uint64_t queued = jobs.Post(kB, [&] { trail.Add("queued"); });
    // Stop cancels the running job (its wait ends), drops the queue and joins the thread.
    jobs.Stop();
    EXPECT_TRUE(wait.sawCancel);
    EXPECT_EQ(trail.Items(), std::vector<std::string>{"running"});
    EXPECT_TRUE(jobs.Ended(running));
    EXPECT_TRUE(jobs.Ended(queued));
    EXPECT_TRUE(jobs.IsIdle());

    // Posted after the stop: refused (number 0) and never run; waiting for idle does not hang.
    std::atomic<bool> ran{false};
    EXPECT_EQ(jobs.Post(kC, [&] { ran = true; }), 0u);
    jobs.WaitIdle();
    EXPECT_TRUE(jobs.IsIdle());
    EXPECT_FALSE(jobs.Has(kC));
    jobs.Stop();
    EXPECT_FALSE(ran);
}

// Whether every job queued or running is of one kind; the queued jobs a cancel or a stop drops are
// told by kind to the drop hook (what they were to bring goes another way), the running one is not.
TEST(LinkJobsThreaded, OnlyOfTellsTheKindsAndTheDropHookHearsEachDroppedJob) {
    CLinkJobs jobs;
    std::vector<int> dropped;
    std::mutex droppedLock;
    jobs.SetDropHook([&](int kind) {
        std::lock_guard<std::mutex> lock(droppedLock);
        dropped.push_back(kind);
    });
    EXPECT_TRUE(jobs.OnlyOf(kA)) << "idle";
    Trail trail;
    Holder holder;
    holder.Post(jobs, trail);
    EXPECT_TRUE(jobs.OnlyOf(kA));
    EXPECT_FALSE(jobs.OnlyOf(kB));
    jobs.Post(kA, [&] { trail.Add("A2"); });
    EXPECT_TRUE(jobs.OnlyOf(kA));
    jobs.Post(kB, [&] { trail.Add("B1"); });
    EXPECT_FALSE(jobs.OnlyOf(kA));
    jobs.Cancel(true);
    {
        std::lock_guard<std::mutex> lock(droppedLock);
        EXPECT_EQ(dropped, (std::vector<int>{kA, kB}));
        dropped.clear();
    }
    holder.release.Open();
    jobs.WaitIdle();
    EXPECT_EQ(trail.Items(), std::vector<std::string>{"held"});

    Holder again;
    again.Post(jobs, trail);
    jobs.Post(kC, [&] { trail.Add("C1"); });
    again.release.Open();
    jobs.Stop();
    std::lock_guard<std::mutex> lock(droppedLock);
    EXPECT_LE(dropped.size(), 1u);
    if (dropped.empty())
        EXPECT_EQ(trail.Items().back(), "C1") << "neither run nor told";
    else
        EXPECT_EQ(dropped, std::vector<int>{kC});
}

TEST(LinkJobsThreaded, StoppedBeforeAnyJobNoThreadRuns) {
    CLinkJobs jobs;
    jobs.Stop();
    std::atomic<bool> ran{false};
    EXPECT_EQ(jobs.Post(kA, [&] { ran = true; }), 0u);
    jobs.WaitIdle();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(jobs.OnJobThread());
}

// Many threads post jobs of few kinds while others cancel and wait: every number handed out ends,
// the jobs never overlap, and none runs after the stop.
TEST(LinkJobsThreaded, PostsCancelsAndWaitsFromManyThreadsEndEveryJob) {
    CLinkJobs jobs;
    std::atomic<int> inside{0}, overlaps{0}, ran{0};
    std::atomic<bool> stopped{false}, ranAfterStop{false};
    jobs.SetCancelHook([] {});
    std::mutex lock;
    std::vector<uint64_t> serials;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                const uint64_t s = jobs.Post(kA + (i + t) % 3, [&] {
                    if (inside.fetch_add(1) != 0) ++overlaps;
                    if (stopped) ranAfterStop = true;
                    ++ran;
                    inside.fetch_sub(1);
                });
                {
                    std::lock_guard<std::mutex> g(lock);
                    serials.push_back(s);
                }
                if (i % 50 == 49) jobs.Cancel(t % 2 == 0);
                if (i % 70 == 69) jobs.WaitIdle();
            }
        });
    for (std::thread& t : threads) t.join();
    jobs.WaitIdle();
    for (uint64_t s : serials) {
        EXPECT_NE(s, 0u);
        EXPECT_TRUE(jobs.Ended(s)) << s;
    }
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_GT(ran.load(), 0);
    jobs.Stop();
    stopped = true;
    EXPECT_EQ(jobs.Post(kA, [&] { ranAfterStop = true; }), 0u);
    EXPECT_FALSE(ranAfterStop);
}

}  // namespace
