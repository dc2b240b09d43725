// Mode, current sound, master volume and audition (main thread).
#include <cstring>
#include <vector>

#include "Common/Link/RemoteSynthImpl.h"
#include "Linux/SysTick.h"
#include "Linux/Trace.h"

namespace QorX0 {

namespace {

constexpr unsigned kDiscardPauseMs = 100;

}  // namespace

unsigned CRemoteSynthImpl::PutMasterVolume(unsigned volume) {
    const unsigned v = volume < kMaxMasterVolume ? volume : kMaxMasterVolume;
    if (m_link) m_link->SendMasterVolumeChange(v);
    OnRcvMasterVolumeChange(m_link, v);
    return m_masterVolume.load();
}

unsigned char CRemoteSynthImpl::PutMode(unsigned char mode) {
    // A mode change ends a running audition without keeping it, then applies.
    if (GetAuditionState()) EndAudition(false);
    IRemoteMIDI* link = m_link;
    if (!link) return GetMode();
    // The instrument cannot take it now (none, silent, a transfer running): the mode is the editor's,
    // shown at once, and the instrument owes it, as it owes an edit.
    auto keep = [&] {
        OnRcvModeChange(link, mode);
        Owe(RecordId{RecArea::Mode, 0});
        return GetMode();
    };
    if (!CanQueueChange()) return keep();
    // The instrument's mode in doubt: the send puts the mode back first, the editor's.
    if (ModeInDoubt()) {
        const unsigned char shown = keep();
        Post(kEvJobsIdle, 0, true);
        return shown;
    }
    // Shown at once; the change and its answer go on the jobs' thread, in order with the edits queued
    // before and after it. Not taken, it is owed; refused, the editor shows the instrument's mode.
    OnRcvModeChange(link, mode);
    QueueChange({RecordId{RecArea::Mode, 0}, [this, mode] { return SwitchMode(mode); },
                 [this](QNRESULT r) {
                     IRemoteMIDI* now = m_link;
                     if (QN_SUCCEEDED(r) || !now) return;
                     if (QN_IS_REFUSED(LinkLastRefusal()))
                         OnRcvModeChange(now, now->GetMode());
                     else
                         Post(kEvJobsIdle, 0, true);
                 }});
    return GetMode();
}

SOUNDINDEX CRemoteSynthImpl::GetCurSound() {
    CImageGuard g(this);
    const CHUNK_REMOTESYNTH* im = m_image.get();
    switch (m_soundMode.load()) {
        case kModeProgPlay:
            return {im->curprogramrec[0], im->curprogramrec[1]};
        case kModeMulti:
            return {0, im->curmultirec[1]};
        case kModeCombiPlay:
            return {im->curcombirec[0], im->curcombirec[1]};
        default:
            return {255, 255};
    }
}

std::vector<uint8_t> CRemoteSynthImpl::CurrentSoundsBytes() {
    // The current sounds' edit buffers and the records that name them and the mode.
    CImageGuard g(this);
    const uint8_t* bytes = m_image->Bytes();
    return std::vector<uint8_t>(bytes + kAreaCurProgram.offset, bytes + kAreaTail.End());
}

SOUNDINDEX CRemoteSynthImpl::PutCurSound(const SOUNDINDEX& sound) {
    IRemoteMIDI* link = m_link;
    if (!link) return GetCurSound();
    const unsigned char soundMode = m_soundMode.load();
    if (m_aud.kind.load() == AUDCTX_SOUND) {
        TRACE("RemoteSynth: PutCurSound(%d:%d) in audition mode\n", sound.bank, sound.number);
        // Behind the changes queued before it (the switch to the sound's play mode among them), it goes
        // from the jobs' thread. Not while the instrument's mode is in doubt: it would take the choice
        // as a sound of another kind. A commit owes it.
        const bool queue = !m_jobs.IsIdle() && CanQueueChange();
        if (queue)
            QueueChange({std::nullopt,
                         [this, sound] {
                             IRemoteMIDI* now = m_link;
                             if (now && !ModeInDoubt())
                                 return now->SendProgramChange(sound.bank, sound.number) >= 0 ? QS_OK
                                                                                              : QN_FAIL;
                             CImageGuard g(this);
                             if (m_aud.kind.load() == AUDCTX_SOUND && m_aud.chosen[0] == sound.bank &&
                                 m_aud.chosen[1] == sound.number)
                                 m_aud.chosenUnsent = true;
                             return QN_FAIL;
                         },
                         {}});
        const bool sent = queue || (!ModeInDoubt() && link->SendProgramChange(sound.bank, sound.number) >= 0);
        // Only the record: the edit buffer keeps the saved sound until the audition ends.
        CImageGuard g(this);
        // Not sent (no instrument yet), a commit owes it.
        m_aud.chosenUnsent = !sent;
        m_aud.chosen[0] = sound.bank;
        m_aud.chosen[1] = sound.number;
        CHUNK_REMOTESYNTH* im = m_image.get();
        if (soundMode == kModeProgPlay) {
            im->curprogramrec[0] = sound.bank;
            im->curprogramrec[1] = sound.number;
        } else if (soundMode == kModeMulti) {
            im->curmultirec[1] = sound.number;
        } else if (soundMode == kModeCombiPlay) {
            im->curcombirec[0] = sound.bank;
            im->curcombirec[1] = sound.number;
        }
        return GetCurSound();
    }
    TRACE("RemoteSynth: PutCurSound(%d:%d)\n", sound.bank, sound.number);
    // The editor's mode is the instrument's once nothing of it is in doubt (below).
    const unsigned char mode = GetMode();
    const bool inMode = TakesSoundOf(mode, soundMode);
    // The instrument cannot take it now (it does not answer, or a transfer runs): the editor shows the
    // sound, and the instrument owes the choice, which is made there (the sound sent as the editor has
    // it, in a mode that takes it) once it can.
    // A choice that changes nothing the editor shows (the sound already current, as its slot holds
    // it: a host choosing program 0 at every restore) owes nothing: marked, an editor that read,
    // loaded and edited nothing would save, and later send, its whole initial memory. Nor does a
    // choice of a slot that is nobody's (the initial image) before the instrument was read: it is
    // kept as a choice, and made on the instrument (its own slot) once that is read.
    auto keep = [&] {
        const std::vector<uint8_t> before = CurrentSoundsBytes();
        const bool nothingOwn = KeepChoiceOfNobodys(soundMode, sound);
        TakeProgramChange(sound.bank, sound.number, false);
        if (nothingOwn || CurrentSoundsBytes() == before) return GetCurSound();
        if (soundMode == kModeProgPlay) Owe(RecordId{RecArea::CurProgram, 0});
        if (soundMode == kModeCombiPlay) Owe(RecordId{RecArea::CurCombi, 0});
        if (soundMode == kModeMulti) Owe(RecordId{RecArea::CurMulti, 0});
        return GetCurSound();
    };
    if (!CanQueueChange()) return keep();
    // The instrument's mode owed (its change lost on the wire) or unknown: a choice sent now would
    // pick a sound of the mode it is in, and an edit of the sound would be refused. The choice is owed
    // with the mode, and the send puts the mode back first, then makes the choice and sends the sound.
    if (ModeInDoubt()) {
        const SOUNDINDEX shown = keep();
        Post(kEvJobsIdle, 0, true);
        return shown;
    }
    // Answering, it goes through the sound's play mode even from its edit mode.
    const bool switched = soundMode != 255 && soundMode != mode;
    if (switched || !m_jobs.IsIdle()) {
        // The switches wait for their answers, and changes queued before it go first: shown at once,
        // the choice is made on the jobs' thread. What does not reach the instrument is owed.
        TakeProgramChange(sound.bank, sound.number, false);
        const RecordId current = CurrentSoundRecord(soundMode);
        QueueChange({current,
                     [this, sound, soundMode, mode, switched, inMode, current] {
                         IRemoteMIDI* now = m_link;
                         if (!now) return QN_FAIL;
                         QNRESULT r = QS_OK;
                         if (switched && !QN_SUCCEEDED(SwitchMode(soundMode)) && !inMode) {
                             Owe(current);
                             r = QN_TIMEOUT;
                         } else {
                             now->SendProgramChange(sound.bank, sound.number);
                             if (switched) SwitchMode(mode);
                         }
                         // A switch not answered leaves the mode unknown: owed, it is put back before
                         // anything else goes.
                         if (m_modeUnknown.load()) {
                             Owe(RecordId{RecArea::Mode, 0});
                             Post(kEvJobsIdle, 0, true);
                         }
                         return r;
                     },
                     {}});
        return GetCurSound();
    }
    const bool sent = link->SendProgramChange(sound.bank, sound.number) >= 0;
    // Still in the sound's edit mode (the instrument not asked, or its answer not heard): the link
    // keeps no sound for an edit mode, and the instrument took the one sent.
    const bool editing =
        (soundMode == kModeCombiPlay || soundMode == kModeProgPlay) && link->GetMode() == soundMode + 1;
    if (editing) {
        if (sent) TakeProgramChange(sound.bank, sound.number, false);
    } else {
        const SOUNDINDEX pair = link->GetBnkPgmPair();
        TakeProgramChange(pair.bank, pair.number, false);
    }
    return GetCurSound();
}

QNRESULT CRemoteSynthImpl::SendModeIfNeeded(unsigned char mode) {
    // The link's mode is the instrument's only while no switch went unanswered.
    if (!m_link) return QN_FAIL;
    if (!m_modeUnknown.load() && m_link->GetMode() == mode) return QS_OK;
    return SwitchMode(mode);
}

bool CRemoteSynthImpl::BeginAudition(AUDCTX context) {
    if (GetAuditionState()) return false;
    TRACE("RemoteSynth: BeginAudition\n");
    AUDSTATE& a = m_aud;
    const unsigned char mode = GetMode();
    const unsigned char soundMode = m_soundMode.load();
    switch (context) {
        case AUDCTX_SOUND:
        case AUDCTX_SOUNDPICK: {
            CImageGuard g(this);
            const CHUNK_REMOTESYNTH* im = m_image.get();
            if (soundMode == kModeProgPlay) {
                a.bank = im->curprogramrec[0];
                a.number = im->curprogramrec[1];
                std::memcpy(a.data, im->curprogram, kSizeProgram);
            } else if (soundMode == kModeMulti) {
                a.bank = 0;
                a.number = im->curmultirec[1];
                std::memcpy(a.data, im->curmulti, kSizeMulti);
            } else if (soundMode == kModeCombiPlay) {
                a.bank = im->curcombirec[0];
                a.number = im->curcombirec[1];
                std::memcpy(a.data, im->curcombi, kSizeCombi);
            } else {
                return false;
            }
            a.rtc = m_rtc.GetStat();
            break;
        }
        case AUDCTX_DRUMKIT: {
            if (mode != kModeGlobal) return false;
            const uint64_t sel = m_kits.GetSelection();
            const unsigned item = static_cast<unsigned>(sel);
            if (item >= kAreaDrumKits.count) return false;
            a.bank = static_cast<uint8_t>(item);
            a.number = static_cast<uint8_t>(sel >> 32);
            CImageGuard g(this);
            std::memcpy(a.data, m_image->drumkit[item], kSizeDrumKit);
            break;
        }
        case AUDCTX_ARPPATTERN: {
            if (mode != kModeGlobal) return false;
            // The five preset patterns come first and are not in the image: nothing to put back.
            const unsigned item = m_patterns.GetCurSel();
            if (item < kArpPresetCount || item >= kArpPresetCount + kAreaArpPatterns.count) return false;
            a.bank = static_cast<uint8_t>(item);
            a.number = 0;
            CImageGuard g(this);
            std::memcpy(a.data, m_image->arppattern[item - kArpPresetCount], kSizeArpPattern);
            break;
        }
        case AUDCTX_EXTCONTROL: {
            if (mode != kModeGlobal) return false;
            const unsigned item = m_exts.GetCurSel();
            if (item >= kAreaExtControls.count) return false;
            a.bank = static_cast<uint8_t>(item);
            a.number = 0;
            CImageGuard g(this);
            std::memcpy(a.data, m_image->extcontrol[item], kSizeExtControl);
            break;
        }
        default:
            return false;
    }
    a.mode = mode;
    a.virtualMode = m_virtualMode.load();
    a.soundMode = soundMode;
    a.changes = ChangesSoFar();
    a.kind.store(static_cast<uint32_t>(context));
    // The instrument plays the sounds chosen in their play mode: the switch and its answer go on the
    // jobs' thread, behind the changes queued before it. Not while the mode is in doubt, nor beside a
    // transfer: the choices are then not sent, and the audition's end owes what the instrument lacks.
    IRemoteMIDI* link = m_link;
    if (context == AUDCTX_SOUND && link && CanQueueChange() && !ModeInDoubt() &&
        (link->GetMode() != soundMode || !m_jobs.IsIdle()))
        QueueChange({std::nullopt,
                     [this, soundMode] { return ModeInDoubt() ? QN_FAIL : SendModeIfNeeded(soundMode); },
                     {}});
    Post(kEvAuditionState, 1);
    return true;
}

namespace {

// Image offset and size of the sound named by (bank, number) of a sound mode in the user memory;
// false for a preset bank or a sound that does not exist.
bool UserSlot(unsigned char model, unsigned char soundMode, unsigned bank, unsigned number, unsigned* offset,
              unsigned* size) {
    if (number >= kSoundsPerBank) return false;
    switch (soundMode) {
        case kModeProgPlay:
            if (bank >= ProgramBankCount(model)) return false;
            *offset = kAreaPrograms.At(bank, number);
            *size = kSizeProgram;
            return true;
        case kModeCombiPlay:
            if (bank >= kCombiBankCount) return false;
            *offset = kAreaCombis.At(bank, number);
            *size = kSizeCombi;
            return true;
        case kModeMulti:
            *offset = kAreaMultis.At(number);
            *size = kSizeMulti;
            return true;
        default:
            return false;
    }
}

}  // namespace

void CRemoteSynthImpl::CommitSoundAudition() {
    const AUDSAVED a = SavedAudition();
    // The instrument plays the slot as it had it when it was chosen: a slot the editor changed since
    // (a load while the audition ran, say) reaches its current sound only as owed, as does all of it
    // while a transfer owns the wire, and a sound chosen before the instrument was there.
    const bool owe = !CanQueueChange() || ChangesSoFar() != a.changes || a.chosenUnsent;
    {
        CImageGuard g(this);
        CHUNK_REMOTESYNTH* im = m_image.get();
        const unsigned banks = ProgramBankCount(m_model);
        unsigned offset = 0, size = 0;
        if (a.soundMode == kModeProgPlay) {
            const unsigned bank = im->curprogramrec[0], number = im->curprogramrec[1];
            if (UserSlot(m_model, a.soundMode, bank, number, &offset, &size))
                std::memcpy(im->curprogram, im->Bytes() + offset, size);
            else if (bank >= banks && bank < banks + kPresetProgBankCount && number < kSoundsPerBank)
                std::memcpy(im->curprogram,
                            m_preset.get() + ((bank - banks) * kSoundsPerBank + number) * kSizeProgram,
                            kSizeProgram);
        } else if (a.soundMode == kModeMulti) {
            if (UserSlot(m_model, a.soundMode, 0, im->curmultirec[1], &offset, &size))
                std::memcpy(im->curmulti, im->Bytes() + offset, size);
        } else if (a.soundMode == kModeCombiPlay) {
            if (UserSlot(m_model, a.soundMode, im->curcombirec[0], im->curcombirec[1], &offset, &size))
                std::memcpy(im->curcombi, im->Bytes() + offset, size);
        }
    }
    if (a.soundMode == kModeProgPlay) {
        ClearProgPlayLocal();
        m_progEdit.UpdateFXType();
        m_progPlay.OnReinitialized();
        m_progEdit.OnReinitialized();
    } else if (a.soundMode == kModeMulti) {
        m_multi.UpdateFXType();
        m_multi.OnReinitialized();
    } else if (a.soundMode == kModeCombiPlay) {
        m_combiEdit.UpdateFXType();
        m_combiPlay.OnReinitialized();
        m_combiEdit.OnReinitialized();
    }
    m_rtc.ResetStat(1);
    // A project loaded meanwhile brought the mode the audition ends in.
    SetModesFrom(SavedAudition());
    if (owe) {
        OweAuditionEnd(a.soundMode);
        return;
    }
    // The instrument goes to the editor's modes as they stand when the switches go, from the jobs'
    // thread, in order with the changes before and after; not reached, the sound kept and the mode
    // are owed.
    const unsigned char soundMode = a.soundMode;
    QueueChange({RecordId{RecArea::Mode, 0},
                 [this, soundMode] {
                     QNRESULT r = SendModeIfNeeded(m_virtualMode.load());
                     if (QN_SUCCEEDED(r)) r = SendModeIfNeeded(GetMode());
                     if (!QN_SUCCEEDED(r)) OweAuditionEnd(soundMode);
                     return r;
                 },
                 {},
                 CurrentSoundRecord(soundMode)});
}

void CRemoteSynthImpl::SetModesFrom(const AUDSAVED& a) {
    {
        CImageGuard g(this);
        m_image->mode = a.mode;
    }
    m_virtualMode.store(a.virtualMode);
    m_soundMode.store(a.soundMode);
}

CRemoteSynthImpl::AUDSAVED CRemoteSynthImpl::SavedAudition() {
    CImageGuard g(this);
    return m_aud;
}

void CRemoteSynthImpl::DiscardSoundAudition() {
    // The saved sound goes back into the editor as it is read: a host's load on its own thread either
    // came before (what it brought is what goes back) or comes after, over it.
    AUDSAVED a;
    {
        CImageGuard g(this);
        a = m_aud;
        CHUNK_REMOTESYNTH* im = m_image.get();
        if (a.soundMode == kModeProgPlay) {
            std::memcpy(im->curprogram, a.data, kSizeProgram);
            im->curprogramrec[0] = a.bank;
            im->curprogramrec[1] = a.number;
        } else if (a.soundMode == kModeMulti) {
            std::memcpy(im->curmulti, a.data, kSizeMulti);
            im->curmultirec[0] = 0;
            im->curmultirec[1] = a.number;
        } else {
            std::memcpy(im->curcombi, a.data, kSizeCombi);
            im->curcombirec[0] = a.bank;
            im->curcombirec[1] = a.number;
        }
    }
    if (a.soundMode == kModeProgPlay) {
        ClearProgPlayLocal();
        m_progEdit.UpdateFXType();
        m_progPlay.OnReinitialized();
        m_progEdit.OnReinitialized();
    } else if (a.soundMode == kModeMulti) {
        m_multi.UpdateFXType();
        m_multi.OnReinitialized();
    } else {
        m_combiEdit.UpdateFXType();
        m_combiPlay.OnReinitialized();
        m_combiEdit.OnReinitialized();
    }
    // The mode as it stands now: a project loaded meanwhile brought its own.
    const AUDSAVED now = SavedAudition();
    SetModesFrom(now);
    // What goes back reaches the instrument from the jobs' thread, in order with the changes before
    // and after it (the knobs below among them). While a transfer owns the wire (or no instrument
    // answers) it is owed, and goes once a send may start: sent beside the transfer, it would be lost.
    if (CanQueueChange())
        QueueChange({CurrentSoundRecord(a.soundMode),
                     [this, a] { return PutBackSound(a); },
                     {},
                     RecordId{RecArea::Mode, 0}});
    else
        OweAuditionEnd(a.soundMode);
    // The knobs as they stand now: a project loaded meanwhile brought its own.
    m_rtc.RestoreStat(now.rtc, 255);
}

QNRESULT CRemoteSynthImpl::PutBackSound(const AUDSAVED& a) {
    IRemoteMIDI* link = m_link;
    if (!link) return QN_FAIL;
    // The saved sound goes back while the instrument is in its mode: in another (global mode, where
    // an audition from a drum kit's page began) it would refuse it.
    QNRESULT r = SendModeIfNeeded(a.soundMode);
    if (QN_SUCCEEDED(r)) {
        const SOUNDINDEX pair = link->GetBnkPgmPair();
        if (pair.bank != a.bank || pair.number != a.number) link->SendProgramChange(a.bank, a.number);
        if (a.soundMode == kModeProgPlay)
            r = link->SendCurProgDump(a.data, kSizeProgram);
        else if (a.soundMode == kModeMulti)
            r = link->SendCurMultiDump(a.data, kSizeMulti);
        else
            r = link->SendCurCombiDump(a.data, kSizeCombi);
        SleepCurrentThread(kDiscardPauseMs);
        // The editor's mode when this goes, not when the discard was made: a mode chosen since is
        // the one the instrument ends in.
        const QNRESULT back = SendModeIfNeeded(GetMode());
        if (QN_SUCCEEDED(r)) r = back;
    }
    if (!QN_SUCCEEDED(r)) OweAuditionEnd(a.soundMode);
    return r;
}

bool CRemoteSynthImpl::AuditionHolds(unsigned char soundMode) {
    CImageGuard g(this);
    const uint32_t kind = m_aud.kind.load();
    return (kind == AUDCTX_SOUND || kind == AUDCTX_SOUNDPICK) && m_aud.soundMode == soundMode;
}

void CRemoteSynthImpl::KeepUnsentAuditionChoice() {
    // The sound the user chose in an audition before any instrument took it stays the current one
    // when the instrument's current sounds are read: a commit keeps it, and the instrument owes it.
    const AUDSTATE& a = m_aud;
    if (a.kind.load() != AUDCTX_SOUND || !a.chosenUnsent) return;
    CHUNK_REMOTESYNTH* im = m_image.get();
    uint8_t* rec = a.soundMode == kModeProgPlay    ? im->curprogramrec
                   : a.soundMode == kModeCombiPlay ? im->curcombirec
                   : a.soundMode == kModeMulti     ? im->curmultirec
                                                   : nullptr;
    if (!rec) return;
    rec[0] = a.soundMode == kModeMulti ? 0 : a.chosen[0];
    rec[1] = a.chosen[1];
}

RecordId CRemoteSynthImpl::CurrentSoundRecord(unsigned char soundMode) {
    return soundMode == kModeProgPlay    ? RecordId{RecArea::CurProgram, 0}
           : soundMode == kModeCombiPlay ? RecordId{RecArea::CurCombi, 0}
                                         : RecordId{RecArea::CurMulti, 0};
}

uint64_t CRemoteSynthImpl::ChangesSoFar() {
    CImageGuard g(this);
    uint64_t sum = 0;
    for (const uint32_t n : m_owed.Changes()) sum += n;
    return sum;
}

void CRemoteSynthImpl::OweAuditionEnd(unsigned char soundMode) {
    // With no instrument connected there is nothing it plays apart from the editor: the connection
    // reads it.
    if (!m_link || !m_connected.load()) return;
    RecordSet set;
    AddRecord(&set, CurrentSoundRecord(soundMode));
    AddRecord(&set, {RecArea::Mode, 0});
    Owe(set);
    Post(kEvJobsIdle, 0, true);
}

void CRemoteSynthImpl::KeepRealtimeOverAudition() {
    // The knobs a load brought are newer than those the audition began with: a discard keeps them.
    CImageGuard g(this);
    const uint32_t kind = m_aud.kind.load();
    if (kind == AUDCTX_SOUND || kind == AUDCTX_SOUNDPICK) m_aud.rtc = m_rtc.GetStat();
}

void CRemoteSynthImpl::DiscardArrayAudition() {
    const AUDSTATE& a = m_aud;
    const unsigned item = a.bank;
    // The item put back goes behind the changes queued before it (its selection among them), its
    // answer waited for on the jobs' thread; the instrument that cannot take it now owes it.
    auto putBack = [this](RecordId record, std::function<QNRESULT(IRemoteMIDI*, const uint8_t*)> send,
                          const uint8_t* data, unsigned size) {
        if (!CanQueueChange()) {
            Owe(record);
            Post(kEvJobsIdle, 0, true);
            return;
        }
        IRemoteMIDI* link = m_link;
        std::vector<uint8_t> bytes(data, data + size);
        QueueChange({record, [link, send, bytes] { return send(link, bytes.data()); }, {}});
    };
    switch (a.kind.load()) {
        case AUDCTX_DRUMKIT:
            putBack(
                {RecArea::DrumKit, item},
                [item](IRemoteMIDI* link, const uint8_t* d) {
                    return link->SendDrumkitDump(static_cast<int>(item), d, kSizeDrumKit);
                },
                a.data, kSizeDrumKit);
            CopyIn(kAreaDrumKits.At(item), a.data, kSizeDrumKit);
            m_kits.Select(item, a.number);
            break;
        case AUDCTX_ARPPATTERN:
            putBack(
                {RecArea::ArpPattern, item - kArpPresetCount},
                [item](IRemoteMIDI* link, const uint8_t* d) {
                    return link->SendArpPatternDump(static_cast<int>(item - kArpPresetCount), d,
                                                    kSizeArpPattern);
                },
                a.data, kSizeArpPattern);
            CopyIn(kAreaArpPatterns.At(item - kArpPresetCount), a.data, kSizeArpPattern);
            m_patterns.Select(item, 0);
            break;
        case AUDCTX_EXTCONTROL:
            putBack(
                {RecArea::ExtControl, item},
                [item](IRemoteMIDI* link, const uint8_t* d) {
                    return link->SendExtControlDump(static_cast<int>(item), d, kSizeExtControl);
                },
                a.data, kSizeExtControl);
            CopyIn(kAreaExtControls.At(item), a.data, kSizeExtControl);
            m_exts.Select(item, 0);
            break;
        default:
            break;
    }
}

bool CRemoteSynthImpl::EndAudition(bool commit) {
    const uint32_t kind = m_aud.kind.load();
    if (kind == 0) return false;
    if (kind == AUDCTX_SOUND && commit) {
        CommitSoundAudition();
    } else if (kind == AUDCTX_SOUNDPICK && commit) {
        SetModesFrom(SavedAudition());
    } else if ((kind == AUDCTX_SOUND || kind == AUDCTX_SOUNDPICK) && !commit) {
        DiscardSoundAudition();
    } else if (!commit) {
        DiscardArrayAudition();
    }
    {
        CImageGuard g(this);
        m_aud.clear();
    }
    Post(kEvAuditionState, 0);
    TRACE("RemoteSynth: EndAudition(%s)\n", commit ? "commit" : "discard");
    return true;
}

}  // namespace QorX0
