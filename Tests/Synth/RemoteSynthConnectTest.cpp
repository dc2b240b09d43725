// Connect, disconnect and the poll against the simulated instrument: which ports are tried and when
// the user is asked, local control for each kind of host, the synchronisation, the merge of the
// host's state, every fault of the instrument, host chunks handed over while Connect runs, and the
// poll seeing the instrument go and come back.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Common/Link/OwedRecords.h"
#include "Common/Model/ModelStrings.h"
#include "Support/WaitedOutCounter.h"
#include "Synth/StreamFixture.h"

namespace {

using namespace QorX0;
using namespace SynthTest;
using fixtures::TraceCapture;

constexpr int kPidAutoLocalControl = 0x9000;
const std::string kEmpty(4, '\0');
// The question names the model looked for.
std::string NotFound(unsigned char pmid) {
    return (pmid == kPmidNerimo ? "Nerimo" : "Tolva") +
           std::string(" Hardware is not found.\nRescan whole all MIDI devices?");
}
const char* const kSyncFailed =
    "The data failed to synchronize.\nBe sure not to touch the instrument or the computer's mouse\nand "
    "keyboard "
    "while data is being sent or received.\n\nRetry?";

class ConnectFixture : public StreamSynthFixture {
protected:
    virtual unsigned char Model() const = 0;

    // Answers the questions in turn (1 yes, 2 no) and writes them down; run is called inside the
    // box first (what a host may do meanwhile). Every question is asked on the main thread.
    void Answer(std::vector<int> answers, std::function<void()> run = {}) {
        m_answers = std::move(answers);
        HfcSetMessageBoxHook([this, run](const HfcMessageBoxRequest& r) {
            asked.push_back(r.text);
            // On the main thread, where the program shows its windows, never on the link's.
            EXPECT_TRUE(loop.IsLoopThread()) << "asked off the main thread: " << r.text;
            if (run) run();
            if (m_answers.empty()) {
                ADD_FAILURE() << "one question too many: " << r.text;
                return static_cast<int>(HFC_MB_RESULT_CANCEL);
            }
            const int a = m_answers.front();
            m_answers.erase(m_answers.begin());
            return a;
        });
    }
    bool Online() {
        bool online = false;
        synth->GetConnectionState(nullptr, nullptr, nullptr, nullptr, &online);
        return online;
    }
    std::string Saved(ISection* setup, int pid) { return multiszlong(setup->GetParamS(pid)); }
    // Once the progress display is up, work arrives through the main loop (what a host's call does
    // while a transfer runs). The caller joins the thread.
    std::thread PostWhenProgressShows(std::function<void()> work) {
        return std::thread([this, work] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!headless.IsShown() && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            loop.Post(nullptr, work);
        });
    }
    int Received(uint8_t code) {
        sim->WaitIdle();
        return sim->With([&](Sim::SimCore& c) {
            int n = 0;
            for (const Sim::TimedBytes& m : c.ReceivedMessages())
                n += m.bytes.size() > 5 && m.bytes[4] == code;
            return n;
        });
    }
    // Controller 122 values the instrument received on channel 1, in order.
    std::vector<int> LocalControlMessages() {
        sim->WaitIdle();
        return sim->With([](Sim::SimCore& c) {
            std::vector<int> values;
            for (const Sim::TimedBytes& m : c.ReceivedMessages())
                if (m.bytes.size() == 3 && m.bytes[0] == 0xB0 && m.bytes[1] == 122)
                    values.push_back(m.bytes[2]);
            return values;
        });
    }
    // The instrument's data and the editor's differ only where the simulator keeps its own.
    std::vector<Sim::ImageDiff> Relevant(bool withState = true) {
        std::vector<Sim::ImageDiff> left;
        for (const Sim::ImageDiff& d : Diffs(withState))
            if (!(Model() == kPmidTolva && d.area == Sim::Area::ExtControl) && d.area != Sim::Area::CurMulti)
                left.push_back(d);
        return left;
    }

    std::vector<std::string> asked;

private:
    std::vector<int> m_answers;
};

class SynthConnect : public ConnectFixture, public ::testing::WithParamInterface<unsigned char> {
protected:
    unsigned char Model() const override { return GetParam(); }
};

// A table of cases, one test per model and row (each row gets a fresh instrument and synthesizer).
class ConnectTable : public ConnectFixture,
                     public ::testing::WithParamInterface<std::tuple<unsigned char, int>> {
protected:
    unsigned char Model() const override { return std::get<0>(GetParam()); }
    size_t Row() const { return static_cast<size_t>(std::get<1>(GetParam())); }
};

class PortChoice : public ConnectTable {};

TEST_P(PortChoice, Row) {
    const unsigned char pmid = Model();
    const struct {
        const char* what;
        bool inRight, outRight;  // saved name is the instrument's port (else: empty or wrong)
        bool inEmpty, outEmpty;
        std::vector<int> answers;  // to the rescan question
        bool connected;
    } cases[] = {
        {"saved names", true, true, false, false, {}, true},
        {"output name empty", true, false, false, true, {}, true},
        {"input name empty", false, true, true, false, {}, true},
        {"wrong names, rescan", false, false, false, false, {HFC_MB_RESULT_DEFAULT}, true},
        {"wrong names, no rescan", false, false, false, false, {HFC_MB_RESULT_CANCEL}, false},
    };
    const auto& c = cases[Row()];
    {
        SCOPED_TRACE(c.what);
        Make(pmid, false);
        const std::string name = port->KeyName();
        synth->SetMIDIInPortName(c.inRight ? name.c_str() : c.inEmpty ? "" : "Nowhere MIDI");
        synth->SetMIDIOutPortName(c.outRight ? name.c_str() : c.outEmpty ? "" : "Nowhere MIDI");
        // What the user loaded while no instrument was there.
        auto known = KnownImage(41);
        ASSERT_TRUE(Load(StreamOf(pmid, *known, FTYPE_ALLCOMBI)));
        auto before = Image();
        asked.clear();
        Answer(c.answers);
        log.Clear();
        EXPECT_EQ(synth->Connect(false, false), c.connected);
        EXPECT_EQ(asked.size(), c.answers.size());
        if (!asked.empty()) {
            EXPECT_EQ(asked[0], NotFound(pmid));
        }
        Pump();
        if (c.connected) {
            EXPECT_TRUE(impl->IsConnected());
            EXPECT_TRUE(Online());
            EXPECT_TRUE(log.Has("conn 1 1")) << log.Joined();
            // The names found are saved, for this object and the next.
            EXPECT_EQ(Saved(synth->GetSetup(), CSetupSectionImpl::kPidMidiInName), name);
            EXPECT_EQ(Saved(synth->GetSetup(), CSetupSectionImpl::kPidMidiOutName), name);
            // A name that was not the instrument's is replaced in the preferences too.
            std::unique_ptr<IRemoteSynth> next(RemoteSynthCreate(pmid));
            if (!c.inRight) {
                EXPECT_EQ(Saved(next->GetSetup(), CSetupSectionImpl::kPidMidiInName), name);
            }
            if (!c.outRight) {
                EXPECT_EQ(Saved(next->GetSetup(), CSetupSectionImpl::kPidMidiOutName), name);
            }
        } else {
            // Nothing is told, nothing is left half up, and what the user loaded is still there.
            EXPECT_FALSE(impl->IsConnected());
            EXPECT_FALSE(Online());
            EXPECT_EQ(log.Joined(), "");
            EXPECT_TRUE(fixtures::SameImage(*before, *Image()));
            // The host's save is a bank chunk of what the editor shows, not the user's file as it
            // came (a file says nothing of where it was opened), and it loads back into the same.
            bool saved = false;
            const std::string chunk = Save(FTYPE_VSTBANK, 0, &saved);
            EXPECT_TRUE(saved);
            EXPECT_TRUE(Load(chunk));
            EXPECT_TRUE(fixtures::SameImage(*before, *Image()));
        }
    }
}
INSTANTIATE_TEST_SUITE_P(BothModels, PortChoice,
                         ::testing::Combine(::testing::Values(kPmidTolva, kPmidNerimo),
                                            ::testing::Range(0, 5)));

// Ports that never answer listed before the instrument's, as a musician's machine lists the
// sequencer's Through port, virtual cables or a second port of the same interface: the instrument is
// still found, whether the search asks every pair or only those whose cut names were saved.
class SilentPortsFirst : public ConnectTable {};

TEST_P(SilentPortsFirst, TheInstrumentIsStillFound) {
    const unsigned char pmid = Model();
    const struct {
        const char* what;
        bool saved;
    } cases[] = {
        {"no saved names: every pair is asked", false},
        {"saved names shared by a silent port listed first", true},
    };
    const auto& c = cases[Row()];
    SCOPED_TRACE(c.what);
    Make(pmid, false);
    // The setup's name rows keep 32 characters: a card of 21 characters, named twice in the key,
    // makes keys that share their saved cut.
    const std::string device = c.saved ? "USB MIDI Interface 21USB MIDI Interface 21" : "Through";
    port.reset();
    loopback.AddDestination(device, " Port 0");
    loopback.AddSource(device, " Port 0");
    port = std::make_unique<Sim::SimLoopbackPort>(loopback, *sim, c.saved ? device : "");
    const std::string saved = c.saved ? port->KeyName().substr(0, 32) : "";
    synth->SetMIDIInPortName(saved.c_str());
    synth->SetMIDIOutPortName(saved.c_str());
    Answer({});
    log.Clear();
    EXPECT_TRUE(synth->Connect(false, false));
    Pump();
    EXPECT_TRUE(impl->IsConnected());
    EXPECT_TRUE(Online());
    EXPECT_TRUE(log.Has("conn 1 1")) << log.Joined();
    EXPECT_EQ(Saved(synth->GetSetup(), CSetupSectionImpl::kPidMidiInName), port->KeyName().substr(0, 32));
}
INSTANTIATE_TEST_SUITE_P(BothModels, SilentPortsFirst,
                         ::testing::Combine(::testing::Values(kPmidTolva, kPmidNerimo),
                                            ::testing::Range(0, 2)));

TEST_P(SynthConnect, AnInstrumentInGlobalModeIsSwitchedToCombinationPlay) {
    Make(Model(), false);
    sim->With([](Sim::SimCore& c) { c.State().mode = Sim::Mode::Global; });
    ASSERT_TRUE(synth->Connect(false, false));
    sim->WaitIdle();
    EXPECT_EQ(sim->With([](Sim::SimCore& c) { return c.State().mode; }), Sim::Mode::CombiPlay);
    EXPECT_EQ(synth->GetMode(), kModeCombiPlay);
    EXPECT_EQ(synth->GetVirtualMode(), kModeCombiPlay);
}

class LocalControl : public ConnectTable {};

TEST_P(LocalControl, Row) {
    const struct {
        bool standalone, localOn;
        int automatic;
        std::vector<int> atConnect, atDisconnect;
    } cases[] = {
        {true, false, 0, {127}, {0}}, {true, false, 1, {127}, {0}}, {true, true, 1, {}, {}},
        {false, true, 1, {0}, {127}}, {false, true, 0, {}, {}},     {false, false, 1, {}, {}},
    };
    const auto& c = cases[Row()];
    {
        SCOPED_TRACE(::testing::Message() << "standalone " << c.standalone << ", local " << c.localOn
                                          << ", automatic " << c.automatic);
        Make(Model(), false);
        synth->GetSetup()->PutParamI(kPidAutoLocalControl, c.automatic);
        const bool on = c.localOn;
        sim->With([on](Sim::SimCore& core) { core.State().localControl = on; });
        ASSERT_TRUE(synth->Connect(c.standalone, false));
        // What the link sends may still be on its way (a loaded machine): given time to arrive.
        PumpUntil([&] { return LocalControlMessages() == c.atConnect; }, 2000);
        EXPECT_EQ(LocalControlMessages(), c.atConnect);
        ClearSim();
        synth->Disconnect();
        PumpUntil([&] { return LocalControlMessages() == c.atDisconnect; }, 2000);
        EXPECT_EQ(LocalControlMessages(), c.atDisconnect);
        EXPECT_FALSE(impl->IsConnected());
    }
}
INSTANTIATE_TEST_SUITE_P(BothModels, LocalControl,
                         ::testing::Combine(::testing::Values(kPmidTolva, kPmidNerimo),
                                            ::testing::Range(0, 6)));

TEST_P(SynthConnect, SynchronisingLeavesTheInstrumentAndTheEditorEqual) {
    Make(Model(), true, true);
    EXPECT_TRUE(impl->IsSynced());
    Settle();
    auto diffs = Relevant();
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
    // The backup is what was received: restoring it changes nothing on the instrument.
    ClearSim();
    EXPECT_TRUE(synth->ExecCommand(30, 0, 0, 0, 0));
    Settle();
    diffs = Relevant();
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
    // Connected and synchronised, a host save is the instrument's data.
    EXPECT_GT(Save(FTYPE_VSTBANK).size(), 4u);
}

// Only the program banks are the project's (the setup's filter); the rest stays the instrument's.
void FilterProgramsOnly(ISection* setup) {
    setup->PutParamI(0x8100, 0);  // not everything
    setup->PutParamI(0x8200, 1);  // programs
    setup->PutParamI(0x8300, 0);  // of every bank
    for (int pid : {0x8500, 0x8800, 0x8A00, 0x8C00, 0x8E00}) setup->PutParamI(pid, 0);
}

TEST_P(SynthConnect, TheHostsStateIsMergedOverTheInstrumentsData) {
    const unsigned char pmid = Model();
    Make(pmid, false);
    FilterProgramsOnly(synth->GetSetup());
    auto project = KnownImage(51);
    const std::string chunk = StreamOf(pmid, *project, FTYPE_VSTBANK);
    ASSERT_TRUE(Load(chunk));
    const Sim::AreaInfo& combis = Sim::GetAreaInfo(Sim::Area::Combination);
    std::vector<uint8_t> instrumentCombi(kSizeCombi);
    sim->With([&](Sim::SimCore& c) {
        std::memcpy(instrumentCombi.data(), c.Image().Record(Sim::Area::Combination, 9), kSizeCombi);
    });
    (void)combis;

    ASSERT_TRUE(synth->Connect(false, true));
    EXPECT_TRUE(impl->IsSynced());
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(impl->OwedCount(), 0u);
    auto merged = Image();
    // The project's programs, the instrument's combinations.
    EXPECT_TRUE(SameBytes(*merged, *project, kAreaPrograms.offset,
                          ProgramBankCount(pmid) * kAreaPrograms.BankSize()));
    EXPECT_EQ(std::memcmp(merged->Bytes() + kAreaCombis.At(0, 9), instrumentCombi.data(), kSizeCombi), 0);
    if (pmid == kPmidNerimo) {
        EXPECT_TRUE(SameBytes(*merged, *project, kAreaExtControls.offset, kAreaExtControls.Size()));
    }
    // The instrument got the merged image, and the next host save is that image, not the old bytes.
    Settle();
    auto diffs = Relevant(false);
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
    const std::string saved = Save(FTYPE_VSTBANK);
    EXPECT_NE(saved, chunk);
    EXPECT_GT(saved.size(), 4u);
}

// The send at the connection is refused: the user is told once what did not go and why (no question
// of a failed synchronisation), what the project brought stays owed and shown, a file opened
// afterwards is newer and stays too, and the next connection brings both to the instrument.
TEST_P(SynthConnect, WhatASendThatFailedOwesGoesAtTheNextConnectUnderWhatCameLater) {
    const unsigned char pmid = Model();
    Make(pmid, false);
    FilterProgramsOnly(synth->GetSetup());
    auto project = KnownImage(52);
    const std::string chunk = StreamOf(pmid, *project, FTYPE_VSTBANK);
    ASSERT_TRUE(Load(chunk));
    // The instrument refuses the programs.
    sim->With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::ErrorReply, Sim::Code::ProgDump).Times(0));
    });
    Answer({HFC_MB_RESULT_DEFAULT});
    TraceCapture trace;
    ASSERT_TRUE(synth->Connect(false, true));
    ASSERT_TRUE(WaitIdle());
    const std::string text = trace.Text();
    EXPECT_NE(text.find("RemoteSynth: initial persistence failed"), std::string::npos) << text;
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("did not take any of the program banks"), std::string::npos) << asked[0];
    // Still owed; meanwhile the editor shows the project's programs and a host save hands them over.
    EXPECT_TRUE(impl->OwedRecords().test(RecordNumber({RecArea::Program, 0})));
    auto merged = Image();
    const unsigned programs = ProgramBankCount(pmid) * kAreaPrograms.BankSize();
    EXPECT_TRUE(SameBytes(*merged, *project, kAreaPrograms.offset, programs));
    auto reloaded = Reloaded(Save(FTYPE_VSTBANK), *merged);
    ASSERT_TRUE(reloaded);
    EXPECT_TRUE(SameBytes(*reloaded, *project, kAreaPrograms.offset, programs));

    // A bank file opened later (the link down meanwhile) is newer than the project.
    synth->Disconnect();
    auto file = KnownImage(53);
    ASSERT_TRUE(Load(StreamOf(pmid, *file, FTYPE_BANKPROG, 1), 1));
    reloaded = Reloaded(Save(FTYPE_VSTBANK), *merged);
    ASSERT_TRUE(reloaded);
    EXPECT_TRUE(SameBytes(*reloaded, *file, kAreaPrograms.At(1, 0), kAreaPrograms.BankSize()));
    EXPECT_TRUE(SameBytes(*reloaded, *project, kAreaPrograms.At(0, 0), kAreaPrograms.BankSize()));

    // The next connection brings both, each where it belongs, and nothing is owed.
    sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
    ASSERT_TRUE(synth->Connect(false, true));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(impl->OwedCount(), 0u);
    Settle();
    auto diffs = Relevant(false);
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
    EXPECT_TRUE(SimRecordIs(Sim::Area::Program, 0, project->Bytes() + kAreaPrograms.offset,
                            kAreaPrograms.BankSize()));
    EXPECT_TRUE(SimRecordIs(Sim::Area::Program, 128, file->Bytes() + kAreaPrograms.At(1, 0),
                            kAreaPrograms.BankSize()));
}

// A data file opened while the instrument is away; the connection's read then goes unanswered and
// the user declines the retry. The link knows the instrument silent, so the send of the file that
// follows is not made: that is no try (no pause, nothing held back, nothing told). Once the
// instrument answers the poll, the file goes.
TEST_P(SynthConnect, AFileOpenedWhileAwayGoesOnceTheInstrumentAnswersAfterAFailedSynchronisation) {
    const unsigned char pmid = Model();
    Make(pmid, false);
    ASSERT_TRUE(synth->Connect(false, true));
    ASSERT_TRUE(impl->IsSynced());
    ASSERT_TRUE(WaitIdle());
    Settle();
    synth->Disconnect();

    auto file = KnownImage(57);
    ASSERT_TRUE(Load(StreamOf(pmid, *file, FTYPE_ALL)));
    const RecordSet memory = AllDumpRecords(pmid);
    ASSERT_EQ(impl->OwedRecords() & memory, memory);
    const auto shown = Image();
    sim->With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Rx::AllReq).Times(0));
    });
    Answer({HFC_MB_RESULT_CANCEL});
    EXPECT_TRUE(synth->Connect(false, true));
    ASSERT_TRUE(WaitIdle());
    Settle();
    EXPECT_FALSE(impl->IsSynced());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], kSyncFailed);
    // Nothing that was not sent waits out a retry's pause, or is held back from the sends that start
    // by themselves.
    for (const RecordId id : {RecordId{RecArea::Global, 0}, RecordId{RecArea::Program, 0}}) {
        EXPECT_EQ(impl->HoldOf(id), CSendLedger::Hold::None) << RecordNumber(id);
        EXPECT_EQ(impl->TriesOf(id), 0) << RecordNumber(id);
    }

    // The instrument answers its poll (its memory still unread): the file goes, the retry clock
    // standing still.
    ASSERT_TRUE(PumpUntil(
        [&] {
            impl->PollNowForTest();
            return impl->OwedCount() == 0 && impl->IsIdle();
        },
        30000))
        << impl->OwedCount() << " record(s) still owed";
    ASSERT_TRUE(WaitIdle());
    Settle();
    EXPECT_EQ(asked.size(), 1u) << asked.back();
    auto diffs = Relevant(false);
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
    EXPECT_EQ(SameRecords(memory, *Image(), *shown), memory);
}

// Files of one bank or item opened while no instrument is there go, at the next Connect, where the
// user put them; the first slot of their kind keeps the instrument's own.
class LoadedWhileDisconnected : public ConnectTable {};

TEST_P(LoadedWhileDisconnected, LandsWhereItWasPut) {
    const unsigned char pmid = Model();
    const struct {
        FTYPE kind;
        unsigned index;
        Sim::Area area;
        int first, count;  // the records it fills in the instrument's area
    } rows[] = {
        {FTYPE_BANKPROG, 2, Sim::Area::Program, 2 * 128, 128},
        {FTYPE_BANKCOMBI, 1, Sim::Area::Combination, 128, 128},
        {FTYPE_DKIT, 39, Sim::Area::DrumKit, 39, 1},
        {FTYPE_APAT, 200, Sim::Area::ArpPattern, 200, 1},
        {FTYPE_EXTC, 10, Sim::Area::ExtControl, 10, 1},
    };
    const auto& row = rows[Row()];
    Make(pmid, false);
    auto file = KnownImage(70 + static_cast<uint32_t>(Row()));
    const Sim::AreaInfo& info = Sim::GetAreaInfo(row.area);
    const size_t size = info.recordSize * static_cast<size_t>(row.count);
    const unsigned offset = static_cast<unsigned>(info.offset + info.recordSize * row.first);
    std::vector<uint8_t> firstBefore(size);
    sim->With([&](Sim::SimCore& c) { std::memcpy(firstBefore.data(), c.Image().Record(row.area, 0), size); });
    ASSERT_TRUE(Load(StreamOf(pmid, *file, row.kind, row.index), row.index));
    // Shown at once, where it was put.
    EXPECT_TRUE(SameBytes(*Image(), *file, offset, static_cast<unsigned>(size)));

    ASSERT_TRUE(synth->Connect(false, true));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(impl->OwedCount(), 0u);
    EXPECT_TRUE(SameBytes(*Image(), *file, offset, static_cast<unsigned>(size)));
    EXPECT_TRUE(SimRecordIs(row.area, row.first, file->Bytes() + offset, size));
    EXPECT_TRUE(SimRecordIs(row.area, 0, firstBefore.data(), size));
    Settle();
    auto diffs = Relevant(false);
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
}
// The last row, an external-control set, on the Nerimo alone: the Tolva has none.
INSTANTIATE_TEST_SUITE_P(Tolva, LoadedWhileDisconnected,
                         ::testing::Combine(::testing::Values(kPmidTolva), ::testing::Range(0, 4)));
INSTANTIATE_TEST_SUITE_P(Nerimo, LoadedWhileDisconnected,
                         ::testing::Combine(::testing::Values(kPmidNerimo), ::testing::Range(0, 5)));

TEST_P(SynthConnect, TheHostsStateAndAFileOpenedOnTopAreBothMergedOnce) {
    const unsigned char pmid = Model();
    Make(pmid, false);
    FilterProgramsOnly(synth->GetSetup());
    auto project = KnownImage(81);
    auto opened = KnownImage(82);
    const std::string chunk = StreamOf(pmid, *project, FTYPE_VSTBANK);
    ASSERT_TRUE(Load(chunk));
    ASSERT_TRUE(Load(StreamOf(pmid, *opened, FTYPE_PROG)));
    ClearSim();
    ASSERT_TRUE(synth->Connect(false, true));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(impl->OwedCount(), 0u);
    const unsigned programs = ProgramBankCount(pmid) * kAreaPrograms.BankSize();
    auto merged = Image();
    EXPECT_TRUE(SameBytes(*merged, *project, kAreaPrograms.offset, programs));
    EXPECT_TRUE(SameBytes(*merged, *opened, kAreaCurProgram.offset, kSizeProgram));
    // Each part once: the programs in one dump, the current program in one.
    EXPECT_EQ(Received(Sim::Code::AllDump), 0);
    EXPECT_EQ(Received(Sim::Code::ProgDump), 1);
    EXPECT_EQ(Received(Sim::Code::CurProgDump), 1);
    EXPECT_TRUE(SimRecordIs(Sim::Area::Program, 0, project->Bytes() + kAreaPrograms.offset, programs));
    EXPECT_TRUE(
        SimRecordIs(Sim::Area::CurProgram, 0, opened->Bytes() + kAreaCurProgram.offset, kSizeProgram));
}

// Each fault of the instrument during the synchronisation: Connect still brings the link up, the
// user is asked as the case needs, and no half-received dump reaches the image.
class SynchronisationFaults : public ConnectTable {};

TEST_P(SynchronisationFaults, Row) {
    const unsigned char pmid = Model();
    using Sim::Fault;
    using Sim::FaultAction;
    Fault late = Fault::Make(FaultAction::Delay, Sim::Rx::AllReq);
    late.delayMs = 300;
    Fault nak = Fault::Make(FaultAction::ErrorReply, Sim::Rx::AllReq).Times(0);
    nak.reason = Sim::Reason::Other;
    Fault cut = Fault::Make(FaultAction::AbortReply, Sim::Rx::AllReq).Times(0);
    cut.offset = 5000;
    Fault truncated = Fault::Make(FaultAction::Truncate, Sim::Rx::AllReq).Times(0);
    truncated.offset = 20000;
    const struct {
        const char* what;
        Fault fault;
        std::vector<int> answers;
        bool synced;
        int requests;
    } cases[] = {
        {"no reply, retried once then given up",
         Fault::Make(FaultAction::NoReply, Sim::Rx::AllReq).Times(0),
         {HFC_MB_RESULT_DEFAULT, HFC_MB_RESULT_CANCEL},
         false,
         2},
        {"no reply once, retried",
         Fault::Make(FaultAction::NoReply, Sim::Rx::AllReq),
         {HFC_MB_RESULT_DEFAULT},
         true,
         2},
        {"late reply", late, {}, true, 1},
        {"load error", nak, {HFC_MB_RESULT_CANCEL}, false, 1},
        {"dump cut off by an error", cut, {HFC_MB_RESULT_CANCEL}, false, 1},
        {"dump cut off", truncated, {HFC_MB_RESULT_CANCEL}, false, 1},
        {"port vanishes",
         Fault::Make(FaultAction::Vanish, Sim::Rx::AllReq),
         {HFC_MB_RESULT_CANCEL},
         false,
         1},
    };
    auto initial = std::make_unique<CHUNK_REMOTESYNTH>();
    InitAllChunk(initial.get());
    const auto& c = cases[Row()];
    {
        SCOPED_TRACE(c.what);
        Make(pmid, false);
        sim->With([&](Sim::SimCore& core) { core.AddFault(c.fault); });
        asked.clear();
        Answer(c.answers);
        TraceCapture trace;
        EXPECT_TRUE(synth->Connect(false, true));
        const std::string text = trace.Text();
        EXPECT_EQ(impl->IsSynced(), c.synced);
        EXPECT_EQ(asked.size(), c.answers.size());
        EXPECT_NE(text.find(c.synced ? "initial persistence succeeded" : "initial persistence failed"),
                  std::string::npos)
            << text;
        EXPECT_EQ(Received(Sim::Rx::AllReq), c.requests);
        if (!c.synced) {
            // Nothing of a dump that did not arrive whole is in the image.
            auto im = Image();
            EXPECT_TRUE(SameBytes(*im, *initial, 0, kAreaMultis.End()));
            EXPECT_TRUE(impl->IsConnected());
        }
    }
}
INSTANTIATE_TEST_SUITE_P(BothModels, SynchronisationFaults,
                         ::testing::Combine(::testing::Values(kPmidTolva, kPmidNerimo),
                                            ::testing::Range(0, 7)));

TEST_P(SynthConnect, RetriesEndWhenNobodyCanAnswerOrTheOwnerCloses) {
    const unsigned char pmid = Model();
    // No display and no hook: no question, one attempt.
    Make(pmid, false);
    sim->With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Rx::AllReq).Times(0));
    });
    HfcSetMessageBoxHook(nullptr);
    EXPECT_TRUE(synth->Connect(false, true));
    EXPECT_FALSE(impl->IsSynced());
    EXPECT_EQ(Received(Sim::Rx::AllReq), 1);
    TearDown();
    SetUp();

    // A user who would retry for ever, and the owner closing from another thread: the running
    // attempt ends and no further question is asked.
    Make(pmid, false);
    sim->With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Rx::AllReq).Times(0));
    });
    std::atomic<int> questions{0};
    HfcSetMessageBoxHook([&](const HfcMessageBoxRequest&) {
        ++questions;
        return static_cast<int>(HFC_MB_RESULT_DEFAULT);
    });
    std::thread closer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        impl->SetClosing();
    });
    EXPECT_TRUE(synth->Connect(false, true));
    closer.join();
    EXPECT_FALSE(impl->IsSynced());
    EXPECT_LE(questions.load(), 1);
    EXPECT_LE(Received(Sim::Rx::AllReq), 2);
}

// A host hands its state over, or saves, while Connect runs: from inside a question, and from the
// progress loop of the synchronisation. The state is kept, merged, and never answered with a half
// image.
class HostChunksDuringConnect : public ConnectTable {};

TEST_P(HostChunksDuringConnect, AreKeptAndMerged) {
    const unsigned char pmid = Model();
    const bool fromProgress = Row() == 1;
    {
        SCOPED_TRACE(fromProgress ? "from the progress loop" : "from a question");
        Make(pmid, false);
        FilterProgramsOnly(synth->GetSetup());
        auto project = KnownImage(61);
        const std::string chunk = StreamOf(pmid, *project, FTYPE_VSTBANK);
        std::vector<std::string> savedMeanwhile;
        bool loaded = false;
        auto host = [&] {
            EXPECT_TRUE(impl->IsConnecting());
            savedMeanwhile.push_back(Save(FTYPE_VSTBANK));
            loaded = Load(chunk);
            savedMeanwhile.push_back(Save(FTYPE_VSTBANK));
        };
        std::thread poster;
        if (!fromProgress) {
            synth->SetMIDIInPortName("Nowhere MIDI");
            synth->SetMIDIOutPortName("Nowhere MIDI");
            Answer({HFC_MB_RESULT_DEFAULT}, host);
        } else {
            // Once the progress display is up, the host's call arrives through the main loop.
            poster = PostWhenProgressShows(host);
        }
        ASSERT_TRUE(synth->Connect(false, true));
        if (poster.joinable()) poster.join();
        Pump();
        ASSERT_TRUE(loaded);
        // Before the load the editor held nothing of its own; after it, what it shows: the project.
        ASSERT_EQ(savedMeanwhile.size(), 2u);
        EXPECT_EQ(savedMeanwhile[0], kEmpty);
        auto blank = std::make_unique<CHUNK_REMOTESYNTH>();
        InitAllChunk(blank.get());
        auto reloaded = Reloaded(savedMeanwhile[1], *blank);
        ASSERT_TRUE(reloaded);
        EXPECT_TRUE(SameBytes(*reloaded, *project, kAreaPrograms.offset,
                              ProgramBankCount(pmid) * kAreaPrograms.BankSize()));
        EXPECT_FALSE(impl->IsConnecting());
        EXPECT_TRUE(impl->IsSynced());
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(impl->OwedCount(), 0u);
        auto merged = Image();
        EXPECT_TRUE(SameBytes(*merged, *project, kAreaPrograms.offset,
                              ProgramBankCount(pmid) * kAreaPrograms.BankSize()));
        Settle();
        auto diffs = Relevant(false);
        EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
    }
}
INSTANTIATE_TEST_SUITE_P(BothModels, HostChunksDuringConnect,
                         ::testing::Combine(::testing::Values(kPmidTolva, kPmidNerimo),
                                            ::testing::Range(0, 2)));

// A host hands its state over while connected: the call never waits for a transfer. The state is
// shown and owed at once; it goes to the instrument after the call (online) or when the instrument
// answers again (offline); a host save meanwhile hands over what the editor shows; a send that fails
// leaves it owed for the next connection.
class HostChunkWhileConnected : public ConnectTable {};

TEST_P(HostChunkWhileConnected, NeverWaitsForTheInstrument) {
    const unsigned char pmid = Model();
    enum { kOnline, kOffline, kSendFails };
    const int row = static_cast<int>(Row());
    SCOPED_TRACE(row == kOnline ? "online" : row == kOffline ? "offline" : "the send fails");
    Make(pmid, true, true);
    Pump();
    if (row == kOffline) {
        synth->PutMode(kModeProgPlay);
        sim->With([](Sim::SimCore& c) {
            c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Rx::ModeAndStateReq).Times(0));
        });
        ASSERT_TRUE(PumpUntil([&] { return log.Has("conn 1 0"); }, 10000)) << log.Joined();
        sim->With([](Sim::SimCore& c) {
            c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
        });
        // A host save asks nothing of an instrument that does not answer.
        ClearSim();
        EXPECT_GT(Save(FTYPE_VSTBANK).size(), 4u);
        EXPECT_TRUE(Codes().empty());
    }
    if (row == kOnline) {
        // The instrument takes its time over the memory: the send is under way when the host's call
        // has long returned.
        Sim::Fault slow = Sim::Fault::Make(Sim::FaultAction::Delay, Sim::Code::AllDump);
        slow.delayMs = 600;
        sim->With([&](Sim::SimCore& c) { c.AddFault(slow); });
    }
    if (row == kSendFails) {
        sim->With([](Sim::SimCore& c) {
            c.AddFault(Sim::Fault::Make(Sim::FaultAction::ErrorReply, Sim::Code::AllDump).Times(0));
        });
        // The refusal is told once.
        Answer({HFC_MB_RESULT_DEFAULT});
    }
    auto project = KnownImage(91);
    const std::string chunk = StreamOf(pmid, *project, FTYPE_VSTBANK);
    const unsigned programs = ProgramBankCount(pmid) * kAreaPrograms.BankSize();
    ClearSim();
    ASSERT_TRUE(Load(chunk));
    // Returned with the state shown and owed.
    EXPECT_TRUE(impl->OwedRecords().test(RecordNumber({RecArea::Program, 0})));
    EXPECT_TRUE(SameBytes(*Image(), *project, kAreaPrograms.offset, programs));

    // A host save while the send runs hands over the state shown.
    std::string savedMeanwhile = Save(FTYPE_VSTBANK);
    if (row == kOffline) {
        Pump(300);
        EXPECT_TRUE(Codes().empty());
        EXPECT_TRUE(impl->OwedRecords().test(RecordNumber({RecArea::Program, 0})));
        log.Clear();
        sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
        ASSERT_TRUE(PumpUntil([&] { return log.Has("conn 1 1"); }, 10000)) << log.Joined();
    }
    ASSERT_TRUE(WaitIdle());
    Settle();
    if (row == kSendFails) {
        EXPECT_GT(Received(Sim::Code::AllDump), 0);
        EXPECT_TRUE(impl->OwedRecords().test(RecordNumber({RecArea::Program, 0})));
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_NE(asked[0].find("did not take any of its memory"), std::string::npos) << asked[0];
    } else {
        EXPECT_EQ(impl->OwedCount(), 0u);
        EXPECT_TRUE(SimRecordIs(Sim::Area::Program, 0, project->Bytes() + kAreaPrograms.offset, programs));
    }
    auto reloaded = Reloaded(savedMeanwhile, *Image());
    ASSERT_TRUE(reloaded);
    EXPECT_TRUE(SameBytes(*reloaded, *project, kAreaPrograms.offset, programs));

    if (row == kSendFails) {
        // The next connection sends it.
        sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
        synth->Disconnect();
        ASSERT_TRUE(synth->Connect(false, true));
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(impl->OwedCount(), 0u);
        EXPECT_TRUE(SimRecordIs(Sim::Area::Program, 0, project->Bytes() + kAreaPrograms.offset, programs));
    }
}
INSTANTIATE_TEST_SUITE_P(BothModels, HostChunkWhileConnected,
                         ::testing::Combine(::testing::Values(kPmidTolva, kPmidNerimo),
                                            ::testing::Range(0, 3)));

// Handed over while another transfer runs (the instrument's programs asked for), the host's chunk is
// not overwritten by the answer and is sent once that transfer is over.
TEST_P(SynthConnect, AHostChunkHandedOverDuringATransferIsSentAfterIt) {
    const unsigned char pmid = Model();
    Make(pmid, true, true);
    auto project = KnownImage(93);
    const std::string chunk = StreamOf(pmid, *project, FTYPE_VSTBANK);
    bool loaded = false;
    std::thread poster = PostWhenProgressShows([&] { loaded = Load(chunk); });
    // Every program requested from the instrument, with the progress display, for about a second.
    sim->SetPacing(Sim::Pacing::Rate(200000, 1024));
    EXPECT_TRUE(synth->ExecCommand(4, 2, -1, -1, 2));
    poster.join();
    sim->SetPacing(Sim::Pacing::Unthrottled());
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(impl->OwedCount(), 0u);
    const unsigned programs = ProgramBankCount(pmid) * kAreaPrograms.BankSize();
    EXPECT_TRUE(SameBytes(*Image(), *project, kAreaPrograms.offset, programs));
    EXPECT_TRUE(SimRecordIs(Sim::Area::Program, 0, project->Bytes() + kAreaPrograms.offset, programs));
}

// The instrument switched off and on: its ports vanish and come back under the same names. The
// link comes back by itself, as Connect brings it up (local control, synchronisation), and a
// transfer then succeeds.
TEST_P(SynthConnect, AnInstrumentSwitchedOffAndOnComesBackOnline) {
    const unsigned char pmid = Model();
    Make(pmid, false);
    synth->GetSetup()->PutParamI(kPidAutoLocalControl, 1);
    sim->With([](Sim::SimCore& c) { c.State().localControl = true; });
    ASSERT_TRUE(synth->Connect(false, true));
    EXPECT_EQ(LocalControlMessages(), std::vector<int>{0});
    Pump();
    log.Clear();

    port.reset();
    ASSERT_TRUE(PumpUntil([&] { return log.Has("conn 1 0"); })) << log.Joined();
    EXPECT_TRUE(impl->IsConnected());
    // Switched on again: its memory as it was, local control back on, new ports of the same names.
    ClearSim();
    sim->With([](Sim::SimCore& c) {
        c.State().localControl = true;
        c.Image().Record(Sim::Area::Program, 5)[0] ^= 0x11;
    });
    port = std::make_unique<Sim::SimLoopbackPort>(loopback, *sim);
    ASSERT_TRUE(PumpUntil([&] { return log.Has("conn 1 1"); })) << log.Joined();
    EXPECT_TRUE(Online());
    EXPECT_TRUE(impl->IsSynced());
    EXPECT_EQ(LocalControlMessages(), std::vector<int>{0});
    Settle();
    auto diffs = Relevant();
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
    // A transfer on the link that came back.
    auto opened = KnownImage(95);
    ASSERT_TRUE(Load(StreamOf(pmid, *opened, FTYPE_PROG)));
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(
        SimRecordIs(Sim::Area::CurProgram, 0, opened->Bytes() + kAreaCurProgram.offset, kSizeProgram));
}

// An instrument switched on after the editor looked for it is found when its ports appear, with no
// question asked; a port that is not the instrument brings no question either.
TEST_P(SynthConnect, AnInstrumentSwitchedOnLaterIsFound) {
    const unsigned char pmid = Model();
    Make(pmid, false);
    port.reset();
    Answer({HFC_MB_RESULT_CANCEL});
    EXPECT_FALSE(synth->Connect(false, true));
    EXPECT_EQ(asked, std::vector<std::string>{NotFound(pmid)});
    HfcSetMessageBoxHook([this](const HfcMessageBoxRequest& r) {
        ADD_FAILURE() << "unexpected message box: " << r.text;
        return static_cast<int>(HFC_MB_RESULT_CANCEL);
    });
    const uint32_t other = loopback.AddSource("Keyboard", "Out");
    Pump(300);
    EXPECT_FALSE(impl->IsConnected());
    port = std::make_unique<Sim::SimLoopbackPort>(loopback, *sim);
    ASSERT_TRUE(PumpUntil([&] { return impl->IsConnected() && log.Has("conn 1 1"); })) << log.Joined();
    EXPECT_TRUE(impl->IsSynced());
    loopback.RemoveEndpoint(other);
    // Ended by the owner, it stays ended.
    synth->Disconnect();
    port.reset();
    port = std::make_unique<Sim::SimLoopbackPort>(loopback, *sim);
    Pump(300);
    EXPECT_FALSE(impl->IsConnected());
}

// An instrument whose first answers were damaged or refused, its ports listed all along: the
// link is tried again on them by itself, without a question and without a port change, and the
// instrument is then connected and synchronised as Connect would have left it. Meanwhile no wait
// of the main thread runs into a time-out.
class DamagedFirstAnswer : public ConnectTable {};

TEST_P(DamagedFirstAnswer, TheInstrumentIsFoundLater) {
    const unsigned char pmid = Model();
    using Sim::Fault;
    using Sim::FaultAction;
    // A connect the user sees asks the saved ports three times before it asks the user.
    Fault garbled = Fault::Make(FaultAction::Garble, Sim::kInquiryCode).Times(3);
    garbled.offset = 6;
    garbled.value = 0x11;
    Fault cut = Fault::Make(FaultAction::Truncate, Sim::kAnyCode).Times(3);
    cut.offset = 6;
    Fault refused = Fault::Make(FaultAction::ErrorReply, Sim::kAnyCode).Times(3);
    refused.reason = Sim::Reason::Other;
    const struct {
        const char* what;
        Fault fault;
    } cases[] = {
        {"inquiry answer garbled", garbled}, {"answers cut short", cut}, {"answers refused", refused}};
    const auto& c = cases[Row()];
    SCOPED_TRACE(c.what);
    Make(pmid, false);
    sim->With([&](Sim::SimCore& core) { core.AddFault(c.fault); });
    // The saved ports do not answer well: the user declines to look on every port.
    Answer({HFC_MB_RESULT_CANCEL});
    EXPECT_FALSE(synth->Connect(false, true));
    EXPECT_EQ(asked, std::vector<std::string>{NotFound(pmid)});
    EXPECT_FALSE(impl->IsConnected());
    HfcSetMessageBoxHook([this](const HfcMessageBoxRequest& r) {
        ADD_FAILURE() << "unexpected message box: " << r.text;
        return static_cast<int>(HFC_MB_RESULT_CANCEL);
    });
    // Long waits of the main thread that ended by time-out (a silent instrument's answer waited out).
    Sim::WaitedOutCounter waits(900);
    const bool found =
        PumpUntil([&] { return impl->IsConnected() && Online() && impl->IsSynced() && impl->IsIdle(); },
                  15000) &&
        WaitIdle();
    waits.Stop();
    ASSERT_TRUE(found) << log.Joined();
    EXPECT_EQ(waits.Count(), 0);
    EXPECT_TRUE(log.Has("conn 1 1")) << log.Joined();
    Settle();
    auto diffs = Relevant();
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
    // A transfer on the link found.
    auto opened = KnownImage(96);
    ASSERT_TRUE(Load(StreamOf(pmid, *opened, FTYPE_PROG)));
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(
        SimRecordIs(Sim::Area::CurProgram, 0, opened->Bytes() + kAreaCurProgram.offset, kSizeProgram));
    // Ended by the owner, it is no longer tried.
    synth->Disconnect();
    ClearSim();
    Pump(CRemoteSynthImpl::kConnectRetryMs + 1000);
    EXPECT_FALSE(impl->IsConnected());
    EXPECT_EQ(Received(Sim::Rx::AllReq), 0);
}
INSTANTIATE_TEST_SUITE_P(BothModels, DamagedFirstAnswer,
                         ::testing::Combine(::testing::Values(kPmidTolva, kPmidNerimo),
                                            ::testing::Range(0, 3)));

// An instrument switched off behind a MIDI interface (its ports stay listed) is tried again by itself
// while the user works: no window covers the editor (none would end a gesture), the tries come
// seldom once the first have failed, and it is found once it is switched on.
TEST_P(SynthConnect, AnInstrumentOffBehindAnInterfaceIsTriedUnseenAndFoundWhenOn) {
    Make(Model(), false);
    sim->With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
    });
    Answer({HFC_MB_RESULT_CANCEL});
    EXPECT_FALSE(synth->Connect(false, true));
    HfcSetMessageBoxHook([](const HfcMessageBoxRequest& r) {
        ADD_FAILURE() << "unexpected message box: " << r.text;
        return static_cast<int>(HFC_MB_RESULT_CANCEL);
    });
    const auto Inquiries = [&] {
        sim->WaitIdle();
        return sim->With([](Sim::SimCore& c) { return static_cast<int>(c.ReceivedOf(Sim::kInquiryCode)); });
    };
    // The tries' pauses run on a clock the test moves on: one more try after a pause moved on (moved
    // again while idle and untried: a try that ends after a move starts its pause there).
    const auto TriedAfter = [&](uint32_t pause) {
        const int before = Inquiries();
        return PumpUntil(
            [&] {
                if (Inquiries() > before) return true;
                if (impl->IsIdle()) impl->AdvanceRetryClockForTest(pause);
                return false;
            },
            60000);
    };
    const int windows = headless.WindowsOpened();
    const int inquiries = Inquiries();
    for (int i = 0; i < CRemoteSynthImpl::kConnectRetriesSoon; ++i)
        ASSERT_TRUE(TriedAfter(CRemoteSynthImpl::kConnectRetryMs)) << "no try " << i + 1 << "\n"
                                                                   << log.Joined();
    ASSERT_TRUE(WaitIdle());
    Pump();
    EXPECT_FALSE(impl->IsConnected());
    EXPECT_EQ(headless.WindowsOpened(), windows) << "a try showed a window";
    const int tried = Inquiries() - inquiries;
    EXPECT_GE(tried, CRemoteSynthImpl::kConnectRetriesSoon);
    // Later tries are seldom: an early try's pause brings none.
    impl->AdvanceRetryClockForTest(CRemoteSynthImpl::kConnectRetryMs);
    Pump(4 * CRemoteSynthImpl::kPortsLookMs);
    EXPECT_EQ(Inquiries() - inquiries, tried);
    // Switched on, it is found at the next late try.
    sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
    ASSERT_TRUE(TriedAfter(CRemoteSynthImpl::kConnectRetryLateMs)) << log.Joined();
    ASSERT_TRUE(PumpUntil(
        [&] { return impl->IsConnected() && Online() && impl->IsSynced() && impl->IsIdle(); }, 60000))
        << log.Joined();
    ASSERT_TRUE(WaitIdle());
    Settle();
    auto diffs = Relevant();
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
}

TEST_P(SynthConnect, ThePollSeesTheInstrumentGoAndComeBack) {
    Make(Model());
    Pump();
    log.Clear();
    sim->With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Rx::ModeAndStateReq).Times(0));
    });
    ASSERT_TRUE(PumpUntil([&] { return log.Has("conn 1 0"); }, 10000)) << log.Joined();
    EXPECT_FALSE(Online());
    EXPECT_TRUE(impl->IsConnected());
    sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
    ASSERT_TRUE(PumpUntil([&] { return log.Has("conn 1 1"); }, 10000)) << log.Joined();
    EXPECT_TRUE(Online());
    // One event each way.
    Pump(200);
    EXPECT_EQ(log.Count("conn 1 0"), 1) << log.Joined();
    EXPECT_EQ(log.Count("conn 1 1"), 1) << log.Joined();

    // Disconnected, the poll runs on and tells nothing.
    synth->Disconnect();
    Pump();
    log.Clear();
    Pump(2500);
    EXPECT_EQ(log.Joined(), "");
}

// While the instrument listens without answering, no mode change is sent: a mode chosen then is the
// editor's, shown at once and owed; a sound chosen in global mode, as a host's program change does,
// is shown at once. Once the instrument answers again it takes both: both then hold the same.
TEST_P(SynthConnect, AModeAndASoundChosenWhileTheInstrumentIsSilentLeaveBothAlike) {
    Make(Model(), true, true);
    Pump();
    ASSERT_EQ(synth->PutMode(kModeGlobal), kModeGlobal);
    Settle();
    sim->With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
    });
    ASSERT_TRUE(PumpUntil([&] { return log.Has("conn 1 0"); }, 10000)) << log.Joined();
    log.Clear();
    ClearSim();
    const SOUNDINDEX chosen{1, 26};
    const SOUNDINDEX shown = synth->PutCurSound(chosen);
    EXPECT_EQ(shown.bank * 1000 + shown.number, 1026);
    EXPECT_EQ(synth->PutMode(kModeProgPlay), kModeProgPlay);
    EXPECT_EQ(synth->GetMode(), kModeProgPlay);
    EXPECT_EQ(Received(Sim::Rx::ModeChange), 0);
    sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
    ASSERT_TRUE(PumpUntil([&] { return log.Has("conn 1 1"); }, 10000)) << log.Joined();
    ASSERT_TRUE(WaitIdle());
    Settle();
    EXPECT_EQ(synth->GetCurSound().bank * 1000 + synth->GetCurSound().number, 1026);
    EXPECT_EQ(synth->GetMode(), kModeProgPlay);
    EXPECT_EQ(sim->With([](Sim::SimCore& c) { return c.State().mode; }), Sim::Mode::ProgPlay);
    EXPECT_EQ(sim->With([](Sim::SimCore& c) { return c.State().progBank * 1000 + c.State().progNumber; }),
              1026);
    auto diffs = Relevant(false);
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
}

// While the instrument is silent the poll's wait for its answer never holds up the main thread:
// the thread's own timers run in the middle of that wait. A poll that held the thread up would wait
// for the answer inside its own call, and no tick could ever see it waiting. (Told by what the ticks
// see, not by the time between them: on a machine loaded by other work, the scheduler alone can keep
// a thread from running for a long while.)
class TickCounter : public IAsyncDispatchHandler {
public:
    std::function<void()> onTick;
    void OnAsyncTimer(long) override { onTick(); }
    void OnAsyncEvent(long, long) override {}
};

TEST_P(SynthConnect, ThePollNeverHoldsUpTheMainThread) {
    Make(Model());
    sim->With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Rx::ModeAndStateReq).Times(0));
    });
    ASSERT_TRUE(PumpUntil([&] { return log.Has("conn 1 0"); }, 10000)) << log.Joined();
    std::unique_ptr<IAsyncDispatch> dispatch(AsyncDispatchCreate());
    TickCounter ticks;
    // The poll's waits in which the main thread's timers ran.
    int waitsWithTicks = 0;
    bool inWait = false;
    ticks.onTick = [&] {
        const bool waiting = impl->PollWaiting();
        if (waiting && !inWait) ++waitsWithTicks;
        inWait = waiting;
    };
    long timer = 0;
    ASSERT_TRUE(dispatch->CreateTimer(&ticks, &timer));
    dispatch->SetTimerPeriod(timer, 20);
    const int requestsBefore = Received(Sim::Rx::ModeAndStateReq);
    Pump(4500);
    dispatch->DestroyTimer(timer);
    // Polls went out and waited their second for an answer that never came; the ticks went on.
    EXPECT_GE(Received(Sim::Rx::ModeAndStateReq) - requestsBefore, 2);
    EXPECT_GE(waitsWithTicks, 2);
}

TEST_P(SynthConnect, ConnectWhileConnectedOnlyTellsTheStateAgain) {
    Make(Model());
    Pump();
    log.Clear();
    ClearSim();
    EXPECT_TRUE(synth->Connect(false, true));
    Pump();
    EXPECT_EQ(log.Joined(), "conn 1 1");
    EXPECT_EQ(Received(Sim::Rx::AllReq), 0);
}

INSTANTIATE_TEST_SUITE_P(BothModels, SynthConnect, ::testing::Values(kPmidTolva, kPmidNerimo));

}  // namespace
