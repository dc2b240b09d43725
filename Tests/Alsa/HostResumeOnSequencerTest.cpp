// A host switches the effect off and on while its connection reads the instrument's whole memory
// over the kernel's sequencer at a DIN interface's pace (scaled up, so that the test takes well under
// two minutes): the memory is asked for and sent once, and the project reaches the instrument after
// it. The time it took is printed at the DIN pace it stands for; only transfers are asserted.
//
// The host is this test's thread; the effect's main thread is the plug-in's own UI thread.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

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
#include "Support/TempConfigHome.h"
#include "Support/TestHost.h"

namespace {

// A DIN interface: 31250 baud, ten bits a byte. The wire here runs this many times faster.
constexpr unsigned kDinBytesPerSecond = 3125;
// The simulated wire runs at 3125 × 16 = 50000 bytes a second. The time measured below is
// multiplied by the same 16, so 30 s of wall time is reported as 480 s, or 8.0 min, at DIN pace.
constexpr unsigned kSpeedUp = 16;

// The parameter is the model's id. It chooses the simulated model, the effect that is created and
// the program bank count that is compared at the end.
class HostResumeOnSequencer : public ::testing::TestWithParam<unsigned char> {
protected:
    void SetUp() override {
        if (!AlsaTest::HaveSequencer()) GTEST_SKIP() << AlsaTest::kNoSequencer;
        ASSERT_EQ(RunLoop::Current(), nullptr) << "the effect must make its own main thread";
        // mkdtemp replaces the XXXXXX in place, so the pattern then holds the created directory.
        // TearDown removes that directory only when m_dir was set.
        char pattern[] = "/tmp/tolva-host-resume-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        CAtomicInstance::SetFolder(m_dir);
        MidiBackendSet(nullptr);              // the kernel's sequencer
        AlsaMidiListOwnProcessClients(true);  // the instrument's client lives in this process
        // Any message box fails the test and is answered with cancel.
        HfcSetMessageBoxHook([](const HfcMessageBoxRequest& r) {
            ADD_FAILURE() << "unexpected message box: " << r.caption << " / " << r.text;
            return static_cast<int>(HFC_MB_RESULT_CANCEL);
        });
        m_sim = std::make_unique<Sim::SimInstrument>(
            GetParam() == QorX0::kPmidTolva ? Sim::Model::Tolva : Sim::Model::Nerimo, 0);
        m_sim->With([](Sim::SimCore& c) { c.Image().FillFactory(7); });
        m_client = std::make_unique<Sim::SimAlsaClient>(*m_sim);
        ASSERT_TRUE(m_client->Ok()) << m_client->Error();
        // Pacing is set only once the client is known to be up. Events carry at most
        // kMaxEventBytes each, at the scaled rate.
        m_sim->SetPacing(
            Sim::Pacing::Rate(kDinBytesPerSecond * kSpeedUp, Sim::SimAlsaClient::kMaxEventBytes));
        // TearDown stores an empty name here again, so the next test starts with no instrument
        // ports saved.
        TestHost::SaveInstrumentPorts(m_client->KeyName());
    }
    // The steps run in reverse of SetUp. The effect is closed first, while the instrument's client
    // still exists. The client is released before the simulator it was built on.
    void TearDown() override {
        if (m_effect != nullptr) m_effect->dispatcher(m_effect, effClose, 0, 0, nullptr, 0.0f);
        TestHost::SaveInstrumentPorts("");
        m_client.reset();
        m_sim.reset();
        HfcSetMessageBoxHook(nullptr);
        CAtomicInstance::SetFolder("");
        if (!m_dir.empty()) std::filesystem::remove_all(m_dir);
    }
    // The cast yields null when the remote synth is not a CRemoteSynthImpl.
    static QorX0::CRemoteSynthImpl* SynthOf(AEffect* effect) {
        auto* vst = static_cast<QorVst*>(AudioEffect::FromAEffect(effect));
        return dynamic_cast<QorX0::CRemoteSynthImpl*>(vst->GetRemoteSynth());
    }
    // A value of 1 is a host's switch-on (resume), 0 its switch-off (suspend).
    void Mains(bool on) { m_effect->dispatcher(m_effect, effMainsChanged, 0, on ? 1 : 0, nullptr, 0.0f); }
    size_t Heard(uint8_t code) {
        return m_sim->With([&](Sim::SimCore& c) { return c.ReceivedOf(code); });
    }
    // Counts the sent messages longer than five bytes that start with 0xF0 and carry the code at
    // index 4. Each comparison adds 1 or 0.
    size_t Told(uint8_t code) {
        return m_sim->With([&](Sim::SimCore& c) {
            size_t n = 0;
            for (const Sim::Bytes& m : c.SentMessages()) n += m.size() > 5 && m[0] == 0xF0 && m[4] == code;
            return n;
        });
    }
    // The total grows while the dump is sent. The test reads it to know the transfer is well under
    // way before the suspend.
    size_t BytesSent() {
        size_t n = 0;
        for (const Sim::Packet& p : m_sim->SentPackets()) n += p.bytes.size();
        return n;
    }
    // Polls every 10 ms until the deadline, then checks once more so that a condition met at the
    // last moment still counts.
    template <class F>
    bool WaitFor(F cond, int seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (cond()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return cond();
    }
    // Compares bank count × bank size bytes, taken from the simulator's first program record, with
    // the project's bytes at the programs area offset.
    bool InstrumentHoldsPrograms(const QorX0::CHUNK_REMOTESYNTH& project) {
        const unsigned bytes = QorX0::ProgramBankCount(GetParam()) * QorX0::kAreaPrograms.BankSize();
        return m_sim->With([&](Sim::SimCore& c) {
            return std::memcmp(c.Image().Record(Sim::Area::Program, 0),
                               project.Bytes() + QorX0::kAreaPrograms.offset, bytes) == 0;
        });
    }

    Sim::TempConfigHome m_config;
    CAsyncProgressHeadless m_headless;
    std::unique_ptr<Sim::SimInstrument> m_sim;
    std::unique_ptr<Sim::SimAlsaClient> m_client;
    std::string m_dir;
    AEffect* m_effect = nullptr;
};

TEST_P(HostResumeOnSequencer, AReadCutByASuspendIsTakenWholeAtTheResume) {
    const auto project = SynthTest::KnownImage(76);
    m_effect = static_cast<AEffect*>(QorVst::CreateInstance(GetParam(), TestHost::QuietCallback));
    ASSERT_NE(m_effect, nullptr);
    m_effect->dispatcher(m_effect, effOpen, 0, 0, nullptr, 0.0f);
    // The project keeps every kind and every bank.
    ASSERT_TRUE(UIThread::Call([&] {
        // Each row is a parameter id and a value, written with force and notify on the effect's UI
        // thread before the chunk is loaded.
        QorX0::ISection* setup = SynthOf(m_effect)->GetSetup();
        const int rows[][2] = {{0x8200, 1}, {0x8300, -1}, {0x8500, 1}, {0x8600, -1}, {0x8800, 1},
                               {0x8A00, 1}, {0x8C00, 1},  {0x8E00, 1}, {0x8100, 1}};
        for (const auto& row : rows) setup->PutParamIEx(row[0], row[1], QorX0::kPutForce | QorX0::kPutNotify);
    }));
    ASSERT_EQ(
        TestHost::SetChunk(m_effect, false, SynthTest::StreamOf(GetParam(), *project, QorX0::FTYPE_VSTBANK)),
        1);
    // Timing starts before the first switch-on, so the printed figure includes the cut read, the
    // pause and the resume.
    const auto start = std::chrono::steady_clock::now();
    Mains(true);
    // The suspend comes only after exactly one request has been heard and more than 20000 bytes
    // have been sent, so it lands in the middle of the dump.
    ASSERT_TRUE(WaitFor([&] { return Heard(Sim::Rx::AllReq) == 1 && BytesSent() > 20000; }, 60));
    Mains(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Mains(true);
    QorX0::CRemoteSynthImpl* synth = SynthOf(m_effect);
    // The resume counts as done once the synth is synced, owes nothing and goes idle within 1000
    // ms, all within 110 s.
    ASSERT_TRUE(WaitFor(
        [&] { return synth->IsSynced() && synth->OwedCount() == 0 && synth->WaitIdleFor(1000); }, 110));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * kSpeedUp;
    std::printf("from the switch-on to the instrument holding the project, at DIN pace: %.1f min\n",
                seconds / 60.0);
    // Waits for the simulator to finish sending, so the counts below are final.
    m_sim->WaitIdle();
    EXPECT_EQ(Heard(Sim::Rx::AllReq), 1u) << "the memory was asked for again";
    EXPECT_EQ(Told(Sim::Code::AllDump), 1u) << "the memory was sent again";
    EXPECT_TRUE(InstrumentHoldsPrograms(*project)) << "the project did not reach the instrument";
}

// The third argument names each instance after its model, so a failure shows which model broke.
INSTANTIATE_TEST_SUITE_P(BothModels, HostResumeOnSequencer,
                         ::testing::Values(QorX0::kPmidTolva, QorX0::kPmidNerimo), [](const auto& info) {
                             return info.param == QorX0::kPmidTolva ? "Tolva" : "Nerimo";
                         });

}  // namespace
