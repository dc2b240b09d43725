#pragma once
// A dialog page with name or number fields and OK and Cancel, worked from the keyboard as any dialog
// is: the keys start in the first field; Tab goes round the fields and the two buttons (Shift+Tab
// back), the button reached wearing a ring; Return is OK (from a field too: what was typed counts),
// unless the ring is on Cancel; Space presses the button with the ring; Escape cancels.
#include <vector>

#include "Common/Layers/TabControl.h"

class CHfcCtrlCharEditText;
class CHfcCtrlSwitch;

class FieldDialogPage : public CTabPageLayer {
public:
    using CTabPageLayer::CTabPageLayer;

    void DoModal() override;
    // OK taken: the page does what it is for and ends.
    virtual void OnOK() = 0;
    bool OnHfcCtrlKeyDown(CHfcControl* control, int character, int virtualKey, int modifiers) override;
    // A press on OK or Cancel.
    bool OnHfcCtrlMouseLButtonDown(CHfcControl* control, int x, int y, int modifiers) override;
    // A click beside the fields leaves the keys with the page: Tab then starts again at the first
    // field, Return is OK, Escape cancels.
    bool OnHfcMouseLButtonDown(CHfcMouse* mouse, int x, int y, int modifiers) override;
    using CHfcKeyListener::OnHfcKeyDown;
    bool OnHfcKeyDown(CHfcKeyFocus* focus, int character, int virtualKey, int modifiers) override;
    void OnHfcCtrlKeyLostFocus(CHfcControl* control) override;
    // The ring of the button Tab reached.
    void OnPostDrawBackground(CHfcOffscreenContext* context) override;

    // The button Tab reached (OK or Cancel: Return and Space press it), or null.
    CHfcCtrlSwitch* GetRingedButton() const { return m_pRing; }

protected:
    // Tab's round, in order: the fields (none null), then OK and Cancel. Set once the controls are made.
    void SetKeyStops(std::vector<CHfcCtrlCharEditText*> fields, CHfcCtrlSwitch* ok, CHfcCtrlSwitch* cancel);
    // Starts typing into a field, all of its text selected so that the first key replaces it.
    static void StartTyping(CHfcCtrlCharEditText* field);
    // The page takes the keys unless a field has them (after a choice from a list, say).
    void KeepTheKeys();

private:
    // Moves on from the stop (the fields, OK, Cancel in turn; back: the other way); -1 starts before
    // the first field.
    void TabFrom(int stop, bool back);
    void SetRing(CHfcCtrlSwitch* button);
    int FieldIndex(const CHfcControl* control) const;

    std::vector<CHfcCtrlCharEditText*> m_fields;
    CHfcCtrlSwitch* m_pOK = nullptr;
    CHfcCtrlSwitch* m_pCancel = nullptr;
    CHfcCtrlSwitch* m_pRing = nullptr;
    CHfcCtrlCharEditText* m_pLastField = nullptr;  // the field that had the keys last
};
