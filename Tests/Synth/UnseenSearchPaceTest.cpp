// A new editor (no ports saved) whose instrument is off looks for it by itself, unseen, over every
// port: each try asks each other device once, the first tries come kConnectRetryMs apart and the later
// ones kConnectRetryLateMs apart, counted on a clock the test moves on, on both models.
#include <gtest/gtest.h>

#include <vector>

#include "Support/SynthHarness.h"

namespace {

using namespace QorX0;
using namespace SynthTest;

class UnseenSearchPace : public SynthFixture, public ::testing::WithParamInterface<unsigned char> {
protected:
    // Device inquiries sent to a destination so far.
    int InquiriesTo(uint32_t destination) {
        const std::vector<uint8_t> inquiry{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
        int n = 0;
        for (const CMidiLoopback::Sent& s : loopback.GetSent())
            n += s.exclusive && s.destination == destination && s.bytes == inquiry;
        return n;
    }
};

TEST_P(UnseenSearchPace, EachTryAsksEachOtherDeviceOnceAtTheDocumentedPace) {
    Make(GetParam(), false);
    synth->SetMIDIInPortName("");
    synth->SetMIDIOutPortName("");
    const uint32_t keyboard = loopback.AddDestination("Keyboard", " In");
    loopback.AddSource("Keyboard", " Out");
    sim->With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
    });
    EXPECT_FALSE(synth->Connect(false, false));
    ASSERT_TRUE(WaitIdle());
    const int windows = headless.WindowsOpened();
    // One more try once a pause has passed on the tries' clock (moved again while idle and untried).
    const auto TriedAfter = [&](uint32_t pause) {
        const int before = InquiriesTo(keyboard);
        return PumpUntil(
            [&] {
                if (InquiriesTo(keyboard) > before) return true;
                if (impl->IsIdle()) impl->AdvanceRetryClockForTest(pause);
                return false;
            },
            30000);
    };
    const auto TryOver = [&] {
        ASSERT_TRUE(WaitIdle());
        Pump();
    };
    const int first = InquiriesTo(keyboard);
    EXPECT_EQ(first, 1) << "the user's search asked the keyboard more than once";
    for (int i = 1; i <= CRemoteSynthImpl::kConnectRetriesSoon; ++i) {
        ASSERT_TRUE(TriedAfter(CRemoteSynthImpl::kConnectRetryMs)) << "no try " << i << "\n" << log.Joined();
        TryOver();
        EXPECT_EQ(InquiriesTo(keyboard), first + i) << "try " << i << " asked the keyboard more than once";
        EXPECT_EQ(InquiriesTo(port->Destination()), first + i);
    }
    // Then seldom: an early try's pause brings none.
    const int soon = InquiriesTo(keyboard);
    impl->AdvanceRetryClockForTest(CRemoteSynthImpl::kConnectRetryMs);
    Pump(4 * CRemoteSynthImpl::kPortsLookMs);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(InquiriesTo(keyboard), soon);
    ASSERT_TRUE(TriedAfter(CRemoteSynthImpl::kConnectRetryLateMs));
    TryOver();
    EXPECT_EQ(InquiriesTo(keyboard), soon + 1);
    EXPECT_EQ(headless.WindowsOpened(), windows) << "a try showed a window";
    EXPECT_FALSE(impl->IsConnected());
}

INSTANTIATE_TEST_SUITE_P(BothModels, UnseenSearchPace, ::testing::Values(kPmidTolva, kPmidNerimo),
                         [](const auto& info) { return info.param == kPmidTolva ? "Tolva" : "Nerimo"; });

}  // namespace
