#include "engine/physics/Rigidbody2D.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace engine {

ENGINE_REGISTER_TYPE(Rigidbody2D, "Engine.Rigidbody2D", "Engine", Component);

Vector2 Rigidbody2D::Position() const {
    const Vector3 p = GetTransform()->Position();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
    Transform* t = GetTransform();
    t->SetPosition({position.x, position.y, t->Position().z});
}

float Rigidbody2D::Rotation() const { return GetTransform()->EulerAngles().z; }

void Rigidbody2D::SetRotation(float degrees) { GetTransform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, degrees)); }

} // namespace engine
