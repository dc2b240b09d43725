// Global section with its arpeggiator rows over the current sound, and the array sections: selection,
// element addressing, protection and the messages each sends.
#include <gtest/gtest.h>

#include <cstring>

#include "Common/Model/Presets.h"
#include "Support/SectionSet.h"

namespace QorX0 {
namespace {

// Each test gets a fresh SectionSet whose sections share one host; the sink records observer
// calls, and Joined lists them as the tests read them: R where a reinitialisation is expected, and
// C followed by a parameter id in hex.
class GlobalSections : public ::testing::Test {
protected:
    SectionSet s;
    RecordingSink sink;
};

TEST_F(GlobalSections, ArpeggiatorRowsReadTheSoundOfTheModeShown) {
    // The same row is backed by a different sound in each mode: program edit's 0x1C00 and the
    // multi's 0x2200.
    s.progEdit.PutParamIEx(0x1C00, 100, 0);
    s.multi.PutParamIEx(0x2200, 150, 0);
    s.host.virtualMode = kModeProgEdit;
    EXPECT_EQ(s.global.GetParamI(0x7C13), 100);
    s.host.virtualMode = kModeMulti;
    EXPECT_EQ(s.global.GetParamI(0x7C13), 150);
    PARAMDESC d;
    // In modes 6, 5 and 10 the row has no sound behind it: it has no description, reads 0, and a
    // write returns 0.
    for (int mode : {6, 5, 10}) {
        s.host.virtualMode = static_cast<unsigned char>(mode);
        EXPECT_FALSE(s.global.GetParamDesc(0x7C13, &d)) << mode;
        EXPECT_EQ(s.global.GetParamI(0x7C13), 0);
        EXPECT_EQ(s.global.PutParamI(0x7C13, 99), 0);
    }
}

TEST_F(GlobalSections, ArpeggiatorRowWritesTheSoundAndSendsAsGlobalMode6) {
    s.host.virtualMode = kModeProgEdit;
    // A write through the global row is stored in program edit's 0x1C00, and exactly one message
    // goes out.
    EXPECT_EQ(s.global.PutParamI(0x7C13, 130), 130);
    EXPECT_EQ(s.progEdit.GetParamI(0x1C00), 130);
    ASSERT_EQ(s.host.link.Sent().size(), 1u);
    EXPECT_EQ(Hex(s.host.link.Sent()[0]), "F0 42 30 7A 41 06 00 7C 00 13 01 02 F7");
}

TEST_F(GlobalSections, CombinationArpeggiatorFollowsTheArpeggiatorSelect) {
    s.host.virtualMode = kModeCombiEdit;
    s.host.soundMode = kModeCombiPlay;
    // 0x7C01 reads 0x0A01 while the arpeggiator select is 0 and 0x0B01 once it is 1, so the values
    // 1 and 4 tell the two apart.
    s.combiEdit.PutParamIEx(0x0A01, 1, 0);
    s.combiEdit.PutParamIEx(0x0B01, 4, 0);
    EXPECT_EQ(s.global.GetParamI(0x7C01), 1);
    s.patterns.PutParamIEx(CGArraySectionImpl::kPidArpSelect, 1, 0);
    EXPECT_EQ(s.global.GetParamI(0x7C01), 4);
    // In program play the select's description allows only 0.
    s.host.soundMode = kModeProgPlay;  // programs have one arpeggiator
    PARAMDESC d;
    ASSERT_TRUE(s.patterns.GetParamDesc(CGArraySectionImpl::kPidArpSelect, &d));
    EXPECT_EQ(d.maxval, 0);
}

TEST_F(GlobalSections, RealtimePageRowsExcludeEachOther) {
    s.host.virtualMode = kModeProgEdit;
    s.rtc.AdviseSink(&sink);
    s.global.PutParamIEx(0x7C0E, 1, kPutNotify);
    // Setting the second row clears program edit's 0x0016 and sets 0x0019; the sink sees two
    // changes on 0x8000 and then one on 0x800C.
    s.global.PutParamIEx(0x7C0F, 1, kPutNotify);
    EXPECT_EQ(s.progEdit.GetParamI(0x0016), 0);
    EXPECT_EQ(s.progEdit.GetParamI(0x0019), 1);
    s.global.PutParamIEx(0x7C13, 90, kPutNotify);
    EXPECT_EQ(sink.Joined(), "C8000 C8000 C800C");
    s.rtc.UnadviseSink(&sink);
}

TEST_F(GlobalSections, DrumKitSelectionIsClampedAndSent) {
    s.host.mode = kModeGlobal;  // the instrument takes the choice in global mode
    s.kits.AdviseSink(&sink);
    // Index 45 is clamped to 39 (the last of 40 kits) and 200 to 127; the result packs the second
    // value in the high 32 bits and the index in the low: (127 << 32) | 39.
    EXPECT_EQ(s.kits.Select(45, 200), (uint64_t{127} << 32) | 39);
    EXPECT_EQ(s.kits.GetCurSel(), 39u);
    ASSERT_EQ(s.host.link.Sent().size(), 1u);
    EXPECT_EQ(Hex(s.host.link.Sent()[0]), MsgHex(SXDrumkitParamChange(0, 39, 127, 32, 0)));
    EXPECT_EQ(sink.Joined(), "R");
    s.kits.UnadviseSink(&sink);
}

// In any other mode the instrument refuses a choice of what its global pages edit: the selections
// move, and nothing is sent (each change names its item) nor written to the current sound.
TEST_F(GlobalSections, SelectionsOutsideGlobalModeAreTheEditorsAlone) {
    // For each mode other than global, the selections move but no message is sent and program
    // edit's 0x1D00 keeps its value.
    for (unsigned char mode : {kModeProgPlay, kModeCombiPlay, kModeMulti}) {
        SCOPED_TRACE(static_cast<int>(mode));
        s.host.SetMode(mode);
        s.host.virtualMode = kModeProgEdit;
        s.host.link.Clear();
        const int pattern = s.progEdit.GetParamI(0x1D00);
        EXPECT_EQ(s.kits.Select(9, 60), (uint64_t{60} << 32) | 9);
        // The pattern picked differs from the sound's current one, so the selection really
        // changes.
        EXPECT_EQ(s.patterns.Select(pattern == 7 ? 8 : 7, 0), pattern == 7 ? 8u : 7u);
        EXPECT_EQ(s.exts.Select(3, 0), 3u);
        EXPECT_TRUE(s.host.link.Sent().empty());
        EXPECT_EQ(s.progEdit.GetParamI(0x1D00), pattern);
    }
}

TEST_F(GlobalSections, DrumKitRowsAddressTheSelectedKit) {
    s.kits.Select(7, 3);
    s.host.link.Clear();
    // Row 0x0304 addresses kit 7; its description's record points into drumkit[7], and the message
    // carries kit 7, the select's second value 3, and the row's low byte 4.
    EXPECT_EQ(s.kits.PutParamI(0x0304, -5), -5);
    PARAMDESC d;
    ASSERT_TRUE(s.kits.GetParamDesc(0x0304, &d));
    EXPECT_EQ(d.record, s.host.image->drumkit[7]);
    ASSERT_EQ(s.host.link.Sent().size(), 1u);
    EXPECT_EQ(Hex(s.host.link.Sent()[0]), MsgHex(SXDrumkitParamChange(0, 7, 3, 4, -5)));
    ASSERT_TRUE(s.kits.GetParamDesc(0x0301, &d));
    // The sample row's range ends at kDrumSampleCountTolva - 1.
    EXPECT_EQ(d.maxval, static_cast<int>(kDrumSampleCountTolva) - 1);
}

TEST_F(GlobalSections, PresetPatternsAreReadOnlyAndUserPatternsSendAsTheirNumber) {
    s.host.virtualMode = kModeGlobal;
    s.patterns.Select(3, 0);
    // Pattern 3 is a preset: the write returns 0.
    EXPECT_EQ(s.patterns.PutParamI(0x0003, 1), 0);
    std::vector<uint8_t> presets(PresetArpPatterns(),
                                 PresetArpPatterns() + kArpPresetCount * kSizeArpPattern);
    s.patterns.PutParamIEx(0x0003, 1, kPutForce | kPutSend);
    // Even a forced, sent write leaves the preset table byte for byte as it was.
    EXPECT_EQ(std::memcmp(presets.data(), PresetArpPatterns(), presets.size()), 0);
    s.patterns.Select(5, 0);
    s.host.link.Clear();
    // Pattern 5 is stored in arppattern[0] and is sent as user pattern number 0.
    EXPECT_EQ(s.patterns.PutParamI(0x0003, 1), 1);
    EXPECT_NE(s.host.image->arppattern[0][16] & 0x10, 0);
    ASSERT_EQ(s.host.link.Sent().size(), 1u);
    EXPECT_EQ(Hex(s.host.link.Sent()[0]), MsgHex(SXArpPatternParamChange(0, 0, 3, 0, 1)));
    s.host.link.Clear();
    s.patterns.PutParamI(0x0205, 60);  // step 2's tone
    ASSERT_EQ(s.host.link.Sent().size(), 1u);
    EXPECT_EQ(Hex(s.host.link.Sent()[0]),
              MsgHex(SXArpPatternParamChange(0, 0, 5, 2, s.patterns.GetParamI(0x0205))));
}

TEST_F(GlobalSections, PatternSelectionGoesToTheSoundAsItsPatternNumber) {
    s.host.mode = kModeGlobal;
    s.host.virtualMode = kModeProgEdit;
    // 300 is clamped to 255, the last of 256 patterns, and written into the sound's 0x1D00 as well
    // as sent once.
    s.patterns.Select(300, 0);
    EXPECT_EQ(s.patterns.GetCurSel(), 255u);
    EXPECT_EQ(s.progEdit.GetParamI(0x1D00), 255);
    ASSERT_EQ(s.host.link.Sent().size(), 1u);
    EXPECT_EQ(Hex(s.host.link.Sent()[0]), MsgHex(SXParamChange(0, 6, 0x7C00, 255)));
}

TEST_F(GlobalSections, ExternalControlSelectionIsClampedAndSent) {
    s.host.mode = kModeGlobal;
    // 70 is clamped to 63, the last of 64 entries; the one message names entry 63.
    EXPECT_EQ(s.exts.Select(70, 9), 63u);
    ASSERT_EQ(s.host.link.Sent().size(), 1u);
    EXPECT_EQ(Hex(s.host.link.Sent()[0]), MsgHex(SXExtControlParamChange(0, 63, 24, 0)));
    s.host.link.Clear();
    // A row write names the same entry, with the row's id 12 and the value 20.
    s.exts.PutParamI(0x000C, 20);
    EXPECT_EQ(Hex(s.host.link.Sent()[0]), MsgHex(SXExtControlParamChange(0, 63, 12, 20)));
}

TEST_F(GlobalSections, ReceivedKitChangeMovesTheSelectionWithOneReinitialisation) {
    s.host.mode = kModeGlobal;
    s.kits.Select(2, 0);
    s.kits.AdviseSink(&sink);
    // A received change for kit 7 while kit 2 is selected moves the selection, writes the value
    // and reinitialises the observers once; a second change on kit 7 only reports the row.
    s.kits.OnRcvMIDIGlobalArrayParam(0x0304, 7, -9);
    EXPECT_EQ(s.kits.GetCurSel(), 7u);
    EXPECT_EQ(s.kits.GetParamI(0x0304), -9);
    EXPECT_EQ(sink.Joined(), "R");
    s.kits.OnRcvMIDIGlobalArrayParam(0x0304, 7, 4);
    EXPECT_EQ(sink.Joined(), "R C0304");
    // Kit 40 is past the last kit, so the change is ignored and the selection stays.
    s.kits.OnRcvMIDIGlobalArrayParam(0x0304, 40, 4);  // no such kit
    EXPECT_EQ(s.kits.GetCurSel(), 7u);
    // Received changes send nothing; the one message is from the earlier Select.
    EXPECT_EQ(s.host.link.Sent().size(), 1u);  // only the Select
    s.kits.UnadviseSink(&sink);
}

// A received change on a row that is protected where it lands (a preset pattern) writes nothing
// and tells the observers nothing; moving the selection there still reinitialises them once.
TEST_F(GlobalSections, ReceivedChangeOnAProtectedRowWritesAndTellsNothing) {
    s.patterns.Select(7, 0);
    s.patterns.AdviseSink(&sink);
    const int pid = 0x0003;
    // A change for pattern 2 moves the selection there, but the row is protected, so the value is
    // not written.
    s.patterns.OnRcvMIDIGlobalArrayParam(pid, 2, 1);  // preset pattern 2: moves there, protected
    EXPECT_EQ(s.patterns.GetCurSel(), 2u);
    EXPECT_EQ(sink.Joined(), "R");
    const int before = s.patterns.GetParamI(pid);
    // No value, whether zero, in range or negative, changes the row or adds an observer call.
    for (int value : {0, 1, 5, -3}) {
        s.patterns.OnRcvMIDIGlobalArrayParam(pid, 2, value);
        EXPECT_EQ(s.patterns.GetParamI(pid), before) << value;
        EXPECT_EQ(sink.Joined(), "R") << value;
    }
    EXPECT_TRUE(s.host.link.Sent().size() <= 1u);  // at most the Select
    s.patterns.UnadviseSink(&sink);
}

TEST_F(GlobalSections, PatternSelectionFollowsTheSoundsPattern) {
    s.host.virtualMode = kModeProgEdit;
    s.progEdit.PutParamIEx(0x1D00, 9, 0);
    // APATUpdateSel takes the selection from the current sound's 0x1D00.
    s.patterns.APATUpdateSel();
    EXPECT_EQ(s.patterns.GetCurSel(), 9u);
    s.host.virtualMode = kModeGlobal;  // no sound: no pattern number
    s.patterns.APATUpdateSel();
    // In global mode there is no sound, so the selection falls to 0.
    EXPECT_EQ(s.patterns.GetCurSel(), 0u);
}

TEST_F(GlobalSections, NamesListEveryElement) {
    // The counts match the clamps above: kits to 39, patterns to 255, external controls to 63.
    EXPECT_EQ(s.kits.GetNames()->GetCount(), 40u);
    EXPECT_EQ(s.patterns.GetNames()->GetCount(), 256u);
    EXPECT_EQ(s.exts.GetNames()->GetCount(), 64u);
}

}  // namespace
}  // namespace QorX0
