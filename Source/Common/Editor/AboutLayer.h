#pragma once
// The About box: the About picture centred over the dimmed window, titled with the product name (the
// picture serves both models), with the product name and version; any press, or Escape, closes it.
#include <string>

#include "Common/Editor/ModalLayer.h"

class CHfcBmp;
class QnStaticText;

class AboutLayer : public ModalLayer {
public:
    AboutLayer(const std::string& productName, const std::string& version);
    ~AboutLayer() override;

    bool OnCreate() override;
    bool OnDestroy() override;
    void OnRefresh() override;
    bool PreMouseLButtonDown(CHfcMouse* mouse, int x, int y, int modifiers) override;
    bool OnHfcMouseLButtonDown(CHfcMouse* mouse, int x, int y, int modifiers) override;
    // The box has the keys while it is open: Escape closes it as a click does.
    using CHfcKeyListener::OnHfcKeyDown;
    bool OnHfcKeyDown(CHfcKeyFocus* focus, int character, int key, int modifiers) override;

    // The text the box shows: product name + " Ver. " + version.
    std::string GetVersionLine() const { return m_productName + " Ver. " + m_version; }
    QnStaticText* GetVersionText() const { return m_pText; }
    QnStaticText* GetTitleText() const { return m_pTitle; }
    int GetImageX() const { return m_ox; }
    int GetImageY() const { return m_oy; }

private:
    CHfcBmp* m_pImage = nullptr;
    std::string m_productName;
    std::string m_version;
    void DropTexts();

    QnStaticText* m_pText = nullptr;
    QnStaticText* m_pTitle = nullptr;
    int m_ox = 0;
    int m_oy = 0;
};
