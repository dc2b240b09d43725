/*
 * Shows a text held in a buffer of rows of columns bytes, drawn cell by cell from a bitmap font or
 * as one proportional line, and lets the same field report integer values from vertical drags,
 * arrow keys and the wheel. Those values and finished edits go only to the listener; the field's
 * own text and value change only when the listener calls back, as with SetPtrValue. While
 * m_editing is set, keys, clicks and drawing go to the edit engine instead. Return, CommitEdit or
 * focus loss (unless it cancels) reports the typed text; Escape, LeaveEdit or a cancelling focus
 * loss drops it.
 */
#include "Hfc/Core/HfcCtrlCharEditText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "Hfc/Base/HfcUtil.h"
#include "Hfc/Core/HfcInput.h"
#include "Hfc/Draw/HfcBmp.h"
#include "Hfc/Draw/HfcDrawContext.h"

namespace {

constexpr int kEngineCapacity = 1024;
// DrawBackground paints this many pixels beyond the rectangle on every side.
constexpr int kFocusMargin = 3;

}  // namespace

// The engine is sized generously here; CreateEx2 later limits its length to the column count.
CHfcCtrlCharEditText::CHfcCtrlCharEditText() : m_engine(new CHfcEditTextEngine(this, kEngineCapacity)) {}

CHfcCtrlCharEditText::~CHfcCtrlCharEditText() {
    // The base destructor would skip leaving the edit and freeing the text.
    if (m_bCreated) CHfcCtrlCharEditText::Destroy();
    HfcMemFree(m_text);
    // The control owns the engine it made in the constructor.
    delete m_engine;
}

bool CHfcCtrlCharEditText::CreateEx2(const tagHfcCtrlCharEditTextParamEx2* param, int id, int userValue) {
    if (!param || !param->font || param->rows <= 0 || param->columns <= 0) return false;
    // Each row keeps a terminating zero: 8 columns by 2 rows takes 9 × 2 = 18 bytes.
    const size_t size = static_cast<size_t>(param->columns + 1) * static_cast<size_t>(param->rows);
    char* text = static_cast<char*>(HfcMemAlloc(size));
    if (!text) return false;
    std::memset(text, 0, size);
    // The old buffer is freed only once the new one exists, so a failed allocation keeps the
    // previous text.
    HfcMemFree(m_text);
    m_text = text;
    m_param = *param;
    tagHfcCtrlCharEditTextParamEx2& p = m_param;
    if (p.charWidth <= 0) p.charWidth = p.font->GetWidth();
    // The font bitmap stacks 128 glyph cells, so a 1536-pixel-high bitmap gives 12-pixel cells.
    if (p.charHeight <= 0) p.charHeight = p.font->GetHeight() / 128;
    const bool proportional = p.proportional && p.proportionalFont;
    // A proportional field measures its cells by the letter W.
    if (proportional) p.charWidth = p.proportionalFont->widths['W' + 128];
    int width = p.width;
    // With 7-pixel cells and 10 columns this gives 71 pixels, or 69 for a proportional field.
    if (width <= 0) width = proportional ? p.charWidth * p.columns - 1 : p.charWidth * p.columns + 1;
    const int height = p.height > 0 ? p.height : p.charHeight * p.rows;
    CHfcControl::Create(p.x, p.y, width, height, id);
    SetFocusMergin(kFocusMargin);
    m_iUserValue = userValue;
    SetMinIntValue(p.minimum, false);
    SetMaxIntValue(p.maximum, false);
    m_engine->SetDrawParameters(p.font, p.selectionColour, p.caretColour, p.charWidth, p.charHeight,
                                p.columns);
    // The field keeps columns characters (SetPtrValue): no more are taken while editing.
    m_engine->SetMaxLength(p.columns);
    if (proportional) {
        m_engine->SetProportionalFont(p.proportionalFont, p.proportionalColour);
        m_engine->SetProportional(true);
    }
    m_bFocusOnClick = true;
    m_bDirty = true;
    Enable(false);
    return true;
}

bool CHfcCtrlCharEditText::Destroy() {
    // Leaving first clears the edit state and focus before the buffer goes.
    LeaveEdit();
    HfcMemFree(m_text);
    m_text = nullptr;
    return CHfcControl::Destroy();
}

bool CHfcCtrlCharEditText::EnterEdit(const char* text) {
    // Focus 1 marks an edit; a plain press sets 0. The focus moves even when the call then fails.
    if (m_iFocusIndex != 1) SetFocus(1);
    if (m_editing) return false;
    m_editing = true;
    m_engine->SetText(text ? text : (m_text ? m_text : ""));
    // The caret starts after the last character.
    m_engine->SetCursorPosition(m_engine->GetLength());
    m_bDirty = true;
    return true;
}

void CHfcCtrlCharEditText::LeaveEdit() {
    // The engine's text is not copied back, so leaving like this drops what was typed.
    if (!m_editing) return;
    m_editing = false;
    SetFocus(-1);
    m_bDirty = true;
}

bool CHfcCtrlCharEditText::CommitEdit() {
    if (!m_editing) return false;
    // The listener sets the field's text, which must not be the engine's buffer itself.
    const std::string typed = m_engine->GetText();
    // Leaving before reporting means a SetPtrValue from the listener finds m_editing clear and
    // does not reload the engine.
    LeaveEdit();
    if (m_pListener) m_pListener->OnHfcCtrlPtrValueChanged(this, const_cast<char*>(typed.c_str()));
    return true;
}

bool CHfcCtrlCharEditText::OnHfcMouseLButtonDown(CHfcMouse* mouse, int x, int y, int modifiers) {
    if (m_pListener && m_pListener->OnHfcCtrlMouseLButtonDown(this, x, y, modifiers)) return true;
    if (m_editing) {
        m_engine->MouseLButtonDown(mouse, x, y, modifiers);
        if (mouse) mouse->SetCapture(this, nullptr);
        return true;
    }
    UpdateLastTime();
    m_dragged = false;
    // A drag starts from the current value; m_accumulator keeps the fractional part between moves.
    m_lastReported = GetIntValue();
    m_accumulator = m_lastReported;
    m_previous = {x, y};
    if (mouse) mouse->SetCapture(this, nullptr);
    if (m_bFocusOnClick) {
        SetFocus(0);
    } else {
        ReleaseFocus(nullptr);
    }
    return true;
}

bool CHfcCtrlCharEditText::OnHfcMouseLButtonDoubleClick(CHfcMouse* mouse, int x, int y, int modifiers) {
    if (m_pListener && m_pListener->OnHfcCtrlMouseLButtonDoubleClick(this, x, y, modifiers)) return true;
    // The first click of a double click may have started the edit already: the double click
    // selects the whole text all the same.
    if (!m_doubleClickEdits || (m_editing && !m_clickEdits))
        return OnHfcMouseLButtonDown(mouse, x, y, modifiers);
    // If an edit is already running, EnterEdit fails, but the whole text is still selected.
    EnterEdit(nullptr);
    m_engine->SetSelection(0, m_engine->GetLength());
    return true;
}

bool CHfcCtrlCharEditText::OnHfcMouseMove(CHfcMouse* mouse, int x, int y, int modifiers) {
    if (m_pListener && m_pListener->OnHfcCtrlMouseMove(this, x, y, modifiers)) return true;
    if (!mouse || mouse->GetCapture() != this) return false;
    if (m_editing) {
        m_engine->MouseMove(mouse, x, y, modifiers);
        return true;
    }
    if (y != m_previous.y) {
        const float ratio = GetMouseDeltaRatio();
        // Screen y grows downward, so moving up gives a positive change.
        const double dy = m_previous.y - y;
        if (modifiers & 1) {
            // Bit 1 of the modifiers gives the fine step, which ignores the mouse ratio.
            m_accumulator += dy * m_param.fineStep;
        } else {
            m_accumulator += dy * m_param.step * ratio;
        }
        const int maximum = std::max(GetMinIntValue(), GetMaxIntValue());
        // With step 0.5, ratio 1 and a 4-pixel move up, the accumulator gains 2. Truncation runs
        // toward zero. The upper bound is never below the minimum, so a reversed range holds at
        // the minimum.
        const double truncated = std::clamp(std::trunc(m_accumulator), static_cast<double>(GetMinIntValue()),
                                            static_cast<double>(maximum));
        const int value = static_cast<int>(truncated);
        if (value != m_lastReported) {
            // Only the listener learns the value; GetIntValue stays as it was until the listener
            // sets it.
            if (m_pListener) m_pListener->OnHfcCtrlIntValueChanged(this, value);
            m_lastReported = value;
            m_dragged = true;
        }
    }
    m_previous = {x, y};
    return true;
}

bool CHfcCtrlCharEditText::OnHfcMouseLButtonUp(CHfcMouse* mouse, int x, int y, int modifiers) {
    if (m_pListener && m_pListener->OnHfcCtrlMouseLButtonUp(this, x, y, modifiers)) return true;
    if (!mouse || mouse->GetCapture() != this) return false;
    // The test below uses the edit state from before the capture was released.
    const bool wasEditing = m_editing;
    mouse->ReleaseCapture();
    if (m_clickEdits && !wasEditing && !m_dragged && m_bEnabled) {
        EnterEdit(nullptr);
        // A press and capture loss replayed into the engine put the caret where the click landed.
        m_engine->MouseLButtonDown(mouse, x, y, modifiers);
        m_engine->MouseLostCapture(mouse);
    }
    return true;
}

bool CHfcCtrlCharEditText::OnHfcMouseLostCapture(CHfcMouse* mouse) {
    if (m_editing) m_engine->MouseLostCapture(mouse);
    // The result is the listener's.
    return m_pListener && m_pListener->OnHfcCtrlMouseLostCapture(this);
}

bool CHfcCtrlCharEditText::OnHfcMouseRButtonDown(CHfcMouse*, int x, int y, int modifiers) {
    // While editing, the right button is not handled here.
    if (m_editing || !m_pListener) return false;
    return m_pListener->OnHfcCtrlMouseRButtonDown(this, x, y, modifiers);
}

bool CHfcCtrlCharEditText::OnKeyDown(int character, int, int modifiers) {
    if (m_editing) {
        // Editing keys, and Control with a letter (select all); typed characters come as OnKeyChar.
        if (character < 32 || character == 127 || (modifiers & 2) != 0)
            m_engine->KeyDown(character, modifiers);
        return true;
    }
    CHfcMouse* mouse = CHfcMouse::GetInstance();
    // During a drag, keys are taken but do nothing.
    if (mouse && mouse->GetCapture() == this) return true;
    // Codes 29 and 30 step up, 28 and 31 step down.
    if (character == 29 || character == 30) Step(1);
    if (character == 28 || character == 31) Step(-1);
    return true;
}

void CHfcCtrlCharEditText::Step(int steps) {
    // Working in 64 bits keeps a large key step from overflowing. Value 5, key step 10, range
    // 0..12: 15 is held to 12 and reported.
    const int64_t wanted = int64_t{GetIntValue()} + int64_t{steps} * m_keyStep;
    const int value = static_cast<int>(
        std::clamp<int64_t>(wanted, GetMinIntValue(), std::max(GetMinIntValue(), GetMaxIntValue())));
    // As with drags, the value itself is left for the listener to set.
    if (value != GetIntValue() && m_pListener) m_pListener->OnHfcCtrlIntValueChanged(this, value);
}

bool CHfcCtrlCharEditText::OnHfcMouseWheelMoved(CHfcMouse* mouse, int, int, int, int axis, int delta) {
    // A name field has no range to step.
    if (axis != 1 || m_editing || !m_bEnabled || GetMaxIntValue() <= GetMinIntValue()) return false;
    // A wheel turn during a drag is taken but ignored.
    if (mouse && mouse->GetCapture() == this) return true;
    Step(delta);
    return true;
}

bool CHfcCtrlCharEditText::OnKeyRepeat(int character, int virtualKey, int modifiers) {
    // A held key repeats the same step or edit key.
    return OnKeyDown(character, virtualKey, modifiers);
}

bool CHfcCtrlCharEditText::OnKeyChar(int character) {
    if (!m_editing) {
        // A field the click gave the focus takes what is typed into it: the first character
        // replaces its text, as after a double click.
        if (!m_doubleClickEdits || !m_bEnabled || character < 32 || character > 126 || !IsFocused())
            return false;
        EnterEdit(nullptr);
        m_engine->SetSelection(0, m_engine->GetLength());
    }
    // While editing, every character goes to the engine, including ones outside 32..126.
    m_engine->Input(character);
    return true;
}

void CHfcCtrlCharEditText::OnKeyLostFocus() {
    if (!m_editing) return;
    if (m_focusLossCancels) {
        LeaveEdit();
    } else {
        CommitEdit();
    }
    // Puts the pointer back to cursor 0 once an edit ends this way.
    CHfcMouse::SetCursorById(0);
}

void CHfcCtrlCharEditText::OnHfcEditTextEngineNeedRedrawn(CHfcEditTextEngine*) {
    m_bDirty = true;
}

void CHfcCtrlCharEditText::OnHfcEditTextEngineReturn(CHfcEditTextEngine*) {
    // As in CommitEdit: the listener may set the field's text, which must not be the engine's buffer.
    const std::string typed = m_engine->GetText();
    if (m_pListener) m_pListener->OnHfcCtrlPtrValueChanged(this, const_cast<char*>(typed.c_str()));
    LeaveEdit();
}

void CHfcCtrlCharEditText::OnHfcEditTextEngineEsc(CHfcEditTextEngine*) {
    LeaveEdit();
}

void CHfcCtrlCharEditText::OnIdle(int time) {
    if (m_editing) m_engine->Idle(time);
    CHfcControl::OnIdle(time);
}

void CHfcCtrlCharEditText::SetPtrValue(void* text, bool redraw) {
    if (!m_text || !text) return;
    // Only the first row is written. With 8 columns, "abc" copies 3 bytes and zeroes the other 6
    // of the 9-byte row. A longer text is cut to 8, and the row's last byte stays zero.
    const size_t row = static_cast<size_t>(m_param.columns) + 1;
    const size_t length = strnlen(static_cast<const char*>(text), static_cast<size_t>(m_param.columns));
    std::memcpy(m_text, text, length);
    // A shorter text must not keep the tail of the longer one before it.
    std::memset(m_text + length, 0, row - length);
    // A running edit is reloaded with the new text.
    if (m_editing) m_engine->SetText(m_text);
    if (redraw) m_bDirty = true;
}

void CHfcCtrlCharEditText::Disable(bool redraw) {
    CHfcControl::Disable(redraw);
    // Repaints at once after the base call.
    if (m_bCreated && redraw) Update(false, true);
}

void CHfcCtrlCharEditText::Hide(bool redraw) {
    CHfcControl::Hide(redraw);
    if (m_bCreated && redraw) Update(false, true);
}

void CHfcCtrlCharEditText::DrawBackground(CHfcDrawContext* context) {
    const int m = m_iFocusMargin;
    const int x = m_rect.left - m;
    const int y = m_rect.top - m;
    const int w = m_rect.right - m_rect.left + 2 * m;
    const int h = m_rect.bottom - m_rect.top + 2 * m;
    // The grown rectangle is cleared so the focus area leaves no trace.
    context->ClearRect(x, y, w, h);
    if (m_param.background) {
        // The source offset moves back by the margin so the bitmap stays lined up with the field.
        // A background bitmap takes the place of the colour fill.
        context->CopyBmp(x, y, w, h, m_param.background, m_param.backgroundX - m, m_param.backgroundY - m);
    } else if (m_param.backgroundColour != 0) {
        context->SetBrushColor(m_param.backgroundColour);
        context->FillRect(x, y, w, h);
    }
    if (m_param.overlay) {
        if (m_bEnabled) {
            context->CopyBmp(x, y, w, h, m_param.overlay, m_param.backgroundX - m, m_param.backgroundY - m);
        } else {
            // A disabled field fades the overlay by the disabled alpha.
            context->CopyBmpAlpha(x, y, w, h, m_param.overlay, m_fDisabledAlpha, m_param.backgroundX - m,
                                  m_param.backgroundY - m);
        }
    }
}

void CHfcCtrlCharEditText::DrawText(CHfcDrawContext* context) {
    if (!m_text) return;
    const int x = m_rect.left;
    const int y = m_rect.top;
    const int width = m_rect.right - m_rect.left;
    if (m_param.proportional && m_param.proportionalFont) {
        tagHfcBmpFontInfo* font = m_param.proportionalFont;
        const int textWidth = HfcGetBmpTextWidth(font, m_text);
        int offset = 0;
        // Alignment 1 centres and 2 right-aligns; a text wider than the field gives a negative
        // offset.
        if (m_engine->GetAlignment() == 1) offset = (width - textWidth) / 2;
        if (m_engine->GetAlignment() == 2) offset = width - textWidth;
        uint32_t colour = m_param.proportionalColour;
        if (!m_bEnabled) {
            const uint32_t alpha = static_cast<uint32_t>(static_cast<float>(colour >> 24) * m_fDisabledAlpha);
            // Only the top byte is scaled: alpha 0xff at 0.5 gives 127.
            colour = (colour & 0x00ffffffu) | (alpha << 24);
        }
        context->DrawBmpTextProportional(x + offset, y, m_text, width, font, colour, false);
        return;
    }
    const int cw = m_param.charWidth;
    const int ch = m_param.charHeight;
    // Rows are spaced by the cell height, cut to the control's height.
    const int cellHeight = std::min(m_rect.bottom - m_rect.top, ch);
    for (int row = 0; row < m_param.rows; ++row) {
        const char* line = m_text + static_cast<size_t>(row) * static_cast<size_t>(m_param.columns + 1);
        for (int column = 0; column < m_param.columns; ++column) {
            // The top bit is masked, so each byte picks one of the 128 cells. A zero byte still
            // draws cell 0, so every column is painted.
            const int glyph = line[column] & 0x7f;
            const int cx = x + column * cw;
            const int cy = y + row * cellHeight;
            if (m_bEnabled) {
                context->CopyBmp(cx, cy, cw, cellHeight, m_param.font, 0, glyph * ch);
            } else {
                context->CopyBmpAlpha(cx, cy, cw, cellHeight, m_param.font, m_fDisabledAlpha, 0, glyph * ch);
            }
        }
    }
}

void CHfcCtrlCharEditText::Draw(CHfcDrawContext* context) {
    if (!m_bVisible || !context) return;
    DrawBackground(context);
    if (m_editing) {
        // While editing, the engine draws the text, selection and caret in place of DrawText.
        m_engine->Draw(context, m_rect.left, m_rect.top, m_rect.right - m_rect.left, m_param.charHeight);
    } else {
        DrawText(context);
    }
    // The focus is drawn last so it lies over the text.
    if (IsFocused()) DrawFocus(context);
}

void CHfcCtrlCharEditText::Erase(CHfcDrawContext* context) {
    if (!context) return;
    context->ClearRect(m_rect.left, m_rect.top, m_rect.right - m_rect.left, m_rect.bottom - m_rect.top);
    // Clearing leaves the background in place, without text or focus.
    DrawBackground(context);
}
