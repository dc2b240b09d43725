// What the instrument sends: dumps, parameter, mode and program changes, master volume and short
// messages (all on the MIDI read thread); and the outgoing real-time path.
//
// A dump's bank, number or index comes from the wire: one outside the model's banks and counts is
// refused before anything is written. Copies into the image are made under the image lock, which
// is released before sleeps, section notifications and events.
#include <cstring>
#include <exception>
#include <utility>
#include <vector>

#include "Common/Link/RemoteSynthImpl.h"
#include "Linux/SysTick.h"
#include "Linux/Trace.h"

namespace QorX0 {

namespace {

constexpr unsigned kAllDumpStepPauseMs = 30;
constexpr int kPidGlobalPatternNo = 0x7C00;
constexpr int kArpStepParamFirst = 5;
constexpr int kArpStepParamLast = 21;

// A dump no request waits for: written or edited on the instrument's panel and sent from there.
bool OwnDump(IRemoteMIDI* link) {
    return link != nullptr && !link->DumpAsked();
}

// The bytes of a current sound's record that name its slot: no dump carries them.
bool IsCurrentSoundRecordPlace(unsigned offset) {
    return offset == kAreaCurProgramRecord.offset || offset == kAreaCurCombiRecord.offset ||
           offset == kAreaCurMultiRecord.offset;
}

// A bank, number or index from the wire that the model does not have: nothing is written.
int RefuseIndex(const char* what, int a, int b) {
    TRACE("RemoteSynth: %s index out of range, bank=%d number=%d\n", what, a, b);
    return QN_FAIL;
}

}  // namespace

bool CRemoteSynthImpl::CheckSize(const char* what, unsigned expected, unsigned length) {
    if (length >= expected) return true;
    TRACE("RemoteSynth: %s size incorrect, expected=%u actual=%u\n", what, expected, length);
    return false;
}

void CRemoteSynthImpl::CopyIn(unsigned offset, const void* data, unsigned count) {
    if (offset > kSizeImage || count > kSizeImage - offset) return;
    CImageGuard g(this);
    std::memcpy(m_image->Bytes() + offset, data, count);
}

bool CRemoteSynthImpl::CopyReceived(unsigned offset, const void* data, unsigned count, bool ownWord) {
    if (offset > kSizeImage || count > kSizeImage - offset) return true;
    IRemoteMIDI* link = m_link;
    // A late answer changes (or, over what the editor owes, not) records the user was told of as
    // unchanged: the user hears which, once the image is free again.
    const bool late = link != nullptr && link->DumpLate();
    RecordSet kept, came;
    const bool result = CopyReceivedLocked(offset, data, count, ownWord, late ? &kept : nullptr, &came);
    if (late) TellLate(kept, came);
    return result;
}

void CRemoteSynthImpl::TellLate(const RecordSet& kept, const RecordSet& came) {
    if (kept.any()) {
        TellUser("The instrument's late answer did not replace " + JoinNames(RecordNames(kept, m_model), 4) +
                 ": the editor keeps its own, not yet sent, and sends it to the instrument.");
        return;
    }
    if (came.none()) return;
    // Named as what the editor now shows.
    std::vector<std::string> names = RecordNames(came, m_model);
    for (std::string& name : names)
        if (name.rfind("any of ", 0) == 0) name.erase(0, 7);
    TellUser(
        "The instrument's answer came late, after the receive had failed: the editor now shows the "
        "instrument's " +
        JoinNames(names, 4) + ".");
}

bool CRemoteSynthImpl::CopyReceivedLocked(unsigned offset, const void* data, unsigned count, bool ownWord,
                                          RecordSet* keptLate, RecordSet* came) {
    IRemoteMIDI* link = m_link;
    const bool answer = link == nullptr || link->DumpAnswers();
    CImageGuard g(this);
    // A receive under way fills its scratch image with its answer: the editor shows it only once it is
    // whole. Any other dump (the instrument's own, or a late answer of a request given up on) is taken
    // now, by its own rule below, and goes into the scratch as well, so that the receive, taken later,
    // brings nothing older over it.
    if (m_receiveTarget != nullptr) {
        std::memcpy(m_receiveTarget->Bytes() + offset, data, count);
        if (answer) return true;
    }
    // What waits for the instrument is newer than what it sends when the editor asked for it: an owed
    // record keeps the editor's. A dump nobody asked for was written or edited on the instrument's
    // panel: that is newer, and each record it brings whole is owed no more. A record the running
    // send may still carry as the editor had it (sent, not yet accepted, or still to go in its round)
    // would put the editor's older bytes over the panel's: it is owed again, so that the panel's
    // bytes follow and the two end equal.
    std::vector<std::pair<unsigned, std::vector<uint8_t>>> kept;
    RecordSet taken, keptRecords;
    const RecordSet watched = m_owed.Owed() | (ownWord ? m_sending : RecordSet());
    if (watched.any()) {
        for (unsigned n = 0; n < kRecordCount; ++n) {
            if (!watched.test(n)) continue;
            bool inside = true, touched = false;
            RecordPlaces(RecordOf(n), [&](unsigned at, unsigned size) {
                // A current sound's dump is its edit buffer; the slot it is on comes by its choice.
                if (IsCurrentSoundRecordPlace(at)) return;
                touched = touched || (at < offset + count && at + size > offset);
                inside = inside && at >= offset && at + size <= offset + count;
            });
            if (!touched) continue;
            if (ownWord && inside) {
                taken.set(n);
                continue;
            }
            if (!m_owed.IsOwed(RecordOf(n))) continue;  // watched only as being sent
            keptRecords.set(n);
            RecordPlaces(RecordOf(n), [&](unsigned at, unsigned size) {
                if (at < offset + count && at + size > offset)
                    kept.emplace_back(
                        at, std::vector<uint8_t>(m_image->Bytes() + at, m_image->Bytes() + at + size));
            });
        }
    }
    if (keptLate != nullptr) {
        *keptLate |= keptRecords;
        for (unsigned n = 0; n < kRecordCount && ownWord; ++n) {
            bool inside = true, touched = false;
            RecordPlaces(RecordOf(n), [&](unsigned at, unsigned size) {
                if (IsCurrentSoundRecordPlace(at)) return;
                touched = touched || (at < offset + count && at + size > offset);
                inside = inside && at >= offset && at + size <= offset + count;
            });
            if (touched && inside) came->set(n);
        }
    }
    std::memcpy(m_image->Bytes() + offset, data, count);
    for (const auto& [at, bytes] : kept) std::memcpy(m_image->Bytes() + at, bytes.data(), bytes.size());
    if (taken.any()) {
        TRACE("RemoteSynth: the instrument's own dump replaces %u owed record(s)\n",
              static_cast<unsigned>(taken.count()));
        m_owed.Settle(taken);
        m_ledger.Release(taken);
        const RecordSet again = taken & m_sending;
        if (again.any()) {
            TRACE("RemoteSynth: %u of them are being sent; they are sent again as the instrument has them\n",
                  static_cast<unsigned>(again.count()));
            m_owed.Mark(again);
        }
    }
    return false;
}

void CRemoteSynthImpl::ClearProgPlayLocal() {
    m_progPlay.ClearLocalRecord();
}

// ---------------------------------------------------------------- current sounds

int CRemoteSynthImpl::OnRcvCurProgDump(IRemoteMIDI* link, const void* data, unsigned size) {
    // The sound an audition replaced stays until it ends; the other current sounds are the
    // instrument's as ever (a connection or a receive reads them meanwhile).
    if (AuditionHolds(kModeProgPlay)) return 0;
    if (!data || !CheckSize("PROG", kSizeProgram, size)) return QN_FAIL;
    if (CopyReceived(kAreaCurProgram.offset, data, kSizeProgram, OwnDump(link))) return 0;
    // In program play it is the program read back with the performance offsets the rows still show.
    if (GetMode() != kModeProgPlay) ClearProgPlayLocal();
    m_progPlay.OnReinitialized();
    m_progEdit.OnReinitialized();
    m_patterns.APATUpdateSel();
    return 0;
}

int CRemoteSynthImpl::OnRcvCurCombiDump(IRemoteMIDI* link, const void* data, unsigned size) {
    if (AuditionHolds(kModeCombiPlay)) return 0;
    if (!data || !CheckSize("COMBI", kSizeCombi, size)) return QN_FAIL;
    if (CopyReceived(kAreaCurCombi.offset, data, kSizeCombi, OwnDump(link))) return 0;
    m_combiPlay.OnReinitialized();
    m_combiEdit.OnReinitialized();
    m_patterns.APATUpdateSel();
    return 0;
}

int CRemoteSynthImpl::OnRcvCurMultiDump(IRemoteMIDI* link, const void* data, unsigned size) {
    if (AuditionHolds(kModeMulti)) return 0;
    if (!data || !CheckSize("MULTI", kSizeMulti, size)) return QN_FAIL;
    if (CopyReceived(kAreaCurMulti.offset, data, kSizeMulti, OwnDump(link))) return 0;
    m_multi.OnReinitialized();
    m_patterns.APATUpdateSel();
    return 0;
}

// ---------------------------------------------------------------- memory dumps

int CRemoteSynthImpl::OnRcvProgDump(IRemoteMIDI* link, int bank, int number, const void* data,
                                    unsigned size) {
    const unsigned banks = ProgramBankCount(m_model);
    if (!data) return QN_FAIL;
    if (bank < 0) {
        const unsigned expected = banks * kAreaPrograms.BankSize();
        if (!CheckSize("PROG", expected, size)) return QN_FAIL;
        CopyReceived(kAreaPrograms.offset, data, expected, OwnDump(link));
        PostBankList(kModeProgPlay, 0xFF, 0xFF);
        return 0;
    }
    if (static_cast<unsigned>(bank) >= banks || number > 127) return RefuseIndex("PROG", bank, number);
    const unsigned b = static_cast<unsigned>(bank);
    if (number < 0) {
        if (!CheckSize("PROG", kAreaPrograms.BankSize(), size)) return QN_FAIL;
        CopyReceived(kAreaPrograms.At(b, 0), data, kAreaPrograms.BankSize(), OwnDump(link));
        PostBankList(kModeProgPlay, b, 0xFF);
        return 0;
    }
    if (!CheckSize("PROG", kSizeProgram, size)) return QN_FAIL;
    CopyReceived(kAreaPrograms.At(b, static_cast<unsigned>(number)), data, kSizeProgram, OwnDump(link));
    PostBankList(kModeProgPlay, b, static_cast<unsigned>(number));
    return 0;
}

int CRemoteSynthImpl::OnRcvCombiDump(IRemoteMIDI* link, int bank, int number, const void* data,
                                     unsigned size) {
    if (!data) return QN_FAIL;
    if (bank < 0) {
        if (!CheckSize("COMBI", kAreaCombis.Size(), size)) return QN_FAIL;
        CopyReceived(kAreaCombis.offset, data, kAreaCombis.Size(), OwnDump(link));
        PostBankList(kModeCombiPlay, 0xFF, 0xFF);
        return 0;
    }
    if (bank >= static_cast<int>(kCombiBankCount) || number > 127) return RefuseIndex("COMBI", bank, number);
    const unsigned b = static_cast<unsigned>(bank);
    if (number < 0) {
        if (!CheckSize("COMBI", kAreaCombis.BankSize(), size)) return QN_FAIL;
        CopyReceived(kAreaCombis.At(b, 0), data, kAreaCombis.BankSize(), OwnDump(link));
        PostBankList(kModeCombiPlay, b, 0xFF);
        return 0;
    }
    if (!CheckSize("COMBI", kSizeCombi, size)) return QN_FAIL;
    CopyReceived(kAreaCombis.At(b, static_cast<unsigned>(number)), data, kSizeCombi, OwnDump(link));
    PostBankList(kModeCombiPlay, b, static_cast<unsigned>(number));
    return 0;
}

int CRemoteSynthImpl::OnRcvMultiDump(IRemoteMIDI* link, int index, const void* data, unsigned size) {
    if (!data) return QN_FAIL;
    if (index < 0) {
        if (!CheckSize("MULTI", kAreaMultis.Size(), size)) return QN_FAIL;
        CopyReceived(kAreaMultis.offset, data, kAreaMultis.Size(), OwnDump(link));
        PostBankList(kModeMulti, 0xFF, 0xFF);
        return 0;
    }
    if (index >= static_cast<int>(kAreaMultis.count)) return RefuseIndex("MULTI", 0, index);
    if (!CheckSize("MULTI", kSizeMulti, size)) return QN_FAIL;
    CopyReceived(kAreaMultis.At(static_cast<unsigned>(index)), data, kSizeMulti, OwnDump(link));
    PostBankList(kModeMulti, 0, static_cast<unsigned>(index));
    return 0;
}

int CRemoteSynthImpl::OnRcvGlobalDump(IRemoteMIDI* link, const void* data, unsigned size) {
    if (!data || !CheckSize("GLOBAL", kSizeGlobal, size)) return QN_FAIL;
    CopyReceived(kAreaGlobal.offset, data, kSizeGlobal, OwnDump(link));
    m_global.OnReinitialized();
    return 0;
}

int CRemoteSynthImpl::OnRcvDrumkitDump(IRemoteMIDI* link, int index, const void* data, unsigned size) {
    if (!data) return QN_FAIL;
    if (index < 0) {
        if (!CheckSize("DRUMKIT", kAreaDrumKits.Size(), size)) return QN_FAIL;
        CopyReceived(kAreaDrumKits.offset, data, kAreaDrumKits.Size(), OwnDump(link));
    } else {
        if (index >= static_cast<int>(kAreaDrumKits.count)) return RefuseIndex("DRUMKIT", 0, index);
        if (!CheckSize("DRUMKIT", kSizeDrumKit, size)) return QN_FAIL;
        CopyReceived(kAreaDrumKits.At(static_cast<unsigned>(index)), data, kSizeDrumKit, OwnDump(link));
    }
    m_kits.FireOnSectionReinitialized();
    return 0;
}

int CRemoteSynthImpl::OnRcvArpPatternDump(IRemoteMIDI* link, int index, const void* data, unsigned size) {
    if (!data) return QN_FAIL;
    if (index < 0) {
        if (!CheckSize("ARPPATTERN", kAreaArpPatterns.Size(), size)) return QN_FAIL;
        CopyReceived(kAreaArpPatterns.offset, data, kAreaArpPatterns.Size(), OwnDump(link));
    } else {
        if (index >= static_cast<int>(kAreaArpPatterns.count)) return RefuseIndex("ARPPATTERN", 0, index);
        if (!CheckSize("ARPPATTERN", kSizeArpPattern, size)) return QN_FAIL;
        CopyReceived(kAreaArpPatterns.At(static_cast<unsigned>(index)), data, kSizeArpPattern, OwnDump(link));
    }
    m_patterns.APATUpdateSel();
    return 0;
}

int CRemoteSynthImpl::OnRcvExtControlDump(IRemoteMIDI* link, int index, const void* data, unsigned size) {
    if (!data) return QN_FAIL;
    if (index < 0) {
        if (!CheckSize("EXTCONTROL", kAreaExtControls.Size(), size)) return QN_FAIL;
        CopyReceived(kAreaExtControls.offset, data, kAreaExtControls.Size(), OwnDump(link));
    } else {
        if (index >= static_cast<int>(kAreaExtControls.count)) return RefuseIndex("EXTCONTROL", 0, index);
        if (!CheckSize("EXTCONTROL", kSizeExtControl, size)) return QN_FAIL;
        CopyReceived(kAreaExtControls.At(static_cast<unsigned>(index)), data, kSizeExtControl, OwnDump(link));
    }
    m_exts.FireOnSectionReinitialized();
    return 0;
}

void AllDumpLayout(unsigned char model, const std::function<void(unsigned offset, unsigned size)>& area) {
    area(kAreaGlobal.offset, kAreaGlobal.Size());
    area(kAreaDrumKits.offset, kAreaDrumKits.Size());
    area(kAreaArpPatterns.offset, kAreaArpPatterns.Size());
    area(kAreaCombis.offset, kAreaCombis.Size());
    area(kAreaPrograms.offset, ProgramBankCount(model) * kAreaPrograms.BankSize());
    area(kAreaMultis.offset, kAreaMultis.Size());
    if (model != kPmidTolva) area(kAreaExtControls.offset, kAreaExtControls.Size());
}

int CRemoteSynthImpl::OnRcvAllDump(IRemoteMIDI* link, const void* data, unsigned size) {
    if (!data || !CheckSize("ALL", AllDumpSize(m_model), size)) return QN_FAIL;
    {
        // A receive under way fills its scratch image; the editor shows it once the receive is whole.
        const uint8_t* src = static_cast<const uint8_t*>(data);
        bool toScratch = false;
        // A late answer is told once, for the whole memory.
        const bool late = link != nullptr && link->DumpLate();
        RecordSet kept, came;
        AllDumpLayout(m_model, [&](unsigned offset, unsigned n) {
            toScratch = CopyReceivedLocked(offset, src, n, OwnDump(link), late ? &kept : nullptr, &came);
            src += n;
        });
        if (late) TellLate(kept, came);
        if (toScratch) return 0;
    }
    try {
        SleepCurrentThread(kAllDumpStepPauseMs);
        m_global.OnReinitialized();
        SleepCurrentThread(kAllDumpStepPauseMs);
        m_kits.FireOnSectionReinitialized();
        SleepCurrentThread(kAllDumpStepPauseMs);
        m_patterns.APATUpdateSel();
        SleepCurrentThread(kAllDumpStepPauseMs);
        m_exts.FireOnSectionReinitialized();
        PostBankList(kModeProgPlay, 0xFF, 0xFF);
        SleepCurrentThread(kAllDumpStepPauseMs);
        PostBankList(kModeCombiPlay, 0xFF, 0xFF);
        SleepCurrentThread(kAllDumpStepPauseMs);
        PostBankList(kModeMulti, 0xFF, 0xFF);
        SleepCurrentThread(kAllDumpStepPauseMs);
    } catch (const std::exception&) {
        TRACE("OnRcvAllDump() Exception occared!\n");
    }
    return 0;
}

// ---------------------------------------------------------------- changes

int CRemoteSynthImpl::OnRcvShortMsg(IRemoteMIDI*, long long time, const void* data, unsigned length) {
    if (!m_connected.load() || !data || length == 0) return QN_FAIL;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    if ((bytes[0] & 0xF0) == 0xB0 && length >= 3) m_rtc.OnRcvMIDICC(bytes[0], bytes[1], bytes[2]);
    if (IRTMIDISink* rt = m_rtSink.load()) rt->OnRTMIDIIn(time, data, length);
    const unsigned n = length < 3 ? length : 3;
    unsigned packed = n << 24;
    for (unsigned i = 0; i < n; ++i) packed |= static_cast<unsigned>(bytes[i]) << (8 * i);
    Post(kEvMIDIIn, static_cast<long>(packed));
    return 0;
}

int CRemoteSynthImpl::OnRcvModeAndState(IRemoteMIDI*, const MODEANDSTATE*) {
    m_stateAnswers.fetch_add(1);
    if (m_pollWaiting.load()) Post(kEvPollAnswered, 0, true);
    return 0;
}

int CRemoteSynthImpl::OnRcvMasterVolumeChange(IRemoteMIDI*, unsigned volume) {
    const unsigned v = volume < kMaxMasterVolume ? volume : kMaxMasterVolume;
    m_masterVolume.store(v);
    Post(kEvMasterVolume, static_cast<long>(v));
    return 0;
}

void CRemoteSynthImpl::SetModes(unsigned char mode) {
    {
        CImageGuard g(this);
        m_image->mode = mode;
    }
    m_virtualMode.store(mode);
    m_soundMode.store(SoundModeOf(mode));
}

void CRemoteSynthImpl::ShowMode(unsigned char mode) {
    {
        CImageGuard g(this);
        m_image->mode = mode;
    }
    // Global mode edits no sound: the editor keeps the sound mode it had.
    if (mode > kModeMulti) return;
    m_virtualMode.store(mode);
    m_soundMode.store(SoundModeOf(mode));
}

int CRemoteSynthImpl::OnRcvModeChange(IRemoteMIDI*, unsigned char mode) {
    if (GetAuditionState()) {
        Post(kEvAbortAudition, static_cast<long>(kAbortByMode << 16 | mode));
        return 0;
    }
    unsigned char oldMode;
    {
        CImageGuard g(this);
        oldMode = m_image->mode;
        m_image->mode = mode;
    }
    const unsigned char oldSoundMode = m_soundMode.load();
    switch (mode) {
        case kModeCombiPlay:
        case kModeCombiEdit:
        case kModeProgPlay:
        case kModeProgEdit:
        case kModeMulti:
            m_virtualMode.store(mode);
            m_soundMode.store(SoundModeOf(mode));
            if (mode == kModeCombiPlay) m_combiPlay.OnReinitialized();
            if (mode == kModeCombiEdit) m_combiEdit.OnReinitialized();
            if (mode == kModeProgPlay) m_progPlay.OnReinitialized();
            if (mode == kModeProgEdit) m_progEdit.OnReinitialized();
            if (mode == kModeMulti) m_multi.OnReinitialized();
            break;
        case kModeGlobal:
            m_global.OnReinitialized();
            m_kits.FireOnSectionReinitialized();
            m_patterns.FireOnSectionReinitialized();
            break;
        default:
            break;
    }
    if (m_soundMode.load() != oldSoundMode || oldMode > kModeMulti) m_rtc.ResetStat(1);
    if (mode != oldMode && oldMode == kModeProgPlay) {
        ClearProgPlayLocal();
        ArmCurProgRequest();
    }
    m_patterns.APATUpdateSel();
    m_patterns.PutParamIEx(CGArraySectionImpl::kPidArpSelect,
                           m_patterns.GetParamI(CGArraySectionImpl::kPidArpSelect), kPutNotify);
    Post(kEvMode, mode);
    return 0;
}

void CRemoteSynthImpl::CopyCurrentFromSlot(unsigned char soundMode, unsigned bank, unsigned number,
                                           bool buffer) {
    CImageGuard g(this);
    CHUNK_REMOTESYNTH* im = m_image.get();
    const unsigned banks = ProgramBankCount(m_model);
    switch (soundMode) {
        case kModeProgPlay:
            im->curprogramrec[0] = static_cast<uint8_t>(bank);
            im->curprogramrec[1] = static_cast<uint8_t>(number);
            if (!buffer) break;
            if (bank < banks)
                std::memcpy(im->curprogram, im->program[bank][number], kSizeProgram);
            else
                std::memcpy(im->curprogram,
                            m_preset.get() + ((bank - banks) * kSoundsPerBank + number) * kSizeProgram,
                            kSizeProgram);
            break;
        case kModeMulti:
            im->curmultirec[0] = 0;
            im->curmultirec[1] = static_cast<uint8_t>(number);
            if (buffer) std::memcpy(im->curmulti, im->multi[number], kSizeMulti);
            break;
        case kModeCombiPlay:
            im->curcombirec[0] = static_cast<uint8_t>(bank);
            im->curcombirec[1] = static_cast<uint8_t>(number);
            if (buffer) std::memcpy(im->curcombi, im->combi[bank][number], kSizeCombi);
            break;
        default:
            break;
    }
}

namespace {

// The current sound of a sound mode, its bit among the sounds to read, and the memory slot a choice
// of bank and number names (false for a preset bank, which no one owes).
struct ChosenSound {
    RecordId current{RecArea::CurProgram, 0};
    unsigned bit = 0;
    RecordId slot{RecArea::Program, 0};
    bool hasSlot = false;
};

bool ChosenOf(unsigned char soundMode, unsigned char model, unsigned bank, unsigned number, ChosenSound* c) {
    switch (soundMode) {
        case kModeProgPlay:
            *c = {{RecArea::CurProgram, 0},
                  1u,
                  {RecArea::Program, bank * kSoundsPerBank + number},
                  bank < ProgramBankCount(model)};
            return true;
        case kModeCombiPlay:
            *c = {{RecArea::CurCombi, 0}, 2u, {RecArea::Combi, bank * kSoundsPerBank + number}, true};
            return true;
        case kModeMulti:
            *c = {{RecArea::CurMulti, 0}, 4u, {RecArea::Multi, number}, true};
            return true;
        default:
            return false;
    }
}

}  // namespace

int CRemoteSynthImpl::OnRcvProgramChange(IRemoteMIDI*, unsigned bank, unsigned number) {
    return TakeProgramChange(bank, number, true);
}

int CRemoteSynthImpl::TakeProgramChange(unsigned bank, unsigned number, bool onPanel) {
    if (GetAuditionState()) {
        Post(kEvAbortAudition, static_cast<long>(kAbortBySound << 16 | (bank & 0xFF) << 8 | (number & 0xFF)));
        return 0;
    }
    const unsigned char soundMode = m_soundMode.load();
    // What the instrument names must exist in the model before anything is copied.
    if (number >= kSoundsPerBank ||
        (soundMode == kModeProgPlay && bank >= ProgramBankCount(m_model) + kPresetProgBankCount) ||
        (soundMode == kModeCombiPlay && bank >= kCombiBankCount)) {
        return RefuseIndex("program change", static_cast<int>(bank), static_cast<int>(number));
    }
    m_rtc.ResetStat(0);
    // The instrument chose the sound: its edit buffer holds the slot as the instrument has it, and
    // what the editor owed of the sound it replaced is moot. Over a slot the editor owes, that is not
    // the editor's slot: the instrument's sound is read, and takes the editor's slot again once the
    // instrument has taken it.
    // The editor's own choice of a slot it owes: the instrument, told the choice, plays its own
    // slot; the sound the editor shows (its slot) is owed to it.
    ChosenSound chosen;
    bool read = false, owe = false;
    if (ChosenOf(soundMode, m_model, bank, number, &chosen)) {
        CImageGuard g(this);
        m_owed.Unfollow(chosen.current);
        const bool slotOwed = chosen.hasSlot && m_owed.IsOwed(chosen.slot);
        if (onPanel) {
            RecordSet current;
            AddRecord(&current, chosen.current);
            m_owed.Settle(current);
            m_ledger.Release(current);
            read = slotOwed;
            if (read) m_owed.Follow(chosen.current, chosen.slot);
        } else {
            owe = slotOwed;
        }
        if (read)
            m_soundsToRead.fetch_or(chosen.bit);
        else
            m_soundsToRead.fetch_and(~chosen.bit);
    }
    CopyCurrentFromSlot(soundMode, bank, number, !read);
    if (owe) Owe(chosen.current);
    switch (soundMode) {
        case kModeProgPlay:
            ClearProgPlayLocal();
            m_progPlay.OnReinitialized();
            m_progEdit.OnReinitialized();
            break;
        case kModeMulti:
            m_multi.OnReinitialized();
            break;
        case kModeCombiPlay:
            m_combiPlay.OnReinitialized();
            m_combiEdit.OnReinitialized();
            break;
        default:
            break;
    }
    m_patterns.APATUpdateSel();
    Post(kEvCurSound, static_cast<long>((bank & 0xFF) << 8 | (number & 0xFF)));
    if (read) Post(kEvReadSounds, 0, true);
    // Sent once a send may start (after a hold, at the resume).
    if (owe) Post(kEvJobsIdle, 0, true);
    return 0;
}

RecordSet CRemoteSynthImpl::CurrentsTakeSlots(const std::vector<std::pair<RecordId, RecordId>>& followers) {
    RecordSet taken;
    CHUNK_REMOTESYNTH* im = m_image.get();
    for (const auto& [current, slot] : followers) {
        // Only while the current sound still names that slot.
        const unsigned bank = slot.index / kSoundsPerBank, number = slot.index % kSoundsPerBank;
        uint8_t* record = current.area == RecArea::CurProgram ? im->curprogramrec
                          : current.area == RecArea::CurCombi ? im->curcombirec
                                                              : im->curmultirec;
        if (current.area != RecArea::CurMulti ? (record[0] != bank || record[1] != number)
                                              : record[1] != slot.index)
            continue;
        unsigned at = 0, size = 0;
        RecordPlaces(slot, [&](unsigned offset, unsigned n) {
            at = offset;
            size = n;
        });
        const unsigned buffer = current.area == RecArea::CurProgram ? kAreaCurProgram.offset
                                : current.area == RecArea::CurCombi ? kAreaCurCombi.offset
                                                                    : kAreaCurMulti.offset;
        std::memcpy(im->Bytes() + buffer, im->Bytes() + at, size);
        m_owed.Mark(current);
        AddRecord(&taken, current);
        m_soundsToRead.fetch_and(current.area == RecArea::CurProgram ? ~1u
                                 : current.area == RecArea::CurCombi ? ~2u
                                                                     : ~4u);
    }
    return taken;
}

void CRemoteSynthImpl::Unfollow(RecordId current) {
    CImageGuard g(this);
    m_owed.Unfollow(current);
}

void CRemoteSynthImpl::QueueReadSounds() {
    if (m_soundsToRead.load() == 0 || !m_link || !m_connected.load() || !m_online.load() ||
        m_closing.load() || m_held.load() || IsConnecting())
        return;
    RunJob(
        kJobReadSounds,
        [this] {
            const unsigned bits = m_soundsToRead.exchange(0);
            if (bits == 0) return true;
            RecordSet asked;
            if (bits & 1u) AddRecord(&asked, {RecArea::CurProgram, 0});
            if (bits & 2u) AddRecord(&asked, {RecArea::CurCombi, 0});
            if (bits & 4u) AddRecord(&asked, {RecArea::CurMulti, 0});
            IRemoteMIDI* link = m_link;
            const bool read = m_connected.load() && m_online.load() && ReceiveAsked(asked, [&] {
                                  QNRESULT r = QS_OK;
                                  if (bits & 1u) r = link->SendCurProgDumpReq();
                                  if (QN_SUCCEEDED(r) && (bits & 2u)) r = link->SendCurCombiDumpReq();
                                  if (QN_SUCCEEDED(r) && (bits & 4u)) r = link->SendCurMultiDumpReq();
                                  return QN_SUCCEEDED(r);
                              });
            // Cut short by a hold or a cancel: read once a transfer may start again. Not answered: the
            // read of the current sounds when the instrument answers again takes them.
            if (!read && (LinkJobCancelled() || m_held.load())) m_soundsToRead.fetch_or(bits);
            return read;
        },
        false);
}

int CRemoteSynthImpl::OnRcvParamChange(IRemoteMIDI*, unsigned char mode, int pid, int value) {
    switch (mode) {
        case kModeCombiPlay:
            m_combiPlay.OnRcvMIDIParam(pid, value);
            break;
        case kModeCombiEdit:
            m_combiEdit.OnRcvMIDIParam(pid, value);
            break;
        case kModeProgPlay:
            m_progPlay.OnRcvMIDIParam(pid, value);
            break;
        case kModeProgEdit:
            m_progEdit.OnRcvMIDIParam(pid, value);
            break;
        case kModeMulti:
            m_multi.OnRcvMIDIParam(pid, value);
            break;
        case kModeGlobal:
            m_global.OnRcvMIDIParam(pid, value);
            if (pid == kPidGlobalPatternNo) m_patterns.APATUpdateSel();
            break;
        default:
            break;
    }
    return 0;
}

int CRemoteSynthImpl::OnRcvDrumkitParamChange(IRemoteMIDI*, unsigned kit, unsigned slot, int param,
                                              int value) {
    if (kit >= kAreaDrumKits.count) return RefuseIndex("DRUMKIT", 0, static_cast<int>(kit));
    m_kits.OnRcvMIDIGlobalArrayParam(static_cast<int>((slot << 8) + static_cast<unsigned>(param)),
                                     static_cast<int>(kit), value);
    return 0;
}

int CRemoteSynthImpl::OnRcvArpPatternParamChange(IRemoteMIDI*, unsigned pattern, int param, unsigned index,
                                                 int value) {
    if (pattern >= kAreaArpPatterns.count) return RefuseIndex("ARPPATTERN", 0, static_cast<int>(pattern));
    int pid = param;
    if (param >= kArpStepParamFirst && param <= kArpStepParamLast)
        pid = param + static_cast<int>((index & 0xFF) << 8);
    m_patterns.OnRcvMIDIGlobalArrayParam(pid, static_cast<int>(pattern + kArpPresetCount), value);
    return 0;
}

int CRemoteSynthImpl::OnRcvExtControlParamChange(IRemoteMIDI*, unsigned set, int param, int value) {
    if (set >= kAreaExtControls.count) return RefuseIndex("EXTCONTROL", 0, static_cast<int>(set));
    m_exts.OnRcvMIDIGlobalArrayParam(param, static_cast<int>(set), value);
    return 0;
}

// ---------------------------------------------------------------- outgoing real-time MIDI

namespace {
// A note-off, a wheel back at rest, a released pedal or an all-notes/all-sound off.
bool EndsASound(const uint8_t* bytes, unsigned length) {
    if (length < 3) return false;
    switch (bytes[0] & 0xF0) {
        case 0x80:
            return true;
        case 0x90:
            return bytes[2] == 0;
        case 0xE0:
            return bytes[1] == 0x00 && bytes[2] == 0x40;
        case 0xB0:
            return (bytes[1] >= 120 && bytes[1] <= 123) ||
                   ((bytes[1] == 1 || bytes[1] == 64) && bytes[2] == 0);
        default:
            return false;
    }
}
}  // namespace

bool CRemoteSynthImpl::RTMIDIOut(long long time, const void* data, unsigned length) {
    IRemoteMIDI* link = m_link;
    if (!link || !data || length == 0) return false;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    // A transfer owns the wire while its progress display is up; only what ends a sound still goes
    // out between its dumps (the transfer runs on the link's own thread, so a key released or a
    // wheel let go meanwhile would otherwise leave a note hanging or the pitch bent).
    if (link->UIIsActive() && !EndsASound(bytes, length)) return false;
    if ((bytes[0] & 0xF0) == 0xB0 && length >= 3) m_rtc.OnRcvMIDICC(bytes[0], bytes[1], bytes[2]);
    const long long due = time + static_cast<long long>(m_latencyMs.load()) * 1000;
    return QN_SUCCEEDED(link->SendShortMsg(due, data, length));
}

bool CRemoteSynthImpl::MIDIOut(const void* data, unsigned length) {
    return RTMIDIOut(static_cast<long long>(GetSysTick()) * 1000, data, length);
}

}  // namespace QorX0
