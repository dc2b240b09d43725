#include "Support/SoakRig.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>
#include <typeinfo>

#include "Common/Controls/ArtGeometry.h"
#include "Common/Editor/BackgroundLayer.h"
#include "Common/Editor/QorVstEditor.h"
#include "Common/Files/Persist.h"
#include "Common/Layers/TabControl.h"
#include "Common/Link/RemoteSynthImpl.h"
#include "Common/Plugin/AtomicInstance.h"
#include "Common/Plugin/PluginEditor.h"
#include "Common/Plugin/QorVst.h"
#include "Hfc/Base/HfcMessageBox.h"
#include "Hfc/Core/HfcControl.h"
#include "Hfc/Core/HfcDialogs.h"
#include "Hfc/Core/HfcFileDialog.h"
#include "Hfc/Core/HfcModal.h"
#include "Hfc/Core/HfcPopupMenu.h"
#include "Hfc/Headless/HfcHeadless.h"
#include "Linux/AsyncProgress.h"
#include "Linux/MidiIO/Loopback/LoopbackBackend.h"
#include "Linux/MidiIO/MidiIO.h"
#include "Linux/RunLoop.h"
#include "Linux/Sync.h"
#include "Linux/Trace.h"
#include "Support/SimImage.h"
#include "Support/SimInstrument.h"
#include "Support/SimLoopback.h"
#include "Support/SimTableLocator.h"
#include "Support/SynthHarness.h"
#include "Support/TempConfigHome.h"
#include "Support/TestHost.h"

// The link whose transfers run as jobs of their own thread; the rig also builds on the link before
// it (to run the soak on older code), where transfers ran inside the host's and the window's calls.
#if __has_include("Common/Link/LinkJobs.h")
#define SOAK_LINK_JOBS 1
#else
#define SOAK_LINK_JOBS 0
#endif

namespace Soak {

namespace {

struct ActInfo {
    const char* name;
    int weight;
};
// The steps that each run a whole connection (a synchronisation, a reopened project) are rarer:
// they cost seconds.
constexpr ActInfo kActs[] = {
    {"HostSaveBank", 6},
    {"HostSavePreset", 3},
    {"HostRestore", 3},
    {"HostRestoreDamaged", 2},
    {"HostEditor", 3},
    {"HostMidi", 3},
    {"HostParameter", 3},
    {"HostProgram", 2},
    {"HostSuspend", 1},
    {"HostReopen", 3},
    {"HostSaveWhileReading", 1},
    {"HostCloseInTransfer", 1},
    {"UserMode", 3},
    {"UserSound", 4},
    {"UserDrag", 4},
    {"UserArrows", 3},
    {"UserType", 3},
    {"UserKeyPress", 4},
    {"UserKeyRelease", 3},
    {"UserWheelPress", 2},
    {"UserWheelRelease", 2},
    {"UserOpenFile", 5},
    {"UserSaveFile", 3},
    {"UserImport", 1},
    {"UserExport", 1},
    {"UserBrowser", 2},
    {"UserAnswer", 2},
    {"UserOpenTwoSlots", 1},
    {"InstPanel", 3},
    {"InstSilent", 1},
    {"InstOff", 2},
    {"InstFault", 2},
    {"InstSyncFails", 1},
    {"InstSendFails", 1},
    {"InstCycleListed", 1},
    {"InstProtect", 2},
    {"InstLoseSend", 1},
    {"InstOffChanged", 1},
    {"UserReceiveItem", 2},
    {"UserReceiveAll", 1},
    {"UserCommandBeside", 2},
    {"HostRestoreTiny", 2},
    {"HostPostThenChunk", 2},
    {"HostRestoreParams", 2},
    {"HostTwoThreads", 1},
    {"HostSuspendInRead", 1},
    {"InstLoseAck", 1},
    {"UserCancelSend", 1},
    {"InstPanelDump", 2},
    {"InstPanelChoose", 2},
    {"InstOffInRead", 1},
    {"UserOpenSetFile", 0},
    {"InstPanelDumpCurrent", 0},
    {"InstSyncLate", 0},
};
static_assert(sizeof kActs / sizeof kActs[0] == static_cast<size_t>(Act::kCount));

// Waits of the drawing thread (and of host calls) that a silent instrument can make long: the limit
// a link asks for its shortest reply.
constexpr unsigned kInstrumentWaitMs = 900;
// How long the instrument gets to come back online after a power cycle or a fault ends (a few of the
// link's polls); waiting is not asserted, only the state reached.
constexpr uint32_t kComeBackMs = 7000;
// How long an effect that never had it gets to find an instrument that answers again on ports listed
// all along: once its first tries have failed, it tries them only every so often.
constexpr uint32_t kFoundLaterMs = QorX0::CRemoteSynthImpl::kConnectRetryLateMs + kComeBackMs;
// "A while" of an instrument switched off or silent: longer than the link's poll period and the wait
// for its answer together, so that a poll has found it.
constexpr uint32_t kWhileMs = 3400;
// How long a send that must reach the instrument gets (retries wait pauses that grow up to about 30 s).
constexpr long kRetryPatienceMs = 45000;
// A message this long is a dump: an interface that loses the answers to long messages loses the
// acknowledgements of dumps and nothing else.
constexpr size_t kLongMessageBytes = 256;
// How often a dump the instrument never acknowledges may go: a few tries, then the user is told.
constexpr int kMostTries = 4;
// The user's and the host's changes over what gave up, once the user was told.
constexpr long kGiveUpEdits = 5;
// A read cut by the instrument switched off and on asks whether to try again: once, and the Retry
// finds it (again if it came while it was still off); more questions are answered Cancel.
constexpr int kMostSyncQuestions = 2;
// An answer later than the link's longest wait for it (10 s for a read of the whole memory).
constexpr uint32_t kLateAnswerMs = 13000;

// ---- blocking waits, counted by thread

// The host's thread is the drawing thread here, as it is the main thread of a host that runs its
// plug-ins' windows on its own.
std::atomic<std::thread::id> g_drawingThread{};
std::atomic<bool> g_inHostCall{false};
std::atomic<long> g_drawingWaits{0};       // every blocking wait of the drawing thread
std::atomic<long> g_drawingWaitedOut{0};   // of them, long ones that ended by time-out
std::atomic<long> g_hostCallWaitedOut{0};  // long ones that ended by time-out inside a host call
std::atomic<long> g_hostCallWaits{0};      // every blocking wait inside a host call
// A host that calls from a thread of its own (while the plug-in's main thread serves its loop): its
// blocking waits.
std::atomic<std::thread::id> g_hostThread{};
std::atomic<long> g_hostThreadWaits{0};

// Whether the instrument withholds its answers now (switched off, silent, or a fault armed that
// withholds or delays them). Defined with the rig.
bool InstrumentWithholds();
// Long waits that ended by time-out while the instrument answered all along: the machine's pace
// (the instrument's answer or the link's thread was late on a busy machine), for the record only.
std::atomic<long> g_waitedOutAnswered{0};

void ObserveWait(unsigned ms, bool signalled) {
    if (std::this_thread::get_id() == g_hostThread.load()) g_hostThreadWaits.fetch_add(1);
    if (std::this_thread::get_id() != g_drawingThread.load()) return;
    g_drawingWaits.fetch_add(1);
    if (g_inHostCall.load()) g_hostCallWaits.fetch_add(1);
    if (signalled || ms < kInstrumentWaitMs || ms == XEvent::INFINITE_WAIT) return;
    // The rig changes the instrument on this thread only, which this wait held: what it does now it
    // did all through the wait.
    if (!InstrumentWithholds()) {
        g_waitedOutAnswered.fetch_add(1);
        return;
    }
    g_drawingWaitedOut.fetch_add(1);
    if (g_inHostCall.load()) g_hostCallWaitedOut.fetch_add(1);
}

// How long the calling thread was blocked (asleep on a lock, an event, a poll) between two looks:
// the time that passed less the time it ran and the time it waited for a processor, so that a busy
// machine's pace does not count, only what the thread waited for. Without the kernel's scheduler
// figures, the time that passed.
class BlockedClock {
public:
    BlockedClock() : m_start(Now()) {}
    long Ms() const {
        const Look now = Now();
        const int64_t wall = now.wallNs - m_start.wallNs;
        if (!now.scheduled || !m_start.scheduled) return static_cast<long>(wall / 1000000);
        const int64_t blocked = wall - (now.runNs - m_start.runNs) - (now.queuedNs - m_start.queuedNs);
        return static_cast<long>(std::max<int64_t>(blocked, 0) / 1000000);
    }

private:
    struct Look {
        int64_t wallNs = 0;
        int64_t runNs = 0;
        int64_t queuedNs = 0;
        bool scheduled = false;
    };
    static Look Now() {
        Look l;
        l.wallNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                       .count();
        // Nanoseconds run on a processor, nanoseconds waited on a run queue, time slices.
        if (std::FILE* f = std::fopen("/proc/thread-self/schedstat", "r")) {
            long long run = 0, queued = 0;
            l.scheduled = std::fscanf(f, "%lld %lld", &run, &queued) == 2 && run > 0;
            l.runNs = run;
            l.queuedNs = queued;
            std::fclose(f);
        }
        return l;
    }
    Look m_start;
};

// The longest a host call may take while a transfer runs (the sanitizer builds run slower).
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr long kHostCallLimitMs = 4000;
#else
constexpr long kHostCallLimitMs = 1000;
#endif
// Waits of a host call for the instrument's answers that make it a transfer, not one value sent.
constexpr long kTransferWaits = 4;

// Why a host call held the host, or nothing: it was blocked long (ms: on a lock, an event, the
// instrument; not the machine's pace) while a transfer ran, or (unless it is the call that cancels
// the transfer) it waited for the instrument's answers the transfer needs.
std::string HeldWhy(long ms, long waits, bool transfer, bool cancels) {
    if (ms > kHostCallLimitMs && (transfer || waits >= kTransferWaits))
        return "was blocked " + std::to_string(ms) + " ms while a transfer ran";
    if (!cancels && waits >= kTransferWaits)
        return "waited " + std::to_string(waits) + " times for the instrument's answers (" +
               std::to_string(ms) + " ms)";
    return std::string();
}

// A preset is one sound: anything near a bank's size is the whole memory.
// A host chunk no bigger than this holds no sounds.
constexpr size_t kTinyChunkBytes = 16;
constexpr size_t kPresetMaxBytes = 64 * 1024;

const char* CallName(VstInt32 op, VstIntPtr value) {
    switch (op) {
        case effOpen:
            return "effOpen";
        case effClose:
            return "effClose";
        case effSetProgram:
            return "effSetProgram";
        case effGetChunk:
            return "effGetChunk";
        case effSetChunk:
            return "effSetChunk";
        case effMainsChanged:
            return value != 0 ? "effMainsChanged-resume" : "effMainsChanged-suspend";
        case effEditOpen:
            return "effEditOpen";
        case effEditClose:
            return "effEditClose";
        case effSetSampleRate:
            return "effSetSampleRate";
        case effSetBlockSize:
            return "effSetBlockSize";
        default:
            return "dispatcher";
    }
}

VstIntPtr HostCallback(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void* ptr, float) {
    if (opcode == audioMasterVersion) return 2400;
    if (opcode == audioMasterGetProductString && ptr != nullptr) {
        std::strcpy(static_cast<char*>(ptr), "Soak Host");
        return 1;
    }
    return 0;
}

std::string g_portName;

using Image = QorX0::CHUNK_REMOTESYNTH;

std::vector<Sim::ImageDiff> Diff(Sim::Model model, const Image& a, const Image& b, bool all = true) {
    Sim::SimImage left(model);
    left.CopyFrom(a.Bytes(), sizeof a);
    std::vector<Sim::ImageDiff> out;
    for (const Sim::ImageDiff& d : left.Compare(b.Bytes(), sizeof b))
        if (all || (d.area != Sim::Area::ExtControl && d.area != Sim::Area::CurMulti)) out.push_back(d);
    return out;
}

// The first few records of a difference, and how many there are.
// Sounds are counted by bank ("programs of bank C (128)"), other records named one by one.
std::string Short(const std::vector<Sim::ImageDiff>& diffs) {
    std::vector<std::pair<std::string, int>> groups;
    for (const Sim::ImageDiff& d : diffs) {
        std::string name = d.label;
        if ((d.area == Sim::Area::Program || d.area == Sim::Area::Combination) && d.index >= 0)
            name = std::string(d.area == Sim::Area::Program ? "programs" : "combinations") + " of bank " +
                   static_cast<char>('A' + d.index / 128);
        else if (d.area == Sim::Area::DrumKit)
            name = "drum kits";
        else if (d.area == Sim::Area::ArpPattern)
            name = "arpeggio patterns";
        else if (d.area == Sim::Area::ExtControl)
            name = "external-control sets";
        else if (d.area == Sim::Area::Multi)
            name = "multis";
        if (!groups.empty() && groups.back().first == name)
            ++groups.back().second;
        else
            groups.push_back({name, 1});
    }
    std::string s;
    for (const auto& [name, n] : groups)
        s += (s.empty() ? "" : ", ") + (n > 1 ? name + " (" + std::to_string(n) + ")" : name);
    return s;
}

std::string ReadAll(const std::string& path) {
    std::ifstream is(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(is), std::istreambuf_iterator<char>());
}
void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream os(path, std::ios::binary | std::ios::trunc);
    os.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A cut or changed copy: the choice comes from arg.
std::string Damage(std::string bytes, uint32_t arg) {
    if (bytes.empty()) return bytes;
    switch (arg % 3) {
        case 0:  // cut short
            bytes.resize(bytes.size() * ((arg >> 4) % 90 + 5) / 100);
            break;
        case 1:  // a header byte changed
            bytes[(arg >> 4) % std::min<size_t>(bytes.size(), 16)] ^= 0x5A;
            break;
        default:  // the tail lost
            bytes.resize(bytes.size() > 8 ? bytes.size() - 8 : 0);
            break;
    }
    return bytes;
}

struct SavedChunk {
    std::string bytes;
    bool preset = false;
    std::unique_ptr<Image> shown;  // what the editor showed when it was saved
    std::vector<float> params;     // what getParameter read then, as a host stores it beside the chunk
};

// Records by area and index, as the simulated instrument names them.
using RecordKeys = std::set<std::pair<int, int>>;

// A box the user was shown, or that was put up with nobody to see it.
struct Box {
    std::string text;
    // The editor was open: a person could have read it. A box with the editor closed (every host
    // opens a project so) is shown to nobody and tells nothing.
    bool seen = false;
    // The records it names, and how many more parts of a send it says there are ("and 3 more"): a
    // part is what the link sends in one message (a bank, a kit, a set, the current program).
    RecordKeys named;
    int more = 0;
    // Long messages the instrument had received when it came up.
    size_t longMessages = 0;
};

// Every record of an area, or the one record of a single-record area.
void AddArea(Sim::Model model, Sim::Area area, int first, int count, RecordKeys* keys) {
    const int records =
        area == Sim::Area::Program ? Sim::ProgBanks(model) * 128 : Sim::GetAreaInfo(area).capacity;
    if (count < 0) {
        first = 0;
        count = records;
    }
    for (int i = first; i < first + count && i < records; ++i) keys->insert({static_cast<int>(area), i});
}

// The records a box's text names, as the link names what it sends ("Program Bank B", "Program
// C012", "Drum Kit 07", "any of the arpeggio patterns", "the global data", "any of its memory").
Box ReadBox(Sim::Model model, const std::string& caption, const std::string& text) {
    Box box;
    box.text = caption + " / " + text;
    std::string t;
    for (const char c : text) t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto has = [&](const char* what) { return t.find(what) != std::string::npos; };
    // A number or a bank letter and number right after a name.
    auto each = [&](const std::string& name, const std::function<void(const std::string&)>& at) {
        for (size_t p = t.find(name); p != std::string::npos; p = t.find(name, p + 1)) {
            size_t q = p + name.size();
            std::string arg;
            while (q < t.size() && (std::isalnum(static_cast<unsigned char>(t[q])) != 0)) arg += t[q++];
            if (!arg.empty()) at(arg);
        }
    };
    auto number = [](const std::string& a, size_t from) {
        return from < a.size() && std::isdigit(static_cast<unsigned char>(a[from])) != 0
                   ? std::atoi(a.c_str() + from)
                   : -1;
    };
    // "And N more" of the parts named: in the list of what was not taken (up to its colon) or not
    // answered (up to "after"), not in the reasons that follow.
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"did not take ", ":"},
          std::pair<std::string, std::string>{"did not answer the send of ", " after "}}) {
        const size_t begin = t.find(from);
        if (begin == std::string::npos) continue;
        const size_t end = std::min(t.find(to, begin + from.size()), t.size());
        const std::string list = t.substr(begin, end - begin);
        for (size_t p = list.find(" and "); p != std::string::npos; p = list.find(" and ", p + 1)) {
            const int n = std::atoi(list.c_str() + p + 5);
            if (n > 0 && list.find(" more", p + 5) != std::string::npos) box.more += n;
        }
    }
    // The whole memory in one message; the current sounds and the mode go after it, named apart.
    if (has("any of its memory") || has("everything")) {
        for (const Sim::Area area : Sim::AllAreas())
            if (area != Sim::Area::CurProgram && area != Sim::Area::CurCombination &&
                area != Sim::Area::CurMulti)
                AddArea(model, area, 0, -1, &box.named);
    }
    struct Kind {
        const char* every;
        const char* one;
        Sim::Area area;
        bool banked;
    };
    const Kind kinds[] = {
        {"any of the program banks", "program bank ", Sim::Area::Program, true},
        {"any of the combination banks", "combination bank ", Sim::Area::Combination, true},
        {"any of the drum kits", "drum kit ", Sim::Area::DrumKit, false},
        {"any of the arpeggio patterns", "arpeggio pattern ", Sim::Area::ArpPattern, false},
        {"any of the external-control sets", "external-control set ", Sim::Area::ExtControl, false},
        {"any of the multis", "multi ", Sim::Area::Multi, false},
    };
    for (const Kind& k : kinds) {
        if (has(k.every)) AddArea(model, k.area, 0, -1, &box.named);
        each(k.one, [&](const std::string& a) {
            if (k.banked && a.size() == 1 && a[0] >= 'a' && a[0] <= 'f')
                AddArea(model, k.area, (a[0] - 'a') * 128, 128, &box.named);
            const int n = number(a, a[0] == 'u' ? 1 : 0);
            if (!k.banked && n >= 0) AddArea(model, k.area, n, 1, &box.named);
        });
    }
    // One sound of a bank: "Program C012", "Combination A000".
    for (const auto& [name, area] :
         {std::pair<std::string, Sim::Area>{"program ", Sim::Area::Program},
          std::pair<std::string, Sim::Area>{"combination ", Sim::Area::Combination}})
        each(name, [&](const std::string& a) {
            const int n = number(a, 1);
            if (a.size() == 4 && a[0] >= 'a' && a[0] <= 'f' && n >= 0)
                AddArea(model, area, (a[0] - 'a') * 128 + n, 1, &box.named);
        });
    if (has("global data")) AddArea(model, Sim::Area::Global, 0, -1, &box.named);
    if (has("current program")) AddArea(model, Sim::Area::CurProgram, 0, -1, &box.named);
    if (has("current combination")) AddArea(model, Sim::Area::CurCombination, 0, -1, &box.named);
    if (has("current multi")) AddArea(model, Sim::Area::CurMulti, 0, -1, &box.named);
    return box;
}

struct SavedFile {
    std::string path;
    QorX0::FTYPE kind;
    unsigned index;
};

// A file in another model's format (an export), which only an import reads.
bool IsExport(const SavedFile& f) {
    return f.kind >= QorX0::FTYPE_PCG_FIRST && f.kind <= QorX0::FTYPE_PCG_LAST;
}

class Rig {
public:
    explicit Rig(const Options& options)
        : m_options(options), m_model(static_cast<Sim::Model>(options.model)) {}
    ~Rig() { TearDown(); }

    Verdict Run(const std::vector<Step>& steps);
    // Switched off, silent, or with a fault armed that may withhold or delay its answers.
    bool Withholds() const { return !m_powered || m_silentSteps > 0 || m_faultSteps > 0 || m_faultsArmed; }

private:
    // ---- set-up
    bool SetUp();
    void TearDown();
    void PowerOn();
    void PowerOff();
    // whileTransfer runs once from the loop while the new effect's connection reads the instrument.
    bool MakeEffect(const std::string* chunk, const std::function<void()>& whileTransfer = {});
    // fromHostThread: the host closes it from a thread of its own.
    void CloseEffect(bool fromHostThread = false);
    bool OpenEditor();
    void CloseEditor();

    // ---- the loop and the host's audio
    void Pump(uint32_t ms) {
        m_loop.RunUntil([] { return false; }, ms);
    }
    template <class F>
    bool PumpUntil(F cond, uint32_t ms) {
        return m_loop.RunUntil(cond, ms);
    }
    void Block();
    void Settle();
    VstIntPtr Dispatch(VstInt32 op, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr,
                       float opt = 0) {
        HostCall call(*this, CallName(op, value), op == effClose || (op == effMainsChanged && value == 0));
        return m_effect->dispatcher(m_effect, op, index, value, ptr, opt);
    }

    // A call of the host, on its thread. It must not wait for a transfer of the link (run its
    // progress loop, wait for the instrument's answers) nor take long while one runs; a call that
    // cancels the transfer (close, suspend) only must not take long.
    class HostCall {
    public:
        HostCall(Rig& rig, const char* name, bool cancels = false);
        ~HostCall();
        HostCall(const HostCall&) = delete;
        HostCall& operator=(const HostCall&) = delete;

        HostCall* outer;
        bool nested = false;    // it ran the loop (the rig's tick came)
        bool progress = false;  // a transfer's progress window opened in it
        bool busy = false;      // a transfer ran while it did

    private:
        Rig& m_rig;
        const char* m_name;
        bool m_cancels;
        long m_waits;
        BlockedClock m_blocked;
    };
    friend class HostCall;
    // The loop's tick: notes what a host call under way does, and runs a step's work meant for the
    // middle of a transfer once one runs.
    void Tick();
    // A transfer of the link runs (reading: a connection's read of the instrument).
    bool Transferring(bool reading) const;
    // Runs f once while a transfer runs (now, or from the loop once one does); false when none came
    // within ms.
    bool WhileTransfer(const std::function<void()>& f, bool reading, uint32_t ms);

    // ---- what the editor shows, and the instrument holds
    QorX0::CRemoteSynthImpl* Impl() const {
        return m_synthGoing ? nullptr : dynamic_cast<QorX0::CRemoteSynthImpl*>(m_synth);
    }
    std::unique_ptr<Image> Shown() const {
        auto im = std::make_unique<Image>();
        if (QorX0::CRemoteSynthImpl* impl = Impl()) impl->CopyImage(im.get());
        return im;
    }
    // How often the instrument was asked for its data (a connection's read, a receive).
    size_t MemoryReads() const;
    bool Connected() const {
        return m_synth != nullptr && m_synth->GetConnectionState(nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    bool Online() const {
        bool online = false;
        return m_synth != nullptr &&
               m_synth->GetConnectionState(nullptr, nullptr, nullptr, nullptr, &online) && online;
    }
    // Switched on, answering, and taking what it is sent.
    bool Healthy() const {
        return m_powered && m_silentSteps == 0 && m_faultSteps == 0 && m_protectSteps == 0;
    }
    // No job of the link is queued or runs.
    bool LinkIdle() const {
#if SOAK_LINK_JOBS
        QorX0::CRemoteSynthImpl* impl = Impl();
        return impl == nullptr || impl->IsIdle();
#else
        return true;
#endif
    }
    BackgroundLayer* Root() const;

    // ---- steps
    void Do(const Step& step);
    void HostSave(bool preset, bool fromHostThread = false);
    // Makes a host call from the host's own thread while this thread, the plug-in's main thread,
    // serves its loop; checks that it did not hold the host.
    VstIntPtr FromHostThread(const char* name, bool cancels, const std::function<VstIntPtr()>& call);
    void HostRestore(uint32_t arg, bool damaged);
    void HostReopen(uint32_t arg);
    void UserValue(uint32_t arg, int way);
    void UserKey(bool press, uint32_t arg);
    void UserWheel(bool press, uint32_t arg);
    void EndGestures();
    void UserOpen(uint32_t arg);
    void UserSave(uint32_t arg, bool pcg);
    void UserImport(uint32_t arg);
    void UserBrowser(uint32_t arg);
    void InstPanel(uint32_t arg);
    void InstFault(uint32_t arg);
    void HostSaveWhileReading(uint32_t arg);
    void HostCloseInTransfer(uint32_t arg);
    void UserOpenTwoSlots(uint32_t arg);
    void InstSyncFails(uint32_t arg, bool late = false);
    void InstSendFails(uint32_t arg);
    void InstCycleListed(uint32_t arg);
    void InstProtect(uint32_t arg);
    void InstLoseSend(uint32_t arg);
    void InstOffChanged(uint32_t arg);
    void UserReceiveItem(uint32_t arg);
    void UserReceiveAll(uint32_t arg);
    void UserCommandBeside(uint32_t arg);
    void HostRestoreTiny(uint32_t arg);
    void HostPostThenChunk(uint32_t arg);
    void HostRestoreParams(uint32_t arg);
    void HostTwoThreads(uint32_t arg);
    void HostSuspendInRead(uint32_t arg);
    void InstLoseAck(uint32_t arg);
    std::string LongSince(size_t from);
    // After a give-up told (its first box at firstBox), the host's changes over what gave up.
    void GiveUpThenEdits(uint32_t arg, size_t firstBox);
    void UserCancelSend(uint32_t arg);
    void InstPanelDump(uint32_t arg);
    void InstPanelDumpCurrent(uint32_t arg);
    // The record the editor owes edited on the instrument's panel and dumped by it: the editor takes
    // it, and the next load does not write the editor's older bytes over it.
    void PanelDumpOwed(Sim::Area area, int index, uint32_t arg);
    void InstPanelChoose(uint32_t arg);
    void InstOffInRead(uint32_t arg);
    void UserOpenSetFile(uint32_t arg);
    // The editor owes records: memory protect refuses the send of a bank or kit file opened into a
    // slot the instrument holds otherwise (soundsOnly: a bank). What it owes: area, first, count.
    // False, with nothing done, while the instrument cannot take it or the host has the effect
    // suspended.
    bool OweRecords(uint32_t arg, bool soundsOnly, Sim::Area* area, int* first, int* count);
    // A kit file opened into a kit other than 'spare': the load sends what the editor owes.
    void LoadSendingOwed(uint32_t arg, int spare);
    // The instrument's mode and current sounds changed where the editor does not hear it.
    void ChangeStateUnheard(uint32_t arg);
    // Its mode and current sounds as the editor shows them, or the first that differs (empty: none).
    std::string CurrentStateDiffers();
    // The box names a record the editor still owes the instrument.
    bool NamesOwed(const Box& box) const;
    // The current program is one of the instrument's preset (GM) sounds, after its user banks.
    bool InGmBank(const Image& shown) const {
        return shown.curprogramrec[0] >= (m_model == Sim::Model::Tolva ? 4 : 5);
    }
    // What differs from what the editor showed before a synchronisation failed. A current program
    // of the preset (GM) banks is the instrument's to say, not the editor's to keep: the connection
    // may take its edit buffer, which the simulated instrument does not model.
    std::vector<Sim::ImageDiff> ChangedSinceFailedSync(const Image& now) const {
        auto d = Diff(m_model, *m_beforeFailedSync, now);
        if (InGmBank(*m_beforeFailedSync) && InGmBank(now))
            std::erase_if(d, [](const Sim::ImageDiff& x) { return x.area == Sim::Area::CurProgram; });
        return d;
    }
    // Records of keys the editor shows otherwise than the instrument holds them.
    std::vector<Sim::ImageDiff> Unequal(const RecordKeys& keys);
    // What was loaded while no instrument answered, now that one does; false when lost (told).
    bool KeptLoadedOffline(const Image& shown);
    // A transfer command as the Utility menu runs it; a failed one is told as the menu does, in a box
    // of its own that names what the command was about ('about'; empty: the whole memory).
    bool Command(int command, int item, int bank, int number, int flags, RecordKeys about = {});
    float GetParam(VstInt32 index);
    void SetParam(VstInt32 index, float value);
    std::vector<float> ReadParams();
    // The host's bank save now, or empty.
    std::string SaveBankBytes();
    // A data file of the instrument's own (not an export), chosen by arg, loaded as the File menu
    // does; its records that changed go into 'records' (with their bytes). Null when none loaded.
    // Without 'everything', a file of a bank at most.
    const SavedFile* LoadLibraryFile(uint32_t arg,
                                     std::map<std::pair<int, int>, std::vector<uint8_t>>* records,
                                     bool everything = true);
    void NoteChanged(const Image& before, const Image& after,
                     std::map<std::pair<int, int>, std::vector<uint8_t>>* records) const;
    // The records still shown as they were loaded, and held by the instrument too.
    std::vector<Sim::ImageDiff> Missing(const std::map<std::pair<int, int>, std::vector<uint8_t>>& records,
                                        bool onInstrument);
    void AwaitInstrument(uint32_t ms);
    void Expire();
    bool Utility(const std::string& item, const std::string& folder, const std::string& name,
                 std::vector<int> rows, bool accepted);
    bool LoadIntoFresh(const std::string& bytes, unsigned index, Image* out, bool* loaded);
    void CheckFile(const SavedFile& file, const Image& shown, unsigned bank);

    // ---- invariants
    void Fail(const std::string& key, const std::string& detail);
    void CheckAll();
    void CheckSync();
    void TakeNotes();  // what the instrument heard since the last look
    bool AtRest() const;
    void CheckNotes();
    void CheckWaits();
    // A fault just reported leaves the two sides apart: a run that goes on past it does not report the
    // same records again until they agree.
    void Reported() {
        m_refusalTold = m_excuseAll = true;
    }
    // Long messages (dumps) the instrument has received so far.
    size_t LongMessages();
    // Records the instrument holds otherwise than the editor shows them.
    std::vector<Sim::ImageDiff> Differing(const Image& shown);
    // The differences no box the user saw named and the user did not cancel.
    std::vector<Sim::ImageDiff> Untold(const std::vector<Sim::ImageDiff>& diffs) const;
    // What memory protect refused while the editor was closed: the user opens the editor, and is
    // told of it then, before anything is sent again.
    void OpenEditorToBeTold();
    void Note(const char* what) {
        if (m_options.trace) std::fprintf(stderr, "  . %s\n", what);
    }

    Options m_options;
    Sim::Model m_model;
    Verdict m_verdict;
    int m_stepIndex = -1;

    std::unique_ptr<Sim::TempConfigHome> m_config;
    RunLoop m_loop;
    CHfcHeadlessScreen m_screen{1280, 800};
    CMidiLoopback m_loopback;
    std::unique_ptr<Sim::SimInstrument> m_sim;
    std::unique_ptr<Sim::SimLoopbackPort> m_port;
    std::string m_dir;
    AEffect* m_effect = nullptr;
    QorVst* m_vst = nullptr;
    QorX0::IRemoteSynth* m_synth = nullptr;
    uintptr_t m_hostWindow = 0;
    bool m_editorOpen = false;
    bool m_openingEditor = false;  // inside the host's effEditOpen
    bool m_suspended = false;
    bool m_setUp = false;
    bool m_synthGoing = false;   // the effect is being closed: its synthesizer is not looked at
    HostCall* m_call = nullptr;  // the innermost host call under way
    RunLoop::TimerId m_tick = 0;
    int m_progressOpen = 0;      // progress windows shown now
    bool m_sawTransfer = false;  // the tick found a transfer running since it was last cleared
    std::function<void()> m_whileTransfer;
    bool m_whileReading = false;
    std::unique_ptr<Image> m_initial;  // what a fresh editor shows

    // The instrument.
    bool m_powered = true;
    int m_offSteps = 0;
    int m_silentSteps = 0;
    int m_faultSteps = 0;
    // An answer cut short or late comes after (or instead of) the end of its request's wait: each
    // costs that one time-out, as it would any editor, which cannot tell such an answer from one on
    // its way but by waiting.
    long m_faultWaits = 0;
    bool m_everOnline = false;   // it answered this effect once: it must come back
    bool m_faultsArmed = false;  // a fault of the simulated instrument is armed (until it is cleared)

    // The user.
    bool m_keyHeld = false;
    bool m_wheelHeld = false;
    bool m_answerYes = false;
    std::vector<std::string> m_boxes;  // texts of the boxes of this step
    std::vector<Box> m_shownBoxes;     // the boxes since the two sides last agreed
    bool m_excuseAll = false;          // a fault reported: the two sides are apart until they agree
    // Records the user cancelled the send of: owed until the next load, connection or edit.
    RecordKeys m_cancelled;
    // Records a fault was reported of: a run that goes on past it does not report them again.
    RecordKeys m_reported;
    // The user presses Cancel once a progress window shows (the Tick does, from the loop).
    bool m_cancelWhenShown = false;
    bool m_cancelPressed = false;
    // Long messages counted before the instrument's logs were last cleared.
    size_t m_longTaken = 0;
    bool m_modalInGesture = false;   // a modal window opened while a gesture was held, this step
    bool m_closedInGesture = false;  // the window closed while a gesture was held, this step
    bool m_effectClosed = false;     // the host closed the effect, this step
    bool m_chunkRefused = false;  // the effect refused the host's chunk or a file, this step: nothing loaded
    bool m_gaveUp = false;  // the instrument did not come back: not waited for again until it is switched on
    std::vector<SavedFile> m_files;
    std::string m_setFile;  // the Nerimo's external-control set 0 as a file (not in the library)
    int m_fileCount = 0;
    // The popup menu's choice and the file dialog's answer for the next Utility item.
    std::string m_menuChoice;
    HfcFileDialogAnswer m_fileAnswer;
    // What the editor showed, and its current bank, when the user last answered a file dialog.
    std::unique_ptr<Image> m_answeredShown;
    unsigned m_answeredBank = 0;

    // The host.
    std::deque<SavedChunk> m_chunks;  // a deque: m_lastBank stays where it points
    const SavedChunk* m_lastBank = nullptr;

    // Records loaded while no instrument answered (what they must still be once it answers).
    std::map<std::pair<int, int>, std::vector<uint8_t>> m_pendingRecords;
    // Records edited (by the user or the host's automation) while no instrument answered: the next
    // host save holds them as the editor shows them.
    std::set<std::pair<int, int>> m_offlineEdits;
    // A host save made while a connection reads the instrument, and the records of a file opened
    // meanwhile; what the editor showed before a synchronisation that failed.
    bool m_savingWhileReading = false;
    std::map<std::pair<int, int>, std::vector<uint8_t>> m_readingFile;
    std::unique_ptr<Image> m_beforeFailedSync;
    // The instrument was switched off and on behind ports that stayed listed, this step.
    bool m_cycledListed = false;
    // Questions after a failed synchronisation counted (-1: not counted); the instrument is switched
    // on again as the first comes, and the first kMostSyncQuestions are answered Retry.
    int m_syncQuestions = -1;
    bool m_onAtSyncQuestion = false;

    // Memory protect on for this many more steps.
    int m_protectSteps = 0;
    // Since the two sides last agreed: memory protect was on (a send may have been refused), a box
    // said that something "did not take", a dump was lost on its way.
    bool m_refusalSinceSync = false;
    bool m_refusalTold = false;
    bool m_lostSendSinceSync = false;
    // Records changed by a load or a host chunk after memory protect went off again, while what it
    // refused may still be owed: they go to the instrument whatever became of the refused ones.
    RecordKeys m_afterRefusal;
    // Records whose dump was lost on its way while the instrument went on answering.
    RecordKeys m_lostRecords;

    // Notes and bends the instrument heard from the editor and the host.
    std::map<int, int> m_noteBalance;  // channel << 8 | note -> ons minus offs
    std::map<int, int> m_lastBend;     // channel -> last 14-bit bend
    long m_waitedOutSeen = 0;
    long m_hostWaitedOutSeen = 0;
};

// The rig that runs now (one at a time: the toolkit's hooks and the MIDI backend are global too).
Rig* g_rig = nullptr;

bool InstrumentWithholds() {
    return g_rig == nullptr || g_rig->Withholds();
}

BackgroundLayer* Rig::Root() const {
    if (!m_editorOpen || m_vst == nullptr) return nullptr;
    auto* shell = dynamic_cast<QorVstEditorShell*>(m_vst->getEditor());
    QorVstEditor* editor = shell != nullptr ? shell->GetWindow() : nullptr;
    return editor != nullptr ? editor->GetRootLayer() : nullptr;
}

// A progress window that tells the rig while it is shown.
class ProbedProgressView : public IAsyncProgressView {
public:
    ProbedProgressView(std::unique_ptr<IAsyncProgressView> view, int* open)
        : m_view(std::move(view)), m_open(open) {
        ++*m_open;
    }
    ~ProbedProgressView() override { --*m_open; }
    void SetTitle(const std::string& title) override { m_view->SetTitle(title); }
    void SetText(const std::string& text) override { m_view->SetText(text); }
    void SetPercent(int percent) override { m_view->SetPercent(percent); }
    void SetCancelEnabled(bool enabled) override { m_view->SetCancelEnabled(enabled); }

private:
    std::unique_ptr<IAsyncProgressView> m_view;
    int* m_open;
};

Rig::HostCall::HostCall(Rig& rig, const char* name, bool cancels)
    : outer(rig.m_call), m_rig(rig), m_name(name), m_cancels(cancels), m_waits(g_hostCallWaits.load()) {
    busy = !cancels && rig.Transferring(false);
    rig.m_call = this;
    g_inHostCall.store(true);
}

Rig::HostCall::~HostCall() {
    const long ms = m_blocked.Ms();
    const long waits = g_hostCallWaits.load() - m_waits;
    if (!m_cancels && m_rig.Transferring(false)) busy = true;
    m_rig.m_call = outer;
    g_inHostCall.store(outer != nullptr);
    // What held it counts for the calls it was made from too.
    if (outer != nullptr) {
        outer->nested = outer->nested || nested;
        outer->progress = outer->progress || progress;
        outer->busy = outer->busy || busy;
    }
    if (m_rig.m_options.trace && waits > 0)
        std::fprintf(stderr, "  . the host's %s waited %ld times, blocked %ld ms%s\n", m_name, waits, ms,
                     busy ? " (link busy)" : "");
    std::string why = HeldWhy(ms, waits, busy || progress, m_cancels);
    if (why.empty() && !m_cancels && progress)
        why = "ran a transfer's progress loop (" + std::to_string(ms) + " ms)";
    if (why.empty()) return;
    char detail[96];
    std::snprintf(detail, sizeof detail, " [%s%s%s, %ld waits]", busy ? "link busy" : "link idle",
                  nested ? ", nested loop" : "", progress ? ", progress window" : "", waits);
    m_rig.Fail(std::string("host-held/") + m_name, std::string("the host's ") + m_name + " " + why + detail);
}

bool Rig::Transferring(bool reading) const {
#if SOAK_LINK_JOBS
    QorX0::CRemoteSynthImpl* impl = Impl();
    if (impl == nullptr) return false;
    return reading ? impl->IsConnecting() : !impl->IsIdle();
#else
    (void)reading;
    return m_progressOpen > 0;
#endif
}

void Rig::Tick() {
    if (m_cancelWhenShown && m_progressOpen > 0) {
        Note("the user presses Cancel");
        m_cancelWhenShown = false;
        m_cancelPressed = true;
        m_screen.Key(27, 27);
    }
    const bool transferring = Transferring(false);
    if (transferring) m_sawTransfer = true;
    for (HostCall* c = m_call; c != nullptr; c = c->outer) {
        c->nested = true;
        if (transferring) c->busy = true;
    }
    if (m_whileTransfer && Transferring(m_whileReading)) {
        const std::function<void()> f = std::move(m_whileTransfer);
        m_whileTransfer = nullptr;
        f();
    }
}

bool Rig::WhileTransfer(const std::function<void()>& f, bool reading, uint32_t ms) {
    bool ran = false;
    auto once = [&] {
        Note("in the middle of a transfer");
        ran = true;
        f();
    };
    if (Transferring(reading)) {
        once();
        return true;
    }
#if SOAK_LINK_JOBS
    // The transfer runs on the link's thread: the work runs from here, outside any loop, as a host's
    // call comes.
    if (PumpUntil([&] { return Transferring(reading); }, ms)) {
        once();
        return true;
    }
    Note("no transfer came");
    return false;
#endif
    m_whileTransfer = once;
    m_whileReading = reading;
    PumpUntil([&] { return ran; }, ms);
    m_whileTransfer = nullptr;
    if (!ran) Note("no transfer came");
    return ran;
}

// ---- set-up

bool Rig::SetUp() {
    m_config = std::make_unique<Sim::TempConfigHome>();
    if (m_options.productTrace) g_enabletrace = 1;
    char pattern[] = "/tmp/tolva-soak-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return false;
    m_dir = pattern;
    CAtomicInstance::SetFolder(m_dir);
    MidiBackendSet(&m_loopback);
    // As on a musician's machine, a port that echoes what it is sent is listed before the
    // instrument's: a search asks it first and must pass over it.
    const uint32_t through = m_loopback.AddDestination("Midi Through", " Port-0");
    m_loopback.Connect(through, m_loopback.AddSource("Midi Through", " Port-0"));
    m_screen.Install();
    g_drawingThread.store(std::this_thread::get_id());
    g_drawingWaits = 0;
    g_drawingWaitedOut = 0;
    g_hostCallWaitedOut = 0;
    g_hostCallWaits = 0;
    g_waitedOutAnswered = 0;
    g_rig = this;
    XEvent::SetWaitObserver(&ObserveWait);
    m_tick = m_loop.AddTimer(this, 10, [this](RunLoop::TimerMessage) { Tick(); });
    // The toolkit's own boxes and progress windows, on the headless screen: each is a modal window,
    // answered by a key as a person would, and noted.
    HfcInstallToolkitWindows();
    RunLoop* owner = &m_loop;
    HfcSetMessageBoxPresenter([this, owner](const HfcMessageBoxRequest& request) {
        if (RunLoop::Current() != owner) return 0;
        Box box = ReadBox(m_model, request.caption, request.text);
        box.seen = m_editorOpen || m_openingEditor;
        box.longMessages = LongMessages();
        m_boxes.push_back(box.text);
        // A box with the editor closed is shown to nobody: it tells nothing. One that names records
        // excuses those only, and its "and N more" N parts more; one that names none (a question, an
        // error of another matter) excuses nothing.
        if (box.seen && m_boxes.back().find("did not take") != std::string::npos) m_refusalTold = true;
        if (m_options.trace)
            std::fprintf(stderr, "  . box%s: %s\n", box.seen ? "" : " (editor closed)",
                         m_boxes.back().c_str());
        m_shownBoxes.push_back(std::move(box));
        if (m_keyHeld || m_wheelHeld) m_modalInGesture = true;
        int key = m_answerYes ? 13 : 27;
        if (m_syncQuestions >= 0 && m_boxes.back().find("failed to synchronize") != std::string::npos) {
            // The user switches the instrument on again, then answers Retry, a few times.
            if (m_onAtSyncQuestion && !m_powered) {
                Note("switched on");
                PowerOn();
            }
            key = ++m_syncQuestions <= kMostSyncQuestions ? 13 : 27;
        }
        m_loop.Post(nullptr, [this, key] { m_screen.Key(key, 0); });
        return HfcPresentMessageBox(request);
    });
    AsyncProgressSetViewFactory(
        [this, owner](IAsyncProgressViewOwner* viewOwner) -> std::unique_ptr<IAsyncProgressView> {
            if (RunLoop::Current() != owner || HfcGetPlatform() == nullptr) return nullptr;
            if (m_keyHeld || m_wheelHeld) m_modalInGesture = true;
            Note("a progress window opens");
            for (HostCall* c = m_call; c != nullptr; c = c->outer) c->progress = true;
            auto view = std::make_unique<CHfcProgressWindow>(viewOwner);
            if (!view->Open()) return nullptr;
            return std::make_unique<ProbedProgressView>(std::move(view), &m_progressOpen);
        });
    HfcSetPopupMenuHook([this](const HfcPopupMenuRequest& r) {
        for (const CHfcPopupMenu::Item& item : r.items)
            if (item.text == m_menuChoice && (item.flags & 3u) == 0) return item.id;
        return 0;
    });
    HfcSetFileDialogHook([this](const HfcFileDialogRequest&) {
        // What the user sees when answering the dialog is what a save is to hold.
        if (m_fileAnswer.accepted && m_synth != nullptr) {
            m_answeredShown = Shown();
            m_answeredBank = m_synth->GetCurSound().bank;
        }
        return m_fileAnswer;
    });
    SetPluginEditorHooks(&QorVstEditorShell::Hooks());

    m_sim = std::make_unique<Sim::SimInstrument>(m_model, 0);
    m_sim->With([this](Sim::SimCore& c) {
        c.Image().FillFactory(m_options.imageSeed);
        c.SetParamLocator(Sim::MakeTableLocator(c.GetModel(), &c.Image()));
    });
    PowerOn();
    QorVst::SetSynthFactory([](unsigned char m) -> QorX0::IRemoteSynth* {
        QorX0::IRemoteSynth* synth = QorX0::RemoteSynthCreate(m);
        synth->SetMIDIInPortName(g_portName.c_str());
        synth->SetMIDIOutPortName(g_portName.c_str());
        return synth;
    });
    m_setUp = true;
    if (!MakeEffect(nullptr)) return false;
    {
        m_initial = std::make_unique<Image>();
        bool loaded = false;
        LoadIntoFresh(std::string(), 0, m_initial.get(), &loaded);
    }
    // A library of files of the instrument's own data, of several kinds, to open later.
    const struct {
        const char* name;
        QorX0::FTYPE kind;
        unsigned index;
    } library[] = {
        {"lib.Xall", QorX0::FTYPE_ALL, 0},      {"lib.Xbankprog", QorX0::FTYPE_BANKPROG, 1},
        {"lib.X1prog", QorX0::FTYPE_PROG, 0},   {"lib.Xbankcombi", QorX0::FTYPE_BANKCOMBI, 1},
        {"lib.X1combi", QorX0::FTYPE_COMBI, 0}, {"lib.X1dkit", QorX0::FTYPE_DKIT, 3},
    };
    for (const auto& l : library) {
        const std::string path = m_dir + "/" + l.name;
        if (m_synth->SaveFile(path.c_str(), l.kind, l.index)) m_files.push_back({path, l.kind, l.index});
    }
    // Apart from the library (whose choices every seed's steps make): an external-control set.
    if (m_model == Sim::Model::Nerimo &&
        m_synth->SaveFile((m_dir + "/set.X1extc").c_str(), QorX0::FTYPE_EXTC, 0))
        m_setFile = m_dir + "/set.X1extc";
    // And a project of an earlier day: the host's bank chunk of an editor that held the whole memory.
    {
        std::unique_ptr<QorX0::IRemoteSynth> earlier(QorX0::RemoteSynthCreate(m_options.model));
        SavedChunk project;
        project.shown = std::make_unique<Image>();
        std::ostringstream os(std::ios::binary);
        if (earlier && !m_files.empty() && earlier->LoadFile(m_files[0].path.c_str(), 0) &&
            earlier->SaveStream(os, QorX0::FTYPE_VSTBANK, 0)) {
            project.bytes = std::move(os).str();
            if (auto* impl = dynamic_cast<QorX0::CRemoteSynthImpl*>(earlier.get()))
                impl->CopyImage(project.shown.get());
            m_chunks.push_back(std::move(project));
            m_lastBank = &m_chunks.back();
        }
        earlier.reset();
        Pump(5);
    }
    // The Nerimo's external-control sets edited on its panel since those files were saved, and
    // received: what the files and the project bring of them differs from the instrument and is sent.
    if (m_model == Sim::Model::Nerimo) {
        m_sim->With([](Sim::SimCore& c) {
            for (int i = 0; i < Sim::GetAreaInfo(Sim::Area::ExtControl).capacity; ++i)
                c.Image().Record(Sim::Area::ExtControl, i)[1] ^= 0x01;
        });
        if (!Command(27, -1, 0, 0, 0)) return false;
        Settle();
    }
    return true;
}

void Rig::TearDown() {
    if (!m_setUp) return;
    m_setUp = false;
    EndGestures();
    CloseEffect();
    QorVst::SetSynthFactory(nullptr);
    SetPluginEditorHooks(nullptr);
    HfcSetPopupMenuHook(nullptr);
    HfcSetFileDialogHook(nullptr);
    HfcUninstallToolkitWindows();
    XEvent::SetWaitObserver(nullptr);
    g_rig = nullptr;
    if (m_options.trace && g_waitedOutAnswered.load() > 0)
        std::fprintf(stderr,
                     "  . %ld long waits of the drawing thread ended by time-out while the instrument "
                     "answered (the machine's pace)\n",
                     g_waitedOutAnswered.load());
    m_loop.RemoveTimer(m_tick);
    m_whileTransfer = nullptr;
    m_port.reset();
    m_sim.reset();
    MidiBackendSet(nullptr);
    CAtomicInstance::SetFolder("");
    std::error_code error;
    std::filesystem::remove_all(m_dir, error);
    m_config.reset();
}

void Rig::PowerOn() {
    // Switched on only once: a second port on the instrument would be detached as the first goes.
    if (m_powered && m_port) return;
    m_port = std::make_unique<Sim::SimLoopbackPort>(m_loopback, *m_sim);
    g_portName = m_port->KeyName();
    m_powered = true;
    m_gaveUp = false;
    // A switched-on instrument plays no note and has its wheel at rest.
    m_longTaken = LongMessages();
    m_sim->With([](Sim::SimCore& c) { c.ClearLogs(); });
    // A connection sends what the user cancelled.
    m_cancelled.clear();
    m_noteBalance.clear();
    m_lastBend.clear();
}

void Rig::PowerOff() {
    m_port.reset();
    m_powered = false;
}

bool Rig::MakeEffect(const std::string* chunk, const std::function<void()>& whileTransfer) {
    {
        HostCall call(*this, "create");
        m_effect = static_cast<AEffect*>(QorVst::CreateInstance(m_options.model, &HostCallback));
    }
    if (m_effect == nullptr) {
        Fail("host/no-effect", "the entry made no effect");
        return false;
    }
    m_vst = static_cast<QorVst*>(AudioEffect::FromAEffect(m_effect));
    m_synth = m_vst->GetRemoteSynth();
    m_everOnline = false;
    m_suspended = false;
    m_cancelled.clear();
    Dispatch(effOpen);
    Dispatch(effSetSampleRate, 0, 0, nullptr, 48000.0f);
    Dispatch(effSetBlockSize, 0, 256);
    Dispatch(effMainsChanged, 0, 1);
    if (chunk != nullptr) {
        // A project reopened: the host hands its state over before anything else runs.
        auto before = Shown();
        const VstIntPtr ok =
            Dispatch(effSetChunk, 0, static_cast<VstIntPtr>(chunk->size()), const_cast<char*>(chunk->data()));
        auto after = Shown();
        if (ok == 1 && m_lastBank != nullptr && m_lastBank->shown) {
            const auto diffs = Diff(m_model, *m_lastBank->shown, *after);
            if (!diffs.empty())
                Fail("nothing-lost/reopened-project-differs",
                     "the project's chunk in a new effect shows " + Short(diffs) +
                         " otherwise than the editor did when it was saved");
        } else if (ok != 1) {
            Fail("nothing-lost/reopened-project-refused", "the new effect refused the host's own chunk");
        }
        if (!Connected()) {
            for (const Sim::ImageDiff& d : Diff(m_model, *before, *after)) {
                const uint8_t* r = after->Bytes() + Sim::GetAreaInfo(d.area).offset +
                                   Sim::GetAreaInfo(d.area).recordSize * static_cast<size_t>(d.index);
                m_pendingRecords[{static_cast<int>(d.area), d.index}] =
                    std::vector<uint8_t>(r, r + Sim::GetAreaInfo(d.area).recordSize);
            }
        }
    }
    if (whileTransfer && m_powered) {
        WhileTransfer(whileTransfer, true, kComeBackMs);
        if (m_effect == nullptr) return true;
    }
    // The connection runs as a job of the link once the host has switched the effect on.
    if (m_powered) {
        PumpUntil([&] { return Connected() && LinkIdle(); }, 20000);
        Settle();
    } else {
        Pump(300);
    }
    return true;
}

void Rig::CloseEffect(bool fromHostThread) {
    if (m_effect == nullptr) return;
    CloseEditor();
    AEffect* effect = m_effect;
    // A close from the middle of a transfer: the steps that follow see no effect, and nothing
    // looks at the synthesizer as it goes.
    m_effect = nullptr;
    m_synthGoing = true;
    // A close from the host's thread inside a loop of the main thread's (a transfer's progress loop)
    // could not end until that loop does: the host makes it from the main thread there.
    if (fromHostThread && m_loop.NestingDepth() <= 1) {
        FromHostThread("effClose", true,
                       [effect] { return effect->dispatcher(effect, effClose, 0, 0, nullptr, 0); });
    } else {
        HostCall call(*this, "effClose", true);
        effect->dispatcher(effect, effClose, 0, 0, nullptr, 0);
    }
    m_synthGoing = false;
    m_vst = nullptr;
    m_synth = nullptr;
    m_effectClosed = true;
    m_gaveUp = false;
    Pump(20);
}

bool Rig::OpenEditor() {
    if (m_editorOpen || m_effect == nullptr) return m_editorOpen;
    if (m_hostWindow == 0) m_hostWindow = m_screen.CreateForeignWindow(40, 30, 900, 700);
    m_openingEditor = true;
    m_editorOpen = Dispatch(effEditOpen, 0, 0, reinterpret_cast<void*>(m_hostWindow)) == 1;
    m_openingEditor = false;
    Pump(200);
    return m_editorOpen;
}

void Rig::CloseEditor() {
    if (!m_editorOpen) return;
    if (m_keyHeld || m_wheelHeld) m_closedInGesture = true;
    Dispatch(effEditClose);
    m_editorOpen = false;
    // The person's hand is off the screen with it.
    m_keyHeld = m_wheelHeld = false;
    m_screen.ButtonUp();
    Pump(40);
}

void Rig::Block() {
    if (m_effect == nullptr || m_suspended) return;
    TestHost::Process(m_effect, {}, 256);
}

void Rig::Settle() {
    for (int round = 0; round < 2; ++round) {
        if (m_sim) m_sim->WaitIdle(3000);
        Pump(60);
        // What the link has to do (a connection, a send of what it owes) ends while the host plays on.
        for (int i = 0; i < 100 && !LinkIdle(); ++i) {
            Pump(50);
            Block();
        }
        Block();
    }
    Pump(40);
    Block();
}

// ---- steps

void Rig::Do(const Step& step) {
    const uint32_t a = step.arg;
    m_boxes.clear();
    m_modalInGesture = false;
    m_closedInGesture = false;
    m_effectClosed = false;
    m_chunkRefused = false;
    m_cycledListed = false;
    const bool needsEditor =
        (step.act >= Act::UserMode && step.act <= Act::UserBrowser && step.act != Act::UserAnswer) ||
        step.act == Act::InstCycleListed;
    if (needsEditor && !m_editorOpen) OpenEditor();
    // An edit made while no instrument answers: the records it changed.
    const bool edit = step.act == Act::UserDrag || step.act == Act::UserArrows || step.act == Act::UserType ||
                      step.act == Act::HostParameter;
    std::unique_ptr<Image> beforeEdit = edit && !(Connected() && Online()) ? Shown() : nullptr;
    // A load or an edit made while the instrument answers is newer than what was loaded while it
    // did not: it is what the records must hold from now on.
    // (An import with no exported file to import loads nothing.)
    const bool pcg = std::any_of(m_files.begin(), m_files.end(), IsExport);
    const bool loads = step.act == Act::UserOpenFile || step.act == Act::UserOpenSetFile ||
                       (step.act == Act::UserImport && pcg) || step.act == Act::HostRestore ||
                       step.act == Act::HostRestoreDamaged || step.act == Act::HostPostThenChunk ||
                       step.act == Act::HostRestoreParams;
    // Steps that load inside them too (a file or a chunk beside a command, one whose send is lost or
    // never acknowledged or cancelled, the file a panel step owes and the one that sends it): what
    // they load is the newest word on those records, not the product's loss.
    const bool changes = edit || loads || step.act == Act::UserReceiveItem ||
                         step.act == Act::UserCommandBeside || step.act == Act::InstLoseSend ||
                         step.act == Act::HostRestoreTiny || step.act == Act::InstLoseAck ||
                         step.act == Act::UserCancelSend || step.act == Act::InstPanelDump ||
                         step.act == Act::InstPanelChoose || step.act == Act::InstPanelDumpCurrent;
    // Taken while the link is up, or while the instrument is off: no connection's read lands inside
    // the step then (one switched on during it is not looked past).
    const bool offAtStart = !m_powered;
    std::unique_ptr<Image> beforeChange =
        changes && !m_pendingRecords.empty() && ((Connected() && Online()) || offAtStart) ? Shown() : nullptr;
    // A load after memory protect went off again, while what it refused may still be owed.
    std::unique_ptr<Image> beforeLoadAfterRefusal =
        loads && m_refusalSinceSync && m_protectSteps == 0 && Healthy() && Connected() && Online() ? Shown()
                                                                                                   : nullptr;
    switch (step.act) {
        case Act::HostSaveBank:
            HostSave(false);
            break;
        case Act::HostSavePreset:
            HostSave(true);
            break;
        case Act::HostRestore:
            HostRestore(a, false);
            break;
        case Act::HostRestoreDamaged:
            HostRestore(a, true);
            break;
        case Act::HostEditor:
            if (m_editorOpen)
                CloseEditor();
            else
                OpenEditor();
            break;
        case Act::HostMidi: {
            if (m_suspended) break;
            const unsigned char note = static_cast<unsigned char>(36 + a % 48);
            const unsigned char ch = static_cast<unsigned char>(m_synth->GetGlobalChannel() & 0x0F);
            TestHost::Process(m_effect, {TestHost::Midi(10, 0x90 | ch, note, 100)}, 256);
            TestHost::Process(m_effect, {TestHost::Midi(20, 0x80 | ch, note, 0)}, 256);
            break;
        }
        case Act::HostParameter: {
            const VstInt32 index =
                static_cast<VstInt32>(a % static_cast<uint32_t>(std::max(1, m_effect->numParams)));
            HostCall call(*this, "setParameter");
            m_effect->setParameter(m_effect, index, static_cast<float>((a >> 8) % 101) / 100.0f);
            break;
        }
        case Act::HostProgram:
            Dispatch(effSetProgram, 0, static_cast<VstIntPtr>(a % 128));
            break;
        case Act::HostSuspend:
            m_suspended = !m_suspended;
            Dispatch(effMainsChanged, 0, m_suspended ? 0 : 1);
            break;
        case Act::HostReopen:
            HostReopen(a);
            break;
        case Act::UserMode: {
            static constexpr unsigned char kModes[] = {QorX0::kModeCombiPlay, QorX0::kModeProgPlay,
                                                       QorX0::kModeMulti,     QorX0::kModeGlobal,
                                                       QorX0::kModeProgEdit,  QorX0::kModeCombiEdit};
            EndGestures();
            m_synth->PutMode(kModes[a % 6]);
            break;
        }
        case Act::UserSound: {
            EndGestures();
            BackgroundLayer* root = Root();
            if (root == nullptr) break;
            CHfcControl* c =
                root->GetControlById(a % 2 ? BackgroundLayer::kIdArrowUp : BackgroundLayer::kIdArrowDown, 0);
            if (c == nullptr || !c->IsVisible()) break;
            const tagHfcRect r = c->GetRect();
            m_screen.MoveTo(40 + (r.left + r.right) / 2, 30 + (r.top + r.bottom) / 2);
            m_screen.Click();
            break;
        }
        case Act::UserDrag:
            UserValue(a, 0);
            break;
        case Act::UserArrows:
            UserValue(a, 1);
            break;
        case Act::UserType:
            UserValue(a, 2);
            break;
        case Act::UserKeyPress:
            UserKey(true, a);
            break;
        case Act::UserKeyRelease:
            UserKey(false, a);
            break;
        case Act::UserWheelPress:
            UserWheel(true, a);
            break;
        case Act::UserWheelRelease:
            UserWheel(false, a);
            break;
        case Act::UserOpenFile:
            UserOpen(a);
            break;
        case Act::UserSaveFile:
            UserSave(a, false);
            break;
        case Act::UserImport:
            UserImport(a);
            break;
        case Act::UserExport:
            UserSave(a, true);
            break;
        case Act::UserBrowser:
            UserBrowser(a);
            break;
        case Act::UserAnswer:
            m_answerYes = (a & 1) != 0;
            break;
        case Act::InstPanel:
            InstPanel(a);
            break;
        case Act::InstSilent:
            if (!m_powered) break;
            m_silentSteps = static_cast<int>(2 + a % 2);  // this step and the next one or two
            m_faultsArmed = true;
            m_sim->With([](Sim::SimCore& c) {
                c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
            });
            // Long enough for the link's poll to find it silent.
            Pump(kWhileMs);
            break;
        case Act::InstOff:
            if (!m_powered) break;
            m_offSteps = static_cast<int>(2 + a % 3);  // this step and the next one to three
            PowerOff();
            Pump(kWhileMs);
            break;
        case Act::InstFault:
            InstFault(a);
            break;
        case Act::HostSaveWhileReading:
            HostSaveWhileReading(a);
            break;
        case Act::HostCloseInTransfer:
            HostCloseInTransfer(a);
            break;
        case Act::UserOpenTwoSlots:
            UserOpenTwoSlots(a);
            break;
        case Act::InstSyncFails:
            InstSyncFails(a);
            break;
        case Act::InstSyncLate:
            InstSyncFails(a, true);
            break;
        case Act::InstSendFails:
            InstSendFails(a);
            break;
        case Act::InstCycleListed:
            InstCycleListed(a);
            break;
        case Act::InstProtect:
            InstProtect(a);
            break;
        case Act::InstLoseSend:
            InstLoseSend(a);
            break;
        case Act::InstOffChanged:
            InstOffChanged(a);
            break;
        case Act::UserReceiveItem:
            UserReceiveItem(a);
            break;
        case Act::UserReceiveAll:
            UserReceiveAll(a);
            break;
        case Act::UserCommandBeside:
            UserCommandBeside(a);
            break;
        case Act::HostRestoreTiny:
            HostRestoreTiny(a);
            break;
        case Act::HostPostThenChunk:
            HostPostThenChunk(a);
            break;
        case Act::HostRestoreParams:
            HostRestoreParams(a);
            break;
        case Act::HostTwoThreads:
            HostTwoThreads(a);
            break;
        case Act::HostSuspendInRead:
            HostSuspendInRead(a);
            break;
        case Act::InstLoseAck:
            InstLoseAck(a);
            break;
        case Act::UserCancelSend:
            UserCancelSend(a);
            break;
        case Act::InstPanelDump:
            InstPanelDump(a);
            break;
        case Act::InstPanelChoose:
            InstPanelChoose(a);
            break;
        case Act::InstOffInRead:
            InstOffInRead(a);
            break;
        case Act::UserOpenSetFile:
            UserOpenSetFile(a);
            break;
        case Act::InstPanelDumpCurrent:
            InstPanelDumpCurrent(a);
            break;
        case Act::kCount:
            break;
    }
    if (beforeEdit && m_effect != nullptr)
        for (const Sim::ImageDiff& d : Diff(m_model, *beforeEdit, *Shown())) {
            if (m_options.trace) std::fprintf(stderr, "  . edited while disconnected: %s\n", d.label.c_str());
            m_offlineEdits.insert({static_cast<int>(d.area), d.index});
        }
    if (beforeChange && m_effect != nullptr && !(offAtStart && m_powered)) {
        std::map<std::pair<int, int>, std::vector<uint8_t>> newer;
        NoteChanged(*beforeChange, *Shown(), &newer);
        for (auto& [where, bytes] : newer)
            if (m_pendingRecords.count(where) != 0) m_pendingRecords[where] = std::move(bytes);
    }
    // A load sends what the user cancelled; a chunk the effect refused loaded nothing.
    if (loads && !m_chunkRefused) m_cancelled.clear();
    if (beforeLoadAfterRefusal && m_effect != nullptr)
        for (const Sim::ImageDiff& d : Diff(m_model, *beforeLoadAfterRefusal, *Shown(), false))
            m_afterRefusal.insert({static_cast<int>(d.area), d.index});
    if (m_effect != nullptr) Settle();
}

void Rig::Expire() {
    if (m_offSteps > 0 && --m_offSteps == 0) {
        Note("switched on");
        PowerOn();
    }
    if (m_silentSteps > 0 && --m_silentSteps == 0) {
        Note("answers again");
        m_sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
        m_faultsArmed = false;
    }
    if (m_protectSteps > 0 && --m_protectSteps == 0) {
        Note("memory protect off");
        m_sim->With([](Sim::SimCore& c) { c.State().protect = false; });
    }
    if (m_faultSteps > 0 && --m_faultSteps == 0) {
        Note("fault over");
        m_faultWaits = 0;
        m_sim->With([](Sim::SimCore& c) {
            c.ClearFaults();
            c.State().protect = false;
        });
        m_faultsArmed = false;
    }
}

VstIntPtr Rig::FromHostThread(const char* name, bool cancels, const std::function<VstIntPtr()>& call) {
    std::atomic<bool> done{false};
    VstIntPtr result = 0;
    const long waits = g_hostThreadWaits.load();
    bool busy = !cancels && Transferring(false);
    // How long the host's thread was blocked in the call (not how long the machine took to run it).
    long ms = 0;
    std::thread host([&] {
        g_hostThread.store(std::this_thread::get_id());
        const BlockedClock blocked;
        result = call();
        ms = blocked.Ms();
        g_hostThread.store(std::thread::id());
        done.store(true);
    });
    // The host's thread is let go of only once the call returns.
    while (!done.load())
        PumpUntil(
            [&] {
                if (!cancels && Transferring(false)) busy = true;
                return done.load();
            },
            1000);
    host.join();
    const std::string why = HeldWhy(ms, g_hostThreadWaits.load() - waits, busy, cancels);
    if (!why.empty())
        Fail(std::string("host-held/") + name, std::string("the host's ") + name + " from its own thread " +
                                                   why + (busy ? " [link busy]" : " [link idle]"));
    return result;
}

void Rig::HostSave(bool preset, bool fromHostThread) {
    void* data = nullptr;
    auto shownBefore = Shown();
    const VstIntPtr size =
        fromHostThread
            ? FromHostThread(
                  "effGetChunk", false,
                  [&] { return m_effect->dispatcher(m_effect, effGetChunk, preset ? 1 : 0, 0, &data, 0); })
            : Dispatch(effGetChunk, preset ? 1 : 0, 0, &data);
    SavedChunk saved;
    saved.preset = preset;
    saved.shown = Shown();
    if (!fromHostThread) saved.params = ReadParams();
    const char* state = m_savingWhileReading ? "while a connection reads the instrument"
                        : Connected()        ? "connected"
                                             : "disconnected";
    if (size <= 0 || data == nullptr) {
        Fail(m_savingWhileReading ? "nothing-lost/host-save-while-reading-empty"
             : preset             ? "nothing-lost/host-preset-empty"
                                  : "nothing-lost/host-chunk-empty",
             std::string("the host's ") + (preset ? "preset" : "bank") + " save returned no state (" + state +
                 ")");
        return;
    }
    saved.bytes.assign(static_cast<const char*>(data), static_cast<size_t>(size));
    if (preset && saved.bytes.size() > kPresetMaxBytes) {
        Fail("nothing-lost/preset-is-whole-bank", "the host's preset save (" + std::string(state) + ") is " +
                                                      std::to_string(size) +
                                                      " bytes: the whole bank, not one sound");
        return;
    }
    if (!preset) {
        // What a fresh effect shows of it.
        auto fresh = std::make_unique<Image>();
        bool loaded = false;
        LoadIntoFresh(saved.bytes, 0, fresh.get(), &loaded);
        if (!loaded || (m_savingWhileReading && saved.bytes.size() <= kPresetMaxBytes)) {
            Fail(m_savingWhileReading ? "nothing-lost/host-save-while-reading-empty"
                                      : "nothing-lost/host-chunk-unreadable",
                 "a fresh effect refuses the host's bank chunk (" + std::to_string(size) + " bytes, " +
                     state + ")");
            return;
        }
        // What the editor showed before a synchronisation failed is what it still saves.
        if (m_beforeFailedSync) {
            const auto lost = ChangedSinceFailedSync(*fresh);
            if (!lost.empty()) {
                // Nearer to what a fresh editor shows than to what this one showed.
                const bool initial = Diff(m_model, *m_initial, *fresh).size() < lost.size();
                Fail(initial ? "nothing-lost/host-save-after-failed-sync-initial"
                             : "nothing-lost/host-save-after-failed-sync-differs",
                     std::string("after a synchronisation that failed, the host's save holds ") +
                         (initial ? "the initial image" : "other data") + " in place of " + Short(lost));
                return;
            }
        }
        // A file opened while the connection reads is in a save made meanwhile.
        if (m_savingWhileReading && !m_readingFile.empty()) {
            std::vector<Sim::ImageDiff> lacks;
            for (const auto& [where, bytes] : m_readingFile) {
                const Sim::Area area = static_cast<Sim::Area>(where.first);
                const Sim::AreaInfo& info = Sim::GetAreaInfo(area);
                if (area == Sim::Area::CurMulti || area == Sim::Area::ExtControl) continue;
                const uint8_t* r =
                    fresh->Bytes() + info.offset + info.recordSize * static_cast<size_t>(where.second);
                if (std::memcmp(r, bytes.data(), bytes.size()) != 0)
                    lacks.push_back({area, where.second, Sim::RecordLabel(area, where.second)});
            }
            if (!lacks.empty()) {
                Fail("nothing-lost/host-save-while-reading-lacks-file",
                     "a host save while a connection reads the instrument lacks the file opened meanwhile: " +
                         Short(lacks));
                return;
            }
        }
        // Edits made while no instrument answered are in it as the editor shows them.
        std::vector<Sim::ImageDiff> edits;
        for (const Sim::ImageDiff& d : Diff(m_model, fromHostThread ? *shownBefore : *saved.shown, *fresh))
            if (m_offlineEdits.count({static_cast<int>(d.area), d.index}) != 0) edits.push_back(d);
        if (!edits.empty()) {
            Fail("nothing-lost/offline-edit-missing-from-save",
                 "an edit made while no instrument answered is not in the host's save: " + Short(edits));
            return;
        }
        auto diffs = Diff(m_model, *saved.shown, *fresh);
        // A save from the host's thread may have been answered before what the main thread changed
        // meanwhile (a receive that ended).
        if (!diffs.empty() && fromHostThread && Diff(m_model, *shownBefore, *fresh).empty()) {
            diffs.clear();
            saved.shown = std::move(shownBefore);
        }
        if (!diffs.empty()) {
            Fail("nothing-lost/host-chunk-differs", "the bank chunk (" + std::to_string(size) +
                                                        " bytes) in a fresh effect shows " + Short(diffs) +
                                                        " otherwise than the editor");
            return;
        }
    }
    m_chunks.push_back(std::move(saved));
    if (!preset) m_lastBank = &m_chunks.back();
}

bool Rig::LoadIntoFresh(const std::string& bytes, unsigned index, Image* out, bool* loaded) {
    std::unique_ptr<QorX0::IRemoteSynth> fresh(QorX0::RemoteSynthCreate(m_options.model));
    if (!fresh) return false;
    std::istringstream is(bytes, std::ios::binary);
    *loaded = fresh->LoadStream(is, index);
    if (auto* impl = dynamic_cast<QorX0::CRemoteSynthImpl*>(fresh.get())) impl->CopyImage(out);
    fresh.reset();
    Pump(5);
    return true;
}

void Rig::HostRestore(uint32_t arg, bool damaged) {
    if (m_chunks.empty()) return;
    const SavedChunk& c = m_chunks[arg % m_chunks.size()];
    std::string bytes = damaged ? Damage(c.bytes, arg >> 8) : c.bytes;
    auto before = Shown();
    const bool wasConnected = Connected() && Online();
    const VstIntPtr ok =
        Dispatch(effSetChunk, c.preset ? 1 : 0, static_cast<VstIntPtr>(bytes.size()), bytes.data());
    auto after = Shown();
    if (ok != 1) {
        Note("the chunk is refused");
        m_chunkRefused = true;
        const auto diffs = Diff(m_model, *before, *after);
        if (!diffs.empty())
            Fail("nothing-lost/refused-chunk-changed-image", "a refused host chunk changed " + Short(diffs));
        return;
    }
    if (!wasConnected) {
        for (const Sim::ImageDiff& d : Diff(m_model, *before, *after)) {
            const Sim::AreaInfo& info = Sim::GetAreaInfo(d.area);
            const uint8_t* r = after->Bytes() + info.offset + info.recordSize * static_cast<size_t>(d.index);
            m_pendingRecords[{static_cast<int>(d.area), d.index}] =
                std::vector<uint8_t>(r, r + info.recordSize);
        }
    }
}

void Rig::HostReopen(uint32_t arg) {
    // Now and then a new project in place of the last one.
    const bool fresh = arg % 4 == 0 || m_lastBank == nullptr;
    const std::string chunk = fresh ? std::string() : m_lastBank->bytes;
    CloseEffect();
    m_pendingRecords.clear();
    m_offlineEdits.clear();
    MakeEffect(fresh ? nullptr : &chunk);
}

void Rig::EndGestures() {
    if (m_keyHeld || m_wheelHeld) {
        m_screen.ButtonUp();
        m_keyHeld = m_wheelHeld = false;
        Pump(40);
    }
}

void Rig::UserKey(bool press, uint32_t arg) {
    if (!press) {
        if (m_keyHeld) EndGestures();
        return;
    }
    EndGestures();
    if (Root() == nullptr) return;
    const int key = static_cast<int>(arg % 52);  // a white key
    const ArtGeometry::Rect r = ArtGeometry::CtlRegionRect(key);
    m_screen.MoveTo(40 + ArtGeometry::kCtlKeyboardX + r.x + 6, 30 + ArtGeometry::kCtlKeyboardY + 55);
    m_screen.ButtonDown();
    m_keyHeld = true;
}

void Rig::UserWheel(bool press, uint32_t arg) {
    if (!press) {
        if (m_wheelHeld) EndGestures();
        return;
    }
    EndGestures();
    if (Root() == nullptr) return;
    m_screen.MoveTo(40 + 100, 30 + 566);
    m_screen.ButtonDown();
    m_wheelHeld = true;
    const int span = static_cast<int>(4 + arg % 24);
    for (int dy = 0; dy <= span; dy += 4) {
        m_screen.MoveTo(40 + 100, 30 + 566 - dy);
        Pump(10);
    }
}

void Rig::UserValue(uint32_t arg, int way) {
    EndGestures();
    BackgroundLayer* root = Root();
    if (root == nullptr) return;
    CTabControl* tab = root->GetMainTab(root->GetGUIMode());
    if (tab == nullptr) return;
    // A page of the tab, then a control of it.
    const int pages = tab->GetTabPageCount();
    if (pages > 0 && (arg & 0x80000000u) != 0) {
        tab->SetActivePageByIndex(static_cast<int>((arg >> 20) % static_cast<uint32_t>(pages)), true);
        Pump(60);
    }
    CTabPageLayer* page = tab->GetActivePage();
    if (page == nullptr) return;
    std::vector<CHfcControl*> controls;
    page->GetControlVec(controls);
    std::erase_if(controls, [](CHfcControl* c) {
        const tagHfcRect& r = c->GetRect();
        return !c->IsVisible() || !c->IsEnabled() || r.right - r.left < 4 || r.bottom - r.top < 4 ||
               r.bottom > BackgroundLayer::kAuditionPressLimitY;
    });
    if (controls.empty()) return;
    CHfcControl* c = controls[arg % controls.size()];
    if (m_options.trace)
        std::fprintf(stderr, "  . page %s control %s %d:%d way %d\n", page->GetName().c_str(),
                     typeid(*c).name(), c->GetId(), c->GetUserValue(), way);
    const tagHfcRect r = c->GetRect();
    const int cx = 40 + (r.left + r.right) / 2, cy = 30 + (r.top + r.bottom) / 2;
    m_screen.MoveTo(cx, cy);
    switch (way) {
        case 0: {  // a drag, up or down, in steps as a hand moves
            const int dir = (arg >> 8) & 1 ? -1 : 1;
            const int span = static_cast<int>(6 + (arg >> 9) % 30);
            m_screen.ButtonDown();
            for (int d = 0; d <= span; d += 3) {
                m_screen.MoveTo(cx, cy + dir * d);
                Pump(8);
            }
            m_screen.ButtonUp();
            break;
        }
        case 1: {  // a click, then arrow keys
            m_screen.Click();
            Pump(20);
            const int key = 28 + static_cast<int>((arg >> 8) % 4);
            for (uint32_t i = 0; i <= (arg >> 10) % 3; ++i) m_screen.Key(key, key);
            break;
        }
        default: {  // a double click opens the text, then typed text and Return
            static constexpr const char* kTexts[] = {"12",  "-3", "0",   "127", "999999",
                                                     "abc", "",   "1.5", "+7"};
            m_screen.DoubleClick();
            Pump(20);
            m_screen.Type(kTexts[(arg >> 8) % 9]);
            m_screen.Key(13, 0);
            break;
        }
    }
    Pump(40);
}

bool Rig::Utility(const std::string& item, const std::string& folder, const std::string& name,
                  std::vector<int> rows, bool accepted) {
    BackgroundLayer* root = Root();
    if (root == nullptr) return false;
    m_menuChoice = item;
    m_fileAnswer = HfcFileDialogAnswer{accepted, folder, name, std::move(rows)};
    CHfcControl* c = root->GetControlById(BackgroundLayer::kIdUtility, 0);
    if (c == nullptr) return false;
    const tagHfcRect r = c->GetRect();
    m_screen.MoveTo(40 + (r.left + r.right) / 2, 30 + (r.top + r.bottom) / 2);
    m_screen.Click();
    PumpUntil([&] { return Root() == nullptr || Root()->GetFileDialog() == nullptr; }, 60000);
    m_menuChoice.clear();
    return true;
}

void Rig::UserOpen(uint32_t arg) {
    EndGestures();
    if (m_files.empty()) return;
    const SavedFile& file = m_files[arg % m_files.size()];
    const bool damaged = (arg >> 8) % 4 == 0;
    if (m_options.trace)
        std::fprintf(stderr, "  . open %s%s into %u (%s)\n", file.path.c_str(), damaged ? " damaged" : "",
                     (arg >> 12) % 4, Connected() ? "connected" : "disconnected");
    std::string path = file.path;
    if (damaged) {
        path = m_dir + "/damaged" + std::to_string(m_fileCount++) +
               std::filesystem::path(file.path).extension().string();
        WriteAll(path, Damage(ReadAll(file.path), arg >> 10));
    }
    // Where it goes: the bank or item of the file's kind the user has chosen.
    const unsigned place = (arg >> 12) % 4;
    // What the link still owes the instrument (the editor just opened finding it again) goes first:
    // what the file changes is looked at alone.
    if (Connected()) Settle();
    auto before = Shown();
    // The instrument switched on at this step answered before the file: what was loaded while it did
    // not is looked at now, before the file goes over it.
    if (Healthy() && Connected() && Online() && !KeptLoadedOffline(*before)) return;
    auto instrumentBefore = m_sim->With([](Sim::SimCore& c) { return c.Image(); });
    // The file dialog ends a browser's audition: the instrument's current sound goes back to the
    // saved one the editor shows.
    const bool auditioning = m_synth->GetAuditionState();
    const bool connected = Connected();
    bool loaded = false;
    if (connected) {
        // The Utility menu's Load puts a bank into the current sound's bank.
        if (file.kind == QorX0::FTYPE_BANKPROG || file.kind == QorX0::FTYPE_BANKCOMBI) {
            QorX0::SOUNDINDEX s = m_synth->GetCurSound();
            s.bank = static_cast<uint8_t>(place);
            m_synth->PutCurSound(s);
            Settle();
            before = Shown();
            instrumentBefore = m_sim->With([](Sim::SimCore& c) { return c.Image(); });
        }
        Utility("Load", std::filesystem::path(path).parent_path().string(),
                std::filesystem::path(path).filename().string(), {}, true);
        loaded = true;  // the editor tells whether it did
    } else {
        // Without an instrument the program's File menu opens it (the Utility menu needs one).
        const unsigned index = file.kind == QorX0::FTYPE_BANKPROG || file.kind == QorX0::FTYPE_BANKCOMBI
                                   ? place
                               : file.kind == QorX0::FTYPE_DKIT ? 10 + place
                                                                : 0;
        loaded = m_synth->LoadFile(path.c_str(), index);
        Pump(40);
    }
    Settle();
    auto after = Shown();
    const auto changed = Diff(m_model, *before, *after);
    // A damaged file the editor refused (told by its box when connected) loaded nothing: what the user
    // cancelled stays held back.
    if (damaged && (!loaded || changed.empty())) m_chunkRefused = true;
    if (damaged && !loaded) {
        auto byFile = changed;
        // The instrument switched on at this step and answered while the file was refused: the
        // connection's read brought its own records, which are not the file's. A record the editor now
        // shows as the instrument held it before the step is the read's.
        if (!connected && Connected())
            std::erase_if(byFile, [&](const Sim::ImageDiff& d) {
                if (d.index < 0) return false;
                const Sim::AreaInfo& info = Sim::GetAreaInfo(d.area);
                const uint8_t* r =
                    after->Bytes() + info.offset + info.recordSize * static_cast<size_t>(d.index);
                return std::memcmp(r, instrumentBefore.Record(d.area, d.index), info.recordSize) == 0;
            });
        if (!byFile.empty())
            Fail("nothing-lost/refused-file-changed-image",
                 "a refused damaged file changed " + Short(byFile));
    }
    if (!connected && loaded) {
        for (const Sim::ImageDiff& d : changed) {
            const Sim::AreaInfo& info = Sim::GetAreaInfo(d.area);
            const uint8_t* r = after->Bytes() + info.offset + info.recordSize * static_cast<size_t>(d.index);
            m_pendingRecords[{static_cast<int>(d.area), d.index}] =
                std::vector<uint8_t>(r, r + info.recordSize);
        }
    }
    if (connected && damaged && changed.empty() && m_powered) {
        const auto instrumentAfter = m_sim->With([](Sim::SimCore& c) { return c.Image(); });
        auto moved = instrumentBefore.Compare(instrumentAfter.Data(), Sim::SimImage::kImageSize);
        // What the link still owed goes as the instrument comes back (a connection's send, after the
        // snapshot): a record that now holds what the editor showed before the file is not the file's.
        const auto apart = m_sim->With(
            [&](Sim::SimCore& c) { return c.CompareWithEditor(before->Bytes(), sizeof *before, false); });
        std::erase_if(moved, [&](const Sim::ImageDiff& d) {
            return std::none_of(apart.begin(), apart.end(), [&](const Sim::ImageDiff& a) {
                return a.area == d.area && a.index == d.index;
            });
        });
        if (auditioning) {
            const auto untold = m_sim->With(
                [&](Sim::SimCore& c) { return c.CompareWithEditor(after->Bytes(), sizeof *after, false); });
            std::erase_if(moved, [&](const Sim::ImageDiff& d) {
                const bool current = d.area == Sim::Area::CurProgram || d.area == Sim::Area::CurCombination;
                return current && std::none_of(untold.begin(), untold.end(), [&](const Sim::ImageDiff& u) {
                           return u.area == d.area && u.index == d.index;
                       });
            });
        }
        if (!moved.empty())
            Fail("nothing-lost/refused-file-changed-instrument",
                 "a damaged file the editor did not show changed the instrument's " + Short(moved));
    }
}

void Rig::UserSave(uint32_t arg, bool pcg) {
    EndGestures();
    const std::string name =
        (pcg ? "export" : "save") + std::to_string(m_fileCount++) + (pcg ? ".PCG" : ".Xall");
    const int row = static_cast<int>(arg % 4);
    m_answeredShown.reset();
    Utility(pcg ? "Export" : "Save", m_dir, name, row == 0 ? std::vector<int>{} : std::vector<int>{row},
            true);
    const std::string path = m_dir + "/" + name;
    if (!std::filesystem::exists(path)) return;
    QorX0::FTYPE kind = QorX0::FTYPE_UNKNOWN;
    uint8_t model = 0;
    if (!QorX0::PersistFindStreamType(path.c_str(), &kind, &model)) {
        Fail("nothing-lost/saved-file-unreadable", "the saved " + name + " is of no kind the editor reads");
        return;
    }
    const SavedFile file{path, kind, 0};
    // Exports are in other models' formats, which hold less than this one: they are only read back.
    // A save holds what the editor showed when the user answered its dialog: an instrument's data
    // received between the click and the answer (the link coming back) is what the user saw then,
    // and what arrives after it (and the current bank the link takes from the instrument) is not.
    if (!pcg && m_answeredShown == nullptr) {
        Fail("rig/save-without-dialog", "the saved " + name + " was written without its dialog answered");
        return;
    }
    if (!pcg) CheckFile(file, *m_answeredShown, m_answeredBank);
    m_files.push_back(file);
}

void Rig::CheckFile(const SavedFile& file, const Image& shown, unsigned bank) {
    // A fresh editor loads it into the place it came from: every record it brings equals what was shown.
    auto fresh = std::make_unique<Image>();
    auto init = std::make_unique<Image>();
    bool loaded = false;
    LoadIntoFresh(std::string(), 0, init.get(), &loaded);
    unsigned index = 0;
    if (file.kind == QorX0::FTYPE_BANKPROG || file.kind == QorX0::FTYPE_BANKCOMBI) index = bank;
    LoadIntoFresh(ReadAll(file.path), index, fresh.get(), &loaded);
    if (!loaded) {
        Fail("nothing-lost/saved-file-refused", "a fresh editor refuses the saved " + file.path);
        return;
    }
    std::vector<Sim::ImageDiff> wrong;
    const auto brought = Diff(m_model, *init, *fresh);
    const auto differs = Diff(m_model, shown, *fresh);
    for (const Sim::ImageDiff& d : differs)
        for (const Sim::ImageDiff& b : brought)
            if (b.area == d.area && b.index == d.index && d.area != Sim::Area::CurMulti &&
                d.area != Sim::Area::CurProgram && d.area != Sim::Area::CurCombination)
                wrong.push_back(d);
    if (!wrong.empty())
        Fail("nothing-lost/saved-file-differs",
             "the saved file loads " + Short(wrong) + " otherwise than the editor showed it");
}

void Rig::UserImport(uint32_t arg) {
    EndGestures();
    std::vector<const SavedFile*> pcgs;
    for (const SavedFile& f : m_files)
        if (IsExport(f)) pcgs.push_back(&f);
    if (pcgs.empty()) return;
    const SavedFile& f = *pcgs[arg % pcgs.size()];
    Utility("Import", m_dir, std::filesystem::path(f.path).filename().string(), {}, true);
}

void Rig::UserBrowser(uint32_t arg) {
    EndGestures();
    BackgroundLayer* root = Root();
    if (root == nullptr) return;
    switch (arg % 3) {
        case 0:
            root->RequestOpenWriteBrowser();
            break;
        case 1:
            root->OpenRenameBrowser(0);
            break;
        default:
            root->RequestOpenRedBrowser(0, QorX0::kModeProgEdit, 0x100);
            break;
    }
    PumpUntil([&] { return Root() == nullptr || Root()->GetModalLayer() != nullptr; }, 1000);
    Pump(100);
    // Cancelled: a click beside the page.
    m_screen.MoveTo(40 + 600, 30 + 300);
    m_screen.Click();
    PumpUntil([&] { return Root() == nullptr || Root()->GetModalLayer() == nullptr; }, 2000);
}

void Rig::InstPanel(uint32_t arg) {
    if (!m_powered) return;
    m_sim->With([arg](Sim::SimCore& c) {
        switch (arg % 3) {
            case 0:
                c.PanelProgramChange(static_cast<int>((arg >> 4) % 3), static_cast<int>((arg >> 8) % 128));
                break;
            case 1: {
                static constexpr uint8_t kModes[] = {Sim::Mode::CombiPlay, Sim::Mode::ProgPlay,
                                                     Sim::Mode::Global};
                c.PanelModeChange(kModes[(arg >> 4) % 3]);
                break;
            }
            default:
                c.PanelMasterVolume((arg >> 4) % 0x3FFF);
                break;
        }
    });
}

void Rig::InstFault(uint32_t arg) {
    if (!m_powered) return;
    m_faultSteps = 2;
    long waits = 0;  // the answers the fault withholds
    m_faultsArmed = true;
    m_sim->With([arg, &waits](Sim::SimCore& c) {
        switch (arg % 4) {
            case 0: {  // a refusal
                Sim::Fault f = Sim::Fault::Make(Sim::FaultAction::ErrorReply, Sim::kAnyCode).Times(2);
                f.errorCode = Sim::Code::LoadError;
                f.reason = Sim::Reason::Other;
                c.AddFault(f);
                break;
            }
            case 1: {  // lost bytes
                Sim::Fault f = Sim::Fault::Make(Sim::FaultAction::Truncate, Sim::kAnyCode).Times(2);
                f.offset = 6;
                c.AddFault(f);
                waits = 2;
                break;
            }
            case 2: {  // a late answer
                Sim::Fault f = Sim::Fault::Make(Sim::FaultAction::Delay, Sim::kAnyCode).Times(1);
                f.delayMs = 1200;
                c.AddFault(f);
                waits = 1;
                break;
            }
            default:  // memory protected
                c.State().protect = true;
                break;
        }
    });
    m_faultWaits = waits;
}

void Rig::NoteChanged(const Image& before, const Image& after,
                      std::map<std::pair<int, int>, std::vector<uint8_t>>* records) const {
    for (const Sim::ImageDiff& d : Diff(m_model, before, after)) {
        const Sim::AreaInfo& info = Sim::GetAreaInfo(d.area);
        const uint8_t* r = after.Bytes() + info.offset + info.recordSize * static_cast<size_t>(d.index);
        (*records)[{static_cast<int>(d.area), d.index}] = std::vector<uint8_t>(r, r + info.recordSize);
    }
}

const SavedFile* Rig::LoadLibraryFile(uint32_t arg,
                                      std::map<std::pair<int, int>, std::vector<uint8_t>>* records,
                                      bool everything) {
    std::vector<const SavedFile*> files;
    for (const SavedFile& f : m_files)
        if (f.kind < QorX0::FTYPE_PCG_FIRST) files.push_back(&f);
    if (files.empty() || m_synth == nullptr) return nullptr;
    // The file arg picks, or the next one that holds no more than a bank (not the whole memory, nor
    // every bank or every item of an area, as a file the user saved may).
    auto small = [](QorX0::FTYPE kind) {
        return kind == QorX0::FTYPE_BANKPROG || kind == QorX0::FTYPE_BANKCOMBI || kind == QorX0::FTYPE_PROG ||
               kind == QorX0::FTYPE_COMBI || kind == QorX0::FTYPE_MULTI || kind == QorX0::FTYPE_DKIT ||
               kind == QorX0::FTYPE_APAT || kind == QorX0::FTYPE_EXTC;
    };
    size_t pick = arg % files.size();
    for (size_t n = 0; !everything && n < files.size() && !small(files[pick]->kind); ++n)
        pick = (pick + 1) % files.size();
    if (!everything && !small(files[pick]->kind)) return nullptr;
    const SavedFile& file = *files[pick];
    const unsigned place = (arg >> 8) % 4;
    const unsigned index = file.kind == QorX0::FTYPE_BANKPROG || file.kind == QorX0::FTYPE_BANKCOMBI ? place
                           : file.kind == QorX0::FTYPE_DKIT ? 10 + place
                                                            : 0;
    if (m_options.trace) std::fprintf(stderr, "  . open %s into %u\n", file.path.c_str(), index);
    auto before = Shown();
    if (!m_synth->LoadFile(file.path.c_str(), index)) return nullptr;
    NoteChanged(*before, *Shown(), records);
    return &file;
}

std::vector<Sim::ImageDiff> Rig::Missing(const std::map<std::pair<int, int>, std::vector<uint8_t>>& records,
                                         bool onInstrument) {
    std::vector<Sim::ImageDiff> lost;
    auto shown = Shown();
    for (const auto& [where, bytes] : records) {
        const Sim::Area area = static_cast<Sim::Area>(where.first);
        const Sim::AreaInfo& info = Sim::GetAreaInfo(area);
        if (area == Sim::Area::CurMulti || area == Sim::Area::CurProgram ||
            area == Sim::Area::CurCombination || area == Sim::Area::ExtControl)
            continue;
        const uint8_t* r = shown->Bytes() + info.offset + info.recordSize * static_cast<size_t>(where.second);
        bool same = std::memcmp(r, bytes.data(), bytes.size()) == 0;
        if (same && onInstrument)
            same = m_sim->With([&](Sim::SimCore& c) {
                return std::memcmp(c.Image().Record(area, where.second), bytes.data(), bytes.size()) == 0;
            });
        if (!same) lost.push_back({area, where.second, Sim::RecordLabel(area, where.second)});
    }
    return lost;
}

void Rig::AwaitInstrument(uint32_t ms) {
    PumpUntil([&] { return m_effect == nullptr || (Connected() && Online() && LinkIdle()); }, ms);
    if (m_effect != nullptr) Settle();
}

// Fault codes of what the editor asks the instrument for when it reads its memory, and of the dumps
// it sends it.
constexpr int kReadRequests[] = {Sim::Rx::AllReq,        Sim::Rx::ProgReq,      Sim::Rx::CombiReq,
                                 Sim::Rx::MultiReq,      Sim::Rx::GlobalReq,    Sim::Rx::DrumKitReq,
                                 Sim::Rx::ArpPatternReq, Sim::Rx::ExtControlReq};
size_t Rig::MemoryReads() const {
    return m_sim->With([](Sim::SimCore& c) {
        size_t n = 0;
        for (const int code : kReadRequests) n += c.ReceivedOf(code);
        return n;
    });
}
constexpr int kSentDumps[] = {Sim::Code::AllDump,        Sim::Code::ProgDump,      Sim::Code::CombiDump,
                              Sim::Code::MultiDump,      Sim::Code::GlobalDump,    Sim::Code::DrumKitDump,
                              Sim::Code::ArpPatternDump, Sim::Code::ExtControlDump};

void Rig::HostSaveWhileReading(uint32_t arg) {
    EndGestures();
    if (!m_powered || !Healthy()) return;
    m_readingFile.clear();
    // From the host's own thread, or from the plug-in's main thread as a host that runs it there.
    auto saveNow = [this, arg] {
        m_savingWhileReading = true;
        HostSave(false, (arg & 4) != 0);
        m_savingWhileReading = false;
    };
    if (arg % 2 == 1) {
        // Switched off, a file opened meanwhile, switched on: the link reads it again as it comes back.
        PowerOff();
        Pump(kWhileMs);
        LoadLibraryFile(arg >> 4, &m_readingFile);
        for (const auto& [where, bytes] : m_readingFile) m_pendingRecords[where] = bytes;
        PowerOn();
        WhileTransfer(saveNow, true, kComeBackMs);
    } else {
        // The host opens its project; the user opens a file as the connection reads.
        if (m_lastBank == nullptr) return;
        const std::string chunk = m_lastBank->bytes;
        CloseEffect();
        m_pendingRecords.clear();
        m_offlineEdits.clear();
        MakeEffect(&chunk, [&] {
            LoadLibraryFile(arg >> 4, &m_readingFile);
            for (const auto& [where, bytes] : m_readingFile) m_pendingRecords[where] = bytes;
            saveNow();
        });
    }
    m_readingFile.clear();
}

void Rig::HostCloseInTransfer(uint32_t arg) {
    EndGestures();
    if (m_lastBank == nullptr) return;
    const std::string chunk = m_lastBank->bytes;
    auto close = [this, arg] { CloseEffect((arg & 4) != 0); };
    if (arg % 2 == 0 || !(Healthy() && Connected() && Online())) {
        // Closed while the connection of a project just opened reads the instrument.
        CloseEffect();
        m_pendingRecords.clear();
        m_offlineEdits.clear();
        MakeEffect(&chunk, close);
    } else {
        // Closed while the project it restored goes to the instrument.
        std::string bytes = chunk;
        m_whileTransfer = close;
        m_whileReading = false;
        Dispatch(effSetChunk, 0, static_cast<VstIntPtr>(bytes.size()), bytes.data());
        const bool ran = !m_whileTransfer;
        m_whileTransfer = nullptr;
        if (m_effect != nullptr && !ran) WhileTransfer(close, false, 2000);
    }
    // The host opens the project again, as it saved it, once the closed effect has gone (or at once,
    // while what the instrument was sending the closed one still comes).
    if (m_effect == nullptr) {
        if ((arg & 8) == 0) Pump(300);
        m_pendingRecords.clear();
        m_offlineEdits.clear();
        MakeEffect(&chunk);
    }
}

void Rig::UserOpenTwoSlots(uint32_t arg) {
    EndGestures();
    const SavedFile* kit = nullptr;
    for (const SavedFile& f : m_files)
        if (f.kind == QorX0::FTYPE_DKIT) kit = &f;
    if (kit == nullptr || !Healthy()) return;
    if (m_powered) {
        PowerOff();
        Pump(kWhileMs);
    }
    m_offSteps = 0;
    const unsigned first = 4 + arg % 6;
    const unsigned second = first + 1 + (arg >> 4) % 4;
    if (m_options.trace)
        std::fprintf(stderr, "  . open %s into kits %u and %u\n", kit->path.c_str(), first, second);
    auto before = Shown();
    m_synth->LoadFile(kit->path.c_str(), first);
    m_synth->LoadFile(kit->path.c_str(), second);
    std::map<std::pair<int, int>, std::vector<uint8_t>> both;
    NoteChanged(*before, *Shown(), &both);
    for (const auto& [where, bytes] : both) m_pendingRecords[where] = bytes;
    PowerOn();
    // A suspended effect starts no connection and sends nothing: what it owes waits for the resume.
    if (m_suspended) return;
    AwaitInstrument(m_everOnline ? kComeBackMs : kFoundLaterMs);
    if (m_effect == nullptr || !(Connected() && Online())) return;
    const auto lost = Missing(both, true);
    if (!lost.empty())
        Fail("nothing-lost/two-slots-of-one-file",
             "one file opened into two slots while the instrument was off: once it is on, " + Short(lost) +
                 " differ from the file (in the editor or on the instrument)");
}

void Rig::InstSyncFails(uint32_t arg, bool late) {
    EndGestures();
    if (!m_powered || !Healthy() || !(Connected() && Online())) return;
    // The dump never comes, it is cut, the instrument goes off; or it comes after the link's wait.
    const int way = late ? 3 : static_cast<int>(arg % 3);
    PowerOff();
    Pump(kWhileMs);
    std::map<std::pair<int, int>, std::vector<uint8_t>> loaded;
    LoadLibraryFile(arg >> 4, &loaded);
    for (const auto& [where, bytes] : loaded) m_pendingRecords[where] = bytes;
    auto before = Shown();
    const bool answer = m_answerYes;
    m_faultsArmed = true;
    m_sim->With([&](Sim::SimCore& c) {
        for (const int code : kReadRequests) {
            if (way == 0) c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, code).Times(0));
            if (way == 1) {
                Sim::Fault f = Sim::Fault::Make(Sim::FaultAction::Truncate, code).Times(0);
                f.offset = 40 + (arg >> 8) % 2000;
                c.AddFault(f);
            }
            if (way == 3) {
                Sim::Fault f = Sim::Fault::Make(Sim::FaultAction::Delay, code).Times(1);
                f.delayMs = kLateAnswerMs;
                c.AddFault(f);
            }
        }
    });
    const auto on = std::chrono::steady_clock::now();
    // The retry the link offers is declined; each answer withheld costs its wait.
    m_answerYes = false;
    m_faultWaits += 50;
    m_sawTransfer = false;
    PowerOn();
    if (way == 2) {
        WhileTransfer([this] { PowerOff(); }, true, kComeBackMs);
        // Off only if the read came: an instrument on is not switched on again.
        if (!m_powered) m_offSteps = 2;
    } else {
        m_faultSteps = 2;
    }
    // Until the link has tried and given up, and the late answer has come.
    PumpUntil([&] { return m_effect == nullptr || (m_sawTransfer && !Transferring(false)); }, 20000);
    Pump(300);
    if (way == 3)
        PumpUntil(
            [&] {
                return m_effect == nullptr || std::chrono::steady_clock::now() - on >
                                                  std::chrono::milliseconds(kLateAnswerMs + 2000);
            },
            kLateAnswerMs + 4000);
    m_answerYes = answer;
    if (m_effect == nullptr) return;
    m_beforeFailedSync = std::move(before);
    HostSave(false);
    if (m_verdict.Ok()) {
        const auto changed = ChangedSinceFailedSync(*Shown());
        if (!changed.empty())
            Fail("nothing-lost/failed-sync-changed-image",
                 "a synchronisation that failed changed what the editor shows: " + Short(changed));
    }
    m_beforeFailedSync.reset();
}

void Rig::InstSendFails(uint32_t arg) {
    EndGestures();
    if (m_lastBank == nullptr || !m_powered || !Healthy()) return;
    const std::string chunk = m_lastBank->bytes;
    // The project opens; the instrument refuses what the editor sends it.
    m_faultsArmed = true;
    m_sim->With([](Sim::SimCore& c) {
        for (const int code : kSentDumps) {
            Sim::Fault f = Sim::Fault::Make(Sim::FaultAction::ErrorReply, code).Times(0);
            f.errorCode = Sim::Code::LoadError;
            f.reason = Sim::Reason::Other;
            c.AddFault(f);
        }
    });
    CloseEffect();
    m_pendingRecords.clear();
    m_offlineEdits.clear();
    MakeEffect(&chunk);
    m_sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
    m_faultsArmed = false;
    if (m_effect == nullptr) return;
    // A file opened afterwards, then the instrument switched off and on: the link connects again.
    std::map<std::pair<int, int>, std::vector<uint8_t>> loaded;
    LoadLibraryFile(arg, &loaded);
    for (const auto& [where, bytes] : loaded)
        if (m_pendingRecords.count(where) != 0) m_pendingRecords[where] = bytes;
    Settle();
    PowerOff();
    Pump(kWhileMs);
    PowerOn();
    AwaitInstrument(kComeBackMs);
    if (m_effect == nullptr || !(Connected() && Online())) return;
    const auto lost = Missing(loaded, true);
    if (!lost.empty())
        Fail("nothing-lost/loaded-after-failed-send-lost-at-reconnect",
             "a file opened after a send the instrument refused is gone after the reconnection: " +
                 Short(lost));
}

void Rig::InstCycleListed(uint32_t arg) {
    if (!m_powered || !Healthy() || !(Connected() && Online())) return;
    // An edit of the current sound, which the instrument holds in its edit buffer only.
    UserValue(arg, 0);
    Settle();
    // Off: it hears nothing and answers nothing; its ports stay listed.
    m_faultsArmed = true;
    const Sim::SimImage memory = m_sim->With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
        return c.Image();
    });
    Pump(kWhileMs + (arg >> 8) % 2000);
    // On: its memory as it was, its current sounds the stored ones.
    const int gmBank = m_model == Sim::Model::Tolva ? 4 : 5;
    m_sim->With([&](Sim::SimCore& c) {
        c.ClearFaults();
        c.Image() = memory;
        const Sim::SimState& st = c.State();
        const Sim::AreaInfo& prog = Sim::GetAreaInfo(Sim::Area::CurProgram);
        const Sim::AreaInfo& combi = Sim::GetAreaInfo(Sim::Area::CurCombination);
        if (st.progBank < gmBank)
            std::memcpy(c.Image().Record(Sim::Area::CurProgram, 0),
                        c.Image().Record(Sim::Area::Program, st.progBank * 128 + st.progNumber),
                        prog.recordSize);
        if (st.combiBank < 3)
            std::memcpy(c.Image().Record(Sim::Area::CurCombination, 0),
                        c.Image().Record(Sim::Area::Combination, st.combiBank * 128 + st.combiNumber),
                        combi.recordSize);
        c.ClearLogs();
    });
    m_faultsArmed = false;
    m_noteBalance.clear();
    m_lastBend.clear();
    m_cycledListed = true;
    Pump(kWhileMs);
}

// ---- commands, refusals and the host's hand-over

bool Rig::Command(int command, int item, int bank, int number, int flags, RecordKeys about) {
    if (m_synth == nullptr) return false;
    if (m_options.trace)
        std::fprintf(stderr, "  . command %d (%d, %d, %d, %d)\n", command, item, bank, number, flags);
    m_cancelPressed = false;
    const bool ok = m_synth->ExecCommand(command, item, bank, number, flags);
    // The menu tells a command that failed in a box of its own, the user's own Cancel apart: what
    // the command was about may differ, and nothing else.
    if (!ok && !m_cancelPressed) {
        Box box;
        box.text = "the command " + std::to_string(command) + " failed";
        box.seen = true;
        if (about.empty())
            for (const Sim::Area area : Sim::AllAreas()) AddArea(m_model, area, 0, -1, &about);
        box.named = std::move(about);
        box.longMessages = LongMessages();
        if (m_options.trace) std::fprintf(stderr, "  . box: %s\n", box.text.c_str());
        m_shownBoxes.push_back(std::move(box));
    }
    return ok;
}

float Rig::GetParam(VstInt32 index) {
    HostCall call(*this, "getParameter");
    return m_effect->getParameter(m_effect, index);
}

void Rig::SetParam(VstInt32 index, float value) {
    HostCall call(*this, "setParameter");
    m_effect->setParameter(m_effect, index, value);
}

std::vector<float> Rig::ReadParams() {
    std::vector<float> params;
    if (m_effect == nullptr) return params;
    for (VstInt32 i = 0; i < m_effect->numParams; ++i) params.push_back(GetParam(i));
    return params;
}

std::string Rig::SaveBankBytes() {
    void* data = nullptr;
    const VstIntPtr size = Dispatch(effGetChunk, 0, 0, &data);
    if (size <= 0 || data == nullptr) return std::string();
    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

std::vector<Sim::ImageDiff> Rig::Unequal(const RecordKeys& keys) {
    std::vector<Sim::ImageDiff> out;
    if (keys.empty() || m_effect == nullptr) return out;
    auto shown = Shown();
    const bool audition = m_synth->GetAuditionState();
    for (const auto& [a, index] : keys) {
        const Sim::Area area = static_cast<Sim::Area>(a);
        if (area == Sim::Area::CurMulti || area == Sim::Area::ExtControl) continue;
        if ((area == Sim::Area::CurProgram || area == Sim::Area::CurCombination) && audition) continue;
        const Sim::AreaInfo& info = Sim::GetAreaInfo(area);
        const uint8_t* mine = shown->Bytes() + info.offset + info.recordSize * static_cast<size_t>(index);
        const bool same = m_sim->With([&](Sim::SimCore& c) {
            return std::memcmp(c.Image().Record(area, index), mine, info.recordSize) == 0;
        });
        if (!same) out.push_back({area, index, Sim::RecordLabel(area, index)});
    }
    return out;
}

void Rig::ChangeStateUnheard(uint32_t arg) {
    m_sim->With([arg](Sim::SimCore& c) {
        Sim::SimState& st = c.State();
        st.mode = st.mode == Sim::Mode::ProgPlay ? Sim::Mode::CombiPlay : Sim::Mode::ProgPlay;
        st.progBank = static_cast<uint8_t>(1 + arg % 3);
        st.progNumber = static_cast<uint8_t>((arg >> 2) % 128);
        st.combiBank = static_cast<uint8_t>(1 + (arg >> 9) % 2);
        st.combiNumber = static_cast<uint8_t>((arg >> 10) % 128);
        // What it plays is what its memory holds there: its edit buffers are those sounds.
        std::memcpy(c.Image().Record(Sim::Area::CurProgram, 0),
                    c.Image().Record(Sim::Area::Program, st.progBank * 128 + st.progNumber),
                    Sim::GetAreaInfo(Sim::Area::CurProgram).recordSize);
        std::memcpy(c.Image().Record(Sim::Area::CurCombination, 0),
                    c.Image().Record(Sim::Area::Combination, st.combiBank * 128 + st.combiNumber),
                    Sim::GetAreaInfo(Sim::Area::CurCombination).recordSize);
    });
}

std::string Rig::CurrentStateDiffers() {
    if (m_effect == nullptr || m_synth->GetAuditionState()) return std::string();
    auto shown = Shown();
    const auto d = m_sim->With(
        [&](Sim::SimCore& c) { return c.CompareWithEditor(shown->Bytes(), sizeof *shown, true); });
    for (const Sim::ImageDiff& x : d)
        if (x.area == Sim::Area::CurProgram || x.area == Sim::Area::CurCombination ||
            (x.area == Sim::Area::Global && x.index < 0))
            return x.label.empty() ? Sim::RecordLabel(x.area, x.index) : x.label;
    return std::string();
}

void Rig::InstProtect(uint32_t arg) {
    if (!m_powered || !Healthy()) return;
    m_protectSteps = static_cast<int>(2 + arg % 3);  // this step and the next one to three
    m_refusalSinceSync = true;
    m_sim->With([](Sim::SimCore& c) { c.State().protect = true; });
    // Sometimes the host closes the editor meanwhile: what is refused now is told to nobody at once.
    if ((arg >> 4) % 2 == 1) CloseEditor();
}

void Rig::InstLoseSend(uint32_t arg) {
    EndGestures();
    const SavedFile* kit = nullptr;
    for (const SavedFile& f : m_files)
        if (f.kind == QorX0::FTYPE_DKIT) kit = &f;
    if (kit == nullptr || !Healthy() || !(Connected() && Online())) return;
    Settle();
    // Only the file's dump is to go: a kit the editor still owes (one whose send gave up, say) would
    // go with it, and its dump could be the one lost.
    if (QorX0::CRemoteSynthImpl* impl = Impl(); impl == nullptr || impl->OwedCount() != 0) return;
    const int index = static_cast<int>(arg % 20);
    const size_t kitBytes = Sim::GetAreaInfo(Sim::Area::DrumKit).recordSize;
    const int kits = Sim::GetAreaInfo(Sim::Area::DrumKit).capacity;
    // The dump goes unanswered, and the instrument never took it: lost on its way. What every kit
    // held, so that the one the lost dump carried is put back, and the messages received so far,
    // which came before the loss.
    size_t seen = 0;
    m_faultsArmed = true;
    const std::vector<uint8_t> held = m_sim->With([&](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Code::DrumKitDump).Times(1));
        seen = c.ReceivedMessages().size();
        const uint8_t* r = c.Image().Record(Sim::Area::DrumKit, 0);
        return std::vector<uint8_t>(r, r + kitBytes * static_cast<size_t>(kits));
    });
    if (m_options.trace)
        std::fprintf(stderr, "  . open %s into kit %d, its dump lost\n", kit->path.c_str(), index);
    auto before = Shown();
    m_synth->LoadFile(kit->path.c_str(), static_cast<unsigned>(index));
    // The kit the lost dump carried (-1: every kit), once it came.
    std::optional<int> lostKit;
    PumpUntil(
        [&] {
            return m_sim->With([&](Sim::SimCore& c) {
                const auto& messages = c.ReceivedMessages();
                for (size_t i = seen; i < messages.size(); ++i) {
                    const std::vector<uint8_t>& m = messages[i].bytes;
                    if (m.size() > 6 && m[0] == 0xF0 && m[4] == Sim::Code::DrumKitDump) {
                        lostKit = m[5] == 1 ? m[6] : -1;
                        for (int k = 0; k < kits; ++k)
                            if (*lostKit < 0 || k == *lostKit)
                                std::memcpy(c.Image().Record(Sim::Area::DrumKit, k),
                                            held.data() + kitBytes * static_cast<size_t>(k), kitBytes);
                        return true;
                    }
                }
                return false;
            });
        },
        5000);
    m_sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
    m_faultsArmed = false;
    if (!lostKit) return;
    for (const Sim::ImageDiff& d : Diff(m_model, *before, *Shown(), false))
        if (d.area == Sim::Area::DrumKit && (*lostKit < 0 || d.index == *lostKit))
            m_lostRecords.insert({static_cast<int>(d.area), d.index});
}

void Rig::InstOffChanged(uint32_t arg) {
    EndGestures();
    if (!m_powered || !Healthy() || !(Connected() && Online())) return;
    PowerOff();
    Pump(kWhileMs);
    ChangeStateUnheard(arg);
    PowerOn();
    // A suspended effect reads nothing again until the host resumes it.
    if (m_suspended) return;
    AwaitInstrument(kComeBackMs);
    if (m_effect == nullptr || !(Connected() && Online())) return;
    const std::string differs = CurrentStateDiffers();
    if (!differs.empty())
        Fail("in-sync/current-sounds-after-off-and-on:" + differs,
             "switched off and on with its mode and current sounds changed, the instrument differs from "
             "the editor in its " +
                 differs);
}

void Rig::UserReceiveAll(uint32_t arg) {
    EndGestures();
    if (!Healthy() || !(Connected() && Online())) return;
    Settle();
    // Switched off and on between two polls: its mode and current sounds changed unheard.
    if (arg % 2 == 1) ChangeStateUnheard(arg >> 1);
    if (!Command(2, 0, 0, 0, 0)) return;
    Settle();
    const std::string differs = CurrentStateDiffers();
    if (!differs.empty())
        Fail("in-sync/receive-all-missed-current-sounds:" + differs,
             "after Receive All the editor shows another " + differs + " than the instrument's");
}

void Rig::UserReceiveItem(uint32_t arg) {
    EndGestures();
    if (!Healthy() || !(Connected() && Online())) return;
    Settle();
    // A program bank, a combination bank, a drum kit, an arpeggio pattern, an external-control set
    // (the Tolva has none: a kit).
    int kind = static_cast<int>(arg % 5);
    if (kind == 4 && m_model == Sim::Model::Tolva) kind = 2;
    const uint32_t pick = arg >> 8;
    Sim::Area area = Sim::Area::DrumKit;
    int first = 0, count = 1;
    switch (kind) {
        case 0:
            area = Sim::Area::Program;
            first = static_cast<int>(pick % 4) * 128;
            count = 128;
            break;
        case 1:
            area = Sim::Area::Combination;
            first = static_cast<int>(pick % 3) * 128;
            count = 128;
            break;
        case 2:
            first = static_cast<int>(pick % 40);
            break;
        case 3:
            area = Sim::Area::ArpPattern;
            first = static_cast<int>(pick % 200);
            break;
        default:
            area = Sim::Area::ExtControl;
            first = static_cast<int>(pick % 64);
            break;
    }
    // The instrument's item edited on its panel and written, unheard: what the user wants to keep.
    m_sim->With([&](Sim::SimCore& c) {
        for (int i = first; i < first + count; i += 17) c.Image().Record(area, i)[0] ^= 0x01;
    });
    if ((arg & 0x10) != 0) {
        // The editor owes the item: a file of everything loaded while memory protect refused it.
        const SavedFile* all = nullptr;
        for (const SavedFile& f : m_files)
            if (f.kind == QorX0::FTYPE_ALL) all = &f;
        if (all != nullptr) {
            m_sim->With([](Sim::SimCore& c) { c.State().protect = true; });
            m_refusalSinceSync = true;
            m_synth->LoadFile(all->path.c_str(), 0);
            Settle();
            m_sim->With([](Sim::SimCore& c) { c.State().protect = false; });
        }
    }
    RecordKeys keys;
    for (int i = first; i < first + count; ++i) keys.insert({static_cast<int>(area), i});
    bool ok = false;
    switch (kind) {
        case 0:
            ok = Command(4, QorX0::kModeProgPlay, first / 128, -1, 2, keys);
            break;
        case 1:
            ok = Command(4, QorX0::kModeCombiPlay, first / 128, -1, 2, keys);
            break;
        case 2:
            ok = Command(17, first, 0, 0, 0, keys);
            break;
        case 3:
            ok = Command(21, static_cast<int>(QorX0::kArpPresetCount) + first, 0, 0, 0, keys);
            break;
        default:
            ok = Command(27, first, 0, 0, 0, keys);
            break;
    }
    if (!ok) return;
    PumpUntil([&] { return Unequal(keys).empty(); }, 5000);
    Settle();
    const auto differs = Unequal(keys);
    if (!differs.empty()) Reported();
    if (!differs.empty())
        Fail("user-wins/received-item-not-shown:" + differs[0].label,
             "the user received " + Short(differs) + " from the instrument, but the editor shows its own");
}

void Rig::UserCommandBeside(uint32_t arg) {
    EndGestures();
    // A suspended effect starts no transfer: what it owes waits until the host resumes it.
    if (!Healthy() || !(Connected() && Online()) || m_effect == nullptr || m_suspended) return;
    Settle();
    const bool restore = arg % 3 != 0;
    // Beside it: a file the user opens, a host preset, or the host's whole project.
    const int way = static_cast<int>((arg >> 2) % 3);
    if (way == 1) {
        // The host saved a preset of another sound: the user steps to it and back first.
        const QorX0::SOUNDINDEX was = m_synth->GetCurSound();
        QorX0::SOUNDINDEX other = was;
        other.number = static_cast<uint8_t>((was.number + 1 + (arg >> 5) % 120) % 128);
        m_synth->PutCurSound(other);
        Settle();
        HostSave(true);
        m_synth->PutCurSound(was);
        Settle();
    }
    const SavedChunk* chunk = nullptr;
    for (const SavedChunk& c : m_chunks)
        if (c.preset == (way == 1)) chunk = &c;
    if (way != 0 && chunk == nullptr) return;
    std::map<std::pair<int, int>, std::vector<uint8_t>> changed;
    const char* what = way == 0 ? "a file opened" : way == 1 ? "a host preset" : "a host project";
    auto beside = [&] {
        auto before = Shown();
        if (way == 0) {
            // A kit into another kit than the one it came from.
            for (const SavedFile& f : m_files)
                if (f.kind == QorX0::FTYPE_DKIT) {
                    const unsigned place = (f.index + 1 + (arg >> 5) % 19) % 20;
                    const bool loaded = m_synth->LoadFile(f.path.c_str(), place);
                    if (m_options.trace)
                        std::fprintf(stderr, "  . open %s into %u: %s\n", f.path.c_str(), place,
                                     loaded ? "loaded" : "refused");
                    break;
                }
        } else {
            std::string bytes = chunk->bytes;
            Dispatch(effSetChunk, way == 1 ? 1 : 0, static_cast<VstIntPtr>(bytes.size()), bytes.data());
        }
        NoteChanged(*before, *Shown(), &changed);
        if (m_options.trace)
            std::fprintf(stderr, "  . %s while the command ran: %zu records changed\n", what, changed.size());
    };
    m_whileTransfer = beside;
    m_whileReading = false;
    Command(restore ? 30 : 2, 0, 0, 0, 0);
    m_whileTransfer = nullptr;
    if (m_effect == nullptr || changed.empty()) return;
    Settle();
    // What it changed is newer than what the command brought: the editor still shows it, and it goes
    // to the instrument.
    const char* command = restore ? "Restore Data" : "Receive All";
    std::vector<Sim::ImageDiff> lost;
    auto shown = Shown();
    RecordKeys keys;
    for (const auto& [where, bytes] : changed) {
        keys.insert(where);
        const Sim::Area area = static_cast<Sim::Area>(where.first);
        const Sim::AreaInfo& info = Sim::GetAreaInfo(area);
        if (area == Sim::Area::CurMulti || area == Sim::Area::ExtControl) continue;
        const uint8_t* r = shown->Bytes() + info.offset + info.recordSize * static_cast<size_t>(where.second);
        if (std::memcmp(r, bytes.data(), bytes.size()) != 0)
            lost.push_back({area, where.second, Sim::RecordLabel(area, where.second)});
    }
    if (!lost.empty()) {
        Reported();
        Fail("nothing-lost/change-beside-command-lost:" + lost[0].label,
             std::string(what) + " while " + command +
                 " ran is gone from the editor after it: " + Short(lost));
        return;
    }
    PumpUntil([&] { return Unequal(keys).empty(); }, 10000);
    const auto unsent = Unequal(keys);
    if (!unsent.empty()) Reported();
    if (!unsent.empty())
        Fail("in-sync/change-beside-command-not-sent:" + unsent[0].label,
             std::string(what) + " while " + command + " ran never reached the instrument: " + Short(unsent));
}

void Rig::HostRestoreTiny(uint32_t arg) {
    const size_t size = arg % 5;
    char junk[4];
    for (size_t i = 0; i < sizeof junk; ++i) junk[i] = static_cast<char>(arg >> (8 + 6 * i));
    const VstInt32 preset = (arg >> 7) & 1;
    auto before = Shown();
    // An editor that holds nothing of its own (a new project that read nothing) saves the empty state
    // while showing initial data; the refused chunk supersedes nothing, so only a save that held the
    // editor's data before may not turn into the empty state after.
    const bool heldOwn = SaveBankBytes().size() > kTinyChunkBytes;
    const VstIntPtr ok = Dispatch(effSetChunk, preset, static_cast<VstIntPtr>(size), junk);
    Pump(60);
    const auto diffs = Diff(m_model, *before, *Shown());
    // The next bank save holds what the editor shows, not what the host handed over.
    const std::string saved = SaveBankBytes();
    bool failed = true;
    if (size > 0 && ok == 1)
        Fail("host-chunk/damaged-chunk-taken",
             "a host chunk of " + std::to_string(size) + " bytes of junk was taken as loaded");
    else if (!diffs.empty())
        Fail("host-chunk/tiny-chunk-changed-image",
             "a host chunk of " + std::to_string(size) + " bytes changed " + Short(diffs));
    else if (heldOwn && saved.size() <= kTinyChunkBytes)
        Fail("host-chunk/tiny-chunk-saved",
             "after a host chunk of " + std::to_string(size) + " bytes, the next bank save is " +
                 std::to_string(saved.size()) + " bytes while the editor shows its sounds");
    else
        failed = false;
    // A run that goes on past it hands the last project over again, as a host would reopen it.
    if (failed && m_lastBank != nullptr)
        for (size_t i = 0; i < m_chunks.size(); ++i)
            if (&m_chunks[i] == m_lastBank) HostRestore(static_cast<uint32_t>(i), false);
}

void Rig::HostPostThenChunk(uint32_t arg) {
    if (m_lastBank == nullptr || m_effect == nullptr) return;
    if (arg % 2 == 0) {
        // Automation posted by the host's thread right before the project it hands over.
        const std::string chunk = m_lastBank->bytes;
        const VstInt32 index =
            static_cast<VstInt32>((arg >> 4) % static_cast<uint32_t>(std::max(1, m_effect->numParams)));
        std::string bytes = chunk;
        if (Dispatch(effSetChunk, 0, static_cast<VstIntPtr>(bytes.size()), bytes.data()) != 1) return;
        Settle();
        const float held = GetParam(index);
        auto expected = Shown();
        const float posted = held < 0.5f ? 1.0f : 0.0f;
        AEffect* effect = m_effect;
        bytes = chunk;
        FromHostThread("setParameter+effSetChunk", false, [&] {
            effect->setParameter(effect, index, posted);
            return effect->dispatcher(effect, effSetChunk, 0, static_cast<VstIntPtr>(bytes.size()),
                                      bytes.data(), 0);
        });
        Settle();
        const float now = GetParam(index);
        const auto diffs = Diff(m_model, *expected, *Shown());
        if (now != held || !diffs.empty())
            Fail("host-chunk/automation-made-over-chunk",
                 "parameter " + std::to_string(index) + " set to " + std::to_string(posted) +
                     " right before the host's chunk ends at " + std::to_string(now) + " (the chunk holds " +
                     std::to_string(held) + ")" + (diffs.empty() ? std::string() : ", and " + Short(diffs)));
        return;
    }
    // A program chosen right before a preset chunk: the preset replaces the sound, not the choice.
    const SavedChunk* preset = nullptr;
    for (const SavedChunk& c : m_chunks)
        if (c.preset) preset = &c;
    if (preset == nullptr) return;
    const VstIntPtr program = static_cast<VstIntPtr>((arg >> 4) % 128);
    std::string bytes = preset->bytes;
    AEffect* effect = m_effect;
    const VstIntPtr ok = FromHostThread("effSetProgram+effSetChunk", false, [&] {
        effect->dispatcher(effect, effSetProgram, 0, program, nullptr, 0);
        return effect->dispatcher(effect, effSetChunk, 1, static_cast<VstIntPtr>(bytes.size()), bytes.data(),
                                  0);
    });
    Settle();
    const VstIntPtr now = Dispatch(effGetProgram);
    if (ok == 1 && now != program)
        Fail("host-chunk/program-change-dropped-by-preset",
             "the host chose program " + std::to_string(program) +
                 " right before a preset; the effect answers " + std::to_string(now));
}

void Rig::HostRestoreParams(uint32_t arg) {
    if (m_lastBank == nullptr || m_effect == nullptr || m_lastBank->params.empty()) return;
    // The host's project: the chunk and the parameters as getParameter read them when it was saved.
    const std::string chunk = m_lastBank->bytes;
    const std::vector<float> params = m_lastBank->params;
    // The empty state loads and changes nothing: an editor that holds data of its own by now (a file
    // opened since that save) keeps it, and its next save is made from what it shows, as before.
    const bool emptyState = chunk == std::string(4, '\0');
    const std::string held = SaveBankBytes();
    const size_t readsBefore = MemoryReads();
    std::string bytes = chunk;
    if (Dispatch(effSetChunk, 0, static_cast<VstIntPtr>(bytes.size()), bytes.data()) != 1) return;
    const bool restoreParams = arg % 4 != 0;
    if (restoreParams) {
        if ((arg & 0x10) != 0) {
            AEffect* effect = m_effect;
            FromHostThread("setParameter", false, [&] {
                for (size_t i = 0; i < params.size(); ++i)
                    effect->setParameter(effect, static_cast<VstInt32>(i), params[i]);
                return VstIntPtr(0);
            });
        } else {
            for (size_t i = 0; i < params.size(); ++i) SetParam(static_cast<VstInt32>(i), params[i]);
        }
    }
    Settle();
    // Nobody touched it: the host's next save is the project as it was, byte for byte.
    const std::string again = SaveBankBytes();
    if (again == chunk) return;
    // A project that held only what someone made (the records of a file, knobs), handed back to an
    // editor that has read the instrument's memory since (or reads it now): the save is then whole,
    // the instrument's memory with the project's records over it; that the image shown is what a
    // save holds is checked after each step.
    if (!emptyState && again.size() > chunk.size() &&
        (held.size() > chunk.size() || MemoryReads() > readsBefore))
        return;
    if (emptyState && held != chunk) {
        // Parameters set as read then write knobs the save holds; without them it is as before.
        if (!restoreParams && again != held)
            Fail("host-project/empty-state-changed-project",
                 "the empty state handed over to an editor holding data of its own changed its save (" +
                     std::to_string(held.size()) + " bytes, then " + std::to_string(again.size()) + ")");
        return;
    }
    size_t first = 0, count = 0;
    for (size_t i = 0; i < std::min(again.size(), chunk.size()); ++i)
        if (again[i] != chunk[i]) {
            if (count++ == 0) first = i;
        }
    char detail[160];
    std::snprintf(detail, sizeof detail,
                  "the project's bank chunk (%zu bytes) comes back as %zu bytes, %zu differing from byte %zu "
                  "(0x%02x, was 0x%02x)",
                  chunk.size(), again.size(), count, first,
                  first < again.size() ? static_cast<unsigned char>(again[first]) : 0,
                  first < chunk.size() ? static_cast<unsigned char>(chunk[first]) : 0);
    Fail(restoreParams ? "host-project/not-byte-for-byte-after-parameters" : "host-project/not-byte-for-byte",
         std::string(detail) +
             (restoreParams ? " after every parameter was set as getParameter read it" : ""));
}

void Rig::HostTwoThreads(uint32_t arg) {
    if (m_effect == nullptr) return;
    // A second host thread reads the parameters, sets them as read (as a host restoring them does)
    // and asks for the program, while the first saves the project.
    AEffect* effect = m_effect;
    const bool setAsRead = (arg & 1) != 0;
    const bool preset = (arg & 2) != 0;
    auto before = Shown();
    std::atomic<bool> stop{false};
    std::thread other([effect, setAsRead, &stop] {
        for (int round = 0; round < 3 && !stop.load(); ++round)
            for (VstInt32 i = 0; i < effect->numParams && !stop.load(); ++i) {
                const float v = effect->getParameter(effect, i);
                if (setAsRead) effect->setParameter(effect, i, v);
                effect->dispatcher(effect, effGetProgram, 0, 0, nullptr, 0);
            }
    });
    std::string bytes;
    FromHostThread("effGetChunk", false, [&] {
        void* data = nullptr;
        const VstIntPtr size = effect->dispatcher(effect, effGetChunk, preset ? 1 : 0, 0, &data, 0);
        if (size > 0 && data != nullptr)
            bytes.assign(static_cast<const char*>(data), static_cast<size_t>(size));
        return size;
    });
    stop.store(true);
    other.join();
    Settle();
    auto after = Shown();
    const auto changed = Diff(m_model, *before, *after);
    if (setAsRead && !changed.empty()) {
        Fail("host-project/parameter-set-as-read-changed-image",
             "parameters set by a host thread to the values getParameter read changed " + Short(changed));
        return;
    }
    if (bytes.empty()) {
        Fail(preset ? "nothing-lost/host-preset-empty" : "nothing-lost/host-chunk-empty",
             "the host's save from one thread while another set parameters returned no state");
        return;
    }
    if (preset) {
        if (bytes.size() > kPresetMaxBytes)
            Fail("nothing-lost/preset-is-whole-bank", "the host's preset save from a thread of its own is " +
                                                          std::to_string(bytes.size()) + " bytes");
        return;
    }
    auto fresh = std::make_unique<Image>();
    bool loaded = false;
    LoadIntoFresh(bytes, 0, fresh.get(), &loaded);
    const auto diffs = Diff(m_model, *after, *fresh);
    if (!loaded || !diffs.empty())
        Fail("nothing-lost/host-chunk-differs", "the bank chunk (" + std::to_string(bytes.size()) +
                                                    " bytes) saved from one host thread while another "
                                                    "set parameters shows " +
                                                    (loaded ? Short(diffs) : std::string("nothing")) +
                                                    " otherwise than the editor");
}

void Rig::HostSuspendInRead(uint32_t arg) {
    EndGestures();
    if (m_lastBank == nullptr || !m_powered || !Healthy()) return;
    const std::string chunk = m_lastBank->bytes;
    CloseEffect();
    m_pendingRecords.clear();
    m_offlineEdits.clear();
    MakeEffect(&chunk, [this, arg] {
        m_suspended = true;
        Dispatch(effMainsChanged, 0, 0);
        Pump(100 + arg % 900);
        m_suspended = false;
        if (m_effect != nullptr) Dispatch(effMainsChanged, 0, 1);
    });
}

// ---- sends that fail

void Rig::InstLoseAck(uint32_t arg) {
    EndGestures();
    if (!Healthy() || !(Connected() && Online()) || m_effect == nullptr || !OpenEditor()) return;
    Settle();
    // Only the file's dump is to go: what the editor still owes (a refusal held back, a cancelled
    // send) would go with it, in one dump of everything whose retry pause is minutes.
    if (QorX0::CRemoteSynthImpl* impl = Impl(); impl == nullptr || impl->OwedCount() != 0) return;
    TakeNotes();
    const size_t firstBox = m_shownBoxes.size();
    // An interface that loses the instrument's answers to long messages: each dump lands and is
    // applied, and no acknowledgement comes back; polls and parameter changes are answered.
    m_faultsArmed = true;
    m_sim->With([](Sim::SimCore& c) {
        c.AddFault(
            Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0).AtLeast(kLongMessageBytes));
    });
    std::map<std::pair<int, int>, std::vector<uint8_t>> loaded;
    // Not a file of everything: the pause before a dump is tried again grows with its bytes, to
    // minutes for the whole memory.
    LoadLibraryFile(arg >> 4, &loaded, false);
    // The most times one dump went.
    auto tries = [&] {
        return m_sim->With([](Sim::SimCore& c) {
            std::map<std::pair<size_t, size_t>, int> seen;
            int most = 0;
            for (const Sim::TimedBytes& m : c.ReceivedMessages())
                if (m.bytes.size() >= kLongMessageBytes) {
                    const std::string_view bytes(reinterpret_cast<const char*>(m.bytes.data()),
                                                 m.bytes.size());
                    most = std::max(most, ++seen[{bytes.size(), std::hash<std::string_view>{}(bytes)}]);
                }
            return most;
        });
    };
    auto told = [&] {
        return std::any_of(m_shownBoxes.begin() + static_cast<long>(firstBox), m_shownBoxes.end(),
                           [](const Box& b) { return b.seen; });
    };
    // A few tries with pauses that grow, then the user is told once: each try gets the patience of
    // the retries' pauses (up to twice that in all).
    const auto start = std::chrono::steady_clock::now();
    auto until = start + std::chrono::milliseconds(kRetryPatienceMs);
    const auto last = start + std::chrono::milliseconds(2 * kRetryPatienceMs);
    int most = tries();
    while (m_effect != nullptr && most <= kMostTries && !told() && std::chrono::steady_clock::now() < until) {
        Pump(200);
        Block();
        const int now = tries();
        if (now != most)
            until = std::min(last,
                             std::chrono::steady_clock::now() + std::chrono::milliseconds(kRetryPatienceMs));
        most = now;
    }
    const long seconds = static_cast<long>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count());
    if (m_effect != nullptr && most > 0) {
        if (most > kMostTries) {
            Fail("settles/unacknowledged-dump-resent-without-end",
                 "a dump the instrument applied and never acknowledged went " + std::to_string(most) +
                     " times in " + std::to_string(seconds) + " s and goes on, in silence" +
                     (told() ? "" : " (no box told the user)"));
        } else if (!told()) {
            Fail("told/unacknowledged-dump-untold", "a dump the instrument never acknowledged went " +
                                                        std::to_string(most) + " times in " +
                                                        std::to_string(seconds) + " s and nobody was told");
        } else {
            // Told once, what did not get through waits for a load, a connection or an edit.
            const size_t sent = LongMessages();
            Pump(kWhileMs);
            if (LongMessages() != sent) {
                Fail("settles/unacknowledged-dump-sent-after-told",
                     "after the user was told a dump never got through, the link sent " +
                         std::to_string(LongMessages() - sent) + " more by itself");
            } else {
                const long drawing = g_drawingWaitedOut.load(), host = g_hostCallWaitedOut.load();
                GiveUpThenEdits(arg, firstBox);
                // Each change whose dump's acknowledgement is lost costs that one wait, as any
                // editor's would: it cannot tell a lost answer from one on its way but by waiting.
                m_waitedOutSeen += std::min(g_drawingWaitedOut.load() - drawing, kGiveUpEdits);
                m_hostWaitedOutSeen += std::min(g_hostCallWaitedOut.load() - host, kGiveUpEdits);
            }
        }
    }
    m_sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
    m_faultsArmed = false;
}

// The heads of the long messages after the first 'from' (function code and address bytes), for the
// reader of a failure.
std::string Rig::LongSince(size_t from) {
    const size_t before = m_longTaken;
    return m_sim->With([&](Sim::SimCore& c) {
        std::string out;
        size_t n = before;
        for (const Sim::TimedBytes& m : c.ReceivedMessages()) {
            if (m.bytes.size() < kLongMessageBytes || n++ < from) continue;
            char b[48];
            std::snprintf(b, sizeof b, "%s%02x %02x %02x %02x (%zu bytes)", out.empty() ? "" : ", ",
                          m.bytes[4], m.bytes[5], m.bytes[6], m.bytes[7], m.bytes.size());
            out += b;
        }
        return out;
    });
}

void Rig::GiveUpThenEdits(uint32_t arg, size_t firstBox) {
    // One give-up, one box: the host goes on playing and automating over what gave up, each change
    // still sent as a parameter change; no new chain of whole-record tries starts, and no new box
    // comes, until something has got through again.
    auto gaveUp = [&] {
        return std::count_if(m_shownBoxes.begin() + static_cast<long>(firstBox), m_shownBoxes.end(),
                             [](const Box& b) { return b.text.find("did not answer") != std::string::npos; });
    };
    const long told = gaveUp();
    const size_t sent = LongMessages();
    // A press or drag may start a browser's audition, which its release or the host's calls end: the
    // sound it replaced goes back whole, once (given up in silence if its answer is lost too), as
    // after any audition.
    SynthTest::EventLog heard;
    struct Advised {
        QorX0::IRemoteSynth* const& current;
        QorX0::IRemoteSynth* const synth;
        QorX0::IRemoteSynthSink* sink;
        ~Advised() {
            if (synth != nullptr && current == synth) synth->UnadviseSink(sink);
        }
    } advised{m_synth, m_synth, &heard};
    if (m_synth != nullptr) m_synth->AdviseSink(&heard);
    bool auditioned = false;
    auto seeAudition = [&] {
        auditioned = auditioned || heard.Has("aud 1") || (m_synth != nullptr && m_synth->GetAuditionState());
    };
    seeAudition();
    // The user's drags and arrows on the page shown, the host's automation and its program change.
    for (int i = 0; i < kGiveUpEdits && m_effect != nullptr; ++i) {
        const uint32_t a = (arg * 2654435761u + static_cast<uint32_t>(i) * 40503u) & 0x7FFFFFFFu;
        if (i == 0 || i == 3)
            UserValue(a, i == 0 ? 0 : 1);
        else if (i == 4)
            Dispatch(effSetProgram, 0, static_cast<VstIntPtr>(a % 128));
        else
            SetParam(static_cast<VstInt32>(a % static_cast<uint32_t>(std::max(1, m_effect->numParams))),
                     static_cast<float>((a >> 8) % 101) / 100.0f);
        seeAudition();
        Pump(kWhileMs / 2);
        seeAudition();
        Block();
    }
    if (m_effect == nullptr) return;
    PumpUntil([&] { return LongMessages() != sent; }, kWhileMs);
    if (LongMessages() == sent) return;
    // The host's program change brings its current sound, whole, once: that change going on as it
    // does, which gives up silently if its answer is lost too; so does the end of an audition. One
    // more whole record or a box is a new chain of tries.
    seeAudition();
    if (m_options.trace && auditioned) std::fprintf(stderr, "  . an audition ran among the edits\n");
    const size_t once = sent + 1 + (auditioned ? 1 : 0);
    const auto first = std::chrono::steady_clock::now() + std::chrono::milliseconds(kRetryPatienceMs);
    auto chain = [&] { return gaveUp() > told || LongMessages() > once; };
    while (m_effect != nullptr && !chain() && std::chrono::steady_clock::now() < first) {
        Pump(200);
        Block();
    }
    if (m_effect == nullptr || !chain()) return;
    // A new chain of tries began: it ends in a box of its own, or goes on.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2 * kRetryPatienceMs);
    while (m_effect != nullptr && gaveUp() == told && std::chrono::steady_clock::now() < until) {
        Pump(200);
        Block();
    }
    if (m_effect == nullptr) return;
    if (gaveUp() > told)
        Fail("told/give-up-told-again",
             "a send never acknowledged was told once; the host's later changes over it started new tries, "
             "and the user was told " +
                 std::to_string(gaveUp() - told) + " more time(s)");
    else
        Fail("settles/give-up-tried-again-after-edit",
             "a send never acknowledged was told once; the host's later changes over it sent " +
                 std::to_string(LongMessages() - sent) + " whole records again (" + LongSince(sent) + ")");
}

void Rig::UserCancelSend(uint32_t arg) {
    EndGestures();
    if (!Healthy() || !(Connected() && Online()) || m_effect == nullptr || !OpenEditor()) return;
    const SavedFile* all = nullptr;
    for (const SavedFile& f : m_files)
        if (f.kind == QorX0::FTYPE_ALL) all = &f;
    const bool restore = arg % 2 == 1 || all == nullptr;
    Settle();
    TakeNotes();
    // The user presses Cancel in the progress window of the send: Restore Data, or the send of a
    // file of everything just opened.
    m_cancelPressed = false;
    m_cancelWhenShown = true;
    if (restore) {
        Command(30, 0, 0, 0, 0);
    } else {
        if (m_options.trace) std::fprintf(stderr, "  . open %s\n", all->path.c_str());
        m_synth->LoadFile(all->path.c_str(), 0);
    }
    PumpUntil([&] { return m_cancelPressed || m_effect == nullptr; }, 5000);
    m_cancelWhenShown = false;
    if (!m_cancelPressed || m_effect == nullptr) return;
    PumpUntil([&] { return m_effect == nullptr || (LinkIdle() && m_progressOpen == 0); }, 5000);
    Pump(100);
    if (m_effect == nullptr) return;
    // Cancelled, it stays owed until a load, a connection or an edit: nothing goes by itself.
    const size_t sent = LongMessages();
    PumpUntil([&] { return LongMessages() != sent; }, kWhileMs);
    if (LongMessages() != sent) {
        Fail("cancelled/send-restarted-by-itself",
             std::string("the user cancelled ") + (restore ? "Restore Data" : "the send of a file opened") +
                 "; the send started again by itself");
        return;
    }
    for (const Sim::ImageDiff& d : Differing(*Shown()))
        m_cancelled.insert({static_cast<int>(d.area), d.index});
}

// ---- what the instrument does by itself

bool Rig::OweRecords(uint32_t arg, bool soundsOnly, Sim::Area* area, int* first, int* count) {
    EndGestures();
    // A suspended effect takes nothing from the instrument and sends nothing.
    if (!Healthy() || !(Connected() && Online()) || m_effect == nullptr || m_suspended) return false;
    Settle();
    const int kind = static_cast<int>(arg % (soundsOnly ? 2 : 3));
    const QorX0::FTYPE fileKind = kind == 0   ? QorX0::FTYPE_BANKPROG
                                  : kind == 1 ? QorX0::FTYPE_BANKCOMBI
                                              : QorX0::FTYPE_DKIT;
    const SavedFile* file = nullptr;
    for (const SavedFile& f : m_files)
        if (f.kind == fileKind && f.path.find("/lib.") != std::string::npos) file = &f;
    if (file == nullptr) return false;
    // Into a slot other than the one the file came from: the instrument holds other bytes there.
    unsigned place = 0;
    if (kind == 0) {
        static constexpr unsigned kBanks[] = {0, 2, 3};
        place = kBanks[(arg >> 2) % 3];
        *area = Sim::Area::Program;
        *first = static_cast<int>(place) * 128;
        *count = 128;
    } else if (kind == 1) {
        place = (arg >> 2) % 2 == 0 ? 0 : 2;
        *area = Sim::Area::Combination;
        *first = static_cast<int>(place) * 128;
        *count = 128;
    } else {
        place = (file->index + 1 + (arg >> 2) % 15) % 16;
        *area = Sim::Area::DrumKit;
        *first = static_cast<int>(place);
        *count = 1;
    }
    if (kind != 2) {
        // The Utility menu's Load puts a bank into the current sound's bank.
        QorX0::SOUNDINDEX s = m_synth->GetCurSound();
        s.bank = static_cast<uint8_t>(place);
        m_synth->PutCurSound(s);
        Settle();
    }
    if (m_options.trace) std::fprintf(stderr, "  . open %s into %u, refused\n", file->path.c_str(), place);
    m_sim->With([](Sim::SimCore& c) { c.State().protect = true; });
    m_refusalSinceSync = true;
    const bool loaded = m_synth->LoadFile(file->path.c_str(), place);
    Settle();
    m_sim->With([](Sim::SimCore& c) { c.State().protect = false; });
    return loaded && m_effect != nullptr && Connected() && Online();
}

void Rig::LoadSendingOwed(uint32_t arg, int spare) {
    for (const SavedFile& f : m_files)
        if (f.kind == QorX0::FTYPE_DKIT) {
            int kit = 16 + static_cast<int>(arg % 4);
            if (kit == spare) kit = 20;
            if (m_options.trace) std::fprintf(stderr, "  . open %s into %d\n", f.path.c_str(), kit);
            m_synth->LoadFile(f.path.c_str(), static_cast<unsigned>(kit));
            break;
        }
    Settle();
    PumpUntil([&] { return m_effect == nullptr || LinkIdle(); }, 10000);
    if (m_effect != nullptr) Settle();
}

void Rig::InstPanelDump(uint32_t arg) {
    Sim::Area area = Sim::Area::DrumKit;
    int first = 0, count = 1;
    if (!OweRecords(arg, false, &area, &first, &count)) return;
    PanelDumpOwed(area, first + static_cast<int>((arg >> 8) % static_cast<uint32_t>(count)), arg);
}

void Rig::InstPanelDumpCurrent(uint32_t arg) {
    EndGestures();
    if (!Healthy() || !(Connected() && Online()) || m_effect == nullptr || m_suspended) return;
    const SavedFile* prog = nullptr;
    for (const SavedFile& f : m_files)
        if (f.kind == QorX0::FTYPE_PROG) prog = &f;
    if (prog == nullptr) return;
    Settle();
    // In program play, a program file opened into the current program, whose dump the instrument
    // refuses: the editor owes its current program.
    m_synth->PutMode(QorX0::kModeProgPlay);
    Settle();
    m_faultsArmed = true;
    m_sim->With([](Sim::SimCore& c) {
        Sim::Fault f = Sim::Fault::Make(Sim::FaultAction::ErrorReply, Sim::Code::CurProgDump).Times(0);
        f.errorCode = Sim::Code::LoadError;
        f.reason = Sim::Reason::Other;
        c.AddFault(f);
    });
    m_refusalSinceSync = true;
    if (m_options.trace)
        std::fprintf(stderr, "  . open %s into the current program, refused\n", prog->path.c_str());
    const bool loaded = m_synth->LoadFile(prog->path.c_str(), 0);
    Settle();
    m_sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
    m_faultsArmed = false;
    if (!loaded || m_effect == nullptr || !(Connected() && Online())) return;
    PanelDumpOwed(Sim::Area::CurProgram, 0, arg);
}

void Rig::PanelDumpOwed(Sim::Area area, int index, uint32_t arg) {
    const Sim::AreaInfo& info = Sim::GetAreaInfo(area);
    const std::string label = Sim::RecordLabel(area, index);
    // Edited on the instrument's panel, written and dumped: the instrument's latest word.
    std::vector<uint8_t> word;
    m_sim->With([&](Sim::SimCore& c) {
        c.PanelDump(area, index, [](uint8_t* r) { r[0] ^= 0x01; });
        const uint8_t* r = c.Image().Record(area, index);
        word.assign(r, r + info.recordSize);
    });
    if (m_options.trace) std::fprintf(stderr, "  . %s dumped from the panel\n", label.c_str());
    auto holds = [&](bool editor) {
        if (m_effect == nullptr) return true;
        if (editor) {
            auto shown = Shown();
            return std::memcmp(shown->Bytes() + info.offset + info.recordSize * static_cast<size_t>(index),
                               word.data(), word.size()) == 0;
        }
        return m_sim->With([&](Sim::SimCore& c) {
            return std::memcmp(c.Image().Record(area, index), word.data(), word.size()) == 0;
        });
    };
    PumpUntil([&] { return holds(true); }, 5000);
    Settle();
    if (!holds(true)) {
        Reported();
        Fail("instrument-wins/panel-dump-of-owed-record-dropped:" + label,
             "the instrument dumped its " + label + " from its panel while the editor owed it; the editor " +
                 "kept its own older bytes");
        return;
    }
    // The next load sends what the editor owes: the record the instrument sent is no longer owed.
    LoadSendingOwed(arg >> 12, area == Sim::Area::DrumKit ? index : -1);
    if (m_effect == nullptr) return;
    if (!holds(false) || !holds(true)) {
        Reported();
        Fail("instrument-wins/panel-dump-of-owed-record-overwritten:" + label,
             "the instrument dumped its " + label + " from its panel while the editor owed it; after the " +
                 "next load " + (holds(true) ? "the instrument" : "the editor") + " holds older bytes");
    }
}

void Rig::InstPanelChoose(uint32_t arg) {
    Sim::Area area = Sim::Area::Program;
    int first = 0, count = 1;
    if (!OweRecords(arg, true, &area, &first, &count)) return;
    const int number = static_cast<int>((arg >> 8) % 128);
    const bool chosen =
        m_sim->With([&](Sim::SimCore& c) { return c.PanelChooseSound(area, first / 128, number); });
    if (!chosen) return;
    const std::string what = Sim::RecordLabel(area, first + number);
    if (m_options.trace) std::fprintf(stderr, "  . %s chosen on the panel\n", what.c_str());
    // What the instrument plays is its own slot, the editor's owed bytes or not.
    auto same = [&] { return m_effect == nullptr || CurrentStateDiffers().empty(); };
    PumpUntil(same, 5000);
    Settle();
    std::string differs = CurrentStateDiffers();
    if (!differs.empty()) {
        Reported();
        Fail("in-sync/panel-choice-of-owed-slot:" + differs,
             what + " chosen on the instrument's panel while the editor owed its slot: the editor's " +
                 differs + " differs from what the instrument plays");
        return;
    }
    // Sending the slot changes the instrument's memory, not the sound it plays.
    LoadSendingOwed(arg >> 12, -1);
    if (m_effect == nullptr) return;
    PumpUntil(same, 5000);
    differs = CurrentStateDiffers();
    if (!differs.empty()) {
        Reported();
        Fail("in-sync/panel-choice-of-owed-slot-after-send:" + differs,
             what +
                 " chosen on the instrument's panel while the editor owed its slot: once the slot was sent, "
                 "the editor's " +
                 differs + " differs from what the instrument plays");
    }
}

void Rig::InstOffInRead(uint32_t arg) {
    EndGestures();
    if (!m_powered || !Healthy() || !(Connected() && Online()) || m_effect == nullptr || m_suspended) return;
    Settle();
    // Off a while; on again, the link reads it as it comes back, and in the middle of that read it is
    // switched off and on again. The user answers the question of the failed read with Retry.
    PowerOff();
    Pump(kWhileMs);
    // Its answers to the read's requests come late: the read is under way when the power goes.
    m_faultsArmed = true;
    m_sim->With([](Sim::SimCore& c) {
        for (const int code : kReadRequests) {
            Sim::Fault f = Sim::Fault::Make(Sim::FaultAction::Delay, code).Times(1);
            f.delayMs = 1500;
            c.AddFault(f);
        }
    });
    PowerOn();
    m_syncQuestions = 0;
    m_onAtSyncQuestion = true;
    auto asked = [&] {
        return m_sim->With([](Sim::SimCore& c) {
            return std::any_of(std::begin(kReadRequests), std::end(kReadRequests),
                               [&](int code) { return c.ReceivedOf(code) > 0; });
        });
    };
    const bool cut =
        PumpUntil([&] { return m_effect == nullptr || asked(); }, kComeBackMs) && m_effect != nullptr;
    if (cut) {
        Note("off in the middle of the read");
        PowerOff();
        // What it was still sending is lost with it; it starts with the sounds it had chosen.
        m_sim->SwitchOffAndOn(m_sim->With([](Sim::SimCore& c) {
            c.ClearFaults();
            const Sim::SimState& st = c.State();
            return Sim::PowerOnState{st.mode,      st.progBank,    st.progNumber,
                                     st.combiBank, st.combiNumber, st.multiNumber};
        }));
        Pump(50 + arg % 500);
    }
    m_sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
    m_faultsArmed = false;
    if (cut) {
        // On again as its question comes, or after a while if none does.
        PumpUntil([&] { return m_effect == nullptr || m_syncQuestions > 0 || LinkIdle(); }, 15000);
        if (!m_powered) {
            Note("switched on");
            PowerOn();
        }
        // Each Retry that fails costs a wait for the answer the read asked for.
        const auto start = std::chrono::steady_clock::now();
        PumpUntil(
            [&] {
                return m_effect == nullptr || m_syncQuestions > kMostSyncQuestions ||
                       (Connected() && Online() && LinkIdle() &&
                        std::chrono::steady_clock::now() - start > std::chrono::milliseconds(500));
            },
            45000);
    }
    const int questions = m_syncQuestions;
    m_syncQuestions = -1;
    m_onAtSyncQuestion = false;
    if (!m_powered) PowerOn();
    if (m_effect == nullptr || !cut) return;
    Settle();
    if (questions > kMostSyncQuestions) {
        Fail("settles/retry-after-off-and-on-in-read-loops",
             "switched off and on during a connection's read, the instrument answers again, but the " +
                 std::string("question of the failed read came ") + std::to_string(questions) +
                 " times, each Retry failing");
        return;
    }
    if (!(Connected() && Online())) {
        PumpUntil([&] { return m_effect == nullptr || (Connected() && Online()); }, kComeBackMs);
        if (m_effect != nullptr && !(Connected() && Online())) {
            m_gaveUp = true;
            Fail("settles/retry-after-off-and-on-in-read-never-finds",
                 "switched off and on during a connection's read, the instrument answers again; after " +
                     std::to_string(questions) + " Retry the editor stays " +
                     (Connected() ? "offline" : "disconnected"));
        }
    }
}

void Rig::UserOpenSetFile(uint32_t arg) {
    EndGestures();
    if (m_setFile.empty() || m_effect == nullptr || m_suspended) return;
    // Into a set other than the one it came from: the instrument holds other bytes there, and the
    // load owes that one set alone.
    const unsigned set =
        1 + arg % static_cast<uint32_t>(Sim::GetAreaInfo(Sim::Area::ExtControl).capacity - 1);
    if (m_options.trace) std::fprintf(stderr, "  . open %s into set %u\n", m_setFile.c_str(), set);
    auto before = Shown();
    const bool connected = Connected() && Online();
    if (!m_synth->LoadFile(m_setFile.c_str(), set)) return;
    if (!connected) NoteChanged(*before, *Shown(), &m_pendingRecords);
}

// ---- invariants

std::vector<Sim::ImageDiff> Rig::Differing(const Image& shown) {
    auto d =
        m_sim->With([&](Sim::SimCore& c) { return c.CompareWithEditor(shown.Bytes(), sizeof shown, false); });
    // While a browser auditions, the editor keeps the saved sound (a program, a combination or a
    // multi) and the instrument plays the auditioned one; the instrument's preset (GM) sounds are not
    // simulated.
    const bool audition = m_synth->GetAuditionState();
    const bool gm = InGmBank(shown);
    // Every record the instrument has is compared, the current multi and (the Nerimo's) external-
    // control sets too.
    std::erase_if(d, [&](const Sim::ImageDiff& x) {
        const bool current = x.area == Sim::Area::CurProgram || x.area == Sim::Area::CurCombination ||
                             x.area == Sim::Area::CurMulti;
        return (x.area == Sim::Area::ExtControl && m_model != Sim::Model::Nerimo) || (current && audition) ||
               (x.area == Sim::Area::CurProgram && gm);
    });
    return d;
}

size_t Rig::LongMessages() {
    if (!m_sim) return m_longTaken;
    return m_longTaken + m_sim->With([](Sim::SimCore& c) {
        size_t n = 0;
        for (const Sim::TimedBytes& m : c.ReceivedMessages()) n += m.bytes.size() >= kLongMessageBytes;
        return n;
    });
}

bool Rig::NamesOwed(const Box& box) const {
    QorX0::CRemoteSynthImpl* impl = Impl();
    if (impl == nullptr || box.named.empty()) return false;
    const QorX0::RecordSet owed = impl->OwedRecords();
    // The simulated instrument's areas are the link's first ones, in the same order and numbering.
    return std::any_of(box.named.begin(), box.named.end(), [&](const std::pair<int, int>& key) {
        return QorX0::HasRecord(owed,
                                {static_cast<QorX0::RecArea>(key.first), static_cast<unsigned>(key.second)});
    });
}

std::vector<Sim::ImageDiff> Rig::Untold(const std::vector<Sim::ImageDiff>& diffs) const {
    std::vector<Sim::ImageDiff> out;
    if (m_excuseAll) return out;
    // What each seen box's "and N more" may still stand for, and the parts it stood for already.
    std::vector<int> more;
    for (const Box& b : m_shownBoxes) more.push_back(b.seen ? b.more : 0);
    std::set<std::pair<int, int>> partsMore;
    for (const Sim::ImageDiff& d : diffs) {
        const std::pair<int, int> key{static_cast<int>(d.area), std::max(d.index, 0)};
        if (m_cancelled.count(key) != 0 || m_reported.count(key) != 0) continue;
        const bool named = std::any_of(m_shownBoxes.begin(), m_shownBoxes.end(),
                                       [&](const Box& b) { return b.seen && b.named.count(key) != 0; });
        if (named) continue;
        // A part of a send: a bank of sounds, or one record of the others.
        const bool banked = d.area == Sim::Area::Program || d.area == Sim::Area::Combination;
        const std::pair<int, int> part{key.first, banked ? key.second / 128 : key.second};
        if (partsMore.count(part) != 0) continue;
        const auto box = std::find_if(more.begin(), more.end(), [](int n) { return n > 0; });
        if (box != more.end()) {
            --*box;
            partsMore.insert(part);
            continue;
        }
        out.push_back(d);
    }
    return out;
}

void Rig::OpenEditorToBeTold() {
    const size_t first = m_shownBoxes.size();
    const size_t sent = LongMessages();
    Note("the user opens the editor");
    if (!OpenEditor()) return;
    PumpUntil([&] { return m_shownBoxes.size() > first; }, 3000);
    Settle();
    // A box that came once the editor had sent the records again tells of a new refusal, not of the
    // one nobody saw.
    for (size_t i = first; i < m_shownBoxes.size(); ++i)
        if (m_shownBoxes[i].longMessages != sent) m_shownBoxes[i].seen = false;
}

void Rig::Fail(const std::string& key, const std::string& detail) {
    if (!m_verdict.key.empty()) return;
    for (const std::string& t : m_options.tolerate)
        if (t == key || t == "*" ||
            (t.size() > 1 && t.back() == '*' && key.compare(0, t.size() - 1, t, 0, t.size() - 1) == 0)) {
            if (m_options.trace) std::fprintf(stderr, "  tolerated %s: %s\n", key.c_str(), detail.c_str());
            return;
        }
    m_verdict.key = key;
    m_verdict.detail = detail;
    m_verdict.step = m_stepIndex;
}

void Rig::TakeNotes() {
    const auto messages = m_sim->With([](Sim::SimCore& c) {
        auto m = c.ReceivedMessages();
        c.ClearLogs();
        return m;
    });
    for (const Sim::TimedBytes& m : messages) {
        const Sim::Bytes& b = m.bytes;
        if (b.size() >= kLongMessageBytes) ++m_longTaken;
        if (m_options.trace && !b.empty()) {
            std::string t;
            char x[8];
            for (size_t i = 0; i < std::min<size_t>(b.size(), 14); ++i) {
                std::snprintf(x, sizeof x, " %02x", b[i]);
                t += x;
            }
            std::fprintf(stderr, "  > %s%s (%zu)\n", t.c_str(), b.size() > 14 ? " ..." : "", b.size());
        }
        if (b.size() < 3 || b[0] >= 0xF0) continue;
        const int ch = b[0] & 0x0F;
        const int kind = b[0] & 0xF0;
        if (kind == 0x90 && b[2] > 0) ++m_noteBalance[ch << 8 | b[1]];
        if (kind == 0x80 || (kind == 0x90 && b[2] == 0)) --m_noteBalance[ch << 8 | b[1]];
        if (kind == 0xE0) m_lastBend[ch] = b[1] | b[2] << 7;
        // All Notes Off ends them; All Sound Off only silences them.
        if (kind == 0xB0 && b[1] == 123)
            for (auto& [k, v] : m_noteBalance)
                if ((k >> 8) == ch) v = std::min(v, 0);
    }
}

bool Rig::AtRest() const {
    for (const auto& [k, v] : m_noteBalance)
        if (v > 0) return false;
    for (const auto& [ch, bend] : m_lastBend)
        if (bend != 8192) return false;
    return true;
}

void Rig::CheckNotes() {
    if (!m_powered) return;
    TakeNotes();
    // Notes the user still holds, and those the host path has not yet carried while it is suspended.
    if (m_suspended) return;
    const bool gestureEnded = !m_keyHeld && !m_wheelHeld;
    const bool mustBeAtRest = gestureEnded || m_modalInGesture || !m_editorOpen;
    if (!mustBeAtRest) return;
    // What the window has still to hand to the host path goes out with its next ticks and blocks.
    for (int round = 0; round < 60 && !AtRest(); ++round) {
        Pump(25);
        Block();
        m_sim->WaitIdle(500);
        TakeNotes();
    }
    const char* when = m_modalInGesture    ? "modal-mid-gesture"
                       : m_effectClosed    ? "effect-closed"
                       : m_closedInGesture ? "closed-mid-gesture"
                                           : "after-gesture";
    // A hung note or bent wheel is told once (a run that goes on past it does not hear of it again).
    for (auto& [k, v] : m_noteBalance)
        if (v > 0) {
            v = 0;
            Fail(std::string("no-hung-note/") + when,
                 "note " + std::to_string(k & 0xFF) + " on channel " + std::to_string((k >> 8) + 1) +
                     " has no note-off" +
                     (m_modalInGesture ? " after a modal window opened mid-gesture" : ""));
            return;
        }
    for (auto& [ch, bend] : m_lastBend)
        if (bend != 8192) {
            const int stays = bend;
            bend = 8192;
            Fail(std::string("no-bent-wheel/") + when,
                 "the bend on channel " + std::to_string(ch + 1) + " stays at " + std::to_string(stays));
            return;
        }
}

bool Rig::KeptLoadedOffline(const Image& shown) {
    if (!m_pendingRecords.empty()) {
        std::vector<Sim::ImageDiff> lost;
        for (const auto& [where, bytes] : m_pendingRecords) {
            const Sim::Area area = static_cast<Sim::Area>(where.first);
            const Sim::AreaInfo& info = Sim::GetAreaInfo(area);
            if (area == Sim::Area::CurMulti || area == Sim::Area::CurProgram ||
                area == Sim::Area::CurCombination || area == Sim::Area::ExtControl)
                continue;
            const uint8_t* r =
                shown.Bytes() + info.offset + info.recordSize * static_cast<size_t>(where.second);
            if (std::memcmp(r, bytes.data(), bytes.size()) != 0)
                lost.push_back({area, where.second, Sim::RecordLabel(area, where.second)});
        }
        m_pendingRecords.clear();
        if (!lost.empty()) {
            Fail("nothing-lost/loaded-offline-lost-at-connect",
                 "what was loaded while no instrument answered is gone once it did: " + Short(lost));
            return false;
        }
    }
    return true;
}

void Rig::CheckSync() {
    // A suspended effect starts no transfer (no connection, no send of what it owes): it looks for
    // the instrument and sends what it owes once the host resumes it.
    if (m_effect == nullptr || m_suspended) return;
    // An instrument that answered this effect, switched on and well, comes back by itself.
    if (Healthy() && m_everOnline && !m_gaveUp && !(Connected() && Online())) {
        PumpUntil([&] { return Connected() && Online(); }, kComeBackMs);
        Settle();
        if (!(Connected() && Online())) {
            m_gaveUp = true;
            Fail("in-sync/instrument-never-back",
                 std::string("the instrument is on and answers, but the editor stays ") +
                     (Connected() ? "offline" : "disconnected"));
            return;
        }
    }
    // One switched on while the effect had none is found (its ports appear).
    if (Healthy() && !m_everOnline && !m_gaveUp && !Connected()) {
        PumpUntil([&] { return Connected() && Online(); }, kFoundLaterMs);
        Settle();
        if (!(Connected() && Online())) {
            m_gaveUp = true;
            Fail("in-sync/instrument-never-found",
                 "the instrument is on and answers, but an effect made while it "
                 "was off never finds it");
            return;
        }
    }
    if (!(Healthy() && Connected() && Online())) return;
    m_everOnline = true;
    m_offlineEdits.clear();
    auto shown = Shown();
    // What was loaded while no instrument answered is still what the user sees, now that one does.
    if (!KeptLoadedOffline(*shown)) return;
    auto compare = [&] {
        shown = Shown();
        return Differing(*shown);
    };
    auto diffs = compare();
    // An exchange still under way (a sound's edit buffer asked for after its program change, a
    // refused change's record asked for again at the next answered poll) ends first.
    for (int round = 0; round < 12 && !diffs.empty(); ++round) {
        Pump(150);
        Settle();
        if (!(Healthy() && Connected() && Online())) return;
        diffs = compare();
    }
    // What must reach the instrument while it answers (a dump lost on its way, a load after a refusal)
    // is sent again after a pause that grows: it gets a generous while.
    RecordKeys due = m_afterRefusal;
    due.insert(m_lostRecords.begin(), m_lostRecords.end());
    const bool strict = m_protectSteps == 0 && !due.empty();
    if (strict && !diffs.empty()) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kRetryPatienceMs);
        while (!Unequal(due).empty() && std::chrono::steady_clock::now() < until) {
            Pump(400);
            Block();
            if (!(Healthy() && Connected() && Online())) return;
        }
        Settle();
        diffs = compare();
    }
    if (diffs.empty()) {
        m_refusalSinceSync = m_protectSteps > 0;
        m_refusalTold = false;
        m_afterRefusal.clear();
        m_lostRecords.clear();
        // A box that named what the editor still owes stays: the two sides may agree meanwhile (a
        // dump that landed with its acknowledgement lost) and part again (the instrument switched
        // off and on) over what the user was told of already.
        std::erase_if(m_shownBoxes, [this](const Box& b) { return !NamesOwed(b); });
        m_excuseAll = false;
        m_cancelled.clear();
        m_reported.clear();
        return;
    }
    if (strict) {
        // Told once: a run that goes on past it does not wait for them again.
        const auto held = Unequal(m_afterRefusal);
        const auto lost = Unequal(m_lostRecords);
        m_afterRefusal.clear();
        m_lostRecords.clear();
        if (!held.empty()) {
            Reported();
            Fail("in-sync/later-record-held-by-refusal:" + held[0].label,
                 "what was loaded after memory protect went off again never reached the instrument: " +
                     Short(held));
            return;
        }
        if (!lost.empty() && !m_refusalTold) {
            Reported();
            Fail("in-sync/lost-send-never-retried:" + lost[0].label,
                 "a dump lost on its way was not sent again while the instrument answered: " + Short(lost));
            return;
        }
    }
    // What a box the user saw named, and what the user cancelled, may differ.
    diffs = Untold(diffs);
    if (diffs.empty()) return;
    if (m_refusalSinceSync || m_protectSteps > 0) {
        // A refusal is told once, saying what did not take; what nobody could see (the editor was
        // closed) is told when the user opens the editor.
        if (!m_editorOpen) {
            const bool shownToNobody =
                std::any_of(m_shownBoxes.begin(), m_shownBoxes.end(), [](const Box& b) { return !b.seen; });
            const size_t sent = LongMessages();
            OpenEditorToBeTold();
            if (m_effect == nullptr || m_suspended) return;
            // What it refused, whether or not the editor's opening sent it again.
            diffs = Untold(diffs);
            if (diffs.empty()) return;
            const bool resent = LongMessages() != sent;
            for (const Sim::ImageDiff& d : diffs)
                m_reported.insert({static_cast<int>(d.area), std::max(d.index, 0)});
            Fail("told/refusal-told-to-nobody:" + Sim::RecordLabel(diffs[0].area, diffs[0].index),
                 "memory protect refused what the editor sent while the editor was closed" +
                     std::string(shownToNobody ? " (its box came up with nobody to see it)" : "") +
                     "; opened, the editor told nothing of " + Short(diffs) +
                     (resent ? " before it sent them again" : ""));
            return;
        }
        Fail("told/refusal-untold:" + Sim::RecordLabel(diffs[0].area, diffs[0].index),
             "memory protect refused what the editor sent and no box the user saw named " + Short(diffs));
        return;
    }
    if (!m_editorOpen) {
        // A send that did not get through is told as a refusal is: kept while the editor is closed
        // and shown when the user opens it.
        OpenEditorToBeTold();
        if (m_effect == nullptr || m_suspended) return;
        diffs = Untold(diffs);
        if (diffs.empty()) return;
    }
    {
        // The first byte that differs, for the reader.
        const Sim::AreaInfo& info = Sim::GetAreaInfo(diffs[0].area);
        const uint8_t* mine =
            shown->Bytes() + info.offset + info.recordSize * static_cast<size_t>(diffs[0].index);
        std::vector<uint8_t> theirs = m_sim->With([&](Sim::SimCore& c) {
            const uint8_t* r = c.Image().Record(diffs[0].area, diffs[0].index);
            return std::vector<uint8_t>(r, r + info.recordSize);
        });
        std::string where;
        for (size_t i = 0; i < info.recordSize; ++i)
            if (mine[i] != theirs[i]) {
                char b[64];
                std::snprintf(b, sizeof b, " (byte %zu: editor %02x, instrument %02x)", i, mine[i],
                              theirs[i]);
                where = b;
                if (diffs[0].area == Sim::Area::CurCombination) {
                    char c[96];
                    const uint8_t slot =
                        shown->combi[shown->curcombirec[0] % 3][shown->curcombirec[1] & 0x7F][i];
                    const uint8_t simSlot = m_sim->With([&](Sim::SimCore& core) {
                        return core.Image().Record(
                            Sim::Area::Combination,
                            (shown->curcombirec[0] % 3) * 128 + (shown->curcombirec[1] & 0x7F))[i];
                    });
                    std::snprintf(c, sizeof c, " [slot %d:%d editor %02x instrument %02x]",
                                  shown->curcombirec[0], shown->curcombirec[1], slot, simSlot);
                    where += c;
                }
                where += " editor \"" + std::string(reinterpret_cast<const char*>(mine), 16) +
                         "\" instrument \"" + std::string(reinterpret_cast<const char*>(theirs.data()), 16) +
                         "\"";
                break;
            }
        Fail(std::string(m_cycledListed ? "in-sync/after-off-and-on-behind-listed-ports:"
                                        : "in-sync/differs-untold:") +
                 Sim::RecordLabel(diffs[0].area, diffs[0].index),
             "online and idle, the instrument differs from the editor in " + Short(diffs) + where +
                 " and the user was not told");
    }
}

void Rig::CheckWaits() {
    const long hostOut = g_hostCallWaitedOut.load();
    const long out = g_drawingWaitedOut.load();
    if (out > m_waitedOutSeen && out - m_waitedOutSeen <= m_faultWaits) {
        m_faultWaits -= out - m_waitedOutSeen;
        m_waitedOutSeen = out;
        m_hostWaitedOutSeen = hostOut;
        return;
    }
    if (hostOut > m_hostWaitedOutSeen) {
        m_hostWaitedOutSeen = hostOut;
        m_waitedOutSeen = out;
        Fail("no-frozen-host/host-call-waited-out", "a host call waited out a silent instrument's time-out");
        return;
    }
    if (out > m_waitedOutSeen) {
        m_waitedOutSeen = out;
        Fail("no-frozen-window/drawing-thread-waited-out",
             "the drawing thread blocked until a silent instrument's time-out instead of serving its loop");
    }
}

void Rig::CheckAll() {
    if (m_effect == nullptr) return;
    CheckWaits();
    CheckNotes();
    CheckSync();
    if (!m_editorOpen) m_modalInGesture = false;
}

Verdict Rig::Run(const std::vector<Step>& steps) {
    m_verdict = Verdict{};
    if (!SetUp()) {
        if (m_verdict.key.empty()) Fail("rig/set-up", "the soak could not start");
        return m_verdict;
    }
    m_everOnline = Connected() && Online();
    for (size_t i = 0; i < steps.size() && m_verdict.Ok(); ++i) {
        m_stepIndex = static_cast<int>(i);
        if (m_options.trace) std::fprintf(stderr, "step %zu: %s 0x%x\n", i, Name(steps[i].act), steps[i].arg);
        Expire();
        Do(steps[i]);
        if (m_effect == nullptr) break;
        CheckAll();
        m_verdict.steps = static_cast<int>(i) + 1;
    }
    // At the end of the day: the instrument on and well again, everything let go.
    if (m_verdict.Ok() && m_effect != nullptr) {
        m_stepIndex = static_cast<int>(steps.size());
        m_offSteps = std::min(m_offSteps, 1);
        m_silentSteps = std::min(m_silentSteps, 1);
        m_faultSteps = std::min(m_faultSteps, 1);
        m_protectSteps = std::min(m_protectSteps, 1);
        Expire();
        EndGestures();
        Settle();
        CheckAll();
    }
    m_verdict.drawingWaits = g_drawingWaits.load();
    TearDown();
    return m_verdict;
}

}  // namespace

const char* Name(Act act) {
    const size_t i = static_cast<size_t>(act);
    return i < static_cast<size_t>(Act::kCount) ? kActs[i].name : "?";
}

std::string Format(const std::vector<Step>& steps) {
    std::string out;
    char b[64];
    for (const Step& s : steps) {
        std::snprintf(b, sizeof b, "%s{Act::%s, 0x%x}", out.empty() ? "" : ", ", Name(s.act), s.arg);
        out += b;
    }
    return out;
}

std::vector<Step> Generate(uint32_t seed, int count) {
    std::mt19937 rng(seed);
    int total = 0;
    for (const ActInfo& a : kActs) total += a.weight;
    std::vector<Step> out;
    for (int i = 0; i < count; ++i) {
        // Now and then a stretch of work without the instrument: it is switched off for the next four
        // steps, which open, edit, save and reopen what a musician works on meanwhile.
        if (rng() % 20 == 0 && i + 5 <= count) {
            out.push_back(Step{Act::InstOff, static_cast<uint32_t>(rng() / 3 * 3 + 2)});
            static constexpr Act kOffline[] = {Act::HostReopen,  Act::UserOpenFile,  Act::HostSaveBank,
                                               Act::HostRestore, Act::UserSaveFile,  Act::UserSound,
                                               Act::UserDrag,    Act::HostParameter, Act::HostSavePreset};
            for (int k = 0; k < 4; ++k) {
                Act act = kOffline[rng() % std::size(kOffline)];
                // Often it begins with the host's project, goes on with edits and ends with the host
                // saving it.
                if (k == 0 && rng() % 2 == 0) act = rng() % 3 != 0 ? Act::HostReopen : Act::HostRestore;
                if ((k == 1 || k == 2) && rng() % 2 == 0)
                    act = rng() % 3 != 0 ? Act::HostParameter : Act::UserDrag;
                if (k == 3 && rng() % 2 == 0) act = rng() % 3 != 0 ? Act::HostSaveBank : Act::HostSavePreset;
                out.push_back(Step{act, static_cast<uint32_t>(rng())});
            }
            i += 4;
            continue;
        }
        int pick = static_cast<int>(rng() % static_cast<uint32_t>(total));
        size_t k = 0;
        while (pick >= kActs[k].weight) pick -= kActs[k++].weight;
        out.push_back(Step{static_cast<Act>(k), static_cast<uint32_t>(rng())});
    }
    return out;
}

Verdict Run(const Options& options, const std::vector<Step>& steps) {
    Rig rig(options);
    return rig.Run(steps);
}

std::vector<Step> Shrink(const Options& options, std::vector<Step> steps, const std::string& key,
                         int* replays, int maxReplays, int maxSeconds) {
    int runs = 0;
    // A budget, so that a failing seed still reports within the test's own time limit.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(maxSeconds);
    auto more = [&] { return runs < maxReplays && std::chrono::steady_clock::now() < until; };
    auto fails = [&](const std::vector<Step>& s) {
        ++runs;
        return Run(options, s).key == key;
    };
    // Everything after the failing step is not needed.
    {
        const Verdict v = Run(options, steps);
        ++runs;
        if (v.key == key && v.step >= 0 && static_cast<size_t>(v.step) < steps.size())
            steps.resize(v.step + 1);
    }
    // Chunks of halving size, then single steps, dropped while the list still fails the same way.
    for (size_t chunk = std::max<size_t>(steps.size() / 2, 1); chunk >= 1 && more(); chunk /= 2) {
        bool dropped = true;
        while (dropped && more()) {
            dropped = false;
            for (size_t start = 0; start < steps.size() && more();) {
                std::vector<Step> trial;
                trial.insert(trial.end(), steps.begin(), steps.begin() + static_cast<long>(start));
                if (start + chunk < steps.size())
                    trial.insert(trial.end(), steps.begin() + static_cast<long>(start + chunk), steps.end());
                if (trial.size() < steps.size() && fails(trial)) {
                    steps = std::move(trial);
                    dropped = true;
                } else {
                    start += chunk;
                }
            }
        }
        if (chunk == 1) break;
    }
    if (replays != nullptr) *replays = runs;
    return steps;
}

}  // namespace Soak
