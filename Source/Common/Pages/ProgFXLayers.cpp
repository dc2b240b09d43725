/*
 * Builds the program's insert-effect and master-effect edit pages from row tables, each with
 * EffectEditLayer sub-pages in its sublevel tabs. OnCreate lays out the rows first, then the
 * sublevel tabs, and only then runs the tab page's own OnCreate. Each effect sub-page is told its
 * slot's current effect type when it is made, and again whenever that type parameter or the
 * current sound changes. The master page also turns its routing switches into sublevel page
 * changes and draws the MFX chain arrow over its background from two parameters.
 */
#include "Common/Controls/QnSelectors.h"
#include "Common/FontManager/ResourceManager.h"
#include "Common/Model/Sections.h"
#include "Common/Pages/EffectEditLayer.h"
#include "Common/Editor/MenuItems.h"
#include "Common/Pages/ProgMenus.h"
#include "Common/Pages/ProgPageRows.h"
#include "Common/Pages/ProgPages.h"
#include "Hfc/Core/HfcWindow.h"
#include "Hfc/Draw/HfcBmp.h"
#include "Hfc/Draw/HfcDrawContext.h"

using namespace QorX0;
using namespace ProgRows;

namespace {

// The insert page checks kIFXType against the section that holds it; the master page checks all
// four master PIDs against the one section that holds kMFX1Type.
constexpr int kIFXType = 0x1E00;
constexpr int kIFXOn = 0x1E01;
constexpr int kMFX1Type = 0x2000;
constexpr int kMFX2Type = 0x2001;
constexpr int kMFXChain = 0x2006;
constexpr int kMFXChainDirection = 0x2007;

// The switch at (2, 2) and the selector at (39, 2) fall inside the 221x29 plane that Container
// opens at (20, 26) and EndContainer closes.
const Row kInsertRows[] = {
    Category(27, 15, 85, "IFX"),
    Container(20, 26, "Container_Plane_221X29", 221, 29),
    Switch(2, 2, kIFXOn, "Switch_ON"),
    SoundSelector(39, 2, kIFXType, QnSoundSelector::kKindEffect, 1),
    EndContainer(),
    Category(296, 14, 80, "BUS"),
    Dropdown(296, 45, 0x0007, 2),
    Switch(441, 45, 0x0008),
    Label(460, 45, 100, "Use DrumKit Setting"),
    // The four sends stand 10 pixels in from where the last would touch the page's edge.
    Label(278, 70, 65, "OSC 1 Send 1"),
    Knob(290, 87, 0x0E03, 0, 127, 2),
    Label(349, 70, 65, "OSC 1 Send 2"),
    Knob(361, 87, 0x0E04, 0, 127, 2),
    Label(420, 70, 65, "OSC 2 Send 1"),
    Knob(432, 87, 0x1B03, 0, 127, 2),
    Label(491, 70, 65, "OSC 2 Send 2"),
    Knob(503, 87, 0x1B04, 0, 127, 2),
};

// Routing switches: not parameters; each shows a sublevel page (id & 0xF).
constexpr int kShowSetup = 0x10000;
// The low nibble is the page index given to SetActivePageByIndex, so these follow the order
// CreateSublevelTab adds pages: form 1065 is 0, MFX 1 is 1, MFX 2 is 2, form 1066 is 3.
constexpr int kShowMFX1 = 0x10001;
constexpr int kShowMFX2 = 0x10002;
constexpr int kShowMasterEQ = 0x10003;
constexpr int kShowLast = 0x10004;

// The routing switches take pid -1, so they link to no parameter and act only through their
// control ids.
const Row kMasterRows[] = {
    Category(24, 15, 85, "MFX 1"),
    Category(24, 67, 85, "MFX 2"),
    Container(20, 26, "Container_Plane_221X29", 221, 29),
    Switch(2, 2, 0x2002, "Switch_ON"),
    SoundSelector(39, 2, kMFX1Type, QnSoundSelector::kKindEffect, 1),
    EndContainer(),
    Container(20, 78, "Container_Plane_221X29", 221, 29),
    Switch(2, 2, 0x2003, "Switch_ON"),
    SoundSelector(39, 2, kMFX2Type, QnSoundSelector::kKindEffect, 1),
    EndContainer(),
    Category(268, 14, 80, "MFX Routing"),
    Container(267, 28, "Container_MasterFX_Routing", 0, 0),
    Switch(64, 11, -1, "Switch_MFX1", 2, kShowMFX1),
    Switch(64, 38, -1, "Switch_MFX2", 2, kShowMFX2),
    Switch(90, 67, -1, "Switch_Return", 2, kShowSetup),
    Switch(161, 27, -1, "Switch_MasterEQ", 2, kShowMasterEQ),
    EndContainer(),
};

// A new effect sub-page of slot in host's sublevel tabs, told the slot's current type.
EffectEditLayer* AddEffectPage(EditTabPageLayerBase* host, int slot, int typePid) {
    // Without sublevel tabs no page is made; callers keep the null pointer, and every later use
    // tests it.
    CTabControl* tabs = host->GetSubTabControl();
    if (!tabs) return nullptr;
    auto* page = new EffectEditLayer(host->GetSynth(), host->GetTargetMode(), slot);
    // A page that fails to create or join the tabs is torn down in reverse: OnDestroy, then
    // removal from any window it reached, then delete.
    if (!page->Create(host->GetWindow()) || !tabs->AddTabPageLayer(host->GetWindow(), page)) {
        page->OnDestroy();
        if (CHfcWindow* window = page->GetWindow()) window->RemoveLayer(page, false);
        delete page;
        return nullptr;
    }
    // The new page starts with the slot's current type, read from the host's target mode.
    page->OnEffetcTypeChanged(host->GetParamValue(host->GetTargetMode(), typePid));
    return page;
}

// Reads the type again and passes it on; a null page is skipped.
void TellType(EditTabPageLayerBase* host, EffectEditLayer* page, int typePid) {
    if (page) page->OnEffetcTypeChanged(host->GetParamValue(host->GetTargetMode(), typePid));
}

}  // namespace

// ---- insert effect

ProgInsertFXLayer::ProgInsertFXLayer(IRemoteSynth* synth) : EditTabPageLayerBase(synth, kModeProgEdit) {}

bool ProgInsertFXLayer::OnCreate() {
    Build(this, kInsertRows);
    CreateSublevelTab();
    return CTabPageLayer::OnCreate();
}

bool ProgInsertFXLayer::CreateSublevelTab() {
    // If the base tab creation fails, m_pEffect stays null.
    if (!EditTabPageLayerBase::CreateSublevelTab("Tab_Low_InsertFX", 142)) return false;
    CreateAndAddSublevelTab(1064);
    m_pEffect = AddEffectPage(this, EffectEditLayer::kSlotInsert, kIFXType);
    TellType(this, m_pEffect, kIFXType);
    return true;
}

void ProgInsertFXLayer::OnSectionParamChanged(ISection* section, int pid) {
    // A change to the same pid number in another section is ignored here. The base handler still
    // receives every change.
    if (pid == kIFXType && section && section == GetParamSection(GetTargetMode(), kIFXType) && m_pEffect) {
        m_pEffect->OnEffetcTypeChanged(section->GetParamI(kIFXType));
        RequestRedraw();
    }
    EditTabPageLayerBase::OnSectionParamChanged(section, pid);
}

void ProgInsertFXLayer::OnRemoteSynthCurSoundChanged(IRemoteSynth* synth, const SOUNDINDEX& sound) {
    // A new sound may carry another insert type, so it is read again before the base handler runs.
    TellType(this, m_pEffect, kIFXType);
    EditTabPageLayerBase::OnRemoteSynthCurSoundChanged(synth, sound);
}

void ProgInsertFXLayer::GetMenuItemInfoList(std::list<MenuItemInfo>& items) {
    ProgMenus::Append(items, ProgMenus::kInsertFX);
}

// ---- master effects

ProgMasterFXLayer::ProgMasterFXLayer(IRemoteSynth* synth) : EditTabPageLayerBase(synth, kModeProgEdit) {}

bool ProgMasterFXLayer::OnCreate() {
    Build(this, kMasterRows);
    CreateSublevelTab();
    return CTabPageLayer::OnCreate();
}

bool ProgMasterFXLayer::CreateSublevelTab() {
    if (!EditTabPageLayerBase::CreateSublevelTab("Tab_Low_MasterFX", 142)) return false;
    // The page order here fixes the indexes the kShow ids select.
    CreateAndAddSublevelTab(1065);
    m_pMFX1 = AddEffectPage(this, EffectEditLayer::kSlotMaster1, kMFX1Type);
    m_pMFX2 = AddEffectPage(this, EffectEditLayer::kSlotMaster2, kMFX2Type);
    CreateAndAddSublevelTab(1066);
    return true;
}

void ProgMasterFXLayer::OnHfcCtrlIntValueChanged(CHfcControl* control, int value) {
    // For example, Switch_MFX2 has id 0x10002; 0x10002 & 0xF is 2, so the MFX 2 page is shown. The
    // base handler still runs afterwards.
    if (control && control->GetId() >= kShowSetup && control->GetId() <= kShowLast)
        if (CTabControl* tabs = GetSubTabControl()) tabs->SetActivePageByIndex(control->GetId() & 0xF, true);
    EditTabPageLayerBase::OnHfcCtrlIntValueChanged(control, value);
}

void ProgMasterFXLayer::OnSectionParamChanged(ISection* section, int pid) {
    if (section && section == GetParamSection(GetTargetMode(), kMFX1Type)) {
        if (pid == kMFX1Type && m_pMFX1) {
            m_pMFX1->OnEffetcTypeChanged(section->GetParamI(pid));
            RequestRedraw();
        } else if (pid == kMFX2Type && m_pMFX2) {
            m_pMFX2->OnEffetcTypeChanged(section->GetParamI(pid));
            RequestRedraw();
        } else if (pid == kMFXChain || pid == kMFXChainDirection) {
            RequestRedraw();
        }
    }
    EditTabPageLayerBase::OnSectionParamChanged(section, pid);
}

void ProgMasterFXLayer::OnRemoteSynthCurSoundChanged(IRemoteSynth* synth, const SOUNDINDEX& sound) {
    TellType(this, m_pMFX1, kMFX1Type);
    TellType(this, m_pMFX2, kMFX2Type);
    RequestRedraw();
    EditTabPageLayerBase::OnRemoteSynthCurSoundChanged(synth, sound);
}

void ProgMasterFXLayer::OnPostDrawBackground(CHfcOffscreenContext* context) {
    const int kind = GetTargetMode();
    // A chain value of 0 draws no arrow.
    if (!context || GetParamValue(kind, kMFXChain) == 0) return;
    const int direction = GetParamValue(kind, kMFXChainDirection);
    // Direction 0 selects the MFX1 to MFX2 image and 1 the reverse; any other value draws nothing.
    const char* name = direction == 0   ? "Image_MFX_Routing_MFX1ToMFX2"
                       : direction == 1 ? "Image_MFX_Routing_MFX2ToMFX1"
                                        : nullptr;
    ResourceManager* images = ResourceManager::GetInstance();
    CHfcBmp* image = name && images ? images->LoadImage(name) : nullptr;
    // The image is drawn at its own size with its top-left corner at (322, 52).
    if (image) context->CopyBmp(322, 52, image->GetWidth(), image->GetHeight(), image, 0, 0);
}

void ProgMasterFXLayer::GetMenuItemInfoList(std::list<MenuItemInfo>& items) {
    ProgMenus::Append(items, ProgMenus::kMasterFX);
}
