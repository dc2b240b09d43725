// Which answer is whose, without threads: a late dump is the answer of the request that gave up on its
// very record (kind and address) within its window, taken when the user asked for it and set aside
// when the link did; the fence after a missed acknowledgement lets nothing go until an answer shows
// the wire clear, and an acknowledgement or refusal that comes before then answers the one message
// left unanswered; a hold that keeps something owed from going is told once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Link/AnswerRules.h"
#include "Common/Model/SynthData.h"

namespace {

using namespace QorX0;
using Late = CAnswerRules::Late;
using Asker = CAnswerRules::Asker;
using Fence = CAnswerRules::Fence;
using Probe = CAnswerRules::Probe;

// A whole dump's header, parsed as the link parses what comes.
SXParsed Parsed(const SXMessage& m, unsigned char model = kPmidTolva) {
    // Parses the message's bytes as one complete dump for the given model, kPmidTolva unless
    // another is named.
    return SXParse(m.bytes, m.length, m.length, false, 0, model);
}

// The header of a drum kit dump with the given index.
SXParsed Kit(int index) {
    return Parsed(SXDrumkitDump(0, index));
}

// One request followed by the dumps that come after it, with the verdict expected for each dump in
// order.
struct LateRow {
    const char* name;
    SXParsed asked;
    Asker asker;
    // Ticks at the time of the request; the window is measured from here.
    uint32_t askedAt;
    std::vector<std::pair<SXParsed, uint32_t>> came;  // each dump and when
    std::vector<Late> expected;
};

// The window is half-open: a dump at exactly askedAt + 10000 is outside it, as the
// AfterTheWindowItIsTheInstruments row shows.
constexpr uint32_t kWindow = 10000;
// Chosen so that askedAt + 8000 overflows 32 bits: 0xFFFFF000 + 8000 wraps to 3904. The wrap row
// expects SetAside, so the elapsed time must be taken modulo 2^32, giving 8000 < 10000.
constexpr uint32_t kNearWrap = 0xFFFFF000u;

std::vector<LateRow> LateRows() {
    // Program 5 of bank 1. Its row shows that program 9 of the same bank and a current-program
    // dump do not answer it; only its own dump does. Elsewhere, a dump that is not the answer
    // leaves the window open for the right one, and a second matching dump after the first is No.
    const SXParsed progB5 = Parsed(SXProgDump(0, kPmidTolva, 1, 5));
    return {
        {"UsersReceiveTakesItsKit", Kit(5), Asker::User, 0, {{Kit(5), 3000}}, {Late::Taken}},
        {"LinksRequestSetsItsKitAside", Kit(5), Asker::Link, 0, {{Kit(5), 3000}}, {Late::SetAside}},
        {"AnotherKitIsNoLateAnswer",
         Kit(5),
         Asker::Link,
         0,
         {{Kit(7), 3000}, {Kit(5), 4000}},
         {Late::No, Late::SetAside}},
        {"AnotherKitOfTheUsersIsNoLateAnswer", Kit(5), Asker::User, 0, {{Kit(7), 3000}}, {Late::No}},
        {"AnotherProgramOfTheBankIsNoLateAnswer",
         progB5,
         Asker::Link,
         0,
         {{Parsed(SXProgDump(0, kPmidTolva, 1, 9)), 100}, {Parsed(SXCurProgDump(0)), 200}, {progB5, 300}},
         {Late::No, Late::No, Late::SetAside}},
        {"AnotherKindOfTheSameIndexIsNoLateAnswer",
         Parsed(SXArpPatternDump(0, 3)),
         Asker::Link,
         0,
         {{Parsed(SXExtControlDump(0, 3)), 100}, {Kit(3), 200}},
         {Late::No, Late::No}},
        {"AnsweredOnce", Kit(5), Asker::User, 0, {{Kit(5), 100}, {Kit(5), 200}}, {Late::Taken, Late::No}},
        {"AfterTheWindowItIsTheInstruments", Kit(5), Asker::User, 0, {{Kit(5), kWindow}}, {Late::No}},
        {"TheWindowLastsAcrossTheTicksWrap",
         Kit(5),
         Asker::Link,
         kNearWrap,
         {{Kit(5), kNearWrap + 8000}},
         {Late::SetAside}},
    };
}

class AnswerRulesLate : public ::testing::TestWithParam<LateRow> {};

// Registers one expectation, then feeds each dump at its time and checks each verdict in order.
TEST_P(AnswerRulesLate, ADumpIsTheLateAnswerOfItsVeryRecordOnly) {
    const LateRow& row = GetParam();
    CAnswerRules rules;
    rules.ExpectLate(row.asked, row.asker, row.askedAt, kWindow);
    // Guards against a row whose dump and verdict lists differ in length.
    ASSERT_EQ(row.came.size(), row.expected.size());
    for (size_t i = 0; i < row.came.size(); ++i)
        EXPECT_EQ(rules.TakeLate(row.came[i].first, row.came[i].second), row.expected[i]) << "dump " << i;
}

// The row's name becomes the test name, so each name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Cases, AnswerRulesLate, ::testing::ValuesIn(LateRows()),
                         [](const auto& info) { return std::string(info.param.name); });

// Asking for the same record again keeps one window, and the second asker, the user, decides:
// Taken once, then No.
TEST(AnswerRules, AskedAgainTheRecordKeepsOneWindowAndTheLastAsker) {
    CAnswerRules rules;
    rules.ExpectLate(Kit(5), Asker::Link, 0, kWindow);
    rules.ExpectLate(Kit(5), Asker::User, 100, kWindow);
    EXPECT_EQ(rules.TakeLate(Kit(5), 200), Late::Taken);
    EXPECT_EQ(rules.TakeLate(Kit(5), 300), Late::No);
}

// kMostLate + 1 windows are opened for kits 0 through kMostLate. The oldest, kit 0, is dropped,
// while the newest still gets its answer.
TEST(AnswerRules, TheOldestWindowGoesWhenTooManyWait) {
    CAnswerRules rules;
    for (int kit = 0; kit <= static_cast<int>(CAnswerRules::kMostLate); ++kit)
        rules.ExpectLate(Kit(kit), Asker::Link, 0, kWindow);
    EXPECT_EQ(rules.TakeLate(Kit(0), 1), Late::No);
    EXPECT_EQ(rules.TakeLate(Kit(static_cast<int>(CAnswerRules::kMostLate)), 1), Late::SetAside);
}

// The fence: what happens between a message left unanswered and the next one.
enum class Step { Unanswered, Ack, Refusal, InquiryAnswered, InquirySilent, PollAnswered, PollSilent };

// One sequence of link events and probes, with the fence decisions and the final state expected
// after it.
struct FenceRow {
    const char* name;
    std::vector<Step> steps;
    std::vector<Fence> decisions;  // one for each probe, in order
    // Whether FenceOwed still reports the fence after the last step.
    bool owedAfter;                // the next message still waits for the fence
    bool answerCounts;             // the one message left unanswered got its answer
    QNRESULT answer;
};

// A refusal result distinct from QS_OK, so a row can tell which of the two answers was kept.
const QNRESULT kRefusal = QnRefused(SX_LOADERROR, 1);

// If the refusal comes before the acknowledgement, the refusal is kept. With two messages
// unanswered, no answer counts, since it could belong to either. An acknowledgement followed by
// two silent probes ends in Hold with no answer counted.
const FenceRow kFenceRows[] = {
    {"NothingUnansweredNothingOwed", {Step::InquirySilent}, {Fence::Clear}, false, false, 0},
    {"InquiryAnsweredClears", {Step::Unanswered, Step::InquiryAnswered}, {Fence::Clear}, false, false, 0},
    {"InquirySilentAsksThePoll", {Step::Unanswered, Step::InquirySilent}, {Fence::AskPoll}, true, false, 0},
    {"ThePollAnsweredClears",
     {Step::Unanswered, Step::InquirySilent, Step::PollAnswered},
     {Fence::AskPoll, Fence::Clear},
     false,
     false,
     0},
    {"NeitherAnsweredHolds",
     {Step::Unanswered, Step::InquirySilent, Step::PollSilent},
     {Fence::AskPoll, Fence::Hold},
     true,
     false,
     0},
    {"AnAcknowledgementBeforeTheInquirysAnswerCounts",
     {Step::Unanswered, Step::Ack, Step::InquiryAnswered},
     {Fence::Clear},
     false,
     true,
     QS_OK},
    {"ARefusalBeforeTheInquirysAnswerCounts",
     {Step::Unanswered, Step::Refusal, Step::InquiryAnswered},
     {Fence::Clear},
     false,
     true,
     kRefusal},
    {"AnAcknowledgementBeforeThePollsAnswerCounts",
     {Step::Unanswered, Step::InquirySilent, Step::Ack, Step::PollAnswered},
     {Fence::AskPoll, Fence::Clear},
     false,
     true,
     QS_OK},
    {"NoAnswerCountsUntilTheWireIsClear",
     {Step::Unanswered, Step::Ack, Step::InquirySilent, Step::PollSilent},
     {Fence::AskPoll, Fence::Hold},
     true,
     false,
     0},
    {"WithTwoUnansweredNoAnswerCounts",
     {Step::Unanswered, Step::Unanswered, Step::Ack, Step::InquiryAnswered},
     {Fence::Clear},
     false,
     false,
     0},
    {"AnAnswerAfterTheWireIsClearCountsForNothing",
     {Step::Unanswered, Step::InquiryAnswered, Step::Ack},
     {Fence::Clear},
     false,
     false,
     0},
    {"TheFirstAnswerCounts",
     {Step::Unanswered, Step::Refusal, Step::Ack, Step::InquiryAnswered},
     {Fence::Clear},
     false,
     true,
     kRefusal},
};

class AnswerRulesFence : public ::testing::TestWithParam<FenceRow> {};

// Replays the row's steps, collecting the decision each probe returns, then checks the fence and
// the kept answer.
TEST_P(AnswerRulesFence, NothingGoesUntilAnAnswerShowsTheWireClear) {
    const FenceRow& row = GetParam();
    CAnswerRules rules;
    std::vector<Fence> decisions;
    for (Step step : row.steps) {
        switch (step) {
            case Step::Unanswered:
                rules.LeftUnanswered();
                break;
            case Step::Ack:
                rules.UnclaimedAnswer(QS_OK);
                break;
            case Step::Refusal:
                rules.UnclaimedAnswer(kRefusal);
                break;
            case Step::InquiryAnswered:
            case Step::InquirySilent:
                decisions.push_back(rules.AfterProbe(Probe::Inquiry, step == Step::InquiryAnswered));
                break;
            case Step::PollAnswered:
            case Step::PollSilent:
                decisions.push_back(rules.AfterProbe(Probe::Poll, step == Step::PollAnswered));
                break;
        }
    }
    EXPECT_EQ(decisions, row.decisions);
    EXPECT_EQ(rules.FenceOwed(), row.owedAfter);
    // Seeded with a value no row expects, so a real write from TakeLateAnswer shows.
    QNRESULT answer = 12345;
    EXPECT_EQ(rules.TakeLateAnswer(&answer), row.answerCounts);
    if (row.answerCounts) {
        EXPECT_EQ(answer, row.answer);
    }
    // The kept answer is handed out once; a second take must find nothing.
    EXPECT_FALSE(rules.TakeLateAnswer(&answer)) << "an answer counted twice";
}

INSTANTIATE_TEST_SUITE_P(Cases, AnswerRulesFence, ::testing::ValuesIn(kFenceRows),
                         [](const auto& info) { return std::string(info.param.name); });

// No hold stands before anything is unanswered, nor while the poll is only being asked. After the
// silent poll at 100 the hold stands. At 130 it no longer stands, and an answered inquiry then
// clears the fence for good.
TEST(AnswerRules, AHoldStandsWithoutAskingUntilTheInstrumentSendsSomething) {
    CAnswerRules rules;
    EXPECT_FALSE(rules.HoldStands(0));
    rules.LeftUnanswered();
    EXPECT_EQ(rules.AfterProbe(Probe::Inquiry, false, 100), Fence::AskPoll);
    EXPECT_FALSE(rules.HoldStands(100)) << "held before the poll was asked";
    EXPECT_EQ(rules.AfterProbe(Probe::Poll, false, 100), Fence::Hold);
    EXPECT_TRUE(rules.HoldStands(100));
    EXPECT_FALSE(rules.HoldStands(130)) << "the instrument sent something: it is asked again";
    EXPECT_EQ(rules.AfterProbe(Probe::Inquiry, true, 130), Fence::Clear);
    EXPECT_FALSE(rules.HoldStands(130));
}

// The hold told to the user: once per hold that keeps something owed from going; a new hold after the
// instrument answered (the wire shown clear, or a new connection) is told again.
enum class Told {
    Unanswered,
    InquirySilent,
    PollSilent,
    InquiryAnswered,
    PollAnswered,
    Reset,
    // TellHold(true): something owed is waiting on the fence.
    Owed,
    // TellHold(false): nothing is waiting.
    NothingOwed
};

struct ToldRow {
    const char* name;
    std::vector<Told> steps;
    // One entry per Owed or NothingOwed step, in order.
    std::vector<bool> tells;  // one for each Owed or NothingOwed step: whether the user is told now
};

// A standing hold is told only at the first Owed step; a silent inquiry and poll again keep the
// same hold. NothingOwed returns false and does not use up the telling, so the next Owed still
// reports. An answered probe or Reset ends the hold, so the next hold is told again.
const ToldRow kToldRows[] = {
    {"NoHoldTellsNothing", {Told::Unanswered, Told::Owed}, {false}},
    {"AskingThePollIsNoHold", {Told::Unanswered, Told::InquirySilent, Told::Owed}, {false}},
    {"AHoldIsToldOnce",
     {Told::Unanswered, Told::InquirySilent, Told::PollSilent, Told::Owed, Told::Owed, Told::Owed},
     {true, false, false}},
    {"AskedAgainAndSilentItIsTheSameHold",
     {Told::Unanswered, Told::InquirySilent, Told::PollSilent, Told::Owed, Told::InquirySilent,
      Told::PollSilent, Told::Owed},
     {true, false}},
    {"NothingOwedTellsNothingAndLeavesTheHoldUntold",
     {Told::Unanswered, Told::InquirySilent, Told::PollSilent, Told::NothingOwed, Told::Owed},
     {false, true}},
    {"TheInquiryAnsweredANewHoldIsToldAgain",
     {Told::Unanswered, Told::InquirySilent, Told::PollSilent, Told::Owed, Told::InquiryAnswered, Told::Owed,
      Told::Unanswered, Told::InquirySilent, Told::PollSilent, Told::Owed, Told::Owed},
     {true, false, true, false}},
    {"ThePollAnsweredANewHoldIsToldAgain",
     {Told::Unanswered, Told::InquirySilent, Told::PollSilent, Told::Owed, Told::InquirySilent,
      Told::PollAnswered, Told::Unanswered, Told::InquirySilent, Told::PollSilent, Told::Owed},
     {true, true}},
    {"ANewConnectionEndsTheHold",
     {Told::Unanswered, Told::InquirySilent, Told::PollSilent, Told::Owed, Told::Reset, Told::Owed,
      Told::Unanswered, Told::InquirySilent, Told::PollSilent, Told::Owed},
     {true, false, true}},
};

class AnswerRulesTold : public ::testing::TestWithParam<ToldRow> {};

// Replays the steps and records what TellHold returns at each Owed or NothingOwed step.
TEST_P(AnswerRulesTold, AHoldWithSomethingOwedIsToldOncePerHold) {
    const ToldRow& row = GetParam();
    CAnswerRules rules;
    std::vector<bool> tells;
    for (Told step : row.steps) {
        switch (step) {
            case Told::Unanswered:
                rules.LeftUnanswered();
                break;
            case Told::InquirySilent:
            case Told::InquiryAnswered:
                rules.AfterProbe(Probe::Inquiry, step == Told::InquiryAnswered);
                break;
            case Told::PollSilent:
            case Told::PollAnswered:
                rules.AfterProbe(Probe::Poll, step == Told::PollAnswered);
                break;
            case Told::Reset:
                rules.Reset();
                break;
            case Told::Owed:
            case Told::NothingOwed:
                tells.push_back(rules.TellHold(step == Told::Owed));
                break;
        }
    }
    EXPECT_EQ(tells, row.tells);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnswerRulesTold, ::testing::ValuesIn(kToldRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Reset clears both the unanswered state and every late window: the fence is no longer owed, and
// kit 5's dump is no longer an answer.
TEST(AnswerRules, AConnectionClearsTheWireAndTheWindows) {
    CAnswerRules rules;
    rules.LeftUnanswered();
    rules.ExpectLate(Kit(5), Asker::User, 0, kWindow);
    rules.Reset();
    EXPECT_FALSE(rules.FenceOwed());
    EXPECT_EQ(rules.TakeLate(Kit(5), 1), Late::No);
}

}  // namespace
