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

ENGINE_REGISTER_TYPE(GraphicRaycaster, "Engine.UI.GraphicRaycaster", "Engine", Behaviour);

GraphicRaycaster::GraphicRaycaster() { InstanceList<GraphicRaycaster>::Join(this); }

GraphicRaycaster::~GraphicRaycaster() { InstanceList<GraphicRaycaster>::Leave(this); }

const std::vector<GraphicRaycaster*>& GraphicRaycaster::All() { return InstanceList<GraphicRaycaster>::All(); }

Canvas* GraphicRaycaster::GetCanvas() const {
    const SceneObject* object = GetSceneObject();
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        auto* canvas = Canvas::Of(object->GetComponentAt(i));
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
    Canvas* canvas = GetCanvas();
    if (!IsActiveAndEnabled() || !canvas || !canvas->IsActiveAndEnabled()) return;
    Canvas* root = canvas->RootCanvas();
    const Camera* camera = root->EventCamera();
    if (!camera && !root->DrawnAsOverlay()) return; // a world-space canvas that no camera shows
    if (camera && !camera->PixelRect().Contains(point)) return;
    const std::size_t first = results.size();
    int depth = 0;
    CanvasTree::Walk(*root, camera, [&](const Graphic& graphic, const CanvasTree::State& state) {
        const int order = depth++;
        if (state.canvas != canvas || !graphic.RaycastTarget() || !state.groups.blocksRaycasts) return;
        if (state.clipped && !state.clip.Contains(point)) return;
        Vector3 world;
        if (!state.rect || !RectTransformUtility::ScreenPointToWorldPointOnPlane(state.toWorld, point, camera, world))
            return;
        const Vector3 local = graphic.GetTransform()->WorldToLocalMatrix().MultiplyPoint3x4(world);
        if (!state.localRect.Contains({local.x, local.y})) return;
        RaycastResult hit;
        hit.object = graphic.GetSceneObject();
        hit.module = const_cast<GraphicRaycaster*>(this);
        hit.sortingOrder = root->SortingOrder();
        hit.depth = order;
        hit.distance = camera ? Vector3::Distance(camera->GetTransform()->Position(), world) : 0.0f;
        hit.screenPosition = point;
        hit.worldPosition = world;
        results.push_back(hit);
    });
    // Topmost first: the walk met them in draw order.
    std::reverse(results.begin() + static_cast<std::ptrdiff_t>(first), results.end());
}

} // namespace engine
