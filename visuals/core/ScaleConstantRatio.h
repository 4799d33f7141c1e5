#pragma once
// Keeps its object's aspect against the canvas scaler's uneven scale: every frame the larger axis
// stays 1 and the other shrinks by the ratio of the two. Its z scale is 0.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class ScaleConstantRatio : public engine::ScriptBehaviour {
public:
    // "Enabled" in data; the engine's own enabled switch has the plain name.
    bool Enabled_ = true;

    template <class V>
    void Fields(V& v) {
        v("Enabled", Enabled_);
    }

protected:
    void Update() override;

private:
    bool _warned = false;
};

} // namespace quarnis
