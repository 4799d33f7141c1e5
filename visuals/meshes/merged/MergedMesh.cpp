/*
 * Sorts source meshes into groups by material and has the groups build the combined containers.
 * Enqueue is the single way in: it filters out unusable sources, finds or makes the material's
 * group and hands the mesh over, while MergeEnqueued later runs all groups with one action.
 * _groups owns the groups and MaterialGroupDict only points into them, so the two must be filled
 * and cleared together.
 */
#include "visuals/meshes/merged/MergedMesh.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <stdexcept>

namespace quarnis::Vanto::Render {
namespace {

// The cast to int matters because an OnMergeAction can carry a number outside its named values: 3
// passes, 4 or -1 throws.
void CheckAction(OnMergeAction onMergeAction) {
    const int action = static_cast<int>(onMergeAction);
    if (action < 0 || action > 3) throw std::out_of_range("onMergeAction");
}

} // namespace

void MergedMesh::Awake() { _cachedTransform = GetTransform(); }

// Gives null for a material that has no group yet. A null material is a valid key, so sources
// without one share a group.
MaterialMergedGroup* MergedMesh::FindGroup(const std::shared_ptr<engine::Material>& material) const {
    const auto found = MaterialGroupDict.find(material.get());
    return found != MaterialGroupDict.end() ? found->second : nullptr;
}

// The parent counts only when a material is seen for the first time; later sources of that
// material join the existing group, whatever parent they bring.
void MergedMesh::Enqueue(engine::MeshFilter& meshFilter, engine::Transform* parentForNewGroup) {
    const std::shared_ptr<engine::Mesh>& mesh = meshFilter.SharedMesh();
    auto* renderer = meshFilter.GetComponent<engine::MeshRenderer>();
    // A source without a mesh or a renderer, or with a negative mesh id, is skipped silently,
    // whereas an oversized mesh throws.
    if (!mesh || mesh->GetInstanceID() < 0 || renderer == nullptr) return;
    // Refused before a group is made for it.
    if (mesh->VertexCount() > MaterialMergedGroup::kMaxVertexCount)
        throw std::runtime_error("Model is too large (>65,535)");
    const std::shared_ptr<engine::Material>& material = renderer->SharedMaterial();
    MaterialMergedGroup* group = FindGroup(material);
    if (group == nullptr) {
        _groups.push_back(std::make_unique<MaterialMergedGroup>(parentForNewGroup));
        // The raw pointer stays good when _groups grows, since the vector moves the unique_ptr and
        // not the group.
        group = _groups.back().get();
        group->Material = material;
        MaterialGroupDict[material.get()] = group;
    }
    group->EnqueueMesh(meshFilter);
}

MergedMesh& MergedMesh::EnqueueFilter(engine::MeshFilter& meshFilter) {
    Enqueue(meshFilter, GetTargetTransform());
    return *this;
}

MergedMesh& MergedMesh::EnqueueFilter(engine::SceneObject* object) {
    if (object == nullptr) return *this;
    object->GetComponentsInChildren(false, _found);
    for (engine::MeshFilter* filter : _found) EnqueueFilter(*filter);
    return *this;
}

// Merges under this object's own transform, ignoring TargetTransform, which only the EnqueueFilter
// path uses. Sources queued earlier are merged along with the list, as MergeEnqueued runs every
// group.
void MergedMesh::MergeCustomOldschool(const std::vector<engine::MeshFilter*>& meshFilters,
                                      OnMergeAction onMergeAction) {
    CheckAction(onMergeAction);
    for (engine::MeshFilter* filter : meshFilters)
        if (filter != nullptr) Enqueue(*filter, _cachedTransform != nullptr ? _cachedTransform : GetTransform());
    MergeEnqueued(onMergeAction);
}

void MergedMesh::MergeChildrenWith(OnMergeAction onMergeAction) {
    GetSceneObject()->GetComponentsInChildren(false, _found);
    // Walks a copy, so the list in use does not depend on _found, which the next search refills.
    const std::vector<engine::MeshFilter*> filters = _found;
    MergeCustomOldschool(filters, onMergeAction);
}

void MergedMesh::MergeEnqueued(OnMergeAction onMergeAction) {
    // Each group checks the action before it changes anything.
    for (const std::unique_ptr<MaterialMergedGroup>& group : _groups) group->AddMeshes(onMergeAction);
}

// The container objects are reached through the groups, so they are destroyed before the groups
// go. Filters is emptied too, so MergeMeshFilters adds no sources until it is refilled.
void MergedMesh::Clear() {
    for (const std::unique_ptr<MaterialMergedGroup>& group : _groups)
        for (const std::unique_ptr<MaterialGroupContainer>& container : group->SubMeshContainers)
            if (engine::MeshFilter* filter = container->MeshFilter.Get())
                engine::Object::Destroy(filter->GetSceneObject());
    _groups.clear();
    MaterialGroupDict.clear();
    Filters.clear();
}

// Setting the flag without a transform falls back to the component's own.
engine::Transform* MergedMesh::GetTargetTransform() const {
    if (SpecifyTargetTransform && TargetTransform != nullptr) return TargetTransform;
    return _cachedTransform != nullptr ? _cachedTransform : GetTransform();
}

engine::MeshFilter* MergedMesh::DefaultMeshContainerFactory(engine::Transform* parentTransform,
                                                            const std::shared_ptr<engine::Material>& material) {
    engine::SceneObject* object = engine::SceneObject::Create();
    engine::Transform* transform = object->GetTransform();
    transform->SetParent(parentTransform, false);
    // An identity local pose makes the container's space the same as its parent's.
    transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform->SetLocalRotation(engine::Quaternion::Identity());
    transform->SetLocalScale({1.0f, 1.0f, 1.0f});
    std::shared_ptr<engine::Mesh> mesh = engine::Mesh::Create();
    if (parentTransform != nullptr) mesh->SetName(parentTransform->GetSceneObject()->Name());
    auto* filter = object->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(std::move(mesh));
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return filter;
}

} // namespace quarnis::Vanto::Render
