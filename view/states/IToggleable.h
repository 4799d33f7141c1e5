#pragma once
// Anything with an on/off state that game code can set: toggle components and toggle records alike.
// The property setter and SetState(bool) are one operation here: the setter only forwards to it.

namespace quarnis {

class IToggleable {
public:
    virtual ~IToggleable() = default;
    virtual bool State() const = 0;
    virtual void SetState(bool state) = 0;
};

} // namespace quarnis
