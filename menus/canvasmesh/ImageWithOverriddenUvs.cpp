/*
 * Lets the base image build its mesh, then rewrites the first texture coordinates of the finished
 * vertices, one vertex at a time through a shared scratch vertex.
 */
#include "menus/canvasmesh/ImageWithOverriddenUvs.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/math/Mathf.h"

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering {

ENGINE_REGISTER_TYPE(ImageWithOverriddenUvs, "Vanto.ImageWithOverriddenUvs", "Vanto", engine::Image);

namespace {

// Scratch for every image's rewrite; main thread only.
engine::UIVertex& Scratch() {
    static engine::UIVertex vertex;
    return vertex;
}

} // namespace

// With MinU 0.25 and MaxU 0.75, u 0 gives 0.25, u 1 gives 0.75 and u 1.5 runs on to 1.0.
float ImageWithOverriddenUvs::TransformU(float u) const { return engine::Mathf::LerpUnclamped(MinU, MaxU, u); }

float ImageWithOverriddenUvs::TransformV(float v) const { return engine::Mathf::LerpUnclamped(MinV, MaxV, v); }

void ImageWithOverriddenUvs::OnPopulateMesh(engine::VertexHelper& vertices) const {
    // Must come first: the loop only edits vertices that the base has already added.
    engine::Image::OnPopulateMesh(vertices);
    engine::UIVertex& vertex = Scratch();
    for (int i = 0; i < vertices.CurrentVertCount(); ++i) {
        vertices.PopulateUIVertex(vertex, i);
        vertex.uv0.x = TransformU(vertex.uv0.x);
        vertex.uv0.y = TransformV(vertex.uv0.y);
        vertices.SetUIVertex(vertex, i);
    }
}

} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering
