// Connect, disconnect and the poll. The poll and the ports run on the main thread; the connection
// itself (looking for the instrument, reading its memory, sending what it owes) is a job of the link.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Common/Link/RemoteMIDI.h"
#include "Common/Link/RemoteSynthImpl.h"
#include "Common/Model/ModelStrings.h"
#include "Common/Model/ParamDesc.h"
#include "Hfc/Base/HfcMessageBox.h"
#include "Linux/RunLoop.h"
#include "Linux/SysTick.h"
#include "Linux/Trace.h"

namespace QorX0 {

namespace {

constexpr int kPidAutoLocalControl = 0x9000;
constexpr int kLocalControlCC = 122;
constexpr const char* kTextNotFound = " Hardware is not found.\nRescan whole all MIDI devices?";
constexpr const char* kTextSyncFailed =
    "The data failed to synchronize.\nBe sure not to touch the instrument or the computer's mouse\nand "
    "keyboard "
    "while data is being sent or received.\n\nRetry?";

}  // namespace

void TakeState(const MODEANDSTATE& state, unsigned char mode, CHUNK_REMOTESYNTH* im) {
    im->curprogramrec[0] = state.data[MODEANDSTATE::PROG_BANK];
    im->curprogramrec[1] = state.data[MODEANDSTATE::PROG_NUMBER];
    im->curcombirec[0] = state.data[MODEANDSTATE::COMBI_BANK];
    im->curcombirec[1] = state.data[MODEANDSTATE::COMBI_NUMBER];
    im->curmultirec[0] = 0;
    im->curmultirec[1] = state.data[MODEANDSTATE::MULTI_NUMBER];
    im->mode = mode;
}

void CRemoteSynthImpl::SendLocalControl(bool on) {
    if (!m_link) return;
    const uint8_t msg[3] = {static_cast<uint8_t>(0xB0 | (m_link->GetGlobalChannel() & 0x0F)), kLocalControlCC,
                            static_cast<uint8_t>(on ? 127 : 0)};
    m_link->SendShortMsg(static_cast<long long>(GetSysTick()) * 1000, msg, sizeof msg);
}

bool CRemoteSynthImpl::AskOnMain(const char* text) {
    if (m_closing.load() || LinkJobCancelled()) return false;
    // Unattended (no display and no hook) a box would answer yes for ever.
    if (!HfcMessageBoxCanAsk()) return false;
    const std::string question = text;
    const std::string caption = GetModalCaption(m_model, m_standalone.load());
    auto answer = std::make_shared<std::atomic<int>>(HFC_MB_RESULT_CANCEL);
    auto ask = [question, caption, answer] {
        answer->store(HfcMessageBox(question.c_str(), caption.c_str(), HFC_MB_OKCANCEL, 0));
    };
    // The question is the window's: asked on the main thread, where the program shows its windows.
    if (m_mainLoop == nullptr || m_mainLoop->IsLoopThread())
        ask();
    else if (!m_mainLoop->CallAndWait(this, ask, [this] { return m_closing.load() || LinkJobCancelled(); }))
        return false;
    return answer->load() == HFC_MB_RESULT_DEFAULT && !m_closing.load() && !LinkJobCancelled();
}

bool CRemoteSynthImpl::AskRetry(const char* text) {
    // A suspended owner is asked nothing: its resume connects again.
    if (m_closing.load() || m_held.load() || (m_link && m_link->UIIsAborted())) return false;
    return AskOnMain(text);
}

bool CRemoteSynthImpl::CanSendNow() const {
    return m_link && m_connected.load() && m_online.load() && m_jobs.IsIdle();
}

void CRemoteSynthImpl::SetClosing() {
    m_closing.store(true);
    m_jobs.Cancel(true);
}

void CRemoteSynthImpl::CancelTransfer() {
    // The user's Cancel: what it leaves unsent waits for the next load, connection, connect or edit.
    m_userCancel.store(true);
    m_jobs.Cancel(true);
}

void CRemoteSynthImpl::Hold(bool held) {
    m_held.store(held);
    // A connection's read goes on: the dump arriving is the one the owner asked for, and cut now its
    // rest would be waited out and the whole memory read again at the resume (at a DIN interface's
    // pace, minutes each). The read sends nothing the instrument keeps; what is owed waits.
    if (held && !m_connectReads.load()) m_jobs.Cancel(true);
}

bool CRemoteSynthImpl::Connect(bool standalone, bool synchronise) {
    IRemoteMIDI* link = m_link;
    if (!link) return false;
    m_held.store(false);
    m_wanted.store(true);
    m_wantStandalone.store(standalone);
    m_wantSynchronise.store(synchronise);
    ListenToPorts(true);
    if (m_connected.load()) {
        Post(kEvConnection, 1 | (m_online.load() ? 1 : 0) << 8);
        QueueSendOwed();
        return true;
    }
    return QueueConnect(standalone, synchronise, false, false, false, true);
}

void CRemoteSynthImpl::StartConnect(bool standalone, bool synchronise) {
    if (!m_link || m_closing.load()) return;
    // A resume after a hold is a connection again; an editor opened while up is not.
    const bool wasHeld = m_held.exchange(false);
    m_wanted.store(true);
    m_wantStandalone.store(standalone);
    m_wantSynchronise.store(synchronise);
    ListenToPorts(true);
    if (IsConnecting()) return;
    if (!m_connected.load()) {
        QueueConnect(standalone, synchronise, false, false, false, false);
        return;
    }
    // Up already: what a cancelled transfer left undone is done now.
    if (synchronise && !m_synced.load()) {
        QueueConnect(standalone, synchronise, true, true, true, false);
        return;
    }
    // What was refused, cancelled or failed waits for a real connection, a load, Connect or an edit.
    QueueSendOwed(false, wasHeld);
}

bool CRemoteSynthImpl::QueueConnect(bool standalone, bool synchronise, bool quiet, bool savedOnly,
                                    bool dropFirst, bool wait) {
    if (dropFirst) {
        // The link goes down through the jobs: what runs is cancelled (its message ends whole) and
        // has ended before the drop, which the connection job makes itself.
        m_jobs.Cancel(true);
    }
    return RunJob(
        kJobConnect,
        [=, this] {
            if (dropFirst) DropLink(false);
            return Establish(standalone, synchronise, quiet, savedOnly, dropFirst);
        },
        wait);
}

bool CRemoteSynthImpl::Establish(bool standalone, bool synchronise, bool quiet, bool savedOnly, bool wasUp) {
    IRemoteMIDI* link = m_link;
    // A try of the link's own shows no window until the instrument has answered: while it does not,
    // the user goes on editing and playing undisturbed.
    bool activated = !savedOnly && link->UIActivate();
    m_standalone.store(standalone);
    RefreshLatency();

    // Looks for the instrument as the ports are listed now: where it was last found (or the user's
    // choice), then, as the case allows, everywhere.
    auto find = [&] {
        // Text rows read back as double strings; the name is the long part.
        const std::string savedIn = multiszlong(m_setupSection.GetParamS(CSetupSectionImpl::kPidMidiInName));
        const std::string savedOut =
            multiszlong(m_setupSection.GetParamS(CSetupSectionImpl::kPidMidiOutName));
        const bool saved = !savedIn.empty() && !savedOut.empty();
        bool found = false;
        if (saved) found = link->Connect(this, standalone, savedIn, savedOut, !savedOnly);
        // A try of the link's own with no ports saved yet (a new editor whose first look met an
        // answer too late) searches every port, unseen.
        if (!saved && savedOnly && !m_closing.load() && !LinkJobCancelled())
            found = link->Connect(this, standalone, false);
        if (!found && !savedOnly && !m_closing.load() && !LinkJobCancelled()) {
            // Found by itself (ports that appeared), the instrument is looked for without asking.
            const bool scan = quiet || savedIn.empty() || savedOut.empty() ||
                              AskOnMain((ModelName(m_model) + kTextNotFound).c_str());
            if (scan && !m_closing.load() && !LinkJobCancelled()) found = link->Connect(this, standalone);
        }
        if (!found) return false;
        MIDIDevKey outKey, inKey;
        link->GetConnectionState(&outKey, &inKey, nullptr, nullptr);
        TRACE("RemoteSynth: connected, out=\"%s\" in=\"%s\"\n", outKey.name.c_str(), inKey.name.c_str());
        if (savedIn != inKey.name) {
            m_setupSection.PutParamSEx(CSetupSectionImpl::kPidMidiInName, inKey.name.c_str(), 255);
            m_setupSection.PersistSave(CSetupSectionImpl::kPidMidiInName);
        }
        if (savedOut != outKey.name) {
            m_setupSection.PutParamSEx(CSetupSectionImpl::kPidMidiOutName, outKey.name.c_str(), 255);
            m_setupSection.PersistSave(CSetupSectionImpl::kPidMidiOutName);
        }
        return true;
    };
    // Its mode and local control as it answered the connection.
    auto takeState = [&](MODEANDSTATE* state) {
        link->GetConnectionState(nullptr, nullptr, nullptr, state);
        unsigned char mode = state->Mode();
        if (mode > kModeMulti) {
            mode = kModeCombiPlay;
            link->SendModeChange(mode);
        }
        if (standalone && !state->LocalControl()) {
            TRACE("RemoteSynth: turn local control ON\n");
            m_localControl.store(1);
            SendLocalControl(true);
        } else if (!standalone && state->LocalControl() &&
                   m_setupSection.GetParamI(kPidAutoLocalControl) != 0) {
            TRACE("RemoteSynth: turn local control OFF\n");
            m_localControl.store(2);
            SendLocalControl(false);
        }
        return mode;
    };
    auto lost = [&](bool wasUpHere) {
        // What the user loaded or edited meanwhile stays: no instrument has answered.
        TRACE("RemoteSynth: connection failed\n");
        m_connected.store(false);
        m_online.store(false);
        m_standalone.store(false);
        if (activated) link->UIDeactivate();
        // A link that was up and does not come back is reported down; a first try that fails, not.
        Post(kEvConnectEnded, wasUp || wasUpHere ? 2 : 0, true);
        return false;
    };

    if (!find()) return lost(false);
    if (!activated) activated = link->UIActivate();
    m_connected.store(true);
    m_online.store(true);
    MODEANDSTATE state{};
    unsigned char mode = takeState(&state);

    // What the instrument holds goes into a scratch image first: the editor shows it only once it
    // is whole, and then only where nothing newer waits for the instrument.
    auto scratch = std::make_unique<CHUNK_REMOTESYNTH>();
    CopyImage(scratch.get());
    TakeState(state, mode, scratch.get());
    bool received = true;
    if (synchronise) {
        received = false;
        m_connectReads.store(true);
        // Held before the read began: nothing is started; the resume connects again.
        while (!received && !m_held.load()) {
            received = ReceiveInto(scratch.get(), true, "synchronizing...");
            if (received || !AskRetry(kTextSyncFailed)) break;
            // Retry looks for the instrument anew, as a connection does: switched off and on during
            // the read, it is behind ports listed afresh, and it starts in its stored mode and sounds.
            TRACE("RemoteSynth: the synchronisation is tried again; the instrument is looked for anew\n");
            if (!find()) {
                m_connectReads.store(false);
                return lost(true);
            }
            mode = takeState(&state);
            CopyImage(scratch.get());
            TakeState(state, mode, scratch.get());
        }
        // Then a hold cancels what follows (the send of what is owed) as any other transfer.
        m_connectReads.store(false);
        if (received) {
            {
                CImageGuard g(this);
                std::memcpy(m_syncedImage.get(), scratch.get(), sizeof(CHUNK_REMOTESYNTH));
            }
            m_synced.store(true);
            const RecordSet all = AllDumpRecords(m_model) | SoundsAndMode();
            // A sound chosen or loaded while the memory was read is newer than the mode the
            // instrument answered the connection in.
            KeepModeOfOwedSound(mode);
            TakeReceived(*scratch, all, true, all);
        }
    } else {
        // Only the mode and the current sounds' numbers were read: the sounds' bytes in the scratch
        // are the editor's own, and tell nothing of what the instrument holds.
        RecordSet mode;
        AddRecord(&mode, {RecArea::Mode, 0});
        TakeReceived(*scratch, SoundsAndMode(), false, mode);
    }
    // Then what the instrument owes: loads and edits made while it could not take them.
    bool sent = true;
    if (received && OwedCount() > 0 && !m_held.load()) {
        // A connection sends what was held back before, too. A part that fails is tried again
        // after its pause, a few times, and then told; nobody is asked.
        m_sendRefused.store(true);
        sent = SendOwed("Restoring song data...");
        if (!sent) TRACE("RemoteSynth: Connect(), the owed records were not all sent\n");
    }
    // A sound chosen before the instrument was read is chosen on it once the jobs are done.
    if (received) {
        CImageGuard g(this);
        m_keptChoiceDue = m_keptChoice >= 0;
    }
    if (synchronise)
        TRACE("RemoteSynth: initial persistence %s\n",
              received && sent && OwedCount() == 0 ? "succeeded" : "failed");
    m_patterns.APATUpdateSel();
    if (activated) link->UIDeactivate();
    Post(kEvConnectEnded, 1, true);
    return true;
}

void CRemoteSynthImpl::Disconnect() {
    m_wanted.store(false);
    if (m_portsTimer != 0) m_dispatch->SetTimerPeriod(m_portsTimer, 0);
    // Whatever runs ends at once: the link goes down under it otherwise. The message on the wire is
    // cut and closed (the instrument drops it) rather than waited for: at a DIN interface's pace a
    // dump takes minutes, and the owner's window waits here. What it carried stays owed.
    m_jobs.Cancel(true);
    if (auto* link = dynamic_cast<CRemoteMIDIImpl*>(m_link)) link->CutSession();
    m_jobs.WaitIdle();
    DropLink(true);
    Post(kEvConnection, 0);
}

void CRemoteSynthImpl::DropLink(bool restoreLocalControl) {
    const int localControl = m_localControl.exchange(0);
    if (restoreLocalControl && localControl == 2) {
        TRACE("RemoteSynth: turn local control ON\n");
        SendLocalControl(true);
    } else if (restoreLocalControl && localControl == 1) {
        TRACE("RemoteSynth: turn local control OFF\n");
        SendLocalControl(false);
    }
    if (m_link) m_link->Disconnect();
    // A poll's wait ends with the link (a wait timer that still fires finds no poll waiting).
    m_pollWaiting.store(false);
    const bool onJobs = m_jobs.OnJobThread();
    if (m_pollWaitTimer != 0 && !onJobs) m_dispatch->SetTimerPeriod(m_pollWaitTimer, 0);
    m_online.store(false);
    m_connected.store(false);
    m_standalone.store(false);
    // Global mode edits no sound: the sound mode it was entered from stays, which a save holds.
    ShowMode(GetMode());
    // The external-control state is the main thread's.
    if (!onJobs || m_mainLoop == nullptr)
        m_extCtl = EXTCTLSTATE{};
    else
        m_mainLoop->Post(this, [this] { m_extCtl = EXTCTLSTATE{}; });
    {
        CImageGuard g(this);
        InitAllChunk(m_syncedImage.get());
    }
    m_synced.store(false);
}

void CRemoteSynthImpl::QueueSendOwed(bool wait, bool withRefused) {
    if (!m_link || !m_connected.load() || !m_online.load() || m_closing.load() || m_held.load() ||
        IsConnecting())
        return;
    if (OwedCount() == 0) return;
    if (withRefused)
        m_sendRefused.store(true);
    else if (!AnyAutomatic())
        return;
    // Queued behind a read that a hold let run, it does not start while held.
    RunJob(
        kJobSendOwed,
        [this] {
            return m_connected.load() && m_online.load() && !m_held.load() && SendOwed("Transmitting...");
        },
        wait);
}

void CRemoteSynthImpl::QueueRefresh() {
    if (!m_link || m_closing.load() || m_held.load() || IsConnecting()) return;
    TRACE("RemoteSynth: the instrument answers again; its current sounds are read\n");
    RunJob(
        kJobRefresh,
        [this] {
            if (!m_connected.load() || !m_online.load() || m_held.load()) return false;
            // Its current sounds as it has them now (switched off and on, it has its stored ones):
            // the editor takes those it owes nothing of, and sends the others.
            MODEANDSTATE state{};
            m_link->GetConnectionState(nullptr, nullptr, nullptr, &state);
            auto scratch = std::make_unique<CHUNK_REMOTESYNTH>();
            CopyImage(scratch.get());
            const unsigned char mode = state.Mode() > kModeMulti ? scratch->mode : state.Mode();
            TakeState(state, mode, scratch.get());
            // In global mode it told no mode of its own: the scratch holds the editor's.
            RecordSet read = SoundsAndMode();
            if (state.Mode() > kModeMulti) read.reset(RecordNumber({RecArea::Mode, 0}));
            if (ReceiveInto(scratch.get(), false, nullptr)) {
                // What the host or the user chose or loaded while they were read is newer.
                KeepModeOfOwedSound(mode);
                TakeReceived(*scratch, SoundsAndMode(), false, read);
            }
            return OwedCount() == 0 || SendOwed(nullptr);
        },
        false);
}

void CRemoteSynthImpl::KeepModeOfOwedSound(unsigned char instrumentMode) {
    // A sound chosen or loaded in the mode the editor shows, still owed, is newer than the mode the
    // instrument came back in (switched off and on, it starts in its own): that mode stays, and is
    // owed with the sound, so that the sound is played in it.
    CImageGuard g(this);
    const unsigned char shown = SoundModeOf(m_image->mode);
    const RecArea area = shown == kModeProgPlay    ? RecArea::CurProgram
                         : shown == kModeCombiPlay ? RecArea::CurCombi
                         : shown == kModeMulti     ? RecArea::CurMulti
                                                   : RecArea::Mode;
    if (area == RecArea::Mode || SoundModeOf(instrumentMode) == shown) return;
    if (HasRecord(m_owed.Owed(), {area, 0})) m_owed.Mark(RecordId{RecArea::Mode, 0});
}

void CRemoteSynthImpl::OnAsyncTimer(long id) {
    IRemoteMIDI* link = m_link;
    if (!link || id == 0) {
        if (id != 0 && id == m_oneShotTimer) m_curProgRequestDue.store(false);
        return;
    }
    if (id == m_pollTimer) {
        PollOnce();
    } else if (id == m_pollWaitTimer) {
        EndPoll(m_stateAnswers.load() != m_pollAnswersBefore);
    } else if (id == m_portsTimer) {
        if (m_portsChanged.exchange(false))
            OnPortsChanged();
        else
            RetryConnect();
    } else if (id == m_oneShotTimer) {
        m_dispatch->SetTimerPeriod(m_oneShotTimer, 0);
        // The request waits for its answer on the jobs' thread: an instrument that stopped answering
        // holds nobody's window for its time-out.
        if (m_connected.load())
            QueueChange({std::nullopt, [link] { return link->SendCurProgDumpReq(); }, {}});
        m_curProgRequestDue.store(false);
    }
}

void CRemoteSynthImpl::PollOnce() {
    IRemoteMIDI* link = m_link;
    // A job talks to the instrument itself; the poll waits for it to end.
    if (m_pollWaiting.load() || !m_jobs.IsIdle()) return;
    // The request goes out and the main thread goes on; the answer (or the end of the wait for it)
    // arrives as an event.
    const unsigned before = m_stateAnswers.load();
    m_pollAnswersBefore = before;
    m_pollWaiting.store(true);
    const QNRESULT r = link->PostModeAndStateReq();
    if (r == QN_BUSY) {
        // A transfer is running: nothing is known.
        m_pollWaiting.store(false);
        return;
    }
    if (!QN_SUCCEEDED(r)) {
        EndPoll(false);
        return;
    }
    if (m_stateAnswers.load() != before) {
        EndPoll(true);
        return;
    }
    if (m_pollWaitTimer != 0) m_dispatch->SetTimerPeriod(m_pollWaitTimer, kPollReplyWaitMs);
}

void CRemoteSynthImpl::EndPoll(bool answered) {
    if (!m_pollWaiting.exchange(false)) return;
    if (m_pollWaitTimer != 0) m_dispatch->SetTimerPeriod(m_pollWaitTimer, 0);
    IRemoteMIDI* link = m_link;
    if (answered && link && m_connected.load()) {
        m_recheck = false;
        if (!m_online.load()) {
            m_online.store(true);
            Post(kEvConnection, (m_connected.load() ? 1 : 0) | 1 << 8);
            // The two agree again: its current sounds are read (those owed are sent instead).
            QueueRefresh();
        } else {
            link->SetAnswering(true);
            // What it could not take at its last word (a sound chosen meeting a late answer) goes now.
            OnJobsIdle();
        }
        // The records of changes it refused are read again, their waits on the jobs' thread.
        auto* impl = dynamic_cast<CRemoteMIDIImpl*>(link);
        if (impl && impl->HasRefused())
            QueueChange({std::nullopt,
                         [impl] {
                             impl->ReadRefused();
                             return QS_OK;
                         },
                         {}});
        MODEANDSTATE state{};
        link->GetConnectionState(nullptr, nullptr, nullptr, &state);
        const EXTCTLSTATE st{static_cast<uint8_t>(state.data[MODEANDSTATE::EXTCTRL_ENABLED] != 0),
                             state.data[MODEANDSTATE::EXTCTRL_VALUE],
                             static_cast<uint8_t>(state.ExtControlState())};
        if (st.enabled != m_extCtl.enabled || st.value != m_extCtl.value || st.state != m_extCtl.state) {
            m_extCtl = st;
            Post(kEvExtCtlState, static_cast<long>(st.enabled | st.value << 8 | st.state << 16));
        }
        const int track = state.data[MODEANDSTATE::MULTI_CONTROL_TRACK];
        // Not over a current multi the instrument has yet to take: its answer came before it.
        bool multiOwed = false;
        {
            CImageGuard g(this);
            multiOwed = HasRecord(m_owed.Owed(), {RecArea::CurMulti, 0});
        }
        if (!multiOwed && m_jobs.IsIdle() && m_multi.GetParamI(CMultiSectionImpl::kPidCurTrack) != track)
            m_multi.PutParamIEx(CMultiSectionImpl::kPidCurTrack, track, kPutNotify);
        return;
    }
    if (m_online.load()) {
        m_online.store(false);
        Post(kEvConnection, m_connected.load() ? 1 : 0);
    }
    // The ports changed and it no longer answers: it was switched off and on.
    if (m_recheck && m_connected.load()) PostPortsChanged();
}

// ---- the system's MIDI ports

void CRemoteSynthImpl::ListenToPorts(bool on) {
    // The main thread looks at the notices on a timer of its own: a notice may come while the
    // process exits and the main thread's loop is gone, so it only leaves a mark.
    if (m_portsTimer != 0) m_dispatch->SetTimerPeriod(m_portsTimer, on ? kPortsLookMs : 0);
    IMidiBackend* backend = on ? MidiBackendGet() : nullptr;
    if (backend == m_portsBackend) return;
    if (m_portsBackend) m_portsBackend->RemoveSetupListener(this);
    m_portsBackend = backend;
    if (backend) {
        m_knownPorts = ListedPorts(nullptr, nullptr);
        backend->AddSetupListener(this);
    }
}

void CRemoteSynthImpl::OnMidiSetupChanged() {
    PostPortsChanged();
}

void CRemoteSynthImpl::PostPortsChanged() {
    m_portsChanged.store(true);
}

std::vector<uint32_t> CRemoteSynthImpl::ListedPorts(std::vector<MIDIDevKey>* ins,
                                                    std::vector<MIDIDevKey>* outs) {
    std::vector<MIDIDevKey> in, out;
    {
        std::unique_ptr<IMIDIIn> port(MIDIInCreate());
        port->EnumDevices(&in);
        std::unique_ptr<IMIDIOut> oport(MIDIOutCreate());
        oport->EnumDevices(&out);
    }
    std::vector<uint32_t> handles;
    for (const MIDIDevKey& k : in) handles.push_back(k.Handle());
    for (const MIDIDevKey& k : out) handles.push_back(k.Handle() | 0x80000000u);
    if (ins) *ins = std::move(in);
    if (outs) *outs = std::move(out);
    return handles;
}

uint32_t CRemoteSynthImpl::RetryTick() const {
    return GetSysTick() + m_retryClockAhead.load();
}

void CRemoteSynthImpl::RetryConnect() {
    IRemoteMIDI* link = m_link;
    if (!link || m_closing.load() || m_held.load() || !m_wanted.load() || m_connected.load() ||
        !m_jobs.IsIdle())
        return;
    // The first tries come soon (an answer damaged once); then, with an interface whose instrument
    // stays off, seldom.
    const uint32_t pause = m_connectRetries < kConnectRetriesSoon ? kConnectRetryMs : kConnectRetryLateMs;
    if (RetryTick() - m_lastTryEnd.load() < pause) return;
    // Its ports are there but it did not come up: its answer was damaged, refused or late (a fault of
    // the instrument or a slow interface, over now or not). Only the saved ports (where it was last
    // found, or the user's choice) are tried, without asking; with none saved yet (a new editor),
    // every port, while any is listed.
    const std::string savedIn =
        Name32Kept(multiszlong(m_setupSection.GetParamS(CSetupSectionImpl::kPidMidiInName)));
    const std::string savedOut =
        Name32Kept(multiszlong(m_setupSection.GetParamS(CSetupSectionImpl::kPidMidiOutName)));
    const bool saved = !savedIn.empty() && !savedOut.empty();
    std::vector<MIDIDevKey> ins, outs;
    ListedPorts(&ins, &outs);
    auto listed = [saved](const std::vector<MIDIDevKey>& keys, const std::string& name) {
        return std::any_of(keys.begin(), keys.end(),
                           [&](const MIDIDevKey& k) { return !saved || Name32Kept(k.name) == name; });
    };
    if (!listed(ins, savedIn) || !listed(outs, savedOut)) {
        m_lastTryEnd.store(RetryTick());
        return;
    }
    TRACE("RemoteSynth: the instrument's ports are listed; trying them again\n");
    ++m_connectRetries;
    QueueConnect(m_wantStandalone.load(), m_wantSynchronise.load(), true, true, false, false);
}

bool CRemoteSynthImpl::ConnectedPortsListed(IRemoteMIDI& link, const std::vector<MIDIDevKey>& ins,
                                            const std::vector<MIDIDevKey>& outs, bool byHandle) {
    MIDIDevKey outKey, inKey;
    link.GetConnectionState(&outKey, &inKey, nullptr, nullptr);
    auto listed = [byHandle](const std::vector<MIDIDevKey>& keys, const MIDIDevKey& key) {
        for (const MIDIDevKey& k : keys)
            if (byHandle ? k.Handle() == key.Handle() : k.name == key.name) return true;
        return false;
    };
    return listed(ins, inKey) && listed(outs, outKey);
}

void CRemoteSynthImpl::LosePorts() {
    // Unplugged or switched off: it cannot answer until its ports come back.
    m_portsLost = true;
    if (m_online.load()) {
        m_online.store(false);
        Post(kEvConnection, 1);
    }
}

void CRemoteSynthImpl::OnPortsChanged() {
    IRemoteMIDI* link = m_link;
    if (!link || m_closing.load() || !m_wanted.load()) return;
    if (m_held.load()) {
        // Looked at once the owner goes on.
        PostPortsChanged();
        return;
    }
    std::vector<MIDIDevKey> ins, outs;
    if (!m_jobs.IsIdle()) {
        // A job talks to the instrument: looked at once it is over. But if the instrument's ports went
        // away under a transfer, nothing it sends arrives (the system drops it, or it waits out every
        // answer): it ends now, its message cut, and the link looks for the instrument again. What it
        // did not bring stays owed and goes at the next connection. (A connection that loses its
        // ports while it reads the instrument ends by itself and says so; once it has read it, it
        // sends what is owed like any other transfer.)
        ListedPorts(&ins, &outs);
        const bool transfer = !m_jobs.Runs(kJobConnect) || m_synced.load();
        if (m_connected.load() && !m_portsLost && transfer && !ConnectedPortsListed(*link, ins, outs, true)) {
            TRACE("RemoteSynth: the instrument's ports went away during a transfer; it ends\n");
            LosePorts();
            m_jobs.Cancel(true);
            if (auto* impl = dynamic_cast<CRemoteMIDIImpl*>(link)) impl->CutSession();
        }
        PostPortsChanged();
        return;
    }
    const std::vector<uint32_t> now = ListedPorts(&ins, &outs);
    bool appeared = false;
    for (uint32_t h : now)
        appeared = appeared || std::find(m_knownPorts.begin(), m_knownPorts.end(), h) == m_knownPorts.end();
    m_knownPorts = now;
    if (appeared) m_connectRetries = 0;
    if (!m_connected.load()) {
        // Not found so far: a port that appeared may be the instrument.
        if (appeared)
            QueueConnect(m_wantStandalone.load(), m_wantSynchronise.load(), true, false, false, false);
        return;
    }
    const bool same = ConnectedPortsListed(*link, ins, outs, true);
    const bool named = ConnectedPortsListed(*link, ins, outs, false);
    if (!same && !m_portsLost) LosePorts();
    if (!named) return;
    if (m_portsLost || !m_online.load()) {
        // Back (under the same names): the link is brought up again on them, as Connect does.
        TRACE("RemoteSynth: the instrument's ports are back\n");
        QueueConnect(m_wantStandalone.load(), m_wantSynchronise.load(), true, false, true, false);
        return;
    }
    // Its ports changed while it answers (gone and back between two looks): the poll tells.
    m_recheck = true;
    PollOnce();
}

}  // namespace QorX0
