/*
 * Turns SIGINT, SIGTERM and SIGHUP into calls on a watcher thread through a pipe. The handler only
 * writes the signal's number as one byte into the non-blocking write end. The watcher reads the
 * bytes and passes each one to onSignal. A zero byte from the destructor stops it. After the first
 * signal the watcher keeps a deadline, and if no stop arrives by then it re-raises that signal
 * with its default action.
 */
#include "App/ProgramSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>

namespace {

// Indexes match g_previous, so the destructor restores each signal's own earlier action.
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
// Holds -1 while no pipe is usable, and the handler then writes nothing. The destructor resets it
// before closing the pipe, so that a late signal never writes to a closed descriptor.
std::atomic<int> g_writeEnd{-1};
struct sigaction g_previous[3];

void OnSignal(int signal) {
    // Only what is safe in a handler: one write, errno kept.
    const int saved = errno;
    const int fd = g_writeEnd.load();
    const unsigned char number = static_cast<unsigned char>(signal);
    if (fd >= 0) (void)!::write(fd, &number, 1);
    errno = saved;
}

}  // namespace

CProgramSignals::CProgramSignals(std::function<void(int)> onSignal, unsigned exitGraceMs)
    : m_onSignal(std::move(onSignal)), m_exitGraceMs(exitGraceMs) {
    // When the pipe cannot be made, no handler is installed, no watcher starts and Installed()
    // stays false.
    if (::pipe2(m_pipe, O_CLOEXEC) != 0) return;
    ::fcntl(m_pipe[1], F_SETFL, O_NONBLOCK);
    g_writeEnd.store(m_pipe[1]);
    m_watcher = std::thread([this] { Watch(); });
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND restores the default action once the handler has run, so a second signal of the
    // same kind ends the program directly.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &action, &g_previous[i]);
    m_installed = true;
}

CProgramSignals::~CProgramSignals() {
    if (m_installed) {
        for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &g_previous[i], nullptr);
    }
    g_writeEnd.store(-1);
    if (m_watcher.joinable()) {
        const unsigned char stop = 0;
        (void)!::write(m_pipe[1], &stop, 1);
        m_watcher.join();
    }
    for (int& fd : m_pipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void CProgramSignals::Watch() {
    // Zero means no signal yet; signal numbers are never zero, and a zero byte is the stop.
    int first = 0;  // the first signal handed over
    std::chrono::steady_clock::time_point deadline;
    for (;;) {
        if (first != 0) {
            // The program is ending: the destructor's stop comes within the grace, or the signal
            // ends the program as if no handler were installed.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd p{m_pipe[0], POLLIN, 0};
            // A deadline already passed is clamped to a zero timeout, so poll only checks and
            // never waits.
            const int ready = ::poll(&p, 1, static_cast<int>(std::max<int64_t>(0, left.count())));
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0) {
                ::signal(first, SIG_DFL);
                ::raise(first);
                // Reached only if raising the signal with its default action returned; the exit
                // status is 128 plus the signal number, e.g. 130 for SIGINT.
                _exit(128 + first);
            }
        }
        unsigned char number = 0;
        const ssize_t n = ::read(m_pipe[0], &number, 1);
        if (n < 0 && errno == EINTR) continue;
        // End of file, a read error or the stop byte ends the watcher.
        if (n <= 0 || number == 0) return;
        if (first == 0) {
            first = number;
            // Only the first signal starts the grace period; later signals do not move the
            // deadline.
            deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_exitGraceMs);
        }
        if (m_onSignal) m_onSignal(number);
    }
}
