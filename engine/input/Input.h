#pragma once
// Pointer, touch and key input as the game reads it. Nothing is read from a device: tests and a
// backend inject what happened, and the frame loop latches it at the start of the next frame
// (the FrameStart phase, engine/core/FrameLoop.h), so every reader sees the same state all frame.
//
// The injected events are applied in order, so a press and a release injected before one frame are
// both seen in that frame: down and up are true, held is false, and in the next frame neither.
// A touch is a pointer of its own (its finger id); the event system takes it as the left button.
//
// Injection refuses, with std::invalid_argument and nothing changed, a position that is not finite, a
// mouse button outside 0..2, a key that is not a KeyCode, a press of what is already down or a release
// of what is up (counting the events still queued), a touch that begins on a finger already down or
// moves or ends on one that is not, and a touch injected as Stationary.

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string_view>

namespace engine {

class Input {
public:
    static constexpr int kMouseButtonCount = 3;

    // Held after this frame's events; went down in this frame; went up in this frame.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Whether a mouse was ever injected; before that there is no mouse pointer.
    static bool MousePresent();
    // Screen pixels, origin bottom left; z is 0.
    static Vector3 MousePosition();
    // Since the last frame.
    static Vector2 MouseDelta();
    // Buttons 0 (left), 1 (right), 2 (middle); others throw std::invalid_argument.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Where the mouse was when the button last went down.
    static Vector2 MousePressPosition(int button);

    // The fingers of this frame in the order they came down; throws std::out_of_range past the end.
    static int TouchCount();
    static const Touch& GetTouch(int index);

    // Queued for the next frame.
    static void InjectKey(KeyCode key, bool pressed);
    static void InjectMouseMove(Vector2 position);
    // At the mouse position of that moment (after the moves queued before it).
    static void InjectMouseButton(int button, bool pressed);
    // Began, Moved, Ended or Canceled.
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);

    // Named axes ("Horizontal", "Vertical"): 0 unless a value was injected, which holds until the next
    // injection or the world's reset. A value that is not finite is std::invalid_argument.
    static float GetAxis(std::string_view axisName);
    static void InjectAxis(std::string_view axisName, float value);

    // Applies the queued events; the frame loop's FrameStart work.
    static void Latch();
};

} // namespace engine
