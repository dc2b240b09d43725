#pragma once
// A window manager on a private X server, for the tests where what stands above what matters (a host
// on a desktop has one): openbox started on the display, stopped with the object. Available() is
// false, with the reason, where it is not installed or does not take the screen. And what the tests
// ask of the server's stacking: a named window, the top-level holding a window, which is higher.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

// Xlib's event union is named otherwise here (ours has a class of that name).
#define XEvent XlibEvent
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

class CTestWindowManager {
public:
    explicit CTestWindowManager(const char* display) {
        m_display = XOpenDisplay(display);
        if (m_display == nullptr) {
            m_reason = "the X server does not answer";
            return;
        }
        m_pid = fork();
        if (m_pid == 0) {
            setenv("DISPLAY", display, 1);
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, 1);
                dup2(null, 2);
            }
            execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
            _exit(127);
        }
        if (m_pid < 0) {
            m_reason = "cannot fork";
            return;
        }
        // It has taken the screen once it owns the manager selection.
        const Atom selection = XInternAtom(m_display, "WM_S0", False);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < end) {
            if (XGetSelectionOwner(m_display, selection) != None) {
                m_running = true;
                return;
            }
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        m_reason = "openbox is not installed or did not take the screen";
    }
    ~CTestWindowManager() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            int status = 0;
            waitpid(m_pid, &status, 0);
        }
        if (m_display != nullptr) XCloseDisplay(m_display);
    }
    CTestWindowManager(const CTestWindowManager&) = delete;
    CTestWindowManager& operator=(const CTestWindowManager&) = delete;

    bool Available() const { return m_running; }
    const std::string& Reason() const { return m_reason; }

private:
    Display* m_display = nullptr;
    pid_t m_pid = -1;
    bool m_running = false;
    std::string m_reason;
};

// A viewable window named name anywhere on the screen (a window manager's frame holds it), 0 when
// none.
inline Window HfcFindViewableNamed(Display* display, Window from, const char* name) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, from, &root, &parent, &children, &count) == 0) return 0;
    Window found = 0;
    for (unsigned int i = count; i-- > 0 && found == 0;) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) == 0 ||
            attributes.map_state != IsViewable)
            continue;
        char* title = nullptr;
        if (XFetchName(display, children[i], &title) != 0 && title != nullptr) {
            if (std::string(title) == name) found = children[i];
            XFree(title);
        }
        if (found == 0) found = HfcFindViewableNamed(display, children[i], name);
    }
    if (children != nullptr) XFree(children);
    return found;
}

// The child of the root that holds window (itself when it is one; a frame under a window manager).
inline Window HfcTopLevelOf(Display* display, Window window) {
    for (Window w = window; w != 0;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, w, &root, &parent, &children, &count) == 0) return 0;
        if (children != nullptr) XFree(children);
        if (parent == root || parent == 0) return w;
        w = parent;
    }
    return 0;
}

// Where a top-level stands among the root's children: 0 the lowest; -1 when it is not one.
inline int HfcStackPosition(Display* display, Window topLevel) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return -1;
    int position = -1;
    for (unsigned int i = 0; i < count; ++i)
        if (children[i] == topLevel) position = static_cast<int>(i);
    if (children != nullptr) XFree(children);
    return position;
}

// The highest viewable top-level that covers the point of the screen: what a person sees there.
inline Window HfcTopLevelAt(Display* display, int x, int y) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return 0;
    Window found = 0;
    for (unsigned int i = count; i-- > 0 && found == 0;) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display, children[i], &a) == 0 || a.map_state != IsViewable) continue;
        if (x >= a.x && x < a.x + a.width + 2 * a.border_width && y >= a.y &&
            y < a.y + a.height + 2 * a.border_width)
            found = children[i];
    }
    if (children != nullptr) XFree(children);
    return found;
}
