#pragma once
// An extra of a unit that a tree switches on and off (ControlAdditiveAction), such as a jetpack.

namespace quarnis {

class IAdditiveAction {
public:
    virtual ~IAdditiveAction() = default;
    virtual void Activate(bool enable) = 0;
};

} // namespace quarnis
