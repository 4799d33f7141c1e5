#pragma once
// A component that rewrites the mesh its object's graphic generates, at every rebuild of that mesh,
// in the order of the components. A graphic with an enabled modifier is recorded with its vertices.

namespace engine {

class VertexHelper;

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vertices) = 0;
    // Whether it takes part now (an enabled behaviour).
    virtual bool ModifiesMesh() const = 0;
};

} // namespace engine
