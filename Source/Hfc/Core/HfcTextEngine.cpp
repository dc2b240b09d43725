/*
 * A single-line text editor over a growing, zero-terminated char buffer: it holds the text, a
 * caret, a selection range from m_selStart up to m_selEnd, and a drag anchor, and tells an
 * optional listener of each change. Key, character and mouse calls change this state and then
 * notify. Draw paints the selection, the glyphs and the caret from the same advances that OffsetOf
 * and PositionFromX measure with, so a click lands where the text shows. Glyphs come from a
 * fixed-cell bitmap font, or from a proportional font's width table when proportional mode is on.
 */
#include "Hfc/Core/HfcTextEngine.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "Hfc/Base/HfcUtil.h"
#include "Hfc/Draw/HfcBmp.h"
#include "Hfc/Draw/HfcDrawContext.h"

// Empty defaults, so a listener overrides only the notices it needs.
void CHfcEditTextEngineListener::OnHfcEditTextEngineBufferIsModified(CHfcEditTextEngine*) {}
void CHfcEditTextEngineListener::OnHfcEditTextEngineCursorPositionIsChanged(CHfcEditTextEngine*, int) {}
void CHfcEditTextEngineListener::OnHfcEditTextEngineSelectionIsChanged(CHfcEditTextEngine*, int, int) {}
void CHfcEditTextEngineListener::OnHfcEditTextEngineNeedRedrawn(CHfcEditTextEngine*) {}
void CHfcEditTextEngineListener::OnHfcEditTextEngineReturn(CHfcEditTextEngine*) {}
void CHfcEditTextEngineListener::OnHfcEditTextEngineEsc(CHfcEditTextEngine*) {}
void CHfcEditTextEngineListener::OnHfcEditTextEngineKeyDown(CHfcEditTextEngine*, int, int) {}

namespace {

constexpr int kMinCapacity = 1024;
// Blink phase: Idle counts it down by 20 within 0 to 499, and the caret shows in the upper half,
// 250 and above.
constexpr int kBlinkPeriod = 500;
constexpr int kBlinkShown = 250;
constexpr int kBlinkStep = 20;

}  // namespace

CHfcEditTextEngine::CHfcEditTextEngine(CHfcEditTextEngineListener* listener, int capacity)
    : m_listener(listener) {
    // At least 1024 bytes, zero-filled so the text is terminated before any SetText; if the
    // allocation fails the capacity is not recorded and Reserve refuses every growth.
    const int size = std::max(capacity, kMinCapacity);
    m_buffer = static_cast<char*>(HfcMemAlloc(static_cast<size_t>(size)));
    if (m_buffer) {
        std::memset(m_buffer, 0, static_cast<size_t>(size));
        m_capacity = size;
    }
}

CHfcEditTextEngine::~CHfcEditTextEngine() {
    HfcMemFree(m_buffer);
    HfcMemFree(m_filter);
}

void CHfcEditTextEngine::SetInputFilter(const char* characters) {
    // Any earlier filter is freed first; a null or empty string leaves no filter, so every
    // character passes.
    HfcMemFree(m_filter);
    m_filter = nullptr;
    if (!characters || !*characters) return;
    const size_t size = std::strlen(characters) + 1;
    m_filter = static_cast<char*>(HfcMemAlloc(size));
    if (m_filter) std::memcpy(m_filter, characters, size);
}

void CHfcEditTextEngine::SetDrawParameters(CHfcBmp* font, uint32_t selectionColour, uint32_t caretColour,
                                           int charWidth, int charHeight, int columns) {
    m_fontBmp = font;
    m_selectionColour = selectionColour;
    m_caretColour = caretColour;
    m_columns = columns;
    // Unset cell sizes come from the font bitmap: the width is the bitmap's width, the height is
    // its height over 128; an 8 by 2048 bitmap gives 8 by 16 cells.
    if (font && charWidth <= 0) charWidth = font->GetWidth();
    if (font && charHeight <= 0) charHeight = font->GetHeight() / 128;
    m_charWidth = charWidth;
    m_charHeight = charHeight;
}

void CHfcEditTextEngine::SetProportionalFont(tagHfcBmpFontInfo* font, uint32_t colour) {
    m_propFont = font;
    m_proportionalColour = colour;
}

// Grows the buffer by doubling until it holds `bytes`; false, with nothing changed, when it cannot.
bool CHfcEditTextEngine::Reserve(int bytes) {
    if (!m_buffer || bytes < 0) return false;
    if (bytes <= m_capacity) return true;
    int capacity = m_capacity;
    while (capacity < bytes) {
        // Stops before doubling would overflow int; from 1024, asking for 3000 bytes doubles to
        // 2048, then 4096.
        if (capacity > INT_MAX / 2) return false;
        capacity *= 2;
    }
    char* grown = static_cast<char*>(HfcMemRealloc(m_buffer, static_cast<size_t>(capacity)));
    if (!grown) return false;
    // The new tail is zeroed, so bytes past the text stay zero.
    std::memset(grown + m_capacity, 0, static_cast<size_t>(capacity - m_capacity));
    m_buffer = grown;
    m_capacity = capacity;
    return true;
}

void CHfcEditTextEngine::NotifyModified() {
    if (!m_listener) return;
    m_listener->OnHfcEditTextEngineBufferIsModified(this);
    m_listener->OnHfcEditTextEngineNeedRedrawn(this);
}

void CHfcEditTextEngine::NotifyCaret() {
    if (!m_listener) return;
    m_listener->OnHfcEditTextEngineCursorPositionIsChanged(this, m_caret);
    m_listener->OnHfcEditTextEngineNeedRedrawn(this);
}

void CHfcEditTextEngine::NotifySelection() {
    if (!m_listener) return;
    m_listener->OnHfcEditTextEngineSelectionIsChanged(this, m_selStart, m_selEnd);
    m_listener->OnHfcEditTextEngineNeedRedrawn(this);
}

void CHfcEditTextEngine::NotifyRedraw() {
    if (m_listener) m_listener->OnHfcEditTextEngineNeedRedrawn(this);
}

void CHfcEditTextEngine::SetText(const char* text) {
    if (!text) text = "";
    size_t length = std::strlen(text);
    if (m_maxLength > 0) length = std::min(length, static_cast<size_t>(m_maxLength));
    // One more byte for the terminator; when growth fails the old text stays unchanged.
    if (length >= static_cast<size_t>(INT_MAX) || !Reserve(static_cast<int>(length) + 1)) return;
    const bool hadSelection = HasSelection();
    std::memcpy(m_buffer, text, length);
    m_buffer[length] = 0;
    m_length = static_cast<int>(length);
    // Caret and empty selection go to the end; a former selection is reported cleared only if
    // there was one.
    m_caret = m_selStart = m_selEnd = m_length;
    NotifyModified();
    if (hadSelection) NotifySelection();
}

void CHfcEditTextEngine::SetCursorPosition(int position) {
    if (position < 0 || position > m_length) return;
    m_caret = position;
    NotifyCaret();
}

void CHfcEditTextEngine::SetSelection(int start, int end) {
    if (start == m_selStart && end == m_selEnd) return;
    // Takes only a non-empty range inside the text, so this cannot clear a selection; asking for
    // the range already set sends no notice.
    if (start < 0 || start >= m_length || start >= end || end > m_length) return;
    m_selStart = start;
    m_selEnd = end;
    NotifySelection();
}

void CHfcEditTextEngine::DeleteSelection() {
    if (m_selStart >= m_selEnd) return;
    // The move takes the terminator along: "hello" with 1 to 3 selected moves "lo" and its zero to
    // index 1, giving "hlo" of length 3.
    std::memmove(m_buffer + m_selStart, m_buffer + m_selEnd, static_cast<size_t>(m_length - m_selEnd + 1));
    m_length -= m_selEnd - m_selStart;
    m_selEnd = m_caret = m_selStart;
    NotifyRedraw();
    NotifyModified();
    NotifySelection();
}

void CHfcEditTextEngine::Input(int character) {
    // Control codes below 32 and values above 255 are never typed; they come through KeyDown
    // instead.
    if (character < 32 || character > 255) return;
    if (m_filter && !std::strchr(m_filter, character)) return;
    // What the field can keep is what it takes: a full text takes a character only in place of a
    // selection.
    if (m_maxLength > 0 && m_length - (HasSelection() ? m_selEnd - m_selStart : 0) >= m_maxLength) return;
    // Room for the character and the terminator first, so a failed growth changes nothing.
    if (m_length >= INT_MAX - 2 || !Reserve(m_length + 2)) return;
    // Collapses a selection to its start first, so the typed character replaces it; without one
    // nothing changes here.
    DeleteSelection();
    std::memmove(m_buffer + m_caret + 1, m_buffer + m_caret, static_cast<size_t>(m_length - m_caret + 1));
    m_buffer[m_caret] = static_cast<char>(character);
    ++m_length;
    ++m_caret;
    // The (empty) selection follows the caret, so that a later shift+Home or shift+End selects
    // from where the user typed.
    m_selStart = m_selEnd = m_caret;
    NotifyModified();
}

void CHfcEditTextEngine::ForwardDelete() {
    // With a selection, the selection goes; otherwise the character under the caret. At the end of
    // the text nothing changes, but a redraw is still asked for.
    if (HasSelection()) {
        DeleteSelection();
    } else if (m_caret < m_length) {
        std::memmove(m_buffer + m_caret, m_buffer + m_caret + 1, static_cast<size_t>(m_length - m_caret));
        --m_length;
        m_selStart = m_selEnd = m_caret;
        NotifyModified();
    }
    NotifyRedraw();
}

void CHfcEditTextEngine::MoveLeft(bool shift) {
    // Without a selection, shift starts a one-character range to the left with the caret at its
    // start; with one, no shift collapses it to its start and shift moves whichever end the caret
    // is on: 2 to 5 with the caret at 2 becomes 1 to 5, with the caret at 5 it becomes 2 to 4.
    if (!HasSelection()) {
        if (m_caret > 0) {
            if (shift) {
                m_selStart = m_caret - 1;
                m_selEnd = m_caret;
                m_caret = m_selStart;
                NotifySelection();
            } else {
                --m_caret;
                m_selStart = m_selEnd = m_caret;
            }
        }
    } else if (!shift) {
        m_caret = m_selEnd = m_selStart;
        NotifySelection();
    } else {
        if (m_caret == m_selStart) {
            if (m_selStart > 0) m_caret = --m_selStart;
        } else if (m_selEnd > m_selStart) {
            m_caret = --m_selEnd;
        }
        NotifySelection();
    }
    NotifyRedraw();
}

void CHfcEditTextEngine::MoveRight(bool shift) {
    if (!HasSelection()) {
        // At the end of the text, without a selection, nothing happens and no notice is sent.
        if (m_caret >= m_length) return;
        if (shift) {
            m_selStart = m_caret;
            m_selEnd = m_caret + 1;
            m_caret = m_selEnd;
            NotifySelection();
        } else {
            ++m_caret;
            m_selStart = m_selEnd = m_caret;
            // Show the caret at its new place now rather than at the next blink change.
            NotifyRedraw();
        }
    } else if (!shift) {
        m_caret = m_selStart = m_selEnd;
        NotifySelection();
    } else {
        // Mirror of MoveLeft: the end holding the caret moves right, so 2 to 5 with the caret at 2
        // shrinks to 3 to 5.
        if (m_caret == m_selEnd) {
            if (m_selEnd < m_length) m_caret = ++m_selEnd;
        } else if (m_selStart < m_selEnd) {
            m_caret = ++m_selStart;
        }
        NotifySelection();
    }
}

void CHfcEditTextEngine::MoveHome(bool shift) {
    // With shift the range reaches from 0 to the caret, or keeps an existing end: caret 4 gives 0
    // to 4, a selection 2 to 5 gives 0 to 5.
    if (shift) {
        // Without a selection the range reaches back from the caret.
        if (!HasSelection()) m_selEnd = m_caret;
        m_selStart = m_caret = 0;
        NotifySelection();
    } else {
        const bool hadSelection = HasSelection();
        m_caret = m_selStart = m_selEnd = 0;
        if (hadSelection) NotifySelection();
    }
    NotifyRedraw();
}

void CHfcEditTextEngine::MoveEnd(bool shift) {
    if (shift) {
        if (!HasSelection()) m_selStart = m_caret;
        m_selEnd = m_caret = m_length;
        NotifySelection();
    } else {
        const bool hadSelection = HasSelection();
        m_caret = m_selStart = m_selEnd = m_length;
        if (hadSelection) NotifySelection();
    }
    NotifyRedraw();
}

void CHfcEditTextEngine::KeyDown(int character, int modifiers) {
    const bool shift = (modifiers & 1) != 0;
    // Bit 1 of modifiers is shift, bit 2 the command key; 28 and 29 step left and right, 30 and
    // 31, like 1 and 4, go to the start and end.
    switch (character) {
        case 8:
            if (HasSelection()) {
                DeleteSelection();
            } else if (m_caret > 0) {
                // Backspace steps the caret back and deletes forward: "abc" with the caret at 2
                // becomes "ac" with the caret at 1.
                --m_caret;
                ForwardDelete();
            } else {
                NotifyRedraw();
            }
            NotifyRedraw();
            break;
        case 13:
            if (m_listener) m_listener->OnHfcEditTextEngineReturn(this);
            break;
        case 27:
            if (m_listener) m_listener->OnHfcEditTextEngineEsc(this);
            break;
        case 28:
            MoveLeft(shift);
            break;
        case 29:
            MoveRight(shift);
            break;
        case 1:  // Home
        case 30:
            MoveHome(shift);
            break;
        case 4:  // End
        case 31:
            MoveEnd(shift);
            break;
        case 'a':
        case 'A':
            // Control+A selects the whole text.
            if ((modifiers & 2) != 0 && m_length > 0) {
                // The caret goes to the end first; when the whole text is already selected
                // SetSelection sends no notice.
                m_caret = m_length;
                SetSelection(0, m_length);
            }
            break;
        case 127:
            ForwardDelete();
            break;
        default:
            break;
    }
}

// Advance of the character at index: the proportional font's advance, or the cell width.
int CHfcEditTextEngine::Advance(int index) const {
    if (m_proportional && m_propFont) {
        // The width table is indexed by the byte as a signed char plus 128: 'A' (65) reads entry
        // 193, byte 0xE9 reads entry 105.
        return m_propFont->widths[static_cast<signed char>(m_buffer[index]) + 128];
    }
    return m_charWidth;
}

int CHfcEditTextEngine::OffsetOf(int position) const {
    // Fixed cells multiply, so position 3 in 8-pixel cells is 24; proportional offsets add the
    // advances before the position, stopping at the text's end.
    if (!(m_proportional && m_propFont)) return position * m_charWidth;
    int offset = 0;
    for (int i = 0; i < position && i < m_length; ++i) offset += Advance(i);
    return offset;
}

int CHfcEditTextEngine::GetTextWidth() const {
    return OffsetOf(m_length);
}

int CHfcEditTextEngine::PositionFromX(int x) const {
    // Undoes the shift Draw makes for alignment 1 (centre) and 2 (right) against a field of
    // m_charWidth times m_columns, then returns the first character whose right edge lies past x,
    // so a click inside a character puts the caret before it.
    if (m_proportional && m_propFont) {
        const int textWidth = GetTextWidth();
        const int fieldWidth = m_charWidth * m_columns;
        if (m_alignment == 1) x -= (fieldWidth - textWidth) / 2;
        if (m_alignment == 2) x += textWidth - fieldWidth;
        int right = 0;
        for (int i = 0; i < m_length; ++i) {
            right += Advance(i);
            if (right > x) return i;
        }
        return m_length;
    }
    // No cell width yet (no drawing parameters): every point is the start.
    if (m_charWidth <= 0) return 0;
    // Rounds to the nearest cell edge: with 8-pixel cells x 13 gives (13+4)/8 = 2 and x 11 gives
    // 1, clamped to the text.
    return std::clamp((x + m_charWidth / 2) / m_charWidth, 0, m_length);
}

void CHfcEditTextEngine::MouseLButtonDown(CHfcMouse*, int x, int, int) {
    const int position = PositionFromX(x);
    SetCursorPosition(position);
    const bool hadSelection = HasSelection();
    // The click sets the drag anchor and collapses the selection at the caret; a former selection
    // is reported cleared.
    m_anchor = m_selStart = m_selEnd = position;
    if (hadSelection) NotifySelection();
}

void CHfcEditTextEngine::MouseMove(CHfcMouse*, int x, int, int) {
    // An anchor of -1 means no drag is running, as after a lost capture, so moves are ignored.
    if (m_anchor < 0) return;
    const int position = PositionFromX(x);
    SetCursorPosition(position);
    if (position == m_anchor) {
        // Back at the anchor: nothing is selected any more, so the next key must not replace the
        // range the drag selected before.
        if (HasSelection()) {
            m_selStart = m_selEnd = position;
            NotifySelection();
        }
        return;
    }
    // The range runs between anchor and pointer in either order: dragging left from 5 to 2 selects
    // 2 to 5 with the caret at 2.
    SetSelection(std::min(position, m_anchor), std::max(position, m_anchor));
}

void CHfcEditTextEngine::MouseLostCapture(CHfcMouse*) {
    m_anchor = -1;
}

void CHfcEditTextEngine::Idle(uint32_t) {
    // The time is not used: each call is one step of 20, so a full cycle takes 25 calls. From 260
    // one step gives 240 and hides the caret; from 10 it wraps to 490 and shows it; either flip
    // asks a redraw.
    const bool wasShown = m_blink >= kBlinkShown;
    m_blink -= kBlinkStep;
    while (m_blink < 0) m_blink += kBlinkPeriod;
    if (wasShown != (m_blink >= kBlinkShown)) NotifyRedraw();
}

void CHfcEditTextEngine::Draw(CHfcDrawContext* context, int x, int y, int width, int) {
    // Nothing is drawn without a font bitmap, even in proportional mode.
    if (!context || !m_fontBmp) return;
    const bool proportional = m_proportional && m_propFont;
    if (proportional) {
        const int textWidth = std::min(GetTextWidth(), width);
        if (m_alignment == 1) x += (width - textWidth) / 2;
        if (m_alignment == 2) x += width - textWidth;
    }
    if (HasSelection()) {
        const int from = OffsetOf(m_selStart);
        // The selection is filled first, under the glyphs, and clipped at the field width.
        const int to = std::min(OffsetOf(m_selEnd), width);
        if (to > from) {
            context->SetBrushColor(m_selectionColour);
            context->FillRect(x + from, y, to - from, m_charHeight);
        }
    }
    if (m_length > 0) {
        if (proportional) {
            // The proportional text gets at most the field width and no more than one cell width
            // per character.
            const int room = std::min(width, std::min(m_charWidth, width) * m_length);
            context->DrawBmpTextProportional(x, y, m_buffer, room, m_propFont, m_proportionalColour, false);
        } else if (m_charWidth > 0) {
            for (int i = 0, used = 0; i < m_length && used < width; ++i, used += m_charWidth) {
                const int cell = std::min(m_charWidth, width - used);
                // A glyph is drawn only when at least half of it fits.
                if (cell * 2 < m_charWidth) break;
                const int glyph = static_cast<unsigned char>(m_buffer[i]);
                // The glyph's row in the font bitmap is its byte times the cell height: 'A' with
                // 16-pixel cells starts at row 1040.
                context->CopyBmp(x + used, y, cell, m_charHeight, m_fontBmp, 0, glyph * m_charHeight);
            }
        }
    }
    if (!HasSelection() && IsCaretShown()) {
        // Where the next character is drawn (the advances of those before), one pixel before it, as
        // the text, the selection and a click measure it. (Each advance less one put the caret a
        // pixel further left per character: after a typed name, inside its last word.)
        const int offset = OffsetOf(m_caret);
        // A caret beyond the field width is not drawn.
        if (offset - 1 < width) {
            context->SetBrushColor(m_caretColour);
            context->FillRect(x + offset - 1, y, 1, m_charHeight);
        }
    }
}
