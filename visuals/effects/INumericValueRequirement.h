#pragma once
// A requirement on a number's progress from a start value.

namespace quarnis {

class INumericValueRequirement {
public:
    virtual ~INumericValueRequirement() = default;
    virtual float CurrentValue() const = 0;
    virtual float ActivationValue() const = 0;
    virtual float StartValue() const = 0;
    virtual void LoadCurrentValueAsStartValue() = 0;
};

} // namespace quarnis
