#pragma once
// What the link has to tell the user (a send the instrument refused, one that did not get through).
// A plug-in's editor is closed most of the time (every host opens a project with it closed), so a
// notice is never dropped for want of a window: it is written at once to standard error, where a
// host's log shows it, and kept until a window can show it (the editor's next open). Any thread.
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace QorX0 {

class CUserNotices {
public:
    struct Notice {
        std::string caption;
        std::string text;
    };
    // At most this many wait; the oldest goes first (the user needs the latest word most).
    static constexpr size_t kMostKept = 8;

    // Writes the notice to log as one line ("caption: text") and keeps it; a notice already waiting
    // with the same words is kept once. log null: no line.
    void Tell(const std::string& caption, const std::string& text, std::FILE* log = stderr);
    // Whether a window can show notices now (a plug-in's editor is open, the program's window runs).
    // Until told otherwise it can.
    void SetCanShow(bool canShow);
    bool CanShow() const;
    // The notices waiting, each handed out once.
    std::vector<Notice> Take();
    size_t Waiting() const;

private:
    mutable std::mutex m_lock;
    std::vector<Notice> m_waiting;
    bool m_canShow = true;
};

}  // namespace QorX0
