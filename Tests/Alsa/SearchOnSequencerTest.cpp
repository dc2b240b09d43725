// The search of every port on the kernel's sequencer, both models: other devices' ports listed before
// the instrument's each get one inquiry, sent to them without connecting to them, and no port of
// theirs is connected to more than once, also over several searches while the instrument is off, so a
// host watching the sequencer's connections sees no change for each port or search tried.
#include <gtest/gtest.h>
#include <alsa/asoundlib.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "SeqReceiver.h"
#include "SequencerFixture.h"

namespace {

using namespace QorX0;
using AlsaTest::SequencerSynthFixture;

// A client of its own: a few ports as other devices' (each takes and sends MIDI), keeping the
// exclusive bytes sent to each, and a hidden port that hears the sequencer's announcements of every
// connection made.
class OtherDevices {
public:
    explicit OtherDevices(int ports) {
        if (snd_seq_open(&m_seq, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0) {
            m_seq = nullptr;
            return;
        }
        snd_seq_set_client_name(m_seq, "Other Devices");
        for (int i = 0; i < ports; ++i) {
            const std::string name = "Device " + std::to_string(i + 1);
            m_ports.push_back(
                snd_seq_create_simple_port(m_seq, name.c_str(),
                                           SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE |
                                               SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                           SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_HARDWARE));
        }
        m_watch =
            snd_seq_create_simple_port(m_seq, "Watch", SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_NO_EXPORT,
                                       SND_SEQ_PORT_TYPE_APPLICATION);
        m_ok = m_watch >= 0 && std::all_of(m_ports.begin(), m_ports.end(), [](int p) { return p >= 0; }) &&
               snd_seq_connect_from(m_seq, m_watch, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE) >= 0;
        if (m_ok) m_thread = std::thread([this] { Read(); });
    }
    ~OtherDevices() {
        m_stop.store(true);
        if (m_thread.joinable()) m_thread.join();
        if (m_seq) snd_seq_close(m_seq);
    }
    bool Ok() const { return m_ok; }
    int Client() const { return snd_seq_client_id(m_seq); }
    const std::vector<int>& Ports() const { return m_ports; }
    // Device inquiries received on one port.
    int Inquiries(int port) {
        std::lock_guard<std::mutex> lock(m_lock);
        const std::vector<uint8_t> inquiry{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
        const std::vector<uint8_t>& b = m_bytes[port];
        int n = 0;
        for (auto it = b.begin(); (it = std::search(it, b.end(), inquiry.begin(), inquiry.end())) != b.end();
             ++it)
            ++n;
        return n;
    }
    // Connections made to (written) or from (read) one of our ports, as announced.
    int ConnectionsTo(int port) { return Count(m_to, port); }
    int ConnectionsFrom(int port) { return Count(m_from, port); }

private:
    int Count(std::map<int, int>& counts, int port) {
        std::lock_guard<std::mutex> lock(m_lock);
        return counts[port];
    }
    void Read() {
        const int self = snd_seq_client_id(m_seq);
        AlsaTest::ReadSeqEvents(m_seq, m_stop, [&](const snd_seq_event_t& ev) {
            std::lock_guard<std::mutex> lock(m_lock);
            if (ev.type == SND_SEQ_EVENT_SYSEX) {
                const auto* p = static_cast<const uint8_t*>(ev.data.ext.ptr);
                m_bytes[ev.dest.port].insert(m_bytes[ev.dest.port].end(), p, p + ev.data.ext.len);
            } else if (ev.type == SND_SEQ_EVENT_PORT_SUBSCRIBED && ev.dest.port == m_watch) {
                // (A port's own client hears of its connections as well: counted once, here.)
                const snd_seq_connect_t& c = ev.data.connect;
                if (c.dest.client == self) ++m_to[c.dest.port];
                if (c.sender.client == self) ++m_from[c.sender.port];
            }
        });
    }

    snd_seq_t* m_seq = nullptr;
    bool m_ok = false;
    std::vector<int> m_ports;
    int m_watch = -1;
    std::atomic<bool> m_stop{false};
    std::mutex m_lock;
    std::map<int, std::vector<uint8_t>> m_bytes;
    std::map<int, int> m_to, m_from;
    std::thread m_thread;
};

class SearchOnSequencer : public SequencerSynthFixture,
                          public ::testing::WithParamInterface<unsigned char> {};

TEST_P(SearchOnSequencer, OtherDevicesGetOneInquiryEachAndNoConnectionOfTheirsComesAndGoes) {
    const unsigned char pmid = GetParam();
    OtherDevices others(3);  // made first: listed before the instrument
    ASSERT_TRUE(others.Ok());
    SwitchOn(pmid);
    MakeSynth(pmid, false);
    ConnectShowingPairs();
    ASSERT_TRUE(impl->IsConnected()) << log.Joined();
    ASSERT_TRUE(PumpUntil([&] { return Online(); }));
    for (int port : others.Ports()) {
        SCOPED_TRACE("Device port " + std::to_string(port));
        EXPECT_EQ(others.Inquiries(port), 1);
        EXPECT_EQ(others.ConnectionsTo(port), 0) << "the search connected to a device's input";
        EXPECT_LE(others.ConnectionsFrom(port), 1) << "a device's output was connected more than once";
    }
}

TEST_P(SearchOnSequencer, SearchesWhileTheInstrumentIsOffConnectEachDeviceOnce) {
    const unsigned char pmid = GetParam();
    OtherDevices others(2);
    ASSERT_TRUE(others.Ok());
    SwitchOn(pmid);
    sim->With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
    });
    MakeSynth(pmid, false);
    for (int search = 0; search < 2; ++search) {
        EXPECT_FALSE(synth->Connect(false, false));
        Pump();
    }
    sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
    ASSERT_TRUE(synth->Connect(false, false)) << log.Joined();
    ASSERT_TRUE(PumpUntil([&] { return Online(); }));
    for (int port : others.Ports()) {
        SCOPED_TRACE("Device port " + std::to_string(port));
        EXPECT_GE(others.Inquiries(port), 3);
        EXPECT_EQ(others.ConnectionsTo(port), 0);
        EXPECT_EQ(others.ConnectionsFrom(port), 1) << "each search connected to the device's output anew";
    }
}

INSTANTIATE_TEST_SUITE_P(BothModels, SearchOnSequencer, ::testing::Values(kPmidTolva, kPmidNerimo),
                         [](const auto& info) { return info.param == kPmidTolva ? "Tolva" : "Nerimo"; });

}  // namespace
