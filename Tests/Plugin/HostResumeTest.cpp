// A host switches the effect off and on (effMainsChanged) while its connection reads the instrument:
// the dump still arriving is the one the effect asked for, and it is taken; the project follows it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Plugin/PluginOnSimulator.h"
#include "Support/SimTransfers.h"

using PluginSim::PluginOnSimulator;

namespace {

using namespace QorX0;

class HostResumeThreaded : public PluginOnSimulator {
protected:
    // Once the connection has read the instrument and nothing is owed or runs.
    bool Settled(int ms = 120000) {
        const bool done = RunPolling(
            [&] { return Synth()->IsSynced() && Synth()->IsIdle() && Synth()->OwedCount() == 0; }, ms);
        Pump(100);
        return done && m_loop.RunUntil([&] { return Synth()->IsIdle(); }, ms);
    }
    size_t Heard(int code) { return Sim::Heard(*m_sim, code); }

    // The effect connected to the instrument while it plays combination 9 of bank 1.
    void ConnectPlayingACombination() {
        m_sim->With([](Sim::SimCore& c) {
            c.State().mode = Sim::Mode::CombiPlay;
            c.State().combiBank = 1;
            c.State().combiNumber = 9;
        });
        m_effect = CreateStarted();
        ASSERT_TRUE(WaitConnected(m_effect));
        ASSERT_EQ(Synth()->GetSoundMode(), kModeCombiPlay);
    }
    // Once now() holds (or after a minute), the host chooses a program from its own thread and hands
    // over its preset; the main thread goes on meanwhile, as a host's does: the choice is made there.
    void ChooseAndHandOver(int program, const std::string& preset, const std::function<bool()>& now) {
        std::atomic<bool> done{false};
        std::thread host([&] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!now() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
            m_effect->dispatcher(m_effect, effSetProgram, 0, program, nullptr, 0.0f);
            EXPECT_EQ(SetChunk(m_effect, true, preset), 1);
            done.store(true);
        });
        const bool acted = RunPolling([&] { return done.load(); }, 70000);
        host.join();
        ASSERT_TRUE(acted);
    }
    // Both stand: the host reads back the program it chose, and the instrument plays that
    // combination (of bank 1), holding the preset.
    void ExpectChosenCombinationHoldsThePreset(int chosen, const CHUNK_REMOTESYNTH& preset) {
        ASSERT_TRUE(Settled());
        Pump(300);
        ASSERT_TRUE(Settled());
        EXPECT_EQ(m_effect->dispatcher(m_effect, effGetProgram, 0, 0, nullptr, 0.0f), chosen);
        EXPECT_EQ(Synth()->GetSoundMode(), kModeCombiPlay);
        m_sim->WaitIdle();
        const auto state = m_sim->With([](Sim::SimCore& c) { return c.State(); });
        EXPECT_EQ(state.mode, Sim::Mode::CombiPlay);
        EXPECT_EQ(state.combiBank, 1);
        EXPECT_EQ(state.combiNumber, chosen);
        EXPECT_TRUE(m_sim->With([&](Sim::SimCore& c) {
            return std::memcmp(c.Image().Record(Sim::Area::CurCombination, 0), preset.curcombi, kSizeCombi) ==
                   0;
        })) << "the instrument does not hold the preset";
        const auto diffs = EditorImageDiffs(*m_sim, Synth(), GetParam());
        EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
    }
};

// Suspended while the instrument sends its memory, resumed before it ends: the memory is asked for
// once and sent once, the rest of it is not thrown away, and the project reaches the instrument
// right after it.
TEST_P(HostResumeThreaded, AReadCutByASuspendIsTakenWholeAtTheResume) {
    // The whole memory in about five seconds: a suspend and a resume fall inside it.
    m_sim->SetPacing(Sim::Pacing::Rate(200000, 256));
    const auto project = SynthTest::KnownImage(74);
    m_effect = Create();
    ASSERT_NE(m_effect, nullptr);
    SelectEverything(m_effect);
    ASSERT_EQ(SetChunk(m_effect, false, SynthTest::StreamOf(GetParam(), *project, FTYPE_VSTBANK)), 1);
    Mains(true);
    ASSERT_TRUE(m_loop.RunUntil([&] { return Heard(Sim::Rx::AllReq) == 1 && Sim::BytesSent(*m_sim) > 20000; },
                                60000));
    const size_t before = Sim::BytesSent(*m_sim);
    Mains(false);
    Pump(300);
    Mains(true);
    ASSERT_TRUE(Settled());
    // Still reading when the host resumed it.
    EXPECT_GT(Sim::BytesSent(*m_sim), before + 20000);
    EXPECT_EQ(Heard(Sim::Rx::AllReq), 1u) << "the memory was asked for again";
    EXPECT_EQ(Sim::Told(*m_sim, Sim::Code::AllDump), 1u) << "the memory was sent again";
    EXPECT_TRUE(Sim::HoldsPrograms(*m_sim, GetParam(), *project))
        << "the project did not reach the instrument";
    const auto diffs = EditorImageDiffs(*m_sim, Synth(), GetParam());
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
}

// A preset the host hands over once the user has asked for Restore Data is newer than the backup:
// shown, and sent to the instrument after the restore, without waiting for anything else to happen.
// Handed over while the restore waits its turn behind a send still under way (the backup is written
// as the user asks, not when the restore's turn comes), and as the restore's own send goes out.
TEST_P(HostResumeThreaded, APresetHandedOverAsRestoreDataStartsReachesTheInstrumentAfterIt) {
    constexpr int kCmdRestoreBackup = 30;
    enum Moment { kBehindASend, kSending };
    for (const Moment moment : {kBehindASend, kSending}) {
        SCOPED_TRACE(moment == kBehindASend ? "as it waits behind a send" : "as it sends");
        m_effect = CreateStarted();
        ASSERT_TRUE(WaitConnected(m_effect));
        const unsigned char mode = Synth()->GetSoundMode();
        const QorX0::FTYPE kind = mode == kModeCombiPlay ? FTYPE_VSTCOMBI
                                  : mode == kModeMulti   ? FTYPE_VSTMULTI
                                                         : FTYPE_VSTPROG;
        const auto preset = SynthTest::KnownImage(80 + moment);
        const std::string chunk = SynthTest::StreamOf(GetParam(), *preset, kind);
        const Area area = AreasOf(kind)[0];
        const Sim::Area simArea = kind == FTYPE_VSTCOMBI   ? Sim::Area::CurCombination
                                  : kind == FTYPE_VSTMULTI ? Sim::Area::CurMulti
                                                           : Sim::Area::CurProgram;
        const uint8_t dump = kind == FTYPE_VSTCOMBI   ? Sim::Code::CurCombiDump
                             : kind == FTYPE_VSTMULTI ? Sim::Code::CurMultiDump
                                                      : Sim::Code::CurProgDump;
        m_sim->WaitIdle();
        m_sim->With([](Sim::SimCore& c) { c.ClearLogs(); });
        if (moment == kBehindASend) {
            // An earlier preset's send waits for the instrument's answer when the user asks.
            m_sim->With([&](Sim::SimCore& c) {
                Sim::Fault slow = Sim::Fault::Make(Sim::FaultAction::Delay, dump);
                slow.delayMs = 1500;
                c.AddFault(slow);
            });
            const std::string earlier = SynthTest::StreamOf(GetParam(), *SynthTest::KnownImage(79), kind);
            ASSERT_EQ(SetChunk(m_effect, true, earlier), 1);
            ASSERT_TRUE(m_loop.RunUntil([&] { return Heard(dump) > 0 && !Synth()->IsIdle(); }, 20000));
        }
        // Runs once the main thread serves its loop inside the command: the user has asked.
        std::atomic<bool> asked{false};
        m_loop.Post(nullptr, [&] { asked.store(true); });
        std::thread host([&] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            auto now = [&] {
                if (moment == kBehindASend) return asked.load();
                return m_sim->With([](Sim::SimCore& c) { return c.ReceivedOf(Sim::Code::AllDump) > 0; });
            };
            while (!now() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
            EXPECT_EQ(SetChunk(m_effect, true, chunk), 1);
        });
        EXPECT_TRUE(Synth()->ExecCommand(kCmdRestoreBackup, 0, 0, 0, 0));
        host.join();
        ASSERT_TRUE(m_loop.RunUntil([&] { return Synth()->IsIdle(); }, 60000));
        EXPECT_TRUE(SynthTest::SameBytes(*ImageOf(m_effect), *preset, area.offset, area.size))
            << "the editor does not show the preset";
        // Reached without any further event: no edit, load or poll answer is needed.
        const bool reached = m_loop.RunUntil(
            [&] {
                return m_sim->With([&](Sim::SimCore& c) {
                    return std::memcmp(c.Image().Record(simArea, 0), preset->Bytes() + area.offset,
                                       area.size) == 0;
                });
            },
            60000);
        EXPECT_TRUE(reached) << "the preset did not reach the instrument";
        ASSERT_TRUE(Settled());
        m_effect->dispatcher(m_effect, effClose, 0, 0, nullptr, 0.0f);
        m_effect = nullptr;
    }
}

// The instrument switched off and on comes back in program play at program 0 while the host's
// project plays a combination. Right then the host chooses a program (its setProgram, from its own
// thread) and hands over its preset, a combination: both stand. The host reads back what it chose,
// and the instrument plays that combination, holding the preset.
TEST_P(HostResumeThreaded, AProgramChosenBeforeAPresetAsTheInstrumentComesBackBothStand) {
    constexpr int kChosen = 5;
    ConnectPlayingACombination();
    const auto preset = SynthTest::KnownImage(86);
    const std::string chunk = SynthTest::StreamOf(GetParam(), *preset, FTYPE_VSTCOMBI);

    // Switched off: silent; on again in program play at program 0, its edit buffers from its slots.
    m_sim->With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
    });
    ASSERT_TRUE(RunPolling([&] { return !Online(); })) << "the poll never saw it fall silent";
    m_sim->With([](Sim::SimCore& c) {
        c.SwitchOffAndOn(Sim::PowerOnState{Sim::Mode::ProgPlay, 0, 0, 1, 9, 0});
        c.ClearFaults();
        // Its current sounds, read again once it answers, take a moment: the host's calls come
        // while they are read.
        Sim::Fault slow = Sim::Fault::Make(Sim::FaultAction::Delay, Sim::Rx::CurMultiReq).Times(0);
        slow.delayMs = 300;
        c.AddFault(slow);
    });
    const size_t asked = Heard(Sim::Rx::CurMultiReq);
    ChooseAndHandOver(kChosen, chunk, [&] { return Heard(Sim::Rx::CurMultiReq) != asked; });
    ExpectChosenCombinationHoldsThePreset(kChosen, *preset);
}

// The instrument, playing a combination, is switched off (its ports go) and on again in program
// play at program 0; the link finds it and reads its memory. Right then, as the read runs, the host
// chooses a program (its setProgram, from its own thread) and hands over its preset, a combination:
// both stand once the read is taken. The host reads back what it chose, and the instrument plays
// that combination, holding the preset.
TEST_P(HostResumeThreaded, AProgramChosenBeforeAPresetAsTheInstrumentIsSwitchedOnAndReadBothStand) {
    constexpr int kChosen = 6;
    ConnectPlayingACombination();
    const auto preset = SynthTest::KnownImage(87);
    const std::string chunk = SynthTest::StreamOf(GetParam(), *preset, FTYPE_VSTCOMBI);

    // Switched off: its ports go, and it counts as not answering.
    m_port.reset();
    ASSERT_TRUE(RunPolling([&] { return !Online() && Synth()->IsIdle(); }));
    // On again in program play at program 0, its memory read slowly enough for the host to act
    // inside the read.
    m_sim->With([](Sim::SimCore& c) {
        c.SwitchOffAndOn(Sim::PowerOnState{Sim::Mode::ProgPlay, 0, 0, 1, 9, 0});
    });
    m_sim->SetPacing(Sim::Pacing::Rate(200000, 256));
    const size_t reads = Heard(Sim::Rx::AllReq);
    m_port = std::make_unique<Sim::SimLoopbackPort>(m_loopback, *m_sim);
    ChooseAndHandOver(kChosen, chunk, [&] {
        return Heard(Sim::Rx::AllReq) > reads && Sim::BytesSent(*m_sim) > 0 && Synth()->IsConnecting();
    });
    EXPECT_TRUE(Synth()->IsConnecting()) << "the host acted after the read";
    ExpectChosenCombinationHoldsThePreset(kChosen, *preset);
}

// The host switches the effect on and at once off again (as some do while a project opens): the
// suspended effect starts no transfer, neither the first connection nor the send of what it owes;
// the next resume does. Before the instrument was ever looked for, and once connected.
TEST_P(HostResumeThreaded, AResumeFollowedAtOnceByASuspendStartsNoTransfer) {
    for (const bool connected : {false, true}) {
        SCOPED_TRACE(connected ? "connected before" : "never connected");
        const auto project = SynthTest::KnownImage(connected ? 91 : 90);
        m_effect = connected ? CreateStarted() : Create();
        ASSERT_NE(m_effect, nullptr);
        if (connected) {
            ASSERT_TRUE(WaitConnected(m_effect));
            Mains(false);
        }
        SelectEverything(m_effect);
        ASSERT_EQ(SetChunk(m_effect, false, SynthTest::StreamOf(GetParam(), *project, FTYPE_VSTBANK)), 1);
        m_sim->WaitIdle();
        m_sim->With([](Sim::SimCore& c) { c.ClearLogs(); });

        Mains(true);
        Mains(false);
        // The main thread runs what the resume posted to it.
        Pump(500);
        m_sim->WaitIdle();
        EXPECT_EQ(Heard(Sim::kInquiryCode), 0u) << "the suspended effect looked for the instrument";
        EXPECT_EQ(Heard(Sim::Rx::AllReq), 0u) << "the suspended effect read the instrument";
        EXPECT_EQ(Heard(Sim::Code::AllDump), 0u) << "the suspended effect sent its project";
        EXPECT_FALSE(Sim::HoldsPrograms(*m_sim, GetParam(), *project));
        EXPECT_TRUE(Synth()->IsIdle());
        EXPECT_GT(Synth()->OwedCount(), 0u);

        // Resumed for good: the project goes.
        Mains(true);
        ASSERT_TRUE(Settled());
        EXPECT_TRUE(Sim::HoldsPrograms(*m_sim, GetParam(), *project)) << "the project did not reach it";
        m_effect->dispatcher(m_effect, effClose, 0, 0, nullptr, 0.0f);
        m_effect = nullptr;
    }
}

// The send of a project in program play switches the instrument to each current sound's mode in turn
// and then back. Cut right after the current multi went over (the host suspends the effect, or the
// user cancels the send), the instrument plays multis: the editor owes it its mode until it is back
// in program play, at the resume a second later, or at once after the user's Cancel.
TEST_P(HostResumeThreaded, AModeTheSendSwitchedIsPutBackAfterASuspendOrTheUsersCancel) {
    enum Cut { kSuspend, kCancel };
    for (const Cut cut : {kSuspend, kCancel}) {
        SCOPED_TRACE(cut == kSuspend ? "suspended" : "the user's Cancel");
        // Before the Cancel it plays combinations, so that the send owes it the project's mode too.
        m_sim->With([&](Sim::SimCore& c) {
            c.State().mode = cut == kSuspend ? Sim::Mode::ProgPlay : Sim::Mode::CombiPlay;
        });
        auto project = SynthTest::KnownImage(95 + cut);
        project->mode = kModeProgPlay;
        m_effect = Create();
        ASSERT_NE(m_effect, nullptr);
        SelectEverything(m_effect);
        ASSERT_EQ(SetChunk(m_effect, false, SynthTest::StreamOf(GetParam(), *project, FTYPE_VSTBANK)), 1);
        std::atomic<bool> multiCame{false};
        m_sim->With([&](Sim::SimCore& c) {
            c.PanelBeforeTaking(Sim::Code::CurMultiDump, [&](Sim::SimCore&) { multiCame.store(true); });
        });
        std::atomic<bool> cutDone{false};
        std::thread host([&] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!multiCame.load() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
            // Its acknowledgement is out and taken: the link pauses after the dump before it switches
            // the instrument back.
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            if (cut == kSuspend)
                Mains(false);
            else
                m_loop.Post(nullptr, [&] { Synth()->CancelTransfer(); });
            cutDone.store(true);
        });
        Mains(true);
        const bool acted = RunPolling([&] { return cutDone.load(); }, 70000);
        host.join();
        ASSERT_TRUE(acted);
        ASSERT_TRUE(multiCame.load()) << "the current multi was never sent";
        if (cut == kSuspend) {
            Pump(1000);
            Mains(true);
            ASSERT_TRUE(Settled());
        } else {
            // What the user cancelled waits; the mode goes by itself.
            ASSERT_TRUE(RunPolling(
                [&] {
                    return Synth()->IsIdle() && !HasRecord(Synth()->OwedRecords(), {RecArea::Mode, 0});
                },
                20000));
            Pump(300);
        }
        m_sim->WaitIdle();
        EXPECT_EQ(m_sim->With([](Sim::SimCore& c) { return c.State().mode; }), Sim::Mode::ProgPlay)
            << "the instrument was left in the mode the send switched it to";
        EXPECT_EQ(Synth()->GetMode(), kModeProgPlay);
        EXPECT_FALSE(HasRecord(Synth()->OwedRecords(), {RecArea::Mode, 0}));
        m_effect->dispatcher(m_effect, effClose, 0, 0, nullptr, 0.0f);
        m_effect = nullptr;
    }
}

// A host resumes and suspends a new effect 40 times from its own thread while its project in program
// play goes to the instrument, then resumes it for good: the instrument ends in program play with the
// project, as the editor shows it.
TEST_P(HostResumeThreaded, AStormOfResumesAndSuspendsEndsWithTheInstrumentInTheEditorsMode) {
    auto project = SynthTest::KnownImage(97);
    project->mode = kModeProgPlay;
    m_effect = Create();
    ASSERT_NE(m_effect, nullptr);
    SelectEverything(m_effect);
    ASSERT_EQ(SetChunk(m_effect, false, SynthTest::StreamOf(GetParam(), *project, FTYPE_VSTBANK)), 1);
    std::atomic<bool> done{false};
    std::thread host([&] {
        std::mt19937 pauses(7 + GetParam());
        for (int i = 0; i < 40; ++i) {
            Mains(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(pauses() % 250));
            Mains(false);
            std::this_thread::sleep_for(std::chrono::milliseconds(pauses() % 20));
        }
        Mains(true);
        done.store(true);
    });
    const bool stormed = RunPolling([&] { return done.load(); }, 120000);
    host.join();
    ASSERT_TRUE(stormed);
    ASSERT_TRUE(Settled());
    m_sim->WaitIdle();
    EXPECT_EQ(m_sim->With([](Sim::SimCore& c) { return c.State().mode; }), Sim::Mode::ProgPlay)
        << "the instrument was left in another mode";
    EXPECT_EQ(Synth()->GetMode(), kModeProgPlay);
    EXPECT_TRUE(Sim::HoldsPrograms(*m_sim, GetParam(), *project)) << "the project did not reach it";
    const auto diffs = EditorImageDiffs(*m_sim, Synth(), GetParam());
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
}

INSTANTIATE_TEST_SUITE_P(BothModels, HostResumeThreaded, ::testing::Values(1, 9));

}  // namespace
