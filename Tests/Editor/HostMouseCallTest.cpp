// A host that delivers the press through its own call (effEditMouse) rather than as an event of our
// window: what the press runs is a handler of the window all the same. The Write page's OK pressed
// that way waits on a silent instrument; a click beside the page meanwhile asks for it to close, and
// the page stays until the write has returned.
#include <string>

#include "Common/Editor/WriteBrowser.h"
#include "Editor/WindowFixture.h"

using namespace WindowTest;

namespace {

class HostMouseCall : public EditorWindow {};

}  // namespace

TEST_F(HostMouseCall, APagePressedThroughTheHostsCallStaysWhileItsHandlerWaits) {
    BackgroundLayer::SetModalPageFactory(nullptr);
    Start();
    Root()->RequestOpenWriteBrowser();
    ASSERT_TRUE(PumpUntil([&] { return Root()->GetModalTab() != nullptr; }, 2000));
    CTabControl* tab = Root()->GetModalTab();
    auto* page = dynamic_cast<WriteBrowser*>(tab->GetTabPageLayer(0));
    ASSERT_NE(page, nullptr);
    auto* impl = dynamic_cast<QorX0::CRemoteSynthImpl*>(synth);
    ASSERT_NE(impl, nullptr);
    // The question is answered OK as the instrument goes silent.
    boxAnswer = [&](const HfcMessageBoxRequest& r) {
        if (r.text.find("This writes over") != std::string::npos) {
            m_sim->With([](Sim::SimCore& c) {
                c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
            });
            return static_cast<int>(HFC_MB_RESULT_DEFAULT);
        }
        return static_cast<int>(HFC_MB_RESULT_CANCEL);
    };
    // While the write waits: the button goes up, a click beside the page, and a look a while later.
    bool clicked = false, looked = false, waitingAtLook = false, pageUpAtLook = false;
    uint64_t clickedAt = 0;
    const RunLoop::TimerId steps = m_loop.AddTimer(this, 20, [&](RunLoop::TimerMessage) {
        if (!clicked && !impl->IsIdle()) {
            clicked = true;
            clickedAt = m_loop.NowMs();
            Release();
            Click(600, 300);
        } else if (clicked && !looked && m_loop.NowMs() - clickedAt >= 200) {
            looked = true;
            waitingAtLook = !impl->IsIdle();
            pageUpAtLook = Root() != nullptr && Root()->GetModalTab() == tab;
        }
    });
    // The host's press: the button held where the host's own window is (beside ours), the call
    // naming the OK switch in our coordinates.
    m_screen.MoveTo(kHostX + 880, kHostY + 680);
    m_screen.ButtonDown();
    const tagHfcRect& l = page->GetRect();
    const tagHfcRect& s = page->GetControlById(WriteBrowser::kIdSave, 0)->GetRect();
    effect->dispatcher(effect, effEditMouse, l.left + (s.left + s.right) / 2, l.top + (s.top + s.bottom) / 2,
                       nullptr, 0);
    m_loop.RemoveTimer(steps);
    if (!clicked) Release();
    EXPECT_TRUE(clicked) << "the write never waited";
    EXPECT_TRUE(looked && waitingAtLook) << "the write did not wait long enough to tell";
    EXPECT_TRUE(pageUpAtLook) << "the page was closed while its write still ran";
    // The write over, the page closes as asked.
    EXPECT_TRUE(PumpUntil([&] { return Root()->GetModalLayer() == nullptr; }, 5000));
    m_sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
}
