/*
 * Poses a mesh's vertices on the CPU. BuildMeshDraws and BakeMesh both call BoneMatrices first,
 * which fills the mutable members for one mesh, and then go through Pose, which reads those
 * members and the mesh's weights. Pose is therefore valid only after BoneMatrices with the same
 * mesh, and as both paths share the members, two such calls on one renderer must not overlap.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/render/MeshDraws.h"

namespace engine {

ENGINE_REGISTER_TYPE(SkinnedMeshRenderer, "Engine.SkinnedMeshRenderer", "Engine", Renderer);

void SkinnedMeshRenderer::SetBones(std::span<Transform* const> bones) {
    _bones.clear();
    for (Transform* bone : bones) _bones.emplace_back(bone);
}

void SkinnedMeshRenderer::BoneMatrices(const Mesh& mesh) const {
    // Only bones that have a bind pose get a slot: 5 bones and 3 bind poses give 3 matrices.
    const std::size_t count = std::min(_bones.size(), mesh.Bindposes().size());
    _boneMatrices.resize(count);
    // A slot whose bone is gone may still hold a matrix from an earlier call; this flag keeps Pose
    // from using it.
    _boneLive.assign(count, false);
    _own = GetTransform()->LocalToWorldMatrix();
    for (std::size_t b = 0; b < count; ++b) {
        const Transform* bone = _bones[b].Get();
        if (!bone) continue;
        _boneMatrices[b] = bone->LocalToWorldMatrix() * mesh.Bindposes()[b];
        _boneLive[b] = true;
    }
}

// In world space.
Vector3 SkinnedMeshRenderer::Pose(const Mesh& mesh, std::size_t vertex, Vector3 p, bool point) const {
    const Matrix4x4& own = _own;
    const std::vector<BoneWeight>& weights = mesh.BoneWeights();
    if (weights.empty()) return point ? own.MultiplyPoint3x4(p) : own.MultiplyVector(p);
    const BoneWeight& w = weights[vertex];
    Vector3 sum = Vector3::Zero();
    float total = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const float weight = w.Weight(i);
        const int bone = w.BoneIndex(i);
        if (weight == 0.0f || bone < 0 || static_cast<std::size_t>(bone) >= _boneMatrices.size() ||
            !_boneLive[static_cast<std::size_t>(bone)])
            continue;
        const Matrix4x4& m = _boneMatrices[static_cast<std::size_t>(bone)];
        sum = sum + (point ? m.MultiplyPoint3x4(p) : m.MultiplyVector(p)) * weight;
        total += weight;
    }
    // Nothing contributed, so the vertex follows the renderer; this also keeps the division below
    // from dividing by zero.
    if (total == 0.0f) return point ? own.MultiplyPoint3x4(p) : own.MultiplyVector(p);
    // Weights of bones that are gone go to the others.
    return sum * (1.0f / total);
}

void SkinnedMeshRenderer::BuildMeshDraws(const DrawRecord& common, FrameRecord::MeshWriter& writer) const {
    const Mesh* mesh = _sharedMesh.get();
    if (!mesh || mesh->IsDestroyed()) return;
    BoneMatrices(*mesh);
    WriteMeshDraws(*this, *mesh, common, writer,
                   [this, mesh](std::size_t i, Vector3 p) { return Pose(*mesh, i, p, true); });
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    const Mesh* mesh = _sharedMesh.get();
    if (!mesh || mesh->IsDestroyed()) return;
    BoneMatrices(*mesh);
    const Matrix4x4 toLocal = GetTransform()->WorldToLocalMatrix();
    std::vector<Vector3> vertices;
    vertices.reserve(mesh->Vertices().size());
    for (std::size_t i = 0; i < mesh->Vertices().size(); ++i)
        vertices.push_back(toLocal.MultiplyPoint3x4(Pose(*mesh, i, mesh->Vertices()[i], true)));
    std::vector<Vector3> normals;
    // Normals go through as directions, without translation, and are normalised because blending
    // and scale change their length.
    for (std::size_t i = 0; i < mesh->Normals().size(); ++i)
        normals.push_back(toLocal.MultiplyVector(Pose(*mesh, i, mesh->Normals()[i], false)).Normalized());
    out.Clear();
    out.SetVertices(vertices);
    out.SetNormals(normals);
    out.SetTangents(mesh->Tangents());
    out.SetColors(mesh->Colors32());
    for (int c = 0; c < Mesh::kUvChannels; ++c) out.SetUVs(c, mesh->UVs(c));
    out.SetSubMeshCount(mesh->SubMeshCount());
    for (int s = 0; s < mesh->SubMeshCount(); ++s) out.SetTriangles(mesh->Indices(s), s);
}

} // namespace engine
