#pragma once
// Told when the application is paused (true) or resumed (false). Named apart from the engine's own
// pause callback so that a component implementing it is not called twice through one override.

namespace quarnis {

class IApplicationPauseHandler {
public:
    virtual ~IApplicationPauseHandler() = default;
    virtual void HandleApplicationPause(bool paused) = 0;
};

} // namespace quarnis
