// What the link's sessions met, kept for the command that runs on this thread.
#include "Common/Link/TransferFaults.h"

#include <algorithm>

#include "Common/Link/Session.h"

namespace QorX0 {

namespace {
thread_local TransferFaultScope* t_scope = nullptr;
thread_local bool t_notMade = false;
}  // namespace

TransferFaultScope::TransferFaultScope(bool keepTold) : m_previous(t_scope), m_keepTold(keepTold) {
    t_scope = this;
}

TransferFaultScope::~TransferFaultScope() {
    t_scope = m_previous;
}

void NoteTransferResult(QNRESULT result, QNRESULT refusal, bool connected) {
    t_notMade = false;
    if (t_scope == nullptr || QN_SUCCEEDED(result)) return;
    TransferFaults& f = t_scope->faults;
    if (result == QN_ABORT) {
        // The job's own cancel (Disconnect, a close, a suspend) or the progress window's Cancel.
        (LinkJobCancelled() ? f.stopped : f.userCancel) = true;
    } else if (result == QN_TIMEOUT) {
        f.silent = true;
    } else if (QN_IS_REFUSED(refusal)) {
        if (std::find(f.refusals.begin(), f.refusals.end(), refusal) == f.refusals.end())
            f.refusals.push_back(refusal);
    } else if (result != QN_BUSY) {
        f.lost = true;
    }
    if (!connected) f.lost = true;
}

void NoteTransferSilent() {
    t_notMade = true;
    if (t_scope != nullptr) t_scope->faults.silent = true;
}

bool KeepTransferNotice(const std::string& text) {
    if (t_scope == nullptr || !t_scope->m_keepTold) return false;
    std::string& told = t_scope->faults.told;
    told += (told.empty() ? "" : "\n") + text;
    return true;
}

bool CommandBoxTellsFaults() {
    return t_scope != nullptr && t_scope->m_keepTold;
}

bool LastRequestNotMade() {
    return t_notMade;
}

}  // namespace QorX0
