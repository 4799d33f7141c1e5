#pragma once
// Destruction after a delay of scaled game time. When the delay has run out (checked once a frame,
// after the routines waiting for seconds) the object is destroyed as Object::Destroy does, at the end
// of that frame. An object destroyed earlier is simply skipped; a world reset drops every pending
// destruction. A delay of 0 or less (or not a number) destroys at once, deferred as usual.

#include <cstddef>

namespace engine {

class Object;

void Destroy(Object* object, float delay);

// The destructions still waiting (those of objects destroyed meanwhile included until their time).
std::size_t PendingDelayedDestroyCount();

} // namespace engine
