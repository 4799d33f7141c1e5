#pragma once
// A source of triangles for a canvas mesh renderer (CanvasMeshRenderer.h): each rebuild it appends a
// mesh to the renderer's UI mesh, transformed into the element, its triangles sorted back to front
// per sub-mesh and its back faces dropped. All providers share one set of scratch lists and one
// temporary mesh: population runs on the main thread only, never in parallel.

#include "engine/core/ObjectId.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"

#include <memory>
#include <utility>
#include <vector>

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering {

class ACanvasMeshProvider : public engine::ScriptBehaviour {
public:
    // One triangle of a sub-mesh: its vertices, the sum of their transformed depths and the (not
    // normalised) cross product of its transformed edges v2 - v1 and v3 - v1.
    struct Triangle {
        int v1 = 0;
        int v2 = 0;
        int v3 = 0;
        float z = 0.0f;
        engine::Vector3 normal;
    };

    // Which texture-coordinate set of the mesh feeds the UI vertices.
    int UVChannel = 0;

    virtual void OnPopulateMesh(engine::VertexHelper& vh, const engine::Matrix4x4& transformation,
                                const engine::Matrix4x4& normalsTransform, engine::Color tint) = 0;
    virtual std::shared_ptr<engine::Material> GetMaterial() const = 0;
    virtual void SetMaterial(std::shared_ptr<engine::Material> material) = 0;
    // The material's main texture; none without a material.
    virtual std::shared_ptr<engine::Texture> GetMainTexture() const;
    // Runs when the provider is added or reset while authoring: picks up what it draws from its object.
    virtual void Reset() {}

    template <class V>
    void Fields(V& v) {
        v("UVChannel", UVChannel);
    }

protected:
    // The tint times the material's "_Color" when it has one; what every vertex added next carries.
    static void SetDrawColor(engine::Color tint, const engine::Material* material);
    // Appends `mesh` (see the file's comment). A sub-mesh whose indices are not whole triangles or name
    // a vertex the mesh lacks is skipped with one error naming the mesh and the sub-mesh.
    void AddMesh(engine::VertexHelper& vh, const engine::Mesh& mesh, const engine::Matrix4x4& transformation,
                 const engine::Matrix4x4& normalTransform) const;
    // A renderer's shared material (none without a renderer), and its setting.
    static std::shared_ptr<engine::Material> SharedMaterialOf(const engine::Renderer* renderer);
    static void SetSharedMaterialOf(engine::Renderer* renderer, std::shared_ptr<engine::Material> material);
    // The mesh a skinned pose is baked into, made on first use.
    static engine::Mesh& TemporaryMesh();

private:
    struct Shared {
        std::vector<engine::Vector3> vertices;
        std::vector<engine::Vector3> normals;
        std::vector<engine::Vector4> tangents;
        std::vector<engine::Vector2> uvs;
        std::vector<int> indices;
        std::vector<Triangle> triangles;
        engine::UIVertex vertex;
        std::shared_ptr<engine::Mesh> temporary;
        std::vector<std::pair<engine::ObjectId, int>> reported;
    };
    static Shared& Scratch();
    static bool SubMeshFits(const engine::Mesh& mesh, int subMesh, std::size_t vertexCount);
};

} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering
