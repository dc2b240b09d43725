/*
 * Turns a parameter's raw integer into display text and reads typed text back into a raw integer.
 * The continuous converter is built from a text of lines, each holding a raw range, a display
 * range and a printf part with expressions. Format maps the value linearly into its line's display
 * range, evaluates the expressions and prints them through a bounded printf, and Match reverses
 * that path. List converters use labels, and name lists build numbered items, some read under an
 * optional lock. The pool creates each converter once per description key and owns it until the
 * pool is destroyed.
 */
#include "Common/Model/Converters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "Common/Model/Mathexp.h"
#include "Common/Model/ParamDesc.h"
#include "Common/Model/ParamTable.h"
#include "Common/Model/SynthData.h"
#include "Linux/Sync.h"
#include "Linux/Trace.h"

namespace QorX0 {

namespace {

// Output is cut to 127 characters plus the terminator, and a width is clamped to the same figure.
constexpr size_t kFormatBuffer = 128;
// Cap on precision, so a precision such as ".999" becomes ".64".
constexpr size_t kMaxPrecision = 64;

// printf of a display format with double arguments, without trusting the format: each conversion
// is handed exactly one argument of the type it expects (missing arguments are 0), conversions
// that would read memory (%s, %n, %p, '*') are copied as text, and the output stops at 127 bytes.
std::string SafeFormat(const std::string& format, const std::vector<double>& args) {
    std::string out;
    size_t next = 0;
    // The loop stops once 127 characters are written, but one piece can still push past that, so
    // the text is trimmed again after the loop.
    for (size_t i = 0; i < format.size() && out.size() < kFormatBuffer - 1; ++i) {
        char c = format[i];
        if (c != '%') {
            out += c;
            continue;
        }
        // "%%" prints one percent sign and takes no argument.
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Flags, then width and precision, each cut to what fits the buffer (a huge precision would
        // make printf allocate without bound).
        size_t j = i + 1;
        std::string spec = "%";
        while (j < format.size() && strchr("-+ #0", format[j])) spec += format[j++];
        // Reads a run of digits and clamps the running value to limit at each step. "999" with
        // limit 128 goes 9, 99, then min(999,128)=128, giving "%128d". With no digits it returns
        // empty text, so printf's default applies.
        auto number = [&](size_t limit) {
            size_t n = 0;
            bool any = false;
            while (j < format.size() && isdigit(static_cast<unsigned char>(format[j]))) {
                n = std::min<size_t>(n * 10 + static_cast<size_t>(format[j++] - '0'), limit);
                any = true;
            }
            return any ? std::to_string(n) : std::string();
        };
        spec += number(kFormatBuffer);
        if (j < format.size() && format[j] == '.') {
            ++j;
            spec += "." + number(kMaxPrecision);
        }
        while (j < format.size() && strchr("hlLqjzt", format[j])) ++j;  // length modifiers: dropped
        // A specification that runs to the end of the format has no conversion letter, so the rest
        // of the format is copied as plain text.
        if (j >= format.size()) {
            out += format.substr(i);
            break;
        }
        char conv = format[j];
        char piece[kFormatBuffer];
        piece[0] = 0;
        // The argument is picked before the letter is known, but next advances only for numeric
        // conversions, so unsupported letters never use one up.
        const double arg = next < args.size() ? args[next] : 0.0;
        if (strchr("fFeEgGaA", conv)) {
            snprintf(piece, sizeof piece, (spec + conv).c_str(), arg);
            ++next;
        } else if (strchr("di", conv)) {
            // Clamping to ±9e18 keeps the cast inside the long long range, and NaN or infinity
            // becomes 0. For example, 1e30 prints as 9000000000000000000.
            long long v =
                std::isfinite(arg) ? static_cast<long long>(std::fmax(-9e18, std::fmin(9e18, arg))) : 0;
            snprintf(piece, sizeof piece, (spec + "lld").c_str(), v);
            ++next;
        } else if (strchr("uxXoc", conv)) {
            long long v =
                std::isfinite(arg) ? static_cast<long long>(std::fmax(-9e18, std::fmin(9e18, arg))) : 0;
            if (conv == 'c') {
                // %c prints the low byte of the truncated value: 65.7 becomes 65 and prints "A".
                snprintf(piece, sizeof piece, (spec + 'c').c_str(), static_cast<int>(v & 0xFF));
            } else {
                // A negative value goes through unsigned long long, so -1 under %x prints
                // "ffffffffffffffff".
                snprintf(piece, sizeof piece, (spec + "ll" + conv).c_str(),
                         static_cast<unsigned long long>(v));
            }
            ++next;
        } else {
            // Any other letter, such as s, n, p or '*', is copied as text together with its
            // specification, and no argument is consumed.
            out += format.substr(i, j - i + 1);
            i = j;
            continue;
        }
        out += piece;
        i = j;
    }
    if (out.size() > kFormatBuffer - 1) out.resize(kFormatBuffer - 1);
    return out;
}

// "%i~%i" / "%f~%f": one number gives hi = lo; returns the count read.
int ReadRange(const std::string& text, int* lo, int* hi) {
    int a = 0, b = 0;
    // %i also accepts 0x and leading-zero octal forms. sscanf returns EOF on empty text, and that
    // becomes 0. When nothing is read, lo and hi keep their previous values.
    int n = sscanf(text.c_str(), "%i~%i", &a, &b);
    if (n >= 1) {
        *lo = a;
        *hi = n == 2 ? b : a;
    }
    return n < 0 ? 0 : n;
}

int ReadRange(const std::string& text, float* lo, float* hi) {
    float a = 0, b = 0;
    int n = sscanf(text.c_str(), "%f~%f", &a, &b);
    if (n >= 1) {
        *lo = a;
        *hi = n == 2 ? b : a;
    }
    return n < 0 ? 0 : n;
}

std::string LabelLong(const std::string& label) {
    // A label is written as "long|short". Without a bar, both parts are the whole label.
    size_t bar = label.find('|');
    return bar == std::string::npos ? label : label.substr(0, bar);
}

std::string LabelShort(const std::string& label) {
    size_t bar = label.find('|');
    return bar == std::string::npos ? label : label.substr(bar + 1);
}

}  // namespace

// Null text, or text made only of spaces, is blank. Tabs are not skipped.
bool IsBlankText(const char* text) {
    if (!text) return true;
    while (*text == ' ') ++text;
    return *text == 0;
}

// ---- strings

std::string CStringConverterStr::Format(int value) const {
    std::string text = formatstring("%d", value);
    return makemultisz(text.c_str(), nullptr);
}

int CStringConverterStr::Parse(const char* text) const {
    int v = 0;
    // Null or unreadable text parses as 0.
    return parseint(text ? text : "", &v) ? v : 0;
}

bool CStringConverterStr::TryParse(const char* text, int* value) const {
    return parseint(text, value);
}

// ---- continuous

unsigned CStringConverterCont::CountConversions(const char* printfPart) {
    // "%d%%%f" counts 2: the "%%" pair is skipped as a whole. p[1] can be read because *p is not
    // the terminator.
    unsigned n = 0;
    for (const char* p = printfPart; p && *p; ++p) {
        if (*p != '%') continue;
        if (p[1] == '%') {
            ++p;
            continue;
        }
        ++n;
    }
    return n;
}

// m_min and m_max start at the given bounds and then widen to cover every line's raw range.
CStringConverterCont::CStringConverterCont(int minimum, int maximum, const char* format)
    : m_min(minimum), m_max(maximum) {
    for (const std::string& line : breakstring(format, '\n')) {
        std::vector<std::string> parts = breakstring(line.c_str(), '\t');
        if (parts.empty()) continue;
        // With three fields, a line reads raw range, display range and printf part. With two, the
        // display range copies the raw range. With one, both ranges stay at the constructor's
        // bounds.
        entry e{minimum, maximum, static_cast<float>(minimum), static_cast<float>(maximum), {}, {}};
        std::string last;
        if (parts.size() >= 3) {
            ReadRange(parts[0], &e.rawlo, &e.rawhi);
            e.displo = static_cast<float>(e.rawlo);
            e.disphi = static_cast<float>(e.rawhi);
            ReadRange(parts[1], &e.displo, &e.disphi);
            last = parts[2];
        } else if (parts.size() == 2) {
            ReadRange(parts[0], &e.rawlo, &e.rawhi);
            e.displo = static_cast<float>(e.rawlo);
            e.disphi = static_cast<float>(e.rawhi);
            last = parts[1];
        } else {
            last = parts[0];
        }
        // The printf part is split at commas. The first piece is the format, and each further
        // piece is an expression that feeds one conversion, in order.
        std::vector<std::string> pieces = breakstring(last.c_str(), ',');
        if (!pieces.empty()) {
            e.format = pieces[0];
            e.exprs.assign(pieces.begin() + 1, pieces.end());
        }
        m_min = std::min(m_min, std::min(e.rawlo, e.rawhi));
        m_max = std::max(m_max, std::max(e.rawlo, e.rawhi));
        m_entries.push_back(std::move(e));
    }
}

std::string CStringConverterCont::FormatEntry(const entry& e, int value) const {
    // A line with a single raw value shows its label, with the long and short forms split at '|'.
    if (e.rawlo == e.rawhi) {
        return makemultisz(LabelLong(e.format).c_str(), LabelShort(e.format).c_str());
    }
    // A flat display range or a missing expression leaves the line with nothing to compute, so it
    // shows empty text.
    if (e.displo == e.disphi || e.exprs.empty()) return makemultisz("", nullptr);
    // This is a linear map. For raw 0~100 shown as 0~10, value 25 gives 0 + 10*25/100 = 2.5.
    const float d =
        e.displo + ((e.disphi - e.displo) * (static_cast<float>(value) - static_cast<float>(e.rawlo))) /
                       (static_cast<float>(e.rawhi) - static_cast<float>(e.rawlo));
    std::vector<double> args;
    for (const std::string& expr : e.exprs) {
        float r = 0;
        // An expression that fails to evaluate prints as 0 instead of dropping its conversion.
        args.push_back(mathexp::eval(expr.c_str(), d, &r) ? static_cast<double>(r) : 0.0);
    }
    std::string text = SafeFormat(e.format, args);
    return makemultisz(text.c_str(), nullptr);
}

std::string CStringConverterCont::Format(int value) const {
    if (m_entries.empty()) return makemultisz("", nullptr);
    // The first line whose range holds the value wins. A line written with lo above hi never holds
    // one. A value outside every line prints as a plain decimal.
    for (const entry& e : m_entries) {
        if (e.rawlo <= value && value <= e.rawhi) return FormatEntry(e, value);
    }
    std::string text = formatstring("%d", value);
    return makemultisz(text.c_str(), nullptr);
}

namespace {

size_t SkipSpaces(const char* text, size_t i) {
    while (text[i] == ' ') ++i;
    return i;
}

// Length of the conversion at format[i] ('%' included), 0 when format[i] starts none ("%%" is text).
size_t ConversionLength(const std::string& format, size_t i) {
    // For "%5.2f", j stops on 'f' and the length is 5. A specification with no closing letter
    // gives 0.
    if (format[i] != '%' || i + 1 >= format.size() || format[i + 1] == '%') return 0;
    size_t j = i + 1;
    while (j < format.size() && strchr("-+ #0123456789.hlLqjzt", format[j])) ++j;
    return j < format.size() ? j - i + 1 : 0;
}

// The text a printf part shows before its first conversion, and between that and the next one.
void LiteralsAroundNumber(const std::string& format, std::string* prefix, std::string* suffix) {
    // "Ch%02.0f" gives prefix "Ch" and an empty suffix, while "%.0f:%.0f" gives an empty prefix
    // and suffix ":". Any "%%" in the literal text is kept as one '%'.
    prefix->clear();
    suffix->clear();
    std::string* out = prefix;
    for (size_t i = 0; i < format.size(); ++i) {
        if (const size_t n = ConversionLength(format, i)) {
            if (out == suffix) return;
            out = suffix;
            i += n - 1;
            continue;
        }
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') ++i;
        *out += format[i];
    }
}

std::string TrimmedRight(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

bool CStringConverterCont::ParseEntry(const entry& e, const char* text, int* value, PrefixRule rule) const {
    // Labels are matched only under the exact rule. Only as many characters as the shorter of
    // label and text are compared, case ignored, so "of" reads as a label "Off".
    if (e.rawlo == e.rawhi) {
        if (rule != PrefixRule::Exact) return false;
        const std::string label = LabelLong(e.format);
        const size_t n = std::min(label.size(), strlen(text));
        if (strncasecmp(label.c_str(), text, n) != 0) return false;
        *value = e.rawlo;
        return true;
    }
    if (e.displo == e.disphi || e.exprs.empty()) return false;
    // The number may stand behind the entry's own leading text ("L001", "Ch16", "Track 3"): what a
    // field shows must read back as the value it shows.
    std::string prefix, suffix;
    LiteralsAroundNumber(e.format, &prefix, &suffix);
    // The prefix is trimmed on the right, and spaces after it are skipped, so "Track3" and "Track
    // 3" both match a prefix of "Track ".
    prefix = TrimmedRight(prefix);
    size_t start = SkipSpaces(text, 0);
    switch (rule) {
        case PrefixRule::Exact:
            // An empty prefix always passes the exact rule. That is why the case-insensitive rule
            // and the bare-number rule both require a non-empty prefix.
            if (strncmp(text + start, prefix.c_str(), prefix.size()) != 0) return false;
            start = SkipSpaces(text, start + prefix.size());
            break;
        case PrefixRule::AnyCase:
            if (prefix.empty() || strncasecmp(text + start, prefix.c_str(), prefix.size()) != 0) return false;
            start = SkipSpaces(text, start + prefix.size());
            break;
        case PrefixRule::None:
            if (prefix.empty()) return false;  // already read under the exact rule
            break;
    }
    char* end = nullptr;
    const float x = strtof(text + start, &end);
    if (end == text + start || !std::isfinite(x)) return false;
    // This is the inverse map. Display 2.5 over 0~10, read back onto raw 0~100, gives 25.
    const float raw =
        (x - e.displo) * (static_cast<float>(e.rawhi) - static_cast<float>(e.rawlo)) / (e.disphi - e.displo) +
        static_cast<float>(e.rawlo);
    if (!std::isfinite(raw)) return false;
    // Rounding goes half away from zero before the truncating cast: 24.5 becomes 25.0 and then 25,
    // and -2.5 becomes -3.
    const float rounded = raw >= 0 ? raw + 0.5f : raw - 0.5f;
    // The range is checked while the value is still a float, so a huge reading never reaches the
    // int cast. The exact bounds are checked after the cast.
    if (rounded < static_cast<float>(std::min(e.rawlo, e.rawhi)) - 1.0f ||
        rounded > static_cast<float>(std::max(e.rawlo, e.rawhi)) + 1.0f)
        return false;
    const int r = static_cast<int>(rounded);
    if (r < e.rawlo || r > e.rawhi) return false;
    // After the number: nothing, the entry's own following text (":1", "kHz"), or the whole text
    // is what this value shows ("30:70"). Anything else ("3O", "5x") names no value.
    const std::string rest = TrimmedRight(end + SkipSpaces(end, 0));
    const std::string wanted = TrimmedRight(suffix);
    if (!rest.empty() && strcasecmp(rest.c_str(), wanted.c_str()) != 0) {
        const std::string shown = TrimmedRight(multiszlong(Format(r)));
        if (strcasecmp(shown.c_str(), TrimmedRight(text + SkipSpaces(text, 0)).c_str()) != 0) return false;
    }
    *value = r;
    return true;
}

bool CStringConverterCont::Match(const char* text, int* value) const {
    if (!text) text = "";
    // Entries whose leading text the typed text carries first, exactly and then in any case ("G001"
    // and "g001" are different banks), then a bare number read by the entries that show a prefix.
    for (PrefixRule rule : {PrefixRule::Exact, PrefixRule::AnyCase, PrefixRule::None})
        for (const entry& e : m_entries)
            if (ParseEntry(e, text, value, rule)) return true;
    // Otherwise only a whole integer of the range is a value ("12.5" and "1e30" are not).
    char* end = nullptr;
    // Base 0 reads "0x10" as 16 and "010" as 8.
    const long long v = strtoll(text, &end, 0);
    if (end == text) return false;
    while (*end == ' ') ++end;
    // Trailing spaces are allowed. Any other trailing character, or a value outside m_min..m_max,
    // means no match.
    if (*end || v < m_min || v > m_max) return false;
    // A value whose field shows another number ("25" in a field of tenths shows +2.5) is not what
    // was typed: refused, never read in the field's inner units.
    const std::string shown = TrimmedRight(multiszlong(Format(static_cast<int>(v))));
    char* shownEnd = nullptr;
    const double read = strtod(shown.c_str(), &shownEnd);
    // When the shown text does not start with a number (a label, for example), the typed number is
    // accepted.
    if (shownEnd != shown.c_str() && read != static_cast<double>(v)) return false;
    *value = static_cast<int>(v);
    return true;
}

bool CStringConverterCont::TryParse(const char* text, int* value) const {
    return !IsBlankText(text) && Match(text, value);
}

int CStringConverterCont::Parse(const char* text) const {
    int v = 0;
    if (Match(text, &v)) return v;
    // Without a match, Parse falls back to a plain integer, and then to 0.
    return parseint(text, &v) ? v : 0;
}

// ---- lists

CStringConverterEnum::CStringConverterEnum(const char* format) {
    // The labels and their short forms are read from the format once, so Format and the parsing
    // methods only look them up.
    breakenumstring(format, nullptr, &m_labels, &m_short);
}

std::string CStringConverterEnum::Format(int index) const {
    // An index outside the labels shows empty text and does not fail.
    if (index < 0 || static_cast<size_t>(index) >= m_labels.size()) return makemultisz("", nullptr);
    return makemultisz(m_labels[index].c_str(), m_short[index].c_str());
}

bool CStringConverterEnum::TryParse(const char* text, int* value) const {
    if (IsBlankText(text)) return false;
    // RankedMatch gives the best label's index, or a negative value when no label fits.
    int best = RankedMatch(text, static_cast<int>(m_labels.size()), [this](int i) { return m_labels[i]; });
    if (best < 0) return false;
    *value = best;
    return true;
}

int CStringConverterEnum::Parse(const char* text) const {
    const int best =
        RankedMatch(text, static_cast<int>(m_labels.size()), [this](int i) { return m_labels[i]; });
    return best < 0 ? 0 : best;
}

// ---- name lists

std::string RiffNameList::getat(unsigned i) const {
    // Item 7 shows as "007:" followed by its name.
    std::string text = formatstring("%03u:", i) + names[i];
    return makemultisz(text.c_str(), nullptr);
}

CMaybeLocked::CMaybeLocked(CHfcCriticalSection* lock) : m_lock(lock) {
    // A null lock makes this guard do nothing, so callers without an image lock can share the same
    // code.
    if (m_lock) m_lock->Lock();
}

CMaybeLocked::~CMaybeLocked() {
    if (m_lock) m_lock->Unlock();
}

std::string SampleNameList::getat(unsigned i) const {
    std::string text = formatstring("%03u:", i) + names[i].name;
    return makemultisz(text.c_str(), nullptr);
}

namespace {
std::string LockedName(const uint8_t* record, CHfcCriticalSection* lock) {
    CMaybeLocked g(lock);
    return extractchunkname(record);
}
}  // namespace

std::string DrumKitNameList::getat(unsigned i) const {
    std::string text;
    // Own kits come first. Indices up to 15 are labelled INT and later ones User. The presets
    // follow and keep the overall index in their number, so own+2 reads presetNames[2].
    const unsigned own = kits ? kitCount : 0;  // no image: the list holds the presets only
    if (i < own) {
        text = formatstring(i <= 15 ? "%02u(INT):" : "%02u(User):", i) +
               LockedName(kits + i * kSizeDrumKit, lock);
    } else {
        text = formatstring("%02u(GM):", i) + extractchunkname(presetNames[i - own]);
    }
    return makemultisz(text.c_str(), nullptr);
}

std::string ArpPatternNameList::getat(unsigned i) const {
    std::string text;
    // Presets come first. User numbering restarts at 0, so index preset+3 shows "U003:". Only user
    // patterns are read under the lock.
    const unsigned preset = presets ? presetCount : 0;  // no presets: the list holds the user patterns only
    if (i < preset) {
        text = formatstring("P%03u:", i) + extractchunkname(presets + i * kSizeArpPattern);
    } else {
        const unsigned u = i - preset;
        text = formatstring("U%03u:", u) + LockedName(patterns + u * kSizeArpPattern, lock);
    }
    return makemultisz(text.c_str(), nullptr);
}

unsigned TableRowNameList::size() const {
    // With no table, the list is empty.
    return table ? table->GetCount() : 0;
}

std::string TableRowNameList::getat(unsigned i) const {
    const PARAMDESC* row = table->GetAt(i);
    const char* name = row && row->name ? row->name : "";
    return makemultisz(name, name + strlen(name) + 1);
}

std::string CStringConverterSparseWrap::Format(int value) const {
    int vi;
    {
        CMaybeLocked g(m_lock);
        // The lock covers only the map lookup. The inner converter formats outside it.
        vi = m_map->vo2vi(value);
    }
    return m_inner->Format(vi);
}

int CStringConverterSparseWrap::Parse(const char* text) const {
    const int vi = m_inner->Parse(text);
    CMaybeLocked g(m_lock);
    return m_map->vi2vo(vi);
}

std::pair<int, int> CStringConverterSparseWrap::Range() const {
    CMaybeLocked g(m_lock);
    // An empty outer list gives the range {0,-1}.
    return {0, m_map->OuterCount() - 1};
}

bool CStringConverterSparseWrap::TryParse(const char* text, int* value) const {
    int vi = 0;
    if (!m_inner->TryParse(text, &vi)) return false;
    CMaybeLocked g(m_lock);
    const int vo = m_map->vi2vo(vi);
    // If an inner value maps to an outer one that maps back elsewhere, the inner item is hidden,
    // so it is refused.
    if (m_map->vo2vi(vo) != vi) return false;  // a disabled item is not a value of the visible list
    *value = vo;
    return true;
}

// ---- pool

std::string CStringConverterPool::SCDESC::Key() const {
    // The key is "pmid,ptype,min,max," followed by the format, and a null format keys the same as
    // an empty one.
    return formatstring("%u,%u,%d,%d,", pmid, static_cast<unsigned>(ptype), minimum, maximum) +
           (format ? format : "");
}

CStringConverterPool& CStringConverterPool::Instance() {
    static CStringConverterPool pool;
    return pool;
}

CStringConverterPool::~CStringConverterPool() {
    TRACE("CStringConverterPool: last count=%u\n", static_cast<unsigned>(m_pool.size()));
    // The pool owns every converter it made, and pointers it handed out stay valid until this
    // runs.
    for (auto& entry : m_pool) delete entry.second;
}

size_t CStringConverterPool::Count() {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_pool.size();
}

const IStringConverter* CStringConverterPool::GetStable(unsigned char pmid, int ptype, int minimum,
                                                        int maximum, const char* format) {
    const std::array<int, 5> description{pmid, ptype, minimum, maximum, 0};
    return m_stable.Get(description, format, [&] { return Get(pmid, ptype, minimum, maximum, format); });
}

const IStringConverter* CStringConverterPool::Get(unsigned char pmid, int ptype, int minimum, int maximum,
                                                  const char* format) {
    // Types other than these four get no converter.
    if (ptype != kPTypeString && ptype != kPTypeCont && ptype != kPTypeList && ptype != kPTypeSwitch)
        return nullptr;
    const std::string key = SCDESC{pmid, ptype, minimum, maximum, format}.Key();
    std::lock_guard<std::mutex> hold(m_lock);
    auto found = m_pool.find(key);
    // The lookup and creation happen under one lock, so one key never yields two converters.
    if (found != m_pool.end()) return found->second;
    IStringConverter* made = nullptr;
    if (ptype == kPTypeString)
        made = new CStringConverterStr();
    else if (ptype == kPTypeCont)
        made = new CStringConverterCont(minimum, maximum, format);
    else
        made = new CStringConverterEnum(format);
    m_pool.emplace(key, made);
    return made;
}

}  // namespace QorX0
