// The user's receive commands and a host's project, as a host drives the effect over the simulated
// instrument: a project opened again while the instrument holds it sends nothing, and Receive All
// after the instrument was switched off and on unheard shows, and saves, what it plays.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <vector>

#include "Plugin/PluginOnSimulator.h"

using PluginSim::PluginOnSimulator;

namespace {

using namespace QorX0;

constexpr int kCmdReceiveAll = 2;

class HostCommands : public PluginOnSimulator {
protected:
    CRemoteSynthImpl* Synth() const { return SynthOf(m_effect); }
    // The dumps the instrument received since its logs were cleared.
    size_t DumpsReceived() {
        m_sim->WaitIdle();
        return m_sim->With([](Sim::SimCore& c) {
            size_t n = 0;
            for (const Sim::TimedBytes& m : c.ReceivedMessages())
                n += m.bytes.size() > 4 && m.bytes[0] == 0xF0 && Sim::IsDumpCode(m.bytes[4]);
            return n;
        });
    }
    bool Settled() {
        const bool done =
            m_loop.RunUntil([&] { return Synth()->IsIdle() && Synth()->OwedCount() == 0; }, 60000);
        m_loop.RunUntil([] { return false; }, 100);
        return done && m_loop.RunUntil([&] { return Synth()->IsIdle(); }, 60000);
    }
};

// The host saved a project that reached the instrument; opened again with the instrument unchanged,
// every record of it is the instrument's already: none is sent.
TEST_P(HostCommands, AProjectTheInstrumentHoldsIsNotSentWhenOpenedAgain) {
    const auto project = SynthTest::KnownImage(71);
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    ASSERT_TRUE(WaitConnected(m_effect));
    SelectEverything(m_effect);
    ASSERT_EQ(SetChunk(m_effect, false, SynthTest::StreamOf(GetParam(), *project, FTYPE_VSTBANK)), 1);
    ASSERT_TRUE(Settled());
    const std::string saved = GetChunk(m_effect, false);
    ASSERT_GT(saved.size(), 4u);
    m_effect->dispatcher(m_effect, effClose, 0, 0, nullptr, 0.0f);
    m_effect = nullptr;
    m_sim->WaitIdle();
    m_sim->With([](Sim::SimCore& c) { c.ClearLogs(); });

    m_effect = Create();
    ASSERT_NE(m_effect, nullptr);
    SelectEverything(m_effect);
    ASSERT_EQ(SetChunk(m_effect, false, saved), 1);
    EXPECT_GT(Synth()->OwedCount(), 100u) << "the project is owed until the instrument is read";
    m_effect->dispatcher(m_effect, effMainsChanged, 0, 1, nullptr, 0.0f);
    ASSERT_TRUE(WaitConnected(m_effect));
    EXPECT_EQ(Synth()->OwedCount(), 0u);
    EXPECT_EQ(DumpsReceived(), 0u) << "records sent to an instrument that holds them";
    const auto diffs = EditorImageDiffs(*m_sim, Synth(), GetParam());
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
}

// Switched off and on between two polls, the instrument plays another sound in another mode; after
// the user's Receive All the editor shows that mode and sound, and a host's preset saves that sound.
TEST_P(HostCommands, ReceiveAllAfterTheInstrumentWasSwitchedOffAndOnSavesWhatItPlays) {
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    ASSERT_TRUE(WaitConnected(m_effect));
    const Sim::PowerOnState on{Sim::Mode::CombiPlay, 1, 9, 1, 9, 9};
    ASSERT_TRUE(m_sim->With([&](Sim::SimCore& c) { return c.SwitchOffAndOn(on); }));
    const std::vector<uint8_t> playing = m_sim->With([](Sim::SimCore& c) {
        const uint8_t* r = c.Image().Record(Sim::Area::CurCombination, 0);
        return std::vector<uint8_t>(r, r + kSizeCombi);
    });

    EXPECT_TRUE(Synth()->ExecCommand(kCmdReceiveAll, 0, 0, 0, 0));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Synth()->GetMode(), kModeCombiPlay);
    const SOUNDINDEX cur = Synth()->GetCurSound();
    EXPECT_EQ(cur.bank, 1);
    EXPECT_EQ(cur.number, 9);
    const auto image = ImageOf(m_effect);
    EXPECT_EQ(image->curcombirec[0], 1);
    EXPECT_EQ(image->curcombirec[1], 9);
    EXPECT_EQ(std::memcmp(image->curcombi, playing.data(), kSizeCombi), 0);
    // The preset a host saves now is the sound the instrument plays.
    const std::string preset = GetChunk(m_effect, true);
    ASSERT_GT(preset.size(), 4u);
    auto reloaded = fixtures::CopyImage(*SynthTest::KnownImage(72));
    PERSISTPARAMS params{};
    params.image = reloaded.get();
    std::istringstream is(preset, std::ios::binary);
    ASSERT_TRUE(PersistLoadStream(is, GetParam(), &params));
    EXPECT_TRUE(params.kind == FTYPE_COMBI || params.kind == FTYPE_VSTCOMBI) << "kind " << params.kind;
    EXPECT_EQ(std::memcmp(reloaded->curcombi, playing.data(), kSizeCombi), 0);
}

INSTANTIATE_TEST_SUITE_P(BothModels, HostCommands, ::testing::Values(kPmidTolva, kPmidNerimo));

}  // namespace
