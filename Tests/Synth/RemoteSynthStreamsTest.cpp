// Streams and files of the remote synthesizer: every save taken from what the editor shows, what does
// not load refused with nothing changed, loads shown at once and owed to the instrument, sent part by
// part to the simulated instrument once it can take them, and saves of every kind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Synth/StreamFixture.h"

namespace {

using namespace QorX0;
using namespace SynthTest;

class SynthStreams : public StreamSynthFixture, public ::testing::WithParamInterface<unsigned char> {};

const std::string kEmpty(4, '\0');

TEST_P(SynthStreams, DisconnectedTheHostGetsWhatTheEditorShows) {
    const unsigned char pmid = GetParam();
    Make(pmid, false);
    // Nothing handed over yet: the empty state, for every host chunk kind.
    for (FTYPE kind : {FTYPE_VSTBANK, FTYPE_VSTPROG, FTYPE_VSTCOMBI, FTYPE_VSTMULTI}) {
        bool ok = false;
        EXPECT_EQ(Save(kind, 0, &ok), kEmpty) << kind;
        EXPECT_TRUE(ok);
    }
    auto before = Image();
    EXPECT_TRUE(Load(kEmpty));
    EXPECT_TRUE(Load(""));
    EXPECT_TRUE(fixtures::SameImage(*before, *Image()));
    EXPECT_EQ(impl->OwedCount(), 0u);

    // A bank chunk: a bank save holds it again, the empty state changes nothing.
    auto known = KnownImage(11);
    const std::string chunk = StreamOf(pmid, *known, FTYPE_VSTBANK);
    ASSERT_TRUE(Load(chunk));
    auto blank = std::make_unique<CHUNK_REMOTESYNTH>();
    InitAllChunk(blank.get());
    auto bank = Reloaded(Save(FTYPE_VSTBANK), *blank);
    ASSERT_TRUE(bank);
    const unsigned programs = ProgramBankCount(pmid) * kAreaPrograms.BankSize();
    EXPECT_TRUE(SameBytes(*bank, *known, kAreaPrograms.offset, programs));
    EXPECT_TRUE(SameBytes(*bank, *known, kAreaCombis.offset, kAreaCombis.Size()));
    EXPECT_TRUE(SameBytes(*bank, *known, kAreaDrumKits.offset, kAreaDrumKits.Size()));
    EXPECT_TRUE(SameBytes(*bank, *known, kAreaCurProgram.offset, kSizeProgram));
    EXPECT_TRUE(Load(kEmpty));
    EXPECT_EQ(Save(FTYPE_VSTBANK), Save(FTYPE_VSTBANK));
    EXPECT_TRUE(SameBytes(*Reloaded(Save(FTYPE_VSTBANK), *blank), *bank, 0, sizeof *bank));

    // A preset save is one sound, the current one of the editor's mode: never the whole bank.
    for (FTYPE kind : {FTYPE_VSTPROG, FTYPE_VSTCOMBI, FTYPE_VSTMULTI}) {
        const std::string preset = Save(kind);
        std::istringstream is(preset, std::ios::binary);
        FTYPE found = FTYPE_UNKNOWN;
        ASSERT_TRUE(PersistFindStreamType(is, &found, nullptr)) << kind;
        EXPECT_EQ(found, kind == FTYPE_VSTPROG    ? FTYPE_PROG
                         : kind == FTYPE_VSTCOMBI ? FTYPE_COMBI
                                                  : FTYPE_MULTI);
        EXPECT_LT(preset.size(), 2000u) << kind;
        auto one = Reloaded(preset, *blank);
        ASSERT_TRUE(one) << kind;
        const AREADESC& area = kind == FTYPE_VSTPROG    ? kAreaCurProgram
                               : kind == FTYPE_VSTCOMBI ? kAreaCurCombi
                                                        : kAreaCurMulti;
        EXPECT_TRUE(SameBytes(*one, *known, area.offset, area.Size())) << kind;
        EXPECT_TRUE(SameBytes(*one, *blank, kAreaPrograms.offset, kAreaPrograms.Size())) << kind;
    }

    // A preset chunk goes on top of it: the host's next save holds both, the bank chunk's parts with
    // the preset's combination in the edit buffer.
    auto other = KnownImage(16);
    ASSERT_TRUE(Load(StreamOf(pmid, *other, FTYPE_VSTCOMBI)));
    auto saved = Reloaded(Save(FTYPE_VSTBANK), *blank);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(SameBytes(*saved, *known, kAreaPrograms.offset, programs));
    EXPECT_TRUE(SameBytes(*saved, *known, kAreaCombis.offset, kAreaCombis.Size()));
    EXPECT_TRUE(SameBytes(*saved, *other, kAreaCurCombi.offset, kSizeCombi));
    EXPECT_TRUE(SameBytes(*saved, *known, kAreaCurProgram.offset, kSizeProgram));
}

// An edit and a host's automation value made with no instrument, after the host's chunk, are in the
// next host save (and owed to the instrument).
TEST_P(SynthStreams, DisconnectedEditsAfterTheHostsChunkAreInItsNextSave) {
    const unsigned char pmid = GetParam();
    Make(pmid, false);
    auto known = KnownImage(17);
    ASSERT_TRUE(Load(StreamOf(pmid, *known, FTYPE_VSTBANK)));
    ASSERT_EQ(synth->GetSoundMode(), kModeProgPlay);
    ISection* prog = synth->GetEditBuffer(kModeProgEdit);
    ASSERT_NE(prog, nullptr);
    constexpr int kPidProgName = 0xFF00;
    prog->PutParamS(kPidProgName, "Edited Offline");
    ISection* rtc = synth->GetRealtimeControl();
    const int knob = rtc->GetParamIDByIndex(1);
    rtc->PutParamI(knob, 99);
    auto blank = std::make_unique<CHUNK_REMOTESYNTH>();
    InitAllChunk(blank.get());
    auto saved = Reloaded(Save(FTYPE_VSTBANK), *blank);
    ASSERT_TRUE(saved);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(saved->curprogram), 14), "Edited Offline");
    auto preset = Reloaded(Save(FTYPE_VSTPROG), *blank);
    ASSERT_TRUE(preset);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(preset->curprogram), 14), "Edited Offline");
    EXPECT_TRUE(impl->OwedRecords().test(RecordNumber({RecArea::CurProgram, 0})));
    EXPECT_TRUE(impl->OwedRecords().test(RecordNumber({RecArea::Realtime, 0})));
}

// What a save was made from just after the host's chunk loaded tells whether a save now gives what it
// gave then (the host then keeps its own bytes): nothing changed, or only what no bank save holds,
// says so without writing; an edit gives the new save; an edit undone is the same again.
TEST_P(SynthStreams, ASaveSinceTheHostsChunkTellsWhetherItGivesTheSame) {
    const unsigned char pmid = GetParam();
    Make(pmid, false);
    ASSERT_TRUE(Load(StreamOf(pmid, *KnownImage(18), FTYPE_VSTBANK)));
    const std::string then = Save(FTYPE_VSTBANK);
    const auto since = synth->TakeSaveSource(nullptr);
    ASSERT_TRUE(since);
    const auto saveSince = [&](bool* same) {
        std::string out = "what was there";
        EXPECT_TRUE(synth->SaveStringSince(&out, FTYPE_VSTBANK, 0, since.get(), same));
        return out;
    };
    bool same = false;
    EXPECT_EQ(saveSince(&same), "");
    EXPECT_TRUE(same);

    const auto put = [&](const CHUNK_REMOTESYNTH& image) {
        CHfcCriticalSection& lock = impl->GetImageLock();
        lock.Lock();
        std::memcpy(impl->GetRawChunk(), &image, sizeof image);
        lock.Unlock();
    };
    const auto loaded = Image();
    ISection* prog = synth->GetEditBuffer(kModeProgEdit);
    ASSERT_NE(prog, nullptr);
    constexpr int kPidProgName = 0xFF00;
    prog->PutParamS(kPidProgName, "Edited Since");
    const std::string edited = saveSince(&same);
    EXPECT_FALSE(same);
    EXPECT_EQ(edited, Save(FTYPE_VSTBANK));
    EXPECT_NE(edited, then);
    put(*loaded);
    EXPECT_EQ(saveSince(&same), "");
    EXPECT_TRUE(same);

    // The Tolva has no external-control sets: its saves hold none of the image's room for them, so
    // a change there changes no save, which the save from then tells.
    if (pmid == kPmidTolva) {
        auto changed = Image();
        changed->Bytes()[kAreaExtControls.At(1) + 11] ^= 0x55;
        put(*changed);
        ASSERT_EQ(Save(FTYPE_VSTBANK), then);
        EXPECT_EQ(saveSince(&same), "");
        EXPECT_TRUE(same);
    }
}

// The editor read the instrument, then the instrument went (disconnected, or a later connection to
// it failed): a host save hands over what the editor shows. The empty state is for an editor that
// shows nothing of its own.
TEST_P(SynthStreams, DisconnectedAfterReadingTheInstrumentTheHostGetsWhatTheEditorShows) {
    Make(GetParam(), true, true);
    ASSERT_TRUE(impl->IsSynced());
    auto shown = Image();
    synth->Disconnect();
    Pump();
    const std::string chunk = Save(FTYPE_VSTBANK);
    ASSERT_GT(chunk.size(), kEmpty.size());
    auto blank = std::make_unique<CHUNK_REMOTESYNTH>();
    InitAllChunk(blank.get());
    auto saved = Reloaded(chunk, *blank);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(SameBytes(*saved, *shown, kAreaPrograms.offset, kAreaPrograms.Size()));
    EXPECT_TRUE(SameBytes(*saved, *shown, kAreaCombis.offset, kAreaCombis.Size()));
    EXPECT_TRUE(SameBytes(*saved, *shown, kAreaCurProgram.offset, kSizeProgram));
}

TEST_P(SynthStreams, DisconnectedALoadedStreamIsShownInTheEditor) {
    // What the user loads while no instrument is there is what the editor shows (and a data file
    // saved now holds it); the next Connect sends it to the instrument.
    Make(GetParam(), false);
    auto known = KnownImage(12);
    ASSERT_TRUE(Load(StreamOf(GetParam(), *known, FTYPE_VSTBANK)));
    auto shown = Image();
    EXPECT_TRUE(SameBytes(*shown, *known, kAreaPrograms.offset,
                          ProgramBankCount(GetParam()) * kAreaPrograms.BankSize()));
    EXPECT_TRUE(SameBytes(*shown, *known, kAreaCombis.offset, kAreaCombis.Size()));
    EXPECT_TRUE(SameBytes(*shown, *known, kAreaDrumKits.offset, kAreaDrumKits.Size()));
    EXPECT_TRUE(SameBytes(*shown, *known, kAreaGlobal.offset, kAreaGlobal.Size()));
    Pump();
    EXPECT_TRUE(log.Has("bank 2 255:255")) << log.Joined();

    // One program (a kind 8 file) changes only the edit buffer.
    auto other = KnownImage(13);
    const std::string program = StreamOf(GetParam(), *other, FTYPE_PROG);
    ASSERT_TRUE(Load(program));
    auto after = Image();
    EXPECT_TRUE(SameBytes(*after, *other, kAreaCurProgram.offset, kSizeProgram));
    EXPECT_TRUE(SameBytes(*after, *shown, kAreaPrograms.offset, kAreaPrograms.Size()));
    EXPECT_TRUE(SameBytes(*after, *shown, kAreaCurProgramRecord.offset, kSizeCurSoundRecord));
    // Both are owed to the instrument, and a host save hands over both.
    EXPECT_TRUE(impl->OwedRecords().test(RecordNumber({RecArea::CurProgram, 0})));
    EXPECT_TRUE(impl->OwedRecords().test(RecordNumber({RecArea::Program, 0})));
    auto blank = std::make_unique<CHUNK_REMOTESYNTH>();
    InitAllChunk(blank.get());
    auto saved = Reloaded(Save(FTYPE_VSTBANK), *blank);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(SameBytes(*saved, *known, kAreaPrograms.offset,
                          ProgramBankCount(GetParam()) * kAreaPrograms.BankSize()));
    EXPECT_TRUE(SameBytes(*saved, *other, kAreaCurProgram.offset, kSizeProgram));
}

// Streams that must not load: every one is refused, and neither the image nor what is owed to the
// instrument changes, connected or not.
struct BadStream {
    const char* what;
    std::string bytes;
};

std::vector<BadStream> BadStreams(unsigned char pmid, const std::string& chunk) {
    auto known = KnownImage(14);
    std::string badHeader = chunk;
    badHeader[9] ^= 0x55;
    std::string shortBody = StreamOf(pmid, *known, FTYPE_ALLPROG);
    shortBody.resize(shortBody.size() - 1000);
    return {
        {"text", "this is not a file of ours at all"},
        {"five zero bytes", std::string(5, '\0')},
        {"a chunk cut short", chunk.substr(0, chunk.size() / 2)},
        {"a chunk with a broken header", badHeader},
        {"a file whose body is short", shortBody},
        {"more than 16 MiB", chunk + std::string((16u << 20) + 1 - chunk.size(), '\x7f')},
    };
}

TEST_P(SynthStreams, WhatDoesNotLoadIsRefusedAndChangesNothing) {
    const unsigned char pmid = GetParam();
    const std::string chunk = StreamOf(pmid, *KnownImage(15), FTYPE_VSTBANK);
    for (bool connected : {false, true}) {
        SCOPED_TRACE(connected ? "connected" : "disconnected");
        if (!connected) {
            Make(pmid, false);
            ASSERT_TRUE(Load(chunk));
        } else {
            ASSERT_TRUE(synth->Connect(false, false));
        }
        ASSERT_TRUE(WaitIdle());
        const RecordSet owed = impl->OwedRecords();
        const std::string saved = Save(FTYPE_VSTBANK);
        auto before = Image();
        ClearSim();
        for (const BadStream& c : BadStreams(pmid, chunk)) {
            EXPECT_FALSE(Load(c.bytes)) << c.what;
            EXPECT_TRUE(impl->IsIdle()) << c.what;
            EXPECT_EQ(impl->OwedRecords(), owed) << c.what;
            EXPECT_TRUE(fixtures::SameImage(*before, *Image())) << c.what;
        }
        EXPECT_TRUE(Codes().empty());
        EXPECT_EQ(Save(FTYPE_VSTBANK), saved);
    }
}

// A load while connected is shown at once and sends exactly the part its kind names.
TEST_P(SynthStreams, ConnectedALoadIsShownAndSendsItsPart) {
    const unsigned char pmid = GetParam();
    Make(pmid);
    sim->With([](Sim::SimCore& c) { c.State().strictModes = false; });
    ASSERT_EQ(synth->GetMode(), kModeProgPlay);
    const unsigned banks = ProgramBankCount(pmid);
    const struct Row {
        FTYPE kind;
        unsigned index;
        int code;
        unsigned offset, size;  // what the editor takes
        Sim::Area area;         // one record the instrument must now hold
        int record;
        const char* event;
    } rows[] = {
        {FTYPE_PROG, 0, Sim::Code::CurProgDump, kAreaCurProgram.offset, kSizeProgram, Sim::Area::CurProgram,
         0, nullptr},
        {FTYPE_VSTPROG, 0, Sim::Code::CurProgDump, kAreaCurProgram.offset, kSizeProgram,
         Sim::Area::CurProgram, 0, nullptr},
        {FTYPE_COMBI, 0, Sim::Code::CurCombiDump, kAreaCurCombi.offset, kSizeCombi, Sim::Area::CurCombination,
         0, nullptr},
        {FTYPE_MULTI, 0, Sim::Code::CurMultiDump, kAreaCurMulti.offset, kSizeMulti, Sim::Area::CurMulti, 0,
         nullptr},
        {FTYPE_BANKPROG, 1, Sim::Code::ProgDump, kAreaPrograms.At(1, 0), kAreaPrograms.BankSize(),
         Sim::Area::Program, 128 + 77, "bank 2 1:255"},
        {FTYPE_BANKCOMBI, 2, Sim::Code::CombiDump, kAreaCombis.At(2, 0), kAreaCombis.BankSize(),
         Sim::Area::Combination, 256 + 5, "bank 0 2:255"},
        {FTYPE_ALLPROG, 0, Sim::Code::ProgDump, kAreaPrograms.offset, kAreaPrograms.Size(),
         Sim::Area::Program, static_cast<int>(banks - 1) * 128 + 127, "bank 2 255:255"},
        {FTYPE_ALLCOMBI, 0, Sim::Code::CombiDump, kAreaCombis.offset, kAreaCombis.Size(),
         Sim::Area::Combination, 300, "bank 0 255:255"},
        {FTYPE_ALLMULTI, 0, Sim::Code::MultiDump, kAreaMultis.offset, kAreaMultis.Size(), Sim::Area::Multi,
         100, "bank 4 255:255"},
        {FTYPE_ALLDKIT, 0, Sim::Code::DrumKitDump, kAreaDrumKits.offset, kAreaDrumKits.Size(),
         Sim::Area::DrumKit, 39, nullptr},
        {FTYPE_DKIT, 3, Sim::Code::DrumKitDump, kAreaDrumKits.At(3), kSizeDrumKit, Sim::Area::DrumKit, 3,
         nullptr},
        {FTYPE_ALLAPAT, 0, Sim::Code::ArpPatternDump, kAreaArpPatterns.offset, kAreaArpPatterns.Size(),
         Sim::Area::ArpPattern, 250, nullptr},
        {FTYPE_APAT, 7, Sim::Code::ArpPatternDump, kAreaArpPatterns.At(7), kSizeArpPattern,
         Sim::Area::ArpPattern, 7, nullptr},
        {FTYPE_ALLEXTC, 0, Sim::Code::ExtControlDump, kAreaExtControls.offset, kAreaExtControls.Size(),
         Sim::Area::ExtControl, 63, nullptr},
        {FTYPE_EXTC, 5, Sim::Code::ExtControlDump, kAreaExtControls.At(5), kSizeExtControl,
         Sim::Area::ExtControl, 5, nullptr},
    };
    uint32_t seed = 100;
    for (const Row& row : rows) {
        if (pmid == kPmidTolva && (row.kind == FTYPE_ALLEXTC || row.kind == FTYPE_EXTC)) continue;
        SCOPED_TRACE(::testing::Message() << "kind " << row.kind << " index " << row.index);
        auto known = KnownImage(++seed);
        const std::string bytes = StreamOf(pmid, *known, row.kind, row.index);
        auto before = Image();
        ClearSim();
        log.Clear();
        ASSERT_TRUE(Load(bytes, row.index));
        // Shown at once; sent by a job of the link, after which nothing is owed.
        EXPECT_TRUE(SameBytes(*Image(), *known, row.offset, row.size));
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(impl->OwedCount(), 0u);
        // A current combination or multi goes to the instrument in its own mode: from program play
        // it is switched there for the dump and back.
        std::vector<int> codes{row.code};
        if (row.kind == FTYPE_COMBI || row.kind == FTYPE_MULTI)
            codes = {0x4E00 | (row.kind == FTYPE_COMBI ? kModeCombiPlay : kModeMulti), row.code,
                     0x4E00 | kModeProgPlay};
        EXPECT_EQ(Codes(), codes);
        auto after = Image();
        EXPECT_TRUE(SameBytes(*after, *known, row.offset, row.size));
        // Nothing else of the editor's image changed.
        auto expected = fixtures::CopyImage(*before);
        std::memcpy(expected->Bytes() + row.offset, known->Bytes() + row.offset, row.size);
        // But the current multi's control track, which the poll takes from the instrument's state.
        const size_t track = kAreaCurMulti.offset + Sim::kMultiControlTrackOffset;
        expected->Bytes()[track] = after->Bytes()[track];
        EXPECT_TRUE(fixtures::SameImage(*expected, *after));
        const Sim::AreaInfo& info = Sim::GetAreaInfo(row.area);
        EXPECT_TRUE(SimRecordIs(row.area, row.record,
                                known->Bytes() + info.offset + row.record * info.recordSize,
                                info.recordSize));
        if (row.event) {
            Pump();
            EXPECT_TRUE(log.Has(row.event)) << log.Joined();
        }
        if (row.kind == FTYPE_ALLPROG && pmid == kPmidTolva) {
            // The Tolva's fifth program bank is not the instrument's: the editor takes it, the
            // instrument keeps its own.
            EXPECT_FALSE(SimRecordIs(Sim::Area::Program, 4 * 128, known->Bytes() + kAreaPrograms.At(4, 0),
                                     kSizeProgram));
        }
    }
}

TEST_P(SynthStreams, AWholeImageIsShownAndStaysOwedWhileTheInstrumentRefusesIt) {
    const unsigned char pmid = GetParam();
    Make(pmid);
    auto known = KnownImage(21);
    known->mode = Sim::Mode::Global;  // shown as combination play
    // Refused by the instrument: the editor shows what the user loaded, and owes it; the user is
    // told once what did not go and why.
    std::vector<std::string> told;
    HfcSetMessageBoxHook([&](const HfcMessageBoxRequest& r) {
        told.push_back(r.text);
        return static_cast<int>(HFC_MB_RESULT_DEFAULT);
    });
    sim->With([](Sim::SimCore& c) { c.State().protect = true; });
    ASSERT_TRUE(Load(StreamOf(pmid, *known, FTYPE_ALL)));
    // Told on the main thread once the send met the refusal.
    ASSERT_TRUE(PumpUntil([&] { return !told.empty() && impl->IsIdle(); }, 60000));
    Settle();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("did not take any of its memory: memory protect is on"), std::string::npos)
        << told[0];
    EXPECT_TRUE(SameBytes(*Image(), *known, 0, kAreaCurMulti.offset));
    EXPECT_TRUE(impl->OwedRecords().test(RecordNumber({RecArea::Program, 0})));
    EXPECT_TRUE(impl->OwedRecords().test(RecordNumber({RecArea::Global, 0})));
    EXPECT_FALSE(Diffs(false).empty());

    // Taken, once the instrument takes it (the next load brings the rest along).
    sim->With([](Sim::SimCore& c) { c.State().protect = false; });
    log.Clear();
    ASSERT_TRUE(Load(StreamOf(pmid, *known, FTYPE_BANKPROG, 0), 0));
    // A send whose answer came late on a busy machine is tried again: taken once nothing is owed.
    EXPECT_TRUE(PumpUntil([&] { return impl->OwedCount() == 0 && impl->IsIdle(); }, 60000))
        << "owed: " << impl->OwedCount();
    ASSERT_TRUE(WaitIdle());
    Settle();
    auto after = Image();
    // All of it but the current multi's control track, which the poll takes from the instrument.
    const unsigned track = kAreaCurMulti.offset + static_cast<unsigned>(Sim::kMultiControlTrackOffset);
    EXPECT_TRUE(SameBytes(*after, *known, 0, track));
    EXPECT_TRUE(SameBytes(*after, *known, track + 1, kAreaCurMulti.End() - track - 1));
    EXPECT_EQ(synth->GetMode(), kModeCombiPlay);
    auto diffs = Diffs(false);
    std::vector<Sim::ImageDiff> relevant;
    for (const Sim::ImageDiff& d : diffs)
        if (!(pmid == kPmidTolva && (d.area == Sim::Area::ExtControl || d.label.find("program 4:") == 0)))
            relevant.push_back(d);
    EXPECT_TRUE(relevant.empty()) << Sim::FormatDiffs(relevant);
    EXPECT_EQ(told.size(), 1u);
}

TEST_P(SynthStreams, SavingAFileInProgramPlayTakesTheCurrentProgramFreshFirst) {
    Make(GetParam());
    synth->PutMode(kModeProgPlay);
    Settle();
    ClearSim();
    // A host's save never talks to the instrument: it is answered from what the editor shows.
    EXPECT_GT(Save(FTYPE_VSTPROG).size(), 4u);
    EXPECT_TRUE(Codes().empty());
    const std::string path = config.Path() + "/fresh.X1prog";
    ASSERT_TRUE(synth->SaveFile(path.c_str(), FTYPE_PROG, 0));
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::vector<int> codes = Codes();
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(codes[0], 0x4E00 | kModeProgEdit);
    EXPECT_EQ(codes[1], 0x4E00 | kModeProgPlay);
    EXPECT_EQ(codes[2], Sim::Rx::CurProgReq);
    std::istringstream is(bytes, std::ios::binary);
    FTYPE kind = FTYPE_UNKNOWN;
    EXPECT_TRUE(PersistFindStreamType(is, &kind, nullptr));
    EXPECT_EQ(kind, FTYPE_PROG);
    // Connected without its memory read, and nothing made: a host chunk holds none of the initial
    // memory, which nobody made (the empty state).
    EXPECT_EQ(Save(FTYPE_VSTBANK), std::string(4, '\0'));
}

TEST_P(SynthStreams, AFileHoldsTheAskedKindWithNoInstrumentBeforeAndAfterALoad) {
    const unsigned char pmid = GetParam();
    Make(pmid, false);
    auto known = KnownImage(31);
    const std::string chunk = StreamOf(pmid, *known, FTYPE_VSTBANK);
    const std::string folder = config.Path();
    for (bool loaded : {false, true}) {
        if (loaded) {
            ASSERT_TRUE(Load(chunk));
        }
        for (uint32_t k = FTYPE_ALL; k <= FTYPE_PCG_LAST; ++k) {
            const FTYPE kind = static_cast<FTYPE>(k);
            SCOPED_TRACE(::testing::Message() << "kind " << k << (loaded ? ", loaded" : ""));
            const std::string path = folder + "/file" + std::to_string(k);
            ASSERT_TRUE(synth->SaveFile(path.c_str(), kind, 0));
            FTYPE found = FTYPE_UNKNOWN;
            ASSERT_TRUE(PersistFindStreamType(path.c_str(), &found, nullptr));
            const FTYPE inner = kind == FTYPE_VSTBANK    ? FTYPE_FILTERED
                                : kind == FTYPE_VSTPROG  ? FTYPE_PROG
                                : kind == FTYPE_VSTCOMBI ? FTYPE_COMBI
                                : kind == FTYPE_VSTMULTI ? FTYPE_MULTI
                                                         : kind;
            if (kind >= FTYPE_PCG_FIRST)
                EXPECT_GE(found, FTYPE_PCG_FIRST);
            else
                EXPECT_EQ(found, inner);
            // It loads back.
            EXPECT_TRUE(synth->LoadFile(path.c_str(), 0));
            std::filesystem::remove(path);
        }
    }
    EXPECT_FALSE(synth->LoadFile((folder + "/no such file").c_str(), 0));
    EXPECT_FALSE(synth->SaveFile((folder + "/no such folder/file").c_str(), FTYPE_ALL, 0));
}

INSTANTIATE_TEST_SUITE_P(BothModels, SynthStreams, ::testing::Values(kPmidTolva, kPmidNerimo));

}  // namespace
