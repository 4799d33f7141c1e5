#include "core/extensions/CameraPositionTranslator.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

#include <stdexcept>

namespace quarnis {

ENGINE_REGISTER_TYPE(APositionTranslator, "Vanto.Utils.APositionTranslator", "Vanto", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(CameraPositionTranslator, "Vanto.Utils.CameraPositionTranslator", "Vanto", APositionTranslator);

void CameraPositionTranslator::Awake() {
    if (_Camera == nullptr) _Camera = GetComponent<engine::Camera>();
}

void CameraPositionTranslator::OnDestroy() { _Camera.Reset(); }

const engine::Camera& CameraPositionTranslator::RequireCamera() const {
    const engine::Camera* camera = _Camera.Get();
    if (camera == nullptr)
        throw std::logic_error("[CameraPositionTranslator] No camera on '" + GetSceneObject()->Name() +
                               "': test CameraNotAssigned() before converting positions");
    return *camera;
}

engine::Vector3 CameraPositionTranslator::WorldToViewport(engine::Vector3 worldPosition) const {
    return RequireCamera().WorldToViewportPoint(worldPosition);
}

engine::Vector3 CameraPositionTranslator::ViewportToWorld(engine::Vector3 viewportPosition) const {
    return RequireCamera().ViewportToWorldPoint(viewportPosition);
}

engine::Vector3 CameraPositionTranslator::WorldToScreen(engine::Vector3 worldPosition) const {
    return RequireCamera().WorldToScreenPoint(worldPosition);
}

engine::Vector3 CameraPositionTranslator::ScreenToWorld(engine::Vector3 screenPosition) const {
    return RequireCamera().ScreenToWorldPoint(screenPosition);
}

} // namespace quarnis
