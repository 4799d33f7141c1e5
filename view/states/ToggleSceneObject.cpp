#include "view/states/ToggleSceneObject.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ToggleSceneObject, "Vanto.UI.ToggleSceneObject", "Vanto", AToggleableBehaviour);

void ToggleSceneObject::UpdateState() {
    if (engine::SceneObject* on = OnSceneObject.Get()) on->SetActive(_state);
    if (engine::SceneObject* off = OffSceneObject.Get()) off->SetActive(!_state);
}

} // namespace quarnis
