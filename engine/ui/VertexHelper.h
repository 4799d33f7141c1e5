#pragma once
// The builder a graphic fills its mesh with: vertices (UIVertex.h) and the triangles between them.
// Its lists keep their room across Clear, so rebuilding a mesh of the same size allocates nothing.
// A triangle that names a vertex not yet added, or a vertex read or written outside the list, is
// refused with an error.

#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/ui/UIVertex.h"

#include <cstdint>
#include <vector>

namespace engine {

class VertexHelper {
public:
    int CurrentVertCount() const { return static_cast<int>(_vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(_indices.size()); }

    void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
    void AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1 = {}, Vector4 uv2 = {}, Vector4 uv3 = {});
    void AddTriangle(int index0, int index1, int index2);
    // Reads vertex `index` into `vertex`.
    void PopulateUIVertex(UIVertex& vertex, int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);
    void Clear() {
        _vertices.clear();
        _indices.clear();
    }

    const std::vector<UIVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

private:
    bool Holds(int index, const char* what) const;

    std::vector<UIVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace engine
