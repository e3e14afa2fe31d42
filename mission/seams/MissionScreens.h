#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/Sounds.h"
#include "core/ui/TypePicto.h"
#include "data/views/LocString.h"
#include "engine/runtime/Event.h"
#include "mission/RewardType.h"

namespace jyr::model {
class Location;
}

namespace jyr::managers {

// The screens of the mission list and of a running mission as the rules
// drive them. The rules never include views: each face is implemented over
// the real view by the view side and linked in MissionLinks; tests link
// recording faces.

// The paged mission list.
class MissionListScreen {
public:
    virtual ~MissionListScreen() = default;

    virtual void InitLocalisation(const views::LocString& title, const views::LocString& perfect,
                                  const views::LocString& go) = 0;
    virtual void InitPopup(int page, int numberOfPages) = 0;
    virtual void AddMission(const std::string& missionId, int score, int nbReward,
                            const std::vector<RewardType>& rewardTypes, bool isUnlocked) = 0;
    virtual void UnlockMission(const std::string& missionId) = 0;
    // true raises OnAnimationEnded at the end of the appearance.
    virtual void SetVisibilityPopup(bool visible) = 0;
    virtual void SetVisibilityInstantlyPopup(bool visible) = 0;
    // The page last shown.
    virtual int GetPageNumber() = 0;

    eng::Event<const std::string&> OnClickOnMission;
    eng::Event<int> OnClickOnPage;
    eng::Event<> OnClickOnClose;
    eng::Event<> OnAnimationEnded;
};

// What the detail popup of one mission shows.
struct MissionPopupContent {
    std::string missionId;
    views::LocString pitch;
    std::string cost;
    int numberOfTurns = 0;
    views::LocString lengthOfStay;
    views::LocString name;
    views::LocString travellerProfile;
    std::vector<views::LocString> motivations;
    std::string budget;
    bool startEnabled = false;
    int nbReward = 0;
    std::vector<RewardType> rewardTypes;
    int score = 0;
    std::vector<std::string> videoIds;
    bool gameMode = false;
};

// The detail popup of one mission with its Start button.
class MissionDetailScreen {
public:
    virtual ~MissionDetailScreen() = default;

    virtual void InitLocalisation(const views::LocString& missionProfile, const views::LocString& start,
                                  const views::LocString& turn, const views::LocString& turns,
                                  const views::LocString& perfect) = 0;
    virtual void ShowPopup(const MissionPopupContent& content) = 0;
    virtual void SetVisibilityPopup(bool visible) = 0;

    eng::Event<const std::string&> OnClickOnMission;
    eng::Event<> OnClickOnMission_NoBudget;
    eng::Event<> OnClickOnClose;
    eng::Event<const std::string&> OnClickVideo;
    // The title of a video, supplied by the mission list.
    std::function<views::LocString(const std::string&)> GetLocTitle;
};

// What the mission panel shows for a new mission.
struct MissionPanelContent {
    std::string missionId;
    views::LocString title;
    int numberOfTurns = 0;
    views::LocString lengthOfStay;
    std::string budget;
    views::LocString travellerProfile;
    std::vector<views::LocString> motivations;
    views::LocString appetence;
    int satisfactionMin = 0, satisfactionMax = 0, satisfactionDefeat = 0, satisfactionThresholdBonus = 0;
};

// The mission panel, the hand and the game boards of a running mission.
class MissionBoardScreens {
public:
    virtual ~MissionBoardScreens() = default;

    virtual void InitLocalisation(const views::LocString& turn, const views::LocString& turns,
                                  const views::LocString& missionProfile) = 0;
    virtual void InitLeftPanel(const MissionPanelContent& content) = 0;
    virtual void SetBudget(int value, bool animate) = 0;
    virtual void SetScore(int value, bool animate) = 0;
    virtual void ShowWithoutPopup() = 0;
    virtual void SetVisibilityLeftPanel(bool visible) = 0;
    virtual void SetVisibilityDeck(bool visible) = 0;
    virtual void ClearDeck() = 0;
    virtual void SetVisibilityGameBoard(bool visible, int slotCount) = 0;

    // Raised when the panel's animated score change ends.
    eng::Event<> OnEndAnimationScore;
};

// The shell elements the mission road touches: the shared popup's hiding and
// the news button and the video player.
class MissionShellScreens {
public:
    virtual ~MissionShellScreens() = default;

    // The shared popup's review-area text.
    virtual void InitLocalisation(const views::LocString& reviewArea) = 0;
    virtual void SetVisibilityNews(bool visible) = 0;
    // Shows the video player with that title and plays the video.
    virtual void PlayVideo(const views::LocString& title, const std::string& videoId) = 0;

    // Raised when the shared popup is hidden.
    eng::Event<> OnPopupIsHided;
};

// The location choice as the location phase drives it: the map's location
// pins and the location's popups, the mission panel's location line, overlay
// and popup, and the shared popup with its instruction line.
class LocationChoiceScreens {
public:
    virtual ~LocationChoiceScreens() = default;

    // The pins: only the listed ones can be clicked.
    virtual void InitPinLocations(const std::vector<std::string>& locationIds) = 0;
    virtual void ReInitPinLocations(const std::vector<std::string>& locationIds) = 0;
    virtual void HideAllPinLocationsButOne(const std::string& locationId) = 0;
    virtual void ShowAllPinLocations() = 0;
    virtual void SetVisibilityMapSelection(bool visible) = 0;
    virtual void SetVisibilityLocationPins(bool visible) = 0;
    // Writes the text into that pin.
    virtual void ShowPopup(const std::string& pinName, const views::LocString& text) = 0;
    // Fills the location's popups; the accommodation popup opens with ShowPopupPart2.
    virtual void SetLocation(const std::shared_ptr<model::Location>& location, const views::LocString& title,
                             const views::LocString& description, bool isZoomView) = 0;
    virtual void ShowPopupPart2() = 0;

    // The mission panel's location line, overlay and popup.
    virtual void SetLocation(const views::LocString& locationName) = 0;
    virtual void SetActiveOverlay(bool active) = 0;
    virtual void SetVisilityLeftPopup(bool visible, bool isZoomView) = 0;

    // The shared popup and its instruction line; a time of -1 never closes.
    virtual void ShowPopup(const views::LocString& title, const views::LocString& content, float closeAfterTime,
                           bool isWithDiamond, views::TypePicto typePicto, int turn, int maxTurn) = 0;
    virtual void ShowConsigne(const views::LocString& content, float closeAfterTime) = 0;
    virtual void HideConsigne() = 0;

    // Of the pins and the location's popups.
    eng::Event<const std::string&> OnClickOnLocation;
    eng::Event<const std::string&> OnEnterOnLocation;
    eng::Event<> OnExitOnLocation;
    eng::Event<const std::string&> OnAccomodationSelected;
    eng::Event<> OnLeaveLocation;
    // Of the mission panel: its next button and the ends of its value animations.
    eng::Event<> OnClick;
    eng::Event<> OnEndAnimationBudget;
    eng::Event<> OnEndAnimationScore;
    // Supplied by the location phase to the location view.
    std::function<void(Sounds, bool)> PlayFX;
    std::function<views::LocString(const std::string&)> GetLocTitle;
};

}  // namespace jyr::managers
