#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/model/SavedData.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "menus/SettingsManager.h"
#include "mission_views/MissionLocationSelectionView.h"
#include "progression/TutorialManager.h"
#include "tests/kit/DataTestKit.h"
#include "tests/kit/ShellFixture.h"
#include "world/ZoomMapManager.h"
#include "world/ZoomMapView.h"

namespace {

using eng::RectTransform;
using jyr::managers::GlobalManager;
using jyr::managers::TutorialManager;
using jyr::managers::ZoomMapManager;
using jyr::views::ZoomMapView;

// A tutorial whose steps either hold the continuation until the player goes
// on or run it at once.
struct StepTutorial : TutorialManager {
    void NextTutorialStep(std::function<void()> next, std::vector<std::any> args) override {
        ++fired;
        EXPECT_TRUE(args.empty());
        if (runAtOnce) {
            next();
        } else {
            held.push_back(std::move(next));
        }
    }
    void PlayerGoesOn() {
        auto continuations = std::move(held);
        held.clear();
        for (auto& next : continuations) next();
    }
    int fired = 0;
    bool runAtOnce = false;
    std::vector<std::function<void()>> held;
};

// The registry with the zoom map view bound to the shipped user-interface
// scene and the manager wired, the input driven frame by frame.
class ZoomMapManagerTest : public testing_support::ShellFixture {
protected:
    void SetUp() override {
        eng::Screen::SetResolution(1920, 1080);
        root = &LoadScene("UIScene_Mobile");
        CreateMainRoot();
        registry = GlobalManager::Instance();
        ASSERT_NE(registry, nullptr);
        auto stepTutorial = std::make_unique<StepTutorial>();
        tutorial = stepTutorial.get();
        registry->tutorialManager = std::move(stepTutorial);
        view = jyr::managers::GlobalViewsManager::Instance()->zoomMapView.Get();
        ASSERT_NE(view, nullptr);
        view->Bind(*Snapshot(*root));
        // The scene's own pin of the tutorial's location.
        tutorialPin = view->locationPinsAnimator->Object().FindChild(ZoomMapManager::TUTORIAL_LOCATION_ID);
        ASSERT_NE(tutorialPin, nullptr);
        manager = registry->zoomMapManager.get();
        manager->InitData();
        kit.Frames(1);
    }
    void TearDown() override {
        eng::Input::Reset();
        ShellFixture::TearDown();
    }

    // One frame with the pointer (the mouse, or a finger) at a point, pressed, held or released.
    void Press(glm::vec2 at) {
        eng::InputState& input = eng::Input::State();
        if (useFinger) {
            input.TouchDown(FINGER, at);
        } else {
            input.MoveMouse(at);
            input.PressMouseButton(0);
        }
        kit.Tick();
    }
    void Hold(glm::vec2 at, float dt = 1.0f / 60.0f) {
        if (useFinger) {
            eng::Input::State().TouchMove(FINGER, at);
        } else {
            eng::Input::State().MoveMouse(at);
        }
        kit.Tick(dt);
    }
    void Release() {
        if (useFinger) {
            eng::Input::State().TouchUp(FINGER);
        } else {
            eng::Input::State().ReleaseMouseButton(0);
        }
        kit.Tick();
    }
    static constexpr int FINGER = 3;
    bool useFinger = false;
    glm::vec2 MapCorner() { return glm::vec2(view->mapZoom->GetPosition()); }
    glm::vec2 ScreenOf(eng::SceneObject& object) { return glm::vec2(RectTransform::Of(object).GetPosition()); }
    void BindHook(TutorialManager::OnNextTutorialStep& hook) { hook.Add(tutorial, &TutorialManager::NextTutorialStep); }

    eng::SceneObject* root = nullptr;
    GlobalManager* registry = nullptr;
    StepTutorial* tutorial = nullptr;
    ZoomMapView* view = nullptr;
    ZoomMapManager* manager = nullptr;
    eng::SceneObject* tutorialPin = nullptr;
};

TEST_F(ZoomMapManagerTest, InitDataWiresTheSliderAndResetsTheZoom) {
    EXPECT_EQ(view->currentZoom, 1.0f);
    EXPECT_TRUE(manager->canPan);
    EXPECT_TRUE(manager->canZoom);
    // A second InitData (the scene bound again) leaves every handler subscribed once.
    manager->InitData();
    auto& popup = *jyr::managers::GlobalViewsManager::Instance()->missionLocationSelectionView;
    const std::vector<std::pair<const char*, std::size_t>> counts = {
        {"slider change", view->OnChangeValueOnZoomSlider.Count()},
        {"zoom button", view->StartZoom.Count()},
        {"sound", view->PlayFX.Count()},
        {"volume", view->AdjustVolume.Count()},
        {"map-1 tutorial flag", tutorial->OnTutorialMap1HasChanged.Count()},
        {"pin left", view->OnExitOnLocation.Count()},
        {"pin chosen", view->OnClickOnLocation.Count()},
        {"popup left", popup.OnLeaveLocation.Count()},
        {"popup building", popup.OnClickOnBuilding.Count()},
        {"popup explore", popup.OnZoomOnLocation.Count()},
    };
    for (const auto& [what, count] : counts) EXPECT_EQ(count, 1u) << what;
    // Entering a pin shows its tooltip and rolls its area over.
    EXPECT_EQ(view->OnEnterOnLocation.Count(), 2u);
    // A zoom button click only marks the click: the update starts the zoom tutorial, when there is one.
    view->StartZoom.Invoke();
    EXPECT_TRUE(manager->zoomButtonWasClicked);
    kit.Frames(1);
    EXPECT_FALSE(manager->zoomButtonWasClicked);
}

// A drag follows the pointer, except while the slider is being dragged or
// the settings popup is open (canPan unchanged).
TEST_F(ZoomMapManagerTest, TheMapFollowsThePointerUnlessTheSliderOrTheSettingsHoldIt) {
    struct Case {
        const char* what;
        std::function<void()> hold;
        bool moves;
        bool finger = false;
    };
    jyr::managers::SettingsManager& settings = *registry->settingsManager;
    const std::vector<Case> cases = {
        {"free", [] {}, true},
        {"free, by finger", [] {}, true, true},
        {"slider in use", [&] { manager->sliderInUse = true; }, false},
        {"slider in use, by finger", [&] { manager->sliderInUse = true; }, false, true},
        {"settings open", [&] { settings.settingPopupOpen = true; }, false},
        {"popup over the map", [&] { manager->CanPan(false); }, false},
    };
    for (const Case& c : cases) {
        useFinger = c.finger;
        view->zoomSlider->SetValue(3.0f);
        ASSERT_FALSE(manager->sliderInUse) << "a change made by code is no slider drag";
        c.hold();
        const glm::vec2 before = MapCorner();
        Press({500.0f, 500.0f});
        Hold({600.0f, 450.0f});
        Hold({700.0f, 400.0f});
        const glm::vec2 moved = MapCorner() - before;
        if (c.moves) {
            EXPECT_NEAR(moved.x, 200.0f, 1e-2f) << c.what;
            EXPECT_NEAR(moved.y, -100.0f, 1e-2f) << c.what;
        } else {
            EXPECT_EQ(moved, glm::vec2(0.0f)) << c.what;
        }
        Release();
        EXPECT_FALSE(manager->sliderInUse) << c.what;
        settings.settingPopupOpen = false;
        EXPECT_EQ(manager->canPan, std::string(c.what) != "popup over the map") << c.what;
        manager->CanPan(true);
    }
}

// Holding the slider's button while it changes marks the slider in use; the
// release ends it.
TEST_F(ZoomMapManagerTest, AHeldSliderChangeMarksTheSliderInUseUntilTheRelease) {
    Press({100.0f, 100.0f});
    view->zoomSlider->SetValue(2.0f);
    EXPECT_TRUE(manager->sliderInUse);
    Hold({300.0f, 100.0f});
    EXPECT_TRUE(manager->sliderInUse);
    Release();
    EXPECT_FALSE(manager->sliderInUse);
}

TEST_F(ZoomMapManagerTest, APressOfButtonZeroSkipsThatFramesAutomaticZoom) {
    manager->targetPin = tutorialPin;
    manager->zoomAuto = true;
    Press({500.0f, 500.0f});
    EXPECT_EQ(view->currentZoom, 1.0f);
    EXPECT_EQ(view->preVMousePos, glm::vec2(500.0f, 500.0f));
    Hold({500.0f, 500.0f});
    EXPECT_NEAR(view->currentZoom, 1.1f, 1e-5f);
    Release();
    EXPECT_NEAR(view->currentZoom, 1.21f, 1e-4f);
}

// From zoom 1 the automatic zoom passes 4 on its 15th frame, brings the
// target pin toward the screen centre and gives pan and zoom back, also when
// it was the zoom tutorial's, whether its step holds the continuation until
// the player goes on or runs it at once.
TEST_F(ZoomMapManagerTest, TheAutomaticZoomPassesFourOnFrameFifteenAndGivesTheMapBack) {
    enum class Start { Explore, TutorialHeld, TutorialAtOnce };
    const std::vector<Start> starts = {Start::Explore, Start::TutorialHeld, Start::TutorialAtOnce};
    for (Start start : starts) {
        SCOPED_TRACE(static_cast<int>(start));
        manager->ResetZoom();
        view->tutoIsOn = false;
        const glm::vec2 centre(960.0f, 540.0f);
        const float distanceBefore = glm::length(ScreenOf(*tutorialPin) - centre);
        if (start == Start::Explore) {
            manager->targetPin = tutorialPin;
            manager->zoomAuto = true;
        } else {
            tutorial->runAtOnce = start == Start::TutorialAtOnce;
            BindHook(tutorial->OnZoomedIn);
            view->StartZoom.Invoke();
        }

        std::vector<float> zooms;
        for (int frame = 1; frame <= 20; ++frame) {
            kit.Tick();
            zooms.push_back(view->currentZoom);
            if (frame == 2 && start != Start::Explore) {
                EXPECT_TRUE(view->tutoIsOn);
                EXPECT_TRUE(view->isInTutoBetweenZoomAndPicker);
                // The slider shows the zoom of the frame before.
                EXPECT_NEAR(view->zoomSlider->GetValue(), zooms[0], 1e-4f);
                EXPECT_FALSE(manager->canPan);
            }
            if (frame == 5 && start == Start::TutorialHeld) tutorial->PlayerGoesOn();
        }
        EXPECT_LT(zooms[13], ZoomMapManager::ZOOM_AUTO_MAX);
        EXPECT_GE(zooms[14], ZoomMapManager::ZOOM_AUTO_MAX);
        EXPECT_EQ(zooms[19], zooms[14]);
        EXPECT_FALSE(manager->zoomAuto);
        EXPECT_TRUE(manager->canPan);
        EXPECT_TRUE(manager->canZoom);
        EXPECT_LT(glm::length(ScreenOf(*tutorialPin) - centre), distanceBefore / 4.0f);
        if (start != Start::Explore) {
            EXPECT_EQ(tutorial->fired, 1);
            EXPECT_TRUE(tutorial->OnZoomedIn.IsEmpty());
            EXPECT_TRUE(manager->isPanTutoDone);
            EXPECT_FALSE(manager->isTutoActive);
        }
        tutorial->fired = 0;
    }
}

// Without the tutorial's location pin the hook still fires, and nothing zooms.
TEST_F(ZoomMapManagerTest, AMissingTutorialPinIsLoggedAndTheHookStillFires) {
    eng::DestroyImmediate(*tutorialPin);
    BindHook(tutorial->OnZoomedIn);
    view->StartZoom.Invoke();
    kit.Frames(20);
    EXPECT_EQ(tutorial->fired, 1);
    EXPECT_EQ(view->currentZoom, 1.0f);
    EXPECT_FALSE(manager->zoomAuto);
    EXPECT_TRUE(kit.Log().Contains("no location pin Location_OldTown"));
    tutorial->PlayerGoesOn();
    EXPECT_TRUE(manager->canPan);
}

// The drag tutorial: 2 s after the first drag frame the map locks; the next
// frame fires the hook and centres the pin of the picker that holds the
// first built card; going on leaves only that pin clickable.
class ZoomMapDragTutorialTest : public ZoomMapManagerTest {
protected:
    void SetUp() override {
        ZoomMapManagerTest::SetUp();
        jyr::managers::DataManager& data = *registry->dataManager;
        auto map = datatest::ReadFileBytes(datatest::SourceDir() / "content/Game/Map.xml");
        auto cards = datatest::ReadFileBytes(datatest::SourceDir() / "content/Game/Cards.xml");
        ASSERT_TRUE(data.SetData_Map(map));
        ASSERT_TRUE(data.SetData_Cards(cards));
        jyr::managers::PlayerProfilBackupManager& profile = *registry->playerProfilBackupManager;
        profile.SetDataManager(&data);
        profile.CreateProfilPlayer(nullptr, false);
        // A card won and not built yet, then the first built one.
        const auto items = profile.GetSavedDataByType(jyr::managers::SavedDataType::Item);
        ASSERT_TRUE(items);
        for (const auto& [id, state] : std::vector<std::pair<std::string, int>>{
                 {"ItemCard_Cathedral", 0}, {"ItemCard_Covered_Market", 1}, {"ItemCard_Wine_Bar", 1}}) {
            auto saved = std::make_shared<jyr::model::SavedData>(id);
            saved->state = state;
            items->push_back(saved);
        }
        // The scene's building pins of the two pickers.
        for (const char* name : {"Picker_OldTown", "Picker_Market"}) {
            eng::SceneObject* pin = view->dioramaPinBuildingContainer->FindChild(name);
            ASSERT_NE(pin, nullptr) << name;
            ASSERT_NE(pin->GetComponent<eng::Button>(), nullptr) << name;
        }
        view->zoomSlider->SetValue(3.0f);
        BindHook(tutorial->OnMapPan);
    }
    eng::SceneObject& Pin(const std::string& name) { return *view->dioramaPinBuildingContainer->FindChild(name); }
};

TEST_F(ZoomMapDragTutorialTest, TheFirstDragLocksTheMapAfterTwoSecondsThenCentresTheBuiltCardsPin) {
    Press({900.0f, 500.0f});
    const double started = kit.Time().time;
    while (kit.Time().time - started < 1.9) Hold({900.0f, 520.0f}, 0.05f);
    EXPECT_TRUE(manager->canPan);
    EXPECT_EQ(tutorial->fired, 0);
    while (!manager->waitedForTutorial && kit.Time().time - started < 2.5) Hold({900.0f, 540.0f}, 0.05f);
    ASSERT_TRUE(manager->waitedForTutorial);
    EXPECT_FALSE(manager->canPan);
    EXPECT_FALSE(manager->canZoom);

    view->tutoIsOn = true;
    const glm::vec2 corner = MapCorner();
    Hold({400.0f, 300.0f});
    EXPECT_EQ(tutorial->fired, 1);
    EXPECT_FALSE(view->tutoIsOn);
    const glm::vec2 pin = ScreenOf(Pin("Picker_Market"));
    EXPECT_NEAR(pin.x, 960.0f, 1e-2f);
    EXPECT_NEAR(pin.y, 540.0f, 1e-2f);
    // Locked: further drags do not move the map.
    const glm::vec2 centred = MapCorner();
    EXPECT_NE(centred, corner);
    Hold({100.0f, 100.0f});
    EXPECT_EQ(MapCorner(), centred);
    Release();

    tutorial->PlayerGoesOn();
    EXPECT_TRUE(tutorial->OnMapPan.IsEmpty());
    EXPECT_FALSE(manager->waitForTutorialStarted);
    EXPECT_TRUE(Pin("Picker_Market").GetComponent<eng::Button>()->GetInteractable());
    EXPECT_FALSE(Pin("Picker_OldTown").GetComponent<eng::Button>()->GetInteractable());
}

// No built card, or a built card that no picker holds: the hook still fires,
// the map stays where it is and no pin is locked.
TEST_F(ZoomMapDragTutorialTest, WithoutThePinOfABuiltCardTheHookFiresAndNoPinIsLocked) {
    const auto items = registry->playerProfilBackupManager->GetSavedDataByType(jyr::managers::SavedDataType::Item);
    for (const bool unplacedCard : {false, true}) {
        SCOPED_TRACE(unplacedCard ? "a card of no picker" : "no built card");
        tutorial->fired = 0;
        for (const auto& saved : *items) saved->state = 0;
        if (unplacedCard) {
            auto saved = std::make_shared<jyr::model::SavedData>("ItemCard_Nowhere");
            saved->state = 1;
            items->insert(items->begin(), saved);
        }
        if (tutorial->OnMapPan.IsEmpty()) BindHook(tutorial->OnMapPan);
        manager->CanPan(true);
        kit.Log().Clear();
        Press({900.0f, 500.0f});
        const double started = kit.Time().time;
        while (!manager->waitedForTutorial && kit.Time().time - started < 5.0) Hold({900.0f, 520.0f}, 0.05f);
        const glm::vec2 corner = MapCorner();
        Hold({900.0f, 520.0f});
        EXPECT_EQ(tutorial->fired, 1);
        EXPECT_EQ(MapCorner(), corner);
        EXPECT_TRUE(kit.Log().Contains("PanTutorial - no building pin"));
        Release();
        tutorial->PlayerGoesOn();
        EXPECT_TRUE(Pin("Picker_Market").GetComponent<eng::Button>()->GetInteractable());
        EXPECT_TRUE(Pin("Picker_OldTown").GetComponent<eng::Button>()->GetInteractable());
    }
}

// An automatic zoom whose target pin has gone ends at once and gives the map back.
TEST_F(ZoomMapManagerTest, AnAutomaticZoomWithoutItsTargetEndsAndGivesTheMapBack) {
    manager->targetPin = tutorialPin;
    manager->zoomAuto = true;
    kit.Frames(3);
    ASSERT_GT(view->currentZoom, 1.0f);
    eng::DestroyImmediate(*tutorialPin);
    const float zoom = view->currentZoom;
    kit.Frames(2);
    EXPECT_EQ(view->currentZoom, zoom);
    EXPECT_FALSE(manager->zoomAuto);
    EXPECT_TRUE(manager->canPan);
    EXPECT_TRUE(manager->canZoom);
    EXPECT_TRUE(kit.Log().ContainsError("the target pin is missing"));
}

}  // namespace
