// The editor window on a real X server (a private Xvfb started here), as a musician's screen has it:
// from the host's open to the first frame put to the server, and what the open editor costs while
// nothing changes, as a share of one core for the editor's process and for the server it draws on
// (after four seconds left alone, its idle timer running at its own pace on the run loop, for six
// seconds). Figures
// are printed, never asserted; without Xvfb the benchmarks say so and stop.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Common/Editor/QorVstEditor.h"
#include "Common/Plugin/AtomicInstance.h"
#include "Common/Plugin/QorVst.h"
#include "Hfc/Core/HfcDialogs.h"
#include "Hfc/X11/HfcX11.h"
#include "Linux/RunLoop.h"
#include "Support/TempConfigHome.h"
#include "Support/XvfbServer.h"

#define XEvent XlibEvent
#include <X11/Xlib.h>

#include "XvfbHost.h"

namespace {

VstIntPtr Host(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void* ptr, float) {
    if (opcode == audioMasterVersion) return 2400;
    if (opcode == audioMasterGetProductString && ptr != nullptr) static_cast<char*>(ptr)[0] = 0;
    return 0;
}

double ProcessSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// User and system time of another process, from /proc (0 when it cannot be read).
double OtherProcessSeconds(pid_t pid) {
    std::ifstream is("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (pid <= 0 || !std::getline(is, line)) return 0;
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14 || i == 15) ticks += std::stod(field);
        if (i == 15) break;
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Setting {
    Setting() : server("1280x1024x24") {
        if (!server.Available()) return;
        char pattern[] = "/tmp/tolva-bench-x11-XXXXXX";
        if (mkdtemp(pattern) != nullptr) folder = pattern;
        CAtomicInstance::SetFolder(folder);
        host = OpenXvfbHostWindow(server, &hostWindow);
        if (host == nullptr || !x11.Open(server.Name())) return;
        x11.Install();
        HfcInstallToolkitWindows();
        SetPluginEditorHooks(&QorVstEditorShell::Hooks());
        effect = static_cast<AEffect*>(QorVst::CreateInstance(1, Host));
        vst = static_cast<QorVst*>(AudioEffect::FromAEffect(effect));
        loop.RunUntil([] { return false; }, 300);
    }
    ~Setting() {
        if (effect != nullptr) effect->dispatcher(effect, effClose, 0, 0, nullptr, 0);
        SetPluginEditorHooks(nullptr);
        HfcUninstallToolkitWindows();
        x11.Close();
        if (host != nullptr) XCloseDisplay(host);
        CAtomicInstance::SetFolder("");
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
    bool Ready() const { return effect != nullptr; }
    QorVstEditor* Editor() const { return static_cast<QorVstEditorShell*>(vst->getEditor())->GetWindow(); }
    CHfcX11Frame* Frame() const {
        QorVstEditor* editor = Editor();
        return editor != nullptr ? static_cast<CHfcX11Frame*>(editor->GetFrame()) : nullptr;
    }
    bool Open() {
        return effect->dispatcher(effect, effEditOpen, 0, 0, reinterpret_cast<void*>(hostWindow), 0) == 1;
    }
    void Close() { effect->dispatcher(effect, effEditClose, 0, 0, nullptr, 0); }

    Sim::TempConfigHome config;
    CXvfbServer server;
    std::string folder;
    RunLoop loop;
    CHfcX11Platform x11;
    Display* host = nullptr;
    unsigned long hostWindow = 0;
    AEffect* effect = nullptr;
    QorVst* vst = nullptr;
};

Setting& Shared() {
    static Setting setting;
    return setting;
}

// The host's open returned, the whole panel put to the server and the server done drawing it. The
// first open of the process (tables and images made once) and the re-opens after it are reported
// apart, as counters in milliseconds.
void BM_X11OpenToFirstFrame(benchmark::State& state) {
    Setting& s = Shared();
    if (!s.Ready()) {
        state.SkipWithError("no private X server");
        return;
    }
    double first = -1, reopens = 0;
    int reopenCount = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!s.Open()) {
            state.SkipWithError("no window");
            break;
        }
        while (s.Frame() != nullptr && s.Frame()->GetPresentCount() == 0)
            s.loop.RunUntil([] { return false; }, 1);
        s.x11.Sync();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (first < 0) {
            first = ms;
        } else {
            reopens += ms;
            ++reopenCount;
        }
        state.PauseTiming();
        s.Close();
        s.loop.RunUntil([] { return false; }, 50);
        state.ResumeTiming();
    }
    state.counters["first_open_ms"] = first;
    state.counters["reopen_ms"] = reopenCount > 0 ? reopens / reopenCount : 0;
    std::printf("editor open to first frame: first %.1f ms, re-open %.1f ms (mean of %d)\n", first,
                reopenCount > 0 ? reopens / reopenCount : 0.0, reopenCount);
}
BENCHMARK(BM_X11OpenToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// The open editor left alone: its own timer runs on the run loop, run as a program runs it (Run, which
// waits for the next timer or input and nothing else). The counters: the share of one core the
// editor's process and the server took, the presents made and the editor's ticks a second. Last of
// the benchmarks: the loop is quit at the end of the measurement.
void BM_X11IdleEditor(benchmark::State& state) {
    Setting& s = Shared();
    if (!s.Ready()) {
        state.SkipWithError("no private X server");
        return;
    }
    if (!s.Open()) {
        state.SkipWithError("no window");
        return;
    }
    double editor = 0, server = 0, wall = 0;
    int presents = 0, ticks = 0;
    for (auto _ : state) {
        // Settled first: the first frames drawn, the connection search given up (no instrument here).
        s.loop.RunUntil([] { return false; }, 4000);
        const int presentsBefore = s.Frame()->GetPresentCount();
        const int ticksBefore = s.Editor()->GetTickCount();
        const double editorBefore = ProcessSeconds(), serverBefore = OtherProcessSeconds(s.server.Pid());
        const auto start = std::chrono::steady_clock::now();
        s.loop.AddTimer(nullptr, 6000, 6000, [&s](RunLoop::TimerMessage) { s.loop.Quit(); });
        s.loop.Run();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        editor += ProcessSeconds() - editorBefore;
        server += OtherProcessSeconds(s.server.Pid()) - serverBefore;
        presents += s.Frame()->GetPresentCount() - presentsBefore;
        ticks += s.Editor()->GetTickCount() - ticksBefore;
    }
    state.counters["editor_core_percent"] = wall > 0 ? 100.0 * editor / wall : 0;
    state.counters["server_core_percent"] = wall > 0 ? 100.0 * server / wall : 0;
    state.counters["presents_per_second"] = wall > 0 ? presents / wall : 0;
    state.counters["ticks_per_second"] = wall > 0 ? ticks / wall : 0;
    s.Close();
}
BENCHMARK(BM_X11IdleEditor)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
