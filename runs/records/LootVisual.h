#pragma once
// The component of the loot object template, pooled for every loot item dropped in a run.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class LootVisual : public engine::ScriptBehaviour {
public:
    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
