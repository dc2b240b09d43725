// No wait for the instrument runs on the main thread (the user's, the window's; in a plug-in the host's
// GUI thread): an edit whose answer comes late, the link's clearing of the wire after it, and the
// request a panel change makes all wait on the jobs' thread, while the main thread serves its loop.
// What did not reach the instrument stays owed and goes once it answers. A large dump the instrument
// sends unasked waits for its end on a thread of the link's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <tuple>

#include "Support/SimProtocol.h"
#include "Support/SimTableLocator.h"
#include "Support/WaitedOutCounter.h"
#include "Linux/RunLoop.h"
#include "Synth/StreamFixture.h"

namespace {

using namespace QorX0;
using namespace SynthTest;

// Later than the link's wait for an edit's acknowledgement (a second).
constexpr int kLateAcknowledgementMs = 1500;
// Later than the link's wait for its inquiry that clears the wire (three seconds).
constexpr int kLateInquiryMs = 4000;
// A wait of the main thread this long that ends by its time-out is a wait for the instrument.
constexpr unsigned kLongWaitMs = 500;

enum class Inquiry { AnsweredLate, NeverAnswered };

// An edit of the current program as the user makes it on the main thread.
void EditProgram(IRemoteSynth& synth, int pid) {
    ISection* prog = synth.GetEditBuffer(kModeProgEdit);
    PARAMDESC d{};
    prog->GetParamDesc(pid, &d);
    prog->PutParamI(pid, prog->GetParamI(pid) == d.maxval ? d.minval : d.maxval);
}

// The jobs' thread stopped at the start of its job of changes until hold is cleared: edits made
// meanwhile queue behind the first.
struct ChangeJobsGate {
    std::atomic<bool> hold{true};
    std::atomic<bool> held{false};
    explicit ChangeJobsGate(CRemoteSynthImpl& impl) {
        impl.SetJobStartHookForTest([this](int kind) {
            if (kind != CRemoteSynthImpl::kJobChanges) return;
            held = true;
            while (hold.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    }
};

struct MainThreadName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return std::string(std::get<0>(info.param) == kPmidTolva ? "Tolva" : "Nerimo") +
               (std::get<1>(info.param) == Inquiry::AnsweredLate ? "_InquiryLate" : "_InquiryNever");
    }
};

class SynthMainThreadThreaded : public StreamSynthFixture,
                                public ::testing::WithParamInterface<std::tuple<unsigned char, Inquiry>> {
protected:
    unsigned char Model() const { return std::get<0>(GetParam()); }
    Inquiry Row() const { return std::get<1>(GetParam()); }
    void SetUp() override {
        StreamSynthFixture::SetUp();
        HfcSetMessageBoxHook(
            [](const HfcMessageBoxRequest&) { return static_cast<int>(HFC_MB_RESULT_CANCEL); });
    }
};

// The first edit is acknowledged 1.5 s late; the instrument answers everything else at once but the
// inquiry the link then sends before the next edit, which it answers 4 s late or never. The main
// thread waits out none of it; once the instrument answers again, it holds the editor's program.
TEST_P(SynthMainThreadThreaded, AnEditAfterALateAcknowledgementHoldsNoMainThreadWait) {
    Make(Model(), true, true);
    ASSERT_TRUE(WaitIdle());
    const auto Inquiries = [&] {
        return sim->With([](Sim::SimCore& c) { return static_cast<int>(c.ReceivedOf(Sim::kInquiryCode)); });
    };
    const int inquiries = Inquiries();
    sim->With([&](Sim::SimCore& c) {
        // The instrument stores the changes it takes: what it holds at the end is what reached it.
        c.SetParamLocator(Sim::MakeTableLocator(c.GetModel(), &c.Image()));
        Sim::Fault late = Sim::Fault::Make(Sim::FaultAction::Delay, Sim::Rx::ParamChange);
        late.delayMs = kLateAcknowledgementMs;
        c.AddFault(late);
        Sim::Fault inquiry = Sim::Fault::Make(
            Row() == Inquiry::AnsweredLate ? Sim::FaultAction::Delay : Sim::FaultAction::NoReply,
            Sim::kInquiryCode);
        inquiry.delayMs = kLateInquiryMs;
        if (Row() == Inquiry::NeverAnswered) inquiry.Times(0);
        c.AddFault(inquiry);
    });
    Sim::WaitedOutCounter waits(kLongWaitMs);
    EditProgram(*synth, EditPid());
    // The late acknowledgement is out, and the poll has found the instrument answering: the next
    // edit goes only once the wire is cleared.
    ASSERT_TRUE(PumpUntil([&] { return impl->IsIdle() && sim->WaitIdle(100); }, 10000));
    impl->PollNowForTest();
    ASSERT_TRUE(PumpUntil([&] { return !impl->PollWaiting(); }));
    ASSERT_TRUE(impl->IsConnected());
    // How many inquiries the instrument had when the second edit's change reached it.
    std::atomic<int> inquiriesAtSecond{-1};
    sim->With([&](Sim::SimCore& c) {
        c.PanelBeforeTaking(Sim::Rx::ParamChange, [&](Sim::SimCore& at) {
            inquiriesAtSecond = static_cast<int>(at.ReceivedOf(Sim::kInquiryCode));
        });
    });
    EditProgram(*synth, EditPid());
    const auto edited = Image();
    ASSERT_TRUE(PumpUntil([&] { return impl->IsIdle() && sim->WaitIdle(100); }, 20000));
    waits.Stop();
    // The wire was cleared after the missed acknowledgement, by the jobs' thread, before the next
    // change went.
    EXPECT_GT(inquiriesAtSecond.load(), inquiries) << "the wire was not cleared before the second edit";
    EXPECT_EQ(waits.Count(), 0) << "the main thread waited for the instrument";
    EXPECT_TRUE(SameBytes(*Image(), *edited, kAreaCurProgram.offset, kSizeProgram))
        << "the edits are no longer in the editor";

    // Answering again, the instrument gets what it did not take.
    ASSERT_TRUE(AnswersAgainAndTakesWhatIsOwed()) << impl->OwedCount() << " record(s) still owed";
    EXPECT_TRUE(SameBytes(*Image(), *edited, kAreaCurProgram.offset, kSizeProgram))
        << "the edits are no longer in the editor";
    EXPECT_TRUE(SimRecordIs(Sim::Area::CurProgram, 0, edited->Bytes() + kAreaCurProgram.offset, kSizeProgram))
        << "the instrument's current program is not the editor's";
}

INSTANTIATE_TEST_SUITE_P(Models, SynthMainThreadThreaded,
                         ::testing::Combine(::testing::Values(kPmidTolva, kPmidNerimo),
                                            ::testing::Values(Inquiry::AnsweredLate, Inquiry::NeverAnswered)),
                         MainThreadName());

class SynthSilentPanelThreaded : public StreamSynthFixture,
                                 public ::testing::WithParamInterface<unsigned char> {
protected:
    int Received(int code) {
        return sim->With([code](Sim::SimCore& c) { return static_cast<int>(c.ReceivedOf(code)); });
    }
    // The instrument is asked for its current program once more than before; once the jobs are idle,
    // none of the main thread's waits ran out.
    void ExpectAskedWithNoWait(int before, Sim::WaitedOutCounter& waits) {
        ASSERT_TRUE(PumpUntil([&] { return Received(Sim::Rx::CurProgReq) > before; }, 5000))
            << "the instrument was not asked for its current program";
        ASSERT_TRUE(PumpUntil([&] { return impl->IsIdle(); }, 10000));
        Pump(200);
        waits.Stop();
        EXPECT_EQ(waits.Count(), 0) << "the main thread waited for the instrument";
    }
};

// In program play, the instrument switches to combination play from its panel and then stops
// answering: the editor reads its current program back, and that request's wait runs out on the
// jobs' thread, not on the main thread.
TEST_P(SynthSilentPanelThreaded, APanelChangeFromASilentInstrumentHoldsNoMainThreadWait) {
    HfcSetMessageBoxHook([](const HfcMessageBoxRequest&) { return static_cast<int>(HFC_MB_RESULT_CANCEL); });
    Make(GetParam(), true, true);
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(synth->PutMode(kModeProgPlay), kModeProgPlay);
    ASSERT_TRUE(WaitIdle());
    Settle();
    const int before = Received(Sim::Rx::CurProgReq);
    Sim::WaitedOutCounter waits(kLongWaitMs);
    sim->With([](Sim::SimCore& c) {
        c.PanelModeChange(Sim::Mode::CombiPlay);
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
    });
    ExpectAskedWithNoWait(before, waits);
}

INSTANTIATE_TEST_SUITE_P(Models, SynthSilentPanelThreaded, ::testing::Values(kPmidTolva, kPmidNerimo));

// A change the instrument refused has its record read again once the instrument answers the poll;
// the instrument then answers the poll but not that request: its wait runs out on the jobs' thread.
TEST_P(SynthSilentPanelThreaded, ARefusedChangeReadAgainHoldsNoMainThreadWait) {
    HfcSetMessageBoxHook([](const HfcMessageBoxRequest&) { return static_cast<int>(HFC_MB_RESULT_CANCEL); });
    Make(GetParam(), true, true);
    ASSERT_TRUE(WaitIdle());
    // The change is refused, and so is the first request for its record: it is asked for again at the
    // instrument's next answer.
    sim->With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::ErrorReply, Sim::Rx::ParamChange));
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::ErrorReply, Sim::Rx::CurProgReq));
    });
    EditProgram(*synth, EditPid());
    ASSERT_TRUE(PumpUntil([&] { return impl->IsIdle() && Received(Sim::Rx::CurProgReq) > 0; }, 10000));
    const int before = Received(Sim::Rx::CurProgReq);
    sim->With([](Sim::SimCore& c) {
        c.ClearFaults();
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Rx::CurProgReq).Times(0));
    });
    Sim::WaitedOutCounter waits(kLongWaitMs);
    impl->PollNowForTest();
    ExpectAskedWithNoWait(before, waits);
}

// A mode the user chooses, and a sound chosen that the instrument plays in another mode than the one
// it is in, both switch the instrument's mode and wait for the switch's answer; it comes late (every
// switch, or never for the first): the main thread waits out none of it, and the instrument ends in
// the editor's mode with the chosen sound.
enum class ModeWork { ChooseMode, ChooseModeThenSound, ChooseSoundFromEdit, ChooseSoundFromGlobal };

struct ModeWorkRow {
    ModeWork work;
    unsigned char from;  // the mode before
    unsigned char mode;  // the instrument's mode after
    const char* name;
};

const ModeWorkRow kModeWork[] = {
    {ModeWork::ChooseMode, kModeProgPlay, kModeCombiPlay, "ChooseMode"},
    {ModeWork::ChooseModeThenSound, kModeProgPlay, kModeCombiPlay, "ChooseModeThenSound"},
    {ModeWork::ChooseSoundFromEdit, kModeProgEdit, kModeProgEdit, "ChooseSoundFromEdit"},
    {ModeWork::ChooseSoundFromGlobal, kModeGlobal, kModeGlobal, "ChooseSoundFromGlobal"},
};

// A suite of both models by a table of rows, each named "Model_Row".
template <class RowType>
class ModelRowFixture : public StreamSynthFixture,
                        public ::testing::WithParamInterface<std::tuple<unsigned char, RowType>> {
protected:
    unsigned char Model() const { return std::get<0>(this->GetParam()); }
    const RowType& Row() const { return std::get<1>(this->GetParam()); }
};

struct ModelRowName {
    template <class RowType>
    std::string operator()(const ::testing::TestParamInfo<std::tuple<unsigned char, RowType>>& info) const {
        return std::string(std::get<0>(info.param) == kPmidTolva ? "Tolva" : "Nerimo") + "_" +
               std::get<1>(info.param).name;
    }
};

class SynthModeSwitchThreaded : public ModelRowFixture<ModeWorkRow> {};

TEST_P(SynthModeSwitchThreaded, AModeSwitchAnsweredLateHoldsNoMainThreadWait) {
    HfcSetMessageBoxHook([](const HfcMessageBoxRequest&) { return static_cast<int>(HFC_MB_RESULT_CANCEL); });
    Make(Model(), true, true);
    ASSERT_TRUE(WaitIdle());
    synth->PutMode(kModeProgPlay);
    ASSERT_TRUE(WaitIdle());
    synth->PutMode(Row().from);
    ASSERT_TRUE(WaitIdle());
    Settle();
    ASSERT_EQ(sim->With([](Sim::SimCore& c) { return c.State().mode; }), Row().from);
    sim->With([](Sim::SimCore& c) {
        Sim::Fault late = Sim::Fault::Make(Sim::FaultAction::Delay, Sim::Rx::ModeChange).Times(0);
        late.delayMs = kLateAcknowledgementMs;
        c.AddFault(late);
    });
    const SOUNDINDEX chosen{1, 17};
    Sim::WaitedOutCounter waits(kLongWaitMs);
    if (Row().work == ModeWork::ChooseMode || Row().work == ModeWork::ChooseModeThenSound)
        synth->PutMode(Row().mode);
    if (Row().work != ModeWork::ChooseMode) synth->PutCurSound(chosen);
    ASSERT_TRUE(PumpUntil([&] { return impl->IsIdle() && sim->WaitIdle(100); }, 20000));
    waits.Stop();
    EXPECT_EQ(waits.Count(), 0) << "the main thread waited for the instrument";

    // Answering again, the instrument gets what it did not take.
    ASSERT_TRUE(AnswersAgainAndTakesWhatIsOwed()) << impl->OwedCount() << " record(s) still owed";
    EXPECT_EQ(synth->GetMode(), Row().mode);
    EXPECT_EQ(sim->With([](Sim::SimCore& c) { return c.State().mode; }), Row().mode)
        << "the instrument is not in the editor's mode";
    if (Row().work != ModeWork::ChooseMode) {
        // The sound goes after the mode: a combination chosen is not taken for a program.
        const bool combi = Row().mode == kModeCombiPlay;
        const auto played = sim->With([combi](Sim::SimCore& c) {
            const Sim::SimState& st = c.State();
            return std::make_pair(static_cast<int>(combi ? st.combiBank : st.progBank),
                                  static_cast<int>(combi ? st.combiNumber : st.progNumber));
        });
        EXPECT_EQ(played, std::make_pair(static_cast<int>(chosen.bank), static_cast<int>(chosen.number)))
            << "the instrument does not play the chosen sound";
        EXPECT_EQ(synth->GetCurSound().number, chosen.number);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, SynthModeSwitchThreaded,
                         ::testing::Combine(::testing::Values(kPmidTolva, kPmidNerimo),
                                            ::testing::ValuesIn(kModeWork)),
                         ModelRowName());

class SynthQueuedChangesThreaded : public StreamSynthFixture,
                                   public ::testing::WithParamInterface<unsigned char> {};

// Edits queued for the jobs' thread when the host suspends the effect: nothing of them goes after the
// suspend, none is lost (the program stays owed), and once resumed the instrument gets it.
TEST_P(SynthQueuedChangesThreaded, EditsQueuedAtASuspendAreOwedAndGoAtTheResume) {
    Make(GetParam(), true, true);
    ASSERT_TRUE(WaitIdle());
    ChangeJobsGate gate(*impl);
    EditProgram(*synth, EditPid());
    ASSERT_TRUE(PumpUntil([&] { return gate.held.load(); }));
    EditProgram(*synth, EditPid());
    const auto edited = Image();
    const auto Changes = [&] {
        sim->WaitIdle();
        return sim->With([](Sim::SimCore& c) { return static_cast<int>(c.ParamChanges().size()); });
    };
    const int before = Changes();
    impl->Hold(true);
    gate.hold = false;
    ASSERT_TRUE(PumpUntil([&] { return impl->IsIdle(); }, 10000));
    impl->SetJobStartHookForTest(nullptr);
    Pump(200);
    EXPECT_EQ(Changes(), before) << "a change went after the suspend";
    EXPECT_TRUE(HasRecord(impl->OwedRecords(), {RecArea::CurProgram, 0})) << "the edits are lost";

    synth->StartConnect(false, true);
    ASSERT_TRUE(RetryUntil([&] { return impl->OwedCount() == 0 && impl->IsIdle(); }))
        << impl->OwedCount() << " record(s) still owed";
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(SimRecordIs(Sim::Area::CurProgram, 0, edited->Bytes() + kAreaCurProgram.offset, kSizeProgram))
        << "the instrument's current program is not the editor's";
}

INSTANTIATE_TEST_SUITE_P(Models, SynthQueuedChangesThreaded, ::testing::Values(kPmidTolva, kPmidNerimo));

// A sound auditioned from a browser in program edit: its begin switches the instrument to program
// play, a keep switches it back, a discard puts the saved program back (a dump) in program play and
// then switches back; each waits for the instrument's answers. The instrument answers them late (or
// never) from the begin, or from the end: the main thread waits out none of it, the editor shows the
// end at once, and once the instrument answers again it plays the sound and mode the editor shows,
// with the edit made after the end.
enum class AuditionLate { FromTheBegin, FromTheEnd };

struct AuditionRow {
    AuditionLate late;
    bool keep;
    bool never;  // the answers never come
    const char* name;
};

const AuditionRow kAuditionRows[] = {
    {AuditionLate::FromTheBegin, true, false, "BeginLateThenKept"},
    {AuditionLate::FromTheBegin, false, true, "BeginUnansweredThenThrownAway"},
    {AuditionLate::FromTheEnd, true, false, "KeptLate"},
    {AuditionLate::FromTheEnd, true, true, "KeptUnanswered"},
    {AuditionLate::FromTheEnd, false, false, "ThrownAwayLate"},
    {AuditionLate::FromTheEnd, false, true, "ThrownAwayUnanswered"},
};

class SynthAuditionMainThreadThreaded : public ModelRowFixture<AuditionRow> {
protected:
    // The instrument answers mode changes and current program dumps late, or never (it takes them).
    void AnswerLate() {
        const bool never = Row().never;
        sim->With([never](Sim::SimCore& c) {
            for (const int code :
                 {static_cast<int>(Sim::Rx::ModeChange), static_cast<int>(Sim::Code::CurProgDump)}) {
                Sim::Fault f =
                    Sim::Fault::Make(never ? Sim::FaultAction::NoReply : Sim::FaultAction::Delay, code)
                        .Times(0);
                f.delayMs = kLateAcknowledgementMs;
                c.AddFault(f);
            }
        });
    }
};

TEST_P(SynthAuditionMainThreadThreaded, ASoundAuditionAnsweredLateHoldsNoMainThreadWait) {
    HfcSetMessageBoxHook([](const HfcMessageBoxRequest&) { return static_cast<int>(HFC_MB_RESULT_CANCEL); });
    Make(Model(), true, true);
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(synth->PutMode(kModeProgPlay), kModeProgPlay);
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(synth->PutMode(kModeProgEdit), kModeProgEdit);
    ASSERT_TRUE(WaitIdle());
    Settle();
    ASSERT_EQ(sim->With([](Sim::SimCore& c) { return c.State().mode; }), Sim::Mode::ProgEdit);
    // The instrument stores the changes it takes: what it holds at the end is what reached it.
    sim->With([](Sim::SimCore& c) { c.SetParamLocator(Sim::MakeTableLocator(c.GetModel(), &c.Image())); });
    const auto before = Image();
    const SOUNDINDEX saved = synth->GetCurSound();
    const SOUNDINDEX chosen{1, 18};
    ASSERT_FALSE(saved.bank == chosen.bank && saved.number == chosen.number);

    Sim::WaitedOutCounter waits(kLongWaitMs);
    if (Row().late == AuditionLate::FromTheBegin) AnswerLate();
    ASSERT_TRUE(synth->BeginAudition(AUDCTX_SOUND));
    synth->PutCurSound({1, 17});
    synth->PutCurSound(chosen);
    if (Row().late == AuditionLate::FromTheEnd) {
        // The begin's switch answered, the instrument plays the sound chosen.
        ASSERT_TRUE(PumpUntil(
            [&] {
                return impl->IsIdle() &&
                       sim->With([](Sim::SimCore& c) { return c.State().progNumber; }) == chosen.number;
            },
            10000));
        AnswerLate();
    }
    ASSERT_TRUE(synth->EndAudition(Row().keep));
    // The editor shows the end at once: the mode it was in, the sound kept or put back.
    const SOUNDINDEX shown = Row().keep ? chosen : saved;
    EXPECT_FALSE(synth->GetAuditionState());
    EXPECT_EQ(synth->GetMode(), kModeProgEdit);
    EXPECT_EQ(synth->GetCurSound().bank, shown.bank);
    EXPECT_EQ(synth->GetCurSound().number, shown.number);
    const uint8_t* program =
        Row().keep ? before->Bytes() + kAreaPrograms.At(chosen.bank, chosen.number) : before->curprogram;
    EXPECT_EQ(std::memcmp(Image()->curprogram, program, kSizeProgram), 0);
    // An edit of the sound the end left goes after it.
    EditProgram(*synth, EditPid());
    const auto edited = Image();
    ASSERT_TRUE(PumpUntil([&] { return impl->IsIdle() && sim->WaitIdle(100); }, 20000));
    waits.Stop();
    EXPECT_EQ(waits.Count(), 0) << "the main thread waited for the instrument";

    // Answering again, the instrument gets what it did not take.
    ASSERT_TRUE(AnswersAgainAndTakesWhatIsOwed()) << impl->OwedCount() << " record(s) still owed";
    EXPECT_EQ(synth->GetMode(), kModeProgEdit);
    EXPECT_EQ(sim->With([](Sim::SimCore& c) { return c.State().mode; }), Sim::Mode::ProgEdit)
        << "the instrument is not in the editor's mode";
    const auto played = sim->With([](Sim::SimCore& c) {
        return std::make_pair(static_cast<int>(c.State().progBank), static_cast<int>(c.State().progNumber));
    });
    EXPECT_EQ(played, std::make_pair(static_cast<int>(shown.bank), static_cast<int>(shown.number)))
        << "the instrument does not play the sound the editor shows";
    EXPECT_TRUE(SameBytes(*Image(), *edited, kAreaCurProgram.offset, kSizeProgram))
        << "the edit is no longer in the editor";
    EXPECT_TRUE(SimRecordIs(Sim::Area::CurProgram, 0, edited->curprogram, kSizeProgram))
        << "the instrument's current program is not the editor's";
}

INSTANTIATE_TEST_SUITE_P(Models, SynthAuditionMainThreadThreaded,
                         ::testing::Combine(::testing::Values(kPmidTolva, kPmidNerimo),
                                            ::testing::ValuesIn(kAuditionRows)),
                         ModelRowName());

class SynthHeldFenceThreaded : public StreamSynthFixture,
                               public ::testing::WithParamInterface<unsigned char> {
protected:
    int Received(int code) {
        return sim->With([code](Sim::SimCore& c) { return static_cast<int>(c.ReceivedOf(code)); });
    }
};

// A change whose acknowledgement never comes, and a change of another record queued behind it, while
// the instrument answers neither the inquiry nor the poll that would clear the wire: the second is
// confirmed by nothing (held, or sent unconfirmed to an instrument the link now knows silent). It
// stays owed and is not read back as if the instrument had refused it; once the instrument answers
// again, it holds both edits.
TEST_P(SynthHeldFenceThreaded, AChangeBehindAnUnclearedWireStaysOwedAndIsNotReadBack) {
    HfcSetMessageBoxHook([](const HfcMessageBoxRequest&) { return static_cast<int>(HFC_MB_RESULT_CANCEL); });
    Make(GetParam(), true, true);
    ASSERT_TRUE(WaitIdle());
    sim->With([](Sim::SimCore& c) {
        c.SetParamLocator(Sim::MakeTableLocator(c.GetModel(), &c.Image()));
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Rx::ParamChange));
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kInquiryCode).Times(0));
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Rx::ModeAndStateReq).Times(0));
    });
    // Both edits are queued before the first goes.
    ChangeJobsGate gate(*impl);
    EditProgram(*synth, EditPid());
    ASSERT_TRUE(PumpUntil([&] { return gate.held.load(); }));
    ASSERT_TRUE(EditDrumKit(0));
    const auto edited = Image();
    gate.hold = false;
    ASSERT_TRUE(PumpUntil([&] { return impl->IsIdle(); }, 20000));
    impl->SetJobStartHookForTest(nullptr);
    EXPECT_TRUE(HasRecord(impl->OwedRecords(), {RecArea::DrumKit, 0}))
        << "the change behind the uncleared wire is not owed";

    const int kitRequests = Received(Sim::Rx::DrumKitReq);
    ASSERT_TRUE(AnswersAgainAndTakesWhatIsOwed()) << impl->OwedCount() << " record(s) still owed";
    EXPECT_EQ(Received(Sim::Rx::DrumKitReq), kitRequests)
        << "the change not sent was read back as if refused";
    EXPECT_TRUE(SameBytes(*Image(), *edited, kAreaDrumKits.offset, kSizeDrumKit))
        << "the kit's edit is no longer in the editor";
    EXPECT_TRUE(SimRecordIs(Sim::Area::DrumKit, 0, edited->Bytes() + kAreaDrumKits.offset, kSizeDrumKit))
        << "the instrument's kit is not the editor's";
    EXPECT_TRUE(SimRecordIs(Sim::Area::CurProgram, 0, edited->Bytes() + kAreaCurProgram.offset, kSizeProgram))
        << "the instrument's current program is not the editor's";
}

INSTANTIATE_TEST_SUITE_P(Models, SynthHeldFenceThreaded, ::testing::Values(kPmidTolva, kPmidNerimo));

// A large dump the instrument sends unasked (the musician sends program bank B from its panel) at a
// slow wire's pace: the session that shows its progress and waits for its end runs off the main
// thread, whose own loop goes on serving (it sees the window while the dump arrives) and enters no
// nested loop. The bank is taken whole when it completes; cut off on the wire (its rest waited out),
// cancelled in its window, or under a Quit, it changes nothing and nothing hangs.
enum class UnaskedEnd { Whole, CutOnTheWire, Cancelled, Quit };

struct UnaskedRow {
    UnaskedEnd end;
    const char* name;
};

const UnaskedRow kUnaskedRows[] = {
    {UnaskedEnd::Whole, "Whole"},
    {UnaskedEnd::CutOnTheWire, "CutOnTheWire"},
    {UnaskedEnd::Cancelled, "CancelledInItsWindow"},
    {UnaskedEnd::Quit, "QuitWhileItArrives"},
};

// The instrument's output while it sends the bank: about three seconds for its 65 kB.
constexpr unsigned kUnaskedBytesPerSecond = 20000;

// The deepest loop the main thread ran its timers in while it lives (1: the test's own pump).
struct LoopDepthWatch {
    explicit LoopDepthWatch(RunLoop& l) : loop(l) {
        id = loop.AddTimer(
            this, 10, [this](RunLoop::TimerMessage) { deepest = std::max(deepest, loop.NestingDepth()); });
    }
    ~LoopDepthWatch() { loop.RemoveTimer(id); }
    LoopDepthWatch(const LoopDepthWatch&) = delete;
    LoopDepthWatch& operator=(const LoopDepthWatch&) = delete;
    RunLoop& loop;
    RunLoop::TimerId id = 0;
    int deepest = 0;
};

class SynthUnaskedDumpThreaded : public ModelRowFixture<UnaskedRow> {
protected:
    static constexpr int kBank = 1;
    UnaskedEnd End() const { return Row().end; }
    bool EditorBankIs(const std::vector<uint8_t>& bank) {
        auto im = Image();
        return std::memcmp(im->Bytes() + kAreaPrograms.At(kBank, 0), bank.data(), bank.size()) == 0;
    }
    bool ReceivingShown() const {
        const std::vector<std::string> texts = headless.Texts();
        return std::any_of(texts.begin(), texts.end(),
                           [](const std::string& t) { return t.rfind("Receiving...\n", 0) == 0; });
    }
    bool SendBank() {
        return sim->With([](Sim::SimCore& c) {
            return c.PanelSendDump({Sim::DumpKind::Program, kBank, -1});
        });
    }
};

TEST_P(SynthUnaskedDumpThreaded, ABankSentFromThePanelHoldsNoMainThreadWait) {
    HfcSetMessageBoxHook([](const HfcMessageBoxRequest&) { return static_cast<int>(HFC_MB_RESULT_CANCEL); });
    Make(Model(), true, true);
    ASSERT_TRUE(WaitIdle());
    Settle();
    // The musician's own bank B, edited on the panel.
    std::vector<uint8_t> panel(kAreaPrograms.BankSize());
    for (size_t i = 0; i < panel.size(); ++i) panel[i] = static_cast<uint8_t>((i * 5 + 11) & 0x7F);
    sim->With([&](Sim::SimCore& c) {
        for (unsigned n = 0; n < kSoundsPerBank; ++n)
            std::memcpy(c.Image().Record(Sim::Area::Program, kBank * 128 + static_cast<int>(n)),
                        panel.data() + n * kSizeProgram, kSizeProgram);
    });
    const auto before = Image();
    const size_t owedBefore = impl->OwedCount();
    ASSERT_FALSE(EditorBankIs(panel));
    sim->SetPacing(Sim::Pacing::Rate(kUnaskedBytesPerSecond, 256));

    LoopDepthWatch depth(loop);
    Sim::WaitedOutCounter waits(kLongWaitMs);
    const int windows = headless.WindowsOpened();
    ASSERT_TRUE(SendBank());
    // The main thread's own loop sees the dump arrive in its window, a quarter of it in.
    ASSERT_TRUE(PumpUntil([&] { return headless.IsShown() && headless.Percent() >= 25; }, 10000))
        << "the main thread's loop did not run while the dump arrived";
    EXPECT_TRUE(ReceivingShown()) << "the dump's arrival is not shown: "
                                  << ::testing::PrintToString(headless.Texts());
    EXPECT_FALSE(EditorBankIs(panel));

    switch (End()) {
        case UnaskedEnd::Whole:
            EXPECT_TRUE(PumpUntil([&] { return EditorBankIs(panel) && !headless.IsShown(); }, 20000))
                << "the bank was not taken whole";
            // One wait for one dump: none begins again over the dump that has just ended.
            Pump(200);
            EXPECT_EQ(headless.WindowsOpened(), windows + 1) << "the dump was waited for more than once";
            break;
        case UnaskedEnd::CutOnTheWire: {
            // Switched off and on as it was: the rest of the dump never comes, and its wait runs out.
            const Sim::SimState st = sim->With([](Sim::SimCore& c) { return c.State(); });
            ASSERT_TRUE(sim->SwitchOffAndOn(
                {st.mode, st.progBank, st.progNumber, st.combiBank, st.combiNumber, st.multiNumber}));
            ASSERT_TRUE(PumpUntil([&] { return !headless.IsShown(); }, 30000))
                << "the cut dump's wait never ended";
            EXPECT_TRUE(SameBytes(*Image(), *before, kAreaPrograms.At(kBank, 0), kAreaPrograms.BankSize()))
                << "the cut dump changed the bank";
            EXPECT_EQ(impl->OwedCount(), owedBefore);
            // Sent again whole, it is taken, its arrival shown again.
            ASSERT_TRUE(SendBank());
            EXPECT_TRUE(PumpUntil([&] { return EditorBankIs(panel) && !headless.IsShown(); }, 20000))
                << "the bank sent again was not taken";
            Pump(200);
            EXPECT_EQ(headless.WindowsOpened(), windows + 2);
            break;
        }
        case UnaskedEnd::Cancelled:
            ASSERT_TRUE(headless.PressCancel());
            ASSERT_TRUE(PumpUntil([&] { return !headless.IsShown(); }));
            // The rest goes out on the wire and is dropped.
            ASSERT_TRUE(sim->WaitIdle(20000));
            Pump(200);
            EXPECT_TRUE(SameBytes(*Image(), *before, kAreaPrograms.At(kBank, 0), kAreaPrograms.BankSize()))
                << "the cancelled dump changed the bank";
            EXPECT_EQ(impl->OwedCount(), owedBefore);
            break;
        case UnaskedEnd::Quit:
            // The editor goes (its window closed, the program quits) while the dump arrives.
            Drop();
            Pump(100);
            EXPECT_FALSE(headless.IsShown()) << "the dump's window outlived the editor";
            break;
    }
    waits.Stop();
    EXPECT_EQ(waits.Count(), 0) << "the main thread waited for the instrument";
    EXPECT_EQ(depth.deepest, 1) << "the main thread waited in a nested loop";
}

INSTANTIATE_TEST_SUITE_P(Models, SynthUnaskedDumpThreaded,
                         ::testing::Combine(::testing::Values(kPmidTolva, kPmidNerimo),
                                            ::testing::ValuesIn(kUnaskedRows)),
                         ModelRowName());

// The user's File > Save in program play reads the instrument's current program first (a switch to
// program edit and back, then its request), on the jobs' thread, behind the edits queued before it.
// The instrument answers the switch or the request late or never, or the window closes while the save
// waits: the main thread waits out none of it, the file is written all the same (the program as the
// editor shows it, or the instrument's once it came), and the mode the read moved the instrument off
// goes back. Answered in time, the file holds the instrument's current program, with the edit queued
// before the save in it.
enum class SaveAnswer { InTime, SwitchLate, SwitchNever, RequestLate, RequestNever };

struct SaveRow {
    SaveAnswer answer;
    bool editQueued;    // an edit of the program waits for the jobs' thread when the save is asked
    bool windowCloses;  // the window closes while the save waits (ReleaseCommandWait)
    const char* name;
};

const SaveRow kSaveRows[] = {
    {SaveAnswer::InTime, false, false, "InTime"},
    {SaveAnswer::InTime, true, false, "InTimeBehindAnEdit"},
    {SaveAnswer::SwitchLate, false, false, "SwitchLate"},
    {SaveAnswer::SwitchNever, false, false, "SwitchNever"},
    {SaveAnswer::RequestLate, true, false, "RequestLateBehindAnEdit"},
    {SaveAnswer::RequestNever, false, false, "RequestNever"},
    {SaveAnswer::SwitchNever, false, true, "SwitchNeverWindowCloses"},
};

class SynthSaveFileThreaded : public ModelRowFixture<SaveRow> {
protected:
    // The current program a file holds, read into a copy of base.
    std::unique_ptr<CHUNK_REMOTESYNTH> ProgramOf(const std::string& path, const CHUNK_REMOTESYNTH& base) {
        std::ifstream file(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return Reloaded(bytes, base);
    }
};

TEST_P(SynthSaveFileThreaded, ASaveInProgramPlayHoldsNoMainThreadWaitAndWritesTheFile) {
    HfcSetMessageBoxHook([](const HfcMessageBoxRequest&) { return static_cast<int>(HFC_MB_RESULT_CANCEL); });
    Make(Model(), true, true);
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(synth->PutMode(kModeProgPlay), kModeProgPlay);
    ASSERT_TRUE(WaitIdle());
    Settle();
    sim->With([&](Sim::SimCore& c) {
        c.SetParamLocator(Sim::MakeTableLocator(c.GetModel(), &c.Image()));
        // Changed on the instrument and not sent: only a read brings it.
        c.Image().Record(Sim::Area::CurProgram, 0)[0] ^= 0x01;
        const SaveAnswer a = Row().answer;
        if (a == SaveAnswer::InTime) return;
        const bool late = a == SaveAnswer::SwitchLate || a == SaveAnswer::RequestLate;
        const int code = a == SaveAnswer::SwitchLate || a == SaveAnswer::SwitchNever ? Sim::Rx::ModeChange
                                                                                     : Sim::Rx::CurProgReq;
        Sim::Fault fault = Sim::Fault::Make(late ? Sim::FaultAction::Delay : Sim::FaultAction::NoReply, code);
        fault.delayMs = kLateAcknowledgementMs;
        if (!late) fault.Times(0);
        c.AddFault(fault);
    });
    std::unique_ptr<ChangeJobsGate> gate;
    if (Row().editQueued) {
        gate = std::make_unique<ChangeJobsGate>(*impl);
        EditProgram(*synth, EditPid());
        ASSERT_TRUE(PumpUntil([&] { return gate->held.load(); }));
    }
    const auto shown = Image();
    // What the main thread's loop runs first once the save waits in it: the edit's job goes on, and the
    // window closes.
    RunLoop::Current()->Post(this, [&] {
        if (gate) gate->hold = false;
        if (Row().windowCloses) impl->ReleaseCommandWait();
    });
    const std::string path = config.Path() + "/saved.X1prog";
    Sim::WaitedOutCounter waits(kLongWaitMs);
    ASSERT_TRUE(synth->SaveFile(path.c_str(), FTYPE_PROG, 0));
    // The switch's wait is not over yet: the save did not wait for it once the window closed.
    if (Row().windowCloses) {
        EXPECT_FALSE(impl->IsIdle()) << "the save waited for the read after the window closed";
    }
    const auto file = ProgramOf(path, *shown);
    ASSERT_TRUE(file) << "the file does not load";
    if (Row().answer == SaveAnswer::SwitchNever && !Row().windowCloses) {
        EXPECT_TRUE(HasRecord(impl->OwedRecords(), {RecArea::Mode, 0}))
            << "the switch not answered left the mode not owed";
    }
    ASSERT_TRUE(PumpUntil([&] { return impl->IsIdle() && sim->WaitIdle(100); }, 20000));
    waits.Stop();
    impl->SetJobStartHookForTest(nullptr);
    EXPECT_EQ(waits.Count(), 0) << "the main thread waited for the instrument";
    sim->WaitIdle();
    const auto instruments = std::make_unique<CHUNK_REMOTESYNTH>(*shown);
    sim->With([&](Sim::SimCore& c) {
        std::memcpy(instruments->Bytes() + kAreaCurProgram.offset, c.Image().Record(Sim::Area::CurProgram, 0),
                    kSizeProgram);
    });
    const bool isInstruments = SameBytes(*file, *instruments, kAreaCurProgram.offset, kSizeProgram);
    if (Row().answer == SaveAnswer::InTime)
        EXPECT_TRUE(isInstruments) << "the file does not hold the instrument's current program";
    else
        EXPECT_TRUE(isInstruments || SameBytes(*file, *shown, kAreaCurProgram.offset, kSizeProgram))
            << "the file holds neither the program shown nor the instrument's";
    // The edit reached the instrument before its program was read back (the byte changed on the
    // instrument aside).
    if (Row().editQueued) {
        EXPECT_TRUE(SameBytes(*file, *shown, kAreaCurProgram.offset + 1, kSizeProgram - 1))
            << "the edit queued before the save is not in the file";
    }

    // Answering again, the instrument is back in program play and nothing is owed.
    ASSERT_TRUE(AnswersAgainAndTakesWhatIsOwed()) << impl->OwedCount() << " record(s) still owed";
    EXPECT_EQ(synth->GetMode(), kModeProgPlay);
    EXPECT_EQ(sim->With([](Sim::SimCore& c) { return c.State().mode; }), kModeProgPlay)
        << "the instrument is not back in program play";
    if (Row().editQueued) {
        EXPECT_TRUE(SameBytes(*Image(), *shown, kAreaCurProgram.offset + 1, kSizeProgram - 1))
            << "the edit is no longer in the editor";
    }
}

INSTANTIATE_TEST_SUITE_P(Models, SynthSaveFileThreaded,
                         ::testing::Combine(::testing::Values(kPmidTolva, kPmidNerimo),
                                            ::testing::ValuesIn(kSaveRows)),
                         ModelRowName());

}  // namespace
