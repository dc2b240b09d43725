// The built plug-in's editor window as a host opens it: inside the host's own window on a private X
// server, opened and closed a hundred times with nothing left behind.
#include <dirent.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <chrono>
#include <thread>

#include "Support/TestHost.h"
#include "Support/XvfbServer.h"

// With this macro, Xlib's `XEvent` is declared as `XlibEvent` in this file, which leaves the name
// `XEvent` free of it here.
#define XEvent XlibEvent
#include <X11/Xlib.h>

#ifndef TOLVA_PLUGIN_SO
#error "the plug-in's path is given by the build"
#endif

namespace {

// `CountError` is installed with `XSetErrorHandler`, which in Xlib applies to the whole process.
// It counts errors instead of letting the default handler end the test process, and Xlib ignores
// its return value.
int g_hostErrors = 0;
int CountError(Display*, XErrorEvent*) {
    ++g_hostErrors;
    return 0;
}

// The count includes "." and ".." and the descriptor `opendir` holds while it reads. Each call
// counts the same extras, so comparing two counts is still exact.
int OpenDescriptors() {
    int n = 0;
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (readdir(dir) != nullptr) ++n;
        closedir(dir);
    }
    return n;
}

class PluginEditorWindow : public ::testing::Test {
protected:
    void SetUp() override {
        m_server = std::make_unique<CXvfbServer>("1280x1024x24");
        // Without a private server the test is skipped, and `TearDown` then returns before
        // touching anything.
        if (!m_server->Available()) GTEST_SKIP() << "no private X server: " << m_server->Reason();
        char pattern[] = "/tmp/tolva-edit-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        setenv("TOLVA_LOCK_DIR", m_dir.c_str(), 1);
        // The test's own `DISPLAY` is kept so `TearDown` can restore or unset it, and the private
        // server's name is set for the plug-in to use.
        const char* display = std::getenv("DISPLAY");
        m_hadDisplay = display != nullptr;
        if (m_hadDisplay) m_display = display;
        setenv("DISPLAY", m_server->Name(), 1);
        std::thread([] {}).join();
        m_host = XOpenDisplay(m_server->Name());
        ASSERT_NE(m_host, nullptr);
        // The counter is installed before the host window is made, so errors from the host's own
        // requests are counted as well. The previous handler is kept to put back in `TearDown`.
        m_previous = XSetErrorHandler(&CountError);
        g_hostErrors = 0;
        // The host window is 900x700, larger than the editor's 816x600.
        m_window = XCreateSimpleWindow(m_host, DefaultRootWindow(m_host), 0, 0, 900, 700, 0, 0, 0x808080);
        XMapWindow(m_host, m_window);
        // The sync makes the window exist on the server before the plug-in is handed its ID.
        XSync(m_host, False);
        ASSERT_TRUE(m_plugin.Load(TOLVA_PLUGIN_SO)) << dlerror();
    }
    void TearDown() override {
        if (!m_server || !m_server->Available()) return;
        EXPECT_TRUE(m_plugin.Unload());
        if (m_host != nullptr) {
            // The previous handler is put back before the display closes.
            XSetErrorHandler(m_previous);
            XCloseDisplay(m_host);
        }
        if (m_hadDisplay) {
            setenv("DISPLAY", m_display.c_str(), 1);
        } else {
            unsetenv("DISPLAY");
        }
        unsetenv("TOLVA_LOCK_DIR");
        std::filesystem::remove_all(m_dir);
    }
    // Counts the direct children of the host window; an open editor shows up as one child. If the
    // query fails, `count` stays 0.
    int Children() {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        XQueryTree(m_host, m_window, &root, &parent, &children, &count);
        if (children != nullptr) XFree(children);
        return static_cast<int>(count);
    }

    std::unique_ptr<CXvfbServer> m_server;
    TestHost m_plugin;
    Display* m_host = nullptr;
    Window m_window = 0;
    XErrorHandler m_previous = nullptr;
    std::string m_dir;
    std::string m_display;
    bool m_hadDisplay = false;
};

}  // namespace

TEST_F(PluginEditorWindow, OpensAndClosesInsideTheHostsWindowAHundredTimes) {
    AEffect* effect = m_plugin.Instantiate();
    ASSERT_NE(effect, nullptr);
    m_plugin.Dispatch(effect, effOpen);
    EXPECT_NE(effect->flags & effFlagsHasEditor, 0);
    ERect* rect = nullptr;
    ASSERT_EQ(m_plugin.Dispatch(effect, effEditGetRect, 0, 0, &rect), 1);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->right - rect->left, 816);
    EXPECT_EQ(rect->bottom - rect->top, 600);
    // The X window ID is passed as the parent pointer.
    void* parent = reinterpret_cast<void*>(static_cast<uintptr_t>(m_window));

    // The first cycle opens the connection (the link's thread for its transfers starts with it) and
    // loads what the server and the toolkit keep for good.
    ASSERT_EQ(m_plugin.Dispatch(effect, effEditOpen, 0, 0, parent), 1);
    m_plugin.Dispatch(effect, effEditClose);
    // Samples the thread count every 10 ms until it is unchanged for 10 samples in a row, for at
    // most 500 samples (about 5 s). This gives the baseline after the first cycle's threads have
    // settled.
    int threads = TestHost::ThreadCount();
    for (int same = 0, i = 0; same < 10 && i < 500; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const int now = TestHost::ThreadCount();
        same = now == threads ? same + 1 : 0;
        threads = now;
    }
    // The descriptor baseline is taken after the first cycle, so what that cycle opens and keeps
    // for good is not counted as a leak.
    const int descriptors = OpenDescriptors();
    int opened = 0, childrenWhileOpen = 0, childrenAfterClose = 0;
    for (int cycle = 0; cycle < 100; ++cycle) {
        if (m_plugin.Dispatch(effect, effEditOpen, 0, 0, parent) == 1) ++opened;
        m_plugin.Dispatch(effect, effEditIdle);
        childrenWhileOpen += Children();
        m_plugin.Dispatch(effect, effEditClose);
        childrenAfterClose += Children();  // gone and synced before the close returned
    }
    EXPECT_EQ(opened, 100);
    // Each of the 100 cycles should show exactly one child while open, so the sum is 100. After
    // every close the sum stays 0.
    EXPECT_EQ(childrenWhileOpen, 100);
    EXPECT_EQ(childrenAfterClose, 0);
    EXPECT_EQ(OpenDescriptors(), descriptors);
    EXPECT_EQ(TestHost::ThreadCountSettled(threads), threads);
    // A host that closes twice, and one that opens twice without closing.
    m_plugin.Dispatch(effect, effEditClose);
    ASSERT_EQ(m_plugin.Dispatch(effect, effEditOpen, 0, 0, parent), 1);
    ASSERT_EQ(m_plugin.Dispatch(effect, effEditOpen, 0, 0, parent), 1);
    EXPECT_EQ(Children(), 1);
    // Closing the effect with its editor open takes the window down too.
    m_plugin.Close(effect);
    EXPECT_EQ(Children(), 0);
    XSync(m_host, False);
    EXPECT_EQ(g_hostErrors, 0);
}

TEST_F(PluginEditorWindow, AParentTheServerDoesNotKnowOpensNothing) {
    AEffect* effect = m_plugin.Instantiate();
    ASSERT_NE(effect, nullptr);
    m_plugin.Dispatch(effect, effOpen);
    // No window with ID 0x7FFFFF was created on this server, so the open must return 0 and cause
    // no X error.
    EXPECT_EQ(m_plugin.Dispatch(effect, effEditOpen, 0, 0, reinterpret_cast<void*>(uintptr_t{0x7FFFFF})), 0);
    m_plugin.Dispatch(effect, effEditClose);
    m_plugin.Close(effect);
    XSync(m_host, False);
    EXPECT_EQ(g_hostErrors, 0);
}

TEST_F(PluginEditorWindow, TwoEditorsShareTheConnectionAndCloseInAnyOrder) {
    // One of each model: a process holds one effect of a model at a time.
    AEffect* a = m_plugin.Instantiate();
    auto* b = static_cast<AEffect*>(m_plugin.CreateInstance(9));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    m_plugin.Dispatch(a, effOpen);
    m_plugin.Dispatch(b, effOpen);
    // A second parent for `b`'s editor, so each editor's children can be counted apart.
    const Window second = XCreateSimpleWindow(m_host, DefaultRootWindow(m_host), 0, 0, 900, 700, 0, 0, 0);
    XMapWindow(m_host, second);
    XSync(m_host, False);
    ASSERT_EQ(
        m_plugin.Dispatch(a, effEditOpen, 0, 0, reinterpret_cast<void*>(static_cast<uintptr_t>(m_window))),
        1);
    ASSERT_EQ(
        m_plugin.Dispatch(b, effEditOpen, 0, 0, reinterpret_cast<void*>(static_cast<uintptr_t>(second))), 1);
    m_plugin.Dispatch(a, effEditClose);
    // Closing `a` empties `m_window` only, and `b`'s editor stays under `second`.
    EXPECT_EQ(Children(), 0);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    XQueryTree(m_host, second, &root, &parent, &children, &count);
    if (children != nullptr) XFree(children);
    EXPECT_EQ(count, 1u);  // the other editor's window stays
    m_plugin.Dispatch(b, effEditClose);
    m_plugin.Close(a);
    m_plugin.Close(b);
    // `second` is destroyed only after `b`'s editor has closed and both effects are gone.
    XDestroyWindow(m_host, second);
    XSync(m_host, False);
    EXPECT_EQ(g_hostErrors, 0);
}
