#pragma once
// Remembers the mesh its object's mesh component showed when the wrapper was made, so that a modified
// mesh can be swapped in and the original shown again.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <memory>

namespace quarnis::Vanto::Render::MeshModification {

class MeshModificationWrapper : public engine::Component {
public:
    const std::shared_ptr<engine::Mesh>& OriginalMesh() const { return _originalMesh; }
    engine::MeshFilter* Filter() const { return _meshFilter.Get(); }

    void SetModifiedMesh(std::shared_ptr<engine::Mesh> modifiedMesh);
    // Shows the original again; the mesh shown until then is destroyed when asked and it is not the original.
    void RestoreOriginalMesh(bool destroyModifiedMesh);
    void SetNewOriginalMesh(std::shared_ptr<engine::Mesh> modifiedMesh);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::MeshFilter> _meshFilter;
    std::shared_ptr<engine::Mesh> _originalMesh;
};

} // namespace quarnis::Vanto::Render::MeshModification
