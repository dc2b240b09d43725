// The sections' changes on their way to the instrument: sent when it can take them, owed otherwise.
#include <memory>
#include <vector>

#include "Common/Link/RemoteSynthImpl.h"

namespace QorX0 {

namespace {

// The record a parameter change of a section kind belongs to.
bool RecordOfParamMode(unsigned char mode, RecordId* id) {
    switch (mode) {
        case kModeCombiPlay:
        case kModeCombiEdit:
            *id = {RecArea::CurCombi, 0};
            return true;
        case kModeProgPlay:
        case kModeProgEdit:
            *id = {RecArea::CurProgram, 0};
            return true;
        case kModeMulti:
            *id = {RecArea::CurMulti, 0};
            return true;
        case kModeGlobal:
            *id = {RecArea::Global, 0};
            return true;
        default:
            return false;
    }
}

// Program play's performance-editor rows: offsets the instrument applies to its program.
constexpr int kPerformanceRows = 8;

bool IsCurrentSound(RecordId id) {
    return id.area == RecArea::CurProgram || id.area == RecArea::CurCombi || id.area == RecArea::CurMulti;
}

// A change that did not reach the instrument: not heard, not sent (held until the wire is known
// clear, or sent unconfirmed to an instrument the link knows silent), or cut off by a transfer. A
// refusal (the instrument answered with an error) is not: the link reads the record back instead.
bool NotTaken(QNRESULT r, bool answered, bool unconfirmed) {
    return r == QN_TIMEOUT || r == QN_BUSY || r == QN_INPUTLOST || r == QN_ABORT || r == QN_QUEUEFULL ||
           (r == QN_FAIL && (!answered || unconfirmed));
}

}  // namespace

thread_local bool CRemoteSynthImpl::t_newsOfALoad = false;

QNRESULT CRemoteSynthImpl::SectionLink::Change(RecordId record, std::function<QNRESULT()> send, bool waits,
                                               const std::function<void(QNRESULT)>& then) {
    CRemoteSynthImpl& o = m_owner;
    // A job sends the editor's own records: that is how what is owed reaches the instrument.
    if (o.m_jobs.OnJobThread()) {
        const QNRESULT r = send();
        if (then) then(r);
        return r;
    }
    // A current sound edited as it plays no longer waits to take its slot again.
    o.Unfollow(record);
    o.MakeSomeones(record);
    if (t_newsOfALoad) {
        o.Owe(record);
        return QN_FAIL;
    }
    // The instrument's mode owed or unknown: in another mode it would refuse the change (or apply it to
    // another sound). The record is owed and goes whole once the mode is back.
    if (record.area != RecArea::Realtime && o.ModeInDoubt()) {
        o.Owe(record);
        if (o.CanSendNow()) o.Post(kEvJobsIdle, 0, true);
        return QN_FAIL;
    }
    if (o.CanQueueChange()) {
        // What needs no answer goes at once, unless changes queued before it have yet to go.
        if (!waits && o.m_jobs.IsIdle()) {
            const QNRESULT r = send();
            o.TakeChange(record, r);
            if (then) then(r);
            return r;
        }
        // Its answer is waited for on the jobs' thread: the user's or the host's thread goes on.
        o.QueueChange({record, std::move(send), then});
        return QS_OK;
    }
    o.Owe(record);
    // Heard, unconfirmed, by an instrument that listens but does not answer; never in the middle of a
    // transfer, whose answers it would take. Sent from the jobs' thread, where a wait for an answer
    // (the link may think it answers) holds nobody.
    if (o.m_connected.load() && o.m_jobs.IsIdle()) {
        if (waits)
            o.QueueChange({std::nullopt, std::move(send), {}});
        else
            send();
    }
    return QN_FAIL;
}

void CRemoteSynthImpl::TakeChange(RecordId record, QNRESULT r) {
    const QNRESULT refusal = LinkLastRefusal();
    if (QN_FAILED(r) && IsCurrentSound(record) && QN_IS_REFUSED(refusal) &&
        SXRefusedForMode(QnRefusedCode(refusal), QnRefusedReason(refusal))) {
        // The instrument is in another mode than the link named: the mode is unknown, and the send puts
        // it back, then the sound as the editor has it.
        m_modeUnknown.store(true);
        Owe(record);
        Owe(RecordId{RecArea::Mode, 0});
        Post(kEvJobsIdle, 0, true);
        return;
    }
    // A failure without the instrument's refusal leaves the change unconfirmed. The knobs' short
    // messages get no answer either way: they are owed only while the instrument does not answer.
    const bool unconfirmed = record.area != RecArea::Realtime && !QN_IS_REFUSED(refusal);
    if (QN_FAILED(r) && NotTaken(r, m_online.load() && m_connected.load(), unconfirmed)) {
        Owe(record);
    } else if (record.area != RecArea::Realtime && HeldBack(record)) {
        // A record held back (refused, cancelled, failing) that the user edits goes whole: the
        // change alone would leave the instrument with the rest of it as it was.
        Owe(record);
        Post(kEvJobsIdle, 0, true);
    }
}

bool CRemoteSynthImpl::CanQueueChange() const {
    return m_link && m_connected.load() && m_online.load() && m_jobs.OnlyOf(kJobChanges);
}

void CRemoteSynthImpl::QueueChange(QueuedChange change) {
    {
        std::lock_guard<std::mutex> lock(m_changesLock);
        m_changes.push_back(std::move(change));
    }
    // A job of the kind already queued drains the queue too.
    if (m_jobs.Post(kJobChanges, [this] { SendQueuedChanges(); }) == 0) OweQueuedChanges();
}

void CRemoteSynthImpl::SendQueuedChanges() {
    for (;;) {
        QueuedChange change;
        {
            std::lock_guard<std::mutex> lock(m_changesLock);
            if (m_changes.empty()) return;
            change = std::move(m_changes.front());
            m_changes.pop_front();
        }
        // Cancelled (a disconnect, a suspend, a close): what did not go is owed.
        if (LinkJobCancelled() || m_closing.load()) {
            OweUnsent(change);
            continue;
        }
        // A mode change queued before it went unanswered: the instrument may be in another mode, and
        // would refuse it (or apply it to another sound). Owed, it goes whole once the mode is back.
        if (change.record && change.record->area != RecArea::Realtime && ModeInDoubt()) {
            OweUnsent(change);
            continue;
        }
        const QNRESULT r = change.send();
        if (change.record) TakeChange(*change.record, r);
        if (QN_FAILED(r)) TellHeldOwed();
        if (change.then) change.then(r);
    }
}

void CRemoteSynthImpl::OweQueuedChanges() {
    std::deque<QueuedChange> left;
    {
        std::lock_guard<std::mutex> lock(m_changesLock);
        left.swap(m_changes);
    }
    for (const QueuedChange& change : left) OweUnsent(change);
}

void CRemoteSynthImpl::OweUnsent(const QueuedChange& change) {
    if (change.record) Owe(*change.record);
    if (change.alsoOwed) Owe(*change.alsoOwed);
}

QNRESULT CRemoteSynthImpl::SectionLink::SendParamChange(unsigned char mode, int pid, int value) {
    RecordId record{};
    if (!RecordOfParamMode(mode, &record)) return Link().SendParamChange(mode, pid, value);
    // A performance offset the instrument took moved its program: the editor reads it back.
    const bool performance = mode == kModeProgPlay && pid >= 0 && pid < kPerformanceRows;
    CRemoteSynthImpl* owner = &m_owner;
    return Change(
        record, [this, mode, pid, value] { return Link().SendParamChange(mode, pid, value); }, true,
        [owner, performance](QNRESULT r) {
            if (performance && QN_SUCCEEDED(r)) owner->ArmCurProgRequest();
        });
}

QNRESULT CRemoteSynthImpl::SectionLink::SendDrumkitParamChange(unsigned kit, unsigned slot, int param,
                                                               int value) {
    if (kit >= kAreaDrumKits.count) return Link().SendDrumkitParamChange(kit, slot, param, value);
    return Change({RecArea::DrumKit, kit}, [this, kit, slot, param, value] {
        return Link().SendDrumkitParamChange(kit, slot, param, value);
    });
}

QNRESULT CRemoteSynthImpl::SectionLink::PostDrumkitParamChange(unsigned kit, unsigned slot, int param,
                                                               int value) {
    // Only the choice of the kit the instrument edits: no record of the editor's data.
    return Link().PostDrumkitParamChange(kit, slot, param, value);
}

QNRESULT CRemoteSynthImpl::SectionLink::SendArpPatternParamChange(unsigned pattern, int param, unsigned index,
                                                                  int value) {
    if (pattern >= kAreaArpPatterns.count)
        return Link().SendArpPatternParamChange(pattern, param, index, value);
    return Change({RecArea::ArpPattern, pattern}, [this, pattern, param, index, value] {
        return Link().SendArpPatternParamChange(pattern, param, index, value);
    });
}

QNRESULT CRemoteSynthImpl::SectionLink::SendExtControlParamChange(unsigned set, int param, int value) {
    if (set >= kAreaExtControls.count) return Link().SendExtControlParamChange(set, param, value);
    return Change({RecArea::ExtControl, set},
                  [this, set, param, value] { return Link().SendExtControlParamChange(set, param, value); });
}

QNRESULT CRemoteSynthImpl::SectionLink::SendCurMultiDump(const void* data, unsigned size) {
    // The record goes as the caller has it now: the queue keeps its own copy.
    const auto* from = static_cast<const uint8_t*>(data);
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    if (from != nullptr) bytes->assign(from, from + size);
    return Change({RecArea::CurMulti, 0}, [this, bytes] {
        return Link().SendCurMultiDump(bytes->data(), static_cast<unsigned>(bytes->size()));
    });
}

QNRESULT CRemoteSynthImpl::SectionLink::SendShortMsg(long long time, const void* data, unsigned length) {
    // The realtime knobs: their positions go again once the instrument can take them.
    const auto* from = static_cast<const uint8_t*>(data);
    std::vector<uint8_t> bytes =
        from != nullptr ? std::vector<uint8_t>(from, from + length) : std::vector<uint8_t>();
    return Change(
        {RecArea::Realtime, 0},
        [this, time, bytes] {
            return Link().SendShortMsg(time, bytes.data(), static_cast<unsigned>(bytes.size()));
        },
        false);
}

}  // namespace QorX0
