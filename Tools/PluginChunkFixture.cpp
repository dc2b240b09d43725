// Writes a known plug-in bank chunk: every part of an image set to a pattern of its own, so that a
// host that changed or dropped any byte of the project's state is seen at once. The chunk is the
// Tolva's unless a model byte is given (9: the Nerimo's).
//   tolva_chunk_fixture <out.bin> [model]
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Common/Files/Persist.h"
#include "Common/Model/SynthData.h"

int main(int argc, char** argv) {
    const int model = argc == 3 ? std::atoi(argv[2]) : 1;
    if ((argc != 2 && argc != 3) || (model != 1 && model != 9)) {
        std::fprintf(stderr, "usage: %s <out.bin> [1|9]\n", argv[0]);
        return 2;
    }
    auto image = std::make_unique<QorX0::CHUNK_REMOTESYNTH>();
    QorX0::InitAllChunk(image.get());
    auto* bytes = reinterpret_cast<unsigned char*>(image.get());
    for (size_t i = 0; i < sizeof *image; i += 61) bytes[i] = static_cast<unsigned char>((i / 61) & 0x7F);
    QorX0::PERSISTPARAMS params{};
    params.kind = QorX0::FTYPE_VSTBANK;
    params.image = image.get();
    params.filter = QorX0::FXBFILTERINFO{0x80, 128, 0xFF, 128, 0x80, 128, 40, 251, 0, 1, {0, 0}};
    if (!QorX0::PersistSaveStream(argv[1], static_cast<uint8_t>(model), &params)) {
        std::fprintf(stderr, "%s: the chunk could not be written\n", argv[0]);
        return 1;
    }
    return 0;
}
