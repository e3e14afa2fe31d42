// Input through the window: SDL events in, the event system's handlers out,
// aligned with what is drawn whatever the window's size.
#include <gtest/gtest.h>

#include <fstream>

#include "app/Screenshots.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Png.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/desktop/GameWindow.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/kit/TempDir.h"

namespace {

using desktop_test::GameWindow;

// A 1920 x 1080 canvas: a button, a second button under a covering panel,
// and two input fields.
constexpr const char* CONTROLS = R"(<?xml version="1.0"?>
<scene>
  <object name="EventSystem"><component type="EventSystem"/></object>
  <object name="Canvas">
    <component type="Canvas"/>
    <component type="CanvasScaler">
      <field name="uiScaleMode">1</field><field name="referenceResolution">1920 1080</field>
      <field name="matchWidthOrHeight">1</field>
    </component>
    <object name="Ok">
      <component type="RectTransform"><field name="anchoredPosition">-500 200</field><field name="sizeDelta">300 120</field></component>
      <component type="Image"><field name="color">0.122 0.541 0.541 1</field></component>
      <component type="Button"/>
    </object>
    <object name="Covered">
      <component type="RectTransform"><field name="anchoredPosition">400 200</field><field name="sizeDelta">300 120</field></component>
      <component type="Image"><field name="color">1 0 0 1</field></component>
      <component type="Button"/>
    </object>
    <object name="Cover">
      <component type="RectTransform"><field name="anchoredPosition">400 200</field><field name="sizeDelta">500 300</field></component>
      <component type="Image"><field name="color">0.957 0.945 0.918 1</field></component>
    </object>
    <object name="Name">
      <component type="RectTransform"><field name="anchoredPosition">0 -150</field><field name="sizeDelta">800 80</field></component>
      <component type="Image"><field name="color">1 1 1 1</field></component>
      <component type="InputField"><field name="textComponent">Canvas/Name/Text</field></component>
      <object name="Text">
        <component type="RectTransform"><field name="anchorMin">0 0</field><field name="anchorMax">1 1</field><field name="sizeDelta">-20 0</field></component>
        <component type="Text"><field name="font">ARIALUNI</field><field name="fontSize">40</field><field name="color">0 0 0 1</field></component>
      </object>
    </object>
    <object name="Email">
      <component type="RectTransform"><field name="anchoredPosition">0 -300</field><field name="sizeDelta">800 80</field></component>
      <component type="Image"><field name="color">1 1 1 1</field></component>
      <component type="InputField"><field name="textComponent">Canvas/Email/Text</field></component>
      <object name="Text">
        <component type="RectTransform"><field name="anchorMin">0 0</field><field name="anchorMax">1 1</field><field name="sizeDelta">-20 0</field></component>
        <component type="Text"><field name="font">ARIALUNI</field><field name="fontSize">40</field><field name="color">0 0 0 1</field></component>
      </object>
    </object>
  </object>
</scene>
)";

// The window is half the canvas's reference size, so canvas units and window pixels differ and a
// test that mixes them up misses its target.
class WindowInputTest : public ::testing::Test {
protected:
    // The files are written before the window opens on their folder, and the handlers are added
    // only after the load has succeeded, because they need the scene's buttons. A skip or a failed
    // ASSERT leaves here and keeps the test body from running.
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        std::filesystem::create_directories(assets / "scenes");
        std::filesystem::create_directories(assets / "Fonts");
        std::ofstream(assets / "scenes" / "Controls.scene") << CONTROLS;
        std::filesystem::copy_file(std::filesystem::path(MAREVO_SOURCE_DIR_PATH) / "assets/Fonts/ARIALUNI.font",
                                   assets / "Fonts/ARIALUNI.font");
        window = std::make_unique<GameWindow>(assets.Path(), 960, 540);
        ASSERT_TRUE(window->Opened()) << window->Error();
        auto load = window->Engine().Scenes().LoadSceneAsync("Controls", eng::LoadSceneMode::Single);
        ASSERT_TRUE(window->FramesUntil(20, [&] { return load->IsDone(); }));
        ASSERT_TRUE(load->Succeeded()) << load->Error();
        window->Frames(2);
        // Both buttons report into the same list, so a click that lands on the wrong one shows up
        // by name. The captured name points to a string literal, which outlives the handler.
        for (const char* name : {"Ok", "Covered"}) {
            // The fixture outlives the scene's buttons.
            Object(name)
                .GetComponent<eng::Button>()
                ->onClick.Add(eng::HandlerKey::Explicit(this), [this, name] { clicks.push_back(name); })
                .Release();
        }
    }

    // Finds an object by its path below the Canvas and throws when the scene has no such root.
    // Nothing is cached; each call starts from the loaded scene.
    eng::SceneObject& Object(const std::string& path) {
        eng::Scene* scene = window->Engine().Scenes().GetSceneByName("Controls");
        for (eng::SceneObject* root : scene->GetRootObjects()) {
            if (root->Name() == "Canvas") return *root->RequireChild(path);
        }
        throw std::runtime_error("no canvas");
    }
    // The window point at the drawn centre of an object.
    glm::vec2 CentreOf(const std::string& path) {
        // Holds for the window's current size only: after a resize the point has to be asked for
        // again.
        return window->ToWindow(eng::RectTransform::Of(Object(path)).GetWorldRect().Center());
    }

    kit::TempDir assets;
    std::unique_ptr<GameWindow> window;
    // The names of the clicked buttons in order. The tests compare the whole list, so a click
    // reported twice fails just like a missing one.
    std::vector<std::string> clicks;
};

TEST_F(WindowInputTest, AClickAndATouchReachAButtonAndACoveringPanelTakesTheClick) {
    window->Click(CentreOf("Ok"));
    window->Frames(3);
    EXPECT_EQ(clicks, std::vector<std::string>{"Ok"});

    window->Touch(CentreOf("Ok"), 42);
    window->Frames(3);
    // Exactly one new entry: SDL can also report a touch as a mouse click, and handling both would
    // add a third "Ok".
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "Ok"}));

    // The covered button lies under the panel: the panel is hit, nothing is clicked.
    window->Click(CentreOf("Covered"));
    // The panel has the same centre as the button and comes later among the canvas's children, so
    // it lies on top. It has no Button, and the list must stay as it was for mouse and touch
    // alike.
    window->Touch(CentreOf("Covered"), 7);
    window->Frames(6);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "Ok"}));
}

TEST_F(WindowInputTest, TypedTextLandsInTheSelectedFieldAndTabMovesTheSelection) {
    auto& name = *Object("Name").GetComponent<eng::InputField>();
    auto& email = *Object("Email").GetComponent<eng::InputField>();
    window->Click(CentreOf("Name"));
    window->Frames(3);
    ASSERT_TRUE(name.IsFocused());
    // The text mixes characters of one, two and three UTF-8 bytes, so input that is cut or counted
    // by bytes would not come back equal.
    window->TypeText("Zoë 東京");
    window->Frames(2);
    EXPECT_EQ(name.GetText(), "Zoë 東京");

    window->PressKey(SDLK_TAB);
    window->Frames(3);
    // Selection and focus are checked separately: the event system has to name the new field, and
    // the two fields have to agree on which of them takes the typing.
    EXPECT_EQ(eng::EventSystem::Current()->GetCurrentSelectedGameObject(), &email.Object());
    EXPECT_TRUE(email.IsFocused());
    EXPECT_FALSE(name.IsFocused());
    window->TypeText("a@b.fr");
    window->Frames(2);
    EXPECT_EQ(email.GetText(), "a@b.fr");
    // The second text went to the second field alone, and losing the focus did not cost the first
    // field its content.
    EXPECT_EQ(name.GetText(), "Zoë 東京");

    // Shift+Tab goes back, wrapping past the first selectable (the buttons count too).
    SDL_Event shift{};
    // Only the key-down is sent, so Shift counts as held when Tab arrives. It is still down for
    // whatever is added after this in the test.
    shift.type = SDL_KEYDOWN;
    shift.key.keysym.sym = SDLK_LSHIFT;
    SDL_PushEvent(&shift);
    window->PressKey(SDLK_TAB);
    window->Frames(3);
    EXPECT_EQ(eng::EventSystem::Current()->GetCurrentSelectedGameObject(), &name.Object());
}

TEST_F(WindowInputTest, AfterAResizeTheButtonIsHitWhereItIsDrawn) {
    // 4:3 and then very wide: the game screen keeps its shape between bars.
    for (const glm::ivec2 size : {glm::ivec2(800, 600), glm::ivec2(1500, 500)}) {
        window->Resize(size.x, size.y);
        // The resize may take effect some frames after it is asked for. Until the drawable has the
        // new size, the letterbox and the click points would belong to the old one.
        ASSERT_TRUE(window->FramesUntil(200, [&] { return window->Platform().DrawableSize() == size; }))
            << size.x << "x" << size.y;
        window->Frames(2);
        // 800 x 600 gives a screen of 800 x 450 with bars of 75 above and below; 1500 x 500 gives
        // one about 1083 wide with bars of about 208 at the sides. The game must see the screen's
        // size, not the window's.
        const eng::Letterbox box = window->Platform().CurrentLetterbox();
        EXPECT_EQ(eng::Screen::Width(), box.size.x);
        EXPECT_EQ(eng::Screen::Height(), box.size.y);

        const glm::vec2 centre = CentreOf("Ok");
        // The drawn pixel is checked before the click on the same point, so a click that then
        // fails points to the input's mapping and not to the layout.
        EXPECT_TRUE(desktop_test::Near(window->WindowPixel(glm::ivec2(centre)), {0.122f, 0.541f, 0.541f, 1}, 8))
            << "the button is not drawn at " << centre.x << "," << centre.y;
        // Drops the entries of the previous step, so the list holds just this click.
        clicks.clear();
        window->Click(centre);
        window->Frames(3);
        EXPECT_EQ(clicks, std::vector<std::string>{"Ok"}) << size.x << "x" << size.y;

        // A click on a bar is outside the game's screen.
        const glm::vec2 bar = box.offset.y > 0 ? glm::vec2(centre.x, box.offset.y / 2.0f)
                                               : glm::vec2(box.offset.x / 2.0f, centre.y);
        // The point is the middle of a bar: at 800 x 600 it is 37.5 down from the top, at 1500 x
        // 500 about 104 in from the left. Finding black there proves that the click below really
        // aims at a bar.
        EXPECT_TRUE(desktop_test::Near(window->WindowPixel(glm::ivec2(bar)), {0, 0, 0, 1}, 2));
        clicks.clear();
        window->Click(bar);
        window->Frames(3);
        EXPECT_TRUE(clicks.empty());
    }
}

TEST_F(WindowInputTest, FocusAndQuitFromTheWindowReachTheApplication) {
    ASSERT_TRUE(eng::Application::IsFocused());
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    // The event carries the id of the window it concerns, so that it names this one.
    focus.window.windowID = SDL_GetWindowID(window->Platform().Window());
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    window->Frames(1);
    EXPECT_FALSE(eng::Application::IsFocused());
    // The queue holds a copy of the pushed event, so the same struct can be changed and sent
    // again.
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&focus);
    window->Frames(1);
    EXPECT_TRUE(eng::Application::IsFocused());

    // Checked first, so that the quit event is shown to be what sets the flag. It comes after the
    // focus checks, which run while the application is not yet quitting.
    EXPECT_FALSE(eng::Application::IsQuitting());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window->Frames(1);
    EXPECT_TRUE(eng::Application::IsQuitting());
}

TEST_F(WindowInputTest, TheScreenshotKeyWritesTheDrawnFrameUnderTheNextFreeName) {
    // A folder apart from the assets. Its Screenshots subfolder does not exist yet, so saving has
    // to create it. The saving function is called directly; no key event is sent.
    kit::TempDir shots;
    const auto first = app::SaveScreenshot(shots / "Screenshots");
    ASSERT_TRUE(first) << first.error;
    const auto second = app::SaveScreenshot(shots / "Screenshots");
    ASSERT_TRUE(second) << second.error;
    // Two saves in a row must not share a name: the second finds number 1 taken and moves on to 2.
    EXPECT_EQ(first.value->filename(), "screenshot-1.png");
    EXPECT_EQ(second.value->filename(), "screenshot-2.png");
    const auto image = eng::Png::ReadFile(*first.value);
    ASSERT_TRUE(image) << image.error;
    // The picture has the window's size, not the canvas's reference size of 1920 x 1080.
    EXPECT_EQ(image.value->width, 960);
    EXPECT_EQ(image.value->height, 540);
    // The button is in it, where it is drawn.
    const glm::vec2 centre = eng::RectTransform::Of(Object("Ok")).GetWorldRect().Center();
    // The picture's rows count down from the top, hence 540 minus the world y. The world point
    // needs no offset because a 960 x 540 window has no bars.
    EXPECT_TRUE(desktop_test::Near(desktop_test::PixelAt(*image.value, static_cast<int>(centre.x),
                                                         540 - static_cast<int>(centre.y)),
                                   {0.122f, 0.541f, 0.541f, 1}, 4));
}

}  // namespace
