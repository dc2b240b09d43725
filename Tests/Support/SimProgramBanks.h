#pragma once
// The instrument's program banks as bytes, to compare what a load left on it with what it held.
#include <cstdint>
#include <vector>

#include "Common/Model/SynthData.h"
#include "Support/SimInstrument.h"

namespace Sim {

// Every program of banks first to last (not included), in order.
inline std::vector<uint8_t> ProgramBanks(SimInstrument& sim, unsigned first, unsigned last) {
    return sim.With([&](SimCore& core) {
        std::vector<uint8_t> bytes;
        for (unsigned n = first * QorX0::kSoundsPerBank; n < last * QorX0::kSoundsPerBank; ++n) {
            const uint8_t* r = core.Image().Record(Area::Program, static_cast<int>(n));
            bytes.insert(bytes.end(), r, r + QorX0::kSizeProgram);
        }
        return bytes;
    });
}

}  // namespace Sim
