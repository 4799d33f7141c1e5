/*
 * Keeps position and rotation in the object's transform, and velocities in fields that the world's
 * body takes over from once there is one. _slot picks the path for moves: below 0 they are applied
 * at once, from 0 up they are noted with a flag for the world. Setters that check their input do
 * so before they write, so a throw leaves the body as it was.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsWorld2D.h"

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

void CheckFinite(const char* what, Vector2 v) {
    if (!Finite(v)) throw std::invalid_argument(std::string("Rigidbody2D: the ") + what + " must be finite");
}

void CheckFinite(const char* what, float v) {
    if (!std::isfinite(v)) throw std::invalid_argument(std::string("Rigidbody2D: the ") + what + " must be finite");
}

// The world's body, when this one is in a world.
b2Body* WorldBody(const Rigidbody2D& body) {
    // Callers take null as the sign to answer from their own fields.
    return detail::PhysicsWorld2D::Exists() ? detail::PhysicsWorld2D::Get().BodyOf(body) : nullptr;
}

} // namespace

ENGINE_REGISTER_TYPE(Rigidbody2D, "Engine.Rigidbody2D", "Engine", Component);

void Rigidbody2D::Awake() { detail::PhysicsWorld2D::Get().AddBody(*this); }

void Rigidbody2D::OnDestroy() {
    // Both tests are needed: a body without a slot has nothing to take out, and the world may be
    // gone before the body is.
    if (_slot >= 0 && detail::PhysicsWorld2D::Exists()) detail::PhysicsWorld2D::Get().RemoveBody(*this);
}

Vector2 Rigidbody2D::Position() const {
    const Vector3 p = GetTransform()->Position();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
    CheckFinite("position", position);
    Transform* t = GetTransform();
    // z is read back so that a move in the plane keeps the depth: at (1, 2, 5), setting (3, 4)
    // gives (3, 4, 5).
    t->SetPosition({position.x, position.y, t->Position().z});
    // PlaceBody is handed no position, so the transform has to be written before this call.
    if (_slot >= 0) detail::PhysicsWorld2D::Get().PlaceBody(*this);
}

float Rigidbody2D::Rotation() const { return GetTransform()->EulerAngles().z; }

void Rigidbody2D::SetRotation(float degrees) {
    CheckFinite("rotation", degrees);
    // Replaces the whole rotation, so a tilt about x or y goes back to 0.
    GetTransform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
    if (_slot >= 0) detail::PhysicsWorld2D::Get().PlaceBody(*this);
}

void Rigidbody2D::MovePosition(Vector2 position) {
    CheckFinite("position", position);
    // Outside the world (a template's body) there is no step to wait for.
    if (_slot < 0) {
        SetPosition(position);
        return;
    }
    _movePosition = position;
    // The flag marks the pending move, since (0, 0) is a valid target and cannot stand for none.
    _hasMovePosition = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
    CheckFinite("rotation", degrees);
    if (_slot < 0) {
        SetRotation(degrees);
        return;
    }
    _moveRotation = degrees;
    _hasMoveRotation = true;
}

Vector2 Rigidbody2D::Velocity() const {
    if (b2Body* b = WorldBody(*this)) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return _velocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    CheckFinite("velocity", velocity);
    _velocity = velocity;
    if (b2Body* b = WorldBody(*this)) b->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const {
    if (b2Body* b = WorldBody(*this)) return b->GetAngularVelocity() * kRadToDeg;
    return _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    CheckFinite("angular velocity", degreesPerSecond);
    _angularVelocity = degreesPerSecond;
    // Box2D takes radians per second: 180 degrees go in as about 3.1416 and AngularVelocity turns
    // them back.
    if (b2Body* b = WorldBody(*this)) b->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    CheckFinite("gravity scale", scale);
    _gravityScale = scale;
}

void Rigidbody2D::SetExcludeLayers(std::int32_t layers) {
    if (layers == _excludeLayers) return;
    _excludeLayers = layers;
    // Contacts already made were filtered with the old layers.
    if (_slot >= 0) detail::PhysicsWorld2D::Get().RefilterAll();
}

} // namespace engine
