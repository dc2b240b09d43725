// On the kernel's sequencer, both models: the instrument answers the user's Receive Drum Kit later
// than the editor waits. The receive fails and the kit the editor owes the instrument (refused while
// its memory was protected) stays as the editor has it when the late answer arrives; once the
// instrument takes what it refused, editor and instrument hold that kit.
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

TEST_P(LateAnswerOnSequencer, AReceiveAnsweredLateLeavesTheOwedKit) {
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
    EXPECT_TRUE(SynthTest::SameBytes(*after, *shown, kAreaDrumKits.At(3), kSizeDrumKit))
        << "the late answer replaced the kit the editor owes";
    EXPECT_TRUE(HasRecord(impl->OwedRecords(), kit));

    // Protect off, a load sends what was refused: the instrument takes the editor's kit.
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
    EXPECT_TRUE(SimKitIs(*shown, 3)) << "the instrument does not hold the kit the editor shows";
    impl->CopyImage(after.get());
    EXPECT_TRUE(SynthTest::SameBytes(*after, *shown, kAreaDrumKits.At(3), kSizeDrumKit));
}

INSTANTIATE_TEST_SUITE_P(BothModels, LateAnswerOnSequencer, ::testing::Values(kPmidTolva, kPmidNerimo));

}  // namespace
