/*
 * A test double for the remote synthesizer that the plug-in drives. What the plug-in reads comes
 * from the public fields the test sets, and what it does is appended to the vectors and counters
 * below, partly under `lock`. Section, edit buffer and bank list calls are all forwarded to a real
 * synthesizer object of the same model, which the fake owns. The static `s_live` and `s_last` let
 * a test reach an instance that the plug-in built itself.
 */
#pragma once
// A remote synthesizer that records what the plug-in asks of it, with modes, channels and streams
// set by the test. Sections and bank lists come from a real synthesizer object (no link traffic).
#include <atomic>
#include <cstring>
#include <functional>
#include <istream>
#include <iterator>
#include <stdexcept>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Common/Link/RemoteSynth.h"

class FakeRemoteSynth : public QorX0::IRemoteSynth {
public:
    // One realtime MIDI message as `RTMIDIOut` received it: the first three bytes, and the length
    // the caller gave.
    struct Sent {
        long long time;
        unsigned char bytes[3];
        unsigned length;
    };
    struct SoundChange {
        int track;  // -1: the current sound
        int bank;   // -1: none
        int program;
        std::thread::id thread;
        // The size of `sent` when the change was recorded, so a test can tell which forwarded
        // messages came before the change.
        size_t sentBefore;  // messages forwarded before this change ran
    };

    // `m_real` is made here for the model and deleted in the destructor, so the fake owns it.
    explicit FakeRemoteSynth(unsigned char model) : m_real(QorX0::RemoteSynthCreate(model)) {
        s_live.fetch_add(1);
        s_last = this;
    }
    ~FakeRemoteSynth() override {
        delete m_real;
        s_live.fetch_sub(1);
        // The pointer is cleared only when it still names this instance, so destroying an older
        // fake leaves a newer `s_last` in place.
        if (s_last == this) s_last = nullptr;
    }

    // `s_live` counts fakes alive now, and `s_last` is the one built most recently.
    static inline std::atomic<int> s_live{0};
    static inline FakeRemoteSynth* s_last = nullptr;

    // What the test sets.
    std::atomic<unsigned char> mode{2};
    std::atomic<unsigned char> soundMode{2};
    std::atomic<unsigned char> globalChannel{0};
    std::atomic<unsigned char> gmMapping{0};
    std::atomic<bool> localControl{true};
    // Read and written under `lock` by `GetCurSound` and `PutCurSound`, which the plug-in may call
    // from another thread.
    QorX0::SOUNDINDEX curSound{1, 7};
    // Indexed by `track & 15`, so any track maps into the sixteen entries; track 17, for example,
    // reads entry 1.
    unsigned char timbreChannel[16] = {};
    bool throwOnConnect = false;
    std::atomic<int> cancels{0};
    std::string streamToSave;                 // what SaveStream writes; empty: it fails
    std::string loadPrefix = "OK";            // LoadStream accepts what begins so
    std::function<void()> onRealtimeControl;  // what the first GetRealtimeControl once armed runs
    std::atomic<bool> armRealtimeControl{false};

    // What the plug-in did.
    std::mutex lock;
    std::vector<Sent> sent;
    std::vector<SoundChange> changes;
    std::vector<QorX0::FTYPE> savedKinds;
    std::vector<std::string> loaded;
    int connects = 0;
    int disconnects = 0;
    bool connectedStandalone = false;
    QorX0::IRemoteSynthSink* sink = nullptr;
    QorX0::IRTMIDISink* rtSink = nullptr;

    // Copies under the lock, so a test can read while the plug-in is still appending messages.
    std::vector<Sent> SentCopy() {
        std::lock_guard<std::mutex> l(lock);
        return sent;
    }

    bool AdviseSink(QorX0::IRemoteSynthSink* s) override {
        sink = s;
        return true;
    }
    // Only the sink that is advised now can be removed; any other pointer returns false and leaves
    // `sink` as it is.
    bool UnadviseSink(QorX0::IRemoteSynthSink* s) override {
        if (sink != s) return false;
        sink = nullptr;
        return true;
    }
    bool AdviseMIDISink(QorX0::IRemoteSynthMIDISink*) override { return true; }
    bool UnadviseMIDISink(QorX0::IRemoteSynthMIDISink*) override { return true; }
    bool SetRTMIDISink(QorX0::IRTMIDISink* s) override {
        rtSink = s;
        return true;
    }
    // The count and the mode are recorded before the throw, so a connect that fails still counts.
    // The call always returns false.
    bool Connect(bool standalone, bool) override {
        ++connects;
        connectedStandalone = standalone;
        if (throwOnConnect) throw std::runtime_error("no port");
        return false;
    }
    void Disconnect() override { ++disconnects; }
    void CancelTransfer() override { ++cancels; }
    // The state comes back zeroed except the local-control flag. `online` is always set to true
    // and the call always succeeds.
    bool GetConnectionState(MIDIDevKey*, MIDIDevKey*, QorX0::DEVICEINQUIRYDATA*, QorX0::MODEANDSTATE* state,
                            bool* online) override {
        if (state != nullptr) {
            *state = QorX0::MODEANDSTATE{};
            state->data[QorX0::MODEANDSTATE::FLAGS] =
                localControl ? QorX0::MODEANDSTATE::FLAG_LOCALCONTROL : 0;
        }
        if (online != nullptr) *online = true;
        return true;
    }
    unsigned char GetGlobalChannel() override { return globalChannel; }
    QorX0::EXTCTLSTATE GetExtCtlState() override { return {}; }
    unsigned char GetGMMapping() override { return gmMapping; }
    bool LoadUIState(unsigned char, QorX0::UISTATEDATA*) override { return false; }
    bool SaveUIState(unsigned char, const QorX0::UISTATEDATA&) override { return false; }
    // Master volume reads as a fixed 0x3FFF, and a put just echoes its value without storing it.
    unsigned GetMasterVolume() override { return 0x3FFF; }
    unsigned PutMasterVolume(unsigned v) override { return v; }
    unsigned char GetMode() override { return mode; }
    unsigned char PutMode(unsigned char m) override {
        mode = m;
        return m;
    }
    unsigned char GetVirtualMode() override { return mode; }
    unsigned char GetSoundMode() override { return soundMode; }
    QorX0::SOUNDINDEX GetCurSound() override {
        std::lock_guard<std::mutex> l(lock);
        return curSound;
    }
    // Recorded with track -1, which marks the current sound rather than a timbre, and then made
    // current.
    QorX0::SOUNDINDEX PutCurSound(const QorX0::SOUNDINDEX& sound) override {
        std::lock_guard<std::mutex> l(lock);
        changes.push_back(SoundChange{-1, sound.bank, sound.number, std::this_thread::get_id(), sent.size()});
        curSound = sound;
        return sound;
    }
    bool BeginAudition(QorX0::AUDCTX) override { return false; }
    bool EndAudition(bool) override { return false; }
    bool GetAuditionState() override { return false; }
    bool MIDIOut(const void*, unsigned) override { return true; }
    // Only the first three bytes are kept, while `length` is recorded as passed.
    bool RTMIDIOut(long long time, const void* data, unsigned length) override {
        Sent s{time, {}, length};
        std::memcpy(s.bytes, data, 3);
        std::lock_guard<std::mutex> l(lock);
        sent.push_back(s);
        return true;
    }
    bool ExecCommand(int, int, int, int, int) override { return false; }
    // Reads the whole stream and accepts it when it begins with `loadPrefix`. With "OK", "OKxyz"
    // loads but "O" is refused, because the shorter text is compared against the whole prefix.
    bool LoadStream(std::istream& is, unsigned) override {
        std::string bytes((std::istreambuf_iterator<char>(is)), std::istreambuf_iterator<char>());
        if (bytes.compare(0, loadPrefix.size(), loadPrefix) != 0) return false;
        loaded.push_back(bytes);
        return true;
    }
    // The kind is recorded even when the save fails because `streamToSave` is empty.
    bool SaveStream(std::ostream& os, QorX0::FTYPE kind, unsigned) override {
        savedKinds.push_back(kind);
        if (streamToSave.empty()) return false;
        os.write(streamToSave.data(), static_cast<std::streamsize>(streamToSave.size()));
        return true;
    }
    bool LoadFile(const char*, unsigned) override { return false; }
    bool SaveFile(const char*, QorX0::FTYPE, unsigned) override { return false; }
    QorX0::IBankList* GetAllSounds(int kind) override { return m_real->GetAllSounds(kind); }
    QorX0::ISoundSection* GetEditBuffer(int kind) override { return m_real->GetEditBuffer(kind); }
    QorX0::ISection* GetRealtimeControl() override {
        // Runs once, the first time the realtime controls are asked for after the test armed it.
        if (onRealtimeControl && armRealtimeControl.exchange(false)) onRealtimeControl();
        return m_real->GetRealtimeControl();
    }
    QorX0::ISection* GetGlobal() override { return m_real->GetGlobal(); }
    QorX0::IGlobalArraySection* GetDrumKits() override { return m_real->GetDrumKits(); }
    QorX0::IGlobalArraySection* GetArpPatterns() override { return m_real->GetArpPatterns(); }
    QorX0::IGlobalArraySection* GetExtControls() override { return m_real->GetExtControls(); }
    QorX0::ISection* GetSetup() override { return m_real->GetSetup(); }
    unsigned char GetCurTimbreMIDICh(int, int track) override { return timbreChannel[track & 15]; }
    // A bare number sets the sound with no bank, so the record carries bank -1.
    bool PutCurTimbreSound(int, int track, int value) override {
        std::lock_guard<std::mutex> l(lock);
        changes.push_back(SoundChange{track, -1, value, std::this_thread::get_id(), sent.size()});
        return true;
    }
    bool PutCurTimbreSound(int, int track, QorX0::SOUNDINDEX& sound) override {
        std::lock_guard<std::mutex> l(lock);
        changes.push_back(
            SoundChange{track, sound.bank, sound.number, std::this_thread::get_id(), sent.size()});
        return true;
    }
    const std::vector<MIDIDevKey>* GetMIDIInKeyDevArray() override { return nullptr; }
    const std::vector<MIDIDevKey>* GetMIDIOutKeyDevArray() override { return nullptr; }
    bool SetMIDIInPortName(const char*) override { return true; }
    bool SetMIDIOutPortName(const char*) override { return true; }

private:
    QorX0::IRemoteSynth* m_real;
};
