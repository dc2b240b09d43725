// The Utility menu's transfer commands when they fail, through the window: the Utility switch
// clicked, the question answered, the progress window's Cancel and the boxes' OK clicked on the
// screen. Each error box keeps the command's own first line and says why under it; a Cancel the user
// chose is no error. On both models, with no instrument, a silent, a refusing and a vanishing one.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "Editor/UtilityMenuScript.h"
#include "Editor/WindowX11Fixture.h"
#include "Hfc/Core/HfcDialogs.h"
#include "Hfc/Core/HfcModal.h"

using namespace WindowTest;

namespace {

const char* ModelName(unsigned char model) {
    return model == QorX0::kPmidNerimo ? "Nerimo" : "Tolva";
}

bool ProgressUp() {
    return dynamic_cast<CHfcProgressWindow*>(HfcModalTop()) != nullptr;
}

// A message box on top, not the progress window.
bool BoxUp() {
    return HfcModalTop() != nullptr && dynamic_cast<CHfcDialogWindow*>(HfcModalTop()) != nullptr &&
           !ProgressUp();
}

// RefusingReceive: every request for the whole memory or programs is answered with an error,
// "wrong mode".
enum class Instrument { Absent, Answering, Silent, Refusing, RefusingReceive, Vanishing };

}  // namespace

class TransferErrors : public EditorWindowOnX, public ::testing::WithParamInterface<unsigned char> {
protected:
    void SetUp() override {
        EditorWindowOnX::SetUp();
        model = GetParam();
        script.Install();
        // The toolkit's own boxes and progress window on the screen, as in a host.
        HfcInstallToolkitWindows();
        boxAnswer = [this](const HfcMessageBoxRequest& r) {
            if (r.text.find("Hardware is not found.") != std::string::npos)
                return static_cast<int>(HFC_MB_RESULT_CANCEL);
            // The command's question: OK.
            if (!r.text.empty() && r.text.back() == '?') return static_cast<int>(HFC_MB_RESULT_DEFAULT);
            // An error or the link's notice: shown, pictured, and its OK clicked.
            const bool error = r.text.find(" Error") != std::string::npos;
            WhenReady(&BoxUp, [this, error] {
                if (error && !picture.empty()) Keep(shots, picture, TopShot());
                LetGo();
                RawClickDialogButton("OK");
            });
            return HfcPresentMessageBox(r);
        };
    }
    void TearDown() override {
        DropScheduled();
        UtilityScript::Script::Remove();
        HfcUninstallToolkitWindows();
        EditorWindowOnX::TearDown();
    }

    // A new instrument of the model (none at all for Absent), the effect over it, the window open;
    // then what the instrument does wrong from here on.
    void StartWith(Instrument instrument) {
        CloseEffect();
        m_port.reset();
        m_sim.reset();
        Start(true, instrument != Instrument::Absent);
        if (instrument == Instrument::Silent) {
            m_sim->With([](Sim::SimCore& c) {
                c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).Times(0));
            });
            // The editor has found out that it does not answer.
            ASSERT_TRUE(PumpUntil([&] { return !Online(); }, 20000));
        }
        if (instrument == Instrument::Refusing)
            m_sim->With([](Sim::SimCore& c) { c.State().protect = true; });
        if (instrument == Instrument::RefusingReceive) {
            m_sim->With([](Sim::SimCore& c) {
                for (int code : {static_cast<int>(Sim::Rx::AllReq), static_cast<int>(Sim::Rx::ProgReq)}) {
                    Sim::Fault refuse = Sim::Fault::Make(Sim::FaultAction::ErrorReply, code).Times(0);
                    refuse.reason = Sim::Reason::WrongMode;
                    c.AddFault(refuse);
                }
            });
        }
        if (instrument == Instrument::Vanishing) {
            // Gone once a transfer's first request or dump reaches it.
            m_sim->With([](Sim::SimCore& c) {
                for (int code : {static_cast<int>(Sim::Rx::AllReq), static_cast<int>(Sim::Code::AllDump)})
                    c.AddFault(Sim::Fault::Make(Sim::FaultAction::Vanish, code));
            });
        }
        boxes.clear();
    }
    // The button still held on the Utility switch (its menu answered by script) is let go over what
    // came up, as a person does before clicking there.
    void LetGo() {
        int x = 0, y = 0, buttons = 0;
        m_screen.GetPointer(&x, &y, &buttons);
        if (buttons != 0) m_screen.ButtonUp();
    }
    bool Online() {
        bool on = false;
        return synth->GetConnectionState(nullptr, nullptr, nullptr, nullptr, &on) && on;
    }
    // The item chosen from the Utility menu with a click on its switch; back once the command ended.
    void Use(const std::string& item) {
        script.Choose(item);
        ClickControl(BackgroundLayer::kIdUtility);
        DropScheduled();
        Pump(100);
    }
    // The texts of the boxes shown, without their captions.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const std::string& b : boxes) out.push_back(b.substr(b.find(" / ") + 3));
        return out;
    }
    std::unique_ptr<QorX0::CHUNK_REMOTESYNTH> Image() {
        auto image = std::make_unique<QorX0::CHUNK_REMOTESYNTH>();
        static_cast<QorX0::CRemoteSynthImpl*>(synth)->CopyImage(image.get());
        return image;
    }

    UtilityScript::Script script;
    Shots shots;
    std::string picture;  // the name the next error box is pictured under
};

// Receive All's progress window cancelled: no error box, and the editor shows what it showed before
// (the instrument's changed memory did not come).
TEST_P(TransferErrors, ACancelInReceiveAllsProgressWindowIsNoError) {
    StartWith(Instrument::Answering);
    m_sim->With([](Sim::SimCore& c) {
        c.Image().SetRecordName(Sim::Area::Program, 5, "Changed There");
        // The memory is asked for and never comes, so the window waits for the user.
        c.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::Rx::AllReq).Times(0));
    });
    const auto before = Image();
    auto cancelled = WhenReady(&ProgressUp, [this] {
        LetGo();
        RawClickDialogButton("Cancel");
    });
    Use("Receive All");
    EXPECT_TRUE(*cancelled) << "no progress window came up";
    EXPECT_EQ(Texts(), std::vector<std::string>{"Receive All?"});
    EXPECT_EQ(0, std::memcmp(before->Bytes(), Image()->Bytes(), sizeof *before)) << "the editor changed";
    Save(std::string("transfer-receive-all-cancelled-") + ModelName(model));
    m_sim->With([](Sim::SimCore& c) { c.ClearFaults(); });
}

// Each failure, in one box under the command's own error line: why, and what became of the data.
TEST_P(TransferErrors, EachFailureSaysWhyUnderTheCommandsOwnLine) {
    const std::string kept = "\nWhat was not sent stays in the editor.";
    const std::string unchanged = "\nThe editor's data is unchanged.";
    const std::string again =
        "\nWhat was refused stays in the editor and is sent again at the next connection or load.";
    const std::string wrongMode =
        "The instrument refused it: the instrument is in a mode that does not take it.";
    struct Case {
        const char* name;
        Instrument instrument;
        const char* item;
        std::string error;  // the last box
    };
    const Case cases[] = {
        {"no-instrument-transmit-all", Instrument::Absent, "Transmit All",
         "Transmit All Error\nNo instrument is connected." + kept},
        {"no-instrument-receive-all", Instrument::Absent, "Receive All",
         "Receive All Error\nNo instrument is connected." + unchanged},
        {"silent-transmit-all", Instrument::Silent, "Transmit All",
         "Transmit All Error\nThe instrument did not answer." + kept},
        {"silent-receive-all", Instrument::Silent, "Receive All",
         "Receive All Error\nThe instrument did not answer." + unchanged},
        {"refusing-transmit-all", Instrument::Refusing, "Transmit All",
         "Transmit All Error\nThe instrument did not take any of its memory: memory protect is on." + again},
        {"refusing-transmit-prog", Instrument::Refusing, "Transmit Prog",
         "Transmit Prog Error\nThe instrument did not take any of the program banks: memory protect is on." +
             again},
        {"refusing-transmit-1-prog", Instrument::Refusing, "Transmit 1 Prog",
         "Transmit 1 Prog Error\nThe instrument did not take Program A000: memory protect is on." + again},
        {"refusing-receive-all", Instrument::RefusingReceive, "Receive All",
         "Receive All Error\n" + wrongMode + unchanged},
        {"refusing-receive-prog", Instrument::RefusingReceive, "Receive Prog",
         "Receive Prog Error\n" + wrongMode + unchanged},
        {"vanishing-transmit-all", Instrument::Vanishing, "Transmit All",
         "Transmit All Error\nIt was cut short: the link to the instrument went away." + kept},
        {"vanishing-receive-all", Instrument::Vanishing, "Receive All",
         "Receive All Error\nIt was cut short: the link to the instrument went away." + unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(c.instrument);
        if (HasFatalFailure()) return;
        const auto before = Image();
        picture = std::string("transfer-error-") + c.name + "-" + ModelName(model);
        Use(c.item);
        const std::vector<std::string> texts = Texts();
        // The question, then one box: a refusal names what did not take under the command's line.
        ASSERT_EQ(texts.size(), 2u) << ::testing::PrintToString(texts);
        EXPECT_EQ(texts.front(), std::string(c.item) + "?");
        EXPECT_EQ(texts.back(), c.error);
        // A receive that failed changed nothing the editor shows.
        if (std::string(c.item) == "Receive All") {
            EXPECT_EQ(0, std::memcmp(before->Bytes(), Image()->Bytes(), sizeof *before));
        }
        if (c.instrument == Instrument::Silent) m_sim->With([](Sim::SimCore& s) { s.ClearFaults(); });
    }
}

// A send the instrument never acknowledges (an interface that loses the answers to long messages; the
// polls are answered): one box, the command's, which names what got no answer and says it is tried
// again; the tries that follow give up without a box of their own.
TEST_P(TransferErrors, ASendNeverAnsweredIsToldOnceInTheCommandsBox) {
    const struct {
        const char* item;
        const char* named;
    } cases[] = {{"Transmit 1 Prog", "Program "}, {"Transmit Prog", "any of the program banks"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        StartWith(Instrument::Answering);
        if (HasFatalFailure()) return;
        m_sim->With([](Sim::SimCore& s) {
            s.AddFault(Sim::Fault::Make(Sim::FaultAction::NoReply, Sim::kAnyCode).AtLeast(400).Times(0));
        });
        const QorX0::SOUNDINDEX sound = synth->GetCurSound();
        const QorX0::RecordId sent{QorX0::RecArea::Program,
                                   sound.bank * QorX0::kSoundsPerBank + sound.number};
        Use(c.item);
        const std::vector<std::string> texts = Texts();
        ASSERT_EQ(texts.size(), 2u) << ::testing::PrintToString(texts);
        EXPECT_EQ(
            texts.back().rfind(
                std::string(c.item) + " Error\nThe instrument did not answer the send of " + c.named, 0),
            0u)
            << texts.back();
        EXPECT_NE(texts.back().find("tried again"), std::string::npos) << texts.back();

        // The tries that follow, each once its pause is over, until the last gave up.
        auto* impl = static_cast<QorX0::CRemoteSynthImpl*>(synth);
        ASSERT_TRUE(PumpUntil(
            [&] {
                impl->AdvanceRetryClockForTest(5000);
                return impl->HoldOf(sent) == QorX0::CSendLedger::Hold::GaveUp && impl->IsIdle();
            },
            180000));
        Pump(1000);
        EXPECT_EQ(Texts(), texts) << "the give-up was told again";
        EXPECT_EQ(impl->NoticesWaiting(), 0u);
        m_sim->With([](Sim::SimCore& s) { s.ClearFaults(); });
    }
}

// With no instrument, the error box of every transfer item the pages' menus offer names its command
// and says why; Restore Data before any whole receive says there is no backup.
TEST_P(TransferErrors, EveryTransferItemSaysWhyWithNoInstrument) {
    StartWith(Instrument::Absent);
    auto isTransfer = [](const std::string& name) {
        for (const char* head :
             {"Receive", "Transmit", "Write Global", "Write Drum", "Write Arp", "Write Ext", "Restore Data"})
            if (name.rfind(head, 0) == 0) return true;
        return false;
    };
    std::vector<std::string> done;
    const struct {
        int tab;
        int pages;
    } tabs[] = {{BackgroundLayer::kTabProg, 1},
                {BackgroundLayer::kTabCombi, 1},
                {BackgroundLayer::kTabMulti, 1},
                {BackgroundLayer::kTabGlobal, 6}};
    for (const auto& t : tabs) {
        ClickControl(BackgroundLayer::kIdModeSwitch, t.tab);
        Pump(150);
        ASSERT_EQ(Root()->GetGUIMode(), t.tab);
        for (int index = 0; index < t.pages; ++index) {
            const tagHfcRect strip = Tab(t.tab)->GetRect();
            Click(strip.left + index * (ArtGeometry::kMainTabWidth + ArtGeometry::kMainTabGap) + 10,
                  strip.top + 10);
            Pump(150);
            auto* page = dynamic_cast<EditTabPageLayerBase*>(Tab(t.tab)->GetActivePage());
            if (page == nullptr || Tab(t.tab)->GetActiveIndex() != index) continue;
            std::list<MenuItemInfo> items;
            page->GetMenuItemInfoList(items);
            for (const MenuItemInfo& item : items) {
                if (!isTransfer(item.name) || std::find(done.begin(), done.end(), item.name) != done.end())
                    continue;
                SCOPED_TRACE(item.name);
                done.push_back(item.name);
                boxes.clear();
                std::string slug = item.name;
                for (char& ch : slug) ch = ch == ' ' || ch == '.' ? '-' : static_cast<char>(std::tolower(ch));
                picture = "transfer-error-" + slug + "-" + ModelName(model);
                Use(item.name);
                const std::string why =
                    item.name == "Restore Data"
                        ? "Nothing was received whole from the instrument yet: there is no backup to restore."
                    : item.name.rfind("Receive", 0) == 0
                        ? "No instrument is connected.\nThe editor's data is unchanged."
                        : "No instrument is connected.\nWhat was not sent stays in the editor.";
                EXPECT_EQ(Texts(), (std::vector<std::string>{item.name + "?", item.name + " Error\n" + why}));
            }
        }
    }
    // The commands of the Utility menu's pages, those of the global pages among them.
    for (const char* name :
         {"Receive All", "Transmit 1 Prog", "Receive Combi", "Transmit Multi", "Transmit Global Data",
          "Receive Drum Kit", "Transmit Arpeggio Pattern", "Write Global Setting", "Restore Data"})
        EXPECT_NE(std::find(done.begin(), done.end(), name), done.end()) << name;
}

INSTANTIATE_TEST_SUITE_P(Model, TransferErrors, ::testing::Values(QorX0::kPmidTolva, QorX0::kPmidNerimo),
                         [](const ::testing::TestParamInfo<unsigned char>& i) {
                             return std::string(ModelName(i.param));
                         });
