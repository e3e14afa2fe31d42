#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"

namespace eng {
class GridLayoutGroup;
class SceneObject;
}  // namespace eng

namespace jyr::views {

// Deals the cards of a grid container from a point and, after a selection,
// sends the selected ones to the hand while the others fade out. The cards
// are whatever direct children the container holds at each step; the only
// thing read from them is their "CardSelected" mark.
//
// The container's animator starts the two routines from its "Deal" and
// "PutInDeck" animations, through the timed events "Animation_Deal" and
// "Animation_GoInDeck". Both end by stopping every running tween of the game,
// so nothing is left moving when the next screen takes over.
class CardAnimations : public eng::Component {
public:
    using OnAnimationStepEvent = eng::Event<>;
    using OnEndAnimationWithIdEvent = eng::Event<const std::string&>;
    using OnEndAnimationEvent = eng::Event<>;

    eng::Ref<eng::SceneObject> DEALTweenFromGO;
    glm::vec3 DEALScaleFromVector{1.0f};
    eng::Ref<eng::SceneObject> DECKTweenToGO;
    glm::vec3 DECKScaleToVector{1.0f};
    // Seconds of every tween; also how fast an unselected card fades.
    float TweenDuration = 0.0f;
    float DelayBetweenTween = 0.0f;

    // The container's grid, taken at creation; every grid step is skipped without one.
    eng::Ref<eng::GridLayoutGroup> gridLayout;

    // Each time the deal starts moving a card.
    OnAnimationStepEvent OnCardDraw;
    // Each time a selected card starts flying to the hand.
    OnAnimationStepEvent OnBeginCardInDeckAnimation;
    // With the card's name, a delay and a frame after its flight started.
    OnEndAnimationWithIdEvent OnEndCardInDeckAnimation;
    // At the end of the deal and of the go-to-deck animation.
    OnEndAnimationEvent OnEndAnimation;

    eng::Routine Animation_Deal();
    eng::Routine Animation_GoInDeck();
    // Lowers the card's group alpha a step a frame until it is gone.
    eng::Routine FadeOut(eng::Ref<eng::SceneObject> card);
    // The grid and every direct child's animator back on.
    void ComponentsBack();
    // The grid back on and the container invisible, ready for the next deal.
    void CardsContainer_OFF();

    // What the container's timed events call.
    void StartAnimation_Deal() { StartCoroutine(Animation_Deal()); }
    void StartAnimation_GoInDeck() { StartCoroutine(Animation_GoInDeck()); }

    static void Register();

protected:
    void Awake() override;

private:
    void SetGridEnabled(bool enabled);
};

}  // namespace jyr::views
