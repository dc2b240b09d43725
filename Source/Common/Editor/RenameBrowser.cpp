// The rename dialog.
#include "Common/Editor/RenameBrowser.h"

#include <string>

#include "Common/Controls/QnControlCreater.h"
#include "Common/Controls/QnSimpleControls.h"
#include "Common/Editor/Browsers.h"
#include "Common/FontManager/FontManager.h"
#include "Common/Model/Banks.h"
#include "Common/Model/ModelStrings.h"
#include "Common/Model/Sections.h"
#include "Common/Model/SynthData.h"
#include "Common/QnUtils/QnUtils.h"
#include "Hfc/Base/HfcMessageBox.h"
#include "Hfc/Core/HfcCtrlCharEditText.h"
#include "Hfc/Core/HfcCtrlSwitch.h"
#include "Hfc/Core/HfcTextEngine.h"

namespace {

// One entry per m_iKind: 0 drum kits, 1 arpeggio patterns, 2 external-control setups.
struct Kind {
    // A plain function, not a member pointer: calls through a member-pointer copy read as
    // possibly uninitialised to the debug build's warnings.
    QorX0::IGlobalArraySection* (*section)(QorX0::IRemoteSynth*);
    // Boxed command that sends the renamed item, given the item's index.
    int sendCommand;
    const char* command;  // the Utility menu's name of the rename
};
// Order matters: NewRenameBrowser admits kinds 0 to 2, and OnOK treats kind 1 as the arpeggio
// patterns.
constexpr Kind kKinds[] = {
    {[](QorX0::IRemoteSynth* s) { return s->GetDrumKits(); }, 16, "Rename Drum Kit"},
    {[](QorX0::IRemoteSynth* s) { return s->GetArpPatterns(); }, 20, "Rename Arpeggio Pattern"},
    {[](QorX0::IRemoteSynth* s) { return s->GetExtControls(); }, 26, "Rename Ext.Control Setup"},
};

}  // namespace

RenameBrowser::RenameBrowser(QorX0::IRemoteSynth* synth, int kind, const std::string& pageName)
    : FieldDialogPage(synth, pageName), m_iKind(kind) {}

CTabPageLayer* NewRenameBrowser(QorX0::IRemoteSynth* synth, int kind) {
    // A null synth or a kind outside 0 to 2 gives no dialog, so dialogs made here always index
    // kKinds in range.
    if (!synth || kind < 0 || kind > 2) return nullptr;
    return new RenameBrowser(synth, kind, "RenameBrowser");
}

bool RenameBrowser::OnCreate() {
    QnControlCreater creater(GetBackground(), 0, 0);
    if (QnStaticText* label =
            creater.CreateStaticText(15, 45, 100, 13, "New Name", FontName_Geneva10, 0xFF6178C2, 0, 0, -1)) {
        AddControl(label, false);
        label->SetListener(this);
        label->Show(false);
    }
    m_pName = creater.CreateTextEdit(37, 63, 164, 16, kIdName);
    if (m_pName) {
        AddControl(m_pName, false);
        m_pName->SetListener(this);
        m_pName->Show(false);
        MakeNameField(m_pName);
        std::string name;
        if (QorX0::IGlobalArraySection* section = kKinds[m_iKind].section(GetSynth())) {
            // The selection's low 32 bits are the item index; OnOK also reads the key from the
            // high bits.
            const unsigned index = static_cast<unsigned>(section->GetSelection() & 0xFFFFFFFFu);
            if (QorX0::IBank* names = section->GetNames())
                if (QorX0::ISound* item = names->GetAt(index)) name = item->GetName();
        }
        while (!name.empty() && name.back() == ' ') name.pop_back();
        m_pName->SetPtrValue(name.data(), false);
    }
    for (auto [id, image, slot] : {std::tuple{kIdOK, "Switch_Blue_OK", &m_pOK},
                                   std::tuple{kIdCancel, "Switch_Blue_Cancel", &m_pCancel}}) {
        // OK sits at x 140 and Cancel at x 49, both at y 385; each slot gets the switch even when
        // it is null.
        CHfcCtrlSwitch* s = creater.CreateSwitch(id == kIdOK ? 140 : 49, 385, image, 2, id);
        *slot = s;
        if (!s) continue;
        AddControl(s, false);
        s->SetListener(this);
        s->Show(false);
        s->SetIntValue(1, false);
        s->Enable(false);
    }
    SetKeyStops({m_pName}, m_pOK, m_pCancel);
    return CTabPageLayer::OnCreate();
}

void RenameBrowser::OnOK() {
    // A press or a Return that comes while the rename waits is not a second rename.
    const HandlerRunning renaming(m_bRenaming);
    if (!renaming.First()) return;
    QorX0::IRemoteSynth* synth = GetSynth();
    // A name still being typed is the name the user sees.
    if (m_pName) m_pName->CommitEdit();
    QorX0::IGlobalArraySection* section = kKinds[m_iKind].section(synth);
    if (section && m_pName) {
        const uint64_t selection = section->GetSelection();
        const unsigned index = static_cast<unsigned>(selection & 0xFFFFFFFFu);
        // The high 32 bits are the sub-item (a drum kit's key), which Select restores after the
        // send.
        const unsigned key = static_cast<unsigned>(selection >> 32);
        // Indices below kArpPresetCount are preset patterns: an error box names the pattern, and
        // the dialog closes without renaming.
        if (m_iKind == 1 && index < QorX0::kArpPresetCount) {
            // The preset patterns are the instrument's own and read-only: it keeps their names.
            std::string preset =
                section->GetNames() != nullptr && section->GetNames()->GetAt(index) != nullptr
                    ? section->GetNames()->GetAt(index)->GetName()
                    : std::string();
            while (!preset.empty() && (preset.back() == ' ' || preset.back() == 0)) preset.pop_back();
            // The preset's name, trimmed of trailing spaces and NULs, follows its index in three
            // digits: index 7 shows as P007.
            const std::string text = QorX0::formatstring(
                "Rename Arpeggio Pattern Error\nP%03u %s is a preset pattern: "
                "it cannot be renamed. Only a user pattern takes a new name.",
                index, preset.c_str());
            HfcMessageBoxForWindow(text.c_str(), QnUtils::mProductName.c_str(), GetWindow(), HFC_MB_OK,
                                   HFC_MB_ICONSTOP);
            EndModal();
            return;
        }
        std::string name = InstrumentName(static_cast<const char*>(m_pName->GetPtrValue()));
        // The name is padded with NULs or cut to exactly 16 bytes: "Kick" becomes 4 letters and 12
        // NULs.
        name.resize(16, '\0');
        // The name is written into the editor's section before the send, so it stays there even
        // when sending fails.
        section->PutParamS(0xFF00, name.c_str());
        const bool sent =
            synth->ExecBoxedCommand(kKinds[m_iKind].sendCommand, static_cast<int>(index), 0, 0, 0);
        // Select again with the sub-item kept (a drum kit's key stays where the user left it).
        section->Select(index, key);
        std::string why;
        // TransferFailed decides whether a box is shown and fills in the reason; the message is
        // the kind's menu name plus " Error", with the reason on a second line when there is one.
        if (!sent &&
            TransferFailed(synth, "The new name is in the editor and goes to the instrument once it answers.",
                           &why))
            HfcMessageBoxForWindow(
                (std::string(kKinds[m_iKind].command) + " Error" + (why.empty() ? "" : "\n" + why)).c_str(),
                QnUtils::mProductName.c_str(), GetWindow(), HFC_MB_OK, HFC_MB_ICONSTOP);
    }
    // The dialog ends in every case, including when there is no section or no name field.
    EndModal();
}

void RenameBrowser::OnHfcCtrlPtrValueChanged(CHfcControl* control, void* value) {
    if (control != m_pName) return;
    // Each change to the field is passed through InstrumentName and written back, so the field
    // holds only what that conversion keeps.
    std::string name = InstrumentName(static_cast<const char*>(value));
    m_pName->SetPtrValue(name.data(), true);
}
