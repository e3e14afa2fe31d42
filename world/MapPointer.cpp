/*
 * Merges mouse and first touch into one pointer, read afresh from the input state on each call. A
 * touch takes over the position, while for the button questions either source is enough.
 */
#include "world/MapPointer.h"

#include <optional>

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/Touch.h"

namespace jyr::managers {

namespace {
std::optional<eng::Touch> PrimaryTouch() { return eng::Input::State().GetTouch(0); }
bool Lifted(const eng::Touch& touch) {
    return touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled;
}
}  // namespace

glm::vec2 MapPointer::Position() {
    if (const std::optional<eng::Touch> touch = PrimaryTouch()) return touch->position;
    return eng::Input::State().GetMousePosition();
}

bool MapPointer::Down() {
    const std::optional<eng::Touch> touch = PrimaryTouch();
    return eng::Input::State().GetMouseButtonDown(0) || (touch && touch->phase == eng::TouchPhase::Began);
}

bool MapPointer::Held() {
    const std::optional<eng::Touch> touch = PrimaryTouch();
    // A finger lifted in this frame is still reported as a touch, so its phase has to be checked;
    // otherwise it would count as held and released at once.
    return eng::Input::State().GetMouseButton(0) || (touch && !Lifted(*touch));
}

bool MapPointer::Up() {
    const std::optional<eng::Touch> touch = PrimaryTouch();
    return eng::Input::State().GetMouseButtonUp(0) || (touch && Lifted(*touch));
}

}  // namespace jyr::managers
