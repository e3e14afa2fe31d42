/*
 * Tells callers that poll it whether the primary pointer is held and where it is, reading the
 * engine's input state afresh on each call and keeping nothing in between. A platform check picks
 * the first touch or the mouse, while the release test reads the mouse button alone.
 */
#include "mission_views/PrimaryPointer.h"

#include "engine/input/Input.h"
#include "engine/platform/SystemInfo.h"

namespace jyr::views {

bool PrimaryPointer::IsDown() {
    const eng::InputState& input = eng::Input::State();
    if (!eng::SystemInfo::IsMobilePlatform()) return input.GetMouseButton(0);
    const auto touch = input.GetTouch(0);
    return touch && touch->phase != eng::TouchPhase::Ended && touch->phase != eng::TouchPhase::Canceled;
}

glm::vec3 PrimaryPointer::Position() {
    const eng::InputState& input = eng::Input::State();
    if (!eng::SystemInfo::IsMobilePlatform()) return {input.GetMousePosition(), 0.0f};
    const auto touch = input.GetTouch(0);
    return touch ? glm::vec3(touch->position, 0.0f) : glm::vec3(0.0f);
}

bool PrimaryPointer::MouseReleasedThisFrame() { return eng::Input::State().GetMouseButtonUp(0); }

}  // namespace jyr::views
