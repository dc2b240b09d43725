// Corrupt, truncated and out-of-range input fails with its error and leaves the image, the
// caller's parameters and the stream as they were; refused saves write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Common/Files/Persist.h"
#include "NativeFixtures.h"

using namespace QorX0;
using namespace fixtures;

namespace {

// Default filter for SaveOk. Its reserved pair is zero, so unlike SaveSpans it does not mark the
// set as holding spans.
constexpr FXBFILTERINFO kSmallFilter{0, 1, 0, 1, 0, 1, 1, 1, 1, 1, {0, 0}};

// Saves the shared image as the given kind, model and index and returns the bytes written. A
// failed save records a test failure but still returns whatever the stream holds.
std::string SaveOk(FTYPE kind, uint8_t model, uint32_t index = 0,
                   const FXBFILTERINFO& filter = kSmallFilter) {
    // Built once and reused by every call, so equal arguments always give equal bytes.
    static auto image = [] {
        auto im = RandomImage(40);
        // Zeroing the current program and combination bank bytes keeps BANKPROG and BANKCOMBI
        // saves from being refused for a bank the model lacks (see RefusedSavesWriteNothing).
        im->curprogramrec[0] = 0;
        im->curcombirec[0] = 0;
        return im;
    }();
    PERSISTPARAMS p{kind, index, image.get(), filter, {}};
    std::ostringstream os;
    EXPECT_TRUE(PersistSaveStream(os, model, &p));
    return os.str();
}

// A filtered set of only some records: a drum kit and a program's record-sized span, and the knobs.
std::string SaveSpans(FTYPE kind, uint8_t model) {
    // Seed 42 matters: ASetOfSomeRecordsLoadsThoseAlone rebuilds RandomImage(42) to know which
    // bytes the spans carried.
    static auto image = RandomImage(42);
    std::vector<IMAGESPAN> spans = {{kAreaDrumKits.At(3), kSizeDrumKit},
                                    {kAreaPrograms.At(1, 7), kSizeProgram}};
    FXBFILTERINFO filter{};
    // These two flags mark the filter as carrying a span list and the knob block, instead of the
    // counts and banks the other filter bytes give.
    filter.reserved[0] = kFilterSpans;
    filter.reserved[1] = kFilterSpansRtc;
    PERSISTPARAMS p{kind, 0, image.get(), filter, {}};
    // The 0x21 pattern lets the load test confirm the knobs came through unchanged.
    std::memset(&p.rtc, 0x21, sizeof p.rtc);
    // On save this is the list written. On load the same pointer receives the spans found.
    p.spans = &spans;
    std::ostringstream os;
    EXPECT_TRUE(PersistSaveStream(os, model, &p));
    return os.str();
}

// Overwrites the bytes starting at the offset and keeps the length, unless the patch runs past the
// end, where std::string::replace grows the string. For example, Patch("abcd", 2, "XYZ") gives
// "abXYZ". An offset beyond the end throws std::out_of_range.
std::string Patch(std::string s, size_t at, const std::string& bytes) {
    s.replace(at, bytes.size(), bytes);
    return s;
}

// Reads a big-endian 32-bit value. Each char is cast to uint8_t first so high bytes don't
// sign-extend; bytes 00 00 01 02 give 258.
uint32_t SizeField(const std::string& s, size_t at) {
    return (uint32_t(uint8_t(s[at])) << 24) | (uint32_t(uint8_t(s[at + 1])) << 16) |
           (uint32_t(uint8_t(s[at + 2])) << 8) | uint8_t(s[at + 3]);
}

// One refused load: a trace name, the bytes, the model and index to load with, and the text
// expected after "FileIO: Load failed, ".
struct Corrupt {
    std::string name;
    std::string bytes;
    uint8_t model;
    uint32_t index;
    const char* error;
};

// Loads bytes that must fail, and checks everything the failure must leave alone.
// The image is shared by all cases: a failed load must leave it as it was anyway.
void ExpectRefused(const Corrupt& c, CHUNK_REMOTESYNTH* image, const CHUNK_REMOTESYNTH& before) {
    // The parameters are filled with marker values (filter bytes of 7, knobs of 0x33), so any
    // partial write by the failing load shows up in the comparisons below.
    SCOPED_TRACE(c.name);
    RTCSTAT rtc;
    std::memset(&rtc, 0x33, sizeof(rtc));
    const FXBFILTERINFO filter{7, 7, 7, 7, 7, 7, 7, 7, 7, 7, {7, 7}};
    PERSISTPARAMS params{FTYPE_DKIT, c.index, image, filter, rtc};

    std::istringstream is(c.bytes);
    is.exceptions(std::ios::badbit);
    TraceCapture trace;
    EXPECT_FALSE(PersistLoadStream(is, c.model, &params));
    // Exactly one trace line, so a case that fails for a different reason than intended is caught.
    EXPECT_EQ(trace.Text(), std::string("FileIO: Load failed, ") + c.error + "\n");

    EXPECT_TRUE(SameImage(*image, before));
    EXPECT_EQ(params.kind, FTYPE_DKIT);
    EXPECT_EQ(params.index, c.index);
    EXPECT_EQ(0, std::memcmp(&params.filter, &filter, sizeof(filter)));
    EXPECT_EQ(0, std::memcmp(&params.rtc, &rtc, sizeof(rtc)));
    // A refused load must rewind to where it started and clear any fail or eof bits it set.
    EXPECT_EQ(is.tellg(), std::streampos(0));
    EXPECT_EQ(is.exceptions(), std::ios::badbit);
    EXPECT_TRUE(is.good());
}

std::vector<Corrupt> CorruptInputs() {
    const std::string extc = SaveOk(FTYPE_EXTC, 1, 3);
    const std::string filtered = SaveOk(FTYPE_FILTERED, 1);
    const std::string bank = SaveOk(FTYPE_VSTBANK, 9);
    const std::string preset = SaveOk(FTYPE_VSTPROG, 1);
    // Every format tested keeps its total size as a big-endian field at byte 4; bank chunks
    // likewise at byte 4 of the outer header.
    const uint32_t extcSize = SizeField(extc, 4), filteredSize = SizeField(filtered, 4);
    const uint32_t bankOuter = SizeField(bank, 4);
    const char* unknown = "unknown format";
    const char* native = "load native failed";
    const char* vst = "load VST failed";

    // Which stage refuses each case shows in its error. "unknown format" means the header was
    // rejected while detecting the format, and "native" or "VST" means detection passed and the
    // body loader refused. A filtered set one byte under its size reaches the native loader, but
    // one byte over does not. Tags are patched at 0, 8 and 16, the native filter starts at byte
    // 32, and the filter inside a bank starts at byte 192.
    std::vector<Corrupt> v = {
        {"empty", "", 1, 3, unknown},
        {"size one over", Patch(extc, 4, BE32(extcSize + 1)), 1, 3, unknown},
        {"size one under", Patch(extc, 4, BE32(extcSize - 1)), 1, 3, unknown},
        {"filtered size one under", Patch(filtered, 4, BE32(filteredSize - 1)), 1, 0, native},
        {"filtered size one over", Patch(filtered, 4, BE32(filteredSize + 1)), 1, 0, unknown},
        {"filtered size below its filter", Patch(filtered, 4, BE32(24 + 11)), 1, 0, native},
        // Longer than its filter needs: written with the global data, its filter says none.
        {"filtered set longer than its filter", Patch(filtered, 32 + 9, std::string(1, '\0')), 1, 0, native},
        {"filtered set longer than its filter in a chunk", Patch(bank, 192 + 9, std::string(1, '\0')), 9, 0,
         vst},
        {"filtered set with bytes after its end", Patch(filtered, 4, BE32(filteredSize + 4)) + Zeros(4), 1, 0,
         native},
        {"filtered set with half its trailer", Patch(filtered, 4, BE32(filteredSize - 2)), 1, 0, native},
        {"chunk size one over", Patch(bank, 4, BE32(bankOuter + 1)), 9, 0, unknown},
        {"huge size", Patch(extc, 4, BE32(0xFFFFFFFF)), 1, 3, unknown},
        {"huge chunk size", Patch(bank, 4, BE32(0xFFFFFFFF)), 9, 0, unknown},
        {"huge size inside a chunk", Patch(preset, 64, BE32(0x7FFFFFFF)), 1, 0, vst},
        {"wrong kind tag", Patch(extc, 0, "tRe "), 1, 3, unknown},
        {"wrong model tag", Patch(extc, 16, "VXXX"), 1, 3, unknown},
        {"upper-case chunk magic", Patch(bank, 0, "CcnK"), 9, 0, unknown},
        {"wrong chunk model tag", Patch(bank, 16, "VTLW"), 9, 0, unknown},
        {"wrong chunk kind", Patch(bank, 8, "FBCH"), 9, 0, unknown},
        {"chunk without a native file", Patch(preset, 60, "XXXX"), 1, 0, vst},
    };
    // A filter that addresses records outside their areas or counts over their limits.
    const std::pair<size_t, uint8_t> badFilters[] = {{0, 3},   {0, 0x7F}, {2, 1},   {2, 0x7F},
                                                     {4, 5},   {4, 0x7F}, {1, 129}, {3, 129},
                                                     {5, 129}, {6, 41},   {7, 252}, {8, 65}};
    // Each bad filter byte is tried twice: in a plain filtered file, expecting the native error,
    // and inside a bank chunk, expecting the VST error.
    for (auto [at, value] : badFilters) {
        const std::string name = "filter byte " + std::to_string(at) + " = " + std::to_string(value);
        v.push_back({name, Patch(filtered, 32 + at, std::string(1, char(value))), 1, 0, native});
        v.push_back({name + " in a chunk", Patch(bank, 192 + at, std::string(1, char(value))), 9, 0, vst});
    }
    // A set of only some records: a span outside the image or of no bytes, more spans than it may
    // hold or than it holds, a flag nobody knows.
    const std::string spans = SaveSpans(FTYPE_FILTERED, 1), spansBank = SaveSpans(FTYPE_VSTBANK, 9);
    // The filter takes bytes 32 to 43, so the span count sits at 44. The first span's offset is at
    // 48 and its size at 52.
    const size_t list = 32 + 12;  // the count of spans, then each span's offset and size
    // An offset equal to the image size starts exactly one byte past the end.
    v.push_back(
        {"a span past the image", Patch(spans, list + 4, BE32(sizeof(CHUNK_REMOTESYNTH))), 1, 0, native});
    // A size of 0xFFFFFFF0 from a valid offset runs past the image, and also past 32 bits when
    // added.
    v.push_back({"a span running past the image", Patch(spans, list + 8, BE32(0xFFFFFFF0)), 1, 0, native});
    v.push_back({"a span of no bytes", Patch(spans, list + 8, BE32(0)), 1, 0, native});
    // The saved list holds two spans, so counts of 3 and 1 disagree with the bytes present.
    v.push_back({"one span more than held", Patch(spans, list, BE32(3)), 1, 0, native});
    v.push_back({"one span less than held", Patch(spans, list, BE32(1)), 1, 0, native});
    v.push_back({"more spans than a set holds", Patch(spans, list, BE32(kMaxImageSpans + 1)), 1, 0, native});
    // Byte 43 is the filter's last byte, the one SaveSpans sets to kFilterSpansRtc; 3 is not a
    // flag the loader accepts.
    v.push_back(
        {"an unknown flag of the spans", Patch(spans, 32 + 11, std::string(1, '\x03')), 1, 0, native});
    // In a bank the native set begins 160 bytes in, so its span list sits at 160 + 44.
    v.push_back(
        {"a span past the image in a chunk", Patch(spansBank, 160 + list + 4, BE32(0x7FFFFFFF)), 9, 0, vst});
    // Cuts are taken every 97 bytes rather than at every byte. The header's size no longer
    // matches, so each cut fails at detection.
    for (size_t n = 1; n < spans.size(); n += 97)
        v.push_back({"set of some records cut to " + std::to_string(n), spans.substr(0, n), 1, 3, unknown});
    // A bank or item outside the model's banks and counts.
    const std::string progBank = SaveOk(FTYPE_BANKPROG, 9), combiBank = SaveOk(FTYPE_BANKCOMBI, 1);
    // The bytes are valid; only the target index is out of range for the model loading them. The
    // index is treated as the bank here.
    v.push_back({"program bank E on the Tolva", progBank, 1, 4, native});
    v.push_back({"program bank 6 on the Nerimo", progBank, 9, 5, native});
    v.push_back({"combination bank 4", combiBank, 1, 3, native});
    // Saved as kit 39 and loaded into index 40. The case names count from one, the indexes from
    // zero.
    v.push_back({"drum kit 41", SaveOk(FTYPE_DKIT, 1, 39), 1, 40, native});
    v.push_back({"pattern 252", SaveOk(FTYPE_APAT, 1, 250), 1, 251, native});
    v.push_back({"external-control set 65", extc, 1, 64, native});
    // The largest index must be refused outright, not wrapped.
    v.push_back({"index far out", extc, 9, 0xFFFFFFFF, native});
    // Truncated at every byte.
    for (const auto& [what, whole, model] :
         {std::tuple{"set file", extc, 1}, std::tuple{"preset chunk", preset, 1},
          std::tuple{"filtered set", filtered, 1}}) {
        // Every prefix from one byte up to one byte short. The zero-length case is the "empty"
        // entry above.
        for (size_t n = 1; n < whole.size(); ++n) {
            v.push_back({std::string(what) + " cut to " + std::to_string(n), whole.substr(0, n),
                         uint8_t(model), 3, unknown});
        }
    }
    return v;
}

}  // namespace

// One image serves all cases. A change left by any case fails the comparison for that case and for
// every later one.
TEST(NativeCorrupt, EveryCorruptInputFailsAndChangesNothing) {
    auto image = RandomImage(41);
    auto before = CopyImage(*image);
    for (const Corrupt& c : CorruptInputs()) ExpectRefused(c, image.get(), *before);
}

// A stream that reports its whole length (as a file does) but whose reads fail from one byte on,
// like a disk or network error part-way through the body.
class FailingReadBuf : public std::streambuf {
public:
    // Reads start at position 0 and, at most, run up to failAt.
    FailingReadBuf(std::string data, size_t failAt) : m_data(std::move(data)), m_failAt(failAt) { Place(0); }

protected:
    // Positions are measured from the start of m_data, which is always eback(). Seeking to the end
    // is allowed, so the stream reports the whole length even though reads stop at failAt.
    // Positions outside 0..size are refused with -1.
    pos_type seekoff(off_type off, std::ios::seekdir dir, std::ios::openmode) override {
        const off_type base = dir == std::ios::beg   ? 0
                              : dir == std::ios::cur ? gptr() - eback()
                                                     : off_type(m_data.size());
        const off_type to = base + off;
        if (to < 0 || to > off_type(m_data.size())) return pos_type(off_type(-1));
        Place(size_t(to));
        return pos_type(to);
    }
    pos_type seekpos(pos_type pos, std::ios::openmode which) override {
        return seekoff(off_type(pos), std::ios::beg, which);
    }
    // Every readable byte is already in the get area, so once it is used up every further read
    // fails.
    int_type underflow() override { return traits_type::eof(); }

private:
    // The get area ends at failAt, clamped to the data size, and never before the position itself.
    // With 100 bytes and failAt 50, Place(10) gives 40 readable bytes, while Place(70) gives none.
    void Place(size_t at) {
        char* b = m_data.data();
        setg(b, b + at, b + std::max(at, std::min(m_failAt, m_data.size())));
    }
    std::string m_data;
    size_t m_failAt;
};

// A set of only some records writes those records and the knobs, and nothing else of the image; the
// load says which spans it held.
TEST(NativeCorrupt, ASetOfSomeRecordsLoadsThoseAlone) {
    // Checked for both the plain native form and the same set wrapped in a bank chunk. Either way
    // the load reports FTYPE_FILTERED.
    for (const FTYPE kind : {FTYPE_FILTERED, FTYPE_VSTBANK}) {
        SCOPED_TRACE(kind == FTYPE_FILTERED ? "native" : "chunk");
        auto image = RandomImage(43);
        const auto before = CopyImage(*image);
        std::vector<IMAGESPAN> found;
        // The kind starts unknown; the load is expected to fill it in from the file.
        PERSISTPARAMS p{FTYPE_UNKNOWN, 0, image.get(), {}, {}};
        p.spans = &found;
        std::istringstream is(SaveSpans(kind, 1));
        ASSERT_TRUE(PersistLoadStream(is, 1, &p));
        EXPECT_EQ(p.kind, FTYPE_FILTERED);
        EXPECT_TRUE(HoldsSpans(p.filter));
        ASSERT_EQ(found.size(), 2u);
        EXPECT_EQ(found[0].offset, kAreaDrumKits.At(3));
        EXPECT_EQ(found[1].offset, kAreaPrograms.At(1, 7));
        // Rebuilt from the same seed SaveSpans used, so it holds the bytes the spans carried. The
        // target image uses seed 43, so the two differ.
        const auto saved = RandomImage(42);
        for (size_t at = 0; at < sizeof(CHUNK_REMOTESYNTH); ++at) {
            const bool held = std::any_of(found.begin(), found.end(), [&](const IMAGESPAN& s) {
                return at >= s.offset && at < s.offset + s.size;
            });
            const uint8_t want = held ? saved->Bytes()[at] : before->Bytes()[at];
            if (image->Bytes()[at] != want) {
                ADD_FAILURE() << "byte " << at << (held ? " of a span" : " outside the spans");
                // Stops at the first wrong byte so one fault doesn't report thousands of bytes.
                break;
            }
        }
        RTCSTAT rtc;
        std::memset(&rtc, 0x21, sizeof rtc);
        // The knobs were saved as all 0x21 and must load that way.
        EXPECT_EQ(std::memcmp(&p.rtc, &rtc, sizeof rtc), 0);
    }
}

TEST(NativeCorrupt, ReadsFailingPartWayChangeNothing) {
    const FXBFILTERINFO all{0xFF, 0x80, 0xFF, 0x80, 0xFF, 0x80, 40, 251, 0, 1, {0, 0}};
    struct Case {
        FTYPE kind;
        uint8_t fileModel, targetModel;
    };
    // Some cases load a file saved for one model into the other, so the cross-model path is also
    // checked for partial reads.
    const Case cases[] = {{FTYPE_ALL, 1, 1},    {FTYPE_ALL, 9, 1},     {FTYPE_FILTERED, 1, 9},
                          {FTYPE_PROG, 9, 1},   {FTYPE_ALLDKIT, 1, 9}, {FTYPE_VSTBANK, 1, 1},
                          {FTYPE_VSTPROG, 1, 9}};
    auto image = RandomImage(44);
    auto before = CopyImage(*image);
    for (const Case& c : cases) {
        const std::string whole = SaveOk(c.kind, c.fileModel, 0, all);
        // Fails halfway through, 40 bytes before the end and 5 bytes before the end. Each is past
        // the header, because the stream still reports the full length.
        for (size_t failAt : {whole.size() / 2, whole.size() - 40, whole.size() - 5}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " failing at " << failAt);
            FailingReadBuf buf(whole, failAt);
            std::istream is(&buf);
            RTCSTAT rtc;
            std::memset(&rtc, 0x5A, sizeof rtc);
            PERSISTPARAMS p{FTYPE_UNKNOWN, 0, image.get(), {}, rtc};
            TraceCapture trace;
            EXPECT_FALSE(PersistLoadStream(is, c.targetModel, &p));
            // Found and refused while its body was read, not before.
            EXPECT_NE(trace.Text().find(" failed\n"), std::string::npos) << trace.Text();
            EXPECT_EQ(trace.Text().find("unknown format"), std::string::npos) << trace.Text();
            EXPECT_TRUE(SameImage(*image, *before));
            EXPECT_EQ(p.kind, FTYPE_UNKNOWN);
            EXPECT_EQ(0, std::memcmp(&p.rtc, &rtc, sizeof rtc));
        }
        // Read whole, the same bytes load.
        FailingReadBuf buf(whole, whole.size());
        std::istream is(&buf);
        auto target = CopyImage(*before);
        PERSISTPARAMS p{FTYPE_UNKNOWN, 0, target.get(), {}, {}};
        EXPECT_TRUE(PersistLoadStream(is, c.targetModel, &p)) << c.kind;
    }
}

// The four zero bytes at the end of a filtered set are never read, and older files may lack them.
TEST(NativeCorrupt, FilteredSetWithoutItsTrailerLoads) {
    const std::string whole = SaveOk(FTYPE_FILTERED, 1);
    // Lowers the size field by 4 and drops the last 4 bytes, giving a file without its trailer.
    const std::string cut = Patch(whole, 4, BE32(SizeField(whole, 4) - 4)).substr(0, whole.size() - 4);
    auto a = RandomImage(43), b = CopyImage(*a);
    for (auto [bytes, image] : {std::pair{&whole, a.get()}, std::pair{&cut, b.get()}}) {
        PERSISTPARAMS p{FTYPE_UNKNOWN, 0, image, {}, {}};
        std::istringstream is(*bytes);
        ASSERT_TRUE(PersistLoadStream(is, 1, &p));
        EXPECT_EQ(p.kind, FTYPE_FILTERED);
    }
    EXPECT_TRUE(SameImage(*a, *b));
}

TEST(NativeCorrupt, RefusedSavesWriteNothing) {
    auto image = RandomImage(42);
    // Used as the base filter for every case. The two variants below each change one field to push
    // a count or bank out of range.
    const FXBFILTERINFO good{0xFF, 0x80, 0xFF, 0x80, 0xFF, 0x80, 40, 251, 64, 1, {0, 0}};
    FXBFILTERINFO tooManyKits = good, badBank = good;
    tooManyKits.drumkitCount = 41;
    badBank.progBank = 5;
    struct Case {
        const char* name;
        FTYPE kind;
        uint8_t model;
        uint32_t index;
        FXBFILTERINFO filter;
        uint8_t progRecBank, combiRecBank;
        const char* error;
    };
    // The argument errors (unknown kind, PCG kinds for model 2) are refused before any format is
    // chosen. The other cases reach the native or VST writer.
    const Case cases[] = {
        {"kind 27", static_cast<FTYPE>(27), 1, 0, good, 0, 0, "invalid argument"},
        {"kind 0", FTYPE_UNKNOWN, 1, 0, good, 0, 0, "invalid argument"},
        {"PCG for model 2", FTYPE_PCG_FIRST, 2, 0, good, 0, 0, "invalid argument"},
        {"41 drum kits", FTYPE_FILTERED, 1, 0, tooManyKits, 0, 0, "save native failed"},
        {"program bank byte 5", FTYPE_FILTERED, 9, 0, badBank, 0, 0, "save native failed"},
        {"41 drum kits in a chunk", FTYPE_VSTBANK, 1, 0, tooManyKits, 0, 0, "save VST failed"},
        {"model 2", FTYPE_ALL, 2, 0, good, 0, 0, "save native failed"},
        {"model 2 chunk", FTYPE_VSTPROG, 2, 0, good, 0, 0, "save VST failed"},
        {"current program in bank E on the Tolva", FTYPE_BANKPROG, 1, 0, good, 4, 0, "save native failed"},
        {"current program in the GM bank on the Nerimo", FTYPE_BANKPROG, 9, 0, good, 5, 0,
         "save native failed"},
        {"current combination in bank 4", FTYPE_BANKCOMBI, 1, 0, good, 0, 3, "save native failed"},
        {"drum kit 41", FTYPE_DKIT, 1, 40, good, 0, 0, "save native failed"},
        {"pattern 252", FTYPE_APAT, 9, 251, good, 0, 0, "save native failed"},
        {"external-control set 65", FTYPE_EXTC, 9, 64, good, 0, 0, "save native failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both bytes are set for every case, because the image is shared and not reset between
        // cases.
        image->curprogramrec[0] = c.progRecBank;
        image->curcombirec[0] = c.combiRecBank;
        PERSISTPARAMS p{c.kind, c.index, image.get(), c.filter, {}};
        std::ostringstream os;
        TraceCapture trace;
        EXPECT_FALSE(PersistSaveStream(os, c.model, &p));
        EXPECT_EQ(trace.Text(), std::string("FileIO: Save failed, ") + c.error + "\n");
        // A refused save must leave the stream empty and its exception mask at the default.
        EXPECT_TRUE(os.str().empty());
        EXPECT_EQ(os.exceptions(), std::ios::goodbit);
    }
}
