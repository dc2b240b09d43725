// The send of what the instrument owes, record by record: a refused record is told to the user once
// and keeps none of the records after it from the instrument; it waits, owed, for a load or a
// connection rather than be refused at every answer; a send that failed without a refusal is tried
// again while the instrument answers, until it is taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Synth/StreamFixture.h"

namespace {

using namespace QorX0;
using namespace SynthTest;

class SynthSendOwedThreaded : public StreamSynthFixture, public ::testing::WithParamInterface<unsigned char> {
protected:
    void SetUp() override {
        StreamSynthFixture::SetUp();
        // What the user is told is written down; the boxes are answered OK.
        HfcSetMessageBoxHook([this](const HfcMessageBoxRequest& r) {
            EXPECT_TRUE(loop.IsLoopThread()) << "told off the main thread: " << r.text;
            told.push_back(r.text);
            return static_cast<int>(HFC_MB_RESULT_DEFAULT);
        });
    }
    // Complete messages of a function code the instrument has received since its logs were cleared.
    int Received(uint8_t code) {
        sim->WaitIdle();
        return sim->With([&](Sim::SimCore& c) {
            int n = 0;
            for (const Sim::TimedBytes& m : c.ReceivedMessages())
                n += m.bytes.size() > 5 && m.bytes[0] == 0xF0 && m.bytes[1] == 0x42 && m.bytes[4] == code;
            return n;
        });
    }
    void Protect(bool on) {
        sim->With([on](Sim::SimCore& c) { c.State().protect = on; });
    }
    RecordSet BankRecords(unsigned bank) const {
        RecordSet set;
        for (unsigned n = 0; n < kSoundsPerBank; ++n)
            AddRecord(&set, {RecArea::Program, bank * kSoundsPerBank + n});
        return set;
    }

    std::vector<std::string> told;
};

// Memory protect on: a program bank is refused, a host's preset after it still reaches the
// instrument, whether both come while it is connected or both wait for the connection. The user is
// told once per send, naming the bank and why; the bank stays owed and is not sent again while the
// instrument only answers polls, but goes with the next load once protect is off.
TEST_P(SynthSendOwedThreaded, ARefusedBankKeepsNoLaterRecordFromTheInstrument) {
    const unsigned char pmid = GetParam();
    for (const bool connected : {true, false}) {
        SCOPED_TRACE(connected ? "loaded while connected" : "loaded before the connection");
        told.clear();
        Make(pmid, connected);
        Protect(true);
        const auto bank = KnownImage(connected ? 301 : 302);
        const auto preset = KnownImage(connected ? 303 : 304);
        // Each load takes in the editor, whatever the instrument does with it afterwards.
        ASSERT_TRUE(Load(StreamOf(pmid, *bank, FTYPE_BANKPROG, 0), 0));
        if (connected) {
            ASSERT_TRUE(WaitIdle());
        }
        ASSERT_TRUE(Load(StreamOf(pmid, *preset, FTYPE_VSTPROG)));
        if (!connected) {
            ASSERT_TRUE(synth->Connect(false, false));
        }
        ASSERT_TRUE(WaitIdle());
        Settle();

        EXPECT_TRUE(
            SimRecordIs(Sim::Area::CurProgram, 0, preset->Bytes() + kAreaCurProgram.offset, kSizeProgram))
            << "the preset never reached the instrument";
        EXPECT_EQ(impl->OwedRecords(), BankRecords(0));
        EXPECT_TRUE(SameBytes(*Image(), *bank, kAreaPrograms.At(0, 0), kAreaPrograms.BankSize()));
        // Told once for each send that met the refusal: what, why, and that it stays.
        ASSERT_EQ(told.size(), connected ? 2u : 1u);
        for (const std::string& text : told) {
            EXPECT_NE(text.find("did not take Program Bank A"), std::string::npos) << text;
            EXPECT_NE(text.find("memory protect is on"), std::string::npos) << text;
            EXPECT_NE(text.find("stays in the editor and is sent again at the next connection or load"),
                      std::string::npos)
                << text;
        }

        // The polls go on: the refused bank is not sent again by itself.
        ClearSim();
        const size_t toldBefore = told.size();
        Pump(3 * static_cast<uint32_t>(CRemoteSynthImpl::kPollPeriodMs) + 500);
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(Received(Sim::Code::ProgDump), 0);
        EXPECT_EQ(told.size(), toldBefore);

        // Protect off: the next load brings it along, and nothing is owed.
        Protect(false);
        const auto kit = KnownImage(connected ? 305 : 306);
        ASSERT_TRUE(Load(StreamOf(pmid, *kit, FTYPE_DKIT, 4), 4));
        ASSERT_TRUE(WaitIdle());
        Settle();
        EXPECT_EQ(impl->OwedCount(), 0u);
        EXPECT_TRUE(SimRecordIs(Sim::Area::Program, 0, bank->Bytes() + kAreaPrograms.At(0, 0),
                                kAreaPrograms.BankSize()));
        EXPECT_TRUE(SimRecordIs(Sim::Area::DrumKit, 4, kit->Bytes() + kAreaDrumKits.At(4), kSizeDrumKit));
        EXPECT_EQ(told.size(), toldBefore);
        synth->UnadviseSink(&log);
        synth.reset();
        port.reset();
        sim.reset();
    }
}

// A send that failed without a refusal, with the instrument answering its polls meanwhile, is tried
// again until it is taken, and the user is not told of each try: a drum kit whose first dump went
// unanswered; a bank file opened after the synchronisation failed and the user declined to try again.
TEST_P(SynthSendOwedThreaded, AFailedSendIsTriedAgainWhileTheInstrumentAnswers) {
    const unsigned char pmid = GetParam();
    for (const bool afterFailedSync : {false, true}) {
        SCOPED_TRACE(afterFailedSync ? "a bank file after a declined synchronisation"
                                     : "a kit unanswered once");
        told.clear();
        if (afterFailedSync) {
            Make(pmid, false);
            sim->With([](Sim::SimCore& c) {
                c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Rx::AllReq).Times(0));
            });
            // The question after the failed synchronisation is answered no.
            HfcSetMessageBoxHook([this](const HfcMessageBoxRequest& r) {
                told.push_back(r.text);
                return static_cast<int>(HFC_MB_RESULT_CANCEL);
            });
            synth->Connect(false, true);
            ASSERT_TRUE(WaitIdle());
            ASSERT_FALSE(impl->IsSynced());
            ASSERT_EQ(told.size(), 1u);
            EXPECT_NE(told[0].find("failed to synchronize"), std::string::npos) << told[0];
            sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
            // The file's send is unanswered once, too.
            sim->With([](Sim::SimCore& c) {
                c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Code::ProgDump).Times(1));
            });
        } else {
            Make(pmid);
            sim->With([](Sim::SimCore& c) {
                c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Code::DrumKitDump).Times(1));
            });
        }
        const auto file = KnownImage(afterFailedSync ? 311 : 312);
        if (afterFailedSync) {
            ASSERT_TRUE(Load(StreamOf(pmid, *file, FTYPE_BANKPROG, 1), 1));
        } else {
            ASSERT_TRUE(Load(StreamOf(pmid, *file, FTYPE_DKIT, 3), 3));
        }
        // Taken in the end, with no word to the user.
        ASSERT_TRUE(PumpUntil([&] { return impl->OwedCount() == 0 && impl->IsIdle(); }, 60000))
            << impl->OwedCount() << " record(s) still owed";
        Settle();
        if (afterFailedSync)
            EXPECT_TRUE(SimRecordIs(Sim::Area::Program, 128, file->Bytes() + kAreaPrograms.At(1, 0),
                                    kAreaPrograms.BankSize()));
        else
            EXPECT_TRUE(
                SimRecordIs(Sim::Area::DrumKit, 3, file->Bytes() + kAreaDrumKits.At(3), kSizeDrumKit));
        EXPECT_EQ(told.size(), afterFailedSync ? 1u : 0u);
        synth->UnadviseSink(&log);
        synth.reset();
        port.reset();
        sim.reset();
        HfcSetMessageBoxHook([this](const HfcMessageBoxRequest& r) {
            told.push_back(r.text);
            return static_cast<int>(HFC_MB_RESULT_DEFAULT);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(BothModels, SynthSendOwedThreaded, ::testing::Values(kPmidTolva, kPmidNerimo));

}  // namespace
