#pragma once
// Called once per frame by the global game object while registered (services implementing it are
// hooked in when they register). Named apart from the engine's own per-frame callback so that a
// component implementing it is not called twice per frame through one override.

namespace quarnis {

class IUpdateHandler {
public:
    virtual ~IUpdateHandler() = default;
    virtual void HandleUpdate() = 0;
};

} // namespace quarnis
