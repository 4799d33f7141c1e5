/*
 * Copies the camera's matrices and pixel rect at construction; ToScreen then works from the copies
 * alone.
 */
#include "engine/render/ScreenProjection.h"

#include "engine/render/Camera.h"

namespace engine {

ScreenProjection::ScreenProjection(const Camera* camera) : _camera(camera != nullptr) {
    if (!camera) return;
    _worldToCamera = camera->WorldToCameraMatrix();
    _projection = camera->ProjectionMatrix();
    _pixels = camera->PixelRect();
}

Vector2 ScreenProjection::ToScreen(Vector3 world) const {
    // Without a camera, world (120, 45, 7) gives screen (120, 45).
    if (!_camera) return {world.x, world.y};
    const Vector3 screen = Camera::ViewportToScreen(
        _pixels, Camera::CameraToViewport(_projection, _worldToCamera.MultiplyPoint3x4(world)));
    return {screen.x, screen.y};
}

} // namespace engine
