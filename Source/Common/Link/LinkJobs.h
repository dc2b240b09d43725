#pragma once
// The long work of the link (looking for the instrument, receiving and sending its memory, the
// pauses the instrument needs between dumps) runs here, one job at a time, on a thread of its own:
// no thread that a host or the window waits on ever waits for it. A job is told when it is cancelled
// (its sessions end at once, see LinkJobScope); it runs to its end either way.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace QorX0 {

class CLinkJobs {
public:
    using Job = std::function<void()>;
    // Called by Cancel on the cancelling thread: ends what the running job waits for (its session).
    using CancelHook = std::function<void()>;

    CLinkJobs() = default;
    ~CLinkJobs() { Stop(); }
    CLinkJobs(const CLinkJobs&) = delete;
    CLinkJobs& operator=(const CLinkJobs&) = delete;

    void SetCancelHook(CancelHook hook);
    // Called on the jobs' thread when the last queued job has run, just before the jobs count as idle.
    void SetIdleHook(std::function<void()> hook);
    // Called for each queued job that a Cancel or Stop drops unrun, with its kind, on the dropping
    // thread (no lock held): what the job was to bring goes another way.
    void SetDropHook(std::function<void(int kind)> hook);
    // Tests: called on the jobs' thread as each job starts, before it runs, with the job's kind (a
    // test holds the thread there to act between a job's post and its start).
    void SetStartHookForTest(std::function<void(int kind)> hook);

    // Any thread. Queues a job and returns its number. A job of the same kind that waits in the queue
    // (not one that runs) takes its place: the later request says what is wanted now.
    uint64_t Post(int kind, Job job);
    // Any thread. Nothing queued and nothing running.
    bool IsIdle() const;
    // A job of this kind is queued or running.
    bool Has(int kind) const;
    // A job of this kind runs now.
    bool Runs(int kind) const;
    // Every job queued or running is of this kind (true when idle).
    bool OnlyOf(int kind) const;
    // The job of this number has ended (or was replaced or dropped).
    bool Ended(uint64_t serial) const;
    // The calling thread is the jobs' thread.
    bool OnJobThread() const;
    // The number of the job that runs now (the jobs' thread), 0 for none.
    uint64_t RunningSerial() const;
    // Any thread. The running job is cancelled; with dropQueued, the queued ones are dropped too.
    void Cancel(bool dropQueued);
    // The flag the running job's sessions see (LinkJobScope).
    const std::atomic<bool>* CancelFlag() const { return &m_cancelled; }
    bool Cancelled() const { return m_cancelled.load(); }
    // Blocks until idle; never from the jobs' thread. What the job waits for on another thread gives
    // up once the job is cancelled, so a caller that cancelled first is never held for long.
    void WaitIdle();
    // Cancels and drops everything and ends the thread; no job runs afterwards.
    void Stop();

private:
    struct Entry {
        int kind;
        uint64_t serial;
        Job job;
    };
    void Run();
    // Cancel, handing back the kinds dropped and the hook to tell (called once no lock is held).
    void CancelDropping(bool dropQueued, std::vector<int>* dropped, std::function<void(int)>* dropHook);

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Entry> m_queue;
    std::thread m_thread;
    std::thread::id m_threadId;
    bool m_stop = false;
    bool m_running = false;
    int m_runningKind = -1;
    uint64_t m_runningSerial = 0;
    uint64_t m_nextSerial = 1;

    std::atomic<bool> m_cancelled{false};
    int m_cancelHooks = 0;  // cancel hooks that have not returned yet
    CancelHook m_cancelHook;
    std::function<void()> m_idleHook;
    std::function<void(int kind)> m_dropHook;
    std::function<void(int kind)> m_startHook;
};

}  // namespace QorX0
