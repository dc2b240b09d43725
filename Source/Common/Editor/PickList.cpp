// The pick-list browsers.
#include "Common/Editor/PickList.h"

#include "Common/Controls/MMPCtrlList.h"
#include "Common/Controls/MMPCtrlScrollBar.h"
#include "Common/Controls/QnControlCreater.h"
#include "Common/Controls/QnDropdownList.h"
#include "Common/Controls/QnSimpleControls.h"
#include "Common/Editor/Browsers.h"
#include "Common/FontManager/FontManager.h"
#include "Common/Model/Banks.h"
#include "Common/Model/Converters.h"
#include "Common/Model/ParamDesc.h"
#include "Common/QnUtils/QnUtils.h"
#include "Hfc/Core/HfcCtrlSwitch.h"

namespace {

// Colour of the two CATEGORY and BANK captions drawn above the dropdowns.
constexpr uint32_t kRedText = 0xFFFF0000;

// Each table pairs a count with a name, index by index. Count i is how many consecutive parameter
// values category i takes. For the effect table, category 1 starts after the 16 values of category
// 0 and runs from 16 to 31.
constexpr int kFxCounts[] = {16, 16, 9, 11, 6, 32};
constexpr const char* kFxNames[] = {"Filter/Dynamic", "Pitch/Phase Mod.", "Mod./P.Shift",
                                    "ER/Delay",       "Reverb",           "Mono Chain"};
// Category 2 here spans 33 + 25 = 58 through 58 + 26 - 1 = 83, as InitListControl adds up the
// earlier counts.
constexpr int kMsCounts[] = {33, 25, 26, 28, 14, 12, 14, 25, 26, 15, 68, 47, 38, 43, 56};
constexpr const char* kMsNames[] = {"Piano",      "Organ",       "Mallet/Bell", "Woodwind", "Brass",
                                    "Choir",      "Strings",     "Guitar",      "Bass",     "Ethnic Plucked",
                                    "Synth Wave", "Single Wave", "SE 1",        "SE 2",     "Drum Wave"};
constexpr int kDsCounts[] = {19, 34, 42, 51, 24, 24, 36, 18, 7, 41, 23, 95, 7, 33, 64};
constexpr const char* kDsNames[] = {"BD-Normal",   "BD-Dance",   "SD-Normal",  "SD-Dance",   "Tom",
                                    "HH-Normal",   "HH-Dance",   "Crash/Ride", "Orchestral", "Analog",
                                    "Scratch/Hit", "Percussion", "Industrial", "Voice",      "SE"};

// Both arrays share N, so a counts array and a names array of different lengths fail to deduce and
// do not compile.
template <size_t N>
CategoryPickBrowser::Table MakeTable(const int (&counts)[N], const char* const (&names)[N]) {
    // The table points at the arrays rather than copying them. This holds up only because the
    // arrays are namespace-scope constants that outlive every browser.
    return {counts, names, static_cast<int>(N)};
}

// The converter's long text for value with its first ":" replaced by two spaces.
std::string Caption(const QorX0::PARAMDESC& desc, int value) {
    // Without a converter, the caption is just the number.
    std::string text = desc.converter ? desc.converter->Format(value) : std::to_string(value);
    // Cuts the text at the first embedded NUL, so padding past the converter's terminator never
    // shows.
    text = text.substr(0, text.find('\0'));
    // Only the first colon is replaced. "12:Foo" becomes "12  Foo".
    if (const size_t colon = text.find(':'); colon != std::string::npos) text.replace(colon, 1, "  ");
    return text;
}

}  // namespace

// Captures the parameter's current value at construction. OnCreate selects the list item that
// carries it, once the list exists.
RedBrowserBase::RedBrowserBase(QorX0::IRemoteSynth* synth, int sectionKind, int paramId,
                               const std::string& pageName)
    : CTabPageLayer(synth, pageName), m_iParamId(paramId) {
    SetTargetMode(sectionKind);
    m_iStartValue = GetParamValue(sectionKind, paramId);
}

// Writes the value straight to the synth in the page's target mode. Selecting an item therefore
// changes the sound at once, while the audition runs.
void RedBrowserBase::DoIt(int value) {
    PutParamValue(GetTargetMode(), m_iParamId, value);
}

void RedBrowserBase::OnItemSelected(CHfcCtrlListItem* item) {
    // Each list item carries its parameter value in m_user1, set when the list is filled.
    DoIt(item->m_user1);
}

void RedBrowserBase::DoOK() {
    // OK does nothing until an item is selected, so the page stays open.
    if (!m_pList || m_pList->GetSelectedItemIndex() < 0) return;
    // OK ends the audition with true, while every cancel path passes false.
    GetSynth()->EndAudition(true);
    EndModal();
}

void RedBrowserBase::DoCancel() {
    // Cancel ends an audition only if one is running, then closes the page.
    if (GetSynth()->GetAuditionState()) GetSynth()->EndAudition(false);
    EndModal();
}

// Selects the first item whose value matches, scrolls it into view and moves the bar to the list's
// new top line. Returns false and changes nothing if no item carries the value.
bool RedBrowserBase::SelectValue(int value) {
    if (!m_pList) return false;
    for (int i = 0; i < m_pList->GetNumItems(); ++i) {
        CHfcCtrlListItem* item = m_pList->GetItem(i);
        if (item->m_user1 != value) continue;
        item->SetSelected(true);
        m_pList->AutoScroll(i, 0);
        if (m_pScroll) m_pScroll->SetIntValue(m_pList->GetCurrentLine(), true);
        return true;
    }
    return false;
}

// Both ends are clamped to the descriptor's range, so INT32_MIN..INT32_MAX means every legal
// value. If the descriptor can't be read, no items are added. Callers must have a list, since
// m_pList is used unchecked.
void RedBrowserBase::FillFromDescriptor(int first, int last) {
    QorX0::PARAMDESC desc{};
    if (!GetParamDesc(&desc, GetTargetMode(), m_iParamId)) return;
    if (first < desc.minval) first = desc.minval;
    if (last > desc.maxval) last = desc.maxval;
    for (int v = first; v <= last; ++v) {
        CHfcCtrlListItem* item = m_pList->AddItem();
        item->m_user1 = v;
        item->SetCaption(Caption(desc, v).c_str());
        item->SetVisible(true);
    }
}

void RedBrowserBase::FinishFill() {
    if (m_pScroll) {
        // The bar's maximum comes from the item count and the list's rows and columns. Each fill
        // also resets the list and the bar to the top.
        m_pScroll->SetMaxIntValue(BrowserScrollMaximum(m_pList->GetNumItems(), m_iRows, m_iColumns), false);
        m_pScroll->SetIntValue(0, true);
    }
    m_pList->SetCurrentLine(0);
    m_pList->SetDirty();
}

bool RedBrowserBase::OnCreate() {
    // The filter controls are built first, because InitListControl reads them to decide what to
    // list.
    BuildFilterControls();
    QnControlCreater creater(GetBackground(), 0, 0);
    // One column scrolls by rows, as its bar counts (BrowserScrollMaximum); more scroll by columns.
    m_pList =
        Put(creater.CreateListControl(12, 58, 200, 316, 1, m_iColumns, m_iRows, m_iColumns > 1, kIdList));
    // The bar is 1 wide and sits just right of the list, which ends at x = 212.
    m_pScroll = Put(creater.CreateScrollBar(213, 58, 316, 1, 1, kIdScroll));
    if (m_pScroll) m_pScroll->SetPageSize(m_iRows, false);
    if (m_pScroll && m_pList) m_pScroll->SetWheelStep(m_pList->GetWheelLines());
    if (m_pList) {
        // The list is filled and the starting value selected only if it was created.
        InitListControl();
        SelectValue(m_iStartValue);
    }
    m_pOK = Put(creater.CreateSwitch(140, 385, "Switch_Red_OK", 2, kIdOK));
    if (m_pOK) {
        // OK starts disabled. The select event enables it once an item is picked.
        m_pOK->Enable(false);
        m_pOK->SetIntValue(1, false);
    }
    m_pCancel = Put(creater.CreateSwitch(49, 385, "Switch_Red_Cancel", 2, kIdCancel));
    if (m_pCancel) m_pCancel->SetIntValue(1, false);
    // Stops creation if the base page fails. Otherwise the page takes the keys, so Escape and the
    // list keys reach OnHfcKeyDown.
    if (!CTabPageLayer::OnCreate()) return false;
    SetFocus(this);
    return true;
}

bool RedBrowserBase::OnDestroy() {
    // A page that closes without OK drops the audition, so the parameter changes made by DoIt are
    // not kept by EndAudition(true).
    if (!m_bOK && GetSynth() && GetSynth()->GetAuditionState()) GetSynth()->EndAudition(false);
    // Setting the flag makes a second OnDestroy skip the audition check.
    m_bOK = true;  // once
    // The controls are forgotten before the base tears them down. Handlers that test these
    // pointers then do nothing.
    m_pList = nullptr;
    m_pScroll = nullptr;
    m_pOK = m_pCancel = nullptr;
    return CTabPageLayer::OnDestroy();
}

void RedBrowserBase::OnIdle(unsigned long time) {
    // Rebuilds are done here, on idle, so a filter change only requests one and the list is never
    // refilled from inside its own event.
    if (m_bRebuild && m_pList) {
        m_bRebuild = false;
        const int selected = m_pList->GetSelectedItemIndex();
        const bool had = selected >= 0;
        // The selected value is kept, not its index, because a refill with another filter reorders
        // or drops items.
        const int value = had ? m_pList->GetItem(selected)->m_user1 : 0;
        InitListControl();
        if (had) SelectValue(value);
        // If the new list lacks the old value, nothing is selected. The audition is dropped and OK
        // disabled until a new pick.
        if (m_pList->GetSelectedItemIndex() < 0) {
            if (GetSynth()->GetAuditionState()) GetSynth()->EndAudition(false);
            if (m_pOK) {
                m_pOK->Disable(true);
                m_pOK->SetIntValue(0, true);
            }
        }
        RequestRedraw();
    }
    CTabPageLayer::OnIdle(time);
}

bool RedBrowserBase::PreMouseLButtonDown(CHfcMouse* mouse, int x, int y, int modifiers) {
    // Calls QnSynthLayer's handler directly.
    return QnSynthLayer::PreMouseLButtonDown(mouse, x, y, modifiers);
}

bool RedBrowserBase::OnHfcCtrlMouseLButtonDown(CHfcControl* control, int, int, int) {
    // The id and the pointer must both match, so another control with the same id does nothing
    // here.
    if (control->GetId() == kIdOK && control == m_pOK) {
        // A press on a disabled OK is swallowed without effect.
        if (!m_pOK->IsEnabled()) return true;
        // The flag is set before DoOK, so if EndModal destroys the page, OnDestroy sees OK and
        // keeps the audition.
        m_bOK = true;
        DoOK();
        if (IsModal()) m_bOK = false;  // nothing was picked: the page stays, and so does its guard
        return true;
    }
    if (control->GetId() == kIdCancel && control == m_pCancel) {
        DoCancel();
        return true;
    }
    return false;
}

bool RedBrowserBase::OnHfcCtrlEvent(CHfcControl* control, int event, int argument, void* pointer) {
    // Only list events are handled. All others go back to the caller unhandled.
    if (control != m_pList || !m_pList) return false;
    auto* item = static_cast<CHfcCtrlListItem*>(pointer);
    switch (event) {
        case CHfcCtrlList::kEventSelect:
            if (!item) return true;
            // Argument 1 selects the item and any other value deselects it. Only a selection
            // enables OK, starts an audition if none is running and applies the value.
            item->SetSelected(argument == 1);
            if (argument == 1) {
                if (m_pOK) {
                    m_pOK->Enable(true);
                    m_pOK->SetIntValue(1, true);
                }
                if (!GetSynth()->GetAuditionState())
                    GetSynth()->BeginAudition(static_cast<QorX0::AUDCTX>(GetAuditionContex()));
                OnItemSelected(item);
            }
            return true;
        case CHfcCtrlList::kEventActivate:
            // Activating an item behaves like pressing OK, with the same guard.
            m_bOK = true;
            DoOK();
            if (IsModal()) m_bOK = false;
            return true;
        case CHfcCtrlList::kEventOutOfView:
            // The argument is the index of the item to scroll into view.
            m_pList->AutoScroll(argument, 0);
            if (m_pScroll) m_pScroll->SetIntValue(m_pList->GetCurrentLine(), true);
            return true;
        case CHfcCtrlList::kEventScrolled:
            if (m_pScroll) m_pScroll->SetIntValue(m_pList->GetCurrentLine(), true);
            return true;
        default:
            return false;
    }
}

void RedBrowserBase::OnHfcCtrlIntValueChanged(CHfcControl* control, int value) {
    // Dragging the bar sets the list's top line and echoes the value back to the bar.
    if (control == m_pScroll && m_pList) {
        m_pList->SetCurrentLine(value);
        m_pScroll->SetIntValue(value, true);
        return;
    }
    // A category change only requests a rebuild. OnIdle refills the list.
    if (control->GetId() == kIdCategory) {
        control->SetIntValue(value, true);
        RequestRebuild();
    }
}

bool RedBrowserBase::OnHfcCtrlKeyDown(CHfcControl*, int character, int key, int) {
    // Key code 27, as character or key, cancels from any control.
    if (character != 27 && key != 27) return false;
    DoCancel();
    return true;
}

bool RedBrowserBase::OnHfcKeyDown(CHfcKeyFocus* focus, int character, int key, int modifiers) {
    // The list gets first say on keys that reach the page. Only keys it declines are checked for
    // Escape.
    if (BrowserListTakesKey(m_pList, focus, character, key, modifiers)) return true;
    if (character != 27 && key != 27) return false;
    DoCancel();
    return true;
}

bool RedBrowserBase::OnHfcKeyChar(CHfcKey*, int character, int) {
    // Only the character 27 cancels here.
    if (character != 27) return false;
    DoCancel();
    return true;
}

// ---- category tables ---------------------------------------------------------------------------

CategoryPickBrowser::CategoryPickBrowser(QorX0::IRemoteSynth* synth, int sectionKind, int paramId,
                                         const std::string& pageName, const Table& table)
    : RedBrowserBase(synth, sectionKind, paramId, pageName), m_table(table) {}

// Every category browser shares one layout: a caption and a dropdown above the list.
void CategoryPickBrowser::BuildFilterControls() {
    QnControlCreater creater(GetBackground(), 0, 0);
    Put(creater.CreateStaticText(13, 19, 100, 13, "CATEGORY", FontName_Geneva10, kRedText, 0, 0, -1));
    m_pCategory = Put(creater.CreateDropdownList(10, 30, 11, kIdCategory));
    if (!m_pCategory) return;
    // "ALL" is the dropdown's first entry, with value -1. Entry k + 1 has value k, which is the
    // category index InitListControl expects.
    m_pCategory->AddItem("ALL", false);
    for (int k = 0; k < m_table.size; ++k) m_pCategory->AddItem(m_table.names[k], false);
    m_pCategory->SetMinIntValue(-1, false);
    m_pCategory->SetMaxIntValue(m_table.size - 1, false);
    m_pCategory->SetIntValue(-1, false);
}

void CategoryPickBrowser::InitListControl() {
    m_pList->ClearItems();
    // Without a dropdown, or with a value outside the table, the whole descriptor range is listed.
    const int k = m_pCategory ? m_pCategory->GetIntValue() : -1;
    if (k >= 0 && k < m_table.size) {
        int first = 0;
        // The category's first value is the sum of the counts before it.
        for (int i = 0; i < k; ++i) first += m_table.counts[i];
        FillFromDescriptor(first, first + m_table.counts[k] - 1);
    } else {
        FillFromDescriptor(INT32_MIN, INT32_MAX);
    }
    FinishFill();
}

void CategoryPickBrowser::OnHfcCtrlIntValueChanged(CHfcControl* control, int value) {
    // Adds nothing to the base handler.
    RedBrowserBase::OnHfcCtrlIntValueChanged(control, value);
}

EffectBrowser::EffectBrowser(QorX0::IRemoteSynth* synth, int sectionKind, int paramId,
                             const std::string& pageName)
    : CategoryPickBrowser(synth, sectionKind, paramId, pageName, MakeTable(kFxCounts, kFxNames)) {}
MultisampleBrowser::MultisampleBrowser(QorX0::IRemoteSynth* synth, int sectionKind, int paramId,
                                       const std::string& pageName)
    : CategoryPickBrowser(synth, sectionKind, paramId, pageName, MakeTable(kMsCounts, kMsNames)) {}
DrumSampleBrowser::DrumSampleBrowser(QorX0::IRemoteSynth* synth, int sectionKind, int paramId,
                                     const std::string& pageName)
    : CategoryPickBrowser(synth, sectionKind, paramId, pageName, MakeTable(kDsCounts, kDsNames)) {}

// This browser has no filter: the list is the parameter's whole descriptor range.
void DrumKitBrowser::InitListControl() {
    m_pList->ClearItems();
    FillFromDescriptor(INT32_MIN, INT32_MAX);
    FinishFill();
}

// Same as the drum kit browser: no filter, full range.
void ArpeggioPatternBrowser::InitListControl() {
    m_pList->ClearItems();
    FillFromDescriptor(INT32_MIN, INT32_MAX);
    FinishFill();
}

// ---- programs ----------------------------------------------------------------------------------

int LoadProgramBrowser::GetCategory(int mode, QorX0::ISound* sound) {
    // Only modes 0 and 2 give a category, and the rest give -1. InitListControl always passes 2.
    return mode == 0 || mode == 2 ? ::GetCategory(mode, sound) : -1;
}

void LoadProgramBrowser::BuildFilterControls() {
    QnControlCreater creater(GetBackground(), 0, 0);
    Put(creater.CreateStaticText(13, 8, 100, 13, "CATEGORY", FontName_Geneva9, kRedText, 0, 0, -1));
    Put(creater.CreateStaticText(123, 8, 100, 13, "BANK", FontName_Geneva9, kRedText, 0, 0, -1));
    m_pCategory = Put(creater.CreateDropdownList(10, 19, 11, kIdCategoryFilter));
    if (m_pCategory) {
        m_pCategory->AddItem("ALL", false);
        // There are always 16 program categories, named through QnUtils for mode 2.
        for (int k = 0; k < 16; ++k) {
            std::string name;
            QnUtils::GetCategoryName(name, GetSynth(), 2, k, true);
            m_pCategory->AddItem(name.c_str(), false);
        }
        m_pCategory->SetMinIntValue(-1, false);
        m_pCategory->SetMaxIntValue(15, false);
        m_pCategory->SetIntValue(-1, false);
    }
    m_pBank = Put(creater.CreateDropdownList(120, 19, 11, kIdBankFilter));
    if (m_pBank) {
        m_pBank->AddItem("ALL", false);
        QorX0::IBankList* banks = GetSynth()->GetAllSounds(2);
        // Without a bank list there are no bank entries, and the maximum becomes -1, so only "ALL"
        // remains.
        const int count = banks ? static_cast<int>(banks->GetCount()) : 0;
        for (int b = 0; b < count; ++b) m_pBank->AddItem(banks->GetAt(b)->GetName().c_str(), false);
        m_pBank->SetMinIntValue(-1, false);
        m_pBank->SetMaxIntValue(count - 1, false);
        m_pBank->SetIntValue(-1, false);
    }
}

void LoadProgramBrowser::InitListControl() {
    m_pList->ClearItems();
    if (QorX0::IBankList* banks = GetSynth()->GetAllSounds(2)) {
        for (unsigned i = 0; i < banks->GetCount(); ++i) {
            QorX0::IBank* bank = banks->GetAt(i);
            // -1 in m_iBank or m_iCategory means no filter. Null banks and sounds are skipped.
            if (!bank || (m_iBank != -1 && static_cast<int>(i) != m_iBank)) continue;
            for (unsigned j = 0; j < bank->GetCount(); ++j) {
                QorX0::ISound* sound = bank->GetAt(j);
                if (!sound || (m_iCategory != -1 && GetCategory(2, sound) != m_iCategory)) continue;
                CHfcCtrlListItem* item = m_pList->AddItem();
                // Bank and program are packed into one value: converted bank × 128 + program.
                // Converted bank 3 with program 5 gives 389.
                item->m_user1 = QnUtils::ConvertToParamBank(static_cast<int>(i)) * 128 + static_cast<int>(j);
                // The caption is the bank-and-program number text, a space and the sound's name.
                const std::string caption = QnUtils::GetBankProgNumberAsString(
                                                GetSynth(), 2, static_cast<int>(i), static_cast<int>(j)) +
                                            " " + sound->GetName();
                item->SetCaption(caption.c_str());
                item->SetVisible(true);
            }
        }
    }
    // Unlike the other browsers, the list comes from the synth's banks, not from the parameter
    // descriptor.
    FinishFill();
}

void LoadProgramBrowser::OnHfcCtrlIntValueChanged(CHfcControl* control, int value) {
    if (control->GetId() == kIdCategoryFilter || control->GetId() == kIdBankFilter) {
        control->SetIntValue(value, true);
        (control->GetId() == kIdCategoryFilter ? m_iCategory : m_iBank) = control->GetIntValue();
        if ((control->GetId() == kIdCategoryFilter ? m_iCategory : m_iBank) == QnDropdownList::kInvalidValue)
            (control->GetId() == kIdCategoryFilter ? m_iCategory : m_iBank) = -1;
        RequestRebuild();
    }
    // The base still runs, so a bar moving the list is handled there.
    RedBrowserBase::OnHfcCtrlIntValueChanged(control, value);
}

bool LoadProgramBrowser::OnHfcCtrlEvent(CHfcControl* control, int event, int argument, void* pointer) {
    // Filter dropdown events set the matching filter and request a rebuild. They are not passed on
    // to the list handling.
    if (control->GetId() == kIdCategoryFilter || control->GetId() == kIdBankFilter) {
        (control->GetId() == kIdCategoryFilter ? m_iCategory : m_iBank) =
            control->GetIntValue() == 1 ? argument : -1;
        RequestRebuild();
        return true;
    }
    return RedBrowserBase::OnHfcCtrlEvent(control, event, argument, pointer);
}
