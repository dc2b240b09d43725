/*
 * Turns the classic message box arguments into a request of caption, text, button labels and alert
 * kind, then asks whichever answerer is installed. The test hook and the toolkit presenter share
 * one mutex; a request copies the chosen answerer out under the lock and calls it after releasing
 * it. An answer of 0 or none at all prints the box to standard error, and any answer outside the
 * shown buttons is turned into the default button.
 */
#include "Hfc/Base/HfcMessageBox.h"

#include <cstdio>
#include <mutex>

namespace {

constexpr size_t kMaxTextLength = 255;

std::mutex g_hookLock;
HfcMessageBoxHook g_hook;
HfcMessageBoxHook g_presenter;

// A null pointer gives an empty string; longer texts are cut to kMaxTextLength characters.
std::string Cut(const char* s) {
    return s == nullptr ? std::string() : std::string(s).substr(0, kMaxTextLength);
}

}  // namespace

HfcMessageBoxRequest HfcMessageBoxDescribe(const char* text, const char* caption, long buttons, long icon) {
    HfcMessageBoxRequest request{Cut(caption), Cut(text), {}, HfcAlertType::Note};
    switch (buttons) {
        case HFC_MB_OK:
            request.buttons = {"OK"};
            break;
        case HFC_MB_OKCANCEL:
            request.buttons = {"OK", "Cancel"};
            break;
        case HFC_MB_YESNO:
            request.buttons = {"Yes", "No"};
            break;
        // Unknown button codes show three buttons with a plain alert, which an explicit icon below
        // can still override.
        default:
            request.buttons = {"OK", "Cancel", "Other"};
            request.alert = HfcAlertType::Plain;
            break;
    }
    switch (icon) {
        case HFC_MB_ICONPLAIN:
            request.alert = HfcAlertType::Plain;
            break;
        case HFC_MB_ICONNOTE:
            request.alert = HfcAlertType::Note;
            break;
        case HFC_MB_ICONCAUTION:
            request.alert = HfcAlertType::Caution;
            break;
        case HFC_MB_ICONSTOP:
            request.alert = HfcAlertType::Stop;
            break;
        // An unknown icon keeps the alert chosen by the button switch.
        default:
            break;
    }
    return request;
}

void HfcSetMessageBoxHook(HfcMessageBoxHook hook) {
    std::lock_guard<std::mutex> lock(g_hookLock);
    g_hook = std::move(hook);
}

void HfcSetMessageBoxPresenter(HfcMessageBoxHook presenter) {
    std::lock_guard<std::mutex> lock(g_hookLock);
    g_presenter = std::move(presenter);
}

bool HfcMessageBoxCanAsk() {
    std::lock_guard<std::mutex> lock(g_hookLock);
    return g_hook || g_presenter;
}

int HfcMessageBoxForWindow(const char* text, const char* caption, CHfcWindow* window, long buttons,
                           long icon) {
    HfcMessageBoxRequest request = HfcMessageBoxDescribe(text, caption, buttons, icon);
    request.window = window;
    return HfcMessageBoxAsk(request);
}

int HfcMessageBoxAsk(const HfcMessageBoxRequest& request) {
    HfcMessageBoxHook answer;
    {
        std::lock_guard<std::mutex> lock(g_hookLock);
        // The hook takes precedence over the presenter; it is copied so it is called without
        // holding the lock, letting it set hooks or show a modal box without blocking others.
        answer = g_hook ? g_hook : g_presenter;
    }
    // A presenter that cannot show the box here (another thread, no display) answers 0.
    const int result = answer ? answer(request) : 0;
    if (result == 0) {
        std::fprintf(stderr, "%s\n%s\n", request.caption.c_str(), request.text.c_str());
        return HFC_MB_RESULT_DEFAULT;
    }
    // With two buttons an answer of 3 or -1 becomes the default button, 1.
    return result >= 1 && result <= static_cast<int>(request.buttons.size()) ? result : HFC_MB_RESULT_DEFAULT;
}

int HfcMessageBox(const char* text, const char* caption, long buttons, long icon) {
    return HfcMessageBoxForWindow(text, caption, nullptr, buttons, icon);
}
