// A host's project that holds exactly what a fresh editor holds (saved before anything was read, or made
// elsewhere) is the host's data all the same: the effect over the real synthesizer, with no instrument
// looked for and with the simulated instrument connected, driven as a host does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "Plugin/PluginOnSimulator.h"

using PluginSim::PluginOnSimulator;

namespace {

class HostChunkOnSimulator : public PluginOnSimulator {};

// The project is handed over and, with the instrument there, sent until nothing is owed; then the host
// hands over chunks that do not load (one byte, as a bank and as a preset). They are refused and
// change nothing: the next bank save is the project, never the empty state that an editor with
// nothing of its own saves (restored later, that would change nothing, and the project would be lost).
TEST_P(HostChunkOnSimulator, AProjectOfAFreshEditorsDataIsWhatTheNextSaveHolds) {
    auto initial = std::make_unique<QorX0::CHUNK_REMOTESYNTH>();
    QorX0::InitAllChunk(initial.get());
    const std::string project = SynthTest::StreamOf(GetParam(), *initial, QorX0::FTYPE_VSTBANK);
    ASSERT_GT(project.size(), 4u);
    for (const bool instrument : {false, true}) {
        SCOPED_TRACE(instrument ? "with the instrument" : "with no instrument");
        AEffect* effect = instrument ? CreateStarted() : Create();
        ASSERT_NE(effect, nullptr);
        std::thread([&] { EXPECT_EQ(SetChunk(effect, false, project), 1); }).join();
        if (instrument) {
            ASSERT_TRUE(WaitConnected(effect));
            EXPECT_EQ(SynthOf(effect)->OwedCount(), 0u) << "the instrument has not taken the project";
        }
        const auto shown = ImageOf(effect);
        for (const bool preset : {false, true}) {
            SCOPED_TRACE(preset ? "a one-byte preset" : "a one-byte bank");
            std::thread([&] { EXPECT_EQ(SetChunk(effect, preset, std::string(1, '\x8d')), 0); }).join();
            std::string saved;
            std::thread([&] { saved = GetChunk(effect, false); }).join();
            EXPECT_GT(saved.size(), 4u)
                << "the bank save is the empty state while the editor shows the project";
            EXPECT_TRUE(saved == project) << saved.size() << " bytes for " << project.size();
        }
        EXPECT_EQ(std::memcmp(ImageOf(effect).get(), shown.get(), sizeof *shown), 0);
        effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(BothModels, HostChunkOnSimulator, ::testing::Values(1, 9));

}  // namespace
