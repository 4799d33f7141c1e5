#pragma once
// A cube for the canvas mesh tests, spanning -1..1, with outward-wound faces of four vertices each in
// the order -z, +z, -x, +x, -y, +y; each face's uv is the middle of its own column of six
// (u = (face + 0.5) / 6), so a six-texel strip gives every face a colour.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

#include <cmath>
#include <memory>
#include <vector>

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering::test {

inline std::shared_ptr<engine::Mesh> Cube(bool withNormals = true) {
    using engine::Vector3;
    const Vector3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}};
    std::vector<Vector3> vertices, vertexNormals;
    std::vector<engine::Vector2> uvs;
    std::vector<int> indices;
    for (int f = 0; f < 6; ++f) {
        const Vector3 n = normals[f];
        // u x v = n, so the triangles (a, b, c) and (a, c, d) wind outwards.
        const Vector3 u = std::abs(n.y) > 0.5f ? Vector3{n.y, 0, 0} : Vector3::Cross({0, 1, 0}, n);
        const Vector3 v = Vector3::Cross(n, u);
        const int base = static_cast<int>(vertices.size());
        for (const Vector3 corner : {n - u - v, n + u - v, n + u + v, n - u + v}) {
            vertices.push_back(corner);
            vertexNormals.push_back(n);
            uvs.push_back({(static_cast<float>(f) + 0.5f) / 6.0f, 0.5f});
        }
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }
    auto mesh = engine::Mesh::Create();
    mesh->SetName("Cube");
    mesh->SetVertices(vertices);
    if (withNormals) mesh->SetNormals(vertexNormals);
    mesh->SetUVs(0, uvs);
    mesh->SetSubMeshCount(1);
    mesh->SetTriangles(indices, 0);
    return mesh;
}

} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering::test
