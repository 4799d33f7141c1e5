#pragma once
// Sends one pointer event to the handlers on an object (EventHandlers.h), as the event system does and
// as code does for synthetic taps and forwarded drags. A handler is a component of the object that
// implements the event's interface and is active and enabled; every such handler of the object gets
// the event, in component order. An exception from a handler is logged and the others still run.
//
//     ExecuteEvents::Execute(target, data, &ExecuteEvents::PointerClick);
//     ExecuteEvents::ExecuteHierarchy(hit, data, &ExecuteEvents::PointerDown);  // first handler upwards

#include "engine/core/Behaviour.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

#include <cstddef>

namespace engine {

class ExecuteEvents {
public:
    template <class H>
    using Function = void (*)(H& handler, PointerEventData& eventData);

    static void PointerEnter(IPointerEnterHandler& h, PointerEventData& d) { h.OnPointerEnter(d); }
    static void PointerExit(IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); }
    static void PointerDown(IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); }
    static void PointerUp(IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); }
    static void PointerClick(IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); }
    static void InitializePotentialDrag(IInitializePotentialDragHandler& h, PointerEventData& d) {
        h.OnInitializePotentialDrag(d);
    }
    static void BeginDrag(IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); }
    static void Drag(IDragHandler& h, PointerEventData& d) { h.OnDrag(d); }
    static void EndDrag(IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); }

    // Whether the object has an active, enabled handler of H.
    template <class H>
    static bool CanHandle(const SceneObject* object) {
        if (!IsAlive(object)) return false;
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            if (Handler<H>(object->GetComponentAt(i))) return true;
        }
        return false;
    }

    // The nearest of the object and its ancestors that can handle H, or null.
    template <class H>
    static SceneObject* GetEventHandler(SceneObject* object) {
        for (SceneObject* o = IsAlive(object) ? object : nullptr; o != nullptr; o = o->ParentObject()) {
            if (CanHandle<H>(o)) return o;
        }
        return nullptr;
    }

    // Sends the event to the handlers on the target; true when it had one.
    template <class H>
    static bool Execute(SceneObject* target, PointerEventData& eventData, Function<H> function) {
        if (!IsAlive(target)) return false;
        bool handled = false;
        // By index, reading the count again: a handler may add components.
        for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
            Component* component = target->GetComponentAt(i);
            H* handler = Handler<H>(component);
            if (!handler) continue;
            handled = true;
            detail::Lifecycle::Guard(component, [&] { function(*handler, eventData); });
        }
        return handled;
    }

    // Sends the event to the nearest of the object and its ancestors that can handle it; that object,
    // or null.
    template <class H>
    static SceneObject* ExecuteHierarchy(SceneObject* object, PointerEventData& eventData, Function<H> function) {
        SceneObject* target = GetEventHandler<H>(object);
        if (target) Execute(target, eventData, function);
        return target;
    }

private:
    template <class H>
    static H* Handler(Component* component) {
        auto* handler = dynamic_cast<H*>(component);
        if (!handler || component->IsDestroyed()) return nullptr;
        if (auto* behaviour = dynamic_cast<Behaviour*>(component))
            return behaviour->IsActiveAndEnabled() ? handler : nullptr;
        return component->GetSceneObject()->ActiveInHierarchy() ? handler : nullptr;
    }
};

} // namespace engine
