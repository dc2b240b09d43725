#pragma once
// The books a fuzz target keeps of what the sections' rows showed, so that it formats only rows that
// show something new: a converter's text is a function of its value, so a row that shows what some
// row showed before formats to the same text; rows whose text comes from the image's names (strings,
// kit and pattern lists) are formatted whenever they may have changed. Each target that includes
// this keeps books of its own.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <cstdint>
#include <vector>

#include "Common/Model/ParamDesc.h"

#include "Common/Model/Converters.h"

// The targets' own bookkeeping is left out of the coverage instrumentation: its comparisons tell the
// fuzzer nothing about the code under test, and their hooks cost more than the comparisons.
#define FUZZ_BOOKKEEPING __attribute__((no_sanitize("coverage")))

namespace QorX0 {

// What one row showed: its value and everything of its descriptor that decides its text.
struct RowKey {
    int value, minval, maxval, flags, ptype;
    const void* converter;
    const char* name;
    FUZZ_BOOKKEEPING bool operator==(const RowKey& o) const {
        return value == o.value && minval == o.minval && maxval == o.maxval && flags == o.flags &&
               ptype == o.ptype && converter == o.converter && name == o.name;
    }
};

// Mixed down to the low bits, which pick a key's slot (a multiply alone carries only upwards).
FUZZ_BOOKKEEPING inline uint64_t Scatter(uint64_t h) {
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9u;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebu;
    return h ^ (h >> 31);
}

struct RowKeyHash {
    FUZZ_BOOKKEEPING size_t operator()(const RowKey& k) const {
        uint64_t h = reinterpret_cast<uintptr_t>(k.converter) * 31u + reinterpret_cast<uintptr_t>(k.name);
        for (int v : {k.value, k.minval, k.maxval, k.flags, k.ptype})
            h = h * 1000003u ^ static_cast<uint32_t>(v);
        return static_cast<size_t>(Scatter(h));
    }
};

// Whether a row shows something not shown before (then remembered). The books hold a 64-bit print
// of each key, not the key: a table a quarter the size, mostly in cache (two keys that print alike
// are one in 2^64; the second would go unformatted once). A table of fixed size, so an input
// allocates nothing that outlives it (that would look like a leak to the fuzzer, which then runs the
// input again to find it); a long run forgets and formats again.
FUZZ_BOOKKEEPING inline bool ShowsNew(const RowKey& key) {
    constexpr size_t kSlots = size_t{1} << 18;
    static std::vector<uint64_t> prints(kSlots);  // 0: a free slot
    static size_t count = 0;
    if (count >= kSlots / 2) {
        std::fill(prints.begin(), prints.end(), 0);
        count = 0;
    }
    const uint64_t print = RowKeyHash()(key) | 1;
    for (size_t at = print & (kSlots - 1);; at = (at + 1) & (kSlots - 1)) {
        if (prints[at] == print) return false;
        if (prints[at] == 0) {
            prints[at] = print;
            ++count;
            return true;
        }
    }
}

// Whether a converter lists names from the image (kits, patterns), asked once per converter (kept
// in a table of fixed size; converters are few).
FUZZ_BOOKKEEPING inline bool ListsImageNames(const IStringConverter* converter) {
    constexpr size_t kSlots = size_t{1} << 12;
    struct Kind {
        const IStringConverter* converter = nullptr;
        bool lists = false;
    };
    static std::vector<Kind> kinds(kSlots);
    static size_t count = 0;
    if (count >= kSlots / 2) {
        std::fill(kinds.begin(), kinds.end(), Kind{});
        count = 0;
    }
    for (size_t at = Scatter(reinterpret_cast<uintptr_t>(converter)) & (kSlots - 1);;
         at = (at + 1) & (kSlots - 1)) {
        if (kinds[at].converter == converter) return kinds[at].lists;
        if (kinds[at].converter == nullptr) {
            kinds[at].converter = converter;
            kinds[at].lists = dynamic_cast<const CStringConverterEnumDKit*>(converter) ||
                              dynamic_cast<const CStringConverterEnumArppat*>(converter);
            ++count;
            return kinds[at].lists;
        }
    }
}

// Whether a row's text may differ from every text its key stood for before: its text comes from the
// image's names, or it shows something new.
FUZZ_BOOKKEEPING inline bool FormatsSomethingNew(const PARAMDESC& d, const RowKey& key) {
    const bool fromImage = d.ptype == kPTypeString || (d.converter && ListsImageNames(d.converter));
    return fromImage || ShowsNew(key);
}

}  // namespace QorX0
