#pragma once
// A value that is either absolute or relative (a fraction); both values are stored, the type picks one.

namespace quarnis::Vanto::DataStructures::Amount {

enum class AmountType { Absolute = 0, Relative = 1 };

struct Amount {
    AmountType Type = AmountType::Absolute;
    float AbsoluteValue = 0.0f;
    float RelativeValue = 0.0f;

    constexpr Amount() = default;
    constexpr Amount(AmountType type, float value) : Type(type) { SetValue(value); }

    constexpr float Value() const { return Type == AmountType::Absolute ? AbsoluteValue : RelativeValue; }
    constexpr void SetValue(float value) {
        if (Type == AmountType::Absolute) {
            AbsoluteValue = value;
        } else {
            RelativeValue = value;
        }
    }

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("AbsoluteValue", AbsoluteValue);
        v("RelativeValue", RelativeValue);
    }
};

} // namespace quarnis::Vanto::DataStructures::Amount
