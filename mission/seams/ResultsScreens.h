#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/sound/Sounds.h"
#include "data/model/List.h"
#include "data/views/LocString.h"
#include "engine/runtime/Event.h"
#include "mission/RewardType.h"
#include "mission/records/DetailledTurn.h"
#include "mission/records/QTELocalization.h"
#include "mission/records/comboInfo.h"

namespace jyr::managers {

// The results screen and the detailed page of one turn, as the results phase
// drives them: the screen lists the rows, runs the gauge and shows the
// location background; the page shows one turn. They decide nothing. The view
// side implements the face over the real views; tests link recording faces.
class ResultsScreens {
public:
    virtual ~ResultsScreens() = default;

    // --- The results screen -------------------------------------------------------
    // Hands the screen the registry's localisation view.
    virtual void InitLocalisation() = 0;
    // The screen's unlocked mark: false while it fills, true once the result is saved.
    virtual void SetIsUnlocked(bool unlocked) = 0;
    virtual void InitPopup(const views::LocString& title, const std::vector<RewardType>& rewardsType,
                           const model::List<int>& stepRewards, int maxValueGauge) = 0;
    virtual void AddTurnToPopup(const views::LocString& loc_turn, int turnID, int score, bool hasQte,
                                int nbCardsSelected, int nbCardsUnselected, int nbCombos, int satisfactionAddedToScore,
                                bool victory) = 0;
    virtual void AddExtraPointsToPopup(const views::LocString& loc_extraPoint, int score, int turnScore, int videoScore,
                                       int satisfactionScore, int budgetScore, int accomodationScore, int lastTurnID,
                                       bool victory) = 0;
    virtual void AddVisualTurn() = 0;
    virtual void AddVisualQte() = 0;
    // Runs the gauge up to the score; OnEndAnimation follows when it gets there.
    virtual void StartGauge(int targetValue, bool isSuccess) = 0;
    virtual void SetVisibilityBilanPopup(bool visible) = 0;
    virtual void SetStateVictoryBilanPopup(bool victory) = 0;
    virtual void SetInteractabilityNextButton(bool interactable) = 0;
    virtual void SetInteractabilityAllTurnElement(bool interactable) = 0;
    virtual void SetActiveParticles(bool activated) = 0;
    // False when no background bears that name.
    virtual bool ShowLocationBackground(const std::string& location) = 0;
    virtual void HideAllLocationsBackground() = 0;

    // --- The detailed page ------------------------------------------------------------
    virtual void InitExpandedLocalisation(const views::LocString& loc_frontHeaderCaracteristics,
                                          const views::LocString& loc_backMoreInformation,
                                          const views::LocString& loc_turn) = 0;
    virtual void InitExpandedView(const std::string& missionID, int turnID, const views::LocString& loc_profileTitle,
                                  const views::LocString& loc_profileDescription, int totalTurn,
                                  const DetailledTurn& detailledTurn, const QTELocalization& qteLocalization,
                                  const std::vector<comboInfo>& comboInfos) = 0;
    virtual void SetVisibilityExpandedBilanPopup(bool visible) = 0;
    virtual void SetStateVictoryExpandedBilan(bool victory) = 0;

    // Of the results screen: a row's search button, the gauge reaching its score, the Next button.
    eng::Event<int> OnClickOnSearch;
    eng::Event<> OnEndAnimation;
    eng::Event<> OnClickOnMapButton;
    // Of the detailed page: its close button or overlay, its Print button.
    eng::Event<> OnClickOnClose;
    eng::Event<> OnClickOnPrint;

    // The results screen's requests, each supplied by the rules (one handler each).
    // A tap on the overlay while the rows come in.
    std::function<void()> OnStopGaugeAnimation;
    std::function<void(Sounds, bool, bool)> PlayMusic;
    std::function<void(Sounds, bool)> PlayFX;
    std::function<void(Sounds, float, bool)> PlayFXDelayed;
    std::function<void(Sounds, bool)> FadeOut;
    std::function<void(Sounds, float)> AdjustPitch;
    // The detailed page's click sound.
    std::function<void(Sounds, bool)> ExpandedPlayFX;
};

}  // namespace jyr::managers
