// The window closed while a handler waits on a silent instrument: the host's close (from the effect's
// main thread in the middle of the wait, or from the host's own thread, effEditClose then effClose)
// ends any box the handler opens once its wait is over (effClose ends the wait itself; the window's
// close alone lets the transfer run to its end), the handler unwinds, the window goes and the effect
// closes. Each handler that waits (the Write page, the Rename page, a Utility menu command,
// the global page's dump switch) is started with real keys and clicks on a private X server (XTest)
// under a window manager, as on a desktop.
// Meant to run under AddressSanitizer too.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "Common/Editor/RenameBrowser.h"
#include "Common/Layers/QnLayerBase.h"
#include "Common/Pages/GlobalPageLayerBase.h"
#include "Editor/WindowX11Fixture.h"
#include "Hfc/HfcWindowManager.h"

using namespace WindowTest;

namespace {

// The effect's main thread (as the standalone program's window does), or the host's thread with
// effEditClose then effClose, or effClose alone (a host that never closes the window itself), or
// effEditClose alone.
enum class CloseBy { MainThread, HostThread, HostThreadCloseOnly, HostThreadWindowOnly };

enum class Kind { Write, Rename, ReceiveAll, Dump };
struct Handler {
    const char* name;
    Kind kind;
    bool asks;  // the handler asks a question first (answered with Return)
};

class CloseUnderHandlerOnX : public EditorWindowOnX, public ::testing::WithParamInterface<CloseBy> {
protected:
    void SetUp() override {
        EditorWindowOnX::SetUp();
        UseRealDialogs();
    }
    void TearDown() override {
        if (m_host_thread.joinable()) m_host_thread.join();
        EditorWindowOnX::TearDown();
    }

    void Silence() {
        m_sim->With([](Sim::SimCore& c) {
            c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
        });
    }
    // Clicks the middle of a control of the page on the modal layer or of the active page.
    void PressControlOf(QnLayerBase* page, int id) {
        ASSERT_NE(page, nullptr);
        CHfcControl* control = page->GetControlById(id, 0);
        ASSERT_NE(control, nullptr) << id;
        const tagHfcRect& l = page->GetRect();
        const tagHfcRect& c = control->GetRect();
        Press(l.left + (c.left + c.right) / 2, l.top + (c.top + c.bottom) / 2);
    }

    // The window open where the handler starts (m_impl its link), the instrument silenced once the
    // handler's question (if any) is answered (m_answered).
    void ReadyToStart(const Handler& handler) {
        StartOnFirstMemory();
        if (HasFatalFailure()) return;
        Open();
        Prepare(handler.kind);
        if (HasFatalFailure()) return;
        m_impl = dynamic_cast<QorX0::CRemoteSynthImpl*>(synth);
        ASSERT_NE(m_impl, nullptr);
        boxes.clear();
        m_askPerson = true;
        m_answered = !handler.asks;
        if (handler.asks) {
            // Silenced as the handler's own job starts: silenced before it, a poll then in flight goes
            // unanswered and the handler, facing an instrument known silent, would not wait at all.
            auto silenced = std::make_shared<std::atomic<bool>>(false);
            m_impl->SetJobStartHookForTest([this, silenced](int kind) {
                if (kind == QorX0::CRemoteSynthImpl::kJobCommand && !silenced->exchange(true)) Silence();
            });
            m_question = nullptr;
            WhenReady(&DialogUp, [this] {
                RawRelease();
                RawKey(XK_Return);
                m_question = TopDialog();
                m_questionKeyAt = m_loop.NowMs();
            });
            // Answered once the question has gone. A key that came before the box had the input focus
            // went elsewhere (seen under AddressSanitizer): while the same box stays up, Return again.
            m_scheduled.push_back(m_loop.AddTimer(this, 20, [this](RunLoop::TimerMessage) {
                if (m_question == nullptr || m_answered) return;
                if (TopDialog() != m_question) {
                    m_answered = true;
                } else if (m_loop.NowMs() - m_questionKeyAt >= 1000) {
                    RawKey(XK_Return);
                    m_questionKeyAt = m_loop.NowMs();
                }
            }));
        } else {
            Silence();
        }
    }

    // The host's close: on the effect's main thread now, or on a thread of the host's (hostDone once
    // its calls returned).
    void CloseAs(CloseBy how, std::atomic<bool>* hostDone) {
        if (how == CloseBy::MainThread) {
            effect->dispatcher(effect, effEditClose, 0, 0, nullptr, 0);
            return;
        }
        AEffect* e = effect;
        const bool editClose = how != CloseBy::HostThreadCloseOnly;
        const bool effectClose = how != CloseBy::HostThreadWindowOnly;
        m_host_thread = std::thread([e, editClose, effectClose, hostDone] {
            if (editClose) e->dispatcher(e, effEditClose, 0, 0, nullptr, 0);
            if (effectClose) e->dispatcher(e, effClose, 0, 0, nullptr, 0);
            hostDone->store(true);
        });
    }

    // The scenario: the handler started, the instrument silent, the close in the middle of the wait.
    void CloseInTheMiddle(const Handler& handler, CloseBy how) {
        SCOPED_TRACE(handler.name);
        ReadyToStart(handler);
        if (HasFatalFailure()) return;
        QorX0::CRemoteSynthImpl* impl = m_impl;
        std::atomic<bool> hostDone{false};
        bool closed = false;
        uint64_t closedAt = 0;
        // While the handler waits on the instrument: the host closes the window (and the effect).
        WhenReady([&] { return m_answered && !DialogUp() && !impl->IsIdle(); },
                  [&] {
                      closed = true;
                      closedAt = m_loop.NowMs();
                      CloseAs(how, &hostDone);
                  });
        // A box still up a while after the close is one nobody can answer: it is ended, so the test
        // ends, and counted.
        bool boxLeftUp = false;
        const RunLoop::TimerId guard = m_loop.AddTimer(this, 100, [&](RunLoop::TimerMessage) {
            if (!closed || HfcModalCount() == 0 || m_loop.NowMs() - closedAt < 8000) return;
            boxLeftUp = true;
            HfcModalAbortAll();
        });
        StartHandler(handler.kind);
        EXPECT_TRUE(closed) << "the handler never waited on the instrument";
        if (how != CloseBy::MainThread) {
            EXPECT_TRUE(PumpUntil([&] { return hostDone.load(); }, 30000)) << "effClose did not return";
            if (!hostDone.load()) {
                m_host_thread.detach();
            } else {
                m_host_thread.join();
            }
            effect = nullptr;
            vst = nullptr;
            synth = nullptr;
        }
        m_loop.RemoveTimer(guard);
        DropScheduled();
        m_askPerson = false;
        EXPECT_FALSE(boxLeftUp) << "a box stayed up after the close: " << ::testing::PrintToString(boxes);
        EXPECT_EQ(HfcModalCount(), 0);
        EXPECT_FALSE(HfcModalRefusing()) << "boxes are still refused after the window went";
        EXPECT_EQ(m_loop.RunPending(), 0) << "work goes round the loop";
        m_sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
        if (how == CloseBy::MainThread) {
            // The window went; the effect stays and opens it again as the host asks.
            EXPECT_EQ(Root(), nullptr);
            Open();
            EXPECT_NE(Root(), nullptr);
            CloseEffect();
        }
    }

    // Brings the window to where the handler starts (no wait yet).
    void Prepare(Kind kind) {
        Shots shots;
        switch (kind) {
            case Kind::Write:
                ChooseFromUtility("Write Program", shots, "close-write-menu");
                ASSERT_TRUE(PumpUntil([&] { return WritePage() != nullptr; }, 5000));
                Pump(100);
                TypeText("Kept Lead");
                Key(XK_Tab);
                TypeText("4");
                return;
            case Kind::Rename:
                ToGlobalPage(4);
                ChooseFromUtility("Rename Drum Kit", shots, "close-rename-menu");
                ASSERT_TRUE(PumpUntil([&] { return Root()->GetModalTab() != nullptr; }, 5000));
                Pump(100);
                TypeText("Kept Kit");
                return;
            case Kind::ReceiveAll:
                return;
            case Kind::Dump:
                ToGlobalPage(1);
                return;
        }
    }
    // The key or click that runs the handler; returns once the handler has returned.
    void StartHandler(Kind kind) {
        Shots shots;
        switch (kind) {
            case Kind::Write:
                // Return in the number field is the page's OK.
                Key(XK_Return);
                return;
            case Kind::Rename:
                PressControlOf(dynamic_cast<RenameBrowser*>(Root()->GetModalTab()->GetTabPageLayer(0)),
                               RenameBrowser::kIdOK);
                Release();
                return;
            case Kind::ReceiveAll:
                ChooseFromUtility("Receive All", shots, "close-receive-menu");
                return;
            case Kind::Dump:
                PressControlOf(dynamic_cast<QnLayerBase*>(Tab(BackgroundLayer::kTabGlobal)->GetActivePage()),
                               GlobalPageLayerBase::kLocalIdBase);
                Release();
                return;
        }
    }
    // The window alone closed (effEditClose, from the effect's main thread or the host's) while the
    // handler waits on the silent instrument: the wait ends with it and the handler unwinds showing
    // nothing, while the transfer goes on to its end; its failure is kept, and shown once when the
    // window opens again.
    void CloseTheWindowInTheMiddle(const Handler& handler, bool fromHostThread) {
        SCOPED_TRACE(handler.name);
        ReadyToStart(handler);
        if (HasFatalFailure()) return;
        QorX0::CRemoteSynthImpl* impl = m_impl;
        std::atomic<bool> hostDone{false};
        bool closed = false;
        size_t boxesAtClose = 0;
        WhenReady([&] { return m_answered && !DialogUp() && impl->CommandRuns(); },
                  [&] {
                      closed = true;
                      boxesAtClose = boxes.size();
                      CloseAs(fromHostThread ? CloseBy::HostThreadWindowOnly : CloseBy::MainThread,
                              &hostDone);
                  });
        StartHandler(handler.kind);
        // The steps scheduled for this handler end with it: left running, a step's deadline would
        // fire in the middle of the next handler's scenario and end its menu or question as a box
        // left open (as it did on a slow machine under AddressSanitizer).
        DropScheduled();
        ASSERT_TRUE(closed) << "the handler never waited on the instrument";
        // The handler is back while its transfer still runs: the instrument's time-out did not end
        // its wait.
        EXPECT_TRUE(impl->CommandRuns()) << "the handler waited for the transfer's end";
        if (fromHostThread) {
            EXPECT_TRUE(PumpUntil([&] { return hostDone.load(); }, 30000)) << "effEditClose did not return";
            m_host_thread.join();
        }
        m_askPerson = false;
        EXPECT_EQ(boxes.size(), boxesAtClose)
            << "the handler showed something: " << ::testing::PrintToString(boxes);
        EXPECT_EQ(Root(), nullptr);
        // The transfer goes on to its end on the jobs' thread, without a window (none opens for it),
        // and its failure is kept for the window.
        const unsigned opened = HfcModalOpenedCount();
        ASSERT_TRUE(PumpUntil([&] { return !impl->CommandRuns(); }, 60000));
        Pump(100);
        EXPECT_EQ(HfcModalOpenedCount(), opened);
        EXPECT_EQ(HfcModalCount(), 0);
        EXPECT_FALSE(HfcModalRefusing());
        EXPECT_EQ(impl->NoticesWaiting(), 1u);
        m_sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
        // Shown once at the next open, and not again at the one after.
        const size_t before = boxes.size();
        Open();
        Pump(300);
        ASSERT_EQ(boxes.size(), before + 1) << ::testing::PrintToString(boxes);
        EXPECT_NE(boxes.back().find("did not complete"), std::string::npos) << boxes.back();
        EXPECT_EQ(impl->NoticesWaiting(), 0u);
        CloseWindow();
        Open();
        Pump(300);
        EXPECT_EQ(boxes.size(), before + 1) << ::testing::PrintToString(boxes);
        CloseEffect();
    }

    void ToGlobalPage(int index) {
        synth->PutMode(QorX0::kModeGlobal);
        Settle();
        ASSERT_TRUE(PumpUntil([&] { return Root()->GetGUIMode() == BackgroundLayer::kTabGlobal; }, 5000));
        Tab(BackgroundLayer::kTabGlobal)->SetActivePageByIndex(index, true);
        Pump(200);
    }

    std::thread m_host_thread;
    bool m_answered = false;
    CHfcDialogWindow* m_question = nullptr;  // the handler's question, once Return was pressed in it
    uint64_t m_questionKeyAt = 0;
    QorX0::CRemoteSynthImpl* m_impl = nullptr;
};

const Handler kHandlers[] = {
    {"Write Program", Kind::Write, true},
    {"Rename Drum Kit", Kind::Rename, false},
    {"Utility > Receive All", Kind::ReceiveAll, true},
    {"GLOBAL > System's Dump", Kind::Dump, true},
};

}  // namespace

TEST_P(CloseUnderHandlerOnX, TheHostsCloseInTheMiddleOfAWaitEndsItAndTheWindowGoes) {
    if (!UseX()) GTEST_SKIP() << "no private X server: " << (m_server ? m_server->Reason() : "");
    CTestWindowManager wm(m_server->Name());
    if (!wm.Available()) GTEST_SKIP() << "no window manager: " << wm.Reason();
    for (unsigned char pmid : {QorX0::kPmidTolva, QorX0::kPmidNerimo}) {
        model = pmid;
        SCOPED_TRACE(pmid == QorX0::kPmidTolva ? "Tolva" : "Nerimo");
        for (const Handler& handler : kHandlers) {
            CloseInTheMiddle(handler, GetParam());
            if (HasFatalFailure()) return;
        }
    }
    model = QorX0::kPmidTolva;
}

// The window's close alone (no effClose) in the middle of a Write, a Rename and Utility > Receive All,
// from the effect's main thread and from a host thread (effClose alone closes no window first).
class CloseWindowUnderHandlerOnX : public CloseUnderHandlerOnX {};

TEST_P(CloseWindowUnderHandlerOnX, TheWindowsCloseEndsTheWaitAndTheTransferGoesOnAndTellsItsFailureOnce) {
    if (!UseX()) GTEST_SKIP() << "no private X server: " << (m_server ? m_server->Reason() : "");
    CTestWindowManager wm(m_server->Name());
    if (!wm.Available()) GTEST_SKIP() << "no window manager: " << wm.Reason();
    for (unsigned char pmid : {QorX0::kPmidTolva, QorX0::kPmidNerimo}) {
        model = pmid;
        SCOPED_TRACE(pmid == QorX0::kPmidTolva ? "Tolva" : "Nerimo");
        for (const Handler& handler : kHandlers) {
            if (handler.kind == Kind::Dump) continue;
            CloseTheWindowInTheMiddle(handler, GetParam() == CloseBy::HostThread);
            if (HasFatalFailure()) return;
        }
    }
    model = QorX0::kPmidTolva;
}

INSTANTIATE_TEST_SUITE_P(FromEitherThread, CloseUnderHandlerOnX,
                         ::testing::Values(CloseBy::MainThread, CloseBy::HostThread,
                                           CloseBy::HostThreadCloseOnly),
                         [](const ::testing::TestParamInfo<CloseBy>& info) {
                             return info.param == CloseBy::MainThread   ? "MainThread"
                                    : info.param == CloseBy::HostThread ? "HostThread"
                                                                        : "HostThreadCloseOnly";
                         });

INSTANTIATE_TEST_SUITE_P(FromEitherThread, CloseWindowUnderHandlerOnX,
                         ::testing::Values(CloseBy::MainThread, CloseBy::HostThread),
                         [](const ::testing::TestParamInfo<CloseBy>& info) {
                             return info.param == CloseBy::MainThread ? "MainThread" : "HostThread";
                         });
