// Files and transfers from the Utility menu, end to end: the plug-in's editor window over the real
// remote synthesizer and the simulated instrument, a click on the Utility switch, the menu and the
// file dialog answered by script. After every data move the instrument's memory equals the editor's.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Common/Link/RemoteSynthImpl.h"
#include "Common/QnUtils/QnUtils.h"
#include "Editor/UtilityMenuScript.h"
#include "Editor/WindowFixture.h"
#include "Support/KnownStreams.h"
#include "Support/SimProgramBanks.h"

using namespace WindowTest;

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream is(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(is), std::istreambuf_iterator<char>());
}

}  // namespace

class FileTransferScenario : public EditorWindow {
protected:
    void SetUp() override {
        EditorWindow::SetUp();
        script.Install();
        boxAnswer = [this](const HfcMessageBoxRequest& r) {
            return UtilityScript::AnswerBox(r.text, texts, answers);
        };
    }
    void TearDown() override {
        UtilityScript::Script::Remove();
        EditorWindow::TearDown();
    }

    // The instrument in program play, connected, the window open.
    void StartInMode(uint8_t mode = Sim::Mode::ProgPlay) {
        Start();
        m_sim->With([mode](Sim::SimCore& c) { c.PanelModeChange(mode); });
        Settle();
    }
    // Chooses item with a click on the Utility switch; a file dialog it opens is answered with name in
    // the test's folder (cancelled without a name) after the type entries are picked.
    void Use(const std::string& item, const std::string& name = "", std::vector<int> types = {}) {
        script.Choose(item, m_dir, name, std::move(types), !name.empty());
        ClickControl(BackgroundLayer::kIdUtility);
        ASSERT_TRUE(PumpUntil([&] { return Root()->GetFileDialog() == nullptr; }, 120000)) << item;
        Settle();
    }
    std::string PathOf(const std::string& name) const { return m_dir + "/" + name; }
    // Where the instrument and the editor differ, without what they keep apart by design: the Tolva
    // has no external-control sets, and the poll writes the control track into the current multi.
    std::vector<Sim::ImageDiff> Differences() {
        Settle();
        auto image = std::make_unique<QorX0::CHUNK_REMOTESYNTH>();
        auto* impl = dynamic_cast<QorX0::CRemoteSynthImpl*>(synth);
        EXPECT_NE(impl, nullptr);
        if (impl == nullptr) return {};
        impl->CopyImage(image.get());
        const auto all = m_sim->With(
            [&](Sim::SimCore& c) { return c.CompareWithEditor(image->Bytes(), sizeof *image, false); });
        std::vector<Sim::ImageDiff> left;
        for (const Sim::ImageDiff& d : all)
            if (d.area != Sim::Area::ExtControl && d.area != Sim::Area::CurMulti) left.push_back(d);
        return left;
    }
    void ExpectInStep(const char* where) {
        const auto diffs = Differences();
        EXPECT_TRUE(diffs.empty()) << where << ": " << Sim::FormatDiffs(diffs);
    }
    std::string SimName(Sim::Area area, int index) {
        return m_sim->With([&](Sim::SimCore& c) { return c.Image().RecordName(area, index); });
    }
    void Rename(Sim::Area area, int index, const std::string& name) {
        m_sim->With([&](Sim::SimCore& c) { c.Image().SetRecordName(area, index, name); });
    }
    // Exclusive messages of that function code the instrument received since the logs were cleared.
    size_t ReceivedOfCode(uint8_t code) {
        return m_sim->With([code](Sim::SimCore& c) {
            size_t n = 0;
            for (const auto& m : c.ReceivedMessages())
                if (m.bytes.size() > 8 && m.bytes[0] == 0xF0 && m.bytes[4] == code) ++n;
            return n;
        });
    }
    // The flags of an item of the last menu shown, -1 when it was not there.
    int FlagsOf(const std::string& text) const {
        if (script.menus.empty()) return -1;
        for (const CHfcPopupMenu::Item& item : script.menus.back())
            if (item.text == text) return static_cast<int>(item.flags);
        return -1;
    }

    UtilityScript::Script script;
    std::vector<std::string> texts;
    std::vector<int> answers;
};

// ---- files

TEST_F(FileTransferScenario, AllDataSavedThenLoadedPutsTheInstrumentBack) {
    StartInMode();
    ExpectInStep("connected");
    Use("Save", "all.Xall");
    EXPECT_TRUE(texts.empty()) << ::testing::PrintToString(texts);
    ASSERT_TRUE(std::filesystem::exists(PathOf("all.Xall")));
    EXPECT_GT(std::filesystem::file_size(PathOf("all.Xall")), 100000u);

    const std::string saved = SimName(Sim::Area::Program, 5);
    Rename(Sim::Area::Program, 5, "Changed Later");
    ASSERT_FALSE(Differences().empty());
    Use("Load", "all.Xall");
    EXPECT_TRUE(texts.empty()) << ::testing::PrintToString(texts);
    EXPECT_EQ(SimName(Sim::Area::Program, 5), saved);
    ExpectInStep("after loading all data");
    Save("utility-all-data-loaded");
}

TEST_F(FileTransferScenario, OneProgramAndBankFilesRoundTrip) {
    StartInMode();
    const int bank = synth->GetCurSound().bank;
    struct Case {
        const char* name;
        int row;  // Program, Bank Program
        Sim::Area area;
        int index;
    };
    for (const Case& c : {Case{"one.X1prog", 3, Sim::Area::CurProgram, 0},
                          Case{"bank.Xbankprog", 2, Sim::Area::Program, bank * 128 + 9}}) {
        texts.clear();
        Use("Save", c.name, {c.row});
        ASSERT_TRUE(std::filesystem::exists(PathOf(c.name))) << c.name;
        const std::string saved = SimName(c.area, c.index);
        Rename(c.area, c.index, "Changed Later");
        ASSERT_FALSE(Differences().empty()) << c.name;
        Use("Load", c.name);
        EXPECT_TRUE(texts.empty()) << c.name << ": " << ::testing::PrintToString(texts);
        EXPECT_EQ(SimName(c.area, c.index), saved) << c.name;
        ExpectInStep(c.name);
    }
}

TEST_F(FileTransferScenario, ANerimoFileAsksAndCancelSaysLoadErrorOKTranslatesIt) {
    StartInMode();
    std::ofstream(PathOf("n.X1prog"), std::ios::binary)
        << SynthTest::StreamOf(QorX0::kPmidNerimo, *SynthTest::KnownImage(5), QorX0::FTYPE_PROG);
    const std::string question = "File Contains Nerimo data. Are your sure?";
    const std::string before = SimName(Sim::Area::CurProgram, 0);
    answers = {HFC_MB_RESULT_CANCEL};
    Use("Load", "n.X1prog");
    EXPECT_EQ(texts, (std::vector<std::string>{question, "Load Error"}));
    EXPECT_EQ(SimName(Sim::Area::CurProgram, 0), before);
    ExpectInStep("cancelled");

    texts.clear();
    Use("Load", "n.X1prog");
    EXPECT_EQ(texts, std::vector<std::string>{question});
    EXPECT_NE(SimName(Sim::Area::CurProgram, 0), before);
    ExpectInStep("translated");
}

// A Tolva all-data file loaded into the Nerimo, after OK to the question, takes the Tolva's banks A
// to D and leaves the instrument's bank E as it was: the Tolva file holds no bank E.
TEST_F(FileTransferScenario, ATolvaFileLoadedIntoTheNerimoLeavesItsBankE) {
    model = QorX0::kPmidNerimo;
    StartInMode();
    auto tolva = SynthTest::KnownImage(6);
    std::memcpy(tolva->program[3][9], "From The File   ", 16);
    std::ofstream(PathOf("tolva.Xall"), std::ios::binary)
        << SynthTest::StreamOf(QorX0::kPmidTolva, *tolva, QorX0::FTYPE_ALL);
    std::vector<std::string> bankE;
    for (int i = 0; i < 128; ++i) bankE.push_back(SimName(Sim::Area::Program, 4 * 128 + i));
    Use("Load", "tolva.Xall");
    EXPECT_EQ(texts, std::vector<std::string>{"File Contains Tolva data. Are your sure?"});
    for (int i = 0; i < 128; ++i) EXPECT_EQ(SimName(Sim::Area::Program, 4 * 128 + i), bankE[i]) << "E" << i;
    EXPECT_EQ(SimName(Sim::Area::Program, 3 * 128 + 9), "From The File") << "bank D was not loaded";
    ExpectInStep("after the Tolva file");
}

TEST_F(FileTransferScenario, SavingOverAFileAsksFirst) {
    StartInMode();
    std::ofstream(PathOf("old.Xall"), std::ios::binary) << "old bytes";
    answers = {HFC_MB_RESULT_CANCEL};
    Use("Save", "old.Xall");
    EXPECT_EQ(texts, std::vector<std::string>{HfcReplaceQuestion("old.Xall")});
    EXPECT_EQ(ReadAll(PathOf("old.Xall")), "old bytes");
    Save("utility-replace-cancelled");

    texts.clear();
    Use("Save", "old.Xall");
    EXPECT_EQ(texts, std::vector<std::string>{HfcReplaceQuestion("old.Xall")});
    EXPECT_GT(std::filesystem::file_size(PathOf("old.Xall")), 100000u);
}

TEST_F(FileTransferScenario, WithoutAnInstrumentLoadShowsTheFileAndSaveWritesWhatTheEditorShows) {
    Start(true, false);
    auto program = [&] { return QnUtils::GetProgramName(synth, 2, 0, 5); };
    for (uint32_t seed : {3u, 4u}) {
        std::ofstream(PathOf("seed" + std::to_string(seed) + ".Xall"), std::ios::binary)
            << SynthTest::StreamOf(QorX0::kPmidTolva, *SynthTest::KnownImage(seed), QorX0::FTYPE_ALL);
    }
    const std::string before = program();
    Use("Load", "seed3.Xall");
    EXPECT_TRUE(texts.empty()) << ::testing::PrintToString(texts);
    const std::string shown = program();
    EXPECT_NE(shown, before) << "the file's data is shown at once";
    // What is saved, exported too, is what the editor shows: loaded back over other data, it is
    // shown again.
    Use("Save", "shown.Xall");
    Use("Export", "shown", {0});
    EXPECT_TRUE(texts.empty()) << ::testing::PrintToString(texts);
    ASSERT_TRUE(std::filesystem::exists(PathOf("shown.Xall")));
    ASSERT_TRUE(std::filesystem::exists(PathOf("shown.PCG")));
    for (const char* item : {"Load", "Import"}) {
        Use("Load", "seed4.Xall");
        ASSERT_NE(program(), shown);
        Use(item, std::string(item) == "Load" ? "shown.Xall" : "shown.PCG");
        EXPECT_TRUE(texts.empty()) << item << ": " << ::testing::PrintToString(texts);
        EXPECT_EQ(program(), shown) << item;
    }
    Save("utility-loaded-without-instrument");
}

TEST_F(FileTransferScenario, AnExportNamedWithoutExtensionImportsBack) {
    StartInMode();
    Use("Export", "bank1", {0});
    EXPECT_TRUE(texts.empty()) << ::testing::PrintToString(texts);
    EXPECT_FALSE(std::filesystem::exists(PathOf("bank1")));
    ASSERT_TRUE(std::filesystem::exists(PathOf("bank1.PCG")));
    const std::string saved = SimName(Sim::Area::Program, 3);
    Rename(Sim::Area::Program, 3, "Changed Later");
    Use("Import", "bank1.PCG");
    EXPECT_TRUE(texts.empty()) << ::testing::PrintToString(texts);
    EXPECT_EQ(SimName(Sim::Area::Program, 3), saved);
    ExpectInStep("imported");
}

TEST_F(FileTransferScenario, EveryExportedPCGKindImportsBack) {
    StartInMode();
    // Cendra, Cendra Unit, Cendra Works, Cendra Apex, Cendra Mini, Tesk, Osvara.
    for (int row = 0; row < 7; ++row) {
        const std::string name = "set" + std::to_string(row) + ".PCG";
        texts.clear();
        Use("Export", name, {row});
        ASSERT_TRUE(std::filesystem::exists(PathOf(name))) << name;
        EXPECT_TRUE(texts.empty()) << name << ": " << ::testing::PrintToString(texts);
        Rename(Sim::Area::Program, 3, "Changed Later");
        Use("Import", name);
        EXPECT_TRUE(texts.empty()) << name << ": " << ::testing::PrintToString(texts);
        ExpectInStep(name.c_str());
    }
}

// ---- transfers

TEST_F(FileTransferScenario, ReceiveAllAsksThenTakesTheInstrumentsMemory) {
    StartInMode();
    Rename(Sim::Area::Program, 7, "Panel Edit");
    ASSERT_FALSE(Differences().empty());
    answers = {HFC_MB_RESULT_CANCEL};
    Use("Receive All");
    EXPECT_EQ(texts, std::vector<std::string>{"Receive All?"});
    EXPECT_FALSE(Differences().empty());
    texts.clear();
    Use("Receive All");
    EXPECT_EQ(texts, std::vector<std::string>{"Receive All?"});
    ExpectInStep("received");
}

TEST_F(FileTransferScenario, TransmitProgPutsTheEditorsProgramsBack) {
    StartInMode();
    Rename(Sim::Area::Program, 130, "Panel Edit");
    ASSERT_FALSE(Differences().empty());
    Use("Transmit Prog");
    EXPECT_EQ(texts, std::vector<std::string>{"Transmit Prog?"});
    ExpectInStep("transmitted");
}

TEST_F(FileTransferScenario, OneProgramTransfersAreDisabledOnAGMBank) {
    StartInMode();
    int gm = -1;
    for (int bank = 0; bank < 32 && gm < 0; ++bank)
        if (QnUtils::IsGMBank(synth, QorX0::kModeProgPlay, bank)) gm = bank;
    ASSERT_GE(gm, 0);
    Use("");
    EXPECT_EQ(FlagsOf("Receive 1 Prog"), 0);
    m_sim->With([gm](Sim::SimCore& c) { c.PanelProgramChange(gm, 3); });
    Settle();
    ClearLogs();
    Use("Receive 1 Prog");
    EXPECT_EQ(FlagsOf("Receive 1 Prog"), 2);
    EXPECT_EQ(FlagsOf("Transmit 1 Prog"), 2);
    EXPECT_EQ(FlagsOf("Receive Prog"), 0);
    EXPECT_TRUE(texts.empty()) << ::testing::PrintToString(texts);
    Save("utility-gm-bank");
}

TEST_F(FileTransferScenario, ARefusedTransmitSaysTransmitAllError) {
    StartInMode();
    m_sim->With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::ErrorReply, Sim::Code::AllDump));
    });
    Use("Transmit All");
    // One box: the command's own first line as ever, then what was refused, named, and that it stays.
    ASSERT_EQ(texts.size(), 2u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0], "Transmit All?");
    EXPECT_EQ(texts[1].substr(0, texts[1].find('\n')), "Transmit All Error");
    EXPECT_NE(texts[1].find("\nThe instrument did not take any of its memory: "), std::string::npos)
        << texts[1];
    EXPECT_NE(texts[1].find("\nWhat was refused stays in the editor"), std::string::npos) << texts[1];
}

TEST_F(FileTransferScenario, SaveDefaultWritesThePreferences) {
    StartInMode(Sim::Mode::Global);
    const std::filesystem::path home = std::getenv("XDG_CONFIG_HOME");
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(home, error))
        std::filesystem::remove_all(entry.path(), error);
    Use("Save Default");
    EXPECT_EQ(texts, std::vector<std::string>{"Save Default?"});
    EXPECT_FALSE(std::filesystem::is_empty(home));
}

TEST_F(FileTransferScenario, RestoreDataWithoutASynchronisationIsRefused) {
    // Every request for all data is refused: the synchronisation at connect fails (and is not
    // retried), so there is no backup of the instrument to restore.
    m_sim = std::make_unique<Sim::SimInstrument>(Sim::Model::Tolva, 0);
    m_port = std::make_unique<Sim::SimLoopbackPort>(m_loopback, *m_sim);
    m_sim->With([](Sim::SimCore& c) {
        c.Image().FillFactory(7);
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::ErrorReply, Sim::Rx::AllReq).Times(0));
    });
    StartInMode(Sim::Mode::Global);
    texts.clear();
    ClearLogs();
    Use("Restore Data");
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Restore Data?",
                                        "Restore Data Error\nNothing was received whole from the instrument "
                                        "yet: there is no backup to restore."}));
    EXPECT_EQ(ReceivedOfCode(Sim::Code::AllDump), 0u);
}

// What the editor sends by itself, at the connection and after a file is loaded, is sent in a mode
// that takes it: the instrument refuses nothing with "wrong mode".
TEST_F(FileTransferScenario, NothingSentOfItselfIsRefusedForTheMode) {
    auto refusals = [&] {
        return m_sim->With([](Sim::SimCore& c) {
            int n = 0;
            for (const auto& m : c.SentMessages())
                n += m.size() > 6 && m[0] == 0xF0 && m[4] == 0x24 && m[5] == 2;
            return n;
        });
    };
    StartInMode();
    EXPECT_EQ(refusals(), 0) << "connected";
    std::ofstream(PathOf("all.Xall"), std::ios::binary)
        << SynthTest::StreamOf(QorX0::kPmidTolva, *SynthTest::KnownImage(3), QorX0::FTYPE_ALL);
    for (uint8_t mode : {Sim::Mode::ProgPlay, Sim::Mode::CombiPlay, Sim::Mode::Global}) {
        SCOPED_TRACE(static_cast<int>(mode));
        m_sim->With([mode](Sim::SimCore& c) { c.PanelModeChange(mode); });
        Settle();
        Use("Load", "all.Xall");
        const std::string name = "again" + std::to_string(mode);
        Use("Export", name, {0});
        Use("Import", name + ".PCG");
        EXPECT_TRUE(texts.empty()) << ::testing::PrintToString(texts);
        EXPECT_EQ(refusals(), 0) << "after Load and Import";
        ExpectInStep("loaded");
    }
}

// ---- the other model's file: it changes only what it holds

namespace {

struct OtherModelCase {
    const char* name;
    unsigned char editor;  // the editor's and the instrument's model
    unsigned char file;    // the model whose editor saved the file
    QorX0::FTYPE kind;
    const char* fileName;
};

// Named in the test output by its case.
inline void PrintTo(const OtherModelCase& c, std::ostream* os) {
    *os << c.name;
}

const OtherModelCase kOtherModelCases[] = {
    {"TolvaAllDataIntoNerimo", QorX0::kPmidNerimo, QorX0::kPmidTolva, QorX0::FTYPE_ALL, "tolva.Xall"},
    {"TolvaAllProgIntoNerimo", QorX0::kPmidNerimo, QorX0::kPmidTolva, QorX0::FTYPE_ALLPROG, "tolva.Xallprog"},
    {"NerimoAllDataIntoTolva", QorX0::kPmidTolva, QorX0::kPmidNerimo, QorX0::FTYPE_ALL, "nerimo.Xall"},
    {"NerimoAllProgIntoTolva", QorX0::kPmidTolva, QorX0::kPmidNerimo, QorX0::FTYPE_ALLPROG,
     "nerimo.Xallprog"},
    // Imported: a PCG file exported by the other model's editor (it says nothing of a model, and asks
    // nothing).
    {"TolvaPcgImportedIntoNerimo", QorX0::kPmidNerimo, QorX0::kPmidTolva, QorX0::FTYPE_PCG_FIRST,
     "tolva.PCG"},
    {"NerimoPcgImportedIntoTolva", QorX0::kPmidTolva, QorX0::kPmidNerimo, QorX0::FTYPE_PCG_FIRST,
     "nerimo.PCG"},
};

}  // namespace

class OtherModelFile : public FileTransferScenario, public ::testing::WithParamInterface<OtherModelCase> {
protected:
    static constexpr unsigned kNameBytes = 16;

    void SetUp() override {
        FileTransferScenario::SetUp();
        model = GetParam().editor;
        file = SynthTest::KnownImage(11);
        for (unsigned bank = 0; bank < QorX0::kProgBankSlots; ++bank)
            std::memcpy(file->program[bank][9], "From The File   ", kNameBytes);
    }
    void WriteFile() {
        std::ofstream(PathOf(GetParam().fileName), std::ios::binary)
            << SynthTest::StreamOf(GetParam().file, *file, GetParam().kind);
    }
    // The instrument's program banks that the file's model has not: they are the instrument's own.
    unsigned FileBanks() const { return QorX0::ProgramBankCount(GetParam().file); }
    unsigned InstrumentBanks() const { return QorX0::ProgramBankCount(GetParam().editor); }
    std::vector<uint8_t> SimPrograms(unsigned firstBank, unsigned lastBank) {
        return Sim::ProgramBanks(*m_sim, firstBank, lastBank);
    }
    // The instrument's banks that the file holds carry the file's programs (their names: the rest of a
    // program is translated between the models).
    void ExpectTheFilesBanks(const char* where) {
        const unsigned banks = std::min(FileBanks(), InstrumentBanks());
        const std::vector<uint8_t> now = SimPrograms(0, banks);
        for (unsigned bank = 0; bank < banks; ++bank)
            for (unsigned n = 0; n < 128; ++n) {
                const uint8_t* shown = now.data() + (bank * 128 + n) * QorX0::kSizeProgram;
                ASSERT_EQ(std::memcmp(shown, file->program[bank][n], kNameBytes), 0)
                    << where << ": program " << bank << ":" << n << " is not the file's";
            }
    }
    void Load() {
        WriteFile();
        texts.clear();
        if (GetParam().kind == QorX0::FTYPE_PCG_FIRST) {
            Use("Import", GetParam().fileName);
            EXPECT_TRUE(texts.empty()) << ::testing::PrintToString(texts);
            return;
        }
        Use("Load", GetParam().fileName);
        const std::string question = std::string("File Contains ") +
                                     (GetParam().file == QorX0::kPmidTolva ? "Tolva" : "Nerimo") +
                                     " data. Are your sure?";
        EXPECT_EQ(texts, std::vector<std::string>{question});
    }
    bool Idle() {
        auto* impl = dynamic_cast<QorX0::CRemoteSynthImpl*>(synth);
        return impl != nullptr && impl->IsIdle();
    }

    std::unique_ptr<QorX0::CHUNK_REMOTESYNTH> file;
};

// The editor started before its instrument (switched off), the other model's file loaded, then the
// instrument switched on: it takes the file's banks, and keeps the banks the file's model has not.
TEST_P(OtherModelFile, LoadedBeforeTheInstrumentAnswersItTakesOnlyWhatTheFileHolds) {
    m_sim = std::make_unique<Sim::SimInstrument>(static_cast<Sim::Model>(model), 0);
    m_sim->With([](Sim::SimCore& c) { c.Image().FillFactory(7); });
    Start(true, false);
    ASSERT_FALSE(synth->GetConnectionState(nullptr, nullptr, nullptr, nullptr, nullptr));
    const std::vector<uint8_t> ownBanks = SimPrograms(FileBanks(), std::max(FileBanks(), InstrumentBanks()));
    Load();

    m_port = std::make_unique<Sim::SimLoopbackPort>(m_loopback, *m_sim);
    ASSERT_TRUE(PumpUntil(
        [&] { return synth->GetConnectionState(nullptr, nullptr, nullptr, nullptr, nullptr) && Idle(); },
        30000));
    Settle();
    ASSERT_TRUE(PumpUntil([&] { return Idle(); }, 30000));
    EXPECT_TRUE(SimPrograms(FileBanks(), std::max(FileBanks(), InstrumentBanks())) == ownBanks)
        << "the instrument's banks past the file's were written over";
    ExpectTheFilesBanks("switched on");
    ExpectInStep("switched on after the load");
}

// Connected, the instrument's bank the file's model has not changed behind the editor's back (the
// editor heard nothing of it): the load sends the file's banks and leaves that bank as it is.
TEST_P(OtherModelFile, LoadedWhileConnectedItSendsOnlyWhatTheFileHolds) {
    StartInMode();
    for (unsigned n = FileBanks() * 128; n < InstrumentBanks() * 128; n += 7)
        Rename(Sim::Area::Program, static_cast<int>(n), "Changed Unheard");
    const std::vector<uint8_t> ownBanks = SimPrograms(FileBanks(), std::max(FileBanks(), InstrumentBanks()));
    Load();
    ASSERT_TRUE(PumpUntil([&] { return Idle(); }, 30000));
    Settle();
    EXPECT_TRUE(SimPrograms(FileBanks(), std::max(FileBanks(), InstrumentBanks())) == ownBanks)
        << "the instrument's banks past the file's were written over";
    ExpectTheFilesBanks("connected");
}

INSTANTIATE_TEST_SUITE_P(BothModels, OtherModelFile, ::testing::ValuesIn(kOtherModelCases),
                         [](const ::testing::TestParamInfo<OtherModelCase>& info) {
                             return info.param.name;
                         });

// A bank file of the other model holds one bank: it loads into the bank the user is in, the Nerimo's
// bank E too (which the Tolva has not), and reaches the instrument there.
struct OtherModelBankCase {
    const char* name;
    unsigned char editor, file;
    int fileBank, shownBank;
};

// Named in the test output by its case.
inline void PrintTo(const OtherModelBankCase& c, std::ostream* os) {
    *os << c.name;
}

class OtherModelBankFile : public FileTransferScenario,
                           public ::testing::WithParamInterface<OtherModelBankCase> {};

TEST_P(OtherModelBankFile, LoadsIntoTheBankShown) {
    const OtherModelBankCase& c = GetParam();
    model = c.editor;
    StartInMode();
    m_sim->With([&](Sim::SimCore& core) { core.PanelProgramChange(c.shownBank, 3); });
    Settle();
    ASSERT_EQ(synth->GetCurSound().bank, c.shownBank);
    auto file = SynthTest::KnownImage(12);
    std::memcpy(file->program[c.fileBank][3], "Bank From File  ", 16);
    std::ofstream(PathOf("other.Xbankprog"), std::ios::binary)
        << SynthTest::StreamOf(c.file, *file, QorX0::FTYPE_BANKPROG, static_cast<unsigned>(c.fileBank));
    Use("Load", "other.Xbankprog");
    EXPECT_EQ(texts, std::vector<std::string>{std::string("File Contains ") +
                                              (c.file == QorX0::kPmidTolva ? "Tolva" : "Nerimo") +
                                              " data. Are your sure?"});
    ASSERT_TRUE(PumpUntil([&] { return dynamic_cast<QorX0::CRemoteSynthImpl*>(synth)->IsIdle(); }, 30000));
    EXPECT_EQ(SimName(Sim::Area::Program, c.shownBank * 128 + 3), "Bank From File");
    for (int n = 0; n < 128; ++n) {
        const std::string name = m_sim->With([&](Sim::SimCore& core) {
            return std::string(
                reinterpret_cast<const char*>(core.Image().Record(Sim::Area::Program, c.shownBank * 128 + n)),
                16);
        });
        ASSERT_EQ(name, std::string(reinterpret_cast<const char*>(file->program[c.fileBank][n]), 16)) << n;
    }
    ExpectInStep("after the bank file");
}

INSTANTIATE_TEST_SUITE_P(BothModels, OtherModelBankFile,
                         ::testing::Values(OtherModelBankCase{"TolvaBankIntoNerimoBankE", QorX0::kPmidNerimo,
                                                              QorX0::kPmidTolva, 2, 4},
                                           OtherModelBankCase{"NerimoBankEIntoTolvaBankD", QorX0::kPmidTolva,
                                                              QorX0::kPmidNerimo, 4, 3}),
                         [](const ::testing::TestParamInfo<OtherModelBankCase>& info) {
                             return info.param.name;
                         });
