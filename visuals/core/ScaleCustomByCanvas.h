#pragma once
// Multiplies its object's scale by the canvas scale once, when it starts.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class ScaleCustomByCanvas : public engine::ScriptBehaviour {
public:
    // "Enabled" in data; the engine's own enabled switch has the plain name.
    bool Enabled_ = true;

    template <class V>
    void Fields(V& v) {
        v("Enabled", Enabled_);
    }

protected:
    void Start() override;
};

} // namespace quarnis
