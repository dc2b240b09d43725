// Finding the instrument: saved ports, the scan over every output and input with decoys and a wrong
// model, what the link learns on connecting, disconnecting, and program changes both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "Common/Link/RemoteMIDI.h"
#include "Common/Model/ParamDesc.h"
#include "RemoteMIDIFixture.h"

using namespace LinkTest;
using namespace QorX0;

namespace {

class RemoteMIDIConnectThreaded : public LinkFixture {
protected:
    // The destinations the link sent a device inquiry to, in order.
    std::vector<uint32_t> InquiriesSent() {
        const Bytes inquiry{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
        std::vector<uint32_t> to;
        for (const CMidiLoopback::Sent& s : loopback.GetSent())
            if (s.exclusive && s.bytes == inquiry) to.push_back(s.destination);
        return to;
    }
    size_t InquiriesTo(uint32_t destination) {
        const auto to = InquiriesSent();
        return static_cast<size_t>(std::count(to.begin(), to.end(), destination));
    }
};

TEST_F(RemoteMIDIConnectThreaded, SavedPortsConnectAndLearnChannelModeAndSounds) {
    Instrument& tolva = AddInstrument(Sim::Model::Tolva, 5);
    tolva.sim.With([](Sim::SimCore& c) {
        c.State().mode = Sim::Mode::Multi;
        c.State().multiNumber = 7;
        c.State().gmMap = true;
    });
    MakeLink(kPmidTolva);
    ASSERT_TRUE(ConnectSaved(tolva));
    EXPECT_EQ(link->GetGlobalChannel(), 5);
    EXPECT_EQ(link->GetMode(), 4);
    EXPECT_TRUE(link->GetGMMapping());
    const SOUNDINDEX pair = link->GetBnkPgmPair();
    EXPECT_EQ(pair.bank, 0);
    EXPECT_EQ(pair.number, 7);
    MIDIDevKey out, in;
    DEVICEINQUIRYDATA id{};
    MODEANDSTATE state{};
    EXPECT_TRUE(link->GetConnectionState(&out, &in, &id, &state));
    EXPECT_EQ(out.name, tolva.port.KeyName());
    EXPECT_EQ(in.name, tolva.port.KeyName());
    EXPECT_EQ(id.MemberCode(), kPmidTolva);
    EXPECT_EQ(state.Mode(), 4);
    // The search showed its one pair and the dialog is gone.
    ASSERT_EQ(SearchTexts().size(), 1u);
    EXPECT_EQ(SearchTexts().front(), "Searching...\n\"TolvaMIDI\" -> \"TolvaMIDI\"");
    EXPECT_FALSE(headless.IsShown());
}

TEST_F(RemoteMIDIConnectThreaded, EmptySavedNameLeavesTheConnectionAlone) {
    Instrument& tolva = AddInstrument(Sim::Model::Tolva);
    MakeLink(kPmidTolva);
    ASSERT_TRUE(ConnectSaved(tolva));
    EXPECT_FALSE(link->Connect(&recorder, false, "", tolva.port.KeyName()));
    EXPECT_FALSE(link->Connect(&recorder, false, tolva.port.KeyName(), ""));
    EXPECT_TRUE(link->GetConnectionState(nullptr, nullptr, nullptr, nullptr));
    EXPECT_GE(link->SendModeAndStateReq(), 0);
}

TEST_F(RemoteMIDIConnectThreaded, SavedPortsOfAnotherModelOrMissingDoNotConnect) {
    Instrument& nerimo = AddInstrument(Sim::Model::Nerimo);
    MakeLink(kPmidTolva);
    EXPECT_FALSE(ConnectSaved(nerimo));
    EXPECT_FALSE(link->GetConnectionState(nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(link->Connect(&recorder, false, "NoSuchMIDI", "NoSuchMIDI"));
    EXPECT_EQ(link->SendCurProgDumpReq(), QN_FAIL);
}

TEST_F(RemoteMIDIConnectThreaded, SavedPortsWhoseAnswerComesLateStillConnectAndSilenceIsAskedThrice) {
    // Its answer to the first inquiry comes after the inquiry's wait (a loaded machine): the saved
    // ports are asked again and the late answer counts.
    Instrument& late = AddInstrument(Sim::Model::Tolva, 4, "Late");
    late.sim.With([](Sim::SimCore& c) {
        Sim::Fault f = Sim::Fault::Make(Sim::FaultAction::Delay, Sim::kInquiryCode);
        f.delayMs = 150;
        c.AddFault(f);
    });
    // This one never answers an inquiry: asked three times, it is not taken.
    Instrument& silent = AddInstrument(Sim::Model::Tolva, 0, "Silent");
    silent.sim.With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kInquiryCode).Times(0));
    });
    const auto inquiries = [](Instrument& i) {
        return i.sim.With([](Sim::SimCore& c) { return c.ReceivedOf(Sim::kInquiryCode); });
    };
    MakeLink(kPmidTolva);
    EXPECT_FALSE(ConnectSaved(silent));
    EXPECT_EQ(inquiries(silent), 3u);
    ASSERT_TRUE(ConnectSaved(late));
    EXPECT_EQ(link->GetGlobalChannel(), 4);
    EXPECT_EQ(link->SendGlobalDumpReq(), QS_OK);
    // The search of every port asks each pair once, as before.
    link->Disconnect();
    late.sim.With([](Sim::SimCore& c) { c.ClearLogs(); });
    silent.sim.With([](Sim::SimCore& c) { c.ClearLogs(); });
    ASSERT_TRUE(link->Connect(&recorder, false));
    EXPECT_LE(inquiries(silent), 2u) << "a pair of the search was asked again";
}

TEST_F(RemoteMIDIConnectThreaded, SavedPortsLongerThanTheSetupRowAreFoundByTheirCutNames) {
    // The setup's name rows keep 32 characters; sequencer keys hold the card's name twice, so a card
    // of 13 characters or more makes a longer key. A decoy whose key shares the cut name comes
    // first: the inquiry chooses.
    const std::string card = "USB MIDI Interface 21";
    const std::string longKey = card + card + " MIDI 1";
    loopback.AddDestination(longKey.substr(0, 40), " decoy");
    loopback.AddSource(longKey.substr(0, 40), " decoy");
    Instrument& tolva = AddInstrument(Sim::Model::Tolva, 3, longKey);
    ASSERT_GT(tolva.port.KeyName().size(), 32u);
    MakeLink(kPmidTolva);
    const std::string saved = Name32Kept(tolva.port.KeyName());
    ASSERT_TRUE(link->Connect(&recorder, false, saved, saved));
    MIDIDevKey out, in;
    link->GetConnectionState(&out, &in, nullptr, nullptr);
    EXPECT_EQ(out.name, tolva.port.KeyName());
    EXPECT_EQ(in.name, tolva.port.KeyName());
    EXPECT_EQ(link->GetGlobalChannel(), 3);
    EXPECT_EQ(link->SendGlobalDumpReq(), QS_OK);
    // A name that is not the cut of any key still finds nothing.
    link->Disconnect();
    EXPECT_FALSE(link->Connect(&recorder, false, saved.substr(0, 31) + "x", saved));
}

TEST_F(RemoteMIDIConnectThreaded, ScanFindsTheModelAmongDecoysAndAWrongModel) {
    // Outputs and inputs in listing order: a silent decoy, a cable looping back what it is sent, the
    // other model, an instrument answering with a foreign member code, and ours.
    loopback.AddDestination("Decoy", " Out");
    loopback.AddSource("Decoy", " In");
    const uint32_t loopOut = loopback.AddDestination("Cable", " Out");
    const uint32_t loopIn = loopback.AddSource("Cable", " In");
    loopback.Connect(loopOut, loopIn);
    AddInstrument(Sim::Model::Nerimo, 0, "Wrong");
    Instrument& foreign = AddInstrument(Sim::Model::Tolva, 0, "Foreign");
    foreign.sim.With([](Sim::SimCore& c) {
        Sim::Fault f = Sim::Fault::Make(Sim::FaultAction::SetByte, Sim::kInquiryCode).Times(0);
        f.offset = 8;
        f.value = 3;
        c.AddFault(f);
    });
    Instrument& tolva = AddInstrument(Sim::Model::Tolva, 9, "Ours");
    MakeLink(kPmidTolva);
    ASSERT_TRUE(link->Connect(&recorder, false));
    MIDIDevKey out, in;
    link->GetConnectionState(&out, &in, nullptr, nullptr);
    EXPECT_EQ(out.name, tolva.port.KeyName());
    EXPECT_EQ(in.name, tolva.port.KeyName());
    EXPECT_EQ(link->GetGlobalChannel(), 9);
    EXPECT_EQ(link->GetMIDIOutKeyDevArray().size(), 5u);
    EXPECT_EQ(link->GetMIDIInKeyDevArray().size(), 5u);
    // Every output up to ours was tried once, its answer awaited on every input; ours is the last.
    const auto texts = SearchTexts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "Searching...\n\"Decoy Out\"");
    EXPECT_EQ(texts[1], "Searching...\n\"Cable Out\"");
    EXPECT_EQ(texts[4], "Searching...\n\"OursMIDI\"");
    // The connection works.
    EXPECT_EQ(link->SendGlobalDumpReq(), QS_OK);
    EXPECT_EQ(recorder.Dumps().back().kind, "global");
}

TEST_F(RemoteMIDIConnectThreaded, ScanOfTwoOutputsAndThreeInputsAsksEachOutputOnce) {
    std::vector<uint32_t> outs;
    for (const char* name : {"A", "B"}) outs.push_back(loopback.AddDestination(name, ""));
    for (const char* name : {"X", "Y", "Z"}) loopback.AddSource(name, "");
    MakeLink(kPmidNerimo);
    EXPECT_FALSE(link->Connect(&recorder, true));
    const auto texts = SearchTexts();
    const std::vector<std::string> expected = {"\"A\"", "\"B\""};
    ASSERT_EQ(texts.size(), expected.size());
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], "Searching...\n" + expected[i]);
    // One inquiry an output, whatever the number of inputs: its answer would come on any of them.
    EXPECT_EQ(InquiriesSent(), outs);
    EXPECT_EQ(headless.Title(), "Nerimo Editor");
    EXPECT_FALSE(link->GetConnectionState(nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(headless.IsShown());
}

TEST_F(RemoteMIDIConnectThreaded, ScanWithoutAWindowStillConnects) {
    headless.SetRefuse(true);
    AddInstrument(Sim::Model::Nerimo, 0, "Other");
    Instrument& nerimo = AddInstrument(Sim::Model::Nerimo, 2, "Mine");
    nerimo.sim.With([](Sim::SimCore& c) { c.State().version[0] = 2; });
    MakeLink(kPmidNerimo);
    ASSERT_TRUE(link->Connect(&recorder, false));
    EXPECT_EQ(link->GetGlobalChannel(), 0);  // the first Nerimo answered
    EXPECT_TRUE(headless.Texts().empty());
}

// The search of every port, on both models, as the user starts it (short waits) and as the link's own
// unseen tries run it (a second a port): each output is asked once, the answer is awaited on every
// input, and no output the search tries is connected to (each connection made and undone would show
// every host a change of connections); the instrument's, once found, is.
struct ScanCase {
    unsigned char model;
    bool withWindow;
};

class RemoteMIDIScanThreaded : public RemoteMIDIConnectThreaded,
                               public ::testing::WithParamInterface<ScanCase> {};

TEST_P(RemoteMIDIScanThreaded, AsksEachOutputOnceAndConnectsToNoneButTheInstruments) {
    const ScanCase c = GetParam();
    std::vector<uint32_t> decoys;
    for (const char* name : {"D1", "D2", "D3"}) {
        decoys.push_back(loopback.AddDestination(name, " Out"));
        loopback.AddSource(name, " In");
    }
    Instrument& ours =
        AddInstrument(c.model == kPmidTolva ? Sim::Model::Tolva : Sim::Model::Nerimo, 7, "Ours");
    MakeLink(c.model);
    ASSERT_TRUE(link->Connect(&recorder, false, c.withWindow));
    EXPECT_EQ(link->GetGlobalChannel(), 7);
    std::vector<uint32_t> expected = decoys;
    expected.push_back(ours.port.Destination());
    EXPECT_EQ(InquiriesSent(), expected);
    // Outputs in the order opened: every one the search tried, unconnected, then the instrument's own.
    std::vector<std::pair<uint32_t, bool>> outputs;
    for (const CMidiLoopback::OpenedPort& p : loopback.GetOpenedPorts())
        if (!p.input) outputs.emplace_back(p.endpoint, p.connected);
    std::vector<std::pair<uint32_t, bool>> wanted;
    for (uint32_t d : expected) wanted.emplace_back(d, false);
    wanted.emplace_back(ours.port.Destination(), true);
    EXPECT_EQ(outputs, wanted);
    // The connection works on that output.
    EXPECT_EQ(link->SendGlobalDumpReq(), QS_OK);
}

INSTANTIATE_TEST_SUITE_P(BothModels, RemoteMIDIScanThreaded,
                         ::testing::Values(ScanCase{kPmidTolva, true}, ScanCase{kPmidNerimo, true},
                                           ScanCase{kPmidTolva, false}),
                         [](const auto& info) {
                             return std::string(info.param.model == kPmidTolva ? "Tolva" : "Nerimo") +
                                    (info.param.withWindow ? "Seen" : "Unseen");
                         });

TEST_F(RemoteMIDIConnectThreaded, HostMIDIDuringTheScanReachesNoPortBeforeItAnswered) {
    // A host plays the track's volume and pan and notes all through the search: none of it reaches
    // the other devices the search tries, only the instrument once it answered.
    std::vector<uint32_t> decoys;
    for (const char* name : {"Synth", "Drums"}) {
        decoys.push_back(loopback.AddDestination(name, " Out"));
        loopback.AddSource(name, " In");
    }
    Instrument& tolva = AddInstrument(Sim::Model::Tolva, 0, "Ours");
    MakeLink(kPmidTolva);
    std::atomic<bool> stop{false};
    std::thread audio([&] {
        const uint8_t volume[3] = {0xB0, 7, 100}, pan[3] = {0xB0, 10, 64}, note[3] = {0x90, 60, 100};
        while (!stop.load()) {
            for (const uint8_t* m : {volume, pan, note}) link->SendShortMsg(0, m, 3);
            link->SendProgramChange(0, 1);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    });
    ASSERT_TRUE(link->Connect(&recorder, false));
    stop = true;
    audio.join();
    const uint8_t volume[3] = {0xB0, 7, 90};
    ASSERT_EQ(link->SendShortMsg(0, volume, 3), QS_OK);
    ASSERT_TRUE(loopback.WaitIdle(2000));
    ASSERT_TRUE(tolva.sim.WaitReceived(3));
    size_t toDecoys = 0, toOurs = 0;
    for (const CMidiLoopback::Sent& s : loopback.GetSent()) {
        if (s.exclusive) continue;
        if (std::find(decoys.begin(), decoys.end(), s.destination) != decoys.end()) ++toDecoys;
        if (s.destination == tolva.port.Destination()) ++toOurs;
    }
    EXPECT_EQ(toDecoys, 0u) << "host MIDI reached a port that never answered as the instrument";
    EXPECT_GT(toOurs, 0u);
}

TEST_F(RemoteMIDIConnectThreaded, APortThatAppearsDuringTheUnseenSearchIsAskedNext) {
    std::vector<uint32_t> decoys;
    for (const char* name : {"D1", "D2", "D3", "D4"}) {
        decoys.push_back(loopback.AddDestination(name, " Out"));
        loopback.AddSource(name, " In");
    }
    MakeLink(kPmidNerimo);
    // The instrument is switched on while the search waits for the first output's answer.
    Instrument* late = nullptr;
    std::thread plug([&] {
        while (InquiriesTo(decoys[0]) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        late = &AddInstrument(Sim::Model::Nerimo, 6, "Late");
    });
    const bool found = link->Connect(&recorder, false, false);
    plug.join();
    ASSERT_TRUE(found);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(InquiriesSent(), (std::vector<uint32_t>{decoys[0], late->port.Destination()}));
    EXPECT_EQ(link->GetGlobalChannel(), 6);
}

TEST_F(RemoteMIDIConnectThreaded, SearchesThatFindNothingKeepTheirInputsUntilTheInstrumentIsFound) {
    // The link's own tries search again and again while the instrument is off: the inputs are
    // connected once, not at every search, and once it is found only its own input stays.
    std::vector<uint32_t> sources;
    for (const char* name : {"D1", "D2"}) {
        loopback.AddDestination(name, " Out");
        sources.push_back(loopback.AddSource(name, " In"));
    }
    MakeLink(kPmidTolva);
    const auto inputsOpened = [&](uint32_t source) {
        size_t n = 0;
        for (const CMidiLoopback::OpenedPort& p : loopback.GetOpenedPorts())
            n += p.input && p.endpoint == source;
        return n;
    };
    for (int search = 0; search < 3; ++search) EXPECT_FALSE(link->Connect(&recorder, false));
    for (uint32_t s : sources) {
        EXPECT_EQ(inputsOpened(s), 1u);
        EXPECT_EQ(loopback.InputCount(s), 1u);
    }
    Instrument& tolva = AddInstrument(Sim::Model::Tolva, 3, "Ours");
    ASSERT_TRUE(link->Connect(&recorder, false));
    EXPECT_EQ(link->GetGlobalChannel(), 3);
    for (uint32_t s : sources) EXPECT_EQ(loopback.InputCount(s), 0u);
    EXPECT_EQ(loopback.InputCount(tolva.port.Source()), 1u);
    EXPECT_EQ(link->SendGlobalDumpReq(), QS_OK);
    // The owner's disconnect leaves none.
    link->Disconnect();
    EXPECT_EQ(loopback.InputCount(tolva.port.Source()), 0u);
}

// Another instrument behind the link's input (a merged input, a chain) answers an inquiry too: its
// answer, or any inquiry answer that no search of the link asked for, sets neither the instrument's
// identity nor its channel, and messages go on on the instrument's channel.
TEST_F(RemoteMIDIConnectThreaded, AnotherInstrumentsInquiryAnswerLeavesTheChannel) {
    for (const unsigned char model : {kPmidTolva, kPmidNerimo}) {
        const unsigned char other = model == kPmidTolva ? kPmidNerimo : kPmidTolva;
        Instrument& ours = AddInstrument(model == kPmidTolva ? Sim::Model::Tolva : Sim::Model::Nerimo, 5,
                                         model == kPmidTolva ? "T" : "N");
        MakeLink(model);
        ASSERT_TRUE(ConnectSaved(ours));
        ASSERT_EQ(link->GetGlobalChannel(), 5);
        for (const unsigned char member : {other, model}) {
            const Bytes reply{0xF0, 0x7E, 0x09, 0x06, 0x02, kSXManufacturer, kSXModelId, 0x00, member, 0x00,
                              0x01, 0x00, 0x00, 0x00, 0xF7};
            loopback.Inject(ours.port.Source(), reply.data(), reply.size());
            ASSERT_TRUE(loopback.WaitIdle(2000));
            EXPECT_EQ(link->GetGlobalChannel(), 5) << "model " << int(model) << ", answer of " << int(member);
            DEVICEINQUIRYDATA id{};
            link->GetConnectionState(nullptr, nullptr, &id, nullptr);
            EXPECT_EQ(id.MemberCode(), model);
        }
        ours.sim.With([](Sim::SimCore& core) { core.ClearLogs(); });
        ASSERT_EQ(link->SendProgramChange(0, 10), QS_OK);
        ASSERT_TRUE(ours.sim.WaitReceived(3));
        Bytes got;
        ours.sim.With([&](Sim::SimCore& core) { got = core.ReceivedBytes(); });
        EXPECT_EQ(got, (Bytes{0xB5, 0x00, 0x00, 0xB5, 0x20, 0x00, 0xC5, 0x0A})) << "model " << int(model);
        link.reset();
    }
}

TEST_F(RemoteMIDIConnectThreaded, NoAnswerToModeAndStateFailsTheConnect) {
    Instrument& tolva = AddInstrument(Sim::Model::Tolva);
    tolva.sim.With([](Sim::SimCore& c) { c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, 0x12)); });
    MakeLink(kPmidTolva);
    EXPECT_FALSE(ConnectSaved(tolva));
    EXPECT_FALSE(link->GetConnectionState(nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(link->GetMode(), 0);
}

TEST_F(RemoteMIDIConnectThreaded, DisconnectResetsEverythingAndSendsFail) {
    Instrument& tolva = AddInstrument(Sim::Model::Tolva, 3);
    tolva.sim.With([](Sim::SimCore& c) { c.State().mode = Sim::Mode::Global; });
    MakeLink(kPmidTolva);
    ASSERT_TRUE(ConnectSaved(tolva));
    link->Disconnect();
    MIDIDevKey out;
    EXPECT_FALSE(link->GetConnectionState(&out, nullptr, nullptr, nullptr));
    EXPECT_TRUE(out.name.empty());
    EXPECT_EQ(link->GetGlobalChannel(), 0);
    EXPECT_EQ(link->GetMode(), 0);
    const uint8_t note[3] = {0x90, 60, 100};
    EXPECT_EQ(link->SendShortMsg(0, note, 3), QN_FAIL);
    EXPECT_EQ(link->SendProgramChange(0, 0), QN_FAIL);
    EXPECT_EQ(link->SendGlobalDumpReq(), QN_FAIL);
    // And it connects again.
    EXPECT_TRUE(ConnectSaved(tolva));
    EXPECT_EQ(link->GetMode(), 6);
}

// A sender that has taken the output when Disconnect starts: the output is freed only after that
// send has returned.
namespace held {
std::atomic<bool> holding{false}, entered{false}, disconnected{false};
void Hold() {
    if (!holding.exchange(false)) return;
    entered = true;
    // Long enough for a Disconnect that does not wait for us to finish (and free the output).
    for (int i = 0; i < 40 && !disconnected.load(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}
}  // namespace held

TEST_F(RemoteMIDIConnectThreaded, DisconnectWaitsForASenderThatHasTakenTheOutput) {
    Instrument& tolva = AddInstrument(Sim::Model::Tolva);
    MakeLink(kPmidTolva);
    ASSERT_TRUE(ConnectSaved(tolva));
    held::entered = false;
    held::disconnected = false;
    CRemoteMIDIImpl::s_outTakenHook = held::Hold;
    held::holding = true;
    std::atomic<bool> sendReturned{false};
    QNRESULT result = QN_FAIL;
    std::thread audio([&] {
        const uint8_t note[3] = {0x90, 60, 100};
        result = link->SendShortMsg(0, note, 3);
        sendReturned = true;
    });
    while (!held::entered.load()) std::this_thread::yield();
    link->Disconnect();
    const bool returnedFirst = sendReturned.load();
    held::disconnected = true;
    audio.join();
    CRemoteMIDIImpl::s_outTakenHook = nullptr;
    EXPECT_TRUE(returnedFirst);
    EXPECT_EQ(result, QS_OK);  // it had the output: the message was queued before the port closed
}

// Host MIDI keeps coming on another thread (the audio thread) while the link connects, scans (opening
// and freeing candidate outputs) and disconnects: each send goes out or fails, and none touches an
// output that was freed (AddressSanitizer and ThreadSanitizer watch this one).
TEST_F(RemoteMIDIConnectThreaded, HostMIDIWhileConnectingScanningAndDisconnecting) {
    loopback.AddDestination("Decoy", " Out");
    loopback.AddSource("Decoy", " In");
    Instrument& tolva = AddInstrument(Sim::Model::Tolva, 0, "Ours");
    MakeLink(kPmidTolva);
    std::atomic<bool> stop{false};
    std::atomic<int> sent{0}, failed{0};
    std::thread audio([&] {
        const uint8_t note[3] = {0x90, 60, 100};
        for (unsigned i = 0; !stop.load(); ++i) {
            (link->SendShortMsg(0, note, 3) >= 0 ? sent : failed).fetch_add(1);
            if (i % 8 == 0) link->SendProgramChange(0, 1);
            if (i % 32 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(ConnectSaved(tolva));
        link->Disconnect();
        EXPECT_TRUE(link->Connect(&recorder, false));
        link->Disconnect();
    }
    stop = true;
    audio.join();
    EXPECT_GT(sent.load(), 0);
    EXPECT_GT(failed.load(), 0);
}

struct ProgramChangeCase {
    unsigned char model;
    bool gm;
    unsigned bank;
    Bytes expected;  // on channel 2
};

TEST_F(RemoteMIDIConnectThreaded, ProgramChangeSendsBankSelectForEachModel) {
    const ProgramChangeCase cases[] = {
        {kPmidTolva, false, 2, {0xB2, 0x00, 0x00, 0xB2, 0x20, 0x02, 0xC2, 0x0A}},
        {kPmidTolva, true, 2, {0xB2, 0x00, 0x3F, 0xB2, 0x20, 0x02, 0xC2, 0x0A}},
        {kPmidTolva, false, 4, {0xB2, 0x00, 0x79, 0xB2, 0x20, 0x00, 0xC2, 0x0A}},
        {kPmidTolva, false, 5, {0xB2, 0x00, 0x78, 0xB2, 0x20, 0x00, 0xC2, 0x0A}},
        {kPmidNerimo, false, 4, {0xB2, 0x00, 0x00, 0xB2, 0x20, 0x04, 0xC2, 0x0A}},
        {kPmidNerimo, false, 5, {0xB2, 0x00, 0x79, 0xB2, 0x20, 0x00, 0xC2, 0x0A}},
    };
    int n = 0;
    for (const ProgramChangeCase& c : cases) {
        // Each case on endpoints of its own: a removed instrument's endpoints stay listed.
        Instrument& i = AddInstrument(c.model == kPmidTolva ? Sim::Model::Tolva : Sim::Model::Nerimo, 2,
                                      "Case" + std::to_string(n++));
        i.sim.With([&](Sim::SimCore& core) { core.State().gmMap = c.gm; });
        MakeLink(c.model);
        ASSERT_TRUE(ConnectSaved(i));
        i.sim.With([](Sim::SimCore& core) { core.ClearLogs(); });
        ASSERT_EQ(link->SendProgramChange(c.bank, 10), QS_OK);
        ASSERT_TRUE(i.sim.WaitReceived(3));
        Bytes got;
        i.sim.With([&](Sim::SimCore& core) { got = core.ReceivedBytes(); });
        EXPECT_EQ(got, c.expected) << int(c.model) << " bank " << c.bank;
        EXPECT_EQ(link->GetBnkPgmPair().bank, c.bank);
        EXPECT_EQ(link->GetBnkPgmPair().number, 10);
        link.reset();
    }
}

TEST_F(RemoteMIDIConnectThreaded, ProgramChangeInGlobalModeSendsNothing) {
    Instrument& tolva = AddInstrument(Sim::Model::Tolva);
    tolva.sim.With([](Sim::SimCore& c) { c.State().mode = Sim::Mode::Global; });
    MakeLink(kPmidTolva);
    ASSERT_TRUE(ConnectSaved(tolva));
    EXPECT_EQ(link->SendProgramChange(0, 1), QN_FAIL);
    const SOUNDINDEX pair = link->GetBnkPgmPair();
    EXPECT_EQ(pair.bank, 0);
    EXPECT_EQ(pair.number, 0);
}

TEST_F(RemoteMIDIConnectThreaded, ProgramChangesFromTheInstrumentReachTheOwner) {
    Instrument& tolva = AddInstrument(Sim::Model::Tolva, 1);
    tolva.sim.With([](Sim::SimCore& c) { c.State().gmMap = true; });
    MakeLink(kPmidTolva);
    ASSERT_TRUE(ConnectSaved(tolva));
    tolva.sim.With([](Sim::SimCore& c) { return c.PanelProgramChange(2, 33); });
    tolva.sim.With([](Sim::SimCore& c) { return c.PanelProgramChange(4, 1); });  // GM bank
    ASSERT_TRUE(tolva.sim.WaitIdle());
    ASSERT_TRUE(loopback.WaitIdle(2000));
    const auto changes = recorder.ProgramChanges();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], std::make_pair(2u, 33u));
    EXPECT_EQ(changes[1], std::make_pair(4u, 1u));
    EXPECT_EQ(link->GetBnkPgmPair().bank, 4);
    EXPECT_EQ(link->GetBnkPgmPair().number, 1);
    EXPECT_EQ(recorder.ShortMessages().size(), 6u);  // every short message is handed on as well
}

TEST_F(RemoteMIDIConnectThreaded, ModeChangeIsRecordedOnlyWhenAcknowledged) {
    Instrument& tolva = AddInstrument(Sim::Model::Tolva);
    MakeLink(kPmidTolva);
    ASSERT_TRUE(ConnectSaved(tolva));
    ASSERT_EQ(link->GetMode(), 2);
    EXPECT_EQ(link->SendModeChange(4), QS_OK);
    EXPECT_EQ(link->GetMode(), 4);
    tolva.sim.With([](Sim::SimCore& c) {
        Sim::Fault f = Sim::Fault::Make(Sim::FaultAction::ErrorReply, 0x4E);
        f.reason = 2;
        c.AddFault(f);
    });
    EXPECT_EQ(link->SendModeChange(0), QN_FAIL);
    EXPECT_EQ(link->GetMode(), 4);
    tolva.sim.With([](Sim::SimCore& c) { c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, 0x4E)); });
    EXPECT_EQ(link->SendModeChange(0), QN_TIMEOUT);
    EXPECT_EQ(link->GetMode(), 4);
}

}  // namespace
