/*
 * Builds and queries the objects the root layer works with. Main pages are checked against
 * kMainTabInfo before construction, and modal browser pages come from the factory installed by
 * SetModalPageFactory when one is set, else from the built-in browsers; that one global choice
 * holds for every later request. The BlueBrowserData wrappers accept null and then do nothing, and
 * the page and plug-in queries go through dynamic_cast, giving a fixed fallback for an object of
 * another kind. PanelCreater adds the panel's switch and edit-text shapes on top of
 * QnControlCreater.
 */
#include "Common/Editor/BackgroundLayerParts.h"

#include "Common/FontManager/FontManager.h"
#include "Common/Layers/TabControl.h"
#include "Common/Plugin/QorVst.h"
#include "Hfc/Core/HfcCtrlCharEditText.h"
#include "Hfc/Core/HfcCtrlSwitch.h"
#include "Hfc/Draw/HfcBmp.h"

#include "Common/Pages/PageCatalogue.h"
#include "Common/Pages/EditTabPageLayerBase.h"
#include "Common/Pages/CombiMultiLayerBase.h"
#include "Common/Editor/Browsers.h"

namespace EditorParts {

CTabPageLayer* NewMainPage(QorX0::IRemoteSynth* synth, int tab, int index) {
    // For the entry with 10 pages, index 9 is passed on and index 10 returns null, as does any
    // negative tab or index.
    if (tab < 0 || tab >= BackgroundLayer::kTabCount || index < 0 || index >= kMainTabInfo[tab].pages)
        return nullptr;
    return NewEditPage(synth, tab, index);
}

const char* MainPageBackground(int tab, int index) {
    // A background from EditPageBackground wins; otherwise only page 0 of the program tab gets the
    // small background.
    if (const char* name = EditPageBackground(tab, index)) return name;
    return tab == BackgroundLayer::kTabProg && index == 0 ? "Background_MainTab_Small"
                                                          : "Background_MainTab_Large";
}

namespace {
BackgroundLayer::ModalPageFactory g_modalPages = nullptr;
}

CTabPageLayer* NewPickList(int type, QorX0::IRemoteSynth* synth, int section, int paramId) {
    // The factory gets (synth, kind, argument): kind 0 with the pick-list type, 1 with 0 for
    // write, 2 with the rename kind; section and paramId reach only the built-in browser.
    if (g_modalPages != nullptr) return g_modalPages(synth, 0, type);
    return NewPickListBrowser(type, synth, section, paramId);
}

CTabPageLayer* NewWrite(QorX0::IRemoteSynth* synth) {
    if (g_modalPages != nullptr) return g_modalPages(synth, 1, 0);
    return NewWriteBrowser(synth);
}

CTabPageLayer* NewRename(QorX0::IRemoteSynth* synth, int kind) {
    if (g_modalPages != nullptr) return g_modalPages(synth, 2, kind);
    return NewRenameBrowser(synth, kind);
}

}  // namespace EditorParts

void BackgroundLayer::SetModalPageFactory(ModalPageFactory factory) {
    // A process-wide setting: passing null returns every BackgroundLayer to the built-in browsers.
    EditorParts::g_modalPages = factory;
}

namespace EditorParts {

BlueBrowserData* NewBrowserData(QorX0::IRemoteSynth* synth) {
    return new BlueBrowserData(synth);
}

void DeleteBrowserData(BlueBrowserData* data) {
    delete data;
}

bool AdviseBrowserData(BlueBrowserData* data) {
    return data != nullptr && data->Advise();
}

void UnadviseBrowserData(BlueBrowserData* data) {
    // Stops event delivery first, then forgets the registered browser pages without destroying
    // them.
    if (data != nullptr) {
        data->Unadvise();
        data->RemoveAllBrowsers();
    }
}

CTabPageLayer* NewSoundBrowser(BlueBrowserData* data, QorX0::IRemoteSynth* synth, bool big) {
    (void)synth;
    // A page is registered only when one was made and data is present; synth is not used.
    CTabPageLayer* page = NewBlueBrowserPage(data, big);
    if (page != nullptr && data != nullptr) data->AddBrowser(page);
    return page;
}

void BrowserDataIdle(BlueBrowserData* data) {
    if (data != nullptr) data->OnIdle();
}

void BrowserDataRefresh(BlueBrowserData* data) {
    if (data != nullptr) data->UpdateAllBrowsers(nullptr, false);
}

void BrowserDataCancelAudition(BlueBrowserData* data) {
    if (data != nullptr) data->CancelAudition();
}

void BrowserDataJump(BlueBrowserData* data, bool category, int value) {
    if (data == nullptr) return;
    if (category)
        data->SetCategoryFilter(value);
    else
        data->SetBankFilter(value);
}

bool IsEditPage(CTabPageLayer* page) {
    return dynamic_cast<EditTabPageLayerBase*>(page) != nullptr;
}

int EditPageTargetMode(CTabPageLayer* page) {
    // -1 for a page that is not an edit page, null included.
    return IsEditPage(page) ? page->GetTargetMode() : -1;
}

void SetActiveSublevel(CTabPageLayer* page, int sublevel) {
    if (auto* edit = dynamic_cast<EditTabPageLayerBase*>(page))
        edit->SetActiveSublevelTabIndex(sublevel, true);
}

CombiMultiLayerBase* AsCombiMultiPage(CTabPageLayer* page) {
    return dynamic_cast<CombiMultiLayerBase*>(page);
}

void TrackShiftPage(CombiMultiLayerBase* page, int delta) {
    if (page != nullptr) page->TrackShift(delta);
}

bool IsTrackShiftAllowed(CombiMultiLayerBase* page) {
    return page != nullptr && page->IsTrackShiftAllowed();
}

std::string ProductString(AudioEffect* effect) {
    auto* vst = dynamic_cast<QorVst*>(effect);
    // Zeroed 256-byte buffer; an object that is not a QorVst, or a failed getProductString, gives
    // an empty string.
    char text[256] = {};
    if (vst == nullptr || !vst->getProductString(text)) return {};
    return text;
}

unsigned char EffectModel(AudioEffect* effect) {
    auto* vst = dynamic_cast<QorVst*>(effect);
    return vst != nullptr ? vst->GetModel() : QorX0::kPmidTolva;
}

bool IsStandalone(AudioEffect* effect) {
    auto* vst = dynamic_cast<QorVst*>(effect);
    return vst != nullptr && vst->IsHostStandalone();
}

bool MidiInFromGUI(AudioEffect* effect, unsigned char status, unsigned char data1, unsigned char data2) {
    auto* vst = dynamic_cast<QorVst*>(effect);
    // Returns whether the message reached a QorVst.
    if (vst == nullptr) return false;
    vst->MidiInFromGUI(status, data1, data2);
    return true;
}

// Returns null when FillSwitchRecord fails. For one state the bitmap is read as two stacked frames
// rather than one frame per state, and the button's height is one of those two frames.
CHfcCtrlSwitch* PanelCreater::Switch(int x, int y, const std::string& image, int states, int id, int sub) {
    tagHfcCtrlSwitchParamEx param;
    if (!FillSwitchRecord(param, x, y, image, states)) return nullptr;
    // A one-state button has a pressed face below its normal one.
    if (states == 1) {
        param.oneFramePerState = 0;
        param.height = FrameHeight(param.bitmap, 2);
    }
    return CreateOrNone<CHfcCtrlSwitch>([&](CHfcCtrlSwitch& c) { return c.CreateEx(&param, id, sub); });
}

CHfcCtrlTextSwitch* PanelCreater::TextSwitch(int x, int y, const std::string& image, int states,
                                             uint32_t colour, int id) {
    tagHfcCtrlTextSwitchParam param;
    if (!FillSwitchRecord(param, x, y, image, states)) return nullptr;
    param.font = GetFont(FontName_HelvB11);
    param.text = "";
    param.colour = colour;
    param.hAlign = 1;
    param.vAlign = 1;
    return CreateOrNone<CHfcCtrlTextSwitch>([&](CHfcCtrlTextSwitch& c) { return c.Create(&param, id, 0); });
}

CHfcCtrlCharEditText* PanelCreater::DisplayEdit(int x, int y, int width, int height, int maxChars,
                                                const char* fontName, int id) {
    // Null without the font or its bitmap. The background offset equals the control's position, so
    // the edit draws the part of the window background it sits on, in one row of maxChars columns.
    tagHfcBmpFontInfo* font = GetFont(fontName);
    if (font == nullptr || font->bitmap == nullptr) return nullptr;
    tagHfcCtrlCharEditTextParamEx2 param;
    param.x = x;
    param.y = y;
    param.width = width;
    param.height = height;
    param.font = font->bitmap;
    param.background = GetBackground();
    param.backgroundX = x;
    param.backgroundY = y;
    param.rows = 1;
    param.columns = maxChars;
    param.selectionColour = 0xFF3F3F7F;
    param.caretColour = 0xFF6178C2;
    param.step = 0.25;
    param.fineStep = 0.1;
    param.proportional = 1;
    param.proportionalFont = font;
    param.proportionalColour = 0xFF6178C2;
    return CreateOrNone<CHfcCtrlCharEditText>(
        [&](CHfcCtrlCharEditText& c) { return c.CreateEx2(&param, id, 0); });
}

}  // namespace EditorParts
