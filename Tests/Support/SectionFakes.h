/*
 * FakeHostProxy builds a fully initialised image and a preset ROM for its model, and gives
 * sections a dispatcher tied to its own run loop and a RecordingLink as the remote MIDI. Tests
 * drive a section, call Pump to run the work it posted, then read link.Sent() and the
 * RecordingSink's events. The link records only short messages, the current multi dump, master
 * volume and the four parameter-change sends. Its other requests return QN_FAIL, and its UI and
 * connection calls do nothing. Its store is guarded by a mutex, but the sink has no lock, so the
 * sink is meant for the thread that pumps.
 */
#pragma once
// A section owner for tests: the image, a preset image, modes and tempo set by the test, a
// dispatcher on the test thread's pumped run loop, and a link that records every message it is asked
// to send as the bytes the message builders make.
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Common/Link/DumpPacking.h"
#include "Common/Link/IRemoteMIDI.h"
#include "Common/Model/Banks.h"
#include "Common/Model/Presets.h"
#include "Common/Model/Sections.h"
#include "Linux/AsyncDispatch.h"
#include "Linux/MidiIO/MidiIO.h"
#include "Linux/RunLoop.h"
#include "Linux/Sync.h"

namespace QorX0 {

// A remote MIDI whose sends go through the same SX builders as real messages, so the recorded
// bytes can be compared with MsgHex of an expected builder.
class RecordingLink : public IRemoteMIDI {
public:
    using Bytes = std::vector<uint8_t>;

    // Returns a copy taken under the lock, so the caller may iterate it while other threads keep
    // sending.
    std::vector<Bytes> Sent();
    void Clear();
    // Reported by GetGlobalChannel and passed to every builder, so every recorded SysEx carries
    // this channel.
    unsigned char channel = 0;
    bool keep = true;  // false: messages are built and counted, not kept
    // Counts every Record call, kept or not. A parameter change whose builder gives an invalid
    // message never reaches Record, so it is not counted.
    std::atomic<unsigned> count{0};
    // Runs before Record and without the lock held, so it sees the state at the moment of the send
    // and may itself call Sent or Clear.
    std::function<void()> onShort;  // called as each short message is sent, before it is kept

    bool UIActivate() override { return false; }
    void UIDeactivate() override {}
    bool UIIsActive() override { return false; }
    bool UIIsAborted() override { return false; }
    bool UIConfigure(const char*, unsigned, unsigned, unsigned) override { return true; }
    void UIProgress(unsigned, unsigned, const char*) override {}
    int UIWait(unsigned) override { return 0; }
    bool Connect(IRemoteMIDICallback*, bool, bool) override { return false; }
    bool Connect(IRemoteMIDICallback*, bool, std::string, std::string, bool) override { return false; }
    void Disconnect() override {}
    bool GetConnectionState(MIDIDevKey*, MIDIDevKey*, DEVICEINQUIRYDATA*, MODEANDSTATE*) const override {
        return true;
    }
    unsigned char GetMode() const override { return 0; }
    SOUNDINDEX GetBnkPgmPair() const override { return {0, 0}; }
    unsigned char GetGlobalChannel() const override { return channel; }
    bool GetGMMapping() const override { return false; }
    const MODEANDSTATE* GetModeAndState() const override { return nullptr; }

    QNRESULT SendShortMsg(long long time, const void* data, unsigned length) override;
    QNRESULT SendProgramChange(unsigned, unsigned) override { return QN_FAIL; }
    QNRESULT SendModeAndStateReq() override { return QN_FAIL; }
    QNRESULT SendCurProgDumpReq() override { return QN_FAIL; }
    QNRESULT SendProgDumpReq(int, int) override { return QN_FAIL; }
    QNRESULT SendCurCombiDumpReq() override { return QN_FAIL; }
    QNRESULT SendCombiDumpReq(int, int) override { return QN_FAIL; }
    QNRESULT SendCurMultiDumpReq() override { return QN_FAIL; }
    QNRESULT SendMultiDumpReq(int) override { return QN_FAIL; }
    QNRESULT SendGlobalDumpReq() override { return QN_FAIL; }
    QNRESULT SendDrumkitDumpReq(int) override { return QN_FAIL; }
    QNRESULT SendArpPatternDumpReq(int) override { return QN_FAIL; }
    QNRESULT SendExtControlDumpReq(int) override { return QN_FAIL; }
    QNRESULT SendAllDumpReq() override { return QN_FAIL; }
    QNRESULT SendProgWriteReq(int, int) override { return QN_FAIL; }
    QNRESULT SendCombiWriteReq(int, int) override { return QN_FAIL; }
    QNRESULT SendMultiWriteReq(int) override { return QN_FAIL; }
    QNRESULT SendCurProgDump(const void*, unsigned) override { return QN_FAIL; }
    QNRESULT SendProgDump(int, int, const void*, unsigned) override { return QN_FAIL; }
    QNRESULT SendCurCombiDump(const void*, unsigned) override { return QN_FAIL; }
    QNRESULT SendCombiDump(int, int, const void*, unsigned) override { return QN_FAIL; }
    QNRESULT SendCurMultiDump(const void* data, unsigned size) override;
    QNRESULT SendMultiDump(int, const void*, unsigned) override { return QN_FAIL; }
    QNRESULT SendGlobalDump(const void*, unsigned) override { return QN_FAIL; }
    QNRESULT SendDrumkitDump(int, const void*, unsigned) override { return QN_FAIL; }
    QNRESULT SendArpPatternDump(int, const void*, unsigned) override { return QN_FAIL; }
    QNRESULT SendExtControlDump(int, const void*, unsigned) override { return QN_FAIL; }
    QNRESULT SendAllDump(const void*, unsigned) override { return QN_FAIL; }
    QNRESULT SendMasterVolumeChange(unsigned volume) override;
    QNRESULT SendModeChange(unsigned char) override { return QN_FAIL; }
    QNRESULT SendParamChange(unsigned char mode, int pid, int value) override;
    QNRESULT SendDrumkitParamChange(unsigned kit, unsigned slot, int param, int value) override;
    QNRESULT SendArpPatternParamChange(unsigned pattern, int param, unsigned index, int value) override;
    QNRESULT SendExtControlParamChange(unsigned set, int param, int value) override;
    std::vector<MIDIDevKey> GetMIDIInKeyDevArray() const override;
    std::vector<MIDIDevKey> GetMIDIOutKeyDevArray() const override;

private:
    // The one path into m_sent and count for every recording send.
    QNRESULT Record(const uint8_t* bytes, size_t length);
    std::mutex m_lock;
    std::vector<Bytes> m_sent;
};

class FakeHostProxy : public IHostProxy {
public:
    // The model byte decides which preset image fills rom.
    explicit FakeHostProxy(unsigned char pmid = kPmidTolva);
    ~FakeHostProxy();

    IAsyncDispatch* GetDisp() override { return dispatch; }
    unsigned char GetPMID() override { return pmid; }
    unsigned char GetRemoteMode() override { return mode; }
    unsigned char GetRemoteVirtualMode() override { return virtualMode; }
    unsigned char GetRemoteSoundMode() override { return soundMode; }
    int GetRemoteTempo() override { return tempo; }
    IRemoteMIDI* GetRemoteMidi() override { return &link; }
    CHUNK_REMOTESYNTH* GetRawChunk() override { return image.get(); }
    const uint8_t* GetRawChunkROM() override { return rom.data(); }
    CHfcCriticalSection& GetImageLock() override { return imageLock; }

    // Runs every event posted to the main thread so far.
    void Pump();
    // Sets mode, virtual mode and sound mode together (the image's mode byte too).
    void SetMode(unsigned char m);

    unsigned char pmid;
    // All three start at 2. SetMode is the way to change them together with the image's mode byte.
    unsigned char mode = 2, virtualMode = 2, soundMode = 2;
    int tempo = 120;
    // GetRawChunk hands out this raw pointer, which stays valid for the proxy's lifetime.
    std::unique_ptr<CHUNK_REMOTESYNTH> image;
    std::vector<uint8_t> rom;
    RecordingLink link;
    CHfcCriticalSection imageLock;
    // The dispatcher posts onto this loop. The destructor deletes dispatch in its body, which runs
    // before loop is destroyed.
    RunLoop loop;
    IAsyncDispatch* dispatch = nullptr;
};

// An observer that writes down what it hears: "R" reinitialised, "P<pid>" properties, "C<pid>" changed.
class RecordingSink : public ISectionSink {
public:
    void OnSectionReinitialized(ISection* s) override;
    void OnSectionParamPropsChanged(ISection* s, int pid) override;
    void OnSectionParamChanged(ISection* s, int pid) override;
    // Kept parallel to sections: entry i of each comes from the same callback.
    std::vector<std::string> events;
    std::vector<ISection*> sections;
    std::string Joined() const;
    void Clear() {
        events.clear();
        sections.clear();
    }
};

std::string Hex(const std::vector<uint8_t>& bytes);
// Whether two descriptions describe the same row the same way, wherever its record lies (an array
// section's selected element).
bool SameParamDesc(const PARAMDESC& a, const PARAMDESC& b);
// The bytes a message builder makes, as Hex writes them.
std::string MsgHex(const SXMessage& m);

// ---- definitions

inline QNRESULT RecordingLink::Record(const uint8_t* bytes, size_t length) {
    ++count;
    // When nothing is kept, the result still depends on length. A zero-length short message counts
    // but reports QN_FAIL, while any non-empty one reports QS_OK.
    if (!keep) return length ? QS_OK : QN_FAIL;
    std::lock_guard<std::mutex> g(m_lock);
    // Copies the bytes, so the caller's buffer may be reused at once.
    m_sent.emplace_back(bytes, bytes + length);
    return QS_OK;
}

inline std::vector<RecordingLink::Bytes> RecordingLink::Sent() {
    std::lock_guard<std::mutex> g(m_lock);
    return m_sent;
}

inline void RecordingLink::Clear() {
    std::lock_guard<std::mutex> g(m_lock);
    m_sent.clear();
}

inline QNRESULT RecordingLink::SendShortMsg(long long, const void* data, unsigned length) {
    if (onShort) onShort();
    return Record(static_cast<const uint8_t*>(data), length);
}

inline QNRESULT RecordingLink::SendCurMultiDump(const void* data, unsigned size) {
    // The builder gives the dump header. The image is then encoded through ChunkEncode in blocks
    // of up to 256 bytes until Read returns 0, and 0xF7 closes the SysEx. The whole message is
    // built even when keep is false.
    SXMessage m = SXCurMultiDump(channel);
    Bytes bytes(m.bytes, m.bytes + m.length);
    ChunkEncode enc(data, size);
    uint8_t block[256];
    while (size_t n = enc.Read(block, sizeof block)) bytes.insert(bytes.end(), block, block + n);
    bytes.push_back(0xF7);
    return Record(bytes.data(), bytes.size());
}

inline QNRESULT RecordingLink::SendMasterVolumeChange(unsigned volume) {
    SXMessage m = SXMasterVolume(channel, volume);
    return Record(m.bytes, m.length);
}

inline QNRESULT RecordingLink::SendParamChange(unsigned char mode, int pid, int value) {
    SXMessage m = SXParamChange(channel, mode, pid, value);
    // If the builder rejects the channel, mode, pid or value, the send fails and nothing is
    // counted or kept.
    return m.valid() ? Record(m.bytes, m.length) : QN_FAIL;
}

inline QNRESULT RecordingLink::SendDrumkitParamChange(unsigned kit, unsigned slot, int param, int value) {
    SXMessage m = SXDrumkitParamChange(channel, kit, slot, param, value);
    return m.valid() ? Record(m.bytes, m.length) : QN_FAIL;
}

inline QNRESULT RecordingLink::SendArpPatternParamChange(unsigned pattern, int param, unsigned index,
                                                         int value) {
    SXMessage m = SXArpPatternParamChange(channel, pattern, param, index, value);
    return m.valid() ? Record(m.bytes, m.length) : QN_FAIL;
}

inline QNRESULT RecordingLink::SendExtControlParamChange(unsigned set, int param, int value) {
    SXMessage m = SXExtControlParamChange(channel, set, param, value);
    return m.valid() ? Record(m.bytes, m.length) : QN_FAIL;
}

inline std::vector<MIDIDevKey> RecordingLink::GetMIDIInKeyDevArray() const {
    return {};
}
inline std::vector<MIDIDevKey> RecordingLink::GetMIDIOutKeyDevArray() const {
    return {};
}

inline FakeHostProxy::FakeHostProxy(unsigned char model)
    : pmid(model), image(std::make_unique<CHUNK_REMOTESYNTH>()), rom(kSizePresetImage) {
    InitAllChunk(image.get());
    FillPresetImage(rom.data(), pmid);
    // Work posted through this dispatcher runs only when the loop is run, which here means Pump.
    dispatch = AsyncDispatchCreate(&loop);
}

inline FakeHostProxy::~FakeHostProxy() {
    delete dispatch;
}

inline void FakeHostProxy::Pump() {
    // Events run in one pass may post more, so passes repeat until one runs nothing. An event that
    // re-posts itself every pass would keep this loop going.
    while (loop.RunPending() > 0) {
    }
}

inline void FakeHostProxy::SetMode(unsigned char m) {
    mode = virtualMode = m;
    // Sound mode follows the mode except for two values: SetMode(3) gives soundMode 2, SetMode(1)
    // gives 0, and 0 or 2 pass through unchanged.
    soundMode = m == 3 ? 2 : m == 1 ? 0 : m;
    image->mode = m;
}

inline void RecordingSink::OnSectionReinitialized(ISection* s) {
    events.push_back("R");
    sections.push_back(s);
}
inline void RecordingSink::OnSectionParamPropsChanged(ISection* s, int pid) {
    char b[16];
    // The pid is written as at least four uppercase hex digits, so pid 0x12 gives "P0012" and
    // 0x1A3F gives "P1A3F".
    std::snprintf(b, sizeof b, "P%04X", pid);
    events.push_back(b);
    sections.push_back(s);
}
inline void RecordingSink::OnSectionParamChanged(ISection* s, int pid) {
    char b[16];
    std::snprintf(b, sizeof b, "C%04X", pid);
    events.push_back(b);
    sections.push_back(s);
}
inline std::string RecordingSink::Joined() const {
    std::string s;
    // Joins with single spaces, so events R and C0012 give "R C0012". No events give an empty
    // string.
    for (const auto& e : events) s += (s.empty() ? "" : " ") + e;
    return s;
}

inline bool SameParamDesc(const PARAMDESC& a, const PARAMDESC& b) {
    // Compares field by field, including the accessor and converter, so two rows match only if
    // they use the same functions. Any PARAMDESC member not named here is ignored.
    return a.name == b.name && a.unit == b.unit && a.pid == b.pid && a.ptype == b.ptype &&
           a.atype == b.atype && a.offset == b.offset && a.lobit == b.lobit && a.hibit == b.hibit &&
           a.defval == b.defval && a.minval == b.minval && a.maxval == b.maxval && a.initval == b.initval &&
           a.flags == b.flags && a.format == b.format && a.accessor == b.accessor &&
           a.converter == b.converter;
}

inline std::string Hex(const std::vector<uint8_t>& bytes) {
    std::string s;
    char b[4];
    for (uint8_t v : bytes) {
        // Four bytes hold two hex digits and the terminator, so {0xF0, 0x42, 0xF7} gives "F0 42
        // F7" and an empty vector gives "".
        std::snprintf(b, sizeof b, "%02X", v);
        s += (s.empty() ? "" : " ") + std::string(b);
    }
    return s;
}

inline std::string MsgHex(const SXMessage& m) {
    // Copies exactly m.length bytes from the builder's buffer.
    return Hex(std::vector<uint8_t>(m.bytes, m.bytes + m.length));
}

}  // namespace QorX0
