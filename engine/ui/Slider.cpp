/*
 * Keeps a value inside its range and reports changes. Code, pointer input and changed bounds all
 * end in Set, which clamps, compares and then notifies. Only loading goes around it, which is why
 * Awake clamps separately.
 */
#include "engine/ui/Slider.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Slider::Awake() {
    Selectable::Awake();
    // A file may hold a value outside its own bounds; it is brought in silently.
    value = Range().Clamp(value);
}

void Slider::Set(float newValue, bool notify) {
    const float clamped = Range().Clamp(newValue);
    if (clamped == value) return;
    // Stored before the event is raised, so a listener that calls GetValue sees the new value.
    value = clamped;
    if (notify) onValueChanged.Invoke(value);
}

void Slider::SetMinValue(float bound) {
    // The bound must be stored first, because SetValue clamps against the current range: with a
    // value of 0.2, a new minimum of 0.5 moves it to 0.5.
    minBound = bound;
    SetValue(value);
}

void Slider::SetMaxValue(float bound) {
    maxBound = bound;
    SetValue(value);
}

void Slider::SetWholeNumbers(bool wholeValues) {
    whole = wholeValues;
    SetValue(value);
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    const RectTransform& rt = RectTransform::Of(Object());
    const Rect local = rt.GetRect();
    if (local.Width() <= 0.0f) return;
    const glm::vec2 point = rt.WorldToLocal(eventData.position);
    // With a left edge at -50 and a width of 200, a pointer at 0 gives 0.25. Positions beyond the
    // edges are clamped by FromNormalized.
    SetNormalizedValue((point.x - local.min.x) / local.Width());
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked on each event, so a slider disabled during a drag stops following the pointer.
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetFromPointer(eventData);
}

void Slider::Register() {
    ComponentRegistry::Register<Slider>("Slider")
        .Field("interactable", &Slider::interactableFlag)
        .Field("targetGraphic", &Slider::targetGraphic)
        .Field("minValue", &Slider::minBound)
        .Field("maxValue", &Slider::maxBound)
        .Field("wholeNumbers", &Slider::whole)
        .Field("value", &Slider::value);
}

}  // namespace eng
