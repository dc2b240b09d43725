/*
 * Asks the user for a bank or preset path with the toolkit's open or save dialog and waits for the
 * answer in a nested run loop. Choice listens to the dialog. It keeps the accepted path, joining
 * the folder and the typed name for a save. It marks the end when the dialog terminates, and it
 * limits the browse list to folders and files of the wanted extension. After the loop, an opened
 * file may first be put to the user as a question, and every failure or cancel gives an empty
 * string.
 */
#include "App/ProgramFiles.h"

#include <strings.h>

#include "Common/Files/Persist.h"
#include "Hfc/Base/HfcMessageBox.h"
#include "Hfc/Core/HfcFileDialog.h"
#include "Host/EditorModels.h"
#include "Linux/RunLoop.h"

const ProgramFileType kProgramBankFile{"Bank (*.Xvstbank)", ".Xvstbank"};
const ProgramFileType kProgramPresetFile{"Preset (*.Xvstpreset)", ".Xvstpreset"};

namespace {

// Only the suffix from the last dot of the part after the last slash is compared, ignoring case,
// so a dot in a folder name does not count and a name whose only dot is its first character has no
// extension: "/a.b/x.XVSTBANK" matches ".Xvstbank", a bare ".Xvstbank" does not.
bool HasExtension(const std::string& path, const char* extension) {
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot != std::string::npos && dot > 0 && strcasecmp(name.c_str() + dot, extension) == 0;
}

// Hears one dialog to its end; the dialog deletes itself then.
class Choice final : public CHfcFileDialogListener {
public:
    Choice(bool save, const ProgramFileType& type) : m_save(save), m_type(type) {}

    void OnHfcFileDialogAction(CHfcFileDialog* dialog, int accepted, void*) override {
        FSRef item{};
        // Any result other than accepted == 1, or an item that cannot be read, leaves m_path
        // empty, which the caller takes as a cancel.
        if (accepted != 1 || dialog->MacGetItemFSRef(0, &item) != 0) return;
        std::string path = item.path;
        if (m_save) {
            const std::string& name = dialog->GetSaveFileName();
            if (name.empty()) return;
            // For a save the item is the folder: "/tmp" and "a.Xvstbank" give "/tmp/a.Xvstbank",
            // "/tmp/" is not given a second slash, and an empty folder leaves the name alone.
            path = path.empty() || path.back() == '/' ? path + name : path + "/" + name;
        }
        m_path = path;
    }
    void OnHfcFileDialogTerminate(CHfcFileDialog* dialog, void* userData) override {
        // Set before the base call, so that the nested loop's predicate sees the end on its next
        // check.
        m_done = true;
        CHfcFileDialogListener::OnHfcFileDialogTerminate(dialog, userData);
    }
    bool OnHfcFileDialogBrowseFilterFSRef(CHfcFileDialog*, FSRef* ref, bool isFolder, void*) override {
        return isFolder || (ref != nullptr && HasExtension(ref->path, m_type.extension));
    }

    bool Done() const { return m_done; }
    const std::string& Path() const { return m_path; }

private:
    bool m_save;
    // Bound to one of the two file-type constants, which outlive every Choice.
    const ProgramFileType& m_type;
    bool m_done = false;
    std::string m_path;
};

}  // namespace

std::string ProgramChooseFile(CHfcWindow* over, bool save, bool preset, unsigned char model) {
    RunLoop* loop = RunLoop::Current();
    if (loop == nullptr) return {};
    const ProgramFileType& type = preset ? kProgramPresetFile : kProgramBankFile;
    // The dialog is given this stack object's address, so the function only returns once the
    // dialog has terminated or been aborted.
    Choice choice(save, type);
    CHfcFileDialog* dialog = nullptr;
    if (save) {
        dialog = new CHfcSaveFileDialog();
    } else {
        dialog = new CHfcOpenFileDialog();
    }
    // Until GetOneFile runs, the dialog is owned here and deleted on each failure; once it runs,
    // it is never deleted here.
    if (!dialog->Create(over, &choice, nullptr)) {
        delete dialog;
        return {};
    }
    dialog->SetTitle(save ? (preset ? "Preset Export" : "Bank Save As")
                          : (preset ? "Preset Import" : "Bank Open"));
    dialog->AddFileType(type.extension, type.label);
    dialog->SetFileTypeIndex(0);
    // A save suggests "Untitled" plus the type's extension, e.g. "Untitled.Xvstpreset".
    if (save) dialog->SetFilePath((std::string("Untitled") + type.extension).c_str());
    const bool running = save ? static_cast<CHfcSaveFileDialog*>(dialog)->GetOneFile()
                              : static_cast<CHfcOpenFileDialog*>(dialog)->GetOneFile();
    if (!running) {
        dialog->Destroy();
        delete dialog;
        return {};
    }
    loop->RunUntil([&] { return choice.Done(); }, RunLoop::kForever);
    // The program is quitting under the dialog: it ends as a Cancel, and never calls back here.
    if (!choice.Done()) {
        dialog->AbortAndRelease();
        return {};
    }
    // The other model's banks and sounds are translated, and its banks are not this model's.
    const EditorModel* program = FindEditorModel(model);
    // Saves, models FindEditorModel does not know, and empty paths return without a question; an
    // empty question string also means the file needs none.
    if (save || program == nullptr || choice.Path().empty()) return choice.Path();
    const std::string question = QorX0::PersistOtherModelQuestion(choice.Path().c_str(), model);
    // Only the default button's result keeps the path; any other answer cancels the command.
    if (!question.empty() && HfcMessageBoxForWindow(question.c_str(), program->programName, over,
                                                    HFC_MB_OKCANCEL, 0) != HFC_MB_RESULT_DEFAULT)
        return {};
    return choice.Path();
}
