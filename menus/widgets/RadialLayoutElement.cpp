/*
 * Looks for a layout group on the direct parent and marks it dirty, on behalf of the enable,
 * disable and reparenting callbacks.
 */
#include "menus/widgets/RadialLayoutElement.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(RadialLayoutElement, "Quarnis.RadialLayoutElement", "Quarnis", engine::ScriptBehaviour);

// Does nothing for an object without a parent or under a parent without a layout group.
void RadialLayoutElement::MarkLayout() const {
    const engine::SceneObject* object = GetSceneObject();
    if (!object || !object->ActiveInHierarchy()) return;
    const engine::Transform* parent = GetTransform()->Parent();
    if (!parent) return;
    if (auto* group = parent->GetSceneObject()->GetComponent<engine::LayoutGroup>()) group->SetDirty();
}

} // namespace quarnis
