/*
 * Simulates an instrument's MIDI side, fed raw bytes and answering with queued messages. Receive
 * passes bytes one at a time to Byte, which splits them into real-time, short and exclusive
 * messages. Exclusive messages go through HandleSysex, which matches armed faults, runs one-shot
 * panel actions and dispatches by function code to handlers. The handlers read and write mImage
 * and mState, and their replies queue in mOut through Send. Panel methods change the same state as
 * a player at the front panel would and send what the instrument would send. Tests drain the queue
 * with TakeOutput and its variants and read the receive, message, parameter and send logs.
 */
#include "Support/SimCore.h"

#include <algorithm>
#include <cstring>

namespace Sim {

namespace {

// Returned by MessageCode for anything that is not a recognised message. Being negative, it cannot
// equal a function code byte.
constexpr int kForeign = -2;

// Modes that edit the same kind of sound share their parameters and edit buffer.
int ModeKind(int mode) {
    switch (mode) {
        case Mode::CombiPlay:
        case Mode::CombiEdit:
            return 0;
        case Mode::ProgPlay:
        case Mode::ProgEdit:
            return 2;
        default:
            return mode;
    }
}

// Global dumps are not counted here, so the protect and strict-mode checks in HandleDump treat
// them separately.
bool IsCurrentDump(DumpKind kind) {
    return kind == DumpKind::CurProgram || kind == DumpKind::CurCombination || kind == DumpKind::CurMulti;
}

// The mode kind a current-sound dump needs.
int CurrentDumpModeKind(DumpKind kind) {
    switch (kind) {
        case DumpKind::CurProgram:
            return 2;
        case DumpKind::CurCombination:
            return 0;
        default:
            return Mode::Multi;
    }
}

}  // namespace

// enteredFrom is not compared, so a logged change equals the one a test builds without it.
bool operator==(const ParamChange& a, const ParamChange& b) {
    return a.kind == b.kind && a.mode == b.mode && a.pid == b.pid && a.item == b.item && a.index == b.index &&
           a.value == b.value;
}

// Masked to 0..15, because the channel is ORed into the frame's third byte as 0x30 | channel. For
// example, 0x13 becomes 3 and frames carry 0x33.
SimCore::SimCore(Model model, uint8_t channel) : mModel(model), mImage(model) {
    mState.channel = channel & 0x0F;
}

// ---------------------------------------------------------------- input framing

void SimCore::Receive(const uint8_t* data, size_t n, int64_t timeUs) {
    // Each call is logged as one raw entry, whatever its framing. Messages may span calls, because
    // the framing state lives in members between calls.
    if (mVanished || n == 0) return;
    mNow = timeUs;
    mRxLog.push_back({timeUs, Bytes(data, data + n)});
    for (size_t i = 0; i < n; ++i) Byte(data[i]);
}

// Real-time bytes are handled on the spot without touching mShort, mRunning or mSysex. A partial
// message around them therefore goes on unbroken.
void SimCore::Byte(uint8_t b) {
    if (b >= 0xF8) {  // real-time bytes may appear anywhere, even inside an exclusive message
        HandleShort(Bytes{b});
        return;
    }
    if (mInSysex) {
        // The F7 is kept in the message, so HandleSysex sees the full frame. While discarding
        // after a mid-dump error, the message was already cleared.
        if (b == 0xF7) {
            if (!mDiscardSysex) mSysex.push_back(b);
            EndSysex(true);
            return;
        }
        // The mid-dump fault check runs after each stored byte, so a fault can fire at an exact
        // byte count.
        if (b < 0x80) {
            if (!mDiscardSysex) {
                mSysex.push_back(b);
                CheckMidDumpFault();
            }
            return;
        }
        // After ending the exclusive message, the status byte falls through and is framed as a new
        // message.
        EndSysex(false);  // any other status byte ends an unfinished exclusive message
    }
    // The byte count is 1-based and counts every F0 since construction, including aborted ones.
    // Fault nth values are matched against it, and ClearLogs does not reset it.
    if (b == 0xF0) {
        mInSysex = true;
        mDiscardSysex = false;
        mSysex.assign(1, b);
        mRunning = 0;
        mShort.clear();
        ++mSysexCount;
        return;
    }
    if (b >= 0x80) {
        mShort.assign(1, b);
        // System common messages cancel running status. Song position (F2) needs 3 bytes, MTC
        // quarter frame (F1) and song select (F3) need 2, and the rest need 1, so they complete at
        // once.
        if (b >= 0xF0) {
            mRunning = 0;
            mShortNeed = (b == 0xF2) ? 3 : (b == 0xF1 || b == 0xF3) ? 2 : 1;
        } else {
            mRunning = b;
            // Program change and channel pressure carry one data byte; every other channel message
            // carries two.
            mShortNeed = ((b & 0xF0) == 0xC0 || (b & 0xF0) == 0xD0) ? 2 : 3;
        }
    } else {
        // A data byte with no message open rebuilds the header from running status. For example,
        // after 90 3C 64, the bytes 3E 40 become 90 3E 40.
        if (mShort.empty()) {
            if (!mRunning) return;  // stray data byte
            mShort.assign(1, mRunning);
            mShortNeed = ((mRunning & 0xF0) == 0xC0 || (mRunning & 0xF0) == 0xD0) ? 2 : 3;
        }
        mShort.push_back(b);
    }
    // Swapping empties mShort, so the next data byte starts a running-status message. A lone F7
    // outside an exclusive message completes with a need of 1 and is dropped.
    if (!mShort.empty() && mShort.size() >= mShortNeed) {
        Bytes msg;
        msg.swap(mShort);
        if (msg[0] != 0xF7) HandleShort(msg);  // a stray F7 means nothing
    }
}

// An unfinished message goes to mDiscarded unless it was already being discarded. A finished but
// discarded one is dropped, because its error went out when the fault fired.
void SimCore::EndSysex(bool complete) {
    mInSysex = false;
    Bytes msg;
    msg.swap(mSysex);
    if (!complete) {
        if (!mDiscardSysex) mDiscarded.push_back(std::move(msg));
        return;
    }
    if (mDiscardSysex) return;  // already answered by an injected early error
    HandleSysex(msg);
}

// Five bytes (F0, manufacturer, channel byte, family, function code) are needed before MessageCode
// can read the code. A quick scan skips the work when no ErrorMidDump fault is armed.
void SimCore::CheckMidDumpFault() {
    if (mSysex.size() < 5) return;
    bool armedAny = false;
    for (const ArmedFault& a : mFaults) armedAny |= a.fault.action == FaultAction::ErrorMidDump;
    if (!armedAny) return;
    int code = MessageCode(mSysex);
    for (ArmedFault& a : mFaults) {
        const Fault& f = a.fault;
        // Fires when the stored length, counting F0, reaches the fault's offset, with offsets
        // below 5 acting as 5. For example, offset 100 fires on the 100th byte. minBytes is not
        // consulted here.
        if (f.action != FaultAction::ErrorMidDump || mSysex.size() != std::max<size_t>(f.offset, 5)) continue;
        if (f.code != kAnyCode && f.code != code) continue;
        if (f.nth != 0 && f.nth != mSysexCount) continue;
        if (f.times != 0 && a.fired >= f.times) continue;
        ++a.fired;
        // The partial message is logged as received, then the error is sent. The rest up to F7 is
        // swallowed, so the editor sees the error while still sending. Only the first matching
        // fault fires.
        mRxMessages.push_back({mNow, mSysex});
        Send(BuildError(Code::LoadError, f.reason));
        mDiscardSysex = true;
        mSysex.clear();
        return;
    }
}

// ---------------------------------------------------------------- messages

int SimCore::MessageCode(const Bytes& msg) const {
    // In an own frame, byte 4 is the function code. If byte 4 is the F7 of a bare five-byte frame,
    // there is no code.
    if (OwnFrame(msg)) return msg[4] == 0xF7 ? kForeign : msg[4];
    // Universal non-real-time 06 01 is an identity request, and universal real-time 04 01 is
    // master volume. The device ID in byte 2 is checked later by Answer.
    if (msg.size() >= 5 && msg[1] == 0x7E && msg[3] == 0x06 && msg[4] == 0x01) return kInquiryCode;
    if (msg.size() >= 5 && msg[1] == 0x7F && msg[3] == 0x04 && msg[4] == 0x01) return kMasterVolumeCode;
    return kForeign;
}

// A frame for another channel is not own and falls to kForeign, so the instrument ignores it.
bool SimCore::OwnFrame(const Bytes& msg) const {
    return msg.size() >= 5 && msg[0] == 0xF0 && msg[1] == kManufacturer &&
           msg[2] == (0x30 | mState.channel) && msg[3] == kFamily;
}

// Returns the first match in arming order and counts the firing, so times limits how often a fault
// applies. nth 0 and times 0 mean any message and no limit. midDump keeps ErrorMidDump faults
// apart from the others.
SimCore::ArmedFault* SimCore::FindFault(int code, int nth, bool midDump, size_t bytes) {
    for (ArmedFault& a : mFaults) {
        const Fault& f = a.fault;
        if ((f.action == FaultAction::ErrorMidDump) != midDump) continue;
        if (bytes < f.minBytes) continue;
        if (f.code != kAnyCode && f.code != code) continue;
        if (f.nth != 0 && f.nth != nth) continue;
        if (f.times != 0 && a.fired >= f.times) continue;
        ++a.fired;
        return &a;
    }
    return nullptr;
}

void SimCore::HandleSysex(const Bytes& msg) {
    // Held replies go out before this message is answered, even if it is foreign. A DeferToNext
    // reply therefore appears right after the next exclusive message arrives.
    mRxMessages.push_back({mNow, msg});
    for (Bytes& held : mDeferred) Send(std::move(held));
    mDeferred.clear();

    int code = MessageCode(msg);
    // A bare frame with F7 in place of a function code gets a format error rather than silence.
    if (OwnFrame(msg) && code == kForeign) {  // the frame alone, without a function code
        Send(BuildError(Code::FormatError, Reason::BadLength));
        return;
    }
    if (code == kForeign) return;
    // The first action registered for this code runs once, before fault lookup and the answer. It
    // can thus change state between a message's arrival and its reply. The action is moved out
    // before erasing, and the loop stops at once because the action may register more.
    for (auto it = mBeforeTaking.begin(); it != mBeforeTaking.end(); ++it) {
        if (it->first != code) continue;
        const auto action = std::move(it->second);
        mBeforeTaking.erase(it);
        action(*this);
        break;
    }

    // A matched fault counts as fired even when the reply turns out empty and the fault has
    // nothing to change.
    ArmedFault* armed = FindFault(code, mSysexCount, false, msg.size());
    // After vanishing, Receive and Send do nothing. The queued empty item with its flag set marks
    // where output stopped.
    if (armed && armed->fault.action == FaultAction::Vanish) {
        mVanished = true;
        mOut.push_back(OutItem{{}, 0, true});
        return;
    }
    // Lost and ErrorReply return before Answer, so the message changes no state.
    if (armed && armed->fault.action == FaultAction::Lost) return;
    if (armed && armed->fault.action == FaultAction::ErrorReply) {
        Send(BuildError(armed->fault.errorCode, armed->fault.reason));
        return;
    }
    // Answer applies the message's effects. An empty reply, such as for master volume or a
    // rejected inquiry, leaves nothing to alter or send.
    Bytes reply = Answer(msg, code);
    if (reply.empty()) return;
    if (!armed) {
        Send(std::move(reply));
        return;
    }
    const Fault& f = armed->fault;
    switch (f.action) {
        // From here the message has taken effect: NoReply changes state but stays silent, and
        // Delay passes its delay on with the item.
        case FaultAction::NoReply:
            return;
        case FaultAction::Delay:
            Send(std::move(reply), f.delayMs);
            return;
        case FaultAction::DeferToNext:
            mDeferred.push_back(std::move(reply));
            return;
        // The cut reply lacks its F7 whenever offset is below its length, and the error follows
        // straight after.
        case FaultAction::AbortReply:
            reply.resize(std::min(f.offset, reply.size()));
            Send(std::move(reply));
            Send(BuildError(f.errorCode, f.reason));
            return;
        // Truncate keeps the first offset bytes, so offset 10 keeps bytes 0 to 9. Garble and
        // SetByte skip offsets past the end.
        case FaultAction::Truncate:
            reply.resize(std::min(f.offset, reply.size()));
            break;
        case FaultAction::Garble:
            if (f.offset < reply.size()) reply[f.offset] ^= f.value;
            break;
        case FaultAction::SetByte:
            if (f.offset < reply.size()) reply[f.offset] = f.value;
            break;
        case FaultAction::DropF7:
            if (!reply.empty() && reply.back() == 0xF7) reply.pop_back();
            break;
        // The byte is inserted before position offset. Offset 3 puts it before the family byte,
        // and offsets past the end append it.
        case FaultAction::RealtimeInside:
            reply.insert(reply.begin() + static_cast<long>(std::min(f.offset, reply.size())), f.value);
            break;
        default:
            break;
    }
    Send(std::move(reply));
}

Bytes SimCore::Answer(const Bytes& msg, int code) {
    // An inquiry must be exactly F0 7E dev 06 01 F7, with dev either 7F or this channel; otherwise
    // nothing is sent.
    if (code == kInquiryCode) {
        if (msg.size() != 6 || (msg[2] != 0x7F && msg[2] != mState.channel)) return {};
        return BuildInquiryReply();
    }
    if (code == kMasterVolumeCode) {
        // Eight bytes, LSB in byte 5 and MSB in byte 6: LSB 0x00 with MSB 0x40 gives 0x2000.
        // Master volume never replies, even when its length or device is wrong.
        if (msg.size() == 8 && (msg[2] == 0x7F || msg[2] == mState.channel))
            mState.masterVolume = static_cast<unsigned>(msg[6]) << 7 | msg[5];
        return {};
    }
    return AnswerOwn(msg);
}

Bytes SimCore::AnswerOwn(const Bytes& msg) {
    // Requests answer with a dump or an error. Dumps, writes, mode and parameter changes apply and
    // answer with a completion or error. Unknown codes get a format error.
    switch (msg[4]) {
        case Rx::ModeAndStateReq:
            if (msg.size() != 6) return BuildError(Code::FormatError, Reason::BadLength);
            return BuildModeAndState();
        case Rx::CurProgReq:
        case Rx::ProgReq:
        case Rx::CurCombiReq:
        case Rx::CombiReq:
        case Rx::CurMultiReq:
        case Rx::MultiReq:
        case Rx::GlobalReq:
        case Rx::DrumKitReq:
        case Rx::ArpPatternReq:
        case Rx::ExtControlReq:
        case Rx::AllReq:
            return HandleRequest(msg);
        case Code::CurProgDump:
        case Code::ProgDump:
        case Code::CurCombiDump:
        case Code::CombiDump:
        case Code::CurMultiDump:
        case Code::MultiDump:
        case Code::GlobalDump:
        case Code::DrumKitDump:
        case Code::ArpPatternDump:
        case Code::ExtControlDump:
        case Code::AllDump:
            return HandleDump(msg);
        case Rx::WriteProg:
        case Rx::WriteCombi:
        case Rx::WriteMulti:
            return HandleWrite(msg);
        case Rx::ModeChange:
            // Seven bytes: the frame, the code, the mode and F7.
            if (msg.size() != 7) return BuildError(Code::FormatError, Reason::BadLength);
            if (!IsValidMode(msg[5])) return BuildError(Code::LoadError, Reason::NotExist);
            EnterMode(msg[5]);
            return BuildReply(Code::LoadComplete);
        case Rx::ParamChange:
        case Rx::DrumKitParamChange:
        case Rx::ArpPatternParamChange:
        case Rx::ExtControlParamChange:
            return HandleParam(msg);
        default:
            return BuildError(Code::FormatError, Reason::UnknownFunction);
    }
}

Bytes SimCore::HandleRequest(const Bytes& msg) {
    uint8_t code = msg[4];
    // Requests without an address are 7 bytes, and their byte 5 is not checked. Addressed ones are
    // 9 bytes.
    bool simple = code == Rx::CurProgReq || code == Rx::CurCombiReq || code == Rx::CurMultiReq ||
                  code == Rx::GlobalReq || code == Rx::AllReq;
    if (msg.size() != (simple ? 7u : 9u)) return BuildError(Code::FormatError, Reason::BadLength);

    DumpSpec spec;
    bool addressOk = true;
    // 0 asks for every item (index -1) and 1 for the one at index. Any other value invalidates the
    // request.
    auto oneIndex = [&](uint8_t oneByte, int index) {
        if (oneByte > 1) addressOk = false;
        spec.index = oneByte ? index : -1;
    };
    // The high nibble is the address kind: 0 all banks, 1 the bank in the low nibble, 2 one sound.
    // For example, 0x21 with 0x05 means bank 1, number 5; kinds above 2 are invalid.
    auto soundAddress = [&](uint8_t kindBank, uint8_t number) {
        int kind = kindBank >> 4;
        if (kind > 2) addressOk = false;
        spec.bank = kind == 0 ? -1 : (kindBank & 0x0F);
        spec.index = kind == 2 ? number : -1;
    };
    switch (code) {
        case Rx::CurProgReq:
            spec.kind = DumpKind::CurProgram;
            break;
        case Rx::CurCombiReq:
            spec.kind = DumpKind::CurCombination;
            break;
        case Rx::CurMultiReq:
            spec.kind = DumpKind::CurMulti;
            break;
        case Rx::GlobalReq:
            spec.kind = DumpKind::Global;
            break;
        case Rx::AllReq:
            spec.kind = DumpKind::All;
            break;
        case Rx::ProgReq:
            spec.kind = DumpKind::Program;
            soundAddress(msg[5], msg[6]);
            break;
        case Rx::CombiReq:
            spec.kind = DumpKind::Combination;
            soundAddress(msg[5], msg[6]);
            break;
        case Rx::MultiReq:
            spec.kind = DumpKind::Multi;
            oneIndex(msg[5], msg[6]);
            break;
        case Rx::DrumKitReq:
            spec.kind = DumpKind::DrumKit;
            oneIndex(msg[5], msg[6]);
            break;
        case Rx::ArpPatternReq:
            spec.kind = DumpKind::ArpPattern;
            if (msg[5] != 0x00 && msg[5] != 0x40) addressOk = false;
            // Byte 5 must be 0x00 for all patterns or 0x40 for one. The index spans two 7-bit
            // bytes, so 0x01 0x02 gives 130.
            spec.index = msg[5] ? (msg[6] << 7 | msg[7]) : -1;
            break;
        case Rx::ExtControlReq:
            spec.kind = DumpKind::ExtControl;
            oneIndex(msg[5], msg[7]);  // this request carries its index one byte later
            break;
        default:
            break;
    }
    Bytes dump;
    uint8_t reason = Reason::NotExist;
    // A malformed address reports NotExist. A well-formed one out of range takes the reason from
    // Resolve through BuildDump.
    if (!addressOk || !BuildDump(spec, &dump, &reason)) return BuildError(Code::LoadError, reason);
    return dump;
}

// headerLength is the count of bytes before the packed data. It is 6 for current and global dumps,
// 7 for the all dump, and 8 for addressed dumps, whose code, flag and two address bytes follow the
// frame.
bool SimCore::ParseDumpHeader(const Bytes& msg, DumpSpec* spec, size_t* headerLength) const {
    uint8_t code = msg[4];
    *headerLength = 8;
    switch (code) {
        case Code::CurProgDump:
            spec->kind = DumpKind::CurProgram;
            *headerLength = 6;
            break;
        case Code::CurCombiDump:
            spec->kind = DumpKind::CurCombination;
            *headerLength = 6;
            break;
        case Code::CurMultiDump:
            spec->kind = DumpKind::CurMulti;
            *headerLength = 6;
            break;
        case Code::GlobalDump:
            spec->kind = DumpKind::Global;
            *headerLength = 6;
            break;
        case Code::AllDump:
            spec->kind = DumpKind::All;
            *headerLength = 7;
            break;
        case Code::ProgDump:
        case Code::CombiDump:
            spec->kind = code == Code::ProgDump ? DumpKind::Program : DumpKind::Combination;
            break;
        case Code::MultiDump:
            spec->kind = DumpKind::Multi;
            break;
        case Code::DrumKitDump:
            spec->kind = DumpKind::DrumKit;
            break;
        case Code::ExtControlDump:
            spec->kind = DumpKind::ExtControl;
            break;
        case Code::ArpPatternDump:
            spec->kind = DumpKind::ArpPattern;
            break;
        default:
            return false;
    }
    // At least one byte, the F7, must follow the header.
    if (msg.size() < *headerLength + 1) return false;
    switch (code) {
        case Code::ProgDump:
        case Code::CombiDump: {
            // Byte 5 of a program dump is a model flag; the address alone decides what it holds.
            int kind = msg[6] >> 4;
            // Kinds above 2 become bank 99 instead of failing the parse, so HandleDump hands them
            // to Resolve's range checks.
            if (kind > 2)
                spec->bank = 99;
            else
                spec->bank = kind == 0 ? -1 : (msg[6] & 0x0F);
            spec->index = kind == 2 ? msg[7] : -1;
            break;
        }
        case Code::MultiDump:
        case Code::DrumKitDump:
        case Code::ExtControlDump:
            // Byte 5 is 0 for all, 1 for the item in byte 6. Other values set index 9999, which is
            // passed on to Resolve in the same way.
            spec->index = msg[5] == 1 ? msg[6] : msg[5] == 0 ? -1 : 9999;
            break;
        case Code::ArpPatternDump:
            // Only the top two bits of byte 5 select the address, so 0x40 and 0x7F both mean one
            // pattern.
            spec->index = (msg[5] >> 6) == 1 ? (msg[6] << 7 | msg[7]) : (msg[5] >> 6) == 0 ? -1 : 9999;
            break;
        default:
            break;
    }
    return true;
}

// The checks run in order: header, then address (LoadError), then length (FormatError),
// protection, strict mode, and finally unpacking. An earlier failure hides the later ones.
Bytes SimCore::HandleDump(const Bytes& msg) {
    DumpSpec spec;
    size_t header = 0;
    if (!ParseDumpHeader(msg, &spec, &header)) return BuildError(Code::FormatError, Reason::BadLength);
    std::vector<Range> ranges;
    uint8_t reason = Reason::NotExist;
    size_t bodySize = 0;
    if (spec.kind == DumpKind::All) {
        bodySize = AllDumpBodySize(mModel);
    } else {
        if (!Resolve(spec, &ranges, &reason)) return BuildError(Code::LoadError, reason);
        for (const Range& r : ranges) bodySize += r.count * GetAreaInfo(r.area).recordSize;
    }
    // The packed length excludes the header and the trailing F7.
    size_t packed = msg.size() - header - 1;
    if (packed != PackedSize(bodySize)) return BuildError(Code::FormatError, Reason::BadLength);
    // Protection blocks only memory dumps; current and global dumps still load while protected.
    bool memory = !IsCurrentDump(spec.kind) && spec.kind != DumpKind::Global;
    if (memory && mState.protect) return BuildError(Code::LoadError, Reason::Protected);
    if (IsCurrentDump(spec.kind) && mState.strictModes &&
        ModeKind(mState.mode) != CurrentDumpModeKind(spec.kind))
        return BuildError(Code::LoadError, Reason::WrongMode);

    Bytes body;
    if (!Unpack7(msg.data() + header, packed, &body) || body.size() != bodySize)
        return BuildError(Code::FormatError, Reason::BadLength);
    if (spec.kind == DumpKind::All) {
        mImage.ApplyAllBody(body.data(), body.size());
    } else {
        const uint8_t* p = body.data();
        // Records are copied in the same range order BuildDump packs them in. Loading the current
        // program drops the performance base, so later offsets start from the loaded sound.
        for (const Range& r : ranges) {
            size_t n = r.count * GetAreaInfo(r.area).recordSize;
            std::memcpy(mImage.Record(r.area, r.first), p, n);
            if (r.area == Area::CurProgram) EndPerformance();
            p += n;
        }
    }
    return BuildReply(Code::LoadComplete);
}

Bytes SimCore::HandleWrite(const Bytes& msg) {
    // Eight bytes: the frame, the code, the bank, the number and F7.
    if (msg.size() != 8) return BuildError(Code::FormatError, Reason::BadLength);
    uint8_t code = msg[4];
    Area from = code == Rx::WriteProg    ? Area::CurProgram
                : code == Rx::WriteCombi ? Area::CurCombination
                                         : Area::CurMulti;
    Area to = code == Rx::WriteProg    ? Area::Program
              : code == Rx::WriteCombi ? Area::Combination
                                       : Area::Multi;
    // A multi write has a single bank, so bank must be 0. For example, a program write to bank 2,
    // number 5 stores the current program at slot 2 * kBankSize + 5.
    int banks = code == Rx::WriteProg ? ProgBanks(mModel) : code == Rx::WriteCombi ? kCombiBanks : 1;
    int needKind = code == Rx::WriteProg ? 2 : code == Rx::WriteCombi ? 0 : Mode::Multi;
    int bank = msg[5], number = msg[6];
    // Protection is checked before the address, and the address before the mode, so each error
    // masks the later ones.
    if (mState.protect) return BuildError(Code::WriteError, Reason::Protected);
    if (bank >= banks || number >= kBankSize) return BuildError(Code::WriteError, Reason::NotExist);
    if (mState.strictModes && ModeKind(mState.mode) != needKind)
        return BuildError(Code::WriteError, Reason::WrongMode);
    std::memcpy(mImage.Record(to, bank * kBankSize + number), mImage.Record(from, 0),
                GetAreaInfo(from).recordSize);
    // The written slot becomes the selected one reported by the mode and state dump.
    if (code == Rx::WriteProg) {
        mState.progBank = static_cast<uint8_t>(bank);
        mState.progNumber = static_cast<uint8_t>(number);
    } else if (code == Rx::WriteCombi) {
        mState.combiBank = static_cast<uint8_t>(bank);
        mState.combiNumber = static_cast<uint8_t>(number);
    } else {
        mState.multiNumber = static_cast<uint8_t>(number);
    }
    return BuildReply(Code::WriteComplete);
}

Bytes SimCore::HandleParam(const Bytes& msg) {
    ParamChange c;
    size_t need = 0;
    switch (msg[4]) {
        case Rx::ParamChange:
            need = 13;
            break;
        case Rx::DrumKitParamChange:
            need = 12;
            break;
        case Rx::ArpPatternParamChange:
            need = 15;
            break;
        default:
            need = 11;
            break;
    }
    // Each kind has a fixed length, matching what PanelParamChange sends.
    if (msg.size() != need) return BuildError(Code::FormatError, Reason::BadLength);
    switch (msg[4]) {
        case Rx::ParamChange:
            c.kind = ParamKind::Sound;
            c.mode = msg[5];
            // The parameter ID is split: its high 7 bits are in byte 7 and its low 7 bits in byte
            // 9, so 0x05 and 0x00 give 0x0500. Bytes 6 and 8 are ignored.
            c.pid = msg[7] << 8 | msg[9];
            c.value = Decode14(msg[10], msg[11]);
            break;
        case Rx::DrumKitParamChange:
            c.kind = ParamKind::DrumKit;
            c.item = msg[5];
            c.pid = msg[6] << 8 | msg[8];
            c.value = Decode14(msg[9], msg[10]);
            break;
        case Rx::ArpPatternParamChange:
            c.kind = ParamKind::ArpPattern;
            c.item = msg[6] << 7 | msg[7];
            c.pid = msg[11];
            // The step index sits in byte 9 for parameter 5 and in byte 8 for parameters 6 to 21;
            // other parameters have none.
            c.index = c.pid == 5 ? msg[9] : (c.pid >= 6 && c.pid <= 21) ? msg[8] : 0;
            c.value = Decode14(msg[12], msg[13]);
            break;
        default:
            c.kind = ParamKind::ExtControl;
            c.item = msg[5];
            c.pid = msg[7];
            c.value = Decode14(msg[8], msg[9]);
            break;
    }
    uint8_t reason = ApplyParam(c);
    // ApplyParam returns 0xFF on success; any other value is the error reason.
    if (reason != 0xFF) return BuildError(Code::LoadError, reason);
    return BuildReply(Code::LoadComplete);
}

// Validates first, then applies through the locator, and logs only accepted changes. Without a
// locator, a valid change is logged and touches no record.
uint8_t SimCore::ApplyParam(const ParamChange& c) {
    bool strict = mState.strictModes;
    switch (c.kind) {
        case ParamKind::Sound:
            if (!IsValidMode(c.mode)) return Reason::NotExist;
            // Strict mode compares mode kinds, so a ProgEdit change is accepted while the
            // instrument is in ProgPlay.
            if (strict && ModeKind(c.mode) != ModeKind(mState.mode)) return Reason::WrongMode;
            break;
        case ParamKind::DrumKit:
        case ParamKind::ArpPattern:
        case ParamKind::ExtControl: {
            int count = c.kind == ParamKind::DrumKit      ? kDrumKits
                        : c.kind == ParamKind::ArpPattern ? kArpPatterns
                                                          : kExtControls;
            if (c.item < 0 || c.item >= count) return Reason::NotExist;
            if (strict && mState.mode != Mode::Global) return Reason::WrongMode;
            break;
        }
    }
    // Program-play parameters 0 to 7 are performance offsets and move the current program. They
    // still go on to the locator like any other change.
    if (mLocator && c.kind == ParamKind::Sound && c.mode == Mode::ProgPlay && c.pid >= 0 && c.pid < 8)
        ApplyPerformance(c.pid, c.value);
    if (mLocator) {
        ParamTarget target;
        ParamChange located = c;
        // The copy carries the mode Global was entered from, letting the locator resolve against
        // it. The logged change lacks it.
        located.enteredFrom = mState.enteredGlobalFrom;
        if (!mLocator(located, &target)) return Reason::NotExist;
        // A target that does not store is accepted without writing. A stored value must lie within
        // the target's minimum and maximum, inclusive, and its record index must exist.
        if (target.store) {
            if (c.value < target.minimum || c.value > target.maximum) return Reason::NotExist;
            if (target.index < 0 || target.index >= mImage.RecordCount(target.area)) return Reason::NotExist;
            uint8_t* record = mImage.Record(target.area, target.index);
            if (target.writer)
                target.writer(record, c.value);
            else
                WriteBitField(record, target.field, c.value);
            if (target.after) target.after(record, c.value);
        }
    }
    mParamChanges.push_back(c);
    return 0xFF;
}

// Expects a locator, which the caller checks, and a pid within 0 to 7.
void SimCore::ApplyPerformance(int pid, int offset) {
    // What each offset moves in the program (edit-view parameters): OCTAVE both oscillators' octave, a
    // step an offset step. The other rows move nothing here.
    static constexpr int kTargets[8][2] = {{0x0500, 0x1200}, {-1, -1}, {-1, -1}, {-1, -1},
                                           {-1, -1},         {-1, -1}, {-1, -1}, {-1, -1}};
    uint8_t* current = mImage.Record(Area::CurProgram, 0);
    // The base is captured on the first offset since EndPerformance. Each offset is then added to
    // the base, not to the current value. Offset +1 sent twice over a base octave of 2 leaves 3,
    // not 4.
    if (mPerformanceBase.empty()) mPerformanceBase.assign(current, current + kProgSize);
    for (int target : kTargets[pid]) {
        ParamChange edit;
        edit.kind = ParamKind::Sound;
        edit.mode = Mode::ProgEdit;
        edit.pid = target;
        ParamTarget t;
        // Only targets stored as plain bit fields of the current program are moved.
        if (target < 0 || !mLocator(edit, &t) || !t.store || t.writer || t.area != Area::CurProgram) continue;
        const int value = ReadBitField(mPerformanceBase.data(), t.field) + offset;
        WriteBitField(current, t.field, std::clamp(value, t.minimum, t.maximum));
    }
}

void SimCore::EndPerformance() {
    // Clearing the base makes the next offset snapshot the program as it is then.
    mPerformanceBase.clear();
}

void SimCore::HandleShort(const Bytes& msg) {
    // Every short message is logged, including those on other channels and real-time bytes.
    mRxMessages.push_back({mNow, msg});
    uint8_t status = msg[0];
    // Song select loads the stored multi into the current one, but only in Multi mode. It is
    // ignored in other modes.
    if (status == 0xF3 && msg.size() == 2) {
        if (mState.mode == Mode::Multi) {
            mState.multiNumber = msg[1];
            std::memcpy(mImage.Record(Area::CurMulti, 0), mImage.Record(Area::Multi, msg[1]), kMultiSize);
        }
        return;
    }
    if (status >= 0xF0 || (status & 0x0F) != mState.channel) return;
    switch (status & 0xF0) {
        case 0xB0:
            // Bank select MSB (0) and LSB (32) are held for the next program change. Local control
            // (122) turns on at 64 and above.
            mControls[msg[1]] = msg[2];
            if (msg[1] == 0) mState.bankMsb = msg[2];
            if (msg[1] == 32) mState.bankLsb = msg[2];
            if (msg[1] == 122) mState.localControl = msg[2] >= 64;
            break;
        case 0xC0:
            ApplyProgramChange(msg[1]);
            break;
        default:
            break;
    }
}

// Bank select chooses the bank. In program modes, with four program banks, MSB 0 and LSB 2 select
// user bank 2, MSB 121 selects the GM bank (index 4) and MSB 120 the GM drums (index 5). Unknown
// bank selects and other modes change nothing.
void SimCore::ApplyProgramChange(uint8_t number) {
    int kind = ModeKind(mState.mode);
    // With the GM map on, user banks are addressed with MSB 63 instead of 0.
    uint8_t userMsb = mState.gmMap ? 63 : 0;
    if (kind == 2) {
        int banks = ProgBanks(mModel);
        int bank;
        if (mState.bankMsb == userMsb && mState.bankLsb < banks)
            bank = mState.bankLsb;
        else if (mState.bankMsb == 121)
            bank = banks;  // GM
        else if (mState.bankMsb == 120)
            bank = banks + 1;  // GM drums
        else
            return;
        EndPerformance();
        mState.progBank = static_cast<uint8_t>(bank);
        mState.progNumber = number;
        // GM banks only set the bank and number; the current program is left as it was.
        if (bank < banks)
            std::memcpy(mImage.Record(Area::CurProgram, 0),
                        mImage.Record(Area::Program, bank * kBankSize + number), kProgSize);
    } else if (kind == 0) {
        // Combinations accept only user banks. The performance base is kept, since it belongs to
        // the current program.
        if (mState.bankMsb != userMsb || mState.bankLsb >= kCombiBanks) return;
        mState.combiBank = mState.bankLsb;
        mState.combiNumber = number;
        std::memcpy(mImage.Record(Area::CurCombination, 0),
                    mImage.Record(Area::Combination, mState.bankLsb * kBankSize + number), kCombiSize);
    }
}

// ---------------------------------------------------------------- builders

Bytes SimCore::Frame(std::initializer_list<uint8_t> body) const {
    // Every own message has the shape F0, manufacturer, 0x30 | channel, family, body, F7.
    Bytes msg = {0xF0, kManufacturer, static_cast<uint8_t>(0x30 | mState.channel), kFamily};
    msg.insert(msg.end(), body.begin(), body.end());
    msg.push_back(0xF7);
    return msg;
}

Bytes SimCore::BuildReply(uint8_t code) const {
    return Frame({code});
}

Bytes SimCore::BuildError(uint8_t code, uint8_t reason) const {
    // The reason is cut to 7 bits so it stays a data byte.
    return Frame({code, static_cast<uint8_t>(reason & 0x7F)});
}

Bytes SimCore::BuildModeAndState() const {
    uint8_t rec[kModeAndStateSize] = {};
    rec[0] = mState.mode;
    // Byte 2 packs local control in bit 0, the external control state in bits 1 and 2, the GM map
    // in bit 4 and power-on memorize in bit 5. Bytes not set stay zero.
    rec[2] = static_cast<uint8_t>((mState.localControl ? 1 : 0) | (mState.extControlState & 3) << 1 |
                                  (mState.gmMap ? 1 : 0) << 4 | (mState.powerOnMemorize ? 1 : 0) << 5);
    rec[4] = mState.protect ? 1 : 0;
    rec[6] = mState.progBank;
    rec[7] = mState.progNumber;
    rec[10] = mState.combiBank;
    rec[11] = mState.combiNumber;
    rec[15] = mState.multiNumber;
    // The control track is a field of the current multi: whatever wrote the multi (a dump, a parameter
    // change, a song select) changed the track reported here.
    rec[16] = mImage.Record(Area::CurMulti, 0)[kMultiControlTrackOffset] & 0x0F;
    rec[18] = mState.extControlEnabled ? 1 : 0;
    rec[19] = mState.extControlValue;
    Bytes msg = {0xF0, kManufacturer, static_cast<uint8_t>(0x30 | mState.channel), kFamily,
                 Code::ModeAndState};
    // Each byte is cut to 7 bits on output, so a bank value of 0x85 reports as 0x05.
    for (uint8_t b : rec) msg.push_back(b & 0x7F);
    msg.push_back(0xF7);
    return msg;
}

Bytes SimCore::BuildInquiryReply() const {
    // Identity reply: the universal header with the channel as device ID, then manufacturer, the
    // family with a zero second byte, the model with a zero second byte, four version bytes cut to
    // 7 bits, and F7.
    return {0xF0,
            0x7E,
            mState.channel,
            0x06,
            0x02,
            kManufacturer,
            kFamily,
            0x00,
            static_cast<uint8_t>(mModel),
            0x00,
            static_cast<uint8_t>(mState.version[0] & 0x7F),
            static_cast<uint8_t>(mState.version[1] & 0x7F),
            static_cast<uint8_t>(mState.version[2] & 0x7F),
            static_cast<uint8_t>(mState.version[3] & 0x7F),
            0xF7};
}

// Turns a spec into record ranges and rejects any bank or index at or past its count. The All dump
// yields no ranges, so callers handle its body separately.
bool SimCore::Resolve(const DumpSpec& spec, std::vector<Range>* ranges, uint8_t* reason) const {
    *reason = Reason::NotExist;
    auto items = [&](Area area, int count) {
        // A negative index means the whole area.
        if (spec.index >= count) return false;
        if (spec.index < 0)
            ranges->push_back({area, 0, count});
        else
            ranges->push_back({area, spec.index, 1});
        return true;
    };
    auto sounds = [&](Area area, int banks) {
        // A negative bank means all banks and a negative index the whole bank. Bank 1, index 5
        // gives the single record at 1 * kBankSize + 5.
        if (spec.bank >= banks || spec.index >= kBankSize) return false;
        if (spec.bank < 0)
            ranges->push_back({area, 0, banks * kBankSize});
        else if (spec.index < 0)
            ranges->push_back({area, spec.bank * kBankSize, kBankSize});
        else
            ranges->push_back({area, spec.bank * kBankSize + spec.index, 1});
        return true;
    };
    switch (spec.kind) {
        case DumpKind::CurProgram:
            ranges->push_back({Area::CurProgram, 0, 1});
            return true;
        case DumpKind::CurCombination:
            ranges->push_back({Area::CurCombination, 0, 1});
            return true;
        case DumpKind::CurMulti:
            ranges->push_back({Area::CurMulti, 0, 1});
            return true;
        case DumpKind::Global:
            ranges->push_back({Area::Global, 0, 1});
            return true;
        case DumpKind::Program:
            return sounds(Area::Program, ProgBanks(mModel));
        case DumpKind::Combination:
            return sounds(Area::Combination, kCombiBanks);
        case DumpKind::Multi:
            return items(Area::Multi, kMultis);
        case DumpKind::DrumKit:
            return items(Area::DrumKit, kDrumKits);
        case DumpKind::ArpPattern:
            return items(Area::ArpPattern, kArpPatterns);
        case DumpKind::ExtControl:
            return items(Area::ExtControl, kExtControls);
        case DumpKind::All:
            return true;
    }
    return false;
}

// Builds the layouts that ParseDumpHeader reads, without the data or F7.
Bytes SimCore::DumpHeader(const DumpSpec& spec) const {
    Bytes h = {0xF0, kManufacturer, static_cast<uint8_t>(0x30 | mState.channel), kFamily};
    uint8_t modelFlag = mModel == Model::Nerimo ? 1 : 0;
    bool one = spec.index >= 0;
    uint8_t index = static_cast<uint8_t>(one ? spec.index & 0x7F : 0);
    auto sound = [&](uint8_t code, uint8_t flag) {
        // Kind 0 for all banks, 1 for one bank, 2 for one sound. Bank 3, index 7 gives the address
        // bytes 0x23 and 0x07.
        int kind = spec.bank < 0 ? 0 : spec.index < 0 ? 1 : 2;
        h.insert(h.end(), {code, flag, static_cast<uint8_t>(kind << 4 | (kind ? spec.bank : 0)),
                           static_cast<uint8_t>(kind == 2 ? spec.index : 0)});
    };
    switch (spec.kind) {
        case DumpKind::CurProgram:
            h.insert(h.end(), {Code::CurProgDump, 0});
            break;
        case DumpKind::CurCombination:
            h.insert(h.end(), {Code::CurCombiDump, 0});
            break;
        case DumpKind::CurMulti:
            h.insert(h.end(), {Code::CurMultiDump, 0});
            break;
        case DumpKind::Global:
            h.insert(h.end(), {Code::GlobalDump, 0});
            break;
        case DumpKind::Program:
            sound(Code::ProgDump, modelFlag);
            break;
        case DumpKind::Combination:
            sound(Code::CombiDump, 0);
            break;
        case DumpKind::Multi:
            h.insert(h.end(), {Code::MultiDump, one, index, 0});
            break;
        case DumpKind::DrumKit:
            h.insert(h.end(), {Code::DrumKitDump, one, index, 0});
            break;
        case DumpKind::ExtControl:
            h.insert(h.end(), {Code::ExtControlDump, one, index, 0});
            break;
        case DumpKind::ArpPattern:
            // 0x40 marks a single pattern. The index is split into its high and low 7 bits, so 130
            // becomes 0x01, 0x02.
            h.insert(h.end(), {Code::ArpPatternDump, static_cast<uint8_t>(one << 6),
                               static_cast<uint8_t>(one ? (spec.index >> 7) & 0x7F : 0), index});
            break;
        case DumpKind::All:
            h.insert(h.end(), {Code::AllDump, modelFlag, 0});
            break;
    }
    return h;
}

// Nothing is written to out when Resolve fails. reason may be null for callers that only need
// success.
bool SimCore::BuildDump(const DumpSpec& spec, Bytes* out, uint8_t* reason) const {
    std::vector<Range> ranges;
    uint8_t why = Reason::NotExist;
    if (!Resolve(spec, &ranges, &why)) {
        if (reason) *reason = why;
        return false;
    }
    *out = DumpHeader(spec);
    if (spec.kind == DumpKind::All) {
        Bytes body = mImage.BuildAllBody();
        Pack7(body.data(), body.size(), out);
    } else {
        for (const Range& r : ranges)
            Pack7(mImage.Record(r.area, r.first), r.count * GetAreaInfo(r.area).recordSize, out);
    }
    out->push_back(0xF7);
    return true;
}

// ---------------------------------------------------------------- output and logs

void SimCore::Send(Bytes bytes, int delayMs) {
    // mSent keeps a copy that outlives TakeOutput but not ClearLogs. Nothing is logged or queued
    // after vanishing.
    if (mVanished) return;
    mSent.push_back(bytes);
    mOut.push_back(OutItem{std::move(bytes), delayMs, false});
}

// Hands over the queue in sending order and leaves it empty.
std::deque<OutItem> SimCore::TakeOutput() {
    std::deque<OutItem> out;
    out.swap(mOut);
    return out;
}

Bytes SimCore::TakeOutputBytes() {
    Bytes all;
    // Delays are dropped and the vanish marker adds no bytes.
    for (OutItem& item : TakeOutput()) all.insert(all.end(), item.bytes.begin(), item.bytes.end());
    return all;
}

std::vector<Bytes> SimCore::TakeMessages() {
    std::vector<Bytes> all;
    // Empty items, such as the vanish marker, are skipped.
    for (OutItem& item : TakeOutput())
        if (!item.bytes.empty()) all.push_back(std::move(item.bytes));
    return all;
}

Bytes SimCore::ReceivedBytes() const {
    Bytes all;
    // Includes bytes that framing later dropped or discarded.
    for (const TimedBytes& t : mRxLog) all.insert(all.end(), t.bytes.begin(), t.bytes.end());
    return all;
}

int SimCore::ControlValue(int controller) const {
    auto it = mControls.find(controller);
    // Returns -1 for a controller never received; panel control changes are not recorded here.
    return it == mControls.end() ? -1 : it->second;
}

size_t SimCore::ReceivedOf(int code) const {
    size_t n = 0;
    // Short messages count as kForeign. Partial messages logged by a mid-dump fault count under
    // their code.
    for (const TimedBytes& m : mRxMessages) n += MessageCode(m.bytes) == code;
    return n;
}

// Armed faults, the exclusive message counter and queued output are left as they are.
void SimCore::ClearLogs() {
    mRxLog.clear();
    mRxMessages.clear();
    mDiscarded.clear();
    mParamChanges.clear();
    mSent.clear();
}

std::vector<ImageDiff> SimCore::CompareWithEditor(const uint8_t* editorImage, size_t size,
                                                  bool withState) const {
    std::vector<ImageDiff> diffs = mImage.Compare(editorImage, size);
    // State is checked only when asked for and when the editor's image is full size.
    if (!withState || size < SimImage::kImageSize) return diffs;
    auto check = [&](const QorX0::AREADESC& rec, Area area, uint8_t bank, uint8_t number, const char* label) {
        const uint8_t* p = editorImage + rec.offset;
        // The editor stores each current record as a bank byte followed by a number byte. The
        // current multi's bank is expected to be 0, and a state diff has record index -1.
        if (p[0] != bank || p[1] != number) diffs.push_back({area, -1, label});
    };
    check(QorX0::kAreaCurProgramRecord, Area::CurProgram, mState.progBank, mState.progNumber,
          "current program record");
    check(QorX0::kAreaCurCombiRecord, Area::CurCombination, mState.combiBank, mState.combiNumber,
          "current combination record");
    check(QorX0::kAreaCurMultiRecord, Area::CurMulti, 0, mState.multiNumber, "current multi record");
    if (editorImage[QorX0::kOffMode] != mState.mode) diffs.push_back({Area::Global, -1, "mode"});
    return diffs;
}

// ---------------------------------------------------------------- front panel

bool SimCore::PanelParamChange(const ParamChange& c) {
    // Strict mode is lifted for the call so that any valid change lands, then restored.
    bool strict = mState.strictModes;
    mState.strictModes = false;  // the panel edits what it shows
    uint8_t reason = ApplyParam(c);
    mState.strictModes = strict;
    if (reason != 0xFF) return false;
    uint8_t hi, lo;
    Encode14(c.value, &hi, &lo);
    switch (c.kind) {
        case ParamKind::Sound:
            // Laid out as HandleParam parses it. Parameter 0x0500 goes out as 0x05 in byte 7 and
            // 0x00 in byte 9, with zeros in bytes 6 and 8.
            Send(Frame({Rx::ParamChange, static_cast<uint8_t>(c.mode & 0x7F), 0,
                        static_cast<uint8_t>((c.pid >> 8) & 0x7F), 0, static_cast<uint8_t>(c.pid & 0x7F), hi,
                        lo}));
            break;
        case ParamKind::DrumKit:
            Send(Frame({Rx::DrumKitParamChange, static_cast<uint8_t>(c.item),
                        static_cast<uint8_t>((c.pid >> 8) & 0x7F), 0, static_cast<uint8_t>(c.pid & 0x7F), hi,
                        lo}));
            break;
        case ParamKind::ArpPattern: {
            uint8_t step = static_cast<uint8_t>(c.index & 0x7F);
            // Only bit 7 of the item is sent above its low 7 bits. The step goes in byte 8 for
            // parameters 6 to 21 and in byte 9 for parameter 5.
            Send(Frame({Rx::ArpPatternParamChange, 0, static_cast<uint8_t>((c.item >> 7) & 1),
                        static_cast<uint8_t>(c.item & 0x7F), (c.pid >= 6 && c.pid <= 21) ? step : uint8_t(0),
                        c.pid == 5 ? step : uint8_t(0), 0, static_cast<uint8_t>(c.pid & 0x7F), hi, lo}));
            break;
        }
        case ParamKind::ExtControl:
            Send(Frame({Rx::ExtControlParamChange, static_cast<uint8_t>(c.item), 0,
                        static_cast<uint8_t>(c.pid & 0x7F), hi, lo}));
            break;
    }
    return true;
}

void SimCore::EnterMode(uint8_t mode) {
    // Re-entering the current mode keeps the performance base.
    if (mState.mode == mode) return;
    EndPerformance();
    // The mode Global was entered from is remembered for the locator.
    if (mode == Mode::Global) mState.enteredGlobalFrom = mState.mode;
    mState.mode = mode;
}

bool SimCore::PanelModeChange(uint8_t mode) {
    if (!IsValidMode(mode)) return false;
    EnterMode(mode);
    // Sent in the same seven-byte form AnswerOwn accepts.
    Send(Frame({Rx::ModeChange, mode}));
    return true;
}

bool SimCore::SwitchOffAndOn(const PowerOnState& on) {
    const int banks = ProgBanks(mModel);
    auto number = [](int n) { return n >= 0 && n < kBankSize; };
    // Everything is validated before anything changes. The program bank may be one of the two GM
    // banks past the user banks, in which case the current program is not reloaded.
    if (!IsValidMode(on.mode) || on.progBank < 0 || on.progBank > banks + 1 || !number(on.progNumber) ||
        on.combiBank < 0 || on.combiBank >= kCombiBanks || !number(on.combiNumber) || on.multiNumber < 0 ||
        on.multiNumber >= kMultis)
        return false;
    mState.mode = on.mode;
    mState.progBank = static_cast<uint8_t>(on.progBank);
    mState.progNumber = static_cast<uint8_t>(on.progNumber);
    mState.combiBank = static_cast<uint8_t>(on.combiBank);
    mState.combiNumber = static_cast<uint8_t>(on.combiNumber);
    mState.multiNumber = static_cast<uint8_t>(on.multiNumber);
    // Bank select is reset, so a bare program change after power-on addresses user bank 0 unless
    // the GM map is on.
    mState.bankMsb = 0;
    mState.bankLsb = 0;
    if (on.progBank < banks)
        std::memcpy(mImage.Record(Area::CurProgram, 0),
                    mImage.Record(Area::Program, on.progBank * kBankSize + on.progNumber), kProgSize);
    std::memcpy(mImage.Record(Area::CurCombination, 0),
                mImage.Record(Area::Combination, on.combiBank * kBankSize + on.combiNumber), kCombiSize);
    std::memcpy(mImage.Record(Area::CurMulti, 0), mImage.Record(Area::Multi, on.multiNumber), kMultiSize);
    // What was on its way in or out when the power went.
    mInSysex = false;
    mDiscardSysex = false;
    mSysex.clear();
    mShort.clear();
    mRunning = 0;
    mDeferred.clear();
    mOut.clear();
    return true;
}

bool SimCore::PanelProgramChange(int bank, int number) {
    int kind = ModeKind(mState.mode);
    // Only program and combination modes take program changes.
    if ((kind != 0 && kind != 2) || number < 0 || number >= kBankSize) return false;
    int userBanks = kind == 2 ? ProgBanks(mModel) : kCombiBanks;
    uint8_t msb = mState.gmMap ? 63 : 0, lsb = static_cast<uint8_t>(bank);
    if (bank < 0) return false;
    // Past the user banks, only programs accept the two GM banks. With four user banks, bank 4
    // sends MSB 121 and bank 5 sends MSB 120, both with LSB 0.
    if (bank >= userBanks) {
        if (kind != 2 || bank > userBanks + 1) return false;
        msb = bank == userBanks ? 121 : 120;
        lsb = 0;
    }
    uint8_t c = mState.channel;
    // Sent as bank select MSB, then LSB, then program change, the order a receiver needs. The
    // change is then applied as if it had arrived.
    Send({static_cast<uint8_t>(0xB0 | c), 0x00, msb});
    Send({static_cast<uint8_t>(0xB0 | c), 0x20, lsb});
    Send({static_cast<uint8_t>(0xC0 | c), static_cast<uint8_t>(number)});
    mState.bankMsb = msb;
    mState.bankLsb = lsb;
    ApplyProgramChange(static_cast<uint8_t>(number));
    return true;
}

bool SimCore::PanelSongSelect(int number) {
    // Accepted only in Multi mode, as HandleShort requires.
    if (mState.mode != Mode::Multi || number < 0 || number >= kMultis) return false;
    Send({0xF3, static_cast<uint8_t>(number)});
    mState.multiNumber = static_cast<uint8_t>(number);
    std::memcpy(mImage.Record(Area::CurMulti, 0), mImage.Record(Area::Multi, number), kMultiSize);
    return true;
}

void SimCore::PanelMasterVolume(unsigned volume) {
    // Clamped to 14 bits, then sent LSB first with the channel as device ID, so 300 goes out as
    // 0x2C, 0x02.
    volume = std::min(volume, 0x3FFFu);
    mState.masterVolume = volume;
    Send({0xF0, 0x7F, mState.channel, 0x04, 0x01, static_cast<uint8_t>(volume & 0x7F),
          static_cast<uint8_t>(volume >> 7), 0xF7});
}

void SimCore::PanelControlChange(int controller, int value) {
    // Controller and value are cut to 7 bits. Only local control changes state; mControls and bank
    // select are left alone.
    uint8_t cc = static_cast<uint8_t>(controller & 0x7F), v = static_cast<uint8_t>(value & 0x7F);
    if (cc == 122) mState.localControl = v >= 64;
    Send({static_cast<uint8_t>(0xB0 | mState.channel), cc, v});
}

void SimCore::PanelNote(bool on, int note, int velocity) {
    const uint8_t status = static_cast<uint8_t>((on ? 0x90 : 0x80) | mState.channel);
    Send({status, static_cast<uint8_t>(note & 0x7F), static_cast<uint8_t>(velocity & 0x7F)});
}

bool SimCore::PanelSendDump(const DumpSpec& spec) {
    Bytes dump;
    // A spec Resolve rejects sends nothing and returns false.
    if (!BuildDump(spec, &dump)) return false;
    Send(std::move(dump));
    return true;
}

bool SimCore::PanelDump(Area area, int index, const std::function<void(uint8_t* record)>& edit) {
    DumpSpec spec;
    switch (area) {
        case Area::Program:
        case Area::Combination:
            spec.kind = area == Area::Program ? DumpKind::Program : DumpKind::Combination;
            // Programs and combinations take a flat index, bank * kBankSize + number, and split it
            // here.
            spec.bank = index / kBankSize;
            spec.index = index % kBankSize;
            break;
        case Area::Multi:
            spec.kind = DumpKind::Multi;
            spec.index = index;
            break;
        case Area::DrumKit:
            spec.kind = DumpKind::DrumKit;
            spec.index = index;
            break;
        case Area::ArpPattern:
            spec.kind = DumpKind::ArpPattern;
            spec.index = index;
            break;
        case Area::ExtControl:
            spec.kind = DumpKind::ExtControl;
            spec.index = index;
            break;
        case Area::Global:
            spec.kind = DumpKind::Global;
            break;
        case Area::CurProgram:
            spec.kind = DumpKind::CurProgram;
            break;
        case Area::CurCombination:
            spec.kind = DumpKind::CurCombination;
            break;
        case Area::CurMulti:
            spec.kind = DumpKind::CurMulti;
            break;
    }
    std::vector<Range> ranges;
    uint8_t reason = 0;
    // Checked before the edit runs, so a rejected spec changes no record. External control dumps
    // exist only on the Nerimo model.
    if (index < 0 || !Resolve(spec, &ranges, &reason)) return false;
    if (area == Area::ExtControl && mModel != Model::Nerimo) return false;
    // The edit is applied before the dump is built, so the dump carries the edited record.
    if (edit) edit(mImage.Record(area, index));
    return PanelSendDump(spec);
}

bool SimCore::PanelChooseSound(Area area, int bank, int number) {
    const bool program = area == Area::Program;
    // Program banks include the two GM banks past the user banks.
    if ((!program && area != Area::Combination) || bank < 0 || number < 0 || number >= kBankSize ||
        bank >= (program ? ProgBanks(mModel) + 2 : kCombiBanks))
        return false;
    const uint8_t mode = program ? Mode::ProgPlay : Mode::CombiPlay;
    // Switches mode first, sending a mode change, only when the current mode kind differs.
    if (ModeKind(mState.mode) != ModeKind(mode) && !PanelModeChange(mode)) return false;
    return PanelProgramChange(bank, number);
}

void SimCore::PanelBeforeTaking(int code, std::function<void(SimCore&)> action) {
    // Actions for one code run one per arriving message, in the order they were registered.
    mBeforeTaking.emplace_back(code, std::move(action));
}

bool SimCore::PanelSendCutDump(const DumpSpec& spec, size_t keep) {
    Bytes dump;
    // keep must leave at least one data byte out: a 100-byte dump takes keep from 1 to 98. The
    // result ends in F7 after keep bytes.
    if (!BuildDump(spec, &dump) || keep == 0 || keep >= dump.size() - 1) return false;
    dump.resize(keep);
    dump.push_back(0xF7);
    Send(std::move(dump));
    return true;
}

}  // namespace Sim
