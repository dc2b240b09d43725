// The instrument's mode as the link knows it: while a mode is owed (its change lost on the wire) or
// unknown, a sound chosen and its edits wait for it, and go after it, in that order; a change the
// instrument refuses for its mode reads no other sound into the one the editor names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Synth/StreamFixture.h"

namespace {

using namespace QorX0;
using namespace SynthTest;

class SynthModeThreaded : public StreamSynthFixture, public ::testing::WithParamInterface<unsigned char> {
protected:
    uint8_t SimMode() {
        return sim->With([](Sim::SimCore& c) { return c.State().mode; });
    }
    // The user's edit of a row of a sound section; false when it has no such row.
    static bool EditRow(ISection* s, int pid, int* value) {
        PARAMDESC d{};
        if (pid < 0 || !s->GetParamDesc(pid, &d)) return false;
        *value = s->GetParamI(pid) == d.minval ? d.minval + 1 : d.minval;
        s->PutParamIEx(pid, *value, kPutSend);
        return true;
    }
    // Load and write errors the instrument answered with.
    int Refusals() {
        sim->WaitIdle();
        return sim->With([](Sim::SimCore& c) {
            int n = 0;
            for (const Sim::Bytes& m : c.SentMessages())
                n += m.size() > 5 && m[0] == 0xF0 && m[1] == 0x42 &&
                     (m[4] == Sim::Code::LoadError || m[4] == Sim::Code::WriteError);
            return n;
        });
    }
    static size_t BytesApart(const uint8_t* a, const uint8_t* b, size_t n) {
        size_t apart = 0;
        for (size_t i = 0; i < n; ++i) apart += a[i] != b[i];
        return apart;
    }

    // The instrument's current sound of a sound mode, its size, and where the editor has it and the
    // slot s.
    struct Place {
        Sim::Area current;
        size_t size;
        unsigned buffer, slot;
    };
    static Place PlaceOf(uint8_t mode, SOUNDINDEX s) {
        if (mode == kModeCombiPlay)
            return {Sim::Area::CurCombination, kSizeCombi, kAreaCurCombi.offset,
                    kAreaCombis.At(s.bank, s.number)};
        if (mode == kModeMulti)
            return {Sim::Area::CurMulti, kSizeMulti, kAreaCurMulti.offset, kAreaMultis.At(s.number)};
        return {Sim::Area::CurProgram, kSizeProgram, kAreaCurProgram.offset,
                kAreaPrograms.At(s.bank, s.number)};
    }

    // The user chooses sound s of mode at once and edits a row of it; the link is left to end its work.
    void ChooseAndEdit(uint8_t mode, SOUNDINDEX s) {
        synth->PutCurSound(s);
        section = synth->GetEditBuffer(mode);
        pid = NumericPid(section);
        ASSERT_TRUE(EditRow(section, pid, &value));
        ASSERT_TRUE(RetryUntil([&] { return impl->OwedCount() == 0 && impl->IsIdle(); }))
            << impl->OwedCount() << " record(s) still owed";
        Settle();
        ASSERT_TRUE(WaitIdle());
    }
    // Both sides in mode with sound s as the editor had its slot (before), edited; nothing owed.
    void ExpectBothPlay(uint8_t mode, SOUNDINDEX s, const CHUNK_REMOTESYNTH& before) {
        const Place p = PlaceOf(mode, s);
        EXPECT_EQ(synth->GetMode(), mode);
        EXPECT_EQ(SimMode(), mode) << "the instrument plays in another mode";
        const SOUNDINDEX shown = synth->GetCurSound();
        EXPECT_EQ(shown.bank, s.bank);
        EXPECT_EQ(shown.number, s.number);
        EXPECT_EQ(section->GetParamI(pid), value) << "the edit was lost";
        auto im = Image();
        const uint8_t* buffer = im->Bytes() + p.buffer;
        // The sound shown is the slot chosen, with the edit: not another sound under its name.
        EXPECT_LE(BytesApart(buffer, before.Bytes() + p.slot, p.size), 2u)
            << "the editor names the chosen slot but holds another sound";
        EXPECT_TRUE(SimRecordIs(p.current, 0, buffer, p.size)) << "the instrument plays another sound";
        EXPECT_EQ(impl->OwedCount(), 0u);
    }

    ISection* section = nullptr;
    int pid = -1;
    int value = 0;
};

struct SoundCase {
    const char* name;
    uint8_t from;  // the mode both sides are in first
    uint8_t to;    // the mode the user chooses, whose change is lost
    SOUNDINDEX sound;
};

// Synchronised; the user chooses another mode, and its change is lost on the wire; at once (or once
// the poll's answer is in) the user chooses a sound of that mode and edits a row of it. Both sides end
// in the chosen mode with the chosen sound, edited, as the editor shows it; the instrument refused
// nothing, nothing is owed and nobody is told anything.
TEST_P(SynthModeThreaded, ASoundChosenAfterALostModeChangeGoesAfterTheMode) {
    const unsigned char pmid = GetParam();
    const SoundCase cases[] = {
        {"a combination", kModeProgPlay, kModeCombiPlay, {1, 17}},
        {"a program", kModeCombiPlay, kModeProgPlay, {1, 17}},
        {"a multi", kModeProgPlay, kModeMulti, {0, 17}},
    };
    for (const SoundCase& c : cases) {
        for (const bool pollFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.name) +
                         (pollFirst ? ", chosen once the poll answered" : ", chosen at once"));
            Make(pmid, true, true);
            ASSERT_TRUE(WaitIdle());
            if (c.from != kModeProgPlay) {
                ASSERT_EQ(synth->PutMode(c.from), c.from);
                ASSERT_TRUE(WaitIdle());
            }
            ASSERT_EQ(SimMode(), c.from);
            const auto before = Image();
            // The chosen slot and the instrument's current sound of that kind differ: a read of the
            // one into the other shows.
            const Place p = PlaceOf(c.to, c.sound);
            ASSERT_FALSE(SimRecordIs(p.current, 0, before->Bytes() + p.slot, p.size));

            sim->With([](Sim::SimCore& core) {
                core.AddFault(Sim::Fault::Make(Sim::FaultAction::Lost, Sim::Rx::ModeChange).Times(1));
            });
            synth->PutMode(c.to);
            ASSERT_EQ(SimMode(), c.from) << "the mode change was not lost";
            if (pollFirst) {
                ASSERT_TRUE(PumpUntil([&] { return !impl->PollWaiting(); }));
            }
            ChooseAndEdit(c.to, c.sound);

            ExpectBothPlay(c.to, c.sound, *before);
            // Nothing else either: not the instrument's sound of the mode it was left in.
            std::vector<Sim::ImageDiff> diffs = Diffs();
            // The Tolva keeps no external-control sets.
            if (pmid == kPmidTolva)
                std::erase_if(diffs, [](const Sim::ImageDiff& d) { return d.area == Sim::Area::ExtControl; });
            EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
            EXPECT_EQ(Refusals(), 0) << "the instrument refused a message meant for another mode";
            Drop();
        }
    }
}

// The instrument left combination play unheard (its panel's mode change lost on the way): the user
// chooses combination B017, which the instrument, in program play, takes as a program, and edits a
// row, which it refuses for its mode. Its current combination is not read in under B017's name: the
// mode is put back, and B017 with the edit sent, on both sides at the end.
TEST_P(SynthModeThreaded, AChangeRefusedForTheModeReadsNoOtherSoundUnderTheNameShown) {
    Make(GetParam(), true, true);
    ASSERT_EQ(synth->PutMode(kModeCombiPlay), kModeCombiPlay);
    ASSERT_TRUE(WaitIdle());
    Settle();
    const auto before = Image();
    const SOUNDINDEX b017{1, 17};
    ASSERT_FALSE(
        SimRecordIs(Sim::Area::CurCombination, 0, before->Bytes() + kAreaCombis.At(1, 17), kSizeCombi));
    sim->With([](Sim::SimCore& core) { core.State().mode = Sim::Mode::ProgPlay; });

    ChooseAndEdit(kModeCombiPlay, b017);

    ExpectBothPlay(kModeCombiPlay, b017, *before);
    EXPECT_EQ(sim->With([](Sim::SimCore& c) { return c.State().combiBank * 128 + c.State().combiNumber; }),
              128 + 17);
}

// The same lost change of mode, then at once a browser auditions combination B017 and the audition
// is kept or thrown away: the instrument ends in combination play with the sound the editor shows
// (B017, or the one the audition replaced), and took no program meant as a combination.
TEST_P(SynthModeThreaded, AnAuditionAfterALostModeChangeEndsOnTheSoundShown) {
    const unsigned char pmid = GetParam();
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "thrown away");
        Make(pmid, true, true);
        ASSERT_TRUE(WaitIdle());
        sim->With([](Sim::SimCore& core) {
            core.AddFault(Sim::Fault::Make(Sim::FaultAction::Lost, Sim::Rx::ModeChange).Times(1));
        });
        synth->PutMode(kModeCombiPlay);
        ASSERT_TRUE(synth->BeginAudition(AUDCTX_SOUND));
        synth->PutCurSound({1, 17});
        ASSERT_TRUE(synth->EndAudition(keep));
        ASSERT_TRUE(RetryUntil([&] { return impl->OwedCount() == 0 && impl->IsIdle(); }))
            << impl->OwedCount() << " record(s) still owed";
        Settle();
        ASSERT_TRUE(WaitIdle());

        EXPECT_EQ(SimMode(), Sim::Mode::CombiPlay);
        const SOUNDINDEX shown = synth->GetCurSound();
        if (keep) {
            EXPECT_EQ(shown.bank * 128 + shown.number, 128 + 17);
        }
        std::vector<Sim::ImageDiff> diffs = Diffs();
        // The Tolva keeps no external-control sets.
        if (pmid == kPmidTolva)
            std::erase_if(diffs, [](const Sim::ImageDiff& d) { return d.area == Sim::Area::ExtControl; });
        EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
        EXPECT_EQ(impl->OwedCount(), 0u);
        Drop();
    }
}

INSTANTIATE_TEST_SUITE_P(Models, SynthModeThreaded, ::testing::Values(kPmidTolva, kPmidNerimo),
                         [](const ::testing::TestParamInfo<unsigned char>& i) {
                             return std::string(i.param == kPmidTolva ? "Tolva" : "Nerimo");
                         });

}  // namespace
