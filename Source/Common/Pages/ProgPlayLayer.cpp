/*
 * Builds the program play page: an eight-column performance editor generated at OnCreate, then the
 * arpeggiator rows from a fixed table. Edits to performance parameters 0 to 7 are refused unless
 * the synthesizer reports an online connection. A refused edit is undone by syncing the control
 * back to its parameter, and the base handler never sees it.
 */
#include <string>
#include <vector>

#include "Common/Model/Sections.h"
#include "Common/Pages/ProgPageRows.h"
#include "Common/Pages/ProgPages.h"
#include "Common/Editor/MenuItems.h"
#include "Common/Pages/ProgMenus.h"

using namespace ProgRows;

namespace {

// The performance editor: one column per play parameter 0x0000 to 0x0007.
constexpr const char* kPerformanceNames[] = {"Octave", "Stretch", "OSC\nBalance", "Level",
                                             "Attack", "Decay",   "IFX\nBalance", "MFX\nBalance"};
// Column i stands at x = 18 + 45 * i. The last column (i = 7) is therefore at x 333, left of the
// arpeggiator rows that start at x 375.
constexpr int kPerformanceRows = 8;
constexpr int kPerformanceX = 18;
constexpr int kPerformanceStep = 45;

const Row kArpeggiatorRows[] = {
    Switch(375, 20, 0x0101, "Switch_SmallON"),
    Category(407, 22, 70, "Arpeggiator"),
    Label(379, 43, 52, "Pattern"),
    Dropdown(431, 43, 0x0200, 1),
    Label(379, 65, 52, "Resolution"),
    Dropdown(431, 65, 0x0201, 2),
    Label(379, 87, 52, "Octave"),
    Dropdown(431, 87, 0x0202, 2),
    Switch(380, 116, 0x0206),
    Label(398, 116, 50, "Sort", 13),
    Switch(380, 135, 0x0207),
    Label(398, 135, 50, "Latch", 13),
    Switch(452, 116, 0x0208),
    Label(470, 116, 50, "Key Sync", 13),
    Switch(452, 135, 0x0209),
    Label(470, 135, 50, "Keyboard", 13),
};

// The rows of the performance editor; texts point into names, which must outlive the rows.
std::vector<Row> PerformanceRows(std::vector<std::string>& names) {
    // With eight names and at most two parts each, 16 strings fit, so push_back never reallocates.
    // That keeps every c_str pointer already stored in a row valid.
    names.clear();
    names.reserve(16);
    std::vector<Row> rows;
    for (int i = 0; i < kPerformanceRows; ++i) {
        const int x = kPerformanceX + kPerformanceStep * i;
        const int pid = i;
        const std::string name = kPerformanceNames[i];
        const size_t split = name.find('\n');
        // A name without a newline gets one label at y 20. "OSC\nBalance" becomes two labels
        // instead: "OSC" at y 14 and "Balance" at y 26.
        if (split == std::string::npos) {
            rows.push_back(Label(x - 8, 20, 40, kPerformanceNames[i], 12, 1));
        } else {
            names.push_back(name.substr(0, split));
            rows.push_back(Label(x - 8, 14, 40, names.back().c_str(), 12, 1));
            names.push_back(name.substr(split + 1));
            rows.push_back(Label(x - 8, 26, 40, names.back().c_str(), 12, 1));
        }
        // Each column has a bar from 0 to 100 at y 46 and a text field at y 146. For example,
        // Level (pid 3) gets the text field id 0x10003.
        rows.push_back(VerticalBar(x, 46, pid, 0, 100, "VerticalValueBar_Prog", "VerticalValueBarBack_Prog"));
        rows.push_back(TextEdit(x, 146, pid, 23, 13, 3, 0x10000 | pid));
    }
    return rows;
}

}  // namespace

ProgPlayLayer::ProgPlayLayer(QorX0::IRemoteSynth* synth)
    : EditTabPageLayerBase(synth, QorX0::kModeProgPlay) {}

bool ProgPlayLayer::OnCreate() {
    std::vector<std::string> names;
    // The rows point into names, so names must outlive this Build call.
    const std::vector<Row> performance = PerformanceRows(names);
    Build(this, performance.data(), static_cast<int>(performance.size()));
    Build(this, kArpeggiatorRows);
    return CTabPageLayer::OnCreate();
}

bool ProgPlayLayer::RefusesPerformanceChange(CHfcControl* control) {
    const SParamIdInfo link = GetParameterIdByControl(control);
    // A control with no section, or linked outside pids 0 to 7, passes through unchecked.
    if (link.section == nullptr || link.pid < 0 || link.pid >= kPerformanceRows) return false;
    bool online = false;
    QorX0::IRemoteSynth* synth = GetSynth();
    // The change is allowed only when GetConnectionState succeeds and reports online; otherwise
    // the control shows its parameter's value again.
    if (synth != nullptr && synth->GetConnectionState(nullptr, nullptr, nullptr, nullptr, &online) && online)
        return false;
    SynchronizeControlWithParam(control, false);
    return true;
}

void ProgPlayLayer::OnHfcCtrlIntValueChanged(CHfcControl* control, int value) {
    if (!RefusesPerformanceChange(control)) EditTabPageLayerBase::OnHfcCtrlIntValueChanged(control, value);
}

void ProgPlayLayer::OnHfcCtrlPtrValueChanged(CHfcControl* control, void* value) {
    if (!RefusesPerformanceChange(control)) EditTabPageLayerBase::OnHfcCtrlPtrValueChanged(control, value);
}

void ProgPlayLayer::GetMenuItemInfoList(std::list<MenuItemInfo>& items) {
    ProgMenus::Append(items, ProgMenus::kPlain);
}
