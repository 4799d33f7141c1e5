/*
 * Tests a screen point against the graphics under the canvases of a set of raycasters. RaycastEach
 * first works out which raycasters can be hit, then has Collect walk each distinct root canvas
 * once, and finally hands the hits out to the raycasters by canvas. Raycast is the same path with
 * a single raycaster. The intermediate lists are static and shared by the calls, so one call must
 * finish before the next begins.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/render/Camera.h"
#include "engine/render/InstanceList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

// What RaycastEach knows of each raycaster: its canvas and root, when it can be hit at all, and which
// walk found its hits.
struct Caster {
    Canvas* canvas = nullptr;
    // Null when the raycaster cannot be hit; it then takes part in no walk and gets an empty range
    // of hits.
    Canvas* root = nullptr;
    // Index into Scratch::walks, meaningful only when root is set.
    std::size_t walk = 0;
};
// The graphics a root's walk found under the point, in draw order, with the canvas each belongs to.
struct Found {
    const Canvas* canvas = nullptr;
    RaycastResult hit;
};
struct Walked {
    const Canvas* root = nullptr;
    // The walk's hits are the entries of Scratch::found from first up to, but not including, end.
    std::size_t first = 0;
    std::size_t end = 0;
};
struct Scratch {
    std::vector<Caster> casters;
    std::vector<Walked> walks;
    std::vector<Found> found;
};

Scratch& TheScratch() {
    static auto* scratch = new Scratch();
    return *scratch;
}

std::vector<std::size_t>& OneEnd() {
    static auto* ends = new std::vector<std::size_t>();
    return *ends;
}

// Appends the hits of one root canvas to s.found. casters[from] must be the first caster with that
// root, because the search for asked canvases starts there.
void Collect(Scratch& s, std::size_t from, Vector2 point) {
    Canvas* root = s.casters[from].root;
    const Camera* camera = root->EventCamera();
    int depth = 0;
    CanvasTree::Walk<CanvasTree::Skip::Unhittable>(
        *root, camera, [&](const Graphic& graphic, const CanvasTree::State& state) {
            // Counted before any test, so depth is the place among all graphics walked. If the
            // second of three is no raycast target, the other two still get depths 0 and 2.
            const int order = depth++;
            if (!graphic.RaycastTarget() || !state.groups.blocksRaycasts) return;
            // Only the graphics of a canvas whose raycaster is asked (those before `from` have other roots).
            const bool asked = std::any_of(s.casters.begin() + static_cast<std::ptrdiff_t>(from), s.casters.end(),
                                           [&](const Caster& c) { return c.root == root && c.canvas == state.canvas; });
            if (!asked) return;
            if (state.clipped && !state.clip.Contains(point)) return;
            Vector3 world;
            if (!state.rect ||
                !RectTransformUtility::ScreenPointToWorldPointOnPlane(state.toWorld, point, camera, world))
                return;
            // The point is tested in the graphic's own space, so a rotated or scaled graphic is
            // hit by its real shape and not by its screen bounds.
            const Vector3 local = graphic.GetTransform()->WorldToLocalMatrix().MultiplyPoint3x4(world);
            if (!state.localRect.Contains({local.x, local.y})) return;
            Found& found = s.found.emplace_back();
            found.canvas = state.canvas;
            RaycastResult& hit = found.hit;
            hit.object = graphic.GetSceneObject();
            hit.sortingOrder = root->SortingOrder();
            hit.depth = order;
            // Without a camera there is no position to measure from, so the distance is 0.
            hit.distance = camera ? Vector3::Distance(camera->GetTransform()->Position(), world) : 0.0f;
            hit.screenPosition = point;
            hit.worldPosition = world;
        });
}

} // namespace

ENGINE_REGISTER_TYPE(GraphicRaycaster, "Engine.UI.GraphicRaycaster", "Engine", Behaviour);

GraphicRaycaster::GraphicRaycaster() { InstanceList<GraphicRaycaster>::Join(this); }

GraphicRaycaster::~GraphicRaycaster() { InstanceList<GraphicRaycaster>::Leave(this); }

const std::vector<GraphicRaycaster*>& GraphicRaycaster::All() { return InstanceList<GraphicRaycaster>::All(); }

Canvas* GraphicRaycaster::GetCanvas() const {
    const SceneObject* object = GetSceneObject();
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        auto* canvas = Canvas::Of(object->GetComponentAt(i));
        // Looks only at the canvas's own switch; RaycastEach checks separately that it is active
        // as well.
        if (canvas && canvas->Enabled()) return canvas;
    }
    return nullptr;
}

Camera* GraphicRaycaster::EventCamera() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->RootCanvas()->EventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    Raycast(eventData.Position(), results);
}

void GraphicRaycaster::Raycast(Vector2 point, std::vector<RaycastResult>& results) const {
    // RaycastEach takes non-const pointers because each hit stores its raycaster in module.
    GraphicRaycaster* const self[] = {const_cast<GraphicRaycaster*>(this)};
    std::vector<std::size_t>& ends = OneEnd();
    RaycastEach(point, self, results, ends);
}

void GraphicRaycaster::RaycastEach(Vector2 point, std::span<GraphicRaycaster* const> raycasters,
                                   std::vector<RaycastResult>& results, std::vector<std::size_t>& ends) {
    Scratch& s = TheScratch();
    s.casters.clear();
    s.walks.clear();
    s.found.clear();
    for (GraphicRaycaster* raycaster : raycasters) {
        Caster caster;
        // A destroyed raycaster can still be in the list, so this is checked before GetCanvas()
        // reads its object.
        Canvas* canvas = raycaster->IsDestroyed() ? nullptr : raycaster->GetCanvas();
        if (raycaster->IsActiveAndEnabled() && canvas && canvas->IsActiveAndEnabled()) {
            Canvas* root = canvas->RootCanvas();
            const Camera* camera = root->EventCamera();
            // A world-space canvas that no camera shows is not hit, nor a point outside the camera.
            if ((camera || root->DrawnAsOverlay()) && (!camera || camera->PixelRect().Contains(point))) {
                caster.canvas = canvas;
                caster.root = root;
            }
        }
        // Added even when it cannot be hit, so that casters[i] stays in step with raycasters[i].
        s.casters.push_back(caster);
    }
    for (std::size_t i = 0; i < s.casters.size(); ++i) {
        Canvas* root = s.casters[i].root;
        if (!root) continue;
        const auto walked =
            std::find_if(s.walks.begin(), s.walks.end(), [root](const Walked& w) { return w.root == root; });
        // An earlier caster already had this root walked, and that walk also collected hits for
        // the canvases of later casters, so its range is reused.
        if (walked != s.walks.end()) {
            s.casters[i].walk = static_cast<std::size_t>(walked - s.walks.begin());
            continue;
        }
        s.casters[i].walk = s.walks.size();
        Walked walk;
        walk.root = root;
        walk.first = s.found.size();
        Collect(s, i, point);
        walk.end = s.found.size();
        s.walks.push_back(walk);
    }
    // Each raycaster's own hits, topmost first: the walk met them in draw order.
    ends.clear();
    for (std::size_t i = 0; i < s.casters.size(); ++i) {
        const Caster& caster = s.casters[i];
        if (caster.root) {
            const Walked& walk = s.walks[caster.walk];
            // Runs backwards to put the last drawn first. f stays one above the entry read, so the
            // unsigned index never drops below zero.
            for (std::size_t f = walk.end; f > walk.first; --f) {
                const Found& found = s.found[f - 1];
                if (found.canvas != caster.canvas) continue;
                // A copy, as two raycasters on the same canvas each report the hit with their own
                // module.
                RaycastResult& hit = results.emplace_back(found.hit);
                hit.module = raycasters[i];
            }
        }
        // Counts from the start of results, including hits that were there before the call. With 2
        // already present, a raycaster with 3 hits followed by one with none gives ends 5 and 5.
        ends.push_back(results.size());
    }
}

} // namespace engine
