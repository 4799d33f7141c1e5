/*
 * Gathers the mesh filters below a template anew on each call, so objects added or removed there
 * show at the next populate, and draws them all with one material.
 */
#include "menus/canvasmesh/CanvasMultiMeshProvider.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering {

ENGINE_REGISTER_TYPE(CanvasMultiMeshProvider, "Vanto.CanvasMultiMeshProvider", "Vanto", ACanvasMeshProvider);

void CanvasMultiMeshProvider::OnPopulateMesh(engine::VertexHelper& vh, const engine::Matrix4x4& transformation,
                                             const engine::Matrix4x4& normalsTransform, engine::Color tint) {
    engine::Transform* root = _templateToRender.Get();
    if (!root) return;
    SetDrawColor(tint, _material.get());
    // The filters' list keeps its room from frame to frame.
    root->GetSceneObject()->GetComponentsInChildren(false, _filters);
    // A filter without a live mesh is passed over and the remaining ones are still drawn.
    for (auto it = _filters.rbegin(); it != _filters.rend(); ++it) {
        const engine::MeshFilter* filter = *it;
        if (!filter->SharedMesh() || filter->SharedMesh()->IsDestroyed()) continue;
        // The filter's matrix stands on the right, so a vertex goes to world space first and then
        // through the incoming transformation.
        AddMesh(vh, *filter->SharedMesh(), transformation * filter->GetTransform()->LocalToWorldMatrix(),
                normalsTransform);
    }
}

} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering
