#pragma once
// A 2D collision as the behaviours of one side receive it: the other collider and its body, this
// side's collider, the contact points with normals pointing out of the other collider towards this
// one, and the relative velocity (this body's minus the other's, as they moved into the step).

#include "engine/math/Vector2.h"

#include <array>
#include <cstddef>

namespace engine {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
};

struct Collision2D {
    // Enough for a capsule (three pieces) against a box, two points each.
    static constexpr std::size_t kMaxContacts = 8;

    Collider2D* collider = nullptr;      // the other collider
    Collider2D* otherCollider = nullptr; // this side's collider
    Rigidbody2D* rigidbody = nullptr;    // the other collider's body, or nullptr
    Vector2 relativeVelocity;
    std::array<ContactPoint2D, kMaxContacts> contacts{};
    std::size_t contactCount = 0;

    const ContactPoint2D& GetContact(std::size_t index) const { return contacts.at(index); }
};

} // namespace engine
