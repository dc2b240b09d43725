#include "Common/Link/AnswerRules.h"

#include <algorithm>

namespace QorX0 {

namespace {
// The record a dump carries: its kind and its whole address.
bool SameRecord(const SXParsed& a, const SXParsed& b) {
    return a.dump == b.dump && a.scope == b.scope && a.bank == b.bank && a.number == b.number &&
           a.index == b.index;
}
bool Passed(uint32_t until, uint32_t now) {
    return static_cast<int32_t>(until - now) <= 0;  // wrap-aware
}
}  // namespace

void CAnswerRules::ExpectLate(const SXParsed& record, Asker asker, uint32_t now, uint32_t forMs) {
    if (record.kind != SXRcvKind::Dump) return;
    std::erase_if(m_late, [&](const Window& w) { return SameRecord(w.record, record); });
    if (m_late.size() >= kMostLate) m_late.erase(m_late.begin());
    m_late.push_back({record, asker, now + forMs});
}

CAnswerRules::Late CAnswerRules::TakeLate(const SXParsed& dump, uint32_t now) {
    std::erase_if(m_late, [&](const Window& w) { return Passed(w.until, now); });
    const auto it = std::find_if(m_late.begin(), m_late.end(),
                                 [&](const Window& w) { return SameRecord(w.record, dump); });
    if (it == m_late.end()) return Late::No;
    const Late late = it->asker == Asker::User ? Late::Taken : Late::SetAside;
    // One answer to one request: a later dump of the record is the instrument's own.
    m_late.erase(it);
    return late;
}

void CAnswerRules::LeftUnanswered() {
    ++m_unanswered;
    // An answer caught before belongs to an earlier message, which the fence has not yet cleared.
    m_hasLateAnswer = false;
}

void CAnswerRules::UnclaimedAnswer(QNRESULT answer) {
    // With two or more left unanswered, nobody can tell whose it is; the first one caught counts.
    if (m_unanswered != 1 || m_hasLateAnswer) return;
    m_hasLateAnswer = true;
    m_lateAnswer = answer;
}

CAnswerRules::Fence CAnswerRules::AfterProbe(Probe probe, bool answered, uint64_t heard) {
    if (!FenceOwed()) return Fence::Clear;
    if (!answered) {
        if (probe == Probe::Inquiry) return Fence::AskPoll;
        m_held = true;
        m_heardAtHold = heard;
        return Fence::Hold;
    }
    m_unanswered = 0;
    m_held = false;
    m_holdTold = false;
    return Fence::Clear;
}

bool CAnswerRules::TellHold(bool owed) {
    if (!m_held || m_holdTold || !owed) return false;
    m_holdTold = true;
    return true;
}

bool CAnswerRules::TakeLateAnswer(QNRESULT* answer) {
    if (FenceOwed() || !m_hasLateAnswer) return false;
    m_hasLateAnswer = false;
    *answer = m_lateAnswer;
    return true;
}

void CAnswerRules::Reset() {
    m_late.clear();
    m_unanswered = 0;
    m_hasLateAnswer = false;
    m_held = false;
    m_holdTold = false;
}

}  // namespace QorX0
