#pragma once

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/platform/PixelImage.h"
#include "tests/desktop/GameWindow.h"

namespace desktop_test {

// A phone layout: the window's size and the menu and user-interface scenes the
// start-up picks for it.
struct Layout {
    int width;
    std::string menu, ui;
    int height = 1080;
};
// The standard 16:9 layout and the 19.5:9 one of screens wider than 2:1, at a screen height.
Layout StandardLayout(int height = 1080);
Layout WideLayout(int height = 1080);
// "Standard" or "Wide", the name of a test run on that layout.
std::string LayoutName(const ::testing::TestParamInfo<Layout>& info);
// A layout as the test listing shows it, "UIScene_Mobile 1920x1080", rather than its bytes.
void PrintTo(const Layout& layout, std::ostream* out);

// The shipped game in a window at a layout, started as the player would see it
// up to the map: "Boot" loaded, the menu's loading overlay hidden and the map's
// fade switched off. What a test hides beyond that is the test's own.
class ShippedGameWindow : public GameWindow {
public:
    explicit ShippedGameWindow(Layout layout);

    // Loads "Boot" and ticks until the menu scene's root is there.
    ::testing::AssertionResult Boot();
    // Hides the menu's loading overlay, ticks until the user-interface scene's
    // root is there and `ready` holds, then switches off the map's fade.
    ::testing::AssertionResult ReachUi(const std::function<bool()>& ready = [] { return true; });
    // Both, in that order.
    ::testing::AssertionResult Start(const std::function<bool()>& ready = [] { return true; });

    // The first root object of a loaded scene, or null while it has none.
    eng::SceneObject* Root(const std::string& scene);
    eng::SceneObject& Menu() { return *Root(layout.menu); }
    eng::SceneObject& Ui() { return *Root(layout.ui); }
    // Switches off the menu's login popup where the menu has one.
    void HideLogin();
    // The login popup and the map's instruction bar switched off, so a popup
    // a test opens shows over the bare map.
    void ClearTheMap();

    // An object's world rect as image rows from the top of the screen.
    PixelRect PixelsOf(eng::SceneObject& object);
    // The same for an object of the user-interface scene, by its path.
    PixelRect PixelsOf(const std::string& uiPath);

    // Writes a frame as a PNG of that name into the test's temporary folder.
    ::testing::AssertionResult Save(const eng::PixelImage& frame, const std::string& fileName);
    // The last frame, also written as "<name>_<ui scene>.png".
    eng::PixelImage Shot(const std::string& name);

private:
    Layout layout;
};

// The sample content's cards and map, with their English texts, stored in the
// data manager as the download would have stored them.
::testing::AssertionResult LoadSampleContent();

}  // namespace desktop_test
