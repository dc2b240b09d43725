// The editor window of each model, driven through its own input: the mode switches with no
// instrument, before and after a file is loaded; the question a file of the other model asks; the
// realtime knobs under the mouse wheel; a typed tempo; the About box's title; the keyboard's keys.
#include <filesystem>
#include <fstream>

#include "Common/Controls/ArtGeometry.h"
#include "Common/Controls/QnSimpleControls.h"
#include "Common/FontManager/ResourceManager.h"
#include "Common/QnUtils/QnUtils.h"
#include "Hfc/Core/HfcInput.h"
#include "Common/Model/ModelStrings.h"
#include "Editor/UtilityMenuScript.h"
#include "Editor/WindowFixture.h"
#include "Hfc/Core/HfcCtrlCharEditText.h"
#include "Hfc/Core/HfcCtrlKeyboard.h"
#include "Hfc/Core/HfcDialogs.h"
#include "Hfc/HfcDialogDriver.h"
#include "Support/EditorImageDiffs.h"
#include "Support/KnownStreams.h"
#include "Support/SimTableLocator.h"

using namespace WindowTest;

namespace {

const char* ModelName(unsigned char pmid) {
    return pmid == QorX0::kPmidNerimo ? "Nerimo" : "Tolva";
}

class WindowEachModel : public EditorWindow, public ::testing::WithParamInterface<unsigned char> {
protected:
    void SetUp() override {
        EditorWindow::SetUp();
        model = GetParam();
        script.Install();
        boxAnswer = [this](const HfcMessageBoxRequest& r) {
            return UtilityScript::AnswerBox(r.text, texts, answers);
        };
    }
    void TearDown() override {
        UtilityScript::Script::Remove();
        EditorWindow::TearDown();
    }
    std::string PathOf(const std::string& name) const { return m_dir + "/" + name; }
    // Chooses item with a click on the Utility switch; its file dialog is answered with name.
    void Use(const std::string& item, const std::string& name) {
        script.Choose(item, m_dir, name, {}, true);
        ClickControl(BackgroundLayer::kIdUtility);
        Pump(200);
    }
    void ClickMainTab(int tab, int index) {
        const tagHfcRect tabs = Tab(tab)->GetRect();
        const int step = ArtGeometry::kMainTabWidth + ArtGeometry::kMainTabGap;
        Click(tabs.left + index * step + 10, tabs.top + 10);
        Pump(150);
    }
    // The window shows tab alone, its switch alone lit, and the editor is in mode.
    void ExpectShown(int tab, int mode, const std::string& when) {
        EXPECT_EQ(Root()->GetGUIMode(), tab) << when;
        for (int t = 0; t < BackgroundLayer::kTabCount; ++t) {
            EXPECT_EQ(Tab(t)->IsVisible(), t == tab) << when << ", tab " << t;
            EXPECT_EQ(Control(BackgroundLayer::kIdModeSwitch, t)->GetIntValue(), t == tab ? 1 : 0)
                << when << ", switch " << t;
        }
        EXPECT_EQ(synth->GetMode(), mode) << when;
    }
    // Every mode switch clicked in turn, each shown at once.
    void ClickEverySwitch(const std::string& when) {
        static constexpr struct {
            int tab, mode;
        } kSwitches[] = {{BackgroundLayer::kTabGlobal, QorX0::kModeGlobal},
                         {BackgroundLayer::kTabCombi, QorX0::kModeCombiPlay},
                         {BackgroundLayer::kTabMulti, QorX0::kModeMulti},
                         {BackgroundLayer::kTabProg, QorX0::kModeProgPlay},
                         {BackgroundLayer::kTabGlobal, QorX0::kModeGlobal}};
        for (const auto& s : kSwitches) {
            ClickControl(BackgroundLayer::kIdModeSwitch, s.tab);
            Pump(150);
            ExpectShown(s.tab, s.mode, when + ", after a click on switch " + std::to_string(s.tab));
        }
        // Global > Setup, where the MIDI ports are chosen, is reached.
        ClickMainTab(BackgroundLayer::kTabGlobal, 1);
        ClickMainTab(BackgroundLayer::kTabGlobal, 0);
        EXPECT_EQ(Tab(BackgroundLayer::kTabGlobal)->GetActiveIndex(), 0) << when;
        EXPECT_TRUE(Tab(BackgroundLayer::kTabGlobal)->GetActivePage()->IsVisible()) << when;
    }
    std::string Suffix() const { return std::string("-") + ModelName(model); }
    // A double click on the field (its whole text selected), text typed, then Return.
    void TypeInto(CHfcControl* field, const char* text) {
        ASSERT_NE(field, nullptr);
        const tagHfcRect r = field->GetRect();
        const tagHfcRect layer = field->GetParent() != nullptr ? field->GetParent()->GetRect() : tagHfcRect{};
        m_screen.MoveTo(kHostX + layer.left + (r.left + r.right) / 2,
                        kHostY + layer.top + (r.top + r.bottom) / 2);
        Pump(600);  // not taken with the last entry's clicks for one more
        m_screen.DoubleClick();
        Pump(60);
        m_screen.Type(text);
        int ch = 0, vk = 0;
        HfcKeysymToKey(0xFF0D, &ch, &vk);  // Return
        m_screen.Key(ch, vk);
        Pump(100);
    }
    // The Octave row of the program play page: its text field.
    CHfcControl* OctaveField() {
        CTabPageLayer* page = Tab(BackgroundLayer::kTabProg)->GetActivePage();
        return page != nullptr ? page->GetControlById(0x10000, 0) : nullptr;
    }

    UtilityScript::Script script;
    std::vector<std::string> texts;
    std::vector<int> answers;
};

}  // namespace

// With no instrument the mode is the editor's: every switch works, and after a file saved in program
// mode is loaded the window shows program mode and every switch still works.
TEST_P(WindowEachModel, WithoutAnInstrumentEveryModeSwitchWorksBeforeAndAfterALoad) {
    Start(true, false);
    ClickEverySwitch("before a load");
    std::ofstream(PathOf("prog.Xall"), std::ios::binary)
        << SynthTest::StreamOf(model, *SynthTest::KnownImage(3), QorX0::FTYPE_ALL);
    Use("Load", "prog.Xall");
    EXPECT_TRUE(texts.empty()) << ::testing::PrintToString(texts);
    ExpectShown(BackgroundLayer::kTabProg, QorX0::kModeProgPlay, "the file loaded");
    ClickEverySwitch("after a load");
    Save("offline-global-setup" + Suffix());
}

// A file of the other model is translated, and that is asked first, naming that model; a file of
// the editor's own model loads without a question.
TEST_P(WindowEachModel, OnlyTheOtherModelsFileAsksBeforeItLoads) {
    Start(true, false);
    const unsigned char other = model == QorX0::kPmidNerimo ? QorX0::kPmidTolva : QorX0::kPmidNerimo;
    std::ofstream(PathOf("own.X1prog"), std::ios::binary)
        << SynthTest::StreamOf(model, *SynthTest::KnownImage(4), QorX0::FTYPE_PROG);
    std::ofstream(PathOf("other.X1prog"), std::ios::binary)
        << SynthTest::StreamOf(other, *SynthTest::KnownImage(5), QorX0::FTYPE_PROG);
    QorX0::ISection* prog = synth->GetEditBuffer(QorX0::kModeProgEdit);
    auto name = [&] { return prog->GetParamS(0xFF00); };

    const std::string question = std::string("File Contains ") + ModelName(other) + " data. Are your sure?";
    Use("Load", "own.X1prog");
    EXPECT_TRUE(texts.empty()) << ::testing::PrintToString(texts);
    const std::string own = name();

    answers = {HFC_MB_RESULT_CANCEL};
    Use("Load", "other.X1prog");
    EXPECT_EQ(texts, (std::vector<std::string>{question, "Load Error"}));
    EXPECT_EQ(name(), own) << "nothing loaded";

    texts.clear();
    Use("Load", "other.X1prog");
    EXPECT_EQ(texts, std::vector<std::string>{question});
    EXPECT_NE(name(), own) << "the other model's program loaded";
}

// The wheel over each realtime knob turns it a step a notch, each notch one edit of the host's
// parameter, and sweeps its whole range.
TEST_P(WindowEachModel, TheWheelTurnsEveryRealtimeKnob) {
    Start();
    QorX0::ISection* rtc = synth->GetRealtimeControl();
    for (int group : {0, 2}) {
        ClickControl(BackgroundLayer::kIdGroupSwitch, group);
        Settle();
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE("group " + std::to_string(group) + " knob " + std::to_string(k));
            const int index = 4 * group + k;
            effect->setParameter(effect, index, 0.0f);
            Settle();
            CHfcControl* knob = Control(BackgroundLayer::kIdKnob1 + k);
            ASSERT_EQ(knob->GetIntValue(), 0);
            const tagHfcRect r = knob->GetRect();
            m_screen.MoveTo(kHostX + (r.left + r.right) / 2, kHostY + (r.top + r.bottom) / 2);
            HostLog::Clear();
            m_screen.Wheel(1);
            Settle();
            EXPECT_EQ(knob->GetIntValue(), 1);
            QorX0::PARAMDESC desc{};
            ASSERT_TRUE(rtc->GetParamDescByIndex(static_cast<unsigned>(index + 1), &desc));
            EXPECT_EQ(rtc->GetParamI(desc.pid), desc.minval + 1);
            const auto automate = HostLog::Of(audioMasterAutomate);
            ASSERT_EQ(automate.size(), 1u);
            EXPECT_EQ(automate[0].index, index);
            EXPECT_EQ(HostLog::Of(audioMasterBeginEdit).size(), 1u);
            EXPECT_EQ(HostLog::Of(audioMasterEndEdit).size(), 1u);
            // Notches as fast as a hand spins the wheel: the whole range up, then three back.
            const int top = knob->GetMaxIntValue();
            for (int i = 0; i < top + 4; ++i) m_screen.Wheel(1);
            Settle();
            EXPECT_EQ(knob->GetIntValue(), top);
            EXPECT_EQ(rtc->GetParamI(desc.pid), desc.maxval);
            m_screen.Wheel(-3);
            Settle();
            EXPECT_EQ(knob->GetIntValue(), top - 3);
            EXPECT_EQ(rtc->GetParamI(desc.pid), desc.maxval - 3);
        }
    }
    Save("realtime-knobs-wheel" + Suffix());
}

// A tempo typed out of the row's range is refused as every typed value is: nothing written, the
// field shows the tempo again. One in range is taken.
TEST_P(WindowEachModel, ATypedTempoOutOfRangeIsRefused) {
    Start(true, false);
    ClickControl(BackgroundLayer::kIdModeSwitch, BackgroundLayer::kTabProg);
    Pump(150);
    int tempo = 0;
    ASSERT_GE(QnUtils::GetTempo(synth, tempo), 0);
    auto type = [&](const char* text) { TypeInto(Control(BackgroundLayer::kIdTempo), text); };
    char shown[8];
    std::snprintf(shown, sizeof shown, "%03d", tempo);
    for (const char* refused : {"300", "241", "39", "20", "0", "abc"}) {
        type(refused);
        int now = 0;
        QnUtils::GetTempo(synth, now);
        EXPECT_EQ(now, tempo) << refused;
        EXPECT_EQ(Text(BackgroundLayer::kIdTempo), shown) << refused;
    }
    for (const auto& [typed, want] : {std::pair{"240", "240"}, {"40", "040"}, {"92", "092"}}) {
        type(typed);
        EXPECT_EQ(Text(BackgroundLayer::kIdTempo), want) << typed;
    }
}

// The About box is titled with the product's name: the Tolva's and the Nerimo's differ where the title
// stands.
TEST_P(WindowEachModel, TheAboutBoxIsTitledForItsModel) {
    std::vector<std::vector<uint32_t>> titles;
    for (unsigned char m : {model, model == QorX0::kPmidNerimo ? QorX0::kPmidTolva : QorX0::kPmidNerimo}) {
        CloseEffect();
        m_port.reset();
        m_sim.reset();
        model = m;
        Start(true, false);
        const std::string product = QorX0::GetModalCaption(m, false);
        script.choose = "About " + product;
        ClickControl(BackgroundLayer::kIdLogoMaker);
        ASSERT_TRUE(PumpUntil([&] { return Root()->GetAboutLayer() != nullptr; }, 1000)) << product;
        AboutLayer* about = Root()->GetAboutLayer();
        ASSERT_NE(about->GetTitleText(), nullptr);
        EXPECT_EQ(about->GetTitleText()->GetText(), product);
        EXPECT_EQ(about->GetVersionText()->GetText(), product + " Ver. 1.0.0");
        CHfcBmp* image = ResourceManager::GetInstance()->LoadImage("Image_About");
        ASSERT_NE(image, nullptr);
        Pump(100);
        auto shot = Shot();
        std::vector<uint32_t> title;
        for (int y = about->GetImageY() + 140; y < about->GetImageY() + 170; ++y)
            for (int x = about->GetImageX() + 32; x < about->GetImageX() + image->GetWidth() - 32; ++x)
                title.push_back(shot->GetPixel(x, y));
        titles.push_back(std::move(title));
        Save(std::string("about-") + ModelName(m));
        Click(10, 10);
        EXPECT_TRUE(PumpUntil([&] { return Root()->GetAboutLayer() == nullptr; }, 1000));
    }
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_NE(titles[0], titles[1]) << "both models' boxes carry the same title";
}

// Escape closes the About box, as a click does.
TEST_P(WindowEachModel, EscapeClosesTheAboutBox) {
    Start(true, false);
    script.choose = "About " + QorX0::GetModalCaption(model, false);
    ClickControl(BackgroundLayer::kIdLogoMaker);
    ASSERT_TRUE(PumpUntil([&] { return Root()->GetAboutLayer() != nullptr; }, 1000));
    int ch = 0, vk = 0;
    HfcKeysymToKey(0xFF1B, &ch, &vk);  // Escape
    m_screen.Key(ch, vk);
    EXPECT_TRUE(PumpUntil([&] { return Root()->GetAboutLayer() == nullptr; }, 1000));
}

// Each model names itself: the window's logo at the bottom left is its own, and the question asked
// when its instrument is not found names it, under its own caption.
TEST_P(WindowEachModel, TheLogoAndTheNotFoundQuestionNameTheirModel) {
    std::vector<std::vector<uint32_t>> logos;
    for (unsigned char m : {model, model == QorX0::kPmidNerimo ? QorX0::kPmidTolva : QorX0::kPmidNerimo}) {
        SCOPED_TRACE(ModelName(m));
        CloseEffect();
        m_port.reset();
        m_sim.reset();
        model = m;
        boxes.clear();
        // The question as the program shows it, pictured, then declined.
        bool pictured = false;
        boxAnswer = [&](const HfcMessageBoxRequest& r) {
            if (r.text.find("Hardware is not found.") == std::string::npos || pictured)
                return static_cast<int>(HFC_MB_RESULT_CANCEL);
            pictured = true;
            m_screen.Later([&] {
                EXPECT_TRUE(
                    m_screen.WritePng(GalleryPath(std::string("not-found-question-") + ModelName(m))));
                HfcClickDialogButton(m_screen, "Cancel");
            });
            return HfcPresentMessageBox(r);
        };
        Start(true, false);
        const std::string question = QorX0::GetModalCaption(m, false) + " / " + ModelName(m) +
                                     " Hardware is not found.\nRescan whole all MIDI devices?";
        ASSERT_TRUE(PumpUntil([&] { return !boxes.empty(); }, 10000)) << "nothing asked";
        EXPECT_EQ(boxes.front(), question);
        CHfcControl* logo = Control(BackgroundLayer::kIdLogoProduct);
        ASSERT_NE(logo, nullptr);
        const tagHfcRect r = logo->GetRect();
        EXPECT_LT(r.left, 40);
        EXPECT_GT(r.top, ArtGeometry::kWindowHeight / 2);
        auto shot = Shot();
        std::vector<uint32_t> pixels;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) pixels.push_back(shot->GetPixel(x, y));
        logos.push_back(std::move(pixels));
        Save(std::string("window-offline-") + ModelName(m));
    }
    ASSERT_EQ(logos.size(), 2u);
    EXPECT_NE(logos[0], logos[1]) << "both models' windows show the same logo";
}

// The keyboard's map from pixel to key, made once, names the key the art draws under every pixel.
TEST_P(WindowEachModel, EveryPixelOfTheKeyboardPlaysTheKeyDrawnThere) {
    Start(true, false);
    auto* keyboard = static_cast<CHfcCtrlKeyboard*>(Control(BackgroundLayer::kIdKeyboard));
    ASSERT_NE(keyboard, nullptr);
    int wrong = 0;
    for (int y = -1; y <= ArtGeometry::kCtlKeyboardHeight; ++y)
        for (int x = -1; x <= ArtGeometry::kCtlKeyboardWidth; ++x)
            if (keyboard->KeyAt(x, y) != ArtGeometry::CtlKeyAt(x, y)) ++wrong;
    EXPECT_EQ(wrong, 0);
}

// The performance rows offset the program on the instrument, and the editor reads the program back:
// its image (what a save is made from) holds what the offset moved while the row shows the offset;
// once the mode leaves program play the rows read +0, the offset being applied, and the instrument
// holds the same.
TEST_P(WindowEachModel, APerformanceOffsetEndsInTheProgramTheEditorShows) {
    Start();
    m_sim->With([](Sim::SimCore& c) { c.SetParamLocator(Sim::MakeTableLocator(c.GetModel(), &c.Image())); });
    ClickControl(BackgroundLayer::kIdModeSwitch, BackgroundLayer::kTabProg);
    Settle();
    QorX0::ISection* edit = synth->GetEditBuffer(QorX0::kModeProgEdit);
    QorX0::ISection* play = synth->GetEditBuffer(QorX0::kModeProgPlay);
    // The oscillators' octave at 16', edited on the program's first edit page.
    ClickMainTab(BackgroundLayer::kTabProg, 1);
    const int octave = 1;
    edit->PutParamI(0x0500, octave);
    Settle();
    ClickMainTab(BackgroundLayer::kTabProg, 0);
    Settle();
    ASSERT_EQ(synth->GetMode(), QorX0::kModeProgPlay);
    const int offset = 2;
    TypeInto(OctaveField(), "2");
    Settle();
    EXPECT_EQ(play->GetParamI(0x0000), offset);
    EXPECT_EQ(static_cast<const char*>(OctaveField()->GetPtrValue()), std::string("+2"));
    // Still on the play page: the editor's program (what a save is made from) already holds what the
    // offset moved, and the row still shows the offset.
    EXPECT_TRUE(PumpUntil([&] { return edit->GetParamI(0x0500) == octave + offset; }, 5000))
        << "the editor's program took what the offset moved: " << edit->GetParamI(0x0500);
    Settle();
    EXPECT_EQ(play->GetParamI(0x0000), offset);
    EXPECT_EQ(static_cast<const char*>(OctaveField()->GetPtrValue()), std::string("+2"));
    EXPECT_TRUE(EditorImageDiffs(*m_sim, synth, model).empty());
    Save("performance-offset" + Suffix());

    // To an edit page and back: the program holds the offset, the row reads +0.
    ClickMainTab(BackgroundLayer::kTabProg, 1);
    Settle();
    EXPECT_TRUE(PumpUntil([&] { return edit->GetParamI(0x0500) == octave + offset; }, 5000))
        << "the editor's program took what the offset moved: " << edit->GetParamI(0x0500);
    ClickMainTab(BackgroundLayer::kTabProg, 0);
    Settle();
    EXPECT_EQ(play->GetParamI(0x0000), 0);
    EXPECT_EQ(static_cast<const char*>(OctaveField()->GetPtrValue()), std::string("+0"));
    EXPECT_EQ(edit->GetParamI(0x0500), octave + offset);
    const std::vector<Sim::ImageDiff> diffs = EditorImageDiffs(*m_sim, synth, model);
    EXPECT_TRUE(diffs.empty()) << Sim::FormatDiffs(diffs);
    Save("performance-applied" + Suffix());
}

// With no instrument nothing would apply an offset: the row refuses it and stays at +0, and the
// program is unchanged.
TEST_P(WindowEachModel, WithoutAnInstrumentAPerformanceOffsetIsRefused) {
    Start(true, false);
    ClickControl(BackgroundLayer::kIdModeSwitch, BackgroundLayer::kTabProg);
    Pump(150);
    QorX0::ISection* edit = synth->GetEditBuffer(QorX0::kModeProgEdit);
    QorX0::ISection* play = synth->GetEditBuffer(QorX0::kModeProgPlay);
    const int octave = edit->GetParamI(0x0500);
    TypeInto(OctaveField(), "2");
    EXPECT_EQ(play->GetParamI(0x0000), 0);
    EXPECT_EQ(static_cast<const char*>(OctaveField()->GetPtrValue()), std::string("+0"));
    ClickMainTab(BackgroundLayer::kTabProg, 1);
    ClickMainTab(BackgroundLayer::kTabProg, 0);
    EXPECT_EQ(static_cast<const char*>(OctaveField()->GetPtrValue()), std::string("+0"));
    EXPECT_EQ(edit->GetParamI(0x0500), octave);
    Save("performance-offline" + Suffix());
}

INSTANTIATE_TEST_SUITE_P(Model, WindowEachModel, ::testing::Values(QorX0::kPmidTolva, QorX0::kPmidNerimo),
                         [](const ::testing::TestParamInfo<unsigned char>& i) {
                             return std::string(ModelName(i.param));
                         });
