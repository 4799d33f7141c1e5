/*
 * Turns the frame's mouse and touch state into calls on the handlers of scene objects. Process
 * builds a Sample per button or finger and gives it to ProcessPointer, which runs press, movement
 * and release in that order, so a tap that starts and ends within one frame can still click. What
 * must outlast a frame, such as the pressed object and the hovered list, stays in the
 * PointerEventData kept per pointer id.
 */
#include "engine/ui/PointerInputModule.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

#include <algorithm>

namespace engine {
namespace {

// The nearest object that is the first or above it and is the second or above it.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    for (SceneObject* x = a; x != nullptr; x = x->ParentObject()) {
        for (SceneObject* y = b; y != nullptr; y = y->ParentObject()) {
            if (x == y) return x;
        }
    }
    // Separate trees, or a null argument, share nothing, so EnterAndExit then exits and enters
    // whole chains up to their roots.
    return nullptr;
}

} // namespace

// Null for a pointer not seen yet or a finger already removed. The module owns the result, and a
// finger's data is freed in the frame it lifts.
const PointerEventData* PointerInputModule::Find(int pointerId) const {
    for (const auto& p : _pointers) {
        if (p->PointerId() == pointerId) return p.get();
    }
    return nullptr;
}

PointerEventData& PointerInputModule::Pointer(int pointerId, InputButton button) {
    for (const auto& p : _pointers) {
        if (p->PointerId() == pointerId) return *p;
    }
    // The button is set only when the pointer is first made. Holding it by unique_ptr keeps its
    // address fixed while the vector grows.
    auto made = std::make_unique<PointerEventData>(&_owner);
    made->SetPointerId(pointerId);
    made->SetButton(button);
    _pointers.push_back(std::move(made));
    return *_pointers.back();
}

void PointerInputModule::Remove(int pointerId) {
    std::erase_if(_pointers, [pointerId](const auto& p) { return p->PointerId() == pointerId; });
}

RaycastResult PointerInputModule::RaycastAt(Vector2 position) {
    _owner.RaycastAll(position, _results);
    // The front hit takes the events, so this relies on the order RaycastAll leaves; an empty
    // result has no object and reads as over nothing.
    return _results.empty() ? RaycastResult{} : _results.front();
}

void PointerInputModule::Process() {
    if (Input::MousePresent()) {
        const Vector2 position = static_cast<Vector2>(Input::MousePosition());
        const RaycastResult over = RaycastAt(position);
        for (int button = 0; button < Input::kMouseButtonCount; ++button) {
            PointerEventData& data = Pointer(-1 - button, static_cast<InputButton>(button));
            const Sample sample{Input::GetMouseButtonDown(button), Input::GetMouseButtonUp(button),
                                Input::MousePressPosition(button), position, Input::MouseDelta()};
            // Only the left button hovers, otherwise one mouse would enter each object once per
            // button.
            ProcessPointer(data, sample, over, button == 0);
        }
    }
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch& touch = Input::GetTouch(i);
        PointerEventData& data = Pointer(touch.fingerId, InputButton::Left);
        const Sample sample{touch.pressedThisFrame, touch.releasedThisFrame, touch.pressPosition, touch.position,
                            touch.deltaPosition};
        ProcessPointer(data, sample, RaycastAt(touch.position), true);
        if (touch.releasedThisFrame) {
            // Exit first: Remove frees the data that the exit handlers are given.
            EnterAndExit(data, nullptr);
            Remove(touch.fingerId);
        }
    }
}

void PointerInputModule::ProcessPointer(PointerEventData& data, const Sample& sample, const RaycastResult& over,
                                        bool hovers) {
    if (sample.pressed) {
        // The pointer may have moved since the press, so the press gets its own raycast unless
        // both points match.
        const RaycastResult atPress = sample.pressPosition == sample.position ? over : RaycastAt(sample.pressPosition);
        data.SetPosition(sample.pressPosition);
        data.SetDelta(Vector2::Zero());
        data.SetPointerCurrentRaycast(atPress);
        if (hovers) EnterAndExit(data, atPress.object.Get());
        Press(data, atPress);
    }
    data.SetPosition(sample.position);
    // A press frame counts movement from the press point only: pressed at (100, 100) and now at
    // (112, 100) gives (12, 0).
    data.SetDelta(sample.pressed ? sample.position - sample.pressPosition : sample.delta);
    data.SetPointerCurrentRaycast(over);
    if (hovers) EnterAndExit(data, over.object.Get());
    ProcessDrag(data);
    if (sample.released) Release(data, over);
}

void PointerInputModule::Press(PointerEventData& data, const RaycastResult& over) {
    SceneObject* hit = over.object.Get();
    data.SetEligibleForClick(true);
    data.SetDragging(false);
    data.SetUseDragThreshold(true);
    data.SetPressPosition(data.Position());
    data.SetPointerPressRaycast(over);
    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy(hit, data, &ExecuteEvents::PointerDown);
    // An object that takes clicks but not down still counts as pressed, which Release needs for
    // its click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data.SetPointerPress(pressed);
    data.SetRawPointerPress(hit);
    SceneObject* dragged = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    data.SetPointerDrag(dragged);
    if (dragged) ExecuteEvents::Execute(dragged, data, &ExecuteEvents::InitializePotentialDrag);
}

void PointerInputModule::Release(PointerEventData& data, const RaycastResult& over) {
    SceneObject* pressed = data.PointerPress();
    ExecuteEvents::Execute(pressed, data, &ExecuteEvents::PointerUp);
    SceneObject* clicked = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.object.Get());
    // Pressing a button and lifting over its child label still clicks, as the handler search
    // climbs from the label to the button.
    if (pressed && pressed == clicked && data.EligibleForClick())
        ExecuteEvents::Execute(pressed, data, &ExecuteEvents::PointerClick);
    if (data.Dragging()) ExecuteEvents::Execute(data.PointerDrag(), data, &ExecuteEvents::EndDrag);
    data.SetEligibleForClick(false);
    data.SetPointerPress(nullptr);
    data.SetRawPointerPress(nullptr);
    data.SetDragging(false);
    data.SetPointerDrag(nullptr);
}

void PointerInputModule::ProcessDrag(PointerEventData& data) {
    SceneObject* dragged = data.PointerDrag();
    if (!dragged || !data.IsPointerMoving()) return;
    if (!data.Dragging()) {
        const float threshold = static_cast<float>(_owner.PixelDragThreshold());
        // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 100 >= 100
        // and starts the drag.
        const bool far = (data.PressPosition() - data.Position()).SqrMagnitude() >= threshold * threshold;
        if (data.UseDragThreshold() && !far) return;
        // Begin handlers still see Dragging() false; the same frame goes on to send the first
        // Drag.
        ExecuteEvents::Execute(dragged, data, &ExecuteEvents::BeginDrag);
        data.SetDragging(true);
    }
    // Another object took the press: it is released without a click.
    if (SceneObject* pressed = data.PointerPress(); pressed && pressed != data.PointerDrag()) {
        ExecuteEvents::Execute(pressed, data, &ExecuteEvents::PointerUp);
        data.SetEligibleForClick(false);
        data.SetPointerPress(nullptr);
        data.SetRawPointerPress(nullptr);
    }
    ExecuteEvents::Execute(data.PointerDrag(), data, &ExecuteEvents::Drag);
}

void PointerInputModule::EnterAndExit(PointerEventData& data, SceneObject* entered) {
    std::vector<Ref<SceneObject>>& hovered = data.Hovered();
    std::erase_if(hovered, [](const Ref<SceneObject>& o) { return !o.IsAlive(); });
    if (!entered || !data.PointerEnter()) {
        // By index, reading the size again: a handler may change the list.
        for (std::size_t i = 0; i < data.Hovered().size(); ++i)
            ExecuteEvents::Execute(data.Hovered()[i].Get(), data, &ExecuteEvents::PointerExit);
        data.Hovered().clear();
        if (!entered) {
            data.SetPointerEnter(nullptr);
            return;
        }
    }
    if (data.PointerEnter() == entered) return;
    // Shared ancestors get neither event: moving from one button to its sibling in a panel exits
    // the first, enters the second and leaves the panel alone.
    SceneObject* common = CommonRoot(data.PointerEnter(), entered);
    for (SceneObject* o = data.PointerEnter(); o != nullptr && o != common; o = o->ParentObject()) {
        ExecuteEvents::Execute(o, data, &ExecuteEvents::PointerExit);
        std::erase(data.Hovered(), Ref<SceneObject>(o));
    }
    data.SetPointerEnter(entered);
    // The entered objects go in front, innermost first, so the list reads from the hit object outwards.
    std::size_t at = 0;
    for (SceneObject* o = entered; o != nullptr && o != common; o = o->ParentObject()) {
        ExecuteEvents::Execute(o, data, &ExecuteEvents::PointerEnter);
        std::vector<Ref<SceneObject>>& list = data.Hovered();
        // With [canvas] hovered, entering a button in a panel inserts at 0 and then 1, giving
        // [button, panel, canvas]. The clamp covers handlers that shorten the list.
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(at++, list.size())), Ref<SceneObject>(o));
    }
}

} // namespace engine
