#pragma once
// The exclusive link to one instrument as its owner and the sections see it, and the owner's side
// that the link calls back on the MIDI read thread. Sends return the shared result codes: the result
// of the request or reply session, QN_FAIL when not connected.
#include <string>
#include <vector>

#include "Common/Link/SysexMessages.h"
#include "Common/Model/SynthData.h"
#include "Common/QnResult.h"

// Endpoint identity of the port layer (Linux/MidiIO/MidiIO.h).
struct MIDIDevKey;

namespace QorX0 {

class IRemoteMIDICallback;

// While one lives, the dump requests its thread makes are the user's receive: the user asked for the
// instrument's record, so its answer is taken whenever it comes.
class CUsersReceive {
public:
    CUsersReceive();
    ~CUsersReceive();
    CUsersReceive(const CUsersReceive&) = delete;
    CUsersReceive& operator=(const CUsersReceive&) = delete;
    static bool Active();

private:
    bool m_was;
};

class IRemoteMIDI {
public:
    virtual ~IRemoteMIDI() = default;

    // Progress display of the running session.
    virtual bool UIActivate() = 0;
    virtual void UIDeactivate() = 0;
    virtual bool UIIsActive() = 0;
    virtual bool UIIsAborted() = 0;
    virtual bool UIConfigure(const char* text, unsigned total, unsigned scale, unsigned offset) = 0;
    virtual void UIProgress(unsigned total, unsigned position, const char* text) = 0;
    virtual int UIWait(unsigned ms) = 0;

    // Connect by scanning every port pair with a device inquiry, or through the saved port names
    // (false at once, touching nothing, when either name is empty). Without withWindow no progress
    // window shows: a try of the link's own, which must neither cover the editor nor end a gesture,
    // and asks each pair once (a connect with its window asks the named ports of a silent instrument
    // thrice), waiting for the answer as long as a slow interface may take.
    virtual bool Connect(IRemoteMIDICallback* callback, bool captionFlag, bool withWindow = true) = 0;
    virtual bool Connect(IRemoteMIDICallback* callback, bool captionFlag, std::string inputName,
                         std::string outputName, bool withWindow = true) = 0;
    virtual void Disconnect() = 0;
    // The owner's word on whether the instrument answers (its poll found it silent or switched off, or
    // answering again). While it does not, a request that wants an answer fails at once instead of
    // waiting out its time-out, unless a progress window shows its wait; a mode or parameter change is
    // still sent, without waiting, and sent once more when the instrument answers again. Once the
    // owner tells, a request that timed out tells the link the same; a message the instrument sends
    // tells it that it answers. Connect resets it.
    virtual void SetAnswering(bool) {}
    // MIDI read thread, inside a dump's callback: whether a request waits for that dump (the editor's,
    // or the link's own read of a record again), or it may be the late answer to one that gave up on
    // that record. Any other dump is the instrument's own, sent from its panel.
    virtual bool DumpAsked() const { return true; }
    // The same: whether it is the answer the running request waits for (a late answer or the
    // instrument's own dump is not, whatever its kind).
    virtual bool DumpAnswers() const { return true; }
    // The same: whether it is the late answer of a request that gave up (the user's receive takes it
    // as the instrument's record; the link's own request leaves what the editor owes).
    virtual bool DumpLate() const { return false; }
    // The wire's pace as the link's last long send measured it, microseconds a byte; a DIN cable's
    // (the slowest) until measured.
    virtual unsigned WireMicrosPerByte() const { return 320; }

    // State. Each pointer may be null; out receives the output port's key, in the input port's.
    virtual bool GetConnectionState(MIDIDevKey* out, MIDIDevKey* in, DEVICEINQUIRYDATA* inquiry,
                                    MODEANDSTATE* state) const = 0;
    virtual unsigned char GetMode() const = 0;
    // Combination pair in mode 0, program pair in mode 2, multi pair in mode 4, {0, 0} otherwise.
    virtual SOUNDINDEX GetBnkPgmPair() const = 0;
    virtual unsigned char GetGlobalChannel() const = 0;
    virtual bool GetGMMapping() const = 0;
    virtual const MODEANDSTATE* GetModeAndState() const = 0;

    // Short messages leave through the timed output; time in microseconds of the GetSysTick x 1000
    // clock.
    virtual QNRESULT SendShortMsg(long long time, const void* data, unsigned length) = 0;
    virtual QNRESULT SendProgramChange(unsigned bank, unsigned number) = 0;

    // Requests. A negative bank or index asks for all, a negative number for a whole bank.
    virtual QNRESULT SendModeAndStateReq() = 0;
    // The same request without waiting for its reply, which reaches the callback's
    // OnRcvModeAndState when it comes; QN_BUSY while a session runs or a message is arriving. By
    // default it waits as SendModeAndStateReq does.
    virtual QNRESULT PostModeAndStateReq() { return SendModeAndStateReq(); }
    virtual QNRESULT SendCurProgDumpReq() = 0;
    virtual QNRESULT SendProgDumpReq(int bank, int number) = 0;
    virtual QNRESULT SendCurCombiDumpReq() = 0;
    virtual QNRESULT SendCombiDumpReq(int bank, int number) = 0;
    virtual QNRESULT SendCurMultiDumpReq() = 0;
    virtual QNRESULT SendMultiDumpReq(int index) = 0;
    virtual QNRESULT SendGlobalDumpReq() = 0;
    virtual QNRESULT SendDrumkitDumpReq(int index) = 0;
    virtual QNRESULT SendArpPatternDumpReq(int index) = 0;
    virtual QNRESULT SendExtControlDumpReq(int index) = 0;
    virtual QNRESULT SendAllDumpReq() = 0;

    // Write commands.
    virtual QNRESULT SendProgWriteReq(int bank, int number) = 0;
    virtual QNRESULT SendCombiWriteReq(int bank, int number) = 0;
    virtual QNRESULT SendMultiWriteReq(int number) = 0;

    // Dumps: the records (size bytes) are packed and sent behind the addressed header.
    virtual QNRESULT SendCurProgDump(const void* data, unsigned size) = 0;
    virtual QNRESULT SendProgDump(int bank, int number, const void* data, unsigned size) = 0;
    virtual QNRESULT SendCurCombiDump(const void* data, unsigned size) = 0;
    virtual QNRESULT SendCombiDump(int bank, int number, const void* data, unsigned size) = 0;
    virtual QNRESULT SendCurMultiDump(const void* data, unsigned size) = 0;
    virtual QNRESULT SendMultiDump(int index, const void* data, unsigned size) = 0;
    virtual QNRESULT SendGlobalDump(const void* data, unsigned size) = 0;
    virtual QNRESULT SendDrumkitDump(int index, const void* data, unsigned size) = 0;
    virtual QNRESULT SendArpPatternDump(int index, const void* data, unsigned size) = 0;
    virtual QNRESULT SendExtControlDump(int index, const void* data, unsigned size) = 0;
    virtual QNRESULT SendAllDump(const void* data, unsigned size) = 0;

    // Changes. mode is the section's mode id (global is 6).
    virtual QNRESULT SendMasterVolumeChange(unsigned volume) = 0;
    virtual QNRESULT SendModeChange(unsigned char mode) = 0;
    virtual QNRESULT SendParamChange(unsigned char mode, int pid, int value) = 0;
    virtual QNRESULT SendDrumkitParamChange(unsigned kit, unsigned slot, int param, int value) = 0;
    // The same change sent without waiting for the instrument's answer, for callers that must not
    // block (the host's thread); QN_BUSY while a session runs or a message is arriving. By default it
    // waits as SendDrumkitParamChange does.
    virtual QNRESULT PostDrumkitParamChange(unsigned kit, unsigned slot, int param, int value) {
        return SendDrumkitParamChange(kit, slot, param, value);
    }
    virtual QNRESULT SendArpPatternParamChange(unsigned pattern, int param, unsigned index, int value) = 0;
    virtual QNRESULT SendExtControlParamChange(unsigned set, int param, int value) = 0;

    // Ports found at the last connect.
    virtual std::vector<MIDIDevKey> GetMIDIInKeyDevArray() const = 0;
    virtual std::vector<MIDIDevKey> GetMIDIOutKeyDevArray() const = 0;
};

// Implemented by the link's owner; every call comes on the MIDI read thread. The result of a dump,
// mode-and-state, mode-change or parameter-change callback completes the running session. Index -1
// in a dump means the dump held all items; bank -1 all banks, number -1 a whole bank.
class IRemoteMIDICallback {
public:
    virtual int OnRcvShortMsg(IRemoteMIDI* link, long long time, const void* data, unsigned length) = 0;
    virtual int OnRcvProgramChange(IRemoteMIDI* link, unsigned bank, unsigned number) = 0;
    virtual int OnRcvModeAndState(IRemoteMIDI* link, const MODEANDSTATE* state) = 0;
    virtual int OnRcvCurProgDump(IRemoteMIDI* link, const void* data, unsigned size) = 0;
    virtual int OnRcvProgDump(IRemoteMIDI* link, int bank, int number, const void* data, unsigned size) = 0;
    virtual int OnRcvCurCombiDump(IRemoteMIDI* link, const void* data, unsigned size) = 0;
    virtual int OnRcvCombiDump(IRemoteMIDI* link, int bank, int number, const void* data, unsigned size) = 0;
    virtual int OnRcvCurMultiDump(IRemoteMIDI* link, const void* data, unsigned size) = 0;
    virtual int OnRcvMultiDump(IRemoteMIDI* link, int index, const void* data, unsigned size) = 0;
    virtual int OnRcvGlobalDump(IRemoteMIDI* link, const void* data, unsigned size) = 0;
    virtual int OnRcvDrumkitDump(IRemoteMIDI* link, int index, const void* data, unsigned size) = 0;
    virtual int OnRcvArpPatternDump(IRemoteMIDI* link, int index, const void* data, unsigned size) = 0;
    virtual int OnRcvExtControlDump(IRemoteMIDI* link, int index, const void* data, unsigned size) = 0;
    virtual int OnRcvAllDump(IRemoteMIDI* link, const void* data, unsigned size) = 0;
    virtual int OnRcvMasterVolumeChange(IRemoteMIDI* link, unsigned volume) = 0;
    virtual int OnRcvModeChange(IRemoteMIDI* link, unsigned char mode) = 0;
    virtual int OnRcvParamChange(IRemoteMIDI* link, unsigned char mode, int pid, int value) = 0;
    virtual int OnRcvDrumkitParamChange(IRemoteMIDI* link, unsigned kit, unsigned slot, int param,
                                        int value) = 0;
    virtual int OnRcvArpPatternParamChange(IRemoteMIDI* link, unsigned pattern, int param, unsigned index,
                                           int value) = 0;
    virtual int OnRcvExtControlParamChange(IRemoteMIDI* link, unsigned set, int param, int value) = 0;

protected:
    ~IRemoteMIDICallback() = default;
};

// Creates the link for a model byte (1 or 9); the caller deletes it through the interface.
IRemoteMIDI* RemoteMIDICreate(unsigned char model);

}  // namespace QorX0
