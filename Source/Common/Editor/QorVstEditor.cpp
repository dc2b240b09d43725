/*
 * Runs the plug-in's editor window: a background root layer is built when the window is created,
 * MIDI bytes from any thread go into a mutex-guarded ring, and parameter changes are handed to
 * registered listeners. Initialize makes the ring, advises the synth's sink and registers the
 * editor with the effect; Uninitialize closes the window and undoes each of these steps. Each idle
 * tick first drains the ring into the root. It then delivers pending parameter changes, idles the
 * visible layers with the elapsed milliseconds and flushes the queued update area.
 * QorVstEditorShell owns one such editor and passes itself as the editor the effect sees, and
 * Hooks installs the factory that makes the shell.
 */
#include "Common/Editor/QorVstEditor.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Common/Editor/BackgroundLayer.h"
#include "Common/Layers/QnLayerBase.h"
#include "Common/Plugin/AudioEffectX.h"
#include "Common/Plugin/QorVst.h"
#include "Common/QnUtils/QnUtils.h"
#include "Hfc/Base/HfcUtil.h"
#include "Hfc/Draw/HfcBmp.h"
#include "Hfc/Draw/HfcDrawContext.h"
#include "Linux/MidiIO/MidiFifo.h"

// A null registered editor means the effect is given this window itself; the shell passes itself
// instead.
QorVstEditor::QorVstEditor(AudioEffect* effect, QorX0::IRemoteSynth* synth, AEffEditor* registered)
    : CHfcVstEditor(effect),
      m_pRegistered(registered != nullptr ? registered : this),
      m_pSynth(synth),
      m_uLastTick(HfcGetSystemTimeMs()) {}

QorVstEditor::~QorVstEditor() {
    close();
    // Our layers go with our own OnDestroy, not the base's.
    FinishPendingClose();
    // The ring is freed under its lock, so a MidiIn on another thread finds either the live ring
    // or null.
    std::lock_guard<std::mutex> hold(m_ringLock);
    delete m_pRing;
    m_pRing = nullptr;
}

// Both sizes come from the background's base image, and are 0 while no image is loaded.
void QorVstEditor::GetDefaultWindowSize(long* width, long* height) {
    CHfcBmp* base = BackgroundLayer::GetBaseImage();
    if (width != nullptr) *width = base != nullptr ? base->GetWidth() : 0;
    if (height != nullptr) *height = base != nullptr ? base->GetHeight() : 0;
}

bool QorVstEditor::Initialize() {
    CHfcVstEditor::Initialize();
    SetUpdateMethod(1);
    long width = 0, height = 0;
    GetDefaultWindowSize(&width, &height);
    // The client area is the base image's size, starting at (0,0).
    HfcSetRect(&m_rcClient, 0, 0, static_cast<int>(width), static_cast<int>(height));
    {
        std::lock_guard<std::mutex> hold(m_ringLock);
        // A ring is made only when none exists, so a second Initialize keeps the messages already
        // queued.
        if (m_pRing == nullptr) m_pRing = new CMidiFifo(kRingSize);
    }
    // The flag records whether advising succeeded, so it is not repeated here and Uninitialize
    // unadvises only what was advised.
    if (m_pSynth != nullptr && !m_bSinkAdvised) m_bSinkAdvised = m_pSynth->AdviseSink(this);
    if (effect != nullptr) effect->setEditor(m_pRegistered);
    if (auto* vst = dynamic_cast<QorVst*>(effect)) {
        char product[256] = {};
        // The shared product name changes only when the effect reports a non-empty string.
        if (vst->getProductString(product) && product[0] != 0) QnUtils::mProductName = product;
        // The host was asked once, on a host thread, when the effect started: this thread never asks
        // it while a host thread waits for it.
        m_bOwnTimer = !vst->IsHostRTASWrapper();
        SetInstallTimer(m_bOwnTimer);
    }
    return true;
}

bool QorVstEditor::Uninitialize() {
    // A host that goes without closing the window first: the layers leave the synthesizer now.
    close();
    if (m_pSynth != nullptr && m_bSinkAdvised) m_pSynth->UnadviseSink(this);
    m_bSinkAdvised = false;
    {
        std::lock_guard<std::mutex> hold(m_ringLock);
        delete m_pRing;
        m_pRing = nullptr;
    }
    return CHfcVstEditor::Uninitialize();
}

// False when there is no ring (before Initialize or after Uninitialize) or when Push refuses the
// message.
bool QorVstEditor::MidiIn(unsigned char status, unsigned char data1, unsigned char data2) {
    std::lock_guard<std::mutex> hold(m_ringLock);
    return m_pRing != nullptr && m_pRing->Push(status, data1, data2, 0);
}

int QorVstEditor::PendingMidi() const {
    std::lock_guard<std::mutex> hold(m_ringLock);
    return m_pRing != nullptr ? m_pRing->Count() : 0;
}

// There is no duplicate check: a listener added twice is told twice, and each RemoveParamListener
// drops one entry.
bool QorVstEditor::AddParamListener(CParamListener* listener) {
    if (listener == nullptr) return false;
    m_listeners.push_back(listener);
    return true;
}

void QorVstEditor::RemoveParamListener(CParamListener* listener) {
    if (listener == nullptr) return;
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it != m_listeners.end()) m_listeners.erase(it);
}

// The parameter is read once from the effect (0.0 without one), and the same value goes to every
// listener; returns how many were told.
int QorVstEditor::TellListeners(long index) {
    const float value = effect != nullptr ? effect->getParameter(static_cast<VstInt32>(index)) : 0.0f;
    for (CParamListener* listener : m_listeners) listener->OnSetParameter(index, value);
    return static_cast<int>(m_listeners.size());
}

void QorVstEditor::DoUpdate() {
    // Slot 4 stands for all four parameters: it clears every flag and tells indices 0 to 3 once
    // each.
    if (m_abPending[4]) {
        std::fill(std::begin(m_abPending), std::end(m_abPending), false);
        for (long i = 0; i < 4; ++i) TellListeners(i);
        return;
    }
    for (long i = 0; i < 4; ++i) {
        if (!m_abPending[i]) continue;
        // The flag is cleared before telling, so a flag set again while listeners run is kept for
        // the next call.
        m_abPending[i] = false;
        TellListeners(i);
    }
}

bool QorVstEditor::open(void* window) {
    const bool opened = CHfcVstEditor::open(window);
    // One tick runs right away, so the fresh window shows queued MIDI and pending changes before
    // the first timer fires.
    if (opened && m_pRoot != nullptr) OnIdle();
    return opened;
}

// The host's rectangle is ignored: the whole client area is redrawn into the back buffer and
// presented.
void QorVstEditor::draw(ERect*) {
    if (GetFrame() == nullptr) return;
    tagHfcRect rect{};
    GetClientRect(&rect);
    UpdateNoFlush(&rect);
    GetFrame()->Present(&rect, 1);
}

void QorVstEditor::UpdateNoFlush(tagHfcRect* rect) {
    if (GetFrame() == nullptr) return;
    tagHfcRect client{};
    GetClientRect(&client);
    tagHfcRect r = client;
    // The given rectangle is clipped to the client area; for example, {-10,0,50,40} in an 800x300
    // client draws {0,0,50,40}. Null means the whole client.
    if (rect != nullptr) {
        r.left = std::max(rect->left, client.left);
        r.top = std::max(rect->top, client.top);
        r.right = std::min(rect->right, client.right);
        r.bottom = std::min(rect->bottom, client.bottom);
    }
    // An empty or inverted intersection draws nothing.
    if (r.right <= r.left || r.bottom <= r.top) return;
    CHfcDrawContext context(GetFrame()->GetBackBuffer());
    OnUpdate(&context, &r);
    OnPostUpdate(&context, &r);
    context.Flush();
}

bool QorVstEditor::OnCreate() {
    // A failed base creation returns before any root is built.
    if (!CHfcVstEditor::OnCreate()) return true;
    // A window opened again after a long while starts its clock afresh.
    m_uLastTick = HfcGetSystemTimeMs();
    m_pRoot = new BackgroundLayer(effect, m_pSynth);
    CHfcBmp* base = BackgroundLayer::GetBaseImage();
    tagHfcRect whole{};
    HfcSetRect(&whole, 0, 0, base != nullptr ? base->GetWidth() : 0, base != nullptr ? base->GetHeight() : 0);
    AddUpdateRect(&whole);
    if (!m_pRoot->Create(this)) return true;
    // The root listens to parameters only once its Create has succeeded; a root that failed stays
    // in m_pRoot, and OnDestroy still deletes it.
    AddParamListener(m_pRoot);
    m_pRoot->Show(false);
    m_pRoot->RequestRedraw();
    return true;
}

void QorVstEditor::OnIdle() {
    {
        // Only what is in the ring when the tick begins; what comes meanwhile waits for the next.
        std::unique_lock<std::mutex> hold(m_ringLock);
        int count = m_pRing != nullptr ? m_pRing->Count() : 0;
        while (count-- > 0 && m_pRing != nullptr) {
            tagMidiData entry{};
            if (!m_pRing->Pop(&entry)) break;
            // The lock is dropped while the root handles the message, so MidiIn callers on other
            // threads do not wait on it. The loop checks m_pRing again after relocking, because
            // Uninitialize may free the ring meanwhile.
            hold.unlock();
            if (m_pRoot != nullptr) m_pRoot->OnMidiIn(entry.status, entry.data1, entry.data2);
            hold.lock();
        }
    }
    DoUpdate();
    const uint32_t now = HfcGetSystemTimeMs();
    // Unsigned subtraction stays right across the 32-bit clock's wrap: a last tick of 0xFFFFFFF0
    // and a now of 0x10 give 32 ms.
    const uint32_t elapsed = now - m_uLastTick;
    // The layers as the tick begins: a layer closed by an earlier one's idle is skipped, one opened
    // waits for the next tick.
    std::vector<QnLayerBase*> layers;
    for (int i = 0; i < GetNumLayers(); ++i) {
        auto* layer = dynamic_cast<QnLayerBase*>(GetLayerByIndex(i));
        if (layer != nullptr) layers.push_back(layer);
    }
    for (QnLayerBase* layer : layers) {
        bool present = false;
        // A layer counts as present only if the editor still lists the same pointer.
        for (int i = 0; i < GetNumLayers() && !present; ++i)
            present = GetLayerByIndex(i) == static_cast<CHfcWindowLayer*>(layer);
        if (present && layer->IsVisible()) layer->Idle(elapsed);
    }
    m_uLastTick = now;
    FlushUpdateRect();
}

void QorVstEditor::OnDestroy() {
    if (BackgroundLayer* root = m_pRoot) {
        // The root leaves the listeners first, so no later TellListeners reaches the deleted
        // layer.
        RemoveParamListener(root);
        RemoveLayer(root, false);
        root->Destroy();
        delete root;
        m_pRoot = nullptr;
    }
    // Each remaining layer is taken from index 0 and deleted until the editor lists none.
    while (GetNumLayers() > 0) {
        CHfcWindowLayer* layer = GetLayerByIndex(0);
        RemoveLayer(layer, false);
        layer->Destroy();
        delete layer;
    }
    RemoveAllLayers(false);
    CHfcVstEditor::OnDestroy();
}

#include "Common/Layers/EditorManagers.h"
#include "Common/Plugin/QorVst.h"

// The window is told the shell is its registered editor, so the effect is given the shell.
QorVstEditorShell::QorVstEditorShell(AudioEffect* effect, QorX0::IRemoteSynth* synth)
    : QorVstEditorBase(effect), m_pWindow(new QorVstEditor(effect, synth, this)) {}

QorVstEditorShell::~QorVstEditorShell() {
    delete m_pWindow;
}

bool QorVstEditorShell::open(void* window) {
    const bool opened = m_pWindow->open(window);
    // The host window is kept only when opening succeeded.
    systemWindow = opened ? window : nullptr;
    return opened;
}

void QorVstEditorShell::close() {
    m_pWindow->close();
    systemWindow = nullptr;
}

namespace {
QorVstEditorBase* CreateShell(QorVst* effect, QorX0::IRemoteSynth* synth) {
    return new QorVstEditorShell(effect, synth);
}
void SetEditorModel(unsigned char model) {
    QnUtils::mPMID = model;
}
}  // namespace

const PluginEditorHooks& QorVstEditorShell::Hooks() {
    // The table is built once, on the first call: the headless hooks are wrapped by
    // EditorManagerHooks, and the editor factory and the model setter are replaced by this file's.
    static const PluginEditorHooks hooks = [] {
        PluginEditorHooks h = EditorManagerHooks(GetHeadlessPluginEditorHooks());
        h.createEditor = CreateShell;
        h.setModel = SetEditorModel;
        return h;
    }();
    return hooks;
}
