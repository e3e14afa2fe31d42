#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/managers/BaseManager.h"
#include "data/model/List.h"
#include "data/model/Tutorial.h"
#include "engine/runtime/Event.h"

namespace jyr::managers {

// The tutorial steps and their hooks.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class TutorialManager : public BaseManager {
public:
    // filled in by the tutorial
    virtual void InitData() {}
    // A hook: empty until a tutorial step binds NextTutorialStep to it; the
    // caller fires it with its continuation and an empty argument list, and
    // the continuation removes NextTutorialStep from it, so it fires once.
    using OnNextTutorialStep = eng::Event<std::function<void()>, std::vector<std::any>>;
    using OnTutorialStateChanged = eng::Event<bool>;

    OnNextTutorialStep OnZoomedIn;
    OnNextTutorialStep OnMapPan;
    OnNextTutorialStep OnMissionStart;
    OnNextTutorialStep OnMissionOneOver;
    OnNextTutorialStep OnMissionThreeOver;
    OnNextTutorialStep OnWelcomePopupClosed;
    OnNextTutorialStep OnMissionListShown;
    OnNextTutorialStep OnMissionPopupShown;
    OnNextTutorialStep OnQTEShown;
    // hooks of the deck phase and of the zoomed card
    OnNextTutorialStep OnSelectionPhaseOver;
    OnNextTutorialStep OnBonusCardSelectionPhaseBegin;
    OnNextTutorialStep OnCardDetailedViewShown;
    OnNextTutorialStep OnCardZoomViewTurnedOver;
    // filled in by the tutorial
    OnNextTutorialStep OnAccommodationPopupShown;
    OnNextTutorialStep OnAccommodationSelected;
    // filled in by the tutorial: the mission panel's profile popup opened and closed
    OnNextTutorialStep OnCharacsShown;
    OnNextTutorialStep OnCharacsClosed;
    OnTutorialStateChanged OnTutorialMap1HasChanged;
    // filled in by the tutorial: the hooks of a turn's set-up and placement
    OnNextTutorialStep OnGamePhaseBegin;
    OnNextTutorialStep OnMapShown;
    OnNextTutorialStep OnMapHidden;
    OnNextTutorialStep OnEffectApplied;
    OnNextTutorialStep OnItemCardDropped;
    OnNextTutorialStep OnBonusCardDropped;
    OnNextTutorialStep OnSecondBonusCardDropped;
    // filled in by the tutorial
    OnNextTutorialStep OnCardDetailedViewClosed;
    // filled in by the tutorial: the start of a validated turn's evaluation
    OnNextTutorialStep OnTurnValidated;
    // filled in by the tutorial: the results screen unlocked, a turn's detailed page opened and closed
    OnNextTutorialStep OnDebriefingShown;
    OnNextTutorialStep OnClickOnTurnDetails;
    OnNextTutorialStep OnTurnDetailsClosed;
    // filled in by the tutorial: the first turn row of the results screen opened
    OnNextTutorialStep OnTurnOneDetailsShown;
    // filled in by the tutorial: the rewards screen opened, and its last card turned over
    OnNextTutorialStep OnRewardPhaseBegin;
    OnNextTutorialStep OnAllRewardsShown;
    // filled in by the tutorial: the end of a turn's feedback animations, and the traveller's feedback shown
    OnNextTutorialStep OnTurnFeedbackAnimationOver;
    OnNextTutorialStep OnQTEClosed;
    // filled in by the tutorial: a pin's played cards opened on the end-of-turn map
    OnNextTutorialStep OnDetailedCardPlayedShown;
    bool tutorialMap1IsDone = false;
    bool tutorialMap2IsDone = false;
    bool tutorialMap3IsDone = false;

    // filled in by the tutorial
    virtual bool IsTutorialMapDone() { return tutorialMap1IsDone && tutorialMap2IsDone && tutorialMap3IsDone; }

    virtual void NextTutorialStep(std::function<void()> /*NextFunc*/, std::vector<std::any> /*args*/) {}
    virtual void InitSteps(const model::List<std::shared_ptr<model::TutorialStep>>& /*steps*/,
                           const std::string& /*missionId*/) {}
    // Closes the tutorial step on screen, if any, as its Next button would.
    virtual void CloseTutoPopups() {}
    // filled in by the tutorial: the combo explanation; its Next button runs the continuation.
    // Until the popup exists the continuation runs at once, so that the combo still plays.
    virtual void ShowTutoComboPopup(std::function<void()> NextFunc, std::vector<std::any> /*args*/) {
        if (NextFunc) NextFunc();
    }
};

}  // namespace jyr::managers
