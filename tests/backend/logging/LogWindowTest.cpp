/*
 * Sends messages through the backend logger and checks what arrives in a log window's text and on
 * the info console. A message goes through a channel to the printer of each window, which appends
 * it to that window's mDebug and writes a console line. The order matters: before a window exists
 * messages are lost, between its creation and its first tick they wait, and from then on they are
 * printed at once. The last test follows the text further, into the commands of a drawing pass.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/logging/BackendLogger.h"
#include "backend/logging/LogPrinter.h"
#include "backend/logging/PrinterBehavior.h"
#include "core/logging/Channel.h"
#include "core/logging/Log.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Gui.h"
#include "tests/kit/MarevoFixture.h"

namespace {

using Assets::Scripts::Backend::BackendLogger;
using Assets::Scripts::Backend::LogPrinter;
using Assets::Scripts::Backend::PrinterBehavior;

class LogWindowTest : public testing_support::MarevoFixture {
protected:
    LogWindowTest() { eng::Gui::Reset(); }
    // Runs before the base destructor, so the drawing state lets go of the frame loop while the
    // kit's engine still exists.
    ~LogWindowTest() override { eng::Gui::Reset(); }

    // The component belongs to the new scene object, so the returned reference ends with that
    // object.
    PrinterBehavior& AddWindow(const std::string& name, int x = 0, int y = 0) {
        PrinterBehavior& window = eng::CreateObject(name).AddComponent<PrinterBehavior>();
        window.X = x;
        window.Y = y;
        return window;
    }
    // Warnings and errors are counted here too, because the tests find them on the same info
    // stream.
    int ConsoleLines(const std::string& fragment) {
        int count = 0;
        for (const std::string& line : kit.Console().Texts(eng::ConsoleStream::Info)) {
            count += line.find(fragment) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    static int Count(const std::string& text, const std::string& fragment) {
        int count = 0;
        // Moves on by one character after a match, so overlapping matches count: "aa" is found
        // twice in "aaa".
        for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
        return count;
    }
};

TEST_F(LogWindowTest, AMessageBeforeTheWindowIsDroppedOneBeforeItsStartIsShownWhenItStarts) {
    BackendLogger::Warn("too early");
    PrinterBehavior& window = AddWindow("LogWindow");
    BackendLogger::Warn("queued");
    EXPECT_EQ(ConsoleLines("queued"), 0) << "queued until the logger starts";
    EXPECT_TRUE(window.mDebug.empty());

    kit.Tick();  // Start
    EXPECT_EQ(Count(window.mDebug, "queued"), 1);
    EXPECT_EQ(ConsoleLines("queued"), 1);
    EXPECT_EQ(Count(window.mDebug, "too early"), 0);
    EXPECT_EQ(ConsoleLines("too early"), 0);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the queued line is the first text in the window.
    EXPECT_EQ(window.mDebug.rfind("[WARN]Backend-", 0), 0u) << window.mDebug;

    BackendLogger::Error("after start");
    EXPECT_EQ(Count(window.mDebug, "[ERROR]Backend-"), 1);
    EXPECT_EQ(ConsoleLines("after start"), 1);
}

TEST_F(LogWindowTest, ADebugMessageIsPrintedUpToTheChannelsLevelNine) {
    PrinterBehavior& window = AddWindow("LogWindow");
    kit.Tick();
    const struct {
        int level;
        const char* text;
        bool printed;
    } cases[] = {{10, "level ten", false}, {9, "level nine", true}, {0, "level zero", true}};
    // The limit is inclusive: level 9 is printed and level 10 is left out of both the window and
    // the console.
    for (const auto& c : cases) {
        BackendLogger::Debug(c.text, c.level);
        EXPECT_EQ(Count(window.mDebug, c.text), c.printed ? 1 : 0) << c.level;
        EXPECT_EQ(ConsoleLines(c.text), c.printed ? 1 : 0) << c.level;
    }
}

TEST_F(LogWindowTest, TwoWindowsPrintEachLineTwiceOnTheConsoleAndOncePerWindow) {
    PrinterBehavior& first = AddWindow("FirstWindow");
    PrinterBehavior& second = AddWindow("SecondWindow");
    kit.Tick();
    EXPECT_EQ(Libs::Log::Log::ChannelManager().Channels().size(), 1u) << "the second registration is refused";
    BackendLogger::Info("shared line");
    // Two printers hang on the one registered channel, and each writes its own console line, hence
    // two there but one per window.
    EXPECT_EQ(ConsoleLines("shared line"), 2);
    EXPECT_EQ(Count(first.mDebug, "shared line"), 1);
    EXPECT_EQ(Count(second.mDebug, "shared line"), 1);
    // Every channel of the logger reaches the windows, not only "Backend".
    auto missions = std::make_shared<Libs::Log::Channel>("Missions");
    // This channel is not started by a window, so the test switches it on and starts it before
    // sending.
    missions->Active(true);
    missions->Started(true);
    ASSERT_TRUE(Libs::Log::Log::AddChannel(missions));
    const std::string reporter = "Missions.Board->Play";
    missions->Warn("from another channel", &reporter);
    EXPECT_EQ(Count(first.mDebug, "Missions-"), 1);
}

TEST_F(LogWindowTest, EachTagIsFollowedByTheChannelTheReporterAndTheMessage) {
    PrinterBehavior& window = AddWindow("LogWindow");
    LogPrinter printer(&window);
    printer.Warn("Backend", "A.B->C", "x");
    printer.Debug("Backend", "A.B->C", "d");
    printer.Info("Backend", "A.B->C", "i");
    printer.Error("Backend", "A.B->C", "e");
    printer.Fatal("Backend", "A.B->C", "f");
    EXPECT_EQ(window.mDebug,
              "[WARN]Backend-A.B->C: x\n[DEBUG]Backend-A.B->C: d\n[INFO]Backend-A.B->C: i\n"
              "[ERROR]Backend-A.B->C: e\n[FATAL]Backend-A.B->C: f\n");
    EXPECT_EQ(printer.Name(), "GuiLogPrinter");
}

TEST_F(LogWindowTest, ThePrinterOfAWindowThatIsGonePrintsNothing) {
    PrinterBehavior& window = AddWindow("LogWindow");
    kit.Tick();
    eng::SceneObject& object = window.Object();
    // The window goes with its object, so from here on the test must not read it; the console line
    // is what remains to check.
    eng::DestroyImmediate(object);
    BackendLogger::Info("after the window");
    EXPECT_EQ(ConsoleLines("after the window"), 1);
}

TEST_F(LogWindowTest, TheWindowIsDrawnWithImmediateModeDrawingShowingTheEndOfItsText) {
    eng::Gui::AttachToFrameLoop(kit.Engine());
    PrinterBehavior& window = AddWindow("LogWindow", 40, 60);
    // The first tick starts the window; the one after the message runs the pass that draws it.
    kit.Tick();
    BackendLogger::Info("drawn line");
    kit.Tick();
    const std::vector<eng::GuiCommand>& pass = eng::Gui::LastPass();
    ASSERT_EQ(pass.size(), 5u);
    EXPECT_EQ(pass[0].kind, eng::GuiCommandKind::BeginArea);
    // X and Y give the corner and the size is fixed; the scroll view below takes 600 of the 700 in
    // height.
    EXPECT_EQ(pass[0].rect, (eng::GuiRect{40, 60, 600, 700}));
    EXPECT_EQ(pass[1].kind, eng::GuiCommandKind::BeginScrollView);
    EXPECT_EQ(pass[1].rect.width, 600);
    EXPECT_EQ(pass[1].rect.height, 600);
    EXPECT_EQ(pass[2].kind, eng::GuiCommandKind::Label);
    EXPECT_NE(pass[2].text.find("drawn line"), std::string::npos);
    EXPECT_EQ(pass[3].kind, eng::GuiCommandKind::EndScrollView);
    EXPECT_EQ(pass[4].kind, eng::GuiCommandKind::EndArea);
    // An infinite offset asks for the end of the text without knowing how tall it is.
    EXPECT_TRUE(std::isinf(window.scrollPosition.y));
}

}  // namespace
