// What a host's calls cost its thread in every state of the link: a project restored (setChunk of a
// bank) and saved (getChunk of a bank, also while another thread restores it), a preset saved and
// restored, a program chosen, every parameter restored, and the effect closed (effClose), with the
// instrument connected and idle, in the middle of the connection's paced receive of its whole memory,
// in the middle of the project's send at a DIN interface's pace, listening but silent, and absent.
// No call waits for a transfer, so each should be a few milliseconds at most, whatever the state
// (a close during the send too: the block on the wire is not waited out); the slowest of each is
// reported as well.
//
// The host is the benchmark's thread; the effect runs its own main thread, as in a real host. The
// simulated instrument is on the in-process loopback.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Common/Link/RemoteSynthImpl.h"
#include "Common/Plugin/QorVst.h"
#include "Hfc/Base/HfcMessageBox.h"
#include "Linux/AsyncProgressHeadless.h"
#include "Linux/MidiIO/Loopback/LoopbackBackend.h"
#include "Linux/MidiIO/MidiIO.h"
#include "Support/KnownStreams.h"
#include "Support/SimInstrument.h"
#include "Support/SimLoopback.h"
#include "Support/TempConfigHome.h"
#include "Support/TestHost.h"

namespace {

enum class State { Connected, MidTransfer, MidSend, Silent, Disconnected };

// The pace of the whole-memory receive that runs in the middle of a transfer: the review's, a tenth
// of a DIN wire's time, so that the receive outlasts every measured call by far.
constexpr unsigned kTransferBytesPerSecond = 31250;
// The interface's pause per byte sent in the middle of a send: a DIN wire's (10 bits a byte at 31250
// bits a second), about a third of a second for each block of a dump.
constexpr unsigned kDinPauseUsPerByte = 320;

bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

const std::string& ProjectChunk() {
    static const std::string chunk =
        SynthTest::StreamOf(QorX0::kPmidTolva, *SynthTest::KnownImage(61), QorX0::FTYPE_VSTBANK);
    return chunk;
}

// One effect brought into a state of the link, its instrument (if any) on the loopback; lock files,
// preferences and dialogs of its own.
class Rig {
public:
    explicit Rig(State state) : m_state(state) {
        char pattern[] = "/tmp/tolva-bench-host-XXXXXX";
        if (mkdtemp(pattern) != nullptr) m_dir = pattern;
        CAtomicInstance::SetFolder(m_dir);
        MidiBackendSet(&m_loopback);
        // Taken by the link's output as its ports open.
        if (state == State::MidSend) m_loopback.SetExclusivePauseMicrosPerByte(kDinPauseUsPerByte);
        HfcSetMessageBoxHook(
            [](const HfcMessageBoxRequest&) { return static_cast<int>(HFC_MB_RESULT_CANCEL); });
        if (state != State::Disconnected) {
            m_sim = std::make_unique<Sim::SimInstrument>(Sim::Model::Tolva, 0);
            if (state == State::MidTransfer)
                m_sim->SetPacing(Sim::Pacing::Rate(kTransferBytesPerSecond, 256));
            m_port = std::make_unique<Sim::SimLoopbackPort>(m_loopback, *m_sim);
        }
        TestHost::SaveInstrumentPorts(m_port ? m_port->KeyName() : "none");
        effect = static_cast<AEffect*>(QorVst::CreateInstance(QorX0::kPmidTolva, TestHost::QuietCallback));
        if (effect == nullptr) {
            error = "no effect";
            return;
        }
        synth = dynamic_cast<QorX0::CRemoteSynthImpl*>(
            static_cast<QorVst*>(AudioEffect::FromAEffect(effect))->GetRemoteSynth());
        // The host opens its project: the state handed over, then the effect switched on. (Where the
        // instrument's memory is received first, it holds something to save without; the project
        // would only add its send to the time it takes to reach the state.)
        effect->dispatcher(effect, effOpen, 0, 0, nullptr, 0.0f);
        const bool receivesFirst =
            state == State::Connected || state == State::Silent || state == State::MidSend;
        if (!receivesFirst && TestHost::SetChunk(effect, false, ProjectChunk()) != 1) {
            error = "the project was refused";
            return;
        }
        effect->dispatcher(effect, effMainsChanged, 0, 1, nullptr, 0.0f);
        Reach();
    }
    ~Rig() {
        Close();
        TestHost::SaveInstrumentPorts("");
        m_port.reset();
        m_sim.reset();
        HfcSetMessageBoxHook(nullptr);
        MidiBackendSet(nullptr);
        CAtomicInstance::SetFolder("");
        std::filesystem::remove_all(m_dir);
    }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    bool Ready() const { return error.empty(); }
    State Of() const { return m_state; }
    bool Open() const { return effect != nullptr; }
    void Close() {
        if (effect != nullptr) effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
        effect = nullptr;
    }
    // The link is still in the rig's state; otherwise error says what changed.
    bool InState() {
        if (!Ready() || !Open()) return false;
        bool online = false;
        const bool connected = synth->GetConnectionState(nullptr, nullptr, nullptr, nullptr, &online);
        switch (m_state) {
            case State::Connected:
                if (connected && online) return true;
                error = "the instrument is no longer connected";
                break;
            case State::MidTransfer:
            case State::MidSend:
                if (!synth->IsIdle()) return true;
                error = "the transfer ended before the measured calls did";
                break;
            case State::Silent:
                if (connected && !online) return true;
                error = "the instrument no longer counts as silent";
                break;
            case State::Disconnected:
                if (!synth->IsConnected()) return true;
                error = "connected to something";
                break;
        }
        return false;
    }
    // After a restore, whatever it started is let run to its end where the state is an idle one (the
    // owed records sent to a connected instrument), so that the next call meets the same state.
    bool Settle() {
        if (m_state == State::Connected && !WaitFor([&] { return synth->IsIdle(); }, 60000))
            error = "the restore was never sent";
        return InState();
    }

    AEffect* effect = nullptr;
    QorX0::CRemoteSynthImpl* synth = nullptr;
    std::string error;

private:
    size_t BytesToInstrument() {
        size_t n = 0;
        for (const CMidiLoopback::Sent& s : m_loopback.GetSent())
            if (s.destination == m_port->Destination()) n += s.bytes.size();
        return n;
    }
    bool Online() {
        bool online = false;
        return synth->GetConnectionState(nullptr, nullptr, nullptr, nullptr, &online) && online;
    }
    void Reach() {
        switch (m_state) {
            case State::Connected:
            case State::Silent:
            case State::MidSend:
                if (!WaitFor(
                        [&] {
                            return synth->IsConnected() && synth->IsSynced() && synth->IsIdle() && Online();
                        },
                        60000)) {
                    error = "never connected";
                    return;
                }
                if (m_state == State::Silent) {
                    m_sim->With([](Sim::SimCore& c) {
                        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
                    });
                    if (!WaitFor([&] { return synth->IsConnected() && !Online() && synth->IsIdle(); }, 30000))
                        error = "the silence was never noticed";
                }
                if (m_state == State::MidSend) {
                    // The project handed over now goes as one dump at the wire's pace: measured once
                    // a few of its blocks are out.
                    const size_t before = BytesToInstrument();
                    if (TestHost::SetChunk(effect, false, ProjectChunk()) != 1)
                        error = "the project was refused";
                    else if (!WaitFor([&] { return BytesToInstrument() > before + 3 * 1024; }, 60000))
                        error = "the project's send never began";
                }
                break;
            case State::MidTransfer:
                // Once the instrument has begun to send its whole memory.
                if (!WaitFor(
                        [&] {
                            return m_sim->With([](Sim::SimCore& c) {
                                for (const Sim::TimedBytes& m : c.ReceivedMessages())
                                    if (m.bytes.size() > 4 && m.bytes[0] == 0xF0 &&
                                        m.bytes[4] == Sim::Rx::AllReq)
                                        return true;
                                return false;
                            });
                        },
                        60000))
                    error = "the whole memory was never asked for";
                break;
            case State::Disconnected:
                if (!WaitFor([&] { return synth->IsIdle() && !synth->IsConnecting(); }, 60000))
                    error = "the search never ended";
                break;
        }
        InState();
    }

    State m_state;
    Sim::TempConfigHome m_config;
    CAsyncProgressHeadless m_headless;
    CMidiLoopback m_loopback;
    std::unique_ptr<Sim::SimInstrument> m_sim;
    std::unique_ptr<Sim::SimLoopbackPort> m_port;
    std::string m_dir;
};

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The rig of the state measured now. The calls leave the state as they found it, so the benchmarks
// of one state share it and each state is reached once (its close takes it); registered state by
// state.
std::unique_ptr<Rig> g_rig;

std::unique_ptr<Rig> TakeRig(State state) {
    if (!g_rig || g_rig->Of() != state || !g_rig->InState()) {
        g_rig.reset();
        g_rig = std::make_unique<Rig>(state);
    }
    return std::move(g_rig);
}

// Times each call by hand, the state reached and kept between calls untimed, and reports the
// slowest with the mean.
void Measure(benchmark::State& bench, State state, const std::function<bool(Rig&)>& call,
             const std::function<bool(Rig&)>& between) {
    std::unique_ptr<Rig> rig = TakeRig(state);
    if (!rig->InState()) {
        bench.SkipWithError(rig->error.c_str());
        return;
    }
    double slowest = 0;
    for (auto _ : bench) {
        const auto start = std::chrono::steady_clock::now();
        const bool ok = call(*rig);
        const double ms = MsSince(start);
        bench.SetIterationTime(ms / 1000.0);
        if (ms > slowest) slowest = ms;
        if (!ok) {
            bench.SkipWithError("the call failed");
            return;
        }
        if (!between(*rig)) {
            bench.SkipWithError(rig->error.c_str());
            return;
        }
    }
    bench.counters["slowest_ms"] = slowest;
    g_rig = std::move(rig);
}

// The project restored.
void SetChunk(benchmark::State& bench, State state) {
    Measure(
        bench, state, [](Rig& rig) { return TestHost::SetChunk(rig.effect, false, ProjectChunk()) == 1; },
        [](Rig& rig) { return rig.Settle(); });
}

// The project saved (more than the empty state: the instrument's memory or the project is shown).
void GetChunk(benchmark::State& bench, State state) {
    Measure(
        bench, state, [](Rig& rig) { return TestHost::GetChunk(rig.effect, false).size() > 4; },
        [](Rig& rig) { return rig.InState(); });
}

// A preset saved and restored (the current sound as the editor shows it).
void GetChunkPreset(benchmark::State& bench, State state) {
    Measure(
        bench, state, [](Rig& rig) { return TestHost::GetChunk(rig.effect, true).size() > 4; },
        [](Rig& rig) { return rig.InState(); });
}

void SetChunkPreset(benchmark::State& bench, State state) {
    std::string preset;
    Measure(
        bench, state,
        [&](Rig& rig) {
            if (preset.empty()) preset = TestHost::GetChunk(rig.effect, true);
            return TestHost::SetChunk(rig.effect, true, preset) == 1;
        },
        [](Rig& rig) { return rig.Settle(); });
}

// A bank saved while another host thread opens the project over and over: the save waits for a load
// running at the time.
void GetChunkBankWhileLoading(benchmark::State& bench, State state) {
    std::atomic<bool> stop{false};
    std::thread loader;
    Measure(
        bench, state,
        [&](Rig& rig) {
            if (!loader.joinable())
                loader = std::thread([&stop, effect = rig.effect] {
                    while (!stop.load()) TestHost::SetChunk(effect, false, ProjectChunk());
                });
            return TestHost::GetChunk(rig.effect, false).size() > 4;
        },
        [](Rig& rig) { return rig.InState(); });
    stop.store(true);
    if (loader.joinable()) loader.join();
    if (g_rig) g_rig->Settle();
}

// A program chosen (posted to the main thread), and the program asked for.
void SetProgram(benchmark::State& bench, State state) {
    int program = 0;
    Measure(
        bench, state,
        [&](Rig& rig) {
            program = (program + 5) % 100;
            rig.effect->dispatcher(rig.effect, effSetProgram, 0, program, nullptr, 0.0f);
            return rig.effect->dispatcher(rig.effect, effGetProgram, 0, 0, nullptr, 0.0f) == program;
        },
        [](Rig& rig) { return rig.Settle(); });
}

// Every automation parameter set and read back, as a host restores them after its project.
void Parameters(benchmark::State& bench, State state) {
    Measure(
        bench, state,
        [](Rig& rig) {
            for (VstInt32 i = 0; i < rig.effect->numParams; ++i)
                rig.effect->setParameter(rig.effect, i, rig.effect->getParameter(rig.effect, i));
            return true;
        },
        [](Rig& rig) { return rig.InState(); });
}

// Each close meets an effect in the state: the one the other calls used, then new ones.
void Close(benchmark::State& bench, State state) {
    double slowest = 0;
    for (auto _ : bench) {
        std::unique_ptr<Rig> rig = TakeRig(state);
        if (!rig->InState()) {
            bench.SkipWithError(rig->error.c_str());
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        rig->Close();
        const double ms = MsSince(start);
        bench.SetIterationTime(ms / 1000.0);
        if (ms > slowest) slowest = ms;
    }
    bench.counters["slowest_ms"] = slowest;
}

void Register() {
    const struct {
        const char* name;
        State state;
    } states[] = {{"Connected", State::Connected},
                  {"MidTransfer", State::MidTransfer},
                  {"MidSend", State::MidSend},
                  {"Silent", State::Silent},
                  {"Disconnected", State::Disconnected}};
    const struct {
        const char* name;
        void (*fn)(benchmark::State&, State);
        int iterations;
    } calls[] = {{"BM_HostSetChunkBank", SetChunk, 5},
                 {"BM_HostGetChunkBank", GetChunk, 5},
                 {"BM_HostGetChunkPreset", GetChunkPreset, 5},
                 {"BM_HostSetChunkPreset", SetChunkPreset, 5},
                 {"BM_HostGetChunkBankWhileLoading", GetChunkBankWhileLoading, 10},
                 {"BM_HostSetProgram", SetProgram, 5},
                 {"BM_HostParameters", Parameters, 5},
                 {"BM_HostClose", Close, 3}};
    for (const auto& s : states)
        for (const auto& c : calls)
            benchmark::RegisterBenchmark((std::string(c.name) + "/" + s.name).c_str(), c.fn, s.state)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(c.iterations)
                ->UseManualTime();
}

}  // namespace

int main(int argc, char** argv) {
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_rig.reset();
    return 0;
}
