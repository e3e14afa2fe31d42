#pragma once

#include "engine/runtime/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SliderRange.h"

namespace eng {

// A value between two bounds, optionally whole. Values set from code or by
// dragging are clamped; `onValueChanged` is notified synchronously, only
// when the clamped value differs from the current one. Dragging maps the
// pointer's position across the slider's rectangle, left (minimum) to right
// (maximum).
class Slider : public Selectable, public IDragHandler {
public:
    Event<float> onValueChanged;

    float GetValue() const { return value; }
    void SetValue(float newValue) { Set(newValue, true); }
    void SetValueWithoutNotify(float newValue) { Set(newValue, false); }
    float GetNormalizedValue() const { return Range().Normalized(value); }
    void SetNormalizedValue(float normalized) { SetValue(Range().FromNormalized(normalized)); }

    float GetMinValue() const { return minBound; }
    float GetMaxValue() const { return maxBound; }
    bool GetWholeNumbers() const { return whole; }
    // Changing the bounds or whole numbers clamps the value again (and notifies when it moves).
    void SetMinValue(float bound);
    void SetMaxValue(float bound);
    void SetWholeNumbers(bool wholeValues);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    static void Register();

protected:
    void Awake() override;

private:
    SliderRange Range() const { return {minBound, maxBound, whole}; }
    void Set(float newValue, bool notify);
    void SetFromPointer(const PointerEventData& eventData);

    float minBound = 0.0f;
    float maxBound = 1.0f;
    bool whole = false;
    float value = 0.0f;
};

}  // namespace eng
