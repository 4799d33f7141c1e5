#pragma once
// The one current event system: each frame, in the BeforeUpdate phase (engine/core/FrameLoop.h), it
// turns the latched input (engine/input/Input.h) into pointer events for the UI (PointerInputModule.h).
// The current one is the first of the active, enabled event systems in the order they were enabled;
// without one no pointer events are sent. It lays the root canvases out first (Canvas.h), so that a
// resize or a camera moved between frames reaches the hits.
//
// Hits come topmost first: higher sorting order of the root canvas, then later in draw order (the
// root canvases' order of Canvas.h, then the graphics' order within their root canvas). Only the
// canvases that are drawn are hit.

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace engine {

class EventSystem : public Behaviour {
public:
    static constexpr int kDefaultDragThreshold = 10;

    EventSystem();

    static EventSystem* Current();
    // Makes an enabled event system the current one (moves it to the front).
    static void SetCurrent(EventSystem* eventSystem);

    // How far (pixels) a pressed pointer moves before a drag begins.
    int PixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels < 0 ? 0 : pixels; }

    // Every raycaster's hits at the event's position, topmost first. Clears `results` first; allocates
    // nothing once it has room.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results);

    // The frame's pointer work of the current event system; the BeforeUpdate phase calls it.
    static void ProcessCurrent();

    // The event data of a pointer the event system follows (a finger id, or -1, -2, -3 for the mouse
    // buttons), or null.
    const PointerEventData* FindPointer(int pointerId) const { return _module.Find(pointerId); }

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
        v.Property(
            "pixelDragThreshold", [this] { return _pixelDragThreshold; },
            [this](int pixels) { SetPixelDragThreshold(pixels); });
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _pixelDragThreshold = kDefaultDragThreshold;
    PointerInputModule _module;
};

} // namespace engine
