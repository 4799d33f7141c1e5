#pragma once
// Told at quit. Named apart from the engine's own quit callback so that a component implementing it is
// not called twice through one override.

namespace quarnis {

class IApplicationQuitHandler {
public:
    virtual ~IApplicationQuitHandler() = default;
    virtual void HandleApplicationQuit() = 0;
};

} // namespace quarnis
