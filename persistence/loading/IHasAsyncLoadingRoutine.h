#pragma once
// A loadable component with a second part that runs after its loading routine, in parallel with the
// rest of the load. Only components that are also IHasLoadingRoutine are treated as asynchronous.

#include "engine/routines/Routine.h"

namespace quarnis {

class IHasAsyncLoadingRoutine {
public:
    virtual ~IHasAsyncLoadingRoutine() = default;
    virtual engine::Routine AsyncLoadingRoutine() = 0;
};

} // namespace quarnis
