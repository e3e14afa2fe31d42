/*
 * Takes the shipped game from its first scene to the map and gives tests its objects and frames.
 * The layout decides both the window size and which menu and user-interface scenes are waited for.
 * Boot has to succeed before Menu() is used, and ReachUi before Ui(), since both dereference a
 * root that is null until its scene is there. LoadSampleContent stands apart from the window and
 * fills the data manager through the global one, which must exist by then.
 */
#include "tests/desktop/ShippedGameWindow.h"

#include <filesystem>
#include <utility>

#include "core/managers/GlobalManager.h"
#include "data/managers/DataManager.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Png.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/kit/DataTestKit.h"

namespace desktop_test {

namespace {

// Long enough for the start-up to load its scenes on the software rasteriser.
constexpr int START_FRAMES = 900;

std::filesystem::path SourceFolder() { return std::filesystem::path(MAREVO_SOURCE_DIR_PATH); }

}  // namespace

// Multiplying first keeps the integer division exact for the usual height: 1080 * 16 / 9 is 1920,
// and the wide layout's 1080 * 13 / 6 is 2340.
Layout StandardLayout(int height) { return Layout{height * 16 / 9, "UIMenu_Mobile", "UIScene_Mobile", height}; }

Layout WideLayout(int height) { return Layout{height * 13 / 6, "UIMenu_Mobile_3", "UIScene_Mobile_3", height}; }

std::string LayoutName(const ::testing::TestParamInfo<Layout>& info) {
    // Scene names do not depend on the height, so comparing with the default wide layout works for
    // any height.
    return info.param.menu == WideLayout().menu ? "Wide" : "Standard";
}

void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.ui << " " << layout.width << "x" << layout.height;
}

// The base is built before `layout`, so it reads the size from `shape` before the move.
ShippedGameWindow::ShippedGameWindow(Layout shape)
    : GameWindow(SourceFolder() / "assets", shape.width, shape.height), layout(std::move(shape)) {}

::testing::AssertionResult ShippedGameWindow::Boot() {
    (void)Engine().Scenes().LoadSceneAsync("Boot", eng::LoadSceneMode::Single);
    // The load's own result is ignored; the menu root appearing is the sign of success. 900 frames
    // are 15 seconds of game time.
    if (!FramesUntil(START_FRAMES, [&] { return Root(layout.menu) != nullptr; })) {
        return ::testing::AssertionFailure() << "the menu scene never loaded";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ShippedGameWindow::ReachUi(const std::function<bool()>& ready) {
    Menu().RequireChild<eng::Animator>("Canvas/Loading")->SetTrigger("Hide");
    // `ready` is asked only once the root exists, so it may use Ui() itself.
    if (!FramesUntil(START_FRAMES, [&] { return Root(layout.ui) != nullptr && ready(); })) {
        return ::testing::AssertionFailure() << "the user-interface scene or its views never came up";
    }
    Ui().RequireChild("Canvas/UI/Fading/Game_Fading")->SetActive(false);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ShippedGameWindow::Start(const std::function<bool()>& ready) {
    ::testing::AssertionResult booted = Boot();
    // Stopping here keeps Boot's message and keeps ReachUi from using a menu that never loaded.
    if (!booted) return booted;
    return ReachUi(ready);
}

eng::SceneObject* ShippedGameWindow::Root(const std::string& scene) {
    eng::Scene* found = Engine().Scenes().GetSceneByName(scene);
    // Null covers both a scene that is not found and one that has no root objects yet, which lets
    // the waits above poll it. The scene keeps ownership of the object.
    return found && !found->GetRootObjects().empty() ? found->GetRootObjects().front() : nullptr;
}

void ShippedGameWindow::HideLogin() {
    // The login is looked up with a null check because not every menu has one, unlike the children
    // fetched with RequireChild.
    if (eng::SceneObject* login = Menu().FindChild("Canvas/Login")) login->SetActive(false);
}

void ShippedGameWindow::ClearTheMap() {
    Ui().RequireChild("Canvas/UI/Consigne")->SetActive(false);
    HideLogin();
}

PixelRect ShippedGameWindow::PixelsOf(eng::SceneObject& object) {
    return ToPixels(eng::RectTransform::Of(object).GetWorldRect(), layout.height);
}

PixelRect ShippedGameWindow::PixelsOf(const std::string& uiPath) { return PixelsOf(*Ui().RequireChild(uiPath)); }

::testing::AssertionResult ShippedGameWindow::Save(const eng::PixelImage& frame, const std::string& fileName) {
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / fileName;
    if (!eng::Png::WriteFile(file, frame).Ok()) return ::testing::AssertionFailure() << "could not write " << file;
    return ::testing::AssertionSuccess();
}

eng::PixelImage ShippedGameWindow::Shot(const std::string& name) {
    eng::PixelImage frame = Capture();
    // A failed write marks the test as failed but does not end it, and the frame is still
    // returned. The scene name in the file name keeps the two layouts' pictures apart.
    EXPECT_TRUE(Save(frame, name + "_" + layout.ui + ".png"));
    return frame;
}

::testing::AssertionResult LoadSampleContent() {
    const std::filesystem::path game = SourceFolder() / "content" / "Game";
    jyr::managers::DataManager& data = *jyr::managers::GlobalManager::Instance()->dataManager;
    // Loading stops at the first file that is rejected, so the ones after it are not read.
    if (!data.SetData_Cards(datatest::ReadFileBytes(game / "Cards.xml")) ||
        !data.SetData_LocCards(datatest::ReadFileBytes(game / "English" / "Cards_English.xml")) ||
        !data.SetData_Map(datatest::ReadFileBytes(game / "Map.xml")) ||
        !data.SetData_LocMap(datatest::ReadFileBytes(game / "English" / "Map_English.xml"))) {
        return ::testing::AssertionFailure() << "the sample content of " << game << " was rejected";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace desktop_test
