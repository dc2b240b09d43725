#pragma once
// Counts the waits of the thread that made it which last as long as an instrument's time-out and end
// by it, as the event reports them (no clock involved); the count stops with Stop or the counter.
#include <atomic>
#include <thread>

#include "Linux/Sync.h"

namespace Sim {

class WaitedOutCounter {
public:
    WaitedOutCounter() {
        s_thread = std::this_thread::get_id();
        s_count = 0;
        XEvent::SetWaitObserver(&Observe);
    }
    ~WaitedOutCounter() { Stop(); }
    WaitedOutCounter(const WaitedOutCounter&) = delete;
    WaitedOutCounter& operator=(const WaitedOutCounter&) = delete;

    void Stop() { XEvent::SetWaitObserver(nullptr); }
    int Count() const { return s_count.load(); }

private:
    static void Observe(unsigned ms, bool signalled) {
        if (std::this_thread::get_id() != s_thread || signalled) return;
        if (ms >= 500 && ms != XEvent::INFINITE_WAIT) s_count.fetch_add(1);
    }
    static inline std::thread::id s_thread;
    static inline std::atomic<int> s_count{0};
};

}  // namespace Sim
