/*
 * Connects a collection view to the game's real managers and to a fixed catalogue, so a view can
 * be tested without the collection manager. One function fills the hooks with lambdas: lookups go
 * straight to the profile, card, localisation and results managers, deferred steps start as
 * coroutines on the registry, and a mode switch loads the view's list, count, container and page
 * size. The lambdas keep addresses, so the view, the registry and the catalogue must outlive any
 * use of the hooks.
 */
#include "tests/progression/collection_view/CollectionHooks.h"

#include "backend/BackendManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/model/LocMarevoConsts.h"
#include "engine/anim/Animator.h"
#include "mission/BilanPhaseManager.h"
#include "mission/CardManager.h"

namespace collectionviewtest {

using jyr::managers::SavedDataType;
using jyr::model::LocMarevoConsts;
using jyr::views::CollectionMode;
using jyr::views::CollectionView;

void AnswerLookupsAsTheManager(CollectionView& view, jyr::managers::GlobalManager& registry,
                               const Catalogue& catalogue) {
    // Pointers are captured by value in the lambdas. Managers are reached through the registry at
    // each call, so one replaced later is picked up without setting the hooks again.
    jyr::managers::GlobalManager* hooks = &registry;
    CollectionView* shown = &view;
    view.GetElementSavedState = [hooks](const std::string& id, SavedDataType type) {
        return hooks->playerProfilBackupManager->GetCollectionItemSavedState(id, type);
    };
    view.GetItemCard = [hooks](const std::string& id, bool verbose) {
        return hooks->cardManager->GetItemCard(id, verbose);
    };
    view.GetCardLoc = [hooks](const std::string& id) {
        return hooks->localisationManager->GetCardsLoc_Value(id, LocMarevoConsts::Loc_Item_Card::Name);
    };
    // Goes through the same card texts as GetCardLoc and differs only in the key, that of bonus
    // cards.
    view.GetBonusCardLoc = [hooks](const std::string& id) {
        return hooks->localisationManager->GetCardsLoc_Value(id, LocMarevoConsts::Loc_Bonus_Card::Name);
    };
    view.GetVideoTitleLoc = [hooks](const std::string& id) {
        return hooks->localisationManager->GetMiscLoc_Value(id, LocMarevoConsts::Loc_Media_Video::Title);
    };
    view.GetQteLoc = [hooks](const std::shared_ptr<jyr::model::Qte>& qte) {
        jyr::managers::QTELocalization texts;
        jyr::managers::BilanPhaseManager& results = *hooks->bilanPhaseManager;
        texts.QTEQuestion = results.GetQTEQuestion(qte);
        // The answers call also receives QTEAnswersId, the only place here where the ids can be
        // filled, so texts and ids come from the same call.
        texts.QTEAnswers = results.GetQTEAnswers(qte, texts.QTEAnswersId);
        texts.QTEName = results.GetQTEName(qte);
        return texts;
    };
    view.IsGameInGameMode = [hooks] { return hooks->backendManager->IsGameInGameMode(); };
    // Started on the registry and not on the view, so the wait does not depend on the view's own
    // object being active. The returned handle is dropped on purpose.
    view.OnPageTurned = [hooks, shown] { (void)hooks->StartCoroutine(shown->WaitForPageLoaded()); };
    // The raw pointer is wrapped before the wait begins, so the coroutine can check whether the
    // animator still exists when it resumes.
    view.SetInCollection = [hooks, shown](eng::Animator* animator) {
        (void)hooks->StartCoroutine(shown->WaitToSetInCollection(eng::Ref<eng::Animator>(animator)));
    };
    view.OnClickZoomViewPrevNext = [hooks, shown] { (void)hooks->StartCoroutine(shown->WaitToOpenZoomedEntry()); };
    // The catalogue is held by reference but its lists are copied at each switch, so a change made
    // to it by a test appears only after the next switch.
    view.OnModeToggle = [shown, &catalogue](CollectionMode mode) {
        // Set on every switch, so leaving Combos, which lowers it to 6, brings back 10. Thirteen
        // combos need three pages, thirteen items only two.
        shown->elementsPerPage = 10;
        switch (mode) {
            // List, count and container must all belong to the same mode, so each case sets the
            // three together. The lists of the other modes keep what they held.
            case CollectionMode::Items:
                shown->filteredItemCards = catalogue.items;
                shown->currentListCount = static_cast<int>(catalogue.items.size());
                shown->currentContentContainer = shown->itemCardsContentContainer;
                break;
            case CollectionMode::Bonus:
                shown->filteredBonusCards = catalogue.bonus;
                shown->currentListCount = static_cast<int>(catalogue.bonus.size());
                shown->currentContentContainer = shown->bonusCardsContentContainer;
                break;
            case CollectionMode::Combos:
                shown->elementsPerPage = 6;
                shown->filteredCombos = catalogue.combos;
                shown->currentListCount = static_cast<int>(catalogue.combos.size());
                shown->currentContentContainer = shown->combosContentContainer;
                break;
            case CollectionMode::QTE:
                shown->filteredQtes = catalogue.qtes;
                shown->currentListCount = static_cast<int>(catalogue.qtes.size());
                shown->currentContentContainer = shown->qtesContentContainer;
                break;
            case CollectionMode::Videos:
                shown->filteredVideos = catalogue.videos;
                shown->currentListCount = static_cast<int>(catalogue.videos.size());
                shown->currentContentContainer = shown->videosContentContainer;
                break;
        }
    };
}

}  // namespace collectionviewtest
