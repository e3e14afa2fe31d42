/*
 * Connects the mission rules to the map that shows the played cards at the end of a turn. The
 * rules call the face, which passes the call to the map view, and the map's clicks, hovers and
 * sound requests return through the face's events. Most calls pass through unchanged, but the card
 * list is rebuilt in the view's own type on the way. LinkReviewViews has to bind and publish the
 * face before the rules open the map.
 */
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/MissionViewLinks.h"
#include "core/managers/ViewEventForwarding.h"
#include "data/views/LocalisationView.h"
#include "engine/object/Ref.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/ReviewScreens.h"
#include "mission_views/MissionPickersOnMapView.h"

namespace jyr::managers {

namespace {

// The end-of-turn map over the registry's map of played cards. A call whose
// view is gone does nothing.
class ReviewFace final : public ReviewScreens {
public:
    // Both references are stored before the null test, so the early return skips nothing but the
    // event wiring, which needs a live map.
    void Link(GlobalViewsManager& views) {
        view = views.missionPickersOnMapView;
        localisationView = views.localisationView;
        views::MissionPickersOnMapView* map = view.Get();
        if (map == nullptr) return;
        Forward(map->OnClickLocation, OnClickLocation, *map);
        Forward(map->OnClickClosePage, OnClickClosePage, *map);
        Forward(map->OnClickOverlay, OnClickOverlay, *map);
        Forward(map->OnClickNextButton, OnClickNextButton, *map);
        Forward(map->OnEnterOnLocation, OnEnterOnLocation, *map);
        Forward(map->OnExitOnLocation, OnExitOnLocation, *map);
        Forward(map->OnExitOnLocationWithID, OnExitOnLocationWithID, *map);
        // Assigned as a single callback, unlike the forwarded events above. The face's PlayFX is
        // tested when a sound is requested, so it may be set after linking or left empty.
        map->PlayFX = [this](Sounds id, bool loop) {
            if (PlayFX) PlayFX(id, loop);
        };
    }

    void InitLocalisation() override {
        if (view) view->InitLocalisation(localisationView.Get());
    }
    void InitView() override {
        if (view) view->InitView();
    }
    void CleanLocationPickers() override {
        if (view) view->CleanLocationPickers();
    }
    void CleanLocationPickersNormal() override {
        if (view) view->CleanLocationPickersNormal();
    }
    void CleanToggleInteractionOnPickers() override {
        if (view) view->CleanToggleInteractionOnPickers();
    }
    void ShowAllLocationPinsInAccomodationMode() override {
        if (view) view->ShowAllLocationPinsInAccomodationMode();
    }
    void SetVisibilityLocationPin_Instantly(const std::string& locationPickerID, bool visible) override {
        if (view) view->SetVisibilityLocationPin_Instantly(locationPickerID, visible);
    }
    void AddCardToLocationPicker(const std::string& locationPickerID, eng::SceneObject* cardGO, bool isSelected,
                                 int nbCards) override {
        if (view) view->AddCardToLocationPicker(locationPickerID, cardGO, isSelected, nbCards);
    }
    void ShowPopup(const std::string& id, const views::LocString& loc_name) override {
        if (view) view->ShowPopup(id, loc_name);
    }
    // The rules and the view each have their own CardPicker type, so the entries are converted one
    // by one in order: three pickers in give three out, with the same IDs and selection flags. An
    // empty list still reaches the view, as an empty vector. The converted list is local and ends
    // with this call.
    void ShowCards(const views::LocString& locationName, const std::vector<CardPicker>& cardPickers) override {
        if (!view) return;
        std::vector<views::CardPicker> shown;
        // Sizing the vector once avoids reallocating and moving entries while the loop fills it.
        shown.reserve(cardPickers.size());
        for (const CardPicker& card : cardPickers) shown.push_back(views::CardPicker{card.cardID, card.isSelected});
        view->ShowCards(locationName, shown);
    }
    void SetVisibilityEndTurnPhase(bool visibility) override {
        if (view) view->SetVisibilityEndTurnPhase(visibility);
    }
    void SetVisibilityMapSelection(bool visibility) override {
        if (view) view->SetVisibilityMapSelection(visibility);
    }
    void SetVisibilityLocationPinsContainer(bool visibility) override {
        if (view) view->SetVisibilityLocationPinsContainer(visibility);
    }
    void SetVisibilityCardsContainerAnimator(bool visibility) override {
        if (view) view->SetVisibilityCardsContainerAnimator(visibility);
    }
    void SetActiveOverlayImage(bool active) override {
        if (view) view->SetActiveOverlayImage(active);
    }
    void SetActiveNextButton(bool active) override {
        if (view) view->SetActiveNextButton(active);
    }
    void SetInteractableNextButton(bool interactable) override {
        if (view) view->SetInteractableNextButton(interactable);
    }

private:
    eng::Ref<views::MissionPickersOnMapView> view;
    eng::Ref<views::LocalisationView> localisationView;
};

}  // namespace

// The static face outlives this call, as the plain pointer stored in the links requires. It is
// bound first and published second.
void LinkReviewViews(GlobalViewsManager& views) {
    static ReviewFace review;
    review.Link(views);
    GetMissionLinks().review = &review;
}

}  // namespace jyr::managers
