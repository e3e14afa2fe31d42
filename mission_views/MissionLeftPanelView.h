#pragma once

#include <string>
#include <vector>

#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/runtime/Event.h"

namespace eng {
class SceneObject;
}

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;

// The mission panel: budget, satisfaction, score and turns.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class MissionLeftPanelView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the mission play views
    virtual void InitLocalisation(LocalisationView* /*localisationView*/, const LocString& /*turn*/,
                                  const LocString& /*turns*/, const LocString& /*missionProfile*/) {}
    virtual void InitLeftPanel(const std::string& /*missionId*/, const LocString& /*title*/, int /*numberOfTurns*/,
                               const LocString& /*lengthOfStay*/, const std::string& /*budget*/,
                               const LocString& /*travellerProfile*/, const std::vector<LocString>& /*motivations*/,
                               const LocString& /*appetence*/, int /*satisfactionMin*/, int /*satisfactionMax*/,
                               int /*satisfactionDefeat*/, int /*satisfactionThresholdBonus*/) {}
    virtual void SetBudget(int /*value*/, bool /*animate*/) {}
    virtual void SetScore(int /*value*/, bool /*animate*/) {}
    virtual void ShowWithoutPopup() {}
    virtual void SetVisibilityLeftPanel(bool /*visibility*/) {}

    // filled in by the location phase's panel parts
    virtual void SetLocation(const LocString& /*locationName*/) {}
    virtual void SetActiveOverlay(bool /*active*/) {}
    virtual void SetVisilityLeftPopup(bool /*visible*/, bool /*isZoomView*/) {}
    // The next button.
    eng::Event<> OnClick;
    eng::Event<> OnEndAnimationBudget;
    eng::Event<> OnEndAnimationScore;

    // filled in by the mission panel
    // Hides the location line.
    virtual void ClearLocation() {}
    // Moves the traveller profile popup under `parent`; true puts it back at
    // its remembered sibling place.
    virtual void setParent(eng::SceneObject* /*parent*/, bool /*isreplaced*/, int /*locIndexInSiblings*/) {}
    virtual void setCloseLeftPanelButtonActive(bool /*value*/) {}
};

}  // namespace jyr::views
