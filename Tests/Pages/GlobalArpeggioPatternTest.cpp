// The arpeggio pattern page: which controls a pattern lets edit, the step and tone numbers, the
// step grid's faces.
#include <gtest/gtest.h>

#include <string>

#include "Common/Pages/GlobalArpeggioPatternLayer.h"
#include "Pages/GlobalPageFixture.h"

using namespace QorX0;
using GlobalTest::TextOf;
using Arp = GlobalArpeggioPatternLayer;

namespace {

class ArpPatternTest : public GlobalPageFixture<GlobalArpeggioPatternLayer> {
protected:
    // The base fixture's setup runs first, so the page and synth exist before the mode is set on
    // the host section.
    void SetUp() override {
        GlobalPageFixture::SetUp();
        // The instrument in global mode, where a pattern chosen on the page becomes the sound's.
        synth->sections.host.mode = kModeGlobal;
    }
    // Reports the value as if the pattern number control had changed, then ticks so the page
    // catches up before the caller checks anything.
    void SelectPattern(int p) {
        Report(Arp::kPatternNumberId, p);
        Tick();
    }
    // Control ids put the kind in the high 16 bits and a row's low id below. The returned pid
    // shows which step or tone the row is linked to now: for example the pitch row at step 12
    // reads (12 << 8) | kPidPitch.
    int StepControlPid(int low) {
        return page->GetParameterIdByControl(Control((kKindArpPatterns << 16) + low)).pid;
    }
    CHfcBmp* Face(const char* name) { return QnControlCreater::LoadImage(name); }
    // Drawing every control clears their dirty flags, so a later IsDirty reports only what the
    // next replay changed.
    void ClearDirty() {
        page->OnRefresh();  // draws every control
    }
    // One replay of the page's events; the controls are drawn at the idle tick after it.
    void ReplayOnce() {
        synth->sections.host.Pump();
        page->Idle(0);
    }
    // True when any of the step's 12 tone switches (tones 0 to 11) still waits to be drawn.
    bool ColumnDirty(int step) {
        bool dirty = false;
        for (int t = 0; t < 12; ++t) dirty |= page->GetToneSwitch(step, t)->IsDirty();
        return dirty;
    }
};

TEST_F(ArpPatternTest, PresetPatternsLockTheStepAndToneNumbers) {
    struct Case {
        int pattern;
        int fixed;
        bool steps, tone;
    };
    // Patterns below kPresetCount (0, 4, 3) lock all three controls; user patterns unlock the step
    // controls, and the tone number only with fixed note 1. Pattern 3 comes last, so a user
    // pattern's unlocked state is locked again on the way back.
    const Case cases[] = {{0, 0, false, false}, {4, 0, false, false}, {5, 0, true, false},
                          {5, 1, true, true},   {200, 1, true, true}, {3, 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        SelectPattern(c.pattern);
        EXPECT_EQ(page->GetSelectedPattern(), c.pattern);
        // Numbers below 10 get one leading zero: 5 shows "05", while 200 shows "200".
        EXPECT_EQ(TextOf(Control(Arp::kPatternNumberId)),
                  (c.pattern < 10 ? "0" : "") + std::to_string(c.pattern));
        // The fixed-note flag is written only for user patterns, so the preset cases never depend
        // on it.
        if (c.pattern >= Arp::kPresetCount) {
            synth->sections.patterns.PutParamI(Arp::kPidFixedNote, c.fixed);
            Tick();
        }
        EXPECT_EQ(Control(Arp::kStepSliderId)->IsEnabled(), c.steps);
        EXPECT_EQ(Control(Arp::kStepNumberId)->IsEnabled(), c.steps);
        EXPECT_EQ(Control(Arp::kToneNumberId)->IsEnabled(), c.tone);
    }
}

// The step number is shown from 1 and the step counts from 0. Typed text is clamped to steps 0 to
// 47: "480" gives 47, "0", the lowest int and non-numeric text give 0.
TEST_F(ArpPatternTest, StepNumbersShowFromOneWhileStepsCountFromZero) {
    SelectPattern(9);
    struct Case {
        const char* typed;
        int step;
    };
    for (const Case& c : {Case{"48", 47}, Case{"0", 0}, Case{"13", 12}, Case{"480", 47},
                          Case{"-2147483648", 0}, Case{"no", 0}}) {
        SCOPED_TRACE(c.typed);
        Type(Arp::kStepNumberId, c.typed);
        EXPECT_EQ(Control(Arp::kStepSliderId)->GetIntValue(), c.step);
        EXPECT_EQ(TextOf(Control(Arp::kStepNumberId)), std::to_string(c.step + 1));
        // Every per-step row from kPidPitch to kPidFlam is relinked to the selected step, so none
        // of them keeps an old step.
        for (int low = Arp::kPidPitch; low <= Arp::kPidFlam; ++low)
            EXPECT_EQ(StepControlPid(low), (c.step << 8) | low);
    }
    // The slider selects the same way.
    Report(Arp::kStepSliderId, 30);
    EXPECT_EQ(TextOf(Control(Arp::kStepNumberId)), "31");
    EXPECT_EQ(StepControlPid(Arp::kPidGate), (30 << 8) | Arp::kPidGate);
}

// Tones show without the +1 offset of steps; typed "12" is clamped to the top tone, 11.
TEST_F(ArpPatternTest, ToneNumberRelinksTheToneNote) {
    SelectPattern(9);
    for (int tone : {0, 11, 5}) {
        Report(Arp::kToneNumberId, tone);
        EXPECT_EQ(StepControlPid(Arp::kPidToneNote), (tone << 8) | Arp::kPidToneNote);
        EXPECT_EQ(TextOf(Control(Arp::kToneNumberId)), std::to_string(tone));
    }
    Type(Arp::kToneNumberId, "12");
    EXPECT_EQ(StepControlPid(Arp::kPidToneNote), (11 << 8) | Arp::kPidToneNote);
}

// With fixed note 0, a legato gate on step 12 redraws only column 12 and gives it square frames.
// Fixed note 1 then turns every column solid.
TEST_F(ArpPatternTest, ALegatoGateRedrawsOnlyItsStepAndFixedNoteEveryStep) {
    SelectPattern(9);
    synth->sections.patterns.PutParamI(Arp::kPidFixedNote, 0);
    Tick();
    ClearDirty();
    synth->sections.patterns.PutParamI((12 << 8) | Arp::kPidGate, Arp::kGateLegato);
    ReplayOnce();
    for (int s = 0; s < 48; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(ColumnDirty(s), s == 12);
        EXPECT_EQ(page->GetToneSwitchFace(s, 3),
                  Face(s == 12 ? "Switch_Arp_FrameSquare" : "Switch_Arp_FrameCircle"));
    }
    synth->sections.patterns.PutParamI(Arp::kPidFixedNote, 1);
    ReplayOnce();
    // Every column takes the solid faces (the mode change redraws the whole page).
    for (int s = 0; s < 48; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(page->GetToneSwitchFace(s, 11),
                  Face(s == 12 ? "Switch_Arp_SolidSquare" : "Switch_Arp_SolidCircle"));
    }
}

TEST_F(ArpPatternTest, TouchingAToneSwitchMakesItsStepCurrentButGlobalRowsDoNot) {
    SelectPattern(9);
    // Step 3 is made current first, so the slider reading 20 later proves that the press moved it.
    page->ChangedStep(3);
    // The grid's bottom row is tone 0: step 20, tone 5 pressed on.
    CHfcControl* box = page->GetToneSwitch(20, 5);
    ASSERT_NE(box, nullptr);
    // A tone switch links to (step << 8) | (10 + tone). Rows are 7 pixels apart below top 104,
    // with tone 11 at the top: tone 5 sits at 104 + 7 * 6 = 146.
    EXPECT_EQ(page->GetParameterIdByControl(box).pid, (20 << 8) | (10 + 5));
    EXPECT_EQ(box->GetRect().top, 104 + 7 * (11 - 5));
    // The press bit on a value of 0 toggles the switch on, and the section receives 1.
    page->OnHfcCtrlIntValueChanged(box, static_cast<int>(0x80000000u));
    Tick();
    EXPECT_EQ(synth->sections.patterns.GetParamI((20 << 8) | 15), 1);
    EXPECT_EQ(box->GetIntValue(), 1);
    EXPECT_EQ(Control(Arp::kStepSliderId)->GetIntValue(), 20);
    // A global arpeggiator row whose PID ends like a step's says nothing of steps.
    for (int pid : {0x7C07, 0x7C0E, 0x7C14}) {
        synth->sections.global.PutParamI(pid, 1);
        Tick();
        EXPECT_EQ(Control(Arp::kStepSliderId)->GetIntValue(), 20) << std::hex << pid;
    }
}

TEST_F(ArpPatternTest, TheABSelectShowsOnlyWhereTheSoundHasTwoArpeggiators) {
    struct Case {
        unsigned char mode;
        bool shown;
    };
    // Only combi edit and multi show the A/B select and its label; prog edit and prog play hide
    // both.
    for (const Case& c : {Case{kModeProgEdit, false}, Case{kModeCombiEdit, true}, Case{kModeProgPlay, false},
                          Case{kModeMulti, true}}) {
        SCOPED_TRACE(int(c.mode));
        synth->sections.host.SetMode(c.mode);
        SelectPattern(9);  // the section tells its observers it changed
        EXPECT_EQ(Control(Arp::kArpSelectLabelId)->IsVisible(), c.shown);
        EXPECT_EQ(Control((kKindArpPatterns << 16) | Arp::kPidArpSelect)->IsVisible(), c.shown);
    }
}

}  // namespace
