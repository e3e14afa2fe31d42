#pragma once

#include <functional>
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

    // filled in by the mission panel and its gauge
    virtual void SetVisibilityTurns(bool /*visibility*/) {}
    virtual void SetVisualNumberOfTurns(int /*turn*/, int /*maxTurn*/) {}
    virtual void SetLengthOfStayLogo(int /*value*/) {}
    virtual void SetActiveSatisfactionGauge(bool /*active*/) {}
    virtual void SetApertureSatisfactionGauge(bool /*open*/) {}
    virtual void SetMultiplierSatisfaction(int /*multiplier*/) {}
    virtual void SetSatisfactionGauge(int /*value*/) {}
    virtual void InitGaugeHatching() {}
    std::function<void()> OnPassFeedback;

    // filled in by the mission panel
    virtual void EnableOverlayInteraction(bool /*enable*/) {}
    virtual void setParent(eng::SceneObject* /*parent*/, bool /*isreplaced*/, int /*locIndexInSiblings*/) {}
    virtual void setCloseLeftPanelButtonActive(bool /*active*/) {}
    // The next button.
    eng::Event<> OnClick;
    eng::Event<> OnEndAnimationBudget;
    eng::Event<> OnEndAnimationScore;

    // filled in by the mission panel
    // Hides the location line.
    virtual void ClearLocation() {}
};

}  // namespace jyr::views
