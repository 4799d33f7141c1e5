/*
 * Turns the drawn root canvases into flat records for one frame. Record is registered at program
 * start, then for each canvas lets CanvasTree walk the hierarchy and call back with a graphic and
 * its inherited state. The callback appends a graphic record, fills it, and takes it off again if
 * the clip test or BuildRecord turns it down. Graphics, text, vertices and indices share arrays on
 * the frame record, addressed by start and count, so one graphic's data must be appended in one
 * run.
 */
#include "engine/ui/CanvasRecorder.h"

#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/RenderRecord.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace engine {
namespace {

// Joined once when the program starts.
const bool g_joined = [] {
    RenderRecord::SetCanvasRecorder(&CanvasRecorder::Record);
    return true;
}();

// One list serves every call, so its capacity is kept between frames, and it is never destroyed,
// so no destructor runs at exit. Being shared, it rules out nested or concurrent calls of Record.
std::vector<Canvas::Drawn>& Scratch() {
    static auto* drawn = new std::vector<Canvas::Drawn>();
    return *drawn;
}

// Edges count as touching: a rect ending at x = 100 touches one starting at x = 100.
bool Touches(const Rect& a, const Rect& b) {
    return a.XMax() >= b.XMin() && a.XMin() <= b.XMax() && a.YMax() >= b.YMin() && a.YMin() <= b.YMax();
}

// Needs AddVertices to have run, since it reads positions already in screen pixels. Without
// vertices the corners would stay infinite, so the caller checks the count first.
void PlaceAtVertices(const FrameRecord& record, GraphicRecord& g) {
    Vector2 lo{Mathf::Infinity, Mathf::Infinity};
    Vector2 hi{-Mathf::Infinity, -Mathf::Infinity};
    for (const UIVertex& v : record.VerticesOf(g)) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    // Corner order is (min x, min y), (min x, max y), (max x, max y), (max x, min y).
    g.corners = {lo, Vector2{lo.x, hi.y}, hi, Vector2{hi.x, lo.y}};
}

} // namespace

void CanvasRecorder::AddVertices(FrameRecord& record, GraphicRecord& g, const VertexHelper& mesh,
                                 const Matrix4x4& toWorld, float alpha, const ScreenProjection& projection) {
    g.hasVertices = true;
    g.firstVertex = static_cast<std::uint32_t>(record._uiVertices.size());
    for (const UIVertex& local : mesh.Vertices()) {
        UIVertex& v = record._uiVertices.emplace_back(local);
        const Vector2 at = projection.ToScreen(toWorld.MultiplyPoint3x4(local.position));
        v.position = {at.x, at.y, 0.0f};
        // Vertex alpha is a byte: 200 under a group alpha of 0.5 becomes 100.
        v.color.a = static_cast<std::uint8_t>(Mathf::RoundToInt(static_cast<float>(v.color.a) * alpha));
    }
    g.vertexCount = static_cast<std::uint32_t>(mesh.Vertices().size());
    g.firstIndex = static_cast<std::uint32_t>(record._uiIndices.size());
    // Indices are copied unshifted, so they keep the mesh's own numbering and count from
    // firstVertex, not from the start of the shared array.
    record._uiIndices.insert(record._uiIndices.end(), mesh.Indices().begin(), mesh.Indices().end());
    g.indexCount = static_cast<std::uint32_t>(mesh.Indices().size());
}

void CanvasRecorder::Record(FrameRecord& record, const std::vector<Camera*>& cameras) {
    std::vector<Canvas::Drawn>& drawn = Scratch();
    Canvas::GetDrawnRootCanvases(cameras, drawn);
    for (const Canvas::Drawn& d : drawn) {
        CanvasRecord c;
        c.canvas = d.canvas->Id();
        if (d.camera) c.camera = d.camera->Id();
        c.renderMode = d.canvas->RenderMode();
        c.sortingOrder = d.canvas->SortingOrder();
        c.scaleFactor = d.canvas->ScaleFactor();
        c.pixelRect = d.canvas->PixelRect();
        // Taken before the walk, so the count is a difference: 40 records before and 52 after give
        // firstGraphic 40 and graphicCount 12.
        c.firstGraphic = static_cast<std::uint32_t>(record._graphics.size());
        const Camera* camera = d.camera;
        // The walk itself passes over subtrees with alpha 0, except while some canvas group
        // ignores its parents; then such graphics still arrive, and the callback has to test alpha
        // itself.
        CanvasTree::Walk<CanvasTree::Skip::Unseen>(
            *d.canvas, camera, [&](const Graphic& graphic, const CanvasTree::State& state) {
                // Hidden by its canvas groups (the pooled windows and views wait so): nothing of it is drawn.
                if (!state.rect || state.groups.alpha == 0.0f) return;
                // Built in its place in the list: the record is large.
                GraphicRecord& g = record._graphics.emplace_back();
                g.graphic = graphic.Id();
                const ScreenProjection& projection = *state.projection;
                g.corners = RectTransformUtility::ScreenCorners(state.toWorld, graphic.DrawingRect(state.localRect),
                                                                projection);
                if (state.clipped) {
                    // Tests the bounding box of the corners, so a rotated graphic may be kept
                    // though only its box reaches the clip rect.
                    if (!Touches(RectTransformUtility::Bounds(g.corners), state.clip)) {
                        record._graphics.pop_back();
                        return;
                    }
                    g.clipped = true;
                    g.clipRect = state.clip;
                }
                const Vector2 origin = projection.ToScreen(state.toWorld.MultiplyPoint3x4(Vector3::Zero()));
                // Measures one local x unit in pixels: an origin at (100, 50) and a unit point at
                // (102, 50) give 2. Taking the length makes it independent of rotation on screen.
                const Vector2 unit = projection.ToScreen(state.toWorld.MultiplyPoint3x4(Vector3::Right()));
                g.unitScale = (unit - origin).Magnitude();
                g.color = graphic.GetColor();
                g.color.a *= state.groups.alpha;
                const Material* material = graphic.MaterialForRendering().get();
                g.material = material->Id();
                g.materialIndex = RenderRecord::ListMaterial(record, material);
                if (const Outline* outline = state.outline) {
                    g.outline = true;
                    g.outlineEffectColor = outline->EffectColor();
                    g.outlineEffectDistance = outline->EffectDistance();
                }
                // Remembers where this graphic's text starts, so a refused graphic can be cut back
                // out. Growing from 120 to 125 gives offset 120 and length 5.
                const std::size_t mark = record._text.size();
                if (!graphic.BuildRecord(g, record._text)) {
                    record._text.resize(mark);
                    record._graphics.pop_back();
                    return;
                }
                g.textOffset = static_cast<std::uint32_t>(mark);
                g.textLength = static_cast<std::uint32_t>(record._text.size() - mark);
                const bool ownMesh = graphic.DrawsOwnMesh();
                if (state.meshModified || ownMesh)
                    AddVertices(record, g, graphic.GeneratedMesh(), state.toWorld, state.groups.alpha, projection);
                // A graphic drawn from its own mesh is placed where its triangles are.
                if (ownMesh && g.vertexCount > 0) PlaceAtVertices(record, g);
            });
        c.graphicCount = static_cast<std::uint32_t>(record._graphics.size()) - c.firstGraphic;
        record._canvases.push_back(c);
    }
}

} // namespace engine
