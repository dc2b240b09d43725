// The instrument switched off and on while a connection reads it: the user's Retry of the failed
// synchronisation looks for it anew, on the ports listed now, and reads it as it came back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Synth/StreamFixture.h"

namespace {

using namespace QorX0;
using namespace SynthTest;

const std::string kSyncFailed = "The data failed to synchronize.";

class SwitchedOffDuringRead : public StreamSynthFixture, public ::testing::WithParamInterface<unsigned char> {
protected:
    // Device inquiries the instrument received: each is the instrument looked for.
    int Inquiries() {
        sim->WaitIdle();
        return sim->With([&](Sim::SimCore& c) {
            int n = 0;
            for (const Sim::TimedBytes& m : c.ReceivedMessages())
                n += m.bytes.size() == 6 && m.bytes[1] == 0x7E && m.bytes[3] == 0x06 && m.bytes[4] == 0x01;
            return n;
        });
    }
};

// Its ports go as its memory is asked for; it is on again, behind new ports of the same names, in
// another mode with other sounds, by the time the user answers. One Retry brings it up and reads it.
TEST_P(SwitchedOffDuringRead, RetryFindsItAgainAndReadsItAsItCameBack) {
    const unsigned char pmid = GetParam();
    Make(pmid, false);
    sim->With(
        [](Sim::SimCore& c) { c.AddFault(Sim::Fault::Make(Sim::FaultAction::Vanish, Sim::Rx::AllReq)); });
    std::vector<std::string> asked;
    HfcSetMessageBoxHook([&](const HfcMessageBoxRequest& r) {
        asked.push_back(r.text);
        if (asked.size() == 1) {
            // Switched on again while the question is up.
            port.reset();
            sim->With([](Sim::SimCore& c) {
                c.Revive();
                c.SwitchOffAndOn(Sim::PowerOnState{Sim::Mode::ProgPlay, 1, 17, 0, 4, 0});
                c.Image().Record(Sim::Area::Program, 9)[0] ^= 0x21;
            });
            port = std::make_unique<Sim::SimLoopbackPort>(loopback, *sim);
            return static_cast<int>(HFC_MB_RESULT_DEFAULT);
        }
        return static_cast<int>(HFC_MB_RESULT_CANCEL);
    });
    EXPECT_TRUE(synth->Connect(false, true));
    ASSERT_FALSE(asked.empty());
    EXPECT_NE(asked[0].find(kSyncFailed), std::string::npos) << asked[0];
    EXPECT_EQ(asked.size(), 1u) << "the question came back: " << asked.back();
    EXPECT_TRUE(impl->IsConnected());
    EXPECT_TRUE(impl->IsSynced());
    EXPECT_GE(Inquiries(), 2) << "the instrument was not looked for again";
    ASSERT_TRUE(WaitIdle());
    Settle();
    // The editor shows what the instrument came back with: its memory, its mode, its sound.
    EXPECT_EQ(synth->GetMode(), kModeProgPlay);
    EXPECT_EQ(synth->GetCurSound().bank, 1);
    EXPECT_EQ(synth->GetCurSound().number, 17);
    std::vector<Sim::ImageDiff> left;
    for (const Sim::ImageDiff& d : Diffs())
        if (!(pmid == kPmidTolva && d.area == Sim::Area::ExtControl) && d.area != Sim::Area::CurMulti)
            left.push_back(d);
    EXPECT_TRUE(left.empty()) << Sim::FormatDiffs(left);

    // Then the link works as any other: a file opened reaches the instrument.
    auto opened = KnownImage(83);
    ASSERT_TRUE(Load(StreamOf(pmid, *opened, FTYPE_PROG)));
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(
        SimRecordIs(Sim::Area::CurProgram, 0, opened->Bytes() + kAreaCurProgram.offset, kSizeProgram));
}

INSTANTIATE_TEST_SUITE_P(BothModels, SwitchedOffDuringRead, ::testing::Values(kPmidTolva, kPmidNerimo));

}  // namespace
