// The seeded soak: host, user and instrument together over the real plug-in, its window and the
// simulated instrument, with the invariants checked after every step. A failing seed prints its
// shortest failing list, which goes into the regression table below as it stands.
//
// For a developer: TOLVA_SOAK_SEEDS=<n> runs n more seeds from TOLVA_SOAK_FIRST (default 1000),
// TOLVA_SOAK_SECONDS=<s> runs seeds until s seconds have passed, TOLVA_SOAK_STEPS=<n> sets the steps
// of a seed, TOLVA_SOAK_TRACE=1 prints each step, TOLVA_SOAK_PENDING=1 runs the pending lists too,
// TOLVA_SOAK_TOLERATE=<key,key> notes those failures and goes on (to look past a known fault; a key
// ending in * stands for every key it begins),
// TOLVA_SOAK_SHRINK_SECONDS=<s> gives a failing seed's shrinking longer (default 120).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "Support/SoakRig.h"

using Soak::Act;
using Soak::Step;

namespace {

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != 0 ? std::atoi(v) : fallback;
}

Soak::Options OptionsFor(unsigned char model) {
    Soak::Options o;
    o.model = model;
    o.trace = EnvInt("TOLVA_SOAK_TRACE", 0) != 0;
    o.productTrace = EnvInt("TOLVA_SOAK_TRACE", 0) > 1;
    // A developer's run past known faults: TOLVA_SOAK_TOLERATE=key,key
    if (const char* t = std::getenv("TOLVA_SOAK_TOLERATE")) {
        std::string all = t;
        for (size_t at = 0; at <= all.size();) {
            const size_t comma = std::min(all.find(',', at), all.size());
            if (comma > at) o.tolerate.push_back(all.substr(at, comma - at));
            at = comma + 1;
        }
    }
    return o;
}

// Steps of a fixed seed: the sanitizer builds run slower, the seeds are the same.
#if defined(__SANITIZE_THREAD__)
constexpr int kSeedSteps = 12;
#elif defined(__SANITIZE_ADDRESS__)
constexpr int kSeedSteps = 20;
#else
constexpr int kSeedSteps = 30;
#endif

// Faults the soak found whose mends are not in yet. The fixed seeds and the other lists note them
// and go on, so that they still guard everything else; each has its shrunk list below, pending, that
// shows it (and does not go on past it). Remove a key here (and set its lists' pending to false)
// once its mend is in.
const std::vector<std::string> kNotYetMended = {};

// Runs a seed; on failure shrinks it and reports the seed and the list to keep.
void RunSeed(uint32_t seed, int steps, bool fixed) {
    const unsigned char model = seed % 2 == 0 ? 1 : 9;
    Soak::Options options = OptionsFor(model);
    if (fixed) options.tolerate.insert(options.tolerate.end(), kNotYetMended.begin(), kNotYetMended.end());
    const std::vector<Step> list = Soak::Generate(seed, steps);
    const Soak::Verdict v = Soak::Run(options, list);
    if (v.Ok()) return;
    int replays = 0;
    const std::vector<Step> shrunk =
        EnvInt("TOLVA_SOAK_SHRINK", 1) != 0
            ? Soak::Shrink(options, list, v.key, &replays, 400, EnvInt("TOLVA_SOAK_SHRINK_SECONDS", 120))
            : list;
    const Soak::Verdict again = Soak::Run(options, shrunk);
    ADD_FAILURE() << "seed " << seed << " (model " << int(model) << "): " << v.key << " after step " << v.step
                  << ": " << v.detail << "\nshortest list (" << shrunk.size() << " steps, " << replays
                  << " replays, it fails with " << (again.key.empty() ? "nothing" : again.key) << "):\n  {"
                  << Soak::Format(shrunk) << "}";
}

}  // namespace

// The fixed seeds of the test command, both models.
class SoakThreaded : public ::testing::TestWithParam<uint32_t> {};

TEST_P(SoakThreaded, EveryInvariantHoldsAfterEveryStep) {
    RunSeed(GetParam(), EnvInt("TOLVA_SOAK_STEPS", kSeedSteps), true);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakThreaded, ::testing::Values(11u, 12u, 13u, 14u));

// A developer's replay of one list: TOLVA_SOAK_REPLAY="Act,arg;Act,arg" with TOLVA_SOAK_MODEL.
TEST(SoakThreadedLong, ReplayWhenAsked) {
    const char* text = std::getenv("TOLVA_SOAK_REPLAY");
    if (text == nullptr) GTEST_SKIP() << "TOLVA_SOAK_REPLAY replays a list";
    std::vector<Step> steps;
    std::string all = text;
    for (size_t at = 0; at < all.size();) {
        const size_t end = std::min(all.find(';', at), all.size());
        const std::string item = all.substr(at, end - at);
        const size_t comma = item.find(',');
        for (int k = 0; k < static_cast<int>(Act::kCount); ++k)
            if (item.substr(0, comma) == Soak::Name(static_cast<Act>(k)))
                steps.push_back({static_cast<Act>(k),
                                 static_cast<uint32_t>(std::stoul(item.substr(comma + 1), nullptr, 0))});
        at = end + 1;
    }
    const Soak::Verdict v =
        Soak::Run(OptionsFor(static_cast<unsigned char>(EnvInt("TOLVA_SOAK_MODEL", 1))), steps);
    EXPECT_TRUE(v.Ok()) << v.key << " after step " << v.step << ": " << v.detail;
}

// A developer's longer run, by count or by time.
TEST(SoakThreadedLong, MoreSeedsWhenAsked) {
    const int count = EnvInt("TOLVA_SOAK_SEEDS", 0);
    const int seconds = EnvInt("TOLVA_SOAK_SECONDS", 0);
    if (count <= 0 && seconds <= 0) GTEST_SKIP() << "TOLVA_SOAK_SEEDS or TOLVA_SOAK_SECONDS runs more seeds";
    const auto start = std::chrono::steady_clock::now();
    const uint32_t first = static_cast<uint32_t>(EnvInt("TOLVA_SOAK_FIRST", 1000));
    for (uint32_t seed = first;; ++seed) {
        if (count > 0 && seed - first >= static_cast<uint32_t>(count)) break;
        if (seconds > 0 && std::chrono::steady_clock::now() - start > std::chrono::seconds(seconds)) break;
        RunSeed(seed, EnvInt("TOLVA_SOAK_STEPS", 40), false);
    }
}

// ---- shrunk lists the soak found, replayed as they stand

namespace {

struct Regression {
    const char* name;
    unsigned char model;
    std::vector<Step> steps;
    // Fails until its mend is in; run with TOLVA_SOAK_PENDING=1.
    bool pending;
    // The fault of kNotYetMended this list shows, the one it does not go on past.
    const char* shows = nullptr;
};

// A list's name in words, as one identifier: "modal window" is ModalWindow.
std::string ListId(const char* name) {
    std::string id;
    bool upper = true;
    for (const char c : std::string(name)) {
        if (c == '\'') continue;
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            upper = true;
            continue;
        }
        id += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return id;
}

const std::vector<Regression>& Regressions() {
    // Each list as the shrinker left it; pending: true until the mend it waits for is in.
    static const std::vector<Regression> list = {
        // A host save with the instrument connected hands over state (it once handed over none).
        {"host save while connected", 1, {{Act::HostSaveBank, 0x0}}, false},
        {"preset save while connected", 9, {{Act::HostSavePreset, 0x0}}, false},
        // A bank opened into bank C while disconnected is saved by the host in bank C, over what the
        // host handed over, not in bank A on its own.
        {"bank opened into C while disconnected",
         1,
         {{Act::InstOff, 0x2}, {Act::HostReopen, 0x0}, {Act::UserOpenFile, 0x2101}, {Act::HostSaveBank, 0x0}},
         false},
        {"bank opened while disconnected over the host's project",
         9,
         {{Act::InstOff, 0x2}, {Act::HostReopen, 0x1}, {Act::UserOpenFile, 0x2101}, {Act::HostSaveBank, 0x0}},
         false},
        // An instrument switched off and on comes back online, and no poll blocks the window meanwhile.
        {"instrument switched off and on", 1, {{Act::InstOff, 0xf01c5a9b}}, false},
        // A host restore while the instrument is silent does not wait out its time-out.
        {"host restore while the instrument is silent",
         1,
         {{Act::InstSilent, 0x0}, {Act::HostRestore, 0x0}},
         false},
        // The instrument switched from program play on its panel and stopped answering: the editor's
        // read of its current program waited out its time-out on the drawing thread (seed 9846).
        {"panel change from a silent instrument",
         1,
         {{Act::InstSilent, 0x5d39dd78}, {Act::InstPanel, 0xc6904ada}},
         false},
        // A progress window that opens while a key of the on-screen keyboard is held ends the note.
        {"modal window while a key is held",
         1,
         {{Act::UserKeyPress, 0x3db74867}, {Act::HostRestore, 0x6c23d629}},
         false},
        {"modal window while the wheel is bent",
         1,
         {{Act::UserWheelPress, 0x503170a1}, {Act::HostRestore, 0x5c9122f3}},
         false},
        // An effect made while the instrument was off finds it once it is switched on.
        {"instrument switched on later",
         9,
         {{Act::InstOff, 0x23eba043}, {Act::HostReopen, 0xdcae034e}},
         false},
        // The effect closed while a key of the on-screen keyboard is held: the note ends with it.
        {"effect closed while a key is held",
         1,
         {{Act::UserKeyPress, 0x268d689}, {Act::HostReopen, 0xa9e0e5be}},
         false},
        {"effect closed after a key released while the host was suspended",
         9,
         {{Act::UserKeyPress, 0xab0e8770},
          {Act::HostSuspend, 0x3f39ff18},
          {Act::UserKeyRelease, 0x96f3e705},
          {Act::HostReopen, 0x3e95f5af}},
         false},
        // The note-off of a key goes out on its note-on's channel, also when the host's program change
        // moved the current track meanwhile.
        {"key held while the host changes the program",
         1,
         {{Act::UserMode, 0x571ce43a},
          {Act::UserKeyPress, 0xbd8840d3},
          {Act::HostProgram, 0x6127ad53},
          {Act::HostEditor, 0x72cdd27b}},
         false},
        // A parameter the host sets while no instrument answered (its connection met a damaged answer)
        // is in the next host save.
        {"host parameter while disconnected",
         1,
         {{Act::InstFault, 0xbb6b7401},
          {Act::HostReopen, 0xa3798c0e},
          {Act::HostParameter, 0xaff0d379},
          {Act::HostSaveBank, 0xcb3bbd1f}},
         false},
        // A host chunk restored while connected leaves the instrument's current program as the editor
        // shows it (its arpeggio pattern number differed).
        {"host restore while connected",
         1,
         {{Act::UserMode, 0x3b41ddd2}, {Act::HostRestore, 0xcb7b102b}},
         false},
        // A combination chosen, or a value of it dragged, leaves the instrument's edit buffer as the
        // editor shows it (one bit of the current combination differed).
        {"combination chosen", 9, {{Act::UserMode, 0xcb44fbae}, {Act::UserSound, 0x87d3ca92}}, false},
        {"combination value dragged", 1, {{Act::UserMode, 0x78f92e44}, {Act::UserDrag, 0xf5e6e5f1}}, false},
        // A file exported just after the instrument fell silent waits for it once at most.
        {"file exported while the instrument is silent",
         1,
         {{Act::UserSound, 0xbd73e586}, {Act::InstSilent, 0x16208e82}, {Act::UserExport, 0x3bb2f4c}},
         false},
        // A sound picked in another mode while the instrument is off waits for no answer.
        {"sound of another mode picked while the instrument is off",
         1,
         {{Act::UserMode, 0xce758ff7}, {Act::InstOff, 0xfb99882f}, {Act::UserSound, 0x6dca81e}},
         false},
        // A value sent to an instrument that fell silent or was switched off, from the window or by
        // the host, does not hold the drawing thread for its answer.
        {"drum kit page opened while the instrument is off",
         1,
         {{Act::HostRestoreDamaged, 0x7c1e208d},
          {Act::UserWheelRelease, 0x7b258a4f},
          {Act::InstOff, 0x28c72718},
          {Act::InstPanel, 0x5519e74a},
          {Act::HostEditor, 0xc1ac5c5b},
          {Act::HostRestore, 0xfb92f009},
          {Act::UserType, 0x3386a7e5},
          {Act::UserOpenFile, 0xbefcc7e2},
          {Act::InstSilent, 0x9a8e24ff},
          {Act::UserOpenFile, 0x24f21661}},
         false},
        {"host parameter while the instrument is off",
         9,
         {{Act::UserExport, 0xd3314027},
          {Act::HostRestoreDamaged, 0xeb07cfd5},
          {Act::UserKeyPress, 0x7fbca7fe},
          {Act::InstOff, 0x267a1c48},
          {Act::HostParameter, 0xe133e093},
          {Act::UserWheelRelease, 0x1f0751e2},
          {Act::UserSound, 0x36368f0},
          {Act::UserOpenFile, 0x207f131f},
          {Act::UserSound, 0x833cec69},
          {Act::UserArrows, 0x2f2cfb49},
          {Act::HostRestore, 0x36378c7c},
          {Act::InstSilent, 0x22e96f7e},
          {Act::UserImport, 0x8468a86d}},
         false},
        // An instrument switched off and on, then met with a fault, still comes back.
        {"instrument off and on, then a fault",
         9,
         {{Act::InstOff, 0x2a69eec0},
          {Act::UserAnswer, 0x949b6543},
          {Act::UserDrag, 0x2e451a16},
          {Act::InstFault, 0x7dc5188c}},
         false},
        // The editor opened while the instrument is silent does not hold the host's call.
        {"editor opened while the instrument is silent",
         1,
         {{Act::InstSilent, 0x39ff0310}, {Act::UserKeyPress, 0x41f2b6b7}},
         false},
        // A file saved while the instrument, switched on again, is read holds what the editor showed
        // when the user answered its dialog.
        {"file saved while the instrument comes back",
         9,
         {{Act::UserImport, 0xe8f80745},
          {Act::InstOff, 0x951234f2},
          {Act::UserOpenFile, 0x12e57df9},
          {Act::HostSaveBank, 0xd459e88b},
          {Act::UserOpenFile, 0xce94d817},
          {Act::UserSaveFile, 0xdb2dbee2}},
         false},
        // A sound stepped in combination edit while the instrument did not answer: the editor copied
        // bank A 000 into its current combination while the instrument took the one stepped to.
        {"combination after a long session",
         1,
         {{Act::UserType, 0xd71208c9},
          {Act::UserSaveFile, 0x15786016},
          {Act::HostProgram, 0x62f7c24c},
          {Act::HostRestore, 0xee6c3155},
          {Act::HostEditor, 0x5905c405},
          {Act::InstFault, 0x5155cb19},
          {Act::UserOpenFile, 0x842fcb69},
          {Act::HostRestore, 0x639b34d3},
          {Act::UserMode, 0xe05cc175},
          {Act::UserOpenFile, 0xcb9cf4ad},
          {Act::HostSaveBank, 0x9d849cd4},
          {Act::UserSaveFile, 0xfd113e67},
          {Act::InstOff, 0xd17cdd3f},
          {Act::HostReopen, 0x1ccfa478},
          {Act::HostReopen, 0xe07c10f0},
          {Act::HostSaveBank, 0x75019c44},
          {Act::UserOpenFile, 0xf39019c3},
          {Act::InstFault, 0x488d7d5f},
          {Act::HostRestoreDamaged, 0xb45975c2},
          {Act::HostReopen, 0xb559dae8},
          {Act::UserKeyPress, 0xd8a594b9},
          {Act::InstSilent, 0x7301997b},
          {Act::HostRestoreDamaged, 0x2f69ff36},
          {Act::UserImport, 0xc8ba1b36},
          {Act::UserSound, 0x7ca331c}},
         false},
        // Answers cut short or late cost the requests they withhold one time-out each, and no more:
        // a host's preset save, a host restore and a mode change on the window.
        {"preset save meeting a late answer",
         9,
         {{Act::InstFault, 0xe4974cd2}, {Act::HostSavePreset, 0x81ca97bd}},
         false},
        {"host restore meeting answers cut short",
         1,
         {{Act::UserOpenFile, 0x9e151355}, {Act::InstFault, 0x53a5fd31}, {Act::HostRestore, 0xb8ccb9bd}},
         false},
        {"mode change meeting answers cut short",
         9,
         {{Act::UserSound, 0x861207c8}, {Act::InstFault, 0xb593f015}, {Act::UserMode, 0xdbee596}},
         false},
        // An audition begun on a page of global mode, ended by opening a damaged file: the saved
        // program went back after the return to global mode, which refused it.
        {"audition from global mode ended by a damaged file",
         9,
         {{Act::InstPanel, 0x5cc8b05b}, {Act::UserDrag, 0x6f986733}, {Act::UserOpenFile, 0xd93d58b6}},
         false},
        // A host restores a combination preset while the instrument is in program play: the current
        // combination dump was refused for its mode, and the two differed untold.
        {"combination preset restored in program play",
         9,
         {{Act::UserWheelPress, 0xd9c453a5}, {Act::UserType, 0xdd9ac527},
          {Act::HostParameter, 0xd947e039},  {Act::UserOpenFile, 0x328b6ecb},
          {Act::UserSound, 0xc499650e},      {Act::UserType, 0x4e31b26a},
          {Act::UserKeyPress, 0xbab1c7cb},   {Act::UserSound, 0xf13acb79},
          {Act::HostSaveBank, 0x37846ab},    {Act::UserSaveFile, 0x94cb6337},
          {Act::UserDrag, 0x660e047d},       {Act::HostReopen, 0x8c536da1},
          {Act::UserArrows, 0x8f1e6191},     {Act::HostSavePreset, 0x8036a31c},
          {Act::UserSound, 0x79a3fc15},      {Act::UserType, 0x2a40accb},
          {Act::UserSaveFile, 0xf15f4f02},   {Act::UserOpenFile, 0x2029af7},
          {Act::HostSaveBank, 0xbfcbe23c},   {Act::HostMidi, 0xd706adea},
          {Act::UserWheelPress, 0xf0693465}, {Act::UserDrag, 0x908713c3},
          {Act::HostSavePreset, 0x32c35f8d}, {Act::HostSaveBank, 0xc415ccbd},
          {Act::UserType, 0x9f3f95ca},       {Act::HostRestore, 0x67632fb0}},
         false},
        // A mode chosen while the instrument listened without answering went to it, but the editor
        // stayed in the mode it had confirmed; the host's program change then missed the instrument.
        {"mode chosen while the instrument is silent, then a host program change",
         9,
         {{Act::InstSilent, 0xa4aba7dc}, {Act::UserMode, 0x44179197}, {Act::HostProgram, 0x2c1ad7fe}},
         false},
        // The host's program change in global mode while the instrument is silent: the editor shows
        // the program, and the instrument gets it once it answers.
        {"host program change in global mode while the instrument is silent",
         9,
         {{Act::UserMode, 0x44179197}, {Act::InstSilent, 0xa4aba7dc}, {Act::HostProgram, 0x2c1ad7fe}},
         false},
        // An effect made while the instrument was silent finds it once it answers, after its first
        // quiet tries have failed.
        {"effect made while the instrument is silent for long",
         1,
         {{Act::UserType, 0xa2c31032},
          {Act::InstSilent, 0x1327cc1f},
          {Act::InstPanel, 0xdf153d78},
          {Act::HostReopen, 0xda8f00b6},
          {Act::InstSilent, 0xece57c93}},
         false},
        // A host's parameter change the instrument refused stayed in the editor.
        {"host parameter refused", 9, {{Act::InstFault, 0x7e465b84}, {Act::HostParameter, 0xe2ee924}}, false},
        // The instrument, read once, switched off, then on but silent: the connection that failed left
        // the effect disconnected, and the host's save was the empty state.
        {"host save after a failed reconnection",
         9,
         {{Act::UserDrag, 0xa86663b0},
          {Act::InstOff, 0x547ac974},
          {Act::UserDrag, 0x9d9a358d},
          {Act::HostRestoreDamaged, 0xb8388b26},
          {Act::InstSilent, 0x1c974e7},
          {Act::UserWheelPress, 0x26b19a69},
          {Act::InstOff, 0x7371c44a},
          {Act::HostSaveBank, 0x1fcedfca}},
         false},
        // A combination chosen from global mode whose switch to combination play was answered late:
        // the editor showed the bank's combination while the instrument kept its own.
        {"combination chosen meeting a late answer",
         1,
         {{Act::UserMode, 0xa3a343e4},
          {Act::UserMode, 0x8eabdbb},
          {Act::InstFault, 0x45993f22},
          {Act::UserSound, 0x869c5e04}},
         false},
        // A preset saved with no instrument, after the host handed over its project, was the whole bank
        // (both models).
        {"preset saved with no instrument after the host's project",
         1,
         {{Act::InstOff, 0x2b38cc92}, {Act::HostReopen, 0xcc2fba9a}, {Act::HostSavePreset, 0xca41dbe9}},
         false},
        // A host save while the connection of a project just opened reads the instrument returned no
        // state (both models).
        {"host save while a connection reads the instrument",
         9,
         {{Act::HostSaveWhileReading, 0x167dc033}},
         false},
        // A synchronisation that failed after a file opened while the instrument was off (the dump
        // never came, the retry declined): the host's next save held the initial image (both models).
        {"host save after a failed synchronisation", 9, {{Act::InstSyncFails, 0x52f76c35}}, false},
        // An automation value the host set while the instrument was off, after it handed over its
        // project, was missing from its next save.
        {"host automation while disconnected after the host's project",
         1,
         {{Act::InstOff, 0x4ee1b378},
          {Act::HostReopen, 0x938ca095},
          {Act::HostParameter, 0xc4911a8a},
          {Act::HostSaveBank, 0x31b1b80d}},
         false},
        // One drum kit file opened into two kits while the instrument was off reached only the second.
        {"one file into two slots while disconnected", 1, {{Act::UserOpenTwoSlots, 0x5}}, false},
        // Switched off and on behind ports that stayed listed, the instrument came back with its stored
        // sound while the editor showed the one edited.
        {"instrument off and on behind listed ports", 1, {{Act::InstCycleListed, 0x96b06d59}}, false},
        // A damaged file opened just as the instrument came back: what the link still owed it (an
        // automation value set while it was off) went out meanwhile and was taken for the file's.
        {"damaged file opened as the instrument comes back",
         1,
         {{Act::InstOff, 0xeb330118},
          {Act::HostReopen, 0x88e4e8d},
          {Act::HostParameter, 0x23202676},
          {Act::HostParameter, 0x9b284468},
          {Act::UserOpenFile, 0x7b459052}},
         false},
        // The host's program change, arrows on the window, then the host restores a project: the
        // editor shows the program the host chose as the current one while the instrument holds the
        // project's (seed 3016): a browser's audition, discarded as the restore's progress window
        // opened, put back the sound it had replaced, older than the project's.
        {"host restore after the host's program change",
         9,
         {{Act::HostProgram, 0x997cc453}, {Act::UserArrows, 0xe0d8d35c}, {Act::HostRestore, 0x792e3e1b}},
         false},
        // A host restore with the editor open and the instrument connected: the global section's
        // parameter changes went out on the host's thread, the call waiting for each answer.
        {"host restore with the editor open", 1, {{Act::HostEditor, 0x0}, {Act::HostRestore, 0x0}}, false},
        {"host restore with the editor open on the other model",
         9,
         {{Act::HostEditor, 0x0}, {Act::HostRestore, 0x0}},
         false},
        // A drum kit file opened while the connection of a project just opened reads the instrument
        // stays what the editor shows, and the instrument takes it.
        {"drum kit file opened while a connection reads",
         9,
         {{Act::HostSaveWhileReading, 0x41b40210}},
         false},
        // A project restored as some hosts do, the chunk and then every parameter as read: it came
        // back 4 or 5 bytes apart, where the current sounds are (seeds 2136 and 9178).
        {"parameters restored after a synchronisation that failed",
         1,
         {{Act::UserDrag, 0x89240be1},
          {Act::InstSyncFails, 0x49af2954},
          {Act::UserKeyPress, 0xfb02bf7},
          {Act::HostRestoreParams, 0x5b72cecf}},
         false},
        {"parameters restored after receive all",
         1,
         {{Act::HostSaveBank, 0x6445e278},
          {Act::UserReceiveAll, 0xb2a5bf41},
          {Act::UserArrows, 0x57bd1ac3},
          {Act::HostRestoreParams, 0x1a8f4557}},
         false},
        // The same after a file opened while the instrument was off, over the host's project: the
        // chunk came back as 4 bytes (seed 9317).
        {"parameters restored after a file opened while the instrument was off",
         9,
         {{Act::InstOff, 0x65fac3c5},
          {Act::HostReopen, 0xf0bb3694},
          {Act::UserOpenFile, 0xde9f2c71},
          {Act::HostParameter, 0xdff1fadd},
          {Act::HostSaveBank, 0x41a41b44},
          {Act::HostRestoreParams, 0x3e65d765}},
         false},
        // A new project opened while the instrument is off, then a chunk of one byte: the save after it
        // is the empty state, as before it, since nothing was read or loaded; the rig took it for a
        // lost project (seed 9160).
        {"bank save after a one-byte chunk",
         1,
         {{Act::InstOff, 0x77f6d3a1}, {Act::HostReopen, 0xe3d6b01c}, {Act::HostRestoreTiny, 0x8d6c94a9}},
         false},
        // The current combination differs untold after a mode chosen while suspended, a switch off and
        // edits (seed 9236, found with a read cut by a switch off and on and a failing send).
        {"current combination after suspends and a switch off",
         1,
         {{Act::HostSuspend, 0x73463d15},
          {Act::UserMode, 0x7ca3070c},
          {Act::HostSuspend, 0xbef55300},
          {Act::InstOff, 0x7dccd82a},
          {Act::HostParameter, 0x63900c21},
          {Act::UserDrag, 0x2dffef2e}},
         false},
        // A file of everything opened while the instrument is off, then a synchronisation that fails
        // (the retry declined): once the instrument answered again, what the file brought never went
        // and nobody was told; its dump, not made while the instrument did not answer, counted as a
        // try (seed 9300).
        {"file opened while off, then a failed synchronisation",
         9,
         {{Act::InstSyncFails, 0xd9691dc4}, {Act::UserKeyRelease, 0x97c096b6}},
         false},
        // In multi mode a click that lands on the sound browser's list auditions another multi: the
        // instrument plays it while the editor keeps its own, which the check must allow as it does
        // for programs and combinations (seed 9306).
        {"multi chosen with the arrows",
         1,
         {{Act::UserMode, 0x395d952a}, {Act::UserArrows, 0x560b95fb}},
         false},
        // The rig's own false alarms, kept as checks of it. The user's Cancel of the send of a file of
        // everything, then a damaged host chunk the effect refuses: what was cancelled stays owed, as
        // nothing was loaded; the rig took the refused chunk for a load and the cancelled records for
        // untold (a drum kit, bank C's programs and the current program; about one run in two, as the
        // Cancel comes before or after the send got through; shrunk from an 11-step list).
        {"cancelled send of a file, then a damaged chunk refused",
         1,
         {{Act::InstPanelChoose, 0x70171b4c},
          {Act::HostReopen, 0xf02d50b8},
          {Act::UserCancelSend, 0xf44c19a6},
          {Act::HostSaveBank, 0xebfdbcd8},
          {Act::HostRestoreDamaged, 0x45d1a30a}},
         false},
        // A kit whose send gave up, then a kit file whose dump is lost on its way: the loss caught the
        // owed kit's dump while the rig put back the other kit, which the instrument had taken.
        {"kit dump lost after a kit's send gave up",
         1,
         {{Act::InstLoseAck, 0x81b6c398}, {Act::InstLoseSend, 0x76bba089}},
         false},
        // The current combination's send never acknowledged (it landed), told once; then the
        // instrument switched off and on behind listed ports: the rig forgot the box when the two
        // sides agreed in between (seed 9613).
        {"give-up of the current combination, then off and on behind listed ports",
         9,
         {{Act::InstLoseAck, 0x12deb2c1}, {Act::InstCycleListed, 0x36981cc8}},
         false},
        // A synchronisation that fails while the current program is a preset (GM) sound: the rig
        // compared that sound, which the simulated instrument does not model (seed 9638).
        {"failed synchronisation with a preset sound current",
         1,
         {{Act::UserSound, 0x52c512c0}, {Act::InstSyncFails, 0xe0a7cf72}},
         false},
        // Receive All after a panel dump of an owed kit, the instrument's mode and current sounds
        // changed unheard: the editor shows another current program than the instrument's.
        {"receive all after a panel dump and the sounds changed unheard",
         9,
         {{Act::UserMode, 0xa6d66190},
          {Act::UserDrag, 0xed2bea62},
          {Act::UserDrag, 0x2ce410fd},
          {Act::InstPanelDump, 0x8c212730},
          {Act::UserReceiveAll, 0x7149c519}},
         false},
        // A bank file opened while the instrument is off over the host's project, saved by the host:
        // once it answers, the current program and the current multi are apart, untold.
        {"current sounds after a file opened offline over the host's project",
         9,
         {{Act::InstOff, 0xeb8f3a16},
          {Act::HostReopen, 0x45b09e44},
          {Act::UserDrag, 0x24bb155a},
          {Act::UserOpenFile, 0xeb16f3f7},
          {Act::HostSaveBank, 0xc468409},
          {Act::HostRestore, 0xe66cc22e},
          {Act::UserKeyPress, 0x5b4ec35b},
          {Act::UserSaveFile, 0x58c2ab77},
          {Act::UserSound, 0x62f940b2},
          {Act::HostMidi, 0xc5d16bcd}},
         false},
        // Global mode entered on the panel from combination play, then Receive All with a kit file
        // opened beside it: the arpeggio pattern page sends its pattern number again at each list
        // change; the simulated instrument wrote it into the current program instead of the current
        // combination, whose arpeggio global mode's rows stand for (seed 9900: the rig's own).
        // The instrument switched on as a damaged file is opened and refused while it is not yet
        // connected: the connection's read during the rig's settle was counted against the file (seeds
        // 9819 and a fresh one with a host parameter set while off: the rig's own).
        {"damaged file refused as the instrument is switched on",
         9,
         {{Act::InstOff, 0x279b0972},
          {Act::HostReopen, 0x812cbb94},
          {Act::UserDrag, 0x344123ba},
          {Act::UserDrag, 0xa56848f},
          {Act::UserOpenFile, 0x89c3a862}},
         false},
        {"damaged file refused as the instrument is switched on, a host parameter set while off",
         9,
         {{Act::InstOff, 0xe4324e57},
          {Act::HostReopen, 0xcafb6790},
          {Act::HostParameter, 0xd6308486},
          {Act::UserDrag, 0x6c156458},
          {Act::UserOpenFile, 0x10448c36}},
         false},
        // The empty state a host saved, handed back after a file was opened while the instrument was
        // off: it changes nothing, so the next save holds the file; the rig expected the 4 bytes
        // (seed 9949: the rig's own).
        {"empty state handed back after a file opened while off",
         9,
         {{Act::InstOff, 0x355aaeab},
          {Act::HostReopen, 0x5e96b38},
          {Act::HostSaveBank, 0x262a6280},
          {Act::UserDrag, 0x8488dbbc},
          {Act::UserOpenFile, 0xc77fe6d1},
          {Act::HostRestoreParams, 0x29ca8e24}},
         false},
        // A project saved as the empty state with the instrument off, handed back with every
        // parameter once the instrument was found and read: the save is then the instrument's data,
        // which the rig took for the project changed (seed 9873: the rig's own, the same check as 9949).
        {"empty state handed back with its parameters after the instrument was read",
         9,
         {{Act::InstPanelDump, 0x318c5c41},
          {Act::InstOff, 0xe744d752},
          {Act::HostRestore, 0xe55c19e2},
          {Act::HostParameter, 0xca766f3c},
          {Act::HostReopen, 0x4eafcac4},
          {Act::HostSaveBank, 0x85f983c1},
          {Act::HostRestoreParams, 0x19bb8720}},
         false},
        {"global arpeggio rows after global mode entered from combinations",
         1,
         {{Act::InstOffChanged, 0xf1c05dda},
          {Act::UserSaveFile, 0x4ff57c8d},
          {Act::InstPanel, 0x1bd66d6b},
          {Act::UserCommandBeside, 0xd9c2c66f}},
         false},
    };
    return list;
}

}  // namespace

// One test a list, so that the lists run side by side.
class SoakThreadedRegressions : public ::testing::TestWithParam<size_t> {};

namespace {

// Replays a list; a pending one only when asked.
void ReplayList(const Regression& r) {
    if (r.pending && EnvInt("TOLVA_SOAK_PENDING", 0) == 0)
        GTEST_SKIP() << r.name << ": pending until its mend is in (TOLVA_SOAK_PENDING=1 runs it)";
    // The faults not yet mended have lists of their own, pending: the others still guard the rest.
    Soak::Options options = OptionsFor(r.model);
    for (const std::string& key : kNotYetMended)
        if (r.shows == nullptr || key != r.shows) options.tolerate.push_back(key);
    const Soak::Verdict v = Soak::Run(options, r.steps);
    EXPECT_TRUE(v.Ok()) << r.name << ": " << v.key << " after step " << v.step << ": " << v.detail;
}

}  // namespace

TEST_P(SoakThreadedRegressions, ShrunkListHoldsEveryInvariant) {
    ReplayList(Regressions()[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Lists, SoakThreadedRegressions, ::testing::Range<size_t>(0, Regressions().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return ListId(Regressions()[info.param].name);
                         });

// ---- lists that take minutes

// A list of many steps, each a connection or a send that waits for the instrument, runs for minutes:
// ctest labels it SoakLong (Tests/Soak/SoakLabels.cmake), which the test command runs in the normal
// build only, started first.
namespace {

const std::vector<Regression>& LongLists() {
    static const std::vector<Regression> list = {
        // A host parameter set from its thread right before the same project is handed over again, in
        // a multi: the project's knobs were not restored there, so the parameter ended over the chunk
        // (seed 9829).
        {"parameter set right before the same project is handed over in a multi",
         9,
         {{Act::HostSaveBank, 0x51ef093c},     {Act::HostMidi, 0x2ade61a},
          {Act::HostSaveBank, 0x28a372cc},     {Act::UserReceiveItem, 0xd09de364},
          {Act::UserDrag, 0x7933fd9d},         {Act::HostPostThenChunk, 0xc719761b},
          {Act::UserCancelSend, 0xf127807f},   {Act::UserReceiveItem, 0xb3417ec5},
          {Act::UserMode, 0x81739b26},         {Act::HostMidi, 0x6bf875e2},
          {Act::HostSaveBank, 0x36353f2c},     {Act::UserSound, 0xc264b3f8},
          {Act::UserDrag, 0xff988de9},         {Act::InstOff, 0xdc0b5aa7},
          {Act::UserDrag, 0x601b5878},         {Act::HostParameter, 0x4e034664},
          {Act::HostParameter, 0xb583026f},    {Act::HostParameter, 0x7f23692d},
          {Act::UserOpenFile, 0x45921f},       {Act::UserReceiveItem, 0x70fd561a},
          {Act::HostPostThenChunk, 0x2ab63a1c}},
         false},
        // A long session ending in a project restored with every parameter: 2 bytes apart where the
        // mode is (seed 9214).
        {"parameters restored after a long session",
         1,
         {{Act::HostSavePreset, 0x3600f729},
          {Act::HostSaveBank, 0x343649e0},
          {Act::UserType, 0x862ab65},
          {Act::UserSaveFile, 0x76befb86},
          {Act::UserDrag, 0x166aee46},
          {Act::UserWheelRelease, 0xb1f5c76f},
          {Act::InstLoseAck, 0x6d58837},
          {Act::InstPanelDump, 0xeb8ed3b1},
          {Act::HostEditor, 0x80f8b634},
          {Act::InstCycleListed, 0x2272963d},
          {Act::HostSaveBank, 0xec0abe2},
          {Act::UserMode, 0xaf8523e5},
          {Act::UserMode, 0x2dbe669e},
          {Act::UserSound, 0xc96518c1},
          {Act::UserWheelPress, 0xcd2dbac7},
          {Act::HostParameter, 0x7a0237d6},
          {Act::UserOpenFile, 0x8c1ec5ea},
          {Act::UserArrows, 0x5f5e94a},
          {Act::HostRestoreParams, 0x3e4d816d}},
         false},
        // After bank C's send gave up (its acknowledgements lost), a drag among the edits that follow
        // starts a browser's audition in combination mode, whose discard puts the current combination
        // back whole, and the host's program change sends its current combination whole: each once,
        // its acknowledgement lost too. The rig took the two for a new chain of tries (seed 2136, 27
        // steps shrunk by hand to 20, about 3 minutes): its own false alarm.
        {"current combination sent again after a give-up",
         1,
         {{Act::UserDrag, 0x89240be1},       {Act::InstSyncFails, 0x49af2954},
          {Act::UserType, 0x9664a5e},        {Act::InstPanel, 0xb3aa924c},
          {Act::InstPanel, 0xb57cb6ff},      {Act::InstOffInRead, 0xf3401e89},
          {Act::HostRestore, 0xceac53f9},    {Act::HostEditor, 0x7a4762e8},
          {Act::HostParameter, 0x880ca6a6},  {Act::HostPostThenChunk, 0xe1d24fd7},
          {Act::UserArrows, 0x8893109b},     {Act::HostSaveWhileReading, 0xb2f82260},
          {Act::UserSaveFile, 0x394aa605},   {Act::InstOffInRead, 0x5e4fb0d8},
          {Act::HostTwoThreads, 0x582baa78}, {Act::HostRestore, 0x171dfda5},
          {Act::HostRestore, 0x6e5d187a},    {Act::UserOpenTwoSlots, 0x8d588417},
          {Act::InstPanel, 0xfa2224f0},      {Act::InstLoseAck, 0x8d42ee87}},
         false},
        // The instrument switched on at the step of a file opened as it answers: what was loaded while
        // it was off was looked at only after the file went over it (seed 9919, about 50 s: the rig's
        // own false alarm).
        {"file opened as the instrument answers after a load while off",
         9,
         {{Act::HostParameter, 0x417e6beb},   {Act::UserMode, 0x8d117236},
          {Act::HostSaveBank, 0x369fc0fa},    {Act::UserOpenFile, 0x15fd9a70},
          {Act::InstSendFails, 0xb04d1389},   {Act::HostSaveBank, 0xb2f22043},
          {Act::HostEditor, 0x373187d6},      {Act::UserReceiveAll, 0x9e043233},
          {Act::HostTwoThreads, 0xaae7c5a0},  {Act::InstFault, 0x23013415},
          {Act::HostMidi, 0xe17f15aa},        {Act::UserWheelPress, 0x9811d7e4},
          {Act::UserType, 0x9eb50254},        {Act::UserKeyPress, 0xd0171364},
          {Act::UserReceiveItem, 0xeae40596}, {Act::UserArrows, 0x6810e442},
          {Act::HostSavePreset, 0xb91fcdcb},  {Act::UserOpenFile, 0x4e3da3e8},
          {Act::InstLoseSend, 0xcebc72f},     {Act::InstOffInRead, 0x19492941},
          {Act::InstOff, 0x7a72d7e8},         {Act::UserSound, 0x9159cf81},
          {Act::HostParameter, 0x62428a2d},   {Act::HostParameter, 0x5ebee4dd},
          {Act::UserDrag, 0x220b4ff7},        {Act::HostSaveBank, 0x8342c9a8},
          {Act::HostSaveBank, 0xd981a837},    {Act::UserExport, 0x387bc33c},
          {Act::UserKeyRelease, 0x54aec8b2},  {Act::InstOff, 0xc2ce9a5d},
          {Act::HostRestore, 0x39ab2048},     {Act::HostParameter, 0xf84c129f},
          {Act::UserSound, 0x25a5d0d8},       {Act::UserOpenFile, 0x7d1f9f25}},
         false},
        // A file of everything opened while the instrument is off but the link not yet down, over a
        // project restored meanwhile: the rig kept the project's records as the newest word (a fresh
        // seed, about 40 s: the rig's own false alarm).
        // Global mode entered from another mode than program play: the simulated instrument wrote the
        // arpeggio rows the editor sends there into the current program, so that after Receive All,
        // or online and idle, the current program (and combination) stood apart (two fresh seeds,
        // about 50 s and 90 s: the simulator's own, as for seed 9900).
        {"receive all after global mode's arpeggio rows",
         1,
         {{Act::HostParameter, 0xfcc0268b},     {Act::UserType, 0xf39d2fe7},
          {Act::InstPanelChoose, 0x30844eb},    {Act::UserImport, 0xc95f3159},
          {Act::InstOff, 0x66f22642},           {Act::HostPostThenChunk, 0x8849593b},
          {Act::HostRestoreParams, 0x584f2c37}, {Act::HostEditor, 0xd1b3d217},
          {Act::HostSuspendInRead, 0x335eaad2}, {Act::UserMode, 0x4e0705c},
          {Act::InstPanel, 0x458ebb68},         {Act::UserSound, 0xd3afd557},
          {Act::UserSaveFile, 0x5dac3933},      {Act::InstProtect, 0xd3283a6f},
          {Act::InstPanelChoose, 0x1c469873},   {Act::UserDrag, 0x9846901e},
          {Act::UserSaveFile, 0xd76728cf},      {Act::UserKeyPress, 0xd2d6fe11},
          {Act::UserType, 0xa9a9cdf1},          {Act::HostSaveBank, 0x54249f54},
          {Act::UserAnswer, 0x4c1d0892},        {Act::UserBrowser, 0xe2c04aa1},
          {Act::InstLoseAck, 0x4969aa9d},       {Act::HostSavePreset, 0x110c5bbc},
          {Act::UserOpenFile, 0xcbe04c35},      {Act::UserKeyPress, 0x3fe61c54},
          {Act::UserOpenFile, 0x4c8a4036},      {Act::UserSaveFile, 0x91677103},
          {Act::HostProgram, 0x6082b617},       {Act::UserReceiveAll, 0x2c06b4f6}},
         false},
        {"current combination after global mode's arpeggio rows",
         1,
         {{Act::UserCommandBeside, 0xb3a66535}, {Act::UserDrag, 0x7dca3bde},
          {Act::InstPanelDump, 0x20a484c9},     {Act::InstLoseAck, 0xbc0a83e},
          {Act::UserReceiveItem, 0x3965929},    {Act::HostCloseInTransfer, 0x2e9837aa},
          {Act::UserCancelSend, 0xd99d9109},    {Act::HostReopen, 0x188d4004},
          {Act::UserMode, 0xbd225409},          {Act::UserSound, 0x8791820e},
          {Act::UserMode, 0x8303e626},          {Act::UserMode, 0x429900b4},
          {Act::UserOpenFile, 0x852f9cbe},      {Act::UserSound, 0x38163036},
          {Act::UserMode, 0x826feb1f},          {Act::HostParameter, 0xed902a80},
          {Act::InstSyncFails, 0x6b730e05},     {Act::UserWheelPress, 0x7127489e},
          {Act::UserReceiveAll, 0xf640ef23},    {Act::HostSaveBank, 0x45d09b2e},
          {Act::HostTwoThreads, 0x1a89b92e},    {Act::InstOffChanged, 0x4fa30e4},
          {Act::UserArrows, 0x4ea80c0e},        {Act::InstOffInRead, 0xeabd1ab2},
          {Act::HostSuspendInRead, 0xdad97699}, {Act::UserCommandBeside, 0x8b6ff531},
          {Act::UserWheelPress, 0x52d93ace},    {Act::UserWheelRelease, 0xd6d3d627},
          {Act::UserKeyRelease, 0xf7a27075},    {Act::InstOff, 0xf8a6614c},
          {Act::HostReopen, 0x34702352},        {Act::HostSavePreset, 0x3b4323d0},
          {Act::HostParameter, 0x1340ed9d},     {Act::HostParameter, 0x79a06945},
          {Act::HostRestoreTiny, 0x54b7e1a8},   {Act::HostParameter, 0x8cd705b1},
          {Act::UserKeyRelease, 0x5527331c},    {Act::HostSaveBank, 0x782e7825},
          {Act::UserSaveFile, 0xaf0a16ca},      {Act::InstOff, 0xa584703f}},
         false},
        // A damaged file refused after the user cancelled Restore Data: nothing was loaded, so what
        // was cancelled stays held back; the rig took the refusal for a load that sends it (a fresh
        // seed, about 100 s: the rig's own false alarm).
        {"damaged file refused after a cancelled restore",
         1,
         {{Act::UserMode, 0x47add8cb},         {Act::UserDrag, 0xc92510ab},
          {Act::UserSaveFile, 0xda8ff9c4},     {Act::InstOff, 0x5b9ae71},
          {Act::HostReopen, 0x1ee4941c},       {Act::UserKeyRelease, 0x472f8e2b},
          {Act::UserDrag, 0xb9b45840},         {Act::InstPanelChoose, 0x83b74dfc},
          {Act::UserCancelSend, 0x7fe09fcb},   {Act::UserDrag, 0x41f3b642},
          {Act::UserWheelRelease, 0xa5ee8aff}, {Act::UserArrows, 0xc299f1c},
          {Act::UserOpenFile, 0x424ea465},     {Act::HostRestore, 0xd45fd376},
          {Act::InstLoseAck, 0x8074aa58},      {Act::HostEditor, 0x95844bc7},
          {Act::HostSaveBank, 0xde1367e5},     {Act::HostReopen, 0xe1c32e1f},
          {Act::HostMidi, 0x94b97359},         {Act::HostSaveBank, 0x4611686b}},
         false},
        {"file opened over a project while the instrument is off",
         9,
         {{Act::HostRestoreDamaged, 0x1189e23c},
          {Act::UserSound, 0xe0a012f1},
          {Act::UserMode, 0x8645347d},
          {Act::UserKeyPress, 0x8b7212d2},
          {Act::UserExport, 0x5bc8751},
          {Act::HostTwoThreads, 0x1a5c0654},
          {Act::UserArrows, 0xd3596980},
          {Act::InstOffInRead, 0xda3d84c8},
          {Act::HostSuspendInRead, 0xcb756e6f},
          {Act::UserImport, 0xcb72033d},
          {Act::HostProgram, 0x3ebfa0d6},
          {Act::InstProtect, 0x19377b34},
          {Act::HostSavePreset, 0xc5f1f30c},
          {Act::InstPanel, 0xa9161a94},
          {Act::UserExport, 0x99a2e634},
          {Act::UserImport, 0xe4638b16},
          {Act::HostSaveBank, 0x3faa0432},
          {Act::UserArrows, 0x5fb58e39},
          {Act::HostReopen, 0xf6b8cecf},
          {Act::UserKeyPress, 0xa6dee030},
          {Act::UserKeyRelease, 0xf655f18c},
          {Act::HostRestoreParams, 0xb35e027b},
          {Act::HostParameter, 0xa582d651},
          {Act::HostRestore, 0xc796b661},
          {Act::HostParameter, 0x96ca047e},
          {Act::UserKeyPress, 0xea2cf11},
          {Act::UserReceiveItem, 0x58cfd840},
          {Act::UserType, 0xbe15403f},
          {Act::UserOpenFile, 0x596e2fc8},
          {Act::InstPanelDump, 0x6e23b50},
          {Act::HostSaveWhileReading, 0xe2545621},
          {Act::HostMidi, 0xc8e8dc01},
          {Act::InstPanel, 0x25575563},
          {Act::InstOff, 0x8d782756},
          {Act::UserOpenFile, 0xc71d5ca9},
          {Act::HostRestore, 0xd7960dee},
          {Act::UserOpenFile, 0x60c10d10},
          {Act::HostSaveBank, 0xfaa1d905}},
         false},
    };
    return list;
}

}  // namespace

class SoakThreadedSlowLists : public ::testing::TestWithParam<size_t> {};

TEST_P(SoakThreadedSlowLists, ShrunkListHoldsEveryInvariant) {
    ReplayList(LongLists()[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Lists, SoakThreadedSlowLists, ::testing::Range<size_t>(0, LongLists().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return ListId(LongLists()[info.param].name);
                         });

// ---- shrunk lists of the commands, refusals and the host's hand-over

// The soak's commands, refusals and host hand-over steps found these on the link and the effect as
// they were; each list failed then and guards its mend now, on both models.
namespace {

// Each list as found, and the same on the other model.
std::vector<Regression> OnBothModels(const std::vector<Regression>& found) {
    static std::deque<std::string> names;
    std::vector<Regression> out;
    for (const Regression& r : found) {
        out.push_back(r);
        names.push_back(std::string(r.name) + " on the other model");
        out.push_back({names.back().c_str(), static_cast<unsigned char>(r.model == 1 ? 9 : 1), r.steps,
                       r.pending, r.shows});
    }
    return out;
}

const std::vector<Regression>& CommandsAndHandOver() {
    static const std::vector<Regression> list = OnBothModels({
        // A bank received while the editor owes it (a file of everything loaded while memory protect
        // refused it): the editor put its own bytes back over what the user received (seed 1015).
        {"bank received while the editor owes it", 9, {{Act::UserReceiveItem, 0x23ae2dfc}}, false},
        // A host project restored while memory protect is on: the refusal of its banks kept the current
        // program from the instrument, and no box said what did not take (seed 1005; a host thread's
        // parameters set as read had changed the current program first).
        {"host project refused by memory protect",
         9,
         {{Act::InstPanel, 0xd8b158a0},
          {Act::UserWheelRelease, 0xd6e1b82e},
          {Act::UserKeyRelease, 0xadf007f5},
          {Act::HostTwoThreads, 0x17c5a8b7},
          {Act::InstProtect, 0xc79c10ed},
          {Act::HostRestore, 0x2aaddcc0}},
         false},
        // The same, shortest: a project holding another current program, refused as a whole.
        {"host project refused by memory protect, its current program held back",
         1,
         {{Act::UserSound, 0x1},
          {Act::HostSaveBank, 0x0},
          {Act::UserSound, 0x0},
          {Act::InstProtect, 0x0},
          {Act::HostRestore, 0x1}},
         false},
        // A kit file whose dump was lost once, the instrument answering on: never sent again (seed 1000).
        {"kit dump lost once", 1, {{Act::InstLoseSend, 0xc7a5c30b}}, false},
        // Receive All after the instrument changed its mode and current sounds unheard: the editor kept
        // its current program (seed 1006).
        {"receive all after the sounds changed unheard", 1, {{Act::UserReceiveAll, 0x8a915139}}, false},
        // A host preset handed over while Restore Data ran: gone from the editor after it (seed 1016).
        {"host preset during restore data", 1, {{Act::UserCommandBeside, 0xce061ae5}}, false},
        // A host chunk of one byte of junk was taken as loaded (seed 1001).
        {"junk chunk of one byte", 9, {{Act::HostRestoreTiny, 0x94a54cc0}}, false},
        // Automation posted by a host thread right before the project's chunk was made over it
        // (seed 1003).
        {"automation posted before a chunk", 9, {{Act::HostPostThenChunk, 0x7201e1e0}}, false},
        // A project restored as some hosts do, the chunk and then every parameter at the value
        // getParameter read when it was saved: its next save differs (seed 1003).
        {"parameters restored after the project",
         9,
         {{Act::HostSaveWhileReading, 0x8b9dc2fa}, {Act::HostRestoreParams, 0xd54897d2}},
         false},
    });
    return list;
}

}  // namespace

class SoakThreadedCommandsAndHandOver : public ::testing::TestWithParam<size_t> {};

TEST_P(SoakThreadedCommandsAndHandOver, ShrunkListHoldsEveryInvariant) {
    ReplayList(CommandsAndHandOver()[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Lists, SoakThreadedCommandsAndHandOver,
                         ::testing::Range<size_t>(0, CommandsAndHandOver().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return ListId(CommandsAndHandOver()[info.param].name);
                         });

// ---- shrunk lists of the sends that fail

// The soak found these on the link whose sends each had their own way to fail (a dump never
// acknowledged, a Cancel undone, a refusal told to nobody), and one that a build which never sends
// owed external-control sets fails.
namespace {

const std::vector<Regression>& FailingSends() {
    static const std::vector<Regression> list = OnBothModels({
        // An external-control set received, then the host's project holding the one before: the set
        // the editor owes reaches the instrument, inside the project's one dump of everything.
        {"external-control set owed after the host's project",
         9,
         {{Act::UserReceiveItem, 0x4}, {Act::HostRestore, 0x0}},
         false},
        // After the host's project, a set file opened into another set: that set alone is owed and
        // goes by itself (a build that never sends owed sets fails here).
        {"external-control set owed alone after the host's project",
         9,
         {{Act::HostRestore, 0x0}, {Act::UserOpenSetFile, 0x0}},
         false},
        // Memory protect refuses a bank file, then a second one into another bank: the second send
        // takes the first bank along, and its box names both (one that names only the first refused
        // part leaves the second untold).
        {"refusal of two banks, each named",
         1,
         {{Act::InstProtect, 0x2}, {Act::UserOpenFile, 0x105}, {Act::UserOpenFile, 0x1101}},
         false},
        // A kit file's dump the instrument applies and never acknowledges: tried again without end,
        // in silence (seed 1008).
        {"dump never acknowledged", 1, {{Act::InstLoseAck, 0x68beb144}}, false},
        // A current program never acknowledged, told once; the user's and the host's changes over it
        // after the box started three more tries and a box of their own.
        {"give-up told again over later changes",
         1,
         {{Act::UserMode, 0x4}, {Act::InstLoseAck, 0x20}},
         false,
         "told/give-up-told-again"},
        // The user's Cancel of the send of a file of everything: 1.3 to 1.9 s later the send starts
        // again by itself and completes (seed 11).
        {"cancelled send of a file", 9, {{Act::UserCancelSend, 0x4fc5450}}, false},
        // The same with Restore Data.
        {"cancelled restore data", 1, {{Act::UserCancelSend, 0x1}}, false},
        // A file of everything opened while memory protect is on and the editor closed, then a set
        // received: the box of what was refused came up with nobody to see it, and the editor opened
        // later told nothing of it (seed 493; seed 517 the same).
        {"refusal while the editor is closed, then an item received",
         9,
         {{Act::UserReceiveItem, 0xf41ce172}},
         false},
        // Memory protect refuses the host's project while the editor is closed: the same.
        {"refusal while the editor is closed",
         1,
         {{Act::HostSaveBank, 0x0},
          {Act::UserOpenFile, 0x1103},
          {Act::HostEditor, 0x0},
          {Act::InstProtect, 0x0},
          {Act::HostRestore, 0x1}},
         false},
    });
    return list;
}

}  // namespace

class SoakThreadedFailingSends : public ::testing::TestWithParam<size_t> {};

TEST_P(SoakThreadedFailingSends, ShrunkListHoldsEveryInvariant) {
    ReplayList(FailingSends()[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Lists, SoakThreadedFailingSends, ::testing::Range<size_t>(0, FailingSends().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return ListId(FailingSends()[info.param].name);
                         });

// ---- shrunk lists of what the instrument does by itself

// The soak's instrument edits and dumps a record the editor owes, chooses a sound whose slot the
// editor owes, and is switched off and on in the middle of a connection's read. These lists failed on
// the link before their mends.
namespace {

const std::vector<Regression>& InstrumentsOwnWord() {
    static const std::vector<Regression> list = OnBothModels({
        // A program of a bank the editor owes (its send refused by memory protect), edited on the
        // instrument's panel and dumped: the editor kept its own older bytes (seed 5001).
        {"panel dump of an owed program", 9, {{Act::InstPanelDump, 0x1aabadc5}}, false},
        // The same of a drum kit (seed 5006) and of a combination (seed 5018).
        {"panel dump of an owed drum kit", 1, {{Act::InstPanelDump, 0xd6767002}}, false},
        {"panel dump of an owed combination", 1, {{Act::InstPanelDump, 0x74cf54a1}}, false},
        // A program chosen on the instrument's panel whose bank the editor owes: the editor copied
        // its own unsent slot into the current program (seed 5083); the same with a combination
        // (seed 5062).
        {"panel choice of a program the editor owes", 9, {{Act::InstPanelChoose, 0x196abaa8}}, false},
        {"panel choice of a combination the editor owes", 1, {{Act::InstPanelChoose, 0xc831e555}}, false},
        // Switched off and on while the connection reads it, switched on as the question of the
        // failed read comes, answered Retry: every Retry used the ports that went away (seed 5043;
        // seeds 5037 and 5044 the same).
        {"switched off and on during a connection's read", 9, {{Act::InstOffInRead, 0x62f27be3}}, false},
        // The current program the editor owes (its dump refused), edited on the instrument's panel
        // and sent by it: the editor kept its own older sound, and the next load sent it over the
        // instrument's.
        {"panel edit of the owed current program sent by the instrument",
         1,
         {{Act::InstPanelDumpCurrent, 0x0}},
         false},
        // A bank file opened while the instrument is off; switched on, the connection's read is
        // answered after the link's wait: the late answer was taken as the instrument's own word over
        // the bank the editor owes. A kit file opened next sends what is owed.
        {"read answered after the link's wait",
         1,
         {{Act::InstSyncLate, 0x2010}, {Act::UserOpenFile, 0x101}},
         false},
        // The soak's own: a suspended effect is not held to a send or a reading again it may not
        // start, and once resumed it has sent and read them.
        {"suspended while switched off and on with other sounds",
         1,
         {{Act::HostSuspend, 0x0}, {Act::InstOffChanged, 0x1}, {Act::HostSuspend, 0x0}},
         false},
        {"suspended while one file goes into two slots",
         9,
         {{Act::HostSuspend, 0x0}, {Act::UserOpenTwoSlots, 0x5}, {Act::HostSuspend, 0x0}},
         false},
    });
    return list;
}

}  // namespace

class SoakThreadedInstrumentsOwnWord : public ::testing::TestWithParam<size_t> {};

TEST_P(SoakThreadedInstrumentsOwnWord, ShrunkListHoldsEveryInvariant) {
    ReplayList(InstrumentsOwnWord()[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Lists, SoakThreadedInstrumentsOwnWord,
                         ::testing::Range<size_t>(0, InstrumentsOwnWord().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return ListId(InstrumentsOwnWord()[info.param].name);
                         });
