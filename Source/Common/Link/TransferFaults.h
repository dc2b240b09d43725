#pragma once
// What the link's sessions met while one command ran, gathered on the thread that runs it (a job's),
// so that the user is told why the command failed, not only that it did.
#include <string>
#include <vector>

#include "Common/QnResult.h"

namespace QorX0 {

struct TransferFaults {
    bool userCancel = false;  // the progress window's Cancel ended a session
    bool stopped = false;     // the job was cancelled (Disconnect, a close, a suspend, the user's cancel)
    bool silent = false;      // a request went unanswered, or was not made to an instrument known silent
    bool lost = false;        // the link was gone, or the transfer broke without an answer
    std::vector<QNRESULT> refusals;  // the instrument's error replies, each once
    std::string told;                // the link's word on what it could not send, for the command's box
};

// While one lives, the link's sessions on this thread note their failures in faults.
class TransferFaultScope {
public:
    // keepTold: what the link would tell the user is kept in faults.told instead (KeepTransferNotice).
    explicit TransferFaultScope(bool keepTold = false);
    ~TransferFaultScope();
    TransferFaultScope(const TransferFaultScope&) = delete;
    TransferFaultScope& operator=(const TransferFaultScope&) = delete;

    TransferFaults faults;

private:
    TransferFaultScope* m_previous;
    bool m_keepTold;

    friend bool KeepTransferNotice(const std::string& text);
    // Whether a command running on this thread tells its failure in a box of its own (its scope keeps
    // what the link would tell).
    bool CommandBoxTellsFaults();
    friend bool CommandBoxTellsFaults();
};

// The session's result, with the refusal it met and whether the link was up at its end. Nothing
// without a scope on this thread.
void NoteTransferResult(QNRESULT result, QNRESULT refusal, bool connected);
// A request not made: the instrument is known not to answer.
void NoteTransferSilent();
// What the link would tell the user of a send, kept for the box of the command running on this thread
// (one failure, one box); false without a scope, when the link tells it itself.
bool KeepTransferNotice(const std::string& text);
// Whether a command running on this thread tells its failure in a box of its own (its scope keeps
// what the link would tell).
bool CommandBoxTellsFaults();
// Whether this thread's last request was not made (NoteTransferSilent): nothing went on the wire, so
// nothing was tried. Kept with or without a scope.
bool LastRequestNotMade();

}  // namespace QorX0
