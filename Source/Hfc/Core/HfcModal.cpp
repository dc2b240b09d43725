/*
 * Keeps the modal stack as window and abort pairs, a count of every push, a refusal counter, the
 * last input window and a per-window count of live handler scopes, all in file-local state. A push
 * records its entry and, while a refusal is counted, aborts it at once. A pop takes out the first
 * entry of that window wherever it sits. The handler map is keyed by address only and drops a
 * window's key when its count falls to zero.
 */
#include "Hfc/Core/HfcModal.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {
struct Entry {
    CHfcWindow* window;
    std::function<void()> abort;
};
CHfcWindow* g_lastInput = nullptr;
unsigned g_opened = 0;
int g_refusals = 0;
// Function-local statics are built on first use, so they exist before any caller reaches them.
std::map<const CHfcWindow*, int>& Handlers() {
    static std::map<const CHfcWindow*, int> handlers;
    return handlers;
}
std::vector<Entry>& Stack() {
    static std::vector<Entry> stack;
    return stack;
}
}  // namespace

void HfcModalPush(CHfcWindow* window, std::function<void()> abort) {
    Stack().push_back(Entry{window, abort});
    ++g_opened;
    // The entry is on the stack and counted before abort runs, so an abort that pops its window
    // finds it, and a caller watching HfcModalOpenedCount still sees that a dialog opened.
    if (g_refusals > 0 && abort) abort();
}

void HfcModalPop(CHfcWindow* window) {
    auto& stack = Stack();
    auto it =
        std::find_if(stack.begin(), stack.end(), [window](const Entry& e) { return e.window == window; });
    // Only the oldest entry of the window goes, so a window pushed twice needs two pops; an
    // unknown window changes nothing.
    if (it != stack.end()) stack.erase(it);
}

CHfcWindow* HfcModalTop() {
    return Stack().empty() ? nullptr : Stack().back().window;
}

int HfcModalCount() {
    return static_cast<int>(Stack().size());
}

unsigned HfcModalOpenedCount() {
    return g_opened;
}

bool HfcModalBlocksInput(const CHfcWindow* window) {
    return !Stack().empty() && Stack().back().window != window;
}

void HfcModalAbortAll() {
    // A copy: an abort may pop its own entry (or others).
    std::vector<Entry> entries = Stack();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->abort) it->abort();
    }
}

void HfcModalBeginRefusal() {
    ++g_refusals;
}

void HfcModalEndRefusal() {
    // Held at zero, so an End without its Begin cannot leave the count negative.
    if (g_refusals > 0) --g_refusals;
}

bool HfcModalRefusing() {
    return g_refusals > 0;
}

void HfcNoteInputWindow(CHfcWindow* window) {
    g_lastInput = window;
}

CHfcWindow* HfcLastInputWindow() {
    return g_lastInput;
}

void HfcForgetWindow(CHfcWindow* window) {
    if (g_lastInput == window) g_lastInput = nullptr;
}

CHfcHandlerScope::CHfcHandlerScope(const CHfcWindow* window) : m_pWindow(window) {
    ++Handlers()[m_pWindow];
}

CHfcHandlerScope::~CHfcHandlerScope() {
    auto it = Handlers().find(m_pWindow);
    if (it != Handlers().end() && --it->second <= 0) Handlers().erase(it);
}

int HfcHandlersRunning(const CHfcWindow* window) {
    const auto it = Handlers().find(window);
    return it != Handlers().end() ? it->second : 0;
}
