#pragma once
// An authoring helper on room walls; it has no behaviour in the running game.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class WallResizer : public engine::ScriptBehaviour {
public:
    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
