/*
 * Holds the integer value shared by the knob and the value bars and turns arrow keys and wheel
 * notches into requested values. Step works in 64 bits, clamps to the range and sends the result
 * to the listener only; m_iValue changes only when the owner calls SetIntValue. While editing,
 * keys go to the owned edit engine. The engine's Escape callback, focus loss and SendText each end
 * editing through LeaveEdit.
 */
#include "Common/Controls/QnValueEditControl.h"

#include <algorithm>

#include "Common/Controls/ControlMath.h"
#include "Common/Controls/QnControlDrawing.h"
#include "Hfc/Core/HfcInput.h"

namespace {

constexpr int kEngineCapacity = 1024;
constexpr uint32_t kEngineCaret = 0xFFFFFFFF;

}  // namespace

QnValueEditControl::QnValueEditControl() : m_engine(new CHfcEditTextEngine(this, kEngineCapacity)) {}

QnValueEditControl::~QnValueEditControl() {
    delete m_engine;
}

void QnValueEditControl::SetIntValue(int value, bool redraw) {
    // Taking the larger of min and max keeps std::clamp valid when the max is below the min. With
    // min 10 and max 5, every value becomes 10.
    value = std::clamp(value, m_iMin, std::max(m_iMin, m_iMax));
    if (value == m_iValue) return;
    m_iValue = value;
    if (redraw) m_bDirty = true;
}

void QnValueEditControl::Report(int value) {
    if (m_pListener != nullptr) m_pListener->OnHfcCtrlIntValueChanged(this, value);
}

bool QnValueEditControl::OnKeyDown(int character, int, int modifiers) {
    if (m_editing) {
        // Printable characters arrive through OnKeyChar. Every key is consumed while editing, even
        // one not passed to the engine.
        if (character < 32 || character == 127) m_engine->KeyDown(character, modifiers);
        return true;
    }
    // Returns false while this control holds the mouse capture.
    if (QnHoldsCapture(CHfcMouse::GetInstance(), this)) return false;
    const int direction = ArrowKeyDirection(character);
    if (direction == 0) return false;
    Step(direction);
    return true;
}

void QnValueEditControl::Step(int64_t steps) {
    // Using int64 keeps m_iValue plus the step from overflowing. For example, 120 + 10 in the
    // range 0..127 reports 127, and nothing is reported if the value is already 127.
    const int64_t value = m_iValue + steps * KeyStep();
    const int clamped =
        static_cast<int>(std::clamp<int64_t>(value, m_iMin, std::max<int64_t>(m_iMin, m_iMax)));
    if (clamped != m_iValue) Report(clamped);
}

bool QnValueEditControl::OnHfcMouseWheelMoved(CHfcMouse* mouse, int, int, int, int axis, int delta) {
    // Each unit of delta counts as one key step.
    if (axis != 1 || m_editing || !m_bEnabled || QnHoldsCapture(mouse, this)) return false;
    Step(delta);
    return true;
}

bool QnValueEditControl::OnKeyRepeat(int character, int virtualKey, int modifiers) {
    return OnKeyDown(character, virtualKey, modifiers);
}

bool QnValueEditControl::OnKeyChar(int character) {
    if (!m_editing) return false;
    m_engine->Input(character);
    return true;
}

void QnValueEditControl::OnKeyLostFocus() {
    LeaveEdit();
}

void QnValueEditControl::OnIdle(int time) {
    if (m_editing) m_engine->Idle(static_cast<uint32_t>(time));
    CHfcControl::OnIdle(time);
}

void QnValueEditControl::OnHfcEditTextEngineNeedRedrawn(CHfcEditTextEngine*) {
    m_bDirty = true;
}

void QnValueEditControl::OnHfcEditTextEngineEsc(CHfcEditTextEngine*) {
    LeaveEdit();
}

void QnValueEditControl::LeaveEdit() {
    // m_editing is cleared before the focus is released. If that release leads back here through
    // OnKeyLostFocus, the second call returns at once.
    if (!m_editing) return;
    m_editing = false;
    SetFocus(-1);
    m_bDirty = true;
}

void QnValueEditControl::SendText(char* text) {
    if (m_pListener != nullptr) m_pListener->OnHfcCtrlPtrValueChanged(this, text);
    LeaveEdit();
}

void QnValueEditControl::ApplyEngineFont() {
    m_engine->SetDrawParameters(m_font, m_selectionColour, kEngineCaret, m_charWidth, m_charHeight, 0);
    // Without fontInfo the engine falls back to fixed cells of m_charWidth by m_charHeight.
    const bool proportional = m_proportional && m_fontInfo != nullptr;
    if (proportional) m_engine->SetProportionalFont(m_fontInfo, m_textColour);
    m_engine->SetProportional(proportional);
}

void QnValueEditControl::SetEditSelectionColor(uint32_t colour) {
    m_selectionColour = colour;
    ApplyEngineFont();
}
