/*
 * Presents the results screen and the detailed page of a turn to the mission rules as one
 * interface, although two separate views stand behind it. Calls from the rules go to whichever
 * view owns the feature, and clicks, animation ends and sound requests come back through the
 * face's own events and callbacks. LinkResultsViews binds the views and then publishes the face in
 * the mission links, which must happen before the rules show any results. Both views receive the
 * same localisation view when their texts are set up.
 */
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/MissionViewLinks.h"
#include "core/managers/ViewEventForwarding.h"
#include "data/views/LocalisationView.h"
#include "engine/object/Ref.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/ResultsScreens.h"
#include "mission_screens/MissionBilanExpandedView.h"
#include "mission_screens/MissionBilanView.h"

namespace jyr::managers {

namespace {

// The results screen and the detailed page over the registry's views. A call
// whose view is gone does nothing; a view that is gone shows no background.
class ResultsFace final : public ResultsScreens {
public:
    // Binds the two views in separate blocks instead of returning early, so a missing results
    // screen does not prevent the detailed page from being linked.
    void Link(GlobalViewsManager& views) {
        bilan = views.missionBilanView;
        expanded = views.missionBilanExpandedView;
        localisation = views.localisationView;
        if (views::MissionBilanView* screen = bilan.Get()) {
            Forward(screen->OnClickOnSearch, OnClickOnSearch, *screen);
            Forward(screen->OnEndAnimation, OnEndAnimation, *screen);
            Forward(screen->OnClickOnMapButton, OnClickOnMapButton, *screen);
            // This hook and the sound hooks below are assigned, so linking again replaces the
            // earlier lambda. Each lambda captures the face and looks up the face's callback when
            // it is called, so the rules may set or change that callback after Link. The test
            // inside covers the time when none is set. The captured pointer requires the face to
            // outlive the screen's use of it, which the static in LinkResultsViews provides.
            screen->OnStopGaugeAnimation = [this] {
                if (OnStopGaugeAnimation) OnStopGaugeAnimation();
            };
            screen->PlayFX = [this](Sounds id, bool loop) {
                if (PlayFX) PlayFX(id, loop);
            };
            screen->PlayFXDelayed = [this](Sounds id, float delay, bool loop) {
                if (PlayFXDelayed) PlayFXDelayed(id, delay, loop);
            };
            screen->FadeOut = [this](Sounds id, bool stop) {
                if (FadeOut) FadeOut(id, stop);
            };
            screen->AdjustPitch = [this](Sounds id, float pitch) {
                if (AdjustPitch) AdjustPitch(id, pitch);
            };
            screen->PlayMusic = [this](Sounds id, bool loop, bool fade) {
                if (PlayMusic) PlayMusic(id, loop, fade);
            };
        }
        if (views::MissionBilanExpandedView* page = expanded.Get()) {
            Forward(page->OnClickOnClose, OnClickOnClose, *page);
            Forward(page->OnClickOnPrint, OnClickOnPrint, *page);
            // The page's sound request goes to ExpandedPlayFX because PlayFX on this face already
            // belongs to the results screen. Keeping them apart lets the rules tell which view
            // asked.
            page->PlayFX = [this](Sounds id, bool loop) {
                if (ExpandedPlayFX) ExpandedPlayFX(id, loop);
            };
        }
    }

    void InitLocalisation() override {
        if (bilan) bilan->InitLocalisation(localisation.Get());
    }
    void SetIsUnlocked(bool unlocked) override {
        // Written straight into the view's field, so without a view the value is lost and must be
        // set again after linking.
        if (bilan) bilan->isUnlocked = unlocked;
    }
    // The list handle is tested before it is dereferenced: a null handle becomes an empty vector,
    // while a list of 10 and 20 reaches the screen with both values in that order.
    void InitPopup(const views::LocString& title, const std::vector<RewardType>& rewardsType,
                   const model::List<int>& stepRewards, int maxValueGauge) override {
        // The rules always hand a list (empty in a tournament); the screen keeps its own copy.
        if (bilan) bilan->InitPopup(title, rewardsType, stepRewards ? *stepRewards : std::vector<int>{}, maxValueGauge);
    }
    void AddTurnToPopup(const views::LocString& loc_turn, int turnID, int score, bool hasQte, int nbCardsSelected,
                        int nbCardsUnselected, int nbCombos, int satisfactionAddedToScore, bool victory) override {
        if (bilan) {
            bilan->AddTurnToPopup(loc_turn, turnID, score, hasQte, nbCardsSelected, nbCardsUnselected, nbCombos,
                                  satisfactionAddedToScore, victory);
        }
    }
    // Seven of these arguments are plain integers passed by position. Swapping two of them, say
    // videoScore and budgetScore, would still compile and show wrong figures, so the order here
    // must match the view's signature exactly.
    void AddExtraPointsToPopup(const views::LocString& loc_extraPoint, int score, int turnScore, int videoScore,
                               int satisfactionScore, int budgetScore, int accomodationScore, int lastTurnID,
                               bool victory) override {
        if (bilan) {
            bilan->AddExtraPointsToPopup(loc_extraPoint, score, turnScore, videoScore, satisfactionScore, budgetScore,
                                         accomodationScore, lastTurnID, victory);
        }
    }
    void AddVisualTurn() override {
        if (bilan) bilan->AddVisualTurn();
    }
    void AddVisualQte() override {
        if (bilan) bilan->AddVisualQte();
    }
    void StartGauge(int targetValue, bool isSuccess) override {
        if (bilan) bilan->StartGauge(targetValue, isSuccess);
    }
    void SetVisibilityBilanPopup(bool visible) override {
        if (bilan) bilan->SetVisibilityBilanPopup(visible);
    }
    void SetStateVictoryBilanPopup(bool victory) override {
        if (bilan) bilan->SetStateVictoryBilanPopup(victory);
    }
    void SetInteractabilityNextButton(bool interactable) override {
        if (bilan) bilan->SetInteractabilityNextButton(interactable);
    }
    void SetInteractabilityAllTurnElement(bool interactable) override {
        if (bilan) bilan->SetInteractabilityAllTurnElement(interactable);
    }
    void SetActiveParticles(bool activated) override {
        if (bilan) bilan->SetActiveParticles(activated);
    }
    // The result is the view's own answer. With no view it is false, so the caller can handle a
    // missing view in the same way as a background that was not shown.
    bool ShowLocationBackground(const std::string& location) override {
        return bilan ? bilan->ShowLocationBackground(location) : false;
    }
    void HideAllLocationsBackground() override {
        if (bilan) bilan->HideAllLocationsBackground();
    }

    // Carries a longer name than the view's method because one face covers both views, and
    // InitLocalisation already serves the results screen. Each has to be called for its own view
    // to get its texts.
    void InitExpandedLocalisation(const views::LocString& loc_frontHeaderCaracteristics,
                                  const views::LocString& loc_backMoreInformation,
                                  const views::LocString& loc_turn) override {
        if (expanded) {
            expanded->InitLocalisation(localisation.Get(), loc_frontHeaderCaracteristics, loc_backMoreInformation,
                                       loc_turn);
        }
    }
    void InitExpandedView(const std::string& missionID, int turnID, const views::LocString& loc_profileTitle,
                          const views::LocString& loc_profileDescription, int totalTurn,
                          const DetailledTurn& detailledTurn, const QTELocalization& qteLocalization,
                          const std::vector<comboInfo>& comboInfos) override {
        if (expanded) {
            expanded->InitExpandedView(missionID, turnID, loc_profileTitle, loc_profileDescription, totalTurn,
                                       detailledTurn, qteLocalization, comboInfos);
        }
    }
    void SetVisibilityExpandedBilanPopup(bool visible) override {
        if (expanded) expanded->SetVisibilityExpandedBilanPopup(visible);
    }
    void SetStateVictoryExpandedBilan(bool victory) override {
        if (expanded) expanded->SetStateVictoryExpandedBilan(victory);
    }

private:
    // Each method tests the reference it is about to use, so one view can disappear without
    // silencing the other.
    eng::Ref<views::MissionBilanView> bilan;
    eng::Ref<views::MissionBilanExpandedView> expanded;
    eng::Ref<views::LocalisationView> localisation;
};

}  // namespace

// The links keep a plain pointer, so the face is static and lasts until the program exits. Calling
// this again rebinds the same object and leaves the published address unchanged.
void LinkResultsViews(GlobalViewsManager& views) {
    static ResultsFace results;
    results.Link(views);
    GetMissionLinks().resultsScreens = &results;
}

}  // namespace jyr::managers
