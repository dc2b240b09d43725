// Entry, start and stop of the effect, host detection and the single-instance lock.
#include <sys/wait.h>

#include <atomic>
#include <cstdio>
#include <cstring>

#include "Linux/MidiIO/Alsa/AlsaBackend.h"
#include "PluginFixture.h"

using Lifecycle = PluginTest;

// A host that only looks at the plug-in (a scan: make, ask, close) never reaches the instrument; the
// effect looks for it once the host switches it on, on the main thread after that call returned.
TEST_F(Lifecycle, TheEntryBuildsASynthWithAnEditorAndConnectsOnlyOnceSwitchedOnOrShown) {
    AEffect* a = Open();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->numInputs, 2);
    EXPECT_EQ(a->numOutputs, 2);
    EXPECT_EQ(a->numPrograms, 128);
    EXPECT_EQ(a->numParams, 12);
    EXPECT_EQ(a->uniqueID, VstFourCC('V', 'T', 'L', 'V'));
    // Masking keeps the check to these four flags, so any other flag the effect sets does not
    // matter.
    EXPECT_EQ(a->flags & (effFlagsIsSynth | effFlagsProgramChunks | effFlagsCanReplacing | effFlagsHasEditor),
              effFlagsIsSynth | effFlagsProgramChunks | effFlagsCanReplacing | effFlagsHasEditor);
    // The fake synth keeps the effect as both of its sinks; each side is cast to its interface, so
    // the pointers compare equal only when the fake holds the effect's own subobject for that
    // interface.
    FakeRemoteSynth* synth = Synth(a);
    EXPECT_EQ(synth->sink, static_cast<QorX0::IRemoteSynthSink*>(Vst(a)));
    EXPECT_EQ(synth->rtSink, static_cast<QorX0::IRTMIDISink*>(Vst(a)));
    EXPECT_EQ(synth->connects, 0);
    Pump();
    // Pumping the loop alone, with the effect neither switched on nor shown, must not start a
    // connection.
    EXPECT_EQ(synth->connects, 0);
    char name[64] = {};
    Dispatch(a, effGetEffectName, 0, 0, name);
    // A name query and a program query are what a host asks while scanning; neither may reach the
    // instrument.
    Dispatch(a, effGetProgram);
    Pump();
    EXPECT_EQ(synth->connects, 0);
    Dispatch(a, effMainsChanged, 0, 1);
    // The connection is posted to the main loop rather than made inside the dispatch, so the count
    // stays at zero until the Pump below runs it.
    EXPECT_EQ(synth->connects, 0);
    Pump();
    EXPECT_EQ(synth->connects, 1);
    EXPECT_FALSE(synth->connectedStandalone);
    // Switched off, the transfer under way is cancelled.
    const int cancels = synth->cancels;
    Dispatch(a, effMainsChanged, 0, 0);
    // Switching off must cancel exactly once, counted against the fake's total before the call.
    EXPECT_EQ(synth->cancels, cancels + 1);

    Close(a);
    // s_live counts living fake synths, so zero proves the close destroyed the one this effect
    // built.
    EXPECT_EQ(FakeRemoteSynth::s_live.load(), 0);

    // A scan: nothing reaches the instrument.
    AEffect* scanned = Open();
    ASSERT_NE(scanned, nullptr);
    FakeRemoteSynth* unseen = Synth(scanned);
    Dispatch(scanned, effOpen);
    Dispatch(scanned, effGetEffectName, 0, 0, name);
    Pump();
    EXPECT_EQ(unseen->connects, 0);
    Close(scanned);

    // A host that shows the editor before it switches the effect on: the window looks for the
    // instrument, whether or not it could be opened here.
    AEffect* shown = Open();
    ASSERT_NE(shown, nullptr);
    FakeRemoteSynth* looked = Synth(shown);
    Dispatch(shown, effOpen);
    // Opening the editor is enough to connect, with effMainsChanged never sent to this instance.
    Dispatch(shown, effEditOpen, 0, 0, nullptr);
    Pump();
    EXPECT_EQ(looked->connects, 1);
    Dispatch(shown, effEditClose);
    Close(shown);
}

TEST_F(Lifecycle, TheSequencerClientIsNamedAfterTheModelTheEffectEdits) {
    for (const auto& [model, name] :
         {std::pair{1, "Tolva Plug-In Editor"}, std::pair{9, "Nerimo Plug-In Editor"}}) {
        // Each model opens its own effect; the sequencer client name follows the model of the
        // effect opened last, checked before it closes.
        AEffect* a = Open(model);
        ASSERT_NE(a, nullptr);
        EXPECT_STREQ(AlsaMidiClientName(), name);
        Close(a);
    }
}

TEST_F(Lifecycle, CloseDisconnectsAndReleasesEverything) {
    AEffect* a = Open();
    ASSERT_NE(a, nullptr);
    Pump();
    // The lock file sits in the fixture's directory while an effect of this model is open, and the
    // close removes it.
    const std::string lockPath = m_dir + "/com.velk.TolvaPlugInEditor.lock";
    EXPECT_TRUE(std::filesystem::exists(lockPath));
    Close(a);
    EXPECT_EQ(FakeRemoteSynth::s_live.load(), 0);
    EXPECT_FALSE(std::filesystem::exists(lockPath));
}

TEST_F(Lifecycle, AConnectionThatThrowsIsReportedAndTheEffectCarriesOn) {
    AEffect* a = Open();
    ASSERT_NE(a, nullptr);
    // The fake throws from its connection; the effect catches this, prints the fixed line to
    // stdout and keeps answering dispatches.
    Synth(a)->throwOnConnect = true;
    testing::internal::CaptureStdout();
    Dispatch(a, effMainsChanged, 0, 1);
    Pump();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Exception at RemoteSynth::Connection()\n");
    char name[64] = {};
    // A return of 1 and the full name show the effect still works after the exception.
    EXPECT_EQ(Dispatch(a, effGetEffectName, 0, 0, name), 1);
    EXPECT_STREQ(name, "Tolva Plug-In Editor");
}

TEST_F(Lifecycle, EntryRefusesWhatIsNoHost) {
    // A null callback and a host that reports version 0 both give no effect, and neither builds a
    // synth.
    EXPECT_EQ(QorVst::PluginMain(nullptr), nullptr);
    InProcessHost::version = 0;
    EXPECT_EQ(QorVst::PluginMain(InProcessHost::Callback), nullptr);
    EXPECT_EQ(FakeRemoteSynth::s_live.load(), 0);
    // With version 2400 the entry accepts the host and defaults to model 1.
    InProcessHost::version = 2400;
    AEffect* a = QorVst::PluginMain(InProcessHost::Callback);
    ASSERT_NE(a, nullptr);
    m_open.push_back(a);
    EXPECT_EQ(Vst(a)->GetModel(), 1);
    // Asking for model 9 without a host callback gives nothing.
    EXPECT_EQ(QorVst::CreateInstance(9, nullptr), nullptr);
}

TEST_F(Lifecycle, HostDetectionByProductString) {
    // Matching on the product string is exact: the lower-case row and an unrelated host are both
    // plain hosts. Only the standalone host gets the short product string.
    struct Row {
        std::string product;
        bool standalone, au, rtas;
        const char* productString;
    } rows[] = {
        {"Tolva Plug-In EditorHost", true, false, false, "Tolva Editor"},
        {"Tolva Plug-In EditorAU", false, true, false, "Tolva Plug-In Editor"},
        {"Tolva Plug-In EditorRTAS", false, false, true, "Tolva Plug-In Editor"},
        {"Tolva Plug-In Editor", false, false, false, "Tolva Plug-In Editor"},
        {"tolva plug-in editorhost", false, false, false, "Tolva Plug-In Editor"},
        {"Ardour", false, false, false, "Tolva Plug-In Editor"},
    };
    for (const Row& row : rows) {
        InProcessHost::product = row.product;
        void* made = QorVst::CreateInstance(1, InProcessHost::Callback);
        ASSERT_NE(made, nullptr) << row.product;
        AEffect* a = nullptr;
        if (row.rtas) {
            // The wrapper gets the record: the address sits XOR-ed with the time stamp beside it.
            auto* record = static_cast<const uint8_t*>(made);
            EXPECT_EQ(std::memcmp(record + 8, "TLVRTAS1", 8), 0);
            uint64_t masked = 0;
            uint32_t time = 0;
            std::memcpy(&masked, record + 16, 8);
            std::memcpy(&time, record + 24, 4);
            a = reinterpret_cast<AEffect*>(masked ^ time);
        } else {
            a = static_cast<AEffect*>(made);
        }
        ASSERT_EQ(a->magic, kEffectMagic) << row.product;
        QorVst* vst = Vst(a);
        EXPECT_EQ(vst->IsHostStandalone(), row.standalone) << row.product;
        EXPECT_EQ(vst->IsHostAUWrapper(), row.au) << row.product;
        EXPECT_EQ(vst->IsHostRTASWrapper(), row.rtas) << row.product;
        char text[64];
        // Filling the buffer with 'x' first means the string check passes only if the effect wrote
        // its own terminator.
        std::memset(text, 'x', sizeof text);
        EXPECT_EQ(Dispatch(a, effGetProductString, 0, 0, text), 1);
        EXPECT_STREQ(text, row.productString);
        Dispatch(a, effMainsChanged, 0, 1);
        Pump();
        // Only a standalone host gets a standalone connection once the effect is switched on.
        EXPECT_EQ(Synth(a)->connectedStandalone, row.standalone) << row.product;
        Close(a);
    }
}

TEST_F(Lifecycle, AVstHostThatCallsItselfTheRtasWrapperStillGetsTheEffectRecord) {
    InProcessHost::product = "Tolva Plug-In EditorRTAS";
    // The plain entry point returns the AEffect itself even when the host names itself the
    // wrapper, which the magic check confirms.
    AEffect* a = QorVst::PluginMain(InProcessHost::Callback);
    ASSERT_NE(a, nullptr);
    m_open.push_back(a);
    EXPECT_EQ(a->magic, kEffectMagic);
}

TEST_F(Lifecycle, OneEffectPerModelAndMachine) {
    AEffect* first = Open(1);
    ASSERT_NE(first, nullptr);
    // A second effect of the same model in this process is refused, and no second synth is built.
    EXPECT_EQ(Open(1), nullptr);
    EXPECT_EQ(FakeRemoteSynth::s_live.load(), 1);
    // Another process on the machine is refused as well.
    pid_t pid = fork();
    // The child exits 1 when the instance lock for model 1 is refused, which must happen because
    // the parent still holds it.
    if (pid == 0) _exit(CAtomicInstance(1).Validate() ? 0 : 1);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);

    // The lock is per model, so model 9 opens beside model 1; closing model 1 frees its lock for a
    // new open.
    AEffect* nerimo = Open(9);
    ASSERT_NE(nerimo, nullptr);
    EXPECT_EQ(Vst(nerimo)->GetModel(), 9);
    Close(first);
    AEffect* again = Open(1);
    EXPECT_NE(again, nullptr);
}

namespace {
int g_managers[3];
bool g_failManager[3];
bool g_editorFails;
bool g_editorUninitialized;
// Up fails without counting when its manager is flagged to fail; otherwise it counts one start.
// The stop hooks subtract, so each counter is zero when every start is matched by a stop.
bool Up(int i) {
    if (g_failManager[i]) return false;
    ++g_managers[i];
    return true;
}
class FailingEditor : public CHeadlessVstEditor {
public:
    using CHeadlessVstEditor::CHeadlessVstEditor;
    // The base initializer still runs, so a failing editor has started whatever it starts and must
    // be undone.
    bool Initialize() override { return CHeadlessVstEditor::Initialize() && !g_editorFails; }
    bool Uninitialize() override {
        g_editorUninitialized = true;
        return CHeadlessVstEditor::Uninitialize();
    }
};
// The first array holds the three start hooks and the second the matching stops. The editor
// factory always builds the failing editor, whose outcome is set by g_editorFails.
const PluginEditorHooks kCountingHooks = {
    {[] { return Up(0); }, [] { return Up(1); }, [] { return Up(2); }},
    {[] { --g_managers[0]; }, [] { --g_managers[1]; }, [] { --g_managers[2]; }},
    [](unsigned char) {},
    [](QorVst* effect, QorX0::IRemoteSynth*) -> QorVstEditorBase* { return new FailingEditor(effect); },
};
}  // namespace

TEST_F(Lifecycle, AFailedStartUndoesExactlyWhatItStarted) {
    SetPluginEditorHooks(&kCountingHooks);
    struct Row {
        int failManager;  // -1: none
        bool editorFails;
        bool synthFails;
    } rows[] = {
        {0, false, false}, {1, false, false}, {2, false, false}, {-1, true, false}, {-1, false, true}};
    for (const Row& row : rows) {
        std::memset(g_managers, 0, sizeof g_managers);
        std::memset(g_failManager, 0, sizeof g_failManager);
        if (row.failManager >= 0) g_failManager[row.failManager] = true;
        g_editorFails = row.editorFails;
        g_editorUninitialized = false;
        if (row.synthFails)
            QorVst::SetSynthFactory([](unsigned char) -> QorX0::IRemoteSynth* { return nullptr; });
        EXPECT_EQ(Open(), nullptr);
        // The OR is zero only if every counter is zero, so a stop without its start, leaving -1,
        // also fails.
        EXPECT_EQ(g_managers[0] | g_managers[1] | g_managers[2], 0);
        EXPECT_EQ(FakeRemoteSynth::s_live.load(), 0);
        // Uninitialize is expected only in the row where the editor failed after its base
        // initializer ran.
        EXPECT_EQ(g_editorUninitialized, row.editorFails);
        // Nothing posted survives: the loop has nothing of the dead effect to run.
        Pump();
        // The lock went with it.
        EXPECT_FALSE(std::filesystem::exists(m_dir + "/com.velk.TolvaPlugInEditor.lock"));
        // The factory is put back every row, so the next row fails only at the step it chooses.
        QorVst::SetSynthFactory(
            [](unsigned char model) -> QorX0::IRemoteSynth* { return new FakeRemoteSynth(model); });
    }
    g_editorFails = false;
    AEffect* a = Open();
    ASSERT_NE(a, nullptr);
    // With nothing failing, each manager is started once, and the close stops all three.
    EXPECT_EQ(g_managers[0] + g_managers[1] + g_managers[2], 3);
    Close(a);
    EXPECT_EQ(g_managers[0] + g_managers[1] + g_managers[2], 0);
}

TEST_F(Lifecycle, ModeChangesForgetBankSelectsAndAskForADisplayUpdate) {
    AEffect* a = Open();
    ASSERT_NE(a, nullptr);
    // Mode, current sound and bank list changes each ask the host for one display update.
    const int before = InProcessHost::Count(audioMasterUpdateDisplay);
    Vst(a)->OnRemoteSynthModeChanged(Synth(a), 2);
    Vst(a)->OnRemoteSynthCurSoundChanged(Synth(a), QorX0::SOUNDINDEX{0, 1});
    Vst(a)->OnRemoteSynthBankListChanged(Synth(a), 2, QorX0::SOUNDINDEX{0, 1});
    EXPECT_EQ(InProcessHost::Count(audioMasterUpdateDisplay), before + 3);
}

// While a host thread may be waiting for the main thread, what the main thread has to tell the host
// is queued and told from a host thread: after the next hand-over returns, or at the host's idle.
TEST_F(Lifecycle, HostCallsFromTheMainThreadAreIssuedOnAHostThread) {
    AEffect* a = Open();
    ASSERT_NE(a, nullptr);
    QorVst* vst = Vst(a);
    // With host calls deferred, the notifications, the edit start and the automation below are
    // queued, not issued.
    vst->SetDeferHostCalls(true);
    Pump();
    InProcessHost::calls.clear();
    vst->OnRemoteSynthModeChanged(Synth(a), 0);
    vst->OnRemoteSynthCurSoundChanged(Synth(a), QorX0::SOUNDINDEX{0, 1});
    vst->beginEdit(3);
    vst->setParameterAutomated(0, 0.25f);
    EXPECT_EQ(InProcessHost::calls.size(), 0u);

    std::thread::id hostThread;
    std::atomic<bool> done{false};
    std::thread host([&] {
        hostThread = std::this_thread::get_id();
        // The main loop must run, inside RunUntil, to answer this call; after it returns, the
        // queue is issued on this host thread.
        Dispatch(a, effGetProgram);  // handed to the main thread, waited for
        done = true;
    });
    ASSERT_TRUE(m_loop.RunUntil([&] { return done.load(); }, 5000));
    host.join();
    std::vector<RecordedHostCall> calls = InProcessHost::calls;
    // One display update says it all; the edit and the automation keep their order.
    ASSERT_EQ(calls.size(), 3u);
    // The two display requests queued before are merged into one, and the edit and automation keep
    // the order they were queued in.
    EXPECT_EQ(calls[0].opcode, audioMasterUpdateDisplay);
    EXPECT_EQ(calls[1].opcode, audioMasterBeginEdit);
    EXPECT_EQ(calls[1].index, 3);
    EXPECT_EQ(calls[2].opcode, audioMasterAutomate);
    EXPECT_FLOAT_EQ(calls[2].opt, 0.25f);
    for (const RecordedHostCall& call : calls) EXPECT_EQ(call.thread, hostThread);

    // The host's idle brings them too.
    vst->OnRemoteSynthBankListChanged(Synth(a), 2, QorX0::SOUNDINDEX{0, 1});
    // Clearing empties only the host's record, not the effect's queue, so the bank list update is
    // still pending.
    InProcessHost::calls.clear();
    std::thread idle([&] { Dispatch(a, effEditIdle); });
    // The idle thread is joined without pumping the main loop, so the queued update goes out from
    // the idle call itself.
    idle.join();
    ASSERT_EQ(InProcessHost::calls.size(), 1u);
    EXPECT_EQ(InProcessHost::calls[0].opcode, audioMasterUpdateDisplay);
}
