/*
 * Runs queued jobs one at a time on a worker thread that the first Post starts. Each job has a
 * kind, and at most one job of a kind waits in the queue. Cancel sets the flag that the running
 * job sees through LinkJobScope and runs the cancel hook outside the lock. While that hook runs,
 * the next job does not start. Stop drops the queue, reports each dropped kind to the drop hook,
 * cancels the running job and then joins the thread.
 */
#include "Common/Link/LinkJobs.h"

#include <algorithm>
#include <vector>

#include "Common/Link/Session.h"

namespace QorX0 {

void CLinkJobs::SetCancelHook(CancelHook hook) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_cancelHook = std::move(hook);
}

void CLinkJobs::SetIdleHook(std::function<void()> hook) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_idleHook = std::move(hook);
}

void CLinkJobs::SetDropHook(std::function<void(int kind)> hook) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_dropHook = std::move(hook);
}

void CLinkJobs::SetStartHookForTest(std::function<void(int kind)> hook) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_startHook = std::move(hook);
}

// After Stop this returns 0 and queues nothing. If a job of the same kind is still waiting, it
// keeps its place but takes the new job and serial, so the replaced serial reads as Ended from
// then on.
uint64_t CLinkJobs::Post(int kind, Job job) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_stop) return 0;
    const uint64_t serial = m_nextSerial++;
    auto waiting =
        std::find_if(m_queue.begin(), m_queue.end(), [kind](const Entry& e) { return e.kind == kind; });
    if (waiting != m_queue.end()) {
        waiting->serial = serial;
        waiting->job = std::move(job);
    } else {
        m_queue.push_back(Entry{kind, serial, std::move(job)});
    }
    // The worker thread is created lazily here, under the lock, so only one Post can start it.
    if (!m_thread.joinable()) {
        m_thread = std::thread([this] { Run(); });
        m_threadId = m_thread.get_id();
    }
    m_wake.notify_all();
    return serial;
}

bool CLinkJobs::IsIdle() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return !m_running && m_queue.empty();
}

bool CLinkJobs::Has(int kind) const {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_running && m_runningKind == kind) return true;
    return std::any_of(m_queue.begin(), m_queue.end(), [kind](const Entry& e) { return e.kind == kind; });
}

bool CLinkJobs::Runs(int kind) const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_running && m_runningKind == kind;
}

// This is true for any serial that is neither running nor queued: finished, replaced, dropped or
// never handed out.
bool CLinkJobs::Ended(uint64_t serial) const {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_running && m_runningSerial == serial) return false;
    return std::none_of(m_queue.begin(), m_queue.end(),
                        [serial](const Entry& e) { return e.serial == serial; });
}

bool CLinkJobs::OnJobThread() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_thread.joinable() && std::this_thread::get_id() == m_threadId;
}

// This is true when nothing runs and the queue is empty.
bool CLinkJobs::OnlyOf(int kind) const {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_running && m_runningKind != kind) return false;
    return std::all_of(m_queue.begin(), m_queue.end(), [kind](const Entry& e) { return e.kind == kind; });
}

uint64_t CLinkJobs::RunningSerial() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_running ? m_runningSerial : 0;
}

void CLinkJobs::Cancel(bool dropQueued) {
    std::vector<int> dropped;
    std::function<void(int)> dropHook;
    // The drop hook is copied under the lock but called after it is released, so a hook may call
    // back into these jobs without deadlock.
    CancelDropping(dropQueued, &dropped, &dropHook);
    if (dropHook)
        for (int kind : dropped) dropHook(kind);
}

void CLinkJobs::CancelDropping(bool dropQueued, std::vector<int>* dropped,
                               std::function<void(int)>* dropHook) {
    CancelHook hook;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (dropQueued) {
            for (const Entry& e : m_queue) dropped->push_back(e.kind);
            m_queue.clear();
            *dropHook = m_dropHook;
        }
        // With no job running there is nothing to cancel and no hook to call, so only the idle
        // waiters are woken.
        if (!m_running) {
            m_idle.notify_all();
            return;
        }
        m_cancelled.store(true);
        hook = m_cancelHook;
        // The next job starts only once the hook has run: it ends whatever session runs, and the
        // cancelled job may have ended by itself meanwhile.
        ++m_cancelHooks;
    }
    // m_cancelHooks stays above zero until the hook returns, which keeps Run from starting a
    // queued job meanwhile.
    if (hook) hook();
    std::lock_guard<std::mutex> lock(m_lock);
    --m_cancelHooks;
    m_wake.notify_all();
}

void CLinkJobs::WaitIdle() {
    std::unique_lock<std::mutex> lock(m_lock);
    // A job waiting for idle would wait on itself forever, so on the job thread this returns at
    // once.
    if (m_thread.joinable() && std::this_thread::get_id() == m_threadId) return;
    m_idle.wait(lock, [this] { return !m_running && (m_queue.empty() || m_stop); });
}

void CLinkJobs::Stop() {
    std::vector<int> dropped;
    std::function<void(int)> dropHook;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stop = true;
        for (const Entry& e : m_queue) dropped.push_back(e.kind);
        m_queue.clear();
        dropHook = m_dropHook;
        m_wake.notify_all();
    }
    if (dropHook)
        for (int kind : dropped) dropHook(kind);
    // The queue is already empty here, so this only cancels the running job and waits out its
    // hook.
    Cancel(true);
    if (m_thread.joinable()) {
        // A thread cannot join itself, so a Stop made from inside a job detaches the thread
        // instead.
        if (std::this_thread::get_id() == m_threadId)
            m_thread.detach();
        else
            m_thread.join();
    }
}

void CLinkJobs::Run() {
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        // Waking needs a queued job and no cancel hook still running.
        m_wake.wait(lock, [this] { return m_stop || (!m_queue.empty() && m_cancelHooks == 0); });
        if (m_stop) break;
        Entry entry = std::move(m_queue.front());
        m_queue.pop_front();
        m_running = true;
        m_runningKind = entry.kind;
        m_runningSerial = entry.serial;
        m_cancelled.store(false);
        const std::function<void(int)> startHook = m_startHook;
        lock.unlock();
        // The start hook is called outside the lock, after the job is marked running.
        if (startHook) startHook(entry.kind);
        {
            LinkJobScope scope(&m_cancelled);
            entry.job();
        }
        // The job, with whatever it captured, is destroyed before the lock is taken again.
        entry.job = nullptr;
        lock.lock();
        // Whoever waits for the jobs to be idle hears of it only after the hook has run.
        if (m_queue.empty() && m_idleHook && !m_stop) m_idleHook();
        m_running = false;
        m_runningKind = -1;
        m_cancelled.store(false);
        m_idle.notify_all();
    }
    m_running = false;
    m_idle.notify_all();
}

}  // namespace QorX0
