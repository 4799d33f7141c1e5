/*
 * Funnels changes of the value, the range and the whole-numbers switch through Set, which clamps,
 * stores and then notifies if asked.
 */
#include "engine/ui/Slider.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <stdexcept>

namespace engine {

ENGINE_REGISTER_TYPE(Slider, "Engine.UI.Slider", "Engine", Selectable);

namespace {

void CheckNumber(float value, const char* what) {
    if (std::isnan(value)) throw std::invalid_argument(std::string("A slider's ") + what + " must be a number");
}

} // namespace

float Slider::Clamped(float value) const {
    // With whole numbers on a range of 0 to 10, 12.6 clamps to 10 and 2.5 rounds to 2.
    const float clamped = Mathf::Clamp(value, _minValue, _maxValue);
    return _wholeNumbers ? Mathf::Round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    CheckNumber(value, "value");
    const float next = Clamped(value);
    if (next == _value) return;
    // Stored before the event, so a listener that reads or sets the value works from the new one.
    _value = next;
    if (notify) _onValueChanged.Invoke(next);
}

void Slider::SetMinValue(float value) {
    CheckNumber(value, "minimum");
    _minValue = value;
    Set(_value, true);
}

void Slider::SetMaxValue(float value) {
    CheckNumber(value, "maximum");
    _maxValue = value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

float Slider::NormalizedValue() const {
    if (Mathf::Approximately(_minValue, _maxValue)) return 0.0f;
    return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float value) {
    CheckNumber(value, "normalised value");
    // On a range of 10 to 20, 0.25 gives 12.5.
    SetValue(Mathf::Lerp(_minValue, _maxValue, value));
}

} // namespace engine
