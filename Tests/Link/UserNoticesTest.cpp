// The keeper of what the link tells the user: each notice logged at once on one line, kept until
// taken, handed out once; the same words wait once; only the latest few wait.
#include "Common/Link/UserNotices.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using QorX0::CUserNotices;

std::string Logged(std::FILE* log) {
    std::rewind(log);
    std::string text;
    for (int c = std::fgetc(log); c != EOF; c = std::fgetc(log)) text += static_cast<char>(c);
    return text;
}

TEST(UserNotices, ANoticeIsLoggedOnOneLineKeptAndTakenOnce) {
    std::FILE* log = std::tmpfile();
    ASSERT_NE(log, nullptr);
    CUserNotices notices;
    EXPECT_TRUE(notices.CanShow());
    notices.SetCanShow(false);
    notices.Tell("Tolva Plug-In Editor", "The instrument did not take Program A000.\nIt stays.", log);
    EXPECT_EQ(Logged(log), "Tolva Plug-In Editor: The instrument did not take Program A000. It stays.\n");
    EXPECT_FALSE(notices.CanShow());
    EXPECT_EQ(notices.Waiting(), 1u);
    const auto taken = notices.Take();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].caption, "Tolva Plug-In Editor");
    EXPECT_EQ(taken[0].text, "The instrument did not take Program A000.\nIt stays.");
    EXPECT_TRUE(notices.Take().empty());
    std::fclose(log);
}

TEST(UserNotices, TheSameWordsWaitOnceAndOnlyTheLatestWait) {
    std::FILE* log = std::tmpfile();
    ASSERT_NE(log, nullptr);
    CUserNotices notices;
    notices.Tell("Nerimo Editor", "refused", log);
    notices.Tell("Nerimo Editor", "refused", log);
    EXPECT_EQ(notices.Waiting(), 1u);
    // Each is still logged: a log reads as it happened.
    EXPECT_EQ(Logged(log), "Nerimo Editor: refused\nNerimo Editor: refused\n");
    for (size_t i = 0; i < CUserNotices::kMostKept + 2; ++i)
        notices.Tell("Nerimo Editor", "notice " + std::to_string(i), nullptr);
    const auto taken = notices.Take();
    ASSERT_EQ(taken.size(), CUserNotices::kMostKept);
    EXPECT_EQ(taken.back().text, "notice " + std::to_string(CUserNotices::kMostKept + 1));
    EXPECT_EQ(taken.front().text, "notice 2");
    std::fclose(log);
}

}  // namespace
