#pragma once
// The on-screen joystick of the run screen: a circular background with a handle that follows the finger.
// The finger's offset from the background's centre, in background radii, becomes the raw input (at most
// 1 long, nothing inside the dead zone); the output scales it by the sensitivity and may snap it to the
// axes, and a smoothed copy follows the output every frame.

#include "combat/units/AxisOptions.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/Tween.h"

namespace engine {
class PointerEventData;
}

namespace quarnis {

class Joystick : public engine::ScriptBehaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    static constexpr float BumpDuration = 0.3f;

    float Horizontal() const;
    float Vertical() const;
    engine::Vector2 Direction() const { return {Horizontal(), Vertical()}; }
    engine::Vector2 SmoothDirection() const { return {_smoothHorizontal, _smoothVertical}; }
    // The raw input, each component in [-1, 1].
    engine::Vector2 Input() const { return input; }

    bool Visibility() const { return visibility; }
    // Shows or hides the handle object; showing pops it from nothing to full size.
    void SetVisibility(bool value);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // Designer fields.
    bool isEnabled = true;
    float sensitivity = 1.0f;
    float handleRange = 1.0f;
    float deadZone = 0.0f;
    bool visibility = false;
    engine::Ref<engine::SceneObject> JoystickHandleGO;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    float smoothTime = 0.05f;
    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::RectTransform> handle;

    template <class V>
    void Fields(V& v) {
        v("isEnabled", isEnabled);
        v("sensitivity", sensitivity);
        v("handleRange", handleRange);
        v("deadZone", deadZone);
        v("visibility", visibility);
        v("JoystickHandleGO", JoystickHandleGO);
        v("axisOptions", axisOptions);
        v("snapX", snapX);
        v("snapY", snapY);
        v("smoothTime", smoothTime);
        v("background", background);
        v("handle", handle);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Keeps the raw input inside the unit circle and clears it inside the dead zone; `magnitude` and
    // `normalised` describe the input, `radius` is the background's half size.
    virtual void HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                             const engine::Camera* camera);
    // The camera through which the canvas is seen, or null for an overlay canvas.
    const engine::Camera* CanvasCamera() const;
    // A screen point in the joystick rect's anchored coordinates, or zero outside it.
    engine::Vector2 ScreenPointToAnchoredPosition(engine::Vector2 screenPosition) const;
    void CentreHandle();

    engine::Ref<engine::RectTransform> baseRect;
    engine::Ref<engine::Canvas> canvas;
    engine::Vector2 center{0.5f, 0.5f};
    engine::Vector2 input;

private:
    float SnapFloat(float value, AxisOptions snapAxis) const;

    float _smoothHorizontal = 0.0f;
    float _smoothVertical = 0.0f;
    float _horizontalSmoothVelocity = 0.0f;
    float _verticalSmoothVelocity = 0.0f;
    platform::tween::Tween _bump;
};

} // namespace quarnis
