/*
 * Start builds the program piece by piece: the run loop, the signal handler, the X platform, the
 * plug-in, the audio backend and engine, the MIDI manager, the settings model and the editor
 * window. It then applies the saved settings and installs the idle and device-poll timers. Run
 * drives the loop until Quit, a signal or the window's destruction ends it, then calls Exit, which
 * tears everything down in a fixed order. Work raised elsewhere is queued through DemandIdleTask
 * and run on the idle timer by RunIdleTask. Quit first asks the plug-in what the instrument has
 * not taken and may ask the user.
 */
#include "App/EditorProgram.h"

#include <cstdlib>
#include <exception>

#include "App/EditorWindow.h"
#include "App/ProgramFiles.h"
#include "App/ProgramShortcuts.h"
#include "App/ProgramSignals.h"
#include "App/SettingsWindow.h"
#include "Hfc/Base/HfcMessageBox.h"
#include "Hfc/Core/HfcDialogs.h"
#include "Hfc/X11/HfcX11.h"
#include "Host/Audio/AudioBackend.h"
#include "Host/Audio/AudioEngine.h"
#include "Host/Audio/FakeAudio.h"
#include "Host/Component/PluginComponent.h"
#include "Host/HostMIDIManager.h"
#include "Host/HostSupport.h"
#include "Host/SaveData.h"
#include "Linux/MidiIO/Alsa/AlsaBackend.h"
#include "Linux/RunLoop.h"
#include "Linux/Trace.h"

namespace {

constexpr uint32_t kIdlePeriodMs = 16;          // the idle timer, about 1/60 s
constexpr uint32_t kDevicePollPeriodMs = 1000;  // the audio device list
constexpr int kDefaultViewWidth = 816;
constexpr int kDefaultViewHeight = 600;
constexpr uint32_t kRenderFrames = 4096;  // the most frames one render asks of the plug-in

}  // namespace

// An unset DISPLAY leaves display empty, which Start rejects; only the exact value "fake" turns
// the fake audio on. pluginOverride stays empty, so Start falls back to the search.
EditorProgramOptions EditorProgramOptions::FromEnvironment(const EditorModel& model) {
    EditorProgramOptions options;
    options.model = &model;
    if (const char* display = std::getenv("DISPLAY")) options.display = display;
    if (const char* audio = std::getenv("TOLVA_AUDIO")) options.fakeAudio = std::string(audio) == "fake";
    return options;
}

CEditorProgram::CEditorProgram(EditorProgramOptions options) : m_options(std::move(options)) {}

// Exit is guarded by m_exited, so a program that was started but never run is still taken down,
// and a run one is not taken down twice.
CEditorProgram::~CEditorProgram() {
    Exit();
}

// Writes "command: text" and returns 1, so Start can return it as the exit status. It undoes
// nothing; whatever was already created stays until Exit.
int CEditorProgram::Fail(const std::string& text) {
    std::fprintf(m_options.errors, "%s: %s\n", m_options.model->command, text.c_str());
    return 1;
}

int CEditorProgram::Start() {
    const EditorModel& model = *m_options.model;
    // The program's name titles every alert.
    ZbrAlert::SetTitleText(model.programName);
    // Checked before anything is created, so this failure leaves nothing to tear down.
    if (m_options.display.empty()) {
        return Fail("cannot open a window: no X display is set (DISPLAY is empty); run it on a desktop");
    }
    m_loop = std::make_unique<RunLoop>();
    // From here a signal ends the program as Quit does (a signal during start-up, once it runs).
    m_signals = std::make_unique<CProgramSignals>([loop = m_loop.get()](int) { loop->Quit(); });
    m_platform = std::make_unique<CHfcX11Platform>();
    if (!m_platform->Open(m_options.display.c_str())) {
        return Fail("cannot open a window: the X display \"" + m_options.display + "\" does not answer");
    }
    m_platform->Install();
    HfcInstallToolkitWindows();
    // Recorded so that Exit uninstalls the toolkit windows only if they were installed.
    m_toolkitWindows = true;

    // The plug-in.
    std::string path = m_options.pluginOverride;
    // An explicit override skips the search; an empty result from the search means no plug-in was
    // found.
    if (path.empty()) path = FindPluginComponent(PluginSearch::FromEnvironment(model));
    if (path.empty()) {
        const std::string notFound = PluginNotFoundText(model);
        // A missing plug-in is reported twice: in an alert for a desktop user and, with the list
        // of places searched, on the error stream.
        ShowErrorAlert(notFound.c_str(), std::string());
        return Fail(notFound + " (looked in $TOLVA_PLUGIN, beside the program, " +
                    "$VST_PATH, ~/.vst, /usr/local/lib/vst and /usr/lib/vst)");
    }
    std::string error;
    m_component = CPluginComponent::Open(path, &error, model);
    if (!m_component) {
        // The plug-in refuses to start while another copy of it runs, here or in a host.
        const std::string lock = HeldPluginComponentLock(model);
        if (!lock.empty()) {
            const std::string why = "(its single-instance lock " + lock + " is held)";
            ShowErrorAlert(kPluginComponentRunning, why);
            return Fail(std::string(kPluginComponentRunning) + " " + why);
        }
        return Fail(error);
    }
    // It must initialise; it is initialised again when audio starts.
    if (!m_component->Initialize(44100.0, kRenderFrames)) return Fail("the plug-in refused to initialise");
    m_component->Uninitialize();

    // Audio and MIDI.
    if (m_options.fakeAudio) {
        auto fake = std::make_unique<FakeAudioBackend>();
        fake->SetPaced(true);
        m_audio = std::move(fake);
    } else {
        m_audio = CreateAlsaAudioBackend();
    }
    // The engine keeps the raw backend pointer; Exit resets the engine before m_audio, so the
    // backend outlives it.
    m_engine = std::make_unique<VintorAudioEngine>(m_audio.get(), this);
    m_engine->SetUnit(m_component.get());
    AlsaMidiSetClientName(model.programName);
    // m_midi is not owned here; Exit never frees it.
    m_midi = AlsaMidiBackend();
    m_midiManager = std::make_unique<VintorHostMIDIManager>(m_midi, m_component.get(), this);
    m_midiManager->SetCpuWatch(&m_engine->CpuLoad());
    // The MIDI manager hears every engine cycle; Exit clears this listener before the manager is
    // destroyed.
    m_engine->SetCycleListener(m_midiManager.get());
    m_midiManager->CheckUpdated();
    // The MIDI and audio device lists are filled before the settings model is populated from them.
    m_engine->getAllDevices();

    // The settings window's content: device and MIDI lists, the default other settings.
    const std::string settingsPath =
        m_options.settingsPath.empty() ? getSettingFilePath(model) : m_options.settingsPath;
    m_settings = std::make_unique<CSettingsModel>(m_engine.get(), m_midiManager.get(), m_midi,
                                                  static_cast<ISettingsHost*>(this), settingsPath);
    m_settings->Populate();
    // DemandIdleTask reads the settings through this atomic copy; Exit clears it before m_settings
    // is destroyed.
    m_settingsForNotices.store(m_settings.get());

    // The window, sized to the plug-in's view (and the menu strip) and centred.
    int width = kDefaultViewWidth, height = kDefaultViewHeight;
    // EditorSize receives the defaults through pointers and may replace them with the view's own
    // size.
    m_component->EditorSize(&width, &height);
    int screenWidth = 0, screenHeight = 0;
    m_platform->GetScreenSize(&screenWidth, &screenHeight);
    // The placement covers the view plus the menu strip; Open is given the view size alone and
    // adds the strip itself.
    const ShellPlacement place =
        PlaceEditorWindow(screenWidth, screenHeight, width, height + EditorWindowLayout::kMenuHeight, 0, 0);
    CEditorWindow::Client client;
    client.command = [this](uint32_t command) { m_commands.Handle(command); };
    client.isEnabled = [this](uint32_t command) { return m_commands.IsEnabled(command); };
    client.close = [this] { Quit(); };  // closing the editor window ends the program with status 0
    // The window is gone already: nothing can be asked.
    client.gone = [this] {
        if (m_loop) m_loop->Quit();
    };
    m_window = std::make_unique<CEditorWindow>(std::move(client));
    if (!m_window->Open(model.programName, place.left, place.top, width, height)) {
        return Fail("cannot create the program's window");
    }
    // The program shortcuts are grabbed on the top-level frame, so they reach the window while the
    // plug-in's child view has the focus.
    GrabProgramShortcuts(m_platform->GetDisplay(), m_window->GetFrame()->GetId());
    m_platform->Sync();
    // The file menu's operations ask over this window and report their failures in alerts.
    m_component->SetFileChooser([this, pmid = model.pmid](bool save, bool preset) {
        return ProgramChooseFile(m_window.get(), save, preset, pmid);
    });
    m_component->SetErrorReporter(
        [](const char* key, const std::string& detail) { ShowErrorAlert(key, detail); });
    // A plug-in without an editor view is only traced; the program still runs with an empty view
    // area.
    if (!m_component->OpenEditor(m_window->ViewParentId()))
        TRACE("Program: the plug-in opened no editor view");
    // The handler returns false to refuse the resize once the window is gone or when either size
    // is zero or negative.
    m_component->SetSizeWindowHandler([this](int w, int h) {
        if (!m_window || w <= 0 || h <= 0) return false;
        m_window->ResizeView(w, h);
        return true;
    });

    // Run after the window exists, so ShowPreferences has a parent to open over.
    ApplySavedSettings();

    // Both timers are registered with this as owner, so CancelOwner in Exit removes them before
    // any member they touch is destroyed.
    m_loop->AddTimer(this, kIdlePeriodMs, kIdlePeriodMs, [this](RunLoop::TimerMessage) { IdleTick(); });
    m_loop->AddTimer(this, kDevicePollPeriodMs, [this](RunLoop::TimerMessage) {
        if (m_engine) m_engine->PollDevices();
    });
    // Set only when every step succeeded; Run returns 1 without looping otherwise.
    m_started = true;
    return 0;
}

void CEditorProgram::ApplySavedSettings() {
    bool attention = false;
    try {
        // A failed load is traced and treated as needing no attention.
        attention = m_settings->loadSettings(true);
    } catch (const std::exception& e) {
        TRACE("Program: no saved settings (%s)", e.what());
    }
    bool applied = true;
    try {
        applied = m_settings->setupPressed(false);
    } catch (const std::exception& e) {
        TRACE("Program: applying the settings failed: %s", e.what());
    }
    // When the settings could not be applied, the program falls back to no device and not playing,
    // and opens the settings window for the user to choose. When they were applied but loading
    // asked for attention, it only opens the window.
    if (!applied) {
        m_settings->SetNoDevice();
        SettingsPlayingChanged(false);
        ShowPreferences();
    } else if (attention) {
        ShowPreferences();
    }
    // Keeps the Play and Stop commands in step with what the settings now allow.
    m_commands.SetPlaying(m_settings->CanPlay());
}

int CEditorProgram::Run() {
    if (!m_started) return 1;
    m_loop->Run();
    Exit();
    return 0;
}

void CEditorProgram::Exit() {
    if (m_exited) return;
    m_exited = true;
    // Pending timers and posts are cancelled first, so no callback runs against the half-destroyed
    // members below.
    if (m_loop) m_loop->CancelOwner(this);
    m_settingsForNotices.store(nullptr);
    // The settings window goes before the settings model it points to.
    m_settingsWindow.reset();
    // The view first, then audio, then the plug-in, which disconnects and gives the instrument its
    // local control back. Always in this order, whatever was running.
    if (m_component) m_component->CloseEditor();
    if (m_engine) {
        try {
            m_engine->finishAudio();
        } catch (const std::exception& e) {
            TRACE("Program: stopping audio: %s", e.what());
        }
        m_engine->SetCycleListener(nullptr);
    }
    // Freed against the direction of use: the settings refer to the engine and the MIDI manager,
    // the manager to the plug-in, and the engine to the backend.
    m_settings.reset();
    m_midiManager.reset();
    m_engine.reset();
    m_component.reset();
    m_audio.reset();
    m_window.reset();
    if (m_toolkitWindows) {
        HfcUninstallToolkitWindows();
        m_toolkitWindows = false;
    }
    if (m_platform) {
        m_platform->Close();
        m_platform.reset();
    }
    // The signal handler goes before the loop its lambda quits.
    m_signals.reset();
    m_loop.reset();
}

void CEditorProgram::IdleTick() {
    // The queue gets a runner for each due task and a second callback through which the MIDI
    // manager idles; the plug-in's editor idles on every tick regardless.
    m_tasks.Tick([this](int id) { RunIdleTask(id); },
                 [this] {
                     if (m_midiManager) m_midiManager->Idle();
                 });
    if (m_component) m_component->IdleEditor();
}

void CEditorProgram::RunIdleTask(int id) {
    // After Exit, tasks still queued are dropped.
    if (!m_settings) return;
    switch (id) {
        case kIdleTaskDeviceChanged:
            NoteAlert("Device changed", std::string());
            break;
        case kIdleTaskDeviceInfoError:
            NoteAlert("Device info error", std::string());
            break;
        case kIdleTaskDeviceListChanged:
            m_settings->HardwareDevicesChanged();
            // A changed device list refreshes the settings, then queues the "Device changed" note
            // for a later tick.
            DemandIdleTask(kIdleTaskDeviceChanged);
            break;
        case kIdleTaskMIDIChanged:
            m_settings->MIDIDeviceChanged();
            break;
        case kIdleTaskClockChanged:
            m_settings->ClockSourceChanged();
            break;
        case kIdleTaskFormatChanged:
            m_settings->FormatChanged();
            break;
        default:
            break;
    }
}

void CEditorProgram::DemandIdleTask(int id) {
    // A MIDI change reaches the settings at once through the atomic pointer, before the queued
    // task runs on the idle timer.
    if (id == kIdleTaskMIDIChanged) {
        if (CSettingsModel* settings = m_settingsForNotices.load()) settings->NoteMidiChange();
    }
    m_tasks.DemandIdleTask(id);
}

void CEditorProgram::AudioAutoStopped() {
    m_commands.SetPlaying(false);
}

bool CEditorProgram::StartAudio(std::string* whyNot) {
    if (!m_engine) return false;
    // A device ID of 0 means no device is chosen, so no start is tried. Either way of failing
    // fills whyNot with the engine's reason.
    if (m_engine->getCurrentAudioDeviceID() != 0) {
        try {
            m_engine->startGraph();
            return true;
        } catch (const ZbrException& e) {
            TRACE("Program: audio did not start: %s", e.what());
        }
    }
    if (whyNot) *whyNot = m_engine->WhyNotPlaying();
    return false;
}

void CEditorProgram::StopAudio() {
    if (m_engine) m_engine->stopGraph();
}

void CEditorProgram::SetEditWindowLock(bool locked) {
    // A window manager moves windows as it likes: the flag is kept for the menu pair only.
    m_locked = locked;
}

void CEditorProgram::ShowAbout() {
    const std::string core = m_component ? m_component->EffectName() : std::string();
    ZbrAlert::MessageAlert(ShellAboutText(m_options.model->programName, TOLVA_PROGRAM_VERSION, core, "1.0.0"),
                           ZbrAlert::kPlain);
}

void CEditorProgram::ShowPreferences() {
    if (!m_settings) return;
    // Only one settings window exists at a time; asking again focuses it.
    if (m_settingsWindow) {
        if (m_settingsWindow->GetFrame() != nullptr) m_settingsWindow->GetFrame()->SetInputFocus();
        return;
    }
    m_settingsWindow = std::make_unique<CSettingsWindow>(m_settings.get(), static_cast<ISettingsHost*>(this));
    if (!m_settingsWindow->Open(m_window.get())) {
        TRACE("Program: the settings window could not be opened");
        m_settingsWindow.reset();
    }
}

void CEditorProgram::HideSettings() {
    // Called from the window's own handlers: it goes once they have returned.
    if (m_loop && m_settingsWindow) m_loop->Post(this, [this] { m_settingsWindow.reset(); });
}

void CEditorProgram::SettingsChanged() {
    if (m_settingsWindow && m_settingsWindow->GetFrame() != nullptr) m_settingsWindow->Refresh();
}

void CEditorProgram::SettingsPlayingChanged(bool playing) {
    m_commands.SetPlaying(playing);
}

void CEditorProgram::PluginOperation(int slot) {
    if (!m_midiManager) return;
    // Slots other than these four are ignored.
    switch (slot) {
        case 10:
            m_midiManager->HandleBankOpen();
            break;
        case 12:
            m_midiManager->HandleBankSaveAs();
            break;
        case 13:
            m_midiManager->HandlePresetImport();
            break;
        case 14:
            m_midiManager->HandlePresetExport();
            break;
        default:
            break;
    }
}

void CEditorProgram::Quit() {
    // m_askingToQuit stops a second Quit, for example Ctrl+Q or the close box, from stacking
    // another question while the first is shown.
    if (!m_loop || m_askingToQuit) return;
    if (!MayQuit()) return;
    m_loop->Quit();
}

HfcMessageBoxRequest UnsentQuitQuestion(const std::string& programName, const VintorUnsent& unsent) {
    // The instrument's name is the program's without " Editor".
    const std::string instrument = programName.substr(0, programName.rfind(' '));
    // What the instrument refused (or the user cancelled, or nobody answered) waits for the next
    // connection or load; the rest goes once the instrument answers.
    std::string when = "sent to the " + instrument;
    std::string waits;
    // When every unsent item is waiting, the sentence says it all goes at the next connection or
    // load. When only some are waiting, their names get a separate clause; one waiting item reads
    // "only goes", more read "only go". When none are waiting, the rest goes once the instrument
    // answers.
    if (unsent.waiting >= unsent.count)
        when += " at the next connection or load,";
    else if (unsent.waiting > 0)
        waits = std::string("; ") + unsent.waitingNames + (unsent.waiting > 1 ? " only go" : " only goes") +
                " at the next connection or load";
    HfcMessageBoxRequest question;
    question.caption = programName;
    question.text = "The " + instrument + " has not taken " + unsent.names + " yet" + waits +
                    ".\nQuitting now loses it. Cancel keeps it in the editor, to be " + when +
                    " or saved with File > Bank Save As...";
    // Answers are numbered from 1 in button order: Cancel is 1, and is also the cancel answer,
    // while Quit Anyway is 2.
    question.buttons = {"Cancel", "Quit Anyway"};
    question.alert = HfcAlertType::Caution;
    question.cancelAnswer = 1;
    return question;
}

bool CEditorProgram::MayQuit() {
    VintorUnsent unsent;
    // A missing plug-in, a failed Unsent query or a count of zero all allow quitting without a
    // question.
    if (!m_component || !m_component->Unsent(&unsent) || unsent.count == 0) return true;
    HfcMessageBoxRequest question = UnsentQuitQuestion(m_options.model->programName, unsent);
    question.window = m_window.get();
    m_askingToQuit = true;
    const int answer = HfcMessageBoxAsk(question);
    m_askingToQuit = false;
    // Only an explicit Quit Anyway allows quitting; any other answer keeps the program running.
    return answer == 2;
}

void CEditorProgram::NoteAlert(const char* key, const std::string& second) {
    ShowNoteAlert(key, second);
}
