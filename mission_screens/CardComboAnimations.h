#pragma once

#include <glm/vec3.hpp>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"

namespace eng {
class Animator;
class SceneObject;
}  // namespace eng

namespace jyr::views {

// Plays a scored combo on the game boards: the two cards it is given move
// into the two combo slots (onto each slot's "CardPosition"), the combo
// animation plays, the boards add the score, and the cards go back under
// their former parents at their former world positions.
//
// The way back ends by stopping every running tween of the game. A combo
// started while another runs is not guarded against: the rules start the
// next one only after the previous one's OnEndAnimation.
class CardComboAnimations : public eng::Component {
public:
    using OnEndAnimationEvent = eng::Event<>;

    eng::Ref<eng::SceneObject> ComboCard1;
    eng::Ref<eng::SceneObject> ComboCard2;
    eng::Ref<eng::SceneObject> ComboContainer1;
    eng::Ref<eng::SceneObject> ComboContainer2;
    eng::Ref<eng::Animator> ComboAnimator;
    float TweenDuration = 0.4f;
    // Seconds the cards stay in the combo slots after arriving.
    float DelayBeforeGoingBack = 2.0f;
    // Where each card was attached, and its world position, before the combo.
    eng::Ref<eng::SceneObject> ComboCard1Parent;
    eng::Ref<eng::SceneObject> ComboCard2Parent;
    glm::vec3 ComboCard1Position{0.0f};
    glm::vec3 ComboCard2Position{0.0f};

    // Once the cards have stayed in the slots: the moment to add the combo's score.
    OnEndAnimationEvent OnAddScore;
    // Once the cards are back under their former parents.
    OnEndAnimationEvent OnEndAnimation;

    virtual void SetComboCards(eng::SceneObject* card1, eng::SceneObject* card2);
    // Stores each card's current parent and world position, when both cards are set.
    void ResetInitialParentsAndPositions();
    // Does nothing unless both cards are set.
    virtual void StartComboAnimation();
    eng::Routine GoToComboContainer();
    eng::Routine GoBackToInitialPosition();
    // Each card back under its stored parent, keeping its world placement; then OnEndAnimation.
    void SetInitialParents();

    static void Register();
};

}  // namespace jyr::views
