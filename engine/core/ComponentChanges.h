#pragma once
// A stamp that moves on whenever a component joins or leaves any scene object. What is worked out
// from an object's component list (the contact handlers of a collider's object, say) stays good
// while the stamp stands still; a steady frame adds and removes no components.

#include <cstdint>

namespace engine {

class ComponentChanges {
public:
    // Never 0, so that 0 can stand for "never worked out".
    static std::uint64_t Stamp();
    static void Note();
};

} // namespace engine
