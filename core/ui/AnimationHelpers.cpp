/*
 * Implements small scene components that let animation events and toggles drive other objects.
 * AnimationHelpers runs operations over lists of linked objects and, in Update, moves followers by
 * the distance the followed object has covered since the last frame; its Start records the
 * followers' positions that a later reset restores. ToggleHelpers applies its toggle's value once
 * in Start, then again from the toggle's change event. The remaining components show, hide or play
 * a single thing. Register ties the names used in scenes and animation events to these classes,
 * fields and methods.
 */
#include "core/ui/AnimationHelpers.h"

#include "core/utils/NumberText.h"
#include "engine/anim/AnimationEventMethods.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "mission_screens/Particle2DEmitter.h"

namespace Assets::Scripts::IntegrationHelpers {

using ParamType = eng::AnimatorControllerParameterType;

namespace {
glm::vec3 PositionOf(eng::SceneObject& object) { return eng::RectTransform::Of(object).GetPosition(); }

// Leaves out untouched when the text does not parse, so the caller must test the result before
// using the number.
bool ReadInt(const std::string& text, int& out) {
    const auto parsed = jyr::utils::ParseInt32(text);
    if (!parsed) return false;
    out = *parsed;
    return true;
}
bool ReadFloat(const std::string& text, float& out) {
    const auto parsed = jyr::utils::ParseFloat(text);
    if (!parsed) return false;
    out = *parsed;
    return true;
}
}  // namespace

// Name and type must both match: an Int parameter called "Open" does not count as a trigger called
// "Open". A null animator gives false, which is what lets the setters below dereference the
// animator right after this test.
bool AnimationHelpers::AnimatorParamExists(const eng::Animator* animator, const std::string& paramName, ParamType type) {
    if (animator == nullptr) return false;
    for (const auto& parameter : animator->Parameters()) {
        if (parameter.name == paramName && parameter.type == type) return true;
    }
    return false;
}

void AnimationHelpers::SetTriggerParameterForLinkedAnimators(const std::string& paramName) {
    for (const auto& animator : LinkedAnimators) {
        if (AnimatorParamExists(animator.Get(), paramName, ParamType::Trigger)) animator->SetTrigger(paramName);
    }
}

void AnimationHelpers::SetBoolParameterForLinkedAnimators(const std::string& paramName, bool value) {
    for (const auto& animator : LinkedAnimators) {
        if (AnimatorParamExists(animator.Get(), paramName, ParamType::Bool)) animator->SetBool(paramName, value);
    }
}

// Shared by the three event methods whose names end in the value to set; an event hands them the
// parameter name alone.
void AnimationHelpers::SetIntParam(const std::string& paramName, int value) {
    for (const auto& animator : LinkedAnimators) {
        if (AnimatorParamExists(animator.Get(), paramName, ParamType::Int)) animator->SetInteger(paramName, value);
    }
}

void AnimationHelpers::SetLinkedTogglesON() {
    for (const auto& toggle : LinkedToggles) {
        if (toggle) toggle->SetIsOn(true);
    }
}
void AnimationHelpers::SetLinkedTogglesOFF() {
    for (const auto& toggle : LinkedToggles) {
        if (toggle) toggle->SetIsOn(false);
    }
}
void AnimationHelpers::ActivateLinkedSceneObjects() {
    for (const auto& object : LinkedSceneObjects) {
        if (object) object->SetActive(true);
    }
}
void AnimationHelpers::DeactivateLinkedSceneObjects() {
    for (const auto& object : LinkedSceneObjects) {
        if (object) object->SetActive(false);
    }
}
// Only 1 turns raycast blocking on; 0, 2 or -1 turn it off. The group's interactable flag is left
// as it was, unlike in ToggleHelpers::Show.
void AnimationHelpers::ShowLinkedCanvasGroups(int blockRaycasts) {
    for (const auto& group : LinkedCanvasGroups) {
        if (!group) continue;
        group->alpha = 1.0f;
        group->blocksRaycasts = blockRaycasts == 1;
    }
}
// The argument has the same meaning as when showing, so 1 gives an invisible group that still
// blocks raycasts.
void AnimationHelpers::HideLinkedCanvasGroups(int blockRaycasts) {
    for (const auto& group : LinkedCanvasGroups) {
        if (!group) continue;
        group->alpha = 0.0f;
        group->blocksRaycasts = blockRaycasts == 1;
    }
}

// Moves an ancestor to the end of its parent's children. A degree of 0 means this object, 1 its
// parent, 2 its grandparent; a degree beyond the root stops at the root.
void AnimationHelpers::SetParentAsLastSibling(int parentDegree) {
    eng::SceneObject* target = &Object();
    for (int step = 0; step < parentDegree && target->Parent() != nullptr; ++step) target = target->Parent();
    // Among 4 children the target goes to index 3. A root has no parent to count children in, so
    // its own index plus one stands in, and the subtraction below gives back the index it already
    // has.
    const std::size_t siblings = target->Parent() ? target->Parent()->ChildCount() : target->GetSiblingIndex() + 1;
    target->SetSiblingIndex(siblings - 1);
}

// A reset puts back whole positions, not just the axis that stopped. If horizontal following is
// still on, Update goes on adding its movement from the restored place.
void AnimationHelpers::StopFollowVertically(int reset) {
    verticallyFollow = false;
    if (reset == 1) ResetFollowers();
}
void AnimationHelpers::StopFollowHorizontally(int reset) {
    horizontallyFollow = false;
    if (reset == 1) ResetFollowers();
}
void AnimationHelpers::StopFollow(int reset) {
    verticallyFollow = horizontallyFollow = false;
    if (reset == 1) ResetFollowers();
}

void AnimationHelpers::ResetFollowers() {
    // NOTE: only the followers present on the first frame have a start position.
    for (std::size_t i = 0; i < SceneObjectsFollowing.size() && i < initPos.size(); ++i) {
        // Entry i of the two lists belongs together, so reordering SceneObjectsFollowing after
        // Start would send followers to each other's places. Before Start has run, initPos is
        // empty and nothing moves.
        if (eng::SceneObject* follower = SceneObjectsFollowing[i].Get()) {
            eng::RectTransform::Of(*follower).SetPosition(initPos[i]);
        }
    }
}

void AnimationHelpers::StartEmitting(const std::string& parameters) {
    if (linkedParticle2dEmitters.empty()) return;
    // The separator alone selects the form: a plain "3" is not read as a position and starts the
    // first emitter.
    const std::size_t separator = parameters.find(';');
    if (separator != std::string::npos) {
        int position = 0;
        float duration = 0.0f;
        const std::string first = parameters.substr(0, separator);
        std::string second = parameters.substr(separator + 1);
        // Drops whatever follows a second separator: "0;2.5;x" gives position 0 and duration 2.5.
        // With no second separator, find returns npos and the text is kept whole.
        second = second.substr(0, second.find(';'));
        // A text that has a separator but does not parse starts nothing; it does not fall back to
        // the first emitter.
        if (!ReadInt(first, position) || !ReadFloat(second, duration)) return;
        if (position < 0 || static_cast<std::size_t>(position) >= linkedParticle2dEmitters.size()) return;
        if (auto* emitter = linkedParticle2dEmitters[static_cast<std::size_t>(position)].Get()) {
            emitter->StartEmitting(duration);
        }
        return;
    }
    if (auto* emitter = linkedParticle2dEmitters.front().Get()) emitter->StartEmitting(0.0f);
}

void AnimationHelpers::StopEmitting(int emitterNumber) {
    if (emitterNumber < 0 || static_cast<std::size_t>(emitterNumber) >= linkedParticle2dEmitters.size()) return;
    if (auto* emitter = linkedParticle2dEmitters[static_cast<std::size_t>(emitterNumber)].Get()) {
        emitter->StopEmitting(0.0f);
    }
}

// The trigger goes out before the positions are read. An empty follower entry still gets a zero
// vector, so that the indexes of initPos stay in step with SceneObjectsFollowing.
void AnimationHelpers::Start() {
    if (!triggerSendOnStart.empty()) SetTriggerParameterForLinkedAnimators(triggerSendOnStart);
    initPos.clear();
    for (const auto& follower : SceneObjectsFollowing) {
        initPos.push_back(follower ? PositionOf(*follower) : glm::vec3(0.0f));
    }
}

// Followers are shifted by the same amount as the followed object, so they keep their distance
// from it instead of jumping onto it. If it goes from x 100 to x 130 with horizontal following on,
// each follower present moves 30 to the right; with vertical following off, dy stays 0 whatever
// its height does.
void AnimationHelpers::Update() {
    eng::SceneObject* followed = SceneObjectToFollow.Get();
    if (followed == nullptr || SceneObjectsFollowing.empty()) return;
    const glm::vec3 position = PositionOf(*followed);
    const float dx = horizontallyFollow ? position.x - old_x : 0.0f;
    const float dy = verticallyFollow ? position.y - old_y : 0.0f;
    if (dx != 0.0f || dy != 0.0f) {
        for (const auto& follower : SceneObjectsFollowing) {
            if (!follower) continue;
            eng::RectTransform& rect = eng::RectTransform::Of(*follower);
            rect.SetPosition(rect.GetPosition() + glm::vec3(dx, dy, 0.0f));
        }
    }
    // Stored even while following is off. Otherwise a later StartFollow would apply in one frame
    // the whole distance covered since following last stopped.
    old_x = position.x;
    old_y = position.y;
}

// --- ToggleHelpers ---------------------------------------------------------------

void ToggleHelpers::Start() {
    toggle = GetComponent<eng::Toggle>();
    SetText(toggleTextToCopy.Get());
    if (toggle) ShowHideElements(toggle->IsOn());
    AddListeners();
}

// Copies the content at the time of the call; the targets do not track later edits of the source.
// Start and each value change therefore copy again.
void ToggleHelpers::SetText(eng::Text* text) {
    if (text == nullptr) return;
    for (const auto& target : TextsToFillWithToggleText) {
        if (target) target->text = text->text;
    }
}

// Two ways to hide: deactivating the object, or keeping it active behind a transparent canvas
// group, which is added if missing.
void ToggleHelpers::Show(eng::SceneObject& object, bool visible) const {
    if (!useCanvasGroupToHide) {
        object.SetActive(visible);
        return;
    }
    eng::CanvasGroup* group = object.GetComponent<eng::CanvasGroup>();
    if (group == nullptr) group = &object.AddComponent<eng::CanvasGroup>();
    // The three settings go together: with alpha alone, an unseen object would still take clicks.
    group->alpha = visible ? 1.0f : 0.0f;
    group->interactable = visible;
    group->blocksRaycasts = visible;
}

// Shows one list and hides the other according to the value, then sends the trigger and plays the
// sound of that side. An object in both lists follows the second loop, so it ends hidden when the
// value is true.
void ToggleHelpers::ShowHideElements(bool value) {
    for (const auto& object : SceneObjectsToShowIfON) {
        if (object) Show(*object, value);
    }
    for (const auto& object : SceneObjectsToHideIfON) {
        if (object) Show(*object, !value);
    }
    if (LinkedAnimator) {
        // An empty trigger name means that this side sends nothing to the animator.
        const std::string& trigger = value ? AnimTriggerIfON : AnimTriggerIfOFF;
        if (!trigger.empty()) LinkedAnimator->SetTrigger(trigger);
    }
    // The source of the other side is not stopped, so a long sound may overlap the new one.
    eng::AudioSource* audio = value ? AudioIfON.Get() : AudioIfOFF.Get();
    if (audio != nullptr && audio->IsEnabled()) audio->Play();
}

void ToggleHelpers::AddListeners() {
    if (!toggle) return;
    // Removing before adding keeps a single subscription when this is called more than once; two
    // would play the sound and send the trigger twice per change.
    toggle->onValueChanged.Remove(this, &ToggleHelpers::OnToggleValueChanged);
    toggle->onValueChanged.Add(this, &ToggleHelpers::OnToggleValueChanged);
}

void ToggleHelpers::OnToggleValueChanged(bool value) {
    SetText(toggleTextToCopy.Get());
    ShowHideElements(value);
    // Start does not unmute, so a source that is muted in the scene stays silent during the
    // initial pass and is heard from the first change on. Both sources are unmuted, not just the
    // one that was played.
    if (AudioIfON) AudioIfON->SetMute(false);
    if (AudioIfOFF) AudioIfOFF->SetMute(false);
}

// The source text is written first because SetText copies from it; with no source text, the
// targets keep what they show.
void ToggleHelpers::InitText(const std::string& text) {
    if (!toggleTextToCopy) return;
    toggleTextToCopy->text = text;
    SetText(toggleTextToCopy.Get());
}

// Changes the toggle and nothing else here; the linked elements follow when the toggle raises
// onValueChanged and so reaches OnToggleValueChanged.
void ToggleHelpers::ForceToggleValue(bool value) {
    if (toggle) toggle->SetIsOn(value);
}

// --- Small helpers ------------------------------------------------------------------

void ToggleObjectsWithEvent::HideObjects(int objectInt) {
    if (objectInt < 0 || static_cast<std::size_t>(objectInt) >= Objects.size()) return;
    if (eng::SceneObject* object = Objects[static_cast<std::size_t>(objectInt)].Get()) object->SetActive(false);
}
void ToggleObjectsWithEvent::ShowObjects(int objectInt) {
    if (objectInt < 0 || static_cast<std::size_t>(objectInt) >= Objects.size()) return;
    if (eng::SceneObject* object = Objects[static_cast<std::size_t>(objectInt)].Get()) object->SetActive(true);
}

void HideOnStart::Start() {
    // Meshes and colliders belong to the 3D world; the 2D shell has none to hide.
    if (DisableObjects) Object().SetActive(false);
}

// The animator is not disabled here. The wait has a visible effect when the scene starts with it
// disabled; otherwise it is already playing.
void PlayAnimationOneShot::Start() {
    anim = GetComponent<eng::Animator>();
    StartCoroutine(EnableLater());
}

eng::Routine PlayAnimationOneShot::EnableLater() {
    co_await eng::WaitForSeconds(0.5);
    // Tested again after the wait, since the animator may have been destroyed in the meantime.
    if (anim) anim->SetEnabled(true);
}

// Looks at layer 0 and disables the animator once the state has completed one pass, which freezes
// the pose and keeps a looping state from starting over. While the animator is disabled this
// returns at once, and enabling it later makes the check apply again.
void PlayAnimationOneShot::Update() {
    if (!anim || !anim->IsEnabled()) return;
    if (anim->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) anim->SetEnabled(false);
}

void AnimationHelpers::Register() {
    using eng::AnimationEventMethods;
    using eng::ComponentRegistry;
    // These strings are lookup names, so renaming one breaks the scenes that use it. The follow
    // flags, the last position and initPos are left out: they are working state filled in at run
    // time.
    ComponentRegistry::Register<AnimationHelpers>("AnimationHelpers")
        .Field("triggerSendOnStart", &AnimationHelpers::triggerSendOnStart)
        .Field("LinkedAnimators", &AnimationHelpers::LinkedAnimators)
        .Field("LinkedToggles", &AnimationHelpers::LinkedToggles)
        .Field("LinkedSceneObjects", &AnimationHelpers::LinkedSceneObjects)
        .Field("LinkedCanvasGroups", &AnimationHelpers::LinkedCanvasGroups)
        .Field("linkedParticle2dEmitters", &AnimationHelpers::linkedParticle2dEmitters)
        .Field("SceneObjectToFollow", &AnimationHelpers::SceneObjectToFollow)
        .Field("SceneObjectsFollowing", &AnimationHelpers::SceneObjectsFollowing);
    AnimationEventMethods::Register("SetTriggerParameterForLinkedAnimators",
                                    &AnimationHelpers::SetTriggerParameterForLinkedAnimators);
    AnimationEventMethods::Register("SetBoolParameterForLinkedAnimatorsToTrue",
                                    &AnimationHelpers::SetBoolParameterForLinkedAnimatorsToTrue);
    AnimationEventMethods::Register("SetBoolParameterForLinkedAnimatorsToFalse",
                                    &AnimationHelpers::SetBoolParameterForLinkedAnimatorsToFalse);
    AnimationEventMethods::Register("SetIntParamForLinkedAnimatorsTo_0", &AnimationHelpers::SetIntParamForLinkedAnimatorsTo_0);
    AnimationEventMethods::Register("SetIntParamForLinkedAnimatorsTo_1", &AnimationHelpers::SetIntParamForLinkedAnimatorsTo_1);
    AnimationEventMethods::Register("SetIntParamForLinkedAnimatorsTo_2", &AnimationHelpers::SetIntParamForLinkedAnimatorsTo_2);
    AnimationEventMethods::Register("SetLinkedTogglesON", &AnimationHelpers::SetLinkedTogglesON);
    AnimationEventMethods::Register("SetLinkedTogglesOFF", &AnimationHelpers::SetLinkedTogglesOFF);
    AnimationEventMethods::Register("ActivateLinkedSceneObjects", &AnimationHelpers::ActivateLinkedSceneObjects);
    AnimationEventMethods::Register("DeactivateLinkedSceneObjects", &AnimationHelpers::DeactivateLinkedSceneObjects);
    AnimationEventMethods::Register("ShowLinkedCanvasGroups", &AnimationHelpers::ShowLinkedCanvasGroups);
    AnimationEventMethods::Register("HideLinkedCanvasGroups", &AnimationHelpers::HideLinkedCanvasGroups);
    AnimationEventMethods::Register("SetParentAsLastSibling", &AnimationHelpers::SetParentAsLastSibling);
    AnimationEventMethods::Register("StartFollowVertically", &AnimationHelpers::StartFollowVertically);
    AnimationEventMethods::Register("StartFollowHorizontally", &AnimationHelpers::StartFollowHorizontally);
    AnimationEventMethods::Register("StartFollow", &AnimationHelpers::StartFollow);
    AnimationEventMethods::Register("StopFollowVertically", &AnimationHelpers::StopFollowVertically);
    AnimationEventMethods::Register("StopFollowHorizontally", &AnimationHelpers::StopFollowHorizontally);
    AnimationEventMethods::Register("StopFollow", &AnimationHelpers::StopFollow);
    AnimationEventMethods::Register("ResetFollowers", &AnimationHelpers::ResetFollowers);
    AnimationEventMethods::Register("StartEmitting", &AnimationHelpers::StartEmitting);
    AnimationEventMethods::Register("StopEmitting", &AnimationHelpers::StopEmitting);
    // The toggle field is not listed because Start takes it from the component's own object.
    ComponentRegistry::Register<ToggleHelpers>("ToggleHelpers")
        .Field("toggleTextToCopy", &ToggleHelpers::toggleTextToCopy)
        .Field("TextsToFillWithToggleText", &ToggleHelpers::TextsToFillWithToggleText)
        .Field("SceneObjectsToShowIfON", &ToggleHelpers::SceneObjectsToShowIfON)
        .Field("SceneObjectsToHideIfON", &ToggleHelpers::SceneObjectsToHideIfON)
        .Field("useCanvasGroupToHide", &ToggleHelpers::useCanvasGroupToHide)
        .Field("LinkedAnimator", &ToggleHelpers::LinkedAnimator)
        .Field("AnimTriggerIfON", &ToggleHelpers::AnimTriggerIfON)
        .Field("AnimTriggerIfOFF", &ToggleHelpers::AnimTriggerIfOFF)
        .Field("AudioIfON", &ToggleHelpers::AudioIfON)
        .Field("AudioIfOFF", &ToggleHelpers::AudioIfOFF);
    ComponentRegistry::Register<ToggleObjectsWithEvent>("ToggleObjectsWithEvent")
        .Field("Objects", &ToggleObjectsWithEvent::Objects);
    AnimationEventMethods::Register("HideObjects", &ToggleObjectsWithEvent::HideObjects);
    AnimationEventMethods::Register("ShowObjects", &ToggleObjectsWithEvent::ShowObjects);
    ComponentRegistry::Register<HideOnStart>("HideOnStart")
        .Field("DisableObjects", &HideOnStart::DisableObjects)
        .Field("HideMeshes", &HideOnStart::HideMeshes)
        .Field("HideColliders", &HideOnStart::HideColliders);
    ComponentRegistry::Register<PlayAnimationOneShot>("PlayAnimationOneShot");
}

}  // namespace Assets::Scripts::IntegrationHelpers
