// What the instrument does by itself is its latest word: a record written or edited on its panel and
// dumped from there replaces the editor's, owed or not, and nothing is sent over it afterwards; a
// sound chosen there over a slot the editor still owes plays the instrument's own slot, which the
// editor shows, until the editor's slot has reached the instrument and the sound takes it again. A
// sound the editor chooses over a slot it owes is the editor's slot, owed to the instrument.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Synth/StreamFixture.h"

namespace {

using namespace QorX0;
using namespace SynthTest;

class SynthPanelThreaded : public StreamSynthFixture, public ::testing::WithParamInterface<unsigned char> {
protected:
    void SetUp() override {
        StreamSynthFixture::SetUp();
        // What the user is told (a refusal) is answered OK and written down.
        HfcSetMessageBoxHook([this](const HfcMessageBoxRequest& r) {
            told.push_back(r.text);
            return static_cast<int>(HFC_MB_RESULT_DEFAULT);
        });
    }
    // The instrument's record edited on its panel: bytes of its own, 7-bit.
    std::vector<uint8_t> PanelEdit(Sim::Area area, int index, size_t size, uint8_t seed) {
        std::vector<uint8_t> bytes(size);
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>((i * 7 + seed) & 0x7F);
        sim->With([&](Sim::SimCore& c) { std::memcpy(c.Image().Record(area, index), bytes.data(), size); });
        return bytes;
    }
    bool EditorHas(unsigned offset, const std::vector<uint8_t>& bytes) {
        auto im = Image();
        return std::memcmp(im->Bytes() + offset, bytes.data(), bytes.size()) == 0;
    }
    // What differs between the instrument and the editor (the Tolva keeps no external-control sets).
    std::vector<Sim::ImageDiff> Differences(bool withState) {
        std::vector<Sim::ImageDiff> left;
        for (const Sim::ImageDiff& d : Diffs(withState))
            if (!(pmidOfTest == kPmidTolva && d.area == Sim::Area::ExtControl)) left.push_back(d);
        return left;
    }
    void Protect(bool on) {
        sim->With([on](Sim::SimCore& c) { c.State().protect = on; });
    }

    std::vector<std::string> told;
};

// One record of the instrument's memory, as the panel dumps it and as a file brings it.
struct PanelRecord {
    const char* name;
    FTYPE file;  // a file that brings it (with more records of its kind)
    unsigned fileIndex;
    Sim::DumpSpec dump;
    Sim::Area area;
    int simIndex;
    unsigned offset;  // in the editor's image
    unsigned size;
    RecordId record;
};

// Records the panel dumps, one of each kind of area.
const PanelRecord kPanelRecords[] = {
    {"program B005",
     FTYPE_BANKPROG,
     1,
     {Sim::DumpKind::Program, 1, 5},
     Sim::Area::Program,
     133,
     kAreaPrograms.At(1, 5),
     kSizeProgram,
     {RecArea::Program, 133}},
    {"combination A010",
     FTYPE_BANKCOMBI,
     0,
     {Sim::DumpKind::Combination, 0, 10},
     Sim::Area::Combination,
     10,
     kAreaCombis.At(0, 10),
     kSizeCombi,
     {RecArea::Combi, 10}},
    {"drum kit 3",
     FTYPE_DKIT,
     3,
     {Sim::DumpKind::DrumKit, -1, 3},
     Sim::Area::DrumKit,
     3,
     kAreaDrumKits.At(3),
     kSizeDrumKit,
     {RecArea::DrumKit, 3}},
};

// Why the editor still owes the record when the instrument dumps it.
enum class Owed { Refused, Failing, Suspended };

// The instrument's own dump of a record the editor owes replaces the editor's record, clears its owed
// mark and what held it back, and the sends after it (the retries, a load, a resume) leave the
// instrument's record alone, while the rest of what was owed still goes.
TEST_P(SynthPanelThreaded, APanelDumpOfAnOwedRecordIsTheLatestWord) {
    const unsigned char pmid = GetParam();
    const struct {
        Owed owed;
        const char* name;
    } causes[] = {{Owed::Refused, "refused"}, {Owed::Failing, "failing"}, {Owed::Suspended, "suspended"}};
    uint32_t seed = 640;
    for (const auto& cause : causes)
        for (const PanelRecord& r : kPanelRecords) {
            SCOPED_TRACE(std::string(r.name) + ", " + cause.name);
            ++seed;
            Make(pmid, true, true);
            if (cause.owed == Owed::Refused) Protect(true);
            if (cause.owed == Owed::Failing)
                sim->With([](Sim::SimCore& c) {
                    c.AddFault(
                        Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).AtLeast(256).Times(1));
                });
            if (cause.owed == Owed::Suspended) impl->Hold(true);
            const auto file = KnownImage(seed);
            ASSERT_TRUE(Load(StreamOf(pmid, *file, r.file, r.fileIndex), r.fileIndex));
            ASSERT_TRUE(WaitIdle());
            ASSERT_TRUE(HasRecord(impl->OwedRecords(), r.record));
            const CSendLedger::Hold hold = cause.owed == Owed::Refused   ? CSendLedger::Hold::Refused
                                           : cause.owed == Owed::Failing ? CSendLedger::Hold::Failing
                                                                         : CSendLedger::Hold::None;
            ASSERT_EQ(impl->HoldOf(r.record), hold);
            const RecordSet owedBefore = impl->OwedRecords();

            // Edited on the panel and dumped from there.
            const auto panel = PanelEdit(r.area, r.simIndex, r.size, static_cast<uint8_t>(seed));
            ASSERT_TRUE(sim->With([&](Sim::SimCore& c) { return c.PanelSendDump(r.dump); }));
            ASSERT_TRUE(PumpUntil([&] { return EditorHas(r.offset, panel); }))
                << "the editor kept its own bytes over the instrument's";
            EXPECT_FALSE(HasRecord(impl->OwedRecords(), r.record));
            EXPECT_EQ(impl->HoldOf(r.record), CSendLedger::Hold::None);
            RecordSet rest = owedBefore;
            rest.reset(RecordNumber(r.record));
            EXPECT_EQ(impl->OwedRecords(), rest) << "only the record dumped is owed no more";

            // What held the rest back ends: the rest goes, the instrument's record stays its own.
            if (cause.owed == Owed::Refused) {
                Protect(false);
                const auto kit = KnownImage(seed + 100);
                ASSERT_TRUE(Load(StreamOf(pmid, *kit, FTYPE_DKIT, 9), 9));
            } else if (cause.owed == Owed::Suspended) {
                synth->StartConnect(false, false);
            }
            ASSERT_TRUE(RetryUntil([&] { return impl->OwedCount() == 0 && impl->IsIdle(); }))
                << impl->OwedCount() << " record(s) still owed";
            ASSERT_TRUE(WaitIdle());
            Settle();
            EXPECT_TRUE(SimRecordIs(r.area, r.simIndex, panel.data(), panel.size()))
                << "the editor's bytes were sent over the instrument's own";
            EXPECT_TRUE(EditorHas(r.offset, panel));
            const auto diffs = Differences(false);
            EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
            Drop();
        }
}

// The instrument's own dump of its current sound (edited on its panel) while the editor owes that
// sound (a host preset handed over while suspended): the editor takes the instrument's sound, owes it
// no more, and the resume sends nothing over it.
TEST_P(SynthPanelThreaded, APanelDumpOfTheOwedCurrentSoundIsTheLatestWord) {
    const unsigned char pmid = GetParam();
    const struct {
        const char* name;
        uint8_t mode;
        FTYPE preset;
        Sim::DumpKind dump;
        Sim::Area area;
        unsigned offset, size;
        RecordId record;
    } cases[] = {
        {"current program",
         Sim::Mode::ProgPlay,
         FTYPE_VSTPROG,
         Sim::DumpKind::CurProgram,
         Sim::Area::CurProgram,
         kAreaCurProgram.offset,
         kSizeProgram,
         {RecArea::CurProgram, 0}},
        {"current combination",
         Sim::Mode::CombiPlay,
         FTYPE_VSTCOMBI,
         Sim::DumpKind::CurCombination,
         Sim::Area::CurCombination,
         kAreaCurCombi.offset,
         kSizeCombi,
         {RecArea::CurCombi, 0}},
        {"current multi",
         Sim::Mode::Multi,
         FTYPE_VSTMULTI,
         Sim::DumpKind::CurMulti,
         Sim::Area::CurMulti,
         kAreaCurMulti.offset,
         kSizeMulti,
         {RecArea::CurMulti, 0}},
    };
    uint32_t seed = 860;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ++seed;
        Make(pmid, true, true);
        ASSERT_TRUE(sim->With([&](Sim::SimCore& c) { return c.PanelModeChange(k.mode); }));
        ASSERT_TRUE(PumpUntil([&] { return synth->GetMode() == k.mode; }));
        ASSERT_TRUE(WaitIdle());
        impl->Hold(true);
        ASSERT_TRUE(Load(StreamOf(pmid, *KnownImage(seed), k.preset)));
        ASSERT_TRUE(WaitIdle());
        ASSERT_TRUE(HasRecord(impl->OwedRecords(), k.record));

        // Edited on the panel and dumped from there.
        const auto panel = PanelEdit(k.area, 0, k.size, static_cast<uint8_t>(seed));
        ASSERT_TRUE(sim->With([&](Sim::SimCore& c) { return c.PanelSendDump({k.dump, -1, -1}); }));
        ASSERT_TRUE(PumpUntil([&] { return EditorHas(k.offset, panel); }))
            << "the editor kept its own sound over the instrument's";
        EXPECT_FALSE(HasRecord(impl->OwedRecords(), k.record));

        // Resumed: what else was owed goes, the instrument's sound stays.
        synth->StartConnect(false, false);
        ASSERT_TRUE(RetryUntil([&] { return impl->OwedCount() == 0 && impl->IsIdle(); }))
            << impl->OwedCount() << " record(s) still owed";
        ASSERT_TRUE(WaitIdle());
        Settle();
        EXPECT_TRUE(SimRecordIs(k.area, 0, panel.data(), panel.size()))
            << "the editor's older sound was sent over the instrument's own";
        EXPECT_TRUE(EditorHas(k.offset, panel));
        const auto diffs = Differences(true);
        EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
        Drop();
    }
}

// The instrument's panel dumps a record just as the editor's send of the same record reaches it: the
// panel's dump comes first, the editor's bytes land over it. The instrument's word is the latest, and
// the two end equal: both hold the panel's record.
TEST_P(SynthPanelThreaded, APanelDumpDuringTheSendOfTheSameRecordEndsOnBothSides) {
    const unsigned char pmid = GetParam();
    uint32_t seed = 880;
    for (const PanelRecord& r : kPanelRecords) {
        SCOPED_TRACE(r.name);
        ++seed;
        Make(pmid, true, true);
        impl->Hold(true);
        ASSERT_TRUE(Load(StreamOf(pmid, *KnownImage(seed), r.file, r.fileIndex), r.fileIndex));
        ASSERT_TRUE(WaitIdle());
        ASSERT_TRUE(HasRecord(impl->OwedRecords(), r.record));

        // As the editor's dump arrives, the panel edits the record and dumps it first.
        std::vector<uint8_t> panel(r.size);
        for (size_t i = 0; i < r.size; ++i) panel[i] = static_cast<uint8_t>((i * 5 + seed) & 0x7F);
        const int code = r.dump.kind == Sim::DumpKind::Program       ? Sim::Code::ProgDump
                         : r.dump.kind == Sim::DumpKind::Combination ? Sim::Code::CombiDump
                                                                     : Sim::Code::DrumKitDump;
        sim->With([&](Sim::SimCore& c) {
            c.PanelBeforeTaking(code, [&](Sim::SimCore& core) {
                std::memcpy(core.Image().Record(r.area, r.simIndex), panel.data(), r.size);
                core.PanelSendDump(r.dump);
            });
        });
        synth->StartConnect(false, false);
        ASSERT_TRUE(RetryUntil([&] { return impl->OwedCount() == 0 && impl->IsIdle(); }))
            << impl->OwedCount() << " record(s) still owed";
        ASSERT_TRUE(WaitIdle());
        Settle();
        EXPECT_GE(sim->With([&](Sim::SimCore& c) { return c.ReceivedOf(code); }), 2u)
            << "the editor's dump and the panel's record sent after it";
        EXPECT_TRUE(EditorHas(r.offset, panel)) << "the editor does not show the instrument's record";
        EXPECT_TRUE(SimRecordIs(r.area, r.simIndex, panel.data(), panel.size()))
            << "the editor's older record stayed over the instrument's own";
        const auto diffs = Differences(false);
        EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
        Drop();
    }
}

// A dump cut short on its way changes nothing: the editor's record stays, owed and held back as it
// was; a whole dump after it is taken.
TEST_P(SynthPanelThreaded, ACutPanelDumpChangesNothing) {
    const unsigned char pmid = GetParam();
    Make(pmid);
    Protect(true);
    const auto file = KnownImage(690);
    ASSERT_TRUE(Load(StreamOf(pmid, *file, FTYPE_BANKPROG, 2), 2));
    ASSERT_TRUE(WaitIdle());
    const RecordId record{RecArea::Program, 2 * kSoundsPerBank + 40};
    ASSERT_EQ(impl->HoldOf(record), CSendLedger::Hold::Refused);
    const auto before = Image();

    PanelEdit(Sim::Area::Program, 2 * 128 + 40, kSizeProgram, 21);
    ASSERT_TRUE(sim->With([](Sim::SimCore& c) {
        return c.PanelSendCutDump({Sim::DumpKind::Program, 2, 40}, kSizeProgram / 2);
    }));
    // Then a whole one of another record, which the editor owes nothing of: once it is in, the cut one
    // was handled.
    const auto other = PanelEdit(Sim::Area::Program, 3, kSizeProgram, 22);
    ASSERT_TRUE(sim->With([](Sim::SimCore& c) { return c.PanelSendDump({Sim::DumpKind::Program, 0, 3}); }));
    ASSERT_TRUE(PumpUntil([&] { return EditorHas(kAreaPrograms.At(0, 3), other); }));

    EXPECT_TRUE(SameBytes(*Image(), *before, kAreaPrograms.At(2, 40), kSizeProgram));
    EXPECT_TRUE(HasRecord(impl->OwedRecords(), record));
    EXPECT_EQ(impl->HoldOf(record), CSendLedger::Hold::Refused);
}

// The record the editor reads back after the instrument refused a change is the editor's own
// request, not the instrument's word: an owed drum kit keeps the editor's bytes and stays owed.
TEST_P(SynthPanelThreaded, ARecordReadBackAfterARefusedChangeKeepsWhatIsOwed) {
    const unsigned char pmid = GetParam();
    Make(pmid);
    Protect(true);
    const auto file = KnownImage(695);
    ASSERT_TRUE(Load(StreamOf(pmid, *file, FTYPE_DKIT, 6), 6));
    ASSERT_TRUE(WaitIdle());
    const RecordId record{RecArea::DrumKit, 6};
    ASSERT_EQ(impl->HoldOf(record), CSendLedger::Hold::Refused);
    // Out of global mode the instrument refuses a change of a kit, and the link reads the kit back.
    ASSERT_TRUE(sim->With([](Sim::SimCore& c) { return c.PanelModeChange(Sim::Mode::ProgPlay); }));
    ASSERT_TRUE(PumpUntil([&] { return synth->GetMode() == kModeProgPlay; }));
    sim->WaitIdle();
    sim->With([](Sim::SimCore& c) { c.ClearLogs(); });
    ASSERT_TRUE(EditDrumKit(6));
    // The kit read back has come once the instrument answered its request.
    ASSERT_TRUE(PumpUntil(
        [&] { return sim->With([](Sim::SimCore& c) { return c.ReceivedOf(Sim::Rx::DrumKitReq) > 0; }); }));
    ASSERT_TRUE(WaitIdle());
    Settle();
    auto im = Image();
    EXPECT_FALSE(SimRecordIs(Sim::Area::DrumKit, 6, im->Bytes() + kAreaDrumKits.At(6), kSizeDrumKit))
        << "the instrument's kit replaced the one the editor owes";
    EXPECT_TRUE(HasRecord(impl->OwedRecords(), record));
}

// A sound chosen on the panel over a slot the editor owes (refused): the editor shows what the
// instrument plays, its own slot stays owed; once the slot is sent, the sound takes it again on both
// sides.
TEST_P(SynthPanelThreaded, APanelChoiceOfAnOwedSlotShowsWhatTheInstrumentPlays) {
    const unsigned char pmid = GetParam();
    const struct {
        const char* name;
        uint8_t mode;
        FTYPE file;
        unsigned fileIndex;
        int bank, number;
        Sim::Area current, slotArea;
        int slotIndex;
        unsigned currentOffset, slotOffset, size;
        RecordId slot, currentRecord;
    } cases[] = {
        {"program B009",
         Sim::Mode::ProgPlay,
         FTYPE_BANKPROG,
         1,
         1,
         9,
         Sim::Area::CurProgram,
         Sim::Area::Program,
         128 + 9,
         kAreaCurProgram.offset,
         kAreaPrograms.At(1, 9),
         kSizeProgram,
         {RecArea::Program, 128 + 9},
         {RecArea::CurProgram, 0}},
        {"combination B007",
         Sim::Mode::CombiPlay,
         FTYPE_BANKCOMBI,
         1,
         1,
         7,
         Sim::Area::CurCombination,
         Sim::Area::Combination,
         128 + 7,
         kAreaCurCombi.offset,
         kAreaCombis.At(1, 7),
         kSizeCombi,
         {RecArea::Combi, 128 + 7},
         {RecArea::CurCombi, 0}},
        {"multi 012",
         Sim::Mode::Multi,
         FTYPE_ALLMULTI,
         0,
         0,
         12,
         Sim::Area::CurMulti,
         Sim::Area::Multi,
         12,
         kAreaCurMulti.offset,
         kAreaMultis.At(12),
         kSizeMulti,
         {RecArea::Multi, 12},
         {RecArea::CurMulti, 0}},
    };
    uint32_t seed = 700;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ++seed;
        told.clear();
        Make(pmid, true, true);
        ASSERT_TRUE(impl->IsSynced());
        ASSERT_TRUE(sim->With([&](Sim::SimCore& c) { return c.PanelModeChange(k.mode); }));
        ASSERT_TRUE(PumpUntil([&] { return synth->GetMode() == k.mode; }));
        ASSERT_TRUE(WaitIdle());
        Protect(true);
        const auto file = KnownImage(seed);
        ASSERT_TRUE(Load(StreamOf(pmid, *file, k.file, k.fileIndex), k.fileIndex));
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(impl->HoldOf(k.slot), CSendLedger::Hold::Refused);
        const auto loaded = Image();
        const std::vector<uint8_t> editorSlot(loaded->Bytes() + k.slotOffset,
                                              loaded->Bytes() + k.slotOffset + k.size);

        // Chosen on the panel: the instrument plays its own slot.
        ASSERT_TRUE(sim->With([&](Sim::SimCore& c) {
            return k.mode == Sim::Mode::Multi ? c.PanelSongSelect(k.number)
                                              : c.PanelProgramChange(k.bank, k.number);
        }));
        std::vector<uint8_t> playing(k.size);
        sim->WaitIdle();
        sim->With(
            [&](Sim::SimCore& c) { std::memcpy(playing.data(), c.Image().Record(k.current, 0), k.size); });
        ASSERT_NE(playing, editorSlot);
        ASSERT_TRUE(PumpUntil([&] { return EditorHas(k.currentOffset, playing) && impl->IsIdle(); }, 10000))
            << "the editor shows its own unsent slot as the current sound";
        EXPECT_EQ(synth->GetCurSound().bank, k.bank);
        EXPECT_EQ(synth->GetCurSound().number, k.number);
        EXPECT_TRUE(EditorHas(k.slotOffset, editorSlot));
        EXPECT_TRUE(HasRecord(impl->OwedRecords(), k.slot));
        EXPECT_FALSE(HasRecord(impl->OwedRecords(), k.currentRecord));

        // The slot reaches the instrument (a load sends what was refused): the sound takes it again.
        Protect(false);
        const auto kit = KnownImage(seed + 100);
        ASSERT_TRUE(Load(StreamOf(pmid, *kit, FTYPE_DKIT, 8), 8));
        ASSERT_TRUE(PumpUntil([&] { return impl->OwedCount() == 0 && impl->IsIdle(); }, 30000))
            << impl->OwedCount() << " record(s) still owed";
        ASSERT_TRUE(WaitIdle());
        Settle();
        EXPECT_TRUE(EditorHas(k.currentOffset, editorSlot)) << "the editor's current sound is not its slot";
        EXPECT_TRUE(SimRecordIs(k.current, 0, editorSlot.data(), editorSlot.size()))
            << "the instrument plays another sound than its slot";
        EXPECT_TRUE(SimRecordIs(k.slotArea, k.slotIndex, editorSlot.data(), editorSlot.size()));
        const auto diffs = Differences(true);
        EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
        Drop();
    }
}

// Suspended, a PCG file imported (its banks owed, held by the suspend), the mode changed and a sound
// of an imported bank chosen (a host's program change): the instrument plays the choice from its own
// slot, the editor shows its imported one. The current sound shown is owed to the instrument, which
// plays it once the effect is resumed, so that the two agree.
TEST_P(SynthPanelThreaded, ASoundChosenWhileSuspendedOverAnImportedSlotReachesTheInstrument) {
    const unsigned char pmid = GetParam();
    const struct {
        const char* name;
        uint8_t from, to;
        Sim::Area current, slotArea;
        unsigned currentOffset, slotOffset, size;
    } cases[] = {
        {"program A003", Sim::Mode::CombiPlay, Sim::Mode::ProgPlay, Sim::Area::CurProgram, Sim::Area::Program,
         kAreaCurProgram.offset, kAreaPrograms.At(0, 3), kSizeProgram},
        {"combination A003", Sim::Mode::ProgPlay, Sim::Mode::CombiPlay, Sim::Area::CurCombination,
         Sim::Area::Combination, kAreaCurCombi.offset, kAreaCombis.At(0, 3), kSizeCombi},
    };
    const std::string pcg = config.Path() + "/import.PCG";
    uint32_t seed = 760;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The file, exported by an editor that holds other data.
        Make(pmid, false);
        ASSERT_TRUE(Load(StreamOf(pmid, *KnownImage(++seed), FTYPE_ALL)));
        ASSERT_TRUE(synth->SaveFile(pcg.c_str(), static_cast<FTYPE>(22), 0));
        Drop();

        Make(pmid, true, true);
        ASSERT_TRUE(sim->With([&](Sim::SimCore& c) { return c.PanelModeChange(k.from); }));
        ASSERT_TRUE(PumpUntil([&] { return synth->GetMode() == k.from; }));
        ASSERT_TRUE(WaitIdle());
        impl->Hold(true);
        ASSERT_TRUE(synth->LoadFile(pcg.c_str(), 0));
        synth->PutMode(k.to);
        synth->PutCurSound(SOUNDINDEX{0, 3});
        ASSERT_TRUE(WaitIdle());
        Settle();
        ASSERT_EQ(synth->GetMode(), k.to);
        const auto shown = Image();
        const std::vector<uint8_t> slot(shown->Bytes() + k.slotOffset,
                                        shown->Bytes() + k.slotOffset + k.size);
        EXPECT_TRUE(EditorHas(k.currentOffset, slot));

        // Resumed as the effect is: what was held goes.
        synth->StartConnect(false, true);
        ASSERT_TRUE(PumpUntil([&] { return impl->OwedCount() == 0 && impl->IsIdle(); }, 30000))
            << impl->OwedCount() << " record(s) still owed";
        ASSERT_TRUE(WaitIdle());
        Settle();
        EXPECT_TRUE(EditorHas(k.currentOffset, slot));
        EXPECT_TRUE(SimRecordIs(k.current, 0, slot.data(), slot.size()))
            << "the instrument plays its own slot, not the one the editor shows";
        EXPECT_TRUE(SimRecordIs(k.slotArea, 3, slot.data(), slot.size()));
        const auto diffs = Differences(true);
        EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
        Drop();
    }
}

INSTANTIATE_TEST_SUITE_P(Models, SynthPanelThreaded, ::testing::Values(kPmidTolva, kPmidNerimo));

}  // namespace
