// The two plug-in modules built from the same code, the Tolva's and the Nerimo's, as a host meets
// them: each scans as a plug-in of its own (its name and unique id), both run at once in one host,
// each under its own single-instance lock, and each connects to an instrument of its own model.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "Support/TestHost.h"

#if !defined(TOLVA_PLUGIN_SO) || !defined(NERIMO_PLUGIN_SO) || !defined(TOLVA_SIM_PLUGIN_SO) || \
    !defined(NERIMO_SIM_PLUGIN_SO)
#error "the modules' paths are given by the build"
#endif

namespace {

struct Module {
    const char* path;     // the product's module
    const char* simPath;  // its test build, with a simulated instrument of its model
    int model;
    const char* name;
    const char* standalone;  // its product inside the standalone program
    VstInt32 uniqueID;
    const char* lock;
};

const Module kModules[] = {
    {TOLVA_PLUGIN_SO, TOLVA_SIM_PLUGIN_SO, 1, "Tolva Plug-In Editor", "Tolva Editor",
     VstFourCC('V', 'T', 'L', 'V'), "com.velk.TolvaPlugInEditor.lock"},
    {NERIMO_PLUGIN_SO, NERIMO_SIM_PLUGIN_SO, 9, "Nerimo Plug-In Editor", "Nerimo Editor",
     VstFourCC('V', 'M', 'R', 'L'), "com.velk.NerimoPlugInEditor.lock"},
};

class BothModules : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tolva-models-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        setenv("TOLVA_LOCK_DIR", m_dir.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("TOLVA_LOCK_DIR");
        unsetenv("TOLVA_SIM_REPORT");
        std::filesystem::remove_all(m_dir);
    }
    bool LockFileExists(const char* name) const { return std::filesystem::exists(m_dir + "/" + name); }

    std::string m_dir;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(BothModules, EachScansAsAPlugInOfItsOwn) {
    for (const Module& m : kModules) {
        SCOPED_TRACE(m.name);
        TestHost host;
        ASSERT_TRUE(host.Load(m.path)) << dlerror();
        const TestHost::ScanResult scan = host.Scan();
        ASSERT_TRUE(scan.instantiated);
        EXPECT_EQ(scan.name, m.name);
        EXPECT_EQ(scan.product, m.name);
        EXPECT_EQ(scan.vendor, "VELK");
        EXPECT_EQ(scan.uniqueID, m.uniqueID);
        EXPECT_EQ(scan.category, kPlugCategSynth);
        EXPECT_NE(scan.flags & effFlagsHasEditor, 0);
        EXPECT_FALSE(LockFileExists(m.lock));
        EXPECT_TRUE(host.Unload());
        // Its own program announces itself with the effect's name followed by "Host".
        TestHost program(std::string(m.name) + "Host");
        ASSERT_TRUE(program.Load(m.path)) << dlerror();
        EXPECT_EQ(program.Scan().product, m.standalone);
        EXPECT_TRUE(program.Unload());
    }
}

TEST_F(BothModules, BothRunAtOnceInOneHostEachUnderItsOwnLock) {
    TestHost tolva, nerimo;
    ASSERT_TRUE(tolva.Load(kModules[0].path)) << dlerror();
    ASSERT_TRUE(nerimo.Load(kModules[1].path)) << dlerror();
    AEffect* a = tolva.Instantiate();
    ASSERT_NE(a, nullptr);
    // The Tolva's lock does not keep the Nerimo's module from starting.
    AEffect* b = nerimo.Instantiate();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->uniqueID, kModules[0].uniqueID);
    EXPECT_EQ(b->uniqueID, kModules[1].uniqueID);
    EXPECT_TRUE(LockFileExists(kModules[0].lock));
    EXPECT_TRUE(LockFileExists(kModules[1].lock));
    // A second instance of either model is refused while the first runs.
    EXPECT_EQ(nerimo.Instantiate(), nullptr);
    EXPECT_EQ(tolva.Instantiate(), nullptr);
    tolva.Close(a);
    EXPECT_FALSE(LockFileExists(kModules[0].lock));
    EXPECT_TRUE(LockFileExists(kModules[1].lock));
    nerimo.Close(b);
    EXPECT_FALSE(LockFileExists(kModules[1].lock));
    EXPECT_TRUE(tolva.Unload());
    EXPECT_TRUE(nerimo.Unload());
}

TEST_F(BothModules, EachConnectsToAnInstrumentOfItsOwnModel) {
    for (const Module& m : kModules) {
        SCOPED_TRACE(m.name);
        const std::string report = m_dir + "/report-" + std::to_string(m.model) + ".txt";
        setenv("TOLVA_SIM_REPORT", report.c_str(), 1);
        TestHost host;
        ASSERT_TRUE(host.Load(m.simPath)) << dlerror();
        AEffect* effect = host.Instantiate();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->uniqueID, m.uniqueID);
        host.Dispatch(effect, effOpen);
        // Resumed, it connects; connected, a save holds the instrument's data.
        host.Dispatch(effect, effMainsChanged, 0, 1);
        bool connected = false;
        for (int i = 0; i < 400 && !connected; ++i) {
            void* data = nullptr;
            connected = host.Dispatch(effect, effGetChunk, 0, 0, &data) > 4;
            if (!connected) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_TRUE(connected);
        host.Close(effect);
        // Unloaded, the instrument writes what it saw one last time.
        EXPECT_TRUE(host.Unload());
        const std::string seen = ReadAll(report);
        EXPECT_NE(seen.find("model=" + std::to_string(m.model) + "\n"), std::string::npos) << seen;
        EXPECT_NE(seen.find("inquiries=1\n"), std::string::npos) << seen;
    }
}

}  // namespace
