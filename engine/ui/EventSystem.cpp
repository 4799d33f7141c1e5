/*
 * Keeps the enabled event systems in one shared list whose front entry is the current one, and
 * lets that one process pointers once per BeforeUpdate phase. OnEnable and OnDisable maintain the
 * list, and SetCurrent reorders it. RaycastAll gathers the hits of every raycaster, drops those
 * whose root canvas is not drawn, and sorts the rest topmost first.
 */
#include "engine/ui/EventSystem.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/FramePhases.h"
#include "engine/core/Statics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <tuple>

namespace engine {

ENGINE_REGISTER_TYPE(EventSystem, "Engine.UI.EventSystem", "Engine", Behaviour);

namespace {

struct State {
    // The enabled event systems, the current one first.
    std::vector<EventSystem*> enabled;
    // Scratch for RaycastAll, kept between calls so that its capacity is reused; the contents mean
    // nothing once a call has returned.
    std::vector<Camera*> cameras;
    std::vector<Canvas::Drawn> drawn;
    std::vector<std::size_t> ends;
};

State& S() {
    static State* state = [] {
        auto* s = new State();
        Statics::Register("engine.EventSystem", [] { S().enabled.clear(); });
        return s;
    }();
    return *state;
}

void Process(void*) { EventSystem::ProcessCurrent(); }

// Joined once when the program starts; handlers outlive world resets (FramePhases.h).
const FramePhases::Id g_process = FramePhases::Add(FramePhase::BeforeUpdate, Process);

} // namespace

EventSystem::EventSystem() : _module(*this) {}

EventSystem* EventSystem::Current() {
    const std::vector<EventSystem*>& enabled = S().enabled;
    return enabled.empty() ? nullptr : enabled.front();
}

void EventSystem::SetCurrent(EventSystem* eventSystem) {
    std::vector<EventSystem*>& enabled = S().enabled;
    auto it = std::find(enabled.begin(), enabled.end(), eventSystem);
    // The others keep their relative order: with A, B, C enabled, choosing C gives C, A, B. A
    // pointer that is not in the list, null included, changes nothing.
    if (it != enabled.end()) std::rotate(enabled.begin(), it, it + 1);
}

void EventSystem::OnEnable() { S().enabled.push_back(this); }

void EventSystem::OnDisable() { std::erase(S().enabled, this); }

void EventSystem::ProcessCurrent() {
    EventSystem* current = Current();
    if (!current) return;
    // A resize or a camera moved since the last frame reaches the hits too.
    Canvas::UpdateRootCanvases();
    current->_module.Process();
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    RaycastAll(eventData.Position(), results);
}

void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) {
    // The ends filled in below are positions in results, and the loop starts its first range at 0,
    // so the list has to be empty here.
    results.clear();
    State& s = S();
    Camera::GetAllCamerasInDepthOrder(s.cameras);
    Canvas::GetDrawnRootCanvases(s.cameras, s.drawn);
    const std::vector<GraphicRaycaster*>& raycasters = GraphicRaycaster::All();
    GraphicRaycaster::RaycastEach(screenPosition, raycasters, results, s.ends);
    // Each raycaster's hits take its root canvas's place in the draw order; a canvas that is not drawn
    // is not hit.
    std::size_t kept = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < raycasters.size(); ++i) {
        const std::size_t end = s.ends[i];
        // A raycaster without hits may have no canvas at all, so it is skipped before GetCanvas()
        // is dereferenced.
        if (end == first) continue;
        const Canvas* root = raycasters[i]->GetCanvas()->RootCanvas();
        int rank = -1;
        for (std::size_t r = 0; r < s.drawn.size(); ++r) {
            if (s.drawn[r].canvas == root) rank = static_cast<int>(r);
        }
        for (std::size_t h = first; rank >= 0 && h < end; ++h) {
            results[h].canvasRank = rank;
            // Kept hits move down over dropped ones. kept never passes h, so no unread hit is
            // overwritten.
            if (kept != h) results[kept] = std::move(results[h]);
            ++kept;
        }
        first = end;
    }
    results.resize(kept);
    std::sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        // The operands are swapped to sort in descending order: sorting order decides first, then
        // canvas rank, then depth within the root canvas.
        return std::tie(b.sortingOrder, b.canvasRank, b.depth) < std::tie(a.sortingOrder, a.canvasRank, a.depth);
    });
}

} // namespace engine
