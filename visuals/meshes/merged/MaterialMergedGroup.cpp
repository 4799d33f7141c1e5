/*
 * Collects meshes first and merges them later. EnqueueMesh picks a container with room and notes
 * the component in the addition of the same index, creating both when needed; AddMeshes then walks
 * the pairs and rebuilds the mesh of each container that has something waiting. SubMeshContainers
 * and SubMeshAdditions are therefore parallel lists, but only the additions are emptied after a
 * merge. During a merge the offsets in MeshArrays mark where the next source goes, and at the end
 * they decide the container's sizes.
 */
#include "visuals/meshes/merged/MaterialMergedGroup.h"

#include "visuals/meshes/merged/MergedMesh.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <stdexcept>

namespace quarnis::Vanto::Render {
namespace {

std::uint16_t& Counter() {
    static std::uint16_t counter = 0;
    return counter;
}

[[maybe_unused]] const bool s_statics = [] {
    engine::Statics::Register("quarnis.Render.MaterialMergedGroup", [] { Counter() = 0; });
    return true;
}();

// Also guards EnqueueMesh, which dereferences the shared mesh right after this check.
bool Skipped(const engine::MeshFilter& filter) {
    const std::shared_ptr<engine::Mesh>& mesh = filter.SharedMesh();
    return !mesh || mesh->GetInstanceID() < 0 || filter.GetComponent<engine::MeshRenderer>() == nullptr;
}

void DoOnMergeAction(engine::MeshFilter& filter, OnMergeAction action) {
    switch (action) {
    case OnMergeAction::None: break;
    case OnMergeAction::DisableRenderer:
        if (auto* renderer = filter.GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
        break;
    case OnMergeAction::DeactivateParentGO: filter.GetSceneObject()->SetActive(false); break;
    case OnMergeAction::DestroyParentGO: engine::Object::Destroy(&filter); break;
    }
}

// `index` is the last entry that has to exist. An empty source at offset 0 passes -1, which wraps
// to the largest size_t and gives a new size of 0; nothing has been written at that point, and the
// next source grows the list again.
template <class T>
void Grow(std::vector<T>& list, int index) {
    if (list.size() <= static_cast<std::size_t>(index)) list.resize(static_cast<std::size_t>(index) + 1);
}

} // namespace

MaterialMergedGroup::MaterialMergedGroup(engine::Transform* parentTransform)
    : ID(Counter()++), ParentTransform(parentTransform) {}

std::unique_ptr<MaterialGroupContainer>
MaterialMergedGroup::GetNewMaterialGroupContainer(engine::Transform* parentTransform) {
    engine::MeshFilter* filter = ContainerFactory ? ContainerFactory(parentTransform, Material)
                                                  : MergedMesh::DefaultMeshContainerFactory(parentTransform, Material);
    return std::make_unique<MaterialGroupContainer>(filter);
}

void MaterialMergedGroup::EnsureSubMeshAdditionsExistAt(int index) {
    while (static_cast<int>(SubMeshAdditions.size()) <= index) SubMeshAdditions.emplace_back();
}

// Containers are made while meshes are being queued, so Material, ParentTransform and
// ContainerFactory have to be set before the first EnqueueMesh.
void MaterialMergedGroup::EnsureSubMeshContainerExistAt(int index) {
    while (static_cast<int>(SubMeshContainers.size()) <= index)
        SubMeshContainers.push_back(GetNewMaterialGroupContainer(ParentTransform));
}

// An addition at `index` is taken to mean that its container exists too. After AddMeshes has
// cleared the additions, they are created anew while the containers already there are kept.
void MaterialMergedGroup::EnsureEntriesExistAt(int index) {
    if (index < static_cast<int>(SubMeshAdditions.size())) return;
    EnsureSubMeshAdditionsExistAt(index);
    EnsureSubMeshContainerExistAt(index);
}

// Counts queued vertices as used, so later meshes cannot claim the same room: 40,000 merged and
// 20,000 waiting leave 5,535. A missing entry counts as 0.
int MaterialMergedGroup::GetContainerSpace(int index) const {
    const auto i = static_cast<std::size_t>(index);
    const int used = i < SubMeshContainers.size() ? SubMeshContainers[i]->VertCount : 0;
    const int waiting = i < SubMeshAdditions.size() ? SubMeshAdditions[i].VertCount : 0;
    return kMaxVertexCount - used - waiting;
}

// Ends because a new container offers the full 65,535, so `vertexCount` must not exceed that. If
// container 0 has 5,535 left, a mesh of 6,000 goes to container 1, while a later one of 5,000
// still goes to container 0.
int MaterialMergedGroup::GetFreeContainerIndex(int vertexCount) {
    for (int index = 0;; ++index) {
        EnsureEntriesExistAt(index);
        if (GetContainerSpace(index) >= vertexCount) return index;
    }
}

void MaterialMergedGroup::EnqueueMesh(engine::MeshFilter& meshFilter) {
    if (Skipped(meshFilter)) return;
    const engine::Mesh& mesh = *meshFilter.SharedMesh();
    // Has to come before the search below, which would create containers without end for a larger
    // mesh.
    if (mesh.VertexCount() > kMaxVertexCount) throw std::runtime_error("Model is too large (>65,535)");
    // The search can grow SubMeshAdditions and move its entries, so the reference is taken only
    // from its result.
    MaterialGroupAddition& addition =
        SubMeshAdditions[static_cast<std::size_t>(GetFreeContainerIndex(mesh.VertexCount()))];
    addition.Filters.emplace_back(&meshFilter);
    addition.AddValues(mesh.VertexCount(), static_cast<int>(mesh.Normals().size()), mesh.GetIndexCount(0),
                       static_cast<int>(mesh.UVs(0).size()));
}

void MaterialMergedGroup::AddMeshes(OnMergeAction onMergeAction) {
    const int action = static_cast<int>(onMergeAction);
    if (action < 0 || action > 3) throw std::out_of_range("onMergeAction");
    for (std::size_t i = 0; i < SubMeshAdditions.size() && i < SubMeshContainers.size(); ++i) {
        if (SubMeshAdditions[i].Filters.empty()) continue;
        MergeAddition(*SubMeshContainers[i], SubMeshAdditions[i], onMergeAction);
    }
    // Also gives up the reserved room: from here on GetContainerSpace counts only what the
    // containers hold.
    SubMeshAdditions.clear();
}

// Appends by reading the whole container mesh back, extending the arrays and writing everything
// again. When the container's component or mesh is gone it returns before any source is touched.
void MaterialMergedGroup::MergeAddition(MaterialGroupContainer& container, MaterialGroupAddition& addition,
                                        OnMergeAction onMergeAction) {
    engine::MeshFilter* containerFilter = container.MeshFilter.Get();
    if (containerFilter == nullptr || !containerFilter->SharedMesh()) return;
    engine::Mesh& mesh = *containerFilter->SharedMesh();
    const engine::Matrix4x4 worldToLocal =
        ParentTransform != nullptr ? ParentTransform->WorldToLocalMatrix() : engine::Matrix4x4::Identity();

    MeshArrays arrays;
    const int components = static_cast<int>(addition.Filters.size());
    const auto vertices = static_cast<std::size_t>(container.VertCount + addition.VertCount);
    arrays.Vertices.reserve(vertices);
    mesh.GetVertices(arrays.Vertices);
    mesh.GetNormals(arrays.Normals);
    mesh.GetBoneWeights(arrays.BoneWeights);
    mesh.GetUVs(0, arrays.Uvs);
    mesh.GetIndices(arrays.Triangles, 0);
    mesh.GetBindposes(arrays.BindPoses);
    // New data starts right behind the old. A container with 100 vertices and 2 meshes that gets
    // one source of 50 vertices has its vertex lists sized to 150, writes from 100 on and holds 3
    // bind poses.
    arrays.VertOffset = arrays.NormOffset = arrays.UvOffset = container.VertCount;
    arrays.TriOffset = container.TriCount;
    arrays.MeshOffset = container.MeshCount;
    arrays.Vertices.resize(vertices);
    arrays.Normals.resize(vertices);
    arrays.Uvs.resize(vertices);
    arrays.BoneWeights.resize(vertices);
    arrays.Triangles.resize(static_cast<std::size_t>(container.TriCount + addition.TriCount));
    arrays.BindPoses.resize(static_cast<std::size_t>(container.MeshCount + components));

    for (const engine::Ref<engine::MeshFilter>& ref : addition.Filters) {
        engine::MeshFilter* filter = ref.Get();
        if (filter == nullptr || !filter->SharedMesh()) continue;
        AddMeshFilterToContainer(*filter, arrays, worldToLocal);
        // Runs after the append, because the action may disable or destroy what the append reads.
        DoOnMergeAction(*filter, onMergeAction);
    }
    // What was written decides the sizes, so a source gone or changed since queueing leaves no gap.
    arrays.Vertices.resize(static_cast<std::size_t>(arrays.VertOffset));
    arrays.Normals.resize(static_cast<std::size_t>(arrays.VertOffset));
    arrays.Uvs.resize(static_cast<std::size_t>(arrays.VertOffset));
    arrays.BoneWeights.resize(static_cast<std::size_t>(arrays.VertOffset));
    arrays.Triangles.resize(static_cast<std::size_t>(arrays.TriOffset));
    arrays.BindPoses.resize(static_cast<std::size_t>(arrays.MeshOffset));
    // These are totals and not increments, since the offsets started at the container's old
    // counts. One vertex offset serves three sizes because normals and UVs are filled to one entry
    // per vertex.
    container.VertCount = container.NormCount = container.UvCount = arrays.VertOffset;
    container.TriCount = arrays.TriOffset;
    container.MeshCount = arrays.MeshOffset;

    mesh.Clear();
    mesh.SetVertices(arrays.Vertices);
    mesh.SetNormals(arrays.Normals);
    mesh.SetBindposes(arrays.BindPoses);
    mesh.SetBoneWeights(arrays.BoneWeights);
    mesh.SetUVs(0, arrays.Uvs);
    // The next merge reads the indices back from submesh 0 alone, so everything stays in one.
    mesh.SetSubMeshCount(1);
    mesh.SetTriangles(arrays.Triangles, 0);
}

// Takes only submesh 0 of the source. An override has to advance every offset by what it wrote,
// because MergeAddition cuts the lists to those offsets.
void MaterialMergedGroup::AddMeshFilterToContainer(engine::MeshFilter& meshFilter, MeshArrays& a,
                                                   const engine::Matrix4x4& worldToLocal) {
    const engine::Mesh& mesh = *meshFilter.SharedMesh();
    const std::span<const int> indices = mesh.Indices(0);
    // The lists were sized from the counts at queueing time; growing here covers a source that has
    // become larger since.
    Grow(a.Triangles, a.TriOffset + static_cast<int>(indices.size()) - 1);
    // Indices are moved to the source's place in the merged list: with VertOffset 100, the
    // triangle 0, 1, 2 becomes 100, 101, 102. This must precede the vertex loop, which advances
    // VertOffset.
    for (int index : indices) a.Triangles[static_cast<std::size_t>(a.TriOffset++)] = index + a.VertOffset;
    Grow(a.BindPoses, a.MeshOffset);
    a.BindPoses[static_cast<std::size_t>(a.MeshOffset)] = engine::Matrix4x4::Identity();
    // Applied right to left: source space to world, then world to the parent's space.
    const engine::Matrix4x4 transform = worldToLocal * meshFilter.GetTransform()->LocalToWorldMatrix();
    const int start = a.VertOffset;
    const int count = mesh.VertexCount();
    Grow(a.Vertices, start + count - 1);
    Grow(a.Normals, start + count - 1);
    Grow(a.Uvs, start + count - 1);
    Grow(a.BoneWeights, start + count - 1);
    for (const engine::Vector3& vertex : mesh.Vertices()) {
        // Binds the vertex wholly to the source's own bone, whose number is the source's position
        // in the container and matches the bind pose stored above.
        engine::BoneWeight weight;
        weight.boneIndex0 = a.MeshOffset;
        weight.weight0 = 1.0f;
        a.BoneWeights[static_cast<std::size_t>(a.VertOffset)] = weight;
        a.Vertices[static_cast<std::size_t>(a.VertOffset++)] = transform.MultiplyPoint3x4(vertex);
    }
    // Normals keep the source's scale. Missing normals and UVs are padded so every channel keeps one
    // entry per vertex.
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The substitute normal is not transformed, so it points along negative z of the merged
        // mesh however the source is turned.
        a.Normals[static_cast<std::size_t>(a.NormOffset++)] = at < mesh.Normals().size()
                                                                  ? transform.MultiplyVector(mesh.Normals()[at])
                                                                  : engine::Vector3{0.0f, 0.0f, -1.0f};
        a.Uvs[static_cast<std::size_t>(a.UvOffset++)] =
            at < mesh.UVs(0).size() ? mesh.UVs(0)[at] : engine::Vector2{0.0f, 0.0f};
    }
    // Advanced last, since the bind pose and all bone weights of this source use the old value.
    a.MeshOffset += 1;
}

} // namespace quarnis::Vanto::Render
