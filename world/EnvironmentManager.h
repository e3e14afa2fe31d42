#pragma once

#include <string>
#include <vector>

#include "core/managers/BaseManager.h"
#include "data/views/LocString.h"
#include "engine/object/Ref.h"
#include "world/VisibilityArea.h"

namespace eng {
class Animator;
class Button;
class SceneObject;
}  // namespace eng

namespace jyr::views {
class FadeController;
class LocalisationView;
}  // namespace jyr::views

namespace jyr::managers {

// Decides what the map screen shows: the zoom map with its pins, the flat
// map picture during a mission, or the diorama user interface over a loaded
// diorama; cross-fades the menu and diorama musics with the switch, drives
// the highlights of the city's areas, fills the diorama tooltip and closes a
// diorama from its close button.
class EnvironmentManager : public BaseManager {
public:
    // The location whose diorama is shown; "" when none.
    std::string currentLocation;
    eng::Ref<eng::Animator> locationsSelectionAnimator;
    eng::Ref<eng::SceneObject> map2DGO;
    eng::Ref<eng::SceneObject> mapZoomGO;
    eng::Ref<eng::SceneObject> areasGO;
    eng::Ref<eng::SceneObject> upperRightGO;
    eng::Ref<eng::SceneObject> dioramaUIContainer;
    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::Animator> infoAnimator;
    eng::Ref<views::FadeController> fadeController;
    eng::Ref<views::LocalisationView> localisationView;
    views::LocString loc_goTo;

    virtual void InitData();
    void Localize();
    void Update() override;

    // The screen switch: the map with its zoom (true) or the flat picture of a
    // mission or diorama (false); openCloseDiorama cross-fades the musics.
    virtual void SetVisiblityDioramasContainer(bool visibility, bool openCloseDiorama);
    void ShowDioramaUI(bool visible);
    void SetMap2DGO(bool state);
    void SetExitButton(bool state);
    void CloseDiorama();
    void Show2DMap();

    void SetVisibilityArea(VisibilityArea visibilityArea, const std::string& areaID);
    void ShowLocationArea(const std::string& locationID);
    void ShowLocationsArea(const std::vector<std::string>& locationIDs);
    virtual void ShowLocationAreaInRollover(const std::string& locationID);
    void ShowLocationsAreaInRollover(const std::vector<std::string>& locationIDs);
    virtual void ShowLocationAreaInRollout(const std::string& locationID);
    void HideLocationArea(const std::string& locationID);
    void ShowLocationAreaInMainArea(const std::string& areaID);
    void ShowLocationAreaInAppetenceArea(const std::string& areaID);
    virtual void HideAllLocationArea();
    void HideAllLocationArea(const std::string& id);
    virtual void SetVisibilityAreas(bool visibility, const std::string& mainAreaID,
                                    const std::vector<std::string>& areaIDs);

    // The tooltip of the diorama user interface.
    void OnPointerEnterNavPoint(const views::LocString& loc_location);
    void OnPointerEnterPOV(const views::LocString& loc_currentLocation, const views::LocString& loc_buildingName);
    void OnPointerEnterPOVUnique(const views::LocString& loc_currentLocation);
    void OnPointerExitPOV(const views::LocString& loc_currentLocation, const views::LocString& loc_buildingName);
    void OnPointerExitPOVUnique(const views::LocString& loc_currentLocation);

private:
    void OnFadeEnding();
    void SetTooltip(const char* state, const views::LocString& text);
    // The tooltip's bar is drawn only while it has a text to show.
    void ShowTooltipBar(bool visible);
};

}  // namespace jyr::managers
