// The knob and the horizontal value bar the factory makes, linked on a page to a real parameter: the
// page sizes the knob's display and sets the centres from the row, a drag or typed text writes the
// parameter, and the change comes back to the control at the next tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "Common/Controls/QnKnob.h"
#include "Common/Controls/XBCtrlValueBar.h"
#include "Hfc/Core/HfcCtrlCharEditText.h"
#include "Common/Model/ParamTable.h"
#include "PageFixture.h"

using namespace QorX0;

namespace {

constexpr int kStartLevel = 0x0100;  // program edit, -99..99
constexpr int kNone = 1000;

class ValuePage : public FactoryPageFixture<CTabPageLayer> {
protected:
    // A knob, a value bar and a text field, one under the other, all linked to the start level.
    std::tuple<QnKnob*, CXBCtrlHorizontalValueBar*, CHfcCtrlCharEditText*> PlaceValueFields() {
        return {Place(creater.CreateKnob(10, 10, 0, 127, 0, false, 3, kStartLevel), kStartLevel),
                Place(creater.CreateHorizontalValueBar(10, 60, 96, 0, 127, 0, 0x10000 | kStartLevel),
                      kStartLevel),
                Place(creater.CreateTextEdit(10, 90, 96, 13, 0x20000 | kStartLevel), kStartLevel)};
    }
};

TEST_F(ValuePage, AKnobShowsWritesAndFollowsItsParameter) {
    QnKnob* knob = Place(creater.CreateKnob(10, 10, 0, 127, 0, false, 3, kStartLevel), kStartLevel);
    ASSERT_NE(knob, nullptr);
    PARAMDESC desc{};
    ASSERT_TRUE(Prog()->GetParamDesc(kStartLevel, &desc));
    // The display holds the longest of the texts of the minimum, the value below the maximum and
    // the maximum; the lit arc starts at the row's default.
    size_t width = 0;
    for (int v : {desc.minval, desc.maxval - 1, desc.maxval})
        width = std::max(width, Text(kStartLevel, v).size());
    EXPECT_EQ(knob->GetTextLength(), static_cast<int>(width));
    EXPECT_EQ(knob->GetTextX(), 19 - 3 * static_cast<int>(width));
    EXPECT_EQ(knob->GetCentreValue(), desc.defval);
    EXPECT_EQ(knob->GetMinIntValue(), -99);
    EXPECT_EQ(knob->GetMaxIntValue(), 99);

    Prog()->PutParamIEx(kStartLevel, -12, kPutNotify);
    Tick();
    EXPECT_EQ(knob->GetIntValue(), -12);
    EXPECT_EQ(std::string(knob->GetText()), Text(kStartLevel, -12));

    // A drag of 5 pixels up at full speed writes -7 and sends it.
    CHfcMouse* mouse = CHfcMouse::GetInstance();
    const unsigned before = Sends();
    ASSERT_TRUE(knob->OnHfcMouseLButtonDown(mouse, 18, 10, 0));
    Advance(20);
    knob->OnHfcMouseMove(mouse, 18, 5, 0);
    knob->OnHfcMouseLButtonUp(mouse, 18, 5, 0);
    EXPECT_EQ(Prog()->GetParamI(kStartLevel), -7);
    EXPECT_EQ(Sends() - before, 1u);
    Tick();
    EXPECT_EQ(knob->GetIntValue(), -7);
    EXPECT_EQ(std::string(knob->GetText()), Text(kStartLevel, -7));

    // Typed text (with the font's plus glyph code) is parsed by the page.
    knob->EnterEdit(
        "\x02"
        "34");
    knob->OnKeyDown(13, 0, 0);
    EXPECT_EQ(Prog()->GetParamI(kStartLevel), 34);
    Tick();
    EXPECT_EQ(knob->GetIntValue(), 34);
}

TEST_F(ValuePage, AHorizontalBarTakesItsCentreAndSignFromTheRow) {
    CXBCtrlHorizontalValueBar* bar =
        Place(creater.CreateHorizontalValueBar(10, 40, 96, 0, 127, 0, kStartLevel), kStartLevel);
    ASSERT_NE(bar, nullptr);
    PARAMDESC desc{};
    ASSERT_TRUE(Prog()->GetParamDesc(kStartLevel, &desc));
    EXPECT_EQ(bar->GetCentreValue(), desc.defval);
    EXPECT_EQ(bar->IsSignedDisplay(), desc.atype == kATypeSBF8 || desc.atype == kATypeSBF16);
    Prog()->PutParamIEx(kStartLevel, 50, kPutNotify);
    Tick();
    EXPECT_EQ(bar->GetIntValue(), 50);
    EXPECT_EQ(std::string(static_cast<const char*>(bar->GetPtrValue())), Text(kStartLevel, 50));
    // An arrow key asks for one more; the page writes it and sets the bar back.
    EXPECT_TRUE(bar->OnKeyDown(29, 0, 0));
    EXPECT_EQ(Prog()->GetParamI(kStartLevel), 51);
    Tick();
    EXPECT_EQ(bar->GetIntValue(), 51);
    // Its lit span starts at the centre (the row's default) and reaches right.
    const QnBarSpan span = bar->GetSpan();
    EXPECT_GT(span.length, 1);
    EXPECT_GE(span.start, 0);
    EXPECT_LE(span.start + span.length, 63);
}

// Typed text on every kind of field goes through the page's one write path: a text that names no
// value writes and sends nothing and the field shows the parameter's value again; a value is written.
TEST_F(ValuePage, TypedTextThatNamesNoValueWritesNothingAndTheFieldShowsTheValueAgain) {
    auto [knob, bar, edit] = PlaceValueFields();
    ASSERT_TRUE(knob && bar && edit);
    struct Field {
        const char* name;
        CHfcControl* control;
        std::function<void(const char*)> type;  // enters the text and presses Return
    } fields[] = {
        {"knob", knob, [&](const char* t) { knob->EnterEdit(t), knob->OnKeyDown(13, 0, 0); }},
        {"value bar", bar, [&](const char* t) { bar->EnterEdit(t), bar->OnKeyDown(13, 0, 0); }},
        {"edit text", edit, [&](const char* t) { edit->EnterEdit(t), edit->OnKeyDown(13, 0, 0); }},
    };
    const struct {
        const char* text;
        int written;  // kNone: the parameter keeps -42
    } cases[] = {{"x7", kNone},  {"", kNone}, {"3O", kNone}, {"  ", kNone},
                 {"+5x", kNone}, {"-5", -5},  {" 17 ", 17}};
    for (const Field& f : fields) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(f.name) + " <- \"" + c.text + "\"");
            Prog()->PutParamIEx(kStartLevel, -42, kPutNotify);
            Tick();
            const unsigned before = Sends();
            f.type(c.text);
            if (c.written == kNone) {
                EXPECT_EQ(Prog()->GetParamI(kStartLevel), -42);
                EXPECT_EQ(Sends(), before);
                EXPECT_EQ(std::string(static_cast<const char*>(f.control->GetPtrValue())),
                          Text(kStartLevel, -42));
                EXPECT_EQ(f.control->GetIntValue(), -42);
            } else {
                EXPECT_EQ(Prog()->GetParamI(kStartLevel), c.written);
                EXPECT_EQ(Sends() - before, 1u);
                Tick();
                EXPECT_EQ(std::string(static_cast<const char*>(f.control->GetPtrValue())),
                          Text(kStartLevel, c.written));
            }
        }
    }
}

// Through the window's own input: a click gives a value control the keys (the arrows step it, typing
// into a field starts its text entry), and the wheel steps the control under the pointer.
TEST_F(ValuePage, AClickedControlTakesTheKeysAndTheWheelStepsTheOneUnderThePointer) {
    auto [knob, bar, edit] = PlaceValueFields();
    ASSERT_TRUE(knob && bar && edit);
    page->Show(false);
    const struct {
        const char* name;
        CHfcControl* control;
        int x;  // where it is clicked, from its left (a bar on its display, which a click does not set)
    } fields[] = {{"knob", knob, 18}, {"value bar", bar, 80}, {"edit text", edit, 20}};
    const struct {
        const char* what;
        std::function<void()> act;
        int value;  // from 10
    } steps[] = {
        {"up", [&] { m_screen.Key(30, 38); }, 11},
        {"right", [&] { m_screen.Key(29, 39); }, 11},
        {"down twice", [&] { m_screen.Key(31, 40), Tick(), m_screen.Key(31, 40); }, 8},
        {"left", [&] { m_screen.Key(28, 37); }, 9},
        {"a notch up", [&] { m_screen.Wheel(1); }, 11},
        {"three notches down", [&] { m_screen.Wheel(-3); }, 7},
    };
    for (const auto& f : fields) {
        for (const auto& step : steps) {
            SCOPED_TRACE(std::string(f.name) + ", " + step.what);
            Prog()->PutParamIEx(kStartLevel, 10, kPutNotify);
            Tick();
            const tagHfcRect& r = f.control->GetRect();
            m_screen.MoveTo(r.left + f.x, (r.top + r.bottom) / 2);
            m_screen.Click();
            Advance(1000);
            Tick();
            ASSERT_EQ(Prog()->GetParamI(kStartLevel), 10);
            step.act();
            Tick();
            EXPECT_EQ(Prog()->GetParamI(kStartLevel), step.value);
            EXPECT_EQ(f.control->GetIntValue(), step.value);
        }
    }
    // One click into the field, then typing: the typed text replaces the value's.
    Prog()->PutParamIEx(kStartLevel, 10, kPutNotify);
    Tick();
    const tagHfcRect& r = edit->GetRect();
    m_screen.MoveTo(r.left + 20, (r.top + r.bottom) / 2);
    m_screen.Click();
    Advance(1000);
    m_screen.Type("-33");
    m_screen.Key(13, 0);
    Tick();
    EXPECT_EQ(Prog()->GetParamI(kStartLevel), -33);
}

// A knob shown in units of its own ("+2.5" dB is 5 inner steps) reads typed numbers in those units:
// a number beyond its range is refused, never read in the inner steps ("25" is not +12.5).
TEST_F(ValuePage, ATypedValueIsReadInTheUnitsTheKnobShows) {
    constexpr int kEqGain = 0x200A;  // -30..30 shown as -15.0..+15.0
    QnKnob* knob = Place(creater.CreateKnob(10, 10, -30, 30, 0, false, 5, kEqGain), kEqGain);
    ASSERT_NE(knob, nullptr);
    const struct {
        const char* text;
        int sent;  // kNone: nothing written or sent
    } cases[] = {{"25", kNone}, {"-25", kNone}, {"16", kNone}, {"300", kNone}, {"15", 30},   {"-15", -30},
                 {"10", 20},    {"+2.5", 5},    {"-2.5", -5},  {"0", 0},       {"+15.0", 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        Prog()->PutParamIEx(kEqGain, 3, kPutNotify);
        Tick();
        const unsigned before = Sends();
        knob->EnterEdit(c.text);
        knob->OnKeyDown(13, 0, 0);
        EXPECT_EQ(Prog()->GetParamI(kEqGain), c.sent == kNone ? 3 : c.sent);
        EXPECT_EQ(Sends() - before, c.sent == kNone || c.sent == 3 ? 0u : 1u);
        Tick();
        EXPECT_EQ(std::string(knob->GetText()), Text(kEqGain, c.sent == kNone ? 3 : c.sent));
    }
}

// The pan of every timbre of a combination and every track of a multi takes back the text its
// field shows: typed "L001" is hard left, not random.
TEST_F(ValuePage, EveryTimbreAndTrackPanTakesTheTextItsFieldShows) {
    CHfcCtrlCharEditText* field = Place(creater.CreateTextEdit(10, 90, 96, 13, 0x20000), -1);
    ASSERT_NE(field, nullptr);
    int fields = 0;
    for (int kind : {kModeCombiEdit, kModeMulti}) {
        ISectionList* tracks = synth->GetEditBuffer(kind)->GetTrack();
        ASSERT_NE(tracks, nullptr);
        for (unsigned t = 0; t < tracks->GetCount(); ++t) {
            ISection* track = tracks->GetAt(t);
            int pan = -1;
            for (int i = 0; i < track->GetParamCount(); ++i) {
                PARAMDESC d{};
                if (track->GetParamDescByIndex(static_cast<unsigned>(i), &d) && RowLongName(d) == "PAN")
                    pan = d.pid;
            }
            ASSERT_NE(pan, -1) << kind << " track " << t;
            page->RelinkControlWithParam(field, kind, pan);
            for (const auto& [text, value] : {std::pair<const char*, int>{"L001", 1},
                                              {"L063", 63},
                                              {"C064", 64},
                                              {"R065", 65},
                                              {"R127", 127},
                                              {"RND", 0}}) {
                track->PutParamIEx(pan, 32, kPutNotify);
                field->EnterEdit(text);
                field->OnKeyDown(13, 0, 0);
                EXPECT_EQ(track->GetParamI(pan), value) << kind << " track " << t << " <- " << text;
            }
            ++fields;
        }
    }
    EXPECT_EQ(fields, 8 + 16);
}

}  // namespace
