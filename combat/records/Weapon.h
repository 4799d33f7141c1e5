#pragma once
// The base of a unit's weapons.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class Weapon : public engine::ScriptBehaviour {
public:
    template <class V>
    void Fields(V&) {}

protected:
    Weapon() = default;
};

} // namespace quarnis
