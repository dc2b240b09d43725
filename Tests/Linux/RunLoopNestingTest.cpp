// A loop knows how deep its nested loops run, so that teardown can wait for the outermost level.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "Linux/RunLoop.h"

TEST(RunLoopNesting, DepthCountsTheLoopsOnTheStack) {
    RunLoop loop;
    EXPECT_EQ(loop.NestingDepth(), 0);
    std::vector<int> seen;
    loop.Post(nullptr, [&] {
        seen.push_back(loop.NestingDepth());
        bool inner = false;
        loop.Post(nullptr, [&] {
            seen.push_back(loop.NestingDepth());
            inner = true;
        });
        loop.RunModal([&] { return inner; });
        seen.push_back(loop.NestingDepth());
    });
    bool done = false;
    loop.Post(nullptr, [&] { done = true; });
    EXPECT_TRUE(loop.RunUntil([&] { return done; }, 5000));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(loop.NestingDepth(), 0);
    loop.RunPending();
    EXPECT_EQ(loop.NestingDepth(), 0);
}

// Work for the outermost level waits, without going round the loop, while a nested loop runs, and
// runs once that loop has returned: the nested loop has nothing to run meanwhile.
TEST(RunLoopNesting, WorkForTheOutermostLevelWaitsForTheNestedLoopWithoutGoingRound) {
    RunLoop loop;
    std::vector<int> ranAt;
    std::vector<int> pendingInside;
    loop.Post(nullptr, [&] {
        loop.PostAtOutermost(nullptr, [&] { ranAt.push_back(loop.NestingDepth()); });
        int ticks = 0;
        loop.AddTimer(&ticks, 20, [&](RunLoop::TimerMessage) {
            ++ticks;
            pendingInside.push_back(loop.RunPending());
        });
        loop.RunModal([&] { return ticks >= 5; });
        loop.CancelOwner(&ticks);
        EXPECT_TRUE(ranAt.empty()) << "ran inside the nested loop";
    });
    EXPECT_TRUE(loop.RunUntil([&] { return !ranAt.empty(); }, 5000));
    EXPECT_EQ(ranAt, (std::vector<int>{1}));
    EXPECT_EQ(pendingInside, (std::vector<int>(5, 0))) << "the waiting work kept the nested loop busy";
    EXPECT_EQ(loop.RunPending(), 0);
}

// Work that keeps posting itself does not shut out the descriptor (the window's input).
TEST(RunLoopNesting, WorkThatKeepsComingDoesNotShutOutTheDescriptor) {
    RunLoop loop;
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_NONBLOCK), 0);
    std::string got;
    loop.SetFdSource(fds[0], [&] {
        char buffer[16];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n > 0) got.append(buffer, static_cast<size_t>(n));
        return n > 0;
    });
    bool stop = false;
    std::function<void()> again = [&] {
        if (!stop) loop.Post(nullptr, again);
    };
    loop.Post(nullptr, again);
    ASSERT_EQ(write(fds[1], "key", 3), 3);
    EXPECT_TRUE(loop.RunUntil([&] { return got == "key"; }, 3000)) << "the input was never read";
    stop = true;
    loop.RunPending();
    loop.SetFdSource(-1, nullptr);
    close(fds[0]);
    close(fds[1]);
}

// A post never blocks its poster, however much is waiting for the loop.
TEST(RunLoopNesting, APostNeverBlocksHoweverMuchWaits) {
    RunLoop loop;
    int ran = 0;
    for (int i = 0; i < 200000; ++i) loop.Post(nullptr, [&] { ++ran; });
    EXPECT_EQ(loop.RunPending(), 200000);
    EXPECT_EQ(ran, 200000);
}
