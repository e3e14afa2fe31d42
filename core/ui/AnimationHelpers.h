#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Animator;
class AudioSource;
class CanvasGroup;
class Text;
class Toggle;
}  // namespace eng

namespace jyr::views {
class Particle2DEmitter;
}

namespace Assets::Scripts::IntegrationHelpers {

// Operations that animation events and controls of the scenes call to tie
// objects together: animator parameters, toggles, objects and groups shown or
// hidden, 2D emitters, drawing order, and followers of another object.
// Missing animators, parameters and objects are skipped.
class AnimationHelpers : public eng::Component {
public:
    std::string triggerSendOnStart;
    std::vector<eng::Ref<eng::Animator>> LinkedAnimators;
    std::vector<eng::Ref<eng::Toggle>> LinkedToggles;
    std::vector<eng::Ref<eng::SceneObject>> LinkedSceneObjects;
    std::vector<eng::Ref<eng::CanvasGroup>> LinkedCanvasGroups;
    std::vector<eng::Ref<jyr::views::Particle2DEmitter>> linkedParticle2dEmitters;
    eng::Ref<eng::SceneObject> SceneObjectToFollow;
    std::vector<eng::Ref<eng::SceneObject>> SceneObjectsFollowing;
    std::vector<glm::vec3> initPos;
    float old_x = 0.0f;
    float old_y = 0.0f;
    bool verticallyFollow = false;
    bool horizontallyFollow = false;

    void SetTriggerParameterForLinkedAnimators(const std::string& paramName);
    void SetBoolParameterForLinkedAnimators(const std::string& paramName, bool value);
    void SetBoolParameterForLinkedAnimatorsToTrue(const std::string& paramName) {
        SetBoolParameterForLinkedAnimators(paramName, true);
    }
    void SetBoolParameterForLinkedAnimatorsToFalse(const std::string& paramName) {
        SetBoolParameterForLinkedAnimators(paramName, false);
    }
    void SetIntParamForLinkedAnimatorsTo_0(const std::string& paramName) { SetIntParam(paramName, 0); }
    void SetIntParamForLinkedAnimatorsTo_1(const std::string& paramName) { SetIntParam(paramName, 1); }
    void SetIntParamForLinkedAnimatorsTo_2(const std::string& paramName) { SetIntParam(paramName, 2); }
    static bool AnimatorParamExists(const eng::Animator* animator, const std::string& paramName,
                                    eng::AnimatorControllerParameterType type);

    void SetLinkedTogglesON();
    void SetLinkedTogglesOFF();
    void ActivateLinkedSceneObjects();
    void DeactivateLinkedSceneObjects();
    void ShowLinkedCanvasGroups(int blockRaycasts);
    void HideLinkedCanvasGroups(int blockRaycasts);
    void SetParentAsLastSibling(int parentDegree);

    void StartFollowVertically() { verticallyFollow = true; }
    void StartFollowHorizontally() { horizontallyFollow = true; }
    void StartFollow() { verticallyFollow = horizontallyFollow = true; }
    void StopFollowVertically(int reset);
    void StopFollowHorizontally(int reset);
    void StopFollow(int reset);
    // Followers without a recorded start position (added after the first frame) stay where they are.
    void ResetFollowers();

    // "2;1.5" starts the third emitter for 1.5 s; a text without ';' starts the first until stopped.
    void StartEmitting(const std::string& parameters);
    void StopEmitting(int emitterNumber);

    // Registers the component and the methods animation events may call.
    static void Register();

protected:
    void Start() override;
    void Update() override;

private:
    void SetIntParam(const std::string& paramName, int value);
};

// Mirrors its toggle's value into texts, object lists, an animator and sounds.
class ToggleHelpers : public eng::Component {
public:
    eng::Ref<eng::Toggle> toggle;
    eng::Ref<eng::Text> toggleTextToCopy;
    std::vector<eng::Ref<eng::Text>> TextsToFillWithToggleText;
    std::vector<eng::Ref<eng::SceneObject>> SceneObjectsToShowIfON;
    std::vector<eng::Ref<eng::SceneObject>> SceneObjectsToHideIfON;
    bool useCanvasGroupToHide = false;
    eng::Ref<eng::Animator> LinkedAnimator;
    std::string AnimTriggerIfON = "Show";
    std::string AnimTriggerIfOFF = "Hide";
    eng::Ref<eng::AudioSource> AudioIfON;
    eng::Ref<eng::AudioSource> AudioIfOFF;

    void SetText(eng::Text* text);
    void ShowHideElements(bool value);
    void AddListeners();
    void OnToggleValueChanged(bool value);
    void InitText(const std::string& text);
    void ForceToggleValue(bool value);

protected:
    void Start() override;

private:
    void Show(eng::SceneObject& object, bool visible) const;
};

// Shows or hides one object of a list, by position.
class ToggleObjectsWithEvent : public eng::Component {
public:
    std::vector<eng::Ref<eng::SceneObject>> Objects;
    // A position outside the list, an empty entry or a destroyed object is skipped.
    void HideObjects(int objectInt);
    void ShowObjects(int objectInt);
};

// Hides its object on the first frame.
class HideOnStart : public eng::Component {
public:
    bool DisableObjects = true;
    bool HideMeshes = false;
    bool HideColliders = false;

protected:
    void Start() override;
};

// Plays its animator's state once, half a second after the first frame, and
// leaves it on the last frame.
class PlayAnimationOneShot : public eng::Component {
public:
    eng::Ref<eng::Animator> anim;

protected:
    void Start() override;
    void Update() override;

private:
    eng::Routine EnableLater();
};

}  // namespace Assets::Scripts::IntegrationHelpers
