// The keys of a dialog page with fields, OK and Cancel.
#include "Common/Editor/FieldDialog.h"

#include <algorithm>

#include "Hfc/Core/HfcCtrlCharEditText.h"
#include "Hfc/Core/HfcCtrlSwitch.h"
#include "Hfc/Core/HfcTextEngine.h"
#include "Hfc/Core/HfcWindow.h"
#include "Hfc/Draw/HfcDrawContext.h"

namespace {
constexpr uint32_t kRingColour = 0xFF6178C2;
// Shift in the modifiers a key listener is told (CHfcMouse::MacConvertKeyModifiers).
constexpr int kShiftHeld = 1;
}  // namespace

void FieldDialogPage::SetKeyStops(std::vector<CHfcCtrlCharEditText*> fields, CHfcCtrlSwitch* ok,
                                  CHfcCtrlSwitch* cancel) {
    fields.erase(std::remove(fields.begin(), fields.end(), nullptr), fields.end());
    m_fields = std::move(fields);
    m_pOK = ok;
    m_pCancel = cancel;
}

void FieldDialogPage::DoModal() {
    CTabPageLayer::DoModal();
    // The page keeps the keys its fields let go (Return, Tab between them): Tab and Escape work
    // whatever ended the typing, and the keys never go back to the host while the page is up.
    if (CHfcWindow* window = GetWindow()) window->GetKeyFocus()->SetKeeper(this);
    // The keys go to the first field at once: typing replaces it, Escape cancels.
    if (!m_fields.empty()) m_fields[0]->SetFocus(0);
}

int FieldDialogPage::FieldIndex(const CHfcControl* control) const {
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (static_cast<const CHfcControl*>(m_fields[i]) == control) return static_cast<int>(i);
    return -1;
}

bool FieldDialogPage::OnHfcCtrlKeyDown(CHfcControl* control, int character, int virtualKey, int modifiers) {
    const int field = FieldIndex(control);
    // Escape from any control, and Return from a field, mean what they mean to the page: Return is
    // OK, as in a file dialog's name field, and OK takes what is still being typed.
    if (character == 27 || (character == 13 && field >= 0))
        return OnHfcKeyDown(nullptr, character, virtualKey, modifiers);
    if (character != '\t' || field < 0) return false;
    // What was typed is kept.
    m_fields[static_cast<size_t>(field)]->CommitEdit();
    TabFrom(field, (modifiers & kShiftHeld) != 0);
    return true;
}

bool FieldDialogPage::OnHfcCtrlMouseLButtonDown(CHfcControl* control, int, int, int) {
    if (control != nullptr && control == m_pOK) OnOK();
    if (control != nullptr && control == m_pCancel) EndModal();
    return false;
}

void FieldDialogPage::TabFrom(int stop, bool back) {
    const int fields = static_cast<int>(m_fields.size());
    const int stops = fields + 2;
    int next = stop < 0 ? (back ? stops - 1 : 0) : stop;
    for (int tries = 0; tries < stops; ++tries) {
        if (stop >= 0 || tries > 0) next = (next + (back ? stops - 1 : 1)) % stops;
        if (next < fields) {
            SetRing(nullptr);
            StartTyping(m_fields[static_cast<size_t>(next)]);
            return;
        }
        if (CHfcCtrlSwitch* button = next == fields ? m_pOK : m_pCancel) {
            SetFocus(this);
            SetRing(button);
            return;
        }
    }
}

void FieldDialogPage::SetRing(CHfcCtrlSwitch* button) {
    if (button == m_pRing) return;
    m_pRing = button;
    RequestRedraw();
}

void FieldDialogPage::OnPostDrawBackground(CHfcOffscreenContext* context) {
    if (m_pRing == nullptr) return;
    const tagHfcRect& r = m_pRing->GetRect();
    context->SetPenWidth(1.0f);
    context->SetPenColor(kRingColour);
    context->FrameRect(r.left - 2, r.top - 2, r.right - r.left + 4, r.bottom - r.top + 4);
    context->FrameRect(r.left - 3, r.top - 3, r.right - r.left + 6, r.bottom - r.top + 6);
}

bool FieldDialogPage::OnHfcMouseLButtonDown(CHfcMouse* mouse, int x, int y, int modifiers) {
    const bool taken = CTabPageLayer::OnHfcMouseLButtonDown(mouse, x, y, modifiers);
    SetFocus(this);
    m_pLastField = nullptr;
    SetRing(nullptr);
    return taken;
}

void FieldDialogPage::KeepTheKeys() {
    if (std::none_of(m_fields.begin(), m_fields.end(),
                     [](CHfcCtrlCharEditText* f) { return f->IsFocused(); }))
        SetFocus(this);
}

bool FieldDialogPage::OnHfcKeyDown(CHfcKeyFocus*, int character, int virtualKey, int modifiers) {
    if (character == 27 || virtualKey == 27) {
        EndModal();
        return true;
    }
    // Return is OK, as in every dialog, unless Tab put the ring on Cancel; Space presses the button
    // with the ring.
    if (character == 13 || (character == ' ' && m_pRing != nullptr)) {
        if (m_pRing == m_pCancel && m_pCancel != nullptr) {
            EndModal();
        } else {
            OnOK();
        }
        return true;
    }
    if (character != '\t') return false;
    // Tab goes on from the button with the ring, else from the field typed in last, as from that
    // field itself.
    const int fields = static_cast<int>(m_fields.size());
    const int stop = m_pRing != nullptr ? (m_pRing == m_pOK ? fields : fields + 1) : FieldIndex(m_pLastField);
    TabFrom(stop, (modifiers & kShiftHeld) != 0);
    return true;
}

void FieldDialogPage::OnHfcCtrlKeyLostFocus(CHfcControl* control) {
    CTabPageLayer::OnHfcCtrlKeyLostFocus(control);
    const int field = FieldIndex(control);
    if (field >= 0) m_pLastField = m_fields[static_cast<size_t>(field)];
}

void FieldDialogPage::StartTyping(CHfcCtrlCharEditText* field) {
    if (field == nullptr || !field->EnterEdit(nullptr)) return;
    field->GetEngine()->SetSelection(0, field->GetEngine()->GetLength());
}
