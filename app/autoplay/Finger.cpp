/*
 * Turns the scripted player's intentions into injected touches for three separate fingers:
 * joystick, tap and drag. Steer() sends its own events, while Tap() and Drag() only put a finger
 * down and leave the rest to Update(), which has to keep running or those fingers stay down. Each
 * finger remembers whether it is down and where, so a lift is sent only for one that is.
 */
#include "app/autoplay/Finger.h"

#include "combat/units/Joystick.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <stdexcept>

namespace quarnis::autoplay {

namespace {

// A lift that the input refuses finds the finger up already: the input was reset under it (a new
// world), and nothing is down any more.
void Lift(int finger, engine::Vector2 at) {
    try {
        engine::Input::InjectTouch(finger, engine::TouchPhase::Ended, at);
    } catch (const std::invalid_argument&) {
    }
}

// Null without a canvas or for a canvas that is not in camera mode.
const engine::Camera* CameraOf(const engine::SceneObject* object) {
    const engine::Canvas* canvas = engine::Canvas::NearestOf(object);
    return canvas != nullptr && canvas->RenderMode() == engine::RenderMode::ScreenSpaceCamera ? canvas->WorldCamera()
                                                                                              : nullptr;
}

} // namespace

Finger::~Finger() { LiftAll(); }

engine::Vector2 Finger::ScreenCentre(const engine::RectTransform& rect) {
    const engine::Camera* camera = CameraOf(rect.GetSceneObject());
    // Taking the centre of the projected corners' bounds makes the point independent of the rect's
    // pivot.
    return engine::RectTransformUtility::Bounds(
               engine::RectTransformUtility::ScreenCorners(rect, rect.GetRect(), camera))
        .Center();
}

void Finger::Steer(Joystick* joystick, engine::Vector2 direction) {
    const engine::RectTransform* background = joystick != nullptr ? joystick->background.Get() : nullptr;
    // A change of joystick lifts in this call and touches the new one in the next, so one call
    // sends at most one event.
    if (background == nullptr || direction.SqrMagnitude() == 0.0f || (_joystickDown && _joystick.Get() != joystick)) {
        if (_joystickDown) Lift(JoystickFinger, _joystickAt);
        _joystickDown = false;
        return;
    }
    const engine::Camera* camera = CameraOf(joystick->GetSceneObject());
    const engine::Vector2 centre = engine::RectTransformUtility::WorldToScreenPoint(camera, background->Position());
    // The first touch lands on the centre and ignores the direction; the deflection follows with
    // the next call.
    if (!_joystickDown) {
        _joystickAt = centre;
        _joystickDown = true;
        _joystick = joystick;
        engine::Input::InjectTouch(JoystickFinger, engine::TouchPhase::Began, _joystickAt);
        return;
    }
    const engine::Canvas* canvas = engine::Canvas::NearestOf(joystick->GetSceneObject());
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    // A size of 200 by 200 at scale 1.5 gives a radius of 150 pixels, and Reach puts the finger
    // 135 from the centre. The direction is normalised, so its length has no influence.
    const engine::Vector2 radius = background->SizeDelta() / 2.0f * scale;
    const engine::Vector2 at = centre + engine::Vector2::Scale(direction.Normalized(), radius) * Reach;
    if (at == _joystickAt) return;
    _joystickAt = at;
    engine::Input::InjectTouch(JoystickFinger, engine::TouchPhase::Moved, _joystickAt);
}

bool Finger::Tap(const engine::RectTransform& rect) {
    // After a lift the next tap has to wait for another Update(), which keeps the lift and a new
    // touch out of the same frame.
    if (_tapDown || _tapLiftedThisFrame) return false;
    _tapAt = ScreenCentre(rect);
    _tapDown = true;
    engine::Input::InjectTouch(TapFinger, engine::TouchPhase::Began, _tapAt);
    return true;
}

bool Finger::Drag(const engine::RectTransform& rect, float pixelsAcross) {
    if (Dragging()) return false;
    _dragFrom = ScreenCentre(rect);
    _dragAcross = pixelsAcross;
    _dragStep = 0;
    engine::Input::InjectTouch(DragFinger, engine::TouchPhase::Began, _dragFrom);
    return true;
}

void Finger::Update() {
    if (Dragging()) {
        ++_dragStep;
        // For a drag of -400 pixels, steps 1 to 8 move -50 each and step 9 lifts at -400: the cap
        // keeps the lift where the last move ended.
        const float done = static_cast<float>(std::min(_dragStep, DragFrames)) / static_cast<float>(DragFrames);
        const engine::Vector2 at = _dragFrom + engine::Vector2(_dragAcross * done, 0.0f);
        if (_dragStep <= DragFrames) {
            engine::Input::InjectTouch(DragFinger, engine::TouchPhase::Moved, at);
        } else {
            Lift(DragFinger, at);
            _dragStep = -1;
        }
    }
    _tapLiftedThisFrame = false;
    if (!_tapDown) return;
    Lift(TapFinger, _tapAt);
    _tapDown = false;
    _tapLiftedThisFrame = true;
}

void Finger::LiftAll() {
    if (_joystickDown) Lift(JoystickFinger, _joystickAt);
    if (_tapDown) Lift(TapFinger, _tapAt);
    if (Dragging()) Lift(DragFinger, _dragFrom + engine::Vector2(_dragAcross, 0.0f));
    // With the state cleared, a second call, such as the destructor's, sends nothing.
    _joystickDown = _tapDown = false;
    _dragStep = -1;
}

} // namespace quarnis::autoplay
