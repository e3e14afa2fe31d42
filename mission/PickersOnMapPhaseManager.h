#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/managers/BaseManager.h"
#include "data/model/List.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "mission/ProfilTraveller.h"
#include "mission/records/DetailledCard.h"
#include "mission/seams/ReviewScreens.h"

namespace eng {
class SceneObject;
}

namespace jyr::managers {

// The review of the played item cards on the city map after each turn: the
// cards fly one by one to the pins of their locations, the pins count their
// cards over the whole mission, and once the cards are placed the player may
// open a pin's cards and press Next. The same map can be shown during the
// deck and game-board phases through the map switch. The review also keeps
// the evaluation record of every item card played in the mission.
//
// The placement is a chain of timed steps: each step subscribes the next one
// to OnWaitTime and starts WaitACertainTime, and removes itself when it runs,
// so one placement step is pending at a time.
class PickersOnMapPhaseManager : public BaseManager {
public:
    using OnWaitTimeEvent = eng::Event<>;
    using OnEvent = eng::Event<>;
    // The pins holding cards, each with its cards in the order of placement;
    // the pins stay in the order their first card arrived.
    using PickersByLocation = std::vector<std::pair<std::string, std::vector<CardPicker>>>;

    // Seconds before the first card of a review flies to its pin.
    static constexpr float WAIT_BEFORE_FIRST_CARD = 2.0f;
    // Seconds between two cards.
    static constexpr float WAIT_BETWEEN_CARDS = 0.4f;

    // Once per mission, when its deck phase is set up: resets the phase and binds the map.
    virtual void InitData();
    void Localize();
    // One review: places the turn's item cards on the map, taking each out of
    // the given list (the caller's list itself).
    virtual void LaunchPhase(std::vector<eng::Ref<eng::SceneObject>>& cardGOsToAdd,
                             const model::List<std::shared_ptr<DetailledCard>>& detailledCards);
    void AddCardToLocation();
    // Pins clickable, Next usable.
    virtual void AuthorizeInteraction();
    // Next: closes the map and raises OnClickNext.
    void EndPhase();
    // The map switch of the deck and game-board phases.
    virtual void SetVisibilityMap(bool visibility);
    void ShowCards(const std::string& locationID);
    void CloseCardsContainer();
    void SetLocationData(const std::string& locationID);
    void UnRolloverLocation(const std::string& zoneID);
    // Highlights the selected location and the areas that suit the traveller's appetence.
    void ForceSelectedAreas();
    // The evaluation record of a played card; null before the mission's first review or for an unknown card.
    virtual std::shared_ptr<DetailledCard> GetCardFeedback(const std::string& id);
    eng::Routine WaitACertainTime(float seconds);
    eng::Routine WaitForNormalPickers();

    // The cards of a review are placed; raised instead of allowing interaction
    // when it has subscribers (the last turn, or a lost game).
    OnEvent OnEndAnimationPicker;
    OnEvent OnClickNext;
    // A review started without any card.
    OnEvent OnNoCardsPlayed;
    OnWaitTimeEvent OnWaitTime;

    PickersByLocation locationPickerIDToCardID;
    // The caller's list of the running review, emptied as the cards are placed; null when there is none.
    std::vector<eng::Ref<eng::SceneObject>>* cardGOsToAdd = nullptr;
    model::List<std::shared_ptr<DetailledCard>> detailledCards;
    model::List<std::shared_ptr<DetailledCard>> allDetailledCards = model::NewList<std::shared_ptr<DetailledCard>>();
    ProfilTraveller profil;
    std::string currentlocationID;
    bool detailledCardsAreInit = false;

private:
    static ReviewScreens* Screens();
    // The pins' pointer events bound afresh: the area highlight and the pin's
    // name on entering, the end of the highlight on leaving.
    void SubscribePointerEvents();
    void ShowPinsHoldingCards();
    // The pin's cards, or null when it holds none.
    std::vector<CardPicker>* CardsOfPin(const std::string& locationID);
    std::string SelectedLocationID() const;
};

}  // namespace jyr::managers
