/*
 * Answers the pages' questions about the remote synthesizer by walking its interfaces: sound lists
 * by mode and bank, edit buffers and the global section, read either from stored raw records or
 * from live parameters. Each lookup accepts a null synth and a missing bank, sound or section, and
 * answers with a placeholder text, -1 or 0. Bank letters and sound numbers are formatted and
 * parsed the same way, with GM banks shown one-based. Stored switch and knob assignments are
 * decoded through the edit section's parameter description, so a stored record is read with the
 * live field's offset, accessor and converter.
 */
#include "Common/QnUtils/QnUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Common/Model/Accessors.h"
#include "Common/Model/Converters.h"
#include "Hfc/Core/HfcPopupMenu.h"
#include "Linux/MidiIO/MidiIO.h"

using namespace QorX0;

// Class-wide storage; mPMID starts at 0 until something stores a model byte.
std::atomic<int> QnUtils::mPMID{0};
std::string QnUtils::mProductName;

namespace {

// Display names of the first knob assignment numbers, indexed by number; numbers past the table
// are shown as CC numbers by GetKnobAssignShortName.
const char* const kKnobShortNames[] = {
    "Off",    "KMod1",   "KMod2",   "KMod3",  "KMod4", "MstVol",  "PortTm", "Volume", "Ifx Pan", "Pan",
    "Exp",    "FxCtrl1", "FxCtrl2", "Cutoff", "Reso",  "FEG int", "Attack", "Decay",  "Sust",    "Rels",
    "LfoSpd", "LfoDep",  "LfoDly",  "SW1",    "SW2",   "FootSW",  "CC#83",  "Send1",  "Send2"};
constexpr int kKnobShortNameCount = sizeof kKnobShortNames / sizeof kKnobShortNames[0];

// Null for a null synth, a negative index, or a missing list, bank or sound, so callers need only
// one check.
ISound* FindSound(IRemoteSynth* synth, int mode, int bank, int program) {
    if (!synth || bank < 0 || program < 0) return nullptr;
    IBankList* list = synth->GetAllSounds(mode);
    IBank* b = list ? list->GetAt(static_cast<unsigned>(bank)) : nullptr;
    return b ? b->GetAt(static_cast<unsigned>(program)) : nullptr;
}

IBank* FindBank(IRemoteSynth* synth, int mode, int bank) {
    if (!synth || bank < 0) return nullptr;
    IBankList* list = synth->GetAllSounds(mode);
    return list ? list->GetAt(static_cast<unsigned>(bank)) : nullptr;
}

// Edit section and assignment PID offsets of a sound mode.
struct AssignRow {
    int mode, section, switchOffset, knobOffset;
};
// Modes with no row here (1 and 3) make AssignRowOf return null, so every assignment lookup for
// them gives its empty answer.
constexpr AssignRow kAssignRows[] = {{0, 1, 4, 10}, {2, 3, 12, 18}, {4, 4, 3, 9}};

const AssignRow* AssignRowOf(int mode) {
    for (const AssignRow& r : kAssignRows)
        if (r.mode == mode) return &r;
    return nullptr;
}

// Reads one integer field of a stored sound through the edit section's row for pid: the whole
// record is copied and the field read by its own accessor, so bits that share its byte do not leak
// in. False when anything is missing.
bool ReadStoredField(IRemoteSynth* synth, int mode, int bank, int program, int pid, int* value,
                     const IStringConverter** converter) {
    // The edit section is used only for its parameter description; the value itself comes from the
    // stored sound's raw bytes.
    const AssignRow* row = AssignRowOf(mode);
    ISound* sound = FindSound(synth, mode, bank, program);
    if (!row || !sound) return false;
    ISoundSection* edit = synth->GetEditBuffer(row->section);
    PARAMDESC desc{};
    if (!edit || !edit->GetParamDesc(pid, &desc)) return false;
    // Only integer accessors are accepted; a field described by another accessor kind makes the
    // read fail.
    const auto* accessor = dynamic_cast<const IAccessorI*>(desc.accessor);
    if (!accessor || desc.offset < 0) return false;
    std::vector<uint8_t> record(sound->RawSize());
    if (record.empty() ||
        sound->RawGet(record.data(), 0, static_cast<unsigned>(record.size())) != record.size())
        return false;
    // The field must lie wholly inside the record: an offset of 20 with a 2-byte accessor needs at
    // least 22 bytes.
    if (static_cast<unsigned>(desc.offset) + accessor->Width() > record.size()) return false;
    *value = accessor->Get(record.data(), static_cast<unsigned>(desc.offset));
    if (converter) *converter = desc.converter;
    return true;
}

// Pads to at least three digits: 7 gives "007", 1000 gives "1000".
std::string ThreeDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}

}  // namespace

// The dashes stand for a slot with no sound.
std::string QnUtils::GetProgramName(IRemoteSynth* synth, int mode, int bank, int program) {
    ISound* sound = FindSound(synth, mode, bank, program);
    return sound ? sound->GetName() : std::string("---------------");
}

std::string QnUtils::GetBankName(IRemoteSynth* synth, int mode, int bank) {
    IBank* b = FindBank(synth, mode, bank);
    return b ? b->GetName() : std::string("-");
}

int QnUtils::GetBankCount(IRemoteSynth* synth, int mode) {
    IBankList* list = synth ? synth->GetAllSounds(mode) : nullptr;
    return list ? static_cast<int>(list->GetCount()) : 0;
}

// Only program play mode has GM banks, recognised by the exact bank names below.
bool QnUtils::IsGMBank(IRemoteSynth* synth, int mode, int bank) {
    if (mode != kModeProgPlay) return false;
    IBank* b = FindBank(synth, mode, bank);
    if (!b) return false;
    const std::string name = b->GetName();
    return name == "G" || name == "g(d)";
}

std::string QnUtils::GetProgNumberAsString(IRemoteSynth* synth, int mode, int bank, int program) {
    // 255 marks an empty slot and shows as dashes, whatever the bank.
    if (program == 255) return "---";
    // GM banks are shown one-based: program 0 in bank "G" shows "001", elsewhere "000".
    return ThreeDigits(IsGMBank(synth, mode, bank) ? program + 1 : program);
}

std::string QnUtils::GetBankProgNumberAsString(IRemoteSynth* synth, int mode, int bank, int program) {
    const std::string bankName = GetBankName(synth, mode, bank);
    // The first letter of the bank name plus the number: bank "A", program 5 gives "A005"; a
    // missing bank gives "-005".
    return bankName.substr(0, 1) + ThreeDigits(IsGMBank(synth, mode, bank) ? program + 1 : program);
}

int QnUtils::GetProgramNumberByString(IRemoteSynth* synth, int mode, int bank, const char* text) {
    if (!text) return -1;
    const char* p = text;
    while (*p == ' ') ++p;
    if (*p < '0' || *p > '9') return -1;
    const long n = std::strtol(p, nullptr, 10);
    // Numbers above 100000 are refused; in a GM bank "001" gives 0 and "000" gives -1.
    if (n > 100000) return -1;
    return static_cast<int>(n) - (IsGMBank(synth, mode, bank) ? 1 : 0);
}

bool QnUtils::ParseSoundIndex(IRemoteSynth* synth, int mode, const char* text, int* bank, int* number) {
    if (!text || !bank || !number) return false;
    const char* p = text;
    while (*p == ' ') ++p;
    int chosen = *bank;
    if (std::isalpha(static_cast<unsigned char>(*p))) {
        chosen = -1;
        const int count = GetBankCount(synth, mode);
        // "G001" and "g001" are different banks: the letter in its own case first.
        for (bool anyCase : {false, true}) {
            // The condition stops both passes once a bank is chosen, so an exact-case match on the
            // first pass wins: with banks "G" and "g(d)", "g010" picks "g(d)" and "G010" picks
            // "G".
            for (int b = 0; b < count && chosen < 0; ++b) {
                const std::string name = GetBankName(synth, mode, b);
                if (name.empty()) continue;
                if (name[0] == *p || (anyCase && std::tolower(static_cast<unsigned char>(name[0])) ==
                                                     std::tolower(static_cast<unsigned char>(*p))))
                    chosen = b;
            }
        }
        if (chosen < 0) return false;
        // Digits must follow the letter at once: "A 10" fails.
        ++p;
    }
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
    long n = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) n = std::min(n * 10 + (*p++ - '0'), 100000L);
    // The number may be followed by the name the field showed with it.
    if (*p != '\0' && *p != ' ') return false;
    const long first = IsGMBank(synth, mode, chosen) ? 1 : 0;
    *number = static_cast<int>(std::clamp(n - first, 0L, 127L));
    *bank = chosen;
    return true;
}

int QnUtils::GetCategory(IRemoteSynth* synth, int mode, int bank, int program) {
    // 255 marks an empty bank or program slot.
    if (!synth || bank == 255 || program == 255) return -1;
    int offset;
    uint8_t mask;
    // Each play mode keeps its category in a different byte of the raw record; combinations use
    // only its low four bits, so a byte of 0x3A gives 10.
    if (mode == kModeCombiPlay) {
        offset = 118;
        mask = 0x0F;
    } else if (mode == kModeProgPlay) {
        offset = 110;
        mask = 0xFF;
    } else {
        // Other modes answer 255, unlike -1, which means the sound could not be read.
        return 255;
    }
    ISound* sound = FindSound(synth, mode, bank, program);
    uint8_t byte = 0;
    if (!sound || sound->RawGet(&byte, static_cast<unsigned>(offset), 1) != 1) return -1;
    return byte & mask;
}

namespace {
// Play modes take their category from the matching edit buffer; any other mode has none.
ISection* CategorySection(IRemoteSynth* synth, int mode) {
    if (mode == kModeCombiPlay) return synth->GetEditBuffer(kModeCombiEdit);
    if (mode == kModeProgPlay) return synth->GetEditBuffer(kModeProgEdit);
    return nullptr;
}
}  // namespace

int QnUtils::GetCurSoundCategory(IRemoteSynth* synth, int mode) {
    // A null synth answers 0, but a mode without a category section answers -1.
    if (!synth) return 0;
    ISection* section = CategorySection(synth, mode);
    return section ? section->GetParamI(0xFF01) : -1;
}

bool QnUtils::SetCurSoundCategory(IRemoteSynth* synth, int mode, int category) {
    if (!synth) return false;
    // Still true for a mode with no category section; nothing is written then.
    if (ISection* section = CategorySection(synth, mode)) section->PutParamI(0xFF01, category);
    return true;
}

bool QnUtils::GetCategoryName(std::string& out, IRemoteSynth* synth, int mode, int category, bool trim) {
    // The dashes stay when the category is negative or no text can be read; only an unsupported
    // mode returns false.
    out = "-----";
    if (mode != kModeCombiPlay && mode != kModeProgPlay) return false;
    if (category < 0 || !synth) return true;
    ISection* global = synth->GetGlobal();
    if (!global) return true;
    // Program and combination category names sit in separate global parameter ranges, offset by
    // the category number.
    const int pid = (mode == kModeProgPlay ? 0x9000 : 0x9100) + category;
    std::string text = global->GetParamS(pid);
    // The text is cut at its first NUL byte.
    text = text.substr(0, text.find('\0'));
    if (trim) {
        const size_t last = text.find_last_not_of(' ');
        // A name of only spaces has no last non-space character and is kept unchanged.
        if (last != std::string::npos) text.erase(last + 1);
    }
    out = text;
    return true;
}

int QnUtils::GetTempoParamId(IRemoteSynth* synth, ISection** section) {
    // Cleared first so the caller sees null whenever the return is -1.
    if (section) *section = nullptr;
    if (!synth) return -1;
    static constexpr int kTempoPids[] = {0x0800, 0x0900, 0x0100, 0x1C00, 0x2200};
    const int mode = synth->GetMode();
    // Modes 0 to 4 index the table and use their own edit buffer; global mode uses the global
    // section.
    if (mode >= 0 && mode <= 4) {
        if (section) *section = synth->GetEditBuffer(mode);
        return kTempoPids[mode];
    }
    if (mode == kModeGlobal) {
        if (section) *section = synth->GetGlobal();
        return 0x7C13;
    }
    return -1;
}

int QnUtils::GetTempo(IRemoteSynth* synth, int& tempo) {
    ISection* section = nullptr;
    const int pid = GetTempoParamId(synth, &section);
    if (pid < 0 || !section) return -1;
    // On failure tempo is left as it was; the return doubles as the value read or -1.
    tempo = section->GetParamI(pid);
    return tempo;
}

int QnUtils::SetTempo(IRemoteSynth* synth, int tempo) {
    ISection* section = nullptr;
    const int pid = GetTempoParamId(synth, &section);
    if (pid < 0 || !section) return -1;
    // Held to kTempo_Min..kTempo_Max: 300 becomes 240, 10 becomes 40.
    tempo = tempo < kTempo_Min ? kTempo_Min : tempo > kTempo_Max ? kTempo_Max : tempo;
    return section->PutParamI(pid, tempo);
}

bool QnUtils::IsClockExternal(IRemoteSynth* synth) {
    if (!synth) return false;
    const EXTCTLSTATE state = synth->GetExtCtlState();
    // External control states 1 and 2 count as an external clock; every other state does not.
    return state.state == 1 || state.state == 2;
}

std::string QnUtils::GetSWAssign(IRemoteSynth* synth, int mode, int bank, int program, int index) {
    const AssignRow* row = AssignRowOf(mode);
    int value = 0;
    const IStringConverter* converter = nullptr;
    // The switch's parameter is the mode's switch base plus index; any missing part, including a
    // field without a converter, shows dashes.
    if (bank == 255 || program == 255 || !row ||
        !ReadStoredField(synth, mode, bank, program, row->switchOffset + index, &value, &converter) ||
        !converter)
        return "-----";
    return converter->Format(value);
}

int QnUtils::GetKnobAssign(IRemoteSynth* synth, int mode, int bank, int program, int index) {
    const AssignRow* row = AssignRowOf(mode);
    int value = 0;
    if (bank == 255 || program == 255 || !row ||
        !ReadStoredField(synth, mode, bank, program, row->knobOffset + index, &value, nullptr))
        return -1;
    return value;
}

// Reads the live edit buffer rather than a stored record, so unsaved edits show here.
int QnUtils::GetCurKnobAssign(IRemoteSynth* synth, int mode, int index) {
    const AssignRow* row = AssignRowOf(mode);
    if (!synth || !row) return -1;
    ISection* section = synth->GetEditBuffer(row->section);
    return section ? section->GetParamI(row->knobOffset + index) : -1;
}

std::string QnUtils::GetKnobAssignShortName(int number) {
    if (number < 0) return "---";
    if (number < kKnobShortNameCount) return kKnobShortNames[number];
    char text[16];
    // Numbers past the table are shown relative to its end: one past the last name gives "CC#00".
    std::snprintf(text, sizeof text, "CC#%02d", number - kKnobShortNameCount);
    return text;
}

namespace {
// Empty for a missing section, name list or item, and for a negative index.
std::string ItemName(IGlobalArraySection* section, int index) {
    IBank* names = section ? section->GetNames() : nullptr;
    ISound* item = (names && index >= 0) ? names->GetAt(static_cast<unsigned>(index)) : nullptr;
    return item ? item->GetName() : std::string();
}
std::string PortName(const std::vector<MIDIDevKey>* ports, int index) {
    // Range-checked against the port list, so any out-of-range index gives an empty name.
    if (!ports || index < 0 || static_cast<size_t>(index) >= ports->size()) return std::string();
    return (*ports)[static_cast<size_t>(index)].name;
}
}  // namespace

std::string QnUtils::GetDrumKitName(IRemoteSynth* synth, int index) {
    return synth ? ItemName(synth->GetDrumKits(), index) : std::string();
}

std::string QnUtils::GetArpeggioPatternName(IRemoteSynth* synth, int index) {
    return synth ? ItemName(synth->GetArpPatterns(), index) : std::string();
}

int QnUtils::GetMIDIInEntrySize(IRemoteSynth* synth) {
    const auto* ports = synth ? synth->GetMIDIInKeyDevArray() : nullptr;
    return ports ? static_cast<int>(ports->size()) : 0;
}

int QnUtils::GetMIDIOutEntrySize(IRemoteSynth* synth) {
    const auto* ports = synth ? synth->GetMIDIOutKeyDevArray() : nullptr;
    return ports ? static_cast<int>(ports->size()) : 0;
}

std::string QnUtils::GetMIDIInName(IRemoteSynth* synth, int index) {
    return synth ? PortName(synth->GetMIDIInKeyDevArray(), index) : std::string();
}

std::string QnUtils::GetMIDIOutName(IRemoteSynth* synth, int index) {
    return synth ? PortName(synth->GetMIDIOutKeyDevArray(), index) : std::string();
}

int QnUtils::TrackPopupMenu(CHfcPopupMenu* menu, int x, int y, CHfcWindow* window) {
    // No menu answers 0; the final argument is always passed as 0.
    return menu ? menu->TrackPopupById(x, y, window, 0) : 0;
}
