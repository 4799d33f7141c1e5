#pragma once
// How the transition service wants one screen change run.

namespace quarnis {

class AScreenTransition;

class ITransitionPreset {
public:
    virtual ~ITransitionPreset() = default;
    virtual bool WaitForUnloadBeforeLoad() const = 0;
    virtual int WaitFramesAfterLoad() const = 0;
    virtual AScreenTransition* Transition() const = 0;
};

} // namespace quarnis
