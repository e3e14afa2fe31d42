// A diorama in the game's window: opened from a building pin of the map,
// its camera orbited with the mouse and pinched with two fingers, closed
// back to the map, on both layouts; the screenshots show the diorama's buildings.
// Then a won building's life there: its turning card, a tap on the card's
// back and the construction, the markers of the points of view and of the
// ways on, and a way taken to the next diorama.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

#include <glm/geometric.hpp>

#include "core/managers/AllManagers.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "engine/mesh/Material.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Png.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/Transform.h"
#include "tests/desktop/GameWindow.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/kit/SampleContent.h"
#include "world/DioramaManager.h"
#include "world/EnvironmentManager.h"
#include "world/MouseOrbitImproved.h"
#include "world/ZoomMapManager.h"
#include "world/ZoomMapView.h"

namespace {

using desktop_test::Near;
using desktop_test::PixelAt;

// The sky behind the diorama (Mist of the visual style), the location pin's
// look (Lagoon) and the panel colour of the pins' labels and the tooltip bar (Harbour).
const eng::Color SKY{0.682f, 0.718f, 0.788f, 1.0f};
const eng::Color PIN{0.122f, 0.541f, 0.541f, 1.0f};
const eng::Color PANEL{0.133f, 0.188f, 0.310f, 1.0f};
const char* const LOCATION_PINS[] = {"Location_OldTown", "Location_Harbour", "Location_Hills"};
// The card's Sand panel, the Lagoon of the point-of-view markers and the
// Sun of the navigation markers.
const eng::Color SAND{0.957f, 0.945f, 0.918f, 1.0f};
const eng::Color LAGOON{0.122f, 0.541f, 0.541f, 1.0f};
const eng::Color SUN{1.0f, 0.698f, 0.247f, 1.0f};
// The card's back: Lagoon under its frame of white at a fifth.
const eng::Color CARD_BACK{0.298f, 0.633f, 0.633f, 1.0f};
const char* const WON_BUILDING = "ItemCard_Cathedral";

// The two layouts of the game: the standard 16:9 window and the wide one of
// screens wider than 2:1, each with its own pair of scenes.
struct WindowLayout {
    int width;
    const char* menu;
    const char* ui;
    const char* shotSuffix;
};

void PrintTo(const WindowLayout& layout, std::ostream* out) { *out << layout.ui << " " << layout.width << "x1080"; }

class DioramaWindowTest : public ::testing::TestWithParam<WindowLayout> {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        const WindowLayout& layout = GetParam();
        window = std::make_unique<desktop_test::GameWindow>(std::filesystem::path(MAREVO_SOURCE_DIR_PATH) / "assets",
                                                            layout.width, 1080);
        ASSERT_TRUE(window->Opened()) << window->Error();
        (void)window->Engine().Scenes().LoadSceneAsync("Boot", eng::LoadSceneMode::Single);
        ASSERT_TRUE(window->FramesUntil(900, [&] { return Root(layout.ui) && Root(layout.menu); }));
        window->Frames(5);
        Root(layout.menu)->SetActive(false);
        ui = Root(layout.ui);
        ui->RequireChild("Canvas/UI/Fading/Game_Fading")->SetActive(false);

        registry = jyr::managers::GlobalManager::Instance();
        ASSERT_NE(registry, nullptr);
        datatest::LoadSampleGameData(*registry->dataManager);
        registry->gameManager->LaunchGame();
        ui->RequireChild("Canvas/UI/DailyRewards")->SetActive(false);
        registry->environmentManager->SetVisiblityDioramasContainer(true, false);
        window->Frames(5);
    }

    eng::SceneObject* Root(const char* scene) {
        eng::Scene* found = window->Engine().Scenes().GetSceneByName(scene);
        return found && !found->GetRootObjects().empty() ? found->GetRootObjects().front() : nullptr;
    }
    void Save(const eng::PixelImage& frame, const std::string& name) {
        const std::string file = name + GetParam().shotSuffix + ".png";
        ASSERT_TRUE(eng::Png::WriteFile(std::filesystem::path(testing::TempDir()) / file, frame).Ok());
    }
    // Pixels of the frame's middle band that are neither the sky nor black:
    // the diorama's ground and buildings.
    static int LitPixels(const eng::PixelImage& frame) {
        int lit = 0;
        for (int y = 300; y < 900; y += 12) {
            for (int x = 200; x < 1720; x += 12) {
                const eng::Color pixel = PixelAt(frame, x, y);
                if (!Near(pixel, SKY, 10) && pixel.r + pixel.g + pixel.b > 0.15f) ++lit;
            }
        }
        return lit;
    }
    void Mouse(Uint32 type, glm::vec2 at) {
        SDL_Event event{};
        event.type = type;
        const Uint32 id = SDL_GetWindowID(window->Platform().Window());
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = id;
            event.motion.x = static_cast<int>(at.x);
            event.motion.y = static_cast<int>(at.y);
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.windowID = id;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = static_cast<int>(at.x);
            event.button.y = static_cast<int>(at.y);
        }
        SDL_PushEvent(&event);
        window->Frames(1);
    }
    void Finger(Uint32 type, SDL_FingerID finger, glm::vec2 at) {
        int width = 1, height = 1;
        SDL_GetWindowSize(window->Platform().Window(), &width, &height);
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = at.x / static_cast<float>(width);
        event.tfinger.y = at.y / static_cast<float>(height);
        event.tfinger.pressure = 1.0f;
        SDL_PushEvent(&event);
    }

    // Window pixels of a location pin: a point of its look beside the label and
    // a point of its label's panel beside the text.
    glm::vec2 PinLookPoint(const char* pin) {
        const eng::Rect rect = eng::RectTransform::Of(*ui->RequireChild(PinPath(pin) + "/Look")).GetWorldRect();
        return window->ToWindow({rect.Center().x, rect.min.y + rect.Height() * 0.3f});
    }
    glm::vec2 PinLabelPoint(const char* pin) {
        const eng::Rect rect = eng::RectTransform::Of(*ui->RequireChild(PinPath(pin) + "/Look/Label")).GetWorldRect();
        return window->ToWindow({rect.min.x + 6.0f, rect.Center().y});
    }
    static std::string PinPath(const char* pin) { return std::string("Canvas/UI/Map_Selection/Pins_Container/") + pin; }
    static bool NearAt(const eng::PixelImage& frame, glm::vec2 at, eng::Color colour, int tolerance) {
        return desktop_test::Near(PixelAt(frame, static_cast<int>(at.x), static_cast<int>(at.y)), colour, tolerance);
    }

    // The old town's building pin, brought to the middle of the screen as a
    // drag of the map would, then clicked in the window.
    void OpenTheOldTownFromItsPin() {
        jyr::views::ZoomMapView& view = *registry->zoomMapManager->zoomMapView;
        view.zoomSlider->SetValue(2.6f);
        window->Frames(40);
        eng::SceneObject& pin = *ui->RequireChild("Canvas/UI/Map/MapZoom/Pins_Diorama/Picker_OldTown");
        view.preVMousePos = eng::RectTransform::Of(pin).GetWorldRect().Center();
        view.Pan(glm::vec2(static_cast<float>(GetParam().width) * 0.5f, 540.0f));
        window->Frames(20);
        window->Click(window->ToWindow(eng::RectTransform::Of(pin).GetWorldRect().Center()));
    }
    // Where a world point shows on the game screen (UI points, y up); its
    // z is the depth in front of the camera.
    static glm::vec3 OnScreen(glm::vec3 world) { return eng::Camera::Main()->WorldToScreenPoint(world); }
    // Whether a pixel near the screen point (within `radius`) has the colour.
    static bool DrawnNear(const eng::PixelImage& frame, glm::vec2 at, int radius, eng::Color colour, int tolerance) {
        for (int dy = -radius; dy <= radius; dy += 2) {
            for (int dx = -radius; dx <= radius; dx += 2) {
                const int x = static_cast<int>(at.x) + dx, y = frame.height - 1 - (static_cast<int>(at.y) + dy);
                if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
                if (Near(PixelAt(frame, x, y), colour, tolerance)) return true;
            }
        }
        return false;
    }
    static bool OnTheScreen(glm::vec3 at) {
        return at.z > 0.0f && at.x > 0.0f && at.y > 0.0f && at.x < eng::Screen::Width() && at.y < eng::Screen::Height();
    }
    // Markers whose image shows the colour at their place on the frame: on
    // the lines from the marker's centre out to most of its drawn radius, so
    // a marker near the camera is seen as well as a far one.
    int MarkersDrawn(const eng::PixelImage& frame, const char* container, eng::Color colour) {
        int drawn = 0;
        eng::SceneObject* root = registry->sceneManager->GetRootOfSceneType(jyr::managers::ESceneType::Diorama);
        const glm::vec3 up = eng::Transform::Of(eng::Camera::Main()->Object()).Up();
        for (eng::SceneObject* point : root->RequireChild(container)->GetChildren()) {
            for (eng::SceneObject* marker : point->GetChildren()) {
                if (!marker->GetComponent<eng::Canvas>()) continue;
                const eng::Transform& place = eng::Transform::Of(*marker);
                const float halfSize = eng::RectTransform::Of(*marker).sizeDelta.x * place.GetLossyScale().x * 0.5f;
                const glm::vec3 at = OnScreen(place.GetPosition());
                if (!OnTheScreen(at)) continue;
                const float radius = std::abs(OnScreen(place.GetPosition() + up * halfSize).y - at.y);
                bool seen = false;
                for (float t = 0.0f; t <= 0.8f && !seen; t += 0.05f) {
                    for (const glm::vec2 direction :
                         {glm::vec2(0, 1), glm::vec2(0, -1), glm::vec2(1, 0), glm::vec2(-1, 0)}) {
                        if (DrawnNear(frame, glm::vec2(at) + direction * radius * t, 0, colour, 14)) seen = true;
                    }
                }
                if (seen) ++drawn;
            }
        }
        return drawn;
    }
    // Runs until the card shows one side squarely to the camera: the back
    // stands behind the face along the holder's z, so the face shows from the
    // holder's front and the back from behind it.
    bool UntilTheCardShows(eng::SceneObject& holder, bool face) {
        return window->FramesUntil(400, [&] {
            auto flat = [](glm::vec3 v) { return glm::normalize(glm::vec3(v.x, 0.0f, v.z)); };
            const glm::vec3 toCamera = eng::Transform::Of(eng::Camera::Main()->Object()).GetPosition() -
                                       eng::Transform::Of(holder).GetPosition();
            const float facing = glm::dot(flat(eng::Transform::Of(holder).Forward()), flat(toCamera));
            return face ? facing > 0.99f : facing < -0.99f;
        });
    }

    std::unique_ptr<desktop_test::GameWindow> window;
    jyr::managers::GlobalManager* registry = nullptr;
    eng::SceneObject* ui = nullptr;
};

TEST_P(DioramaWindowTest, ABuildingPinOpensTheDioramaItsCameraOrbitsAndPinchesAndItClosesBackToTheMap) {
    jyr::managers::DioramaManager& dioramas = *registry->dioramaManager;
    jyr::managers::ZoomMapManager& map = *registry->zoomMapManager;
    ASSERT_TRUE(map.zoomMapView);
    jyr::views::ZoomMapView& view = *map.zoomMapView;
    view.zoomSlider->SetValue(2.6f);
    window->Frames(40);

    // The old town's building pin, brought to the middle of the screen as a
    // drag of the map would, then clicked in the window.
    eng::SceneObject& pin = *ui->RequireChild("Canvas/UI/Map/MapZoom/Pins_Diorama/Picker_OldTown");
    view.preVMousePos = eng::RectTransform::Of(pin).GetWorldRect().Center();
    view.Pan(glm::vec2(static_cast<float>(GetParam().width) * 0.5f, 540.0f));
    window->Frames(20);
    const glm::vec2 at = eng::RectTransform::Of(pin).GetWorldRect().Center();
    const std::int32_t loadsBefore = registry->sceneManager->scenesInLoading;
    window->Click(window->ToWindow(at));
    ASSERT_TRUE(window->FramesUntil(900, [&] { return dioramas.is3DSceneLoaded; }))
        << "the diorama of the pin did not open";
    EXPECT_EQ(dioramas.currentLocation, "D_01_OldTown");
    EXPECT_EQ(dioramas.idPoVCentered, "Pov_Cathedral");
    window->Frames(150);  // the fade back to the diorama
    jyr::world::MouseOrbitImproved* orbit = dioramas.currentOrbitScript.Get();
    ASSERT_NE(orbit, nullptr);
    const eng::PixelImage opened = window->Capture();
    Save(opened, "DioramaOpened");
    EXPECT_GT(LitPixels(opened), 600) << "the diorama's buildings are not on screen";
    for (const char* pin : LOCATION_PINS) {
        EXPECT_FALSE(NearAt(opened, PinLookPoint(pin), PIN, 12)) << pin << " is drawn over the diorama";
        EXPECT_FALSE(NearAt(opened, PinLabelPoint(pin), PANEL, 12)) << pin << "'s label is drawn over the diorama";
    }
    // The set-up gives the tooltip bar its resting text, so its panel is drawn.
    eng::SceneObject& infos = *ui->RequireChild("Canvas/UI/Diorama/Infos");
    EXPECT_TRUE(infos.IsActiveInHierarchy()) << "the tooltip keeps taking its state triggers";
    const eng::Rect bar = eng::RectTransform::Of(infos).GetWorldRect();
    for (const float along : {0.05f, 0.95f}) {
        const glm::vec2 point = window->ToWindow({bar.min.x + bar.Width() * along, bar.Center().y});
        EXPECT_TRUE(NearAt(opened, point, PANEL, 12)) << "no tooltip bar at x " << point.x;
    }
    // The sky above the city, in the top corners of the view.
    for (const glm::vec2 corner : {glm::vec2(40.0f, 1040.0f), glm::vec2(40.0f, 880.0f)}) {
        EXPECT_TRUE(NearAt(opened, window->ToWindow(corner), SKY, 12)) << "no sky at " << corner.x << ", " << corner.y;
    }

    // A drag with the left button turns the camera round the cathedral.
    const float yaw = orbit->x;
    const glm::vec3 before = eng::Transform::Of(orbit->Object()).GetPosition();
    const glm::vec2 from = window->ToWindow({700.0f, 600.0f});
    Mouse(SDL_MOUSEMOTION, from);
    Mouse(SDL_MOUSEBUTTONDOWN, from);
    for (int step = 1; step <= 10; ++step) Mouse(SDL_MOUSEMOTION, from + glm::vec2(30.0f * step, 0.0f));
    Mouse(SDL_MOUSEBUTTONUP, from + glm::vec2(300.0f, 0.0f));
    window->Frames(60);
    EXPECT_GT(std::abs(orbit->x - yaw), 10.0f);
    EXPECT_GT(glm::distance(eng::Transform::Of(orbit->Object()).GetPosition(), before), 1.0f);
    const eng::PixelImage orbited = window->Capture();
    Save(orbited, "DioramaOrbited");
    EXPECT_GT(LitPixels(orbited), 600);

    // Two fingers spreading bring it closer.
    const float distance = orbit->distance;
    const glm::vec2 left = window->ToWindow({800.0f, 540.0f});
    const glm::vec2 right = window->ToWindow({1100.0f, 540.0f});
    Finger(SDL_FINGERDOWN, 11, left);
    Finger(SDL_FINGERDOWN, 12, right);
    window->Frames(1);
    for (int step = 1; step <= 8; ++step) {
        Finger(SDL_FINGERMOTION, 11, left - glm::vec2(15.0f * step, 0.0f));
        Finger(SDL_FINGERMOTION, 12, right + glm::vec2(15.0f * step, 0.0f));
        window->Frames(1);
    }
    Finger(SDL_FINGERUP, 11, left - glm::vec2(120.0f, 0.0f));
    Finger(SDL_FINGERUP, 12, right + glm::vec2(120.0f, 0.0f));
    window->Frames(60);
    EXPECT_LT(orbit->distance, distance - 5.0f);
    const eng::PixelImage pinched = window->Capture();
    Save(pinched, "DioramaPinched");
    EXPECT_GT(LitPixels(pinched), 600);

    // The close button of the diorama's interface goes back to the map.
    jyr::managers::EnvironmentManager& environment = *registry->environmentManager;
    ASSERT_TRUE(environment.closeButton);
    window->Click(window->ToWindow(eng::RectTransform::Of(environment.closeButton->Object()).GetWorldRect().Center()));
    eng::SceneSystem& scenes = window->Engine().Scenes();
    ASSERT_TRUE(window->FramesUntil(300, [&] { return scenes.GetSceneByName("EmptyScene") != nullptr; }));
    ASSERT_TRUE(window->FramesUntil(600, [&] {
        return scenes.GetSceneByName("D_01_OldTown") == nullptr && scenes.GetSceneByName("EmptyScene") == nullptr;
    }));
    EXPECT_FALSE(dioramas.is3DSceneLoaded);
    EXPECT_TRUE(environment.map2DGO->IsActiveSelf());
    EXPECT_TRUE(environment.mapZoomGO->IsActiveSelf());
    EXPECT_EQ(registry->sceneManager->scenesInLoading, loadsBefore);
    window->Frames(10);
    const eng::PixelImage closed = window->Capture();
    Save(closed, "DioramaClosed");
    for (const char* pin : LOCATION_PINS) {
        EXPECT_TRUE(NearAt(closed, PinLookPoint(pin), PIN, 12)) << pin << " is not shown again on the map";
        EXPECT_TRUE(NearAt(closed, PinLabelPoint(pin), PANEL, 12)) << pin << "'s label is not shown again";
    }
}

TEST_P(DioramaWindowTest, AWonBuildingsCardIsTappedItsBuildingRisesAndAWayOnOpensTheNextDiorama) {
    jyr::managers::DioramaManager& dioramas = *registry->dioramaManager;
    jyr::managers::PlayerProfilBackupManager& profile = *registry->playerProfilBackupManager;
    using jyr::managers::SavedDataType;
    // A profile of the sample city's data, with the building won and not yet built.
    profile.CreateProfilPlayer(nullptr, false);
    profile.UpdateSavedVisualElementUnlocked(WON_BUILDING);
    ASSERT_EQ(profile.GetCollectionItemSavedState(WON_BUILDING, SavedDataType::VisualElements), 0);

    OpenTheOldTownFromItsPin();
    ASSERT_TRUE(window->FramesUntil(900, [&] { return dioramas.is3DSceneLoaded; }));
    ASSERT_EQ(dioramas.currentLocation, "D_01_OldTown");
    window->Frames(150);  // the fade back to the diorama

    // The card turns over the building's slot: its face and its back, named by the card.
    ASSERT_TRUE(dioramas.dummyGObyID.contains(WON_BUILDING));
    eng::SceneObject& holder = *dioramas.dummyGObyID.at(WON_BUILDING).Get();
    eng::SceneObject* back = holder.FindChild(WON_BUILDING);
    ASSERT_NE(back, nullptr) << "no card at the won building";
    ASSERT_TRUE(UntilTheCardShows(holder, true)) << "the card does not turn";
    const glm::vec3 card = OnScreen(eng::Transform::Of(holder).GetPosition());
    ASSERT_TRUE(OnTheScreen(card)) << "the card is out of the view";
    const eng::PixelImage turning = window->Capture();
    Save(turning, "DioramaCard");
    EXPECT_TRUE(DrawnNear(turning, card, 50, SAND, 14)) << "no card face drawn at " << card.x << ", " << card.y;
    ASSERT_TRUE(UntilTheCardShows(holder, false));
    EXPECT_TRUE(DrawnNear(window->Capture(), card, 30, CARD_BACK, 14)) << "no card back drawn";

    // Points of view and ways on carry their markers.
    EXPECT_GE(MarkersDrawn(turning, "PointOfView", LAGOON), 1) << "no point-of-view marker drawn";
    EXPECT_GE(MarkersDrawn(turning, "Navigation", SUN), 1) << "no navigation marker drawn";

    // A tap on the card's back starts the construction: the building rises
    // from the ground through its "_Transition".
    const glm::vec3 tap = OnScreen(eng::Transform::Of(*back).GetPosition());
    window->Click(window->ToWindow({tap.x, tap.y}));
    ASSERT_TRUE(window->FramesUntil(10, [&] { return dioramas._isMakingBuildingConstructionAnimation; }))
        << "the tap on the card's back started nothing";
    EXPECT_EQ(profile.GetCollectionItemSavedState(WON_BUILDING, SavedDataType::VisualElements), 1);
    EXPECT_FALSE(holder.IsActiveInHierarchy()) << "the card stays while its building rises";
    eng::SceneObject& building = *dioramas.buildingGObyID.at(WON_BUILDING).Get();
    const glm::vec3 base = eng::Transform::Of(building).GetPosition();
    window->Frames(150);  // half-way through the 5 s
    const eng::PixelImage rising = window->Capture();
    Save(rising, "DioramaConstructing");
    ASSERT_FALSE(dioramas._buildingMaterialsList.empty());
    const float halfway = dioramas._buildingMaterialsList.front()->GetFloat(eng::Material::TRANSITION);
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.55f);
    const glm::vec3 foot = OnScreen(base + glm::vec3(0.0f, 4.0f, 0.0f));
    const glm::vec3 top = OnScreen(base + glm::vec3(0.0f, 33.0f, 0.0f));
    ASSERT_TRUE(OnTheScreen(foot) && OnTheScreen(top)) << "the construction camera does not see the whole building";
    EXPECT_FALSE(DrawnNear(rising, foot, 4, SKY, 10)) << "the building's foot is not drawn half-way";
    EXPECT_TRUE(DrawnNear(rising, top, 2, SKY, 16)) << "the building's top is drawn half-way";

    ASSERT_TRUE(window->FramesUntil(400, [&] { return !dioramas._isMakingBuildingConstructionAnimation; }));
    window->Frames(90);  // the camera settles on the building's point of view
    const eng::PixelImage built = window->Capture();
    Save(built, "DioramaBuilt");
    EXPECT_FLOAT_EQ(dioramas._buildingMaterialsList.front()->GetFloat(eng::Material::TRANSITION), 0.25f);
    const glm::vec3 roof = OnScreen(base + glm::vec3(0.0f, 30.0f, 0.0f));
    ASSERT_TRUE(OnTheScreen(roof));
    EXPECT_FALSE(DrawnNear(built, roof, 3, SKY, 10)) << "the built building's top is not drawn";
    EXPECT_GE(MarkersDrawn(built, "Navigation", SUN), 1) << "the ways on are not shown after the construction";

    // A way on, tapped, opens the diorama it names.
    eng::SceneObject* root = registry->sceneManager->GetRootOfSceneType(jyr::managers::ESceneType::Diorama);
    std::string next;
    for (eng::SceneObject* way : root->RequireChild("Navigation")->GetChildren()) {
        for (eng::SceneObject* marker : way->GetChildren()) {
            const glm::vec3 at = OnScreen(eng::Transform::Of(*marker).GetPosition());
            if (next.empty() && marker->GetComponent<eng::Canvas>() && OnTheScreen(at) &&
                DrawnNear(built, at, 12, SUN, 14)) {
                next = way->Name();
                window->Click(window->ToWindow({at.x, at.y}));
            }
        }
    }
    ASSERT_FALSE(next.empty()) << "no way on to tap";
    eng::SceneSystem& scenes = window->Engine().Scenes();
    ASSERT_TRUE(window->FramesUntil(1200,
                                    [&] {
                                        return dioramas.currentLocation == next && dioramas.is3DSceneLoaded &&
                                               scenes.GetSceneByName(next) != nullptr &&
                                               scenes.GetSceneByName("D_01_OldTown") == nullptr;
                                    }))
        << "the way on to " << next << " did not open it";
    window->Frames(150);
    const eng::PixelImage navigated = window->Capture();
    Save(navigated, "DioramaNavigated");
    EXPECT_EQ(dioramas.currentPointOfViewID, "");
    EXPECT_GT(LitPixels(navigated), 600) << next << "'s buildings are not on screen";
    EXPECT_GE(MarkersDrawn(navigated, "PointOfView", LAGOON), 1) << "no point of view to go to in " << next;
}

INSTANTIATE_TEST_SUITE_P(Layouts, DioramaWindowTest,
                         ::testing::Values(WindowLayout{1920, "UIMenu_Mobile", "UIScene_Mobile", ""},
                                           WindowLayout{2340, "UIMenu_Mobile_3", "UIScene_Mobile_3", "_Wide"}),
                         [](const ::testing::TestParamInfo<WindowLayout>& info) {
                             return info.param.width == 1920 ? std::string("Standard") : std::string("Wide");
                         });

}  // namespace
