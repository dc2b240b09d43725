// The rules of what becomes of a send of owed records, without threads: a refused, cancelled or
// given-up record waits for a load, a connection, a connect or an edit of it; a failing one is tried
// again after a pause that grows, a few times, and then the user is told once, and not again until a
// dump gets through; a send that starts by itself takes only what is free.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Link/OwedRecords.h"

namespace {

using namespace QorX0;

RecordSet One(RecArea area, unsigned index) {
    RecordSet set;
    AddRecord(&set, {area, index});
    return set;
}

// What a send that starts by itself takes of what is owed.
RecordSet Automatic(const CSendLedger& ledger, const COwedRecords& owed, uint32_t now) {
    return ledger.Automatic(owed.Owed(), owed.Changes(), now);
}

// Fails set at each of its tries, each once its pause is over; only the last try gives it, and
// then it gives up.
void FailEveryTry(CSendLedger& ledger, const COwedRecords& owed, const RecordSet& set, size_t bytes,
                  uint32_t* now) {
    for (int t = 1; t <= CSendLedger::kTries; ++t) {
        ASSERT_EQ(Automatic(ledger, owed, *now) & set, set) << "try " << t;
        const RecordSet last = ledger.Fail(set, owed.Changes(), bytes, *now);
        EXPECT_EQ(last.any(), t == CSendLedger::kTries) << "try " << t;
        *now += 10 * 60 * 1000;
    }
}

using SendLedger = ::testing::TestWithParam<unsigned char>;

// Each way a send can end for a record, then what the sends that start by themselves do with it, and
// what frees it again.
TEST_P(SendLedger, HeldRecordsWaitForALoadAConnectionOrAnEditOfThem) {
    enum class End { Refused, Cancelled, GaveUp };
    enum class Then { Nothing, Release, ReleaseOther, EditIt, EditOther };
    struct Case {
        const char* name;
        End end;
        Then then;
        bool sentByItself;
    };
    const Case cases[] = {
        {"refused, nothing else", End::Refused, Then::Nothing, false},
        {"refused, then a load or connection", End::Refused, Then::Release, true},
        {"refused, then a command naming another record", End::Refused, Then::ReleaseOther, false},
        {"refused, then edited", End::Refused, Then::EditIt, true},
        {"refused, then another record edited", End::Refused, Then::EditOther, false},
        {"cancelled, nothing else", End::Cancelled, Then::Nothing, false},
        {"cancelled, then a load or connection", End::Cancelled, Then::Release, true},
        {"cancelled, then edited", End::Cancelled, Then::EditIt, true},
        {"cancelled, then another record edited", End::Cancelled, Then::EditOther, false},
        {"given up, nothing else", End::GaveUp, Then::Nothing, false},
        {"given up, then a load or connection", End::GaveUp, Then::Release, true},
        {"given up, then edited", End::GaveUp, Then::EditIt, true},
        {"given up, then another record edited", End::GaveUp, Then::EditOther, false},
    };
    const RecordSet kit = One(RecArea::DrumKit, 4);
    const RecordSet other = One(RecArea::ArpPattern, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COwedRecords owed(GetParam());
        CSendLedger ledger;
        owed.Mark(kit);
        uint32_t now = 5000;
        ASSERT_EQ(Automatic(ledger, owed, now), kit);
        switch (c.end) {
            case End::Refused:
                ledger.Refuse(kit, owed.Changes());
                break;
            case End::Cancelled:
                ledger.Cancel(kit, owed.Changes());
                break;
            case End::GaveUp:
                FailEveryTry(ledger, owed, kit, 100, &now);
                break;
        }
        // Whatever time passes, it stays owed and is left out.
        now += 60 * 60 * 1000;
        EXPECT_TRUE(owed.IsOwed({RecArea::DrumKit, 4}));
        EXPECT_TRUE(Automatic(ledger, owed, now).none());
        EXPECT_TRUE(ledger.IsHeld({RecArea::DrumKit, 4}, owed.ChangesOf({RecArea::DrumKit, 4}), now));
        switch (c.then) {
            case Then::Nothing:
                break;
            case Then::Release:
                ledger.Release();
                break;
            case Then::ReleaseOther:
                ledger.Release(other);
                break;
            case Then::EditIt:
                owed.Mark(kit);
                break;
            case Then::EditOther:
                owed.Mark(other);
                break;
        }
        EXPECT_EQ(Automatic(ledger, owed, now).test(RecordNumber({RecArea::DrumKit, 4})), c.sentByItself);
    }
}

// A part that fails without an answer is tried again once its pause is over, the pause growing with
// each try and with the part's size; an edit does not shorten it; after the last try the user is told
// once and the record waits.
TEST_P(SendLedger, FailingRecordsAreTriedAFewTimesAfterGrowingPauses) {
    const RecordSet bank = [] {
        RecordSet set;
        for (unsigned n = 0; n < kSoundsPerBank; ++n) AddRecord(&set, {RecArea::Program, 128 + n});
        return set;
    }();
    const size_t bytes = 128 * 540;
    COwedRecords owed(GetParam());
    CSendLedger ledger;
    owed.Mark(bank);
    uint32_t now = 0xFFFFF000u;  // across the tick's wrap
    uint32_t lastPause = 0;
    for (int t = 1; t <= CSendLedger::kTries; ++t) {
        SCOPED_TRACE("try " + std::to_string(t));
        ASSERT_EQ(Automatic(ledger, owed, now), bank);
        EXPECT_EQ(ledger.MostTries(bank), t - 1) << "the parts grow smaller with each try";
        const RecordSet last = ledger.Fail(bank, owed.Changes(), bytes, now);
        if (t == CSendLedger::kTries) {
            EXPECT_EQ(last, bank) << "told after the last try";
            break;
        }
        EXPECT_TRUE(last.none()) << "not told of each try";
        uint32_t at = 0;
        ASSERT_TRUE(ledger.NextTry(owed.Owed(), &at));
        const uint32_t pause = at - now;
        EXPECT_GE(pause, CSendLedger::PauseMs(t, 0) + bytes / 4) << "a larger part waits longer";
        EXPECT_GT(pause, lastPause);
        lastPause = pause;
        // Not before its pause is over, an edit of it or of another record notwithstanding.
        owed.Mark(bank);
        owed.Mark(One(RecArea::Global, 0));
        EXPECT_EQ(Automatic(ledger, owed, now + pause - 1), One(RecArea::Global, 0));
        owed.ClearIfUnchanged(One(RecArea::Global, 0), owed.Changes());
        now += pause;
    }
    uint32_t at = 0;
    EXPECT_FALSE(ledger.NextTry(owed.Owed(), &at)) << "given up: no try is due any more";
    EXPECT_TRUE(Automatic(ledger, owed, now + 60 * 60 * 1000).none());
    // Failing again after a connection freed it starts its tries anew.
    ledger.Release();
    EXPECT_TRUE(ledger.Fail(bank, owed.Changes(), bytes, now).none());
    EXPECT_EQ(ledger.Tries({RecArea::Program, 130}), 1);
    // Taken in the end: nothing holds it.
    ledger.Accept(bank);
    EXPECT_EQ(ledger.HoldOf({RecArea::Program, 130}), CSendLedger::Hold::None);
    EXPECT_EQ(ledger.MostTries(bank), 0);
}

// A bank sent in parts: one part gives up while the others are still being tried (each at its own
// pause). The user is told once, so every record still being tried gives up with it and nothing more
// goes by itself until a load, a connection or an edit; a refused record keeps its own hold.
TEST_P(SendLedger, OnePartGivingUpTakesEveryPartStillTriedWithIt) {
    COwedRecords owed(GetParam());
    CSendLedger ledger;
    RecordSet bank;
    for (unsigned n = 0; n < 9; ++n) AddRecord(&bank, {RecArea::Program, n});
    owed.Mark(bank);
    owed.Mark(One(RecArea::Global, 0));
    ledger.Refuse(One(RecArea::Global, 0), owed.Changes());
    const RecordSet first = One(RecArea::Program, 0) | One(RecArea::Program, 1) | One(RecArea::Program, 2);
    uint32_t now = 1000;
    ledger.Fail(bank, owed.Changes(), 9 * 540, now);
    for (int t = 2; t <= CSendLedger::kTries; ++t) {
        now += 10 * 60 * 1000;
        const RecordSet last = ledger.Fail(first, owed.Changes(), 3 * 540, now);
        EXPECT_EQ(last.any(), t == CSendLedger::kTries);
    }
    EXPECT_EQ(ledger.HoldOf({RecArea::Program, 5}), CSendLedger::Hold::Failing);
    EXPECT_EQ(ledger.GiveUpFailing(), bank & ~first);
    EXPECT_TRUE(Automatic(ledger, owed, now + 60 * 60 * 1000).none());
    EXPECT_EQ(ledger.HoldOf({RecArea::Global, 0}), CSendLedger::Hold::Refused);
    EXPECT_TRUE(ledger.GiveUpFailing().none()) << "told once";
    // An edit of one of them goes as a change; the whole record waits while nothing gets through.
    owed.Mark(One(RecArea::Program, 5));
    EXPECT_TRUE(Automatic(ledger, owed, now).none());
    // Once a dump got through, the edit is the user's word to send it again.
    ledger.Accept(One(RecArea::DrumKit, 0));
    EXPECT_EQ(Automatic(ledger, owed, now), One(RecArea::Program, 5));
}

// A give-up told stands until a dump gets through again or the user sends anew: meanwhile an edit of
// what gave up does not send it whole, and a record that fails (a current sound the host chose over a
// slot that gave up) gives up at its first try, untold. Once it no longer stands, the edited record
// goes again, and a failure is told again after its tries.
TEST_P(SendLedger, AGiveUpIsToldOnceUntilSomethingGetsThrough) {
    enum class Then { Nothing, OtherAccepted, SentAnew, OtherRefused, OtherTakenFromThePanel };
    struct Case {
        const char* name;
        Then then;
        bool ends;
    };
    const Case cases[] = {
        {"nothing else", Then::Nothing, false},
        {"a dump of another record acknowledged", Then::OtherAccepted, true},
        {"a load, connection or Connect", Then::SentAnew, true},
        {"another record refused", Then::OtherRefused, false},
        {"another record taken from the instrument's own dump", Then::OtherTakenFromThePanel, false},
    };
    const RecordId kitId{RecArea::DrumKit, 4};
    const RecordSet kit = One(RecArea::DrumKit, 4);
    const RecordSet current = One(RecArea::CurProgram, 0);
    const RecordSet other = One(RecArea::ArpPattern, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COwedRecords owed(GetParam());
        CSendLedger ledger;
        owed.Mark(kit);
        uint32_t now = 5000;
        FailEveryTry(ledger, owed, kit, 4112, &now);
        ledger.GiveUpFailing();
        ASSERT_TRUE(ledger.GiveUpStands());

        // A minute of edits of the kit: each marks it, none frees it.
        for (int edit = 0; edit < 12; ++edit) {
            owed.Mark(kit);
            now += 5000;
            EXPECT_TRUE(Automatic(ledger, owed, now).none()) << "edit " << edit;
            EXPECT_TRUE(ledger.IsHeld(kitId, owed.ChangesOf(kitId), now));
        }
        // A current sound owed meanwhile gets one try; failing, it gives up untold.
        owed.Mark(current);
        ASSERT_EQ(Automatic(ledger, owed, now), current);
        EXPECT_TRUE(ledger.Fail(current, owed.Changes(), 444, now).none());
        EXPECT_EQ(ledger.HoldOf({RecArea::CurProgram, 0}), CSendLedger::Hold::GaveUp);
        owed.Mark(current);
        EXPECT_TRUE(Automatic(ledger, owed, now + 60 * 60 * 1000).none());

        owed.Mark(other);
        switch (c.then) {
            case Then::Nothing:
                break;
            case Then::OtherAccepted:
                ledger.Accept(other);
                owed.ClearIfUnchanged(other, owed.Changes());
                break;
            case Then::SentAnew:
                ledger.EndGiveUp();
                ledger.Release();
                break;
            case Then::OtherRefused:
                ledger.Refuse(other, owed.Changes());
                break;
            case Then::OtherTakenFromThePanel:
                ledger.Release(other);
                owed.Settle(other);
                break;
        }
        EXPECT_EQ(ledger.GiveUpStands(), !c.ends);
        EXPECT_EQ(Automatic(ledger, owed, now).test(RecordNumber(kitId)), c.ends);
        if (!c.ends) continue;
        // Failing again, it is tried its tries and told again.
        FailEveryTry(ledger, owed, kit, 4112, &now);
        EXPECT_EQ(ledger.HoldOf(kitId), CSendLedger::Hold::GaveUp);
    }
}

INSTANTIATE_TEST_SUITE_P(BothModels, SendLedger, ::testing::Values(kPmidTolva, kPmidNerimo));

// A retry's pause follows the wire's pace: the whole memory failing on a USB line waits about its
// wire time there (tens of seconds), not the five minutes it takes on a DIN cable.
TEST(SendLedger, ARetrysPauseFollowsTheWiresPace) {
    constexpr size_t kMemoryBytes = 960000;
    constexpr uint32_t kLongestDoubling = 16000;
    for (const unsigned pace : {32u, CSendLedger::kSlowestMicrosPerByte}) {
        SCOPED_TRACE(std::to_string(pace) + " us a byte");
        const uint64_t wireMs = static_cast<uint64_t>(kMemoryBytes) * pace / 1000;
        for (int tries = 1; tries < CSendLedger::kTries; ++tries) {
            const uint32_t pause = CSendLedger::PauseMs(tries, kMemoryBytes, pace);
            EXPECT_GE(pause, wireMs) << "shorter than the part takes on the wire";
            EXPECT_LE(pause, wireMs + kLongestDoubling) << "the pause of a slower wire";
        }
    }
}

}  // namespace
