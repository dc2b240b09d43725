// Transfers as a host drives the effect over the simulated instrument: a suspend during the
// connection's read starts no send; a connection started while a send runs drops the link only once
// that send has ended, with no dump cut on the wire; an effect opened while the instrument still sends
// the dump another effect asked for waits for its end instead of taking it for a missing instrument.
#include <gtest/gtest.h>

#include "Plugin/PluginOnSimulator.h"
#include "Support/StderrCapture.h"

using PluginSim::PluginOnSimulator;

namespace {

using namespace QorX0;

class HostSendThreaded : public PluginOnSimulator {
protected:
    CRemoteSynthImpl* Synth() const { return SynthOf(m_effect); }
    void Pump(int ms) {
        m_loop.RunUntil([] { return false; }, ms);
    }
    void MainsChanged(bool on) {
        m_effect->dispatcher(m_effect, effMainsChanged, 0, on ? 1 : 0, nullptr, 0.0f);
    }
    // Dumps the instrument has received since its logs were cleared.
    int DumpsReceived() {
        m_sim->WaitIdle();
        return m_sim->With([](Sim::SimCore& c) {
            int n = 0;
            for (const Sim::TimedBytes& m : c.ReceivedMessages()) {
                if (m.bytes.size() <= 5 || m.bytes[0] != 0xF0 || m.bytes[1] != 0x42) continue;
                const uint8_t code = m.bytes[4];
                for (uint8_t dump :
                     {Sim::Code::AllDump, Sim::Code::ProgDump, Sim::Code::CombiDump, Sim::Code::MultiDump,
                      Sim::Code::GlobalDump, Sim::Code::DrumKitDump, Sim::Code::ArpPatternDump,
                      Sim::Code::ExtControlDump, Sim::Code::CurProgDump, Sim::Code::CurCombiDump,
                      Sim::Code::CurMultiDump})
                    n += code == dump;
            }
            return n;
        });
    }
    // No message reached the instrument cut short, and it found none it could not read.
    void ExpectNoCutOnTheWire() {
        m_sim->WaitIdle();
        m_sim->With([](Sim::SimCore& c) {
            EXPECT_TRUE(c.DiscardedMessages().empty()) << c.DiscardedMessages().size() << " cut message(s)";
            std::string received;
            for (const Sim::TimedBytes& m : c.ReceivedMessages())
                if (m.bytes.size() > 4)
                    received += " " + std::to_string(m.bytes[4]) + ":" + std::to_string(m.bytes.size());
            for (const Sim::Bytes& m : c.SentMessages())
                EXPECT_FALSE(m.size() > 4 && m[0] == 0xF0 && m[1] == 0x42 && m[4] == Sim::Code::FormatError)
                    << "the instrument received a message it could not read; it received (code:size)"
                    << received;
        });
    }
    // Once the link is idle, in step with the instrument and owing nothing.
    bool Settled() {
        const bool done = m_loop.RunUntil(
            [&] { return Synth()->IsSynced() && Synth()->IsIdle() && Synth()->OwedCount() == 0; }, 90000);
        Pump(100);
        return done && m_loop.RunUntil([&] { return Synth()->IsIdle(); }, 60000);
    }
    void ExpectInstrumentHolds(const CHUNK_REMOTESYNTH& project) {
        const unsigned bytes = ProgramBankCount(GetParam()) * kAreaPrograms.BankSize();
        const bool same = m_sim->With([&](Sim::SimCore& c) {
            return std::memcmp(c.Image().Record(Sim::Area::Program, 0),
                               project.Bytes() + kAreaPrograms.offset, bytes) == 0;
        });
        EXPECT_TRUE(same) << "the instrument does not hold the project's programs";
        const auto diffs = EditorImageDiffs(*m_sim, Synth(), GetParam());
        EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
    }
    // A project whose every record is owed, handed over before the effect is switched on.
    void OpenProject(const CHUNK_REMOTESYNTH& project) {
        m_effect = Create();
        ASSERT_NE(m_effect, nullptr);
        SelectEverything(m_effect);
        ASSERT_EQ(SetChunk(m_effect, false, SynthTest::StreamOf(GetParam(), project, FTYPE_VSTBANK)), 1);
    }
    // The instrument sends its memory in about five seconds.
    void SlowInstrument() { m_sim->SetPacing(Sim::Pacing::Rate(200000, 1024)); }
    // The poll answered at once with every pause before a retry over, then the link idle again: a
    // retry that is due has run, without waiting for the poll's period.
    bool PollAfterPauses() {
        Synth()->AdvanceRetryClockForTest(10 * 60 * 1000);
        Synth()->PollNowForTest();
        if (!m_loop.RunUntil([&] { return !Synth()->PollWaiting(); }, 10000)) return false;
        if (!m_loop.RunUntil([&] { return Synth()->IsIdle(); }, 60000)) return false;
        Pump(50);
        return m_loop.RunUntil([&] { return Synth()->IsIdle(); }, 60000);
    }
    int CurrentProgramOfInstrument() {
        m_sim->WaitIdle();
        return m_sim->With([](Sim::SimCore& c) { return c.State().progNumber; });
    }
};

// The host switches the effect off while the connection reads the instrument: nothing is sent while
// it is off (the project stays owed), and switched on again it reads and sends it whole.
TEST_P(HostSendThreaded, ASuspendDuringTheReadStartsNoTransfer) {
    const auto project = SynthTest::KnownImage(401);
    OpenProject(*project);
    SlowInstrument();
    MainsChanged(true);
    ASSERT_TRUE(m_loop.RunUntil([&] { return Synth()->IsConnected() && Synth()->IsConnecting(); }, 20000));
    Pump(300);
    m_sim->With([](Sim::SimCore& c) { c.ClearLogs(); });
    MainsChanged(false);
    ASSERT_TRUE(m_loop.RunUntil([&] { return !Synth()->IsConnecting(); }, 60000));
    // The end of the connection and a few polls: still nothing goes.
    Pump(static_cast<int>(2 * CRemoteSynthImpl::kPollPeriodMs) + 500);
    EXPECT_TRUE(Synth()->IsIdle());
    EXPECT_EQ(DumpsReceived(), 0) << "a suspended effect sent the instrument its project";
    EXPECT_GT(Synth()->OwedCount(), 0u);

    MainsChanged(true);
    ASSERT_TRUE(Settled());
    ExpectInstrumentHolds(*project);
    ExpectNoCutOnTheWire();
}

// The editor opens (its connect) while a send of the project runs on a link that is up but not in
// step: the link is dropped and made again only after the send has ended, on the jobs' thread; the
// instrument ends with the project and no dump was cut on the wire.
TEST_P(HostSendThreaded, AConnectDuringASendDropsTheLinkOnlyAfterIt) {
    const auto project = SynthTest::KnownImage(402);
    OpenProject(*project);
    // The synchronisation fails and is not tried again: the link is up, not in step.
    m_sim->With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Rx::AllReq).Times(0));
    });
    std::vector<std::string> asked;
    HfcSetMessageBoxHook([&](const HfcMessageBoxRequest& r) {
        asked.push_back(r.text);
        return static_cast<int>(HFC_MB_RESULT_CANCEL);
    });
    MainsChanged(true);
    ASSERT_TRUE(m_loop.RunUntil([&] { return Synth()->IsConnected() && !Synth()->IsConnecting(); }, 60000));
    ASSERT_FALSE(Synth()->IsSynced());
    m_sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
    // A file the user opens is sent; the instrument takes its time to answer.
    Sim::Fault slow = Sim::Fault::Make(Sim::FaultAction::Delay, Sim::Code::ProgDump);
    slow.delayMs = 800;
    m_sim->With([&](Sim::SimCore& c) { c.AddFault(slow); });
    const auto file = SynthTest::KnownImage(403);
    std::istringstream is(SynthTest::StreamOf(GetParam(), *file, FTYPE_BANKPROG, 2), std::ios::binary);
    ASSERT_TRUE(Synth()->LoadStream(is, 2));
    ASSERT_TRUE(m_loop.RunUntil([&] { return !Synth()->IsIdle(); }, 10000));
    Pump(100);
    Synth()->StartConnect(false, true);
    ASSERT_TRUE(Settled());
    auto want = fixtures::CopyImage(*project);
    std::memcpy(want->Bytes() + kAreaPrograms.At(2, 0), file->Bytes() + kAreaPrograms.At(2, 0),
                kAreaPrograms.BankSize());
    ExpectInstrumentHolds(*want);
    ExpectNoCutOnTheWire();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("failed to synchronize"), std::string::npos) << asked[0];
}

// An effect closed while its connection reads the instrument, and another opened at once: the new one
// meets the rest of the dump, waits for it to end and connects, asking nothing.
TEST_P(HostSendThreaded, AnEffectOpenedWhileTheInstrumentStillSendsWaitsForTheDump) {
    SlowInstrument();
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    ASSERT_TRUE(m_loop.RunUntil([&] { return Synth()->IsConnected() && Synth()->IsConnecting(); }, 20000));
    Pump(500);
    m_effect->dispatcher(m_effect, effClose, 0, 0, nullptr, 0.0f);
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    // The unexpected-question hook of the fixture fails the test on "... is not found".
    ASSERT_TRUE(WaitConnected(m_effect));
    EXPECT_TRUE(Synth()->IsSynced());
    const auto diffs = EditorImageDiffs(*m_sim, Synth(), GetParam());
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
}

// An interface that loses the answers to long messages: a program bank the user opened never gets
// through, and the user is told once. The host then plays, choosing programs of that bank, whose
// slots gave up: each choice reaches the instrument, and no chain of tries of the current program
// ends in another notice.
TEST_P(HostSendThreaded, HostProgramChangesAfterAGiveUpBringNoFurtherNotice) {
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    ASSERT_TRUE(WaitConnected(m_effect));
    ASSERT_EQ(Synth()->GetSoundMode(), kModeProgPlay);
    ASSERT_EQ(Synth()->GetCurSound().bank, 0);
    m_sim->With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).AtLeast(400).Times(0));
    });
    CStderrCapture log;
    const auto file = SynthTest::KnownImage(405);
    std::istringstream is(SynthTest::StreamOf(GetParam(), *file, FTYPE_BANKPROG, 0), std::ios::binary);
    ASSERT_TRUE(Synth()->LoadStream(is, 0));
    constexpr const char* kGaveUp = "did not answer the send";
    for (int i = 0; i < 12 && log.Count(kGaveUp) == 0; ++i) ASSERT_TRUE(PollAfterPauses());
    ASSERT_EQ(log.Count(kGaveUp), 1) << log.Text();
    ASSERT_EQ(Synth()->HoldOf({RecArea::Program, 10}), CSendLedger::Hold::GaveUp);

    // The host plays on: a program change every bar over the slots that gave up, the retries'
    // pauses over between them.
    m_sim->WaitIdle();
    m_sim->With([](Sim::SimCore& c) { c.ClearLogs(); });
    for (int bar = 0; bar < 12; ++bar) {
        const int program = 10 + bar % 4;
        SCOPED_TRACE("program " + std::to_string(program));
        m_effect->dispatcher(m_effect, effSetProgram, 0, program, nullptr, 0.0f);
        ASSERT_TRUE(PollAfterPauses());
        EXPECT_EQ(CurrentProgramOfInstrument(), program) << "the host's choice did not reach the instrument";
    }
    EXPECT_EQ(log.Count(kGaveUp), 1) << log.Text();
    EXPECT_LE(m_sim->With([](Sim::SimCore& c) { return c.ReceivedOf(Sim::Code::CurProgDump); }), 1u)
        << "the current program was tried again and again";
}

INSTANTIATE_TEST_SUITE_P(BothModels, HostSendThreaded, ::testing::Values(1, 9));

}  // namespace
