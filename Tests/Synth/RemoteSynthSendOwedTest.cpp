// The send of what the instrument owes, record by record: a refused record is told to the user once
// and keeps none of the records after it from the instrument; it waits, owed, for a load or a
// connection rather than be refused at every answer; a send that failed without a refusal is tried
// again while the instrument answers, in smaller parts, a few times, then told once; what the user
// cancelled waits; an editor opened is no connection; an edit of a record held back sends it whole;
// Write and the sends of the Utility menu go the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Synth/StreamFixture.h"

namespace {

using namespace QorX0;
using namespace SynthTest;

class SynthSendOwedThreaded : public StreamSynthFixture, public ::testing::WithParamInterface<unsigned char> {
protected:
    void SetUp() override {
        StreamSynthFixture::SetUp();
        // What the user is told is written down; the boxes are answered OK.
        HfcSetMessageBoxHook([this](const HfcMessageBoxRequest& r) {
            EXPECT_TRUE(loop.IsLoopThread()) << "told off the main thread: " << r.text;
            told.push_back(r.text);
            return static_cast<int>(HFC_MB_RESULT_DEFAULT);
        });
    }
    // Complete messages of a function code the instrument has received since its logs were cleared.
    int Received(uint8_t code) {
        sim->WaitIdle();
        return sim->With([&](Sim::SimCore& c) {
            int n = 0;
            for (const Sim::TimedBytes& m : c.ReceivedMessages())
                n += m.bytes.size() > 5 && m.bytes[0] == 0xF0 && m.bytes[1] == 0x42 && m.bytes[4] == code;
            return n;
        });
    }
    void Protect(bool on) {
        sim->With([on](Sim::SimCore& c) { c.State().protect = on; });
    }
    RecordSet BankRecords(unsigned bank) const {
        RecordSet set;
        for (unsigned n = 0; n < kSoundsPerBank; ++n)
            AddRecord(&set, {RecArea::Program, bank * kSoundsPerBank + n});
        return set;
    }

    // The poll answered at once with every pause before a retry over: a retry that is due runs, as
    // at the poll's next answer, without waiting for the poll's period.
    bool PollAfterPauses() {
        impl->AdvanceRetryClockForTest(10 * 60 * 1000);
        impl->PollNowForTest();
        return PumpUntil([&] { return !impl->PollWaiting(); }) && WaitIdle();
    }
    // An interface that loses the answers to long messages: every dump goes unanswered, the polls and
    // the parameter changes are answered.
    void LoseLongAnswers() {
        sim->With([](Sim::SimCore& c) {
            c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).AtLeast(400).Times(0));
        });
    }

    int Told(const char* part) {
        int n = 0;
        for (const std::string& t : told) n += t.find(part) != std::string::npos;
        return n;
    }

    std::vector<std::string> told;
};

// Memory protect on: a program bank is refused, a host's preset after it still reaches the
// instrument, whether both come while it is connected or both wait for the connection. The user is
// told once per send, naming the bank and why; the bank stays owed and is not sent again while the
// instrument only answers polls, but goes with the next load once protect is off.
TEST_P(SynthSendOwedThreaded, ARefusedBankKeepsNoLaterRecordFromTheInstrument) {
    const unsigned char pmid = GetParam();
    for (const bool connected : {true, false}) {
        SCOPED_TRACE(connected ? "loaded while connected" : "loaded before the connection");
        told.clear();
        Make(pmid, connected);
        Protect(true);
        const auto bank = KnownImage(connected ? 301 : 302);
        const auto preset = KnownImage(connected ? 303 : 304);
        // Each load takes in the editor, whatever the instrument does with it afterwards.
        ASSERT_TRUE(Load(StreamOf(pmid, *bank, FTYPE_BANKPROG, 0), 0));
        if (connected) {
            ASSERT_TRUE(WaitIdle());
        }
        ASSERT_TRUE(Load(StreamOf(pmid, *preset, FTYPE_VSTPROG)));
        if (!connected) {
            ASSERT_TRUE(synth->Connect(false, false));
        }
        ASSERT_TRUE(WaitIdle());
        Settle();

        EXPECT_TRUE(
            SimRecordIs(Sim::Area::CurProgram, 0, preset->Bytes() + kAreaCurProgram.offset, kSizeProgram))
            << "the preset never reached the instrument";
        EXPECT_EQ(impl->OwedRecords(), BankRecords(0));
        EXPECT_TRUE(SameBytes(*Image(), *bank, kAreaPrograms.At(0, 0), kAreaPrograms.BankSize()));
        // Told what was refused, why, and that it stays; never of the preset the instrument took.
        ASSERT_FALSE(told.empty()) << "the refusal was told to nobody";
        for (const std::string& text : told) {
            EXPECT_EQ(text.find("current program"), std::string::npos) << text;
            EXPECT_NE(text.find("did not take Program Bank A"), std::string::npos) << text;
            EXPECT_NE(text.find("memory protect is on"), std::string::npos) << text;
            EXPECT_NE(text.find("stays in the editor and is sent again at the next connection or load"),
                      std::string::npos)
                << text;
        }

        // The polls go on: the refused bank is not sent again by itself.
        ClearSim();
        const size_t toldBefore = told.size();
        Pump(3 * static_cast<uint32_t>(CRemoteSynthImpl::kPollPeriodMs) + 500);
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(Received(Sim::Code::ProgDump), 0);
        EXPECT_EQ(told.size(), toldBefore);

        // Protect off: the next load brings it along, and nothing is owed.
        Protect(false);
        const auto kit = KnownImage(connected ? 305 : 306);
        ASSERT_TRUE(Load(StreamOf(pmid, *kit, FTYPE_DKIT, 4), 4));
        ASSERT_TRUE(WaitIdle());
        Settle();
        EXPECT_EQ(impl->OwedCount(), 0u);
        EXPECT_TRUE(SimRecordIs(Sim::Area::Program, 0, bank->Bytes() + kAreaPrograms.At(0, 0),
                                kAreaPrograms.BankSize()));
        EXPECT_TRUE(SimRecordIs(Sim::Area::DrumKit, 4, kit->Bytes() + kAreaDrumKits.At(4), kSizeDrumKit));
        EXPECT_EQ(told.size(), toldBefore);
        Drop();
    }
}

// A send that failed without a refusal, with the instrument answering its polls meanwhile, is tried
// again until it is taken, and the user is not told of each try: a drum kit whose first dump went
// unanswered; a bank file opened after the synchronisation failed and the user declined to try again.
TEST_P(SynthSendOwedThreaded, AFailedSendIsTriedAgainWhileTheInstrumentAnswers) {
    const unsigned char pmid = GetParam();
    for (const bool afterFailedSync : {false, true}) {
        SCOPED_TRACE(afterFailedSync ? "a bank file after a declined synchronisation"
                                     : "a kit unanswered once");
        told.clear();
        if (afterFailedSync) {
            Make(pmid, false);
            sim->With([](Sim::SimCore& c) {
                c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Rx::AllReq).Times(0));
            });
            // The question after the failed synchronisation is answered no.
            HfcSetMessageBoxHook([this](const HfcMessageBoxRequest& r) {
                told.push_back(r.text);
                return static_cast<int>(HFC_MB_RESULT_CANCEL);
            });
            synth->Connect(false, true);
            ASSERT_TRUE(WaitIdle());
            ASSERT_FALSE(impl->IsSynced());
            ASSERT_EQ(told.size(), 1u);
            EXPECT_NE(told[0].find("failed to synchronize"), std::string::npos) << told[0];
            sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
            // The file's send is unanswered once, too.
            sim->With([](Sim::SimCore& c) {
                c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Code::ProgDump).Times(1));
            });
        } else {
            Make(pmid);
            sim->With([](Sim::SimCore& c) {
                c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Code::DrumKitDump).Times(1));
            });
        }
        const auto file = KnownImage(afterFailedSync ? 311 : 312);
        if (afterFailedSync) {
            ASSERT_TRUE(Load(StreamOf(pmid, *file, FTYPE_BANKPROG, 1), 1));
        } else {
            ASSERT_TRUE(Load(StreamOf(pmid, *file, FTYPE_DKIT, 3), 3));
        }
        // Taken in the end, with no word to the user (the pauses before the tries made short).
        ASSERT_TRUE(RetryUntil([&] { return impl->OwedCount() == 0 && impl->IsIdle(); }, 60000))
            << impl->OwedCount() << " record(s) still owed";
        Settle();
        if (afterFailedSync)
            EXPECT_TRUE(SimRecordIs(Sim::Area::Program, 128, file->Bytes() + kAreaPrograms.At(1, 0),
                                    kAreaPrograms.BankSize()));
        else
            EXPECT_TRUE(
                SimRecordIs(Sim::Area::DrumKit, 3, file->Bytes() + kAreaDrumKits.At(3), kSizeDrumKit));
        EXPECT_EQ(told.size(), afterFailedSync ? 1u : 0u);
        Drop();
        HfcSetMessageBoxHook([this](const HfcMessageBoxRequest& r) {
            told.push_back(r.text);
            return static_cast<int>(HFC_MB_RESULT_DEFAULT);
        });
    }
}

// An interface that loses long messages: the all-data dump a loaded project brings is never
// acknowledged. It is tried again as its smaller parts, which get through; the all-data dump is not
// sent again, and nobody is told.
TEST_P(SynthSendOwedThreaded, AnUnacknowledgedAllDataDumpIsRetriedAsItsParts) {
    const unsigned char pmid = GetParam();
    Make(pmid);
    sim->With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Code::AllDump).Times(0));
    });
    const auto project = KnownImage(321);
    ClearSim();
    ASSERT_TRUE(Load(StreamOf(pmid, *project, FTYPE_ALL)));
    ASSERT_TRUE(RetryUntil([&] { return impl->OwedCount() == 0 && impl->IsIdle(); }))
        << impl->OwedCount() << " record(s) still owed";
    Settle();
    EXPECT_EQ(Received(Sim::Code::AllDump), 1) << "the all-data dump went again";
    EXPECT_TRUE(SimRecordIs(Sim::Area::Program, 3, project->Bytes() + kAreaPrograms.At(0, 3), kSizeProgram));
    EXPECT_TRUE(SimRecordIs(Sim::Area::DrumKit, 39, project->Bytes() + kAreaDrumKits.At(39), kSizeDrumKit));
    EXPECT_TRUE(SimRecordIs(Sim::Area::Multi, 127, project->Bytes() + kAreaMultis.At(127), kSizeMulti));
    EXPECT_TRUE(told.empty()) << told.front();
}

// A program the instrument never acknowledges keeps none of the records after it from the
// instrument; it is tried a few times, the user is told once, and it is not sent again by itself
// while it waits, owed, for the user's Connect.
TEST_P(SynthSendOwedThreaded, ADumpNeverAcknowledgedIsToldOnceAfterAFewTriesAndWaits) {
    const unsigned char pmid = GetParam();
    Make(pmid, false);
    const auto file = KnownImage(322);
    // Owed before the connection: a program written into slot C009 and, after it in the send, the
    // current multi.
    ASSERT_TRUE(Load(StreamOf(pmid, *file, FTYPE_VSTPROG)));
    EXPECT_FALSE(synth->ExecCommand(5, kModeProgEdit, 2, 9, 0));
    ASSERT_TRUE(Load(StreamOf(pmid, *file, FTYPE_VSTMULTI)));
    RecordSet program;
    AddRecord(&program, {RecArea::Program, 2 * kSoundsPerBank + 9});
    ASSERT_EQ(impl->OwedRecords() & program, program);
    sim->With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Code::ProgDump).Times(0));
    });
    ASSERT_TRUE(synth->Connect(false, false));
    Settle();
    EXPECT_TRUE(SimRecordIs(Sim::Area::CurMulti, 0, file->curmulti, kSizeMulti))
        << "the multi after the failing part never went";
    ASSERT_TRUE(RetryUntil([&] { return Told("did not answer") > 0 && impl->IsIdle(); }))
        << impl->TriesOf({RecArea::Program, 2 * kSoundsPerBank + 9}) << " tries";
    EXPECT_EQ(Told("did not answer"), 1);
    EXPECT_NE(told.back().find("Program C009"), std::string::npos) << told.back();
    EXPECT_EQ(impl->OwedRecords() & program, program);
    EXPECT_EQ(impl->HoldOf({RecArea::Program, 2 * kSoundsPerBank + 9}), CSendLedger::Hold::GaveUp);
    EXPECT_EQ(Received(Sim::Code::ProgDump), CSendLedger::kTries);

    // Not again by itself, the polls going on and the pauses long over.
    ClearSim();
    Pump(2 * static_cast<uint32_t>(CRemoteSynthImpl::kPollPeriodMs) + 500);
    impl->AdvanceRetryClockForTest(3600 * 1000);
    Pump(static_cast<uint32_t>(CRemoteSynthImpl::kPollPeriodMs) + 500);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Received(Sim::Code::ProgDump), 0);
    EXPECT_EQ(Told("did not answer"), 1);

    // The user's Connect sends it again, and now it gets through.
    sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
    ASSERT_TRUE(synth->Connect(false, false));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(impl->OwedCount(), 0u);
    EXPECT_TRUE(SimRecordIs(Sim::Area::Program, 2 * 128 + 9, file->curprogram, kSizeProgram));
}

// A whole bank the instrument never acknowledges (an interface that loses its answers) goes in
// smaller parts with each try, and the parts fail on their own. Once one part has had its last try the
// user is told once, of all of it, and nothing more goes by itself: no part gives up later with a box
// of its own.
TEST_P(SynthSendOwedThreaded, ABankNeverAcknowledgedIsToldOnceForAllItsParts) {
    const unsigned char pmid = GetParam();
    Make(pmid, false);
    const auto bank = KnownImage(341);
    ASSERT_TRUE(Load(StreamOf(pmid, *bank, FTYPE_BANKPROG, 0), 0));
    ASSERT_EQ(impl->OwedRecords() & BankRecords(0), BankRecords(0));
    sim->With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Code::ProgDump).Times(0));
    });
    ASSERT_TRUE(synth->Connect(false, false));
    ASSERT_TRUE(RetryUntil([&] { return Told("did not answer") > 0 && impl->IsIdle(); }, 120000));
    EXPECT_EQ(Told("did not answer"), 1);
    EXPECT_NE(told.back().find("more"), std::string::npos) << told.back();
    for (unsigned n : {0u, 64u, 127u}) {
        SCOPED_TRACE("program " + std::to_string(n));
        EXPECT_EQ(impl->HoldOf({RecArea::Program, n}), CSendLedger::Hold::GaveUp);
    }
    EXPECT_EQ(impl->OwedRecords() & BankRecords(0), BankRecords(0));

    // Not again by itself, and no further box, the polls going on and every pause long over.
    ClearSim();
    for (int i = 0; i < 3; ++i) {
        impl->AdvanceRetryClockForTest(3600 * 1000);
        Pump(static_cast<uint32_t>(CRemoteSynthImpl::kPollPeriodMs) + 500);
    }
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Received(Sim::Code::ProgDump), 0);
    EXPECT_EQ(Told("did not answer"), 1);

    // The user's Connect sends it again, and now it gets through.
    sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
    ASSERT_TRUE(synth->Connect(false, false));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(impl->OwedRecords() & BankRecords(0), RecordSet());
}

// An interface that loses the answers to long messages: a drum kit the user loaded gives up after its
// tries and is told once. The user then moves a slider of that kit for a minute: each move reaches the
// instrument as a change, no whole kit is tried again and no further box comes. Once something else
// gets through, or a load sends it anew, its failure is told again.
TEST_P(SynthSendOwedThreaded, AGiveUpIsToldOnceWhateverEditsFollow) {
    const unsigned char pmid = GetParam();
    for (const bool connected : {true, false}) {
        SCOPED_TRACE(connected ? "loaded while connected" : "loaded before the connection");
        told.clear();
        Make(pmid, connected);
        if (connected) LoseLongAnswers();
        const auto file = KnownImage(connected ? 381 : 382);
        ASSERT_TRUE(Load(StreamOf(pmid, *file, FTYPE_DKIT, 3), 3));
        if (!connected) {
            LoseLongAnswers();
            ASSERT_TRUE(synth->Connect(false, false));
        }
        ASSERT_TRUE(WaitIdle());
        for (int i = 0; i < 2 * CSendLedger::kTries && Told("did not answer") == 0; ++i)
            ASSERT_TRUE(PollAfterPauses());
        ASSERT_EQ(Told("did not answer"), 1);
        EXPECT_NE(told.back().find("Drum Kit 03"), std::string::npos) << told.back();
        ASSERT_EQ(impl->HoldOf({RecArea::DrumKit, 3}), CSendLedger::Hold::GaveUp);

        ClearSim();
        constexpr int kEdits = 12;
        for (int edit = 0; edit < kEdits; ++edit) {
            ASSERT_TRUE(EditDrumKit(3));
            ASSERT_TRUE(PollAfterPauses());
        }
        EXPECT_EQ(Told("did not answer"), 1) << told.back();
        EXPECT_EQ(Received(Sim::Rx::DrumKitParamChange), kEdits) << "an edit did not reach the instrument";
        EXPECT_EQ(Received(Sim::Code::DrumKitDump), 0) << "the whole kit was tried again";
        EXPECT_TRUE(HasRecord(impl->OwedRecords(), {RecArea::DrumKit, 3}));

        // Something else gets through: a short pattern edited while the instrument missed a poll is
        // sent once it answers again, and acknowledged. The kit, edited meanwhile, goes whole again,
        // and after its tries that is told again, once.
        sim->With([](Sim::SimCore& c) {
            c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Rx::ModeAndStateReq).Times(1));
        });
        impl->PollNowForTest();
        ASSERT_TRUE(PumpUntil([&] { return !impl->PollWaiting(); }));
        ASSERT_TRUE(EditItem(synth->GetArpPatterns(), kArpPresetCount + 7));
        ASSERT_TRUE(HasRecord(impl->OwedRecords(), {RecArea::ArpPattern, 7}));
        for (int i = 0; i < 2 * CSendLedger::kTries && Told("did not answer") == 1; ++i)
            ASSERT_TRUE(PollAfterPauses());
        EXPECT_FALSE(HasRecord(impl->OwedRecords(), {RecArea::ArpPattern, 7}))
            << "the pattern never got through";
        EXPECT_EQ(Told("did not answer"), 2);
        EXPECT_EQ(Received(Sim::Code::DrumKitDump), CSendLedger::kTries);

        // The user's load sends it anew: its tries fail, and that is told again, once.
        ClearSim();
        ASSERT_TRUE(Load(StreamOf(pmid, *file, FTYPE_DKIT, 3), 3));
        ASSERT_TRUE(WaitIdle());
        for (int i = 0; i < 2 * CSendLedger::kTries && Told("did not answer") == 2; ++i)
            ASSERT_TRUE(PollAfterPauses());
        EXPECT_EQ(Told("did not answer"), 3);
        EXPECT_EQ(Received(Sim::Code::DrumKitDump), CSendLedger::kTries);
        Drop();
    }
}

// A current sound of another mode goes with a switch of the instrument's mode and one back. The
// switch's answer lost, the instrument may have switched all the same: whenever a job of the link
// starts, the instrument is in the editor's mode or the mode is owed, and once the instrument answers
// it is back in the editor's mode with the sound, nothing owed.
TEST_P(SynthSendOwedThreaded, AModeSwitchWhoseAnswerIsLostLeavesTheModeOwed) {
    const unsigned char pmid = GetParam();
    const struct {
        const char* name;
        FTYPE kind;
        uint8_t switchedTo;
    } cases[] = {{"a combination", FTYPE_VSTCOMBI, Sim::Mode::CombiPlay},
                 {"a multi", FTYPE_VSTMULTI, Sim::Mode::Multi}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make(pmid);
        ASSERT_EQ(synth->GetSoundMode(), kModeProgPlay);
        ASSERT_EQ(sim->With([](Sim::SimCore& core) { return core.State().mode; }), Sim::Mode::ProgPlay);
        sim->With([](Sim::SimCore& core) {
            core.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Rx::ModeChange).Times(1));
        });
        std::atomic<int> apart{0};
        impl->SetJobStartHookForTest([&](int) {
            const uint8_t mode = sim->With([](Sim::SimCore& core) { return core.State().mode; });
            if (mode != Sim::Mode::ProgPlay && !HasRecord(impl->OwedRecords(), {RecArea::Mode, 0})) ++apart;
        });
        ClearSim();
        const auto preset = KnownImage(c.kind == FTYPE_VSTCOMBI ? 391 : 392);
        ASSERT_TRUE(Load(StreamOf(pmid, *preset, c.kind)));
        ASSERT_TRUE(RetryUntil([&] { return impl->OwedCount() == 0 && impl->IsIdle(); }))
            << impl->OwedCount() << " record(s) still owed";
        Settle();
        impl->SetJobStartHookForTest(nullptr);
        EXPECT_EQ(apart.load(), 0) << "a job started with the instrument switched off the editor's mode, "
                                      "the mode not owed";
        EXPECT_EQ(sim->With([](Sim::SimCore& core) { return core.State().mode; }), Sim::Mode::ProgPlay)
            << "the instrument was left in the mode the send switched it to";
        EXPECT_EQ(synth->GetSoundMode(), kModeProgPlay);
        if (c.kind == FTYPE_VSTCOMBI)
            EXPECT_TRUE(SimRecordIs(Sim::Area::CurCombination, 0, preset->curcombi, kSizeCombi));
        else
            EXPECT_TRUE(SimRecordIs(Sim::Area::CurMulti, 0, preset->curmulti, kSizeMulti));
        const std::vector<int> codes = Codes();
        EXPECT_NE(std::find(codes.begin(), codes.end(), 0x4E00 | c.switchedTo), codes.end());
        EXPECT_TRUE(told.empty()) << told.front();
        Drop();
    }
}

// An editor opened while the link is up is no connection: what the instrument refused is not sent
// again. A load brings it along.
TEST_P(SynthSendOwedThreaded, AnEditorOpenedSendsNothingRefused) {
    const unsigned char pmid = GetParam();
    Make(pmid, true, true);
    Protect(true);
    const auto bank = KnownImage(331);
    ASSERT_TRUE(Load(StreamOf(pmid, *bank, FTYPE_BANKPROG, 0), 0));
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(impl->OwedRecords(), BankRecords(0));
    ASSERT_EQ(Told("did not take Program Bank A"), 1);
    ClearSim();
    // What the plug-in does when its editor opens.
    synth->StartConnect(false, true);
    ASSERT_TRUE(WaitIdle());
    Settle();
    EXPECT_EQ(Received(Sim::Code::ProgDump), 0);
    EXPECT_EQ(Told("did not take"), 1);
    EXPECT_EQ(impl->OwedRecords(), BankRecords(0));
}

// A drum kit refused, then edited by the user with the instrument answering: the edit marks it and
// the whole kit goes.
TEST_P(SynthSendOwedThreaded, AnEditOfARefusedRecordSendsItWhole) {
    const unsigned char pmid = GetParam();
    Make(pmid, true, true);
    Protect(true);
    const auto file = KnownImage(341);
    ASSERT_TRUE(Load(StreamOf(pmid, *file, FTYPE_DKIT, 6), 6));
    ASSERT_TRUE(WaitIdle());
    RecordSet kit;
    AddRecord(&kit, {RecArea::DrumKit, 6});
    ASSERT_EQ(impl->OwedRecords(), kit);
    ASSERT_EQ(impl->HoldOf({RecArea::DrumKit, 6}), CSendLedger::Hold::Refused);
    Protect(false);
    ClearSim();

    ASSERT_TRUE(EditDrumKit(6));
    ASSERT_TRUE(PumpUntil([&] { return impl->OwedCount() == 0 && impl->IsIdle(); }, 20000))
        << impl->OwedCount() << " record(s) still owed";
    Settle();
    EXPECT_GE(Received(Sim::Code::DrumKitDump), 1);
    EXPECT_TRUE(SimRecordIs(Sim::Area::DrumKit, 6, Image()->drumkit[6], kSizeDrumKit));
}

// The user's Cancel of the owed send: what it left unsent stays owed and is not sent by the sends
// that start by themselves; the user's Connect sends it.
TEST_P(SynthSendOwedThreaded, WhatTheUserCancelledWaitsForConnect) {
    const unsigned char pmid = GetParam();
    Make(pmid, false);
    const auto bank = KnownImage(351);
    ASSERT_TRUE(Load(StreamOf(pmid, *bank, FTYPE_BANKPROG, 1), 1));
    // The bank's acknowledgement comes late; the user cancels while it is awaited.
    sim->With([](Sim::SimCore& c) {
        Sim::Fault f = Sim::Fault::Make(Sim::FaultAction::Delay, Sim::Code::ProgDump);
        f.delayMs = 4000;
        c.AddFault(f);
    });
    std::atomic<bool> cancelled{false};
    std::thread user([&] {
        const uint32_t start = QorX0::GetSysTick();
        while (QorX0::GetSysTick() - start < 20000 && sim->With([](Sim::SimCore& c) {
            for (const Sim::TimedBytes& m : c.ReceivedMessages())
                if (m.bytes.size() > 5 && m.bytes[4] == Sim::Code::ProgDump) return false;
            return true;
        }))
            SleepCurrentThread(5);
        synth->CancelTransfer();
        cancelled.store(true);
    });
    synth->StartConnect(false, false);
    ASSERT_TRUE(PumpUntil([&] { return cancelled.load(); }, 30000));
    user.join();
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(impl->OwedRecords() & BankRecords(1), BankRecords(1));
    EXPECT_EQ(impl->HoldOf({RecArea::Program, 128}), CSendLedger::Hold::Cancelled);

    // The polls go on; nothing starts by itself.
    ClearSim();
    Pump(2 * static_cast<uint32_t>(CRemoteSynthImpl::kPollPeriodMs) + 500);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Received(Sim::Code::ProgDump), 0);
    EXPECT_EQ(impl->OwedRecords() & BankRecords(1), BankRecords(1));

    ASSERT_TRUE(synth->Connect(false, false));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(impl->OwedCount(), 0u);
    EXPECT_TRUE(SimRecordIs(Sim::Area::Program, 128, bank->Bytes() + kAreaPrograms.At(1, 0),
                            kAreaPrograms.BankSize()));
}

// Write with no instrument, and refused: the slot takes the edit buffer and is owed; the refusal is
// told; the next connection sends it rather than take the instrument's slot back.
TEST_P(SynthSendOwedThreaded, AWriteThatDoesNotReachTheInstrumentStaysOwed) {
    const unsigned char pmid = GetParam();
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "no instrument");
        told.clear();
        Make(pmid, refused, refused);
        if (refused) Protect(true);
        const auto preset = KnownImage(refused ? 361 : 362);
        ASSERT_TRUE(Load(StreamOf(pmid, *preset, FTYPE_VSTPROG)));
        ASSERT_TRUE(WaitIdle());
        RecordSet slot;
        AddRecord(&slot, {RecArea::Program, 1 * kSoundsPerBank + 17});
        EXPECT_FALSE(synth->ExecCommand(5, kModeProgEdit, 1, 17, 0));
        ASSERT_TRUE(WaitIdle());
        auto im = Image();
        EXPECT_EQ(std::memcmp(im->program[1][17], im->curprogram, kSizeProgram), 0);
        EXPECT_EQ(impl->OwedRecords() & slot, slot);
        EXPECT_EQ(Told("Program B017"), refused ? 1 : 0);
        if (refused) Protect(false);
        ASSERT_TRUE(synth->Connect(false, true));
        ASSERT_TRUE(WaitIdle());
        Settle();
        EXPECT_TRUE((impl->OwedRecords() & slot).none());
        EXPECT_TRUE(SimRecordIs(Sim::Area::Program, 128 + 17, im->program[1][17], kSizeProgram));
        EXPECT_EQ(std::memcmp(Image()->program[1][17], im->curprogram, kSizeProgram), 0);
        Drop();
    }
}

// Write sends the edit buffer, then the write request, which stores whatever the buffer holds: a
// buffer the instrument refused (or never acknowledged) is followed by no write request; the slot goes
// as a send of its own, so the instrument's slot holds what the editor wrote, not its old buffer.
TEST_P(SynthSendOwedThreaded, AWriteSendsItsRequestOnlyOnceTheBufferIsTaken) {
    const unsigned char pmid = GetParam();
    for (const Sim::FaultAction action : {Sim::FaultAction::ErrorReply, Sim::FaultAction::NoReply}) {
        SCOPED_TRACE(action == Sim::FaultAction::ErrorReply ? "buffer refused" : "buffer not acknowledged");
        told.clear();
        Make(pmid, true, true);
        ASSERT_TRUE(WaitIdle());
        synth->PutMode(kModeProgEdit);
        Settle();
        synth->GetEditBuffer(kModeProgPlay)->PutParamS(0xFF00, "Buffer Written");
        ASSERT_TRUE(WaitIdle());
        Settle();
        sim->With([action](Sim::SimCore& c) {
            c.ClearLogs();
            c.AddFault(Sim::Fault::Make(action, Sim::Code::CurProgDump));
        });
        synth->ExecCommand(5, kModeProgEdit, 2, 33, 0);
        ASSERT_TRUE(WaitIdle());
        Settle();
        EXPECT_FALSE(sim->With([](Sim::SimCore& c) {
            for (const Sim::TimedBytes& m : c.ReceivedMessages())
                if (m.bytes.size() > 4 && m.bytes[0] == 0xF0 && m.bytes[4] == Sim::Rx::WriteProg) return true;
            return false;
        })) << "a write request followed a buffer the instrument did not take";
        auto im = Image();
        EXPECT_EQ(std::memcmp(im->program[2][33], im->curprogram, kSizeProgram), 0);
        // The slot's own send: at once after a refusal, after its pause when it went unanswered.
        EXPECT_TRUE(PumpUntil(
            [&] { return SimRecordIs(Sim::Area::Program, 2 * 128 + 33, im->program[2][33], kSizeProgram); },
            30000));
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(impl->OwedCount(), 0u);
        Drop();
    }
}

// A command whose caller shows its own error box: what the link would tell of a refusal comes in the
// command's outcome, and the link shows no box of its own; the same command run plainly is told by
// the link.
TEST_P(SynthSendOwedThreaded, ARefusalOfABoxedCommandIsToldInItsOutcomeOnly) {
    const unsigned char pmid = GetParam();
    for (const bool boxed : {true, false}) {
        SCOPED_TRACE(boxed ? "boxed" : "plain");
        told.clear();
        Make(pmid, true, true);
        ASSERT_TRUE(WaitIdle());
        Protect(true);
        const bool done = boxed ? synth->ExecBoxedCommand(3, kModeProgPlay, 1, 5, 2)
                                : synth->ExecCommand(3, kModeProgPlay, 1, 5, 2);
        EXPECT_FALSE(done);
        ASSERT_TRUE(WaitIdle());
        Pump(100);
        const CommandOutcome outcome = synth->LastCommandOutcome();
        EXPECT_EQ(outcome.fault, CommandFault::Refused);
        if (boxed) {
            EXPECT_TRUE(told.empty()) << ::testing::PrintToString(told);
            EXPECT_NE(outcome.told.find("did not take Program B005: memory protect is on"), std::string::npos)
                << outcome.told;
        } else {
            EXPECT_EQ(Told("did not take Program B005: memory protect is on"), 1);
            EXPECT_TRUE(outcome.told.empty()) << outcome.told;
        }
        Drop();
    }
}

// A Rename made with no instrument (a drum kit, an arpeggio pattern, an external-control set), as
// the rename window makes it: the name is owed, and the connection's read does not take it back.
TEST_P(SynthSendOwedThreaded, ARenameWithNoInstrumentReachesItOnceItAnswers) {
    const unsigned char pmid = GetParam();
    struct Case {
        const char* name;
        IGlobalArraySection* (IRemoteSynth::*section)();
        int command;
        int item;  // the section's item, as the command names it

        Sim::Area area;
        int index;
        RecordId record;
    };
    std::vector<Case> cases = {
        {"drum kit", &IRemoteSynth::GetDrumKits, 16, 11, Sim::Area::DrumKit, 11, {RecArea::DrumKit, 11}},
        {"arpeggio pattern",
         &IRemoteSynth::GetArpPatterns,
         20,
         7 + static_cast<int>(kArpPresetCount),
         Sim::Area::ArpPattern,
         7,
         {RecArea::ArpPattern, 7}},
    };
    if (pmid == kPmidNerimo)
        cases.push_back({"external-control set",
                         &IRemoteSynth::GetExtControls,
                         26,
                         9,
                         Sim::Area::ExtControl,
                         9,
                         {RecArea::ExtControl, 9}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(pmid, false);
        IGlobalArraySection* section = (synth.get()->*c.section)();
        section->Select(static_cast<unsigned>(c.item), 0);
        section->PutParamS(0xFF00, "Renamed Offline");
        EXPECT_FALSE(synth->ExecCommand(c.command, c.item, 0, 0, 0));
        EXPECT_TRUE(HasRecord(impl->OwedRecords(), c.record));
        ASSERT_TRUE(synth->Connect(false, true));
        ASSERT_TRUE(WaitIdle());
        Settle();
        EXPECT_FALSE(HasRecord(impl->OwedRecords(), c.record));
        // The editor still shows the new name.
        auto im = Image();
        RecordPlaces(c.record, [&](unsigned offset, unsigned) {
            EXPECT_EQ(std::memcmp(im->Bytes() + offset, "Renamed Offline", 15), 0);
        });
        EXPECT_TRUE(sim->With([&](Sim::SimCore& core) {
            return std::memcmp(core.Image().Record(c.area, c.index), "Renamed Offline", 15) == 0;
        }));
        Drop();
    }
}

// Send All and the sends of one kind go part by part: memory protect refuses the memory, the
// current sounds still go, and the user is told once what was refused.
TEST_P(SynthSendOwedThreaded, SendAllGoesPartByPartAndTellsWhatWasRefused) {
    const unsigned char pmid = GetParam();
    Make(pmid, true, true);
    Protect(true);
    const auto project = KnownImage(371);
    // Shown in the editor while the instrument refuses it.
    ASSERT_TRUE(Load(StreamOf(pmid, *project, FTYPE_ALL)));
    ASSERT_TRUE(WaitIdle());
    told.clear();
    ClearSim();
    EXPECT_FALSE(synth->ExecCommand(1, 0, 0, 0, 0));
    ASSERT_TRUE(WaitIdle());
    Settle();
    EXPECT_EQ(Told("did not take any of its memory"), 1);
    EXPECT_TRUE(SimRecordIs(Sim::Area::CurProgram, 0, project->curprogram, kSizeProgram));
    EXPECT_TRUE(SimRecordIs(Sim::Area::CurMulti, 0, project->curmulti, kSizeMulti));
    EXPECT_TRUE(HasRecord(impl->OwedRecords(), {RecArea::Program, 0}));
    EXPECT_FALSE(HasRecord(impl->OwedRecords(), {RecArea::CurProgram, 0}));
    // One kind: the global data, taken; a kit, refused and told.
    told.clear();
    EXPECT_TRUE(synth->ExecCommand(13, 0, 0, 0, 0));
    EXPECT_FALSE(synth->ExecCommand(16, 2, 0, 0, 0));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Told("did not take Drum Kit 02"), 1);
    EXPECT_TRUE(HasRecord(impl->OwedRecords(), {RecArea::DrumKit, 2}));
    EXPECT_FALSE(HasRecord(impl->OwedRecords(), {RecArea::Global, 0}));
}

INSTANTIATE_TEST_SUITE_P(BothModels, SynthSendOwedThreaded, ::testing::Values(kPmidTolva, kPmidNerimo));

}  // namespace
