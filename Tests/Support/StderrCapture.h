#pragma once
// Standard error captured while the object lives, read as it comes (a test waits for a line rather
// than for a fixed time), and passed on to the real standard error as well.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

class CStderrCapture {
public:
    CStderrCapture() {
        std::fflush(stderr);
        if (pipe(m_pipe) != 0) return;
        m_saved = dup(STDERR_FILENO);
        dup2(m_pipe[1], STDERR_FILENO);
        m_reader = std::thread([this] { Read(); });
    }
    ~CStderrCapture() {
        if (m_saved < 0) return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_pipe[1]);
        m_reader.join();
        close(m_pipe[0]);
        close(m_saved);
    }
    CStderrCapture(const CStderrCapture&) = delete;
    CStderrCapture& operator=(const CStderrCapture&) = delete;

    std::string Text() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_text;
    }
    // Waits until what was written holds part, at most ms; true when it does.
    bool WaitFor(const std::string& part, int ms) { return WaitForCount(part, 1, ms); }
    // Waits until part was written at least n times, at most ms; true when it was (what was written
    // reaches the capture through a pipe, a moment after the write).
    bool WaitForCount(const std::string& part, int n, int ms) {
        std::fflush(stderr);
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, std::chrono::milliseconds(ms),
                                  [&] { return CountLocked(part) >= n; });
    }
    // How often part occurs in what was written.
    int Count(const std::string& part) const {
        std::lock_guard<std::mutex> lock(m_lock);
        return CountLocked(part);
    }

private:
    int CountLocked(const std::string& part) const {
        int n = 0;
        for (size_t at = m_text.find(part); at != std::string::npos; at = m_text.find(part, at + part.size()))
            ++n;
        return n;
    }
    void Read() {
        char buffer[4096];
        for (;;) {
            const ssize_t n = read(m_pipe[0], buffer, sizeof buffer);
            if (n <= 0) {
                // Every writer's end is closed (the saved descriptor is back on standard error).
                if (n < 0 && errno == EINTR) continue;
                return;
            }
            if (m_saved >= 0) (void)!write(m_saved, buffer, static_cast<size_t>(n));
            std::lock_guard<std::mutex> lock(m_lock);
            m_text.append(buffer, static_cast<size_t>(n));
            m_changed.notify_all();
        }
    }

    int m_pipe[2] = {-1, -1};
    int m_saved = -1;
    std::thread m_reader;
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::string m_text;
};
