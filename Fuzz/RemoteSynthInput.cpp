// What the link hands the remote synthesizer from the wire: dumps with any index and any length,
// mode, program and parameter changes with any numbers, master volume. Whatever they hold, nothing
// may be written outside the image, and every section must still read itself afterwards (each row's
// value; its text where it shows what no row showed before, see RowBooks.h).
//
// Input: 8 bytes per call. Byte 0 picks the callback, bytes 1-4 its numbers, byte 5 a record size
// (from the sizes the instrument uses) and byte 6 a signed offset to it; the dump's bytes come from
// the whole input, repeated.
#include <algorithm>
#include <utility>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Common/Link/RemoteSynthImpl.h"
#include "RowBooks.h"

using namespace QorX0;

namespace {

CRemoteSynthImpl& Synth() {
    static CRemoteSynthImpl* s = static_cast<CRemoteSynthImpl*>(RemoteSynthCreate(kPmidNerimo));
    return *s;
}

const unsigned kSizes[] = {kSizeProgram,
                           kSizeCombi,
                           kSizeMulti,
                           kSizeGlobal,
                           kSizeDrumKit,
                           kSizeArpPattern,
                           kSizeExtControl,
                           kAreaPrograms.BankSize(),
                           kAreaCombis.BankSize(),
                           4 * kAreaPrograms.BankSize(),
                           5 * kAreaPrograms.BankSize(),
                           kAreaCombis.Size(),
                           kAreaMultis.Size(),
                           kAreaDrumKits.Size(),
                           kAreaArpPatterns.Size(),
                           kAreaExtControls.Size(),
                           0};

// The callbacks an input's calls pick from, the dumps first.
constexpr unsigned kCallbacks = 22;
constexpr unsigned kLastDump = 10;

// Formatting a row is most of what reading it costs (an arpeggio pattern's step is an expression
// evaluated for its text): rows that show what was shown before are not formatted again.
void ReadAll(ISection* section) {
    if (!section) return;
    const int count = section->GetParamCount(), step = count > 1000 ? 29 : 3;
    for (int i = 0; i < count; i += step) {
        const int pid = section->GetParamIDByIndex(static_cast<unsigned>(i));
        const int value = section->GetParamI(pid);
        PARAMDESC d{};
        const bool described = section->GetParamDesc(pid, &d);
        if (!described ||
            FormatsSomethingNew(d, RowKey{value, d.minval, d.maxval, d.flags, d.ptype, d.converter, d.name}))
            section->GetParamS(pid);
    }
}

// Room for a section's record, kept from input to input.
std::vector<uint8_t>& Record() {
    static std::vector<uint8_t> record;
    return record;
}

// A hash of bytes, added to h.
FUZZ_BOOKKEEPING void Mix(uint64_t& h, const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (; n >= 8; p += 8, n -= 8) {
        uint64_t word;
        std::memcpy(&word, p, 8);
        h = (h ^ word) * 1099511628211u;
    }
    for (; n > 0; --n) h = (h ^ *p++) * 1099511628211u;
}

// The state outside the image that rows read: the modes, the current sound and the selected array
// elements.
FUZZ_BOOKKEEPING void MixState(uint64_t& h, CRemoteSynthImpl& s) {
    const SOUNDINDEX sound = s.GetCurSound();
    const unsigned state[] = {s.GetMode(),
                              s.GetVirtualMode(),
                              s.GetSoundMode(),
                              sound.bank * 256u + sound.number,
                              s.GetDrumKits()->GetCurSel(),
                              s.GetArpPatterns()->GetCurSel(),
                              s.GetExtControls()->GetCurSel()};
    Mix(h, state, sizeof state);
}

// What an array section's rows read: its selected element (a record of the image's area, or, for
// the first patterns, a preset of the program's own) and the state, which holds the selection.
FUZZ_BOOKKEEPING uint64_t WhatTheArrayReads(CRemoteSynthImpl& s, IGlobalArraySection* array,
                                            const AREADESC& area, unsigned presets) {
    uint64_t h = 1469598103934665603u ^ area.offset;
    const unsigned sel = array->GetCurSel();
    if (sel >= presets && sel - presets < area.count) {
        CImageGuard g(&s);
        Mix(h,
            reinterpret_cast<const uint8_t*>(s.GetRawChunk()) + area.offset +
                (sel - presets) * area.recordSize,
            area.recordSize);
    }
    MixState(h, s);
    return h;
}

// What the sound and global sections' rows read besides their own records: the image's head (the
// global settings, category names among them), the names of the kits and patterns (lists of them
// show in rows) and the state. Never the banks of programs, combinations and
// multis: tracks, the views that play bank programs, are not read here.
FUZZ_BOOKKEEPING uint64_t WhatIsShared(CRemoteSynthImpl& s) {
    uint64_t h = 1469598103934665603u;
    {
        CImageGuard g(&s);
        const auto* image = reinterpret_cast<const uint8_t*>(s.GetRawChunk());
        Mix(h, image, kAreaDrumKits.offset);
        for (const AREADESC* area : {&kAreaDrumKits, &kAreaArpPatterns})
            for (unsigned i = 0; i < area->count; ++i)
                Mix(h, image + area->offset + i * area->recordSize, 16);
    }
    MixState(h, s);
    return h;
}

// What a sound section's rows read: its own record and the shared part. The global and realtime
// sections also show the current sounds' (the global arpeggiator rows stand for the current sound's):
// their records stand with the current sounds at the image's end, all of which they are given.
FUZZ_BOOKKEEPING uint64_t WhatTheSectionReads(CRemoteSynthImpl& s, ISection* section, bool allCurrent,
                                              uint64_t shared) {
    uint64_t h = 1469598103934665603u ^ reinterpret_cast<uintptr_t>(section);
    if (allCurrent) {
        CImageGuard g(&s);
        Mix(h, reinterpret_cast<const uint8_t*>(s.GetRawChunk()) + kAreaMultis.End(),
            sizeof(CHUNK_REMOTESYNTH) - kAreaMultis.End());
    }
    std::vector<uint8_t>& record = Record();
    record.resize(section->RawSize());
    Mix(h, record.data(), section->RawGet(record.data(), 0, static_cast<unsigned>(record.size())));
    Mix(h, &shared, sizeof shared);
    return h;
}

// Whether sections show what they showed after an earlier input, told by what their rows read (then
// all their rows were read then): two inputs that leave all of it alike leave every row showing the
// same. A table of fixed size, as the row books (RowBooks.h).
FUZZ_BOOKKEEPING bool ShownBefore(uint64_t read) {
    constexpr size_t kSlots = size_t{1} << 16;
    static std::vector<uint64_t> seen(kSlots);
    static size_t count = 0;
    if (count >= kSlots / 2) {
        std::fill(seen.begin(), seen.end(), 0);
        count = 0;
    }
    read |= 1;  // 0 marks a free slot
    for (size_t at = read & (kSlots - 1);; at = (at + 1) & (kSlots - 1)) {
        if (seen[at] == read) return true;
        if (seen[at] == 0) {
            seen[at] = read;
            ++count;
            return false;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CRemoteSynthImpl& s = Synth();
    // Each input starts from the initial image, made once (making it is a walk over every table).
    static const std::vector<uint8_t> initial = [] {
        std::vector<uint8_t> bytes(sizeof(CHUNK_REMOTESYNTH));
        InitAllChunk(reinterpret_cast<CHUNK_REMOTESYNTH*>(bytes.data()));
        return bytes;
    }();
    {
        CImageGuard g(&s);
        std::memcpy(s.GetRawChunk(), initial.data(), initial.size());
    }
    // The dumps' bytes: the input, repeated (copied in doubling runs; a byte at a time, this took
    // most of every input's time).
    // Only as far as the longest dump of this input reaches (callbacks 0 to 10 are the dumps; the
    // others read no body).
    static std::vector<uint8_t> body(6 * kAreaPrograms.BankSize());
    size_t reach = 0;
    for (size_t at = 0; at + 8 <= size; at += 8) {
        if (data[at] % kCallbacks > kLastDump) continue;
        const long n = static_cast<long>(kSizes[data[at + 5] % (sizeof kSizes / sizeof kSizes[0])]) +
                       static_cast<int8_t>(data[at + 6]);
        reach = std::max(reach, static_cast<size_t>(n < 0 ? 0 : n));
    }
    reach = std::min(reach, body.size());
    if (size > 0) {
        size_t filled = std::min(size, reach);
        std::memcpy(body.data(), data, filled);
        while (filled < reach) {
            const size_t n = std::min(filled, reach - filled);
            std::memcpy(body.data() + filled, body.data(), n);
            filled += n;
        }
    }

    for (size_t at = 0; at + 8 <= size; at += 8) {
        const uint8_t* op = data + at;
        const int a = static_cast<int8_t>(op[1]);
        const int b = static_cast<int8_t>(op[2]);
        const unsigned ua = op[1], ub = op[2];
        const int value = static_cast<int16_t>((op[3] << 8) | op[4]);
        const long n = static_cast<long>(kSizes[op[5] % (sizeof kSizes / sizeof kSizes[0])]) +
                       static_cast<int8_t>(op[6]);
        const unsigned len = static_cast<unsigned>(n < 0 ? 0 : n);
        const void* d = body.data();
        switch (op[0] % kCallbacks) {
            case 0:
                s.OnRcvCurProgDump(nullptr, d, len);
                break;
            case 1:
                s.OnRcvProgDump(nullptr, a, b, d, len);
                break;
            case 2:
                s.OnRcvCurCombiDump(nullptr, d, len);
                break;
            case 3:
                s.OnRcvCombiDump(nullptr, a, b, d, len);
                break;
            case 4:
                s.OnRcvCurMultiDump(nullptr, d, len);
                break;
            case 5:
                s.OnRcvMultiDump(nullptr, a, d, len);
                break;
            case 6:
                s.OnRcvGlobalDump(nullptr, d, len);
                break;
            case 7:
                s.OnRcvDrumkitDump(nullptr, a, d, len);
                break;
            case 8:
                s.OnRcvArpPatternDump(nullptr, static_cast<int>(ua) - 1 + (b & 1) * 128, d, len);
                break;
            case 9:
                s.OnRcvExtControlDump(nullptr, a, d, len);
                break;
            case 10:
                s.OnRcvAllDump(nullptr, d, len);
                break;
            case 11:
                s.OnRcvMasterVolumeChange(nullptr, static_cast<unsigned>(value) * 3u);
                break;
            case 12:
                s.OnRcvModeChange(nullptr, op[1]);
                break;
            case 13:
                s.OnRcvProgramChange(nullptr, ua, ub);
                break;
            case 14:
                s.OnRcvParamChange(nullptr, op[1] % 8, (op[2] << 8) | op[7], value);
                break;
            case 15:
                s.OnRcvDrumkitParamChange(nullptr, ua, ub, op[7], value);
                break;
            case 16:
                s.OnRcvArpPatternParamChange(nullptr, ua + (op[7] & 1) * 128, op[2], op[7], value);
                break;
            case 17:
                s.OnRcvExtControlParamChange(nullptr, ua, op[2], value);
                break;
            case 18:
                s.OnRcvShortMsg(nullptr, 0, op + 1, op[2] % 5);
                break;
            case 19:
                s.ExecCommand(15, a, b, 0, 0);
                break;
            case 20:
                s.ExecCommand(28, a, 0, 0, 0);
                break;
            default: {
                SOUNDINDEX sound{op[1], op[2]};
                s.PutCurTimbreSound(4, a, sound);
                s.GetCurTimbreMIDICh(4, b);
                break;
            }
        }
    }
    s.GetCurSound();
    // The same for every sound and global section: taken once.
    const uint64_t shared = WhatIsShared(s);
    for (int k = 0; k < 5; ++k)
        if (ISection* buffer = s.GetEditBuffer(k);
            buffer && !ShownBefore(WhatTheSectionReads(s, buffer, false, shared)))
            ReadAll(buffer);
    for (ISection* section : {s.GetGlobal(), s.GetRealtimeControl()})
        if (section && !ShownBefore(WhatTheSectionReads(s, section, true, shared))) ReadAll(section);
    const struct {
        IGlobalArraySection* section;
        const AREADESC& area;
        unsigned presets;  // elements before the image's own
    } arrays[] = {{s.GetDrumKits(), kAreaDrumKits, 0},
                  {s.GetArpPatterns(), kAreaArpPatterns, kArpPresetCount},
                  {s.GetExtControls(), kAreaExtControls, 0}};
    for (const auto& a : arrays)
        if (!ShownBefore(WhatTheArrayReads(s, a.section, a.area, a.presets))) ReadAll(a.section);
    return 0;
}
