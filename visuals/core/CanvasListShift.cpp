/*
 * Scales the items by the share of the screen above the reserve and lets the subclass supply their
 * height. Refresh works with the screen height read in Awake, so a later resize is not followed.
 */
#include "visuals/core/CanvasListShift.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(CanvasListShift, "Lumetra.CanvasListShift", "Lumetra", engine::ScriptBehaviour);

void CanvasListShift::Awake() {
    _CanvasScaler = GetComponent<engine::CanvasScaler>();
    m_Height = engine::Screen::Height();
}

void CanvasListShift::Refresh() {
    if (!_CanvasScaler || m_Height <= 0) return;
    const auto h = static_cast<float>(m_Height);
    // For a height of 1000 and a reserve of 100, r is 0.9; CanvasScalerAdvanced then gives y = 45.
    const float r = (h - _ShiftYBottom) / h;
    const float y = OffsetY(h, r);
    for (const engine::Ref<engine::SceneObject>& item : _ScrollItems) {
        engine::SceneObject* object = item.Get();
        if (object == nullptr) continue;
        engine::Transform* transform = object->GetTransform();
        transform->SetLocalPosition({0.0f, y, transform->LocalPosition().z});
        transform->SetLocalScale({r, r, transform->LocalScale().z});
    }
}

} // namespace quarnis
