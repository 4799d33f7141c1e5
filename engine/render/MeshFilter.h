#pragma once
// Holds the mesh its object's mesh renderer draws. GetMesh() makes the filter's own copy of the shared
// mesh (an empty one when it has none), named "<name> Instance", which from then on is also its
// shared mesh, so editing it changes this object only; setting a shared mesh drops the copy.

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;

    const std::shared_ptr<Mesh>& SharedMesh() const { return _sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        _sharedMesh = std::move(mesh);
        _own = false;
    }
    const std::shared_ptr<Mesh>& GetMesh();
    bool HasOwnMesh() const { return _own; }

    template <class V>
    void Fields(V& v) {
        v.Property(
            "sharedMesh", [this] { return _sharedMesh; },
            [this](std::shared_ptr<Mesh> mesh) { SetSharedMesh(std::move(mesh)); });
    }

private:
    std::shared_ptr<Mesh> _sharedMesh;
    bool _own = false;
};

} // namespace engine
