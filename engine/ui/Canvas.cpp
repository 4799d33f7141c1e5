#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <stdexcept>

namespace engine {

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : SceneObject::FindObjectsOfType<Canvas>()) {
        if (canvas->IsActiveAndEnabled()) canvas->UpdateLayout();
    }
}

void Canvas::SetRenderMode(engine::RenderMode mode) {
    _renderMode = mode;
    UpdateLayout();
}

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = camera;
    UpdateLayout();
}

Camera* Canvas::RenderCamera() const {
    return _renderMode == engine::RenderMode::ScreenSpaceOverlay ? nullptr : WorldCamera();
}

void Canvas::SetScaleFactor(float factor) {
    if (!(factor > 0.0f)) throw std::invalid_argument("The canvas scale factor must be positive");
    _scaleFactor = factor;
    UpdateLayout();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    UpdateLayout();
}

Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const SceneObject* o = GetSceneObject(); o != nullptr; o = o->ParentObject()) {
        for (Canvas* canvas : o->GetComponents<Canvas>()) {
            if (canvas->Enabled()) {
                root = canvas;
                break;
            }
        }
    }
    return root;
}

Rect Canvas::PixelRect() const {
    if (const Camera* camera = RootCanvas()->RenderCamera()) return camera->PixelRect();
    return {0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

RectTransform* Canvas::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

void Canvas::UpdateLayout() {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || !IsActiveAndEnabled() || _renderMode == engine::RenderMode::WorldSpace) return;
    if (!IsRootCanvas()) return;
    const Rect pixels = PixelRect();
    rect->SetSizeDelta(Vector2{pixels.width, pixels.height} / _scaleFactor);
    if (const Camera* camera = RenderCamera()) {
        const Vector3 centre = camera->ViewportToWorldPoint({0.5f, 0.5f, _planeDistance});
        const float worldHeight =
            Vector3::Distance(camera->ViewportToWorldPoint({0.5f, 1.0f, _planeDistance}),
                              camera->ViewportToWorldPoint({0.5f, 0.0f, _planeDistance}));
        const float scale = pixels.height > 0.0f ? worldHeight * _scaleFactor / pixels.height : 1.0f;
        rect->SetPositionAndRotation(centre, camera->GetTransform()->Rotation());
        rect->SetLocalScale({scale, scale, scale});
        return;
    }
    rect->SetPositionAndRotation({pixels.x + pixels.width / 2.0f, pixels.y + pixels.height / 2.0f, 0.0f},
                                 Quaternion::Identity());
    rect->SetLocalScale({_scaleFactor, _scaleFactor, _scaleFactor});
}

} // namespace engine
