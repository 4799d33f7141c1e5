#pragma once
// A set of values that applies itself on request.

namespace quarnis {

class IStatePreset {
public:
    virtual ~IStatePreset() = default;
    virtual void Apply() = 0;
};

} // namespace quarnis
