#pragma once
// The component of a pet avatar template; it has no behaviour.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class PetController : public engine::ScriptBehaviour {
public:
    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
