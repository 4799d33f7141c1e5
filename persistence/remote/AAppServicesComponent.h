#pragma once
// A start-up component that needs the app-services SDK: initialised by AppServicesLoader once the SDK
// reports itself available.

#include "engine/core/ScriptBehaviour.h"
#include "engine/routines/Routine.h"

namespace quarnis {

class AAppServicesComponent : public engine::ScriptBehaviour {
public:
    virtual engine::Routine Initialize() = 0;

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
