/*
 * Builds the objects that the UI tests share: a root canvas, boxes at plain coordinates, and
 * components that log the events they receive. A test makes a canvas, hangs boxes under it and may
 * attach recorders that write to one journal. Entries from several recorders then stand in the
 * order the events arrived.
 */
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using Journal = std::vector<std::string>;

// A root canvas at scale 1 on the default 1920 x 1080 screen.
inline eng::SceneObject& MakeCanvas(const std::string& name = "Canvas") {
    eng::SceneObject& canvas = eng::CreateObject(name);
    canvas.AddComponent<eng::Canvas>();
    return canvas;
}

// A child whose rectangle runs from `min` for `size` in its parent's space,
// measured from the parent's bottom-left corner; with an image when asked.
inline eng::SceneObject& MakeBox(eng::SceneObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size,
                                 bool withImage = true) {
    eng::SceneObject& box = parent.CreateChild(name);
    eng::RectTransform& rt = eng::RectTransform::Of(box);
    // With both anchors on one point, sizeDelta is the full size, and with the pivot at 0 the
    // anchored position is the bottom-left corner. A box at {10, 20} inside one at {100, 100}
    // therefore starts at (110, 120) on a canvas at scale 1.
    rt.anchorMin = rt.anchorMax = glm::vec2(0.0f);
    rt.pivot = glm::vec2(0.0f);
    rt.anchoredPosition = min;
    rt.sizeDelta = size;
    // The tests that tap or drag a box keep the image; those that only measure one pass false.
    if (withImage) box.AddComponent<eng::Image>();
    return box;
}

// Writes "<name>.<event>" for every pointer and selection event it gets.
class EventRecorder : public eng::Component,
                      public eng::IPointerEnterHandler,
                      public eng::IPointerExitHandler,
                      public eng::IPointerDownHandler,
                      public eng::IPointerUpHandler,
                      public eng::IPointerClickHandler,
                      public eng::IBeginDragHandler,
                      public eng::IDragHandler,
                      public eng::IEndDragHandler,
                      public eng::IDropHandler,
                      public eng::ISelectHandler,
                      public eng::IDeselectHandler {
public:
    // The parameters hide the members of the same names here, so &journal is the address of the
    // caller's vector. That vector is not copied and must outlive the component.
    EventRecorder(Journal& journal, std::string name) : journal(&journal), name(std::move(name)) {}

    void OnPointerEnter(eng::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(eng::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(eng::PointerEventData&) override { Note("down"); }
    void OnPointerUp(eng::PointerEventData&) override { Note("up"); }
    void OnPointerClick(eng::PointerEventData&) override { Note("click"); }
    void OnBeginDrag(eng::PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(eng::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(eng::PointerEventData&) override { Note("endDrag"); }
    void OnDrop(eng::PointerEventData&) override { Note("drop"); }
    void OnSelect(eng::BaseEventData&) override { Note("select"); }
    void OnDeselect(eng::BaseEventData&) override { Note("deselect"); }

private:
    // The handlers pass through here, so an entry reads like "A.click" for a recorder named "A".
    void Note(const char* event) { journal->push_back(name + "." + event); }
    Journal* journal;
    std::string name;
};

// Only clicks, for objects that should take nothing else.
class ClickRecorder : public eng::Component, public eng::IPointerClickHandler {
public:
    // Keeps a pointer to the caller's journal, which must outlive this component as well.
    ClickRecorder(Journal& journal, std::string name) : journal(&journal), name(std::move(name)) {}
    // Uses the same form as EventRecorder, so both kinds can share one journal.
    void OnPointerClick(eng::PointerEventData&) override { journal->push_back(name + ".click"); }

private:
    Journal* journal;
    std::string name;
};

}  // namespace uitest
