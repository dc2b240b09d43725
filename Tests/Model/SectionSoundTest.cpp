// Sound sections: zone pairs, program rules by oscillator mode, effect slots following their type
// and the special effect types, timbre/track rules, PID routing and the multi's track calls.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Common/Model/Tables/EffectTables.h"
#include "Support/SectionSet.h"

namespace QorX0 {
namespace {

// Each test gets a fresh fixture, so the SectionSet, the sink's advises and the host's link and
// tempo never carry over from one test to another.
class SoundSections : public ::testing::Test {
protected:
    SectionSet s;
    RecordingSink sink;
    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions that
    // return void. A failed lookup is still reported, with the PID in hex.
    bool Protected(ISection& sec, int pid) {
        PARAMDESC d;
        EXPECT_TRUE(sec.GetParamDesc(pid, &d)) << std::hex << pid;
        return (d.flags & kPFlagProtected) != 0;
    }
    int Max(ISection& sec, int pid) {
        PARAMDESC d;
        EXPECT_TRUE(sec.GetParamDesc(pid, &d)) << std::hex << pid;
        return d.maxval;
    }
};

// Each case is a top/bottom pair. In some pairs the top PID is the lower number, so the rule
// cannot depend on PID order. Trace: with bottom 30 and top 80, asking the bottom for 100 stores
// 80. With bottom 80, asking the top for 10 stores 80. With bottom 30 again, the top's 10 becomes
// 30.
TEST_F(SoundSections, ZonePairsHoldForValuesAndTexts) {
    struct Case {
        ISection* sec;
        int top, bottom;
    } cases[] = {{&s.progEdit, 0x020D, 0x020C},  {&s.progEdit, 0x1D0A, 0x1D0B},
                 {&s.combiEdit, 0x0A0C, 0x0A0D}, {&s.combiEdit, 0x0B0A, 0x0B0B},
                 {&s.multi, 0x230A, 0x230B},     {&s.multi, 0x240C, 0x240D}};
    for (const Case& c : cases) {
        // PutParamIEx returns the value it actually stored, which is what the EXPECTs below
        // compare.
        c.sec->PutParamIEx(c.bottom, 30, 0);
        c.sec->PutParamIEx(c.top, 80, 0);
        EXPECT_EQ(c.sec->PutParamIEx(c.bottom, 100, 0), 80) << std::hex << c.bottom;
        EXPECT_EQ(c.sec->PutParamIEx(c.top, 10, 0), 80) << std::hex << c.top;  // raised to the bottom (80)
        c.sec->PutParamIEx(c.bottom, 30, 0);
        EXPECT_EQ(c.sec->PutParamIEx(c.top, 10, 0), 30) << std::hex << c.top;
        c.sec->PutParamIEx(c.top, 80, 0);
        PARAMDESC d;
        ASSERT_TRUE(c.sec->GetParamDesc(c.bottom, &d));
        // Types the text of 100 through the bottom's own converter, so the text path must clamp to
        // the top (80) just as the numeric path does.
        c.sec->PutParamS(c.bottom, multiszlong(d.converter->Format(100)).c_str());
        EXPECT_EQ(c.sec->GetParamI(c.bottom), 80) << std::hex << c.bottom;
    }
}

// Mode 2 locks the sample rows listed below and opens 0x0008 and 0x0201. In that mode 0x0201's
// text starts with "00(INT):" and its range grows by the drum-kit presets.
TEST_F(SoundSections, ProgramRowsFollowTheOscillatorMode) {
    s.progEdit.PutParamIEx(0x0001, 2, 0);  // Drums
    for (int pid : {0x0202, 0x0203, 0x0204, 0x0206, 0x0207, 0x0208, 0x0209, 0x020B, 0x0F01})
        EXPECT_TRUE(Protected(s.progEdit, pid)) << std::hex << pid;
    EXPECT_FALSE(Protected(s.progEdit, 0x0008));
    EXPECT_FALSE(Protected(s.progEdit, 0x0201));
    EXPECT_EQ(multiszlong(s.progEdit.GetParamS(0x0201)).substr(0, 8), "00(INT):");
    EXPECT_EQ(Max(s.progEdit, 0x0201), 40 + static_cast<int>(kDrumKitPresetCount) - 1);

    // Single mode reverses the locks, and 0x0201's range becomes the multisample list. Double mode
    // then opens 0x0F01 again.
    s.progEdit.PutParamIEx(0x0001, 0, 0);  // Single
    EXPECT_TRUE(Protected(s.progEdit, 0x0008));
    EXPECT_TRUE(Protected(s.progEdit, 0x0F01));
    EXPECT_FALSE(Protected(s.progEdit, 0x0206));
    EXPECT_EQ(Max(s.progEdit, 0x0201), static_cast<int>(kMultisampleCountTolva) - 1);
    s.progEdit.PutParamIEx(0x0001, 1, 0);  // Double
    EXPECT_FALSE(Protected(s.progEdit, 0x0F01));
}

TEST_F(SoundSections, StartOffsetNeedsASampleThatHasOne) {
    s.progEdit.PutParamIEx(0x0001, 0, 0);
    int with = -1, without = -1;
    // Stops as soon as one multisample with the attribute and one without have both been found. A
    // list with no multisample lacking it skips the second check.
    for (unsigned i = 0; i < kMultisampleCountTolva && (with < 0 || without < 0); ++i)
        (g_MultisampleNames[i].attr ? with : without) = static_cast<int>(i);
    ASSERT_GE(with, 0);
    s.progEdit.PutParamIEx(0x0201, with, 0);
    EXPECT_FALSE(Protected(s.progEdit, 0x0202));
    if (without >= 0) {
        s.progEdit.PutParamIEx(0x0201, without, 0);
        EXPECT_TRUE(Protected(s.progEdit, 0x0202));
    }
}

TEST_F(SoundSections, SwitchModeMomentaryProtectsAndClearsTheSwitch) {
    s.progEdit.PutParamIEx(0x000E, 1, 0);
    // The sink is advised only after the first write, so it records just what the 0x0010 change
    // causes: the change itself, then 0x000E's protection.
    s.progEdit.AdviseSink(&sink);
    s.progEdit.PutParamIEx(0x0010, 1, kPutNotify);
    EXPECT_EQ(s.progEdit.GetParamI(0x000E), 0);
    EXPECT_TRUE(Protected(s.progEdit, 0x000E));
    EXPECT_EQ(sink.Joined(), "C0010 P000E");
    EXPECT_TRUE(Protected(s.progPlay, 0x0300));
    s.progEdit.UnadviseSink(&sink);
}

TEST_F(SoundSections, EffectTypeChangeRebindsAndReinitialisesTheSlot) {
    ISection* ifx = s.progEdit.GetIFX();
    ASSERT_NE(ifx, nullptr);
    ifx->AdviseSink(&sink);
    uint8_t* block = s.host.image->curprogram + kProgOffInsertFx;
    // Fills the block with 0x55 so that the memcmp can only pass if the type change rewrote all
    // kSizeFxParams bytes from the initial chunk.
    std::memset(block, 0x55, kSizeFxParams);
    s.progEdit.PutParamIEx(0x1E00, 16, kPutNotify);
    EXPECT_EQ(std::memcmp(block, VINITCHUNK_FX[16], kSizeFxParams), 0);
    EXPECT_EQ(ifx->GetParamCount(), static_cast<int>(TABLEARRAY_FX[16].count));
    // A single "R" means the slot announced one rebind. It did not report each reinitialised
    // parameter one by one.
    EXPECT_EQ(sink.Joined(), "R");
    EXPECT_TRUE(s.host.link.Sent().empty());  // the block is not sent
    ifx->UnadviseSink(&sink);
    // A whole new program rebinds from the types in it.
    s.host.image->curprogram[32] = 52;
    s.progEdit.RawPut(s.host.image->curprogram, 0, 0);
    s.progEdit.OnReinitialized();
    EXPECT_EQ(ifx->GetParamCount(), static_cast<int>(TABLEARRAY_FX[52].count));
}

// A type beyond the last (89) received from the instrument binds the last type's rows; the type
// byte and the effect's 16 bytes stay as they came. A whole program with such a type does the same.
TEST_F(SoundSections, EffectTypeBeyondTheLastBindsTheLastAndKeepsTheBytes) {
    // If types 89 and 0 had the same row count, the count checks below could not tell which
    // binding is in place.
    ASSERT_NE(TABLEARRAY_FX[89].count, TABLEARRAY_FX[0].count);
    struct Slot {
        int typePid;
        unsigned typeOffset, blockOffset;
        // A pointer to an ISoundSection getter lets one loop run over all three effect slots. This
        // is why the section is cast to ISoundSection& before the call.
        ISection* (ISoundSection::*get)();
    };
    const Slot slots[] = {{0x1E00, 32, kProgOffInsertFx, &ISoundSection::GetIFX},
                          {0x2000, 56, kProgOffMasterFx1, &ISoundSection::GetMFX1},
                          {0x2001, 76, kProgOffMasterFx2, &ISoundSection::GetMFX2}};
    for (const Slot& slot : slots) {
        SCOPED_TRACE(slot.typePid);
        ISection* fx = (static_cast<ISoundSection&>(s.progEdit).*slot.get)();
        uint8_t* program = s.host.image->curprogram;
        // 90 is the first type past 89 and 127 a far one. Both must bind type 89's rows.
        for (int type : {90, 127}) {
            // Filling the block with 0x23 first lets the byte loop prove that an out-of-range type
            // leaves the effect's bytes untouched instead of reinitialising them.
            std::memset(program + slot.blockOffset, 0x23, kSizeFxParams);
            s.progEdit.OnRcvMIDIParam(slot.typePid, type);
            s.host.Pump();
            EXPECT_EQ(fx->GetParamCount(), static_cast<int>(TABLEARRAY_FX[89].count)) << type;
            EXPECT_EQ(program[slot.typeOffset], type);
            for (unsigned i = 0; i < kSizeFxParams; ++i) EXPECT_EQ(program[slot.blockOffset + i], 0x23) << i;
        }
        // Resetting to type 0 means the reinitialise step below has to rebind to 89 on its own,
        // reading the out-of-range byte 100.
        s.progEdit.OnRcvMIDIParam(slot.typePid, 0);
        EXPECT_EQ(fx->GetParamCount(), static_cast<int>(TABLEARRAY_FX[0].count));
        program[slot.typeOffset] = 100;
        s.progEdit.OnReinitialized();
        EXPECT_EQ(fx->GetParamCount(), static_cast<int>(TABLEARRAY_FX[89].count));
        EXPECT_EQ(program[slot.typeOffset], 100);
    }
}

TEST_F(SoundSections, GraphicEqBandNamesFollowItsType) {
    s.progEdit.PutParamIEx(0x1E00, 8, kPutNotify);
    ISection* ifx = s.progEdit.GetIFX();
    ifx->AdviseSink(&sink);
    PARAMDESC d;
    // On this type, 0x1F00 switches band labels. Value 1 names 0x1F02 "120Hz" and 0x1F08 "18kHz".
    // The sink sees the change, then one rebind.
    ifx->PutParamIEx(0x1F00, 1, kPutNotify);
    ASSERT_TRUE(ifx->GetParamDesc(0x1F02, &d));
    EXPECT_STREQ(d.name, "120Hz");
    ASSERT_TRUE(ifx->GetParamDesc(0x1F08, &d));
    EXPECT_STREQ(d.name, "18kHz");
    EXPECT_EQ(sink.Joined(), "C1F00 R");
    ifx->UnadviseSink(&sink);
}

TEST_F(SoundSections, AutoReverseTimeRangeFollowsRecMode) {
    s.progEdit.PutParamIEx(0x2000, 42, kPutNotify);
    ISection* mfx = s.progEdit.GetMFX1();
    mfx->AdviseSink(&sink);
    // Type 42's record mode sets the range of 0x2108: 156 for mode 1 and 222 for mode 0. Every
    // switch reports the change first and then the new descriptor.
    mfx->PutParamIEx(0x2100, 1, kPutNotify);
    EXPECT_EQ(Max(*mfx, 0x2108), 156);
    mfx->PutParamIEx(0x2100, 0, kPutNotify);
    EXPECT_EQ(Max(*mfx, 0x2108), 222);
    EXPECT_EQ(sink.Joined(), "C2100 P2108 C2100 P2108");
    mfx->UnadviseSink(&sink);
}

TEST_F(SoundSections, BpmDelayTimeOverFollowsTempoWithoutDividingByZero) {
    s.progEdit.PutParamIEx(0x1E00, 50, kPutNotify);
    ISection* ifx = s.progEdit.GetIFX();
    // The time-over flag 0x1F05 is worked out by the section, so it stays protected and only
    // changes when its inputs change.
    EXPECT_TRUE(Protected(*ifx, 0x1F05));
    s.host.tempo = 40;
    ifx->PutParamIEx(0x1F00, 39, 0);  // MIDI: the host's tempo
    ifx->PutParamIEx(0x1F02, 7, 0);   // base "1"
    // Only the write with kPutNotify triggers the recalculation: 40 bpm, base 7 and times 15 give
    // flag 1. The later 120 bpm with base, adjust and times all 0 gives 0.
    ifx->PutParamIEx(0x1F03, 15, kPutNotify);
    EXPECT_EQ(ifx->GetParamI(0x1F05), 1);
    ifx->PutParamIEx(0x1F00, 120, 0);
    ifx->PutParamIEx(0x1F02, 0, 0);
    ifx->PutParamIEx(0x1F04, 0, 0);
    ifx->PutParamIEx(0x1F03, 0, kPutNotify);
    EXPECT_EQ(ifx->GetParamI(0x1F05), 0);
    // A host without a tempo (0) or a wild one is held to the instrument's range.
    for (int tempo : {0, -5, 100000}) {
        s.host.tempo = tempo;
        ifx->PutParamIEx(0x1F00, 39, kPutNotify);
    }
    EXPECT_EQ(ifx->PutParamI(0x1F05, 0), 0);  // not writable
}

TEST_F(SoundSections, LcrBpmDelayFlagIsTheOrOfItsThreeDelays) {
    s.combiEdit.PutParamIEx(0x0E00, 49, kPutNotify);  // master effect 1
    ISection* fx = s.combiEdit.GetMFX1();
    fx->PutParamIEx(0x0F00, 40, 0);
    // Clears each of the three delays' base and times. The times write carries kPutNotify, so the
    // OR is worked out again after each one.
    for (int base : {0x0F02, 0x0F05, 0x0F08}) {
        fx->PutParamIEx(base, 0, 0);
        fx->PutParamIEx(base + 1, 0, kPutNotify);
    }
    EXPECT_EQ(fx->GetParamI(0x0F0B), 0);
    fx->PutParamIEx(0x0F08, 7, 0);  // right delay: base "1", times 16 at 40 bpm
    fx->PutParamIEx(0x0F09, 15, kPutNotify);
    EXPECT_EQ(fx->GetParamI(0x0F0B), 1);
    // Going from 40 to 240 bpm does not clear the flag, because base 7 times 16 overruns at either
    // tempo.
    fx->PutParamIEx(0x0F00, 240, kPutNotify);  // 16 whole notes are too long at any tempo
    EXPECT_EQ(fx->GetParamI(0x0F0B), 1);
    fx->PutParamIEx(0x0F09, 0, kPutNotify);
    EXPECT_EQ(fx->GetParamI(0x0F0B), 0);
}

TEST_F(SoundSections, TrackSlopeRangesFollowTheZone) {
    ISection* t = s.combiEdit.GetTrack()->GetAt(0);
    // With 34=36, 31=60 and 33=8, the max of 32 is 8. Moving 31 to 47 with 33=0 narrows it to 7.
    // Likewise, 38=1, 35=17 and 36=0 cap 37 at 2.
    t->PutParamIEx(0x0100 + 34, 36, 0);
    t->PutParamIEx(0x0100 + 31, 60, 0);
    t->PutParamIEx(0x0100 + 33, 8, 0);
    EXPECT_EQ(Max(*t, 0x0100 + 32), 8);
    t->PutParamIEx(0x0100 + 31, 47, 0);
    t->PutParamIEx(0x0100 + 33, 0, 0);
    EXPECT_EQ(Max(*t, 0x0100 + 32), 7);
    t->PutParamIEx(0x0100 + 38, 1, 0);
    t->PutParamIEx(0x0100 + 35, 17, 0);
    t->PutParamIEx(0x0100 + 36, 0, 0);
    EXPECT_EQ(Max(*t, 0x0100 + 37), 2);
    t->AdviseSink(&sink);
    t->PutParamIEx(0x0100 + 31, 70, kPutNotify);
    t->PutParamIEx(0x0100 + 36, 1, kPutNotify);
    // Order matters here. Writing 31 (0x011F) first republishes the descriptors of 32 and 33
    // (0x0120, 0x0121) and only then reports its own change. Writing 36 (0x0124) republishes 37
    // (0x0125) first.
    EXPECT_EQ(sink.Joined(), "P0120 P0121 C011F P0125 C0124");
    t->UnadviseSink(&sink);
}

// Track 2 of the multi uses base 0x0300, that is (index + 1) * 0x100. Byte 108 of the chosen
// program is read live from the image, so setting it to 2 and then back to 0 changes the bus list
// without another put.
TEST_F(SoundSections, BusSelectOffersDrumKitIfxOnlyForDrumPrograms) {
    ISection* t = s.multi.GetTrack()->GetAt(2);
    const int base = 0x0300;
    t->PutParamIEx(base, 0, 0);  // program A000
    s.host.image->program[0][0][108] = 2;
    const int withKit = Max(*t, base + 40);
    t->PutParamIEx(base + 40, 0, 0);
    EXPECT_FALSE(Protected(*t, base + 43));
    s.host.image->program[0][0][108] = 0;
    EXPECT_EQ(Max(*t, base + 40), withKit - 1);
    EXPECT_TRUE(Protected(*t, base + 43));
    EXPECT_EQ(t->GetParamI(base + 40), 0);  // what was item 1 now comes first
}

TEST_F(SoundSections, TrackProgramOutsideThePresetBanksReadsNothingBeyondThem) {
    ISection* t = s.multi.GetTrack()->GetAt(0);
    PARAMDESC d;
    // 640+3, 768+3 and 0x3FFF lie past the preset banks. The descriptor must still be built
    // without reading outside them.
    for (int raw : {640 + 3, 768 + 3, 0x3FFF}) {
        s.multi.OnRcvMIDIParam(0x0100, raw);
        EXPECT_TRUE(t->GetParamDesc(0x0100 + 40, &d)) << raw;
    }
    // A raw value of 640+3 reads ROM record 3, so marking that record's byte 108 adds exactly one
    // bus item.
    s.host.rom[3 * kSizeProgram + 108] = 2;  // preset G, program 3, in Drums mode
    s.multi.OnRcvMIDIParam(0x0100, 640 + 3);
    const int withKit = Max(*t, 0x0100 + 40);
    s.host.rom[3 * kSizeProgram + 108] = 0;
    EXPECT_EQ(Max(*t, 0x0100 + 40), withKit - 1);
}

// Play tracks start at PID 0x0000 (0x0302 is track 3), while edit tracks start at 0x0100 (0x0305
// is track 2). Tone adjustments start at 0x1200 in a combination and 0x2B00 in a multi, so 0x3A01
// is 0x2B00 + 15 * 0x100.
TEST_F(SoundSections, PidsRouteToTheirSubSections) {
    ISection* out = nullptr;
    EXPECT_TRUE(s.combiPlay.FindSectionByPID(0x0302, &out));
    EXPECT_EQ(out, s.combiPlay.GetTrack()->GetAt(3));
    EXPECT_TRUE(s.combiPlay.FindSectionByPID(0x0800, &out));
    EXPECT_EQ(out, static_cast<ISection*>(&s.combiPlay));
    struct Case {
        ISoundSection* sec;
        int pid;
        ISection* want;
    } cases[] = {
        {&s.progEdit, 0x1F03, s.progEdit.GetIFX()},
        {&s.progEdit, 0x2205, s.progEdit.GetMFX2()},
        {&s.progEdit, 0x0201, &s.progEdit},
        {&s.combiEdit, 0x0D02, s.combiEdit.GetIFX()},
        {&s.combiEdit, 0x1001, s.combiEdit.GetMFX2()},
        {&s.combiEdit, 0x0305, s.combiEdit.GetTrack()->GetAt(2)},
        {&s.combiEdit, 0x1305, s.combiEdit.GetToneAdj()->GetAt(1)},
        {&s.combiEdit, 0x0C00, &s.combiEdit},
        {&s.multi, 0x1004, s.multi.GetTrack()->GetAt(15)},
        {&s.multi, 0x3A01, s.multi.GetToneAdj()->GetAt(15)},
        {&s.multi, 0x2801, s.multi.GetMFX1()},
        {&s.multi, 0xFF16, &s.multi},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.sec->FindSectionByPID(c.pid, &out)) << std::hex << c.pid;
        EXPECT_EQ(out, c.want) << std::hex << c.pid;
    }
    // Views without a given sub-section return nullptr from its getter rather than an empty
    // object.
    EXPECT_EQ(s.progPlay.GetIFX(), nullptr);
    EXPECT_EQ(s.progEdit.GetTrack(), nullptr);
    EXPECT_EQ(s.combiPlay.GetToneAdj(), nullptr);
}

TEST_F(SoundSections, SubSectionPidBasesBecomeTheSentAddress) {
    EXPECT_GE(s.combiEdit.GetTrack()->GetAt(2)->GetIndexByParamID(0x0302), 0);
    EXPECT_EQ(s.combiEdit.GetTrack()->GetAt(2)->GetIndexByParamID(0x0202), -1);
    // The same track 2 answers to 0x03xx in the edit view and to 0x02xx in the play view.
    EXPECT_GE(s.combiPlay.GetTrack()->GetAt(2)->GetIndexByParamID(0x0202), 0);
    EXPECT_GE(s.multi.GetToneAdj()->GetAt(3)->GetIndexByParamID(0x2E01), 0);
    s.combiEdit.GetTrack()->GetAt(2)->PutParamI(0x0302, 90);
    ASSERT_EQ(s.host.link.Sent().size(), 1u);
    // The sent PID is the PID the track was written through. Bytes 7 and 9 hold 03 and 02, and
    // bytes 10 and 11 are seven-bit halves of the value: 00 5A gives 90. The sent() helper further
    // down reads the same positions.
    EXPECT_EQ(Hex(s.host.link.Sent()[0]), "F0 42 30 7A 41 01 00 03 00 02 00 5A F7");
}

TEST_F(SoundSections, ReceivedChangesReachTheirSubSection) {
    s.combiEdit.OnRcvMIDIParam(0x0302, 33);
    EXPECT_EQ(s.combiEdit.GetTrack()->GetAt(2)->GetParamI(0x0302), 33);
    s.combiPlay.OnRcvMIDIParam(0x0202, 44);
    EXPECT_EQ(s.combiPlay.GetTrack()->GetAt(2)->GetParamI(0x0202), 44);
    s.multi.OnRcvMIDIParam(0x1002, 55);
    EXPECT_EQ(s.multi.GetTrackMIDICh(15) >= 0, true);
    EXPECT_EQ(s.multi.GetTrack()->GetAt(15)->GetParamI(0x1002), 55);
}

// Choosing destination 1 reshapes the value row 0x1201 from template row 1. It takes that row's
// max and its initial value, held to the row's range. The value's descriptor is reported before
// the destination's change.
TEST_F(SoundSections, ToneAdjustValueTakesItsDestinationsShape) {
    ISection* ta = s.combiEdit.GetToneAdj()->GetAt(0);
    ta->AdviseSink(&sink);
    ta->PutParamIEx(0x1200, 1, kPutNotify);
    PARAMDESC dest, value, tmpl;
    ASSERT_TRUE(ta->GetParamDesc(0x1200, &dest));
    EXPECT_EQ(dest.maxval, static_cast<int>(TABLEDESC_TONEADJDESTTMPL.count) - 1);
    ASSERT_TRUE(ta->GetParamDesc(0x1201, &value));
    const CParamTable* t = CParamTable::GetInstance(TABLEDESC_TONEADJDESTTMPL, kPmidTolva);
    tmpl = *t->GetAt(1);
    EXPECT_EQ(value.pid, 0x1201);
    EXPECT_EQ(value.maxval, tmpl.maxval);
    EXPECT_EQ(ta->GetParamI(0x1201), std::clamp(tmpl.initval, tmpl.minval, tmpl.maxval));
    EXPECT_EQ(sink.Joined(), "P1201 C1200");
    ta->UnadviseSink(&sink);
}

TEST_F(SoundSections, MultiTrackSoundCallsCheckTheTrack) {
    SOUNDINDEX snd{1, 200};
    s.multi.AdviseSink(&sink);
    // Track 16 is outside the multi, so the call returns 0 and leaves the caller's number (200)
    // unchanged. Track -1 is treated the same way.
    EXPECT_EQ(s.multi.PutTrackSound(16, snd), 0);
    EXPECT_EQ(snd.number, 200);
    EXPECT_EQ(s.multi.PutTrackSound(-1, 5), 0);
    EXPECT_EQ(s.multi.GetTrackMIDICh(16), -1);
    s.multi.PutTrackSound(4, snd);
    // For a valid track, the number 200 comes back as 72. The track row then stores 128 + 72. The
    // int form that follows keeps that 128 and only sets the number, and neither form sends
    // anything.
    EXPECT_EQ(snd.number, 72);
    EXPECT_EQ(s.multi.GetTrack()->GetAt(4)->GetParamI(0x0500), 128 + 72);
    s.multi.PutTrackSound(4, 3);
    EXPECT_EQ(s.multi.GetTrack()->GetAt(4)->GetParamI(0x0500), 128 + 3);
    EXPECT_TRUE(s.host.link.Sent().empty());
    s.multi.UnadviseSink(&sink);
}

TEST_F(SoundSections, TempoArpeggiatorAndPageRowsTellTheRealtimeSection) {
    struct Case {
        ISection* sec;
        int tempo, gate, velocity, length, pageAB, pageMSB;
    } cases[] = {
        {&s.progPlay, 0x0100, 0x0102, 0x0103, 0x0104, 0x0302, 0x0303},
        {&s.progEdit, 0x1C00, 0x1C02, 0x1C03, 0x1C04, 0x0016, 0x0019},
        {&s.combiPlay, 0x0800, 0x0804, 0x0805, 0x0806, 0x0B02, 0x0B03},
        {&s.combiEdit, 0x0900, 0x0904, 0x0905, 0x0906, 0x000E, 0x000F},
        {&s.multi, 0x2200, 0x2204, 0x2205, 0x2206, 0x000D, 0x000E},
    };
    s.rtc.AdviseSink(&sink);
    for (const Case& c : cases) {
        // The sink is cleared before each section's run, so the joined string covers that section
        // alone. The realtime section gets C800C, C8009, C800A and C800B in the same order as the
        // writes.
        sink.Clear();
        for (int pid : {c.tempo, c.gate, c.velocity, c.length}) c.sec->PutParamIEx(pid, 100, kPutNotify);
        EXPECT_EQ(sink.Joined(), "C800C C8009 C800A C800B") << std::hex << c.tempo;
        sink.Clear();
        // Setting the MSB row without notifying means that only the AB write can be what clears
        // it. Each of the two page choices then reaches the realtime section as one C8000.
        c.sec->PutParamIEx(c.pageMSB, 1, 0);
        c.sec->PutParamIEx(c.pageAB, 1, kPutNotify);
        EXPECT_EQ(c.sec->GetParamI(c.pageMSB), 0) << std::hex << c.pageAB;
        c.sec->PutParamIEx(c.pageMSB, 1, kPutNotify);
        EXPECT_EQ(c.sec->GetParamI(c.pageAB), 0) << std::hex << c.pageMSB;
        EXPECT_EQ(sink.Joined(), "C8000 C8000") << std::hex << c.pageAB;
    }
    s.rtc.UnadviseSink(&sink);
}

TEST_F(SoundSections, APageRowChosenClearsTheOtherRowOnTheInstrumentToo) {
    // The parameter changes sent, as "PID=value".
    auto sent = [this] {
        std::string out;
        char one[16];
        for (const auto& m : s.host.link.Sent()) {
            // Each message is read the same way as in the sent-address test: PID from bytes 7 and
            // 9, value from bytes 10 and 11. The link is then cleared so every call sees only the
            // newest writes.
            std::snprintf(one, sizeof one, "%s%02X%02X=%d", out.empty() ? "" : " ", m[7], m[9],
                          m[10] << 7 | m[11]);
            out += one;
        }
        s.host.link.Clear();
        return out;
    };
    struct Case {
        ISection* sec;
        int pageAB, pageMSB;
    } cases[] = {
        {&s.progPlay, 0x0302, 0x0303},  {&s.progEdit, 0x0016, 0x0019}, {&s.combiPlay, 0x0B02, 0x0B03},
        {&s.combiEdit, 0x000E, 0x000F}, {&s.multi, 0x000D, 0x000E},    {&s.global, 0x7C0E, 0x7C0F},
    };
    char ab[8], msb[8];
    for (const Case& c : cases) {
        std::snprintf(ab, sizeof ab, "%04X", c.pageAB);
        std::snprintf(msb, sizeof msb, "%04X", c.pageMSB);
        SCOPED_TRACE(ab);
        c.sec->PutParamIEx(c.pageMSB, 1, 0);
        // Throws away whatever the silent MSB write and earlier cases left on the link.
        sent();
        c.sec->PutParamI(c.pageAB, 1);  // C to B
        // Choosing one row sends that row's value first and then the other row's clearing 0.
        EXPECT_EQ(sent(), std::string(ab) + "=1 " + msb + "=0");
        EXPECT_EQ(c.sec->GetParamI(c.pageMSB), 0);
        c.sec->PutParamI(c.pageMSB, 1);  // B to C
        EXPECT_EQ(sent(), std::string(msb) + "=1 " + ab + "=0");
        EXPECT_EQ(c.sec->GetParamI(c.pageAB), 0);
        c.sec->PutParamI(c.pageMSB, 0);  // C to A: the other row is clear already
        EXPECT_EQ(sent(), std::string(msb) + "=0");
    }
}

TEST_F(SoundSections, ARecordThatArrivesKeepsTheTimeOverFlagsItCameWith) {
    // Master effect 2 a St. BPM delay whose left delay (40 bpm, base "1", times 16) is too long, its
    // flag left clear as a record may bring it.
    const int base = CCombiEditSectionImpl::kRules.fxBase[2];
    // Sets type 50 with notify so that the slot rebinds. The inputs below are then written without
    // notify, leaving the flag at 0 just as an incoming record would.
    s.combiEdit.PutParamIEx(CCombiEditSectionImpl::kRules.fxTypePid[2], 50, kPutNotify);
    ISection* fx = s.combiEdit.GetMFX2();
    // Local offsets: 0 is BPM, 2 the left base, 3 its times and 4 its adjust. The flag sits at 5.
    for (const auto& [local, value] : {std::pair{0, 40}, {2, 7}, {3, 15}, {4, 0}})
        fx->PutParamIEx(base + local, value, 0);
    ASSERT_EQ(fx->GetParamI(base + 5), 0);
    const uint8_t* combi = s.host.image->curcombi;
    const std::vector<uint8_t> before(combi, combi + kSizeCombi);
    // What the owner does once a combination was chosen or received.
    s.combiPlay.OnReinitialized();
    s.combiEdit.OnReinitialized();
    // Reinitialising must not work the flags out again: the record, flag byte included, stays as
    // it arrived.
    EXPECT_EQ(std::vector<uint8_t>(combi, combi + kSizeCombi), before);
    EXPECT_EQ(fx->GetParamI(base + 5), 0);
    // The user's edit of an input works the flag out.
    fx->PutParamIEx(base + 3, 15, kPutNotify);
    EXPECT_EQ(fx->GetParamI(base + 5), 1);
}

TEST_F(SoundSections, AnEditViewWithoutAnImageHasNothingToReadOrWrite) {
    CProgEditSectionImpl edit;
    // The third Init argument is nullptr here, so every put and get below should find nothing
    // behind it. RawSize still reports the program size.
    edit.Init(&s.host, &s.rtc, nullptr);
    ASSERT_NE(edit.GetIFX(), nullptr);
    EXPECT_EQ(edit.PutParamI(0x1E00, 8), 0);
    EXPECT_EQ(edit.GetIFX()->PutParamI(0x1F00, 3), 0);
    EXPECT_EQ(edit.GetIFX()->GetParamI(0x1F00), 0);
    EXPECT_EQ(edit.RawSize(), kSizeProgram);
    uint8_t buf[4] = {};
    EXPECT_EQ(edit.RawGet(buf, 0, 4), 0u);
    EXPECT_TRUE(s.host.link.Sent().empty());
}

TEST_F(SoundSections, ControlTrackWithSendSendsTheMultiAndItsKnobsAgain) {
    s.host.SetMode(kModeMulti);
    s.multi.PutParamIEx(0xFF16, 2, 0);
    // The knob is moved while track 2 is the control track, before the switch to track 5.
    s.rtc.PutParamIEx(CRTCSectionImpl::kPidCutoff, 90, 0);  // moved on track 2
    s.host.link.Clear();
    s.multi.PutParamIEx(0xFF16, 5, kPutPlain);
    auto sent = s.host.link.Sent();
    ASSERT_GE(sent.size(), 2u);
    // The first message must be a single current-multi dump. Only its leading bytes and its total
    // size are compared.
    EXPECT_EQ(Hex(std::vector<uint8_t>(sent[0].begin(), sent[0].begin() + 5)), "F0 42 30 7A 4A");
    EXPECT_EQ(sent[0].size(), SXDumpMessageSize(SXDump::CurMulti, SXScope::One, kPmidTolva));
    const int ch = s.multi.GetTrackMIDICh(2);
    // The knob value is sent again as a control change on track 2's channel, the track where it
    // was moved, not on the new control track's.
    EXPECT_EQ(Hex(sent[1]), Hex({static_cast<uint8_t>(0xB0 | ch), 74, 90}));
    EXPECT_EQ(s.multi.GetParamI(0xFF16), 5);
}

}  // namespace
}  // namespace QorX0
