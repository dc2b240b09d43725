/*
 * Builds the instrument's exclusive messages as SXMessage values and parses received ones into
 * SXParsed. The builders nest: Frame writes the four-byte frame and the given bytes, Request adds
 * the flags, transmit size, reply size and reply and error signatures, and DumpRequest,
 * WriteRequest, Loaded, Change and DumpHeader each adjust that for their kind of message. The
 * address helpers turn bank, number or index into header bytes and refuse values that do not fit,
 * and the public builders then return a default SXMessage. SXParse tells a received message apart
 * in a fixed order: device-inquiry reply, universal real-time, the instrument's own frame on the
 * global channel, dump codes from kDumpRows, then the other codes behind a length gate. The trace
 * and reason texts are format strings chosen by dump kind or by error code and reason.
 */
#include "Common/Link/SysexMessages.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace QorX0 {

namespace {

// Reply sizes that requests hand on as replySize; kInquiryWaitMs becomes the device inquiry's own
// timeoutMs.
constexpr unsigned kReplySizeModeAndState = 11;
constexpr unsigned kReplySizeWrite = 8;
constexpr unsigned kReplySizeLoad = 8;
constexpr unsigned kReplySizeInquiry = 15;
constexpr unsigned kInquiryWaitMs = 100;

// True only for 0..127, the range of one data byte; negative values fail as well.
bool Fits7(int v) {
    return v >= 0 && v <= 0x7F;
}

// A message in the instrument's frame: F0 42 3g 7A, then the given bytes.
SXMessage Frame(unsigned channel, std::initializer_list<uint8_t> rest) {
    // m.length counts the bytes written so far, and rest is appended from byte 4 on, so the caller
    // passes the command code and, where the message ends here, the closing 0xF7. Only the low
    // nibble of channel is used: channel 17 gives 0x31, as channel 1 does.
    SXMessage m;
    m.bytes[0] = 0xF0;
    m.bytes[1] = kSXManufacturer;
    m.bytes[2] = static_cast<uint8_t>(0x30 | (channel & 0x0F));
    m.bytes[3] = kSXModelId;
    m.length = 4;
    for (uint8_t b : rest) m.bytes[m.length++] = b;
    return m;
}

SXMessage Request(unsigned channel, std::initializer_list<uint8_t> rest, uint8_t replyCode,
                  unsigned replySize, unsigned flags) {
    // The whole framed message is the transmit part. A reply is recognised by the same frame with
    // replyCode as byte 4, and an error reply by the frame with SX_LOADERROR; WriteRequest
    // replaces that error signature and SXModeAndStateReq clears it.
    SXMessage m = Frame(channel, rest);
    m.flags = flags;
    m.txSize = m.length;
    m.replySize = replySize;
    m.reply = SXFrameSig(channel, replyCode);
    m.error = SXFrameSig(channel, SX_LOADERROR);
    return m;
}

// The start of the one dump that answers a request: its header as far as it names the record (the
// bytes the parser reads for the address, ParseDumpAddress); a byte the parser does not read is left
// open. A current sound, the global data and all data name no record beyond their kind: any dump of
// that kind is that record.
SXSig AnswerSig(const SXMessage& header, SXDump dump, SXScope scope) {
    // The signature starts from the answer's own header bytes, so channel, code and address are
    // those of the record asked for. By default only the frame and code (5 bytes) are matched,
    // which covers the current sound, global and all dumps.
    uint8_t b[SXMessage::kMaxLength];
    std::copy(header.bytes, header.bytes + header.length, b);
    size_t length = 5;
    switch (dump) {
        case SXDump::Prog:
        case SXDump::Combi:
            // For a single program the header is frame, code, model flag, kind/bank, number: 8
            // bytes with byte 5 open, so a dump carrying either model flag matches. For a bank, 7
            // bytes keep the kind/bank byte and leave the number out.
            b[5] = SXSig::kAny;  // the model flag
            length = scope == SXScope::One ? 8 : 7;
            break;
        case SXDump::Multi:
        case SXDump::Drumkit:
        case SXDump::ExtControl:
            length = scope == SXScope::One ? 7 : 6;
            break;
        case SXDump::ArpPattern:
            length = scope == SXScope::One ? 8 : 6;
            break;
        default:
            break;
    }
    // The minimum keeps the signature within the bytes the header really has: a current-program
    // header is only 6 bytes long, and the default length of 5 stays below that.
    return SXSig(b, std::min<size_t>(length, header.length));
}

// A request answered by the dump whose header is given.
SXMessage DumpRequest(unsigned channel, std::initializer_list<uint8_t> rest, const SXMessage& answer,
                      SXDump dump, SXScope scope, unsigned char model) {
    // If the answer header could not be built, the request is not built either.
    if (!answer.valid()) return {};
    // Requests for a bank or for all records also report receive progress, since their answer is a
    // dump of many records.
    const unsigned flags = scope == SXScope::One ? (SXF_TRANSMIT | SXF_WAITREPLY)
                                                 : (SXF_TRANSMIT | SXF_WAITREPLY | SXF_RXPROGRESS);
    // The reply code is the answer's dump code (its byte 4). The expected reply size is the size
    // of the whole dump message for that kind, scope and model.
    SXMessage m = Request(channel, rest, answer.bytes[4], SXDumpMessageSize(dump, scope, model), flags);
    // A dump of another record (a panel dump of the same kind) is no answer to it.
    m.reply = AnswerSig(answer, dump, scope);
    return m;
}

SXMessage WriteRequest(unsigned channel, std::initializer_list<uint8_t> rest) {
    // A write is acknowledged with write complete, and it is refused with write error rather than
    // load error.
    SXMessage m = Request(channel, rest, SX_WRITECOMPLETE, kReplySizeWrite, SXF_TRANSMIT | SXF_WAITREPLY);
    m.error = SXFrameSig(channel, SX_WRITEERROR);
    return m;
}

// A message that the instrument acknowledges with load complete or load error.
SXMessage Loaded(unsigned channel, std::initializer_list<uint8_t> rest, unsigned flags) {
    // The instrument answers with load complete. The caller chooses the flags, so a dump header
    // can add transmit progress.
    SXMessage m = Request(channel, rest, SX_LOADCOMPLETE, kReplySizeLoad, flags);
    return m;
}

// A change: addressed by all its bytes but the value's (valueLength of them) and the closing 0xF7.
SXMessage Change(unsigned channel, std::initializer_list<uint8_t> rest, unsigned valueLength) {
    // Worked numbers: a mode change has 4 frame bytes plus {code, mode, F7}, so length is 7 and
    // keyLength is 7-1-1 = 5. A parameter change has length 13 and keyLength 13-2-1 = 10, which
    // covers bytes 0..9 up to the low byte of the pid.
    SXMessage m = Loaded(channel, rest, SXF_TRANSMIT | SXF_WAITREPLY);
    m.keyLength = m.length - valueLength - 1;
    return m;
}

SXMessage DumpHeader(unsigned channel, std::initializer_list<uint8_t> rest, SXDump dump, SXScope scope,
                     unsigned char model) {
    // Sending a bank or all records reports transmit progress. The header built here carries no
    // closing 0xF7.
    const unsigned flags = scope == SXScope::One ? (SXF_TRANSMIT | SXF_WAITREPLY)
                                                 : (SXF_TRANSMIT | SXF_WAITREPLY | SXF_TXPROGRESS);
    SXMessage m = Loaded(channel, rest, flags);
    // txSize counts the whole dump message for the kind, scope and model, so it is larger than
    // m.length, which holds only the header; isDump marks the message as a dump.
    m.txSize = SXDumpMessageSize(dump, scope, model);
    m.isDump = true;
    return m;
}

// Address byte (kind << 4 | bank) and number byte of a program or combination; false when the bank
// does not fit its nibble or the number its 7 bits.
bool SoundAddress(int bank, int number, uint8_t* kindBank, uint8_t* numberByte) {
    // The scope comes from SXScopeOf. For All the bank byte is 0, and the number byte is 0 unless
    // one sound is named. A single sound numbered 200 fails the 0x7F test, and so does a bank of
    // 16 in the nibble test.
    const SXScope scope = SXScopeOf(bank, number);
    const int b = scope == SXScope::All ? 0 : bank;
    const int n = scope == SXScope::One ? number : 0;
    if (b > 0x0F || n > 0x7F) return false;
    *kindBank = static_cast<uint8_t>((static_cast<unsigned>(scope) << 4) | static_cast<unsigned>(b));
    *numberByte = static_cast<uint8_t>(n);
    return true;
}

// One flag and index byte of a multi, drum kit or external-control set.
bool ItemAddress(int index, uint8_t* one, uint8_t* indexByte) {
    // Any negative index means all items: the flag and the index byte are both 0. Index 128 is
    // refused.
    if (index > 0x7F) return false;
    *one = index < 0 ? 0 : 1;
    *indexByte = index < 0 ? 0 : static_cast<uint8_t>(index);
    return true;
}

// One flag and 14-bit index of an arpeggio pattern: (one << 6), index high, index low; false when
// the index does not fit its 14 bits (masked, it would address another pattern).
struct ArpAddress {
    uint8_t one;
    uint8_t hi;
    uint8_t lo;
};
bool ArpAddressOf(int index, ArpAddress* a) {
    // Worked: index 300 gives one 0x40, hi 300>>7 = 2 and lo 300&0x7F = 44. The parser reads bit 6
    // of the flag as one and rebuilds 2<<7|44 = 300. A negative index means all patterns.
    if (index > 0x3FFF) return false;
    *a = index < 0 ? ArpAddress{0, 0, 0}
                   : ArpAddress{0x40, static_cast<uint8_t>((index >> 7) & 0x7F),
                                static_cast<uint8_t>(index & 0x7F)};
    return true;
}

uint8_t ModelFlag(unsigned char model) {
    // kPmidTolva gives 0 and any other model value gives 1. That includes the 0 that callers
    // without a model pass.
    return model == kPmidTolva ? 0 : 1;
}

}  // namespace

SXSig SXFrameSig(unsigned channel, uint8_t code) {
    // The five-byte signature of a frame on this channel with the given code. SXSigIsDump
    // recognises exactly this shape.
    return SXSig{0xF0, kSXManufacturer, static_cast<uint8_t>(0x30 | (channel & 0x0F)), kSXModelId, code};
}

// ---- Universal messages

SXMessage SXDeviceInquiry() {
    // The standard universal device inquiry, addressed to all devices. Its reply is matched on
    // whatever device byte it carries, provided the manufacturer byte is the instrument's. The
    // inquiry waits only kInquiryWaitMs and sets no error signature.
    SXMessage m;
    const uint8_t bytes[] = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    for (uint8_t b : bytes) m.bytes[m.length++] = b;
    m.flags = SXF_TRANSMIT | SXF_WAITREPLY;
    m.txSize = m.length;
    m.replySize = kReplySizeInquiry;
    m.reply = SXSig{0xF0, 0x7E, SXSig::kAny, 0x06, 0x02, kSXManufacturer};
    m.timeoutMs = kInquiryWaitMs;
    return m;
}

SXMessage SXMasterVolume(unsigned channel, unsigned volume) {
    // Universal real-time master volume with a 14-bit value sent low bits first. Worked: volume
    // 1000 gives byte 5 = 104 and byte 6 = 7. Only SXF_TRANSMIT is set, so no reply is awaited.
    SXMessage m;
    const uint8_t bytes[] = {0xF0,
                             0x7F,
                             static_cast<uint8_t>(channel & 0x0F),
                             0x04,
                             0x01,
                             static_cast<uint8_t>(volume & 0x7F),
                             static_cast<uint8_t>((volume >> 7) & 0x7F),
                             0xF7};
    for (uint8_t b : bytes) m.bytes[m.length++] = b;
    m.flags = SXF_TRANSMIT;
    m.txSize = m.length;
    m.replySize = 1;
    return m;
}

// ---- Requests

SXMessage SXModeAndStateReq(unsigned channel) {
    // The error signature is cleared, so the session ends only on the mode-and-state reply or on
    // its time-out.
    SXMessage m = Request(channel, {SX_REQ_MODEANDSTATE, 0xF7}, SX_MODEANDSTATE, kReplySizeModeAndState,
                          SXF_TRANSMIT | SXF_WAITREPLY);
    m.error.Clear();
    return m;
}

SXMessage SXCurProgDumpReq(unsigned channel) {
    // Requests for current records pass model 0 to DumpRequest, and that model then goes into
    // SXDumpMessageSize.
    return DumpRequest(channel, {SX_REQ_CURPROG, 0x00, 0xF7}, SXCurProgDump(channel), SXDump::CurProg,
                       SXScope::One, 0);
}

SXMessage SXProgDumpReq(unsigned channel, unsigned char model, int bank, int number) {
    // The request and its answer header are built from the same bank and number, so the reply
    // signature names the same record the request asks for.
    uint8_t kb = 0, nb = 0;
    if (!SoundAddress(bank, number, &kb, &nb)) return {};
    return DumpRequest(channel, {SX_REQ_PROG, kb, nb, 0x00, 0xF7}, SXProgDump(channel, model, bank, number),
                       SXDump::Prog, SXScopeOf(bank, number), model);
}

SXMessage SXCurCombiDumpReq(unsigned channel) {
    return DumpRequest(channel, {SX_REQ_CURCOMBI, 0x00, 0xF7}, SXCurCombiDump(channel), SXDump::CurCombi,
                       SXScope::One, 0);
}

SXMessage SXCombiDumpReq(unsigned channel, int bank, int number) {
    uint8_t kb = 0, nb = 0;
    if (!SoundAddress(bank, number, &kb, &nb)) return {};
    return DumpRequest(channel, {SX_REQ_COMBI, kb, nb, 0x00, 0xF7}, SXCombiDump(channel, bank, number),
                       SXDump::Combi, SXScopeOf(bank, number), 0);
}

SXMessage SXCurMultiDumpReq(unsigned channel) {
    return DumpRequest(channel, {SX_REQ_CURMULTI, 0x00, 0xF7}, SXCurMultiDump(channel), SXDump::CurMulti,
                       SXScope::One, 0);
}

SXMessage SXMultiDumpReq(unsigned channel, int index) {
    uint8_t one = 0, ib = 0;
    if (!ItemAddress(index, &one, &ib)) return {};
    return DumpRequest(channel, {SX_REQ_MULTI, one, ib, 0x00, 0xF7}, SXMultiDump(channel, index),
                       SXDump::Multi, SXScopeOf(index), 0);
}

SXMessage SXGlobalDumpReq(unsigned channel) {
    return DumpRequest(channel, {SX_REQ_GLOBAL, 0x00, 0xF7}, SXGlobalDump(channel), SXDump::Global,
                       SXScope::One, 0);
}

SXMessage SXDrumkitDumpReq(unsigned channel, int index) {
    uint8_t one = 0, ib = 0;
    if (!ItemAddress(index, &one, &ib)) return {};
    return DumpRequest(channel, {SX_REQ_DRUMKIT, one, ib, 0x00, 0xF7}, SXDrumkitDump(channel, index),
                       SXDump::Drumkit, SXScopeOf(index), 0);
}

SXMessage SXArpPatternDumpReq(unsigned channel, int index) {
    ArpAddress a{};
    if (!ArpAddressOf(index, &a)) return {};
    return DumpRequest(channel, {SX_REQ_ARPPATTERN, a.one, a.hi, a.lo, 0xF7},
                       SXArpPatternDump(channel, index), SXDump::ArpPattern, SXScopeOf(index), 0);
}

SXMessage SXExtControlDumpReq(unsigned channel, int index) {
    uint8_t one = 0, ib = 0;
    if (!ItemAddress(index, &one, &ib)) return {};
    // Unlike the other indexed requests, this one carries its index in byte 7.
    return DumpRequest(channel, {SX_REQ_EXTCONTROL, one, 0x00, ib, 0xF7}, SXExtControlDump(channel, index),
                       SXDump::ExtControl, SXScopeOf(index), 0);
}

SXMessage SXAllDumpReq(unsigned channel, unsigned char model) {
    return DumpRequest(channel, {SX_REQ_ALL, 0x00, 0xF7}, SXAllDump(channel, model), SXDump::All,
                       SXScope::All, model);
}

// ---- Write commands

SXMessage SXProgWriteReq(unsigned channel, int bank, int number) {
    // Each value must fit one 7-bit byte. There is no scope here, so a negative bank or number
    // gives a default message.
    if (!Fits7(bank) || !Fits7(number)) return {};
    return WriteRequest(channel,
                        {SX_WRITE_PROG, static_cast<uint8_t>(bank), static_cast<uint8_t>(number), 0xF7});
}

SXMessage SXCombiWriteReq(unsigned channel, int bank, int number) {
    if (!Fits7(bank) || !Fits7(number)) return {};
    return WriteRequest(channel,
                        {SX_WRITE_COMBI, static_cast<uint8_t>(bank), static_cast<uint8_t>(number), 0xF7});
}

SXMessage SXMultiWriteReq(unsigned channel, int number) {
    // The bank byte of a multi write is always 0.
    if (!Fits7(number)) return {};
    return WriteRequest(channel, {SX_WRITE_MULTI, 0x00, static_cast<uint8_t>(number), 0xF7});
}

// ---- Dumps

SXMessage SXCurProgDump(unsigned channel) {
    // Headers of current-record dumps are the code and a 0x00 byte, 6 bytes in all.
    return DumpHeader(channel, {SX_DUMP_CURPROG, 0x00}, SXDump::CurProg, SXScope::One, 0);
}

SXMessage SXProgDump(unsigned channel, unsigned char model, int bank, int number) {
    uint8_t kb = 0, nb = 0;
    if (!SoundAddress(bank, number, &kb, &nb)) return {};
    // The model flag in byte 5 is the byte that AnswerSig leaves open on the request side.
    return DumpHeader(channel, {SX_DUMP_PROG, ModelFlag(model), kb, nb}, SXDump::Prog,
                      SXScopeOf(bank, number), model);
}

SXMessage SXCurCombiDump(unsigned channel) {
    return DumpHeader(channel, {SX_DUMP_CURCOMBI, 0x00}, SXDump::CurCombi, SXScope::One, 0);
}

SXMessage SXCombiDump(unsigned channel, int bank, int number) {
    uint8_t kb = 0, nb = 0;
    if (!SoundAddress(bank, number, &kb, &nb)) return {};
    return DumpHeader(channel, {SX_DUMP_COMBI, 0x00, kb, nb}, SXDump::Combi, SXScopeOf(bank, number), 0);
}

SXMessage SXCurMultiDump(unsigned channel) {
    return DumpHeader(channel, {SX_DUMP_CURMULTI, 0x00}, SXDump::CurMulti, SXScope::One, 0);
}

SXMessage SXMultiDump(unsigned channel, int index) {
    uint8_t one = 0, ib = 0;
    if (!ItemAddress(index, &one, &ib)) return {};
    return DumpHeader(channel, {SX_DUMP_MULTI, one, ib, 0x00}, SXDump::Multi, SXScopeOf(index), 0);
}

SXMessage SXGlobalDump(unsigned channel) {
    return DumpHeader(channel, {SX_DUMP_GLOBAL, 0x00}, SXDump::Global, SXScope::One, 0);
}

SXMessage SXDrumkitDump(unsigned channel, int index) {
    uint8_t one = 0, ib = 0;
    if (!ItemAddress(index, &one, &ib)) return {};
    return DumpHeader(channel, {SX_DUMP_DRUMKIT, one, ib, 0x00}, SXDump::Drumkit, SXScopeOf(index), 0);
}

SXMessage SXArpPatternDump(unsigned channel, int index) {
    ArpAddress a{};
    if (!ArpAddressOf(index, &a)) return {};
    return DumpHeader(channel, {SX_DUMP_ARPPATTERN, a.one, a.hi, a.lo}, SXDump::ArpPattern, SXScopeOf(index),
                      0);
}

SXMessage SXExtControlDump(unsigned channel, int index) {
    uint8_t one = 0, ib = 0;
    if (!ItemAddress(index, &one, &ib)) return {};
    return DumpHeader(channel, {SX_DUMP_EXTCONTROL, one, ib, 0x00}, SXDump::ExtControl, SXScopeOf(index), 0);
}

SXMessage SXAllDump(unsigned channel, unsigned char model) {
    // The all-data dump carries the model flag too, followed by a 0x00 byte.
    return DumpHeader(channel, {SX_DUMP_ALL, ModelFlag(model), 0x00}, SXDump::All, SXScope::All, model);
}

// ---- Mode and parameter changes

SXMessage SXModeChange(unsigned channel, unsigned char mode) {
    // The mode is masked to 7 bits. valueLength 1 makes the mode byte the value of this change.
    return Change(channel, {SX_MODECHANGE, static_cast<uint8_t>(mode & 0x7F), 0xF7}, 1);
}

SXMessage SXParamChange(unsigned channel, unsigned char mode, int pid, int value) {
    // The pid is split into byte 7 (pid>>8, 7 bits) and byte 9 (its low 7 bits). Worked: 0x0203
    // goes out as 0x02 and 0x03, and SXParse rebuilds raw[7]<<8|raw[9] = 0x0203. Only pids whose
    // two bytes are each below 0x80 come back the same.
    const SXParamBytes v = ParamEncode(value);
    return Change(
        channel,
        {SX_PARAMCHANGE, static_cast<uint8_t>(mode & 0x7F), 0x00, static_cast<uint8_t>((pid >> 8) & 0x7F),
         0x00, static_cast<uint8_t>(pid & 0x7F), v.hi, v.lo, 0xF7},
        2);
}

SXMessage SXDrumkitParamChange(unsigned channel, unsigned kit, unsigned slot, int param, int value) {
    // A kit or slot masked into its 7 bits would change another one.
    if (kit > 0x7F || slot > 0x7F) return {};
    const SXParamBytes v = ParamEncode(value);
    return Change(channel,
                  {SX_DRUMKITPARAMCHANGE, static_cast<uint8_t>(kit & 0x7F), static_cast<uint8_t>(slot & 0x7F),
                   0x00, static_cast<uint8_t>(param & 0x7F), v.hi, v.lo, 0xF7},
                  2);
}

SXMessage SXArpPatternParamChange(unsigned channel, unsigned pattern, int param, unsigned index, int value) {
    // The pattern number has 8 bits here (one high bit, then 7); a larger one would change another.
    if (!Fits7(param) || pattern > 0xFF) return {};
    const SXParamBytes v = ParamEncode(value);
    const uint8_t i8 = (param >= 6 && param <= 21) ? static_cast<uint8_t>(index & 0x7F) : 0;
    const uint8_t i9 = param == 5 ? static_cast<uint8_t>(index & 0x7F) : 0;
    // Worked: pattern 200 is sent as high bit 1 in byte 6 and 72 in byte 7, and the parser
    // rebuilds 1<<7|72 = 200.
    return Change(
        channel,
        {SX_ARPPATTERNPARAMCHANGE, 0x00, static_cast<uint8_t>((pattern >> 7) & 1),
         static_cast<uint8_t>(pattern & 0x7F), i8, i9, 0x00, static_cast<uint8_t>(param), v.hi, v.lo, 0xF7},
        2);
}

SXMessage SXExtControlParamChange(unsigned channel, unsigned set, int param, int value) {
    // Set and param each occupy one 7-bit byte, so a larger value gives a default message.
    if (set > 0x7F || !Fits7(param)) return {};
    const SXParamBytes v = ParamEncode(value);
    return Change(channel,
                  {SX_EXTCONTROLPARAMCHANGE, static_cast<uint8_t>(set), 0x00, static_cast<uint8_t>(param),
                   v.hi, v.lo, 0xF7},
                  2);
}

// ---- Texts

namespace {
struct DumpTexts {
    const char* send;
    const char* rcv;
};
// Rows are indexed by the SXDump value, so their order must follow the enum. The static_assert
// checks only the count.
constexpr DumpTexts kDumpTexts[] = {
    {"Send: Current Prog Dump\n", "Rcv: Current Prog Dump\n"},
    {"Send: Prog Dump, %d:%d\n", "Rcv: Prog Dump, %d:%d\n"},
    {"Send: Current Combi Dump\n", "Rcv: Current Combi Dump\n"},
    {"Send: Combi Dump, %d:%d\n", "Rcv: Combi Dump, %d:%d\n"},
    {"Send: Current Multi Dump\n", "Rcv: Current Multi Dump\n"},
    {"Send: Multi Dump, %d\n", "Rcv: Multi Dump, %d\n"},
    {"Send: Global Dump\n", "Rcv: Global Dump\n"},
    {"Send: Drumkit Dump, %d\n", "Rcv: Drumkit Dump, %d\n"},
    {"Send: ArpPattern Dump, %d\n", "Rcv: ArpPattern Dump, %d\n"},
    {"Send: ExtControl Dump, %d\n", "Rcv: ExtControl Dump, %d\n"},
    {"Send: All Dump\n", "Rcv: All\n"},
};
static_assert(std::size(kDumpTexts) == static_cast<size_t>(SXDump::All) + 1);
}  // namespace

const char* SXDumpSendTrace(SXDump dump) {
    // The enum value is the row index; the returned text is a format string whose %d fields the
    // caller fills.
    return kDumpTexts[static_cast<size_t>(dump)].send;
}

const char* SXDumpRcvTrace(SXDump dump) {
    return kDumpTexts[static_cast<size_t>(dump)].rcv;
}

// Returns a format string that takes the reason for its %u, or null for a code that is not an
// error reply. Reasons without a line of their own get the "Undefined" text of their code.
const char* SXReasonText(uint8_t code, unsigned reason) {
    switch (code) {
        case SX_WRITEERROR:
            switch (reason) {
                case 0:
                    return "Rcv: WRITEERROR - Dest Memory is protected (code %u)\n";
                case 1:
                    return "Rcv: WRITEERROR - Dest Bank/Prog is not exist (code %u)\n";
                case 2:
                    return "Rcv: WRITEERROR - The mode is wrong (code %u)\n";
                case 40:
                    return "Rcv: WRITEERROR - Another type error (code %u)\n";
                default:
                    return "Rcv: WRITEERROR - Undefined type error (code %u)\n";
            }
        case SX_LOADERROR:
            switch (reason) {
                case 0:
                    return "Rcv: LOADERROR - Dest Memory is protected (code %u)\n";
                case 1:
                    return "Rcv: LOADERROR - Dest Bank/Prog/Param is not exist (code %u)\n";
                case 2:
                    return "Rcv: LOADERROR - The mode is wrong (code %u)\n";
                case 3:
                    return "Rcv: LOADERROR - Memory over flow (code %u)\n";
                case 40:
                    return "Rcv: LOADERROR - Another type error (code %u)\n";
                default:
                    return "Rcv: LOADERROR - Undefined type error (code %u)\n";
            }
        case SX_FORMATERROR:
            switch (reason) {
                case 0:
                    return "Rcv: FORMATERROR - Received Data Length is wrong (code %u)\n";
                case 1:
                    return "Rcv: FORMATERROR - Received Function code is not registered (code %u)\n";
                case 40:
                    return "Rcv: FORMATERROR - Another type error (code %u)\n";
                default:
                    return "Rcv: FORMATERROR - Undefined type error (code %u)\n";
            }
        default:
            return nullptr;
    }
}

// ---- Parser

namespace {

// Bytes of the message as far as raw holds them; -1 beyond.
struct RawView {
    const uint8_t* raw;
    size_t size;
    // Reads beyond size give -1, which equals no byte value. A short or null buffer therefore
    // fails each header comparison without separate bounds tests.
    int operator[](size_t i) const { return i < size ? raw[i] : -1; }
};

struct DumpRow {
    uint8_t code;
    SXDump dump;
};
// Maps each dump code to its kind. Both SXParse and SXSigIsDump search it.
constexpr DumpRow kDumpRows[] = {
    {SX_DUMP_CURPROG, SXDump::CurProg},
    {SX_DUMP_PROG, SXDump::Prog},
    {SX_DUMP_CURCOMBI, SXDump::CurCombi},
    {SX_DUMP_COMBI, SXDump::Combi},
    {SX_DUMP_CURMULTI, SXDump::CurMulti},
    {SX_DUMP_MULTI, SXDump::Multi},
    {SX_DUMP_GLOBAL, SXDump::Global},
    {SX_DUMP_DRUMKIT, SXDump::Drumkit},
    {SX_DUMP_ARPPATTERN, SXDump::ArpPattern},
    {SX_DUMP_EXTCONTROL, SXDump::ExtControl},
    {SX_DUMP_ALL, SXDump::All},
};

// Address of a received dump from its header. An item flag other than "all" always means one item,
// so a one-item body is never taken for all items.
void ParseDumpAddress(SXParsed& p, RawView b) {
    // Worked: a program dump with byte 6 = 0x13 has kind 1, so it is a bank dump, bank 3, with
    // number -1. Current and global dumps name no record and are taken as one.
    switch (p.dump) {
        case SXDump::Prog:
        case SXDump::Combi: {
            const int kind = b[6] >> 4;
            p.scope = kind == 0 ? SXScope::All : kind == 1 ? SXScope::Bank : SXScope::One;
            p.bank = p.scope == SXScope::All ? -1 : (b[6] & 0x0F);
            p.number = p.scope == SXScope::One ? b[7] : -1;
            break;
        }
        case SXDump::Multi:
        case SXDump::Drumkit:
        case SXDump::ExtControl:
            p.scope = b[5] == 0 ? SXScope::All : SXScope::One;
            p.index = p.scope == SXScope::One ? b[6] : -1;
            break;
        case SXDump::ArpPattern:
            p.scope = (b[5] >> 6) == 0 ? SXScope::All : SXScope::One;
            p.index = p.scope == SXScope::One ? (b[6] << 7 | b[7]) : -1;
            break;
        case SXDump::All:
            p.scope = SXScope::All;
            break;
        default:
            p.scope = SXScope::One;
            break;
    }
}

}  // namespace

bool SXSigIsDump(const SXSig& reply) {
    // True only for a five-byte frame signature whose code is a dump code. The channel byte b[2]
    // is not compared, and longer answer signatures give false.
    const uint8_t* b = reply.data();
    if (reply.size() != 5 || b[0] != 0xF0 || b[1] != kSXManufacturer || b[3] != kSXModelId) return false;
    return std::any_of(std::begin(kDumpRows), std::end(kDumpRows),
                       [&](const DumpRow& row) { return row.code == b[4]; });
}

SXParsed SXParse(const uint8_t* raw, size_t rawSize, size_t length, bool complete, unsigned globalChannel,
                 unsigned char model) {
    // length is how far the message has arrived, rawSize how much of it raw holds, and complete
    // whether its end came. A null raw acts as empty: b[0] is -1 and the default result is
    // returned.
    SXParsed p;
    const RawView b{raw, raw ? rawSize : 0};
    if (b[0] != 0xF0) return p;
    // Universal real-time and the instrument's own messages are accepted only on this global
    // channel.
    const int g = static_cast<int>(globalChannel & 0x0F);

    // Device-inquiry reply from one of our models, whatever its device byte.
    if (length >= 14 && b[1] == 0x7E && b[3] == 0x06 && b[4] == 0x02 && b[5] == kSXManufacturer &&
        b[6] == kSXModelId && (b[8] == kPmidTolva || b[8] == kPmidNerimo) && rawSize >= 14) {
        p.kind = SXRcvKind::InquiryReply;
        p.ready = complete;
        p.channel = static_cast<uint8_t>(b[2] & 0x0F);
        p.record = raw + 5;
        return p;
    }

    // Universal real-time to this device.
    if (length >= 5 && b[1] == 0x7F && b[2] == g && b[3] == 0x04) {
        p.code = static_cast<uint8_t>(b[4]);
        if (b[4] == 0x01) {
            p.kind = SXRcvKind::MasterVolume;
            p.ready = complete && length >= 7 && rawSize >= 7;
            if (p.ready) p.volume = static_cast<unsigned>(b[6] << 7 | b[5]);
        } else {
            p.kind = SXRcvKind::UniversalRealtime;
        }
        return p;
    }

    // A message in another frame, or in this frame on another channel, is reported as unhandled.
    if (length < 5 || b[1] != kSXManufacturer || b[2] != (0x30 | g) || b[3] != kSXModelId) {
        p.kind = SXRcvKind::Unhandled;
        return p;
    }

    p.code = static_cast<uint8_t>(b[4]);
    // A dump is ready as soon as its header has arrived, whatever complete says, so every piece
    // can be followed. While the header is still short, the kind is Dump but the message is not
    // ready.
    for (const DumpRow& row : kDumpRows) {
        if (row.code != p.code) continue;
        p.kind = SXRcvKind::Dump;
        p.dump = row.dump;
        p.bodyOffset = SXDumpHeaderLength(row.dump);
        if (length < p.bodyOffset || rawSize < p.bodyOffset) return p;
        ParseDumpAddress(p, b);
        p.bodySize = SXDumpBodySize(p.dump, p.scope, model);
        p.expectedTotal = SXDumpMessageSize(p.dump, p.scope, model);
        p.ready = true;
        return p;
    }

    // Everything else acts only on the complete message, once it is long enough.
    auto gate = [&](SXRcvKind kind, size_t minLength) {
        p.kind = kind;
        p.ready = complete && length >= minLength && rawSize >= minLength;
        return p.ready;
    };
    switch (p.code) {
        case SX_WRITECOMPLETE:
            gate(SXRcvKind::WriteComplete, 5);
            break;
        case SX_LOADCOMPLETE:
            gate(SXRcvKind::LoadComplete, 5);
            break;
        case SX_WRITEERROR:
        case SX_LOADERROR:
        case SX_FORMATERROR:
            // The error's reason is byte 5, the one byte after the code.
            if (gate(p.code == SX_WRITEERROR  ? SXRcvKind::WriteError
                     : p.code == SX_LOADERROR ? SXRcvKind::LoadError
                                              : SXRcvKind::FormatError,
                     6))
                p.reason = static_cast<unsigned>(b[5]);
            break;
        case SX_MODEANDSTATE:
            // The record starts after the code, and its first byte is the mode.
            if (gate(SXRcvKind::ModeAndState, 26)) {
                p.record = raw + 5;
                p.mode = raw[5];
            }
            break;
        case SX_MODECHANGE:
            if (gate(SXRcvKind::ModeChange, 6)) p.mode = raw[5];
            break;
        case SX_PARAMCHANGE:
            if (gate(SXRcvKind::ParamChange, 12)) {
                p.mode = raw[5];
                p.pid = raw[7] << 8 | raw[9];
                p.value = ParamDecode(raw[10], raw[11]);
            }
            break;
        case SX_DRUMKITPARAMCHANGE:
            if (gate(SXRcvKind::DrumkitParamChange, 11)) {
                p.kit = raw[5];
                p.slot = raw[6];
                p.param = raw[8];
                p.value = ParamDecode(raw[9], raw[10]);
            }
            break;
        case SX_ARPPATTERNPARAMCHANGE:
            if (gate(SXRcvKind::ArpPatternParamChange, 14)) {
                p.pattern = static_cast<unsigned>(raw[6] << 7 | raw[7]);
                p.param = raw[11];
                // Param 5 takes the index from byte 9 and params 6..21 from byte 8, matching
                // SXArpPatternParamChange; any other param gets index 0.
                p.index = p.param == 5 ? raw[9] : (p.param >= 6 && p.param <= 21) ? raw[8] : 0;
                p.value = ParamDecode(raw[12], raw[13]);
            }
            break;
        case SX_EXTCONTROLPARAMCHANGE:
            if (gate(SXRcvKind::ExtControlParamChange, 10)) {
                p.set = raw[5];
                p.param = raw[7];
                p.value = ParamDecode(raw[8], raw[9]);
            }
            break;
        default:
            // This frame on this channel, but a code that neither the dump table nor this switch
            // knows.
            p.kind = SXRcvKind::UnknownCode;
            break;
    }
    return p;
}

}  // namespace QorX0
