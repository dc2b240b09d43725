/*
 * Loads a plug-in with dlopen and drives it the way a VST host would. Effects get the static
 * Callback, which finds the current host through a global atomic pointer, records each call with
 * its thread under the host's lock, and answers a few queries. Load must come before HasEntry,
 * Instantiate or CreateInstance, which return false or null on a host with nothing loaded. The
 * static helpers work on any AEffect, including those made in this process. ThreadCount and
 * ThreadCountSettled read /proc/self/task.
 */
#include "TestHost.h"

#include <dirent.h>
#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "Common/Link/RemoteSynth.h"
#include "Common/Plugin/QorVst.h"

namespace {
// The callback has no user pointer before the effect exists: one host at a time.
std::atomic<TestHost*> g_host{nullptr};
using Entry = AEffect* (*)(audioMasterCallback);
using CreateEntry = void* (*)(int, audioMasterCallback);
// The saved key name of the instrument's ports (SaveInstrumentPorts); the factory has no context.
std::string g_savedPorts;
}  // namespace

TestHost::TestHost(std::string product) : m_product(std::move(product)) {
    // The newest host takes over the callback; an older host that is still alive stops receiving
    // calls.
    g_host.store(this);
}

TestHost::~TestHost() {
    Unload();
    TestHost* self = this;
    // The compare-exchange clears the pointer only if it still names this host, so destroying an
    // older host leaves a newer one registered.
    g_host.compare_exchange_strong(self, nullptr);
}

bool TestHost::Load(const std::string& path) {
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    return m_handle != nullptr;
}

bool TestHost::Unload() {
    if (m_handle == nullptr) return true;
    // The handle is cleared even when dlclose fails, so Loaded reports false afterwards either
    // way.
    const bool ok = dlclose(m_handle) == 0;
    m_handle = nullptr;
    return ok;
}

bool TestHost::HasEntry(const char* name) const {
    return m_handle != nullptr && dlsym(m_handle, name) != nullptr;
}

VstIntPtr TestHost::Callback(AEffect*, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                             float opt) {
    TestHost* host = g_host.load();
    // Calls that come when no host is registered are answered with 0 and not recorded.
    if (host == nullptr) return 0;
    {
        std::lock_guard<std::mutex> l(host->m_lock);
        // Every call is recorded before the switch, including those answered 0, with the caller's
        // thread, so tests can see which thread the plug-in called back on.
        host->m_calls.push_back(Call{opcode, index, value, opt, std::this_thread::get_id()});
    }
    switch (opcode) {
        case audioMasterVersion:
            return host->m_version;
        case audioMasterGetProductString:
            // At most 63 characters are copied into the plug-in's buffer.
            if (ptr != nullptr) std::strncpy(static_cast<char*>(ptr), host->m_product.c_str(), 63);
            return 1;
        case audioMasterGetVendorString:
            if (ptr != nullptr) std::strcpy(static_cast<char*>(ptr), "Test Vendor");
            return 1;
        case audioMasterGetSampleRate:
            return 48000;
        case audioMasterGetBlockSize:
            return 512;
        default:
            return 0;
    }
}

AEffect* TestHost::Instantiate(const char* entry) {
    if (m_handle == nullptr) return nullptr;
    auto main = reinterpret_cast<Entry>(dlsym(m_handle, entry));
    // The effect is given Callback, so everything it asks of the host is recorded on the current
    // host.
    return main != nullptr ? main(Callback) : nullptr;
}

void* TestHost::CreateInstance(int model) {
    if (m_handle == nullptr) return nullptr;
    auto create = reinterpret_cast<CreateEntry>(dlsym(m_handle, "QnEditorCreateEffectInstance"));
    return create != nullptr ? create(model, Callback) : nullptr;
}

void TestHost::Close(AEffect* effect) {
    if (effect != nullptr) effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
}

VstIntPtr TestHost::Dispatch(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                             float opt) {
    return effect->dispatcher(effect, opcode, index, value, ptr, opt);
}

TestHost::ScanResult TestHost::Scan() {
    ScanResult result;
    AEffect* effect = Instantiate();
    // When there is no effect or its magic is wrong, instantiated stays false and the other fields
    // keep their defaults (category -1).
    if (effect == nullptr || effect->magic != kEffectMagic) return result;
    result.instantiated = true;
    Dispatch(effect, effOpen);
    result.vstVersion = Dispatch(effect, effGetVstVersion);
    // Each string query gets a zeroed 256-byte buffer, so a plug-in that writes nothing yields an
    // empty string.
    char text[256] = {};
    Dispatch(effect, effGetEffectName, 0, 0, text);
    result.name = text;
    std::memset(text, 0, sizeof text);
    Dispatch(effect, effGetVendorString, 0, 0, text);
    result.vendor = text;
    std::memset(text, 0, sizeof text);
    Dispatch(effect, effGetProductString, 0, 0, text);
    result.product = text;
    result.category = Dispatch(effect, effGetPlugCategory);
    for (const char* what : {"sendVstEvents", "sendVstMidiEvent", "sendVstMidiEvents", "receiveVstEvents",
                             "receiveVstMidiEvent", "receiveVstTimeInfo", "bypass", "offline"}) {
        // effCanDo takes a non-const pointer, so each capability name is passed as a writable copy
        // rather than the literal itself.
        std::string copy = what;
        if (Dispatch(effect, effCanDo, 0, 0, copy.data()) == 1) result.canDo.push_back(what);
    }
    result.uniqueID = effect->uniqueID;
    result.inputs = effect->numInputs;
    result.outputs = effect->numOutputs;
    result.flags = effect->flags;
    // The effect is suspended (value 0) before it is closed.
    Dispatch(effect, effMainsChanged, 0, 0);
    Close(effect);
    return result;
}

VstIntPtr TestHost::QuietCallback(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void* ptr, float) {
    if (opcode == audioMasterVersion) return 2400;
    if (opcode == audioMasterGetProductString && ptr != nullptr) static_cast<char*>(ptr)[0] = 0;
    return 0;
}

VstMidiEvent TestHost::Midi(int delta, unsigned char status, unsigned char data1, unsigned char data2) {
    VstMidiEvent e{};
    e.type = kVstMidiType;
    e.byteSize = sizeof e;
    e.deltaFrames = delta;
    e.midiData[0] = static_cast<char>(status);
    e.midiData[1] = static_cast<char>(data1);
    e.midiData[2] = static_cast<char>(data2);
    return e;
}

void TestHost::SaveInstrumentPorts(const std::string& keyName) {
    // The factory lambda captures nothing and reads this global each time it creates a
    // synthesizer, so a later call with another key name also changes what an installed factory
    // uses.
    g_savedPorts = keyName;
    if (keyName.empty()) {
        QorVst::SetSynthFactory(nullptr);
        return;
    }
    QorVst::SetSynthFactory([](unsigned char model) -> QorX0::IRemoteSynth* {
        QorX0::IRemoteSynth* synth = QorX0::RemoteSynthCreate(model);
        synth->SetMIDIInPortName(g_savedPorts.c_str());
        synth->SetMIDIOutPortName(g_savedPorts.c_str());
        return synth;
    });
}

std::string TestHost::GetChunk(AEffect* effect, bool preset) {
    void* data = nullptr;
    // The index selects preset (1) or bank (0). The effect writes a pointer to its own buffer into
    // data and returns the size; the bytes are copied out of that buffer.
    const VstIntPtr size = effect->dispatcher(effect, effGetChunk, preset ? 1 : 0, 0, &data, 0.0f);
    if (size <= 0 || data == nullptr) return std::string();
    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

VstIntPtr TestHost::SetChunk(AEffect* effect, bool preset, const std::string& bytes) {
    return effect->dispatcher(effect, effSetChunk, preset ? 1 : 0, static_cast<VstIntPtr>(bytes.size()),
                              const_cast<char*>(bytes.data()), 0.0f);
}

std::vector<float> TestHost::ReadParameters(AEffect* effect) {
    std::vector<float> values;
    for (VstInt32 i = 0; i < effect->numParams; ++i) values.push_back(effect->getParameter(effect, i));
    return values;
}

VstIntPtr TestHost::RestoreProject(AEffect* effect, const std::string& bank,
                                   const std::vector<float>& params) {
    // The chunk is loaded first and the parameters are set afterwards in index order, so a saved
    // parameter overrides what the chunk set for it.
    const VstIntPtr loaded = SetChunk(effect, false, bank);
    for (size_t i = 0; i < params.size(); ++i)
        effect->setParameter(effect, static_cast<VstInt32>(i), params[i]);
    return loaded;
}

void TestHost::WaitForMainThread(AEffect* effect) {
    // What was posted before the first call may post once more when it runs.
    for (int i = 0; i < 2; ++i) {
        ERect* rect = nullptr;
        effect->dispatcher(effect, effEditGetRect, 0, 0, &rect, 0.0f);
    }
}

bool TestHost::Process(AEffect* effect, const std::vector<VstMidiEvent>& events, int frames) {
    std::vector<VstMidiEvent> copies = events;
    // The buffer holds the VstEvents header plus one pointer per event. The pointers point into
    // copies, which stays alive until the dispatcher returns.
    std::vector<char> storage(sizeof(VstEvents) + copies.size() * sizeof(VstEvent*));
    auto* list = reinterpret_cast<VstEvents*>(storage.data());
    list->numEvents = static_cast<VstInt32>(copies.size());
    for (size_t i = 0; i < copies.size(); ++i) list->events[i] = reinterpret_cast<VstEvent*>(&copies[i]);
    // A block with no events skips effProcessEvents and only renders.
    if (!copies.empty()) effect->dispatcher(effect, effProcessEvents, 0, 0, list, 0.0f);
    // Both outputs start at 0.5, so a plug-in that leaves them unwritten fails the silence check.
    // There are no inputs.
    std::vector<float> left(static_cast<size_t>(frames), 0.5f), right(static_cast<size_t>(frames), 0.5f);
    float* outputs[2] = {left.data(), right.data()};
    effect->processReplacing(effect, nullptr, outputs, frames);
    for (size_t i = 0; i < left.size(); ++i)
        if (left[i] != 0.0f || right[i] != 0.0f) return false;
    return true;
}

std::vector<TestHost::Call> TestHost::Calls() {
    std::lock_guard<std::mutex> l(m_lock);
    // A copy is returned under the lock, because Callback may append from the plug-in's threads at
    // the same time.
    return m_calls;
}

void TestHost::ClearCalls() {
    std::lock_guard<std::mutex> l(m_lock);
    m_calls.clear();
}

int TestHost::ThreadCount() {
    // A thread that was joined can still be listed while the kernel finishes its exit; its flags
    // (the ninth field of its stat line) then carry the exiting flag, and it is not counted.
    constexpr unsigned long kExiting = 0x4;
    int count = 0;
    if (DIR* dir = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.') continue;
            std::ifstream stat(std::string("/proc/self/task/") + entry->d_name + "/stat");
            std::string line;
            if (!std::getline(stat, line)) continue;  // gone meanwhile
            // The name in parentheses may hold spaces: the fields after it are counted from its end.
            const size_t close = line.rfind(')');
            // Without a closing parenthesis the stream is empty, extraction fails, and the thread
            // is counted.
            std::istringstream fields(close == std::string::npos ? std::string() : line.substr(close + 1));
            std::string state;
            long skip = 0;
            unsigned long flags = 0;
            // After the name come the state, five skipped fields, and then the flags. For example,
            // ") S 1 2 3 4 5 1028" gives flags 1028, which has 0x4 set, so that thread is skipped.
            fields >> state >> skip >> skip >> skip >> skip >> skip >> flags;
            // A line that cannot be parsed still counts, so a doubtful entry is never dropped.
            if (fields && (flags & kExiting) != 0) continue;
            ++count;
        }
        closedir(dir);
    }
    return count;
}

int TestHost::ThreadCountSettled(int expected, int waitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    int count = ThreadCount();
    // The count is polled every millisecond and returned as soon as it is at or below expected.
    // For example, expected 3 with 5 threads still alive after waitMs returns 5.
    while (count > expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        count = ThreadCount();
    }
    return count;
}
