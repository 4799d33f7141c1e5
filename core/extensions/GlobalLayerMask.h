#pragma once
// A layer mask as a data asset, so that several components share one designer-set mask.

#include "engine/assets/Asset.h"
#include "engine/math/LayerMask.h"

#include <cstdint>

namespace quarnis {

class GlobalLayerMask : public engine::Asset {
public:
    engine::LayerMask _LayerMask;

    engine::LayerMask Mask() const { return _LayerMask; }
    operator engine::LayerMask() const { return _LayerMask; }
    operator std::int32_t() const { return _LayerMask.value; }

    template <class V>
    void Fields(V& v) {
        v("_LayerMask", _LayerMask);
    }
};

} // namespace quarnis
