/*
 * Appends one mesh asset to the canvas geometry, handing the caller's two matrices on unchanged.
 */
#include "menus/canvasmesh/CanvasMeshProvider.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering {

ENGINE_REGISTER_TYPE(CanvasMeshProvider, "Vanto.CanvasMeshProvider", "Vanto", ACanvasMeshProvider);

void CanvasMeshProvider::OnPopulateMesh(engine::VertexHelper& vh, const engine::Matrix4x4& transformation,
                                        const engine::Matrix4x4& normalsTransform, engine::Color tint) {
    if (!_mesh || _mesh->IsDestroyed()) return;
    // Reached only with a live mesh, so a missing one leaves the draw colour untouched.
    SetDrawColor(tint, _material.get());
    AddMesh(vh, *_mesh, transformation, normalsTransform);
}

} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering
