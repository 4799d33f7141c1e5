/*
 * Bakes the current pose, removes the object's world scale from it and appends the result to the
 * canvas geometry.
 */
#include "menus/canvasmesh/CanvasSkinnedMeshProvider.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering {

ENGINE_REGISTER_TYPE(CanvasSkinnedMeshProvider, "Vanto.CanvasSkinnedMeshProvider", "Vanto", ACanvasMeshProvider);

namespace {

// Keeps a flattened axis from dividing by zero: 2 gives 0.5, while 0 gives 0.
float Reciprocal(float f) { return f != 0.0f ? 1.0f / f : 0.0f; }

} // namespace

void CanvasSkinnedMeshProvider::OnPopulateMesh(engine::VertexHelper& vh, const engine::Matrix4x4& transformation,
                                               const engine::Matrix4x4& normalsTransform, engine::Color tint) {
    engine::SkinnedMeshRenderer* renderer = _meshRenderer.Get();
    if (!renderer) return;
    SetDrawColor(tint, renderer->SharedMaterial().get());
    // The temporary mesh is common to the providers, so its content must be added before another
    // one bakes into it.
    engine::Mesh& baked = TemporaryMesh();
    renderer->BakeMesh(baked);
    const engine::Vector3 scale = GetTransform()->LossyScale();
    // The reciprocal scale acts on the baked vertices first. At world scale 2 a baked coordinate
    // of 4 returns to 2, and a scale contained in the transformation is then applied once, not
    // twice.
    const engine::Matrix4x4 unscaled =
        transformation * engine::Matrix4x4::Scale({Reciprocal(scale.x), Reciprocal(scale.y), Reciprocal(scale.z)});
    AddMesh(vh, baked, unscaled, normalsTransform);
}

void CanvasSkinnedMeshProvider::Reset() {
    _meshRenderer = GetSceneObject()->GetComponent<engine::SkinnedMeshRenderer>();
    GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering
