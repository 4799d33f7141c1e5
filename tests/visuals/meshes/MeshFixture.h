#pragma once
// Meshes for the merger tests: stored meshes (positive instance ids, as read from files) of any
// vertex count, laid out as a strip of triangles, and scene objects that draw them.

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/TempPath.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

class MeshFixture : public engine::test::EngineTest {
protected:
    MeshFixture() : _root(engine::testing::MakeUniqueTempFolder("meshes")) { engine::Resources::SetAssetsRoot(_root); }
    ~MeshFixture() override {
        std::error_code error;
        std::filesystem::remove_all(_root, error);
    }

    // `count` vertices at (i, 0, 0) with UV (i, 1) and normal (0, 0, 2); triangles (i, i+1, i+2) for
    // every third i, so every index points inside the mesh.
    std::shared_ptr<engine::Mesh> StoredMesh(int count, bool normals = true) {
        const std::string path = "Meshes/M" + std::to_string(_next++);
        const std::filesystem::path file = _root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << R"({"$type": "Mesh"})";
        std::shared_ptr<engine::Mesh> mesh = engine::Resources::Load<engine::Mesh>(path);
        Fill(*mesh, count, normals);
        return mesh;
    }

    static void Fill(engine::Mesh& mesh, int count, bool normals) {
        std::vector<engine::Vector3> vertices;
        std::vector<engine::Vector2> uvs;
        for (int i = 0; i < count; ++i) {
            vertices.push_back({static_cast<float>(i), 0.0f, 0.0f});
            uvs.push_back({static_cast<float>(i), 1.0f});
        }
        mesh.SetVertices(vertices);
        mesh.SetUVs(0, uvs);
        if (normals) mesh.SetNormals(std::vector<engine::Vector3>(static_cast<std::size_t>(count), {0.0f, 0.0f, 2.0f}));
        std::vector<int> triangles;
        for (int i = 0; i + 2 < count; i += 3) triangles.insert(triangles.end(), {i, i + 1, i + 2});
        mesh.SetSubMeshCount(1);
        mesh.SetTriangles(triangles, 0);
    }

    // An object drawing `mesh` with `material`.
    engine::MeshFilter* Source(const std::shared_ptr<engine::Mesh>& mesh,
                               const std::shared_ptr<engine::Material>& material,
                               engine::Vector3 position = {0.0f, 0.0f, 0.0f}) {
        engine::SceneObject* object = engine::SceneObject::Create("Source");
        object->GetTransform()->SetPosition(position);
        auto* filter = object->AddComponent<engine::MeshFilter>();
        filter->SetSharedMesh(mesh);
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        return filter;
    }

    static std::shared_ptr<engine::Material> NewMaterial() { return engine::Material::Create(nullptr); }

private:
    std::filesystem::path _root;
    int _next = 0;
};

} // namespace quarnis::test
