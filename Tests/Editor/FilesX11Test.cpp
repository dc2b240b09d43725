// Files from the Utility menu in the editor window, on the headless screen and then on a private
// Xvfb with XTest input: the menu opened with a press on the Utility switch and "Save" chosen by
// letting go on it, the save dialog answered by typing a name, the file written; the instrument
// changed, and the same file loaded back through "Load", typed in the open dialog, putting the
// instrument back. The menu, the dialogs and the window on the server equal the headless render.
#include <cstring>
#include <filesystem>

#include "Editor/WindowX11Fixture.h"
#include "Hfc/Core/HfcFileDialog.h"

using namespace WindowTest;

namespace {

class FilesOnX : public EditorWindowOnX {
protected:
    void SetUp() override {
        EditorWindowOnX::SetUp();
        UseRealDialogs();
    }

    // The file dialog the menu opened, pictured as "<shot>"; typed into, then Return.
    void AnswerFileDialog(const std::string& typed, int erase, Shots& shots, const std::string& shot) {
        ASSERT_TRUE(PumpUntil([] { return DialogUp(); }, 10000)) << Backend();
        ASSERT_NE(Root()->GetFileDialog(), nullptr) << Backend();
        Pump(200);
        Keep(shots, shot, TopShot());
        for (int i = 0; i < erase; ++i) RawKey(XK_BackSpace);
        TypeText(typed.c_str());
        Key(XK_Return);
        EXPECT_TRUE(
            PumpUntil([&] { return Root()->GetFileDialog() == nullptr && HfcModalCount() == 0; }, 60000))
            << Backend();
        Settle();
    }
    std::string SimName(Sim::Area area, int index) {
        return m_sim->With([&](Sim::SimCore& c) { return c.Image().RecordName(area, index); });
    }

    // The file dialog the menu opened is up; false (its end forced, the test failed) when it did not
    // come.
    bool FileDialogComes(const std::string& item) {
        const bool up = PumpUntil([&] { return DialogUp() && Root()->GetFileDialog() != nullptr; }, 10000);
        EXPECT_TRUE(up) << Backend() << ": no dialog for " << item;
        Pump(200);
        return up;
    }
    // The file dialog has gone and the window takes input; when it stays, the test fails and its end
    // is forced so that the run goes on.
    void ExpectFileDialogGone(const std::string& how) {
        const bool gone =
            PumpUntil([&] { return Root()->GetFileDialog() == nullptr && HfcModalCount() == 0; }, 10000);
        EXPECT_TRUE(gone) << Backend() << ": the dialog stayed after " << how;
        if (!gone) {
            HfcModalAbortAll();
            PumpUntil([&] { return HfcModalCount() == 0; }, 5000);
        }
        Settle();
    }

    // Each file dialog of the Utility menu ended with Escape, then with its Cancel button; nothing is
    // loaded or saved, no box comes, and a later command works.
    void EscapeScenario(Shots& shots) {
        StartOnFirstMemory();
        if (HasFatalFailure()) return;
        const std::string folder = m_dir + "/escape";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        HfcFileDialogSetStartFolder(folder.c_str());
        Open();
        boxes.clear();
        const auto before = EditorImage();
        for (const std::string item : {"Load", "Save", "Import", "Export"}) {
            ChooseFromUtility(item, shots, "escape-menu-" + item);
            if (!FileDialogComes(item)) return;
            Keep(shots, "escape-dialog-" + item, TopShot());
            // Typing first: Escape ends the dialog, not only what was typed.
            TypeText("x");
            Key(XK_Escape);
            ExpectFileDialogGone("Escape in " + item);
            ChooseFromUtility(item, shots, "escape-menu-again-" + item);
            if (!FileDialogComes(item)) return;
            RawClickDialogButton("Cancel");
            ExpectFileDialogGone("Cancel in " + item);
        }
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << Backend();
        EXPECT_TRUE(boxes.empty()) << Backend() << ": " << ::testing::PrintToString(boxes);
        EXPECT_EQ(0, std::memcmp(before.get(), EditorImage().get(), sizeof *before)) << Backend();
        // A later command: Save, a name typed.
        ChooseFromUtility("Save", shots, "escape-menu-later");
        AnswerFileDialog("Later", 0, shots, "escape-later-save-dialog");
        EXPECT_TRUE(std::filesystem::exists(folder + "/Later.Xall")) << Backend();
        EXPECT_TRUE(boxes.empty()) << Backend() << ": " << ::testing::PrintToString(boxes);
        Take(shots, "escape-later-saved");
        CloseEffect();
    }

    // S11: all data saved to a file named by typing; the instrument changed; the file loaded back.
    void FilesScenario(Shots& shots) {
        StartOnFirstMemory();
        if (HasFatalFailure()) return;
        // The same empty folder for both runs, so that both dialogs list the same.
        const std::string folder = m_dir + "/files";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        HfcFileDialogSetStartFolder(folder.c_str());
        Open();
        boxes.clear();

        ChooseFromUtility("Save", shots, "s11-utility-menu");
        // The dialog proposes "Untitled.Xall" with its base selected: typed over, the extension kept.
        AnswerFileDialog("Scene", 0, shots, "s11-save-dialog");
        const std::string path = folder + "/Scene.Xall";
        ASSERT_TRUE(std::filesystem::exists(path)) << Backend();
        EXPECT_GT(std::filesystem::file_size(path), 100000u) << Backend();
        EXPECT_TRUE(boxes.empty()) << Backend() << ": " << ::testing::PrintToString(boxes);
        Take(shots, "s11-saved");

        const std::string saved = SimName(Sim::Area::Program, 5);
        m_sim->With([](Sim::SimCore& c) { c.Image().SetRecordName(Sim::Area::Program, 5, "Changed Later"); });
        ASSERT_FALSE(EditorImageDiffs(*m_sim, synth, QorX0::kPmidTolva).empty());
        ChooseFromUtility("Load", shots, "s11-utility-menu-again");
        // Typing picks the file in the list.
        AnswerFileDialog("Sce", 0, shots, "s11-load-dialog");
        EXPECT_TRUE(boxes.empty()) << Backend() << ": " << ::testing::PrintToString(boxes);
        EXPECT_EQ(SimName(Sim::Area::Program, 5), saved) << Backend();
        ExpectImageEqual("after loading the file back");
        Take(shots, "s11-loaded");
        CloseEffect();
    }
};

}  // namespace

TEST_F(FilesOnX, SaveAndLoadFromTheUtilityMenuShowOnTheServerAsTheyRenderHeadless) {
    OnBothBackends([this](Shots& shots) { FilesScenario(shots); });
}

TEST_F(FilesOnX, EscapeEndsEachFileDialogAsCancelDoesAndALaterCommandWorks) {
    OnBothBackends([this](Shots& shots) { EscapeScenario(shots); });
}
