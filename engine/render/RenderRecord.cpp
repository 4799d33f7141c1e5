#include "engine/render/RenderRecord.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace engine {
namespace {

// A draw's sorting keys, packed so that comparing two is comparing two pairs of integers: sorting layer,
// sorting order, then the renderer's creation order and the sub-mesh. Unique to a draw.
struct DrawOrder {
    std::uint64_t layerAndOrder = 0;
    std::uint64_t sequenceAndSubMesh = 0;
    std::uint32_t index = 0;

    // An int's order kept as an unsigned one.
    static std::uint64_t Bits(int value) { return static_cast<std::uint32_t>(value) ^ 0x80000000u; }
    static DrawOrder Of(const DrawRecord& d, std::uint32_t index) {
        return {Bits(d.sortingLayerValue) << 32 | Bits(d.sortingOrder),
                static_cast<std::uint64_t>(d.sequence) << 32 | Bits(d.subMesh), index};
    }
    friend bool operator<(const DrawOrder& a, const DrawOrder& b) {
        return a.layerAndOrder < b.layerAndOrder ||
               (a.layerAndOrder == b.layerAndOrder && a.sequenceAndSubMesh < b.sequenceAndSubMesh);
    }
};

struct State {
    FrameRecord records[2];
    // The record being filled; the other one is Last().
    int building = 0;
    // The draws in the order they were gathered, and their places in sorting order.
    std::vector<DrawRecord> drawn;
    std::vector<DrawOrder> order;
    std::vector<Camera*> cameras;
};

RenderRecord::CanvasRecorderFn g_canvasRecorder = nullptr;

State& S() {
    static State* state = [] {
        auto* s = new State();
        Statics::Register("engine.RenderRecord", [] {
            S().records[0].Clear();
            S().records[1].Clear();
            S().drawn.clear();
            S().order.clear();
            S().cameras.clear();
        });
        return s;
    }();
    return *state;
}

std::uint32_t Count(std::size_t from, std::size_t to) { return static_cast<std::uint32_t>(to - from); }

std::uint32_t AddName(std::string& names, std::string_view name) {
    const auto at = static_cast<std::uint32_t>(names.size());
    names.append(name);
    return at;
}

RecordedValue ToRecorded(const MaterialProperty& p) {
    RecordedValue value;
    static_cast<MaterialValue&>(value) = p;
    if (p.texture && !p.texture->IsDestroyed()) value.texture = p.texture->Id();
    return value;
}

// Clears the part of the camera's target texture it draws into.
void ClearTarget(const Camera& camera) {
    auto* target = dynamic_cast<RenderTexture*>(camera.TargetTexture());
    if (!target || !ClearsColor(camera.ClearFlags())) return;
    const Rect pixels = camera.PixelRect();
    const int x0 = Mathf::RoundToInt(pixels.XMin());
    const int y0 = Mathf::RoundToInt(pixels.YMin());
    const int x1 = Mathf::RoundToInt(pixels.XMax());
    const int y1 = Mathf::RoundToInt(pixels.YMax());
    detail::TexelAccess::Of(*target).FillBlock(x0, y0, x1 - x0, y1 - y0, camera.BackgroundColor());
}

} // namespace

class RenderRecord::Builder {
public:
    // Every active and enabled renderer's draw, and in `order` their places in sorting order (the keys
    // are unique, so the order is whole); points go into the record. True: they came in sorting order.
    static bool Gather(FrameRecord& record, std::vector<DrawRecord>& out, std::vector<DrawOrder>& order) {
        out.clear();
        // Most renderers share a sorting layer: its value is looked up once per run of them (the layers
        // do not change during a gather).
        int layerId = 0;
        int layerValue = SortingLayer::GetLayerValueFromID(layerId);
        for (Renderer* renderer : Renderer::AllActiveAndEnabled()) {
            if (renderer->IsDestroyed() || !renderer->IsActiveAndEnabled()) continue;
            const Material* material = renderer->SharedMaterial().get();
            if (material && material->IsDestroyed()) continue;
            // The parts every draw of the renderer shares.
            auto common = [renderer, &layerId, &layerValue](DrawRecord& draw) {
                draw.renderer = renderer->Id();
                draw.layer = renderer->GetSceneObject()->Layer();
                draw.sortingLayerId = renderer->SortingLayerID();
                if (draw.sortingLayerId != layerId) {
                    layerId = draw.sortingLayerId;
                    layerValue = SortingLayer::GetLayerValueFromID(layerId);
                }
                draw.sortingLayerValue = layerValue;
                draw.sortingOrder = renderer->SortingOrder();
                draw.sequence = renderer->_sequence;
            };
            if (renderer->DrawsMeshes()) {
                DrawRecord draw;
                common(draw);
                FrameRecord::MeshWriter writer(record, out, renderer->_block.Values());
                renderer->BuildMeshDraws(draw, writer);
                continue;
            }
            // Built in its place in the list: the record is large.
            DrawRecord& draw = out.emplace_back();
            common(draw);
            draw.material = material ? material->Id() : ObjectId{};
            const std::size_t mark = record._points.size();
            if (!renderer->BuildDraw(draw, record._points)) {
                record._points.resize(mark);
                out.pop_back();
                continue;
            }
            draw.firstPoint = static_cast<std::uint32_t>(mark);
            draw.pointCount = Count(mark, record._points.size());
            draw.materialIndex = ListMaterial(record, material);
            draw.firstBlockValue = static_cast<std::uint32_t>(record._values.size());
            if (!renderer->_block.IsEmpty()) AddValues(record, renderer->_block.Values());
            draw.blockValueCount = Count(draw.firstBlockValue, record._values.size());
        }
        // Sorting the keys, not the large records; renderers made in drawing order (most of a room) come
        // in sorted already.
        order.resize(out.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = DrawOrder::Of(out[i], static_cast<std::uint32_t>(i));
        if (std::is_sorted(order.begin(), order.end())) return true;
        std::sort(order.begin(), order.end());
        return false;
    }

    // `take`: the gathered draws, in sorting order, are not read again, so a camera that draws every
    // one of them into a record with no draws yet takes the list itself instead of a copy.
    static void Render(FrameRecord& record, const Camera& camera, std::vector<DrawRecord>& drawn,
                       std::vector<DrawOrder>& order, bool take, std::vector<CameraRecord>& into) {
        CameraRecord c;
        c.camera = camera.Id();
        c.depth = camera.Depth();
        c.pixelRect = camera.PixelRect();
        c.cullingMask = camera.CullingMask();
        if (const Object* target = camera.TargetTexture()) c.target = target->Id();
        c.clearFlags = camera.ClearFlags();
        c.backgroundColor = camera.BackgroundColor();
        c.orthographic = camera.Orthographic();
        c.worldToCamera = camera.WorldToCameraMatrix();
        c.projection = camera.ProjectionMatrix();
        c.firstDraw = static_cast<std::uint32_t>(record._draws.size());
        const auto seen = [&c](const DrawRecord& draw) { return c.cullingMask.Contains(draw.layer); };
        if (take && c.firstDraw == 0 && std::all_of(drawn.begin(), drawn.end(), seen)) {
            record._draws.swap(drawn);
            // Nothing is left to read: the list now is an old record's.
            order.clear();
        } else {
            for (const DrawOrder& o : order) {
                const DrawRecord& draw = drawn[o.index];
                if (seen(draw)) record._draws.push_back(draw);
            }
        }
        c.drawCount = Count(c.firstDraw, record._draws.size());
        ClearTarget(camera);
        into.push_back(c);
    }
};

const FrameRecord& RenderRecord::Last() { return S().records[1 - S().building]; }
const FrameRecord& RenderRecord::Pending() { return S().records[S().building]; }

void RenderRecord::RecordFrame() {
    State& s = S();
    FrameRecord& record = s.records[s.building];
    record._frame = Time::FrameCount();
    Camera::GetAllCamerasInDepthOrder(s.cameras);
    // Without a camera nothing is drawn, so nothing is gathered. The last camera may take the draws.
    const bool inOrder = !s.cameras.empty() && Builder::Gather(record, s.drawn, s.order);
    for (std::size_t i = 0; i < s.cameras.size(); ++i)
        Builder::Render(record, *s.cameras[i], s.drawn, s.order, inOrder && i + 1 == s.cameras.size(), record._cameras);
    if (g_canvasRecorder) g_canvasRecorder(record, s.cameras);
    s.building = 1 - s.building;
    s.records[s.building].Clear();
}

std::uint32_t RenderRecord::ListMaterial(FrameRecord& record, const Material* material) {
    if (!material || material->IsDestroyed()) return kNoMaterial;
    if (material->_recordSerial == record._serial) return material->_recordIndex;
    MaterialRecord m;
    m.material = material->Id();
    const Shader& shader = *material->GetShader();
    m.shader = shader.Id();
    m.shaderNameOffset = AddName(record._names, shader.Name());
    m.shaderNameLength = static_cast<std::uint32_t>(shader.Name().size());
    m.programOffset = AddName(record._names, shader.Program());
    m.programLength = static_cast<std::uint32_t>(shader.Program().size());
    m.firstValue = static_cast<std::uint32_t>(record._values.size());
    AddValues(record, material->Properties());
    m.valueCount = Count(m.firstValue, record._values.size());
    m.firstDefault = static_cast<std::uint32_t>(record._values.size());
    for (const Shader::Default& d : shader.Defaults()) {
        RecordedValue value;
        value.id = Shader::PropertyToID(d.name);
        value.kind = MaterialPropertyKind::Float;
        value.floatValue = d.value;
        record._values.push_back(value);
    }
    m.defaultCount = Count(m.firstDefault, record._values.size());
    m.firstKeyword = static_cast<std::uint32_t>(record._keywords.size());
    material->GetEnabledKeywords(record._keywords);
    m.keywordCount = Count(m.firstKeyword, record._keywords.size());
    m.changeCount = material->ChangeCount();
    material->_recordSerial = record._serial;
    material->_recordIndex = static_cast<std::uint32_t>(record._materials.size());
    record._materials.push_back(m);
    return material->_recordIndex;
}

void RenderRecord::AddValues(FrameRecord& record, std::span<const MaterialProperty> values) {
    for (const MaterialProperty& p : values) record._values.push_back(ToRecorded(p));
}

void RenderRecord::SetCanvasRecorder(CanvasRecorderFn recorder) { g_canvasRecorder = recorder; }

void RenderRecord::RecordRender(Camera& camera) {
    State& s = S();
    FrameRecord& record = s.records[s.building];
    const bool inOrder = Builder::Gather(record, s.drawn, s.order);
    record._commands.push_back({RenderCommand::Kind::Render, static_cast<std::uint32_t>(record._handRenders.size())});
    Builder::Render(record, camera, s.drawn, s.order, inOrder, record._handRenders);
}

void RenderRecord::RecordBlit(const Texture* source, const RenderTexture* target, const Material* material, int pass) {
    State& s = S();
    FrameRecord& record = s.records[s.building];
    BlitRecord blit;
    if (source) blit.source = source->Id();
    if (target) blit.target = target->Id();
    blit.pass = pass;
    blit.firstValue = static_cast<std::uint32_t>(record._values.size());
    blit.firstKeyword = static_cast<std::uint32_t>(record._keywords.size());
    if (material) {
        blit.material = material->Id();
        AddValues(record, material->Properties());
        material->GetEnabledKeywords(record._keywords);
    }
    blit.valueCount = Count(blit.firstValue, record._values.size());
    blit.keywordCount = Count(blit.firstKeyword, record._keywords.size());
    blit.firstGlobalKeyword = static_cast<std::uint32_t>(record._keywords.size());
    const std::vector<int>& global = Shader::EnabledGlobalKeywords();
    record._keywords.insert(record._keywords.end(), global.begin(), global.end());
    blit.globalKeywordCount = Count(blit.firstGlobalKeyword, record._keywords.size());
    record._commands.push_back({RenderCommand::Kind::Blit, static_cast<std::uint32_t>(record._blits.size())});
    record._blits.push_back(blit);
}

} // namespace engine
