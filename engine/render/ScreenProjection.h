#pragma once
// A camera's world-to-screen mapping taken once, for walks that place many points in one frame: the
// same arithmetic as Camera::WorldToScreenPoint, without building the camera's matrices for every
// point. Without a camera it is the mapping of a canvas drawn over everything, whose world units are
// screen pixels. Valid while the camera does not change.

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;

class ScreenProjection {
public:
    explicit ScreenProjection(const Camera* camera);

    // The world point in screen pixels (x, y).
    Vector2 ToScreen(Vector3 world) const;

private:
    bool _camera = false;
    Matrix4x4 _worldToCamera;
    Matrix4x4 _projection;
    Rect _pixels;
};

} // namespace engine
