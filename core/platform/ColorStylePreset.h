#pragma once
// A named colour shared by toggle styles and translation presets.

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

namespace quarnis {

class ColorStylePreset : public engine::Asset {
public:
    engine::Color Color;

    template <class V>
    void Fields(V& v) {
        v("Color", Color);
    }
};

} // namespace quarnis
