// The editor's shared readers: sound numbers as text and back, tempo, categories and assignments,
// over the real sections and bank lists of a recording remote synthesizer.
#include <gtest/gtest.h>

#include <string>

#include "Common/QnUtils/QnUtils.h"
#include "Support/RecordingRemoteSynth.h"

using namespace QorX0;

namespace {

// Looks a bank up by name in the mode's list of all sounds and returns its position. The loop
// tests the list on every pass, so a null list, like a name no bank has, gives -1.
int BankIndex(RecordingRemoteSynth& synth, int mode, const std::string& name) {
    IBankList* list = synth.GetAllSounds(mode);
    for (unsigned i = 0; list && i < list->GetCount(); ++i)
        if (list->GetAt(i)->GetName() == name) return static_cast<int>(i);
    return -1;
}

// One bank and program with the two texts expected for them. The bank is given by name, so each
// case finds its own index.
struct NumberCase {
    const char* bank;
    int program;
    const char* numberText;      // GetProgNumberAsString
    const char* bankNumberText;  // GetBankProgNumberAsString
};

// Bank A counts from 0, so 0 is "000". The GM banks count from 1: program 0 of "G" is "001" and
// 127 is "128", and "g(d)" takes the lowercase letter. Program 255 in A has no plain number
// ("---"), yet the bank-prefixed text is still "A255".
TEST(QnUtils, ProgramNumbersAsText) {
    RecordingRemoteSynth synth;
    const NumberCase cases[] = {
        {"A", 0, "000", "A000"},   {"A", 127, "127", "A127"},  {"G", 0, "001", "G001"},
        {"G", 127, "128", "G128"}, {"g(d)", 0, "001", "g001"}, {"A", 255, "---", "A255"},
    };
    for (const NumberCase& c : cases) {
        const int bank = BankIndex(synth, kModeProgPlay, c.bank);
        // Stops the test at once if the name is missing, so that a -1 index is never passed on to
        // the readers.
        ASSERT_GE(bank, 0) << c.bank;
        EXPECT_EQ(QnUtils::GetProgNumberAsString(&synth, kModeProgPlay, bank, c.program), c.numberText)
            << c.bank;
        EXPECT_EQ(QnUtils::GetBankProgNumberAsString(&synth, kModeProgPlay, bank, c.program),
                  c.bankNumberText)
            << c.bank;
    }
    // GM banks count from 1 in program mode only.
    EXPECT_TRUE(QnUtils::IsGMBank(&synth, kModeProgPlay, BankIndex(synth, kModeProgPlay, "G")));
    // In combination mode bank 0 is not counted as GM.
    EXPECT_FALSE(QnUtils::IsGMBank(&synth, kModeCombiPlay, 0));
    // A bank index past the list and a null synth both give the same fifteen-dash name.
    EXPECT_EQ(QnUtils::GetProgramName(&synth, kModeProgPlay, 99, 0), "---------------");
    EXPECT_EQ(QnUtils::GetProgramName(nullptr, kModeProgPlay, 0, 0), "---------------");
    // Mode 6 has no bank name and gives "-", while bank 0 of program play is "A".
    EXPECT_EQ(QnUtils::GetBankName(&synth, 6, 0), "-");
    EXPECT_EQ(QnUtils::GetBankName(&synth, kModeProgPlay, 0), "A");
}

// Reading follows the bank's counting: "001" is 0 in the GM bank and 1 in bank A. Leading digits
// are read up to the first non-digit ("12 Piano" is 12). Text with no leading digit, an empty
// string and null all give -1.
TEST(QnUtils, ProgramNumberFromText) {
    RecordingRemoteSynth synth;
    const int gm = BankIndex(synth, kModeProgPlay, "G");
    EXPECT_EQ(QnUtils::GetProgramNumberByString(&synth, kModeProgPlay, gm, "001"), 0);
    EXPECT_EQ(QnUtils::GetProgramNumberByString(&synth, kModeProgPlay, 0, "001"), 1);
    EXPECT_EQ(QnUtils::GetProgramNumberByString(&synth, kModeProgPlay, 0, "12 Piano"), 12);
    EXPECT_EQ(QnUtils::GetProgramNumberByString(&synth, kModeProgPlay, 0, "Piano"), -1);
    EXPECT_EQ(QnUtils::GetProgramNumberByString(&synth, kModeProgPlay, 0, ""), -1);
    EXPECT_EQ(QnUtils::GetProgramNumberByString(&synth, kModeProgPlay, 0, nullptr), -1);
}

// The bank letter is optional and defaults to the current bank. Uppercase and lowercase "b" both
// reach B, but lowercase "g" picks "g(d)" rather than "G". A number past the bank's range is held
// to it: "300" in A and "G128" both end at the top program, 127. A sign, an unknown letter, no
// digits or trailing junk ("12x") refuse the whole text.
TEST(QnUtils, ATypedSoundHonoursItsBankLetterAndIsHeldToTheBank) {
    RecordingRemoteSynth synth;
    const int a = BankIndex(synth, kModeProgPlay, "A");
    const int b = BankIndex(synth, kModeProgPlay, "B");
    const int gm = BankIndex(synth, kModeProgPlay, "G");
    const int gd = BankIndex(synth, kModeProgPlay, "g(d)");
    ASSERT_TRUE(a >= 0 && b >= 0 && gm >= 0 && gd >= 0);
    constexpr int kRefused = -1;
    const struct {
        const char* text;
        int bank;  // the sound chosen; kRefused: none (the current one, A 042, stays)
        int number;
    } cases[] = {
        {"5", a, 5},           {"005", a, 5},          {" 12 Piano", a, 12}, {"300", a, 127},
        {"B010", b, 10},       {"b010", b, 10},        {"G001", gm, 0},      {"g001", gd, 0},
        {"G128", gm, 127},     {"A127", a, 127},       {"-5", kRefused, 0},  {"B-5", kRefused, 0},
        {"Z010", kRefused, 0}, {"Piano", kRefused, 0}, {"", kRefused, 0},    {"12x", kRefused, 0},
    };
    for (const auto& c : cases) {
        // Every case starts from A 042, so a refused text can be checked to leave both outputs as
        // they were.
        int bank = a, number = 42;
        const bool ok = QnUtils::ParseSoundIndex(&synth, kModeProgPlay, c.text, &bank, &number);
        // Success is expected exactly when the row names a bank.
        EXPECT_EQ(ok, c.bank != kRefused) << c.text;
        EXPECT_EQ(bank, c.bank == kRefused ? a : c.bank) << c.text;
        EXPECT_EQ(number, c.bank == kRefused ? 42 : c.number) << c.text;
    }
}

// Tempo is held to 40..240: 20 is written as 40, 300 as 240 and 133 as given. The read-back must
// agree, both as the returned value and through the reference.
TEST(QnUtils, TempoIsClampedAndWrittenWithSend) {
    RecordingRemoteSynth synth;
    synth.sections.host.SetMode(kModeProgPlay);
    const struct { int asked, written; } cases[] = {{20, 40}, {300, 240}, {133, 133}};
    for (const auto& c : cases) {
        // The count is taken before each set, so the difference of 1 means the set and the read
        // together sent one message.
        const unsigned before = synth.sections.host.link.count;
        EXPECT_EQ(QnUtils::SetTempo(&synth, c.asked), c.written);
        int tempo = 0;
        EXPECT_EQ(QnUtils::GetTempo(&synth, tempo), c.written);
        EXPECT_EQ(tempo, c.written);
        EXPECT_EQ(synth.sections.host.link.count - before, 1u) << c.asked;
    }
    ISection* section = nullptr;
    // In program play the tempo is parameter 0x0100 of the program edit buffer. In global mode it
    // is 0x7C13 of the global section. Mode 5 has no tempo: get and set both give -1, and the
    // reference keeps 77.
    EXPECT_EQ(QnUtils::GetTempoParamId(&synth, &section), 0x0100);
    EXPECT_EQ(section, synth.GetEditBuffer(kModeProgPlay));
    synth.sections.host.SetMode(kModeGlobal);
    EXPECT_EQ(QnUtils::GetTempoParamId(&synth, &section), 0x7C13);
    EXPECT_EQ(section, synth.GetGlobal());
    synth.sections.host.SetMode(5);
    int untouched = 77;
    EXPECT_EQ(QnUtils::GetTempo(&synth, untouched), -1);
    EXPECT_EQ(untouched, 77);
    EXPECT_EQ(QnUtils::SetTempo(&synth, 120), -1);
}

// Only the third byte is varied: states 1 and 2 count as an external clock, while 0 and 3 do not.
TEST(QnUtils, ExternalClockFromTheThirdByte) {
    RecordingRemoteSynth synth;
    for (uint8_t state : {0, 1, 2, 3}) {
        synth.extState = EXTCTLSTATE{1, 0, state};
        EXPECT_EQ(QnUtils::IsClockExternal(&synth), state == 1 || state == 2) << int(state);
    }
}

// Raw bytes 114 and 116 of sound 5 in bank 0 carry the switch and knob assignments, each with
// other bits set in the same byte. The readers must mask those bits off, giving switch type 3,
// formatted by parameter 12's converter, and knob 5.
TEST(QnUtils, AssignmentsIgnoreBitsSharingTheirByte) {
    RecordingRemoteSynth synth;
    ISound* sound = synth.GetAllSounds(kModeProgPlay)->GetAt(0)->GetAt(5);
    ASSERT_NE(sound, nullptr);
    // SW1: assign type 3 with the toggle bit (6) and the on bit (7) set; knob 1: assign 5 with
    // REALTIME CONTROLS B (bit 7) set.
    const uint8_t sw = 0xC0 | 3, knob = 0x80 | 5;
    // RawPut returns the number of bytes written, so 1 confirms each byte landed.
    ASSERT_EQ(sound->RawPut(&sw, 114, 1), 1u);
    ASSERT_EQ(sound->RawPut(&knob, 116, 1), 1u);
    PARAMDESC desc{};
    ASSERT_TRUE(synth.GetEditBuffer(kModeProgEdit)->GetParamDesc(12, &desc));
    ASSERT_NE(desc.converter, nullptr);
    EXPECT_EQ(QnUtils::GetSWAssign(&synth, kModeProgPlay, 0, 5, 0), desc.converter->Format(3));
    EXPECT_EQ(QnUtils::GetKnobAssign(&synth, kModeProgPlay, 0, 5, 0), 5);
    // Missing data.
    EXPECT_EQ(QnUtils::GetSWAssign(&synth, kModeProgPlay, 255, 5, 0), "-----");
    EXPECT_EQ(QnUtils::GetKnobAssign(&synth, kModeProgPlay, 255, 5, 0), -1);
    EXPECT_EQ(QnUtils::GetKnobAssign(&synth, kModeProgPlay, 0, 255, 0), -1);
    EXPECT_EQ(QnUtils::GetKnobAssign(&synth, kModeGlobal, 0, 0, 0), -1);
    EXPECT_EQ(QnUtils::GetCategory(&synth, kModeProgPlay, 255, 0), -1);
    EXPECT_EQ(QnUtils::GetCurKnobAssign(&synth, kModeGlobal, 0), -1);
}

// 0 is "Off" and 28 is "Send2". From 29 on, the numbers are controller numbers counted from 29, so
// 29 is "CC#00" and 124 is "CC#95". Any negative number is "---".
TEST(QnUtils, KnobShortNames) {
    const struct {
        int number;
        const char* name;
    } cases[] = {{0, "Off"},     {28, "Send2"}, {29, "CC#00"}, {30, "CC#01"},
                 {124, "CC#95"}, {-1, "---"},   {-7, "---"}};
    for (const auto& c : cases) EXPECT_EQ(QnUtils::GetKnobAssignShortName(c.number), c.name) << c.number;
}

TEST(QnUtils, CategoryNames) {
    RecordingRemoteSynth synth;
    // Seeded with "x" so the first case shows the output is overwritten even when the call fails.
    std::string out = "x";
    // Combination edit has no category name: the call fails and writes the placeholder. Index -1
    // in program play succeeds with the same placeholder.
    EXPECT_FALSE(QnUtils::GetCategoryName(out, &synth, kModeCombiEdit, 0, true));
    EXPECT_EQ(out, "-----");
    EXPECT_TRUE(QnUtils::GetCategoryName(out, &synth, kModeProgPlay, -1, true));
    EXPECT_EQ(out, "-----");
    ISection* global = synth.GetGlobal();
    // The test stores the name of category 2 as global parameter 0x9000 + 2, padded with spaces.
    global->PutParamSEx(0x9000 + 2, "Pads  ", kPutNotify);
    EXPECT_TRUE(QnUtils::GetCategoryName(out, &synth, kModeProgPlay, 2, true));
    EXPECT_EQ(out, "Pads");
    // With trimming off the padding may remain, so only the first four characters are checked.
    EXPECT_TRUE(QnUtils::GetCategoryName(out, &synth, kModeProgPlay, 2, false));
    EXPECT_EQ(out.substr(0, 4), "Pads");
    global->PutParamSEx(0x9000 + 3, "    ", kPutNotify);
    // A name of nothing but spaces, even when trimmed, is never returned empty; it stays all
    // spaces.
    EXPECT_TRUE(QnUtils::GetCategoryName(out, &synth, kModeProgPlay, 3, true));
    EXPECT_FALSE(out.empty());
    EXPECT_EQ(out.find_first_not_of(' '), std::string::npos);
}

TEST(QnUtils, CurrentSoundCategory) {
    RecordingRemoteSynth synth;
    // A null synth reads as category 0, but the multi mode gives -1. A set in program play reads
    // back 9, and a set with no synth fails.
    EXPECT_EQ(QnUtils::GetCurSoundCategory(nullptr, kModeProgPlay), 0);
    EXPECT_EQ(QnUtils::GetCurSoundCategory(&synth, kModeMulti), -1);
    EXPECT_TRUE(QnUtils::SetCurSoundCategory(&synth, kModeProgPlay, 9));
    EXPECT_EQ(QnUtils::GetCurSoundCategory(&synth, kModeProgPlay), 9);
    EXPECT_FALSE(QnUtils::SetCurSoundCategory(nullptr, kModeProgPlay, 9));
}

// One input port is added and no output port. Any index outside a list, negative or too large,
// gives an empty name. Arpeggio pattern 0 must match the first name in the synth's own pattern
// list.
TEST(QnUtils, PortsAndItemNames) {
    RecordingRemoteSynth synth;
    synth.inPorts.emplace_back("In A", 0x10000);
    EXPECT_EQ(QnUtils::GetMIDIInEntrySize(&synth), 1);
    EXPECT_EQ(QnUtils::GetMIDIOutEntrySize(&synth), 0);
    EXPECT_EQ(QnUtils::GetMIDIInName(&synth, 0), "In A");
    EXPECT_EQ(QnUtils::GetMIDIInName(&synth, 1), "");
    EXPECT_EQ(QnUtils::GetMIDIOutName(&synth, -1), "");
    EXPECT_EQ(QnUtils::GetDrumKitName(&synth, -1), "");
    EXPECT_EQ(QnUtils::GetDrumKitName(&synth, 100000), "");
    EXPECT_EQ(QnUtils::GetArpeggioPatternName(&synth, 0),
              synth.GetArpPatterns()->GetNames()->GetAt(0)->GetName());
}

}  // namespace
