#pragma once
// An image that shows only a window of its texture: the image fills its mesh as usual (simple,
// sliced, tiled or filled), then every vertex's first texture coordinate is remapped into
// MinU..MaxU and MinV..MaxV. The ranges are not clamped: reversed ranges mirror, wider ones repeat.

#include "engine/ui/Image.h"

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering {

class ImageWithOverriddenUvs : public engine::Image {
public:
    float MinU = 0.0f;
    float MaxU = 1.0f;
    float MinV = 0.0f;
    float MaxV = 1.0f;

    float TransformU(float u) const;
    float TransformV(float v) const;

    bool DrawsOwnMesh() const override { return true; }

    template <class V>
    void Fields(V& v) {
        engine::Image::Fields(v);
        v("MinU", MinU);
        v("MaxU", MaxU);
        v("MinV", MinV);
        v("MaxV", MaxV);
    }

protected:
    void OnPopulateMesh(engine::VertexHelper& vertices) const override;
};

} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering
