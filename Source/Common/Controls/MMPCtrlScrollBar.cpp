/*
 * Implements a scroll bar control that lays out a track between two optional step buttons and
 * turns presses, drags, wheel turns and held buttons into value requests to the listener.
 * RecalcStatus derives the geometry from the rectangle, margins, button image, range and page
 * size, and must run again after any of these change. ValueToPosition and PositionToValue map
 * between values and pixels along the axis. ChangeValue only notifies the listener and never
 * stores the value; SetIntValue stores it. A held button or page area repeats from OnIdle until
 * StopRepeat clears the mode.
 */
#include "Common/Controls/MMPCtrlScrollBar.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Hfc/Core/HfcInput.h"
#include "Hfc/Draw/HfcBmp.h"
#include "Hfc/Draw/HfcDrawContext.h"

namespace {

// Narrows the 64-bit arithmetic used throughout back to int, saturating instead of wrapping.
int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

CMMPCtrlScrollBar::CMMPCtrlScrollBar() = default;

CMMPCtrlScrollBar::~CMMPCtrlScrollBar() {
    // Stops any repeat before the base control is destroyed.
    if (m_bCreated) CMMPCtrlScrollBar::Destroy();
}

bool CMMPCtrlScrollBar::Create(const tagMMPCtrlScrollBarParam* param, int id, int listenerData) {
    if (!param) return false;
    m_param = *param;
    // A page size of at least 1 keeps count + page - 1 in RecalcStatus no smaller than count.
    if (m_param.pageSize <= 0) m_param.pageSize = 1;
    CHfcControl::Create(param->x, param->y, param->width, param->height, id);
    m_iUserValue = listenerData;
    m_iMin = param->minimum;
    m_iMax = param->maximum;
    m_iValue = param->minimum;
    m_mode = kModeNone;
    m_repeatTimer = 0;
    RecalcStatus(false);
    // Starts disabled and hidden, with the value at the minimum.
    Enable(false);
    Show(false);
    return true;
}

bool CMMPCtrlScrollBar::Destroy() {
    StopRepeat();
    return CHfcControl::Destroy();
}

int CMMPCtrlScrollBar::Length() const {
    return m_param.vertical ? m_rect.bottom - m_rect.top : m_rect.right - m_rect.left;
}

int CMMPCtrlScrollBar::LeadingMargin() const {
    return m_param.vertical ? m_param.marginTop : m_param.marginLeft;
}

void CMMPCtrlScrollBar::RecalcStatus(bool redraw) {
    // Snapshot of the geometry, used to mark the bar dirty only when a redraw is asked for and
    // something actually changed.
    const int64_t before[6] = {m_switchLength, m_rangeCount,  m_trackLength,
                               m_thickness,    m_thumbLength, m_travel};
    CHfcBmp* image = m_param.switchImage;
    // The button image stacks four faces vertically, so on a vertical bar one button is a quarter
    // of the image's height long.
    m_switchLength = image ? (m_param.vertical ? image->GetHeight() / 4 : image->GetWidth()) : 0;
    const int64_t count = static_cast<int64_t>(m_iMax) - m_iMin + 1;
    m_rangeCount = std::max<int64_t>(count, 0);
    const int trailingMargin = m_param.vertical ? m_param.marginBottom : m_param.marginRight;
    // Example: vertical, 200 high, margins 2 and 2, and an 80-pixel image give 20-pixel buttons
    // and a track of 200 - 2 - 2 - 40 = 156.
    m_trackLength = Length() - LeadingMargin() - trailingMargin - 2 * m_switchLength;
    const int cross = m_param.vertical ? m_rect.right - m_rect.left : m_rect.bottom - m_rect.top;
    m_thickness = cross - (m_param.vertical ? m_param.marginLeft + m_param.marginRight
                                            : m_param.marginTop + m_param.marginBottom);
    if (count <= 0) {
        m_thumbLength = m_trackLength;
    } else {
        const int64_t page = m_param.pageSize;
        // The thumb gets page / (count + page - 1) of the track. With 0..99 and page 10 this is 10
        // * 156 / 109 = 14, then at least kMinThumb and at most the track.
        const int64_t thumb = std::max<int64_t>(kMinThumb, page * m_trackLength / (count + page - 1));
        m_thumbLength = ClampToInt(std::min<int64_t>(thumb, m_trackLength));
    }
    // Travel is the distance the thumb's leading edge can move: 156 - 14 = 142 in the example.
    m_travel = m_trackLength - m_thumbLength;
    const int64_t after[6] = {m_switchLength, m_rangeCount,  m_trackLength,
                              m_thickness,    m_thumbLength, m_travel};
    if (redraw && !std::equal(std::begin(before), std::end(before), std::begin(after))) m_bDirty = true;
}

void CMMPCtrlScrollBar::SetPageSize(int n, bool redraw) {
    m_param.pageSize = n <= 0 ? 1 : n;
    RecalcStatus(redraw);
}

void CMMPCtrlScrollBar::SetMinIntValue(int value, bool redraw) {
    m_iMin = value;
    RecalcStatus(redraw);
}

void CMMPCtrlScrollBar::SetMaxIntValue(int value, bool redraw) {
    m_iMax = value;
    RecalcStatus(redraw);
}

void CMMPCtrlScrollBar::SetIntValue(int value, bool redraw) {
    // The upper bound max(min, max) keeps std::clamp's low <= high rule when the maximum is below
    // the minimum.
    const int clamped = std::clamp(value, m_iMin, std::max(m_iMin, m_iMax));
    if (clamped == m_iValue) return;
    m_iValue = clamped;
    if (redraw) m_bDirty = true;
}

int CMMPCtrlScrollBar::ValueToPosition(int value) const {
    // With one value or fewer there is nowhere to move; this return also ensures min < max before
    // the clamp below.
    if (m_rangeCount <= 1) return 0;
    const int64_t v = std::clamp(value, m_iMin, m_iMax);
    // Example: value 50 in 0..99 with travel 142 gives 50 * 142 / 99 = 71, placed at 20 + 2 + 71 =
    // 93.
    const int64_t offset = (v - m_iMin) * m_travel / (m_rangeCount - 1);
    return ClampToInt(m_switchLength + LeadingMargin() + offset);
}

int CMMPCtrlScrollBar::PositionToValue(int position) const {
    if (m_travel <= 0) return 0;
    const int64_t along =
        std::max<int64_t>(0, static_cast<int64_t>(position) - m_switchLength - LeadingMargin());
    // Positions past the travel give the maximum: position 164 gives along 142, so 142 * 99 / 142
    // + 0 = 99.
    return ClampToInt(std::min<int64_t>(m_travel, along) * (m_rangeCount - 1) / m_travel + m_iMin);
}

int CMMPCtrlScrollBar::GetMouseDownArea(int position) const {
    // The button zones come from the bar's ends, not the margins, so the thumb is compared in the
    // same coordinates as ValueToPosition.
    if (position >= 0 && position < m_switchLength) return kAreaDecrement;
    if (position >= Length() - m_switchLength) return kAreaIncrement;
    const int thumb = ValueToPosition(m_iValue);
    if (position < thumb) return kAreaBeforeThumb;
    if (position < thumb + m_thumbLength) return kAreaThumb;
    return kAreaAfterThumb;
}

int CMMPCtrlScrollBar::Offset(int delta) const {
    // Summed in 64 bits, so m_iValue + delta cannot overflow near INT_MAX or INT_MIN.
    return ClampToInt(
        std::clamp<int64_t>(static_cast<int64_t>(m_iValue) + delta, m_iMin, std::max(m_iMin, m_iMax)));
}

// Returns whether a change was requested. m_iValue is not touched here, so the bar only moves once
// the new value is set back on it.
bool CMMPCtrlScrollBar::ChangeValue(int value) {
    const int clamped = std::clamp(value, m_iMin, std::max(m_iMin, m_iMax));
    if (clamped == m_iValue) return false;
    if (m_pListener) m_pListener->OnHfcCtrlIntValueChanged(this, clamped);
    return true;
}

bool CMMPCtrlScrollBar::OnHfcMouseWheelMoved(CHfcMouse*, int, int, int, int axis, int delta) {
    // Only axis 1 scrolls, and never during a press, so a wheel turn cannot fight a drag or
    // repeat.
    if (axis != 1 || !m_bEnabled || m_mode != kModeNone) return false;
    // A positive delta lowers the value by m_wheelStep per unit.
    ChangeValue(m_iValue - delta * m_wheelStep);
    return true;
}

void CMMPCtrlScrollBar::StopRepeat() {
    // Redraws a pressed button face back to its normal face.
    if (m_mode != kModeNone) m_bDirty = true;
    m_mode = kModeNone;
    m_repeatTimer = 0;
}

bool CMMPCtrlScrollBar::OnHfcMouseLButtonDown(CHfcMouse* mouse, int x, int y, int modifiers) {
    if (m_pListener && m_pListener->OnHfcCtrlMouseLButtonDown(this, x, y, modifiers)) return true;
    // Capture is taken before the enabled check, so the release also comes back here when the bar
    // does nothing.
    if (mouse) mouse->SetCapture(this, nullptr);
    StopRepeat();
    if (!m_bEnabled || ThumbFillsTrack()) return true;
    const int position = AlongAxis(x, y);
    switch (GetMouseDownArea(position)) {
        case kAreaThumb:
            m_mode = kModeThumb;
            m_lastPosition = position;
            // The drag is relative: the thumb's start and the pointer's position are kept, and
            // moves apply the pointer's delta.
            m_thumbStart = ValueToPosition(m_iValue);
            break;
        case kAreaIncrement:
            m_mode = kModeIncrement;
            m_repeatTimer = kFirstRepeatMs;
            m_bDirty = true;
            ChangeValue(Offset(1));
            break;
        case kAreaDecrement:
            m_mode = kModeDecrement;
            m_repeatTimer = kFirstRepeatMs;
            m_bDirty = true;
            ChangeValue(Offset(-1));
            break;
        case kAreaBeforeThumb:
            // A press before the thumb steps down by one page, and a press after it steps up; the
            // position is kept for the repeat.
            m_mode = kModePageDown;
            m_repeatTimer = kFirstRepeatMs;
            ChangeValue(Offset(-m_param.pageSize));
            m_lastPosition = position;
            break;
        default:
            m_mode = kModePageUp;
            m_repeatTimer = kFirstRepeatMs;
            ChangeValue(Offset(m_param.pageSize));
            m_lastPosition = position;
            break;
    }
    return true;
}

bool CMMPCtrlScrollBar::OnHfcMouseLButtonDoubleClick(CHfcMouse* mouse, int x, int y, int modifiers) {
    return OnHfcMouseLButtonDown(mouse, x, y, modifiers);
}

bool CMMPCtrlScrollBar::OnHfcMouseMove(CHfcMouse*, int x, int y, int modifiers) {
    if (m_pListener && m_pListener->OnHfcCtrlMouseMove(this, x, y, modifiers)) return true;
    const int position = AlongAxis(x, y);
    if (m_mode == kModeThumb) {
        // The new thumb edge is the old edge plus the pointer's movement. It is stored even when
        // the value does not change, so the thumb keeps following the pointer between steps.
        const int thumb = ClampToInt(static_cast<int64_t>(position) + m_thumbStart - m_lastPosition);
        ChangeValue(PositionToValue(thumb));
        m_lastPosition = position;
        m_thumbStart = thumb;
    } else if (m_mode == kModePageDown || m_mode == kModePageUp) {
        // Page modes only track the pointer, so OnIdle can tell whether the thumb has reached it.
        m_lastPosition = position;
    }
    return true;
}

bool CMMPCtrlScrollBar::OnHfcMouseLButtonUp(CHfcMouse* mouse, int x, int y, int modifiers) {
    // The repeat ends with the button, whoever handles the release and whether or not the press
    // holds the capture.
    StopRepeat();
    if (m_pListener && m_pListener->OnHfcCtrlMouseLButtonUp(this, x, y, modifiers)) return true;
    if (mouse && mouse->GetCapture() == this) mouse->ReleaseCapture();
    return true;
}

bool CMMPCtrlScrollBar::OnHfcMouseLostCapture(CHfcMouse*) {
    if (m_pListener) m_pListener->OnHfcCtrlMouseLostCapture(this);
    // Even a listener that takes the loss must not leave the bar stepping with the button up.
    StopRepeat();
    // Redraws the bar in its released state.
    m_bDirty = true;
    return true;
}

void CMMPCtrlScrollBar::OnIdle(int elapsedMs) {
    // Only button and page modes set the timer, so a thumb drag never repeats.
    if (m_mode != kModeNone && m_repeatTimer > 0) {
        m_repeatTimer -= elapsedMs;
        if (m_repeatTimer <= 0) {
            // The first step after a press comes after kFirstRepeatMs, and later steps every
            // kRepeatMs. An overshoot larger than one period resets to a full period, so there is
            // at most one step per idle call.
            m_repeatTimer += kRepeatMs;
            if (m_repeatTimer <= 0) m_repeatTimer = kRepeatMs;
            switch (m_mode) {
                case kModeIncrement:
                    ChangeValue(Offset(1));
                    break;
                case kModeDecrement:
                    ChangeValue(Offset(-1));
                    break;
                case kModePageDown:
                    // Paging stops once the thumb covers the remembered pointer position.
                    if (GetMouseDownArea(m_lastPosition) == kAreaBeforeThumb)
                        ChangeValue(Offset(-m_param.pageSize));
                    break;
                case kModePageUp:
                    if (GetMouseDownArea(m_lastPosition) == kAreaAfterThumb)
                        ChangeValue(Offset(m_param.pageSize));
                    break;
                default:
                    break;
            }
        }
    }
    CHfcControl::OnIdle(elapsedMs);
}

void CMMPCtrlScrollBar::Draw(CHfcDrawContext* context) {
    if (!m_bVisible || !context) return;
    const tagHfcRect& r = m_rect;
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    const bool vertical = m_param.vertical;
    context->ClearRect(r.left, r.top, w, h);
    if (m_param.background)
        context->CopyBmp(r.left, r.top, w, h, m_param.background, m_param.backgroundX, m_param.backgroundY);
    const int trackStart = m_switchLength + LeadingMargin();
    const int across = vertical ? m_param.marginLeft : m_param.marginTop;
    auto fillAlong = [&](int start, int length) {
        if (vertical) {
            context->FillRect(r.left + across, r.top + start, m_thickness, length);
        } else {
            context->FillRect(r.left + start, r.top + across, length, m_thickness);
        }
    };
    // The track is filled only when the colour's top byte, its alpha, is nonzero.
    if ((m_param.trackColour >> 24) != 0) {
        context->SetBrushColor(m_param.trackColour);
        fillAlong(trackStart, m_trackLength);
    }
    const bool fills = ThumbFillsTrack();
    const bool dim = !m_bEnabled || fills;
    uint32_t thumbColour = m_param.thumbColour;
    // Dimming halves the alpha and keeps the colour: 0xFF becomes 0x7F.
    if (dim) thumbColour = (thumbColour & 0x00FFFFFFu) | ((thumbColour >> 25) << 24);
    context->SetBrushColor(thumbColour);
    if (fills) {
        fillAlong(trackStart, m_trackLength);
    } else {
        fillAlong(ValueToPosition(m_iValue), m_thumbLength);
    }
    CHfcBmp* image = m_param.switchImage;
    if (image) {
        const int faceWidth = image->GetWidth();
        const int faceHeight = image->GetHeight() / 4;
        // Faces 0 and 1 are the decrement button, released and pressed, and faces 2 and 3 are the
        // increment button.
        const int decFrame = m_mode == kModeDecrement ? 1 : 0;
        const int incFrame = m_mode == kModeIncrement ? 3 : 2;
        const int endX = vertical ? r.left : r.left + Length() - m_switchLength;
        const int endY = vertical ? r.top + Length() - m_switchLength : r.top;
        if (dim) {
            context->CopyBmpAlpha(r.left, r.top, faceWidth, faceHeight, image, 0.5f, 0,
                                  decFrame * faceHeight);
            context->CopyBmpAlpha(endX, endY, faceWidth, faceHeight, image, 0.5f, 0, incFrame * faceHeight);
        } else {
            context->CopyBmp(r.left, r.top, faceWidth, faceHeight, image, 0, decFrame * faceHeight);
            context->CopyBmp(endX, endY, faceWidth, faceHeight, image, 0, incFrame * faceHeight);
        }
    }
    if (IsFocused()) DrawFocus(context);
}
