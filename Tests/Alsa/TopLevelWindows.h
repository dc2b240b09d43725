#pragma once
// The top-level windows other programs show on an X display, looked at from outside, and a window
// manager on it as a desktop has (kept apart from the tests' other headers: Xlib's names clash with
// theirs).
#include <memory>
#include <string>

class CTestWindowManager;

class CTopLevelWindows {
public:
    explicit CTopLevelWindows(const char* display);
    ~CTopLevelWindows();
    CTopLevelWindows(const CTopLevelWindows&) = delete;
    CTopLevelWindows& operator=(const CTopLevelWindows&) = delete;

    bool Ok() const { return m_display != nullptr; }
    // Starts a window manager on the display (stopped with the object); false, with the reason, when
    // it does not start.
    bool StartWindowManager(std::string* reason);
    // The name of a viewable top-level window of the program (either name of its WM_CLASS, in any
    // case; in the window manager's frame or not); empty when there is none.
    std::string Shown(const char* program);
    // Every top-level window, a line each: its class, name, size and whether it is viewable.
    std::string Describe();

private:
    void* m_display = nullptr;
    std::unique_ptr<CTestWindowManager> m_manager;
};
