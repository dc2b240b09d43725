// An answer that comes after the editor stopped waiting for it is not the instrument's own word: the
// request failed and was reported so, and the dump arriving afterwards changes nothing the editor
// owes the instrument. What is owed reaches the instrument afterwards, so that the two agree.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Common/Link/OwedRecords.h"
#include "Support/SimProtocol.h"
#include "Synth/StreamFixture.h"

namespace {

using namespace QorX0;
using namespace SynthTest;

constexpr int kCmdRequestDrumKit = 17;
// The longest the link waits for an answer (a dump that shows its progress, 10 s) and two seconds more.
constexpr int kLaterThanTheLongWaitMs = 12000;
// Well later than the wait of a request for one record (a second), within a few seconds.
constexpr int kLaterThanTheShortWaitMs = 3000;
// The port layer's pause after each block of an exclusive message, as at a slow interface: a drum
// kit's dump takes a couple of seconds to go out.
constexpr unsigned kSlowPauseUsPerByte = 500;
// Later than the wait for a dump's acknowledgement (a second): the next dump is still going out.
constexpr int kWhileTheNextDumpGoesOutMs = 2000;

class SynthLateAnswerThreaded : public StreamSynthFixture,
                                public ::testing::WithParamInterface<unsigned char> {
protected:
    void SetUp() override {
        StreamSynthFixture::SetUp();
        // "Retry?" after a failed read, and whatever else is asked: the user answers Cancel.
        HfcSetMessageBoxHook([this](const HfcMessageBoxRequest& r) {
            told.push_back(r.text);
            return static_cast<int>(HFC_MB_RESULT_CANCEL);
        });
    }
    void Late(int code, int delayMs) {
        sim->With([&](Sim::SimCore& c) {
            Sim::Fault late = Sim::Fault::Make(Sim::FaultAction::Delay, code);
            late.delayMs = delayMs;
            c.AddFault(late);
        });
    }
    // Everything the instrument had to send, the late answer included, has arrived and been handled.
    void LetTheLateAnswerArrive() {
        ASSERT_TRUE(sim->WaitIdle(30000));
        Settle();
    }
    // The instrument takes what is owed (a load sends what it refused) and the two agree.
    void OwedReachesTheInstrument() {
        ASSERT_TRUE(RetryUntil([&] { return impl->OwedCount() == 0 && impl->IsIdle(); }))
            << impl->OwedCount() << " record(s) still owed";
        ASSERT_TRUE(WaitIdle());
        Settle();
        std::vector<Sim::ImageDiff> left;
        for (const Sim::ImageDiff& d : Diffs(false))
            if (!(pmidOfTest == kPmidTolva && d.area == Sim::Area::ExtControl)) left.push_back(d);
        EXPECT_TRUE(left.empty()) << Sim::FormatDiffs(left);
    }

    std::vector<std::string> told;
};

// A host project opened before the instrument answered: the connection's read of the memory gets no
// answer within its wait and the user does not retry. The instrument's memory, sent two seconds later,
// leaves the project shown and owed; then the project reaches the instrument.
TEST_P(SynthLateAnswerThreaded, TheConnectionsReadAnsweredLateLeavesTheOwedProject) {
    const unsigned char pmid = GetParam();
    Make(pmid, false);
    const auto project = KnownImage(811);
    ASSERT_TRUE(Load(StreamOf(pmid, *project, FTYPE_ALL)));
    const RecordSet memory = AllDumpRecords(pmid);
    ASSERT_EQ(impl->OwedRecords() & memory, memory);
    const auto shown = Image();

    Late(Sim::Rx::AllReq, kLaterThanTheLongWaitMs);
    EXPECT_TRUE(synth->Connect(false, true));
    EXPECT_FALSE(impl->IsSynced());
    ASSERT_FALSE(told.empty()) << "the failed read was not told";
    LetTheLateAnswerArrive();

    const auto after = Image();
    EXPECT_EQ(SameRecords(memory, *after, *shown), memory)
        << "the instrument's late answer replaced the project the editor owes it";
    OwedReachesTheInstrument();
    EXPECT_EQ(SameRecords(memory, *Image(), *shown), memory);
}

// The user's Receive Drum Kit of a kit the editor owes (the instrument refused it, its memory
// protected) gets no answer in time and fails, the kit unchanged. Its answer, arriving after, leaves
// the kit as the editor has it; once the instrument takes what it refused, it holds that kit.
TEST_P(SynthLateAnswerThreaded, AReceiveAnsweredLateLeavesTheOwedRecord) {
    const unsigned char pmid = GetParam();
    Make(pmid, true, true);
    sim->With([](Sim::SimCore& c) { c.State().protect = true; });
    const auto file = KnownImage(812);
    ASSERT_TRUE(Load(StreamOf(pmid, *file, FTYPE_DKIT, 3), 3));
    ASSERT_TRUE(WaitIdle());
    const RecordId kit{RecArea::DrumKit, 3};
    ASSERT_TRUE(HasRecord(impl->OwedRecords(), kit));
    const auto shown = Image();
    told.clear();

    Late(Sim::Rx::DrumKitReq, kLaterThanTheShortWaitMs);
    EXPECT_FALSE(synth->ExecCommand(kCmdRequestDrumKit, 3, 0, 0, 0)) << "the receive says it got the kit";
    LetTheLateAnswerArrive();

    EXPECT_TRUE(SameBytes(*Image(), *shown, kAreaDrumKits.At(3), kSizeDrumKit))
        << "the late answer replaced the kit the editor owes";
    EXPECT_TRUE(HasRecord(impl->OwedRecords(), kit));

    sim->With([](Sim::SimCore& c) { c.State().protect = false; });
    ASSERT_TRUE(Load(StreamOf(pmid, *KnownImage(813), FTYPE_DKIT, 9), 9));
    OwedReachesTheInstrument();
    EXPECT_TRUE(SameBytes(*Image(), *shown, kAreaDrumKits.At(3), kSizeDrumKit));
}

// The instrument acknowledges a drum kit's dump after the link stopped waiting for it, while the next
// kit's dump goes out. That acknowledgement answers nothing of the dump under way (the instrument has
// not had its end): the dump goes out whole, and both kits reach the instrument.
TEST_P(SynthLateAnswerThreaded, AnAcknowledgementAnsweredLateIsNoAnswerToTheDumpGoingOut) {
    const unsigned char pmid = GetParam();
    // The port layer takes the pause when its ports open.
    loopback.SetExclusivePauseMicrosPerByte(kSlowPauseUsPerByte);
    Make(pmid, true, true);
    // Kit 3 refused (memory protected) stays owed; the next load sends it again, before kit 9.
    sim->With([](Sim::SimCore& c) { c.State().protect = true; });
    ASSERT_TRUE(Load(StreamOf(pmid, *KnownImage(812), FTYPE_DKIT, 3), 3));
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(HasRecord(impl->OwedRecords(), {RecArea::DrumKit, 3}));
    sim->With([](Sim::SimCore& c) { c.State().protect = false; });
    told.clear();

    Late(Sim::Code::DrumKitDump, kWhileTheNextDumpGoesOutMs);
    ASSERT_TRUE(Load(StreamOf(pmid, *KnownImage(813), FTYPE_DKIT, 9), 9));
    const auto shown = Image();
    OwedReachesTheInstrument();
    for (unsigned kit : {3u, 9u})
        EXPECT_TRUE(SimRecordIs(Sim::Area::DrumKit, static_cast<int>(kit),
                                shown->Bytes() + kAreaDrumKits.At(kit), kSizeDrumKit))
            << "drum kit " << kit << " did not reach the instrument";
}

INSTANTIATE_TEST_SUITE_P(Models, SynthLateAnswerThreaded, ::testing::Values(kPmidTolva, kPmidNerimo));

}  // namespace
