#include "engine/ui/LayoutElement.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

ENGINE_REGISTER_TYPE(LayoutElement, "Engine.UI.LayoutElement", "Engine", Behaviour);

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (_ignoreLayout == ignore) return;
    _ignoreLayout = ignore;
    MarkParentLayout();
}

void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    MarkParentLayout();
}

void LayoutElement::MarkParentLayout() {
    const Transform* parent = GetTransform() != nullptr ? GetTransform()->Parent() : nullptr;
    if (auto* group = parent != nullptr ? parent->GetSceneObject()->GetComponent<LayoutGroup>() : nullptr)
        group->SetDirty();
}

} // namespace engine
