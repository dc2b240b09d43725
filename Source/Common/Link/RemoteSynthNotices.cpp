// What the link tells the user: logged at once, shown when a window can show it.
#include "Common/Link/RemoteMIDI.h"
#include "Common/Link/RemoteSynthImpl.h"
#include "Common/Link/TransferFaults.h"
#include "Common/Model/ModelStrings.h"
#include "Hfc/Base/HfcMessageBox.h"
#include "Linux/RunLoop.h"

namespace QorX0 {

void CRemoteSynthImpl::TellUser(const std::string& text) {
    m_notices.Tell(GetModalCaption(m_model, m_standalone.load()), text);
    if (m_closing.load()) return;
    // Shown on the main thread, where the program and the plug-in show their windows; the job goes on.
    if (m_mainLoop == nullptr || m_mainLoop->IsLoopThread())
        ShowNotices();
    else
        m_mainLoop->Post(this, [this] { ShowNotices(); });
}

void CRemoteSynthImpl::SetNoticeWindow(bool open) {
    m_notices.SetCanShow(open);
    // After the call that opened the window has returned: the box shows over it.
    if (open && m_mainLoop != nullptr)
        m_mainLoop->Post(this, [this] { ShowNotices(); });
    else if (open)
        ShowNotices();
}

IRemoteSynth::OwedNaming CRemoteSynthImpl::OwedNames() {
    RecordSet owed, waiting;
    {
        CImageGuard g(this);
        owed = m_owed.Owed();
        // The mode is no work of the user's to lose: the instrument keeps playing in its own, and one
        // press sets it again. Alone, it asks nothing.
        owed.reset(RecordNumber({RecArea::Mode, 0}));
        const uint32_t now = RetryTick();
        for (unsigned n = 0; n < kRecordCount; ++n) {
            if (!owed.test(n)) continue;
            // A failing record is tried again by itself; the other holds wait for the user's word.
            const RecordId id = RecordOf(n);
            const CSendLedger::Hold hold = m_ledger.HoldOf(id);
            if (hold != CSendLedger::Hold::None && hold != CSendLedger::Hold::Failing &&
                m_ledger.IsHeld(id, m_owed.ChangesOf(id), now))
                waiting.set(n);
        }
    }
    return {RecordNames(owed & ~waiting, m_model), RecordNames(waiting, m_model)};
}

void CRemoteSynthImpl::TellHeldOwed() {
    auto* link = dynamic_cast<CRemoteMIDIImpl*>(m_link);
    if (link == nullptr) return;
    // What waits for the user's word (refused, cancelled) was told of already.
    const std::vector<std::string> going = OwedNames().going;
    if (!link->TellFenceHold(!going.empty())) return;
    // A command's own box says the instrument did not answer and that what was not sent stays: that
    // tells this hold, in the command's words.
    if (CommandBoxTellsFaults()) return;
    const std::string text = "The instrument does not answer: the editor cannot send it " +
                             JoinNames(going, 4) +
                             ".\nWhat was not sent stays in the editor and goes to the instrument once it "
                             "answers again; edits made meanwhile wait with it.";
    TellUser(text);
}

void CRemoteSynthImpl::ShowNotices() {
    // Unattended (no display and no hook) nobody could read a box: the notices wait, already logged.
    if (m_closing.load() || !m_notices.CanShow() || !HfcMessageBoxCanAsk()) return;
    for (const CUserNotices::Notice& n : m_notices.Take())
        HfcMessageBox(n.text.c_str(), n.caption.c_str(), HFC_MB_OK, HFC_MB_ICONCAUTION);
}

}  // namespace QorX0
