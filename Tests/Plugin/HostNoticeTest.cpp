// What the user must hear of while the plug-in's editor is closed (how every host opens a project):
// the instrument's refusal is written to standard error at once, kept, and shown once when the editor
// opens; never shown twice.
#include <gtest/gtest.h>

#include "Plugin/PluginOnSimulator.h"
#include "Support/OpeningEditor.h"
#include "Support/StderrCapture.h"

using PluginSim::PluginOnSimulator;

namespace {

using namespace QorX0;

class HostNoticeThreaded : public PluginOnSimulator {
protected:
    void SetUp() override {
        PluginOnSimulator::SetUp();
        SetPluginEditorHooks(&TestEditor::OpeningEditorHooks());
        HfcSetMessageBoxHook([this](const HfcMessageBoxRequest& r) {
            std::lock_guard<std::mutex> lock(m_boxLock);
            m_boxes.push_back(r.caption + " / " + r.text);
            return static_cast<int>(HFC_MB_RESULT_DEFAULT);
        });
    }
    void TearDown() override {
        PluginOnSimulator::TearDown();
        SetPluginEditorHooks(nullptr);
    }
    CRemoteSynthImpl* Synth() const { return SynthOf(m_effect); }
    std::vector<std::string> Boxes() {
        std::lock_guard<std::mutex> lock(m_boxLock);
        return m_boxes;
    }
    VstIntPtr EditOpen() {
        static int window = 0;
        return m_effect->dispatcher(m_effect, effEditOpen, 0, 0, &window, 0.0f);
    }
    void EditClose() { m_effect->dispatcher(m_effect, effEditClose, 0, 0, nullptr, 0.0f); }
    // The host hands over a project that keeps every part of the instrument's data.
    void HandOverProject(uint32_t seed) {
        SelectEverything(m_effect);
        const auto project = SynthTest::KnownImage(seed);
        ASSERT_EQ(SetChunk(m_effect, false, SynthTest::StreamOf(GetParam(), *project, FTYPE_VSTBANK)), 1);
    }
    // Until the link is idle and the main thread has run what the link posted to it.
    bool Settle() {
        const bool idle = m_loop.RunUntil([&] { return Synth()->IsIdle(); }, 90000);
        m_loop.RunPending();
        return idle;
    }

    std::mutex m_boxLock;
    std::vector<std::string> m_boxes;
};

// The host hands over a project while memory protect is on and the editor is closed.
TEST_P(HostNoticeThreaded, ARefusalWhileTheEditorIsClosedIsLoggedKeptAndShownOnceAtItsOpen) {
    const std::string model = GetParam() == kPmidNerimo ? "Nerimo" : "Tolva";
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    ASSERT_TRUE(WaitConnected(m_effect));
    m_sim->With([](Sim::SimCore& c) { c.State().protect = true; });
    CStderrCapture log;
    HandOverProject(631);
    // Written where a host's log shows it: one line, under the model's caption.
    ASSERT_TRUE(m_loop.RunUntil([&] { return log.Count("did not take") > 0; }, 90000))
        << "nothing written to standard error: " << log.Text();
    ASSERT_TRUE(Settle());
    const std::string text = log.Text();
    const size_t at = text.find("did not take");
    const size_t lineStart = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
    const std::string line = text.substr(lineStart, text.find('\n', at) - lineStart);
    EXPECT_NE(line.find(model), std::string::npos) << line;
    EXPECT_NE(line.find("stays in the editor"), std::string::npos) << line;
    EXPECT_GT(Synth()->OwedCount(), 0u);
    EXPECT_TRUE(Boxes().empty()) << "shown with no window to show it: " << Boxes()[0];
    EXPECT_EQ(Synth()->NoticesWaiting(), 1u);

    ASSERT_EQ(EditOpen(), 1);
    ASSERT_TRUE(m_loop.RunUntil([&] { return !Boxes().empty(); }, 30000)) << "nothing shown at the open";
    EXPECT_NE(Boxes()[0].find("did not take"), std::string::npos) << Boxes()[0];
    EXPECT_NE(Boxes()[0].find(model), std::string::npos) << Boxes()[0];

    // Closed and opened again: every notice was shown once, none twice, none is left.
    EditClose();
    ASSERT_EQ(EditOpen(), 1);
    ASSERT_TRUE(Settle());
    // Each box's line is in the log (it was written first).
    EXPECT_TRUE(log.WaitForCount("did not take", static_cast<int>(Boxes().size()), 30000)) << log.Text();
    EXPECT_EQ(static_cast<int>(Boxes().size()), log.Count("did not take")) << log.Text();
    EXPECT_EQ(Synth()->NoticesWaiting(), 0u);
    EditClose();
}

// With the editor open the refusal is shown at once (and logged), once.
TEST_P(HostNoticeThreaded, ARefusalWhileTheEditorIsOpenIsShownAtOnce) {
    m_effect = CreateStarted();
    ASSERT_NE(m_effect, nullptr);
    ASSERT_EQ(EditOpen(), 1);
    ASSERT_TRUE(WaitConnected(m_effect));
    m_sim->With([](Sim::SimCore& c) { c.State().protect = true; });
    CStderrCapture log;
    HandOverProject(632);
    ASSERT_TRUE(m_loop.RunUntil([&] { return !Boxes().empty(); }, 90000)) << "nothing shown";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("did not take"), std::string::npos) << Boxes()[0];
    EXPECT_TRUE(log.WaitFor("did not take", 30000)) << log.Text();
    EXPECT_EQ(Synth()->NoticesWaiting(), 0u);
    EditClose();
}

INSTANTIATE_TEST_SUITE_P(BothModels, HostNoticeThreaded, ::testing::Values(1, 9));

}  // namespace
