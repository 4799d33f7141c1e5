/*
 * Holds on to an original mesh while others are shown through the same mesh component. Awake
 * captures both, the setters change what is shown, and OnDestroy lets go of them. Without a mesh
 * component nothing is shown.
 */
#include "visuals/meshes/MeshModificationWrapper.h"

#include "engine/core/SceneObject.h"

namespace quarnis::Vanto::Render::MeshModification {

void MeshModificationWrapper::Awake() {
    engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
    _meshFilter = engine::Ref<engine::MeshFilter>(filter);
    _originalMesh = filter != nullptr ? filter->SharedMesh() : nullptr;
}

void MeshModificationWrapper::OnDestroy() {
    _meshFilter = {};
    _originalMesh.reset();
}

void MeshModificationWrapper::SetModifiedMesh(std::shared_ptr<engine::Mesh> modifiedMesh) {
    if (engine::MeshFilter* filter = _meshFilter.Get()) filter->SetSharedMesh(std::move(modifiedMesh));
}

void MeshModificationWrapper::RestoreOriginalMesh(bool destroyModifiedMesh) {
    engine::MeshFilter* filter = _meshFilter.Get();
    if (filter == nullptr) return;
    // This shared pointer keeps the shown mesh's object in memory until the component has been
    // switched over.
    const std::shared_ptr<engine::Mesh> current = filter->SharedMesh();
    if (destroyModifiedMesh && current && current != _originalMesh) engine::Object::Destroy(current.get());
    filter->SetSharedMesh(_originalMesh);
}

void MeshModificationWrapper::SetNewOriginalMesh(std::shared_ptr<engine::Mesh> modifiedMesh) {
    // The new original is remembered even when the mesh component is gone.
    _originalMesh = std::move(modifiedMesh);
    if (engine::MeshFilter* filter = _meshFilter.Get()) filter->SetSharedMesh(_originalMesh);
}

} // namespace quarnis::Vanto::Render::MeshModification
