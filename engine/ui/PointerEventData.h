#pragma once
// What a pointer event tells its handler: where the pointer is and where it was pressed (screen
// pixels), how far it moved since the last frame, which button (a touch is the left button), what it
// is over and what it pressed or drags, the objects it is hovering (the hit object and its ancestors),
// and the event system that sent it. Code may make one for a chosen target, as the tutorials' synthetic
// taps do (ExecuteEvents.h).

#include "engine/core/ObjectId.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace engine {

class EventSystem;

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

class PointerEventData {
public:
    explicit PointerEventData(EventSystem* eventSystem);
    virtual ~PointerEventData() = default;

    // Null once the event system is destroyed.
    EventSystem* GetEventSystem() const;

    // Touches: the finger id; the mouse: -1, -2, -3 for the left, right and middle buttons.
    int PointerId() const { return _pointerId; }
    void SetPointerId(int id) { _pointerId = id; }
    InputButton Button() const { return _button; }
    void SetButton(InputButton button) { _button = button; }

    Vector2 Position() const { return _position; }
    void SetPosition(Vector2 position) { _position = position; }
    Vector2 Delta() const { return _delta; }
    void SetDelta(Vector2 delta) { _delta = delta; }
    Vector2 PressPosition() const { return _pressPosition; }
    void SetPressPosition(Vector2 position) { _pressPosition = position; }
    bool IsPointerMoving() const { return _delta.SqrMagnitude() > 0.0f; }

    // The objects the pointer is over, innermost first; handlers may swap or fill the list.
    std::vector<Ref<SceneObject>>& Hovered() { return _hovered; }
    const std::vector<Ref<SceneObject>>& Hovered() const { return _hovered; }

    // The object that received enter; the press handler; what was under the press; the drag handler.
    SceneObject* PointerEnter() const { return _pointerEnter.Get(); }
    void SetPointerEnter(SceneObject* object) { _pointerEnter = object; }
    SceneObject* PointerPress() const { return _pointerPress.Get(); }
    void SetPointerPress(SceneObject* object) { _pointerPress = object; }
    SceneObject* RawPointerPress() const { return _rawPointerPress.Get(); }
    void SetRawPointerPress(SceneObject* object) { _rawPointerPress = object; }
    SceneObject* PointerDrag() const { return _pointerDrag.Get(); }
    void SetPointerDrag(SceneObject* object) { _pointerDrag = object; }

    bool Dragging() const { return _dragging; }
    void SetDragging(bool dragging) { _dragging = dragging; }
    bool EligibleForClick() const { return _eligibleForClick; }
    void SetEligibleForClick(bool eligible) { _eligibleForClick = eligible; }
    // Whether the drag waits for the event system's pixel threshold (a handler of the potential drag
    // may turn it off).
    bool UseDragThreshold() const { return _useDragThreshold; }
    void SetUseDragThreshold(bool use) { _useDragThreshold = use; }

    const RaycastResult& PointerCurrentRaycast() const { return _currentRaycast; }
    void SetPointerCurrentRaycast(const RaycastResult& result) { _currentRaycast = result; }
    const RaycastResult& PointerPressRaycast() const { return _pressRaycast; }
    void SetPointerPressRaycast(const RaycastResult& result) { _pressRaycast = result; }

private:
    ObjectId _eventSystem;
    int _pointerId = -1;
    InputButton _button = InputButton::Left;
    Vector2 _position;
    Vector2 _delta;
    Vector2 _pressPosition;
    std::vector<Ref<SceneObject>> _hovered;
    Ref<SceneObject> _pointerEnter;
    Ref<SceneObject> _pointerPress;
    Ref<SceneObject> _rawPointerPress;
    Ref<SceneObject> _pointerDrag;
    bool _dragging = false;
    bool _eligibleForClick = false;
    bool _useDragThreshold = true;
    RaycastResult _currentRaycast;
    RaycastResult _pressRaycast;
};

} // namespace engine
