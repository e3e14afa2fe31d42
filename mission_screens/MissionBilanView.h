#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/sound/Sounds.h"
#include "data/model/List.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/runtime/Event.h"
#include "mission/RewardType.h"

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;

// The results screen.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class MissionBilanView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the results screen
    virtual void InitLocalisation(LocalisationView* /*view*/) {}
    virtual void InitPopup(const LocString& /*title*/, const std::vector<managers::RewardType>& /*rewardsType*/,
                           const model::List<int>& /*stepRewards*/, int /*maxValueGauge*/) {}
    virtual void AddTurnToPopup(const LocString& /*loc_turn*/, int /*turnID*/, int /*score*/, bool /*hasQte*/,
                                int /*nbCardsSelected*/, int /*nbCardsUnselected*/, int /*nbCombos*/,
                                int /*satisfactionAddedToScore*/, bool /*victory*/) {}
    virtual void AddExtraPointsToPopup(const LocString& /*loc_extraPoint*/, int /*score*/, int /*turnScore*/,
                                       int /*videoScore*/, int /*satisfactionScore*/, int /*budgetScore*/,
                                       int /*accomodationScore*/, int /*lastTurnID*/, bool /*victory*/) {}
    virtual void AddVisualTurn() {}
    virtual void AddVisualQte() {}
    virtual void StartGauge(int /*targetValue*/, bool /*isSuccess*/) {}
    virtual void SetVisibilityBilanPopup(bool /*visibility*/) {}
    virtual void SetStateVictoryBilanPopup(bool /*victory*/) {}
    virtual void SetInteractabilityNextButton(bool /*interactable*/) {}
    virtual void SetInteractabilityAllTurnElement(bool /*interactable*/) {}
    virtual void SetActiveParticles(bool /*activated*/) {}
    virtual bool ShowLocationBackground(const std::string& /*location*/) { return false; }
    virtual void HideAllLocationsBackground() {}

    eng::Event<int> OnClickOnSearch;
    eng::Event<> OnEndAnimation;
    eng::Event<> OnClickOnMapButton;
    std::function<void()> OnStopGaugeAnimation;
    std::function<void(managers::Sounds, bool)> PlayFX;
    std::function<void(managers::Sounds, bool)> FadeOut;
    std::function<void(managers::Sounds, float, bool)> PlayFXDelayed;
    std::function<void(managers::Sounds, float)> AdjustPitch;
    bool isUnlocked = false;
};

}  // namespace jyr::views
