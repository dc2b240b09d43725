// A send ends with its link: Disconnect during a send at a DIN interface's pace cuts the message on the
// wire (closed, so that the instrument drops it) instead of waiting for it; the instrument's ports
// vanishing during a send end it, and the link finds the instrument again when they come back. What
// was not sent stays owed and goes at the next connection.
#include <gtest/gtest.h>

#include "Synth/StreamFixture.h"

namespace {

using namespace QorX0;
using SynthTest::KnownImage;
using SynthTest::StreamOf;

// About a minute for a whole all-data dump: the interface's pause per byte the port layer keeps.
constexpr unsigned kSlowPauseUsPerByte = 60;
// Part of a dump already out before the test ends the link.
constexpr size_t kUnderWay = 64 * 1024;

class SynthLinkEndsThreaded : public SynthTest::StreamSynthFixture,
                              public ::testing::WithParamInterface<unsigned char> {
protected:
    size_t BytesSentTo(uint32_t destination) {
        size_t n = 0;
        for (const CMidiLoopback::Sent& s : loopback.GetSent())
            if (s.destination == destination) n += s.bytes.size();
        return n;
    }
    // Connected, the project loaded from a data file goes out as one all-data dump at a slow pace;
    // returns once part of it is out.
    void StartSlowSendOf(const CHUNK_REMOTESYNTH& project, bool standalone) {
        // The port layer takes the pause when its ports open.
        loopback.SetExclusivePauseMicrosPerByte(kSlowPauseUsPerByte);
        Make(GetParam(), false);
        ASSERT_TRUE(synth->Connect(standalone, false));
        ASSERT_TRUE(WaitIdle());
        m_destination = port->Destination();
        const size_t before = BytesSentTo(m_destination);
        ASSERT_TRUE(Load(StreamOf(GetParam(), project, FTYPE_ALL)));
        ASSERT_TRUE(PumpUntil([&] { return BytesSentTo(m_destination) > before + kUnderWay; }, 60000))
            << "the send did not start";
        ASSERT_FALSE(impl->IsIdle());
    }
    bool HoldsPrograms(const CHUNK_REMOTESYNTH& project) {
        sim->WaitIdle();
        const unsigned bytes = ProgramBankCount(GetParam()) * kAreaPrograms.BankSize();
        return sim->With([&](Sim::SimCore& c) {
            return std::memcmp(c.Image().Record(Sim::Area::Program, 0),
                               project.Bytes() + kAreaPrograms.offset, bytes) == 0;
        });
    }

    uint32_t m_destination = 0;
};

// The standalone program's Disconnect while the project goes out: the dump is cut and closed at once
// (the instrument takes none of it), the link is down, the project stays owed and goes whole at the
// next Connect.
TEST_P(SynthLinkEndsThreaded, DisconnectDuringASendCutsTheMessageAndTheProjectStaysOwed) {
    const auto project = KnownImage(6308);
    StartSlowSendOf(*project, true);
    synth->Disconnect();
    EXPECT_TRUE(impl->IsIdle());
    EXPECT_FALSE(impl->IsConnected());
    const size_t atEnd = BytesSentTo(m_destination);
    // The message was cut, not sent whole: the instrument holds none of the project.
    EXPECT_FALSE(HoldsPrograms(*project)) << "the dump was sent whole before the link went down";
    EXPECT_LT(atEnd, size_t{512} * 1024) << "the dump went on after Disconnect";
    EXPECT_GT(impl->OwedCount(), 0u);
    Pump(300);
    EXPECT_EQ(BytesSentTo(m_destination), atEnd) << "something went out after Disconnect";

    loopback.SetExclusivePauseMicrosPerByte(0);
    ASSERT_TRUE(synth->Connect(true, false));
    ASSERT_TRUE(WaitIdle(90000));
    EXPECT_EQ(impl->OwedCount(), 0u);
    EXPECT_TRUE(HoldsPrograms(*project));
}

// The instrument switched off during the send (its ports vanish; the system takes what is sent to
// them and it reaches nothing, as the kernel's sequencer does) and on again: the send ends as the
// ports go, and the link finds the instrument once they are back and sends it the project.
TEST_P(SynthLinkEndsThreaded, PortsThatVanishDuringASendEndItAndTheInstrumentIsFoundAgain) {
    loopback.SetVanishedTakeSends(true);
    const auto project = KnownImage(6307);
    StartSlowSendOf(*project, false);
    const size_t atVanish = BytesSentTo(m_destination);
    port.reset();
    ASSERT_TRUE(PumpUntil([&] { return impl->IsIdle() && log.Has("conn 1 0"); }, 120000)) << log.Joined();
    // Ended as the ports went: the rest of the dump did not go into the void.
    EXPECT_LT(BytesSentTo(m_destination) - atVanish, size_t{256} * 1024)
        << "the send went on to ports that had vanished";
    EXPECT_GT(impl->OwedCount(), 0u);

    // Switched on again: new ports under the same names.
    loopback.SetExclusivePauseMicrosPerByte(0);
    log.Clear();
    port = std::make_unique<Sim::SimLoopbackPort>(loopback, *sim);
    ASSERT_TRUE(PumpUntil([&] { return log.Has("conn 1 1"); }, 60000)) << log.Joined();
    ASSERT_TRUE(PumpUntil([&] { return impl->IsIdle() && impl->OwedCount() == 0; }, 90000));
    EXPECT_TRUE(HoldsPrograms(*project));
}

INSTANTIATE_TEST_SUITE_P(BothModels, SynthLinkEndsThreaded, ::testing::Values(kPmidTolva, kPmidNerimo));

}  // namespace
