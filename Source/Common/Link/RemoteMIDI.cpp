#include "Common/Link/RemoteMIDI.h"
#include "Common/Link/TransferFaults.h"
#include "Common/Model/ParamDesc.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <thread>

#include "Common/Model/ModelStrings.h"
#include "Linux/SysTick.h"
#include "Linux/Trace.h"

namespace QorX0 {

namespace {

constexpr int kOutA = 4, kOutB = 1024;
constexpr unsigned kOutCapacity = 1024;
constexpr int kInA = 128, kInB = 2048;
constexpr size_t kRawReserve = 2048;
constexpr size_t kDecodedReserve = 1048576;
constexpr unsigned kSearchPauseMs = 50;
// In a connect the user sees (its failure asks them whether to search every port), the ports the
// setup names are asked this often before the instrument counts as not there: an answer that comes
// after the inquiry's short wait (a loaded machine, an interface waking up) is not taken for a
// missing instrument, and the answer to an earlier ask counts for a later one. The link's own
// unseen tries ask once; they come again by themselves.
constexpr int kSavedInquiryTries = 3;
// The link's own unseen tries ask once and come again by themselves: each waits for the answer as the
// poll does, as long as a slow interface (or a busy machine) may take, where the short wait of a search
// the user watches would miss it every time.
constexpr unsigned kUnseenInquiryWaitMs = 1000;
// More exclusive bytes than this during an inquiry's wait are a dump arriving, not an echo of the
// inquiry (a MIDI Through port); the dump has ended once none came for kDrainQuietMs; the inquiry
// waits for dumps for kDrainMostMs at most (the whole memory at the wire's pace takes minutes).
constexpr uint64_t kDrainMinBytes = 64;
constexpr uint32_t kDrainQuietMs = 300;
constexpr uint32_t kDrainMostMs = 240000;
constexpr unsigned kUnsolicitedMinimum = 0x3FFF;
// A dump request not answered in time: a dump of the record it asked for that comes within this long
// after (or within the request's own wait, if longer) may be its late answer.
constexpr unsigned kLateAnswerMs = 10000;
// The least wait for the inquiry that clears the wire after a missed acknowledgement: an instrument
// busy long enough to miss the link's wait answers that inquiry only after the late acknowledgement.
constexpr unsigned kClearingWaitMs = 3000;
constexpr uint8_t kGlobalMode = 6;  // the mode byte of a global parameter change

// Whether a reply is an acknowledgement (load or write complete): it names nothing of what it answers,
// so it can be taken for any message that waits for one.
bool IsAcknowledgement(const SXSig& reply) {
    const uint8_t* b = reply.data();
    return reply.size() == 5 && b[0] == 0xF0 && b[1] == kSXManufacturer && b[3] == kSXModelId &&
           (b[4] == SX_LOADCOMPLETE || b[4] == SX_WRITECOMPLETE);
}

long long NowUs() {
    return static_cast<long long>(QorX0::GetSysTick()) * 1000;
}

// Last user bank: 3 on the Tolva, 4 on the Nerimo; the next two are the GM and GM drum banks.
unsigned LastUserBank(unsigned char model) {
    return model == kPmidTolva ? 3u : 4u;
}

std::string PairText(const MIDIDevKey& out, const MIDIDevKey& in) {
    return formatstring("\"%s\" -> \"%s\"", out.name.c_str(), in.name.c_str());
}

}  // namespace

// A sender's hold on the output: counted before the pointer is read, so that ReleaseOut, which
// takes the pointer away first and then waits for the count, never frees what a sender still uses.
class CRemoteMIDIImpl::OutUse {
public:
    explicit OutUse(CRemoteMIDIImpl& link) : m_link(link) {
        m_link.m_outUsers.fetch_add(1);
        m_port = m_link.m_out.load();
        if (auto hook = s_outTakenHook.load(std::memory_order_relaxed)) hook();
    }
    ~OutUse() { m_link.m_outUsers.fetch_sub(1); }
    OutUse(const OutUse&) = delete;
    OutUse& operator=(const OutUse&) = delete;
    CLinkMIDIOut* get() const { return m_port; }

private:
    CRemoteMIDIImpl& m_link;
    CLinkMIDIOut* m_port;
};

std::atomic<void (*)()> CRemoteMIDIImpl::s_outTakenHook{nullptr};

bool CRemoteMIDIImpl::WaitOutputSentForTest(unsigned timeoutMs) {
    const OutUse use(*this);
    CLinkMIDIOut* out = use.get();
    return out == nullptr || out->WaitDueSentForTest(timeoutMs);
}

CLinkMIDIOut* CRemoteMIDIImpl::ReleaseOut() {
    CLinkMIDIOut* out = m_out.exchange(nullptr);
    // A sender holds it only for one queue push: short.
    while (m_outUsers.load() != 0) std::this_thread::yield();
    return out;
}

IRemoteMIDI* RemoteMIDICreate(unsigned char model) {
    return new CRemoteMIDIImpl(model);
}

CRemoteMIDIImpl::CRemoteMIDIImpl(unsigned char model) : m_model(model), m_session(model) {
    // A cancel of the unasked wait ends its session at once.
    m_unasked.SetCancelHook([this] { m_session.CancelRunning(); });
}

CRemoteMIDIImpl::~CRemoteMIDIImpl() {
    Disconnect();
    m_unasked.Stop();
}

// ---- Progress

bool CRemoteMIDIImpl::UIActivate() {
    if (!m_session.UIActivate()) return false;
    const OutUse use(*this);
    if (CLinkMIDIOut* out = use.get()) {
        out->ClearPendings();
        const uint8_t allSoundOff[3] = {static_cast<uint8_t>(0xB0 | GetGlobalChannel()), 0x78, 0x00};
        out->SendShort(NowUs(), allSoundOff, 3);
    }
    return true;
}

void CRemoteMIDIImpl::UIDeactivate() {
    m_session.UIDeactivate();
}

bool CRemoteMIDIImpl::UIIsActive() {
    return m_session.UIIsActive();
}

bool CRemoteMIDIImpl::UIIsAborted() {
    return m_session.UIIsAborted();
}

bool CRemoteMIDIImpl::UIConfigure(const char* text, unsigned total, unsigned scale, unsigned offset) {
    return m_session.UIConfigure(text, total, scale, offset);
}

void CRemoteMIDIImpl::UIProgress(unsigned total, unsigned position, const char* text) {
    m_session.NotifyPosTask(total, position, text);
}

QNRESULT CRemoteMIDIImpl::BeginSession(unsigned flags, unsigned txTotal, const void* header,
                                       unsigned headerLength, const void* body, unsigned bodyLength,
                                       unsigned replySize, const SXSig& reply, const SXSig& error) {
    QNRESULT begun =
        m_session.Begin(flags, txTotal, header, headerLength, body, bodyLength, replySize, reply, error);
    // A job's transfer waits for a short request of another thread (an edit, the poll) to end: it
    // must not fail halfway for it.
    const uint32_t start = GetSysTick();
    while (begun == QN_BUSY && InLinkJob() && !LinkJobCancelled() && GetSysTick() - start < kJobPatienceMs) {
        SleepCurrentThread(2);
        begun =
            m_session.Begin(flags, txTotal, header, headerLength, body, bodyLength, replySize, reply, error);
    }
    return begun;
}

int CRemoteMIDIImpl::UIWait(unsigned ms) {
    const unsigned flags = m_session.UIIsActive() ? unsigned{SXF_RXPROGRESS} : 0u;
    const QNRESULT begun = BeginSession(flags, 1, nullptr, 0, nullptr, 0, 1, SXSig(), SXSig());
    if (begun < 0) return begun;
    m_session.Wait(ms, flags != 0);
    m_session.End();
    return QS_OK;
}

// ---- Sessions

void CRemoteMIDIImpl::LockPort() {
    if (CLinkMIDIOut* out = m_out.load()) out->PortMutex().Lock();
}

void CRemoteMIDIImpl::UnlockPort() {
    if (CLinkMIDIOut* out = m_out.load()) out->PortMutex().Unlock();
}

QNRESULT CRemoteMIDIImpl::SendLong(const void* data, unsigned length) {
    const OutUse use(*this);
    CLinkMIDIOut* out = use.get();
    return out != nullptr ? out->SendLong(data, length) : QN_FAIL;
}

void CRemoteMIDIImpl::CutPause(bool cut) {
    const OutUse use(*this);
    if (CLinkMIDIOut* out = use.get()) out->CutPause(cut);
}

bool CRemoteMIDIImpl::WaitsForReply(unsigned flags) {
    return m_answering.load() || ((flags & (SXF_TXPROGRESS | SXF_RXPROGRESS)) && m_session.UIIsActive());
}

void CRemoteMIDIImpl::SetAnswering(bool answering) {
    m_ownerTells.store(true);
    m_answering.store(answering);
    // Told again at each answer of the poll: what the instrument refused is read again.
    if (answering) ReadRefusedAgain();
}

namespace {
// Which record a change addresses: its code and the part of its address that names the record.
int RecordOf(const SXMessage& change) {
    const uint8_t* b = change.bytes;
    switch (b[4]) {
        case SX_PARAMCHANGE:  // by mode: combination, program, multi, global
            return SX_PARAMCHANGE << 16 | (b[5] <= 3 ? b[5] / 2 : b[5]);
        case SX_DRUMKITPARAMCHANGE:
        case SX_EXTCONTROLPARAMCHANGE:
            return b[4] << 16 | b[5];
        case SX_ARPPATTERNPARAMCHANGE:
            return b[4] << 16 | b[6] << 7 | b[7];
        default:
            return -1;
    }
}
}  // namespace

QNRESULT CRemoteMIDIImpl::RequestChangedRecord(const SXMessage& change) {
    const uint8_t* b = change.bytes;
    switch (b[4]) {
        case SX_PARAMCHANGE:
            if (b[5] <= 1) return SendCurCombiDumpReq();
            if (b[5] <= 3) return SendCurProgDumpReq();
            if (b[5] == 4) return SendCurMultiDumpReq();
            if (b[5] == kGlobalMode) return SendGlobalDumpReq();
            return QS_OK;
        case SX_DRUMKITPARAMCHANGE:
            return SendDrumkitDumpReq(b[5]);
        case SX_ARPPATTERNPARAMCHANGE:
            return SendArpPatternDumpReq(b[6] << 7 | b[7]);
        case SX_EXTCONTROLPARAMCHANGE:
            return SendExtControlDumpReq(b[5]);
        default:
            return QS_OK;
    }
}

void CRemoteMIDIImpl::OnChangeRefused(const SXMessage& change) {
    const int record = RecordOf(change);
    if (record < 0) return;  // a mode the instrument refused is not the link's mode: nothing to read
    TRACE("RemoteMIDI: the instrument refused a change; its record is read again\n");
    {
        CSLock lock(m_refusedLock);
        if (std::none_of(m_refused.begin(), m_refused.end(),
                         [&](const SXMessage& kept) { return RecordOf(kept) == record; }))
            m_refused.push_back(change);
        m_hasRefused.store(true);
    }
    ReadRefusedAgain();
}

void CRemoteMIDIImpl::ReadRefusedAgain() {
    // Never inside a transfer (its progress loop), nor from the answer to one of these requests.
    if (!m_hasRefused.load() || m_session.UIIsActive() || (m_waitsOnJobsOnly.load() && !InLinkJob()) ||
        m_readingRefused.exchange(true))
        return;
    while (m_hasRefused.load() && m_answering.load() && m_connected.load()) {
        SXMessage change;
        {
            CSLock lock(m_refusedLock);
            if (m_refused.empty()) break;
            change = m_refused.front();
        }
        if (!QN_SUCCEEDED(RequestChangedRecord(change))) break;  // asked again at the next word
        CSLock lock(m_refusedLock);
        std::erase_if(m_refused, [&](const SXMessage& kept) { return RecordOf(kept) == RecordOf(change); });
        m_hasRefused.store(!m_refused.empty());
    }
    m_readingRefused.store(false);
}

QNRESULT CRemoteMIDIImpl::DoSXSession(unsigned flags, unsigned txTotal, const void* header,
                                      unsigned headerLength, const void* body, unsigned bodyLength,
                                      unsigned replySize, const SXSig& reply, const SXSig& error,
                                      unsigned timeoutMs) {
    SetLinkLastRefusal(0);
    if (!m_connected.load() || ((flags & SXF_TRANSMIT) && m_out.load() == nullptr)) {
        NoteTransferResult(QN_FAIL, 0, false);
        return QN_FAIL;
    }
    // An instrument known not to answer holds nobody's thread for its time-out.
    if ((flags & SXF_WAITREPLY) && !WaitsForReply(flags)) {
        TRACE("RemoteMIDI: the instrument does not answer; request not made\n");
        NoteTransferSilent();
        return QN_FAIL;
    }
    const unsigned timeout = timeoutMs != 0 ? timeoutMs : SXDefaultWait(flags);
    const bool acknowledged = (flags & SXF_TRANSMIT) && (flags & SXF_WAITREPLY) && IsAcknowledgement(reply);
    if (acknowledged && FenceOwed()) {
        const QNRESULT cleared = ClearLateAcknowledgement(timeout);
        if (cleared < 0) return cleared;
        // What came for the earlier message is no answer to this one (its caller was told already).
        QNRESULT earlier;
        CSLock lock(m_rulesLock);
        m_rules.TakeLateAnswer(&earlier);
    }
    QNRESULT result =
        RunSession(flags, txTotal, header, headerLength, body, bodyLength, replySize, reply, error, timeout);
    if (!acknowledged || !m_session.LeftUnanswered()) return result;
    // Its acknowledgement may still come, and would pass for the next message's.
    {
        CSLock lock(m_rulesLock);
        m_rules.LeftUnanswered();
    }
    // On the jobs' thread the wait goes on through the fence at once: the instrument answers in order,
    // so an acknowledgement or refusal that comes before the wire is clear is this message's.
    if (result != QN_TIMEOUT || !InLinkJob()) return result;
    if (ClearLateAcknowledgement(timeout) < 0) {
        // The message itself went and got no answer: that, not the fence's, is its result.
        NoteTransferResult(result, 0, m_connected.load());
        return result;
    }
    QNRESULT late;
    {
        CSLock lock(m_rulesLock);
        if (!m_rules.TakeLateAnswer(&late)) return result;
    }
    TRACE("RemoteMIDI: the missed answer came before the wire was clear; it counts\n");
    SetLinkLastRefusal(QN_IS_REFUSED(late) ? late : 0);
    result = QN_IS_REFUSED(late) ? QN_FAIL : QS_OK;
    NoteTransferResult(result, LinkLastRefusal(), m_connected.load());
    return result;
}

unsigned CRemoteMIDIImpl::WireMicrosPerByte() const {
    const unsigned measured = m_session.WireMicrosPerByte();
    return measured != 0 ? measured : IRemoteMIDI::WireMicrosPerByte();
}

bool CRemoteMIDIImpl::FenceOwed() {
    CSLock lock(m_rulesLock);
    return m_rules.FenceOwed();
}

bool CRemoteMIDIImpl::TellFenceHold(bool owed) {
    CSLock lock(m_rulesLock);
    return m_rules.TellHold(owed);
}

QNRESULT CRemoteMIDIImpl::ClearLateAcknowledgement(unsigned timeout) {
    // The instrument answers in the order it receives: once it answers an inquiry sent now, every
    // answer to what it had before is out, and an acknowledgement that came meanwhile was taken by no
    // session (the inquiry's waits for the inquiry's reply alone). Without that answer nothing is
    // sent: what comes next may still be the late acknowledgement.
    // An instrument (or interface) that never answers the inquiry answers the poll, in order as well.
    TRACE("RemoteMIDI: an acknowledgement was missed; the wire is cleared first\n");
    bool stands;
    {
        CSLock lock(m_rulesLock);
        stands = m_rules.HoldStands(m_inputBytes.load());
    }
    CAnswerRules::Probe probe = CAnswerRules::Probe::Inquiry;
    while (!stands) {
        const SXMessage ask =
            probe == CAnswerRules::Probe::Inquiry ? SXDeviceInquiry() : SXModeAndStateReq(GetGlobalChannel());
        // The poll follows an inquiry that waited as long as the message did: it waits its own time.
        const unsigned wait =
            probe == CAnswerRules::Probe::Inquiry ? std::max(timeout, kClearingWaitMs) : kClearingWaitMs;
        const QNRESULT r = RunSession(ask.flags, ask.txSize, ask.bytes, ask.length, nullptr, 0, ask.replySize,
                                      ask.reply, ask.error, wait);
        if (r < 0 && r != QN_TIMEOUT) return r;
        CAnswerRules::Fence next;
        {
            CSLock lock(m_rulesLock);
            next = m_rules.AfterProbe(probe, r >= 0, m_inputBytes.load());
        }
        if (next == CAnswerRules::Fence::Clear) return QS_OK;
        if (next == CAnswerRules::Fence::Hold) break;
        probe = CAnswerRules::Probe::Poll;
    }
    // Nothing went: no try of the message, which goes once the instrument answers again.
    TRACE("RemoteMIDI: the wire is not clear; message not sent\n");
    NoteTransferSilent();
    return QN_FAIL;
}

QNRESULT CRemoteMIDIImpl::RunSession(unsigned flags, unsigned txTotal, const void* header,
                                     unsigned headerLength, const void* body, unsigned bodyLength,
                                     unsigned replySize, const SXSig& reply, const SXSig& error,
                                     unsigned timeout) {
    // Input lost while the answer was on its way broke it: the request is made once more, and a
    // second loss fails it as any failed transfer does.
    for (int attempt = 0;; ++attempt) {
        const QNRESULT begun =
            BeginSession(flags, txTotal, header, headerLength, body, bodyLength, replySize, reply, error);
        if (begun < 0) {
            NoteTransferResult(begun, 0, m_connected.load());
            return begun;
        }
        // This request wants what an earlier cancelled one would have got.
        if (flags & SXF_WAITREPLY) m_rcv.StopDropping(reply);
        m_worker.Wake();
        const QNRESULT result = m_session.Wait(timeout, (flags & (SXF_TXPROGRESS | SXF_RXPROGRESS)) != 0);
        SetLinkLastRefusal(result == QN_FAIL ? m_session.Refusal() : 0);
        if (result < 0) TRACE("RemoteMIDI: SX session failed\n");
        // The rest of a dump the user gave up on is dropped, never applied; so is an answer that has not
        // begun yet, for as long as the request would have waited for it.
        if (result == QN_ABORT || m_session.UIIsAborted()) {
            m_rcv.SetDiscard(true);
            if (flags & SXF_WAITREPLY) m_rcv.DropMatching(reply, timeout);
        }
        m_session.End();
        // The instrument stopped answering: later requests do not wait for it until it answers again
        // (an owner that tells whether it answers also asks it again, with its poll).
        if (result == QN_TIMEOUT && (flags & SXF_WAITREPLY) && m_ownerTells.load()) m_answering.store(false);
        if (result != QN_INPUTLOST) {
            NoteTransferResult(result, LinkLastRefusal(), m_connected.load());
            return result;
        }
        if (attempt > 0 || !m_connected.load()) {
            NoteTransferResult(QN_FAIL, 0, m_connected.load());
            return QN_FAIL;
        }
        TRACE("RemoteMIDI: input lost during a transfer; asking again\n");
    }
}

QNRESULT CRemoteMIDIImpl::DoMessage(const SXMessage& m, const void* body, unsigned bodyLength) {
    if (!m.valid()) return QN_FAIL;
    if (m.keyLength != 0 && m_connected.load() && !WaitsForReply(m.flags)) {
        // A mode change is not sent at all: the link's mode is one the instrument confirmed, and one
        // that listens without answering would take it behind the editor's back (a program change
        // meant for the mode the editor shows would then miss). Whatever needs a mode sets it once
        // the instrument answers.
        if (m.bytes[4] == SX_MODECHANGE) return QN_FAIL;
        // The instrument gets the change now if it listens; it is not confirmed (the owner sends the
        // record it belongs to once the instrument answers), nor refused.
        PostMessage(m);
        SetLinkLastRefusal(0);
        return QN_FAIL;
    }
    const QNRESULT r = DoSXSession(m.flags, m.txSize, m.bytes, m.length, body, bodyLength, m.replySize,
                                   m.reply, m.error, m.timeoutMs);
    // Connected, a change the instrument refused has its record read back. One that failed without a
    // refusal (held until the wire is known clear, or its answer lost) was not taken, and is owed.
    if (r == QN_FAIL && QN_IS_REFUSED(LinkLastRefusal()) && m.keyLength != 0 && m_connected.load() &&
        m_out.load() != nullptr) {
        // The read of the record again tells nothing of this message's refusal.
        const QNRESULT refusal = LinkLastRefusal();
        // A sound's change refused for the mode: the instrument's current sound of that kind is not
        // the one the editor names, and read back it would land under that name. Its owner puts the
        // mode back and sends the sound instead.
        const bool forMode = m.bytes[4] == SX_PARAMCHANGE && m.bytes[5] <= 4 && QN_IS_REFUSED(refusal) &&
                             SXRefusedForMode(QnRefusedCode(refusal), QnRefusedReason(refusal));
        if (!forMode) OnChangeRefused(m);
        SetLinkLastRefusal(refusal);
    }
    return r;
}

QNRESULT CRemoteMIDIImpl::DoDump(const SXMessage& header, SXDump dump, SXScope scope, const void* data,
                                 unsigned size) {
    // A record of another size would go out as a dump the instrument cannot take.
    if (data == nullptr || size != SXDumpBodySize(dump, scope, m_model)) return QN_FAIL;
    return DoMessage(header, data, size);
}

// ---- Connecting

void CRemoteMIDIImpl::ResetState() {
    CSLock lock(m_stateLock);
    m_channel = 0;
    m_mode = 0;
    m_prog = m_combi = m_multi = SOUNDINDEX{255, 255};
    m_gmMapping = false;
    m_inquiry = DEVICEINQUIRYDATA{};
    m_modeState = MODEANDSTATE{};
    m_bankMsb = m_bankLsb = 0;
}

bool CRemoteMIDIImpl::BeginConnect(IRemoteMIDICallback* callback, bool captionFlag, bool withWindow) {
    DropConnection();
    m_callback.store(callback);
    m_rcv.reserve(kRawReserve, kDecodedReserve);
    m_session.Initialize(captionFlag);
    m_worker.Start(&m_session, this);
    m_connected.store(true);
    m_answering.store(true);
    {
        // The connection's inquiry clears the wire of any earlier answer.
        CSLock lock(m_rulesLock);
        m_rules.Reset();
    }
    {
        // A connect reads the instrument (or sends it the editor's state) whole.
        CSLock lock(m_refusedLock);
        m_refused.clear();
        m_hasRefused.store(false);
    }
    m_captionFlag = captionFlag;
    const bool activated = withWindow && UIActivate();
    std::vector<MIDIDevKey> outs, ins;
    {
        std::unique_ptr<IMIDIOut> out(MIDIOutCreate());
        out->EnumDevices(&outs);
        std::unique_ptr<IMIDIIn> in(MIDIInCreate());
        in->EnumDevices(&ins);
    }
    CSLock lock(m_stateLock);
    m_outKeys = std::move(outs);
    m_inKeys = std::move(ins);
    return activated;
}

bool CRemoteMIDIImpl::Inquire(int tries, unsigned waitMs) {
    // Each pair of ports asked is another candidate: a silent one asked before (a MIDI Through port,
    // a cable, a port whose cut name is the instrument's) says nothing of whether this one answers.
    // An instrument still sending a dump (asked for by an editor that went away meanwhile) answers
    // only once the dump is out: while its bytes keep coming the inquiry waits for them to end and
    // asks again, up to kDrainMostMs in all; that is not silence.
    const uint32_t start = GetSysTick();
    SXMessage inquiry = SXDeviceInquiry();
    if (waitMs != 0) inquiry.timeoutMs = waitMs;
    auto ask = [&] {
        m_answering.store(true);
        const uint64_t before = m_inputBytes.load();
        QNRESULT r = DoMessage(inquiry);
        while (r == QN_TIMEOUT && m_inputBytes.load() - before > kDrainMinBytes && !UIIsAborted() &&
               !LinkJobCancelled() && GetSysTick() - start < kDrainMostMs) {
            TRACE("RemoteMIDI: a dump is arriving; the inquiry waits for its end\n");
            for (uint64_t seen = m_inputBytes.load();;) {
                SleepCurrentThread(kDrainQuietMs);
                const uint64_t now = m_inputBytes.load();
                if (now == seen || UIIsAborted() || LinkJobCancelled() ||
                    GetSysTick() - start >= kDrainMostMs)
                    break;
                seen = now;
            }
            m_answering.store(true);
            const uint64_t again = m_inputBytes.load();
            r = DoMessage(inquiry);
            if (r == QN_TIMEOUT && m_inputBytes.load() - again <= kDrainMinBytes) break;
        }
        return r;
    };
    m_identityWanted.store(true);
    QNRESULT r = ask();
    for (int n = 1; n < tries && r == QN_TIMEOUT && !UIIsAborted(); ++n) r = ask();
    m_identityWanted.store(false);
    CSLock lock(m_stateLock);
    return r >= 0 && m_inquiry.MemberCode() == m_model;
}

void CRemoteMIDIImpl::StoreIdentity(const MIDIDevKey& out, const MIDIDevKey& in) {
    unsigned channel, member;
    {
        CSLock lock(m_stateLock);
        m_outKey = out;
        m_inKey = in;
        channel = m_channel;
        member = m_inquiry.MemberCode();
    }
    m_found.store(true);
    TRACE("RemoteMIDI: Device Inquiry\n");
    TRACE("  globalchannel=%u\n", channel);
    TRACE("  membercode=%u\n", member);
}

bool CRemoteMIDIImpl::FinishConnect(bool found) {
    if (!found || SendModeAndStateReq() < 0) {
        DropConnection();
        return false;
    }
    CloseSearchInputs();
    MODEANDSTATE state;
    {
        CSLock lock(m_stateLock);
        state = m_modeState;
    }
    TRACE("RemoteMIDI: Mode And State\n");
    TRACE("  mode=%s\n", formatmode(state.Mode()).c_str());
    TRACE("  localcontrol=%s\n", state.LocalControl() ? "on" : "off");
    TRACE("  bankmap=%s\n", state.GMBankMap() ? "GM" : "VELK");
    TRACE("  poweronmode=%s\n", state.MemorizeOnPowerOn() ? "Memorize" : "Reset");
    TRACE("  protect=%s\n", state.Protect() ? "on" : "off");
    return true;
}

bool CRemoteMIDIImpl::Connect(IRemoteMIDICallback* callback, bool captionFlag, bool withWindow) {
    // Every output is asked once, and the answer comes on whichever input the instrument is behind:
    // the inputs are open for the whole search (and the searches after it, until the instrument is
    // found or the owner disconnects), and the outputs it tries connect to nothing, so other programs
    // see no change of connections for each port tried. A port that appears meanwhile is asked next.
    bool found = false;
    try {
        const bool activated = BeginConnect(callback, captionFlag, withWindow);
        std::deque<MIDIDevKey> line;
        std::vector<uint32_t> known;
        m_searching.store(true);
        ListSearchPorts(&line, &known);
        unsigned count = 0;
        const auto total = [&] { return count + static_cast<unsigned>(line.size()); };
        UIConfigure("Searching...", total(), total(), 0);
        while (!line.empty() && !UIIsAborted()) {
            const MIDIDevKey outKey = line.front();
            line.pop_front();
            UIProgress(total(), count++, formatstring("\"%s\"", outKey.name.c_str()).c_str());
            UIWait(kSearchPauseMs);
            auto* out = new CLinkMIDIOut();
            if (out->Open(&outKey, kOutA, kOutB, kOutCapacity, true)) {
                m_out.store(out);
                if (Inquire(1, withWindow ? 0 : kUnseenInquiryWaitMs)) {
                    IMIDIIn* in = m_in.load();
                    MIDIDevKey inKey;
                    {
                        CSLock lock(m_searchLock);
                        for (auto it = m_searchInputs.begin(); it != m_searchInputs.end(); ++it) {
                            if (it->port != in) continue;
                            inKey = it->key;
                            m_searchInputs.erase(it);
                            break;
                        }
                    }
                    ConnectFoundOutput(outKey);
                    StoreIdentity(outKey, inKey);
                    found = true;
                    break;
                }
                m_in.store(nullptr);
                ReleaseOut();
            }
            out->Close();
            delete out;
            ListSearchPorts(&line, &known);
        }
        // Not found, the inputs stay open for the next search (the link's own tries come again by
        // themselves), so that other programs see their connections made once, not at every search.
        m_searching.store(false);
        if (activated) UIDeactivate();
    } catch (const std::exception&) {
        m_searching.store(false);
        CloseSearchInputs();
        found = false;
    }
    return FinishConnect(found);
}

void CRemoteMIDIImpl::ListSearchPorts(std::deque<MIDIDevKey>* line, std::vector<uint32_t>* known) {
    std::vector<MIDIDevKey> outs, ins;
    {
        std::unique_ptr<IMIDIOut> out(MIDIOutCreate());
        out->EnumDevices(&outs);
        std::unique_ptr<IMIDIIn> in(MIDIInCreate());
        in->EnumDevices(&ins);
    }
    const bool first = known->empty();
    std::vector<MIDIDevKey> fresh;
    for (const MIDIDevKey& key : outs) {
        if (std::find(known->begin(), known->end(), key.Handle()) != known->end()) continue;
        known->push_back(key.Handle());
        fresh.push_back(key);
    }
    // At the start in listing order; later, before those still waiting.
    line->insert(first ? line->end() : line->begin(), fresh.begin(), fresh.end());
    // Inputs kept from an earlier search whose source went are closed (one that comes back is opened
    // anew: its connection went with it).
    std::vector<SearchInput> gone;
    {
        CSLock lock(m_searchLock);
        for (auto it = m_searchInputs.begin(); it != m_searchInputs.end();) {
            const bool listed = std::any_of(
                ins.begin(), ins.end(), [&](const MIDIDevKey& k) { return k.Handle() == it->key.Handle(); });
            if (listed || it->port == m_in.load()) {
                ++it;
                continue;
            }
            gone.push_back(std::move(*it));
            it = m_searchInputs.erase(it);
        }
    }
    for (SearchInput& i : gone) {
        i.port->Close();
        delete i.port;
    }
    for (const MIDIDevKey& key : ins) {
        {
            CSLock lock(m_searchLock);
            if (std::any_of(m_searchInputs.begin(), m_searchInputs.end(),
                            [&](const SearchInput& i) { return i.key.Handle() == key.Handle(); }))
                continue;
        }
        IMIDIIn* port = MIDIInCreate();
        if (!port->Open(&key, this, kInA, kInB)) {
            delete port;
            continue;
        }
        CSLock lock(m_searchLock);
        m_searchInputs.push_back({port, key, {}});
    }
}

void CRemoteMIDIImpl::CloseSearchInputs() {
    // Closed outside the lock: a close waits for a delivery that may be waiting for it.
    std::vector<SearchInput> inputs;
    {
        CSLock lock(m_searchLock);
        inputs.swap(m_searchInputs);
    }
    for (SearchInput& i : inputs) {
        if (i.port == m_in.load()) continue;
        i.port->Close();
        delete i.port;
    }
}

void CRemoteMIDIImpl::SearchPiece(IMIDIIn* port, const void* data, unsigned length) {
    // An inquiry's answer is short: of a longer message only its start is kept.
    constexpr size_t kKept = 32;
    // A dump arriving on any input makes the inquiry wait for its end, as on the link's own input.
    m_inputBytes.fetch_add(length);
    const auto* b = static_cast<const uint8_t*>(data);
    std::vector<uint8_t> whole;
    {
        // The input is taken under the lock, while it is still the search's: once CloseSearchInputs
        // has taken the inputs, none becomes the link's.
        CSLock lock(m_searchLock);
        auto it = std::find_if(m_searchInputs.begin(), m_searchInputs.end(),
                               [&](const SearchInput& i) { return i.port == port; });
        if (it == m_searchInputs.end() || length == 0) return;
        std::vector<uint8_t>& m = it->message;
        if (b[0] == 0xF0) m.clear();
        m.insert(m.end(), b, b + std::min<size_t>(length, kKept - std::min(kKept, m.size())));
        if (b[length - 1] < 0x80) return;  // more of it to come
        whole.swap(m);
        if (whole.empty() || whole.back() != 0xF7) return;
        const SXParsed p = SXParse(whole.data(), whole.size(), whole.size(), true, 0, m_model);
        if (p.kind != SXRcvKind::InquiryReply || p.record[DEVICEINQUIRYDATA::MEMBER] != m_model) return;
        // Our model answered here: this input is the link's from now on, and the answer is taken on it.
        IMIDIIn* none = nullptr;
        if (!m_in.compare_exchange_strong(none, port)) return;
    }
    m_rcv.Frame(whole.data(), static_cast<unsigned>(whole.size()), *this);
}

void CRemoteMIDIImpl::ConnectFoundOutput(const MIDIDevKey& outKey) {
    auto* connected = new CLinkMIDIOut();
    if (!connected->Open(&outKey, kOutA, kOutB, kOutCapacity)) {
        delete connected;  // the unconnected one serves as well
        return;
    }
    CLinkMIDIOut* searching = ReleaseOut();
    m_out.store(connected);
    if (searching != nullptr) {
        searching->Close();
        delete searching;
    }
}

bool CRemoteMIDIImpl::Connect(IRemoteMIDICallback* callback, bool captionFlag, std::string inputName,
                              std::string outputName, bool withWindow) {
    // The setup keeps what a name row holds of a port's name: the keys are compared cut the same
    // way, so a stored port whose name is longer than the row is found again. Where several keys
    // share the cut name, the instrument's inquiry answer chooses among them.
    inputName = Name32Kept(inputName);
    outputName = Name32Kept(outputName);
    if (inputName.empty() || outputName.empty()) return false;
    bool found = false;
    IMIDIIn* in = nullptr;
    CLinkMIDIOut* out = nullptr;
    try {
        const bool activated = BeginConnect(callback, captionFlag, withWindow);
        std::vector<MIDIDevKey> inKeys, outKeys;
        for (const MIDIDevKey& key : GetMIDIInKeyDevArray())
            if (Name32Kept(key.name) == inputName) inKeys.push_back(key);
        for (const MIDIDevKey& key : GetMIDIOutKeyDevArray())
            if (Name32Kept(key.name) == outputName) outKeys.push_back(key);
        const unsigned total = static_cast<unsigned>(inKeys.size() * outKeys.size());
        if (total > 0) UIConfigure("Searching...", total, total, 0);
        unsigned count = 0;
        for (const MIDIDevKey& outKey : outKeys) {
            if (found || UIIsAborted()) break;
            out = new CLinkMIDIOut();
            if (!out->Open(&outKey, kOutA, kOutB, kOutCapacity)) {
                delete out;
                out = nullptr;
                continue;
            }
            m_out.store(out);
            for (const MIDIDevKey& inKey : inKeys) {
                if (UIIsAborted()) break;
                in = MIDIInCreate();
                if (!in->Open(&inKey, this, kInA, kInB)) {
                    delete in;
                    in = nullptr;
                    continue;
                }
                const std::string text = PairText(outKey, inKey);
                UIProgress(total, count++, text.c_str());
                TRACE("%s\n", text.c_str());
                UIWait(kSearchPauseMs);
                m_in.store(in);
                if (withWindow ? Inquire(kSavedInquiryTries) : Inquire(1, kUnseenInquiryWaitMs)) {
                    StoreIdentity(outKey, inKey);
                    found = true;
                    break;
                }
                m_in.store(nullptr);
                in->Close();
                delete in;
                in = nullptr;
            }
            if (!found) {
                ReleaseOut();
                out->Close();
                delete out;
                out = nullptr;
            }
        }
        if (activated) UIDeactivate();
    } catch (const std::exception&) {
        m_in.store(nullptr);
        ReleaseOut();
        found = false;
    }
    if (!found) {
        if (in != nullptr) {
            in->Close();
            delete in;
        }
        if (out != nullptr) {
            out->Close();
            delete out;
        }
    }
    return FinishConnect(found);
}

void CRemoteMIDIImpl::Disconnect() {
    DropConnection();
    CloseSearchInputs();
}

void CRemoteMIDIImpl::DropConnection() {
    // The worker stops before its next block; a block on its way out ends within its time limit.
    m_worker.Stop();
    if (IMIDIIn* in = m_in.exchange(nullptr)) {
        in->Close();
        delete in;
    }
    EndUnaskedWait();
    if (CLinkMIDIOut* out = ReleaseOut()) {
        out->Close();
        delete out;
    }
    m_connected.store(false);
    m_found.store(false);
    m_captionFlag = false;
    m_rcv.reserve(0, 0);
    ResetState();
    m_session.End();
    m_rcv.End();
    m_callback.store(nullptr);
    CSLock lock(m_stateLock);
    m_inKey = MIDIDevKey();
    m_outKey = MIDIDevKey();
}

// ---- State

bool CRemoteMIDIImpl::GetConnectionState(MIDIDevKey* out, MIDIDevKey* in, DEVICEINQUIRYDATA* inquiry,
                                         MODEANDSTATE* state) const {
    CSLock lock(m_stateLock);
    if (out) *out = m_outKey;
    if (in) *in = m_inKey;
    if (inquiry) *inquiry = m_inquiry;
    if (state) *state = m_modeState;
    return m_connected.load();
}

unsigned char CRemoteMIDIImpl::GetMode() const {
    CSLock lock(m_stateLock);
    return m_mode;
}

SOUNDINDEX CRemoteMIDIImpl::GetBnkPgmPair() const {
    CSLock lock(m_stateLock);
    switch (m_mode) {
        case 0:
            return m_combi;
        case 2:
            return m_prog;
        case 4:
            return m_multi;
        default:
            return SOUNDINDEX{0, 0};
    }
}

unsigned char CRemoteMIDIImpl::GetGlobalChannel() const {
    CSLock lock(m_stateLock);
    return m_channel;
}

bool CRemoteMIDIImpl::GetGMMapping() const {
    CSLock lock(m_stateLock);
    return m_gmMapping;
}

const MODEANDSTATE* CRemoteMIDIImpl::GetModeAndState() const {
    return &m_modeState;
}

std::vector<MIDIDevKey> CRemoteMIDIImpl::GetMIDIInKeyDevArray() const {
    CSLock lock(m_stateLock);
    return m_inKeys;
}

std::vector<MIDIDevKey> CRemoteMIDIImpl::GetMIDIOutKeyDevArray() const {
    CSLock lock(m_stateLock);
    return m_outKeys;
}

// ---- Short messages

QNRESULT CRemoteMIDIImpl::SendShortMsg(long long time, const void* data, unsigned length) {
    const OutUse use(*this);
    CLinkMIDIOut* out = use.get();
    if (!m_found.load() || out == nullptr) return QN_FAIL;
    return out->SendShort(time, data, length);
}

QNRESULT CRemoteMIDIImpl::SendProgramChange(unsigned bank, unsigned number) {
    const OutUse use(*this);
    CLinkMIDIOut* out = use.get();
    if (!m_found.load() || out == nullptr) return QN_FAIL;
    TRACE("RemoteMIDI: SendProgramChange(%u,%u)\n", bank, number);
    uint8_t mode, channel;
    bool gm;
    {
        CSLock lock(m_stateLock);
        mode = m_mode;
        channel = m_channel;
        gm = m_gmMapping;
    }
    const long long time = NowUs();
    if (mode == 4) {
        const uint8_t songSelect[2] = {0xF3, static_cast<uint8_t>(number & 0x7F)};
        const QNRESULT r = out->SendShort(time, songSelect, 2);
        if (r >= 0) {
            CSLock lock(m_stateLock);
            m_multi = SOUNDINDEX{0, static_cast<uint8_t>(number)};
        }
        return r;
    }
    if (mode > 4) return QN_FAIL;
    const unsigned user = LastUserBank(m_model);
    uint8_t msb = 0, lsb = 0;
    if (bank <= user) {
        msb = gm ? 63 : 0;
        lsb = static_cast<uint8_t>(bank);
    } else {
        msb = bank == user + 1 ? 121 : bank == user + 2 ? 120 : 0;
    }
    const uint8_t messages[3][3] = {
        {static_cast<uint8_t>(0xB0 | channel), 0x00, msb},
        {static_cast<uint8_t>(0xB0 | channel), 0x20, lsb},
        {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(number & 0x7F), 0}};
    const unsigned lengths[3] = {3, 3, 2};
    QNRESULT r = QS_OK;
    for (int i = 0; i < 3; ++i) {
        r = out->SendShort(time, messages[i], lengths[i]);
        if (r < 0) return r;
    }
    CSLock lock(m_stateLock);
    const SOUNDINDEX pair{static_cast<uint8_t>(bank), static_cast<uint8_t>(number)};
    if (mode == 0) m_combi = pair;
    if (mode == 2) m_prog = pair;
    return r;
}

void CRemoteMIDIImpl::OnMIDIShort(IMIDIIn* port, long long time, const void* data, unsigned int length) {
    if (port == nullptr || port != m_in.load() || length == 0) return;
    const auto* b = static_cast<const uint8_t*>(data);
    IRemoteMIDICallback* callback = m_callback.load();
    const uint8_t status = b[0] & 0xF0;
    const uint8_t channel = b[0] & 0x0F;
    uint8_t globalChannel, mode;
    bool gm;
    {
        CSLock lock(m_stateLock);
        globalChannel = m_channel;
        mode = m_mode;
        gm = m_gmMapping;
    }
    if (status == 0xB0 && channel == globalChannel && length >= 3) {
        if (b[1] == 0x00) m_bankMsb = b[2];
        if (b[1] == 0x20) m_bankLsb = b[2];
    } else if (status == 0xC0 && channel == globalChannel && length >= 2 && mode <= 3) {
        unsigned bank = 0;
        if (m_bankMsb == (gm ? 63 : 0))
            bank = m_bankLsb;
        else if (m_bankMsb == 121)
            bank = LastUserBank(m_model) + 1;
        else if (m_bankMsb == 120)
            bank = LastUserBank(m_model) + 2;
        const unsigned number = b[1];
        {
            CSLock lock(m_stateLock);
            const SOUNDINDEX pair{static_cast<uint8_t>(bank), static_cast<uint8_t>(number)};
            if (mode == 0) m_combi = pair;
            if (mode == 2) m_prog = pair;
        }
        if (callback) callback->OnRcvProgramChange(this, bank, number);
        TRACE("Rcv: ProgramChange(%u, %u)\n", bank, number);
    } else if (b[0] == 0xF3 && length >= 2 && mode == 4) {
        {
            CSLock lock(m_stateLock);
            m_multi = SOUNDINDEX{0, b[1]};
        }
        if (callback) callback->OnRcvProgramChange(this, 0, b[1]);
        TRACE("Rcv: ProgramChange(0, %u)\n", b[1]);
    }
    if (callback) callback->OnRcvShortMsg(this, time, data, length);
}

// ---- Exclusive input

void CRemoteMIDIImpl::OnMIDILong(IMIDIIn* port, long long, const void* data, unsigned int length) {
    if (port == nullptr) return;
    if (port != m_in.load()) {
        if (m_searching.load()) SearchPiece(port, data, length);
        return;
    }
    m_inputBytes.fetch_add(length);
    m_rcv.Frame(data, length, *this);
}

void CRemoteMIDIImpl::OnMIDIStray(IMIDIIn* port, unsigned int count) {
    // The rest of a dump that began before the port opened: the instrument is busy sending it.
    if (port != nullptr && port == m_in.load()) m_inputBytes.fetch_add(count);
}

void CRemoteMIDIImpl::OnMIDILost(IMIDIIn* port) {
    if (port == nullptr || port != m_in.load()) return;
    // What was arriving is broken: the rest of it is dropped, and a transfer waiting for it hears at
    // once instead of at its time-out.
    m_rcv.End();
    if (m_session.IsActive()) m_session.NotifyEnd(QN_INPUTLOST);
}

bool CRemoteMIDIImpl::Complete(QNRESULT result) {
    return m_session.NotifyEndRX(m_rcv.Raw(), m_rcv.RawSize(), result);
}

void CRemoteMIDIImpl::HandleDump(const SXParsed& p, bool complete) {
    if (!p.ready) return;
    m_rcv.Estimated(p.expectedTotal, p.bodyOffset, complete);
    if (m_rcv.IsDiscarding()) return;
    m_session.NotifyPosRX(m_rcv.Raw(), m_rcv.RawSize(), m_rcv.Received());
    if (!complete) {
        // A large dump that nobody asked for gets a session of its own, so its progress shows; it
        // waits on the link's unasked thread, never on the user's or the host's.
        if (!m_session.IsActive() && !m_session.UIIsActive() && !m_unaskedPosted.load()) {
            unsigned expected = 0;
            SXSig signature;
            if (m_rcv.GetEstimation(&expected, &signature) && signature.size() > 4 &&
                expected > kUnsolicitedMinimum) {
                m_unaskedPosted.store(true);
                if (m_unasked.Post(0, [this] { TakeUnaskedDump(); }) == 0) m_unaskedPosted.store(false);
            }
        }
        return;
    }
    const ChunkDecode& body = m_rcv.Decoder();
    IRemoteMIDICallback* callback = m_callback.load();
    // A dump cut short or overlong is not the record it claims to be: nothing of it is applied.
    if (!body.IsActive() || body.size() != p.bodySize || callback == nullptr) {
        TRACE("RemoteMIDI: dump of %u bytes dropped, expected %u\n", static_cast<unsigned>(body.size()),
              p.bodySize);
        Complete(QN_FAIL);
        return;
    }
    // A dump of the record a request gave up on may be that request's late answer: it is not the
    // instrument's own word, and leaves what the editor owes as the editor has it (the owner's rule
    // for an asked dump); whatever else it brings is the instrument's.
    // The running request waits for the dump of its record alone (kind and address): one of another
    // record is no answer to it.
    // The late answer of the user's own receive is the instrument's record, as the user asked.
    const bool asked = m_session.Awaits(m_rcv.Raw(), m_rcv.RawSize());
    // A request asked for the record again and got it: the window of the one that gave up ends too.
    const CAnswerRules::Late window = TakeLateDump(p);
    const CAnswerRules::Late late = asked ? CAnswerRules::Late::No : window;
    m_dumpAnswers.store(asked);
    m_dumpAsked.store(asked || late == CAnswerRules::Late::SetAside);
    m_dumpLate.store(late != CAnswerRules::Late::No);
    const char* trace = SXDumpRcvTrace(p.dump);
    const void* d = body.data();
    const unsigned n = static_cast<unsigned>(body.size());
    int r = QS_OK;
    switch (p.dump) {
        case SXDump::CurProg:
            TRACE("%s", trace);
            r = callback->OnRcvCurProgDump(this, d, n);
            break;
        case SXDump::Prog:
            TRACE(trace, p.bank, p.number);
            r = callback->OnRcvProgDump(this, p.bank, p.number, d, n);
            break;
        case SXDump::CurCombi:
            TRACE("%s", trace);
            r = callback->OnRcvCurCombiDump(this, d, n);
            break;
        case SXDump::Combi:
            TRACE(trace, p.bank, p.number);
            r = callback->OnRcvCombiDump(this, p.bank, p.number, d, n);
            break;
        case SXDump::CurMulti:
            TRACE("%s", trace);
            r = callback->OnRcvCurMultiDump(this, d, n);
            break;
        case SXDump::Multi:
            TRACE(trace, p.index);
            r = callback->OnRcvMultiDump(this, p.index, d, n);
            break;
        case SXDump::Global:
            TRACE("%s", trace);
            r = callback->OnRcvGlobalDump(this, d, n);
            break;
        case SXDump::Drumkit:
            TRACE(trace, p.index);
            r = callback->OnRcvDrumkitDump(this, p.index, d, n);
            break;
        case SXDump::ArpPattern:
            TRACE(trace, p.index);
            r = callback->OnRcvArpPatternDump(this, p.index, d, n);
            break;
        case SXDump::ExtControl:
            TRACE(trace, p.index);
            r = callback->OnRcvExtControlDump(this, p.index, d, n);
            break;
        case SXDump::All:
            TRACE("%s", trace);
            r = callback->OnRcvAllDump(this, d, n);
            break;
    }
    Complete(r);
}

void CRemoteMIDIImpl::OnSXPiece(bool complete) {
    m_pieceComplete.store(complete);
    const unsigned received = m_rcv.Received();
    const SXParsed p = SXParse(m_rcv.Raw(), m_rcv.RawSize(), received, complete, GetGlobalChannel(), m_model);
    IRemoteMIDICallback* callback = m_callback.load();
    // The instrument speaks: it answers again (the changes kept meanwhile go on the owner's word, between
    // transfers).
    if (p.kind != SXRcvKind::None && p.kind != SXRcvKind::Unhandled) m_answering.store(true);
    switch (p.kind) {
        case SXRcvKind::None:
            return;
        case SXRcvKind::InquiryReply:
            if (!p.ready) return;
            // Another instrument behind the same input (a merged input, a chain) answers an inquiry
            // too: neither its answer nor its channel is the link's.
            if (p.record[DEVICEINQUIRYDATA::MEMBER] != m_model) {
                TRACE("RemoteMIDI: an inquiry answer of another model, ignored\n");
                return;
            }
            if (m_identityWanted.load()) {
                CSLock lock(m_stateLock);
                std::memcpy(m_inquiry.data, p.record, sizeof m_inquiry.data);
                m_channel = p.channel;
            }
            Complete(QS_OK);
            return;
        case SXRcvKind::MasterVolume:
            if (p.ready && callback) Complete(callback->OnRcvMasterVolumeChange(this, p.volume));
            return;
        case SXRcvKind::UniversalRealtime:
            TRACE("RemoteMIDI: unhandled unversal SysEx (realtime) code=0x%02X length=%u\n", p.code,
                  received);
            return;
        case SXRcvKind::Unhandled:
            TRACE("RemoteMIDI: unhandled SysEx length=%u\n", received);
            return;
        case SXRcvKind::UnknownCode:
            TRACE("RemoteMIDI: unhandled QorX0 SysEx code=0x%02X length=%u\n", p.code, received);
            return;
        case SXRcvKind::Dump:
            HandleDump(p, complete);
            return;
        default:
            break;
    }
    if (!p.ready) return;
    int r = QS_OK;
    switch (p.kind) {
        case SXRcvKind::WriteComplete:
            TRACE("Rcv: WRITECOMPLETE\n");
            break;
        case SXRcvKind::LoadComplete:
            TRACE("Rcv: LOADCOMPLETE\n");
            break;
        case SXRcvKind::WriteError:
        case SXRcvKind::LoadError:
        case SXRcvKind::FormatError:
            TRACE(SXReasonText(p.code, p.reason), p.reason);
            // The sender hears what was refused and why.
            r = QnRefused(p.code, static_cast<uint8_t>(p.reason));
            break;
        default:
            break;
    }
    switch (p.kind) {
        case SXRcvKind::WriteComplete:
        case SXRcvKind::LoadComplete:
        case SXRcvKind::WriteError:
        case SXRcvKind::LoadError:
        case SXRcvKind::FormatError:
            // An answer no running message took may be the late one of a message left unanswered.
            if (!Complete(r)) {
                CSLock lock(m_rulesLock);
                m_rules.UnclaimedAnswer(r);
            }
            return;
        case SXRcvKind::ModeAndState: {
            MODEANDSTATE state;
            std::memcpy(state.data, p.record, sizeof state.data);
            {
                CSLock lock(m_stateLock);
                m_modeState = state;
                m_mode = state.Mode();
                m_prog =
                    SOUNDINDEX{state.data[MODEANDSTATE::PROG_BANK], state.data[MODEANDSTATE::PROG_NUMBER]};
                m_combi =
                    SOUNDINDEX{state.data[MODEANDSTATE::COMBI_BANK], state.data[MODEANDSTATE::COMBI_NUMBER]};
                m_multi = SOUNDINDEX{0, state.data[MODEANDSTATE::MULTI_NUMBER]};
                m_gmMapping = state.GMBankMap();
            }
            if (callback) r = callback->OnRcvModeAndState(this, &state);
            break;
        }
        case SXRcvKind::ModeChange: {
            CSLock lock(m_stateLock);
            m_mode = p.mode;
        }
            TRACE("Rcv: Mode Change, mode=%s\n", formatmode(p.mode).c_str());
            if (callback) r = callback->OnRcvModeChange(this, p.mode);
            break;
        case SXRcvKind::ParamChange:
            TRACE("Rcv: Parameter Change, mode=%s, p=0x%04X, v=%d\n", formatmode(GetMode()).c_str(),
                  static_cast<unsigned>(p.pid), p.value);
            if (callback) r = callback->OnRcvParamChange(this, p.mode, p.pid, p.value);
            break;
        case SXRcvKind::DrumkitParamChange:
            TRACE("Rcv: Drumkit Parameter Change, k=%u, s=%u, p=0x%02X, v=%d\n", p.kit, p.slot,
                  static_cast<unsigned>(p.param), p.value);
            if (callback) r = callback->OnRcvDrumkitParamChange(this, p.kit, p.slot, p.param, p.value);
            break;
        case SXRcvKind::ArpPatternParamChange:
            TRACE("Rcv: Arppat Parameter Change, a=%u, p=0x%02X, iv=%u, v=%d\n", p.pattern,
                  static_cast<unsigned>(p.param), static_cast<unsigned>(p.index), p.value);
            if (callback)
                r = callback->OnRcvArpPatternParamChange(this, p.pattern, p.param,
                                                         static_cast<unsigned>(p.index), p.value);
            break;
        case SXRcvKind::ExtControlParamChange:
            if (callback) r = callback->OnRcvExtControlParamChange(this, p.set, p.param, p.value);
            break;
        default:
            return;
    }
    Complete(r);
}

void CRemoteMIDIImpl::TakeUnaskedDump() {
    // Until it has ended, the read thread asks for no other: one asked for while this one's session is
    // being set up would run after it, over a dump that has just ended, and wait out its time-out.
    struct Done {
        std::atomic<bool>& posted;
        ~Done() { posted.store(false); }
    } done{m_unaskedPosted};
    if (m_session.IsActive() || m_session.UIIsActive()) return;
    unsigned expected = 0;
    SXSig signature;
    // Nor over one whose last piece has come (the framing ends it right after).
    if (m_pieceComplete.load() || !m_rcv.GetEstimation(&expected, &signature) || signature.size() <= 4 ||
        expected <= kUnsolicitedMinimum)
        return;
    // What arrives is taken by the read thread as it comes; the session shows its progress, lets the
    // user cancel it (the rest is then dropped) and waits for its end, here.
    DoSXSession(SXF_WAITREPLY | SXF_RXPROGRESS, 0, nullptr, 0, nullptr, 0, expected, signature, signature, 0);
}

void CRemoteMIDIImpl::EndUnaskedWait() {
    // A cancel that comes while its session is being set up could find it not yet running: it is
    // cancelled again until the thread is idle (a cancelled thread begins no session, opens no window).
    m_unasked.Cancel(true);
    while (!m_unasked.IsIdle()) {
        m_session.CancelRunning();
        SleepCurrentThread(2);
    }
    m_unaskedPosted.store(false);
}

// ---- Requests

QNRESULT CRemoteMIDIImpl::SendModeAndStateReq() {
    // Never while a session runs or a message is arriving: its reply would be taken for a part of it.
    // A message whose last piece completed it is no longer arriving, even before the framing ends it;
    // nor is one that has had no byte for as long as this request would wait (a dump cut off mid-way).
    const SXMessage request = SXModeAndStateReq(GetGlobalChannel());
    if (m_session.IsActive() || (!m_pieceComplete.load() && m_rcv.IsReceiving(request.Wait())))
        return QN_BUSY;
    return DoMessage(request);
}

QNRESULT CRemoteMIDIImpl::PostModeAndStateReq() {
    return PostMessage(SXModeAndStateReq(GetGlobalChannel()));
}

QNRESULT CRemoteMIDIImpl::PostMessage(const SXMessage& request) {
    if (!m_connected.load()) return QN_FAIL;
    if (!request.valid()) return QN_FAIL;
    if (m_session.IsActive() || (!m_pieceComplete.load() && m_rcv.IsReceiving(request.Wait())))
        return QN_BUSY;
    // Its answer is wanted, whatever an earlier cancelled request left to be dropped.
    m_rcv.StopDropping(request.reply);
    const OutUse use(*this);
    CLinkMIDIOut* out = use.get();
    if (out == nullptr) return QN_FAIL;
    // Between two blocks of a session's message, never inside one.
    out->PortMutex().Lock();
    const QNRESULT r = out->SendLong(request.bytes, request.length);
    out->PortMutex().Unlock();
    return r;
}

QNRESULT CRemoteMIDIImpl::DoDumpRequest(const SXMessage& request, const SXMessage& answer) {
    const QNRESULT r = DoMessage(request);
    // The request failed and its caller said so (a receive, that the data is unchanged); the record's
    // dump may still come.
    if (r == QN_TIMEOUT) ExpectLateDump(answer, std::max(request.Wait(), kLateAnswerMs));
    return r;
}

namespace {
thread_local bool t_usersReceive = false;
}  // namespace

CUsersReceive::CUsersReceive() : m_was(t_usersReceive) {
    t_usersReceive = true;
}

CUsersReceive::~CUsersReceive() {
    t_usersReceive = m_was;
}

bool CUsersReceive::Active() {
    return t_usersReceive;
}

void CRemoteMIDIImpl::ExpectLateDump(const SXMessage& answer, unsigned forMs) {
    if (!answer.valid()) return;
    const SXParsed p =
        SXParse(answer.bytes, answer.length, answer.length, false, GetGlobalChannel(), m_model);
    if (p.kind != SXRcvKind::Dump || !p.ready) return;
    const auto asker = CUsersReceive::Active() ? CAnswerRules::Asker::User : CAnswerRules::Asker::Link;
    CSLock lock(m_rulesLock);
    m_rules.ExpectLate(p, asker, GetSysTick(), forMs);
}

CAnswerRules::Late CRemoteMIDIImpl::TakeLateDump(const SXParsed& dump) {
    CSLock lock(m_rulesLock);
    return m_rules.TakeLate(dump, GetSysTick());
}

QNRESULT CRemoteMIDIImpl::SendCurProgDumpReq() {
    const unsigned channel = GetGlobalChannel();
    return DoDumpRequest(SXCurProgDumpReq(channel), SXCurProgDump(channel));
}

QNRESULT CRemoteMIDIImpl::SendProgDumpReq(int bank, int number) {
    const unsigned channel = GetGlobalChannel();
    return DoDumpRequest(SXProgDumpReq(channel, m_model, bank, number),
                         SXProgDump(channel, m_model, bank, number));
}

QNRESULT CRemoteMIDIImpl::SendCurCombiDumpReq() {
    const unsigned channel = GetGlobalChannel();
    return DoDumpRequest(SXCurCombiDumpReq(channel), SXCurCombiDump(channel));
}

QNRESULT CRemoteMIDIImpl::SendCombiDumpReq(int bank, int number) {
    const unsigned channel = GetGlobalChannel();
    return DoDumpRequest(SXCombiDumpReq(channel, bank, number), SXCombiDump(channel, bank, number));
}

QNRESULT CRemoteMIDIImpl::SendCurMultiDumpReq() {
    const unsigned channel = GetGlobalChannel();
    return DoDumpRequest(SXCurMultiDumpReq(channel), SXCurMultiDump(channel));
}

QNRESULT CRemoteMIDIImpl::SendMultiDumpReq(int index) {
    const unsigned channel = GetGlobalChannel();
    return DoDumpRequest(SXMultiDumpReq(channel, index), SXMultiDump(channel, index));
}

QNRESULT CRemoteMIDIImpl::SendGlobalDumpReq() {
    const unsigned channel = GetGlobalChannel();
    return DoDumpRequest(SXGlobalDumpReq(channel), SXGlobalDump(channel));
}

QNRESULT CRemoteMIDIImpl::SendDrumkitDumpReq(int index) {
    const unsigned channel = GetGlobalChannel();
    return DoDumpRequest(SXDrumkitDumpReq(channel, index), SXDrumkitDump(channel, index));
}

QNRESULT CRemoteMIDIImpl::SendArpPatternDumpReq(int index) {
    const unsigned channel = GetGlobalChannel();
    return DoDumpRequest(SXArpPatternDumpReq(channel, index), SXArpPatternDump(channel, index));
}

QNRESULT CRemoteMIDIImpl::SendExtControlDumpReq(int index) {
    const unsigned channel = GetGlobalChannel();
    return DoDumpRequest(SXExtControlDumpReq(channel, index), SXExtControlDump(channel, index));
}

QNRESULT CRemoteMIDIImpl::SendAllDumpReq() {
    const unsigned channel = GetGlobalChannel();
    return DoDumpRequest(SXAllDumpReq(channel, m_model), SXAllDump(channel, m_model));
}

QNRESULT CRemoteMIDIImpl::SendProgWriteReq(int bank, int number) {
    return DoMessage(SXProgWriteReq(GetGlobalChannel(), bank, number));
}

QNRESULT CRemoteMIDIImpl::SendCombiWriteReq(int bank, int number) {
    return DoMessage(SXCombiWriteReq(GetGlobalChannel(), bank, number));
}

QNRESULT CRemoteMIDIImpl::SendMultiWriteReq(int number) {
    return DoMessage(SXMultiWriteReq(GetGlobalChannel(), number));
}

// ---- Dumps

QNRESULT CRemoteMIDIImpl::SendCurProgDump(const void* data, unsigned size) {
    TRACE("Send: Current Prog Dump\n");
    return DoDump(SXCurProgDump(GetGlobalChannel()), SXDump::CurProg, SXScope::One, data, size);
}

QNRESULT CRemoteMIDIImpl::SendProgDump(int bank, int number, const void* data, unsigned size) {
    TRACE("Send: Prog Dump, %d:%d\n", bank, number);
    return DoDump(SXProgDump(GetGlobalChannel(), m_model, bank, number), SXDump::Prog,
                  SXScopeOf(bank, number), data, size);
}

QNRESULT CRemoteMIDIImpl::SendCurCombiDump(const void* data, unsigned size) {
    TRACE("Send: Current Combi Dump\n");
    return DoDump(SXCurCombiDump(GetGlobalChannel()), SXDump::CurCombi, SXScope::One, data, size);
}

QNRESULT CRemoteMIDIImpl::SendCombiDump(int bank, int number, const void* data, unsigned size) {
    TRACE("Send: Combi Dump, %d:%d\n", bank, number);
    return DoDump(SXCombiDump(GetGlobalChannel(), bank, number), SXDump::Combi, SXScopeOf(bank, number), data,
                  size);
}

QNRESULT CRemoteMIDIImpl::SendCurMultiDump(const void* data, unsigned size) {
    TRACE("Send: Current Multi Dump\n");
    return DoDump(SXCurMultiDump(GetGlobalChannel()), SXDump::CurMulti, SXScope::One, data, size);
}

QNRESULT CRemoteMIDIImpl::SendMultiDump(int index, const void* data, unsigned size) {
    TRACE("Send: Multi Dump, %d\n", index);
    return DoDump(SXMultiDump(GetGlobalChannel(), index), SXDump::Multi, SXScopeOf(index), data, size);
}

QNRESULT CRemoteMIDIImpl::SendGlobalDump(const void* data, unsigned size) {
    TRACE("Send: Global Dump\n");
    return DoDump(SXGlobalDump(GetGlobalChannel()), SXDump::Global, SXScope::One, data, size);
}

QNRESULT CRemoteMIDIImpl::SendDrumkitDump(int index, const void* data, unsigned size) {
    TRACE("Send: Drumkit Dump, %d\n", index);
    return DoDump(SXDrumkitDump(GetGlobalChannel(), index), SXDump::Drumkit, SXScopeOf(index), data, size);
}

QNRESULT CRemoteMIDIImpl::SendArpPatternDump(int index, const void* data, unsigned size) {
    TRACE("Send: ArpPattern Dump, %d\n", index);
    return DoDump(SXArpPatternDump(GetGlobalChannel(), index), SXDump::ArpPattern, SXScopeOf(index), data,
                  size);
}

QNRESULT CRemoteMIDIImpl::SendExtControlDump(int index, const void* data, unsigned size) {
    TRACE("Send: ExtControl Dump, %d\n", index);
    return DoDump(SXExtControlDump(GetGlobalChannel(), index), SXDump::ExtControl, SXScopeOf(index), data,
                  size);
}

QNRESULT CRemoteMIDIImpl::SendAllDump(const void* data, unsigned size) {
    TRACE("Send: All Dump\n");
    return DoDump(SXAllDump(GetGlobalChannel(), m_model), SXDump::All, SXScope::All, data, size);
}

// ---- Changes

QNRESULT CRemoteMIDIImpl::SendMasterVolumeChange(unsigned volume) {
    return DoMessage(SXMasterVolume(GetGlobalChannel(), volume));
}

QNRESULT CRemoteMIDIImpl::SendModeChange(unsigned char mode) {
    TRACE("Send: Mode Change, %s\n", formatmode(mode).c_str());
    const QNRESULT r = DoMessage(SXModeChange(GetGlobalChannel(), mode));
    // Only a mode the instrument took is the link's mode.
    if (r >= 0) {
        CSLock lock(m_stateLock);
        m_mode = mode;
    }
    return r;
}

QNRESULT CRemoteMIDIImpl::SendParamChange(unsigned char mode, int pid, int value) {
    return DoMessage(SXParamChange(GetGlobalChannel(), mode, pid, value));
}

QNRESULT CRemoteMIDIImpl::SendDrumkitParamChange(unsigned kit, unsigned slot, int param, int value) {
    return DoMessage(SXDrumkitParamChange(GetGlobalChannel(), kit, slot, param, value));
}

QNRESULT CRemoteMIDIImpl::PostDrumkitParamChange(unsigned kit, unsigned slot, int param, int value) {
    return PostMessage(SXDrumkitParamChange(GetGlobalChannel(), kit, slot, param, value));
}

QNRESULT CRemoteMIDIImpl::SendArpPatternParamChange(unsigned pattern, int param, unsigned index, int value) {
    return DoMessage(SXArpPatternParamChange(GetGlobalChannel(), pattern, param, index, value));
}

QNRESULT CRemoteMIDIImpl::SendExtControlParamChange(unsigned set, int param, int value) {
    return DoMessage(SXExtControlParamChange(GetGlobalChannel(), set, param, value));
}

}  // namespace QorX0
