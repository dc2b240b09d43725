#pragma once
// The remote synthesizer as the plug-in, the editor and its pages see it: the one object that owns
// the image of the instrument's memory, its sections and bank lists, and the link to the
// instrument. Calls are made on the main thread (the thread whose loop runs the object's
// dispatcher), except RTMIDIOut, which the host's audio thread calls, and the streams
// (LoadStream, SaveStream), the current sound and the sound lists, which a host's thread may call:
// none of those ever waits for the instrument. Observers are called on the main thread only, in
// the order they were added.
#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "Common/Files/PersistParams.h"
#include "Common/Link/SysexMessages.h"
#include "Common/Model/Sections.h"
#include "Common/Model/SynthData.h"

// Endpoint identity of the port layer (Linux/MidiIO/MidiIO.h).
struct MIDIDevKey;

namespace QorX0 {

class IRemoteSynth;

// What an audition is about (BeginAudition).
enum AUDCTX : int {
    AUDCTX_NONE = 0,
    AUDCTX_SOUND = 1,  // a sound browser: the current sound, with the instrument switched to its play mode
    AUDCTX_SOUNDPICK = 2,   // a pick list of sounds or effects: the current sound, mode unchanged
    AUDCTX_DRUMKIT = 3,     // the selected drum kit (global mode only)
    AUDCTX_ARPPATTERN = 4,  // the selected user arpeggio pattern (global mode only)
    AUDCTX_EXTCONTROL = 5,  // the selected external-control set (global mode only)
};

// The instrument's external-control state as the poll reports it.
struct EXTCTLSTATE {
    uint8_t enabled;  // 0 off, 1 on
    uint8_t value;    // the instrument's external-control value
    uint8_t state;    // 2-bit state: 0 internal clock; 1 or 2 the tempo follows an external clock
};
static_assert(sizeof(EXTCTLSTATE) == 3);

// A 32-bit value the user interface keeps with each current sound (bytes 4 to 7 of its record in
// the image, host byte order).
struct UISTATEDATA {
    uint32_t value;
};
static_assert(sizeof(UISTATEDATA) == 4);

// Observer of the remote synthesizer; always called on the main thread with the sink lock held.
class IRemoteSynthSink {
public:
    virtual void OnRemoteSynthConnectionStateChanged(IRemoteSynth* synth, bool connected, bool online) = 0;
    virtual void OnRemoteSynthExtCtlStateChanged(IRemoteSynth* synth, const EXTCTLSTATE& state) = 0;
    virtual void OnRemoteSynthMasterVolumeChanged(IRemoteSynth* synth, unsigned volume) = 0;
    virtual void OnRemoteSynthModeChanged(IRemoteSynth* synth, int mode) = 0;
    virtual void OnRemoteSynthCurSoundChanged(IRemoteSynth* synth, const SOUNDINDEX& sound) = 0;
    // kind: sound mode (0 combination, 2 program, 4 multi); 0xFF in bank or number means all.
    virtual void OnRemoteSynthBankListChanged(IRemoteSynth* synth, int kind, const SOUNDINDEX& sound) = 0;
    virtual void OnRemoteSynthAuditionStateChanged(IRemoteSynth* synth, bool running) = 0;

protected:
    ~IRemoteSynthSink() = default;
};

// Receiver of the short messages (at most 3 bytes) the instrument sends, in the order received; on
// the main thread.
class IRemoteSynthMIDISink {
public:
    virtual void OnRemoteSynthMIDIIn(IRemoteSynth* synth, const void* data, unsigned length) = 0;

protected:
    ~IRemoteSynthMIDISink() = default;
};

// The one receiver of the instrument's short messages on the MIDI read thread, at once; time in
// microseconds of the GetSysTick x 1000 clock.
class IRTMIDISink {
public:
    virtual void OnRTMIDIIn(long long time, const void* data, unsigned length) = 0;

protected:
    ~IRTMIDISink() = default;
};

// Why the last transfer command failed, as the link saw it.
enum class CommandFault : uint8_t {
    None,          // it did not fail, or nothing is known of why
    NoInstrument,  // none is connected
    NoAnswer,      // the instrument did not answer in time
    Refused,       // the instrument refused it; why says why
    CutShort,      // the link went away or the transfer was interrupted; why says which
    Cancelled,     // the user cancelled it: no error
    NoBackup,      // Restore Data before the instrument's memory was ever received whole
    Auditioning,   // a receive of the current sound of the kind a browser auditions: it ends first
    Unwaited,      // the window that waited for it closed (ReleaseCommandWait): it goes on, and the
                   // link tells its failure itself
};
struct CommandOutcome {
    CommandFault fault = CommandFault::None;
    std::string why;   // the instrument's reasons, or what cut the transfer short
    std::string told;  // what the link says of the records it could not send (named, and when they go)
};
// Why a transfer failed, in the user's words (empty when nothing is known of why).
std::string CommandFaultWords(const CommandOutcome& outcome);

class IRemoteSynth {
public:
    virtual ~IRemoteSynth() = default;

    // Observers. False for null or one already listed (advise), or one not listed (unadvise).
    virtual bool AdviseSink(IRemoteSynthSink* sink) = 0;
    virtual bool UnadviseSink(IRemoteSynthSink* sink) = 0;
    virtual bool AdviseMIDISink(IRemoteSynthMIDISink* sink) = 0;
    virtual bool UnadviseMIDISink(IRemoteSynthMIDISink* sink) = 0;
    // Replaces the real-time sink (null clears it); true.
    virtual bool SetRTMIDISink(IRTMIDISink* sink) = 0;

    // Connection. standalone: the host is the standalone program; synchronise: receive all of the
    // instrument's data and merge the host's pending state into it.
    virtual bool Connect(bool standalone, bool synchronise) = 0;
    virtual void Disconnect() = 0;
    // Each pointer may be null; online receives whether the instrument answered the last poll.
    virtual bool GetConnectionState(MIDIDevKey* out, MIDIDevKey* in, DEVICEINQUIRYDATA* inquiry,
                                    MODEANDSTATE* state, bool* online) = 0;
    virtual unsigned char GetGlobalChannel() = 0;
    virtual EXTCTLSTATE GetExtCtlState() = 0;
    virtual unsigned char GetGMMapping() = 0;

    // The user-interface value kept with the current sound of kind 0 to 4 (0, 1 combination; 2, 3
    // program; 4 multi); false for other kinds, the output untouched.
    virtual bool LoadUIState(unsigned char kind, UISTATEDATA* data) = 0;
    virtual bool SaveUIState(unsigned char kind, const UISTATEDATA& data) = 0;

    // Master volume 0 to 16383.
    virtual unsigned GetMasterVolume() = 0;
    virtual unsigned PutMasterVolume(unsigned volume) = 0;

    // Modes: 0 combination play, 1 combination edit, 2 program play, 3 program edit, 4 multi,
    // 6 global. Sound mode: 0 combination, 2 program, 4 multi, 255 none.
    virtual unsigned char GetMode() = 0;
    virtual unsigned char PutMode(unsigned char mode) = 0;
    virtual unsigned char GetVirtualMode() = 0;
    virtual unsigned char GetSoundMode() = 0;
    virtual SOUNDINDEX GetCurSound() = 0;
    virtual SOUNDINDEX PutCurSound(const SOUNDINDEX& sound) = 0;

    virtual bool BeginAudition(AUDCTX context) = 0;
    virtual bool EndAudition(bool commit) = 0;
    virtual bool GetAuditionState() = 0;

    // Short MIDI to the instrument at now (MIDIOut) or at time (microseconds, RTMIDIOut), plus the
    // setup's latency. RTMIDIOut may be called on the audio thread: it never waits.
    virtual bool MIDIOut(const void* data, unsigned length) = 0;
    virtual bool RTMIDIOut(long long time, const void* data, unsigned length) = 0;

    // Transfer commands (send/receive all, sounds, writes, global, kits, patterns, sets, setup,
    // hardware backup); a negative bank or number means all.
    virtual bool ExecCommand(int command, int item, int bank, int number, int flags) = 0;
    // ExecCommand for a caller that shows a failure in a box of its own: what the link would tell the
    // user of it (the records refused or not answered, and when they go) comes in
    // LastCommandOutcome().told instead of a box of the link's, so that one failure shows one box.
    virtual bool ExecBoxedCommand(int command, int item, int bank, int number, int flags) {
        return ExecCommand(command, item, bank, number, flags);
    }
    // Main thread, after ExecCommand returned false: why it failed.
    virtual CommandOutcome LastCommandOutcome() { return {}; }
    // Main thread. The window whose handler waits for a transfer command closed: that wait ends at
    // once (the command answers false, CommandFault::Unwaited) so the handler unwinds, while the
    // transfer goes on to its end; its failure is then told by the link (kept until a window can show
    // it), once.
    virtual void ReleaseCommandWait() {}

    // Data files and host chunks. index: the bank (kinds 6, 7) or item (kinds 14 to 16).
    virtual bool LoadStream(std::istream& is, unsigned index) = 0;
    virtual bool SaveStream(std::ostream& os, FTYPE kind, unsigned index) = 0;
    virtual bool LoadFile(const char* path, unsigned index) = 0;
    virtual bool SaveFile(const char* path, FTYPE kind, unsigned index) = 0;
    // What a save of the editor's data is made from, kept as it stands now (after a host's chunk
    // loaded, to tell later whether its save would still give what it gave then).
    class SaveSource;
    // Null when this synthesizer keeps none. room, when nothing else holds it, is filled anew rather
    // than a new one made.
    virtual std::shared_ptr<SaveSource> TakeSaveSource(std::shared_ptr<SaveSource> room) {
        (void)room;
        return nullptr;
    }
    // A save as SaveStream makes it, into out (whose room is kept): empty when it fails. But when
    // since is given and a save now gives what a save made from since gives, *same is true and out
    // empty. Told without making either save while nothing a save is made from changed since.
    virtual bool SaveStringSince(std::string* out, FTYPE kind, unsigned index, SaveSource* since,
                                 bool* same) {
        (void)since;
        *same = false;
        std::ostringstream os(std::ios::binary);
        const bool ok = SaveStream(os, kind, index);
        *out = ok ? std::move(os).str() : std::string();
        return ok;
    }

    // The stored sounds of a kind (0, 1 combinations; 2, 3 programs; 4 multis), null otherwise.
    virtual IBankList* GetAllSounds(int kind) = 0;
    // The edit buffer of a section kind (0 combination play ... 4 multi), null otherwise.
    virtual ISoundSection* GetEditBuffer(int kind) = 0;
    virtual ISection* GetRealtimeControl() = 0;
    virtual ISection* GetGlobal() = 0;
    virtual IGlobalArraySection* GetDrumKits() = 0;
    virtual IGlobalArraySection* GetArpPatterns() = 0;
    virtual IGlobalArraySection* GetExtControls() = 0;
    virtual ISection* GetSetup() = 0;

    // Multi tracks (kind 4); other kinds: the global channel, nothing changed.
    virtual unsigned char GetCurTimbreMIDICh(int kind, int track) = 0;
    virtual bool PutCurTimbreSound(int kind, int track, int value) = 0;
    virtual bool PutCurTimbreSound(int kind, int track, SOUNDINDEX& sound) = 0;

    // Ports found at the last scan; the vectors stay valid until the next call.
    virtual const std::vector<MIDIDevKey>* GetMIDIInKeyDevArray() = 0;
    virtual const std::vector<MIDIDevKey>* GetMIDIOutKeyDevArray() = 0;
    // Saved port names for the next Connect; true.
    virtual bool SetMIDIInPortName(const char* name) = 0;
    virtual bool SetMIDIOutPortName(const char* name) = 0;

    // Main thread. Connect without waiting for it: the connection runs by itself (a host's call that
    // starts it returns at once).
    virtual void StartConnect(bool standalone, bool synchronise) { Connect(standalone, synchronise); }
    // Any thread. The transfer that runs now ends as cancelled, at once; what it did not bring to
    // the instrument is sent the next time it can be.
    virtual void CancelTransfer() {}
    // Main thread. Whether a window can show what the link tells the user (a plug-in's editor is
    // open); until it opens, what the user must hear of is kept (and written to standard error), and
    // it is shown once when it opens. A new synthesizer's window can show it.
    virtual void SetNoticeWindow(bool open) { (void)open; }
    // Any thread. What the instrument has not taken yet (edits made while it did not answer, what it
    // refused), named for the user (RecordNames): what goes once it answers, and what waits for the
    // next connection or load (refused, cancelled, given up); both empty when nothing is owed.
    struct OwedNaming {
        std::vector<std::string> going;
        std::vector<std::string> waiting;
    };
    virtual OwedNaming OwedNames() { return {}; }
    // Any thread. The owner is suspended (held) or goes on: while held, no transfer starts by itself
    // and the running one is cancelled.
    virtual void Hold(bool held) {
        if (held) CancelTransfer();
    }
    // Any thread. The owner is going: nothing is asked of the user from now on and the running
    // transfer ends at once.
    virtual void SetClosing() {}
    // Any thread, for an owner that is going away: SetClosing, and the exclusive session the link
    // runs now ends (its message cut short and closed, as the progress window's Cancel does), and
    // every later session, wait and progress window of the link fails at once, so that whatever runs
    // them on the main thread unwinds.
    virtual void AbortSessions() { SetClosing(); }
    // Waits (without the main thread's loop) until no transfer runs or ms have passed; true when none
    // runs.
    virtual bool WaitIdleFor(uint32_t ms) {
        (void)ms;
        return true;
    }
};

// Creates the remote synthesizer of a model byte (1 Tolva, 9 Nerimo) on the calling thread, whose
// loop becomes its main thread; null for any other model. Deleted through the interface.
IRemoteSynth* RemoteSynthCreate(unsigned char model);

}  // namespace QorX0
