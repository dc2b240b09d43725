// What a host saves and what the instrument ends with, as a host drives the effect: projects opened
// and saved with the instrument off, silent, being read, switched off and on behind ports that stay
// listed, or refusing a transfer. The editor's image is what every save holds; what the instrument
// has not taken yet goes to it once it can, and nothing older ever overwrites something newer.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "Plugin/PluginOnSimulator.h"

using PluginSim::PluginOnSimulator;

namespace {

using namespace QorX0;

class HostState : public PluginOnSimulator {
protected:
    // Once the link has nothing left to do and the instrument owes nothing.
    bool Settled(int ms = 60000) {
        const bool done =
            RunPolling([&] { return Synth()->IsIdle() && Synth()->OwedCount() == 0 && Online(); }, ms);
        Pump(100);
        return done && m_loop.RunUntil([&] { return Synth()->IsIdle(); }, ms);
    }
    // The instrument listens and says nothing, until Speak.
    void Silence() {
        m_sim->With([](Sim::SimCore& c) {
            c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
        });
        ASSERT_TRUE(RunPolling([&] { return !Online(); })) << "the poll never saw it fall silent";
    }
    void Speak() {
        m_sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
    }
    // The boxes a connection asks are answered as the user would, and counted.
    void AnswerBoxes(int result) {
        HfcSetMessageBoxHook([this, result](const HfcMessageBoxRequest& r) {
            m_asked.push_back(r.text);
            return result;
        });
    }
    std::vector<uint8_t> SimRecords(Sim::Area area, int first, size_t bytes) {
        return m_sim->With([&](Sim::SimCore& c) {
            const uint8_t* r = c.Image().Record(area, first);
            return std::vector<uint8_t>(r, r + bytes);
        });
    }
    static bool Holds(const std::vector<uint8_t>& got, const CHUNK_REMOTESYNTH& want, unsigned offset) {
        return std::memcmp(got.data(), want.Bytes() + offset, got.size()) == 0;
    }
    std::string Bank(const CHUNK_REMOTESYNTH& image) const {
        return SynthTest::StreamOf(GetParam(), image, FTYPE_VSTBANK);
    }
    // The parts of the image a chunk of this kind carries, as the chunk holds them, against want.
    std::unique_ptr<CHUNK_REMOTESYNTH> Reload(const std::string& chunk) {
        auto image = fixtures::CopyImage(*SynthTest::KnownImage(999));
        PERSISTPARAMS params{};
        params.image = image.get();
        std::istringstream is(chunk, std::ios::binary);
        if (!PersistLoadStream(is, GetParam(), &params)) return nullptr;
        return image;
    }
    void ExpectChunkHolds(const std::string& chunk, FTYPE kind, const CHUNK_REMOTESYNTH& want) {
        const auto image = Reload(chunk);
        ASSERT_TRUE(image) << "the chunk does not load";
        for (const Area& area : AreasOf(kind))
            EXPECT_TRUE(SynthTest::SameBytes(*image, want, area.offset, area.size))
                << area.name << " of kind " << kind << " differs";
    }
    unsigned ProgramBytes() const { return ProgramBankCount(GetParam()) * kAreaPrograms.BankSize(); }

    std::vector<std::string> m_asked;
};

// A preset saved while no instrument answers is one sound, after the host handed over its project as
// before it: restored in another project whose instrument is on, it changes that sound only.
TEST_P(HostState, APresetSavedWithNoInstrumentIsOneSound) {
    const auto project = SynthTest::KnownImage(61);
    m_effect = Create();  // never switched on: nothing is looked for
    ASSERT_NE(m_effect, nullptr);
    ASSERT_EQ(SetChunk(m_effect, false, Bank(*project)), 1);
    const std::string preset = GetChunk(m_effect, true);
    const std::string bank = GetChunk(m_effect, false);
    ASSERT_GT(preset.size(), 4u);
    EXPECT_LT(preset.size(), bank.size() / 10) << "the preset holds the bank";
    m_effect->dispatcher(m_effect, effClose, 0, 0, nullptr, 0.0f);

    m_effect = CreateStarted();
    ASSERT_TRUE(WaitConnected(m_effect));
    const auto programsBefore = SimRecords(Sim::Area::Program, 0, kAreaPrograms.BankSize());
    const auto kitsBefore = SimRecords(Sim::Area::DrumKit, 0, kAreaDrumKits.Size());
    ASSERT_EQ(SetChunk(m_effect, true, preset), 1);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(SimRecords(Sim::Area::Program, 0, kAreaPrograms.BankSize()), programsBefore);
    EXPECT_EQ(SimRecords(Sim::Area::DrumKit, 0, kAreaDrumKits.Size()), kitsBefore);
    EXPECT_TRUE(Holds(SimRecords(Sim::Area::CurProgram, 0, kSizeProgram), *project, kAreaCurProgram.offset));
    const auto diffs = EditorImageDiffs(*m_sim, Synth(), GetParam());
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
}

// The project's state stays what the editor shows, and what a save holds, when the synchronisation
// at switch-on fails (the dump never comes, the retry declined) or is cut by a suspend; it reaches
// the instrument at the next connection that succeeds.
TEST_P(HostState, AFailedOrCutSynchronisationKeepsTheProjectAndSendsItLater) {
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut by a suspend" : "the dump never comes");
        const auto project = SynthTest::KnownImage(cut ? 63 : 62);
        m_effect = Create();
        ASSERT_NE(m_effect, nullptr);
        SelectEverything(m_effect);
        ASSERT_EQ(SetChunk(m_effect, false, Bank(*project)), 1);
        m_sim->With([](Sim::SimCore& c) {
            c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Rx::AllReq).Times(0));
        });
        AnswerBoxes(HFC_MB_RESULT_CANCEL);
        m_effect->dispatcher(m_effect, effMainsChanged, 0, 1, nullptr, 0.0f);
        if (cut) {
            ASSERT_TRUE(
                m_loop.RunUntil([&] { return Synth()->IsConnecting() && Synth()->IsConnected(); }, 20000));
            Pump(200);
            m_effect->dispatcher(m_effect, effMainsChanged, 0, 0, nullptr, 0.0f);
        }
        ASSERT_TRUE(m_loop.RunUntil([&] { return !Synth()->IsConnecting(); }, 60000));
        Pump(100);
        EXPECT_FALSE(Synth()->IsSynced());
        EXPECT_TRUE(SynthTest::SameBytes(*ImageOf(m_effect), *project, kAreaPrograms.offset, ProgramBytes()))
            << "the editor no longer shows the project";
        const std::string saved = GetChunk(m_effect, false);
        ASSERT_GT(saved.size(), 4u);
        ExpectChunkHolds(saved, FTYPE_VSTBANK, *project);

        // The instrument answers well: the next connection brings the project to it.
        Speak();
        if (cut) m_effect->dispatcher(m_effect, effMainsChanged, 0, 1, nullptr, 0.0f);
        Synth()->StartConnect(false, true);
        ASSERT_TRUE(m_loop.RunUntil([&] { return Synth()->IsSynced(); }, 60000));
        ASSERT_TRUE(Settled());
        EXPECT_TRUE(Holds(SimRecords(Sim::Area::Program, 0, ProgramBytes()), *project, kAreaPrograms.offset));
        m_effect->dispatcher(m_effect, effClose, 0, 0, nullptr, 0.0f);
        m_effect = nullptr;
    }
}

// Automation and edits made while no instrument answers, after the host's chunk, are in the next save
// and reach the instrument when it answers; with it silent meanwhile (the host's chunk handed over
// during the silence), they are not undone when it answers again.
TEST_P(HostState, ChangesAfterTheHostsChunkAreSavedAndReachTheInstrument) {
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "instrument silent" : "instrument not looked for yet");
        const auto project = SynthTest::KnownImage(silent ? 65 : 64);
        if (silent) {
            m_effect = CreateStarted();
            ASSERT_TRUE(WaitConnected(m_effect));
            Silence();
        } else {
            m_effect = Create();
        }
        ASSERT_NE(m_effect, nullptr);
        ASSERT_EQ(SetChunk(m_effect, false, Bank(*project)), 1);
        const auto before = ImageOf(m_effect);
        for (VstInt32 index = 0; index < m_effect->numParams; ++index)
            m_effect->setParameter(m_effect, index, index % 2 ? 0.9f : 0.1f);
        Pump(50);
        const auto edited = ImageOf(m_effect);
        ASSERT_FALSE(SynthTest::SameBytes(*edited, *before, 0, sizeof *edited))
            << "no parameter changed anything";
        // In the save.
        const std::string saved = GetChunk(m_effect, false);
        ExpectChunkHolds(saved, FTYPE_VSTBANK, *edited);
        const auto reloaded = Reload(saved);
        ASSERT_TRUE(reloaded);
        EXPECT_TRUE(SynthTest::SameBytes(*reloaded, *edited, kAreaCurProgram.offset, kAreaCurProgram.Size()));
        // On the instrument once it answers, and still in the editor.
        if (silent)
            Speak();
        else
            m_effect->dispatcher(m_effect, effMainsChanged, 0, 1, nullptr, 0.0f);
        ASSERT_TRUE(Settled());
        EXPECT_TRUE(
            SynthTest::SameBytes(*ImageOf(m_effect), *edited, kAreaCurProgram.offset, kAreaCurProgram.Size()))
            << "the edit was undone";
        const auto diffs = EditorImageDiffs(*m_sim, Synth(), GetParam());
        EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
        m_effect->dispatcher(m_effect, effClose, 0, 0, nullptr, 0.0f);
        m_effect = nullptr;
    }
}

// One drum kit file opened into two slots while no instrument answers: both reach it.
TEST_P(HostState, OneFileOpenedIntoTwoSlotsReachesBoth) {
    const auto file = SynthTest::KnownImage(66);
    const std::string path = m_dir + "/kit.dat";
    {
        std::ofstream os(path, std::ios::binary);
        const std::string bytes = SynthTest::StreamOf(GetParam(), *file, FTYPE_DKIT, 5);
        os.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    m_effect = Create();
    ASSERT_NE(m_effect, nullptr);
    ASSERT_TRUE(Synth()->LoadFile(path.c_str(), 5));
    ASSERT_TRUE(Synth()->LoadFile(path.c_str(), 7));
    m_effect->dispatcher(m_effect, effMainsChanged, 0, 1, nullptr, 0.0f);
    ASSERT_TRUE(WaitConnected(m_effect));
    ASSERT_TRUE(Settled());
    const unsigned kit5 = kAreaDrumKits.offset + 5 * kSizeDrumKit;
    for (const int slot : {5, 7})
        EXPECT_TRUE(Holds(SimRecords(Sim::Area::DrumKit, slot, kSizeDrumKit), *file, kit5)) << "kit " << slot;
}

// A host saves while the connection reads the instrument's memory: each save returns while the read
// goes on, and holds what the editor shows (the project, a file opened on top), a preset one sound.
TEST_P(HostState, SavesWhileAConnectionReadsHoldWhatTheEditorShows) {
    const auto project = SynthTest::KnownImage(67);
    const auto file = SynthTest::KnownImage(68);
    const std::string path = m_dir + "/bank.dat";
    {
        std::ofstream os(path, std::ios::binary);
        const std::string bytes = SynthTest::StreamOf(GetParam(), *file, FTYPE_BANKPROG, 1);
        os.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    Sim::Pacing pacing;
    pacing.bytesPerSecond = 250000;  // the whole memory in a few seconds
    m_sim->SetPacing(pacing);
    m_effect = Create();
    ASSERT_NE(m_effect, nullptr);
    SelectEverything(m_effect);
    ASSERT_EQ(SetChunk(m_effect, false, Bank(*project)), 1);
    ASSERT_TRUE(Synth()->LoadFile(path.c_str(), 1));
    auto shown = ImageOf(m_effect);
    m_effect->dispatcher(m_effect, effMainsChanged, 0, 1, nullptr, 0.0f);
    ASSERT_TRUE(m_loop.RunUntil([&] { return Synth()->IsConnected() && Synth()->IsConnecting(); }, 20000));
    Pump(300);
    const std::string bank = GetChunk(m_effect, false);
    const std::string preset = GetChunk(m_effect, true);
    EXPECT_TRUE(Synth()->IsConnecting()) << "the saves waited for the read";
    ASSERT_GT(bank.size(), 4u);
    ExpectChunkHolds(bank, FTYPE_VSTBANK, *shown);
    EXPECT_LT(preset.size(), bank.size() / 10);
    ExpectChunkHolds(preset, FTYPE_VSTPROG, *shown);
    ASSERT_TRUE(WaitConnected(m_effect));
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(SynthTest::SameBytes(*ImageOf(m_effect), *shown, kAreaPrograms.offset, ProgramBytes()));
    const auto diffs = EditorImageDiffs(*m_sim, Synth(), GetParam());
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
}

// One total-recall rule: a project restores what the setup's switches select (here the programs),
// whether it is opened with the instrument on or before it is; the rest stays the instrument's own.
TEST_P(HostState, TotalRecallSelectsTheSameWithTheInstrumentOnOrOff) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "opened with the instrument on" : "opened before it is on");
        const auto project = SynthTest::KnownImage(on ? 69 : 70);
        const auto kitsBefore = SimRecords(Sim::Area::DrumKit, 0, kAreaDrumKits.Size());
        const auto combisBefore = SimRecords(Sim::Area::Combination, 0, kAreaCombis.Size());
        m_effect = on ? CreateStarted() : Create();
        ASSERT_NE(m_effect, nullptr);
        ISection* setup = Synth()->GetSetup();
        setup->PutParamIEx(0x8100, 0, kPutForce | kPutNotify);   // not everything
        setup->PutParamIEx(0x8200, 1, kPutForce | kPutNotify);   // programs
        setup->PutParamIEx(0x8300, -1, kPutForce | kPutNotify);  // of every bank
        for (int pid : {0x8500, 0x8800, 0x8A00, 0x8C00, 0x8E00})
            setup->PutParamIEx(pid, 0, kPutForce | kPutNotify);
        if (on) {
            ASSERT_TRUE(WaitConnected(m_effect));
        }
        ASSERT_EQ(SetChunk(m_effect, false, Bank(*project)), 1);
        if (!on) m_effect->dispatcher(m_effect, effMainsChanged, 0, 1, nullptr, 0.0f);
        ASSERT_TRUE(WaitConnected(m_effect));
        ASSERT_TRUE(Settled());
        EXPECT_TRUE(Holds(SimRecords(Sim::Area::Program, 0, ProgramBytes()), *project, kAreaPrograms.offset));
        EXPECT_EQ(SimRecords(Sim::Area::DrumKit, 0, kAreaDrumKits.Size()), kitsBefore);
        EXPECT_EQ(SimRecords(Sim::Area::Combination, 0, kAreaCombis.Size()), combisBefore);
        const auto diffs = EditorImageDiffs(*m_sim, Synth(), GetParam());
        EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
        m_effect->dispatcher(m_effect, effClose, 0, 0, nullptr, 0.0f);
        m_effect = nullptr;
    }
}

// Switched off and on behind an interface whose ports stay listed, the instrument comes back with its
// stored sound in place of the one the user opened: once it answers, the two agree again.
TEST_P(HostState, AnInstrumentSwitchedOffAndOnBehindListedPortsAgreesWithTheEditorAgain) {
    m_effect = CreateStarted();
    ASSERT_TRUE(WaitConnected(m_effect));
    const auto opened = SynthTest::KnownImage(71);
    ASSERT_EQ(SetChunk(m_effect, true, SynthTest::StreamOf(GetParam(), *opened, FTYPE_VSTPROG)), 1);
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Holds(SimRecords(Sim::Area::CurProgram, 0, kSizeProgram), *opened, kAreaCurProgram.offset));
    Silence();
    // Switched on again: its edit buffer holds the stored program.
    m_sim->With([](Sim::SimCore& c) {
        std::memcpy(c.Image().Record(Sim::Area::CurProgram, 0), c.Image().Record(Sim::Area::Program, 3),
                    kSizeProgram);
    });
    Speak();
    ASSERT_TRUE(RunPolling([&] { return Online(); }));
    ASSERT_TRUE(Settled());
    const auto diffs = EditorImageDiffs(*m_sim, Synth(), GetParam());
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
}

// The host closes the effect and switches it off while a whole-memory transfer runs: each call
// returns while the transfer would still run, and no question is asked.
TEST_P(HostState, SuspendAndCloseDuringAReadReturnAtOnce) {
    Sim::Pacing pacing;
    pacing.bytesPerSecond = 100000;  // the whole memory in about ten seconds
    m_sim->SetPacing(pacing);
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    ASSERT_TRUE(m_loop.RunUntil([&] { return Synth()->IsConnected() && Synth()->IsConnecting(); }, 20000));
    Pump(500);
    ASSERT_FALSE(m_sim->WaitIdle(0)) << "the read ended before the host's calls";
    m_effect->dispatcher(m_effect, effMainsChanged, 0, 0, nullptr, 0.0f);
    m_effect->dispatcher(m_effect, effClose, 0, 0, nullptr, 0.0f);
    m_effect = nullptr;
    // Returned while the instrument still sends the memory asked for: neither waited for the read.
    EXPECT_FALSE(m_sim->WaitIdle(0)) << "the calls returned only once the read had ended";
    EXPECT_TRUE(m_asked.empty());
}

// The host closes the effect, from a thread of its own, while the project goes to the instrument
// behind an interface far slower than any (each block of the dump is given more than a minute on the
// wire): the close does not wait for the wire. The message is cut and closed with its end byte (the
// instrument drops it and takes none of the project), nothing goes after it, and no thread of the
// effect is left.
TEST_P(HostState, ACloseDuringASlowSendCutsItsMessageAndReturns) {
    // Taken by the link's output when its ports open: 100 ms a byte.
    m_loopback.SetExclusivePauseMicrosPerByte(100000);
    const int threads = TestHost::ThreadCount();
    m_effect = CreateStarted();
    ASSERT_TRUE(WaitConnected(m_effect));
    const uint32_t instrument = m_port->Destination();
    // Everything sent to the instrument, and its last exclusive byte.
    uint8_t lastExclusive = 0;
    auto sentTo = [&] {
        std::vector<uint8_t> bytes;
        for (const CMidiLoopback::Sent& s : m_loopback.GetSent()) {
            if (s.destination != instrument) continue;
            bytes.insert(bytes.end(), s.bytes.begin(), s.bytes.end());
            if (s.exclusive && !s.bytes.empty()) lastExclusive = s.bytes.back();
        }
        return bytes;
    };
    const size_t before = sentTo().size();
    const auto project = SynthTest::KnownImage(72);
    SelectEverything(m_effect);
    ASSERT_EQ(SetChunk(m_effect, false, Bank(*project)), 1);
    // Its first block is out, the rest waits for the wire.
    ASSERT_TRUE(m_loop.RunUntil([&] { return sentTo().size() >= before + 1024; }, 60000)) << "no send began";

    std::atomic<bool> closed{false};
    std::thread host([&] {
        m_effect->dispatcher(m_effect, effClose, 0, 0, nullptr, 0.0f);
        closed.store(true);
    });
    const bool returned = m_loop.RunUntil([&] { return closed.load(); }, 30000);
    EXPECT_TRUE(returned) << "the close waited for the wire";
    // (Without the wait given up, the close still ends once the block's time is over.)
    m_loop.RunUntil([&] { return closed.load(); }, RunLoop::kForever);
    host.join();
    m_effect = nullptr;

    const std::vector<uint8_t> sent = sentTo();
    ASSERT_GT(sent.size(), before);
    EXPECT_EQ(lastExclusive, 0xF7) << "the cut message was left open on the wire";
    EXPECT_LT(sent.size(), before + 4 * 1024u) << "the dump went on after the close";
    m_sim->WaitIdle();
    EXPECT_FALSE(Holds(SimRecords(Sim::Area::Program, 0, ProgramBytes()), *project, kAreaPrograms.offset));
    EXPECT_EQ(TestHost::ThreadCountSettled(threads), threads) << "a thread of the effect was left";
    m_loop.RunUntil([] { return false; }, 200);
    EXPECT_EQ(sentTo().size(), sent.size()) << "something went out after the close";
}

INSTANTIATE_TEST_SUITE_P(BothModels, HostState, ::testing::Values(1, 9));

}  // namespace
