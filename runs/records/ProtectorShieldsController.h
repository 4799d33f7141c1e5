#pragma once
// The row of protector shields of the player character that its abilities show; here, the component
// that the player character holds.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class ProtectorShieldsController : public engine::ScriptBehaviour {
public:
    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
