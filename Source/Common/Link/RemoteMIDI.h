#pragma once
// The exclusive link to one instrument: finds it among the MIDI ports with a device inquiry, keeps
// its identity, channel, mode and current sounds, runs one session per exclusive message, parses what
// the instrument sends and hands it to the owner, and sends short messages through the timed output.
#include <atomic>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Common/Link/AnswerRules.h"
#include "Common/Link/DumpPacking.h"
#include "Common/Link/IRemoteMIDI.h"
#include "Common/Link/LinkJobs.h"
#include "Common/Link/MidiOutQueue.h"
#include "Common/Link/Session.h"
#include "Common/Link/SysexMessages.h"
#include "Linux/MidiIO/MidiIO.h"
#include "Linux/Sync.h"

namespace QorX0 {

// The link's output; final, so that the link may delete it.
class CLinkMIDIOut final : public CMIDIOut {};

class CRemoteMIDIImpl final : public IRemoteMIDI,
                              public IMIDIInCallback,
                              private ISXFrameSink,
                              private ISXOutput {
public:
    explicit CRemoteMIDIImpl(unsigned char model);
    ~CRemoteMIDIImpl() override;
    CRemoteMIDIImpl(const CRemoteMIDIImpl&) = delete;
    CRemoteMIDIImpl& operator=(const CRemoteMIDIImpl&) = delete;

    // ---- IRemoteMIDI
    bool UIActivate() override;
    void UIDeactivate() override;
    bool UIIsActive() override;
    bool UIIsAborted() override;
    // Any thread: the running session ends with QN_ABORT, and every later one fails at once.
    void AbortSessions() { m_session.AbortSessions(); }
    // Any thread: the running session ends as cancelled; later ones run.
    void CancelSession() { m_session.CancelRunning(); }
    // Any thread: as CancelSession, but the message on the wire is cut short and closed.
    void CutSession() { m_session.CutRunning(); }
    // The owner runs its waits for the instrument on a jobs' thread of its own (InLinkJob): the records
    // of refused changes are then read again only there, when the owner calls ReadRefused, never on
    // the thread that hears of a refusal or of an answer (the user's, the host's).
    void SetWaitsOnJobsOnly(bool onJobs) { m_waitsOnJobsOnly.store(onJobs); }
    bool HasRefused() const { return m_hasRefused.load(); }
    // Any thread: whether the owner, which still owes the instrument something (owed), is to tell the
    // user that the fence holds: once per hold (CAnswerRules::TellHold).
    bool TellFenceHold(bool owed);
    void ReadRefused() { ReadRefusedAgain(); }
    bool UIConfigure(const char* text, unsigned total, unsigned scale, unsigned offset) override;
    void UIProgress(unsigned total, unsigned position, const char* text) override;
    int UIWait(unsigned ms) override;

    bool Connect(IRemoteMIDICallback* callback, bool captionFlag, bool withWindow = true) override;
    bool Connect(IRemoteMIDICallback* callback, bool captionFlag, std::string inputName,
                 std::string outputName, bool withWindow = true) override;
    void Disconnect() override;
    void SetAnswering(bool answering) override;
    bool DumpAsked() const override { return m_dumpAsked.load(); }
    bool DumpAnswers() const override { return m_dumpAnswers.load(); }
    bool DumpLate() const override { return m_dumpLate.load(); }
    unsigned WireMicrosPerByte() const override;

    bool GetConnectionState(MIDIDevKey* out, MIDIDevKey* in, DEVICEINQUIRYDATA* inquiry,
                            MODEANDSTATE* state) const override;
    unsigned char GetMode() const override;
    SOUNDINDEX GetBnkPgmPair() const override;
    unsigned char GetGlobalChannel() const override;
    bool GetGMMapping() const override;
    const MODEANDSTATE* GetModeAndState() const override;

    QNRESULT SendShortMsg(long long time, const void* data, unsigned length) override;
    QNRESULT SendProgramChange(unsigned bank, unsigned number) override;

    QNRESULT SendModeAndStateReq() override;
    QNRESULT PostModeAndStateReq() override;
    QNRESULT SendCurProgDumpReq() override;
    QNRESULT SendProgDumpReq(int bank, int number) override;
    QNRESULT SendCurCombiDumpReq() override;
    QNRESULT SendCombiDumpReq(int bank, int number) override;
    QNRESULT SendCurMultiDumpReq() override;
    QNRESULT SendMultiDumpReq(int index) override;
    QNRESULT SendGlobalDumpReq() override;
    QNRESULT SendDrumkitDumpReq(int index) override;
    QNRESULT SendArpPatternDumpReq(int index) override;
    QNRESULT SendExtControlDumpReq(int index) override;
    QNRESULT SendAllDumpReq() override;

    QNRESULT SendProgWriteReq(int bank, int number) override;
    QNRESULT SendCombiWriteReq(int bank, int number) override;
    QNRESULT SendMultiWriteReq(int number) override;

    QNRESULT SendCurProgDump(const void* data, unsigned size) override;
    QNRESULT SendProgDump(int bank, int number, const void* data, unsigned size) override;
    QNRESULT SendCurCombiDump(const void* data, unsigned size) override;
    QNRESULT SendCombiDump(int bank, int number, const void* data, unsigned size) override;
    QNRESULT SendCurMultiDump(const void* data, unsigned size) override;
    QNRESULT SendMultiDump(int index, const void* data, unsigned size) override;
    QNRESULT SendGlobalDump(const void* data, unsigned size) override;
    QNRESULT SendDrumkitDump(int index, const void* data, unsigned size) override;
    QNRESULT SendArpPatternDump(int index, const void* data, unsigned size) override;
    QNRESULT SendExtControlDump(int index, const void* data, unsigned size) override;
    QNRESULT SendAllDump(const void* data, unsigned size) override;

    QNRESULT SendMasterVolumeChange(unsigned volume) override;
    QNRESULT SendModeChange(unsigned char mode) override;
    QNRESULT SendParamChange(unsigned char mode, int pid, int value) override;
    QNRESULT SendDrumkitParamChange(unsigned kit, unsigned slot, int param, int value) override;
    QNRESULT PostDrumkitParamChange(unsigned kit, unsigned slot, int param, int value) override;
    QNRESULT SendArpPatternParamChange(unsigned pattern, int param, unsigned index, int value) override;
    QNRESULT SendExtControlParamChange(unsigned set, int param, int value) override;

    std::vector<MIDIDevKey> GetMIDIInKeyDevArray() const override;
    std::vector<MIDIDevKey> GetMIDIOutKeyDevArray() const override;

    // ---- IMIDIInCallback (MIDI read thread)
    void OnMIDIShort(IMIDIIn* port, long long time, const void* data, unsigned int length) override;
    void OnMIDILong(IMIDIIn* port, long long time, const void* data, unsigned int length) override;
    void OnMIDILost(IMIDIIn* port) override;
    void OnMIDIStray(IMIDIIn* port, unsigned int count) override;

    // Test support: when set, every sender calls it right after taking the output, so that a test can
    // hold a sender there while another thread replaces the output.
    static std::atomic<void (*)()> s_outTakenHook;
    // Tests: the short messages queued for now or earlier have gone to the port (see
    // CMIDIOut::WaitDueSentForTest); true with no output.
    bool WaitOutputSentForTest(unsigned timeoutMs);

private:
    // ISXFrameSink: the parser, on every stored piece of an exclusive message.
    void OnSXPiece(bool complete) override;
    // ISXOutput, for the session worker.
    void LockPort() override;
    void UnlockPort() override;
    QNRESULT SendLong(const void* data, unsigned length) override;
    void CutPause(bool cut) override;

    QNRESULT DoSXSession(unsigned flags, unsigned txTotal, const void* header, unsigned headerLength,
                         const void* body, unsigned bodyLength, unsigned replySize, const SXSig& reply,
                         const SXSig& error, unsigned timeoutMs);
    // The session itself, its wait given.
    QNRESULT RunSession(unsigned flags, unsigned txTotal, const void* header, unsigned headerLength,
                        const void* body, unsigned bodyLength, unsigned replySize, const SXSig& reply,
                        const SXSig& error, unsigned timeout);
    // After an acknowledgement was missed: an inquiry (or, unanswered, the poll) whose answer shows
    // that the instrument has sent every earlier answer (the rules: CAnswerRules). QS_OK, or the
    // failure that leaves the message unsent.
    QNRESULT ClearLateAcknowledgement(unsigned timeout);
    bool FenceOwed();
    QNRESULT DoMessage(const SXMessage& message, const void* body = nullptr, unsigned bodyLength = 0);
    // A dump request; answer is the header of the dump that answers it. Not answered in time, a dump
    // of that record may still come: see TakeLateDump.
    QNRESULT DoDumpRequest(const SXMessage& request, const SXMessage& answer);
    void ExpectLateDump(const SXMessage& answer, unsigned forMs);
    // Read thread, for a dump that came whole: whether it is the late answer of a request that gave up
    // on its record, within its window (each such request is answered once).
    CAnswerRules::Late TakeLateDump(const SXParsed& dump);
    // Begins a session; on a job's thread it waits (kJobPatienceMs at most) while another thread's
    // session runs.
    QNRESULT BeginSession(unsigned flags, unsigned txTotal, const void* header, unsigned headerLength,
                          const void* body, unsigned bodyLength, unsigned replySize, const SXSig& reply,
                          const SXSig& error);
    static constexpr uint32_t kJobPatienceMs = 5000;
    // A message sent at once, its answer left to arrive later: QN_BUSY while a session runs or a message
    // is arriving.
    QNRESULT PostMessage(const SXMessage& request);
    // A session whose reply is wanted waits for it: the instrument answers, or a progress window shows
    // the wait (and lets the user end it).
    bool WaitsForReply(unsigned flags);
    // A change the instrument refused: the record it addressed is asked for again, so that the editor
    // shows what the instrument holds instead of the refused value. What cannot be asked now (another
    // refusal, a session running) is asked at the owner's next word that the instrument answers.
    void OnChangeRefused(const SXMessage& change);
    void ReadRefusedAgain();
    // The request for the record a change addresses; QS_OK (nothing asked) for a mode change.
    QNRESULT RequestChangedRecord(const SXMessage& change);
    QNRESULT DoDump(const SXMessage& header, SXDump dump, SXScope scope, const void* data, unsigned size);

    // The common start of both connects; true when it activated the dialog.
    bool BeginConnect(IRemoteMIDICallback* callback, bool captionFlag, bool withWindow = true);
    bool FinishConnect(bool found);
    // Device inquiry on the link's ports; true when our model answered. Silence is asked again
    // until tries asks have gone unanswered; each ask waits waitMs for the answer (0: the inquiry's
    // own short wait). Only its answer sets the instrument's identity and channel.
    bool Inquire(int tries = 1, unsigned waitMs = 0);

    // The search of every port (RemoteMIDISearch.cpp). Its inputs are open all at once and the
    // inquiry goes to one output at a time, through an output that connects to nothing: its answer
    // may come on any input, which becomes the link's.
    struct SearchInput {
        IMIDIIn* port;
        MIDIDevKey key;
        std::vector<uint8_t> message;  // the start of the exclusive message arriving on it
    };
    // Opens the inputs listed now and not yet open; puts the outputs listed now and not yet known
    // first in line (a port that appeared during the search is asked next).
    void ListSearchPorts(std::deque<MIDIDevKey>* line, std::vector<uint32_t>* known);
    // Closes the search's inputs, but the link's.
    void CloseSearchInputs();
    // Disconnect, but the inputs a search that found nothing keeps open stay so.
    void DropConnection();
    // Read thread: a piece from a search input that is not the link's input (yet).
    void SearchPiece(IMIDIIn* port, const void* data, unsigned length);
    // Once found, the link's output is an ordinary one, connected to the instrument's port.
    void ConnectFoundOutput(const MIDIDevKey& outKey);
    void StoreIdentity(const MIDIDevKey& out, const MIDIDevKey& in);
    void ResetState();
    void HandleDump(const SXParsed& parsed, bool complete);
    // The unasked thread: the session of a large dump nobody asked for (sent from the instrument's
    // panel), which waits for its rest and shows its progress, unless another session runs.
    void TakeUnaskedDump();
    // Ends that session (as cancelled: the rest of the dump is dropped) and waits until its thread is
    // idle; the input is closed first, so that none begins after it.
    void EndUnaskedWait();
    // Whether the reply ended the running session.
    bool Complete(QNRESULT result);

    const unsigned char m_model;
    SXRcvCtx m_rcv;
    SXSessionCtx m_session;
    SXSessionWorker m_worker;  // after the session: stopped before it goes
    // The thread that waits for an unasked dump: seconds to minutes at a DIN cable's pace, never on
    // the thread of the user, the host or the window (after the session: stopped before it goes).
    CLinkJobs m_unasked;
    std::atomic<bool> m_unaskedPosted{false};  // its session is queued and has not started yet

    // Senders on any thread (host MIDI comes on the audio thread at any moment) use the output only
    // through an OutUse; it is freed only after ReleaseOut, which waits until no sender holds it.
    class OutUse;
    CLinkMIDIOut* ReleaseOut();

    std::atomic<CLinkMIDIOut*> m_out{nullptr};
    std::atomic<int> m_outUsers{0};
    std::atomic<IMIDIIn*> m_in{nullptr};
    std::atomic<IRemoteMIDICallback*> m_callback{nullptr};
    std::atomic<bool> m_connected{false};
    // The output answered as the instrument: until then nothing of the host's goes to it.
    std::atomic<bool> m_found{false};
    // A connection's inquiry waits for its answer (the only answer that sets identity and channel).
    std::atomic<bool> m_identityWanted{false};
    std::atomic<bool> m_searching{false};
    CHfcCriticalSection m_searchLock;
    std::vector<SearchInput> m_searchInputs;  // under m_searchLock
    bool m_captionFlag = false;
    std::atomic<bool> m_dumpAsked{true};    // of the dump being handed over (read thread)
    std::atomic<bool> m_dumpAnswers{true};  // the same
    std::atomic<bool> m_dumpLate{false};    // the same
    // The last piece parsed completed its message (the framing ends it right after).
    std::atomic<bool> m_pieceComplete{true};
    // The instrument answers, as far as the link knows (SetAnswering).
    std::atomic<bool> m_answering{true};
    std::atomic<bool> m_ownerTells{false};  // the owner calls SetAnswering
    // Exclusive bytes received on the input port so far (the inquiry tells a dump in progress by them).
    std::atomic<uint64_t> m_inputBytes{0};
    CHfcCriticalSection m_refusedLock;
    std::vector<SXMessage> m_refused;  // one change a record (under m_refusedLock)
    std::atomic<bool> m_hasRefused{false};
    std::atomic<bool> m_readingRefused{false};
    std::atomic<bool> m_waitsOnJobsOnly{false};
    // Which late answer is whose: the late dumps' windows and the fence (under m_rulesLock).
    CHfcCriticalSection m_rulesLock;
    CAnswerRules m_rules;

    // State learned from the instrument, written on the read thread, read anywhere.
    mutable CHfcCriticalSection m_stateLock;
    MIDIDevKey m_inKey;
    MIDIDevKey m_outKey;
    std::vector<MIDIDevKey> m_inKeys;
    std::vector<MIDIDevKey> m_outKeys;
    uint8_t m_channel = 0;
    uint8_t m_mode = 0;
    SOUNDINDEX m_prog{255, 255};
    SOUNDINDEX m_combi{255, 255};
    SOUNDINDEX m_multi{255, 255};
    bool m_gmMapping = false;
    DEVICEINQUIRYDATA m_inquiry{};
    MODEANDSTATE m_modeState{};
    uint8_t m_bankMsb = 0;  // read thread only
    uint8_t m_bankLsb = 0;
};

}  // namespace QorX0
