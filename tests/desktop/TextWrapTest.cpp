// The window draws a text on the lines the headless layout finds.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/FontFaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/desktop/GameWindow.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/kit/TempDir.h"

namespace {

using desktop_test::GameWindow;

// A text box at the canvas's own pixel scale (1920 x 1080 in a window of that size).
constexpr const char* SCENE = R"(<?xml version="1.0"?>
<scene>
  <object name="Canvas">
    <component type="Canvas"/>
    <object name="Box">
      <component type="RectTransform">
        <field name="anchorMin">0 1</field><field name="anchorMax">0 1</field><field name="pivot">0 1</field>
        <field name="anchoredPosition">100 -100</field><field name="sizeDelta">%WIDTH% 300</field>
      </component>
      <component type="Text">
        <field name="font">ARIALUNI</field><field name="fontSize">40</field><field name="color">1 1 1 1</field>
        <field name="text">%TEXT%</field>
      </component>
    </object>
  </object>
</scene>
)";

// Replaces the first occurrence only. For a missing key find returns npos, and replace then throws
// std::out_of_range. The value goes in unescaped, so a text with < or & would break the scene's
// XML.
std::string Fill(std::string text, const std::string& key, const std::string& value) {
    text.replace(text.find(key), key.size(), value);
    return text;
}

struct WrapCase {
    const char* text;
    int width;
};

class TextWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTest, TheWindowBreaksWhereTheHeadlessLayoutDoes) {
    REQUIRE_VIRTUAL_DISPLAY();
    const WrapCase c = GetParam();
    // Declared before the window, so the folder is destroyed after it.
    kit::TempDir assets;
    std::filesystem::create_directories(assets / "scenes");
    std::filesystem::create_directories(assets / "Fonts");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the scene is loaded.
    std::ofstream(assets / "scenes/Wrap.scene")
        << Fill(Fill(SCENE, "%WIDTH%", std::to_string(c.width)), "%TEXT%", c.text);
    std::filesystem::copy_file(std::filesystem::path(MAREVO_SOURCE_DIR_PATH) / "assets/Fonts/ARIALUNI.font",
                               assets / "Fonts/ARIALUNI.font");
    GameWindow window(assets.Path(), 1920, 1080);
    ASSERT_TRUE(window.Opened()) << window.Error();
    auto load = window.Engine().Scenes().LoadSceneAsync("Wrap", eng::LoadSceneMode::Single);
    ASSERT_TRUE(window.FramesUntil(20, [&] { return load->IsDone(); }));
    window.Frames(2);
    ASSERT_EQ(eng::Screen::Width(), 1920);

    eng::Scene* scene = window.Engine().Scenes().GetSceneByName("Wrap");
    const eng::Text& text = *scene->GetRootObjects().front()->RequireChild<eng::Text>("Box");
    ASSERT_NE(text.GetSettings().faces, nullptr) << "the text measures with the real font";
    const std::vector<int> lineStarts = text.GetLineStarts();
    ASSERT_GE(lineStarts.size(), 2u) << "the case is meant to wrap";

    // Headless, the same text measures the same: a fresh layout, no window involved.
    const eng::PlacedText placed = eng::PlaceText(text.text, text.GetSettings());
    ASSERT_EQ(placed.lines.size(), lineStarts.size());
    for (size_t k = 0; k < lineStarts.size(); ++k) {
        if (k > 0) {
            EXPECT_EQ(placed.lines[k].glyphs.front().index, lineStarts[k]) << "line " << k;
        }
    }

    // Drawn: each line's ink ends inside its last character's advance, where
    // its measured width says, and starts at the box's left edge. Only the
    // rows between x-height and baseline are read, where neighbouring lines'
    // ascenders and descenders never reach.
    const eng::PixelImage frame = window.Capture();
    const eng::Rect box = eng::RectTransform::Of(text.Object()).GetWorldRect();
    // World y points up while frame rows count down. The box hangs 100 below the canvas's top, so
    // its max.y is 980 and top is row 100.
    const int top = static_cast<int>(1080 - box.max.y);
    for (size_t k = 0; k < placed.lines.size(); ++k) {
        int first = -1, last = -1;
        for (int y = top + static_cast<int>(k) * 40 + 16; y < top + static_cast<int>(k) * 40 + 32; ++y) {
            // The whole width of the frame is scanned, not just the box, so ink that runs out of
            // the box is seen too.
            for (int x = 0; x < frame.width; ++x) {
                if (desktop_test::PixelAt(frame, x, y).r > 0.5f) {
                    if (first < 0 || x < first) first = x;
                    last = std::max(last, x);
                }
            }
        }
        ASSERT_GE(first, 0) << "no ink on line " << k;
        const float measuredRight = box.min.x + placed.lines[k].width;
        EXPECT_NEAR(first, box.min.x, 6.0) << "line " << k;
        // For a line measured at 560 from x 100, with a last advance of 20, the last inked column
        // must lie between 640 and 662. A window that broke a word earlier or later would end its
        // line well away from there.
        const float lastAdvance = text.GetSettings().faces->Advance(placed.lines[k].glyphs.back().codePoint, 40);
        EXPECT_LE(last, measuredRight + 2.0f) << "line " << k;
        EXPECT_GE(last, measuredRight - lastAdvance) << "line " << k;
        // This bound does not lean on the measured width: a box 700 wide ends at x 800 whatever
        // the layout says.
        EXPECT_LE(last, box.max.x) << "line " << k << " is wider than its box";
    }
}

// The English and Russian texts can break at their spaces; the Japanese one has none and has to
// break between characters.
INSTANTIATE_TEST_SUITE_P(Scripts, TextWrapTest,
                         ::testing::Values(WrapCase{"Welcome aboard, travel agent: your first client waits", 700},
                                           WrapCase{"Добро пожаловать на борт, турагент", 500},
                                           WrapCase{"旅行代理店へようこそ。最初のお客様がお待ちです。", 600}));

}  // namespace
