// An answer that comes after the editor stopped waiting for it: the request failed and was reported
// so. The late answer of a request the editor made by itself changes nothing the editor owes the
// instrument, and the user hears that it was set aside; the late answer of the user's own receive is
// the instrument's record the user asked for: it is taken, and the user hears that it came. What is
// owed reaches the instrument afterwards, so that the two agree.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Link/OwedRecords.h"
#include "Support/SimProtocol.h"
#include "Synth/StreamFixture.h"

namespace {

using namespace QorX0;
using namespace SynthTest;

constexpr int kCmdRequestDrumKit = 17;
// The longest the link waits for an answer (a dump that shows its progress, 10 s) and two seconds more.
constexpr int kLaterThanTheLongWaitMs = 12000;
// Well later than the wait of a request for one record (a second), within a few seconds.
constexpr int kLaterThanTheShortWaitMs = 3000;
// The port layer's pause after each block of an exclusive message, as at a slow interface: a drum
// kit's dump takes a couple of seconds to go out.
constexpr unsigned kSlowPauseUsPerByte = 500;
// Later than the wait for a dump's acknowledgement (a second): the next dump is still going out.
constexpr int kWhileTheNextDumpGoesOutMs = 2000;
// Later than the wait for a dump's acknowledgement (a second), well within the fence's.
constexpr int kLateAckMs = 1500;

class LateAnswerFixture : public StreamSynthFixture {
protected:
    void SetUp() override {
        StreamSynthFixture::SetUp();
        // "Retry?" after a failed read, and whatever else is asked: the user answers Cancel.
        HfcSetMessageBoxHook([this](const HfcMessageBoxRequest& r) {
            told.push_back(r.text);
            return static_cast<int>(HFC_MB_RESULT_CANCEL);
        });
    }
    void Late(int code, int delayMs) {
        sim->With([&](Sim::SimCore& c) {
            Sim::Fault late = Sim::Fault::Make(Sim::FaultAction::Delay, code);
            late.delayMs = delayMs;
            c.AddFault(late);
        });
    }
    // Everything the instrument had to send, the late answer included, has arrived and been handled.
    void LetTheLateAnswerArrive() {
        ASSERT_TRUE(sim->WaitIdle(30000));
        Settle();
    }
    // The instrument takes what is owed (a load sends what it refused) and the two agree.
    void OwedReachesTheInstrument() {
        ASSERT_TRUE(RetryUntil([&] { return impl->OwedCount() == 0 && impl->IsIdle(); }))
            << impl->OwedCount() << " record(s) still owed";
        ASSERT_TRUE(WaitIdle());
        Settle();
        std::vector<Sim::ImageDiff> left;
        for (const Sim::ImageDiff& d : Diffs(false))
            if (!(pmidOfTest == kPmidTolva && d.area == Sim::Area::ExtControl)) left.push_back(d);
        EXPECT_TRUE(left.empty()) << Sim::FormatDiffs(left);
    }

    // Whether a notice named what and said that it came late.
    // The notice is shown on the main thread once the late answer was handled: it is waited for.
    bool ToldLate(const std::string& what) {
        return PumpUntil(
            [&] {
                for (const std::string& t : told)
                    if (t.find(what) != std::string::npos && t.find("late") != std::string::npos) return true;
                return false;
            },
            10000);
    }

    std::vector<std::string> told;
};

// A test's name from its model and its row's.
struct ModelAndRowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<std::tuple<unsigned char, Row>>& info) const {
        return std::string(std::get<0>(info.param) == kPmidTolva ? "Tolva" : "Nerimo") + "_" +
               std::get<1>(info.param).name;
    }
};

class SynthLateAnswerThreaded : public LateAnswerFixture,
                                public ::testing::WithParamInterface<unsigned char> {};

// A host project opened before the instrument answered: the connection's read of the memory gets no
// answer within its wait and the user does not retry. The instrument's memory, sent two seconds later,
// leaves the project shown and owed; then the project reaches the instrument.
TEST_P(SynthLateAnswerThreaded, TheConnectionsReadAnsweredLateLeavesTheOwedProject) {
    const unsigned char pmid = GetParam();
    Make(pmid, false);
    const auto project = KnownImage(811);
    ASSERT_TRUE(Load(StreamOf(pmid, *project, FTYPE_ALL)));
    const RecordSet memory = AllDumpRecords(pmid);
    ASSERT_EQ(impl->OwedRecords() & memory, memory);
    const auto shown = Image();

    Late(Sim::Rx::AllReq, kLaterThanTheLongWaitMs);
    EXPECT_TRUE(synth->Connect(false, true));
    EXPECT_FALSE(impl->IsSynced());
    ASSERT_FALSE(told.empty()) << "the failed read was not told";
    LetTheLateAnswerArrive();

    const auto after = Image();
    EXPECT_EQ(SameRecords(memory, *after, *shown), memory)
        << "the instrument's late answer replaced the project the editor owes it";
    EXPECT_TRUE(ToldLate("memory")) << "the late answer was set aside untold";
    OwedReachesTheInstrument();
    EXPECT_EQ(SameRecords(memory, *Image(), *shown), memory);
}

// The user's Receive Drum Kit of a kit the editor owes (the instrument refused it, its memory
// protected) gets no answer in time and fails, the kit unchanged. Its answer, arriving after, is the
// instrument's kit the user asked for: the editor takes it, owes it no more, and says that it came.
TEST_P(SynthLateAnswerThreaded, AReceiveAnsweredLateTakesTheInstrumentsRecordAndSaysSo) {
    const unsigned char pmid = GetParam();
    Make(pmid, true, true);
    sim->With([](Sim::SimCore& c) { c.State().protect = true; });
    const auto file = KnownImage(812);
    ASSERT_TRUE(Load(StreamOf(pmid, *file, FTYPE_DKIT, 3), 3));
    ASSERT_TRUE(WaitIdle());
    const RecordId kit{RecArea::DrumKit, 3};
    ASSERT_TRUE(HasRecord(impl->OwedRecords(), kit));
    const auto shown = Image();
    told.clear();

    Late(Sim::Rx::DrumKitReq, kLaterThanTheShortWaitMs);
    EXPECT_FALSE(synth->ExecCommand(kCmdRequestDrumKit, 3, 0, 0, 0)) << "the receive says it got the kit";
    LetTheLateAnswerArrive();

    EXPECT_FALSE(SameBytes(*Image(), *shown, kAreaDrumKits.At(3), kSizeDrumKit))
        << "the late answer of the user's receive was not taken";
    EXPECT_TRUE(SimRecordIs(Sim::Area::DrumKit, 3, Image()->Bytes() + kAreaDrumKits.At(3), kSizeDrumKit));
    EXPECT_FALSE(HasRecord(impl->OwedRecords(), kit)) << "the instrument's kit is still owed";
    EXPECT_TRUE(ToldLate("Drum Kit 03")) << "the kit changed untold";

    // What the editor sends next leaves the instrument's kit 3 as it is.
    sim->With([](Sim::SimCore& c) { c.State().protect = false; });
    const auto taken = Image();
    ASSERT_TRUE(Load(StreamOf(pmid, *KnownImage(813), FTYPE_DKIT, 9), 9));
    OwedReachesTheInstrument();
    EXPECT_TRUE(SameBytes(*Image(), *taken, kAreaDrumKits.At(3), kSizeDrumKit));
}

// The instrument acknowledges a drum kit's dump after the link stopped waiting for it, while the next
// kit's dump goes out. That acknowledgement answers nothing of the dump under way (the instrument has
// not had its end): the dump goes out whole, and both kits reach the instrument.
TEST_P(SynthLateAnswerThreaded, AnAcknowledgementAnsweredLateIsNoAnswerToTheDumpGoingOut) {
    const unsigned char pmid = GetParam();
    // The port layer takes the pause when its ports open.
    loopback.SetExclusivePauseMicrosPerByte(kSlowPauseUsPerByte);
    Make(pmid, true, true);
    // Kit 3 refused (memory protected) stays owed; the next load sends it again, before kit 9.
    sim->With([](Sim::SimCore& c) { c.State().protect = true; });
    ASSERT_TRUE(Load(StreamOf(pmid, *KnownImage(812), FTYPE_DKIT, 3), 3));
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(HasRecord(impl->OwedRecords(), {RecArea::DrumKit, 3}));
    sim->With([](Sim::SimCore& c) { c.State().protect = false; });
    told.clear();

    Late(Sim::Code::DrumKitDump, kWhileTheNextDumpGoesOutMs);
    ASSERT_TRUE(Load(StreamOf(pmid, *KnownImage(813), FTYPE_DKIT, 9), 9));
    const auto shown = Image();
    OwedReachesTheInstrument();
    for (unsigned kit : {3u, 9u})
        EXPECT_TRUE(SimRecordIs(Sim::Area::DrumKit, static_cast<int>(kit),
                                shown->Bytes() + kAreaDrumKits.At(kit), kSizeDrumKit))
            << "drum kit " << kit << " did not reach the instrument";
}

// A load's drum kit is acknowledged after the link stopped waiting (a second), and nothing else was
// left unanswered: the instrument answers in order, so that acknowledgement, coming before the wire is
// known clear, answers the kit. It counts as taken: nothing is owed, nothing told, and the kit goes
// once.
TEST_P(SynthLateAnswerThreaded, AnAcknowledgementBeforeTheWireIsClearAnswersItsDump) {
    const unsigned char pmid = GetParam();
    Make(pmid, true, true);
    ASSERT_TRUE(WaitIdle());
    told.clear();
    const size_t before = sim->With([](Sim::SimCore& c) { return c.ReceivedOf(Sim::Code::DrumKitDump); });

    Late(Sim::Code::DrumKitDump, kLateAckMs);
    ASSERT_TRUE(Load(StreamOf(pmid, *KnownImage(814), FTYPE_DKIT, 6), 6));
    const auto shown = Image();
    ASSERT_TRUE(PumpUntil([&] { return impl->IsIdle(); }, 30000));
    LetTheLateAnswerArrive();
    EXPECT_FALSE(HasRecord(impl->OwedRecords(), {RecArea::DrumKit, 6})) << "the acknowledged kit is owed";
    EXPECT_TRUE(told.empty()) << told.front();
    OwedReachesTheInstrument();
    EXPECT_EQ(sim->With([](Sim::SimCore& c) { return c.ReceivedOf(Sim::Code::DrumKitDump); }) - before, 1u)
        << "the acknowledged kit was sent again";
    EXPECT_TRUE(SimRecordIs(Sim::Area::DrumKit, 6, shown->Bytes() + kAreaDrumKits.At(6), kSizeDrumKit));
}

INSTANTIATE_TEST_SUITE_P(Models, SynthLateAnswerThreaded, ::testing::Values(kPmidTolva, kPmidNerimo));

// An acknowledgement names nothing of what it answers. Drum kit 3's comes two seconds late, after the
// link gave up on it, while a load's next dump, program bank B, is (a) refused, its memory protected
// as it arrives, or (b) lost on its way. That acknowledgement must not make bank B count as taken: it stays
// owed (the refusal told), and once the instrument takes what is owed both hold the file's bank B.
enum class BankB { Refused, Lost };

class SynthLateAcknowledgementThreaded
    : public LateAnswerFixture,
      public ::testing::WithParamInterface<std::tuple<unsigned char, BankB>> {
protected:
    unsigned char Model() const { return std::get<0>(GetParam()); }
    BankB Row() const { return std::get<1>(GetParam()); }
};

// Later than the wait for a drum kit's acknowledgement (a second), shorter than a bank's.
constexpr int kLateAcknowledgementMs = 2000;

TEST_P(SynthLateAcknowledgementThreaded, ALateAcknowledgementIsNoAnswerToTheNextDump) {
    const unsigned char pmid = Model();
    Make(pmid, true, true);
    // Kit 3 refused (memory protected) stays owed; the next load sends it again, before bank B.
    sim->With([](Sim::SimCore& c) { c.State().protect = true; });
    ASSERT_TRUE(Load(StreamOf(pmid, *KnownImage(831), FTYPE_DKIT, 3), 3));
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(HasRecord(impl->OwedRecords(), {RecArea::DrumKit, 3}));
    sim->With([](Sim::SimCore& c) { c.State().protect = false; });
    told.clear();

    Late(Sim::Code::DrumKitDump, kLateAcknowledgementMs);
    sim->With([&](Sim::SimCore& c) {
        if (Row() == BankB::Refused)
            c.PanelBeforeTaking(Sim::Code::ProgDump, [](Sim::SimCore& core) { core.State().protect = true; });
        else
            c.AddFault(Sim::Fault::Make(Sim::FaultAction::Lost, Sim::Code::ProgDump));
    });
    constexpr unsigned kBankB = 1;
    ASSERT_TRUE(Load(StreamOf(pmid, *KnownImage(832), FTYPE_BANKPROG, kBankB), kBankB));
    const auto shown = Image();
    ASSERT_TRUE(sim->WaitIdle(30000));
    if (Row() == BankB::Refused) {
        ASSERT_TRUE(PumpUntil([&] { return impl->IsIdle(); }, 30000));
        for (unsigned n : {0u, 127u})
            EXPECT_TRUE(HasRecord(impl->OwedRecords(), {RecArea::Program, kBankB * kSoundsPerBank + n}))
                << "the refused bank B counts as taken";
        EXPECT_EQ(impl->HoldOf({RecArea::Program, kBankB * kSoundsPerBank}), CSendLedger::Hold::Refused)
            << "bank B is not held back as refused";
        sim->With([](Sim::SimCore& c) { c.State().protect = false; });
    }

    // A load sends what was refused or failed: the instrument ends with the file's bank B.
    ASSERT_TRUE(Load(StreamOf(pmid, *KnownImage(833), FTYPE_DKIT, 9), 9));
    OwedReachesTheInstrument();
    for (unsigned n : {0u, 64u, 127u})
        EXPECT_TRUE(SimRecordIs(Sim::Area::Program, static_cast<int>(kBankB * kSoundsPerBank + n),
                                shown->Bytes() + kAreaPrograms.At(kBankB, n), kSizeProgram))
            << "program B" << n << " is not on the instrument as the editor shows it";
}

INSTANTIATE_TEST_SUITE_P(Models, SynthLateAcknowledgementThreaded,
                         ::testing::Combine(::testing::Values(kPmidTolva, kPmidNerimo),
                                            ::testing::Values(BankB::Refused, BankB::Lost)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == kPmidTolva ? "Tolva" : "Nerimo") +
                                    (std::get<1>(info.param) == BankB::Refused ? "_Refused" : "_Lost");
                         });

// The user's Receive Drum Kit 5 fails: the instrument answers 1.5 s late, or never. Three seconds after
// the request the musician sends a kit from the panel. The user asked for the instrument's kit 5:
// whatever kit 5 comes is taken (owed or not), and the user hears that it came; another kit is the
// instrument's word as ever, never the late answer.
struct PanelAfterFailedReceive {
    const char* name;
    bool answered;  // the instrument answers 1.5 s late; else not at all
    bool kit5Owed;  // kit 5 owed (refused, its memory protected) before the receive
    unsigned panelKit;
};

const PanelAfterFailedReceive kPanelAfterFailedReceive[] = {
    {"LateAnswerThenPanelKit7", true, false, 7},       {"LateAnswerThenPanelKit5", true, false, 5},
    {"NoAnswerThenPanelKit7", false, false, 7},        {"NoAnswerThenPanelKit5", false, false, 5},
    {"OwedKit5NoAnswerThenPanelKit7", false, true, 7}, {"OwedKit5LateAnswerThenPanelKit5", true, true, 5},
    {"OwedKit5NoAnswerThenPanelKit5", false, true, 5}, {"OwedKit5LateAnswerThenPanelKit7", true, true, 7},
};

class SynthPanelAfterFailedReceiveThreaded
    : public LateAnswerFixture,
      public ::testing::WithParamInterface<std::tuple<unsigned char, PanelAfterFailedReceive>> {
protected:
    unsigned char Model() const { return std::get<0>(GetParam()); }
    const PanelAfterFailedReceive& Row() const { return std::get<1>(GetParam()); }
    // The instrument's kit, edited on its panel without being sent.
    std::vector<uint8_t> EditOnInstrument(unsigned kit, uint8_t seed) {
        std::vector<uint8_t> bytes(kSizeDrumKit);
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>((i * 5 + seed) & 0x7F);
        sim->With([&](Sim::SimCore& c) {
            std::memcpy(c.Image().Record(Sim::Area::DrumKit, static_cast<int>(kit)), bytes.data(),
                        bytes.size());
        });
        return bytes;
    }
    bool EditorKitIs(unsigned kit, const uint8_t* bytes) {
        return std::memcmp(Image()->Bytes() + kAreaDrumKits.At(kit), bytes, kSizeDrumKit) == 0;
    }
};

constexpr int kLateReceiveAnswerMs = 1500;
constexpr int kPanelAfterRequestMs = 3000;

TEST_P(SynthPanelAfterFailedReceiveThreaded, APanelDumpAfterAFailedReceiveIsTheInstrumentsWord) {
    const unsigned char pmid = Model();
    const PanelAfterFailedReceive& row = Row();
    Make(pmid, true, true);
    const RecordId kit5{RecArea::DrumKit, 5};
    if (row.kit5Owed) {
        sim->With([](Sim::SimCore& c) { c.State().protect = true; });
        ASSERT_TRUE(Load(StreamOf(pmid, *KnownImage(841), FTYPE_DKIT, 5), 5));
        ASSERT_TRUE(WaitIdle());
        ASSERT_TRUE(HasRecord(impl->OwedRecords(), kit5));
        sim->With([](Sim::SimCore& c) { c.State().protect = false; });
    }
    const auto before = Image();
    // What the instrument answers for kit 5 differs from what the editor has.
    const std::vector<uint8_t> instrumentKit5 = EditOnInstrument(5, 11);
    sim->With([&](Sim::SimCore& c) {
        Sim::Fault f = Sim::Fault::Make(row.answered ? Sim::FaultAction::Delay : Sim::FaultAction::NoReply,
                                        Sim::Rx::DrumKitReq);
        f.delayMs = kLateReceiveAnswerMs;
        c.AddFault(f);
    });

    const auto asked = std::chrono::steady_clock::now();
    EXPECT_FALSE(synth->ExecCommand(kCmdRequestDrumKit, 5, 0, 0, 0)) << "the receive says it got the kit";
    ASSERT_TRUE(PumpUntil(
        [&] {
            return std::chrono::steady_clock::now() - asked >=
                   std::chrono::milliseconds(kPanelAfterRequestMs);
        },
        10000));
    const std::vector<uint8_t> panel = EditOnInstrument(row.panelKit, 47);
    ASSERT_TRUE(sim->With(
        [&](Sim::SimCore& c) { return c.PanelDump(Sim::Area::DrumKit, static_cast<int>(row.panelKit)); }));
    LetTheLateAnswerArrive();

    const auto after = Image();
    const uint8_t* kit5Now = after->Bytes() + kAreaDrumKits.At(5);
    EXPECT_TRUE(EditorKitIs(row.panelKit, panel.data())) << "the panel's kit was dropped";
    if (row.panelKit != 5) {
        if (row.answered) {
            EXPECT_EQ(std::memcmp(kit5Now, instrumentKit5.data(), kSizeDrumKit), 0)
                << "the late answer of the user's receive was dropped";
        } else {
            EXPECT_TRUE(SameBytes(*after, *before, kAreaDrumKits.At(5), kSizeDrumKit))
                << "another kit was taken for kit 5";
        }
    }
    const bool kit5Came = row.answered || row.panelKit == 5;
    EXPECT_EQ(HasRecord(impl->OwedRecords(), kit5), row.kit5Owed && !kit5Came);
    EXPECT_EQ(ToldLate("Drum Kit 05"), kit5Came) << "kit 5 changed untold, or was told of untouched";
}

INSTANTIATE_TEST_SUITE_P(Models, SynthPanelAfterFailedReceiveThreaded,
                         ::testing::Combine(::testing::Values(kPmidTolva, kPmidNerimo),
                                            ::testing::ValuesIn(kPanelAfterFailedReceive)),
                         ModelAndRowName());

// A receive of one record waits for the dump of that record alone. A dump of another record, of any
// kind, that the instrument sends first (edited on its panel and dumped as the request arrives) is
// the instrument's own word: it is taken as such, and the receive goes on waiting while it arrives
// for its own answer, which the instrument sends after it: it never says "unchanged" and then
// changes the record untold.
constexpr int kCmdRequestSounds = 4;
constexpr unsigned kBankB = 1;

struct PanelFirst {
    const char* name;
    // The user's receive.
    int command, item, bank, number, flags;
    int requestCode;  // its request's function code, as the instrument gets it
    // The record asked for, in the instrument's image and in the editor's.
    Sim::Area askedArea;
    int askedIndex;
    unsigned askedOffset, askedSize;
    // The record the panel dumps first, edited there.
    Sim::Area panelArea;
    int panelIndex;
    unsigned panelOffset, panelSize;
    bool panelOwed;  // the editor owes that record (the instrument refused it) before
};

// A MIDI cable's: a drum kit's dump takes longer than the wait of a request for one record (a
// second), so the request waits on while the panel's dump arrives.
constexpr unsigned kCable = 3125;

const PanelFirst kPanelFirst[] = {
    {"DrumKit5PanelKit7", kCmdRequestDrumKit, 5, 0, 0, 0, Sim::Rx::DrumKitReq, Sim::Area::DrumKit, 5,
     kAreaDrumKits.At(5), kSizeDrumKit, Sim::Area::DrumKit, 7, kAreaDrumKits.At(7), kSizeDrumKit, false},
    {"DrumKit5PanelOwedKit7", kCmdRequestDrumKit, 5, 0, 0, 0, Sim::Rx::DrumKitReq, Sim::Area::DrumKit, 5,
     kAreaDrumKits.At(5), kSizeDrumKit, Sim::Area::DrumKit, 7, kAreaDrumKits.At(7), kSizeDrumKit, true},
    {"DrumKit5PanelCurrentProgram", kCmdRequestDrumKit, 5, 0, 0, 0, Sim::Rx::DrumKitReq, Sim::Area::DrumKit,
     5, kAreaDrumKits.At(5), kSizeDrumKit, Sim::Area::CurProgram, 0, kAreaCurProgram.offset, kSizeProgram,
     false},
    {"ProgramB005PanelB009", kCmdRequestSounds, kModeProgPlay, kBankB, 5, 2, Sim::Rx::ProgReq,
     Sim::Area::Program, kBankB * 128 + 5, kAreaPrograms.At(kBankB, 5), kSizeProgram, Sim::Area::Program,
     kBankB * 128 + 9, kAreaPrograms.At(kBankB, 9), kSizeProgram, false},
    // Another kind, longer on the wire than the request's wait: the wait goes on while it arrives.
    {"ProgramB005PanelKit7", kCmdRequestSounds, kModeProgPlay, kBankB, 5, 2, Sim::Rx::ProgReq,
     Sim::Area::Program, kBankB * 128 + 5, kAreaPrograms.At(kBankB, 5), kSizeProgram, Sim::Area::DrumKit, 7,
     kAreaDrumKits.At(7), kSizeDrumKit, false},
};

class SynthAskedAnswerThreaded : public LateAnswerFixture,
                                 public ::testing::WithParamInterface<std::tuple<unsigned char, PanelFirst>> {
protected:
    unsigned char Model() const { return std::get<0>(GetParam()); }
    const PanelFirst& Row() const { return std::get<1>(GetParam()); }
    // Bytes that differ from anything the editor or the instrument holds.
    static std::vector<uint8_t> Edited(unsigned size, uint8_t seed) {
        std::vector<uint8_t> bytes(size);
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>((i * 3 + seed) & 0x7F);
        return bytes;
    }
    bool EditorHas(unsigned offset, const std::vector<uint8_t>& bytes) {
        return std::memcmp(Image()->Bytes() + offset, bytes.data(), bytes.size()) == 0;
    }
};

TEST_P(SynthAskedAnswerThreaded, AnotherRecordsDumpFirstIsTheInstrumentsWordAndTheReceiveWaitsOn) {
    const unsigned char pmid = Model();
    const PanelFirst& row = Row();
    Make(pmid, true, true);
    const RecordId panelRecord{RecArea::DrumKit, static_cast<unsigned>(row.panelIndex)};
    if (row.panelOwed) {
        sim->With([](Sim::SimCore& c) { c.State().protect = true; });
        ASSERT_TRUE(Load(StreamOf(pmid, *KnownImage(851), FTYPE_DKIT, row.panelIndex), row.panelIndex));
        ASSERT_TRUE(WaitIdle());
        ASSERT_TRUE(HasRecord(impl->OwedRecords(), panelRecord));
        sim->With([](Sim::SimCore& c) { c.State().protect = false; });
    }
    sim->SetPacing(Sim::Pacing::Rate(kCable, 256));
    const std::vector<uint8_t> asked = Edited(row.askedSize, 13);
    const std::vector<uint8_t> panel = Edited(row.panelSize, 61);
    sim->With([&](Sim::SimCore& c) {
        std::memcpy(c.Image().Record(row.askedArea, row.askedIndex), asked.data(), asked.size());
        c.PanelBeforeTaking(row.requestCode, [&](Sim::SimCore& core) {
            EXPECT_TRUE(core.PanelDump(row.panelArea, row.panelIndex, [&](uint8_t* record) {
                std::memcpy(record, panel.data(), panel.size());
            }));
        });
    });
    told.clear();

    EXPECT_TRUE(synth->ExecCommand(row.command, row.item, row.bank, row.number, row.flags))
        << "the receive failed";
    EXPECT_TRUE(told.empty()) << told.front();
    // The receive took its own answer, not the other record's dump.
    EXPECT_TRUE(EditorHas(row.askedOffset, asked)) << "the record asked for is not the instrument's";
    ASSERT_TRUE(WaitIdle());
    Settle();
    EXPECT_TRUE(EditorHas(row.panelOffset, panel)) << "the panel's dump was lost";
    EXPECT_TRUE(EditorHas(row.askedOffset, asked)) << "the record asked for is not the instrument's";
    if (row.panelOwed) {
        EXPECT_FALSE(HasRecord(impl->OwedRecords(), panelRecord))
            << "the panel's dump of an owed record was not taken as the instrument's own";
    }
    const std::vector<Sim::ImageDiff> diffs = Diffs(false);
    for (const Sim::ImageDiff& d : diffs)
        EXPECT_FALSE((d.area == row.askedArea && d.index == row.askedIndex) ||
                     (d.area == row.panelArea && d.index == row.panelIndex))
            << Sim::FormatDiffs({d});
}

INSTANTIATE_TEST_SUITE_P(Models, SynthAskedAnswerThreaded,
                         ::testing::Combine(::testing::Values(kPmidTolva, kPmidNerimo),
                                            ::testing::ValuesIn(kPanelFirst)),
                         ModelAndRowName());

}  // namespace
