#pragma once
// What a renderer would draw: the record of one render step, and of the renders and blits code asked
// for by hand since the step before. A backend draws from it alone; tests assert on it.
//
//   Cameras()   every enabled camera of the render step, in depth order (then creation order), each
//               with the draws of the renderers on layers in its culling mask, in sorting order
//               (sorting layer, then order in layer, then creation order, then sub-mesh); a mesh
//               renderer draws once per sub-mesh that has a material, with the mesh's world-space
//               vertices (shared by its sub-meshes' draws) and the sub-mesh's indices;
//   Materials() every material drawn (by a renderer, a graphic), once each, with what a backend needs
//               to draw it: its shader's name, program and program defaults, its values, enabled
//               keywords and change count; draws and graphics name it by index, and a renderer's draws
//               carry the values of its property block;
//   Canvases()  the root canvases in draw order: the canvases drawn with a camera after that camera's
//               render, cameras in the order above, then the canvases drawn over everything; each with
//               its graphics in hierarchy order (engine/ui/CanvasRecorder.h has the rules);
//   Commands()  the hand renders (Camera::Render) and blits (Graphics::Blit) in the order they were
//               made, each with what it had at that moment: a hand render its mask, target and draws,
//               a blit its textures, material, pass and the material's values and keywords.
//
// Objects are named by id (Object::Find gives them back while they live). The lists are flat and
// reused from frame to frame, so that recording a steady frame allocates nothing.

#include "engine/core/ObjectId.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/render/MaterialProperty.h"
#include "engine/ui/CanvasRecord.h"
#include "engine/ui/GraphicRecord.h"
#include "engine/ui/UIVertex.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material;

enum class DrawKind { Sprite, Line, Trail, Particles, Mesh };

// An index into FrameRecord::Materials() that names none.
inline constexpr std::uint32_t kNoMaterial = 0xFFFFFFFFu;

// A vertex of a mesh draw, in world space.
struct MeshVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv;
};

// A point of a line or trail (its width), or a particle (its size), in world space.
struct DrawPoint {
    Vector3 position;
    Color color;
    float width = 0.0f;
};

struct DrawRecord {
    DrawKind kind = DrawKind::Sprite;
    ObjectId renderer;
    int layer = 0;
    int sortingLayerId = 0;
    int sortingLayerValue = 0;
    int sortingOrder = 0;
    // The material drawn with (none when the renderer has none), and the texture of the sprite.
    ObjectId material;
    ObjectId texture;
    // Sprites: the renderer's colour, the quad's world corners (bottom left, top left, top right,
    // bottom right, as the sprite reads before flipping) and its rect in texture pixels.
    Color color;
    std::array<Vector3, 4> corners{};
    Rect textureRect;
    bool flipX = false;
    bool flipY = false;
    // Lines: whether the last point joins the first.
    bool loop = false;
    std::uint32_t firstPoint = 0;
    std::uint32_t pointCount = 0;
    // Meshes: the vertices (shared by the draws of one renderer's sub-meshes) and the sub-mesh's
    // indices, relative to the first vertex.
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    int subMesh = 0;
    // Into FrameRecord::Materials(); kNoMaterial without one.
    std::uint32_t materialIndex = kNoMaterial;
    // The renderer's property block.
    std::uint32_t firstBlockValue = 0;
    std::uint32_t blockValueCount = 0;
    // Creation order of the renderer, the last sorting key but the sub-mesh.
    std::uint32_t sequence = 0;
};

// A material as it was drawn.
struct MaterialRecord {
    ObjectId material;
    ObjectId shader;
    // Into FrameRecord's names: ShaderNameOf, ProgramOf.
    std::uint32_t shaderNameOffset = 0;
    std::uint32_t shaderNameLength = 0;
    std::uint32_t programOffset = 0;
    std::uint32_t programLength = 0;
    std::uint32_t firstValue = 0;
    std::uint32_t valueCount = 0;
    // The program's defaults, as float values.
    std::uint32_t firstDefault = 0;
    std::uint32_t defaultCount = 0;
    std::uint32_t firstKeyword = 0;
    std::uint32_t keywordCount = 0;
    std::uint64_t changeCount = 0;
};

struct CameraRecord {
    ObjectId camera;
    float depth = 0.0f;
    Rect pixelRect;
    LayerMask cullingMask;
    // None for the screen.
    ObjectId target;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor;
    bool orthographic = false;
    Matrix4x4 worldToCamera;
    Matrix4x4 projection;
    std::uint32_t firstDraw = 0;
    std::uint32_t drawCount = 0;
};

// A material property's value when a blit was made.
struct RecordedValue : MaterialValue {
    ObjectId texture;
};

struct BlitRecord {
    ObjectId source;
    // None for the screen.
    ObjectId target;
    ObjectId material;
    // -1: every pass.
    int pass = -1;
    std::uint32_t firstValue = 0;
    std::uint32_t valueCount = 0;
    // The material's enabled keywords, then the global ones, as keyword ids.
    std::uint32_t firstKeyword = 0;
    std::uint32_t keywordCount = 0;
    std::uint32_t firstGlobalKeyword = 0;
    std::uint32_t globalKeywordCount = 0;
};

struct RenderCommand {
    enum class Kind { Render, Blit };
    Kind kind = Kind::Render;
    // Into HandRenders() or Blits().
    std::uint32_t index = 0;
};

class FrameRecord {
public:
    FrameRecord();

    // Time::FrameCount() of the render step; 0 for the commands of no step yet.
    long long Frame() const { return _frame; }

    std::span<const CameraRecord> Cameras() const { return _cameras; }
    std::span<const CanvasRecord> Canvases() const { return _canvases; }
    std::span<const RenderCommand> Commands() const { return _commands; }
    std::span<const CameraRecord> HandRenders() const { return _handRenders; }
    std::span<const BlitRecord> Blits() const { return _blits; }

    std::span<const DrawRecord> DrawsOf(const CameraRecord& camera) const;
    std::span<const DrawPoint> PointsOf(const DrawRecord& draw) const;
    std::span<const GraphicRecord> GraphicsOf(const CanvasRecord& canvas) const;
    std::string_view TextOf(const GraphicRecord& graphic) const;
    // The record of a graphic in any canvas, or null when it was not drawn.
    const GraphicRecord* FindGraphic(ObjectId graphic) const;
    std::span<const RecordedValue> ValuesOf(const BlitRecord& blit) const;
    std::span<const int> KeywordsOf(const BlitRecord& blit) const;
    std::span<const int> GlobalKeywordsOf(const BlitRecord& blit) const;
    // The blit's value of a property, or null when its material held none.
    const RecordedValue* FindValue(const BlitRecord& blit, std::string_view property) const;
    // The frame render of a camera, or null.
    const CameraRecord* FindCamera(ObjectId camera) const;

    std::span<const MaterialRecord> Materials() const { return _materials; }
    // The material of a draw or graphic, or null.
    const MaterialRecord* MaterialOf(std::uint32_t materialIndex) const;
    const MaterialRecord* MaterialOf(const DrawRecord& draw) const { return MaterialOf(draw.materialIndex); }
    const MaterialRecord* MaterialOf(const GraphicRecord& graphic) const { return MaterialOf(graphic.materialIndex); }
    const MaterialRecord* FindMaterial(ObjectId material) const;
    std::string_view ShaderNameOf(const MaterialRecord& material) const;
    std::string_view ProgramOf(const MaterialRecord& material) const;
    std::span<const RecordedValue> ValuesOf(const MaterialRecord& material) const;
    std::span<const RecordedValue> DefaultsOf(const MaterialRecord& material) const;
    std::span<const int> KeywordsOf(const MaterialRecord& material) const;
    bool HasKeyword(const MaterialRecord& material, int keywordId) const;
    // The material's value of a property, or null.
    const RecordedValue* FindValue(const MaterialRecord& material, int propertyId) const;
    const RecordedValue* FindDefault(const MaterialRecord& material, int propertyId) const;

    std::span<const RecordedValue> BlockValuesOf(const DrawRecord& draw) const;
    // The draw's property block value of a property, or null.
    const RecordedValue* FindBlockValue(const DrawRecord& draw, std::string_view property) const;
    const RecordedValue* FindBlockValue(const DrawRecord& draw, int propertyId) const;
    std::span<const MeshVertex> VerticesOf(const DrawRecord& draw) const;
    std::span<const std::uint32_t> IndicesOf(const DrawRecord& draw) const;
    // A graphic recorded with its own vertices: in screen pixels, and its triangles.
    std::span<const UIVertex> VerticesOf(const GraphicRecord& graphic) const;
    std::span<const std::uint32_t> IndicesOf(const GraphicRecord& graphic) const;

    // What a renderer that draws meshes writes into the record being built (Renderer::BuildMeshDraws).
    class MeshWriter {
    public:
        std::vector<MeshVertex>& Vertices() { return _record._meshVertices; }
        std::vector<std::uint32_t>& Indices() { return _record._indices; }
        // The material's index in the record, listing it on its first draw; kNoMaterial for none.
        std::uint32_t ListMaterial(const Material* material);
        // A draw of the renderer; its block values are added here.
        void Add(DrawRecord draw);

    private:
        friend class RenderRecord;
        MeshWriter(FrameRecord& record, std::vector<DrawRecord>& out, std::span<const MaterialProperty> block)
            : _record(record), _out(out), _block(block) {}
        FrameRecord& _record;
        std::vector<DrawRecord>& _out;
        std::span<const MaterialProperty> _block;
    };

    void Clear();

private:
    friend class RenderRecord;
    friend class CanvasRecorder;

    // Tells one filling of the record from every other, for the materials' listing marks.
    std::uint64_t _serial = 0;
    long long _frame = 0;
    std::vector<CameraRecord> _cameras;
    std::vector<CameraRecord> _handRenders;
    std::vector<BlitRecord> _blits;
    std::vector<RenderCommand> _commands;
    std::vector<DrawRecord> _draws;
    std::vector<DrawPoint> _points;
    std::vector<RecordedValue> _values;
    std::vector<int> _keywords;
    std::vector<CanvasRecord> _canvases;
    std::vector<GraphicRecord> _graphics;
    std::string _text;
    std::vector<MaterialRecord> _materials;
    std::string _names;
    std::vector<MeshVertex> _meshVertices;
    std::vector<std::uint32_t> _indices;
    std::vector<UIVertex> _uiVertices;
    std::vector<std::uint32_t> _uiIndices;
};

} // namespace engine
