#pragma once
// A value between a minimum and a maximum, whole numbers optionally (halves round to even). The value
// is kept within the range (a value below the minimum becomes it, else one above the maximum becomes
// that); the value-changed event fires only when the value really changes, also when the range or the
// whole-numbers switch moves it. A NaN value throws std::invalid_argument and changes nothing.

#include "engine/render/DataCheck.h"
#include "engine/ui/PersistentEventOf.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable {
public:
    Slider() = default;

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // Where the value lies in the range, 0..1 (0 for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    PersistentEventOf<float>& OnValueChanged() { return _onValueChanged; }
    const PersistentEventOf<float>& OnValueChanged() const { return _onValueChanged; }

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("minValue", _minValue);
        v("maxValue", _maxValue);
        v("wholeNumbers", _wholeNumbers);
        v("value", _value);
        v("onValueChanged", _onValueChanged);
        // Read values are kept in range without notifying.
        if constexpr (ReadsData<V>) _value = Clamped(_value);
    }

private:
    float Clamped(float value) const;
    void Set(float value, bool notify);

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    PersistentEventOf<float> _onValueChanged;
};

} // namespace engine
