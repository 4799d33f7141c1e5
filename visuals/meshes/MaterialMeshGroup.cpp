/*
 * Gathers additions and removals for one material and carries them out together in Apply.
 * Enqueueing hands out an id and creates a record shared by the queue and the dictionary; a
 * removal finds the record by that id and marks it. Each of these sets the dirty flag and leaves
 * the containers' meshes alone until Apply, which first assigns queued meshes to containers and
 * then runs the updates. Group ids come from a process-wide counter without locking.
 */
#include "visuals/meshes/MaterialMeshGroup.h"

#include "visuals/meshes/MeshArrays.h"
#include "visuals/meshes/SubMeshContainerUpdater.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quarnis::Vanto::Render::MeshMerge {
namespace {

std::uint16_t& GroupCounter() {
    static std::uint16_t counter = 0;
    return counter;
}

[[maybe_unused]] const bool s_statics = [] {
    // After the reset the next group gets id 1 again, so a handle kept from before can equal a new
    // one.
    engine::Statics::Register("quarnis.MeshMerge.MaterialMeshGroup", [] { GroupCounter() = 0; });
    return true;
}();

// The range has to grow with the enumeration: a new action numbered 4 would make Apply throw while
// additions wait.
bool IsKnown(OnMergeAction action) {
    const int value = static_cast<int>(action);
    return value >= 0 && value <= 3;
}

} // namespace

std::uint16_t MaterialMeshGroup::CurrentGroupID() { return GroupCounter(); }
void MaterialMeshGroup::SetCurrentGroupID(std::uint16_t id) { GroupCounter() = id; }

MaterialMeshGroup::MaterialMeshGroup(std::shared_ptr<engine::Material> material, engine::Transform* parentTransform,
                                     MeshContainerFactory factoryMethod, bool initializeFirstContainer)
    : Material(std::move(material)), ParentTransform(parentTransform), ContainerFactory(std::move(factoryMethod)) {
    // Group 0 would make every id of the group invalid, so the counter skips it when it wraps.
    std::uint16_t next = static_cast<std::uint16_t>(GroupCounter() + 1);
    // From 65535 the sum is 65536, which narrows to 0 and becomes 1 here.
    if (next == 0) next = 1;
    GroupCounter() = next;
    _id = next;
    // Otherwise Apply opens the first container once a mesh needs one.
    if (initializeFirstContainer) SubMeshContainers.push_back(GetNewMaterialGroupContainer());
}

// The increment comes first, so the first mesh gets 1 and 0 stays invalid. Removing a mesh does
// not free its id for reuse.
MergedMeshID MaterialMeshGroup::GetNewMeshID() { return {_id, ++_currentSubMeshID}; }

// Without a factory the container is built around a null component.
std::unique_ptr<SubMeshContainer> MaterialMeshGroup::GetNewMaterialGroupContainer() {
    engine::MeshFilter* filter = ContainerFactory ? ContainerFactory(ParentTransform, Material) : nullptr;
    return std::make_unique<SubMeshContainer>(filter);
}

MergedMeshID MaterialMeshGroup::EnqueueMesh(engine::MeshFilter& meshFilter,
                                            MeshModification::IMeshModification* meshModification) {
    const MergedMeshID id = GetNewMeshID();
    RegisterEnqueuedMesh(EnqueuedMesh(meshFilter, id, meshModification), id.ID());
    return id;
}

MergedMeshID MaterialMeshGroup::EnqueueMesh(std::shared_ptr<engine::Mesh> mesh,
                                            const engine::Matrix4x4& localToWorldMatrix,
                                            MeshModification::IMeshModification* meshModification) {
    const MergedMeshID id = GetNewMeshID();
    RegisterEnqueuedMesh(EnqueuedMesh(std::move(mesh), localToWorldMatrix, id, meshModification), id.ID());
    return id;
}

void MaterialMeshGroup::RegisterEnqueuedMesh(EnqueuedMesh enqueuedMesh, std::uint32_t subMeshID) {
    // Taken before the entry is moved into the queue, as the move empties its pointer.
    std::shared_ptr<SubMeshDetail> detail = enqueuedMesh.SubMeshDetail;
    SubMeshAdditions.push_back(std::move(enqueuedMesh));
    if (!SubMeshInfoDictionary) {
        SubMeshInfoDictionary = std::make_unique<std::unordered_map<std::uint32_t, std::shared_ptr<SubMeshDetail>>>();
        SubMeshInfoDictionary->reserve(30);
    }
    (*SubMeshInfoDictionary)[subMeshID] = std::move(detail);
    _dirtyFlag = true;
}

bool MaterialMeshGroup::EnqueueMeshRemoval(MergedMeshID mergedMeshID) {
    if (!SubMeshInfoDictionary) return false;
    // Only the id within the group is looked up. The group part is not compared, so a handle must
    // go to the group that issued it.
    const auto found = SubMeshInfoDictionary->find(mergedMeshID.ID());
    if (found == SubMeshInfoDictionary->end()) return false;
    // A copy of the pointer, because the dictionary's own is erased before the queue is searched
    // for this record.
    const std::shared_ptr<SubMeshDetail> detail = found->second;
    detail->MarkForDeletion();
    SubMeshInfoDictionary->erase(found);
    // A mesh still waiting is not copied at all.
    std::erase_if(SubMeshAdditions, [&](const EnqueuedMesh& entry) { return entry.SubMeshDetail == detail; });
    _dirtyFlag = true;
    return true;
}

void MaterialMeshGroup::DoOnMergeAction(const EnqueuedMesh& entry, OnMergeAction onMergeAction) {
    engine::MeshFilter* filter = entry.Filter.Get();
    if (filter == nullptr) return;
    switch (onMergeAction) {
    case OnMergeAction::None: break;
    case OnMergeAction::DisableRenderer:
        if (auto* renderer = filter->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
        break;
    case OnMergeAction::DeactivateParentGO: filter->GetSceneObject()->SetActive(false); break;
    case OnMergeAction::DestroyParentGO: engine::Object::Destroy(filter); break;
    }
}

void MaterialMeshGroup::Apply(const engine::Matrix4x4* containerWorldToLocal, OnMergeAction onMergeAction) {
    // With an empty queue the action is not used, so an unknown value passes.
    if (!SubMeshAdditions.empty() && !IsKnown(onMergeAction)) throw std::out_of_range("onMergeAction");
    std::vector<SubMeshContainerUpdater> updaters;
    updaters.reserve(SubMeshContainers.size() + 1);
    // Entry i of updaters belongs to container i, and new containers are appended to both lists to
    // keep it so. The containers are held by pointer, so they stay in place when their list grows.
    for (const std::unique_ptr<SubMeshContainer>& container : SubMeshContainers) updaters.emplace_back(*container);

    for (const EnqueuedMesh& entry : SubMeshAdditions) {
        // More than an empty container takes: no container is opened for it.
        if (entry.SubMeshDetail->VertexCount > SubMeshContainerUpdater::kMaxVertexCount) {
            engine::Log::Error("MaterialMeshGroup: mesh " + entry.SubMeshDetail->MergedMeshID.ToString() + " has " +
                               std::to_string(entry.SubMeshDetail->VertexCount) +
                               " vertices, more than a container takes; it is not merged");
            // With the record gone, a later removal of this id returns false. Skipping the rest
            // also leaves the source object untouched by the merge action.
            if (SubMeshInfoDictionary) SubMeshInfoDictionary->erase(entry.SubMeshDetail->MergedMeshID.ID());
            continue;
        }
        // Each mesh starts again at the first container, so a small one can fill room that a
        // larger one before it could not use.
        std::size_t i = 0;
        while (true) {
            if (i == updaters.size()) {
                SubMeshContainers.push_back(GetNewMaterialGroupContainer());
                updaters.emplace_back(*SubMeshContainers.back());
            }
            // Acceptance is the normal way out of the loop, so a newly opened container has to
            // take whatever passed the vertex check above.
            if (updaters[i].TryToAddNewMesh(entry)) break;
            ++i;
        }
        // Runs before the containers are updated. The entry has its own mesh pointer and the
        // matrix read at queueing, so neither depends on the component any more.
        DoOnMergeAction(entry, onMergeAction);
    }

    int vertexCapacity = 0;
    int indexCapacity = 0;
    for (const SubMeshContainerUpdater& updater : updaters) {
        if (!updater.NeedsUpdate()) continue;
        // The two maxima are independent: containers needing 300 vertices with 900 indices and 500
        // with 600 give capacities of 500 and 900, enough for either.
        vertexCapacity = std::max(vertexCapacity, updater.VertexCount() + updater.RemovingVertexCount());
        indexCapacity = std::max(indexCapacity, updater.IndexCount() + updater.RemovingIndexCount());
    }
    MeshArrays arrays(vertexCapacity, indexCapacity);
    for (SubMeshContainerUpdater& updater : updaters) {
        updater.ApplyUpdate(containerWorldToLocal, &arrays);
        // All updaters share these arrays, so they are reset before the next container uses them.
        arrays.Reset();
    }
    SubMeshAdditions.clear();
    _dirtyFlag = false;
}

} // namespace quarnis::Vanto::Render::MeshMerge
