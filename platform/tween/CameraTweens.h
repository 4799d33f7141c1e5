#pragma once
// Ready-made tweens of a camera's properties, each with the camera as target. The shakes move the
// camera's transform (local position, or local Euler angles in degrees). Throw std::invalid_argument
// without a camera.

#include "platform/tween/Tween.h"

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace platform::tween {

struct CameraTweens {
    static Tween Aspect(engine::Camera* camera, float end, float duration);
    static Tween FarClipPlane(engine::Camera* camera, float end, float duration);
    static Tween FieldOfView(engine::Camera* camera, float end, float duration);
    static Tween NearClipPlane(engine::Camera* camera, float end, float duration);
    static Tween OrthoSize(engine::Camera* camera, float end, float duration);
    // The background colour.
    static Tween Color(engine::Camera* camera, engine::Color end, float duration);
    // The normalised viewport rect.
    static Tween Rect(engine::Camera* camera, engine::Rect end, float duration);
    // The viewport in pixels of its target (the screen without one).
    static Tween PixelRect(engine::Camera* camera, engine::Rect end, float duration);
    static Tween ShakePosition(engine::Camera* camera, float duration, engine::Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeRotation(engine::Camera* camera, float duration, engine::Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
};

} // namespace platform::tween
