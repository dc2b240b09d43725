#pragma once
// The toolkit's modal windows on the stack now (message boxes, file dialogs, the progress window, menu
// windows): while one is up, pointer and key input to our windows below the top one is dropped
// (drawing goes on). Each entry carries how to end it, so that a host closing the editor can end every
// nested loop of ours before it takes the window down. Main thread only.
#include <functional>

class CHfcWindow;

// Registers window as the top modal; abort ends it (its loop returns, its answer is a cancel).
void HfcModalPush(CHfcWindow* window, std::function<void()> abort);
void HfcModalPop(CHfcWindow* window);
// The top modal window, or null.
CHfcWindow* HfcModalTop();
int HfcModalCount();
// How many modal windows were ever opened: a caller tells from it whether one opened during its call.
unsigned HfcModalOpenedCount();
// True when input to window must be dropped: a modal window other than it is on top.
bool HfcModalBlocksInput(const CHfcWindow* window);
// Ends every modal window on the stack, the top one first. Their loops return once the caller's
// work is done.
void HfcModalAbortAll();
// While a window of ours is closed under handlers still on the stack, what those handlers open
// next (a box saying the wait was cut short, a menu, a progress window) ends as soon as it is put on
// the stack, with its cancel answer: the handlers unwind instead of waiting for an answer nobody
// can give. Counted: each Begin has its End.
void HfcModalBeginRefusal();
void HfcModalEndRefusal();
bool HfcModalRefusing();

// The window of ours that had pointer or key input last, not counting modal ones: the window a new
// dialog stands for (null: none). The editor bridge sets it when it opens.
void HfcNoteInputWindow(CHfcWindow* window);
CHfcWindow* HfcLastInputWindow();
// A window going away is forgotten.
void HfcForgetWindow(CHfcWindow* window);

// Raised while a handler of window runs (an input event delivered to it, or a call that may run a
// nested loop over it). Whatever runs meanwhile from a loop inside the handler (a box, a menu, a
// wait on the instrument) sees it and leaves alone what the handler stands on: no page, layer or
// dialog of that window goes until the handler has returned. Kept by the window's address only, as
// a handler may delete its own window. Main thread only.
class CHfcHandlerScope {
public:
    explicit CHfcHandlerScope(const CHfcWindow* window);
    ~CHfcHandlerScope();
    CHfcHandlerScope(const CHfcHandlerScope&) = delete;
    CHfcHandlerScope& operator=(const CHfcHandlerScope&) = delete;

private:
    const CHfcWindow* m_pWindow;
};
// How many handlers of window are on the stack now.
int HfcHandlersRunning(const CHfcWindow* window);
