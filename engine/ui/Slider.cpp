// Every path into the value goes through Conform, which is what keeps it inside the range.
#include "engine/ui/Slider.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Conform(float value) const {
    float clamped = Mathf::Clamp(value, minimum, maximum);
    // Rounding comes after clamping: in a whole-number range of 0 to 10, 12.4 becomes 10 and 7.6
    // becomes 8.
    return whole ? static_cast<float>(Mathf::RoundToInt(clamped)) : clamped;
}

void Slider::Change(float value, bool notify) {
    float conformed = Conform(value);
    // The conformed value is compared, so asking for 3.3 on a whole-number slider already at 3
    // calls no listener.
    if (conformed == current) {
        return;
    }
    current = conformed;
    if (notify) {
        onValueChanged.Invoke(current);
    }
}

void Slider::SetValue(float value) {
    Change(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Change(value, false);
}

void Slider::SetMinValue(float value) {
    if (value > maximum) {
        Log::Warning("Slider " + name() + ": minimum " + std::to_string(value) +
                     " above the maximum, refused");
        return;
    }
    // The bound is stored first because Conform reads it: raising the minimum from 0 to 5 with the
    // value at 2 moves the value to 5 and calls the listeners.
    minimum = value;
    SetValue(current);
}

void Slider::SetMaxValue(float value) {
    if (value < minimum) {
        Log::Warning("Slider " + name() + ": maximum " + std::to_string(value) +
                     " below the minimum, refused");
        return;
    }
    maximum = value;
    SetValue(current);
}

void Slider::SetWholeNumbers(bool wholeOnly) {
    whole = wholeOnly;
    SetValue(current);
}

float Slider::normalizedValue() const {
    return Mathf::InverseLerp(minimum, maximum, current);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Mathf::Lerp(minimum, maximum, fraction));
}

void Slider::OnPointerDown(const PointerEventData& event) {
    FollowPointer(event.position);
}

void Slider::OnDrag(const PointerEventData& event) {
    FollowPointer(event.position);
}

void Slider::FollowPointer(Vector2 screenPoint) {
    // Tested on each press and drag, so a slider switched off in mid-drag stops following the
    // pointer.
    if (!IsInteractable()) {
        return;
    }
    RectTransform& area = rectTransform();
    if (std::optional<Vector2> local = area.ScreenPointToLocalPoint(screenPoint)) {
        Rect bounds = area.rect();
        // Only the horizontal position counts: with edges at -100 and 100, x = 50 gives 0.75,
        // which is 7.5 in a range of 0 to 10.
        SetNormalizedValue(Mathf::InverseLerp(bounds.xMin(), bounds.xMax(), local->x));
    }
}

}  // namespace engine
