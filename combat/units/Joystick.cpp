/*
 * Turns pointer events into a stored raw input and derives the rest from it on demand. OnDrag
 * measures the finger, lets HandleInput correct the member `input`, and then moves the handle by
 * the corrected value. Horizontal and Vertical work out the output at each call, while Update
 * eases the smoothed copy towards it, so after a release the output drops to zero at once and the
 * smoothed copy follows.
 */
#include "combat/units/Joystick.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

#include <cmath>

namespace quarnis {

ENGINE_REGISTER_TYPE(Joystick, "Quarnis.Joystick", "Quarnis", engine::ScriptBehaviour);

void Joystick::Awake() {
    isEnabled = true;
    SetVisibility(false);
}

// The middle pivot makes the background's position its centre, from which OnDrag measures. The
// handle's anchors and pivot in the middle make anchored position zero the rest position that
// CentreHandle relies on.
void Joystick::Start() {
    handleRange = std::abs(handleRange);
    deadZone = std::abs(deadZone);
    baseRect = dynamic_cast<engine::RectTransform*>(GetTransform());
    canvas = engine::Canvas::NearestOf(GetSceneObject());
    if (engine::RectTransform* base = background.Get()) base->SetPivot(center);
    if (engine::RectTransform* knob = handle.Get()) {
        knob->SetAnchorMin(center);
        knob->SetAnchorMax(center);
        knob->SetPivot(center);
        knob->SetAnchoredPosition(engine::Vector2::Zero());
    }
}

void Joystick::OnDestroy() { _bump.Kill(); }

// The whole vector is clamped before one component is taken, which keeps the direction: input
// (0.6, 0.8) at sensitivity 2 is 2 long and comes back to (0.6, 0.8), so this returns 0.6.
float Joystick::Horizontal() const {
    const engine::Vector2 s = engine::Vector2::ClampMagnitude(input * sensitivity, 1.0f);
    return snapX ? SnapFloat(s.x, AxisOptions::Horizontal) : s.x;
}

float Joystick::Vertical() const {
    const engine::Vector2 s = engine::Vector2::ClampMagnitude(input * sensitivity, 1.0f);
    return snapY ? SnapFloat(s.y, AxisOptions::Vertical) : s.y;
}

// With both axes in use this gives eight directions. The angle runs from 0 (up) to 180 (down);
// near the vertical the horizontal part is dropped, near the horizontal the vertical part, and in
// between both stay. Input (0.3, 0.9) lies about 18 degrees from up, so it snaps to (0, 1).
float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0.0f) return 0.0f;
    const float sign = value > 0.0f ? 1.0f : -1.0f;
    if (axisOptions != AxisOptions::Both) return sign;
    const float angle = engine::Vector2::Angle(input, engine::Vector2::Up());
    if (snapAxis == AxisOptions::Horizontal) return angle < 22.5f || angle > 157.5f ? 0.0f : sign;
    return angle > 67.5f && angle < 112.5f ? 0.0f : sign;
}

void Joystick::SetVisibility(bool value) {
    visibility = value;
    engine::SceneObject* object = JoystickHandleGO.Get();
    if (object == nullptr) return;
    object->SetActive(value);
    if (!value) return;
    // A pop still running would go on writing the scale that is reset here.
    _bump.Kill();
    engine::Transform* transform = object->GetTransform();
    transform->SetLocalScale(engine::Vector3::Zero());
    _bump = platform::tween::TransformTweens::Scale(transform, 1.0f, BumpDuration);
    _bump.SetEase(platform::tween::Ease::OutBack);
}

const engine::Camera* Joystick::CanvasCamera() const {
    const engine::Canvas* c = canvas.Get();
    return c != nullptr && c->RenderMode() == engine::RenderMode::ScreenSpaceCamera ? c->WorldCamera() : nullptr;
}

void Joystick::CentreHandle() {
    if (engine::RectTransform* knob = handle.Get()) knob->SetAnchoredPosition(engine::Vector2::Zero());
}

void Joystick::OnPointerDown(engine::PointerEventData& eventData) { OnDrag(eventData); }

void Joystick::OnDrag(engine::PointerEventData& eventData) {
    engine::RectTransform* base = background.Get();
    if (!isEnabled || base == nullptr) {
        input = engine::Vector2::Zero();
        CentreHandle();
        return;
    }
    const engine::Camera* camera = CanvasCamera();
    const engine::Vector2 centre = engine::RectTransformUtility::WorldToScreenPoint(camera, base->Position());
    const engine::Vector2 radius = base->SizeDelta() / 2.0f;
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const engine::Vector2 span = radius * scale;
    // A background without a size has no radius to measure the finger by.
    if (!(std::abs(span.x) > 0.0f) || !(std::abs(span.y) > 0.0f)) {
        input = engine::Vector2::Zero();
        CentreHandle();
        return;
    }
    // In background radii: a background 200 wide at canvas scale 2 spans 200 pixels from its
    // centre, so a finger 100 pixels to the right gives 0.5. The handle then moves 0.5 * 100 *
    // handleRange in canvas units, without the scale.
    input = (eventData.Position() - centre) / span;
    if (axisOptions == AxisOptions::Horizontal) input.y = 0.0f;
    if (axisOptions == AxisOptions::Vertical) input.x = 0.0f;
    // Runs after the unused axis is cleared, so that only movement along the allowed axis counts
    // against the dead zone and the limit of 1.
    HandleInput(input.Magnitude(), input.Normalized(), radius, camera);
    if (engine::RectTransform* knob = handle.Get()) knob->SetAnchoredPosition(input * radius * handleRange);
}

// Answers through the member `input`, which OnDrag reads afterwards; an override must do the same.
// A length equal to the dead zone still counts as inside.
void Joystick::HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2, const engine::Camera*) {
    if (magnitude > deadZone) {
        if (magnitude > 1.0f) input = normalised;
    } else {
        input = engine::Vector2::Zero();
    }
}

void Joystick::OnPointerUp(engine::PointerEventData&) {
    input = engine::Vector2::Zero();
    CentreHandle();
}

void Joystick::Update() {
    const float dt = engine::Time::DeltaTime();
    _smoothHorizontal =
        engine::Mathf::SmoothDamp(_smoothHorizontal, Horizontal(), _horizontalSmoothVelocity, smoothTime, dt);
    _smoothVertical = engine::Mathf::SmoothDamp(_smoothVertical, Vertical(), _verticalSmoothVelocity, smoothTime, dt);
    // A NaN would stick in the smoothing's velocity too: both start again from rest.
    if (std::isnan(_smoothHorizontal)) _smoothHorizontal = _horizontalSmoothVelocity = 0.0f;
    if (std::isnan(_smoothVertical)) _smoothVertical = _verticalSmoothVelocity = 0.0f;
}

engine::Vector2 Joystick::ScreenPointToAnchoredPosition(engine::Vector2 screenPosition) const {
    const engine::RectTransform* rect = baseRect.Get();
    const engine::RectTransform* base = background.Get();
    engine::Vector2 local;
    if (rect == nullptr || base == nullptr ||
        !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPosition, CanvasCamera(), local))
        return engine::Vector2::Zero();
    const engine::Vector2 size = rect->SizeDelta();
    // Moves the origin from the rect's pivot to the background's anchor. With size (400, 300),
    // pivot (0.5, 0.5) and anchor (0, 0), the local point (0, 0) becomes (200, 150).
    return local - base->AnchorMax() * size + rect->Pivot() * size;
}

} // namespace quarnis
