// What the program's question at Quit names, read from the effect as the program reads it (the
// vendor-specific call) over the simulated instrument: the slot of a refused Write, named as the
// editor shows it, goes only at the next connection or load; an edit made while the link is down
// goes once the instrument answers. An older program's shorter record gets only what
// it has room for.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "App/EditorProgram.h"
#include "Common/HostInterface.h"
#include "Plugin/PluginOnSimulator.h"
#include "Support/StderrCapture.h"

using PluginSim::PluginOnSimulator;

namespace {

using namespace QorX0;

class QuitQuestionThreaded : public PluginOnSimulator {
protected:
    // The record as the program fills it before it asks (its size as the call's value), or as an
    // older program did (value 0).
    VintorUnsent Unsent(VstIntPtr value = sizeof(VintorUnsent)) {
        VintorUnsent unsent;
        EXPECT_EQ(m_effect->dispatcher(m_effect, effVendorSpecific, static_cast<VstInt32>(kVintorUnsentTag),
                                       value, &unsent, 0.0f),
                  1);
        return unsent;
    }
    std::string Program() const { return GetParam() == kPmidNerimo ? "Nerimo Editor" : "Tolva Editor"; }
    std::string Instrument() const { return GetParam() == kPmidNerimo ? "Nerimo" : "Tolva"; }
};

}  // namespace

TEST_P(QuitQuestionThreaded, ItNamesWhatTheInstrumentHasNotTakenAndWhenItGoes) {
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    ASSERT_TRUE(WaitConnected(m_effect));
    EXPECT_EQ(Unsent().count, 0);

    // Memory protect on: the Write of the edit buffer into B017 is refused.
    m_sim->With([](Sim::SimCore& c) { c.State().protect = true; });
    CStderrCapture log;
    EXPECT_FALSE(Synth()->ExecCommand(5, kModeProgEdit, 1, 17, 0));
    ASSERT_TRUE(m_loop.RunUntil([&] { return Synth()->IsIdle(); }, 60000));
    // Told (kept for the editor's next open, which this host never makes).
    EXPECT_TRUE(log.WaitFor("did not take Program B017: memory protect is on", 5000)) << log.Text();

    VintorUnsent unsent = Unsent();
    EXPECT_EQ(unsent.count, 1);
    EXPECT_STREQ(unsent.names, "Program B017");
    EXPECT_EQ(unsent.waiting, 1);
    EXPECT_STREQ(unsent.waitingNames, "Program B017");
    HfcMessageBoxRequest question = UnsentQuitQuestion(Program(), unsent);
    EXPECT_EQ(question.caption, Program());
    EXPECT_EQ(question.text,
              "The " + Instrument() +
                  " has not taken Program B017 yet.\nQuitting now loses it. Cancel keeps it in "
                  "the editor, to be sent to the " +
                  Instrument() +
                  " at the next connection or load, or saved with File > Bank "
                  "Save As...");
    EXPECT_EQ(question.buttons, (std::vector<std::string>{"Cancel", "Quit Anyway"}));
    EXPECT_EQ(question.cancelAnswer, 1);

    // Disconnected, the first drum kit renamed (the rename sends it): it goes once the instrument
    // answers, the refused slot still only at the next connection or load.
    Synth()->Disconnect();
    ASSERT_TRUE(m_loop.RunUntil([&] { return !Synth()->IsConnected(); }, 10000));
    IGlobalArraySection* kits = Synth()->GetDrumKits();
    ASSERT_NE(kits, nullptr);
    kits->Select(0, 0);
    kits->PutParamS(0xFF00, "Owed Kit");
    EXPECT_FALSE(Synth()->ExecCommand(16, 0, 0, 0, 0));
    unsent = Unsent();
    EXPECT_EQ(unsent.count, 2);
    EXPECT_STREQ(unsent.names, "Drum Kit 00 and Program B017");
    EXPECT_EQ(unsent.waiting, 1);
    question = UnsentQuitQuestion(Program(), unsent);
    EXPECT_EQ(question.text,
              "The " + Instrument() +
                  " has not taken Drum Kit 00 and Program B017 yet; Program B017 only goes at the "
                  "next connection or load.\nQuitting now loses it. Cancel keeps it in the "
                  "editor, to be sent to the " +
                  Instrument() + " or saved with File > Bank Save As...");

    // An older program's record ends after the names: nothing is written past them.
    VintorUnsent older;
    std::memset(static_cast<void*>(&older), 0x5A, sizeof older);
    ASSERT_EQ(m_effect->dispatcher(m_effect, effVendorSpecific, static_cast<VstInt32>(kVintorUnsentTag), 0,
                                   &older, 0.0f),
              1);
    EXPECT_EQ(older.count, 2);
    EXPECT_STREQ(older.names, "Drum Kit 00 and Program B017");
    EXPECT_EQ(older.waiting, 0x5A5A5A5A);
    EXPECT_EQ(static_cast<unsigned char>(older.waitingNames[0]), 0x5Au);
}

// Three writes refused, then the instrument goes silent and drum kit 05 is renamed, and the mode
// changed: the kit is still being tried (failing, not given up) and goes once the instrument
// answers, so it is not among what only goes at the next connection or load; the one kit touched is
// named, not the drum kits whole; the lists read as sentences; the mode is no work to lose.
TEST_P(QuitQuestionThreaded, AKitStillBeingTriedGoesOnceTheInstrumentAnswersAndTheModeAsksNothing) {
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    ASSERT_TRUE(WaitConnected(m_effect));
    m_sim->With([](Sim::SimCore& c) { c.State().protect = true; });
    CStderrCapture log;
    for (int number : {17, 18, 19}) {
        EXPECT_FALSE(Synth()->ExecCommand(5, kModeProgEdit, 1, number, 0));
        ASSERT_TRUE(m_loop.RunUntil([&] { return Synth()->IsIdle(); }, 60000));
    }
    m_sim->With([](Sim::SimCore& c) {
        c.State().protect = false;
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
    });
    IGlobalArraySection* kits = Synth()->GetDrumKits();
    ASSERT_NE(kits, nullptr);
    kits->Select(5, 0);
    kits->PutParamS(0xFF00, "Tried Kit");
    EXPECT_FALSE(Synth()->ExecCommand(16, 5, 0, 0, 0));
    ASSERT_TRUE(m_loop.RunUntil([&] { return Synth()->IsIdle(); }, 60000));
    ASSERT_EQ(Synth()->HoldOf({RecArea::DrumKit, 5}), CSendLedger::Hold::Failing)
        << "the kit is not being tried";
    // Read while the kit waits for its next try.
    VintorUnsent unsent = Unsent();
    EXPECT_EQ(unsent.count, 4);
    EXPECT_STREQ(unsent.names, "Drum Kit 05, Program B017, Program B018 and Program B019");
    EXPECT_EQ(unsent.waiting, 3);
    EXPECT_STREQ(unsent.waitingNames, "Program B017, Program B018 and Program B019");
    const std::string text =
        "The " + Instrument() +
        " has not taken Drum Kit 05, Program B017, Program B018 and Program B019 yet; Program B017, "
        "Program B018 and Program B019 only go at the next connection or load.\nQuitting now loses "
        "it. Cancel keeps it in the editor, to be sent to the " +
        Instrument() + " or saved with File > Bank Save As...";
    EXPECT_EQ(UnsentQuitQuestion(Program(), unsent).text, text);
    // The mode changed meanwhile adds nothing to lose.
    Synth()->PutMode(kModeCombiPlay);
    Pump(200);
    unsent = Unsent();
    EXPECT_EQ(unsent.count, 4) << unsent.names;
    EXPECT_EQ(UnsentQuitQuestion(Program(), unsent).text, text);
    m_sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
}

// A mode changed while the instrument is off is all there is: Quit asks nothing.
TEST_P(QuitQuestionThreaded, AModeChangeAloneAsksNothing) {
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    ASSERT_TRUE(WaitConnected(m_effect));
    Synth()->Disconnect();
    ASSERT_TRUE(m_loop.RunUntil([&] { return !Synth()->IsConnected(); }, 10000));
    Synth()->PutMode(kModeCombiPlay);
    Pump(200);
    EXPECT_EQ(Unsent().count, 0) << Unsent().names;
}

INSTANTIATE_TEST_SUITE_P(BothModels, QuitQuestionThreaded, ::testing::Values(kPmidTolva, kPmidNerimo));
