#pragma once
// The protector balls that circle the player character while its abilities say so; here, the component
// that the player character holds.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class ProtectorBallController : public engine::ScriptBehaviour {
public:
    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
