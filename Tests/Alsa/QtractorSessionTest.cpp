// Qtractor opens a session whose MIDI track holds the plug-in, switched on, with the instrument on
// the kernel's sequencer behind a DIN interface: a new session (no state of the plug-in's yet) and one
// saved before (the plug-in's bank chunk in it). Qtractor makes its own calls in its own order (the
// plug-in loaded on its main thread while it builds its window), and the effect's connection reads
// the instrument's whole memory meanwhile, for minutes. Qtractor's main window comes up with the
// session loaded while that read runs: no call of Qtractor's waits for the transfer. If it does not, the test
// prints where Qtractor's threads stand. Both models.
//
// Qtractor, a dummy JACK server and Xvfb are this test's own processes. Qtractor not installed is a
// failure (the test command installs it), as is a missing sequencer (the real-ALSA stage runs this).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Common/Files/Persist.h"
#include "Common/Model/SynthData.h"
#include "SequencerFixture.h"
#include "Support/KnownStreams.h"
#include "Support/SimAlsaClient.h"
#include "Support/SimInstrument.h"
#include "Support/SimTransfers.h"
#include "Support/XvfbServer.h"
#include "TopLevelWindows.h"

namespace {

namespace fs = std::filesystem;

bool OnPath(const char* program) {
    const std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// A program of this test's, its output in a log; stopped (TERM, then KILL) with the object.
class Child {
public:
    Child(const std::vector<std::string>& argv, const fs::path& log, const fs::path& cwd = "/") {
        m_pid = fork();
        if (m_pid == 0) {
            const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (out >= 0) {
                dup2(out, 1);
                dup2(out, 2);
            }
            const int null = open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (null >= 0) dup2(null, 0);
            if (chdir(cwd.c_str()) != 0) _exit(126);
            std::vector<char*> args;
            for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            execvp(args[0], args.data());
            _exit(127);
        }
    }
    ~Child() { Stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t Pid() const { return m_pid; }
    bool Running() {
        if (m_pid <= 0) return false;
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            return false;
        }
        return true;
    }
    void Stop() {
        if (!Running()) return;
        kill(m_pid, SIGTERM);
        for (int i = 0; i < 300 && Running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (Running()) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
};

// Where each thread of a process stands, as the debugger tells; empty without one.
std::string StacksOf(pid_t pid) {
    if (!OnPath("gdb")) return "(no gdb here to show Qtractor's threads)";
    const std::string command = "gdb -p " + std::to_string(pid) +
                                " -batch -nx -ex 'set pagination off' -ex 'thread apply all bt 30' 2>&1 |"
                                " grep -E '^(Thread|#)'";
    std::string all;
    if (FILE* out = popen(command.c_str(), "r")) {
        char line[1024];
        while (fgets(line, sizeof line, out)) all += line;
        pclose(out);
    }
    return all;
}

// A chunk as Qtractor keeps it in its session: Qt's compressed form (the length as 4 big-endian bytes,
// then zlib), in base64.
std::string QtractorChunk(const std::string& chunk) {
    uLongf size = compressBound(static_cast<uLong>(chunk.size()));
    std::string packed(4 + size, '\0');
    const uint32_t n = static_cast<uint32_t>(chunk.size());
    for (int i = 0; i < 4; ++i) packed[i] = static_cast<char>(n >> (24 - 8 * i));
    if (compress(reinterpret_cast<Bytef*>(&packed[4]), &size, reinterpret_cast<const Bytef*>(chunk.data()),
                 static_cast<uLong>(chunk.size())) != Z_OK)
        return "";
    packed.resize(4 + size);
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < packed.size(); i += 3) {
        uint32_t v = static_cast<uint8_t>(packed[i]) << 16;
        if (i + 1 < packed.size()) v |= static_cast<uint8_t>(packed[i + 1]) << 8;
        if (i + 2 < packed.size()) v |= static_cast<uint8_t>(packed[i + 2]);
        text += digits[(v >> 18) & 63];
        text += digits[(v >> 12) & 63];
        text += i + 1 < packed.size() ? digits[(v >> 6) & 63] : '=';
        text += i + 2 < packed.size() ? digits[v & 63] : '=';
    }
    return text;
}

// The model, and whether the session was saved with the plug-in's state.
class QtractorSession : public ::testing::TestWithParam<std::tuple<unsigned char, bool>> {
protected:
    void SetUp() override {
        if (!AlsaTest::HaveSequencer()) GTEST_SKIP() << AlsaTest::kNoSequencer;
        ASSERT_TRUE(OnPath("qtractor") && OnPath("jackd") && OnPath("jack_wait"))
            << "Qtractor or JACK is not installed (Tools/setup.sh --tests installs them)";
        char pattern[] = "/tmp/tolva-qtractor-session-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        for (const char* sub : {"plugins", "config/rncbc.org", "cache", "run", "cwd", "session"})
            fs::create_directories(m_dir / sub);
        chmod((m_dir / "run").c_str(), 0700);
        const bool nerimo = Model() == QorX0::kPmidNerimo;
        const fs::path module = nerimo ? NERIMO_PLUGIN_SO : TOLVA_PLUGIN_SO;
        m_plugin = m_dir / "plugins" / module.filename();
        fs::copy_file(module, m_plugin);
        std::ofstream(m_dir / "config/rncbc.org/Qtractor.conf")
            << "[AutoSave]\nEnabled=false\n\n[Default]\nSessionBackup=false\n\n"
               "[Options]\nDisplay\\StdoutCapture=false\n";

        // The instrument switched on, its memory unlike the editor's.
        m_sim = std::make_unique<Sim::SimInstrument>(nerimo ? Sim::Model::Nerimo : Sim::Model::Tolva, 0);
        m_sim->With([](Sim::SimCore& c) { c.Image().FillFactory(7); });
        m_client = std::make_unique<Sim::SimAlsaClient>(*m_sim);
        ASSERT_TRUE(m_client->Ok()) << m_client->Error();
        // Behind a DIN interface: the whole memory takes minutes to arrive.
        m_sim->SetPacing(Sim::Pacing::Din(Sim::SimAlsaClient::kMaxEventBytes));

        m_xvfb = std::make_unique<CXvfbServer>("1280x1024x24");
        ASSERT_TRUE(m_xvfb->Available()) << "no X server: " << m_xvfb->Reason();
        m_windows = std::make_unique<CTopLevelWindows>(m_xvfb->Name());
        ASSERT_TRUE(m_windows->Ok());
        // A desktop, as a musician's: windows come up through a window manager.
        std::string noManager;
        ASSERT_TRUE(m_windows->StartWindowManager(&noManager)) << "no window manager: " << noManager;

        // Everything the programs started here read from their environment.
        const std::string jack = "tolva-qtractor-" + std::to_string(getpid());
        const std::pair<const char*, std::string> env[] = {
            {"DISPLAY", m_xvfb->Name()},
            {"HOME", m_dir.string()},
            {"XDG_CONFIG_HOME", (m_dir / "config").string()},
            {"XDG_CACHE_HOME", (m_dir / "cache").string()},
            {"XDG_RUNTIME_DIR", (m_dir / "run").string()},
            {"TOLVA_LOCK_DIR", m_dir.string()},
            {"VST_PATH", (m_dir / "plugins").string()},
            {"LXVST_PATH", (m_dir / "plugins").string()},
            {"JACK_DEFAULT_SERVER", jack},
            {"JACK_NO_START_SERVER", "1"},
        };
        for (const auto& [name, value] : env) {
            const char* old = std::getenv(name);
            m_oldEnv.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            setenv(name, value.c_str(), 1);
        }
        m_jack = std::make_unique<Child>(
            std::vector<std::string>{"jackd", "-n", jack, "-d", "dummy", "-r", "48000", "-p", "1024"},
            m_dir / "jackd.log");
        ASSERT_EQ(std::system("jack_wait -w -t 60 >/dev/null 2>&1"), 0)
            << "the dummy JACK server did not start:\n"
            << ReadAll(m_dir / "jackd.log");
    }
    void TearDown() override {
        m_qtractor.reset();
        m_jack.reset();
        m_windows.reset();
        m_xvfb.reset();
        m_client.reset();
        m_sim.reset();
        for (const auto& [name, value] : m_oldEnv) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        if (!m_dir.empty()) fs::remove_all(m_dir);
    }

    unsigned char Model() const { return std::get<0>(GetParam()); }
    bool Saved() const { return std::get<1>(GetParam()); }

    // One MIDI track that holds the plug-in, switched on: in a new session with no state of its own,
    // in a saved one with the bank chunk Qtractor saved (a project unlike the instrument's memory).
    fs::path WriteSession() {
        std::string configs;
        if (Saved()) {
            auto image = SynthTest::KnownImage(83);
            QorX0::PERSISTPARAMS params{};
            params.kind = QorX0::FTYPE_VSTBANK;
            params.image = image.get();
            params.filter = QorX0::FXBFILTERINFO{0x80, 128, 0xFF, 128, 0x80, 128, 40, 251, 0, 1, {0, 0}};
            std::ostringstream chunk(std::ios::binary);
            EXPECT_TRUE(QorX0::PersistSaveStream(chunk, Model(), &params));
            configs = "     <configs>\n      <config key=\"chunk\">" + QtractorChunk(std::move(chunk).str()) +
                      "</config>\n     </configs>\n";
        }
        const fs::path session = m_dir / "session" / "check.qtr";
        std::ofstream(session) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE qtractorSession>\n"
                                  "<session version=\"0.9.31\" name=\"check\">\n <properties>\n"
                                  "  <sample-rate>48000</sample-rate>\n </properties>\n <tracks>\n"
                                  "  <track type=\"midi\" name=\"Synth\">\n   <plugins>\n"
                                  "    <plugin type=\"VST2\">\n     <filename>"
                               << m_plugin.string()
                               << "</filename>\n     <index>0</index>\n     <activated>1</activated>\n"
                               << configs
                               << "    </plugin>\n   </plugins>\n  </track>\n </tracks>\n</session>\n";
        return session;
    }

    // Once the instrument has been asked for its whole memory; false when Qtractor ended first or
    // the limit passed.
    bool WaitWholeMemoryRequested(int seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < until && m_qtractor->Running()) {
            if (Sim::Heard(*m_sim, Sim::Rx::AllReq) > 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    // Qtractor's main window once it is up with the session while the instrument still sends its
    // memory: viewable and named after the session, which Qtractor does once its load (every call it
    // makes into the plug-in as it opens the session) is over; a window whose load waits is named
    // as an untitled one. Empty when the read ended first, Qtractor ended or the limit passed.
    std::string WaitWindowDuringRead(const fs::path& session, int seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < until && m_qtractor->Running() && !m_sim->WaitIdle(0)) {
            const std::string shown = m_windows->Shown("qtractor");
            if (shown.find(session.filename().string()) != std::string::npos) return shown;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return "";
    }

    fs::path m_dir;
    fs::path m_plugin;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_oldEnv;
    std::unique_ptr<Sim::SimInstrument> m_sim;
    std::unique_ptr<Sim::SimAlsaClient> m_client;
    std::unique_ptr<CXvfbServer> m_xvfb;
    std::unique_ptr<CTopLevelWindows> m_windows;
    std::unique_ptr<Child> m_jack;
    std::unique_ptr<Child> m_qtractor;
};

TEST_P(QtractorSession, TheMainWindowComesUpWhileTheConnectionReadsTheInstrument) {
    const fs::path session = WriteSession();
    const auto started = std::chrono::steady_clock::now();
    m_qtractor = std::make_unique<Child>(std::vector<std::string>{"qtractor", session.string()},
                                         m_dir / "qtractor.log", m_dir / "cwd");
    // Qtractor loads the session and switches the effect on; its connection then asks for the memory
    // (a slow start under emulation: the limits are generous, and only what happened is asserted).
    ASSERT_TRUE(WaitWholeMemoryRequested(120))
        << "the effect never asked the instrument for its memory; Qtractor said:\n"
        << ReadAll(m_dir / "qtractor.log");
    // The instrument answers at once and sends for minutes.
    const auto asked = std::chrono::steady_clock::now();
    while (m_sim->WaitIdle(0) && std::chrono::steady_clock::now() - asked < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_FALSE(m_sim->WaitIdle(0)) << "the instrument did not send its memory";
    const std::string shown = WaitWindowDuringRead(session, 100);
    const double shownAfter =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const bool reading = !m_sim->WaitIdle(0);
    const std::string stacks = shown.empty() && m_qtractor->Running() ? StacksOf(m_qtractor->Pid()) : "";
    EXPECT_FALSE(shown.empty())
        << "Qtractor's window did not come up with the session while the effect read the "
           "instrument"
        << (m_qtractor->Running() ? "" : " (Qtractor ended)") << (reading ? "" : " (the read ended first)")
        << "; Qtractor said:\n"
        << ReadAll(m_dir / "qtractor.log") << "\nthe windows:\n"
        << m_windows->Describe() << "its threads:\n"
        << stacks;
    if (!shown.empty())
        std::printf("Qtractor's window \"%s\" up %.1f s after its start, the read still running\n",
                    shown.c_str(), shownAfter);
    // Qtractor closes the session as the user would, the read still running.
    m_qtractor->Stop();
}

INSTANTIATE_TEST_SUITE_P(BothModels, QtractorSession,
                         ::testing::Combine(::testing::Values(QorX0::kPmidTolva, QorX0::kPmidNerimo),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == QorX0::kPmidTolva ? "Tolva"
                                                                                             : "Nerimo") +
                                    (std::get<1>(info.param) ? "SavedSession" : "NewSession");
                         });

}  // namespace
