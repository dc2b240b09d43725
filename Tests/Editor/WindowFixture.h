/*
 * A gtest fixture that runs the plug-in and its editor against a simulated instrument reached over
 * a MIDI loopback, inside a window on a headless screen. The test thread's run loop is the clock:
 * Pump and Settle advance it, and Click moves pointer input through it. SetUp installs the hooks.
 * Start builds the instrument once per test, creates the effect with HostLog::Callback as its
 * host, switches it on, waits for the connection, then opens the editor. TearDown closes the
 * effect before undoing the hooks. Control, Received and Block dereference members that only Start
 * sets, so Start must run before them.
 */
#pragma once
// The plug-in with its real editor window, over the real remote synthesizer connected to the simulated
// instrument on the loopback, opened headless inside a host window of a virtual screen. Input is a
// person's (pointer and keys on the screen), the clock is the test thread's loop, and the window is
// seen as PNG snapshots written to build/<preset>/Tests/gallery/editor/.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Controls/ArtGeometry.h"
#include "Common/Editor/AboutLayer.h"
#include "Common/Editor/BackgroundLayer.h"
#include "Common/Editor/ModalLayer.h"
#include "Common/Editor/QorVstEditor.h"
#include "Common/Layers/TabControl.h"
#include "Common/Plugin/AtomicInstance.h"
#include "Common/Link/RemoteSynthImpl.h"
#include "Common/Plugin/QorVst.h"
#include "Hfc/Base/HfcMessageBox.h"
#include "Hfc/Core/HfcPopupMenu.h"
#include "Hfc/Draw/HfcBmp.h"
#include "Hfc/Headless/HfcHeadless.h"
#include "Linux/AsyncProgressHeadless.h"
#include "Linux/MidiIO/Loopback/LoopbackBackend.h"
#include "Linux/MidiIO/MidiIO.h"
#include "Linux/RunLoop.h"
#include "Support/SimInstrument.h"
#include "Support/SimLoopback.h"
#include "Support/TempConfigHome.h"
#include "Support/TestHost.h"

namespace WindowTest {

// Resolves to a folder beside the running test executable; for the name "about" the result is <exe
// dir>/gallery/editor/about.png. A failure to create the folder is only recorded in error, so it
// first shows up when the PNG write fails.
inline std::string GalleryPath(const std::string& name) {
    const std::filesystem::path dir =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "gallery" / "editor";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    return (dir / (name + ".png")).string();
}

// The host's side: what the plug-in called back, in order.
struct HostLog {
    // These members are static because the callback is a plain function with no instance. They are
    // therefore shared by every test, which is why SetUp clears them.
    static inline std::mutex lock;
    static inline std::vector<TestHost::Call> calls;
    static inline std::string product = "Test Host";
    // Records every call along with the calling thread. It answers only the version and
    // product-string requests and returns 0 for all other requests.
    static VstIntPtr Callback(AEffect*, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                              float opt) {
        {
            // The lock covers only the append, so no reply is made while it is held.
            std::lock_guard<std::mutex> hold(lock);
            calls.push_back(TestHost::Call{opcode, index, value, opt, std::this_thread::get_id()});
        }
        if (opcode == audioMasterVersion) return 2400;
        if (opcode == audioMasterGetProductString && ptr != nullptr) {
            // The buffer passed by the plug-in must hold product plus its terminator.
            std::strcpy(static_cast<char*>(ptr), product.c_str());
            return 1;
        }
        return 0;
    }
    // Copies the calls with that opcode under the lock, in arrival order, so a test can inspect
    // them while other threads are still calling back.
    static std::vector<TestHost::Call> Of(VstInt32 opcode) {
        std::lock_guard<std::mutex> hold(lock);
        std::vector<TestHost::Call> out;
        for (const auto& c : calls)
            if (c.opcode == opcode) out.push_back(c);
        return out;
    }
    static void Clear() {
        std::lock_guard<std::mutex> hold(lock);
        calls.clear();
    }
};

// The synth factory lambda captures nothing, so it reads the port name from here. Start sets this
// before CreateInstance runs the factory.
inline std::string g_portName;

class EditorWindow : public ::testing::Test {
protected:
    // The host window's origin on the virtual screen. All input and Shot add this offset to window
    // coordinates.
    static constexpr int kHostX = 40;
    static constexpr int kHostY = 30;

    void SetUp() override {
        // mkdtemp fills in the XXXXXX in place. The resulting folder holds the instances' files
        // and is removed in TearDown.
        char pattern[] = "/tmp/tolva-window-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        CAtomicInstance::SetFolder(m_dir);
        MidiBackendSet(&m_loopback);
        // Each box is logged as "caption / text". It is answered by boxAnswer when that is set,
        // otherwise with cancel.
        HfcSetMessageBoxHook([this](const HfcMessageBoxRequest& r) {
            boxes.push_back(r.caption + " / " + r.text);
            return boxAnswer ? boxAnswer(r) : static_cast<int>(HFC_MB_RESULT_CANCEL);
        });
        m_screen.Install();
        // Plain pages of the modal browsers' names: the frame around them is what is tested here.
        BackgroundLayer::SetModalPageFactory(
            [](QorX0::IRemoteSynth* synth, int kind, int type) -> CTabPageLayer* {
                static constexpr const char* kPickLists[6] = {"LoadProgram", "Load Effect",
                                                              "Load Effect", "Load Effect",
                                                              "Load Effect", "Load ArpeggioPattern"};
                // Kind 0 is a pick list chosen by type; a type outside 0..5 gives no page. Kind 1
                // gives the write page, and any other kind gives the rename page.
                if (kind == 0)
                    return type >= 0 && type < 6 ? new CTabPageLayer(synth, kPickLists[type]) : nullptr;
                return new CTabPageLayer(synth, kind == 1 ? "WriteProgram" : "RenameBrowser");
            });
        HostLog::Clear();
        HostLog::product = "Test Host";
    }
    // The effect is closed while the hooks and the instrument still exist. The port was built over
    // *m_sim, so it is reset before the instrument.
    void TearDown() override {
        CloseEffect();
        BackgroundLayer::SetModalPageFactory(nullptr);
        HfcSetPopupMenuHook(nullptr);
        QorVst::SetSynthFactory(nullptr);
        SetPluginEditorHooks(nullptr);
        m_port.reset();
        m_sim.reset();
        MidiBackendSet(nullptr);
        HfcSetMessageBoxHook(nullptr);
        CAtomicInstance::SetFolder("");
        std::filesystem::remove_all(m_dir);
    }

    // The instrument, the effect over it, connected; the editor open unless told otherwise.
    void Start(bool open = true, bool connect = true) {
        // A repeated Start (after CloseEffect) reuses the same instrument and its state. The
        // factory image is filled only when the instrument is first created.
        if (m_sim == nullptr) {
            m_sim = std::make_unique<Sim::SimInstrument>(static_cast<Sim::Model>(model), 0);
            m_port = std::make_unique<Sim::SimLoopbackPort>(m_loopback, *m_sim);
            m_sim->With([](Sim::SimCore& c) { c.Image().FillFactory(7); });
        }
        // When connect is false, the synth is pointed at a port that does not exist, so it never
        // finds the instrument.
        g_portName = connect ? m_port->KeyName() : std::string("nowhere");
        QorVst::SetSynthFactory([](unsigned char m) -> QorX0::IRemoteSynth* {
            QorX0::IRemoteSynth* synth = QorX0::RemoteSynthCreate(m);
            synth->SetMIDIInPortName(g_portName.c_str());
            synth->SetMIDIOutPortName(g_portName.c_str());
            return synth;
        });
        SetPluginEditorHooks(&QorVstEditorShell::Hooks());
        effect = static_cast<AEffect*>(QorVst::CreateInstance(model, &HostLog::Callback));
        ASSERT_NE(effect, nullptr);
        vst = static_cast<QorVst*>(AudioEffect::FromAEffect(effect));
        synth = vst->GetRemoteSynth();
        // Switched on, as a host does with an instrument on a track: it looks for the instrument.
        effect->dispatcher(effect, effMainsChanged, 0, 1, nullptr, 0);
        if (connect) {
            // Connected, the instrument's memory read and what was owed sent.
            auto* impl = dynamic_cast<QorX0::CRemoteSynthImpl*>(synth);
            // Waits up to 20 s for the connection to be reported and, for the concrete
            // implementation, for its queue to drain. Without a connection, a fixed 300 ms pump
            // gives the search time to run.
            ASSERT_TRUE(m_loop.RunUntil(
                [&] {
                    return synth->GetConnectionState(nullptr, nullptr, nullptr, nullptr, nullptr) &&
                           (impl == nullptr || impl->IsIdle());
                },
                20000));
            Settle();
        } else {
            Pump(300);
        }
        if (open) Open();
    }
    virtual void Open() {
        m_hostWindow = m_screen.CreateForeignWindow(kHostX, kHostY, 900, 700);
        // The editor must accept the host window (return 1) and build its root layer. The 300 ms
        // pump lets the first paint happen.
        ASSERT_EQ(effect->dispatcher(effect, effEditOpen, 0, 0, reinterpret_cast<void*>(m_hostWindow), 0), 1);
        ASSERT_NE(Root(), nullptr);
        Pump(300);
    }
    // Only the editor goes; the effect and synth stay, and Root() returns null afterwards.
    void CloseWindow() { effect->dispatcher(effect, effEditClose, 0, 0, nullptr, 0); }
    // The null check makes this callable twice, once by a test and again by TearDown.
    void CloseEffect() {
        if (effect == nullptr) return;
        effect->dispatcher(effect, effClose, 0, 0, nullptr, 0);
        effect = nullptr;
        vst = nullptr;
        synth = nullptr;
    }

    // Null while there is no effect or the editor is closed. Root, Tab and Control do not check
    // for this, so they need an open editor.
    QorVstEditor* Editor() const {
        auto* shell = vst != nullptr ? dynamic_cast<QorVstEditorShell*>(vst->getEditor()) : nullptr;
        return shell != nullptr ? shell->GetWindow() : nullptr;
    }
    BackgroundLayer* Root() const { return Editor() != nullptr ? Editor()->GetRootLayer() : nullptr; }
    CTabControl* Tab(int tab) const { return Root()->GetMainTab(tab); }
    CHfcControl* Control(int id, int sub = 0) const { return Root()->GetControlById(id, sub); }
    // Returns an empty string when the control is missing or has no text.
    std::string Text(int id) const {
        CHfcControl* c = Control(id);
        return c != nullptr && c->GetPtrValue() != nullptr ? static_cast<const char*>(c->GetPtrValue()) : "";
    }

    // Runs the loop with a condition that is never true, so it processes timers and events for the
    // full ms.
    virtual void Pump(uint32_t ms = 60) {
        m_loop.RunUntil([] { return false; }, ms);
    }
    template <class F>
    bool PumpUntil(F cond, uint32_t ms = 5000) {
        return m_loop.RunUntil(cond, ms);
    }
    // What the instrument sends has arrived and the window has shown it.
    void Settle() {
        m_sim->WaitIdle();
        Pump(150);
        if (m_sim) m_sim->WaitIdle();
        Pump(100);
    }

    // Input at window coordinates.
    virtual void Click(int x, int y) {
        m_screen.MoveTo(kHostX + x, kHostY + y);
        m_screen.Click();
        Pump(60);
    }
    virtual void Press(int x, int y) {
        m_screen.MoveTo(kHostX + x, kHostY + y);
        m_screen.ButtonDown();
    }
    virtual void Release() { m_screen.ButtonUp(); }
    virtual void DragTo(int x, int y) { m_screen.MoveTo(kHostX + x, kHostY + y); }
    void ClickControl(int id, int sub = 0) {
        CHfcControl* c = Control(id, sub);
        ASSERT_NE(c, nullptr) << "control " << id;
        const tagHfcRect r = c->GetRect();
        // Clicks the control's centre; a rect from 100 to 140 gives 120.
        Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    // A knob turned up by a drag from its centre, in steps as a hand moves, then let go.
    void DragKnobUp(int id, int sub = 0) {
        CHfcControl* c = Control(id, sub);
        ASSERT_NE(c, nullptr) << "control " << id;
        const tagHfcRect r = c->GetRect();
        const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        Press(cx, cy);
        // Eleven moves of 3 pixels each, ending 30 pixels above the centre, with a 10 ms pump
        // between moves.
        for (int y = cy; y >= cy - 30; y -= 3) {
            DragTo(cx, y);
            Pump(10);
        }
        Release();
        Settle();
    }

    // Pumps so pending paints land, then copies only the editor's area out of the whole screen,
    // offset by the host window's origin.
    virtual std::unique_ptr<CHfcBmp> Shot() {
        Pump(60);
        auto whole = m_screen.Snapshot();
        auto bmp = std::make_unique<CHfcBmp>();
        bmp->Create(ArtGeometry::kWindowWidth, ArtGeometry::kWindowHeight);
        for (int y = 0; y < ArtGeometry::kWindowHeight; ++y)
            for (int x = 0; x < ArtGeometry::kWindowWidth; ++x)
                bmp->SetPixel(x, y, whole->GetPixel(kHostX + x, kHostY + y));
        return bmp;
    }
    void Save(const std::string& name) {
        auto bmp = Shot();
        // EXPECT rather than ASSERT, so a failed write does not stop the scenario.
        EXPECT_TRUE(HfcWritePng(bmp.get(), GalleryPath(name).c_str()));
    }

    // Messages the instrument received since the logs were last cleared, as "90 3c 40".
    std::vector<std::string> Received() {
        auto messages = m_sim->With([](Sim::SimCore& c) { return c.ReceivedMessages(); });
        std::vector<std::string> out;
        for (const auto& m : messages) {
            std::string s;
            char b[8];
            for (uint8_t byte : m.bytes) {
                std::snprintf(b, sizeof b, "%s%02x", s.empty() ? "" : " ", byte);
                s += b;
            }
            out.push_back(s);
        }
        return out;
    }
    // Needs an exact match against the whole message text, and rebuilds the list on each call.
    bool HasReceived(const std::string& message) {
        for (const std::string& m : Received())
            if (m == message) return true;
        return false;
    }
    void ClearLogs() {
        m_sim->With([](Sim::SimCore& c) { c.ClearLogs(); });
    }
    // One audio block as the host's audio thread gives it (host-path MIDI goes out).
    void Block() { TestHost::Process(effect, {}, 256); }

    unsigned char model = QorX0::kPmidTolva;  // of the plug-in and the instrument
    Sim::TempConfigHome m_config;
    RunLoop m_loop;
    CAsyncProgressHeadless m_headless;
    // The screen is 1280×800, large enough for the 900×700 host window at its offset.
    CHfcHeadlessScreen m_screen{1280, 800};
    CMidiLoopback m_loopback;
    std::unique_ptr<Sim::SimInstrument> m_sim;
    std::unique_ptr<Sim::SimLoopbackPort> m_port;
    std::string m_dir;
    uintptr_t m_hostWindow = 0;
    AEffect* effect = nullptr;
    QorVst* vst = nullptr;
    QorX0::IRemoteSynth* synth = nullptr;
    std::vector<std::string> boxes;
    // When empty, every message box is answered with cancel.
    std::function<int(const HfcMessageBoxRequest&)> boxAnswer;
};

}  // namespace WindowTest
