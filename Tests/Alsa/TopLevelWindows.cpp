/*
 * Enumerates an X display's top-level windows and reports on them. ForEachIn walks the root's
 * children; a child without a WM_CLASS hint is treated as a frame and its own children are visited
 * instead, one level deep only. Shown and Describe both run that walk with a callback: Shown stops
 * at the first match, Describe collects every window. The display is opened in the constructor and
 * closed in the destructor, after the manager is released.
 */
#include "TopLevelWindows.h"

#include <strings.h>

#include <functional>

#include "Hfc/HfcWindowManager.h"

namespace {

struct TopLevel {
    std::string resName, resClass, name;
    int width = 0, height = 0;
    bool viewable = false;
};

// Each top-level window: a child of the root, or a child of a window manager's frame (a child of the
// root without a class of its own); until visit returns false.
bool ForEachIn(Display* display, Window parentWindow, int depth,
               const std::function<bool(const TopLevel&)>& visit) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    // A failed query counts as nothing found, so the caller goes on with the next sibling.
    if (!XQueryTree(display, parentWindow, &root, &parent, &children, &count)) return true;
    bool more = true;
    for (unsigned i = 0; i < count && more; ++i) {
        TopLevel w;
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes)) continue;
        w.viewable = attributes.map_state == IsViewable;
        w.width = attributes.width;
        w.height = attributes.height;
        XClassHint hint{};
        const bool classed = XGetClassHint(display, children[i], &hint) != 0;
        if (classed) {
            if (hint.res_name) w.resName = hint.res_name;
            if (hint.res_class) w.resClass = hint.res_class;
            if (hint.res_name) XFree(hint.res_name);
            if (hint.res_class) XFree(hint.res_class);
        }
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name != nullptr) w.name = name;
        if (name) XFree(name);
        // Inside a frame (depth 1) every child is visited, classed or not; an unclassed child of
        // the root is descended into.
        if (classed || depth > 0) {
            more = visit(w);
        } else {
            more = ForEachIn(display, children[i], depth + 1, visit);
        }
    }
    // Freed on every path, including when the visit stopped early.
    if (children) XFree(children);
    return more;
}

void ForEachTopLevel(Display* display, const std::function<bool(const TopLevel&)>& visit) {
    ForEachIn(display, DefaultRootWindow(display), 0, visit);
}

}  // namespace

CTopLevelWindows::CTopLevelWindows(const char* display) : m_display(XOpenDisplay(display)) {}

CTopLevelWindows::~CTopLevelWindows() {
    // The manager goes first, while the display it was started on is still open.
    m_manager.reset();
    if (m_display) XCloseDisplay(static_cast<Display*>(m_display));
}

bool CTopLevelWindows::StartWindowManager(std::string* reason) {
    if (m_display == nullptr) return false;
    m_manager = std::make_unique<CTestWindowManager>(DisplayString(static_cast<Display*>(m_display)));
    if (!m_manager->Available() && reason) *reason = m_manager->Reason();
    return m_manager->Available();
}

std::string CTopLevelWindows::Shown(const char* program) {
    std::string shown;
    if (m_display == nullptr) return shown;
    ForEachTopLevel(static_cast<Display*>(m_display), [&](const TopLevel& w) {
        // Windows of 1 pixel or less in either direction are skipped, so a 1 x 1 placeholder never
        // counts as shown.
        if (!w.viewable || w.width <= 1 || w.height <= 1) return true;
        if (strcasecmp(w.resName.c_str(), program) != 0 && strcasecmp(w.resClass.c_str(), program) != 0)
            return true;
        shown = w.name.empty() ? "(no name)" : w.name;
        // Returning false stops both the loop and every enclosing level of the walk.
        return false;
    });
    return shown;
}

std::string CTopLevelWindows::Describe() {
    std::string all;
    if (m_display == nullptr) return all;
    ForEachTopLevel(static_cast<Display*>(m_display), [&](const TopLevel& w) {
        all += "  " + w.resName + "/" + w.resClass + " \"" + w.name + "\" " + std::to_string(w.width) + "x" +
               std::to_string(w.height) + (w.viewable ? " viewable" : "") + "\n";
        return true;
    });
    return all;
}
