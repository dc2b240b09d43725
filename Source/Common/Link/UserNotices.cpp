/*
 * Logs each notice as a single line the moment it arrives and queues it under one mutex for a
 * window to collect later. Take empties the queue in a single swap, and the can-show flag is only
 * stored here for callers to consult.
 */
#include "Common/Link/UserNotices.h"

#include <algorithm>

namespace QorX0 {

void CUserNotices::Tell(const std::string& caption, const std::string& text, std::FILE* log) {
    if (log != nullptr) {
        // One line, so that a log read line by line keeps it whole.
        std::string line = caption + ": " + text;
        std::replace(line.begin(), line.end(), '\n', ' ');
        line += '\n';
        std::fputs(line.c_str(), log);
        std::fflush(log);
    }
    std::lock_guard<std::mutex> lock(m_lock);
    for (const Notice& n : m_waiting)
        if (n.caption == caption && n.text == text) return;
    // A full queue drops its oldest notice, so with eight waiting a ninth removes the first and is
    // kept last.
    if (m_waiting.size() >= kMostKept) m_waiting.erase(m_waiting.begin());
    m_waiting.push_back(Notice{caption, text});
}

void CUserNotices::SetCanShow(bool canShow) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_canShow = canShow;
}

bool CUserNotices::CanShow() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_canShow;
}

std::vector<CUserNotices::Notice> CUserNotices::Take() {
    std::lock_guard<std::mutex> lock(m_lock);
    std::vector<Notice> taken;
    // Swapping under the lock leaves the queue empty, so concurrent callers never receive the same
    // notice twice.
    taken.swap(m_waiting);
    return taken;
}

size_t CUserNotices::Waiting() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_waiting.size();
}

}  // namespace QorX0
