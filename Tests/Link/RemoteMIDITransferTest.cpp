// Every request and dump against the simulated instrument of both models, parameter changes and
// write commands, and each fault with its result: time-out, error reply, busy, cancel, a port that
// stops, with nothing half-applied on either side.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

#include "Common/Model/SynthData.h"
#include "Link/DumpBytes.h"
#include "Linux/SysTick.h"
#include "RemoteMIDIFixture.h"
#include "Support/WaitedOutCounter.h"

using namespace LinkTest;
using namespace QorX0;
using Sim::Area;

namespace {

// A run of count consecutive records of one area, starting at record first in the simulator's
// numbering.
struct Span {
    Area area;
    int first;
    int count;
};

// Records of the instrument, one after another, as a dump body holds them.
Bytes Records(Sim::SimInstrument& sim, Span s) {
    // Everything is read inside one With call, giving one consistent snapshot. For example,
    // Span{Program, 133, 1} copies one record of recordSize bytes.
    Bytes out;
    sim.With([&](Sim::SimCore& c) {
        const size_t size = Sim::GetAreaInfo(s.area).recordSize;
        for (int i = 0; i < s.count; ++i) {
            const uint8_t* r = c.Image().Record(s.area, s.first + i);
            out.insert(out.end(), r, r + size);
        }
    });
    return out;
}

// Deterministic per seed, so each case sends different content. For seed 1, i=0 gives 17>>1 = 8
// and i=1 gives 148>>1 = 74; larger values keep only their low 8 bits.
Bytes Pattern(size_t n, unsigned seed) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>((i * 131 + seed * 17) >> 1);
    return b;
}

// Runs once per model id. Each test starts with that model's simulator on channel 4, with
// strictModes off and a connected link.
class RemoteMIDITransferThreaded : public LinkFixture, public ::testing::WithParamInterface<unsigned char> {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        model = GetParam();
        inst = &AddInstrument(model == kPmidTolva ? Sim::Model::Tolva : Sim::Model::Nerimo, 4);
        // With strictModes off, the requests below are not refused for the instrument's mode. The
        // parameter and write tests turn it back on to see refusals.
        inst->sim.With([](Sim::SimCore& c) { c.State().strictModes = false; });
        MakeLink(model);
        ASSERT_TRUE(ConnectSaved(*inst));
    }
    // The bank cases use the last user bank: for Tolva that is bank 3, records 384..511.
    int UserBanks() const { return model == kPmidTolva ? 4 : 5; }

    unsigned char model = kPmidTolva;
    Instrument* inst = nullptr;
};

// send gets the last bank index, kind is the expected Dump::kind, and span gives the expected
// records. With no span, the body is compared against BuildAllBody.
struct RequestCase {
    const char* name;
    std::function<QNRESULT(IRemoteMIDI&, int lastBank)> send;
    const char* kind;
    std::function<Span(int banks)> span;  // empty: the all-data body
};

TEST_P(RemoteMIDITransferThreaded, EveryRequestDeliversTheInstrumentsRecords) {
    const RequestCase cases[] = {
        {"current program", [](IRemoteMIDI& l, int) { return l.SendCurProgDumpReq(); }, "curprog",
         [](int) {
             return Span{Area::CurProgram, 0, 1};
         }},
        {"one program", [](IRemoteMIDI& l, int) { return l.SendProgDumpReq(1, 5); }, "prog",
         [](int) {
             // Bank 1, number 5 maps to record 128*1 + 5 = 133.
             return Span{Area::Program, 128 + 5, 1};
         }},
        {"program bank", [](IRemoteMIDI& l, int last) { return l.SendProgDumpReq(last, -1); }, "prog",
         [](int banks) {
             return Span{Area::Program, (banks - 1) * 128, 128};
         }},
        {"all programs", [](IRemoteMIDI& l, int) { return l.SendProgDumpReq(-1, -1); }, "prog",
         [](int banks) {
             return Span{Area::Program, 0, banks * 128};
         }},
        {"current combination", [](IRemoteMIDI& l, int) { return l.SendCurCombiDumpReq(); }, "curcombi",
         [](int) {
             return Span{Area::CurCombination, 0, 1};
         }},
        {"one combination", [](IRemoteMIDI& l, int) { return l.SendCombiDumpReq(2, 100); }, "combi",
         [](int) {
             return Span{Area::Combination, 256 + 100, 1};
         }},
        {"combination bank", [](IRemoteMIDI& l, int) { return l.SendCombiDumpReq(1, -1); }, "combi",
         [](int) {
             return Span{Area::Combination, 128, 128};
         }},
        {"all combinations", [](IRemoteMIDI& l, int) { return l.SendCombiDumpReq(-1, 0); }, "combi",
         [](int) {
             // Three banks of 128 for either model. The request passes bank -1 with number 0 and
             // still expects every combination.
             return Span{Area::Combination, 0, 384};
         }},
        {"current multi", [](IRemoteMIDI& l, int) { return l.SendCurMultiDumpReq(); }, "curmulti",
         [](int) {
             return Span{Area::CurMulti, 0, 1};
         }},
        {"one multi", [](IRemoteMIDI& l, int) { return l.SendMultiDumpReq(7); }, "multi",
         [](int) {
             return Span{Area::Multi, 7, 1};
         }},
        {"all multis", [](IRemoteMIDI& l, int) { return l.SendMultiDumpReq(-1); }, "multi",
         [](int) {
             return Span{Area::Multi, 0, 128};
         }},
        {"global", [](IRemoteMIDI& l, int) { return l.SendGlobalDumpReq(); }, "global",
         [](int) {
             return Span{Area::Global, 0, 1};
         }},
        {"one drum kit", [](IRemoteMIDI& l, int) { return l.SendDrumkitDumpReq(3); }, "drumkit",
         [](int) {
             return Span{Area::DrumKit, 3, 1};
         }},
        {"all drum kits", [](IRemoteMIDI& l, int) { return l.SendDrumkitDumpReq(-1); }, "drumkit",
         [](int) {
             return Span{Area::DrumKit, 0, 40};
         }},
        {"one pattern", [](IRemoteMIDI& l, int) { return l.SendArpPatternDumpReq(200); }, "arppattern",
         [](int) {
             return Span{Area::ArpPattern, 200, 1};
         }},
        {"all patterns", [](IRemoteMIDI& l, int) { return l.SendArpPatternDumpReq(-1); }, "arppattern",
         [](int) {
             return Span{Area::ArpPattern, 0, 251};
         }},
        {"one external-control set", [](IRemoteMIDI& l, int) { return l.SendExtControlDumpReq(10); },
         "extcontrol",
         [](int) {
             return Span{Area::ExtControl, 10, 1};
         }},
        {"all external-control sets", [](IRemoteMIDI& l, int) { return l.SendExtControlDumpReq(-1); },
         "extcontrol",
         [](int) {
             return Span{Area::ExtControl, 0, 64};
         }},
        {"all data", [](IRemoteMIDI& l, int) { return l.SendAllDumpReq(); }, "all", nullptr},
    };
    for (const RequestCase& c : cases) {
        const size_t before = recorder.DumpCount();
        // The count is checked right after, so each request is expected to return only once its
        // dump has reached the recorder.
        ASSERT_EQ(c.send(*link, UserBanks() - 1), QS_OK) << c.name;
        // Exactly one dump callback per request, checked before its content is read.
        ASSERT_EQ(recorder.DumpCount(), before + 1) << c.name;
        const Recorder::Dump got = recorder.Dumps().back();
        EXPECT_EQ(got.kind, c.kind) << c.name;
        Bytes expected;
        if (c.span)
            expected = Records(inst->sim, c.span(UserBanks()));
        else
            inst->sim.With([&](Sim::SimCore& core) { expected = core.Image().BuildAllBody(); });
        // The bodies are compared whole; the sizes are printed to tell short bodies from wrong
        // ones.
        EXPECT_TRUE(got.data == expected) << c.name << ": " << got.data.size() << " vs " << expected.size();
    }
    // A bank the model does not have is answered with an error.
    EXPECT_EQ(link->SendProgDumpReq(UserBanks(), -1), QN_FAIL);
    // After the refused bank the link still answers a plain request.
    EXPECT_EQ(link->SendModeAndStateReq(), QS_OK);
}

struct DumpCase {
    const char* name;
    std::function<QNRESULT(IRemoteMIDI&, const Bytes&, int lastBank)> send;
    std::function<Span(int banks)> span;
};

TEST_P(RemoteMIDITransferThreaded, EveryDumpSentIsTakenByTheInstrument) {
    const DumpCase cases[] = {
        {"current program",
         [](IRemoteMIDI& l, const Bytes& d, int) { return l.SendCurProgDump(d.data(), unsigned(d.size())); },
         [](int) {
             return Span{Area::CurProgram, 0, 1};
         }},
        {"one program",
         [](IRemoteMIDI& l, const Bytes& d, int) {
             return l.SendProgDump(2, 9, d.data(), unsigned(d.size()));
         },
         [](int) {
             return Span{Area::Program, 256 + 9, 1};
         }},
        {"program bank",
         [](IRemoteMIDI& l, const Bytes& d, int last) {
             return l.SendProgDump(last, -1, d.data(), unsigned(d.size()));
         },
         [](int banks) {
             return Span{Area::Program, (banks - 1) * 128, 128};
         }},
        {"all programs",
         [](IRemoteMIDI& l, const Bytes& d, int) {
             return l.SendProgDump(-1, -1, d.data(), unsigned(d.size()));
         },
         [](int banks) {
             return Span{Area::Program, 0, banks * 128};
         }},
        {"current combination",
         [](IRemoteMIDI& l, const Bytes& d, int) { return l.SendCurCombiDump(d.data(), unsigned(d.size())); },
         [](int) {
             return Span{Area::CurCombination, 0, 1};
         }},
        {"one combination",
         [](IRemoteMIDI& l, const Bytes& d, int) {
             return l.SendCombiDump(0, 1, d.data(), unsigned(d.size()));
         },
         [](int) {
             return Span{Area::Combination, 1, 1};
         }},
        {"combination bank",
         [](IRemoteMIDI& l, const Bytes& d, int) {
             return l.SendCombiDump(2, -1, d.data(), unsigned(d.size()));
         },
         [](int) {
             return Span{Area::Combination, 256, 128};
         }},
        {"all combinations",
         [](IRemoteMIDI& l, const Bytes& d, int) {
             return l.SendCombiDump(-1, -1, d.data(), unsigned(d.size()));
         },
         [](int) {
             return Span{Area::Combination, 0, 384};
         }},
        {"current multi",
         [](IRemoteMIDI& l, const Bytes& d, int) { return l.SendCurMultiDump(d.data(), unsigned(d.size())); },
         [](int) {
             return Span{Area::CurMulti, 0, 1};
         }},
        {"one multi",
         [](IRemoteMIDI& l, const Bytes& d, int) {
             return l.SendMultiDump(127, d.data(), unsigned(d.size()));
         },
         [](int) {
             return Span{Area::Multi, 127, 1};
         }},
        {"all multis",
         [](IRemoteMIDI& l, const Bytes& d, int) {
             return l.SendMultiDump(-1, d.data(), unsigned(d.size()));
         },
         [](int) {
             return Span{Area::Multi, 0, 128};
         }},
        {"global",
         [](IRemoteMIDI& l, const Bytes& d, int) { return l.SendGlobalDump(d.data(), unsigned(d.size())); },
         [](int) {
             return Span{Area::Global, 0, 1};
         }},
        {"one drum kit",
         [](IRemoteMIDI& l, const Bytes& d, int) {
             return l.SendDrumkitDump(39, d.data(), unsigned(d.size()));
         },
         [](int) {
             return Span{Area::DrumKit, 39, 1};
         }},
        {"all drum kits",
         [](IRemoteMIDI& l, const Bytes& d, int) {
             return l.SendDrumkitDump(-1, d.data(), unsigned(d.size()));
         },
         [](int) {
             return Span{Area::DrumKit, 0, 40};
         }},
        {"one pattern",
         [](IRemoteMIDI& l, const Bytes& d, int) {
             return l.SendArpPatternDump(250, d.data(), unsigned(d.size()));
         },
         [](int) {
             return Span{Area::ArpPattern, 250, 1};
         }},
        {"all patterns",
         [](IRemoteMIDI& l, const Bytes& d, int) {
             return l.SendArpPatternDump(-1, d.data(), unsigned(d.size()));
         },
         [](int) {
             return Span{Area::ArpPattern, 0, 251};
         }},
        {"one external-control set",
         [](IRemoteMIDI& l, const Bytes& d, int) {
             return l.SendExtControlDump(0, d.data(), unsigned(d.size()));
         },
         [](int) {
             return Span{Area::ExtControl, 0, 1};
         }},
        {"all external-control sets",
         [](IRemoteMIDI& l, const Bytes& d, int) {
             return l.SendExtControlDump(-1, d.data(), unsigned(d.size()));
         },
         [](int) {
             return Span{Area::ExtControl, 0, 64};
         }},
    };
    // The seed increases per case, so one case's data can never match another's.
    unsigned seed = 1;
    for (const DumpCase& c : cases) {
        const Span span = c.span(UserBanks());
        // recordSize * count fills the span exactly. For a program bank that is 128 records.
        const Bytes data = Pattern(Sim::GetAreaInfo(span.area).recordSize * span.count, seed++);
        ASSERT_EQ(c.send(*link, data, UserBanks() - 1), QS_OK) << c.name;
        // Read back from the instrument at once, so each send must return only after the
        // instrument has stored the data.
        EXPECT_TRUE(Records(inst->sim, span) == data) << c.name;
    }
    // All data, and a record of the wrong size, which is refused before anything is sent.
    const Bytes all = Pattern(AllDumpSize(model), 99);
    ASSERT_EQ(link->SendAllDump(all.data(), unsigned(all.size())), QS_OK);
    Bytes body;
    inst->sim.With([&](Sim::SimCore& c) { body = c.Image().BuildAllBody(); });
    EXPECT_TRUE(body == all);
    // Messages counted before the wrong-sized send. An equal count afterwards shows nothing
    // reached the instrument.
    const size_t received = inst->sim.With([](Sim::SimCore& c) { return c.ReceivedMessages().size(); });
    // kSizeGlobal - 1 is one byte short of a global record.
    EXPECT_EQ(link->SendGlobalDump(all.data(), kSizeGlobal - 1), QN_FAIL);
    EXPECT_EQ(inst->sim.With([](Sim::SimCore& c) { return c.ReceivedMessages().size(); }), received);
}

TEST_P(RemoteMIDITransferThreaded, ParameterChangesAreAcknowledgedOrRefusedByMode) {
    // Strict mode with the instrument in program edit, so changes for other modes are refused.
    inst->sim.With([](Sim::SimCore& c) {
        c.State().strictModes = true;
        c.State().mode = Sim::Mode::ProgEdit;
    });
    // Accepted in program edit. The negative value in the next line is passed through and checked
    // later as -1.
    EXPECT_EQ(link->SendParamChange(3, 0x0A05, 100), QS_OK);
    EXPECT_EQ(link->SendParamChange(3, 0x0102, -1), QS_OK);
    EXPECT_EQ(link->SendParamChange(1, 0x0102, 5), QN_FAIL);  // a combination change in program mode
    // Refused in program edit. After SendModeChange(6), which the simulator ends up recording as
    // Global mode, the same change is accepted.
    EXPECT_EQ(link->SendDrumkitParamChange(3, 2, 7, 60), QN_FAIL);
    EXPECT_EQ(link->SendModeChange(6), QS_OK);
    EXPECT_EQ(link->SendDrumkitParamChange(3, 2, 7, 60), QS_OK);
    EXPECT_EQ(link->SendArpPatternParamChange(200, 5, 9, -3), QS_OK);
    EXPECT_EQ(link->SendExtControlParamChange(12, 4, 127), QS_OK);
    // The volume has no entry in ParamChanges. It is checked on the state only after WaitIdle.
    EXPECT_EQ(link->SendMasterVolumeChange(0x1234), QS_OK);
    ASSERT_TRUE(inst->sim.WaitReceived(1));
    inst->sim.With([](Sim::SimCore& c) {
        const auto& changes = c.ParamChanges();
        // Five entries: two program changes, the drum kit change, the pattern change and the
        // external-control change, in send order. The refused attempts and the mode change are not
        // among them.
        ASSERT_EQ(changes.size(), 5u);
        EXPECT_EQ(changes[0].pid, 0x0A05);
        EXPECT_EQ(changes[0].value, 100);
        EXPECT_EQ(changes[1].value, -1);
        EXPECT_EQ(changes[2].kind, Sim::ParamKind::DrumKit);
        EXPECT_EQ(changes[3].item, 200);
        EXPECT_EQ(changes[3].index, 9);
        EXPECT_EQ(changes[3].value, -3);
        EXPECT_EQ(changes[4].item, 12);
        EXPECT_EQ(c.State().mode, Sim::Mode::Global);
    });
    ASSERT_TRUE(inst->sim.WaitIdle());
    inst->sim.With([](Sim::SimCore& c) { EXPECT_EQ(c.State().masterVolume, 0x1234u); });
}

TEST_P(RemoteMIDITransferThreaded, WriteCommandsAcknowledgedAndRefused) {
    // Strict modes with the default mode: the program write is accepted, while the combination and
    // multi writes are refused.
    inst->sim.With([](Sim::SimCore& c) { c.State().strictModes = true; });
    EXPECT_EQ(link->SendProgWriteReq(1, 5), QS_OK);
    EXPECT_EQ(link->SendCombiWriteReq(0, 5), QN_FAIL);  // wrong mode
    EXPECT_EQ(link->SendMultiWriteReq(3), QN_FAIL);
    // With protect set, the same program write that succeeded above is refused.
    inst->sim.With([](Sim::SimCore& c) { c.State().protect = true; });
    EXPECT_EQ(link->SendProgWriteReq(1, 5), QN_FAIL);
    EXPECT_EQ(link->SendProgWriteReq(200, 5), QN_FAIL);  // not a 7-bit bank: nothing sent
}

TEST_P(RemoteMIDITransferThreaded, ChangesFromTheInstrumentReachTheOwner) {
    // The changes start on the instrument's panel side and must travel to the recorder through the
    // link.
    inst->sim.With([](Sim::SimCore& c) {
        Sim::ParamChange change;
        change.mode = 2;
        change.pid = 0x0203;
        change.value = -5;
        c.PanelParamChange(change);
        c.PanelModeChange(Sim::Mode::Multi);
    });
    ASSERT_TRUE(inst->sim.WaitIdle());
    // Both the simulator and the loopback must drain before the counters are read.
    ASSERT_TRUE(loopback.WaitIdle(2000));
    EXPECT_EQ(recorder.ParamChanges(), 1);
    EXPECT_EQ(recorder.ModeChanges(), 1);
    // After the panel's change to Multi, the link reports mode 4.
    EXPECT_EQ(link->GetMode(), 4);
}

// One fault armed before one request, with the result that request must return.
struct FaultCase {
    const char* name;
    Sim::Fault fault;
    std::function<QNRESULT(IRemoteMIDI&)> send;
    QNRESULT expected;
};

// A fault that answers the given message code with an error reply carrying errorCode and reason.
Sim::Fault ErrorReply(int code, uint8_t errorCode, uint8_t reason) {
    Sim::Fault f = Sim::Fault::Make(Sim::FaultAction::ErrorReply, code);
    f.errorCode = errorCode;
    f.reason = reason;
    return f;
}

// A fault that cuts the answer to the given code at offset bytes.
Sim::Fault Truncated(int code, size_t offset) {
    Sim::Fault f = Sim::Fault::Make(Sim::FaultAction::Truncate, code);
    f.offset = offset;
    return f;
}

TEST_P(RemoteMIDITransferThreaded, FaultsGiveTheirResultAndApplyNothing) {
    // An error answer to the current-program request is expected to time out, unlike the drum kit
    // error reply, which fails.
    const FaultCase cases[] = {
        {"no reply", Sim::Fault::Make(Sim::FaultAction::NoReply, 0x0E),
         [](IRemoteMIDI& l) { return l.SendGlobalDumpReq(); }, QN_TIMEOUT},
        {"load error", ErrorReply(0x0D, 0x24, 1), [](IRemoteMIDI& l) { return l.SendDrumkitDumpReq(2); },
         QN_FAIL},
        {"dump cut short", Truncated(0x0D, 3000), [](IRemoteMIDI& l) { return l.SendDrumkitDumpReq(2); },
         QN_TIMEOUT},
        {"format error", ErrorReply(0x10, 0x26, 0), [](IRemoteMIDI& l) { return l.SendCurProgDumpReq(); },
         QN_TIMEOUT},
    };
    for (const FaultCase& c : cases) {
        // Each case arms its own fault just before its request.
        inst->sim.With([&](Sim::SimCore& core) { core.AddFault(c.fault); });
        EXPECT_EQ(c.send(*link), c.expected) << c.name;
        // Zero after every case: no fault may hand a partial or broken dump to the owner.
        EXPECT_EQ(recorder.DumpCount(), 0u) << c.name;
    }
    // The link goes on working.
    EXPECT_EQ(link->SendDrumkitDumpReq(2), QS_OK);
    EXPECT_EQ(recorder.DumpCount(), 1u);
}

// A dump cut off mid-way, with no end ever coming: once it has been idle as long as the mode-and-state
// request would wait, that request goes out (a poll can see the instrument answer, or go away).
TEST_P(RemoteMIDITransferThreaded, DumpCutOffMidWayDoesNotMakeModeAndStateBusyForever) {
    inst->sim.With([&](Sim::SimCore& core) { core.AddFault(Truncated(0x0D, 3000)); });
    EXPECT_EQ(link->SendDrumkitDumpReq(2), QN_TIMEOUT);
    // Succeeds even though the cut-off dump never sent its end, and the stray bytes produce no
    // dump.
    EXPECT_EQ(link->SendModeAndStateReq(), QS_OK);
    EXPECT_EQ(recorder.DumpCount(), 0u);
    // A fresh request for the same kit is answered in full afterwards.
    EXPECT_EQ(link->SendDrumkitDumpReq(2), QS_OK);
    EXPECT_EQ(recorder.DumpCount(), 1u);
}

// A dump that ends (0xF7) before its record is whole fails its request at once (no time-out), and
// nothing of it reaches the owner.
TEST_P(RemoteMIDITransferThreaded, DumpOfTheWrongDecodedSizeFailsTheRequest) {
    // The simulator itself stays silent to the request, so the only answer is the crafted dump
    // injected below.
    inst->sim.With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Rx::DrumKitReq));
    });
    // A complete drum kit dump message built around a random record of kSizeDrumKit bytes, trimmed
    // next.
    Bytes dump = linktest::DumpMessage(SXDrumkitDump(4, 2), linktest::RandomRecord(kSizeDrumKit, 3));
    dump.erase(dump.end() - 1 - 16, dump.end() - 1);  // 16 packed bytes short, its 0xF7 kept
    // The instrument's answer, while the request waits (a one-record request waits without the loop).
    std::thread instrument([&] {
        // The delay lets the request start waiting before the answer arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        loopback.Inject(inst->port.Source(), dump.data(), dump.size());
    });
    const uint32_t start = ::GetSysTick();
    EXPECT_EQ(link->SendDrumkitDumpReq(2), QN_FAIL);
    // Well under the time-out path, so the failure comes from the early end byte.
    EXPECT_LT(::GetSysTick() - start, 900u);
    // Joined before counting, so the injected bytes have all been handed over.
    instrument.join();
    EXPECT_EQ(recorder.DumpCount(), 0u);
}

TEST_P(RemoteMIDITransferThreaded, ErrorInTheMiddleOfADumpEndsTheSessionAndChangesNothing) {
    // Snapshot of bank 0 before the failed bank dump.
    Bytes before = Records(inst->sim, {Area::Program, 0, 128});
    // The instrument sends an error part-way through receiving, after offset 3000, with reason 3.
    Sim::Fault f = Sim::Fault::Make(Sim::FaultAction::ErrorMidDump, 0x4C);
    f.offset = 3000;
    f.reason = 3;
    inst->sim.With([&](Sim::SimCore& c) { c.AddFault(f); });
    const Bytes bank = Pattern(kAreaPrograms.BankSize(), 5);
    EXPECT_EQ(link->SendProgDump(0, -1, bank.data(), unsigned(bank.size())), QN_FAIL);
    // Unchanged records show the instrument applied none of the broken bank.
    EXPECT_TRUE(Records(inst->sim, {Area::Program, 0, 128}) == before);
    // No block of the broken dump arrives inside the next message.
    EXPECT_EQ(link->SendModeAndStateReq(), QS_OK);
    // The first kSizeProgram bytes go as a single program to bank 0, number 3, and are accepted.
    EXPECT_EQ(link->SendProgDump(0, 3, bank.data(), kSizeProgram), QS_OK);
}

TEST_P(RemoteMIDITransferThreaded, CancelWhileReceivingABankAbortsAndDropsTheRest) {
    // Slowed output, so the transfer is still running when the timer presses Cancel.
    inst->sim.SetPacing(Sim::Pacing::Rate(40000, 256));
    bool pressed = false;
    // The timer fires during the blocking request, since the request runs the loop while it waits.
    // It presses Cancel once, after progress passes 0.
    const RunLoop::TimerId timer = loop.AddTimer(this, 10, [&](RunLoop::TimerMessage) {
        if (!pressed && headless.Percent() > 0) pressed = headless.PressCancel();
    });
    EXPECT_EQ(link->SendProgDumpReq(0, -1), QN_ABORT);
    loop.RemoveTimer(timer);
    EXPECT_TRUE(pressed);
    // The simulator finishes sending the rest of the bank and the loopback drains. Any leftover
    // bytes have arrived before the count is read.
    ASSERT_TRUE(inst->sim.WaitIdle(10000));
    ASSERT_TRUE(loopback.WaitIdle(2000));
    EXPECT_EQ(recorder.DumpCount(), 0u);  // the rest of the bank was dropped, nothing applied
    // The abort flag is cleared once the aborted call has returned.
    EXPECT_FALSE(link->UIIsAborted());
    // Full speed again for the follow-up request, a single program.
    inst->sim.SetPacing(Sim::Pacing::Unthrottled());
    EXPECT_EQ(link->SendProgDumpReq(0, 1), QS_OK);
    EXPECT_EQ(recorder.DumpCount(), 1u);
}

// Cancelled before its answer has begun: the answer that comes late is dropped, never handed to the
// owner, and the same request made again is answered.
TEST_P(RemoteMIDITransferThreaded, CancelBeforeTheAnswerBeginsDropsTheLateAnswer) {
    // A 300 ms delay on the program request keeps the answer from starting before the dialog
    // appears.
    Sim::Fault f = Sim::Fault::Make(Sim::FaultAction::Delay, Sim::Rx::ProgReq);
    f.delayMs = 300;
    inst->sim.With([&](Sim::SimCore& c) { c.AddFault(f); });
    bool pressed = false;
    const RunLoop::TimerId timer = loop.AddTimer(this, 10, [&](RunLoop::TimerMessage) {
        // Cancel is pressed as soon as the dialog is shown, so before any answer byte arrives.
        if (!pressed && headless.IsShown()) pressed = headless.PressCancel();
    });
    EXPECT_EQ(link->SendProgDumpReq(0, -1), QN_ABORT);
    loop.RemoveTimer(timer);
    EXPECT_TRUE(pressed);
    ASSERT_TRUE(inst->sim.WaitIdle(10000));
    ASSERT_TRUE(loopback.WaitIdle(5000));
    // A pure 100 ms wait: the predicate never holds.
    loop.RunUntil([] { return false; }, 100);  // a late dump's own session would start here
    EXPECT_EQ(recorder.DumpCount(), 0u);
    EXPECT_EQ(link->SendProgDumpReq(0, -1), QS_OK);
    ASSERT_EQ(recorder.DumpCount(), 1u);
    // The repeated request delivers bank 0 as the instrument holds it.
    EXPECT_TRUE(recorder.Dumps()[0].data == Records(inst->sim, {Area::Program, 0, 128}));
}

TEST_P(RemoteMIDITransferThreaded, SecondSessionDuringOneIsBusy) {
    // Paced so that bank 1 is still arriving when the timer first fires.
    inst->sim.SetPacing(Sim::Pacing::Rate(200000, 256));
    QNRESULT nested = QS_OK, nestedModeAndState = QS_OK;
    bool tried = false;
    // Both nested calls run once, from the timer, inside the outer request's own loop.
    const RunLoop::TimerId timer = loop.AddTimer(this, 10, [&](RunLoop::TimerMessage) {
        if (tried) return;
        tried = true;
        nested = link->SendGlobalDumpReq();
        nestedModeAndState = link->SendModeAndStateReq();
    });
    EXPECT_EQ(link->SendProgDumpReq(1, -1), QS_OK);
    loop.RemoveTimer(timer);
    EXPECT_TRUE(tried);
    EXPECT_EQ(nested, QN_BUSY);
    EXPECT_EQ(nestedModeAndState, QN_BUSY);
    // Only the outer request's dump; neither nested call delivered anything.
    EXPECT_EQ(recorder.DumpCount(), 1u);
}

TEST_P(RemoteMIDITransferThreaded, UnsolicitedLargeDumpGetsItsOwnProgress) {
    // Bank 1 sent from the panel without a request. The pacing makes it last long enough for the
    // link to open its own progress window.
    inst->sim.SetPacing(Sim::Pacing::Rate(400000, 512));
    inst->sim.With([](Sim::SimCore& c) { return c.PanelSendDump({Sim::DumpKind::Program, 1, -1}); });
    ASSERT_TRUE(loop.RunUntil([&] { return recorder.DumpCount() == 1; }, 10000));
    // Waits for that window to close; a time-out here is not itself a failure.
    loop.RunUntil([&] { return !headless.IsShown(); }, 2000);
    EXPECT_EQ(headless.WindowsOpened(), 2);  // the search's, then the dump's
    bool receiving = false;
    // A rfind result of 0 with start 0 means the text begins with the receiving caption.
    for (const std::string& t : headless.Texts()) receiving |= t.rfind("Receiving...\n", 0) == 0;
    EXPECT_TRUE(receiving);
    EXPECT_EQ(recorder.Dumps()[0].a, 1);
    EXPECT_TRUE(recorder.Dumps()[0].data == Records(inst->sim, {Area::Program, 128, 128}));
    // A small one opens nothing.
    inst->sim.With([](Sim::SimCore& c) { return c.PanelSendDump({Sim::DumpKind::Program, 0, 3}); });
    // RunPending flushes queued loop work, so a window that was going to open would be counted.
    ASSERT_TRUE(loop.RunUntil([&] { return recorder.DumpCount() == 2; }, 5000));
    loop.RunPending();
    EXPECT_EQ(headless.WindowsOpened(), 2);
}

// The wait for an unasked dump runs on a thread of the link's own: a disconnect on the main thread
// while it arrives ends it (its window too) and returns; nothing of the dump is applied.
TEST_P(RemoteMIDITransferThreaded, DisconnectDuringAnUnaskedDumpEndsItsWait) {
    // Slow pacing, so the disconnect lands while the dump is still arriving.
    inst->sim.SetPacing(Sim::Pacing::Rate(20000, 256));
    inst->sim.With([](Sim::SimCore& c) { return c.PanelSendDump({Sim::DumpKind::Program, 1, -1}); });
    // Disconnect only once the unasked dump's window shows progress.
    ASSERT_TRUE(loop.RunUntil([&] { return headless.IsShown() && headless.Percent() > 0; }, 10000));
    link->Disconnect();
    // Null pointers ask only whether it is still connected.
    EXPECT_FALSE(link->GetConnectionState(nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(loop.RunUntil([&] { return !headless.IsShown(); }, 2000));
    ASSERT_TRUE(inst->sim.WaitIdle(10000));
    // A pure wait that would let any late delivery reach the recorder.
    loop.RunUntil([] { return false; }, 100);
    EXPECT_EQ(recorder.DumpCount(), 0u);
}

TEST_P(RemoteMIDITransferThreaded, DisconnectDuringATransferOnAStuckPortReturns) {
    // Exclusive sends to the instrument never complete, so SendAllDump blocks until the timer
    // disconnects.
    loopback.SetExclusiveNeverCompletes(inst->port.Destination(), true);
    bool disconnected = false;
    // Fires once, after 50 ms, inside the blocked send's loop.
    const RunLoop::TimerId timer = loop.AddTimer(this, 50, [&](RunLoop::TimerMessage) {
        if (disconnected) return;
        disconnected = true;
        link->Disconnect();
    });
    const Bytes all = Pattern(AllDumpSize(model), 3);
    // The blocked send returns a failure after the disconnect instead of hanging.
    EXPECT_EQ(link->SendAllDump(all.data(), unsigned(all.size())), QN_FAIL);
    loop.RemoveTimer(timer);
    EXPECT_TRUE(disconnected);
    EXPECT_FALSE(link->GetConnectionState(nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(headless.IsShown());
}

// The output paced like a DIN cable (320 us a byte after each block), set before the ports open.
class RemoteMIDIWireThreaded : public LinkFixture {
protected:
    // Tolva on channel 0 with the default device.
    void Connect(unsigned pausePerByte) {
        loopback.SetExclusivePauseMicrosPerByte(pausePerByte);
        inst = &AddInstrument(Sim::Model::Tolva);
        MakeLink(kPmidTolva);
        ASSERT_TRUE(ConnectSaved(*inst));
    }
    Instrument* inst = nullptr;
};

TEST_F(RemoteMIDIWireThreaded, DrumKitAtDinSpeedDoesNotTimeOutWhileOnTheWire) {
    Connect(320);  // 4709 bytes: about 1.5 s on the wire, longer than the 1000 ms wait
    // A single drum kit record. Success means the wait also covers time spent on the wire.
    const Bytes kit = Pattern(kSizeDrumKit, 8);
    EXPECT_EQ(link->SendDrumkitDump(6, kit.data(), unsigned(kit.size())), QS_OK);
    EXPECT_TRUE(Records(inst->sim, {Area::DrumKit, 6, 1}) == kit);
}

TEST_F(RemoteMIDIWireThreaded, CancelWhileSendingStopsAfterTheBlockAndTheInstrumentKeepsItsData) {
    Connect(30);
    // 512 records are four program banks, the size of the all-programs dump below.
    const Bytes before = Records(inst->sim, {Area::Program, 0, 512});
    bool pressed = false;
    const RunLoop::TimerId timer = loop.AddTimer(this, 10, [&](RunLoop::TimerMessage) {
        if (!pressed && headless.Percent() > 0) pressed = headless.PressCancel();
    });
    const Bytes all = Pattern(kAreaPrograms.BankSize() * 4, 4);
    // Bank -1 with number -1 sends all programs.
    EXPECT_EQ(link->SendProgDump(-1, -1, all.data(), unsigned(all.size())), QN_ABORT);
    loop.RemoveTimer(timer);
    EXPECT_TRUE(pressed);
    ASSERT_TRUE(inst->sim.WaitIdle());
    // No program changed, though part of the dump had already gone out.
    EXPECT_TRUE(Records(inst->sim, {Area::Program, 0, 512}) == before);
    // The instrument got a message closed early, nothing after it; the link goes on.
    EXPECT_EQ(link->SendProgDumpReq(0, 0), QS_OK);
    EXPECT_EQ(recorder.DumpCount(), 1u);
}

// Incoming bytes lost on their way (the system's buffer overflowed while nobody read it): the broken
// answer is never taken, the request is made once more, and a second loss fails the transfer at
// once instead of leaving the link waiting, or holding the old data as if nothing had happened.
TEST_P(RemoteMIDITransferThreaded, AnAnswerBrokenByLostInputIsAskedForAgainAndArrivesWhole) {
    // The number of messages the simulator has received so far.
    const auto received = [&] {
        return inst->sim.With([](Sim::SimCore& c) { return c.ReceivedMessages().size(); });
    };
    const size_t requests = received();
    const size_t dumps = recorder.DumpCount();
    // Arms a loss of incoming bytes on the instrument's source, which breaks its next answer.
    loopback.LoseInput(inst->port.Source(), 100, 64);
    ASSERT_EQ(link->SendCurProgDumpReq(), QS_OK);
    // The original request plus exactly one repeat.
    EXPECT_EQ(received(), requests + 2) << "the request was not made again";
    ASSERT_EQ(recorder.DumpCount(), dumps + 1);
    // The dump that reaches the owner is the instrument's current program, whole.
    EXPECT_EQ(recorder.Dumps().back().data, Records(inst->sim, Span{Area::CurProgram, 0, 1}));
}

TEST_P(RemoteMIDITransferThreaded, ASecondLossFailsTheTransferAndTheLinkCarriesOn) {
    const auto received = [&] {
        return inst->sim.With([](Sim::SimCore& c) { return c.ReceivedMessages().size(); });
    };
    const size_t requests = received();
    const size_t dumps = recorder.DumpCount();
    // Answers go out a moment late, so that the second one can be broken too once it is asked for.
    inst->sim.With([](Sim::SimCore& c) {
        // A 300 ms delay on answers leaves the helper thread time to arm a second loss once the
        // repeat request has arrived.
        Sim::Fault late = Sim::Fault::Make(Sim::FaultAction::Delay, Sim::kAnyCode).Times(0);
        late.delayMs = 300;
        c.AddFault(late);
    });
    loopback.LoseInput(inst->port.Source(), 100, 64);
    std::thread again([&] {
        // Waits up to 5000 ms for the repeat request, then breaks its answer too.
        if (inst->sim.WaitReceived(requests + 2, 5000)) loopback.LoseInput(inst->port.Source(), 100, 64);
    });
    EXPECT_EQ(link->SendCurProgDumpReq(), QN_FAIL);
    again.join();
    // No third attempt is made after the second loss.
    EXPECT_EQ(received(), requests + 2);
    EXPECT_EQ(recorder.DumpCount(), dumps);
    // With nothing lost the next request is answered.
    EXPECT_EQ(link->SendCurProgDumpReq(), QS_OK);
    EXPECT_EQ(recorder.DumpCount(), dumps + 1);
}

// Told that the instrument does not answer, the link waits for no answer: a change goes out at once
// and is reported as not confirmed, a request for a dump is not made. Once it answers, requests are
// answered as before; what was not confirmed is its owner's to send again.
TEST_P(RemoteMIDITransferThreaded, WhileTheInstrumentDoesNotAnswerNothingWaitsAndChangesGoUnconfirmed) {
    const size_t before = inst->sim.With([](Sim::SimCore& c) { return c.ParamChanges().size(); });
    const size_t dumps = recorder.DumpCount();
    // Silent: it takes what it gets and answers nothing.
    inst->sim.With([](Sim::SimCore& c) {
        // A NoReply fault for every code: the simulator takes what it gets and answers nothing.
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
    });
    link->SetAnswering(false);
    // Count must stay 0 for the calls made until Stop.
    Sim::WaitedOutCounter waits;
    EXPECT_EQ(link->SendParamChange(3, 0x0A05, 100), QN_FAIL);
    EXPECT_EQ(link->SendDrumkitParamChange(3, 2, 7, 50), QN_FAIL);
    EXPECT_EQ(link->SendDrumkitParamChange(3, 2, 7, 60), QN_FAIL);
    EXPECT_EQ(link->SendArpPatternParamChange(200, 5, 9, -3), QN_FAIL);
    // The program change's result is not checked; it only has to cause no wait.
    link->SendProgramChange(0, 5);
    EXPECT_EQ(link->SendCurProgDumpReq(), QN_FAIL);
    EXPECT_EQ(link->SendDrumkitDumpReq(2), QN_FAIL);
    waits.Stop();
    EXPECT_EQ(waits.Count(), 0);
    ASSERT_TRUE(inst->sim.WaitIdle());
    EXPECT_EQ(recorder.DumpCount(), dumps);
    // The instrument, listening, took them.
    const size_t sent = inst->sim.With([](Sim::SimCore& c) { return c.ParamChanges().size(); });
    // The parameter change, both drum kit changes and the pattern change: four entries, all
    // applied though none was confirmed.
    EXPECT_EQ(sent, before + 4);

    // Answering again, the link sends nothing of its own: the owner sends the records those changes
    // belong to. Changes and requests go as usual.
    inst->sim.With([](Sim::SimCore& c) { c.ClearFaults(); });
    // Turning answering back on makes the link send nothing by itself: the change count is
    // unchanged after WaitIdle.
    link->SetAnswering(true);
    ASSERT_TRUE(inst->sim.WaitIdle());
    EXPECT_EQ(inst->sim.With([](Sim::SimCore& c) { return c.ParamChanges().size(); }), sent);
    EXPECT_EQ(link->SendDrumkitParamChange(3, 2, 7, 61), QS_OK);
    EXPECT_EQ(link->SendDrumkitDumpReq(2), QS_OK);
    EXPECT_EQ(recorder.DumpCount(), dumps + 1);
}

// A change the instrument refuses has the record it addressed read again, so that the owner shows what
// the instrument holds; when that request is refused too, it is made at the owner's next word that the
// instrument answers.
TEST_P(RemoteMIDITransferThreaded, ARefusedChangeHasItsRecordReadAgain) {
    const size_t dumps = recorder.DumpCount();
    // Only the drum kit parameter change is refused. The link's re-read of that kit is answered
    // and reaches the recorder during the call.
    inst->sim.With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::ErrorReply, Sim::Rx::DrumKitParamChange));
    });
    EXPECT_EQ(link->SendDrumkitParamChange(3, 2, 7, 50), QN_FAIL);
    EXPECT_EQ(recorder.DumpCount(), dumps + 1);

    inst->sim.With([](Sim::SimCore& c) {
        // Refuses the next two messages of any code: the change and the re-read it triggers. So no
        // dump arrives.
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::ErrorReply, Sim::kAnyCode).Times(2));
    });
    EXPECT_EQ(link->SendDrumkitParamChange(3, 2, 7, 51), QN_FAIL);
    EXPECT_EQ(recorder.DumpCount(), dumps + 1);
    // The pending re-read is made on this call and its dump arrives before it returns.
    link->SetAnswering(true);
    EXPECT_EQ(recorder.DumpCount(), dumps + 2);
    // Read, it is not asked for again.
    link->SetAnswering(true);
    EXPECT_EQ(recorder.DumpCount(), dumps + 2);
}

// Runs every threaded test once per model. The name is taken from the parameter, so results read
// Tolva or Nerimo.
INSTANTIATE_TEST_SUITE_P(Models, RemoteMIDITransferThreaded, ::testing::Values(kPmidTolva, kPmidNerimo),
                         [](const ::testing::TestParamInfo<unsigned char>& info) {
                             return info.param == kPmidTolva ? std::string("Tolva") : std::string("Nerimo");
                         });

}  // namespace
