// The root layer: creation, the mode switches and main tabs, the logos, mouse and control events,
// the instrument's events, painting and teardown.
#include "Common/Editor/BackgroundLayer.h"

#include <algorithm>

#include "Common/Controls/ArtGeometry.h"
#include "Common/Editor/AboutLayer.h"
#include "Common/Editor/BackgroundLayerParts.h"
#include "Common/Editor/ModalLayer.h"
#include "Common/FontManager/ResourceManager.h"
#include "Common/Layers/TabControl.h"
#include "Common/Plugin/AudioEffect.h"
#include "Common/QnUtils/QnUtils.h"
#include "Hfc/Core/HfcCtrlCharEditText.h"
#include "Hfc/Core/HfcCtrlKeyboard.h"
#include "Hfc/Core/HfcCtrlKnob.h"
#include "Hfc/Core/HfcCtrlSlideSwitch.h"
#include "Hfc/Core/HfcCtrlSwitch.h"
#include "Hfc/Core/HfcCtrlWheel.h"
#include "Hfc/Core/HfcPopupMenu.h"
#include "Hfc/Core/HfcWindow.h"
#include "Hfc/Draw/HfcBmp.h"
#include "Hfc/Draw/HfcDrawContext.h"

using EditorParts::UILockScope;
using QorX0::ISection;
using QorX0::SOUNDINDEX;

namespace {

// Top-left corner of one mode switch on the panel background, in pixels.
struct SwitchPlace {
    int x, y;
};
// Indexed by tab, as m_pModeSwitches is: entry i places the switch of tab i (combi, multi, prog,
// global), so the four switches sit in two columns of two.
constexpr SwitchPlace kModeSelectSwitchParam[4] = {{17, 10}, {17, 41}, {66, 10}, {66, 41}};
// Strip image names in the same tab order as the positions above; each strip has two states, off
// and on.
constexpr const char* kModeSelectSwitchImageName[4] = {"Switch_ModeSelect_COMBI", "Switch_ModeSelect_MULTI",
                                                       "Switch_ModeSelect_PROG", "Switch_ModeSelect_GLOBAL"};
// Item ids of the logo popup menu. They are kept above zero because OnLogoPress reads a result of
// 0 as nothing chosen.
constexpr int kLogoMenuAllSoundOff = 100;
constexpr int kLogoMenuAbout = 101;

// Maps a GUI tab to the instrument mode a click on its mode switch asks for. This is always the
// play mode, never the edit mode. kTabCombi and any unknown tab give kModeCombiPlay.
int ModeOfTab(int tab) {
    switch (tab) {
        case BackgroundLayer::kTabProg:
            return QorX0::kModeProgPlay;
        case BackgroundLayer::kTabGlobal:
            return QorX0::kModeGlobal;
        case BackgroundLayer::kTabMulti:
            return QorX0::kModeMulti;
        default:
            return QorX0::kModeCombiPlay;
    }
}

// Maps an instrument mode back to the tab that shows it. Play and edit modes share one tab, e.g.
// kModeProgEdit gives kTabProg. Any other mode gives -1, which callers must check before indexing
// m_pMainTabs.
int TabOfInstrumentMode(int mode) {
    switch (mode) {
        case QorX0::kModeCombiPlay:
        case QorX0::kModeCombiEdit:
            return BackgroundLayer::kTabCombi;
        case QorX0::kModeProgPlay:
        case QorX0::kModeProgEdit:
            return BackgroundLayer::kTabProg;
        case QorX0::kModeMulti:
            return BackgroundLayer::kTabMulti;
        case QorX0::kModeGlobal:
            return BackgroundLayer::kTabGlobal;
        default:
            return -1;
    }
}

// Removes every occurrence of item from list with erase-remove. The list is left unchanged when
// item is absent.
template <class T>
void Forget(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

BackgroundLayer::BackgroundLayer(AudioEffect* effect, QorX0::IRemoteSynth* synth)
    : QnSynthLayer(synth), m_pEffect(effect) {}

BackgroundLayer::~BackgroundLayer() {
    // Destroy ran first in every normal life; a layer deleted without it still frees what it made.
    if (!m_owned.empty() || m_pModalLayer != nullptr || m_pAboutLayer != nullptr) OnDestroy();
}

// Returns null when there is no ResourceManager instance or the image does not load. Callers must
// handle both cases.
CHfcBmp* BackgroundLayer::GetBaseImage() {
    ResourceManager* resources = ResourceManager::GetInstance();
    return resources != nullptr ? resources->LoadImage("Background_Base") : nullptr;
}

// The layer takes the size of the base image, or the ArtGeometry window size when that image is
// missing.
bool BackgroundLayer::Create(CHfcWindow* window) {
    CHfcBmp* base = GetBaseImage();
    const int width = base != nullptr ? base->GetWidth() : ArtGeometry::kWindowWidth;
    const int height = base != nullptr ? base->GetHeight() : ArtGeometry::kWindowHeight;
    return QnLayerBase::Create(0, 0, width, height, base, window);
}

std::string BackgroundLayer::GetProductName() const {
    return EditorParts::ProductString(m_pEffect);
}

// The tab whose mode switch is on, checked from tab 0 upward. Returns -1 when no switch exists or
// none reads 1.
int BackgroundLayer::GetGUIMode() const {
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (m_pModeSwitches[tab] != nullptr && m_pModeSwitches[tab]->GetIntValue() == 1) return tab;
    }
    return -1;
}

// Null for a mode with no tab, and also for a tab whose control failed to be created.
CTabControl* BackgroundLayer::TabOfMode(int mode) const {
    const int tab = TabOfInstrumentMode(mode);
    return tab >= 0 ? m_pMainTabs[tab] : nullptr;
}

// ---- creation

bool BackgroundLayer::OnCreate() {
    // Transient state is reset before any part is built, so nothing left from an earlier life
    // leaks into the new layer.
    m_pModalLayer = nullptr;
    m_pAboutLayer = nullptr;
    m_bDeferredModeChange = false;
    m_bRefreshBrowsers = false;
    m_iPendingPage = -1;
    m_iPendingPageMode = -1;
    m_bCategoryJump = m_bBankJump = false;

    // Each part adds its controls as it is made. The instrument's sections are linked only after
    // every part exists, so their change notices find complete controls.
    CreateMainPanel();
    CreateOverview();
    CreateMainTabs();
    CreateBrowsers();
    CreateKeyboardAndWheels();
    CreateLogos();
    AdviseSinks(true);

    // Cleared at the start of OnCreate and raised only here, once every part exists.
    m_bDeferredModeChange = true;
    // A shift of 0 leaves the track shift value as it is. It pushes the switch's current value out
    // again and walks every combi/multi page with a zero shift.
    TrackShift(0);
    UpdateLogoSwitches();
    RequestRedraw();
    return QnSynthLayer::OnCreate();
}

void BackgroundLayer::CreateMainPanel() {
    EditorParts::PanelCreater creater(m_pBackground);
    for (int i = 0; i < 4; ++i) {
        CHfcCtrlSwitch* s = creater.Switch(kModeSelectSwitchParam[i].x, kModeSelectSwitchParam[i].y,
                                           kModeSelectSwitchImageName[i], 2, kIdModeSwitch, i);
        if (s == nullptr) break;  // the rest of the group is abandoned
        AddPanelControl(s);
        // Only the combi switch starts on. This matches the combi main tab, which is the only tab
        // CreateMainTabs shows.
        s->SetIntValue(i == kTabCombi ? 1 : 0, false);
        m_pModeSwitches[i] = s;
    }
    CreateSoundDisplay();
    CreateRealtimeControls();
}

void BackgroundLayer::CreateMainTabs() {
    // m_iMainTabWidth becomes the widest of these three strips. It stays 0 when none of them
    // loads.
    CHfcBmp* combi = QnControlCreater::LoadImage("Tab_Combi_Main");
    CHfcBmp* nerimo = QnControlCreater::LoadImage("Tab_Global_Main_Nerimo");
    CHfcBmp* prog = QnControlCreater::LoadImage("Tab_Prog_Main");
    m_iMainTabWidth = 0;
    for (CHfcBmp* b : {combi, nerimo, prog})
        if (b != nullptr) m_iMainTabWidth = std::max(m_iMainTabWidth, b->GetWidth());

    // kOrder sets the creation order, with prog first. kIds is indexed by tab value:
    // kIds[kTabMulti] is kIdMainTabMulti, and so on.
    static constexpr int kOrder[kTabCount] = {kTabProg, kTabCombi, kTabMulti, kTabGlobal};
    static constexpr int kIds[kTabCount] = {kIdMainTabCombi, kIdMainTabMulti, kIdMainTabProg,
                                            kIdMainTabGlobal};
    for (int tab : kOrder) {
        CHfcBmp* strip = QnControlCreater::LoadImage(EditorParts::kMainTabInfo[tab].image);
        if (strip == nullptr) continue;
        stTabControlCreateParam param{};
        param.x = ArtGeometry::kMainTabX;
        param.y = ArtGeometry::kMainTabY;
        // Only the prog and global tab controls get the shared width; combi and multi pass 0.
        param.width = (tab == kTabProg || tab == kTabGlobal) ? m_iMainTabWidth : 0;
        param.height = ArtGeometry::kMainTabHeight;
        param.tabWidth = ArtGeometry::kMainTabWidth;
        param.tabHeight = ArtGeometry::kMainTabHeight;
        param.tabGap = ArtGeometry::kMainTabGap;
        param.firstTabExtra = ArtGeometry::kMainTabFirstExtra;
        param.lastTabExtra = ArtGeometry::kMainTabLastExtra;
        param.tabImage = strip;
        param.background = m_pBackground;
        param.backgroundX = ArtGeometry::kMainTabX;
        param.backgroundY = ArtGeometry::kMainTabY;
        auto* control = new CTabControl();
        // A tab whose strip or control fails is skipped and its m_pMainTabs slot stays null. Every
        // user of m_pMainTabs therefore null-checks.
        if (!control->Create(param, kIds[tab], 0)) {
            delete control;
            continue;
        }
        m_owned.push_back(control);
        AddControl(control, false);
        control->SetListener(this);
        // Enabled, unlike the modal strip: a disabled control never hears a press here, and these
        // tabs are how the user picks the edit pages.
        control->Hide(false);
        m_pMainTabs[tab] = control;
        // Each page comes from EditorParts by tab and index. A page that cannot be made is
        // skipped, so a tab may hold fewer pages than kMainTabInfo lists, and later page indices
        // shift down.
        for (int index = 0; index < EditorParts::kMainTabInfo[tab].pages; ++index) {
            CTabPageLayer* page = EditorParts::NewMainPage(GetSynth(), tab, index);
            if (page == nullptr) continue;
            CTabPageLayerCreateParam pageParam{
                0, 0, QnControlCreater::LoadImage(EditorParts::MainPageBackground(tab, index))};
            page->Create(pageParam, GetWindow());
            control->AddTabPageLayer(GetWindow(), page);
            RegistLayerAsMIDIReceiver(page, false);
            // Combi/multi pages are remembered so TrackShift can move them all. DestroyTabPages
            // later frees these same pages.
            if (CombiMultiLayerBase* cm = EditorParts::AsCombiMultiPage(page))
                m_trackShiftPages.push_back(cm);
        }
    }
    // Every main tab was added hidden; combi is shown first. From then on OnModeChanged shows the
    // tab of whatever mode the instrument reports.
    if (m_pMainTabs[kTabCombi] != nullptr) m_pMainTabs[kTabCombi]->Show(false);

    EditorParts::PanelCreater creater(m_pBackground);
    // The track shift switch starts hidden. UpdateTrackShiftSwitch shows it only on a multi edit
    // page.
    if (CHfcCtrlHorizontalSlideSwitch* shift =
            creater.CreateHorizontalSlideSwitch(757, 83, "Switch_Multi_TrackShift", 2, kIdTrackShift)) {
        m_owned.push_back(shift);
        AddControl(shift, false);
        shift->SetListener(this);
        shift->Hide(false);
        m_pTrackShift = shift;
    }
}

void BackgroundLayer::CreateBrowsers() {
    // The browser data is made and advised before the browser pages that are built on it.
    // OnDestroy unadvises and deletes it only after those pages are gone.
    m_pBrowserData = EditorParts::NewBrowserData(GetSynth());
    EditorParts::AdviseBrowserData(m_pBrowserData);
    if (CHfcBmp* strip = QnControlCreater::LoadImage("Tab_BlueBrowser_Browser")) {
        stTabControlCreateParam param{};
        param.x = ArtGeometry::kBrowserTabX;
        param.y = ArtGeometry::kBrowserTabY;
        param.height = ArtGeometry::kBrowserTabHeight;
        param.tabWidth = ArtGeometry::kBrowserTabWidth;
        param.tabHeight = ArtGeometry::kBrowserTabHeight;
        param.tabGap = ArtGeometry::kBrowserTabGap;
        param.tabImage = strip;
        param.background = m_pBackground;
        param.backgroundX = ArtGeometry::kBrowserTabX;
        param.backgroundY = ArtGeometry::kBrowserTabY;
        auto* control = new CTabControl();
        if (control->Create(param, kIdBrowserTab, 0)) {
            m_owned.push_back(control);
            AddControl(control, false);
            control->SetListener(this);
            m_pBrowserTab = control;
            static constexpr const char* kBackgrounds[2] = {"Background_BlueBrowser_Large",
                                                            "Background_BlueBrowser_Small"};
            // Page 0 is the large browser and page 1 the small one, matching kBackgrounds.
            for (int i = 0; i < 2; ++i) {
                CTabPageLayer* page = EditorParts::NewSoundBrowser(m_pBrowserData, GetSynth(), i == 0);
                if (page == nullptr) continue;
                CTabPageLayerCreateParam pageParam{0, 0, QnControlCreater::LoadImage(kBackgrounds[i])};
                page->Create(pageParam, GetWindow());
                control->AddTabPageLayer(GetWindow(), page);
            }
            // The small browser is the one shown. OnModeChanged and OnMainTabValue return to index
            // 1 on every mode or tab change.
            control->SetActivePageByIndex(1, false);
            control->Show(false);
        } else {
            delete control;
        }
    }
    EditorParts::PanelCreater creater(m_pBackground);
    // The Utility switch acts only on press. OnHfcCtrlIntValueChanged turns it back to 0 before
    // running the menu.
    AddPanelControl(creater.Switch(165, 83, "Switch_Utility", 1, kIdUtility, 0));
}

void BackgroundLayer::CreateLogos() {
    EditorParts::PanelCreater creater(m_pBackground);
    struct Logo {
        const char* image;
        int id, x, y;
    };
    // The product logo names the model this window edits.
    const char* product = EditorParts::EffectModel(m_pEffect) == QorX0::kPmidNerimo
                              ? "Image_Logo_QnEditor_Nerimo"
                              : "Image_Logo_QnEditor";
    const Logo logos[2] = {{product, kIdLogoProduct, 8, 547}, {"Image_Logo_VELK", kIdLogoMaker, 28, 570}};
    for (const Logo& logo : logos) {
        CHfcCtrlSwitch* s = creater.Switch(logo.x, logo.y, logo.image, 2, logo.id, 0);
        if (s == nullptr) continue;
        // The layer owns the logos: OnDestroy calls Destroy on them and deletes them.
        // UpdateLogoSwitches finds them by id, not by pointer.
        m_owned.push_back(s);
        AddControl(s, false);
        s->SetListener(this);
        s->Show(false);
    }
}

void BackgroundLayer::AdviseSinks(bool advise) {
    QorX0::IRemoteSynth* synth = GetSynth();
    if (synth == nullptr) return;
    // The edit buffers of the five play/edit modes, plus the realtime control section, form the
    // sections this layer follows. Global has no buffer here.
    static constexpr int kKinds[5] = {QorX0::kModeProgPlay, QorX0::kModeProgEdit, QorX0::kModeCombiPlay,
                                      QorX0::kModeCombiEdit, QorX0::kModeMulti};
    std::vector<ISection*> sections;
    for (int kind : kKinds) sections.push_back(synth->GetEditBuffer(kind));
    sections.push_back(synth->GetRealtimeControl());
    // The same list serves both directions, so unlinking mirrors linking exactly. A section the
    // instrument returns as null is skipped both times.
    for (ISection* section : sections) {
        if (section == nullptr) continue;
        if (advise)
            LinkWithParameter(section, -1);
        else
            UnlinkWithParameter(section);
    }
}

// ---- modes

void BackgroundLayer::OnGUIModeChanged(int guiMode) {
    // Only asks the instrument for the tab's play mode. The tabs themselves change when the
    // instrument reports the mode and OnModeChanged runs.
    UILockScope lock(m_uiLock);
    if (QorX0::IRemoteSynth* synth = GetSynth())
        synth->PutMode(static_cast<unsigned char>(ModeOfTab(guiMode)));
    for (int tab = 0; tab < kTabCount; ++tab) {
        // Sets the switches at once so the click shows. A tab with no main tab control keeps its
        // switch as it was.
        if (m_pModeSwitches[tab] != nullptr && m_pMainTabs[tab] != nullptr)
            m_pModeSwitches[tab]->SetIntValue(guiMode == tab ? 1 : 0, true);
    }
}

void BackgroundLayer::OnModeChanged() {
    UILockScope lock(m_uiLock);
    QorX0::IRemoteSynth* synth = GetSynth();
    // With no instrument the layer shows combi.
    const int mode =
        synth != nullptr ? static_cast<int>(synth->GetMode()) : static_cast<int>(QorX0::kModeCombiPlay);
    // What was asked for in the mode that went has no place in the new one.
    if (m_pModalLayer != nullptr) m_pModalLayer->SetCloseRequest(true);
    // Browser requests queued in the old mode are dropped, along with any open modal browser (see
    // the comment above).
    m_commands.DropBrowserRequests();

    int tab = TabOfInstrumentMode(mode);
    int page = -1;  // keep
    auto active = [&](int t) { return m_pMainTabs[t] != nullptr ? m_pMainTabs[t]->GetActiveIndex() : -1; };
    // Picks the page: play modes and multi go to page 0. An edit mode moves to page 1 only while
    // the tab still shows its play page 0. For example, prog edit with the prog tab on page 3
    // stays on 3. Global, and unknown modes (which fall back to the combi tab), keep their page.
    switch (mode) {
        case QorX0::kModeCombiPlay:
        case QorX0::kModeProgPlay:
        case QorX0::kModeMulti:
            page = 0;
            break;
        case QorX0::kModeCombiEdit:
        case QorX0::kModeProgEdit:
            if (active(tab) == 0) page = 1;
            break;
        case QorX0::kModeGlobal:
            break;
        default:
            tab = kTabCombi;
            break;
    }
    // A page asked for by SelectEditTabPage applies only to the mode it was asked for.
    if (m_iPendingPage >= 0) {
        if (m_iPendingPageMode == mode) page = m_iPendingPage;
        // The pending request is cleared even when the modes differ, so a request for another mode
        // never lands later.
        m_iPendingPage = -1;
        m_iPendingPageMode = -1;
    }

    // The browser tab returns to the small browser on every mode change.
    if (m_pBrowserTab != nullptr) m_pBrowserTab->SetActivePageByIndex(1, true);
    UpdateMainLCD();
    UpdateRealtimeControllers();
    UpdateOverview();

    // Only the tab of the reported mode is shown; every other visible tab is hidden. tab is always
    // 0..3 here, because the default case replaced -1 with combi.
    for (int t = 0; t < kTabCount; ++t) {
        CTabControl* control = m_pMainTabs[t];
        if (control == nullptr) continue;
        if (t == tab) {
            control->SetIntValue(1, false);
            if (CTabPageLayer* activePage = control->GetActivePage()) activePage->RequestRedraw();
            if (!control->IsVisible()) control->Show(true);
            if (page >= 0) control->SetActivePageByIndex(page, true);
        } else if (control->IsVisible()) {
            control->Hide(true);
        }
    }
    // The mode switches follow the instrument's mode, not the last click.
    for (int t = 0; t < kTabCount; ++t) {
        if (m_pModeSwitches[t] != nullptr) m_pModeSwitches[t]->SetIntValue(t == tab ? 1 : 0, true);
    }
    UpdateTrackShiftSwitch();
    RequestRedraw();
}

void BackgroundLayer::OnMainTabValue(int tab, int page) {
    UILockScope lock(m_uiLock);
    // The page is set without notice, and only when the tab belongs to the current mode, so a
    // hidden tab does not jump.
    if (GetGUIMode() == tab && m_pMainTabs[tab] != nullptr)
        m_pMainTabs[tab]->SetActivePageByIndex(page, false);
    if (m_pBrowserTab != nullptr) m_pBrowserTab->SetActivePageByIndex(1, true);
    QorX0::IRemoteSynth* synth = GetSynth();
    if (synth == nullptr) return;
    const int mode = synth->GetMode();
    // Page 0 asks for the play mode and any other page asks for the edit mode. The edit mode is
    // asked only when it is not already current, so moving between edit pages does not re-send it.
    // Global asks for nothing.
    switch (tab) {
        case kTabCombi:
            if (page == 0)
                synth->PutMode(QorX0::kModeCombiPlay);
            else if (mode != QorX0::kModeCombiEdit)
                synth->PutMode(QorX0::kModeCombiEdit);
            break;
        case kTabProg:
            if (page == 0)
                synth->PutMode(QorX0::kModeProgPlay);
            else if (mode != QorX0::kModeProgEdit)
                synth->PutMode(QorX0::kModeProgEdit);
            break;
        case kTabMulti:
            // Multi is asked for on page 0 always, and on other pages only when the instrument is
            // not in multi yet.
            if (!(page != 0 && mode == QorX0::kModeMulti)) synth->PutMode(QorX0::kModeMulti);
            UpdateTrackShiftSwitch();
            break;
        default:
            break;
    }
}

void BackgroundLayer::SelectEditTabPage(int mode, int page, int sublevel) {
    QorX0::IRemoteSynth* synth = GetSynth();
    // When the mode differs, the page is parked and the mode is asked for. OnModeChanged applies
    // the parked page once the instrument reports that same mode. With no instrument nothing is
    // parked.
    if (synth != nullptr && mode != synth->GetMode()) {
        m_iPendingPage = page;
        m_iPendingPageMode = mode;
        synth->PutMode(static_cast<unsigned char>(mode));
    }
    CTabControl* tab = TabOfMode(mode);
    if (tab == nullptr) return;
    // The page is also selected now, on the tab of the requested mode. This happens even before
    // the mode change arrives.
    tab->SetActivePageByIndex(page, true);
    CTabPageLayer* target = tab->GetTabPageLayer(page);
    // A sublevel of -1 leaves the page's sublevel as it is. A sublevel is set only on a page
    // EditorParts recognises as an edit page.
    if (sublevel != -1 && EditorParts::IsEditPage(target)) EditorParts::SetActiveSublevel(target, sublevel);
}

void BackgroundLayer::TrackShift(int delta) {
    if (m_pTrackShift == nullptr) return;
    // The switch value moves against delta: a value of 2 with delta 1 becomes 1. Every remembered
    // combi/multi page shifts by the same delta.
    m_pTrackShift->SetIntValue(m_pTrackShift->GetIntValue() - delta, true);
    for (CombiMultiLayerBase* page : m_trackShiftPages) EditorParts::TrackShiftPage(page, delta);
}

void BackgroundLayer::UpdateTrackShiftSwitch() {
    if (m_pTrackShift == nullptr) return;
    bool shown = false, enabled = false;
    // The switch is shown only in the multi GUI mode on a page whose target mode is multi. It is
    // enabled only when that page allows shifting; otherwise it is hidden and disabled.
    if (GetGUIMode() == kTabMulti && m_pMainTabs[kTabMulti] != nullptr) {
        CTabPageLayer* page = m_pMainTabs[kTabMulti]->GetActivePage();
        if (EditorParts::EditPageTargetMode(page) == QorX0::kModeMulti) {
            shown = true;
            enabled = EditorParts::IsTrackShiftAllowed(EditorParts::AsCombiMultiPage(page));
        }
    }
    if (shown)
        m_pTrackShift->Show(true);
    else
        m_pTrackShift->Hide(true);
    if (enabled)
        m_pTrackShift->Enable(true);
    else
        m_pTrackShift->Disable(true);
    RequestRedraw();
}

void BackgroundLayer::UpdateLogoSwitches() {
    QorX0::IRemoteSynth* synth = GetSynth();
    bool online = false;
    // An instrument that stopped answering the polls shows as lost too.
    const bool connected =
        synth != nullptr && synth->GetConnectionState(nullptr, nullptr, nullptr, nullptr, &online) && online;
    for (int id : {kIdLogoMaker, kIdLogoProduct}) {
        // 0 draws a logo as connected and 1 as lost. Both logos always change together.
        if (CHfcControl* logo = GetControlById(id, 0)) logo->SetIntValue(connected ? 0 : 1, true);
    }
}

void BackgroundLayer::ChangeCurrentSound(SOUNDINDEX& index) {
    if (QorX0::IRemoteSynth* synth = GetSynth()) synth->PutCurSound(index);
}

void BackgroundLayer::CancelBrowserAudition() {
    EditorParts::BrowserDataCancelAudition(m_pBrowserData);
}

void BackgroundLayer::OnLogoPress(CHfcControl* logo) {
    CHfcPopupMenu menu;
    if (!menu.Create(1)) return;
    menu.InsertItem(0, kLogoMenuAllSoundOff, "All Sound Off", 0);
    menu.InsertItem(1, kLogoMenuAbout, ("About " + GetProductName()).c_str(), 0);
    int chosen = 0;
    {
        // Raised around the menu so the idle tick neither runs commands nor closes modal windows
        // while the menu's loop runs.
        NestedLoopScope nested(GetWindow());
        const tagHfcRect& r = logo->GetRect();
        chosen = QnUtils::TrackPopupMenu(&menu, r.left, r.top, GetWindow());
    }
    menu.Destroy();
    // 0 means the menu was dismissed. While the About box is open, neither item acts.
    if (chosen == 0 || m_pAboutLayer != nullptr) return;
    if (chosen == kLogoMenuAllSoundOff) AllSoundOff();
    // About opens through the command queue rather than from inside this handler. All Sound Off,
    // by contrast, acts at once.
    if (chosen == kLogoMenuAbout) PostCommand(QnCommand::kOpenAbout, 0, 0, 0);
}

// ---- mouse

bool BackgroundLayer::PreMouseLButtonDown(CHfcMouse* mouse, int x, int y, int modifiers) {
    QorX0::IRemoteSynth* synth = GetSynth();
    // A press at or above kAuditionPressLimitY ends a running audition, unless it falls inside the
    // browser tab. Presses on the keyboard row below that limit never end an audition. The base
    // handler runs in every case.
    if (y <= kAuditionPressLimitY && synth != nullptr && synth->GetAuditionState()) {
        const bool inBrowser = m_pBrowserTab != nullptr && [&] {
            const tagHfcRect& r = m_pBrowserTab->GetRect();
            // The test is half-open: a press on the right or bottom edge counts as outside the
            // browser.
            return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
        }();
        if (!inBrowser) synth->EndAudition(false);
    }
    return QnSynthLayer::PreMouseLButtonDown(mouse, x, y, modifiers);
}

bool BackgroundLayer::OnHfcMouseLButtonDown(CHfcMouse* mouse, int x, int y, int modifiers) {
    if (CHfcWindow* window = GetWindow()) window->ReleaseFocus(nullptr);
    QorX0::IRemoteSynth* synth = GetSynth();
    // Presses on the bare background reach the overview only in prog play. The press is always
    // reported as handled.
    if (synth != nullptr && synth->GetSoundMode() == QorX0::kModeProgPlay) OnOverviewPress(x, y);
    if (CHfcWindow* window = GetWindow()) window->ReleaseFocus(nullptr);
    (void)mouse;
    (void)modifiers;
    return true;
}

bool BackgroundLayer::OnHfcMouseLButtonDoubleClick(CHfcMouse* mouse, int x, int y, int modifiers) {
    // A double-click on the background acts as a single press.
    return OnHfcMouseLButtonDown(mouse, x, y, modifiers);
}

bool BackgroundLayer::OnHfcCtrlMouseLButtonDoubleClick(CHfcControl* control, int, int, int) {
    // Returns true for the sound name, and for tempo while the clock is external, the same case
    // the press handler returns true for. Every other control gets false.
    if (control->GetId() == kIdSoundName) return true;
    if (control->GetId() == kIdTempo && QnUtils::IsClockExternal(GetSynth())) return true;
    return false;
}

bool BackgroundLayer::OnHfcCtrlMouseLButtonDown(CHfcControl* control, int x, int y, int modifiers) {
    const int id = control->GetId();
    if (id == kIdLogoMaker || id == kIdLogoProduct) {
        OnLogoPress(control);
        return true;
    }
    if (id == kIdTempo && QnUtils::IsClockExternal(GetSynth())) return true;
    // The four knob labels use ids 17 to 20. The overview controls use the 30 ids starting at
    // kIdOverviewFirst.
    if (id >= kIdKnobLabel1 && id < kIdKnobLabel1 + 4) {
        OnKnobLabelPress();
        return true;
    }
    if (id >= kIdOverviewFirst && id < kIdOverviewFirst + 30) {
        QorX0::IRemoteSynth* synth = GetSynth();
        if (synth != nullptr && synth->GetSoundMode() == QorX0::kModeProgPlay)
            OnOverviewControlPress(control);
        return true;
    }
    (void)x;
    (void)y;
    (void)modifiers;
    return false;
}

// ---- control values

void BackgroundLayer::OnHfcCtrlIntValueChanged(CHfcControl* control, int value) {
    UILockScope lock(m_uiLock);
    const int id = control->GetId();
    const int sub = control->GetUserValue();
    // A negative value marks the press of a switch. Other values carry the new position, e.g. a
    // main tab's page index.
    const bool press = value < 0;
    switch (id) {
        case kIdModeSwitch:
            // sub is the switch's user value, which CreateMainPanel set to its tab index.
            if (press) OnGUIModeChanged(sub);
            break;
        case kIdMainTabCombi:
            OnMainTabValue(kTabCombi, value);
            break;
        case kIdMainTabMulti:
            OnMainTabValue(kTabMulti, value);
            break;
        case kIdMainTabProg:
            OnMainTabValue(kTabProg, value);
            break;
        case kIdMainTabGlobal:
            OnMainTabValue(kTabGlobal, value);
            break;
        case kIdBrowserTab:
            break;
        case kIdUtility:
            if (press) {
                // The switch is turned off before the menu runs, so it never stays lit while the
                // nested loop is up.
                control->SetIntValue(0, true);
                NestedLoopScope nested(GetWindow());
                OnUtilitySwitch();
            }
            break;
        case kIdTrackShift:
            if (m_pTrackShift != nullptr) {
                // The mask strips the sign bit that marks a press. For example, with the switch
                // holding 2 and the new value 3, delta is -1, and TrackShift(-1) sets 2-(-1)=3. A
                // press, or an unchanged value, shifts nothing.
                const int delta = m_pTrackShift->GetIntValue() - (value & 0x7FFFFFFF);
                if (!press && delta != 0) TrackShift(delta);
            }
            break;
        case kIdKeyboard:
            PlayKey(value);
            break;
        case kIdWheel:
            MoveWheel(sub, value);
            break;
        default:
            // Ids 1 to 14 run from the sound number to tempo and go to the sound display. Ids 15
            // to 24 run from the group switch through the four knobs and go to the realtime
            // controls.
            if (id >= kIdSoundNumber && id <= kIdTempo) {
                OnSoundDisplayValue(control, value);
            } else if (id >= kIdGroupSwitch && id < kIdKnob1 + 4) {
                OnRealtimeControl(control, value);
            }
            break;
    }
}

void BackgroundLayer::OnHfcCtrlPtrValueChanged(CHfcControl* control, void* value) {
    UILockScope lock(m_uiLock);
    // Every pointer value is read as text for the sound display.
    OnSoundDisplayText(control, static_cast<const char*>(value));
}

void BackgroundLayer::OnHfcCtrlBeginEdit(CHfcControl* control) {
    const int id = control->GetId();
    // kIdKnob1..kIdKnob1+3 give knob indices 0 to 3.
    if (id >= kIdKnob1 && id < kIdKnob1 + 4) BeginKnobEdit(id - kIdKnob1);
}

void BackgroundLayer::OnHfcCtrlEndEdit(CHfcControl* control) {
    const int id = control->GetId();
    if (id >= kIdKnob1 && id < kIdKnob1 + 4) EndKnobEdit();
}

// ---- the instrument's events

void BackgroundLayer::OnIdleRemoteSynthConnectionStateChanged(QorX0::IRemoteSynth*, bool, bool) {
    // After a connection change the mode is read again, and the logos show the new state.
    OnModeChanged();
    UpdateLogoSwitches();
}

void BackgroundLayer::OnIdleRemoteSynthExtCtlStateChanged(QorX0::IRemoteSynth*, const QorX0::EXTCTLSTATE&) {
    UpdateTempoEdit();
}

void BackgroundLayer::OnIdleRemoteSynthModeChanged(QorX0::IRemoteSynth*, int) {
    OnModeChanged();
}

// A new current sound refreshes the display, the realtime controls and the overview, but leaves
// the tabs alone.
void BackgroundLayer::OnIdleRemoteSynthCurSoundChanged(QorX0::IRemoteSynth*, const SOUNDINDEX&) {
    UpdateMainLCD();
    UpdateRealtimeControllers();
    UpdateOverview();
}

void BackgroundLayer::OnIdleRemoteSynthBankListChanged(QorX0::IRemoteSynth* synth, int kind,
                                                       const SOUNDINDEX& sound) {
    UpdateMainLCD();
    UpdateRealtimeControllers();
    UpdateOverview();
    QnSynthLayer::OnIdleRemoteSynthBankListChanged(synth, kind, sound);
}

void BackgroundLayer::OnIdleSectionReinitialized(ISection* section) {
    UpdateMainLCD();
    UpdateRealtimeControllers();
    UpdateOverview();
    QnSynthLayer::OnIdleSectionReinitialized(section);
}

// A parameter change refreshes the knobs, their assignments, the tempo and the realtime controls
// before the base class handles it.
void BackgroundLayer::OnIdleSectionParamChanged(ISection* section, int pid) {
    RefreshRealtimeKnobs();
    UpdateKnobAssign();
    UpdateTempoEdit();
    UpdateRealtimeControllers();
    QnSynthLayer::OnIdleSectionParamChanged(section, pid);
}

// ---- painting and teardown

void BackgroundLayer::OnRefresh() {
    CHfcOffscreenContext* context = GetContext();
    // Nothing is drawn while the layer is hidden or has no offscreen context.
    if (!IsVisible() || context == nullptr) return;
    context->ClearRect(0, 0, GetWidth(), GetHeight());
    if (m_pBackground != nullptr) context->CopyBmp(0, 0, GetWidth(), GetHeight(), m_pBackground, 0, 0);
    context->SetPenColor(0xFFFFFFFF);
    context->SetPenWidth(1.0f);
    // Four vertical rules, 1 pixel wide, are drawn at these x positions. Each spans y 43 through
    // 64 inclusive, so its height is 64-43+1 = 22.
    for (int x : {125, 231, 308, 384}) {
        context->SetBrushColor(0xFFFFFFFF);
        context->FillRect(x, 43, 1, 64 - 43 + 1);
    }
    RefreshOverviewContainers();
    // Controls are redrawn in index order over the background and rules, then the whole image goes
    // to the window.
    for (int i = 0; i < GetNumControls(); ++i) GetControl(i)->Update(true, false);
    CopyToWindow(false);
}

void BackgroundLayer::DestroyTabPages(CTabControl* tab) {
    if (tab == nullptr) return;
    // Page 0 is taken until none remains, so removing a page never skips the one that slides into
    // its place.
    while (CTabPageLayer* page = tab->GetTabPageLayer(0)) {
        tab->RemoveTabPageLayer(page);
        // m_receivers holds IMIDIReceiver pointers, so the page is cross-cast to that base to
        // match the stored entry.
        Forget(m_receivers, dynamic_cast<IMIDIReceiver*>(static_cast<CHfcWindowLayer*>(page)));
        page->Destroy();
        page->OnDestroy();
        delete page;
    }
}

bool BackgroundLayer::OnDestroy() {
    // An open modal browser or About box goes first, whole: pages, tab control, layer; a file
    // dialog still up is cancelled, so it never calls back into a layer that is gone.
    CloseModalBrowser();
    CloseAbout();
    CloseFileDialog();
    // The base layer is torn down first. Next the browser data and sections are unlinked, so no
    // notice reaches a page or control that is being freed.
    QnSynthLayer::OnDestroy();
    EditorParts::UnadviseBrowserData(m_pBrowserData);
    AdviseSinks(false);
    DestroyTabPages(m_pBrowserTab);
    for (CTabControl* tab : m_pMainTabs) DestroyTabPages(tab);
    m_receivers.clear();
    m_trackShiftPages.clear();
    // Controls are removed from the layer before the owned ones are destroyed and deleted.
    RemoveAllControls(false);
    for (CHfcControl* control : m_owned) {
        control->Destroy();
        delete control;
    }
    // With m_owned emptied and the modal and About pointers cleared, the destructor's check finds
    // nothing left and does not run OnDestroy twice.
    m_owned.clear();
    DestroyOverview();
    EditorParts::DeleteBrowserData(m_pBrowserData);
    m_pBrowserData = nullptr;
    m_pBrowserTab = nullptr;
    // Every cached pointer is cleared so the getters, and any later call, see no part of the
    // destroyed layer.
    for (CTabControl*& tab : m_pMainTabs) tab = nullptr;
    for (CHfcCtrlSwitch*& s : m_pModeSwitches) s = nullptr;
    for (CHfcCtrlSwitch*& s : m_pGroupSwitches) s = nullptr;
    for (CHfcCtrlKnob*& k : m_pKnobs) k = nullptr;
    m_pGroupStep = nullptr;
    m_pKeyboard = nullptr;
    m_pPitchWheel = m_pModWheel = nullptr;
    m_pTrackShift = nullptr;
    ForgetSoundDisplay();
    return true;
}
