/*
 * Runs a combo as a chain in which each stage starts the next: SetComboCards records the cards and
 * their origins, StartComboAnimation launches GoToComboContainer, and that hands over to
 * GoBackToInitialPosition, which ends in SetInitialParents. The stages share the card references,
 * parents and positions held in the fields, so these must not change while a combo runs. Positions
 * are world positions throughout, which keeps them valid while the cards change parents.
 */
#include "mission_screens/CardComboAnimations.h"

#include <string>
#include <utility>

#include "core/utils/SceneObjectUtils.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/RectTransform.h"

namespace jyr::views {

using utils::SceneObjectUtils;

namespace {

const std::string CARD_POSITION = "CardPosition";
const std::string TRIGGER_COMBO = "Combo";
const std::string TRIGGER_ON_GAME_BOARD = "OnGameBoard";
const std::string TRIGGER_PLAY = "Play";

// An object without a RectTransform counts as standing at the world origin.
glm::vec3 WorldPosition(eng::SceneObject& object) {
    const auto* transform = object.GetComponent<eng::RectTransform>();
    return transform != nullptr ? transform->GetPosition() : glm::vec3(0.0f);
}

// Under the new parent (null: a root of its scene) without jumping on screen.
void AttachKeepingPlacement(eng::SceneObject& card, eng::SceneObject* parent) {
    if (auto* transform = card.GetComponent<eng::RectTransform>()) {
        // The second argument keeps the world placement, so the tween that follows starts from
        // where the card was last seen.
        transform->SetParent(parent, true);
    } else {
        card.SetParent(parent);
    }
}

void Trigger(const eng::Ref<eng::SceneObject>& card, const std::string& trigger) {
    if (!card) return;
    if (auto* animator = card->GetComponent<eng::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

// With either card null, the stored parents and positions keep their earlier values and
// StartComboAnimation does nothing.
void CardComboAnimations::SetComboCards(eng::SceneObject* card1, eng::SceneObject* card2) {
    ComboCard1 = eng::Ref<eng::SceneObject>(card1);
    ComboCard2 = eng::Ref<eng::SceneObject>(card2);
    ResetInitialParentsAndPositions();
}

// Call it only while the cards are in their places on the board. During a combo it would record
// the slots as the places to return to.
void CardComboAnimations::ResetInitialParentsAndPositions() {
    if (!ComboCard1 || !ComboCard2) return;
    ComboCard1Parent = eng::Ref<eng::SceneObject>(ComboCard1->Parent());
    ComboCard2Parent = eng::Ref<eng::SceneObject>(ComboCard2->Parent());
    ComboCard1Position = WorldPosition(*ComboCard1);
    ComboCard2Position = WorldPosition(*ComboCard2);
}

void CardComboAnimations::StartComboAnimation() {
    if (!ComboCard1 || !ComboCard2) return;
    StartCoroutine(GoToComboContainer());
}

// With the default times the cards arrive after 0.4 seconds, stay for 2 and set off back at about
// 2.4, plus the waits for the frame ends.
eng::Routine CardComboAnimations::GoToComboContainer() {
    // An empty parent means that nothing is recorded yet, or that the card is a root of its scene.
    // Recording again is harmless in the second case, because no card has moved yet.
    if (!ComboCard1Parent) ResetInitialParentsAndPositions();
    const std::pair<eng::Ref<eng::SceneObject>, eng::Ref<eng::SceneObject>> moves[] = {{ComboCard1, ComboContainer1},
                                                                                       {ComboCard2, ComboContainer2}};
    // Both cards change parents before either tween starts, so no move is under way while a card
    // is being attached.
    for (const auto& [card, slot] : moves) {
        if (!card || !slot) continue;
        AttachKeepingPlacement(*card, slot.Get());
        Trigger(card, TRIGGER_COMBO);
    }
    for (const auto& [card, slot] : moves) {
        if (!card) continue;
        // A slot without its "CardPosition" is reported; its card stays where it is in the slot.
        eng::SceneObject* target =
            SceneObjectUtils::GetSceneObjectInChildrenRecursivly(slot.Get(), CARD_POSITION, true);
        if (target == nullptr) continue;
        eng::Tweens::MoveTo(*this, *card, WorldPosition(*target), TweenDuration, {eng::Ease::QuadOut});
    }
    co_await eng::WaitForSeconds(TweenDuration);
    co_await eng::WaitForEndOfFrame();

    if (ComboAnimator) ComboAnimator->SetTrigger(TRIGGER_PLAY);
    co_await eng::WaitForSeconds(DelayBeforeGoingBack);
    co_await eng::WaitForEndOfFrame();

    // The score is added while the cards are still in the slots, before the way back starts.
    OnAddScore.Invoke();
    StartCoroutine(GoBackToInitialPosition());
}

// The cards travel home while still attached to the slots. Their parents change only after the
// tweens have been stopped, so no tween is left to move a card afterwards.
eng::Routine CardComboAnimations::GoBackToInitialPosition() {
    const std::pair<eng::Ref<eng::SceneObject>, glm::vec3> moves[] = {{ComboCard1, ComboCard1Position},
                                                                      {ComboCard2, ComboCard2Position}};
    for (const auto& [card, position] : moves) {
        if (!card) continue;
        Trigger(card, TRIGGER_ON_GAME_BOARD);
        eng::Tweens::MoveTo(*this, *card, position, TweenDuration, {eng::Ease::QuadInOut});
    }
    co_await eng::WaitForSeconds(TweenDuration);
    co_await eng::WaitForEndOfFrame();

    eng::Tweens::StopEverything();
    co_await eng::WaitForEndOfFrame();
    SetInitialParents();
}

void CardComboAnimations::SetInitialParents() {
    // A null parent makes the card a root of its scene, which is also right for a card that
    // started as one.
    if (ComboCard1) AttachKeepingPlacement(*ComboCard1, ComboCard1Parent.Get());
    if (ComboCard2) AttachKeepingPlacement(*ComboCard2, ComboCard2Parent.Get());
    // Comes last because the next combo may start from this event, and by now both cards are home.
    OnEndAnimation.Invoke();
}

void CardComboAnimations::Register() {
    // Only the settings are registered. The cards, their parents and their positions are filled in
    // at run time by SetComboCards.
    eng::ComponentRegistry::Register<CardComboAnimations>("CardComboAnimations")
        .Field("ComboContainer1", &CardComboAnimations::ComboContainer1)
        .Field("ComboContainer2", &CardComboAnimations::ComboContainer2)
        .Field("ComboAnimator", &CardComboAnimations::ComboAnimator)
        .Field("TweenDuration", &CardComboAnimations::TweenDuration)
        .Field("DelayBeforeGoingBack", &CardComboAnimations::DelayBeforeGoingBack);
}

}  // namespace jyr::views
