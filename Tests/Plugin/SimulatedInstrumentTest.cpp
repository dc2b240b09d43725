// The plug-in over the real remote synthesizer, connected to the simulated instrument on the
// loopback: host MIDI reaches the instrument at the block's start plus the event's offset plus the
// setup's latency.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "Plugin/PluginOnSimulator.h"
#include "Support/WaitedOutCounter.h"

using PluginSim::PluginOnSimulator;

TEST_P(PluginOnSimulator, HostMidiArrivesAtTheBlockStartPlusOffsetPlusLatency) {
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    auto* vst = static_cast<QorVst*>(AudioEffect::FromAEffect(m_effect));
    // The connection runs once the host has switched the effect on; its transfers own the wire.
    ASSERT_TRUE(WaitConnected(m_effect));
    QorX0::ISection* setup = vst->GetRemoteSynth()->GetSetup();
    setup->PutParamI(0x9200, 10);
    m_loop.RunUntil([] { return false; }, 10);
    ASSERT_EQ(setup->GetParamI(0x9200), 10);
    m_sim->With([](Sim::SimCore& c) { c.ClearLogs(); });

    m_effect->dispatcher(m_effect, effSetSampleRate, 0, 0, nullptr, 48000.0f);
    const uint64_t low = static_cast<uint64_t>(GetSysTick()) * 1000;
    ASSERT_TRUE(TestHost::Process(m_effect,
                                  {TestHost::Midi(480, 0x90, 62, 100), TestHost::Midi(0, 0x90, 60, 100),
                                   TestHost::Midi(-7, 0x90, 61, 100)},
                                  512));
    const uint64_t high = static_cast<uint64_t>(GetSysTick()) * 1000;
    ASSERT_TRUE(m_sim->WaitReceived(3));
    auto received = m_sim->With([](Sim::SimCore& c) { return c.ReceivedMessages(); });
    ASSERT_EQ(received.size(), 3u);
    // In time order: the negative offset counts as the block's start.
    EXPECT_TRUE(received[0].bytes[1] == 60 || received[0].bytes[1] == 61);
    EXPECT_EQ(received[2].bytes[1], 62);
    const int64_t latency = 10000;
    for (const auto& m : received) {
        const int64_t offset = m.bytes[1] == 62 ? 10000 : 0;
        // Never early; late only by the time the wire and a busy machine take.
        EXPECT_GE(m.timeUs, static_cast<int64_t>(low) + offset + latency) << int(m.bytes[1]);
        EXPECT_LT(m.timeUs, static_cast<int64_t>(high) + offset + latency + 200000) << int(m.bytes[1]);
    }
}

// The host closes the effect while the user's receive-all waits for an instrument that does not
// answer (each of its requests would wait 10 s): the close ends the transfer, the effect goes once
// the main thread is back at its outermost loop, and a new effect starts at once.
TEST_P(PluginOnSimulator, CloseWhileATransferRunsAbortsItAndLeavesNothing) {
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    auto* vst = static_cast<QorVst*>(AudioEffect::FromAEffect(m_effect));
    QorX0::IRemoteSynth* synth = vst->GetRemoteSynth();
    ASSERT_TRUE(m_loop.RunUntil(
        [&] { return synth->GetConnectionState(nullptr, nullptr, nullptr, nullptr, nullptr); }, 20000));
    m_loop.RunUntil([] { return false; }, 50);
    m_sim->With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Rx::AllReq).Times(0));
        c.ClearLogs();
    });
    std::atomic<bool> started{false};
    std::atomic<bool> closed{false};
    std::atomic<int> transferEnded{0};
    std::atomic<int64_t> closeMs{-1};
    int depthAtEnd = -1;
    bool received = true;
    // The user starts a receive-all on the main thread; the host closes the effect meanwhile.
    m_loop.Post(nullptr, [&] {
        started = true;
        received = synth->ExecCommand(2, 0, 0, 0, 0);  // receive all
        depthAtEnd = m_loop.NestingDepth();
        transferEnded = 1;
    });
    std::thread host([&] {
        while (!started) std::this_thread::yield();
        // Once the request is on the wire and its wait has begun.
        for (int i = 0; i < 2000 && !m_sim->With([](Sim::SimCore& c) {
                 for (const auto& m : c.ReceivedMessages())
                     if (m.bytes.size() > 4 && m.bytes[0] == 0xF0 && m.bytes[4] == Sim::Rx::AllReq)
                         return true;
                 return false;
             });
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const auto t0 = std::chrono::steady_clock::now();
        m_effect->dispatcher(m_effect, effClose, 0, 0, nullptr, 0.0f);
        closeMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0)
                      .count();
        closed = true;
    });
    ASSERT_TRUE(m_loop.RunUntil([&] { return closed.load(); }, 30000));
    host.join();
    m_effect = nullptr;
    EXPECT_EQ(transferEnded.load(), 1);
    EXPECT_FALSE(received);
    // The transfer was deleted from under nothing: it had returned to the outermost loop first.
    EXPECT_EQ(depthAtEnd, 1);
    // Well within the first request's own 10 s wait: the close did not wait for it.
    EXPECT_LT(closeMs.load(), 5000);
    EXPECT_FALSE(std::filesystem::exists(m_dir + "/" + CAtomicInstance::LockName(GetParam())));
    // A new effect starts at once.
    m_sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
    m_effect = Create();
    EXPECT_NE(m_effect, nullptr);
}

// A project saved while the instrument is connected keeps the instrument's data: every kind of chunk,
// in every sound mode, loads into a fresh effect (as when the project is opened again) and shows the
// image the instrument had.
TEST_P(PluginOnSimulator, ChunksSavedWhileConnectedLoadIntoAFreshEffect) {
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    SelectEverything(m_effect);
    ASSERT_TRUE(WaitConnected(m_effect));
    QorX0::CRemoteSynthImpl* synth = SynthOf(m_effect);
    struct Saved {
        bool preset;
        QorX0::FTYPE kind;
        std::string chunk;
        std::unique_ptr<QorX0::CHUNK_REMOTESYNTH> image;
    };
    std::vector<Saved> saved;
    const struct {
        unsigned char mode;
        QorX0::FTYPE kind;
    } modes[] = {{QorX0::kModeProgPlay, QorX0::FTYPE_VSTPROG},
                 {QorX0::kModeCombiPlay, QorX0::FTYPE_VSTCOMBI},
                 {QorX0::kModeMulti, QorX0::FTYPE_VSTMULTI}};
    for (const auto& m : modes) {
        synth->PutMode(m.mode);
        ASSERT_TRUE(m_loop.RunUntil([&] { return synth->GetSoundMode() == m.mode; }, 5000)) << int(m.mode);
        m_loop.RunUntil([] { return false; }, 50);
        std::string chunk = GetChunk(m_effect, true);
        saved.push_back(Saved{true, m.kind, std::move(chunk), ImageOf(m_effect)});
    }
    saved.push_back(Saved{false, QorX0::FTYPE_VSTBANK, GetChunk(m_effect, false), ImageOf(m_effect)});
    m_effect->dispatcher(m_effect, effClose, 0, 0, nullptr, 0.0f);
    m_effect = nullptr;

    for (const Saved& s : saved) {
        SCOPED_TRACE(testing::Message() << "kind " << s.kind);
        // More than the empty state: the instrument's data.
        ASSERT_GT(s.chunk.size(), 4u);
        ExpectFreshEffectShows(s.chunk, s.preset, s.kind, *s.image);
    }
}

// A project opened before the instrument answered: the state the host handed over goes to the
// instrument when it connects, and a save after that hands the same state back.
TEST_P(PluginOnSimulator, StateHandedOverBeforeConnectingIsSavedWholeAfterIt) {
    const auto known = SynthTest::KnownImage(29);
    const std::string restored = SynthTest::StreamOf(GetParam(), *known, QorX0::FTYPE_VSTBANK);
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    SelectEverything(m_effect);
    ASSERT_EQ(SetChunk(m_effect, false, restored), 1);
    ASSERT_TRUE(WaitConnected(m_effect));
    ASSERT_EQ(SynthOf(m_effect)->OwedCount(), 0u);
    const std::string chunk = GetChunk(m_effect, false);
    m_effect->dispatcher(m_effect, effClose, 0, 0, nullptr, 0.0f);
    m_effect = nullptr;
    ASSERT_GT(chunk.size(), 4u);
    ExpectFreshEffectShows(chunk, false, QorX0::FTYPE_VSTBANK, *known);
}

// The instrument's answers are damaged when the effect looks for it on its ports, listed all along:
// the effect goes on trying them by itself and finds it once it answers well, without a question.
// Meanwhile the host's calls on its own thread are served without waiting out a time-out, and a
// parameter it set is in its save once the instrument is found.
TEST_P(PluginOnSimulator, AnInstrumentThatAnsweredBadlyIsFoundLater) {
    Sim::Fault cut = Sim::Fault::Make(Sim::FaultAction::Truncate, Sim::kAnyCode).Times(0);
    cut.offset = 6;
    m_sim->With([&](Sim::SimCore& c) { c.AddFault(cut); });
    int asked = 0;
    AnswerCancelCounting(&asked);
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    QorX0::CRemoteSynthImpl* synth = SynthOf(m_effect);
    ASSERT_TRUE(m_loop.RunUntil([&] { return asked > 0 && !synth->IsConnecting(); }, 10000));
    const int askedFirst = asked;
    // Waits of the effect's main thread and of the host's thread that ran into a long time-out.
    Sim::WaitedOutCounter waits(900);
    // The host sets a parameter, then saves over and over while the tries go on.
    const VstInt32 index = 0;
    std::atomic<bool> stop{false};
    std::atomic<bool> hostDone{false};
    std::atomic<int> saves{0};
    std::thread host([&] {
        waits.WatchThisThread();
        m_effect->setParameter(m_effect, index, 0.71f);
        while (!stop.load()) {
            GetChunk(m_effect, false);
            saves.fetch_add(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        hostDone = true;
    });
    m_loop.RunUntil([] { return false; }, 2 * QorX0::CRemoteSynthImpl::kConnectRetryMs + 500);
    stop = true;
    const bool served = m_loop.RunUntil([&] { return hostDone.load(); }, 5000);
    host.join();
    ASSERT_TRUE(served);
    EXPECT_GT(saves.load(), 1);
    EXPECT_FALSE(synth->IsConnected());
    const float shown = m_effect->getParameter(m_effect, index);
    // Answering well again, it is found.
    m_sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
    ASSERT_TRUE(WaitConnected(m_effect));
    waits.Stop();
    EXPECT_EQ(waits.Count(), 0);
    EXPECT_EQ(asked, askedFirst);
    EXPECT_EQ(m_effect->getParameter(m_effect, index), shown);
    const std::string online = GetChunk(m_effect, false);
    m_effect->dispatcher(m_effect, effClose, 0, 0, nullptr, 0.0f);
    m_effect = nullptr;
    // The save brings the parameter back in a fresh effect.
    AEffect* fresh = Create();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->getParameter(fresh, index), shown);
    EXPECT_EQ(SetChunk(fresh, false, online), 1);
    EXPECT_EQ(fresh->getParameter(fresh, index), shown);
    fresh->dispatcher(fresh, effClose, 0, 0, nullptr, 0.0f);
}

// An effect switched on with its editor closed, on a busy machine or behind a slow interface: the
// instrument answers its first inquiries 300 ms late. The effect goes on looking by itself while the
// ports are listed, waits long enough for such an answer, and finds the instrument while its answers
// still come late: a new project's effect (no ports saved yet: its first look searches every port),
// and one whose ports are saved. Its save then holds the instrument's data.
TEST_P(PluginOnSimulator, AnInstrumentThatAnswersLateIsFound) {
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "its ports saved" : "a new project: no ports saved");
        // The effect's own synthesizer, which knows the ports the setup saved: none at first, then
        // those its first connection found.
        QorVst::SetSynthFactory(nullptr);
        constexpr int kLate = 8;
        m_sim->With([](Sim::SimCore& c) {
            c.ClearFaults();
            Sim::Fault late = Sim::Fault::Make(Sim::FaultAction::Delay, Sim::kInquiryCode).Times(kLate);
            late.delayMs = 300;
            c.AddFault(late);
        });
        const auto Inquiries = [&] {
            return m_sim->With(
                [](Sim::SimCore& c) { return static_cast<int>(c.ReceivedOf(Sim::kInquiryCode)); });
        };
        const int before = Inquiries();
        // A saved port that does not answer in time is the user's question ("not found, rescan?"),
        // answered No; a new project's search asks nothing.
        int asked = 0;
        AnswerCancelCounting(&asked);
        m_effect = CreateStarted();
        ASSERT_NE(m_effect, nullptr);
        QorX0::CRemoteSynthImpl* synth = SynthOf(m_effect);
        // The tries' pauses are cut short: the next try comes once the link has been idle for half a
        // second, after the late answer to the last try's inquiry (none waits for it then).
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        const auto found = [&] { return synth->IsConnected() && synth->IsSynced() && synth->IsIdle(); };
        auto idleSince = std::chrono::steady_clock::now();
        while (!found() && std::chrono::steady_clock::now() < until) {
            const auto now = std::chrono::steady_clock::now();
            if (!synth->IsIdle() || synth->IsConnected())
                idleSince = now;
            else if (now - idleSince >= std::chrono::milliseconds(500))
                synth->AdvanceRetryClockForTest(QorX0::CRemoteSynthImpl::kConnectRetryMs);
            m_loop.RunUntil(found, 100);
        }
        ASSERT_TRUE(found()) << Inquiries() - before << " inquiries, none answered in time";
        EXPECT_LE(Inquiries() - before, kLate) << "found only once it answered at once";
        if (!saved) {
            EXPECT_EQ(asked, 0);
        }
        ASSERT_TRUE(WaitConnected(m_effect));
        EXPECT_GT(GetChunk(m_effect, false).size(), 4u) << "the instrument's data is not in the save";
        m_effect->dispatcher(m_effect, effClose, 0, 0, nullptr, 0.0f);
        m_effect = nullptr;
        HfcSetMessageBoxHook(nullptr);
    }
}

namespace {

// Does what the arpeggio pattern page does when the bank lists change: chooses its pattern again.
class ReselectsPatternOnBankLists final : public QorX0::IRemoteSynthSink {
public:
    void OnRemoteSynthConnectionStateChanged(QorX0::IRemoteSynth*, bool, bool) override {}
    void OnRemoteSynthExtCtlStateChanged(QorX0::IRemoteSynth*, const QorX0::EXTCTLSTATE&) override {}
    void OnRemoteSynthMasterVolumeChanged(QorX0::IRemoteSynth*, unsigned) override {}
    void OnRemoteSynthModeChanged(QorX0::IRemoteSynth*, int) override {}
    void OnRemoteSynthCurSoundChanged(QorX0::IRemoteSynth*, const QorX0::SOUNDINDEX&) override {}
    void OnRemoteSynthBankListChanged(QorX0::IRemoteSynth* synth, int, const QorX0::SOUNDINDEX&) override {
        QorX0::IGlobalArraySection* patterns = synth->GetArpPatterns();
        patterns->Select(static_cast<unsigned>(patterns->GetSelection() & 0xFFFFFFFFu), 0);
    }
    void OnRemoteSynthAuditionStateChanged(QorX0::IRemoteSynth*, bool) override {}
};

}  // namespace

// A host restoring its project while the instrument is connected: the instrument ends up with what
// the editor shows, its current program included, even with the arpeggio pattern page open.
TEST_P(PluginOnSimulator, HostRestoreWhileConnectedLeavesInstrumentAsShown) {
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    SelectEverything(m_effect);
    ASSERT_TRUE(WaitConnected(m_effect));
    QorX0::CRemoteSynthImpl* synth = SynthOf(m_effect);
    ReselectsPatternOnBankLists page;
    synth->AdviseSink(&page);
    const uint64_t patternBefore = synth->GetArpPatterns()->GetSelection();

    const auto known = SynthTest::KnownImage(41);
    ASSERT_FALSE(SynthTest::SameBytes(*ImageOf(m_effect), *known, QorX0::kAreaCurProgram.offset,
                                      QorX0::kAreaCurProgram.Size()));
    ASSERT_EQ(SetChunk(m_effect, false, SynthTest::StreamOf(GetParam(), *known, QorX0::FTYPE_VSTBANK)), 1);
    EXPECT_TRUE(m_loop.RunUntil([&] { return synth->IsIdle() && synth->OwedCount() == 0; }, 60000));
    m_loop.RunUntil([] { return false; }, 50);
    synth->UnadviseSink(&page);

    // The restored program chose another pattern, so the page had a stale one to write back.
    EXPECT_NE(synth->GetArpPatterns()->GetSelection(), patternBefore);
    EXPECT_TRUE(SynthTest::SameBytes(*ImageOf(m_effect), *known, QorX0::kAreaCurProgram.offset,
                                     QorX0::kAreaCurProgram.Size()))
        << "the editor does not show the restored current program";
    const std::vector<Sim::ImageDiff> diffs = EditorImageDiffs(*m_sim, synth, GetParam());
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
}

// A host restores a preset of one kind of sound while the instrument plays another kind: the
// instrument takes the restored sound (switched to its mode for it, and back), so both show it.
TEST_P(PluginOnSimulator, APresetRestoredWhileTheInstrumentIsInAnotherModeReachesIt) {
    using namespace QorX0;
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    ASSERT_TRUE(WaitConnected(m_effect));
    CRemoteSynthImpl* synth = SynthOf(m_effect);
    const struct {
        FTYPE kind;
        unsigned char playing;  // the mode the instrument is in meanwhile
        unsigned offset, size;
    } cases[] = {
        {FTYPE_VSTCOMBI, kModeProgPlay, kAreaCurCombi.offset, kAreaCurCombi.Size()},
        {FTYPE_VSTPROG, kModeCombiPlay, kAreaCurProgram.offset, kAreaCurProgram.Size()},
        {FTYPE_VSTPROG, kModeGlobal, kAreaCurProgram.offset, kAreaCurProgram.Size()},
    };
    int seed = 50;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " while in mode " << int(c.playing));
        synth->PutMode(c.playing);
        // Shown at once, the mode reaches the instrument from the jobs' thread.
        ASSERT_TRUE(m_loop.RunUntil([&] { return synth->GetMode() == c.playing && synth->IsIdle(); }, 5000));
        const int simMode = m_sim->With([](Sim::SimCore& core) { return int(core.State().mode); });
        const auto known = SynthTest::KnownImage(seed++);
        ASSERT_FALSE(SynthTest::SameBytes(*ImageOf(m_effect), *known, c.offset, c.size));
        ASSERT_EQ(SetChunk(m_effect, true, SynthTest::StreamOf(GetParam(), *known, c.kind)), 1);
        EXPECT_TRUE(m_loop.RunUntil([&] { return synth->IsIdle() && synth->OwedCount() == 0; }, 20000))
            << "the restored sound never reached the instrument";
        m_loop.RunUntil([] { return false; }, 300);
        EXPECT_TRUE(SynthTest::SameBytes(*ImageOf(m_effect), *known, c.offset, c.size));
        const std::vector<Sim::ImageDiff> diffs = EditorImageDiffs(*m_sim, synth, GetParam());
        EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
        EXPECT_EQ(m_sim->With([](Sim::SimCore& core) { return int(core.State().mode); }), simMode);
    }
}

INSTANTIATE_TEST_SUITE_P(BothModels, PluginOnSimulator, ::testing::Values(1, 9));

using PluginOnSimulatorThreaded = PluginOnSimulator;

// The host closes the effect on one thread while another thread's restore is being sent to the
// instrument: the send ends, the close returns only once the restore's call has left the effect, and
// the effect goes without a thread inside it.
TEST_P(PluginOnSimulatorThreaded, CloseDuringAChunkCallOnAnotherThreadWaitsForIt) {
    const std::string restored =
        SynthTest::StreamOf(GetParam(), *SynthTest::KnownImage(41), QorX0::FTYPE_VSTBANK);
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    ASSERT_TRUE(WaitConnected(m_effect));
    m_sim->With([](Sim::SimCore& c) { c.ClearLogs(); });
    AEffect* effect = m_effect;
    std::atomic<bool> chunkReturned{false};
    std::atomic<bool> chunkReturnedBeforeClose{false};
    std::atomic<bool> closed{false};
    std::thread restore([&] {
        SetChunk(effect, false, restored);
        chunkReturned = true;
    });
    std::thread closer([&] {
        // Once the restore is on its way to the instrument.
        for (int i = 0; i < 2000 && m_sim->With([](Sim::SimCore& c) { return c.ReceivedMessages().empty(); });
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
        chunkReturnedBeforeClose = chunkReturned.load();
        closed = true;
    });
    const bool done = m_loop.RunUntil([&] { return closed.load(); }, 60000);
    restore.join();
    closer.join();
    m_effect = nullptr;
    ASSERT_TRUE(done);
    EXPECT_TRUE(chunkReturnedBeforeClose);
    EXPECT_FALSE(std::filesystem::exists(m_dir + "/" + CAtomicInstance::LockName(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(BothModels, PluginOnSimulatorThreaded, ::testing::Values(1, 9));
