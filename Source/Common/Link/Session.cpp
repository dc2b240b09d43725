#include "Common/Link/Session.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "Common/Model/ModelStrings.h"
#include "Linux/SysTick.h"
#include "Linux/Trace.h"

namespace QorX0 {

namespace {

constexpr long kTickMs = 100;
constexpr unsigned kBarScale = 1024;

const char* ResultName(QNRESULT r) {
    switch (r) {
        case QS_FALSE:
            return "QS_FALSE";
        case QN_FAIL:
            return "QN_FAIL";
        case QN_TIMEOUT:
            return "QN_TIMEOUT";
        default:
            return "OTHER";
    }
}

thread_local const std::atomic<bool>* t_jobCancelled = nullptr;
thread_local bool t_inJob = false;
thread_local std::function<bool()> t_windowGone;
thread_local QNRESULT t_lastRefusal = 0;

}  // namespace

LinkJobScope::LinkJobScope(const std::atomic<bool>* cancelled)
    : m_previous(t_jobCancelled), m_wasInJob(t_inJob) {
    t_jobCancelled = cancelled;
    t_inJob = true;
}

LinkJobScope::~LinkJobScope() {
    t_jobCancelled = m_previous;
    t_inJob = m_wasInJob;
}

LinkWindowScope::LinkWindowScope(std::function<bool()> gone) : m_previous(std::move(t_windowGone)) {
    t_windowGone = std::move(gone);
}

LinkWindowScope::~LinkWindowScope() {
    t_windowGone = std::move(m_previous);
}

bool InLinkJob() {
    return t_inJob;
}

bool LinkJobCancelled() {
    return t_jobCancelled != nullptr && t_jobCancelled->load();
}

QNRESULT LinkLastRefusal() {
    return t_lastRefusal;
}

void SetLinkLastRefusal(QNRESULT refusal) {
    t_lastRefusal = refusal;
}

// ---- ProgressWithUI

ProgressWithUI::ProgressWithUI(unsigned char model)
    : m_model(model), m_dialog(AsyncProgressUICreate()), m_dispatch(AsyncDispatchCreate()) {
    m_loop = RunLoop::Current();
    if (m_loop == nullptr) m_loop = UIThread::Loop();
    m_done.Create();
    if (!m_dispatch->CreateTimer(this, &m_timerId)) m_timerId = 0;
}

ProgressWithUI::~ProgressWithUI() {
    if (m_loop != nullptr) m_loop->CancelOwner(this);
    if (m_timerId != 0) m_dispatch->DestroyTimer(m_timerId);
    m_dispatch->WithdrawEvents(this);
    m_dispatch.reset();
    m_dialog.reset();
    m_done.Destroy();
}

void ProgressWithUI::Initialize(bool captionFlag) {
    CSLock lock(m_lock);
    m_captionFlag = captionFlag;
    if (m_dialog->IsActive()) m_dialog->SetTitle(GetModalCaption(m_model, captionFlag).c_str());
}

bool ProgressWithUI::OnDialogThread() const {
    return m_loop == nullptr || m_loop->IsLoopThread();
}

bool ProgressWithUI::UIActivate() {
    // Taken along to the window's thread: it is asked there again as the window would open.
    const std::function<bool()> gone = t_windowGone;
    const auto windowGone = [gone] { return gone && gone(); };
    if (m_abortedForGood.load() || LinkJobCancelled() || windowGone()) return false;
    bool captionFlag;
    {
        CSLock lock(m_lock);
        captionFlag = m_captionFlag;
    }
    const std::string caption = GetModalCaption(m_model, captionFlag);
    bool begun = false;
    if (OnDialogThread()) {
        begun = m_dialog->BeginModal(nullptr, caption.c_str(), true, this);
    } else {
        // A job's thread: the window opens on its own thread, which is never blocked for long.
        auto shown = std::make_shared<std::atomic<bool>>(false);
        IAsyncProgressUI* dialog = m_dialog.get();
        m_loop->CallAndWait(
            this,
            [dialog, caption, shown, windowGone, this] {
                if (windowGone()) return;
                shown->store(dialog->BeginModal(nullptr, caption.c_str(), true, this));
            },
            [this, windowGone] { return m_abortedForGood.load() || LinkJobCancelled() || windowGone(); });
        begun = shown->load();
    }
    if (!begun) return false;
    m_ending.store(false);
    m_aborted.store(false);
    return true;
}

void ProgressWithUI::EndDialog() {
    if (OnDialogThread()) {
        m_dialog->EndModal();
        return;
    }
    // Over as far as the link is concerned; the window goes when its thread comes to it.
    m_ending.store(true);
    IAsyncProgressUI* dialog = m_dialog.get();
    m_loop->Post(this, [dialog] { dialog->EndModal(); });
}

void ProgressWithUI::UIDeactivate() {
    EndDialog();
    if (!m_abortedForGood.load()) m_aborted.store(false);
}

bool ProgressWithUI::UIIsActive() {
    return m_dialog->IsActive() && !m_ending.load();
}

bool ProgressWithUI::UIIsAborted() {
    return m_aborted.load() || m_abortedForGood.load() || LinkJobCancelled();
}

bool ProgressWithUI::UIConfigure(const char* text, unsigned total, unsigned scale, unsigned offset) {
    if (!m_dialog->IsActive()) return false;
    {
        CSLock lock(m_lock);
        m_caption = text != nullptr ? text : "Transferring...";
        m_unconfigured = false;
        m_div = total > 1 ? total : 1;
        m_mul = scale > 1 ? scale : 1;
        m_add = offset;
    }
    NotifyPos(1, 0, "");
    return true;
}

void ProgressWithUI::NotifyPos(unsigned total, unsigned position, const char* text) {
    if (!m_dialog->IsActive()) return;
    CSLock lock(m_lock);
    if (m_unconfigured) return;
    if (total == m_lastTotal && position == m_lastPosition && text == nullptr) return;
    m_lastTotal = total;
    m_lastPosition = position;
    const unsigned bar = ((position * m_mul / std::max(total, 1u)) + m_add) * kBarScale / m_div;
    // The percentage is of the whole bar, whatever number of steps it was configured with.
    const std::string line =
        m_caption + "\n" +
        (text != nullptr ? std::string(text) : formatstring("%u %%", bar * 100 / kBarScale));
    m_dialog->NotifyProgress(line.c_str(), static_cast<int>(kBarScale), static_cast<int>(bar));
}

void ProgressWithUI::NotifyEnd(QNRESULT result) {
    CSLock lock(m_lock);
    if (m_result != SX_PENDING && result != QN_ABORT) return;
    m_result = result;
    if (m_useDialog && m_dialog->IsActive()) m_dialog->NotifyBreak();
    m_done.Set();
}

QNRESULT ProgressWithUI::Result() {
    CSLock lock(m_lock);
    return m_result;
}

void ProgressWithUI::ResetResult() {
    CSLock lock(m_lock);
    m_result = SX_PENDING;
    m_useDialog = false;
    m_lastActivity = QorX0::GetSysTick();
    m_done.Reset();
}

void ProgressWithUI::Activity() {
    CSLock lock(m_lock);
    m_lastActivity = QorX0::GetSysTick();
}

QNRESULT ProgressWithUI::Wait(unsigned ms, bool useDialog) {
    bool dialog;
    {
        CSLock lock(m_lock);
        m_useDialog = useDialog;
        m_timeout = ms;
        m_lastActivity = QorX0::GetSysTick();
        // The dialog's loop runs only on its own thread; a job's thread waits for the done event.
        dialog = useDialog && m_dialog->IsActive() && m_timerId != 0 && OnDialogThread();
    }
    if (dialog) {
        m_dispatch->SetTimerPeriod(m_timerId, kTickMs);
        // A break that is not this wait's (an earlier completion's, another window's) ends the loop
        // with the result still pending: the wait goes on.
        while (Result() == SX_PENDING && m_dialog->IsActive()) {
            if (!m_dialog->RunModal()) NotifyEnd(QN_FAIL);
        }
        m_dispatch->SetTimerPeriod(m_timerId, 0);
    }
    // Without the dialog (or when it went away meanwhile): the done event, with the time-out counted
    // from the last activity.
    for (;;) {
        unsigned remaining;
        {
            CSLock lock(m_lock);
            if (m_result != SX_PENDING) break;
            const uint32_t now = QorX0::GetSysTick();
            if (m_transmitting.load()) m_lastActivity = now;
            const uint32_t elapsed = now - m_lastActivity;
            if (elapsed >= ms) {
                NotifyEnd(QN_TIMEOUT);
                break;
            }
            remaining = ms - elapsed;
        }
        m_done.Wait(remaining);
    }
    QNRESULT result;
    {
        CSLock lock(m_lock);
        m_useDialog = false;
        result = m_result;
    }
    TRACE("Return 0x%08X [%s]\n", static_cast<unsigned>(result), ResultName(result));
    return result;
}

void ProgressWithUI::OnAsyncTimer(long id) {
    if (id != m_timerId) return;
    bool timeout = false;
    {
        CSLock lock(m_lock);
        if (m_result != SX_PENDING) {
            // Completed, but its break may have gone to a window that is no longer the one waiting.
            if (m_useDialog) m_dialog->NotifyBreak();
            return;
        }
        const uint32_t now = QorX0::GetSysTick();
        if (m_transmitting.load()) m_lastActivity = now;
        timeout = now - m_lastActivity >= m_timeout;
    }
    if (timeout) NotifyEnd(QN_TIMEOUT);
}

void ProgressWithUI::OnAsyncCanceled() {
    m_aborted.store(true);
    NotifyEnd(QN_ABORT);
}

void ProgressWithUI::AbortForGood() {
    m_abortedForGood.store(true);
    m_aborted.store(true);
    NotifyEnd(QN_ABORT);
}

// ---- SXSessionCtx

SXSessionCtx::SXSessionCtx(unsigned char model) : ProgressWithUI(model) {
    m_sessionMutex.Create();
}

SXSessionCtx::~SXSessionCtx() {
    End();
    m_sessionMutex.Destroy();
}

QNRESULT SXSessionCtx::Begin(unsigned flags, unsigned txTotal, const void* header, unsigned headerLength,
                             const void* body, unsigned bodyLength, unsigned replySize, const SXSig& reply,
                             const SXSig& error) {
    if (LinkJobCancelled()) return QN_ABORT;
    if (!m_sessionMutex.Trylock()) return QN_BUSY;
    {
        CSLock lock(m_lock);
        if (m_active) {
            m_sessionMutex.Unlock();
            return QN_BUSY;
        }
        if (m_aborted.load() || m_abortedForGood.load()) {
            m_sessionMutex.Unlock();
            return QN_ABORT;
        }
        m_active = true;
        m_flags = flags;
        m_txTotal = txTotal;
        m_header = static_cast<const uint8_t*>(header);
        m_headerLength = header != nullptr ? headerLength : 0;
        m_body = static_cast<const uint8_t*>(body);
        m_bodyLength = body != nullptr ? bodyLength : 0;
        m_replySize = replySize;
        m_reply = reply;
        m_error = error;
        m_dialogActivated = false;
        m_sent = Sent::Nothing;
        m_answered = false;
    }
    ResetResult();
    {
        CSLock lock(m_lock);
        m_refusal = 0;
    }
    // An abort for good that came while the session was being set up still ends it.
    if (m_abortedForGood.load()) NotifyEnd(QN_ABORT);
    {
        std::lock_guard<std::mutex> lock(m_workerLock);
        ++m_session;
        m_taken = false;
        m_cancelSend = false;
    }
    if (flags & (SXF_TXPROGRESS | SXF_RXPROGRESS)) {
        // The answer may already be arriving (a dump the instrument sends unasked): its progress
        // waits until this session's window has its own text and scale.
        {
            CSLock lock(m_lock);
            m_unconfigured = true;
        }
        const bool activated = UIActivate();
        if (activated) {
            const bool tx = flags & SXF_TXPROGRESS;
            const bool rx = flags & SXF_RXPROGRESS;
            UIConfigure(tx && rx ? "Transferring..."
                        : tx     ? "Transmitting..."
                                 : "Receiving...",
                        kBarScale, kBarScale, 0);
        }
        CSLock lock(m_lock);
        m_unconfigured = false;
        m_dialogActivated = activated;
    }
    return QS_OK;
}

void SXSessionCtx::End() {
    bool dialogActivated;
    {
        CSLock lock(m_lock);
        if (!m_active) return;
        dialogActivated = m_dialogActivated;
    }
    // A session a job's cancel ended while its message goes out lets the message end whole (no part
    // of a dump is left on the wire); otherwise the worker stops before its next block (the user
    // cancelled, the instrument answered already, the link or its owner goes).
    const bool finish = Result() == QN_ABORT && !m_aborted.load();
    {
        // Wait until the worker no longer reads the caller's buffers (each of its sends is limited in
        // time), and never let it pick this session up later.
        std::unique_lock<std::mutex> lock(m_workerLock);
        if (!finish) CutSendLocked();
        m_taken = true;
        m_workerIdle.wait(lock, [this] { return !m_sending; });
    }
    if (dialogActivated) {
        EndDialog();
        m_aborted.store(false);
    }
    {
        CSLock lock(m_lock);
        // Decided once the worker is done: a message let out whole after a cancel counts.
        const unsigned asked = SXF_TRANSMIT | SXF_WAITREPLY;
        m_leftUnanswered = (m_flags & asked) == asked && m_sent == Sent::Ending && !m_answered;
        m_dialogActivated = false;
        m_flags = 0;
        m_header = nullptr;
        m_body = nullptr;
        m_active = false;
    }
    m_sessionMutex.Unlock();
}

bool SXSessionCtx::IsActive() {
    CSLock lock(m_lock);
    return m_active;
}

bool SXSessionCtx::Awaits(const void* bytes, size_t length) {
    CSLock lock(m_lock);
    const unsigned asked = SXF_TRANSMIT | SXF_WAITREPLY;
    return m_active && (m_flags & asked) == asked && m_sent == Sent::Ending && m_reply.Match(bytes, length);
}

unsigned SXSessionCtx::Flags() {
    CSLock lock(m_lock);
    return m_active ? m_flags : 0;
}

bool SXSessionCtx::NotifyEndRX(const void* bytes, size_t length, QNRESULT result) {
    QNRESULT end;
    {
        CSLock lock(m_lock);
        if (!m_active || !(m_flags & SXF_WAITREPLY)) return false;
        const bool sends = m_flags & SXF_TRANSMIT;
        if (m_reply.Match(bytes, length) && (!sends || m_sent == Sent::Ending))
            end = result;
        else if (m_error.Match(bytes, length) && (!sends || m_sent != Sent::Nothing))
            end = QN_FAIL;
        else
            return false;
        // An error reply: the session fails, and tells why (Refusal).
        if (QN_IS_REFUSED(result)) {
            if (m_refusal == 0) m_refusal = result;
            end = QN_FAIL;
        }
        m_answered = true;
    }
    NotifyEnd(end);
    return true;
}

QNRESULT SXSessionCtx::Refusal() {
    CSLock lock(m_lock);
    return m_refusal;
}

bool SXSessionCtx::LeftUnanswered() {
    CSLock lock(m_lock);
    return !m_active && m_leftUnanswered;
}

void SXSessionCtx::NotifyPosRX(const void* bytes, size_t length, unsigned received) {
    unsigned replySize;
    {
        CSLock lock(m_lock);
        if (!m_active || !(m_flags & SXF_WAITREPLY)) return;
        // A dump of another record (the instrument's own, from its panel) may come first: the
        // instrument answers in order, so the answer follows it and the wait goes on while its bytes
        // arrive, whatever its kind. Only the answer shows as progress.
        const bool answer = m_reply.Match(bytes, length);
        m_lastActivity = QorX0::GetSysTick();
        if (!answer || !(m_flags & SXF_RXPROGRESS)) return;
        replySize = m_replySize;
    }
    NotifyPos(replySize, received, nullptr);
}

void SXSessionCtx::NotifyPosTX(unsigned sent) {
    unsigned total;
    {
        CSLock lock(m_lock);
        if (!m_active) return;
        m_lastActivity = QorX0::GetSysTick();
        if (!(m_flags & SXF_TXPROGRESS)) return;
        total = m_txTotal;
    }
    NotifyPos(total, sent, nullptr);
}

void SXSessionCtx::NotifyPosTask(unsigned total, unsigned position, const char* text) {
    Activity();
    NotifyPos(total, position, text);
}

bool SXSessionCtx::TransmitCancelled(uint64_t session) {
    std::lock_guard<std::mutex> lock(m_workerLock);
    return m_cancelSend || session != m_session;
}

void SXSessionCtx::CutSendLocked() {
    m_cancelSend = true;
    // A block's wire-time pause ends now: nothing more of the message goes.
    if (m_sendingTo != nullptr) m_sendingTo->CutPause(true);
}

void SXSessionCtx::CancelTransmit() {
    {
        std::lock_guard<std::mutex> lock(m_workerLock);
        CutSendLocked();
    }
    if (IsActive()) NotifyEnd(QN_FAIL);
}

void SXSessionCtx::CancelRunning() {
    // The message on its way goes out whole (End waits for it); nothing after it.
    if (IsActive()) NotifyEnd(QN_ABORT);
}

void SXSessionCtx::CutRunning() {
    {
        std::lock_guard<std::mutex> lock(m_workerLock);
        CutSendLocked();
    }
    if (IsActive()) NotifyEnd(QN_ABORT);
}

void SXSessionCtx::AbortSessions() {
    AbortForGood();
    std::lock_guard<std::mutex> lock(m_workerLock);
    CutSendLocked();
}

void SXSessionCtx::Transmit(ISXOutput* output) {
    uint64_t session;
    {
        std::lock_guard<std::mutex> lock(m_workerLock);
        if (m_taken) return;
        m_taken = true;
        m_sending = true;
        session = m_session;
        m_sendingTo = output;
        output->CutPause(m_cancelSend);
    }
    unsigned flags;
    const uint8_t* header;
    const uint8_t* body;
    unsigned hlen, blen;
    {
        CSLock lock(m_lock);
        flags = m_flags;
        header = m_header;
        hlen = m_headerLength;
        body = m_body;
        blen = m_bodyLength;
    }
    QNRESULT result = QS_OK;
    if (flags & SXF_TRANSMIT) {
        m_transmitting.store(true);
        output->LockPort();
        const auto start = std::chrono::steady_clock::now();
        result = HandleSendSysex(output, session, header, hlen, body, blen);
        // A send of a block or more, sent whole, tells the wire's pace (a retry's pause follows it).
        if (result == QS_OK && hlen + blen >= kBlockSize) {
            const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::steady_clock::now() - start)
                                .count();
            m_microsPerByte.store(std::max(1u, static_cast<unsigned>(us / (hlen + blen))));
        }
        if (result != QS_OK) {
            // Close the interrupted message, so the instrument drops it.
            const uint8_t eox = 0xF7;
            output->SendLong(&eox, 1);
        }
        output->UnlockPort();
        Activity();
        m_transmitting.store(false);
    }
    if (!TransmitCancelled(session) && !(flags & SXF_WAITREPLY)) NotifyEnd(result);
    {
        std::lock_guard<std::mutex> lock(m_workerLock);
        m_sending = false;
        m_sendingTo = nullptr;
    }
    m_workerIdle.notify_all();
}

QNRESULT SXSessionCtx::HandleSendSysex(ISXOutput* output, uint64_t session, const uint8_t* header,
                                       unsigned hlen, const uint8_t* body, unsigned blen) {
    uint8_t block[kBlockSize];
    unsigned fill = 0;
    unsigned sent = 0;
    const bool hasBody = body != nullptr && blen != 0;
    auto flush = [&](bool last) -> QNRESULT {
        // Cancelled by the user, already answered (an error reply in the middle of a dump), the link
        // going down or its owner going away: the rest would only be thrown away by the instrument.
        // A job's cancel (a suspend, a connect that drops the link) lets the message end whole: no
        // part of a dump is left on the wire.
        const QNRESULT now = Result();
        if (m_aborted.load() || TransmitCancelled(session) || (now != SX_PENDING && now != QN_ABORT))
            return QN_ABORT;
        {
            CSLock lock(m_lock);
            m_sent = last ? Sent::Ending : Sent::Begun;
        }
        const QNRESULT r = output->SendLong(block, fill);
        if (r != QS_OK) return r;
        sent += fill;
        fill = 0;
        NotifyPosTX(sent);
        return QS_OK;
    };
    for (unsigned i = 0; i < hlen;) {
        const unsigned n = std::min(hlen - i, kBlockSize - fill);
        std::memcpy(block + fill, header + i, n);
        fill += n;
        i += n;
        if (fill == kBlockSize) {
            if (const QNRESULT r = flush(i == hlen && !hasBody); r != QS_OK) return r;
        }
    }
    if (hasBody) {
        ChunkEncode encoder(body, blen);
        for (;;) {
            const size_t n = encoder.Read(block + fill, kBlockSize - fill);
            fill += static_cast<unsigned>(n);
            if (fill == kBlockSize) {
                if (const QNRESULT r = flush(false); r != QS_OK) return r;
                continue;
            }
            if (n == 0) break;
        }
        block[fill++] = 0xF7;
    }
    if (fill > 0) return flush(true);
    return QS_OK;
}

// ---- SXSessionWorker

bool SXSessionWorker::Start(SXSessionCtx* session, ISXOutput* output) {
    Stop();
    m_session = session;
    m_output = output;
    m_wake.Create();
    m_run.store(true);
    if (!m_thread.Run(this)) {
        m_run.store(false);
        return false;
    }
    return true;
}

void SXSessionWorker::Stop() {
    if (m_thread.IsRunning()) {
        m_run.store(false);
        if (m_session != nullptr) m_session->CancelTransmit();
        m_wake.Set();
        m_thread.Join();
    }
    m_wake.Destroy();
}

long SXSessionWorker::ThreadProc() {
    while (m_run.load()) {
        m_wake.Wait(XEvent::INFINITE_WAIT);
        if (!m_run.load()) break;
        m_session->Transmit(m_output);
    }
    return 0;
}

}  // namespace QorX0
