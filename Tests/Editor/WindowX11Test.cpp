// The editor window in a real X window on a private Xvfb: opening on the instrument, the mode switches,
// the keyboard and wheels, closing and opening again, each step run headless first and then on the
// server with XTest input; what the server shows equals the headless render, pixel for pixel. Then
// the built plug-in itself, loaded by the test host, opens its window in the host's; and the test build of
// the plug-in with its instrument inside is played by a click on the server.
#include <dlfcn.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "Common/Editor/RenameBrowser.h"
#include "Common/Editor/WriteBrowser.h"
#include "Common/QnUtils/QnUtils.h"
#include "Editor/WindowX11Fixture.h"
#include "Hfc/Core/HfcCtrlCharEditText.h"
#include "Hfc/Core/HfcCtrlSwitch.h"

#ifndef TOLVA_PLUGIN_SO
#error "the plug-in's path is given by the build"
#endif

using namespace WindowTest;

namespace {

class WindowOnX : public EditorWindowOnX {
protected:
    // S1, S2, S6 and S14 in one run: a picture after each step.
    void Scenario(Shots& shots) {
        const char* backend = Backend();
        auto shot = [&](const std::string& name) { Take(shots, name); };
        Start(false);
        QorX0::SOUNDINDEX b012{1, 12};
        synth->PutCurSound(b012);
        Settle();
        Open();
        shot("s1-open");
        ClickControl(BackgroundLayer::kIdModeSwitch, BackgroundLayer::kTabCombi);
        Settle();
        EXPECT_EQ(Root()->GetGUIMode(), BackgroundLayer::kTabCombi) << backend;
        shot("s2-combination");
        ClickControl(BackgroundLayer::kIdModeSwitch, BackgroundLayer::kTabMulti);
        Settle();
        EXPECT_EQ(Root()->GetGUIMode(), BackgroundLayer::kTabMulti) << backend;
        shot("s2-multi");
        ClickControl(BackgroundLayer::kIdModeSwitch, BackgroundLayer::kTabProg);
        Settle();
        EXPECT_EQ(Root()->GetGUIMode(), BackgroundLayer::kTabProg) << backend;
        // S6: a key held down shows lit (the host path brings it back) and reaches the instrument.
        ClearLogs();
        const ArtGeometry::Rect key = ArtGeometry::CtlRegionRect(ArtGeometry::CtlWhiteIndex(60 - 21));
        Press(ArtGeometry::kCtlKeyboardX + key.x + 6, ArtGeometry::kCtlKeyboardY + 55);
        Block();
        Settle();
        shot("s6-key-held");
        Release();
        Block();
        Settle();
        EXPECT_TRUE(m_sim->WaitReceived(2)) << backend;
        const int channel = synth->GetGlobalChannel();
        char on[16];
        std::snprintf(on, sizeof on, "%02x 3c 40", 0x90 | channel);
        EXPECT_TRUE(HasReceived(on)) << backend;
        // S14: closed and opened again, on the instrument's mode.
        CloseWindow();
        Pump(100);
        Open();
        shot("s14-reopened");
        CloseEffect();
        // The instrument stays for the next run, back where it started.
        m_sim->With([](Sim::SimCore& c) { c.State().mode = Sim::Mode::ProgPlay; });
    }
};

}  // namespace

TEST_F(WindowOnX, ScenariosShowOnTheServerAsTheyRenderHeadless) {
    OnBothBackends([this](Shots& shots) { Scenario(shots); });
}

namespace {

// A host window on a private X server for a plug-in loaded from its shared object: the plug-in's
// editor opens its own display connection ($DISPLAY), its lock and preferences in folders of the test.
struct PluginHostOnX {
    PluginHostOnX() : server("1280x1024x24") {
        if (!server.Available()) return;
        char pattern[] = "/tmp/tolva-window-so-XXXXXX";
        if (mkdtemp(pattern) == nullptr) return;
        dir = pattern;
        setenv("TOLVA_LOCK_DIR", dir.c_str(), 1);
        setenv("DISPLAY", server.Name(), 1);
        host = XOpenDisplay(server.Name());
        if (host == nullptr) return;
        XSetErrorHandler(&CountHostError);
        window = XCreateSimpleWindow(host, DefaultRootWindow(host), 0, 0, 900, 700, 0, 0, 0x808080);
        XMapWindow(host, window);
        XSync(host, False);
    }
    ~PluginHostOnX() {
        if (host != nullptr) XCloseDisplay(host);
        unsetenv("DISPLAY");
        unsetenv("TOLVA_LOCK_DIR");
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    bool Ready() const { return host != nullptr; }
    std::unique_ptr<CHfcBmp> Grab() {
        XSync(host, False);
        return HfcX11Grab(host, window, 0, 0, ArtGeometry::kWindowWidth, ArtGeometry::kWindowHeight);
    }
    // The editor draws on its own thread and timer: pictures are taken until one equals expected or
    // the deadline passes; the last one taken.
    std::unique_ptr<CHfcBmp> GrabWhenEqual(const CHfcBmp* expected, int deadlineMs = 30000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
        for (;;) {
            auto shot = Grab();
            if (shot == nullptr || HfcDifferentPixels(shot.get(), expected) == 0 ||
                std::chrono::steady_clock::now() > end)
                return shot;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    bool HasChild() {
        Window rootWindow = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        XQueryTree(host, window, &rootWindow, &parent, &children, &count);
        if (children != nullptr) XFree(children);
        return count > 0;
    }

    CXvfbServer server;
    Sim::TempConfigHome config;
    std::string dir;
    Display* host = nullptr;
    Window window = 0;
};

}  // namespace

// The built plug-in in a host: its window opens inside the host's and shows the panel as the
// headless render does; closing and opening again leaves the host's window with our child only
// while open.
TEST_F(WindowOnX, TheBuiltPluginOpensItsWindowInTheHosts) {
    // What the window shows headless without an instrument.
    Start(true, false);
    auto headless = Shot();
    HfcWritePng(headless.get(), GalleryPath("headless-plugin-open").c_str());
    CloseEffect();
    SetPluginEditorHooks(nullptr);
    PluginHostOnX x;
    if (!x.server.Available()) GTEST_SKIP() << "no private X server: " << x.server.Reason();
    ASSERT_TRUE(x.Ready());
    {
        TestHost plugin;
        ASSERT_TRUE(plugin.Load(TOLVA_PLUGIN_SO)) << dlerror();
        AEffect* effect = plugin.Instantiate();
        ASSERT_NE(effect, nullptr);
        ERect* rect = nullptr;
        ASSERT_EQ(plugin.Dispatch(effect, effEditGetRect, 0, 0, &rect), 1);
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->right - rect->left, ArtGeometry::kWindowWidth);
        EXPECT_EQ(rect->bottom - rect->top, ArtGeometry::kWindowHeight);
        for (int round = 0; round < 3; ++round) {
            ASSERT_EQ(plugin.Dispatch(effect, effEditOpen, 0, 0, reinterpret_cast<void*>(x.window)), 1);
            if (round == 0) {
                auto shot = x.GrabWhenEqual(headless.get());
                ASSERT_NE(shot, nullptr);
                HfcWritePng(shot.get(), GalleryPath("plugin-x11-open").c_str());
                // The panel is drawn: the keyboard's white keys at the bottom, not the host's grey.
                EXPECT_NE(shot->GetPixel(ArtGeometry::kCtlKeyboardX + 6, ArtGeometry::kCtlKeyboardY + 55) &
                              0xFFFFFF,
                          0x808080u);
                EXPECT_EQ(HfcDifferentPixels(shot.get(), headless.get()), 0);
            }
            plugin.Dispatch(effect, effEditClose);
            XSync(x.host, False);
            EXPECT_FALSE(x.HasChild()) << round;
        }
        plugin.Close(effect);
    }
}

#ifdef TOLVA_SIM_PLUGIN_SO
namespace {
// What the test build's instrument reports in its file: the value of "key=".
std::string ReportValue(const std::string& path, const std::string& key) {
    std::ifstream is(path);
    std::string line;
    while (std::getline(is, line))
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "";
}
}  // namespace

// The test build of the plug-in, whose MIDI goes to a simulated instrument inside it: loaded by the
// host, its window opens in the host's on the server, connected, as the headless render of the same
// instrument shows it; a key clicked with XTest is played by the instrument through the host's
// audio blocks, and the window afterwards is the same picture again.
TEST_F(WindowOnX, TheTestBuildOfThePluginPlaysTheInstrumentFromAClickOnTheServer) {
    // Headless, over an instrument as the test build has it: first memory all zero, local control off.
    m_sim = std::make_unique<Sim::SimInstrument>(Sim::Model::Tolva, 0);
    m_port = std::make_unique<Sim::SimLoopbackPort>(m_loopback, *m_sim);
    m_sim->With([](Sim::SimCore& c) { c.State().localControl = false; });
    Start();
    auto headless = Shot();
    HfcWritePng(headless.get(), GalleryPath("headless-sim-plugin-open").c_str());
    CloseEffect();
    SetPluginEditorHooks(nullptr);
    PluginHostOnX x;
    if (!x.server.Available()) GTEST_SKIP() << "no private X server: " << x.server.Reason();
    ASSERT_TRUE(x.Ready());
    const std::string report = x.dir + "/report.txt";
    setenv("TOLVA_SIM_REPORT", report.c_str(), 1);
    {
        TestHost plugin;
        ASSERT_TRUE(plugin.Load(TOLVA_SIM_PLUGIN_SO)) << dlerror();
        AEffect* effect = plugin.Instantiate();
        ASSERT_NE(effect, nullptr);
        ASSERT_EQ(plugin.Dispatch(effect, effEditOpen, 0, 0, reinterpret_cast<void*>(x.window)), 1);
        auto shot = x.GrabWhenEqual(headless.get());
        ASSERT_NE(shot, nullptr);
        HfcWritePng(shot.get(), GalleryPath("x11-sim-plugin-open").c_str());
        EXPECT_EQ(HfcDifferentPixels(shot.get(), headless.get()), 0);

        // Middle C clicked; the host's audio blocks carry it to the instrument.
        const ArtGeometry::Rect key = ArtGeometry::CtlRegionRect(ArtGeometry::CtlWhiteIndex(60 - 21));
        XTestFakeMotionEvent(x.host, 0, ArtGeometry::kCtlKeyboardX + key.x + 6,
                             ArtGeometry::kCtlKeyboardY + 55, 0);
        XTestFakeButtonEvent(x.host, 1, True, 0);
        XTestFakeButtonEvent(x.host, 1, False, 0);
        XSync(x.host, False);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (ReportValue(report, "notes").empty() && std::chrono::steady_clock::now() < end) {
            TestHost::Process(effect, {}, 256);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(ReportValue(report, "notes"), "60");
        // The note is over: the key is drawn up again and nothing else changed.
        for (int i = 0; i < 20; ++i) TestHost::Process(effect, {}, 256);
        shot = x.GrabWhenEqual(headless.get());
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(HfcDifferentPixels(shot.get(), headless.get()), 0);
        plugin.Dispatch(effect, effEditClose);
        XSync(x.host, False);
        EXPECT_FALSE(x.HasChild());
        plugin.Close(effect);
    }
    unsetenv("TOLVA_SIM_REPORT");
    EXPECT_EQ(g_hostErrors, 0);
}
#endif

namespace {

// The write page driven from the keyboard alone, as a person types into it: real key events on the
// server (XTest), injected ones headless.
class WritePageKeysOnX : public EditorWindowOnX {
protected:
    void SetUp() override {
        EditorWindowOnX::SetUp();
        UseRealDialogs();
    }
    // Write Program from the Utility menu; the page up, the keys with its name field.
    WriteBrowser* OpenWritePage(Shots& shots, const std::string& prefix) {
        ChooseFromUtility("Write Program", shots, prefix + "write-menu");
        EXPECT_TRUE(PumpUntil([&] { return WritePage() != nullptr; }, 5000)) << Backend();
        Pump(100);
        return WritePage();
    }

    // Return typed while a field of the page is being typed in: the question comes at once and OK
    // is clicked on it. What the fields held when it came (name, number); the question into shots.
    std::pair<std::string, int> ReturnAnsweredOK(WriteBrowser* page, Shots& shots, const std::string& shot) {
        auto* name = page->GetControlById(WriteBrowser::kIdName, 0);
        std::pair<std::string, int> seen{"", -1};
        std::unique_ptr<CHfcBmp> question;
        auto answered = WhenReady(&DialogUp, [&] {
            seen = {Trimmed(name->GetPtrValue()), page->GetDestinationNumber()};
            question = TopShot();
            RawClickDialogButton("OK");
        });
        boxes.clear();
        m_askPerson = true;
        Key(XK_Return);
        EXPECT_TRUE(PumpUntil([&] { return *answered && HfcModalCount() == 0; }, 10000))
            << Backend() << ": one Return in a field asked nothing";
        m_askPerson = false;
        DropScheduled();
        if (question != nullptr) Keep(shots, shot, std::move(question));
        return seen;
    }

    // For each model: the name typed, Tab, a number typed, Tab to OK, then Escape, which ends the
    // page without writing; then the name typed, Tab, the number typed and one Return: the question
    // names the slot typed, and OK writes the sound and the name there; then a name typed and one
    // Return, from the name field: the same.
    void Scenario(Shots& shots) {
        for (unsigned char pmid : {QorX0::kPmidTolva, QorX0::kPmidNerimo}) {
            model = pmid;
            const std::string prefix = pmid == QorX0::kPmidTolva ? "write-keys-" : "write-keys-nerimo-";
            const std::string where =
                std::string(Backend()) + (pmid == QorX0::kPmidTolva ? ", Tolva" : ", Nerimo");
            const std::string caption = std::string(pmid == QorX0::kPmidTolva ? "Tolva" : "Nerimo") +
                                        " Plug-In Editor / This writes over A012 ";
            StartOnFirstMemory();
            if (HasFatalFailure()) return;
            Open();
            const std::string before12 = SimName(12), before13 = SimName(13);

            WriteBrowser* page = OpenWritePage(shots, prefix);
            ASSERT_NE(page, nullptr) << where;
            auto* name = static_cast<CHfcCtrlCharEditText*>(page->GetControlById(WriteBrowser::kIdName, 0));
            auto* number =
                static_cast<CHfcCtrlCharEditText*>(page->GetControlById(WriteBrowser::kIdNumber, 0));
            TypeText("Kept Lead");
            Key(XK_Tab);
            EXPECT_EQ(Trimmed(name->GetPtrValue()), "Kept Lead") << where;
            EXPECT_TRUE(number->IsEditing()) << where << ": Tab from the name reached nothing";
            TypeText("13");
            Key(XK_Tab);
            EXPECT_FALSE(number->IsEditing()) << where;
            EXPECT_EQ(static_cast<CHfcControl*>(page->GetRingedButton()),
                      page->GetControlById(WriteBrowser::kIdSave, 0))
                << where;
            EXPECT_EQ(page->GetDestinationNumber(), 13) << where;
            Take(shots, prefix + "after-tab-and-tab");
            Key(XK_Escape);
            EXPECT_TRUE(PumpUntil([&] { return Root()->GetModalLayer() == nullptr; }, 3000))
                << where << ": Escape after Tab from the number did nothing";
            Settle();
            EXPECT_EQ(SimName(13), before13) << where;

            page = OpenWritePage(shots, prefix + "again-");
            ASSERT_NE(page, nullptr) << where;
            number = static_cast<CHfcCtrlCharEditText*>(page->GetControlById(WriteBrowser::kIdNumber, 0));
            TypeText("Tabbed Lead");
            Key(XK_Tab);
            EXPECT_TRUE(number->IsEditing()) << where << ": Tab after typing the name reached nothing";
            TypeText("12");
            // Typing, its caret blinking: kept in the gallery, not compared.
            HfcWritePng(Shot().get(),
                        GalleryPath(std::string(Backend()) + "-" + prefix + "after-tab").c_str());
            std::string over = Trimmed(QnUtils::GetProgramName(synth, QorX0::kModeProgPlay, 0, 12).c_str());
            auto seen = ReturnAnsweredOK(page, shots, prefix + "asked-from-the-number");
            EXPECT_EQ(seen.first, "Tabbed Lead") << where;
            EXPECT_EQ(seen.second, 12) << where;
            EXPECT_EQ(boxes, std::vector<std::string>{caption + over + ".\nAre you sure?"}) << where;
            EXPECT_TRUE(PumpUntil([&] { return Root()->GetModalLayer() == nullptr; }, 5000)) << where;
            Settle();
            EXPECT_EQ(SimName(12), "Tabbed Lead") << where;
            EXPECT_NE(before12, "Tabbed Lead");
            ExpectImageEqual("after the write typed from the keyboard");
            Take(shots, prefix + "written");

            // The written slot is the current sound: the page proposes it, and the name alone is
            // typed.
            page = OpenWritePage(shots, prefix + "named-");
            ASSERT_NE(page, nullptr) << where;
            name = static_cast<CHfcCtrlCharEditText*>(page->GetControlById(WriteBrowser::kIdName, 0));
            EXPECT_EQ(page->GetDestinationNumber(), 12) << where;
            TypeText("Named Lead");
            EXPECT_TRUE(name->IsEditing()) << where;
            over = Trimmed(QnUtils::GetProgramName(synth, QorX0::kModeProgPlay, 0, 12).c_str());
            seen = ReturnAnsweredOK(page, shots, prefix + "asked-from-the-name");
            EXPECT_EQ(seen.first, "Named Lead") << where;
            EXPECT_EQ(boxes, std::vector<std::string>{caption + over + ".\nAre you sure?"}) << where;
            EXPECT_TRUE(PumpUntil([&] { return Root()->GetModalLayer() == nullptr; }, 5000)) << where;
            Settle();
            EXPECT_EQ(SimName(12), "Named Lead") << where;
            ExpectImageEqual("after the write named from the keyboard");
            CloseEffect();
        }
        model = QorX0::kPmidTolva;
    }
};

}  // namespace

// Tab, Return and Escape in the write page reach the page on the server as they do headless: one
// Return in the name or the number field asks the question and writes what was typed.
TEST_F(WritePageKeysOnX, TabReturnAndEscapeReachThePageOnTheServer) {
    OnBothBackends([this](Shots& shots) { Scenario(shots); });
}

namespace {

// The rename page driven from the keyboard alone, as the write page is: real key events on the server
// (XTest), injected ones headless.
class RenamePageKeysOnX : public EditorWindowOnX {
protected:
    void SetUp() override {
        EditorWindowOnX::SetUp();
        UseRealDialogs();
    }
    RenameBrowser* OpenRenamePage(Shots& shots, const std::string& shot) {
        ChooseFromUtility("Rename Drum Kit", shots, shot);
        CTabControl* tab = nullptr;
        EXPECT_TRUE(PumpUntil([&] { return (tab = Root()->GetModalTab()) != nullptr; }, 5000)) << Backend();
        Pump(100);
        return tab != nullptr ? dynamic_cast<RenameBrowser*>(tab->GetTabPageLayer(0)) : nullptr;
    }
    std::string SimKit(int kit) {
        return Trimmed(
            m_sim->With([&](Sim::SimCore& c) { return c.Image().RecordName(Sim::Area::DrumKit, kit); })
                .c_str());
    }
    bool PageGone() { return Root()->GetModalLayer() == nullptr; }

    // For each model, on the drum kit page: "Key Kit" typed and one Return renames the kit; then a
    // name typed, Tab (the ring on OK), Tab (on Cancel) and Space cancel; then a name typed, Tab and
    // Return rename; Escape cancels.
    void Scenario(Shots& shots) {
        for (unsigned char pmid : {QorX0::kPmidTolva, QorX0::kPmidNerimo}) {
            model = pmid;
            const std::string prefix = pmid == QorX0::kPmidTolva ? "rename-keys-" : "rename-keys-nerimo-";
            const std::string where =
                std::string(Backend()) + (pmid == QorX0::kPmidTolva ? ", Tolva" : ", Nerimo");
            StartOnFirstMemory();
            if (HasFatalFailure()) return;
            Open();
            const int kit = ShowDrumKitPage();
            ASSERT_GE(kit, 0) << where;

            RenameBrowser* page = OpenRenamePage(shots, prefix + "menu");
            ASSERT_NE(page, nullptr) << where;
            TypeText("Key Kit");
            Key(XK_Return);
            EXPECT_TRUE(PumpUntil([&] { return PageGone(); }, 5000))
                << where << ": one Return left the page up";
            Settle();
            EXPECT_EQ(SimKit(kit), "Key Kit") << where;
            EXPECT_TRUE(boxes.empty()) << where << ::testing::PrintToString(boxes);
            Take(shots, prefix + "renamed");

            page = OpenRenamePage(shots, prefix + "menu-again");
            ASSERT_NE(page, nullptr) << where;
            TypeText("Never Kit");
            Key(XK_Tab);
            EXPECT_EQ(static_cast<CHfcControl*>(page->GetRingedButton()),
                      page->GetControlById(RenameBrowser::kIdOK, 0))
                << where;
            Key(XK_Tab);
            EXPECT_EQ(static_cast<CHfcControl*>(page->GetRingedButton()),
                      page->GetControlById(RenameBrowser::kIdCancel, 0))
                << where;
            Take(shots, prefix + "ring-on-cancel");
            Key(XK_space);
            EXPECT_TRUE(PumpUntil([&] { return PageGone(); }, 5000))
                << where << ": Space on Cancel did nothing";
            Settle();
            EXPECT_EQ(SimKit(kit), "Key Kit") << where;

            page = OpenRenamePage(shots, prefix + "menu-tabbed");
            ASSERT_NE(page, nullptr) << where;
            TypeText("Tab Kit");
            Key(XK_Tab);
            Key(XK_Return);
            EXPECT_TRUE(PumpUntil([&] { return PageGone(); }, 5000)) << where << ": Return on OK did nothing";
            Settle();
            EXPECT_EQ(SimKit(kit), "Tab Kit") << where;

            page = OpenRenamePage(shots, prefix + "menu-escaped");
            ASSERT_NE(page, nullptr) << where;
            TypeText("Gone Kit");
            Key(XK_Escape);
            EXPECT_TRUE(PumpUntil([&] { return PageGone(); }, 5000)) << where << ": Escape did nothing";
            Settle();
            EXPECT_EQ(SimKit(kit), "Tab Kit") << where;
            CloseEffect();
        }
        model = QorX0::kPmidTolva;
    }
};

}  // namespace

// Return, Tab, Space and Escape finish the rename page on the server as they do headless.
TEST_F(RenamePageKeysOnX, ReturnTabSpaceAndEscapeFinishThePageOnTheServer) {
    OnBothBackends([this](Shots& shots) { Scenario(shots); });
}
