/*
 * Runs the main thread's idle tasks, turns menu command ids into calls on the program's actions,
 * and works out the editor window's place and the About text. Tasks may be demanded from any
 * thread. Tick takes them one at a time under the lock and runs each with the lock released, so a
 * task may demand others, and the same tick runs those too, up to its cap. Handle keeps two
 * exclusive item pairs, Play/Stop and Lock/Unlock, whose state IsEnabled reads back.
 */
#include "Host/Shell/ShellCore.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "Linux/Trace.h"

// ---- Idle tasks

void CIdleTaskQueue::DemandIdleTask(int id) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // A duplicate keeps the first demand's place in line.
    if (std::find(m_queue.begin(), m_queue.end(), id) != m_queue.end()) return;
    // Only ids 1 to 4 are refused while running; any other id demanded by its own run is queued
    // again.
    if (id >= 1 && id <= 4 && id == m_doing) return;
    m_queue.push_back(id);
}

int CIdleTaskQueue::Tick(const std::function<void(int)>& run, const std::function<void()>& idle) {
    int count = 0;
    // Tasks that keep demanding each other would hold the main thread for ever: after a bounded
    // number the rest waits for the next tick.
    while (count < kMaxTasksPerTick) {
        int id = 0;
        {
            std::lock_guard<std::recursive_mutex> lock(m_lock);
            if (m_queue.empty()) break;
            id = m_queue.front();
            m_queue.erase(m_queue.begin());
        }
        // Saving and restoring the running id keeps DoingTask right when Tick is entered again
        // from inside run.
        int previous = 0;
        {
            std::lock_guard<std::recursive_mutex> lock(m_lock);
            previous = m_doing;
            m_doing = id;
        }
        // Only std::exception is caught; the failure is traced and the tick goes on with the next
        // task.
        try {
            if (run) run(id);
        } catch (const std::exception& e) {
            TRACE("Shell: idle task %d failed: %s", id, e.what());
        }
        {
            std::lock_guard<std::recursive_mutex> lock(m_lock);
            m_doing = previous;
        }
        // A failed task still counts towards the cap.
        ++count;
    }
    // count is 0 only when the queue was empty at the first look.
    if (count == 0 && idle) idle();
    return count;
}

int CIdleTaskQueue::DoingTask() const {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_doing;
}

std::vector<int> CIdleTaskQueue::Queued() const {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_queue;
}

// ---- Commands

CommandResult CShellCommands::Handle(uint32_t command) {
    try {
        switch (command) {
            case kCmdPlay: {
                std::string whyNot;
                // Play disables itself, enabling Stop, only when audio started; otherwise the
                // alert shows the reason and Play stays enabled.
                if (m_actions->StartAudio(&whyNot)) {
                    m_playEnabled = false;
                } else {
                    m_actions->NoteAlert("Can not play Audio", whyNot);
                }
                return CommandResult::kHandled;
            }
            case kCmdStop:
                m_actions->StopAudio();
                m_playEnabled = true;
                return CommandResult::kHandled;
            case kCmdLock:
                m_actions->SetEditWindowLock(true);
                m_lockEnabled = false;
                return CommandResult::kNotHandled;  // the window's own handling runs too
            case kCmdUnlock:
                m_actions->SetEditWindowLock(false);
                m_lockEnabled = true;
                return CommandResult::kNotHandled;
            case kCmdAbout:
                m_actions->ShowAbout();
                return CommandResult::kHandled;
            case kCmdPreferences:
                m_actions->ShowPreferences();
                return CommandResult::kHandled;
            case kCmdBankOpen:
                m_actions->PluginOperation(10);
                return CommandResult::kHandled;
            case kCmdBankSaveAs:
                m_actions->PluginOperation(12);
                return CommandResult::kHandled;
            case kCmdPresetImport:
                m_actions->PluginOperation(13);
                return CommandResult::kHandled;
            case kCmdPresetExport:
                m_actions->PluginOperation(14);
                return CommandResult::kHandled;
            case kCmdQuit:
                m_actions->Quit();
                return CommandResult::kHandled;
            default:
                return CommandResult::kNotHandled;
        }
    } catch (const std::exception& e) {
        // Each state change follows its action's call, so an action that throws leaves the items'
        // enabled state as it was.
        TRACE("Shell: command failed: %s", e.what());
        return CommandResult::kNotHandled;
    }
}

bool CShellCommands::IsEnabled(uint32_t command) const {
    switch (command) {
        case kCmdPlay:
            return m_playEnabled;
        case kCmdStop:
            return !m_playEnabled;
        case kCmdLock:
            return m_lockEnabled;
        case kCmdUnlock:
            return !m_lockEnabled;
        default:
            // Commands outside the two pairs are always enabled.
            return true;
    }
}

void CShellCommands::SetPlaying(bool playing) {
    m_playEnabled = !playing;
}

// ---- Placement and About

ShellPlacement PlaceEditorWindow(int screenWidth, int screenHeight, double viewWidth, double viewHeight,
                                 int menuBarHeight, int titleBarHeight) {
    ShellPlacement p{};
    // Adding 0.5 before floor rounds halves up: 640.5 gives 641, 640.4 gives 640.
    p.width = static_cast<int>(std::floor(viewWidth + 0.5));
    p.height = static_cast<int>(std::floor(viewHeight + 0.5));
    // Integer division drops the odd pixel: a 1920 screen and 641 width give left 639.
    p.left = (screenWidth - p.width) / 2;
    p.top = (screenHeight - p.height) / 2;
    // Example: screen 1080, height 1000 gives top 40; with title 22 and menu 25, 25 > 18, so top
    // becomes 22 + 25 + 2 = 49.
    if (menuBarHeight > p.top - titleBarHeight) p.top = titleBarHeight + menuBarHeight + 2;
    return p;
}

std::string ShellAboutText(const std::string& hostName, const std::string& hostVersion,
                           const std::string& coreName, const std::string& coreVersion) {
    return "Host: " + hostName + " version " + hostVersion + "\nCore: " + coreName + " version " +
           coreVersion;
}
