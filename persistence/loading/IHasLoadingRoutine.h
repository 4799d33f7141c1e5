#pragma once
// A component that the staged loader runs at start-up: its loading routine runs on the component
// itself, and its progress (clamped by the loader to 0..1) counts towards the loading screen.

#include "engine/routines/Routine.h"

namespace quarnis {

class IHasLoadingRoutine {
public:
    virtual ~IHasLoadingRoutine() = default;
    virtual engine::Routine LoadingRoutine() = 0;
    virtual float GetLoadingProgress() = 0;
};

} // namespace quarnis
