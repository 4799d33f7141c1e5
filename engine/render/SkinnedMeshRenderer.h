#pragma once
// Draws its shared mesh posed by its bones: each vertex moves by the weighted sum of its bones'
// local-to-world matrix times the mesh's bind pose of that bone. A vertex without weights, or whose
// weights name no live bone or no bind pose, follows the renderer's own transform. BakeMesh writes the
// posed mesh, in the renderer's space, into a mesh.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;

    const std::shared_ptr<Mesh>& SharedMesh() const { return _sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _sharedMesh = std::move(mesh); }
    const std::vector<Ref<Transform>>& Bones() const { return _bones; }
    void SetBones(std::span<Transform* const> bones);

    // The posed vertices and normals in the renderer's space, with the mesh's other channels and
    // sub-meshes (no bone weights or bind poses). Nothing without a mesh.
    void BakeMesh(Mesh& out) const;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        SharedMaterialsFields(v);
        v("sharedMesh", _sharedMesh);
        v("bones", _bones);
    }

protected:
    bool BuildDraw(DrawRecord&, std::vector<DrawPoint>&) const override { return false; }
    bool DrawsMeshes() const override { return true; }
    void BuildMeshDraws(const DrawRecord& common, FrameRecord::MeshWriter& writer) const override;

private:
    // The skinning matrix of every vertex's bones into world space, per bone (none: the renderer's).
    void BoneMatrices(const Mesh& mesh) const;
    Vector3 Pose(const Mesh& mesh, std::size_t vertex, Vector3 p, bool point) const;

    std::shared_ptr<Mesh> _sharedMesh;
    std::vector<Ref<Transform>> _bones;
    // Reused from frame to frame.
    mutable std::vector<Matrix4x4> _boneMatrices;
    mutable std::vector<bool> _boneLive;
    mutable Matrix4x4 _own;
};

} // namespace engine
