/*
 * Queues meshes by material and hands the queued work to one MaterialMeshGroup per material. The
 * enqueue and removal calls find or create the group, pass the request on and raise a shared dirty
 * flag; Apply, called directly or from LateUpdate, then runs the groups and lowers the flag.
 * Groups are owned by a list in creation order, while two dictionaries point into it, by material
 * for additions and by group id for removals. New containers are built by the factory method at
 * the end, which the groups receive as a callback.
 */
#include "visuals/meshes/MeshMerger.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

#include <stdexcept>

namespace quarnis::Vanto::Render::MeshMerge {
namespace {

// Exactly 65,535 vertices pass and 65,536 throw. Callers check before GroupFor, so a refused mesh
// leaves no new group behind.
void CheckSize(const engine::Mesh& mesh) {
    if (mesh.VertexCount() > MeshMerger::kMaxVertexCount) throw std::runtime_error("Model is too large (>65,535)");
}

} // namespace

void MeshMerger::Awake() { _cachedTransform = GetTransform(); }

void MeshMerger::LateUpdate() {
    // The automatic path passes None; to use another action, call Apply before this runs. That
    // call clears the dirty flag, so this one then does nothing.
    if (AutoApply) Apply(OnMergeAction::None);
}

MaterialMeshGroup* MeshMerger::FindGroup(const std::shared_ptr<engine::Material>& material) const {
    const auto found = MaterialGroupDict.find(material.get());
    return found != MaterialGroupDict.end() ? found->second : nullptr;
}

// initializeFirstContainer counts only when the group is created; a group that exists is returned
// as it is.
MaterialMeshGroup& MeshMerger::GroupFor(const std::shared_ptr<engine::Material>& material,
                                        bool initializeFirstContainer) {
    if (MaterialMeshGroup* group = FindGroup(material)) return *group;
    // The callback captures this merger, so it must not be called after the merger is gone.
    auto factory = [this](engine::Transform* parent, const std::shared_ptr<engine::Material>& m) {
        return DefaultMeshContainerFactory(parent, m);
    };
    // Each group has its own allocation, so the raw pointers in both dictionaries stay valid when
    // the list grows.
    _groups.push_back(std::make_unique<MaterialMeshGroup>(material, GetTransform(), factory, initializeFirstContainer));
    MaterialMeshGroup* group = _groups.back().get();
    MaterialGroupDict[material.get()] = group;
    GroupDict[group->ID()] = group;
    return *group;
}

MergedMeshID MeshMerger::EnqueueFilter(engine::MeshFilter& meshFilter,
                                       MeshModification::IMeshModification* meshModification) {
    const std::shared_ptr<engine::Mesh>& mesh = meshFilter.SharedMesh();
    auto* renderer = meshFilter.GetComponent<engine::MeshRenderer>();
    // A negative instance id marks a mesh made at run time. EnqueueMesh has no such test and takes
    // these meshes too.
    if (!mesh || mesh->GetInstanceID() < 0 || renderer == nullptr) return MergedMeshID::GetInvalid();
    CheckSize(*mesh);
    MaterialMeshGroup& group = GroupFor(renderer->SharedMaterial(), false);
    const MergedMeshID id = group.EnqueueMesh(meshFilter, meshModification);
    _dirtyFlag = true;
    return id;
}

MergedMeshID MeshMerger::EnqueueMesh(const std::shared_ptr<engine::Material>& material,
                                     std::shared_ptr<engine::Mesh> mesh, const engine::Matrix4x4& localToWorldMatrix,
                                     MeshModification::IMeshModification* meshModification) {
    if (!mesh) return MergedMeshID::GetInvalid();
    CheckSize(*mesh);
    MaterialMeshGroup& group = GroupFor(material, false);
    const MergedMeshID id = group.EnqueueMesh(std::move(mesh), localToWorldMatrix, meshModification);
    _dirtyFlag = true;
    return id;
}

bool MeshMerger::EnqueueMeshRemoval(MergedMeshID mergedMeshID) {
    // The key is narrowed to the dictionary's 16-bit type. An unknown group, or a group that
    // refuses the id, leaves the dirty flag as it was.
    const auto found = GroupDict.find(static_cast<std::uint16_t>(mergedMeshID.GroupID()));
    if (found == GroupDict.end()) return false;
    if (!found->second->EnqueueMeshRemoval(mergedMeshID)) return false;
    _dirtyFlag = true;
    return true;
}

void MeshMerger::InitializeMaterialMergedMesh(const std::shared_ptr<engine::Material>& material) {
    GroupFor(material, true);
}

void MeshMerger::Apply(OnMergeAction onMergeAction) {
    if (!_dirtyFlag) return;
    engine::Transform* target = GetTargetTransform();
    // The flag covers the whole merger, so every group is called, including those with nothing
    // queued.
    for (const std::unique_ptr<MaterialMeshGroup>& group : _groups) {
        if (ApplyWorldToLocalMatrix && target != nullptr) {
            // The matrix is read at apply time, so it reflects where the target stands now, not
            // where it stood when the meshes were queued.
            const engine::Matrix4x4 worldToLocal = target->WorldToLocalMatrix();
            group->Apply(&worldToLocal, onMergeAction);
        } else {
            group->Apply(nullptr, onMergeAction);
        }
    }
    // Cleared last: if a group throws, the merger stays dirty and the next Apply runs again.
    _dirtyFlag = false;
}

MeshMerger::FilterList MeshMerger::GetMergedMeshForMaterial(const std::shared_ptr<engine::Material>& material,
                                                            FilterList destList) const {
    MaterialMeshGroup* group = FindGroup(material);
    if (group == nullptr) return destList;
    if (!destList) {
        destList.emplace();
        destList->reserve(group->SubMeshContainers.size());
    }
    for (const std::unique_ptr<SubMeshContainer>& container : group->SubMeshContainers)
        destList->push_back(container->MeshFilter.Get());
    return destList;
}

MeshMerger::FilterList MeshMerger::GetMergedMeshes(FilterList destList) const {
    // Without groups an absent list stays absent; with groups that hold no containers it comes
    // back present but empty.
    if (_groups.empty()) return destList;
    if (!destList) {
        std::size_t total = 0;
        for (const std::unique_ptr<MaterialMeshGroup>& group : _groups) total += group->SubMeshContainers.size();
        destList.emplace();
        destList->reserve(total);
    }
    for (const std::unique_ptr<MaterialMeshGroup>& group : _groups)
        for (const std::unique_ptr<SubMeshContainer>& container : group->SubMeshContainers)
            destList->push_back(container->MeshFilter.Get());
    return destList;
}

engine::Transform* MeshMerger::GetTargetTransform() const {
    // Setting the flag without a transform falls back to the merger's own. Before Awake the cache
    // is still null, hence the second fallback.
    if (SpecifyTargetTransform && TargetTransform != nullptr) return TargetTransform;
    return _cachedTransform != nullptr ? _cachedTransform : GetTransform();
}

engine::MeshFilter* MeshMerger::DefaultMeshContainerFactory(engine::Transform* parentTransform,
                                                            const std::shared_ptr<engine::Material>& material) {
    engine::SceneObject* object = engine::SceneObject::Create();
    engine::Transform* transform = object->GetTransform();
    // Parented without keeping the world pose and then given an identity local pose, the container
    // shares its parent's space exactly.
    transform->SetParent(parentTransform, false);
    transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform->SetLocalRotation(engine::Quaternion::Identity());
    transform->SetLocalScale({1.0f, 1.0f, 1.0f});

    std::shared_ptr<engine::Mesh> mesh = engine::Mesh::Create();
    if (parentTransform != nullptr) mesh->SetName(parentTransform->GetSceneObject()->Name());
    if (MarkMeshDynamic) mesh->MarkDynamic();

    auto* filter = object->AddComponent<engine::MeshFilter>();
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    filter->SetSharedMesh(std::move(mesh));

    // The general settings apply unless a custom entry names this very material object. The first
    // match wins, so later entries for the same material have no effect. The pointer refers into
    // the merger's own members, which do not change during this call.
    const MeshMerge::RendererSettings* settings = &RendererSettings;
    for (const MaterialRendererSettings& custom : CustomSettings) {
        if (custom.TargetMaterial.get() == material.get()) {
            settings = &custom.Settings;
            break;
        }
    }
    // The replacement affects only what is drawn; the group is still looked up by the original
    // material.
    renderer->SetSharedMaterial(settings->ChangeMaterial ? settings->NewMaterial : material);
    renderer->SetShadowCasting(settings->CastShadows);
    renderer->SetReceiveShadows(settings->ReceiveShadows);
    renderer->SetLightProbeUsage(settings->ProbesEnabled ? engine::LightProbeUsage::BlendProbes
                                                         : engine::LightProbeUsage::Off);
    renderer->SetReflectionProbeUsage(settings->ProbesEnabled ? engine::ReflectionProbeUsage::BlendProbes
                                                              : engine::ReflectionProbeUsage::Off);
    renderer->SetAllowOcclusionWhenDynamic(settings->DynamicOccluded);
    return filter;
}

} // namespace quarnis::Vanto::Render::MeshMerge
