/*
 * Holds the event system as an id and looks it up on each call, not as a pointer.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/EventSystem.h"

namespace engine {

PointerEventData::PointerEventData(EventSystem* eventSystem) {
    if (eventSystem) _eventSystem = eventSystem->Id();
}

EventSystem* PointerEventData::GetEventSystem() const { return static_cast<EventSystem*>(Object::Find(_eventSystem)); }

} // namespace engine
