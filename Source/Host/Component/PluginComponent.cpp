/*
 * Loads a VST 2 plug-in from a shared library or from a given entry function, answers its host
 * callbacks and drives it: rate and block setup, rendering into two float channels, the editor
 * view, names and chunk save and load. Open or OpenEntry builds the component, and Start calls the
 * entry with HostCallback, then stores the component in the effect's resvd1 so that later
 * callbacks find it; during the entry call a thread-local pointer stands in. MIDIEvent claims ring
 * slots by sequence number with a compare-and-swap, and Render, valid only after Initialize,
 * drains them into a VstEvents block before processReplacing. HandOver asks the plug-in for its
 * own interface object and falls back to OwnPluginObject, which saves and loads chunk files
 * through the owner's file chooser.
 */
#include "Host/Component/PluginComponent.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "Linux/Trace.h"

const char kPluginComponentRunning[] = "Another copy of the editor for this model is running.";
// Keys passed to ReportError, which traces them and hands them with the detail to the error
// callback.
const char kLoadError[] = "Load Error";
const char kSaveError[] = "Save Error";

namespace {

// The vendor and version the program gives the plug-in when it asks.
const char kHostVendor[] = "Velk";
constexpr VstIntPtr kHostVendorVersion = 1000;

// The effect being instantiated: its callbacks arrive before the host has the effect record.
thread_local CPluginComponent* t_opening = nullptr;

// True only for an existing regular file this process may read; an empty path fails before stat is
// called. Directories fail the S_ISREG test, and stat follows links, so a link to a readable file
// passes.
bool IsReadableFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path.c_str(), R_OK) == 0;
}

// Adds exactly one slash: Join("/a/", "x") and Join("/a", "x") both give "/a/x". An empty folder
// gives the name alone.
std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Copies a text into a host-sized buffer, always terminated.
void CopyText(void* ptr, const char* text, size_t size) {
    // A null buffer or zero size writes nothing; otherwise at most size-1 bytes are copied and the
    // last byte is forced to zero, because strncpy leaves no terminator when the text fills the
    // space.
    if (ptr == nullptr || size == 0) return;
    auto* out = static_cast<char*>(ptr);
    std::strncpy(out, text, size - 1);
    out[size - 1] = 0;
}

// The reason of the last failed call, for the user.
std::string Reason() {
    // Reads errno as the failed call left it, so callers call this before anything else can change
    // errno.
    return std::strerror(errno);
}

// An empty file succeeds with no bytes; why is set only on failure.
bool ReadFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* why) {
    // Cleared so that the reason read after a failed open comes from that open.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *why = Reason();
        return false;
    }
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) *why = Reason();
    return !in.bad();
}

// Writes beside the target, then renames it over, so that a failed write leaves the old file.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* why) {
    // The temporary sits in the target's folder, so the rename replaces the target in one step on
    // the same filesystem.
    const std::string temp = path + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) {
        *why = Reason();
        return false;
    }
    // An empty vector writes nothing and counts as written; fflush then fsync push the data out
    // before the rename.
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = ok && std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
    if (!ok) *why = Reason();
    // fclose can report a deferred write error; it sets the reason only when no earlier step
    // already failed.
    if (std::fclose(f) != 0 && ok) {
        *why = Reason();
        ok = false;
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        *why = Reason();
        ok = false;
    }
    // Any failure removes the temporary and leaves the target as it was.
    if (!ok) std::remove(temp.c_str());
    return ok;
}

}  // namespace

// ---- Finding the plug-in

PluginSearch PluginSearch::FromEnvironment(const EditorModel& model) {
    // Unset variables leave their fields empty, and Candidates skips empty fields.
    PluginSearch search;
    search.fileName = model.pluginFile;
    if (const char* file = std::getenv("TOLVA_PLUGIN")) search.explicitFile = file;
    if (const char* path = std::getenv("VST_PATH")) search.vstPath = path;
    if (const char* home = std::getenv("HOME")) search.home = home;
    char exe[4096];
    // readlink writes no terminator, so one byte is kept free for the zero written at n; a failed
    // read leaves programDir empty.
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n > 0) {
        exe[n] = 0;
        std::string dir(exe);
        const size_t slash = dir.rfind('/');
        // A path without a slash falls back to the current folder.
        search.programDir = slash == std::string::npos ? std::string(".") : dir.substr(0, slash);
    }
    return search;
}

std::vector<std::string> PluginSearch::Candidates() const {
    std::vector<std::string> out;
    if (!explicitFile.empty()) out.push_back(explicitFile);
    if (!programDir.empty()) {
        out.push_back(Join(programDir, fileName));
        out.push_back(Join(Join(programDir, "../lib/vst"), fileName));
    }
    size_t start = 0;
    // The last segment leaves through the break; a trailing colon, as in "/a:", makes start equal
    // the size, yields one empty segment that is skipped, then breaks.
    while (start <= vstPath.size() && !vstPath.empty()) {
        const size_t colon = vstPath.find(':', start);
        const std::string folder =
            vstPath.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (!folder.empty()) out.push_back(Join(folder, fileName));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    if (!home.empty()) out.push_back(Join(Join(home, ".vst"), fileName));
    out.push_back(Join("/usr/local/lib/vst", fileName));
    out.push_back(Join("/usr/lib/vst", fileName));
    return out;
}

// The first readable regular file wins; an empty result means no candidate was found.
std::string FindPluginComponent(const PluginSearch& search) {
    for (const std::string& candidate : search.Candidates()) {
        if (IsReadableFile(candidate)) return candidate;
    }
    return {};
}

// Returns the lock file's path only when another process holds it, else empty: a missing file, one
// that cannot be opened (O_NOFOLLOW refuses a link) or a free lock all count as not held. The
// folder is TOLVA_LOCK_DIR, or /tmp when that is unset or empty.
std::string HeldPluginComponentLock(const EditorModel& model) {
    const char* folder = std::getenv("TOLVA_LOCK_DIR");
    const std::string path = Join(folder != nullptr && *folder != 0 ? folder : "/tmp", PluginLockName(model));
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return {};
    // A holder has it exclusively: even a shared lock is refused.
    int r;
    // Retried when a signal interrupts flock; LOCK_NB keeps the check from waiting.
    do {
        r = ::flock(fd, LOCK_SH | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    // Only EWOULDBLOCK counts as held, and any other error reports not held; a shared lock that
    // was granted goes away with the close.
    const bool held = r != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held ? path : std::string();
}

// ---- The program's own plug-in object, for a plug-in that offers none through the hand-over:
// the file menu saves and loads the plug-in's chunks (the files hold exactly the chunk bytes, which
// the editor's own Load also recognises), the knob mode goes to the effect; controllers are traced.

class CPluginComponent::OwnPluginObject final : public IVINTORPLUGIN_vintorvstinterface1 {
public:
    explicit OwnPluginObject(CPluginComponent* owner) : m_owner(owner) {}

    // Always answers channel 0.
    void AskChannel(unsigned char* channel) override {
        if (channel != nullptr) *channel = 0;
    }
    void ControllerAttached(int kind, int source) override {
        TRACE("Component: controller of kind %d attached at %d", kind, source);
    }
    void ControllerDetached(int source) override { TRACE("Component: controller at %d detached", source); }
    void ControllerEvent3(int source, int index, int delta) override { Event(3, source, index, delta); }
    void ControllerEvent4(int source, int number, int value) override { Event(4, source, number, value); }
    // A pad release is traced with its velocity negated, so a release at 64 shows as -64.
    void ControllerEvent5(int source, int pad, bool on, int velocity) override {
        Event(5, source, pad, on ? velocity : -velocity);
    }
    void ControllerEvent6(int source, bool on, int value) override { Event(6, source, on, value); }
    void ControllerEvent7(int source, int index, bool on) override { Event(7, source, index, on); }
    void ControllerEvent8(int source, int number, int value) override { Event(8, source, number, value); }
    void ControllerEvent9(int source, bool on, int value) override { Event(9, source, on, value); }
    void BankOpen() override { Load(false); }
    void BankSaveAs() override { Save(false); }
    void PresetImport() override { Load(true); }
    void PresetExport() override { Save(true); }
    void SetKnobMode(int mode) override { m_owner->SetKnobMode(mode); }

private:
    static void Event(int slot, int source, int a, int b) {
        TRACE("Component: controller event %d from %d (%d, %d)", slot, source, a, b);
    }
    // Nothing happens without a chooser or when the chooser returns an empty path; both a failed
    // read and a chunk the plug-in rejects go to ReportError with the path.
    void Load(bool preset) {
        if (!m_owner->m_chooseFile) return;
        const std::string path = m_owner->m_chooseFile(false, preset);
        if (path.empty()) return;
        std::vector<uint8_t> bytes;
        std::string why;
        if (!ReadFile(path, &bytes, &why)) {
            m_owner->ReportError(kLoadError, path + ": " + why);
        } else if (!m_owner->SetChunk(preset, bytes)) {
            m_owner->ReportError(kLoadError, path + ": the editor cannot load what it holds");
        }
    }
    // A plug-in that gives no chunk is reported before any file is opened, so the old file stays
    // untouched.
    void Save(bool preset) {
        if (!m_owner->m_chooseFile) return;
        const std::string path = m_owner->m_chooseFile(true, preset);
        if (path.empty()) return;
        std::vector<uint8_t> bytes;
        std::string why;
        if (!m_owner->GetChunk(preset, &bytes)) {
            m_owner->ReportError(kSaveError, "the editor gave nothing to save");
        } else if (!WriteFile(path, bytes, &why)) {
            m_owner->ReportError(kSaveError, path + ": " + why);
        }
    }

    CPluginComponent* m_owner;
};

// ---- The component

CPluginComponent::CPluginComponent(const EditorModel& model)
    : m_product(PluginHostProduct(model)), m_ring(new Slot[kRingSize]) {
    // Each slot starts with its own index as sequence, meaning free for a writer at that position;
    // MIDIEvent and TakeEvents compare against this numbering.
    for (uint32_t i = 0; i < kRingSize; ++i) m_ring[i].sequence.store(i, std::memory_order_relaxed);
    m_events.resize(kMaxEventsPerBlock);
    // Sized for the header up to the pointer array plus kMaxEventsPerBlock pointers, so Render can
    // fill it in place without allocating.
    m_eventsBlock.resize(offsetof(VstEvents, events) + sizeof(VstEvent*) * kMaxEventsPerBlock);
}

std::unique_ptr<CPluginComponent> CPluginComponent::Open(const std::string& path, std::string* error,
                                                         const EditorModel& model) {
    std::unique_ptr<CPluginComponent> component(new CPluginComponent(model));
    // Clears any earlier message, so the dlerror read after a failed dlopen belongs to this call.
    dlerror();
    // RTLD_NOW resolves every symbol here, so a missing one fails now rather than during a later
    // call; RTLD_LOCAL keeps the plug-in's symbols out of global lookup.
    component->m_library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (component->m_library == nullptr) {
        const char* why = dlerror();
        if (error) *error = "cannot load " + path + ": " + (why ? why : "unknown error");
        return nullptr;
    }
    auto entry = reinterpret_cast<VstEntryFn>(::dlsym(component->m_library, "VSTPluginMain"));
    // Falls back to the second entry name when VSTPluginMain is absent.
    if (entry == nullptr) entry = reinterpret_cast<VstEntryFn>(::dlsym(component->m_library, "main"));
    if (entry == nullptr) {
        if (error) *error = path + " has no VST entry";
        return nullptr;  // the destructor unloads it
    }
    if (!component->Start(entry, error)) return nullptr;
    return component;
}

std::unique_ptr<CPluginComponent> CPluginComponent::OpenEntry(VstEntryFn entry, std::string* error,
                                                              const EditorModel& model) {
    std::unique_ptr<CPluginComponent> component(new CPluginComponent(model));
    // A null entry fails without setting error.
    if (entry == nullptr || !component->Start(entry, error)) return nullptr;
    return component;
}

bool CPluginComponent::Start(VstEntryFn entry, std::string* error) {
    // Set around the entry call because the plug-in may call back before resvd1 holds this; being
    // thread_local, it is seen only by callbacks on this thread.
    t_opening = this;
    AEffect* effect = entry(&CPluginComponent::HostCallback);
    t_opening = nullptr;
    // Checked before resvd1 is written or the effect kept, so a bad record is not touched again
    // and the destructor, finding m_effect null, sends no effClose.
    if (effect == nullptr || effect->magic != kEffectMagic || effect->dispatcher == nullptr) {
        if (error) *error = "the plug-in did not create its effect";
        return false;
    }
    // Written before anything else runs on the effect, so every later callback resolves to this
    // component through resvd1.
    effect->resvd1 = reinterpret_cast<VstIntPtr>(this);
    m_effect = effect;
    // Render passes exactly two output channels, so fewer outputs or no processReplacing is
    // refused.
    if (effect->numOutputs < 2 || effect->processReplacing == nullptr) {
        if (error) *error = "the plug-in renders no stereo output";
        return false;  // the destructor closes it
    }
    Dispatch(effOpen);
    return true;
}

// The editor is closed and processing stopped before effClose, and the library is unloaded last,
// since the effect's code lives in it.
CPluginComponent::~CPluginComponent() {
    if (m_effect != nullptr) {
        if (m_editorOpen) CloseEditor();
        if (m_initialized) Uninitialize();
        Dispatch(effClose);
        m_effect = nullptr;
    }
    if (m_library != nullptr) ::dlclose(m_library);
}

VstIntPtr CPluginComponent::Dispatch(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt) {
    // Answers 0 without an effect, so calls before a successful Start do nothing.
    if (m_effect == nullptr || m_effect->dispatcher == nullptr) return 0;
    return m_effect->dispatcher(m_effect, opcode, index, value, ptr, opt);
}

VstIntPtr CPluginComponent::HostCallback(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                                         void* ptr, float opt) {
    // resvd1 names the component once Start stored it; before that, the thread's t_opening is
    // used.
    CPluginComponent* self = effect != nullptr && effect->resvd1 != 0
                                 ? reinterpret_cast<CPluginComponent*>(effect->resvd1)
                                 : t_opening;
    // Answered before the lookup, so it works even when no component is found.
    if (opcode == audioMasterVersion) return kVstVersion;
    if (self == nullptr) return 0;
    return self->Answer(opcode, index, value, ptr, opt);
}

// Unknown opcodes answer 0; string answers are cut to the fixed VST lengths.
VstIntPtr CPluginComponent::Answer(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float) {
    switch (opcode) {
        case audioMasterCurrentId:
            return m_effect != nullptr ? m_effect->uniqueID : 0;
        case audioMasterGetProductString:
            CopyText(ptr, m_product.c_str(), kVstMaxProductStrLen);
            return 1;
        case audioMasterGetVendorString:
            CopyText(ptr, kHostVendor, kVstMaxVendorStrLen);
            return 1;
        case audioMasterGetVendorVersion:
            return kHostVendorVersion;
        case audioMasterGetSampleRate:
            // Truncates the rate: 44100.0 gives 44100, and 0 before Initialize sets it.
            return static_cast<VstIntPtr>(m_sampleRate);
        case audioMasterGetBlockSize:
            return m_maxFrames;
        case audioMasterSizeWindow:
            // 1 only when a resize callback is set and accepts index and value as the new size.
            return m_sizeWindow && m_sizeWindow(index, static_cast<int>(value)) ? 1 : 0;
        case audioMasterCanDo: {
            const char* what = static_cast<const char*>(ptr);
            if (what == nullptr) return 0;
            // Only these three capabilities are claimed; every other string gets 0.
            for (const char* yes : {"sendVstEvents", "sendVstMidiEvent", "sizeWindow"}) {
                if (std::strcmp(what, yes) == 0) return 1;
            }
            return 0;
        }
        case audioMasterGetTime:
            // The pointer is to this thread's own record.
            return reinterpret_cast<VstIntPtr>(TimeInfo());
        default:
            return 0;
    }
}

VstTimeInfo* CPluginComponent::TimeInfo() {
    // No song plays: the transport stands at beat 0 and the tempo is the MIDI clock's. One record
    // per asking thread (the audio thread and the plug-in's own), so no answer is written under
    // another's reader.
    thread_local VstTimeInfo t_info;
    VstTimeInfo& info = t_info;
    // Each call clears the record and refills it, so the pointer handed out earlier on this thread
    // changes with the next ask.
    info = VstTimeInfo{};
    info.samplePos = static_cast<double>(m_samplePosition.load(std::memory_order_relaxed));
    info.sampleRate = m_sampleRate;
    if (const IHostTempo* tempo = m_tempo.load()) {
        info.tempo = tempo->GetTempo();
        info.flags |= kVstTempoValid;
    }
    return &info;
}

void CPluginComponent::ReportError(const char* key, const std::string& detail) {
    TRACE("Component: %s: %s", key, detail.c_str());
    // Traced even when no error callback is set.
    if (m_reportError) m_reportError(key, detail);
}

// ---- Rendering

bool CPluginComponent::Initialize(double sampleRate, uint32_t maxFrames) {
    // Fails on no effect, a non-positive rate or zero frames; a repeated Initialize first stops
    // the running one.
    if (m_effect == nullptr || sampleRate <= 0 || maxFrames == 0) return false;
    if (m_initialized) Uninitialize();
    m_sampleRate = sampleRate;
    m_maxFrames = maxFrames;
    // Sized to the largest block so Render can pass it as both inputs for any allowed frame count.
    m_silence.assign(maxFrames, 0.0f);
    m_samplePosition.store(0, std::memory_order_relaxed);
    Dispatch(effSetSampleRate, 0, 0, nullptr, static_cast<float>(sampleRate));
    Dispatch(effSetBlockSize, 0, static_cast<VstIntPtr>(maxFrames));
    // Rate and block size go out while mains are off; mains on and start process follow.
    Dispatch(effMainsChanged, 0, 1);
    Dispatch(effStartProcess);
    // What was queued before this start belongs to no block.
    m_readIndex = m_writeIndex.load(std::memory_order_acquire);
    // Renumbers every slot as free for its position from m_readIndex on, so the ring reads as
    // empty. Example: with m_writeIndex 10, the slot at 10 gets sequence 10 and is the next one a
    // writer claims.
    for (uint32_t i = 0; i < kRingSize; ++i) {
        const uint32_t position = m_readIndex + i;
        m_ring[position & (kRingSize - 1)].sequence.store(position, std::memory_order_release);
    }
    m_initialized = true;
    return true;
}

void CPluginComponent::Uninitialize() {
    // Stops processing then turns mains off, the reverse of Initialize; a second call does
    // nothing.
    if (!m_initialized) return;
    m_initialized = false;
    Dispatch(effStopProcess);
    Dispatch(effMainsChanged, 0, 0);
}

void CPluginComponent::MIDIEvent(uint8_t status, uint8_t data1, uint8_t data2, uint32_t offsetFrames) {
    // Claim a slot whose previous use the render has finished; a full ring drops the event.
    uint32_t position = m_writeIndex.load(std::memory_order_relaxed);
    for (;;) {
        Slot& slot = m_ring[position & (kRingSize - 1)];
        const uint32_t sequence = slot.sequence.load(std::memory_order_acquire);
        // The signed difference survives wraparound: 0 means free for this position, negative
        // means the reader has not freed it yet so the ring is full, positive means another writer
        // took it, so the write index is read again.
        const int32_t difference = static_cast<int32_t>(sequence - position);
        if (difference == 0) {
            // On failure, including a spurious one, position is reloaded and the loop tests that
            // slot.
            if (m_writeIndex.compare_exchange_weak(position, position + 1, std::memory_order_relaxed)) break;
        } else if (difference < 0) {
            m_dropped.fetch_add(1, std::memory_order_relaxed);
            return;
        } else {
            position = m_writeIndex.load(std::memory_order_relaxed);
        }
    }
    Slot& slot = m_ring[position & (kRingSize - 1)];
    slot.bytes[0] = status;
    slot.bytes[1] = data1;
    slot.bytes[2] = data2;
    slot.offset = offsetFrames;
    // Published after the bytes with release; TakeEvents waits for exactly position+1 with
    // acquire, so it sees the bytes.
    slot.sequence.store(position + 1, std::memory_order_release);
}

// Only the render thread advances m_readIndex. Reading stops at the first slot not yet published,
// so a claimed but unwritten slot also holds back the ones after it.
uint32_t CPluginComponent::TakeEvents(uint32_t frames) {
    uint32_t count = 0;
    for (;;) {
        Slot& slot = m_ring[m_readIndex & (kRingSize - 1)];
        if (count == kMaxEventsPerBlock) break;  // the rest waits for the next block
        if (slot.sequence.load(std::memory_order_acquire) != m_readIndex + 1) break;
        {
            // Clamp example: offset 300 in a 256-frame block becomes 255; Render never calls this
            // with zero frames.
            VstMidiEvent& e = m_events[count];
            std::memset(&e, 0, sizeof(e));
            e.type = kVstMidiType;
            e.byteSize = sizeof(VstMidiEvent);
            // An offset past the block plays at its last frame.
            e.deltaFrames = static_cast<VstInt32>(std::min(slot.offset, frames > 0 ? frames - 1 : 0));
            e.midiData[0] = static_cast<char>(slot.bytes[0]);
            e.midiData[1] = static_cast<char>(slot.bytes[1]);
            e.midiData[2] = static_cast<char>(slot.bytes[2]);
            ++count;
        }
        // readIndex + kRingSize marks the slot free for the writer one lap ahead.
        slot.sequence.store(m_readIndex + kRingSize, std::memory_order_release);
        ++m_readIndex;
    }
    return count;
}

// Returns -1 without touching the buffers when not initialized, given null channels, zero frames
// or more frames than Initialize allowed; queued events then stay queued.
int CPluginComponent::Render(float* left, float* right, uint32_t frames) {
    if (m_effect == nullptr || !m_initialized || left == nullptr || right == nullptr || frames == 0)
        return -1;
    if (frames > m_maxFrames) return -1;
    const uint32_t count = TakeEvents(frames);
    if (count > 0) {
        // Events go out before processReplacing, so their deltaFrames apply to this block; the
        // block and its pointers stay valid through the call.
        auto* events = reinterpret_cast<VstEvents*>(m_eventsBlock.data());
        events->numEvents = static_cast<VstInt32>(count);
        events->reserved = 0;
        for (uint32_t i = 0; i < count; ++i) {
            events->events[i] = reinterpret_cast<VstEvent*>(&m_events[i]);
        }
        Dispatch(effProcessEvents, 0, 0, events);
    }
    // The editor takes no audio in: its inputs read silence.
    float* inputs[2] = {m_silence.data(), m_silence.data()};
    float* outputs[2] = {left, right};
    m_effect->processReplacing(m_effect, inputs, outputs, static_cast<VstInt32>(frames));
    // Advances by each rendered block and is what TimeInfo reports as samplePos.
    m_samplePosition.fetch_add(frames, std::memory_order_relaxed);
    return 0;
}

// ---- The private hand-over

IVINTORPLUGIN_vintorvstinterface1* CPluginComponent::HandOver(IVINTORHOST_vintorvstinterface1* host) {
    // Chosen once and cached; later calls return it whatever host they pass.
    if (m_pluginObject != nullptr) return m_pluginObject;
    VintorHandOver record{};
    record.host = host;
    record.version = kVintorInterfaceVersion;
    // Only a reply of 1 with plugin filled in counts; anything else uses OwnPluginObject, created
    // once and owned by this component.
    if (Dispatch(effVendorSpecific, static_cast<VstInt32>(kVintorHandOverTag), 0, &record) == 1 &&
        record.plugin != nullptr) {
        m_pluginObject = record.plugin;
    } else {
        if (!m_ownObject) m_ownObject = std::make_unique<OwnPluginObject>(this);
        m_pluginObject = m_ownObject.get();
    }
    return m_pluginObject;
}

// ---- The editor view

bool CPluginComponent::HasEditor() const {
    return m_effect != nullptr && (m_effect->flags & effFlagsHasEditor) != 0;
}

bool CPluginComponent::EditorSize(int* width, int* height) {
    if (!HasEditor()) return false;
    ERect* rect = nullptr;
    Dispatch(effEditGetRect, 0, 0, &rect);
    // A missing rectangle, or one without positive width and height, fails.
    if (rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top) return false;
    if (width) *width = rect->right - rect->left;
    if (height) *height = rect->bottom - rect->top;
    return true;
}

bool CPluginComponent::OpenEditor(unsigned long window) {
    // Without an editor, or when already open, returns the current state without dispatching.
    if (!HasEditor() || m_editorOpen) return m_editorOpen;
    // The window handle is passed as the pointer; a nonzero reply counts as open.
    m_editorOpen = Dispatch(effEditOpen, 0, 0, reinterpret_cast<void*>(window)) != 0;
    return m_editorOpen;
}

void CPluginComponent::CloseEditor() {
    if (!m_editorOpen) return;
    // Cleared before the dispatch, so a repeated close does nothing.
    m_editorOpen = false;
    Dispatch(effEditClose);
}

void CPluginComponent::IdleEditor() {
    if (m_editorOpen) Dispatch(effEditIdle);
}

// ---- Names, knob mode and chunks

std::string CPluginComponent::EffectName() {
    // The buffer is twice kVstMaxEffectNameLen and its last byte is forced to zero, so the result
    // is terminated whatever the plug-in writes within it.
    char text[kVstMaxEffectNameLen * 2] = {};
    Dispatch(effGetEffectName, 0, 0, text);
    text[sizeof(text) - 1] = 0;
    return text;
}

bool CPluginComponent::Unsent(VintorUnsent* unsent) {
    *unsent = VintorUnsent{};
    // Only a reply of 1 counts; otherwise the record stays zeroed and false is returned.
    if (Dispatch(effVendorSpecific, static_cast<VstInt32>(kVintorUnsentTag), sizeof(VintorUnsent), unsent) !=
        1)
        return false;
    // Makes the answer consistent: names terminated, count at least 0, waiting within 0 to count;
    // count -3 with waiting 5 becomes 0 and 0.
    unsent->names[sizeof unsent->names - 1] = 0;
    unsent->waitingNames[sizeof unsent->waitingNames - 1] = 0;
    unsent->count = std::max(0, unsent->count);
    unsent->waiting = std::clamp(unsent->waiting, 0, unsent->count);
    return true;
}

std::string CPluginComponent::VendorString() {
    char text[kVstMaxVendorStrLen] = {};
    Dispatch(effGetVendorString, 0, 0, text);
    text[sizeof(text) - 1] = 0;
    return text;
}

int CPluginComponent::VendorVersion() {
    // The dispatcher's reply is narrowed to int.
    return static_cast<int>(Dispatch(effGetVendorVersion));
}

void CPluginComponent::SetKnobMode(int mode) {
    Dispatch(effSetEditKnobMode, 0, mode);
}

bool CPluginComponent::GetChunk(bool preset, std::vector<uint8_t>* bytes) {
    void* data = nullptr;
    // Index 1 asks for the current program, 0 for the bank; the plug-in keeps the returned memory,
    // so it is copied at once.
    const VstIntPtr size = Dispatch(effGetChunk, preset ? 1 : 0, 0, &data);
    if (size <= 0 || data == nullptr) return false;
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes->assign(begin, begin + size);
    return true;
}

bool CPluginComponent::SetChunk(bool preset, const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return false;
    std::vector<uint8_t> copy(bytes);  // the plug-in may keep or change what it is handed
    // Any nonzero reply counts as loaded.
    return Dispatch(effSetChunk, preset ? 1 : 0, static_cast<VstIntPtr>(copy.size()), copy.data()) != 0;
}
