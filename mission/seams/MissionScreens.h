#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/views/LocString.h"
#include "engine/runtime/Event.h"
#include "mission/RewardType.h"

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

}  // namespace jyr::managers
