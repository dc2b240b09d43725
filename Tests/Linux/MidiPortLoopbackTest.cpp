// Input and output ports over the loopback backend: listing, opening, receiving in any grouping,
// sending, and the fault switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Linux/MidiIO/Loopback/LoopbackBackend.h"
#include "Linux/MidiIO/MidiIO.h"
#include "Linux/SysTick.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Records each callback with the port it came for, whether it arrived through OnMIDILong, a copy
// of its bytes and the thread that made it; callbacks come from the backend's thread, so every
// access to m_calls goes through m_mutex.
class Collector : public IMIDIInCallback {
public:
    // Short messages are recorded with exclusive false; the timestamp argument is ignored in both
    // callbacks.
    void OnMIDIShort(IMIDIIn* port, long long, const void* data, unsigned length) override {
        Add(port, false, data, length);
    }
    void OnMIDILong(IMIDIIn* port, long long, const void* data, unsigned length) override {
        Add(port, true, data, length);
    }
    // The thread id lets a test check that delivery happened off the test's own thread.
    struct Call {
        IMIDIIn* port;
        bool exclusive;
        Bytes bytes;
        std::thread::id thread;
    };
    // Returns a copy taken under the lock, so the caller can walk it while the backend thread
    // keeps appending.
    std::vector<Call> Calls() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    // Joins the bytes of every long call in arrival order, so a dump handed over in any number of
    // pieces compares equal to the whole dump.
    Bytes Exclusive() {
        Bytes all;
        for (const Call& c : Calls())
            if (c.exclusive) all.insert(all.end(), c.bytes.begin(), c.bytes.end());
        return all;
    }
    // Optional hook run after each call is recorded, on the delivering thread, with the port that
    // received it.
    std::function<void(IMIDIIn*)> onCall;

private:
    // The inner scope releases m_mutex before onCall runs, so a hook that calls back into this
    // Collector (Calls or Exclusive take the same non-recursive mutex) does not deadlock.
    void Add(IMIDIIn* port, bool exclusive, const void* data, unsigned length) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto* b = static_cast<const uint8_t*>(data);
            // The bytes are copied, so the record does not depend on the caller's buffer once the
            // callback returns.
            m_calls.push_back(Call{port, exclusive, Bytes(b, b + length), std::this_thread::get_id()});
        }
        if (onCall) onCall(port);
    }
    std::mutex m_mutex;
    std::vector<Call> m_calls;
};

// Each test gets a fresh loopback with one source and one destination; SetUp installs it with
// MidiBackendSet so ports made by MIDIInCreate and MIDIOutCreate use it, and TearDown clears it
// before the member loop is destroyed.
class MidiPortThreaded : public ::testing::Test {
protected:
    void SetUp() override {
        // The listed name is the two strings joined as they are: "Tolva" and " MIDI Out" give
        // "Tolva MIDI Out", as the enumeration test expects.
        src = loop.AddSource("Tolva", " MIDI Out");
        dst = loop.AddDestination("Tolva", " MIDI In");
        MidiBackendSet(&loop);
    }
    void TearDown() override { MidiBackendSet(nullptr); }

    // Takes the first listed source; keys.at throws if nothing is listed.
    MIDIDevKey SourceKey() {
        std::unique_ptr<IMIDIIn> in(MIDIInCreate());
        std::vector<MIDIDevKey> keys;
        in->EnumDevices(&keys);
        return keys.at(0);
    }
    MIDIDevKey DestinationKey() {
        std::unique_ptr<IMIDIOut> out(MIDIOutCreate());
        std::vector<MIDIDevKey> keys;
        out->EnumDevices(&keys);
        return keys.at(0);
    }

    CMidiLoopback loop;
    uint32_t src = 0, dst = 0;
};

TEST_F(MidiPortThreaded, EnumDevicesListsKeysInOrderAndSkipsEndpointsWithoutDevice) {
    // The false argument adds a source that must not be listed, so three sources give only two
    // keys.
    loop.AddSource("", "Virtual Raw", false);
    const uint32_t second = loop.AddSource("Other", "Port 2");
    std::unique_ptr<IMIDIIn> in(MIDIInCreate());
    // The stale entry checks that EnumDevices replaces the vector's contents instead of appending
    // to them.
    std::vector<MIDIDevKey> keys{MIDIDevKey("stale", 1)};
    in->EnumDevices(&keys);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].name, "Tolva MIDI Out");
    EXPECT_EQ(keys[0].Handle(), src);
    // The key's data holds the endpoint handle as four bytes, which Handle() reads back.
    EXPECT_EQ(keys[0].data.size(), 4u);
    // No separator is added: "Other" and "Port 2" become "OtherPort 2".
    EXPECT_EQ(keys[1].name, "OtherPort 2");
    EXPECT_EQ(keys[1].Handle(), second);

    // A removed endpoint drops out of the next listing on the same port object.
    loop.RemoveEndpoint(second);
    in->EnumDevices(&keys);
    EXPECT_EQ(keys.size(), 1u);

    // An output lists only destinations, so the one key is the destination added in SetUp.
    std::unique_ptr<IMIDIOut> out(MIDIOutCreate());
    out->EnumDevices(&keys);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].name, "Tolva MIDI In");
}

TEST_F(MidiPortThreaded, OpenRefusesUnusableKeys) {
    std::unique_ptr<IMIDIIn> in(MIDIInCreate());
    std::unique_ptr<IMIDIOut> out(MIDIOutCreate());
    Collector c;
    MIDIDevKey shortKey;
    shortKey.data = {1, 2, 3};
    const MIDIDevKey zero("zero", 0);
    const MIDIDevKey unknown("unknown", 0x7777);
    // Each key is unusable in a different way: null, data too short for a four-byte handle, handle
    // 0, and a handle no endpoint has.
    const MIDIDevKey* keys[] = {nullptr, &shortKey, &zero, &unknown};
    for (const MIDIDevKey* key : keys) {
        // A failed Open leaves both port kinds closed, whatever buffer sizes are passed.
        EXPECT_FALSE(in->Open(key, &c, 128, 2048));
        EXPECT_FALSE(in->IsOpen());
        EXPECT_FALSE(out->Open(key, 4, 1024));
        EXPECT_FALSE(out->IsOpen());
    }
    // A destination is not a source and the other way round.
    const MIDIDevKey dkey = DestinationKey();
    EXPECT_FALSE(in->Open(&dkey, &c, 0, 0));
    const MIDIDevKey skey = SourceKey();
    EXPECT_FALSE(out->Open(&skey, 0, 0));
}

TEST_F(MidiPortThreaded, ReceivesInAnyGroupingOnTheBackendThread) {
    std::unique_ptr<IMIDIIn> in(MIDIInCreate());
    Collector c;
    const MIDIDevKey key = SourceKey();
    ASSERT_TRUE(in->Open(&key, &c, 128, 2048));
    EXPECT_TRUE(in->IsOpen());

    // A 1007-byte exclusive dump: six header bytes, 1000 data bytes masked with 0x7F so none has
    // the high bit of a status byte, and the closing 0xF7.
    Bytes dump{0xF0, 0x42, 0x30, 0x7A, 0x40, 0x00};
    for (int i = 0; i < 1000; ++i) dump.push_back(static_cast<uint8_t>(i & 0x7F));
    dump.push_back(0xF7);
    // The same dump goes twice, first in 256-byte pieces and then one byte per piece; each must
    // reach the callback complete.
    loop.InjectSplit(src, dump.data(), dump.size(), 256);
    loop.InjectSplit(src, dump.data(), dump.size(), 1);
    // One packet holding a note-on, a six-byte exclusive message and a note-off.
    const Bytes many{0x90, 0x3C, 0x64, 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7, 0x80, 0x3C, 0x00};
    loop.Inject(src, many.data(), many.size());
    // WaitIdle returns true once the backend has delivered everything injected, within the 5000
    // limit.
    ASSERT_TRUE(loop.WaitIdle(5000));

    // Expected exclusive stream: the dump twice, then only the six exclusive bytes of many
    // (indices 3 through 8).
    Bytes expect = dump;
    expect.insert(expect.end(), dump.begin(), dump.end());
    expect.insert(expect.end(), many.begin() + 3, many.begin() + 9);
    EXPECT_EQ(c.Exclusive(), expect);
    const auto calls = c.Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().port, in.get());
    EXPECT_NE(calls.front().thread, std::this_thread::get_id());
    ASSERT_GE(calls.size(), 2u);
    // The note-off is the last call and the note-on the third from last, so the short exclusive
    // between them came as a single call.
    EXPECT_EQ(calls[calls.size() - 1].bytes, (Bytes{0x80, 0x3C, 0x00}));
    EXPECT_EQ(calls[calls.size() - 3].bytes, (Bytes{0x90, 0x3C, 0x64}));

    // After Close the source counts no open input, and a further inject adds no calls.
    in->Close();
    EXPECT_FALSE(in->IsOpen());
    EXPECT_EQ(loop.InputCount(src), 0u);
    loop.Inject(src, many.data(), many.size());
    ASSERT_TRUE(loop.WaitIdle(5000));
    EXPECT_EQ(c.Calls().size(), calls.size());
}

TEST_F(MidiPortThreaded, ClosingFromInsideTheCallbackDoesNotDeadlock) {
    std::unique_ptr<IMIDIIn> in(MIDIInCreate());
    Collector c;
    // The hook closes the port from inside its own callback, on the delivering thread.
    c.onCall = [](IMIDIIn* port) { port->Close(); };
    const MIDIDevKey key = SourceKey();
    ASSERT_TRUE(in->Open(&key, &c, 0, 0));
    const Bytes notes{0x90, 0x3C, 0x64};
    // Two messages are injected, but only the first is delivered, because the port closes during
    // its callback.
    loop.Inject(src, notes.data(), notes.size());
    loop.Inject(src, notes.data(), notes.size());
    ASSERT_TRUE(loop.WaitIdle(5000));
    EXPECT_EQ(c.Calls().size(), 1u);
    EXPECT_FALSE(in->IsOpen());
}

TEST_F(MidiPortThreaded, ReopeningSwitchesSource) {
    const uint32_t other = loop.AddSource("Other", "Out");
    std::unique_ptr<IMIDIIn> in(MIDIInCreate());
    Collector c;
    std::vector<MIDIDevKey> keys;
    in->EnumDevices(&keys);
    ASSERT_EQ(keys.size(), 2u);
    ASSERT_TRUE(in->Open(&keys[0], &c, 0, 0));
    // A second Open on the same object moves it to the other source and drops the first
    // connection.
    ASSERT_TRUE(in->Open(&keys[1], &c, 0, 0));
    EXPECT_EQ(loop.InputCount(src), 0u);
    EXPECT_EQ(loop.InputCount(other), 1u);
    const Bytes a{0xC0, 0x01}, b{0xC0, 0x02};
    // Only the program change from other arrives; the one injected into src goes nowhere.
    loop.Inject(src, a.data(), a.size());
    loop.Inject(other, b.data(), b.size());
    ASSERT_TRUE(loop.WaitIdle(5000));
    ASSERT_EQ(c.Calls().size(), 1u);
    EXPECT_EQ(c.Calls()[0].bytes, b);
}

TEST_F(MidiPortThreaded, AnotherClientReachingThePortNeverBreaksTheSourcesDump) {
    // A keyboard (or a patchbay's connection) that reaches the port plays notes and a dump of its
    // own while the instrument's dump is on its way: the instrument's bytes arrive whole and alone.
    const uint32_t keyboard = loop.AddSource("Keyboard", "Out");
    std::unique_ptr<IMIDIIn> in(MIDIInCreate());
    Collector c;
    const MIDIDevKey key = SourceKey();
    ASSERT_TRUE(in->Open(&key, &c, 0, 0));
    Bytes dump{0xF0, 0x42, 0x30, 0x7A, 0x40, 0x00};
    for (int i = 0; i < 600; ++i) dump.push_back(static_cast<uint8_t>(i & 0x7F));
    dump.push_back(0xF7);
    const Bytes note{0x90, 0x3C, 0x64}, other{0xF0, 0x43, 0x10, 0xF7};
    // The 607-byte dump goes in pieces of 200, 200, 200 and 7; after each piece the keyboard sends
    // a note and a short exclusive message through src's port.
    for (size_t at = 0; at < dump.size(); at += 200) {
        loop.Inject(src, dump.data() + at, std::min<size_t>(200, dump.size() - at));
        loop.InjectForeign(src, keyboard, note.data(), note.size());
        loop.InjectForeign(src, keyboard, other.data(), other.size());
    }
    ASSERT_TRUE(loop.WaitIdle(5000));
    // Only the source's own dump arrives, whole, and no call at all is a short message.
    EXPECT_EQ(c.Exclusive(), dump);
    for (const Collector::Call& call : c.Calls()) EXPECT_TRUE(call.exclusive) << "a foreign short message";
}

TEST_F(MidiPortThreaded, OutputSendsAreCapturedWithTheirTime) {
    std::unique_ptr<IMIDIOut> out(MIDIOutCreate());
    const Bytes note{0x90, 0x3C, 0x64};
    // Sending before Open fails.
    EXPECT_FALSE(out->SendShort(note.data(), 3));  // not open
    const MIDIDevKey key = DestinationKey();
    ASSERT_TRUE(out->Open(&key, 4, 1024));
    EXPECT_TRUE(out->IsOpen());
    // Taken before the first send, so every captured time must be at least this.
    const uint64_t before = MonotonicMicroseconds();
    EXPECT_TRUE(out->SendShort(note.data(), 3));
    Bytes big(300, 0x11);
    big.front() = 0xF0;
    big.back() = 0xF7;
    // The last argument is the wait limit; the fault test shows a small limit running out.
    EXPECT_TRUE(out->SendLong(big.data(), static_cast<unsigned>(big.size()), 1000));
    // Lengths the message buffer cannot hold are refused.
    Bytes huge(IMIDIOut::kMaxShortLength + 1, 0x90);
    // Zero length, an oversized message and a null buffer are each refused, and none is captured:
    // TakeSent below holds only two sends.
    EXPECT_FALSE(out->SendShort(note.data(), 0));
    EXPECT_FALSE(out->SendShort(huge.data(), static_cast<unsigned>(huge.size())));
    EXPECT_FALSE(out->SendShort(nullptr, 3));

    // TakeSent hands back the captured sends in order, each with its destination, kind, bytes and
    // time.
    const auto sent = loop.TakeSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].destination, dst);
    EXPECT_FALSE(sent[0].exclusive);
    EXPECT_EQ(sent[0].bytes, note);
    EXPECT_GE(sent[0].timeUs, before);
    EXPECT_TRUE(sent[1].exclusive);
    EXPECT_EQ(sent[1].bytes, big);
    EXPECT_GE(sent[1].timeUs, sent[0].timeUs);
    out->Close();
    EXPECT_FALSE(out->IsOpen());
    // A closed port refuses long sends too.
    EXPECT_FALSE(out->SendLong(big.data(), 10, 10));
}

TEST_F(MidiPortThreaded, FaultSwitches) {
    std::unique_ptr<IMIDIOut> out(MIDIOutCreate());
    const MIDIDevKey key = DestinationKey();
    ASSERT_TRUE(out->Open(&key, 4, 1024));
    const Bytes note{0x90, 0x3C, 0x64};
    const Bytes sx{0xF0, 0x42, 0x30, 0x7A, 0x12, 0xF7};

    // With sends set to fail, both kinds return false.
    loop.SetSendFails(dst, true);
    EXPECT_FALSE(out->SendShort(note.data(), 3));
    EXPECT_FALSE(out->SendLong(sx.data(), 6, 100));
    loop.SetSendFails(dst, false);

    loop.SetExclusiveNeverCompletes(dst, true);
    testing::internal::CaptureStdout();
    // With exclusive sends never completing, SendLong waits out its limit of 20, prints the
    // timeout line on stdout and returns false.
    EXPECT_FALSE(out->SendLong(sx.data(), 6, 20));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CoreMIDIOut::SendLong() Timeout\n");
    EXPECT_TRUE(out->SendShort(note.data(), 3));  // short messages still go
    loop.SetExclusiveNeverCompletes(dst, false);
    EXPECT_TRUE(out->SendLong(sx.data(), 6, 100));
    // Two sends are captured: the short one at 332 and the exclusive one at 334; the refused and
    // timed-out sends are not.
    const auto sent = loop.TakeSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].bytes, sx);

    // The port vanishes.
    loop.RemoveEndpoint(dst);
    // Once its endpoint is removed, a port that is still open fails both kinds of send.
    EXPECT_FALSE(out->SendShort(note.data(), 3));
    EXPECT_FALSE(out->SendLong(sx.data(), 6, 100));
}

// Answers every exclusive message by injecting a reply, as an instrument would.
class Answerer : public CMidiLoopback::IListener {
public:
    // Holds a reference to the loop, so the loop must outlive it.
    Answerer(CMidiLoopback& loop, uint32_t source) : m_loop(loop), m_source(source) {}
    // Called by the loop on each send to the destination it listens on; only exclusive sends get
    // the reply, which is injected into m_source so an input open there receives it.
    void OnLoopbackSend(uint32_t, const uint8_t*, size_t, bool exclusive) override {
        static const uint8_t reply[] = {0xF0, 0x42, 0x30, 0x7A, 0x23, 0xF7};
        if (exclusive) m_loop.Inject(m_source, reply, sizeof reply);
    }

private:
    CMidiLoopback& m_loop;
    uint32_t m_source;
};

TEST_F(MidiPortThreaded, ListenerAnswersAndCableLoopEchoes) {
    std::unique_ptr<IMIDIIn> in(MIDIInCreate());
    std::unique_ptr<IMIDIOut> out(MIDIOutCreate());
    Collector c;
    const MIDIDevKey skey = SourceKey(), dkey = DestinationKey();
    ASSERT_TRUE(in->Open(&skey, &c, 0, 0));
    ASSERT_TRUE(out->Open(&dkey, 0, 0));
    Answerer answerer(loop, src);
    // The answerer listens on the destination the output port is open on.
    loop.SetListener(dst, &answerer);
    const Bytes sx{0xF0, 0x42, 0x30, 0x7A, 0x12, 0xF7};
    ASSERT_TRUE(out->SendLong(sx.data(), 6, 100));
    ASSERT_TRUE(loop.WaitIdle(5000));
    // What arrives is the answerer's reply, not the message that was sent.
    EXPECT_EQ(c.Exclusive(), (Bytes{0xF0, 0x42, 0x30, 0x7A, 0x23, 0xF7}));
    loop.SetListener(dst, nullptr);

    // Connecting dst to src makes each send to dst arrive again as input on src.
    loop.Connect(dst, src);
    const Bytes note{0x91, 0x40, 0x7F};
    ASSERT_TRUE(out->SendShort(note.data(), 3));
    ASSERT_TRUE(loop.WaitIdle(5000));
    EXPECT_EQ(c.Calls().back().bytes, note);
}

// A listener taken away while a send on another thread is inside it (the listener is then free to go):
// SetListener returns only once that call is over; from inside the call itself it does not wait for it.
TEST_F(MidiPortThreaded, AListenerTakenAwayIsNoLongerInACallOnceSetListenerReturns) {
    // Without dropSelf it marks inside, spins until release, then clears inside; with dropSelf it
    // removes itself as listener from within its own call.
    struct Held : CMidiLoopback::IListener {
        CMidiLoopback* loop = nullptr;
        uint32_t dst = 0;
        // Atomic because the sender, taker and main threads read and write these flags.
        std::atomic<bool> inside{false}, release{false}, dropSelf{false};
        void OnLoopbackSend(uint32_t, const uint8_t*, size_t, bool) override {
            if (dropSelf) {
                loop->SetListener(dst, nullptr);
                return;
            }
            inside = true;
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            inside = false;
        }
    };
    // Kept on the heap so it can be destroyed right after SetListener returns, checking that the
    // loop no longer calls into it.
    auto held = std::make_unique<Held>();
    held->loop = &loop;
    held->dst = dst;
    std::unique_ptr<IMIDIOut> out(MIDIOutCreate());
    const MIDIDevKey dkey = DestinationKey();
    ASSERT_TRUE(out->Open(&dkey, 0, 0));
    loop.SetListener(dst, held.get());
    const Bytes note{0x90, 0x40, 0x7F};
    // The sender thread stays inside the listener until release is set.
    std::thread sender([&] { EXPECT_TRUE(out->SendShort(note.data(), 3)); });
    while (!held->inside) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::atomic<bool> taken{false};
    // The taker must stay blocked in SetListener until the sender's call has left the listener.
    std::thread taker([&] {
        loop.SetListener(dst, nullptr);
        EXPECT_FALSE(held->inside) << "SetListener returned while the call was still inside the listener";
        taken = true;
    });
    // After this 100 ms grace, taken still false means SetListener is waiting for the call.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(taken) << "SetListener returned while a send was inside the listener";
    // Releasing lets the call finish, which in turn lets the taker return.
    held->release = true;
    taker.join();
    sender.join();
    EXPECT_TRUE(taken);
    // After the listener is destroyed, a send must not reach it.
    held.reset();  // what the taker's caller may do once SetListener has returned
    ASSERT_TRUE(out->SendShort(note.data(), 3));

    // Taken away from inside its own call: no wait for that call.
    Held self;
    self.loop = &loop;
    self.dst = dst;
    self.dropSelf = true;
    loop.SetListener(dst, &self);
    // The first send enters the listener, which removes itself; were SetListener to wait for that
    // same call, this would deadlock.
    ASSERT_TRUE(out->SendShort(note.data(), 3));
    ASSERT_TRUE(out->SendShort(note.data(), 3));  // the listener is gone
}

TEST_F(MidiPortThreaded, PacedDeliveryKeepsOrder) {
    std::unique_ptr<IMIDIIn> in(MIDIInCreate());
    Collector c;
    const MIDIDevKey key = SourceKey();
    ASSERT_TRUE(in->Open(&key, &c, 0, 0));
    Bytes sx{0xF0};
    for (int i = 0; i < 40; ++i) sx.push_back(static_cast<uint8_t>(i));
    sx.push_back(0xF7);
    // A 42-byte exclusive message in 8-byte pieces (five of 8, one of 2), with 300 as the pacing
    // argument; the pieces must still arrive in order.
    loop.InjectSplit(src, sx.data(), sx.size(), 8, 300);
    EXPECT_TRUE(loop.WaitIdle(5000));
    EXPECT_EQ(c.Exclusive(), sx);
}

// The constructor stores the handle as four bytes; a copy keeps the name and data, and a default
// key reads back handle 0.
TEST(MidiDevKey, HandleBytes) {
    const MIDIDevKey key("name", 0x01020304);
    EXPECT_EQ(key.data.size(), 4u);
    EXPECT_EQ(key.Handle(), 0x01020304u);
    const MIDIDevKey copy = key;
    EXPECT_EQ(copy.name, "name");
    EXPECT_EQ(copy.data, key.data);
    EXPECT_EQ(MIDIDevKey().Handle(), 0u);
}

}  // namespace
