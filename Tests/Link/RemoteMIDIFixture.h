/*
 * Provides a gtest fixture that joins the link to simulated instruments over the loopback MIDI
 * backend, plus a callback object that captures what the link hands to its owner.
 * LinkFixture::SetUp installs the loopback as the MIDI backend. A test then adds instruments with
 * AddInstrument, creates the link with MakeLink and connects it with ConnectSaved. TearDown
 * releases the link before the instruments and only then removes the backend. Recorder keeps its
 * lists behind one mutex and its counters in atomics, so tests can read copies while callbacks are
 * still arriving, and its result field sets what most callbacks answer the link.
 */
#pragma once
// The link against the simulated instrument on the loopback backend, with the headless progress
// dialog and a run loop on the test thread.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Common/Link/IRemoteMIDI.h"
#include "Linux/AsyncProgressHeadless.h"
#include "Linux/MidiIO/Loopback/LoopbackBackend.h"
#include "Linux/MidiIO/MidiIO.h"
#include "Linux/RunLoop.h"
#include "Support/SimLoopback.h"

namespace LinkTest {

using Bytes = std::vector<uint8_t>;

// The owner's side: records what the link hands over and answers with a chosen result.
class Recorder : public QorX0::IRemoteMIDICallback {
public:
    // One captured dump. kind is the fixed label that each callback passes to Add. a and b carry
    // bank and number, or just the index in a, with -1 where the callback has no such argument.
    struct Dump {
        std::string kind;
        int a = -1;
        int b = -1;
        Bytes data;
        // What the link said of it, inside the callback.
        bool asked = true;
        bool late = false;
    };

    // Returns a copy taken under the lock, so the caller can look at it while later callbacks keep
    // appending.
    std::vector<Dump> Dumps() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_dumps;
    }
    size_t DumpCount() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_dumps.size();
    }
    std::vector<std::pair<unsigned, unsigned>> ProgramChanges() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_programChanges;
    }
    std::vector<Bytes> ShortMessages() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_shorts;
    }
    int ModeChanges() const { return m_modeChanges.load(); }
    int ParamChanges() const { return m_paramChanges.load(); }

    // Returned to the link by the dump, mode-and-state, mode-change and parameter-change
    // callbacks. The short-message, program-change and master-volume callbacks always return 0
    // instead.
    std::atomic<int> result{0};

    // Copies exactly length bytes of the message. Nothing is read past them.
    int OnRcvShortMsg(QorX0::IRemoteMIDI*, long long, const void* data, unsigned length) override {
        std::lock_guard<std::mutex> lock(m_lock);
        m_shorts.emplace_back(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + length);
        return 0;
    }
    int OnRcvProgramChange(QorX0::IRemoteMIDI*, unsigned bank, unsigned number) override {
        std::lock_guard<std::mutex> lock(m_lock);
        m_programChanges.emplace_back(bank, number);
        return 0;
    }
    // Records nothing. The only effect is the chosen result.
    int OnRcvModeAndState(QorX0::IRemoteMIDI*, const QorX0::MODEANDSTATE*) override { return result; }
    int OnRcvCurProgDump(QorX0::IRemoteMIDI* l, const void* d, unsigned n) override {
        return Add(l, "curprog", -1, -1, d, n);
    }
    int OnRcvProgDump(QorX0::IRemoteMIDI* l, int bank, int number, const void* d, unsigned n) override {
        return Add(l, "prog", bank, number, d, n);
    }
    int OnRcvCurCombiDump(QorX0::IRemoteMIDI* l, const void* d, unsigned n) override {
        return Add(l, "curcombi", -1, -1, d, n);
    }
    int OnRcvCombiDump(QorX0::IRemoteMIDI* l, int bank, int number, const void* d, unsigned n) override {
        return Add(l, "combi", bank, number, d, n);
    }
    int OnRcvCurMultiDump(QorX0::IRemoteMIDI* l, const void* d, unsigned n) override {
        return Add(l, "curmulti", -1, -1, d, n);
    }
    int OnRcvMultiDump(QorX0::IRemoteMIDI* l, int index, const void* d, unsigned n) override {
        return Add(l, "multi", index, -1, d, n);
    }
    int OnRcvGlobalDump(QorX0::IRemoteMIDI* l, const void* d, unsigned n) override {
        return Add(l, "global", -1, -1, d, n);
    }
    int OnRcvDrumkitDump(QorX0::IRemoteMIDI* l, int index, const void* d, unsigned n) override {
        return Add(l, "drumkit", index, -1, d, n);
    }
    int OnRcvArpPatternDump(QorX0::IRemoteMIDI* l, int index, const void* d, unsigned n) override {
        return Add(l, "arppattern", index, -1, d, n);
    }
    int OnRcvExtControlDump(QorX0::IRemoteMIDI* l, int index, const void* d, unsigned n) override {
        return Add(l, "extcontrol", index, -1, d, n);
    }
    int OnRcvAllDump(QorX0::IRemoteMIDI* l, const void* d, unsigned n) override {
        return Add(l, "all", -1, -1, d, n);
    }
    int OnRcvMasterVolumeChange(QorX0::IRemoteMIDI*, unsigned) override { return 0; }
    int OnRcvModeChange(QorX0::IRemoteMIDI*, unsigned char) override {
        ++m_modeChanges;
        return result;
    }
    int OnRcvParamChange(QorX0::IRemoteMIDI*, unsigned char, int, int) override {
        ++m_paramChanges;
        return result;
    }
    int OnRcvDrumkitParamChange(QorX0::IRemoteMIDI*, unsigned, unsigned, int, int) override { return result; }
    int OnRcvArpPatternParamChange(QorX0::IRemoteMIDI*, unsigned, int, unsigned, int) override {
        return result;
    }
    int OnRcvExtControlParamChange(QorX0::IRemoteMIDI*, unsigned, int, int) override { return result; }

private:
    // Copies the n bytes and asks the link for DumpAsked and DumpLate while still inside the
    // callback, so the stored flags are what the link reports about this delivery.
    int Add(QorX0::IRemoteMIDI* l, const char* kind, int a, int b, const void* d, unsigned n) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_dumps.push_back({kind, a, b,
                           Bytes(static_cast<const uint8_t*>(d), static_cast<const uint8_t*>(d) + n),
                           l->DumpAsked(), l->DumpLate()});
        return result;
    }

    std::mutex m_lock;
    std::vector<Dump> m_dumps;
    std::vector<std::pair<unsigned, unsigned>> m_programChanges;
    std::vector<Bytes> m_shorts;
    // Atomics, not under m_lock, so ModeChanges and ParamChanges can read them without locking.
    std::atomic<int> m_modeChanges{0};
    std::atomic<int> m_paramChanges{0};
};

// A simulated instrument on its own pair of loopback endpoints.
struct Instrument {
    // sim is built first, then port from it. FillFactory runs before any test code sees the
    // instrument.
    Instrument(CMidiLoopback& loopback, Sim::Model model, uint8_t channel, const std::string& device,
               Sim::SimClock* clock)
        : sim(model, channel, clock), port(loopback, sim, device) {
        sim.With([](Sim::SimCore& c) { c.Image().FillFactory(7); });
    }
    // Must stay declared before port: members are initialised in declaration order, and port is
    // constructed from sim.
    Sim::SimInstrument sim;
    Sim::SimLoopbackPort port;
};

class LinkFixture : public ::testing::Test {
protected:
    // The backend must be in place before any port or link is created in the test body.
    void SetUp() override { MidiBackendSet(&loopback); }
    // Order matters: the link goes first so it stops using the instruments' ports, then the
    // instruments close their endpoints, and only then is the backend cleared.
    void TearDown() override {
        link.reset();
        instruments.clear();
        MidiBackendSet(nullptr);
    }

    // Held by unique_ptr, so the returned reference stays valid when later instruments are pushed.
    Instrument& AddInstrument(Sim::Model model, uint8_t channel = 0, const std::string& device = "",
                              Sim::SimClock* clock = nullptr) {
        instruments.push_back(std::make_unique<Instrument>(loopback, model, channel, device, clock));
        return *instruments.back();
    }
    // Takes ownership of the created link; any previous link is released by reset.
    void MakeLink(unsigned char model) { link.reset(QorX0::RemoteMIDICreate(model)); }
    // Uses the recorder as the callback and the port's KeyName for both endpoints.
    bool ConnectSaved(Instrument& i) {
        return link->Connect(&recorder, false, i.port.KeyName(), i.port.KeyName());
    }

    // The pair texts the search showed, without the bare caption it starts with.
    std::vector<std::string> SearchTexts() const {
        // Keeps the order shown; only exact matches of the caption are dropped.
        std::vector<std::string> texts;
        for (const std::string& t : headless.Texts())
            if (t != "Searching...\n") texts.push_back(t);
        return texts;
    }

    RunLoop loop;
    CAsyncProgressHeadless headless;
    CMidiLoopback loopback;
    std::vector<std::unique_ptr<Instrument>> instruments;
    Recorder recorder;
    // Declared last, so on destruction it goes before the recorder it calls and the loopback it
    // uses.
    std::unique_ptr<QorX0::IRemoteMIDI> link;
};

}  // namespace LinkTest
