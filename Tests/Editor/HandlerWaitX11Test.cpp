// A handler that waits on the instrument runs the loop meanwhile: what the person does then (a click
// beside the write page, which asks for it to close) must not take the page away under the handler.
// Driven with real keys and clicks on a private X server (XTest); meant to run under AddressSanitizer
// too, where a page deleted under its handler is a report.
#include <string>
#include <vector>

#include "Common/Editor/RenameBrowser.h"
#include "Common/Editor/WriteBrowser.h"
#include "Common/QnUtils/QnUtils.h"
#include "Editor/WindowX11Fixture.h"
#include "Hfc/Core/HfcCtrlCharEditText.h"

using namespace WindowTest;

namespace {

class WaitInHandlerOnX : public EditorWindowOnX {
protected:
    void SetUp() override {
        EditorWindowOnX::SetUp();
        UseRealDialogs();
    }
    std::string EditorName(int number) {
        return Trimmed(QnUtils::GetProgramName(synth, QorX0::kModeProgPlay, 0, number).c_str());
    }
};

}  // namespace

// Rename Drum Kit typed from the keyboard, OK pressed as the instrument goes silent; while the send
// waits for it, a click beside the page asks for the page to close. The page stays until the send
// has returned, then closes; the editor's kit has the name, and the instrument gets it once it
// answers again.
TEST_F(WaitInHandlerOnX, AClickBesideTheRenamePageWhileItsSendWaitsClosesItOnlyAfterTheSend) {
    if (!UseX()) GTEST_SKIP() << "no private X server: " << (m_server ? m_server->Reason() : "");
    StartOnFirstMemory();
    if (HasFatalFailure()) return;
    Open();
    const int shown = ShowDrumKitPage();
    ASSERT_GE(shown, 0);
    const unsigned kit = static_cast<unsigned>(shown);
    QorX0::IGlobalArraySection* kits = synth->GetDrumKits();
    Shots shots;
    ChooseFromUtility("Rename Drum Kit", shots, "wait-rename-menu");
    CTabControl* tab = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (tab = Root()->GetModalTab()) != nullptr; }, 5000));
    Pump(100);
    auto* page = dynamic_cast<RenameBrowser*>(tab->GetTabPageLayer(0));
    ASSERT_NE(page, nullptr);
    // Typed only: OK is clicked below, once the instrument is silent (Return would be OK now).
    TypeText("Kept Kit");

    auto* impl = dynamic_cast<QorX0::CRemoteSynthImpl*>(synth);
    ASSERT_NE(impl, nullptr);
    bool clicked = false, pageUpWhileSending = false, looked = false, lookedWhileSending = false;
    // While the send waits: a click on the dimmed window beside the page, then a look a few ticks on.
    WhenReady([&] { return !impl->IsIdle(); },
              [&] {
                  RawClickAtRoot(RootX(600), RootY(300));
                  clicked = true;
              });
    uint64_t clickedAt = 0;
    WhenReady(
        [&] {
            return clicked && (clickedAt != 0 || (clickedAt = m_loop.NowMs()) != 0) &&
                   m_loop.NowMs() - clickedAt >= 200;
        },
        [&] {
            looked = true;
            lookedWhileSending = !impl->IsIdle();
            pageUpWhileSending = Root()->GetModalTab() == tab;
        });
    m_sim->With([](Sim::SimCore& c) {
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
    });
    const tagHfcRect& l = page->GetRect();
    const tagHfcRect& ok = page->GetControlById(RenameBrowser::kIdOK, 0)->GetRect();
    // A whole click: its release reaches the window while the send waits, as a person's does.
    RawClickAtRoot(RootX(l.left + (ok.left + ok.right) / 2), RootY(l.top + (ok.top + ok.bottom) / 2));
    EXPECT_TRUE(PumpUntil([&] { return looked && impl->IsIdle(); }, 60000));
    DropScheduled();
    EXPECT_TRUE(clicked) << "the send never waited";
    EXPECT_TRUE(looked && lookedWhileSending) << "the send did not wait long enough to tell";
    EXPECT_TRUE(pageUpWhileSending) << "the page was closed while its send still ran";
    // The program goes on: the page closes now, and the kit has its name in the editor.
    EXPECT_TRUE(PumpUntil([&] { return Root()->GetModalLayer() == nullptr; }, 5000));
    EXPECT_EQ(Trimmed(kits->GetNames()->GetAt(kit)->GetName().c_str()), "Kept Kit");
    m_sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
    CloseEffect();
}

// Write Program typed from the keyboard, the question answered with Return as the instrument goes
// silent; while the write waits for it, a click beside the page asks for the page to close. The page
// stays until the write has returned, one "Write Error!" box says the instrument did not answer and
// is answered with Return; then the page closes, the editor's slot holds the sound, and the
// instrument gets it once it answers again.
TEST_F(WaitInHandlerOnX, AClickBesideTheWritePageWhileTheWriteWaitsClosesItOnlyAfterTheWrite) {
    if (!UseX()) GTEST_SKIP() << "no private X server: " << (m_server ? m_server->Reason() : "");
    for (unsigned char pmid : {QorX0::kPmidTolva, QorX0::kPmidNerimo}) {
        model = pmid;
        SCOPED_TRACE(pmid == QorX0::kPmidTolva ? "Tolva" : "Nerimo");
        StartOnFirstMemory();
        if (HasFatalFailure()) return;
        Open();
        Shots shots;
        ChooseFromUtility("Write Program", shots, "wait-write-menu");
        ASSERT_TRUE(PumpUntil([&] { return WritePage() != nullptr; }, 5000));
        Pump(100);
        WriteBrowser* page = WritePage();
        TypeText("Kept Lead");
        Key(XK_Tab);
        TypeText("4");
        Key(XK_Tab);
        ASSERT_EQ(page->GetDestinationNumber(), 4);
        const std::string before = SimName(4);

        bool answered = false, pageUpAtError = false;
        // The question: the instrument is switched off, then Return.
        auto asked = WhenReady(&DialogUp, [&] {
            m_sim->With([](Sim::SimCore& c) {
                c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
            });
            RawRelease();
            RawKey(XK_Return);
            answered = true;
        });
        // While the write waits: a click on the dimmed window beside the page.
        auto clicked = WhenReady([&] { return answered && !DialogUp(); },
                                 [&] { RawClickAtRoot(RootX(600), RootY(300)); });
        // The error box, answered with Return.
        auto told = WhenReady([&] { return *clicked && DialogUp(); },
                              [&] {
                                  pageUpAtError = Root()->GetModalLayer() != nullptr && WritePage() == page;
                                  RawKey(XK_Return);
                              },
                              60000);
        boxes.clear();
        m_askPerson = true;
        const tagHfcRect& l = page->GetRect();
        const tagHfcRect& s = page->GetControlById(WriteBrowser::kIdSave, 0)->GetRect();
        Press(l.left + (s.left + s.right) / 2, l.top + (s.top + s.bottom) / 2);
        EXPECT_TRUE(PumpUntil([&] { return *told && HfcModalCount() == 0; }, 60000));
        m_askPerson = false;
        DropScheduled();
        EXPECT_TRUE(*asked && *clicked);
        EXPECT_TRUE(pageUpAtError) << "the page was closed while its write still ran";
        ASSERT_EQ(boxes.size(), 2u) << ::testing::PrintToString(boxes);
        EXPECT_NE(boxes[1].find("Write Error!\nThe instrument did not answer."), std::string::npos)
            << boxes[1];
        EXPECT_NE(boxes[1].find("goes to the instrument once it answers"), std::string::npos) << boxes[1];
        // The program goes on: the page closes now, the slot is the editor's, and the window works.
        EXPECT_TRUE(PumpUntil([&] { return Root()->GetModalLayer() == nullptr; }, 5000));
        EXPECT_EQ(EditorName(4), "Kept Lead");
        EXPECT_EQ(SimName(4), before);
        ChooseFromUtility("Write Program", shots, "wait-write-menu-again");
        EXPECT_TRUE(PumpUntil([&] { return WritePage() != nullptr; }, 5000))
            << "the window no longer opens pages";
        Key(XK_Escape);
        EXPECT_TRUE(PumpUntil([&] { return Root()->GetModalLayer() == nullptr; }, 5000));
        // Answering again: the slot goes as the box said.
        m_sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
        EXPECT_TRUE(PumpUntil([&] { return SimName(4) == "Kept Lead"; }, 40000)) << "never sent";
        CloseEffect();
    }
    model = QorX0::kPmidTolva;
}
