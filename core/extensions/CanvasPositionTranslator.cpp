#include "core/extensions/CanvasPositionTranslator.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

#include <stdexcept>

namespace quarnis {

ENGINE_REGISTER_TYPE(CanvasPositionTranslator, "Vanto.Utils.CanvasPositionTranslator", "Vanto", APositionTranslator);

void CanvasPositionTranslator::Awake() {
    if (_Canvas == nullptr) _Canvas = GetComponent<engine::Canvas>();
    const engine::Canvas* canvas = _Canvas.Get();
    _rectTransform = canvas != nullptr ? canvas->GetRectTransform() : nullptr;
}

void CanvasPositionTranslator::OnDestroy() {
    _Canvas.Reset();
    _rectTransform.Reset();
}

const engine::Canvas& CanvasPositionTranslator::RequireCanvas() const {
    const engine::Canvas* canvas = _Canvas.Get();
    if (canvas == nullptr)
        throw std::logic_error("[CanvasPositionTranslator] No canvas on '" + GetSceneObject()->Name() +
                               "': test CanvasNotAssigned() before converting positions");
    return *canvas;
}

engine::Vector3 CanvasPositionTranslator::OnPlane(engine::Vector3 position) const {
    const engine::RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr)
        throw std::logic_error("[CanvasPositionTranslator] The canvas of '" + GetSceneObject()->Name() +
                               "' has no rect transform to clamp to");
    position.z = rect->LocalPosition().z;
    return position;
}

engine::Vector3 CanvasPositionTranslator::WorldToViewport(engine::Vector3 worldPosition) const {
    const engine::Camera* camera = RequireCanvas().WorldCamera();
    return camera != nullptr ? camera->WorldToViewportPoint(worldPosition) : engine::Vector3::Zero();
}

engine::Vector3 CanvasPositionTranslator::WorldToScreen(engine::Vector3 worldPosition) const {
    const engine::Camera* camera = RequireCanvas().WorldCamera();
    return camera != nullptr ? camera->WorldToScreenPoint(worldPosition) : engine::Vector3::Zero();
}

engine::Vector3 CanvasPositionTranslator::ViewportToWorld(engine::Vector3 viewportPosition) const {
    return ViewportToWorld(viewportPosition, _ClampToPlane);
}

engine::Vector3 CanvasPositionTranslator::ScreenToWorld(engine::Vector3 screenPosition) const {
    return ScreenToWorld(screenPosition, _ClampToPlane);
}

engine::Vector3 CanvasPositionTranslator::ViewportToWorld(engine::Vector3 viewportPosition, bool clampToPlane) const {
    const engine::Camera* camera = RequireCanvas().WorldCamera();
    if (camera == nullptr) return engine::Vector3::Zero();
    return camera->ViewportToWorldPoint(clampToPlane ? OnPlane(viewportPosition) : viewportPosition);
}

engine::Vector3 CanvasPositionTranslator::ScreenToWorld(engine::Vector3 screenPosition, bool clampToPlane) const {
    const engine::Camera* camera = RequireCanvas().WorldCamera();
    if (camera == nullptr) return engine::Vector3::Zero();
    return camera->ScreenToWorldPoint(clampToPlane ? OnPlane(screenPosition) : screenPosition);
}

} // namespace quarnis
