// Which answer is whose, against the simulated instrument of both models: the fence after a missed
// acknowledgement opens only on an answer that shows the wire clear (the inquiry's, or the poll's from
// an instrument that ignores inquiries), an acknowledgement that comes before then answers the
// message it was missed for, a late dump answers only the request for its very record, and a request
// waits on while the instrument is busy sending something else.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <tuple>

#include "Common/Link/Session.h"
#include "Common/Link/TransferFaults.h"
#include "Common/Model/SynthData.h"
#include "Link/DumpBytes.h"
#include "RemoteMIDIFixture.h"

using namespace LinkTest;
using namespace QorX0;

namespace {

bool Eventually(const std::function<bool()>& done, int ms = 5000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Later than the link's wait for a drum kit's acknowledgement (a second).
constexpr int kLateAckMs = 1500;

Bytes KitBody(unsigned seed) {
    Bytes b(kSizeDrumKit);
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>((i * 7 + seed) & 0x7F);
    return b;
}

class AnswersFixture : public LinkFixture {
protected:
    void Start(unsigned char pmid) {
        model = pmid;
        inst = &AddInstrument(model == kPmidTolva ? Sim::Model::Tolva : Sim::Model::Nerimo, 2);
        inst->sim.With([](Sim::SimCore& c) { c.State().strictModes = false; });
        MakeLink(model);
        ASSERT_TRUE(ConnectSaved(*inst));
    }
    void Fault(Sim::FaultAction action, int code, int delayMs = 0, int times = 1) {
        inst->sim.With([&](Sim::SimCore& c) {
            Sim::Fault f = Sim::Fault::Make(action, code).Times(times);
            f.delayMs = delayMs;
            c.AddFault(f);
        });
    }
    size_t Received(int code) {
        return inst->sim.With([&](Sim::SimCore& c) { return c.ReceivedOf(code); });
    }
    QNRESULT SendKit(int index, unsigned seed) {
        const Bytes body = KitBody(seed);
        return link->SendDrumkitDump(index, body.data(), static_cast<unsigned>(body.size()));
    }

    unsigned char model = kPmidTolva;
    Instrument* inst = nullptr;
};

std::string ModelName(unsigned char pmid) {
    return pmid == kPmidTolva ? "Tolva" : "Nerimo";
}

// ---- The fence, before the next message that waits for an acknowledgement

enum class InquiryIs { Answered, Ignored, FourSecondsLate };

struct FenceCase {
    const char* name;
    InquiryIs inquiry;
    bool pollIgnored;
    bool nextGoes;
};

const FenceCase kFenceCases[] = {
    {"InquiryAnswered", InquiryIs::Answered, false, true},
    {"InquiryIgnoredPollAnswered", InquiryIs::Ignored, false, true},
    {"InquiryFourSecondsLatePollAnswered", InquiryIs::FourSecondsLate, false, true},
    // Nothing shows the wire clear: what comes next may still be the late acknowledgement.
    {"NothingAnswersTheFence", InquiryIs::Ignored, true, false},
};

class RemoteMIDIFenceThreaded : public AnswersFixture,
                                public ::testing::WithParamInterface<std::tuple<unsigned char, FenceCase>> {};

TEST_P(RemoteMIDIFenceThreaded, TheNextMessageGoesOnlyOnceAnAnswerShowsTheWireClear) {
    const FenceCase& row = std::get<1>(GetParam());
    Start(std::get<0>(GetParam()));
    Fault(Sim::FaultAction::Delay, Sim::Code::DrumKitDump, kLateAckMs);
    EXPECT_EQ(SendKit(3, 1), QN_TIMEOUT);
    if (row.inquiry == InquiryIs::Ignored) Fault(Sim::FaultAction::NoReply, Sim::kInquiryCode, 0, 0);
    if (row.inquiry == InquiryIs::FourSecondsLate) Fault(Sim::FaultAction::Delay, Sim::kInquiryCode, 4000, 0);
    if (row.pollIgnored) Fault(Sim::FaultAction::NoReply, Sim::Rx::ModeAndStateReq, 0, 0);
    ASSERT_TRUE(inst->sim.WaitIdle(10000));

    const QNRESULT next = SendKit(9, 2);
    EXPECT_EQ(next >= 0, row.nextGoes) << "result " << next;
    EXPECT_EQ(Received(Sim::Code::DrumKitDump), row.nextGoes ? 2u : 1u)
        << (row.nextGoes ? "the next kit did not go" : "the next kit went with the wire not known clear");
    EXPECT_GE(Received(Sim::kInquiryCode), 2u) << "no inquiry cleared the wire";
    if (row.nextGoes) return;
    // Nothing came from the instrument since: it is not asked again, and nothing goes.
    const size_t inquiries = Received(Sim::kInquiryCode);
    EXPECT_LT(SendKit(11, 3), 0);
    EXPECT_EQ(Received(Sim::kInquiryCode), inquiries) << "a silent instrument was asked again";
    EXPECT_EQ(Received(Sim::Code::DrumKitDump), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoteMIDIFenceThreaded,
                         ::testing::Combine(::testing::Values(kPmidTolva, kPmidNerimo),
                                            ::testing::ValuesIn(kFenceCases)),
                         [](const auto& info) {
                             return ModelName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

// ---- A missed acknowledgement that comes before the fence's answer, on the jobs' thread

class RemoteMIDIAnswersThreaded : public AnswersFixture,
                                  public ::testing::WithParamInterface<unsigned char> {};

TEST_P(RemoteMIDIAnswersThreaded, AnAcknowledgementBeforeTheFencesAnswerAnswersItsMessage) {
    Start(GetParam());
    const std::atomic<bool> cancelled{false};
    const LinkJobScope job(&cancelled);
    Fault(Sim::FaultAction::Delay, Sim::Code::DrumKitDump, kLateAckMs);
    EXPECT_EQ(SendKit(3, 1), QS_OK) << "the late acknowledgement did not count for its kit";
    EXPECT_EQ(Received(Sim::Code::DrumKitDump), 1u);
    // The wire is clear: the next kit goes without another fence.
    const size_t inquiries = Received(Sim::kInquiryCode);
    EXPECT_EQ(SendKit(9, 2), QS_OK);
    EXPECT_EQ(Received(Sim::kInquiryCode), inquiries);
}

TEST_P(RemoteMIDIAnswersThreaded, AnUnansweredMessageStaysUnansweredOnTheJobsThread) {
    Start(GetParam());
    const std::atomic<bool> cancelled{false};
    const LinkJobScope job(&cancelled);
    Fault(Sim::FaultAction::NoReply, Sim::Code::DrumKitDump);
    EXPECT_EQ(SendKit(3, 1), QN_TIMEOUT);
    EXPECT_FALSE(LastRequestNotMade());
    EXPECT_EQ(SendKit(9, 2), QS_OK);
}

// The instrument falls silent after the message: the fence that follows it at once is not answered
// either. The message went and got no answer (a try of it), whatever the fence met.
TEST_P(RemoteMIDIAnswersThreaded, AMessageUnansweredIsSentAndUnansweredWhenTheFenceIsNotAnswered) {
    Start(GetParam());
    const std::atomic<bool> cancelled{false};
    const LinkJobScope job(&cancelled);
    Fault(Sim::FaultAction::NoReply, Sim::Code::DrumKitDump);
    Fault(Sim::FaultAction::NoReply, Sim::kInquiryCode, 0, 0);
    Fault(Sim::FaultAction::NoReply, Sim::Rx::ModeAndStateReq, 0, 0);
    EXPECT_EQ(SendKit(3, 1), QN_TIMEOUT);
    EXPECT_FALSE(LastRequestNotMade()) << "the kit that went counts as not sent";
    EXPECT_EQ(Received(Sim::Code::DrumKitDump), 1u);
}

// ---- A late dump is the answer of the request for its very record only

struct LateDumpCase {
    const char* name;
    bool users;      // the user's receive asked; else the link's own request
    bool answered;   // the instrument answers 1.5 s late; else never
    int panelKit;    // then the panel sends this kit (-1: none)
    bool lateAsked;  // the dump of kit 5 that comes is set aside as the late answer
    bool lateTold;   // the link names it a late answer
};

const LateDumpCase kLateDumpCases[] = {
    {"UsersReceiveTakesItsLateKit", true, true, -1, false, true},
    {"LinksRequestSetsItsLateKitAside", false, true, -1, true, true},
    {"UsersReceivePanelKit5", true, false, 5, false, true},
    {"LinksRequestPanelKit5", false, false, 5, true, true},
    // Another kit is no late answer, whoever asked for kit 5.
    {"UsersReceivePanelKit7", true, false, 7, false, false},
    {"LinksRequestPanelKit7", false, false, 7, false, false},
};

class RemoteMIDILateDumpThreaded
    : public AnswersFixture,
      public ::testing::WithParamInterface<std::tuple<unsigned char, LateDumpCase>> {};

TEST_P(RemoteMIDILateDumpThreaded, ALateDumpAnswersTheRequestForItsRecordOnly) {
    const LateDumpCase& row = std::get<1>(GetParam());
    Start(std::get<0>(GetParam()));
    Fault(row.answered ? Sim::FaultAction::Delay : Sim::FaultAction::NoReply, Sim::Rx::DrumKitReq,
          kLateAckMs);
    {
        std::unique_ptr<CUsersReceive> users;
        if (row.users) users = std::make_unique<CUsersReceive>();
        EXPECT_EQ(link->SendDrumkitDumpReq(5), QN_TIMEOUT);
    }
    if (row.panelKit >= 0) {
        ASSERT_TRUE(
            inst->sim.With([&](Sim::SimCore& c) { return c.PanelDump(Sim::Area::DrumKit, row.panelKit); }));
    }
    ASSERT_TRUE(inst->sim.WaitIdle(10000));
    ASSERT_TRUE(Eventually([&] { return recorder.DumpCount() == 1; }));
    const Recorder::Dump dump = recorder.Dumps().front();
    EXPECT_EQ(dump.kind, "drumkit");
    EXPECT_EQ(dump.a, row.panelKit >= 0 ? row.panelKit : 5);
    EXPECT_EQ(dump.asked, row.lateAsked);
    EXPECT_EQ(dump.late, row.lateTold);
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoteMIDILateDumpThreaded,
                         ::testing::Combine(::testing::Values(kPmidTolva, kPmidNerimo),
                                            ::testing::ValuesIn(kLateDumpCases)),
                         [](const auto& info) {
                             return ModelName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

// The record asked for again and answered: the window of the request that gave up on it ends, and a
// panel dump of it after that is the instrument's own.
TEST_P(RemoteMIDIAnswersThreaded, ARecordAskedAgainAndAnsweredEndsItsLateWindow) {
    Start(GetParam());
    Fault(Sim::FaultAction::NoReply, Sim::Rx::DrumKitReq);
    EXPECT_EQ(link->SendDrumkitDumpReq(5), QN_TIMEOUT);
    EXPECT_EQ(link->SendDrumkitDumpReq(5), QS_OK);
    ASSERT_TRUE(inst->sim.With([](Sim::SimCore& c) { return c.PanelDump(Sim::Area::DrumKit, 5); }));
    ASSERT_TRUE(inst->sim.WaitIdle(10000));
    ASSERT_TRUE(Eventually([&] { return recorder.DumpCount() == 2; }));
    const Recorder::Dump panel = recorder.Dumps().back();
    EXPECT_FALSE(panel.asked) << "the panel's kit 5 was set aside as a late answer";
    EXPECT_FALSE(panel.late);
}

// ---- A request waits on while the instrument is visibly sending

// A MIDI cable's pace: a drum kit's dump takes longer than the wait of a request for one record.
constexpr unsigned kDinBytesPerSecond = 3125;

TEST_P(RemoteMIDIAnswersThreaded, ARequestWaitsOnWhileAnotherKindOfDumpArrives) {
    Start(GetParam());
    inst->sim.SetPacing(Sim::Pacing::Rate(kDinBytesPerSecond, 256));
    ASSERT_TRUE(inst->sim.With([](Sim::SimCore& c) { return c.PanelDump(Sim::Area::DrumKit, 7); }));
    EXPECT_EQ(link->SendProgDumpReq(1, 5), QS_OK) << "the request gave up while the instrument was sending";
    ASSERT_TRUE(inst->sim.WaitIdle(10000));
    const std::vector<Recorder::Dump> dumps = recorder.Dumps();
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0].kind, "drumkit");
    EXPECT_FALSE(dumps[0].asked);
    EXPECT_EQ(dumps[1].kind, "prog");
    EXPECT_TRUE(dumps[1].asked);
}

// A retry's pause follows the wire's pace: the link tells the pace its last long send went at, the
// slowest wire's until one went.
constexpr unsigned kSlowMicrosPerByte = 600;

TEST_P(RemoteMIDIAnswersThreaded, TheLinkTellsThePaceOfItsLastLongSend) {
    // The ports take the pause when they open.
    loopback.SetExclusivePauseMicrosPerByte(kSlowMicrosPerByte);
    Start(GetParam());
    EXPECT_EQ(link->WireMicrosPerByte(), 320u);
    ASSERT_EQ(SendKit(3, 1), QS_OK);
    EXPECT_GE(link->WireMicrosPerByte(), kSlowMicrosPerByte * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(Models, RemoteMIDIAnswersThreaded, ::testing::Values(kPmidTolva, kPmidNerimo),
                         [](const auto& info) { return ModelName(info.param); });

}  // namespace
