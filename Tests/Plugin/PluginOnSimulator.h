#pragma once
// The plug-in over the real remote synthesizer, connected to the simulated instrument on the
// loopback, driven through its effect record as a host does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "Common/Link/RemoteSynthImpl.h"
#include "Common/Model/SynthData.h"
#include "Common/Plugin/QorVst.h"
#include "Hfc/Base/HfcMessageBox.h"
#include "Linux/AsyncProgressHeadless.h"
#include "Linux/MidiIO/Loopback/LoopbackBackend.h"
#include "Linux/MidiIO/MidiIO.h"
#include "Linux/RunLoop.h"
#include "Linux/SysTick.h"
#include "Support/EditorImageDiffs.h"
#include "Support/KnownStreams.h"
#include "Support/SimInstrument.h"
#include "Support/SimLoopback.h"
#include "Support/TempConfigHome.h"
#include "Support/TestHost.h"

namespace PluginSim {

inline std::string g_portName;

// The clock of the main thread's timers: real time plus what the test skipped, so that a test waits
// for the poll's looks, not for their period.
class SkippingClock {
public:
    RunLoop::Clock Fn() {
        return [this] { return RealMs() + m_skipped.load(); };
    }
    void Skip(uint64_t ms) { m_skipped += ms; }

private:
    static uint64_t RealMs() {
        return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now().time_since_epoch())
                                         .count());
    }
    std::atomic<uint64_t> m_skipped{0};
};

class PluginOnSimulator : public ::testing::TestWithParam<unsigned char> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tolva-plugin-sim-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        CAtomicInstance::SetFolder(m_dir);
        MidiBackendSet(&m_loopback);
        HfcSetMessageBoxHook([](const HfcMessageBoxRequest& r) {
            ADD_FAILURE() << "unexpected message box: " << r.caption << " / " << r.text;
            return static_cast<int>(HFC_MB_RESULT_CANCEL);
        });
        const unsigned char model = GetParam();
        m_sim = std::make_unique<Sim::SimInstrument>(model == 1 ? Sim::Model::Tolva : Sim::Model::Nerimo, 0);
        m_port = std::make_unique<Sim::SimLoopbackPort>(m_loopback, *m_sim);
        g_portName = m_port->KeyName();
        // The synthesizer the effect makes finds the instrument on its saved ports.
        QorVst::SetSynthFactory([](unsigned char m) -> QorX0::IRemoteSynth* {
            QorX0::IRemoteSynth* synth = QorX0::RemoteSynthCreate(m);
            synth->SetMIDIInPortName(g_portName.c_str());
            synth->SetMIDIOutPortName(g_portName.c_str());
            return synth;
        });
    }
    void TearDown() override {
        if (m_effect != nullptr) m_effect->dispatcher(m_effect, effClose, 0, 0, nullptr, 0.0f);
        QorVst::SetSynthFactory(nullptr);
        m_port.reset();
        m_sim.reset();
        MidiBackendSet(nullptr);
        HfcSetMessageBoxHook(nullptr);
        CAtomicInstance::SetFolder("");
        std::filesystem::remove_all(m_dir);
    }

    // Every message box is answered Cancel (No), and counted in asked.
    static void AnswerCancelCounting(int* asked) {
        HfcSetMessageBoxHook([asked](const HfcMessageBoxRequest&) {
            ++*asked;
            return static_cast<int>(HFC_MB_RESULT_CANCEL);
        });
    }

    AEffect* Create() {
        return static_cast<AEffect*>(QorVst::CreateInstance(GetParam(), TestHost::QuietCallback));
    }
    // A new effect the host has switched on (resumed): it looks for the instrument.
    AEffect* CreateStarted() {
        AEffect* effect = Create();
        if (effect != nullptr) effect->dispatcher(effect, effMainsChanged, 0, 1, nullptr, 0.0f);
        return effect;
    }
    static QorX0::CRemoteSynthImpl* SynthOf(AEffect* effect) {
        auto* vst = static_cast<QorVst*>(AudioEffect::FromAEffect(effect));
        return dynamic_cast<QorX0::CRemoteSynthImpl*>(vst->GetRemoteSynth());
    }
    QorX0::CRemoteSynthImpl* Synth() const { return SynthOf(m_effect); }
    // The poll's last look found the instrument answering.
    bool Online() const {
        bool online = false;
        return Synth()->GetConnectionState(nullptr, nullptr, nullptr, nullptr, &online) && online;
    }
    void Pump(int ms) {
        m_loop.RunUntil([] { return false; }, ms);
    }
    void Mains(bool on) { m_effect->dispatcher(m_effect, effMainsChanged, 0, on ? 1 : 0, nullptr, 0.0f); }
    // Runs the main thread until done, the poll looking at once each time (its period skipped on the
    // timers' clock); false when not done within ms of real time.
    bool RunPolling(const std::function<bool()>& done, int ms = 60000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= until) return false;
            m_clock.Skip(QorX0::CRemoteSynthImpl::kPollPeriodMs);
            m_loop.RunUntil(done, 50);
        }
        return true;
    }
    // Once the connection has run to its end: the instrument's data received, any state the host
    // handed over merged and sent.
    bool WaitConnected(AEffect* effect) {
        QorX0::CRemoteSynthImpl* synth = SynthOf(effect);
        const bool done = m_loop.RunUntil(
            [&] { return synth->IsConnected() && synth->IsSynced() && synth->IsIdle(); }, 60000);
        m_loop.RunUntil([] { return false; }, 50);
        return done && m_loop.RunUntil([&] { return synth->IsIdle(); }, 60000);
    }
    static std::unique_ptr<QorX0::CHUNK_REMOTESYNTH> ImageOf(AEffect* effect) {
        auto image = std::make_unique<QorX0::CHUNK_REMOTESYNTH>();
        SynthOf(effect)->CopyImage(image.get());
        return image;
    }
    static std::string GetChunk(AEffect* effect, bool preset) {
        void* data = nullptr;
        const VstIntPtr size = effect->dispatcher(effect, effGetChunk, preset ? 1 : 0, 0, &data, 0.0f);
        if (size <= 0 || data == nullptr) return std::string();
        return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
    }
    static VstIntPtr SetChunk(AEffect* effect, bool preset, const std::string& bytes) {
        return effect->dispatcher(effect, effSetChunk, preset ? 1 : 0, static_cast<VstIntPtr>(bytes.size()),
                                  const_cast<char*>(bytes.data()), 0.0f);
    }
    // The project keeps every part of the instrument's data: every kind and every bank selected.
    static void SelectEverything(AEffect* effect) {
        QorX0::ISection* setup = SynthOf(effect)->GetSetup();
        const int rows[][2] = {{0x8200, 1}, {0x8300, -1}, {0x8500, 1}, {0x8600, -1}, {0x8800, 1},
                               {0x8A00, 1}, {0x8C00, 1},  {0x8E00, 1}, {0x8100, 1}};
        for (const auto& row : rows) setup->PutParamIEx(row[0], row[1], QorX0::kPutForce | QorX0::kPutNotify);
    }
    struct Area {
        const char* name;
        unsigned offset;
        unsigned size;
    };
    // The parts of the image a chunk of this kind carries.
    std::vector<Area> AreasOf(QorX0::FTYPE kind) const {
        using namespace QorX0;
        switch (kind) {
            case FTYPE_VSTPROG:
                return {{"current program", kAreaCurProgram.offset, kAreaCurProgram.Size()}};
            case FTYPE_VSTCOMBI:
                return {{"current combination", kAreaCurCombi.offset, kAreaCurCombi.Size()}};
            case FTYPE_VSTMULTI:
                return {{"current multi", kAreaCurMulti.offset, kAreaCurMulti.Size()}};
            default: {
                std::vector<Area> areas = {
                    {"global", kAreaGlobal.offset, kAreaGlobal.Size()},
                    {"drum kits", kAreaDrumKits.offset, kAreaDrumKits.Size()},
                    {"arpeggio patterns", kAreaArpPatterns.offset, kAreaArpPatterns.Size()},
                    {"programs", kAreaPrograms.offset,
                     ProgramBankCount(GetParam()) * kAreaPrograms.BankSize()},
                    {"combinations", kAreaCombis.offset, kAreaCombis.Size()},
                    {"multis", kAreaMultis.offset, kAreaMultis.Size()}};
                if (GetParam() == kPmidNerimo)
                    areas.push_back({"external controls", kAreaExtControls.offset, kAreaExtControls.Size()});
                return areas;
            }
        }
    }
    // Opens a fresh effect (no instrument reached yet), hands it the chunk and expects it to show the
    // parts the chunk carries as they are in want, where before they were not.
    void ExpectFreshEffectShows(const std::string& chunk, bool preset, QorX0::FTYPE kind,
                                const QorX0::CHUNK_REMOTESYNTH& want) {
        AEffect* fresh = Create();
        ASSERT_NE(fresh, nullptr);
        const auto before = ImageOf(fresh);
        EXPECT_EQ(SetChunk(fresh, preset, chunk), 1);
        const auto shown = ImageOf(fresh);
        for (const Area& area : AreasOf(kind)) {
            EXPECT_FALSE(SynthTest::SameBytes(*before, want, area.offset, area.size))
                << area.name << " was already there";
            EXPECT_TRUE(SynthTest::SameBytes(*shown, want, area.offset, area.size))
                << area.name << " of kind " << kind << " differs";
        }
        fresh->dispatcher(fresh, effClose, 0, 0, nullptr, 0.0f);
    }

    Sim::TempConfigHome m_config;
    SkippingClock m_clock;
    RunLoop m_loop{m_clock.Fn()};
    CAsyncProgressHeadless m_headless;
    CMidiLoopback m_loopback;
    std::unique_ptr<Sim::SimInstrument> m_sim;
    std::unique_ptr<Sim::SimLoopbackPort> m_port;
    std::string m_dir;
    AEffect* m_effect = nullptr;
};

}  // namespace PluginSim
