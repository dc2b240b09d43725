// Combination and multi pages against the simulated instrument: a column's control changes that
// timbre's or track's bytes on the instrument and no other's, dragged zone slopes store the slope
// the page works out, a track's new MIDI channel is the one its column listens on, a chosen
// combination is the stored one on both sides and a realtime page chosen is the same on both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "Common/Controls/QnDropdownList.h"
#include "Common/Controls/QnSimpleControls.h"
#include "Common/Controls/QorZoneSlopeBar.h"
#include "Common/Model/SoundSections.h"
#include "Common/Pages/CombiMultiColumnLayers.h"
#include "Common/Pages/CombiMultiKeyVelZoneLayers.h"
#include "Support/SimPageFixture.h"

using namespace QorX0;

namespace {

class CombiMultiSim : public SimPageFixture, public ::testing::WithParamInterface<unsigned char> {
protected:
    void SetUp() override {
        SimPageFixture::SetUp();
        MakeSynced(GetParam());
    }
    // The page, with the instrument in its mode.
    template <class Page>
    Page* Open(unsigned char mode) {
        synth->PutMode(mode);
        Settle();
        return SimPageFixture::Open<Page>();
    }
    std::string Record(Sim::Area area) {
        return sim->With([&](Sim::SimCore& c) {
            const uint8_t* r = c.Image().Record(area, 0);
            return std::string(reinterpret_cast<const char*>(r),
                               area == Sim::Area::CurMulti ? kSizeMulti : kSizeCombi);
        });
    }
    int Value(int pid) { return page->GetParamValue(page->GetTargetMode(), pid); }
    // The editor's and the instrument's current combination or multi record.
    std::string Editor() {
        auto image = Image();
        return page->GetTargetMode() == kModeMulti
                   ? std::string(reinterpret_cast<const char*>(image->curmulti), kSizeMulti)
                   : std::string(reinterpret_cast<const char*>(image->curcombi), kSizeCombi);
    }
    std::string Instrument() {
        Settle();
        return Record(page->GetTargetMode() == kModeMulti ? Sim::Area::CurMulti : Sim::Area::CurCombination);
    }
    void Remember() {
        m_editor = Editor();
        m_instrument = Instrument();
    }
    // The instrument changed exactly the bytes the editor changed, to the same values, and some.
    void ExpectSameChange() {
        const std::string editor = Editor(), instrument = Instrument();
        int changed = 0;
        for (size_t i = 0; i < editor.size(); ++i) {
            const bool e = editor[i] != m_editor[i], n = instrument[i] != m_instrument[i];
            EXPECT_EQ(e, n) << "byte " << i;
            if (e && n) {
                EXPECT_EQ(editor[i], instrument[i]) << "byte " << i;
            }
            changed += e;
        }
        EXPECT_GT(changed, 0);
        Remember();
    }
    std::string m_editor, m_instrument;
};

// Where two records first differ ("" when they are the same).
std::string FirstDifference(const std::string& editor, const std::string& instrument) {
    for (size_t i = 0; i < std::min(editor.size(), instrument.size()); ++i)
        if (editor[i] != instrument[i])
            return "byte " + std::to_string(i) + ": editor " + std::to_string(editor[i] & 0xFF) +
                   ", instrument " + std::to_string(instrument[i] & 0xFF);
    return editor.size() == instrument.size() ? "" : "sizes differ";
}

TEST_P(CombiMultiSim, AColumnsControlChangesThatTracksBytesOnTheInstrument) {
    Open<MultiTrackParamLayer>(kModeMulti);
    const int transpose5 = 5 * 256 + 10, transpose4 = 4 * 256 + 10;
    const int neighbour = Value(transpose4);
    Remember();
    const int wanted = Value(transpose5) == 3 ? 4 : 3;
    Type(transpose5, wanted == 3 ? "+3" : "+4");
    Tick();
    EXPECT_EQ(Value(transpose5), wanted);
    EXPECT_EQ(Value(transpose4), neighbour);
    ExpectSameChange();
}

TEST_P(CombiMultiSim, ATimbresControlChangesThatTimbresBytesOnTheInstrument) {
    Open<CombiTimbreParamLayer>(kModeCombiEdit);
    const int bend2 = 2 * 256 + 12, bend3 = 3 * 256 + 12;
    const int neighbour = Value(bend3);
    Remember();
    PARAMDESC desc{};
    ASSERT_TRUE(page->GetParamDesc(&desc, kModeCombiEdit, bend2));
    const int wanted = Value(bend2) == desc.minval ? desc.minval + 1 : desc.minval;
    std::string text = desc.converter->Format(wanted);
    text = text.substr(0, text.find('\0'));
    Type(bend2, text.c_str());
    Tick();
    EXPECT_EQ(Value(bend2), wanted);
    EXPECT_EQ(Value(bend3), neighbour);
    ExpectSameChange();
}

TEST_P(CombiMultiSim, DraggedZoneSlopesStoreTheNearestSlopeThatFits) {
    auto* zones = Open<MultiKeyVelZoneLayer>(kModeMulti);
    using Z = CombiMultiKeyVelZoneLayer;
    const int b = 0x300;
    auto drag = [&](QorZoneSlopeBar* bar, int end, int value) {
        tagZoneSlopeBarChange change{end, value};
        zones->OnHfcCtrlPtrValueChanged(bar, &change);
        Tick();
    };
    Remember();
    QorZoneSlopeBar* keys = zones->GetKeyBar(2);
    QorZoneSlopeBar* vels = zones->GetVelBar(2);
    ASSERT_NE(keys, nullptr);
    drag(keys, 2, 0);    // no bottom slope
    drag(keys, 3, 200);  // no top slope
    drag(keys, 0, 40);   // bottom key 40
    drag(keys, 1, 60);   // top key 60
    ASSERT_EQ(Value(b + Z::kKeyBottom), 40);
    ASSERT_EQ(Value(b + Z::kKeyTop), 60);
    drag(keys, 3, 50);  // width 10
    EXPECT_EQ(Value(b + Z::kKeyTopSlope), 7);
    drag(keys, 2, 46);  // width 6, and 6 + 10 fits 20
    EXPECT_EQ(Value(b + Z::kKeyBottomSlope), 5);
    drag(keys, 2, 58);  // width 18 does not fit beside the top slope: the widest that does (10)
    EXPECT_EQ(Value(b + Z::kKeyBottomSlope), 7);
    EXPECT_EQ(keys->GetSlopeMax(), 60 - 10);
    EXPECT_EQ(keys->GetSlopeMin(), 40 + 10);
    drag(vels, 2, 0);    // no bottom slope
    drag(vels, 3, 200);  // no top slope
    drag(vels, 1, 127);
    drag(vels, 0, 1);
    drag(vels, 3, 100);  // width 27: nearest 24
    EXPECT_EQ(Value(b + Z::kVelTopSlope), 3);
    ExpectSameChange();
}

TEST_P(CombiMultiSim, ATracksNewChannelIsTheOneItsColumnListensOn) {
    auto* tracks = Open<MultiTrackParamLayer>(kModeMulti);
    const int t = 6, channelPid = (t + 1) * 256 + 4;
    auto* channel = dynamic_cast<QnDropdownList*>(Control(channelPid));
    ASSERT_NE(channel, nullptr);
    Remember();
    const int wanted = Value(channelPid) == 9 ? 10 : 9;
    tracks->OnHfcCtrlIntValueChanged(channel, channel->GetMinIntValue() + wanted);
    Tick();
    EXPECT_EQ(Value(channelPid), wanted);
    EXPECT_EQ(channel->GetIntValue(), wanted);
    ExpectSameChange();
    // The window plays the current track's channel: the one the multi's current track holds.
    tracks->OnHfcCtrlMouseLButtonDown(tracks->GetLamps()[t], 1, 1, 0);
    Tick();
    EXPECT_EQ(Value(CombiMultiLayerBase::kPidCurrentTrack), t);
    EXPECT_EQ(Value(Value(CombiMultiLayerBase::kPidCurrentTrack) * 256 + 260), wanted);
    tracks->OnMidiIn(static_cast<unsigned char>(0x90 | wanted), 60, 100);
    EXPECT_GT(tracks->GetLamps()[t]->GetRemaining(), 0);
}

TEST_P(CombiMultiSim, ANewToneAdjustDestinationStartsFromItsInitialAmountOnBothSides) {
    // A destination row of a timbre's or track's tone adjustment, and the destination chosen for it
    // (1 Resonance starts from 0, 23 from 1).
    const struct {
        unsigned char mode;
        int pid, to;
    } cases[] = {{kModeCombiEdit, 0x1200 + 2 * 0x100 + 2, 1},
                 {kModeCombiEdit, 0x1200 + 5 * 0x100 + 10, 23},
                 {kModeMulti, 0x2B00 + 9 * 0x100 + 0, 1},
                 {kModeMulti, 0x2B00 + 3 * 0x100 + 4, 23}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pid);
        if (c.mode == kModeCombiEdit)
            Open<CombiToneAdjustLayer>(c.mode);
        else
            Open<MultiToneAdjustLayer>(c.mode);
        // LPF Cutoff with an amount that is neither destination's initial one.
        ISection* section = page->GetParamSection(c.mode, c.pid);
        ASSERT_NE(section, nullptr);
        section->PutParamI(c.pid, 0);
        Tick();
        section->PutParamI(c.pid + 1, 5);
        Tick();
        ASSERT_EQ(Value(c.pid + 1), 5);
        Remember();
        CHfcControl* destination = Control(c.pid);
        ASSERT_NE(destination, nullptr);
        page->OnHfcCtrlIntValueChanged(destination, c.to);
        Tick();
        EXPECT_EQ(Value(c.pid), c.to);
        ExpectSameChange();
        Close();
    }
}

// A stored combination whose second master effect is a St. BPM delay (type 50) at 40 bpm whose left
// delay (base "1", times 16) is longer than the effect holds, but whose time-over flag came clear.
void MakeOverlongDelayWithClearFlag(uint8_t* combi) {
    uint8_t* fx = combi + kProgOffMasterFx2;
    fx[16] = 50;                               // type
    fx[0] = 40;                                // BPM
    fx[1] = 7 << 5 | 15 << 1;                  // L base "1", times 16
    fx[2] = 0;                                 // L adjust 0 (bits 15..8)
    fx[3] &= 0x7F;                             // (bit 7)
    fx[9] = static_cast<uint8_t>(fx[9] & ~1);  // time-over L clear
}

TEST_P(CombiMultiSim, AChosenCombinationIsTheStoredOneOnBothSides) {
    constexpr unsigned bank = 1, number = 20;
    sim->With([&](Sim::SimCore& c) {
        MakeOverlongDelayWithClearFlag(
            c.Image().Record(Sim::Area::Combination, bank * kSoundsPerBank + number));
    });
    ASSERT_TRUE(synth->ExecCommand(4, kModeCombiPlay, bank, number, 2));  // the editor reads that slot
    Settle();
    const std::string stored(reinterpret_cast<const char*>(Image()->combi[bank][number]), kSizeCombi);
    ASSERT_EQ(FirstDifference(stored, sim->With([&](Sim::SimCore& c) {
                  return std::string(reinterpret_cast<const char*>(c.Image().Record(
                                         Sim::Area::Combination, bank * kSoundsPerBank + number)),
                                     kSizeCombi);
              })),
              "");
    synth->PutMode(kModeCombiPlay);
    Settle();
    SOUNDINDEX chosen{bank, number};
    synth->PutCurSound(chosen);
    Settle();
    const std::string editor(reinterpret_cast<const char*>(Image()->curcombi), kSizeCombi);
    EXPECT_EQ(FirstDifference(editor, stored), "");
    EXPECT_EQ(FirstDifference(editor, Record(Sim::Area::CurCombination)), "");
    // The flag shows what the combination holds.
    ISection* mfx2 = synth->GetEditBuffer(kModeCombiEdit)->GetMFX2();
    ASSERT_NE(mfx2, nullptr);
    EXPECT_EQ(mfx2->GetParamI(CCombiEditSectionImpl::kRules.fxBase[2] + 5), 0);
}

TEST_P(CombiMultiSim, ARealtimePageChosenInCombinationPlayIsTheOneOnBothSides) {
    synth->PutMode(kModeCombiPlay);
    Settle();
    ISection* rtc = synth->GetRealtimeControl();
    ISection* play = synth->GetEditBuffer(kModeCombiPlay);
    ASSERT_NE(rtc, nullptr);
    ASSERT_NE(play, nullptr);
    // The realtime-control panel's page switches, and the play view's two page rows; each from the
    // page before it.
    const struct {
        ISection* section;
        int pid, value, page;
    } steps[] = {{rtc, 0x8000, 2, 2}, {rtc, 0x8000, 1, 1}, {play, 0x0B03, 1, 2}, {play, 0x0B02, 1, 1},
                 {rtc, 0x8000, 2, 2}, {rtc, 0x8000, 0, 0}, {play, 0x0B03, 1, 2}, {play, 0x0B03, 0, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.pid) + "=" + std::to_string(step.value));
        step.section->PutParamI(step.pid, step.value);
        Settle();
        EXPECT_EQ(rtc->GetParamI(0x8000), step.page);
        EXPECT_EQ(FirstDifference(std::string(reinterpret_cast<const char*>(Image()->curcombi), kSizeCombi),
                                  Record(Sim::Area::CurCombination)),
                  "");
    }
}

INSTANTIATE_TEST_SUITE_P(Models, CombiMultiSim, testing::Values(kPmidTolva, kPmidNerimo),
                         [](const testing::TestParamInfo<unsigned char>& info) {
                             return info.param == kPmidTolva ? std::string("Tolva") : std::string("Nerimo");
                         });

}  // namespace
