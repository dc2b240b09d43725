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
#include "Common/Link/TransferFaults.h"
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
    return ExecCommandAs(command, item, bank, number, flags, false);
}

bool CRemoteSynthImpl::ExecBoxedCommand(int command, int item, int bank, int number, int flags) {
    return ExecCommandAs(command, item, bank, number, flags, true);
}

bool CRemoteSynthImpl::ExecCommandAs(int command, int item, int bank, int number, int flags, bool boxed) {
    IRemoteMIDI* link = m_link;
    SetCommandOutcome({});
    // What is written from here on (an edit, a host's preset handed over while the command waits for
    // the jobs' thread) is newer than the command: a receive leaves it, owed.
    const std::vector<uint32_t> posted = OwedChanges();
    if (!link) {
        // With no link yet the written slot is still the editor's, owed until the connection.
        if (command == kCmdWriteSound)
            return RunToldCommand(command, item, bank, number, flags, boxed, posted);
        SetCommandOutcome({CommandFault::NoInstrument, {}, {}});
        return false;
    }
    switch (command) {
        case kCmdSaveSetup:
        case kCmdCopyScale:
        case kCmdInitExtControl:
            // Nothing to transfer.
            return RunCommand(command, item, bank, number, flags, posted);
        case kCmdRestoreBackup:
            // The backup is written when the user asks for it, as a load is: what a host or the user
            // changes after that (a preset handed over while the send waits its turn) is newer and
            // stays, owed.
            if (!LoadBackup()) {
                SetCommandOutcome({CommandFault::NoBackup, {}, {}});
                return false;
            }
            return RunCommandJob(command, [=, this](JobOutcome* job) {
                return RunToldCommand(kCmdRestoreBackup, 0, 0, 0, 0, boxed, posted, job);
            });
        default:
            return RunCommandJob(command, [=, this](JobOutcome* job) {
                return RunToldCommand(command, item, bank, number, flags, boxed, posted, job);
            });
    }
}

bool CRemoteSynthImpl::RunCommandJob(int command, const std::function<bool(JobOutcome*)>& job) {
    if (m_jobs.OnJobThread()) return job(nullptr);
    auto outcome = std::make_shared<JobOutcome>();
    const uint64_t serial = PostJob(
        kJobCommand,
        [job, outcome] {
            // Its window goes with the editor's: once its waiter has left, it opens none.
            LinkWindowScope windows([outcome] { return outcome->owner.load() == JobOutcome::kLeft; });
            return job(outcome.get());
        },
        outcome);
    if (serial == 0) return false;
    const uint64_t releases = m_commandWaitReleases;
    if (WaitForJob(serial, outcome, true)) {
        const bool result = outcome->result.load();
        if (result || m_commandWaitReleases == releases) return result;
        // It ended just as its window closed: its failure is told as that of one nobody waits for
        // (a box would be refused).
        if (outcome->ran.load()) TellUnwaited(command, LastCommandOutcome());
    } else {
        // The window that waited closed: the transfer goes on without a window (the one it shows now
        // goes), and tells its failure itself.
        if (IRemoteMIDI* link = m_link) link->UIDeactivate();
    }
    // The handler unwinds and tells nothing.
    SetCommandOutcome({CommandFault::Unwaited, {}, {}});
    return false;
}

void CRemoteSynthImpl::ConcludeCommand(JobOutcome* job, int command, CommandOutcome outcome) {
    if (job == nullptr || job->Take())
        SetCommandOutcome(std::move(outcome));
    else
        TellUnwaited(command, outcome);
}

void CRemoteSynthImpl::TellUnwaited(int command, const CommandOutcome& outcome) {
    // Nobody waits for it any more: the link tells it, kept until a window can show it.
    if (outcome.fault == CommandFault::Cancelled || outcome.fault == CommandFault::Unwaited) return;
    const bool receive = command == kCmdReceiveAll || command == kCmdRequestSounds ||
                         command == kCmdRequestGlobal || command == kCmdRequestDrumKit ||
                         command == kCmdRequestArpPattern || command == kCmdRequestExtControl;
    std::string text = std::string(command == kCmdWriteSound ? "The write"
                                   : receive                 ? "The receive"
                                                             : "The send") +
                       " asked for before the editor's window closed did not complete.";
    if (!outcome.told.empty()) {
        text += "\n" + outcome.told;
    } else {
        const std::string words = CommandFaultWords(outcome);
        if (!words.empty()) text += "\n" + words;
        text += receive ? "\nThe editor's data is unchanged." : "\nWhat was not sent stays in the editor.";
    }
    TellUser(text);
}

std::string CommandFaultWords(const CommandOutcome& outcome) {
    switch (outcome.fault) {
        case CommandFault::NoInstrument:
            return "No instrument is connected.";
        case CommandFault::NoAnswer:
            return "The instrument did not answer.";
        case CommandFault::Refused:
            return "The instrument refused it: " + outcome.why + ".";
        case CommandFault::CutShort:
            return "It was cut short: " + outcome.why + ".";
        case CommandFault::NoBackup:
            return "Nothing was received whole from the instrument yet: there is no backup to restore.";
        default:
            return {};
    }
}

CommandOutcome CRemoteSynthImpl::LastCommandOutcome() {
    std::lock_guard<std::mutex> hold(m_outcomeLock);
    return m_commandOutcome;
}

void CRemoteSynthImpl::SetCommandOutcome(CommandOutcome outcome) {
    std::lock_guard<std::mutex> hold(m_outcomeLock);
    m_commandOutcome = std::move(outcome);
}

bool CRemoteSynthImpl::RunCommand(int command, int item, int bank, int number, int flags,
                                  const std::vector<uint32_t>& posted) {
    IRemoteMIDI* link = m_link;
    switch (command) {
        case kCmdSendAll:
            // Everything the instrument has, with its current sounds and its mode.
            return SendCommanded(AllDumpRecords(m_model) | SoundsAndMode(), "Transmitting...");
        case kCmdReceiveAll: {
            // The user asks for the instrument's data: it replaces what the editor shows, owed or not,
            // once it has come whole, with the sounds and the mode the instrument has now (switched off
            // and on unheard, it plays others). What was edited or loaded while it came is newer: it
            // stays, owed, from the moment the user asked.
            auto scratch = std::make_unique<CHUNK_REMOTESYNTH>();
            CopyImage(scratch.get());
            if (!ReadState(scratch.get())) return false;
            const CUsersReceive users;
            if (!ReceiveInto(scratch.get(), true, "Receiving...")) return false;
            TakeAsked(*scratch, AllDumpRecords(m_model) | SoundsAndMode(), posted);
            OnApplyAll();
            return true;
        }
        case kCmdSendSounds:
        case kCmdRequestSounds:
        case kCmdWriteSound:
            if (item < kModeCombiPlay || item > kModeMulti) return true;
            if (command == kCmdSendSounds) return SendSounds(item, bank, number, flags);
            if (command == kCmdRequestSounds)
                return ReceiveAsked(
                    SoundRecords(item, bank, number, flags),
                    [&] { return RequestSounds(item, bank, number, flags); }, &posted);
            return WriteSound(item, bank, number);
        case kCmdSendGlobal:
            return SendCommanded(AreaRecords(RecArea::Global), "Transmitting...");
        case kCmdRequestGlobal:
            return ReceiveAsked(
                AreaRecords(RecArea::Global), [&] { return Ok(link->SendGlobalDumpReq()); }, &posted);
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
        case kCmdSendDrumKit:
            if (item >= static_cast<int>(kAreaDrumKits.count)) return false;
            return SendCommanded(ItemRecords(RecArea::DrumKit, item), "Transmitting...");
        case kCmdRequestDrumKit:
            if (item >= static_cast<int>(kAreaDrumKits.count)) return false;
            return ReceiveAsked(
                ItemRecords(RecArea::DrumKit, item),
                [&] {
                    return item >= 0 ? Ok(link->SendDrumkitDumpReq(item))
                                     : RequestAllOf(&IRemoteMIDI::SendDrumkitDumpReq);
                },
                &posted);
        case kCmdSendArpPattern:
            // Items before the user patterns are the instrument's presets.
            if (item >= 0 && (item < static_cast<int>(kArpPresetCount) ||
                              item >= static_cast<int>(kArpPresetCount + kAreaArpPatterns.count)))
                return false;
            return SendCommanded(
                ItemRecords(RecArea::ArpPattern, item < 0 ? -1 : item - static_cast<int>(kArpPresetCount)),
                "Transmitting...");
        case kCmdRequestArpPattern: {
            if (item >= 0 && (item < static_cast<int>(kArpPresetCount) ||
                              item >= static_cast<int>(kArpPresetCount + kAreaArpPatterns.count)))
                return false;
            // Items before the user patterns are the instrument's presets.
            const int pattern = item < 0 ? -1 : item - static_cast<int>(kArpPresetCount);
            return ReceiveAsked(
                ItemRecords(RecArea::ArpPattern, pattern),
                [&] {
                    return pattern >= 0 ? Ok(link->SendArpPatternDumpReq(pattern))
                                        : RequestAllOf(&IRemoteMIDI::SendArpPatternDumpReq);
                },
                &posted);
        }
        case kCmdSendExtControl:
            if (item >= static_cast<int>(kAreaExtControls.count)) return false;
            return SendCommanded(ItemRecords(RecArea::ExtControl, item), "Transmitting...");
        case kCmdRequestExtControl:
            if (item >= static_cast<int>(kAreaExtControls.count)) return false;
            return ReceiveAsked(
                ItemRecords(RecArea::ExtControl, item),
                [&] { return Ok(link->SendExtControlDumpReq(item < 0 ? -1 : item)); }, &posted);
        case kCmdInitExtControl:
            if (item < 0 || item >= static_cast<int>(kAreaExtControls.count)) return false;
            CopyIn(kAreaExtControls.At(static_cast<unsigned>(item)), INITCHUNK_EXTCONTROL, kSizeExtControl);
            m_exts.FireOnSectionReinitialized();
            return true;
        case kCmdSaveSetup:
            return m_setupSection.PersistSave();
        case kCmdRestoreBackup:
            // What the backup wrote is owed: sent as after a load, the refused records too.
            m_sendRefused.store(true);
            return SendOwed("Restoring hardware backup...");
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
    const bool combis = item == kModeCombiPlay || item == kModeCombiEdit;
    if (flags & 2) {
        if (number > 127) return false;
        if (combis && bank >= static_cast<int>(kCombiBankCount)) return false;
        if (!combis && item != kModeMulti && bank >= static_cast<int>(ProgramBankCount(m_model)))
            return false;
    }
    if ((flags & 3) == 0) return true;
    return SendCommanded(SoundRecords(item, bank, number, flags), "Transmitting...");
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
    // The slot takes the edit buffer whatever the instrument does with the write, and is owed until
    // the instrument has it: a write it refused, or that did not reach it, goes as a send of the
    // slot like any other (told, and tried again).
    auto written = [&](unsigned offset, const std::vector<uint8_t>& d, RecordId slot, unsigned char kind,
                       QNRESULT r) {
        CopyIn(offset, d.data(), static_cast<unsigned>(d.size()));
        Owe(slot);
        m_rtc.ResetStat(1);
        PostBankList(kind, kind == kModeMulti ? 0 : b, n);
        RecordSet set;
        AddRecord(&set, slot);
        if (Ok(r)) {
            CImageGuard g(this);
            const std::vector<uint32_t> changes = m_owed.Changes();
            m_owed.ClearIfUnchanged(set, changes);
            m_ledger.Accept(set);
            return true;
        }
        return SendCommanded(set, nullptr);
    };
    const bool reachable = m_connected.load() && m_online.load();
    if (item == kModeCombiPlay || item == kModeCombiEdit) {
        if (b >= kCombiBankCount) return false;
        const std::vector<uint8_t> d = Snapshot(kAreaCurCombi.offset, kSizeCombi);
        QNRESULT r = QN_FAIL;
        // The write request stores whatever the buffer holds: only after the buffer took the dump.
        if (reachable) {
            r = link->SendCurCombiDump(d.data(), kSizeCombi);
            if (Ok(r)) r = link->SendCombiWriteReq(bank, number);
        }
        return written(kAreaCombis.At(b, n), d, {RecArea::Combi, b * kSoundsPerBank + n}, kModeCombiPlay, r);
    }
    if (item == kModeMulti) {
        if (b != 0) return false;
        const std::vector<uint8_t> d = Snapshot(kAreaCurMulti.offset, kSizeMulti);
        QNRESULT r = QN_FAIL;
        if (reachable) {
            r = link->SendCurMultiDump(d.data(), kSizeMulti);
            if (Ok(r)) r = link->SendMultiWriteReq(number);
        }
        return written(kAreaMultis.At(n), d, {RecArea::Multi, n}, kModeMulti, r);
    }
    if (b >= ProgramBankCount(m_model)) return false;
    QNRESULT r = QN_FAIL;
    std::vector<uint8_t> d;
    if (reachable) {
        // Not answered, the instrument may be left in program edit: the mode stays owed, and the
        // instrument's silence is looked into once the jobs are done.
        if (GetMode() == kModeProgPlay && !PassProgramThroughEdit()) m_pollWhenIdle.store(true);
        // The current program comes fresh from the instrument; the name and category the user gave
        // it in the editor are kept.
        const std::string name = m_progEdit.GetParamS(kPidProgName);
        const int category = m_progEdit.GetParamI(kPidProgCategory);
        const RTCSTAT rtc = m_rtc.GetStat();
        link->SendCurProgDumpReq();
        m_progEdit.PutParamSEx(kPidProgName, name.c_str(), 0);
        m_progEdit.PutParamIEx(kPidProgCategory, category, 0);
        d = Snapshot(kAreaCurProgram.offset, kSizeProgram);
        r = link->SendCurProgDump(d.data(), kSizeProgram);
        m_rtc.RestoreStat(rtc, 2);
        if (Ok(r)) r = link->SendProgWriteReq(bank, number);
    } else {
        d = Snapshot(kAreaCurProgram.offset, kSizeProgram);
    }
    return written(kAreaPrograms.At(b, n), d, {RecArea::Program, b * kSoundsPerBank + n}, kModeProgPlay, r);
}

bool CRemoteSynthImpl::LoadBackup() {
    // Without a full receive the backup holds initial values: sending it would wipe the instrument.
    if (!m_synced.load()) {
        TRACE("RemoteSynth: no hardware backup to restore\n");
        return false;
    }
    // A load of the backup like any other: it is shown and owed, and the send of what is owed takes
    // it to the instrument. An edit or a load made after it is newer: it stays, owed.
    auto backup = std::make_unique<CHUNK_REMOTESYNTH>();
    {
        CImageGuard g(this);
        std::memcpy(backup.get(), m_syncedImage.get(), sizeof *backup);
    }
    if (backup->mode > kModeMulti) backup->mode = kModeCombiPlay;
    SetModes(WriteLoaded(*backup, AllDumpRecords(m_model) | SoundsAndMode(), nullptr));
    OnApplyAll();
    return true;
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

bool CRemoteSynthImpl::ReceiveAsked(const RecordSet& asked, const std::function<bool()>& request,
                                    const std::vector<uint32_t>* since) {
    const std::vector<uint32_t> changes = since != nullptr ? *since : OwedChanges();
    auto scratch = m_scratchImages.Take();
    CopyImage(scratch.get());
    // A current sound comes under the number the instrument has it under.
    if ((asked & SoundsAndMode()).any() && !ReadState(scratch.get())) return false;
    // The user asked for the instrument's records: an answer that comes too late is taken still.
    const CUsersReceive users;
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
        m_owed.MakeInstruments(asked);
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
        m_owed.MakeInstruments(taken);
        KeepUnsentAuditionChoice();
        mode = m_image->mode;
    }
    if (HasRecord(taken, {RecArea::Mode, 0})) ShowMode(mode);
    if (whole)
        OnApplyAll();
    else
        TellRecords(taken);
}

bool CRemoteSynthImpl::SendOwed(const char* text, const RecordSet* only) {
    IRemoteMIDI* link = m_link;
    if (!link) return false;
    // A load, a connection or the user's connect sends what was held back, too; so does a command,
    // of what it names. The others take only what is free, and show no window.
    const bool release = m_sendRefused.exchange(false);
    if (!release && only == nullptr) text = nullptr;
    {
        CImageGuard g(this);
        // A send anew: what fails in it is told again, whatever gave up before.
        if (release || only != nullptr) m_ledger.EndGiveUp();
        if (release) m_ledger.Release();
        if (only != nullptr) m_ledger.Release(*only);
    }
    SendOutcome outcome;
    // Changes made while one round was sent are sent by the next.
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds && !outcome.stopped; ++round) {
        if (m_closing.load() || m_held.load() || LinkJobCancelled()) {
            outcome.stopped = true;
            outcome.failed = true;
            outcome.cancelled = m_userCancel.load() && !m_closing.load() && !m_held.load();
            break;
        }
        auto image = std::make_unique<CHUNK_REMOTESYNTH>();
        RecordSet owed;
        std::vector<uint32_t> changes;
        int smaller = 0;
        {
            CImageGuard g(this);
            std::memcpy(image.get(), m_image.get(), sizeof(CHUNK_REMOTESYNTH));
            changes = m_owed.Changes();
            owed = m_ledger.Automatic(m_owed.Owed(), changes, RetryTick());
            if (only != nullptr) owed &= *only;
            smaller = m_ledger.MostTries(owed);
            m_sending = owed;
        }
        if (owed.none()) break;
        TRACE("RemoteSynth: sending %u record(s) the instrument owes\n", static_cast<unsigned>(owed.count()));
        const RecordSet refusedBefore = outcome.refused;
        const size_t failedBefore = outcome.failedParts.size();
        SendRecords(*image, owed, changes, text, &outcome, smaller);
        const uint32_t now = RetryTick();
        const unsigned pace = link->WireMicrosPerByte();
        CImageGuard g(this);
        m_sending.reset();
        m_ledger.Refuse(outcome.refused & ~refusedBefore, changes);
        bool toldBefore = false;  // a command's box told of what gave up now
        for (size_t i = failedBefore; i < outcome.failedParts.size(); ++i) {
            const FailedPart& part = outcome.failedParts[i];
            const RecordSet last = m_ledger.Fail(part.set, changes, part.bytes, now, pace);
            if ((last & ~m_ledger.ToldOf(last)).any())
                outcome.gaveUp.push_back(part.name);
            else if (last.any())
                toldBefore = true;
        }
        // Told once: what else is still being tried gives up with it, named as "more".
        // Those that gave up at their own last try are named already; none of them is failing. What
        // the user's command told in its box is not told again.
        if (!outcome.gaveUp.empty() || toldBefore) {
            const RecordSet with = m_ledger.GiveUpFailing();
            const RecordSet untold = with & ~m_ledger.ToldOf(with);
            if (!outcome.gaveUp.empty())
                outcome.gaveUpWith += untold.count();
            else
                for (std::string& name : RecordNames(untold, m_model))
                    outcome.gaveUp.push_back(std::move(name));
        }
        // What the user cancelled waits, owed, for the next load, connection, connect or edit; a mode
        // the send moved the instrument off goes back by itself: the user never asked for it.
        if (outcome.cancelled) {
            RecordSet held = owed & m_owed.Owed() & ~outcome.refused;
            if (outcome.modeMoved) held.reset(RecordNumber({RecArea::Mode, 0}));
            m_ledger.Cancel(held, changes);
        }
    }
    if (outcome.failed) {
        TRACE("RemoteSynth: the owed records were not all taken\n");
        TellHeldOwed();
    }
    if (outcome.silent && m_online.load()) {
        // Nothing answered: the rest waits until the instrument answers a poll again.
        m_online.store(false);
        Post(kEvConnection, m_connected.load() ? 1 : 0);
    }
    if (outcome.refused.any() || !outcome.gaveUp.empty()) TellRefused(outcome);
    TellFailing(outcome, only);
    return !outcome.failed;
}

void CRemoteSynthImpl::TellFailing(const SendOutcome& outcome, const RecordSet* only) {
    std::vector<std::string> names;
    RecordSet failing;
    {
        CImageGuard g(this);
        for (const FailedPart& part : outcome.failedParts) {
            const RecordSet still = part.set & m_owed.Owed();
            bool tried = false;
            for (unsigned n = 0; n < kRecordCount && !tried; ++n)
                tried = still.test(n) && m_ledger.HoldOf(RecordOf(n)) == CSendLedger::Hold::Failing;
            if (!tried) continue;
            failing |= still;
            if (std::find(names.begin(), names.end(), part.name) == names.end()) names.push_back(part.name);
        }
    }
    if (names.empty()) return;
    // Only the user's command says it, in its own box, with what happens next; a send that started
    // by itself tells nothing until the last try.
    const std::string text = "The instrument did not answer the send of " + JoinNames(names, 4) +
                             ".\nWhat was not sent stays in the editor and is tried again while the "
                             "instrument answers; what still gets no answer is sent again at the next "
                             "connection or load.";
    if (!KeepTransferNotice(text)) return;
    // Its give-up, and that of the rest of what the command names, is not told again.
    CImageGuard g(this);
    if (only != nullptr) failing |= *only & m_owed.Owed() & ~outcome.refused;
    m_ledger.Told(failing);
}

bool CRemoteSynthImpl::SendCommanded(const RecordSet& set, const char* text) {
    const RecordSet mine = set & InstrumentRecords(m_model);
    if (mine.none()) return false;
    Owe(mine);
    // Owed, it goes once the instrument answers.
    if (!m_connected.load() || !m_online.load()) return false;
    const bool sent = SendOwed(text, &mine);
    CImageGuard g(this);
    return sent && (m_owed.Owed() & mine).none();
}

CSendLedger::Hold CRemoteSynthImpl::HoldOf(RecordId id) {
    CImageGuard g(this);
    return m_ledger.HoldOf(id);
}

int CRemoteSynthImpl::TriesOf(RecordId id) {
    CImageGuard g(this);
    return m_ledger.Tries(id);
}

bool CRemoteSynthImpl::HeldBack(RecordId id) {
    CImageGuard g(this);
    return m_ledger.IsHeld(id, m_owed.ChangesOf(id), RetryTick());
}

bool CRemoteSynthImpl::AnyAutomatic() {
    CImageGuard g(this);
    return m_ledger.Automatic(m_owed.Owed(), m_owed.Changes(), RetryTick()).any();
}

void CRemoteSynthImpl::TellRefused(const SendOutcome& outcome) {
    std::string text;
    if (outcome.refused.any())
        text = "The instrument did not take " + JoinNames(outcome.names, 4) + ": " +
               JoinNames(outcome.whys, 3) +
               ".\nWhat was refused stays in the editor and is sent again at the next connection or load.";
    if (!outcome.gaveUp.empty())
        text += std::string(text.empty() ? "" : "\n") + "The instrument did not answer the send of " +
                JoinNames(outcome.gaveUp, 4, outcome.gaveUpWith) +
                formatstring(
                    " after %d tries.\nIt stays in the editor and is sent again at the next "
                    "connection or load.",
                    CSendLedger::kTries);
    TRACE("RemoteSynth: %s\n", text.c_str());
    // The user's command says it in its own box.
    if (!KeepTransferNotice(text)) TellUser(text);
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

bool CRemoteSynthImpl::RunToldCommand(int command, int item, int bank, int number, int flags, bool boxed,
                                      const std::vector<uint32_t>& posted, JobOutcome* job) {
    const bool connected = m_connected.load();
    const bool online = m_online.load();
    // While an audition holds the current sound of its kind, the instrument's dump of it is not
    // taken: the receive would answer success and bring nothing.
    if (command == kCmdRequestSounds && (flags & 1) && item >= kModeCombiPlay && item <= kModeMulti &&
        AuditionHolds(SoundModeOf(static_cast<unsigned char>(item)))) {
        ConcludeCommand(job, command,
                        {CommandFault::Auditioning, "a browser auditions that kind of sound", {}});
        return false;
    }
    TransferFaultScope scope(boxed);
    const bool done = RunCommand(command, item, bank, number, flags, posted);
    const TransferFaults& f = scope.faults;
    // What the link has to say goes into the command's error box; with none to come (the command
    // done, or cancelled by the user), the link tells it itself.
    const bool inBox = !done && !f.userCancel && !m_userCancel.load();
    if (!inBox && !f.told.empty()) TellUser(f.told);
    if (done) return true;
    CommandOutcome outcome;
    if (inBox) outcome.told = f.told;
    // The first that applies: a cancel the user chose is no error; nothing met the instrument when
    // none was there; the link going away ends whatever else the transfer met.
    if (f.userCancel || m_userCancel.load()) {
        outcome.fault = CommandFault::Cancelled;
    } else if (!connected) {
        outcome.fault = CommandFault::NoInstrument;
    } else if (!m_connected.load() || f.lost || f.stopped) {
        outcome.fault = CommandFault::CutShort;
        // Its ports vanishing under the transfer take it offline before they end it.
        outcome.why = m_connected.load() && m_online.load() ? "the transfer was interrupted"
                                                            : "the link to the instrument went away";
    } else if (!f.refusals.empty()) {
        outcome.fault = CommandFault::Refused;
        for (QNRESULT r : f.refusals) {
            const std::string why = RefusalText(r);
            if (outcome.why.find(why) == std::string::npos)
                outcome.why += (outcome.why.empty() ? "" : ", ") + why;
        }
    } else if (f.silent || !online || !m_online.load()) {
        outcome.fault = CommandFault::NoAnswer;
    }
    ConcludeCommand(job, command, std::move(outcome));
    return false;
}

// One run of SendRecords: what it sends, from which image, and how its parts went so far.
struct CRemoteSynthImpl::SendRun {
    const CHUNK_REMOTESYNTH& im;
    const RecordSet mine;
    const std::vector<uint32_t>& changes;
    SendOutcome* outcome;
    const int smaller;
    bool activated = false;
    int failedInARow = 0;
};

namespace {
RecordSet OneRecord(RecArea area, unsigned index) {
    RecordSet set;
    AddRecord(&set, {area, index});
    return set;
}
}  // namespace

void CRemoteSynthImpl::SendRecords(const CHUNK_REMOTESYNTH& im, const RecordSet& owed,
                                   const std::vector<uint32_t>& changes, const char* text,
                                   SendOutcome* outcome, int smaller) {
    IRemoteMIDI* link = m_link;
    SendRun run{im, owed & InstrumentRecords(m_model), changes, outcome, smaller};
    size_t total = 0;
    for (unsigned n = 0; n < kRecordCount; ++n)
        if (run.mine.test(n)) RecordPlaces(RecordOf(n), [&](unsigned, unsigned size) { total += size; });
    run.activated = text != nullptr && total >= kWindowBytes && link->UIActivate();
    if (run.activated) link->UIConfigure(text, 1000, 1000, 0);
    struct Deactivate {
        IRemoteMIDI* link;
        bool activated;
        ~Deactivate() {
            if (activated) link->UIDeactivate();
        }
    } deactivate{link, run.activated};
    if (SendMemory(run)) SendCurrentSounds(run);
}

bool CRemoteSynthImpl::TakePart(SendRun& run, QNRESULT r, const RecordSet& part, size_t bytes) {
    SendOutcome* outcome = run.outcome;
    // A part is one record, bank or area, or the whole memory: one name.
    auto name = [&] { return JoinNames(RecordNames(part, m_model), kSoundsPerBank); };
    if (Ok(r)) {
        run.failedInARow = 0;
        RecordSet followers;
        {
            CImageGuard g(this);
            followers = CurrentsTakeSlots(m_owed.ClearAccepted(part, run.changes));
            // Only a dump the instrument acknowledged shows that sends get through again; the knobs
            // and a mode it already had were never answered.
            if (bytes > 0)
                m_ledger.Accept(part);
            else
                m_ledger.Release(part);
            m_sending &= ~part;
        }
        // Sent by the next round of the send.
        if (followers.any()) TellRecords(followers);
        return true;
    }
    const QNRESULT refusal = LinkLastRefusal();
    if (LinkJobCancelled() || m_closing.load() || m_held.load() || r == QN_ABORT || !m_connected.load()) {
        // Cancelled (by the user, unless a hold or a close did it) or the link is gone: the send ends
        // here.
        outcome->failed = true;
        outcome->stopped = true;
        outcome->cancelled = (m_userCancel.load() || r == QN_ABORT) && !m_closing.load() && !m_held.load();
        return false;
    }
    if (!QN_IS_REFUSED(refusal) && LastRequestNotMade()) {
        // Not sent at all: the link knows the instrument silent (a read just went unanswered). No try
        // is counted and no pause set; the send waits, free, for the poll's answer.
        outcome->failed = true;
        outcome->stopped = true;
        outcome->silent = true;
        return false;
    }
    if (!QN_IS_REFUSED(refusal)) {
        // No answer: this part is tried again later; the parts after it go on, unless nobody answers
        // at all.
        outcome->failed = true;
        outcome->failedParts.push_back({part, name(), bytes});
        if (++run.failedInARow >= 3) {
            outcome->stopped = true;
            outcome->silent = true;
            return false;
        }
        // Only this part was lost: the link waits for the answer to the next one again.
        m_link->SetAnswering(true);
        return true;
    }
    run.failedInARow = 0;
    {
        // Refused: the instrument keeps what it had.
        CImageGuard g(this);
        m_sending &= ~part;
    }
    outcome->refused |= part;
    outcome->names.push_back(name());
    const std::string why = RefusalText(refusal);
    if (std::find(outcome->whys.begin(), outcome->whys.end(), why) == outcome->whys.end())
        outcome->whys.push_back(why);
    return true;
}

bool CRemoteSynthImpl::SendMemory(SendRun& run) {
    IRemoteMIDI* link = m_link;
    const uint8_t* bytes = run.im.Bytes();
    const RecordSet all = AllDumpRecords(m_model);
    RecordSet memory = run.mine & (all | AreaRecords(RecArea::ExtControl));
    if (run.smaller == 0 && (run.mine & all) == all) {
        std::vector<uint8_t> body(AllDumpSize(m_model));
        uint8_t* dst = body.data();
        AllDumpLayout(m_model, [&](unsigned offset, unsigned n) {
            std::memcpy(dst, bytes + offset, n);
            dst += n;
        });
        const QNRESULT r = link->SendAllDump(body.data(), static_cast<unsigned>(body.size()));
        link->UIWait(100);
        if (!TakePart(run, r, all, body.size())) return false;
        memory &= ~all;
    }
    if (HasRecord(memory, {RecArea::Global, 0}) &&
        !TakePart(run, link->SendGlobalDump(bytes + kAreaGlobal.offset, kSizeGlobal),
                  OneRecord(RecArea::Global, 0), kSizeGlobal))
        return false;
    return SendItems(run, memory, RecArea::DrumKit, kAreaDrumKits,
                     [&](int i, const uint8_t* d, unsigned n) { return link->SendDrumkitDump(i, d, n); }) &&
           SendItems(
               run, memory, RecArea::ArpPattern, kAreaArpPatterns,
               [&](int i, const uint8_t* d, unsigned n) { return link->SendArpPatternDump(i, d, n); }) &&
           SendItems(
               run, memory, RecArea::ExtControl, kAreaExtControls,
               [&](int i, const uint8_t* d, unsigned n) { return link->SendExtControlDump(i, d, n); }) &&
           SendBanks(run, memory, RecArea::Combi, kAreaCombis, kCombiBankCount,
                     [&](int b, int n, const uint8_t* d, unsigned size) {
                         return link->SendCombiDump(b, n, d, size);
                     }) &&
           SendBanks(run, memory, RecArea::Program, kAreaPrograms, ProgramBankCount(m_model),
                     [&](int b, int n, const uint8_t* d, unsigned size) {
                         return link->SendProgDump(b, n, d, size);
                     }) &&
           SendItems(run, memory, RecArea::Multi, kAreaMultis,
                     [&](int i, const uint8_t* d, unsigned n) { return link->SendMultiDump(i, d, n); });
}

bool CRemoteSynthImpl::SendItems(SendRun& run, const RecordSet& memory, RecArea area, const AREADESC& a,
                                 const ItemDump& dump) {
    const uint8_t* bytes = run.im.Bytes();
    const RecordSet areaAll = AreaRecords(area);
    const RecordSet part = memory & areaAll;
    if (part.none()) return true;
    if (part == areaAll && run.smaller < 2)
        return TakePart(run, dump(-1, bytes + a.offset, a.Size()), part, a.Size());
    for (unsigned i = 0; i < a.count; ++i)
        if (HasRecord(part, {area, i}) &&
            !TakePart(run, dump(static_cast<int>(i), bytes + a.At(i), a.recordSize), OneRecord(area, i),
                      a.recordSize))
            return false;
    return true;
}

bool CRemoteSynthImpl::SendBanks(SendRun& run, const RecordSet& memory, RecArea area, const AREADESC& a,
                                 unsigned bankCount, const BankDump& dump) {
    const uint8_t* bytes = run.im.Bytes();
    const RecordSet areaAll = AreaRecords(area) & InstrumentRecords(m_model);
    const RecordSet part = memory & areaAll;
    if (part.none()) return true;
    if (part == areaAll && run.smaller == 0)
        return TakePart(run, dump(-1, -1, bytes + a.offset, bankCount * a.BankSize()), part,
                        bankCount * a.BankSize());
    for (unsigned b = 0; b < bankCount; ++b) {
        RecordSet bank;
        for (unsigned n = 0; n < kSoundsPerBank; ++n) AddRecord(&bank, {area, b * kSoundsPerBank + n});
        if ((part & bank) == bank && run.smaller < 2) {
            if (!TakePart(run, dump(static_cast<int>(b), -1, bytes + a.At(b, 0), a.BankSize()), bank,
                          a.BankSize()))
                return false;
            continue;
        }
        for (unsigned n = 0; n < kSoundsPerBank; ++n) {
            const unsigned index = b * kSoundsPerBank + n;
            if (HasRecord(part, {area, index}) &&
                !TakePart(run,
                          dump(static_cast<int>(b), static_cast<int>(n), bytes + a.At(b, n), a.recordSize),
                          OneRecord(area, index), a.recordSize))
                return false;
        }
    }
    return true;
}

QNRESULT CRemoteSynthImpl::SwitchMode(unsigned char mode) {
    const QNRESULT r = m_link->SendModeChange(mode);
    // Unanswered, the switch may have reached the instrument all the same: until a switch is
    // answered, the link's mode says nothing of the instrument's, and the mode stays owed.
    if (Ok(r))
        m_modeUnknown.store(false);
    else if (!QN_IS_REFUSED(LinkLastRefusal()) && !LastRequestNotMade())
        m_modeUnknown.store(true);
    return r;
}

bool CRemoteSynthImpl::PassProgramThroughEdit() {
    RecordSet mode;
    AddRecord(&mode, {RecArea::Mode, 0});
    std::vector<uint32_t> changes;
    {
        // Owed while the instrument is off the editor's mode: a switch not answered leaves the mode
        // unknown, and the send of what is owed puts it back.
        CImageGuard g(this);
        changes = m_owed.Changes();
        m_owed.Reopen(mode);
    }
    const bool answered = QN_SUCCEEDED(SwitchMode(kModeProgEdit)) && QN_SUCCEEDED(SwitchMode(kModeProgPlay));
    if (answered) {
        CImageGuard g(this);
        m_owed.ClearIfUnchanged(mode, changes);
    }
    return answered;
}

bool CRemoteSynthImpl::ModeInDoubt() {
    if (m_modeUnknown.load()) return true;
    IRemoteMIDI* link = m_link;
    const int linkMode = link ? link->GetMode() : -1;
    CImageGuard g(this);
    // Owed, the mode may still be the editor's: the instrument took it since (a switch answered, its
    // poll's answer), and its send is a formality.
    return m_owed.IsOwed(RecordId{RecArea::Mode, 0}) && linkMode != m_image->mode;
}

void CRemoteSynthImpl::SendCurrentSounds(SendRun& run) {
    IRemoteMIDI* link = m_link;
    const CHUNK_REMOTESYNTH& im = run.im;
    const uint8_t* bytes = im.Bytes();
    struct Current {
        RecArea area;
        unsigned char soundMode;
        const AREADESC& buffer;
        SOUNDINDEX slot;
        QNRESULT (IRemoteMIDI::*dump)(const void*, unsigned);
        unsigned pauseMs;
        const char* label;
    };
    const Current currents[] = {
        {RecArea::CurProgram,
         kModeProgPlay,
         kAreaCurProgram,
         {im.curprogramrec[0], im.curprogramrec[1]},
         &IRemoteMIDI::SendCurProgDump,
         100,
         "CURRENT PROGRAM"},
        {RecArea::CurCombi,
         kModeCombiPlay,
         kAreaCurCombi,
         {im.curcombirec[0], im.curcombirec[1]},
         &IRemoteMIDI::SendCurCombiDump,
         200,
         "CURRENT COMBINATION"},
        {RecArea::CurMulti,
         kModeMulti,
         kAreaCurMulti,
         {0, im.curmultirec[1]},
         &IRemoteMIDI::SendCurMultiDump,
         200,
         "CURRENT MULTI"},
    };
    bool switched = false;
    for (const Current& c : currents) {
        if (!HasRecord(run.mine, {c.area, 0})) continue;
        if (run.activated) link->UIProgress(100, 100, c.label);
        if (m_modeUnknown.load() || !TakesSoundOf(link->GetMode(), c.soundMode)) {
            // The instrument leaves the editor's mode: the mode is owed until it is back, so that a
            // round cut from here on (a suspend, the user's Cancel, a hold) leaves it to the next.
            if (!switched) {
                CImageGuard g(this);
                m_owed.Reopen(OneRecord(RecArea::Mode, 0));
            }
            switched = true;
            run.outcome->modeMoved = true;
            const QNRESULT r = SwitchMode(c.soundMode);
            if (!Ok(r)) {
                if (!TakePart(run, r, OneRecord(c.area, 0), 0)) return;
                continue;
            }
        }
        link->SendProgramChange(c.slot.bank, c.slot.number);
        const QNRESULT r = (link->*c.dump)(bytes + c.buffer.offset, c.buffer.Size());
        link->UIWait(c.pauseMs);
        if (!TakePart(run, r, OneRecord(c.area, 0), c.buffer.Size())) return;
    }
    if (switched || HasRecord(run.mine, {RecArea::Mode, 0})) {
        const unsigned char mode = im.mode <= kModeMulti || im.mode == kModeGlobal
                                       ? im.mode
                                       : static_cast<unsigned char>(kModeCombiPlay);
        QNRESULT r = QS_OK;
        if (m_modeUnknown.load() || link->GetMode() != mode) {
            r = SwitchMode(mode);
            link->UIWait(200);
        }
        if (!TakePart(run, r, OneRecord(RecArea::Mode, 0), 0)) return;
        run.outcome->modeMoved = false;
    }
    if (HasRecord(run.mine, {RecArea::Realtime, 0})) {
        // The knobs where the editor has them (a multi's, track by track).
        m_rtc.RestoreStat(m_rtc.GetStat(), kPutSend);
        TakePart(run, QS_OK, OneRecord(RecArea::Realtime, 0), 0);
    }
}

}  // namespace QorX0
