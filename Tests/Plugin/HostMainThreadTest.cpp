// The effect as a host drives it: a panel change from an instrument that has just stopped answering
// makes the editor read its current program back; that request's wait runs on the link's jobs'
// thread, so the effect's main thread (the host's GUI thread) and the host's own thread wait out
// nothing meanwhile.
#include <atomic>
#include <thread>

#include "Plugin/PluginOnSimulator.h"
#include "Support/SimProtocol.h"
#include "Support/WaitedOutCounter.h"

namespace {

using namespace PluginSim;

class PluginMainThreadThreaded : public PluginOnSimulator {};

TEST_P(PluginMainThreadThreaded, APanelChangeFromASilentInstrumentHoldsNoThreadOfTheHost) {
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    ASSERT_TRUE(WaitConnected(m_effect));
    QorX0::CRemoteSynthImpl* synth = SynthOf(m_effect);
    ASSERT_EQ(synth->PutMode(QorX0::kModeProgPlay), QorX0::kModeProgPlay);
    ASSERT_TRUE(m_loop.RunUntil([&] { return synth->IsIdle(); }, 10000));
    const auto Requests = [&] {
        return m_sim->With(
            [](Sim::SimCore& c) { return static_cast<int>(c.ReceivedOf(Sim::Rx::CurProgReq)); });
    };
    const int before = Requests();
    // Waits of the effect's main thread and of the host's thread that ran into a long time-out.
    Sim::WaitedOutCounter waits(500);
    std::atomic<bool> stop{false};
    std::thread host([&] {
        waits.WatchThisThread();
        while (!stop.load()) {
            GetChunk(m_effect, false);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    m_sim->With([](Sim::SimCore& c) {
        c.PanelModeChange(Sim::Mode::CombiPlay);
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
    });
    const bool asked = m_loop.RunUntil([&] { return Requests() > before; }, 5000);
    const bool idle = asked && m_loop.RunUntil([&] { return synth->IsIdle(); }, 10000);
    Pump(200);
    stop = true;
    host.join();
    waits.Stop();
    ASSERT_TRUE(asked) << "the panel change asked for nothing";
    ASSERT_TRUE(idle);
    EXPECT_EQ(waits.Count(), 0) << "a thread of the host waited for a silent instrument";
}

INSTANTIATE_TEST_SUITE_P(BothModels, PluginMainThreadThreaded,
                         ::testing::Values(QorX0::kPmidTolva, QorX0::kPmidNerimo));

}  // namespace
