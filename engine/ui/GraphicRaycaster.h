#pragma once
// Finds the graphics of one canvas under a screen point: the raycaster sits on the canvas's object and
// sees the graphics whose nearest enabled canvas that is (a nested canvas has a raycaster of its own).
// A graphic is hit when it is active and enabled, a raycast target, the point lies on its rect (seen
// through the canvas's camera) and inside every rect mask above it, and the canvas groups above it
// block raycasts. Over a camera canvas the point must lie in the camera's pixel rect, in front of it.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

class Camera;
class Canvas;

class GraphicRaycaster : public Behaviour {
public:
    GraphicRaycaster();
    ~GraphicRaycaster() override;

    // The enabled canvas on its own object, or null.
    Canvas* GetCanvas() const;
    // The camera of its root canvas (Canvas::EventCamera).
    Camera* EventCamera() const;

    // Appends the hits at the event's position, topmost first (later in its root canvas's draw order).
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) const;
    // The hits of each raycaster in turn, as Raycast appends them, walking each root canvas once for all
    // the raycasters under it; `ends[i]` is where the hits of raycasters[i] end. Warm, allocates nothing.
    static void RaycastEach(Vector2 screenPosition, std::span<GraphicRaycaster* const> raycasters,
                            std::vector<RaycastResult>& results, std::vector<std::size_t>& ends);

    // Every raycaster not yet freed, in creation order.
    static const std::vector<GraphicRaycaster*>& All();

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
    }
};

} // namespace engine
