#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/input/Cursor.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class RectTransform;
class SceneObject;
}  // namespace eng

namespace jyr::managers {

// On the tutorial's invisible button: follows the control it lies over
// (size, pivot, place and turn, every frame) and passes the pointer's
// entering and leaving on to it, so the real control still reacts to hover.
class TutorialDummyEventTrigger : public eng::Component, public eng::IPointerEnterHandler, public eng::IPointerExitHandler {
public:
    // The sprite name of the pointer image, set on the template.
    std::string cursorTexture;
    eng::CursorMode cursorMode = eng::CursorMode::ForceSoftware;
    glm::vec2 hotSpot{0.0f};

    eng::SceneObject* GetPointedObject() const { return pointedObject.Get(); }
    // Also keeps the pointed object's rectangle transform.
    void SetPointedObject(eng::SceneObject* object);

    // The template's pointer image, or the default pointer.
    void SetCursor(bool show);

    void OnPointerEnter(eng::PointerEventData& eventData) override;
    void OnPointerExit(eng::PointerEventData& eventData) override;

    // Lays `follower` over `target`: size, pivot, world position and world turn.
    static void CopyPlacement(const eng::RectTransform& target, eng::RectTransform& follower);

    static void Register();

protected:
    void Start() override;
    void Update() override;

private:
    eng::Ref<eng::RectTransform> rectTransform;
    eng::Ref<eng::SceneObject> pointedObject;
    eng::Ref<eng::RectTransform> pointedRectTransform;
};

}  // namespace jyr::managers
