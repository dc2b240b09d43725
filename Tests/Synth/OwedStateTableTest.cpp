// What the editor shows, what it still owes the instrument, and what the instrument ends with, for
// each state the link can be in and each thing that can happen in it, on both models: one table.
//
// States: no instrument (switched off, its ports gone), connected and idle, silent (it listens but
// does not answer, and the poll has seen it), reading (the connection's paced read of its whole
// memory runs), sending (owed records go out, its answer slow), and the user's own paced receive of
// all data. Events: an edit, a file loaded into two slots, a host's bank chunk, a receive that
// completes, a receive that fails, a send that is refused, the instrument answering again, and the
// user's commands: a receive of one item, Restore Data. Each row checks the shown image (the records
// the event wrote, and nothing else), the owed set, and, once the instrument answers and the link is
// idle, that the instrument holds what the editor shows on every record and that nothing older came
// back over what the event wrote.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Common/Link/OwedRecords.h"
#include "Common/Model/ParamDesc.h"
#include "Common/Model/SectionBase.h"
#include "Support/EditorImageDiffs.h"
#include "Support/SimProtocol.h"
#include "Support/SimTableLocator.h"
#include "Synth/StreamFixture.h"

namespace {

using namespace QorX0;
using namespace SynthTest;

enum class State { NoInstrument, Idle, Silent, Reading, Sending, ReceivingAll };
enum class Event {
    Edit,
    FileIntoSlots,
    HostChunk,
    ReceiveCompletes,
    ReceiveFails,
    SendRefused,
    Answers,
    ReceiveItem,
    RestoreData
};

struct Row {
    State state;
    Event event;
};

// Where a pair would be another row (with no instrument, the receive that completes is the one of
// the connection when it answers; while reading, its answer is that receive completing), it is left
// out.
const Row kRows[] = {
    {State::NoInstrument, Event::Edit},
    {State::NoInstrument, Event::FileIntoSlots},
    {State::NoInstrument, Event::HostChunk},
    {State::NoInstrument, Event::ReceiveFails},
    {State::NoInstrument, Event::SendRefused},
    {State::NoInstrument, Event::Answers},
    {State::Idle, Event::Edit},
    {State::Idle, Event::FileIntoSlots},
    {State::Idle, Event::HostChunk},
    {State::Idle, Event::ReceiveCompletes},
    {State::Idle, Event::ReceiveFails},
    {State::Idle, Event::SendRefused},
    {State::Idle, Event::Answers},
    {State::Silent, Event::Edit},
    {State::Silent, Event::FileIntoSlots},
    {State::Silent, Event::HostChunk},
    {State::Silent, Event::ReceiveCompletes},
    {State::Silent, Event::ReceiveFails},
    {State::Silent, Event::SendRefused},
    {State::Silent, Event::Answers},
    {State::Reading, Event::Edit},
    {State::Reading, Event::FileIntoSlots},
    {State::Reading, Event::HostChunk},
    {State::Reading, Event::ReceiveCompletes},
    {State::Reading, Event::ReceiveFails},
    {State::Reading, Event::SendRefused},
    {State::Sending, Event::Edit},
    {State::Sending, Event::FileIntoSlots},
    {State::Sending, Event::HostChunk},
    {State::Sending, Event::ReceiveCompletes},
    {State::Sending, Event::ReceiveFails},
    {State::Sending, Event::SendRefused},
    {State::Sending, Event::Answers},
    {State::ReceivingAll, Event::Edit},
    {State::ReceivingAll, Event::FileIntoSlots},
    {State::ReceivingAll, Event::HostChunk},
    // The user's commands: a receive of one drum kit, Restore Data.
    {State::Idle, Event::ReceiveItem},
    {State::Sending, Event::ReceiveItem},
    {State::Idle, Event::RestoreData},
};

const char* StateName(State s) {
    static const char* const kNames[] = {"no instrument", "connected and idle",       "silent", "reading",
                                         "sending",       "the user's receive of all"};
    return kNames[static_cast<int>(s)];
}
const char* EventName(Event e) {
    static const char* const kNames[] = {"an edit",
                                         "a file into two slots",
                                         "a host bank chunk",
                                         "a receive completes",
                                         "a receive fails",
                                         "a send is refused",
                                         "the instrument answers",
                                         "the user receives a kit",
                                         "the user restores the backup"};
    return kNames[static_cast<int>(e)];
}

const char* const kSyncFailed =
    "The data failed to synchronize.\nBe sure not to touch the instrument or the computer's mouse\nand "
    "keyboard "
    "while data is being sent or received.\n\nRetry?";
// The question names the model looked for.
std::string NotFound(unsigned char pmid) {
    return (pmid == kPmidNerimo ? "Nerimo" : "Tolva") +
           std::string(" Hardware is not found.\nRescan whole all MIDI devices?");
}
constexpr int kCmdReceiveAll = 2;
constexpr int kCmdRequestDrumKit = 17;
constexpr int kCmdRestoreBackup = 30;
// The kits a file goes into, and the combination the instrument changes on its own.
constexpr unsigned kKitA = 5, kKitB = 7;
constexpr int kPanelCombi = 128 + 10;

std::string Names(const RecordSet& set) {
    std::string s;
    unsigned n = 0;
    for (unsigned r = 0; r < kRecordCount; ++r)
        if (set.test(r) && n++ < 8)
            s += (s.empty() ? "" : ", ") + std::to_string(static_cast<int>(RecordOf(r).area)) + ":" +
                 std::to_string(RecordOf(r).index);
    if (n > 8) s += " and " + std::to_string(n - 8) + " more";
    return s.empty() ? "none" : s;
}

// Records to check by value: which, and the bytes they must hold.
struct Wrote {
    RecordSet records;
    std::unique_ptr<CHUNK_REMOTESYNTH> bytes;
    RecordSet owes;  // what it makes owed, where that is more than its records (the knobs)
};

// The event's records are owed as soon as it returns: it is a load or an edit, and the instrument
// cannot take it now (a file loaded while a transfer of the window runs waits for it, and for its
// own send, to end).
bool OwedAtOnce(const Row& row) {
    const bool load =
        row.event == Event::Edit || row.event == Event::FileIntoSlots || row.event == Event::HostChunk;
    if (row.event == Event::SendRefused) return row.state != State::Sending;
    if (!load || row.state == State::Idle) return false;
    return !((row.state == State::Sending || row.state == State::ReceivingAll) &&
             row.event == Event::FileIntoSlots);
}

class OwedStateTable : public StreamSynthFixture,
                       public ::testing::WithParamInterface<std::tuple<unsigned char, size_t>> {
protected:
    unsigned char Pmid() const { return std::get<0>(GetParam()); }
    const Row& TheRow() const { return kRows[std::get<1>(GetParam())]; }

    void SetUp() override {
        StreamSynthFixture::SetUp();
        // The questions a failed transfer asks are answered no and written down.
        HfcSetMessageBoxHook([this](const HfcMessageBoxRequest& r) {
            asked.push_back(r.text);
            return static_cast<int>(HFC_MB_RESULT_CANCEL);
        });
    }

    // ---- the instrument
    template <class F>
    void OnSim(F&& f) {
        sim->With([&](Sim::SimCore& c) { f(c); });
    }
    void AddFault(Sim::Fault f) {
        OnSim([&](Sim::SimCore& c) { c.AddFault(f); });
    }
    // Messages of a function code the instrument has received so far (without waiting for its output).
    int Heard(uint8_t code) {
        return sim->With([&](Sim::SimCore& c) {
            int n = 0;
            for (const Sim::TimedBytes& m : c.ReceivedMessages())
                n += m.bytes.size() > 5 && m.bytes[4] == code;
            return n;
        });
    }
    // Its memory changed on its own (from its panel), unknown to the editor.
    void ChangeOnItsOwn(Sim::Area area, int index) {
        OnSim([&](Sim::SimCore& c) {
            uint8_t* r = c.Image().Record(area, index);
            for (int i = 0; i < 16; ++i) r[20 + i] ^= 0x15;
        });
    }
    std::vector<uint8_t> SimRecord(Sim::Area area, int index) {
        const size_t size = Sim::GetAreaInfo(area).recordSize;
        return sim->With([&](Sim::SimCore& c) {
            const uint8_t* r = c.Image().Record(area, index);
            return std::vector<uint8_t>(r, r + size);
        });
    }
    bool ShownRecordIs(const AREADESC& area, unsigned index, const std::vector<uint8_t>& bytes) {
        auto im = Image();
        return std::memcmp(im->Bytes() + area.At(index), bytes.data(), area.recordSize) == 0;
    }
    void Protect(bool on) {
        OnSim([&](Sim::SimCore& c) { c.State().protect = on; });
    }

    // ---- the editor
    void WaitForConn(const char* event) {
        ASSERT_TRUE(PumpUntil([&] { return log.Has(event); }, 10000)) << log.Joined();
    }
    // The instrument's ports come back (switched on): the link finds it by itself.
    void SwitchOn() {
        log.Clear();
        port = std::make_unique<Sim::SimLoopbackPort>(loopback, *sim);
        ASSERT_TRUE(PumpUntil([&] { return impl->IsConnected() && log.Has("conn 1 1"); }, 10000))
            << log.Joined();
    }
    // Silent no more: the poll hears it again.
    void Unsilence() {
        log.Clear();
        OnSim([](Sim::SimCore& c) { c.ClearFaults(); });
        WaitForConn("conn 1 1");
        ASSERT_TRUE(WaitIdle());
    }

    // ---- the state
    void Enter(State state) {
        const unsigned char pmid = Pmid();
        Make(pmid, false);
        OnSim([](Sim::SimCore& c) {
            c.SetParamLocator(Sim::MakeTableLocator(c.GetModel(), &c.Image()));
            c.State().mode = Sim::Mode::ProgPlay;
        });
        // A project restores the programs (and the current sounds and the mode) only: the rest stays
        // the instrument's.
        ISection* setup = synth->GetSetup();
        setup->PutParamI(0x8100, 0);
        setup->PutParamI(0x8200, 1);
        setup->PutParamI(0x8300, 0);
        for (int pid : {0x8500, 0x8800, 0x8A00, 0x8C00, 0x8E00}) setup->PutParamI(pid, 0);
        pid = EditPid();
        ASSERT_GE(pid, 0);
        switch (state) {
            case State::NoInstrument:
                // Switched off: looked for once (the user declined to search every port), wanted since.
                port.reset();
                EXPECT_FALSE(synth->Connect(false, true));
                EXPECT_EQ(asked, std::vector<std::string>{NotFound(pmid)});
                asked.clear();
                break;
            case State::Idle:
            case State::Silent:
            case State::Sending:
            case State::ReceivingAll:
                ASSERT_TRUE(synth->Connect(false, true));
                ASSERT_TRUE(WaitIdle());
                Settle();
                ASSERT_TRUE(EditorImageDiffs(*sim, synth.get(), pmid).empty());
                if (state == State::Silent) {
                    log.Clear();
                    AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
                    WaitForConn("conn 1 0");
                }
                if (state == State::Sending) {
                    // The programs of a project go out, and the instrument takes its time to answer.
                    Sim::Fault slow = Sim::Fault::Make(Sim::FaultAction::Delay, Sim::Code::ProgDump);
                    slow.delayMs = 1200;
                    AddFault(slow);
                    ASSERT_TRUE(Load(StreamOf(pmid, *KnownImage(201), FTYPE_VSTBANK)));
                    ASSERT_TRUE(PumpUntil([&] { return Heard(Sim::Code::ProgDump) > 0; }));
                    ASSERT_FALSE(impl->IsIdle());
                }
                // The user's receive itself starts in the row, as the event happens inside its wait.
                if (state == State::ReceivingAll) sim->SetPacing(Sim::Pacing::Rate(700000, 1024));
                break;
            case State::Reading:
                // The whole memory comes in about a second and a half. The refusal of the current
                // program asked for after it is in place before the read starts: set later, a busy
                // machine may let the read end first.
                if (TheRow().event == Event::ReceiveFails)
                    AddFault(Sim::Fault::Make(Sim::FaultAction::ErrorReply, Sim::Rx::CurProgReq));
                sim->SetPacing(Sim::Pacing::Rate(700000, 1024));
                synth->StartConnect(false, true);
                ASSERT_TRUE(PumpUntil([&] { return Heard(Sim::Rx::AllReq) > 0; }));
                Pump(100);
                ASSERT_TRUE(impl->IsConnecting());
                break;
        }
    }

    // Ends the state the row is in, as the instrument answers again.
    void Leave(State state, Event event) {
        switch (state) {
            case State::NoInstrument:
                if (event != Event::Answers && event != Event::ReceiveFails && event != Event::SendRefused)
                    SwitchOn();
                break;
            case State::Silent:
                if (event != Event::Answers && event != Event::ReceiveCompletes &&
                    event != Event::ReceiveFails && event != Event::SendRefused)
                    Unsilence();
                break;
            default:
                break;
        }
        ASSERT_TRUE(WaitIdle());
        sim->SetPacing(Sim::Pacing::Unthrottled());
    }

    // ---- the event; gives what it wrote into the shown image, and the records the instrument is
    // to hold by value at the end.
    Wrote Happen(State state, Event event) {
        const unsigned char pmid = Pmid();
        Wrote w;
        w.bytes = Image();
        switch (event) {
            case Event::Edit: {
                ISection* prog = synth->GetEditBuffer(kModeProgEdit);
                PARAMDESC d{};
                prog->GetParamDesc(pid, &d);
                const int value = prog->GetParamI(pid) == d.maxval ? d.minval : d.maxval;
                prog->PutParamI(pid, value);
                EXPECT_EQ(prog->GetParamI(pid), value);
                AddRecord(&w.records, {RecArea::CurProgram, 0});
                w.bytes = Image();
                break;
            }
            case Event::FileIntoSlots: {
                // One kit file into two slots.
                auto file = KnownImage(202);
                const std::string path = config.Path() + "/kit.X1dkit";
                {
                    std::ofstream os(path, std::ios::binary);
                    os << StreamOf(pmid, *file, FTYPE_DKIT, kKitA);
                }
                EXPECT_TRUE(synth->LoadFile(path.c_str(), kKitA));
                EXPECT_TRUE(synth->LoadFile(path.c_str(), kKitB));
                for (unsigned k : {kKitA, kKitB}) {
                    std::memcpy(w.bytes->Bytes() + kAreaDrumKits.At(k),
                                file->Bytes() + kAreaDrumKits.At(kKitA), kSizeDrumKit);
                    AddRecord(&w.records, {RecArea::DrumKit, k});
                }
                break;
            }
            case Event::HostChunk: {
                auto chunk = KnownImage(203);
                EXPECT_TRUE(Load(StreamOf(pmid, *chunk, FTYPE_VSTBANK)));
                FXBFILTERINFO recall{};
                static_cast<CSetupSectionImpl*>(synth->GetSetup())->BuildFilter(&recall);
                // What the setup's total recall selects (on the Tolva, the editor's fifth program bank
                // too, which its instrument does not have).
                w.owes = FilterRecords(recall);
                w.records = w.owes;
                w.records.reset(RecordNumber({RecArea::Realtime, 0}));
                CopyRecords(w.records, *chunk, w.bytes.get());
                break;
            }
            case Event::ReceiveCompletes:
                switch (state) {
                    case State::Idle:
                    case State::Sending:
                        ChangeOnItsOwn(Sim::Area::Combination, kPanelCombi);
                        EXPECT_TRUE(synth->ExecCommand(kCmdReceiveAll, 0, 0, 0, 0));
                        AddRecord(&w.records, {RecArea::Combi, kPanelCombi});
                        break;
                    case State::Silent:
                        // Switched off and on behind ports that stayed listed: it comes back with
                        // another current program, which the editor reads once it answers.
                        ChangeOnItsOwn(Sim::Area::CurProgram, 0);
                        Unsilence();
                        AddRecord(&w.records, {RecArea::CurProgram, 0});
                        break;
                    default:
                        break;
                }
                break;
            case Event::ReceiveFails: {
                Sim::Fault cut = Sim::Fault::Make(Sim::FaultAction::AbortReply, Sim::Rx::AllReq);
                cut.offset = 300000;
                cut.errorCode = Sim::Code::LoadError;
                switch (state) {
                    case State::NoInstrument:
                        // Switched on, the read of its memory is cut short.
                        AddFault(cut);
                        SwitchOn();
                        break;
                    case State::Idle:
                    case State::Sending:
                        ChangeOnItsOwn(Sim::Area::Combination, kPanelCombi);
                        AddFault(cut);
                        EXPECT_FALSE(synth->ExecCommand(kCmdReceiveAll, 0, 0, 0, 0));
                        break;
                    case State::Silent: {
                        ChangeOnItsOwn(Sim::Area::CurProgram, 0);
                        log.Clear();
                        OnSim([](Sim::SimCore& c) {
                            c.ClearFaults();
                            c.AddFault(Sim::Fault::Make(Sim::FaultAction::ErrorReply, Sim::Rx::CurProgReq));
                        });
                        WaitForConn("conn 1 1");
                        EXPECT_TRUE(WaitIdle());
                        break;
                    }
                    case State::Reading:
                        // The current program, asked for after the memory, is refused (the fault is
                        // set as the read starts).
                        break;
                    default:
                        break;
                }
                EXPECT_TRUE(WaitIdle());
                // Nothing of it reached what the editor shows.
                w.bytes.reset();
                break;
            }
            case Event::SendRefused: {
                if (state == State::Sending) {
                    // The current program that follows the programs is refused.
                    AddFault(Sim::Fault::Make(Sim::FaultAction::ErrorReply, Sim::Code::CurProgDump).Times(0));
                    w.bytes.reset();
                    break;
                }
                Protect(true);
                auto file = KnownImage(204);
                const std::string path = config.Path() + "/refused.X1dkit";
                {
                    std::ofstream os(path, std::ios::binary);
                    os << StreamOf(pmid, *file, FTYPE_DKIT, kKitA);
                }
                EXPECT_TRUE(synth->LoadFile(path.c_str(), kKitA));
                std::memcpy(w.bytes->Bytes() + kAreaDrumKits.At(kKitA),
                            file->Bytes() + kAreaDrumKits.At(kKitA), kSizeDrumKit);
                AddRecord(&w.records, {RecArea::DrumKit, kKitA});
                break;
            }
            case Event::ReceiveItem:
                // A kit changed on the instrument's panel, received by the user.
                ChangeOnItsOwn(Sim::Area::DrumKit, kKitB);
                EXPECT_TRUE(synth->ExecCommand(kCmdRequestDrumKit, kKitB, 0, 0, 0));
                AddRecord(&w.records, {RecArea::DrumKit, kKitB});
                break;
            case Event::RestoreData:
                // The instrument's panel changed a combination since the connection read the backup;
                // the backup is what the editor shows, and goes back to the instrument.
                ChangeOnItsOwn(Sim::Area::Combination, kPanelCombi);
                EXPECT_TRUE(synth->ExecCommand(kCmdRestoreBackup, 0, 0, 0, 0));
                break;
            case Event::Answers:
                switch (state) {
                    case State::NoInstrument:
                        SwitchOn();
                        break;
                    case State::Idle:
                        // Switched off and on: its ports go and come back; meanwhile a program of its
                        // own changed.
                        log.Clear();
                        port.reset();
                        WaitForConn("conn 1 0");
                        ChangeOnItsOwn(Sim::Area::Program, 5);
                        SwitchOn();
                        AddRecord(&w.records, {RecArea::Program, 5});
                        break;
                    case State::Silent:
                        Unsilence();
                        break;
                    default:
                        break;
                }
                break;
        }
        return w;
    }

    std::vector<std::string> asked;
    int pid = -1;
};

// The records that differ between two of the editor's images, leaving out the current multi's
// control track, which the poll writes from the instrument's state.
RecordSet Changed(const CHUNK_REMOTESYNTH& a, const CHUNK_REMOTESYNTH& b) {
    auto copy = fixtures::CopyImage(b);
    const unsigned track = kAreaCurMulti.offset + Sim::kMultiControlTrackOffset;
    copy->Bytes()[track] = static_cast<uint8_t>((copy->Bytes()[track] & 0xF0) | (a.Bytes()[track] & 0x0F));
    return ChangedRecords(a, *copy);
}

TEST_P(OwedStateTable, Row) {
    const unsigned char pmid = Pmid();
    const Row& row = TheRow();
    SCOPED_TRACE(::testing::Message() << StateName(row.state) << ", " << EventName(row.event));
    Enter(row.state);
    if (HasFatalFailure()) return;

    // The event, and what the editor shows and owes just before and just after it.
    std::unique_ptr<CHUNK_REMOTESYNTH> before, shown;
    RecordSet owedBefore, owedNow;
    Wrote w;
    auto happen = [&] {
        before = Image();
        owedBefore = impl->OwedRecords();
        w = Happen(row.state, row.event);
        shown = Image();
        owedNow = impl->OwedRecords();
    };
    if (row.state == State::ReceivingAll) {
        // The user receives all data; the event comes through the main loop while the window waits.
        // (The connection asked for the memory once already.)
        const int requests = Heard(Sim::Rx::AllReq);
        std::thread poster([&] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (Heard(Sim::Rx::AllReq) == requests && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            loop.Post(nullptr, happen);
        });
        EXPECT_TRUE(synth->ExecCommand(kCmdReceiveAll, 0, 0, 0, 0));
        poster.join();
        ASSERT_TRUE(PumpUntil([&] { return shown != nullptr; }));
    } else {
        happen();
    }
    if (HasFatalFailure()) return;
    const RecordSet changed = Changed(*before, *shown);

    // 1. The shown image: the event's records hold what it brought, nothing else changed. A receive
    // that failed changed nothing at all.
    const bool receives = row.event == Event::ReceiveCompletes || row.event == Event::Answers ||
                          row.event == Event::ReceiveItem;
    if (!w.bytes) {
        EXPECT_TRUE(changed.none()) << "changed: " << Names(changed);
    } else if (!(receives && row.state == State::NoInstrument)) {
        EXPECT_TRUE((changed & ~w.records).none())
            << "changed beyond the event: " << Names(changed & ~w.records);
        if (receives) {
            // Received: the instrument's own change is shown.
            EXPECT_TRUE((changed & w.records) == w.records) << "not taken: " << Names(w.records & ~changed);
        } else {
            const RecordSet differs = Changed(*w.bytes, *shown) & w.records;
            EXPECT_TRUE(differs.none()) << "not shown as loaded: " << Names(differs);
        }
    }

    // 2. The owed set: what the instrument could not take now is owed (with no instrument, exactly
    // that); a refused send leaves it owed; a failed receive changes nothing of it.
    const RecordSet mustOwe = (w.records | w.owes) & InstrumentRecords(pmid);
    if (OwedAtOnce(row)) {
        EXPECT_TRUE((owedNow & mustOwe) == mustOwe) << "not owed: " << Names(mustOwe & ~owedNow);
        if (row.state == State::NoInstrument) {
            EXPECT_TRUE(owedNow == (owedBefore | mustOwe)) << "owed: " << Names(owedNow);
        }
    }
    if (row.event == Event::SendRefused) {
        if (row.state == State::NoInstrument) SwitchOn();
        if (row.state == State::Silent) Unsilence();
        ASSERT_TRUE(WaitIdle());
        RecordSet refused = mustOwe;
        if (row.state == State::Sending) AddRecord(&refused, {RecArea::CurProgram, 0});
        EXPECT_TRUE(refused.any());
        EXPECT_TRUE((impl->OwedRecords() & refused) == refused) << "owed: " << Names(impl->OwedRecords());
        OnSim([](Sim::SimCore& c) { c.ClearFaults(); });
        Protect(false);
        // Tried again when the user connects again (an editor opened is no connection).
        EXPECT_TRUE(synth->Connect(false, true));
    }
    if (row.event == Event::ReceiveFails) {
        // (While sending, the send it waited for has ended meanwhile.)
        EXPECT_TRUE(owedNow == (row.state == State::Sending ? RecordSet{} : owedBefore)) << Names(owedNow);
        OnSim([](Sim::SimCore& c) { c.ClearFaults(); });
        // The user reads it again: by connecting, or by a receive of everything.
        if (row.state == State::NoInstrument || row.state == State::Reading)
            synth->StartConnect(false, true);
        else
            EXPECT_TRUE(synth->ExecCommand(kCmdReceiveAll, 0, 0, 0, 0));
    }

    // 3. Once the instrument answers and the link is idle: nothing owed, the instrument holds what
    // the editor shows, and what the event wrote is still shown (nothing older came back over it).
    Leave(row.state, row.event);
    if (HasFatalFailure()) return;
    Settle();
    EXPECT_EQ(impl->OwedCount(), 0u) << "owed: " << Names(impl->OwedRecords());
    const auto diffs = EditorImageDiffs(*sim, synth.get(), pmid);
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
    if (w.bytes && !receives) {
        const RecordSet lost = Changed(*w.bytes, *Image()) & w.records & InstrumentRecords(pmid);
        EXPECT_TRUE(lost.none()) << "overwritten later: " << Names(lost);
    }
    // Questions: a failed connection's receive asks once whether to try again; a refusal is told
    // once, naming what was refused and why, and asks nothing.
    if (row.event == Event::SendRefused) {
        ASSERT_EQ(asked.size(), 1u) << ::testing::PrintToString(asked);
        EXPECT_NE(asked[0].find("did not take"), std::string::npos) << asked[0];
        EXPECT_NE(asked[0].find(row.state == State::Sending ? "the current program" : "Drum Kit"),
                  std::string::npos)
            << asked[0];
        return;
    }
    const bool asks =
        row.event == Event::ReceiveFails && (row.state == State::NoInstrument || row.state == State::Reading);
    EXPECT_EQ(asked, asks ? std::vector<std::string>{kSyncFailed} : std::vector<std::string>{});
}

// Named by model, state and event: "Nerimo_Silent_Edit".
std::string RowName(const ::testing::TestParamInfo<std::tuple<unsigned char, size_t>>& info) {
    static const char* const kStates[] = {"NoInstrument", "Idle",    "Silent",
                                          "Reading",      "Sending", "ReceivingAll"};
    static const char* const kEvents[] = {"Edit",         "FileIntoSlots", "HostChunk", "ReceiveCompletes",
                                          "ReceiveFails", "SendRefused",   "Answers",   "ReceiveItem",
                                          "RestoreData"};
    const Row& row = kRows[std::get<1>(info.param)];
    return std::string(std::get<0>(info.param) == kPmidTolva ? "Tolva_" : "Nerimo_") +
           kStates[static_cast<int>(row.state)] + "_" + kEvents[static_cast<int>(row.event)];
}

INSTANTIATE_TEST_SUITE_P(BothModels, OwedStateTable,
                         ::testing::Combine(::testing::Values(kPmidTolva, kPmidNerimo),
                                            ::testing::Range<size_t>(0, std::size(kRows))),
                         RowName);

}  // namespace
