// The factory functions of the value controls: knob, value bars, static texts and labels, and the
// MIDI activity lamp.
#include <cstdio>
#include <memory>

#include "Common/Controls/ArtGeometry.h"
#include "Common/Controls/QnControlCreater.h"
#include "Common/Controls/QnKnob.h"
#include "Common/Controls/QnSimpleControls.h"
#include "Common/Controls/XBCtrlValueBar.h"
#include "Common/FontManager/FontManager.h"
#include "Hfc/Draw/HfcBmp.h"

namespace {

namespace G = ArtGeometry;

// The selection colour given to the knob's and horizontal bars' inline text edit.
constexpr uint32_t kEditSelection = 0xFF6178C2;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// Returns the control when create succeeded, else deletes it and returns none.
template <class T, class F>
T* Made(std::unique_ptr<T> control, F create) {
    if (!create(control.get())) return nullptr;
    return control.release();
}

}  // namespace

// The unnamed bool parameter is ignored. A missing "Knob_Meter" image returns nullptr before any
// control is built. The knob's size is the ring image's size.
QnKnob* QnControlCreater::CreateKnob(int x, int y, int min, int max, int centre, bool, int textLength,
                                     int id) {
    CHfcBmp* ring = LoadImage("Knob_Meter");
    tagHfcBmpFontInfo* font = GetFont(FontName_Geneva9_for_Controls);
    if (ring == nullptr) return nullptr;
    tagQorlKnobParamEx p;
    p.x = PlaceX(x);
    p.y = PlaceY(y);
    p.width = ring->GetWidth();
    p.height = ring->GetHeight();
    // The background offsets stay in image coordinates (raw x, y), while the control's own
    // position goes through PlaceX/PlaceY.
    p.backX = x;
    p.backY = y;
    p.back = m_background;
    p.minimum = min;
    p.maximum = max;
    p.centre = centre;
    p.centreX = G::kKnobCentreX;
    p.centreY = G::kKnobCentreY;
    p.radius = G::kKnobRadius;
    p.startAngle = G::kKnobStartAngle;
    p.endAngle = G::kKnobEndAngle;
    p.halfGap = G::kKnobHalfGap;
    p.colours[0] = 0xFF000000;
    p.colours[1] = 0xFFFFFFFF;
    p.colours[2] = 0xFF00FFFF;
    p.colours[3] = 0xFFFFFF00;
    p.ring = ring;
    // Unlike the ring, a missing ring backing is not checked and is passed on as null.
    p.ringBack = LoadImage("Knob_MeterBack");
    p.font = font != nullptr ? font->bitmap : nullptr;
    // Each character of text length moves the text start 3 pixels left: a textLength of 4 gives 19
    // - 12 = 7.
    p.textX = 19 - 3 * textLength;
    p.textY = 15;
    p.textLength = textLength;
    p.sensitivity = 1.0f;
    p.fineSensitivity = 0.1f;
    p.keyStep = 1;
    p.proportional = 1;
    p.fontInfo = font;
    p.textColour = kWhite;
    return Made(std::make_unique<QnKnob>(), [&](QnKnob* knob) {
        if (!knob->CreateEx(&p, id, 0)) return false;
        knob->SetEditSelectionColor(kEditSelection);
        knob->SetFocusColor(0);
        // A clicked knob takes the arrow keys.
        knob->SetFocusOnClick(true);
        return true;
    });
}

CXBCtrlHorizontalValueBar* QnControlCreater::CreateHorizontalValueBar(int x, int y, int width, int min,
                                                                      int max, int centre, int id) {
    tagHfcBmpFontInfo* font = GetFont(FontName_Geneva9);
    tagXBCtrlHorizontalValueBarParamEx2 p;
    p.x = PlaceX(x);
    p.y = PlaceY(y);
    // Only widths 96 and 103 have a backing image; any other width leaves no backing and 4
    // characters.
    p.back = width == 96    ? LoadImage("HorizontalValueBarBack_96X13_4C")
             : width == 103 ? LoadImage("HorizontalValueBarBack_103X13")
                            : nullptr;
    p.characters = width == 103 ? 5 : 4;
    p.barX = G::kHBarX;
    p.barY = G::kHBarY;
    p.barWidth = G::kHBarWidth;
    p.bar = LoadImage("HorizontalValueBar");
    p.textX = G::kHBarTextX;
    p.textY = 2;
    p.font = font != nullptr ? font->bitmap : nullptr;
    p.minimum = min;
    p.maximum = max;
    // The sign and centre follow the range: only a range symmetric about 0, or one ending at 0, is
    // shown signed.
    p.centre = min;
    // Unsigned by default, with centre at the range's start. A range of 0..127 gives centre 0, and
    // the centre argument is ignored.
    p.signedDisplay = 0;
    // A range ending at 0, such as -10..0, is signed with centre -10.
    if (min < 0 && max == 0) {
        p.signedDisplay = 1;
    } else if (min < 0 && max > 0 && static_cast<int64_t>(max) == -static_cast<int64_t>(min)) {
        p.signedDisplay = 1;
        p.centre = 0;
    } else if (min < 0 && max > 0) {
        p.centre = centre;
    }
    p.pixelStep = 1.0f;
    p.scale = 10.0f;
    p.fineScale = 1.0f;
    p.proportional = 1;
    p.fontInfo = font;
    p.textColour = kWhite;
    return Made(std::make_unique<CXBCtrlHorizontalValueBar>(), [&](CXBCtrlHorizontalValueBar* bar) {
        if (!bar->CreateEx2(&p, id, 0)) return false;
        bar->SetEditSelectionColor(kEditSelection);
        bar->SetFocusColor(0);
        // A clicked bar takes the arrow keys.
        bar->SetFocusOnClick(true);
        return true;
    });
}

CXBCtrlHorizontalValueBar* QnControlCreater::CreateHorizontalValueBar(int x, int y, int min, int max,
                                                                      int centre, int id) {
    // Defaults to the 96-wide backing.
    return CreateHorizontalValueBar(x, y, 96, min, max, centre, id);
}

// Both images are loaded by name and are not checked, so a bad name yields a bar with a null
// bitmap. The digits come from the "TextW6H9" bitmap rather than a font-manager font. Unlike the
// knob and the horizontal bar, no edit selection colour is set.
CXBCtrlVerticalValueBar* QnControlCreater::CreateVerticalValueBar(int x, int y, bool isSigned, int min,
                                                                  int max, int centre,
                                                                  const std::string& barImage,
                                                                  const std::string& backImage, int id) {
    tagXBCtrlVerticalValueBarParamEx p;
    p.x = PlaceX(x);
    p.y = PlaceY(y);
    p.back = LoadImage(backImage);
    p.backX = 0;
    p.backY = 0;
    p.barX = G::kVBarX;
    p.barY = G::kVBarY;
    p.bar = LoadImage(barImage);
    p.signedDisplay = isSigned ? 1 : 0;
    p.font = LoadImage("TextW6H9");
    p.minimum = min;
    p.maximum = max;
    p.centre = centre;
    p.pixelStep = 1.0f;
    p.scale = 10.0f;
    p.fineScale = 1.0f;
    p.reserved = 1;
    return Made(std::make_unique<CXBCtrlVerticalValueBar>(), [&](CXBCtrlVerticalValueBar* bar) {
        if (!bar->CreateEx(&p, id, 0)) return false;
        bar->SetFocusOnClick(true);
        return true;
    });
}

CXBCtrlVerticalValueBar* QnControlCreater::CreateVerticalValueBar(int x, int y, bool isSigned, int min,
                                                                  int max, int centre, int id) {
    // Defaults to the unsigned bar and its usual backing, whatever isSigned says.
    return CreateVerticalValueBar(x, y, isSigned, min, max, centre, "VerticalValueBarUnsigned",
                                  "VerticalValueBarBack", id);
}

QnStaticText* QnControlCreater::CreateStaticText(int x, int y, int w, int h, const std::string& text,
                                                 tagHfcBmpFontInfo* font, uint32_t colour, int hAlign,
                                                 int vAlign, int id) {
    // A null font returns nullptr before a control is built. Through the name overload, this also
    // covers a font name GetFont cannot find.
    if (font == nullptr) return nullptr;
    SQnStaticText p;
    p.x = PlaceX(x);
    p.y = PlaceY(y);
    p.width = w;
    p.height = h;
    p.back = m_background;
    p.backX = x;
    p.backY = y;
    p.font = font;
    p.text = text.c_str();
    p.colour = colour;
    p.hAlign = hAlign;
    p.vAlign = vAlign;
    return Made(std::make_unique<QnStaticText>(), [&](QnStaticText* label) {
        if (!label->Create(&p, id, 0)) return false;
        // Created disabled.
        label->Enable(false);
        return true;
    });
}

QnStaticText* QnControlCreater::CreateStaticText(int x, int y, int w, int h, const std::string& text,
                                                 const std::string& fontName, uint32_t colour, int hAlign,
                                                 int vAlign, int id) {
    return CreateStaticText(x, y, w, h, text, GetFont(fontName), colour, hAlign, vAlign, id);
}

QnStaticText* QnControlCreater::CreateLabel(int x, int y, const std::string& text, int w, int h,
                                            bool category, int hAlign, int vAlign, int id) {
    // Category labels and parameter labels differ only in font and grey level.
    if (category)
        return CreateStaticText(x, y, w, h, text, FontName_CategoryLabel, 0xFFB0B0B0, hAlign, vAlign, id);
    return CreateStaticText(x, y, w, h, text, FontName_ParamLabel, 0xFFA0A0A0, hAlign, vAlign, id);
}

CMMPCtrlFlash* QnControlCreater::CreateMIDIIndicator(int x, int y, int index, int id, bool switchLook) {
    char name[40];
    // The image name counts from 1. Index 0 gives "MidiIndicatorNum01", or "MidiIndicatorNum01Sw"
    // for the switch look.
    std::snprintf(name, sizeof name, "MidiIndicatorNum%02d%s", index + 1, switchLook ? "Sw" : "");
    CHfcBmp* frames = LoadImage(name);
    if (frames == nullptr) return nullptr;
    // Static storage keeps this table alive after the call, since the control keeps only a pointer
    // to it.
    static constexpr int kLevels[5] = {0, 1, 2, 3, 4};
    tagMMPCtrlFlashParam p;
    p.x = PlaceX(x);
    p.y = PlaceY(y);
    p.width = frames->GetWidth();
    // The bitmap holds six frames stacked vertically, so a 72-pixel-high image gives 12-pixel
    // frames.
    p.height = frames->GetHeight() / 6;
    p.frames = frames;
    p.backX = x;
    p.backY = y;
    p.back = m_background;
    p.levels = 5;
    p.extra = 5;
    p.timePerLevel = 50;
    p.levelTable = kLevels;
    return Made(std::make_unique<CMMPCtrlFlash>(),
                [&](CMMPCtrlFlash* lamp) { return lamp->Create(&p, id, 0); });
}
