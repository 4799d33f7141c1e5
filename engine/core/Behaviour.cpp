/*
 * Passes enable changes on to Lifecycle, ignoring them once the object is destroyed.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Lifecycle.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (IsDestroyed()) return;
    detail::Lifecycle::SetEnabled(this, enabled);
}

} // namespace engine
