// What a host posted before its chunk, with the effect's main thread held back until the chunk is in
// (the test's own loop is that thread): the effect over the real synthesizer, with no instrument
// looked for and with the simulated instrument connected.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Plugin/PluginOnSimulator.h"

using PluginSim::PluginOnSimulator;

namespace {

class HostEdgeOnSimulator : public PluginOnSimulator {
protected:
    // An effect that shows a project: the instrument's memory once read, or one handed over while no
    // instrument is looked for.
    AEffect* OpenShowing(bool instrument) {
        AEffect* effect = instrument ? CreateStarted() : Create();
        if (effect == nullptr) return nullptr;
        if (instrument) {
            EXPECT_TRUE(WaitConnected(effect));
        } else {
            EXPECT_EQ(
                SetChunk(effect, false,
                         SynthTest::StreamOf(GetParam(), *SynthTest::KnownImage(31), QorX0::FTYPE_VSTBANK)),
                1);
        }
        return effect;
    }
    // What the host's threads posted is made by the main thread, and what that sent has gone.
    void RunMainThread(AEffect* effect) {
        m_loop.RunUntil([] { return false; }, 100);
        QorX0::CRemoteSynthImpl* synth = SynthOf(effect);
        m_loop.RunUntil([&] { return synth->IsIdle(); }, 60000);
    }
};

// The host moves every knob on its audio thread, then its session thread hands over the project it
// saved with every knob at the top, before the main thread came to the knobs: the project wins, at once
// and once the main thread has run.
TEST_P(HostEdgeOnSimulator, AutomationPostedBeforeAChunkIsNeverWrittenOverIt) {
    for (const bool instrument : {false, true}) {
        SCOPED_TRACE(instrument ? "with the instrument" : "with no instrument");
        AEffect* effect = OpenShowing(instrument);
        ASSERT_NE(effect, nullptr);
        std::thread([&] {
            for (int i = 0; i < effect->numParams; ++i) effect->setParameter(effect, i, 1.0f);
        }).join();
        RunMainThread(effect);
        const std::string project = GetChunk(effect, false);
        ASSERT_GT(project.size(), 4u);
        std::thread audio([&] {
            for (int i = 0; i < effect->numParams; ++i) effect->setParameter(effect, i, 0.0f);
        });
        audio.join();
        std::thread session([&] {
            EXPECT_EQ(SetChunk(effect, false, project), 1);
            for (int i = 0; i < effect->numParams; ++i)
                EXPECT_EQ(effect->getParameter(effect, i), 1.0f) << "parameter " << i << " at once";
        });
        session.join();
        RunMainThread(effect);
        for (int i = 0; i < effect->numParams; ++i) EXPECT_EQ(effect->getParameter(effect, i), 1.0f) << i;
        EXPECT_TRUE(GetChunk(effect, false) == project);
        // Set after the chunk, a value is made.
        std::thread([&] { effect->setParameter(effect, 0, 0.0f); }).join();
        RunMainThread(effect);
        EXPECT_EQ(effect->getParameter(effect, 0), 0.0f);
        effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
    }
}

// The host sets a knob on its thread, the main thread makes it (its control change goes to the
// instrument), and then the host hands over the same project again: what it hands over last stands,
// in the editor and on the instrument, whatever the mode (a multi keeps its knobs per track), for a
// knob the project holds moved and for one it holds at rest (never moved).
TEST_P(HostEdgeOnSimulator, AParameterMadeJustBeforeTheSameProjectEndsUnderIt) {
    for (const unsigned char mode : {QorX0::kModeProgPlay, QorX0::kModeMulti}) {
        for (const bool instrument : {false, true}) {
            for (const bool moved : {true, false}) {
                SCOPED_TRACE(std::string(mode == QorX0::kModeMulti ? "multi" : "program play") +
                             (instrument ? ", with the instrument" : ", with no instrument") +
                             (moved ? ", the knob moved" : ", the knob at rest"));
                AEffect* effect = OpenShowing(instrument);
                ASSERT_NE(effect, nullptr);
                QorX0::CRemoteSynthImpl* synth = SynthOf(effect);
                synth->PutMode(mode);
                RunMainThread(effect);
                if (moved) {
                    std::thread([&] { effect->setParameter(effect, 1, 0.5f); }).join();
                    RunMainThread(effect);
                }
                const std::string project = GetChunk(effect, false);
                ASSERT_GT(project.size(), 4u);
                std::thread([&] { EXPECT_EQ(SetChunk(effect, false, project), 1); }).join();
                RunMainThread(effect);
                const float held = effect->getParameter(effect, 1);
                EXPECT_NEAR(held, moved ? 0.5f : 64.0f / 127.0f, 0.01f);
                // The knob's value as the project holds it: what its control change carries.
                QorX0::PARAMDESC desc{};
                ASSERT_TRUE(synth->GetRealtimeControl()->GetParamDescByIndex(2, &desc));
                const int projected = synth->GetRealtimeControl()->GetParamI(desc.pid);
                // The control changes the instrument received, once what the link queued has gone.
                auto changes = [&] {
                    EXPECT_TRUE(synth->WaitOutputSentForTest());
                    m_sim->WaitIdle();
                    return m_sim->With([](Sim::SimCore& c) {
                        std::vector<Sim::Bytes> cc;
                        for (const Sim::TimedBytes& m : c.ReceivedMessages())
                            if (m.bytes.size() == 3 && (m.bytes[0] & 0xF0) == 0xB0) cc.push_back(m.bytes);
                        return cc;
                    });
                };
                m_sim->With([](Sim::SimCore& c) { c.ClearLogs(); });
                std::thread([&] { effect->setParameter(effect, 1, 0.0f); }).join();
                RunMainThread(effect);
                const std::vector<Sim::Bytes> before = instrument ? changes() : std::vector<Sim::Bytes>();
                std::thread([&] { EXPECT_EQ(SetChunk(effect, false, project), 1); }).join();
                RunMainThread(effect);
                EXPECT_EQ(effect->getParameter(effect, 1), held) << "the parameter ends over the project";
                if (instrument) {
                    ASSERT_FALSE(before.empty()) << "the parameter reached no instrument";
                    const Sim::Bytes posted = before.back();
                    ASSERT_NE(int(posted[2]), projected) << "the parameter changed nothing";
                    // The knob's last control change, on its channel, is the project's.
                    Sim::Bytes last = posted;
                    for (const Sim::Bytes& cc : changes())
                        if (cc[0] == posted[0] && cc[1] == posted[1]) last = cc;
                    EXPECT_EQ(int(last[2]), projected) << "the instrument ends on the parameter's value";
                    // On the global channel the instrument keeps the knob's value too.
                    m_sim->With([&](Sim::SimCore& c) {
                        if ((posted[0] & 0x0F) == c.State().channel) {
                            EXPECT_EQ(c.ControlValue(posted[1]), projected);
                        }
                    });
                }
                effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
            }
        }
    }
}

// The host chooses a program on its session thread and hands over a preset before the main thread came
// to the choice: the program chosen stays chosen, and the preset's sound is in it.
TEST_P(HostEdgeOnSimulator, AProgramChosenBeforeAPresetIsMadeUnderIt) {
    for (const bool instrument : {false, true}) {
        SCOPED_TRACE(instrument ? "with the instrument" : "with no instrument");
        AEffect* effect = OpenShowing(instrument);
        ASSERT_NE(effect, nullptr);
        RunMainThread(effect);
        const std::string preset = GetChunk(effect, true);
        const auto before = ImageOf(effect);
        const int chosen = (effect->dispatcher(effect, effGetProgram, 0, 0, nullptr, 0.0f) + 7) % 100;
        std::thread session([&] {
            effect->dispatcher(effect, effSetProgram, 0, chosen, nullptr, 0.0f);
            EXPECT_EQ(SetChunk(effect, true, preset), 1);
            EXPECT_EQ(effect->dispatcher(effect, effGetProgram, 0, 0, nullptr, 0.0f), chosen) << "at once";
        });
        session.join();
        RunMainThread(effect);
        EXPECT_EQ(effect->dispatcher(effect, effGetProgram, 0, 0, nullptr, 0.0f), chosen);
        const auto after = ImageOf(effect);
        const unsigned char mode = SynthOf(effect)->GetSoundMode();
        const QorX0::FTYPE kind = mode == QorX0::kModeCombiPlay ? QorX0::FTYPE_VSTCOMBI
                                  : mode == QorX0::kModeMulti   ? QorX0::FTYPE_VSTMULTI
                                                                : QorX0::FTYPE_VSTPROG;
        for (const Area& area : AreasOf(kind))
            EXPECT_TRUE(SynthTest::SameBytes(*before, *after, area.offset, area.size)) << area.name;
        effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
    }
}

// The instrument's knobs and sound rows as the host's parameters reach it: control changes and
// parameter changes received.
size_t ParameterMessages(Sim::SimInstrument& sim) {
    return sim.With([](Sim::SimCore& c) {
        size_t n = 0;
        for (const Sim::TimedBytes& m : c.ReceivedMessages())
            if ((!m.bytes.empty() && (m.bytes[0] & 0xF0) == 0xB0) ||
                (m.bytes.size() > 4 && m.bytes[0] == 0xF0 && m.bytes[4] == Sim::Rx::ParamChange))
                ++n;
        return n;
    });
}

// A host that restores every parameter after the project, at the value getParameter reports, sends
// the instrument nothing: a knob written there would change the sound it plays, which the editor
// then reads back, and the project would no longer come back as it was.
TEST_P(HostEdgeOnSimulator, AParameterSetWhereItStandsReachesNothing) {
    AEffect* effect = OpenShowing(true);
    ASSERT_NE(effect, nullptr);
    RunMainThread(effect);
    const std::string project = GetChunk(effect, false);
    const size_t before = ParameterMessages(*m_sim);
    std::thread session([&] {
        for (int i = 0; i < effect->numParams; ++i)
            effect->setParameter(effect, i, effect->getParameter(effect, i));
    });
    session.join();
    RunMainThread(effect);
    EXPECT_EQ(ParameterMessages(*m_sim), before);
    EXPECT_TRUE(GetChunk(effect, false) == project);
    // A value that differs does reach it.
    std::thread([&] {
        effect->setParameter(effect, 0, effect->getParameter(effect, 0) < 0.5f ? 1.0f : 0.0f);
    }).join();
    RunMainThread(effect);
    EXPECT_GT(ParameterMessages(*m_sim), before);
    effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(BothModels, HostEdgeOnSimulator, ::testing::Values(1, 9));

}  // namespace
