// The invisible button a step lays over the control the player must use: its
// click ends the step, then reaches the real control.
#include "core/log/JLog.h"
#include "core/ui/AnimationHelpers.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "mission_views/InteractionCardView.h"
#include "mission_views/ToggleEventBypass.h"
#include "progression/TutorialDummyEventTrigger.h"
#include "progression/TutorialManager.h"
#include "progression/TutorialSceneObjects.h"

namespace jyr::managers {

using utils::JLog;

namespace {

// The click the player meant for the element, given to it after the step.
void ForwardClick(eng::SceneObject& element) {
    // The first kind of control found takes the click and ends the search, so an element that
    // carries several of them is clicked once. The Button is looked for on the element itself, the
    // two toggle helpers among its children as well.
    if (eng::Button* button = element.GetComponent<eng::Button>()) {
        button->onClick.Invoke();
        // Fresh pointer data, so the control leaves the look of a hovered control.
        eng::PointerEventData fresh;
        eng::ExecuteEvents::Execute(&element, fresh, &eng::IPointerExitHandler::OnPointerExit);
        return;
    }
    if (auto* bypass = element.GetComponentInChildren<views::ToggleEventBypass>()) {
        eng::PointerEventData none;
        bypass->OnPointerClick(none);
        if (auto* card = element.GetComponent<views::InteractionCardView>()) card->OnExit.Invoke(&element);
        return;
    }
    if (auto* helpers = element.GetComponentInChildren<Assets::Scripts::IntegrationHelpers::ToggleHelpers>()) {
        const eng::Toggle* own = element.GetComponent<eng::Toggle>();
        // The element's own toggle decides over the helper's. A toggle that is on is forced off,
        // one that is off is forced on, and with no toggle at all the state counts as off, so the
        // forced value is true.
        const eng::Toggle* shown = own != nullptr ? own : helpers->toggle.Get();
        helpers->ForceToggleValue(!(shown != nullptr && shown->IsOn()));
        return;
    }
    JLog::Warning("NextTutorialStep - the element " + element.GetFullPath() + " takes no click");
}

}  // namespace

// The result settles who runs the continuation. On false no click handler has been attached, and
// NextTutorialStep closes the panel and continues by itself; on true the handler below holds the
// continuation until the player clicks.
bool TutorialManager::LayInvisibleButton(const std::shared_ptr<model::TutorialStep>& step,
                                         std::function<void()> NextFunc, std::vector<std::any> /*args*/) {
    eng::SceneObject* element = FindActiveByNameOrPath(step->clickableLement);
    if (element == nullptr) {
        JLog::Error(*this, "NextTutorialStep - the step " + step->id + " names no active object '" +
                               step->clickableLement + "'; it is skipped");
        return false;
    }
    eng::SceneObject* containerGO = container.Get();
    if (!invisibleTutoButtonTemplate || containerGO == nullptr) {
        JLog::Error(*this, "NextTutorialStep - no template " + std::string(INVISIBLE_TUTO_BUTTON) +
                               " to lay over the element of the step " + step->id);
        return false;
    }
    eng::SceneObject* made = eng::Instantiate(INVISIBLE_TUTO_BUTTON, containerGO);
    eng::Button* button = made ? made->GetComponent<eng::Button>() : nullptr;
    if (button == nullptr) {
        JLog::Error(*this, "NextTutorialStep - the template " + std::string(INVISIBLE_TUTO_BUTTON) + " has no button");
        // A copy without a button could never end the step, so it is removed before the failure is
        // reported.
        if (made != nullptr) eng::DestroyImmediate(*made);
        return false;
    }

    eng::RectTransform& rect = eng::RectTransform::Of(*made);
    if (const auto* target = element->GetComponent<eng::RectTransform>()) {
        rect.localScale = target->localScale;
        TutorialDummyEventTrigger::CopyPlacement(*target, rect);
    }
    made->SetActive(true);
    if (auto* trigger = made->GetComponent<TutorialDummyEventTrigger>()) trigger->SetPointedObject(element);

    // The click comes at an unknown later time, so the handler keeps references it can test then
    // instead of bare pointers.
    const eng::Ref<eng::SceneObject> invisible(made);
    const eng::Ref<eng::SceneObject> pressed(element);
    // The order matters: the panel closes and the continuation and effects run before the real
    // control gets its click, so whatever that click sets off finds this step finished. The
    // element is tested only after the continuation, which may have removed it. The captured
    // shared pointer keeps the step alive although NextTutorialStep takes it off the queue long
    // before the click.
    button->onClick.Add(eng::HandlerKey::Explicit(this), *this, [this, invisible, pressed, step, NextFunc] {
        if (eng::SceneObject* self = invisible.Get()) eng::Destroy(*self);
        OnNextClicked();
        if (NextFunc) NextFunc();
        ApplyStepEffects(*step);
        if (eng::SceneObject* target = pressed.Get()) ForwardClick(*target);
    });
    return true;
}

}  // namespace jyr::managers
