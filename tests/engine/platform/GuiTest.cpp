/*
 * Drives the immediate-mode Gui through whole passes and checks the command list that a finished
 * pass leaves in LastPass. Drawing calls go between BeginPass and EndPass, and groups have to be
 * closed in the reverse of their opening order. The Gui is static state shared by the tests, so
 * the fixture resets it on both sides of each one.
 */
#include "engine/platform/Gui.h"

#include <gtest/gtest.h>

#include "engine/runtime/Console.h"

namespace {

using eng::Gui;
using eng::GuiCommandKind;
using Kind = GuiCommandKind;

class GuiTest : public testing::Test {
protected:
    void SetUp() override { Gui::Reset(); }
    void TearDown() override { Gui::Reset(); }

    static std::vector<Kind> Kinds() {
        std::vector<Kind> kinds;
        for (const auto& command : Gui::LastPass()) kinds.push_back(command.kind);
        return kinds;
    }
};

TEST_F(GuiTest, APassRecordsNestedDrawingInOrder) {
    Gui::BeginPass();
    Gui::BeginArea({10, 20, 600, 700});
    // The scroll position comes back unclamped: 1e30 is far beyond the 600 unit view, yet the
    // caller gets the same vector to keep.
    eng::GuiVector kept = Gui::BeginScrollView({3, 1e30f}, 600, 600);
    Gui::Label("[WARN]Backend-A.B->C: x\n");
    Gui::EndScrollView();
    Gui::BeginHorizontal();
    Gui::Box({0, 0, 50, 20}, "box");
    EXPECT_FALSE(Gui::Button("Retry", 35, 100));
    Gui::EndHorizontal();
    Gui::EndArea();
    Gui::EndPass();

    EXPECT_EQ(kept, (eng::GuiVector{3, 1e30f}));
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::BeginArea, Kind::BeginScrollView, Kind::Label, Kind::EndScrollView,
                                          Kind::BeginHorizontal, Kind::Box, Kind::Button, Kind::EndHorizontal,
                                          Kind::EndArea}));
    const auto& pass = Gui::LastPass();
    EXPECT_EQ(pass[0].rect, (eng::GuiRect{10, 20, 600, 700}));
    EXPECT_EQ(pass[2].text, "[WARN]Backend-A.B->C: x\n");
    // The label sits inside the area and the scroll view, hence depth 2. A closing command carries
    // the depth of its opener, so the final EndArea is back at 0.
    EXPECT_EQ(pass[2].depth, 2);
    EXPECT_EQ(pass[6].maxWidth, 100);
    EXPECT_EQ(pass[8].depth, 0);
}

TEST_F(GuiTest, APressAnswersOnceInTheNextPass) {
    // The press waits for a button with the same text. "Other" leaves it pending, the first
    // "Retry" uses it up, and the second one in the same pass gets false.
    Gui::Press("Retry");
    Gui::BeginPass();
    EXPECT_FALSE(Gui::Button("Other"));
    EXPECT_TRUE(Gui::Button("Retry"));
    EXPECT_FALSE(Gui::Button("Retry"));
    Gui::EndPass();
    Gui::BeginPass();
    EXPECT_FALSE(Gui::Button("Retry"));
    Gui::EndPass();
}

TEST_F(GuiTest, UnbalancedGroupsAreReportedAndClosed) {
    eng::ConsoleCapture console;
    Gui::BeginPass();
    Gui::EndArea();
    Gui::BeginArea({0, 0, 1, 1});
    Gui::BeginHorizontal();
    Gui::EndScrollView();
    Gui::EndPass();

    EXPECT_EQ(console.Texts(eng::ConsoleStream::Error),
              (std::vector<std::string>{"Gui: EndArea without a matching BeginArea",
                                        "Gui: EndScrollView without a matching BeginScrollView",
                                        "Gui: the pass ended with BeginHorizontal still open"}));
    // The two stray End calls leave no command. EndPass closes what is still open from the inside
    // out, horizontal before area, and reports just the innermost group.
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::BeginArea, Kind::BeginHorizontal, Kind::EndHorizontal, Kind::EndArea}));
}

}  // namespace
