/*
 * Implements the X side of the program-run helpers. An XSession holds one Xlib connection, opened
 * at construction and closed at destruction, and every query and injected input goes through it.
 * Callers check Ok() first, because the other methods hand the connection to Xlib without testing
 * it. Window lookups walk the root window's direct children, matching viewable ones by title or,
 * for pop-ups, by the override-redirect flag; the Wait methods repeat those lookups through
 * Eventually until a deadline. Input goes through the XTest extension and is flushed at once, with
 * short sleeps after it so the program under test can react before the next step.
 */
#include "ProgramRun.h"

#include "Hfc/Draw/HfcBmp.h"
#include "StandaloneGallery.h"

// Xlib last: its macros clash with the toolkit's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

namespace ProgramRun {

namespace {
// Turns the opaque pointer the header stores back into Xlib's type, so Xlib's names stay out of
// the header.
Display* D(void* display) {
    return static_cast<Display*>(display);
}
}  // namespace

// The error handler applies to the whole process, not only this connection. Returning 0 makes Xlib
// ignore the error instead of running its default handler, which ends the process.
XSession::XSession(const char* display) : m_display(XOpenDisplay(display)) {
    // A window can go between listing it and asking for its name: not an error of the test.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

XSession::~XSession() {
    // The connection is null when XOpenDisplay failed, and there is then nothing to close.
    if (m_display != nullptr) XCloseDisplay(D(m_display));
}

// Only the root's direct children are examined. XQueryTree lists them bottom of the stack first,
// so the result keeps that order.
std::vector<unsigned long> XSession::TopLevels(const char* title) const {
    Display* display = D(m_display);
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned int count = 0;
    std::vector<unsigned long> found;
    // When the tree cannot be read, the result is an empty list rather than an error.
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return found;
    for (unsigned int i = 0; i < count; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes{};
        // XFetchName can succeed and still leave name null for an unnamed window, so the name is
        // freed only when it was set.
        if (XFetchName(display, children[i], &name) && name != nullptr) {
            // Attributes are fetched only for windows whose title matches; windows that are
            // unmapped, or mapped under an unmapped parent, are not IsViewable and are skipped.
            if (std::string(name) == title && XGetWindowAttributes(display, children[i], &attributes) &&
                attributes.map_state == IsViewable) {
                found.push_back(children[i]);
            }
            XFree(name);
        }
    }
    if (children != nullptr) XFree(children);
    return found;
}

unsigned long XSession::FindTopLevel(const char* title) const {
    const std::vector<unsigned long> all = TopLevels(title);
    // front() is the lowest matching window in the stack.
    return all.empty() ? 0 : all.front();
}

unsigned long XSession::WaitForTopLevel(const char* title, int milliseconds) const {
    unsigned long found = 0;
    Eventually(
        [&] {
            // found keeps the last attempt's result; if the deadline passes with no match it stays
            // 0.
            found = FindTopLevel(title);
            return found != 0;
        },
        milliseconds);
    return found;
}

unsigned long XSession::WaitForAnother(const char* title, unsigned long besides, int milliseconds) const {
    unsigned long found = 0;
    Eventually(
        [&] {
            // The loop keeps the last match, and TopLevels lists bottom first, so the topmost
            // window other than besides wins.
            for (unsigned long window : TopLevels(title))
                if (window != besides) found = window;
            return found != 0;
        },
        milliseconds);
    return found;
}

bool XSession::WaitForPopup(int milliseconds) const {
    return Eventually(
        [&] {
            int x = 0, y = 0;
            // Only whether a pop-up exists matters here; its coordinates are thrown away.
            return PopupOrigin(&x, &y);
        },
        milliseconds);
}

bool XSession::PopupOrigin(int* x, int* y) const {
    Display* display = D(m_display);
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return false;
    bool found = false;
    // The search stops at the first match, the lowest viewable override-redirect child in the
    // stack.
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        found = XGetWindowAttributes(display, children[i], &attributes) && attributes.override_redirect &&
                attributes.map_state == IsViewable;
        if (found) {
            *x = attributes.x;
            *y = attributes.y;
        }
    }
    if (children != nullptr) XFree(children);
    return found;
}

bool XSession::PictureAndClose(unsigned long window, const char* name) const {
    // The 200 ms pause gives the alert time to draw. Close runs even when the picture failed, so
    // the alert never stays up.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    CHfcBmp shot;
    // The && short-circuits: nothing is written to the gallery when the screenshot fails.
    const bool pictured = Screenshot(window, &shot) && WriteStandaloneGallery(shot, name);
    Close(window);
    return pictured;
}

bool XSession::Size(unsigned long window, int* width, int* height) const {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(D(m_display), window, &attributes)) return false;
    *width = attributes.width;
    *height = attributes.height;
    return true;
}

void XSession::Origin(unsigned long window, int* x, int* y) const {
    Window unused = 0;
    XTranslateCoordinates(D(m_display), window, DefaultRootWindow(D(m_display)), 0, 0, x, y, &unused);
}

bool XSession::Screenshot(unsigned long window, CHfcBmp* shot) const {
    int width = 0, height = 0;
    if (!Size(window, &width, &height)) return false;
    XImage* image = XGetImage(D(m_display), window, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    shot->Create(width, height);
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            // Only the low 24 bits of each server pixel are kept, and the top byte is set to all
            // ones; for example 0x00336699 becomes 0xFF336699.
            shot->SetPixel(px, py, 0xFF000000u | static_cast<uint32_t>(XGetPixel(image, px, py) & 0xFFFFFF));
        }
    }
    XDestroyImage(image);
    return true;
}

void XSession::Close(unsigned long window) const {
    Display* display = D(m_display);
    // Zero-initialised so the unused data words go out as 0.
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    // A WM_PROTOCOLS message carrying WM_DELETE_WINDOW is the ICCCM close request. The program
    // decides how to answer it, so the window may stay open.
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    // With no event mask, the event goes only to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &close);
    XFlush(display);
}

void XSession::ClickAt(int x, int y) const {
    Display* display = D(m_display);
    // Screen -1 moves the pointer on the current screen; a delay of 0 sends it at once.
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XFlush(display);
    // The button is held for 60 ms, then there is a 250 ms wait so the program can act on the
    // click before the test goes on.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
}

void XSession::MoveTo(int x, int y) const {
    XTestFakeMotionEvent(D(m_display), -1, x, y, 0);
    XFlush(D(m_display));
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
}

void XSession::Key(const char* keysym, bool control) const {
    Display* display = D(m_display);
    // An unknown keysym name gives NoSymbol, and an unmapped keysym gives keycode 0.
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(keysym));
    const KeyCode ctrl = XKeysymToKeycode(display, XK_Control_L);
    // Control goes down before the key and up after it, so the program sees the key with Control
    // held.
    if (control) XTestFakeKeyEvent(display, ctrl, True, 0);
    XTestFakeKeyEvent(display, code, True, 0);
    XTestFakeKeyEvent(display, code, False, 0);
    if (control) XTestFakeKeyEvent(display, ctrl, False, 0);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
}

}  // namespace ProgramRun
