// The sections' changes on their way to the instrument: sent when it can take them, owed otherwise.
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

// A change that did not reach the instrument: not heard, not sent, or cut off by a transfer. A
// refusal (the instrument answered with an error) is not: the link reads the record back instead.
bool NotTaken(QNRESULT r, bool answered) {
    return r == QN_TIMEOUT || r == QN_BUSY || r == QN_INPUTLOST || r == QN_ABORT || r == QN_QUEUEFULL ||
           (r == QN_FAIL && !answered);
}

}  // namespace

thread_local bool CRemoteSynthImpl::t_newsOfALoad = false;

template <class Send>
QNRESULT CRemoteSynthImpl::SectionLink::Change(RecordId record, Send&& send) {
    CRemoteSynthImpl& o = m_owner;
    // A job sends the editor's own records: that is how what is owed reaches the instrument.
    if (o.m_jobs.OnJobThread()) return send();
    // A current sound edited as it plays no longer waits to take its slot again.
    o.Unfollow(record);
    o.MakeSomeones(record);
    if (t_newsOfALoad) {
        o.Owe(record);
        return QN_FAIL;
    }
    if (!o.CanSendNow()) {
        o.Owe(record);
        // Heard, unconfirmed, by an instrument that listens but does not answer; never in the middle
        // of a transfer, whose answers it would take.
        if (o.m_connected.load() && o.m_jobs.IsIdle()) send();
        return QN_FAIL;
    }
    const QNRESULT r = send();
    if (QN_FAILED(r) && NotTaken(r, o.m_online.load() && o.m_connected.load())) {
        o.Owe(record);
    } else if (record.area != RecArea::Realtime && o.HeldBack(record)) {
        // A record held back (refused, cancelled, failing) that the user edits goes whole: the
        // change alone would leave the instrument with the rest of it as it was.
        o.Owe(record);
        o.Post(kEvJobsIdle, 0, true);
    }
    return r;
}

QNRESULT CRemoteSynthImpl::SectionLink::SendParamChange(unsigned char mode, int pid, int value) {
    RecordId record{};
    if (!RecordOfParamMode(mode, &record)) return Link().SendParamChange(mode, pid, value);
    const QNRESULT r = Change(record, [&] { return Link().SendParamChange(mode, pid, value); });
    // A performance offset the instrument took moved its program: the editor reads it back.
    if (mode == kModeProgPlay && pid >= 0 && pid < kPerformanceRows && QN_SUCCEEDED(r))
        m_owner.Post(kEvArmCurProgReq, 0, true);
    return r;
}

QNRESULT CRemoteSynthImpl::SectionLink::SendDrumkitParamChange(unsigned kit, unsigned slot, int param,
                                                               int value) {
    if (kit >= kAreaDrumKits.count) return Link().SendDrumkitParamChange(kit, slot, param, value);
    return Change({RecArea::DrumKit, kit},
                  [&] { return Link().SendDrumkitParamChange(kit, slot, param, value); });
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
    return Change({RecArea::ArpPattern, pattern},
                  [&] { return Link().SendArpPatternParamChange(pattern, param, index, value); });
}

QNRESULT CRemoteSynthImpl::SectionLink::SendExtControlParamChange(unsigned set, int param, int value) {
    if (set >= kAreaExtControls.count) return Link().SendExtControlParamChange(set, param, value);
    return Change({RecArea::ExtControl, set},
                  [&] { return Link().SendExtControlParamChange(set, param, value); });
}

QNRESULT CRemoteSynthImpl::SectionLink::SendCurMultiDump(const void* data, unsigned size) {
    return Change({RecArea::CurMulti, 0}, [&] { return Link().SendCurMultiDump(data, size); });
}

QNRESULT CRemoteSynthImpl::SectionLink::SendShortMsg(long long time, const void* data, unsigned length) {
    // The realtime knobs: their positions go again once the instrument can take them.
    return Change({RecArea::Realtime, 0}, [&] { return Link().SendShortMsg(time, data, length); });
}

}  // namespace QorX0
