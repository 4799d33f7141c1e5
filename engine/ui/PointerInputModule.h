#pragma once
// Turns the latched input into pointer events, for its event system (EventSystem.h). Each frame, for the
// mouse (its left, right and middle buttons, pointers -1, -2, -3, sharing one position; the left one
// hovers) when there is one, then for each finger (a left button of its own):
//   1. a press in this frame: hit at the press position, enter and exit, then down to the first handler
//      of the hit object or its ancestors (the click handler's object is pressed when none takes down),
//      and the potential drag to the drag handler's object;
//   2. hit at the position, enter and exit (the hovered list: the hit object and its ancestors), then a
//      moving, pressed pointer begins its drag once it is the event system's threshold away from the
//      press, and a dragging one sends drag with its delta (a press handler other than the dragged one
//      is released without a click when the drag begins);
//   3. a release in this frame: up to the pressed object, click when the release is over that same
//      click handler and no other drag took the press, end-drag to the dragged object; a finger that
//      left then exits what it hovered.
// Each event goes to the first object among the hit object and its ancestors that handles it.

#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <memory>
#include <vector>

namespace engine {

class EventSystem;

class PointerInputModule {
public:
    explicit PointerInputModule(EventSystem& owner) : _owner(owner) {}

    void Process();
    const PointerEventData* Find(int pointerId) const;

private:
    struct Sample {
        bool pressed;
        bool released;
        Vector2 pressPosition;
        Vector2 position;
        Vector2 delta;
    };

    PointerEventData& Pointer(int pointerId, InputButton button);
    void Remove(int pointerId);
    RaycastResult RaycastAt(Vector2 position);
    void ProcessPointer(PointerEventData& data, const Sample& sample, const RaycastResult& over, bool hovers);
    void Press(PointerEventData& data, const RaycastResult& over);
    void Release(PointerEventData& data, const RaycastResult& over);
    void ProcessDrag(PointerEventData& data);
    void EnterAndExit(PointerEventData& data, SceneObject* entered);

    EventSystem& _owner;
    std::vector<std::unique_ptr<PointerEventData>> _pointers;
    std::vector<RaycastResult> _results;
};

} // namespace engine
