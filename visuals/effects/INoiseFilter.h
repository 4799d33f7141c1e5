#pragma once
// Noise shaped for a purpose: its value at a point and the largest value it can give.

#include "engine/math/Vector3.h"

namespace quarnis {

class INoiseFilter {
public:
    virtual ~INoiseFilter() = default;
    virtual float Evaluate(engine::Vector3 point) const = 0;
    virtual float MaxPossibleValue() const = 0;
};

} // namespace quarnis
