/*
 * Copies the positions of the followed transforms into a line in LateUpdate, leaving out entries
 * that are unset.
 */
#include "combat/attack/LineRendererPositionIjector.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace quarnis {

engine::LineRenderer* LineRendererPositionIjector::Line() const { return _lineRenderer.Get(); }

void LineRendererPositionIjector::Awake() {
    if (_lineRenderer) return;
    _lineRenderer = GetSceneObject()->GetComponent<engine::LineRenderer>();
    if (!_lineRenderer) _lineRenderer = GetSceneObject()->GetComponentInChildren<engine::LineRenderer>(true);
}

void LineRendererPositionIjector::LateUpdate() {
    engine::LineRenderer* line = _lineRenderer.Get();
    if (line == nullptr) return;
    // Point by point into the line's own storage: a steady frame allocates nothing.
    int count = 0;
    // Counted first so the line has no leftover points: of three entries with the second unset,
    // the count is 2 and the third goes to index 1.
    for (const engine::Ref<engine::Transform>& ref : _transformsToFollow)
        if (ref) ++count;
    // Resized only when the number of live entries changes.
    if (line->PositionCount() != count) line->SetPositionCount(count);
    int index = 0;
    for (const engine::Ref<engine::Transform>& ref : _transformsToFollow)
        if (const engine::Transform* followed = ref.Get()) line->SetPosition(index++, followed->Position());
}

} // namespace quarnis
