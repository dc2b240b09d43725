#pragma once
// The records of the instrument's data as the editor names them, sets of them, and the set the
// instrument still owes the editor an acceptance of.
//
// A record is one unit the instrument takes in a dump of its own: the global data, one drum kit,
// arpeggio pattern or external-control set, one program, combination or multi of a memory bank, one
// of the three current sounds (its edit buffer with the record that names its slot), the mode, and
// the realtime controls (knob positions, kept beside the image). The owed set holds no bytes: what is
// sent is always the editor's image as it is at the time of the send.
#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Files/PersistParams.h"
#include "Common/Model/SynthData.h"

namespace QorX0 {

enum class RecArea : uint8_t {
    Global,
    DrumKit,
    ArpPattern,  // user patterns, by the instrument's number (0 to 250)
    ExtControl,
    Program,  // bank * 128 + number
    Combi,    // bank * 128 + number
    Multi,
    CurProgram,
    CurCombi,
    CurMulti,
    Mode,
    Realtime,
};

struct RecordId {
    RecArea area;
    unsigned index;
};

// Every record by a number of its own, 0 to kRecordCount - 1.
constexpr unsigned kRecordCount = 1 + 40 + 251 + 64 + kProgBankSlots * kSoundsPerBank +
                                  kCombiBankCount * kSoundsPerBank + kSoundsPerBank + 3 + 1 + 1;
using RecordSet = std::bitset<kRecordCount>;

unsigned RecordNumber(RecordId id);
RecordId RecordOf(unsigned number);
// The image bytes of a record (none for the realtime controls); a current sound has two places, its
// edit buffer and its record.
void RecordPlaces(RecordId id, const std::function<void(unsigned offset, unsigned size)>& place);
// The record that holds an image byte (the realtime controls are never found).
bool RecordAt(unsigned offset, RecordId* id);

// The records of one area, and of all areas.
RecordSet AreaRecords(RecArea area);
void AddRecord(RecordSet* set, RecordId id);
bool HasRecord(const RecordSet& set, RecordId id);

// The records the instrument of a model has (the Tolva has no fifth program bank and no
// external-control sets).
RecordSet InstrumentRecords(unsigned char model);
// What the instrument's all-data dump brings (on the Tolva, no external-control sets), without the
// current sounds, the mode and the realtime controls.
RecordSet AllDumpRecords(unsigned char model);
// The records a filtered set (a host's bank chunk) holds: the filter's banks, counts and global
// switch, and always the three current sounds, the mode and the realtime controls.
RecordSet FilterRecords(const FXBFILTERINFO& filter);
// The records a native stream of this kind brings when loaded at index (a filtered set: through its
// own filter). PCG kinds name no fixed records: none.
RecordSet KindRecords(FTYPE kind, unsigned index, const FXBFILTERINFO& filter);
// The records of set as the user reads them, in the order of the instrument's memory: every box,
// notice and question that names records takes its names from here. A record is numbered as the
// editor shows it ("Drum Kit 03", "Program A000"); a bank whole is one name ("Program Bank A"), an
// area whole too, as a text of what the instrument has not taken reads it ("any of the drum kits",
// "any of its memory").
std::vector<std::string> RecordNames(const RecordSet& set, unsigned char model);
// The first `most` names, comma-separated, then "and N more" for the rest and for `others` not named.
std::string JoinNames(const std::vector<std::string>& names, size_t most, size_t others = 0);
// The records whose bytes differ between two images.
RecordSet ChangedRecords(const CHUNK_REMOTESYNTH& a, const CHUNK_REMOTESYNTH& b);
// The records of set whose bytes are the same in two images (never the realtime controls, which are
// in no image).
RecordSet SameRecords(const RecordSet& set, const CHUNK_REMOTESYNTH& a, const CHUNK_REMOTESYNTH& b);
// Copies the records of set from one image to another (the realtime controls are not in an image).
void CopyRecords(const RecordSet& set, const CHUNK_REMOTESYNTH& from, CHUNK_REMOTESYNTH* to);

// The set of records the instrument has not yet accepted, with a count of the changes made to each:
// a send clears a record only when no change came after the bytes it sent were taken. The owner
// guards it with its image lock.
class COwedRecords {
public:
    explicit COwedRecords(unsigned char model) : m_model(model), m_changes(kRecordCount, 0) {}

    // Marks the records owed (those the instrument of the model does not have are left out) and
    // counts a change to each.
    void Mark(const RecordSet& set);
    void Mark(RecordId id);
    bool IsOwed(RecordId id) const { return m_owed.test(RecordNumber(id)); }
    const RecordSet& Owed() const { return m_owed; }
    bool Any() const { return m_owed.any(); }
    size_t Count() const { return m_owed.count(); }
    // The changes counted so far, to hand back to ClearIfUnchanged.
    std::vector<uint32_t> Changes() const { return m_changes; }
    uint32_t ChangesOf(RecordId id) const { return m_changes[RecordNumber(id)]; }
    // How many times records were marked, in all.
    uint64_t Marks() const { return m_marks; }
    // Clears the records of set that saw no change since changes was taken.
    void ClearIfUnchanged(const RecordSet& set, const std::vector<uint32_t>& changes);
    void Clear();
    // The instrument no longer holds what the editor has of these, though the editor changed nothing
    // (a send switched its mode to hand it a current sound): owed, with no change counted, so that the
    // send that moved it clears them once it has put them back.
    void Reopen(const RecordSet& set);
    // The instrument holds these already (it sent the same bytes, or sent them by itself): no longer
    // owed.
    void Settle(const RecordSet& set);

    // A sound the instrument chose on a slot the editor owes plays the instrument's own slot. Once
    // the editor's slot is accepted, the current sound takes it again. The wait ends with the current
    // sound's next change (marked, or edited as it plays), another choice, or the slot owed no more
    // for any other reason than an accepted send.
    void Follow(RecordId current, RecordId slot);
    void Unfollow(RecordId current);
    // What a send got accepted: cleared as by ClearIfUnchanged. Gives the current sounds whose slot
    // was among them (they follow it no more), each with its slot.
    std::vector<std::pair<RecordId, RecordId>> ClearAccepted(const RecordSet& set,
                                                             const std::vector<uint32_t>& changes);

    // Whose each record is: someone's (loaded, edited, chosen, restored by a host: Mark makes a
    // record so), the instrument's (read from it), or nobody's (the initial image a fresh editor
    // shows). Only someone's records are saved while the image is not whole; nobody's are never
    // sent or stored as data.
    void MakeSomeones(const RecordSet& set) {
        m_someones |= set;
        m_instruments &= ~set;
    }
    void MakeInstruments(const RecordSet& set) {
        m_instruments |= set;
        m_someones &= ~set;
    }
    void MakeNobodys(const RecordSet& set) {
        m_someones &= ~set;
        m_instruments &= ~set;
    }
    const RecordSet& Someones() const { return m_someones; }
    const RecordSet& Instruments() const { return m_instruments; }
    bool IsNobodys(RecordId id) const {
        const unsigned n = RecordNumber(id);
        return !m_someones.test(n) && !m_instruments.test(n);
    }
    // Every record of the instrument's memory is someone's or the instrument's: a save holds the
    // image whole.
    bool Whole() const { return (AllDumpRecords(m_model) & ~(m_someones | m_instruments)).none(); }

private:
    struct Following {
        bool on = false;
        RecordId slot{RecArea::Program, 0};
    };
    // By current sound: program, combination, multi.
    static int FollowIndex(RecordId current);
    // The slots no longer owed end their followers' wait.
    void DropFollowers();
    void ClearUnchanged(const RecordSet& set, const std::vector<uint32_t>& changes);

    const unsigned char m_model;
    RecordSet m_owed;
    std::vector<uint32_t> m_changes;
    uint64_t m_marks = 0;
    Following m_follow[3];
    RecordSet m_someones;
    RecordSet m_instruments;
};

// What became of the sends of owed records that did not get through: refused by the instrument,
// cancelled by the user, failing without an answer (with its tries and the time of the next), or
// given up after the last try. A held record stays owed; the sends that start by themselves (after
// an edit elsewhere, a retry, the current sounds read again) leave it out, until a load, a
// connection, the user's Connect or a command sends it (Release), or an edit of it (its change count
// moves on). A failing record is tried again once its pause is over; an edit does not shorten the
// pause.
// A give-up is told once: from then until the instrument takes a dump again (Accept) or the user
// sends anew (EndGiveUp), an edit does not free what gave up, and a record that fails gives up at
// its first try, untold: one interface that loses its answers is one box, not one per edit.
// Plain rules with the time given: the owner guards it with its image lock.
class CSendLedger {
public:
    // Tries of a failing record before the user is told and it waits (the first send included).
    static constexpr int kTries = 3;
    enum class Hold : uint8_t { None, Refused, Cancelled, Failing, GaveUp };

    CSendLedger() : m_entries(kRecordCount) {}

    // Parts the instrument took: nothing holds them any more, and a give-up told no longer stands.
    void Accept(const RecordSet& set);
    // Refused or cancelled at the change counts given.
    void Refuse(const RecordSet& set, const std::vector<uint32_t>& changes);
    void Cancel(const RecordSet& set, const std::vector<uint32_t>& changes);
    // A part of bytes failed without an answer at now: each record counts a try; the records whose
    // last try this was are given (the user is told of them once). While a give-up stands, each
    // gives up at once and none is given.
    // The wire's pace, microseconds a byte: the slowest (a DIN cable's) unless measured.
    static constexpr unsigned kSlowestMicrosPerByte = 320;
    RecordSet Fail(const RecordSet& set, const std::vector<uint32_t>& changes, size_t bytes, uint32_t now,
                   unsigned microsPerByte = kSlowestMicrosPerByte);
    // The user is told that a part did not get through: every record still being tried gives up with
    // it (the same interface loses their answers too), so that the user is told once and nothing more
    // goes by itself; the give-up stands. Gives the records that gave up now.
    RecordSet GiveUpFailing();
    // A give-up was told and nothing got through since.
    bool GiveUpStands() const { return m_giveUpStands; }
    // The user's command told in its own box that these did not get through, and that they are tried
    // again: their give-up, when it comes, is not told again, until they are sent anew (Release) or
    // taken (Accept).
    void Told(const RecordSet& set);
    // The records of set the user was told of so.
    RecordSet ToldOf(const RecordSet& set) const;
    // The user's load, connection, Connect or command sends anew: what fails now is told again.
    void EndGiveUp() { m_giveUpStands = false; }
    // A load, a connection, the user's Connect or a command: the records are free again.
    void Release(const RecordSet& set);
    void Release() { Release(~RecordSet()); }

    // The records of owed a send that starts by itself may take at now.
    RecordSet Automatic(const RecordSet& owed, const std::vector<uint32_t>& changes, uint32_t now) const;
    // Whether a record is held from those sends, as its change count now stands: an edit of it then
    // marks it and sends it whole.
    bool IsHeld(RecordId id, uint32_t change, uint32_t now) const;
    Hold HoldOf(RecordId id) const { return m_entries[RecordNumber(id)].hold; }
    int Tries(RecordId id) const { return m_entries[RecordNumber(id)].tries; }
    // The most tries any record of set has had: a send of them goes in smaller parts after each.
    int MostTries(const RecordSet& set) const;
    // When the next failing record of owed is due; false when none is failing.
    bool NextTry(const RecordSet& owed, uint32_t* at) const;
    // The pause before try number tries + 1 of a part of bytes: doubling from a second, and longer
    // by the time the bytes take on the wire at its pace.
    static uint32_t PauseMs(int tries, size_t bytes, unsigned microsPerByte = kSlowestMicrosPerByte);

private:
    struct Entry {
        Hold hold = Hold::None;
        int tries = 0;
        uint32_t change = 0;  // the change count it was held at
        uint32_t nextAt = 0;  // Failing: when it may go again
        bool told = false;    // a command's box told its failure (Told)
    };
    bool Free(unsigned n, uint32_t change, uint32_t now) const;
    std::vector<Entry> m_entries;
    bool m_giveUpStands = false;
};

}  // namespace QorX0
