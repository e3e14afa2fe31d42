/*
 * Reacts to the zoomed card popup's events and keeps cardID in step with the card it shows. A
 * click on a small card opens the popup and hides the settings button, the arrows swap the card in
 * place, and hiding the popup brings the button back. When the popup's animation ends, a short
 * coroutine moves the selection grid's hover to the current card. Init has to run once the popup
 * is linked, since it subscribes nothing without one.
 */
#include "mission/ZoomCardManager.h"

#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "menus/SettingsManager.h"
#include "mission/CardManager.h"
#include "mission/TutorialHooks.h"
#include "mission/seams/DeckScreens.h"
#include "mission/seams/MissionLinks.h"

namespace jyr::managers {

using utils::JLog;

void ZoomCardManager::Init() {
    ZoomCardScreen* zoom = GetMissionLinks().zoomCard;
    if (zoom == nullptr) return;
    // Each handler is removed before it is added, so running Init again does not leave it
    // subscribed twice.
    zoom->OnClickOnCardGO.Remove(this, &ZoomCardManager::ClickOnCardGO);
    zoom->OnClickOnCardGO.Add(this, &ZoomCardManager::ClickOnCardGO);
    zoom->OnClickOnPreviousID.Remove(this, &ZoomCardManager::ClickOnArrow);
    zoom->OnClickOnPreviousID.Add(this, &ZoomCardManager::ClickOnArrow);
    zoom->OnClickOnNextID.Remove(this, &ZoomCardManager::ClickOnArrow);
    zoom->OnClickOnNextID.Add(this, &ZoomCardManager::ClickOnArrow);
    zoom->OnEndAnimation.Remove(this, &ZoomCardManager::OnEndAnimation);
    zoom->OnEndAnimation.Add(this, &ZoomCardManager::OnEndAnimation);
    zoom->OnHide.Remove(this, &ZoomCardManager::OnZoomHide);
    zoom->OnHide.Add(this, &ZoomCardManager::OnZoomHide);
    zoom->OnEndTurnCardEvent.Remove(this, &ZoomCardManager::CallTutorialTurnCard);
    zoom->OnEndTurnCardEvent.Add(this, &ZoomCardManager::CallTutorialTurnCard);
}

void ZoomCardManager::ClickOnCardGO(eng::SceneObject* cardGO) {
    if (cardGO == nullptr) {
        JLog::Error(*this, "CardGO is empty");
        return;
    }
    CardManager* cards = cardManager();
    // The scene object's name serves as the card id. An unknown id returns before cardID changes,
    // so the last zoomed card stays current.
    std::shared_ptr<model::Card> card = cards ? cards->GetCard(cardGO->Name()) : nullptr;
    if (!card) return;
    cardID = cardGO->Name();
    if (ZoomCardScreen* zoom = GetMissionLinks().zoomCard) {
        zoom->SetCard(card);
        zoom->Show();
    }
    if (SettingsManager* settings = settingsManager()) settings->SetSettingsButtonActive(false);
    RaiseTutorialHook(&TutorialManager::OnCardDetailedViewShown, tutorialManager());
}

void ZoomCardManager::ClickOnArrow(const std::string& otherCardID) {
    if (otherCardID.empty()) {
        JLog::Error(*this, "CardID is empty");
        return;
    }
    CardManager* cards = cardManager();
    std::shared_ptr<model::Card> card = cards ? cards->GetCard(otherCardID) : nullptr;
    if (!card) return;
    cardID = otherCardID;
    // The popup is already open here, so the card is replaced without another Show or tutorial
    // hook.
    if (ZoomCardScreen* zoom = GetMissionLinks().zoomCard) zoom->SetCard(card);
}

void ZoomCardManager::OnEndAnimation() {
    if (cardID.empty()) return;
    // The wait runs on the registry; without one the hover is not moved.
    if (GlobalManager* registry = globalManager()) registry->StartCoroutine(WaitACertainTime(HOVER_SYNC_DELAY));
}

eng::Routine ZoomCardManager::WaitACertainTime(float seconds) {
    co_await eng::WaitForSeconds(seconds);
    // cardID is read after the wait, not when it started, so an arrow clicked meanwhile sends the
    // hover to the newer card.
    if (CardSelectionScreen* selection = GetMissionLinks().cardSelection) selection->switchHoverSelectionCard(cardID);
}

void ZoomCardManager::OnZoomHide(eng::SceneObject* /*currentCard*/) {
    if (SettingsManager* settings = settingsManager()) settings->SetSettingsButtonActive(true);
}

void ZoomCardManager::CallTutorialTurnCard() {
    RaiseTutorialHook(&TutorialManager::OnCardZoomViewTurnedOver, tutorialManager());
}

}  // namespace jyr::managers
