#pragma once
// What went over the wire between the editor and the simulated instrument, counted: the messages of
// a function code each way and the bytes the instrument sent. Transfers, not times, are what a test
// of the link's traffic asserts on.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Common/Model/SynthData.h"
#include "Support/SimInstrument.h"

namespace Sim {

// Complete messages of a function code the instrument received.
inline size_t Heard(SimInstrument& sim, int code) {
    return sim.With([&](SimCore& c) { return c.ReceivedOf(code); });
}
// Exclusive messages of a function code the instrument sent, once all it had to send is out.
inline size_t Told(SimInstrument& sim, uint8_t code) {
    sim.WaitIdle();
    return sim.With([&](SimCore& c) {
        size_t n = 0;
        for (const Bytes& m : c.SentMessages()) n += m.size() > 5 && m[0] == 0xF0 && m[4] == code;
        return n;
    });
}
// Bytes the instrument has put on the wire so far.
inline size_t BytesSent(const SimInstrument& sim) {
    size_t n = 0;
    for (const Packet& p : sim.SentPackets()) n += p.bytes.size();
    return n;
}
// Whether the instrument's program banks are those of an editor image.
inline bool HoldsPrograms(SimInstrument& sim, unsigned char pmid, const QorX0::CHUNK_REMOTESYNTH& image) {
    const unsigned bytes = QorX0::ProgramBankCount(pmid) * QorX0::kAreaPrograms.BankSize();
    return sim.With([&](SimCore& c) {
        return std::memcmp(c.Image().Record(Area::Program, 0), image.Bytes() + QorX0::kAreaPrograms.offset,
                           bytes) == 0;
    });
}

}  // namespace Sim
