/*
 * Keeps one interface rectangle lying over another and hands the pointer's entering and leaving to
 * the covered object. SetPointedObject chooses that object and looks up its rectangle; Start looks
 * up the follower's own. From then on each Update copies the placement, so a target that moves,
 * resizes or turns is followed without any further call. SetCursor stands apart from this and
 * writes the cursor state shared through the input system.
 */
#include "progression/TutorialDummyEventTrigger.h"

#include "engine/input/Input.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransform.h"

namespace jyr::managers {

namespace {
// The turn on screen: the sum of the local turns along the chain.
float WorldRotation(const eng::RectTransform& rect) {
    float sum = 0.0f;
    // Objects without a rectangle add nothing but do not stop the walk. A turn of 15 under a
    // parent turned by 30 gives 45.
    for (const eng::SceneObject* object = &rect.Object(); object != nullptr; object = object->Parent()) {
        if (const auto* own = object->GetComponent<eng::RectTransform>()) sum += own->localRotation;
    }
    return sum;
}
}  // namespace

void TutorialDummyEventTrigger::Start() { rectTransform = GetComponent<eng::RectTransform>(); }

void TutorialDummyEventTrigger::SetPointedObject(eng::SceneObject* object) {
    pointedObject = object;
    // Passing null clears the rectangle along with the object, which makes Update leave the
    // follower where it is.
    pointedRectTransform = object ? object->GetComponent<eng::RectTransform>() : nullptr;
}

void TutorialDummyEventTrigger::Update() {
    eng::RectTransform* own = rectTransform.Get();
    eng::RectTransform* target = pointedRectTransform.Get();
    if (own != nullptr && target != nullptr) CopyPlacement(*target, *own);
}

void TutorialDummyEventTrigger::CopyPlacement(const eng::RectTransform& target, eng::RectTransform& follower) {
    const glm::vec2 size = target.GetSize();
    follower.SetSizeWithCurrentAnchors(0, size.x);
    follower.SetSizeWithCurrentAnchors(1, size.y);
    follower.pivot = target.pivot;
    follower.SetPosition(target.GetPosition());
    const eng::RectTransform* parent = follower.ParentRect();
    // The follower inherits its parents' turn, so that part is taken off first. With a target
    // turned by 50 on screen and a parent by 20, the local turn is 30, and the sum is 50 again.
    follower.localRotation = WorldRotation(target) - (parent ? WorldRotation(*parent) : 0.0f);
}

void TutorialDummyEventTrigger::OnPointerEnter(eng::PointerEventData& eventData) {
    eng::ExecuteEvents::Execute(pointedObject.Get(), eventData, &eng::IPointerEnterHandler::OnPointerEnter);
}

void TutorialDummyEventTrigger::OnPointerExit(eng::PointerEventData& eventData) {
    eng::ExecuteEvents::Execute(pointedObject.Get(), eventData, &eng::IPointerExitHandler::OnPointerExit);
}

void TutorialDummyEventTrigger::SetCursor(bool show) {
    eng::CursorState& cursor = eng::Input::State().cursor;
    cursor.image = show ? cursorTexture : std::string();
    cursor.hotSpot = show ? hotSpot : glm::vec2(0.0f);
    // The mode is written in both cases; only the image and the hot spot depend on show.
    cursor.mode = cursorMode;
}

void TutorialDummyEventTrigger::Register() {
    // Only the cursor settings are registered as fields. The pointed object is not among them and
    // has to be set by code through SetPointedObject.
    eng::ComponentRegistry::Register<TutorialDummyEventTrigger>("TutorialDummyEventTrigger")
        .Field("cursorTexture", &TutorialDummyEventTrigger::cursorTexture)
        .Field("cursorMode", &TutorialDummyEventTrigger::cursorMode)
        .Field("hotSpot", &TutorialDummyEventTrigger::hotSpot);
}

}  // namespace jyr::managers
