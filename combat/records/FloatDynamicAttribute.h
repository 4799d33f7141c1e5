#pragma once
// A float stat: its current value starts at the base value (the modifiers that change it come with
// the stat model) and converts implicitly to that value.

#include "engine/assets/Asset.h"

namespace quarnis {

class FloatDynamicAttribute : public engine::Asset {
public:
    float BaseValue() const { return baseValue; }
    float CurrentValue() const { return _currentValue; }
    operator float() const { return _currentValue; }

    template <class V>
    void Fields(V& v) {
        v("baseValue", baseValue);
    }
    void OnAfterDeserialize() { _currentValue = baseValue; }

protected:
    float baseValue = 0.0f;
    float _currentValue = 0.0f;
};

} // namespace quarnis
