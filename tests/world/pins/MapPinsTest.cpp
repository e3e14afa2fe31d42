#include <gtest/gtest.h>

#include <algorithm>

#include <glm/vec2.hpp>

#include "core/input/TwoStepsControls.h"
#include "core/ui/DontOverlap.h"
#include "data/model/Location.h"
#include "data/model/SerializableDictionary.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/world/pins/MapScreenFixture.h"

namespace mapscreen {
namespace {

const std::vector<std::string> OLD_TOWN = {"ItemCard_Cathedral", "ItemCard_Old_Town_Walk", "ItemCard_City_Museum",
                                           "ItemCard_Opera_House", "ItemCard_Wine_Bar"};

struct NewMark {
    std::string name;
    std::string wonBuilding;  // set to state 0
    bool inBuildingToDiorama;
    std::string newPicker;  // "" when none
    std::string unlockedLocation;  // "" when none
};

class NewMarkTest : public MapScreenTest, public ::testing::WithParamInterface<NewMark> {};

// A building won and not yet shown makes its picker's pin new and its
// location's pin unlocked, exactly then; the others are neither.
TEST_P(NewMarkTest, AWonBuildingMarksItsPickerNewAndItsLocationUnlocked) {
    const NewMark& row = GetParam();
    SetBuildingState(row.wonBuilding, 0);
    SetBuildingState("ItemCard_Lighthouse", 1);
    if (!row.inBuildingToDiorama) {
        auto table = std::make_shared<jyr::model::SerializableDictionary<std::string>>();
        for (const auto& [building, diorama] : *mapView->buildingToDiorama) {
            if (building != row.wonBuilding) table->Add(building, diorama);
        }
        mapView->buildingToDiorama = table;
    }
    std::vector<std::pair<std::string, RecordingEmitter*>> emitters;
    for (const char* picker : {"Picker_OldTown", "Picker_Market", "Picker_Harbour", "Picker_Beach", "Picker_Hills"}) {
        emitters.emplace_back(picker, &EmitterOn(BuildingPin(picker)));
    }

    const auto starts = [](const Journal& calls) { return std::count(calls.begin(), calls.end(), "Start 0"); };
    // The rebuild stops every sparkle; the manager's update then stops them again at the start of each frame.
    zoomMap->SetPickersActive();
    for (const auto& [picker, emitter] : emitters) EXPECT_EQ(emitter->calls, Journal{"Stop 0"}) << picker;
    kit.RunFor(0.9);
    for (const auto& [picker, emitter] : emitters) EXPECT_EQ(starts(emitter->calls), 0) << picker;
    kit.RunFor(0.2);
    for (const auto& [picker, emitter] : emitters) {
        EXPECT_EQ(starts(emitter->calls), picker == row.newPicker ? 1 : 0) << picker;
        // The next frame's stop follows the start: the sparkle gives one burst.
        EXPECT_EQ(emitter->calls.back(), "Stop 0") << picker;
    }
    for (const char* location : {"Location_OldTown", "Location_Harbour", "Location_Hills"}) {
        EXPECT_EQ(StateOf(*LocationPin(location).GetComponent<eng::Animator>()),
                  location == row.unlockedLocation ? "Unlocked" : "Normal")
            << location;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, NewMarkTest,
                         ::testing::Values(NewMark{"SecondBuildingOfOldTown", "ItemCard_Old_Town_Walk", true,
                                                   "Picker_OldTown", "Location_OldTown"},
                                           NewMark{"MarketUnlocksOldTown", "ItemCard_Rooftop_Bar", true,
                                                   "Picker_Market", "Location_OldTown"},
                                           NewMark{"Beach", "ItemCard_Diving", true, "Picker_Beach",
                                                   "Location_Harbour"},
                                           NewMark{"NotInTheBuildingTable", "ItemCard_Diving", false, "", ""}),
                         [](const auto& info) { return info.param.name; });

// The tooltip of a building pin lists its buildings' names a blank line apart.
TEST_F(MapScreenTest, ABuildingPinsTooltipListsItsBuildings) {
    zoomMap->SetPickersActive();
    std::string expected;
    for (const std::string& building : OLD_TOWN) expected += (expected.empty() ? "" : "\n\n") + Name(building);
    EXPECT_EQ(Name("ItemCard_Cathedral"), "Saint Aurel Cathedral");
    EXPECT_EQ(BuildingPin("Picker_OldTown").GetComponentInChildren<eng::Text>(true)->text, expected);
}

// Rebuilding keeps one listener of ours on each pin; a tap opens the diorama
// of the picker's main building and the pin shows from the picker's zoom.
TEST_F(MapScreenTest, RebuildsKeepOneListenerAndATapOpensTheMainBuildingsDiorama) {
    auto pickers = mapView->allPickers;
    auto market = std::make_shared<jyr::model::Picker>(*pickers[1]);
    ASSERT_EQ(market->id, "Picker_Market");
    market->mainBuilding = "ItemCard_Night_Market";
    pickers[1] = market;
    mapView->allPickers = pickers;

    zoomMap->SetPickersActive();
    zoomMap->SetPickersActive();
    eng::Button& button = *BuildingPin("Picker_Market").GetComponent<eng::Button>();
    EXPECT_EQ(button.onClick.Count(), 1u);
    EXPECT_TRUE(button.GetInteractable());
    for (const char* location : {"Location_OldTown", "Location_Harbour", "Location_Hills"}) {
        EXPECT_EQ(LocationPin(location).GetComponent<jyr::utils::TwoStepsToggle>()->onValueChanged.Count(), 1u);
    }
    auto& overlap = *BuildingPin("Picker_Market").GetComponent<Assets::Scripts::IntegrationHelpers::DontOverlap>();
    EXPECT_FLOAT_EQ(overlap.zoomLevelAppearance, 2.6f);

    Taken();
    button.onClick.Invoke();
    EXPECT_EQ(Taken(), Journal{"Diorama.ChangeCenterOnload ItemCard_Night_Market D_01_OldTown"});
}

// A building with no diorama, or an empty one, opens nothing.
TEST_F(MapScreenTest, ABuildingWithoutADioramaOpensNothing) {
    mapView->buildingToDiorama->Add("ItemCard_Unplaced", "");
    for (const char* building : {"ItemCard_Unknown", "ItemCard_Unplaced"}) {
        mapView->ClickOnBuilding(building);
        popup->OnClickOnBuilding.Invoke(building);
    }
    const Journal calls = Taken();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.rfind("Diorama.", 0) == 0; }),
              0);
    EXPECT_TRUE(kit.Log().Contains("ClickOnBuilding - no diorama for building ItemCard_Unknown"));
    EXPECT_TRUE(kit.Log().Contains("ClickOnBuildingList - no diorama for building ItemCard_Unplaced"));
}

// With the real dioramas a building pin starts opening its diorama, centred
// on the building's point of view.
TEST_F(MapScreenTest, ABuildingTapStartsOpeningItsDiorama) {
    registry->dioramaManager = std::make_unique<jyr::managers::DioramaManager>();
    zoomMap->SetPickersActive();
    BuildingPin("Picker_Hills").GetComponent<eng::Button>()->onClick.Invoke();
    const jyr::managers::DioramaManager& dioramas = *registry->dioramaManager;
    EXPECT_EQ(dioramas.currentLocation, "D_03_Hills");
    EXPECT_EQ(dioramas.idPoVCentered, "Pov_Hill_Hike");
    EXPECT_TRUE(dioramas.loadedFromMap);
    EXPECT_FALSE(kit.Log().Contains("Dioramas are not built yet"));
}

TEST_F(MapScreenTest, StoppingTheSparklesStopsEveryPin) {
    std::vector<RecordingEmitter*> emitters = {&EmitterOn(BuildingPin("Picker_Hills")),
                                               &EmitterOn(LocationPin("Location_Hills"))};
    zoomMap->StopParticleEmitting();
    for (RecordingEmitter* emitter : emitters) EXPECT_EQ(emitter->calls, Journal{"Stop 0"});
}

// Stopped every frame: emitters that arrive later, and pins that leave, are followed.
TEST_F(MapScreenTest, StoppingTheSparklesFollowsEmittersAndPinsThatComeAndGo) {
    RecordingEmitter& early = EmitterOn(BuildingPin("Picker_Hills"));
    zoomMap->StopParticleEmitting();
    EXPECT_EQ(early.calls, Journal{"Stop 0"});

    RecordingEmitter& late = EmitterOn(LocationPin("Location_Hills"));
    BuildingPin("Picker_Hills").SetParent(ui);
    early.calls.clear();
    zoomMap->StopParticleEmitting();
    EXPECT_EQ(late.calls, Journal{"Stop 0"});
    EXPECT_TRUE(early.calls.empty());
}

// The pointer entering a location pin shows the location's name on it and highlights its area.
TEST_F(MapScreenTest, EnteringALocationPinShowsItsNameAndRollsItsAreaOver) {
    zoomMap->SetPickersActive();
    eng::Text& label = *LocationPin("Location_Hills").GetComponentInChildren<eng::Text>(true);
    label.text = "";
    eng::PointerEventData pointer;
    eng::ExecuteEvents::Execute(&LocationPin("Location_Hills"), pointer, &eng::IPointerEnterHandler::OnPointerEnter);
    EXPECT_EQ(label.text, "Pine hills");
    EXPECT_EQ(StateAfterFrames("Canvas/UI/Map/Areas/Location_Hills"), "Rollover");
    eng::ExecuteEvents::Execute(&LocationPin("Location_Hills"), pointer, &eng::IPointerExitHandler::OnPointerExit);
    EXPECT_EQ(StateAfterFrames("Canvas/UI/Map/Areas/Location_Hills"), "Rollout");

    zoomMap->ShowTooltip("Location_Nowhere");
    EXPECT_TRUE(kit.Log().Contains("The pin for Location_Nowhere does not exist !"));
}

}  // namespace
}  // namespace mapscreen

namespace mapscreen {
namespace {

// Putting the pins back to their selectable look: a pin without an animator is
// reported and its toggle still made selectable and switched off.
TEST_F(MapScreenTest, ShowingAllPinLocationsReportsAPinWithoutAnimatorAndStillFreesIt) {
    eng::SceneObject& stray = At("Canvas/UI/Map_Selection/Pins_Container").CreateChild("Location_Stray");
    auto& toggle = stray.AddComponent<jyr::utils::TwoStepsToggle>();
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetInteractable(false);
    mapView->ShowAllPinLocations();
    EXPECT_TRUE(kit.Log().Contains("Component animator is missing on pin Location_Stray"));
    EXPECT_TRUE(toggle.GetInteractable());
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(StateAfterFrames("Canvas/UI/Map_Selection/Pins_Container/Location_Harbour"), "Normal");
}

}  // namespace
}  // namespace mapscreen

namespace mapscreen {
namespace {

// While the map zooms, every pin keeps its size on screen and its place on the city picture.
TEST_F(MapScreenTest, PinsKeepTheirSizeAndTheirPlaceOnThePictureWhileTheMapZooms) {
    zoomMap->SetPickersActive();
    kit.Frames(2);
    const eng::RectTransform& picture = eng::RectTransform::Of(At("Canvas/UI/Map/MapZoom/Picture"));
    struct Seen {
        glm::vec2 size;
        glm::vec2 onPicture;
    };
    const auto see = [&](eng::SceneObject& pin) {
        const eng::RectTransform& rect = eng::RectTransform::Of(pin);
        const eng::Rect map = picture.GetWorldRect();
        return Seen{rect.GetWorldRect().Size(), (glm::vec2(rect.GetPosition()) - map.min) / map.Size()};
    };
    const std::vector<std::pair<eng::SceneObject*, float>> rows = {{&LocationPin("Location_Harbour"), 1.9f},
                                                                   {&BuildingPin("Picker_Beach"), 3.5f}};
    for (const auto& [pin, zoom] : rows) {
        SCOPED_TRACE(pin->Name());
        zoomMap->ResetZoom();
        kit.Frames(2);
        const Seen before = see(*pin);
        mapView->zoomSlider->SetValue(zoom);
        kit.Frames(2);
        ASSERT_NEAR(mapView->currentZoom, zoom, 1e-3f);
        const Seen after = see(*pin);
        EXPECT_NEAR(after.size.x, before.size.x, 1e-2f);
        EXPECT_NEAR(after.size.y, before.size.y, 1e-2f);
        EXPECT_NEAR(after.onPicture.x, before.onPicture.x, 1e-4f);
        EXPECT_NEAR(after.onPicture.y, before.onPicture.y, 1e-4f);
    }
}

}  // namespace
}  // namespace mapscreen
