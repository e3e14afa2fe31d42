// What the renderer makes of widget states, transparency, clipping and rich
// text, read back from a frame drawn at the canvas's own pixel scale.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/object/SceneObject.h"
#include "engine/platform/Png.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RichTextColors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Utf16.h"
#include "tests/desktop/GameWindow.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/kit/TempDir.h"

namespace {

using desktop_test::GameWindow;
using desktop_test::Near;
using desktop_test::PixelAt;

// Anchors and pivot all sit at the bottom left, so x and y count from the parent's bottom-left
// corner, y up. The Checkmark at 50, 50 inside the Toggle at 700, 100 therefore covers x 750 to
// 850 and y 150 to 250, which is what the tests' probe points rely on.
std::string Rect(int x, int y, int w, int h) {
    return "<component type=\"RectTransform\"><field name=\"anchorMin\">0 0</field><field name=\"anchorMax\">0 0</field>"
           "<field name=\"pivot\">0 0</field><field name=\"anchoredPosition\">" +
           std::to_string(x) + " " + std::to_string(y) + "</field><field name=\"sizeDelta\">" + std::to_string(w) +
           " " + std::to_string(h) + "</field></component>";
}

// The widgets stand apart so that a probe of one never reads another; moving one means moving its
// probes. The rich text's tags are escaped, otherwise the XML reader would take them for elements.
// The Curtain is the canvas's last child, to lie over the others, and starts inactive so that it
// covers nothing until its own test switches it on.
std::string Scene() {
    return R"(<?xml version="1.0"?>
<scene>
  <object name="EventSystem"><component type="EventSystem"/></object>
  <object name="Canvas">
    <component type="Canvas"/>
    <object name="Faded">)" + Rect(100, 100, 200, 200) + R"(
      <component type="CanvasGroup"><field name="alpha">0.5</field></component>
      <component type="Image"><field name="color">1 0 0 1</field></component>
    </object>
    <object name="Scroll">)" + Rect(400, 100, 200, 200) + R"(
      <component type="ScrollRect"><field name="content">Canvas/Scroll/Content</field></component>
      <object name="Content">)" + Rect(-100, -100, 400, 400) + R"(
        <component type="Image"><field name="color">0 1 0 1</field></component>
      </object>
    </object>
    <object name="Toggle">)" + Rect(700, 100, 200, 200) + R"(
      <component type="Toggle"><field name="isOn">false</field></component>
      <object name="Checkmark">)" + Rect(50, 50, 100, 100) + R"(
        <component type="Image"><field name="color">0 0 1 1</field></component>
      </object>
    </object>
    <object name="Disabled">)" + Rect(1000, 100, 200, 200) + R"(
      <component type="Image"><field name="color">1 1 1 1</field></component>
      <component type="Button"><field name="interactable">false</field></component>
    </object>
    <object name="Rich">)" + Rect(100, 500, 800, 100) + R"(
      <component type="Text">
        <field name="font">ARIALUNI</field><field name="fontSize">80</field><field name="color">1 1 1 1</field>
        <field name="text">&lt;color=#FF0000&gt;MMMM&lt;/color&gt;MMMM</field>
      </component>
    </object>
    <object name="Field">)" + Rect(1000, 500, 600, 100) + R"(
      <component type="InputField"><field name="textComponent">Canvas/Field/Text</field></component>
      <object name="Text">)" + Rect(0, 0, 600, 100) + R"(
        <component type="Text"><field name="font">ARIALUNI</field><field name="fontSize">60</field>
          <field name="color">1 1 1 1</field></component>
      </object>
    </object>
    <object name="Curtain" active="false">
      <component type="RectTransform"><field name="anchorMin">0 0</field><field name="anchorMax">1 1</field><field name="sizeDelta">0 0</field></component>
      <component type="Image"><field name="color">0.2 0.3 0.4 1</field></component>
    </object>
  </object>
</scene>
)";
}

// The background where nothing is drawn. The expected colours of half-transparent widgets are
// blended with it, so a new clear colour has to be changed here too.
const eng::Color NIGHT{0.063f, 0.078f, 0.110f, 1.0f};

class WidgetDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        std::filesystem::create_directories(assets / "scenes");
        std::filesystem::create_directories(assets / "Fonts");
        std::ofstream(assets / "scenes/Widgets.scene") << Scene();
        std::filesystem::copy_file(std::filesystem::path(MAREVO_SOURCE_DIR_PATH) / "assets/Fonts/ARIALUNI.font",
                                   assets / "Fonts/ARIALUNI.font");
        window = std::make_unique<GameWindow>(assets.Path(), 1920, 1080);
        ASSERT_TRUE(window->Opened()) << window->Error();
        auto load = window->Engine().Scenes().LoadSceneAsync("Widgets", eng::LoadSceneMode::Single);
        // A load that ends in failure never meets this condition, so it fails here and not later
        // in a lookup.
        ASSERT_TRUE(window->FramesUntil(20, [&] { return load->IsDone() && load->Succeeded(); }));
        window->Frames(2);
    }
    // Takes a path below the Canvas. The scene has a second root, the EventSystem, so the roots
    // are searched by name. Inactive objects are found as well, which the Curtain's test needs.
    eng::SceneObject& Find(const char* path) {
        for (eng::SceneObject* root : window->Engine().Scenes().GetSceneByName("Widgets")->GetRootObjects()) {
            if (root->Name() == "Canvas") return *root->RequireChild(path);
        }
        throw std::runtime_error("no canvas");
    }
    // A UI point (y up) of the 1920 x 1080 frame.
    eng::Color At(const eng::PixelImage& frame, int x, int y) { return PixelAt(frame, x, 1080 - 1 - y); }

    // Declared before the window, so the files are removed only after the window is gone.
    kit::TempDir assets;
    std::unique_ptr<GameWindow> window;
};

TEST_F(WidgetDrawingTest, GroupsFadeScrollRectsClipTogglesShowTheirMarkAndDisabledButtonsGreyOut) {
    eng::PixelImage frame = window->Capture();
    ASSERT_EQ(frame.width, 1920);
    // Red at half alpha over the background: 0.5 + 0.5 * 0.063 gives a red of about 0.53, while
    // green and blue are half of the background's.
    const eng::Color halfRed{0.5f + 0.5f * NIGHT.r, 0.5f * NIGHT.g, 0.5f * NIGHT.b, 1};
    EXPECT_TRUE(Near(At(frame, 200, 200), halfRed, 4));

    EXPECT_TRUE(Near(At(frame, 500, 200), {0, 1, 0, 1}, 2)) << "the content inside its viewport";
    // The content covers x 300 to 700 and y 0 to 400, the viewport x 400 to 600 and y 100 to 300.
    // The four points lie on the content but beyond one side of the viewport each, so a missing
    // clip would turn them green.
    for (const auto& [x, y] : {std::pair{350, 200}, std::pair{650, 200}, std::pair{500, 60}, std::pair{500, 340}})
        EXPECT_TRUE(Near(At(frame, x, y), NIGHT, 2)) << "content outside the viewport at " << x << "," << y;

    EXPECT_TRUE(Near(At(frame, 800, 200), NIGHT, 2)) << "an off toggle hides its mark";
    // White tinted to 0.78 and drawn at half alpha: the red comes to 0.39 + 0.03, about 0.42.
    const eng::Color grey{0.5f * 0.78f + 0.5f * NIGHT.r, 0.5f * 0.78f + 0.5f * NIGHT.g, 0.5f * 0.78f + 0.5f * NIGHT.b, 1};
    EXPECT_TRUE(Near(At(frame, 1100, 200), grey, 4)) << "a disabled button is greyed and faded";

    Find("Toggle").GetComponent<eng::Toggle>()->SetIsOn(true);
    window->Frames(1);
    frame = window->Capture();
    EXPECT_TRUE(Near(At(frame, 800, 200), {0, 0, 1, 1}, 2)) << "an on toggle shows its mark";
}

TEST_F(WidgetDrawingTest, RichTextColoursItsSpansAndAFocusedFieldShowsItsSelection) {
    const eng::PixelImage frame = window->Capture();
    // Inked pixels of the first four letters are red, of the last four white:
    // every red one left of every white one.
    int red = 0, white = 0, lastRed = 0, firstWhite = 1920;
    for (int y = 500; y < 600; ++y) {
        for (int x = 100; x < 900; ++x) {
            const eng::Color c = At(frame, x, y);
            if (c.r < 0.7f) continue;  // no ink, or only its edge
            // A pixel that is neither clearly red nor clearly white is counted in neither group,
            // so blended edges do not disturb the order check.
            if (c.g < 0.3f && c.b < 0.3f) {
                ++red;
                lastRed = std::max(lastRed, x);
            } else if (c.g > 0.7f && c.b > 0.7f) {
                ++white;
                firstWhite = std::min(firstWhite, x);
            }
        }
    }
    EXPECT_GT(red, 1000);
    EXPECT_GT(white, 1000);
    // With no ink at all this would hold as well, 0 against 1920, so it means something only
    // together with the two counts above.
    EXPECT_LT(lastRed, firstWhite);

    auto& field = *Find("Field").GetComponent<eng::InputField>();
    // The field has to be selected to be focused, and a frame has to run before that is checked.
    eng::EventSystem::Current()->SetSelectedGameObject(&field.Object());
    field.SetText("abcdef");
    // Anchor 0 and focus 3 select "abc". The caret is the focus end of the selection, hence the 3
    // expected below.
    field.SetSelectionAnchorPosition(0);
    field.SetSelectionFocusPosition(3);
    window->Frames(1);
    const eng::PixelImage selected = window->Capture();
    ASSERT_TRUE(field.IsFocused());
    EXPECT_EQ(field.GetSelectionAnchorPosition(), 0);
    EXPECT_EQ(field.GetCaretPosition(), 3);
    (void)eng::Png::WriteFile(std::filesystem::path(testing::TempDir()) / "widgets.png", selected);
    int highlighted = 0;
    for (int x = 1000; x < 1600; ++x) {
        const eng::Color c = At(selected, x, 543);  // under the baseline, inside the line
        // Counts bluish columns. White letters have equal channels and the background's blue is
        // only 0.047 above its red, so neither passes the 0.15 margin.
        highlighted += (c.b > c.r + 0.15f) ? 1 : 0;
    }
    EXPECT_GT(highlighted, 40) << "the selection is drawn behind the first three letters";
    // A highlight across the whole field would count up to 600 columns.
    EXPECT_LT(highlighted, 300) << "and only behind them";
}

TEST_F(WidgetDrawingTest, NothingIsDrawnUnderAnOpaqueImageOverTheWholeScreen) {
    window->Frames(1);
    // The count without the curtain, kept as the measure for the see-through case.
    const int everything = window->Platform().Renderer().LastDrawCalls();
    eng::SceneObject& curtain = Find("Curtain");
    curtain.SetActive(true);
    window->Frames(1);
    eng::PixelImage frame = window->Capture();
    // The one call left is the curtain's own: whatever lies under it has been left out, not just
    // painted over.
    EXPECT_EQ(window->Platform().Renderer().LastDrawCalls(), 1);
    EXPECT_TRUE(Near(At(frame, 500, 200), {0.2f, 0.3f, 0.4f, 1}, 2));

    // A curtain one can see through hides nothing.
    curtain.GetComponent<eng::Image>()->color.a = 0.5f;
    window->Frames(1);
    frame = window->Capture();
    EXPECT_GT(window->Platform().Renderer().LastDrawCalls(), 1);
    // The curtain may add one call to those of the open scene and no more.
    EXPECT_LE(window->Platform().Renderer().LastDrawCalls(), everything + 1);
    // Half curtain, half green: 0.5 * 0.2 is 0.1, 0.5 * 0.3 + 0.5 * 1 is 0.65, and 0.5 * 0.4 is
    // 0.2.
    EXPECT_TRUE(Near(At(frame, 500, 200), {0.1f, 0.65f, 0.2f, 1}, 3)) << "the green content shows through";
}

TEST(RichTextColorsTest, SpansOpenCloseAndNestAndABadColourKeepsTheOuterOne) {
    const eng::Color white{1, 1, 1, 1};
    // The digits 1 to 6 mark the places to ask about. The lookup takes a digit's first occurrence,
    // so none of them may appear inside a tag; the hex colours here use only letters and 0.
    const std::u16string text = eng::ToUtf16("1<color=#ff0000>2<color=blue>3</color>4</color>5<color=#zz>6</color>");
    const eng::RichTextColors colors(text, white);
    const auto at = [&](char16_t ch) { return colors.At(static_cast<int>(text.find(ch))); };
    EXPECT_EQ(at(u'1'), white);
    EXPECT_EQ(at(u'2'), (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(at(u'3'), (eng::Color{0, 0, 1, 1}));
    // The inner closing tag brings back the red of the span around it, not the base colour.
    EXPECT_EQ(at(u'4'), (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(at(u'5'), white);
    EXPECT_EQ(at(u'6'), white);
    // With eight digits the last two are the alpha: 80 in hex is 128.
    EXPECT_EQ(eng::RichTextColors::Parse(u"#11223380")->a, 128.0f / 255.0f);
    EXPECT_EQ(eng::RichTextColors::Parse(u"\"#000000\"")->r, 0.0f);
    for (const char16_t* bad : {u"#12345", u"#GG0000", u"mauve", u""}) EXPECT_FALSE(eng::RichTextColors::Parse(bad));
}

TEST(LetterboxTest, TheScreenKeepsItsLayoutsShapeCentredInTheWindow) {
    // Each row gives a window and the screen expected in it. For 800 x 600 the height is 800 * 9 /
    // 16 = 450, which leaves two bars of 75. For 3000 x 1000 the wide shape, 2340 : 1080, gives a
    // width of 2167, and half of the remaining 833 is cut to 416.
    const struct {
        glm::ivec2 window, offset, size;
    } cases[] = {
        {{1920, 1080}, {0, 0}, {1920, 1080}},    // the layout itself
        {{960, 540}, {0, 0}, {960, 540}},        // the same shape, smaller
        {{800, 600}, {0, 75}, {800, 450}},       // narrower: bars above and below
        {{2340, 1080}, {0, 0}, {2340, 1080}},    // wider than 2:1: the wide layout
        {{3000, 1000}, {416, 0}, {2167, 1000}},  // wider still: bars left and right
        {{2000, 1000}, {111, 0}, {1778, 1000}},  // exactly 2:1 keeps the standard layout
        {{0, 0}, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        const eng::Letterbox box = eng::Letterbox::Fit(c.window);
        EXPECT_EQ(box.offset, c.offset) << c.window.x << "x" << c.window.y;
        EXPECT_EQ(box.size, c.size) << c.window.x << "x" << c.window.y;
    }
    const eng::Letterbox box = eng::Letterbox::Fit({800, 600});
    // Window points count down from the window's top, screen points up from the screen's bottom.
    // Row 75 is the screen's top edge, so its y is 450; row 525 is the bottom edge, y 0.
    EXPECT_EQ(box.ToScreen({0, 75}), glm::vec2(0, 450));     // the screen's top-left corner
    EXPECT_EQ(box.ToScreen({800, 525}), glm::vec2(800, 0));  // its bottom-right corner
    EXPECT_EQ(box.ToWindow(box.ToScreen({123, 321})), glm::vec2(123, 321));
}

}  // namespace
