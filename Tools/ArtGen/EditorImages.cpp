// Every named image of the editor (the catalogue in Common/Controls/ArtCatalogue.h), drawn in the
// look of EditorPaint. One draw function per family; the family and its details are chosen by name.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "ArtGen.h"
#include "Common/Controls/ArtCatalogue.h"
#include "Common/Controls/ArtGeometry.h"
#include "EditorPaint.h"

namespace {

namespace G = ArtGeometry;
using namespace EditorPaint;

// A prefix test: rfind from position 0 can only match at the start, so the rest of the string is
// never searched. An empty prefix always matches, and "Tab_Low_Amp" starts with "Tab_".
bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// Tiny 3 x 5 digits for lamps, point labels and scales.
const char* const kDigits[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                 "101101111001001", "111100111001111", "111100111101111", "111001010010010",
                                 "111101111101111", "111101111001111"};

// Each string in kDigits holds 15 characters in rows of three, so row r and column c sit at index
// r * 3 + c. A '1' fills one pixel at (x + c, y + r). d must be 0 to 9 because nothing checks it
// before it indexes kDigits.
void Digit(cairo_t* cr, int x, int y, int d, uint32_t colour) {
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (kDigits[d][r * 3 + c] == '1') Fill(cr, x + c, y + r, 1, 1, colour);
        }
    }
}

// Each digit takes three columns plus one column of air, so the pen moves 4 pixels per character.
// Every character must be '0' to '9', because digits[i] - '0' is passed straight to Digit.
void Number(cairo_t* cr, int x, int y, const std::string& digits, uint32_t colour) {
    for (size_t i = 0; i < digits.size(); ++i)
        Digit(cr, x + static_cast<int>(i) * 4, y, digits[i] - '0', colour);
}

// Four pixels per digit less the trailing column of air: "1" is 3 wide and "127" is 11. An empty
// string gives -1.
int NumberWidth(const std::string& digits) {
    return static_cast<int>(digits.size()) * 4 - 1;
}

// Caption in the bold font when it fits, else in the smaller regular one.
void FitCaption(cairo_t* cr, int x, int y, int w, int h, const std::string& text, uint32_t colour,
                const char* font = "FontHelvB11") {
    // Tries the requested font, then FontGeneva10, keeping one pixel of margin on each side (w -
    // 2). A bold caption 40 wide in a 40-pixel button therefore falls back.
    const char* use = TextWidth(font, text) <= w - 2 ? font : "FontGeneva10";
    // FontGeneva9 is the last resort and is used even when it does not fit either.
    if (TextWidth(use, text) > w - 2) use = "FontGeneva9";
    Caption(cr, use, x, y, w, h, text, colour);
}

// ---- Backgrounds -------------------------------------------------------------------------------

void Engrave(cairo_t* cr, int x, int y, const std::string& text) {
    // A near-black copy one row lower with the dim caption drawn over it gives the text a cut-in
    // look. The order matters: the caption must be painted last.
    Text(cr, "FontGeneva9", x, y + 1, text, 0xFF08090A);
    Text(cr, "FontGeneva9", x, y, text, kCaptionDim);
}

// Every position here is a fixed pixel coordinate on the base image. The program's controls are
// placed over these wells and labels, so moving one means moving its control too.
void DrawBase(cairo_t* cr, int w, int h) {
    Panel(cr, 0, 0, w, h);
    // Mode switches.
    Well(cr, 10, 5, 108, 72);
    // Sound display glass.
    Glass(cr, 120, 6, 390, 70);
    Engrave(cr, 126, 44, "");
    Text(cr, "FontGeneva9", 126, 44, "SW1", kCaptionDim);
    Text(cr, "FontGeneva9", 126, 56, "SW2", kCaptionDim);
    Text(cr, "FontGeneva9", 234, 45, "Knob1B", kCaptionDim);
    Text(cr, "FontGeneva9", 234, 57, "Knob2B", kCaptionDim);
    Text(cr, "FontGeneva9", 311, 45, "Knob3B", kCaptionDim);
    Text(cr, "FontGeneva9", 311, 57, "Knob4B", kCaptionDim);
    // The tempo field sits at (388, 55), right of the last column line: its label goes above it.
    Text(cr, "FontGeneva9", 388, 44, "Tempo:", kCaptionDim);
    // A one-pixel rule across the display glass at row 39. It separates the upper area from the SW
    // and Knob label rows at 44 to 57.
    Fill(cr, 124, 39, 382, 1, 0xFF1B2A36);
    // Realtime controls.
    Well(cr, 512, 5, 300, 72);
    // A dark column and a light column side by side (x 568 and 569) cut a groove through the
    // realtime well.
    Fill(cr, 568, 10, 1, 62, 0xFF0B0C0E);
    Fill(cr, 569, 10, 1, 62, 0xFF2E3238);
    // Pages and browsers sit on a darker floor.
    Well(cr, 2, 80, w - 4, 449);
    // Keyboard row: wheel slots and the keyboard's bed.
    Well(cr, 86, 534, 44, 64);
    // The keyboard's bed follows the geometry constants. It runs 2 pixels past each side, 1 row
    // above the keys and 2 rows below them.
    Fill(cr, G::kCtlKeyboardX - 2, G::kCtlKeyboardY - 1, G::kCtlKeyboardWidth + 4, G::kCtlKeyboardHeight + 3,
         0xFF050607);
    Engrave(cr, 90, 587, "");
}

// The page image that every tab and browser background starts from: a vertical gradient, faint
// scanlines and a sunken bevel.
void DrawPage(cairo_t* cr, int w, int h, uint32_t edge) {
    Gradient(cr, 0, 0, w, h, 0xFF2A2E34, 0xFF1C1F23);
    // Every second row from row 2 gets a white line at alpha 0x05, a barely visible scanline
    // pattern.
    for (int r = 2; r < h - 1; r += 2) Fill(cr, 1, r, w - 2, 1, 0x05FFFFFF);
    Bevel(cr, 0, 0, w, h, true, 0xFF3E434B, 0xFF0B0C0E);
    // An edge of 0 means no accent line along the top, which is what the plain tab pages pass.
    if (edge != 0) Fill(cr, 1, 0, w - 2, 1, edge);
}

// The edge colour picks the family: kRed for the red browser, kAccent for the blue ones.
void DrawBrowser(cairo_t* cr, int w, int h, bool red) {
    DrawPage(cr, w, h, red ? kRed : kAccent);
    // Width alone tells the small browsers from the large one. The OK and Cancel divider sits at
    // rows 378 and 379 whatever the height.
    if (w < 400) {
        // The OK and Cancel row of the small browsers.
        Fill(cr, 6, 378, w - 12, 1, 0xFF0B0C0E);
        Fill(cr, 6, 379, w - 12, 1, 0xFF3A3F46);
    }
}

void DrawAbout(cairo_t* cr, int w, int h) {
    // A half-transparent black veil over the whole image dims what lies beneath the about box.
    Fill(cr, 0, 0, w, h, 0x80000000);
    // The box is inset 8 pixels on the left and right, starts at row 110 and is 380 rows tall.
    const int bx = 8, by = 110, bw = w - 16, bh = 380;
    Panel(cr, bx, by, bw, bh);
    Glass(cr, bx + 24, by + 24, bw - 48, 72);
    // The title, the product's name, is the program's: one picture serves both models.
    Caption(cr, "FontGeneva10", bx + 24, by + 62, bw - 48, 20,
            "Editor and librarian for the Tolva and the Nerimo", kCaption);
    // The version line is printed by the program from (596, 210) to (796, 223).
    Field(cr, 588, 206, 218, 20);
    const char* lines[] = {"Edits every setting of the instrument as you play.",
                           "Keeps a full image of its memory, stores sounds in files,",
                           "imports and exports PCG files.", "", "Click anywhere to close."};
    // The text lines begin 150 rows below the box's top and are spaced 16 rows apart. The empty
    // string leaves a blank line before the closing hint.
    int y = by + 150;
    for (const char* line : lines) {
        Caption(cr, "FontGeneva10", bx, y, bw, 14, line, kCaptionDim);
        y += 16;
    }
}

// ---- Containers --------------------------------------------------------------------------------

void DrawGraph(cairo_t* cr, int w, int h, bool bipolar, bool filter) {
    Fill(cr, 0, 0, w, h, 0xFF050607);
    Bevel(cr, 0, 0, w, h, false, 0xFF3A3F46, 0xFF050608);
    // The graph area starts two pixels in.
    const int gx = G::kGraphMarginLow, gy = G::kGraphMarginLow;
    // The area's width and height lose both margins: a 100-wide graph with margins of 2 and 3
    // leaves 95.
    const int gw = w - G::kGraphMarginLow - G::kGraphMarginHigh,
              gh = h - G::kGraphMarginLow - G::kGraphMarginHigh;
    Fill(cr, gx, gy, gw, gh, 0xFF0A0D11);
    const uint32_t grid = 0xFF171C22;
    // Filter graphs get nine lines at tenths of the width, and those at i = 3, 6 and 9 are
    // brighter. Other graphs get seven lines at eighths.
    if (filter) {
        // Log-frequency lines at the decades and octaves.
        for (int i = 1; i < 10; ++i) Fill(cr, gx + gw * i / 10, gy, 1, gh, i % 3 == 0 ? 0xFF1F262E : grid);
    } else {
        for (int i = 1; i < 8; ++i) Fill(cr, gx + gw * i / 8, gy, 1, gh, grid);
    }
    // Three horizontal lines at quarter heights in every graph. Bipolar graphs also get a brighter
    // zero line at half height.
    for (int i = 1; i < 4; ++i) Fill(cr, gx, gy + gh * i / 4, gw, 1, grid);
    if (bipolar) Fill(cr, gx, gy + gh / 2, gw, 1, 0xFF2C3540);
    // The frame lies one pixel outside the graph area on every side, so it borders the filled area
    // without covering it.
    Frame(cr, gx - 1, gy - 1, gw + 2, gh + 2, 0xFF1B2A36);
}

// The wiring is hard-coded in pixels for this container's size. The effect boxes are controls
// drawn over the gaps the wires leave.
void DrawRouting(cairo_t* cr, int w, int h) {
    Plate(cr, 0, 0, w, h);
    const uint32_t wire = 0xFF4D5866;
    // Input bus down the left, into both effects, out to the master EQ; return under them.
    Fill(cr, 20, 22, 1, 67 - 22 + 8, wire);
    Fill(cr, 20, 22, 44, 1, wire);
    Fill(cr, 20, 49, 44, 1, wire);
    Fill(cr, 20, 75, 70, 1, wire);
    Fill(cr, 114, 22, 26, 1, wire);
    Fill(cr, 114, 49, 26, 1, wire);
    Fill(cr, 140, 22, 1, 28, wire);
    Fill(cr, 140, 38, 21, 1, wire);
    Fill(cr, 217, 38, 14, 1, wire);
    Chevron(cr, 226, 35, 7, 7, wire);
    Text(cr, "FontGeneva9", 6, 4, "IN", kCaptionDim);
    Text(cr, "FontGeneva9", 210, 44, "OUT", kCaptionDim);
}

void DrawOctaveContainer(cairo_t* cr, int w, int h, bool tenth) {
    Plate(cr, 0, 0, w, h);
    // Twelve note columns; in the tenth octave the notes above G9 do not exist.
    const int col = (w - 20) / 12;
    for (int i = 0; i < 12; ++i) {
        const int x = 10 + i * col;
        const bool black = G::IsBlackNote(i);
        Fill(cr, x + 1, 8, col - 2, 4, black ? 0xFF101215 : 0xFFB8BCC2);
        // Columns 8 to 11 of the tenth octave are shaded over and hatched every fourth row.
        if (tenth && i >= 8) {
            Fill(cr, x, 6, col, h - 12, 0xA0141619);
            for (int y = 8; y < h - 8; y += 4) Fill(cr, x + 2, y, col - 4, 1, 0xFF24272C);
        }
    }
}

void DrawColumn(cairo_t* cr, int w, int h) {
    Plate(cr, 0, 0, w, h);
    // A recess for the lamp along the top.
    Fill(cr, 4, 2, w - 8, 16, 0x30000000);
}

void DrawOverview(cairo_t* cr, const std::string& name, int w, int h) {
    Plate(cr, 0, 0, w, h);
    // The filter and amplifier overview boxes share a mini graph area (85 by 55 at x 3, row 30)
    // with three quarter lines. Only the size of their dark well differs.
    const bool fg = name == "Container_ProgPlay_Overview_FG";
    if (fg || name == "Container_ProgPlay_Overview_EG") {
        // The filter and amplifier boxes' well reaches the box's edges: their graph's control covers
        // all of it, corners included, and redraws it from here.
        if (fg)
            Fill(cr, 0, 27, w, h - 27, 0xFF050607);
        else
            Fill(cr, 2, 28, w - 4, 59, 0xFF050607);
        Fill(cr, 3, 30, 85, 55, 0xFF0A0D11);
        for (int i = 1; i < 4; ++i) Fill(cr, 3 + 85 * i / 4, 30, 1, 55, 0xFF161B21);
    }
    // The master effects box gets a dark and light line pair at rows 34 and 35.
    if (name == "Container_ProgPlay_Overview_MasterFX") {
        Fill(cr, 4, 34, w - 8, 1, 0xFF0B0C0E);
        Fill(cr, 4, 35, w - 8, 1, 0xFF3A3F46);
    }
}

// ---- Fields, dropdowns, displays --------------------------------------------------------------

int DropdownZone(const std::string& name) {
    // Width in pixels of the arrow key at the right end, chosen by exact name or by prefix. Any
    // other dropdown gets 10.
    if (name == "DropdownList_LCD_68x13") return 14;
    if (name == "DropdownListLCD_99X25") return 20;
    if (name == "DropdownList_BlueBrowser" || StartsWith(name, "DropdownSwitch_")) return 22;
    return 10;
}

void DrawDropdown(cairo_t* cr, const std::string& name, int frame, int w, int h) {
    const int zone = DropdownZone(name);
    // Colour and style come from substrings of the name: any "Red" selects the red accent, and
    // "LCD" or "Browser" selects glass instead of a field.
    const bool red = name.find("Red") != std::string::npos;
    const bool glass = name.find("LCD") != std::string::npos || name.find("Browser") != std::string::npos;
    if (glass) {
        Glass(cr, 0, 0, w, h, red ? Accent::Red : Accent::Blue);
    } else {
        Field(cr, 0, 0, w, h);
    }
    const uint32_t accent = red ? kRed : kAccent;
    // Face 1 is the switched-on look: an accent border with a half-darkened border inside it. Face
    // 0 has no border.
    if (frame == 1) {
        // The switch is on: its field is lit by a border in the accent.
        Frame(cr, 1, 1, w - 2, h - 2, accent);
        Frame(cr, 2, 2, w - 4, h - 4, Mix(accent, 0xFF000000, 0.5));
    }
    // The arrow zone: a raised key at the right end.
    const int zx = w - zone;
    Gradient(cr, zx, 1, zone - 1, h - 2, 0xFF3A3E45, 0xFF25282D);
    Fill(cr, zx - 1, 1, 1, h - 2, 0xFF050607);
    Fill(cr, zx, 1, 1, h - 2, 0xFF50555E);
    Chevron(cr, zx, 0, zone, h, glass ? Mix(accent, 0xFFFFFFFF, 0.3) : kCaption);
}

void DrawTextSwitchField(cairo_t* cr, int frame, int w, int h) {
    Glass(cr, 0, 0, w, h);
    if (frame == 1) Frame(cr, 1, 1, w - 2, h - 2, kAccent);
}

void DrawSoundSelector(cairo_t* cr, int w, int h) {
    Glass(cr, 0, 0, w, h);
    // A small mark at the right end says a click opens a list.
    Chevron(cr, w - 9, 0, 7, h, kAccentDark);
}

// ---- Knobs and bars ----------------------------------------------------------------------------

// Screen angle (cairo, y down) of a fraction of the knob's travel.
double KnobAngle(double fraction) {
    // The geometry angles are negated and moved up by a full turn to give cairo's clockwise,
    // y-down angles. Fraction 0 gives the start, 1 gives the end and 0.5 the midpoint, so the
    // travel is linear.
    const double start = -G::kKnobStartAngle + 2 * M_PI, end = -G::kKnobEndAngle + 2 * M_PI;
    return start + (end - start) * fraction;
}

void KnobCap(cairo_t* cr, double cx, double cy, double r) {
    // A shadow disc 0.6 larger and 0.7 lower, then the body with a diagonal gradient, then a
    // radial face 1.2 smaller. Each fill covers the previous one except at the edge, so the order
    // must stay.
    SetColour(cr, 0xFF050607);
    cairo_arc(cr, cx, cy + 0.7, r + 0.6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.30, 0.32, 0.35);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.10, 0.11, 0.12);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_pattern_t* top = cairo_pattern_create_radial(cx, cy - r * 0.3, 0, cx, cy, r - 1.2);
    cairo_pattern_add_color_stop_rgb(top, 0, 0.20, 0.21, 0.23);
    cairo_pattern_add_color_stop_rgb(top, 1, 0.14, 0.15, 0.17);
    cairo_set_source(cr, top);
    cairo_arc(cr, cx, cy, r - 1.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(top);
}

void Ring(cairo_t* cr, double cx, double cy, double outer, double thickness, double a0, double a1, bool lit,
          uint32_t colour) {
    cairo_set_line_width(cr, thickness);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The stroke is centred at outer - thickness / 2 so its outer edge lands exactly on outer.
    // With outer 10 and thickness 3 the stroke runs from radius 7 to 10.
    const double r = outer - thickness / 2;
    // A lit ring is stroked with a vertical gradient spanning the ring's full height, lightened at
    // the top and darkened at the bottom.
    if (lit) {
        cairo_pattern_t* p = cairo_pattern_create_linear(cx, cy - outer, cx, cy + outer);
        const uint32_t hi = Mix(colour, 0xFFFFFFFF, 0.25), lo = Mix(colour, 0xFF000000, 0.2);
        cairo_pattern_add_color_stop_rgb(p, 0, ((hi >> 16) & 255) / 255.0, ((hi >> 8) & 255) / 255.0,
                                         (hi & 255) / 255.0);
        cairo_pattern_add_color_stop_rgb(p, 1, ((lo >> 16) & 255) / 255.0, ((lo >> 8) & 255) / 255.0,
                                         (lo & 255) / 255.0);
        cairo_set_source(cr, p);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_stroke(cr);
        cairo_pattern_destroy(p);
    } else {
        // An unlit ring is a dark track plus a one-pixel rim at the outer edge, drawn as a second
        // stroke after the width is reset to 1.
        SetColour(cr, 0xFF07080A);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 1);
        SetColour(cr, 0xFF1E2228);
        cairo_arc(cr, cx, cy, outer - 0.5, a0, a1);
        cairo_stroke(cr);
    }
}

void DrawKnobMeter(cairo_t* cr, bool lit) {
    const double cx = G::kKnobCentreX, cy = G::kKnobCentreY, r = G::kKnobRadius;
    // The cap leaves 1.5 pixels of air inside the ring. Knob_Meter and Knob_MeterBack draw the
    // same full travel, once lit and once unlit.
    KnobCap(cr, cx, cy, r - G::kKnobRingThickness - 1.5);
    Ring(cr, cx, cy, r, G::kKnobRingThickness, KnobAngle(0), KnobAngle(1), lit, kAccentLight);
}

void DrawRealtimeKnob(cairo_t* cr, int frame, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0 + 1;
    // Face index to fraction of travel: frame 0 gives 0 and the last face gives 1. With 101 faces,
    // face 50 sits at 0.5.
    const double fraction = frame / double(G::kRealtimeKnobFrames - 1);
    Ring(cr, cx, cy, w / 2.0 - 0.5, 3, KnobAngle(0), KnobAngle(1), false, 0);
    // The unlit track spans the full travel, and the lit arc is laid over it from the start to the
    // face's fraction. Face 0 skips the lit arc because it would have zero length.
    if (frame > 0) Ring(cr, cx, cy, w / 2.0 - 0.5, 3, KnobAngle(0), KnobAngle(fraction), true, kAccentLight);
    KnobCap(cr, cx, cy, w / 2.0 - 6);
    // Pointer.
    const double a = KnobAngle(fraction);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, 0xFFE8ECF2);
    cairo_move_to(cr, cx + std::cos(a) * 5, cy + std::sin(a) * 5);
    // The pointer runs from radius 5 out to 8 pixels inside the knob's half width. It is drawn
    // last so it sits on top of the cap.
    cairo_line_to(cr, cx + std::cos(a) * (w / 2.0 - 8), cy + std::sin(a) * (w / 2.0 - 8));
    cairo_stroke(cr);
}

void LitBar(cairo_t* cr, int x, int y, int w, int h, bool vertical) {
    if (vertical) {
        for (int c = 0; c < w; ++c) {
            // Columns are shaded by their distance from the centre column. With w = 5 the centre
            // is column 2 (t = 0) and columns 0 and 4 get t = 1. A bar one pixel wide takes t = 0,
            // which avoids dividing by zero.
            const double t = w > 1 ? std::abs(c - (w - 1) / 2.0) / ((w - 1) / 2.0) : 0;
            Fill(cr, x + c, y, 1, h, Mix(0xFF7F9BE6, 0xFF4E68B8, t));
        }
        // A light first row on top of either kind of bar.
        Fill(cr, x, y, w, 1, 0xFFB4C4F2);
    } else {
        Gradient(cr, x, y, w, h, 0xFF7F9BE6, 0xFF4E68B8);
        Fill(cr, x, y, w, 1, 0xFFB4C4F2);
    }
}

void Groove(cairo_t* cr, int x, int y, int w, int h) {
    Fill(cr, x, y, w, h, 0xFF07090B);
    Bevel(cr, x, y, w, h, false, 0xFF353A42, 0xFF020203);
}

void DrawHBarBack(cairo_t* cr, int w, int h) {
    // The groove covers only the bar and 2 pixels past it. The text field to its right starts 3
    // pixels left of the text position, so the two touch.
    Fill(cr, 0, 0, w, h, 0x00000000);
    Groove(cr, 0, 0, G::kHBarX + G::kHBarWidth + 2, h);
    // Three tick pixels at quarter lengths of the bar, 3 rows above the bottom.
    for (int i = 1; i < 4; ++i) Fill(cr, G::kHBarX + G::kHBarWidth * i / 4, h - 3, 1, 1, 0xFF2A3038);
    Field(cr, G::kHBarTextX - 3, 0, w - G::kHBarTextX + 3, h);
}

void DrawVBarBack(cairo_t* cr, int w, int h, bool bipolar) {
    Groove(cr, 0, 0, w, h);
    const int len = G::VBarLength(h);
    for (int i = 1; i < 10; ++i) {
        // Ticks are measured up from the bar's bottom end. i = 1 is a tenth above the bottom, and
        // i = 5, the middle, gets ticks 4 pixels long instead of 2 on both sides.
        const int y = G::kVBarY + len - len * i / 10;
        Fill(cr, 1, y, i == 5 ? 4 : 2, 1, 0xFF2E3640);
        Fill(cr, w - (i == 5 ? 5 : 3), y, i == 5 ? 4 : 2, 1, 0xFF2E3640);
    }
    // Only VerticalValueBarBack_Prog is bipolar: it adds a zero line at half the bar's length.
    if (bipolar) Fill(cr, 1, G::kVBarY + len / 2, w - 2, 1, 0xFF3C4654);
}

void DrawArpLength(cairo_t* cr, int w, int h, bool lit) {
    // The lit image is one bar per step, each a pixel narrower than the step pitch so the steps
    // stay apart. The unlit back draws dividers on those boundaries, with every fourth one
    // brighter.
    if (lit) {
        for (int s = 0; s < G::kArpSteps; ++s)
            LitBar(cr, s * G::kArpStepPitch, 1, G::kArpStepPitch - 1, h - 2, false);
        return;
    }
    Groove(cr, 0, 0, w, h);
    for (int s = 1; s < G::kArpSteps; ++s) {
        Fill(cr, s * G::kArpStepPitch - 1, 1, 1, h - 2, s % 4 == 0 ? 0xFF2A3038 : 0xFF14181D);
    }
}

void DrawZone(cairo_t* cr, const std::string& name, int w, int h) {
    // The slope bar's back is a groove one pixel larger than the bar on each side. Under it sit
    // eleven tick pixels, one per octave from 0 to 10, spaced by the octave pitch.
    if (name == "ZoneSlopeBarBack") {
        Groove(cr, G::kZoneBarX - 1, G::kZoneBarY - 1, G::kZoneBarWidth + 2, G::kZoneBarHeight + 2);
        for (int octave = 0; octave <= 10; ++octave) {
            Fill(cr, G::kZoneBarX + octave * G::kOctavePitch, G::kZoneBarY + G::kZoneBarHeight + 1, 1, 1,
                 0xFF3A4250);
        }
        (void)w;
        (void)h;
        return;
    }
    if (name == "ZoneBar") {
        LitBar(cr, 0, 0, w, h, false);
    } else {
        // Slopes: a lighter hatch the control lays over the zone.
        Fill(cr, 0, 0, w, h, 0xFF9FB4F0);
        // The hatch is one darker column in every three.
        for (int x = 0; x < w; x += 3) Fill(cr, x, 0, 1, h, 0xFF6E86D2);
    }
}

void DrawPointLabels(cairo_t* cr, int frame) {
    // Face n shows the digit n + 1, so face 0 shows "1". Because of the digit table, faces can
    // only go up to 8.
    Digit(cr, 1, 1, frame + 1, 0xFFFFFFFF);
}

void DrawScrollButton(cairo_t* cr, const std::string& name, int frame, int w, int h) {
    const bool red = name.find("Red") != std::string::npos;
    const bool vertical = name.find("Vertical") != std::string::npos;
    // Four faces: 0 and 1 are the decrement arrow up and pressed, 2 and 3 the increment arrow up
    // and pressed.
    const bool pressed = frame % 2 == 1;
    const bool increment = frame >= 2;
    Button(cr, 0, 0, w, h, pressed, red ? Accent::Red : Accent::Blue);
    const uint32_t arrow = pressed ? 0xFFFFFFFF : (red ? 0xFFE06A62 : kAccentLight);
    if (vertical) {
        Chevron(cr, 0, 0, w, h, arrow, !increment);
    } else {
        // Left or right: a 3 x 5 triangle drawn as columns.
        const int cx = w / 2 - 1, cy = h / 2;
        for (int c = 0; c < 3; ++c) {
            // Column heights of 5, 3 and 1 pixels from the left point the triangle right for
            // increment. Heights of 1, 3 and 5 point it left. Every column is centred on cy.
            const int half = increment ? 2 - c : c;
            Fill(cr, cx + c, cy - half, 1, 2 * half + 1, arrow);
        }
    }
}

// ---- Keyboards and wheels ----------------------------------------------------------------------

void WhiteKey(cairo_t* cr, int x, int y, int w, int h, bool down) {
    // A held key takes an accent gradient. Every key keeps a dark right column as the gap to its
    // neighbour and a darker bottom row.
    const uint32_t top = down ? Mix(kAccentLight, 0xFFFFFFFF, 0.35) : 0xFFF2F2EE;
    const uint32_t bottom = down ? kAccentLight : 0xFFCFCFC9;
    Gradient(cr, x, y, w, h, top, bottom);
    Fill(cr, x + w - 1, y, 1, h, 0xFF2A2C30);
    Fill(cr, x, y + h - 1, w - 1, 1, down ? kAccentDark : 0xFF8E8E88);
}

void BlackKey(cairo_t* cr, int x, int y, int w, int h, bool down) {
    Fill(cr, x, y, w, h, 0xFF050506);
    const uint32_t face = down ? kAccent : 0xFF2A2C30;
    // A held black key's face runs 2 rows shorter than its body instead of 4. Only raised keys get
    // the 3-row light lip at the bottom.
    Gradient(cr, x + 1, y, w - 2, h - (down ? 2 : 4), Mix(face, 0xFF000000, 0.3), face);
    if (!down) Fill(cr, x + 1, y + h - 4, w - 2, 3, 0xFF45484E);
}

void DrawControllerKeyboard(cairo_t* cr, int row, int w, int h) {
    (void)w;
    // Each face of the image is a bit mask, row. Bit 0 lights every white key of that face
    // together, and a black key lights when its own k.bits are set in row.
    for (int region = 0; region < G::kCtlWhiteKeys; ++region) {
        const G::Rect r = G::CtlRegionRect(region);
        cairo_save(cr);
        // Each white region is clipped before drawing. The black keys that touch it are then
        // painted inside that clip, so a black key straddling two regions is drawn in two halves
        // that meet.
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        cairo_clip(cr);
        WhiteKey(cr, r.x, 0, r.w, h, (row & 1) != 0);
        for (int key = 0; key < G::kCtlKeyCount; ++key) {
            const G::KeyRegions k = G::CtlKeyRegions(key);
            // Keys with a negative second region are skipped, as are keys whose regions do not
            // include this one.
            if (k.second < 0 || (k.first != region && k.second != region)) continue;
            const G::Rect b = G::CtlBlackKeyRect(key);
            BlackKey(cr, b.x, 0, b.w, b.h, (row & k.bits) != 0);
        }
        // Restoring here drops the clip before the next region, so one region's clip never cuts
        // into the next.
        cairo_restore(cr);
    }
}

void DrawKeyboardPicture(cairo_t* cr, int w, int h) {
    Fill(cr, 0, 0, w, h, 0xFF111214);
    // As many whole white keys as fit after the one-pixel left border. Each key leaves its own
    // left column dark as the gap.
    const int whites = (w - 1) / G::kKeyWhiteWidth;
    for (int i = 0; i < whites; ++i) {
        const int x = i * G::kKeyWhiteWidth;
        Gradient(cr, x + 1, 1, G::kKeyWhiteWidth - 1, h - 2, 0xFFEDEDE8, 0xFFC9C9C3);
        if (i % 7 == 0) Fill(cr, x + 1, h - 3, 1, 1, 0xFF8A8A84);  // C marks
    }
    for (int octave = 0; octave <= 10; ++octave) {
        for (int n = 0; n < 12; ++n) {
            // Notes with a negative kKeyBlackLeft entry get no black key. Notes above 127 are
            // dropped too, so octave 10 stops at n = 7 (120 + 7 = 127).
            if (G::kKeyBlackLeft[n] < 0 || octave * 12 + n > 127) continue;
            const int x = octave * G::kOctavePitch + G::kKeyBlackLeft[n];
            Fill(cr, x, 1, G::kKeyboardBlackWidth, G::kKeyboardBlackHeight, 0xFF0B0B0C);
            Fill(cr, x + 1, 1, G::kKeyboardBlackWidth - 2, G::kKeyboardBlackHeight - 2, 0xFF2C2E32);
        }
    }
}

void DrawWheel(cairo_t* cr, int frame, int w, int h) {
    Fill(cr, 0, 0, w, h, 0xFF050607);
    // The wheel's face: a cylinder, shaded from the middle out.
    for (int y = 1; y < h - 1; ++y) {
        // The shading grows with the square of the distance from the middle row, so the edges
        // darken faster than the centre.
        const double t = std::abs(y - h / 2.0) / (h / 2.0);
        Fill(cr, 2, y, w - 4, 1, Mix(0xFF3A3E45, 0xFF0E1013, t * t));
    }
    // Ribs roll with the value; the marker shows where the value sits.
    const double travel = (h - 10) / double(G::kWheelFrames - 1);
    const double pos = (h - 5) - frame * travel;
    for (int k = -12; k < 24; ++k) {
        // The ribs sit every 4 rows at pos mod 4, so they move with the value. With pos 37.5 the
        // offset is 1.5, which rounds to rows 2, 6, 10 and so on. Rows outside 3 to h - 4 are
        // skipped.
        const int y = static_cast<int>(std::lround(pos + k * 4 - std::floor(pos / 4) * 4));
        if (y < 3 || y > h - 4) continue;
        const double t = std::abs(y - h / 2.0) / (h / 2.0);
        Fill(cr, 3, y, w - 6, 1, Mix(0xFF15171A, 0xFF0A0B0D, t));
    }
    // The marker is three rows centred on the value's row and is drawn over the ribs.
    const int my = static_cast<int>(std::lround(pos));
    Fill(cr, 2, my - 1, w - 4, 3, kAccentLight);
    Bevel(cr, 0, 0, w, h, false, 0xFF3A3F46, 0xFF020203);
}

void DrawVelocityScale(cairo_t* cr, int w, int h) {
    for (int v = 0; v <= 127; ++v) {
        // Value v sits at v * w / 128. Every eighth value gets a tick, and multiples of 32 get
        // taller ticks (4 rows instead of 2).
        const int x = (v * w) / 128;
        if (v % 8 == 0) Fill(cr, x, 0, 1, v % 32 == 0 ? 4 : 2, 0xFF5A6270);
    }
    // 127 is not a multiple of 8, so the last column gets its own tall tick.
    Fill(cr, w - 1, 0, 1, 4, 0xFF5A6270);
    const int marks[] = {1, 32, 64, 96, 127};
    for (int v : marks) {
        const std::string s = std::to_string(v);
        // Labels are centred on their value's position and then kept inside the image. With w =
        // 256, "127" would start at 249, but it is clamped to 245 so all 11 of its columns fit.
        int x = (v * w) / 128 - NumberWidth(s) / 2;
        x = std::max(0, std::min(w - NumberWidth(s), x));
        Number(cr, x, 6, s, kCaptionDim);
    }
    (void)h;
}

void Triangle(cairo_t* cr, int x, int y, int w, int h, bool down, uint32_t colour) {
    for (int r = 0; r < h; ++r) {
        const int row = down ? r : h - 1 - r;
        // Row r, counted from the wide edge, is inset by r * w / (2h). With w = 8 and h = 4 the
        // rows are 8, 6, 4 and 2 wide. down puts the wide row at the top so the point faces down.
        const int inset = (r * w) / (2 * h);
        Fill(cr, x + inset, y + row, w - 2 * inset, 1, colour);
    }
}

void DrawRoutingArrow(cairo_t* cr, int w, int h, bool down) {
    const uint32_t c = kAccentLight;
    // A 2-pixel shaft in the middle, with a 4-row head at the end the arrow points to.
    Fill(cr, w / 2 - 1, down ? 0 : 4, 2, h - 4, c);
    Triangle(cr, 0, down ? h - 4 : 0, w, 4, down, c);
}

void DrawLogo(cairo_t* cr, const std::string& name, int frame, int w, int h) {
    // Face 0 while the instrument is connected, face 1 while it is not.
    const bool connected = frame == 0;
    const uint32_t text = connected ? kAccentLight : 0xFF6A707A;
    if (name == "Image_Logo_VELK") {
        Caption(cr, "FontHelvB18", 0, 0, w, h, "VELK", text);
    } else {
        // Each model's window shows its own name.
        const char* model = name == "Image_Logo_QnEditor_Nerimo" ? "NERIMO" : "TOLVA";
        Caption(cr, "FontHelvB11", 0, 0, w, 12, model, text);
        Caption(cr, "FontGeneva9", 0, 11, w, 9, "EDITOR", connected ? kCaption : 0xFF5A606A);
    }
}

// ---- Switches ----------------------------------------------------------------------------------

void DrawButtonSwitch(cairo_t* cr, int frame, int w, int h, const std::string& caption, Accent accent,
                      const char* font = "FontHelvB11") {
    const bool on = frame == 1;
    Button(cr, 0, 0, w, h, on, accent);
    // A pressed switch moves its caption down one row, matching the pressed button face.
    FitCaption(cr, 0, on ? 1 : 0, w, h, caption, on ? 0xFFFFFFFF : kCaption, font);
}

// An action button whose face 1 is the usable state and face 0 the idle (dimmed) one.
void DrawDialogButton(cairo_t* cr, int frame, int w, int h, const std::string& caption, bool red) {
    const bool ready = frame == 1;
    Button(cr, 0, 0, w, h, false, Accent::Neutral);
    const uint32_t accent = red ? kRed : kAccent;
    if (ready) Fill(cr, 2, h - 3, w - 4, 1, accent);
    Caption(cr, "FontHelvB11", 0, 0, w, h, caption, ready ? 0xFFFFFFFF : 0xFF6A707A);
}

void DrawLedSwitch(cairo_t* cr, int frame, int w, int h, const std::string& caption) {
    const bool on = frame == 1;
    Button(cr, 0, 0, w, h, false, Accent::Neutral);
    // The LED is at most 7 pixels across and leaves 3 rows above and below. With h = 11, d = 5,
    // its centre is at x 6.5 and the caption starts at x 11.
    const double d = std::min(7, h - 6);
    Led(cr, 4 + d / 2, h / 2.0, d, on);
    const int tx = static_cast<int>(d) + 6;
    FitCaption(cr, tx, 0, w - tx - 2, h, caption, on ? 0xFFFFFFFF : kCaptionDim, "FontGeneva9ForControls");
}

void DrawModeSwitch(cairo_t* cr, int frame, int w, int h, const std::string& caption) {
    const bool on = frame == 1;
    Button(cr, 0, 0, w, h, false, Accent::Neutral);
    // LED strip along the top of the key.
    Fill(cr, 4, 3, w - 8, 3, on ? kAccentLight : 0xFF15171A);
    if (on) Fill(cr, 4, 3, w - 8, 1, 0xFFC8D4F6);
    Caption(cr, "FontHelvB11", 0, 6, w, h - 6, caption, on ? 0xFFFFFFFF : kCaptionDim);
}

void DrawSlideSwitch(cairo_t* cr, int frame, int w, int h, const std::vector<std::string>& labels,
                     bool horizontal, const char* font = "FontGeneva9ForControls") {
    const int n = static_cast<int>(labels.size());
    if (horizontal) {
        const int slot = w;
        Groove(cr, 0, 0, slot, h);
        // Horizontal: equal cells of w / n. The last cell's lit button takes the remainder, so w =
        // 50 and n = 3 give 16-pixel cells and a last button 16 wide instead of 14. n must not be
        // 0.
        const int cell = slot / n;
        for (int i = 0; i < n; ++i) {
            const bool here = i == frame;
            if (here) Button(cr, i * cell + 1, 1, cell - 2 + (i == n - 1 ? slot - n * cell : 0), h - 2, true);
            // Horizontal captions always use FontGeneva9ForControls and stay within the cell width
            // without the remainder.
            Caption(cr, "FontGeneva9ForControls", i * cell, 0, cell, h, labels[i],
                    here ? 0xFFFFFFFF : kCaptionDim);
        }
        return;
    }
    // Vertical: a slot with the lever at the left, the position names beside it, listed from the
    // top. The top cell is the switch's highest position (its last face), so face f lights the cell
    // n - 1 - f.
    const int slotW = 12;
    Groove(cr, 0, 0, slotW, h);
    // With n = 3, face 0 lights the bottom cell (2) and face 2 the top cell (0).
    const int cell = h / n;
    const int lit = n - 1 - frame;
    Button(cr, 1, lit * cell + 1, slotW - 2, cell - 2, true);
    Fill(cr, 3, lit * cell + cell / 2, slotW - 6, 1, 0xFFFFFFFF);
    for (int i = 0; i < n; ++i) {
        Fill(cr, slotW + 2, i * cell + cell / 2, 3, 1, i == lit ? kAccentLight : 0xFF3A3F46);
        // Labels are placed for 10-row text centred in the cell, one row lower.
        Text(cr, font, slotW + 7, i * cell + (cell - 10) / 2 + 1, labels[i],
             i == lit ? 0xFFFFFFFF : kCaptionDim);
    }
}

void DrawCheck(cairo_t* cr, int frame, int w, int h) {
    Field(cr, 0, 0, w, h);
    if (frame == 1) {
        // Boxes at least 11 wide get a two-stroke tick: three 2-row steps down from (3, 6), then
        // five rising from (6, 7). Smaller boxes are filled solid with a light top row.
        if (w >= 11) {
            // A tick of two strokes.
            const uint32_t c = kAccentLight;
            for (int i = 0; i < 3; ++i) Fill(cr, 3 + i, 6 + i, 1, 2, c);
            for (int i = 0; i < 5; ++i) Fill(cr, 6 + i, 7 - i, 1, 2, c);
        } else {
            Fill(cr, 1, 1, w - 2, h - 2, kAccent);
            Fill(cr, 1, 1, w - 2, 1, kAccentLight);
        }
    }
}

void DrawArpFace(cairo_t* cr, const std::string& name, int frame, int w, int h) {
    Fill(cr, 0, 0, w, h, 0xFF0D1116);
    const bool on = frame == 1;
    const bool circle = name.find("Circle") != std::string::npos;
    const bool solid = name.find("Solid") != std::string::npos;
    const uint32_t c = on ? kAccentLight : 0xFF2A3038;
    if (circle) {
        // A 5 x 5 disc or ring.
        const char* disc =
            "01110111111111111111"
            "01110";
        const char* ring = "0111010001100011000101110";
        const char* shape = solid ? disc : ring;
        for (int i = 0; i < 25; ++i) {
            if (shape[i] == '1') Fill(cr, 1 + i % 5, 1 + i / 5, 1, 1, c);
        }
    } else if (solid) {
        Fill(cr, 1, 1, 5, 5, c);
    } else {
        Frame(cr, 1, 1, 5, 5, c);
    }
    (void)w;
    (void)h;
}

void DrawLamp(cairo_t* cr, const std::string& number, int frame, int w, int h) {
    // Faces 0-4: the five brightness levels (0 dark); face 5: disabled.
    const bool disabled = frame == 5;
    Fill(cr, 0, 0, w, h, 0xFF050607);
    uint32_t lens;
    if (disabled) {
        lens = 0xFF24272C;
    } else if (frame == 0) {
        lens = 0xFF12201A;
    } else {
        // Lit faces brighten in quarters toward the green LED colour: face 1 is a quarter of the
        // way, face 4 all the way.
        lens = Mix(0xFF1E3A24, kLedGreen, frame / 4.0);
    }
    Gradient(cr, 1, 1, w - 2, h - 2, Mix(lens, 0xFFFFFFFF, frame > 0 && !disabled ? 0.25 : 0.05), lens);
    // Faces 3 and 4 are bright enough that the digits turn dark. Lower faces keep light digits.
    const uint32_t digits = disabled ? 0xFF4A4E55 : frame >= 3 ? 0xFF0A1A0E : 0xFFB8C0B8;
    Number(cr, (w - NumberWidth(number)) / 2, (h - 5) / 2, number, digits);
}

void DrawTabStrip(cairo_t* cr, int row, int w, int h, const std::vector<std::string>& captions, int tabWidth,
                  int gap, int firstExtra, int lastExtra, const char* font, Accent accent,
                  int markWidth = 0) {
    Fill(cr, 0, 0, w, h, 0xFF141619);
    // One font for the whole strip: the bold one only when every caption fits its tab.
    for (const std::string& caption : captions) {
        // The font is lowered once for the whole strip if any caption exceeds its tab, less 4
        // pixels and any mark. Every tab then shares FontGeneva10.
        if (TextWidth(font, caption) > tabWidth - 4 - markWidth) font = "FontGeneva10";
    }
    // Face 0 draws every tab in the active style, and any other face draws every tab in the idle
    // style.
    const bool active = row == 0;
    const uint32_t lit = accent == Accent::Red ? kRed : kAccent;
    const int n = static_cast<int>(captions.size());
    for (int j = 0; j < n; ++j) {
        // The first tab is firstExtra wider, so later tabs shift by it. With tabWidth 60, gap 2
        // and firstExtra 10, the tabs start at 0 (70 wide), 72 and 134. The last tab is lastExtra
        // wider.
        const int x = j * (tabWidth + gap) + (j > 0 ? firstExtra : 0);
        const int tw = tabWidth + (j == 0 ? firstExtra : 0) + (j == n - 1 ? lastExtra : 0);
        // Face: the active tab is lighter and runs into the page below it.
        if (active) {
            Gradient(cr, x, 0, tw, h, 0xFF3A3F47, 0xFF2A2E34);
            Fill(cr, x, 0, tw, 2, lit);
            Fill(cr, x, 2, 1, h - 2, 0xFF4A5059);
            Fill(cr, x + tw - 1, 2, 1, h - 2, 0xFF0B0C0E);
        } else {
            Gradient(cr, x, 2, tw, h - 2, 0xFF26292E, 0xFF1B1D21);
            Fill(cr, x, 2, tw, 1, 0xFF383C43);
            Fill(cr, x, 2, 1, h - 3, 0xFF33373E);
            Fill(cr, x + tw - 1, 2, 1, h - 3, 0xFF0B0C0E);
            Fill(cr, x, h - 1, tw, 1, 0xFF0B0C0E);
        }
        // Captions leave a pixel on each side and skip the mark's width. Idle tabs sit one row
        // lower, matching their face starting at row 2.
        Caption(cr, font, x + 1 + markWidth, active ? 1 : 2, tw - 2 - markWidth, h - 2, captions[j],
                active ? 0xFFFFFFFF : kCaptionDim);
    }
}

struct TabSet {
    const char* name;
    std::vector<std::string> captions;
};

const std::vector<TabSet>& TabSets() {
    // Built once, on first use. Names are matched exactly by DrawTab, so a tab image missing here
    // ends the program.
    static const std::vector<TabSet> sets = {
        {"Tab_Prog_Main",
         {"Play", "Basic", "Pitch", "LFOs", "Filter1", "Filter2", "Amp", "Arp", "IFX", "MFX"}},
        {"Tab_Combi_Main", {"Play", "Tone Adj", "Timbre", "MIDI Filter", "Key Zone", "Arp", "IFX", "MFX"}},
        {"Tab_Multi_Main", {"Play", "Tone Adj", "Track", "MIDI Filter", "Key Zone", "Arp", "IFX", "MFX"}},
        {"Tab_Global_Main_Tolva", {"Setup", "System", "User Scale", "Category", "Drum Kit", "Arp Pattern"}},
        {"Tab_Global_Main_Nerimo", {"Setup", "System", "User Scale", "Category", "Drum Kit", "Arp Pattern"}},
        {"Tab_Low_Prog_Basic", {"Prog Basic", "OSC1", "OSC2", "Vel Zone", "Audition"}},
        {"Tab_Low_Prog_Pitch", {"OSC1", "OSC1 LFO", "OSC2", "OSC2 LFO", "Pitch EG"}},
        {"Tab_Low_Prog_LFOs", {"OSC1 LFO1", "OSC1 LFO2", "OSC2 LFO1", "OSC2 LFO2"}},
        {"Tab_Low_Prog_Filter", {"Basic", "Mod1", "Mod2", "LFO Mod", "EG"}},
        {"Tab_Low_Prog_Amp", {"Amp1", "Amp1 Mod", "Amp1 EG", "Amp2", "Amp2 Mod", "Amp2 EG"}},
        {"Tab_Low_InsertFX", {"Setup", "IFX"}},
        {"Tab_Low_MasterFX", {"Setup", "MFX1", "MFX2", "Master EQ"}},
        {"Tab_Low_Combi_Arp", {"Arp A", "Arp B", "Scan Zone", "Controls"}},
        {"Tab_BlueBrowser_Browser", {"Browser", "Browser"}},
        {"Tab_RedBrowser_LoadProgram", {"Load Program"}},
        {"Tab_RedBrowser_LoadEffect", {"Load Effect"}},
        {"Tab_RedBrowser_LoadMultisample", {"Load Multisample"}},
        {"Tab_RedBrowser_LoadDrumSample", {"Load Drum Sample"}},
        {"Tab_RedBrowser_LoadDrumKit", {"Load Drum Kit"}},
        {"Tab_RedBrowser_LoadArpeggiator", {"Load Arpeggio"}},
        {"Tab_Write_Prog", {"Write Program"}},
        {"Tab_Write_Multi", {"Write Multi"}},
        {"Tab_Write_Combi", {"Write Combi"}},
        {"Tab_Rename", {"Rename"}},
        {"Tab_Rename_DrumKit", {"Rename Drum Kit"}},
        {"Tab_Rename_ArpPattern", {"Rename Arp Pattern"}},
    };
    return sets;
}

void DrawTab(cairo_t* cr, const std::string& name, int row, int w, int h) {
    for (const TabSet& set : TabSets()) {
        if (name != set.name) continue;
        // The order of these tests matters: "Tab_Low_" strips match "_Main"-free names, and the
        // browser strip is picked out before the general "_Main" test. Everything left is a single
        // modal tab, red when its name starts with Tab_RedBrowser.
        if (StartsWith(name, "Tab_Low_")) {
            DrawTabStrip(cr, row, w, h, set.captions, G::kSubTabWidth, G::kSubTabGap, G::kSubTabFirstExtra,
                         G::kSubTabLastExtra, "FontGeneva10", Accent::Blue);
        } else if (name == "Tab_BlueBrowser_Browser") {
            DrawTabStrip(cr, row, w, h, set.captions, G::kBrowserTabWidth, G::kBrowserTabGap, 0, 0,
                         "FontHelvB11", Accent::Blue, 12);
            // The large browser shows a grid of sounds, the small one a list: a mark on each tab.
            const uint32_t mark = row == 0 ? kAccentLight : 0xFF5A606A;
            // The first tab's mark is three vertical bars 3 pixels apart. The second tab, starting
            // one tab width and gap further right, gets three horizontal bars.
            for (int i = 0; i < 3; ++i) Fill(cr, 6 + i * 3, 12, 2, 7, mark);
            for (int i = 0; i < 3; ++i)
                Fill(cr, G::kBrowserTabWidth + G::kBrowserTabGap + 6, 12 + i * 3, 7, 2, mark);
        } else if (StartsWith(name, "Tab_") && name.find("_Main") != std::string::npos) {
            DrawTabStrip(cr, row, w, h, set.captions, G::kMainTabWidth, G::kMainTabGap, G::kMainTabFirstExtra,
                         G::kMainTabLastExtra, "FontHelvB11", Accent::Blue);
        } else {
            DrawTabStrip(cr, row, w, h, set.captions, G::kModalTabWidth, 0, 0, 0, "FontHelvB11",
                         StartsWith(name, "Tab_RedBrowser") ? Accent::Red : Accent::Blue);
        }
        return;
    }
    // An unknown tab name stops the generator with status 1, so no image is written for it.
    std::fprintf(stderr, "artgen: no captions for %s\n", name.c_str());
    std::exit(1);
}

// ---- Dispatch ----------------------------------------------------------------------------------

void DrawSwitch(cairo_t* cr, const std::string& name, int frame, int w, int h) {
    // Drops the 7 characters of "Switch_". DrawEditorImage only sends names with that prefix here.
    const std::string kind = name.substr(7);
    // Drops the 11 characters of "ModeSelect_", so "Switch_ModeSelect_X" is captioned "X".
    if (StartsWith(kind, "ModeSelect_")) return DrawModeSwitch(cr, frame, w, h, kind.substr(11));
    if (kind == "Arrow_Up" || kind == "Arrow_Down") {
        Button(cr, 0, 0, w, h, frame == 1);
        return Chevron(cr, 0, 0, w, h, frame == 1 ? 0xFFFFFFFF : kCaption, kind == "Arrow_Up");
    }
    if (kind == "CategoryDisplay" || kind == "BankDisplay") return DrawTextSwitchField(cr, frame, w, h);
    if (kind == "RTKnob_Select_Filter") return DrawLedSwitch(cr, frame, w, h, "FILTER");
    if (kind == "RTKnob_Select_User") return DrawLedSwitch(cr, frame, w, h, "USER");
    if (kind == "RTKnob_Select_Arp") return DrawLedSwitch(cr, frame, w, h, "ARP");
    if (kind == "Oval") {
        Fill(cr, 0, 0, w, h, 0x00000000);
        cairo_save(cr);
        cairo_translate(cr, w / 2.0, h / 2.0);
        // The path is a unit circle built in scaled space. Restoring before the fill keeps the
        // elliptical path while the fill uses the unscaled state. The outer ellipse is 0.5 inside
        // the edges and the inner one 1.5 inside, leaving a one-pixel dark rim.
        cairo_scale(cr, w / 2.0 - 0.5, h / 2.0 - 0.5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, 0xFF0B0C0E);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, w / 2.0, h / 2.0);
        cairo_scale(cr, w / 2.0 - 1.5, h / 2.0 - 1.5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, frame == 1 ? kAccent : 0xFF3A3E45);
        cairo_fill(cr);
        return Fill(cr, w / 2 - 5, h / 2, 10, 1, frame == 1 ? 0xFFFFFFFF : 0xFF7A808A);
    }
    if (kind == "Utility") return DrawButtonSwitch(cr, frame, w, h, "Utility", Accent::Blue);
    if (kind == "GlobalDump") return DrawButtonSwitch(cr, frame, w, h, "Dump", Accent::Blue);
    if (kind == "Multi_TrackShift") return DrawSlideSwitch(cr, frame, w, h, {"1-8", "9-16"}, true);
    if (kind == "Multi_TrackShift_Disable") {
        Groove(cr, 0, 0, w, h);
        Caption(cr, "FontGeneva9ForControls", 0, 0, w / 2, h, "1-8", 0xFF3A3F46);
        return Caption(cr, "FontGeneva9ForControls", w / 2, 0, w / 2, h, "9-16", 0xFF3A3F46);
    }
    if (kind == "Blue_OK") return DrawDialogButton(cr, frame, w, h, "OK", false);
    if (kind == "Blue_Cancel") return DrawDialogButton(cr, frame, w, h, "Cancel", false);
    if (kind == "Red_OK") return DrawDialogButton(cr, frame, w, h, "OK", true);
    if (kind == "Red_Cancel") return DrawDialogButton(cr, frame, w, h, "Cancel", true);
    if (kind == "Blue_106X17") {
        // Category and bank keys of the large browser carry black text: light faces.
        const bool on = frame == 1;
        Fill(cr, 0, 0, w, h, 0xFF0B0C0E);
        Gradient(cr, 1, 1, w - 2, h - 2, on ? 0xFF9DB0EE : 0xFFB6BAC2, on ? 0xFF6F87D0 : 0xFF8E939C);
        Fill(cr, 1, 1, w - 2, 1, on ? 0xFFC8D4F6 : 0xFFD2D6DC);
        return;
    }
    if (kind == "CheckBox" || kind == "CheckBox_Small") return DrawCheck(cr, frame, w, h);
    // The full name is passed on because DrawArpFace looks for "Circle" and "Solid" in it.
    if (StartsWith(kind, "Arp_")) return DrawArpFace(cr, name, frame, w, h);
    if (kind == "ON" || kind == "SmallON") return DrawLedSwitch(cr, frame, w, h, "ON");
    if (kind == "AB") return DrawSlideSwitch(cr, frame, w, h, {"A", "B"}, true);
    if (kind == "OscillatorMode")
        return DrawSlideSwitch(cr, frame, w, h, {"Single", "Double", "Drums"}, false);
    // The filter page's cutoff knob stands 36 pixels right of the names: the narrow font.
    if (kind == "FilterType") return DrawSlideSwitch(cr, frame, w, h, {"LPF", "LPF&HPF"}, false, "TextW4H9");
    if (kind == "MFX1") return DrawButtonSwitch(cr, frame, w, h, "MFX1", Accent::Blue);
    if (kind == "MFX2") return DrawButtonSwitch(cr, frame, w, h, "MFX2", Accent::Blue);
    if (kind == "MasterEQ") return DrawButtonSwitch(cr, frame, w, h, "M.EQ", Accent::Blue);
    if (kind == "Return")
        return DrawButtonSwitch(cr, frame, w, h, "Return", Accent::Blue, "FontGeneva9ForControls");
    // Any other switch name stops the generator with status 1.
    std::fprintf(stderr, "artgen: no drawing for %s\n", name.c_str());
    std::exit(1);
}

void DrawEditorImage(const std::string& name, cairo_t* cr, int frame, int w, int h) {
    // Grey antialiasing is set before any family draws, so every image is rendered the same way.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    if (name == "Background_Base") return DrawBase(cr, w, h);
    if (name == "Background_MainTab_Large" || name == "Background_MainTab_Small")
        return DrawPage(cr, w, h, 0);
    // Tests run in order, so specific names have to come before the prefixes that would also match
    // them. For example, the overview containers are tested before "Container_", and
    // "VerticalValueBarBack" before "VerticalValueBar".
    if (StartsWith(name, "Background_SubTab")) return DrawPage(cr, w, h, 0);
    if (StartsWith(name, "Background_BlueBrowser")) return DrawBrowser(cr, w, h, false);
    if (name == "Background_RedBrowser") return DrawBrowser(cr, w, h, true);
    if (name == "Image_About") return DrawAbout(cr, w, h);
    if (StartsWith(name, "Container_Plane_") || name == "Container_HorizontalBar")
        return Plate(cr, 0, 0, w, h);
    if (name == "Container_SectionLabel") {
        Plate(cr, 0, 0, w, h);
        return Fill(cr, 2, 3, 2, h - 6, kAccent);
    }
    if (name == "Container_Graph_Large") return DrawGraph(cr, w, h, true, false);
    if (name == "Container_Graph_Unsigned_Large") return DrawGraph(cr, w, h, false, false);
    if (name == "Container_Graph_Small") return DrawGraph(cr, w, h, false, true);
    if (name == "Container_MasterFX_Routing") return DrawRouting(cr, w, h);
    if (name == "Container_UserScale_Octave") return DrawOctaveContainer(cr, w, h, false);
    if (name == "Container_UserScale_Octave10") return DrawOctaveContainer(cr, w, h, true);
    if (StartsWith(name, "Container_ProgPlay_Overview_")) return DrawOverview(cr, name, w, h);
    if (StartsWith(name, "Container_")) return DrawColumn(cr, w, h);
    if (StartsWith(name, "EditText_")) return Field(cr, 0, 0, w, h);
    if (StartsWith(name, "Dropdown")) return DrawDropdown(cr, name, frame, w, h);
    if (StartsWith(name, "SoundSelector_LCD_")) return DrawSoundSelector(cr, w, h);
    if (name == "MiniProgramSelector") return Glass(cr, 0, 0, w, h);
    if (name == "Knob_Meter") return DrawKnobMeter(cr, true);
    if (name == "Knob_MeterBack") return DrawKnobMeter(cr, false);
    if (name == "Knob_RealTimeKnob") return DrawRealtimeKnob(cr, frame, w, h);
    if (name == "HorizontalValueBar") return LitBar(cr, 0, 0, w, h, false);
    if (StartsWith(name, "HorizontalValueBarBack_")) return DrawHBarBack(cr, w, h);
    if (name == "HorizontalValueBar_ArpLength") return DrawArpLength(cr, w, h, true);
    if (name == "HorizontalValueBar_ArpLength_Back") return DrawArpLength(cr, w, h, false);
    if (StartsWith(name, "VerticalValueBarBack"))
        return DrawVBarBack(cr, w, h, name == "VerticalValueBarBack_Prog");
    if (StartsWith(name, "VerticalValueBar")) return LitBar(cr, 0, 0, w, h, true);
    if (name == "ZoneSlopeBarBack" || name == "ZoneBar" || name == "SlopeBar")
        return DrawZone(cr, name, w, h);
    if (StartsWith(name, "PointName")) return DrawPointLabels(cr, frame);
    if (StartsWith(name, "Scrollbar_")) return DrawScrollButton(cr, name, frame, w, h);
    if (name == "ControllerKeyboard") return DrawControllerKeyboard(cr, frame, w, h);
    if (name == "ControllerWheel") return DrawWheel(cr, frame, w, h);
    if (name == "Image_Keyboard") return DrawKeyboardPicture(cr, w, h);
    if (name == "Image_VelocityScale") return DrawVelocityScale(cr, w, h);
    if (name == "Image_RedArrow_Down") return Triangle(cr, 0, 0, w, h, true, 0xFFFF2020);
    if (name == "Image_RedArrow_Up_W6") return Triangle(cr, 0, 0, w, h, false, 0xFFFF2020);
    if (name == "Image_MFX_Routing_MFX1ToMFX2") return DrawRoutingArrow(cr, w, h, true);
    if (name == "Image_MFX_Routing_MFX2ToMFX1") return DrawRoutingArrow(cr, w, h, false);
    if (StartsWith(name, "Image_Logo_")) return DrawLogo(cr, name, frame, w, h);
    if (StartsWith(name, "Switch_")) return DrawSwitch(cr, name, frame, w, h);
    // "MidiIndicatorNum" is 16 characters, so the next two characters are the lamp's number. They
    // must be digits because Number draws them directly.
    if (StartsWith(name, "MidiIndicatorNum")) return DrawLamp(cr, name.substr(16, 2), frame, w, h);
    if (StartsWith(name, "Tab_")) return DrawTab(cr, name, frame, w, h);
    // A catalogue name that no family claims stops the generator with status 1.
    std::fprintf(stderr, "artgen: no drawing for %s\n", name.c_str());
    std::exit(1);
}

template <size_t I>
void DrawCatalogued(cairo_t* cr, int frame, int w, int h) {
    // One instantiation per catalogue index lets a plain function pointer with no name argument
    // still draw the right image.
    DrawEditorImage(ArtCatalogue::kImages[I].name, cr, frame, w, h);
}

template <size_t... I>
bool RegisterImages(std::index_sequence<I...>) {
    (ArtImages().push_back(ArtImage{ArtCatalogue::kImages[I].name, ArtCatalogue::kImages[I].width,
                                    ArtCatalogue::kImages[I].height / ArtCatalogue::kImages[I].frames,
                                    ArtCatalogue::kImages[I].frames, &DrawCatalogued<I>}),
     ...);
    return true;
}

// The value only exists to run the registration during static initialisation, over indices 0 to
// kImageCount - 1.
const bool g_registered = RegisterImages(std::make_index_sequence<ArtCatalogue::kImageCount>());

}  // namespace
