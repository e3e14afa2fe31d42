/*
 * Swaps the engine's shared cursor state while the pointer is over this object: entering sets the
 * image and hot spot, and leaving or disabling the component clears them.
 */
#include "core/input/MouseCursorReplacer.h"

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace jyr::utils {

void MouseCursorReplacer::Start() {
    button = GetComponent<eng::Button>();
    toggle = GetComponent<eng::Toggle>();
}

void MouseCursorReplacer::OnPointerEnter(eng::PointerEventData& /*eventData*/) {
    // An object with neither control counts as usable. Where both exist, one interactable control
    // is enough.
    const bool bare = !button && !toggle;
    if (bare || (button && button->IsInteractable()) || (toggle && toggle->IsInteractable())) SetCursor(true);
}

void MouseCursorReplacer::OnPointerExit(eng::PointerEventData& /*eventData*/) { SetCursor(false); }

void MouseCursorReplacer::SetCursor(bool value) {
    eng::CursorState& cursor = eng::Input::State().cursor;
    cursor.image = value ? cursorTexture : std::string();
    cursor.hotSpot = value ? hotSpot : glm::vec2(0.0f);
    cursor.mode = cursorMode;
}

}  // namespace jyr::utils
