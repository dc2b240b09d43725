#pragma once
// The books a fuzz target keeps of what the sections' rows showed, so that it formats only rows that
// show something new: a converter's text is a function of its value, so a row that shows what some
// row showed before formats to the same text; rows whose text comes from the image's names (strings,
// kit and pattern lists) are formatted whenever they may have changed. Each target that includes
// this keeps books of its own.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <vector>

#include "Common/Model/ParamDesc.h"

#include "Common/Model/Converters.h"

namespace QorX0 {

// What one row showed: its value and everything of its descriptor that decides its text.
struct RowKey {
    int value, minval, maxval, flags, ptype;
    const void* converter;
    const char* name;
    bool operator==(const RowKey&) const = default;
};

struct RowKeyHash {
    size_t operator()(const RowKey& k) const {
        size_t h = std::hash<const void*>()(k.converter) ^ (std::hash<const char*>()(k.name) << 1);
        for (int v : {k.value, k.minval, k.maxval, k.flags, k.ptype}) h = h * 1000003u ^ std::hash<int>()(v);
        return h;
    }
};

// Whether a row shows something not shown before (then remembered). A table of fixed size, so an
// input allocates nothing that outlives it (that would look like a leak to the fuzzer, which then
// runs the input again to find it); a long run forgets and formats again.
inline bool ShowsNew(const RowKey& key) {
    constexpr size_t kSlots = size_t{1} << 18;
    static std::vector<RowKey> keys(kSlots);
    static std::vector<bool> used(kSlots);
    static size_t count = 0;
    if (count >= kSlots / 2) {
        std::fill(used.begin(), used.end(), false);
        count = 0;
    }
    for (size_t at = RowKeyHash()(key) & (kSlots - 1);; at = (at + 1) & (kSlots - 1)) {
        if (!used[at]) {
            used[at] = true;
            keys[at] = key;
            ++count;
            return true;
        }
        if (keys[at] == key) return false;
    }
}

// Whether a converter lists names from the image (kits, patterns), asked once per converter.
inline bool ListsImageNames(const IStringConverter* converter) {
    static std::map<const IStringConverter*, bool> kinds;
    auto [it, added] = kinds.try_emplace(converter, false);
    if (added)
        it->second = dynamic_cast<const CStringConverterEnumDKit*>(converter) ||
                     dynamic_cast<const CStringConverterEnumArppat*>(converter);
    return it->second;
}

// Whether a row's text may differ from every text its key stood for before: its text comes from the
// image's names, or it shows something new.
inline bool FormatsSomethingNew(const PARAMDESC& d, const RowKey& key) {
    const bool fromImage = d.ptype == kPTypeString || (d.converter && ListsImageNames(d.converter));
    return fromImage || ShowsNew(key);
}

}  // namespace QorX0
