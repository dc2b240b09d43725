// On the kernel's sequencer, a host drives the effect with its editor closed: the instrument's refusal
// is written to standard error, kept, and shown once when the editor opens, which sends nothing
// refused again; the instrument switched off during the send of a project and on again is found
// again and gets the project.
//
// The host is this test's thread; the effect's main thread is the plug-in's own UI thread, as in a
// real host, so nothing here pumps a loop for the effect.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Common/Link/RemoteSynthImpl.h"
#include "Common/Model/SynthData.h"
#include "Common/Plugin/QorVst.h"
#include "Hfc/Base/HfcMessageBox.h"
#include "Linux/AsyncProgressHeadless.h"
#include "Linux/MidiIO/Alsa/AlsaBackend.h"
#include "Linux/MidiIO/MidiIO.h"
#include "Linux/RunLoop.h"
#include "SequencerFixture.h"
#include "Support/KnownStreams.h"
#include "Support/SimAlsaClient.h"
#include "Support/OpeningEditor.h"
#include "Support/StderrCapture.h"
#include "Support/TempConfigHome.h"
#include "Support/TestHost.h"

namespace {

using namespace QorX0;

template <class Cond>
bool WaitUntil(Cond cond, int ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!cond()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class HostNoticeOnSequencer : public ::testing::TestWithParam<unsigned char> {
protected:
    void SetUp() override {
        if (!AlsaTest::HaveSequencer()) GTEST_SKIP() << AlsaTest::kNoSequencer;
        ASSERT_EQ(RunLoop::Current(), nullptr) << "the effect must make its own main thread";
        char pattern[] = "/tmp/tolva-host-notice-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        CAtomicInstance::SetFolder(m_dir);
        MidiBackendSet(nullptr);              // the kernel's sequencer
        AlsaMidiListOwnProcessClients(true);  // the instrument's client lives in this process
        SetPluginEditorHooks(&TestEditor::OpeningEditorHooks());
        HfcSetMessageBoxHook([this](const HfcMessageBoxRequest& r) {
            std::lock_guard<std::mutex> lock(m_boxLock);
            m_boxes.push_back(r.caption + " / " + r.text);
            return static_cast<int>(HFC_MB_RESULT_DEFAULT);
        });
        m_sim = std::make_unique<Sim::SimInstrument>(
            GetParam() == kPmidTolva ? Sim::Model::Tolva : Sim::Model::Nerimo, 0);
        m_sim->With([](Sim::SimCore& c) { c.Image().FillFactory(7); });
        m_client = std::make_unique<Sim::SimAlsaClient>(*m_sim);
        ASSERT_TRUE(m_client->Ok()) << m_client->Error();
        TestHost::SaveInstrumentPorts(m_client->KeyName());
    }
    void TearDown() override {
        if (m_effect != nullptr) m_effect->dispatcher(m_effect, effClose, 0, 0, nullptr, 0.0f);
        TestHost::SaveInstrumentPorts("");
        m_client.reset();
        m_sim.reset();
        HfcSetMessageBoxHook(nullptr);
        SetPluginEditorHooks(nullptr);
        CAtomicInstance::SetFolder("");
        if (!m_dir.empty()) std::filesystem::remove_all(m_dir);
    }

    CRemoteSynthImpl* Synth() const {
        auto* vst = static_cast<QorVst*>(AudioEffect::FromAEffect(m_effect));
        return dynamic_cast<CRemoteSynthImpl*>(vst->GetRemoteSynth());
    }
    std::vector<std::string> Boxes() {
        std::lock_guard<std::mutex> lock(m_boxLock);
        return m_boxes;
    }
    VstIntPtr Dispatch(VstInt32 opcode, VstIntPtr value = 0, void* ptr = nullptr) {
        return m_effect->dispatcher(m_effect, opcode, 0, value, ptr, 0.0f);
    }
    // The host opens a project that keeps the global data and program bank A (with the current
    // sounds every project keeps), and switches it on: what it owes goes in seconds at the pace of
    // the kernel's sequencer, while the connection still reads the whole memory.
    void OpenProject(const CHUNK_REMOTESYNTH& project) {
        m_effect = static_cast<AEffect*>(QorVst::CreateInstance(GetParam(), TestHost::QuietCallback));
        ASSERT_NE(m_effect, nullptr);
        Dispatch(effOpen);
        ASSERT_TRUE(UIThread::Call([&] {
            ISection* setup = Synth()->GetSetup();
            const int rows[][2] = {{0x8100, 0}, {0x8200, 1}, {0x8300, 1}, {0x8500, 0},
                                   {0x8800, 0}, {0x8A00, 0}, {0x8C00, 0}, {0x8E00, 1}};
            for (const auto& row : rows) setup->PutParamIEx(row[0], row[1], kPutForce | kPutNotify);
        }));
        ASSERT_EQ(
            TestHost::SetChunk(m_effect, false, SynthTest::StreamOf(GetParam(), project, FTYPE_VSTBANK)), 1);
        Dispatch(effMainsChanged, 1);
    }
    // The instrument holds the project's program bank A (the one bank the project keeps).
    bool HoldsPrograms(const CHUNK_REMOTESYNTH& project) {
        m_sim->WaitIdle();
        const unsigned bytes = kAreaPrograms.BankSize();
        return m_sim->With([&](Sim::SimCore& c) {
            return std::memcmp(c.Image().Record(Sim::Area::Program, 0),
                               project.Bytes() + kAreaPrograms.offset, bytes) == 0;
        });
    }

    // Program dumps the instrument has received whole.
    int ProgramDumps() {
        m_sim->WaitIdle();
        return m_sim->With([](Sim::SimCore& c) {
            int n = 0;
            for (const Sim::TimedBytes& m : c.ReceivedMessages())
                n += m.bytes.size() > 5 && m.bytes[0] == 0xF0 && m.bytes[1] == 0x42 &&
                     m.bytes[4] == Sim::Code::ProgDump;
            return n;
        });
    }

    Sim::TempConfigHome m_config;
    CAsyncProgressHeadless m_headless;
    std::unique_ptr<Sim::SimInstrument> m_sim;
    std::unique_ptr<Sim::SimAlsaClient> m_client;
    std::string m_dir;
    AEffect* m_effect = nullptr;
    std::mutex m_boxLock;
    std::vector<std::string> m_boxes;
};

TEST_P(HostNoticeOnSequencer, ARefusalWhileTheEditorIsClosedIsLoggedAndShownOnceAtItsOpen) {
    m_sim->With([](Sim::SimCore& c) { c.State().protect = true; });
    CStderrCapture log;
    OpenProject(*SynthTest::KnownImage(633));
    ASSERT_TRUE(log.WaitFor("did not take", 240000)) << log.Text();
    ASSERT_TRUE(WaitUntil([&] { return Synth()->IsSynced() && Synth()->IsIdle(); }, 120000));
    EXPECT_GT(Synth()->OwedCount(), 0u);
    EXPECT_TRUE(Boxes().empty()) << "shown with no window to show it: " << Boxes()[0];
    EXPECT_EQ(Synth()->NoticesWaiting(), 1u);
    const int programDumps = ProgramDumps();

    static int window = 0;
    ASSERT_EQ(Dispatch(effEditOpen, 0, &window), 1);
    ASSERT_TRUE(WaitUntil([&] { return !Boxes().empty(); }, 30000)) << "nothing shown at the open";
    EXPECT_NE(Boxes()[0].find("did not take"), std::string::npos) << Boxes()[0];
    Dispatch(effEditClose);
    ASSERT_EQ(Dispatch(effEditOpen, 0, &window), 1);
    ASSERT_TRUE(WaitUntil([&] { return Synth()->IsIdle() && Synth()->NoticesWaiting() == 0; }, 120000));
    ASSERT_TRUE(UIThread::Call([] {}));
    // Each box's line is in the log (it was written first).
    EXPECT_TRUE(log.WaitForCount("did not take", static_cast<int>(Boxes().size()), 30000)) << log.Text();
    EXPECT_EQ(static_cast<int>(Boxes().size()), log.Count("did not take")) << log.Text();
    // An editor opened is not a connection: nothing refused went again, so nothing more was told.
    EXPECT_EQ(ProgramDumps(), programDumps) << "the refused bank was sent again at the editor's open";
    EXPECT_EQ(Boxes().size(), 1u);
    Dispatch(effEditClose);
}

TEST_P(HostNoticeOnSequencer, TheInstrumentSwitchedOffDuringASendIsFoundAgainAndGetsTheProject) {
    const auto project = SynthTest::KnownImage(634);
    // The instrument takes its time to answer the programs: it is switched off while the send waits.
    Sim::Fault slow = Sim::Fault::Make(Sim::FaultAction::Delay, Sim::Code::ProgDump);
    slow.delayMs = 20000;
    m_sim->With([&](Sim::SimCore& c) { c.AddFault(slow); });
    OpenProject(*project);
    ASSERT_TRUE(WaitUntil(
        [&] { return m_sim->With([](Sim::SimCore& c) { return c.ReceivedOf(Sim::Code::ProgDump) > 0; }); },
        120000));
    m_client.reset();
    // The send ends, and the link knows the instrument does not answer.
    ASSERT_TRUE(WaitUntil(
        [&] {
            bool online = true;
            Synth()->GetConnectionState(nullptr, nullptr, nullptr, nullptr, &online);
            return Synth()->IsIdle() && !online;
        },
        120000));
    EXPECT_GT(Synth()->OwedCount(), 0u);
    // Switched on again: found, and what it did not get goes to it.
    m_sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
    m_client = std::make_unique<Sim::SimAlsaClient>(*m_sim);
    ASSERT_TRUE(m_client->Ok()) << m_client->Error();
    ASSERT_TRUE(WaitUntil(
        [&] { return Synth()->IsSynced() && Synth()->IsIdle() && Synth()->OwedCount() == 0; }, 180000));
    EXPECT_TRUE(HoldsPrograms(*project));
}

INSTANTIATE_TEST_SUITE_P(BothModels, HostNoticeOnSequencer, ::testing::Values(kPmidTolva, kPmidNerimo),
                         [](const auto& info) { return info.param == kPmidTolva ? "Tolva" : "Nerimo"; });

}  // namespace
