/*
 * Turns injected key, mouse and touch events into per-frame input state. The Inject methods for
 * these check an event against what will be down once the queue is applied, then queue it. Latch,
 * joined to the FrameStart phase, clears the one-frame flags, applies the queue in order and works
 * out deltas and touch phases. The getters read the latched state, so a queued event shows only
 * after the next Latch. Axes bypass the queue: GetAxis reads at once what InjectAxis wrote.
 */
#include "engine/input/Input.h"

#include "engine/core/FramePhases.h"
#include "engine/core/Statics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Event {
    enum class Kind { Key, MouseMove, MouseButton, Touch };
    Kind kind;
    int code; // key index, button or finger id
    bool pressed;
    TouchPhase phase;
    Vector2 position;
};

// The down and up flags last until the next Latch, while held follows the latest event. A press
// and release in the same queue leave down and up true and held false, so a tap shorter than a
// frame is still seen.
struct Button {
    bool held = false;
    bool down = false;
    bool up = false;
};

std::size_t KeyCount() { return base::runtime::EnumValues<KeyCode>().size(); }

struct State {
    std::vector<Button> keys = std::vector<Button>(KeyCount());
    std::array<Button, Input::kMouseButtonCount> mouse{};
    std::array<Vector2, Input::kMouseButtonCount> pressPositions{};
    bool mousePresent = false;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    std::vector<Touch> touches;
    // The touches' positions before this frame's events, by index.
    std::vector<Vector2> lastPositions;
    std::vector<Event> queue;
    // What is down once the queue is applied, so injection can refuse what cannot follow.
    std::vector<bool> keysAfterQueue = std::vector<bool>(KeyCount());
    std::array<bool, Input::kMouseButtonCount> mouseAfterQueue{};
    std::vector<int> fingersAfterQueue;
    std::vector<std::pair<std::string, float>> axes;
};

State& S() {
    static State* state = [] {
        auto* s = new State();
        Statics::Register("engine.Input", [] {
            State& st = S();
            // Replaces the queue and the AfterQueue records together; if only one were reset,
            // injection would refuse events that can follow or accept some that cannot.
            st = State();
        });
        return s;
    }();
    return *state;
}

// Gives the key's place in the enum's value list, which is also its index in keys and
// keysAfterQueue. A value that is not listed throws, so the result is in range for both.
std::size_t KeyIndex(KeyCode key) {
    const auto& values = base::runtime::EnumValues<KeyCode>();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == key) return i;
    }
    throw std::invalid_argument("Key code " + std::to_string(static_cast<int>(key)) + " is not a key");
}

std::size_t ButtonIndex(int button) {
    if (button < 0 || button >= Input::kMouseButtonCount)
        throw std::invalid_argument("Mouse button " + std::to_string(button) + " is not 0, 1 or 2");
    return static_cast<std::size_t>(button);
}

void CheckFinite(Vector2 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y))
        throw std::invalid_argument("An input position must be finite");
}

void Press(Button& b, bool pressed) {
    if (pressed) {
        b.held = true;
        b.down = true;
    } else {
        b.held = false;
        b.up = true;
    }
}

// A finger can lift and come down again within one queue, leaving two entries with its id.
// Skipping the released one sends later moves to the new touch.
Touch* LiveTouch(std::vector<Touch>& touches, int fingerId) {
    for (Touch& t : touches) {
        if (t.fingerId == fingerId && !t.releasedThisFrame) return &t;
    }
    return nullptr;
}

void Apply(State& s, const Event& e) {
    switch (e.kind) {
    case Event::Kind::Key: Press(s.keys[static_cast<std::size_t>(e.code)], e.pressed); break;
    case Event::Kind::MouseMove:
        s.mousePosition = e.position;
        s.mousePresent = true;
        break;
    case Event::Kind::MouseButton: {
        s.mousePresent = true;
        const auto b = static_cast<std::size_t>(e.code);
        Press(s.mouse[b], e.pressed);
        // Uses the position reached so far in the queue: a move to (5, 5), a press and a move to
        // (9, 9) leave (5, 5) as the press position.
        if (e.pressed) s.pressPositions[b] = s.mousePosition;
        break;
    }
    case Event::Kind::Touch: {
        if (e.phase == TouchPhase::Began) {
            Touch t;
            t.fingerId = e.code;
            t.position = e.position;
            t.pressPosition = e.position;
            t.pressedThisFrame = true;
            s.touches.push_back(t);
            break;
        }
        // An entry is found here because InjectTouch queues these phases only for a finger that is
        // down, and Latch drops only released touches.
        Touch* t = LiveTouch(s.touches, e.code);
        t->position = e.position;
        if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
            t->releasedThisFrame = true;
            t->phase = e.phase;
        }
        break;
    }
    }
}

void LatchInput(void*) { Input::Latch(); }

// Joined once when the program starts; handlers outlive world resets (FramePhases.h).
const FramePhases::Id g_latch = FramePhases::Add(FramePhase::FrameStart, LatchInput);

} // namespace

void Input::Latch() {
    State& s = S();
    for (Button& b : s.keys) b.down = b.up = false;
    for (Button& b : s.mouse) b.down = b.up = false;
    // A released touch stays readable for the frame it ended in and goes at the next latch.
    std::erase_if(s.touches, [](const Touch& t) { return t.releasedThisFrame; });
    // Rebuilt after the erase and before the events. Apply only appends to touches, so an index
    // still means the same touch in the loop below.
    s.lastPositions.clear();
    for (Touch& t : s.touches) {
        t.pressedThisFrame = false;
        s.lastPositions.push_back(t.position);
    }
    const Vector2 mouseBefore = s.mousePosition;
    for (const Event& e : s.queue) Apply(s, e);
    s.queue.clear();
    // The net movement of the whole queue: a move away and back to the start gives zero.
    s.mouseDelta = s.mousePosition - mouseBefore;
    // Fingers that came down now were appended after the ones already down.
    for (std::size_t i = 0; i < s.touches.size(); ++i) {
        Touch& t = s.touches[i];
        // A new touch has no entry in lastPositions, so it measures from its press position: down
        // at (3, 3) and moved to (5, 3) in one frame gives (2, 0), with phase Began.
        t.deltaPosition = t.position - (t.pressedThisFrame ? t.pressPosition : s.lastPositions[i]);
        if (t.releasedThisFrame) continue; // its phase was set when it left
        if (t.pressedThisFrame) {
            t.phase = TouchPhase::Began;
        } else {
            t.phase = t.deltaPosition == Vector2::Zero() ? TouchPhase::Stationary : TouchPhase::Moved;
        }
    }
}

bool Input::GetKey(KeyCode key) { return S().keys[KeyIndex(key)].held; }
bool Input::GetKeyDown(KeyCode key) { return S().keys[KeyIndex(key)].down; }
bool Input::GetKeyUp(KeyCode key) { return S().keys[KeyIndex(key)].up; }

bool Input::MousePresent() { return S().mousePresent; }
Vector3 Input::MousePosition() {
    const Vector2 p = S().mousePosition;
    return {p.x, p.y, 0.0f};
}
Vector2 Input::MouseDelta() { return S().mouseDelta; }
bool Input::GetMouseButton(int button) { return S().mouse[ButtonIndex(button)].held; }
bool Input::GetMouseButtonDown(int button) { return S().mouse[ButtonIndex(button)].down; }
bool Input::GetMouseButtonUp(int button) { return S().mouse[ButtonIndex(button)].up; }
Vector2 Input::MousePressPosition(int button) { return S().pressPositions[ButtonIndex(button)]; }

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
// The reference points into the touch list, which Latch and a world reset change; copy the touch
// to keep it across frames.
const Touch& Input::GetTouch(int index) {
    const std::vector<Touch>& touches = S().touches;
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size())
        throw std::out_of_range("Touch " + std::to_string(index) + " of " + std::to_string(touches.size()));
    return touches[static_cast<std::size_t>(index)];
}

void Input::InjectKey(KeyCode key, bool pressed) {
    State& s = S();
    const std::size_t i = KeyIndex(key);
    // Compared with the state after the queue, not the latched one: a second press is refused even
    // before the first is latched, while press, release, press within one frame is accepted.
    if (s.keysAfterQueue[i] == pressed)
        throw std::invalid_argument(std::string("Key ") + std::string(base::runtime::EnumName(key)) +
                                    (pressed ? " is already down" : " is not down"));
    s.queue.push_back({Event::Kind::Key, static_cast<int>(i), pressed, TouchPhase::Began, {}});
    s.keysAfterQueue[i] = pressed;
}

void Input::InjectMouseMove(Vector2 position) {
    CheckFinite(position);
    State& s = S();
    s.queue.push_back({Event::Kind::MouseMove, 0, false, TouchPhase::Began, position});
}

void Input::InjectMouseButton(int button, bool pressed) {
    State& s = S();
    const std::size_t b = ButtonIndex(button);
    if (s.mouseAfterQueue[b] == pressed)
        throw std::invalid_argument("Mouse button " + std::to_string(button) +
                                    (pressed ? " is already down" : " is not down"));
    s.queue.push_back({Event::Kind::MouseButton, button, pressed, TouchPhase::Began, {}});
    s.mouseAfterQueue[b] = pressed;
}

// Began adds the finger to those down and Ended or Canceled removes it, so an id can be used again
// in the same frame. A refused event throws before the finger list or the queue changes.
void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    CheckFinite(position);
    State& s = S();
    std::vector<int>& fingers = s.fingersAfterQueue;
    auto down = std::find(fingers.begin(), fingers.end(), fingerId);
    const std::string finger = "Finger " + std::to_string(fingerId);
    switch (phase) {
    case TouchPhase::Began:
        if (down != fingers.end()) throw std::invalid_argument(finger + " is already down");
        fingers.push_back(fingerId);
        break;
    case TouchPhase::Moved:
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        if (down == fingers.end()) throw std::invalid_argument(finger + " is not down");
        if (phase != TouchPhase::Moved) fingers.erase(down);
        break;
    // Latch derives Stationary from a zero delta, so it is not accepted as an event.
    case TouchPhase::Stationary:
    default: throw std::invalid_argument("A touch is injected as Began, Moved, Ended or Canceled");
    }
    s.queue.push_back({Event::Kind::Touch, fingerId, false, phase, position});
}

float Input::GetAxis(std::string_view axisName) {
    for (const auto& [name, value] : S().axes)
        if (name == axisName) return value;
    return 0.0f;
}

// An axis keeps its value across frames until it is injected again or the world is reset, as Latch
// does not touch it.
void Input::InjectAxis(std::string_view axisName, float value) {
    if (!std::isfinite(value)) throw std::invalid_argument("Axis " + std::string(axisName) + " is not finite");
    for (auto& [name, held] : S().axes) {
        if (name == axisName) {
            held = value;
            return;
        }
    }
    S().axes.emplace_back(std::string(axisName), value);
}

} // namespace engine
