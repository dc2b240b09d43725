/*
 * Keeps one reference-counted instance each of a mouse, a key and a drag object for the process,
 * and routes platform input events to listeners. In app mode the mouse passes left-button-up and
 * move events to the single listener holding capture; otherwise it walks its registered listeners
 * for wheel and move events. CHfcKeyFocus tracks which listener in a window's frame gets keys,
 * hands the keys to a keeper or back to the host when the focus is released, and splits raw key
 * events into down, repeat, up and printable-character calls. Free helpers turn X11 keysyms and
 * state bits into the character, virtual-key and modifier values used here, and count multiple
 * clicks.
 */
#include "Hfc/Core/HfcInput.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Hfc/Core/HfcWindow.h"
#include "Hfc/Draw/HfcDrawContext.h"

namespace {
// Each instance lives from the first Initialize to the Uninitialize that brings its count back to
// zero; g_cursorIndex is the last cursor index set, -1 until one is.
CHfcMouse* g_mouse = nullptr;
int g_mouseRefs = 0;
int g_cursorIndex = -1;
CHfcKey* g_key = nullptr;
int g_keyRefs = 0;
CHfcDrag* g_drag = nullptr;
int g_dragRefs = 0;
}  // namespace

CHfcMouse::CHfcMouse(bool appMode) : m_bAppMode(appMode) {}

CHfcMouse::~CHfcMouse() = default;

bool CHfcMouse::Initialize(bool appMode) {
    // Only the first call creates the mouse, so the appMode of later calls is ignored; they just
    // add to the count.
    if (g_mouseRefs++ == 0) g_mouse = new CHfcMouse(appMode);
    return g_mouse != nullptr;
}

bool CHfcMouse::Uninitialize() {
    // True only on the call that deletes the instance; surplus calls return false and leave the
    // count at zero.
    if (g_mouseRefs <= 0) return false;
    if (--g_mouseRefs > 0) return false;
    delete g_mouse;
    g_mouse = nullptr;
    return true;
}

CHfcMouse* CHfcMouse::GetInstance() {
    return g_mouse;
}

void CHfcMouse::SetCapture(CHfcMouseListener* listener, CHfcWindow*) {
    // The new holder is stored before the previous one hears of its loss, so that handler already
    // sees the new capture.
    CHfcMouseListener* previous = m_pCapture;
    m_pCapture = listener;
    if (previous != nullptr) previous->OnHfcMouseLostCapture(this);
}

void CHfcMouse::ReleaseCapture() {
    CHfcMouseListener* holder = m_pCapture;
    if (holder == nullptr || m_bTellingLoss) return;
    // A holder that releases again from its own handler is told once; a capture it takes there stays.
    m_bTellingLoss = true;
    holder->OnHfcMouseLostCapture(this);
    m_bTellingLoss = false;
    if (m_pCapture == holder) m_pCapture = nullptr;
}

void CHfcMouse::OnLostCaptureBySystem() {
    ReleaseCapture();
}

void CHfcMouse::SetCursorByIndex(int index) {
    // Only indexes 0 to 17 are taken; others leave both the stored index and the platform cursor
    // unchanged.
    if (index < 0 || index >= 18) return;
    g_cursorIndex = index;
    if (IHfcPlatform* platform = HfcGetPlatform()) platform->SetCursor(index);
}

void CHfcMouse::SetCursorById(int id) {
    // Ids 0 to 127 pass on, but SetCursorByIndex drops anything from 18 up, so only 0 to 17 take
    // effect.
    if (id >= 0 && id < 128) SetCursorByIndex(id);
}

int CHfcMouse::GetCursorIndex() {
    return g_cursorIndex;
}

void CHfcMouse::MacAddEventListener(CHfcMouseListener* listener) {
    m_lock.Lock();
    m_listeners.push_back(listener);
    m_lock.Unlock();
}

// Erases only the first match, so a listener added twice stays listed once.
void CHfcMouse::MacRemoveEventListener(CHfcMouseListener* listener) {
    m_lock.Lock();
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it != m_listeners.end()) m_listeners.erase(it);
    m_lock.Unlock();
}

std::vector<CHfcMouseListener*> CHfcMouse::ListenersCopy() {
    m_lock.Lock();
    std::vector<CHfcMouseListener*> copy = m_listeners;
    m_lock.Unlock();
    return copy;
}

// Bit 8 becomes 2, bit 9 becomes 1, bit 11 becomes 4 and bit 12 becomes 8; for example m = 0x900
// gives 2 | 4 = 6.
int CHfcMouse::MacConvertKeyModifiers(uint32_t m) {
    return static_cast<int>((((m >> 8) << 1) & 3) | ((m >> 9) & 1) | (((m >> 11) << 2) & 15));
}

int CHfcMouse::MacConvertDragModifiers(uint32_t m) {
    // Same as the key form, except that the mask of 7 drops bit 12: m = 0x1000 gives 0 here but 8
    // above.
    return static_cast<int>((((m >> 8) << 1) & 3) | ((m >> 9) & 1) | (((m >> 11) << 2) & 7));
}

int CHfcMouse::OnMacMouseDown(const HfcPlatformEvent&) {
    return kHfcEventNotHandledErr;
}

int CHfcMouse::OnMacMouseUp(const HfcPlatformEvent& event) {
    if (!m_bAppMode || m_pCapture == nullptr) return kHfcEventNotHandledErr;
    // Only button 1 reaches the holder, and the event is still reported unhandled so other
    // handlers see it.
    if (event.button == 1) {
        m_pCapture->OnHfcMouseLButtonUpGlobal(this, event.rootX, event.rootY,
                                              MacConvertKeyModifiers(event.modifiers));
    }
    return kHfcEventNotHandledErr;
}

int CHfcMouse::OnMacMouseMoved(const HfcPlatformEvent& event) {
    if (!m_bAppMode || m_pCapture == nullptr) return kHfcEventNotHandledErr;
    // Unlike dragging, a move counts as handled when the capture holder says so.
    return m_pCapture->OnHfcMouseMoveGlobal(this, event.rootX, event.rootY,
                                            MacConvertKeyModifiers(event.modifiers))
               ? kHfcNoErr
               : kHfcEventNotHandledErr;
}

int CHfcMouse::OnMacMouseDragged(const HfcPlatformEvent& event) {
    if (!m_bAppMode || m_pCapture == nullptr) return kHfcEventNotHandledErr;
    m_pCapture->OnHfcMouseMoveGlobal(this, event.rootX, event.rootY, MacConvertKeyModifiers(event.modifiers));
    return kHfcEventNotHandledErr;
}

int CHfcMouse::OnMacMouseWheelMoved(const HfcPlatformEvent& event) {
    // These listener walks run only outside app mode, the capture paths only inside it; the first
    // listener returning true stops the walk, yet the event is always reported unhandled.
    if (m_bAppMode) return kHfcEventNotHandledErr;
    // A copy: a listener may remove itself (or another) while the walk runs.
    for (CHfcMouseListener* listener : ListenersCopy()) {
        if (listener->OnHfcMouseMacMouseWheelMove(this, &event)) break;
    }
    return kHfcEventNotHandledErr;
}

int CHfcMouse::OnMacMouseMoved2(const HfcPlatformEvent& event) {
    if (m_bAppMode) return kHfcEventNotHandledErr;
    for (CHfcMouseListener* listener : ListenersCopy()) {
        if (listener->OnHfcMouseMacMouseMove(this, &event)) break;
    }
    return kHfcEventNotHandledErr;
}

bool CHfcKey::Initialize() {
    // Same counting as the mouse: only the first call creates the instance.
    if (g_keyRefs++ == 0) g_key = new CHfcKey;
    return g_key != nullptr;
}

bool CHfcKey::Uninitialize() {
    if (g_keyRefs <= 0) return false;
    if (--g_keyRefs > 0) return false;
    delete g_key;
    g_key = nullptr;
    return true;
}

CHfcKey* CHfcKey::GetInstance() {
    return g_key;
}

bool CHfcKey::OnKeyDown(int a, int b) {
    // Keys go only to the one stored listener; with none, every key is unhandled.
    return m_pListener != nullptr && m_pListener->OnHfcKeyDown(this, a, b);
}

bool CHfcKey::OnKeyUp(int a, int b) {
    return m_pListener != nullptr && m_pListener->OnHfcKeyUp(this, a, b);
}

bool CHfcKey::OnKeyChar(int a, int b) {
    return m_pListener != nullptr && m_pListener->OnHfcKeyChar(this, a, b);
}

void CHfcKey::OnKeyLostFocus() {
    CHfcKeyListener* listener = m_pListener;
    // Cleared before the call, so a listener that takes the keys again from its own handler keeps
    // them.
    m_pListener = nullptr;
    m_iValue = 0;
    if (listener != nullptr) listener->OnHfcKeyLostFocus(this);
}

CHfcKeyFocus::CHfcKeyFocus(CHfcWindow* window) : m_pWindow(window) {}

CHfcKeyFocus::~CHfcKeyFocus() = default;

bool CHfcKeyFocus::SetFocus(CHfcKeyFocusListener* listener, CHfcWindow* window) {
    if (listener == nullptr || window == nullptr) return false;
    // Asking again for the same listener skips the loss notice and only requests the system focus.
    if (listener != m_pListener) {
        CHfcKeyFocusListener* previous = m_pListener;
        const bool told = m_bHasSystemFocus;
        // Cleared before the old listener hears of it: it may release or move the focus from there.
        m_pListener = nullptr;
        m_bHasSystemFocus = false;
        // The old listener hears of a loss only if it had heard of the gain.
        if (previous != nullptr && told) previous->OnHfcKeyLostFocus(this);
        m_pListener = listener;
        // The new listener is stored even when the window has no frame; it then returns false
        // without asking for system focus.
        if (m_pWindow == nullptr || m_pWindow->GetFrame() == nullptr) return false;
    }
    SetSystemKeyFocus();
    return true;
}

void CHfcKeyFocus::SetSystemKeyFocus() {
    IHfcFrame* frame = m_pWindow != nullptr ? m_pWindow->GetFrame() : nullptr;
    if (frame == nullptr || m_pListener == nullptr) return;
    if (!frame->HasInputFocus()) frame->SetInputFocus();
    // A frame that has the focus already sends no new focus event: tell the listener now.
    if (frame->HasInputFocus()) OnFrameFocus(true);
}

bool CHfcKeyFocus::ReleaseFocus() {
    CHfcKeyFocusListener* listener = m_pListener;
    // False only when no listener held the focus.
    if (listener == nullptr) return false;
    m_pListener = nullptr;
    m_bHasSystemFocus = false;
    listener->OnHfcKeyLostFocus(this);
    // The old listener handed the focus to another from its loss handler; that choice stands.
    if (m_pListener != nullptr) return true;
    // A modal page keeps the keys its fields let go: Tab, Return and Escape still reach it.
    if (m_pKeeper != nullptr && m_pKeeper != listener) {
        m_pListener = m_pKeeper;
        SetSystemKeyFocus();
        return true;
    }
    // The keys belong to the host again once no field of ours wants them.
    IHfcFrame* frame = m_pWindow != nullptr ? m_pWindow->GetFrame() : nullptr;
    if (frame != nullptr) frame->ReturnInputFocus();
    return true;
}

void CHfcKeyFocus::OnFrameFocus(bool focused) {
    // Repeated reports of the same state, and any report while nobody holds the focus, are
    // ignored.
    if (m_pListener == nullptr || focused == m_bHasSystemFocus) return;
    m_bHasSystemFocus = focused;
    if (focused) {
        m_pListener->OnHfcKeySetFocus(this);
    } else {
        m_pListener->OnHfcKeyLostFocus(this);
    }
}

bool CHfcKeyFocus::OnRawKey(const HfcPlatformEvent& event) {
    CHfcKeyFocusListener* listener = m_pListener;
    if (listener == nullptr) return false;
    // Read as signed char, so bytes above 127 turn negative and never pass the printable test
    // below.
    int ch = static_cast<signed char>(event.character);
    if (ch == 3) ch = 13;  // keypad Enter
    const int vkey = event.virtualKey;
    const int modifiers = CHfcMouse::MacConvertKeyModifiers(event.modifiers);
    bool handled = false;
    switch (event.kind) {
        case HfcEventKind::KeyDown:
            handled = listener->OnHfcKeyDown(this, ch, vkey, modifiers);
            break;
        case HfcEventKind::KeyRepeat:
            handled = listener->OnHfcKeyRepeat(this, ch, vkey, modifiers);
            break;
        case HfcEventKind::KeyUp:
            return listener->OnHfcKeyUp(this, ch, vkey, modifiers);
        default:
            return false;
    }
    // The listener may have let the focus go while handling the key.
    if (ch >= 32 && ch <= 126 && !event.shortcut && m_pListener == listener) {
        handled = listener->OnHfcKeyChar(this, ch) || handled;
    }
    return handled;
}

bool CHfcDrag::Initialize() {
    if (g_dragRefs++ == 0) g_drag = new CHfcDrag;
    return g_drag != nullptr;
}

bool CHfcDrag::Uninitialize() {
    if (g_dragRefs <= 0) return false;
    if (--g_dragRefs > 0) return false;
    delete g_drag;
    g_drag = nullptr;
    return true;
}

CHfcDrag* CHfcDrag::GetInstance() {
    return g_drag;
}

CHfcDragFlavor::CHfcDragFlavor() = default;

CHfcDragFlavor::~CHfcDragFlavor() {
    if (m_bCreated) Destroy();
}

bool CHfcDragFlavor::Create(int width, int height) {
    // A second Create is refused until Destroy; the offscreen image belongs to the flavor and is
    // deleted in Destroy or the destructor.
    if (m_bCreated) return false;
    m_items.clear();
    m_pImage = new CHfcOffscreenContext(width, height);
    m_bCreated = true;
    return true;
}

bool CHfcDragFlavor::Destroy() {
    if (!m_bCreated) return false;
    m_items.clear();
    delete m_pImage;
    m_pImage = nullptr;
    m_bCreated = false;
    return true;
}

void CHfcDragFlavor::AddMacFSRef(const FSRef* ref, int index) {
    Item item{};
    item.type = HfcFourCC('F', 'I', 'L', 'E');
    if (ref != nullptr) item.ref = *ref;
    item.data = nullptr;
    item.size = static_cast<int>(sizeof(FSRef));
    // -1 means the next position, so with two items already added the index is 2.
    item.index = index == -1 ? static_cast<int>(m_items.size()) : index;
    m_items.push_back(item);
    // data is pointed at the stored element's own ref after the push, since the local item goes
    // away on return; a null ref leaves that ref zeroed.
    m_items.back().data = &m_items.back().ref;
}

void CHfcDragFlavor::AddData(uint32_t type, const void* data, int size, int index) {
    Item item{};
    item.type = type;
    // The caller's pointer is kept, not the bytes, so that data must outlive the flavor's items.
    item.data = data;
    item.size = size;
    item.index = index == -1 ? static_cast<int>(m_items.size()) : index;
    m_items.push_back(item);
}

// Keysyms not listed and outside 0x20 to 0x7e give 0 and 0; a printable one such as 0x61 gives
// character 97 with virtual key 0. Return gives virtual key 0 while keypad Enter gives 13.
void HfcKeysymToKey(unsigned long keysym, int* character, int* virtualKey) {
    int ch = 0, vk = 0;
    switch (keysym) {
        case 0xff08:
            ch = 8, vk = 8;
            break;  // BackSpace
        case 0xff0d:
            ch = 13, vk = 0;
            break;  // Return
        case 0xff8d:
            ch = 13, vk = 13;
            break;  // KP_Enter
        case 0xff1b:
            ch = 27, vk = 27;
            break;  // Escape
        case 0xff51:
            ch = 28, vk = 37;
            break;  // Left
        case 0xff53:
            ch = 29, vk = 39;
            break;  // Right
        case 0xff52:
            ch = 30, vk = 38;
            break;  // Up
        case 0xff54:
            ch = 31, vk = 40;
            break;  // Down
        case 0xff50:
        case 0xff95:
            ch = 1, vk = 36;
            break;  // Home, KP_Home
        case 0xff57:
        case 0xff9c:
            ch = 4, vk = 35;
            break;    // End, KP_End
        case 0xffff:  // Delete
        case 0xff9f:
            ch = 127, vk = 46;
            break;  // KP_Delete
        case 0xff09:
        case 0xfe20:
            ch = 9, vk = 0;
            break;  // Tab, and Shift+Tab (ISO_Left_Tab)
        default:
            if (keysym >= 0x20 && keysym <= 0x7e) ch = static_cast<int>(keysym);
            break;
    }
    if (character != nullptr) *character = ch;
    if (virtualKey != nullptr) *virtualKey = vk;
}

// Uses X11's standard masks: Shift to Shift, Control (0x04) to Cmd, Mod1 (0x08) to Option and Mod4
// (0x40) to Control; other bits are dropped.
uint32_t HfcX11StateToMacModifiers(unsigned int state) {
    uint32_t m = 0;
    if (state & 0x01) m |= kHfcMacShiftKey;
    if (state & 0x04) m |= kHfcMacCmdKey;
    if (state & 0x08) m |= kHfcMacOptionKey;
    if (state & 0x40) m |= kHfcMacControlKey;
    return m;
}

int CHfcClickCounter::Press(uint32_t timeMs, int button, int rootX, int rootY) {
    // A press counts on when it repeats the last button within 510 ms (30 * 17) and 4 pixels on
    // each axis; the unsigned difference also makes a clock that went backward restart at 1. For
    // example, presses at 1000 and 1400 ms, 3 pixels apart, give 2; a third at 2000 ms is 600 ms
    // later and gives 1.
    const bool again = m_iCount > 0 && button == m_iButton && timeMs - m_uTime <= 30u * 17u &&
                       std::abs(rootX - m_iX) <= 4 && std::abs(rootY - m_iY) <= 4;
    m_iCount = again ? m_iCount + 1 : 1;
    m_uTime = timeMs;
    m_iButton = button;
    m_iX = rootX;
    m_iY = rootY;
    return m_iCount;
}
