/*
 * Resets only the local position when the state exits; rotation and scale stay as they are, and
 * neither the state info nor the layer index matters.
 */
#include "combat/units/SetPositionAfterSpawn.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SetPositionAfterSpawn, "Quarnis.SetPositionAfterSpawn", "Quarnis", engine::StateMachineBehaviour);

void SetPositionAfterSpawn::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    animator.GetTransform()->SetLocalPosition(engine::Vector3::Zero());
}

} // namespace quarnis
