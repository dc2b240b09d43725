// On the kernel's sequencer, both models: the instrument answers the user's Receive Drum Kit later
// than the editor waits. The receive fails; the answer, arriving after, is the kit the user asked for,
// which the editor takes though it owed its own; once what else is owed goes, editor and instrument
// hold that kit.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Common/Link/OwedRecords.h"
#include "SequencerFixture.h"
#include "Support/KnownStreams.h"
#include "Support/SimProtocol.h"

namespace {

using namespace QorX0;
using AlsaTest::SequencerSynthFixture;

constexpr int kCmdRequestDrumKit = 17;
// Well later than the wait of a request for one record (a second).
constexpr int kLaterThanTheWaitMs = 3000;

class LateAnswerOnSequencer : public SequencerSynthFixture,
                              public ::testing::WithParamInterface<unsigned char> {
protected:
    void SetUp() override {
        SequencerSynthFixture::SetUp();
        if (IsSkipped()) return;
        // The refusal is told; the tests look at what each side holds.
        HfcSetMessageBoxHook(
            [](const HfcMessageBoxRequest&) { return static_cast<int>(HFC_MB_RESULT_CANCEL); });
    }
    bool Load(unsigned char pmid, uint32_t seed, unsigned kit) {
        std::istringstream is(SynthTest::StreamOf(pmid, *SynthTest::KnownImage(seed), FTYPE_DKIT, kit),
                              std::ios::binary);
        return synth->LoadStream(is, kit);
    }
    void Protect(bool on) {
        sim->With([on](Sim::SimCore& c) { c.State().protect = on; });
    }
    bool SimKitIs(const CHUNK_REMOTESYNTH& image, unsigned kit) {
        sim->WaitIdle(30000);
        return sim->With([&](Sim::SimCore& c) {
            return std::memcmp(c.Image().Record(Sim::Area::DrumKit, static_cast<int>(kit)),
                               image.Bytes() + kAreaDrumKits.At(kit), kSizeDrumKit) == 0;
        });
    }
};

// The user asked for the instrument's kit 3, which the editor owes (refused under memory protect);
// the answer crosses the sequencer after the receive gave up. It is the kit the user asked for: the
// editor takes it and owes it no more, and the instrument keeps it when what else is owed goes.
TEST_P(LateAnswerOnSequencer, AReceiveAnsweredLateTakesTheInstrumentsKit) {
    const unsigned char pmid = GetParam();
    ASSERT_NO_FATAL_FAILURE(ConnectOnline(pmid));
    Protect(true);
    ASSERT_TRUE(Load(pmid, 821, 3));
    ASSERT_TRUE(PumpUntil([&] { return impl->IsIdle(); }, 30000));
    const RecordId kit{RecArea::DrumKit, 3};
    ASSERT_TRUE(HasRecord(impl->OwedRecords(), kit));
    auto shown = std::make_unique<CHUNK_REMOTESYNTH>();
    impl->CopyImage(shown.get());

    sim->With([](Sim::SimCore& c) {
        Sim::Fault late = Sim::Fault::Make(Sim::FaultAction::Delay, Sim::Rx::DrumKitReq);
        late.delayMs = kLaterThanTheWaitMs;
        c.AddFault(late);
    });
    EXPECT_FALSE(synth->ExecCommand(kCmdRequestDrumKit, 3, 0, 0, 0)) << "the receive says it got the kit";
    // The late answer has crossed the sequencer and been handled.
    ASSERT_TRUE(sim->WaitIdle(30000));
    Settle();
    auto after = std::make_unique<CHUNK_REMOTESYNTH>();
    impl->CopyImage(after.get());
    EXPECT_FALSE(SynthTest::SameBytes(*after, *shown, kAreaDrumKits.At(3), kSizeDrumKit))
        << "the late answer of the kit the user asked for was not taken";
    EXPECT_TRUE(SimKitIs(*after, 3)) << "the editor does not show the instrument's kit";
    EXPECT_FALSE(HasRecord(impl->OwedRecords(), kit));

    // Protect off, a load sends what else is owed: the instrument keeps its kit 3, as the editor shows it.
    Protect(false);
    ASSERT_TRUE(Load(pmid, 822, 9));
    ASSERT_TRUE(PumpUntil(
        [&] {
            impl->AdvanceRetryClockForTest(5000);
            return impl->OwedCount() == 0 && impl->IsIdle();
        },
        60000))
        << impl->OwedCount() << " record(s) still owed";
    Settle();
    auto last = std::make_unique<CHUNK_REMOTESYNTH>();
    impl->CopyImage(last.get());
    EXPECT_TRUE(SynthTest::SameBytes(*last, *after, kAreaDrumKits.At(3), kSizeDrumKit));
    EXPECT_TRUE(SimKitIs(*last, 3)) << "the instrument does not hold the kit the editor shows";
}

INSTANTIATE_TEST_SUITE_P(BothModels, LateAnswerOnSequencer, ::testing::Values(kPmidTolva, kPmidNerimo));

}  // namespace
