// An edit's acknowledgement comes late, and then the instrument (or its interface) answers neither the
// inquiry nor the poll that would show the wire clear, or nothing at all: the link's fence holds and
// what is owed cannot go. The user hears it once, in plain words naming what waits, however many
// edits, retries and polls follow; nothing owed is sent meanwhile. Once the instrument answers again,
// what is owed goes, and a later hold is told once more (kept, while no window can show it, until one
// opens).
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Support/SimProtocol.h"
#include "Synth/StreamFixture.h"

namespace {

using namespace QorX0;
using namespace SynthTest;

// Later than the link's wait for an edit's acknowledgement (a second).
constexpr int kLateAcknowledgementMs = 1500;

enum class After {
    AllButInquiryAndPoll,  // dumps and changes answered, the inquiry and the poll never
    Nothing,               // silent from the late acknowledgement on
};

class SynthHeldToldThreaded : public StreamSynthFixture,
                              public ::testing::WithParamInterface<std::tuple<unsigned char, After>> {
protected:
    unsigned char Model() const { return std::get<0>(GetParam()); }
    After Row() const { return std::get<1>(GetParam()); }
    void SetUp() override {
        StreamSynthFixture::SetUp();
        HfcSetMessageBoxHook([this](const HfcMessageBoxRequest& r) {
            told.push_back(r.text);
            return static_cast<int>(HFC_MB_RESULT_DEFAULT);
        });
    }
    // The next drum-kit edit is acknowledged late; from then on the instrument answers as the row says.
    void StopAnswering() {
        sim->With([this](Sim::SimCore& c) {
            Sim::Fault late = Sim::Fault::Make(Sim::FaultAction::Delay, Sim::Rx::DrumKitParamChange);
            late.delayMs = kLateAcknowledgementMs;
            c.AddFault(late);
            if (Row() == After::Nothing) {
                c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
                return;
            }
            c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kInquiryCode).Times(0));
            c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Rx::ModeAndStateReq).Times(0));
        });
    }
    // An edit of the kit, its send (and the fence's inquiry and poll) over, then a poll.
    void EditAndPoll(int kit) {
        ASSERT_TRUE(EditDrumKit(kit));
        ASSERT_TRUE(WaitIdle(30000));
        impl->PollNowForTest();
        ASSERT_TRUE(PumpUntil([&] { return !impl->PollWaiting(); }));
        ASSERT_TRUE(WaitIdle(30000));
    }
    size_t KitDumps() {
        sim->WaitIdle();
        return sim->With([](Sim::SimCore& c) { return c.ReceivedOf(Sim::Code::DrumKitDump); });
    }
    // The notices that said the instrument does not answer, naming what.
    int ToldHeld(const std::string& what) {
        int n = 0;
        for (const std::string& t : told)
            n += t.find("does not answer") != std::string::npos && t.find(what) != std::string::npos &&
                 t.find("once it answers again") != std::string::npos;
        return n;
    }

    std::string Last() const { return told.empty() ? "nothing told" : told.back(); }

    std::vector<std::string> told;
};

TEST_P(SynthHeldToldThreaded, AHoldWithSomethingOwedIsToldOnceUntilTheInstrumentAnswersAgain) {
    Make(Model(), true, true);
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(told.empty()) << told.front();
    const size_t dumpsBefore = KitDumps();

    StopAnswering();
    for (int kit : {5, 6, 7}) {
        EditAndPoll(kit);
        impl->AdvanceRetryClockForTest(10 * 60 * 1000);
        Pump(300);
    }
    ASSERT_TRUE(WaitIdle(30000));
    for (int kit : {5, 6, 7})
        EXPECT_TRUE(HasRecord(impl->OwedRecords(), {RecArea::DrumKit, static_cast<unsigned>(kit)}))
            << "kit " << kit << " is not owed";
    EXPECT_EQ(KitDumps(), dumpsBefore) << "what is owed went while the wire was not known clear";
    EXPECT_EQ(told.size(), 1u) << "the hold was told " << told.size() << " times";
    EXPECT_EQ(ToldHeld("Drum Kit 05"), 1) << Last();

    // It answers again: what is owed goes, and nothing more is told.
    sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
    ASSERT_TRUE(RetryUntil([&] { return impl->OwedCount() == 0 && impl->IsIdle(); }))
        << impl->OwedCount() << " record(s) still owed";
    ASSERT_TRUE(WaitIdle());
    const auto sent = Image();
    for (int kit : {5, 6, 7})
        EXPECT_TRUE(SimRecordIs(Sim::Area::DrumKit, kit, sent->Bytes() + kAreaDrumKits.At(kit), kSizeDrumKit))
            << "kit " << kit << " is not the editor's";
    EXPECT_EQ(told.size(), 1u) << Last();

    // A later hold, while no window can show it (a plug-in's editor closed): kept, told once more,
    // shown once the window opens.
    synth->SetNoticeWindow(false);
    StopAnswering();
    for (int kit : {9, 10}) EditAndPoll(kit);
    EXPECT_EQ(told.size(), 1u) << "a box while no window was open";
    EXPECT_EQ(impl->NoticesWaiting(), 1u) << "the new hold is not kept for the window, or kept twice";
    synth->SetNoticeWindow(true);
    ASSERT_TRUE(PumpUntil([&] { return told.size() > 1; }));
    Pump(200);
    EXPECT_EQ(told.size(), 2u) << Last();
    EXPECT_EQ(ToldHeld("Drum Kit 09"), 1) << Last();
    sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
    ASSERT_TRUE(RetryUntil([&] { return impl->OwedCount() == 0 && impl->IsIdle(); }))
        << impl->OwedCount() << " record(s) still owed";
}

INSTANTIATE_TEST_SUITE_P(Models, SynthHeldToldThreaded,
                         ::testing::Combine(::testing::Values(kPmidTolva, kPmidNerimo),
                                            ::testing::Values(After::AllButInquiryAndPoll, After::Nothing)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == kPmidTolva ? "Tolva" : "Nerimo") +
                                    (std::get<1>(info.param) == After::Nothing ? "_SilentAfter"
                                                                               : "_NoInquiryNoPoll");
                         });

}  // namespace
