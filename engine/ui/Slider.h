// A value between a minimum and a maximum, set by code or by pressing and dragging along the slider
// from left (minimum) to right (maximum). The value is always clamped to the range, and rounded
// (half to even) when the slider takes whole numbers only.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable {
public:
    UiEvent<float> onValueChanged;

    float value() const { return current; }
    // Calls the listeners when the clamped value differs from the old one.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float minValue() const { return minimum; }
    float maxValue() const { return maximum; }
    // A new bound re-clamps the value; a maximum below the minimum is refused with a log line.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool wholeNumbers() const { return whole; }
    void SetWholeNumbers(bool wholeOnly);
    // Where the value lies in the range, 0 to 1.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    float Conform(float value) const;
    void Change(float value, bool notify);
    void FollowPointer(Vector2 screenPoint);

    float minimum = 0.0f;
    float maximum = 1.0f;
    float current = 0.0f;
    bool whole = false;
};

}  // namespace engine
