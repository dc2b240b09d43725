// The program's spine without windows: idle tasks, menu commands, window placement, About text.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Host/Shell/ShellCore.h"

namespace {

// Records each call as a short string, so a test can compare log.back(). hasDevice and whyNot set
// StartAudio's answer, and throwOnAbout makes ShowAbout throw before anything is logged.
struct RecordingActions final : IShellActions {
    bool hasDevice = false;
    std::string whyNot;
    bool throwOnAbout = false;
    std::vector<std::string> log;
    bool StartAudio(std::string* why) override {
        log.push_back(hasDevice ? "start" : "start refused");
        // The reason is written only when starting is refused.
        if (!hasDevice) *why = whyNot;
        return hasDevice;
    }
    void StopAudio() override { log.push_back("stop"); }
    void SetEditWindowLock(bool locked) override { log.push_back(locked ? "lock" : "unlock"); }
    void ShowAbout() override {
        if (throwOnAbout) throw std::runtime_error("no bundle");
        log.push_back("about");
    }
    void ShowPreferences() override { log.push_back("pref"); }
    void PluginOperation(int slot) override { log.push_back("op " + std::to_string(slot)); }
    void Quit() override { log.push_back("quit"); }
    void NoteAlert(const char* key, const std::string& second) override {
        // The second line is added after " | " only when it is non-empty; with no reason the entry
        // is just "alert " plus the key.
        log.push_back(std::string("alert ") + key + (second.empty() ? "" : " | " + second));
    }
};

}  // namespace

TEST(ShellIdleTasks, DuplicatesAndTheAlertBeingShownAreNotQueuedAgain) {
    CIdleTaskQueue queue;
    std::vector<int> ran;
    int idles = 0;
    queue.DemandIdleTask(7);
    // The second demand of 7 is dropped, leaving 7 then 9 in order of first demand.
    queue.DemandIdleTask(7);
    queue.DemandIdleTask(9);
    EXPECT_EQ(queue.Queued(), (std::vector<int>{7, 9}));
    // Tick returns how many tasks it ran; the idle callback does not run in a tick that ran tasks.
    EXPECT_EQ(queue.Tick([&](int id) { ran.push_back(id); }, [&] { ++idles; }), 2);
    EXPECT_EQ(ran, (std::vector<int>{7, 9}));
    EXPECT_EQ(idles, 0);

    // Task 2 demands itself while its alert is shown: not queued. Task 6 demanded meanwhile runs
    // in the same tick, and task 2 may be demanded again by another task afterwards.
    ran.clear();
    queue.DemandIdleTask(2);
    queue.Tick(
        [&](int id) {
            ran.push_back(id);
            EXPECT_EQ(queue.DoingTask(), id);
            // Trace: 2 runs, its own demand is dropped, and it demands 6. Then 6 demands 2, which
            // is no longer running, so it is queued. 2 runs again, its self-demand is dropped, and
            // since ran.size() is 3 it does not demand 6, giving {2, 6, 2}.
            if (id == 2) queue.DemandIdleTask(2);
            if (id == 2 && ran.size() == 1) queue.DemandIdleTask(6);
            if (id == 6) queue.DemandIdleTask(2);
        },
        [&] { ++idles; });
    EXPECT_EQ(ran, (std::vector<int>{2, 6, 2}));
    // Outside a task, DoingTask reports 0.
    EXPECT_EQ(queue.DoingTask(), 0);

    // Nothing queued: the idle work runs instead. An unlisted id reaches the runner, which ignores it.
    EXPECT_EQ(queue.Tick([&](int id) { ran.push_back(id); }, [&] { ++idles; }), 0);
    EXPECT_EQ(idles, 1);
    // A task that fails does not stop the queue.
    queue.DemandIdleTask(8);
    queue.DemandIdleTask(9);
    ran.clear();
    queue.Tick(
        [&](int id) {
            ran.push_back(id);
            // Tick catches the throw from task 8, and task 9 still runs in the same tick.
            if (id == 8) throw std::runtime_error("gone");
        },
        nullptr);
    EXPECT_EQ(ran, (std::vector<int>{8, 9}));

    // Two tasks that keep demanding each other end the tick after a bounded number; the rest waits.
    queue.DemandIdleTask(6);
    // Each run queues the other task, so the queue never empties. The tick stops after
    // kMaxTasksPerTick tasks and leaves exactly one queued.
    const auto pingPong = [&](int id) { queue.DemandIdleTask(id == 6 ? 7 : 6); };
    EXPECT_EQ(queue.Tick(pingPong, nullptr), CIdleTaskQueue::kMaxTasksPerTick);
    EXPECT_EQ(queue.Queued().size(), 1u);
}

TEST(ShellCommandsTest, CommandTableAndExclusivePairs) {
    RecordingActions actions;
    CShellCommands commands(&actions);
    // When not playing, Play is enabled and Stop is not.
    commands.SetPlaying(false);
    EXPECT_TRUE(commands.IsEnabled(kCmdPlay));
    EXPECT_FALSE(commands.IsEnabled(kCmdStop));

    struct Step {
        uint32_t command;
        bool hasDevice;
        CommandResult result;
        const char* logged;
        bool playEnabled, lockEnabled;
        // Defaults to empty, so such a refusal's alert has no second line.
        const char* whyNot = "";
    };
    // All steps share one commands object, so each step's enabled flags follow from the steps
    // before it. Play turns off after a start and on after a stop. Lock and Unlock are logged yet
    // return kNotHandled.
    const Step steps[] = {
        {kCmdPlay, false, CommandResult::kHandled, "alert Can not play Audio", true, true},
        // The alert's second line says why audio does not play.
        {kCmdPlay, false, CommandResult::kHandled,
         "alert Can not play Audio | No audio output device was found.", true, true,
         "No audio output device was found."},
        {kCmdPlay, true, CommandResult::kHandled, "start", false, true},
        {kCmdStop, true, CommandResult::kHandled, "stop", true, true},
        {kCmdLock, true, CommandResult::kNotHandled, "lock", true, false},
        {kCmdUnlock, true, CommandResult::kNotHandled, "unlock", true, true},
        {kCmdAbout, true, CommandResult::kHandled, "about", true, true},
        {kCmdPreferences, true, CommandResult::kHandled, "pref", true, true},
        {kCmdBankOpen, true, CommandResult::kHandled, "op 10", true, true},
        {kCmdBankSaveAs, true, CommandResult::kHandled, "op 12", true, true},
        {kCmdPresetImport, true, CommandResult::kHandled, "op 13", true, true},
        {kCmdPresetExport, true, CommandResult::kHandled, "op 14", true, true},
        {kCmdQuit, true, CommandResult::kHandled, "quit", true, true},
    };
    for (const Step& s : steps) {
        actions.hasDevice = s.hasDevice;
        actions.whyNot = s.whyNot;
        actions.log.clear();
        // s.logged also labels the failure message.
        EXPECT_EQ(commands.Handle(s.command), s.result) << s.logged;
        ASSERT_FALSE(actions.log.empty()) << s.logged;
        EXPECT_EQ(actions.log.back(), s.logged);
        EXPECT_EQ(commands.IsEnabled(kCmdPlay), s.playEnabled) << s.logged;
        // Whatever happened, each pair of commands has exactly one member enabled.
        EXPECT_NE(commands.IsEnabled(kCmdPlay), commands.IsEnabled(kCmdStop));
        EXPECT_EQ(commands.IsEnabled(kCmdLock), s.lockEnabled) << s.logged;
        EXPECT_NE(commands.IsEnabled(kCmdLock), commands.IsEnabled(kCmdUnlock));
    }
    actions.log.clear();
    // An id outside the command table is not handled and triggers no action.
    EXPECT_EQ(commands.Handle(ShellCommandId("xyzw")), CommandResult::kNotHandled);
    actions.throwOnAbout = true;
    // When the About action throws, Handle returns kNotHandled instead of passing the exception
    // on; the log stays empty because the throw comes before push_back.
    EXPECT_EQ(commands.Handle(kCmdAbout), CommandResult::kNotHandled);
    EXPECT_TRUE(actions.log.empty());
}

TEST(ShellPlacementTest, CentredAndBelowTheMenuBar) {
    struct Case {
        int screenW, screenH;
        double viewW, viewH;
        int menuBar, titleBar;
        ShellPlacement expected;
    };
    const Case cases[] = {
        {1280, 1024, 816, 600, 0, 0, {232, 212, 816, 600}},
        {1280, 1024, 815.5, 599.4, 0, 0, {232, 212, 816, 599}},  // halves round up
        {1280, 1024, 816, 600, 22, 0, {232, 212, 816, 600}},     // the menu bar is above anyway
        {1024, 640, 816, 600, 22, 0, {104, 24, 816, 600}},       // small screen: below the menu bar
        {800, 600, 816, 600, 27, 20, {-8, 49, 816, 600}},        // smaller than the view
    };
    for (const Case& c : cases) {
        const ShellPlacement p =
            PlaceEditorWindow(c.screenW, c.screenH, c.viewW, c.viewH, c.menuBar, c.titleBar);
        EXPECT_EQ(p.left, c.expected.left);
        EXPECT_EQ(p.top, c.expected.top) << c.screenW << "x" << c.screenH;
        EXPECT_EQ(p.width, c.expected.width);
        EXPECT_EQ(p.height, c.expected.height);
    }
}

TEST(ShellAbout, TextOfBothVersions) {
    // The host line and the core line are joined by a single newline, with no newline at the end.
    EXPECT_EQ(ShellAboutText("Tolva Editor", "0.3.0", "Tolva Plug-In Editor", "1.0.0"),
              "Host: Tolva Editor version 0.3.0\nCore: Tolva Plug-In Editor version 1.0.0");
}
