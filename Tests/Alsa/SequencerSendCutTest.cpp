// A long exclusive send over the kernel's sequencer, paced at a DIN interface's speed, cut while it
// runs (a host's close, the user's Cancel): the send returns with the rest of its message unsent, and
// the end byte that closes the cut message still goes at once. Through the backend's own output and
// through the link's output port, whose cut is the one a close makes.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "Common/Link/MidiOutQueue.h"
#include "Linux/MidiIO/Alsa/AlsaBackend.h"
#include "Linux/MidiIO/MidiBackend.h"
#include "Linux/MidiIO/MidiIO.h"
#include "SeqReceiver.h"
#include "SequencerFixture.h"

namespace {

// One way to the sequencer's output: a send that tells whether the bytes went whole, and the cut.
struct Route {
    std::function<bool(const std::vector<uint8_t>&)> send;
    std::function<void(bool)> cut;
};

// The backend's output itself, or the link's output port over it.
enum class Way { Backend, LinkPort };

class SequencerSendCut : public ::testing::TestWithParam<Way> {
protected:
    void SetUp() override {
        if (!AlsaTest::HaveSequencer()) GTEST_SKIP() << AlsaTest::kNoSequencer;
        MidiBackendSet(nullptr);  // the kernel's sequencer
        m_receiver = std::make_unique<AlsaTest::SeqReceiver>();
        ASSERT_TRUE(m_receiver->Ok());
        if (GetParam() == Way::Backend) {
            m_output = AlsaMidiBackend()->OpenOutput(m_receiver->Handle(), "Cut Test");
            ASSERT_NE(m_output, nullptr);
            m_route.send = [this](const std::vector<uint8_t>& b) {
                return m_output->SendExclusive(b.data(), b.size(), IMidiBackendOutput::kNoTimeLimit) ==
                       MidiSendResult::Ok;
            };
            m_route.cut = [this](bool cut) { m_output->CutPacing(cut); };
        } else {
            m_port = std::make_unique<QorX0::CMIDIOut>();
            const MIDIDevKey key("Paced InterfacePaced Interface In", m_receiver->Handle());
            ASSERT_TRUE(m_port->Open(&key, 4, 1024, 64));
            m_route.send = [this](const std::vector<uint8_t>& b) {
                return m_port->SendLong(b.data(), static_cast<unsigned>(b.size())) == QS_OK;
            };
            m_route.cut = [this](bool cut) { m_port->CutPause(cut); };
        }
    }
    void TearDown() override {
        m_output.reset();
        if (m_port) m_port->Close();
        m_port.reset();
        m_receiver.reset();
    }

    std::unique_ptr<AlsaTest::SeqReceiver> m_receiver;
    std::unique_ptr<IMidiBackendOutput> m_output;
    std::unique_ptr<QorX0::CMIDIOut> m_port;
    Route m_route;
};

TEST_P(SequencerSendCut, ACutEndsAPacedSendAndItsEndByteGoesAtOnce) {
    // 16 kB: five seconds at a DIN interface's pace, far more than the interface's buffer holds.
    std::vector<uint8_t> dump(16 * 1024, 0x55);
    dump.front() = 0xF0;
    dump.back() = 0xF7;
    std::atomic<bool> whole{true};
    std::thread sender([&] { whole.store(m_route.send(dump)); });
    // Well past the first burst: the send now waits for the wire's pace before each piece.
    ASSERT_TRUE(m_receiver->WaitFor(4096)) << "the send did not start";
    m_route.cut(true);
    sender.join();  // without the cut reaching the pacing this waits out the whole message
    m_receiver->WaitQuiet();
    EXPECT_FALSE(whole.load()) << "the cut send reported its message sent whole";
    const size_t received = m_receiver->Count();
    EXPECT_LT(received, dump.size()) << "the rest of the message went after the cut";

    // The cut message is closed with its end byte, sent at once though the wire is still busy.
    const std::vector<uint8_t> eox{0xF7};
    EXPECT_TRUE(m_route.send(eox)) << "the end byte did not go while cut";
    ASSERT_TRUE(m_receiver->WaitFor(received + 1));
    EXPECT_EQ(m_receiver->Bytes().back(), 0xF7);
    // Nothing longer goes while the cut holds.
    EXPECT_FALSE(m_route.send(dump)) << "a whole message went while cut";

    // Once the cut is lifted, sends are whole and paced again.
    m_route.cut(false);
    const size_t before = m_receiver->Count();
    const std::vector<uint8_t> small{0xF0, 0x42, 0x30, 0x7F, 0xF7};
    EXPECT_TRUE(m_route.send(small));
    ASSERT_TRUE(m_receiver->WaitFor(before + small.size()));
}

INSTANTIATE_TEST_SUITE_P(BothWays, SequencerSendCut, ::testing::Values(Way::Backend, Way::LinkPort),
                         [](const auto& info) {
                             return info.param == Way::Backend ? "Backend" : "LinkPort";
                         });

}  // namespace
