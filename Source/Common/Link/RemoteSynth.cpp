// The remote synthesizer: construction, observers and events, and the small accessors.
#include <algorithm>
#include <cstring>
#include <new>

#include "Common/Link/RemoteMIDI.h"
#include "Common/Link/RemoteSynthImpl.h"
#include "Common/Model/Presets.h"
#include "Linux/RunLoop.h"
#include "Linux/SysTick.h"
#include "Linux/Trace.h"

namespace QorX0 {

namespace {

// The setup parameter whose value RefreshLatency copies into m_latencyMs; OnSectionParamChanged
// compares each changed pid against it, so only this parameter triggers a refresh.
constexpr int kPidSetupLatency = 0x9200;

}  // namespace

// Resets the audition state. kind goes to 0, which GetAuditionState reads as no audition running,
// and the AUDSAVED base is overwritten by a value-initialised AUDSAVED, so every saved field
// returns to its default.
void CRemoteSynthImpl::AUDSTATE::clear() {
    kind.store(0);
    static_cast<AUDSAVED&>(*this) = AUDSAVED{};
}

// Only the two model bytes tested here get an object; any other model gives null. The nothrow new
// also gives null when allocating the object fails, so callers must check the result either way.
IRemoteSynth* RemoteSynthCreate(unsigned char model) {
    if (model != kPmidTolva && model != kPmidNerimo) return nullptr;
    return new (std::nothrow) CRemoteSynthImpl(model);
}

void CRemoteSynthImpl::AbortSessions() {
    // Order matters. m_closing goes first, so any job that starts after this returns before
    // running its body (see PostJob). Then queued jobs are cancelled, and only then are the link's
    // sessions aborted. The link step is skipped when m_link is not a CRemoteMIDIImpl.
    m_closing.store(true);
    m_jobs.Cancel(true);
    if (auto* link = dynamic_cast<CRemoteMIDIImpl*>(m_link)) link->AbortSessions();
}

bool CRemoteSynthImpl::WaitOutputSentForTest(unsigned timeoutMs) {
    // A link that is null or not a CRemoteMIDIImpl has nothing to wait for, so the answer is true
    // at once.
    auto* link = dynamic_cast<CRemoteMIDIImpl*>(m_link);
    return link == nullptr || link->WaitOutputSentForTest(timeoutMs);
}

CRemoteSynthImpl::CRemoteSynthImpl(unsigned char model)
    : m_model(model),
      m_image(std::make_unique<CHUNK_REMOTESYNTH>()),
      m_preset(std::make_unique<uint8_t[]>(kSizePresetImage)),
      m_syncedImage(std::make_unique<CHUNK_REMOTESYNTH>()),
      m_owed(model) {
    // The loop current on the constructing thread becomes the main thread. A thread without a loop
    // falls back to the UI thread's loop, and the destructor cancels this object's work on
    // whichever loop was chosen.
    m_mainLoop = RunLoop::Current();
    if (m_mainLoop == nullptr) m_mainLoop = UIThread::Loop();
    // m_setupBytes starts from the INITCHUNK_SETUP defaults; the setup section is bound to these
    // same bytes further down, before its saved values are loaded.
    std::memcpy(m_setupBytes, INITCHUNK_SETUP, sizeof m_setupBytes);
    InitAllChunk(m_image.get());
    FillPresetImage(m_preset.get(), m_model);
    m_aud.clear();

    m_dispatch = AsyncDispatchCreate();
    // A timer that cannot be created is recorded as 0. The uses here (the destructor,
    // kEvArmCurProgReq and OnConnectEnded) check for 0 before touching it.
    if (!m_dispatch->CreateTimer(this, &m_pollTimer)) m_pollTimer = 0;
    if (!m_dispatch->CreateTimer(this, &m_oneShotTimer)) m_oneShotTimer = 0;
    if (!m_dispatch->CreateTimer(this, &m_pollWaitTimer)) m_pollWaitTimer = 0;
    if (!m_dispatch->CreateTimer(this, &m_portsTimer)) m_portsTimer = 0;

    m_link = RemoteMIDICreate(m_model);
    if (auto* link = dynamic_cast<CRemoteMIDIImpl*>(m_link)) link->SetWaitsOnJobsOnly(true);
    // A cancelled job ends the session it waits in at once.
    m_jobs.SetCancelHook([this] {
        if (auto* link = dynamic_cast<CRemoteMIDIImpl*>(m_link)) link->CancelSession();
    });
    // The idle hook only posts a forced kEvJobsIdle, so OnJobsIdle runs later through OnAsyncEvent
    // rather than inside the hook.
    m_jobs.SetIdleHook([this] { Post(kEvJobsIdle, 0, true); });
    // Changes queued for the jobs' thread that will not go are owed.
    m_jobs.SetDropHook([this](int kind) {
        // Only dropped jobs of kind kJobChanges are turned into owed records; other dropped kinds
        // leave nothing owed.
        if (kind == kJobChanges) OweQueuedChanges();
    });
    // Both modes start from the mode InitAllChunk wrote into the image. SoundModeOf folds play and
    // edit into one sound mode: combination edit, for example, gives combination play.
    m_virtualMode = m_image->mode;
    m_soundMode = SoundModeOf(m_image->mode);
    InitAllChunk(m_syncedImage.get());

    CHUNK_REMOTESYNTH* image = m_image.get();
    // The read thread writes the image: the librarian's sounds read and write it under its lock.
    m_progBanks.SetLock(&m_imageLock);
    m_combiBanks.SetLock(&m_imageLock);
    m_multiBanks.SetLock(&m_imageLock);
    // The program list is also given the preset image filled above for this model; the combination
    // and multi lists are built from the image alone.
    BuildProgramBankList(&m_progBanks, m_model, image, m_preset.get());
    BuildCombiBankList(&m_combiBanks, image);
    BuildMultiBankList(&m_multiBanks, image);

    m_setupSection.Init(this, m_setupBytes);
    // Every pointer handed to the sections is to a member of this object, so each stays valid for
    // the object's lifetime.
    m_rtc.Init(this, &m_progPlay, &m_progEdit, &m_combiPlay, &m_combiEdit, &m_multi, &m_global);
    m_global.Init(this, &m_rtc, &m_patterns, &m_progPlay, &m_progEdit, &m_combiPlay, &m_combiEdit, &m_multi,
                  image);
    // Each global-array section gets the first element of its array in the image, along with the
    // global section.
    m_kits.Init(this, GATYPE_DRUMKIT, image->drumkit[0], &m_global);
    m_patterns.Init(this, GATYPE_ARPPATTERN, image->arppattern[0], &m_global);
    m_exts.Init(this, GATYPE_EXTCONTROL, image->extcontrol[0], &m_global);
    m_progPlay.Init(this, &m_rtc, &m_progEdit, image);
    m_progEdit.Init(this, &m_rtc, image);
    m_combiPlay.Init(this, &m_rtc, &m_combiEdit, image);
    m_combiEdit.Init(this, &m_rtc, image);
    m_multi.Init(this, &m_rtc, image);
    // Runs after every section is initialised, so the saved setup values land in a section already
    // bound to m_setupBytes.
    m_setupSection.PersistLoad();

    // The audio thread reads the latency from a copy that follows the setup row.
    m_setupSection.AdviseSink(this);
    // Called once directly because the sink only reacts to later changes. The copy must start from
    // the value PersistLoad just loaded.
    RefreshLatency();
}

CRemoteSynthImpl::~CRemoteSynthImpl() {
    // No port notice comes after this.
    ListenToPorts(false);
    // Events queued for us (or one running on the main thread while we go on another) end here.
    if (m_dispatch) m_dispatch->WithdrawEvents(this);
    // Disconnect runs before the jobs stop and before the link is deleted, while both are still
    // there.
    Disconnect();
    // No job runs after this, and nothing it handed the main thread is left to run.
    m_jobs.Stop();
    // Drops whatever is still queued on the main loop with this object as owner, after the jobs
    // that could queue more have stopped.
    if (m_mainLoop != nullptr) m_mainLoop->CancelOwner(this);
    m_setupSection.UnadviseSink(this);
    // Only timers whose creation succeeded (non-zero) are destroyed, and all of them go while the
    // dispatcher that made them still exists.
    if (m_portsTimer != 0) m_dispatch->DestroyTimer(m_portsTimer);
    if (m_pollWaitTimer != 0) m_dispatch->DestroyTimer(m_pollWaitTimer);
    if (m_oneShotTimer != 0) m_dispatch->DestroyTimer(m_oneShotTimer);
    if (m_pollTimer != 0) m_dispatch->DestroyTimer(m_pollTimer);
    // The link's threads end here: no callback comes after this.
    delete m_link;
    // Cleared so that accessors which test m_link do nothing if they are reached later.
    m_link = nullptr;
    // Drops every event still queued for this object and its sections.
    delete m_dispatch;
    // Cleared so that Post, which tests m_dispatch, does nothing if it is reached later.
    m_dispatch = nullptr;
}

unsigned char CRemoteSynthImpl::SoundModeOf(unsigned char mode) {
    // 255 stands for no sound mode. Global mode, and any other value, maps to it.
    switch (mode) {
        case kModeCombiPlay:
        case kModeCombiEdit:
            return kModeCombiPlay;
        case kModeProgPlay:
        case kModeProgEdit:
            return kModeProgPlay;
        case kModeMulti:
            return kModeMulti;
        default:
            return 255;
    }
}

void CRemoteSynthImpl::CopyImage(CHUNK_REMOTESYNTH* out) {
    // The whole image is copied under the image guard, so the read thread cannot write into it
    // mid-copy. out must hold a full CHUNK_REMOTESYNTH.
    CImageGuard g(this);
    std::memcpy(out, m_image.get(), sizeof *out);
}

size_t CRemoteSynthImpl::OwedCount() {
    // Every access to m_owed, here and in the three methods below, takes the same image guard as
    // the image copies.
    CImageGuard g(this);
    return m_owed.Count();
}

RecordSet CRemoteSynthImpl::OwedRecords() {
    CImageGuard g(this);
    return m_owed.Owed();
}

void CRemoteSynthImpl::Owe(const RecordSet& set) {
    CImageGuard g(this);
    m_owed.Mark(set);
}

void CRemoteSynthImpl::Owe(RecordId id) {
    CImageGuard g(this);
    m_owed.Mark(id);
}

bool CRemoteSynthImpl::RunJob(int kind, const std::function<bool()>& job, bool wait, bool releasable) {
    // On the jobs' thread the job runs inline, because posting and then waiting there would wait
    // on itself. A serial of 0 means the post failed and gives false. Without wait, true only
    // means the job was queued, not that it succeeded. With wait, a wait that was left after a
    // release gives false; otherwise the answer is the job's stored result.
    if (m_jobs.OnJobThread()) return job();
    auto outcome = std::make_shared<JobOutcome>();
    const uint64_t serial = PostJob(kind, job, outcome);
    if (serial == 0) return false;
    if (!wait) return true;
    if (!WaitForJob(serial, outcome, releasable)) return false;
    return outcome->result.load();
}

uint64_t CRemoteSynthImpl::PostJob(int kind, const std::function<bool()>& job,
                                   const std::shared_ptr<JobOutcome>& outcome) {
    // job and outcome are copied into the closure. outcome is shared, so the waiter and the jobs'
    // thread each keep it alive, even if one of them stops caring first.
    return m_jobs.Post(kind, [this, job, outcome] {
        // Read while this job runs, so the serial names this job.
        const uint64_t serial = m_jobs.RunningSerial();
        // Its owner is going (closed, or the process ends): nothing more reaches the instrument.
        if (m_closing.load()) return;
        // result is stored before ran, so a waiter that sees ran set reads this job's result.
        outcome->result.store(job());
        outcome->ran.store(true);
        // After everything the job posted: whoever waits for it goes on once this has run.
        Post(kEvJobDone, static_cast<long>(serial & 0x7FFFFFFF), true);
    });
}

bool CRemoteSynthImpl::WaitIdleFor(uint32_t ms) {
    // Checks every 2 ms. The unsigned subtraction keeps the elapsed time right across a tick wrap.
    // On the jobs' thread a busy queue gives false at once, since that thread could never see its
    // own work finish. With ms 0, any pending job gives false immediately.
    const uint32_t start = GetSysTick();
    while (!m_jobs.IsIdle()) {
        if (m_jobs.OnJobThread() || GetSysTick() - start >= ms) return false;
        SleepCurrentThread(2);
    }
    return true;
}

bool CRemoteSynthImpl::WaitForJob(uint64_t serial, const std::shared_ptr<JobOutcome>& outcome,
                                  bool releasable) {
    // A serial of 0 (nothing posted) or a call on the jobs' thread counts as done at once.
    if (serial == 0 || m_jobs.OnJobThread()) return true;
    // Sampled now, so only a ReleaseCommandWait made after this point lets a releasable wait
    // leave.
    const uint64_t releases = m_commandWaitReleases;
    bool left = false;
    // Run to its end and its news handed over, or dropped unrun; or, released, left to run alone
    // unless it has ended already.
    auto over = [&] {
        if (releasable && m_commandWaitReleases != releases && outcome->Leave()) {
            left = true;
            return true;
        }
        // A job that has not ended keeps the wait going, unless a release was accepted by
        // outcome->Leave.
        if (!m_jobs.Ended(serial)) return false;
        // A job that ended without running (dropped, or skipped once m_closing was set) is over at
        // once. One that ran is over only when its kEvJobDone has been handled here, so events it
        // posted earlier are delivered first.
        return !outcome->ran.load() || m_jobDoneSeen.load() >= (serial & 0x7FFFFFFF);
    };
    // With a run loop on this thread, events keep being dispatched during the wait, and that is
    // what delivers kEvJobDone. Without a loop, only the job's end is awaited, with 5 ms sleeps
    // and no release possible.
    if (RunLoop* loop = RunLoop::Current()) {
        // The loop goes on meanwhile: the window, the host's calls and the job's questions are served.
        loop->RunUntil(over, RunLoop::kForever);
        return !left;
    }
    while (!m_jobs.Ended(serial)) SleepCurrentThread(5);
    return true;
}

void CRemoteSynthImpl::ReleaseCommandWait() {
    // Only bumps the counter. A releasable wait notices the change the next time its condition is
    // checked.
    ++m_commandWaitReleases;
}

void CRemoteSynthImpl::OnConnectEnded(unsigned argument) {
    // The end time is kept in either case. Without bit 0 (no connection), bit 1 asks for observers
    // to hear state 0: for example, argument 2 posts kEvConnection with 0, while argument 0 posts
    // nothing.
    m_lastTryEnd.store(RetryTick());
    if ((argument & 1) == 0) {
        if (argument & 2) Post(kEvConnection, 0);
        return;
    }
    // A successful connect resets the retry count and the lost-ports and recheck flags, and puts
    // the poll timer back to kPollPeriodMs.
    m_connectRetries = 0;
    m_portsLost = false;
    m_recheck = false;
    if (m_pollTimer != 0) m_dispatch->SetTimerPeriod(m_pollTimer, kPollPeriodMs);
    // connected goes in bit 0 and online in bit 8. For example, both true gives 0x101 and
    // connected alone gives 1. The kEvConnection handler reads them back from the low byte and the
    // bits above it.
    Post(kEvConnection, (m_connected.load() ? 1 : 0) | (m_online.load() ? 1 : 0) << 8);
    // What was loaded or edited while the connection ran goes now (what it refused waits for a load
    // or the next connection); the first poll once the jobs are done.
    QueueSendOwed(false, false);
    // The poll is flagged rather than run here. Calling OnJobsIdle right away starts it at once
    // when no job is queued.
    m_pollWhenIdle.store(true);
    OnJobsIdle();
}

void CRemoteSynthImpl::OnJobsIdle() {
    // Returns while any job remains, because the idle event can arrive after new work was queued.
    if (!m_jobs.IsIdle()) return;
    // A cancel the user made ended with the jobs.
    m_userCancel.store(false);
    MakeKeptChoice();
    // Changes the instrument could not take while a job ran are sent now; a part that failed is
    // tried again once its pause is over, while the instrument answers; what was refused,
    // cancelled or failed its last try waits for a load, a connection, a connect or an edit of it.
    if (AnyAutomatic()) QueueSendOwed(false, false);
    QueueReadSounds();
    // IsIdle is checked again because QueueSendOwed or QueueReadSounds above may have queued jobs.
    // In that case the poll waits for the next idle event, with the flag still set.
    if (m_pollWhenIdle.load() && m_jobs.IsIdle() && m_connected.load()) {
        m_pollWhenIdle.store(false);
        PollOnce();
    }
}

// ---------------------------------------------------------------- observers

bool CRemoteSynthImpl::AdviseSink(IRemoteSynthSink* sink) {
    // Null and duplicates are refused, so each observer is called at most once per event, in the
    // order it was added.
    CSLock g(m_sinkLock);
    if (!sink || std::find(m_sinks.begin(), m_sinks.end(), sink) != m_sinks.end()) return false;
    m_sinks.push_back(sink);
    return true;
}

bool CRemoteSynthImpl::UnadviseSink(IRemoteSynthSink* sink) {
    CSLock g(m_sinkLock);
    auto it = std::find(m_sinks.begin(), m_sinks.end(), sink);
    // An observer removed while a walk is running is skipped for the rest of that event (see
    // WalkSinks).
    if (!sink || it == m_sinks.end()) return false;
    m_sinks.erase(it);
    return true;
}

bool CRemoteSynthImpl::AdviseMIDISink(IRemoteSynthMIDISink* sink) {
    CSLock g(m_sinkLock);
    if (!sink || std::find(m_midiSinks.begin(), m_midiSinks.end(), sink) != m_midiSinks.end()) return false;
    m_midiSinks.push_back(sink);
    return true;
}

bool CRemoteSynthImpl::UnadviseMIDISink(IRemoteSynthMIDISink* sink) {
    CSLock g(m_sinkLock);
    auto it = std::find(m_midiSinks.begin(), m_midiSinks.end(), sink);
    if (!sink || it == m_midiSinks.end()) return false;
    m_midiSinks.erase(it);
    return true;
}

bool CRemoteSynthImpl::SetRTMIDISink(IRTMIDISink* sink) {
    // An atomic store, so the MIDI read thread picks up the new sink without the sink lock. Null
    // clears it.
    m_rtSink.store(sink);
    return true;
}

template <class Sink, class F>
void CRemoteSynthImpl::WalkSinks(const std::vector<Sink*>& list, F&& call) {
    // Called with the sink lock held. The walk goes over the list as it was when the event came;
    // an observer that is no longer listed when its turn comes is skipped.
    const std::vector<Sink*> snapshot = list;
    for (Sink* s : snapshot) {
        if (std::find(list.begin(), list.end(), s) == list.end()) continue;
        call(s);
    }
}

void CRemoteSynthImpl::Post(long event, long argument, bool force) {
    // Does nothing once the destructor has cleared m_dispatch. force is passed through unchanged.
    if (m_dispatch) m_dispatch->NotifyEvent(this, event, argument, force);
}

void CRemoteSynthImpl::ArmCurProgRequest() {
    // The flag is set at once on any thread, while the timer is armed later on the main thread.
    // Without a one-shot timer, the handler clears the flag again and the request lapses.
    m_curProgRequestDue.store(true);
    Post(kEvArmCurProgReq, 0, true);
}

void CRemoteSynthImpl::PostBankList(unsigned kind, unsigned bank, unsigned number) {
    // Packs kind into bits 16 to 23, bank into 8 to 15 and number into 0 to 7. For example, kind
    // 2, bank 1 and number 0xFF give 0x0201FF, which the kEvBankList handler reads back as program
    // kind, bank 1, all numbers.
    Post(kEvBankList, static_cast<long>((kind & 0xFF) << 16 | (bank & 0xFF) << 8 | (number & 0xFF)));
}

void CRemoteSynthImpl::OnAsyncEvent(long event, long argument) {
    const unsigned arg = static_cast<unsigned>(argument);
    // Events in this switch are internal and are handled without the sink lock. Observer events
    // fall through to the second switch, which runs with m_sinkLock held.
    switch (event) {
        case kEvAbortAudition:
            // An abort that arrives after the audition has already ended does nothing.
            if (!GetAuditionState()) return;
            EndAudition(false);
            // Bits 16 to 23 give the reason. By mode, the new mode is in the low byte; otherwise
            // the sound to go to is in bank (bits 8 to 15) and number (bits 0 to 7).
            if (((arg >> 16) & 0xFF) == kAbortByMode) {
                TRACE("RemoteSynth: AM_ABORTAUDITION(ABORTAUD_BYMODE)\n");
                PutMode(static_cast<unsigned char>(arg & 0xFF));
            } else {
                TRACE("RemoteSynth: AM_ABORTAUDITION(ABORTAUD_BYSOUND)\n");
                const SOUNDINDEX s{static_cast<uint8_t>(arg >> 8), static_cast<uint8_t>(arg)};
                PutCurSound(s);
            }
            return;
        case kEvArmCurProgReq:
            if (m_oneShotTimer != 0)
                m_dispatch->SetTimerPeriod(m_oneShotTimer, kCurProgRequestDelayMs);
            else
                m_curProgRequestDue.store(false);
            return;
        case kEvConnectEnded:
            OnConnectEnded(arg);
            return;
        case kEvJobsIdle:
            OnJobsIdle();
            return;
        case kEvReadSounds:
            QueueReadSounds();
            return;
        case kEvJobDone:
            // Keeps the highest serial handled, so a lower one never moves it back.
            if (static_cast<uint64_t>(arg) > m_jobDoneSeen.load()) m_jobDoneSeen.store(arg);
            return;
        case kEvPollAnswered:
            // The poll ends only while one is waiting and m_stateAnswers has moved from the count
            // taken when it began.
            if (m_pollWaiting.load() && m_stateAnswers.load() != m_pollAnswersBefore) EndPoll(true);
            return;
        case kEvReassertSound: {
            const SOUNDINDEX want{static_cast<uint8_t>(arg >> 8), static_cast<uint8_t>(arg)};
            const SOUNDINDEX cur = GetCurSound();
            // The sound is put again only when the current one differs from the one asked for.
            if (cur.bank != want.bank || cur.number != want.number) PutCurSound(want);
            return;
        }
        default:
            break;
    }

    CSLock g(m_sinkLock);
    switch (event) {
        case kEvConnection:
            WalkSinks(m_sinks, [&](IRemoteSynthSink* s) {
                s->OnRemoteSynthConnectionStateChanged(this, (arg & 0xFF) != 0, (arg >> 8) != 0);
            });
            break;
        case kEvExtCtlState: {
            // enabled comes from bit 0 alone, value from bits 8 to 15 and state from bits 16 to
            // 23.
            const EXTCTLSTATE st{static_cast<uint8_t>(arg & 1), static_cast<uint8_t>(arg >> 8),
                                 static_cast<uint8_t>(arg >> 16)};
            WalkSinks(m_sinks, [&](IRemoteSynthSink* s) { s->OnRemoteSynthExtCtlStateChanged(this, st); });
            break;
        }
        case kEvMasterVolume:
            WalkSinks(m_sinks, [&](IRemoteSynthSink* s) { s->OnRemoteSynthMasterVolumeChanged(this, arg); });
            break;
        case kEvMode:
            WalkSinks(m_sinks, [&](IRemoteSynthSink* s) {
                s->OnRemoteSynthModeChanged(this, static_cast<int>(argument));
            });
            break;
        case kEvCurSound: {
            const SOUNDINDEX si{static_cast<uint8_t>(arg >> 8), static_cast<uint8_t>(arg)};
            WalkSinks(m_sinks, [&](IRemoteSynthSink* s) { s->OnRemoteSynthCurSoundChanged(this, si); });
            break;
        }
        case kEvBankList: {
            const SOUNDINDEX si{static_cast<uint8_t>(arg >> 8), static_cast<uint8_t>(arg)};
            const int kind = static_cast<int>((arg >> 16) & 0xFF);
            WalkSinks(m_sinks, [&](IRemoteSynthSink* s) { s->OnRemoteSynthBankListChanged(this, kind, si); });
            break;
        }
        case kEvAuditionState:
            WalkSinks(m_sinks,
                      [&](IRemoteSynthSink* s) { s->OnRemoteSynthAuditionStateChanged(this, arg != 0); });
            break;
        case kEvMIDIIn: {
            // Up to three bytes are packed low to high, with the length in the top byte. Lengths
            // above 3 are clamped: a top byte of 2 passes bytes[0] and bytes[1].
            const uint8_t bytes[3] = {static_cast<uint8_t>(arg), static_cast<uint8_t>(arg >> 8),
                                      static_cast<uint8_t>(arg >> 16)};
            const unsigned length = std::min(arg >> 24, 3u);
            WalkSinks(m_midiSinks,
                      [&](IRemoteSynthMIDISink* s) { s->OnRemoteSynthMIDIIn(this, bytes, length); });
            break;
        }
        default:
            break;
    }
}

// ---------------------------------------------------------------- setup latency copy

void CRemoteSynthImpl::RefreshLatency() {
    // Stored in an atomic, so the audio thread reads m_latencyMs without a lock.
    m_latencyMs.store(m_setupSection.GetParamI(kPidSetupLatency));
}

void CRemoteSynthImpl::OnSectionReinitialized(ISection*) {
    // A reinitialised section may have changed any parameter, so the copy is refreshed whatever
    // changed.
    RefreshLatency();
}

void CRemoteSynthImpl::OnSectionParamChanged(ISection*, int pid) {
    if (pid == kPidSetupLatency) RefreshLatency();
}

// ---------------------------------------------------------------- accessors

bool CRemoteSynthImpl::GetConnectionState(MIDIDevKey* out, MIDIDevKey* in, DEVICEINQUIRYDATA* inquiry,
                                          MODEANDSTATE* state, bool* online) {
    // online is written even without a link. The return is false when there is no link or the
    // link's call fails.
    if (online) *online = m_online.load();
    return m_link && m_link->GetConnectionState(out, in, inquiry, state);
}

unsigned char CRemoteSynthImpl::GetGlobalChannel() {
    return m_link ? m_link->GetGlobalChannel() : 0;
}

EXTCTLSTATE CRemoteSynthImpl::GetExtCtlState() {
    return m_extCtl;
}

unsigned char CRemoteSynthImpl::GetGMMapping() {
    // Normalised to 0 or 1 whatever the link returns, and 0 without a link.
    return m_link && m_link->GetGMMapping() ? 1 : 0;
}

namespace {

// Offset of the user-interface value of a sound kind's current-sound record, 0 for none.
unsigned UIStateOffset(unsigned char kind) {
    // Play and edit kinds share one record. The value sits 4 bytes into it, and since that offset
    // is never 0, 0 can mean none.
    switch (kind) {
        case kModeCombiPlay:
        case kModeCombiEdit:
            return kAreaCurCombiRecord.offset + 4;
        case kModeProgPlay:
        case kModeProgEdit:
            return kAreaCurProgramRecord.offset + 4;
        case kModeMulti:
            return kAreaCurMultiRecord.offset + 4;
        default:
            return 0;
    }
}

}  // namespace

bool CRemoteSynthImpl::LoadUIState(unsigned char kind, UISTATEDATA* data) {
    const unsigned off = UIStateOffset(kind);
    if (off == 0 || !data) return false;
    CImageGuard g(this);
    // Raw bytes are copied, so the value keeps the image's host byte order. On false, data is left
    // untouched.
    std::memcpy(&data->value, m_image->Bytes() + off, sizeof data->value);
    return true;
}

bool CRemoteSynthImpl::SaveUIState(unsigned char kind, const UISTATEDATA& data) {
    const unsigned off = UIStateOffset(kind);
    if (off == 0) return false;
    CImageGuard g(this);
    // Only the image changes here.
    std::memcpy(m_image->Bytes() + off, &data.value, sizeof data.value);
    return true;
}

unsigned CRemoteSynthImpl::GetMasterVolume() {
    return m_masterVolume.load();
}

unsigned char CRemoteSynthImpl::GetMode() {
    // Read from the image under the guard, unlike the virtual and sound modes, which are kept as
    // atomic copies.
    CImageGuard g(this);
    return m_image->mode;
}

unsigned char CRemoteSynthImpl::GetVirtualMode() {
    return m_virtualMode.load();
}

unsigned char CRemoteSynthImpl::GetSoundMode() {
    return m_soundMode.load();
}

bool CRemoteSynthImpl::GetAuditionState() {
    // An audition counts as running whenever its kind is non-zero; AUDSTATE::clear sets it back to
    // 0.
    return m_aud.kind.load() != 0;
}

int CRemoteSynthImpl::GetRemoteTempo() {
    return m_rtc.GetParamI(CRTCSectionImpl::kPidTempo);
}

IBankList* CRemoteSynthImpl::GetAllSounds(int kind) {
    // Play and edit kinds of one sound type share a single bank list.
    switch (kind) {
        case kModeCombiPlay:
        case kModeCombiEdit:
            return &m_combiBanks;
        case kModeProgPlay:
        case kModeProgEdit:
            return &m_progBanks;
        case kModeMulti:
            return &m_multiBanks;
        default:
            return nullptr;
    }
}

ISoundSection* CRemoteSynthImpl::GetEditBuffer(int kind) {
    // Unlike the bank lists, each of the five kinds has its own edit buffer.
    switch (kind) {
        case kModeCombiPlay:
            return &m_combiPlay;
        case kModeCombiEdit:
            return &m_combiEdit;
        case kModeProgPlay:
            return &m_progPlay;
        case kModeProgEdit:
            return &m_progEdit;
        case kModeMulti:
            return &m_multi;
        default:
            return nullptr;
    }
}

unsigned char CRemoteSynthImpl::GetCurTimbreMIDICh(int kind, int track) {
    // For multi, a negative track channel falls back to the global channel, which is what every
    // other kind gets too.
    if (kind == kModeMulti) {
        const int ch = m_multi.GetTrackMIDICh(track);
        if (ch >= 0) return static_cast<unsigned char>(ch);
    }
    return GetGlobalChannel();
}

bool CRemoteSynthImpl::PutCurTimbreSound(int kind, int track, int value) {
    // Only multi tracks from 0 to kMultiTrackCount - 1 are accepted; anything else is refused
    // before it reaches m_multi.
    if (kind != kModeMulti || track < 0 || track >= static_cast<int>(kMultiTrackCount)) return false;
    m_multi.PutTrackSound(track, value);
    return true;
}

bool CRemoteSynthImpl::PutCurTimbreSound(int kind, int track, SOUNDINDEX& sound) {
    if (kind != kModeMulti || track < 0 || track >= static_cast<int>(kMultiTrackCount)) return false;
    m_multi.PutTrackSound(track, sound);
    return true;
}

const std::vector<MIDIDevKey>* CRemoteSynthImpl::GetMIDIInKeyDevArray() {
    // Refreshed from the link on each call and kept in a member, so the pointer stays valid until
    // the next call. Without a link, the last list is returned.
    if (m_link) m_inKeys = m_link->GetMIDIInKeyDevArray();
    return &m_inKeys;
}

const std::vector<MIDIDevKey>* CRemoteSynthImpl::GetMIDIOutKeyDevArray() {
    if (m_link) m_outKeys = m_link->GetMIDIOutKeyDevArray();
    return &m_outKeys;
}

bool CRemoteSynthImpl::SetMIDIInPortName(const char* name) {
    // A null name is saved as an empty name, and the call always answers true.
    m_setupSection.PutParamSEx(CSetupSectionImpl::kPidMidiInName, name ? name : "", 255);
    return true;
}

bool CRemoteSynthImpl::SetMIDIOutPortName(const char* name) {
    m_setupSection.PutParamSEx(CSetupSectionImpl::kPidMidiOutName, name ? name : "", 255);
    return true;
}

}  // namespace QorX0
