#pragma once

#include <memory>
#include <string>

#include "core/managers/BaseManager.h"
#include "data/model/Location.h"
#include "data/model/Mission.h"
#include "data/views/LocString.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"

namespace jyr::managers {

class LocationChoiceScreens;

// The location and accommodation phase: the player picks one of the
// mission's locations on the map, sees the areas that suit the traveller,
// chooses an accommodation in the location's popup; its cost is charged and
// its effect applied to the score, each with its panel animation, and the
// deck phase starts. A mission with one location charges that location's
// cheapest accommodation and starts the deck phase at once.
class LocationPhaseManager : public BaseManager {
public:
    // Seconds between the steps that follow the choice of an accommodation.
    static constexpr float WAIT_BEFORE_BUDGET = 0.7f;
    static constexpr float WAIT_BEFORE_SCORE = 0.2f;
    static constexpr float WAIT_BEFORE_LOCATION_LINE = 0.4f;
    static constexpr float WAIT_BEFORE_VALIDATION = 1.0f;
    // No accommodation costs this much or more: the cheapest search starts here.
    static constexpr int NO_COST = 1000000000;

    virtual void InitData();
    virtual void SetSelectionLocations();
    void SetSelectionLocations_AfterPopup();
    void Bypass_SetSelectionLocations();

    void ChooseLocation(const std::string& locationId);
    void PrechooseLocation(const std::string& locationId);
    void OnEnterOnLocation(const std::string& locationId);
    void LeaveLocation();
    void SetEnableHoverOnLocation(bool on);

    void AccomodationSelected(const std::string& accomodationId);
    void AccomodationSelected_AfterAnimationBudget();
    void AccomodationSelected_AfterAnimationBudget_AfterWait();
    void AccomodationSelected_AfterAnimationScore();
    void ValidateLocation();
    void EndPhase();

    std::shared_ptr<model::Accomodation> GetAccomodation() const { return accomodation; }
    views::LocString GetVideoTitleLoc(const std::string& videoId);
    eng::Routine WaitACertainTime(float seconds);

    // Raised by WaitACertainTime.
    eng::Event<> OnWaitTime;
    std::shared_ptr<model::Mission> mission;
    std::shared_ptr<model::Accomodation> accomodation;
    std::shared_ptr<model::Location> consideredLocation;

private:
    std::shared_ptr<model::Location> FindLocation(const std::string& locationId) const;
    // Steps 2 to 4 of a click: the traveller's location and its appetence areas.
    std::shared_ptr<model::Location> SelectLocation(const std::string& locationId);
    std::vector<std::string> AvailableLocationIds() const;
    views::LocString LocationName(const std::string& locationId) const;
    void HideAreas();
    void OnExitOnLocation();
    eng::Routine ChargeAccomodation(std::string accomodationId);
    eng::Routine ShowLocationLineAndValidate();

    // The choice is open from the popup's hiding to its validation; the
    // panel's next button closes it only once an accommodation is chosen.
    bool choiceOpen = false;
};

}  // namespace jyr::managers
