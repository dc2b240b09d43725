// The root layer's idle tick: the window commands, the deferred work, and the opening and closing of
// the modal browsers and the About box.
#include <algorithm>
#include <string>

#include "Common/Controls/ArtGeometry.h"
#include "Common/Controls/QnControlCreater.h"
#include "Common/Editor/AboutLayer.h"
#include "Common/Editor/BackgroundLayer.h"
#include "Common/Editor/BackgroundLayerParts.h"
#include "Common/Editor/ModalLayer.h"
#include "Common/Editor/QorVstEditor.h"
#include "Common/Layers/TabControl.h"
#include "Hfc/Core/HfcModal.h"
#include "Hfc/Core/HfcWindow.h"

#ifndef TOLVA_EDITOR_VERSION
#define TOLVA_EDITOR_VERSION "1.0.0"
#endif

// Adds the handlers this window is running to the toolkit's modal count, except when the last
// input went to a different editor window that has a root layer, which then owns those modals.
// Example: no handler running and one toolkit modal gives 0 if the last input was in such another
// editor, and 1 if it was here or is unknown.
int BackgroundLayer::GetNestedLoopDepth() const {
    const CHfcWindow* window = GetWindow();
    const int own = HfcHandlersRunning(window);
    // A toolkit modal stands for the window the user was last in; with one editor window, or none
    // known, they all count here.
    const auto* last = dynamic_cast<const QorVstEditor*>(HfcLastInputWindow());
    const bool another = last != nullptr && last != window && last->GetRootLayer() != nullptr;
    return own + (another ? 0 : HfcModalCount());
}

void BackgroundLayer::PostCommand(const QnCommand& command) {
    m_commands.Post(command);
}

// The meaning of a, b and c depends on kind: for kOpenRedBrowser they are the type, section and
// parameter id that OnIdle hands to OpenRedBrowser.
void BackgroundLayer::PostCommand(int kind, int a, int b, int c) {
    m_commands.Post(QnCommand{kind, a, b, c});
}

bool BackgroundLayer::PeekCommand(QnCommand& out) {
    return m_commands.Peek(out);
}

// Only queues the request; the browser opens on a later OnIdle tick, once no nested loop is
// running.
void BackgroundLayer::RequestOpenRedBrowser(int type, int section, int paramId) {
    PostCommand(QnCommand::kOpenRedBrowser, type, section, paramId);
}

void BackgroundLayer::RequestOpenWriteBrowser() {
    PostCommand(QnCommand::kOpenWriteBrowser, 0, 0, 0);
}

// At most one queued command is taken per tick, and kinds other than the two browsers and About
// are passed over by this switch. The deferred mode change, browser data, timers and control idles
// run on every tick, nested or not; only opening and closing wait for nested loops to end.
void BackgroundLayer::OnIdle(unsigned long elapsed) {
    QnSynthLayer::OnIdle(elapsed);
    // Inside a nested loop (a message box, a dialog, a menu, a transfer) the handler that opened it
    // is still running over the pages: nothing is opened or closed until it has returned.
    const bool nested = GetNestedLoopDepth() > 0;
    if (!nested) {
        QnCommand command;
        if (PeekCommand(command)) {
            switch (command.kind) {
                case QnCommand::kOpenRedBrowser:
                    OpenRedBrowser(command.a, command.b, command.c);
                    break;
                case QnCommand::kOpenWriteBrowser:
                    OpenWriteBrowser();
                    break;
                case QnCommand::kOpenAbout:
                    OpenAbout();
                    break;
                default:
                    break;
            }
        }
    }
    if (m_bDeferredModeChange) {
        // The flag is cleared before the call, so a new request raised while OnModeChanged runs
        // stays set for the next tick instead of being wiped.
        m_bDeferredModeChange = false;
        OnModeChanged();
    }
    EditorParts::BrowserDataIdle(m_pBrowserData);
    if (m_bRefreshBrowsers) {
        EditorParts::BrowserDataRefresh(m_pBrowserData);
        m_bRefreshBrowsers = false;
    }
    RunJumpTimers();
    RunArrowRepeat();
    if (!nested) {
        // Close requests are only looked at here, so one made during a nested loop is acted on by
        // the first tick after the loop has returned.
        if (m_pAboutLayer != nullptr && m_pAboutLayer->IsCloseRequested()) {
            CloseAbout();
            RequestRedraw();
        }
        if (m_pModalLayer != nullptr && m_pModalLayer->IsCloseRequested()) CloseModalBrowser();
    }
    // The count is read again on each pass; controls without a parent are skipped, and elapsed is
    // narrowed to int for their Idle.
    for (int i = 0; i < GetNumControls(); ++i) {
        CHfcControl* control = GetControl(i);
        if (control->GetParent() != nullptr) control->Idle(static_cast<int>(elapsed));
    }
}

// Takes ownership of page: each failure path deletes it, and success hands it to the tab control.
// The frame fills the client area, or this layer's size when the client rect is empty, less
// kKeyboardRowHeight: an 800 by 600 client gives 800 by 600 - kKeyboardRowHeight. Returns false
// for a null page or window or a failed create.
bool BackgroundLayer::OpenModalFrame(CTabPageLayer* page, const char* strip, const char* background) {
    CHfcWindow* window = GetWindow();
    if (page == nullptr || window == nullptr) {
        delete page;
        return false;
    }
    auto* modal = new ModalLayer();
    tagHfcRect client{};
    window->GetClientRect(&client);
    const int width = client.right - client.left > 0 ? client.right - client.left : GetWidth();
    const int height =
        (client.bottom - client.top > 0 ? client.bottom - client.top : GetHeight()) - kKeyboardRowHeight;
    if (!modal->Create(0, 0, width, height, nullptr, window)) {
        modal->Destroy();
        delete modal;
        delete page;
        return false;
    }
    modal->Show(false);
    // Stored before the tab is built, so a tab failure below can leave the frame to OnIdle, which
    // sees the close request and calls CloseModalBrowser.
    m_pModalLayer = modal;

    stTabControlCreateParam param{};
    param.x = ArtGeometry::kBrowserTabX;
    param.y = ArtGeometry::kBrowserTabY;
    param.height = ArtGeometry::kModalTabHeight;
    param.tabWidth = ArtGeometry::kModalTabWidth;
    param.tabHeight = ArtGeometry::kModalTabHeight;
    param.tabImage = QnControlCreater::LoadImage(strip);
    auto* tab = new CTabControl();
    if (!tab->Create(param, kIdModalTab, 0)) {
        delete tab;
        delete page;
        modal->SetCloseRequest(true);
        return false;
    }
    tab->Disable(false);
    tab->Show(false);
    m_pModalTab = tab;
    CTabPageLayerCreateParam pageParam{0, 0, QnControlCreater::LoadImage(background)};
    // The page is created in the window before it joins the tab, the tab is in the modal layer
    // before pages are added, and the modal layer watches the page only after DoModal.
    page->Create(pageParam, window);
    modal->AddControl(tab, false);
    tab->SetListener(modal);
    tab->AddTabPageLayer(window, page);
    page->RequestRedraw();
    modal->RequestRedraw();
    tab->SetActivePage(page, true);
    page->DoModal();
    modal->WatchModalPage(page);
    return true;
}

void BackgroundLayer::OpenRedBrowser(int type, int section, int paramId) {
    // One modal at a time: a second request while one is open is dropped.
    if (m_pModalLayer != nullptr || m_pModalTab != nullptr) return;
    static constexpr const char* kStrips[6] = {
        "Tab_RedBrowser_LoadProgram",    "Tab_RedBrowser_LoadEffect",  "Tab_RedBrowser_LoadMultisample",
        "Tab_RedBrowser_LoadDrumSample", "Tab_RedBrowser_LoadDrumKit", "Tab_RedBrowser_LoadArpeggiator"};
    // type picks the strip from kStrips, so only 0 to 5 open anything; the page builder gets type,
    // section and paramId unchanged.
    if (type < 0 || type > 5) return;
    OpenModalFrame(EditorParts::NewPickList(type, GetSynth(), section, paramId), kStrips[type],
                   "Background_RedBrowser");
}

void BackgroundLayer::OpenWriteBrowser() {
    if (m_pModalLayer != nullptr || m_pModalTab != nullptr) return;
    // Without a synth m is -1, which matches neither mode and gives the program strip.
    const int m = GetSynth() != nullptr ? static_cast<int>(GetSynth()->GetSoundMode()) : -1;
    const char* strip = m == QorX0::kModeMulti       ? "Tab_Write_Multi"
                        : m == QorX0::kModeCombiPlay ? "Tab_Write_Combi"
                                                     : "Tab_Write_Prog";
    OpenModalFrame(EditorParts::NewWrite(GetSynth()), strip, "Background_BlueBrowser_Small");
}

void BackgroundLayer::OpenRenameBrowser(int kind) {
    if (m_pModalLayer != nullptr || m_pModalTab != nullptr) return;
    // With no global tab control page is -1 and the plain strip is used; only pages 4 and 5 of
    // that tab get strips of their own.
    const int page = m_pMainTabs[kTabGlobal] != nullptr ? m_pMainTabs[kTabGlobal]->GetActiveIndex() : -1;
    const char* strip = page == 4 ? "Tab_Rename_DrumKit" : page == 5 ? "Tab_Rename_ArpPattern" : "Tab_Rename";
    OpenModalFrame(EditorParts::NewRename(GetSynth(), kind), strip, "Background_BlueBrowser_Small");
}

// Works with either pointer null. Each member is cleared before its object is torn down, and the
// modal layer stops watching before any page is deleted, so nothing keeps pointing at freed pages.
// A redraw is requested in every case.
void BackgroundLayer::CloseModalBrowser() {
    if (CTabControl* tab = m_pModalTab) {
        m_pModalTab = nullptr;
        if (m_pModalLayer != nullptr) m_pModalLayer->WatchModalPage(nullptr);
        if (CHfcWindowLayer* parent = tab->GetParent()) parent->RemoveControl(tab, false);
        // Pages leave the tab control as they go: take them from the front until none is left.
        while (CTabPageLayer* page = tab->GetTabPageLayer(0)) {
            tab->RemoveTabPageLayer(page);
            page->Destroy();
            delete page;
        }
        tab->Destroy();
        delete tab;
    }
    if (ModalLayer* modal = m_pModalLayer) {
        m_pModalLayer = nullptr;
        if (CHfcWindow* window = modal->GetWindow()) window->RemoveLayer(modal, true);
        modal->Destroy();
        delete modal;
    }
    RequestRedraw();
}

// One About at a time. Unlike the modal frame it covers the whole client area with no keyboard row
// taken off; after a failed create nothing is stored.
void BackgroundLayer::OpenAbout() {
    CHfcWindow* window = GetWindow();
    if (m_pAboutLayer != nullptr || window == nullptr) return;
    auto* about = new AboutLayer(GetProductName(), GetVersionString());
    tagHfcRect client{};
    window->GetClientRect(&client);
    const int width = client.right - client.left > 0 ? client.right - client.left : GetWidth();
    const int height = client.bottom - client.top > 0 ? client.bottom - client.top : GetHeight();
    if (!about->Create(0, 0, width, height, nullptr, window)) {
        about->Destroy();
        delete about;
        return;
    }
    m_pAboutLayer = about;
    about->Show(false);
    about->SetFocus(about);
    about->RequestRedraw();
}

void BackgroundLayer::CloseAbout() {
    AboutLayer* about = m_pAboutLayer;
    if (about == nullptr) return;
    m_pAboutLayer = nullptr;
    if (CHfcWindow* window = about->GetWindow()) window->RemoveLayer(about, true);
    about->Destroy();
    delete about;
}

std::string BackgroundLayer::CutVersion(const std::string& version) {
    size_t dots = 0;
    for (size_t i = 0; i < version.size(); ++i) {
        if (version[i] == '.' && ++dots == 3) return version.substr(0, i);
    }
    return version;
}

// Built from TOLVA_EDITOR_VERSION, which is "1.0.0" unless the build defines it.
std::string BackgroundLayer::GetVersionString() {
    return CutVersion(TOLVA_EDITOR_VERSION);
}
