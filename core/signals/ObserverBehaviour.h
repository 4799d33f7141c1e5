#pragma once
// An observer that is an engine script component, so that a subclass may have a start step. It has no
// engine callbacks of its own: disabling or destroying its scene object does not detach it (a subclass
// that needs that calls StopObserving); only the end of the component's memory does.

#include "core/signals/ObserverCore.h"

#include "engine/core/ScriptBehaviour.h"

namespace quarnis::Vanto::DataStructures::Observables {

template <class T>
class ObserverBehaviour : public detail::ObserverCore<T, engine::ScriptBehaviour> {
protected:
    ObserverBehaviour() = default;
};

} // namespace quarnis::Vanto::DataStructures::Observables
