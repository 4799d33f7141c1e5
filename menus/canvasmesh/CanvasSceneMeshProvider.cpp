/*
 * Reads mesh and material through the object's own components at draw time, so swapping either on
 * them shows at the next populate.
 */
#include "menus/canvasmesh/CanvasSceneMeshProvider.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering {

ENGINE_REGISTER_TYPE(CanvasSceneMeshProvider, "Vanto.CanvasSceneMeshProvider", "Vanto", ACanvasMeshProvider);

void CanvasSceneMeshProvider::OnPopulateMesh(engine::VertexHelper& vh, const engine::Matrix4x4& transformation,
                                             const engine::Matrix4x4& normalsTransform, engine::Color tint) {
    engine::MeshFilter* filter = _meshFilter.Get();
    // Covers a dead filter, a filter with no mesh and a mesh already destroyed.
    if (!filter || !filter->SharedMesh() || filter->SharedMesh()->IsDestroyed()) return;
    SetDrawColor(tint, GetMaterial().get());
    AddMesh(vh, *filter->SharedMesh(), transformation, normalsTransform);
}

// Looks on this object only, not on its children, and replaces both references, including those
// given through the setters.
void CanvasSceneMeshProvider::Reset() {
    _meshFilter = GetSceneObject()->GetComponent<engine::MeshFilter>();
    _meshRenderer = GetSceneObject()->GetComponent<engine::MeshRenderer>();
}

} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering
