#pragma once
// Which answer is whose. The instrument answers in the order it receives, but an answer may come after
// the link stopped waiting for it; these rules decide what such an answer is, with no thread and no
// clock of their own (the link gives the time), so that each case can be tried alone:
// - a dump request's late answer: the dump of the very record it asked for (kind and address, never
//   the kind alone), within its window; the user's receive takes it as the instrument's word, a
//   request of the link's own sets it aside over what the editor owes;
// - the fence after a missed acknowledgement: nothing that waits for an acknowledgement goes until the
//   wire is known clear (the inquiry answered or, from an instrument that ignores inquiries, the
//   poll); an acknowledgement or refusal that comes before then, with exactly one message left
//   unanswered, answers that message; a hold that keeps what is owed from going is told to the user
//   once, and again only after the instrument answered and a new hold began.
#include <cstdint>
#include <vector>

#include "Common/Link/SysexMessages.h"
#include "Common/QnResult.h"

namespace QorX0 {

class CAnswerRules {
public:
    // ---- Late dumps
    enum class Asker : uint8_t { Link, User };
    enum class Late : uint8_t {
        No,        // not a late answer: the instrument's own word (or the answer of a running request)
        SetAside,  // the late answer of the link's own request: it replaces nothing owed
        Taken,     // the late answer of the user's receive: the instrument's record, as asked
    };
    static constexpr size_t kMostLate = 8;

    // A request for record gave up at now: its dump may come until now + forMs.
    void ExpectLate(const SXParsed& record, Asker asker, uint32_t now, uint32_t forMs);
    // A whole dump came at now: whether it is a late answer (each request is answered once).
    Late TakeLate(const SXParsed& dump, uint32_t now);
    void ForgetLate() { m_late.clear(); }

    // ---- The fence
    enum class Probe : uint8_t { Inquiry, Poll };
    enum class Fence : uint8_t {
        Clear,    // every earlier answer is out: the message goes
        AskPoll,  // the inquiry went unanswered: the poll is asked, which the instrument answers in order
        Hold,     // neither answered: the message does not go
    };

    // A message that waits for an acknowledgement went whole and its answer did not come.
    void LeftUnanswered();
    // Whether the wire must be cleared before the next message that waits for an acknowledgement.
    bool FenceOwed() const { return m_unanswered > 0; }
    // An acknowledgement (QS_OK) or refusal that no running message took.
    void UnclaimedAnswer(QNRESULT answer);
    // What follows a probe of the fence, answered or not; heard counts what the instrument has sent
    // so far (any measure that grows with each byte).
    Fence AfterProbe(Probe probe, bool answered, uint64_t heard = 0);
    // Before the fence's first probe: a hold stands, without asking again, while the instrument has
    // sent nothing since (a silent instrument is not asked the same thing over and over).
    bool HoldStands(uint64_t heard) const { return m_held && heard == m_heardAtHold; }
    // Whether the user is to hear of the hold now, the owner's records owed (something waits for the
    // instrument): true once per hold; after the fence cleared (the instrument answered) a new hold is
    // told again. Nothing owed, nothing is told and the hold stays untold.
    bool TellHold(bool owed);
    // After the fence cleared: the answer the one message left unanswered got meanwhile (true, and
    // *answer set), if any; each is given once.
    bool TakeLateAnswer(QNRESULT* answer);
    // A new connection's inquiry clears the wire.
    void Reset();

private:
    struct Window {
        SXParsed record;
        Asker asker;
        uint32_t until;
    };
    std::vector<Window> m_late;
    int m_unanswered = 0;
    bool m_hasLateAnswer = false;
    QNRESULT m_lateAnswer = 0;
    bool m_held = false;
    bool m_holdTold = false;
    uint64_t m_heardAtHold = 0;
};

}  // namespace QorX0
