/*
 * Builds camera tweens by handing PropertyTween or ShakeProperty a getter and a setter for one
 * property, along with the target and timing. The lambdas capture nothing and work on the camera
 * passed to them, so no state is kept here. Null cameras are not checked in these methods; the
 * pointer goes to the helper as it is. Rectangles travel as four-component vectors and are turned
 * back on each write.
 */
#include "platform/tween/CameraTweens.h"

#include "platform/tween/PropertyTween.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"

namespace platform::tween {
namespace {

using detail::PropertyTween;
using engine::Camera;
using engine::Vector3;
using engine::Vector4;

// A rectangle tweens as (x, y, width, height).
Vector4 ToVector(const engine::Rect& r) { return {r.x, r.y, r.width, r.height}; }
// Must mirror ToVector's order: (0.5, 0, 0.25, 1) becomes x 0.5, y 0, width 0.25, height 1.
engine::Rect ToRect(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

} // namespace

Tween CameraTweens::Aspect(Camera* camera, float end, float duration) {
    return PropertyTween<float>(
        camera, [](Camera& c) { return c.Aspect(); }, [](Camera& c, float v) { c.SetAspect(v); }, end, duration);
}
Tween CameraTweens::FarClipPlane(Camera* camera, float end, float duration) {
    return PropertyTween<float>(
        camera, [](Camera& c) { return c.FarClipPlane(); }, [](Camera& c, float v) { c.SetFarClipPlane(v); }, end,
        duration);
}
Tween CameraTweens::FieldOfView(Camera* camera, float end, float duration) {
    return PropertyTween<float>(
        camera, [](Camera& c) { return c.FieldOfView(); }, [](Camera& c, float v) { c.SetFieldOfView(v); }, end,
        duration);
}
Tween CameraTweens::NearClipPlane(Camera* camera, float end, float duration) {
    return PropertyTween<float>(
        camera, [](Camera& c) { return c.NearClipPlane(); }, [](Camera& c, float v) { c.SetNearClipPlane(v); }, end,
        duration);
}
Tween CameraTweens::OrthoSize(Camera* camera, float end, float duration) {
    return PropertyTween<float>(
        camera, [](Camera& c) { return c.OrthographicSize(); }, [](Camera& c, float v) { c.SetOrthographicSize(v); },
        end, duration);
}
// Inside this struct the plain name Color means this method, so the colour type has to be written
// engine::Color; Rect below is in the same position.
Tween CameraTweens::Color(Camera* camera, engine::Color end, float duration) {
    return PropertyTween<engine::Color>(
        camera, [](Camera& c) { return c.BackgroundColor(); },
        [](Camera& c, engine::Color v) { c.SetBackgroundColor(v); }, end, duration);
}
// Start and end both pass through ToVector, so position and size change together: halfway in value
// from (0, 0, 1, 1) to (0.5, 0, 0.5, 1) the viewport is (0.25, 0, 0.75, 1).
Tween CameraTweens::Rect(Camera* camera, engine::Rect end, float duration) {
    return PropertyTween<Vector4>(
        camera, [](Camera& c) { return ToVector(c.ViewportRect()); },
        [](Camera& c, Vector4 v) { c.SetViewportRect(ToRect(v)); }, ToVector(end), duration);
}
Tween CameraTweens::PixelRect(Camera* camera, engine::Rect end, float duration) {
    return PropertyTween<Vector4>(
        camera, [](Camera& c) { return ToVector(c.PixelRect()); },
        [](Camera& c, Vector4 v) { c.SetPixelRect(ToRect(v)); }, ToVector(end), duration);
}
// Takes no end value, only a strength per axis. It works on the local position, so movement of a
// parent still carries the camera along.
Tween CameraTweens::ShakePosition(Camera* camera, float duration, Vector3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
    return detail::ShakeProperty(
        camera, [](Camera& c) { return c.GetTransform()->LocalPosition(); },
        [](Camera& c, Vector3 v) { c.GetTransform()->SetLocalPosition(v); }, duration, strength, vibrato, randomness,
        fadeOut);
}
Tween CameraTweens::ShakeRotation(Camera* camera, float duration, Vector3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
    return detail::ShakeProperty(
        camera, [](Camera& c) { return c.GetTransform()->LocalEulerAngles(); },
        [](Camera& c, Vector3 v) { c.GetTransform()->SetLocalEulerAngles(v); }, duration, strength, vibrato, randomness,
        fadeOut);
}

} // namespace platform::tween
