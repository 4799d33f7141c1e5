#pragma once
// What the run's pool preparation reads of the loot object: the component that marks its template.
// The loot object (runs/loot/LootVisual) derives from it.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class LootVisualRecord : public engine::ScriptBehaviour {
public:
    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
