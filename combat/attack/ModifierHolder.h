#pragma once
// A component that carries one designer-set hit modifier for a template to hold.

#include "combat/attack/HitModifier.h"

#include "engine/core/ScriptBehaviour.h"

#include <memory>

namespace quarnis {

class ModifierHolder : public engine::ScriptBehaviour {
public:
    quarnis::HitModifier* HitModifier() const { return hitModifier.get(); }

    std::shared_ptr<quarnis::HitModifier> hitModifier;

    template <class V>
    void Fields(V& v) {
        v("hitModifier", hitModifier);
    }
};

} // namespace quarnis
