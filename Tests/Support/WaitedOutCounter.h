#pragma once
// Counts the waits of the watched threads (the one that made it, and any other it is told to watch)
// which last at least minimumMs and end by their time-out, as the event reports them (no clock
// involved); the count stops with Stop or the counter.
#include <atomic>
#include <thread>

#include "Linux/Sync.h"

namespace Sim {

class WaitedOutCounter {
public:
    explicit WaitedOutCounter(unsigned minimumMs = 500) {
        s_minimumMs = minimumMs;
        s_thread = std::this_thread::get_id();
        s_other = std::thread::id();
        s_count = 0;
        XEvent::SetWaitObserver(&Observe);
    }
    ~WaitedOutCounter() { Stop(); }
    WaitedOutCounter(const WaitedOutCounter&) = delete;
    WaitedOutCounter& operator=(const WaitedOutCounter&) = delete;

    // Watches the calling thread as well (one more at most).
    void WatchThisThread() { s_other = std::this_thread::get_id(); }
    void Stop() { XEvent::SetWaitObserver(nullptr); }
    int Count() const { return s_count.load(); }

private:
    static void Observe(unsigned ms, bool signalled) {
        const std::thread::id self = std::this_thread::get_id();
        if ((self != s_thread.load() && self != s_other.load()) || signalled) return;
        if (ms >= s_minimumMs.load() && ms != XEvent::INFINITE_WAIT) s_count.fetch_add(1);
    }
    static inline std::atomic<std::thread::id> s_thread{};
    static inline std::atomic<std::thread::id> s_other{};
    static inline std::atomic<unsigned> s_minimumMs{500};
    static inline std::atomic<int> s_count{0};
};

}  // namespace Sim
