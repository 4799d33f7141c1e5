/*
 * Sets a scene object's active flag from the stored bool, so the same type serves for showing and
 * hiding; null is skipped.
 */
#include "view/states/SceneObjectActivePreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SceneObjectActivePreset, "Vanto.UI.SceneObjectActivePreset", "Vanto", AStateValuePreset);

void SceneObjectActivePreset::ApplyTo(engine::SceneObject* target) {
    if (!target) return;
    target->SetActive(_presetState);
}

} // namespace quarnis
