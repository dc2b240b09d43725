// The write dialog.
#include "Common/Editor/WriteBrowser.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "Common/Controls/QnControlCreater.h"
#include "Common/Controls/QnDropdownList.h"
#include "Common/Controls/QnSimpleControls.h"
#include "Common/Editor/Browsers.h"
#include "Common/FontManager/FontManager.h"
#include "Common/Model/Banks.h"
#include "Common/QnUtils/QnUtils.h"
#include "Hfc/Base/HfcMessageBox.h"
#include "Hfc/Core/HfcCtrlCharEditText.h"
#include "Hfc/Core/HfcCtrlSwitch.h"
#include "Hfc/Core/HfcInput.h"

namespace {

constexpr uint32_t kLabelColour = 0xFF6178C2;

// The number typed for a destination, after spaces and a bank letter: -1 when there is none. A number
// past the last slot is refused, not held to it (no destination bank is a GM bank numbered from 1).
long TypedNumber(const char* text) {
    const char* p = text != nullptr ? text : "";
    while (*p == ' ') ++p;
    if (std::isalpha(static_cast<unsigned char>(*p))) ++p;
    if (!std::isdigit(static_cast<unsigned char>(*p))) return -1;
    long n = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) n = std::min(n * 10 + (*p++ - '0'), 100000L);
    return n;
}

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// A stored name as the user edits it: a string parameter's text is its long text, a NUL and its short
// text; a name is padded with blanks to its 16 characters.
std::string EditedName(const std::string& text) {
    return TrimRight(std::string(text.c_str()));
}

}  // namespace

WriteBrowser::WriteBrowser(QorX0::IRemoteSynth* synth, int, const std::string& pageName)
    : FieldDialogPage(synth, pageName) {}

CTabPageLayer* NewWriteBrowser(QorX0::IRemoteSynth* synth) {
    return synth ? new WriteBrowser(synth, 0, "WriteProgram") : nullptr;
}

bool WriteBrowser::OnCreate() {
    QorX0::IRemoteSynth* synth = GetSynth();
    // A sound browser's audition holds the edit buffer of the sound before it: what is proposed and
    // written must be the buffer the instrument now plays as current.
    if (synth->GetAuditionState()) synth->EndAudition(false);
    m_iMode = synth->GetSoundMode();
    const QorX0::SOUNDINDEX current = synth->GetCurSound();
    QnControlCreater creater(GetBackground(), 0, 0);
    auto label = [&](int x, int y, const char* text) {
        if (QnStaticText* t =
                creater.CreateStaticText(x, y, 100, 13, text, FontName_Geneva10, kLabelColour, 0, 0, -1)) {
            AddControl(t, false);
            t->SetListener(this);
            t->Show(false);
        }
    };
    auto put = [&](CHfcControl* c) {
        if (!c) return;
        AddControl(c, false);
        c->SetListener(this);
        c->Show(false);
    };
    if (m_iMode != 4) {
        label(15, 45, "1. Select Category");
        m_pCategory = creater.CreateDropdownList(37, 63, 9, kIdCategory);
        put(m_pCategory);
        if (m_pCategory) {
            for (int k = 0; k < 16; ++k) {
                std::string name;
                QnUtils::GetCategoryName(name, synth, m_iMode, k, true);
                m_pCategory->AddItem(name.c_str(), false);
            }
            m_pCategory->SetIntValue(QnUtils::GetCurSoundCategory(synth, m_iMode), false);
        }
    }
    label(15, 123, "2. New Name");
    m_pName = creater.CreateTextEdit(37, 141, 164, 16, kIdName);
    put(m_pName);
    if (m_pName) {
        MakeNameField(m_pName);
        std::string name;
        if (QorX0::ISoundSection* buffer = synth->GetEditBuffer(m_iMode))
            name = EditedName(buffer->GetParamS(0xFF00));
        m_pName->SetPtrValue(name.data(), false);
    }
    label(15, 189, "3. Choose Destination");
    m_pBank = creater.CreateDropdownList(37, 207, 9, kIdBank);
    put(m_pBank);
    if (m_pBank) {
        if (m_iMode == 4) {
            m_pBank->Disable(false);
        } else if (QorX0::IBankList* banks = synth->GetAllSounds(m_iMode)) {
            for (unsigned i = 0; i < banks->GetCount(); ++i) {
                if (QnUtils::IsGMBank(synth, m_iMode, static_cast<int>(i))) break;
                m_pBank->AddItem(banks->GetAt(i)->GetName().c_str(), false);
            }
            m_pBank->SetIntValue(current.bank < m_pBank->GetItemCount() ? current.bank : 0, false);
        }
    }
    m_pNumber = creater.CreateTextEdit(37, 237, 164, 16, 20, kIdNumber);
    put(m_pNumber);
    if (m_pNumber) {
        m_pNumber->SetMinIntValue(0, false);
        m_pNumber->SetMaxIntValue(127, false);
        m_pNumber->SetIntValue(current.number == 255 ? 0 : current.number, false);
    }
    CreateSaveSwitch();
    CreateCancelSwitch();
    SetKeyStops({m_pName, m_pNumber}, m_pSave, m_pCancel);
    UpdateDestinationSound();
    return CTabPageLayer::OnCreate();
}

void WriteBrowser::CreateSaveSwitch() {
    QnControlCreater creater(GetBackground(), 0, 0);
    m_pSave = creater.CreateSwitch(140, 385, "Switch_Blue_OK", 2, kIdSave);
    if (!m_pSave) return;
    AddControl(m_pSave, false);
    m_pSave->SetListener(this);
    m_pSave->Show(false);
    m_pSave->SetIntValue(1, false);
    m_pSave->Enable(false);
}

void WriteBrowser::CreateCancelSwitch() {
    QnControlCreater creater(GetBackground(), 0, 0);
    m_pCancel = creater.CreateSwitch(49, 385, "Switch_Blue_Cancel", 2, kIdCancel);
    if (!m_pCancel) return;
    AddControl(m_pCancel, false);
    m_pCancel->SetListener(this);
    m_pCancel->Show(false);
    m_pCancel->SetIntValue(1, false);
    m_pCancel->Enable(false);
}

int WriteBrowser::GetDestinationBank() const {
    // Multis have one bank.
    if (m_iMode == 4 || !m_pBank) return 0;
    const int bank = m_pBank->GetIntValue();
    return bank >= 0 && bank < m_pBank->GetItemCount() ? bank : 0;
}

int WriteBrowser::GetDestinationNumber() const {
    return m_pNumber ? std::clamp(m_pNumber->GetIntValue(), 0, 127) : 0;
}

void WriteBrowser::UpdateDestinationSound() {
    if (!m_pNumber) return;
    const int bank = GetDestinationBank();
    const int number = GetDestinationNumber();
    char head[8];
    std::snprintf(head, sizeof head, "%03d ", number);
    std::string line = head + QnUtils::GetProgramName(GetSynth(), m_iMode, bank, number);
    m_pNumber->SetPtrValue(line.data(), true);
}

void WriteBrowser::OnSave() {
    // A press or a Return that comes while the write asks or waits is not a second write.
    if (m_bSaving) return;
    struct Saving {
        bool& flag;
        ~Saving() { flag = false; }
    } saving{m_bSaving = true};
    QorX0::IRemoteSynth* synth = GetSynth();
    // What is still being typed is what the user sees and means.
    if (m_pName) m_pName->CommitEdit();
    if (m_pNumber) m_pNumber->CommitEdit();
    const std::string& product = QnUtils::mProductName;
    const int bank = GetDestinationBank();
    const int number = GetDestinationNumber();
    // The question names the slot written over, as the browsers show it.
    const std::string question =
        "This writes over " + QnUtils::GetBankProgNumberAsString(synth, m_iMode, bank, number) + " " +
        TrimRight(QnUtils::GetProgramName(synth, m_iMode, bank, number)) + ".\nAre you sure?";
    if (HfcMessageBoxForWindow(question.c_str(), product.c_str(), GetWindow(), HFC_MB_OKCANCEL, 0) !=
        HFC_MB_RESULT_DEFAULT) {
        EndModal();
        return;
    }
    // The instrument changed mode under the dialog: its buffer is no longer the one proposed.
    if (synth->GetSoundMode() != m_iMode) {
        HfcMessageBoxForWindow("Write Error!", product.c_str(), GetWindow(), HFC_MB_OK, HFC_MB_ICONSTOP);
        EndModal();
        return;
    }
    if (synth->GetAuditionState()) synth->EndAudition(false);
    if (m_pCategory) QnUtils::SetCurSoundCategory(synth, m_iMode, m_pCategory->GetIntValue());
    if (m_pName) {
        if (QorX0::ISoundSection* buffer = synth->GetEditBuffer(m_iMode)) {
            const std::string name = InstrumentName(static_cast<const char*>(m_pName->GetPtrValue()));
            buffer->PutParamS(0xFF00, name.c_str());
        }
    }
    if (!synth->ExecBoxedCommand(5, m_iMode, bank, number, 0)) {
        // The slot holds the sound in the editor whatever the instrument did, and goes to it as the
        // box says: one box, saying why the instrument does not have it yet and when it goes.
        std::string why;
        if (TransferFailed(synth,
                           "The sound is written in the editor and goes to the instrument once it answers.",
                           &why))
            HfcMessageBoxForWindow(("Write Error!" + (why.empty() ? std::string() : "\n" + why)).c_str(),
                                   product.c_str(), GetWindow(), HFC_MB_OK, HFC_MB_ICONSTOP);
        EndModal();
        return;
    }
    // The instrument now plays the sound it stored: the editor shows it and edits go to it.
    const QorX0::SOUNDINDEX written{static_cast<uint8_t>(bank), static_cast<uint8_t>(number)};
    if (synth->GetCurSound().bank != written.bank || synth->GetCurSound().number != written.number)
        synth->PutCurSound(written);
    EndModal();
}

bool WriteBrowser::OnHfcCtrlMouseLButtonDown(CHfcControl* control, int x, int y, int modifiers) {
    if (control == m_pNumber && !m_pNumber->IsEditing()) m_iNumberAtPress = m_pNumber->GetIntValue();
    return FieldDialogPage::OnHfcCtrlMouseLButtonDown(control, x, y, modifiers);
}

bool WriteBrowser::OnHfcCtrlMouseLButtonUp(CHfcControl* control, int, int, int) {
    if (control != m_pNumber || m_pNumber->IsEditing()) return false;
    const bool clicked = m_iNumberAtPress != -1 && m_iNumberAtPress == m_pNumber->GetIntValue();
    m_iNumberAtPress = -1;
    if (!clicked) return false;
    // The field's own release ends its drag; then the click starts typing.
    CHfcMouse* mouse = CHfcMouse::GetInstance();
    if (mouse != nullptr && mouse->GetCapture() == m_pNumber) mouse->ReleaseCapture();
    StartTyping(m_pNumber);
    return true;
}

bool WriteBrowser::OnHfcCtrlMouseLButtonDoubleClick(CHfcControl* control, int, int, int) {
    return control == m_pNumber;
}

void WriteBrowser::OnHfcCtrlIntValueChanged(CHfcControl* control, int value) {
    if (control == m_pBank) {
        m_pBank->SetIntValue(value, true);
        UpdateDestinationSound();
        KeepTheKeys();
    } else if (control == m_pNumber) {
        m_pNumber->SetIntValue(std::clamp(value, 0, 127), true);
        UpdateDestinationSound();
    } else if (control == m_pCategory) {
        m_pCategory->SetIntValue(value, true);
        KeepTheKeys();
    }
}

void WriteBrowser::OnHfcCtrlPtrValueChanged(CHfcControl* control, void* value) {
    const char* text = static_cast<const char*>(value);
    if (control == m_pName) {
        std::string name = InstrumentName(text);
        m_pName->SetPtrValue(name.data(), true);
    } else if (control == m_pNumber) {
        // Read as the header's number field reads it: a bank letter may come first ("B020"); a text
        // that names no slot offered here ("B128", "300") leaves the destination as it was.
        int bank = GetDestinationBank(), number = GetDestinationNumber();
        const auto offered = [&](int b) {
            return m_iMode == 4 || m_pBank == nullptr ? b == 0 : b < m_pBank->GetItemCount();
        };
        if (TypedNumber(text) <= 127 && QnUtils::ParseSoundIndex(GetSynth(), m_iMode, text, &bank, &number) &&
            offered(bank)) {
            if (m_iMode != 4 && m_pBank != nullptr) m_pBank->SetIntValue(bank, true);
            m_pNumber->SetIntValue(number, false);
        }
        UpdateDestinationSound();
    }
}
