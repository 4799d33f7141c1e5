/*
 * Keeps a trail as a list of timed points, oldest at the front, for each renderer in the shared
 * instance list. AdvanceAll gives all active trails the same time; Advance then drops, adds and
 * checks for the end, in that order. Drawing and bounds only read the points.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/InstanceList.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

ENGINE_REGISTER_TYPE(TrailRenderer, "Engine.TrailRenderer", "Engine", Renderer);

TrailRenderer::TrailRenderer() { InstanceList<TrailRenderer>::Join(this); }
TrailRenderer::~TrailRenderer() { InstanceList<TrailRenderer>::Leave(this); }

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount())
        throw std::out_of_range("Trail position " + std::to_string(index) + " is outside 0.." +
                                std::to_string(PositionCount() - 1));
    return _points[static_cast<std::size_t>(index)].position;
}

// Builds a fresh gradient, so keys between the ends are lost; only the mode is carried over.
void TrailRenderer::SetEnds(Color start, Color end) {
    Gradient gradient;
    gradient.SetMode(_colorGradient.Mode());
    gradient.SetKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
    _colorGradient = std::move(gradient);
}

void TrailRenderer::AdvanceAll() {
    const double now = Time::TimeAsDouble();
    const std::vector<TrailRenderer*>& trails = InstanceList<TrailRenderer>::All();
    const std::size_t count = trails.size();
    for (std::size_t i = 0; i < count; ++i) {
        TrailRenderer* trail = trails[i];
        if (!trail->IsDestroyed() && trail->IsActiveAndEnabled()) trail->Advance(now);
    }
}

void TrailRenderer::Advance(double now) {
    // Dropping comes before adding: when the last point of a resting object expires, an emitting
    // trail at once gets a new one there, so autodestruct waits until emitting stops. A point
    // exactly as old as the limit stays.
    std::erase_if(_points, [&](const Point& p) { return now - p.born > static_cast<double>(_time); });
    if (_emitting) {
        const Vector3 here = GetTransform()->Position();
        if (_points.empty() || Vector3::Distance(_points.back().position, here) >= _minVertexDistance)
            _points.push_back({here, now});
    }
    if (!_points.empty()) _hadPoints = true;
    if (_autodestruct && _hadPoints && _points.empty()) Object::Destroy(GetSceneObject());
}

bool TrailRenderer::BuildDraw(DrawRecord& draw, std::vector<DrawPoint>& points) const {
    if (_points.empty()) return false;
    draw.kind = DrawKind::Trail;
    const double now = Time::TimeAsDouble();
    // Newest first: the start of the trail is at the object.
    for (auto it = _points.rbegin(); it != _points.rend(); ++it) {
        const float age = static_cast<float>(now - it->born);
        // With a time of 5, an age of 2 gives t = 0.4, so widths from 1 to 0 give 0.6. A time of
        // zero would divide by zero, so it takes the end values.
        const float t = _time > 0.0f ? Mathf::Clamp01(age / _time) : 1.0f;
        points.push_back({it->position, _colorGradient.Evaluate(t), Mathf::LerpUnclamped(_startWidth, _endWidth, t)});
    }
    return true;
}

Bounds TrailRenderer::GetBounds() const {
    if (_points.empty()) return Renderer::GetBounds();
    // Starting from a real point keeps the world origin out of the box.
    Bounds bounds(_points.front().position, Vector3::Zero());
    for (const Point& p : _points) bounds.Encapsulate(p.position);
    return bounds;
}

} // namespace engine
