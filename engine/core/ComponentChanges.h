#pragma once
// A stamp that moves on whenever a component joins or leaves any scene object, or an object moves to
// another parent. What is worked out from an object's component list or its subtree's (the contact
// handlers of a collider's object, the spawn listeners of a pooled copy) stays good while the stamp
// stands still; a steady frame adds and removes no components and moves no object to a new parent.

#include <cstdint>

namespace engine {

class ComponentChanges {
public:
    // Never 0, so that 0 can stand for "never worked out".
    static std::uint64_t Stamp();
    static void Note();
};

} // namespace engine
