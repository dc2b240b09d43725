// The write and rename dialogs against the simulated instrument.
#include <algorithm>
#include <gtest/gtest.h>

#include <cstring>

#include "Common/Controls/QnDropdownList.h"
#include "Common/Editor/Browsers.h"
#include "Common/Editor/RenameBrowser.h"
#include "Common/Editor/WriteBrowser.h"
#include "Common/Pages/GlobalSystemPages.h"
#include "Common/Model/Banks.h"
#include "Editor/BrowserFixture.h"
#include "Hfc/Core/HfcCtrlCharEditText.h"
#include "Hfc/Core/HfcCtrlSwitch.h"
#include "Hfc/Core/HfcDialogs.h"
#include "Hfc/Core/HfcInput.h"
#include "Hfc/Core/HfcPlatform.h"
#include "Hfc/HfcDialogDriver.h"

namespace {

class WriteDialog : public BrowserFixture {
protected:
    void Open() {
        // As the window opens it: the modal tab over the small blue page.
        MakeTabs(ArtGeometry::kBrowserTabX, ArtGeometry::kBrowserTabY, "Tab_Write_Prog",
                 ArtGeometry::kModalTabWidth, ArtGeometry::kModalTabHeight);
        page =
            static_cast<WriteBrowser*>(Adopt(NewWriteBrowser(synth.get()), "Background_BlueBrowser_Small"));
        ASSERT_NE(page, nullptr);
        page->DoModal();
        Tick();
    }
    CHfcControl* Control(int id) { return page->GetControlById(id, 0); }
    std::string Text(int id) {
        std::string t = static_cast<const char*>(Control(id)->GetPtrValue());
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
    }
    void Type(int id, const char* text) {
        page->OnHfcCtrlPtrValueChanged(Control(id), const_cast<char*>(text));
    }
    std::string StoredName(int bank, int number) {
        return synth->GetAllSounds(2)->GetAt(bank)->GetAt(number)->GetName();
    }
    // Save clicked and OK answered: the dialog ends, and the instrument and the editor hold name,
    // padded, in program B number; then the dialog's tabs go.
    void SaveAndExpectStoredInB(int number, const std::string& name, const char* where) {
        AnswerBoxes(HFC_MB_RESULT_DEFAULT);
        ClickOn(page, Control(WriteBrowser::kIdSave));
        Tick();
        EXPECT_FALSE(page->IsModal());
        Settle();
        EXPECT_EQ(sim->With([&](Sim::SimCore& c) {
            return c.Image().RecordName(Sim::Area::Program, 128 + number);
        }),
                  name);
        EXPECT_EQ(StoredName(1, number), name + std::string(16 - name.size(), ' '));
        ExpectImageEqual(where);
        DropTabs();
        page = nullptr;
    }
    // A key as the platform maps its keysym (Home, End, a letter), with the modifiers held.
    void KeySym(unsigned long keysym, uint32_t modifiers = 0) {
        int ch = 0, vk = 0;
        HfcKeysymToKey(keysym, &ch, &vk);
        screen.SetModifiers(modifiers);
        screen.Key(ch, vk);
        screen.SetModifiers(0);
    }
    // A click into a field of the page at x pixels from its left edge, apart from the click before.
    void ClickInto(int id, int x) {
        const tagHfcRect& l = page->GetRect();
        const tagHfcRect& r = Control(id)->GetRect();
        ClickAt(l.left + r.left + x, l.top + (r.top + r.bottom) / 2);
    }
    // The destination typed into the number field after a click into it, then Tab (Return would be
    // OK).
    void TypeDestination(const char* text) {
        ClickOn(page, Control(WriteBrowser::kIdNumber));
        Tick();
        screen.Type(text);
        screen.Key('\t', 0);
        Tick();
    }
    // The name typed over the proposed one after a click into the name field.
    void TypeName(const char* text) {
        ClickOn(page, Control(WriteBrowser::kIdName));
        Tick();
        KeySym('a', kHfcMacCmdKey);
        screen.Type(text);
        Tick();
    }
    // The names of the instrument's stored sounds of an area, bank by bank.
    std::vector<std::string> SimNames(Sim::Area area) {
        return sim->With([&](Sim::SimCore& c) {
            std::vector<std::string> names;
            for (int i = 0; i < Sim::GetAreaInfo(area).capacity; ++i)
                names.push_back(c.Image().RecordName(area, i));
            return names;
        });
    }
    bool Online() {
        bool on = false;
        return synth->GetConnectionState(nullptr, nullptr, nullptr, nullptr, &on) && on;
    }
    // The boxes shown on the screen as the program shows them, written down; each answered OK, an error
    // box pictured first into the gallery as picture.
    void AnswerRealBoxesPicturing(const std::string& picture) {
        boxes.clear();
        HfcSetMessageBoxHook([this, picture](const HfcMessageBoxRequest& r) {
            boxes.push_back(r.caption + " / " + r.text);
            const bool error = r.text.find("Error") != std::string::npos;
            const bool first = boxes.size() == 1;
            screen.Later([this, picture, error, first] {
                // The button pressed on Save is let go over the first box.
                if (first) screen.ButtonUp();
                if (error) {
                    EXPECT_TRUE(screen.WritePng(BrowserGalleryPath(picture))) << picture;
                }
                HfcClickDialogButton(screen, "OK");
            });
            return HfcPresentMessageBox(r);
        });
    }
    // Save pressed: the boxes come up while it is held (see AnswerRealBoxesPicturing).
    void PressSave() {
        const tagHfcRect& l = page->GetRect();
        const tagHfcRect& save = Control(WriteBrowser::kIdSave)->GetRect();
        HfcTestClock::Now() += 1000;
        screen.MoveTo(l.left + (save.left + save.right) / 2, l.top + (save.top + save.bottom) / 2);
        screen.ButtonDown();
        Tick();
    }
    // A box's text without its caption.
    static std::string Said(const std::string& box) { return box.substr(box.find(" / ") + 3); }
    static std::string TrimmedName(std::string name) {
        while (!name.empty() && (name.back() == ' ' || name.back() == 0)) name.pop_back();
        return name;
    }

    WriteBrowser* page = nullptr;
};

TEST_F(WriteDialog, ProposesTheEditBuffersOwnNameAndCategoryAndWritesThem) {
    MakeSynced();
    synth->PutMode(3);
    Settle();
    // The edit buffer differs from its stored slot, as after loading a one-program file.
    QnUtils::SetCurSoundCategory(synth.get(), 2, 7);
    synth->GetEditBuffer(2)->PutParamS(0xFF00, "Edited Lead");
    Open();
    EXPECT_EQ(Text(WriteBrowser::kIdName), "Edited Lead");
    EXPECT_EQ(Control(WriteBrowser::kIdCategory)->GetIntValue(), 7);
    // The categories are the instrument's own names.
    std::string category;
    EXPECT_TRUE(static_cast<QnDropdownList*>(Control(WriteBrowser::kIdCategory))->GetItemText(category, 7));
    std::string stored;
    QnUtils::GetCategoryName(stored, synth.get(), 2, 7, true);
    EXPECT_EQ(category, stored);
    EXPECT_EQ(category, "Guitar");
    // Destination B, "7".
    page->OnHfcCtrlIntValueChanged(Control(WriteBrowser::kIdBank), 1);
    Type(WriteBrowser::kIdNumber, "7");
    std::string line = "007 " + QnUtils::GetProgramName(synth.get(), 2, 1, 7);
    while (line.back() == ' ') line.pop_back();
    EXPECT_EQ(Text(WriteBrowser::kIdNumber), line);
    Shot("write_dialog");
    Type(WriteBrowser::kIdName, "A name of twenty ch\xC3\xA9");
    EXPECT_EQ(Text(WriteBrowser::kIdName), "A name of twenty");
    AnswerBoxes(HFC_MB_RESULT_DEFAULT);
    const std::string over = QnUtils::GetProgramName(synth.get(), 2, 1, 7);
    page->OnSave();
    EXPECT_EQ(boxes,
              std::vector<std::string>{"Tolva Plug-In Editor / This writes over B007 " +
                                       over.substr(0, over.find_last_not_of(' ') + 1) + ".\nAre you sure?"});
    EXPECT_FALSE(page->IsModal());
    Settle();
    EXPECT_EQ(StoredName(1, 7), "A name of twenty");
    ExpectImageEqual("after the write");
}

TEST_F(WriteDialog, InProgramPlayAnEditedNameReachesTheInstrumentWithTheWrite) {
    // A name is not a parameter change: it stays in the editor's edit buffer until the write sends
    // the buffer, which the instrument then stores with its new name.
    MakeSynced();
    ASSERT_EQ(synth->GetMode(), 2);
    synth->GetEditBuffer(2)->PutParamS(0xFF00, "Played Name");
    Settle();
    auto simName = [&](Sim::Area area, int index) {
        return sim->With([&](Sim::SimCore& c) {
            return std::string(reinterpret_cast<const char*>(c.Image().Record(area, index)), 16);
        });
    };
    EXPECT_NE(simName(Sim::Area::CurProgram, 0), "Played Name     ");
    Open();
    EXPECT_EQ(Text(WriteBrowser::kIdName), "Played Name");
    page->OnHfcCtrlIntValueChanged(Control(WriteBrowser::kIdBank), 2);
    Type(WriteBrowser::kIdNumber, "9");
    AnswerBoxes(HFC_MB_RESULT_DEFAULT);
    page->OnSave();
    Settle();
    EXPECT_EQ(simName(Sim::Area::Program, 2 * 128 + 9), "Played Name     ");
    EXPECT_EQ(StoredName(2, 9), "Played Name     ");
    ExpectImageEqual("after the write in program play");
}

TEST_F(WriteDialog, TheNumberIsTypedAfterAClickIntoItOrATabFromTheName) {
    // How the user comes to type the number: a click into it, or Tab from the name being typed.
    enum Way { kClick, kTab };
    for (unsigned char pmid : {QorX0::kPmidTolva, QorX0::kPmidNerimo}) {
        for (Way way : {kClick, kTab}) {
            SCOPED_TRACE(std::string(pmid == QorX0::kPmidTolva ? "Tolva" : "Nerimo") +
                         (way == kClick ? ", click" : ", tab"));
            MakeSynced(pmid);
            Open();
            const std::string name = Text(WriteBrowser::kIdName);
            page->OnHfcCtrlIntValueChanged(Control(WriteBrowser::kIdBank), 1);
            auto* number = static_cast<CHfcCtrlCharEditText*>(Control(WriteBrowser::kIdNumber));
            if (way == kClick) {
                // A drag still steps the number, and types nothing.
                const tagHfcRect& l = page->GetRect();
                const tagHfcRect& r = number->GetRect();
                const int x = l.left + (r.left + r.right) / 2, y = l.top + (r.top + r.bottom) / 2;
                const int before = page->GetDestinationNumber();
                HfcTestClock::Now() += 1000;
                screen.MoveTo(x, y);
                screen.ButtonDown();
                screen.MoveTo(x, y - 3);
                screen.ButtonUp();
                Tick();
                EXPECT_NE(page->GetDestinationNumber(), before);
                EXPECT_FALSE(number->IsEditing());
                ClickOn(page, number);
            } else {
                CHfcControl* field = Control(WriteBrowser::kIdName);
                const tagHfcRect& l = page->GetRect();
                const tagHfcRect& r = field->GetRect();
                HfcTestClock::Now() += 1000;
                screen.MoveTo(l.left + (r.left + r.right) / 2, l.top + (r.top + r.bottom) / 2);
                screen.DoubleClick();
                screen.Type("Tabbed");
                screen.Key('\t', 0);
            }
            Tick();
            EXPECT_TRUE(number->IsEditing());
            screen.Type("7");
            screen.Key('\t', 0);
            Tick();
            std::string line = "007 " + QnUtils::GetProgramName(synth.get(), 2, 1, 7);
            while (line.back() == ' ') line.pop_back();
            EXPECT_EQ(Text(WriteBrowser::kIdNumber), line);
            const std::string written = way == kTab ? "Tabbed" : name;
            EXPECT_EQ(Text(WriteBrowser::kIdName), written);
            AnswerBoxes(HFC_MB_RESULT_DEFAULT);
            page->OnSave();
            Settle();
            std::string stored = StoredName(1, 7);
            while (!stored.empty() && stored.back() == ' ') stored.pop_back();
            EXPECT_EQ(stored, written);
            ExpectImageEqual("after the typed write");
            DropTabs();
            page = nullptr;
        }
    }
}

TEST_F(WriteDialog, ANameTypedAfterOneClickIsWrittenWithoutReturn) {
    // As in any dialog: one click into the name, the name typed, then OK clicked (or the destination
    // clicked first); the instrument stores the sound under the typed name.
    enum Way { kOK, kDestinationFirst, kTypedAtOnce };
    for (Way way : {kOK, kDestinationFirst, kTypedAtOnce}) {
        SCOPED_TRACE(way == kOK ? "OK" : way == kDestinationFirst ? "destination first" : "typed at once");
        MakeSynced();
        Open();
        page->OnHfcCtrlIntValueChanged(Control(WriteBrowser::kIdBank), 1);
        Type(WriteBrowser::kIdNumber, "11");
        auto* name = static_cast<CHfcCtrlCharEditText*>(Control(WriteBrowser::kIdName));
        // The dialog takes the keys at once: typing replaces the proposed name.
        if (way != kTypedAtOnce) {
            ClickOn(page, name);
            Tick();
            EXPECT_TRUE(name->IsEditing());
            for (int i = 0; i < 20; ++i) screen.Key(8, 8);
        }
        screen.Type("Typed Lead");
        Tick();
        if (way == kDestinationFirst) {
            ClickOn(page, Control(WriteBrowser::kIdNumber));
            Tick();
            EXPECT_EQ(Text(WriteBrowser::kIdName), "Typed Lead");
        }
        Shot(way == kOK ? "write_dialog_typed_name" : "write_dialog_typed_name_then_destination");
        SaveAndExpectStoredInB(11, "Typed Lead", "after the write of a typed name");
    }
}

// The instrument plays the sound it stored: after a write the editor shows that sound too, and the
// next edit goes to the sound the screen shows.
TEST_F(WriteDialog, AfterAWriteToAnotherSlotTheEditorShowsTheWrittenSound) {
    struct Case {
        int mode;  // the sound mode written in
        int bank, number;
    };
    for (const Case& c : {Case{2, 1, 11}, Case{0, 2, 40}}) {
        SCOPED_TRACE(c.mode);
        MakeSynced();
        synth->PutMode(static_cast<unsigned char>(c.mode));
        Settle();
        Open();
        page->OnHfcCtrlIntValueChanged(Control(WriteBrowser::kIdBank), c.bank);
        Type(WriteBrowser::kIdNumber, std::to_string(c.number).c_str());
        AnswerBoxes(HFC_MB_RESULT_DEFAULT);
        page->OnSave();
        Settle();
        EXPECT_EQ(synth->GetCurSound().bank, c.bank);
        EXPECT_EQ(synth->GetCurSound().number, c.number);
        const auto [simBank, simNumber] = sim->With([&](Sim::SimCore& core) {
            const auto& st = core.State();
            return c.mode == 2 ? std::pair<int, int>{st.progBank, st.progNumber}
                               : std::pair<int, int>{st.combiBank, st.combiNumber};
        });
        EXPECT_EQ(simBank, c.bank);
        EXPECT_EQ(simNumber, c.number);
        ExpectImageEqual("after the write");
        DropTabs();
        page = nullptr;
    }
}

TEST_F(WriteDialog, EscapeCancelsWhateverWasTyped) {
    MakeSynced();
    auto before = Image();
    for (bool typing : {false, true}) {
        Open();
        if (typing) {
            ClickOn(page, Control(WriteBrowser::kIdName));
            screen.Type("Never");
        }
        screen.Key(27, 27);
        Tick();
        EXPECT_FALSE(page->IsModal()) << typing;
        DropTabs();
        page = nullptr;
    }
    Settle();
    auto after = Image();
    EXPECT_EQ(0, std::memcmp(before->Bytes(), after->Bytes(), sizeof *before));
}

TEST_F(WriteDialog, TypedNumbersAreHeldToTheBank) {
    MakeSynced();
    Open();
    struct Case {
        const char* typed;
        int number;
    };
    // A text that names no slot ("abc", "12x", past the last one) leaves the number as it was.
    for (const Case& c : {Case{"5", 5}, Case{"300", 5}, Case{"200", 5}, Case{"128", 5}, Case{"abc", 5},
                          Case{"12x", 5}, Case{"127", 127}, Case{"300", 127}}) {
        Type(WriteBrowser::kIdNumber, c.typed);
        EXPECT_EQ(page->GetDestinationNumber(), c.number) << c.typed;
    }
}

TEST_F(WriteDialog, GMBanksAreNeverOffered) {
    MakeSynced();
    Open();
    auto* banks = static_cast<QnDropdownList*>(Control(WriteBrowser::kIdBank));
    ASSERT_GT(banks->GetItemCount(), 0);
    for (int i = 0; i < banks->GetItemCount(); ++i) EXPECT_FALSE(QnUtils::IsGMBank(synth.get(), 2, i));
    EXPECT_TRUE(QnUtils::IsGMBank(synth.get(), 2, banks->GetItemCount()));
}

TEST_F(WriteDialog, CancelAtTheQuestionAndAModeChangeWriteNothing) {
    MakeSynced();
    auto before = Image();
    Open();
    AnswerBoxes(HFC_MB_RESULT_CANCEL);
    page->OnSave();
    EXPECT_FALSE(page->IsModal());
    Settle();
    auto after = Image();
    EXPECT_EQ(0, std::memcmp(before->Bytes(), after->Bytes(), sizeof *before));

    Open();
    synth->PutMode(0);  // the instrument went to combinations under the dialog
    Settle();
    boxes.clear();
    AnswerBoxes(HFC_MB_RESULT_DEFAULT);
    sim->With([](Sim::SimCore& c) { c.ClearLogs(); });
    page->OnSave();
    EXPECT_EQ(boxes.back(), "Tolva Plug-In Editor / Write Error!");
    Settle();
    EXPECT_TRUE(sim->With([](Sim::SimCore& c) {
        for (const Sim::TimedBytes& m : c.ReceivedMessages())
            if (m.bytes.size() > 4 && m.bytes[0] == 0xF0 && m.bytes[4] == Sim::Rx::WriteProg) return false;
        return true;
    }));
}

// Write refused by memory protect: one box, saying what was refused and when it goes; the page
// closes; the editor's slot (and the browser's row) holds the written sound, and once protect is off
// the next connection brings it to the instrument, as the box said.
TEST_F(WriteDialog, ARefusedWriteIsToldOnceAndGoesAsTheBoxSays) {
    for (unsigned char pmid : {QorX0::kPmidTolva, QorX0::kPmidNerimo}) {
        for (int mode : {2, 0}) {
            const std::string where = std::string(pmid == QorX0::kPmidTolva ? "tolva_" : "nerimo_") +
                                      (mode == 2 ? "program" : "combination");
            SCOPED_TRACE(where);
            SimPageFixture::MakeSynced(pmid, mode);
            const Sim::Area area = mode == 0 ? Sim::Area::Combination : Sim::Area::Program;
            sim->With([](Sim::SimCore& c) { c.State().protect = true; });
            const std::string before = SimNames(area)[128 + 3];
            Open();
            TypeName("Refused Name");
            TypeDestination("B003");
            AnswerRealBoxesPicturing("write_error_refused_" + where);
            PressSave();
            Tick();
            HfcSetMessageBoxHook(nullptr);
            ASSERT_EQ(boxes.size(), 2u) << ::testing::PrintToString(boxes);
            EXPECT_EQ(Said(boxes[1]), std::string("Write Error!\nThe instrument did not take ") +
                                          (mode == 2 ? "Program" : "Combination") +
                                          " B003: memory protect is on.\nWhat was refused stays in the "
                                          "editor and is sent again at the next connection or load.");
            EXPECT_FALSE(page->IsModal());
            // The editor's slot holds what was written; the instrument's is as it was.
            EXPECT_EQ(TrimmedName(synth->GetAllSounds(mode)->GetAt(1)->GetAt(3)->GetName()), "Refused Name");
            EXPECT_EQ(SimNames(area)[128 + 3], before);
            // Protect off, and the next connection: the instrument gets it.
            sim->With([](Sim::SimCore& c) { c.State().protect = false; });
            ASSERT_TRUE(synth->Connect(false, true));
            ASSERT_TRUE(WaitIdle());
            Settle();
            EXPECT_EQ(SimNames(area)[128 + 3], "Refused Name");
            EXPECT_EQ(TrimmedName(synth->GetAllSounds(mode)->GetAt(1)->GetAt(3)->GetName()), "Refused Name");
            ExpectImageEqual("after the connection");
            DropTabs();
            page = nullptr;
        }
    }
}

// The instrument refuses the edit buffer's dump a write sends first: the write request, which would
// store the buffer the instrument still had, is not sent; the slot goes as a send of its own, and the
// instrument's slot holds what the editor wrote.
TEST_F(WriteDialog, AWriteWhoseBufferIsRefusedStoresNotTheInstrumentsOldBuffer) {
    struct Case {
        int mode;
        Sim::Area area;
        int bufferCode;
        int slot;  // the instrument's index of the slot written
        const char* typed;
    };
    const Case cases[] = {{2, Sim::Area::Program, Sim::Code::CurProgDump, 128 + 5, "B005"},
                          {0, Sim::Area::Combination, Sim::Code::CurCombiDump, 128 + 5, "B005"},
                          {4, Sim::Area::Multi, Sim::Code::CurMultiDump, 5, "5"}};
    for (unsigned char pmid : {QorX0::kPmidTolva, QorX0::kPmidNerimo}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(pmid == QorX0::kPmidTolva ? "Tolva, mode " : "Nerimo, mode ") +
                         std::to_string(c.mode));
            SimPageFixture::MakeSynced(pmid, c.mode);
            const int code = c.bufferCode;
            sim->With([code](Sim::SimCore& core) {
                core.AddFault(Sim::Fault::Make(Sim::FaultAction::ErrorReply, code));
            });
            Open();
            TypeName("Buffer Kept");
            TypeDestination(c.typed);
            boxes.clear();
            AnswerBoxes(HFC_MB_RESULT_DEFAULT);
            ClickOn(page, Control(WriteBrowser::kIdSave));
            Tick();
            ASSERT_TRUE(WaitIdle());
            Settle();
            EXPECT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
            EXPECT_FALSE(page->IsModal());
            EXPECT_EQ(SimNames(c.area)[c.slot], "Buffer Kept");
            ExpectImageEqual("after the write whose buffer was refused");
            DropTabs();
            page = nullptr;
        }
    }
}

TEST_F(WriteDialog, MultiModeHasNoCategoryAndWritesToBankZero) {
    MakeSynced();
    synth->PutMode(4);
    Settle();
    Open();
    EXPECT_EQ(Control(WriteBrowser::kIdCategory), nullptr);
    EXPECT_FALSE(Control(WriteBrowser::kIdBank)->IsEnabled());
    Type(WriteBrowser::kIdNumber, "3");
    EXPECT_EQ(page->GetDestinationBank(), 0);
    Type(WriteBrowser::kIdName, "Multi Three");
    AnswerBoxes(HFC_MB_RESULT_DEFAULT);
    page->OnSave();
    Settle();
    EXPECT_EQ(synth->GetAllSounds(4)->GetAt(0)->GetAt(3)->GetName().substr(0, 11), "Multi Three");
    ExpectImageEqual("after the multi write");
}

// The name is edited without the blanks that pad it in the instrument: a click after it puts the
// caret at its end and typing there adds to it; Home, End and select-all work as in any text field;
// the instrument stores the name padded.
TEST_F(WriteDialog, TheNameIsEditedWithoutItsPaddingAndWrittenPadded) {
    for (unsigned char pmid : {QorX0::kPmidTolva, QorX0::kPmidNerimo}) {
        SCOPED_TRACE(pmid == QorX0::kPmidTolva ? "Tolva" : "Nerimo");
        MakeSynced(pmid);
        Open();
        auto* field = static_cast<CHfcCtrlCharEditText*>(Control(WriteBrowser::kIdName));
        const std::string proposed = static_cast<const char*>(field->GetPtrValue());
        ASSERT_FALSE(proposed.empty());
        ASSERT_LT(proposed.size(), 16u);
        EXPECT_NE(proposed.back(), ' ') << "[" << proposed << "]";
        // A click well past the end of the name, inside the field.
        const tagHfcRect& r = field->GetRect();
        ClickInto(WriteBrowser::kIdName, r.right - r.left - 4);
        Tick();
        ASSERT_TRUE(field->IsEditing());
        EXPECT_EQ(field->GetEngine()->GetCursorPosition(), static_cast<int>(proposed.size()));
        screen.Type("X");
        Tick();
        EXPECT_EQ(std::string(field->GetEngine()->GetText()), proposed + "X");
        Shot(pmid == QorX0::kPmidTolva ? "write_dialog_name_typed_after_a_click_past_it"
                                       : "write_dialog_name_nerimo");
        // Select-all, then Home and End.
        KeySym('a', kHfcMacCmdKey);
        screen.Type("Lead");
        KeySym(0xff50);  // Home
        screen.Type("A ");
        KeySym(0xff57);  // End
        screen.Type("er");
        Tick();
        EXPECT_EQ(std::string(field->GetEngine()->GetText()), "A Leader");
        TypeDestination("B012");
        SaveAndExpectStoredInB(12, "A Leader", "after the write of the edited name");
    }
}

// A destination typed as the browsers and the header show it ("B020") is read as the header's number
// field reads it: the bank letter chooses the bank, a text that names no slot offered here changes
// nothing; the question names the slot, and the instrument's memory shows that slot written and no
// other.
TEST_F(WriteDialog, ATypedDestinationIsTheSlotWrittenAndTheQuestionNamesIt) {
    struct Case {
        int mode;           // 2 program, 0 combination
        const char* first;  // typed before, "" none
        const char* typed;
        int bank, number;  // the slot written
    };
    const Case cases[] = {
        {2, "", "B020", 1, 20},
        {2, "", "A030", 0, 30},
        {2, "", "c005", 2, 5},
        {2, "D001", "17", 3, 17},
        {2, "B002", "040 Whatever Name", 1, 40},
        // Refused: past the last slot, no such bank, a GM bank, letters after the number, no number, a
        // sign.
        {2, "C011", "B128", 2, 11},
        {2, "C012", "300", 2, 12},
        {2, "C006", "Z010", 2, 6},
        {2, "C007", "G001", 2, 7},
        {2, "C008", "12x", 2, 8},
        {2, "C009", "abc", 2, 9},
        {2, "C010", "-5", 2, 10},
        {0, "", "B020", 1, 20},
        {0, "", "A030", 0, 30},
        {0, "C003", "D004", 2, 3},
        {0, "B005", "A128", 1, 5},
    };
    for (unsigned char pmid : {QorX0::kPmidTolva, QorX0::kPmidNerimo}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(pmid == QorX0::kPmidTolva ? "Tolva, " : "Nerimo, ") + c.first +
                         " then " + c.typed + (c.mode == 0 ? ", combination" : ", program"));
            // The instrument as it left the factory, each case.
            SimPageFixture::MakeSynced(pmid, c.mode);
            const Sim::Area area = c.mode == 0 ? Sim::Area::Combination : Sim::Area::Program;
            Open();
            TypeName("Slot Probe");
            if (*c.first) TypeDestination(c.first);
            TypeDestination(c.typed);
            EXPECT_EQ(page->GetDestinationBank(), c.bank);
            EXPECT_EQ(page->GetDestinationNumber(), c.number);
            std::vector<std::string> expected = SimNames(area);
            const int index = c.bank * 128 + c.number;
            expected[index] = "Slot Probe";
            boxes.clear();
            AnswerBoxes(HFC_MB_RESULT_DEFAULT);
            ClickOn(page, Control(WriteBrowser::kIdSave));
            Tick();
            Settle();
            char slot[8];
            std::snprintf(slot, sizeof slot, "%c%03d", "ABCD"[c.bank], c.number);
            ASSERT_FALSE(boxes.empty());
            EXPECT_NE(boxes[0].find(std::string("writes over ") + slot + " "), std::string::npos) << boxes[0];
            EXPECT_EQ(boxes.size(), 1u) << boxes.back();
            // Renamed in the instrument, and nothing else: the slot over its old name.
            const std::vector<std::string> now = SimNames(area);
            for (size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i], expected[i]) << "slot " << i;
            DropTabs();
            page = nullptr;
        }
    }
}

// Write with the instrument silent, or with none: one box says why and that the sound goes once it
// answers; the page closes; the editor's slot holds the sound; once the instrument answers (or is
// connected), it gets it by itself.
TEST_F(WriteDialog, AWriteTheInstrumentCannotTakeNowIsKeptAndGoesOnceItAnswers) {
    enum class Instrument { Silent, None };
    for (unsigned char pmid : {QorX0::kPmidTolva, QorX0::kPmidNerimo}) {
        for (Instrument instrument : {Instrument::Silent, Instrument::None}) {
            for (int mode : {2, 0}) {
                const std::string where = std::string(pmid == QorX0::kPmidTolva ? "tolva_" : "nerimo_") +
                                          (instrument == Instrument::Silent ? "silent_" : "none_") +
                                          (mode == 0 ? "combination" : "program");
                SCOPED_TRACE(where);
                SimPageFixture::MakeSynced(pmid, mode);
                const Sim::Area area = mode == 0 ? Sim::Area::Combination : Sim::Area::Program;
                if (instrument == Instrument::None) {
                    MakeUnconnected(pmid);
                    synth->PutMode(static_cast<unsigned char>(mode));
                    Pump(100);
                }
                Open();
                TypeName("Kept Typed");
                TypeDestination("B010");
                if (instrument == Instrument::Silent) {
                    sim->With([](Sim::SimCore& c) {
                        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
                    });
                    ASSERT_TRUE(PumpUntil([&] { return !Online(); }, 15000))
                        << "the editor never found it silent";
                }
                const std::vector<std::string> simBefore = SimNames(area);
                AnswerRealBoxesPicturing("write_error_" + where);
                PressSave();
                Tick();
                HfcSetMessageBoxHook(nullptr);
                ASSERT_EQ(boxes.size(), 2u) << ::testing::PrintToString(boxes);
                EXPECT_EQ(
                    Said(boxes[1]),
                    std::string("Write Error!\n") +
                        (instrument == Instrument::Silent ? "The instrument did not answer."
                                                          : "No instrument is connected.") +
                        "\nThe sound is written in the editor and goes to the instrument once it answers.");
                EXPECT_FALSE(page->IsModal());
                EXPECT_EQ(TrimmedName(synth->GetAllSounds(mode)->GetAt(1)->GetAt(10)->GetName()),
                          "Kept Typed");
                EXPECT_TRUE(SimNames(area) == simBefore) << "the instrument changed";

                // Answering again, or connected: the instrument gets it without another word.
                boxes.clear();
                AnswerBoxes(HFC_MB_RESULT_DEFAULT);
                if (instrument == Instrument::Silent) {
                    sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
                    ASSERT_TRUE(PumpUntil([&] { return Online(); }, 15000));
                } else {
                    ASSERT_TRUE(synth->Connect(false, true));
                }
                ASSERT_TRUE(PumpUntil([&] { return SimNames(area)[128 + 10] == "Kept Typed"; }, 30000))
                    << "never sent";
                ASSERT_TRUE(WaitIdle());
                EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
                ExpectImageEqual("once answering");
                DropTabs();
                page = nullptr;
            }
        }
    }
}

// Tab goes round the name, the number, OK and Cancel, Shift+Tab back, whatever was clicked last:
// what was typed counts as when Return ends it; a click beside the fields starts again at the name.
TEST_F(WriteDialog, TabGoesRoundTheFieldsAndTheButtons) {
    for (unsigned char pmid : {QorX0::kPmidTolva, QorX0::kPmidNerimo}) {
        SCOPED_TRACE(pmid == QorX0::kPmidTolva ? "Tolva" : "Nerimo");
        SimPageFixture::MakeSynced(pmid);
        Open();
        auto* name = static_cast<CHfcCtrlCharEditText*>(Control(WriteBrowser::kIdName));
        auto* number = static_cast<CHfcCtrlCharEditText*>(Control(WriteBrowser::kIdNumber));
        auto* save = Control(WriteBrowser::kIdSave);
        auto* cancel = Control(WriteBrowser::kIdCancel);
        // Where the keys are: 0 the name, 1 the number, 2 OK, 3 Cancel, -1 nowhere.
        auto at = [&] {
            const int fields = (name->IsEditing() ? 1 : 0) + (number->IsEditing() ? 1 : 0) +
                               (page->GetRingedButton() != nullptr ? 1 : 0);
            if (fields != 1) return -1;
            if (name->IsEditing()) return 0;
            if (number->IsEditing()) return 1;
            return page->GetRingedButton() == save ? 2 : page->GetRingedButton() == cancel ? 3 : -1;
        };
        auto tab = [&](bool back) {
            KeySym(back ? 0xFE20 : 0xFF09, back ? static_cast<uint32_t>(kHfcMacShiftKey) : 0u);
            Tick();
        };
        // Just opened: Tab goes on from the name to the number.
        tab(false);
        EXPECT_EQ(at(), 1);
        screen.Type("12");
        tab(false);
        EXPECT_EQ(page->GetDestinationNumber(), 12);
        EXPECT_EQ(at(), 2);
        tab(false);
        EXPECT_EQ(at(), 3);
        tab(false);
        EXPECT_EQ(at(), 0);
        screen.Type("Tabbed");
        tab(true);
        EXPECT_EQ(at(), 3);
        EXPECT_EQ(Text(WriteBrowser::kIdName), "Tabbed");
        tab(true);
        EXPECT_EQ(at(), 2);
        tab(true);
        EXPECT_EQ(at(), 1);
        // After a click beside the fields, Tab starts again at the name.
        const tagHfcRect& l = page->GetRect();
        ClickAt(l.left + 150, l.top + 330);
        Tick();
        EXPECT_FALSE(number->IsEditing());
        tab(false);
        EXPECT_EQ(at(), 0) << "Tab after a click went elsewhere";
        EXPECT_TRUE(page->IsModal());
        DropTabs();
        page = nullptr;
    }
}

// Return is OK, in the name or the number field as well (what was typed is written), unless Tab put
// the ring on Cancel; Space presses the button with the ring.
TEST_F(WriteDialog, ReturnIsOKAndSpacePressesTheButtonWithTheRing) {
    struct Case {
        const char* keys;  // T Tab, R Return, S Space, in order after the name is typed
        bool asked;        // the question came (OK was pressed)
    };
    const Case cases[] = {{"R", true},     {"TR", true},    {"TTR", true}, {"TTS", true},
                          {"TTTR", false}, {"TTTS", false}, {"TS", false}};
    for (unsigned char pmid : {QorX0::kPmidTolva, QorX0::kPmidNerimo}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(pmid == QorX0::kPmidTolva ? "Tolva, " : "Nerimo, ") + c.keys);
            SimPageFixture::MakeSynced(pmid);
            Open();
            boxes.clear();
            AnswerBoxes(HFC_MB_RESULT_CANCEL);
            screen.Type("Keyed");
            for (const char* k = c.keys; *k != 0; ++k) {
                KeySym(*k == 'T' ? 0xFF09 : *k == 'R' ? 0xFF0D : ' ');
                Tick();
            }
            HfcSetMessageBoxHook(nullptr);
            EXPECT_EQ(boxes.size(), c.asked ? 1u : 0u) << ::testing::PrintToString(boxes);
            if (c.asked && !boxes.empty()) {
                EXPECT_NE(boxes[0].find("This writes over"), std::string::npos);
            }
            // Answered Cancel, or Cancel pressed: the page ends, nothing written. A Space typed in
            // a field is a character of the name, and the page stays.
            EXPECT_EQ(page->IsModal(), std::string(c.keys) == "TS") << c.keys;
            DropTabs();
            page = nullptr;
        }
    }
}

// A Return (OK) pressed again while the write waits for an instrument that went silent is not a
// second write: one question, one error box, and the slot holds the sound in the editor.
TEST_F(WriteDialog, AReturnWhileTheWriteWaitsIsNotASecondWrite) {
    for (unsigned char pmid : {QorX0::kPmidTolva, QorX0::kPmidNerimo}) {
        SCOPED_TRACE(pmid == QorX0::kPmidTolva ? "Tolva" : "Nerimo");
        SimPageFixture::MakeSynced(pmid);
        Open();
        screen.Type("Waited");
        TypeDestination("B011");
        sim->With([](Sim::SimCore& c) {
            c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
        });
        boxes.clear();
        bool again = false;
        HfcSetMessageBoxHook([&](const HfcMessageBoxRequest& r) {
            boxes.push_back(r.text);
            // Answered at once; the Return comes while the write then waits.
            if (boxes.size() == 1)
                screen.Later([&] {
                    KeySym(0xFF0D);
                    again = true;
                });
            return static_cast<int>(HFC_MB_RESULT_DEFAULT);
        });
        KeySym(0xFF0D);
        Tick();
        HfcSetMessageBoxHook(nullptr);
        EXPECT_TRUE(again);
        ASSERT_EQ(boxes.size(), 2u) << ::testing::PrintToString(boxes);
        EXPECT_NE(boxes[0].find("This writes over"), std::string::npos);
        EXPECT_NE(boxes[1].find("Write Error!"), std::string::npos);
        EXPECT_FALSE(page->IsModal());
        EXPECT_EQ(TrimmedName(StoredName(1, 11)), "Waited");
        sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
        DropTabs();
        page = nullptr;
    }
}

// The boxes shown as the program shows them, each in its own loop over the window, and answered as a
// person does: the button held down on the page is let go over the first box, then OK is clicked.
void AnswerRealBoxesWithOK(CHfcHeadlessScreen& screen, std::vector<std::string>& shown) {
    HfcSetMessageBoxHook([&screen, &shown](const HfcMessageBoxRequest& r) {
        shown.push_back(r.caption + " / " + r.text);
        const bool first = shown.size() == 1;
        screen.Later([&screen, first] {
            if (first) screen.ButtonUp();
            HfcClickDialogButton(screen, "OK");
        });
        return HfcPresentMessageBox(r);
    });
}

// After "Write Error!" the page is closed, and a click asks nothing more: the Save switch, pressed
// while the boxes took the release, holds no mouse capture.
TEST_F(WriteDialog, AfterAWriteErrorTheNextClickAsksNothing) {
    enum class Instrument { None, Refusing };
    for (unsigned char pmid : {QorX0::kPmidTolva, QorX0::kPmidNerimo}) {
        for (Instrument instrument : {Instrument::None, Instrument::Refusing}) {
            SCOPED_TRACE(std::string(pmid == QorX0::kPmidTolva ? "Tolva, " : "Nerimo, ") +
                         (instrument == Instrument::None ? "no instrument" : "a refusing instrument"));
            if (instrument == Instrument::None) {
                MakeUnconnected(pmid);
            } else {
                SimPageFixture::MakeSynced(pmid);
                sim->With([](Sim::SimCore& c) { c.State().protect = true; });
            }
            Open();
            boxes.clear();
            AnswerRealBoxesWithOK(screen, boxes);
            // Pressed; the question and the error box come up and take the release.
            const tagHfcRect& l = page->GetRect();
            PressSave();
            // The question, and one box: "Write Error!" saying why (a refusing instrument: what it did
            // not take, which is sent again at the next connection or load).
            const size_t told = 2u;
            ASSERT_EQ(boxes.size(), told);
            auto said = [&](const char* words) {
                return std::any_of(boxes.begin(), boxes.end(),
                                   [&](const std::string& b) { return b.find(words) != std::string::npos; });
            };
            EXPECT_TRUE(said("Write Error!")) << boxes.back();
            if (instrument == Instrument::Refusing) {
                EXPECT_TRUE(said("did not take")) << boxes.back();
            }
            // The page is done: the slot holds the sound in the editor, and goes as the box said.
            EXPECT_FALSE(page->IsModal());
            EXPECT_EQ(HfcModalCount(), 0);
            ASSERT_NE(CHfcMouse::GetInstance(), nullptr);
            EXPECT_EQ(CHfcMouse::GetInstance()->GetCapture(), nullptr) << "a control still holds the mouse";

            // A click where the page was asks nothing.
            ClickAt(l.left + 150, l.top + 330);
            Tick();
            EXPECT_EQ(boxes.size(), told) << boxes.back();
            Shot(pmid == QorX0::kPmidTolva ? "write_page_after_a_failed_write_and_a_click"
                                           : "write_page_after_a_failed_write_and_a_click_nerimo");
            HfcSetMessageBoxHook(nullptr);
            DropTabs();
            page = nullptr;
        }
    }
}

class RenameDialog : public BrowserFixture {
protected:
    void Open(int kind) {
        MakeTabs(ArtGeometry::kBrowserTabX, ArtGeometry::kBrowserTabY, "Tab_Rename_DrumKit",
                 ArtGeometry::kModalTabWidth, ArtGeometry::kModalTabHeight);
        page = static_cast<RenameBrowser*>(
            Adopt(NewRenameBrowser(synth.get(), kind), "Background_BlueBrowser_Small"));
        ASSERT_NE(page, nullptr);
        page->DoModal();
        Tick();
    }
    CHfcControl* Name() { return page->GetControlById(RenameBrowser::kIdName, 0); }
    // The name field's text replaced by what is typed, as a person does: Control+A, then the keys.
    void KeySelectAllAndType(const char* text) {
        int ch = 0, vk = 0;
        HfcKeysymToKey('a', &ch, &vk);
        screen.SetModifiers(kHfcMacCmdKey);
        screen.Key(ch, vk);
        screen.SetModifiers(0);
        screen.Type(text);
        Tick();
    }
    // Rename Drum Kit in global mode, kit 5 selected with key 60.
    QorX0::IGlobalArraySection* OpenOnKitFive() {
        MakeSynced();
        return OpenKitFive();
    }
    // The same with the instrument as it is.
    QorX0::IGlobalArraySection* OpenKitFive() {
        synth->PutMode(6);
        Settle();
        QorX0::IGlobalArraySection* kits = synth->GetDrumKits();
        kits->Select(5, 60);
        Settle();
        Open(0);
        return kits;
    }
    // An instrument that does not take a send: none connected, silent, or one that answers 3 s late,
    // past the send's wait.
    enum class Instrument { None, Silent, Slow };
    // In sync with the editor; none: the editor alone, not connected.
    void MakeInstrument(unsigned char pmid, Instrument instrument) {
        SimPageFixture::MakeSynced(pmid);
        if (instrument == Instrument::None) MakeUnconnected(pmid);
    }
    // From now on, silent or slow.
    void StopAnswering(Instrument instrument) {
        if (instrument == Instrument::None) return;
        Sim::Fault fault = Sim::Fault::Make(instrument == Instrument::Silent ? Sim::FaultAction::NoReply
                                                                             : Sim::FaultAction::Delay,
                                            Sim::kAnyCode)
                               .Times(0);
        fault.delayMs = 3000;
        sim->With([&](Sim::SimCore& c) { c.AddFault(fault); });
    }
    void KeySym(unsigned long keysym) {
        int ch = 0, vk = 0;
        HfcKeysymToKey(keysym, &ch, &vk);
        screen.Key(ch, vk);
    }
    static std::string TrimmedName(std::string name) {
        while (!name.empty() && (name.back() == ' ' || name.back() == 0)) name.pop_back();
        return name;
    }
    RenameBrowser* page = nullptr;
};

TEST_F(RenameDialog, RenamesTheSelectedKitKeepsItsKeyAndSendsIt) {
    QorX0::IGlobalArraySection* kits = OpenOnKitFive();
    EXPECT_EQ(std::string(static_cast<const char*>(Name()->GetPtrValue())), [&] {
        std::string n = kits->GetNames()->GetAt(5)->GetName();
        while (!n.empty() && n.back() == ' ') n.pop_back();
        return n;
    }());
    Shot("rename_dialog");
    page->OnHfcCtrlPtrValueChanged(Name(), const_cast<char*>("Kit Five Renamed Long"));
    EXPECT_EQ(std::string(static_cast<const char*>(Name()->GetPtrValue())), "Kit Five Renamed");
    ClickOn(page, page->GetControlById(RenameBrowser::kIdOK, 0));
    Tick();
    EXPECT_FALSE(page->IsModal());
    Settle();
    EXPECT_EQ(kits->GetNames()->GetAt(5)->GetName(), "Kit Five Renamed");
    EXPECT_EQ(kits->GetSelection(), (uint64_t{60} << 32) | 5) << "the kit's key stays selected";
    ExpectImageEqual("after the rename");
}

TEST_F(RenameDialog, ATypedNameIsSentWhenOKIsClickedWithoutReturn) {
    QorX0::IGlobalArraySection* kits = OpenOnKitFive();
    ClickOn(page, Name());
    for (int i = 0; i < 20; ++i) screen.Key(8, 8);
    screen.Type("Typed Kit");
    Tick();
    Shot("rename_dialog_typed");
    ClickOn(page, page->GetControlById(RenameBrowser::kIdOK, 0));
    Tick();
    EXPECT_FALSE(page->IsModal());
    Settle();
    EXPECT_EQ(kits->GetNames()->GetAt(5)->GetName().substr(0, 9), "Typed Kit");
    const std::string stored =
        sim->With([](Sim::SimCore& c) { return c.Image().RecordName(Sim::Area::DrumKit, 5); });
    EXPECT_EQ(stored.substr(0, 9), "Typed Kit");
    EXPECT_EQ(stored.find_first_not_of(" \0", 9), std::string::npos) << stored;
}

// A preset arpeggio pattern is the instrument's own and read-only: Rename says it cannot be renamed,
// changes nothing and sends nothing; a user pattern takes the name typed, in editor and instrument.
TEST_F(RenameDialog, APresetPatternIsNotRenamedAndTheUserIsTold) {
    struct Case {
        unsigned item;  // the section's item: five presets, then the user patterns
        bool preset;
    };
    for (unsigned char pmid : {QorX0::kPmidTolva, QorX0::kPmidNerimo}) {
        for (const Case& c : {Case{1, true}, Case{4, true}, Case{5 + 3, false}}) {
            SCOPED_TRACE(std::string(pmid == QorX0::kPmidTolva ? "Tolva, item " : "Nerimo, item ") +
                         std::to_string(c.item));
            SimPageFixture::MakeSynced(pmid);
            synth->PutMode(6);
            Settle();
            QorX0::IGlobalArraySection* patterns = synth->GetArpPatterns();
            patterns->Select(c.item, 0);
            Settle();
            const std::string before = patterns->GetNames()->GetAt(c.item)->GetName();
            const auto image = Image();
            sim->With([](Sim::SimCore& core) { core.ClearLogs(); });
            Open(1);
            ClickOn(page, Name());
            KeySelectAllAndType("New Pattern");
            boxes.clear();
            AnswerBoxes(HFC_MB_RESULT_DEFAULT);
            ClickOn(page, page->GetControlById(RenameBrowser::kIdOK, 0));
            Tick();
            EXPECT_FALSE(page->IsModal());
            Settle();
            if (c.preset) {
                ASSERT_EQ(boxes.size(), 1u) << "the rename of a preset went in silence";
                std::string shown = before;
                while (!shown.empty() && (shown.back() == ' ' || shown.back() == 0)) shown.pop_back();
                char head[8];
                std::snprintf(head, sizeof head, "P%03u ", c.item);
                EXPECT_EQ(
                    boxes[0].substr(boxes[0].find(" / ") + 3),
                    "Rename Arpeggio Pattern Error\n" + std::string(head) + shown +
                        " is a preset pattern: it cannot be renamed. Only a user pattern takes a new name.");
                EXPECT_EQ(patterns->GetNames()->GetAt(c.item)->GetName(), before);
                EXPECT_EQ(0, std::memcmp(image->Bytes(), Image()->Bytes(), sizeof *image))
                    << "the editor changed";
                EXPECT_FALSE(sim->With([](Sim::SimCore& core) {
                    for (const Sim::TimedBytes& m : core.ReceivedMessages())
                        if (m.bytes.size() > 4 && m.bytes[0] == 0xF0 &&
                            m.bytes[4] == Sim::Code::ArpPatternDump)
                            return true;
                    return false;
                })) << "a pattern was sent";
            } else {
                EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
                EXPECT_EQ(patterns->GetNames()->GetAt(c.item)->GetName().substr(0, 11), "New Pattern");
                EXPECT_EQ(sim->With([&](Sim::SimCore& core) {
                                 return core.Image().RecordName(Sim::Area::ArpPattern,
                                                                static_cast<int>(c.item - 5));
                             })
                              .substr(0, 11),
                          "New Pattern");
            }
            DropTabs();
            page = nullptr;
        }
    }
}

// The rename page from the keyboard alone, as the write page is: one Return in the name renames;
// Tab goes from the name to OK, to Cancel and round again, the button reached wearing a ring; Return
// and Space press the ringed button; Escape cancels. On both models, for each kind of item.
TEST_F(RenameDialog, ReturnTabSpaceAndEscapeFinishThePageFromTheKeyboard) {
    struct Case {
        const char* keys;  // after the name is typed: T Tab, R Return, S Space, E Escape
        bool renamed;
    };
    const Case cases[] = {{"R", true},    {"TR", true},   {"TS", true}, {"TTR", false},
                          {"TTS", false}, {"TTTR", true}, {"E", false}, {"TE", false}};
    for (unsigned char pmid : {QorX0::kPmidTolva, QorX0::kPmidNerimo}) {
        for (int kind : {0, 1}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(pmid == QorX0::kPmidTolva ? "Tolva, " : "Nerimo, ") +
                             (kind == 0 ? "drum kit, " : "user arpeggio pattern, ") + c.keys);
                SimPageFixture::MakeSynced(pmid);
                synth->PutMode(6);
                Settle();
                QorX0::IGlobalArraySection* section =
                    kind == 0 ? synth->GetDrumKits() : synth->GetArpPatterns();
                // A user pattern: the preset ones cannot be renamed.
                const unsigned item = kind == 0 ? 3 : 5 + 3;
                section->Select(item, 0);
                Settle();
                const std::string before = section->GetNames()->GetAt(item)->GetName();
                Open(kind);
                boxes.clear();
                AnswerBoxes(HFC_MB_RESULT_DEFAULT);
                KeySelectAllAndType("Key Kit");
                for (const char* k = c.keys; *k != 0; ++k) {
                    int ch = 0, vk = 0;
                    HfcKeysymToKey(*k == 'T'   ? 0xFF09
                                   : *k == 'R' ? 0xFF0D
                                   : *k == 'E' ? 0xFF1B
                                               : ' ',
                                   &ch, &vk);
                    if (std::string(c.keys).substr(0, static_cast<size_t>(k - c.keys)) == "T") {
                        // Tab from the name reached OK.
                        EXPECT_EQ(static_cast<CHfcControl*>(page->GetRingedButton()),
                                  page->GetControlById(RenameBrowser::kIdOK, 0));
                    }
                    if (std::string(c.keys).substr(0, static_cast<size_t>(k - c.keys)) == "TT") {
                        EXPECT_EQ(static_cast<CHfcControl*>(page->GetRingedButton()),
                                  page->GetControlById(RenameBrowser::kIdCancel, 0));
                        if (std::string(c.keys) == "TTS" && kind == 0)
                            Shot(pmid == QorX0::kPmidTolva ? "rename_ring_on_cancel"
                                                           : "rename_ring_on_cancel_nerimo");
                    }
                    if (std::string(c.keys).substr(0, static_cast<size_t>(k - c.keys)) == "TTT") {
                        // Round again: typing in the name, no ring.
                        EXPECT_EQ(page->GetRingedButton(), nullptr);
                        EXPECT_TRUE(static_cast<CHfcCtrlCharEditText*>(Name())->IsEditing());
                    }
                    screen.Key(ch, vk);
                    Tick();
                }
                HfcSetMessageBoxHook(nullptr);
                EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
                EXPECT_FALSE(page->IsModal()) << "the keys did not finish the page";
                Settle();
                const std::string now = section->GetNames()->GetAt(item)->GetName();
                if (c.renamed) {
                    EXPECT_EQ(TrimmedName(now), "Key Kit");
                    EXPECT_EQ(TrimmedName(sim->With([&](Sim::SimCore& core) {
                                  return core.Image().RecordName(
                                      kind == 0 ? Sim::Area::DrumKit : Sim::Area::ArpPattern, 3);
                              })),
                              "Key Kit");
                } else {
                    EXPECT_EQ(now, before);
                }
                DropTabs();
                page = nullptr;
            }
        }
    }
}

// A rename the instrument does not take (none connected, silent, or so slow that the send gives up)
// gives one box: what did not go, why, and that the name goes once the instrument answers; a
// Return pressed again while the send waits starts nothing. The editor keeps the name, and the
// instrument gets it once it answers.
TEST_F(RenameDialog, ARenameTheInstrumentDoesNotTakeIsToldOnceAndGoesOnceItAnswers) {
    for (unsigned char pmid : {QorX0::kPmidTolva, QorX0::kPmidNerimo}) {
        for (Instrument instrument : {Instrument::None, Instrument::Silent, Instrument::Slow}) {
            SCOPED_TRACE(std::string(pmid == QorX0::kPmidTolva ? "Tolva, " : "Nerimo, ") +
                         (instrument == Instrument::None     ? "none"
                          : instrument == Instrument::Silent ? "silent"
                                                             : "slow"));
            MakeInstrument(pmid, instrument);
            QorX0::IGlobalArraySection* kits = OpenKitFive();
            KeySelectAllAndType("Late Kit");
            StopAnswering(instrument);
            boxes.clear();
            AnswerBoxes(HFC_MB_RESULT_DEFAULT);
            bool again = false;
            // The second Return comes while the send waits (with no instrument, there is no wait).
            if (instrument != Instrument::None) {
                screen.Later([&] {
                    KeySym(0xFF0D);
                    again = true;
                });
            }
            KeySym(0xFF0D);
            Tick();
            HfcSetMessageBoxHook(nullptr);
            EXPECT_EQ(again, instrument != Instrument::None);
            ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
            EXPECT_EQ(boxes[0].substr(boxes[0].find(" / ") + 3),
                      std::string("Rename Drum Kit Error\n") +
                          (instrument == Instrument::None
                               ? "No instrument is connected.\nThe new name is in the editor and goes to the "
                                 "instrument once it answers."
                               : "The instrument did not answer the send of Drum Kit 05.\nWhat was not sent "
                                 "stays in the editor and is tried again while the instrument answers; what "
                                 "still gets no answer is sent again at the next connection or load."));
            EXPECT_FALSE(page->IsModal());
            EXPECT_EQ(TrimmedName(kits->GetNames()->GetAt(5)->GetName()), "Late Kit");
            EXPECT_EQ(kits->GetSelection(), (uint64_t{60} << 32) | 5);
            // What Quit would name: the one kit renamed, going once the instrument answers.
            EXPECT_EQ(synth->OwedNames().going, std::vector<std::string>{"Drum Kit 05"});

            // Answering again, or connected: the instrument gets the name without another word.
            boxes.clear();
            AnswerBoxes(HFC_MB_RESULT_DEFAULT);
            if (instrument == Instrument::None) {
                ASSERT_TRUE(synth->Connect(false, true));
            } else {
                sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
            }
            ASSERT_TRUE(PumpUntil(
                [&] {
                    return TrimmedName(sim->With([](Sim::SimCore& c) {
                               return c.Image().RecordName(Sim::Area::DrumKit, 5);
                           })) == "Late Kit";
                },
                30000))
                << "never sent";
            ASSERT_TRUE(WaitIdle());
            EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
            HfcSetMessageBoxHook(nullptr);
            DropTabs();
            page = nullptr;
        }
    }
}

TEST_F(RenameDialog, CancelChangesNothingAndSendsNothing) {
    MakeSynced();
    synth->PutMode(6);
    Settle();
    auto before = Image();
    Open(1);
    page->OnHfcCtrlPtrValueChanged(Name(), const_cast<char*>("Never"));
    sim->With([](Sim::SimCore& c) { c.ClearLogs(); });
    ClickOn(page, page->GetControlById(RenameBrowser::kIdCancel, 0));
    Tick();
    EXPECT_FALSE(page->IsModal());
    Settle();
    auto after = Image();
    EXPECT_EQ(0, std::memcmp(before->Bytes(), after->Bytes(), sizeof *before));
}

// The global page's Dump with an instrument that does not take it (none connected, silent, or so
// slow that the send gives up): the question has a title and says what goes where; once OK is
// answered, one box says what did not go and why; a second press while the dump waits asks nothing.
TEST_F(RenameDialog, AGlobalDumpTheInstrumentDoesNotTakeIsToldOnceAndASecondPressAsksNothing) {
    for (unsigned char pmid : {QorX0::kPmidTolva, QorX0::kPmidNerimo}) {
        for (Instrument instrument : {Instrument::None, Instrument::Silent, Instrument::Slow}) {
            const std::string where = std::string(pmid == QorX0::kPmidTolva ? "Tolva, " : "Nerimo, ") +
                                      (instrument == Instrument::None     ? "none"
                                       : instrument == Instrument::Silent ? "silent"
                                                                          : "slow");
            SCOPED_TRACE(where);
            MakeInstrument(pmid, instrument);
            synth->PutMode(6);
            Settle();
            MakeTabs(0, 0, "Tab_Rename_DrumKit");
            CTabPageLayer* global = Adopt(new GlobalSystemMIDILayer(synth.get()), "Background_MainTab_Large");
            ASSERT_NE(global, nullptr);
            tabs->SetActivePageByIndex(0, true);
            Tick();
            CHfcControl* dump = global->GetControlById(GlobalPageLayerBase::kLocalIdBase, 0);
            ASSERT_NE(dump, nullptr);
            StopAnswering(instrument);
            boxes.clear();
            bool again = false;
            HfcSetMessageBoxHook([&](const HfcMessageBoxRequest& r) {
                boxes.push_back(r.caption + " / " + r.text);
                // The question answered OK; the dump switch pressed again while the dump then waits.
                if (boxes.size() == 1 && instrument != Instrument::None)
                    screen.Later([&] {
                        ClickOn(global, dump);
                        again = true;
                    });
                return static_cast<int>(HFC_MB_RESULT_DEFAULT);
            });
            ClickOn(global, dump);
            Tick();
            HfcSetMessageBoxHook(nullptr);
            EXPECT_EQ(again, instrument != Instrument::None);
            ASSERT_EQ(boxes.size(), 2u) << ::testing::PrintToString(boxes);
            EXPECT_EQ(boxes[0],
                      "Dump Global Setting / This sends the editor's global settings to the instrument, over "
                      "the ones it holds now.\nAre you sure?");
            const std::string said = boxes[1].substr(boxes[1].find(" / ") + 3);
            EXPECT_EQ(said.rfind("Dump Global Setting Error\n", 0), 0u) << said;
            if (instrument == Instrument::None) {
                EXPECT_EQ(
                    said,
                    "Dump Global Setting Error\nNo instrument is connected.\nWhat was not sent stays in the "
                    "editor.");
            } else {
                EXPECT_NE(said.find("did not answer"), std::string::npos) << said;
            }
            EXPECT_FALSE(static_cast<CHfcCtrlSwitch*>(dump)->IsPressed());
            if (sim) sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
            ASSERT_TRUE(WaitIdle());
            DropTabs();
        }
    }
}

}  // namespace
