// A host's project that holds exactly what a fresh editor holds (saved before anything was read, or made
// elsewhere) is the host's data all the same: the effect over the real synthesizer, with no instrument
// looked for and with the simulated instrument connected, driven as a host does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <functional>
#include <thread>
#include <vector>

#include "Common/Files/ChunkHeader.h"
#include "Plugin/PluginOnSimulator.h"

using PluginSim::PluginOnSimulator;

namespace {

class HostChunkOnSimulator : public PluginOnSimulator {
protected:
    // A new effect opened and switched on, as a host opens a session.
    AEffect* OpenSwitchedOn() {
        AEffect* effect = Create();
        EXPECT_NE(effect, nullptr);
        if (effect == nullptr) return effect;
        effect->dispatcher(effect, effOpen, 0, 0, nullptr, 0.0f);
        effect->dispatcher(effect, effMainsChanged, 0, 1, nullptr, 0.0f);
        return effect;
    }
    // The instrument's memory as it is now.
    std::vector<uint8_t> SimMemory() {
        return m_sim->With([](Sim::SimCore& c) {
            return std::vector<uint8_t>(c.Image().Data(), c.Image().Data() + Sim::SimImage::kImageSize);
        });
    }
    // An instrument with a memory of its own, the editor's questions answered Cancel: its memory.
    std::vector<uint8_t> FactoryMemory() {
        HfcSetMessageBoxHook(
            [](const HfcMessageBoxRequest&) { return static_cast<int>(HFC_MB_RESULT_CANCEL); });
        m_sim->With([](Sim::SimCore& c) { c.Image().FillFactory(7); });
        return SimMemory();
    }
    // The dumps the instrument received (but those of the current program, unless counted).
    size_t DumpsReceived(bool currentProgram = true) {
        return m_sim->With([&](Sim::SimCore& c) {
            size_t n = 0;
            for (int code = 0; code < 0x100; ++code)
                if (Sim::IsDumpCode(code) && (currentProgram || code != Sim::Code::CurProgDump))
                    n += c.ReceivedOf(code);
            return n;
        });
    }
    // Hands over a one-byte bank and a one-byte preset, as a host restoring a cut project does: each is
    // refused, changes nothing shown, and the bank save after it is the one expected.
    static void ExpectOneByteChunksRefused(AEffect* effect, const std::string& expected) {
        const auto shown = ImageOf(effect);
        for (const bool preset : {false, true}) {
            SCOPED_TRACE(preset ? "a one-byte preset" : "a one-byte bank");
            std::thread([&] { EXPECT_EQ(SetChunk(effect, preset, std::string(1, '\x8d')), 0); }).join();
            std::string saved;
            std::thread([&] { saved = GetChunk(effect, false); }).join();
            EXPECT_EQ(saved.size() > 4, expected.size() > 4)
                << "the bank save is " << saved.size() << " bytes";
            EXPECT_TRUE(saved == expected) << saved.size() << " bytes for " << expected.size();
        }
        EXPECT_EQ(std::memcmp(ImageOf(effect).get(), shown.get(), sizeof *shown), 0);
    }
};

// The project is handed over and, with the instrument there, sent until nothing is owed; then the host
// hands over chunks that do not load (one byte, as a bank and as a preset). They are refused and
// change nothing: the next bank save is the project, never the empty state that an editor with
// nothing of its own saves (restored later, that would change nothing, and the project would be lost).
TEST_P(HostChunkOnSimulator, AProjectOfAFreshEditorsDataIsWhatTheNextSaveHolds) {
    auto initial = std::make_unique<QorX0::CHUNK_REMOTESYNTH>();
    QorX0::InitAllChunk(initial.get());
    const std::string project = SynthTest::StreamOf(GetParam(), *initial, QorX0::FTYPE_VSTBANK);
    ASSERT_GT(project.size(), 4u);
    for (const bool instrument : {false, true}) {
        SCOPED_TRACE(instrument ? "with the instrument" : "with no instrument");
        AEffect* effect = instrument ? CreateStarted() : Create();
        ASSERT_NE(effect, nullptr);
        std::thread([&] { EXPECT_EQ(SetChunk(effect, false, project), 1); }).join();
        if (instrument) {
            ASSERT_TRUE(WaitConnected(effect));
            EXPECT_EQ(SynthOf(effect)->OwedCount(), 0u) << "the instrument has not taken the project";
        }
        ExpectOneByteChunksRefused(effect, project);
        effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
    }
}

// A new project (no chunk handed over) whose editor looked for no instrument holds nothing of its own:
// it shows initial data and saves the empty state, before a one-byte chunk and after it alike. One that
// read the instrument holds its data and saves it whole, before and after. The refused chunk supersedes
// nothing either way: the save after it is the save before it.
TEST_P(HostChunkOnSimulator, AOneByteChunkLeavesANewProjectsSaveAsItWas) {
    for (const bool instrument : {false, true}) {
        SCOPED_TRACE(instrument ? "with the instrument" : "with no instrument");
        AEffect* effect = instrument ? CreateStarted() : Create();
        ASSERT_NE(effect, nullptr);
        if (instrument) {
            ASSERT_TRUE(WaitConnected(effect));
        }
        std::string before;
        std::thread([&] { before = GetChunk(effect, false); }).join();
        if (instrument) {
            EXPECT_GT(before.size(), 4u) << "the editor read the instrument and saves the empty state";
        } else {
            EXPECT_EQ(before, std::string(4, '\0'))
                << "the editor read nothing yet saves more than the empty state";
        }
        ExpectOneByteChunksRefused(effect, before);
        effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
    }
}

// A session made while the instrument is off, saved, opened again and saved again, as a host does it:
// the effect opened and switched on, a program chosen, the saved state handed back, then saved. The
// program is either the one already current (program 0, chosen before the state is handed back) or
// another (program 3, chosen after it), which changes the sound shown but is no data of the editor's
// own: nobody read, loaded or edited anything, so every save is the empty state. The instrument
// switched on and the session opened once more, it is sent no data and its memory is as it was; the
// host's choice of another program, kept while the instrument is read, is then made on it (it plays
// its own program 3, in its edit buffers). The host's calls come from its own thread (the choice is
// made on the main thread later) or from the main thread itself.
TEST_P(HostChunkOnSimulator, ASessionSavedWhileTheInstrumentWasOffLeavesItsMemoryAlone) {
    const std::vector<uint8_t> memory = FactoryMemory();
    struct Choice {
        int program;
        bool afterChunk;
    };
    for (const Choice choice : {Choice{0, false}, Choice{3, true}}) {
        for (const bool hostThread : {true, false}) {
            SCOPED_TRACE("program " + std::to_string(choice.program) +
                         (hostThread ? ", the host's calls on its own thread"
                                     : ", the host's calls on the main thread"));
            auto host = [&](const std::function<void()>& call) {
                if (hostThread)
                    std::thread(call).join();
                else
                    call();
            };
            // The host's order at every restore; the main thread runs between its calls.
            auto open = [&](const std::string& saved) {
                AEffect* effect = OpenSwitchedOn();
                if (effect == nullptr) return effect;
                auto choose = [&] {
                    host(
                        [&] { effect->dispatcher(effect, effSetProgram, 0, choice.program, nullptr, 0.0f); });
                };
                if (!choice.afterChunk) choose();
                if (!saved.empty()) host([&] { EXPECT_EQ(SetChunk(effect, false, saved), 1); });
                if (choice.afterChunk) choose();
                Pump(200);
                EXPECT_TRUE(m_loop.RunUntil([&] { return SynthOf(effect)->IsIdle(); }, 60000));
                return effect;
            };
            const std::string empty(4, '\0');
            m_port.reset();  // switched off: its ports are gone
            std::string saved;
            for (int session = 0; session < 3; ++session) {
                SCOPED_TRACE("saved " + std::to_string(session) + " times");
                AEffect* effect = open(saved);
                ASSERT_NE(effect, nullptr);
                host([&] { saved = GetChunk(effect, false); });
                EXPECT_TRUE(saved == empty)
                    << "a save of nothing anybody made is " << saved.size() << " bytes";
                effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
            }
            // Switched on, and the session opened again.
            m_sim->With([](Sim::SimCore& c) { c.ClearLogs(); });
            m_port = std::make_unique<Sim::SimLoopbackPort>(m_loopback, *m_sim);
            AEffect* effect = open(saved);
            ASSERT_NE(effect, nullptr);
            ASSERT_TRUE(WaitConnected(effect));
            EXPECT_EQ(SynthOf(effect)->OwedCount(), 0u);
            m_sim->WaitIdle();
            EXPECT_EQ(DumpsReceived(), 0u) << "the instrument was sent data nobody made";
            if (choice.program != 0) {
                // The host's choice, made before the instrument was read, is made on it once read.
                EXPECT_TRUE(RunPolling(
                    [&] { return SynthOf(effect)->GetCurSound().number == choice.program; }, 10000));
                m_sim->WaitIdle();
                EXPECT_EQ(m_sim->With([](Sim::SimCore& c) { return int{c.State().progNumber}; }),
                          choice.program)
                    << "the instrument does not play the program the host chose";
            }
            std::vector<uint8_t> now = SimMemory();
            // A program chosen once it answers puts its own slot into its edit buffers.
            std::vector<uint8_t> expected = memory;
            if (choice.program != 0)
                std::copy(now.begin() + QorX0::kAreaCurProgram.offset, now.begin() + QorX0::kAreaTail.offset,
                          expected.begin() + QorX0::kAreaCurProgram.offset);
            const auto written = m_sim->With(
                [&](Sim::SimCore& c) { return c.Image().Compare(expected.data(), expected.size()); });
            EXPECT_TRUE(now == expected)
                << "the instrument's memory was written: " << Sim::FormatDiffs(written);
            effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
        }
    }
}

// What a host's session made while the instrument is off holds: a knob or one edit is saved as that
// alone, and opened with the instrument on, only that reaches it. Each case is made in the host's
// order (the effect opened and switched on, the instrument off), saved, opened again with the
// parameters restored after the chunk as the host does, and saved again: the same bytes, which a fresh
// effect loads as only what was made. Then the instrument is switched on and the session opened: it
// is sent no dump but what was made, and every other record of its memory stays.
TEST_P(HostChunkOnSimulator, AKnobOrOneEditIsAllASessionSavesAndSends) {
    enum class Made { HostParameters, EditorKnob, ProgramRow };
    struct Case {
        Made made;
        const char* name;
    };
    const std::vector<uint8_t> memory = FactoryMemory();
    for (const Case made : {Case{Made::HostParameters, "two parameters set from the host's thread"},
                            Case{Made::EditorKnob, "a realtime knob moved in the editor"},
                            Case{Made::ProgramRow, "one row of the current program edited"}}) {
        SCOPED_TRACE(made.name);
        m_sim->With([&](Sim::SimCore& c) { std::copy(memory.begin(), memory.end(), c.Image().Data()); });
        // The host's order at every restore, and its parameters after the chunk.
        std::vector<float> params;
        auto open = [&](const std::string& saved) {
            AEffect* effect = OpenSwitchedOn();
            if (effect == nullptr) return effect;
            if (!saved.empty()) std::thread([&] { EXPECT_EQ(SetChunk(effect, false, saved), 1); }).join();
            std::thread([&] {
                for (size_t i = 0; i < params.size(); ++i)
                    effect->setParameter(effect, static_cast<VstInt32>(i), params[i]);
            }).join();
            Pump(200);
            EXPECT_TRUE(m_loop.RunUntil([&] { return SynthOf(effect)->IsIdle(); }, 60000));
            return effect;
        };
        auto save = [&](AEffect* effect) {
            std::string saved;
            std::thread([&] { saved = GetChunk(effect, false); }).join();
            params.clear();
            for (VstInt32 i = 0; i < effect->numParams; ++i)
                params.push_back(effect->getParameter(effect, i));
            return saved;
        };
        QorX0::RecordSet expected;
        m_port.reset();  // switched off: its ports are gone
        AEffect* effect = open("");
        ASSERT_NE(effect, nullptr);
        QorX0::CRemoteSynthImpl* synth = SynthOf(effect);
        switch (made.made) {
            case Made::HostParameters:
                std::thread([&] {
                    effect->setParameter(effect, 0, 0.8f);
                    effect->setParameter(effect, 1, 0.2f);
                }).join();
                Pump(200);
                QorX0::AddRecord(&expected, {QorX0::RecArea::Realtime, 0});
                break;
            case Made::EditorKnob: {
                QorX0::ISection* rtc = synth->GetRealtimeControl();
                const int pid = QorX0::CRTCSectionImpl::kPidCutoff + 2;
                rtc->PutParamI(pid, rtc->GetParamI(pid) == 100 ? 20 : 100);
                QorX0::AddRecord(&expected, {QorX0::RecArea::Realtime, 0});
                break;
            }
            case Made::ProgramRow: {
                QorX0::ISection* edit = synth->GetEditBuffer(QorX0::kModeProgEdit);
                ASSERT_NE(edit, nullptr);
                bool edited = false;
                for (unsigned i = 1; i < 200 && !edited; ++i) {
                    QorX0::PARAMDESC desc{};
                    if (!edit->GetParamDescByIndex(i, &desc) || desc.ptype != QorX0::kPTypeCont ||
                        desc.maxval <= desc.minval)
                        continue;
                    const int before = edit->GetParamI(desc.pid);
                    edit->PutParamI(desc.pid, before == desc.maxval ? desc.minval : desc.maxval);
                    edited = edit->GetParamI(desc.pid) != before;
                }
                ASSERT_TRUE(edited);
                QorX0::AddRecord(&expected, {QorX0::RecArea::CurProgram, 0});
                break;
            }
        }
        const std::string first = save(effect);
        effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
        EXPECT_GT(first.size(), 4u) << "what was made is lost: the save is the empty state";
        EXPECT_LT(first.size(), 100000u) << "the save holds the initial image nobody made";
        // A fresh effect loads it as only what was made.
        {
            AEffect* fresh = Create();
            ASSERT_NE(fresh, nullptr);
            std::thread([&] { EXPECT_EQ(SetChunk(fresh, false, first), 1); }).join();
            const QorX0::RecordSet owed = SynthOf(fresh)->OwedRecords();
            EXPECT_TRUE(owed == expected) << QorX0::JoinNames(QorX0::RecordNames(owed, GetParam()), 6);
            // Damaged (cut short, or a span that is no record's place), it is refused and changes
            // nothing.
            const auto shown = ImageOf(fresh);
            const size_t spans = QorX0::kChunkBankHeaderSize + 32 + sizeof(QorX0::FXBFILTERINFO);
            std::vector<std::string> damaged = {first.substr(0, first.size() - 7), first};
            damaged[1][spans + 3] = static_cast<char>(damaged[1][spans + 3] ^ 0x01);  // the count of spans
            if (made.made == Made::ProgramRow) {
                damaged.push_back(first);
                damaged.back()[spans + 4 + 3] = static_cast<char>(damaged.back()[spans + 4 + 3] ^ 0x01);
            }
            for (const std::string& bad : damaged)
                std::thread([&] { EXPECT_EQ(SetChunk(fresh, false, bad), 0); }).join();
            EXPECT_EQ(std::memcmp(ImageOf(fresh).get(), shown.get(), sizeof *shown), 0);
            fresh->dispatcher(fresh, effClose, 0, 0, nullptr, 0.0f);
        }
        effect = open(first);
        ASSERT_NE(effect, nullptr);
        const std::string second = save(effect);
        effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
        EXPECT_TRUE(second == first) << "saved again, the session is " << second.size() << " bytes for "
                                     << first.size();
        // Switched on, and the session opened again.
        m_sim->With([](Sim::SimCore& c) { c.ClearLogs(); });
        m_port = std::make_unique<Sim::SimLoopbackPort>(m_loopback, *m_sim);
        effect = open(second);
        ASSERT_NE(effect, nullptr);
        ASSERT_TRUE(WaitConnected(effect));
        EXPECT_EQ(SynthOf(effect)->OwedCount(), 0u);
        m_sim->WaitIdle();
        EXPECT_EQ(DumpsReceived(false), 0u) << "the instrument was sent data nobody made";
        if (made.made != Made::ProgramRow) {
            EXPECT_EQ(m_sim->With([](Sim::SimCore& c) { return c.ReceivedOf(Sim::Code::CurProgDump); }), 0u);
        }
        std::vector<uint8_t> now = SimMemory();
        // Its memory stays; only the edited sound's edit buffer is the editor's.
        std::vector<uint8_t> want = memory;
        if (made.made == Made::ProgramRow)
            std::copy(now.begin() + QorX0::kAreaCurProgram.offset, now.begin() + QorX0::kAreaTail.offset,
                      want.begin() + QorX0::kAreaCurProgram.offset);
        const auto written =
            m_sim->With([&](Sim::SimCore& c) { return c.Image().Compare(want.data(), want.size()); });
        EXPECT_TRUE(now == want) << "the instrument's memory was written: " << Sim::FormatDiffs(written);
        if (made.made == Made::HostParameters) {
            EXPECT_NEAR(effect->getParameter(effect, 0), 0.8f, 0.01f);
            EXPECT_NEAR(effect->getParameter(effect, 1), 0.2f, 0.01f);
        }
        effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(BothModels, HostChunkOnSimulator, ::testing::Values(1, 9));

}  // namespace
