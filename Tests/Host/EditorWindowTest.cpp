// The program's editor window headless: its menus carry the program's commands with the Play/Stop
// and Lock/Unlock pairs' states, a click on a title runs the chosen command, the shortcuts and the
// close box reach the owner, and the view's frame sits under the strip.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "App/EditorWindow.h"
#include "Hfc/Core/HfcPopupMenu.h"
#include "Hfc/Headless/HfcHeadless.h"
#include "Host/Shell/ShellCore.h"
#include "Linux/RunLoop.h"
#include "StandaloneGallery.h"

namespace {

// Shell actions that record only what the tests check: StartAudio succeeds while device is true,
// ShowPreferences and Quit count their calls, and the rest do nothing.
class Actions final : public IShellActions {
public:
    bool StartAudio(std::string*) override { return device; }
    void StopAudio() override {}
    void SetEditWindowLock(bool) override {}
    void ShowAbout() override {}
    void ShowPreferences() override { ++preferences; }
    void PluginOperation(int) override {}
    void Quit() override { ++quits; }
    void NoteAlert(const char*, const std::string&) override {}
    bool device = true;
    int preferences = 0, quits = 0;
};

// Installs the headless screen and opens the window with a client that passes commands through
// CShellCommands, so the menus' states follow that object's state.
class EditorWindowTest : public ::testing::Test {
public:
    void SetUp() override {
        screen.Install();
        CEditorWindow::Client client;
        // Each command is logged before it is handled, so ran keeps the order the window sent
        // them, even for commands whose action does nothing.
        client.command = [this](uint32_t c) {
            ran.push_back(c);
            commands.Handle(c);
        };
        client.isEnabled = [this](uint32_t c) { return commands.IsEnabled(c); };
        client.close = [this] { ++closes; };
        window = std::make_unique<CEditorWindow>(std::move(client));
        ASSERT_TRUE(window->Open("Tolva Editor", 100, 80, 816, 600));
        // The frame's root origin turns window positions into screen positions for the clicks and
        // the snapshot.
        window->GetFrame()->GetRootOrigin(&x, &y);
        window->GetFrame()->SetInputFocus();
    }
    void TearDown() override {
        // The hook captures this, so it is cleared before the fixture goes and a later test cannot
        // call into it.
        HfcSetPopupMenuHook(nullptr);
        window.reset();
    }
    // Clicks a menu's title; the menu answers with the item of this command (0: nothing).
    void ChooseFrom(int menu, uint32_t command) {
        // The hook plays the user: it keeps the offered items for Disabled, then returns the id
        // equal to command unless flag bits 1 or 2 are set; a disabled item, or command 0, returns
        // 0 and nothing runs.
        HfcSetPopupMenuHook([this, command](const HfcPopupMenuRequest& request) {
            shown = request.items;
            for (const auto& item : request.items)
                if (static_cast<uint32_t>(item.id) == command && !(item.flags & 3u)) return item.id;
            return 0;
        });
        // The click lands 10 pixels into the menu's title and 8 down, inside the strip above the
        // view.
        screen.MoveTo(x + EditorWindowLayout::TitleLeft(menu) + 10, y + 8);
        screen.Click();
    }
    // Reads the last menu shown, where flag 2 marks an item disabled; a command missing from it
    // fails the test.
    bool Disabled(uint32_t command) const {
        for (const auto& item : shown)
            if (static_cast<uint32_t>(item.id) == command) return (item.flags & 2u) != 0;
        ADD_FAILURE() << "not in the menu: " << command;
        return false;
    }

    CHfcHeadlessScreen screen{1280, 1024};
    RunLoop loop;
    Actions actions;
    CShellCommands commands{&actions};
    std::unique_ptr<CEditorWindow> window;
    std::vector<uint32_t> ran;
    std::vector<CHfcPopupMenu::Item> shown;
    int closes = 0;
    int x = 0, y = 0;
};

}  // namespace

TEST_F(EditorWindowTest, MenusRunTheCommandsAndShowThePairs) {
    // The frame is the view's 600 plus the strip's height.
    EXPECT_EQ(window->GetFrame()->GetHeight(), 600 + EditorWindowLayout::kMenuHeight);
    CHfcHeadlessFrame* view = screen.FindFrame(window->ViewParentId());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetParentId(), window->GetFrame()->GetId());
    EXPECT_EQ(view->GetWidth(), 816);
    EXPECT_EQ(view->GetHeight(), 600);

    commands.SetPlaying(false);
    ChooseFrom(EditorWindowLayout::kAudioMenu, kCmdPlay);
    EXPECT_EQ(ran, std::vector<uint32_t>{kCmdPlay});
    // Playing now: Play is disabled and Stop is offered; a disabled item cannot be chosen.
    ChooseFrom(EditorWindowLayout::kAudioMenu, kCmdPlay);
    EXPECT_TRUE(Disabled(kCmdPlay));
    EXPECT_FALSE(Disabled(kCmdStop));
    // The second Play was refused, so ran still holds only the first.
    EXPECT_EQ(ran.size(), 1u);
    ChooseFrom(EditorWindowLayout::kAudioMenu, kCmdPreferences);
    EXPECT_EQ(actions.preferences, 1);

    ChooseFrom(EditorWindowLayout::kWindowMenu, kCmdLock);
    // Command 0 only opens the menu, to read its states after Lock ran.
    ChooseFrom(EditorWindowLayout::kWindowMenu, 0);
    EXPECT_TRUE(Disabled(kCmdLock));
    EXPECT_FALSE(Disabled(kCmdUnlock));

    ChooseFrom(EditorWindowLayout::kFileMenu, kCmdQuit);
    EXPECT_EQ(actions.quits, 1);
    // The File menu lists the plug-in's file commands.
    for (uint32_t c : {kCmdBankOpen, kCmdBankSaveAs, kCmdPresetImport, kCmdPresetExport})
        EXPECT_FALSE(Disabled(c));

    // Copies the strip, 816 pixels wide from the window's origin, out of the screen snapshot.
    CHfcBmp strip;
    auto snap = screen.Snapshot();
    strip.Create(816, EditorWindowLayout::kMenuHeight);
    for (int py = 0; py < EditorWindowLayout::kMenuHeight; ++py)
        for (int px = 0; px < 816; ++px) strip.SetPixel(px, py, snap->GetPixel(x + px, y + py));
    EXPECT_TRUE(WriteStandaloneGallery(strip, "menu-strip"));
}

TEST_F(EditorWindowTest, ShortcutsAndTheCloseBoxReachTheOwner) {
    // With the command modifier held, ',' and 'q' are the Preferences and Quit shortcuts.
    screen.SetModifiers(kHfcMacCmdKey);
    screen.Key(',', 0);
    screen.Key('q', 0);
    screen.SetModifiers(0);
    EXPECT_EQ(ran, (std::vector<uint32_t>{kCmdPreferences, kCmdQuit}));
    // Typing without Control is the view's business.
    screen.Key('q', 0);
    EXPECT_EQ(ran.size(), 2u);

    // A platform Close event only calls the client's close callback.
    HfcPlatformEvent close;
    close.kind = HfcEventKind::Close;
    window->OnPlatformEvent(close);
    EXPECT_EQ(closes, 1);
    EXPECT_NE(window->GetFrame(), nullptr) << "the owner takes the window down, not the close box";
}
