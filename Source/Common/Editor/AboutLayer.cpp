#include "Common/Editor/AboutLayer.h"

#include "Common/Controls/QnControlCreater.h"
#include "Common/Controls/QnSimpleControls.h"
#include "Common/FontManager/FontManager.h"
#include "Common/FontManager/ResourceManager.h"
#include "Hfc/Draw/HfcBmp.h"
#include "Hfc/Draw/HfcDrawContext.h"

namespace {
constexpr char kImageName[] = "Image_About";
// The version line's right end, in from the image's right edge.
constexpr int kVersionRight = 20;
// The title's place on the picture's glass, in image coordinates.
constexpr int kTitleX = 32;
constexpr int kTitleY = 140;
constexpr int kTitleHeight = 30;
constexpr uint32_t kTitleColour = 0xFF8FA6EC;
}  // namespace

AboutLayer::AboutLayer(const std::string& productName, const std::string& version)
    : m_productName(productName), m_version(version) {
    if (ResourceManager* resources = ResourceManager::GetInstance())
        m_pImage = resources->LoadImage(kImageName);
}

AboutLayer::~AboutLayer() {
    DropTexts();
    if (m_pImage != nullptr) {
        // The bitmap fonts may still point into the cache's images; only ours goes.
        if (ResourceManager* resources = ResourceManager::GetInstance()) resources->UnloadImage(kImageName);
        m_pImage = nullptr;
    }
}

bool AboutLayer::OnCreate() {
    if (m_pImage == nullptr) return true;
    const int iw = m_pImage->GetWidth(), ih = m_pImage->GetHeight();
    m_ox = (GetWidth() - iw) / 2;
    m_oy = (GetHeight() - ih) / 2;
    QnControlCreater creater(m_pImage, m_ox, m_oy);
    // The factory places in image coordinates: the line stands in the image's version field, 210
    // below its top and well inside its right edge, whatever the window's size.
    m_pText = creater.CreateStaticText(iw - kVersionRight - 200, 210, 200, 13, GetVersionLine(),
                                       FontName_HelvB11_Shadow, 0xFFFFFFFF, 2, 0, -1);
    m_pTitle = creater.CreateStaticText(kTitleX, kTitleY, iw - 2 * kTitleX, kTitleHeight, m_productName,
                                        FontName_HelvB18, kTitleColour, 1, 1, -1);
    for (QnStaticText* text : {m_pText, m_pTitle}) {
        if (text == nullptr) continue;
        AddControl(text, false);
        text->Show(false);
    }
    return true;
}

void AboutLayer::DropTexts() {
    for (QnStaticText** text : {&m_pText, &m_pTitle}) {
        if (*text == nullptr) continue;
        RemoveControl(*text, false);
        (*text)->Destroy();
        delete *text;
        *text = nullptr;
    }
}

bool AboutLayer::OnDestroy() {
    DropTexts();
    return ModalLayer::OnDestroy();
}

void AboutLayer::OnRefresh() {
    CHfcOffscreenContext* context = GetContext();
    if (!IsVisible() || context == nullptr) return;
    context->ClearRect(0, 0, GetWidth(), GetHeight());
    context->SetBrushColor(kDimColour);
    context->FillRect(0, 0, GetWidth(), GetHeight());
    if (m_pImage != nullptr)
        context->CopyBmp(m_ox, m_oy, m_pImage->GetWidth(), m_pImage->GetHeight(), m_pImage, 0, 0);
    for (int i = 0; i < GetNumControls(); ++i) GetControl(i)->Update(true, false);
    CopyToWindow(false);
}

bool AboutLayer::PreMouseLButtonDown(CHfcMouse*, int, int, int) {
    m_bCloseRequest = true;
    return true;
}

bool AboutLayer::OnHfcMouseLButtonDown(CHfcMouse*, int, int, int) {
    m_bCloseRequest = true;
    return true;
}

bool AboutLayer::OnHfcKeyDown(CHfcKeyFocus*, int character, int key, int) {
    if (character != 27 && key != 27) return false;
    m_bCloseRequest = true;
    return true;
}
