#pragma once
// The handle a silent currency change returns: brings the displayed value up, at once or animated by
// the currency overlay's fly-in from a transform's position after a delay.

namespace engine {
class Transform;
}

namespace quarnis {

class IUpdateCurrencyDisplayValue {
public:
    virtual ~IUpdateCurrencyDisplayValue() = default;
    virtual void Animate(const engine::Transform* transform, float delay) = 0;
};

} // namespace quarnis
