// The commands that receive and restore against the owed set, on both models with the simulated
// instrument: a receive of one item the user asks for, Receive All after the instrument was switched
// off and on unheard, Restore Data beside an edit and a host preset, and a project the instrument
// already holds.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Common/Link/OwedRecords.h"
#include "Common/Model/ParamDesc.h"
#include "Common/Model/SectionBase.h"
#include "Support/EditorImageDiffs.h"
#include "Support/SimProtocol.h"
#include "Synth/StreamFixture.h"

namespace {

using namespace QorX0;
using namespace SynthTest;

constexpr int kCmdReceiveAll = 2;
constexpr int kCmdRequestSounds = 4;
constexpr int kCmdRequestDrumKit = 17;
constexpr int kCmdRequestArpPattern = 21;
constexpr int kCmdRequestExtControl = 27;
constexpr int kCmdRestoreBackup = 30;

class ReceiveCommands : public StreamSynthFixture, public ::testing::WithParamInterface<unsigned char> {
protected:
    void SetUp() override {
        StreamSynthFixture::SetUp();
        // A refused send may be told to the user; the tests look at what the instrument holds.
        HfcSetMessageBoxHook([this](const HfcMessageBoxRequest& r) {
            told.push_back(r.text);
            return static_cast<int>(HFC_MB_RESULT_CANCEL);
        });
    }
    int Heard(uint8_t code) {
        return static_cast<int>(sim->With([&](Sim::SimCore& c) { return c.ReceivedOf(code); }));
    }
    std::vector<uint8_t> SimRecord(Sim::Area area, int index) {
        const size_t size = Sim::GetAreaInfo(area).recordSize;
        sim->WaitIdle();
        return sim->With([&](Sim::SimCore& c) {
            const uint8_t* r = c.Image().Record(area, index);
            return std::vector<uint8_t>(r, r + size);
        });
    }
    bool Shows(unsigned offset, const std::vector<uint8_t>& bytes) {
        auto im = Image();
        return std::memcmp(im->Bytes() + offset, bytes.data(), bytes.size()) == 0;
    }
    // Its memory changed from its own panel, unknown to the editor.
    void ChangeOnItsOwn(Sim::Area area, int index) {
        sim->With([&](Sim::SimCore& c) {
            uint8_t* r = c.Image().Record(area, index);
            for (int i = 0; i < 16; ++i) r[20 + i] ^= 0x2A;
        });
    }
    void Protect(bool on) {
        sim->With([&](Sim::SimCore& c) { c.State().protect = on; });
    }
    // The exclusive dumps the instrument received since its logs were cleared (requests, mode
    // changes and the poll left out).
    std::vector<int> Dumps() {
        std::vector<int> dumps;
        for (int code : Codes())
            if (Sim::IsDumpCode(code)) dumps.push_back(code);
        return dumps;
    }
    // The records that differ, the current-sound records and the mode included (the current multi's
    // bytes left out: the poll writes the control track into the editor's alone).
    std::vector<Sim::ImageDiff> DiffsWithState() {
        std::vector<Sim::ImageDiff> left;
        for (const Sim::ImageDiff& d : Diffs(true))
            if (!(GetParam() == kPmidTolva && d.area == Sim::Area::ExtControl) &&
                !(d.area == Sim::Area::CurMulti && d.index >= 0))
                left.push_back(d);
        return left;
    }

    // Runs a command whose job stops on the jobs' thread as it starts, until handOver has run on a
    // host thread of its own: what handOver writes comes after the user asked, before the job began.
    bool ExecWithHandOverAtJobStart(int command, int item, int bank, int number, int flags,
                                    const std::function<void()>& handOver) {
        std::mutex lock;
        std::condition_variable changed;
        bool atStart = false, handedOver = false;
        impl->SetJobStartHookForTest([&](int kind) {
            if (kind != CRemoteSynthImpl::kJobCommand) return;
            std::unique_lock<std::mutex> hold(lock);
            atStart = true;
            changed.notify_all();
            changed.wait_for(hold, std::chrono::seconds(30), [&] { return handedOver; });
        });
        std::thread host([&] {
            {
                std::unique_lock<std::mutex> hold(lock);
                EXPECT_TRUE(changed.wait_for(hold, std::chrono::seconds(30), [&] { return atStart; }));
            }
            handOver();
            std::lock_guard<std::mutex> hold(lock);
            handedOver = true;
            changed.notify_all();
        });
        const bool ok = synth->ExecCommand(command, item, bank, number, flags);
        host.join();
        impl->SetJobStartHookForTest(nullptr);
        return ok;
    }

    std::vector<std::string> told;
};

// One item the user receives while the editor owes the instrument that item (a file loaded into it
// that the instrument refused, its memory protected): the instrument's item replaces the editor's
// and is owed no more, and nothing sent later puts the file's data back over it.
TEST_P(ReceiveCommands, AnItemTheUserReceivesReplacesTheOwedOneAndIsNotSentBack) {
    const unsigned char pmid = GetParam();
    struct Case {
        const char* name;
        FTYPE kind;
        unsigned index;  // where the file goes
        Sim::Area area;  // the instrument's record changed on its own
        int simIndex;
        unsigned offset;  // the editor's bytes of that record
        int command, item, bank, number, flags;
    };
    const std::vector<Case> cases = {
        {"a program bank", FTYPE_BANKPROG, 1, Sim::Area::Program, 128 + 5, kAreaPrograms.At(1, 5),
         kCmdRequestSounds, kModeProgPlay, 1, -1, 2},
        {"a combination bank", FTYPE_BANKCOMBI, 2, Sim::Area::Combination, 256 + 7, kAreaCombis.At(2, 7),
         kCmdRequestSounds, kModeCombiPlay, 2, -1, 2},
        {"a drum kit", FTYPE_DKIT, 5, Sim::Area::DrumKit, 5, kAreaDrumKits.At(5), kCmdRequestDrumKit, 5, 0, 0,
         0},
        {"an arpeggio pattern", FTYPE_APAT, 9, Sim::Area::ArpPattern, 9, kAreaArpPatterns.At(9),
         kCmdRequestArpPattern, static_cast<int>(kArpPresetCount) + 9, 0, 0, 0},
        {"an external-control set", FTYPE_EXTC, 3, Sim::Area::ExtControl, 3, kAreaExtControls.At(3),
         kCmdRequestExtControl, 3, 0, 0, 0},
    };
    Make(pmid);
    for (const Case& c : cases) {
        // The Tolva has no external-control sets.
        if (pmid == kPmidTolva && c.kind == FTYPE_EXTC) continue;
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WaitIdle());
        Protect(true);
        ASSERT_TRUE(Load(StreamOf(pmid, *KnownImage(300 + c.index), c.kind, c.index), c.index));
        ASSERT_TRUE(WaitIdle());
        RecordId owed{};
        ASSERT_TRUE(RecordAt(c.offset, &owed));
        ASSERT_TRUE(HasRecord(impl->OwedRecords(), owed)) << "the refused file is not owed";

        ChangeOnItsOwn(c.area, c.simIndex);
        const std::vector<uint8_t> its = SimRecord(c.area, c.simIndex);
        EXPECT_TRUE(synth->ExecCommand(c.command, c.item, c.bank, c.number, c.flags));
        Settle();
        EXPECT_TRUE(Shows(c.offset, its)) << "the editor does not show what the user received";
        EXPECT_FALSE(HasRecord(impl->OwedRecords(), owed)) << "what the user received is still owed";

        // Whatever is sent from now on leaves the instrument's item as it is.
        Protect(false);
        synth->StartConnect(false, false);
        ASSERT_TRUE(WaitIdle());
        Settle();
        EXPECT_EQ(SimRecord(c.area, c.simIndex), its) << "the file's data came back over the received item";
        EXPECT_EQ(impl->OwedCount(), 0u);
    }
}

// Switched off and on between two polls, the instrument plays other sounds in another mode; Receive
// All shows what it plays: its mode, its current sounds under their own numbers.
TEST_P(ReceiveCommands, ReceiveAllReadsTheModeAndCurrentSoundsTheInstrumentHasNow) {
    const unsigned char pmid = GetParam();
    Make(pmid, true, true);
    ASSERT_TRUE(WaitIdle());
    Settle();
    ASSERT_EQ(synth->GetMode(), kModeProgPlay);
    const Sim::PowerOnState on{Sim::Mode::CombiPlay, 1, 9, 1, 9, 9};
    ASSERT_TRUE(sim->With([&](Sim::SimCore& c) { return c.SwitchOffAndOn(on); }));
    log.Clear();

    EXPECT_TRUE(synth->ExecCommand(kCmdReceiveAll, 0, 0, 0, 0));
    Settle();
    const auto diffs = DiffsWithState();
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
    EXPECT_EQ(synth->GetMode(), kModeCombiPlay);
    EXPECT_EQ(synth->GetSoundMode(), kModeCombiPlay);
    const SOUNDINDEX cur = synth->GetCurSound();
    EXPECT_EQ(cur.bank, 1);
    EXPECT_EQ(cur.number, 9);
    EXPECT_TRUE(log.Has("mode 0")) << log.Joined();
    EXPECT_TRUE(log.Has("cur 1:9")) << log.Joined();
    // Its edit buffers are the sounds under those numbers.
    auto im = Image();
    EXPECT_EQ(std::memcmp(im->curprogram, im->program[1][9], kSizeProgram), 0);
    EXPECT_EQ(std::memcmp(im->curcombi, im->combi[1][9], kSizeCombi), 0);
    EXPECT_EQ(impl->OwedCount(), 0u);
}

// An edit and a host preset made while Restore Data sends the backup stay shown, are owed, and reach
// the instrument; the rest of the instrument is the backup again.
TEST_P(ReceiveCommands, RestoreDataKeepsWhatChangedWhileItRan) {
    const unsigned char pmid = GetParam();
    Make(pmid, true, true);
    ASSERT_TRUE(WaitIdle());
    Settle();
    ASSERT_TRUE(impl->IsSynced());
    const int pid = EditPid();
    ASSERT_GE(pid, 0);
    // Since the backup was taken, the instrument's memory changed on its own.
    ChangeOnItsOwn(Sim::Area::Program, 12);
    ChangeOnItsOwn(Sim::Area::DrumKit, 2);

    // The instrument takes its time to acknowledge the memory: the restore is still running when the
    // edit and the preset come.
    sim->With([](Sim::SimCore& c) {
        Sim::Fault slow = Sim::Fault::Make(Sim::FaultAction::Delay, Sim::Code::AllDump);
        slow.delayMs = 1500;
        c.AddFault(slow);
    });
    const auto preset = KnownImage(410);
    const std::string presetChunk = StreamOf(pmid, *preset, FTYPE_VSTCOMBI);
    ISection* prog = synth->GetEditBuffer(kModeProgEdit);
    int value = 0;
    bool happened = false;
    std::unique_ptr<CHUNK_REMOTESYNTH> shownAfter;
    ClearSim();
    std::thread poster([&] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Heard(Sim::Code::AllDump) == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        loop.Post(nullptr, [&] {
            EXPECT_FALSE(impl->IsIdle()) << "the restore ended before the edit";
            PARAMDESC d{};
            prog->GetParamDesc(pid, &d);
            value = prog->GetParamI(pid) == d.maxval ? d.minval : d.maxval;
            prog->PutParamI(pid, value);
            EXPECT_TRUE(Load(presetChunk));
            happened = true;
        });
    });
    EXPECT_TRUE(synth->ExecCommand(kCmdRestoreBackup, 0, 0, 0, 0));
    poster.join();
    ASSERT_TRUE(PumpUntil([&] { return happened; }));
    shownAfter = Image();
    EXPECT_EQ(prog->GetParamI(pid), value) << "the edit was lost";
    EXPECT_EQ(std::memcmp(shownAfter->curcombi, preset->curcombi, kSizeCombi), 0) << "the preset was lost";

    ASSERT_TRUE(WaitIdle());
    Settle();
    EXPECT_EQ(impl->OwedCount(), 0u);
    EXPECT_EQ(prog->GetParamI(pid), value);
    const auto diffs = EditorImageDiffs(*sim, synth.get(), pmid);
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
    EXPECT_EQ(SimRecord(Sim::Area::CurCombination, 0),
              std::vector<uint8_t>(preset->curcombi, preset->curcombi + kSizeCombi));
    EXPECT_TRUE(Shows(kAreaPrograms.At(0, 12), SimRecord(Sim::Area::Program, 12)));
}

// A host's preset handed over after the user asked for Receive All, before the command's job has
// started on the jobs' thread, is newer than the command: it stays shown and owed, and reaches the
// instrument after the receive; everything else is the instrument's.
TEST_P(ReceiveCommands, APresetHandedOverAsReceiveAllStartsIsKeptAndSent) {
    const unsigned char pmid = GetParam();
    Make(pmid, true, true);
    ASSERT_TRUE(WaitIdle());
    Settle();
    ASSERT_EQ(synth->GetSoundMode(), kModeProgPlay);
    ChangeOnItsOwn(Sim::Area::Program, 12);
    const auto preset = KnownImage(420);
    const std::string chunk = StreamOf(pmid, *preset, FTYPE_VSTPROG);

    // The jobs' thread stops as the command's job starts, until the host has handed the preset over.
    EXPECT_TRUE(ExecWithHandOverAtJobStart(kCmdReceiveAll, 0, 0, 0, 0, [&] { EXPECT_TRUE(Load(chunk)); }));
    EXPECT_EQ(std::memcmp(Image()->curprogram, preset->curprogram, kSizeProgram), 0)
        << "the preset was replaced by the instrument's current program";
    EXPECT_TRUE(Shows(kAreaPrograms.At(0, 12), SimRecord(Sim::Area::Program, 12)))
        << "Receive All did not bring the instrument's memory";

    ASSERT_TRUE(WaitIdle());
    Settle();
    EXPECT_EQ(impl->OwedCount(), 0u);
    EXPECT_EQ(SimRecord(Sim::Area::CurProgram, 0),
              std::vector<uint8_t>(preset->curprogram, preset->curprogram + kSizeProgram))
        << "the preset did not reach the instrument";
}

// The same for a receive of one item: a kit (or a program) handed over after the user asked for it,
// before its job started, is newer than the receive. It stays shown and owed, and reaches the
// instrument after the receive, which brings nothing over it.
TEST_P(ReceiveCommands, AnItemHandedOverAsItsReceiveStartsIsKeptAndSent) {
    const unsigned char pmid = GetParam();
    const struct {
        const char* name;
        FTYPE kind;
        unsigned index;  // where the file goes
        Sim::Area area;
        int simIndex;
        unsigned offset;
        unsigned size;
        int command, item, bank, number, flags;
    } cases[] = {
        {"a drum kit", FTYPE_DKIT, 5, Sim::Area::DrumKit, 5, kAreaDrumKits.At(5), kSizeDrumKit,
         kCmdRequestDrumKit, 5, 0, 0, 0},
        {"a program", FTYPE_BANKPROG, 1, Sim::Area::Program, 128 + 5, kAreaPrograms.At(1, 5), kSizeProgram,
         kCmdRequestSounds, kModeProgPlay, 1, 5, 2},
    };
    Make(pmid, true, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WaitIdle());
        Settle();
        ChangeOnItsOwn(c.area, c.simIndex);
        const auto file = KnownImage(430 + c.index);
        const std::string stream = StreamOf(pmid, *file, c.kind, c.index);
        const std::vector<uint8_t> handed(file->Bytes() + c.offset, file->Bytes() + c.offset + c.size);
        ASSERT_NE(SimRecord(c.area, c.simIndex), handed);

        EXPECT_TRUE(ExecWithHandOverAtJobStart(c.command, c.item, c.bank, c.number, c.flags,
                                               [&] { EXPECT_TRUE(Load(stream, c.index)); }));
        EXPECT_TRUE(Shows(c.offset, handed)) << "what was handed over was replaced by the instrument's";

        ASSERT_TRUE(WaitIdle());
        Settle();
        EXPECT_EQ(impl->OwedCount(), 0u);
        EXPECT_EQ(SimRecord(c.area, c.simIndex), handed)
            << "what was handed over did not reach the instrument";
    }
}

// A project opened while the instrument holds it already: every record it brings is owed until
// the connection reads the instrument, and then none is sent.
TEST_P(ReceiveCommands, AProjectTheInstrumentHoldsIsNotSentAgain) {
    const unsigned char pmid = GetParam();
    Make(pmid, true, true);
    ASSERT_TRUE(WaitIdle());
    Settle();
    const std::string project = Save(FTYPE_VSTBANK);
    ASSERT_GT(project.size(), 4u);
    synth->Disconnect();
    ASSERT_TRUE(Load(project));
    ASSERT_GT(impl->OwedCount(), 100u);
    ClearSim();
    ASSERT_TRUE(synth->Connect(false, true));
    ASSERT_TRUE(WaitIdle());
    Settle();
    EXPECT_EQ(Dumps(), std::vector<int>{});
    EXPECT_EQ(impl->OwedCount(), 0u);
    const auto diffs = EditorImageDiffs(*sim, synth.get(), pmid);
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
}

INSTANTIATE_TEST_SUITE_P(BothModels, ReceiveCommands, ::testing::Values(kPmidTolva, kPmidNerimo));

}  // namespace
