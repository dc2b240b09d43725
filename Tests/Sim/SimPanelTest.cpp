// The simulated instrument's front panel: what a test does on it changes its state and sends what
// the instrument sends unasked.
#include <gtest/gtest.h>

#include <cstring>

#include "SimTestFrames.h"
#include "Support/SimCore.h"

using namespace Sim;
using SimTest::Bytes;
using SimTest::Frame;

// Each case checks both the bytes sent and the change recorded; two-byte fields go out as 7-bit
// halves, so 200 becomes 0x01, 0x48 and the value -1 becomes 0x7F, 0x7F.
TEST(SimPanel, ParameterChangesOfEachKind) {
    struct Case {
        const char* name;
        ParamChange change;
        Bytes sent;
    };
    const Case cases[] = {
        {"sound",
         {ParamKind::Sound, 3, 0x0A05, 0, 0, 100},
         Frame({0x41, 0x03, 0x00, 0x0A, 0x00, 0x05, 0x00, 0x64}, 2)},
        {"sound negative",
         {ParamKind::Sound, 0, 0x1203, 0, 0, -1},
         Frame({0x41, 0x00, 0x00, 0x12, 0x00, 0x03, 0x7F, 0x7F}, 2)},
        {"drum kit",
         {ParamKind::DrumKit, 0, 0x4007, 12, 0, 64},
         Frame({0x53, 12, 0x40, 0x00, 0x07, 0x00, 0x40}, 2)},
        {"arpeggio step",
         {ParamKind::ArpPattern, 0, 5, 200, 3, 1},
         Frame({0x6D, 0x00, 0x01, 0x48, 0x00, 0x03, 0x00, 0x05, 0x00, 0x01}, 2)},
        {"arpeggio tone",
         {ParamKind::ArpPattern, 0, 6, 7, 9, 60},
         Frame({0x6D, 0x00, 0x00, 0x07, 0x09, 0x00, 0x00, 0x06, 0x00, 0x3C}, 2)},
        {"external control",
         {ParamKind::ExtControl, 0, 3, 10, 0, 127},
         Frame({0x6F, 10, 0x00, 0x03, 0x00, 0x7F}, 2)},
    };
    for (const Case& c : cases) {
        // The second constructor argument matches the second argument of Frame in the expected
        // bytes, 2 in every case here.
        SimCore sim(Model::Tolva, 2);
        ASSERT_TRUE(sim.PanelParamChange(c.change)) << c.name;
        EXPECT_EQ(sim.TakeOutputBytes(), c.sent) << c.name;
        ASSERT_EQ(sim.ParamChanges().size(), 1u);
        EXPECT_TRUE(sim.ParamChanges()[0] == c.change) << c.name;
    }
    SimCore sim(Model::Tolva);
    // Kit 40 is refused on this core: the call returns false and nothing is sent.
    EXPECT_FALSE(sim.PanelParamChange({ParamKind::DrumKit, 0, 1, 40, 0, 0}));
    EXPECT_TRUE(sim.TakeOutputBytes().empty());
}

TEST(SimPanel, ParameterChangeAppliedThroughLocator) {
    SimCore sim(Model::Tolva);
    // The locator maps every change to byte 20 of drum kit 3, so whatever the change, its value 77
    // must land there.
    sim.SetParamLocator([](const ParamChange&, ParamTarget* t) {
        t->area = Area::DrumKit;
        t->index = 3;
        t->field = BitField{20, 1, 0, 6, false};
        return true;
    });
    ASSERT_TRUE(sim.PanelParamChange({ParamKind::DrumKit, 0, 0x0102, 3, 0, 77}));
    EXPECT_EQ(sim.Image().Record(Area::DrumKit, 3)[20], 77);
}

TEST(SimPanel, ModeChange) {
    // Changing to global mode with channel 0 sends Frame({0x4E, 0x06}); the unknown mode 5 is
    // refused, and nothing is sent.
    SimCore sim(Model::Nerimo, 0);
    ASSERT_TRUE(sim.PanelModeChange(Mode::Global));
    EXPECT_EQ(sim.State().mode, Mode::Global);
    EXPECT_EQ(sim.TakeOutputBytes(), Frame({0x4E, 0x06}));
    EXPECT_FALSE(sim.PanelModeChange(5));
    EXPECT_TRUE(sim.TakeOutputBytes().empty());
}

// Each panel program change sends bank select MSB (controller 0), then LSB (controller 0x20), then
// the program change, all on the core's channel 1, so 0xB1 and 0xC1 appear throughout.
TEST(SimPanel, ProgramChangeSendsBankSelectFirst) {
    struct Case {
        const char* name;
        Model model;
        uint8_t mode;
        bool gm;
        int bank, number;
        Bytes sent;
    };
    const Case cases[] = {
        {"user bank",
         Model::Tolva,
         Mode::ProgPlay,
         false,
         2,
         5,
         {0xB1, 0x00, 0x00, 0xB1, 0x20, 0x02, 0xC1, 0x05}},
        {"user bank, GM map",
         Model::Tolva,
         Mode::ProgPlay,
         true,
         3,
         0,
         {0xB1, 0x00, 0x3F, 0xB1, 0x20, 0x03, 0xC1, 0x00}},
        {"GM bank on Tolva",
         Model::Tolva,
         Mode::ProgPlay,
         false,
         4,
         10,
         {0xB1, 0x00, 0x79, 0xB1, 0x20, 0x00, 0xC1, 0x0A}},
        {"GM drums on Tolva",
         Model::Tolva,
         Mode::ProgEdit,
         false,
         5,
         1,
         {0xB1, 0x00, 0x78, 0xB1, 0x20, 0x00, 0xC1, 0x01}},
        {"bank E on Nerimo",
         Model::Nerimo,
         Mode::ProgPlay,
         false,
         4,
         10,
         {0xB1, 0x00, 0x00, 0xB1, 0x20, 0x04, 0xC1, 0x0A}},
        {"combination",
         Model::Nerimo,
         Mode::CombiPlay,
         false,
         1,
         127,
         {0xB1, 0x00, 0x00, 0xB1, 0x20, 0x01, 0xC1, 0x7F}},
    };
    for (const Case& c : cases) {
        SimCore sim(c.model, 1);
        // The factory fill gives the bank records content, so the copy check compares real data.
        sim.Image().FillFactory(4);
        sim.State().mode = c.mode;
        sim.State().gmMap = c.gm;
        ASSERT_TRUE(sim.PanelProgramChange(c.bank, c.number)) << c.name;
        EXPECT_EQ(sim.TakeOutputBytes(), c.sent) << c.name;
        // In combination play the choice copies the stored combination into the current one: bank
        // 1, number 127 is record 1 * 128 + 127 = 255, compared over 544 bytes.
        if (c.mode == Mode::CombiPlay) {
            EXPECT_EQ(sim.State().combiBank, c.bank);
            EXPECT_EQ(std::memcmp(sim.Image().Record(Area::CurCombination, 0),
                                  sim.Image().Record(Area::Combination, c.bank * 128 + c.number), 544),
                      0);
        } else {
            EXPECT_EQ(sim.State().progBank, c.bank) << c.name;
            EXPECT_EQ(sim.State().progNumber, c.number) << c.name;
        }
    }
    SimCore sim(Model::Tolva);
    sim.State().mode = Mode::CombiPlay;
    EXPECT_FALSE(sim.PanelProgramChange(3, 0));  // no fourth combination bank
    sim.State().mode = Mode::Global;
    // Global mode refuses program changes outright.
    EXPECT_FALSE(sim.PanelProgramChange(0, 0));
    EXPECT_TRUE(sim.TakeOutputBytes().empty());
}

TEST(SimPanel, SongSelectInMultiMode) {
    SimCore sim(Model::Tolva, 3);
    sim.Image().FillFactory(5);
    // Song select is refused outside multi mode; in multi mode it sends 0xF3 and the number, and
    // copies multi 4 into the current multi over 1220 bytes.
    EXPECT_FALSE(sim.PanelSongSelect(4));
    sim.State().mode = Mode::Multi;
    ASSERT_TRUE(sim.PanelSongSelect(4));
    EXPECT_EQ(sim.TakeOutputBytes(), (Bytes{0xF3, 0x04}));
    EXPECT_EQ(sim.State().multiNumber, 4);
    EXPECT_EQ(std::memcmp(sim.Image().Record(Area::CurMulti, 0), sim.Image().Record(Area::Multi, 4), 1220),
              0);
}

TEST(SimPanel, MasterVolumeAndControlChange) {
    SimCore sim(Model::Tolva, 6);
    // Master volume goes out as two 7-bit bytes, low first: 8192 is 0x2000, giving 0x00 and then
    // 0x40.
    sim.PanelMasterVolume(8192);
    EXPECT_EQ(sim.TakeOutputBytes(), (Bytes{0xF0, 0x7F, 0x06, 0x04, 0x01, 0x00, 0x40, 0xF7}));
    // Values above 0x3FFF are clamped, so 20000 is stored as 0x3FFF and sent as 0x7F, 0x7F.
    sim.PanelMasterVolume(20000);
    EXPECT_EQ(sim.State().masterVolume, 0x3FFFu);
    EXPECT_EQ(sim.TakeOutputBytes(), (Bytes{0xF0, 0x7F, 0x06, 0x04, 0x01, 0x7F, 0x7F, 0xF7}));
    sim.PanelControlChange(74, 33);
    EXPECT_EQ(sim.TakeOutputBytes(), (Bytes{0xB6, 74, 33}));
    // Controller 122 with value 0 switches local control off in the state, on top of whatever it
    // sends.
    sim.PanelControlChange(122, 0);
    EXPECT_FALSE(sim.State().localControl);
}

TEST(SimPanel, DumpsSentUnasked) {
    SimCore sim(Model::Nerimo, 0);
    sim.Image().FillFactory(6);
    ASSERT_TRUE(sim.PanelSendDump({DumpKind::CurProgram}));
    Bytes small = sim.TakeOutputBytes();
    // 515 bytes are the 6-byte header, 508 bytes of packed body and the closing byte; unpacked,
    // the body must equal the 444-byte current program.
    ASSERT_EQ(small.size(), 515u);
    EXPECT_EQ(Bytes(small.begin(), small.begin() + 6), (Bytes{0xF0, 0x42, 0x30, 0x7A, 0x40, 0x00}));
    Bytes body = SimTest::UnpackByHand(Bytes(small.begin() + 6, small.end() - 1));
    EXPECT_EQ(std::memcmp(body.data(), sim.Image().Record(Area::CurProgram, 0), 444), 0);

    // Number -1 dumps the whole bank: 128 records of 444 bytes, 56832 bytes, pack to 64951 bytes,
    // and with an 8-byte header and the closing byte that makes 64960.
    ASSERT_TRUE(sim.PanelSendDump({DumpKind::Program, 4, -1}));
    Bytes large = sim.TakeOutputBytes();
    ASSERT_EQ(large.size(), 64960u);
    EXPECT_EQ(Bytes(large.begin(), large.begin() + 8),
              (Bytes{0xF0, 0x42, 0x30, 0x7A, 0x4C, 0x01, 0x14, 0x00}));

    EXPECT_FALSE(sim.PanelSendDump({DumpKind::DrumKit, -1, 40}));
    EXPECT_TRUE(sim.TakeOutputBytes().empty());
}

TEST(SimPanel, RecordEditedWrittenAndDumped) {
    SimCore sim(Model::Tolva, 0);
    sim.Image().FillFactory(6);
    const uint8_t was = sim.Image().Record(Area::Program, 2 * 128 + 7)[3];
    // The editor callback runs on the stored record before the dump is sent, so the dump must
    // match what BuildDump makes for bank 2, number 7, record 263, after the edit.
    ASSERT_TRUE(sim.PanelDump(Area::Program, 2 * 128 + 7, [](uint8_t* r) { r[3] ^= 0x11; }));
    EXPECT_EQ(sim.Image().Record(Area::Program, 2 * 128 + 7)[3], was ^ 0x11);
    Bytes dump = sim.TakeOutputBytes();
    Bytes asked;
    ASSERT_TRUE(sim.BuildDump({DumpKind::Program, 2, 7}, &asked));
    EXPECT_EQ(dump, asked);
    // With no callback the record is dumped unchanged.
    ASSERT_TRUE(sim.PanelDump(Area::DrumKit, 5));
    ASSERT_TRUE(sim.BuildDump({DumpKind::DrumKit, -1, 5}, &asked));
    EXPECT_EQ(sim.TakeOutputBytes(), asked);
    // Records it does not have change nothing and send nothing.
    EXPECT_FALSE(sim.PanelDump(Area::DrumKit, 40, [](uint8_t*) { ADD_FAILURE() << "edited"; }));
    EXPECT_FALSE(sim.PanelDump(Area::ExtControl, 0));
    EXPECT_TRUE(sim.TakeOutputBytes().empty());
}

TEST(SimPanel, SoundChosenInItsPlayMode) {
    SimCore sim(Model::Nerimo, 1);
    sim.Image().FillFactory(3);
    sim.State().mode = Mode::Global;
    // From global mode, choosing a program first sends the mode change to program play on channel
    // 1, then the bank select and program change, and copies program 3 * 128 + 9 into the current
    // program.
    ASSERT_TRUE(sim.PanelChooseSound(Area::Program, 3, 9));
    Bytes sent = Frame({0x4E, 0x02}, 1);
    for (const uint8_t b : {0xB1, 0x00, 0x00, 0xB1, 0x20, 0x03, 0xC1, 0x09}) sent.push_back(b);
    EXPECT_EQ(sim.TakeOutputBytes(), sent);
    EXPECT_EQ(sim.State().mode, Mode::ProgPlay);
    EXPECT_EQ(std::memcmp(sim.Image().Record(Area::CurProgram, 0),
                          sim.Image().Record(Area::Program, 3 * 128 + 9), 444),
              0);
    // In combination edit a combination is chosen without a mode change.
    sim.State().mode = Mode::CombiEdit;
    ASSERT_TRUE(sim.PanelChooseSound(Area::Combination, 2, 100));
    EXPECT_EQ(sim.TakeOutputBytes(), (Bytes{0xB1, 0x00, 0x00, 0xB1, 0x20, 0x02, 0xC1, 0x64}));
    EXPECT_EQ(sim.State().combiBank, 2);
    // Combination bank 3 is refused, as is any drum kit, since a kit is not a sound that can be
    // chosen; neither refusal sends anything.
    EXPECT_FALSE(sim.PanelChooseSound(Area::Combination, 3, 0));
    EXPECT_FALSE(sim.PanelChooseSound(Area::DrumKit, 0, 0));
    EXPECT_TRUE(sim.TakeOutputBytes().empty());
}
