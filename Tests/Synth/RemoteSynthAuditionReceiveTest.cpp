// A receive of a current sound asked for through the programming interface while a browser
// auditions: the kind the audition holds is refused with a reason and changes nothing; another kind
// is received as ever.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Synth/StreamFixture.h"

namespace {

using namespace QorX0;
using namespace SynthTest;

constexpr int kCmdRequestSounds = 4;
constexpr int kCmdReceiveAll = 2;

class SynthAuditionReceive : public StreamSynthFixture,
                             public ::testing::WithParamInterface<unsigned char> {};

TEST_P(SynthAuditionReceive, AReceiveOfTheAuditionedKindFailsAndTakesNothing) {
    const struct {
        const char* name;
        unsigned char mode;  // both sides play in it; the browser auditions its sounds
        SOUNDINDEX auditioned;
        unsigned char other;  // a kind the audition does not hold
        unsigned otherBuffer;
        Sim::Area otherArea;
        size_t otherSize;
    } cases[] = {
        {"programs",
         kModeProgPlay,
         {1, 5},
         kModeCombiPlay,
         kAreaCurCombi.offset,
         Sim::Area::CurCombination,
         kSizeCombi},
        {"combinations",
         kModeCombiPlay,
         {1, 5},
         kModeMulti,
         kAreaCurMulti.offset,
         Sim::Area::CurMulti,
         kSizeMulti},
        {"multis",
         kModeMulti,
         {0, 5},
         kModeProgPlay,
         kAreaCurProgram.offset,
         Sim::Area::CurProgram,
         kSizeProgram},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make(GetParam());
        ASSERT_TRUE(synth->ExecCommand(kCmdReceiveAll, 0, 0, 0, 0));
        if (c.mode != kModeProgPlay) {
            ASSERT_EQ(synth->PutMode(c.mode), c.mode);
        }
        ASSERT_TRUE(WaitIdle());
        Settle();
        ASSERT_TRUE(synth->BeginAudition(AUDCTX_SOUND));
        synth->PutCurSound(c.auditioned);
        Settle();
        const auto before = Image();

        // The instrument plays the auditioned sound: the editor keeps the one the audition replaced.
        EXPECT_FALSE(synth->ExecCommand(kCmdRequestSounds, c.mode, 0, 0, 1));
        const CommandOutcome outcome = synth->LastCommandOutcome();
        EXPECT_EQ(outcome.fault, CommandFault::Auditioning);
        EXPECT_FALSE(outcome.why.empty());
        Settle();
        auto im = Image();
        EXPECT_EQ(std::memcmp(im->Bytes() + kAreaCurProgram.offset, before->Bytes() + kAreaCurProgram.offset,
                              kAreaTail.End() - kAreaCurProgram.offset),
                  0)
            << "the failed receive changed the current sounds";
        EXPECT_TRUE(synth->GetAuditionState());

        // Another kind is the instrument's, received whole.
        sim->With([&](Sim::SimCore& core) {
            uint8_t* record = core.Image().Record(c.otherArea, 0);
            for (size_t i = 0; i < 16; ++i) record[i + 4] ^= 0x11;
        });
        EXPECT_TRUE(synth->ExecCommand(kCmdRequestSounds, c.other, 0, 0, 1));
        Settle();
        im = Image();
        EXPECT_TRUE(SimRecordIs(c.otherArea, 0, im->Bytes() + c.otherBuffer, c.otherSize))
            << "a receive of another kind took nothing";
        EXPECT_TRUE(synth->EndAudition(false));
        ASSERT_TRUE(WaitIdle());
        Drop();
    }
}

INSTANTIATE_TEST_SUITE_P(Models, SynthAuditionReceive, ::testing::Values(kPmidTolva, kPmidNerimo),
                         [](const ::testing::TestParamInfo<unsigned char>& i) {
                             return std::string(i.param == kPmidTolva ? "Tolva" : "Nerimo");
                         });

}  // namespace
