#pragma once

// Forward declarations of the animation module's main types.
namespace eng {

class Animator;
class AnimatorController;
class AnimatorStateInfo;
class AnimatorStateWait;
class StateMachineBehaviour;
class AnimatedProperties;
class AnimationWorld;
class TweenRunner;
class Tweens;
struct TweenHandle;
struct TweenOptions;

}  // namespace eng
