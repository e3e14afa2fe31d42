/*
 * Moves a strip of pages sideways by one mask width at a time and keeps the indicators, arrows and
 * focus index in step with it. The index changes when the slide starts, not when it ends. TurnPage
 * leaves both arrows locked and does not call SettleArrows itself, so the caller has to do that
 * once the page has turned, for instance from onTurned.
 */
#include "core/ui/VideoStripPaging.h"

#include <glm/vec3.hpp>

#include "core/ui/UIRectUtil.h"
#include "engine/anim/Tweens.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace jyr::utils::ui {

namespace {
void SetInteractable(eng::Button* button, bool interactable) {
    if (button != nullptr) button->SetInteractable(interactable);
}
}  // namespace

void VideoStripPaging::SetIndicator(int index, bool on) const {
    if (index < 0 || index >= static_cast<int>(indicators.size())) return;
    if (eng::Toggle* toggle = indicators[static_cast<std::size_t>(index)].Get()) toggle->SetIsOn(on);
}

void VideoStripPaging::TurnPage(eng::Component& owner, int direction, float seconds,
                                std::function<void()> onTurned) const {
    const int last = static_cast<int>(indicators.size()) - 1;
    // Without indicators last is -1, so a forward turn from index 0 stops here too.
    if (direction > 0 && focusIndex >= last) return;
    if (direction < 0 && focusIndex <= 0) return;
    eng::SceneObject* strip = container.Get();
    if (strip == nullptr) return;
    const float width = mask ? UIRectUtil::GetScreenRect(*mask, nullptr).Width() : 0.0f;
    // The strip moves against the direction: with a mask 800 wide, +1 shifts it by -800. Without a
    // mask the shift is 0, yet the index still advances.
    eng::Tweens::MoveBy(owner, *strip, glm::vec3(-static_cast<float>(direction) * width, 0.0f, 0.0f), seconds,
                        eng::TweenOptions(eng::Ease::Linear, {}, std::move(onTurned)));
    SetIndicator(focusIndex, false);
    SetInteractable(next.Get(), false);
    SetInteractable(previous.Get(), false);
    focusIndex += direction;
    SetIndicator(focusIndex, true);
}

void VideoStripPaging::SettleArrows() const {
    const int last = static_cast<int>(indicators.size()) - 1;
    if (focusIndex >= last) {
        SetInteractable(next.Get(), false);
        SetInteractable(previous.Get(), true);
    } else {
        SetInteractable(previous.Get(), focusIndex != 0);
        SetInteractable(next.Get(), true);
    }
}

}  // namespace jyr::utils::ui
