// Transfer commands, send all, receive all, the owed records and the whole-image notification.
//
// Transfers run as jobs of the link on the jobs' thread; a command chosen on the main thread waits
// for its job in the main thread's loop. Whatever goes to the instrument is copied out of the image
// under the image lock first and sent after the lock is released, so a dump arriving on the read
// thread never waits for a transfer.
#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "Common/Link/RemoteSynthImpl.h"
#include "Common/Model/ModelStrings.h"
#include "Hfc/Base/HfcMessageBox.h"
#include "Linux/RunLoop.h"
#include "Linux/SysTick.h"
#include "Linux/Trace.h"

namespace QorX0 {

namespace {

constexpr unsigned kRequestPauseMs = 100;
constexpr int kPidProgName = 0xFF00;
constexpr int kPidProgCategory = 0xFF01;
constexpr unsigned kScaleOffset = 8;
constexpr unsigned kScaleSize = 12;
constexpr int kScaleCount = 16;

enum : int {
    kCmdSendAll = 1,
    kCmdReceiveAll = 2,
    kCmdSendSounds = 3,
    kCmdRequestSounds = 4,
    kCmdWriteSound = 5,
    kCmdSendGlobal = 13,
    kCmdRequestGlobal = 14,
    kCmdCopyScale = 15,
    kCmdSendDrumKit = 16,
    kCmdRequestDrumKit = 17,
    kCmdSendArpPattern = 20,
    kCmdRequestArpPattern = 21,
    kCmdSendExtControl = 26,
    kCmdRequestExtControl = 27,
    kCmdInitExtControl = 28,
    kCmdSaveSetup = 29,
    kCmdRestoreBackup = 30,
};

bool Ok(QNRESULT r) {
    return QN_SUCCEEDED(r);
}

}  // namespace

std::vector<uint8_t> CRemoteSynthImpl::Snapshot(unsigned offset, unsigned size) {
    std::vector<uint8_t> bytes(size);
    CImageGuard g(this);
    std::memcpy(bytes.data(), m_image->Bytes() + offset, size);
    return bytes;
}

bool CRemoteSynthImpl::ExecCommand(int command, int item, int bank, int number, int flags) {
    IRemoteMIDI* link = m_link;
    if (!link) return false;
    switch (command) {
        case kCmdSaveSetup:
        case kCmdCopyScale:
        case kCmdInitExtControl:
        case kCmdWriteSound:
            // Nothing to transfer, or a write, made from the edit buffer as it stands now.
            return RunCommand(command, item, bank, number, flags);
        default:
            return RunJob(
                kJobCommand, [=, this] { return RunCommand(command, item, bank, number, flags); }, true);
    }
}

bool CRemoteSynthImpl::RunCommand(int command, int item, int bank, int number, int flags) {
    IRemoteMIDI* link = m_link;
    switch (command) {
        case kCmdSendAll: {
            auto image = std::make_unique<CHUNK_REMOTESYNTH>();
            std::vector<uint32_t> changes;
            {
                CImageGuard g(this);
                std::memcpy(image.get(), m_image.get(), sizeof *image);
                changes = m_owed.Changes();
            }
            if (!Ok(HandleSendAll(image.get(), "Transmitting..."))) return false;
            // What the all-dump and the current sounds carried is the instrument's now.
            CImageGuard g(this);
            m_owed.ClearIfUnchanged(AllDumpRecords(m_model) | SoundsAndMode(), changes);
            return true;
        }
        case kCmdReceiveAll: {
            // The user asks for the instrument's data: it replaces what the editor shows, owed or not,
            // once it has come whole, with the sounds and the mode the instrument has now (switched off
            // and on unheard, it plays others). What was edited or loaded while it came is newer: it
            // stays, owed.
            const std::vector<uint32_t> changes = OwedChanges();
            auto scratch = std::make_unique<CHUNK_REMOTESYNTH>();
            CopyImage(scratch.get());
            if (!ReadState(scratch.get())) return false;
            if (!ReceiveInto(scratch.get(), true, "Receiving...")) return false;
            TakeAsked(*scratch, AllDumpRecords(m_model) | SoundsAndMode(), changes);
            OnApplyAll();
            return true;
        }
        case kCmdSendSounds:
        case kCmdRequestSounds:
        case kCmdWriteSound:
            if (item < kModeCombiPlay || item > kModeMulti) return true;
            if (command == kCmdSendSounds) return SendSounds(item, bank, number, flags);
            if (command == kCmdRequestSounds)
                return ReceiveAsked(SoundRecords(item, bank, number, flags),
                                    [&] { return RequestSounds(item, bank, number, flags); });
            return WriteSound(item, bank, number);
        case kCmdSendGlobal: {
            const std::vector<uint8_t> g = Snapshot(kAreaGlobal.offset, kSizeGlobal);
            return Ok(link->SendGlobalDump(g.data(), kSizeGlobal));
        }
        case kCmdRequestGlobal:
            return ReceiveAsked(AreaRecords(RecArea::Global), [&] { return Ok(link->SendGlobalDumpReq()); });
        case kCmdCopyScale: {
            if (item < 0 || item >= kScaleCount || bank < 0 || bank >= kScaleCount) return false;
            {
                CImageGuard g(this);
                uint8_t* global = m_image->global;
                std::memmove(global + kScaleOffset + static_cast<unsigned>(bank) * kScaleSize,
                             global + kScaleOffset + static_cast<unsigned>(item) * kScaleSize, kScaleSize);
            }
            m_global.OnReinitialized();
            return true;
        }
        case kCmdSendDrumKit: {
            if (item >= static_cast<int>(kAreaDrumKits.count)) return false;
            if (item >= 0) {
                const std::vector<uint8_t> d =
                    Snapshot(kAreaDrumKits.At(static_cast<unsigned>(item)), kSizeDrumKit);
                return Ok(link->SendDrumkitDump(item, d.data(), kSizeDrumKit));
            }
            const std::vector<uint8_t> d = Snapshot(kAreaDrumKits.offset, kAreaDrumKits.Size());
            return Ok(link->SendDrumkitDump(-1, d.data(), kAreaDrumKits.Size()));
        }
        case kCmdRequestDrumKit:
            if (item >= static_cast<int>(kAreaDrumKits.count)) return false;
            return ReceiveAsked(ItemRecords(RecArea::DrumKit, item), [&] {
                return item >= 0 ? Ok(link->SendDrumkitDumpReq(item))
                                 : RequestAllOf(&IRemoteMIDI::SendDrumkitDumpReq);
            });
        case kCmdSendArpPattern: {
            if (item >= 0) {
                if (item < static_cast<int>(kArpPresetCount) ||
                    item >= static_cast<int>(kArpPresetCount + kAreaArpPatterns.count))
                    return false;
                const unsigned p = static_cast<unsigned>(item) - kArpPresetCount;
                const std::vector<uint8_t> d = Snapshot(kAreaArpPatterns.At(p), kSizeArpPattern);
                return Ok(link->SendArpPatternDump(static_cast<int>(p), d.data(), kSizeArpPattern));
            }
            const std::vector<uint8_t> d = Snapshot(kAreaArpPatterns.offset, kAreaArpPatterns.Size());
            return Ok(link->SendArpPatternDump(-1, d.data(), kAreaArpPatterns.Size()));
        }
        case kCmdRequestArpPattern: {
            if (item >= 0 && (item < static_cast<int>(kArpPresetCount) ||
                              item >= static_cast<int>(kArpPresetCount + kAreaArpPatterns.count)))
                return false;
            // Items before the user patterns are the instrument's presets.
            const int pattern = item < 0 ? -1 : item - static_cast<int>(kArpPresetCount);
            return ReceiveAsked(ItemRecords(RecArea::ArpPattern, pattern), [&] {
                return pattern >= 0 ? Ok(link->SendArpPatternDumpReq(pattern))
                                    : RequestAllOf(&IRemoteMIDI::SendArpPatternDumpReq);
            });
        }
        case kCmdSendExtControl: {
            if (item >= static_cast<int>(kAreaExtControls.count)) return false;
            if (item >= 0) {
                const std::vector<uint8_t> d =
                    Snapshot(kAreaExtControls.At(static_cast<unsigned>(item)), kSizeExtControl);
                return Ok(link->SendExtControlDump(item, d.data(), kSizeExtControl));
            }
            const std::vector<uint8_t> d = Snapshot(kAreaExtControls.offset, kAreaExtControls.Size());
            return Ok(link->SendExtControlDump(-1, d.data(), kAreaExtControls.Size()));
        }
        case kCmdRequestExtControl:
            if (item >= static_cast<int>(kAreaExtControls.count)) return false;
            return ReceiveAsked(ItemRecords(RecArea::ExtControl, item),
                                [&] { return Ok(link->SendExtControlDumpReq(item < 0 ? -1 : item)); });
        case kCmdInitExtControl:
            if (item < 0 || item >= static_cast<int>(kAreaExtControls.count)) return false;
            CopyIn(kAreaExtControls.At(static_cast<unsigned>(item)), INITCHUNK_EXTCONTROL, kSizeExtControl);
            m_exts.FireOnSectionReinitialized();
            return true;
        case kCmdSaveSetup:
            return m_setupSection.PersistSave();
        case kCmdRestoreBackup:
            return RestoreBackup();
        default:
            TRACE("RemoteSynth: command not implemented, code=%d\n", command);
            return false;
    }
}

bool CRemoteSynthImpl::RequestAllOf(QNRESULT (IRemoteMIDI::*request)(int)) {
    IRemoteMIDI* link = m_link;
    const bool activated = link->UIActivate();
    link->UIWait(200);
    const QNRESULT r = (link->*request)(-1);
    if (activated) link->UIDeactivate();
    return Ok(r);
}

bool CRemoteSynthImpl::SendSounds(int item, int bank, int number, int flags) {
    IRemoteMIDI* link = m_link;
    if (item == kModeCombiPlay || item == kModeCombiEdit) {
        if (flags & 2) {
            if (bank >= static_cast<int>(kCombiBankCount) || number > 127) return false;
            QNRESULT r;
            if (bank < 0) {
                const std::vector<uint8_t> d = Snapshot(kAreaCombis.offset, kAreaCombis.Size());
                r = link->SendCombiDump(-1, -1, d.data(), kAreaCombis.Size());
            } else if (number < 0) {
                const std::vector<uint8_t> d =
                    Snapshot(kAreaCombis.At(static_cast<unsigned>(bank), 0), kAreaCombis.BankSize());
                r = link->SendCombiDump(bank, -1, d.data(), kAreaCombis.BankSize());
            } else {
                const std::vector<uint8_t> d = Snapshot(
                    kAreaCombis.At(static_cast<unsigned>(bank), static_cast<unsigned>(number)), kSizeCombi);
                r = link->SendCombiDump(bank, number, d.data(), kSizeCombi);
            }
            if (!Ok(r)) return false;
        }
        if (flags & 1) {
            const std::vector<uint8_t> d = Snapshot(kAreaCurCombi.offset, kSizeCombi);
            return Ok(link->SendCurCombiDump(d.data(), kSizeCombi));
        }
        return true;
    }
    if (item == kModeMulti) {
        if (flags & 2) {
            if (number > 127) return false;
            QNRESULT r;
            if (number < 0) {
                const std::vector<uint8_t> d = Snapshot(kAreaMultis.offset, kAreaMultis.Size());
                r = link->SendMultiDump(-1, d.data(), kAreaMultis.Size());
            } else {
                const std::vector<uint8_t> d =
                    Snapshot(kAreaMultis.At(static_cast<unsigned>(number)), kSizeMulti);
                r = link->SendMultiDump(number, d.data(), kSizeMulti);
            }
            if (!Ok(r)) return false;
        }
        if (flags & 1) {
            const std::vector<uint8_t> d = Snapshot(kAreaCurMulti.offset, kSizeMulti);
            return Ok(link->SendCurMultiDump(d.data(), kSizeMulti));
        }
        return true;
    }
    // Programs.
    const int banks = static_cast<int>(ProgramBankCount(m_model));
    if (flags & 2) {
        if (bank >= banks || number > 127) return false;
        QNRESULT r;
        if (bank < 0) {
            const unsigned size = static_cast<unsigned>(banks) * kAreaPrograms.BankSize();
            const std::vector<uint8_t> d = Snapshot(kAreaPrograms.offset, size);
            r = link->SendProgDump(-1, -1, d.data(), size);
        } else if (number < 0) {
            const std::vector<uint8_t> d =
                Snapshot(kAreaPrograms.At(static_cast<unsigned>(bank), 0), kAreaPrograms.BankSize());
            r = link->SendProgDump(bank, -1, d.data(), kAreaPrograms.BankSize());
        } else {
            const std::vector<uint8_t> d = Snapshot(
                kAreaPrograms.At(static_cast<unsigned>(bank), static_cast<unsigned>(number)), kSizeProgram);
            r = link->SendProgDump(bank, number, d.data(), kSizeProgram);
        }
        if (!Ok(r)) return false;
    }
    if (flags & 1) {
        const std::vector<uint8_t> d = Snapshot(kAreaCurProgram.offset, kSizeProgram);
        return Ok(link->SendCurProgDump(d.data(), kSizeProgram));
    }
    return true;
}

bool CRemoteSynthImpl::RequestSounds(int item, int bank, int number, int flags) {
    IRemoteMIDI* link = m_link;
    const int b = bank < 0 ? -1 : bank;
    const int n = bank < 0 || number < 0 ? -1 : number;
    if (flags & 2) {
        QNRESULT r;
        if (item == kModeCombiPlay || item == kModeCombiEdit) {
            if (bank >= static_cast<int>(kCombiBankCount) || number > 127) return false;
            r = link->SendCombiDumpReq(b, n);
        } else if (item == kModeMulti) {
            if (number > 127) return false;
            r = link->SendMultiDumpReq(number < 0 ? -1 : number);
        } else {
            if (bank >= static_cast<int>(ProgramBankCount(m_model)) || number > 127) return false;
            r = link->SendProgDumpReq(b, n);
        }
        if (!Ok(r)) return false;
        SleepCurrentThread(kRequestPauseMs);
    }
    if (flags & 1) {
        if (item == kModeCombiPlay || item == kModeCombiEdit) return Ok(link->SendCurCombiDumpReq());
        if (item == kModeMulti) return Ok(link->SendCurMultiDumpReq());
        return Ok(link->SendCurProgDumpReq());
    }
    return true;
}

bool CRemoteSynthImpl::WriteSound(int item, int bank, int number) {
    IRemoteMIDI* link = m_link;
    if (number < 0 || number > 127 || bank < 0) return false;
    const unsigned b = static_cast<unsigned>(bank), n = static_cast<unsigned>(number);
    QNRESULT r;
    if (item == kModeCombiPlay || item == kModeCombiEdit) {
        if (b >= kCombiBankCount) return false;
        const std::vector<uint8_t> d = Snapshot(kAreaCurCombi.offset, kSizeCombi);
        link->SendCurCombiDump(d.data(), kSizeCombi);
        r = link->SendCombiWriteReq(bank, number);
        // The slot takes the edit buffer even when the instrument refused (the result tells).
        CopyIn(kAreaCombis.At(b, n), d.data(), kSizeCombi);
        m_rtc.ResetStat(1);
        PostBankList(kModeCombiPlay, b, n);
        return Ok(r);
    }
    if (item == kModeMulti) {
        if (b != 0) return false;
        const std::vector<uint8_t> d = Snapshot(kAreaCurMulti.offset, kSizeMulti);
        link->SendCurMultiDump(d.data(), kSizeMulti);
        r = link->SendMultiWriteReq(number);
        CopyIn(kAreaMultis.At(n), d.data(), kSizeMulti);
        m_rtc.ResetStat(1);
        PostBankList(kModeMulti, 0, n);
        return Ok(r);
    }
    if (b >= ProgramBankCount(m_model)) return false;
    if (GetMode() == kModeProgPlay) {
        link->SendModeChange(kModeProgEdit);
        link->SendModeChange(kModeProgPlay);
    }
    // The current program comes fresh from the instrument; the name and category the user gave it
    // in the editor are kept.
    const std::string name = m_progEdit.GetParamS(kPidProgName);
    const int category = m_progEdit.GetParamI(kPidProgCategory);
    const RTCSTAT rtc = m_rtc.GetStat();
    link->SendCurProgDumpReq();
    m_progEdit.PutParamSEx(kPidProgName, name.c_str(), 0);
    m_progEdit.PutParamIEx(kPidProgCategory, category, 0);
    const std::vector<uint8_t> d = Snapshot(kAreaCurProgram.offset, kSizeProgram);
    link->SendCurProgDump(d.data(), kSizeProgram);
    m_rtc.RestoreStat(rtc, 2);
    r = link->SendProgWriteReq(bank, number);
    CopyIn(kAreaPrograms.At(b, n), d.data(), kSizeProgram);
    m_rtc.ResetStat(1);
    PostBankList(kModeProgPlay, b, n);
    return Ok(r);
}

bool CRemoteSynthImpl::RestoreBackup() {
    // Without a full receive the backup holds initial values: sending it would wipe the instrument.
    if (!m_synced.load()) {
        TRACE("RemoteSynth: no hardware backup to restore\n");
        return false;
    }
    // A load of the backup like any other: it is shown and owed, and the send of what is owed takes
    // it to the instrument. An edit or a load made while that send runs is newer: it stays, owed.
    auto backup = std::make_unique<CHUNK_REMOTESYNTH>();
    {
        CImageGuard g(this);
        std::memcpy(backup.get(), m_syncedImage.get(), sizeof *backup);
    }
    if (backup->mode > kModeMulti) backup->mode = kModeCombiPlay;
    SetModes(WriteLoaded(*backup, AllDumpRecords(m_model) | SoundsAndMode(), nullptr));
    OnApplyAll();
    return SendOwed("Restoring hardware backup...");
}

RecordSet CRemoteSynthImpl::SoundsAndMode() {
    RecordSet set;
    AddRecord(&set, {RecArea::CurProgram, 0});
    AddRecord(&set, {RecArea::CurCombi, 0});
    AddRecord(&set, {RecArea::CurMulti, 0});
    AddRecord(&set, {RecArea::Mode, 0});
    return set;
}

RecordSet CRemoteSynthImpl::ItemRecords(RecArea area, int item) {
    if (item < 0) return AreaRecords(area);
    RecordSet set;
    AddRecord(&set, {area, static_cast<unsigned>(item)});
    return set;
}

RecordSet CRemoteSynthImpl::SoundRecords(int item, int bank, int number, int flags) const {
    RecordSet set;
    if (flags & 2) {
        const bool combis = item == kModeCombiPlay || item == kModeCombiEdit;
        const RecArea area = combis ? RecArea::Combi : item == kModeMulti ? RecArea::Multi : RecArea::Program;
        if (area == RecArea::Multi) {
            set = ItemRecords(area, number);
        } else if (bank < 0) {
            set = AreaRecords(area);
        } else {
            for (unsigned n = 0; n < kSoundsPerBank; ++n)
                if (number < 0 || static_cast<unsigned>(number) == n)
                    AddRecord(&set, {area, static_cast<unsigned>(bank) * kSoundsPerBank + n});
        }
    }
    if (flags & 1) {
        const RecArea current = item == kModeCombiPlay || item == kModeCombiEdit ? RecArea::CurCombi
                                : item == kModeMulti                             ? RecArea::CurMulti
                                                                                 : RecArea::CurProgram;
        AddRecord(&set, {current, 0});
    }
    return set & InstrumentRecords(m_model);
}

std::vector<uint32_t> CRemoteSynthImpl::OwedChanges() {
    CImageGuard g(this);
    return m_owed.Changes();
}

bool CRemoteSynthImpl::ReadState(CHUNK_REMOTESYNTH* scratch) {
    IRemoteMIDI* link = m_link;
    if (!link || !Ok(link->SendModeAndStateReq())) return false;
    MODEANDSTATE state{};
    link->GetConnectionState(nullptr, nullptr, nullptr, &state);
    // In global mode it edits no sound: the editor keeps the mode it shows.
    TakeState(state, state.Mode() > kModeMulti ? scratch->mode : state.Mode(), scratch);
    return true;
}

bool CRemoteSynthImpl::ReceiveAsked(const RecordSet& asked, const std::function<bool()>& request) {
    const std::vector<uint32_t> changes = OwedChanges();
    auto scratch = m_scratchImages.Take();
    CopyImage(scratch.get());
    // A current sound comes under the number the instrument has it under.
    if ((asked & SoundsAndMode()).any() && !ReadState(scratch.get())) return false;
    if (!ReceiveThrough(scratch.get(), request)) return false;
    TellRecords(TakeAsked(*scratch, asked, changes));
    return true;
}

RecordSet CRemoteSynthImpl::TakeAsked(const CHUNK_REMOTESYNTH& scratch, RecordSet asked,
                                      const std::vector<uint32_t>& changes) {
    unsigned char mode = 0;
    {
        CImageGuard g(this);
        const std::vector<uint32_t> now = m_owed.Changes();
        for (unsigned n = 0; n < kRecordCount; ++n)
            if (now[n] != changes[n]) asked.reset(n);
        CopyRecords(asked, scratch, m_image.get());
        m_owed.ClearIfUnchanged(asked, changes);
        mode = m_image->mode;
    }
    if (HasRecord(asked, {RecArea::Mode, 0})) ShowMode(mode);
    return asked;
}

bool CRemoteSynthImpl::ReceiveInto(CHUNK_REMOTESYNTH* scratch, bool whole, const char* text) {
    IRemoteMIDI* link = m_link;
    if (!link) return false;
    return ReceiveThrough(scratch, [&] {
        if (whole) return Ok(HandleReceiveAll(text));
        QNRESULT r = link->SendCurProgDumpReq();
        if (Ok(r)) r = link->SendCurCombiDumpReq();
        if (Ok(r)) r = link->SendCurMultiDumpReq();
        return Ok(r);
    });
}

bool CRemoteSynthImpl::ReceiveThrough(CHUNK_REMOTESYNTH* scratch, const std::function<bool()>& request) {
    if (!m_link) return false;
    {
        CImageGuard g(this);
        m_receiveTarget = scratch;
    }
    const bool answered = request();
    {
        CImageGuard g(this);
        m_receiveTarget = nullptr;
    }
    return answered && !LinkJobCancelled();
}

void CRemoteSynthImpl::TakeReceived(const CHUNK_REMOTESYNTH& scratch, const RecordSet& received, bool whole,
                                    const RecordSet& read) {
    RecordSet taken;
    unsigned char mode = 0;
    {
        CImageGuard g(this);
        // What the instrument sent as the editor has it is no longer owed; what else waits for the
        // instrument is newer than what it sent: it stays.
        m_owed.Settle(SameRecords(read & received & m_owed.Owed(), scratch, *m_image));
        taken = received & ~m_owed.Owed();
        CopyRecords(taken, scratch, m_image.get());
        mode = m_image->mode;
    }
    if (HasRecord(taken, {RecArea::Mode, 0})) ShowMode(mode);
    if (whole)
        OnApplyAll();
    else
        TellRecords(taken);
}

bool CRemoteSynthImpl::SendOwed(const char* text) {
    IRemoteMIDI* link = m_link;
    if (!link) return false;
    const bool withRefused = m_sendRefused.exchange(false);
    SendOutcome outcome;
    // Changes made while one round was sent are sent by the next.
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds && !outcome.failed; ++round) {
        if (m_closing.load() || m_held.load() || LinkJobCancelled()) {
            outcome.failed = true;
            break;
        }
        auto image = std::make_unique<CHUNK_REMOTESYNTH>();
        RecordSet owed;
        std::vector<uint32_t> changes;
        {
            CImageGuard g(this);
            std::memcpy(image.get(), m_image.get(), sizeof *image);
            owed = m_owed.Owed();
            changes = m_owed.Changes();
            m_marksTried = m_owed.Marks();
            // What the instrument refused waits, unchanged, for a load or a connection (or, refused
            // in this job, for the next job).
            if (m_refusedChanges.size() == kRecordCount)
                for (unsigned n = 0; n < kRecordCount; ++n)
                    if (owed.test(n) && m_refused.test(n) && changes[n] == m_refusedChanges[n] &&
                        (!withRefused || outcome.refused.test(n)))
                        owed.reset(n);
        }
        if (owed.none()) break;
        TRACE("RemoteSynth: sending %u record(s) the instrument owes\n", static_cast<unsigned>(owed.count()));
        const RecordSet refusedBefore = outcome.refused;
        SendRecords(*image, owed, changes, text, &outcome);
        CImageGuard g(this);
        // Accepted records are refused no longer; those refused now wait with their change counts.
        m_refused &= m_owed.Owed();
        if (m_refusedChanges.size() != kRecordCount) m_refusedChanges.assign(kRecordCount, 0);
        const RecordSet now = outcome.refused & ~refusedBefore;
        for (unsigned n = 0; n < kRecordCount; ++n)
            if (now.test(n)) m_refusedChanges[n] = changes[n];
        m_refused |= now;
    }
    if (outcome.failed) {
        // Tried again while the instrument answers, each pause twice the one before.
        TRACE("RemoteSynth: the owed records were not all taken; tried again in %u ms\n", m_retryPauseMs);
        m_retryAt.store(GetSysTick() + m_retryPauseMs);
        m_retryDue.store(true);
        m_retryPauseMs = std::min(m_retryPauseMs * 2, kSendRetryLongestMs);
    } else {
        m_retryDue.store(false);
        m_retryPauseMs = kSendRetryFirstMs;
    }
    if (outcome.refused.any()) TellRefused(outcome);
    return !outcome.failed;
}

void CRemoteSynthImpl::TellRefused(const SendOutcome& outcome) {
    auto joined = [](const std::vector<std::string>& list, size_t most) {
        std::string text;
        for (size_t i = 0; i < list.size() && i < most; ++i) text += (i == 0 ? "" : ", ") + list[i];
        if (list.size() > most)
            text += formatstring(" and %u more", static_cast<unsigned>(list.size() - most));
        return text;
    };
    const std::string text = "The instrument did not take " + joined(outcome.names, 4) + ": " +
                             joined(outcome.whys, 3) +
                             ".\nWhat was refused stays in the editor and is sent again at the next "
                             "connection or load.";
    TRACE("RemoteSynth: %s\n", text.c_str());
    TellUser(text);
}

QNRESULT CRemoteSynthImpl::HandleSendAll(const CHUNK_REMOTESYNTH* image, const char* text) {
    IRemoteMIDI* link = m_link;
    if (!link || !image) return QN_FAIL;
    const bool activated = link->UIActivate();
    std::vector<uint8_t> body(AllDumpSize(m_model));
    uint8_t curProg[kSizeProgram], curCombi[kSizeCombi], curMulti[kSizeMulti];
    SOUNDINDEX prog, combi;
    uint8_t multiNumber, mode;
    {
        CImageGuard g(this);
        uint8_t* dst = body.data();
        AllDumpLayout(m_model, [&](unsigned offset, unsigned n) {
            std::memcpy(dst, image->Bytes() + offset, n);
            dst += n;
        });
        std::memcpy(curProg, image->curprogram, sizeof curProg);
        std::memcpy(curCombi, image->curcombi, sizeof curCombi);
        std::memcpy(curMulti, image->curmulti, sizeof curMulti);
        prog = {image->curprogramrec[0], image->curprogramrec[1]};
        combi = {image->curcombirec[0], image->curcombirec[1]};
        multiNumber = image->curmultirec[1];
        mode = image->mode;
    }
    link->UIConfigure(text, 1000, 970, 0);
    QNRESULT r = link->SendAllDump(body.data(), static_cast<unsigned>(body.size()));
    link->UIWait(100);
    if (Ok(r)) {
        TRACE("RemoteSynth: restoring CURRENT PROGRAM...\n");
        link->UIConfigure(text, 1000, 1, 980);
        link->UIProgress(100, 100, "CURRENT PROGRAM");
        r = link->SendModeChange(kModeProgPlay);
        if (Ok(r)) {
            link->SendProgramChange(prog.bank, prog.number);
            r = link->SendCurProgDump(curProg, kSizeProgram);
        }
        link->UIWait(100);
    }
    if (Ok(r)) {
        TRACE("RemoteSynth: restoring CURRENT COMBINATION...\n");
        link->UIConfigure(text, 1000, 1, 990);
        link->UIProgress(100, 100, "CURRENT COMBINATION");
        r = link->SendModeChange(kModeCombiPlay);
        if (Ok(r)) {
            link->SendProgramChange(combi.bank, combi.number);
            r = link->SendCurCombiDump(curCombi, kSizeCombi);
        }
        link->UIWait(200);
    }
    if (Ok(r)) {
        TRACE("RemoteSynth: restoring CURRENT MULTI...\n");
        link->UIConfigure(text, 1000, 1, 1000);
        link->UIProgress(100, 100, "CURRENT MULTI");
        r = link->SendModeChange(kModeMulti);
        if (Ok(r)) {
            link->SendProgramChange(0, multiNumber);
            r = link->SendCurMultiDump(curMulti, kSizeMulti);
        }
        link->UIWait(200);
    }
    link->SendModeChange(mode);
    link->UIWait(200);
    if (activated) link->UIDeactivate();
    TRACE(Ok(r) ? "RemoteSynth: SendAll Successed\n" : "RemoteSynth: SendAll failed\n");
    return r;
}

QNRESULT CRemoteSynthImpl::HandleReceiveAll(const char* text) {
    IRemoteMIDI* link = m_link;
    if (!link) return QN_FAIL;
    // The whole memory is asked for once the wire is quiet (the rest of an earlier answer would be
    // taken for it). Each request then ends once its whole answer is in, so the next follows at once:
    // the instrument needs no pause between them, and the user waits only for the wire.
    const bool activated = link->UIActivate();
    link->UIWait(200);
    link->UIConfigure(text, 1000, 970, 0);
    QNRESULT r = link->SendAllDumpReq();
    struct Step {
        unsigned offset;
        const char* label;
        QNRESULT (IRemoteMIDI::*request)();
    };
    const Step steps[] = {{980, "CURRENT PROGRAM", &IRemoteMIDI::SendCurProgDumpReq},
                          {990, "CURRENT COMBINATION", &IRemoteMIDI::SendCurCombiDumpReq},
                          {1000, "CURRENT MULTI", &IRemoteMIDI::SendCurMultiDumpReq}};
    for (const Step& s : steps) {
        if (!Ok(r)) break;
        link->UIConfigure(text, 1000, 1, s.offset);
        link->UIProgress(100, 100, s.label);
        r = (link->*s.request)();
    }
    if (!Ok(r)) TRACE("RemoteSynth: ReceiveAll failed\n");
    if (activated) link->UIDeactivate();
    return r;
}

void CRemoteSynthImpl::OnApplyAll() {
    ClearProgPlayLocal();
    // The pattern the arpeggio pages show follows the new image before anyone hears of it: a page that
    // re-selects its pattern on the news would otherwise write the old one into the current sound.
    m_patterns.APATUpdateSel();
    try {
        m_global.OnReinitialized();
        m_kits.FireOnSectionReinitialized();
        m_patterns.FireOnSectionReinitialized();
        m_exts.FireOnSectionReinitialized();
        m_progPlay.OnReinitialized();
        m_progEdit.OnReinitialized();
        m_combiPlay.OnReinitialized();
        m_combiEdit.OnReinitialized();
        m_multi.OnReinitialized();
        PostBankList(kModeProgPlay, 0xFF, 0xFF);
        PostBankList(kModeCombiPlay, 0xFF, 0xFF);
        PostBankList(kModeMulti, 0xFF, 0xFF);
        Post(kEvMode, GetMode());
        const SOUNDINDEX s = GetCurSound();
        Post(kEvCurSound, static_cast<long>(s.bank << 8 | s.number));
    } catch (const std::exception&) {
        TRACE("OnApplyAll() Exception occared!\n");
    }
}

}  // namespace QorX0

namespace QorX0 {

namespace {
// Sends of this many bytes or more show the progress window.
constexpr size_t kWindowBytes = 16384;

// Why the instrument refused, as its error reply says.
std::string RefusalText(QNRESULT r) {
    const uint8_t code = QnRefusedCode(r);
    const uint8_t reason = QnRefusedReason(r);
    if (code == SX_FORMATERROR) return "the instrument could not read it";
    switch (reason) {
        case 0:
            return "memory protect is on";
        case 1:
            return "the instrument has no such place";
        case 2:
            return "the instrument is in a mode that does not take it";
        case 3:
            if (code == SX_LOADERROR) return "the instrument's memory is full";
            [[fallthrough]];
        default:
            return formatstring("the instrument reported error %u", reason);
    }
}
}  // namespace

void CRemoteSynthImpl::SendRecords(const CHUNK_REMOTESYNTH& im, const RecordSet& owed,
                                   const std::vector<uint32_t>& changes, const char* text,
                                   SendOutcome* outcome) {
    IRemoteMIDI* link = m_link;
    const RecordSet mine = owed & InstrumentRecords(m_model);
    // A part the instrument accepted is no longer owed, unless it changed since it was taken; one it
    // refused stays owed and the parts after it go on; one that failed otherwise ends the send.
    auto sent = [&](QNRESULT r, const RecordSet& part, const std::string& name) {
        if (Ok(r)) {
            CImageGuard g(this);
            m_owed.ClearIfUnchanged(part, changes);
            return true;
        }
        const QNRESULT refusal = LinkLastRefusal();
        if (!QN_IS_REFUSED(refusal) || LinkJobCancelled()) {
            outcome->failed = true;
            return false;
        }
        outcome->refused |= part;
        outcome->names.push_back(name);
        const std::string why = RefusalText(refusal);
        if (std::find(outcome->whys.begin(), outcome->whys.end(), why) == outcome->whys.end())
            outcome->whys.push_back(why);
        return true;
    };
    auto one = [](RecArea area, unsigned index) {
        RecordSet set;
        AddRecord(&set, {area, index});
        return set;
    };
    const uint8_t* bytes = im.Bytes();

    size_t total = 0;
    for (unsigned n = 0; n < kRecordCount; ++n)
        if (mine.test(n)) RecordPlaces(RecordOf(n), [&](unsigned, unsigned size) { total += size; });
    const bool activated = text != nullptr && total >= kWindowBytes && link->UIActivate();
    if (activated) link->UIConfigure(text, 1000, 1000, 0);
    struct Deactivate {
        IRemoteMIDI* link;
        bool activated;
        ~Deactivate() {
            if (activated) link->UIDeactivate();
        }
    } deactivate{link, activated};

    // The memory: one all-data dump when all of it is owed; else each area whole, bank by bank, or
    // record by record.
    const RecordSet all = AllDumpRecords(m_model);
    RecordSet memory = mine & (all | AreaRecords(RecArea::ExtControl));
    if ((mine & all) == all) {
        std::vector<uint8_t> body(AllDumpSize(m_model));
        uint8_t* dst = body.data();
        AllDumpLayout(m_model, [&](unsigned offset, unsigned n) {
            std::memcpy(dst, bytes + offset, n);
            dst += n;
        });
        const QNRESULT r = link->SendAllDump(body.data(), static_cast<unsigned>(body.size()));
        link->UIWait(100);
        if (!sent(r, all, "all of the instrument's memory")) return;
        memory &= ~all;
    }
    auto items = [&](RecArea area, const AREADESC& a, const char* allName, const char* oneName,
                     unsigned first, auto&& dump) {
        const RecordSet areaAll = AreaRecords(area);
        const RecordSet part = memory & areaAll;
        if (part.none()) return true;
        if (part == areaAll) return sent(dump(-1, bytes + a.offset, a.Size()), part, allName);
        for (unsigned i = 0; i < a.count; ++i)
            if (HasRecord(part, {area, i}) && !sent(dump(static_cast<int>(i), bytes + a.At(i), a.recordSize),
                                                    one(area, i), formatstring(oneName, i + first)))
                return false;
        return true;
    };
    auto banks = [&](RecArea area, const AREADESC& a, unsigned bankCount, const char* kind, auto&& dump) {
        const RecordSet areaAll = AreaRecords(area) & InstrumentRecords(m_model);
        const RecordSet part = memory & areaAll;
        if (part.none()) return true;
        if (part == areaAll)
            return sent(dump(-1, -1, bytes + a.offset, bankCount * a.BankSize()), part,
                        formatstring("every %s bank", kind));
        for (unsigned b = 0; b < bankCount; ++b) {
            const char letter = static_cast<char>('A' + b);
            RecordSet bank;
            for (unsigned n = 0; n < kSoundsPerBank; ++n) AddRecord(&bank, {area, b * kSoundsPerBank + n});
            if ((part & bank) == bank) {
                if (!sent(dump(static_cast<int>(b), -1, bytes + a.At(b, 0), a.BankSize()), bank,
                          formatstring("%c%s Bank %c", kind[0] - 'a' + 'A', kind + 1, letter)))
                    return false;
                continue;
            }
            for (unsigned n = 0; n < kSoundsPerBank; ++n) {
                const unsigned index = b * kSoundsPerBank + n;
                if (HasRecord(part, {area, index}) &&
                    !sent(dump(static_cast<int>(b), static_cast<int>(n), bytes + a.At(b, n), a.recordSize),
                          one(area, index), formatstring("%s %c%03u", kind, letter, n)))
                    return false;
            }
        }
        return true;
    };
    if (HasRecord(memory, {RecArea::Global, 0}) &&
        !sent(link->SendGlobalDump(bytes + kAreaGlobal.offset, kSizeGlobal), one(RecArea::Global, 0),
              "the global data"))
        return;
    const bool memoryOk =
        items(RecArea::DrumKit, kAreaDrumKits, "every drum kit", "Drum Kit %u", 0,
              [&](int i, const uint8_t* d, unsigned n) { return link->SendDrumkitDump(i, d, n); }) &&
        items(RecArea::ArpPattern, kAreaArpPatterns, "every arpeggio pattern", "Arpeggio Pattern U%03u", 0,
              [&](int i, const uint8_t* d, unsigned n) { return link->SendArpPatternDump(i, d, n); }) &&
        items(RecArea::ExtControl, kAreaExtControls, "every external-control set", "External-Control Set %u",
              0, [&](int i, const uint8_t* d, unsigned n) { return link->SendExtControlDump(i, d, n); }) &&
        banks(RecArea::Combi, kAreaCombis, kCombiBankCount, "combination",
              [&](int b, int n, const uint8_t* d, unsigned size) {
                  return link->SendCombiDump(b, n, d, size);
              }) &&
        banks(RecArea::Program, kAreaPrograms, ProgramBankCount(m_model), "program",
              [&](int b, int n, const uint8_t* d, unsigned size) {
                  return link->SendProgDump(b, n, d, size);
              }) &&
        items(RecArea::Multi, kAreaMultis, "every multi", "Multi %03u", 0,
              [&](int i, const uint8_t* d, unsigned n) { return link->SendMultiDump(i, d, n); });
    if (!memoryOk) return;

    // The current sounds, each in a mode that takes it, chosen on its slot and sent as the editor
    // shows it; then the editor's mode.
    struct Current {
        RecArea area;
        unsigned char soundMode;
        const AREADESC& buffer;
        SOUNDINDEX slot;
        QNRESULT (IRemoteMIDI::*dump)(const void*, unsigned);
        unsigned pauseMs;
        const char* label;
        const char* name;
    };
    const Current currents[] = {
        {RecArea::CurProgram,
         kModeProgPlay,
         kAreaCurProgram,
         {im.curprogramrec[0], im.curprogramrec[1]},
         &IRemoteMIDI::SendCurProgDump,
         100,
         "CURRENT PROGRAM",
         "the current program"},
        {RecArea::CurCombi,
         kModeCombiPlay,
         kAreaCurCombi,
         {im.curcombirec[0], im.curcombirec[1]},
         &IRemoteMIDI::SendCurCombiDump,
         200,
         "CURRENT COMBINATION",
         "the current combination"},
        {RecArea::CurMulti,
         kModeMulti,
         kAreaCurMulti,
         {0, im.curmultirec[1]},
         &IRemoteMIDI::SendCurMultiDump,
         200,
         "CURRENT MULTI",
         "the current multi"},
    };
    bool switched = false;
    for (const Current& c : currents) {
        if (!HasRecord(mine, {c.area, 0})) continue;
        if (activated) link->UIProgress(100, 100, c.label);
        if (!TakesSoundOf(link->GetMode(), c.soundMode)) {
            const QNRESULT r = link->SendModeChange(c.soundMode);
            if (!Ok(r)) {
                if (!sent(r, one(c.area, 0), c.name)) return;
                continue;
            }
            switched = true;
        }
        link->SendProgramChange(c.slot.bank, c.slot.number);
        const QNRESULT r = (link->*c.dump)(bytes + c.buffer.offset, c.buffer.Size());
        link->UIWait(c.pauseMs);
        if (!sent(r, one(c.area, 0), c.name)) return;
    }
    if (switched || HasRecord(mine, {RecArea::Mode, 0})) {
        const unsigned char mode = im.mode <= kModeMulti || im.mode == kModeGlobal
                                       ? im.mode
                                       : static_cast<unsigned char>(kModeCombiPlay);
        QNRESULT r = QS_OK;
        if (link->GetMode() != mode) {
            r = link->SendModeChange(mode);
            link->UIWait(200);
        }
        if (!sent(r, one(RecArea::Mode, 0), "the mode")) return;
    }
    if (HasRecord(mine, {RecArea::Realtime, 0})) {
        // The knobs where the editor has them (a multi keeps its own per track).
        if (m_virtualMode.load() != kModeMulti) m_rtc.RestoreStat(m_rtc.GetStat(), kPutSend);
        sent(QS_OK, one(RecArea::Realtime, 0), std::string());
    }
}

}  // namespace QorX0
