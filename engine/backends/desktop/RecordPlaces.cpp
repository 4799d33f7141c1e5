/*
 * Walks a render record in drawing order, cameras first and canvases after them, and turns each
 * sprite and graphic into a rectangle in screen pixels with the origin at the bottom left. Place
 * then cuts that rectangle and flips it into target pixels as the last step, so the geometry
 * helpers before it all work with y up. Object paths are looked up among the live objects while
 * the list is built, not read from the record, so Of has to run before those objects are
 * destroyed. Write needs nothing but the finished list.
 */
#include "engine/backends/desktop/RecordPlaces.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector4.h"
#include "engine/render/FrameRecord.h"
#include "engine/ui/GraphicRecord.h"
#include "engine/ui/ImageType.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace engine::desktop {
namespace {

// An id whose object is gone since the record was made gives "(destroyed)" instead of failing. An
// object that is no component, or a component without a scene object, gives its own name alone.
std::string PathOf(ObjectId id) {
    const Object* object = Object::Find(id);
    if (object == nullptr) return "(destroyed)";
    const auto* component = dynamic_cast<const Component*>(object);
    const SceneObject* at = component != nullptr ? component->GetSceneObject() : nullptr;
    if (at == nullptr) return object->Name();
    std::string path = at->Name();
    // Climbs from the object to the root and puts each parent in front, so "Hero" under "Room"
    // becomes "Room/Hero".
    for (const SceneObject* parent = at->ParentObject(); parent != nullptr; parent = parent->ParentObject())
        path = parent->Name() + "/" + path;
    return path;
}

const char* KindOf(GraphicKind kind) {
    switch (kind) {
    case GraphicKind::Image: return "image";
    case GraphicKind::RawImage: return "raw-image";
    case GraphicKind::Text:
    case GraphicKind::RichText: return "text";
    case GraphicKind::Other: break;
    }
    // Reached by Other and by a value outside the enum, so the result is never null.
    return "other";
}

// The part of `rect` inside `cut` (screen pixels, origin bottom left) on the target, origin top left;
// false when nothing is left.
bool Place(Rect rect, Rect cut, int height, Rect& out) {
    const float x0 = std::max(rect.XMin(), cut.XMin());
    const float x1 = std::min(rect.XMax(), cut.XMax());
    const float y0 = std::max(rect.YMin(), cut.YMin());
    const float y1 = std::min(rect.YMax(), cut.YMax());
    // Rectangles that only touch have nothing in common and count as cut away; `out` then keeps
    // its old value.
    if (x1 <= x0 || y1 <= y0) return false;
    // The flip swaps the edges: the upper edge y1 becomes the smaller y. On a target 100 high, y
    // 10 to 30 becomes 70 to 90.
    out = Rect::MinMaxRect(x0, static_cast<float>(height) - y1, x1, static_cast<float>(height) - y0);
    return true;
}

} // namespace

Vector2 RecordPlaces::ToScreen(const CameraRecord& camera, const Matrix4x4& toClip, Vector3 world) {
    const Vector4 clip = toClip * Vector4(world.x, world.y, world.z, 1.0f);
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const Rect& r = camera.pixelRect;
    // Maps -1..1 onto the viewport: clip x 0 in a viewport that starts at 100 and is 200 wide
    // lands at 200.
    return {r.x + (clip.x / w + 1.0f) * 0.5f * r.width, r.y + (clip.y / w + 1.0f) * 0.5f * r.height};
}

// Takes the extremes of all four corners, so their order does not matter and a rotated or mirrored
// graphic still gets an upright box, larger than the quad when it is rotated.
Rect RecordPlaces::Bounds(const GraphicRecord& g) {
    const auto& c = g.corners;
    return Rect::MinMaxRect(std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
                            std::max({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].y, c[1].y, c[2].y, c[3].y}));
}

Rect RecordPlaces::FilledPart(const GraphicRecord& g, Rect rect) {
    if (g.kind != GraphicKind::Image || g.imageType != ImageType::Filled) return rect;
    const float amount = std::clamp(g.fillAmount, 0.0f, 1.0f);
    const bool fromEnd = g.fillOrigin == 1;
    if (g.fillMethod == FillMethod::Horizontal) {
        const float width = rect.width * amount;
        // With x 10, width 200 and amount 0.25 the part is 50 wide and starts at 10, or at 160
        // when filled from the far end.
        return Rect(fromEnd ? rect.XMax() - width : rect.x, rect.y, width, rect.height);
    }
    if (g.fillMethod == FillMethod::Vertical) {
        const float height = rect.height * amount;
        return Rect(rect.x, fromEnd ? rect.YMax() - height : rect.y, rect.width, height);
    }
    // Other fill methods count as the whole rect as soon as anything is filled; at amount 0 the
    // empty rect makes Place drop the entry.
    return amount > 0.0f ? rect : Rect(rect.x, rect.y, 0.0f, 0.0f);
}

std::vector<RecordPlace> RecordPlaces::Of(const FrameRecord& record, int height) {
    std::vector<RecordPlace> places;
    Rect rect;
    for (const CameraRecord& camera : record.Cameras()) {
        if (camera.target) continue;
        const Matrix4x4 toClip = camera.projection * camera.worldToCamera;
        for (const DrawRecord& draw : record.DrawsOf(camera)) {
            if (draw.kind != DrawKind::Sprite) continue;
            // Both bounds start at a real corner; starting from zero would stretch the box to the
            // screen's origin.
            Vector2 lo = ToScreen(camera, toClip, draw.corners[0]);
            Vector2 hi = lo;
            for (const Vector3& corner : draw.corners) {
                const Vector2 p = ToScreen(camera, toClip, corner);
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
            if (Place(Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y), camera.pixelRect, height, rect))
                places.push_back({"sprite", PathOf(draw.renderer), rect, draw.color});
        }
    }
    for (const CanvasRecord& canvas : record.Canvases()) {
        for (const GraphicRecord& graphic : record.GraphicsOf(canvas)) {
            const Rect drawn = FilledPart(graphic, Bounds(graphic));
            // An unmasked graphic is cut by its own rect, which changes nothing but still drops it
            // when it has no area.
            if (!Place(drawn, graphic.clipped ? graphic.clipRect : drawn, height, rect)) continue;
            const bool text = graphic.kind == GraphicKind::Text || graphic.kind == GraphicKind::RichText;
            places.push_back({KindOf(graphic.kind), PathOf(graphic.graphic), rect, graphic.color,
                              text ? graphic.fontSize * graphic.unitScale : 0.0f});
        }
    }
    return places;
}

void RecordPlaces::Write(std::span<const RecordPlace> places, std::ostream& out) {
    char numbers[128];
    // Clamps before scaling, so a colour brighter than 1 stays at 255; 0.5 gives 127.5, which
    // rounds to 128.
    const auto byte = [](float channel) {
        return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    for (const RecordPlace& place : places) {
        const Rect& r = place.rect;
        const Color& c = place.color;
        std::snprintf(numbers, sizeof numbers, " %.1f %.1f %.1f %.1f %d %d %d %d %.1f ", r.x, r.y, r.width, r.height,
                      byte(c.r), byte(c.g), byte(c.b), byte(c.a), place.fontSize);
        // The path goes last because object names may hold spaces, while the fields before it hold
        // none.
        out << place.kind << numbers << place.path << '\n';
    }
}

} // namespace engine::desktop
