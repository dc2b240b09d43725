// A host opens, saves and closes a project while the connection reads the instrument's whole memory
// over the kernel's sequencer at the pace of the instrument's port: every host call made while the
// instrument sends returns with the transfer still under way (none waits for it), a save made
// meanwhile holds the project, and once the link is idle (what was owed sent at the pace of a wire) the
// instrument holds the project too. Switched off and on by the host during that read, the effect takes the
// rest of the memory it asked for and then sends the project.
//
// The host is this test's thread; the effect's main thread is the plug-in's own UI thread, as in a
// real host, so nothing here pumps a loop for the effect.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Common/Files/Persist.h"
#include "Common/Link/RemoteSynthImpl.h"
#include "Common/Model/SynthData.h"
#include "Common/Plugin/QorVst.h"
#include "Hfc/Base/HfcMessageBox.h"
#include "Linux/AsyncProgressHeadless.h"
#include "Linux/MidiIO/Alsa/AlsaBackend.h"
#include "Linux/MidiIO/MidiIO.h"
#include "Linux/RunLoop.h"
#include "SequencerFixture.h"
#include "Support/EditorImageDiffs.h"
#include "Support/KnownStreams.h"
#include "Support/SimAlsaClient.h"
#include "Support/SimTransfers.h"
#include "Support/TempConfigHome.h"
#include "Support/TestHost.h"

namespace {

class HostProjectOnSequencer : public ::testing::TestWithParam<unsigned char> {
protected:
    void SetUp() override {
        if (!AlsaTest::HaveSequencer()) GTEST_SKIP() << AlsaTest::kNoSequencer;
        ASSERT_EQ(RunLoop::Current(), nullptr) << "the effect must make its own main thread";
        char pattern[] = "/tmp/tolva-host-project-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        CAtomicInstance::SetFolder(m_dir);
        MidiBackendSet(nullptr);              // the kernel's sequencer
        AlsaMidiListOwnProcessClients(true);  // the instrument's client lives in this process
        HfcSetMessageBoxHook([](const HfcMessageBoxRequest& r) {
            ADD_FAILURE() << "unexpected message box: " << r.caption << " / " << r.text;
            return static_cast<int>(HFC_MB_RESULT_CANCEL);
        });
        // The instrument's memory is unlike the project's.
        m_sim = std::make_unique<Sim::SimInstrument>(
            Model() == QorX0::kPmidTolva ? Sim::Model::Tolva : Sim::Model::Nerimo, 0);
        m_sim->With([](Sim::SimCore& c) { c.Image().FillFactory(7); });
        m_client = std::make_unique<Sim::SimAlsaClient>(*m_sim);  // paced as its USB port
        ASSERT_TRUE(m_client->Ok()) << m_client->Error();
        // The musician's machine has the instrument's port saved.
        TestHost::SaveInstrumentPorts(m_client->KeyName());
    }
    void TearDown() override {
        if (m_effect != nullptr) m_effect->dispatcher(m_effect, effClose, 0, 0, nullptr, 0.0f);
        TestHost::SaveInstrumentPorts("");
        m_client.reset();
        m_sim.reset();
        HfcSetMessageBoxHook(nullptr);
        CAtomicInstance::SetFolder("");
        if (!m_dir.empty()) std::filesystem::remove_all(m_dir);
    }

    unsigned char Model() const { return GetParam(); }
    static QorX0::CRemoteSynthImpl* SynthOf(AEffect* effect) {
        auto* vst = static_cast<QorVst*>(AudioEffect::FromAEffect(effect));
        return dynamic_cast<QorX0::CRemoteSynthImpl*>(vst->GetRemoteSynth());
    }

    // A host call. Made while the instrument sends its memory, it returns with the transfer still
    // under way. The instrument's sending is held during the call, so that the transfer cannot end
    // meanwhile: a call that waited for it would not return at all.
    template <class Call>
    auto HostCall(const char* what, Call&& call) {
        auto held = m_client->HoldSending();
        const bool sending = !m_sim->WaitIdle(0);
        auto result = call();
        if (sending) {
            EXPECT_FALSE(m_sim->WaitIdle(0)) << what << " returned only once the transfer had ended";
        }
        held.unlock();
        m_calls.push_back(what);
        return result;
    }
    VstIntPtr Dispatch(const char* what, VstInt32 opcode, VstIntPtr value = 0) {
        return HostCall(what,
                        [&] { return m_effect->dispatcher(m_effect, opcode, 0, value, nullptr, 0.0f); });
    }

    // The host opens its project: a new effect, its state handed over, switched on.
    void OpenProject(const std::string& chunk) {
        m_effect = HostCall("instantiate", [&] {
            return static_cast<AEffect*>(QorVst::CreateInstance(Model(), TestHost::QuietCallback));
        });
        ASSERT_NE(m_effect, nullptr);
        Dispatch("effOpen", effOpen);
        ASSERT_TRUE(UIThread::Call([&] { KeepProjectParts(SynthOf(m_effect)); }));
        ASSERT_EQ(HostCall("setChunk", [&] { return TestHost::SetChunk(m_effect, false, chunk); }), 1);
        Dispatch("resume", effMainsChanged, 1);
        // The connection runs by itself: the resume did not wait for its read.
        EXPECT_FALSE(SynthOf(m_effect)->IsSynced()) << "the resume returned only once the memory was read";
    }
    // The user's setup: a project keeps the global data and program bank A (with the current sounds
    // every project keeps), so that what is owed goes to the instrument at the pace of its wire in
    // seconds, not minutes, while the connection still reads its whole memory.
    static void KeepProjectParts(QorX0::CRemoteSynthImpl* synth) {
        QorX0::ISection* setup = synth->GetSetup();
        const int rows[][2] = {{0x8100, 0}, {0x8200, 1}, {0x8300, 1}, {0x8500, 0},
                               {0x8800, 0}, {0x8A00, 0}, {0x8C00, 0}, {0x8E00, 1}};
        for (const auto& row : rows) setup->PutParamIEx(row[0], row[1], QorX0::kPutForce | QorX0::kPutNotify);
    }
    // The same parts as a bank chunk's filter.
    QorX0::FXBFILTERINFO ProjectFilter() const {
        return QorX0::FXBFILTERINFO{
            0x80, 0,     0xFF, 0, 0, 128, 0, 0, static_cast<uint8_t>(Model() == QorX0::kPmidNerimo ? 64 : 0),
            1,    {0, 0}};
    }
    std::string ProjectChunk(const QorX0::CHUNK_REMOTESYNTH& image) {
        QorX0::PERSISTPARAMS params{};
        params.kind = QorX0::FTYPE_VSTBANK;
        params.image = const_cast<QorX0::CHUNK_REMOTESYNTH*>(&image);
        params.filter = ProjectFilter();
        std::ostringstream os(std::ios::binary);
        EXPECT_TRUE(QorX0::PersistSaveStream(os, Model(), &params));
        return std::move(os).str();
    }

    // Once the connection has read the instrument and the link has sent what it owed.
    bool WaitSettled(QorX0::CRemoteSynthImpl* synth) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (std::chrono::steady_clock::now() < deadline) {
            if (synth->IsConnected() && synth->IsSynced() && synth->WaitIdleFor(1000)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    // Once the instrument has begun to send its whole memory.
    bool WaitWholeMemoryRequested(int timeoutMs = 60000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            const bool asked = m_sim->With([](Sim::SimCore& c) {
                for (const Sim::TimedBytes& m : c.ReceivedMessages())
                    if (m.bytes.size() > 4 && m.bytes[0] == 0xF0 && m.bytes[4] == Sim::Rx::AllReq)
                        return true;
                return false;
            });
            if (asked) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    // The host saves while the transfer runs: the call returns with the transfer still under way.
    std::string SaveDuringTransfer() {
        QorX0::CRemoteSynthImpl* synth = SynthOf(m_effect);
        EXPECT_FALSE(synth->IsIdle()) << "the transfer ended before the save";
        std::string saved = HostCall("getChunk", [&] { return TestHost::GetChunk(m_effect, false); });
        EXPECT_FALSE(synth->IsIdle()) << "the save returned only once the transfer had ended";
        return saved;
    }

    // The image a bank chunk carries, over the initial one.
    std::unique_ptr<QorX0::CHUNK_REMOTESYNTH> ContentOf(const std::string& chunk) {
        auto image = std::make_unique<QorX0::CHUNK_REMOTESYNTH>();
        QorX0::InitAllChunk(image.get());
        QorX0::PERSISTPARAMS params{};
        params.image = image.get();
        std::istringstream is(chunk, std::ios::binary);
        EXPECT_TRUE(QorX0::PersistLoadStream(is, Model(), &params)) << "the chunk does not load";
        return image;
    }
    // The parts the project keeps, as the setup above chooses them: where they lie in the image and
    // which of the instrument's records they are.
    struct Part {
        const char* name;
        Sim::Area area;
        unsigned offset, size;
    };
    std::vector<Part> ProjectParts() const {
        using namespace QorX0;
        std::vector<Part> parts = {
            {"global", Sim::Area::Global, kAreaGlobal.offset, kAreaGlobal.Size()},
            {"program bank A", Sim::Area::Program, kAreaPrograms.offset, kAreaPrograms.BankSize()},
            {"current program", Sim::Area::CurProgram, kAreaCurProgram.offset, kAreaCurProgram.Size()},
            {"current combination", Sim::Area::CurCombination, kAreaCurCombi.offset, kAreaCurCombi.Size()},
            {"current multi", Sim::Area::CurMulti, kAreaCurMulti.offset, kAreaCurMulti.Size()},
        };
        if (Model() == kPmidNerimo)
            parts.push_back({"external controls", Sim::Area::ExtControl, kAreaExtControls.offset,
                             kAreaExtControls.Size()});
        return parts;
    }
    // The project's parts in which two images differ.
    std::vector<std::string> ProjectPartsApart(const QorX0::CHUNK_REMOTESYNTH& a,
                                               const QorX0::CHUNK_REMOTESYNTH& b) const {
        std::vector<std::string> apart;
        for (const Part& part : ProjectParts())
            if (!SynthTest::SameBytes(a, b, part.offset, part.size)) apart.push_back(part.name);
        return apart;
    }
    // The instrument's records of the project's parts that differ from the project.
    std::vector<Sim::ImageDiff> InstrumentAgainst(const QorX0::CHUNK_REMOTESYNTH& project) {
        const std::vector<Sim::ImageDiff> all = m_sim->With(
            [&](Sim::SimCore& c) { return c.CompareWithEditor(project.Bytes(), sizeof project, false); });
        const std::vector<Part> parts = ProjectParts();
        std::vector<Sim::ImageDiff> left;
        for (const Sim::ImageDiff& d : all) {
            const bool kept = std::any_of(parts.begin(), parts.end(), [&](const Part& p) {
                return p.area == d.area &&
                       (d.area != Sim::Area::Program || d.index < static_cast<int>(QorX0::kSoundsPerBank));
            });
            if (kept) left.push_back(d);
        }
        return left;
    }
    // The host calls made so far, for the messages.
    std::string Calls() const {
        std::string all;
        for (const std::string& c : m_calls) all += c + "; ";
        return all;
    }

    Sim::TempConfigHome m_config;
    CAsyncProgressHeadless m_headless;
    std::unique_ptr<Sim::SimInstrument> m_sim;
    std::unique_ptr<Sim::SimAlsaClient> m_client;
    std::string m_dir;
    AEffect* m_effect = nullptr;
    std::vector<std::string> m_calls;
};

TEST_P(HostProjectOnSequencer, OpenSaveAndCloseDuringAWholeMemoryTransfer) {
    const auto project = SynthTest::KnownImage(61);
    const std::string projectChunk = ProjectChunk(*project);
    ASSERT_FALSE(InstrumentAgainst(*project).empty()) << "the instrument already holds the project";

    // The host opens the project; the connection reads the instrument's whole memory meanwhile and
    // the host saves, then closes the project before the transfer has ended.
    OpenProject(projectChunk);
    ASSERT_TRUE(WaitWholeMemoryRequested()) << Calls();
    const std::string firstSave = SaveDuringTransfer();
    ASSERT_FALSE(SynthOf(m_effect)->IsIdle()) << "the transfer ended before the close";
    Dispatch("effClose", effClose);
    m_effect = nullptr;
    ASSERT_GT(firstSave.size(), 4u);
    EXPECT_EQ(ProjectPartsApart(*ContentOf(firstSave), *project), std::vector<std::string>{})
        << "the save during the transfer does not hold the project";

    // What had not reached the instrument is in the saved project: opened again, with a save during
    // its transfer, it reaches the instrument once the link is idle.
    // The instrument first finishes sending the memory the closed effect asked for.
    ASSERT_TRUE(m_sim->WaitIdle(60000));
    m_sim->With([](Sim::SimCore& c) { c.ClearLogs(); });
    OpenProject(firstSave);
    ASSERT_TRUE(WaitWholeMemoryRequested()) << Calls();
    const std::string secondSave = SaveDuringTransfer();
    QorX0::CRemoteSynthImpl* synth = SynthOf(m_effect);
    ASSERT_TRUE(synth->WaitIdleFor(120000)) << Calls();
    EXPECT_TRUE(synth->IsConnected());
    EXPECT_EQ(synth->OwedCount(), 0u);
    m_sim->WaitIdle();
    EXPECT_EQ(ProjectPartsApart(*ContentOf(secondSave), *project), std::vector<std::string>{})
        << "the save during the second transfer does not hold the project";
    const std::vector<Sim::ImageDiff> apart = InstrumentAgainst(*project);
    EXPECT_TRUE(apart.empty()) << "the instrument does not hold the project: " << Sim::FormatDiffs(apart);
    // Outside the project the instrument keeps its own data, which the editor shows.
    const std::vector<Sim::ImageDiff> unlike = EditorImageDiffs(*m_sim, synth, Model());
    EXPECT_TRUE(unlike.empty()) << "the editor does not show the instrument: " << Sim::FormatDiffs(unlike);
    Dispatch("effClose", effClose);
    m_effect = nullptr;
}

// A project opened again, unchanged, while the instrument holds it: the connection reads the
// instrument and sends none of the project's records.
TEST_P(HostProjectOnSequencer, AnUnchangedProjectOpenedAgainSendsNoRecord) {
    const auto project = SynthTest::KnownImage(64);
    OpenProject(ProjectChunk(*project));
    QorX0::CRemoteSynthImpl* synth = SynthOf(m_effect);
    ASSERT_TRUE(WaitSettled(synth)) << Calls();
    ASSERT_EQ(synth->OwedCount(), 0u);
    m_sim->WaitIdle();
    ASSERT_TRUE(InstrumentAgainst(*project).empty()) << "the instrument does not hold the project";
    const std::string saved = HostCall("getChunk", [&] { return TestHost::GetChunk(m_effect, false); });
    Dispatch("effClose", effClose);
    m_effect = nullptr;
    ASSERT_TRUE(m_sim->WaitIdle(60000));
    m_sim->With([](Sim::SimCore& c) { c.ClearLogs(); });

    OpenProject(saved);
    synth = SynthOf(m_effect);
    ASSERT_TRUE(WaitSettled(synth)) << Calls();
    EXPECT_TRUE(synth->IsConnected());
    EXPECT_TRUE(synth->IsSynced()) << "the connection did not read the instrument";
    EXPECT_EQ(synth->OwedCount(), 0u);
    m_sim->WaitIdle();
    const size_t records = m_sim->With([](Sim::SimCore& c) {
        size_t n = 0;
        for (const Sim::TimedBytes& m : c.ReceivedMessages())
            n += m.bytes.size() > 4 && m.bytes[0] == 0xF0 && Sim::IsDumpCode(m.bytes[4]);
        return n;
    });
    EXPECT_EQ(records, 0u) << "records sent to an instrument that holds the project";
    Dispatch("effClose", effClose);
    m_effect = nullptr;
}

// The host switches the effect off and on while its connection reads the instrument's whole memory at
// a DIN interface's pace (run kSpeedUp times faster here, so that the test takes well under two
// minutes): the memory is asked for and sent once, its rest taken rather than waited out, and the
// project reaches the instrument right after it. The time it took is printed at the DIN pace it
// stands for; only transfers are asserted.
TEST_P(HostProjectOnSequencer, AReadCutByASuspendIsTakenWholeAtTheResume) {
    constexpr unsigned kDinBytesPerSecond = 3125;  // 31250 baud, ten bits a byte
    constexpr unsigned kSpeedUp = 16;
    m_sim->SetPacing(Sim::Pacing::Rate(kDinBytesPerSecond * kSpeedUp, Sim::SimAlsaClient::kMaxEventBytes));
    const auto project = SynthTest::KnownImage(76);
    ASSERT_FALSE(InstrumentAgainst(*project).empty()) << "the instrument already holds the project";
    const auto start = std::chrono::steady_clock::now();
    OpenProject(ProjectChunk(*project));
    ASSERT_TRUE(WaitWholeMemoryRequested()) << Calls();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Sim::BytesSent(*m_sim) < 20000 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Dispatch("suspend", effMainsChanged, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Dispatch("resume", effMainsChanged, 1);
    QorX0::CRemoteSynthImpl* synth = SynthOf(m_effect);
    ASSERT_TRUE(WaitSettled(synth)) << Calls();
    ASSERT_TRUE(synth->WaitIdleFor(60000));
    m_sim->WaitIdle();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "from the switch-on to the instrument holding the project: %.1f s here, %.1f min at DIN pace\n",
        seconds, seconds * kSpeedUp / 60.0);
    EXPECT_EQ(Sim::Heard(*m_sim, Sim::Rx::AllReq), 1u) << "the memory was asked for again";
    EXPECT_EQ(Sim::Told(*m_sim, Sim::Code::AllDump), 1u) << "the memory was sent again";
    const std::vector<Sim::ImageDiff> apart = InstrumentAgainst(*project);
    EXPECT_TRUE(apart.empty()) << "the instrument does not hold the project: " << Sim::FormatDiffs(apart);
    Dispatch("effClose", effClose);
    m_effect = nullptr;
}

INSTANTIATE_TEST_SUITE_P(BothModels, HostProjectOnSequencer,
                         ::testing::Values(QorX0::kPmidTolva, QorX0::kPmidNerimo), [](const auto& info) {
                             return info.param == QorX0::kPmidTolva ? "Tolva" : "Nerimo";
                         });

}  // namespace
