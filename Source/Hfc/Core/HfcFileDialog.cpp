/*
 * Implements a folder-browsing open and save dialog. CHfcFileDialog holds the request (title,
 * types with their patterns, proposed name, listener). On Run it either posts a call to an
 * installed hook that returns a scripted answer, or opens a CHfcFileDialogWindow whose listing,
 * name field and type popup call back into Filter, OnMacNavCBPopupMenuSelect and Answer. Answer
 * checks a save name, asks before replacing, records the chosen path, tells the listener through
 * OnMacNavCBUserAction and posts OnMacNavCBTerminate, which closes the window and calls the
 * listener last. BeginBusy and EndBusy bracket nested menus and message boxes, so an Abort that
 * arrives under them ends the dialog only after the outermost one returns.
 */
#include "Hfc/Core/HfcFileDialog.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "Hfc/Base/HfcMessageBox.h"
#include "Hfc/Core/HfcDialogs.h"
#include "Hfc/Core/HfcModal.h"
#include "Hfc/Core/HfcPopupMenu.h"
#include "Hfc/Core/HfcTextEngine.h"
#include "Hfc/Draw/HfcBmp.h"
#include "Hfc/Draw/HfcDrawContext.h"
#include "Linux/RunLoop.h"

namespace {

// Set on every accepted answer; HfcFileDialogStartFolder uses it only while it still names a
// folder.
std::string g_startFolder;

// A function-local static; while it holds a hook, Run sends every request to it and opens no
// window.
HfcFileDialogHook& Hook() {
    static HfcFileDialogHook hook;
    return hook;
}

// stat follows symbolic links, so a link to a folder is listed and entered as a folder.
bool IsFolder(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

// Adds a slash only when needed: "/" with "a" gives "/a", "/home" with "a" gives "/home/a", and an
// empty folder gives just "a".
std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// "/home/u" gives "/home", "/home" gives "/", and a path with no slash also gives "/".
std::string Parent(const std::string& folder) {
    const size_t slash = folder.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return "/";
    return folder.substr(0, slash);
}

struct Entry {
    std::string name;
    bool folder;
};

// The entries of a folder the dialog's filter lets through: folders first, then files, each sorted
// ignoring case; names starting with a dot are hidden.
std::vector<Entry> ListFolder(CHfcFileDialog* dialog, const std::string& folder) {
    std::vector<Entry> entries;
    // A folder that cannot be opened lists as empty.
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return entries;
    while (dirent* d = readdir(dir)) {
        // Also skips "." and ".."; Enter adds its own way up.
        if (d->d_name[0] == '.') continue;
        const std::string path = Join(folder, d->d_name);
        const bool isFolder = IsFolder(path);
        // The listener's browse filter decides each entry, folders included.
        if (dialog->Filter(path, isFolder)) entries.push_back(Entry{d->d_name, isFolder});
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.folder != b.folder) return a.folder;
        const int c = strcasecmp(a.name.c_str(), b.name.c_str());
        // Names equal ignoring case fall back to byte order, so "Take" and "take" always sort the
        // same way.
        return c != 0 ? c < 0 : a.name < b.name;
    });
    return entries;
}

constexpr uint32_t kText = 0xFF000000;
constexpr uint32_t kListFace = 0xFFFFFFFF;
constexpr uint32_t kBorder = 0xFF7F7F7F;
constexpr uint32_t kSelection = 0xFF3A6FC4;
constexpr uint32_t kSelectionText = 0xFFFFFFFF;
constexpr uint32_t kFolderMark = 0xFF6A8FC8;
constexpr int kMaxName = 255;

// The end of a name's base: where its extension starts (a leading dot starts no extension).
int BaseLength(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    // "song.wav" gives 4, "a.b.c" gives 3, and ".hidden" gives its whole length 7.
    return dot == std::string::npos || dot == 0 ? static_cast<int>(name.size()) : static_cast<int>(dot);
}

// A name the save dialog can save under: one entry of the folder shown, never a path.
bool IsUsableName(const std::string& name) {
    // Rejects empty names, any "/", and the two special folder names.
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

std::string UnusableNameText(const std::string& name) {
    return "\"" + name + "\" cannot be used as a name. A name has no \"/\" and is not \".\" or \"..\".";
}

}  // namespace

std::string HfcReplaceQuestion(const std::string& name) {
    return name + " already exists. Replace it?";
}

void HfcFileDialogSetStartFolder(const char* folder) {
    g_startFolder = folder != nullptr ? folder : "";
}

std::string HfcFileDialogStartFolder() {
    // Falls back to $HOME, then to "/" when HOME is unset or empty.
    if (!g_startFolder.empty() && IsFolder(g_startFolder)) return g_startFolder;
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != 0 ? home : "/";
}

void HfcSetFileDialogHook(HfcFileDialogHook hook) {
    Hook() = std::move(hook);
}

void CHfcFileDialogListener::OnHfcFileDialogTerminate(CHfcFileDialog* dialog, void*) {
    // The default end destroys and deletes the dialog, so a caller must not touch it after this
    // returns.
    dialog->Destroy();
    delete dialog;
}

// ---------------------------------------------------------------------------------------------------

// The dialog's window: the folder path, the listing, the name field (saving), the type popup and the
// buttons.
class CHfcFileDialogWindow : public CHfcDialogWindow {
public:
    static constexpr int kWidth = 520;
    static constexpr int kHeight = 400;
    static constexpr int kRow = 18;
    static constexpr int kListTop = 40;
    // kOk and kCancel are the button results OnButton tells apart.
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    CHfcFileDialogWindow(CHfcFileDialog* dialog, HfcFileDialogKind kind, const std::string& name)
        : m_pDialog(dialog), m_kind(kind), m_proposed(name) {
        // Limits typed names to kMaxName characters.
        m_field.SetMaxLength(kMaxName);
        // Runs before Open, while Redraw still finds no drawing context and returns early.
        SetName(name);
    }

    bool Open(const std::string& title, const std::string& folder, CHfcWindow* over) {
        if (!CHfcDialogWindow::Open(title.c_str(), kWidth, kHeight, over)) return false;
        // The listing is filled later by the task Run posts; m_folder is set here so the first
        // image already shows the path.
        AddButton(m_kind == HfcFileDialogKind::Save ? "Save" : "Open", kOk, true);
        AddButton("Cancel", kCancel, false);
        m_folder = folder;
        Redraw();
        return true;
    }

    // Lists the folder (the browse filter runs once per entry).
    void Enter(const std::string& folder) {
        m_folder = folder;
        m_entries = ListFolder(m_pDialog, folder);
        // The way up, first.
        if (folder != "/") m_entries.insert(m_entries.begin(), Entry{"..", true});
        // A new listing clears the selection and scrolls back to the top.
        m_iSelected = -1;
        m_iTop = 0;
        Redraw();
    }

    // The name field holds name with its base selected (typing replaces it, the extension stays).
    void SetName(const std::string& name) {
        m_field.SetText(name.c_str());
        const int base = BaseLength(GetName());
        m_field.SetCursorPosition(base);
        // "take.wav" selects 0 to 4, so typing replaces "take" and keeps ".wav"; an empty name
        // leaves the caret at 0 with no selection.
        if (base > 0) m_field.SetSelection(0, base);
        Redraw();
    }
    std::string GetName() const { return m_field.GetText(); }
    const std::string& GetFolder() const { return m_folder; }
    void SetTypeIndex(int index) {
        m_iType = index;
        Redraw();
    }

    // Passes the abort to the dialog object, which ends the listener's session and deletes this
    // window through OnMacNavCBTerminate.
    void Abort() override { m_pDialog->Abort(); }

protected:
    int CancelResult() const override { return kCancel; }

    // With a height of 400, the list runs from 40 to 288 and shows (288 - 40) / 18 = 13 rows; the
    // name field starts at 298 and the type popup at 400 - 16 - 24 - 34 = 326.
    int ListBottom() const { return kHeight - 112; }
    int VisibleRows() const { return (ListBottom() - kListTop) / kRow; }
    int NameTop() const { return ListBottom() + 10; }
    int TypeTop() const { return kHeight - kMargin - kButtonHeight - 34; }
    tagHfcRect TypeRect() const {
        tagHfcRect r{};
        HfcSetRect(&r, kMargin + 60, TypeTop(), kWidth - kMargin, TypeTop() + 22);
        return r;
    }

    void DrawContent(CHfcOffscreenContext* ctx) override {
        tagHfcBmpFontInfo* font = HfcChromeFont();
        tagHfcBmpFontInfo* bold = HfcChromeFontBold();
        const int listW = kWidth - 2 * kMargin;
        if (bold != nullptr)
            ctx->DrawBmpTextProportional(kMargin, 14, m_folder.c_str(), listW, bold, kText, false);
        ctx->SetBrushColor(kListFace);
        ctx->FillRect(kMargin, kListTop, listW, ListBottom() - kListTop);
        // Rows are drawn from m_iTop; the loop stops early once the entries run out.
        for (int row = 0; row < VisibleRows(); ++row) {
            const int i = m_iTop + row;
            if (i >= static_cast<int>(m_entries.size())) break;
            const int y = kListTop + row * kRow;
            const bool selected = i == m_iSelected;
            if (selected) {
                ctx->SetBrushColor(kSelection);
                ctx->FillRect(kMargin + 1, y, listW - 2, kRow);
            }
            if (m_entries[i].folder) {
                ctx->SetBrushColor(selected ? kSelectionText : kFolderMark);
                // Two rectangles form the folder mark, in white on a selected row.
                ctx->FillRect(kMargin + 6, y + 5, 12, 9);
                ctx->FillRect(kMargin + 6, y + 3, 5, 2);
            }
            if (font != nullptr) {
                ctx->DrawBmpTextProportional(kMargin + 24, y + (kRow - font->height) / 2,
                                             m_entries[i].name.c_str(), listW - 30, font,
                                             selected ? kSelectionText : kText, false);
            }
        }
        ctx->SetPenWidth(1.0f);
        ctx->SetPenColor(kBorder);
        ctx->FrameRect(kMargin, kListTop, listW, ListBottom() - kListTop);
        // Opening too: a file can be named by typing it.
        if (font != nullptr)
            ctx->DrawBmpTextProportional(kMargin, NameTop() + 5, "Name:", 56, font, kText, false);
        ctx->SetBrushColor(kListFace);
        ctx->FillRect(kMargin + 60, NameTop(), listW - 60, 22);
        ctx->SetPenColor(kBorder);
        ctx->FrameRect(kMargin + 60, NameTop(), listW - 60, 22);
        if (font != nullptr) DrawName(ctx, font, kMargin + 64, listW - 70);
        const std::vector<std::string>& types = m_pDialog->GetFileTypes();
        if (!types.empty()) {
            const tagHfcRect r = TypeRect();
            if (font != nullptr)
                ctx->DrawBmpTextProportional(kMargin, r.top + 5, "Format:", 56, font, kText, false);
            ctx->SetBrushColor(0xFFFAFAFA);
            ctx->FillRect(&r);
            ctx->SetPenColor(kBorder);
            ctx->FrameRect(&r);
            // An index outside the list, such as -1 before the dialog's start call, shows the
            // first type.
            const int shown = m_iType >= 0 && m_iType < static_cast<int>(types.size()) ? m_iType : 0;
            if (font != nullptr) {
                ctx->DrawBmpTextProportional(r.left + 6, r.top + 5, types[shown].c_str(),
                                             r.right - r.left - 24, font, kText, false);
            }
            ctx->SetBrushColor(kText);
            // Four rows narrowing 7, 5, 3, 1 pixels draw the popup's down arrow.
            for (int i = 0; i < 4; ++i) ctx->FillRect(r.right - 14 + i, r.top + 9 + i, 7 - 2 * i, 1);
        }
    }

    // Every button other than kOk answers as Cancel.
    void OnButton(const Button& button) override {
        if (button.result == kOk) {
            Accept();
        } else {
            m_pDialog->Answer(false, m_folder, "");
        }
    }

    // No nested loop waits on this window: Escape and the close box answer Cancel, as its button does.
    void OnDismiss() override { m_pDialog->Answer(false, m_folder, ""); }

    bool OnKey(const HfcPlatformEvent& event) override {
        const int ch = event.character;
        if (ch == 13 || ch == 27) {
            // A folder chosen in the listing is entered when saving; opening, Accept tells a folder
            // chosen from a path typed past it.
            if (ch == 13 && m_kind == HfcFileDialogKind::Save && Selected() != nullptr &&
                Selected()->folder) {
                Enter(Target(*Selected()));
                return true;
            }
            return CHfcDialogWindow::OnKey(event);
        }
        // Code 31 selects the next entry and 30 the previous one, clamped to the list; with
        // nothing selected either picks the first.
        if (ch == 30 || ch == 31) {
            const int n = static_cast<int>(m_entries.size());
            if (n == 0) return true;
            Select(m_iSelected < 0 ? 0 : std::clamp(m_iSelected + (ch == 31 ? 1 : -1), 0, n - 1));
            return true;
        }
        // Editing keys as in any text field: Home (1), End (4), Control+A.
        if (ch == 1 || ch == 4 || ch == 8 || ch == 28 || ch == 29 || ch == 127 ||
            (event.shortcut && (ch == 'a' || ch == 'A'))) {
            // Editing keys go to the text field with converted modifiers and change only the
            // field.
            m_field.KeyDown(ch, CHfcMouse::MacConvertKeyModifiers(event.modifiers));
        } else if (ch >= 32 && ch <= 126 && !event.shortcut) {
            // A saved name is one entry of the folder shown: no separator. A name to open may be a
            // path.
            if (ch != '/' || m_kind == HfcFileDialogKind::Open) m_field.Input(ch);
        } else {
            // Any other key is not taken.
            return false;
        }
        // Opening: the first entry whose name starts with what was typed is selected as well.
        if (m_kind == HfcFileDialogKind::Open) {
            const std::string typed = GetName();
            for (size_t i = 0; i < m_entries.size() && !typed.empty(); ++i) {
                if (strncasecmp(m_entries[i].name.c_str(), typed.c_str(), typed.size()) == 0) {
                    // takeName is false so the match is only highlighted and never overwrites what
                    // is being typed.
                    Select(static_cast<int>(i), false);
                    break;
                }
            }
        }
        Redraw();
        return true;
    }

    void OnPointerDown(const HfcPlatformEvent& event) override {
        const tagHfcRect type = TypeRect();
        if (!m_pDialog->GetFileTypes().empty() && event.x >= type.left && event.x < type.right &&
            event.y >= type.top && event.y < type.bottom) {
            ChooseType(type);
            return;
        }
        // Clicks outside the listing's box are ignored.
        if (event.x < kMargin || event.x >= kWidth - kMargin || event.y < kListTop || event.y >= ListBottom())
            return;
        const int i = m_iTop + (event.y - kListTop) / kRow;
        if (i >= static_cast<int>(m_entries.size())) return;
        // A double click counts only on the entry the first click selected. A folder is entered;
        // opening, a file is accepted; saving, a double-clicked file just stays selected.
        if (event.clickCount > 1 && i == m_iSelected) {
            if (m_entries[i].folder) {
                Enter(Target(m_entries[i]));
            } else if (m_kind == HfcFileDialogKind::Open) {
                Accept();
            }
            return;
        }
        Select(i);
    }

    void OnPlatformEvent(const HfcPlatformEvent& event) override {
        // Handled here because the base window swallows wheel events. Each notch scrolls three
        // rows: 20 entries in 13 rows allow tops from 0 to 7.
        if (event.kind == HfcEventKind::MouseWheel && !HfcModalBlocksInput(this)) {
            const int maxTop = std::max(0, static_cast<int>(m_entries.size()) - VisibleRows());
            m_iTop = std::clamp(m_iTop - event.delta * 3, 0, maxTop);
            Redraw();
            return;
        }
        CHfcDialogWindow::OnPlatformEvent(event);
    }

private:
    // Null when nothing is selected or the index is past the entries.
    const Entry* Selected() const {
        return m_iSelected >= 0 && m_iSelected < static_cast<int>(m_entries.size()) ? &m_entries[m_iSelected]
                                                                                    : nullptr;
    }

    std::string Target(const Entry& e) const {
        // ".." leads to the parent; any other entry lies inside the shown folder.
        return e.name == ".." ? Parent(m_folder) : Join(m_folder, e.name);
    }

    // Selects entry i; a file's name goes into the name field unless the typing chose it.
    void Select(int i, bool takeName = true) {
        m_iSelected = i;
        // Scrolls just enough to show i: with 13 rows and top 0, selecting 15 moves the top to 3.
        if (i < m_iTop) m_iTop = i;
        if (i >= m_iTop + VisibleRows()) m_iTop = i - VisibleRows() + 1;
        // Only a file's name goes to the field; selecting a folder leaves the typed name alone.
        if (takeName && Selected() != nullptr && !Selected()->folder) SetName(Selected()->name);
        Redraw();
    }

    // The name with its selection (text on the selection colour) or its caret.
    void DrawName(CHfcOffscreenContext* ctx, tagHfcBmpFontInfo* font, int left, int width) {
        const std::string text = GetName();
        const int top = NameTop() + 5;
        auto offset = [&](int position) {
            return HfcGetBmpTextWidth(font, text.substr(0, static_cast<size_t>(position)).c_str());
        };
        ctx->DrawBmpTextProportional(left, top, text.c_str(), width, font, kText, false);
        if (m_field.HasSelection()) {
            const int start = m_field.GetSelectionStart(), end = m_field.GetSelectionEnd();
            const int x = left + offset(start);
            // The highlight is clipped at the field's right edge, and the selected text is drawn
            // again in the selection colour on top of it.
            const int w = std::min(offset(end) - offset(start), left + width - x);
            ctx->SetBrushColor(kSelection);
            ctx->FillRect(x, NameTop() + 3, w, 16);
            const std::string part =
                text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
            ctx->DrawBmpTextProportional(x, top, part.c_str(), w, font, kSelectionText, false);
        } else {
            ctx->SetBrushColor(kText);
            // The caret is clamped inside the field when the text runs past it.
            ctx->FillRect(std::min(left + offset(m_field.GetCursorPosition()), left + width), NameTop() + 4,
                          1, 14);
        }
    }

    void ChooseType(const tagHfcRect& r) {
        CHfcPopupMenu menu;
        menu.Create(0);
        const std::vector<std::string>& types = m_pDialog->GetFileTypes();
        for (size_t i = 0; i < types.size(); ++i)
            menu.InsertItem(static_cast<int>(i), static_cast<int>(i) + 1, types[i].c_str(), 0);
        if (m_iType >= 0 && m_iType < static_cast<int>(types.size())) menu.CheckItem(m_iType, true);
        // Marked busy because the popup runs its own loop and the dialog can be aborted meanwhile;
        // when EndBusy reports that, this window is already deleted.
        m_pDialog->BeginBusy();
        const int chosen = menu.TrackPopupById(r.left, r.bottom, this, std::max(0, m_iType));
        // Ended meanwhile: this window is gone.
        if (m_pDialog->EndBusy()) return;
        if (chosen > 0 && chosen - 1 != m_iType) {
            m_iType = chosen - 1;
            Redraw();
            m_pDialog->BeginBusy();
            // The listener hears of the change, and may end the dialog, before the folder is
            // listed again.
            m_pDialog->OnMacNavCBPopupMenuSelect(chosen - 1);
            if (m_pDialog->EndBusy()) return;
            // Another type shows other files: the folder is listed again through the filter.
            Enter(m_folder);
        }
    }

    void Accept() {
        if (m_kind == HfcFileDialogKind::Open) {
            const Entry* e = Selected();
            const std::string typed = GetName();
            // The entry the typing selected, or the one clicked; else the name typed, a file or a
            // folder of the one shown or a whole path.
            if (e != nullptr &&
                (typed.empty() || strncasecmp(e->name.c_str(), typed.c_str(), typed.size()) == 0)) {
                if (e->folder) {
                    Enter(Target(*e));
                    SetName("");
                } else {
                    m_pDialog->Answer(true, m_folder, e->name);
                }
                return;
            }
            if (typed.empty()) return;
            // A typed name starting with '/' is a whole path; anything else is taken inside the
            // shown folder.
            const std::string path = typed[0] == '/' ? typed : Join(m_folder, typed);
            if (IsFolder(path)) {
                Enter(path);
                SetName("");
                return;
            }
            // A file the listing would show; any other name opens nothing.
            if (!Exists(path) || !m_pDialog->Filter(path, false)) return;
            const size_t slash = path.find_last_of('/');
            // The path splits at its last slash: "/take.wav" answers folder "/" and name
            // "take.wav".
            m_pDialog->Answer(true, slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1));
            return;
        }
        const Entry* e = Selected();
        // Saving, a selected folder is entered; otherwise the field's name is saved.
        if (e != nullptr && e->folder) {
            Enter(Target(*e));
            return;
        }
        const std::string name = GetName();
        if (name.empty()) return;
        m_pDialog->Answer(true, m_folder, name);
    }

public:
    // A folder typed as the name is entered, never saved over; the name goes back to the one proposed.
    void EnterFolderNamed(const std::string& name) {
        // The name typed is a folder of the shown one, so the join points into it.
        Enter(Join(m_folder, name));
        SetName(m_proposed);
    }

private:
    CHfcFileDialog* m_pDialog;
    HfcFileDialogKind m_kind;
    std::string m_proposed;
    CHfcEditTextEngine m_field{nullptr, kMaxName + 1};
    std::string m_folder;
    std::vector<Entry> m_entries;
    int m_iSelected = -1;
    int m_iTop = 0;
    // -1 until the dialog's start call gives the type to show.
    int m_iType = -1;
};

// ---------------------------------------------------------------------------------------------------

CHfcFileDialog::CHfcFileDialog() = default;

CHfcFileDialog::~CHfcFileDialog() {
    // Tearing down on destruction leaves no window or posted task pointing at a deleted dialog.
    Destroy();
}

bool CHfcFileDialog::Create(CHfcWindow* parent, CHfcFileDialogListener* listener, void* userData) {
    // Only records the settings and always succeeds; nothing is shown until Run.
    m_iItemCount = 0;
    m_items.clear();
    m_pListener = listener;
    m_pUserData = userData;
    m_pParent = parent;
    m_bCreated = true;
    return true;
}

bool CHfcFileDialog::Destroy() {
    // Drops any posted start, answer or end task first, so none runs on a destroyed dialog.
    // Destroy never calls the listener's terminate.
    if (RunLoop* loop = RunLoop::Current()) loop->CancelOwner(this);
    if (m_pWindow != nullptr) {
        // m_pWindow is cleared before the window closes, so calls made while it closes find no
        // window.
        CHfcFileDialogWindow* window = m_pWindow;
        m_pWindow = nullptr;
        window->Close();
        delete window;
    }
    m_bRunning = false;
    m_types.clear();
    m_patterns.clear();
    m_pListener = nullptr;
    m_bCreated = false;
    return true;
}

bool CHfcFileDialog::SetTitle(const char* title) {
    if (title == nullptr) return false;
    m_title = title;
    if (m_pWindow != nullptr) m_pWindow->SetTitle(title);
    return true;
}

void CHfcFileDialog::SetFilePath(const char* name) {
    m_saveName = name != nullptr ? name : "";
}

bool CHfcFileDialog::AddFileType(const char* pattern, const char* name) {
    // Names and patterns are parallel lists: the type at index i uses the pattern at i.
    m_types.push_back(name != nullptr ? name : "");
    m_patterns.push_back(pattern != nullptr ? pattern : "");
    return true;
}

void CHfcFileDialog::SetFileTypeIndex(int index) {
    // Takes effect through OnMacNavCBStart when Run's posted task starts the dialog.
    m_iFileTypeIndex = index;
}

void CHfcFileDialog::SetSaveFileNameToDialog(const char* name) {
    m_saveName = name != nullptr ? name : "";
    if (m_pWindow != nullptr) m_pWindow->SetName(m_saveName);
}

int CHfcFileDialog::MacGetItemFSRef(int index, FSRef* out) const {
    // Items become readable only after an accepted answer sets m_iItemCount.
    if (out == nullptr || index < 0 || index >= m_iItemCount || index >= static_cast<int>(m_items.size()))
        return -50;
    const std::string& path = m_items[index];
    // Requires room for the terminating zero, which the copy includes.
    if (path.size() >= sizeof(out->path)) return -50;
    std::memcpy(out->path, path.c_str(), path.size() + 1);
    return 0;
}

bool CHfcFileDialog::Filter(const std::string& path, bool isFolder) {
    // Without a listener every entry passes; a path too long for the reference is filtered out.
    if (m_pListener == nullptr) return true;
    FSRef ref{};
    if (path.size() >= sizeof(ref.path)) return false;
    std::memcpy(ref.path, path.c_str(), path.size() + 1);
    return m_pListener->OnHfcFileDialogBrowseFilterFSRef(this, &ref, isFolder, m_pUserData);
}

void CHfcFileDialog::OnMacNavCBStart() {
    if (m_iFileTypeIndex >= 0 && m_pWindow != nullptr) m_pWindow->SetTypeIndex(m_iFileTypeIndex);
}

void CHfcFileDialog::OnMacNavCBPopupMenuSelect(int index) {
    m_iFileTypeIndex = index;
    if (m_pListener != nullptr) m_pListener->OnHfcFileDialogFileTypeChanged(this, index, m_pUserData);
}

void CHfcFileDialog::OnMacNavCBUserAction(int action) {
    // Only an accepted answer exposes m_items through m_iItemCount; the listener hears 1 for
    // accepted and 0 otherwise.
    if (action == kActionOpen || action == kActionSaveAs) {
        m_iItemCount = static_cast<int>(m_items.size());
        if (m_pListener != nullptr) m_pListener->OnHfcFileDialogAction(this, 1, m_pUserData);
    } else if (m_pListener != nullptr) {
        m_pListener->OnHfcFileDialogAction(this, 0, m_pUserData);
    }
}

void CHfcFileDialog::OnMacNavCBTerminate() {
    // The window goes first, so the listener's last call sees the dialog without a window.
    if (m_pWindow != nullptr) {
        CHfcFileDialogWindow* window = m_pWindow;
        m_pWindow = nullptr;
        window->Close();
        delete window;
    }
    m_bRunning = false;
    // A released dialog deletes itself without calling the listener's terminate.
    if (m_bReleased) {
        delete this;
        return;
    }
    // The last call: the listener may delete this dialog.
    if (m_pListener != nullptr) m_pListener->OnHfcFileDialogTerminate(this, m_pUserData);
}

bool CHfcFileDialog::Run(HfcFileDialogKind kind) {
    // Fails when not created, when already running, or without a run loop.
    if (!m_bCreated || m_bRunning) return false;
    RunLoop* loop = RunLoop::Current();
    if (loop == nullptr) return false;
    m_kind = kind;
    m_bAnswered = false;
    m_iItemCount = 0;
    m_items.clear();
    const std::string folder = HfcFileDialogStartFolder();
    if (Hook()) {
        // The request copies the dialog's state, so the posted task does not depend on later
        // setters.
        HfcFileDialogRequest request{kind, m_title, m_types, m_iFileTypeIndex, m_saveName, folder};
        m_bRunning = true;
        // Posted so that Run returns before the hook answers. The type changes the hook reports
        // are replayed through the listener in order, and an empty folder in the answer means the
        // start folder.
        loop->Post(this, [this, request] {
            OnMacNavCBStart();
            const HfcFileDialogAnswer answer = Hook()(request);
            for (int index : answer.typeChanges) OnMacNavCBPopupMenuSelect(index);
            const std::string where = answer.folder.empty() ? request.folder : answer.folder;
            ListFolder(this, where);
            Answer(answer.accepted, where, answer.name);
        });
        return true;
    }
    if (HfcGetPlatform() == nullptr) return false;
    // The window opens at once, but its start call and first listing are posted to follow Run.
    auto* window = new CHfcFileDialogWindow(this, kind, m_saveName);
    if (!window->Open(m_title, folder, m_pParent)) {
        delete window;
        return false;
    }
    m_pWindow = window;
    m_bRunning = true;
    loop->Post(this, [this, folder] {
        OnMacNavCBStart();
        if (m_pWindow != nullptr) m_pWindow->Enter(folder);
    });
    return true;
}

void CHfcFileDialog::Answer(bool accepted, const std::string& folder, const std::string& name) {
    // Ignored once the dialog is no longer running or has already answered.
    if (!m_bRunning || m_bAnswered) return;
    if (accepted && m_kind == HfcFileDialogKind::Save && name != TypedName(folder, name)) {
        // Asked about, and saved under, the name with the format's extension.
        Answer(accepted, folder, TypedName(folder, name));
        return;
    }
    if (accepted && m_kind == HfcFileDialogKind::Save) {
        const std::string path = Join(folder, name);
        if (!IsUsableName(name)) {
            BeginBusy();
            HfcMessageBoxForWindow(UnusableNameText(name).c_str(), "", nullptr, HFC_MB_OK,
                                   HFC_MB_ICONCAUTION);
            if (EndBusy()) return;
            if (!m_bRunning || m_bAnswered) return;
            // With a window the user simply corrects the name; a scripted answer has nowhere to
            // return, so it answers Cancel.
            if (m_pWindow == nullptr) Answer(false, folder, "");
            return;
        }
        if (IsFolder(path)) {
            // Entered, never replaced; a scripted answer has no dialog to enter it in.
            if (m_pWindow != nullptr) {
                m_pWindow->EnterFolderNamed(name);
            } else {
                Answer(false, folder, "");
            }
            return;
        }
        // Replacing needs the default answer of the OK and Cancel box; any other answer keeps the
        // dialog open.
        if (Exists(path)) {
            BeginBusy();
            const int answer = HfcMessageBoxForWindow(HfcReplaceQuestion(name).c_str(), "", nullptr,
                                                      HFC_MB_OKCANCEL, HFC_MB_ICONCAUTION);
            if (EndBusy()) return;                   // ended meanwhile, and perhaps gone
            if (!m_bRunning || m_bAnswered) return;  // answered meanwhile
            if (answer != HFC_MB_RESULT_DEFAULT) {
                // Back to the dialog; a scripted answer has no dialog to go back to.
                if (m_pWindow == nullptr) Answer(false, folder, "");
                return;
            }
        }
    }
    // Marked answered before the listener is called, so nested calls back into Answer return
    // early.
    m_bAnswered = true;
    if (accepted) {
        HfcFileDialogSetStartFolder(folder.c_str());
        if (m_kind == HfcFileDialogKind::Save) {
            m_saveName = name;
            // Saving, the item is the folder and the name is kept in m_saveName; opening, the item
            // is the whole path.
            m_items = {folder};
        } else {
            m_items = {Join(folder, name)};
        }
    }
    OnMacNavCBUserAction(accepted ? (m_kind == HfcFileDialogKind::Save ? kActionSaveAs : kActionOpen)
                                  : kActionCancel);
    // Posted so that the window handler that called Answer returns before its window is deleted.
    PostTerminate();
}

std::string CHfcFileDialog::TypedName(const std::string& folder, const std::string& name) const {
    // A folder's name is entered as it stands.
    if (name.empty() || BaseLength(name) != static_cast<int>(name.size()) || IsFolder(Join(folder, name)))
        return name;
    if (m_iFileTypeIndex < 0 || m_iFileTypeIndex >= static_cast<int>(m_patterns.size())) return name;
    // "*.ext" or ".ext"; a pattern of another shape ("*") adds nothing.
    std::string extension = m_patterns[static_cast<size_t>(m_iFileTypeIndex)];
    if (!extension.empty() && extension[0] == '*') extension.erase(0, 1);
    // "*.wav" and ".wav" both give ".wav"; "*" leaves nothing and "*.w?v" holds a wildcard, so
    // neither adds an extension.
    if (extension.size() < 2 || extension[0] != '.' || extension.find_first_of("*?/") != std::string::npos)
        return name;
    return name + extension;
}

void CHfcFileDialog::PostTerminate() {
    if (RunLoop* loop = RunLoop::Current()) {
        loop->Post(this, [this] { OnMacNavCBTerminate(); });
    } else {
        // Without a run loop the end comes at once.
        OnMacNavCBTerminate();
    }
}

void CHfcFileDialog::Abort() {
    // Ignored when not running, or when an end is already waiting on a busy handler.
    if (!m_bRunning || m_bAborted) return;
    // Drops queued tasks, including a posted end, since this call ends the dialog itself.
    if (RunLoop* loop = RunLoop::Current()) loop->CancelOwner(this);
    if (!m_bAnswered) {
        m_bAnswered = true;
        // The listener hears Cancel only if no answer was given before.
        OnMacNavCBUserAction(kActionCancel);
    }
    if (m_iBusy > 0) {
        // A handler of the dialog is still under its nested loop: the end comes when it returns.
        m_bAborted = true;
        return;
    }
    // At once: whoever listens may be going away right after.
    OnMacNavCBTerminate();
}

void CHfcFileDialog::AbortAndRelease() {
    // Once released, the dialog deletes itself at its end and never calls the listener's
    // terminate.
    m_bReleased = true;
    if (!m_bRunning) {
        // Not running: nothing waits on the dialog, so it goes at once.
        delete this;
    } else if (!m_bAborted) {
        Abort();  // the listener hears the Cancel; the end may delete this dialog at once
    }
}

// Returns true when the dialog was aborted while busy, and the caller must then return without
// touching it. Only the outermost call ends the dialog: with two nested busy sections the inner
// EndBusy returns true with the count at 1, and the outer one brings it to 0 and calls the end.
bool CHfcFileDialog::EndBusy() {
    --m_iBusy;
    if (!m_bAborted) return false;
    if (m_iBusy == 0) {
        m_bAborted = false;
        OnMacNavCBTerminate();  // the last call: this dialog may be deleted
    }
    return true;
}
