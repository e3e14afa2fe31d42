#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/input/Cursor.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class Button;
class Toggle;
}  // namespace eng

namespace jyr::utils {

// Shows its own pointer image while the mouse is over a usable control.
class MouseCursorReplacer : public eng::Component, public eng::IPointerEnterHandler, public eng::IPointerExitHandler {
public:
    // The sprite name of the pointer image, set in the scenes.
    std::string cursorTexture;
    eng::CursorMode cursorMode = eng::CursorMode::ForceSoftware;
    glm::vec2 hotSpot{0.0f};
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Toggle> toggle;

    void OnPointerEnter(eng::PointerEventData& eventData) override;
    void OnPointerExit(eng::PointerEventData& eventData) override;
    void SetCursor(bool value);

protected:
    void Start() override;
    void OnDisable() override { SetCursor(false); }
};

}  // namespace jyr::utils
