// Where a host hands its state over, as hosts do it from threads of their own: the built module
// loaded with dlopen, each model, with no instrument (the product's module) and with the simulated
// instrument (the test build, connected on its own loopback). Damaged chunks change nothing,
// whatever a host posted before its chunk is superseded by it (a preset only where it replaces),
// a project restored as sequencers do (the chunk, then every parameter at its saved value) comes back
// byte for byte, and saves on one thread while another opens projects are whole and stay valid.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Support/KnownStreams.h"
#include "Support/TestHost.h"

#if !defined(TOLVA_PLUGIN_SO) || !defined(NERIMO_PLUGIN_SO) || !defined(TOLVA_SIM_PLUGIN_SO) || \
    !defined(NERIMO_SIM_PLUGIN_SO)
#error "the modules' paths are given by the build"
#endif

namespace {

struct Module {
    const char* name;
    const char* path;
    unsigned char model;
    bool instrument;  // the test build, which finds the simulated instrument at once
};

const Module kModules[] = {
    {"Tolva", TOLVA_PLUGIN_SO, 1, false},
    {"Nerimo", NERIMO_PLUGIN_SO, 9, false},
    {"TolvaOnInstrument", TOLVA_SIM_PLUGIN_SO, 1, true},
    {"NerimoOnInstrument", NERIMO_SIM_PLUGIN_SO, 9, true},
};

// A host call made on a thread of the host's own, waited for.
template <typename F>
auto OnHostThread(F&& fn) -> decltype(fn()) {
    decltype(fn()) result{};
    std::thread([&] { result = fn(); }).join();
    return result;
}

// Where two chunks first differ and how many bytes do, for a failure's message.
std::string Differences(const std::string& want, const std::string& got) {
    std::ostringstream text;
    text << got.size() << " bytes for " << want.size();
    size_t count = 0;
    for (size_t i = 0; i < std::min(want.size(), got.size()); ++i) {
        if (want[i] == got[i]) continue;
        if (count < 12)
            text << "; byte " << i << ": " << std::hex << (want[i] & 0xFF) << " -> " << (got[i] & 0xFF)
                 << std::dec;
        ++count;
    }
    text << "; " << count << " bytes differ";
    return text.str();
}

// Two presets hold the same sound, the second in slot: they differ at most in the record of the
// current sound (its bank, its number, ...), which names that slot.
bool SameSoundInSlot(const std::string& preset, const std::string& now, int slot) {
    if (preset.size() != now.size()) return false;
    size_t first = now.size();
    for (size_t i = 0; i < now.size(); ++i) {
        if (preset[i] == now[i]) continue;
        if (first == now.size()) first = i;
        if (i >= first + QorX0::kSizeCurSoundRecord) return false;
    }
    if (first == now.size()) return true;
    for (size_t i = first; i < std::min(now.size(), first + QorX0::kSizeCurSoundRecord); ++i)
        if (now[i] == static_cast<char>(slot)) return true;
    return false;
}

void PrintTo(const Module& module, std::ostream* os) {
    *os << module.name;
}

class HostEdge : public ::testing::TestWithParam<Module> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tolva-edge-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        setenv("TOLVA_LOCK_DIR", m_dir.c_str(), 1);
        ASSERT_TRUE(m_host.Load(GetParam().path));
    }
    void TearDown() override {
        if (m_effect != nullptr) m_host.Close(m_effect);
        EXPECT_TRUE(m_host.Unload());
        unsetenv("TOLVA_LOCK_DIR");
        std::filesystem::remove_all(m_dir);
    }

    // A project of the host's, made by the file code from a known image.
    std::string KnownProject(uint32_t seed) const {
        return SynthTest::StreamOf(GetParam().model, *SynthTest::KnownImage(seed), QorX0::FTYPE_VSTBANK);
    }
    // An effect switched on, as a host opens it; with nothing restored into it.
    AEffect* OpenBare() {
        AEffect* effect = m_host.Instantiate();
        if (effect == nullptr) return nullptr;
        m_host.Dispatch(effect, effOpen);
        m_host.Dispatch(effect, effSetSampleRate, 0, 0, nullptr, 48000.0f);
        m_host.Dispatch(effect, effSetBlockSize, 0, 512);
        m_host.Dispatch(effect, effMainsChanged, 0, 1);
        return effect;
    }
    // The bank chunk once two saves a moment apart agree and hold data: the instrument's memory read
    // and the host's state handed over have come in, and nothing posted is still to be made.
    std::string Settled(AEffect* effect) {
        std::string before;
        for (int i = 0; i < 600; ++i) {
            TestHost::WaitForMainThread(effect);
            std::string now = OnHostThread([&] { return TestHost::GetChunk(effect, false); });
            if (now.size() > 4 && now == before) return now;
            before = std::move(now);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ADD_FAILURE() << "the effect's state did not settle";
        return before;
    }
    // An effect that shows a project's data: the instrument's memory once read, or a project handed
    // over when no instrument is there. Its bank chunk as it then stands.
    std::string Open() {
        m_effect = OpenBare();
        if (m_effect == nullptr) return std::string();
        if (!GetParam().instrument) {
            EXPECT_EQ(OnHostThread([&] { return TestHost::SetChunk(m_effect, false, KnownProject(29)); }), 1);
        }
        return Settled(m_effect);
    }
    // A project this effect saved itself (so that restoring it and saving again gives it back), with
    // the data of a known image.
    std::string OwnProject(uint32_t seed) {
        EXPECT_EQ(OnHostThread([&] { return TestHost::SetChunk(m_effect, false, KnownProject(seed)); }), 1);
        // A knob moved makes the next save one of its own rather than the host's bytes.
        m_effect->setParameter(m_effect, 0, m_effect->getParameter(m_effect, 0) < 0.5f ? 1.0f : 0.0f);
        return Settled(m_effect);
    }

    TestHost m_host;
    std::string m_dir;
    AEffect* m_effect = nullptr;
};

// A chunk that does not load is refused and changes nothing: neither what the editor shows and saves,
// nor what a host posted before it. The empty state (what an editor with nothing to save hands over)
// and no bytes at all load, change nothing, and are not what the next save hands back.
TEST_P(HostEdge, AChunkThatDoesNotLoadChangesNothing) {
    const std::string project = Open();
    ASSERT_GT(project.size(), 4u);
    const std::string preset = OnHostThread([&] { return TestHost::GetChunk(m_effect, true); });
    ASSERT_GT(preset.size(), 4u);
    std::string otherMagic = project.substr(0, 200);
    otherMagic[3] = 'K';
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"one byte", std::string(1, '\0')},
        {"three bytes of junk", "\x01\x7F\xFF"},
        {"four bytes of junk", "Ccnk"},
        {"four bytes, one not zero", std::string("\0\0\0\1", 4)},
        {"five zero bytes", std::string(5, '\0')},
        {"the chunk header alone", project.substr(0, 160)},
        {"a chunk cut short", project.substr(0, project.size() / 2)},
        {"another header's magic", otherMagic},
    };
    for (const auto& d : damaged) {
        for (const bool asPreset : {false, true}) {
            SCOPED_TRACE(testing::Message() << d.what << (asPreset ? ", as a preset" : ", as a bank"));
            EXPECT_EQ(OnHostThread([&] { return TestHost::SetChunk(m_effect, asPreset, d.bytes); }), 0);
            TestHost::WaitForMainThread(m_effect);
            const std::string bank = OnHostThread([&] { return TestHost::GetChunk(m_effect, false); });
            EXPECT_TRUE(bank == project) << Differences(project, bank);
            EXPECT_TRUE(OnHostThread([&] { return TestHost::GetChunk(m_effect, true); }) == preset);
        }
    }
    for (const std::string& empty : {std::string(4, '\0'), std::string()}) {
        for (const bool asPreset : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << empty.size() << " bytes as a " << (asPreset ? "preset" : "bank"));
            EXPECT_EQ(OnHostThread([&] { return TestHost::SetChunk(m_effect, asPreset, empty); }), 1);
            const std::string bank = OnHostThread([&] { return TestHost::GetChunk(m_effect, false); });
            EXPECT_TRUE(bank == project) << Differences(project, bank);
            EXPECT_TRUE(OnHostThread([&] { return TestHost::GetChunk(m_effect, true); }) == preset);
        }
    }
    // What the host posted before a chunk that did not load is made.
    const float knob = m_effect->getParameter(m_effect, 0) < 0.5f ? 1.0f : 0.0f;
    const VstIntPtr program = (m_host.Dispatch(m_effect, effGetProgram) + 3) % 100;
    std::thread session([&] {
        // (A program chosen puts the knobs back where they rest: the knob after it.)
        m_host.Dispatch(m_effect, effSetProgram, 0, program);
        m_effect->setParameter(m_effect, 0, knob);
        EXPECT_EQ(TestHost::SetChunk(m_effect, false, "\x01\x7F\xFF"), 0);
    });
    session.join();
    Settled(m_effect);
    EXPECT_EQ(m_effect->getParameter(m_effect, 0), knob);
    EXPECT_EQ(m_host.Dispatch(m_effect, effGetProgram), program);
}

// The host moves every knob on its audio thread, then hands over its project (saved with every knob
// at the top) on its session thread: the project is what the editor shows, the instrument gets and a
// save gives back, byte for byte.
TEST_P(HostEdge, AutomationPostedBeforeAChunkIsSupersededByIt) {
    ASSERT_GT(Open().size(), 4u);
    for (int i = 0; i < m_effect->numParams; ++i) m_effect->setParameter(m_effect, i, 1.0f);
    const std::string project = Settled(m_effect);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::thread audio([&] {
            for (int i = 0; i < m_effect->numParams; ++i) m_effect->setParameter(m_effect, i, 0.0f);
        });
        audio.join();
        ASSERT_EQ(OnHostThread([&] { return TestHost::SetChunk(m_effect, false, project); }), 1);
        for (int i = 0; i < m_effect->numParams; ++i)
            EXPECT_EQ(m_effect->getParameter(m_effect, i), 1.0f) << "parameter " << i << " at once";
        TestHost::WaitForMainThread(m_effect);
        for (int i = 0; i < m_effect->numParams; ++i)
            EXPECT_EQ(m_effect->getParameter(m_effect, i), 1.0f) << "parameter " << i;
        const std::string saved = Settled(m_effect);
        EXPECT_TRUE(saved == project) << Differences(project, saved);
    }
}

// The host chooses a program, then hands over a preset (one sound, which says nothing of which slot is
// current): the program chosen stays chosen, with the preset's sound in it.
TEST_P(HostEdge, AProgramChosenJustBeforeAPresetStaysChosen) {
    ASSERT_GT(Open().size(), 4u);
    const std::string preset = OnHostThread([&] { return TestHost::GetChunk(m_effect, true); });
    ASSERT_GT(preset.size(), 4u);
    const VstIntPtr before = m_host.Dispatch(m_effect, effGetProgram);
    for (const VstIntPtr chosen : {(before + 4) % 100, (before + 9) % 100}) {
        SCOPED_TRACE(chosen);
        std::thread session([&] {
            m_host.Dispatch(m_effect, effSetProgram, 0, chosen);
            EXPECT_EQ(TestHost::SetChunk(m_effect, true, preset), 1);
            EXPECT_EQ(m_host.Dispatch(m_effect, effGetProgram), chosen) << "at once";
        });
        session.join();
        Settled(m_effect);
        EXPECT_EQ(m_host.Dispatch(m_effect, effGetProgram), chosen);
        // The preset's sound, in the slot chosen: a preset saved names the slot of its sound.
        const std::string now = OnHostThread([&] { return TestHost::GetChunk(m_effect, true); });
        EXPECT_TRUE(SameSoundInSlot(preset, now, static_cast<int>(chosen))) << Differences(preset, now);
    }
    // A bank chunk holds which slot is current: one chosen before it is not made over it.
    const std::string project = Settled(m_effect);
    const VstIntPtr saved = m_host.Dispatch(m_effect, effGetProgram);
    std::thread session([&] {
        m_host.Dispatch(m_effect, effSetProgram, 0, (saved + 5) % 100);
        EXPECT_EQ(TestHost::SetChunk(m_effect, false, project), 1);
    });
    session.join();
    const std::string again = Settled(m_effect);
    EXPECT_EQ(m_host.Dispatch(m_effect, effGetProgram), saved);
    EXPECT_TRUE(again == project) << Differences(project, again);
}

// A project opened and saved twice by a host that restores every parameter after the chunk, at the
// value getParameter reported when it saved: nobody touched it, and it stays byte for byte. Setting a
// knob to where it stands moves nothing: it would count as moved (and go to the instrument), and the
// save made then is the editor's own, not the project's bytes.
TEST_P(HostEdge, AProjectRestoredAsSequencersDoComesBackByteForByte) {
    ASSERT_GT(Open().size(), 4u);
    const struct {
        const char* what;
        std::string project;
    } cases[] = {
        // Saved elsewhere: no knob moved, every bank of each kind named as an older save did.
        {"a project from elsewhere", KnownProject(43)},
        {"its own save, a knob moved", OwnProject(47)},
    };
    m_host.Close(m_effect);
    m_effect = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Opened, saved with the host's record of the parameters, and closed.
        m_effect = OpenBare();
        ASSERT_NE(m_effect, nullptr);
        ASSERT_EQ(OnHostThread([&] { return TestHost::SetChunk(m_effect, false, c.project); }), 1);
        ASSERT_TRUE(Settled(m_effect) == c.project);
        const std::vector<float> params = TestHost::ReadParameters(m_effect);
        m_host.Close(m_effect);
        m_effect = nullptr;
        for (int open = 0; open < 2; ++open) {
            SCOPED_TRACE(open);
            m_effect = OpenBare();
            ASSERT_NE(m_effect, nullptr);
            EXPECT_EQ(OnHostThread([&] { return TestHost::RestoreProject(m_effect, c.project, params); }), 1);
            const std::string saved = Settled(m_effect);
            EXPECT_TRUE(saved == c.project) << Differences(c.project, saved);
            EXPECT_EQ(TestHost::ReadParameters(m_effect), params);
            m_host.Close(m_effect);
            m_effect = nullptr;
        }
    }
}

// An autosave thread saves while the window's thread opens one project after another: every save is
// one of the two projects, whole, and the buffer a save handed out keeps its bytes until the next save.
TEST_P(HostEdge, SavesWhileAnotherThreadOpensProjectsAreWholeAndStayValid) {
    ASSERT_GT(Open().size(), 4u);
    const std::string one = OwnProject(53);
    const std::string two = OwnProject(59);
    ASSERT_NE(one, two);
    std::atomic<bool> done{false};
    std::thread window([&] {
        for (int i = 0; i < 60; ++i)
            EXPECT_EQ(TestHost::SetChunk(m_effect, false, i % 2 == 0 ? one : two), 1);
        done.store(true);
    });
    std::thread autosave([&] {
        const char* last = nullptr;
        std::string lastBytes;
        int saves = 0;
        while (!done.load() || saves < 10) {
            void* data = nullptr;
            // The buffer handed out before is still what it was, whatever the other thread loaded.
            if (last != nullptr) {
                EXPECT_EQ(std::memcmp(last, lastBytes.data(), lastBytes.size()), 0) << "save " << saves;
            }
            const VstIntPtr size = m_effect->dispatcher(m_effect, effGetChunk, 0, 0, &data, 0.0f);
            ASSERT_GT(size, 4);
            last = static_cast<const char*>(data);
            lastBytes.assign(last, static_cast<size_t>(size));
            EXPECT_TRUE(lastBytes == one || lastBytes == two)
                << "save " << saves << ": " << Differences(one, lastBytes);
            ++saves;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    window.join();
    autosave.join();
}

INSTANTIATE_TEST_SUITE_P(BothModels, HostEdge, ::testing::ValuesIn(kModules),
                         [](const testing::TestParamInfo<Module>& info) {
                             return std::string(info.param.name);
                         });

using HostEdgeThreaded = HostEdge;

// Four host threads at once for a few seconds, as a host in a session: the audio thread plays notes
// and program changes and automates the knobs, the window's thread idles the editor and reads the
// parameters, the session thread opens projects and presets and chooses programs, and a second
// session thread saves. Every save is a whole chunk; nothing crashes, races or waits for ever.
TEST_P(HostEdgeThreaded, FourHostThreadsForAFewSeconds) {
    ASSERT_GT(Open().size(), 4u);
    const std::string one = OwnProject(67);
    const std::string two = OwnProject(71);
    const std::string preset = OnHostThread([&] { return TestHost::GetChunk(m_effect, true); });
    std::atomic<bool> stop{false};
    auto until = [&](const std::function<void(int)>& step) {
        return std::thread([&stop, step] {
            for (int i = 0; !stop.load(); ++i) step(i);
        });
    };
    std::vector<std::thread> threads;
    threads.push_back(until([&](int i) {
        const unsigned char key = static_cast<unsigned char>(48 + i % 24);
        std::vector<VstMidiEvent> events = {TestHost::Midi(0, 0x90, key, 100),
                                            TestHost::Midi(200, 0x80, key, 0)};
        if (i % 50 == 0) events.push_back(TestHost::Midi(300, 0xC0, static_cast<unsigned char>(i / 50 % 16)));
        m_effect->setParameter(m_effect, i % 12, static_cast<float>(i % 128) / 127.0f);
        EXPECT_TRUE(TestHost::Process(m_effect, events, 256));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }));
    threads.push_back(until([&](int i) {
        m_host.Dispatch(m_effect, effEditIdle);
        char text[64] = {};
        m_host.Dispatch(m_effect, effGetParamDisplay, i % 12, 0, text);
        m_host.Dispatch(m_effect, effGetProgramName, 0, 0, text);
        const float value = m_effect->getParameter(m_effect, i % 12);
        EXPECT_TRUE(value >= 0.0f && value <= 1.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }));
    threads.push_back(until([&](int i) {
        switch (i % 4) {
            case 0:
                EXPECT_EQ(TestHost::SetChunk(m_effect, false, i % 8 == 0 ? one : two), 1);
                break;
            case 1:
                m_host.Dispatch(m_effect, effSetProgram, 0, i % 100);
                break;
            case 2:
                EXPECT_EQ(TestHost::SetChunk(m_effect, true, preset), 1);
                break;
            default:
                EXPECT_GT(TestHost::GetChunk(m_effect, true).size(), 4u);
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }));
    // Saves spread over the run, each loaded back into a fresh effect below (only this thread adds).
    std::vector<std::string> saves;
    threads.push_back(until([&](int i) {
        void* data = nullptr;
        const VstIntPtr size = m_effect->dispatcher(m_effect, effGetChunk, 0, 0, &data, 0.0f);
        ASSERT_EQ(static_cast<size_t>(size), one.size());
        EXPECT_EQ(std::memcmp(data, one.data(), 8), 0);
        if (i % 16 == 0 && saves.size() < 8) saves.emplace_back(static_cast<const char*>(data), one.size());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }));
    std::this_thread::sleep_for(std::chrono::seconds(3));
    stop.store(true);
    for (std::thread& t : threads) t.join();
    // Still answering: the project handed over last is what it shows.
    EXPECT_EQ(OnHostThread([&] { return TestHost::SetChunk(m_effect, false, one); }), 1);
    const std::string saved = Settled(m_effect);
    EXPECT_TRUE(saved == one) << Differences(one, saved);
    m_host.Close(m_effect);
    m_effect = nullptr;

    // Every save taken is a whole state: it loads into a fresh effect as it is, and holds one of the
    // two projects' banks whole (the other threads change only the current sounds and the knobs), not
    // part of each.
    ASSERT_FALSE(saves.empty());
    for (size_t n = 0; n < saves.size(); ++n) {
        SCOPED_TRACE("save " + std::to_string(n));
        const std::string& save = saves[n];
        size_t onlyOne = 0, onlyTwo = 0;
        for (size_t i = 0; i < save.size(); ++i) {
            if (save[i] == one[i] && save[i] != two[i]) ++onlyOne;
            if (save[i] == two[i] && save[i] != one[i]) ++onlyTwo;
        }
        // The current sounds and the knobs the other threads change are a few hundred bytes; a save
        // torn anywhere in the banks holds thousands of bytes of each project.
        EXPECT_LT(std::min(onlyOne, onlyTwo), save.size() / 100)
            << onlyOne << " bytes only the first project holds, " << onlyTwo << " only the second";
        m_effect = OpenBare();
        ASSERT_NE(m_effect, nullptr);
        ASSERT_EQ(OnHostThread([&] { return TestHost::SetChunk(m_effect, false, save); }), 1);
        const std::string loaded = Settled(m_effect);
        EXPECT_TRUE(loaded == save) << Differences(save, loaded);
        m_host.Close(m_effect);
        m_effect = nullptr;
    }
}

INSTANTIATE_TEST_SUITE_P(BothModels, HostEdgeThreaded, ::testing::ValuesIn(kModules),
                         [](const testing::TestParamInfo<Module>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
