#pragma once
// A projectile's trail renderer with its colour gradient as it was when the record was made.

#include "engine/core/Ref.h"
#include "engine/render/Gradient.h"
#include "engine/render/TrailRenderer.h"

namespace quarnis {

struct TrailRendererInfo {
    engine::Ref<engine::TrailRenderer> system;
    engine::Gradient value;

    TrailRendererInfo() = default;
    explicit TrailRendererInfo(engine::TrailRenderer* trail)
        : system(trail), value(trail != nullptr ? trail->ColorGradient() : engine::Gradient{}) {}

    template <class V>
    void Fields(V& v) {
        v("system", system);
        v("value", value);
    }
};

} // namespace quarnis
