/*
 * Ties the collection popup, the zoomed card view and the video player to the game's managers.
 * InitData stores the views, sets their callbacks and then calls Localize, which needs the stored
 * collection view to pass the texts on. After that the view drives the work: taps and page turns
 * come in through the callbacks, waits become coroutines run by GlobalManager, and names are
 * fetched from LocalisationManager on request. Managers are looked up when needed and tested for
 * null, so a missing one means a default answer or no action.
 */
#include "progression/CollectionManager.h"

#include "backend/BackendManager.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SoundManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/model/LocMarevoConsts.h"
#include "data/views/LocalisationView.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/object/WhileAlive.h"
#include "engine/ui/Button.h"
#include "menus/VideoPlayerView.h"
#include "mission/BilanPhaseManager.h"
#include "mission/CardManager.h"
#include "mission_views/ZoomCardView.h"
#include "progression/CollectionView.h"
#include "world/ZoomMapManager.h"

namespace jyr::managers {

namespace {
using Popup = model::LocMarevoConsts::Loc_PopupCollection;
using CardLabels = model::LocMarevoConsts::Loc_Card;
// The zoomed card view's popup takes the centre of the screen with this trigger.
constexpr const char* ZOOM_CENTER_TRIGGER = "Center";
}  // namespace

// Can run more than once: the callbacks are plain assignments, so a second run replaces those of
// the first.
void CollectionManager::InitData() {
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    // Without GlobalViewsManager the references are emptied, so none is left over from an earlier
    // launch.
    collectionView = views != nullptr ? views->collectionView.Get() : nullptr;
    videoPlayerView = views != nullptr ? views->videoPlayerView.Get() : nullptr;
    zoomCardView = views != nullptr ? views->zoomCardView.Get() : nullptr;

    if (views::CollectionView* view = collectionView.Get()) {
        view->OnClickOnCard = eng::WhileAlive(*this, [this](eng::SceneObject* card) { OnClickOnCard(card); });
        view->OnModeToggle = eng::WhileAlive(*this, [this](views::CollectionMode mode) { OnModeToggle(mode); });
        // Two hooks with nearly the same name: this one starts the coroutine that opens the
        // neighbouring entry, while ClickZoomViewPrevNext below only refreshes the arrows.
        view->OnClickZoomViewPrevNext = eng::WhileAlive(*this, [this] { OnZoomViewPrevNext(); });
        view->OnPageTurned = eng::WhileAlive(*this, [this] { TurnPage(); });
        view->OnClickOnClose = eng::WhileAlive(*this, [this] { OnCloseView(); });
        view->ClickZoomViewPrevNext = eng::WhileAlive(*this, [this] { SetPrevNextZoomView(); });
        // Hooks that return a value capture this directly, unlike the void ones wrapped in
        // WhileAlive, so the manager must outlive their use by the views. With no profile manager
        // the answer is -1.
        view->GetElementSavedState = [this](const std::string& id, SavedDataType type) {
            PlayerProfilBackupManager* profile = playerProfilBackupManager();
            return profile != nullptr ? profile->GetCollectionItemSavedState(id, type) : -1;
        };
        view->FillFilters = eng::WhileAlive(*this, [this](views::CollectionMode mode, const Dropdowns& dropdowns) {
            fillFiltersData(mode, dropdowns);
        });
        view->DropDownValueChanged =
            eng::WhileAlive(*this, [this](views::CollectionMode mode) { OnDropDownValueChanged(mode); });
        view->GetItemCard = [this](const std::string& id, bool verbose) -> ItemCardPtr {
            CardManager* cards = cardManager();
            return cards != nullptr ? cards->GetItemCard(id, verbose) : nullptr;
        };
        view->SetInCollection = eng::WhileAlive(*this, [this](eng::Animator* animator) { SetInCollection(animator); });
        view->GetCardLoc = [this](const std::string& id) { return GetCardLoc(id); };
        view->GetBonusCardLoc = [this](const std::string& id) { return GetBonusCardLoc(id); };
        view->GetVideoTitleLoc = [this](const std::string& id) { return GetVideoTitleLoc(id); };
        view->OnClickOnVideo = eng::WhileAlive(*this, [this](const std::string& id) { PlayVideo(id); });
        view->GetQteLoc = [this](const std::shared_ptr<model::Qte>& qte) { return GetQteLoc(qte); };
        view->OpenCollectionPopup = eng::WhileAlive(*this, [this] { OpenCollectionPopup(); });
        // With no sound manager the effect is dropped and the view carries on.
        view->PlayFX = eng::WhileAlive(*this, [this](Sounds id, bool loop) {
            if (SoundManager* sound = soundManager()) sound->PlayFX(id, loop);
        });
        // Without a backend the answer is false, the same as when the game is not in game mode.
        view->IsGameInGameMode = [this] {
            BackendManager* backend = backendManager();
            return backend != nullptr && backend->IsGameInGameMode();
        };
    }

    // Removed first, so that launching the game again keeps one subscription each.
    views::ZoomCardView* zoom = zoomCardView.Get();
    views::CollectionView* view = collectionView.Get();
    // The arrows of the zoomed view report straight to the collection view and not through this
    // manager, so both must exist. Remove has to name the same object and method as Add to find
    // the earlier subscription.
    if (zoom != nullptr && view != nullptr) {
        zoom->OnPrevious.Remove(view, &views::CollectionView::ZoomCardView_OnPrevious);
        zoom->OnPrevious.Add(view, &views::CollectionView::ZoomCardView_OnPrevious);
        zoom->OnNext.Remove(view, &views::CollectionView::ZoomCardView_OnNext);
        zoom->OnNext.Add(view, &views::CollectionView::ZoomCardView_OnNext);
    }

    if (views::VideoPlayerView* player = videoPlayerView.Get()) {
        // The addresses are asked for when the player needs them, not copied now, so a later
        // change in the backend is picked up. Without a backend the player gets an empty string.
        player->GetHDURL = [this] {
            BackendManager* backend = backendManager();
            return backend != nullptr ? backend->GetHDVideosURL() : std::string();
        };
        player->GetSDURL = [this] {
            BackendManager* backend = backendManager();
            return backend != nullptr ? backend->GetSDVideosURL() : std::string();
        };
    }

    // Must follow the assignment of collectionView above, because Localize passes the popup's
    // texts to that view.
    Localize();
    if (view != nullptr) view->SetVisibilityPopup(false);
}

// Stops at the first thing missing: without LocalisationManager the earlier texts stay, and
// without the collection view only this manager's own labels are renewed.
void CollectionManager::Localize() {
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    localisationView = views != nullptr ? views->localisationView.Get() : nullptr;
    LocalisationManager* loc = localisationManager();
    if (loc == nullptr) return;
    const views::LocString frontHeader = loc->GetUIGameLoc_Value(CardLabels::FRONT_HEADER_CARACTERISTICS);
    const views::LocString backHeader = loc->GetUIGameLoc_Value(CardLabels::BACK_HEADER_MORE_INFORMATION);
    const views::LocString bonus = loc->GetUIGameLoc_Value(CardLabels::BONUS);
    // These labels stay in the manager because fillFiltersData needs them later as option 0 of the
    // dropdowns.
    loc_area_filter = loc->GetUIGameLoc_Value(Popup::AREA_FILTER);
    loc_profile_filter = loc->GetUIGameLoc_Value(Popup::PROFILE_FILTER);
    loc_category_filter = loc->GetUIGameLoc_Value(Popup::CATEGORY_FILTER);
    loc_staylength_filter = loc->GetUIGameLoc_Value(Popup::STAYLENGTH_FILTER);
    loc_video_zone = loc->GetUIGameLoc_Value(Popup::VIDEO_ZONE);
    loc_video_mission = loc->GetUIGameLoc_Value(Popup::VIDEO_MISSION);
    loc_combo_card_all = loc->GetUIGameLoc_Value(Popup::COMBO_CARD_ALL);
    views::CollectionView* view = collectionView.Get();
    if (view == nullptr) return;
    // The texts are matched by position and are all of the same type, so two swapped ones would
    // still compile and show up under the wrong heading.
    view->InitLocalisation(
        localisationView.Get(), loc->GetUIGameLoc_Value(Popup::TITLE), loc->GetUIGameLoc_Value(Popup::TOGGLE_CARDS),
        loc->GetUIGameLoc_Value(Popup::TOGGLE_COMBOS), loc->GetUIGameLoc_Value(Popup::TOGGLE_BONUS),
        loc->GetUIGameLoc_Value(Popup::TOGGLE_QTE), loc->GetUIGameLoc_Value(Popup::TOGGLE_VIDEOS), frontHeader,
        backHeader, bonus, loc->GetUIGameLoc_Value(Popup::RESET_FILTERS),
        loc->GetUIGameLoc_Value(Popup::NO_RESULT_TITLE), loc->GetUIGameLoc_Value(Popup::NO_RESULT_TEXT));
}

// The first opening builds the catalogue before it selects the Items mode, because the mode takes
// its entries from those lists. Later openings skip both steps.
void CollectionManager::OpenCollectionPopup() {
    views::CollectionView* view = collectionView.Get();
    if (!isInit) {
        InitAll();
        if (view != nullptr) view->switchCollectionType(true, views::CollectionMode::Items);
    }
    if (view != nullptr) view->Show();
    // Holds the map still under the popup; OnCloseView releases it.
    SetZoomMapMoves(false);
}

void CollectionManager::SetCollectionButtonActive(bool active) {
    views::CollectionView* view = collectionView.Get();
    // The mission rules may ask before the first launch has taken the view.
    if (view == nullptr) {
        GlobalViewsManager* views = GlobalViewsManager::Instance();
        // The view found here serves this call only. collectionView keeps its value, so a call
        // before InitData does not stand in for it.
        view = views != nullptr ? views->collectionView.Get() : nullptr;
    }
    eng::Button* button = view != nullptr ? view->collectionButton.Get() : nullptr;
    if (button != nullptr) button->Object().SetActive(active);
}

// Undoes what opening and browsing changed. SetPrevNextZoomView may have switched an arrow off at
// the first or last unlocked entry, so both go back on for the next use of the zoomed view.
void CollectionManager::OnCloseView() {
    if (views::ZoomCardView* zoom = zoomCardView.Get()) {
        zoom->SetPreviousInteractable(true);
        zoom->SetNextInteractable(true);
    }
    SetZoomMapMoves(true);
}

// Panning and zooming are switched together: off in OpenCollectionPopup, on again in OnCloseView.
void CollectionManager::SetZoomMapMoves(bool allowed) {
    if (ZoomMapManager* zoomMap = zoomMapManager()) {
        zoomMap->CanPan(allowed);
        zoomMap->CanZoom(allowed);
    }
}

void CollectionManager::OnClickOnCard(eng::SceneObject* card) {
    views::ZoomCardView* zoom = zoomCardView.Get();
    if (zoom == nullptr) return;
    // The collection selects nothing: the zoomed view's selection is put away.
    zoom->DeactivateSelect();
    zoom->Click(card);
    zoom->SetTriggerAnimatorFullPopup(ZOOM_CENTER_TRIGGER);
    // The arrows come last, once the zoomed view has received the card.
    SetPrevNextZoomView();
}

// Each arrow is off at its own end of the unlocked entries. If the view reports the entry as both
// first and last, both arrows go off.
void CollectionManager::SetPrevNextZoomView() {
    views::ZoomCardView* zoom = zoomCardView.Get();
    views::CollectionView* view = collectionView.Get();
    if (zoom == nullptr || view == nullptr) return;
    zoom->SetPreviousInteractable(!view->isFirstUnlocked());
    zoom->SetNextInteractable(!view->isLastUnlocked());
}

// The view supplies the coroutine and GlobalManager runs it, so both are needed. The returned
// handle is dropped, so the wait cannot be stopped from here.
void CollectionManager::OnZoomViewPrevNext() {
    views::CollectionView* view = collectionView.Get();
    GlobalManager* registry = globalManager();
    if (view == nullptr || registry == nullptr) return;
    (void)registry->StartCoroutine(view->WaitToOpenZoomedEntry());
}

// Answers the view's OnPageTurned, and leaves the wait for the new page to a coroutine so that the
// caller is not held up.
void CollectionManager::TurnPage() {
    views::CollectionView* view = collectionView.Get();
    GlobalManager* registry = globalManager();
    if (view == nullptr || registry == nullptr) return;
    (void)registry->StartCoroutine(view->WaitForPageLoaded());
}

// The animator is passed on as a Ref and not as a raw pointer, because the coroutine goes on after
// this call has returned.
void CollectionManager::SetInCollection(eng::Animator* cardAnimator) {
    views::CollectionView* view = collectionView.Get();
    GlobalManager* registry = globalManager();
    if (view == nullptr || registry == nullptr) return;
    (void)registry->StartCoroutine(view->WaitToSetInCollection(eng::Ref<eng::Animator>(cardAnimator)));
}

// Besides answering the view, this name decides the order of the item cards and labels the options
// of the combo filter. Without LocalisationManager it is the default text, so callers need no
// test.
views::LocString CollectionManager::GetCardLoc(const std::string& id) const {
    LocalisationManager* loc = localisationManager();
    return loc != nullptr ? loc->GetCardsLoc_Value(id, model::LocMarevoConsts::Loc_Item_Card::Name)
                          : LocalisationManager::GetDefaultLocString();
}

// Reads the same card texts as GetCardLoc but under the bonus card's name key, and sets the order
// of the bonus cards.
views::LocString CollectionManager::GetBonusCardLoc(const std::string& id) const {
    LocalisationManager* loc = localisationManager();
    return loc != nullptr ? loc->GetCardsLoc_Value(id, model::LocMarevoConsts::Loc_Bonus_Card::Name)
                          : LocalisationManager::GetDefaultLocString();
}

// Video titles come from the miscellaneous texts, not from those of the cards.
views::LocString CollectionManager::GetVideoTitleLoc(const std::string& id) const {
    LocalisationManager* loc = localisationManager();
    return loc != nullptr ? loc->GetMiscLoc_Value(id, model::LocMarevoConsts::Loc_Media_Video::Title)
                          : LocalisationManager::GetDefaultLocString();
}

// A null question or a missing BilanPhaseManager gives a default-constructed result, so the view
// gets a value in either case.
QTELocalization CollectionManager::GetQteLoc(const std::shared_ptr<model::Qte>& qte) {
    QTELocalization texts;
    BilanPhaseManager* bilan = bilanPhaseManager();
    if (bilan == nullptr || !qte) return texts;
    texts.QTEQuestion = bilan->GetQTEQuestion(qte);
    texts.QTEAnswers = bilan->GetQTEAnswers(qte, texts.QTEAnswersId);
    texts.QTEName = bilan->GetQTEName(qte);
    return texts;
}

}  // namespace jyr::managers
