/*
 * Finds the mesh through the filter on the same object, then either records its draws or measures
 * its world bounds. Both paths look the mesh up afresh, so a mesh swapped on the filter counts
 * from the next call.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshDraws.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_TYPE(MeshRenderer, "Engine.MeshRenderer", "Engine", Renderer);

namespace {

const Mesh* MeshOf(const Component& renderer) {
    const auto* filter = renderer.GetSceneObject()->GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->SharedMesh().get() : nullptr;
    return mesh && !mesh->IsDestroyed() ? mesh : nullptr;
}

} // namespace

void MeshRenderer::BuildMeshDraws(const DrawRecord& common, FrameRecord::MeshWriter& writer) const {
    const Mesh* mesh = MeshOf(*this);
    if (!mesh) return;
    const Matrix4x4 toWorld = GetTransform()->LocalToWorldMatrix();
    WriteMeshDraws(*this, *mesh, common, writer,
                   [&toWorld](std::size_t, Vector3 p) { return toWorld.MultiplyPoint3x4(p); });
}

Bounds MeshRenderer::GetBounds() const {
    const Mesh* mesh = MeshOf(*this);
    // Without a vertex there is no first point to start the box from, so the base class answers.
    if (!mesh || mesh->VertexCount() == 0) return Renderer::GetBounds();
    const Matrix4x4 toWorld = GetTransform()->LocalToWorldMatrix();
    Vector3 lo = toWorld.MultiplyPoint3x4(mesh->Vertices().front());
    Vector3 hi = lo;
    // Each vertex is transformed before it is compared, so the box fits the rotated mesh; the cost
    // grows with the vertex count.
    for (const Vector3& v : mesh->Vertices()) {
        const Vector3 p = toWorld.MultiplyPoint3x4(v);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    Bounds bounds;
    bounds.SetMinMax(lo, hi);
    return bounds;
}

} // namespace engine
