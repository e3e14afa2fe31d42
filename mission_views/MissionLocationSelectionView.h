#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/sound/Sounds.h"
#include "core/ui/VideoStripPaging.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"

namespace eng {
class Animator;
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace eng

namespace jyr::model {
class Accomodation;
class Location;
}  // namespace jyr::model

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;
class MissionLeftPanelView;
class VideoPlayerView;

// The choice of where the traveller stays: the map's location pins and three
// popups placed at the chosen pin outside the phone layout (the neighbourhood
// with its videos, the accommodations with the start button, the buildings
// to explore). It decides no rule: the location phase and the zoom map fill
// it and answer the player's taps it reports through its events.
class MissionLocationSelectionView : public eng::Component {
public:
    static inline const std::string OVERLAY = "Canvas/UI/OverlayForPopupLocation";
    static inline const std::string HOOD = "Canvas/UI/Popups/Hood_Popup";
    static inline const std::string ACCOMODATION = "Canvas/UI/Popups/Accomodation_Popup";
    static inline const std::string BUILDINGS = "Canvas/UI/Popups/ExploreBuildings_Popup";
    static inline const std::string VIDEOS = HOOD + "/Content/Videos";
    static inline const std::string PROFILE_CONTAINER = ACCOMODATION + "/Profil_Popup_Container";
    static inline const std::string LEFT_PANEL = "Canvas/UI/LeftPanel";
    static inline const std::string MAP_SELECTION = "Canvas/UI/Map_Selection";
    static inline const std::string PINS = "Canvas/UI/Map_Selection/Pins_Container";
    static inline const std::string AREAS = "Canvas/UI/Map/Areas";
    static inline const std::string POPUP_ANCHOR = "DummyForPopup";
    static constexpr float videoContainerAnimationTime = 0.5f;

    // Events raised only when subscribed (see each for when).
    // A pin entered, or a two-step pin armed or turned on, with its location id.
    eng::Event<const std::string&> OnEnterOnLocation;
    // A pin left, or a two-step pin turned off or deselected.
    eng::Event<> OnExitOnLocation;
    // A pin's toggle turned on, with its location id.
    eng::Event<const std::string&> OnClickOnLocation;
    // The start button pressed while a start is allowed, with the accommodation chosen.
    eng::Event<const std::string&> OnAccomodationSelected;
    // The popup was left (its overlay or a close button).
    eng::Event<> OnLeaveLocation;
    // The explore button.
    eng::Event<> OnZoomOnLocation;
    // A building button of the explore-buildings popup, with the building id.
    eng::Event<const std::string&> OnClickOnBuilding;
    // Supplied by the driver: the click sound and the title of a video.
    std::function<void(managers::Sounds, bool)> PlayFX;
    std::function<LocString(const std::string&)> GetLocTitle;

    // The phone layout keeps every popup where the layout put it; outside it
    // the popups open at the chosen pin.
    bool isPhoneLayout = true;

    // Widgets bound by Bind.
    eng::Ref<eng::Image> overlayImage;
    eng::Ref<eng::SceneObject> popup;
    eng::Ref<eng::Animator> popupAnimator;
    eng::Ref<eng::Button> backPart1Button;
    eng::Ref<eng::Button> detailsButton;
    eng::Ref<eng::Button> exploreButton;
    eng::Ref<eng::Button> nextButton;
    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> description;
    eng::Ref<eng::SceneObject> popupPart2;
    eng::Ref<eng::Animator> popupPart2Animator;
    eng::Ref<eng::Button> startMissionButton;
    eng::Ref<eng::Button> closePart2Button;
    eng::Ref<eng::Button> backPart2Button;
    eng::Ref<eng::Button> back2Part2Button;
    eng::Ref<eng::Text> titlePart2;
    eng::Ref<eng::SceneObject> accomodationContainer;
    eng::Ref<eng::ToggleGroup> toggleGroup;
    eng::Ref<eng::SceneObject> popupPart3;
    eng::Ref<eng::Animator> popupPart3Animator;
    eng::Ref<eng::Button> closePart3Button;
    eng::Ref<eng::Button> backPart3Button;
    eng::Ref<eng::Text> titlePart3;
    eng::Ref<eng::SceneObject> buildingButtonContainer;
    eng::Ref<eng::Animator> mapSelectionAnimator;
    eng::Ref<eng::Animator> locationsPinsContainerAnimator;
    eng::Ref<eng::RectTransform> areas;
    eng::Ref<eng::SceneObject> profilePopupContainer;
    eng::Ref<eng::SceneObject> leftPanelObject;
    std::string buildingButtonTemplate;
    VideoPlayerView* videoPlayerView = nullptr;
    LocalisationView* localisationView = nullptr;

    // Video strip.
    eng::Ref<eng::SceneObject> videoListContainer;
    eng::Ref<eng::RectTransform> maskTransform;
    eng::Ref<eng::SceneObject> videoBtnContainer;
    glm::vec3 videoBtnContainerInitialPosition{0.0f};
    eng::Ref<eng::SceneObject> videoIndicatorContainer;
    eng::Ref<eng::Button> videoNextButton;
    eng::Ref<eng::Button> videoPreviousButton;
    std::vector<eng::Ref<eng::Toggle>> videoIndicators;
    int videoOnFocusIndex = 0;
    float videoWidth = -1.0f;
    float layoutSpacing = -1.0f;

    // Choice state.
    std::string accomodationSelectedID;
    eng::Ref<eng::SceneObject> dummmyOfSelectedLocation;
    bool canStartMission = false;

    // --- Set-up ---
    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    virtual void InitLocalisation(LocalisationView* localisationView, const LocString& loc_explore);

    // --- Map and pins ---
    virtual void SetVisibilityMapSelection(bool visibility);
    virtual void SetVisibilityLocationPins(bool visibility);
    virtual void InitPinLocations(const std::vector<std::string>& locationIDs);
    virtual void ReInitPinLocations(const std::vector<std::string>& locationIDs);
    virtual void ShowAllPinLocations();
    virtual void HideAllPinLocationsButOne(const std::string& locationID);
    void CleanPinLocations();
    // Writes the text into the label of the pin named `name`.
    virtual void ShowPopup(const std::string& name, const LocString& loc_name);
    void ResizeScreen();

    // --- Popups ---
    virtual void SetLocation(MissionLeftPanelView* missionLeftPanelView, std::shared_ptr<model::Location> location,
                             const LocString& loc_title, const LocString& loc_description, bool isZoomView);
    virtual void ShowPopup();
    virtual void ShowPopupPart2();
    virtual void ShowPopupPart3();
    virtual void ClosePopup();
    virtual void ClosePopupNoSFX();

    // --- Handlers ---
    void NextClick();
    void DetailsClick();
    void ZoomOnLocation();
    void LeaveLocation();
    void ClickStartMission();
    void PrevClick();
    void ClickOnOverlay();
    void ClickOnLocation(bool value, const std::string& locationID);
    void EnterOnLocation(const std::string& locationID);
    void ExitOnLocation(const std::string& locationID);
    void ClickOnBuilding(const std::string& buildingID);
    void OnAccomodationToggle(const std::string& id, bool value);
    void callTutorial();

    // --- Popup content ---
    void SetAccomodationData(eng::SceneObject& toggleObject, const model::Accomodation& accomodation);
    void SetMiniatureForVideo(eng::SceneObject& videoButton, const std::string& id);
    void OnNextVideoClicked();
    void OnPreviousVideoClicked();
    void OnVideoPageTurnOverLocation();
    void PlayVideo(const std::string& id);
    std::vector<std::string> SortAlphabeticallyByLocName(const std::vector<std::string>& buildingIds) const;

private:
    MissionLeftPanelView* leftPanelView = nullptr;

    std::vector<eng::SceneObject*> Pins() const;
    void PlayClick();
    void PlaceAtAnchor(eng::SceneObject* target) const;
    void HideAccomodationPopup();
    void ReturnProfilePopup();
    void BuildAccomodations(const model::Location& location);
    void BuildVideos(const model::Location& location);
    void BuildBuildings(const model::Location& location);
    void RefreshBuildings();
    void TurnVideoPage(int direction);
    void SetVideoIndicator(int index, bool on);
    // The videos strip's parts, paged together.
    utils::ui::VideoStripPaging VideoStrip();
    LocString BuildingName(const std::string& id) const;
    int BuildingSavedState(const std::string& id) const;
};

}  // namespace jyr::views
