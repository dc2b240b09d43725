// The project's state through the built plug-in, as a host keeps it: bank and preset chunks handed
// over and asked back, holding what they held, in the instance that took them and in a fresh one, for
// both models; what cannot load is refused and changes nothing. No instrument is connected here, which
// is how hosts usually open a project.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "Support/KnownStreams.h"
#include "Support/TempConfigHome.h"
#include "Support/TestHost.h"

#ifndef TOLVA_PLUGIN_SO
#error "the plug-in's path is given by the build"
#endif

namespace {

using namespace SynthTest;

class PluginChunks : public ::testing::TestWithParam<unsigned char> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tolva-chunks-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        setenv("TOLVA_LOCK_DIR", m_dir.c_str(), 1);
        ASSERT_TRUE(m_host.Load(TOLVA_PLUGIN_SO)) << dlerror();
    }
    void TearDown() override {
        EXPECT_TRUE(m_host.Unload());
        unsetenv("TOLVA_LOCK_DIR");
        std::filesystem::remove_all(m_dir);
    }
    AEffect* Open() {
        auto* effect = static_cast<AEffect*>(m_host.CreateInstance(GetParam()));
        if (effect != nullptr) m_host.Dispatch(effect, effOpen);
        return effect;
    }
    std::string Get(AEffect* effect, bool preset) {
        void* data = nullptr;
        const VstIntPtr size = m_host.Dispatch(effect, effGetChunk, preset ? 1 : 0, 0, &data);
        if (size <= 0 || data == nullptr) return std::string();
        return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
    }
    VstIntPtr Set(AEffect* effect, bool preset, const std::string& bytes) {
        return m_host.Dispatch(effect, effSetChunk, preset ? 1 : 0, static_cast<VstIntPtr>(bytes.size()),
                               const_cast<char*>(bytes.data()));
    }

    // What a chunk holds, read into an initial image (null when it does not load).
    std::unique_ptr<QorX0::CHUNK_REMOTESYNTH> Held(const std::string& chunk) {
        auto image = std::make_unique<QorX0::CHUNK_REMOTESYNTH>();
        QorX0::InitAllChunk(image.get());
        QorX0::PERSISTPARAMS params{};
        params.image = image.get();
        std::istringstream is(chunk, std::ios::binary);
        if (!QorX0::PersistLoadStream(is, GetParam(), &params)) return nullptr;
        return image;
    }
    // The two chunks hold the same editor data: every record of the instrument's memory, the current
    // sounds and the mode; a preset, the same sound (a combination here).
    void ExpectSameData(const std::string& got, const std::string& want, bool preset) {
        auto a = Held(got), b = Held(want);
        ASSERT_TRUE(a && b);
        if (preset) {
            EXPECT_TRUE(SameBytes(*a, *b, QorX0::kAreaCurCombi.offset, QorX0::kSizeCombi));
            return;
        }
        const unsigned programs = QorX0::ProgramBankCount(GetParam()) * QorX0::kAreaPrograms.BankSize();
        EXPECT_TRUE(SameBytes(*a, *b, QorX0::kAreaPrograms.offset, programs));
        EXPECT_TRUE(SameBytes(*a, *b, 0, QorX0::kAreaExtControls.offset));
        EXPECT_TRUE(SameBytes(*a, *b, QorX0::kAreaCombis.offset,
                              QorX0::kAreaCurMulti.End() - QorX0::kAreaCombis.offset));
        EXPECT_EQ(a->mode, b->mode);
    }

    Sim::TempConfigHome m_config;
    TestHost m_host;
    std::string m_dir;
};

TEST_P(PluginChunks, BankAndPresetChunksComeBackWithTheirData) {
    const unsigned char model = GetParam();
    auto known = KnownImage(71);
    const std::string bank = StreamOf(model, *known, QorX0::FTYPE_VSTBANK);
    const std::string preset = StreamOf(model, *known, QorX0::FTYPE_VSTCOMBI);

    AEffect* a = Open();
    ASSERT_NE(a, nullptr);
    // A project saved before anything was handed over holds the empty state.
    const std::string empty(4, '\0');
    EXPECT_EQ(Get(a, false), empty);
    EXPECT_EQ(Get(a, true), empty);
    EXPECT_EQ(Set(a, false, empty), 1);

    EXPECT_EQ(Set(a, false, bank), 1);
    const std::string saved = Get(a, false);
    ExpectSameData(saved, bank, false);
    // Nothing changed since: the host gets its own bytes back, and its project stays as it was.
    EXPECT_EQ(saved, bank);
    // What cannot load is refused; the state stays.
    std::string broken = bank.substr(0, bank.size() - 100);
    EXPECT_EQ(Set(a, false, broken), 0);
    EXPECT_EQ(Set(a, true, "not a chunk of ours"), 0);
    EXPECT_EQ(Get(a, false), saved);

    // A combination preset goes on top of it: the bank holds the bank with that combination. The
    // bank left the editor in program mode: a preset save is its current program.
    auto other = KnownImage(72);
    const std::string combination = StreamOf(model, *other, QorX0::FTYPE_VSTCOMBI);
    EXPECT_EQ(Set(a, true, combination), 1);
    auto withIt = Held(Get(a, false));
    ASSERT_TRUE(withIt);
    EXPECT_TRUE(SameBytes(*withIt, *other, QorX0::kAreaCurCombi.offset, QorX0::kSizeCombi));
    EXPECT_TRUE(SameBytes(*withIt, *known, QorX0::kAreaCombis.offset, QorX0::kAreaCombis.Size()));
    auto program = Held(Get(a, true));
    ASSERT_TRUE(program);
    EXPECT_TRUE(SameBytes(*program, *known, QorX0::kAreaCurProgram.offset, QorX0::kSizeProgram));
    m_host.Close(a);

    // A fresh instance restores what the host kept.
    for (const std::string* state : {&bank, &preset}) {
        AEffect* b = Open();
        ASSERT_NE(b, nullptr);
        const bool isPreset = state == &preset;
        EXPECT_EQ(Set(b, isPreset, *state), 1);
        ExpectSameData(Get(b, isPreset), *state, isPreset);
        if (!isPreset) {
            EXPECT_EQ(Get(b, isPreset), *state);
        }
        m_host.Close(b);
    }
}

INSTANTIATE_TEST_SUITE_P(BothModels, PluginChunks, ::testing::Values(1, 9));

}  // namespace
