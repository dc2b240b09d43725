#pragma once
// The write dialog: stores the edit buffer's sound, under a category and a name, into a slot.
#include <string>

#include "Common/Layers/TabControl.h"

class CHfcCtrlCharEditText;
class CHfcCtrlSwitch;
class QnDropdownList;

class WriteBrowser : public CTabPageLayer {
public:
    enum : int { kIdCategory = 0, kIdName = 1, kIdBank = 2, kIdNumber = 3, kIdSave = 1010, kIdCancel = 1011 };
    WriteBrowser(QorX0::IRemoteSynth* synth, int unused, const std::string& pageName);

    bool OnCreate() override;
    void DoModal() override;
    void OnSave();
    void UpdateDestinationSound();
    void CreateSaveSwitch();
    void CreateCancelSwitch();

    bool OnHfcCtrlMouseLButtonDown(CHfcControl* control, int x, int y, int modifiers) override;
    // A click into the number field that drags nothing starts typing a number there.
    bool OnHfcCtrlMouseLButtonUp(CHfcControl* control, int x, int y, int modifiers) override;
    bool OnHfcCtrlMouseLButtonDoubleClick(CHfcControl* control, int x, int y, int modifiers) override;
    // Tab moves on from a field (what was typed kept) to the next of name, number, OK and Cancel,
    // Shift+Tab back; Escape cancels the dialog.
    bool OnHfcCtrlKeyDown(CHfcControl* control, int character, int virtualKey, int modifiers) override;
    // A click beside the fields, or a choice from a list, leaves the keys with the page: Tab then
    // starts typing the name, Return is OK, Escape cancels.
    bool OnHfcMouseLButtonDown(CHfcMouse* mouse, int x, int y, int modifiers) override;
    using CHfcKeyListener::OnHfcKeyDown;
    bool OnHfcKeyDown(CHfcKeyFocus* focus, int character, int virtualKey, int modifiers) override;
    void OnHfcCtrlKeyLostFocus(CHfcControl* control) override;
    // The ring of the button Tab reached.
    void OnPostDrawBackground(CHfcOffscreenContext* context) override;
    void OnHfcCtrlIntValueChanged(CHfcControl* control, int value) override;
    void OnHfcCtrlPtrValueChanged(CHfcControl* control, void* value) override;

    // The sound mode the dialog was built for.
    int GetSoundMode() const { return m_iMode; }
    int GetDestinationBank() const;
    int GetDestinationNumber() const;
    // The button Tab reached (OK or Cancel: Return and Space press it), or null.
    CHfcCtrlSwitch* GetRingedButton() const { return m_pRing; }

private:
    // Starts typing into a field, all of its text selected so that the first key replaces it.
    static void StartTyping(CHfcCtrlCharEditText* field);
    // The page takes the keys unless a field has them.
    void KeepTheKeys();
    // Tab's round: name, number, OK, Cancel. Moves on from stop (back: the other way); -1 starts
    // before the name.
    void TabFrom(int stop, bool back);
    void SetRing(CHfcCtrlSwitch* button);

    int m_iMode = -1;
    int m_iNumberAtPress = -1;  // the number when the number field was pressed, -1 after a drag
    QnDropdownList* m_pCategory = nullptr;
    CHfcCtrlCharEditText* m_pName = nullptr;
    QnDropdownList* m_pBank = nullptr;
    CHfcCtrlCharEditText* m_pNumber = nullptr;
    CHfcCtrlCharEditText* m_pLastField = nullptr;  // the field that had the keys last
    CHfcCtrlSwitch* m_pSave = nullptr;
    CHfcCtrlSwitch* m_pCancel = nullptr;
    CHfcCtrlSwitch* m_pRing = nullptr;
    bool m_bSaving = false;  // OnSave runs (its question, its wait on the instrument)
};
