// The sound browsers over the real synthesizer and the simulated instrument: audition by clicks,
// OK keeps, Cancel and Escape go back, filters shared by both pages.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Common/Controls/MMPCtrlList.h"
#include "Common/Controls/QnDropdownList.h"
#include "Common/Editor/BlueBrowser.h"
#include "Common/Model/Banks.h"
#include "Editor/BrowserFixture.h"
#include "Editor/BrowserItems.h"
#include "Hfc/Core/HfcCtrlSwitch.h"
#include "Hfc/Core/HfcInput.h"
#include "Hfc/Core/HfcPopupMenu.h"

namespace {

using QorX0::SOUNDINDEX;

// Holds the browser data and the two pages built over it. Open must run before any helper that
// reads a page. Close undoes Open in reverse order: the browsers are removed from the data, then
// the tabs are dropped, then the data is unadvised.
class BrowserSound : public BrowserFixture {
protected:
    // Opens the browsers over a new synced instrument (the ones open before go first).
    void Open(unsigned char pmid = QorX0::kPmidTolva, int mode = -1) {
        // Each Open starts by closing what is already open, so the loops that reopen once per
        // model do not leave the previous data advised with its browsers still attached.
        Close();
        MakeSynced(pmid, mode);
        // The data is built over the synthesizer that MakeSynced has just made. Advise must
        // succeed before any page is built on the data.
        data = std::make_unique<BlueBrowserData>(synth.get());
        ASSERT_TRUE(data->Advise());
        // Every Tick runs the data's idle step, so the pages follow changes on the synthesizer
        // only when a test ticks.
        onTick = [this] { data->OnIdle(); };
        MakeTabs(ArtGeometry::kBrowserTabX, ArtGeometry::kBrowserTabY, "Tab_BlueBrowser_Browser");
        // The tests treat tab index 0 as the large page and index 1 as the small page, in the
        // order the pages are adopted here.
        big = static_cast<BigBlueBrowserLayer*>(
            Adopt(NewBlueBrowserPage(data.get(), true), "Background_BlueBrowser_Large"));
        small = static_cast<SmallBlueBrowserLayer*>(
            Adopt(NewBlueBrowserPage(data.get(), false), "Background_BlueBrowser_Small"));
        // Both pages are registered with the same data, which is how a filter or a pick made on
        // one page shows on the other.
        data->AddBrowser(big);
        data->AddBrowser(small);
        // The small page becomes active and a Tick fills its list. The check that follows ensures
        // the small-page item indices the tests click (up to 14) exist.
        tabs->SetActivePageByIndex(1, true);
        Tick();
        ASSERT_GT(small->GetList()->GetNumItems(), 20);
    }
    // Works before any Open and after a failed one, because each use of data is guarded by a null
    // check.
    void Close() {
        if (data) data->RemoveAllBrowsers();
        DropTabs();
        if (data) data->Unadvise();
    }
    // Close runs first, and the data is reset before the base fixture's own tear down runs.
    void TearDown() override {
        Close();
        data.reset();
        BrowserFixture::TearDown();
    }
    // A key pressed on the window, by its keysym.
    void Key(unsigned long keysym) {
        // ch and vk start at 0 and are passed to the screen as the conversion leaves them.
        int ch = 0, vk = 0;
        HfcKeysymToKey(keysym, &ch, &vk);
        screen.Key(ch, vk);
        Tick();
    }
    // Clicks item i of the page's list on the screen (scrolled into view first).
    void ClickItem(BlueBrowserBase* page, int i) {
        // BrowserItemPoint scrolls the item into view and gives the window point of the item, so
        // ClickAt needs no page offset.
        const tagHfcPoint p = BrowserItemPoint(page, i);
        ClickAt(p.x, p.y);
        Tick();
    }
    SOUNDINDEX ItemSound(BlueBrowserBase* page, int i) { return BrowserItemSound(page, i); }
    // Counts the received messages whose status nibble is 0xC, meaning a program change on any
    // channel. For example, 0xC3 & 0xF0 gives 0xC0 and counts, while 0xB0 does not. Empty messages
    // are skipped, and WaitIdle lets messages still in flight reach the log first.
    int ProgramChanges() {
        sim->WaitIdle();
        return sim->With([](Sim::SimCore& c) {
            int n = 0;
            for (const Sim::TimedBytes& m : c.ReceivedMessages())
                n += !m.bytes.empty() && (m.bytes[0] & 0xF0) == 0xC0;
            return n;
        });
    }
    // The bank and program the simulated instrument holds, read after its queue has drained.
    SOUNDINDEX SimSound() {
        sim->WaitIdle();
        return sim->With([](Sim::SimCore& c) {
            return SOUNDINDEX{c.State().progBank, c.State().progNumber};
        });
    }

    std::unique_ptr<BlueBrowserData> data;
    // Pages adopted by the fixture. Close does not reset these pointers.
    BigBlueBrowserLayer* big = nullptr;
    SmallBlueBrowserLayer* small = nullptr;
};

TEST_F(BrowserSound, ClicksAuditionOnlyByProgramChangeAndCancelGoesBack) {
    Open();
    ExpectImageEqual("opened");
    const SOUNDINDEX start = synth->GetCurSound();
    auto saved = Image();
    // The logs are cleared just before the clicks, so the count below covers only the three
    // auditions.
    sim->With([](Sim::SimCore& c) { c.ClearLogs(); });
    for (int i : {3, 4, 5}) ClickItem(small, i);
    EXPECT_TRUE(synth->GetAuditionState());
    EXPECT_EQ(ProgramChanges(), 3);
    const SOUNDINDEX last = ItemSound(small, 5);
    // Only program numbers are compared here, not banks.
    EXPECT_EQ(SimSound().number, last.number);
    EXPECT_TRUE(small->GetControlById(BlueBrowserBase::kIdOK, 0)->IsEnabled());
    Shot("small_browser_auditioning");
    ClickOn(small, small->GetControlById(BlueBrowserBase::kIdCancel, 0));
    Tick();
    EXPECT_FALSE(synth->GetAuditionState());
    EXPECT_EQ(synth->GetCurSound().number, start.number);
    EXPECT_EQ(SimSound().number, start.number);
    EXPECT_FALSE(small->GetControlById(BlueBrowserBase::kIdOK, 0)->IsEnabled());
    ExpectImageEqual("after cancel");
    auto now = Image();
    // Compares as many bytes as the image type holds, so every byte the audition changed must be
    // back as it was.
    EXPECT_EQ(0, std::memcmp(now->Bytes(), saved->Bytes(), sizeof *now))
        << "cancel must restore the editor's image";
}

// After a click on a sound the keys choose: Down and Up audition the next and the one before, Return
// keeps the one chosen, as OK does.
TEST_F(BrowserSound, UpDownAndReturnChooseAndKeepASound) {
    // Each pass reopens the browsers over a new instrument of that model.
    for (unsigned char pmid : {QorX0::kPmidTolva, QorX0::kPmidNerimo}) {
        SCOPED_TRACE(pmid == QorX0::kPmidTolva ? "Tolva" : "Nerimo");
        Open(pmid);
        ClickItem(small, 3);
        ASSERT_TRUE(synth->GetAuditionState());
        Key(0xFF54);  // Down
        EXPECT_EQ(small->GetList()->GetSelectedItemIndex(), 4);
        EXPECT_EQ(SimSound().number, ItemSound(small, 4).number);
        Key(0xFF52);  // Up
        // Two steps up from item 4 land on item 2.
        Key(0xFF52);
        EXPECT_EQ(small->GetList()->GetSelectedItemIndex(), 2);
        EXPECT_EQ(SimSound().number, ItemSound(small, 2).number);
        Key(0xFF0D);  // Return
        EXPECT_FALSE(synth->GetAuditionState()) << "Return did not keep the sound";
        EXPECT_EQ(synth->GetCurSound().number, ItemSound(small, 2).number);
        EXPECT_EQ(SimSound().number, ItemSound(small, 2).number);
        ExpectImageEqual("after Return");
    }
}

// In multi mode the instrument plays the multi on audition while the editor keeps the one before;
// Escape puts that one back on the instrument, Return makes the one chosen current on both.
TEST_F(BrowserSound, AMultiOnAuditionIsPlayedThenPutBackOrKept) {
    for (unsigned char pmid : {QorX0::kPmidTolva, QorX0::kPmidNerimo}) {
        SCOPED_TRACE(pmid == QorX0::kPmidTolva ? "Tolva" : "Nerimo");
        Open(pmid, QorX0::kModeMulti);
        ASSERT_EQ(synth->GetSoundMode(), QorX0::kModeMulti);
        // The current multi's name, as the editor has it and as the instrument plays it.
        constexpr size_t kName = 16;
        auto editorName = [&] {
            auto im = Image();
            // All 16 bytes are copied, padding included, so the editor's name and the instrument's
            // name compare as raw records.
            return std::string(reinterpret_cast<const char*>(im->curmulti), kName);
        };
        auto instrumentName = [&] {
            sim->WaitIdle();
            return sim->With([&](Sim::SimCore& c) {
                return std::string(reinterpret_cast<const char*>(c.Image().Record(Sim::Area::CurMulti, 0)),
                                   kName);
            });
        };
        auto instrumentMulti = [&] {
            sim->WaitIdle();
            return sim->With([](Sim::SimCore& c) { return static_cast<int>(c.State().multiNumber); });
        };
        const SOUNDINDEX start = synth->GetCurSound();
        const std::string before = editorName();
        ASSERT_EQ(instrumentName(), before);

        ClickItem(small, 5);
        ASSERT_TRUE(synth->GetAuditionState());
        // Down moves from item 5 to item 6.
        Key(0xFF54);  // Down
        const SOUNDINDEX heard = ItemSound(small, 6);
        // If the item heard were the starting multi, the checks that the editor kept its multi and
        // that Escape restored it would prove nothing.
        ASSERT_NE(heard.number, start.number);
        EXPECT_EQ(instrumentMulti(), heard.number);
        EXPECT_EQ(editorName(), before) << "the editor keeps its multi while one is on audition";
        Key(0xFF1B);  // Escape
        EXPECT_FALSE(synth->GetAuditionState());
        EXPECT_EQ(synth->GetCurSound().number, start.number);
        EXPECT_EQ(editorName(), before);
        EXPECT_EQ(instrumentName(), before) << "Escape did not put the multi back on the instrument";

        // After Escape a fresh click is needed to start a new audition before Return can keep it.
        ClickItem(small, 3);
        ASSERT_TRUE(synth->GetAuditionState());
        Key(0xFF0D);  // Return
        EXPECT_FALSE(synth->GetAuditionState()) << "Return did not keep the multi";
        const SOUNDINDEX kept = ItemSound(small, 3);
        EXPECT_EQ(synth->GetCurSound().number, kept.number);
        EXPECT_EQ(instrumentMulti(), kept.number);
        EXPECT_EQ(editorName(), instrumentName()) << "the editor's current multi is not the one kept";
        ExpectImageEqual("after Return");
    }
}

// With no sound on audition the browser marks the current sound, and follows it when it changes.
TEST_F(BrowserSound, TheCurrentSoundIsMarked) {
    Open();
    auto marked = [&] {
        const int i = small->GetList()->GetSelectedItemIndex();
        // With no selection this returns {255, 255}, so the checks below fail instead of reading
        // item -1.
        return i < 0 ? SOUNDINDEX{255, 255} : ItemSound(small, i);
    };
    const SOUNDINDEX current = synth->GetCurSound();
    EXPECT_EQ(marked().bank, current.bank);
    EXPECT_EQ(marked().number, current.number);
    SOUNDINDEX other{2, 77};
    synth->PutCurSound(other);
    // Settle, then three Ticks, let the change reach the data's idle step and the list's mark.
    Settle();
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_EQ(marked().bank, 2);
    EXPECT_EQ(marked().number, 77);
    Shot("browser_current_sound_marked");
}

TEST_F(BrowserSound, TheWheelScrollsTheListAndItsBarFollows) {
    Open();
    CMMPCtrlList* list = small->GetList();
    CHfcControl* bar = small->GetControlById(BlueBrowserBase::kIdScroll, 0);
    ASSERT_NE(bar, nullptr);
    const tagHfcRect& page = small->GetRect();
    auto pointAt = [&](CHfcControl* c) {
        const tagHfcRect& r = c->GetRect();
        screen.MoveTo(page.left + (r.left + r.right) / 2, page.top + (r.top + r.bottom) / 2);
    };
    // The last top line is the line count minus the 22 rows shown. For example, 100 lines give 78,
    // matching the scroll case with 100 items, 22 rows and 1 column.
    const int last = list->GetNumLines() - 22;  // the small page shows 22 rows
    // The cases run in order and each starts where the previous one left off. One notch away from
    // the user scrolls 3 lines: -1 gives 3, -2 gives 9, +1 gives 6, and -1 on the bar gives 9.
    // Then +4 on the bar would give -3 and stops at 0, +5 stays at 0, -1000 stops at last, and -1
    // on the bar stays at last.
    const struct {
        CHfcControl* under;
        int notches;  // toward the user: positive
        int line;
    } cases[] = {{list, -1, 3}, {list, -2, 9}, {list, 1, 6},        {bar, -1, 9},
                 {bar, 4, 0},   {list, 5, 0},  {list, -1000, last}, {bar, -1, last}};
    for (const auto& c : cases) {
        pointAt(c.under);
        screen.Wheel(c.notches);
        Tick();
        EXPECT_EQ(list->GetCurrentLine(), c.line) << (c.under == list ? "list " : "bar ") << c.notches;
        EXPECT_EQ(bar->GetIntValue(), c.line) << (c.under == list ? "list " : "bar ") << c.notches;
    }
    Shot("browser_wheel_scrolled");
}

TEST_F(BrowserSound, OKKeepsTheLastSoundAndEscapeCancels) {
    Open();
    ClickItem(small, 7);
    ClickItem(small, 9);
    const SOUNDINDEX last = ItemSound(small, 9);
    ClickOn(small, small->GetControlById(BlueBrowserBase::kIdOK, 0));
    Tick();
    EXPECT_FALSE(synth->GetAuditionState());
    EXPECT_EQ(synth->GetCurSound().bank, last.bank);
    EXPECT_EQ(synth->GetCurSound().number, last.number);
    EXPECT_EQ(SimSound().number, last.number);
    // Once OK has kept the sound, the audition index's bank reads 255.
    EXPECT_EQ(data->GetAuditionIndex().bank, 255);
    ExpectImageEqual("after OK");

    Tick();
    ClickItem(small, 12);
    ASSERT_TRUE(synth->GetAuditionState());
    // Escape in a control of the page (the key focus is the list).
    small->GetList()->OnHfcKeyDown(nullptr, 27, 27, 0);
    Tick();
    EXPECT_FALSE(synth->GetAuditionState());
    // Escape returns to the sound OK kept, not to the one at the start.
    EXPECT_EQ(synth->GetCurSound().number, last.number);
    ExpectImageEqual("after Escape");

    // Escape pressed on the keyboard: a click on a sound gives the page the keys.
    Tick();
    ClickItem(small, 14);
    ASSERT_TRUE(synth->GetAuditionState());
    // This goes through the window and reaches the page only because the click on a sound gave the
    // page the keys.
    screen.Key(27, 27);
    Tick();
    EXPECT_FALSE(synth->GetAuditionState());
    EXPECT_EQ(synth->GetCurSound().number, last.number);
    ExpectImageEqual("after Escape on the keyboard");
}

TEST_F(BrowserSound, LargePageOKSwitchesBackToTheSmallPageAndShowsAssignments) {
    Open();
    tabs->SetActivePageByIndex(0, true);
    Tick();
    // With no sound on audition the current sound is marked and described.
    const SOUNDINDEX cur = synth->GetCurSound();
    // rfind with position 0 returning 0 is a starts-with test. Info text 1007 must begin with the
    // current sound's bank and program number.
    EXPECT_EQ(big->GetInfoText(1007).rfind(
                  QnUtils::GetBankProgNumberAsString(synth.get(), 2, cur.bank, cur.number), 0),
              0u)
        << big->GetInfoText(1007);
    ClickItem(big, 30);
    const SOUNDINDEX s = ItemSound(big, 30);
    const std::string name = QnUtils::GetProgramName(synth.get(), 2, s.bank, s.number);
    EXPECT_NE(big->GetInfoText(1007).find(name), std::string::npos) << big->GetInfoText(1007);
    // After the click, the assignment texts begin with the switch and knob names, each followed by
    // a space.
    EXPECT_EQ(big->GetInfoText(1008).rfind("SW1 ", 0), 0u);
    EXPECT_EQ(big->GetInfoText(1010).rfind("Knob1B ", 0), 0u);
    // The small page shows the same pick.
    EXPECT_EQ(small->GetList()->GetSelectedItemIndex() >= 0, true);
    Shot("large_browser_auditioning");
    ClickOn(big, big->GetControlById(BlueBrowserBase::kIdOK, 0));
    Tick();
    Tick();
    EXPECT_EQ(tabs->GetActiveIndex(), 1);
    EXPECT_EQ(synth->GetCurSound().number, s.number);
}

TEST_F(BrowserSound, AFilterChosenOnOnePageShowsOnTheOtherAndHidingThePickEndsTheAudition) {
    Open();
    ClickItem(small, 2);
    ASSERT_TRUE(synth->GetAuditionState());
    const SOUNDINDEX picked = ItemSound(small, 2);
    QorX0::ISound* sound = synth->GetAllSounds(2)->GetAt(picked.bank)->GetAt(picked.number);
    // The next category after the pick's, wrapping 15 round to 0. Because it always differs from
    // the pick's category, the filter is sure to hide the pick.
    const int other = (GetCategory(2, sound) + 1) % 16;
    // The value change is handed straight to the small page, as its dropdown would report it, with
    // no menu opened.
    small->OnHfcCtrlIntValueChanged(small->GetCategoryControl(), other);
    // The large page's category switches are offset by one. Switch 0 is the unfiltered one and now
    // reads 0, and switch other + 1 stands for category other.
    EXPECT_EQ(big->GetCategorySwitch(other + 1)->GetIntValue(), 1);
    EXPECT_EQ(big->GetCategorySwitch(0)->GetIntValue(), 0);
    Tick();
    // Every item left on both pages must belong to the chosen category.
    for (BlueBrowserBase* page : {static_cast<BlueBrowserBase*>(small), static_cast<BlueBrowserBase*>(big)}) {
        CMMPCtrlList* list = page->GetList();
        for (int i = 0; i < list->GetNumItems(); ++i) {
            const SOUNDINDEX s = ItemSound(page, i);
            EXPECT_EQ(GetCategory(2, synth->GetAllSounds(2)->GetAt(s.bank)->GetAt(s.number)), other);
        }
    }
    // Hiding the sound on audition ends the audition and disables OK.
    EXPECT_FALSE(synth->GetAuditionState());
    EXPECT_FALSE(small->GetControlById(BlueBrowserBase::kIdOK, 0)->IsEnabled());
    ExpectImageEqual("after the filter hid the pick");
    // Bank filter on the large page: switch i is bank i - 1.
    tabs->SetActivePageByIndex(0, true);
    Tick();
    // Bank switch 2 is bank 1, and the small page's bank control shows the same value.
    ClickOn(big, big->GetBankSwitch(2));
    EXPECT_EQ(data->GetBankFilter(), 1);
    EXPECT_EQ(small->GetBankControl()->GetIntValue(), 1);
    Tick();
    Shot("small_browser_filtered");
}

// The small page's dropdowns show "ALL" at first, and each entry of their menus is the filter it
// names: "ALL" none, the first bank (or category) 0, the next 1.
TEST_F(BrowserSound, TheSmallPagesDropdownsShowAllAndTheirEntriesAreTheFiltersTheyName) {
    Open();
    struct Case {
        QnDropdownList* control;
        // A pointer to the data's getter, so one loop checks both dropdowns against their own
        // filter.
        int (BlueBrowserData::*filter)() const;
    };
    for (const Case& c : {Case{small->GetCategoryControl(), &BlueBrowserData::GetCategoryFilter},
                          Case{small->GetBankControl(), &BlueBrowserData::GetBankFilter}}) {
        std::string shown;
        // ItemOfValue maps the control's value to its list item before the text is read.
        c.control->GetItemText(shown, c.control->ItemOfValue(c.control->GetIntValue()));
        EXPECT_EQ(shown, "ALL") << c.control->GetId();
        // Entries are chosen in the order 1, 2, then 0, so the last pass puts the filter back to
        // none. Entry 0 ("ALL") gives -1, entry 1 gives 0, and entry 2 gives 1.
        for (int entry : {1, 2, 0}) {
            std::vector<std::string> offered;
            // The hook records the offered texts and answers entry + 1. The assertions below take
            // that answer to pick offered[entry].
            HfcSetPopupMenuHook([&](const HfcPopupMenuRequest& r) {
                for (const auto& item : r.items) offered.push_back(item.text);
                return entry + 1;
            });
            ClickOn(small, c.control);
            Tick();
            // The hook is removed after each click so it cannot answer a later menu.
            HfcSetPopupMenuHook(nullptr);
            // More than two entries are needed for offered[1] and offered[2] to exist.
            ASSERT_GT(offered.size(), 2u);
            EXPECT_EQ(offered[0], "ALL");
            EXPECT_EQ((data.get()->*c.filter)(), entry - 1) << c.control->GetId() << " " << offered[entry];
            c.control->GetItemText(shown, c.control->ItemOfValue(c.control->GetIntValue()));
            EXPECT_EQ(shown, offered[entry]) << c.control->GetId();
        }
    }
}

TEST_F(BrowserSound, AModeChangeCancelsTheAuditionAndResetsTheFilters) {
    Open();
    // A bank filter is set before the audition, so the test can check that the mode change resets
    // it.
    small->OnHfcCtrlIntValueChanged(small->GetBankControl(), 2);
    Tick();
    ClickItem(small, 1);
    ASSERT_TRUE(synth->GetAuditionState());
    synth->PutMode(0);
    Settle();
    // OnIdle is called directly, in addition to the Tick, so the data sees the new mode before the
    // checks.
    data->OnIdle();
    Tick();
    EXPECT_FALSE(synth->GetAuditionState());
    EXPECT_EQ(data->GetBankFilter(), -1);
    EXPECT_EQ(data->GetCategoryFilter(), -1);
    // Combinations now.
    EXPECT_EQ(synth->GetSoundMode(), 0);
    Tick();
    // With both filters cleared, the list holds every combination: the bank count times 128.
    EXPECT_EQ(small->GetList()->GetNumItems(), static_cast<int>(synth->GetAllSounds(0)->GetCount()) * 128);
}

struct ScrollCase {
    int items, rows, columns, maximum;
};
class BrowserScroll : public ::testing::TestWithParam<ScrollCase> {};
// Worked cases: 70 items in 3 columns take 24 lines, one more than the 23 rows, giving a maximum
// of 1. 40 items take 14 lines, and 0 items take none; both are fewer than the rows shown, so the
// maximum stays 0 rather than going negative.
TEST_P(BrowserScroll, MaximumNeverBelowZero) {
    const ScrollCase& c = GetParam();
    EXPECT_EQ(BrowserScrollMaximum(c.items, c.rows, c.columns), c.maximum);
}
INSTANTIATE_TEST_SUITE_P(Cases, BrowserScroll,
                         ::testing::Values(ScrollCase{70, 23, 3, 1}, ScrollCase{40, 23, 3, 0},
                                           ScrollCase{100, 22, 1, 78}, ScrollCase{5, 22, 1, 0},
                                           ScrollCase{0, 23, 3, 0}));

TEST(BrowserNames, OnlyWhatTheInstrumentCanShowAndAtMostSixteen) {
    // Names pass through up to 16 characters. The two bytes above 0x7F and the tab are dropped,
    // the 19-character name is cut to its first 16, and nullptr gives an empty string.
    EXPECT_EQ(InstrumentName("Grand Piano"), "Grand Piano");
    EXPECT_EQ(InstrumentName("A name of twenty ch"), "A name of twenty");
    EXPECT_EQ(InstrumentName("Caf\xC3\xA9 Noir\t!"), "Caf Noir!");
    EXPECT_EQ(InstrumentName(nullptr), "");
}

}  // namespace
