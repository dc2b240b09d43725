#pragma once
// Streams for the remote synthesizer's tests: data files and host chunks made from known images by
// the file code, and the synthesizer's loads and saves through memory streams.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Common/Files/Persist.h"
#include "Common/Model/ParamDesc.h"
#include "Common/Model/SectionBase.h"
#include "Files/NativeFixtures.h"
#include "Support/KnownStreams.h"
#include "Support/SynthHarness.h"

namespace SynthTest {

using QorX0::CHUNK_REMOTESYNTH;
using QorX0::FTYPE;

class StreamSynthFixture : public SynthFixture {
protected:
    unsigned char pmidOfTest = QorX0::kPmidTolva;  // set by Make
    void Make(unsigned char pmid, bool connect = true, bool synchronise = false) {
        pmidOfTest = pmid;
        SynthFixture::Make(pmid, connect, synchronise);
    }
    bool Load(const std::string& bytes, unsigned index = 0) {
        std::istringstream is(bytes, std::ios::binary);
        return synth->LoadStream(is, index);
    }
    std::string Save(FTYPE kind, unsigned index = 0, bool* ok = nullptr) {
        std::ostringstream os(std::ios::binary);
        const bool r = synth->SaveStream(os, kind, index);
        if (ok) *ok = r;
        return std::move(os).str();
    }
    // Function codes of the exclusive messages the instrument received since its logs were cleared,
    // without the poll's mode-and-state requests; a mode change is written as 0x4E00 | mode.
    std::vector<int> Codes() {
        sim->WaitIdle();
        return sim->With([](Sim::SimCore& c) {
            std::vector<int> codes;
            for (const Sim::TimedBytes& m : c.ReceivedMessages())
                if (m.bytes.size() > 5 && m.bytes[0] == 0xF0 && m.bytes[1] == 0x42 &&
                    m.bytes[4] != Sim::Rx::ModeAndStateReq)
                    codes.push_back(m.bytes[4] == Sim::Rx::ModeChange ? 0x4E00 | m.bytes[5] : m.bytes[4]);
            return codes;
        });
    }
    void ClearSim() {
        sim->WaitIdle();
        sim->With([](Sim::SimCore& c) { c.ClearLogs(); });
    }
    // What a stream (a host save, say) puts into a copy of base; null when it does not load.
    std::unique_ptr<CHUNK_REMOTESYNTH> Reloaded(const std::string& bytes, const CHUNK_REMOTESYNTH& base) {
        auto image = fixtures::CopyImage(base);
        QorX0::PERSISTPARAMS params{};
        params.image = image.get();
        std::istringstream is(bytes, std::ios::binary);
        if (!QorX0::PersistLoadStream(is, pmidOfTest, &params)) return nullptr;
        return image;
    }
    // The first numeric row of the program edit section that goes to the instrument as a change.
    int EditPid() {
        using namespace QorX0;
        ISection* s = synth->GetEditBuffer(kModeProgEdit);
        for (int i = 0; i < s->GetParamCount(); ++i) {
            PARAMDESC d{};
            if (s->GetParamDescByIndex(static_cast<unsigned>(i), &d) && d.ptype == kPTypeCont &&
                !PidNeverSent(d.pid) && !(d.flags & kPFlagProtected) && d.atype == kATypeUBF8 &&
                d.maxval > d.minval)
                return d.pid;
        }
        return -1;
    }
    // The first numeric row of a section that goes to the instrument as a change.
    static int NumericPid(QorX0::ISection* s) {
        using namespace QorX0;
        for (int i = 0; i < s->GetParamCount(); ++i) {
            PARAMDESC d{};
            if (s->GetParamDescByIndex(static_cast<unsigned>(i), &d) && d.ptype == kPTypeCont &&
                !PidNeverSent(d.pid) && !(d.flags & kPFlagProtected) && d.maxval > d.minval)
                return d.pid;
        }
        return -1;
    }
    // The user's edit of a drum kit's first numeric row, sent as a change; false when it has none.
    bool EditDrumKit(int kit) { return EditItem(synth->GetDrumKits(), static_cast<unsigned>(kit)); }
    // The same for an item of any array section (a user arpeggio pattern counts the presets first).
    static bool EditItem(QorX0::IGlobalArraySection* section, unsigned item) {
        section->Select(item, 0);
        const int pid = NumericPid(section);
        QorX0::PARAMDESC d{};
        if (pid < 0 || !section->GetParamDesc(pid, &d)) return false;
        section->PutParamIEx(pid, section->GetParamI(pid) == d.minval ? d.minval + 1 : d.minval,
                             QorX0::kPutSend);
        return true;
    }
    // Runs the loop until cond holds, the pauses before the retries of failed sends made short (the
    // polls, which look for a retry that is due, keep their own pace).
    template <class F>
    bool RetryUntil(F cond, uint32_t ms = 60000) {
        return PumpUntil(
            [&] {
                impl->AdvanceRetryClockForTest(5000);
                return cond();
            },
            ms);
    }
    // The instrument answers everything again: true once it took all that was owed, the link is idle
    // and what the instrument sent is in.
    bool AnswersAgainAndTakesWhatIsOwed() {
        sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
        if (!RetryUntil([&] { return impl->OwedCount() == 0 && impl->IsIdle(); }) || !WaitIdle())
            return false;
        Settle();
        return true;
    }
    // The synthesizer and the instrument gone, for a test that makes them again.
    void Drop() {
        synth->UnadviseSink(&log);
        synth.reset();
        port.reset();
        sim.reset();
    }
    bool SimRecordIs(Sim::Area area, int index, const uint8_t* bytes, size_t n) {
        sim->WaitIdle();
        return sim->With(
            [&](Sim::SimCore& c) { return std::memcmp(c.Image().Record(area, index), bytes, n) == 0; });
    }
};

}  // namespace SynthTest
