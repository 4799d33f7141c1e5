#pragma once
// How a trap switches itself off when the room is cleared.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class UnitDisableBehaviour : public engine::ScriptBehaviour {
public:
    virtual void PerformDisable() = 0;

    template <class V>
    void Fields(V&) {}

protected:
    UnitDisableBehaviour() = default;
};

} // namespace quarnis
