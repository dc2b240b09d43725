// A signal ends the program as Quit does, and always ends it: an exit that does not finish within
// its grace is ended as if no handler were installed. Each case runs in a child process of its own.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "App/ProgramSignals.h"

namespace {

// What became of a child: its exit status, 128 + the signal that ended it, or -1 when it was still
// there after the time (then it is killed).
int Outcome(pid_t pid, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

// A child whose program, told of the signal, either ends its exit at once (the watcher stopped) or
// never gets to its end; it says when the handlers are in place.
pid_t StartChild(bool exitHangs) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        bool told = false;
        {
            CProgramSignals signals([&told](int) { told = true; }, 300);
            if (write(ready[1], "r", 1) != 1) _exit(3);
            while (!told) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // The exit path: done at once, or it hangs (a wait nobody ends).
            if (exitHangs) std::this_thread::sleep_for(std::chrono::seconds(60));
        }
        // Past the grace: a watcher stopped in time ends nothing.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        _exit(0);
    }
    close(ready[1]);
    char c = 0;
    if (read(ready[0], &c, 1) != 1) {
        close(ready[0]);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    close(ready[0]);
    return pid;
}

}  // namespace

TEST(ProgramSignals, ASignalWhoseExitHangsStillEndsTheProgram) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const pid_t pid = StartChild(true);
        ASSERT_GT(pid, 0);
        kill(pid, signal);
        EXPECT_EQ(Outcome(pid, 20), 128 + signal) << "the program did not end";
    }
}

TEST(ProgramSignals, AnExitDoneInTimeEndsAsTheProgramChose) {
    const pid_t pid = StartChild(false);
    ASSERT_GT(pid, 0);
    kill(pid, SIGTERM);
    EXPECT_EQ(Outcome(pid, 20), 0);
}
