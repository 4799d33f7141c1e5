/*
 * Hands the placement to the snapshot, which writes it to this object's own transform.
 */
#include "persistence/skins/GameFactoryTransformSwitcher.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GameFactoryTransformSwitcher, "Vanto.GameFactory.GameFactoryTransformSwitcher", "Vanto",
                     engine::ScriptBehaviour);

// The value is taken by const reference and applied to the component's own transform, so the
// skin's entry stays unchanged.
void GameFactoryTransformSwitcher::Apply(const Vanto::DataStructures::TransformSnapshot& value) {
    value.ApplyTo(*GetTransform());
}

} // namespace quarnis
