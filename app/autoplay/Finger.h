#pragma once
// The scripted player's fingers on the screen, as pointer events injected for the next frame: one on
// the run screen's joystick and one that taps buttons. Each finger sends at most one event a frame, as
// a real finger's frames would carry it: down, then moves, then up.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

namespace quarnis {
class Joystick;
}

namespace quarnis::autoplay {

class Finger {
public:
    // Kept clear of the desktop window's mouse finger (0).
    static constexpr int JoystickFinger = 1;
    static constexpr int TapFinger = 2;
    static constexpr int DragFinger = 3;
    // Frames a drag's moves are spread over, as a finger's swipe is.
    static constexpr int DragFrames = 8;
    // How far the finger is held out, in background radii: inside the rim, so that a joystick whose
    // background follows the finger stays put.
    static constexpr float Reach = 0.9f;

    Finger() = default;
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;
    // Lifts whatever is still down.
    ~Finger();

    // Deflects the joystick in that direction (screen up is the floor's +y), or lifts the finger for a
    // zero direction or without a joystick. The finger goes down at the background's centre first; one
    // still down on another joystick (the room's screen was built again) is lifted first.
    void Steer(Joystick* joystick, engine::Vector2 direction);
    bool OnJoystick() const { return _joystickDown; }

    // Taps the middle of that rect on the screen: down in this frame, up in the next (Tap() again
    // meanwhile only lifts the finger). False while the last tap is not finished.
    bool Tap(const engine::RectTransform& rect);
    bool Tapping() const { return _tapDown; }
    // Drags from the middle of that rect by that many screen pixels across: down in this frame, the
    // moves over the next DragFrames frames, then up. False while the last drag is not finished.
    bool Drag(const engine::RectTransform& rect, float pixelsAcross);
    bool Dragging() const { return _dragStep >= 0; }
    // Lifts the tapping finger when it is down and moves the dragging one on; call every frame.
    void Update();

    // Lifts both fingers now.
    void LiftAll();

    // The middle of a rect on the screen, through the camera of its canvas.
    static engine::Vector2 ScreenCentre(const engine::RectTransform& rect);

private:
    bool _joystickDown = false;
    engine::Ref<Joystick> _joystick;
    engine::Vector2 _joystickAt;
    bool _tapDown = false;
    bool _tapLiftedThisFrame = false;
    engine::Vector2 _tapAt;
    // -1: no drag; 0..DragFrames: the moves made; DragFrames + 1: lifted next.
    int _dragStep = -1;
    engine::Vector2 _dragFrom;
    float _dragAcross = 0.0f;
};

} // namespace quarnis::autoplay
