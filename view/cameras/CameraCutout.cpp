/*
 * Turns a snapshot of the camera and two rectangles into size, aspect, viewport and position.
 * Apply starts from the snapshot, not from the camera's present values, so running it every frame
 * does not add up. A snapshot taken after Apply would record the cut view as the uncut one.
 */
#include "view/cameras/CameraCutout.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(CameraCutout, "Vanto.Cameras.CameraCutout", "Vanto", engine::ScriptBehaviour);

void CameraCutout::TakeSettingsSnapshot() {
    const engine::Camera* camera = GetComponent<engine::Camera>();
    // Without a camera the earlier snapshot stays as it was.
    if (camera == nullptr) return;
    const engine::Transform* transform = GetTransform();
    _snapshot.OrthographicSize = camera->OrthographicSize();
    _snapshot.AspectRatio = camera->Aspect();
    _snapshot.FieldOfView = camera->FieldOfView();
    _snapshot.Position = transform->Position();
    _snapshot.Rotation = transform->Rotation();
}

void CameraCutout::Apply() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (camera == nullptr) return;
    engine::Transform* transform = GetTransform();
    const engine::Rect& c = CameraCutoutRect;
    const engine::Rect& v = ViewportCutoutRect;
    const float s = _snapshot.OrthographicSize;
    const float a = _snapshot.AspectRatio;
    camera->SetViewportRect(v);

    if (c.width > 0.0f && c.height > 0.0f) {
        // With s = 5, a = 2 and a cut 0.5 wide and 0.25 high, the size becomes 1.25 and the aspect
        // 0.5 / 0.25 * 2 = 4.
        camera->SetOrthographicSize(c.height * s);
        camera->SetAspect(c.width / c.height * a);
    } else {
        camera->SetOrthographicSize(s);
        camera->SetAspect(a);
    }

    // The axes follow the transform's present rotation, which may differ from the snapshot's.
    const engine::Vector3 up = transform->Up();
    const engine::Vector3 right = transform->Right();
    // How far the cut part's centre lies from the uncut view's centre, in the view's half extents.
    const float farY = s * (2.0f * c.y + 1.0f - c.height);
    const float farX = s * a * (2.0f * c.x + 1.0f - c.width);
    engine::Vector3 shift;
    if (camera->Orthographic()) {
        shift = v.y <= 0.0f ? up * (s * c.y) : up * -farY;
        shift = shift + (v.x <= 0.0f ? right * (s * a * c.x) : right * -farX);
    } else {
        shift = up * -farY + right * -farX;
    }
    transform->SetPosition(_snapshot.Position + shift);
}

void CameraCutout::RestoreSettingsSnapshot() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (camera == nullptr) return;
    camera->SetOrthographicSize(_snapshot.OrthographicSize);
    camera->SetAspect(_snapshot.AspectRatio);
    // Apply does not touch the field of view or the rotation; restoring them undoes changes made
    // elsewhere since the snapshot.
    camera->SetFieldOfView(_snapshot.FieldOfView);
    camera->SetViewportRect(engine::Rect{0.0f, 0.0f, 1.0f, 1.0f});
    GetTransform()->SetPositionAndRotation(_snapshot.Position, _snapshot.Rotation);
}

} // namespace quarnis
