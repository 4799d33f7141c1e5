#pragma once
// An image coloured by a four-corner gradient: the image fills its mesh as usual, then each vertex's
// colour is multiplied by the corners' colours blended at its place in the drawing rect. By default
// transparent at the top, fading to opaque black at the bottom.

#include "engine/math/Color32.h"
#include "engine/ui/Image.h"

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering {

class SmoothGradient : public engine::Image {
public:
    engine::Color32 TopLeftColor{0, 0, 0, 0};
    engine::Color32 TopRightColor{0, 0, 0, 0};
    engine::Color32 BottomLeftColor{0, 0, 0, 255};
    engine::Color32 BottomRightColor{0, 0, 0, 255};

    bool DrawsOwnMesh() const override { return true; }

    template <class V>
    void Fields(V& v) {
        engine::Image::Fields(v);
        v("TopLeftColor", TopLeftColor);
        v("TopRightColor", TopRightColor);
        v("BottomLeftColor", BottomLeftColor);
        v("BottomRightColor", BottomRightColor);
    }

protected:
    void OnPopulateMesh(engine::VertexHelper& vertices) const override;
};

} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering
