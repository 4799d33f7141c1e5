#pragma once
// A view that adds its layers to the global camera's active camera while shown and removes them when
// hidden. Bits are not counted: when two views share a bit, hiding either removes it.

#include "view/behaviours/AViewBehaviour.h"

#include "engine/math/LayerMask.h"

namespace quarnis {

class GlobalCameraLayerBehaviour : public AViewBehaviour {
public:
    engine::LayerMask mask;

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("mask", mask);
    }

protected:
    void OnShow() override;
    void OnHide() override;
};

} // namespace quarnis
