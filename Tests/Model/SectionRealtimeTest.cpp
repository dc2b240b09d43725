// Realtime controls: knobs sent as control changes on the right channel, page-B assignments, page
// and arpeggiator rows over the current sound, incoming control changes, knob state.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Support/SectionSet.h"

namespace QorX0 {
namespace {

// Every test starts in program edit mode.
class RealtimeSection : public ::testing::Test {
protected:
    void SetUp() override { s.host.SetMode(kModeProgEdit); }
    // Track t of the multi on channel ch (stored 0-15) with status st (0 INT, 1 Off, 2 BTH).
    void Track(int t, int ch, int st) {
        // Track t's rows have ids (t + 1) * 0x100 plus the row: row 4 is the channel and row 3 the
        // status, so track 3 uses 0x0404 and 0x0403.
        ISection* track = s.multi.GetTrack()->GetAt(static_cast<unsigned>(t));
        track->PutParamIEx((t + 1) * 0x100 + 4, ch, 0);
        track->PutParamIEx((t + 1) * 0x100 + 3, st, 0);
    }
    // Each message sent so far, as a hex string.
    std::vector<std::string> Sent() {
        std::vector<std::string> out;
        for (const auto& m : s.host.link.Sent()) out.push_back(Hex(m));
        return out;
    }
    SectionSet s;
    RecordingSink sink;
};

TEST_F(RealtimeSection, IncomingCutoffIsFollowedAndNotSentBack) {
    // A control change 74 with status 0xB0 sets the cutoff knob to 100, and its state byte becomes
    // 0x80 | 100 = 0xE4; nothing is sent back.
    s.rtc.OnRcvMIDICC(0xB0, 74, 100);
    EXPECT_EQ(s.rtc.GetParamI(CRTCSectionImpl::kPidCutoff), 100);
    EXPECT_EQ(s.rtc.GetStat().knob[0][0], 0xE4);
    EXPECT_TRUE(s.host.link.Sent().empty());
    // The same control on a channel that is not followed leaves the value alone.
    s.rtc.OnRcvMIDICC(0xB3, 74, 10);  // another channel
    EXPECT_EQ(s.rtc.GetParamI(CRTCSectionImpl::kPidCutoff), 100);
}

TEST_F(RealtimeSection, KnobsGoOutOnTheGlobalChannelOrTheCurrentTracks) {
    s.rtc.PutParamI(CRTCSectionImpl::kPidCutoff, 90);
    // In program edit the knob goes out with status B0, control 0x4A (74) and value 0x5A (90).
    EXPECT_EQ(Sent(), std::vector<std::string>{"B0 4A 5A"});
    s.host.SetMode(kModeMulti);
    Track(3, 4, 0);
    s.multi.PutParamIEx(CMultiSectionImpl::kPidCurTrack, 3, 0);
    s.host.link.Clear();
    s.rtc.PutParamI(CRTCSectionImpl::kPidCutoff, 90);
    // In multi mode the knob uses the current track's stored channel 4, giving B4, and its state
    // is kept under knob[3], the current track.
    EXPECT_EQ(Sent(), std::vector<std::string>{"B4 4A 5A"});
    EXPECT_EQ(s.rtc.GetStat().knob[3][0], 0x80 | 90);
}

TEST_F(RealtimeSection, PageBKnobsSendWhatTheirAssignmentSays) {
    struct Case {
        int type;
        std::string sent;
    } cases[] = {
        {5, MsgHex(SXMasterVolume(0, 100))},
        {0, ""},
        {13, "B0 4A 64"},
        {29, "B0 00 64"},
        {124, "B0 5F 64"},
        {120, "B0 5B 64"},
    };
    for (const Case& c : cases) {
        // Program edit's 0x0012 picks the page-B knob's assignment: type 5 sends a master volume
        // message, type 0 sends nothing, and the others send the listed control changes.
        s.progEdit.PutParamIEx(0x0012, c.type, 0);
        s.host.link.Clear();
        s.rtc.PutParamI(0x8005, 100);
        auto sent = Sent();
        EXPECT_EQ(sent.empty() ? "" : sent[0], c.sent) << c.type;
        // The knob's state is updated under every assignment, including the one that sends
        // nothing.
        EXPECT_EQ(s.rtc.GetStat().knob[0][4], 0x80 | 100) << c.type;
    }
}

TEST_F(RealtimeSection, PageCSetsTheMsbRowAndReadsBack) {
    // Page C (2) sets 0x0019 and clears 0x0016; page 1 does the reverse, and the page reads back
    // from those rows.
    s.rtc.PutParamI(CRTCSectionImpl::kPidPage, 2);
    EXPECT_EQ(s.progEdit.GetParamI(0x0016), 0);
    EXPECT_EQ(s.progEdit.GetParamI(0x0019), 1);
    EXPECT_EQ(s.rtc.GetParamI(CRTCSectionImpl::kPidPage), 2);
    s.rtc.PutParamI(CRTCSectionImpl::kPidPage, 1);
    EXPECT_EQ(s.progEdit.GetParamI(0x0019), 0);
    EXPECT_EQ(s.progEdit.GetParamI(0x0016), 1);
    EXPECT_EQ(s.rtc.GetParamI(CRTCSectionImpl::kPidPage), 1);
    s.host.SetMode(kModeGlobal);
    s.host.virtualMode = 7;  // a mode without pages
    s.rtc.AdviseSink(&sink);
    // In mode 7, which has no pages, a notified write reports a change on 0x8000 and then a
    // reinitialisation.
    s.rtc.PutParamIEx(CRTCSectionImpl::kPidPage, 0, kPutNotify);
    EXPECT_EQ(sink.Joined(), "C8000 R");
    s.rtc.UnadviseSink(&sink);
}

TEST_F(RealtimeSection, ArpeggiatorAndTempoRowsAreTheCurrentSounds) {
    s.host.SetMode(kModeProgPlay);
    s.host.link.Clear();
    // In program play the tempo row is program play's 0x0100, and the write is sent as one
    // parameter change.
    s.rtc.PutParamI(CRTCSectionImpl::kPidTempo, 100);
    EXPECT_EQ(s.progPlay.GetParamI(0x0100), 100);
    EXPECT_EQ(s.rtc.GetParamI(CRTCSectionImpl::kPidTempo), 100);
    EXPECT_EQ(Sent(), std::vector<std::string>{MsgHex(SXParamChange(0, 2, 0x0100, 100))});
    s.host.SetMode(kModeGlobal);
    s.host.virtualMode = kModeMulti;
    // The multi's 0x2200 is set while the host is in global mode with a virtual multi mode; in
    // multi mode the tempo row reads it back.
    s.multi.PutParamIEx(0x2200, 77, 0);
    s.host.SetMode(kModeMulti);
    EXPECT_EQ(s.rtc.GetParamI(CRTCSectionImpl::kPidTempo), 77);
}

TEST_F(RealtimeSection, TextEntryOfSoundRowsChangesTheSound) {
    RecordingSink sound;
    s.progEdit.AdviseSink(&sound);
    // The text is parsed, stored in program edit's 0x1C00, sent, and reported to the sound's own
    // observers as a change on 0x1C00.
    EXPECT_EQ(multiszlong(s.rtc.PutParamS(CRTCSectionImpl::kPidTempo, "99")), "99");
    EXPECT_EQ(s.progEdit.GetParamI(0x1C00), 99);
    EXPECT_EQ(s.rtc.GetParamI(CRTCSectionImpl::kPidTempo), 99);
    EXPECT_EQ(Sent(), std::vector<std::string>{MsgHex(SXParamChange(0, 3, 0x1C00, 99))});
    EXPECT_EQ(sound.Joined(), "C1C00");
    // The letter C selects page 2.
    s.rtc.PutParamS(CRTCSectionImpl::kPidPage, "C");
    EXPECT_EQ(s.progEdit.GetParamI(0x0019), 1);
    EXPECT_EQ(s.rtc.GetParamI(CRTCSectionImpl::kPidPage), 2);
    s.rtc.PutParamS(CRTCSectionImpl::kPidCutoff, "33");
    EXPECT_EQ(s.rtc.GetParamI(CRTCSectionImpl::kPidCutoff), 33);
    EXPECT_EQ(s.rtc.GetStat().knob[0][0], 0x80 | 33);
    s.progEdit.UnadviseSink(&sound);
}

TEST_F(RealtimeSection, MultiPanChangeReachesEveryPlayingTrackOnThatChannel) {
    s.host.SetMode(kModeMulti);
    for (int t = 0; t < 16; ++t) Track(t, 9, 0);
    Track(0, 1, 0);
    Track(4, 1, 2);
    Track(6, 1, 1);  // Off
    for (int t : {0, 4, 6}) s.multi.GetTrack()->GetAt(t)->PutParamIEx((t + 1) * 0x100 + 1, 30, 0);
    // Control 10 on status 0xB1 (stored channel 1) reaches tracks 0 and 4, whose status is 0 and
    // 2, but not track 6, which is Off and keeps 30; nothing is sent.
    s.rtc.OnRcvMIDICC(0xB1, 10, 0);
    EXPECT_EQ(s.multi.GetTrack()->GetAt(0)->GetParamI(0x0101), 1);
    EXPECT_EQ(s.multi.GetTrack()->GetAt(4)->GetParamI(0x0501), 1);
    EXPECT_EQ(s.multi.GetTrack()->GetAt(6)->GetParamI(0x0701), 30);
    EXPECT_TRUE(s.host.link.Sent().empty());
}

TEST_F(RealtimeSection, CombinationSendLevelFollowsOnlyTheGlobalChannel) {
    s.host.SetMode(kModeCombiEdit);
    ISection* t0 = s.combiEdit.GetTrack()->GetAt(0);
    ISection* t1 = s.combiEdit.GetTrack()->GetAt(1);
    // Track 0's stored channel 16 is the global channel here.
    t0->PutParamIEx(0x0104, 16, 0);  // the global channel
    t0->PutParamIEx(0x0103, 0, 0);
    t1->PutParamIEx(0x0204, 5, 0);
    t1->PutParamIEx(0x0203, 0, 0);
    s.rtc.OnRcvMIDICC(0xB5, 93, 33);  // not the global channel: ignored
    s.rtc.OnRcvMIDICC(0xB0, 93, 44);
    // The control change on 0xB0 reaches only track 0's 0x0129, not track 1 on channel 5.
    EXPECT_EQ(t0->GetParamI(0x0129), 44);
    EXPECT_NE(t1->GetParamI(0x0229), 44);
    // With 0x0C06 at 17, control 8 on status 0xB5 sets the combination's 0x0C02 to 20.
    s.combiEdit.PutParamIEx(0x0C06, 17, 0);  // All Routed
    s.rtc.OnRcvMIDICC(0xB5, 8, 20);
    EXPECT_EQ(s.combiEdit.GetParamI(0x0C02), 20);
}

TEST_F(RealtimeSection, RestoredStateIsResentPerTrackAndTheTrackComesBack) {
    s.host.SetMode(kModeMulti);
    for (int t = 0; t < 16; ++t) Track(t, t, 0);
    s.multi.PutParamIEx(CMultiSectionImpl::kPidCurTrack, 2, 0);
    RTCSTAT st = {};
    // 0xC0 is a moved knob at 64; restoring it sends B5 4A 40 on track 5's channel 5, and the
    // current track stays 2.
    st.knob[5][0] = 0xC0;
    s.host.link.Clear();
    EXPECT_TRUE(s.rtc.RestoreStat(st, kPutSend));
    EXPECT_EQ(Sent(), std::vector<std::string>{"B5 4A 40"});
    EXPECT_EQ(s.multi.GetParamI(CMultiSectionImpl::kPidCurTrack), 2);
    EXPECT_EQ(s.rtc.GetStat().knob[5][0], 0xC0);
}

// A multi's knobs go track by track on each track's channel while the control track stays where it
// is (a save, or another thread, reads it meanwhile), and the knobs shown are the control track's.
TEST_F(RealtimeSection, RestoredMultiKnobsGoWithTheControlTrackKeptAndShown) {
    s.host.SetMode(kModeMulti);
    for (int t = 0; t < 16; ++t) Track(t, t, 0);
    s.multi.PutParamIEx(CMultiSectionImpl::kPidCurTrack, 2, 0);
    RTCSTAT st = {};
    st.knob[0][1] = 0x80 | 5;
    st.knob[2][0] = 0x80 | 20;
    st.knob[9][0] = 0x80 | 90;
    s.host.link.Clear();
    std::vector<int> tracks;
    // onShort records the current track at each short send; all three sends must see track 2.
    s.host.link.onShort = [&] { tracks.push_back(s.multi.GetParamI(CMultiSectionImpl::kPidCurTrack)); };
    EXPECT_TRUE(s.rtc.RestoreStat(st, kPutSend));
    s.host.link.onShort = nullptr;
    std::vector<std::string> sent = Sent();
    // Sorted because only the set of messages is checked, not their order across tracks.
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"B0 47 05", "B2 4A 14", "B9 4A 5A"}));
    EXPECT_EQ(tracks, std::vector<int>(3, 2)) << "the control track moved while the knobs went";
    // The knobs shown are track 2's: cutoff 20, and 64 for the second knob, which track 2's state
    // leaves unmoved.
    EXPECT_EQ(s.rtc.GetParamI(CRTCSectionImpl::kPidCutoff), 20);
    EXPECT_EQ(s.rtc.GetParamI(CRTCSectionImpl::kPidCutoff + 1), 64);
}

// A knob moved (by the host or the user), then a state restored where it rests (a project that never
// moved it): the instrument's knob goes back to its rest with the next send of the knobs, once, on the
// knob's channel. A knob never moved sends nothing.
TEST_F(RealtimeSection, AKnobRestoredToItsRestSendsTheRestOnceWithTheKnobs) {
    for (const bool multi : {false, true}) {
        SCOPED_TRACE(multi ? "multi" : "program edit");
        if (multi) {
            s.host.SetMode(kModeMulti);
            Track(3, 4, 0);
            s.multi.PutParamIEx(CMultiSectionImpl::kPidCurTrack, 3, 0);
        }
        // Moves the second knob to 10, which marks it as moved.
        s.rtc.PutParamI(CRTCSectionImpl::kPidCutoff + 1, 10);
        s.host.link.Clear();
        // Restoring an all-zero state with notify only brings the value back to 64 and sends
        // nothing.
        EXPECT_TRUE(s.rtc.RestoreStat(RTCSTAT{}, kPutNotify));
        EXPECT_EQ(s.rtc.GetParamI(CRTCSectionImpl::kPidCutoff + 1), 64);
        EXPECT_TRUE(Sent().empty());
        // The next restore with send sends the rest value 0x40 on control 0x47, once, on the
        // channel in use; a repeat restore sends nothing.
        EXPECT_TRUE(s.rtc.RestoreStat(s.rtc.GetStat(), kPutSend));
        EXPECT_EQ(Sent(), std::vector<std::string>{multi ? "B4 47 40" : "B0 47 40"});
        s.host.link.Clear();
        EXPECT_TRUE(s.rtc.RestoreStat(s.rtc.GetStat(), kPutSend));
        EXPECT_TRUE(Sent().empty());
    }
}

TEST_F(RealtimeSection, ResetLeavesEveryKnobCentredAndNothingMoved) {
    s.rtc.PutParamIEx(0x8003, 5, 0);
    s.rtc.PutParamIEx(0x8008, 9, 0);
    // After reset all eight knobs read 64, and every state byte is zero, so no knob is marked as
    // moved.
    EXPECT_TRUE(s.rtc.ResetStat(0));
    for (int pid = 0x8001; pid <= 0x8008; ++pid) EXPECT_EQ(s.rtc.GetParamI(pid), 64);
    RTCSTAT st = s.rtc.GetStat();
    for (const auto& row : st.knob)
        for (uint8_t b : row) EXPECT_EQ(b, 0);
}

}  // namespace
}  // namespace QorX0
