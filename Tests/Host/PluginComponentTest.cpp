// The program's component layer over an effect of our own making (every call recorded) and over the
// built plug-in itself.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "HostFakes.h"
#include "Host/Component/PluginComponent.h"
#include "Host/HostMIDIManager.h"
#include "Linux/MidiIO/Loopback/LoopbackBackend.h"

namespace {

// An effect that records what the host asks of it.
struct FakeEffect {
    // One dispatcher call as the fake received it; only these four values are kept, because the
    // tests check nothing else from a call.
    struct Call {
        VstInt32 opcode;
        VstInt32 index;
        VstIntPtr value;
        float opt;
    };
    // The AEffect that FakeEntry hands back. Its object field points back at this FakeEffect, so
    // that FakeDispatcher and FakeProcess can find their state from the AEffect alone.
    AEffect effect{};
    // The host callback saved at entry. FakeProcess asks it for the time, and the tests ask it
    // directly for the sample rate and the block size.
    audioMasterCallback host = nullptr;
    // Guards calls: the dispatcher appends under it, and Opcodes copies under it.
    std::mutex lock;
    std::vector<Call> calls;
    std::vector<std::vector<VstMidiEvent>> blocks;  // events handed over before each render
    // Events from effProcessEvents that wait for the next render. FakeProcess moves them into
    // blocks, so blocks[n] holds what arrived just before render n.
    std::vector<VstMidiEvent> pending;
    int renders = 0;
    // The host's answers to the product and version requests, made inside FakeEntry before the
    // component has an effect to pass.
    std::string productSeenAtEntry;
    VstIntPtr versionSeenAtEntry = 0;
    // The chunks that effGetChunk hands out and effSetChunk replaces, chosen by the call's index.
    // The file-menu test shows bank commands using index 0 and preset commands using index 1.
    std::vector<uint8_t> chunk[2] = {{1, 2, 3}, {9}};
    // When set, effSetChunk returns 0, which the component reports as a load error.
    bool refuseChunk = false;
    // When set, the vendor-specific hand-over call puts this object into the record; when null the
    // fake declines, so the component falls back to its own object.
    FakePluginObject* handOverObject = nullptr;
    VintorHandOver seenRecord{};
    // Editor size answered by effEditGetRect; a width of 0 makes that request fail.
    int editorWidth = 0, editorHeight = 0;
    // Kept as a member because effEditGetRect hands the caller this rect's address, which must
    // outlive the call.
    ERect rect{};
    std::vector<VstTimeInfo> times;  // what the host's time request answered, in each render

    // Returns the opcodes in the order they arrived, copied under the lock so that a whole trace
    // can be compared.
    std::vector<VstInt32> Opcodes() {
        std::lock_guard<std::mutex> g(lock);
        std::vector<VstInt32> out;
        for (const Call& c : calls) out.push_back(c.opcode);
        return out;
    }
};
// FakeEntry takes only the host callback, so the fixture publishes its fake here for the entry to
// pick up.
FakeEffect* g_fake = nullptr;

// Every call is recorded before it is handled, so even opcodes that fall to the default (answer 0)
// still show up in the trace in order.
VstIntPtr FakeDispatcher(AEffect* e, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt) {
    FakeEffect* f = static_cast<FakeEffect*>(e->object);
    {
        std::lock_guard<std::mutex> g(f->lock);
        f->calls.push_back({opcode, index, value, opt});
    }
    switch (opcode) {
        case effProcessEvents: {
            auto* events = static_cast<VstEvents*>(ptr);
            // Treats every event as a VstMidiEvent and copies it by value, since the caller's
            // buffer does not outlive the call; the render test checks type and byteSize.
            for (int i = 0; i < events->numEvents; ++i) {
                f->pending.push_back(*reinterpret_cast<VstMidiEvent*>(events->events[i]));
            }
            return 1;
        }
        // Hands out a pointer into chunk[index] along with its size; index must be 0 or 1.
        case effGetChunk:
            *static_cast<void**>(ptr) = f->chunk[index].data();
            return static_cast<VstIntPtr>(f->chunk[index].size());
        case effSetChunk:
            if (f->refuseChunk) return 0;
            // Replaces the chunk with the value bytes at ptr, so a 4-byte file read as "ABCD"
            // becomes {'A','B','C','D'}.
            f->chunk[index].assign(static_cast<uint8_t*>(ptr), static_cast<uint8_t*>(ptr) + value);
            return 1;
        case effVendorSpecific:
            // Declines unless an object is set and the index carries the hand-over tag. It then
            // keeps a copy of the record and writes the object into its plugin field, which is how
            // the component receives it.
            if (f->handOverObject == nullptr || static_cast<uint32_t>(index) != kVintorHandOverTag) return 0;
            f->seenRecord = *static_cast<VintorHandOver*>(ptr);
            static_cast<VintorHandOver*>(ptr)->plugin = f->handOverObject;
            return 1;
        case effGetEffectName:
            std::strcpy(static_cast<char*>(ptr), "Fake Effect");
            return 1;
        case effEditGetRect:
            // ERect is ordered top, left, bottom, right, so 816×600 gives {0, 0, 600, 816}.
            if (f->editorWidth == 0) return 0;
            f->rect = {0, 0, static_cast<VstInt16>(f->editorHeight), static_cast<VstInt16>(f->editorWidth)};
            *static_cast<ERect**>(ptr) = &f->rect;
            return 1;
        case effEditOpen:
            // Opening succeeds only with a non-null window, which is why OpenEditor(0) fails.
            return ptr != nullptr ? 1 : 0;
        default:
            return 0;
    }
}

// Closes the block: pending events become one entry of blocks, the host is asked for the time, and
// the output is the input ±0.25. Silent input therefore comes out as 0.25 left and -0.25 right.
void FakeProcess(AEffect* e, float** inputs, float** outputs, VstInt32 frames) {
    FakeEffect* f = static_cast<FakeEffect*>(e->object);
    f->blocks.push_back(f->pending);
    f->pending.clear();
    // As an instrument that follows the host's tempo asks, while it renders.
    if (auto* time =
            reinterpret_cast<VstTimeInfo*>(f->host(e, audioMasterGetTime, 0, kVstTempoValid, nullptr, 0)))
        f->times.push_back(*time);
    ++f->renders;
    for (int i = 0; i < frames; ++i) {
        outputs[0][i] = inputs[0][i] + 0.25f;
        outputs[1][i] = inputs[1][i] - 0.25f;
    }
}

// Asks for the product string and the version with a null effect, before the effect is filled in.
// It then presents itself as a two-output synth with an editor.
AEffect* FakeEntry(audioMasterCallback host) {
    FakeEffect* f = g_fake;
    f->host = host;
    char product[64] = {};
    host(nullptr, audioMasterGetProductString, 0, 0, product, 0);  // before the host has the record
    f->productSeenAtEntry = product;
    f->versionSeenAtEntry = host(nullptr, audioMasterVersion, 0, 0, nullptr, 0);
    f->effect.magic = kEffectMagic;
    f->effect.dispatcher = FakeDispatcher;
    f->effect.processReplacing = FakeProcess;
    f->effect.numOutputs = 2;
    f->effect.flags = effFlagsHasEditor | effFlagsIsSynth;
    f->effect.object = f;
    return &f->effect;
}

// SetUp points g_fake at this test's fake so that FakeEntry builds over it, and TearDown clears
// the pointer again.
class PluginComponentTest : public ::testing::Test {
protected:
    void SetUp() override { g_fake = &fake; }
    void TearDown() override { g_fake = nullptr; }
    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros need a void function; callers
    // ASSERT on the returned pointer.
    std::unique_ptr<CPluginComponent> Open() {
        std::string error;
        auto component = CPluginComponent::OpenEntry(FakeEntry, &error);
        EXPECT_TRUE(component) << error;
        return component;
    }
    FakeEffect fake;
};

// mkdtemp replaces the XXXXXX with a unique folder name; an empty string means it failed.
std::string TempFolder() {
    char pattern[] = "/tmp/tolva-component-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    return made ? made : "";
}

// Writes one byte so the path exists as a readable file.
void Touch(const std::string& path) {
    std::ofstream(path) << "x";
}

}  // namespace

// The order is: the explicit file, then the program folder and its ../lib/vst, then each VST path
// entry, then ~/.vst, then the two system folders.
TEST(PluginSearchTest, CandidatesInTheirOrder) {
    PluginSearch s;
    s.explicitFile = "/opt/x/My.so";
    s.programDir = "/opt/tolva/bin";
    // Empty entries between "::" are skipped and trailing slashes are dropped, so this yields
    // exactly /a, /b and /c.
    s.vstPath = "/a:/b/::/c/";
    s.home = "/home/m";
    const std::vector<std::string> expected = {
        "/opt/x/My.so",
        "/opt/tolva/bin/TolvaPlugInEditor.so",
        "/opt/tolva/bin/../lib/vst/TolvaPlugInEditor.so",
        "/a/TolvaPlugInEditor.so",
        "/b/TolvaPlugInEditor.so",
        "/c/TolvaPlugInEditor.so",
        "/home/m/.vst/TolvaPlugInEditor.so",
        "/usr/local/lib/vst/TolvaPlugInEditor.so",
        "/usr/lib/vst/TolvaPlugInEditor.so",
    };
    EXPECT_EQ(s.Candidates(), expected);
    // Nothing set: only the system folders.
    EXPECT_EQ(PluginSearch{}.Candidates(),
              (std::vector<std::string>{"/usr/local/lib/vst/TolvaPlugInEditor.so",
                                        "/usr/lib/vst/TolvaPlugInEditor.so"}));
    // The Nerimo's program looks for the Nerimo's module in the same places.
    unsetenv("TOLVA_PLUGIN");
    // TOLVA_PLUGIN is unset so the environment gives no explicit file; the VST path and home are
    // then cleared so the result does not depend on the machine.
    PluginSearch nerimo = PluginSearch::FromEnvironment(NerimoEditorModel());
    nerimo.programDir = "/opt/tolva/bin";
    nerimo.vstPath.clear();
    nerimo.home.clear();
    EXPECT_EQ(nerimo.Candidates(),
              (std::vector<std::string>{
                  "/opt/tolva/bin/NerimoPlugInEditor.so", "/opt/tolva/bin/../lib/vst/NerimoPlugInEditor.so",
                  "/usr/local/lib/vst/NerimoPlugInEditor.so", "/usr/lib/vst/NerimoPlugInEditor.so"}));
}

// What tells each model's program and plug-in apart: names, the product string the plug-in takes as
// its standalone program, its lock and the program's preferences.
TEST(EditorModelsTest, EachModelHasItsOwnNames) {
    // The pmid, program name, command, host product, lock and preferences name expected of each
    // model.
    const struct {
        unsigned pmid;
        const char* program;
        const char* command;
        const char* product;
        const char* lock;
        const char* preferences;
    } cases[] = {
        {1, "Tolva Editor", "tolva-editor", "Tolva Plug-In EditorHost", "com.velk.TolvaPlugInEditor.lock",
         "Velk Tolva Editor Preferences"},
        {9, "Nerimo Editor", "nerimo-editor", "Nerimo Plug-In EditorHost", "com.velk.NerimoPlugInEditor.lock",
         "Velk Nerimo Editor Preferences"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const EditorModel* model = FindEditorModel(c.pmid);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->pmid, c.pmid);
        EXPECT_STREQ(model->programName, c.program);
        EXPECT_STREQ(model->command, c.command);
        EXPECT_EQ(PluginHostProduct(*model), c.product);
        EXPECT_EQ(PluginLockName(*model), c.lock);
        EXPECT_EQ(PreferencesFileName(*model), c.preferences);
    }
    // pmid 2 has no model.
    EXPECT_EQ(FindEditorModel(2), nullptr);
}

TEST(PluginSearchTest, FirstReadableFileWinsAndFoldersAreSkipped) {
    const std::string root = TempFolder();
    ASSERT_FALSE(root.empty());
    ::mkdir((root + "/bin").c_str(), 0700);
    ::mkdir((root + "/bin/TolvaPlugInEditor.so").c_str(), 0700);  // a folder of that name
    ::mkdir((root + "/vst1").c_str(), 0700);
    ::mkdir((root + "/vst2").c_str(), 0700);
    // Only vst2 holds a real file: vst1 is empty, and bin holds a folder with the plug-in's name,
    // which must be passed over.
    Touch(root + "/vst2/TolvaPlugInEditor.so");
    PluginSearch s;
    s.programDir = root + "/bin";
    s.vstPath = root + "/vst1:" + root + "/vst2";
    EXPECT_EQ(FindPluginComponent(s), root + "/vst2/TolvaPlugInEditor.so");
    // A missing explicit file falls through to the next candidate that exists.
    s.explicitFile = root + "/missing.so";
    EXPECT_EQ(FindPluginComponent(s), root + "/vst2/TolvaPlugInEditor.so");
    s.vstPath.clear();
    s.home = root + "/nohome";
    // Only the system folders remain; whatever they hold, never the folder named like the file.
    EXPECT_NE(FindPluginComponent(s), root + "/bin/TolvaPlugInEditor.so");
    // Removes the whole temporary tree.
    std::string command = "rm -rf " + root;
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST_F(PluginComponentTest, OpensAsTheStandaloneHostAndRunsTheLifecycleInOrder) {
    {
        auto component = Open();
        ASSERT_TRUE(component);
        EXPECT_EQ(fake.productSeenAtEntry, "Tolva Plug-In EditorHost");
        EXPECT_EQ(fake.versionSeenAtEntry, 2400);
        // When OpenEntry returns, only effOpen has reached the effect.
        EXPECT_EQ(fake.Opcodes(), (std::vector<VstInt32>{effOpen}));
        EXPECT_EQ(component->EffectName(), "Fake Effect");

        EXPECT_TRUE(component->Initialize(48000.0, 256));
        // After Initialize, the host callback answers with the rate and block size it was given.
        EXPECT_EQ(fake.host(&fake.effect, audioMasterGetSampleRate, 0, 0, nullptr, 0), 48000);
        EXPECT_EQ(fake.host(&fake.effect, audioMasterGetBlockSize, 0, 0, nullptr, 0), 256);
        component->Uninitialize();
        component->Uninitialize();  // once only
        // A zero rate or a zero block size is refused, and the expected trace shows that neither
        // reaches the effect.
        EXPECT_FALSE(component->Initialize(0.0, 256));
        EXPECT_FALSE(component->Initialize(44100.0, 0));
        EXPECT_TRUE(component->Initialize(44100.0, 64));
        // Destroyed while initialised: stopped, then closed.
    }
    // Each Initialize sends the rate, the block size, mains on and start. Each stop (Uninitialize,
    // or destruction while running) sends stop and mains off, and close comes last.
    const std::vector<VstInt32> expected = {
        effOpen,         effGetEffectName, effSetSampleRate, effSetBlockSize,  effMainsChanged,
        effStartProcess, effStopProcess,   effMainsChanged,  effSetSampleRate, effSetBlockSize,
        effMainsChanged, effStartProcess,  effStopProcess,   effMainsChanged,  effClose};
    EXPECT_EQ(fake.Opcodes(), expected);
    // Call 2 is the first effSetSampleRate, carrying its rate in opt. Call 3 carries the block
    // size, call 4 is mains on (1) and call 7 is mains off (0).
    EXPECT_EQ(fake.calls[2].opt, 48000.0f);
    EXPECT_EQ(fake.calls[3].value, 256);
    EXPECT_EQ(fake.calls[4].value, 1);
    EXPECT_EQ(fake.calls[7].value, 0);
}

TEST_F(PluginComponentTest, RenderHandsTheBlocksMidiOverFirstAndReadsSilenceIn) {
    auto component = Open();
    ASSERT_TRUE(component);
    float left[128], right[128];
    EXPECT_EQ(component->Render(left, right, 128), -1);  // not initialised
    component->MIDIEvent(0x90, 60, 100, 0);              // before the start: belongs to no block
    ASSERT_TRUE(component->Initialize(44100.0, 128));
    EXPECT_EQ(component->Render(left, right, 129), -1);  // more than the maximum
    component->MIDIEvent(0x90, 64, 90, 10);
    component->MIDIEvent(0x80, 64, 0, 5000);  // past the block: its last frame
    component->MIDIEvent(0xB0, 7, 127, 0);
    ASSERT_EQ(component->Render(left, right, 128), 0);
    ASSERT_EQ(fake.blocks.size(), 1u);
    const auto& block = fake.blocks[0];
    ASSERT_EQ(block.size(), 3u);
    // The delta of 10 is kept, 5000 is clamped to 127, the last frame of a 128-frame block, and 0
    // is kept. The note sent before Initialize is absent, so the block holds three events.
    const int deltas[] = {10, 127, 0};
    const unsigned char statuses[] = {0x90, 0x80, 0xB0};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(block[i].type, kVstMidiType);
        EXPECT_EQ(block[i].byteSize, static_cast<VstInt32>(sizeof(VstMidiEvent)));
        EXPECT_EQ(block[i].deltaFrames, deltas[i]);
        EXPECT_EQ(static_cast<unsigned char>(block[i].midiData[0]), statuses[i]);
    }
    // The component feeds zeroed inputs: 0 + 0.25 and 0 - 0.25.
    EXPECT_EQ(left[0], 0.25f);
    EXPECT_EQ(right[127], -0.25f);
    ASSERT_EQ(component->Render(left, right, 64), 0);
    // Events already handed over do not repeat, so the next block is empty.
    EXPECT_TRUE(fake.blocks[1].empty());
}

TEST_F(PluginComponentTest, AFullQueueDropsAndCountsAndABlockCarriesTheRestForward) {
    auto component = Open();
    ASSERT_TRUE(component);
    ASSERT_TRUE(component->Initialize(44100.0, 64));
    // Nothing renders while kRingSize + 76 events are queued, so the ring fills and the last 76
    // are dropped and counted.
    const uint32_t sent = CPluginComponent::kRingSize + 76;
    for (uint32_t i = 0; i < sent; ++i) component->MIDIEvent(0x90, static_cast<uint8_t>(i & 0x7F), 1, 0);
    EXPECT_EQ(component->DroppedEvents(), 76u);
    float left[64], right[64];
    size_t received = 0;
    // Three renders drain everything. No block exceeds kMaxEventsPerBlock, and the total equals
    // kRingSize, so a full ring fits within three blocks.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(component->Render(left, right, 64), 0);
        EXPECT_LE(fake.blocks.back().size(), CPluginComponent::kMaxEventsPerBlock);
        received += fake.blocks.back().size();
    }
    // The second block begins with note kMaxEventsPerBlock & 0x7F, so the first block took exactly
    // the first kMaxEventsPerBlock events, in order.
    EXPECT_EQ(received, CPluginComponent::kRingSize);
    // In order: the note numbers count up.
    EXPECT_EQ(fake.blocks[1].front().midiData[1],
              static_cast<char>(CPluginComponent::kMaxEventsPerBlock & 0x7F));
    // The queue takes events again.
    component->MIDIEvent(0x80, 1, 0, 0);
    // Once drained, the queue accepts a new event, and it arrives alone.
    ASSERT_EQ(component->Render(left, right, 64), 0);
    EXPECT_EQ(fake.blocks.back().size(), 1u);
}

TEST_F(PluginComponentTest, PluginComponentThreadedMidiFromManyThreadsArrivesInEachThreadsOrder) {
    auto component = Open();
    ASSERT_TRUE(component);
    ASSERT_TRUE(component->Initialize(44100.0, 64));
    constexpr int kThreads = 4, kEach = 5000;
    std::atomic<int> done{0};
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t) {
        senders.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                // The thread number goes into the status's channel nibble, and the counter goes
                // into data bytes 1 (low 7 bits) and 2 (next 7 bits). For example, 300 becomes 44
                // and 2; 5000 is below 16384, so every counter fits.
                component->MIDIEvent(static_cast<uint8_t>(0x90 | t), static_cast<uint8_t>(i & 0x7F),
                                     static_cast<uint8_t>((i >> 7) & 0x7F), 0);
            }
            done.fetch_add(1);
        });
    }
    float left[64], right[64];
    while (done.load() < kThreads) ASSERT_EQ(component->Render(left, right, 64), 0);
    // After the senders finish, two more renders empty what the ring still holds.
    for (std::thread& s : senders) s.join();
    ASSERT_EQ(component->Render(left, right, 64), 0);
    ASSERT_EQ(component->Render(left, right, 64), 0);
    // Starting at -1 lets each thread's counter 0 pass the strict check.
    int last[kThreads] = {-1, -1, -1, -1};
    size_t received = 0;
    for (const auto& block : fake.blocks) {
        for (const VstMidiEvent& e : block) {
            const int t = static_cast<unsigned char>(e.midiData[0]) & 0x0F;
            const int i = (e.midiData[2] << 7) | e.midiData[1];
            // Drops may leave gaps in a thread's counters, but within one thread they must only
            // rise across all blocks.
            EXPECT_GT(i, last[t]);
            last[t] = i;
            ++received;
        }
    }
    // Every event sent is either delivered or counted as dropped.
    EXPECT_EQ(received + component->DroppedEvents(), static_cast<size_t>(kThreads * kEach));
}

TEST_F(PluginComponentTest, HandOverPrefersThePluginsObjectElseTheProgramsOwn) {
    FakePluginObject object;
    fake.handOverObject = &object;
    auto component = Open();
    ASSERT_TRUE(component);
    // The effect accepted the hand-over, so HandOver returns the effect's own object.
    EXPECT_EQ(component->HandOver(nullptr), &object);
    EXPECT_EQ(fake.seenRecord.version, kVintorInterfaceVersion);
    // The call that carried the tag is the last one the effect received.
    EXPECT_EQ(fake.calls.back().index, static_cast<VstInt32>(kVintorHandOverTag));

    fake.handOverObject = nullptr;
    // FakeEntry reads g_fake on every call, so the second component is built over the same fake
    // and shares its call record.
    g_fake = &fake;
    auto second = Open();
    // The fake now declines, so HandOver returns the program's own object.
    IVINTORPLUGIN_vintorvstinterface1* own = second->HandOver(nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(second->HandOver(nullptr), own);  // the same object each time
    own->SetKnobMode(1);
    // SetKnobMode reaches the effect as effSetEditKnobMode with the mode in value.
    EXPECT_EQ(fake.calls.back().opcode, effSetEditKnobMode);
    EXPECT_EQ(fake.calls.back().value, 1);
    unsigned char channel = 9;
    own->AskChannel(&channel);
    // AskChannel writes 0 over the 9.
    EXPECT_EQ(channel, 0);
}

TEST_F(PluginComponentTest, TheProgramsFileMenuSavesAndLoadsChunksAndReportsFailures) {
    auto component = Open();
    ASSERT_TRUE(component);
    const std::string root = TempFolder();
    std::string answer;
    std::vector<std::pair<bool, bool>> asked;
    std::vector<std::string> errors;
    // The chooser answers with the current value of answer, where empty means cancelled, and
    // records which command asked (save, preset).
    component->SetFileChooser([&](bool save, bool preset) {
        asked.emplace_back(save, preset);
        return answer;
    });
    // Failures arrive as a key plus a detail and are kept as "key: detail".
    component->SetErrorReporter([&](const char* key, const std::string& detail) {
        errors.push_back(std::string(key) + ": " + detail);
    });
    IVINTORPLUGIN_vintorvstinterface1* own = component->HandOver(nullptr);

    answer = root + "/bank.tlv";
    // Bank Save As writes chunk 0, which is {1, 2, 3}, to the chosen file.
    own->BankSaveAs();
    std::ifstream saved(answer, std::ios::binary);
    EXPECT_EQ(std::vector<char>(std::istreambuf_iterator<char>(saved), {}), (std::vector<char>{1, 2, 3}));
    answer = root + "/preset.tlv";
    // Preset Export writes chunk 1 the same way.
    own->PresetExport();
    std::ofstream(root + "/other.tlv", std::ios::binary) << "ABCD";
    answer = root + "/other.tlv";
    // Preset Import reads the file and hands it to the effect as chunk 1.
    own->PresetImport();
    EXPECT_EQ(fake.chunk[1], (std::vector<uint8_t>{'A', 'B', 'C', 'D'}));
    EXPECT_EQ(fake.calls.back().opcode, effSetChunk);
    EXPECT_EQ(fake.calls.back().index, 1);
    // With the same answer, Bank Open loads the same bytes into chunk 0.
    own->BankOpen();
    EXPECT_EQ(fake.calls.back().index, 0);
    EXPECT_EQ(fake.chunk[0], (std::vector<uint8_t>{'A', 'B', 'C', 'D'}));
    // One chooser request per command, in order: (save, bank), (save, preset), (open, preset),
    // (open, bank).
    EXPECT_EQ(asked, (std::vector<std::pair<bool, bool>>{
                         {true, false}, {true, true}, {false, true}, {false, false}}));
    EXPECT_TRUE(errors.empty());

    // Cancelled: nothing happens. Refused, unreadable and unwritable: each says so, the old file stays.
    const size_t callsBefore = fake.calls.size();
    // With an empty answer, the chooser is still asked, but no call reaches the effect.
    answer.clear();
    own->BankOpen();
    own->BankSaveAs();
    EXPECT_EQ(fake.calls.size(), callsBefore);
    fake.refuseChunk = true;
    answer = root + "/other.tlv";
    own->BankOpen();
    answer = root + "/missing.tlv";
    own->BankOpen();
    answer = root + "/nofolder/x.tlv";
    own->BankSaveAs();
    // A refused chunk gets a fixed message, while an unreadable or unwritable path gets the
    // system's error text after the path.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "Load Error: " + root + "/other.tlv: the editor cannot load what it holds",
                          "Load Error: " + root + "/missing.tlv: No such file or directory",
                          "Save Error: " + root + "/nofolder/x.tlv: No such file or directory"}));
    // The failed save went to another path, so bank.tlv still holds {1, 2, 3}.
    std::ifstream still(root + "/bank.tlv", std::ios::binary);
    EXPECT_EQ(std::vector<char>(std::istreambuf_iterator<char>(still), {}), (std::vector<char>{1, 2, 3}));
    std::string command = "rm -rf " + root;
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST_F(PluginComponentTest, TheTimeRequestAnswersThePositionTheRateAndTheClocksTempo) {
    auto component = Open();
    ASSERT_TRUE(component);
    ASSERT_TRUE(component->Initialize(48000.0, 256));
    std::vector<float> left(256), right(256);
    // Before the MIDI manager exists: position and rate, no tempo.
    ASSERT_EQ(component->Render(left.data(), right.data(), 256), 0);
    {
        // A loopback MIDI source serves as the clock, behind a MIDI manager that knows the
        // component.
        CMidiLoopback loop;
        FakeShell shell;
        const uint32_t clock = loop.AddSource("Drum Machine", "Clock");
        VintorHostMIDIManager manager(&loop, component.get(), &shell);
        manager.RebuildDataList(MIDIEndpointList(&loop));
        // With the manager present but no clock chosen, the tempo is offered as 120 (see
        // expected).
        ASSERT_EQ(component->Render(left.data(), right.data(), 128), 0);
        // A clock at 140 BPM (24 ticks a beat).
        manager.SetClockSyncSource(clock);
        const uint8_t tick = 0xF8;
        // Ticks are spaced by 17,857 (times 1000), which matches 140 BPM if the stamps are in
        // nanoseconds: 24 ticks × 17.857 ms ≈ 0.4286 s a beat.
        for (int i = 0; i < 100; ++i)
            loop.InjectStamped(clock, &tick, 1, (20000000ull + i * 17857ull) * 1000);
        // Waits up to 2000 for the loopback to deliver every tick before rendering.
        ASSERT_TRUE(loop.WaitIdle(2000));
        ASSERT_EQ(component->Render(left.data(), right.data(), 256), 0);
    }
    // The manager is gone: the tempo is no longer offered.
    ASSERT_EQ(component->Render(left.data(), right.data(), 64), 0);
    // The four renders were 256, 128, 256 and 64 frames, so the positions at their starts are 0,
    // 256, 384 and 640.
    ASSERT_EQ(fake.times.size(), 4u);
    struct Expect {
        double position, tempo;
        bool tempoValid;
    };
    const Expect expected[] = {{0, 0, false}, {256, 120, true}, {384, 140, true}, {640, 0, false}};
    for (size_t i = 0; i < 4; ++i) {
        const VstTimeInfo& t = fake.times[i];
        EXPECT_EQ(t.samplePos, expected[i].position) << "render " << i;
        EXPECT_EQ(t.sampleRate, 48000.0) << "render " << i;
        EXPECT_NEAR(t.tempo, expected[i].tempo, 0.1) << "render " << i;
        EXPECT_EQ((t.flags & kVstTempoValid) != 0, expected[i].tempoValid) << "render " << i;
        // The beat position is not advanced, so it stays 0 in every render.
        EXPECT_EQ(t.ppqPos, 0.0) << "beat 0, render " << i;
    }
    // A new start counts from 0 again.
    component->Uninitialize();
    // Initialize after Uninitialize resets the position to 0 and adopts the new rate.
    ASSERT_TRUE(component->Initialize(44100.0, 256));
    ASSERT_EQ(component->Render(left.data(), right.data(), 32), 0);
    EXPECT_EQ(fake.times.back().samplePos, 0.0);
    EXPECT_EQ(fake.times.back().sampleRate, 44100.0);
}

TEST_F(PluginComponentTest, EditorViewOpensOnceAndClosesBeforeTheEffect) {
    fake.editorWidth = 816;
    fake.editorHeight = 600;
    {
        auto component = Open();
        ASSERT_TRUE(component);
        int w = 0, h = 0;
        // The size comes from the effect's rect: width = right - left, height = bottom - top.
        ASSERT_TRUE(component->EditorSize(&w, &h));
        EXPECT_EQ(w, 816);
        EXPECT_EQ(h, 600);
        EXPECT_FALSE(component->OpenEditor(0));  // no window
        EXPECT_TRUE(component->OpenEditor(0x1234));
        EXPECT_TRUE(component->OpenEditor(0x1234));  // already open: not asked again
        component->IdleEditor();
    }
    // Destruction closes the editor after a last idle call, and only then closes the effect.
    const std::vector<VstInt32> opcodes = fake.Opcodes();
    const std::vector<VstInt32> tail(opcodes.end() - 3, opcodes.end());
    EXPECT_EQ(tail, (std::vector<VstInt32>{effEditIdle, effEditClose, effClose}));
    // effEditOpen is sent twice: once for the null window, which fails, and once for the first
    // real window; the repeat is not sent.
    EXPECT_EQ(std::count(opcodes.begin(), opcodes.end(), effEditOpen), 2);
}

// A missing file fails with a reason that names the path, and a null entry point is refused as
// well.
TEST(PluginComponentLoad, AFileThatIsNoPluginIsRefusedWithItsReason) {
    std::string error;
    EXPECT_FALSE(CPluginComponent::Open("/nonexistent/TolvaPlugInEditor.so", &error));
    EXPECT_NE(error.find("cannot load /nonexistent/TolvaPlugInEditor.so"), std::string::npos) << error;
    EXPECT_FALSE(CPluginComponent::OpenEntry(nullptr, &error));
}

#ifdef TOLVA_PLUGIN_SO
// Runs only when the build provides the plug-in path: a real open, render, hand-over and close.
TEST(PluginComponentLoad, TheBuiltPluginOpensRendersSilenceAndCloses) {
    std::string error;
    auto component = CPluginComponent::Open(TOLVA_PLUGIN_SO, &error);
    ASSERT_TRUE(component) << error;
    EXPECT_EQ(component->EffectName(), "Tolva Plug-In Editor");
    EXPECT_TRUE(component->HasEditor());
    ASSERT_TRUE(component->Initialize(44100.0, 256));
    std::vector<float> left(256, 1.0f), right(256, 1.0f);
    component->MIDIEvent(0x90, 60, 100, 3);
    EXPECT_EQ(component->Render(left.data(), right.data(), 256), 0);
    // The built plug-in writes silence even over inputs of 1.0.
    EXPECT_EQ(left[0], 0.0f);
    EXPECT_EQ(right[255], 0.0f);
    EXPECT_NE(component->HandOver(nullptr), nullptr);
    // An explicit reset keeps the close inside the test, so a crash on close fails this test.
    component.reset();
}
#endif
