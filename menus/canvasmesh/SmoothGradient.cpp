/*
 * Tints the mesh built by the base image, blending the four corner colours by each vertex's place
 * between the edges of the drawing rect.
 */
#include "menus/canvasmesh/SmoothGradient.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering {

ENGINE_REGISTER_TYPE(SmoothGradient, "Vanto.SmoothGradient", "Vanto", engine::Image);

void SmoothGradient::OnPopulateMesh(engine::VertexHelper& vertices) const {
    using engine::Color;
    using engine::Mathf;
    engine::Image::OnPopulateMesh(vertices);
    // Used as two corners: x and y are the left and bottom edges, z and w the right and top.
    const engine::Vector4 r = GetDrawingDimensions(PreserveAspect());
    if (vertices.CurrentVertCount() == 0) return;
    engine::UIVertex vertex;
    for (int i = 0; i < vertices.CurrentVertCount(); ++i) {
        vertices.PopulateUIVertex(vertex, i);
        const float tx = Mathf::InverseLerp(r.x, r.z, vertex.position.x);
        const float ty = Mathf::InverseLerp(r.y, r.w, vertex.position.y);
        const Color bottom = Color::Lerp(BottomLeftColor, BottomRightColor, tx);
        const Color top = Color::Lerp(TopLeftColor, TopRightColor, tx);
        // With the default corners, a vertex halfway up gets black at about half alpha.
        // Multiplying keeps the vertex's own alpha in the result, so a faded image stays faded.
        vertex.color = Color::Lerp(bottom, top, ty) * static_cast<Color>(vertex.color);
        vertices.SetUIVertex(vertex, i);
    }
}

} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering
