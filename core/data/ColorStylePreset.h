#pragma once
// A colour kept as an asset, shared as a style value by whatever refers to it.

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

namespace quarnis::Vanto {

class ColorStylePreset : public engine::Asset {
public:
    engine::Color Color() const { return _Color; }
    void SetColor(engine::Color color) { _Color = color; }

    template <class V>
    void Fields(V& v) {
        v("Color", _Color);
    }

private:
    engine::Color _Color = engine::Color::White();
};

} // namespace quarnis::Vanto
