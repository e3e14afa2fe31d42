/*
 * Turns one frame of input into calls on UI handlers. Process runs the steps: the selected
 * object's update, the Tab move, then either the touches or the mouse. Each pointer keeps its
 * PointerEventData between frames, and the press, move and drag steps pass the pressed object,
 * drag target and hovered chain to one another through it. The press step comes first because it
 * decides what the other two still have to act on. Handlers run synchronously inside these steps
 * and may change the scene, so objects kept across frames are weak handles.
 */
#include "engine/ui/EventSystem.h"
#include "engine/ui/TabNavigation.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Console.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Raycaster.h"

namespace eng {

namespace {

Ref<EventSystem>& CurrentSystem() {
    static Ref<EventSystem> current;
    return current;
}

// Walks up from `object`, so an object counts as its own ancestor; a null on either side gives
// false.
bool IsAncestorOrSelf(const SceneObject* ancestor, const SceneObject* object) {
    for (const SceneObject* o = object; o != nullptr; o = o->Parent()) {
        if (o == ancestor) return true;
    }
    return false;
}

// The deepest object that is at or above both, or null.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    for (SceneObject* o = a; o != nullptr; o = o->Parent()) {
        if (IsAncestorOrSelf(o, b)) return o;
    }
    return nullptr;
}

// Removes the first entry for the object; an object that is not in the list changes nothing.
void Forget(std::vector<Ref<SceneObject>>& list, const SceneObject* object) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const Ref<SceneObject>& r) { return r.Get() == object; });
    if (it != list.end()) list.erase(it);
}

}  // namespace

EventSystem* EventSystem::Current() {
    // The recorded system may since have become inactive, so its state is checked on each call.
    EventSystem* system = CurrentSystem().Get();
    return system && system->IsActiveAndEnabled() ? system : nullptr;
}

void EventSystem::OnEnable() { CurrentSystem() = Ref<EventSystem>(this); }

void EventSystem::OnDisable() {
    // With A enabled and then B, disabling A must leave B current. Disabling B leaves no current
    // system: A is not put back until it is enabled again.
    if (CurrentSystem().Get() == this) CurrentSystem().Reset();
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    BaseEventData data;
    SetSelectedGameObject(object, data);
}

void EventSystem::SetSelectedGameObject(SceneObject* object, BaseEventData& data) {
    // Set during both handler calls below, so a select or deselect handler that tries to move the
    // selection ends up here instead of nesting a second change in the first.
    if (selecting) {
        Console::Error("EventSystem: cannot select '" + (object ? object->GetFullPath() : std::string("nothing")) +
                       "' while the selection is already changing");
        return;
    }
    if (selected.Get() == object) return;
    selecting = true;
    const Ref<SceneObject> previous = selected;
    // `selected` still names the old object while its deselect handlers run, and already names the
    // new one when the select handlers run.
    ExecuteEvents::Execute(previous, data, &IDeselectHandler::OnDeselect);
    selected = Ref<SceneObject>(object);
    ExecuteEvents::Execute(selected, data, &ISelectHandler::OnSelect);
    selecting = false;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    if (pointerId == -1) return mouseSeen ? &mouse : nullptr;
    // A finger has an entry from its press until its release has been processed; the returned
    // pointer is valid no longer than that.
    const auto it = touches.find(pointerId);
    return it == touches.end() ? nullptr : &it->second;
}

void EventSystem::Process(const InputState& input) {
    // Kept and put back at the end, so that a Process call made from inside a handler does not
    // leave GetInput without the outer call's input.
    const InputState* outer = processing;
    processing = &input;
    SendUpdateSelected();
    if (tabNavigation && input.GetKeyDown(KeyCode::Tab)) {
        const bool backwards = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
        if (SceneObject* next = NextTabSelection(selected.Get(), backwards)) SetSelectedGameObject(next);
    }
    if (input.GetTouchCount() > 0) {
        ProcessTouches(input);
    } else if (input.IsMousePresent()) {
        ProcessMouse(input);
    }
    processing = outer;
}

const InputState& EventSystem::GetInput() const { return processing ? *processing : Input::State(); }

void EventSystem::SendUpdateSelected() {
    BaseEventData data;
    ExecuteEvents::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
}

void EventSystem::ProcessMouse(const InputState& input) {
    PointerEventData& data = mouse;
    const glm::vec2 position = input.GetMousePosition();
    // Must be taken before `position` is overwritten. The first frame has no earlier position and
    // gets a zero delta, not a jump from the origin.
    data.delta = mouseSeen ? position - data.position : glm::vec2(0.0f);
    data.position = position;
    data.pointerId = -1;
    data.button = PointerButton::Left;
    mouseSeen = true;
    data.pointerCurrentRaycast = Raycaster::Raycast(position);
    // With the press step first, a release clears the drag target before ProcessDrag runs, so the
    // frame of the release sends no further drag.
    ProcessPress(data, input.GetMouseButtonDown(0), input.GetMouseButtonUp(0), false);
    ProcessMove(data);
    ProcessDrag(data);
}

void EventSystem::ProcessTouches(const InputState& input) {
    for (int i = 0; i < input.GetTouchCount(); ++i) {
        const Touch touch = *input.GetTouch(i);
        const bool pressed = touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // A finger that is already down but has no entry is ignored until it lifts, since its
        // press was not processed here.
        if (!pressed && !touches.contains(touch.fingerId) && !released) continue;
        // Later insertions into the map do not move this entry, so the reference holds while
        // handlers run.
        PointerEventData& data = touches[touch.fingerId];
        data.pointerId = touch.fingerId;
        data.delta = pressed ? glm::vec2(0.0f) : touch.position - data.position;
        data.position = touch.position;
        data.pointerCurrentRaycast = Raycaster::Raycast(touch.position);
        ProcessPress(data, pressed, released, true);
        if (released) {
            // Erased only after ProcessPress has sent up, click and exit. `data` refers to this
            // entry, so the loop must go on without touching it.
            touches.erase(touch.fingerId);
            continue;
        }
        ProcessMove(data);
        ProcessDrag(data);
    }
}

// Both flags may be true in one frame: a quick tap then runs both blocks and still gets down, up
// and click in that order.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch) {
    SceneObject* currentOver = data.pointerCurrentRaycast.object.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = glm::vec2(0.0f);
        data.dragging = false;
        // Reset before the down handlers run, so one of them can set it to false and have the drag
        // begin at the first movement.
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Comes before pointer down, so a down handler that selects its own object is not undone
        // by this.
        DeselectIfSelectionChanged(currentOver, data);
        // A finger only hovers while it is down, so its press is also its enter.
        if (isTouch && data.pointerEnter.Get() != currentOver) HandlePointerExitAndEnter(data, currentOver);

        SceneObject* pressTarget = ExecuteEvents::ExecuteHierarchy(currentOver, data, &IPointerDownHandler::OnPointerDown);
        if (pressTarget == nullptr) pressTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOver);
        data.pointerPress = Ref<SceneObject>(pressTarget);
        data.rawPointerPress = Ref<SceneObject>(currentOver);
        // Fixed for the whole press: moving over other objects later does not change what is
        // dragged.
        data.pointerDrag = Ref<SceneObject>(ExecuteEvents::GetEventHandler<IDragHandler>(currentOver));
    }
    if (released) {
        ExecuteEvents::Execute(data.pointerPress, data, &IPointerUpHandler::OnPointerUp);
        // The release may have moved or destroyed things: look again.
        currentOver = data.pointerCurrentRaycast.object.Get();
        SceneObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOver);
        // Compares handlers, not the objects hit: pressing a button's label and releasing on its
        // icon still clicks, because both lead up to the same button.
        if (data.pointerPress && data.pointerPress.Get() == clickTarget && data.eligibleForClick) {
            ExecuteEvents::Execute(data.pointerPress, data, &IPointerClickHandler::OnPointerClick);
        } else if (data.pointerDrag && data.dragging) {
            ExecuteEvents::ExecuteHierarchy(currentOver, data, &IDropHandler::OnDrop);
        }
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
        // Runs after the drop, and before `dragging` and `pointerDrag` are cleared, so the
        // end-drag handler still sees both.
        if (data.pointerDrag && data.dragging) ExecuteEvents::Execute(data.pointerDrag, data, &IEndDragHandler::OnEndDrag);
        data.dragging = false;
        data.pointerDrag.Reset();
        if (isTouch) {
            HandlePointerExitAndEnter(data, nullptr);
        } else if (data.pointerEnter.Get() != currentOver) {
            // The object under the mouse may have changed during the release.
            HandlePointerExitAndEnter(data, nullptr);
            // The call with null has already left the whole chain, so this one enters every object
            // from the new one up to the root, including ancestors that were hovered before.
            HandlePointerExitAndEnter(data, currentOver);
        }
    }
}

void EventSystem::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.object.Get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging) {
        const glm::vec2 moved = data.position - data.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares, which avoids a root. With a threshold of 10, a move of (6, 7) gives 85
        // and waits, while (6, 8) gives 100 and starts the drag.
        if (data.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
        ExecuteEvents::Execute(data.pointerDrag, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // Applies for instance to a button inside a draggable list. After the first time
    // `pointerPress` is empty, so pointer up is not sent again.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        // Dragging something else than what took the press cancels the press.
        ExecuteEvents::Execute(data.pointerPress, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute(data.pointerDrag, data, &IDragHandler::OnDrag);
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter) {
    // Nothing under the pointer any more, or nothing before: everything hovered is left.
    if (newEnter == nullptr || !data.pointerEnter) {
        // Copied and cleared first, so exit handlers run with an empty `hovered`. This branch also
        // serves a `pointerEnter` that was destroyed: its surviving ancestors still get their
        // exit.
        const std::vector<Ref<SceneObject>> left = data.hovered;
        data.hovered.clear();
        for (const Ref<SceneObject>& object : left) ExecuteEvents::Execute(object, data, &IPointerExitHandler::OnPointerExit);
        if (newEnter == nullptr) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter) return;
    // Moving from button A to button B in one panel gives the panel: A gets exit, B gets enter,
    // and the panel gets neither.
    SceneObject* commonRoot = CommonRoot(data.pointerEnter.Get(), newEnter);
    // Exits climb from the old object to the common ancestor, which stays hovered.
    if (SceneObject* old = data.pointerEnter.Get()) {
        // The chain is collected before any handler runs, since a handler may destroy or reparent
        // objects and break a walk along the parents.
        std::vector<Ref<SceneObject>> leaving;
        for (SceneObject* o = old; o != nullptr && o != commonRoot; o = o->Parent()) leaving.emplace_back(o);
        for (const Ref<SceneObject>& o : leaving) {
            if (!o) continue;
            ExecuteEvents::Execute(o, data, &IPointerExitHandler::OnPointerExit);
            Forget(data.hovered, o.Get());
        }
    }
    // Set before the enter calls, so their handlers already see the new object here.
    data.pointerEnter = Ref<SceneObject>(newEnter);
    std::vector<Ref<SceneObject>> entering;
    for (SceneObject* o = newEnter; o != nullptr && o != commonRoot; o = o->Parent()) entering.emplace_back(o);
    for (const Ref<SceneObject>& o : entering) {
        if (!o) continue;
        ExecuteEvents::Execute(o, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.push_back(o);
    }
}

void EventSystem::DeselectIfSelectionChanged(SceneObject* currentOver, BaseEventData& data) {
    // Pressing a child of the selected object finds that same object and keeps the selection;
    // pressing where nothing can be selected clears it. Nothing is selected here.
    SceneObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOver);
    if (selectable != selected.Get()) SetSelectedGameObject(nullptr, data);
}

void EventSystem::Register() {
    ComponentRegistry::Register<EventSystem>("EventSystem").Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

}  // namespace eng
