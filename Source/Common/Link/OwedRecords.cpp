/*
 * Gives every memory record of the instrument one number from 0 to 1512 in a flat RecordSet. It
 * maps each record to the byte ranges it fills in a CHUNK_REMOTESYNTH image, and an image offset
 * back to its record. It builds record sets from dump kinds, filters, the model and differences
 * between images. COwedRecords keeps the set still owed to the instrument plus a per-record edit
 * counter, so a snapshot of the counters taken at send time shows whether an accepted record was
 * edited meanwhile. CSendLedger keeps each record's send outcome and decides which owed records
 * may go out unasked; RecordNames and JoinNames turn a set into readable text.
 */
#include "Common/Link/OwedRecords.h"

#include <algorithm>
#include <cstring>

#include "Common/Model/ModelStrings.h"

namespace QorX0 {

namespace {

// One row per RecArea: its records take the numbers first to first + count - 1.
struct AreaSpan {
    RecArea area;
    unsigned first;  // number of its first record
    unsigned count;
};

constexpr unsigned kProgramRecords = kProgBankSlots * kSoundsPerBank;
constexpr unsigned kCombiRecords = kCombiBankCount * kSoundsPerBank;

// Span indexes this table by the RecArea value, so its rows must stay in the enum's order and tile
// 0..1512 without gaps.
constexpr AreaSpan kSpans[] = {
    {RecArea::Global, 0, 1},
    {RecArea::DrumKit, 1, kAreaDrumKits.count},
    {RecArea::ArpPattern, 41, kAreaArpPatterns.count},
    {RecArea::ExtControl, 292, kAreaExtControls.count},
    {RecArea::Program, 356, kProgramRecords},
    {RecArea::Combi, 356 + kProgramRecords, kCombiRecords},
    {RecArea::Multi, 356 + kProgramRecords + kCombiRecords, kSoundsPerBank},
    {RecArea::CurProgram, 1508, 1},
    {RecArea::CurCombi, 1509, 1},
    {RecArea::CurMulti, 1510, 1},
    {RecArea::Mode, 1511, 1},
    {RecArea::Realtime, 1512, 1},
};
static_assert(kSpans[5].first == 996 && kSpans[6].first == 1380 && kSpans[6].first + kSoundsPerBank == 1508);
static_assert(kRecordCount == 1513);

// No range check: area must be one of the twelve RecArea values in kSpans.
const AreaSpan& Span(RecArea area) {
    return kSpans[static_cast<unsigned>(area)];
}

// The image area of the records of an area that sit in one (not the current sounds).
const AREADESC* ImageArea(RecArea area) {
    // Only the banked and global areas map to a whole AREADESC; the current sounds, mode and
    // realtime return null and are placed by RecordPlaces itself.
    switch (area) {
        case RecArea::Global:
            return &kAreaGlobal;
        case RecArea::DrumKit:
            return &kAreaDrumKits;
        case RecArea::ArpPattern:
            return &kAreaArpPatterns;
        case RecArea::ExtControl:
            return &kAreaExtControls;
        case RecArea::Program:
            return &kAreaPrograms;
        case RecArea::Combi:
            return &kAreaCombis;
        case RecArea::Multi:
            return &kAreaMultis;
        default:
            return nullptr;
    }
}

// The first n records of each chosen bank of a banked area; a filter byte chooses one bank, or all
// of them when its top bit is set (a bank it cannot have chooses none).
void AddBanks(RecordSet* set, RecArea area, uint8_t bankByte, unsigned banks, unsigned n) {
    unsigned first = bankByte, last = bankByte;
    // For example, 0x81 with 3 banks chooses banks 0..2, and 2 chooses bank 2 only.
    if (bankByte & 0x80u) {
        first = 0;
        last = banks - 1;
    }
    if (first >= banks) return;
    // A count above a bank's size is capped, so a filter cannot reach into the next bank.
    if (n > kSoundsPerBank) n = kSoundsPerBank;
    for (unsigned b = first; b <= last; ++b)
        for (unsigned i = 0; i < n; ++i) AddRecord(set, {area, b * kSoundsPerBank + i});
}

// n is capped at the area's size: a drum-kit count of 255 adds only the area's kits.
void AddFirst(RecordSet* set, RecArea area, unsigned n) {
    const unsigned count = Span(area).count;
    for (unsigned i = 0; i < n && i < count; ++i) AddRecord(set, {area, i});
}

void AddCurrentAndState(RecordSet* set) {
    AddRecord(set, {RecArea::CurProgram, 0});
    AddRecord(set, {RecArea::CurCombi, 0});
    AddRecord(set, {RecArea::CurMulti, 0});
    AddRecord(set, {RecArea::Mode, 0});
    AddRecord(set, {RecArea::Realtime, 0});
}

// Whether a record has bytes in an image, and whether they differ between two images.
struct Compared {
    bool placed = false;
    bool differs = false;
};
// placed stays false for a record with no bytes in the image (realtime), which ChangedRecords and
// SameRecords both rely on.
Compared Compare(unsigned n, const CHUNK_REMOTESYNTH& a, const CHUNK_REMOTESYNTH& b) {
    Compared c;
    RecordPlaces(RecordOf(n), [&](unsigned offset, unsigned size) {
        c.placed = true;
        c.differs = c.differs || std::memcmp(a.Bytes() + offset, b.Bytes() + offset, size) != 0;
    });
    return c;
}

}  // namespace

// An index past the area's end is clamped to its last record, for example Multi index 200 gives
// 1380 + 127 = 1507, so a bad index never touches another area's bits.
unsigned RecordNumber(RecordId id) {
    const AreaSpan& s = Span(id.area);
    return s.first + (id.index < s.count ? id.index : s.count - 1);
}

// Linear search; a number past 1512 comes back as the realtime record.
RecordId RecordOf(unsigned number) {
    for (const AreaSpan& s : kSpans)
        if (number >= s.first && number < s.first + s.count) return {s.area, number - s.first};
    return {RecArea::Realtime, 0};
}

// Calls place once per byte range: one for a banked or global record, two for a current sound (the
// sound and its record), one byte for the mode, none for realtime.
void RecordPlaces(RecordId id, const std::function<void(unsigned offset, unsigned size)>& place) {
    if (const AREADESC* area = ImageArea(id.area)) {
        place(area->At(id.index), area->recordSize);
        return;
    }
    switch (id.area) {
        case RecArea::CurProgram:
            place(kAreaCurProgram.offset, kSizeProgram);
            place(kAreaCurProgramRecord.offset, kSizeCurSoundRecord);
            break;
        case RecArea::CurCombi:
            place(kAreaCurCombi.offset, kSizeCombi);
            place(kAreaCurCombiRecord.offset, kSizeCurSoundRecord);
            break;
        case RecArea::CurMulti:
            place(kAreaCurMulti.offset, kSizeMulti);
            place(kAreaCurMultiRecord.offset, kSizeCurSoundRecord);
            break;
        case RecArea::Mode:
            place(kOffMode, 1);
            break;
        default:
            break;
    }
}

// Image areas are checked first, then the current-sound ranges, then the mode byte; on false *id
// is left as it was.
bool RecordAt(unsigned offset, RecordId* id) {
    for (const AreaSpan& s : kSpans) {
        const AREADESC* area = ImageArea(s.area);
        if (area && offset >= area->offset && offset < area->End()) {
            *id = {s.area, (offset - area->offset) / area->recordSize};
            return true;
        }
    }
    // Both ranges of a current sound lead back to the same record, as RecordPlaces writes both.
    const struct {
        const AREADESC& area;
        RecArea record;
    } current[] = {{kAreaCurProgram, RecArea::CurProgram},   {kAreaCurCombi, RecArea::CurCombi},
                   {kAreaCurMulti, RecArea::CurMulti},       {kAreaCurProgramRecord, RecArea::CurProgram},
                   {kAreaCurCombiRecord, RecArea::CurCombi}, {kAreaCurMultiRecord, RecArea::CurMulti}};
    for (const auto& c : current)
        if (offset >= c.area.offset && offset < c.area.End()) {
            *id = {c.record, 0};
            return true;
        }
    if (offset == kOffMode) {
        *id = {RecArea::Mode, 0};
        return true;
    }
    return false;
}

void AddRecord(RecordSet* set, RecordId id) {
    set->set(RecordNumber(id));
}

bool HasRecord(const RecordSet& set, RecordId id) {
    return set.test(RecordNumber(id));
}

// Every number of the area, whether or not the model has it; callers mask with InstrumentRecords
// where that matters.
RecordSet AreaRecords(RecArea area) {
    RecordSet set;
    const AreaSpan& s = Span(area);
    for (unsigned i = 0; i < s.count; ++i) set.set(s.first + i);
    return set;
}

// Starts from every bit and removes what this model lacks: program banks from
// ProgramBankCount(model) up to kProgBankSlots.
RecordSet InstrumentRecords(unsigned char model) {
    RecordSet set;
    set.set();
    for (unsigned b = ProgramBankCount(model); b < kProgBankSlots; ++b)
        for (unsigned n = 0; n < kSoundsPerBank; ++n)
            set.reset(RecordNumber({RecArea::Program, b * kSoundsPerBank + n}));
    // Nor any external-control set: one sent to it would be refused, and the send of what follows
    // would stop there.
    if (model == kPmidTolva) set &= ~AreaRecords(RecArea::ExtControl);
    return set;
}

// The areas a full memory dump carries: no current sounds, mode or realtime, which is what
// RecordNames tests for "any of its memory".
RecordSet AllDumpRecords(unsigned char model) {
    RecordSet set = AreaRecords(RecArea::Global) | AreaRecords(RecArea::DrumKit) |
                    AreaRecords(RecArea::ArpPattern) | AreaRecords(RecArea::Program) |
                    AreaRecords(RecArea::Combi) | AreaRecords(RecArea::Multi);
    if (model != kPmidTolva) set |= AreaRecords(RecArea::ExtControl);
    return set & InstrumentRecords(model);
}

// Bank filters go through AddBanks and item counts through AddFirst; the global record only when
// its byte is non-zero.
RecordSet FilterRecords(const FXBFILTERINFO& f) {
    RecordSet set;
    AddBanks(&set, RecArea::Combi, f.combiBank, kCombiBankCount, f.combiCount);
    AddBanks(&set, RecArea::Multi, f.multiBank, kMultiBankCount, f.multiCount);
    AddBanks(&set, RecArea::Program, f.progBank, kProgBankSlots, f.progCount);
    AddFirst(&set, RecArea::DrumKit, f.drumkitCount);
    AddFirst(&set, RecArea::ArpPattern, f.arpCount);
    AddFirst(&set, RecArea::ExtControl, f.extCount);
    if (f.global != 0) AddRecord(&set, {RecArea::Global, 0});
    // Filtered dumps always bring the current sounds, the mode and the realtime record.
    AddCurrentAndState(&set);
    return set;
}

// Not masked by model: FTYPE_ALL includes every external-control set and program bank slot even
// where the instrument lacks them.
RecordSet KindRecords(FTYPE kind, unsigned index, const FXBFILTERINFO& filter) {
    RecordSet set;
    // index selects a whole bank; one past the last bank adds nothing.
    auto bank = [&](RecArea area, unsigned banks) {
        if (index < banks)
            for (unsigned n = 0; n < kSoundsPerBank; ++n) AddRecord(&set, {area, index * kSoundsPerBank + n});
    };
    auto item = [&](RecArea area) {
        if (index < Span(area).count) AddRecord(&set, {area, index});
    };
    switch (kind) {
        case FTYPE_ALL:
            set = AreaRecords(RecArea::Global) | AreaRecords(RecArea::DrumKit) |
                  AreaRecords(RecArea::ArpPattern) | AreaRecords(RecArea::ExtControl) |
                  AreaRecords(RecArea::Program) | AreaRecords(RecArea::Combi) | AreaRecords(RecArea::Multi);
            AddCurrentAndState(&set);
            break;
        case FTYPE_FILTERED:
        case FTYPE_VSTBANK:
            set = FilterRecords(filter);
            break;
        case FTYPE_ALLPROG:
            set = AreaRecords(RecArea::Program);
            break;
        case FTYPE_ALLCOMBI:
            set = AreaRecords(RecArea::Combi);
            break;
        case FTYPE_ALLMULTI:
            set = AreaRecords(RecArea::Multi);
            break;
        case FTYPE_BANKPROG:
            bank(RecArea::Program, kProgBankSlots);
            break;
        case FTYPE_BANKCOMBI:
            bank(RecArea::Combi, kCombiBankCount);
            break;
        case FTYPE_PROG:
        case FTYPE_VSTPROG:
            AddRecord(&set, {RecArea::CurProgram, 0});
            break;
        case FTYPE_COMBI:
        case FTYPE_VSTCOMBI:
            AddRecord(&set, {RecArea::CurCombi, 0});
            break;
        case FTYPE_MULTI:
        case FTYPE_VSTMULTI:
            AddRecord(&set, {RecArea::CurMulti, 0});
            break;
        case FTYPE_ALLDKIT:
            set = AreaRecords(RecArea::DrumKit);
            break;
        case FTYPE_ALLAPAT:
            set = AreaRecords(RecArea::ArpPattern);
            break;
        case FTYPE_ALLEXTC:
            set = AreaRecords(RecArea::ExtControl);
            break;
        case FTYPE_DKIT:
            item(RecArea::DrumKit);
            break;
        case FTYPE_APAT:
            item(RecArea::ArpPattern);
            break;
        case FTYPE_EXTC:
            item(RecArea::ExtControl);
            break;
        // An unknown kind yields an empty set.
        default:
            break;
    }
    return set;
}

// Records without bytes (realtime) never count as changed.
RecordSet ChangedRecords(const CHUNK_REMOTESYNTH& a, const CHUNK_REMOTESYNTH& b) {
    RecordSet set;
    for (unsigned n = 0; n < kRecordCount; ++n)
        if (Compare(n, a, b).differs) set.set(n);
    return set;
}

// The subset of set whose bytes match in both images; realtime, having no bytes, is never counted
// as the same.
RecordSet SameRecords(const RecordSet& set, const CHUNK_REMOTESYNTH& a, const CHUNK_REMOTESYNTH& b) {
    RecordSet same;
    for (unsigned n = 0; n < kRecordCount; ++n) {
        if (!set.test(n)) continue;
        const Compared c = Compare(n, a, b);
        if (c.placed && !c.differs) same.set(n);
    }
    return same;
}

// Copies only the byte ranges of the chosen records; other bytes of to stay as they were.
void CopyRecords(const RecordSet& set, const CHUNK_REMOTESYNTH& from, CHUNK_REMOTESYNTH* to) {
    for (unsigned n = 0; n < kRecordCount; ++n) {
        if (!set.test(n)) continue;
        RecordPlaces(RecordOf(n), [&](unsigned offset, unsigned size) {
            std::memcpy(to->Bytes() + offset, from.Bytes() + offset, size);
        });
    }
}

// Only records this model has are counted and owed, but MakeSomeones gets the unmasked set.
void COwedRecords::Mark(const RecordSet& set) {
    const RecordSet marked = set & InstrumentRecords(m_model);
    for (unsigned n = 0; n < kRecordCount; ++n)
        if (marked.test(n)) ++m_changes[n];
    m_owed |= marked;
    MakeSomeones(set);
    // m_marks counts calls that marked at least one record, not records.
    if (marked.any()) ++m_marks;
    // A current sound changed (edited, loaded, chosen by the editor): that change is newer.
    for (RecArea area : {RecArea::CurProgram, RecArea::CurCombi, RecArea::CurMulti})
        if (HasRecord(marked, {area, 0})) Unfollow({area, 0});
}

// With nothing owed, DropFollowers switches every follower off.
void COwedRecords::Clear() {
    m_owed.reset();
    DropFollowers();
}

// Owes the records again without bumping their change counters, so a snapshot taken before still
// matches them.
void COwedRecords::Reopen(const RecordSet& set) {
    m_owed |= set & InstrumentRecords(m_model);
}

// Followers whose slot is no longer owed stop following.
void COwedRecords::Settle(const RecordSet& set) {
    m_owed &= ~set;
    DropFollowers();
}

int COwedRecords::FollowIndex(RecordId current) {
    switch (current.area) {
        case RecArea::CurProgram:
            return 0;
        case RecArea::CurCombi:
            return 1;
        case RecArea::CurMulti:
            return 2;
        default:
            return -1;
    }
}

// A follower is only switched on when its slot is owed at the time; a non-current record leaves
// all three untouched.
void COwedRecords::Follow(RecordId current, RecordId slot) {
    const int i = FollowIndex(current);
    if (i >= 0) m_follow[i] = {IsOwed(slot), slot};
}

void COwedRecords::Unfollow(RecordId current) {
    const int i = FollowIndex(current);
    if (i >= 0) m_follow[i].on = false;
}

void COwedRecords::DropFollowers() {
    for (Following& f : m_follow)
        if (f.on && !IsOwed(f.slot)) f.on = false;
}

// changes is the counter snapshot taken when set was sent; the returned pairs name each current
// sound whose followed slot has just been taken.
std::vector<std::pair<RecordId, RecordId>> COwedRecords::ClearAccepted(const RecordSet& set,
                                                                       const std::vector<uint32_t>& changes) {
    std::vector<std::pair<RecordId, RecordId>> caught;
    // Only records not edited since the snapshot leave the owed set; one edited meanwhile stays
    // owed.
    ClearUnchanged(set, changes);
    const RecArea currents[] = {RecArea::CurProgram, RecArea::CurCombi, RecArea::CurMulti};
    for (int i = 0; i < 3; ++i) {
        Following& f = m_follow[i];
        // Reports followers only when their slot was in this accepted set and is now settled.
        if (!f.on || IsOwed(f.slot) || !HasRecord(set, f.slot)) continue;
        caught.emplace_back(RecordId{currents[i], 0}, f.slot);
        f.on = false;
    }
    // Runs after the loop: done first, it would switch off the followers just caught before they
    // were reported.
    DropFollowers();
    return caught;
}

void COwedRecords::Mark(RecordId id) {
    RecordSet set;
    AddRecord(&set, id);
    Mark(set);
}

// A record past the snapshot's end has no count to compare and stays owed.
void COwedRecords::ClearUnchanged(const RecordSet& set, const std::vector<uint32_t>& changes) {
    for (unsigned n = 0; n < kRecordCount; ++n)
        if (set.test(n) && n < changes.size() && changes[n] == m_changes[n]) m_owed.reset(n);
}

void COwedRecords::ClearIfUnchanged(const RecordSet& set, const std::vector<uint32_t>& changes) {
    ClearUnchanged(set, changes);
    DropFollowers();
}

namespace {
// Wrap-safe for the 32-bit millisecond tick: now 5 and at 0xFFFFFFF0 differ by 21, so at is due.
bool Due(uint32_t now, uint32_t at) {
    return static_cast<int32_t>(now - at) >= 0;
}
}  // namespace

// Any record got through, so a standing give-up no longer blocks later tries.
void CSendLedger::Accept(const RecordSet& set) {
    Release(set);
    if (set.any()) m_giveUpStands = false;
}

// The change count is kept so that Free lets the record go again once it is edited.
void CSendLedger::Refuse(const RecordSet& set, const std::vector<uint32_t>& changes) {
    for (unsigned n = 0; n < kRecordCount; ++n)
        if (set.test(n)) m_entries[n] = {Hold::Refused, 0, n < changes.size() ? changes[n] : 0, 0, false};
}

void CSendLedger::Cancel(const RecordSet& set, const std::vector<uint32_t>& changes) {
    for (unsigned n = 0; n < kRecordCount; ++n)
        if (set.test(n)) m_entries[n] = {Hold::Cancelled, 0, n < changes.size() ? changes[n] : 0, 0, false};
}

// Returns only the records given up by this failure, each once; failures after a give-up stands
// join it silently.
RecordSet CSendLedger::Fail(const RecordSet& set, const std::vector<uint32_t>& changes, size_t bytes,
                            uint32_t now, unsigned microsPerByte) {
    RecordSet last;
    for (unsigned n = 0; n < kRecordCount; ++n) {
        if (!set.test(n)) continue;
        Entry& e = m_entries[n];
        // Tries count on only while it keeps failing; held otherwise, it starts again.
        const int tries = (e.hold == Hold::Failing ? e.tries : 0) + 1;
        e.change = n < changes.size() ? changes[n] : 0;
        e.tries = tries;
        // Set by GiveUpFailing and cleared by an accepted send.
        if (m_giveUpStands) {
            // Told already, and nothing got through since: no chain of tries ending in another box.
            e.hold = Hold::GaveUp;
        } else if (tries >= kTries) {
            e.hold = Hold::GaveUp;
            last.set(n);
        } else {
            e.hold = Hold::Failing;
            e.nextAt = now + PauseMs(tries, bytes, microsPerByte);
        }
    }
    return last;
}

// Turns every failing record into a give-up at once and makes later failures give up at once until
// something is accepted.
RecordSet CSendLedger::GiveUpFailing() {
    m_giveUpStands = true;
    RecordSet given;
    for (unsigned n = 0; n < kRecordCount; ++n) {
        if (m_entries[n].hold != Hold::Failing) continue;
        m_entries[n].hold = Hold::GaveUp;
        given.set(n);
    }
    return given;
}

void CSendLedger::Told(const RecordSet& set) {
    for (unsigned n = 0; n < kRecordCount; ++n)
        if (set.test(n)) m_entries[n].told = true;
}

// The records of set already told to the user.
RecordSet CSendLedger::ToldOf(const RecordSet& set) const {
    RecordSet told;
    for (unsigned n = 0; n < kRecordCount; ++n)
        if (set.test(n) && m_entries[n].told) told.set(n);
    return told;
}

void CSendLedger::Release(const RecordSet& set) {
    for (unsigned n = 0; n < kRecordCount; ++n)
        if (set.test(n)) m_entries[n] = Entry{};
}

// change is the record's current edit count, compared with the one kept when the hold began.
bool CSendLedger::Free(unsigned n, uint32_t change, uint32_t now) const {
    const Entry& e = m_entries[n];
    switch (e.hold) {
        case Hold::None:
            return true;
        case Hold::Failing:
            return Due(now, e.nextAt);
        case Hold::GaveUp:
            // Edited since, once something got through again: its edits went as changes meanwhile.
            return !m_giveUpStands && change != e.change;
        default:
            // Edited since: the edit is the user's word to send it.
            return change != e.change;
    }
}

// The owed records that may be sent without the user asking: not held, due to retry, or edited
// since a refusal, cancel or give-up.
RecordSet CSendLedger::Automatic(const RecordSet& owed, const std::vector<uint32_t>& changes,
                                 uint32_t now) const {
    RecordSet set;
    for (unsigned n = 0; n < kRecordCount; ++n)
        if (owed.test(n) && Free(n, n < changes.size() ? changes[n] : 0, now)) set.set(n);
    return set;
}

// True only for a record with a hold that still stands.
bool CSendLedger::IsHeld(RecordId id, uint32_t change, uint32_t now) const {
    const unsigned n = RecordNumber(id);
    return m_entries[n].hold != Hold::None && !Free(n, change, now);
}

// 0 when none of set is failing.
int CSendLedger::MostTries(const RecordSet& set) const {
    int most = 0;
    for (unsigned n = 0; n < kRecordCount; ++n)
        if (set.test(n) && m_entries[n].hold == Hold::Failing) most = std::max(most, m_entries[n].tries);
    return most;
}

// The earliest retry time among owed failing records; *at is only written, and only read, when
// there is one.
bool CSendLedger::NextTry(const RecordSet& owed, uint32_t* at) const {
    bool any = false;
    for (unsigned n = 0; n < kRecordCount; ++n) {
        const Entry& e = m_entries[n];
        if (!owed.test(n) || e.hold != Hold::Failing) continue;
        // Wrap-safe as Due: the signed difference picks the earlier time across the tick's wrap.
        if (!any || static_cast<int32_t>(e.nextAt - *at) < 0) *at = e.nextAt;
        any = true;
    }
    return any;
}

// For example tries 3, 30000 bytes at 320 microseconds a byte: 4000 + 9600 = 13600 ms; the sum is
// capped at ten minutes.
uint32_t CSendLedger::PauseMs(int tries, size_t bytes, unsigned microsPerByte) {
    // A part is given at least as long again as it takes on the wire at its pace.
    const uint32_t first = 1000u << std::min(std::max(tries - 1, 0), 4);
    const uint64_t wire = static_cast<uint64_t>(bytes) * microsPerByte / 1000u;
    return static_cast<uint32_t>(std::min<uint64_t>(first + wire, 10u * 60u * 1000u));
}

// most caps the names shown; others adds unnamed items to the count, for example {A, B, C} with
// most 2 gives "A, B and 1 more".
std::string JoinNames(const std::vector<std::string>& names, size_t most, size_t others) {
    std::string text;
    const size_t shown = std::min(names.size(), most);
    const size_t more = (names.size() - shown) + others;
    // Read as a sentence: "A, B and C", or "A, B and 3 more".
    for (size_t i = 0; i < shown; ++i)
        text += (i == 0 ? "" : i + 1 == shown && more == 0 ? " and " : ", ") + names[i];
    if (more > 0) text += formatstring(" and %u more", static_cast<unsigned>(more));
    return text;
}

// Names only what this model has, whole areas and whole banks as one name each, in the order the
// editor shows them.
std::vector<std::string> RecordNames(const RecordSet& set, unsigned char model) {
    RecordSet mine = set & InstrumentRecords(model);
    std::vector<std::string> names;
    // Every text that names records says what the instrument has not (yet) taken: an area whole
    // reads "did not take any of the drum kits".
    const RecordSet all = AllDumpRecords(model);
    // The current sounds, mode and realtime are left in mine and named after it.
    if ((mine & all) == all) {
        names.push_back("any of its memory");
        mine &= ~all;
    }
    auto whole = [&](RecArea area, const char* name) {
        const RecordSet every = AreaRecords(area) & InstrumentRecords(model);
        // An area this model lacks entirely, or one only partly in mine, is not named whole.
        if (every.none() || (mine & every) != every) return false;
        names.push_back(name);
        return true;
    };
    // Numbered as the editor's pages and lists show them.
    auto items = [&](RecArea area, const char* all, const char* one) {
        if (whole(area, all)) return;
        for (unsigned i = 0; i < Span(area).count; ++i)
            if (HasRecord(mine, {area, i})) names.push_back(formatstring(one, i));
    };
    // Letters from A per bank, sounds numbered 000 to 127 within it; a full bank reads "Program
    // Bank B".
    auto banks = [&](RecArea area, unsigned bankCount, const char* all, const char* kind) {
        if (whole(area, all)) return;
        for (unsigned b = 0; b < bankCount; ++b) {
            const char letter = static_cast<char>('A' + b);
            RecordSet bank;
            for (unsigned n = 0; n < kSoundsPerBank; ++n) AddRecord(&bank, {area, b * kSoundsPerBank + n});
            if ((mine & bank) == bank) {
                names.push_back(formatstring("%s Bank %c", kind, letter));
                continue;
            }
            for (unsigned n = 0; n < kSoundsPerBank; ++n)
                if (HasRecord(mine, {area, b * kSoundsPerBank + n}))
                    names.push_back(formatstring("%s %c%03u", kind, letter, n));
        }
    };
    items(RecArea::Global, "the global data", "the global data");
    items(RecArea::DrumKit, "any of the drum kits", "Drum Kit %02u");
    items(RecArea::ArpPattern, "any of the arpeggio patterns", "Arpeggio Pattern U%03u");
    items(RecArea::ExtControl, "any of the external-control sets", "External-Control Set %02u");
    banks(RecArea::Program, ProgramBankCount(model), "any of the program banks", "Program");
    banks(RecArea::Combi, kCombiBankCount, "any of the combination banks", "Combination");
    items(RecArea::Multi, "any of the multis", "Multi %03u");
    items(RecArea::CurProgram, "the current program", "the current program");
    items(RecArea::CurCombi, "the current combination", "the current combination");
    items(RecArea::CurMulti, "the current multi", "the current multi");
    items(RecArea::Mode, "the mode", "the mode");
    items(RecArea::Realtime, "the realtime controls", "the realtime controls");
    return names;
}

}  // namespace QorX0
