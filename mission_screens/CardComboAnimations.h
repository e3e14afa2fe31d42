#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Event.h"

namespace jyr::views {

// The combo animation on the game boards: two cards of a combo move into the
// two combo slots, the combo plays, its score is added and the cards go back.
class CardComboAnimations : public eng::Component {
public:
    // filled in by the card animations
    eng::Ref<eng::SceneObject> ComboCard1;
    eng::Ref<eng::SceneObject> ComboCard2;
    eng::Ref<eng::SceneObject> ComboContainer1;
    eng::Ref<eng::SceneObject> ComboContainer2;
    eng::Ref<eng::Animator> ComboAnimator;
    float TweenDuration = 0.4f;
    float DelayBeforeGoingBack = 2.0f;
    eng::Event<> OnAddScore;
    eng::Event<> OnEndAnimation;
    virtual void SetComboCards(eng::SceneObject* /*card1*/, eng::SceneObject* /*card2*/) {}
    virtual void StartComboAnimation() {}
};

}  // namespace jyr::views
