#pragma once

#include <map>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventData.h"

namespace eng {

class InputState;
class SceneObject;

// Turns the frame's input into UI events, once per frame in the frame loop's
// input stage (see InstallUi). The event system enabled last is the current one.
//
// Per pointer and frame, in this order: the press (pointer down on the
// nearest down handler at or above the hit object; the pressed object is
// that one, or else the nearest click handler), the release (pointer up to
// the pressed object; click when released over the pressed object's click
// handler without a drag in between; otherwise, after a drag, drop on the
// nearest drop handler under the pointer; then end-drag), then the movement
// (enter and exit along the hovered chain; begin-drag on the nearest drag
// handler of the press once the pointer has moved `pixelDragThreshold`
// pixels from the press, then drag). A drag started on another object than
// the pressed one cancels the press: it gets pointer up and no click.
//
// Before the pointers, the selected object gets its update, then Tab
// (Shift+Tab) moves the selection to the next (previous) selectable
// (TabNavigation.h), unless a form that walks its own fields has taken Tab
// over (`tabNavigation` false).
//
// Touches are pointers that exist only while a finger is down: lifting it
// also ends its hover. The mouse takes part once the input has seen it, and
// only in frames without touches.
class EventSystem : public Component {
public:
    int pixelDragThreshold = 10;
    // Whether Tab moves the selection; a form navigator that orders its own
    // fields turns it off while it holds them, so one press moves once.
    bool tabNavigation = true;

    static EventSystem* Current();

    SceneObject* GetCurrentSelectedGameObject() const { return selected.Get(); }
    // Deselect goes to the old selection, then select to the new one; all
    // handlers on each object get them. Selecting during a selection change is
    // refused with a logged error.
    void SetSelectedGameObject(SceneObject* object);
    void SetSelectedGameObject(SceneObject* object, BaseEventData& eventData);

    // One frame of event processing from `input`.
    void Process(const InputState& input);
    // The input being processed now, for handlers that read keys and typed
    // text (input fields); the engine's input state outside processing.
    const InputState& GetInput() const;

    // The pointer data of the mouse, or of a finger that is down; null otherwise.
    const PointerEventData* GetPointerData(int pointerId) const;

    static void Register();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessMouse(const InputState& input);
    void ProcessTouches(const InputState& input);
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter);
    void DeselectIfSelectionChanged(SceneObject* currentOver, BaseEventData& eventData);
    void SendUpdateSelected();

    const InputState* processing = nullptr;
    Ref<SceneObject> selected;
    bool selecting = false;
    bool mouseSeen = false;
    PointerEventData mouse;
    std::map<int, PointerEventData> touches;
};

}  // namespace eng
