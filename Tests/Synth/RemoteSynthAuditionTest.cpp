// Audition, mode, current sound and master volume against the simulated instrument.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Common/Link/OwedRecords.h"
#include "Common/Model/Presets.h"
#include "Support/EditorImageDiffs.h"
#include "Synth/StreamFixture.h"

namespace {

using namespace QorX0;
using namespace SynthTest;

class SynthAudition : public StreamSynthFixture, public ::testing::WithParamInterface<unsigned char> {
protected:
    // The instrument's and the editor's memory alike, the instrument in program play.
    void MakeSynced() {
        Make(GetParam());
        ASSERT_TRUE(synth->ExecCommand(2, 0, 0, 0, 0));
        Settle();
        ASSERT_EQ(synth->GetSoundMode(), 2);
        log.Clear();
    }
    // Received messages of the instrument (exclusive by function code "F0:xx", short ones by status).
    std::vector<std::string> Received() {
        sim->WaitIdle();
        return sim->With([](Sim::SimCore& c) {
            std::vector<std::string> out;
            char b[16];
            for (const Sim::TimedBytes& m : c.ReceivedMessages()) {
                if (m.bytes.empty()) continue;
                if (m.bytes[0] == 0xF0 && m.bytes.size() > 4) {
                    if (m.bytes[4] == Sim::Rx::ModeAndStateReq) continue;
                    std::snprintf(b, sizeof b, "F0:%02X", m.bytes[4]);
                } else {
                    std::snprintf(b, sizeof b, "%02X", m.bytes[0] & 0xF0);
                }
                out.push_back(b);
            }
            return out;
        });
    }
    static int Count(const std::vector<std::string>& v, const std::string& s) {
        int n = 0;
        for (const std::string& x : v) n += x == s;
        return n;
    }
};

TEST_P(SynthAudition, BeginAndEndOnlyOnce) {
    MakeSynced();
    EXPECT_TRUE(synth->BeginAudition(AUDCTX_SOUNDPICK));
    EXPECT_TRUE(synth->GetAuditionState());
    EXPECT_FALSE(synth->BeginAudition(AUDCTX_SOUND));
    EXPECT_TRUE(synth->EndAudition(true));
    EXPECT_FALSE(synth->EndAudition(true));
    EXPECT_FALSE(synth->EndAudition(false));
    EXPECT_EQ(log.Joined(), "aud 1, aud 0");
    // The array kinds need global mode; unknown kinds are refused.
    EXPECT_FALSE(synth->BeginAudition(AUDCTX_DRUMKIT));
    EXPECT_FALSE(synth->BeginAudition(AUDCTX_ARPPATTERN));
    EXPECT_FALSE(synth->BeginAudition(AUDCTX_EXTCONTROL));
    EXPECT_FALSE(synth->BeginAudition(static_cast<AUDCTX>(6)));
    EXPECT_FALSE(synth->GetAuditionState());
}

TEST_P(SynthAudition, DiscardAfterSteppingPutsTheSavedProgramBack) {
    MakeSynced();
    auto saved = Image();
    const SOUNDINDEX start = synth->GetCurSound();
    ASSERT_TRUE(synth->BeginAudition(AUDCTX_SOUND));
    ClearSim();
    for (uint8_t n : {11, 12, 13}) {
        const SOUNDINDEX s = synth->PutCurSound({1, n});
        EXPECT_EQ(s.bank, 1);
        EXPECT_EQ(s.number, n);
    }
    // The edit buffer keeps the saved sound while the instrument plays the others.
    EXPECT_EQ(std::memcmp(Image()->curprogram, saved->curprogram, kSizeProgram), 0);
    EXPECT_TRUE(
        PumpUntil([&] { return sim->With([](Sim::SimCore& c) { return c.State().progNumber; }) == 13; }));
    // Current dumps arriving meanwhile are not taken.
    std::vector<uint8_t> junk(kSizeProgram, 0x66);
    EXPECT_EQ(impl->OnRcvCurProgDump(nullptr, junk.data(), kSizeProgram), 0);
    EXPECT_EQ(std::memcmp(Image()->curprogram, saved->curprogram, kSizeProgram), 0);

    ClearSim();
    EXPECT_TRUE(synth->EndAudition(false));
    // The sound put back goes from the jobs' thread.
    ASSERT_TRUE(WaitIdle());
    const std::vector<std::string> got = Received();
    EXPECT_EQ(Count(got, "C0"), 1);
    EXPECT_EQ(Count(got, "F0:40"), 1);
    auto now = Image();
    EXPECT_EQ(std::memcmp(now->curprogram, saved->curprogram, kSizeProgram), 0);
    EXPECT_EQ(synth->GetCurSound().bank, start.bank);
    EXPECT_EQ(synth->GetCurSound().number, start.number);
    EXPECT_TRUE(PumpUntil(
        [&] { return sim->With([](Sim::SimCore& c) { return c.State().progNumber; }) == start.number; }));
}

// An audition of programs begun in global mode (from a page of global mode) and thrown away: the
// instrument gets the saved, edited program back while still in program play, then returns to
// global mode; both hold the same current program.
TEST_P(SynthAudition, DiscardInGlobalModePutsTheEditedProgramBackOnTheInstrument) {
    MakeSynced();
    ISection* progEdit = synth->GetEditBuffer(3);
    progEdit->PutParamSEx(0xFF00, "Edited Before   ", kPutSend);
    Settle();
    ASSERT_EQ(synth->PutMode(6), 6);
    // The mode goes from the jobs' thread.
    ASSERT_TRUE(WaitIdle());
    auto saved = Image();
    ASSERT_TRUE(synth->BeginAudition(AUDCTX_SOUND));
    synth->PutCurSound({1, 11});
    ClearSim();
    EXPECT_TRUE(synth->EndAudition(false));
    // The program put back and the mode go from the jobs' thread.
    ASSERT_TRUE(WaitIdle());
    Settle();
    EXPECT_EQ(std::memcmp(Image()->curprogram, saved->curprogram, kSizeProgram), 0);
    EXPECT_TRUE(sim->With([&](Sim::SimCore& c) {
        return std::memcmp(c.Image().Record(Sim::Area::CurProgram, 0), saved->curprogram, kSizeProgram) == 0;
    })) << "the instrument's current program is not the one the editor shows";
    EXPECT_EQ(sim->With([](Sim::SimCore& c) { return c.State().mode; }), Sim::Mode::Global);
    const std::vector<Sim::ImageDiff> diffs = EditorImageDiffs(*sim, synth.get(), GetParam());
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
}

TEST_P(SynthAudition, CommitOfAPresetProgramTakesItFromThePresets) {
    MakeSynced();
    const unsigned banks = ProgramBankCount(GetParam());
    ASSERT_TRUE(synth->BeginAudition(AUDCTX_SOUND));
    synth->PutCurSound({static_cast<uint8_t>(banks), 3});
    EXPECT_TRUE(synth->EndAudition(true));
    EXPECT_EQ(std::memcmp(Image()->curprogram, PresetProgramGM(GetParam(), 3), kSizeProgram), 0);
    EXPECT_EQ(synth->GetCurSound().bank, banks);
    EXPECT_EQ(synth->GetMode(), 2);

    // A user program: the edit buffer is the slot's record.
    ASSERT_TRUE(synth->BeginAudition(AUDCTX_SOUND));
    synth->PutCurSound({2, 40});
    EXPECT_TRUE(synth->EndAudition(true));
    auto im = Image();
    EXPECT_EQ(std::memcmp(im->curprogram, im->program[2][40], kSizeProgram), 0);

    // A record naming no sound (bank past the presets) copies nothing.
    ASSERT_TRUE(synth->BeginAudition(AUDCTX_SOUND));
    synth->PutCurSound({static_cast<uint8_t>(banks + 2), 255});
    EXPECT_TRUE(synth->EndAudition(true));
    EXPECT_EQ(std::memcmp(Image()->curprogram, im->curprogram, kSizeProgram), 0);
}

TEST_P(SynthAudition, PickListCommitKeepsTheEditsAndDiscardPutsThemBack) {
    MakeSynced();
    auto saved = Image();
    ISection* progEdit = synth->GetEditBuffer(3);
    ASSERT_TRUE(synth->BeginAudition(AUDCTX_SOUNDPICK));
    progEdit->PutParamSEx(0xFF00, "Auditioned      ", 0);
    EXPECT_TRUE(synth->EndAudition(true));
    auto kept = Image();
    EXPECT_NE(std::memcmp(kept->curprogram, saved->curprogram, kSizeProgram), 0);

    ASSERT_TRUE(synth->BeginAudition(AUDCTX_SOUNDPICK));
    progEdit->PutParamSEx(0xFF00, "Thrown Away     ", 0);
    ClearSim();
    EXPECT_TRUE(synth->EndAudition(false));
    EXPECT_EQ(std::memcmp(Image()->curprogram, kept->curprogram, kSizeProgram), 0);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Count(Received(), "F0:40"), 1);
    EXPECT_TRUE(sim->With([&](Sim::SimCore& c) {
        return std::memcmp(c.Image().Record(Sim::Area::CurProgram, 0), kept->curprogram, kSizeProgram) == 0;
    }));
}

TEST_P(SynthAudition, ArrayAuditionsInGlobalMode) {
    MakeSynced();
    ASSERT_EQ(synth->PutMode(6), 6);
    // Leaving program play reads the current program a moment later; its pattern is in before the
    // choices below (this instrument keeps none of the changes it takes).
    ASSERT_TRUE(WaitIdle());
    IGlobalArraySection* patterns = synth->GetArpPatterns();
    // A preset pattern has nothing in the image to put back.
    patterns->Select(3, 0);
    EXPECT_FALSE(synth->BeginAudition(AUDCTX_ARPPATTERN));
    // Item 7 is the instrument's pattern 2.
    patterns->Select(7, 0);
    auto saved = Image();
    ASSERT_TRUE(synth->BeginAudition(AUDCTX_ARPPATTERN));
    std::vector<uint8_t> tried(kSizeArpPattern, 0x3C);
    ASSERT_EQ(impl->OnRcvArpPatternDump(nullptr, 2, tried.data(), kSizeArpPattern), 0);
    patterns->Select(9, 0);
    ClearSim();
    EXPECT_TRUE(synth->EndAudition(false));
    // The pattern put back goes from the jobs' thread.
    ASSERT_TRUE(WaitIdle());
    auto now = Image();
    EXPECT_EQ(std::memcmp(now->Bytes() + 165330 + 2 * 320, saved->arppattern[2], kSizeArpPattern), 0);
    EXPECT_EQ(std::memcmp(now->arppattern[1], saved->arppattern[1], kSizeArpPattern), 0);
    EXPECT_EQ(std::memcmp(now->arppattern[3], saved->arppattern[3], kSizeArpPattern), 0);
    // The list follows the put-back once the main thread has taken its news.
    EXPECT_TRUE(PumpUntil([&] { return patterns->GetCurSel() == 7u; }, 5000)) << patterns->GetCurSel();
    EXPECT_EQ(Count(Received(), "F0:69"), 1);
    EXPECT_TRUE(sim->With([&](Sim::SimCore& c) {
        return std::memcmp(c.Image().Record(Sim::Area::ArpPattern, 2), saved->arppattern[2],
                           kSizeArpPattern) == 0;
    }));

    // Drum kit: the key selection comes back too.
    IGlobalArraySection* kits = synth->GetDrumKits();
    kits->Select(12, 60);
    ASSERT_TRUE(synth->BeginAudition(AUDCTX_DRUMKIT));
    std::vector<uint8_t> kit(kSizeDrumKit, 0x12);
    ASSERT_EQ(impl->OnRcvDrumkitDump(nullptr, 12, kit.data(), kSizeDrumKit), 0);
    kits->Select(13, 0);
    EXPECT_TRUE(synth->EndAudition(false));
    EXPECT_EQ(std::memcmp(Image()->drumkit[12], saved->drumkit[12], kSizeDrumKit), 0);
    EXPECT_EQ(kits->GetSelection(), (uint64_t{60} << 32) | 12u);

    // External-control set, committed: the tried data stays.
    IGlobalArraySection* sets = synth->GetExtControls();
    sets->Select(4, 0);
    ASSERT_TRUE(synth->BeginAudition(AUDCTX_EXTCONTROL));
    std::vector<uint8_t> set(kSizeExtControl, 0x07);
    ASSERT_EQ(impl->OnRcvExtControlDump(nullptr, 4, set.data(), kSizeExtControl), 0);
    EXPECT_TRUE(synth->EndAudition(true));
    EXPECT_EQ(std::memcmp(Image()->extcontrol[4], set.data(), kSizeExtControl), 0);
}

// The other two array flows: a drum kit committed keeps the tried kit and the user's selection and
// sends nothing; an external-control set discarded goes back on the instrument and in the image,
// with its selection.
TEST_P(SynthAudition, DrumKitCommitAndExtControlDiscard) {
    MakeSynced();
    ASSERT_EQ(synth->PutMode(6), 6);
    ASSERT_TRUE(WaitIdle());
    auto saved = Image();

    IGlobalArraySection* kits = synth->GetDrumKits();
    kits->Select(12, 60);
    ASSERT_TRUE(synth->BeginAudition(AUDCTX_DRUMKIT));
    std::vector<uint8_t> kit(kSizeDrumKit, 0x12);
    ASSERT_EQ(impl->OnRcvDrumkitDump(nullptr, 12, kit.data(), kSizeDrumKit), 0);
    kits->Select(13, 5);
    ClearSim();
    EXPECT_TRUE(synth->EndAudition(true));
    EXPECT_FALSE(synth->GetAuditionState());
    EXPECT_EQ(std::memcmp(Image()->drumkit[12], kit.data(), kSizeDrumKit), 0);
    EXPECT_EQ(std::memcmp(Image()->drumkit[13], saved->drumkit[13], kSizeDrumKit), 0);
    EXPECT_EQ(kits->GetSelection(), (uint64_t{5} << 32) | 13u);
    EXPECT_EQ(Count(Received(), "F0:52"), 0);

    IGlobalArraySection* sets = synth->GetExtControls();
    sets->Select(4, 0);
    ASSERT_TRUE(synth->BeginAudition(AUDCTX_EXTCONTROL));
    std::vector<uint8_t> set(kSizeExtControl, 0x07);
    ASSERT_EQ(impl->OnRcvExtControlDump(nullptr, 4, set.data(), kSizeExtControl), 0);
    sets->Select(5, 0);
    ClearSim();
    EXPECT_TRUE(synth->EndAudition(false));
    EXPECT_FALSE(synth->GetAuditionState());
    // The set put back goes from the jobs' thread.
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(std::memcmp(Image()->extcontrol[4], saved->extcontrol[4], kSizeExtControl), 0);
    EXPECT_EQ(std::memcmp(Image()->extcontrol[5], saved->extcontrol[5], kSizeExtControl), 0);
    EXPECT_EQ(sets->GetCurSel(), 4u);
    EXPECT_EQ(Count(Received(), "F0:6E"), 1);
    EXPECT_TRUE(sim->With([&](Sim::SimCore& c) {
        return std::memcmp(c.Image().Record(Sim::Area::ExtControl, 4), saved->extcontrol[4],
                           kSizeExtControl) == 0;
    }));
}

TEST_P(SynthAudition, PanelModeChangeDuringAnAuditionDiscardsItThenApplies) {
    MakeSynced();
    auto saved = Image();
    ASSERT_TRUE(synth->BeginAudition(AUDCTX_SOUND));
    synth->PutCurSound({1, 5});
    log.Clear();
    ASSERT_TRUE(sim->With([](Sim::SimCore& c) { return c.PanelModeChange(Sim::Mode::CombiPlay); }));
    EXPECT_TRUE(PumpUntil([&] { return log.Has("mode 0"); })) << log.Joined();
    EXPECT_FALSE(synth->GetAuditionState());
    EXPECT_EQ(synth->GetMode(), 0);
    EXPECT_EQ(synth->GetSoundMode(), 0);
    EXPECT_EQ(std::memcmp(Image()->curprogram, saved->curprogram, kSizeProgram), 0);
    ASSERT_FALSE(log.events.empty());
    EXPECT_EQ(log.events.front(), "aud 0") << log.Joined();
    // The sound put back and the mode go from the jobs' thread.
    ASSERT_TRUE(WaitIdle());
    Settle();
    EXPECT_EQ(sim->With([](Sim::SimCore& c) { return c.State().mode; }), Sim::Mode::CombiPlay);
}

TEST_P(SynthAudition, PanelProgramChangeDuringAnAuditionDiscardsItThenSelects) {
    MakeSynced();
    ASSERT_TRUE(synth->BeginAudition(AUDCTX_SOUND));
    synth->PutCurSound({1, 5});
    log.Clear();
    ASSERT_TRUE(sim->With([](Sim::SimCore& c) { return c.PanelProgramChange(2, 8); }));
    EXPECT_TRUE(PumpUntil([&] { return log.Has("cur 2:8"); })) << log.Joined();
    EXPECT_FALSE(synth->GetAuditionState());
    std::vector<std::string> told;
    for (const std::string& e : log.events)
        if (e.rfind("midi", 0) != 0) told.push_back(e);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), "aud 0") << log.Joined();
    auto im = Image();
    EXPECT_EQ(std::memcmp(im->curprogram, im->program[2][8], kSizeProgram), 0);
    EXPECT_EQ(synth->GetCurSound().bank, 2);
    EXPECT_EQ(synth->GetCurSound().number, 8);
}

TEST_P(SynthAudition, ModeCurrentSoundAndMasterVolume) {
    MakeSynced();
    EXPECT_EQ(synth->PutMode(3), 3);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(synth->GetVirtualMode(), 3);
    EXPECT_EQ(synth->GetSoundMode(), 2);
    EXPECT_TRUE(log.Has("mode 3"));

    // The sound that is already current still goes out and is announced; from program edit the
    // instrument visits program play and comes back.
    const SOUNDINDEX cur = synth->GetCurSound();
    log.Clear();
    ClearSim();
    const SOUNDINDEX s = synth->PutCurSound(cur);
    EXPECT_EQ(s.bank, cur.bank);
    EXPECT_EQ(s.number, cur.number);
    EXPECT_TRUE(log.Has("cur " + std::to_string(cur.bank) + ":" + std::to_string(cur.number)))
        << log.Joined();
    // The switches wait for their answers on the jobs' thread.
    ASSERT_TRUE(WaitIdle());
    const std::vector<std::string> got = Received();
    EXPECT_EQ(Count(got, "C0"), 1);
    EXPECT_EQ(Count(got, "F0:4E"), 2);
    EXPECT_EQ(sim->With([](Sim::SimCore& c) { return c.State().mode; }), Sim::Mode::ProgEdit);

    log.Clear();
    EXPECT_EQ(synth->PutMasterVolume(20000), 16383u);
    EXPECT_EQ(synth->GetMasterVolume(), 16383u);
    EXPECT_EQ(log.Joined(), "vol 16383");
    EXPECT_EQ(synth->PutMasterVolume(1000), 1000u);
    Settle();
    EXPECT_EQ(sim->With([](Sim::SimCore& c) { return c.State().masterVolume; }), 1000u);
}

TEST_P(SynthAudition, EventsOneAndThreeWithNothingToDo) {
    MakeSynced();
    ClearSim();
    impl->OnAsyncEvent(CRemoteSynthImpl::kEvAbortAudition, 0x010203);
    impl->OnAsyncEvent(CRemoteSynthImpl::kEvAbortAudition, 0x000004);
    const SOUNDINDEX cur = synth->GetCurSound();
    impl->OnAsyncEvent(CRemoteSynthImpl::kEvReassertSound, cur.bank << 8 | cur.number);
    EXPECT_TRUE(Received().empty());
    EXPECT_TRUE(log.events.empty()) << log.Joined();
    EXPECT_EQ(synth->GetMode(), 2);
    // A different sound is selected again.
    impl->OnAsyncEvent(CRemoteSynthImpl::kEvReassertSound, 1 << 8 | 99);
    EXPECT_TRUE(log.Has("cur 1:99")) << log.Joined();
}

// A host's project restored while a browser auditions is the latest word: once the audition is thrown
// away, the project's mode, current sounds and knobs are what the editor shows and the instrument
// plays, and a save gives the project back as it was.
TEST_P(SynthAudition, AProjectRestoredDuringAnAuditionIsWhatItsDiscardLeaves) {
    const struct {
        const char* what;
        unsigned char mode;  // the project's
        bool knobs;          // a knob the project holds moved elsewhere before the audition
    } cases[] = {
        {"a project in combination play", kModeCombiPlay, false},
        {"a project in program edit", kModeProgEdit, false},
        {"a project with a knob moved", kModeProgPlay, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeSynced();
        ISection* rtc = synth->GetRealtimeControl();
        const int knob = rtc->GetParamIDByIndex(1);
        ASSERT_EQ(synth->PutMode(c.mode), c.mode);
        if (c.knobs) rtc->PutParamI(knob, 99);
        ASSERT_TRUE(WaitIdle());
        const std::string project = Save(FTYPE_VSTBANK);
        // The user goes on: back in program play, the knob elsewhere, programs auditioned in a browser.
        ASSERT_EQ(synth->PutMode(kModeProgPlay), kModeProgPlay);
        if (c.knobs) rtc->PutParamI(knob, 10);
        Settle();
        ASSERT_TRUE(synth->BeginAudition(AUDCTX_SOUND));
        synth->PutCurSound({1, 5});
        ASSERT_TRUE(Load(project));
        EXPECT_TRUE(synth->EndAudition(false));
        ASSERT_TRUE(WaitIdle());
        Settle();
        EXPECT_EQ(synth->GetMode(), c.mode);
        const std::string again = Save(FTYPE_VSTBANK);
        size_t first = 0;
        while (first < std::min(again.size(), project.size()) && again[first] == project[first]) ++first;
        EXPECT_TRUE(again == project) << "the save differs from the project from byte " << first;
        const std::vector<Sim::ImageDiff> diffs = EditorImageDiffs(*sim, synth.get(), GetParam());
        EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
        Drop();
    }
}

// A browser's audition ended while the send of a file loaded meanwhile still runs (the instrument
// answers its dump late), or after it: the instrument plays what the editor shows once the link is
// idle. Put back beside the send, the sound the audition replaced was lost on its way; kept, the
// auditioned slot was the instrument's older one.
TEST_P(SynthAudition, AnAuditionEndedBesideOrAfterTheSendOfALoadLeavesBothSidesAlike) {
    const struct {
        const char* what;
        unsigned char mode;
        FTYPE file;
        unsigned index;
        int dump;     // the file's dump
        bool beside;  // ended while the instrument has not answered it yet
        bool commit;
    } cases[] = {
        {"programs, thrown away beside the send", kModeProgPlay, FTYPE_ALLPROG, 0, Sim::Code::ProgDump, true,
         false},
        {"programs, kept after the send", kModeProgPlay, FTYPE_ALLPROG, 0, Sim::Code::ProgDump, false, true},
        {"combinations, thrown away beside the send", kModeCombiPlay, FTYPE_ALLPROG, 0, Sim::Code::ProgDump,
         true, false},
        {"combinations, the bank auditioned kept after the send", kModeCombiPlay, FTYPE_BANKCOMBI, 1,
         Sim::Code::CombiDump, false, true},
        {"multis, thrown away beside the send", kModeMulti, FTYPE_ALLMULTI, 0, Sim::Code::MultiDump, true,
         false},
        {"multis, kept beside the send", kModeMulti, FTYPE_ALLMULTI, 0, Sim::Code::MultiDump, true, true},
    };
    uint32_t seed = 80;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeSynced();
        ASSERT_EQ(synth->PutMode(c.mode), c.mode);
        Settle();
        const uint8_t bank = c.mode == kModeMulti ? 0 : 1;
        ASSERT_TRUE(synth->BeginAudition(AUDCTX_SOUND));
        synth->PutCurSound({bank, 5});
        synth->PutCurSound({bank, 6});
        Settle();
        if (c.beside)
            sim->With([&](Sim::SimCore& core) {
                Sim::Fault f = Sim::Fault::Make(Sim::FaultAction::Delay, c.dump).Times(1);
                f.delayMs = 1500;
                core.AddFault(f);
            });
        ASSERT_TRUE(Load(StreamOf(GetParam(), *KnownImage(++seed), c.file, c.index), c.index));
        if (c.beside) {
            ASSERT_TRUE(PumpUntil(
                [&] { return sim->With([&](Sim::SimCore& core) { return core.ReceivedOf(c.dump); }) > 0; }));
            ASSERT_FALSE(impl->IsIdle());
        } else {
            ASSERT_TRUE(WaitIdle());
        }
        EXPECT_TRUE(synth->EndAudition(c.commit));
        ASSERT_TRUE(WaitIdle());
        Settle();
        const std::vector<Sim::ImageDiff> diffs = EditorImageDiffs(*sim, synth.get(), GetParam());
        EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
        Drop();
    }
}

// The user's Receive All while a browser auditions, and the audition thrown away while the receive
// runs (the instrument answers late): once the link is idle, the instrument plays the sound the editor
// shows, the one the audition replaced.
TEST_P(SynthAudition, AnAuditionThrownAwayDuringReceiveAllLeavesBothSidesAlike) {
    for (const unsigned char mode : {kModeProgPlay, kModeCombiPlay, kModeMulti}) {
        SCOPED_TRACE(static_cast<int>(mode));
        MakeSynced();
        ASSERT_EQ(synth->PutMode(mode), mode);
        Settle();
        const SOUNDINDEX saved = synth->GetCurSound();
        ASSERT_TRUE(synth->BeginAudition(AUDCTX_SOUND));
        synth->PutCurSound({static_cast<uint8_t>(mode == kModeMulti ? 0 : 1), 6});
        Settle();
        sim->With([](Sim::SimCore& c) {
            Sim::Fault f = Sim::Fault::Make(Sim::FaultAction::Delay, Sim::Rx::AllReq).Times(1);
            f.delayMs = 1500;
            c.AddFault(f);
        });
        // The user's click comes while the receive waits for the instrument's memory.
        std::thread user([&] {
            while (sim->With([](Sim::SimCore& c) { return c.ReceivedOf(Sim::Rx::AllReq); }) == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            loop.Post(this, [&] { EXPECT_TRUE(synth->EndAudition(false)); });
        });
        EXPECT_TRUE(synth->ExecCommand(2, 0, 0, 0, 0));
        user.join();
        ASSERT_TRUE(WaitIdle());
        Settle();
        EXPECT_FALSE(synth->GetAuditionState());
        EXPECT_EQ(synth->GetCurSound().number, saved.number);
        const std::vector<Sim::ImageDiff> diffs = EditorImageDiffs(*sim, synth.get(), GetParam());
        EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
        Drop();
    }
}

// The link dropped while the editor shows global mode (Disconnect here; a synchronisation that
// failed does the same): the sound mode global mode was entered from stays, and a host's project
// saved then comes back as it was once restored, its knobs set again as they read.
TEST_P(SynthAudition, AProjectSavedInGlobalModeAfterTheLinkDroppedComesBackAsItWas) {
    for (const unsigned char soundMode : {kModeProgPlay, kModeCombiPlay, kModeMulti}) {
        SCOPED_TRACE(static_cast<int>(soundMode));
        MakeSynced();
        ASSERT_EQ(synth->PutMode(soundMode), soundMode);
        ASSERT_EQ(synth->PutMode(kModeGlobal), kModeGlobal);
        Settle();
        synth->Disconnect();
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(synth->GetMode(), kModeGlobal);
        EXPECT_EQ(synth->GetSoundMode(), soundMode);
        ISection* rtc = synth->GetRealtimeControl();
        std::vector<std::pair<int, int>> knobs;
        for (unsigned i = 1; i <= 12; ++i) {
            const int pid = rtc->GetParamIDByIndex(i);
            knobs.emplace_back(pid, rtc->GetParamI(pid));
        }
        const std::string project = Save(FTYPE_VSTBANK);
        ASSERT_TRUE(Load(project));
        for (const auto& [pid, value] : knobs)
            if (rtc->GetParamI(pid) != value) rtc->PutParamI(pid, value);
        const std::string again = Save(FTYPE_VSTBANK);
        size_t first = 0;
        while (first < std::min(again.size(), project.size()) && again[first] == project[first]) ++first;
        EXPECT_TRUE(again == project) << "the save differs from the project from byte " << first;
        Drop();
    }
}

// No instrument while the user browses programs or combinations; the instrument is found and the
// connection reads it while the audition runs: the current sounds not auditioned are the instrument's
// from then on, the auditioned one stays the sound the audition replaced until the audition ends.
// Once it is thrown away or kept, the two sides hold the same current sounds.
TEST_P(SynthAudition, AConnectionDuringAnAuditionTakesTheCurrentSoundsItDoesNotAudition) {
    const struct {
        const char* what;
        unsigned char mode;
        bool commit;
    } cases[] = {
        {"programs, thrown away", kModeProgPlay, false},
        {"combinations, thrown away", kModeCombiPlay, false},
        {"combinations, kept", kModeCombiPlay, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Make(GetParam(), false);
        ASSERT_EQ(synth->PutMode(c.mode), c.mode);
        auto before = Image();
        ASSERT_TRUE(synth->BeginAudition(AUDCTX_SOUND));
        synth->PutCurSound({1, 5});
        ASSERT_TRUE(synth->Connect(false, true));
        ASSERT_TRUE(WaitIdle());
        Settle();
        ASSERT_TRUE(synth->GetAuditionState());
        auto im = Image();
        auto simRecord = [&](Sim::Area area) {
            return sim->With([&](Sim::SimCore& core) {
                const uint8_t* r = core.Image().Record(area, 0);
                return std::vector<uint8_t>(r, r + kSizeName);
            });
        };
        // The instrument's current sounds differ from the editor's placeholders, by name at least.
        const std::vector<uint8_t> simProg = simRecord(Sim::Area::CurProgram);
        const std::vector<uint8_t> simCombi = simRecord(Sim::Area::CurCombination);
        const std::vector<uint8_t> simMulti = simRecord(Sim::Area::CurMulti);
        ASSERT_NE(std::memcmp(before->curprogram, simProg.data(), kSizeName), 0);
        ASSERT_NE(std::memcmp(before->curmulti, simMulti.data(), kSizeName), 0);
        if (c.mode == kModeProgPlay) {
            EXPECT_EQ(std::memcmp(im->curprogram, before->curprogram, kSizeProgram), 0);
            EXPECT_EQ(std::memcmp(im->curcombi, simCombi.data(), kSizeName), 0);
        } else {
            EXPECT_EQ(std::memcmp(im->curcombi, before->curcombi, kSizeCombi), 0);
            EXPECT_EQ(std::memcmp(im->curprogram, simProg.data(), kSizeName), 0);
        }
        EXPECT_EQ(std::memcmp(im->curmulti, simMulti.data(), kSizeName), 0);

        EXPECT_TRUE(synth->EndAudition(c.commit));
        ASSERT_TRUE(WaitIdle());
        Settle();
        EXPECT_EQ(synth->GetMode(), c.mode);
        const std::vector<Sim::ImageDiff> diffs = EditorImageDiffs(*sim, synth.get(), GetParam());
        EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
        auto after = Image();
        EXPECT_EQ(std::memcmp(after->curmulti, simRecord(Sim::Area::CurMulti).data(), kSizeName), 0);
        if (c.commit) {
            // Alike on the sound kept, B005, not on the instrument's own of before.
            EXPECT_EQ(after->curcombirec[0], 1);
            EXPECT_EQ(after->curcombirec[1], 5);
            EXPECT_EQ(std::memcmp(after->curcombi, after->combi[1][5], kSizeCombi), 0);
            sim->With([&](Sim::SimCore& core) {
                EXPECT_EQ(core.State().combiBank, 1);
                EXPECT_EQ(core.State().combiNumber, 5);
            });
        }
        Drop();
    }
}

// No instrument: the user browses A010 then A011 and keeps A011, the instrument found between the two
// choices or after both. The kept sound is what both sides hold, record and edit buffer: the slot's
// sound as the instrument's memory has it, not the instrument's own current sound of before.
TEST_P(SynthAudition, ASoundKeptFromAnAuditionBegunWithNoInstrumentIsOnBothSides) {
    const struct {
        const char* what;
        unsigned char mode;
        bool foundBetween;  // between the two choices, else after both
    } cases[] = {
        {"programs, found between", kModeProgPlay, true},
        {"programs, found after both", kModeProgPlay, false},
        {"combinations, found between", kModeCombiPlay, true},
        {"combinations, found after both", kModeCombiPlay, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Make(GetParam(), false);
        ASSERT_EQ(synth->PutMode(c.mode), c.mode);
        ASSERT_TRUE(synth->BeginAudition(AUDCTX_SOUND));
        synth->PutCurSound({0, 10});
        auto connect = [&] {
            ASSERT_TRUE(synth->Connect(false, true));
            ASSERT_TRUE(WaitIdle());
            Settle();
        };
        if (c.foundBetween) connect();
        synth->PutCurSound({0, 11});
        if (!c.foundBetween) connect();
        ASSERT_TRUE(synth->GetAuditionState());
        EXPECT_TRUE(synth->EndAudition(true));
        ASSERT_TRUE(WaitIdle());
        Settle();
        EXPECT_EQ(synth->GetMode(), c.mode);
        EXPECT_TRUE(EditorImageDiffs(*sim, synth.get(), GetParam()).empty());
        const bool prog = c.mode == kModeProgPlay;
        auto im = Image();
        const uint8_t* rec = prog ? im->curprogramrec : im->curcombirec;
        EXPECT_EQ(rec[0], 0);
        EXPECT_EQ(rec[1], 11);
        const size_t size = prog ? kSizeProgram : kSizeCombi;
        const uint8_t* slot = prog ? im->program[0][11] : im->combi[0][11];
        EXPECT_EQ(std::memcmp(prog ? im->curprogram : im->curcombi, slot, size), 0);
        sim->With([&](Sim::SimCore& core) {
            const Sim::SimState& st = core.State();
            EXPECT_EQ(prog ? st.progBank : st.combiBank, 0);
            EXPECT_EQ(prog ? st.progNumber : st.combiNumber, 11);
            const Sim::Area cur = prog ? Sim::Area::CurProgram : Sim::Area::CurCombination;
            const Sim::Area area = prog ? Sim::Area::Program : Sim::Area::Combination;
            EXPECT_EQ(std::memcmp(core.Image().Record(cur, 0), core.Image().Record(area, 11), size), 0);
        });
        Drop();
    }
}

// No instrument; the editor holds data of its own (a bank loaded), not its current sounds. A host's
// choice of the sound already current changes nothing the editor shows and owes nothing: at the
// connection the instrument keeps its edit buffer, which the editor then shows.
TEST_P(SynthAudition, AChoiceOfTheCurrentSoundOwesNothingOnAnEditorHoldingDataOfItsOwn) {
    for (const unsigned char mode : {kModeProgPlay, kModeCombiPlay}) {
        SCOPED_TRACE(mode == kModeProgPlay ? "programs" : "combinations");
        Make(GetParam(), false);
        ASSERT_EQ(synth->PutMode(mode), mode);
        ASSERT_TRUE(Load(StreamOf(GetParam(), *KnownImage(77), FTYPE_BANKPROG, 1), 1));
        const RecordId current{mode == kModeProgPlay ? RecArea::CurProgram : RecArea::CurCombi, 0};
        ASSERT_FALSE(HasRecord(impl->OwedRecords(), current));
        const SOUNDINDEX was = synth->GetCurSound();
        const SOUNDINDEX now = synth->PutCurSound(was);
        EXPECT_EQ(now.bank, was.bank);
        EXPECT_EQ(now.number, was.number);
        EXPECT_FALSE(HasRecord(impl->OwedRecords(), current)) << "the unchanged current sound is owed";

        const Sim::Area area = mode == kModeProgPlay ? Sim::Area::CurProgram : Sim::Area::CurCombination;
        const size_t size = mode == kModeProgPlay ? kSizeProgram : kSizeCombi;
        auto editBuffer = [&] {
            return sim->With([&](Sim::SimCore& core) {
                const uint8_t* r = core.Image().Record(area, 0);
                return std::vector<uint8_t>(r, r + size);
            });
        };
        // Its edit buffer edited on its own panel, unlike any slot.
        sim->With([&](Sim::SimCore& core) {
            core.State().mode = mode;
            uint8_t* r = core.Image().Record(area, 0);
            for (int i = 0; i < 8; ++i) r[20 + i] ^= 0x15;
        });
        const std::vector<uint8_t> its = editBuffer();
        ASSERT_TRUE(synth->Connect(false, true));
        ASSERT_TRUE(WaitIdle());
        Settle();
        EXPECT_EQ(editBuffer(), its) << "the editor's current sound went over the instrument's edit buffer";
        auto im = Image();
        EXPECT_EQ(std::memcmp(mode == kModeProgPlay ? im->curprogram : im->curcombi, its.data(), size), 0);
        Drop();
    }
}

// A host's project restored on the host's thread while the main thread throws an audition away
// (the instrument answers the sound put back late, so the load lands inside the discard): the audition
// ends in what the project brought, in the editor and on the instrument, and a save gives the project
// back as it was. Under ThreadSanitizer: what the audition saved is read and written under one lock.
class SynthAuditionThreaded : public SynthAudition {};

TEST_P(SynthAuditionThreaded, AProjectRestoredOnAHostThreadBesideADiscard) {
    MakeSynced();
    ISection* rtc = synth->GetRealtimeControl();
    const int knob = rtc->GetParamIDByIndex(1);
    ASSERT_EQ(synth->PutMode(kModeCombiPlay), kModeCombiPlay);
    rtc->PutParamI(knob, 99);
    ASSERT_TRUE(WaitIdle());
    const std::string project = Save(FTYPE_VSTBANK);
    ASSERT_EQ(synth->PutMode(kModeProgPlay), kModeProgPlay);
    rtc->PutParamI(knob, 10);
    Settle();
    ASSERT_TRUE(synth->BeginAudition(AUDCTX_SOUND));
    synth->PutCurSound({1, 5});
    ClearSim();
    sim->With([](Sim::SimCore& c) {
        Sim::Fault f = Sim::Fault::Make(Sim::FaultAction::Delay, Sim::Code::CurProgDump).Times(1);
        f.delayMs = 600;
        c.AddFault(f);
    });
    bool loaded = false;
    std::thread host([&] {
        // The discard's choice of the sound it puts back reaches the instrument first.
        auto chosen = [](Sim::SimCore& c) {
            for (const Sim::TimedBytes& m : c.ReceivedMessages())
                if (!m.bytes.empty() && (m.bytes[0] & 0xF0) == 0xC0) return true;
            return false;
        };
        while (!sim->With(chosen)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        loaded = Load(project);
    });
    EXPECT_TRUE(synth->EndAudition(false));
    host.join();
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(WaitIdle());
    Settle();
    EXPECT_FALSE(synth->GetAuditionState());
    EXPECT_EQ(synth->GetMode(), kModeCombiPlay);
    const std::string again = Save(FTYPE_VSTBANK);
    EXPECT_TRUE(again == project) << "the save differs from the project";
    const std::vector<Sim::ImageDiff> diffs = EditorImageDiffs(*sim, synth.get(), GetParam());
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
}

INSTANTIATE_TEST_SUITE_P(Models, SynthAuditionThreaded, ::testing::Values(kPmidTolva, kPmidNerimo));

INSTANTIATE_TEST_SUITE_P(Models, SynthAudition, ::testing::Values(kPmidTolva, kPmidNerimo));

}  // namespace
