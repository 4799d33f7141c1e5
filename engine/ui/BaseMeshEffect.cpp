/*
 * Marks the vertices of the graphic on the same object dirty when the effect is switched on or
 * off; an object without a graphic is passed over.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

PLATFORM_REGISTER_TYPE(BaseMeshEffect, "Engine.UI.BaseMeshEffect", "Engine", Behaviour).Abstract();

Graphic* BaseMeshEffect::GetGraphic() const { return GetSceneObject()->GetComponent<Graphic>(); }

void BaseMeshEffect::OnEnable() {
    if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable() {
    if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

} // namespace engine
