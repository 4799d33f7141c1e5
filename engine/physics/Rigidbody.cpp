/*
 * Passes position and rotation straight through to the object's transform, which is their only
 * store here, so a value set is what the next read is based on.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_TYPE(Rigidbody, "Engine.Rigidbody", "Engine", Component);

Vector3 Rigidbody::Position() const { return GetTransform()->Position(); }
void Rigidbody::SetPosition(Vector3 position) { GetTransform()->SetPosition(position); }
Quaternion Rigidbody::Rotation() const { return GetTransform()->Rotation(); }
void Rigidbody::SetRotation(Quaternion rotation) { GetTransform()->SetRotation(rotation); }

} // namespace engine
