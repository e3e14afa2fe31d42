#pragma once

#include <functional>
#include <string>

#include "core/managers/BaseManager.h"

namespace jyr::managers {

class RunningMission;
class BusinessHourScreen;
class MissionListScreen;
class MissionDetailScreen;
class MissionBoardScreens;
class MissionShellScreens;
class LocationChoiceScreens;
class QuizScreen;
class CardSelectionScreen;
class HandScreen;
class ZoomCardScreen;
class DeckShellScreens;
class TurnScreens;
class ResultsScreens;
class RewardsScreen;
class ReviewScreens;

// Where the mission rules find their screens (seen through the narrow faces
// of mission/seams, linked over the real views when the views are bound to
// the user-interface scene), the uploads of the backend, and where a test
// links its stand-ins for them. The uploads start as the game's own (through
// the registry's backend manager); a screen field stays empty until its view
// is bound, and a rule that needs a missing neighbour logs or goes on without it.
// ResetMissionLinks gives every test a clean start with the game's uploads. The managers that exist come from the
// registry, stand-ins included.
struct MissionLinks {
    // A test's running mission; when empty, the registry's MissionGameManager.
    RunningMission* missionGame = nullptr;
    BusinessHourScreen* missionSelectionView = nullptr;
    MissionListScreen* missionSelectionPopupView = nullptr;
    MissionDetailScreen* missionPopupView = nullptr;
    MissionBoardScreens* missionBoards = nullptr;
    MissionShellScreens* shell = nullptr;
    LocationChoiceScreens* locationChoice = nullptr;
    QuizScreen* qteView = nullptr;
    // The deck phase's screens and the zoomed card.
    CardSelectionScreen* cardSelection = nullptr;
    HandScreen* hand = nullptr;
    ZoomCardScreen* zoomCard = nullptr;
    DeckShellScreens* deckShell = nullptr;
    // The screens of a turn: hand, boards, panel, shared popup and map toggle.
    TurnScreens* turnScreens = nullptr;
    // The results screen and the detailed page of a turn.
    ResultsScreens* resultsScreens = nullptr;
    // The rewards screen and the shared popup's instruction bar.
    RewardsScreen* rewardsScreen = nullptr;
    // The end-of-turn map of played cards.
    ReviewScreens* review = nullptr;
    // Converts the profile into the game record and uploads it.
    std::function<void()> uploadGameRecord;
    // Sends the tracking record whole.
    std::function<void()> sendTrackingData;
    // Uploads a tournament mission's score: tournament id, mission id in the service, score.
    std::function<void(const std::string&, const std::string&, int)> uploadTournamentScore;
};

MissionLinks& GetMissionLinks();
// Clears every field.
void ResetMissionLinks();

// Base of the rule managers that read the running mission: its accessor bears
// the registry's name and answers the one linked above.
class MissionLinkedManager : public BaseManager {
protected:
    RunningMission* missionGameManager() const;
};

}  // namespace jyr::managers
