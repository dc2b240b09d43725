// One late acknowledgement of the whole memory: Send All, the instrument acknowledging the all-data
// dump two seconds after the link's wait for it (ten seconds) has ended. Printed, never asserted:
// - memories_sent: the bytes sent, in whole memories (a retry goes in smaller parts) (the goal: at
//   most 1.05);
// - idle_x_usb, idle_x_din: from the command until the link is idle with nothing owed, in memories'
//   wire times at a USB-MIDI line's pace (32 us a byte) and at a DIN cable's (31,250 baud, 320 us a
//   byte) (the goal: within 2).
// The loopback runs at a fraction of those paces and the measured time over the wire time (the late
// answer's wait included) is projected onto each, as the send-all figures are. Set
// TOLVA_BENCH_FULL_DIN=1 to run at the DIN pace itself (minutes).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "Common/Link/RemoteSynthImpl.h"
#include "Linux/MidiIO/Loopback/LoopbackBackend.h"
#include "Linux/RunLoop.h"
#include "Support/SimLoopback.h"
#include "Support/SimProtocol.h"
#include "Support/TempConfigHome.h"

using namespace QorX0;

namespace {

constexpr double kUsbMicrosPerByte = 32.0;
constexpr double kDinMicrosPerByte = 320.0;
// The link's wait for a dump that shows its progress, and two seconds more.
constexpr int kLateAckMs = 12000;
// Longer than any retry pause of a fast wire: not idle by then counts as not idle.
constexpr int kMostWaitMs = 120000;

void LateAckOfTheMemory(benchmark::State& state, unsigned char pmid) {
    const bool full = std::getenv("TOLVA_BENCH_FULL_DIN") != nullptr;
    const unsigned pace = full ? 320u : 4u;  // microseconds per byte on the loopback
    Sim::TempConfigHome config;
    RunLoop loop;
    CMidiLoopback loopback;
    loopback.SetExclusivePauseMicrosPerByte(pace);
    MidiBackendSet(&loopback);
    Sim::SimInstrument sim(pmid == kPmidTolva ? Sim::Model::Tolva : Sim::Model::Nerimo, 0);
    auto port = std::make_unique<Sim::SimLoopbackPort>(loopback, sim);
    sim.With([](Sim::SimCore& c) { c.Image().FillFactory(5); });
    std::unique_ptr<IRemoteSynth> synth(RemoteSynthCreate(pmid));
    synth->SetMIDIInPortName(port->KeyName().c_str());
    synth->SetMIDIOutPortName(port->KeyName().c_str());
    if (!synth->Connect(false, false)) state.SkipWithError("no connection");
    auto* impl = static_cast<CRemoteSynthImpl*>(synth.get());
    const double memoryBytes = static_cast<double>(AllDumpSize(pmid)) * 8.0 / 7.0;
    double seconds = 0, sentBytes = 0;
    bool idle = false, told = true;
    for (auto _ : state) {
        loop.RunUntil([&] { return impl->IsIdle(); }, 60000);
        sim.WaitIdle();
        sim.With([](Sim::SimCore& c) {
            Sim::Fault late = Sim::Fault::Make(Sim::FaultAction::Delay, Sim::Code::AllDump);
            late.delayMs = kLateAckMs;
            c.AddFault(late);
        });
        loopback.TakeSent();
        const auto start = std::chrono::steady_clock::now();
        told = synth->ExecCommand(1, 0, 0, 0, 0);
        idle = loop.RunUntil([&] { return impl->IsIdle() && impl->OwedCount() == 0; }, kMostWaitMs);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        sentBytes = 0;
        for (const CMidiLoopback::Sent& s : loopback.TakeSent())
            sentBytes += static_cast<double>(s.bytes.size());
    }
    const double overhead = seconds - sentBytes * pace / 1e6;
    auto idleTimes = [&](double microsPerByte) {
        return (sentBytes * microsPerByte / 1e6 + overhead) / (memoryBytes * microsPerByte / 1e6);
    };
    state.counters["memories_sent"] = sentBytes / memoryBytes;
    state.counters["idle"] = idle ? 1 : 0;
    state.counters["send_all_succeeded"] = told ? 1 : 0;
    state.counters["idle_x_usb"] = idleTimes(kUsbMicrosPerByte);
    state.counters["idle_x_din"] = idleTimes(kDinMicrosPerByte);
    synth.reset();
    port.reset();
    MidiBackendSet(nullptr);
}

void BM_LateAckOfTheMemoryTolva(benchmark::State& state) {
    LateAckOfTheMemory(state, kPmidTolva);
}
BENCHMARK(BM_LateAckOfTheMemoryTolva)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_LateAckOfTheMemoryNerimo(benchmark::State& state) {
    LateAckOfTheMemory(state, kPmidNerimo);
}
BENCHMARK(BM_LateAckOfTheMemoryNerimo)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
