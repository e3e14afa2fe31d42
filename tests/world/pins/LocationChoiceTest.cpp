#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "core/input/TwoStepsControls.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "tests/world/pins/MapScreenFixture.h"

namespace mapscreen {
namespace {

class LocationChoiceTest : public MapScreenTest {
protected:
    LocationChoiceTest() {
        zoomMap->SetPickersActive();
        kit.Frames(2);
        Taken();
    }
    jyr::utils::TwoStepsToggle& Toggle(const std::string& id) {
        return *LocationPin(id).GetComponent<jyr::utils::TwoStepsToggle>();
    }
    std::string Area(const std::string& id) { return StateAfterFrames("Canvas/UI/Map/Areas/" + id); }
};

// Switching a location pin on opens the location's popup in its zoom-map
// form and locks the map; leaving the popup unlocks it, turns the pin off and
// rolls the area out.
TEST_F(LocationChoiceTest, ChoosingThenLeavingALocationLocksAndFreesTheMap) {
    Toggle("Location_Harbour").SetIsOn(true);
    EXPECT_EQ(Taken(), (Journal{"Sound.PlayFX clic false", "Popup.HideAllPinLocationsButOne Location_Harbour",
                                "Popup.SetLocation Location_Harbour Harbour | Stay by the boats, with the beach a "
                                "short walk away. | true",
                                "Popup.ShowPopup"}));
    EXPECT_TRUE(zoomMap->locationIsSelected);
    EXPECT_FALSE(zoomMap->canPan);
    EXPECT_FALSE(zoomMap->canZoom);
    EXPECT_EQ(zoomMap->currentLocation, "Location_Harbour");
    EXPECT_EQ(zoomMap->targetPin.Get(), &LocationPin("Location_Harbour"));
    EXPECT_EQ(Area("Location_Harbour"), "Rollover");

    // While the location is chosen, the pointer leaving its pin keeps the highlight.
    mapView->ExitOnLocation("Location_Harbour");
    EXPECT_EQ(Area("Location_Harbour"), "Rollover");

    popup->OnLeaveLocation.Invoke();
    EXPECT_FALSE(zoomMap->locationIsSelected);
    EXPECT_TRUE(zoomMap->canPan);
    EXPECT_TRUE(zoomMap->canZoom);
    EXPECT_FALSE(Toggle("Location_Harbour").IsOn());
    EXPECT_EQ(Area("Location_Harbour"), "Rollout");
    EXPECT_EQ(StateOf(*LocationPin("Location_Harbour").GetComponent<eng::Animator>()), "Normal");
}

// Explore closes the popups with their sound and starts the automatic zoom onto the chosen pin.
TEST_F(LocationChoiceTest, ExploreClosesThePopupsAndZoomsToTheChosenPin) {
    Toggle("Location_Hills").SetIsOn(true);
    Taken();
    popup->OnZoomOnLocation.Invoke();
    const Journal calls = Taken();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Popup.ClosePopup"), calls.end());
    EXPECT_TRUE(zoomMap->zoomAuto);
    EXPECT_EQ(zoomMap->targetPin.Get(), &LocationPin("Location_Hills"));
    EXPECT_FALSE(zoomMap->locationIsSelected);
    EXPECT_FALSE(Toggle("Location_Hills").IsOn());
    EXPECT_EQ(Area("Location_Hills"), "Rollout");

    // The automatic zoom brings the pin toward the screen centre and stops at 4, the map given back.
    const glm::vec2 centre(eng::Screen::Width() / 2, eng::Screen::Height() / 2);
    const auto distance = [&] {
        return glm::length(glm::vec2(eng::RectTransform::Of(LocationPin("Location_Hills")).GetPosition()) - centre);
    };
    const float before = distance();
    kit.Frames(20);
    EXPECT_FALSE(zoomMap->zoomAuto);
    EXPECT_GE(mapView->currentZoom, jyr::managers::ZoomMapManager::ZOOM_AUTO_MAX);
    EXPECT_LT(mapView->currentZoom, 4.5f);
    EXPECT_LT(distance(), before / 2.0f);
    EXPECT_TRUE(zoomMap->canPan);
}

// A building button of the popup closes it without sound, frees the map and opens that building's diorama.
TEST_F(LocationChoiceTest, ABuildingOfThePopupOpensItsDiorama) {
    Toggle("Location_OldTown").SetIsOn(true);
    Taken();
    popup->OnClickOnBuilding.Invoke("ItemCard_Night_Market");
    const Journal calls = Taken();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "Popup.ClosePopupNoSFX");
    EXPECT_EQ(calls.back(), "Diorama.ChangeCenterOnload ItemCard_Night_Market D_01_OldTown");
    EXPECT_TRUE(zoomMap->canPan);
    EXPECT_FALSE(Toggle("Location_OldTown").IsOn());
}

// A location that the map does not hold opens no popup and leaves no pin to zoom onto.
TEST_F(LocationChoiceTest, AnUnknownLocationOpensNoPopupAndExploreDoesNotZoom) {
    zoomMap->ChooseLocation("Location_Nowhere");
    EXPECT_EQ(Taken(), (Journal{"Sound.PlayFX clic false", "Popup.HideAllPinLocationsButOne Location_Nowhere"}));
    popup->OnZoomOnLocation.Invoke();
    EXPECT_FALSE(zoomMap->zoomAuto);
    EXPECT_TRUE(kit.Log().Contains("ZoomOnPicker - no pin for location Location_Nowhere"));
}

TEST_F(LocationChoiceTest, TheExploreLabelAndTheVideoTitlesComeFromTheTexts) {
    zoomMap->Localize();
    EXPECT_EQ(Taken(), Journal{"Popup.InitLocalisation Explore"});
    EXPECT_EQ(mapView->localisationView.Get(), views->localisationView.Get());
    EXPECT_NE(zoomMap->GetVideoTitleLoc("Video_Harbour").content, "");
    EXPECT_NE(zoomMap->GetVideoTitleLoc("Video_Harbour").content, "ERROR");
    // The popup's own sound and video titles, as the manager's InitData wires them.
    ASSERT_TRUE(popup->PlayFX && popup->GetLocTitle);
    popup->PlayFX(jyr::managers::Sounds::clic, false);
    EXPECT_EQ(Taken(), Journal{"Sound.PlayFX clic false"});
    EXPECT_EQ(popup->GetLocTitle("Video_OldTown").content, "The old town in three minutes");
}

}  // namespace
}  // namespace mapscreen
