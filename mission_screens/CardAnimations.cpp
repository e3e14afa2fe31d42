/*
 * Deals the children of this object out from one point into the places their grid gives them, and
 * later flies the marked ones to a deck while the others fade. Both routines switch the cards'
 * animators off, and run their tweens with the grid off while dealing. They finish along the same
 * path: wait for the last tween, stop all tweens, hand control back through ComponentsBack, then
 * raise OnEndAnimation. Sending the cards to the deck leaves the container at alpha 0, and the
 * next deal raises it again.
 */
#include "mission_screens/CardAnimations.h"

#include <algorithm>
#include <optional>

#include "core/utils/SceneObjectUtils.h"
#include "engine/anim/AnimationEventMethods.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace jyr::views {

using utils::SceneObjectUtils;

namespace {

const std::string CARD_SELECTED = "CardSelected";

// The fade's step assumes 30 frames a second, so it lasts TweenDuration at 30
// and half of that at 60.
constexpr float FADE_FRAMES_PER_SECOND = 30.0f;

// Empty when the reference is unset or the object has no RectTransform. The callers then leave out
// the move but still scale the card.
std::optional<glm::vec3> WorldPosition(const eng::Ref<eng::SceneObject>& object) {
    if (!object) return std::nullopt;
    const auto* transform = object->GetComponent<eng::RectTransform>();
    if (transform == nullptr) return std::nullopt;
    return transform->GetPosition();
}

void SetAnimatorEnabled(eng::SceneObject& card, bool enabled) {
    if (auto* animator = card.GetComponent<eng::Animator>()) animator->SetEnabled(enabled);
}

// Whether the card's "CardSelected" mark is shown; a card without one is
// reported when `required` and counts as not selected.
std::optional<bool> IsSelected(eng::SceneObject& card, bool required) {
    eng::SceneObject* mark = SceneObjectUtils::GetSceneObjectInChildrenRecursivly(&card, CARD_SELECTED, required);
    if (mark == nullptr) return std::nullopt;
    return mark->IsActiveSelf();
}

}  // namespace

// Stays null on an object without a grid, in which case SetGridEnabled does nothing and the cards
// are dealt to wherever they already are.
void CardAnimations::Awake() { gridLayout = Object().GetComponent<eng::GridLayoutGroup>(); }

void CardAnimations::SetGridEnabled(bool enabled) {
    if (gridLayout) gridLayout->SetEnabled(enabled);
}

// Card starts are spaced by DelayBetweenTween, and the closing wait covers what is left of the
// last tween. With a duration of 0.5, a delay of 0.1 and four cards, the starts fall at 0, 0.1,
// 0.2 and 0.3. The loop ends at 0.4 and the wait of 0.4 ends at 0.8, just when the last card
// arrives.
eng::Routine CardAnimations::Animation_Deal() {
    eng::SceneObject& container = Object();
    for (eng::SceneObject* card : container.GetChildren()) {
        // Hidden through alpha, so the cards stay active while the grid places them and do not
        // flash up in their final places first.
        SceneObjectUtils::getOrCreateCanvasGroup(*card).alpha = 0.0f;
        SetAnimatorEnabled(*card, false);
    }
    SetGridEnabled(true);
    // The grid places the cards at the end of the frame: those places are where the cards are dealt to.
    co_await eng::WaitForEndOfFrame();

    // Off again before the first tween, or the grid could pull the cards back to their cells while
    // they move.
    SetGridEnabled(false);
    // CardsContainer_OFF leaves the container at 0, which would hide every card whatever its own
    // alpha.
    SceneObjectUtils::getOrCreateCanvasGroup(container).alpha = 1.0f;
    // The count is read again on each pass because the routine is suspended between cards and the
    // children may change meanwhile.
    for (std::size_t i = 0; i < container.ChildCount(); ++i) {
        eng::SceneObject& card = *container.GetChild(i);
        SceneObjectUtils::getOrCreateCanvasGroup(card).alpha = 1.0f;
        // The "From" tweens end at the card's present scale and position, so the grid must have
        // placed the card before this point.
        eng::Tweens::ScaleFrom(*this, card, DEALScaleFromVector, TweenDuration, {eng::Ease::QuadOut});
        if (const auto from = WorldPosition(DEALTweenFromGO)) {
            eng::Tweens::MoveFrom(*this, card, *from, TweenDuration, {eng::Ease::QuadOut});
        }
        // Raised as the card sets off, not when it arrives.
        OnCardDraw.Invoke();
        co_await eng::WaitForSeconds(DelayBetweenTween);
    }
    // The last card's tweens run their full duration.
    co_await eng::WaitForSeconds(TweenDuration - DelayBetweenTween);
    co_await eng::WaitForEndOfFrame();

    // Reaches beyond these cards: tweens started elsewhere are stopped too. It comes before
    // ComponentsBack so that no tween competes with the grid and animators once they are on again.
    eng::Tweens::StopEverything();
    co_await eng::WaitForEndOfFrame();
    ComponentsBack();
    OnEndAnimation.Invoke();
}

// Each card takes one of three ways: a hidden mark makes it fade, a shown mark sends it to the
// deck, and a card without a mark does neither.
eng::Routine CardAnimations::Animation_GoInDeck() {
    eng::SceneObject& container = Object();
    for (eng::SceneObject* card : container.GetChildren()) {
        SetAnimatorEnabled(*card, false);
        // An empty optional does not compare equal to false, so a card without a mark is not
        // faded.
        if (IsSelected(*card, true) == false) StartCoroutine(FadeOut(eng::Ref<eng::SceneObject>(card)));
    }
    co_await eng::WaitForSeconds(DelayBetweenTween);
    co_await eng::WaitForEndOfFrame();

    for (std::size_t i = 0; i < container.ChildCount(); ++i) {
        eng::SceneObject& card = *container.GetChild(i);
        // Missing marks were reported in the first step.
        if (IsSelected(card, false) != true) continue;
        OnBeginCardInDeckAnimation.Invoke();
        eng::Tweens::ScaleTo(*this, card, DECKScaleToVector, TweenDuration, {eng::Ease::QuadOut});
        if (const auto to = WorldPosition(DECKTweenToGO)) {
            eng::Tweens::MoveTo(*this, card, *to, TweenDuration, {eng::Ease::QuadOut});
        }
        // Taken now: the card may be gone once the wait is over.
        const std::string cardId = card.Name();
        // This wait spaces the cards and does not cover the flight. With a duration of 0.5 and a
        // delay of 0.1, the end event comes while the card still has about 0.4 seconds to travel.
        co_await eng::WaitForSeconds(DelayBetweenTween);
        co_await eng::WaitForEndOfFrame();
        OnEndCardInDeckAnimation.Invoke(cardId);
    }
    co_await eng::WaitForSeconds(TweenDuration - DelayBetweenTween);
    co_await eng::WaitForEndOfFrame();

    eng::Tweens::StopEverything();
    co_await eng::WaitForEndOfFrame();
    // The grid comes back on here and may return the cards to their cells, so the container is
    // hidden right after, with no wait in between.
    ComponentsBack();
    CardsContainer_OFF();
    OnEndAnimation.Invoke();
}

// Lowers the alpha by a fixed step per frame. With a TweenDuration of 0.5 the step is 1 / (0.5 *
// 30), about 0.067, so the card is gone after about 15 frames. The alpha stays at 0 until the next
// deal.
eng::Routine CardAnimations::FadeOut(eng::Ref<eng::SceneObject> card) {
    if (!card) co_return;
    eng::Ref<eng::CanvasGroup> group(&SceneObjectUtils::getOrCreateCanvasGroup(*card));
    // Without a duration the card is gone at the first step.
    const float step = TweenDuration > 0.0f ? 1.0f / (TweenDuration * FADE_FRAMES_PER_SECOND) : 1.0f;
    // The group is tested again after each frame because the card may be destroyed during the
    // fade. Clamping at 0 gives the loop a definite end.
    while (group && group->alpha > 0.0f) {
        group->alpha = std::max(0.0f, group->alpha - step);
        co_await eng::WaitForNextFrame();
    }
}

void CardAnimations::ComponentsBack() {
    SetGridEnabled(true);
    for (eng::SceneObject* card : Object().GetChildren()) SetAnimatorEnabled(*card, true);
}

// Only the alpha changes, so the container stays active and Animation_Deal can show it again.
void CardAnimations::CardsContainer_OFF() {
    SetGridEnabled(true);
    SceneObjectUtils::getOrCreateCanvasGroup(Object()).alpha = 0.0f;
}

void CardAnimations::Register() {
    eng::ComponentRegistry::Register<CardAnimations>("CardAnimations")
        .Field("DEALTweenFromGO", &CardAnimations::DEALTweenFromGO)
        .Field("DEALScaleFromVector", &CardAnimations::DEALScaleFromVector)
        .Field("DECKTweenToGO", &CardAnimations::DECKTweenToGO)
        .Field("DECKScaleToVector", &CardAnimations::DECKScaleToVector)
        .Field("TweenDuration", &CardAnimations::TweenDuration)
        .Field("DelayBetweenTween", &CardAnimations::DelayBetweenTween);
    // Animation events use the plain routine names, but these are bound to the StartAnimation_
    // methods rather than to the routines themselves.
    eng::AnimationEventMethods::Register("Animation_Deal", &CardAnimations::StartAnimation_Deal);
    eng::AnimationEventMethods::Register("Animation_GoInDeck", &CardAnimations::StartAnimation_GoInDeck);
}

}  // namespace jyr::views
