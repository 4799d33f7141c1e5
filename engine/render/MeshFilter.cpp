/*
 * Gives the filter its own mesh on the first GetMesh() call; later calls return that same copy
 * until SetSharedMesh clears _own.
 */
#include "engine/render/MeshFilter.h"

#include "engine/assets/DescribedTypeOf.h"

namespace engine {

ENGINE_REGISTER_TYPE(MeshFilter, "Engine.MeshFilter", "Engine", Component);

const std::shared_ptr<Mesh>& MeshFilter::GetMesh() {
    if (!_own) {
        // A destroyed shared mesh counts as none, giving an empty mesh named " Instance".
        const bool shared = _sharedMesh && !_sharedMesh->IsDestroyed();
        std::shared_ptr<Mesh> copy = shared ? Mesh::Create(*_sharedMesh) : Mesh::Create();
        copy->SetName((shared ? _sharedMesh->Name() : std::string()) + " Instance");
        _sharedMesh = std::move(copy);
        _own = true;
    }
    return _sharedMesh;
}

} // namespace engine
