// The records of the instrument's data, for both models: where each sits in the image, which of them
// the instrument has and its all-data dump brings, which a change touches, which a file or a host's
// chunk brings when loaded, and the owed set whose records a send clears only when nothing changed
// them while it ran.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Common/Files/Persist.h"
#include "Common/Link/OwedRecords.h"
#include "Common/Link/RemoteSynthImpl.h"
#include "Files/NativeFixtures.h"
#include "Support/KnownStreams.h"

namespace {

using namespace QorX0;

std::string Name(RecordId id) {
    static const char* const kAreas[] = {
        "global",      "drum kit", "pattern",         "ext control",         "program",
        "combination", "multi",    "current program", "current combination", "current multi",
        "mode",        "realtime"};
    return std::string(kAreas[static_cast<unsigned>(id.area)]) + " " + std::to_string(id.index);
}

// The records of a set by name, for messages that say what differs.
std::string Names(const RecordSet& set, size_t most = 12) {
    std::string s;
    size_t n = 0;
    for (unsigned r = 0; r < kRecordCount; ++r) {
        if (!set.test(r)) continue;
        if (n++ < most) s += (s.empty() ? "" : ", ") + Name(RecordOf(r));
    }
    if (n > most) s += " and " + std::to_string(n - most) + " more";
    return s.empty() ? "none" : s;
}

RecordSet Without(RecordSet set, RecordId id) {
    set.reset(RecordNumber(id));
    return set;
}

// The records that hold the bytes [offset, offset + size).
RecordSet RecordsOfBytes(unsigned offset, unsigned size) {
    RecordSet set;
    for (unsigned b = offset; b < offset + size; ++b) {
        RecordId id{};
        if (RecordAt(b, &id)) AddRecord(&set, id);
    }
    return set;
}

class OwedRecordsModel : public ::testing::TestWithParam<unsigned char> {};

// Every byte of the image belongs to exactly one record, found again from the byte; numbers and
// records map one to one.
TEST(OwedRecordPlaces, EveryImageByteBelongsToOneRecordThatItMapsBackTo) {
    std::vector<int> owner(kSizeImage, -1);
    int overlaps = 0, wrongWayBack = 0;
    for (unsigned n = 0; n < kRecordCount; ++n) {
        const RecordId id = RecordOf(n);
        ASSERT_EQ(RecordNumber(id), n) << Name(id);
        unsigned places = 0;
        RecordPlaces(id, [&](unsigned offset, unsigned size) {
            ++places;
            ASSERT_LE(offset + size, kSizeImage) << Name(id);
            for (unsigned b = offset; b < offset + size; ++b) {
                overlaps += owner[b] != -1;
                owner[b] = static_cast<int>(n);
                RecordId back{};
                wrongWayBack += !RecordAt(b, &back) || RecordNumber(back) != n;
            }
        });
        // A current sound has its edit buffer and its record; the realtime controls are not in the image.
        const bool current =
            id.area == RecArea::CurProgram || id.area == RecArea::CurCombi || id.area == RecArea::CurMulti;
        EXPECT_EQ(places, current ? 2u : id.area == RecArea::Realtime ? 0u : 1u) << Name(id);
    }
    EXPECT_EQ(overlaps, 0);
    EXPECT_EQ(wrongWayBack, 0);
    unsigned unowned = 0;
    for (int o : owner) unowned += o == -1;
    EXPECT_EQ(unowned, 0u);
    RecordId id{};
    EXPECT_FALSE(RecordAt(kSizeImage, &id));
    // Each area's records are numbered in a row, its slots in image order.
    EXPECT_EQ(RecordNumber({RecArea::Program, 128 + 5}), RecordNumber({RecArea::Program, 0}) + 133);
    EXPECT_EQ(AreaRecords(RecArea::Program).count(), kProgBankSlots * kSoundsPerBank);
    EXPECT_EQ(AreaRecords(RecArea::Combi).count(), kCombiBankCount * kSoundsPerBank);
    EXPECT_EQ(AreaRecords(RecArea::DrumKit).count(), kAreaDrumKits.count);
}

// What the instrument has and what its all-data dump brings: the dump's own layout, record for record.
TEST_P(OwedRecordsModel, TheAllDumpBringsTheRecordsOfItsLayoutAndTheModelsOwn) {
    const unsigned char pmid = GetParam();
    const bool tolva = pmid == kPmidTolva;
    RecordSet layout;
    unsigned bytes = 0;
    AllDumpLayout(pmid, [&](unsigned offset, unsigned size) {
        layout |= RecordsOfBytes(offset, size);
        bytes += size;
    });
    const RecordSet all = AllDumpRecords(pmid);
    EXPECT_EQ(all, layout) << "not in the dump: " << Names(all & ~layout)
                           << "; not named: " << Names(layout & ~all);
    EXPECT_EQ(bytes, AllDumpSize(pmid));
    unsigned placed = 0;
    for (unsigned n = 0; n < kRecordCount; ++n)
        if (all.test(n)) RecordPlaces(RecordOf(n), [&](unsigned, unsigned size) { placed += size; });
    EXPECT_EQ(placed, AllDumpSize(pmid));

    // Fewer program banks on the Tolva, and no external-control sets.
    const RecordSet has = InstrumentRecords(pmid);
    const RecordId bankE{RecArea::Program, 4 * kSoundsPerBank};
    const RecordId bankD{RecArea::Program, 3 * kSoundsPerBank + 127};
    EXPECT_EQ(HasRecord(has, bankE), !tolva);
    EXPECT_EQ(HasRecord(all, bankE), !tolva);
    EXPECT_TRUE(HasRecord(has, bankD));
    EXPECT_EQ((has & AreaRecords(RecArea::Program)).count(), ProgramBankCount(pmid) * kSoundsPerBank);
    EXPECT_EQ((all & AreaRecords(RecArea::ExtControl)).any(), !tolva);
    EXPECT_EQ((has & AreaRecords(RecArea::ExtControl)).any(), !tolva)
        << "the Tolva would be sent external-control sets it does not have";
    // The current sounds, the mode and the knobs are not in the dump, but the instrument has them.
    for (RecArea a :
         {RecArea::CurProgram, RecArea::CurCombi, RecArea::CurMulti, RecArea::Mode, RecArea::Realtime}) {
        EXPECT_FALSE(HasRecord(all, {a, 0})) << Name({a, 0});
        EXPECT_TRUE(HasRecord(has, {a, 0})) << Name({a, 0});
    }
}

// A change of bytes is a change of exactly the records that hold them.
TEST(OwedRecordPlaces, ChangedRecordsAreExactlyThoseWhoseBytesDiffer) {
    auto a = fixtures::RandomImage(5);
    EXPECT_TRUE(ChangedRecords(*a, *a).none());
    const struct {
        const char* what;
        unsigned offset;
        RecordId id;
    } rows[] = {
        {"first byte of the image", 0, {RecArea::Global, 0}},
        {"last byte of the global data", kAreaGlobal.End() - 1, {RecArea::Global, 0}},
        {"first byte of drum kit 1", kAreaDrumKits.At(1), {RecArea::DrumKit, 1}},
        {"last byte of pattern 250", kAreaArpPatterns.End() - 1, {RecArea::ArpPattern, 250}},
        {"an external-control set", kAreaExtControls.At(63) + 3, {RecArea::ExtControl, 63}},
        {"program B:000", kAreaPrograms.At(1, 0), {RecArea::Program, 128}},
        {"last program of bank E", kAreaPrograms.End() - 1, {RecArea::Program, 5 * 128 - 1}},
        {"combination C:127", kAreaCombis.At(2, 127) + 100, {RecArea::Combi, 383}},
        {"multi 64", kAreaMultis.At(64), {RecArea::Multi, 64}},
        {"the current program's buffer", kAreaCurProgram.offset + 20, {RecArea::CurProgram, 0}},
        {"the current program's slot", kAreaCurProgramRecord.offset + 1, {RecArea::CurProgram, 0}},
        {"the current combination's slot", kAreaCurCombiRecord.offset, {RecArea::CurCombi, 0}},
        {"the current multi's buffer end", kAreaCurMulti.End() - 1, {RecArea::CurMulti, 0}},
        {"the mode byte", kOffMode, {RecArea::Mode, 0}},
    };
    RecordSet expected;
    auto b = fixtures::CopyImage(*a);
    for (const auto& row : rows) {
        auto one = fixtures::CopyImage(*a);
        one->Bytes()[row.offset] ^= 0x40;
        RecordSet want;
        AddRecord(&want, row.id);
        EXPECT_EQ(ChangedRecords(*a, *one), want) << row.what << ": " << Names(ChangedRecords(*a, *one));
        b->Bytes()[row.offset] ^= 0x01;
        AddRecord(&expected, row.id);
    }
    // All at once, and the other way round.
    EXPECT_EQ(ChangedRecords(*a, *b), expected) << Names(ChangedRecords(*a, *b));
    EXPECT_EQ(ChangedRecords(*b, *a), expected);
    // The same records are the others of those asked about; the realtime controls, in no image, are
    // never the same.
    RecordSet all;
    all.set();
    RecordSet realtime;
    AddRecord(&realtime, {RecArea::Realtime, 0});
    EXPECT_EQ(SameRecords(all, *a, *b), all & ~expected & ~realtime) << Names(SameRecords(all, *a, *b));
    EXPECT_EQ(SameRecords(expected, *a, *b), RecordSet{});
    EXPECT_EQ(SameRecords(realtime, *a, *a), RecordSet{});
    // Copying the changed records makes the images equal again; copying none leaves them apart.
    auto c = fixtures::CopyImage(*a);
    CopyRecords(RecordSet{}, *b, c.get());
    EXPECT_TRUE(fixtures::SameImage(*a, *c));
    CopyRecords(expected, *b, c.get());
    EXPECT_TRUE(fixtures::SameImage(*b, *c));
}

// The records a kind of file or host chunk names are exactly those its load writes: loaded by the
// file code over an image that differs from the file's in every byte, the records that changed.
struct KindRow {
    FTYPE kind;
    unsigned index;
};

const KindRow kKindRows[] = {
    {FTYPE_ALL, 0},      {FTYPE_VSTBANK, 0},  {FTYPE_ALLPROG, 0},   {FTYPE_ALLCOMBI, 0}, {FTYPE_ALLMULTI, 0},
    {FTYPE_BANKPROG, 1}, {FTYPE_BANKPROG, 3}, {FTYPE_BANKCOMBI, 2}, {FTYPE_PROG, 0},     {FTYPE_COMBI, 0},
    {FTYPE_MULTI, 0},    {FTYPE_VSTPROG, 0},  {FTYPE_VSTCOMBI, 0},  {FTYPE_VSTMULTI, 0}, {FTYPE_ALLDKIT, 0},
    {FTYPE_ALLAPAT, 0},  {FTYPE_ALLEXTC, 0},  {FTYPE_DKIT, 5},      {FTYPE_DKIT, 39},    {FTYPE_APAT, 250},
    {FTYPE_EXTC, 7},
};

// An image whose every byte differs from the known one's.
std::unique_ptr<CHUNK_REMOTESYNTH> Inverse(const CHUNK_REMOTESYNTH& image) {
    auto out = fixtures::CopyImage(image);
    for (size_t i = 0; i < sizeof *out; ++i) out->Bytes()[i] = static_cast<uint8_t>(~image.Bytes()[i] & 0x7F);
    return out;
}

// What a stream writes over base, as records; false when it does not load.
bool LoadedRecords(const std::string& bytes, unsigned char pmid, unsigned index,
                   const CHUNK_REMOTESYNTH& base, RecordSet* changed, FXBFILTERINFO* filter) {
    auto image = fixtures::CopyImage(base);
    PERSISTPARAMS params{};
    params.index = index;
    params.image = image.get();
    std::istringstream is(bytes, std::ios::binary);
    if (!PersistLoadStream(is, pmid, &params)) return false;
    *changed = ChangedRecords(base, *image);
    if (filter) *filter = params.filter;
    return true;
}

class KindRecordsRows : public ::testing::TestWithParam<std::tuple<unsigned char, size_t>> {};

TEST_P(KindRecordsRows, AreTheRecordsItsLoadWrites) {
    const unsigned char pmid = std::get<0>(GetParam());
    const KindRow& row = kKindRows[std::get<1>(GetParam())];
    SCOPED_TRACE(::testing::Message() << "kind " << row.kind << " index " << row.index);
    auto file = SynthTest::KnownImage(40 + static_cast<uint32_t>(std::get<1>(GetParam())));
    auto base = Inverse(*file);
    RecordSet changed;
    FXBFILTERINFO filter{};
    ASSERT_TRUE(LoadedRecords(SynthTest::StreamOf(pmid, *file, row.kind, row.index), pmid, row.index, *base,
                              &changed, &filter));
    const RecordSet named = KindRecords(row.kind, row.index, filter);
    // The knobs are not in the image.
    const RecordSet expected = Without(named, {RecArea::Realtime, 0});
    EXPECT_EQ(changed, expected) << "written, not named: " << Names(changed & ~expected)
                                 << "; named, not written: " << Names(expected & ~changed);
    EXPECT_TRUE(named.any());
}

// Every row on both models, but the external-control sets on the Nerimo alone: the Tolva has none.
std::vector<std::tuple<unsigned char, size_t>> KindCases() {
    std::vector<std::tuple<unsigned char, size_t>> cases;
    for (const unsigned char pmid : {kPmidTolva, kPmidNerimo})
        for (size_t i = 0; i < std::size(kKindRows); ++i)
            if (pmid != kPmidTolva || (kKindRows[i].kind != FTYPE_ALLEXTC && kKindRows[i].kind != FTYPE_EXTC))
                cases.emplace_back(pmid, i);
    return cases;
}
INSTANTIATE_TEST_SUITE_P(BothModels, KindRecordsRows, ::testing::ValuesIn(KindCases()));

// A host's bank chunk brings what its filter selects, and always the current sounds, the mode and
// the knobs; the records it names are those its load writes.
struct FilterRow {
    const char* what;
    FXBFILTERINFO filter;
    std::vector<RecArea> whole;  // areas it brings whole, besides the current sounds and the mode
    unsigned programBank;        // 255: none, else the one program bank it brings
    unsigned combiBank;          // the same for combinations
};

TEST_P(OwedRecordsModel, AFilteredSetBringsWhatItsFilterSelects) {
    const unsigned char pmid = GetParam();
    const uint8_t ext = pmid == kPmidNerimo ? 64 : 0;
    const FilterRow rows[] = {
        {"everything",
         SynthTest::FilterAll(pmid),
         {RecArea::Global, RecArea::DrumKit, RecArea::ArpPattern, RecArea::Program, RecArea::Combi,
          RecArea::Multi},
         255,
         255},
        {"program bank C only", {0, 0, 0xFF, 0, 2, 128, 0, 0, 0, 0, {0, 0}}, {}, 2, 255},
        {"combination bank B and the global data",
         {1, 128, 0xFF, 0, 0, 0, 0, 0, 0, 1, {0, 0}},
         {RecArea::Global},
         255,
         1},
        {"kits, patterns and sets",
         {0, 0, 0xFF, 0, 0, 0, 40, 251, ext, 0, {0, 0}},
         {RecArea::DrumKit, RecArea::ArpPattern},
         255,
         255},
        {"nothing but the current sounds", {0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0, {0, 0}}, {}, 255, 255},
    };
    auto file = SynthTest::KnownImage(60);
    auto base = Inverse(*file);
    for (const FilterRow& row : rows) {
        SCOPED_TRACE(row.what);
        RecordSet expected;
        for (RecArea a : row.whole) expected |= AreaRecords(a);
        if (pmid == kPmidNerimo && row.filter.extCount != 0) expected |= AreaRecords(RecArea::ExtControl);
        auto bank = [&](RecArea area, unsigned b) {
            if (b != 255)
                for (unsigned n = 0; n < kSoundsPerBank; ++n)
                    AddRecord(&expected, {area, b * kSoundsPerBank + n});
        };
        bank(RecArea::Program, row.programBank);
        bank(RecArea::Combi, row.combiBank);
        for (RecArea a :
             {RecArea::CurProgram, RecArea::CurCombi, RecArea::CurMulti, RecArea::Mode, RecArea::Realtime})
            AddRecord(&expected, {a, 0});
        const RecordSet named = FilterRecords(row.filter);
        EXPECT_EQ(named, expected) << "named, not expected: " << Names(named & ~expected)
                                   << "; expected, not named: " << Names(expected & ~named);
        // Saved with that filter, the host's chunk writes exactly those records when loaded (the
        // Tolva's fifth program bank aside: its chunk holds the banks it has).
        auto copy = fixtures::CopyImage(*file);
        PERSISTPARAMS params{};
        params.kind = FTYPE_VSTBANK;
        params.image = copy.get();
        params.filter = row.filter;
        std::ostringstream os(std::ios::binary);
        ASSERT_TRUE(PersistSaveStream(os, pmid, &params));
        RecordSet changed;
        FXBFILTERINFO read{};
        ASSERT_TRUE(LoadedRecords(std::move(os).str(), pmid, 0, *base, &changed, &read));
        EXPECT_EQ(std::memcmp(&read, &row.filter, sizeof read), 0);
        const RecordSet want = Without(named, {RecArea::Realtime, 0}) & InstrumentRecords(pmid);
        EXPECT_EQ(changed & InstrumentRecords(pmid), want)
            << "written, not named: " << Names(changed & ~want)
            << "; named, not written: " << Names(want & ~changed);
        EXPECT_EQ(KindRecords(FTYPE_VSTBANK, 0, row.filter), named);
        EXPECT_EQ(KindRecords(FTYPE_FILTERED, 0, row.filter), named);
    }
}

// The owed set: marks count changes; a send clears a record only when no change came while it ran.
TEST_P(OwedRecordsModel, ASendClearsOnlyWhatDidNotChangeWhileItRan) {
    const unsigned char pmid = GetParam();
    COwedRecords owed(pmid);
    EXPECT_FALSE(owed.Any());
    EXPECT_EQ(owed.Marks(), 0u);
    const RecordId kit5{RecArea::DrumKit, 5}, kit7{RecArea::DrumKit, 7}, prog{RecArea::CurProgram, 0};
    owed.Mark(kit5);
    owed.Mark(kit7);
    owed.Mark(prog);
    EXPECT_EQ(owed.Count(), 3u);
    EXPECT_EQ(owed.Marks(), 3u);
    EXPECT_TRUE(owed.IsOwed(kit5) && owed.IsOwed(kit7) && owed.IsOwed(prog));

    // A send takes the changes, then the user edits kit 7 and the current program while it runs.
    const std::vector<uint32_t> taken = owed.Changes();
    const RecordSet sent = owed.Owed();
    owed.Mark(kit7);
    owed.Mark(prog);
    owed.ClearIfUnchanged(sent, taken);
    EXPECT_FALSE(owed.IsOwed(kit5));
    EXPECT_TRUE(owed.IsOwed(kit7)) << "a change made during a send was lost";
    EXPECT_TRUE(owed.IsOwed(prog)) << "a change made during a send was lost";
    EXPECT_EQ(owed.Count(), 2u);

    // The next send, with nothing changed meanwhile, clears them; a record it did not send stays.
    const RecordId global{RecArea::Global, 0};
    const std::vector<uint32_t> again = owed.Changes();
    RecordSet second = owed.Owed();
    owed.Mark(global);
    owed.ClearIfUnchanged(second, again);
    EXPECT_FALSE(owed.IsOwed(kit7));
    EXPECT_FALSE(owed.IsOwed(prog));
    EXPECT_TRUE(owed.IsOwed(global));
    EXPECT_EQ(owed.Count(), 1u);
    // Changes taken before a record was marked at all never clear it.
    owed.ClearIfUnchanged(AreaRecords(RecArea::Global), taken);
    EXPECT_TRUE(owed.IsOwed(global));
    owed.Clear();
    EXPECT_FALSE(owed.Any());
}

TEST_P(OwedRecordsModel, MarksLeaveOutWhatTheModelDoesNotHave) {
    const unsigned char pmid = GetParam();
    COwedRecords owed(pmid);
    // A whole file's records: all the model has, no more.
    const RecordSet whole = KindRecords(FTYPE_ALL, 0, FXBFILTERINFO{});
    owed.Mark(whole);
    EXPECT_EQ(owed.Owed(), whole & InstrumentRecords(pmid));
    EXPECT_EQ(owed.IsOwed({RecArea::Program, 4 * kSoundsPerBank}), pmid != kPmidTolva);
    EXPECT_EQ((owed.Owed() & AreaRecords(RecArea::ExtControl)).any(), pmid != kPmidTolva);
    EXPECT_EQ(owed.Marks(), 1u);
    // Nothing the model has: no mark counted.
    COwedRecords none(pmid);
    RecordSet bankE;
    AddRecord(&bankE, {RecArea::Program, 4 * kSoundsPerBank + 9});
    none.Mark(bankE);
    EXPECT_EQ(none.Any(), pmid != kPmidTolva);
    EXPECT_EQ(none.Marks(), pmid != kPmidTolva ? 1u : 0u);
}

// The names every box, notice and question gives records: numbered as the editor shows them, a bank
// or an area whole named once, as a text of what the instrument has not taken reads it.
TEST_P(OwedRecordsModel, RecordsAreNamedAsTheEditorShowsThem) {
    const unsigned char pmid = GetParam();
    const bool nerimo = pmid == kPmidNerimo;
    auto set = [](std::initializer_list<RecordId> ids) {
        RecordSet s;
        for (const RecordId& id : ids) AddRecord(&s, id);
        return s;
    };
    RecordSet bankB;
    for (unsigned n = 0; n < kSoundsPerBank; ++n) AddRecord(&bankB, {RecArea::Program, kSoundsPerBank + n});
    const RecordSet allPrograms = AreaRecords(RecArea::Program) & InstrumentRecords(pmid);
    struct Case {
        const char* what;
        RecordSet set;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"a kit, a pattern, a multi",
         set({{RecArea::DrumKit, 0}, {RecArea::ArpPattern, 7}, {RecArea::Multi, 10}}),
         {"Drum Kit 00", "Arpeggio Pattern U007", "Multi 010"}},
        {"one program and one combination",
         set({{RecArea::Program, 0}, {RecArea::Combi, 2 * kSoundsPerBank + 9}}),
         {"Program A000", "Combination C009"}},
        {"a bank whole and one of the next",
         bankB | set({{RecArea::Program, 2 * kSoundsPerBank + 127}}),
         {"Program Bank B", "Program C127"}},
        {"every program bank", allPrograms, {"any of the program banks"}},
        {"every combination bank", AreaRecords(RecArea::Combi), {"any of the combination banks"}},
        {"every drum kit and the global data",
         AreaRecords(RecArea::DrumKit) | set({{RecArea::Global, 0}}),
         {"the global data", "any of the drum kits"}},
        {"every pattern, every multi",
         AreaRecords(RecArea::ArpPattern) | AreaRecords(RecArea::Multi),
         {"any of the arpeggio patterns", "any of the multis"}},
        {"an external-control set", set({{RecArea::ExtControl, 5}}),
         nerimo ? std::vector<std::string>{"External-Control Set 05"} : std::vector<std::string>{}},
        {"every external-control set", AreaRecords(RecArea::ExtControl),
         nerimo ? std::vector<std::string>{"any of the external-control sets"} : std::vector<std::string>{}},
        {"the whole memory and the current sounds",
         AllDumpRecords(pmid) | set({{RecArea::CurProgram, 0}, {RecArea::CurMulti, 0}, {RecArea::Mode, 0}}),
         {"any of its memory", "the current program", "the current multi", "the mode"}},
        {"bank E", set({{RecArea::Program, 4 * kSoundsPerBank + 3}}),
         nerimo ? std::vector<std::string>{"Program E003"} : std::vector<std::string>{}},
    };
    for (const Case& c : cases) EXPECT_EQ(RecordNames(c.set, pmid), c.names) << c.what;
    const std::vector<std::string> five = {"Drum Kit 00", "Drum Kit 01", "Drum Kit 02", "Drum Kit 03",
                                           "Drum Kit 04"};
    EXPECT_EQ(JoinNames(five, 4), "Drum Kit 00, Drum Kit 01, Drum Kit 02, Drum Kit 03 and 1 more");
    EXPECT_EQ(JoinNames(five, 2, 3), "Drum Kit 00, Drum Kit 01 and 6 more");
    EXPECT_EQ(JoinNames({"Multi 000"}, 4), "Multi 000");
    // Read as a sentence: the last one after "and".
    EXPECT_EQ(JoinNames({"Drum Kit 00", "Program B017"}, 4), "Drum Kit 00 and Program B017");
    EXPECT_EQ(JoinNames({five.begin(), five.begin() + 4}, 4),
              "Drum Kit 00, Drum Kit 01, Drum Kit 02 and Drum Kit 03");
}

INSTANTIATE_TEST_SUITE_P(BothModels, OwedRecordsModel, ::testing::Values(kPmidTolva, kPmidNerimo));

}  // namespace
