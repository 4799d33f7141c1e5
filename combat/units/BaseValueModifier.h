#pragma once
// A change applied to a single value in place; a list of them is applied in order, each to the result
// of the one before (the shop weighs its deals this way). No stat: nothing is keyed or refreshed.

namespace quarnis {

template <class T>
class BaseValueModifier {
public:
    virtual ~BaseValueModifier() = default;
    virtual void Modify(T& value) const = 0;
};

class AFloatValueModifier : public BaseValueModifier<float> {
public:
    float value = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("value", value);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("value", value);
    }

protected:
    AFloatValueModifier() = default;
    explicit AFloatValueModifier(float modifierValue) : value(modifierValue) {}
};

class FloatAddModifier : public AFloatValueModifier {
public:
    FloatAddModifier() = default;
    explicit FloatAddModifier(float modifierValue) : AFloatValueModifier(modifierValue) {}
    void Modify(float& target) const override { target += value; }
};

class FloatMultiplyModifier : public AFloatValueModifier {
public:
    FloatMultiplyModifier() = default;
    explicit FloatMultiplyModifier(float modifierValue) : AFloatValueModifier(modifierValue) {}
    void Modify(float& target) const override { target *= value; }
};

} // namespace quarnis
