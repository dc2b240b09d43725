// The standalone program as a user starts it: under a private X server, with the fake audio device
// and the built plug-in; and without a display or without the plug-in, where it must say why.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "Hfc/Draw/HfcBmp.h"
#include "Hfc/HfcGallery.h"
#include "ProgramRun.h"
#include "StandaloneGallery.h"
#include "Support/XvfbServer.h"

#if defined(TOLVA_EDITOR_PROGRAM) && defined(TOLVA_PLUGIN_SO) && defined(NERIMO_EDITOR_PROGRAM) && \
    defined(NERIMO_PLUGIN_SO)

namespace {

using namespace ProgramRun;

Child Launch(const std::vector<std::pair<std::string, std::string>>& env, const std::string& folder) {
    return ProgramRun::Launch(TOLVA_EDITOR_PROGRAM, env, folder);
}

// The program of each model, with the plug-in it hosts.
struct Program {
    const char* path;
    const char* plugin;
    const char* title;
    const char* pluginName;
    const char* gallery;  // the picture names' prefix
};
const Program kPrograms[] = {
    {TOLVA_EDITOR_PROGRAM, TOLVA_PLUGIN_SO, "Tolva Editor", "Tolva Plug-In Editor", ""},
    {NERIMO_EDITOR_PROGRAM, NERIMO_PLUGIN_SO, "Nerimo Editor", "Nerimo Plug-In Editor", "nerimo-"},
};

class EditorProgram : public testing::Test {
protected:
    void SetUp() override {
        m_folder = TempFolder();
        ASSERT_FALSE(m_folder.empty());
        for (const char* child : {"/first", "/second"}) ::mkdir((m_folder + child).c_str(), 0700);
    }
    void TearDown() override {
        const std::string command = "rm -rf " + m_folder;
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
    std::vector<std::pair<std::string, std::string>> Env(const std::string& display,
                                                         const std::string& plugin) {
        return {{"DISPLAY", display},           {"TOLVA_AUDIO", "fake"},
                {"TOLVA_PLUGIN", plugin},       {"HOME", m_folder},
                {"XDG_CONFIG_HOME", m_folder},  {"TOLVA_LOCK_DIR", m_folder},
                {"VST_PATH", m_folder + "/vst"}};
    }
    std::string m_folder;
};

}  // namespace

TEST_F(EditorProgram, WithoutADisplayItSaysWhyAndFails) {
    Child child = Launch(Env("", TOLVA_PLUGIN_SO), m_folder);
    EXPECT_EQ(WaitFor(child.pid, 20), 1);
    EXPECT_NE(ReadAll(child.output).find("cannot open a window: no X display"), std::string::npos)
        << ReadAll(child.output);
}

TEST_F(EditorProgram, OpensItsWindowUnderXAndClosingItEndsWithStatusZero) {
    CXvfbServer server("1280x1024x24");
    if (!server.Available()) GTEST_SKIP() << server.Reason();

    XSession x(server.Name());
    ASSERT_TRUE(x.Ok());

    for (const Program& p : kPrograms) {
        SCOPED_TRACE(p.title);
        const std::string gallery = p.gallery;
        // Without the plug-in: the alert, with its text, and once it is answered a failed status.
        Child missing = ProgramRun::Launch(p.path, Env(server.Name(), m_folder + "/none.so"), m_folder);
        const unsigned long alert = x.WaitForTopLevel(p.title, 15000);
        ASSERT_NE(alert, 0u) << ReadAll(missing.output);
        EXPECT_TRUE(x.PictureAndClose(alert, (gallery + "plugin-missing-alert").c_str()));
        EXPECT_EQ(WaitFor(missing.pid, 20), 1);
        EXPECT_NE(ReadAll(missing.output).find(std::string(p.pluginName) + ".component not found"),
                  std::string::npos)
            << ReadAll(missing.output);

        Child child = ProgramRun::Launch(p.path, Env(server.Name(), p.plugin), m_folder);
        const unsigned long window = x.WaitForTopLevel(p.title, 15000);
        ASSERT_NE(window, 0u) << ReadAll(child.output);
        int width = 0, height = 0;
        ASSERT_TRUE(x.Size(window, &width, &height));
        EXPECT_GE(width, 559);
        EXPECT_GE(height, 230);
        // Centred on the screen.
        int left = 0, top = 0;
        x.Origin(window, &left, &top);
        EXPECT_EQ(left, (1280 - width) / 2);
        EXPECT_EQ(top, (1024 - height) / 2);

        // Give it a moment to draw, then keep a screenshot for review.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        CHfcBmp shot;
        ASSERT_TRUE(x.Screenshot(window, &shot));
        EXPECT_TRUE(HfcWritePng(&shot, HfcGalleryPath((gallery + "program-window").c_str()).c_str()));

        // Close as a window manager does.
        x.Close(window);
        EXPECT_EQ(WaitFor(child.pid, 20), 0) << ReadAll(child.output);
    }
}

TEST_F(EditorProgram, TheTwoModelsProgramsRunSideBySide) {
    CXvfbServer server("1280x1024x24");
    if (!server.Available()) GTEST_SKIP() << server.Reason();
    XSession x(server.Name());
    ASSERT_TRUE(x.Ok());
    // Each under the lock of its own model's plug-in, in one lock folder: neither keeps the other out.
    Child tolva =
        ProgramRun::Launch(kPrograms[0].path, Env(server.Name(), kPrograms[0].plugin), m_folder + "/first");
    const unsigned long first = x.WaitForTopLevel(kPrograms[0].title, 15000);
    ASSERT_NE(first, 0u) << ReadAll(tolva.output);
    Child nerimo =
        ProgramRun::Launch(kPrograms[1].path, Env(server.Name(), kPrograms[1].plugin), m_folder + "/second");
    const unsigned long second = x.WaitForTopLevel(kPrograms[1].title, 15000);
    ASSERT_NE(second, 0u) << ReadAll(nerimo.output);
    EXPECT_EQ(x.TopLevels(kPrograms[0].title).size(), 1u) << "an alert came";
    EXPECT_EQ(x.TopLevels(kPrograms[1].title).size(), 1u) << "an alert came";
    x.Close(second);
    EXPECT_EQ(WaitFor(nerimo.pid, 20), 0) << ReadAll(nerimo.output);
    x.Close(first);
    EXPECT_EQ(WaitFor(tolva.pid, 20), 0) << ReadAll(tolva.output);
}

TEST_F(EditorProgram, ASecondStartSaysAnotherCopyRunsAndFails) {
    CXvfbServer server("1280x1024x24");
    if (!server.Available()) GTEST_SKIP() << server.Reason();
    XSession x(server.Name());
    ASSERT_TRUE(x.Ok());
    Child first = Launch(Env(server.Name(), TOLVA_PLUGIN_SO), m_folder + "/first");
    const unsigned long window = x.WaitForTopLevel("Tolva Editor", 15000);
    ASSERT_NE(window, 0u) << ReadAll(first.output);

    // The second: an alert over the screen, then status 1 and the reason on its error stream.
    Child second = Launch(Env(server.Name(), TOLVA_PLUGIN_SO), m_folder + "/second");
    const unsigned long alert = x.WaitForAnother("Tolva Editor", window, 15000);
    ASSERT_NE(alert, 0u) << ReadAll(second.output);
    EXPECT_TRUE(x.PictureAndClose(alert, "second-start-alert"));
    EXPECT_EQ(WaitFor(second.pid, 20), 1);
    const std::string said = ReadAll(second.output);
    EXPECT_NE(said.find("Another copy of the editor for this model is running. (its single-instance lock " +
                        m_folder + "/com.velk.TolvaPlugInEditor.lock is held)"),
              std::string::npos)
        << said;

    // The first runs on, undisturbed.
    x.Close(window);
    EXPECT_EQ(WaitFor(first.pid, 20), 0) << ReadAll(first.output);
}

#endif
