// The program's file menu asks with the toolkit's dialogs (answered here by a script in place of the
// user) and hands back the chosen path; a file of the other model is asked about first. Over the
// plug-in and the simulated instrument, Bank Open and Preset Import of the other model's files change
// only what the files hold.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "App/ProgramFiles.h"
#include "Common/Link/RemoteSynthImpl.h"
#include "Common/Plugin/AtomicInstance.h"
#include "Common/Plugin/QorVst.h"
#include "Hfc/Base/HfcMessageBox.h"
#include "Hfc/Core/HfcFileDialog.h"
#include "Host/Component/PluginComponent.h"
#include "Host/EditorModels.h"
#include "Linux/AsyncProgressHeadless.h"
#include "Linux/MidiIO/Loopback/LoopbackBackend.h"
#include "Linux/MidiIO/MidiIO.h"
#include "Linux/RunLoop.h"
#include "Support/KnownStreams.h"
#include "Support/SimProgramBanks.h"
#include "Support/SimInstrument.h"
#include "Support/SimLoopback.h"
#include "Support/TempConfigHome.h"

TEST(ProgramFiles, EachCommandAsksWithItsDialogAndGivesThePathChosen) {
    RunLoop loop;
    struct Case {
        bool save, preset;
        HfcFileDialogKind kind;
        const char* title;
        const char* type;
        const char* proposed;
        const char* answered;  // the name the user gives
        const char* path;      // what the command gets
    };
    const Case cases[] = {
        {false, false, HfcFileDialogKind::Open, "Bank Open", "Bank (*.Xvstbank)", "", "a.Xvstbank",
         "/tmp/a.Xvstbank"},
        {true, false, HfcFileDialogKind::Save, "Bank Save As", "Bank (*.Xvstbank)", "Untitled.Xvstbank",
         "b.Xvstbank", "/tmp/b.Xvstbank"},
        {false, true, HfcFileDialogKind::Open, "Preset Import", "Preset (*.Xvstpreset)", "", "c.Xvstpreset",
         "/tmp/c.Xvstpreset"},
        // A name typed without extension is saved with the format's.
        {true, true, HfcFileDialogKind::Save, "Preset Export", "Preset (*.Xvstpreset)", "Untitled.Xvstpreset",
         "d", "/tmp/d.Xvstpreset"},
    };
    for (const Case& c : cases) {
        for (const bool accept : {true, false}) {
            std::vector<HfcFileDialogRequest> asked;
            HfcSetFileDialogHook([&](const HfcFileDialogRequest& request) {
                asked.push_back(request);
                HfcFileDialogAnswer answer;
                answer.accepted = accept;
                answer.folder = "/tmp";
                answer.name = c.answered;
                return answer;
            });
            const std::string path = ProgramChooseFile(nullptr, c.save, c.preset);
            HfcSetFileDialogHook(nullptr);
            ASSERT_EQ(asked.size(), 1u) << c.title;
            EXPECT_EQ(asked[0].kind, c.kind) << c.title;
            EXPECT_EQ(asked[0].title, c.title);
            EXPECT_EQ(asked[0].types, std::vector<std::string>{c.type}) << c.title;
            EXPECT_EQ(asked[0].typeIndex, 0) << c.title;
            EXPECT_EQ(asked[0].name, c.proposed) << c.title;
            EXPECT_EQ(path, accept ? std::string(c.path) : std::string()) << c.title;
        }
    }
}

// ---- the other model's files, through the program's own file menu object

namespace {

std::string g_ports;

AEffect* TolvaEntry(audioMasterCallback host) {
    return static_cast<AEffect*>(QorVst::CreateInstance(QorX0::kPmidTolva, host));
}
AEffect* NerimoEntry(audioMasterCallback host) {
    return static_cast<AEffect*>(QorVst::CreateInstance(QorX0::kPmidNerimo, host));
}

struct OtherModelCase {
    const char* name;
    unsigned char program;  // the program's and the instrument's model
    unsigned char file;     // the model whose program saved the file
    bool preset;            // Preset Import, else Bank Open
};

// Named in the test output by its case.
inline void PrintTo(const OtherModelCase& c, std::ostream* os) {
    *os << c.name;
}

const OtherModelCase kOtherModelCases[] = {
    {"TolvaBankIntoNerimo", QorX0::kPmidNerimo, QorX0::kPmidTolva, false},
    {"NerimoBankIntoTolva", QorX0::kPmidTolva, QorX0::kPmidNerimo, false},
    {"TolvaPresetIntoNerimo", QorX0::kPmidNerimo, QorX0::kPmidTolva, true},
    {"NerimoPresetIntoTolva", QorX0::kPmidTolva, QorX0::kPmidNerimo, true},
};

}  // namespace

class ProgramOtherModelFile : public testing::TestWithParam<OtherModelCase> {
protected:
    static constexpr unsigned kNameBytes = 16;

    void SetUp() override {
        char pattern[] = "/tmp/tolva-program-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        CAtomicInstance::SetFolder(m_dir);
        MidiBackendSet(&m_loopback);
        HfcSetMessageBoxHook([this](const HfcMessageBoxRequest& r) {
            // Not looking on every port: the instrument is found once its ports appear.
            if (r.text.find("Hardware is not found.") != std::string::npos)
                return static_cast<int>(HFC_MB_RESULT_CANCEL);
            asked.push_back(r.caption + " / " + r.text);
            return answer;
        });
        HfcSetFileDialogHook([this](const HfcFileDialogRequest&) {
            HfcFileDialogAnswer a;
            a.accepted = true;
            a.folder = m_dir;
            a.name = FileName();
            return a;
        });
        QorVst::SetSynthFactory([](unsigned char m) -> QorX0::IRemoteSynth* {
            QorX0::IRemoteSynth* synth = QorX0::RemoteSynthCreate(m);
            synth->SetMIDIInPortName(g_ports.c_str());
            synth->SetMIDIOutPortName(g_ports.c_str());
            return synth;
        });
        const OtherModelCase& c = GetParam();
        m_sim = std::make_unique<Sim::SimInstrument>(static_cast<Sim::Model>(c.program), 0);
        m_sim->With([](Sim::SimCore& core) { core.Image().FillFactory(7); });
        m_file = SynthTest::KnownImage(13);
        for (unsigned bank = 0; bank < QorX0::kProgBankSlots; ++bank)
            for (unsigned n = 0; n < 128; ++n)
                std::memcpy(m_file->program[bank][n], "From The File   ", kNameBytes);
        std::memcpy(m_file->curprogram, "Preset From File", kNameBytes);
        std::ofstream(m_dir + "/" + FileName(), std::ios::binary)
            << SynthTest::StreamOf(c.file, *m_file, c.preset ? QorX0::FTYPE_VSTPROG : QorX0::FTYPE_VSTBANK);
    }
    void TearDown() override {
        m_component.reset();
        QorVst::SetSynthFactory(nullptr);
        m_port.reset();
        m_sim.reset();
        HfcSetFileDialogHook(nullptr);
        HfcSetMessageBoxHook(nullptr);
        MidiBackendSet(nullptr);
        CAtomicInstance::SetFolder("");
        std::filesystem::remove_all(m_dir);
    }
    std::string FileName() const { return GetParam().preset ? "other.Xvstpreset" : "other.Xvstbank"; }

    // The program's plug-in, its file menu answered by the program's own dialogs; switched on, it
    // looks for the instrument (connected: found at once).
    void StartProgram(bool connected) {
        const OtherModelCase& c = GetParam();
        if (connected) m_port = std::make_unique<Sim::SimLoopbackPort>(m_loopback, *m_sim);
        g_ports = connected ? m_port->KeyName() : std::string("nowhere");
        std::string error;
        const EditorModel& model = c.program == QorX0::kPmidTolva ? TolvaEditorModel() : NerimoEditorModel();
        m_component = CPluginComponent::OpenEntry(c.program == QorX0::kPmidTolva ? TolvaEntry : NerimoEntry,
                                                  &error, model);
        ASSERT_TRUE(m_component) << error;
        const unsigned char pmid = c.program;
        m_component->SetFileChooser(
            [pmid](bool save, bool preset) { return ProgramChooseFile(nullptr, save, preset, pmid); });
        m_component->SetErrorReporter([this](const char* key, const std::string& detail) {
            errors.push_back(std::string(key) + ": " + detail);
        });
        ASSERT_TRUE(m_component->Initialize(44100.0, 512));
        if (connected) {
            ASSERT_TRUE(WaitConnectedAndIdle());
        }
        m_loop.RunUntil([] { return false; }, 200);
    }
    QorX0::CRemoteSynthImpl* Synth() const {
        auto* vst = static_cast<QorVst*>(AudioEffect::FromAEffect(m_component->Effect()));
        return dynamic_cast<QorX0::CRemoteSynthImpl*>(vst->GetRemoteSynth());
    }
    bool WaitConnectedAndIdle() {
        QorX0::CRemoteSynthImpl* synth = Synth();
        if (!m_loop.RunUntil([&] { return synth->IsConnected() && synth->IsSynced() && synth->IsIdle(); },
                             60000))
            return false;
        m_sim->WaitIdle();
        m_loop.RunUntil([] { return false; }, 200);
        return m_loop.RunUntil([&] { return synth->IsIdle(); }, 60000);
    }
    // The File menu's command, as the program's menu reaches it.
    void Choose() {
        IVINTORPLUGIN_vintorvstinterface1* menu = m_component->HandOver(nullptr);
        ASSERT_NE(menu, nullptr);
        if (GetParam().preset)
            menu->PresetImport();
        else
            menu->BankOpen();
    }
    std::string Question() const {
        const OtherModelCase& c = GetParam();
        return std::string(c.program == QorX0::kPmidTolva ? "Tolva Editor" : "Nerimo Editor") +
               " / File Contains " + (c.file == QorX0::kPmidTolva ? "Tolva" : "Nerimo") +
               " data. Are your sure?";
    }
    unsigned FileBanks() const { return QorX0::ProgramBankCount(GetParam().file); }
    unsigned InstrumentBanks() const { return QorX0::ProgramBankCount(GetParam().program); }
    // Every program of the instrument's banks from first to last (not included).
    std::vector<uint8_t> SimPrograms(unsigned first, unsigned last) {
        return Sim::ProgramBanks(*m_sim, first, last);
    }
    std::string SimCurrentName() {
        return m_sim->With([](Sim::SimCore& core) {
            const uint8_t* r = core.Image().Record(Sim::Area::CurProgram, 0);
            return std::string(reinterpret_cast<const char*>(r), kNameBytes);
        });
    }
    // What the instrument ends with: a bank file's banks where its model has them, a preset as the
    // current program; the banks the file's model has not are the instrument's own.
    void ExpectTheFileAndNoMore(const std::vector<uint8_t>& ownBanks, const char* where) {
        const unsigned top = std::max(FileBanks(), InstrumentBanks());
        EXPECT_TRUE(SimPrograms(FileBanks(), top) == ownBanks)
            << where << ": the instrument's banks the file does not hold were written over";
        if (GetParam().preset) {
            EXPECT_EQ(SimCurrentName(), "Preset From File") << where;
            return;
        }
        const unsigned banks = std::min(FileBanks(), InstrumentBanks());
        const std::vector<uint8_t> now = SimPrograms(0, banks);
        for (unsigned n = 0; n < banks * 128; ++n)
            ASSERT_EQ(std::memcmp(now.data() + n * QorX0::kSizeProgram, "From The File   ", kNameBytes), 0)
                << where << ": program " << n << " is not the file's";
    }

    Sim::TempConfigHome m_config;
    RunLoop m_loop;
    CAsyncProgressHeadless m_headless;
    CMidiLoopback m_loopback;
    std::unique_ptr<Sim::SimInstrument> m_sim;
    std::unique_ptr<Sim::SimLoopbackPort> m_port;
    std::unique_ptr<CPluginComponent> m_component;
    std::unique_ptr<QorX0::CHUNK_REMOTESYNTH> m_file;
    std::string m_dir;
    std::vector<std::string> asked;
    std::vector<std::string> errors;
    int answer = HFC_MB_RESULT_DEFAULT;
};

// The program started before its instrument: the file is asked about, Cancel loads nothing, OK loads
// it; the instrument switched on then takes what the file holds and keeps the rest.
TEST_P(ProgramOtherModelFile, OpenedBeforeTheInstrumentAnswersItTakesOnlyWhatTheFileHolds) {
    StartProgram(false);
    ASSERT_FALSE(Synth()->IsConnected());
    const unsigned top = std::max(FileBanks(), InstrumentBanks());
    const std::vector<uint8_t> ownBanks = SimPrograms(FileBanks(), top);
    auto shown = std::make_unique<QorX0::CHUNK_REMOTESYNTH>();
    auto before = std::make_unique<QorX0::CHUNK_REMOTESYNTH>();
    Synth()->CopyImage(before.get());

    answer = HFC_MB_RESULT_CANCEL;
    Choose();
    EXPECT_EQ(asked, std::vector<std::string>{Question()});
    Synth()->CopyImage(shown.get());
    EXPECT_EQ(std::memcmp(shown.get(), before.get(), sizeof *shown), 0) << "Cancel loaded the file";

    asked.clear();
    answer = HFC_MB_RESULT_DEFAULT;
    Choose();
    EXPECT_EQ(asked, std::vector<std::string>{Question()});
    EXPECT_TRUE(errors.empty()) << errors.front();

    m_port = std::make_unique<Sim::SimLoopbackPort>(m_loopback, *m_sim);
    ASSERT_TRUE(WaitConnectedAndIdle());
    ExpectTheFileAndNoMore(ownBanks, "switched on");
}

// Connected, the instrument's banks the file's model has not changed behind the program's back: the
// file goes to the instrument, those banks stay as the instrument has them.
TEST_P(ProgramOtherModelFile, OpenedWhileConnectedItSendsOnlyWhatTheFileHolds) {
    StartProgram(true);
    m_sim->With([&](Sim::SimCore& core) {
        for (unsigned n = FileBanks() * 128; n < InstrumentBanks() * 128; n += 5)
            core.Image().SetRecordName(Sim::Area::Program, static_cast<int>(n), "Changed Unheard");
    });
    const std::vector<uint8_t> ownBanks = SimPrograms(FileBanks(), std::max(FileBanks(), InstrumentBanks()));
    Choose();
    EXPECT_EQ(asked, std::vector<std::string>{Question()});
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(WaitConnectedAndIdle());
    ExpectTheFileAndNoMore(ownBanks, "connected");
}

INSTANTIATE_TEST_SUITE_P(BothModels, ProgramOtherModelFile, testing::ValuesIn(kOtherModelCases),
                         [](const testing::TestParamInfo<OtherModelCase>& info) { return info.param.name; });
