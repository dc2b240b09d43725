/*
 * Builds the toolkit's run-time dialogs on CHfcDialogWindow. Open makes a dialog frame centred
 * over a window and pushes it on the modal stack. Redraw paints the face, the subclass's
 * DrawContent and the push buttons into an offscreen layer, and OnPlatformEvent turns clicks and
 * keys into OnButton, OnKey and OnDismiss calls. A dialog ends through End, whose flag RunModal's
 * nested loop checks together with the frame's destruction. The message box subclass wraps its
 * text and runs in that nested loop; the progress subclass passes Cancel to its owner instead of
 * ending, and HfcInstallToolkitWindows registers both for the installing thread's run loop.
 */
#include "Hfc/Core/HfcDialogs.h"

#include <algorithm>

#include "Hfc/Core/HfcInput.h"
#include "Hfc/Core/HfcModal.h"
#include "Hfc/Draw/HfcBmp.h"
#include "Hfc/Draw/HfcDrawContext.h"
#include "Linux/RunLoop.h"

namespace {

constexpr uint32_t kFace = 0xFFECECEC;
constexpr uint32_t kBorder = 0xFF7F7F7F;
constexpr uint32_t kText = 0xFF000000;
constexpr uint32_t kDisabledText = 0xFF9A9A9A;
constexpr uint32_t kButtonFace = 0xFFFAFAFA;
constexpr uint32_t kButtonPressed = 0xFFC8C8C8;
constexpr uint32_t kDefaultRing = 0xFF3A6FC4;
constexpr uint32_t kBarTrack = 0xFFFFFFFF;
constexpr uint32_t kBarFill = 0xFF3A6FC4;

// A chrome font loaded on first use; its bitmap is freed when the module holding it unloads (a host
// that closes the plug-in's library would otherwise lose it each time).
struct ChromeFontSlot {
    tagHfcBmpFontInfo font{};
    // tried is set after the first attempt whether or not it succeeded, so a missing font strip is
    // asked for once and every later call returns null at once.
    bool tried = false, ok = false;
    ~ChromeFontSlot() { HfcFreeBmpFont(&font); }
};

// Returns the slot's font only when its single load succeeded, else null; every drawing caller
// here checks for null before drawing text.
tagHfcBmpFontInfo* LoadFont(const char* name, ChromeFontSlot* slot) {
    if (!slot->tried) {
        slot->ok = HfcLoadBmpFont(name, &slot->font);
        slot->tried = true;
    }
    return slot->ok ? &slot->font : nullptr;
}

// Half-open test: the left and top edges are inside, the right and bottom are not, so an 82-pixel
// button at left 322 answers for x from 322 to 403.
bool Inside(const tagHfcRect& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

tagHfcBmpFontInfo* HfcChromeFont() {
    // Each accessor owns its own static slot, so the two fonts load independently on first call
    // and are freed by the slot's destructor at static teardown.
    static ChromeFontSlot slot;
    return LoadFont("HfcUiFont", &slot);
}

tagHfcBmpFontInfo* HfcChromeFontBold() {
    static ChromeFontSlot slot;
    return LoadFont("HfcUiFontBold", &slot);
}

// Measures ever shorter prefixes. While the prefix is too wide, the cut moves back to the last
// space before it, or back one character where no space lies past the start. For "hello world" too
// wide as a whole but with "hello" fitting, the cut lands on the space at 5, "hello" becomes a
// line, and the leading space of " world" is dropped before the next pass.
std::vector<std::string> HfcWrapText(const std::string& text, tagHfcBmpFontInfo* font, int width) {
    std::vector<std::string> lines;
    // Without a font nothing can be measured: the whole text is one line, and empty text gives no
    // lines.
    if (font == nullptr) {
        if (!text.empty()) lines.push_back(text);
        return lines;
    }
    size_t start = 0;
    while (start < text.size()) {
        // An explicit line break ends a line at once.
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        std::string paragraph = text.substr(start, end - start);
        // An empty paragraph, as between two breaks in a row, adds no line.
        while (!paragraph.empty()) {
            size_t cut = paragraph.size();
            while (cut > 0 && HfcGetBmpTextWidth(font, paragraph.substr(0, cut).c_str()) > width) {
                const size_t space = paragraph.rfind(' ', cut - 1);
                cut = (space == std::string::npos || space == 0) ? cut - 1 : space;
            }
            // A single character wider than width still becomes its own line, so each pass
            // consumes at least one character and the loop ends.
            if (cut == 0) cut = 1;
            lines.push_back(paragraph.substr(0, cut));
            paragraph.erase(0, cut);
            while (!paragraph.empty() && paragraph[0] == ' ') paragraph.erase(0, 1);
        }
        // A "\r\n" pair counts as one break: end steps onto the '\n' so the next paragraph starts
        // after both.
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        if (end < text.size() && paragraph.empty() && end + 1 == text.size()) break;
        start = end + 1;
    }
    return lines;
}

// ---------------------------------------------------------------------------------------------------

CHfcDialogWindow::CHfcDialogWindow() {
    m_bDeleteOnDispose = false;
}

CHfcDialogWindow::~CHfcDialogWindow() {
    // Close does nothing a second time (the stack flag and the frame check both go false), so the
    // destructor may follow an explicit Close.
    Close();
}

bool CHfcDialogWindow::Open(const char* title, int width, int height, CHfcWindow* over) {
    IHfcPlatform* platform = HfcGetPlatform();
    // Fails without a platform or when this dialog already has a frame; nothing is changed in
    // either case.
    if (platform == nullptr || GetFrame() != nullptr) return false;
    int screenW = 0, screenH = 0;
    platform->GetScreenSize(&screenW, &screenH);
    int cx = screenW / 2, cy = screenH / 2;
    uintptr_t parentId = 0;
    // A missing or frameless over falls back to the window that last had input; with neither, the
    // dialog centres on the screen and its frame has no parent.
    if (over == nullptr || over->GetFrame() == nullptr) over = HfcLastInputWindow();
    if (over != nullptr && over->GetFrame() != nullptr) {
        int ox = 0, oy = 0;
        over->GetFrame()->GetRootOrigin(&ox, &oy);
        cx = ox + over->GetFrame()->GetWidth() / 2;
        cy = oy + over->GetFrame()->GetHeight() / 2;
        parentId = over->GetFrame()->GetId();
    }
    HfcFrameParams params;
    params.kind = HfcFrameKind::Dialog;
    params.width = width;
    params.height = height;
    // Keeps the dialog on screen: on a 1920-wide screen with width 420, a centre at x 100 gives
    // -110, clamped to 0, and a centre at 1800 gives 1590, clamped to 1500. A dialog wider than
    // the screen gets an upper bound of 0 and sits at the left edge.
    params.x = std::clamp(cx - width / 2, 0, std::max(0, screenW - width));
    params.y = std::clamp(cy - height / 2, 0, std::max(0, screenH - height));
    params.parentId = parentId;
    params.title = title != nullptr ? title : "";
    // A failed frame leaves no layer and no modal stack entry behind.
    if (!CreateFrame(params)) return false;
    // The button's release now reaches this window, never the control that holds the mouse: its
    // gesture ends here as the release would end it (a held note stops, a wheel goes back to rest).
    if (CHfcMouse* mouse = CHfcMouse::GetInstance()) mouse->OnLostCaptureBySystem();
    // The layer must exist before Redraw, which returns early while it has no drawing context.
    m_layer.Create(0, 0, width, height, this);
    // The arrow, whatever a control showed before.
    CHfcMouse::SetCursorByIndex(0);
    // The stack's callback ends this dialog through the virtual Abort, so subclasses decide what
    // an outside abort does; m_bOnStack tells Close to pop the entry.
    HfcModalPush(this, [this] { Abort(); });
    m_bOnStack = true;
    // The first image is drawn before the layer and frame are shown; Redraw's own push waits for a
    // visible layer, and the closing DrawLayers puts the image on screen.
    Redraw();
    m_layer.Show(false);
    GetFrame()->Show();
    // Focus goes to the new frame so that Return and Escape reach OnKey.
    GetFrame()->SetInputFocus();
    DrawLayers(true);
    return true;
}

void CHfcDialogWindow::Close() {
    if (m_bOnStack) {
        // The modal entry goes before the frame, so the stack never holds a dialog whose frame is
        // already destroyed.
        HfcModalPop(this);
        m_bOnStack = false;
    }
    if (GetFrame() != nullptr) Destroy();
}

int CHfcDialogWindow::RunModal() {
    RunLoop* loop = RunLoop::Current();
    // With no loop or no open frame there is nothing to wait on, and the cancel answer comes back
    // at once.
    if (loop == nullptr || GetFrame() == nullptr) return CancelResult();
    // Runs until End sets m_bDone or the Destroyed event sets m_bGone; a frame that vanished
    // without an answer yields CancelResult.
    loop->RunModal([this] { return m_bDone || m_bGone; });
    return m_bDone ? m_iResult : CancelResult();
}

void CHfcDialogWindow::End(int result) {
    // Only the first End counts, so a second click before the nested loop returns cannot change
    // the answer.
    if (m_bDone) return;
    m_bDone = true;
    m_iResult = result;
}

int CHfcDialogWindow::CancelResult() const {
    return 0;
}

// Each new button goes 10 pixels left of the leftmost one so far. In a 420-wide frame the first
// spans 322 to 404 and the second 230 to 312, both ending 16 pixels above the bottom. The returned
// pointer points into m_buttons and may not survive a later AddButton, since the vector can
// reallocate.
CHfcDialogWindow::Button* CHfcDialogWindow::AddButton(const char* text, int result, bool isDefault) {
    // Right to left from the bottom right corner.
    int right = 0, bottom = 0;
    if (GetFrame() != nullptr) {
        right = GetFrame()->GetWidth() - kMargin;
        bottom = GetFrame()->GetHeight() - kMargin;
    }
    for (const Button& b : m_buttons) right = std::min(right, b.rect.left - 10);
    Button button{text, result, {}, true, isDefault};
    HfcSetRect(&button.rect, right - kButtonWidth, bottom - kButtonHeight, right, bottom);
    m_buttons.push_back(button);
    return &m_buttons.back();
}

// Returns the index of the first enabled button under the point, or -1; disabled buttons can never
// be pressed.
int CHfcDialogWindow::ButtonAt(int x, int y) const {
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i].enabled && Inside(m_buttons[i].rect, x, y)) return static_cast<int>(i);
    }
    return -1;
}

void CHfcDialogWindow::DrawButton(CHfcOffscreenContext* ctx, const Button& button, bool pressed) {
    const tagHfcRect& r = button.rect;
    const int w = r.right - r.left, h = r.bottom - r.top;
    ctx->SetBrushColor(pressed ? kButtonPressed : kButtonFace);
    ctx->FillRect(r.left, r.top, w, h);
    ctx->SetPenWidth(1.0f);
    // The ring, a doubled frame, is drawn only on an enabled default button; a disabled default
    // looks like any other button.
    ctx->SetPenColor(button.isDefault && button.enabled ? kDefaultRing : kBorder);
    ctx->FrameRect(r.left, r.top, w, h);
    if (button.isDefault && button.enabled) ctx->FrameRect(r.left + 1, r.top + 1, w - 2, h - 2);
    if (tagHfcBmpFontInfo* font = HfcChromeFont()) {
        const int tw = HfcGetBmpTextWidth(font, button.text.c_str());
        // Centres the label: a 40-pixel label in an 82-pixel button starts 21 pixels in, and text
        // past w - 4 pixels is clipped.
        ctx->DrawBmpTextProportional(r.left + (w - tw) / 2, r.top + (h - font->height) / 2,
                                     button.text.c_str(), w - 4, font, button.enabled ? kText : kDisabledText,
                                     false);
    }
}

// Painting order is face, subclass content, buttons, and the outer border last so nothing covers
// it.
void CHfcDialogWindow::Redraw() {
    CHfcOffscreenContext* ctx = m_layer.GetContext();
    if (ctx == nullptr) return;
    const int w = m_layer.GetWidth(), h = m_layer.GetHeight();
    ctx->SetBrushColor(kFace);
    ctx->FillRect(0, 0, w, h);
    DrawContent(ctx);
    for (size_t i = 0; i < m_buttons.size(); ++i)
        DrawButton(ctx, m_buttons[i], static_cast<int>(i) == m_iPressed);
    ctx->SetPenWidth(1.0f);
    ctx->SetPenColor(kBorder);
    ctx->FrameRect(0, 0, w, h);
    // Pushes to the screen only once the frame exists and the layer is visible; until then the
    // image only waits in the layer.
    if (GetFrame() != nullptr && m_layer.IsVisible()) DrawLayers(true);
}

bool CHfcDialogWindow::OnKey(const HfcPlatformEvent& event) {
    // Return presses the first enabled default button. The button is copied because its handler
    // may end the dialog or change the button list. With no such button the key is not taken.
    if (event.character == 13) {
        for (const Button& b : m_buttons) {
            if (b.isDefault && b.enabled) {
                const Button copy = b;
                OnButton(copy);
                return true;
            }
        }
        return false;
    }
    // Escape is always taken and goes to OnDismiss.
    if (event.character == 27) {
        OnDismiss();
        return true;
    }
    return false;
}

void CHfcDialogWindow::OnPlatformEvent(const HfcPlatformEvent& event) {
    if (HfcIsInputEvent(event.kind)) {
        // Input is dropped while another modal window sits above this one, and after the dialog
        // has answered, so nothing reaches a dialog that is ending.
        if (HfcModalBlocksInput(this) || m_bDone) return;
        if (RunLoop* loop = RunLoop::Current()) loop->NotifyUserInput();
    }
    switch (event.kind) {
        case HfcEventKind::MouseDown:
            if (event.button == 1) {
                // Only the primary button counts. A press on a button marks it pressed; a press
                // anywhere else goes to the subclass's pointer hook.
                m_iPressed = ButtonAt(event.x, event.y);
                if (m_iPressed >= 0) {
                    Redraw();
                } else {
                    OnPointerDown(event);
                }
            }
            return;
        case HfcEventKind::MouseUp:
            if (event.button == 1) {
                // Cleared before the redraw so the button repaints unpressed. It counts as a click
                // only if the release lands on the same enabled button; a release elsewhere
                // cancels it.
                const int pressed = m_iPressed;
                m_iPressed = -1;
                if (pressed >= 0) {
                    Redraw();
                    if (ButtonAt(event.x, event.y) == pressed) {
                        const Button copy = m_buttons[pressed];
                        // The handler may end (and its caller delete) the dialog: nothing after it.
                        OnButton(copy);
                    }
                } else {
                    OnPointerUp(event);
                }
            }
            return;
        // Swallowed here and never passed on to the base window.
        case HfcEventKind::MouseMoved:
        case HfcEventKind::MouseDragged:
        case HfcEventKind::MouseWheel:
        case HfcEventKind::KeyUp:
            return;
        case HfcEventKind::KeyDown:
        case HfcEventKind::KeyRepeat:
            OnKey(event);
            return;
        case HfcEventKind::Close:
            // The close box does what Escape does.
            OnDismiss();
            return;
        case HfcEventKind::Destroyed:
            // Breaks out of the switch so the base window also handles the destruction, while
            // RunModal's condition sees m_bGone.
            m_bGone = true;
            break;
        default:
            break;
    }
    CHfcWindow::OnPlatformEvent(event);
}

// ---------------------------------------------------------------------------------------------------

namespace {
constexpr int kBoxWidth = 420;
constexpr int kMarkSize = 32;
// 16 + 32 + 16 = 64, so message text wraps in 420 - 64 - 16 = 340 pixels.
constexpr int kTextLeft = CHfcDialogWindow::kMargin + kMarkSize + 16;

// Draws inside the kMarkSize square whose top left corner is x, y; Plain draws nothing.
void DrawAlertMark(CHfcOffscreenContext* ctx, HfcAlertType alert, int x, int y) {
    const float cx = x + kMarkSize / 2.0f, cy = y + kMarkSize / 2.0f;
    switch (alert) {
        case HfcAlertType::Plain:
            return;
        case HfcAlertType::Note:
            ctx->SetBrushColor(0xFF3A6FC4);
            ctx->FillCircle(cx, cy, 15.0f);
            ctx->SetBrushColor(0xFFFFFFFF);
            ctx->FillRect(cx - 2.0f, cy - 3.0f, 4.0f, 12.0f);
            ctx->FillCircle(cx, cy - 8.0f, 2.5f);
            return;
        case HfcAlertType::Caution:
            ctx->SetPenColor(0xFFE0A020);
            ctx->SetPenWidth(1.0f);
            // The triangle is 28 one-pixel rows widening 0.55 pixels each side per row: row 0 is 1
            // pixel wide, row 27 about 30.7.
            for (int row = 0; row < 28; ++row) {
                const float half = row * 0.55f;
                ctx->SetBrushColor(0xFFE0A020);
                ctx->FillRect(cx - half, static_cast<float>(y + 2 + row), 2.0f * half + 1.0f, 1.0f);
            }
            ctx->SetBrushColor(0xFF000000);
            ctx->FillRect(cx - 1.5f, static_cast<float>(y + 11), 3.0f, 10.0f);
            ctx->FillRect(cx - 1.5f, static_cast<float>(y + 23), 3.0f, 3.0f);
            return;
        case HfcAlertType::Stop:
            ctx->SetBrushColor(0xFFC83232);
            ctx->FillCircle(cx, cy, 15.0f);
            ctx->SetPenColor(0xFFFFFFFF);
            ctx->SetPenWidth(3.0f);
            // The two 14-pixel diagonals form the cross; the pen width goes back to 1 for later
            // frames.
            ctx->MoveTo(cx - 7.0f, cy - 7.0f);
            ctx->LineTo(cx + 7.0f, cy + 7.0f);
            ctx->MoveTo(cx + 7.0f, cy - 7.0f);
            ctx->LineTo(cx - 7.0f, cy + 7.0f);
            ctx->SetPenWidth(1.0f);
            return;
    }
}
}  // namespace

CHfcMessageBoxWindow::CHfcMessageBoxWindow(const HfcMessageBoxRequest& request) : m_request(request) {
    // Wrapped once, always at the 340-pixel width, even when a Plain alert leaves more room.
    m_lines = HfcWrapText(m_request.text, HfcChromeFont(), kBoxWidth - kTextLeft - kMargin);
}

bool CHfcMessageBoxWindow::Open() {
    tagHfcBmpFontInfo* font = HfcChromeFont();
    // With an 11-pixel font a line is 14 pixels, as it is without a font. textH holds the caption
    // row (lineH + 8) and one lineH per line, so three lines give 14 + 8 + 42 = 64 and a box
    // height of 16 + 64 + 20 + 24 + 16 = 140.
    const int lineH = font != nullptr ? font->height + 3 : 14;
    const int textH = lineH + 8 + static_cast<int>(m_lines.size()) * lineH;
    const int height = kMargin + std::max(kMarkSize, textH) + 20 + kButtonHeight + kMargin;
    if (!CHfcDialogWindow::Open(m_request.caption.c_str(), kBoxWidth, height, m_request.window)) return false;
    // The default (answer 1) rightmost, the others to its left in answer order.
    for (size_t i = 0; i < m_request.buttons.size(); ++i) {
        // Button i answers i + 1, and the first one is default; AddButton fills from the right, so
        // answer 1 is rightmost.
        AddButton(m_request.buttons[i].c_str(), static_cast<int>(i) + 1, i == 0);
    }
    // Drawn again because the base Open painted before any button existed.
    Redraw();
    return true;
}

bool CHfcMessageBoxWindow::OnKey(const HfcPlatformEvent& event) {
    const int ch = event.character;
    if (ch == 9) {
        // Tab goes round the enabled buttons with wrap-around; Shift reverses it.
        MoveRing((event.modifiers & kHfcMacShiftKey) != 0 ? -1 : 1, true);
        return true;
    }
    if (ch == 28 || ch == 30 || ch == 29 || ch == 31) {
        // The arrow codes step the ring without wrapping.
        MoveRing(ch == 28 || ch == 30 ? -1 : 1, false);
        return true;
    }
    // Space is turned into Return so the base OnKey presses the ringed button.
    if (ch == ' ') {
        HfcPlatformEvent press = event;
        press.character = 13;
        return CHfcDialogWindow::OnKey(press);
    }
    return CHfcDialogWindow::OnKey(event);
}

void CHfcMessageBoxWindow::MoveRing(int step, bool wrap) {
    // The ring is the default mark: Return presses the button that carries it.
    std::vector<Button>& buttons = Buttons();
    // Works on the enabled buttons in on-screen order, sorted by left edge, because answers are
    // added right to left.
    std::vector<size_t> row;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].enabled) row.push_back(i);
    }
    if (row.empty()) return;
    std::sort(row.begin(), row.end(),
              [&](size_t a, size_t b) { return buttons[a].rect.left < buttons[b].rect.left; });
    const int n = static_cast<int>(row.size());
    int at = -1;
    for (int k = 0; k < n; ++k) {
        if (buttons[row[k]].isDefault) at = k;
    }
    // With no enabled ringed button, a step of 1 starts at the leftmost and a step of -1 at the
    // rightmost.
    int next = at < 0 ? (step > 0 ? 0 : n - 1) : at + step;
    if (wrap) {
        // Wrap example: with 3 buttons, 3 becomes 0 and -1 becomes 2; without wrap both clamp to
        // the end they passed.
        next = (next % n + n) % n;
    } else {
        next = std::clamp(next, 0, n - 1);
    }
    // The ring is the isDefault flag itself, so moving it changes what Return and Space press.
    for (Button& b : buttons) b.isDefault = false;
    buttons[row[next]].isDefault = true;
    Redraw();
}

int CHfcMessageBoxWindow::CancelResult() const {
    // Escape and the close box answer Cancel or No where there is one.
    if (m_request.cancelAnswer > 0) return m_request.cancelAnswer;
    // Without an explicit cancel answer, a box of two or more buttons answers the Cancel result,
    // and a single-button box answers the default.
    return m_request.buttons.size() >= 2 ? HFC_MB_RESULT_CANCEL : HFC_MB_RESULT_DEFAULT;
}

void CHfcMessageBoxWindow::DrawContent(CHfcOffscreenContext* ctx) {
    DrawAlertMark(ctx, m_request.alert, kMargin, kMargin);
    // A Plain box has no mark, so its text starts at the margin.
    const int left = m_request.alert == HfcAlertType::Plain ? kMargin : kTextLeft;
    const int room = kBoxWidth - left - kMargin;
    int y = kMargin;
    if (tagHfcBmpFontInfo* bold = HfcChromeFontBold()) {
        ctx->DrawBmpTextProportional(left, y, m_request.caption.c_str(), room, bold, kText, false);
        // The caption takes the bold font's height plus 11 before the body lines.
        y += bold->height + 11;
    }
    if (tagHfcBmpFontInfo* font = HfcChromeFont()) {
        for (const std::string& line : m_lines) {
            ctx->DrawBmpTextProportional(left, y, line.c_str(), room, font, kText, false);
            y += font->height + 3;
        }
    }
}

int HfcPresentMessageBox(const HfcMessageBoxRequest& request) {
    RunLoop* loop = RunLoop::Current();
    // Returns 0 without a loop or platform, or when the box cannot open; the box is closed before
    // its answer is returned.
    if (loop == nullptr || HfcGetPlatform() == nullptr) return 0;
    CHfcMessageBoxWindow box(request);
    if (!box.Open()) return 0;
    const int result = box.RunModal();
    box.Close();
    return result;
}

// ---------------------------------------------------------------------------------------------------

namespace {
// The bar sits 52 pixels down, below the text line drawn at kMargin + 8.
constexpr int kBarTop = 52;
constexpr int kBarHeight = 12;
}  // namespace

CHfcProgressWindow::CHfcProgressWindow(IAsyncProgressViewOwner* owner) : m_pOwner(owner) {}

CHfcProgressWindow::~CHfcProgressWindow() {
    Close();
}

bool CHfcProgressWindow::Open() {
    // Opens with an empty title; Cancel answers 1 and is not default, so Return finds no default
    // button and is not taken.
    if (!CHfcDialogWindow::Open("", kWidth, kHeight)) return false;
    AddButton("Cancel", 1, false);
    Redraw();
    return true;
}

void CHfcProgressWindow::SetTitle(const std::string& title) {
    CHfcWindow::SetTitle(title.c_str());
}

void CHfcProgressWindow::SetText(const std::string& text) {
    m_text = text;
    // At once: the dialog's own loop may be busy with the transfer.
    Redraw();
}

void CHfcProgressWindow::SetPercent(int percent) {
    // Out-of-range input is clamped, so 150 draws a full bar and -5 an empty one.
    m_iPercent = std::clamp(percent, 0, 100);
    Redraw();
}

void CHfcProgressWindow::SetCancelEnabled(bool enabled) {
    // Affects every button, and Cancel is the only one this window adds.
    for (Button& b : Buttons()) b.enabled = enabled;
    Redraw();
}

// Unlike the base Abort this never calls End: m_bDone stays false and the window stays up until
// its owner removes it.
void CHfcProgressWindow::Abort() {
    // The owner's loop ends; the window goes when the owner ends the dialog.
    if (m_pOwner != nullptr) m_pOwner->OnProgressViewBreak();
}

void CHfcProgressWindow::OnButton(const Button&) {
    // Cancel only informs the owner, which may end the dialog (and delete this view) from inside.
    if (m_pOwner != nullptr) m_pOwner->OnProgressViewCancel();
}

void CHfcProgressWindow::OnDismiss() {
    // Acts through the first enabled button; while Cancel is disabled, Escape and the close box do
    // nothing.
    for (const Button& b : Buttons()) {
        if (b.enabled) {
            // The owner may end the dialog (and delete this view) from inside: nothing after it.
            const Button copy = b;
            OnButton(copy);
            return;
        }
    }
}

void CHfcProgressWindow::DrawContent(CHfcOffscreenContext* ctx) {
    if (tagHfcBmpFontInfo* font = HfcChromeFont()) {
        ctx->DrawBmpTextProportional(kMargin, kMargin + 8, m_text.c_str(), kWidth - 2 * kMargin, font, kText,
                                     false);
    }
    const int barW = kWidth - 2 * kMargin;
    ctx->SetBrushColor(kBarTrack);
    ctx->FillRect(kMargin, kBarTop, barW, kBarHeight);
    ctx->SetBrushColor(kBarFill);
    // barW is 380 - 32 = 348 pixels. The fill uses integer division, so 50 percent fills 174
    // pixels and 33 percent fills 11484 / 100 = 114.
    ctx->FillRect(kMargin, kBarTop, barW * m_iPercent / 100, kBarHeight);
    ctx->SetPenWidth(1.0f);
    ctx->SetPenColor(kBorder);
    ctx->FrameRect(kMargin, kBarTop, barW, kBarHeight);
}

// ---------------------------------------------------------------------------------------------------

void HfcInstallToolkitWindows() {
    // The loop current at install time marks the toolkit's thread for both callbacks.
    RunLoop* owner = RunLoop::Current();
    // Boxes asked for on another thread do not touch the display (the caller falls back).
    HfcSetMessageBoxPresenter([owner](const HfcMessageBoxRequest& request) {
        return RunLoop::Current() == owner ? HfcPresentMessageBox(request) : 0;
    });
    AsyncProgressSetViewFactory(
        [owner](IAsyncProgressViewOwner* viewOwner) -> std::unique_ptr<IAsyncProgressView> {
            // Gives no view on another thread, without a platform, or when Open fails; in that
            // case the unique_ptr frees the unopened view.
            if (RunLoop::Current() != owner || HfcGetPlatform() == nullptr) return nullptr;
            auto view = std::make_unique<CHfcProgressWindow>(viewOwner);
            if (!view->Open()) return nullptr;
            return view;
        });
}

void HfcUninstallToolkitWindows() {
    // Both callbacks go back to null.
    HfcSetMessageBoxPresenter(nullptr);
    AsyncProgressSetViewFactory(nullptr);
}
