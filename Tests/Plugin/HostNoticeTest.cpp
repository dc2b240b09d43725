// What the user must hear of while the plug-in's editor is closed (how every host opens a project):
// the instrument's refusal is written to standard error at once, kept, and shown once when the editor
// opens; never shown twice.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "Plugin/PluginOnSimulator.h"
#include "Support/OpeningEditor.h"
#include "Support/StderrCapture.h"

using PluginSim::PluginOnSimulator;

namespace {

using namespace QorX0;

class HostNoticeThreaded : public PluginOnSimulator {
protected:
    void SetUp() override {
        PluginOnSimulator::SetUp();
        SetPluginEditorHooks(&TestEditor::OpeningEditorHooks());
        HfcSetMessageBoxHook([this](const HfcMessageBoxRequest& r) {
            std::lock_guard<std::mutex> lock(m_boxLock);
            m_boxes.push_back(r.caption + " / " + r.text);
            return static_cast<int>(HFC_MB_RESULT_DEFAULT);
        });
    }
    void TearDown() override {
        PluginOnSimulator::TearDown();
        SetPluginEditorHooks(nullptr);
    }
    CRemoteSynthImpl* Synth() const { return SynthOf(m_effect); }
    std::vector<std::string> Boxes() {
        std::lock_guard<std::mutex> lock(m_boxLock);
        return m_boxes;
    }
    VstIntPtr EditOpen() {
        static int window = 0;
        return m_effect->dispatcher(m_effect, effEditOpen, 0, 0, &window, 0.0f);
    }
    void EditClose() { m_effect->dispatcher(m_effect, effEditClose, 0, 0, nullptr, 0.0f); }
    // The host hands over a project that keeps every part of the instrument's data.
    void HandOverProject(uint32_t seed) {
        SelectEverything(m_effect);
        const auto project = SynthTest::KnownImage(seed);
        ASSERT_EQ(SetChunk(m_effect, false, SynthTest::StreamOf(GetParam(), *project, FTYPE_VSTBANK)), 1);
    }
    // Until the link is idle and the main thread has run what the link posted to it.
    bool Settle() {
        const bool idle = m_loop.RunUntil([&] { return Synth()->IsIdle(); }, 90000);
        m_loop.RunPending();
        return idle;
    }

    std::mutex m_boxLock;
    std::vector<std::string> m_boxes;
};

// The host hands over a project while memory protect is on and the editor is closed.
TEST_P(HostNoticeThreaded, ARefusalWhileTheEditorIsClosedIsLoggedKeptAndShownOnceAtItsOpen) {
    const std::string model = GetParam() == QorX0::kPmidNerimo ? "Nerimo" : "Tolva";
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    ASSERT_TRUE(WaitConnected(m_effect));
    m_sim->With([](Sim::SimCore& c) { c.State().protect = true; });
    CStderrCapture log;
    HandOverProject(631);
    // Written where a host's log shows it: one line, under the model's caption.
    ASSERT_TRUE(m_loop.RunUntil([&] { return log.Count("did not take") > 0; }, 90000))
        << "nothing written to standard error: " << log.Text();
    ASSERT_TRUE(Settle());
    const std::string text = log.Text();
    const size_t at = text.find("did not take");
    const size_t lineStart = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
    const std::string line = text.substr(lineStart, text.find('\n', at) - lineStart);
    EXPECT_NE(line.find(model), std::string::npos) << line;
    EXPECT_NE(line.find("stays in the editor"), std::string::npos) << line;
    EXPECT_GT(Synth()->OwedCount(), 0u);
    EXPECT_TRUE(Boxes().empty()) << "shown with no window to show it: " << Boxes()[0];
    EXPECT_EQ(Synth()->NoticesWaiting(), 1u);

    ASSERT_EQ(EditOpen(), 1);
    ASSERT_TRUE(m_loop.RunUntil([&] { return !Boxes().empty(); }, 30000)) << "nothing shown at the open";
    EXPECT_NE(Boxes()[0].find("did not take"), std::string::npos) << Boxes()[0];
    EXPECT_NE(Boxes()[0].find(model), std::string::npos) << Boxes()[0];

    // Closed and opened again: every notice was shown once, none twice, none is left.
    EditClose();
    ASSERT_EQ(EditOpen(), 1);
    ASSERT_TRUE(Settle());
    // Each box's line is in the log (it was written first).
    EXPECT_TRUE(log.WaitForCount("did not take", static_cast<int>(Boxes().size()), 30000)) << log.Text();
    EXPECT_EQ(static_cast<int>(Boxes().size()), log.Count("did not take")) << log.Text();
    EXPECT_EQ(Synth()->NoticesWaiting(), 0u);
    EditClose();
}

// With the editor open the refusal is shown at once (and logged), once.
TEST_P(HostNoticeThreaded, ARefusalWhileTheEditorIsOpenIsShownAtOnce) {
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    ASSERT_EQ(EditOpen(), 1);
    ASSERT_TRUE(WaitConnected(m_effect));
    m_sim->With([](Sim::SimCore& c) { c.State().protect = true; });
    CStderrCapture log;
    HandOverProject(632);
    ASSERT_TRUE(m_loop.RunUntil([&] { return !Boxes().empty(); }, 90000)) << "nothing shown";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("did not take"), std::string::npos) << Boxes()[0];
    EXPECT_TRUE(log.WaitFor("did not take", 30000)) << log.Text();
    EXPECT_EQ(Synth()->NoticesWaiting(), 0u);
    EditClose();
}

INSTANTIATE_TEST_SUITE_P(BothModels, HostNoticeThreaded, ::testing::Values(1, 9));

}  // namespace

// ---- The kept notice on a desktop: the built plug-in (the build that carries the simulated
// instrument, memory protect on) in a host's window on a private X server with a window manager.

#if defined(TOLVA_SIM_PLUGIN_SO) && defined(NERIMO_SIM_PLUGIN_SO)

#include "Hfc/Core/HfcDialogs.h"
#include "Hfc/Draw/HfcBmp.h"
#include "Hfc/HfcGallery.h"
#include "Support/XvfbServer.h"
// Xlib last: its macros meet the names above.
#include "Hfc/HfcWindowManager.h"
#include "Hfc/HfcX11Shot.h"

#include <X11/extensions/XTest.h>

namespace {

class KeptNoticeOnADesktop : public ::testing::TestWithParam<unsigned char> {
protected:
    void SetUp() override {
        m_server = std::make_unique<CXvfbServer>("1280x1024x24");
        if (!m_server->Available()) GTEST_SKIP() << "no private X server: " << m_server->Reason();
        char pattern[] = "/tmp/tolva-notice-x-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        for (const char* name : {"DISPLAY", "TOLVA_LOCK_DIR", "XDG_CONFIG_HOME", "TOLVA_SIM_PROTECT"}) {
            const char* value = std::getenv(name);
            m_saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
        setenv("DISPLAY", m_server->Name(), 1);
        setenv("TOLVA_LOCK_DIR", m_dir.c_str(), 1);
        setenv("XDG_CONFIG_HOME", m_dir.c_str(), 1);
        setenv("TOLVA_SIM_PROTECT", "1", 1);
        m_host = XOpenDisplay(m_server->Name());
        ASSERT_NE(m_host, nullptr);
        // Windows come and go while the test looks at the tree: a window gone is no failure.
        m_previousHandler = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        ASSERT_TRUE(
            m_plugin.Load(GetParam() == QorX0::kPmidNerimo ? NERIMO_SIM_PLUGIN_SO : TOLVA_SIM_PLUGIN_SO));
    }
    void TearDown() override {
        if (m_effect != nullptr) m_plugin.Close(m_effect);
        m_plugin.Unload();
        if (m_host != nullptr) {
            XCloseDisplay(m_host);
            XSetErrorHandler(m_previousHandler);
        }
        for (const auto& [name, value] : m_saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        if (!m_dir.empty()) std::filesystem::remove_all(m_dir);
    }
    static bool Eventually(const std::function<bool()>& condition, int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return condition();
    }
    // A project opened while the editor is closed, that the instrument refuses, then the editor
    // opened: its notice, kept, shows over it (its picture kept under name).
    void NoticeOverTheEditor(const std::string& picture);
    void ClickAt(int x, int y) {
        XTestFakeMotionEvent(m_host, 0, x, y, 0);
        XTestFakeButtonEvent(m_host, 1, True, 0);
        XTestFakeButtonEvent(m_host, 1, False, 0);
        XSync(m_host, False);
    }

    std::unique_ptr<CXvfbServer> m_server;
    std::unique_ptr<CTestWindowManager> m_wm;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
    std::string m_dir;
    Display* m_host = nullptr;
    XErrorHandler m_previousHandler = nullptr;
    TestHost m_plugin;
    AEffect* m_effect = nullptr;
};

void KeptNoticeOnADesktop::NoticeOverTheEditor(const std::string& picture) {
    const std::string caption =
        GetParam() == QorX0::kPmidNerimo ? "Nerimo Plug-In Editor" : "Tolva Plug-In Editor";
    m_effect = m_plugin.Instantiate();
    ASSERT_NE(m_effect, nullptr);
    m_plugin.Dispatch(m_effect, effOpen);
    CStderrCapture log;
    const std::string project =
        SynthTest::StreamOf(GetParam(), *SynthTest::KnownImage(641), QorX0::FTYPE_VSTBANK);
    ASSERT_EQ(TestHost::SetChunk(m_effect, false, project), 1);
    // Switched on: it finds the instrument, which refuses what the project brings.
    m_plugin.Dispatch(m_effect, effMainsChanged, 0, 1);
    ASSERT_TRUE(log.WaitFor("did not take", 90000)) << "no refusal: " << log.Text();
    EXPECT_EQ(HfcFindViewableNamed(m_host, DefaultRootWindow(m_host), caption.c_str()), 0u)
        << "shown with the editor closed";

    // The host opens the editor in its window and shows the window after, as hosts do.
    const Window host =
        XCreateSimpleWindow(m_host, DefaultRootWindow(m_host), 120, 90, 816, 600, 0, 0, 0x808080);
    XStoreName(m_host, host, "Host Plug-In Window");
    XSync(m_host, False);
    ASSERT_EQ(m_plugin.Dispatch(m_effect, effEditOpen, 0, 0, reinterpret_cast<void*>(host)), 1);
    // The notice comes at once; a host busy with its own window shows that window after it, on
    // top.
    Window box = 0;
    ASSERT_TRUE(Eventually(
        [&] { return (box = HfcFindViewableNamed(m_host, DefaultRootWindow(m_host), caption.c_str())) != 0; },
        30000))
        << "the notice never showed";
    XMapRaised(m_host, host);
    XSync(m_host, False);
    ASSERT_TRUE(Eventually(
        [&] { return HfcFindViewableNamed(m_host, DefaultRootWindow(m_host), "Host Plug-In Window") != 0; },
        30000));
    // Above the host's window, and the window a person sees where the box is.
    int left = 0, top = 0, width = 0, height = 0;
    auto boxAbove = [&] {
        XSync(m_host, False);
        Window child = 0;
        XTranslateCoordinates(m_host, box, DefaultRootWindow(m_host), 0, 0, &left, &top, &child);
        XWindowAttributes a;
        if (XGetWindowAttributes(m_host, box, &a) == 0) return false;
        width = a.width;
        height = a.height;
        const Window boxTop = HfcTopLevelOf(m_host, box), hostTop = HfcTopLevelOf(m_host, host);
        return HfcStackPosition(m_host, boxTop) > HfcStackPosition(m_host, hostTop) &&
               HfcTopLevelAt(m_host, left + width / 2, top + height / 2) == boxTop;
    };
    EXPECT_TRUE(Eventually(boxAbove, 10000)) << "the notice is beneath the editor";
    // Over the editor: its middle is within the host's window.
    int hostLeft = 0, hostTop = 0;
    Window child = 0;
    XTranslateCoordinates(m_host, host, DefaultRootWindow(m_host), 0, 0, &hostLeft, &hostTop, &child);
    EXPECT_TRUE(left + width / 2 > hostLeft && left + width / 2 < hostLeft + 816 &&
                top + height / 2 > hostTop && top + height / 2 < hostTop + 600)
        << "the notice stands at " << left << "," << top << ", the editor at " << hostLeft << "," << hostTop;

    // What the person sees: the box over the editor.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const int shotLeft = std::max(0, hostLeft - 40), shotTop = std::max(0, hostTop - 40);
    const int shotWidth = std::min(900, DisplayWidth(m_host, DefaultScreen(m_host)) - shotLeft);
    const int shotHeight = std::min(690, DisplayHeight(m_host, DefaultScreen(m_host)) - shotTop);
    auto shot = HfcX11Grab(m_host, DefaultRootWindow(m_host), shotLeft, shotTop, shotWidth, shotHeight);
    ASSERT_NE(shot, nullptr);
    HfcWritePng(shot.get(),
                HfcGalleryPath((GetParam() == QorX0::kPmidNerimo ? "nerimo-" : "") + picture).c_str());
    // The box's face covers most of where it stands.
    int face = 0;
    for (int y = top; y < top + height; y += 4)
        for (int x = left; x < left + width; x += 4) {
            const int sx = x - shotLeft, sy = y - shotTop;
            if (sx >= 0 && sy >= 0 && sx < shot->GetWidth() && sy < shot->GetHeight() &&
                (shot->GetPixel(sx, sy) & 0xFFFFFF) == 0xECECEC)
                ++face;
        }
    EXPECT_GT(face, (width / 4) * (height / 4) / 2) << "the box is not what shows where it stands";

    // Answered with a click on its one button: it goes.
    ClickAt(left + width - CHfcDialogWindow::kMargin - CHfcDialogWindow::kButtonWidth / 2,
            top + height - CHfcDialogWindow::kMargin - CHfcDialogWindow::kButtonHeight / 2);
    EXPECT_TRUE(Eventually(
        [&] { return HfcFindViewableNamed(m_host, DefaultRootWindow(m_host), caption.c_str()) == 0; }, 10000))
        << "the click did not answer it";
    m_plugin.Dispatch(m_effect, effEditClose);
    XDestroyWindow(m_host, host);
    XSync(m_host, False);
}

// A project opened while the editor is closed (a host's usual state) that the instrument refuses:
// the notice kept for the editor's open stands above the editor in the host's window, where the
// user sees it, and a click on its button answers it. On a desktop's window manager, and with none.
TEST_P(KeptNoticeOnADesktop, WithAWindowManagerTheNoticeKeptForTheEditorsOpenStandsAboveIt) {
    m_wm = std::make_unique<CTestWindowManager>(m_server->Name());
    if (!m_wm->Available()) GTEST_SKIP() << "no window manager: " << m_wm->Reason();
    NoticeOverTheEditor("kept-notice-over-editor");
}

TEST_P(KeptNoticeOnADesktop, WithNoWindowManagerTheNoticeKeptForTheEditorsOpenStandsAboveIt) {
    NoticeOverTheEditor("kept-notice-over-editor-no-wm");
}

INSTANTIATE_TEST_SUITE_P(BothModels, KeptNoticeOnADesktop, ::testing::Values(1, 9));

}  // namespace

#endif
