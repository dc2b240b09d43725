#pragma once
// The remote synthesizer: the working image, the image as last received in full, the preset image,
// every section and bank list over them, the audition state, the main-thread dispatcher with its
// poll and one-shot timers, and the link. Its own sections see it as their host; the link calls it
// back on the MIDI read thread.
//
// State. The working image is what the user sees and every save is taken from. What the instrument
// has not yet accepted is a set of owed records (no bytes: a send takes the working image as it is
// then). A receive fills a scratch image, whose records replace those of the working image that are
// not owed, and only once the whole receive succeeded. Loads (files, host chunks) go into the
// working image at once and mark what they bring owed; edits made while the instrument cannot take
// them do the same.
//
// Threads. The main thread is the one that created the object (its RunLoop runs the dispatcher).
// The long transfers (connecting, receiving and sending the memory) run as jobs on the jobs' own
// thread; the main thread waits for one only where the user asked for it (a command of the Utility
// menu, a Connect made on the main thread), and then in its loop. The link's callbacks run on the
// MIDI read thread, RTMIDIOut on the host's audio thread, the streams on any thread. Every copy
// into or out of the image, and the owed set, is under the image lock (the one the sections share),
// which is never held across a send, a sleep, a session or an event; what those threads read besides
// the image (connected, online, modes, audition kind, master volume, latency, the real-time sink) is
// atomic. Observers hear of changes only through numbered events delivered on the main thread.
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Common/Link/IRemoteMIDI.h"
#include "Common/Link/ImagePool.h"
#include "Common/Link/LinkJobs.h"
#include "Common/Link/OwedRecords.h"
#include "Common/Link/RemoteSynth.h"
#include "Common/Link/Session.h"
#include "Common/Link/UserNotices.h"
#include "Common/Model/Banks.h"
#include "Common/Model/GlobalSections.h"
#include "Common/Model/RealtimeSection.h"
#include "Common/Model/SetupSection.h"
#include "Common/Model/SoundSections.h"
#include "Linux/AsyncDispatch.h"
#include "Linux/MidiIO/MidiBackend.h"
#include "Linux/MidiIO/MidiIO.h"
#include "Linux/Sync.h"
#include "Linux/SysTick.h"

namespace QorX0 {

// The all-dump body: calls area(image offset, size) for each image area in the order the instrument
// sends them (global, kits, patterns, combinations, the model's program banks, multis, and on the
// Nerimo the external-control sets).
void AllDumpLayout(unsigned char model, const std::function<void(unsigned offset, unsigned size)>& area);

// The current-sound records and the mode of an image, as the instrument's state names them.
void TakeState(const MODEANDSTATE& state, unsigned char mode, CHUNK_REMOTESYNTH* im);

// Host chunks (what a host's getChunk and setChunk carry); files and chunks of the whole image; the
// current sounds.
inline bool IsHostChunkKind(FTYPE kind) {
    return kind >= FTYPE_VSTBANK && kind <= FTYPE_VSTMULTI;
}
inline bool IsWholeImageKind(FTYPE kind) {
    return kind == FTYPE_ALL || kind == FTYPE_FILTERED || kind == FTYPE_VSTBANK ||
           (kind >= FTYPE_PCG_FIRST && kind <= FTYPE_PCG_LAST);
}
inline bool IsCurrentSoundKind(FTYPE kind) {
    return (kind >= FTYPE_PROG && kind <= FTYPE_MULTI) || (kind >= FTYPE_VSTPROG && kind <= FTYPE_VSTMULTI);
}

// What a save is made from: the image with the mode byte as the editor shows it, the setup's
// total-recall filter, the realtime controls, and whose the records are: whether the image is whole
// (every record of the instrument's memory someone's or the instrument's), and else the records
// someone made and those read from the instrument.
struct SaveInputs {
    CHUNK_REMOTESYNTH* image = nullptr;
    FXBFILTERINFO filter{};
    RTCSTAT rtc{};
    bool whole = false;
    RecordSet made;
    RecordSet read;
    // Whether a save from each would be made from the same data.
    bool Same(const SaveInputs& other) const;
};

class CRemoteSynthImpl final : public IRemoteSynth,
                               public IHostProxy,
                               public IAsyncDispatchHandler,
                               public IRemoteMIDICallback,
                               private ISectionSink,
                               private IMidiSetupListener {
public:
    // Events handed to the main thread (OnAsyncEvent).
    enum : long {
        kEvAbortAudition = 1,  // bits 16-23: 0 by mode, 1 by sound; bits 0-7 mode, or 8-15 bank, 0-7 program
        kEvArmCurProgReq = 2,
        kEvReassertSound = 3,  // bits 8-15 bank, 0-7 program
        kEvConnection = 4,     // bits 0-7 connected, 8 and up online
        kEvExtCtlState = 5,    // bit 0 enabled, 8-15 value, 16-23 state
        kEvMasterVolume = 6,
        kEvMode = 7,
        kEvCurSound = 8,  // bits 8-15 bank, 0-7 number
        kEvBankList = 9,  // bits 16-23 kind, 8-15 bank, 0-7 number; 0xFF all
        kEvAuditionState = 10,
        kEvMIDIIn = 11,  // bytes in bits 0-23 (first lowest), length in bits 24-31
        // Our own: the poll's answer came; a connection job ended (bit 0: the link is up).
        kEvPollAnswered = 14,
        kEvConnectEnded = 15,
        kEvJobsIdle = 16,
        kEvJobDone = 17,     // the job's number
        kEvReadSounds = 18,  // current sounds chosen on the instrument are to be read
    };
    // Jobs of the link (one of a kind waits in the queue at a time).
    enum : int {
        kJobConnect = 1,
        kJobSendOwed = 2,
        kJobRefresh = 3,
        kJobCommand = 4,
        kJobReadSounds = 5,
        kJobChanges = 6,
        kJobSaveRead = 7,
    };
    static constexpr unsigned kAbortByMode = 0;
    static constexpr unsigned kAbortBySound = 1;
    static constexpr unsigned kMaxMasterVolume = 0x3FFF;
    static constexpr long kPollPeriodMs = 2000;
    static constexpr long kCurProgRequestDelayMs = 100;
    static constexpr long kPollReplyWaitMs = 1000;
    static constexpr long kPortsLookMs = 250;  // how often the main thread looks for port notices
    // A link that failed with the instrument's ports listed (it answered badly) is tried again this
    // long after the last try ended.
    static constexpr uint32_t kConnectRetryMs = 3000;
    // After this many tries, one every kConnectRetryLateMs.
    static constexpr int kConnectRetriesSoon = 5;
    static constexpr uint32_t kConnectRetryLateMs = 15000;

    // What BeginAudition saved to put back on a discard. A host's load replaces it on the host's
    // thread while an audition of sounds runs: it is read and written under the image lock.
    struct AUDSAVED {
        uint8_t mode = 255;
        uint8_t virtualMode = 255;
        uint8_t soundMode = 255;
        uint8_t bank = 0;    // bank, or the array section's selected item
        uint8_t number = 0;  // program number, or the drum kit's sub-selection
        uint8_t data[kSizeDrumKit] = {};
        RTCSTAT rtc = {};
        uint64_t changes = 0;       // the editor's changes of records counted when it began
        bool chosenUnsent = false;  // the last sound chosen did not reach the instrument
        uint8_t chosen[2] = {};     // that sound's bank and number
    };
    // The audition state.
    struct AUDSTATE : AUDSAVED {
        std::atomic<uint32_t> kind{0};  // AUDCTX; 0 no audition (read on the MIDI thread)

        void clear();
    };

    explicit CRemoteSynthImpl(unsigned char model);
    ~CRemoteSynthImpl() override;
    CRemoteSynthImpl(const CRemoteSynthImpl&) = delete;
    CRemoteSynthImpl& operator=(const CRemoteSynthImpl&) = delete;

    // ---- IRemoteSynth
    bool AdviseSink(IRemoteSynthSink* sink) override;
    bool UnadviseSink(IRemoteSynthSink* sink) override;
    bool AdviseMIDISink(IRemoteSynthMIDISink* sink) override;
    bool UnadviseMIDISink(IRemoteSynthMIDISink* sink) override;
    bool SetRTMIDISink(IRTMIDISink* sink) override;
    bool Connect(bool standalone, bool synchronise) override;
    void Disconnect() override;
    bool GetConnectionState(MIDIDevKey* out, MIDIDevKey* in, DEVICEINQUIRYDATA* inquiry, MODEANDSTATE* state,
                            bool* online) override;
    unsigned char GetGlobalChannel() override;
    EXTCTLSTATE GetExtCtlState() override;
    unsigned char GetGMMapping() override;
    bool LoadUIState(unsigned char kind, UISTATEDATA* data) override;
    bool SaveUIState(unsigned char kind, const UISTATEDATA& data) override;
    unsigned GetMasterVolume() override;
    unsigned PutMasterVolume(unsigned volume) override;
    unsigned char GetMode() override;
    unsigned char PutMode(unsigned char mode) override;
    unsigned char GetVirtualMode() override;
    unsigned char GetSoundMode() override;
    SOUNDINDEX GetCurSound() override;
    SOUNDINDEX PutCurSound(const SOUNDINDEX& sound) override;
    bool BeginAudition(AUDCTX context) override;
    bool EndAudition(bool commit) override;
    bool GetAuditionState() override;
    bool MIDIOut(const void* data, unsigned length) override;
    bool RTMIDIOut(long long time, const void* data, unsigned length) override;
    bool ExecCommand(int command, int item, int bank, int number, int flags) override;
    bool ExecBoxedCommand(int command, int item, int bank, int number, int flags) override;
    CommandOutcome LastCommandOutcome() override;
    void ReleaseCommandWait() override;
    bool LoadStream(std::istream& is, unsigned index) override;
    bool SaveStream(std::ostream& os, FTYPE kind, unsigned index) override;
    std::shared_ptr<SaveSource> TakeSaveSource(std::shared_ptr<SaveSource> room) override;
    bool SaveStringSince(std::string* out, FTYPE kind, unsigned index, SaveSource* since,
                         bool* same) override;
    bool LoadFile(const char* path, unsigned index) override;
    bool SaveFile(const char* path, FTYPE kind, unsigned index) override;
    IBankList* GetAllSounds(int kind) override;
    ISoundSection* GetEditBuffer(int kind) override;
    ISection* GetRealtimeControl() override { return &m_rtc; }
    ISection* GetGlobal() override { return &m_global; }
    IGlobalArraySection* GetDrumKits() override { return &m_kits; }
    IGlobalArraySection* GetArpPatterns() override { return &m_patterns; }
    IGlobalArraySection* GetExtControls() override { return &m_exts; }
    ISection* GetSetup() override { return &m_setupSection; }
    unsigned char GetCurTimbreMIDICh(int kind, int track) override;
    bool PutCurTimbreSound(int kind, int track, int value) override;
    bool PutCurTimbreSound(int kind, int track, SOUNDINDEX& sound) override;
    const std::vector<MIDIDevKey>* GetMIDIInKeyDevArray() override;
    const std::vector<MIDIDevKey>* GetMIDIOutKeyDevArray() override;
    bool SetMIDIInPortName(const char* name) override;
    bool SetMIDIOutPortName(const char* name) override;
    void StartConnect(bool standalone, bool synchronise) override;
    void CancelTransfer() override;

    // ---- IHostProxy
    IAsyncDispatch* GetDisp() override { return m_dispatch; }
    unsigned char GetPMID() override { return m_model; }
    unsigned char GetRemoteMode() override { return GetMode(); }
    unsigned char GetRemoteVirtualMode() override { return m_virtualMode.load(); }
    unsigned char GetRemoteSoundMode() override { return m_soundMode.load(); }
    int GetRemoteTempo() override;
    // The sections' changes go through the owed set (SectionLink).
    IRemoteMIDI* GetRemoteMidi() override { return m_link ? &m_sectionLink : nullptr; }
    CHUNK_REMOTESYNTH* GetRawChunk() override { return m_image.get(); }
    const uint8_t* GetRawChunkROM() override { return m_preset.get(); }
    CHfcCriticalSection& GetImageLock() override { return m_imageLock; }

    // ---- IAsyncDispatchHandler
    void OnAsyncTimer(long id) override;
    void OnAsyncEvent(long event, long argument) override;

    // ---- IRemoteMIDICallback (MIDI read thread)
    int OnRcvShortMsg(IRemoteMIDI* link, long long time, const void* data, unsigned length) override;
    int OnRcvProgramChange(IRemoteMIDI* link, unsigned bank, unsigned number) override;
    int OnRcvModeAndState(IRemoteMIDI* link, const MODEANDSTATE* state) override;
    int OnRcvCurProgDump(IRemoteMIDI* link, const void* data, unsigned size) override;
    int OnRcvProgDump(IRemoteMIDI* link, int bank, int number, const void* data, unsigned size) override;
    int OnRcvCurCombiDump(IRemoteMIDI* link, const void* data, unsigned size) override;
    int OnRcvCombiDump(IRemoteMIDI* link, int bank, int number, const void* data, unsigned size) override;
    int OnRcvCurMultiDump(IRemoteMIDI* link, const void* data, unsigned size) override;
    int OnRcvMultiDump(IRemoteMIDI* link, int index, const void* data, unsigned size) override;
    int OnRcvGlobalDump(IRemoteMIDI* link, const void* data, unsigned size) override;
    int OnRcvDrumkitDump(IRemoteMIDI* link, int index, const void* data, unsigned size) override;
    int OnRcvArpPatternDump(IRemoteMIDI* link, int index, const void* data, unsigned size) override;
    int OnRcvExtControlDump(IRemoteMIDI* link, int index, const void* data, unsigned size) override;
    int OnRcvAllDump(IRemoteMIDI* link, const void* data, unsigned size) override;
    int OnRcvMasterVolumeChange(IRemoteMIDI* link, unsigned volume) override;
    int OnRcvModeChange(IRemoteMIDI* link, unsigned char mode) override;
    int OnRcvParamChange(IRemoteMIDI* link, unsigned char mode, int pid, int value) override;
    int OnRcvDrumkitParamChange(IRemoteMIDI* link, unsigned kit, unsigned slot, int param,
                                int value) override;
    int OnRcvArpPatternParamChange(IRemoteMIDI* link, unsigned pattern, int param, unsigned index,
                                   int value) override;
    int OnRcvExtControlParamChange(IRemoteMIDI* link, unsigned set, int param, int value) override;

    // ---- whole-image transfers (jobs)
    // Requests the all-dump and the three current sounds; the callbacks write the receive target.
    QNRESULT HandleReceiveAll(const char* text);
    // Tells every section and observer that the whole image changed.
    void OnApplyAll();

    // Sound mode of a mode: 0, 1 -> 0; 2, 3 -> 2; 4 -> 4; else 255.
    static unsigned char SoundModeOf(unsigned char mode);
    // A copy of the working image (under the image lock).
    void CopyImage(CHUNK_REMOTESYNTH* out);
    bool IsConnected() const { return m_connected.load(); }
    bool IsSynced() const { return m_synced.load(); }
    // The poll's request is out and its answer not yet in.
    bool PollWaiting() const { return m_pollWaiting.load(); }
    // The read of the current program a moment after leaving program play is due (armed, not yet
    // queued as a change).
    bool CurProgRequestDue() const { return m_curProgRequestDue.load(); }
    // A connection is being made (its job is queued or runs).
    bool IsConnecting() const { return m_jobs.Has(kJobConnect); }
    // No job of the link is queued or runs (any thread).
    bool IsIdle() const { return m_jobs.IsIdle(); }
    // A transfer command's job is queued or runs (any thread).
    bool CommandRuns() const { return m_jobs.Has(kJobCommand); }
    // Test support: the kinds of the jobs queued or running, as "2,6" (empty when idle).
    std::string JobKindsForTest() const {
        std::string kinds;
        for (int kind = kJobConnect; kind <= kJobSaveRead; ++kind)
            if (m_jobs.Has(kind)) kinds += (kinds.empty() ? "" : ",") + std::to_string(kind);
        return kinds;
    }
    // Waits (without the main thread's loop) until idle or ms have passed; true when idle.
    bool WaitIdleFor(uint32_t ms) override;
    // Records the instrument has not yet accepted.
    size_t OwedCount();
    RecordSet OwedRecords();
    // Any thread: the owner is going. Every retry question from now on is answered no, and the job
    // that runs ends at once.
    void SetClosing() override;
    // Any thread: SetClosing, and every session of the link fails at once from now on.
    void AbortSessions() override;
    // Tests: moves the clock that paces the retries (the quiet tries on listed ports, the sends tried
    // again) forward by ms, so a test waits for the tries it counts rather than for their pauses.
    void AdvanceRetryClockForTest(uint32_t ms) { m_retryClockAhead.fetch_add(ms); }
    // Tests: what the link queued to go out by now (the knobs' control changes) has gone to the port.
    bool WaitOutputSentForTest(unsigned timeoutMs = 10000);
    // Tests: called on the jobs' thread as each job starts (see CLinkJobs::SetStartHookForTest).
    void SetJobStartHookForTest(std::function<void(int kind)> hook) {
        m_jobs.SetStartHookForTest(std::move(hook));
    }

private:
    // The sections' way to the instrument: every change goes through here, and one the instrument
    // cannot take now (not connected, not answering, a transfer running) marks its record owed.
    // Set on a thread while the sections hear of a load: what they send then is owed instead, and
    // goes with the load's own send (a job), so that the loader (a host's setChunk) never waits for
    // the instrument's answers.
    static thread_local bool t_newsOfALoad;
    class SectionLink final : public IRemoteMIDI {
    public:
        explicit SectionLink(CRemoteSynthImpl& owner) : m_owner(owner) {}
        bool UIActivate() override { return Link().UIActivate(); }
        void UIDeactivate() override { Link().UIDeactivate(); }
        bool UIIsActive() override { return Link().UIIsActive(); }
        bool UIIsAborted() override { return Link().UIIsAborted(); }
        bool UIConfigure(const char* t, unsigned a, unsigned b, unsigned c) override {
            return Link().UIConfigure(t, a, b, c);
        }
        void UIProgress(unsigned a, unsigned b, const char* t) override { Link().UIProgress(a, b, t); }
        int UIWait(unsigned ms) override { return Link().UIWait(ms); }
        bool Connect(IRemoteMIDICallback*, bool, bool) override { return false; }
        bool Connect(IRemoteMIDICallback*, bool, std::string, std::string, bool) override { return false; }
        void Disconnect() override {}
        bool GetConnectionState(MIDIDevKey* o, MIDIDevKey* i, DEVICEINQUIRYDATA* q,
                                MODEANDSTATE* s) const override {
            return Link().GetConnectionState(o, i, q, s);
        }
        unsigned char GetMode() const override { return Link().GetMode(); }
        SOUNDINDEX GetBnkPgmPair() const override { return Link().GetBnkPgmPair(); }
        unsigned char GetGlobalChannel() const override { return Link().GetGlobalChannel(); }
        bool GetGMMapping() const override { return Link().GetGMMapping(); }
        const MODEANDSTATE* GetModeAndState() const override { return Link().GetModeAndState(); }
        QNRESULT SendShortMsg(long long time, const void* data, unsigned length) override;
        QNRESULT SendProgramChange(unsigned bank, unsigned number) override {
            return Link().SendProgramChange(bank, number);
        }
        QNRESULT SendModeAndStateReq() override { return Link().SendModeAndStateReq(); }
        QNRESULT SendCurProgDumpReq() override { return Link().SendCurProgDumpReq(); }
        QNRESULT SendProgDumpReq(int b, int n) override { return Link().SendProgDumpReq(b, n); }
        QNRESULT SendCurCombiDumpReq() override { return Link().SendCurCombiDumpReq(); }
        QNRESULT SendCombiDumpReq(int b, int n) override { return Link().SendCombiDumpReq(b, n); }
        QNRESULT SendCurMultiDumpReq() override { return Link().SendCurMultiDumpReq(); }
        QNRESULT SendMultiDumpReq(int i) override { return Link().SendMultiDumpReq(i); }
        QNRESULT SendGlobalDumpReq() override { return Link().SendGlobalDumpReq(); }
        QNRESULT SendDrumkitDumpReq(int i) override { return Link().SendDrumkitDumpReq(i); }
        QNRESULT SendArpPatternDumpReq(int i) override { return Link().SendArpPatternDumpReq(i); }
        QNRESULT SendExtControlDumpReq(int i) override { return Link().SendExtControlDumpReq(i); }
        QNRESULT SendAllDumpReq() override { return Link().SendAllDumpReq(); }
        QNRESULT SendProgWriteReq(int b, int n) override { return Link().SendProgWriteReq(b, n); }
        QNRESULT SendCombiWriteReq(int b, int n) override { return Link().SendCombiWriteReq(b, n); }
        QNRESULT SendMultiWriteReq(int n) override { return Link().SendMultiWriteReq(n); }
        QNRESULT SendCurProgDump(const void* d, unsigned s) override { return Link().SendCurProgDump(d, s); }
        QNRESULT SendProgDump(int b, int n, const void* d, unsigned s) override {
            return Link().SendProgDump(b, n, d, s);
        }
        QNRESULT SendCurCombiDump(const void* d, unsigned s) override {
            return Link().SendCurCombiDump(d, s);
        }
        QNRESULT SendCombiDump(int b, int n, const void* d, unsigned s) override {
            return Link().SendCombiDump(b, n, d, s);
        }
        QNRESULT SendCurMultiDump(const void* data, unsigned size) override;
        QNRESULT SendMultiDump(int i, const void* d, unsigned s) override {
            return Link().SendMultiDump(i, d, s);
        }
        QNRESULT SendGlobalDump(const void* d, unsigned s) override { return Link().SendGlobalDump(d, s); }
        QNRESULT SendDrumkitDump(int i, const void* d, unsigned s) override {
            return Link().SendDrumkitDump(i, d, s);
        }
        QNRESULT SendArpPatternDump(int i, const void* d, unsigned s) override {
            return Link().SendArpPatternDump(i, d, s);
        }
        QNRESULT SendExtControlDump(int i, const void* d, unsigned s) override {
            return Link().SendExtControlDump(i, d, s);
        }
        QNRESULT SendAllDump(const void* d, unsigned s) override { return Link().SendAllDump(d, s); }
        QNRESULT SendMasterVolumeChange(unsigned v) override { return Link().SendMasterVolumeChange(v); }
        QNRESULT SendModeChange(unsigned char mode) override { return Link().SendModeChange(mode); }
        QNRESULT SendParamChange(unsigned char mode, int pid, int value) override;
        QNRESULT SendDrumkitParamChange(unsigned kit, unsigned slot, int param, int value) override;
        QNRESULT PostDrumkitParamChange(unsigned kit, unsigned slot, int param, int value) override;
        QNRESULT SendArpPatternParamChange(unsigned pattern, int param, unsigned index, int value) override;
        QNRESULT SendExtControlParamChange(unsigned set, int param, int value) override;
        std::vector<MIDIDevKey> GetMIDIInKeyDevArray() const override {
            return Link().GetMIDIInKeyDevArray();
        }
        std::vector<MIDIDevKey> GetMIDIOutKeyDevArray() const override {
            return Link().GetMIDIOutKeyDevArray();
        }

    private:
        IRemoteMIDI& Link() const { return *m_owner.m_link; }
        // Sends a change of record, or marks the record owed when the instrument cannot take it now
        // (sent anyway, unconfirmed, when the link is up and no transfer runs: an instrument that
        // listens without answering takes it). Off the jobs' thread a change that waits for the
        // instrument's answer is queued for the jobs' thread (QueueChange), in order; then hears how
        // it went wherever it was sent.
        QNRESULT Change(RecordId record, std::function<QNRESULT()> send, bool waits = true,
                        const std::function<void(QNRESULT)>& then = {});
        CRemoteSynthImpl& m_owner;
    };

private:
    // ---- ISectionSink (the setup section: the latency copy follows its row)
    void OnSectionReinitialized(ISection* section) override;
    void OnSectionParamPropsChanged(ISection*, int) override {}
    void OnSectionParamChanged(ISection* section, int pid) override;

    void Post(long event, long argument, bool force = false);
    void PostBankList(unsigned kind, unsigned bank, unsigned number);
    // A moment from now the current program is read (the one-shot timer, armed on the main thread).
    void ArmCurProgRequest();
    // The sinks in order of registration, under the sink lock; one removed during the walk is not
    // called afterwards, one added is not called for this event.
    template <class Sink, class F>
    void WalkSinks(const std::vector<Sink*>& list, F&& call);
    void RefreshLatency();

    // Incoming dumps: size check with its trace; true when length will do.
    bool CheckSize(const char* what, unsigned expected, unsigned length);
    // Copies count bytes to an image offset under the image lock.
    void CopyIn(unsigned offset, const void* data, unsigned count);
    // The same for a dump a receive may have asked for: the running request's answer into the
    // receive's scratch while one runs (true), else into the working image (false; while a receive
    // runs, into its scratch too), where an owed record keeps the editor's bytes
    // unless the dump is the instrument's own word (sent from its panel): then the records it brings
    // whole replace the editor's and are owed no more (a current sound: its edit buffer), or owed
    // again where the running send may still carry the editor's older bytes over them.
    bool CopyReceived(unsigned offset, const void* data, unsigned count, bool ownWord = false);
    // CopyReceived under the image lock. For a late answer (keptLate not null): the records it left as
    // the editor owes them are added to keptLate, and those it replaced as the instrument's to came.
    bool CopyReceivedLocked(unsigned offset, const void* data, unsigned count, bool ownWord,
                            RecordSet* keptLate, RecordSet* came);
    // What a late answer did, told once.
    void TellLate(const RecordSet& kept, const RecordSet& came);
    void SetModes(unsigned char mode);  // image mode byte, virtual mode, sound mode
    // The image's mode byte, and the virtual and sound modes of a mode that edits a sound.
    void ShowMode(unsigned char mode);
    void ClearProgPlayLocal();
    // The current sound of a sound mode names a slot; with buffer, its edit buffer takes the slot's
    // bytes as the editor has them.
    void CopyCurrentFromSlot(unsigned char soundMode, unsigned bank, unsigned number, bool buffer = true);
    // A program change (bank select, program change or song select) for the sound mode: chosen on the
    // instrument (onPanel: it plays its own slot, which the editor may still owe it) or by the editor.
    int TakeProgramChange(unsigned bank, unsigned number, bool onPanel);
    // The current sounds as the editor shows them (edit buffers, their records, the mode).
    std::vector<uint8_t> CurrentSoundsBytes();
    // Under the image lock: the current sounds that followed a slot the instrument has just taken
    // take it again and are owed; gives them.
    RecordSet CurrentsTakeSlots(const std::vector<std::pair<RecordId, RecordId>>& followers);
    // Any thread: a message for the instrument whose answer is waited for on the jobs' thread, never
    // where the user, the host or the window waits: queued behind those queued before, sent by a job
    // of kJobChanges. A change of record the instrument did not take is owed (TakeChange); one that
    // never goes (the job cancelled or dropped) is owed too.
    struct QueuedChange {
        std::optional<RecordId> record;
        std::function<QNRESULT()> send;
        std::function<void(QNRESULT)> then;
        std::optional<RecordId> alsoOwed = std::nullopt;  // owed with record when the change does not go
    };
    void QueueChange(QueuedChange change);
    // The main thread may queue a change now: the instrument answers and no job but the changes' runs.
    bool CanQueueChange() const;
    // Jobs' thread: sends the queued changes in order.
    void SendQueuedChanges();
    // The queued changes that will not go: their records owed.
    void OweQueuedChanges();
    void OweUnsent(const QueuedChange& change);
    // What became of a change of record sent with result r: owed when the instrument did not take
    // it; a record held back goes whole.
    void TakeChange(RecordId record, QNRESULT r);
    std::mutex m_changesLock;
    std::deque<QueuedChange> m_changes;  // under m_changesLock
    // Main thread: reads the current sounds chosen on the instrument's panel over an owed slot (a job),
    // once a transfer may start.
    void QueueReadSounds();
    // An edit of a current sound as it plays: it no longer waits for its slot (any thread).
    void Unfollow(RecordId current);
    // Bits 0 to 2: the current program, combination, multi the instrument chose over an owed slot,
    // not yet read.
    std::atomic<unsigned> m_soundsToRead{0};

    // Commands.
    bool SendSounds(int item, int bank, int number, int flags);
    bool RequestSounds(int item, int bank, int number, int flags);
    bool WriteSound(int item, int bank, int number);
    // Restore Data: writes what the last whole read found into the editor as a load (false when
    // nothing was read whole).
    bool LoadBackup();
    bool RequestAllOf(QNRESULT (IRemoteMIDI::*request)(int));
    // A copy of image bytes, taken under the image lock, to send after it is released.
    std::vector<uint8_t> Snapshot(unsigned offset, unsigned size);

    // Audition.
    // Jobs' thread: puts the instrument in mode unless it is known to be there; how the switch went.
    QNRESULT SendModeIfNeeded(unsigned char mode);
    void DiscardSoundAudition();
    // Jobs' thread: the sound a discard puts back goes in its play mode, then the instrument goes to
    // the editor's mode as it stands then; what did not go is owed.
    QNRESULT PutBackSound(const AUDSAVED& a);
    void CommitSoundAudition();
    void DiscardArrayAudition();
    void SetModesFrom(const AUDSAVED& a);  // image mode byte, virtual mode, sound mode as saved
    // What the running audition saved, as it stands now (copied under the image lock).
    AUDSAVED SavedAudition();
    // Whether an audition of sounds holds the current sound of soundMode: the instrument's dumps of
    // it are not taken while it runs (any thread).
    bool AuditionHolds(unsigned char soundMode);
    void KeepUnsentAuditionChoice();  // under the image lock

    // Connection (main thread unless said otherwise).
    // Sends the poll's request; its answer or the end of its wait comes later (EndPoll).
    void PollOnce();
    void EndPoll(bool answered);
    // Whether an instrument in mode takes a current sound of soundMode (255: none): in that sound's
    // play mode, or, for a program or a combination, its edit mode.
    static bool TakesSoundOf(unsigned char mode, unsigned char soundMode) {
        return soundMode == 255 || mode == soundMode || (soundMode != kModeMulti && mode == soundMode + 1);
    }
    // Connected, answering, and no transfer runs: a change can go to the instrument now.
    bool CanSendNow() const;
    // Marks records owed (any thread).
    void Owe(const RecordSet& set);
    void Owe(RecordId id);
    // Queues a connection: the saved ports first, then (asking first unless quiet) every port; with
    // savedOnly, a try of the link's own, unseen: the saved ports alone (every port while none is
    // saved); with dropFirst, the link goes down first (the instrument's
    // ports came back). Waits for it on the main thread when wait is set.
    bool QueueConnect(bool standalone, bool synchronise, bool quiet, bool savedOnly, bool dropFirst,
                      bool wait);
    // The connection job (jobs' thread); wasUp: the link was up before (its failure is reported).
    bool Establish(bool standalone, bool synchronise, bool quiet, bool savedOnly, bool wasUp);
    // The end of a connection job, on the main thread: bit 0 up, bit 1 report a failure.
    void OnConnectEnded(unsigned argument);
    // What became of a job.
    struct JobOutcome {
        std::atomic<bool> ran{false};
        std::atomic<bool> result{false};
        // A command's failure goes to one of two, once: its waiter (the job ended first) or the
        // link's notices (the waiter left first, its window closed).
        enum : int { kOpen, kTaken, kLeft };
        std::atomic<int> owner{kOpen};
        bool Take() {
            int open = kOpen;
            return owner.compare_exchange_strong(open, kTaken) || open == kTaken;
        }
        bool Leave() {
            int open = kOpen;
            return owner.compare_exchange_strong(open, kLeft) || open == kLeft;
        }
    };
    // Queues a job; its number (0: not queued).
    uint64_t PostJob(int kind, const std::function<bool()>& job, const std::shared_ptr<JobOutcome>& outcome);
    // Waits for a job on the main thread's loop (elsewhere by sleeping), until it has run and what it
    // posted has been handled, or it was dropped.
    // With releasable (a transfer command's wait), it also ends once ReleaseCommandWait is called and
    // the job has not ended yet: false then.
    bool WaitForJob(uint64_t serial, const std::shared_ptr<JobOutcome>& outcome, bool releasable = false);
    // The jobs have all run (main thread): the poll that waited for them runs.
    void OnJobsIdle();
    // Queues the send of the owed records, when there is an instrument to take them (any thread);
    // with wait (main thread), waits for it. With withRefused (a load, a connection, the user's
    // connect), the records held back (refused, cancelled, failing) are sent again too; else they
    // wait for one.
    void QueueSendOwed(bool wait = false, bool withRefused = true);
    // The instrument answers again after it did not: its current sounds are read again (those owed
    // are sent instead).
    void QueueRefresh();
    // Jobs' thread. Sends owed records from the working image as it is then, the largest parts
    // first; each record accepted is no longer owed. Records held back (the ledger) are left out
    // unless a load, connection or connect asked for them (m_sendRefused); with only (a command),
    // just those records go, freed first. A send that started by itself shows no window. What was
    // refused, and what failed its last try, is told to the user once; a failing part is tried
    // again after its pause. True when every part sent was accepted or refused.
    bool SendOwed(const char* text, const RecordSet* only = nullptr);
    // A command's send: the records of set are marked owed and sent by SendOwed; true when the
    // instrument took them all.
    bool SendCommanded(const RecordSet& set, const char* text);
    // A part of a send that failed without an answer: its records, its name and its size.
    struct FailedPart {
        RecordSet set;
        std::string name;
        size_t bytes = 0;
    };
    // What a send of owed records met: the parts the instrument refused (named, with why), those
    // that failed without an answer, and whether it was stopped (a cancel, a hold, a close; by the
    // user's Cancel: cancelled).
    struct SendOutcome {
        RecordSet refused;
        std::vector<std::string> names;
        std::vector<std::string> whys;
        std::vector<FailedPart> failedParts;
        std::vector<std::string> gaveUp;  // parts that failed their last try
        size_t gaveUpWith = 0;            // records still being tried that gave up with them
        bool failed = false;
        bool stopped = false;
        bool cancelled = false;
        bool silent = false;     // three parts in a row had no answer
        bool modeMoved = false;  // the instrument was switched off the editor's mode and not yet back
    };
    // Jobs' thread. Sends the owed records of im (owed as changes counted them) the largest parts
    // first, or smaller ones after failed tries (smaller 1: no all-data dump nor a dump of every
    // bank; 2 and more: record by record); a window shows a large send when text is given. Each
    // part is accepted (no longer owed), refused or failing on its own: neither stops the parts
    // after it; a cancel does, and so do three failures in a row (nobody answers).
    void SendRecords(const CHUNK_REMOTESYNTH& im, const RecordSet& owed, const std::vector<uint32_t>& changes,
                     const char* text, SendOutcome* outcome, int smaller = 0);
    // SendRecords' steps. Each takes what became of its parts and is false once the send ends.
    struct SendRun;
    // One part sent with result r: accepted (no longer owed; an acknowledged dump of bytes also ends
    // a give-up that stands), refused, or failing; false when the send ends here.
    bool TakePart(SendRun& run, QNRESULT r, const RecordSet& part, size_t bytes);
    // The memory: one all-data dump when all of it is owed and no try failed yet; else the global
    // data, then each area whole, bank by bank or record by record.
    bool SendMemory(SendRun& run);
    using ItemDump = std::function<QNRESULT(int index, const uint8_t* data, unsigned size)>;
    bool SendItems(SendRun& run, const RecordSet& memory, RecArea area, const AREADESC& a,
                   const ItemDump& dump);
    using BankDump = std::function<QNRESULT(int bank, int number, const uint8_t* data, unsigned size)>;
    bool SendBanks(SendRun& run, const RecordSet& memory, RecArea area, const AREADESC& a, unsigned bankCount,
                   const BankDump& dump);
    // The current sounds, each in a mode that takes it, chosen on its slot and sent as the editor
    // shows it; then the editor's mode and the knobs.
    void SendCurrentSounds(SendRun& run);
    // The send's switch of the instrument's mode; one not answered leaves its mode unknown.
    QNRESULT SwitchMode(unsigned char mode);
    // Jobs' thread: the instrument's current program is fresh only after it went through program
    // edit: a switch there and back, the mode owed until both are answered; true when they were.
    bool PassProgramThroughEdit();
    // The instrument's mode is owed or unknown (any thread): what depends on it (a sound chosen, an
    // edit of a current sound) waits for the send that puts it back.
    bool ModeInDoubt();
    // A transfer command, run by ExecCommand (a job, unless it transfers nothing); posted: the change
    // counts when the user asked for it (what changed since is newer than a receive).
    bool RunCommand(int command, int item, int bank, int number, int flags,
                    const std::vector<uint32_t>& posted);
    // RunCommand as the user's command: a failure keeps why (LastCommandOutcome), and with boxed what
    // the link would tell of it.
    // job: the command's job, when one runs it.
    bool RunToldCommand(int command, int item, int bank, int number, int flags, bool boxed,
                        const std::vector<uint32_t>& posted, JobOutcome* job = nullptr);
    // Runs a command's job and waits for it until it ends or its waiter is released.
    bool RunCommandJob(int command, const std::function<bool(JobOutcome*)>& job);
    // Jobs' thread: a failed command's outcome, for its waiter, or told when nobody waits any more.
    void ConcludeCommand(JobOutcome* job, int command, CommandOutcome outcome);
    // A failed command's outcome, told to the user through the notices (nobody waits for it).
    void TellUnwaited(int command, const CommandOutcome& outcome);
    bool ExecCommandAs(int command, int item, int bank, int number, int flags, bool boxed);
    void SetCommandOutcome(CommandOutcome outcome);
    static RecordSet SoundsAndMode();
    // Jobs' thread. Receives into scratch the records asked for (the whole memory, or the current
    // sounds); true when every request was answered whole.
    bool ReceiveInto(CHUNK_REMOTESYNTH* scratch, bool whole, const char* text);
    // Puts the records of received that the scratch holds and that are not owed into the working
    // image, and tells the screen. Of the records read (those whose bytes the instrument sent into
    // the scratch), an owed one that the instrument holds as the editor does is owed no longer.
    void TakeReceived(const CHUNK_REMOTESYNTH& scratch, const RecordSet& received, bool paced,
                      const RecordSet& read);
    // Jobs' thread. Runs request with its answers going into scratch; true when it was answered whole
    // and not cancelled.
    bool ReceiveThrough(CHUNK_REMOTESYNTH* scratch, const std::function<bool()>& request);
    // Jobs' thread. A receive the user asked for: the records of asked, once request was answered
    // whole, replace the editor's and are no longer owed (the user's latest word), except those
    // changed while it ran (since the change counts given, else since it began), which are newer.
    bool ReceiveAsked(const RecordSet& asked, const std::function<bool()>& request,
                      const std::vector<uint32_t>* since = nullptr);
    // Takes the records of asked from scratch into the working image and clears them from the owed
    // set, leaving those changed since changes was taken; gives the records taken.
    RecordSet TakeAsked(const CHUNK_REMOTESYNTH& scratch, RecordSet asked,
                        const std::vector<uint32_t>& changes);
    std::vector<uint32_t> OwedChanges();
    // Jobs' thread. Asks the instrument for its mode and state, and writes its current-sound records
    // and its mode into scratch (in global mode, scratch keeps its mode).
    bool ReadState(CHUNK_REMOTESYNTH* scratch);
    // The records a command names: one item of an area, or all of them (item < 0); the sounds a
    // receive of the sounds asks for.
    static RecordSet ItemRecords(RecArea area, int item);
    RecordSet SoundRecords(int item, int bank, int number, int flags) const;
    // Queues a job; with wait, waits for it (in the main thread's loop) and gives its result. On the
    // jobs' thread itself it runs at once. With releasable, the wait also ends once ReleaseCommandWait
    // is called (false then): the job goes on alone.
    bool RunJob(int kind, const std::function<bool()>& job, bool wait, bool releasable = false);
    // Jobs' thread: the user's save in program play reads the instrument's current program first,
    // through program edit and back; false when it was not read (nothing to read, or no answer).
    bool ReadProgramForSave();
    // Jobs' thread: asks the user on the main thread (OK and Cancel); false when cancelled or
    // closing, or nobody can answer.
    bool AskOnMain(const char* text);
    // Wanted but not connected, with the saved ports listed (any port, while none is saved): one
    // more quiet try on them, paced by kConnectRetryMs from the end of the last try (ports timer,
    // main thread).
    void RetryConnect();
    // The system's MIDI ports changed: the instrument's ports vanished, came back or appeared.
    void OnPortsChanged();
    void OnMidiSetupChanged() override;
    void PostPortsChanged();
    // Whether the ports the link is on are among those listed (by handle, or by name only).
    static bool ConnectedPortsListed(IRemoteMIDI& link, const std::vector<MIDIDevKey>& ins,
                                     const std::vector<MIDIDevKey>& outs, bool byHandle);
    // Main thread: the instrument's ports vanished; it answers no more until they are back.
    void LosePorts();
    void ListenToPorts(bool on);
    // Handles of every listed source and destination (destinations with the top bit set).
    static std::vector<uint32_t> ListedPorts(std::vector<MIDIDevKey>* ins, std::vector<MIDIDevKey>* outs);
    // Ends the link, leaving the image; local control is put back only when the instrument is there.
    void DropLink(bool restoreLocalControl);
    void SendLocalControl(bool on);
    // The retry question after a failed transfer: no when the progress display was aborted, the
    // owner is closing, or nobody is there to answer.
    bool AskRetry(const char* text);

    // Streams.
    // Checks a stream and loads it into the working image; what it brings is owed to the instrument
    // (not yet sent).
    bool LoadShown(std::istream& is, unsigned index);
    bool LoadInto(std::istream& is, unsigned index);
    // Tells the sections and observers of the records that changed (no pauses).
    void TellRecords(const RecordSet& set);
    // Writes a load's records from a scratch image into the editor's (one sound's: only its edit
    // buffer) and marks them owed; returns the mode the image then holds.
    unsigned char WriteLoaded(const CHUNK_REMOTESYNTH& from, const RecordSet& brought,
                              const AREADESC* editBuffer);
    void KeepLoadedOverAudition(const RecordSet& brought);  // under the image lock
    void KeepRealtimeOverAudition();
    // The current sound of a sound mode.
    static RecordId CurrentSoundRecord(unsigned char soundMode);
    // The editor's changes of records so far, all records counted.
    uint64_t ChangesSoFar();
    // The sound an audition leaves, which the instrument could not be given now, is owed to it.
    void OweAuditionEnd(unsigned char soundMode);
    // A sound chosen on a slot that is nobody's (the initial image, or a preset bank) before the
    // instrument was read: the current sound is nobody's, and the choice is kept to be made on the
    // instrument once it is read. False, with nothing done, for any other choice.
    bool KeepChoiceOfNobodys(unsigned char soundMode, const SOUNDINDEX& sound);
    // Main thread, jobs idle: once the instrument was read, a choice kept is made on it.
    void MakeKeptChoice();
    // Records edited: they are someone's.
    void MakeSomeones(RecordId id);
    // A partial host bank of the records someone made; the empty state when none.
    bool SavePartial(std::string* out, const SaveInputs& in);
    // What a save is made from, taken into in (whose image the caller gives).
    void TakeSaveInputs(SaveInputs* in);
    // The same into a scratch image of the pool, held by what it returns.
    CImagePool::Image TakeScratchSaveInputs(SaveInputs* in);
    // Saves the working image (the mode byte as the editor shows it) through save.
    bool SaveImage(FTYPE kind, unsigned index, bool (*save)(void* to, uint8_t model, const PERSISTPARAMS*),
                   void* to);
    bool SaveInputsThrough(const SaveInputs& in, FTYPE kind, unsigned index,
                           bool (*save)(void* to, uint8_t model, const PERSISTPARAMS*), void* to);
    // A save from in into out, whose room is kept: the empty state for a host chunk of the initial
    // image; empty when it fails.
    bool SaveStringFrom(std::string* out, FTYPE kind, unsigned index, const SaveInputs& in);
    // The same into a stream, made whole first: a failed save writes nothing.
    bool SaveStreamFrom(std::ostream& os, FTYPE kind, unsigned index, const SaveInputs& in);

    // Declared first, destroyed last: the sections lock it until they go.
    CHfcCriticalSection m_imageLock;

    const unsigned char m_model;
    uint8_t m_setupBytes[kSizeSetup];
    CImagePool m_scratchImages;  // declared before anything that may hold one of them
    std::unique_ptr<CHUNK_REMOTESYNTH> m_image;
    // A sound chosen on nobody's slot before the instrument was read (bank << 8 | number), or -1;
    // under the image lock.
    int m_keptChoice = -1;         // sound mode << 16 too
    bool m_keptChoiceDue = false;  // the instrument was read since
    std::unique_ptr<uint8_t[]> m_preset;

    CSetupSectionImpl m_setupSection;
    CGlobalSectionImpl m_global;
    CGArraySectionImpl m_kits;
    CGArraySectionImpl m_patterns;
    CGArraySectionImpl m_exts;
    CRTCSectionImpl m_rtc;
    CProgPlaySectionImpl m_progPlay;
    CProgEditSectionImpl m_progEdit;
    CCombiPlaySectionImpl m_combiPlay;
    CCombiEditSectionImpl m_combiEdit;
    CMultiSectionImpl m_multi;

    CBankListImpl m_progBanks;
    CBankListImpl m_combiBanks;
    CBankListImpl m_multiBanks;

    AUDSTATE m_aud;

    IAsyncDispatch* m_dispatch = nullptr;
    long m_pollTimer = 0;
    long m_oneShotTimer = 0;
    long m_pollWaitTimer = 0;  // the end of the poll's wait for its answer
    long m_portsTimer = 0;     // looks for port notices
    std::atomic<bool> m_pollWaiting{false};
    std::atomic<bool> m_curProgRequestDue{false};
    std::atomic<bool> m_pollWhenIdle{false};  // a poll is due once no job runs
    std::atomic<uint64_t> m_jobDoneSeen{0};   // the last job whose end the main thread handled
    std::atomic<unsigned> m_stateAnswers{0};  // mode-and-state answers received
    unsigned m_pollAnswersBefore = 0;
    IRemoteMIDI* m_link = nullptr;

    std::atomic<bool> m_connected{false};
    // Whether the instrument answers; the link hears of every change, so that while it does not, no
    // request waits for it.
    class AnswerState {
    public:
        explicit AnswerState(IRemoteMIDI* const& link) : m_link(link) {}
        bool load() const { return m_value.load(); }
        void store(bool answers) {
            m_value.store(answers);
            if (IRemoteMIDI* link = m_link) link->SetAnswering(answers);
        }

    private:
        IRemoteMIDI* const& m_link;
        std::atomic<bool> m_value{false};
    };
    AnswerState m_online{m_link};
    std::atomic<bool> m_standalone{false};
    std::atomic<unsigned char> m_virtualMode{0};
    std::atomic<unsigned char> m_soundMode{255};
    std::atomic<unsigned> m_masterVolume{kMaxMasterVolume};
    EXTCTLSTATE m_extCtl = {};
    std::atomic<int> m_localControl{0};  // 0 untouched, 1 turned on by us, 2 turned off by us

    std::unique_ptr<CHUNK_REMOTESYNTH> m_syncedImage;
    std::atomic<bool> m_synced{false};
    // What the instrument has not accepted yet, and what became of its sends (under the image lock).
    COwedRecords m_owed;
    CSendLedger m_ledger;
    // The records of the running send's round that may still reach the instrument as the editor had
    // them when the round began (not yet accepted, refused or cut); under the image lock.
    RecordSet m_sending;
    // A mode change the send made went unanswered: the instrument may have taken it though the link
    // still names the mode it had, so the next switch is sent whatever the link names.
    std::atomic<bool> m_modeUnknown{false};
    // Where the dumps a receive job asked for go, or null: the working image (under the image lock).
    CHUNK_REMOTESYNTH* m_receiveTarget = nullptr;
    CLinkJobs m_jobs;
    RunLoop* m_mainLoop = nullptr;
    SectionLink m_sectionLink{*this};
    // The owner asked for a link (Connect) and did not end it (Disconnect): ports that appear bring
    // it up, the instrument's ports that come back bring it back.
    std::atomic<bool> m_wanted{false};
    std::atomic<bool> m_wantSynchronise{true};
    std::atomic<bool> m_wantStandalone{false};
    bool m_portsLost = false;  // the instrument's ports vanished while connected
    bool m_recheck = false;    // ports changed while the instrument answered: the poll checks

    // GetSysTick when the last connection job ended, or the last look found the saved ports missing.
    std::atomic<uint32_t> m_lastTryEnd{0};
    std::atomic<uint32_t> m_retryClockAhead{0};  // added to GetSysTick by RetryTick (tests only)
    // The clock of the retries' pauses (the tries on listed ports, m_lastTryEnd, the sends tried again).
    uint32_t RetryTick() const;
    int m_connectRetries = 0;  // tries of RetryConnect since the link was last up
    IMidiBackend* m_portsBackend = nullptr;
    std::atomic<bool> m_portsChanged{false};  // a notice came (any thread)
    std::vector<uint32_t> m_knownPorts;       // handles of every source and destination last seen
    std::atomic<bool> m_closing{false};

    std::vector<IRemoteSynthSink*> m_sinks;
    std::vector<IRemoteSynthMIDISink*> m_midiSinks;
    CHfcCriticalSection m_sinkLock;
    std::atomic<IRTMIDISink*> m_rtSink{nullptr};

    // Setup latency in ms, copied from its row for the audio thread.
    std::atomic<int> m_latencyMs{0};
    std::vector<MIDIDevKey> m_inKeys;
    std::vector<MIDIDevKey> m_outKeys;

    // ---- refusals, retries and holds of the owed records' sends
public:
    // The owner is suspended (held) or goes on (any thread): while held, no transfer of the link
    // starts by itself (no send of what is owed, no read, no retry, no connection); the running
    // one is cancelled, except a connection's read of the instrument's memory, which the owner asked
    // for and the instrument goes on sending: it is taken whole, and nothing is sent meanwhile. A
    // connect the owner starts (StartConnect, Connect) ends the hold.
    void Hold(bool held) override;
    bool IsHeld() const { return m_held.load(); }
    // Tests (main thread): the poll's timer fires now, so a test waits for no poll period.
    void PollNowForTest() { OnAsyncTimer(m_pollTimer); }
    // Records held back from the sends that start by themselves, and why.
    CSendLedger::Hold HoldOf(RecordId id);
    int TriesOf(RecordId id);

    // Any thread: tells the user text. It is written to standard error at once and kept until a
    // window can show it (see CUserNotices); shown on the main thread.
    void TellUser(const std::string& text);
    void SetNoticeWindow(bool open) override;
    OwedNaming OwedNames() override;
    // What was told and not yet shown (any thread).
    size_t NoticesWaiting() const { return m_notices.Waiting(); }

private:
    // Jobs' thread, after a send that did not go: while the link's fence holds (an acknowledgement
    // missed, neither the inquiry nor the poll answered since) and something is owed, the user hears
    // once that nothing goes until the instrument answers again (in the box of the command that met
    // it, if one runs).
    void TellHeldOwed();
    // Jobs' thread: tells the user once what the instrument refused, and what failed its last try,
    // on the main thread.
    void TellRefused(const SendOutcome& outcome);
    // Jobs' thread, at the end of the user's command's send: the parts still being tried are told in
    // the command's box (with the rest of only, they are not told again when they give up).
    void TellFailing(const SendOutcome& outcome, const RecordSet* only);
    // Main thread: shows what waits, when a window can.
    void ShowNotices();
    CUserNotices m_notices;
    // Main thread: records owed that a send starting by itself may take now.
    bool AnyAutomatic();
    // Whether the sends that start by themselves leave a record out now (any thread).
    bool HeldBack(RecordId id);
    // The send of owed records that runs next sends the held ones too.
    std::atomic<bool> m_sendRefused{false};
    // The user cancelled the running transfer (CancelTransfer); cleared once the jobs are idle.
    std::atomic<bool> m_userCancel{false};
    std::atomic<bool> m_held{false};
    // Jobs' thread, as the current sounds are read again or a connection's read of the memory is
    // taken: a sound owed in the mode the editor shows keeps that mode over the one the instrument
    // reports.
    void KeepModeOfOwedSound(unsigned char instrumentMode);
    // A connection reads the instrument's memory (a hold lets it end).
    std::atomic<bool> m_connectReads{false};
    // Why the last command failed: written by its job, read on the main thread once it ended.
    std::mutex m_outcomeLock;
    CommandOutcome m_commandOutcome;
    // Counts ReleaseCommandWait calls: a command's wait ends when it moves (main thread).
    uint64_t m_commandWaitReleases = 0;
};

}  // namespace QorX0
